<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>Netzname</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Bauteil</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>Schaltplan anzeigen</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>Schaltplan ausblenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>Seite A ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>Seite B ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>Beide Seiten anzeigen</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>Bauteilname</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Pinname</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>Diodenwerte</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>SMX-Werte</translation>
    </message>
    <message>
        <source>Hide Components names</source>
        <translation>Bauteilnamen ausblenden</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>Bauteilnamen anzeigen</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>Pinnamen ausblenden</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>Pinnamen anzeigen</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>Nicht verbundene Pins ausblenden</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>Nicht verbundene Pins anzeigen</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>Massekontakte ausblenden</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>Massekontakte anzeigen</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>Diodenwerte ausblenden</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>Diodenwerte anzeigen</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>SMX-Werte ausblenden</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>SMX-Werte anzeigen</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
</TS>
