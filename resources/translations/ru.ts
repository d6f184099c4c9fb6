<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>не обычный файл, ничего не прочитано</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>не удаётся открыть (%1), ничего не прочитано</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 Б — слишком много для платы (не более %2), ничего не прочитано</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>слишком большой: уже прочитанные компоненты (%1) и выводы (%2) требуют больше %3 МиБ, допустимых для платы; ничего не прочитано</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>плате потребовалось бы около %1 МиБ, больше допустимых для платы %2 МиБ; ничего не прочитано</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>обычный текст, а не закодированный файл .brd; ничего не прочитано</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>не найдено ни одного раздела (Format, Parts, Pins, Nails), это не файл .brd; ничего не прочитано</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>пропущена %n строка со слишком малым числом полей (первая: строка %1)</numerusform>
            <numerusform>пропущены %n строки со слишком малым числом полей (первая: строка %1)</numerusform>
            <numerusform>пропущено %n строк со слишком малым числом полей (первая: строка %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>%n поле, не являющееся числом или вне диапазона, прочитано как 0 (первое: строка %1)</numerusform>
            <numerusform>%n поля, не являющиеся числами или вне диапазона, прочитаны как 0 (первое: строка %1)</numerusform>
            <numerusform>%n полей, не являющихся числами или вне диапазона, прочитано как 0 (первое: строка %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>пропущен %n вывод, номер компонента которого не указывает ни на один ранее прочитанный компонент (первый: строка %1)</numerusform>
            <numerusform>пропущены %n вывода, номер компонента которых не указывает ни на один ранее прочитанный компонент (первый: строка %1)</numerusform>
            <numerusform>пропущено %n выводов, номер компонента которых не указывает ни на один ранее прочитанный компонент (первый: строка %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>контур платы содержит %n точку, нужно не меньше 3; контур не рисуется</numerusform>
            <numerusform>контур платы содержит %n точки, нужно не меньше 3; контур не рисуется</numerusform>
            <numerusform>контур платы содержит %n точек, нужно не меньше 3; контур не рисуется</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>нет компонентов</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n компонент без выводов не отображается (первый: %1)</numerusform>
            <numerusform>%n компонента без выводов не отображаются (первый: %1)</numerusform>
            <numerusform>%n компонентов без выводов не отображаются (первый: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>пропущен %n компонент стороны %1 с выводами за рамкой платы (первый: %2)</numerusform>
            <numerusform>пропущены %n компонента стороны %1 с выводами за рамкой платы (первый: %2)</numerusform>
            <numerusform>пропущено %n компонентов стороны %1 с выводами за рамкой платы (первый: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>обрезано до этой длины %n имя длиннее %1 байт (первое: строка %2)</numerusform>
            <numerusform>обрезано до этой длины %n имени длиннее %1 байт (первое: строка %2)</numerusform>
            <numerusform>обрезано до этой длины %n имён длиннее %1 байт (первое: строка %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>Нет набора SmartBox, в который можно добавить это измерение. Создайте набор или покажите сохранённый набор и измените его.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>Не удалось прочитать набор SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Имя цепи</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>Скрыть имена компонентов</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Показать имена компонентов</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Скрыть имена выводов</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Показать имена выводов</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Скрыть неподключённые выводы</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Показать неподключённые выводы</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Скрыть контакты земли</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Показать контакты земли</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Скрыть диодные значения</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Показать диодные значения</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Скрыть значения SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Показать значения SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Скрыть схему</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Показать схему</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Имя компонента</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Имя вывода</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Диодные значения</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Значения SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Показать / скрыть сторону A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Показать / скрыть сторону B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Показать обе стороны</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Наборы с %1 по %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Файл BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Телефоны</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Планшеты</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Открыть файл платы</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>Файлы BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Курсор: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Имя вывода: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Имя цепи: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>Вывод имеет контакт на обеих сторонах.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>Вывод [%1] имеет контакт на обеих сторонах.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>Вывод имеет контакт только на стороне %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>Вывод [%1] имеет контакт только на стороне %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>Доступно обновление!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>Доступно обновление!
Скачайте его на &lt;a href="%1"&gt;сайте&lt;/a&gt; Norvane.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Открыть файл PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Показать сторону A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Показать сторону B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Показать обе стороны</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Показать / скрыть имена компонентов</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Показать / скрыть имена выводов</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Показать / скрыть неподключённые площадки</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Показать / скрыть площадки земли</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Показать / скрыть диодные значения</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Сторона A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Сторона B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>Не удалось прочитать файл платы «%1».</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>Файл платы «%1» удалось прочитать лишь частично; на плате показано то, что прочитано.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Измерения SmartBox в создаваемом или изменяемом наборе не сохранены. Начать новый набор, не сохраняя их?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>Не удалось прочитать набор SmartBox, поэтому ничего не сохранено.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>Изменяемый набор SmartBox больше не хранится; ничего не сохранено.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Измерения SmartBox в создаваемом или изменяемом наборе не сохранены. Выйти, не сохраняя их?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Измерения SmartBox в создаваемом или изменяемом наборе не сохранены. Показать другой набор, не сохраняя их?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>старый набор, общий для всех файлов .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>старый набор, общий для всех планшетов</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>Не удаётся показать список наборов SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Новейшая версия: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>старый набор, его ключ может совпадать с ключом другого файла .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>старый набор, общий с платой %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>Невозможно создать базу данных SmartBox в «%1»: папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>Базу данных SmartBox нельзя хранить в «%1»: «%2» — это файл, а не папка.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Загрузка %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Схемы</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane — &lt;b&gt;бесплатная&lt;/b&gt; программа. Нашли ошибку? &lt;a href="%1"&gt;Сообщите о ней&lt;/a&gt; или &lt;a href="%2"&gt;поговорите с её создателями&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Вы можете поддержать работу &lt;a href="%3"&gt;ежемесячно&lt;/a&gt;, &lt;a href="%4"&gt;разовым пожертвованием&lt;/a&gt; или &lt;a href="%5"&gt;в биткоинах&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Спасибо, что пользуетесь Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>Добро пожаловать в Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Переводчики:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Арабский: команда Norvane.&lt;br&gt;Кхмерский: команда Norvane.&lt;br&gt;Хорватский: команда Norvane.&lt;br&gt;Датский: команда Norvane.&lt;br&gt;Финский: команда Norvane.&lt;br&gt;Французский: команда Norvane.&lt;br&gt;Немецкий: команда Norvane.&lt;br&gt;Венгерский: команда Norvane.&lt;br&gt;Итальянский: команда Norvane.&lt;br&gt;Литовский: команда Norvane.&lt;br&gt;Норвежский (букмол): команда Norvane.&lt;br&gt;Польский: команда Norvane.&lt;br&gt;Португальский (Бразилия): команда Norvane.&lt;br&gt;Русский: команда Norvane.&lt;br&gt;Словенский: команда Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Разделение платы</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Цвет неподключённых</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Цвет земли</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Цвет выделения</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмный режим</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Кнопка «Файл BRD»</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>Сглаживание улучшает качество отрисовки</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Показать / скрыть кнопку «Файл BRD».</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Открыть из папки</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Открыть папку PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Открыть из файла</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Открыть файл PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Не удалось прочитать файл PDF: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>Это не файл PDF или он повреждён: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>Файл PDF защищён паролем: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>Файл PDF защищён неподдерживаемым способом: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>В файле PDF слишком много страниц: ему потребовалось бы около %1 МиБ памяти, больше, чем %2 МиБ, доступных схеме: %3</translation>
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
        <translation>Как мы ищем схемы</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane попробует загрузить схему из папки по заранее заданному имени. Если файла в папке нет, он попробует загрузить файл, выбранный для этой платы отдельно.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Заранее заданные имена</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Схема для платы, открытой из файла .brd, ищется под именем этого файла, где .brd заменено на .pdf.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>«%1» заблокирован другой программой. Дождитесь, пока она закончит, или закройте файл в ней и повторите попытку.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>«%1» доступен только для чтения, поэтому в него нельзя ничего записать.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>«%1» не является базой данных SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» повреждён и не может быть прочитан: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>Чтение «%1» заняло больше допустимого (%2 с) и было прервано; файл не является пригодным файлом SmartBox.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>Диск, на котором находится «%1», заполнен.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» — это папка, а не база данных SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Невозможно записать «%1»: его папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>Невозможно использовать «%1»: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>Нет папки данных программы для хранения базы данных SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>Не удаётся создать папку «%1» для базы данных SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Не указано имя файла.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>«%1» не является базой данных SmartBox: отсутствует таблица %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>«%1» не является базой данных SmartBox: в нём другие данные и отсутствует таблица %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>«%1» не является базой данных SmartBox: %2 — не обычная таблица.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>«%1» не является базой данных SmartBox: в таблице %2 нет столбцов %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>«%1» не является базой данных SmartBox: в %2 есть вычисляемые столбцы.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>Невозможно записать «%1»: файл заполнен, здесь он больше расти не может.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Невозможно записать «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>Невозможно прочитать «%1»: журнал рядом с ним содержит прерванную или идущую запись, а копию, нужную, чтобы прочитать файл в последнем сохранённом виде, сделать не удалось: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>Невозможно импортировать «%1»: таблица %2 — такого вида (WITHOUT ROWID), который нельзя импортировать.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>Невозможно использовать «%1»: таблица %2 — такого вида (WITHOUT ROWID), какого в файлах SmartBox никогда не бывает.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Отдельные наборы измерений ищутся только в основной базе данных SmartBox.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Кэшируются только наборы измерений основной базы данных SmartBox.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>Файл «%1» открыт только для чтения.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>Набор «%1» от «%2» содержит недопустимые значения; ничего не сохранено.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>Передан пустой набор; ничего не сохранено.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Набор SmartBox «%1» от «%2» уже сохранён, поэтому этот набор не сохранён. Выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Уже были сохранены там и не записаны повторно: %1 из %2 наборов.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>Набор ещё не сохранялся, поэтому его нельзя обновить.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>Набор «%1» от «%2» больше не хранится; ничего не сохранено.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>Набор не указан.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>«%1» содержит набор, имя или автор которого превышает допустимую длину (%2); из него ничего не прочитано.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» повреждён и не может быть прочитан: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>Файл оставлен как есть, чтобы его можно было восстановить; в него ничего не сохраняется, пока он не будет исправлен или перемещён.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>Невозможно записать «%1»: папка «%2» не существует.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>Невозможно записать «%1»: «%2» не является папкой.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» — это папка, а не база данных SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>«%1» — это сама база данных SmartBox; выберите другой файл для экспорта.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>Невозможно записать «%1» сейчас: «%2» рядом с ним показывает, что в него пишет какая-то программа или что запись была прервана. Сначала откройте файл в этой программе или выберите другой файл.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>Невозможно записать «%1»: его папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>Невозможно записать «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>Невозможно прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>Невозможно записать «%1»: готовая копия не смогла занять его место.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>набор без читаемого имени</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>«%1» от «%2»</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n строка базы данных SmartBox содержит непригодные значения и пропущена.</numerusform>
            <numerusform>%n строки базы данных SmartBox содержат непригодные значения и пропущены.</numerusform>
            <numerusform>%n строк базы данных SmartBox содержат непригодные значения и пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Не показанные наборы: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Наборы, показанные без части своих измерений: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>Для набора «%1» от «%2» не найден свободный идентификатор; ничего не сохранено.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>Ничего не сохранено: записанное в «%1» не удалось прочитать обратно в том виде, в каком оно было записано, хотя файл исправен.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>Невозможно записать «%1»: это ссылка, и ссылки от неё ведут по кругу.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Значение SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Имя цепи</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Значение напряжения</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Значение тока</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Плата %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>Не удалось экспортировать!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>Нет значений для экспорта!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Не удалось импортировать!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>Импортируемая база данных пуста!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Открыть файл базы данных SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Файл базы данных (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n строка файла содержит недопустимые значения и не показана.</numerusform>
            <numerusform>%n строки файла содержат недопустимые значения и не показаны.</numerusform>
            <numerusform>%n строк файла содержат недопустимые значения и не показаны.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Уже были в файле и не записаны повторно: %1 из %2 наборов.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Уже были сохранены и не импортированы повторно: %1 из %2 наборов.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Все планшеты (старые наборы)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Все файлы .brd (старые наборы)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Файл платы %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>В «%1» нет ни одного набора, который можно импортировать: %n строка в нём содержит недопустимые значения.</numerusform>
            <numerusform>В «%1» нет ни одного набора, который можно импортировать: %n строки в нём содержат недопустимые значения.</numerusform>
            <numerusform>В «%1» нет ни одного набора, который можно импортировать: %n строк в нём содержат недопустимые значения.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (старые наборы)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Создание элементов SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>Невозможно сохранить настройки в «%1». Изменения, сделанные сейчас, будут потеряны при закрытии программы.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>Файл настроек «%1» имеет размер %2 МБ — гораздо больше, чем могут занимать настройки, поэтому он не читается: используются настройки по умолчанию, а изменения, сделанные сейчас, будут потеряны при закрытии программы. Файл оставлен как есть.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>Файл настроек «%1» повреждён и не может быть прочитан целиком; вместо того, что не удалось прочитать, используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Файл настроек «%1» является ссылкой на «%2», который не является обычным файлом, поэтому он не читается и не записывается: используются настройки по умолчанию, а изменения, сделанные сейчас, будут потеряны при закрытии программы.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>Файл настроек «%1» не является обычным файлом, поэтому он не читается и не записывается: используются настройки по умолчанию, а изменения, сделанные сейчас, будут потеряны при закрытии программы.</translation>
    </message>
</context>
</TS>
