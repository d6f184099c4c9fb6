<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>no es un archivo normal, no se leyó nada</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>no se puede abrir (%1), no se leyó nada</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 bytes es demasiado para una placa (máximo %2), no se leyó nada</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>demasiado grande: los %1 componentes y %2 pines leídos hasta ahora ya necesitan más de los %3 MiB que puede ocupar una placa; no se leyó nada</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>la placa necesitaría unos %1 MiB, más de los %2 MiB que puede ocupar una placa; no se leyó nada</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>texto plano, no un archivo .brd codificado; no se leyó nada</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>no se encontró ninguna sección (Format, Parts, Pins, Nails), no es un archivo .brd; no se leyó nada</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>se omitió %n línea con muy pocos campos (primera: línea %1)</numerusform>
            <numerusform>se omitieron %n líneas con muy pocos campos (primera: línea %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>se leyó como 0 %n campo que no es un número o está fuera de rango (primero: línea %1)</numerusform>
            <numerusform>se leyeron como 0 %n campos que no son números o están fuera de rango (primero: línea %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>se omitió %n pin cuyo número de componente no corresponde a ningún componente leído antes (primero: línea %1)</numerusform>
            <numerusform>se omitieron %n pines cuyo número de componente no corresponde a ningún componente leído antes (primero: línea %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>el contorno de la placa tiene %n punto, se necesitan al menos 3; no se dibuja ningún contorno</numerusform>
            <numerusform>el contorno de la placa tiene %n puntos, se necesitan al menos 3; no se dibuja ningún contorno</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>no hay componentes</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n componente sin pines no se dibuja (primero: %1)</numerusform>
            <numerusform>%n componentes sin pines no se dibujan (primero: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>se omitió %n componente de la cara %1 con pines fuera del marco de la placa (primero: %2)</numerusform>
            <numerusform>se omitieron %n componentes de la cara %1 con pines fuera del marco de la placa (primero: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>se recortó %n nombre de más de %1 bytes a esa longitud (primero: línea %2)</numerusform>
            <numerusform>se recortaron %n nombres de más de %1 bytes a esa longitud (primero: línea %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>No hay ningún conjunto SmartBox al que añadir esta medición. Cree un conjunto, o muestre un conjunto guardado y edítelo.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>No se pudo leer el conjunto SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Nombre de línea</translation>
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
        <translation>Ocultar nombres de componentes</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Mostrar nombres de componentes</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Ocultar nombres de pines</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Mostrar nombres de pines</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Ocultar pines sin conexión</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Mostrar pines sin conexión</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Ocultar contactos de tierra</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Mostrar contactos de tierra</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Ocultar valores de diodo</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Mostrar valores de diodo</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>Ocultar valores SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>Mostrar valores SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Ocultar esquemático</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Mostrar esquemático</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Nombre de componente</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Nombre de pin</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Valores de diodo</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>Valores SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Mostrar / ocultar cara A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Mostrar / ocultar cara B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Mostrar ambas caras</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>Conjuntos %1 a %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>Abrir BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>Tabletas</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>Abrir archivo de placa</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>Archivos BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>Cursor: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>Nombre de pin: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>Nombre de línea: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>El pin tiene contacto en ambas caras.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>El pin [%1] tiene contacto en ambas caras.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>El pin solo tiene contacto en la cara %1.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>El pin [%1] solo tiene contacto en la cara %2.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>¡Actualización disponible!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>¡Hay una actualización disponible!
Descárguela desde el &lt;a href="%1"&gt;sitio web&lt;/a&gt; de Norvane.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Abrir archivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>Mostrar cara A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>Mostrar cara B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>Mostrar ambas caras</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>Mostrar / ocultar nombre de componente</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>Mostrar / ocultar nombre de pin</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>Mostrar / ocultar pads sin conexión</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>Mostrar / ocultar pads de tierra</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>Mostrar / ocultar valores de diodo</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Cara A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Cara B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>No se pudo leer el archivo de placa «%1».</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>El archivo de placa «%1» solo se pudo leer en parte; la placa muestra lo que se leyó.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>Las mediciones SmartBox del conjunto que se está creando o editando no están guardadas. ¿Empezar un conjunto nuevo y dejarlas sin guardar?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>No se pudo leer el conjunto SmartBox, así que no se guardó nada.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>El conjunto SmartBox que se está editando ya no está guardado; no se guardó nada.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>Las mediciones SmartBox del conjunto que se está creando o editando no están guardadas. ¿Salir y dejarlas sin guardar?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>Las mediciones SmartBox del conjunto que se está creando o editando no están guardadas. ¿Mostrar otro conjunto y dejarlas sin guardar?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>conjunto antiguo, compartido por todos los archivos .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>conjunto antiguo, compartido por todas las tabletas</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>No se pueden listar los conjuntos SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Versión más reciente: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>conjunto antiguo, su clave puede compartirla otro archivo .brd</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>conjunto antiguo, compartido con %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>No se puede crear la base de datos SmartBox en «%1»: la carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>La base de datos SmartBox no puede guardarse en «%1»: «%2» es un archivo, no una carpeta.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>Cargando %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>Esquemáticos</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane es software &lt;b&gt;gratuito&lt;/b&gt;. ¿Encontró un fallo? &lt;a href="%1"&gt;Infórmelo&lt;/a&gt; o &lt;a href="%2"&gt;hable con quienes lo hacen&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Puede apoyar su trabajo &lt;a href="%3"&gt;cada mes&lt;/a&gt;, con &lt;a href="%4"&gt;una donación única&lt;/a&gt; o &lt;a href="%5"&gt;en bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;¡Gracias por usar Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>¡Bienvenido a Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>Traductores:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>Árabe: el equipo de Norvane.&lt;br&gt;Jemer: el equipo de Norvane.&lt;br&gt;Croata: el equipo de Norvane.&lt;br&gt;Danés: el equipo de Norvane.&lt;br&gt;Finés: el equipo de Norvane.&lt;br&gt;Francés: el equipo de Norvane.&lt;br&gt;Alemán: el equipo de Norvane.&lt;br&gt;Húngaro: el equipo de Norvane.&lt;br&gt;Italiano: el equipo de Norvane.&lt;br&gt;Lituano: el equipo de Norvane.&lt;br&gt;Noruego (bokmål): el equipo de Norvane.&lt;br&gt;Polaco: el equipo de Norvane.&lt;br&gt;Portugués (Brasil): el equipo de Norvane.&lt;br&gt;Ruso: el equipo de Norvane.&lt;br&gt;Esloveno: el equipo de Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>Dividir placa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>Color sin conexión</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>Color de tierra</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>Color activo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>Botón Abrir BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>El suavizado mejora la calidad del dibujo</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>Mostrar / ocultar el botón Abrir BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>Abrir desde carpeta</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>Seleccione la carpeta</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>Abrir carpeta de PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Abrir desde archivo</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>Abrir archivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>No se pudo leer el archivo PDF: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>No es un archivo PDF o está dañado: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>El archivo PDF está protegido con contraseña: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>El archivo PDF está protegido de una forma no compatible: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>El archivo PDF tiene demasiadas páginas: necesitaría unos %1 MiB de memoria, más de los %2 MiB que puede usar un esquemático: %3</translation>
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
        <translation>Cómo buscamos los esquemáticos</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane intentará cargar el esquemático desde la carpeta con el nombre predefinido. Si el archivo no está en la carpeta, intentará cargarlo desde el archivo configurado para esa placa.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>Nombres predefinidos</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>Para una placa abierta desde un archivo .brd, el esquemático se busca con el nombre de ese archivo, con .pdf en lugar de .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>«%1» está bloqueado por otro programa. Espere a que termine, o ciérrelo allí, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>«%1» es de solo lectura, así que no se puede escribir nada en él.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>«%1» no es una base de datos SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» está dañado y no se puede leer: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>La lectura de «%1» tardó más de %2 segundos y se detuvo; el archivo no es un archivo SmartBox utilizable.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>El disco que contiene «%1» está lleno.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» es una carpeta, no una base de datos SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>No se puede escribir «%1»: su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>No se puede usar «%1»: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>No hay ninguna carpeta de datos del programa donde guardar la base de datos SmartBox.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>No se puede crear la carpeta «%1» para la base de datos SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>«%1» no es una base de datos SmartBox: falta la tabla %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>«%1» no es una base de datos SmartBox: contiene otros datos y falta la tabla %2.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>«%1» no es una base de datos SmartBox: %2 no es una tabla normal.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>«%1» no es una base de datos SmartBox: a la tabla %2 le faltan las columnas %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>«%1» no es una base de datos SmartBox: %2 tiene columnas calculadas.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>No se puede escribir «%1»: el archivo está lleno, aquí no puede crecer más.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>No se puede leer «%1»: un diario a su lado contiene una escritura interrumpida o en curso, y no se pudo hacer la copia necesaria para leerlo tal como se guardó por última vez: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>No se puede importar «%1»: la tabla %2 es de un tipo (WITHOUT ROWID) que no se puede importar.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>No se puede usar «%1»: la tabla %2 es de un tipo (WITHOUT ROWID) que los archivos SmartBox nunca tienen.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>Los conjuntos de mediciones individuales solo se buscan en la base de datos SmartBox principal.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>Solo se guardan en caché los conjuntos de mediciones de la base de datos SmartBox principal.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>El archivo «%1» se abrió solo para lectura.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>El conjunto «%1» de «%2» contiene valores no válidos; no se guardó nada.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>El conjunto recibido está vacío; no se guardó nada.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>Ya hay guardado un conjunto SmartBox llamado «%1» de «%2», así que este no se guardó. Elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>Ya estaban guardados allí y no se volvieron a escribir: %1 de %2 conjuntos.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>El conjunto nunca se guardó, así que no se puede actualizar.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>El conjunto «%1» de «%2» ya no está guardado; no se guardó nada.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>No se indicó ningún conjunto.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>«%1» contiene un conjunto cuyo nombre o autor supera los %2 caracteres; no se leyó nada de él.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» está dañado y no se puede leer: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>El archivo se deja como está para que pueda recuperarse; no se guardará nada en él hasta que se repare o se mueva a otro lugar.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>No se puede escribir «%1»: la carpeta «%2» no existe.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>No se puede escribir «%1»: «%2» no es una carpeta.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» es una carpeta, no una base de datos SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>«%1» es la propia base de datos SmartBox; elija otro archivo al que exportar.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>No se puede escribir «%1» ahora: «%2», a su lado, indica que un programa está escribiendo en él o que una escritura se interrumpió. Abra primero el archivo en ese programa o elija otro archivo.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>No se puede escribir «%1»: su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>No se puede escribir «%1»: la copia terminada no pudo ocupar su lugar.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>un conjunto sin nombre legible</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>«%1» de «%2»</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n fila de la base de datos SmartBox contiene valores que no se pueden usar y se omite.</numerusform>
            <numerusform>%n filas de la base de datos SmartBox contienen valores que no se pueden usar y se omiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>Conjuntos no mostrados: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>Conjuntos mostrados sin algunas de sus mediciones: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>No se encontró un identificador libre para el conjunto «%1» de «%2»; no se guardó nada.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>No se guardó nada: lo escrito en «%1» no se pudo volver a leer tal como se escribió, aunque el archivo está en buen estado.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>No se puede escribir «%1»: es un enlace, y los enlaces que parten de él forman un círculo.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>Valor SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>Nombre de línea</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>Valor de tensión</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor de corriente</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>Placa %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>¡Error al exportar!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>¡No hay valores que exportar!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>¡Error al importar!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>¡La base de datos de importación está vacía!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>Abrir archivo de base de datos SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>Archivo de base de datos (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n fila del archivo contiene valores no válidos y no se muestra.</numerusform>
            <numerusform>%n filas del archivo contienen valores no válidos y no se muestran.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>Ya estaban en el archivo y no se volvieron a escribir: %1 de %2 conjuntos.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>Ya estaban guardados y no se volvieron a importar: %1 de %2 conjuntos.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>Todas las tabletas (conjuntos antiguos)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>Todos los archivos .brd (conjuntos antiguos)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>Archivo de placa %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>«%1» no contiene ningún conjunto que se pueda importar: %n fila contiene valores no válidos.</numerusform>
            <numerusform>«%1» no contiene ningún conjunto que se pueda importar: %n filas contienen valores no válidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (conjuntos antiguos)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>Crear elementos SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>No se puede guardar la configuración en «%1». Los cambios que haga ahora se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>El archivo de configuración «%1» ocupa %2 MB, mucho más de lo que puede ocupar una configuración, así que no se lee: se usa la configuración predeterminada y los cambios que se hagan ahora se perderán al cerrar el programa. El archivo se deja como está.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>El archivo de configuración «%1» está mal formado y no se pudo leer entero; se usa la configuración predeterminada en lugar de lo que no se pudo leer.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>El archivo de configuración «%1» es un enlace a «%2», que no es un archivo normal, así que no se lee ni se escribe: se usa la configuración predeterminada y los cambios que se hagan ahora se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>El archivo de configuración «%1» no es un archivo normal, así que no se lee ni se escribe: se usa la configuración predeterminada y los cambios que se hagan ahora se perderán al cerrar el programa.</translation>
    </message>
</context>
</TS>
