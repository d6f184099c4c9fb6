<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>to nie jest zwykły plik, niczego nie wczytano</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>nie można otworzyć (%1), niczego nie wczytano</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 B to za dużo jak na płytkę (najwyżej %2), niczego nie wczytano</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nie można odczytać (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>za duży: wczytane dotąd elementy (%1) i piny (%2) wymagają już więcej niż %3 MiB dozwolonych dla płytki; niczego nie wczytano</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>płytka wymagałaby około %1 MiB, więcej niż %2 MiB dozwolonych dla płytki; niczego nie wczytano</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>zwykły tekst, a nie zakodowany plik .brd; niczego nie wczytano</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>nie znaleziono żadnej sekcji (Format, Parts, Pins, Nails), to nie jest plik .brd; niczego nie wczytano</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>pominięto %n wiersz ze zbyt małą liczbą pól (pierwszy: wiersz %1)</numerusform>
            <numerusform>pominięto %n wiersze ze zbyt małą liczbą pól (pierwszy: wiersz %1)</numerusform>
            <numerusform>pominięto %n wierszy ze zbyt małą liczbą pól (pierwszy: wiersz %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n pole niebędące liczbą lub spoza zakresu odczytano jako 0 (pierwsze: wiersz %1)</numerusform>
            <numerusform>%n pola niebędące liczbami lub spoza zakresu odczytano jako 0 (pierwsze: wiersz %1)</numerusform>
            <numerusform>%n pól niebędących liczbami lub spoza zakresu odczytano jako 0 (pierwsze: wiersz %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>pominięto %n pin, którego numer elementu nie wskazuje żadnego wcześniej wczytanego elementu (pierwszy: wiersz %1)</numerusform>
            <numerusform>pominięto %n piny, których numer elementu nie wskazuje żadnego wcześniej wczytanego elementu (pierwszy: wiersz %1)</numerusform>
            <numerusform>pominięto %n pinów, których numer elementu nie wskazuje żadnego wcześniej wczytanego elementu (pierwszy: wiersz %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>obrys płytki ma %n punkt, potrzebne są co najmniej 3; obrys nie jest rysowany</numerusform>
            <numerusform>obrys płytki ma %n punkty, potrzebne są co najmniej 3; obrys nie jest rysowany</numerusform>
            <numerusform>obrys płytki ma %n punktów, potrzebne są co najmniej 3; obrys nie jest rysowany</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>brak elementów</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n element bez pinów nie jest rysowany (pierwszy: %1)</numerusform>
            <numerusform>%n elementy bez pinów nie są rysowane (pierwszy: %1)</numerusform>
            <numerusform>%n elementów bez pinów nie jest rysowanych (pierwszy: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>pominięto %n element strony %1 z pinami poza ramką płytki (pierwszy: %2)</numerusform>
            <numerusform>pominięto %n elementy strony %1 z pinami poza ramką płytki (pierwszy: %2)</numerusform>
            <numerusform>pominięto %n elementów strony %1 z pinami poza ramką płytki (pierwszy: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>skrócono %n nazwę dłuższą niż %1 bajtów do tej długości (pierwsza: wiersz %2)</numerusform>
            <numerusform>skrócono %n nazwy dłuższe niż %1 bajtów do tej długości (pierwsza: wiersz %2)</numerusform>
            <numerusform>skrócono %n nazw dłuższych niż %1 bajtów do tej długości (pierwsza: wiersz %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Nie ma zestawu SmartBox, do którego można dodać ten pomiar. Utwórz zestaw albo pokaż zapisany zestaw i go edytuj.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Nie można odczytać zestawu SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Nazwa sieci</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Element</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Ukryj nazwy elementów</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Pokaż nazwy elementów</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Ukryj nazwy pinów</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Pokaż nazwy pinów</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Ukryj niepodłączone piny</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Pokaż niepodłączone piny</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Ukryj styki masy</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Pokaż styki masy</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Ukryj wartości diodowe</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Pokaż wartości diodowe</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Ukryj wartości SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Pokaż wartości SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Ukryj schemat</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Pokaż schemat</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Nazwa elementu</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Nazwa pinu</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Niepodłączone</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Wartości diodowe</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Wartości SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Pokaż / ukryj stronę A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Pokaż / ukryj stronę B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Pokaż obie strony</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Resetuj obrót</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Zestawy od %1 do %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Otwórz BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefony</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tablety</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Otwórz plik płytki</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>Pliki BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Kursor: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Nazwa pinu: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Nazwa sieci: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Pin ma kontakt po obu stronach.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Pin [%1] ma kontakt po obu stronach.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Pin ma kontakt tylko po stronie %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Pin [%1] ma kontakt tylko po stronie %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Dostępna aktualizacja!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Dostępna jest aktualizacja!
Pobierz ją ze &lt;a href="%1"&gt;strony&lt;/a&gt; Norvane.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Otwórz plik PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Pokaż stronę A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Pokaż stronę B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Pokaż obie strony</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Pokaż / ukryj nazwy elementów</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Pokaż / ukryj nazwy pinów</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Pokaż / ukryj niepodłączone pady</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Pokaż / ukryj pady masy</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Pokaż / ukryj wartości diodowe</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Resetuj obrót</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Strona A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Strona B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Nie można odczytać pliku płytki „%1”.</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Plik płytki „%1” udało się odczytać tylko częściowo; płytka pokazuje to, co odczytano.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Pomiary SmartBox zestawu, który jest tworzony lub edytowany, nie są zapisane. Rozpocząć nowy zestaw i pozostawić je niezapisane?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Nie można odczytać zestawu SmartBox, więc niczego nie zapisano.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Edytowany zestaw SmartBox nie jest już zapisany; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Pomiary SmartBox zestawu, który jest tworzony lub edytowany, nie są zapisane. Zakończyć i pozostawić je niezapisane?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Pomiary SmartBox zestawu, który jest tworzony lub edytowany, nie są zapisane. Pokazać inny zestaw i pozostawić je niezapisane?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>starszy zestaw, wspólny dla wszystkich plików .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>starszy zestaw, wspólny dla wszystkich tabletów</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Nie można wyświetlić listy zestawów SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Najnowsza wersja: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>starszy zestaw, jego klucz może być wspólny z innym plikiem .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>starszy zestaw, wspólny z płytką %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Nie można utworzyć bazy danych SmartBox w „%1”: folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>Baza danych SmartBox nie może być przechowywana w „%1”: „%2” to plik, a nie folder.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Wczytywanie %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Schematy</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Lista zmian</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane to &lt;b&gt;darmowy&lt;/b&gt; program. Znalazłeś błąd? &lt;a href="%1"&gt;Zgłoś go&lt;/a&gt; lub &lt;a href="%2"&gt;porozmawiaj z jego twórcami&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Możesz wspierać ich pracę &lt;a href="%3"&gt;co miesiąc&lt;/a&gt;, &lt;a href="%4"&gt;jednorazową wpłatą&lt;/a&gt; lub &lt;a href="%5"&gt;w bitcoinach&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dziękujemy za korzystanie z Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Witamy w Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Tłumacze:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Arabski: zespół Norvane.&lt;br&gt;Khmerski: zespół Norvane.&lt;br&gt;Chorwacki: zespół Norvane.&lt;br&gt;Duński: zespół Norvane.&lt;br&gt;Fiński: zespół Norvane.&lt;br&gt;Francuski: zespół Norvane.&lt;br&gt;Niemiecki: zespół Norvane.&lt;br&gt;Węgierski: zespół Norvane.&lt;br&gt;Włoski: zespół Norvane.&lt;br&gt;Litewski: zespół Norvane.&lt;br&gt;Norweski (bokmål): zespół Norvane.&lt;br&gt;Polski: zespół Norvane.&lt;br&gt;Portugalski (Brazylia): zespół Norvane.&lt;br&gt;Rosyjski: zespół Norvane.&lt;br&gt;Słoweński: zespół Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Podział płytki</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Kolor niepodłączonych</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Kolor masy</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Kolor aktywny</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Wygładzanie krawędzi</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Przycisk Otwórz BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Wygładzanie krawędzi poprawia jakość rysunku</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Pokaż / ukryj przycisk Otwórz BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Otwórz z folderu</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Otwórz folder PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Otwórz z pliku</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Otwórz plik PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Nie udało się odczytać pliku PDF: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Nie udało się otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>To nie jest plik PDF albo jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>Plik PDF jest chroniony hasłem: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>Plik PDF jest chroniony w nieobsługiwany sposób: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>Plik PDF ma zbyt wiele stron: potrzebowałby około %1 MiB pamięci, więcej niż %2 MiB, które może zająć schemat: %3</translation>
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
        <translation>Jak szukamy schematów</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane spróbuje wczytać schemat z folderu pod predefiniowaną nazwą. Jeśli pliku nie ma w folderze, spróbuje wczytać plik wybrany osobno dla tej płytki.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Predefiniowane nazwy</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Dla płytki otwartej z pliku .brd schemat jest wyszukiwany pod nazwą tego pliku, z .pdf zamiast .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>„%1” jest zablokowany przez inny program. Poczekaj, aż skończy, albo zamknij go tam i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>„%1” jest tylko do odczytu, więc nie można nic do niego zapisać.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>„%1” nie jest bazą danych SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1” jest uszkodzony i nie można go odczytać: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Odczyt „%1” trwał dłużej niż limit (%2 s) i został przerwany; plik nie jest użytecznym plikiem SmartBox.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Dysk, na którym jest „%1”, jest pełny.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1” to folder, a nie baza danych SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Nie można zapisać „%1”: jego folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>Nie można użyć „%1”: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Brak folderu danych programu, w którym można przechowywać bazę danych SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Nie można utworzyć folderu „%1” na bazę danych SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>„%1” nie jest bazą danych SmartBox: brak tabeli %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>„%1” nie jest bazą danych SmartBox: zawiera inne dane i brak tabeli %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>„%1” nie jest bazą danych SmartBox: %2 nie jest zwykłą tabelą.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>„%1” nie jest bazą danych SmartBox: w tabeli %2 brakuje kolumn %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>„%1” nie jest bazą danych SmartBox: %2 ma kolumny obliczane.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>Nie można zapisać „%1”: plik jest pełny, nie może tu już urosnąć.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>Nie można odczytać „%1”: dziennik obok niego zawiera przerwany lub trwający zapis, a nie udało się wykonać kopii potrzebnej, by odczytać plik w ostatnio zapisanym stanie: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>Nie można zaimportować „%1”: tabela %2 jest rodzaju (WITHOUT ROWID), którego nie można importować.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>Nie można użyć „%1”: tabela %2 jest rodzaju (WITHOUT ROWID), jakiego pliki SmartBox nigdy nie mają.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Pojedyncze zestawy pomiarów są wyszukiwane tylko w głównej bazie danych SmartBox.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>W pamięci podręcznej przechowywane są tylko zestawy pomiarów z głównej bazy danych SmartBox.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Plik „%1” otwarto tylko do odczytu.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Zestaw „%1” autorstwa „%2” zawiera nieprawidłowe wartości; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Przekazany zestaw jest pusty; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Zestaw SmartBox o nazwie „%1” autorstwa „%2” jest już zapisany, więc ten nie został zapisany. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Już zapisane w tym miejscu, nie zapisano ponownie: %1 z %2 zestawów.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Zestaw nigdy nie został zapisany, więc nie można go zaktualizować.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Zestaw „%1” autorstwa „%2” nie jest już zapisany; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Nie podano zestawu.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>„%1” zawiera zestaw, którego nazwa lub autor przekracza limit długości (%2); niczego z niego nie odczytano.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>„%1” jest uszkodzony i nie można go odczytać: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Plik pozostaje nienaruszony, aby można go było odzyskać; nic nie zostanie w nim zapisane, dopóki nie zostanie naprawiony lub przeniesiony.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>Nie można zapisać „%1”: folder „%2” nie istnieje.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>Nie można zapisać „%1”: „%2” nie jest folderem.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>„%1” to folder, a nie baza danych SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>„%1” to sama baza danych SmartBox; wybierz inny plik do eksportu.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>Nie można teraz zapisać „%1”: plik „%2” obok niego wskazuje, że jakiś program do niego zapisuje lub że zapis został przerwany. Najpierw otwórz plik w tym programie albo wybierz inny plik.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Nie można zapisać „%1”: jego folder jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>Nie można zapisać „%1”: gotowa kopia nie mogła zająć jego miejsca.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>zestaw bez czytelnej nazwy</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>„%1” autorstwa „%2”</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n wiersz bazy danych SmartBox zawiera wartości, których nie można użyć, i jest pomijany.</numerusform>
            <numerusform>%n wiersze bazy danych SmartBox zawierają wartości, których nie można użyć, i są pomijane.</numerusform>
            <numerusform>%n wierszy bazy danych SmartBox zawiera wartości, których nie można użyć; są one pomijane.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Zestawy niewyświetlone: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Zestawy wyświetlone bez części pomiarów: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Nie znaleziono wolnego identyfikatora dla zestawu „%1” autorstwa „%2”; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Niczego nie zapisano: tego, co zapisano w „%1”, nie udało się odczytać z powrotem tak, jak zostało zapisane, choć plik jest nieuszkodzony.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>Nie można zapisać „%1”: to dowiązanie, a dowiązania od niego prowadzą w kółko.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Wartość SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Nazwa sieci</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Wartość napięcia</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Wartość prądu</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Płytka %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Eksport nie powiódł się!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Brak wartości do eksportu!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Import nie powiódł się!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Importowana baza danych jest pusta!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Otwórz plik bazy danych SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Plik bazy danych (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n wiersz pliku zawiera nieprawidłowe wartości i nie jest wyświetlany.</numerusform>
            <numerusform>%n wiersze pliku zawierają nieprawidłowe wartości i nie są wyświetlane.</numerusform>
            <numerusform>%n wierszy pliku zawiera nieprawidłowe wartości; nie są one wyświetlane.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Już w pliku, nie zapisano ponownie: %1 z %2 zestawów.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Już zapisane, nie zaimportowano ponownie: %1 z %2 zestawów.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Wszystkie tablety (starsze zestawy)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Wszystkie pliki .brd (starsze zestawy)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Plik płytki %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>„%1” nie zawiera żadnego zestawu, który można zaimportować: %n wiersz zawiera nieprawidłowe wartości.</numerusform>
            <numerusform>„%1” nie zawiera żadnego zestawu, który można zaimportować: %n wiersze zawierają nieprawidłowe wartości.</numerusform>
            <numerusform>„%1” nie zawiera żadnego zestawu, który można zaimportować: %n wierszy zawiera nieprawidłowe wartości.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (starsze zestawy)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Utwórz elementy SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Płytka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Nie można zapisać ustawień w „%1”. Zmiany wprowadzone teraz zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Plik ustawień „%1” ma %2 MB, znacznie więcej, niż mogą zajmować ustawienia, więc nie jest wczytywany: używane są ustawienia domyślne, a zmiany wprowadzone teraz zostaną utracone po zamknięciu programu. Plik pozostaje nienaruszony.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Plik ustawień „%1” jest uszkodzony i nie udało się go wczytać w całości; zamiast tego, czego nie udało się wczytać, używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Plik ustawień „%1” jest dowiązaniem do „%2”, który nie jest zwykłym plikiem, więc nie jest ani wczytywany, ani zapisywany: używane są ustawienia domyślne, a zmiany wprowadzone teraz zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Plik ustawień „%1” nie jest zwykłym plikiem, więc nie jest ani wczytywany, ani zapisywany: używane są ustawienia domyślne, a zmiany wprowadzone teraz zostaną utracone po zamknięciu programu.</translation>
    </message>
</context>
</TS>
