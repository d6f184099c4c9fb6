<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>ni običajna datoteka, nič ni bilo prebrano</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>ni mogoče odpreti (%1), nič ni bilo prebrano</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 B je preveč za tiskanino (največ %2), nič ni bilo prebrano</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ni mogoče prebrati (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>prevelika: doslej prebrane komponente (%1) in priključki (%2) že zahtevajo več kot %3 MiB, kolikor jih sme porabiti tiskanina; nič ni bilo prebrano</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>tiskanina bi potrebovala približno %1 MiB, več kot %2 MiB, kolikor jih sme porabiti tiskanina; nič ni bilo prebrano</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>navadno besedilo, ne kodirana datoteka .brd; nič ni bilo prebrano</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>najden ni noben razdelek (Format, Parts, Pins, Nails), ni datoteka .brd; nič ni bilo prebrano</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>izpuščena %n vrstica s premalo polji (prva: vrstica %1)</numerusform>
            <numerusform>izpuščeni %n vrstici s premalo polji (prva: vrstica %1)</numerusform>
            <numerusform>izpuščene %n vrstice s premalo polji (prva: vrstica %1)</numerusform>
            <numerusform>izpuščenih %n vrstic s premalo polji (prva: vrstica %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n polje, ki ni število ali je zunaj obsega, prebrano kot 0 (prvo: vrstica %1)</numerusform>
            <numerusform>%n polji, ki nista števili ali sta zunaj obsega, prebrani kot 0 (prvo: vrstica %1)</numerusform>
            <numerusform>%n polja, ki niso števila ali so zunaj obsega, prebrana kot 0 (prvo: vrstica %1)</numerusform>
            <numerusform>%n polj, ki niso števila ali so zunaj obsega, prebranih kot 0 (prvo: vrstica %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>izpuščen %n priključek, katerega številka komponente ne označuje nobene prej prebrane komponente (prvi: vrstica %1)</numerusform>
            <numerusform>izpuščena %n priključka, katerih številka komponente ne označuje nobene prej prebrane komponente (prvi: vrstica %1)</numerusform>
            <numerusform>izpuščeni %n priključki, katerih številka komponente ne označuje nobene prej prebrane komponente (prvi: vrstica %1)</numerusform>
            <numerusform>izpuščenih %n priključkov, katerih številka komponente ne označuje nobene prej prebrane komponente (prvi: vrstica %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>obris tiskanine ima %n točko, potrebne so vsaj 3; obris ni narisan</numerusform>
            <numerusform>obris tiskanine ima %n točki, potrebne so vsaj 3; obris ni narisan</numerusform>
            <numerusform>obris tiskanine ima %n točke, potrebne so vsaj 3; obris ni narisan</numerusform>
            <numerusform>obris tiskanine ima %n točk, potrebne so vsaj 3; obris ni narisan</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>ni komponent</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n komponenta brez priključkov ni narisana (prva: %1)</numerusform>
            <numerusform>%n komponenti brez priključkov nista narisani (prva: %1)</numerusform>
            <numerusform>%n komponente brez priključkov niso narisane (prva: %1)</numerusform>
            <numerusform>%n komponent brez priključkov ni narisanih (prva: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>izpuščena %n komponenta strani %1 s priključki zunaj okvira tiskanine (prva: %2)</numerusform>
            <numerusform>izpuščeni %n komponenti strani %1 s priključki zunaj okvira tiskanine (prva: %2)</numerusform>
            <numerusform>izpuščene %n komponente strani %1 s priključki zunaj okvira tiskanine (prva: %2)</numerusform>
            <numerusform>izpuščenih %n komponent strani %1 s priključki zunaj okvira tiskanine (prva: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>skrajšano %n ime, daljše od %1 bajtov, na to dolžino (prvo: vrstica %2)</numerusform>
            <numerusform>skrajšani %n imeni, daljši od %1 bajtov, na to dolžino (prvo: vrstica %2)</numerusform>
            <numerusform>skrajšana %n imena, daljša od %1 bajtov, na to dolžino (prvo: vrstica %2)</numerusform>
            <numerusform>skrajšanih %n imen, daljših od %1 bajtov, na to dolžino (prvo: vrstica %2)</numerusform>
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
        <translation>Ni nabora SmartBox, v katerega bi dodali to meritev. Ustvarite nabor ali prikažite shranjen nabor in ga uredite.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Nabora SmartBox ni bilo mogoče prebrati.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Ime povezave</translation>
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
        <translation>Skrij imena komponent</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Prikaži imena komponent</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Skrij imena priključkov</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Prikaži imena priključkov</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Skrij nepovezane priključke</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Prikaži nepovezane priključke</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Skrij kontakte mase</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Prikaži kontakte mase</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Skrij diodne vrednosti</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Prikaži diodne vrednosti</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Skrij vrednosti SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Prikaži vrednosti SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Skrij shemo</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Prikaži shemo</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Iskanje...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Ime komponente</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Ime priključka</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Ni povezano</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodne vrednosti</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Vrednosti SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Prikaži / skrij stran A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Prikaži / skrij stran B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Prikaži obe strani</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Ponastavi povečavo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Ponastavi vrtenje</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Zavrti desno</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Zavrti levo</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Nabori od %1 do %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Odpri BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablice</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Odpri datoteko tiskanine</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>Datoteke BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Kazalec: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Ime priključka: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Ime povezave: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Priključek ima stik na obeh straneh.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Priključek [%1] ima stik na obeh straneh.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Priključek ima stik samo na strani %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Priključek [%1] ima stik samo na strani %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Na voljo je posodobitev!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Na voljo je posodobitev!
Prenesite jo s &lt;a href="%1"&gt;spletne strani&lt;/a&gt; Norvane.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Odpri datoteko PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Datoteka PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Prikaži stran A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Prikaži stran B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Prikaži obe strani</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Prikaži / skrij imena komponent</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Prikaži / skrij imena priključkov</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Prikaži / skrij nepovezane blazinice</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Prikaži / skrij blazinice mase</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Prikaži / skrij diodne vrednosti</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Ponastavi povečavo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Ponastavi vrtenje</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Zavrti desno</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Zavrti levo</translation>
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
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Stran A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Stran B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Datoteke tiskanine »%1« ni bilo mogoče prebrati.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Datoteko tiskanine »%1« je bilo mogoče prebrati le delno; tiskanina prikazuje, kar je bilo prebrano.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Meritve SmartBox nabora, ki ga ustvarjate ali urejate, niso shranjene. Ali želite začeti nov nabor in jih pustiti neshranjene?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Nabora SmartBox ni bilo mogoče prebrati, zato ni bilo nič shranjeno.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Nabor SmartBox, ki ga urejate, ni več shranjen; nič ni bilo shranjeno.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Meritve SmartBox nabora, ki ga ustvarjate ali urejate, niso shranjene. Ali želite končati in jih pustiti neshranjene?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Meritve SmartBox nabora, ki ga ustvarjate ali urejate, niso shranjene. Ali želite prikazati drug nabor in jih pustiti neshranjene?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>starejši nabor, skupen vsem datotekam .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>starejši nabor, skupen vsem tablicam</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Naborov SmartBox ni mogoče našteti.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Najnovejša različica: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>starejši nabor, njegov ključ ima lahko tudi druga datoteka .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>starejši nabor, skupen s tiskanino %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Zbirke podatkov SmartBox ni mogoče ustvariti v »%1«: mapa je samo za branje.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>Zbirke podatkov SmartBox ni mogoče hraniti v »%1«: »%2« je datoteka, ne mapa.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Nalaganje %1...</translation>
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
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Sheme</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Dnevnik sprememb</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane je &lt;b&gt;brezplačen&lt;/b&gt; program. Ste našli napako? &lt;a href="%1"&gt;Prijavite jo&lt;/a&gt; ali &lt;a href="%2"&gt;se pogovorite z avtorji&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Njihovo delo lahko podprete &lt;a href="%3"&gt;vsak mesec&lt;/a&gt;, z &lt;a href="%4"&gt;enkratnim darom&lt;/a&gt; ali &lt;a href="%5"&gt;v bitcoinih&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Hvala, ker uporabljate Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Dobrodošli v Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Prevajalci:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabščina: ekipa Norvane.&lt;br&gt;Kmerščina: ekipa Norvane.&lt;br&gt;Hrvaščina: ekipa Norvane.&lt;br&gt;Danščina: ekipa Norvane.&lt;br&gt;Finščina: ekipa Norvane.&lt;br&gt;Francoščina: ekipa Norvane.&lt;br&gt;Nemščina: ekipa Norvane.&lt;br&gt;Madžarščina: ekipa Norvane.&lt;br&gt;Italijanščina: ekipa Norvane.&lt;br&gt;Litovščina: ekipa Norvane.&lt;br&gt;Norveščina (bokmål): ekipa Norvane.&lt;br&gt;Poljščina: ekipa Norvane.&lt;br&gt;Portugalščina (Brazilija): ekipa Norvane.&lt;br&gt;Ruščina: ekipa Norvane.&lt;br&gt;Slovenščina: ekipa Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Razdelitev tiskanine</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodoravno</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Navpično</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Barva nepovezanih</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Barva mase</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Barva aktivnega</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Temni način</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Glajenje robov</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Gumb Odpri BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Glajenje robov izboljša kakovost risbe</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Prikaži / skrij gumb Odpri BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Prebrskaj</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Odpri iz mape</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Izberite mapo</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Odpri mapo PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Odpri iz datoteke</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Odpri datoteko PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Datoteka PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Datoteke PDF ni bilo mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Datoteke ni bilo mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>To ni datoteka PDF ali pa je poškodovana: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>Datoteka PDF je zaščitena z geslom: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>Datoteka PDF je zaščitena na nepodprt način: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>Datoteka PDF ima preveč strani: potrebovala bi približno %1 MiB pomnilnika, več kot %2 MiB, ki jih sme porabiti shema: %3</translation>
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
        <translation>Kako iščemo sheme</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane bo shemo poskusil naložiti iz mape s privzetim imenom. Če datoteke v mapi ni, jo bo poskusil naložiti iz datoteke, izbrane posebej za to tiskanino.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Privzeta imena</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Za tiskanino, odprto iz datoteke .brd, se shema išče pod imenom te datoteke, s .pdf namesto .brd.</translation>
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
        <translation>»%1« je zaklenil drug program. Počakajte, da konča, ali ga tam zaprite in poskusite znova.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>»%1« je samo za branje, zato vanj ni mogoče ničesar zapisati.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>»%1« ni zbirka podatkov SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>»%1« je poškodovan in ga ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Branje »%1« je trajalo dlje od omejitve (%2 s) in je bilo ustavljeno; datoteka ni uporabna datoteka SmartBox.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Disk, na katerem je »%1«, je poln.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>»%1« je mapa, ne zbirka podatkov SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>»%1« ni mogoče zapisati: njegova mapa je samo za branje.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>»%1« ni mogoče uporabiti: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Ni mape s podatki programa, v katero bi shranili zbirko podatkov SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Mape »%1« za zbirko podatkov SmartBox ni mogoče ustvariti.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Ime datoteke ni bilo podano.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Datoteka »%1« ne obstaja.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>»%1« ni zbirka podatkov SmartBox: manjka tabela %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>»%1« ni zbirka podatkov SmartBox: vsebuje druge podatke in manjka tabela %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>»%1« ni zbirka podatkov SmartBox: %2 ni navadna tabela.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>»%1« ni zbirka podatkov SmartBox: tabeli %2 manjkajo stolpci %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>»%1« ni zbirka podatkov SmartBox: %2 ima izračunane stolpce.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>»%1« ni mogoče zapisati: datoteka je polna, tu ne more več rasti.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>»%1« ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>»%1« ni mogoče prebrati: dnevnik poleg nje vsebuje prekinjeno ali potekajoče pisanje, kopije, potrebne za branje v zadnjem shranjenem stanju, pa ni bilo mogoče narediti: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>»%1« ni mogoče uvoziti: tabela %2 je vrste (WITHOUT ROWID), ki je ni mogoče uvoziti.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>»%1« ni mogoče uporabiti: tabela %2 je vrste (WITHOUT ROWID), ki je datoteke SmartBox nikoli nimajo.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Posamezni nabori meritev se iščejo le v glavni zbirki podatkov SmartBox.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>V predpomnilnik se shranjujejo le nabori meritev iz glavne zbirke podatkov SmartBox.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Datoteka »%1« je bila odprta samo za branje.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Nabor »%1« avtorja »%2« vsebuje neveljavne vrednosti; nič ni bilo shranjeno.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Podani nabor je prazen; nič ni bilo shranjeno.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Nabor SmartBox z imenom »%1« avtorja »%2« je že shranjen, zato ta ni bil shranjen. Izberite drugo ime.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Že shranjeno tam, ni bilo znova zapisano: %1 od %2 naborov.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Nabor ni bil nikoli shranjen, zato ga ni mogoče posodobiti.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Nabor »%1« avtorja »%2« ni več shranjen; nič ni bilo shranjeno.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Nabor ni bil podan.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>»%1« vsebuje nabor, katerega ime ali avtor presega omejitev dolžine (%2); iz njega ni bilo nič prebrano.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>»%1« je poškodovan in ga ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Datoteka ostane takšna, kot je, da jo je mogoče obnoviti; vanjo se nič ne shrani, dokler ni popravljena ali premaknjena drugam.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>»%1« ni mogoče zapisati: mapa »%2« ne obstaja.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>»%1« ni mogoče zapisati: »%2« ni mapa.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>»%1« je mapa, ne zbirka podatkov SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>»%1« je sama zbirka podatkov SmartBox; izberite drugo datoteko za izvoz.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>»%1« zdaj ni mogoče zapisati: »%2« poleg nje kaže, da vanjo piše neki program ali da je bilo pisanje prekinjeno. Najprej odprite datoteko v tem programu ali izberite drugo datoteko.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>»%1« ni mogoče zapisati: njegova mapa je samo za branje.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>»%1« ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>»%1« ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>»%1« ni mogoče zapisati: dokončana kopija ni mogla zasesti njenega mesta.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>nabor brez berljivega imena</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>»%1« avtorja »%2«</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>in še %n</numerusform>
            <numerusform>in še %n</numerusform>
            <numerusform>in še %n</numerusform>
            <numerusform>in še %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n vrstica zbirke podatkov SmartBox vsebuje neuporabne vrednosti in je izpuščena.</numerusform>
            <numerusform>%n vrstici zbirke podatkov SmartBox vsebujeta neuporabne vrednosti in sta izpuščeni.</numerusform>
            <numerusform>%n vrstice zbirke podatkov SmartBox vsebujejo neuporabne vrednosti in so izpuščene.</numerusform>
            <numerusform>%n vrstic zbirke podatkov SmartBox vsebuje neuporabne vrednosti; izpuščene so.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Nabori, ki niso prikazani: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Nabori, prikazani brez nekaterih svojih meritev: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Za nabor »%1« avtorja »%2« ni bilo najdenega prostega identifikatorja; nič ni bilo shranjeno.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Nič ni bilo shranjeno: zapisanega v »%1« ni bilo mogoče prebrati nazaj tako, kot je bilo zapisano, čeprav je datoteka nepoškodovana.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>»%1« ni mogoče zapisati: to je povezava, povezave od nje pa vodijo v krog.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Vrednost SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Ime povezave</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Vrednost napetosti</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Vrednost toka</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Tiskanina %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Avtor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Izvoz ni uspel!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Ni vrednosti za izvoz!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Uvoz ni uspel!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Zbirka podatkov za uvoz je prazna!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Odpri datoteko zbirke podatkov SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Datoteka zbirke podatkov (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n vrstica datoteke vsebuje neveljavne vrednosti in ni prikazana.</numerusform>
            <numerusform>%n vrstici datoteke vsebujeta neveljavne vrednosti in nista prikazani.</numerusform>
            <numerusform>%n vrstice datoteke vsebujejo neveljavne vrednosti in niso prikazane.</numerusform>
            <numerusform>%n vrstic datoteke vsebuje neveljavne vrednosti; niso prikazane.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Že v datoteki, ni bilo znova zapisano: %1 od %2 naborov.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Že shranjeno, ni bilo znova uvoženo: %1 od %2 naborov.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Vse tablice (starejši nabori)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Vse datoteke .brd (starejši nabori)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Datoteka tiskanine %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>»%1« ne vsebuje nobenega nabora, ki bi ga bilo mogoče uvoziti: %n vrstica vsebuje neveljavne vrednosti.</numerusform>
            <numerusform>»%1« ne vsebuje nobenega nabora, ki bi ga bilo mogoče uvoziti: %n vrstici vsebujeta neveljavne vrednosti.</numerusform>
            <numerusform>»%1« ne vsebuje nobenega nabora, ki bi ga bilo mogoče uvoziti: %n vrstice vsebujejo neveljavne vrednosti.</numerusform>
            <numerusform>»%1« ne vsebuje nobenega nabora, ki bi ga bilo mogoče uvoziti: %n vrstic vsebuje neveljavne vrednosti.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (starejši nabori)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Ustvari elemente SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tiskanina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Avtor</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Nastavitev ni mogoče shraniti v »%1«. Spremembe, narejene zdaj, se bodo ob zaprtju programa izgubile.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Datoteka z nastavitvami »%1« ima %2 MB, veliko več, kot jih lahko imajo nastavitve, zato se ne prebere: uporabljajo se privzete nastavitve, spremembe, narejene zdaj, pa se ob zaprtju programa izgubijo. Datoteka ostane takšna, kot je.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Datoteka z nastavitvami »%1« je napačno oblikovana in je ni bilo mogoče prebrati v celoti; namesto tistega, česar ni bilo mogoče prebrati, se uporabijo privzete nastavitve.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Datoteka z nastavitvami »%1« je povezava na »%2«, ki ni navadna datoteka, zato se ne prebere in ne zapiše: uporabljajo se privzete nastavitve, spremembe, narejene zdaj, pa se ob zaprtju programa izgubijo.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Datoteka z nastavitvami »%1« ni navadna datoteka, zato se ne prebere in ne zapiše: uporabljajo se privzete nastavitve, spremembe, narejene zdaj, pa se ob zaprtju programa izgubijo.</translation>
    </message>
</context>
</TS>
