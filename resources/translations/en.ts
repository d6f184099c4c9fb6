<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SMBImportDialog</name>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n row of the file holds invalid values and is not listed.</numerusform>
            <numerusform>%n rows of the file hold invalid values and are not listed.</numerusform>
        </translation>
    </message>
</context>
</TS>
