<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>ikke en almindelig fil, intet læst</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>kan ikke åbnes (%1), intet læst</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 byte er for meget til et printkort (højst %2), intet læst</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kan ikke læses (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>for stort: de %1 komponenter og %2 ben, der er læst indtil nu, kræver allerede mere end de %3 MiB, et printkort må bruge; intet læst</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>printkortet ville kræve omkring %1 MiB, mere end de %2 MiB, et printkort må bruge; intet læst</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>almindelig tekst, ikke en kodet .brd-fil; intet læst</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>ingen sektion (Format, Parts, Pins, Nails) fundet, ikke en .brd-fil; intet læst</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>%n linje med for få felter sprunget over (første: linje %1)</numerusform>
            <numerusform>%n linjer med for få felter sprunget over (første: linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n felt, der ikke er et tal eller ligger uden for området, læst som 0 (første: linje %1)</numerusform>
            <numerusform>%n felter, der ikke er tal eller ligger uden for området, læst som 0 (første: linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>%n ben sprunget over, hvis komponentnummer ikke henviser til en tidligere læst komponent (første: linje %1)</numerusform>
            <numerusform>%n ben sprunget over, hvis komponentnumre ikke henviser til en tidligere læst komponent (første: linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>printkortets omrids har %n punkt, mindst 3 er nødvendige; intet omrids tegnes</numerusform>
            <numerusform>printkortets omrids har %n punkter, mindst 3 er nødvendige; intet omrids tegnes</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>ingen komponenter</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n komponent uden ben tegnes ikke (første: %1)</numerusform>
            <numerusform>%n komponenter uden ben tegnes ikke (første: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>%n komponent på side %1 med ben uden for printkortets ramme udeladt (første: %2)</numerusform>
            <numerusform>%n komponenter på side %1 med ben uden for printkortets ramme udeladt (første: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n navn på mere end %1 byte afkortet til den længde (første: linje %2)</numerusform>
            <numerusform>%n navne på mere end %1 byte afkortet til den længde (første: linje %2)</numerusform>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Der er intet SmartBox-målesæt at føje denne måling til. Opret et målesæt, eller vis et gemt målesæt, og rediger det.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>SmartBox-målesættet kunne ikke læses.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Netnavn</translation>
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
        <translation>Skjul komponentnavne</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Vis komponentnavne</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Skjul bennavne</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Vis bennavne</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Skjul ikke-forbundne ben</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Vis ikke-forbundne ben</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Skjul stelforbindelser</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Vis stelforbindelser</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Skjul diodeværdier</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Vis diodeværdier</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Skjul SMX-værdier</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Vis SMX-værdier</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Skjul diagram</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Vis diagram</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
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
        <translation>Bennavn</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Stel</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodeværdier</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX-værdier</translation>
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
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Nulstil rotation</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotér til højre</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotér til venstre</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Målesæt %1 til %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Åbn BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefoner</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablets</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Åbn printkortfil</translation>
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
        <translation>Bennavn: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Netnavn: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Benet har kontakt på begge sider.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Benet [%1] har kontakt på begge sider.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Benet har kun kontakt på side %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Benet [%1] har kun kontakt på side %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Opdatering tilgængelig!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Der er en opdatering!
Gå til Norvanes &lt;a href="%1"&gt;websted&lt;/a&gt; for at hente den.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Åbn PDF-fil</translation>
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
        <translation>Vis / skjul bennavn</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Vis / skjul ikke-forbundne pads</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Vis / skjul stelpads</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Vis / skjul diodeværdier</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nulstil zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Nulstil rotation</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotér til højre</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotér til venstre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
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
        <translation>Printkortfilen "%1" kunne ikke læses.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Printkortfilen "%1" kunne kun læses delvist; printkortet viser det, der blev læst.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>SmartBox-målingerne i det målesæt, der oprettes eller redigeres, er ikke gemt. Vil du starte et nyt målesæt og lade dem være ugemte?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>SmartBox-målesættet kunne ikke læses, så intet blev gemt.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Det SmartBox-målesæt, der redigeres, er ikke længere gemt; intet blev gemt.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>SmartBox-målingerne i det målesæt, der oprettes eller redigeres, er ikke gemt. Vil du afslutte og lade dem være ugemte?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>SmartBox-målingerne i det målesæt, der oprettes eller redigeres, er ikke gemt. Vil du vise et andet målesæt og lade dem være ugemte?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>ældre målesæt, fælles for alle .brd-filer</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>ældre målesæt, fælles for alle tablets</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>SmartBox-målesættene kan ikke vises.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Nyeste version: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>ældre målesæt, dets nøgle kan deles med en anden .brd-fil</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>ældre målesæt, fælles med %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>SmartBox-databasen kan ikke oprettes i "%1": mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>SmartBox-databasen kan ikke ligge i "%1": "%2" er en fil, ikke en mappe.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Indlæser %1...</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Diagrammer</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Ændringslog</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane er &lt;b&gt;gratis&lt;/b&gt; software. Har du fundet en fejl? &lt;a href="%1"&gt;Rapportér den&lt;/a&gt;, eller &lt;a href="%2"&gt;tal med dem, der laver programmet&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Du kan støtte arbejdet &lt;a href="%3"&gt;hver måned&lt;/a&gt;, med &lt;a href="%4"&gt;et enkelt bidrag&lt;/a&gt; eller &lt;a href="%5"&gt;i bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Tak, fordi du bruger Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Velkommen til Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Oversættere:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabisk: Norvane-holdet.&lt;br&gt;Khmer: Norvane-holdet.&lt;br&gt;Kroatisk: Norvane-holdet.&lt;br&gt;Dansk: Norvane-holdet.&lt;br&gt;Finsk: Norvane-holdet.&lt;br&gt;Fransk: Norvane-holdet.&lt;br&gt;Tysk: Norvane-holdet.&lt;br&gt;Ungarsk: Norvane-holdet.&lt;br&gt;Italiensk: Norvane-holdet.&lt;br&gt;Litauisk: Norvane-holdet.&lt;br&gt;Norsk (bokmål): Norvane-holdet.&lt;br&gt;Polsk: Norvane-holdet.&lt;br&gt;Portugisisk (Brasilien): Norvane-holdet.&lt;br&gt;Russisk: Norvane-holdet.&lt;br&gt;Slovensk: Norvane-holdet.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Opdel printkort</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodret</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Farve for ikke forbundet</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Stelfarve</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Aktiv farve</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mørk tilstand</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Kantudjævning</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Knap til åbning af printkort</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Kantudjævning giver en bedre tegnekvalitet</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Vis / skjul knappen Åbn BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Åbn fra mappe</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Vælg mappen</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Åbn PDF-mappe</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Åbn fra fil</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Åbn PDF-fil</translation>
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
        <translation>PDF-filen kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Filen kunne ikke åbnes: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Ikke en PDF-fil, eller en beskadiget fil: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>PDF-filen er beskyttet med en adgangskode: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>PDF-filen er beskyttet på en måde, der ikke understøttes: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>PDF-filen har for mange sider: den ville kræve omkring %1 MiB hukommelse, mere end de %2 MiB et diagram må bruge: %3</translation>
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
        <translation>Sådan finder vi diagrammer</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane prøver at indlæse diagrammet fra mappen under det foruddefinerede navn. Findes filen ikke i mappen, prøver programmet den fil, der er valgt til printkortet.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Foruddefinerede navne</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>For et printkort, der er åbnet fra en .brd-fil, søges diagrammet under filens navn med .pdf i stedet for .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>"%1" er låst af et andet program. Vent, til det er færdigt, eller luk filen dér, og prøv igen.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>"%1" er skrivebeskyttet, så der kan ikke skrives noget i den.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>"%1" er ikke en SmartBox-database.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" er beskadiget og kan ikke læses: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Indlæsningen af "%1" tog mere end %2 sekunder og blev stoppet; filen er ikke en brugbar SmartBox-fil.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Disken med "%1" er fuld.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" er en mappe, ikke en SmartBox-database.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>"%1" kan ikke skrives: mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>"%1" kan ikke bruges: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Der er ingen programdatamappe at gemme SmartBox-databasen i.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Mappen "%1" til SmartBox-databasen kan ikke oprettes.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Der blev ikke angivet noget filnavn.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Filen "%1" findes ikke.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>"%1" er ikke en SmartBox-database: tabellen %2 mangler.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>"%1" er ikke en SmartBox-database: den indeholder andre data, og tabellen %2 mangler.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>"%1" er ikke en SmartBox-database: %2 er ikke en almindelig tabel.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>"%1" er ikke en SmartBox-database: tabellen %2 mangler kolonnerne %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>"%1" er ikke en SmartBox-database: %2 har beregnede kolonner.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>"%1" kan ikke skrives: filen er fuld, den kan ikke blive større her.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>"%1" kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>"%1" kan ikke læses: en journal ved siden af indeholder en skrivning, der blev afbrudt eller er i gang, og kopien, der skal til for at læse filen, som den sidst blev gemt, kunne ikke laves: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>"%1" kan ikke importeres: tabellen %2 er af en slags (WITHOUT ROWID), der ikke kan importeres.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>"%1" kan ikke bruges: tabellen %2 er af en slags (WITHOUT ROWID), som SmartBox-filer aldrig har.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Enkelte målesæt slås kun op i SmartBox-hoveddatabasen.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Kun målesæt fra SmartBox-hoveddatabasen gemmes i cachen.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Filen "%1" blev kun åbnet til læsning.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Målesættet "%1" af "%2" indeholder ugyldige værdier; intet blev gemt.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Målesættet var tomt; intet blev gemt.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Et SmartBox-målesæt med navnet "%1" af "%2" er allerede gemt, så dette blev ikke gemt. Vælg et andet navn.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>%1 af %2 målesæt var allerede gemt der og blev ikke skrevet igen.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Målesættet er aldrig blevet gemt, så det kan ikke opdateres.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Målesættet "%1" af "%2" er ikke længere gemt; intet blev gemt.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Der blev ikke angivet noget målesæt.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>"%1" indeholder et målesæt, hvis navn eller forfatter er længere end %2 tegn; intet blev læst fra filen.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" er beskadiget og kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Filen lades, som den er, så den kan gendannes; intet gemmes i den, før den er repareret eller flyttet væk.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>"%1" kan ikke skrives: mappen "%2" findes ikke.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>"%1" kan ikke skrives: "%2" er ikke en mappe.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" er en mappe, ikke en SmartBox-database.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>"%1" er selve SmartBox-databasen; vælg en anden fil at eksportere til.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>"%1" kan ikke skrives nu: "%2" ved siden af viser, at et program skriver til den, eller at en skrivning blev afbrudt. Åbn først filen i det program, eller vælg en anden fil.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>"%1" kan ikke skrives: mappen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>"%1" kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>"%1" kan ikke læses: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>"%1" kan ikke skrives: den færdige kopi kunne ikke træde i dens sted.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>et målesæt uden et læsbart navn</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>"%1" af "%2"</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>og %n mere</numerusform>
            <numerusform>og %n mere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n række i SmartBox-databasen indeholder værdier, der ikke kan bruges, og udelades.</numerusform>
            <numerusform>%n rækker i SmartBox-databasen indeholder værdier, der ikke kan bruges, og udelades.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Målesæt, der ikke vises: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Målesæt, der vises uden nogle af deres målinger: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Der blev ikke fundet et ledigt id til målesættet "%1" af "%2"; intet blev gemt.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Intet blev gemt: det, der blev skrevet til "%1", kunne ikke læses tilbage, som det blev skrevet, selv om filen er i orden.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>"%1" kan ikke skrives: det er et link, og linkene fra det fører rundt i ring.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB-værdi</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Netnavn</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Spændingsværdi</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Strømværdi</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Printkort %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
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
        <translation>Eksporten mislykkedes!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Der er ingen værdier at eksportere!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Importen mislykkedes!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Importdatabasen er tom!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Åbn SMB-databasefil</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Databasefil (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n række i filen indeholder ugyldige værdier og vises ikke.</numerusform>
            <numerusform>%n rækker i filen indeholder ugyldige værdier og vises ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>%1 af %2 målesæt fandtes allerede i filen og blev ikke skrevet igen.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>%1 af %2 målesæt var allerede gemt og blev ikke importeret igen.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Alle tablets (ældre målesæt)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Alle .brd-filer (ældre målesæt)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Printkortfil %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>"%1" indeholder intet målesæt, der kan importeres: %n række i den indeholder ugyldige værdier.</numerusform>
            <numerusform>"%1" indeholder intet målesæt, der kan importeres: %n rækker i den indeholder ugyldige værdier.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (ældre målesæt)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Opret SmartBox-elementer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Printkort</translation>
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
        <translation>Indstillingerne kan ikke gemmes i "%1". Ændringer, du foretager nu, går tabt, når programmet lukkes.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Indstillingsfilen "%1" er på %2 MB, langt større end indstillinger kan være, så den læses ikke: standardindstillingerne bruges, og ændringer, der foretages nu, går tabt, når programmet afsluttes. Filen lades, som den er.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Indstillingsfilen "%1" er fejlbehæftet og kunne ikke læses helt; standardindstillingerne bruges i stedet for det, der ikke kunne læses.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Indstillingsfilen "%1" er et link til "%2", som ikke er en almindelig fil, så den hverken læses eller skrives: standardindstillingerne bruges, og ændringer, der foretages nu, går tabt, når programmet afsluttes.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Indstillingsfilen "%1" er ikke en almindelig fil, så den hverken læses eller skrives: standardindstillingerne bruges, og ændringer, der foretages nu, går tabt, når programmet afsluttes.</translation>
    </message>
</context>
</TS>
