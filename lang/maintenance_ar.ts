<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>app::TicketPrinterSetting</name>
        <message>
            <source>the settings store %1 cannot be written</source>
            <translation>لا يمكن الكتابة في مخزن الإعدادات %1</translation>
        </message>
        <message>
            <source>the settings store %1 is damaged</source>
            <translation>مخزن الإعدادات %1 تالف</translation>
        </message>
    </context>
    <context>
        <name>app::frmSttings</name>
        <message>
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
        <message>
            <source>The ticket printer could not be stored: %1</source>
            <translation>تعذر حفظ طابعة البطاقات: %1</translation>
        </message>
        <message>
            <source>Defrag, compact database</source>
            <translation>ضغط قاعدة البيانات</translation>
        </message>
        <message>
            <source>Error while compacting, please ensure that the database is not used</source>
            <translation>خطأ أثناء الضغط، يرجى التأكد من أن قاعدة البيانات غير مستخدمة</translation>
        </message>
        <message>
            <source>Compact finished successfully</source>
            <translation>تم الضغط بنجاح</translation>
        </message>
        <message>
            <source>The database server keeps its data sound by itself; there is nothing to repair here. For a copy use the server's tools (pg_dump).</source>
            <translation>خادم قاعدة البيانات يحافظ على سلامة بياناته بنفسه؛ لا شيء يحتاج إلى إصلاح هنا. للحصول على نسخة استخدم أدوات الخادم (pg_dump).</translation>
        </message>
        <message>
            <source>Repair database</source>
            <translation>إصلاح قاعدة البيانات</translation>
        </message>
        <message>
            <source>Error while repairing database</source>
            <translation>خطأ أثناء إصلاح قاعدة البيانات</translation>
        </message>
        <message>
            <source>Repair was successful</source>
            <translation>تم إصلاح قاعدة البيانات بنجاح</translation>
        </message>
        <message>
            <source>The damaged file is kept as %1</source>
            <translation>تم الاحتفاظ بالملف التالف باسم %1</translation>
        </message>
        <message>
            <source>Are you sure you want to start reducing data.</source>
            <translation>هل أنت متأكد أنك تريد بدء تقليص البيانات.</translation>
        </message>
        <message>
            <source>Data reduction.</source>
            <translation>تقليص البيانات.</translation>
        </message>
        <message>
            <source>Reduction operation failed!</source>
            <translation>فشلت عملية التقليص!</translation>
        </message>
        <message>
            <source>Reduction operation was successful</source>
            <translation>تمت عملية التقليص بنجاح</translation>
        </message>
        <message>
            <source>Orders: %1, lines: %2</source>
            <translation>الطلبيات: %1، الأسطر: %2</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>أدوات \ إعدادات</translation>
        </message>
        <message>
            <source>Default printer:</source>
            <translation>الطابعة الافتراضية:</translation>
        </message>
        <message>
            <source>Tickets printer</source>
            <translation>طابعة البطاقات</translation>
        </message>
        <message>
            <source>Export e-mail settings</source>
            <translation>إعدادات البريد الصادر</translation>
        </message>
        <message>
            <source>Before :</source>
            <translation>قبل :</translation>
        </message>
        <message>
            <source>Copy to Archive</source>
            <translation>نقل إلى الأرشيف</translation>
        </message>
        <message>
            <source>Reduce: delete the orders before this date</source>
            <translation>تقليص: حذف الطلبيات التي قبل هذا التاريخ</translation>
        </message>
    </context>
    <context>
        <name>base</name>
        <message>
            <source>No file name was given.</source>
            <translation>لم يُحدد اسم ملف.</translation>
        </message>
        <message>
            <source>%1 is the program's own file (%2): choose another name.</source>
            <translation>%1 هو ملف خاص بالبرنامج نفسه (%2): اختر اسمًا آخر.</translation>
        </message>
        <message>
            <source>%1 is a folder, not a file name.</source>
            <translation>%1 مجلد وليس اسم ملف.</translation>
        </message>
        <message>
            <source>%1 is not a regular file: choose another name.</source>
            <translation>%1 ليس ملفًا عاديًا: اختر اسمًا آخر.</translation>
        </message>
        <message>
            <source>The file %1 already exists.</source>
            <translation>الملف %1 موجود بالفعل.</translation>
        </message>
        <message>
            <source>%1 could not be written: %2</source>
            <translation>تعذرت كتابة %1: %2</translation>
        </message>
        <message>
            <source>%1 was not written completely.</source>
            <translation>لم تتم كتابة %1 بالكامل.</translation>
        </message>
    </context>
    <context>
        <name>db::Maintenance</name>
        <message>
            <source>No cut-off date was given; nothing was deleted.</source>
            <translation>لم يُحدد تاريخ؛ لم يُحذف شيء.</translation>
        </message>
        <message>
            <source>Only orders at least six months old can be reduced: the cut-off may be %1 at the latest. Nothing was deleted.</source>
            <translation>لا يمكن تقليص إلا الطلبيات التي مضى عليها ستة أشهر على الأقل: يجب ألا يتجاوز التاريخ %1. لم يُحذف شيء.</translation>
        </message>
        <message>
            <source>The archive must be a schema of the same PostgreSQL database; nothing was deleted.</source>
            <translation>يجب أن يكون الأرشيف مخططًا في قاعدة بيانات PostgreSQL نفسها؛ لم يُحذف شيء.</translation>
        </message>
        <message>
            <source>The archive file %1 does not exist; nothing was deleted.</source>
            <translation>ملف الأرشيف %1 غير موجود؛ لم يُحذف شيء.</translation>
        </message>
        <message>
            <source>Copying %1 orders with %2 lines to the archive</source>
            <translation>جارٍ نسخ %1 طلبية مع %2 سطرًا إلى الأرشيف</translation>
        </message>
        <message>
            <source>The archive has no table %1; nothing was deleted.</source>
            <translation>لا يحتوي الأرشيف على الجدول %1؛ لم يُحذف شيء.</translation>
        </message>
        <message>
            <source>Deleting %1 orders with %2 lines</source>
            <translation>جارٍ حذف %1 طلبية مع %2 سطرًا</translation>
        </message>
        <message>
            <source>The database cannot be compacted inside a transaction.</source>
            <translation>لا يمكن ضغط قاعدة البيانات داخل معاملة.</translation>
        </message>
        <message>
            <source>The PostgreSQL server keeps its own data sound; for a copy use its tools (pg_dump).</source>
            <translation>خادم PostgreSQL يحافظ على سلامة بياناته بنفسه؛ للحصول على نسخة استخدم أدواته (pg_dump).</translation>
        </message>
        <message>
            <source>Checking %1</source>
            <translation>جارٍ فحص %1</translation>
        </message>
        <message>
            <source>Damage found: %1</source>
            <translation>تم العثور على تلف: %1</translation>
        </message>
        <message>
            <source>%1: missing in the damaged file</source>
            <translation>%1: غير موجود في الملف التالف</translation>
        </message>
        <message>
            <source>Salvaging %1</source>
            <translation>جارٍ إنقاذ %1</translation>
        </message>
        <message>
            <source>%1: too much of it is unreadable; the search for readable rows was stopped</source>
            <translation>%1: جزء كبير منه غير مقروء؛ تم إيقاف البحث عن الصفوف المقروءة</translation>
        </message>
        <message>
            <source>%1: %2 rows saved</source>
            <translation>%1: تم حفظ %2 صفًا</translation>
        </message>
        <message>
            <source>%1: could not be read; 0 rows saved</source>
            <translation>%1: تعذرت القراءة؛ تم حفظ 0 صف</translation>
        </message>
        <message>
            <source>%1: %2 rows saved, rows with %3 keys could not be read</source>
            <translation>%1: تم حفظ %2 صفًا، وتعذرت قراءة صفوف %3 مفاتيح</translation>
        </message>
        <message>
            <source>The key counters could not be read; they go on from the highest key saved.</source>
            <translation>تعذرت قراءة عدادات المفاتيح؛ ستستمر من أعلى مفتاح محفوظ.</translation>
        </message>
        <message>
            <source>The repaired copy could not be written to %1.</source>
            <translation>تعذرت كتابة النسخة المُصلحة إلى %1.</translation>
        </message>
        <message>
            <source>The damaged file could not be moved aside to %1; nothing was replaced.</source>
            <translation>تعذر نقل الملف التالف إلى %1؛ لم يُستبدل شيء.</translation>
        </message>
        <message>
            <source>The repaired file could not be put in place.</source>
            <translation>تعذر وضع الملف المُصلح في مكانه.</translation>
        </message>
        <message>
            <source>Putting the repaired file in place</source>
            <translation>جارٍ وضع الملف المُصلح في مكانه</translation>
        </message>
    </context>
    <context>
        <name>db::SchemaSetup</name>
        <message>
            <source>The database is damaged; it was not upgraded and nothing was changed. Restore it from a backup, or repair it first.</source>
            <translation>قاعدة البيانات تالفة؛ لم تتم ترقيتها ولم يتغير شيء. استعدها من نسخة احتياطية، أو أصلحها أولًا.</translation>
        </message>
    </context>
</TS>
