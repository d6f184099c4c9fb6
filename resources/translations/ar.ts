<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BRDFileParser</name>
    <message>
        <source>not a regular file, nothing read</source>
        <translation>ليس ملفًا عاديًا، لم يُقرأ شيء</translation>
    </message>
    <message>
        <source>cannot be opened (%1), nothing read</source>
        <translation>تعذّر فتحه (%1)، لم يُقرأ شيء</translation>
    </message>
    <message>
        <source>%1 bytes is too large for a board (at most %2), nothing read</source>
        <translation>حجم %1 بايت كبير جدًا على لوحة (الحد الأقصى %2)، لم يُقرأ شيء</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>تعذّرت قراءته (%1)</translation>
    </message>
    <message>
        <source>too large: %1 parts and %2 pins read so far already need more than the %3 MiB a board may use; nothing read</source>
        <translation>كبير جدًا: القطع (%1) والأطراف (%2) المقروءة حتى الآن تحتاج بالفعل إلى أكثر من %3 MiB المسموح بها للوحة؛ لم يُقرأ شيء</translation>
    </message>
    <message>
        <source>the board would need about %1 MiB, more than the %2 MiB a board may use; nothing read</source>
        <translation>ستحتاج اللوحة إلى نحو %1 MiB، أي أكثر من %2 MiB المسموح بها للوحة؛ لم يُقرأ شيء</translation>
    </message>
    <message>
        <source>plain text, not an encoded .brd file; nothing read</source>
        <translation>نص عادي وليس ملف .brd مُرمَّزًا؛ لم يُقرأ شيء</translation>
    </message>
    <message>
        <source>no section (Format, Parts, Pins, Nails) found, not a .brd file; nothing read</source>
        <translation>لم يُعثر على أي قسم (Format، Parts، Pins، Nails)، ليس ملف .brd؛ لم يُقرأ شيء</translation>
    </message>
    <message numerus="yes">
        <source>skipped %n line(s) with too few fields (first: line %1)</source>
        <translation>
            <numerusform>عدد الأسطر المتخطاة لقلة حقولها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأسطر المتخطاة لقلة حقولها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأسطر المتخطاة لقلة حقولها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأسطر المتخطاة لقلة حقولها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأسطر المتخطاة لقلة حقولها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأسطر المتخطاة لقلة حقولها: %n (أولها: السطر %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>read %n field(s) that are no number or out of range as 0 (first: line %1)</source>
        <translation>
            <numerusform>عدد الحقول التي ليست أرقامًا أو خارج النطاق وقُرئت على أنها 0: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الحقول التي ليست أرقامًا أو خارج النطاق وقُرئت على أنها 0: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الحقول التي ليست أرقامًا أو خارج النطاق وقُرئت على أنها 0: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الحقول التي ليست أرقامًا أو خارج النطاق وقُرئت على أنها 0: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الحقول التي ليست أرقامًا أو خارج النطاق وقُرئت على أنها 0: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الحقول التي ليست أرقامًا أو خارج النطاق وقُرئت على أنها 0: %n (أولها: السطر %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %n pin(s) whose part number names no part read before them (first: line %1)</source>
        <translation>
            <numerusform>عدد الأطراف المتخطاة لأن رقم القطعة فيها لا يشير إلى قطعة قُرئت قبلها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأطراف المتخطاة لأن رقم القطعة فيها لا يشير إلى قطعة قُرئت قبلها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأطراف المتخطاة لأن رقم القطعة فيها لا يشير إلى قطعة قُرئت قبلها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأطراف المتخطاة لأن رقم القطعة فيها لا يشير إلى قطعة قُرئت قبلها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأطراف المتخطاة لأن رقم القطعة فيها لا يشير إلى قطعة قُرئت قبلها: %n (أولها: السطر %1)</numerusform>
            <numerusform>عدد الأطراف المتخطاة لأن رقم القطعة فيها لا يشير إلى قطعة قُرئت قبلها: %n (أولها: السطر %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the board outline has %n point(s), at least 3 are needed; no outline is drawn</source>
        <translation>
            <numerusform>عدد رؤوس محيط اللوحة: %n، ويلزم 3 على الأقل؛ لا يُرسم أي محيط</numerusform>
            <numerusform>عدد رؤوس محيط اللوحة: %n، ويلزم 3 على الأقل؛ لا يُرسم أي محيط</numerusform>
            <numerusform>عدد رؤوس محيط اللوحة: %n، ويلزم 3 على الأقل؛ لا يُرسم أي محيط</numerusform>
            <numerusform>عدد رؤوس محيط اللوحة: %n، ويلزم 3 على الأقل؛ لا يُرسم أي محيط</numerusform>
            <numerusform>عدد رؤوس محيط اللوحة: %n، ويلزم 3 على الأقل؛ لا يُرسم أي محيط</numerusform>
            <numerusform>عدد رؤوس محيط اللوحة: %n، ويلزم 3 على الأقل؛ لا يُرسم أي محيط</numerusform>
        </translation>
    </message>
    <message>
        <source>no parts</source>
        <translation>لا توجد قطع</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) without pins are not drawn (first: %1)</source>
        <translation>
            <numerusform>عدد القطع بلا أطراف التي لا تُرسم: %n (أولها: %1)</numerusform>
            <numerusform>عدد القطع بلا أطراف التي لا تُرسم: %n (أولها: %1)</numerusform>
            <numerusform>عدد القطع بلا أطراف التي لا تُرسم: %n (أولها: %1)</numerusform>
            <numerusform>عدد القطع بلا أطراف التي لا تُرسم: %n (أولها: %1)</numerusform>
            <numerusform>عدد القطع بلا أطراف التي لا تُرسم: %n (أولها: %1)</numerusform>
            <numerusform>عدد القطع بلا أطراف التي لا تُرسم: %n (أولها: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>left out %n part(s) of side %1 with pins outside the board's frame (first: %2)</source>
        <translation>
            <numerusform>عدد القطع المستبعدة من الوجه %1 لأن أطرافها خارج إطار اللوحة: %n (أولها: %2)</numerusform>
            <numerusform>عدد القطع المستبعدة من الوجه %1 لأن أطرافها خارج إطار اللوحة: %n (أولها: %2)</numerusform>
            <numerusform>عدد القطع المستبعدة من الوجه %1 لأن أطرافها خارج إطار اللوحة: %n (أولها: %2)</numerusform>
            <numerusform>عدد القطع المستبعدة من الوجه %1 لأن أطرافها خارج إطار اللوحة: %n (أولها: %2)</numerusform>
            <numerusform>عدد القطع المستبعدة من الوجه %1 لأن أطرافها خارج إطار اللوحة: %n (أولها: %2)</numerusform>
            <numerusform>عدد القطع المستبعدة من الوجه %1 لأن أطرافها خارج إطار اللوحة: %n (أولها: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cut %n name(s) longer than %1 bytes to that length (first: line %2)</source>
        <translation>
            <numerusform>عدد الأسماء التي تزيد على %1 بايت وقُصّت إلى هذا الطول: %n (أولها: السطر %2)</numerusform>
            <numerusform>عدد الأسماء التي تزيد على %1 بايت وقُصّت إلى هذا الطول: %n (أولها: السطر %2)</numerusform>
            <numerusform>عدد الأسماء التي تزيد على %1 بايت وقُصّت إلى هذا الطول: %n (أولها: السطر %2)</numerusform>
            <numerusform>عدد الأسماء التي تزيد على %1 بايت وقُصّت إلى هذا الطول: %n (أولها: السطر %2)</numerusform>
            <numerusform>عدد الأسماء التي تزيد على %1 بايت وقُصّت إلى هذا الطول: %n (أولها: السطر %2)</numerusform>
            <numerusform>عدد الأسماء التي تزيد على %1 بايت وقُصّت إلى هذا الطول: %n (أولها: السطر %2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>There is no SmartBox set to add this measurement to. Create a set, or show a stored set and edit it.</source>
        <translation>لا توجد مجموعة SmartBox لإضافة هذا القياس إليها. أنشئ مجموعة، أو اعرض مجموعة محفوظة وحرّرها.</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read.
%1</source>
        <translation>تعذّرت قراءة مجموعة SmartBox.
%1</translation>
    </message>
</context>
<context>
    <name>ComponentItemModel</name>
    <message>
        <source>Net name</source>
        <translation>اسم الخط</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>قطعة</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Hide Components names</source>
        <translation>إخفاء أسماء القطع</translation>
    </message>
    <message>
        <source>Show Components names</source>
        <translation>إظهار أسماء القطع</translation>
    </message>
    <message>
        <source>Hide Pins names</source>
        <translation>إخفاء أسماء الأطراف</translation>
    </message>
    <message>
        <source>Show Pins names</source>
        <translation>إظهار أسماء الأطراف</translation>
    </message>
    <message>
        <source>Hide No Connection pins</source>
        <translation>إخفاء الأطراف غير المتصلة</translation>
    </message>
    <message>
        <source>Show No Connection pins</source>
        <translation>إظهار الأطراف غير المتصلة</translation>
    </message>
    <message>
        <source>Hide Ground contacts</source>
        <translation>إخفاء نقاط الأرضي</translation>
    </message>
    <message>
        <source>Show Ground contacts</source>
        <translation>إظهار نقاط الأرضي</translation>
    </message>
    <message>
        <source>Hide Diode Values</source>
        <translation>إخفاء قيم الدايود</translation>
    </message>
    <message>
        <source>Show Diode Values</source>
        <translation>إظهار قيم الدايود</translation>
    </message>
    <message>
        <source>Hide SMX Values</source>
        <translation>إخفاء قيم SMX</translation>
    </message>
    <message>
        <source>Show SMX Values</source>
        <translation>إظهار قيم SMX</translation>
    </message>
    <message>
        <source>SXB</source>
        <translation>SXB</translation>
    </message>
    <message>
        <source>Hide Schematic</source>
        <translation>إخفاء المخطط</translation>
    </message>
    <message>
        <source>Show Schematic</source>
        <translation>إظهار المخطط</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Component name</source>
        <translation>اسم القطعة</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>اسم الطرف</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>أرضي</translation>
    </message>
    <message>
        <source>Diode Values</source>
        <translation>قيم الدايود</translation>
    </message>
    <message>
        <source>SMX Values</source>
        <translation>قيم SMX</translation>
    </message>
    <message>
        <source>Show / Hide A</source>
        <translation>إظهار / إخفاء الوجه A</translation>
    </message>
    <message>
        <source>Show / Hide B</source>
        <translation>إظهار / إخفاء الوجه B</translation>
    </message>
    <message>
        <source>Show both sides</source>
        <translation>إظهار الوجهين</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>إعادة ضبط التكبير</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>إعادة ضبط الدوران</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Sets %1 to %2</source>
        <translation>المجموعات من %1 إلى %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open BRD</source>
        <translation>فتح BRD</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>الهواتف</translation>
    </message>
    <message>
        <source>Tablets</source>
        <translation>التابلت</translation>
    </message>
    <message>
        <source>Open Board file</source>
        <translation>فتح ملف لوحة</translation>
    </message>
    <message>
        <source>BRD Files (*.brd)</source>
        <translation>ملفات BRD (*.brd)</translation>
    </message>
    <message>
        <source>Cursor: %1</source>
        <translation>المؤشر: %1</translation>
    </message>
    <message>
        <source>Pin name: %1</source>
        <translation>اسم الطرف: %1</translation>
    </message>
    <message>
        <source>Net name: %1</source>
        <translation>اسم الخط: %1</translation>
    </message>
    <message>
        <source>The pin have contact on both sides.</source>
        <translation>للطرف تلامس على الوجهين.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on both sides.</source>
        <translation>للطرف [%1] تلامس على الوجهين.</translation>
    </message>
    <message>
        <source>The pin have contact on side %1 only.</source>
        <translation>للطرف تلامس على الوجه %1 فقط.</translation>
    </message>
    <message>
        <source>The pin [%1] have contact on side %2 only.</source>
        <translation>للطرف [%1] تلامس على الوجه %2 فقط.</translation>
    </message>
    <message>
        <source>Update available!</source>
        <translation>يتوفر تحديث!</translation>
    </message>
    <message>
        <source>An update is available!
Please go to the Norvane &lt;a href="%1"&gt;website&lt;/a&gt; to download.</source>
        <translation>يتوفر تحديث!
يُرجى زيارة &lt;a href="%1"&gt;موقع&lt;/a&gt; Norvane لتنزيله.</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>فتح ملف PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show Side A</source>
        <translation>إظهار الوجه A</translation>
    </message>
    <message>
        <source>Show Side B</source>
        <translation>إظهار الوجه B</translation>
    </message>
    <message>
        <source>Show Both Sides</source>
        <translation>إظهار الوجهين</translation>
    </message>
    <message>
        <source>Toggle Component Name</source>
        <translation>إظهار / إخفاء اسم القطعة</translation>
    </message>
    <message>
        <source>Toggle Pin Name</source>
        <translation>إظهار / إخفاء اسم الطرف</translation>
    </message>
    <message>
        <source>Toggle No Connection Pads</source>
        <translation>إظهار / إخفاء النقاط غير المتصلة</translation>
    </message>
    <message>
        <source>Toggle Ground Pads</source>
        <translation>إظهار / إخفاء نقاط الأرضي</translation>
    </message>
    <message>
        <source>Toggle Diode Values</source>
        <translation>إظهار / إخفاء قيم الدايود</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>إعادة ضبط التكبير</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>إعادة ضبط الدوران</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>الوجه A</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>الوجه B</translation>
    </message>
    <message>
        <source>The board file "%1" could not be read.</source>
        <translation>تعذّرت قراءة ملف اللوحة «%1».</translation>
    </message>
    <message>
        <source>The board file "%1" could be read only in part; the board shows what was read.</source>
        <translation>لم يُقرأ من ملف اللوحة «%1» إلا جزء؛ تعرض اللوحة ما قُرئ.</translation>
    </message>
    <message>
        <source>SmartBox</source>
        <translation>SmartBox</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Start a new set and leave them unsaved?</source>
        <translation>قياسات SmartBox في المجموعة التي يجري إنشاؤها أو تحريرها غير محفوظة. هل تبدأ مجموعة جديدة وتتركها دون حفظ؟</translation>
    </message>
    <message>
        <source>The SmartBox set could not be read, so nothing was saved.
%1</source>
        <translation>تعذّرت قراءة مجموعة SmartBox، لذا لم يُحفظ شيء.
%1</translation>
    </message>
    <message>
        <source>The SmartBox set being edited is no longer stored; nothing was saved.</source>
        <translation>لم تعد مجموعة SmartBox التي يجري تحريرها محفوظة؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Quit and leave them unsaved?</source>
        <translation>قياسات SmartBox في المجموعة التي يجري إنشاؤها أو تحريرها غير محفوظة. هل تُنهي البرنامج وتتركها دون حفظ؟</translation>
    </message>
    <message>
        <source>The SmartBox measurements of the set being created or edited are not saved. Show another set and leave them unsaved?</source>
        <translation>قياسات SmartBox في المجموعة التي يجري إنشاؤها أو تحريرها غير محفوظة. هل تعرض مجموعة أخرى وتتركها دون حفظ؟</translation>
    </message>
    <message>
        <source>older set, shared by all .brd files</source>
        <translation>مجموعة قياس أقدم، مشتركة بين كل ملفات .brd</translation>
    </message>
    <message>
        <source>older set, shared by all tablets</source>
        <translation>مجموعة قياس أقدم، مشتركة بين كل أجهزة التابلت</translation>
    </message>
    <message>
        <source>The SmartBox sets cannot be listed.
%1</source>
        <translation>تعذّر سرد مجموعات SmartBox.
%1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>أحدث إصدار: %1</translation>
    </message>
    <message>
        <source>older set, its key may be shared by another .brd file</source>
        <translation>مجموعة قياس أقدم، قد يشترك مفتاحها مع ملف .brd آخر</translation>
    </message>
    <message>
        <source>older set, shared with %1</source>
        <translation>مجموعة قياس أقدم، مشتركة مع %1</translation>
    </message>
</context>
<context>
    <name>Norvane::App</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be created in "%1": the folder is read-only.</source>
        <translation>تعذّر إنشاء قاعدة بيانات SmartBox في «%1»: المجلد للقراءة فقط.</translation>
    </message>
    <message>
        <source>The SmartBox database cannot be kept in "%1": "%2" is a file, not a folder.</source>
        <translation>لا يمكن حفظ قاعدة بيانات SmartBox في «%1»: «%2» ملف وليس مجلدًا.</translation>
    </message>
</context>
<context>
    <name>OverlayProgress</name>
    <message>
        <source>Loading %1...</source>
        <translation>جارٍ تحميل %1...</translation>
    </message>
</context>
<context>
    <name>OverlaySettings</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Schematics</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>سجل التغييرات</translation>
    </message>
    <message>
        <source>&lt;p&gt;Norvane is &lt;b&gt;free&lt;/b&gt; software. Found a fault? &lt;a href="%1"&gt;Report it&lt;/a&gt;, or &lt;a href="%2"&gt;talk to the people who make it&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You can support its work &lt;a href="%3"&gt;every month&lt;/a&gt;, with &lt;a href="%4"&gt;a single gift&lt;/a&gt; or &lt;a href="%5"&gt;in Bitcoin&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Thank you for using Norvane!&lt;/p&gt;</source>
        <translation>&lt;p&gt;Norvane برنامج &lt;b&gt;مجاني&lt;/b&gt;. وجدت خطأً؟ &lt;a href="%1"&gt;أبلغ عنه&lt;/a&gt;، أو &lt;a href="%2"&gt;تحدّث إلى صانعيه&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;يمكنك دعم عمله &lt;a href="%3"&gt;شهريًا&lt;/a&gt;، أو &lt;a href="%4"&gt;بتبرع لمرة واحدة&lt;/a&gt;، أو &lt;a href="%5"&gt;بالبيتكوين&lt;/a&gt;.&lt;/p&gt;&lt;br&gt;&lt;p&gt;شكرًا لاستخدامك Norvane!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Welcome to Norvane!</source>
        <translation>مرحبًا بك في Norvane!</translation>
    </message>
    <message>
        <source>Translators:</source>
        <translation>المترجمون:</translation>
    </message>
    <message>
        <source>Arabic by: the Norvane team.&lt;br&gt;Cambodian by: the Norvane team.&lt;br&gt;Croatian by: the Norvane team.&lt;br&gt;Danish by: the Norvane team.&lt;br&gt;Finnish by: the Norvane team.&lt;br&gt;French by: the Norvane team.&lt;br&gt;German by: the Norvane team.&lt;br&gt;Hungarian by: the Norvane team.&lt;br&gt;Italian by: the Norvane team.&lt;br&gt;Lithuanian by: the Norvane team.&lt;br&gt;Norwegian Bokmål by: the Norvane team.&lt;br&gt;Polish by: the Norvane team.&lt;br&gt;Portuguese Brazil: the Norvane team.&lt;br&gt;Russian by: the Norvane team.&lt;br&gt;Slovenian by: the Norvane team.&lt;br&gt;</source>
        <translation>العربية: فريق Norvane.&lt;br&gt;الخميرية: فريق Norvane.&lt;br&gt;الكرواتية: فريق Norvane.&lt;br&gt;الدنماركية: فريق Norvane.&lt;br&gt;الفنلندية: فريق Norvane.&lt;br&gt;الفرنسية: فريق Norvane.&lt;br&gt;الألمانية: فريق Norvane.&lt;br&gt;المجرية: فريق Norvane.&lt;br&gt;الإيطالية: فريق Norvane.&lt;br&gt;الليتوانية: فريق Norvane.&lt;br&gt;النرويجية (بوكمول): فريق Norvane.&lt;br&gt;البولندية: فريق Norvane.&lt;br&gt;البرتغالية (البرازيل): فريق Norvane.&lt;br&gt;الروسية: فريق Norvane.&lt;br&gt;السلوفينية: فريق Norvane.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Split Board</source>
        <translation>تقسيم اللوحة</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>No Connection Color</source>
        <translation>لون غير المتصل</translation>
    </message>
    <message>
        <source>Ground Color</source>
        <translation>لون الأرضي</translation>
    </message>
    <message>
        <source>Active Color</source>
        <translation>لون التحديد</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>تنعيم الحواف</translation>
    </message>
    <message>
        <source>Open Board Button</source>
        <translation>زر فتح اللوحة</translation>
    </message>
    <message>
        <source>Antialiasing produces a better drawing quality</source>
        <translation>تنعيم الحواف يُحسّن جودة الرسم</translation>
    </message>
    <message>
        <source>Show / Hide The Open BRD button.</source>
        <translation>إظهار / إخفاء زر فتح BRD.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Open from folder</source>
        <translation>الفتح من مجلد</translation>
    </message>
    <message>
        <source>Select the folder</source>
        <translation>اختر المجلد</translation>
    </message>
    <message>
        <source>Open Pdf Folder</source>
        <translation>فتح مجلد PDF</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>الفتح من ملف</translation>
    </message>
    <message>
        <source>Open Pdf File</source>
        <translation>فتح ملف PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PdfWindow</name>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>تعذّرت قراءة ملف PDF: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>تعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <source>Not a PDF file, or a damaged one: %1</source>
        <translation>ليس ملف PDF، أو أنه ملف تالف: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected by a password: %1</source>
        <translation>ملف PDF محمي بكلمة مرور: %1</translation>
    </message>
    <message>
        <source>The PDF file is protected in a way that is not supported: %1</source>
        <translation>ملف PDF محمي بطريقة غير مدعومة: %1</translation>
    </message>
    <message>
        <source>The PDF file has too many pages: it would need about %1 MiB of memory, more than the %2 MiB a schematic may use: %3</source>
        <translation>ملف PDF يحتوي على صفحات كثيرة جدًا: سيحتاج إلى نحو %1 ميبيبايت من الذاكرة، أكثر من %2 ميبيبايت المسموح بها للمخطط: %3</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>"RTL" for languages written right to left, "LTR" for all others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>How we search for schematics</source>
        <translation>كيف نبحث عن المخططات</translation>
    </message>
    <message>
        <source>Norvane will try to load the schematics from the folder with the predefined name. If the file is not found in the folder it will try to load it from the single file configuration.</source>
        <translation>يحاول Norvane تحميل المخطط من المجلد باسمه المحدد مسبقًا. وإن لم يجد الملف في المجلد، يحاول تحميله من الملف المحدد لتلك اللوحة.</translation>
    </message>
    <message>
        <source>Predefined names</source>
        <translation>الأسماء المحددة مسبقًا</translation>
    </message>
    <message>
        <source>A board opened from a .brd file is looked for under the name of its file with .pdf in place of .brd.</source>
        <translation>يُبحث عن مخطط اللوحة المفتوحة من ملف .brd باسم ملفها مع .pdf بدلًا من .brd.</translation>
    </message>
</context>
<context>
    <name>QStatusBar</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>SMBConnection</name>
    <message>
        <source>"%1" is locked by another program. Wait until it is done, or close it there, and try again.</source>
        <translation>«%1» مقفل من برنامج آخر. انتظر حتى ينتهي، أو أغلقه هناك، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>"%1" is read-only, so nothing can be written to it.</source>
        <translation>«%1» للقراءة فقط، لذا لا يمكن الكتابة فيه.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database.</source>
        <translation>«%1» ليست قاعدة بيانات SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» تالف ولا يمكن قراءته: %2</translation>
    </message>
    <message>
        <source>Reading "%1" took longer than %2 seconds and was stopped; the file is not a usable SmartBox file.</source>
        <translation>استغرقت قراءة «%1» وقتًا أطول من الحد (%2 ث) فأُوقفت؛ الملف ليس ملف SmartBox صالحًا للاستخدام.</translation>
    </message>
    <message>
        <source>The disk that holds "%1" is full.</source>
        <translation>القرص الذي يحوي «%1» ممتلئ.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» مجلد، وليس قاعدة بيانات SmartBox.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>لا يمكن الكتابة في «%1»: مجلده للقراءة فقط.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: %2</source>
        <translation>لا يمكن استخدام «%1»: %2</translation>
    </message>
    <message>
        <source>There is no application data folder to keep the SmartBox database in.</source>
        <translation>لا يوجد مجلد لبيانات البرنامج لحفظ قاعدة بيانات SmartBox فيه.</translation>
    </message>
    <message>
        <source>The folder "%1" for the SmartBox database cannot be created.</source>
        <translation>تعذّر إنشاء المجلد «%1» لقاعدة بيانات SmartBox.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>لم يُحدَّد اسم ملف.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>الملف «%1» غير موجود.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 is missing.</source>
        <translation>«%1» ليست قاعدة بيانات SmartBox: الجدول %2 مفقود.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: it holds other data and the table %2 is missing.</source>
        <translation>«%1» ليست قاعدة بيانات SmartBox: فيها بيانات أخرى والجدول %2 مفقود.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 is not a plain table.</source>
        <translation>«%1» ليست قاعدة بيانات SmartBox: العنصر %2 ليس جدولًا عاديًا.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: the table %2 lacks the columns %3.</source>
        <translation>«%1» ليست قاعدة بيانات SmartBox: تنقص الجدولَ %2 الأعمدةُ %3.</translation>
    </message>
    <message>
        <source>"%1" is not a SmartBox database: %2 has computed columns.</source>
        <translation>«%1» ليست قاعدة بيانات SmartBox: في %2 أعمدة محسوبة.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the file is full, it may grow no larger here.</source>
        <translation>لا يمكن الكتابة في «%1»: الملف ممتلئ، ولا يمكنه أن يكبر أكثر هنا.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>لا يمكن الكتابة في «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: a journal beside it holds a write that was cut off or is going on, and the copy needed to read it as it was last saved could not be made: %2</source>
        <translation>لا يمكن قراءة «%1»: يحوي سجلٌّ بجانبه كتابةً انقطعت أو ما زالت جارية، وتعذّر إنشاء النسخة اللازمة لقراءته كما حُفظ آخر مرة: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be imported: the table %2 is of a kind (WITHOUT ROWID) that cannot be imported.</source>
        <translation>لا يمكن استيراد «%1»: الجدول %2 من نوع (WITHOUT ROWID) لا يمكن استيراده.</translation>
    </message>
    <message>
        <source>"%1" cannot be used: the table %2 is of a kind (WITHOUT ROWID) that SmartBox files never have.</source>
        <translation>لا يمكن استخدام «%1»: الجدول %2 من نوع (WITHOUT ROWID) لا تحويه ملفات SmartBox أبدًا.</translation>
    </message>
</context>
<context>
    <name>SMBDatabase</name>
    <message>
        <source>Single sets are looked up in the main SmartBox database only.</source>
        <translation>يُبحث عن مجموعات القياس المفردة في قاعدة بيانات SmartBox الرئيسية فقط.</translation>
    </message>
    <message>
        <source>Only sets of the main SmartBox database are cached.</source>
        <translation>لا تُخزَّن مؤقتًا إلا مجموعات القياس من قاعدة بيانات SmartBox الرئيسية.</translation>
    </message>
    <message>
        <source>The file "%1" was opened for reading only.</source>
        <translation>فُتح الملف «%1» للقراءة فقط.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" holds invalid values; nothing was saved.</source>
        <translation>تحتوي المجموعة «%1» من «%2» على قيم غير صالحة؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>An empty set was given; nothing was saved.</source>
        <translation>المجموعة المُعطاة فارغة؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>A SmartBox set named "%1" by "%2" is already stored, so this one was not saved. Choose another name.</source>
        <translation>توجد مجموعة SmartBox باسم «%1» من «%2» محفوظة مسبقًا، لذا لم تُحفظ هذه المجموعة. اختر اسمًا آخر.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored there and were not written again.</source>
        <translation>مجموعات كانت محفوظة هناك مسبقًا ولم تُكتب مرة أخرى: %1 من %2.</translation>
    </message>
    <message>
        <source>The set was never saved, so it cannot be updated.</source>
        <translation>لم تُحفظ المجموعة من قبل، لذا لا يمكن تحديثها.</translation>
    </message>
    <message>
        <source>The set "%1" by "%2" is no longer stored; nothing was saved.</source>
        <translation>لم تعد المجموعة «%1» من «%2» محفوظة؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>No set was given.</source>
        <translation>لم تُحدَّد أي مجموعة.</translation>
    </message>
    <message>
        <source>"%1" holds a set whose name or author is longer than %2 characters; nothing was read from it.</source>
        <translation>«%1» يحوي مجموعة يتجاوز اسمها أو اسم مؤلفها الحد المسموح (%2 حرف)؛ لم يُقرأ منه شيء.</translation>
    </message>
    <message>
        <source>"%1" is damaged and cannot be read: %2</source>
        <translation>«%1» تالف ولا يمكن قراءته: %2</translation>
    </message>
    <message>
        <source>The file is left as it is, so that it can be recovered; nothing is saved to it until it is repaired or moved away.</source>
        <translation>يُترك الملف كما هو كي يمكن استرداده؛ لن يُحفظ فيه شيء حتى يُصلَح أو يُنقل إلى مكان آخر.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the folder "%2" does not exist.</source>
        <translation>لا يمكن الكتابة في «%1»: المجلد «%2» غير موجود.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: "%2" is not a folder.</source>
        <translation>لا يمكن الكتابة في «%1»: «%2» ليس مجلدًا.</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a SmartBox database.</source>
        <translation>«%1» مجلد، وليس قاعدة بيانات SmartBox.</translation>
    </message>
    <message>
        <source>"%1" is the SmartBox database itself; choose another file to export to.</source>
        <translation>«%1» هو قاعدة بيانات SmartBox نفسها؛ اختر ملفًا آخر للتصدير إليه.</translation>
    </message>
    <message>
        <source>"%1" cannot be written now: "%2" beside it shows that a program is writing to it or that a write was cut off. Open the file in that program first, or choose another file.</source>
        <translation>لا يمكن الكتابة في «%1» الآن: وجود «%2» بجانبه يدل على أن برنامجًا يكتب فيه أو أن كتابةً انقطعت. افتح الملف في ذلك البرنامج أولًا، أو اختر ملفًا آخر.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: its folder is read-only.</source>
        <translation>لا يمكن الكتابة في «%1»: مجلده للقراءة فقط.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: %2</source>
        <translation>لا يمكن الكتابة في «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be read: %2</source>
        <translation>لا يمكن قراءة «%1»: %2</translation>
    </message>
    <message>
        <source>"%1" cannot be written: the finished copy could not take its place.</source>
        <translation>لا يمكن الكتابة في «%1»: تعذّر أن تحل النسخة المكتملة محله.</translation>
    </message>
    <message>
        <source>a set without a readable name</source>
        <translation>مجموعة بلا اسم مقروء</translation>
    </message>
    <message>
        <source>"%1" by "%2"</source>
        <translation>«%1» من «%2»</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the SmartBox database hold values that cannot be used and are left out.</source>
        <translation>
            <numerusform>عدد صفوف قاعدة بيانات SmartBox التي تحوي قيمًا غير صالحة للاستخدام وتُركت: %n.</numerusform>
            <numerusform>عدد صفوف قاعدة بيانات SmartBox التي تحوي قيمًا غير صالحة للاستخدام وتُركت: %n.</numerusform>
            <numerusform>عدد صفوف قاعدة بيانات SmartBox التي تحوي قيمًا غير صالحة للاستخدام وتُركت: %n.</numerusform>
            <numerusform>عدد صفوف قاعدة بيانات SmartBox التي تحوي قيمًا غير صالحة للاستخدام وتُركت: %n.</numerusform>
            <numerusform>عدد صفوف قاعدة بيانات SmartBox التي تحوي قيمًا غير صالحة للاستخدام وتُركت: %n.</numerusform>
            <numerusform>عدد صفوف قاعدة بيانات SmartBox التي تحوي قيمًا غير صالحة للاستخدام وتُركت: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sets not listed: %1</source>
        <translation>مجموعات لم تُدرج: %1</translation>
    </message>
    <message>
        <source>Sets listed without some of their measurements: %1</source>
        <translation>مجموعات أُدرجت دون بعض قياساتها: %1</translation>
    </message>
    <message>
        <source>No free id was found for the set "%1" by "%2"; nothing was saved.</source>
        <translation>لم يُعثر على معرّف متاح للمجموعة «%1» من «%2»؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Nothing was saved: what was written to "%1" could not be read back as it was written, although the file is sound.</source>
        <translation>لم يُحفظ شيء: تعذّرت قراءة ما كُتب في «%1» كما كُتب، مع أن الملف سليم.</translation>
    </message>
    <message>
        <source>"%1" cannot be written: it is a link, and the links from it lead round in a circle.</source>
        <translation>لا يمكن الكتابة في «%1»: إنه رابط، والروابط الخارجة منه تدور في حلقة.</translation>
    </message>
</context>
<context>
    <name>SMBEditDialog</name>
    <message>
        <source>SMB Value</source>
        <translation>قيمة SMB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Net Name</source>
        <translation>اسم الخط</translation>
    </message>
    <message>
        <source>Voltage Value</source>
        <translation>قيمة الجهد</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>قيمة التيار</translation>
    </message>
</context>
<context>
    <name>SMBImportDialog</name>
    <message>
        <source>Board %1</source>
        <translation>اللوحة %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Failed to export!</source>
        <translation>فشل التصدير!</translation>
    </message>
    <message>
        <source>No values to export!</source>
        <translation>لا توجد قيم للتصدير!</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>فشل الاستيراد!</translation>
    </message>
    <message>
        <source>Import database is empty!</source>
        <translation>قاعدة البيانات المستوردة فارغة!</translation>
    </message>
    <message>
        <source>Open SMB Database File</source>
        <translation>فتح ملف قاعدة بيانات SMB</translation>
    </message>
    <message>
        <source>Database File (*.db)</source>
        <translation>ملف قاعدة بيانات (*.db)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the file hold invalid values and are not listed.</source>
        <translation>
            <numerusform>عدد صفوف الملف التي تحوي قيمًا غير صالحة ولم تُدرج: %n.</numerusform>
            <numerusform>عدد صفوف الملف التي تحوي قيمًا غير صالحة ولم تُدرج: %n.</numerusform>
            <numerusform>عدد صفوف الملف التي تحوي قيمًا غير صالحة ولم تُدرج: %n.</numerusform>
            <numerusform>عدد صفوف الملف التي تحوي قيمًا غير صالحة ولم تُدرج: %n.</numerusform>
            <numerusform>عدد صفوف الملف التي تحوي قيمًا غير صالحة ولم تُدرج: %n.</numerusform>
            <numerusform>عدد صفوف الملف التي تحوي قيمًا غير صالحة ولم تُدرج: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 sets were already in the file and were not written again.</source>
        <translation>مجموعات كانت في الملف مسبقًا ولم تُكتب مرة أخرى: %1 من %2.</translation>
    </message>
    <message>
        <source>%1 of %2 sets were already stored and were not imported again.</source>
        <translation>مجموعات كانت محفوظة مسبقًا ولم تُستورد مرة أخرى: %1 من %2.</translation>
    </message>
    <message>
        <source>All tablets (older sets)</source>
        <translation>كل أجهزة التابلت (مجموعات أقدم)</translation>
    </message>
    <message>
        <source>All .brd files (older sets)</source>
        <translation>كل ملفات .brd (مجموعات أقدم)</translation>
    </message>
    <message>
        <source>Board file %1</source>
        <translation>ملف اللوحة %1</translation>
    </message>
    <message numerus="yes">
        <source>"%1" holds no set that can be imported: %n row(s) of it hold invalid values.</source>
        <translation>
            <numerusform>لا يحتوي «%1» على أي مجموعة يمكن استيرادها: عدد صفوفه التي تحتوي على قيم غير صالحة: %n</numerusform>
            <numerusform>لا يحتوي «%1» على أي مجموعة يمكن استيرادها: عدد صفوفه التي تحتوي على قيم غير صالحة: %n</numerusform>
            <numerusform>لا يحتوي «%1» على أي مجموعة يمكن استيرادها: عدد صفوفه التي تحتوي على قيم غير صالحة: %n</numerusform>
            <numerusform>لا يحتوي «%1» على أي مجموعة يمكن استيرادها: عدد صفوفه التي تحتوي على قيم غير صالحة: %n</numerusform>
            <numerusform>لا يحتوي «%1» على أي مجموعة يمكن استيرادها: عدد صفوفه التي تحتوي على قيم غير صالحة: %n</numerusform>
            <numerusform>لا يحتوي «%1» على أي مجموعة يمكن استيرادها: عدد صفوفه التي تحتوي على قيم غير صالحة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (older sets)</source>
        <translation>%1 (مجموعات أقدم)</translation>
    </message>
</context>
<context>
    <name>SmbCreateDialog</name>
    <message>
        <source>Create SmartBox Items</source>
        <translation>إنشاء عناصر SmartBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>المؤلف</translation>
    </message>
</context>
<context>
    <name>Util::Settings</name>
    <message>
        <source>The settings cannot be saved to "%1". Changes made now are lost when the program ends.</source>
        <translation>تعذّر حفظ الإعدادات في «%1». ستضيع التغييرات التي تجريها الآن عند إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>The settings file "%1" is %2 MB, far larger than settings can be, so it is not read: default settings are used, and changes made now are lost when the program ends. The file is left as it is.</source>
        <translation>حجم ملف الإعدادات «%1» هو %2 ميغابايت، وهو أكبر بكثير مما يمكن أن تكون عليه الإعدادات، لذا لن يُقرأ: تُستخدم الإعدادات الافتراضية، وتضيع التغييرات التي تُجرى الآن عند إغلاق البرنامج. يُترك الملف كما هو.</translation>
    </message>
    <message>
        <source>The settings file "%1" is malformed and could not be read whole; default settings are used in place of what could not be read.</source>
        <translation>ملف الإعدادات «%1» تالف البنية وتعذّرت قراءته كاملًا؛ تُستخدم الإعدادات الافتراضية بدلًا مما تعذّرت قراءته.</translation>
    </message>
    <message>
        <source>The settings file "%1" is a link to "%2", which is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>ملف الإعدادات «%1» رابط إلى «%2» الذي ليس ملفًا عاديًا، لذا لن يُقرأ ولن يُكتب: تُستخدم الإعدادات الافتراضية، وتضيع التغييرات التي تُجرى الآن عند إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>The settings file "%1" is not a regular file, so it is neither read nor written: default settings are used, and changes made now are lost when the program ends.</source>
        <translation>ملف الإعدادات «%1» ليس ملفًا عاديًا، لذا لن يُقرأ ولن يُكتب: تُستخدم الإعدادات الافتراضية، وتضيع التغييرات التي تُجرى الآن عند إغلاق البرنامج.</translation>
    </message>
</context>
</TS>
