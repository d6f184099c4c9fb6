<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>ei ole tavallinen tiedosto, mitään ei luettu</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>ei voi avata (%1), mitään ei luettu</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 tavua on liikaa piirilevylle (enintään %2), mitään ei luettu</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tiedosto on tyhjä</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ei voi lukea (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>liian suuri: tähän mennessä luetut komponentit (%1) ja pinnit (%2) vievät jo yli %3 MiB, jonka piirilevy saa käyttää; mitään ei luettu</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>piirilevy tarvitsisi noin %1 MiB, enemmän kuin piirilevylle sallitut %2 MiB; mitään ei luettu</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>pelkkää tekstiä eikä koodattu .brd-tiedosto; mitään ei luettu</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>yhtään osiota (Format, Parts, Pins, Nails) ei löytynyt, ei ole .brd-tiedosto; mitään ei luettu</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>ohitettiin %n rivi, jossa on liian vähän kenttiä (ensimmäinen: rivi %1)</numerusform>
            <numerusform>ohitettiin %n riviä, joissa on liian vähän kenttiä (ensimmäinen: rivi %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n kenttä, joka ei ole luku tai on sallitun alueen ulkopuolella, luettiin arvona 0 (ensimmäinen: rivi %1)</numerusform>
            <numerusform>%n kenttää, jotka eivät ole lukuja tai ovat sallitun alueen ulkopuolella, luettiin arvona 0 (ensimmäinen: rivi %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>ohitettiin %n pinni, jonka komponenttinumero ei viittaa aiemmin luettuun komponenttiin (ensimmäinen: rivi %1)</numerusform>
            <numerusform>ohitettiin %n pinniä, joiden komponenttinumero ei viittaa aiemmin luettuun komponenttiin (ensimmäinen: rivi %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>piirilevyn ääriviivassa on %n piste, vähintään 3 tarvitaan; ääriviivaa ei piirretä</numerusform>
            <numerusform>piirilevyn ääriviivassa on %n pistettä, vähintään 3 tarvitaan; ääriviivaa ei piirretä</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>ei komponentteja</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n komponentti ilman pinnejä jätetään piirtämättä (ensimmäinen: %1)</numerusform>
            <numerusform>%n komponenttia ilman pinnejä jätetään piirtämättä (ensimmäinen: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>jätettiin pois %n puolen %1 komponentti, jonka pinnejä on piirilevyn kehyksen ulkopuolella (ensimmäinen: %2)</numerusform>
            <numerusform>jätettiin pois %n puolen %1 komponenttia, joiden pinnejä on piirilevyn kehyksen ulkopuolella (ensimmäinen: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>lyhennettiin %n yli %1 tavun nimi tähän pituuteen (ensimmäinen: rivi %2)</numerusform>
            <numerusform>lyhennettiin %n yli %1 tavun nimeä tähän pituuteen (ensimmäinen: rivi %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Ei ole SmartBox-mittaussarjaa, johon tämän mittauksen voisi lisätä. Luo mittaussarja tai näytä tallennettu mittaussarja ja muokkaa sitä.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>SmartBox-mittaussarjaa ei voitu lukea.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Verkon nimi</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponentti</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Piilota komponenttien nimet</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Näytä komponenttien nimet</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Piilota pinnien nimet</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Näytä pinnien nimet</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Piilota kytkemättömät pinnit</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Näytä kytkemättömät pinnit</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Piilota maakontaktit</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Näytä maakontaktit</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Piilota diodiarvot</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Näytä diodiarvot</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Piilota SMX-arvot</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Näytä SMX-arvot</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Piilota piirikaavio</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Näytä piirikaavio</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näkymä</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Komponentin nimi</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Pinnin nimi</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Ei kytketty</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Maa</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodiarvot</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX-arvot</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Näytä / piilota puoli A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Näytä / piilota puoli B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Näytä molemmat puolet</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Palauta zoomaus</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Palauta kierto</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Kierrä oikealle</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Kierrä vasemmalle</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Mittaussarjat %1–%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Avaa BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Puhelimet</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tabletit</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Avaa piirilevytiedosto</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>BRD-tiedostot (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Osoitin: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Pinnin nimi: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Verkon nimi: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Pinnillä on kontakti molemmilla puolilla.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Pinnillä [%1] on kontakti molemmilla puolilla.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Pinnillä on kontakti vain puolella %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Pinnillä [%1] on kontakti vain puolella %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Päivitys saatavilla!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Päivitys on saatavilla!
Lataa se Norvanen &lt;a href="%1"&gt;verkkosivustolta&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Avaa PDF-tiedosto</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-tiedosto (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Näytä puoli A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Näytä puoli B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Näytä molemmat puolet</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Näytä / piilota komponentin nimi</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Näytä / piilota pinnin nimi</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Näytä / piilota kytkemättömät juotospisteet</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Näytä / piilota maan juotospisteet</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Näytä / piilota diodiarvot</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Palauta zoomaus</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Palauta kierto</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Kierrä oikealle</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Kierrä vasemmalle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näkymä</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Puoli A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Puoli B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Piirilevytiedostoa ”%1” ei voitu lukea.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Piirilevytiedosto ”%1” voitiin lukea vain osittain; piirilevy näyttää sen, mitä luettiin.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Luotavan tai muokattavan mittaussarjan SmartBox-mittauksia ei ole tallennettu. Aloitetaanko uusi mittaussarja ja jätetään ne tallentamatta?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>SmartBox-mittaussarjaa ei voitu lukea, joten mitään ei tallennettu.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Muokattavaa SmartBox-mittaussarjaa ei ole enää tallennettuna; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Luotavan tai muokattavan mittaussarjan SmartBox-mittauksia ei ole tallennettu. Lopetetaanko ja jätetään ne tallentamatta?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Luotavan tai muokattavan mittaussarjan SmartBox-mittauksia ei ole tallennettu. Näytetäänkö toinen mittaussarja ja jätetään ne tallentamatta?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>vanhempi mittaussarja, yhteinen kaikille .brd-tiedostoille</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>vanhempi mittaussarja, yhteinen kaikille tableteille</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>SmartBox-mittaussarjoja ei voi luetella.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Uusin versio: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>vanhempi mittaussarja, sen avain voi olla yhteinen toisen .brd-tiedoston kanssa</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>vanhempi mittaussarja, yhteinen piirilevyn %1 kanssa</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>SmartBox-tietokantaa ei voi luoda kansioon ”%1”: kansio on vain luku -tilassa.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>SmartBox-tietokantaa ei voi pitää kansiossa ”%1”: ”%2” on tiedosto eikä kansio.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Ladataan %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Piirikaaviot</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Muutosloki</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane on &lt;b&gt;ilmainen&lt;/b&gt; ohjelma. Löysitkö virheen? &lt;a href="%1"&gt;Ilmoita siitä&lt;/a&gt; tai &lt;a href="%2"&gt;keskustele tekijöiden kanssa&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Voit tukea työtä &lt;a href="%3"&gt;kuukausittain&lt;/a&gt;, &lt;a href="%4"&gt;kertalahjoituksella&lt;/a&gt; tai &lt;a href="%5"&gt;bitcoineilla&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Kiitos, että käytät Norvanea!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Tervetuloa Norvaneen!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Kääntäjät:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabia: Norvane-tiimi.&lt;br&gt;Khmer: Norvane-tiimi.&lt;br&gt;Kroatia: Norvane-tiimi.&lt;br&gt;Tanska: Norvane-tiimi.&lt;br&gt;Suomi: Norvane-tiimi.&lt;br&gt;Ranska: Norvane-tiimi.&lt;br&gt;Saksa: Norvane-tiimi.&lt;br&gt;Unkari: Norvane-tiimi.&lt;br&gt;Italia: Norvane-tiimi.&lt;br&gt;Liettua: Norvane-tiimi.&lt;br&gt;Norja (bokmål): Norvane-tiimi.&lt;br&gt;Puola: Norvane-tiimi.&lt;br&gt;Portugali (Brasilia): Norvane-tiimi.&lt;br&gt;Venäjä: Norvane-tiimi.&lt;br&gt;Sloveeni: Norvane-tiimi.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Piirilevyn jako</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaakasuora</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pystysuora</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Kytkemättömän väri</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Maan väri</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Aktiivinen väri</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tumma tila</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Reunanpehmennys</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Avaa BRD -painike</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Reunanpehmennys parantaa piirtolaatua</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Näytä / piilota Avaa BRD -painike.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Avaa kansiosta</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Avaa PDF-kansio</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Avaa tiedostosta</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Avaa PDF-tiedosto</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-tiedosto (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>PDF-tiedostoa ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Tiedostoa ei voitu avata: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Ei PDF-tiedosto tai vioittunut tiedosto: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>PDF-tiedosto on suojattu salasanalla: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>PDF-tiedosto on suojattu tavalla, jota ei tueta: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>PDF-tiedostossa on liikaa sivuja: se tarvitsisi noin %1 MiB muistia, enemmän kuin piirikaavion sallitut %2 MiB: %3</translation>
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
        <translation>Näin piirikaaviot haetaan</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane yrittää ladata piirikaavion kansiosta ennalta määritetyllä nimellä. Jos tiedostoa ei löydy kansiosta, se yrittää ladata piirilevylle erikseen valitun tiedoston.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Ennalta määritetyt nimet</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Piirikaaviota .brd-tiedostosta avatulle piirilevylle haetaan tiedoston nimellä, jossa .brd on vaihdettu muotoon .pdf.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>Toinen ohjelma on lukinnut tiedoston ”%1”. Odota, kunnes se on valmis, tai sulje tiedosto siinä, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>”%1” on vain luku -tilassa, joten siihen ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>”%1” ei ole SmartBox-tietokanta.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>”%1” on vioittunut, eikä sitä voi lukea: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Tiedoston ”%1” lukeminen kesti yli %2 sekuntia ja keskeytettiin; tiedosto ei ole käyttökelpoinen SmartBox-tiedosto.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Levy, jolla ”%1” on, on täynnä.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>”%1” on kansio eikä SmartBox-tietokanta.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: sen kansio on vain luku -tilassa.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>Tiedostoa ”%1” ei voi käyttää: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>SmartBox-tietokannalle ei ole ohjelman datakansiota.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>SmartBox-tietokannan kansiota ”%1” ei voi luoda.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Tiedostonimeä ei annettu.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Tiedostoa ”%1” ei ole.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>”%1” ei ole SmartBox-tietokanta: taulu %2 puuttuu.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>”%1” ei ole SmartBox-tietokanta: siinä on muuta dataa ja taulu %2 puuttuu.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>”%1” ei ole SmartBox-tietokanta: %2 ei ole tavallinen taulu.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>”%1” ei ole SmartBox-tietokanta: taulusta %2 puuttuvat sarakkeet %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>”%1” ei ole SmartBox-tietokanta: taulussa %2 on laskettuja sarakkeita.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: tiedosto on täynnä, se ei voi kasvaa tässä enempää.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>Tiedostoa ”%1” ei voi lukea: sen vieressä oleva loki sisältää keskeytyneen tai käynnissä olevan kirjoituksen, eikä kopiota, jota tarvitaan tiedoston lukemiseen viimeksi tallennetussa muodossa, voitu tehdä: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>Tiedostoa ”%1” ei voi tuoda: taulu %2 on tyyppiä (WITHOUT ROWID), jota ei voi tuoda.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>Tiedostoa ”%1” ei voi käyttää: taulu %2 on tyyppiä (WITHOUT ROWID), jota SmartBox-tiedostoissa ei koskaan ole.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Yksittäisiä mittaussarjoja haetaan vain SmartBox-päätietokannasta.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Välimuistiin tallennetaan vain SmartBox-päätietokannan mittaussarjat.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Tiedosto ”%1” avattiin vain luettavaksi.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Mittaussarjassa ”%1” (tekijä ”%2”) on virheellisiä arvoja; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Annettu mittaussarja oli tyhjä; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>SmartBox-mittaussarja nimeltä ”%1” (tekijä ”%2”) on jo tallennettu, joten tätä ei tallennettu. Valitse toinen nimi.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Jo tallennettuja, ei kirjoitettu uudelleen: %1/%2 mittaussarjaa.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Mittaussarjaa ei ole koskaan tallennettu, joten sitä ei voi päivittää.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Mittaussarjaa ”%1” (tekijä ”%2”) ei ole enää tallennettuna; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Mittaussarjaa ei annettu.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>”%1” sisältää mittaussarjan, jonka nimi tai tekijä on yli %2 merkkiä pitkä; siitä ei luettu mitään.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>”%1” on vioittunut, eikä sitä voi lukea: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Tiedosto jätetään ennalleen, jotta se voidaan palauttaa; siihen ei tallenneta mitään, ennen kuin se on korjattu tai siirretty pois.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: kansiota ”%2” ei ole.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: ”%2” ei ole kansio.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>”%1” on kansio eikä SmartBox-tietokanta.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>”%1” on itse SmartBox-tietokanta; valitse toinen tiedosto, johon viedään.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>Tiedostoa ”%1” ei voi nyt kirjoittaa: sen vieressä oleva ”%2” kertoo, että jokin ohjelma kirjoittaa siihen tai että kirjoitus keskeytyi. Avaa tiedosto ensin siinä ohjelmassa tai valitse toinen tiedosto.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: sen kansio on vain luku -tilassa.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>Tiedostoa ”%1” ei voi lukea: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: valmis kopio ei voinut korvata sitä.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>mittaussarja ilman luettavaa nimeä</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>”%1” (tekijä ”%2”)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ja %n muu</numerusform>
            <numerusform>ja %n muuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>SmartBox-tietokannan %n rivillä on arvoja, joita ei voi käyttää, ja se jätetään pois.</numerusform>
            <numerusform>SmartBox-tietokannan %n rivillä on arvoja, joita ei voi käyttää, ja ne jätetään pois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Mittaussarjat, joita ei näytetä: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Mittaussarjat, jotka näytetään ilman osaa mittauksistaan: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Mittaussarjalle ”%1” (tekijä ”%2”) ei löytynyt vapaata tunnistetta; mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Mitään ei tallennettu: tiedostoon ”%1” kirjoitettua ei voitu lukea takaisin sellaisena kuin se kirjoitettiin, vaikka tiedosto on ehjä.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>Tiedostoa ”%1” ei voi kirjoittaa: se on linkki, ja siitä lähtevät linkit kiertävät kehää.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>SMB-arvo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Verkon nimi</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Jännitearvo</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Virta-arvo</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Piirilevy %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vienti</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Vienti epäonnistui!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Ei vietäviä arvoja!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Tuonti epäonnistui!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Tuotava tietokanta on tyhjä!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Avaa SMB-tietokantatiedosto</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Tietokantatiedosto (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuonti</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>Tiedoston %n rivillä on virheellisiä arvoja, eikä sitä näytetä.</numerusform>
            <numerusform>Tiedoston %n rivillä on virheellisiä arvoja, eikä niitä näytetä.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Jo tiedostossa, ei kirjoitettu uudelleen: %1/%2 mittaussarjaa.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Jo tallennettuja, ei tuotu uudelleen: %1/%2 mittaussarjaa.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Kaikki tabletit (vanhemmat mittaussarjat)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Kaikki .brd-tiedostot (vanhemmat mittaussarjat)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Piirilevytiedosto %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>Tiedostossa ”%1” ei ole tuotavaa mittaussarjaa: sen %n rivillä on virheellisiä arvoja.</numerusform>
            <numerusform>Tiedostossa ”%1” ei ole tuotavaa mittaussarjaa: sen %n rivillä on virheellisiä arvoja.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (vanhemmat mittaussarjat)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Luo SmartBox-kohteita</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Piirilevy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tekijä</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Asetuksia ei voi tallentaa tiedostoon ”%1”. Nyt tehdyt muutokset menetetään, kun ohjelma suljetaan.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Asetustiedosto ”%1” on %2 Mt, paljon suurempi kuin asetukset voivat olla, joten sitä ei lueta: käytetään oletusasetuksia, ja nyt tehdyt muutokset menetetään, kun ohjelma suljetaan. Tiedosto jätetään ennalleen.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Asetustiedosto ”%1” on virheellinen, eikä sitä voitu lukea kokonaan; lukematta jääneen osan sijaan käytetään oletusasetuksia.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Asetustiedosto ”%1” on linkki kohteeseen ”%2”, joka ei ole tavallinen tiedosto, joten sitä ei lueta eikä kirjoiteta: käytetään oletusasetuksia, ja nyt tehdyt muutokset menetetään, kun ohjelma suljetaan.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Asetustiedosto ”%1” ei ole tavallinen tiedosto, joten sitä ei lueta eikä kirjoiteta: käytetään oletusasetuksia, ja nyt tehdyt muutokset menetetään, kun ohjelma suljetaan.</translation>
    </message>
</context>
</TS>
