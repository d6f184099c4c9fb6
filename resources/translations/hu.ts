<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>nem közönséges fájl, semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>nem nyitható meg (%1), semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 bájt túl sok egy alaplaphoz (legfeljebb %2), semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>a fájl üres</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nem olvasható (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>túl nagy: az eddig beolvasott %1 alkatrész és %2 láb már több memóriát igényel, mint az egy alaplapnak megengedett %3 MiB; semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>az alaplap nagyjából %1 MiB-ot igényelne, többet az egy alaplapnak megengedett %2 MiB-nál; semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>egyszerű szöveg, nem kódolt .brd-fájl; semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>nem található szakasz (Format, Parts, Pins, Nails), nem .brd-fájl; semmi sem lett beolvasva</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>%n túl kevés mezőt tartalmazó sor kihagyva (első: %1. sor)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n nem számot tartalmazó vagy tartományon kívüli mező 0-ként beolvasva (első: %1. sor)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>%n láb kihagyva, mert az alkatrészszáma nem egy korábban beolvasott alkatrészre mutat (első: %1. sor)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>az alaplap körvonalának %n pontja van, legalább 3 kell; nem rajzolódik körvonal</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>nincsenek alkatrészek</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n láb nélküli alkatrész nem jelenik meg (első: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>kimaradt %n alkatrész (%1 oldal), amelynek lábai az alaplap keretén kívül esnek (első: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>%n, %1 bájtnál hosszabb név erre a hosszra rövidítve (első: %2. sor)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Nincs SmartBox-készlet, amelyhez ezt a mérést hozzá lehetne adni. Hozzon létre egy készletet, vagy jelenítsen meg egy mentett készletet, és szerkessze.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>A SmartBox-készlet nem olvasható.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Hálózat neve</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Alkatrész</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Alkatrésznevek elrejtése</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Alkatrésznevek megjelenítése</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Lábnevek elrejtése</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Lábnevek megjelenítése</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Bekötetlen lábak elrejtése</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Bekötetlen lábak megjelenítése</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Földkontaktusok elrejtése</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Földkontaktusok megjelenítése</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Diódaértékek elrejtése</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Diódaértékek megjelenítése</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>SMX-értékek elrejtése</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>SMX-értékek megjelenítése</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Kapcsolási rajz elrejtése</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Kapcsolási rajz megjelenítése</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Alkatrész neve</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Láb neve</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Nincs bekötve</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Föld</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diódaértékek</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX-értékek</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>A oldal megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>B oldal megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Mindkét oldal megjelenítése</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Forgatás visszaállítása</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>%1–%2. készlet</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>BRD-fájl</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefonok</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Táblagépek</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Alaplapfájl megnyitása</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>BRD-fájlok (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Kurzor: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Láb neve: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Hálózat neve: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>A láb mindkét oldalon érintkezik.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>A(z) [%1] láb mindkét oldalon érintkezik.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>A láb csak a(z) %1 oldalon érintkezik.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>A(z) [%1] láb csak a(z) %2 oldalon érintkezik.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Frissítés érhető el!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Frissítés érhető el!
A letöltéshez látogasson el a Norvane &lt;a href="%1"&gt;weboldalára&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>PDF-fájl megnyitása</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fájl (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>A oldal megjelenítése</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>B oldal megjelenítése</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Mindkét oldal megjelenítése</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Alkatrésznevek megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Lábnevek megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Bekötetlen forrasztási pontok megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Földelt forrasztási pontok megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Diódaértékek megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Forgatás visszaállítása</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>A oldal</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>B oldal</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Az alaplapfájl nem olvasható: „%1”.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Az alaplapfájl csak részben olvasható: „%1”. Az alaplap a beolvasott részt mutatja.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>A létrehozás vagy szerkesztés alatt álló készlet SmartBox-mérései nincsenek mentve. Új készletet kezd, és mentetlenül hagyja őket?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>A SmartBox-készlet nem olvasható, ezért semmi sem lett mentve.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>A szerkesztett SmartBox-készlet már nincs tárolva; semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>A létrehozás vagy szerkesztés alatt álló készlet SmartBox-mérései nincsenek mentve. Kilép, és mentetlenül hagyja őket?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>A létrehozás vagy szerkesztés alatt álló készlet SmartBox-mérései nincsenek mentve. Másik készletet jelenít meg, és mentetlenül hagyja őket?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>régebbi készlet, minden .brd-fájlhoz közös</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>régebbi készlet, minden táblagéphez közös</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>A SmartBox-készletek nem listázhatók.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Legújabb verzió: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>régebbi készlet, a kulcsa egy másik .brd-fájléval is egyezhet</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>régebbi készlet, közös ezzel: %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>A SmartBox-adatbázis nem hozható létre itt: „%1”. A mappa csak olvasható.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>A SmartBox-adatbázis nem tárolható a(z) „%1” helyen: „%2” fájl, nem mappa.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>%1 betöltése...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Kapcsolási rajzok</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Változásnapló</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;A Norvane &lt;b&gt;ingyenes&lt;/b&gt; program. Hibát talált? &lt;a href="%1"&gt;Jelentse&lt;/a&gt;, vagy &lt;a href="%2"&gt;beszéljen a készítőkkel&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Munkájukat támogathatja &lt;a href="%3"&gt;havonta&lt;/a&gt;, &lt;a href="%4"&gt;egyszeri adománnyal&lt;/a&gt; vagy &lt;a href="%5"&gt;bitcoinban&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Köszönjük, hogy a Norvane-t használja!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Üdvözli a Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Fordítók:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arab: a Norvane csapata.&lt;br&gt;Khmer: a Norvane csapata.&lt;br&gt;Horvát: a Norvane csapata.&lt;br&gt;Dán: a Norvane csapata.&lt;br&gt;Finn: a Norvane csapata.&lt;br&gt;Francia: a Norvane csapata.&lt;br&gt;Német: a Norvane csapata.&lt;br&gt;Magyar: a Norvane csapata.&lt;br&gt;Olasz: a Norvane csapata.&lt;br&gt;Litván: a Norvane csapata.&lt;br&gt;Norvég (bokmål): a Norvane csapata.&lt;br&gt;Lengyel: a Norvane csapata.&lt;br&gt;Portugál (brazíliai): a Norvane csapata.&lt;br&gt;Orosz: a Norvane csapata.&lt;br&gt;Szlovén: a Norvane csapata.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Alaplap felosztása</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vízszintes</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Függőleges</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Bekötetlen színe</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Föld színe</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Aktív szín</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Sötét mód</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Élsimítás</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>BRD-fájl gomb</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Az élsimítás jobb rajzminőséget ad</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>A BRD-fájl gomb megjelenítése / elrejtése.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Megnyitás mappából</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Válassza ki a mappát</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>PDF-mappa megnyitása</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Megnyitás fájlból</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>PDF-fájl megnyitása</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fájl (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>A PDF-fájl nem olvasható: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>A fájl nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Nem PDF-fájl, vagy sérült: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>A PDF-fájlt jelszó védi: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>A PDF-fájl nem támogatott módon védett: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>A PDF-fájlnak túl sok oldala van: körülbelül %1 MiB memóriát igényelne, többet, mint a kapcsolási rajznak engedett %2 MiB: %3</translation>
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
        <translation>Így keressük a kapcsolási rajzokat</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>A Norvane először a mappából próbálja betölteni a kapcsolási rajzot az előre megadott néven. Ha a fájl nincs a mappában, az alaplaphoz külön kiválasztott fájlból próbálja betölteni.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Előre megadott nevek</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>A .brd-fájlból megnyitott alaplap kapcsolási rajzát a fájl nevén keresi a program, .brd helyett .pdf végződéssel.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>A(z) „%1” fájlt egy másik program zárolja. Várjon, amíg végez, vagy zárja be ott, majd próbálja újra.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>A(z) „%1” csak olvasható, ezért semmit sem lehet beleírni.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>A(z) „%1” nem SmartBox-adatbázis.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>A(z) „%1” sérült, nem olvasható: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>A(z) „%1” beolvasása %2 másodpercnél tovább tartott, ezért leállt; a fájl nem használható SmartBox-fájl.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>A(z) „%1” fájlt tároló lemez megtelt.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>A(z) „%1” egy mappa, nem SmartBox-adatbázis.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>A(z) „%1” nem írható: a mappája csak olvasható.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>A(z) „%1” nem használható: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Nincs programadat-mappa, ahol a SmartBox-adatbázis tárolható lenne.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>A SmartBox-adatbázis „%1” mappája nem hozható létre.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nincs megadva fájlnév.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>A(z) „%1” fájl nem létezik.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>A(z) „%1” nem SmartBox-adatbázis: hiányzik a(z) %2 tábla.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>A(z) „%1” nem SmartBox-adatbázis: más adatokat tartalmaz, és hiányzik a(z) %2 tábla.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>A(z) „%1” nem SmartBox-adatbázis: a(z) %2 nem egyszerű tábla.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>A(z) „%1” nem SmartBox-adatbázis: a(z) %2 táblából hiányoznak ezek az oszlopok: %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>A(z) „%1” nem SmartBox-adatbázis: a(z) %2 számított oszlopokat tartalmaz.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>„%1” nem írható: a fájl megtelt, itt nem nőhet tovább.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1” nem írható: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>„%1” nem olvasható: a mellette lévő napló egy megszakadt vagy folyamatban lévő írást tartalmaz, és nem sikerült elkészíteni a másolatot, amely ahhoz kell, hogy a legutóbb mentett állapotában olvasható legyen: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>„%1” nem importálható: a(z) %2 tábla olyan fajtájú (WITHOUT ROWID), amely nem importálható.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>A(z) „%1” nem használható: a(z) %2 tábla olyan fajtájú (WITHOUT ROWID), amilyen SmartBox-fájlokban soha nincs.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Egyes mérési készleteket csak a fő SmartBox-adatbázisban lehet keresni.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Csak a fő SmartBox-adatbázis mérési készletei kerülnek gyorsítótárba.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>A(z) „%1” fájl csak olvasásra lett megnyitva.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>A(z) „%1” készlet („%2” készítette) érvénytelen értékeket tartalmaz; semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>A megadott készlet üres; semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Már van mentett „%1” nevű SmartBox-készlet („%2” készítette), ezért ez nem lett mentve. Válasszon másik nevet.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>%2 készletből %1 már el volt mentve ott, ezeket nem írta újra.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>A készlet még nem volt mentve, ezért nem frissíthető.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>A(z) „%1” készlet („%2” készítette) már nincs tárolva; semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Nincs megadva készlet.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>A(z) „%1” olyan készletet tartalmaz, amelynek neve vagy szerzője hosszabb %2 karakternél; semmi sem lett beolvasva belőle.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>A(z) „%1” sérült, nem olvasható: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>A fájl változatlan marad, hogy helyreállítható legyen; semmi sem kerül bele mentésre, amíg meg nem javítják vagy el nem távolítják onnan.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>„%1” nem írható: a(z) „%2” mappa nem létezik.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>„%1” nem írható: „%2” nem mappa.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>A(z) „%1” egy mappa, nem SmartBox-adatbázis.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>„%1” maga a SmartBox-adatbázis; válasszon másik fájlt az exportáláshoz.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>„%1” most nem írható: a mellette lévő „%2” azt jelzi, hogy egy program éppen ír bele, vagy egy írás megszakadt. Előbb nyissa meg a fájlt abban a programban, vagy válasszon másik fájlt.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>A(z) „%1” nem írható: a mappája csak olvasható.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>„%1” nem írható: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>„%1” nem olvasható: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>„%1” nem írható: az elkészült másolat nem kerülhetett a helyére.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>olvasható név nélküli készlet</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>„%1” („%2” készítette)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>és még %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>A SmartBox-adatbázis %n sora használhatatlan értékeket tartalmaz, ezért kimarad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Meg nem jelenített készletek: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Egyes méréseik nélkül megjelenített készletek: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Nem található szabad azonosító a(z) „%1” készlethez („%2” készítette); semmi sem lett mentve.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Semmi sem lett mentve: a(z) „%1” fájlba írtakat nem sikerült úgy visszaolvasni, ahogy írva lettek, bár a fájl ép.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>„%1” nem írható: ez egy hivatkozás, és a belőle induló hivatkozások körbe vezetnek.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB-érték</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Hálózat neve</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Feszültségérték</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Áramérték</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Alaplap %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Szerző</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Az exportálás nem sikerült!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Nincs exportálható érték!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Az importálás nem sikerült!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Az importálandó adatbázis üres!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>SMB-adatbázisfájl megnyitása</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Adatbázisfájl (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>A fájl %n sora érvénytelen értékeket tartalmaz, ezért nem jelenik meg.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>%2 készletből %1 már benne volt a fájlban, ezeket nem írta újra.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>%2 készletből %1 már el volt mentve, ezeket nem importálta újra.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Minden táblagép (régebbi készletek)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Minden .brd-fájl (régebbi készletek)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Alaplapfájl %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>„%1” nem tartalmaz importálható készletet: %n sora érvénytelen értékeket tartalmaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (régebbi készletek)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>SmartBox-elemek létrehozása</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Alaplap</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Szerző</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>A beállítások nem menthetők ide: „%1”. A most végzett módosítások a program bezárásakor elvesznek.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>A(z) „%1” beállításfájl %2 MB, jóval nagyobb, mint amekkora beállítás lehet, ezért nem kerül beolvasásra: az alapértelmezett beállítások érvényesek, és a most végzett módosítások a program bezárásakor elvesznek. A fájl változatlan marad.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>A(z) „%1” beállításfájl hibás, és nem olvasható be teljesen; ami nem olvasható, annak helyén az alapértelmezett beállítások érvényesek.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>A(z) „%1” beállításfájl egy hivatkozás erre: „%2”, amely nem közönséges fájl, ezért sem beolvasásra, sem írásra nem kerül: az alapértelmezett beállítások érvényesek, és a most végzett módosítások a program bezárásakor elvesznek.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>A(z) „%1” beállításfájl nem közönséges fájl, ezért sem beolvasásra, sem írásra nem kerül: az alapértelmezett beállítások érvényesek, és a most végzett módosítások a program bezárásakor elvesznek.</translation>
    </message>
</context>
</TS>
