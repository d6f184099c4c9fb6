<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>nije obična datoteka, ništa nije pročitano</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>ne može se otvoriti (%1), ništa nije pročitano</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 B prevelika je veličina za pločicu (najviše %2), ništa nije pročitano</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne može se pročitati (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>prevelika: dosad pročitane komponente (%1) i pinovi (%2) već trebaju više od %3 MiB koliko pločica smije zauzeti; ništa nije pročitano</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>pločica bi trebala oko %1 MiB, više od %2 MiB koliko pločica smije zauzeti; ništa nije pročitano</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>običan tekst, a ne kodirana .brd datoteka; ništa nije pročitano</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>nije pronađen nijedan odjeljak (Format, Parts, Pins, Nails), nije .brd datoteka; ništa nije pročitano</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>preskočen %n redak s premalo polja (prvi: redak %1)</numerusform>
            <numerusform>preskočena %n retka s premalo polja (prvi: redak %1)</numerusform>
            <numerusform>preskočeno %n redaka s premalo polja (prvi: redak %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n polje koje nije broj ili je izvan raspona pročitano je kao 0 (prvo: redak %1)</numerusform>
            <numerusform>%n polja koja nisu brojevi ili su izvan raspona pročitana su kao 0 (prvo: redak %1)</numerusform>
            <numerusform>%n polja koja nisu brojevi ili su izvan raspona pročitano je kao 0 (prvo: redak %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>preskočen %n pin čiji broj komponente ne označava nijednu prije pročitanu komponentu (prvi: redak %1)</numerusform>
            <numerusform>preskočena %n pina čiji broj komponente ne označava nijednu prije pročitanu komponentu (prvi: redak %1)</numerusform>
            <numerusform>preskočeno %n pinova čiji broj komponente ne označava nijednu prije pročitanu komponentu (prvi: redak %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>obris pločice ima %n točku, potrebne su barem 3; obris se ne crta</numerusform>
            <numerusform>obris pločice ima %n točke, potrebne su barem 3; obris se ne crta</numerusform>
            <numerusform>obris pločice ima %n točaka, potrebne su barem 3; obris se ne crta</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>nema komponenti</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n komponenta bez pinova ne crta se (prva: %1)</numerusform>
            <numerusform>%n komponente bez pinova ne crtaju se (prva: %1)</numerusform>
            <numerusform>%n komponenti bez pinova ne crta se (prva: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>izostavljena %n komponenta strane %1 s pinovima izvan okvira pločice (prva: %2)</numerusform>
            <numerusform>izostavljene %n komponente strane %1 s pinovima izvan okvira pločice (prva: %2)</numerusform>
            <numerusform>izostavljeno %n komponenti strane %1 s pinovima izvan okvira pločice (prva: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>skraćen %n naziv dulji od %1 bajtova na tu duljinu (prvi: redak %2)</numerusform>
            <numerusform>skraćena %n naziva dulja od %1 bajtova na tu duljinu (prvi: redak %2)</numerusform>
            <numerusform>skraćeno %n naziva duljih od %1 bajtova na tu duljinu (prvi: redak %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Nema SmartBox skupa u koji bi se dodalo ovo mjerenje. Stvorite skup ili prikažite spremljeni skup i uredite ga.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>SmartBox skup nije se mogao pročitati.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Naziv mreže</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponenta</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Sakrij nazive komponenti</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Prikaži nazive komponenti</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Sakrij nazive pinova</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Prikaži nazive pinova</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Sakrij nespojene pinove</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Prikaži nespojene pinove</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Sakrij kontakte mase</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Prikaži kontakte mase</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Sakrij vrijednosti diode</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Prikaži vrijednosti diode</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Sakrij SMX vrijednosti</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Prikaži SMX vrijednosti</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Sakrij shemu</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Prikaži shemu</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Traži...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Naziv komponente</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Naziv pina</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Nije spojeno</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Vrijednosti diode</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX vrijednosti</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Prikaži / sakrij stranu A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Prikaži / sakrij stranu B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Prikaži obje strane</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Vrati povećanje</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povećaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Smanji</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Vrati rotaciju</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Zakreni udesno</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Zakreni ulijevo</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Skupovi %1 do %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Otvori BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tableti</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Otvori datoteku pločice</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>BRD datoteke (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Pokazivač: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Naziv pina: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Naziv mreže: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Pin ima kontakt s obje strane.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Pin [%1] ima kontakt s obje strane.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Pin ima kontakt samo na strani %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Pin [%1] ima kontakt samo na strani %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Dostupno je ažuriranje!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Dostupno je ažuriranje!
Preuzmite ga s Norvane &lt;a href="%1"&gt;web-stranice&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Otvori PDF datoteku</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF datoteka (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Prikaži stranu A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Prikaži stranu B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Prikaži obje strane</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Prikaži / sakrij naziv komponente</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Prikaži / sakrij naziv pina</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Prikaži / sakrij nespojene lemne točke</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Prikaži / sakrij lemne točke mase</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Prikaži / sakrij vrijednosti diode</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Vrati povećanje</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Povećaj</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Smanji</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Vrati rotaciju</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Zakreni udesno</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Zakreni ulijevo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Strana A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Strana B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Datoteka pločice „%1” nije se mogla pročitati.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Datoteka pločice „%1” mogla se pročitati samo djelomično; pločica prikazuje ono što je pročitano.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>SmartBox mjerenja skupa koji se stvara ili uređuje nisu spremljena. Započeti novi skup i ostaviti ih nespremljenima?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>SmartBox skup nije se mogao pročitati pa ništa nije spremljeno.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>SmartBox skup koji se uređuje više nije spremljen; ništa nije spremljeno.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>SmartBox mjerenja skupa koji se stvara ili uređuje nisu spremljena. Izaći i ostaviti ih nespremljenima?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>SmartBox mjerenja skupa koji se stvara ili uređuje nisu spremljena. Prikazati drugi skup i ostaviti ih nespremljenima?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>stariji skup, zajednički svim .brd datotekama</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>stariji skup, zajednički svim tabletima</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>SmartBox skupovi ne mogu se izlistati.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Najnovija verzija: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>stariji skup, njegov ključ može dijeliti i druga .brd datoteka</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>stariji skup, zajednički s pločicom %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>SmartBox baza podataka ne može se stvoriti u „%1”: mapa je samo za čitanje.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>SmartBox baza podataka ne može biti u „%1”: „%2” je datoteka, a ne mapa.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Učitavanje %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Sheme</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Popis promjena</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane je &lt;b&gt;besplatan&lt;/b&gt; program. Pronašli ste pogrešku? &lt;a href="%1"&gt;Prijavite je&lt;/a&gt; ili &lt;a href="%2"&gt;razgovarajte s autorima&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Njegov razvoj možete podržati &lt;a href="%3"&gt;svaki mjesec&lt;/a&gt;, &lt;a href="%4"&gt;jednokratnom donacijom&lt;/a&gt; ili &lt;a href="%5"&gt;u bitcoinima&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Hvala što koristite Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Dobro došli u Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Prevoditelji:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arapski: tim Norvane.&lt;br&gt;Kmerski: tim Norvane.&lt;br&gt;Hrvatski: tim Norvane.&lt;br&gt;Danski: tim Norvane.&lt;br&gt;Finski: tim Norvane.&lt;br&gt;Francuski: tim Norvane.&lt;br&gt;Njemački: tim Norvane.&lt;br&gt;Mađarski: tim Norvane.&lt;br&gt;Talijanski: tim Norvane.&lt;br&gt;Litavski: tim Norvane.&lt;br&gt;Norveški (bokmål): tim Norvane.&lt;br&gt;Poljski: tim Norvane.&lt;br&gt;Portugalski (Brazil): tim Norvane.&lt;br&gt;Ruski: tim Norvane.&lt;br&gt;Slovenski: tim Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Podjela pločice</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodoravno</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Okomito</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Boja nespojenog</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Boja mase</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Boja aktivnog</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tamni način</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Zaglađivanje rubova</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Gumb Otvori BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Zaglađivanje rubova daje bolju kvalitetu crteža</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Prikaži / sakrij gumb Otvori BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Otvori iz mape</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Odaberite mapu</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Otvori mapu s PDF-ovima</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Otvori iz datoteke</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Otvori PDF datoteku</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF datoteka (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>PDF datoteku nije moguće pročitati: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Datoteku nije moguće otvoriti: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Nije PDF datoteka ili je oštećena: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>PDF datoteka zaštićena je lozinkom: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>PDF datoteka zaštićena je na način koji nije podržan: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>PDF datoteka ima previše stranica: trebala bi oko %1 MiB memorije, više od %2 MiB koliko shema smije koristiti: %3</translation>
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
        <translation>Kako tražimo sheme</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane će pokušati učitati shemu iz mape pod unaprijed zadanim nazivom. Ako datoteka nije u mapi, pokušat će je učitati iz datoteke zasebno odabrane za pločicu.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Unaprijed zadani nazivi</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Za pločicu otvorenu iz .brd datoteke shema se traži pod nazivom te datoteke, s .pdf umjesto .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>„%1” je zaključao drugi program. Pričekajte da završi ili ga ondje zatvorite pa pokušajte ponovno.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>„%1” je samo za čitanje pa se u njega ništa ne može zapisati.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>„%1” nije SmartBox baza podataka.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1” je oštećen i ne može se pročitati: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Čitanje datoteke „%1” trajalo je dulje od ograničenja (%2 s) i prekinuto je; datoteka nije upotrebljiva SmartBox datoteka.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Disk na kojem je „%1” je pun.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1” je mapa, a ne SmartBox baza podataka.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>„%1” se ne može zapisati: njegova je mapa samo za čitanje.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>„%1” se ne može upotrijebiti: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Ne postoji mapa s podacima programa u koju bi se spremila SmartBox baza podataka.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Mapa „%1” za SmartBox bazu podataka ne može se stvoriti.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nije naveden naziv datoteke.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Datoteka „%1” ne postoji.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>„%1” nije SmartBox baza podataka: nedostaje tablica %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>„%1” nije SmartBox baza podataka: sadrži druge podatke, a nedostaje tablica %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>„%1” nije SmartBox baza podataka: %2 nije obična tablica.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>„%1” nije SmartBox baza podataka: tablici %2 nedostaju stupci %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>„%1” nije SmartBox baza podataka: %2 ima izračunate stupce.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>„%1” ne može se zapisati: datoteka je puna, ovdje ne može dalje rasti.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1” ne može se zapisati: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>„%1” ne može se pročitati: dnevnik pokraj nje sadrži prekinuto ili tekuće pisanje, a kopija potrebna da se pročita onako kako je zadnji put spremljena nije se mogla napraviti: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>„%1” ne može se uvesti: tablica %2 je vrste (WITHOUT ROWID) koja se ne može uvesti.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>„%1” se ne može upotrijebiti: tablica %2 je vrste (WITHOUT ROWID) koju SmartBox datoteke nikad nemaju.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Pojedinačni skupovi mjerenja traže se samo u glavnoj SmartBox bazi podataka.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>U predmemoriju se spremaju samo skupovi mjerenja iz glavne SmartBox baze podataka.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Datoteka „%1” otvorena je samo za čitanje.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Skup „%1” autora „%2” sadrži neispravne vrijednosti; ništa nije spremljeno.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Zadani skup je prazan; ništa nije spremljeno.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>SmartBox skup naziva „%1” autora „%2” već je spremljen pa ovaj nije spremljen. Odaberite drugi naziv.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Već spremljeno ondje, nije ponovno zapisano: %1 od %2 skupova.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Skup nikada nije spremljen pa se ne može ažurirati.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Skup „%1” autora „%2” više nije spremljen; ništa nije spremljeno.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Nije zadan nijedan skup.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>„%1” sadrži skup čiji naziv ili autor prelazi ograničenje duljine (%2); iz njega ništa nije pročitano.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1” je oštećen i ne može se pročitati: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Datoteka ostaje kakva jest kako bi se mogla oporaviti; u nju se ništa ne sprema dok se ne popravi ili ne premjesti.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>„%1” ne može se zapisati: mapa „%2” ne postoji.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>„%1” ne može se zapisati: „%2” nije mapa.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1” je mapa, a ne SmartBox baza podataka.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>„%1” je sama SmartBox baza podataka; odaberite drugu datoteku za izvoz.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>„%1” sada se ne može zapisati: „%2” pokraj nje pokazuje da neki program piše u nju ili da je pisanje prekinuto. Najprije otvorite datoteku u tom programu ili odaberite drugu datoteku.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>„%1” se ne može zapisati: njegova je mapa samo za čitanje.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1” ne može se zapisati: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>„%1” ne može se pročitati: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>„%1” ne može se zapisati: gotova kopija nije mogla zauzeti njezino mjesto.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>skup bez čitljivog naziva</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>„%1” autora „%2”</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i još %n</numerusform>
            <numerusform>i još %n</numerusform>
            <numerusform>i još %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n redak SmartBox baze podataka sadrži neupotrebljive vrijednosti i izostavljen je.</numerusform>
            <numerusform>%n retka SmartBox baze podataka sadrže neupotrebljive vrijednosti i izostavljena su.</numerusform>
            <numerusform>%n redaka SmartBox baze podataka sadrži neupotrebljive vrijednosti i izostavljeno je.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Skupovi koji nisu prikazani: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Skupovi prikazani bez nekih svojih mjerenja: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Za skup „%1” autora „%2” nije pronađen slobodan identifikator; ništa nije spremljeno.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Ništa nije spremljeno: ono što je zapisano u „%1” nije se moglo pročitati natrag onako kako je zapisano, iako je datoteka ispravna.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>„%1” ne može se zapisati: to je poveznica, a poveznice od nje vode u krug.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB vrijednost</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Naziv mreže</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Vrijednost napona</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Vrijednost struje</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Pločica %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Izvoz nije uspio!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Nema vrijednosti za izvoz!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Uvoz nije uspio!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Baza podataka za uvoz je prazna!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Otvori datoteku SMB baze podataka</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Datoteka baze podataka (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n redak datoteke sadrži neispravne vrijednosti i nije prikazan.</numerusform>
            <numerusform>%n retka datoteke sadrže neispravne vrijednosti i nisu prikazana.</numerusform>
            <numerusform>%n redaka datoteke sadrži neispravne vrijednosti i nije prikazano.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Već u datoteci, nije ponovno zapisano: %1 od %2 skupova.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Već spremljeno, nije ponovno uvezeno: %1 od %2 skupova.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Svi tableti (stariji skupovi)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Sve .brd datoteke (stariji skupovi)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Datoteka pločice %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>„%1” ne sadrži nijedan skup koji se može uvesti: %n redak u njoj sadrži neispravne vrijednosti.</numerusform>
            <numerusform>„%1” ne sadrži nijedan skup koji se može uvesti: %n retka u njoj sadrže neispravne vrijednosti.</numerusform>
            <numerusform>„%1” ne sadrži nijedan skup koji se može uvesti: %n redaka u njoj sadrži neispravne vrijednosti.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (stariji skupovi)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Stvori SmartBox stavke</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pločica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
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
        <translation>Postavke se ne mogu spremiti u „%1”. Promjene napravljene sada izgubit će se kad se program zatvori.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Datoteka postavki „%1” ima %2 MB, daleko više nego što postavke mogu imati, pa se ne čita: koriste se zadane postavke, a promjene napravljene sada gube se kad se program zatvori. Datoteka ostaje kakva jest.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Datoteka postavki „%1” je neispravna i nije se mogla pročitati cijela; umjesto onoga što se nije moglo pročitati koriste se zadane postavke.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Datoteka postavki „%1” poveznica je na „%2”, koji nije obična datoteka, pa se ne čita niti zapisuje: koriste se zadane postavke, a promjene napravljene sada gube se kad se program zatvori.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Datoteka postavki „%1” nije obična datoteka, pa se ne čita niti zapisuje: koriste se zadane postavke, a promjene napravljene sada gube se kad se program zatvori.</translation>
    </message>
</context>
</TS>
