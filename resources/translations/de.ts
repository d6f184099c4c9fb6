<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>keine reguläre Datei, nichts gelesen</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>kann nicht geöffnet werden (%1), nichts gelesen</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 Byte sind zu viel für eine Platine (höchstens %2), nichts gelesen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>zu groß: die bisher gelesenen %1 Bauteile und %2 Pins brauchen schon mehr als die %3 MiB, die eine Platine belegen darf; nichts gelesen</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>die Platine bräuchte etwa %1 MiB, mehr als die %2 MiB, die eine Platine belegen darf; nichts gelesen</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>Klartext, keine kodierte .brd-Datei; nichts gelesen</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>kein Abschnitt (Format, Parts, Pins, Nails) gefunden, keine .brd-Datei; nichts gelesen</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>%n Zeile mit zu wenigen Feldern übersprungen (erste: Zeile %1)</numerusform>
            <numerusform>%n Zeilen mit zu wenigen Feldern übersprungen (erste: Zeile %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n Feld, das keine Zahl ist oder außerhalb des Bereichs liegt, als 0 gelesen (erstes: Zeile %1)</numerusform>
            <numerusform>%n Felder, die keine Zahl sind oder außerhalb des Bereichs liegen, als 0 gelesen (erstes: Zeile %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>%n Pin übersprungen, dessen Bauteilnummer kein zuvor gelesenes Bauteil nennt (erster: Zeile %1)</numerusform>
            <numerusform>%n Pins übersprungen, deren Bauteilnummer kein zuvor gelesenes Bauteil nennt (erster: Zeile %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>der Platinenumriss hat %n Punkt, mindestens 3 sind nötig; es wird kein Umriss gezeichnet</numerusform>
            <numerusform>der Platinenumriss hat %n Punkte, mindestens 3 sind nötig; es wird kein Umriss gezeichnet</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>keine Bauteile</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n Bauteil ohne Pins wird nicht gezeichnet (erstes: %1)</numerusform>
            <numerusform>%n Bauteile ohne Pins werden nicht gezeichnet (erstes: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>%n Bauteil der Seite %1 mit Pins außerhalb des Platinenrahmens weggelassen (erstes: %2)</numerusform>
            <numerusform>%n Bauteile der Seite %1 mit Pins außerhalb des Platinenrahmens weggelassen (erstes: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n Name länger als %1 Byte auf diese Länge gekürzt (erster: Zeile %2)</numerusform>
            <numerusform>%n Namen länger als %1 Byte auf diese Länge gekürzt (erster: Zeile %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Es gibt keinen SmartBox-Messsatz, dem diese Messung hinzugefügt werden kann. Legen Sie einen Messsatz an, oder zeigen Sie einen gespeicherten Messsatz an und bearbeiten Sie ihn.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Der SmartBox-Messsatz konnte nicht gelesen werden.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Netzname</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Bauteil</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Schaltplan anzeigen</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Schaltplan ausblenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Seite A ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Seite B ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Beide Seiten anzeigen</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Bauteilname</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Pinname</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodenwerte</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX-Werte</translation>
    </message>
    <message>
        <source>Hide Components names</source>
        <translation>Bauteilnamen ausblenden</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Bauteilnamen anzeigen</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Pinnamen ausblenden</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Pinnamen anzeigen</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Nicht verbundene Pins ausblenden</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Nicht verbundene Pins anzeigen</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Massekontakte ausblenden</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Massekontakte anzeigen</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Diodenwerte ausblenden</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Diodenwerte anzeigen</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>SMX-Werte ausblenden</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>SMX-Werte anzeigen</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Messsätze %1 bis %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>BRD öffnen</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablets</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Platinendatei öffnen</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>BRD-Dateien (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Cursor: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Pinname: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Netzname: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Der Pin hat Kontakt auf beiden Seiten.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Der Pin [%1] hat Kontakt auf beiden Seiten.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Der Pin hat nur auf Seite %1 Kontakt.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Der Pin [%1] hat nur auf Seite %2 Kontakt.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Update verfügbar!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Ein Update ist verfügbar!
Bitte laden Sie es von der &lt;a href="%1"&gt;Norvane-Website&lt;/a&gt; herunter.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>PDF-Datei öffnen</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Seite A anzeigen</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Seite B anzeigen</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Beide Seiten anzeigen</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Bauteilnamen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Pinnamen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Nicht verbundene Pads ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Massepads ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Diodenwerte ein-/ausblenden</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Seite A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Die Platinendatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Die Platinendatei „%1“ konnte nur teilweise gelesen werden; die Platine zeigt, was gelesen wurde.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Die SmartBox-Messungen des Messsatzes, der gerade angelegt oder bearbeitet wird, sind nicht gespeichert. Einen neuen Messsatz beginnen und sie ungespeichert lassen?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Der SmartBox-Messsatz konnte nicht gelesen werden, daher wurde nichts gespeichert.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Der SmartBox-Messsatz, der gerade bearbeitet wird, ist nicht mehr gespeichert; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Die SmartBox-Messungen des Messsatzes, der gerade angelegt oder bearbeitet wird, sind nicht gespeichert. Beenden und sie ungespeichert lassen?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Die SmartBox-Messungen des Messsatzes, der gerade angelegt oder bearbeitet wird, sind nicht gespeichert. Einen anderen Messsatz anzeigen und sie ungespeichert lassen?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>älterer Messsatz, gemeinsam für alle .brd-Dateien</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>älterer Messsatz, gemeinsam für alle Tablets</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Die SmartBox-Messsätze können nicht aufgelistet werden.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Neueste Version: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>älterer Messsatz, sein Schlüssel kann mit einer anderen .brd-Datei geteilt sein</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>älterer Messsatz, gemeinsam mit %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Die SmartBox-Datenbank kann in „%1“ nicht angelegt werden: Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>Die SmartBox-Datenbank kann nicht in „%1“ liegen: „%2“ ist eine Datei, kein Ordner.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>%1 wird geladen...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schaltpläne</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane ist &lt;b&gt;kostenlose&lt;/b&gt; Software. Einen Fehler gefunden? &lt;a href="%1"&gt;Melden Sie ihn&lt;/a&gt; oder &lt;a href="%2"&gt;sprechen Sie mit den Entwicklern&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Sie können die Arbeit &lt;a href="%3"&gt;monatlich&lt;/a&gt;, mit &lt;a href="%4"&gt;einer einmaligen Spende&lt;/a&gt; oder &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt; unterstützen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Danke, dass Sie Norvane verwenden!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Willkommen bei Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Übersetzer:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabisch: das Norvane-Team.&lt;br&gt;Khmer: das Norvane-Team.&lt;br&gt;Kroatisch: das Norvane-Team.&lt;br&gt;Dänisch: das Norvane-Team.&lt;br&gt;Finnisch: das Norvane-Team.&lt;br&gt;Französisch: das Norvane-Team.&lt;br&gt;Deutsch: das Norvane-Team.&lt;br&gt;Ungarisch: das Norvane-Team.&lt;br&gt;Italienisch: das Norvane-Team.&lt;br&gt;Litauisch: das Norvane-Team.&lt;br&gt;Norwegisch (Bokmål): das Norvane-Team.&lt;br&gt;Polnisch: das Norvane-Team.&lt;br&gt;Portugiesisch (Brasilien): das Norvane-Team.&lt;br&gt;Russisch: das Norvane-Team.&lt;br&gt;Slowenisch: das Norvane-Team.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Platine teilen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Farbe für nicht verbunden</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Massefarbe</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Aktivfarbe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Schaltfläche „BRD öffnen“</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Kantenglättung verbessert die Darstellungsqualität</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Schaltfläche „BRD öffnen“ ein-/ausblenden.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Aus Ordner öffnen</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>PDF-Ordner öffnen</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Aus Datei öffnen</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>PDF-Datei öffnen</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Die PDF-Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Keine PDF-Datei oder eine beschädigte: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>Die PDF-Datei ist durch ein Passwort geschützt: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>Die PDF-Datei ist auf eine nicht unterstützte Weise geschützt: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>Die PDF-Datei hat zu viele Seiten: Sie bräuchte etwa %1 MiB Speicher, mehr als die %2 MiB, die ein Schaltplan belegen darf: %3</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>"RTL" for languages written right to left, "LTR" for all others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>How we search for schematics</source>
        <translation>So suchen wir Schaltpläne</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane lädt den Schaltplan zuerst aus dem Ordner unter dem vordefinierten Namen. Wird die Datei dort nicht gefunden, wird die für die Platine einzeln festgelegte Datei geladen.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Vordefinierte Namen</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Für eine aus einer .brd-Datei geöffnete Platine wird der Schaltplan unter dem Namen dieser Datei gesucht, mit .pdf statt .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>„%1“ ist von einem anderen Programm gesperrt. Warten Sie, bis es fertig ist, oder schließen Sie die Datei dort, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>„%1“ ist schreibgeschützt; es kann nichts hineingeschrieben werden.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>„%1“ ist keine SmartBox-Datenbank.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1“ ist beschädigt und kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Das Lesen von „%1“ dauerte länger als %2 Sekunden und wurde abgebrochen; die Datei ist keine verwendbare SmartBox-Datei.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Der Datenträger mit „%1“ ist voll.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1“ ist ein Ordner, keine SmartBox-Datenbank.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>„%1“ kann nicht geschrieben werden: Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>„%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Es gibt keinen Programmdatenordner für die SmartBox-Datenbank.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Der Ordner „%1“ für die SmartBox-Datenbank kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>„%1“ ist keine SmartBox-Datenbank: Die Tabelle %2 fehlt.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>„%1“ ist keine SmartBox-Datenbank: Sie enthält andere Daten, und die Tabelle %2 fehlt.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>„%1“ ist keine SmartBox-Datenbank: %2 ist keine gewöhnliche Tabelle.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>„%1“ ist keine SmartBox-Datenbank: Der Tabelle %2 fehlen die Spalten %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>„%1“ ist keine SmartBox-Datenbank: %2 hat berechnete Spalten.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>„%1“ kann nicht geschrieben werden: Die Datei ist voll, sie kann hier nicht weiter wachsen.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>„%1“ kann nicht gelesen werden: Ein Journal daneben enthält einen abgebrochenen oder noch laufenden Schreibvorgang, und die Kopie, die nötig ist, um die Datei im zuletzt gespeicherten Stand zu lesen, konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>„%1“ kann nicht importiert werden: Die Tabelle %2 ist von einer Art (WITHOUT ROWID), die sich nicht importieren lässt.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>„%1“ kann nicht verwendet werden: Die Tabelle %2 ist von einer Art (WITHOUT ROWID), die SmartBox-Dateien nie haben.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Einzelne Messsätze werden nur in der SmartBox-Hauptdatenbank gesucht.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Nur Messsätze der SmartBox-Hauptdatenbank werden zwischengespeichert.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Die Datei „%1“ wurde nur zum Lesen geöffnet.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Der Messsatz „%1“ von „%2“ enthält ungültige Werte; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Der übergebene Messsatz ist leer; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Ein SmartBox-Messsatz „%1“ von „%2“ ist bereits gespeichert, daher wurde dieser nicht gespeichert. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Bereits dort gespeichert und nicht erneut geschrieben: %1 von %2 Messsätzen.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Der Messsatz wurde nie gespeichert und kann daher nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Der Messsatz „%1“ von „%2“ ist nicht mehr gespeichert; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Es wurde kein Messsatz übergeben.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>„%1“ enthält einen Messsatz, dessen Name oder Autor länger als %2 Zeichen ist; nichts wurde daraus gelesen.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1“ ist beschädigt und kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Die Datei bleibt unverändert, damit sie sich wiederherstellen lässt; bis sie repariert oder verschoben ist, wird nichts in ihr gespeichert.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>„%1“ kann nicht geschrieben werden: Der Ordner „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>„%1“ kann nicht geschrieben werden: „%2“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1“ ist ein Ordner, keine SmartBox-Datenbank.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>„%1“ ist die SmartBox-Datenbank selbst; wählen Sie eine andere Datei für den Export.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>„%1“ kann jetzt nicht geschrieben werden: „%2“ daneben zeigt, dass ein Programm in die Datei schreibt oder ein Schreibvorgang abgebrochen wurde. Öffnen Sie die Datei zuerst in diesem Programm, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>„%1“ kann nicht geschrieben werden: Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>„%1“ kann nicht geschrieben werden: Die fertige Kopie konnte nicht an ihre Stelle treten.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>ein Messsatz ohne lesbaren Namen</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>„%1“ von „%2“</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n Zeile der SmartBox-Datenbank enthält unbrauchbare Werte und wird ausgelassen.</numerusform>
            <numerusform>%n Zeilen der SmartBox-Datenbank enthalten unbrauchbare Werte und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Nicht aufgeführte Messsätze: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Ohne einige ihrer Messungen aufgeführte Messsätze: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Für den Messsatz „%1“ von „%2“ wurde keine freie Kennung gefunden; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Nichts wurde gespeichert: Was in „%1“ geschrieben wurde, ließ sich nicht so zurücklesen, wie es geschrieben wurde, obwohl die Datei intakt ist.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>„%1“ kann nicht geschrieben werden: Es ist eine Verknüpfung, und die Verknüpfungen von ihr aus führen im Kreis.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB-Wert</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Netzname</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Spannungswert</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Stromwert</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Platine %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Keine Werte zum Exportieren!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Die Importdatenbank ist leer!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>SMB-Datenbankdatei öffnen</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Datenbankdatei (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n Zeile der Datei enthält ungültige Werte und wird nicht aufgeführt.</numerusform>
            <numerusform>%n Zeilen der Datei enthalten ungültige Werte und werden nicht aufgeführt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Bereits in der Datei und nicht erneut geschrieben: %1 von %2 Messsätzen.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Bereits gespeichert und nicht erneut importiert: %1 von %2 Messsätzen.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Alle Tablets (ältere Messsätze)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Alle .brd-Dateien (ältere Messsätze)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Platinendatei %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>„%1“ enthält keinen importierbaren Messsatz: %n Zeile darin enthält ungültige Werte.</numerusform>
            <numerusform>„%1“ enthält keinen importierbaren Messsatz: %n Zeilen darin enthalten ungültige Werte.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (ältere Messsätze)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>SmartBox-Einträge anlegen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden. Jetzt vorgenommene Änderungen gehen beim Beenden des Programms verloren.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Die Einstellungsdatei „%1“ ist %2 MB groß, weit größer, als Einstellungen sein können, und wird daher nicht gelesen: Es gelten die Standardeinstellungen, und jetzt vorgenommene Änderungen gehen beim Beenden des Programms verloren. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Die Einstellungsdatei „%1“ ist fehlerhaft und konnte nicht vollständig gelesen werden; für das nicht Lesbare gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Die Einstellungsdatei „%1“ ist ein Verweis auf „%2“, das keine reguläre Datei ist, und wird daher weder gelesen noch geschrieben: Es gelten die Standardeinstellungen, und jetzt vorgenommene Änderungen gehen beim Beenden des Programms verloren.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Die Einstellungsdatei „%1“ ist keine reguläre Datei und wird daher weder gelesen noch geschrieben: Es gelten die Standardeinstellungen, und jetzt vorgenommene Änderungen gehen beim Beenden des Programms verloren.</translation>
    </message>
</context>
</TS>
