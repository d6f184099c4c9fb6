<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="km">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>មិនមែនជាឯកសារធម្មតាទេ មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>មិនអាចបើកបានទេ (%1) មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>%1 បៃ ធំពេកសម្រាប់បន្ទះសៀគ្វី (យ៉ាងច្រើន %2) មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ឯកសារទទេ</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>មិនអាចអានបានទេ (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>ធំពេក៖ សមាសភាគ %1 និងជើង %2 ដែលបានអានរហូតមកដល់ពេលនេះ ត្រូវការច្រើនជាង %3 MiB ដែលបន្ទះសៀគ្វីមួយអាចប្រើបាន មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>បន្ទះសៀគ្វីនឹងត្រូវការប្រហែល %1 MiB ច្រើនជាង %2 MiB ដែលបន្ទះសៀគ្វីមួយអាចប្រើបាន មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>អត្ថបទធម្មតា មិនមែនជាឯកសារ .brd ដែលបានអ៊ិនកូដទេ មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>រកមិនឃើញផ្នែក (Format, Parts, Pins, Nails) ទេ មិនមែនជាឯកសារ .brd ទេ មិនបានអានអ្វីទាំងអស់</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>បានរំលងបន្ទាត់ %n ដែលមានវាលតិចពេក (ទីមួយ៖ បន្ទាត់ %1)</numerusform>
            <numerusform>បានរំលងបន្ទាត់ %n ដែលមានវាលតិចពេក (ទីមួយ៖ បន្ទាត់ %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>បានអានវាល %n ដែលមិនមែនជាលេខ ឬនៅក្រៅដែនកំណត់ ជា 0 (ទីមួយ៖ បន្ទាត់ %1)</numerusform>
            <numerusform>បានអានវាល %n ដែលមិនមែនជាលេខ ឬនៅក្រៅដែនកំណត់ ជា 0 (ទីមួយ៖ បន្ទាត់ %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>បានរំលងជើង %n ដែលលេខសមាសភាគរបស់វាមិនចង្អុលទៅសមាសភាគដែលបានអានមុនទេ (ទីមួយ៖ បន្ទាត់ %1)</numerusform>
            <numerusform>បានរំលងជើង %n ដែលលេខសមាសភាគរបស់វាមិនចង្អុលទៅសមាសភាគដែលបានអានមុនទេ (ទីមួយ៖ បន្ទាត់ %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>គ្រោងបន្ទះសៀគ្វីមានចំណុច %n ត្រូវការយ៉ាងហោចណាស់ 3 មិនគូរគ្រោងទេ</numerusform>
            <numerusform>គ្រោងបន្ទះសៀគ្វីមានចំណុច %n ត្រូវការយ៉ាងហោចណាស់ 3 មិនគូរគ្រោងទេ</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>គ្មានសមាសភាគ</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>សមាសភាគ %n ដែលគ្មានជើង មិនត្រូវបានគូរទេ (ទីមួយ៖ %1)</numerusform>
            <numerusform>សមាសភាគ %n ដែលគ្មានជើង មិនត្រូវបានគូរទេ (ទីមួយ៖ %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>បានទុកចោលសមាសភាគ %n នៃផ្ទៃ %1 ដែលមានជើងនៅក្រៅស៊ុមបន្ទះសៀគ្វី (ទីមួយ៖ %2)</numerusform>
            <numerusform>បានទុកចោលសមាសភាគ %n នៃផ្ទៃ %1 ដែលមានជើងនៅក្រៅស៊ុមបន្ទះសៀគ្វី (ទីមួយ៖ %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>បានកាត់ឈ្មោះ %n ដែលវែងជាង %1 បៃ ឱ្យនៅប្រវែងនោះ (ទីមួយ៖ បន្ទាត់ %2)</numerusform>
            <numerusform>បានកាត់ឈ្មោះ %n ដែលវែងជាង %1 បៃ ឱ្យនៅប្រវែងនោះ (ទីមួយ៖ បន្ទាត់ %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>កែសម្រួល</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>លុប</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>គ្មានសំណុំ SmartBox ដើម្បីបន្ថែមរង្វាស់នេះទៅទេ។ សូមបង្កើតសំណុំមួយ ឬបង្ហាញសំណុំដែលបានរក្សាទុក ហើយកែសម្រួលវា។</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>មិនអាចអានសំណុំ SmartBox បានទេ។
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>ឈ្មោះខ្សែ</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>សមាសភាគ</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>លាក់ឈ្មោះសមាសភាគ</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>បង្ហាញឈ្មោះសមាសភាគ</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>លាក់ឈ្មោះជើង</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>បង្ហាញឈ្មោះជើង</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>លាក់ជើងដែលមិនបានភ្ជាប់</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>បង្ហាញជើងដែលមិនបានភ្ជាប់</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>លាក់ចំណុចដី</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>បង្ហាញចំណុចដី</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>លាក់តម្លៃឌីយ៉ូត</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>បង្ហាញតម្លៃឌីយ៉ូត</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>លាក់តម្លៃ SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>បង្ហាញតម្លៃ SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>លាក់ប្លង់សៀគ្វី</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>បង្ហាញប្លង់សៀគ្វី</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ស្វែងរក...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ទិដ្ឋភាព</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>ឈ្មោះសមាសភាគ</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>ឈ្មោះជើង</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>មិនបានភ្ជាប់</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>ដី</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>តម្លៃឌីយ៉ូត</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>តម្លៃ SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>បង្ហាញ / លាក់ផ្ទៃ A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>បង្ហាញ / លាក់ផ្ទៃ B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>បង្ហាញផ្ទៃទាំងពីរ</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>កំណត់ការពង្រីកឡើងវិញ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ពង្រីក</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>បង្រួម</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>កំណត់ការបង្វិលឡើងវិញ</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>បង្វិលទៅស្តាំ</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>បង្វិលទៅឆ្វេង</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>សំណុំ %1 ដល់ %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>បើក BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>ទូរស័ព្ទ</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>ថេប្លេត</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>បើកឯកសារបន្ទះសៀគ្វី</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>ឯកសារ BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>ទស្សន៍ទ្រនិច៖ %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>ឈ្មោះជើង៖ %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>ឈ្មោះខ្សែ៖ %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>ជើងនេះមានចំណុចប៉ះនៅផ្ទៃទាំងពីរ។</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>ជើង [%1] មានចំណុចប៉ះនៅផ្ទៃទាំងពីរ។</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>ជើងនេះមានចំណុចប៉ះតែនៅផ្ទៃ %1 ប៉ុណ្ណោះ។</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>ជើង [%1] មានចំណុចប៉ះតែនៅផ្ទៃ %2 ប៉ុណ្ណោះ។</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>មានកំណែថ្មី!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>មានកំណែថ្មី!
សូមចូលទៅកាន់&lt;a href="%1"&gt;គេហទំព័រ&lt;/a&gt; Norvane ដើម្បីទាញយក។</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>បើកឯកសារ PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>ឯកសារ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>បង្ហាញផ្ទៃ A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>បង្ហាញផ្ទៃ B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>បង្ហាញផ្ទៃទាំងពីរ</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>បង្ហាញ / លាក់ឈ្មោះសមាសភាគ</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>បង្ហាញ / លាក់ឈ្មោះជើង</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>បង្ហាញ / លាក់ចំណុចផ្សារដែលមិនបានភ្ជាប់</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>បង្ហាញ / លាក់ចំណុចផ្សារដី</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>បង្ហាញ / លាក់តម្លៃឌីយ៉ូត</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>កំណត់ការពង្រីកឡើងវិញ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ពង្រីក</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>បង្រួម</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>កំណត់ការបង្វិលឡើងវិញ</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>បង្វិលទៅស្តាំ</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>បង្វិលទៅឆ្វេង</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ឯកសារ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>អំពី</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ចំណូលចិត្ត</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ទិដ្ឋភាព</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>ផ្ទៃ A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>ផ្ទៃ B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>មិនអាចអានឯកសារបន្ទះសៀគ្វី "%1" បានទេ។</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>ឯកសារបន្ទះសៀគ្វី "%1" អាចអានបានតែមួយផ្នែកប៉ុណ្ណោះ បន្ទះសៀគ្វីបង្ហាញអ្វីដែលបានអាន។</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>រង្វាស់ SmartBox នៃសំណុំដែលកំពុងបង្កើត ឬកែសម្រួល មិនទាន់បានរក្សាទុកទេ។ ចាប់ផ្តើមសំណុំថ្មី ហើយទុកវាដោយមិនរក្សាទុកឬ?</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>មិនអាចអានសំណុំ SmartBox បានទេ ដូច្នេះមិនបានរក្សាទុកអ្វីទាំងអស់។
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>សំណុំ SmartBox ដែលកំពុងកែសម្រួល លែងមានក្នុងការរក្សាទុកទៀតហើយ។ គ្មានអ្វីត្រូវបានរក្សាទុកទេ។</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>រង្វាស់ SmartBox នៃសំណុំដែលកំពុងបង្កើត ឬកែសម្រួល មិនទាន់បានរក្សាទុកទេ។ ចាកចេញ ហើយទុកវាដោយមិនរក្សាទុកឬ?</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>រង្វាស់ SmartBox នៃសំណុំដែលកំពុងបង្កើត ឬកែសម្រួល មិនទាន់បានរក្សាទុកទេ។ បង្ហាញសំណុំផ្សេង ហើយទុកវាដោយមិនរក្សាទុកឬ?</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>សំណុំចាស់ ដែលប្រើរួមសម្រាប់ឯកសារ .brd ទាំងអស់</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>សំណុំចាស់ ដែលប្រើរួមសម្រាប់ថេប្លេតទាំងអស់</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>មិនអាចរាយសំណុំ SmartBox បានទេ។
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>កំណែថ្មីបំផុត៖ %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>សំណុំចាស់ កូនសោរបស់វាអាចប្រើរួមជាមួយឯកសារ .brd ផ្សេងទៀត</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>សំណុំចាស់ ដែលប្រើរួមជាមួយ %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>ការកំណត់</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>មិនអាចបង្កើតមូលដ្ឋានទិន្នន័យ SmartBox ក្នុង "%1" បានទេ៖ ថតនេះគឺសម្រាប់តែអាន។</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>មិនអាចរក្សាទុកមូលដ្ឋានទិន្នន័យ SmartBox ក្នុង "%1" បានទេ៖ "%2" គឺជាឯកសារ មិនមែនជាថតទេ។</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>កំពុងផ្ទុក %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>អំពី</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ការកំណត់</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>ប្លង់សៀគ្វី</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>កំណត់ត្រាការផ្លាស់ប្តូរ</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane គឺជាកម្មវិធី&lt;b&gt;ឥតគិតថ្លៃ&lt;/b&gt;។ រកឃើញកំហុសមែនទេ? &lt;a href="%1"&gt;រាយការណ៍មកយើង&lt;/a&gt; ឬ&lt;a href="%2"&gt;និយាយជាមួយអ្នកបង្កើតវា&lt;/a&gt;។&lt;/p&gt;&lt;br&gt;&lt;p&gt;អ្នកអាចគាំទ្រការងាររបស់វា&lt;a href="%3"&gt;ប្រចាំខែ&lt;/a&gt; ដោយ&lt;a href="%4"&gt;ការបរិច្ចាគម្តង&lt;/a&gt; ឬ&lt;a href="%5"&gt;ជា Bitcoin&lt;/a&gt;។&lt;/p&gt;&lt;br&gt;&lt;p&gt;សូមអរគុណដែលបានប្រើ Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>សូមស្វាគមន៍មកកាន់ Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>អ្នកបកប្រែ៖</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>ភាសាអារ៉ាប់៖ ក្រុម Norvane។&lt;br&gt;ភាសាខ្មែរ៖ ក្រុម Norvane។&lt;br&gt;ភាសាក្រូអាត៖ ក្រុម Norvane។&lt;br&gt;ភាសាដាណឺម៉ាក៖ ក្រុម Norvane។&lt;br&gt;ភាសាហ្វាំងឡង់៖ ក្រុម Norvane។&lt;br&gt;ភាសាបារាំង៖ ក្រុម Norvane។&lt;br&gt;ភាសាអាល្លឺម៉ង់៖ ក្រុម Norvane។&lt;br&gt;ភាសាហុងគ្រី៖ ក្រុម Norvane។&lt;br&gt;ភាសាអ៊ីតាលី៖ ក្រុម Norvane។&lt;br&gt;ភាសាលីទុយអានី៖ ក្រុម Norvane។&lt;br&gt;ភាសាន័រវែស (បុកម៉ាល់)៖ ក្រុម Norvane។&lt;br&gt;ភាសាប៉ូឡូញ៖ ក្រុម Norvane។&lt;br&gt;ភាសាព័រទុយហ្គាល់ (ប្រេស៊ីល)៖ ក្រុម Norvane។&lt;br&gt;ភាសារុស្ស៊ី៖ ក្រុម Norvane។&lt;br&gt;ភាសាស្លូវេនី៖ ក្រុម Norvane។&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ភាសា</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>បំបែកបន្ទះសៀគ្វី</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>ផ្តេក</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>បញ្ឈរ</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>ពណ៌មិនបានភ្ជាប់</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>ពណ៌ដី</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>ពណ៌សកម្ម</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>កំណត់ឡើងវិញ</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>របៀបងងឹត</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>ធ្វើឱ្យគែមរលោង</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>ប៊ូតុងបើក BRD</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>ការធ្វើឱ្យគែមរលោងផ្តល់គុណភាពគំនូរល្អជាង</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>បង្ហាញ / លាក់ប៊ូតុងបើក BRD។</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>រកមើល</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>បើកពីថត</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>ជ្រើសរើសថត</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>បើកថត PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>បើកពីឯកសារ</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>បើកឯកសារ PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>ឯកសារ PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>មិនអាចអានឯកសារ PDF បានទេ៖ %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>មិនអាចបើកឯកសារបានទេ៖ %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>មិនមែនជាឯកសារ PDF ឬជាឯកសារខូច៖ %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>ឯកសារ PDF ត្រូវបានការពារដោយពាក្យសម្ងាត់៖ %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>ឯកសារ PDF ត្រូវបានការពារតាមរបៀបដែលមិនគាំទ្រ៖ %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>ឯកសារ PDF មានទំព័រច្រើនពេក៖ វានឹងត្រូវការអង្គចងចាំប្រហែល %1 MiB ច្រើនជាង %2 MiB ដែលប្លង់សៀគ្វីអាចប្រើបាន៖ %3</translation>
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
        <translation>របៀបដែលយើងស្វែងរកប្លង់សៀគ្វី</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>Norvane នឹងព្យាយាមផ្ទុកប្លង់សៀគ្វីពីថត តាមឈ្មោះដែលបានកំណត់ជាមុន។ ប្រសិនបើរកមិនឃើញឯកសារក្នុងថតទេ វានឹងព្យាយាមផ្ទុកពីឯកសារដែលបានជ្រើសរើសសម្រាប់បន្ទះសៀគ្វីនោះ។</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>ឈ្មោះដែលបានកំណត់ជាមុន</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>សម្រាប់បន្ទះសៀគ្វីដែលបានបើកពីឯកសារ .brd ប្លង់សៀគ្វីត្រូវបានស្វែងរកតាមឈ្មោះឯកសាររបស់វា ដោយប្ដូរ .brd ទៅជា .pdf។</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>ចម្លង</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>"%1" ត្រូវបានចាក់សោដោយកម្មវិធីផ្សេង។ សូមរង់ចាំរហូតដល់វារួចរាល់ ឬបិទវានៅទីនោះ រួចព្យាយាមម្តងទៀត។</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>"%1" គឺសម្រាប់តែអាន ដូច្នេះមិនអាចសរសេរអ្វីចូលបានទេ។</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>"%1" មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ។</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" ខូច ហើយមិនអាចអានបានទេ៖ %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>ការអាន "%1" ចំណាយពេលលើសពី %2 វិនាទី ហើយត្រូវបានបញ្ឈប់។ ឯកសារនេះមិនមែនជាឯកសារ SmartBox ដែលអាចប្រើបានទេ។</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>ថាសដែលផ្ទុក "%1" ពេញហើយ។</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" គឺជាថត មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ ថតរបស់វាគឺសម្រាប់តែអាន។</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>មិនអាចប្រើ "%1" បានទេ៖ %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>គ្មានថតទិន្នន័យកម្មវិធីសម្រាប់រក្សាទុកមូលដ្ឋានទិន្នន័យ SmartBox ទេ។</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>មិនអាចបង្កើតថត "%1" សម្រាប់មូលដ្ឋានទិន្នន័យ SmartBox បានទេ។</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>មិនបានផ្តល់ឈ្មោះឯកសារទេ។</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>ឯកសារ "%1" មិនមានទេ។</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>"%1" មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ៖ ខ្វះតារាង %2។</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>"%1" មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ៖ វាមានទិន្នន័យផ្សេង ហើយខ្វះតារាង %2។</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>"%1" មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ៖ %2 មិនមែនជាតារាងធម្មតាទេ។</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>"%1" មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ៖ តារាង %2 ខ្វះជួរឈរ %3។</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>"%1" មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ៖ %2 មានជួរឈរដែលគណនា។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ ឯកសារពេញហើយ វាមិនអាចធំជាងនេះនៅទីនេះទៀតទេ។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>មិនអាចអាន "%1" បានទេ៖ កំណត់ហេតុនៅក្បែរវាមានការសរសេរដែលត្រូវបានកាត់ផ្ដាច់ ឬកំពុងដំណើរការ ហើយមិនអាចធ្វើច្បាប់ចម្លងដែលត្រូវការដើម្បីអានវាដូចពេលរក្សាទុកចុងក្រោយបានទេ៖ %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>មិនអាចនាំចូល "%1" បានទេ៖ តារាង %2 ជាប្រភេទ (WITHOUT ROWID) ដែលមិនអាចនាំចូលបាន។</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>មិនអាចប្រើ "%1" បានទេ៖ តារាង %2 ជាប្រភេទ (WITHOUT ROWID) ដែលឯកសារ SmartBox មិនដែលមាន។</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>សំណុំរង្វាស់នីមួយៗត្រូវបានស្វែងរកតែក្នុងមូលដ្ឋានទិន្នន័យ SmartBox មេប៉ុណ្ណោះ។</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>មានតែសំណុំរង្វាស់នៃមូលដ្ឋានទិន្នន័យ SmartBox មេប៉ុណ្ណោះដែលត្រូវបានរក្សាទុកក្នុងឃ្លាំងបណ្ដោះអាសន្ន។</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>ឯកសារ "%1" ត្រូវបានបើកសម្រាប់តែអានប៉ុណ្ណោះ។</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>សំណុំ "%1" ដោយ "%2" មានតម្លៃមិនត្រឹមត្រូវ។ គ្មានអ្វីត្រូវបានរក្សាទុកទេ។</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>សំណុំដែលបានផ្តល់គឺទទេ។ គ្មានអ្វីត្រូវបានរក្សាទុកទេ។</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>សំណុំ SmartBox ឈ្មោះ "%1" ដោយ "%2" ត្រូវបានរក្សាទុករួចហើយ ដូច្នេះសំណុំនេះមិនត្រូវបានរក្សាទុកទេ។ សូមជ្រើសរើសឈ្មោះផ្សេង។</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>សំណុំ %1 ក្នុងចំណោម %2 ត្រូវបានរក្សាទុកនៅទីនោះរួចហើយ ហើយមិនត្រូវបានសរសេរម្តងទៀតទេ។</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>សំណុំនេះមិនដែលត្រូវបានរក្សាទុកទេ ដូច្នេះមិនអាចធ្វើបច្ចុប្បន្នភាពបានទេ។</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>សំណុំ "%1" ដោយ "%2" លែងមានក្នុងការរក្សាទុកទៀតហើយ។ គ្មានអ្វីត្រូវបានរក្សាទុកទេ។</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>មិនបានផ្តល់សំណុំណាមួយទេ។</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>"%1" មានសំណុំដែលឈ្មោះ ឬអ្នកបង្កើតរបស់វាវែងជាង %2 តួអក្សរ។ គ្មានអ្វីត្រូវបានអានពីវាទេ។</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>"%1" ខូច ហើយមិនអាចអានបានទេ៖ %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>ឯកសារនេះត្រូវបានទុកដដែល ដើម្បីឱ្យអាចសង្គ្រោះបាន។ គ្មានអ្វីត្រូវបានរក្សាទុកក្នុងវាទេ រហូតដល់វាត្រូវបានជួសជុល ឬផ្លាស់ទីចេញ។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ ថត "%2" មិនមានទេ។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ "%2" មិនមែនជាថតទេ។</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>"%1" គឺជាថត មិនមែនជាមូលដ្ឋានទិន្នន័យ SmartBox ទេ។</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>"%1" គឺជាមូលដ្ឋានទិន្នន័យ SmartBox ផ្ទាល់។ សូមជ្រើសរើសឯកសារផ្សេងទៀតដើម្បីនាំចេញទៅ។</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>មិនអាចសរសេរ "%1" ឥឡូវនេះបានទេ៖ "%2" ដែលនៅក្បែរវា បង្ហាញថាមានកម្មវិធីមួយកំពុងសរសេរទៅវា ឬការសរសេរត្រូវបានកាត់ផ្ដាច់។ សូមបើកឯកសារនោះក្នុងកម្មវិធីនោះជាមុនសិន ឬជ្រើសរើសឯកសារផ្សេងទៀត។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ ថតរបស់វាគឺសម្រាប់តែអាន។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>មិនអាចអាន "%1" បានទេ៖ %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ ច្បាប់ចម្លងដែលបានបញ្ចប់ មិនអាចជំនួសកន្លែងរបស់វាបានទេ។</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>សំណុំដែលគ្មានឈ្មោះអាចអានបាន</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>"%1" ដោយ "%2"</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>និង %n ទៀត</numerusform>
            <numerusform>និង %n ទៀត</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>ជួរ %n នៃមូលដ្ឋានទិន្នន័យ SmartBox មានតម្លៃដែលមិនអាចប្រើបាន ហើយត្រូវបានទុកចោល។</numerusform>
            <numerusform>ជួរ %n នៃមូលដ្ឋានទិន្នន័យ SmartBox មានតម្លៃដែលមិនអាចប្រើបាន ហើយត្រូវបានទុកចោល។</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>សំណុំដែលមិនត្រូវបានបង្ហាញ៖ %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>សំណុំដែលបង្ហាញដោយខ្វះរង្វាស់មួយចំនួន៖ %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>រកមិនឃើញលេខសម្គាល់ទំនេរសម្រាប់សំណុំ "%1" ដោយ "%2" ទេ។ គ្មានអ្វីត្រូវបានរក្សាទុកទេ។</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>គ្មានអ្វីត្រូវបានរក្សាទុកទេ៖ អ្វីដែលបានសរសេរទៅ "%1" មិនអាចអានត្រឡប់មកវិញដូចដែលបានសរសេរទេ ទោះបីឯកសារនៅល្អក៏ដោយ។</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>មិនអាចសរសេរ "%1" បានទេ៖ វាជាតំណ ហើយតំណពីវាវិលជារង្វង់។</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>តម្លៃ SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>លក្ខណៈសម្បត្តិ</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>ឈ្មោះខ្សែ</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>តម្លៃតង់ស្យុង</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>តម្លៃចរន្ត</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>បន្ទះសៀគ្វី %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>នាំចេញ</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>អ្នកបង្កើត</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ឈ្មោះ</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>ការនាំចេញបានបរាជ័យ!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>គ្មានតម្លៃសម្រាប់នាំចេញទេ!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>ការនាំចូលបានបរាជ័យ!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>មូលដ្ឋានទិន្នន័យសម្រាប់នាំចូលគឺទទេ!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>បើកឯកសារមូលដ្ឋានទិន្នន័យ SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>ឯកសារមូលដ្ឋានទិន្នន័យ (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>នាំចូល</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>ជួរ %n នៃឯកសារមានតម្លៃមិនត្រឹមត្រូវ ហើយមិនត្រូវបានបង្ហាញទេ។</numerusform>
            <numerusform>ជួរ %n នៃឯកសារមានតម្លៃមិនត្រឹមត្រូវ ហើយមិនត្រូវបានបង្ហាញទេ។</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>សំណុំ %1 ក្នុងចំណោម %2 មានក្នុងឯកសាររួចហើយ ហើយមិនត្រូវបានសរសេរម្តងទៀតទេ។</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>សំណុំ %1 ក្នុងចំណោម %2 ត្រូវបានរក្សាទុករួចហើយ ហើយមិនត្រូវបាននាំចូលម្តងទៀតទេ។</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>ថេប្លេតទាំងអស់ (សំណុំចាស់)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>ឯកសារ .brd ទាំងអស់ (សំណុំចាស់)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>ឯកសារបន្ទះសៀគ្វី %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>"%1" គ្មានសំណុំដែលអាចនាំចូលបានទេ៖ ជួរដេក %n របស់វាមានតម្លៃមិនត្រឹមត្រូវ។</numerusform>
            <numerusform>"%1" គ្មានសំណុំដែលអាចនាំចូលបានទេ៖ ជួរដេក %n របស់វាមានតម្លៃមិនត្រឹមត្រូវ។</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (សំណុំចាស់)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>បង្កើតធាតុ SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>លក្ខណៈសម្បត្តិ</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>បន្ទះសៀគ្វី</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ឈ្មោះ</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>អ្នកបង្កើត</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>មិនអាចរក្សាទុកការកំណត់ទៅ "%1" បានទេ។ ការផ្លាស់ប្តូរដែលធ្វើឥឡូវនេះនឹងបាត់បង់នៅពេលកម្មវិធីបិទ។</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>ឯកសារការកំណត់ "%1" មានទំហំ %2 MB ធំជាងការកំណត់អាចមានឆ្ងាយណាស់ ដូច្នេះវាមិនត្រូវបានអានទេ៖ ការកំណត់លំនាំដើមត្រូវបានប្រើ ហើយការផ្លាស់ប្ដូរដែលធ្វើឥឡូវនេះនឹងបាត់បង់នៅពេលកម្មវិធីបិទ។ ឯកសារនេះត្រូវបានទុកដដែល។</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>ឯកសារការកំណត់ "%1" ខូចទម្រង់ ហើយមិនអាចអានទាំងស្រុងបានទេ។ ការកំណត់លំនាំដើមត្រូវបានប្រើជំនួសផ្នែកដែលមិនអាចអានបាន។</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>ឯកសារការកំណត់ "%1" ជាតំណទៅកាន់ "%2" ដែលមិនមែនជាឯកសារធម្មតាទេ ដូច្នេះវាមិនត្រូវបានអាន ឬសរសេរទេ៖ ការកំណត់លំនាំដើមត្រូវបានប្រើ ហើយការផ្លាស់ប្ដូរដែលធ្វើឥឡូវនេះនឹងបាត់បង់នៅពេលកម្មវិធីបិទ។</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>ឯកសារការកំណត់ "%1" មិនមែនជាឯកសារធម្មតាទេ ដូច្នេះវាមិនត្រូវបានអាន ឬសរសេរទេ៖ ការកំណត់លំនាំដើមត្រូវបានប្រើ ហើយការផ្លាស់ប្ដូរដែលធ្វើឥឡូវនេះនឹងបាត់បង់នៅពេលកម្មវិធីបិទ។</translation>
    </message>
</context>
</TS>
