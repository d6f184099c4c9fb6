<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
