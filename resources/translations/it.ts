<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>non è un file regolare, non è stato letto nulla</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>impossibile aprirlo (%1), non è stato letto nulla</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 byte sono troppi per una scheda (al massimo %2), non è stato letto nulla</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>impossibile leggerlo (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>troppo grande: i %1 componenti e %2 pin letti finora richiedono già più dei %3 MiB che una scheda può usare; non è stato letto nulla</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>la scheda richiederebbe circa %1 MiB, più dei %2 MiB che una scheda può usare; non è stato letto nulla</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>testo semplice, non un file .brd codificato; non è stato letto nulla</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>nessuna sezione (Format, Parts, Pins, Nails) trovata, non è un file .brd; non è stato letto nulla</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>saltata %n riga con troppo pochi campi (prima: riga %1)</numerusform>
            <numerusform>saltate %n righe con troppo pochi campi (prima: riga %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n campo non numerico o fuori intervallo letto come 0 (primo: riga %1)</numerusform>
            <numerusform>%n campi non numerici o fuori intervallo letti come 0 (primo: riga %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>saltato %n pin il cui numero di componente non indica alcun componente letto prima (primo: riga %1)</numerusform>
            <numerusform>saltati %n pin il cui numero di componente non indica alcun componente letto prima (primo: riga %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>il contorno della scheda ha %n punto, ne servono almeno 3; nessun contorno disegnato</numerusform>
            <numerusform>il contorno della scheda ha %n punti, ne servono almeno 3; nessun contorno disegnato</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>nessun componente</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n componente senza pin non viene disegnato (primo: %1)</numerusform>
            <numerusform>%n componenti senza pin non vengono disegnati (primo: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>escluso %n componente del lato %1 con pin fuori dal riquadro della scheda (primo: %2)</numerusform>
            <numerusform>esclusi %n componenti del lato %1 con pin fuori dal riquadro della scheda (primo: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>accorciato %n nome più lungo di %1 byte a quella lunghezza (primo: riga %2)</numerusform>
            <numerusform>accorciati %n nomi più lunghi di %1 byte a quella lunghezza (primo: riga %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Non c’è alcun set SmartBox a cui aggiungere questa misura. Crea un set, oppure mostra un set salvato e modificalo.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Impossibile leggere il set SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Nome linea</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Nascondi nomi dei componenti</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Mostra nomi dei componenti</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Nascondi nomi dei pin</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Mostra nomi dei pin</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Nascondi pin non collegati</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Mostra pin non collegati</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Nascondi contatti di massa</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Mostra contatti di massa</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Nascondi valori diodo</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Mostra valori diodo</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Nascondi valori SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Mostra valori SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Nascondi schema</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Mostra schema</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Nome componente</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Nome pin</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Valori diodo</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Valori SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Mostra / nascondi lato A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Mostra / nascondi lato B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Mostra entrambi i lati</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Ripristina rotazione</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Set da %1 a %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Apri BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Apri file della scheda</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>File BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Cursore: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Nome pin: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Nome linea: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Il pin ha contatto su entrambi i lati.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Il pin [%1] ha contatto su entrambi i lati.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Il pin ha contatto solo sul lato %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Il pin [%1] ha contatto solo sul lato %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Aggiornamento disponibile!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>È disponibile un aggiornamento!
Vai al &lt;a href="%1"&gt;sito web&lt;/a&gt; di Norvane per scaricarlo.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Apri file PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Mostra lato A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Mostra lato B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Mostra entrambi i lati</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Mostra / nascondi nome componente</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Mostra / nascondi nome pin</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Mostra / nascondi piazzole non collegate</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Mostra / nascondi piazzole di massa</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Mostra / nascondi valori diodo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Ripristina rotazione</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Lato A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Lato B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Impossibile leggere il file della scheda "%1".</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Il file della scheda "%1" è stato letto solo in parte; la scheda mostra ciò che è stato letto.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Le misure SmartBox del set in creazione o in modifica non sono salvate. Iniziare un nuovo set e lasciarle non salvate?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Impossibile leggere il set SmartBox, quindi non è stato salvato nulla.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Il set SmartBox in modifica non è più salvato; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Le misure SmartBox del set in creazione o in modifica non sono salvate. Uscire e lasciarle non salvate?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Le misure SmartBox del set in creazione o in modifica non sono salvate. Mostrare un altro set e lasciarle non salvate?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>set più vecchio, comune a tutti i file .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>set più vecchio, comune a tutti i tablet</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Impossibile elencare i set SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Versione più recente: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>set più vecchio, la sua chiave può essere comune a un altro file .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>set più vecchio, comune con %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Impossibile creare il database SmartBox in "%1": la cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>Il database SmartBox non può stare in "%1": "%2" è un file, non una cartella.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Caricamento di %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Registro modifiche</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane è un software &lt;b&gt;gratuito&lt;/b&gt;. Hai trovato un difetto? &lt;a href="%1"&gt;Segnalalo&lt;/a&gt; oppure &lt;a href="%2"&gt;parla con chi lo sviluppa&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Puoi sostenerne il lavoro &lt;a href="%3"&gt;ogni mese&lt;/a&gt;, con &lt;a href="%4"&gt;una donazione singola&lt;/a&gt; o &lt;a href="%5"&gt;in bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Grazie per usare Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Benvenuto in Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Traduttori:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabo: il team di Norvane.&lt;br&gt;Khmer: il team di Norvane.&lt;br&gt;Croato: il team di Norvane.&lt;br&gt;Danese: il team di Norvane.&lt;br&gt;Finlandese: il team di Norvane.&lt;br&gt;Francese: il team di Norvane.&lt;br&gt;Tedesco: il team di Norvane.&lt;br&gt;Ungherese: il team di Norvane.&lt;br&gt;Italiano: il team di Norvane.&lt;br&gt;Lituano: il team di Norvane.&lt;br&gt;Norvegese (bokmål): il team di Norvane.&lt;br&gt;Polacco: il team di Norvane.&lt;br&gt;Portoghese (Brasile): il team di Norvane.&lt;br&gt;Russo: il team di Norvane.&lt;br&gt;Sloveno: il team di Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Divisione scheda</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Colore non collegato</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Colore massa</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Colore attivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Pulsante Apri BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>L’antialiasing migliora la qualità del disegno</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Mostra / nascondi il pulsante Apri BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Apri da cartella</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Seleziona la cartella</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Apri cartella PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Apri da file</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Apri file PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Impossibile leggere il file PDF: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Non è un file PDF, oppure è danneggiato: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>Il file PDF è protetto da password: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>Il file PDF è protetto in un modo non supportato: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>Il file PDF ha troppe pagine: richiederebbe circa %1 MiB di memoria, più dei %2 MiB che uno schema può usare: %3</translation>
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
        <translation>Come cerchiamo gli schemi</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane proverà a caricare lo schema dalla cartella con il nome predefinito. Se il file non è nella cartella, proverà a caricarlo dal file scelto per quella scheda.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Nomi predefiniti</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Per una scheda aperta da un file .brd, lo schema si cerca con il nome di quel file, con .pdf al posto di .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>"%1" è bloccato da un altro programma. Attendi che finisca, oppure chiudilo lì, e riprova.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>"%1" è di sola lettura, quindi non vi si può scrivere nulla.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>"%1" non è un database SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" è danneggiato e non può essere letto: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>La lettura di "%1" ha richiesto più di %2 secondi ed è stata interrotta; il file non è un file SmartBox utilizzabile.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Il disco che contiene "%1" è pieno.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" è una cartella, non un database SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Impossibile scrivere "%1": la sua cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>Impossibile usare "%1": %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Non esiste una cartella dati del programma in cui tenere il database SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Impossibile creare la cartella "%1" per il database SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Il file "%1" non esiste.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>"%1" non è un database SmartBox: manca la tabella %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>"%1" non è un database SmartBox: contiene altri dati e manca la tabella %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>"%1" non è un database SmartBox: %2 non è una tabella semplice.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>"%1" non è un database SmartBox: alla tabella %2 mancano le colonne %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>"%1" non è un database SmartBox: %2 ha colonne calcolate.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>Impossibile scrivere "%1": il file è pieno, qui non può crescere oltre.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Impossibile scrivere "%1": %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>Impossibile leggere "%1": un journal accanto contiene una scrittura interrotta o in corso, e non è stato possibile fare la copia necessaria per leggerlo com'era all'ultimo salvataggio: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>Impossibile importare "%1": la tabella %2 è di un tipo (WITHOUT ROWID) che non si può importare.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>Impossibile usare "%1": la tabella %2 è di un tipo (WITHOUT ROWID) che i file SmartBox non hanno mai.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>I singoli set di misure si cercano solo nel database SmartBox principale.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Solo i set di misure del database SmartBox principale vengono tenuti in cache.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Il file "%1" è stato aperto in sola lettura.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Il set "%1" di "%2" contiene valori non validi; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Il set passato è vuoto; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Un set SmartBox chiamato "%1" di "%2" è già salvato, quindi questo non è stato salvato. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Già salvati lì e non riscritti: %1 set su %2.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Il set non è mai stato salvato, quindi non può essere aggiornato.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Il set "%1" di "%2" non è più salvato; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Non è stato indicato alcun set.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>"%1" contiene un set il cui nome o autore supera i %2 caratteri; non è stato letto nulla.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" è danneggiato e non può essere letto: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Il file viene lasciato com’è, così che si possa recuperare; non vi si salva nulla finché non viene riparato o spostato altrove.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>Impossibile scrivere "%1": la cartella "%2" non esiste.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>Impossibile scrivere "%1": "%2" non è una cartella.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" è una cartella, non un database SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>"%1" è il database SmartBox stesso; scegliere un altro file in cui esportare.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>Impossibile scrivere "%1" ora: "%2" accanto indica che un programma ci sta scrivendo o che una scrittura è stata interrotta. Aprire prima il file in quel programma, oppure scegliere un altro file.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Impossibile scrivere "%1": la sua cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Impossibile scrivere "%1": %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>Impossibile leggere "%1": %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>Impossibile scrivere "%1": la copia completata non ha potuto prenderne il posto.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>un set senza un nome leggibile</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>"%1" di "%2"</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n riga del database SmartBox contiene valori non utilizzabili e viene tralasciata.</numerusform>
            <numerusform>%n righe del database SmartBox contengono valori non utilizzabili e vengono tralasciate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Set non elencati: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Set elencati senza alcune delle loro misure: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Nessun identificativo libero trovato per il set "%1" di "%2"; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Non è stato salvato nulla: quanto scritto in "%1" non si è potuto rileggere come era stato scritto, benché il file sia integro.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>Impossibile scrivere "%1": è un collegamento, e i collegamenti che partono da esso girano in tondo.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Valore SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Nome linea</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Valore di tensione</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valore di corrente</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Scheda %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Nessun valore da esportare!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Il database da importare è vuoto!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Apri file database SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>File di database (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n riga del file contiene valori non validi e non viene elencata.</numerusform>
            <numerusform>%n righe del file contengono valori non validi e non vengono elencate.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Già presenti nel file e non riscritti: %1 set su %2.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Già salvati e non reimportati: %1 set su %2.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Tutti i tablet (set più vecchi)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Tutti i file .brd (set più vecchi)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>File della scheda %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>"%1" non contiene alcun set importabile: %n riga contiene valori non validi.</numerusform>
            <numerusform>"%1" non contiene alcun set importabile: %n righe contengono valori non validi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (set più vecchi)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Crea elementi SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Impossibile salvare le impostazioni in "%1". Le modifiche fatte ora andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Il file delle impostazioni "%1" è di %2 MB, molto più di quanto possano essere le impostazioni, quindi non viene letto: si usano le impostazioni predefinite, e le modifiche fatte ora vanno perse alla chiusura del programma. Il file viene lasciato com’è.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Il file delle impostazioni "%1" non è valido e non è stato possibile leggerlo per intero; al posto di ciò che non si è potuto leggere si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Il file delle impostazioni "%1" è un collegamento a "%2", che non è un file normale, quindi non viene né letto né scritto: si usano le impostazioni predefinite, e le modifiche fatte ora vanno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Il file delle impostazioni "%1" non è un file normale, quindi non viene né letto né scritto: si usano le impostazioni predefinite, e le modifiche fatte ora vanno perse alla chiusura del programma.</translation>
    </message>
</context>
</TS>
