<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BRDFileParser</name>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>skipped %n line with too few fields (first: line %1)</numerusform>
            <numerusform>skipped %n lines with too few fields (first: line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>read %n field that is no number or out of range as 0 (first: line %1)</numerusform>
            <numerusform>read %n fields that are no number or out of range as 0 (first: line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>skipped %n pin whose part number names no part read before it (first: line %1)</numerusform>
            <numerusform>skipped %n pins whose part number names no part read before them (first: line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>the board outline has %n point, at least 3 are needed; no outline is drawn</numerusform>
            <numerusform>the board outline has %n points, at least 3 are needed; no outline is drawn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>%n part without pins is not drawn (first: %1)</numerusform>
            <numerusform>%n parts without pins are not drawn (first: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board&apos;s frame (first: %2)</source>
        <translation>
            <numerusform>left out %n part of side %1 with pins outside the board&apos;s frame (first: %2)</numerusform>
            <numerusform>left out %n parts of side %1 with pins outside the board&apos;s frame (first: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>cut %n name longer than %1 bytes to that length (first: line %2)</numerusform>
            <numerusform>cut %n names longer than %1 bytes to that length (first: line %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>%n row of the SmartBox database holds values that cannot be used and is left out.</numerusform>
            <numerusform>%n rows of the SmartBox database hold values that cannot be used and are left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>%n row of the file holds invalid values and is not listed.</numerusform>
            <numerusform>%n rows of the file hold invalid values and are not listed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>&quot;%1&quot; holds no set that can be imported: %n row of it holds invalid values.</numerusform>
            <numerusform>&quot;%1&quot; holds no set that can be imported: %n rows of it hold invalid values.</numerusform>
        </translation>
    </message>
</context>
</TS>
