<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>tai ne įprastas failas, nieko neperskaityta</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>nepavyksta atverti (%1), nieko neperskaityta</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 B per daug plokštei (daugiausia %2), nieko neperskaityta</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>failas tuščias</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nepavyksta perskaityti (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>per didelis: iki šiol perskaitytiems komponentams (%1) ir kojelėms (%2) jau reikia daugiau nei %3 MiB, kiek gali užimti plokštė; nieko neperskaityta</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>plokštei reikėtų apie %1 MiB, daugiau nei %2 MiB, kiek gali užimti plokštė; nieko neperskaityta</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>paprastas tekstas, ne užkoduotas .brd failas; nieko neperskaityta</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>nerasta nė vieno skyriaus (Format, Parts, Pins, Nails), tai ne .brd failas; nieko neperskaityta</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>praleista %n eilutė su per mažai laukų (pirmoji: %1 eilutė)</numerusform>
            <numerusform>praleistos %n eilutės su per mažai laukų (pirmoji: %1 eilutė)</numerusform>
            <numerusform>praleista %n eilučių su per mažai laukų (pirmoji: %1 eilutė)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n laukas, kuris nėra skaičius arba yra už ribų, perskaitytas kaip 0 (pirmasis: %1 eilutė)</numerusform>
            <numerusform>%n laukai, kurie nėra skaičiai arba yra už ribų, perskaityti kaip 0 (pirmasis: %1 eilutė)</numerusform>
            <numerusform>%n laukų, kurie nėra skaičiai arba yra už ribų, perskaityta kaip 0 (pirmasis: %1 eilutė)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>praleista %n kojelė, kurios komponento numeris nenurodo anksčiau perskaityto komponento (pirmoji: %1 eilutė)</numerusform>
            <numerusform>praleistos %n kojelės, kurių komponento numeris nenurodo anksčiau perskaityto komponento (pirmoji: %1 eilutė)</numerusform>
            <numerusform>praleista %n kojelių, kurių komponento numeris nenurodo anksčiau perskaityto komponento (pirmoji: %1 eilutė)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>plokštės kontūras turi %n tašką, reikia bent 3; kontūras nepiešiamas</numerusform>
            <numerusform>plokštės kontūras turi %n taškus, reikia bent 3; kontūras nepiešiamas</numerusform>
            <numerusform>plokštės kontūras turi %n taškų, reikia bent 3; kontūras nepiešiamas</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>nėra komponentų</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n komponentas be kojelių nepiešiamas (pirmasis: %1)</numerusform>
            <numerusform>%n komponentai be kojelių nepiešiami (pirmasis: %1)</numerusform>
            <numerusform>%n komponentų be kojelių nepiešiama (pirmasis: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>praleistas %n %1 pusės komponentas, kurio kojelės už plokštės rėmo (pirmasis: %2)</numerusform>
            <numerusform>praleisti %n %1 pusės komponentai, kurių kojelės už plokštės rėmo (pirmasis: %2)</numerusform>
            <numerusform>praleista %n %1 pusės komponentų, kurių kojelės už plokštės rėmo (pirmasis: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n ilgesnis nei %1 baitų pavadinimas sutrumpintas iki šio ilgio (pirmasis: %2 eilutė)</numerusform>
            <numerusform>%n ilgesni nei %1 baitų pavadinimai sutrumpinti iki šio ilgio (pirmasis: %2 eilutė)</numerusform>
            <numerusform>%n ilgesnių nei %1 baitų pavadinimų sutrumpinta iki šio ilgio (pirmasis: %2 eilutė)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Nėra SmartBox rinkinio, į kurį būtų galima įtraukti šį matavimą. Sukurkite rinkinį arba parodykite išsaugotą rinkinį ir jį redaguokite.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>SmartBox rinkinio nepavyko perskaityti.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Grandinės pavadinimas</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponentas</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Slėpti komponentų pavadinimus</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Rodyti komponentų pavadinimus</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Slėpti kojelių pavadinimus</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Rodyti kojelių pavadinimus</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Slėpti neprijungtas kojeles</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Rodyti neprijungtas kojeles</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Slėpti įžeminimo kontaktus</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Rodyti įžeminimo kontaktus</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Slėpti diodo vertes</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Rodyti diodo vertes</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Slėpti SMX vertes</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Rodyti SMX vertes</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Slėpti schemą</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Rodyti schemą</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ieškoti...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Rodinys</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Komponento pavadinimas</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Kojelės pavadinimas</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Neprijungta</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Įžeminimas</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodo vertės</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX vertės</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Rodyti / slėpti A pusę</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Rodyti / slėpti B pusę</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Rodyti abi puses</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Atstatyti mastelį</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Atstatyti pasukimą</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pasukti į dešinę</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pasukti į kairę</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Rinkiniai nuo %1 iki %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Atverti BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefonai</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Planšetės</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Atverti plokštės failą</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>BRD failai (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Žymeklis: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Kojelės pavadinimas: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Grandinės pavadinimas: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Kojelė turi kontaktą abiejose pusėse.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Kojelė [%1] turi kontaktą abiejose pusėse.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Kojelė turi kontaktą tik %1 pusėje.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Kojelė [%1] turi kontaktą tik %2 pusėje.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Yra atnaujinimas!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Yra atnaujinimas!
Jį atsisiųsite iš Norvane &lt;a href="%1"&gt;svetainės&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Atverti PDF failą</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF failas (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Rodyti A pusę</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Rodyti B pusę</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Rodyti abi puses</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Rodyti / slėpti komponentų pavadinimus</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Rodyti / slėpti kojelių pavadinimus</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Rodyti / slėpti neprijungtas kontaktines aikšteles</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Rodyti / slėpti įžeminimo kontaktines aikšteles</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Rodyti / slėpti diodo vertes</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Atstatyti mastelį</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Atstatyti pasukimą</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pasukti į dešinę</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pasukti į kairę</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Rodinys</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>A pusė</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>B pusė</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Plokštės failo „%1“ nepavyko perskaityti.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Plokštės failą „%1“ pavyko perskaityti tik iš dalies; plokštė rodo tai, kas perskaityta.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Kuriamo ar redaguojamo rinkinio SmartBox matavimai neišsaugoti. Pradėti naują rinkinį ir palikti juos neišsaugotus?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>SmartBox rinkinio nepavyko perskaityti, todėl nieko neišsaugota.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Redaguojamas SmartBox rinkinys nebesaugomas; nieko neišsaugota.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Kuriamo ar redaguojamo rinkinio SmartBox matavimai neišsaugoti. Išeiti ir palikti juos neišsaugotus?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Kuriamo ar redaguojamo rinkinio SmartBox matavimai neišsaugoti. Rodyti kitą rinkinį ir palikti juos neišsaugotus?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>senesnis rinkinys, bendras visiems .brd failams</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>senesnis rinkinys, bendras visoms planšetėms</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>SmartBox rinkinių išvardyti nepavyksta.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Naujausia versija: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>senesnis rinkinys, jo raktas gali sutapti su kito .brd failo raktu</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>senesnis rinkinys, bendras su plokšte %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>SmartBox duomenų bazės negalima sukurti aplanke „%1“: aplankas skirtas tik skaityti.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>SmartBox duomenų bazės negalima laikyti aplanke „%1“: „%2“ yra failas, o ne aplankas.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Įkeliama %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schemos</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Pakeitimų žurnalas</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane yra &lt;b&gt;nemokama&lt;/b&gt; programa. Radote klaidą? &lt;a href="%1"&gt;Praneškite apie ją&lt;/a&gt; arba &lt;a href="%2"&gt;pasikalbėkite su jos kūrėjais&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Jų darbą galite paremti &lt;a href="%3"&gt;kas mėnesį&lt;/a&gt;, &lt;a href="%4"&gt;vienkartine auka&lt;/a&gt; arba &lt;a href="%5"&gt;bitkoinais&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ačiū, kad naudojate Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Sveiki atvykę į Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Vertėjai:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabų: Norvane komanda.&lt;br&gt;Khmerų: Norvane komanda.&lt;br&gt;Kroatų: Norvane komanda.&lt;br&gt;Danų: Norvane komanda.&lt;br&gt;Suomių: Norvane komanda.&lt;br&gt;Prancūzų: Norvane komanda.&lt;br&gt;Vokiečių: Norvane komanda.&lt;br&gt;Vengrų: Norvane komanda.&lt;br&gt;Italų: Norvane komanda.&lt;br&gt;Lietuvių: Norvane komanda.&lt;br&gt;Norvegų (bukmolas): Norvane komanda.&lt;br&gt;Lenkų: Norvane komanda.&lt;br&gt;Portugalų (Brazilija): Norvane komanda.&lt;br&gt;Rusų: Norvane komanda.&lt;br&gt;Slovėnų: Norvane komanda.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Plokštės padalijimas</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaliai</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikaliai</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Neprijungtų spalva</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Įžeminimo spalva</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Aktyvi spalva</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tamsus režimas</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Kraštų glotninimas</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Mygtukas „Atverti BRD“</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Kraštų glotninimas pagerina piešinio kokybę</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Rodyti / slėpti mygtuką „Atverti BRD“.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Naršyti</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Atverti iš aplanko</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Pasirinkite aplanką</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Atverti PDF aplanką</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Atverti iš failo</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Atverti PDF failą</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF failas (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Nepavyko nuskaityti PDF failo: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Nepavyko atverti failo: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Tai ne PDF failas arba jis sugadintas: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>PDF failas apsaugotas slaptažodžiu: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>PDF failas apsaugotas nepalaikomu būdu: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>PDF faile per daug puslapių: jam reikėtų apie %1 MiB atminties, daugiau nei %2 MiB, kiek gali naudoti schema: %3</translation>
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
        <translation>Kaip ieškome schemų</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane bandys įkelti schemą iš aplanko pagal iš anksto nustatytą pavadinimą. Jei failo aplanke nėra, bandys įkelti plokštei atskirai pasirinktą failą.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Iš anksto nustatyti pavadinimai</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Iš .brd failo atvertos plokštės schemos ieškoma pagal to failo pavadinimą, kuriame .brd pakeista į .pdf.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>„%1“ užrakinta kitos programos. Palaukite, kol ji baigs, arba uždarykite failą joje ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>„%1“ skirtas tik skaityti, todėl į jį nieko negalima įrašyti.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>„%1“ nėra SmartBox duomenų bazė.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1“ sugadintas ir negali būti nuskaitytas: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Failo „%1“ skaitymas užtruko ilgiau nei leidžiama (%2 s) ir buvo nutrauktas; failas nėra tinkamas SmartBox failas.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Diskas, kuriame yra „%1“, pilnas.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1“ yra aplankas, o ne SmartBox duomenų bazė.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>„%1“ negalima įrašyti: jo aplankas skirtas tik skaityti.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>„%1“ negalima naudoti: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Nėra programos duomenų aplanko SmartBox duomenų bazei laikyti.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Nepavyksta sukurti aplanko „%1“ SmartBox duomenų bazei.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nenurodytas failo pavadinimas.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Failo „%1“ nėra.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>„%1“ nėra SmartBox duomenų bazė: trūksta lentelės %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>„%1“ nėra SmartBox duomenų bazė: joje yra kitų duomenų ir trūksta lentelės %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>„%1“ nėra SmartBox duomenų bazė: %2 nėra paprasta lentelė.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>„%1“ nėra SmartBox duomenų bazė: lentelėje %2 trūksta stulpelių %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>„%1“ nėra SmartBox duomenų bazė: %2 turi apskaičiuojamų stulpelių.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>„%1“ negalima įrašyti: failas pilnas, čia jis negali daugiau didėti.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1“ negalima įrašyti: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>„%1“ negalima perskaityti: šalia esančiame žurnale yra nutrauktas arba vykstantis rašymas, o kopijos, reikalingos perskaityti failą taip, kaip jis buvo paskutinį kartą išsaugotas, padaryti nepavyko: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>„%1“ negalima importuoti: lentelė %2 yra tokios rūšies (WITHOUT ROWID), kurios negalima importuoti.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>„%1“ negalima naudoti: lentelė %2 yra tokios rūšies (WITHOUT ROWID), kokios SmartBox failai niekada neturi.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Pavieniai matavimų rinkiniai ieškomi tik pagrindinėje SmartBox duomenų bazėje.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Talpykloje laikomi tik pagrindinės SmartBox duomenų bazės matavimų rinkiniai.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Failas „%1“ atvertas tik skaityti.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Rinkinyje „%1“ (autorius „%2“) yra netinkamų verčių; nieko neišsaugota.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Pateiktas rinkinys tuščias; nieko neišsaugota.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>SmartBox rinkinys „%1“ (autorius „%2“) jau išsaugotas, todėl šis neišsaugotas. Pasirinkite kitą pavadinimą.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Jau buvo išsaugota ir neįrašyta iš naujo: %1 iš %2 rinkinių.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Rinkinys niekada nebuvo išsaugotas, todėl jo negalima atnaujinti.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Rinkinys „%1“ (autorius „%2“) nebesaugomas; nieko neišsaugota.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Nenurodytas rinkinys.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>„%1“ yra rinkinys, kurio pavadinimas arba autorius viršija ilgio ribą (%2); iš jo nieko nenuskaityta.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1“ sugadintas ir negali būti nuskaitytas: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Failas paliekamas toks, koks yra, kad jį būtų galima atkurti; į jį nieko neįrašoma, kol jis nesutaisomas arba neperkeliamas kitur.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>„%1“ negalima įrašyti: aplanko „%2“ nėra.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>„%1“ negalima įrašyti: „%2“ nėra aplankas.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1“ yra aplankas, o ne SmartBox duomenų bazė.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>„%1“ yra pati SmartBox duomenų bazė; pasirinkite kitą failą eksportui.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>„%1“ dabar negalima įrašyti: šalia esantis „%2“ rodo, kad kažkokia programa į jį rašo arba kad rašymas buvo nutrauktas. Pirma atverkite failą toje programoje arba pasirinkite kitą failą.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>„%1“ negalima įrašyti: jo aplankas skirtas tik skaityti.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1“ negalima įrašyti: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>„%1“ negalima perskaityti: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>„%1“ negalima įrašyti: baigta kopija negalėjo užimti jo vietos.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>rinkinys be perskaitomo pavadinimo</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>„%1“ (autorius „%2“)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ir dar %n</numerusform>
            <numerusform>ir dar %n</numerusform>
            <numerusform>ir dar %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n SmartBox duomenų bazės eilutė turi netinkamų naudoti verčių ir praleidžiama.</numerusform>
            <numerusform>%n SmartBox duomenų bazės eilutės turi netinkamų naudoti verčių ir praleidžiamos.</numerusform>
            <numerusform>%n SmartBox duomenų bazės eilučių turi netinkamų naudoti verčių ir praleidžiama.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Nerodomi rinkiniai: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Rinkiniai, rodomi be kai kurių jų matavimų: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Rinkiniui „%1“ (autorius „%2“) nerastas laisvas identifikatorius; nieko neišsaugota.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Nieko neišsaugota: to, kas įrašyta į „%1“, nepavyko perskaityti taip, kaip buvo įrašyta, nors failas nepažeistas.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>„%1“ negalima įrašyti: tai nuoroda, o iš jos einančios nuorodos sukasi ratu.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB vertė</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Savybės</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Grandinės pavadinimas</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Įtampos vertė</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Srovės vertė</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Plokštė %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportas</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autorius</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Eksportuoti nepavyko!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Nėra ką eksportuoti!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Importuoti nepavyko!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Importuojama duomenų bazė tuščia!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Atverti SMB duomenų bazės failą</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Duomenų bazės failas (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importas</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n failo eilutė turi netinkamų verčių ir nerodoma.</numerusform>
            <numerusform>%n failo eilutės turi netinkamų verčių ir nerodomos.</numerusform>
            <numerusform>%n failo eilučių turi netinkamų verčių ir nerodoma.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Jau buvo faile ir neįrašyta iš naujo: %1 iš %2 rinkinių.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Jau buvo išsaugota ir neimportuota iš naujo: %1 iš %2 rinkinių.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Visos planšetės (senesni rinkiniai)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Visi .brd failai (senesni rinkiniai)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Plokštės failas %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>„%1“ nėra jokio rinkinio, kurį būtų galima importuoti: %n jo eilutėje yra netinkamų verčių.</numerusform>
            <numerusform>„%1“ nėra jokio rinkinio, kurį būtų galima importuoti: %n jo eilutėse yra netinkamų verčių.</numerusform>
            <numerusform>„%1“ nėra jokio rinkinio, kurį būtų galima importuoti: %n jo eilučių yra netinkamų verčių.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (senesni rinkiniai)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Sukurti SmartBox elementus</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Savybės</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plokštė</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autorius</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Nustatymų negalima įrašyti į „%1“. Dabar atlikti pakeitimai bus prarasti užvėrus programą.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Nustatymų failas „%1“ yra %2 MB – daug didesnis, nei gali būti nustatymai, todėl jis neskaitomas: naudojami numatytieji nustatymai, o dabar atlikti pakeitimai bus prarasti užvėrus programą. Failas paliekamas toks, koks yra.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Nustatymų failas „%1“ sugadintas ir jo nepavyko perskaityti viso; vietoj to, ko nepavyko perskaityti, naudojami numatytieji nustatymai.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Nustatymų failas „%1“ yra nuoroda į „%2“, kuris nėra įprastas failas, todėl jis neskaitomas ir į jį nerašoma: naudojami numatytieji nustatymai, o dabar atlikti pakeitimai bus prarasti užvėrus programą.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Nustatymų failas „%1“ nėra įprastas failas, todėl jis neskaitomas ir į jį nerašoma: naudojami numatytieji nustatymai, o dabar atlikti pakeitimai bus prarasti užvėrus programą.</translation>
    </message>
</context>
</TS>
