<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>ikke en vanlig fil, ingenting lest</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>kan ikke åpnes (%1), ingenting lest</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 byte er for mye for et kretskort (høyst %2), ingenting lest</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kan ikke leses (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>for stort: de %1 komponentene og %2 pinnene som er lest så langt, trenger allerede mer enn de %3 MiB et kretskort kan bruke; ingenting lest</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>kretskortet ville trenge omtrent %1 MiB, mer enn de %2 MiB et kretskort kan bruke; ingenting lest</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>ren tekst, ikke en kodet .brd-fil; ingenting lest</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>ingen seksjon (Format, Parts, Pins, Nails) funnet, ikke en .brd-fil; ingenting lest</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>%n linje med for få felt hoppet over (første: linje %1)</numerusform>
            <numerusform>%n linjer med for få felt hoppet over (første: linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n felt som ikke er et tall eller er utenfor området, lest som 0 (første: linje %1)</numerusform>
            <numerusform>%n felt som ikke er tall eller er utenfor området, lest som 0 (første: linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>%n pinne hoppet over fordi komponentnummeret ikke viser til en komponent lest før den (første: linje %1)</numerusform>
            <numerusform>%n pinner hoppet over fordi komponentnummeret ikke viser til en komponent lest før dem (første: linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>kretskortets omriss har %n punkt, minst 3 trengs; det tegnes ikke noe omriss</numerusform>
            <numerusform>kretskortets omriss har %n punkter, minst 3 trengs; det tegnes ikke noe omriss</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>ingen komponenter</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n komponent uten pinner tegnes ikke (første: %1)</numerusform>
            <numerusform>%n komponenter uten pinner tegnes ikke (første: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>%n komponent på side %1 med pinner utenfor kretskortets ramme utelatt (første: %2)</numerusform>
            <numerusform>%n komponenter på side %1 med pinner utenfor kretskortets ramme utelatt (første: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n navn lengre enn %1 byte kuttet til den lengden (første: linje %2)</numerusform>
            <numerusform>%n navn lengre enn %1 byte kuttet til den lengden (første: linje %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Det finnes ikke noe SmartBox-målesett å legge denne målingen til i. Opprett et målesett, eller vis et lagret målesett og rediger det.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>SmartBox-målesettet kunne ikke leses.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Nettnavn</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponent</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Skjul komponentnavn</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Vis komponentnavn</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Skjul pinnenavn</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Vis pinnenavn</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Skjul ikke-tilkoblede pinner</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Vis ikke-tilkoblede pinner</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Skjul jordkontakter</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Vis jordkontakter</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Skjul diodeverdier</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Vis diodeverdier</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Skjul SMX-verdier</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Vis SMX-verdier</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Skjul koblingsskjema</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Vis koblingsskjema</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Komponentnavn</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Pinnenavn</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Jord</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodeverdier</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX-verdier</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Vis / skjul side A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Vis / skjul side B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Vis begge sider</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Tilbakestill zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Tilbakestill rotasjon</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Roter til høyre</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Roter til venstre</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Sett %1 til %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Åpne BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefoner</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Nettbrett</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Åpne kretskortfil</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>BRD-filer (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Markør: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Pinnenavn: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Nettnavn: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Pinnen har kontakt på begge sider.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Pinnen [%1] har kontakt på begge sider.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Pinnen har kontakt bare på side %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Pinnen [%1] har kontakt bare på side %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Oppdatering tilgjengelig!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>En oppdatering er tilgjengelig!
Gå til Norvanes &lt;a href="%1"&gt;nettsted&lt;/a&gt; for å laste den ned.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Åpne PDF-fil</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Vis side A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Vis side B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Vis begge sider</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Vis / skjul komponentnavn</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Vis / skjul pinnenavn</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Vis / skjul ikke-tilkoblede loddepunkter</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Vis / skjul jordloddepunkter</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Vis / skjul diodeverdier</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Tilbakestill zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Tilbakestill rotasjon</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Roter til høyre</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Roter til venstre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Side A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Side B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Kretskortfilen «%1» kunne ikke leses.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Kretskortfilen «%1» kunne bare leses delvis; kretskortet viser det som ble lest.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>SmartBox-målingene i målesettet som opprettes eller redigeres, er ikke lagret. Vil du starte et nytt målesett og la dem være ulagret?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>SmartBox-målesettet kunne ikke leses, så ingenting ble lagret.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>SmartBox-målesettet som redigeres, er ikke lenger lagret; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>SmartBox-målingene i målesettet som opprettes eller redigeres, er ikke lagret. Vil du avslutte og la dem være ulagret?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>SmartBox-målingene i målesettet som opprettes eller redigeres, er ikke lagret. Vil du vise et annet målesett og la dem være ulagret?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>eldre målesett, felles for alle .brd-filer</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>eldre målesett, felles for alle nettbrett</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>SmartBox-målesettene kan ikke vises.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Nyeste versjon: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>eldre målesett, nøkkelen kan deles med en annen .brd-fil</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>eldre målesett, felles med %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>SmartBox-databasen kan ikke opprettes i «%1»: mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>SmartBox-databasen kan ikke ligge i «%1»: «%2» er en fil, ikke en mappe.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Laster inn %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Koblingsskjemaer</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Endringslogg</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane er &lt;b&gt;gratis&lt;/b&gt; programvare. Har du funnet en feil? &lt;a href="%1"&gt;Meld fra&lt;/a&gt;, eller &lt;a href="%2"&gt;snakk med dem som lager den&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Du kan støtte arbeidet &lt;a href="%3"&gt;hver måned&lt;/a&gt;, med &lt;a href="%4"&gt;en enkeltgave&lt;/a&gt; eller &lt;a href="%5"&gt;i bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Takk for at du bruker Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Velkommen til Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Oversettere:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabisk: Norvane-teamet.&lt;br&gt;Khmer: Norvane-teamet.&lt;br&gt;Kroatisk: Norvane-teamet.&lt;br&gt;Dansk: Norvane-teamet.&lt;br&gt;Finsk: Norvane-teamet.&lt;br&gt;Fransk: Norvane-teamet.&lt;br&gt;Tysk: Norvane-teamet.&lt;br&gt;Ungarsk: Norvane-teamet.&lt;br&gt;Italiensk: Norvane-teamet.&lt;br&gt;Litauisk: Norvane-teamet.&lt;br&gt;Norsk bokmål: Norvane-teamet.&lt;br&gt;Polsk: Norvane-teamet.&lt;br&gt;Portugisisk (Brasil): Norvane-teamet.&lt;br&gt;Russisk: Norvane-teamet.&lt;br&gt;Slovensk: Norvane-teamet.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Del kretskort</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Farge for ikke tilkoblet</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Jordfarge</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Aktiv farge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mørk modus</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Kantutjevning</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Knappen Åpne BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Kantutjevning gir bedre tegnekvalitet</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Vis / skjul knappen Åpne BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Åpne fra mappe</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Velg mappen</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Åpne PDF-mappe</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Åpne fra fil</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Åpne PDF-fil</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>PDF-filen kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Filen kunne ikke åpnes: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Ikke en PDF-fil, eller en skadet fil: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>PDF-filen er beskyttet med passord: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>PDF-filen er beskyttet på en måte som ikke støttes: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>PDF-filen har for mange sider: den ville trenge omtrent %1 MiB minne, mer enn de %2 MiB et koblingsskjema kan bruke: %3</translation>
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
        <translation>Slik finner vi koblingsskjemaer</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane prøver å laste inn koblingsskjemaet fra mappen med det forhåndsdefinerte navnet. Finnes ikke filen i mappen, prøver den filen som er valgt for kretskortet.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Forhåndsdefinerte navn</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>For et kretskort åpnet fra en .brd-fil letes det etter koblingsskjemaet under filens navn med .pdf i stedet for .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>«%1» er låst av et annet program. Vent til det er ferdig, eller lukk filen der, og prøv igjen.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>«%1» er skrivebeskyttet, så ingenting kan skrives til den.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>«%1» er ikke en SmartBox-database.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» er skadet og kan ikke leses: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Lesingen av «%1» tok mer enn %2 sekunder og ble stoppet; filen er ikke en brukbar SmartBox-fil.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Disken som inneholder «%1», er full.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» er en mappe, ikke en SmartBox-database.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>«%1» kan ikke skrives: mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>«%1» kan ikke brukes: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Det finnes ingen programdatamappe å lagre SmartBox-databasen i.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Mappen «%1» for SmartBox-databasen kan ikke opprettes.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Ingen filnavn ble oppgitt.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Filen «%1» finnes ikke.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>«%1» er ikke en SmartBox-database: tabellen %2 mangler.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>«%1» er ikke en SmartBox-database: den inneholder andre data, og tabellen %2 mangler.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>«%1» er ikke en SmartBox-database: %2 er ikke en vanlig tabell.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>«%1» er ikke en SmartBox-database: tabellen %2 mangler kolonnene %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>«%1» er ikke en SmartBox-database: %2 har beregnede kolonner.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>«%1» kan ikke skrives: filen er full, den kan ikke bli større her.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>«%1» kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>«%1» kan ikke leses: en journal ved siden av inneholder en skriving som ble avbrutt eller pågår, og kopien som trengs for å lese filen slik den sist ble lagret, kunne ikke lages: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>«%1» kan ikke importeres: tabellen %2 er av en type (WITHOUT ROWID) som ikke kan importeres.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>«%1» kan ikke brukes: tabellen %2 er av en type (WITHOUT ROWID) som SmartBox-filer aldri har.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Enkelte målesett slås bare opp i SmartBox-hoveddatabasen.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Bare målesett fra SmartBox-hoveddatabasen mellomlagres.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Filen «%1» ble åpnet skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Settet «%1» av «%2» inneholder ugyldige verdier; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Settet var tomt; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Et SmartBox-sett med navnet «%1» av «%2» er allerede lagret, så dette ble ikke lagret. Velg et annet navn.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>%1 av %2 sett var allerede lagret der og ble ikke skrevet på nytt.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Settet er aldri lagret, så det kan ikke oppdateres.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Settet «%1» av «%2» er ikke lenger lagret; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Ingen sett ble oppgitt.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>«%1» inneholder et sett der navnet eller forfatteren er lengre enn %2 tegn; ingenting ble lest fra den.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» er skadet og kan ikke leses: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Filen blir latt være som den er, slik at den kan gjenopprettes; ingenting lagres i den før den er reparert eller flyttet bort.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>«%1» kan ikke skrives: mappen «%2» finnes ikke.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>«%1» kan ikke skrives: «%2» er ikke en mappe.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» er en mappe, ikke en SmartBox-database.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>«%1» er selve SmartBox-databasen; velg en annen fil å eksportere til.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>«%1» kan ikke skrives nå: «%2» ved siden av viser at et program skriver til den, eller at en skriving ble avbrutt. Åpne filen i det programmet først, eller velg en annen fil.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>«%1» kan ikke skrives: mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>«%1» kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>«%1» kan ikke leses: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>«%1» kan ikke skrives: den ferdige kopien kunne ikke ta plassen dens.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>et sett uten et lesbart navn</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>«%1» av «%2»</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n til</numerusform>
            <numerusform>og %n til</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n rad i SmartBox-databasen inneholder verdier som ikke kan brukes, og utelates.</numerusform>
            <numerusform>%n rader i SmartBox-databasen inneholder verdier som ikke kan brukes, og utelates.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Sett som ikke vises: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Sett som vises uten noen av målingene sine: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Fant ingen ledig ID for settet «%1» av «%2»; ingenting ble lagret.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Ingenting ble lagret: det som ble skrevet til «%1», kunne ikke leses tilbake slik det ble skrevet, selv om filen er i orden.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>«%1» kan ikke skrives: den er en lenke, og lenkene fra den går i ring.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB-verdi</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Nettnavn</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Spenningsverdi</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Strømverdi</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Kretskort %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Forfatter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Eksporten mislyktes!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Ingen verdier å eksportere!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Importen mislyktes!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Importdatabasen er tom!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Åpne SMB-databasefil</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Databasefil (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n rad i filen inneholder ugyldige verdier og vises ikke.</numerusform>
            <numerusform>%n rader i filen inneholder ugyldige verdier og vises ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>%1 av %2 sett fantes allerede i filen og ble ikke skrevet på nytt.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>%1 av %2 sett var allerede lagret og ble ikke importert på nytt.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Alle nettbrett (eldre målesett)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Alle .brd-filer (eldre målesett)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Kretskortfil %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>«%1» inneholder ikke noe målesett som kan importeres: %n rad i den inneholder ugyldige verdier.</numerusform>
            <numerusform>«%1» inneholder ikke noe målesett som kan importeres: %n rader i den inneholder ugyldige verdier.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (eldre målesett)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Opprett SmartBox-elementer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Kretskort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Forfatter</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Innstillingene kan ikke lagres i «%1». Endringer du gjør nå, går tapt når programmet avsluttes.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Innstillingsfilen «%1» er på %2 MB, langt større enn innstillinger kan være, så den leses ikke: standardinnstillingene brukes, og endringer som gjøres nå, går tapt når programmet avsluttes. Filen blir latt være som den er.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Innstillingsfilen «%1» er feilformet og kunne ikke leses helt; standardinnstillingene brukes i stedet for det som ikke kunne leses.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Innstillingsfilen «%1» er en lenke til «%2», som ikke er en vanlig fil, så den verken leses eller skrives: standardinnstillingene brukes, og endringer som gjøres nå, går tapt når programmet avsluttes.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Innstillingsfilen «%1» er ikke en vanlig fil, så den verken leses eller skrives: standardinnstillingene brukes, og endringer som gjøres nå, går tapt når programmet avsluttes.</translation>
    </message>
</context>
</TS>
