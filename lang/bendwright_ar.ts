<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DemoReport</name>
    <message>
        <source>Report engine demonstration</source>
        <translation>عرض توضيحي لمحرك التقارير</translation>
    </message>
</context>
<context>
    <name>OrdersListReport</name>
    <message>
        <source>Loaded</source>
        <translation>محمل</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Orders list</source>
        <translation>قائمة الطلبيات</translation>
    </message>
    <message>
        <source>Issued Using  Bendwright System - Drusk Software</source>
        <extracomment>stays in English on the printed list, in every language</extracomment>
        <translation>Issued Using  Bendwright System - Drusk Software</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>رقم الطلبية</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Cust. order</source>
        <extracomment>narrow column: the customer&apos;s (secondary) order number, abbreviated</extracomment>
        <translation>طلبية الزبون</translation>
    </message>
    <message>
        <source>Site name</source>
        <extracomment>column of the printed list, in its short wording</extracomment>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Page : </source>
        <extracomment>stays in English on the printed list, in every language</extracomment>
        <translation>Page : </translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>The print service did not answer: %1</source>
        <translation>لم تستجب خدمة الطباعة: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>تعذرت قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The print job was not sent whole.</source>
        <translation>لم تُرسَل مهمة الطباعة كاملة.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RtfExport</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>ShapeCardSheet</name>
    <message>
        <source>Shapes List</source>
        <translation>قائمة الأشكال</translation>
    </message>
</context>
<context>
    <name>TransferFile</name>
    <message>
        <source>The transfer file is damaged: the shape text of record %1 is too long.</source>
        <translation>ملف النقل تالف: نص الشكل في السجل %1 طويل جدًا.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>app::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>app::FirstRunDialog</name>
    <message>
        <source>New database</source>
        <translation>قاعدة بيانات جديدة</translation>
    </message>
    <message>
        <source>The database was not found. Create a new, empty database?</source>
        <translation>لم يتم العثور على قاعدة البيانات. هل تريد إنشاء قاعدة بيانات جديدة فارغة؟</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Company name:</source>
        <translation>اسم الشركة:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Administrator&apos;s name:</source>
        <translation>اسم مدير النظام:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>كلمة المرور مرة أخرى:</translation>
    </message>
    <message>
        <source>Please enter the company name.</source>
        <translation>يرجى إدخال اسم الشركة.</translation>
    </message>
    <message>
        <source>Please enter the administrator&apos;s name.</source>
        <translation>يرجى إدخال اسم مدير النظام.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>يرجى إدخال كلمة مرور.</translation>
    </message>
    <message>
        <source>The password may have at most %1 characters.</source>
        <translation>يمكن أن تتكون كلمة المرور من %1 أحرف على الأكثر.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>كلمتا المرور مختلفتان.</translation>
    </message>
    <message>
        <source>The database was created. The administrator&apos;s login code is %1.</source>
        <translation>تم إنشاء قاعدة البيانات. رمز دخول مدير النظام هو %1.</translation>
    </message>
</context>
<context>
    <name>app::LanguageChoice</name>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Bendwright cannot start: this database works in %1, but the system&apos;s locale is %2, which is not a %1 locale.
Start the program under a %1 locale, for example with LANG=%3 (any %1 locale will do).</source>
        <translation>لا يمكن تشغيل Bendwright: قاعدة البيانات هذه تعمل باللغة %1، لكن إعدادات لغة النظام (locale) هي %2، وهي ليست للغة %1.
شغّل البرنامج بإعدادات لغة %1، مثلاً مع LANG=%3 (أي إعدادات للغة %1 تصلح).</translation>
    </message>
</context>
<context>
    <name>app::LoginDialog</name>
    <message>
        <source>Wrong user code or password</source>
        <translation>رمز المستخدم أو كلمة المرور خاطئة !</translation>
    </message>
    <message>
        <source>Drusk-Bendwright System login.</source>
        <translation>الدخول إلى نظام Drusk-Bendwright</translation>
    </message>
    <message>
        <source>User Code:</source>
        <translation>رمز المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>دخول</translation>
    </message>
</context>
<context>
    <name>app::MainMenu</name>
    <message>
        <source>This window is not available yet.</source>
        <translation>هذه النافذة غير متاحة بعد.</translation>
    </message>
    <message>
        <source>Drusk - Bendwright System - Main Menu</source>
        <translation>القائمة الرئيسية - Drusk - Bendwright System</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>الطلبيات</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>الأشكال</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>الأصناف</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>الزبائن</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>الموردون</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>أدوات\إعدادات</translation>
    </message>
    <message>
        <source>Procurement</source>
        <translation>مستندات الشراء</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>تشغيل المساعدة عن بعد</translation>
    </message>
    <message>
        <source>On Line Help</source>
        <translation>مساعدة مباشرة</translation>
    </message>
    <message>
        <source>© Drusk Software. All rights reserved.</source>
        <translation>© Drusk Software. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Support and contact</source>
        <translation>الدعم والاتصال</translation>
    </message>
</context>
<context>
    <name>app::SettingsDialog</name>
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
        <source>The database server keeps its data sound by itself; there is nothing to repair here. For a copy use the server&apos;s tools (pg_dump).</source>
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
    <name>app::SplashWindow</name>
    <message>
        <source>Please Wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>الإصدار </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>البناء</translation>
    </message>
</context>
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
    <name>app::UsersDialog</name>
    <message>
        <source>You cannot delete the user you are logged in as.</source>
        <translation>لا يمكن حذف المستخدم الذي دخلت به إلى النظام.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Leave empty to keep the current password.</source>
        <translation>اتركه فارغاً للإبقاء على كلمة المرور الحالية.</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>الصلاحيات:</translation>
    </message>
    <message>
        <source>Orders</source>
        <comment>rights area</comment>
        <translation>ملف الطلبيات</translation>
    </message>
    <message>
        <source>Items</source>
        <comment>rights area</comment>
        <translation>ملف الأصناف</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>rights area</comment>
        <translation>ملف الأشكال</translation>
    </message>
    <message>
        <source>Customers</source>
        <comment>rights area</comment>
        <translation>ملف الزبائن</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <comment>rights area</comment>
        <translation>ملف الموردين</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>rights area</comment>
        <translation>ملف المستخدمين</translation>
    </message>
    <message>
        <source>Weighting Doc.</source>
        <comment>rights area</comment>
        <translation>مستند التحميل</translation>
    </message>
    <message>
        <source>Import &amp; Export orders</source>
        <comment>rights area</comment>
        <translation>استيراد وتصدير الطلبيات</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>rights area</comment>
        <translation>أدوات \ إعدادات</translation>
    </message>
    <message>
        <source>Purchase</source>
        <comment>rights area</comment>
        <translation>مستندات الشراء</translation>
    </message>
    <message>
        <source>Delete loading document</source>
        <comment>rights area</comment>
        <translation>حذف مستند التحميل</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>حجب</translation>
    </message>
    <message>
        <source>View</source>
        <translation>قراءة فقط</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>right</comment>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>تصفح</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Data been changed but NOT saved, do you want to continue?</source>
        <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do really want to delete current record?</source>
        <translation>هل تريد حقاً حذف السجل الحالي؟</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>No file name was given.</source>
        <translation>لم يُحدد اسم ملف.</translation>
    </message>
    <message>
        <source>%1 is the program&apos;s own file (%2): choose another name.</source>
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
    <name>base::FileLocations</name>
    <message>
        <source>%1 needs the name of a settings file.</source>
        <translation>يجب أن يتبع %1 اسم ملف الإعدادات.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1. The program takes only %2.</source>
        <translation>وسيط غير متوقع: %1. لا يقبل البرنامج إلا %2.</translation>
    </message>
</context>
<context>
    <name>cutting::CuttingListReport</name>
    <message>
        <source>Cutting list</source>
        <translation>قائمة القص</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>صفحة </translation>
    </message>
    <message>
        <source>Bars</source>
        <extracomment>column of the cutting list: how many bars are cut the same way</extracomment>
        <translation>قضبان</translation>
    </message>
    <message>
        <source>Stock (mm)</source>
        <translation>طول القضيب (مم)</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>column of the cutting list: a new bar or a kept offcut</extracomment>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Offcut (mm)</source>
        <translation>المتبقي (مم)</translation>
    </message>
    <message>
        <source>Offcut is</source>
        <extracomment>column of the cutting list: whether the offcut is kept or scrap</extracomment>
        <translation>المتبقي</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>column of the cutting list: the piece&apos;s place in the cutting order</extracomment>
        <translation>القص</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>الطول (مم)</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>رقم الطلبية</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>سطر</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>البطاقة</translation>
    </message>
    <message>
        <source>Diameter %1 mm</source>
        <translation>القطر %1 مم</translation>
    </message>
    <message>
        <source>Diameter %1 mm: %2</source>
        <translation>القطر %1 مم: %2</translation>
    </message>
    <message>
        <source>remnant</source>
        <translation>بقية</translation>
    </message>
    <message>
        <source>new bar</source>
        <translation>قضيب جديد</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>محفوظ</translation>
    </message>
    <message>
        <source>scrap</source>
        <translation>هالك</translation>
    </message>
    <message>
        <source>Remnants used</source>
        <translation>بقايا مستعملة</translation>
    </message>
    <message>
        <source>Remnants made</source>
        <translation>بقايا ناتجة</translation>
    </message>
    <message>
        <source>Scrap (mm)</source>
        <translation>الهالك (مم)</translation>
    </message>
    <message>
        <source>Scrap (kg)</source>
        <translation>الهالك (كغ)</translation>
    </message>
    <message>
        <source>Scrap %</source>
        <translation>الهالك %</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <extracomment>the least number of bars any plan needs</extracomment>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>Nothing to cut.</source>
        <translation>لا شيء للقص.</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>جميع الأصناف</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>أسطر مستثناة</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>تحذيرات</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (تابع)</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>الطلبية %1</translation>
    </message>
    <message>
        <source>Orders %1-%2</source>
        <translation>الطلبيات %1-%2</translation>
    </message>
</context>
<context>
    <name>cutting::CuttingPlanWindow</name>
    <message>
        <source>The stock lengths must be whole millimetres between %1 and %2, separated by commas, for example 12000,14000.</source>
        <translation>يجب أن تكون أطوال القضبان في المخزون أعداداً صحيحة بالمليمتر بين %1 و%2، تفصل بينها فواصل، مثلاً 12000,14000.</translation>
    </message>
    <message>
        <source>This plan neither makes nor uses a remnant.</source>
        <translation>هذه الخطة لا تنتج بقايا ولا تستعمل بقايا.</translation>
    </message>
    <message>
        <source>Keep the %1 offcuts this plan makes as remnants and take the %2 remnants it uses from the remnant stock?</source>
        <translation>هل تحفظ %1 من القطع المتبقية التي تنتجها هذه الخطة كبقايا وتسحب %2 من البقايا التي تستعملها من مخزون البقايا؟</translation>
    </message>
    <message>
        <source>The remnants were recorded.</source>
        <translation>تم تسجيل البقايا.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>خطة القص</translation>
    </message>
    <message>
        <source>Stock lengths (mm)</source>
        <translation>أطوال القضبان في المخزون (مم)</translation>
    </message>
    <message>
        <source>Shortest kept offcut (mm)</source>
        <translation>أقصر قطعة متبقية تحفظ (مم)</translation>
    </message>
    <message>
        <source>Keep long offcuts as remnants</source>
        <translation>حفظ القطع المتبقية الطويلة كبقايا</translation>
    </message>
    <message>
        <source>Cut from remnants first</source>
        <translation>القص من البقايا أولاً</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>قضبان</translation>
    </message>
    <message>
        <source>Remnants used</source>
        <translation>بقايا مستعملة</translation>
    </message>
    <message>
        <source>Remnants made</source>
        <translation>بقايا ناتجة</translation>
    </message>
    <message>
        <source>Scrap (mm)</source>
        <translation>الهالك (مم)</translation>
    </message>
    <message>
        <source>Scrap (kg)</source>
        <translation>الهالك (كغ)</translation>
    </message>
    <message>
        <source>Scrap %</source>
        <translation>الهالك %</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>Press Plan to plan the cutting.</source>
        <translation>اضغط على تخطيط لتخطيط القص.</translation>
    </message>
    <message>
        <source>Nothing to cut.</source>
        <translation>لا شيء للقص.</translation>
    </message>
    <message>
        <source>Lines left out: %1   Warnings: %2</source>
        <translation>أسطر مستثناة: %1   تحذيرات: %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>تخطيط</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Keep remnants</source>
        <translation>حفظ البقايا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Remnant stock</source>
        <translation>مخزون البقايا</translation>
    </message>
</context>
<context>
    <name>cutting::CuttingPlanner</name>
    <message>
        <source>already in a loading document</source>
        <translation>موجود في مستند تحميل</translation>
    </message>
    <message>
        <source>longer than the longest stock bar: needs a lap or a special bar</source>
        <translation>أطول من أطول قضيب في المخزون: يحتاج إلى تراكب أو قضيب خاص</translation>
    </message>
    <message>
        <source>Order %1, line %2: the amount %3 is not whole; %4 pieces are planned.</source>
        <translation>الطلبية %1، السطر %2: الكمية %3 ليست عددًا صحيحًا؛ خُطط لـ %4 قطع.</translation>
    </message>
    <message>
        <source>mesh: sold whole</source>
        <translation>شبكة: تباع كاملة</translation>
    </message>
    <message>
        <source>unit item: not cut</source>
        <translation>صنف بالوحدة: لا يقص</translation>
    </message>
    <message>
        <source>spiral: made from coil</source>
        <translation>حلزون: يصنع من لفة</translation>
    </message>
    <message>
        <source>pile: planned as a whole</source>
        <translation>خازوق: يخطط ككل</translation>
    </message>
    <message>
        <source>sold whole at this length</source>
        <translation>يباع كاملاً بهذا الطول</translation>
    </message>
    <message>
        <source>no length to cut</source>
        <translation>لا طول للقص</translation>
    </message>
</context>
<context>
    <name>cutting::RemnantStock</name>
    <message>
        <source>The length is in whole millimetres, from 1 to %1.</source>
        <translation>الطول بالمليمترات الصحيحة، من 1 إلى %1.</translation>
    </message>
    <message>
        <source>The count is a whole number from 0 to %1.</source>
        <translation>العدد رقم صحيح من 0 إلى %1.</translation>
    </message>
    <message>
        <source>This offcut is no longer in the remnant stock; the list was read again.</source>
        <translation>هذه البقية لم تعد في مخزون البقايا؛ أعيدت قراءة القائمة.</translation>
    </message>
</context>
<context>
    <name>cutting::RemnantsWindow</name>
    <message>
        <source>%1 offcuts, %2 m in all</source>
        <translation>%1 بقايا، %2 م في المجموع</translation>
    </message>
    <message>
        <source>Remove the offcuts of %1 mm from the remnant stock?</source>
        <translation>هل تزيل البقايا بطول %1 مم من مخزون البقايا؟</translation>
    </message>
    <message>
        <source>Remnant stock</source>
        <translation>مخزون البقايا</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>الطول (مم)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>From order</source>
        <translation>من الطلبية</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>The database server %1 could not be reached or refused the connection.</source>
        <translation>تعذّر الوصول إلى خادم قاعدة البيانات %1 أو أنه رفض الاتصال.</translation>
    </message>
    <message>
        <source>The database is busy: another workstation is using it. Try again in a moment.</source>
        <translation>قاعدة البيانات مشغولة: جهاز آخر يستخدمها. حاول مرة أخرى بعد لحظة.</translation>
    </message>
    <message>
        <source>The disk that holds the database is full. Free some space and try again.</source>
        <translation>القرص الذي يحمل قاعدة البيانات ممتلئ. حرّر بعض المساحة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The database is damaged. Restore it from a backup copy.</source>
        <translation>قاعدة البيانات تالفة. استعدها من نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The connection to the database server %1 was lost.</source>
        <translation>انقطع الاتصال بخادم قاعدة البيانات %1.</translation>
    </message>
    <message>
        <source>The change was refused by the database.</source>
        <translation>رفضت قاعدة البيانات التغيير.</translation>
    </message>
    <message>
        <source>The database file %1 could not be opened: the password is wrong or the file is not a Bendwright database.</source>
        <translation>تعذّر فتح ملف قاعدة البيانات %1: كلمة المرور خاطئة أو أن الملف ليس قاعدة بيانات Bendwright.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged. Restore it from a backup copy.</source>
        <translation>ملف قاعدة البيانات %1 تالف. استعده من نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The database file %1 could not be opened.</source>
        <translation>تعذّر فتح ملف قاعدة البيانات %1.</translation>
    </message>
    <message>
        <source>No database password is set (DatabasePassword in the settings file).</source>
        <translation>لم تُحدَّد كلمة مرور لقاعدة البيانات (DatabasePassword في ملف الإعدادات).</translation>
    </message>
    <message>
        <source>The database file %1 does not exist.</source>
        <translation>ملف قاعدة البيانات %1 غير موجود.</translation>
    </message>
    <message>
        <source>The copy %1 is not encrypted.</source>
        <translation>النسخة %1 غير مشفّرة.</translation>
    </message>
    <message>
        <source>The copy %1 failed its check.</source>
        <translation>النسخة %1 لم تجتز الفحص.</translation>
    </message>
    <message>
        <source>The backup copy could not be written to %1.</source>
        <translation>تعذّرت كتابة النسخة الاحتياطية إلى %1.</translation>
    </message>
    <message>
        <source>The file has %1 bytes, but its %2 pages take %3 bytes: it was cut short or changed.</source>
        <translation>حجم الملف %1 بايت، لكن صفحاته الـ %2 تشغل %3 بايت: لقد اقتُطع أو تغيّر.</translation>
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
    <name>db::RemnantRepository</name>
    <message>
        <source>A kept offcut of %1 mm that the plan uses was taken or changed at another workstation meanwhile; nothing was written. Make the plan again.</source>
        <translation>بقية بطول %1 مم تستخدمها الخطة أُخذت أو تغيّرت في جهاز آخر في الأثناء؛ لم يُكتب شيء. أعد إعداد الخطة.</translation>
    </message>
</context>
<context>
    <name>db::SchemaSetup</name>
    <message>
        <source>The database is damaged; it was not upgraded and nothing was changed. Restore it from a backup, or repair it first.</source>
        <translation>قاعدة البيانات تالفة؛ لم تتم ترقيتها ولم يتغير شيء. استعدها من نسخة احتياطية، أو أصلحها أولًا.</translation>
    </message>
</context>
<context>
    <name>exchange::ExchangeWindows</name>
    <message>
        <source>Order import wizard</source>
        <translation>معالج استيراد الطلبية</translation>
    </message>
    <message>
        <source>Transfer files (bw*.ndb)</source>
        <translation>ملفات النقل (bw*.ndb)</translation>
    </message>
    <message>
        <source>Order been imported successfully, do you want to delete imported file?</source>
        <translation>تم استيراد الطلبية بنجاح، هل تريد حذف ملف الاستيراد؟</translation>
    </message>
</context>
<context>
    <name>exchange::MailAccountDialog</name>
    <message>
        <source>Do you want to save</source>
        <translation>هل تريد الحفظ</translation>
    </message>
    <message>
        <source>EMail System Settings.</source>
        <translation>إعدادات البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>To Send Your EMail:</source>
        <translation>لإرسال بريدك:</translation>
    </message>
    <message>
        <source>Send with the system&apos;s own mail account</source>
        <translation>الإرسال بحساب البريد الخاص بالنظام</translation>
    </message>
    <message>
        <source>Use The Outlook.</source>
        <translation>استخدام برنامج البريد.</translation>
    </message>
    <message>
        <source>Account properties</source>
        <translation>خصائص الحساب</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Host(SMTP)</source>
        <translation>الخادم (SMTP)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Login</source>
        <extracomment>the user name of the mail account</extracomment>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Default Body:</source>
        <translation>النص الافتراضي:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>exchange::MailClient</name>
    <message>
        <source>The attachment %1 could not be read.</source>
        <translation>تعذرت قراءة المرفق %1.</translation>
    </message>
    <message>
        <source>connecting to %1</source>
        <translation>الاتصال بـ %1</translation>
    </message>
    <message>
        <source>setting up the encrypted connection (TLS)</source>
        <translation>إنشاء الاتصال المشفّر (TLS)</translation>
    </message>
    <message>
        <source>waiting for the server&apos;s greeting</source>
        <translation>انتظار تحية الخادم</translation>
    </message>
    <message>
        <source>waiting for the answer to the message</source>
        <translation>انتظار الرد على الرسالة</translation>
    </message>
    <message>
        <source>waiting for the answer to %1</source>
        <translation>انتظار الرد على %1</translation>
    </message>
    <message>
        <source>The mail took longer than %1 seconds and was stopped while %2.</source>
        <translation>استغرق إرسال البريد أكثر من %1 ثانية وأُوقف أثناء %2.</translation>
    </message>
    <message>
        <source>The mail server stopped answering: nothing for %1 seconds while %2.</source>
        <translation>توقف خادم البريد عن الرد: لا شيء خلال %1 ثانية أثناء %2.</translation>
    </message>
    <message>
        <source>The server refused the connection: %1</source>
        <translation>رفض الخادم الاتصال: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>رُفض %1: %2</translation>
    </message>
    <message>
        <source>The server offers no encrypted connection (STARTTLS), and the password is never sent unencrypted: nothing was sent. Use the server&apos;s TLS port (465) or a server that offers STARTTLS.</source>
        <translation>لا يوفّر الخادم اتصالًا مشفّرًا (STARTTLS)، وكلمة المرور لا تُرسل أبدًا دون تشفير: لم يُرسل شيء. استخدم منفذ TLS الخاص بالخادم (465) أو خادمًا يوفّر STARTTLS.</translation>
    </message>
</context>
<context>
    <name>exchange::MailProgressWindow</name>
    <message>
        <source>Please Wait ...</source>
        <translation>يرجى الانتظار ...</translation>
    </message>
    <message>
        <source>Sending Mail to :</source>
        <translation>إرسال البريد إلى :</translation>
    </message>
</context>
<context>
    <name>exchange::MailSettingsStore</name>
    <message>
        <source>The password may hold only letters, digits and signs of the Hebrew code page (Windows-1255).</source>
        <translation>يمكن أن تحتوي كلمة المرور فقط على حروف وأرقام ورموز ترميز العبرية (Windows-1255).</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 32767.</source>
        <translation>يجب أن يكون المنفذ رقمًا من 1 إلى 32767.</translation>
    </message>
</context>
<context>
    <name>exchange::OrderExportDialog</name>
    <message>
        <source>Save To File.</source>
        <translation>حفظ في ملف.</translation>
    </message>
    <message>
        <source>The message was handed to the mail program; send it from there.</source>
        <translation>سُلّمت الرسالة إلى برنامج البريد؛ أرسلها من هناك.</translation>
    </message>
    <message>
        <source>E-mail was sent successfully</source>
        <translation>تم إرسال البريد بنجاح</translation>
    </message>
    <message>
        <source>Order export wizard</source>
        <translation>معالج تصدير الطلبية</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>المرسل:</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <translation>رقم الطلبية:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>the customer&apos;s name</extracomment>
        <translation>اسم الزبون:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>the site&apos;s name</extracomment>
        <translation>اسم الموقع:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Export package</source>
        <translation>تصدير الرزم</translation>
    </message>
    <message>
        <source>From package:</source>
        <translation>من رزمة:</translation>
    </message>
    <message>
        <source>To package:</source>
        <translation>حتى رزمة:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>المورد:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>حفظ في ملف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>exchange::OrderImport</name>
    <message>
        <source>Order %1 does not exist.</source>
        <translation>الطلبية %1 غير موجودة.</translation>
    </message>
    <message>
        <source>The sender&apos;s order number &quot;%1&quot; is not a whole number, so it cannot become the customer&apos;s order number. Correct it and import again.</source>
        <translation>رقم طلبية المرسل &quot;%1&quot; ليس عددًا صحيحًا، فلا يمكن أن يصبح رقم طلبية الزبون. صحّحه واستورد مرة أخرى.</translation>
    </message>
    <message>
        <source>line %1 (item %2)</source>
        <translation>السطر %1 (الصنف %2)</translation>
    </message>
    <message>
        <source>These items are not in the item catalogue; the lines keep the weight they were sent with: %1</source>
        <translation>هذه الأصناف غير موجودة في قائمة الأصناف؛ تحتفظ الأسطر بالوزن الذي أُرسلت به: %1</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file would weigh %2 kg by this catalogue&apos;s weight per metre; a line weighs from %3 to %4 kg. Nothing was imported.</source>
        <translation>سيزن السطر %1 في ملف النقل %2 كغ حسب الوزن للمتر في قائمة الأصناف هنا؛ وزن السطر من %3 إلى %4 كغ. لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>The transfer file holds no order lines; nothing was imported.</source>
        <translation>ملف النقل لا يحتوي على أسطر طلبية؛ لم يُستورد شيء.</translation>
    </message>
</context>
<context>
    <name>exchange::OrderImportDialog</name>
    <message>
        <source>Cann&apos;t find data</source>
        <translation>لا يمكن العثور على بيانات</translation>
    </message>
    <message>
        <source>Order import wizard</source>
        <translation>معالج استيراد الطلبية</translation>
    </message>
    <message>
        <source>(Sender)</source>
        <translation>(المرسل)</translation>
    </message>
    <message>
        <source>Customer order No.:</source>
        <translation>رقم طلبية الزبون:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>the site&apos;s name</extracomment>
        <translation>اسم الموقع:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>the customer&apos;s name</extracomment>
        <translation>اسم الزبون:</translation>
    </message>
    <message>
        <source>Add to order No.:</source>
        <translation>أضف إلى الطلبية رقم:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>F9 or double-click: choose the customer</source>
        <translation>F9 أو نقر مزدوج: اختيار الزبون</translation>
    </message>
</context>
<context>
    <name>exchange::SendMailDialog</name>
    <message>
        <source>E-mail details</source>
        <translation>تفاصيل البريد</translation>
    </message>
    <message>
        <source>To Send Your EMail:</source>
        <translation>لإرسال بريدك:</translation>
    </message>
    <message>
        <source>Send with the system&apos;s own mail account</source>
        <translation>الإرسال بحساب البريد الخاص بالنظام</translation>
    </message>
    <message>
        <source>Use The Outlook.</source>
        <translation>استخدام برنامج البريد.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>الخادم:</translation>
    </message>
    <message>
        <source>Login:</source>
        <extracomment>the user name of the mail account</extracomment>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>the sender of the mail</extracomment>
        <translation>من:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Account properties</source>
        <translation>خصائص الحساب</translation>
    </message>
    <message>
        <source>Use the desktop mail program - its own account properties are used</source>
        <translation>استخدام برنامج البريد في الحاسوب - تُستخدم خصائص حسابه</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>إرسال البريد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>exchange::TransferFile</name>
    <message>
        <source>Cann&apos;t find data</source>
        <translation>لا يمكن العثور على بيانات</translation>
    </message>
    <message>
        <source>The transfer file is damaged: record %1, field %2 holds an impossible value.</source>
        <translation>ملف النقل تالف: السجل %1، الحقل %2 يحتوي على قيمة غير ممكنة.</translation>
    </message>
    <message>
        <source>No password for transfer files is set (TransferPassword in the settings file).</source>
        <translation>لم تُحدَّد كلمة مرور لملفات النقل (TransferPassword في ملف الإعدادات).</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>تعذرت كتابة الملف %1: %2</translation>
    </message>
    <message>
        <source>No temporary folder for reading the file.</source>
        <translation>لا يوجد مجلد مؤقت لقراءة الملف.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>تعذرت قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The transfer file holds more lines than an order can.</source>
        <translation>ملف النقل يحتوي على أسطر أكثر مما تتسع له الطلبية.</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file is %2 m long; a line&apos;s length is from %3 to %4 m. Nothing was imported.</source>
        <translation>طول السطر %1 في ملف النقل %2 م؛ طول السطر من %3 إلى %4 م. لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file has the amount %2; a line&apos;s amount is from %3 to %4. Nothing was imported.</source>
        <translation>كمية السطر %1 في ملف النقل %2؛ كمية السطر من %3 إلى %4. لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file weighs %2 kg; a line weighs from %3 to %4 kg. Nothing was imported.</source>
        <translation>وزن السطر %1 في ملف النقل %2 كغ؛ وزن السطر من %3 إلى %4 كغ. لم يُستورد شيء.</translation>
    </message>
</context>
<context>
    <name>importing::BvbsImport</name>
    <message>
        <source>no bar of diameter %1 mm in the item catalogue</source>
        <translation>لا يوجد في كتالوج الأصناف قضيب بقطر %1 مم</translation>
    </message>
    <message>
        <source>the geometry cannot be drawn as a shape</source>
        <translation>لا يمكن رسم الهندسة كشكل</translation>
    </message>
    <message>
        <source>arc %1: radius %2 mm kept as %3 mm</source>
        <translation>القوس %1: نصف القطر %2 مم حُفظ كـ %3 مم</translation>
    </message>
    <message>
        <source>leg %1: %2 mm kept as %3 mm</source>
        <translation>الضلع %1: %2 مم حُفظ كـ %3 مم</translation>
    </message>
    <message>
        <source>a leg is longer than a shape keeps (%1 cm)</source>
        <translation>ضلع أطول مما يحفظه الشكل (%1 سم)</translation>
    </message>
    <message>
        <source>the length %1 mm differs from the sum of the legs, %2 mm</source>
        <translation>الطول %1 مم يختلف عن مجموع الأضلاع، %2 مم</translation>
    </message>
    <message>
        <source>the bar mark &quot;%1&quot; is cut to %2 characters</source>
        <translation>علامة القضيب &quot;%1&quot; قُصّت إلى %2 حرفاً</translation>
    </message>
    <message>
        <source>the line would weigh %1 kg; a line weighs from %2 to %3 kg</source>
        <translation>سيزن السطر %1 كغ؛ يزن السطر من %2 إلى %3 كغ</translation>
    </message>
    <message>
        <source>the record&apos;s weight %1 kg differs from the catalogue&apos;s %2 kg by more than 2 %</source>
        <translation>وزن السجل %1 كغ يختلف عن وزن الكتالوج %2 كغ بأكثر من 2 %</translation>
    </message>
</context>
<context>
    <name>importing::ImportAppend</name>
    <message>
        <source>You may only view orders; nothing was imported.</source>
        <translation>يمكنك عرض الطلبيات فقط؛ لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>No row of the file can be added; nothing was imported.</source>
        <translation>لا يوجد في الملف سطر يمكن إضافته؛ لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Order %1 does not exist.</source>
        <translation>الطلبية %1 غير موجودة.</translation>
    </message>
    <message>
        <source>The shapes catalogue has no free number left; nothing was imported.</source>
        <translation>لم يبق رقم شاغر في كتالوج الأشكال؛ لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Row %1: %2 Nothing was imported.</source>
        <translation>السطر %1: %2 لم يُستورد شيء.</translation>
    </message>
</context>
<context>
    <name>importing::ImportFile</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>لا يمكن قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB; nothing was read.</source>
        <translation>الملف %1 أكبر من %2 ميغابايت؛ لم يُقرأ شيء.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>لا يمكن قراءة الملف %1: %2</translation>
    </message>
    <message>
        <source>new shape</source>
        <translation>شكل جديد</translation>
    </message>
    <message>
        <source>shape %1</source>
        <translation>الشكل %1</translation>
    </message>
    <message>
        <source>item %1, %2 × %3 m, %4, %5 kg</source>
        <extracomment>item number, amount × length in metres, the shape, the weight</extracomment>
        <translation>الصنف %1، %2 × %3 م، %4، %5 كغ</translation>
    </message>
</context>
<context>
    <name>importing::ImportLineMaker</name>
    <message>
        <source>the line was not saved</source>
        <translation>لم يُحفظ السطر</translation>
    </message>
</context>
<context>
    <name>importing::ImportWindow</name>
    <message>
        <source>Import schedule</source>
        <translation>استيراد جدول التسليح</translation>
    </message>
    <message>
        <source>Open file…</source>
        <translation>فتح ملف…</translation>
    </message>
    <message>
        <source>Skip row</source>
        <translation>تخطي السطر</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>إضافة إلى الطلبية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>السطر</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Reason / warnings</source>
        <translation>السبب / التحذيرات</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>سطر</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>لم يُختر ملف</translation>
    </message>
    <message>
        <source>Customer files (*.abs *.csv *.xlsx);;All files (*)</source>
        <translation>ملفات الزبون (*.abs *.csv *.xlsx);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>accepted, with warnings</source>
        <translation>مقبول، مع تحذيرات</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>needs a shape</source>
        <translation>يحتاج إلى شكل</translation>
    </message>
    <message>
        <source>%1 accepted (%2 skipped), %3 refused, %4 need a shape</source>
        <translation>%1 مقبول (%2 متخطى)، %3 مرفوض، %4 يحتاج إلى شكل</translation>
    </message>
    <message>
        <source>Columns and codes</source>
        <translation>الأعمدة والرموز</translation>
    </message>
    <message>
        <source>Which column of a schedule holds what, and the shape of each shape code</source>
        <translation>أي عمود في جدول التسليح يحمل ماذا، وشكل كل رمز شكل</translation>
    </message>
    <message>
        <source>The text encoding of a CSV schedule without a byte-order mark</source>
        <translation>ترميز نص جدول قضبان CSV بلا علامة ترتيب البايتات</translation>
    </message>
</context>
<context>
    <name>importing::ScheduleCodes</name>
    <message>
        <source>A shape code is empty.</source>
        <translation>أحد رموز الأشكال فارغ.</translation>
    </message>
    <message>
        <source>The shape code %1 appears twice.</source>
        <translation>رمز الشكل %1 مكرر.</translation>
    </message>
    <message>
        <source>Shape code %1 has no shape number.</source>
        <translation>رمز الشكل %1 بلا رقم شكل.</translation>
    </message>
    <message>
        <source>Shape code %1: the catalogue has no shape %2.</source>
        <translation>رمز الشكل %1: لا يوجد في الكتالوج الشكل %2.</translation>
    </message>
    <message>
        <source>Shape code %1: shape %2 has %3 ribs; give one letter for each (A-E, R, or - to keep the catalogue length).</source>
        <translation>رمز الشكل %1: للشكل %2 عدد %3 أضلاع؛ أعطِ حرفًا لكل ضلع (A-E أو R أو - للإبقاء على طول الكتالوج).</translation>
    </message>
</context>
<context>
    <name>importing::ScheduleImport</name>
    <message>
        <source>the length is not a number</source>
        <translation>الطول ليس رقمًا</translation>
    </message>
    <message>
        <source>the length is not above zero</source>
        <translation>الطول ليس أكبر من صفر</translation>
    </message>
    <message>
        <source>dimension %1 is not a number</source>
        <translation>البعد %1 ليس رقمًا</translation>
    </message>
    <message>
        <source>dimension %1 is not above zero</source>
        <translation>البعد %1 ليس أكبر من صفر</translation>
    </message>
    <message>
        <source>the number of members is not a number above zero</source>
        <translation>عدد العناصر ليس رقمًا أكبر من صفر</translation>
    </message>
    <message>
        <source>the number of bars in each member is not a number above zero</source>
        <translation>عدد القضبان في كل عنصر ليس رقمًا أكبر من صفر</translation>
    </message>
    <message>
        <source>the number of bars is missing</source>
        <translation>عدد القضبان مفقود</translation>
    </message>
    <message>
        <source>the total number of bars is not a number above zero</source>
        <translation>العدد الكلي للقضبان ليس رقمًا أكبر من صفر</translation>
    </message>
    <message>
        <source>total number %1 differs from members × bars in each (%2)</source>
        <translation>العدد الكلي %1 يختلف عن عدد العناصر × القضبان في كل عنصر (%2)</translation>
    </message>
    <message>
        <source>the diameter is missing</source>
        <translation>القطر مفقود</translation>
    </message>
    <message>
        <source>the diameter %1 is not a whole number of millimetres</source>
        <translation>القطر %1 ليس عددًا صحيحًا من المليمترات</translation>
    </message>
    <message>
        <source>no bar item of diameter %1 mm</source>
        <translation>لا يوجد صنف قضيب بقطر %1 مم</translation>
    </message>
    <message>
        <source>the number of bars is above %1</source>
        <translation>عدد القضبان أكبر من %1</translation>
    </message>
    <message>
        <source>bar mark %1 cut to %2 characters</source>
        <translation>علامة القضيب %1 قُصّت إلى %2 حرفًا</translation>
    </message>
    <message>
        <source>needs a shape (no shape code)</source>
        <translation>يحتاج إلى شكل (لا يوجد رمز شكل)</translation>
    </message>
    <message>
        <source>needs a shape (code %1 has none)</source>
        <translation>يحتاج إلى شكل (الرمز %1 بلا شكل)</translation>
    </message>
    <message>
        <source>code %1 gives dimensions to %2 ribs; shape %3 has %4</source>
        <translation>الرمز %1 يعطي أبعادًا لـ %2 أضلاع؛ للشكل %3 عدد %4</translation>
    </message>
    <message>
        <source>dimension %1 is missing</source>
        <translation>البعد %1 مفقود</translation>
    </message>
    <message>
        <source>dimension %1 is longer than %2 m</source>
        <translation>البعد %1 أطول من %2 م</translation>
    </message>
    <message>
        <source>shape %1 cannot be read</source>
        <translation>تعذّرت قراءة الشكل %1</translation>
    </message>
    <message>
        <source>length %1 m differs from the shape&apos;s %2 m</source>
        <translation>الطول %1 م يختلف عن طول الشكل %2 م</translation>
    </message>
    <message>
        <source>the length is missing</source>
        <translation>الطول مفقود</translation>
    </message>
    <message>
        <source>the length is above %1 m</source>
        <translation>الطول أكبر من %1 م</translation>
    </message>
    <message>
        <source>the line&apos;s weight is above %1 kg</source>
        <translation>وزن السطر أكبر من %1 كغ</translation>
    </message>
    <message>
        <source>Bar mark</source>
        <translation>علامة القضيب</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Shape code</source>
        <translation>رمز الشكل</translation>
    </message>
    <message>
        <source>Number of members</source>
        <translation>عدد العناصر</translation>
    </message>
    <message>
        <source>Bars in each</source>
        <translation>القضبان في كل عنصر</translation>
    </message>
    <message>
        <source>Total number</source>
        <translation>العدد الكلي</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Choose the column of the diameter.</source>
        <translation>اختر عمود القطر.</translation>
    </message>
    <message>
        <source>Choose the column of the shape code.</source>
        <translation>اختر عمود رمز الشكل.</translation>
    </message>
    <message>
        <source>Choose the column of the total number, or those of the number of members and the bars in each.</source>
        <translation>اختر عمود العدد الكلي، أو عمودي عدد العناصر والقضبان في كل عنصر.</translation>
    </message>
    <message>
        <source>Choose the unit of the dimensions.</source>
        <translation>اختر وحدة الأبعاد.</translation>
    </message>
    <message>
        <source>The schedule has no header row.</source>
        <translation>لا يوجد في جدول التسليح سطر عناوين.</translation>
    </message>
    <message>
        <source>The column mapping %1 is not complete: %2</source>
        <translation>ربط الأعمدة %1 غير مكتمل: %2</translation>
    </message>
    <message>
        <source>The schedule&apos;s header has no column %1, which the mapping %2 names.</source>
        <translation>لا يوجد في عناوين جدول التسليح العمود %1 الذي يذكره الربط %2.</translation>
    </message>
    <message>
        <source>No column mapping fits this schedule&apos;s header; map its columns first.</source>
        <translation>لا يناسب أي ربط أعمدة عناوين جدول التسليح هذا؛ اربط أعمدته أولًا.</translation>
    </message>
    <message>
        <source>There is no column mapping named %1.</source>
        <translation>لا يوجد ربط أعمدة باسم %1.</translation>
    </message>
</context>
<context>
    <name>importing::TableReader</name>
    <message>
        <source>Row %1 has more than %2 columns.</source>
        <translation>في السطر %1 أكثر من %2 عمود.</translation>
    </message>
    <message>
        <source>Cell %1 holds more than %2 characters.</source>
        <translation>في الخلية %1 أكثر من %2 حرف.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows.</source>
        <translation>في الملف أكثر من %1 سطر.</translation>
    </message>
    <message>
        <source>The file is not a readable XLSX workbook (%1).</source>
        <translation>الملف ليس مصنف XLSX قابلًا للقراءة (%1).</translation>
    </message>
    <message>
        <source>The workbook has no part %1.</source>
        <translation>لا يوجد في المصنف الجزء %1.</translation>
    </message>
    <message>
        <source>The workbook is damaged: its part %1 cannot be read%2.</source>
        <translation>المصنف تالف: تعذّرت قراءة الجزء %1%2.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 unpacks to more than %2 MB or more than %3 times its packed size (%4 bytes); it is not read.</source>
        <translation>الجزء %1 من المصنف يُفك إلى أكثر من %2 ميغابايت أو أكثر من %3 ضعف حجمه المضغوط (%4 بايت)؛ لم تتم قراءته.</translation>
    </message>
    <message>
        <source>The workbook is damaged: its part %1 is not well-formed (%2).</source>
        <translation>المصنف تالف: الجزء %1 غير سليم البنية (%2).</translation>
    </message>
    <message>
        <source>The file is a zip package but holds no worksheet.</source>
        <translation>الملف حزمة zip لكنه لا يحتوي على ورقة عمل.</translation>
    </message>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>لا توجد ورقة في المصنف.</translation>
    </message>
    <message>
        <source>A text of the workbook holds more than %1 characters.</source>
        <translation>نص في المصنف يحتوي على أكثر من %1 حرف.</translation>
    </message>
    <message>
        <source>The sheet has more than %1 rows.</source>
        <translation>في الورقة أكثر من %1 سطر.</translation>
    </message>
    <message>
        <source>The workbook is damaged: %1 is not a cell.</source>
        <translation>المصنف تالف: %1 ليس خلية.</translation>
    </message>
    <message>
        <source>The workbook is damaged: cell %1 names a text it does not have.</source>
        <translation>المصنف تالف: الخلية %1 تشير إلى نص غير موجود فيه.</translation>
    </message>
    <message>
        <source>The workbook is damaged: its rows are out of order.</source>
        <translation>المصنف تالف: أسطره ليست بالترتيب.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>تعذّرت قراءة الملف %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB; it is not read.</source>
        <translation>الملف %1 أكبر من %2 ميغابايت؛ لم تتم قراءته.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: choose its encoding (Windows-1255 Hebrew or Windows-1256 Arabic).</source>
        <translation>الملف ليس نصًا بترميز UTF-8: اختر ترميزه (Windows-1255 العبرية أو Windows-1256 العربية).</translation>
    </message>
    <message>
        <source>This system cannot decode %1 text.</source>
        <translation>لا يستطيع هذا النظام فك ترميز النص %1.</translation>
    </message>
    <message>
        <source>Out of memory while reading the file.</source>
        <translation>نفدت الذاكرة أثناء قراءة الملف.</translation>
    </message>
    <message>
        <source>The file cannot be read as CSV (%1).</source>
        <translation>تعذّرت قراءة الملف بصيغة CSV (%1).</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>لا توجد أسطر في الملف.</translation>
    </message>
    <message>
        <source>The workbook has no sheet named %1.</source>
        <translation>لا توجد في المصنف ورقة باسم %1.</translation>
    </message>
    <message>
        <source>The workbook has no sheet %1.</source>
        <translation>لا توجد في المصنف الورقة %1.</translation>
    </message>
    <message>
        <source>The sheet holds no rows.</source>
        <translation>لا توجد أسطر في الورقة.</translation>
    </message>
</context>
<context>
    <name>importing::ui::ScheduleMappingDialog</name>
    <message>
        <source>Give the column mapping a name.</source>
        <translation>أعطِ ربط الأعمدة اسمًا.</translation>
    </message>
    <message>
        <source>Bar schedules</source>
        <translation>جداول التسليح</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Shape codes</source>
        <translation>رموز الأشكال</translation>
    </message>
    <message>
        <source>Mapping:</source>
        <translation>الربط:</translation>
    </message>
    <message>
        <source>Customer No.:</source>
        <translation>رقم الزبون:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>الوحدة:</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Ribs</source>
        <translation>الأضلاع</translation>
    </message>
    <message>
        <source>Dimension of each rib (%1)</source>
        <translation>بُعد كل ضلع (%1)</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>رمز جديد</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>إزالة الرمز</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>masterdata::AccountEditor</name>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Code</source>
        <extracomment>postal code</extracomment>
        <translation>الرمز البريدي</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Cel</source>
        <translation>الجوال</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>الفاكس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>البلدة</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>ملاحظات</translation>
    </message>
</context>
<context>
    <name>masterdata::AccountForm</name>
    <message>
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>الموردون</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>المفتاح:</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>the account&apos;s key number</extracomment>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Cel:</source>
        <translation>الجوال:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>الفاكس:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>البلدة:</translation>
    </message>
    <message>
        <source>Code:</source>
        <comment>postal code</comment>
        <translation>الرمز البريدي:</translation>
    </message>
    <message>
        <source>Area code:</source>
        <translation>الرمز البريدي:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>جهة الاتصال:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Customer&apos;s Sites</source>
        <translation>مواقع الزبون</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>button: add a site to the customer</extracomment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>site</comment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>site</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Data changed but not saved, continue anyway?</source>
        <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>هل تريد حقا الحذف؟</translation>
    </message>
    <message>
        <source>Data been changed but NOT saved, do you want to continue?</source>
        <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do really want to delete current record?</source>
        <translation>هل تريد حقاً حذف السجل الحالي؟</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>تصفح</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>masterdata::AccountLookupDialog</name>
    <message>
        <source>Acc not found</source>
        <translation>الحساب غير موجود</translation>
    </message>
    <message>
        <source>Search by - Key / Name</source>
        <translation>بحث حسب - المفتاح / الاسم</translation>
    </message>
    <message>
        <source>Enter a Key</source>
        <translation>أدخل مفتاحا</translation>
    </message>
    <message>
        <source>Enter a Name</source>
        <translation>أدخل اسما</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>masterdata::InputCheck</name>
    <message>
        <source>%1: a line break cannot be stored here.</source>
        <translation>%1: لا يمكن حفظ سطر جديد هنا.</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters; you typed %3.</source>
        <translation>%1 يتسع لـ %2 حرفا على الأكثر؛ كتبت %3.</translation>
    </message>
    <message>
        <source>%1 must be filled in.</source>
        <translation>يجب تعبئة %1.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 يجب أن يكون عددا صحيحا.</translation>
    </message>
    <message>
        <source>%1 holds at most %2 digits.</source>
        <translation>%1 يتسع لـ %2 أرقام على الأكثر.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 يجب أن يكون بين %2 و %3.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 يجب أن يكون رقما.</translation>
    </message>
    <message>
        <source>%1 must be a date written as dd/mm/yyyy.</source>
        <translation>%1 يجب أن يكون تاريخًا بالشكل ⁦dd/mm/yyyy⁩</translation>
    </message>
</context>
<context>
    <name>masterdata::ItemsModel</name>
    <message>
        <source>P</source>
        <comment>item type: plain round bar</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <comment>item type: ribbed bar</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <comment>item type: mesh</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <comment>item type: unit item</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>The type must be empty (an ordinary bar) or one of: %1, %2 (ordinary bars), %3 (mesh item), %4 (unit item).</source>
        <translation>يجب أن يكون النوع فارغًا (قضيب عادي) أو أحد: %1، %2 (قضبان عادية)، %3 (صنف شبك)، %4 (صنف بالقطعة).</translation>
    </message>
    <message>
        <source>Item No. must be filled in.</source>
        <translation>يجب تعبئة رقم الصنف.</translation>
    </message>
    <message>
        <source>Item No. %1 exists already.</source>
        <translation>رقم الصنف %1 موجود مسبقًا.</translation>
    </message>
    <message>
        <source>The item could not be saved.</source>
        <translation>تعذّر حفظ الصنف.</translation>
    </message>
    <message>
        <source>Correct the item number, or delete the row with Ctrl+Delete.</source>
        <translation>صحّح رقم الصنف، أو احذف السطر بـ Ctrl+Delete.</translation>
    </message>
    <message>
        <source>The change was undone.</source>
        <translation>تم التراجع عن التغيير.</translation>
    </message>
    <message>
        <source>Item No.</source>
        <translation>رقم الصنف</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>the item&apos;s description</extracomment>
        <translation>وصف الصنف</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Weight cannot be negative.</source>
        <translation>لا يمكن أن يكون الوزن سالبا.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Weight (kg/m)</source>
        <translation>الوزن (كغ/م)</translation>
    </message>
    <message>
        <source>Stock (kg)</source>
        <translation>الكمية في المخزون (كغ)</translation>
    </message>
</context>
<context>
    <name>masterdata::ItemsWindow</name>
    <message>
        <source>This operation will take a while, do you want to continue?</source>
        <translation>قد تستغرق هذه العملية وقتا طويلا، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>حذف السجل؟</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>الأصناف</translation>
    </message>
    <message>
        <source>Stock balance calculation for selected item</source>
        <translation>احسب رصيد المخزون للصنف المحدد</translation>
    </message>
    <message>
        <source>Calc for all</source>
        <translation>احسب للكل</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>اعرض الكل</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>صنف جديد</translation>
    </message>
    <message>
        <source>To add an item press &quot;New item&quot;, Insert, or Down on the last row. Type in a cell, or press F2 or Enter, to change it; moving to another row saves the row. Ctrl+Delete deletes the current item.</source>
        <translation>لإضافة صنف اضغط &quot;صنف جديد&quot; أو Insert أو السهم للأسفل في السطر الأخير. لتغيير خلية اكتب فيها أو اضغط F2 أو Enter؛ الانتقال إلى سطر آخر يحفظ السطر. Ctrl+Delete يحذف الصنف الحالي.</translation>
    </message>
</context>
<context>
    <name>masterdata::ProcurementEditor</name>
    <message>
        <source>Name</source>
        <extracomment>the supplier&apos;s name</extracomment>
        <translation>اسم المورد</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>تاريخ الشراء</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>تاريخ التوريد</translation>
    </message>
    <message>
        <source>Interior order</source>
        <translation>طلبية داخلية</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>ملاحظات</translation>
    </message>
</context>
<context>
    <name>masterdata::ProcurementWindow</name>
    <message>
        <source>Purchase</source>
        <translation>المشتريات</translation>
    </message>
    <message>
        <source>Purchase doc No.:</source>
        <translation>رقم سند الشراء:</translation>
    </message>
    <message>
        <source>Supplier key:</source>
        <translation>مفتاح المورد:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Purchase date:</source>
        <translation>تاريخ الشراء:</translation>
    </message>
    <message>
        <source>Delivery date:</source>
        <translation>تاريخ التوريد:</translation>
    </message>
    <message>
        <source>Interior order</source>
        <translation>طلبية داخلية</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>المنتج:</translation>
    </message>
    <message>
        <source>Amount (kg)</source>
        <translation>الكمية (كغ):</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>الأصناف:</translation>
    </message>
    <message>
        <source>F9 or double-click: choose the supplier</source>
        <translation>F9 أو نقر مزدوج: اختيار المورد</translation>
    </message>
    <message>
        <source>F9 or double-click: choose the item</source>
        <translation>F9 أو نقر مزدوج: اختيار الصنف</translation>
    </message>
    <message>
        <source>Add new row</source>
        <translation>إضافة سطر جديد</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>حذف السطر</translation>
    </message>
    <message>
        <source>Dia.</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Amount(kg)</source>
        <translation>الكمية(كغ)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>تصفح</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Data been changed but NOT saved, do you want to continue?</source>
        <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Please insert supplier</source>
        <translation>الرجاء إدخال المورد</translation>
    </message>
    <message>
        <source>Item number not found</source>
        <translation>رقم المنتج غير موجود</translation>
    </message>
</context>
<context>
    <name>masterdata::SiteDialog</name>
    <message>
        <source>Add / update sites</source>
        <translation>إضافة / تحديث المواقع</translation>
    </message>
    <message>
        <source>Site name</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>the site&apos;s address</extracomment>
        <translation>عنوان الموقع</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>البلدة</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>the contact person at the site</extracomment>
        <translation>جهة الاتصال في الموقع</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>masterdata::SiteLookupDialog</name>
    <message>
        <source>Site search</source>
        <translation>بحث عن موقع</translation>
    </message>
    <message>
        <source>Site name</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>masterdata::SitesList</name>
    <message>
        <source>Site</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>البلدة</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>الهاتف</translation>
    </message>
</context>
<context>
    <name>orders::ChangeWeightDialog</name>
    <message>
        <source>Change weight</source>
        <comment>caption</comment>
        <translation>تغيير الوزن</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>الوزن:</translation>
    </message>
    <message>
        <source>Change weight</source>
        <comment>choice</comment>
        <translation>غيّر الوزن</translation>
    </message>
    <message>
        <source>Change length</source>
        <translation>غيّر الطول</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>غيّر الكمية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>orders::CopyItems</name>
    <message>
        <source>Line %1 of order %2 is no longer there; nothing was copied.</source>
        <translation>السطر %1 من الطلبية %2 لم يعد موجوداً؛ لم يتم نسخ شيء.</translation>
    </message>
    <message>
        <source>Order %1 is no longer there; nothing was copied.</source>
        <translation>الطلبية %1 لم تعد موجودة؛ لم يتم نسخ شيء.</translation>
    </message>
</context>
<context>
    <name>orders::CopyLinesDialog</name>
    <message>
        <source>You must select at least one row</source>
        <translation>عليك تحديد سطر واحد على الأقل!</translation>
    </message>
    <message>
        <source>Destination order number not exist !</source>
        <translation>رقم الطلبية الهدف غير موجود!</translation>
    </message>
    <message>
        <source>  Items been copied to order no. </source>
        <translation>  أصناف نسخت إلى الطلبية رقم </translation>
    </message>
    <message>
        <source>  Successfully</source>
        <translation>  بنجاح</translation>
    </message>
    <message>
        <source>Selected: %1 rows  -&gt;  %2 kg</source>
        <translation>تم تحديد : %1 أسطر  -&gt;  %2 كغم</translation>
    </message>
    <message>
        <source>Copy items to another order</source>
        <translation>نسخ أصناف إلى طلبية أخرى</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>سطر</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Process</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>المعالجة</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Package</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>الرزمة</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>الرمز#</translation>
    </message>
    <message>
        <source>Target order No.</source>
        <translation>رقم الطلبية الهدف</translation>
    </message>
    <message>
        <source>Copy to order</source>
        <translation>نسخ إلى الطلبية</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Auto Unselect</source>
        <translation>إلغاء التحديد التلقائي</translation>
    </message>
    <message>
        <source>Auto cancel selection</source>
        <translation>إلغاء التحديد تلقائياً</translation>
    </message>
</context>
<context>
    <name>orders::ItemEntryDialogs</name>
    <message>
        <source>This window is not available yet.</source>
        <translation>هذه النافذة غير متاحة بعد.</translation>
    </message>
</context>
<context>
    <name>orders::ItemEntryWindow</name>
    <message>
        <source>Item:</source>
        <translation>الصنف:</translation>
    </message>
    <message>
        <source>(metre)</source>
        <translation>(متر)</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>الكمية:</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>الشكل:</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>الرزمة:</translation>
    </message>
    <message>
        <source>M.#:</source>
        <translation>م#:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Code</source>
        <extracomment>the item&apos;s code</extracomment>
        <translation>رمز الصنف:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>الوزن:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>القطر:</translation>
    </message>
    <message>
        <source>Procc.</source>
        <translation>المعالجة:</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>السطر:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>Mark for automatic calculation by the shape</source>
        <translation>حدد للحساب التلقائي حسب الشكل</translation>
    </message>
    <message>
        <source>Allow updating weight to real weight</source>
        <translation>السماح بموازنة الوزن مع الوزن الفعلي</translation>
    </message>
    <message>
        <source>Next package</source>
        <translation>الرزمة التالية</translation>
    </message>
    <message>
        <source>Choose the processing code by hand</source>
        <translation>اختيار رمز المعالجة يدوياً</translation>
    </message>
    <message>
        <source>Shape image</source>
        <translation>صورة الشكل</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Ticket colour</source>
        <translation>لون البطاقة</translation>
    </message>
    <message>
        <source>Add / edit Order details</source>
        <translation>إضافة \ تعديل أصناف الطلبية</translation>
    </message>
    <message>
        <source>Update order items</source>
        <translation>تحديث أصناف الطلبية</translation>
    </message>
    <message>
        <source>Add items to order</source>
        <translation>إضافة أصناف إلى الطلبية</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>button: the previous line</extracomment>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Update item</source>
        <translation>تحديث الصنف</translation>
    </message>
    <message>
        <source>Duplicate current item</source>
        <translation>تكرار الصنف الحالي</translation>
    </message>
    <message>
        <source>Ctrl+Enter: change the weight</source>
        <translation>Ctrl+Enter: تغيير الوزن</translation>
    </message>
</context>
<context>
    <name>orders::LoadingDocumentsWindow</name>
    <message>
        <source>You must select  at least on row!</source>
        <translation>عليك تحديد سطر واحد على الأقل!</translation>
    </message>
    <message>
        <source>In all selected row real weight was not modified, do you want to continue?</source>
        <translation>في جميع الأسطر المحددة لا يمكن إدخال وزن حقيقي، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Weighting Doc No.  </source>
        <translation>شهادة تحميل\شحن رقم  </translation>
    </message>
    <message>
        <source>Weighting doc was saved, Do you want to print?</source>
        <translation>تم حفظ شهادة التحميل، هل تريد الطباعة؟</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>هذه النافذة غير متاحة بعد.</translation>
    </message>
    <message>
        <source>Selected : %1 rows  -&gt;  %2 kg</source>
        <translation>تم تحديد : %1 أسطر  -&gt;  %2 كغم</translation>
    </message>
    <message>
        <source>Weighting Doc / Change Status</source>
        <translation>شهادة تحميل \ تغيير الحالة</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation> الحزم</translation>
    </message>
    <message>
        <source>From package:</source>
        <translation>من رزمة:</translation>
    </message>
    <message>
        <source>To package:</source>
        <translation>حتى رزمة:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Auto unselect</source>
        <translation>إلغاء التحديد التلقائي</translation>
    </message>
    <message>
        <source>Auto cancel selection</source>
        <translation>إلغاء التحديد تلقائياً</translation>
    </message>
    <message>
        <source>Weighting Doc</source>
        <translation>شهادة تحميل</translation>
    </message>
    <message>
        <source>Show weight details on the document</source>
        <translation>عرض تفاصيل الوزن عند طباعة الشهادة</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Split the row to:</source>
        <translation>تقسيم السطر إلى كمية:</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
</context>
<context>
    <name>orders::OrderEditor</name>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Customer No. doesn&apos;t exist</source>
        <translation>رقم الزبون غير موجود</translation>
    </message>
    <message>
        <source>Order date</source>
        <translation>تاريخ الطلبية</translation>
    </message>
    <message>
        <source>Request date</source>
        <translation>تاريخ الطلب</translation>
    </message>
    <message>
        <source>Supply date</source>
        <translation>تاريخ التوريد</translation>
    </message>
    <message>
        <source>%1 must be a date written as dd/mm/yyyy.</source>
        <translation>%1 يجب أن يكون تاريخًا بالشكل ⁦dd/mm/yyyy⁩</translation>
    </message>
    <message>
        <source>Customer&apos;s Order#</source>
        <translation>رقم طلبية الزبون</translation>
    </message>
    <message>
        <source>Site No.</source>
        <translation>رقم الموقع</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>whom the order is addressed to</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>مقدم الطلب</translation>
    </message>
    <message>
        <source>Site name</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>City</source>
        <translation>البلدة</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>This order was deleted at another workstation.</source>
        <translation>تم حذف هذه الطلبية في محطة عمل أخرى.</translation>
    </message>
    <message>
        <source>Created by: </source>
        <translation>أنشأها: </translation>
    </message>
    <message>
        <source>Closed : </source>
        <extracomment>the order is closed (its state)</extracomment>
        <translation>مغلق : </translation>
    </message>
    <message>
        <source>, not : </source>
        <translation>, غير مغلق : </translation>
    </message>
    <message>
        <source>Site No. not exist</source>
        <translation>رقم الموقع غير موجود</translation>
    </message>
</context>
<context>
    <name>orders::OrderLineEditor</name>
    <message>
        <source>Data been changed but not saved, do you want to continue?</source>
        <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; ليس رقماً</translation>
    </message>
    <message>
        <source>Item number not found</source>
        <translation>رقم المنتج غير موجود</translation>
    </message>
    <message>
        <source>Shape not found</source>
        <translation>رقم الشكل غير موجود</translation>
    </message>
    <message>
        <source>Cann&apos;t continue, bar length is missing</source>
        <translation>لا يمكن المتابعة، طول القضيب مفقود</translation>
    </message>
    <message>
        <source>The calculated length diffrent from input length, the shape will be canceled</source>
        <translation>الطول المحسوب يختلف عن الطول المدخل، سيتم إلغاء الشكل</translation>
    </message>
    <message>
        <source>The length cannot follow this weight: the weight per metre or the amount is 0. The line is unchanged.</source>
        <translation>لا يمكن حساب الطول من هذا الوزن: الوزن للمتر أو الكمية صفر. لم يتغير السطر.</translation>
    </message>
    <message>
        <source>The amount cannot follow this weight: the weight per metre or the length is 0. The line is unchanged.</source>
        <translation>لا يمكن حساب الكمية من هذا الوزن: الوزن للمتر أو الطول صفر. لم يتغير السطر.</translation>
    </message>
    <message>
        <source>Cann&apos;t modify, please add item</source>
        <translation>لا يمكن التعديل، الرجاء إدخال صنف</translation>
    </message>
    <message>
        <source>Cann&apos;t modify, please insert amount</source>
        <translation>لا يمكن التعديل، الرجاء إدخال الكمية</translation>
    </message>
    <message>
        <source>Cann&apos;t modify, please insert length</source>
        <translation>لا يمكن التعديل، الرجاء إدخال الطول</translation>
    </message>
    <message>
        <source>The current item is marked in a weighing document; updating it would remove the mark, and you have no right to do this!</source>
        <translation>الصنف الحالي مسجل في مستند وزن، التحديث سيلغي التسجيل، وليس لديك صلاحية لهذه العملية!</translation>
    </message>
    <message>
        <source>Current item already in weight document, this operation will remove it from the document, do you want to update?</source>
        <translation>الصنف الحالي مسجل في مستند وزن، هذه العملية ستزيله من المستند، هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>Cann&apos;t duplicate, please save first</source>
        <translation>لا يمكن النسخ، الرجاء الحفظ أولاً!</translation>
    </message>
    <message>
        <source>Data been changed but not saved, do you want to close?</source>
        <translation>تم تغيير البيانات ولم تحفظ، هل تريد الإغلاق؟</translation>
    </message>
    <message>
        <source>The length must be from %1 to %2 m; the line was not saved.</source>
        <translation>يجب أن يكون الطول من %1 إلى %2 م؛ لم يُحفظ السطر.</translation>
    </message>
    <message>
        <source>The amount must be above %1 and at most %2; the line was not saved.</source>
        <translation>يجب أن تكون الكمية أكبر من %1 و%2 على الأكثر؛ لم يُحفظ السطر.</translation>
    </message>
    <message>
        <source>The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check the length and the amount; the line was not saved.</source>
        <translation>سيزن السطر %1 كغ؛ وزن السطر من %2 إلى %3 كغ. تحقق من الطول والكمية؛ لم يُحفظ السطر.</translation>
    </message>
    <message>
        <source>The package must be from %1 to %2; the line was not saved.</source>
        <translation>يجب أن يكون رقم الحزمة من %1 إلى %2؛ لم يُحفظ السطر.</translation>
    </message>
    <message>
        <source>The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?</source>
        <translation>الطول %1 م أطول من أطول قضيب في المخزون (%2 م). هل تريد الحفظ على أي حال؟</translation>
    </message>
</context>
<context>
    <name>orders::OrderLinesModel</name>
    <message>
        <source>No.</source>
        <translation>سطر</translation>
    </message>
    <message>
        <source>type</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Pro&apos;</source>
        <translation>مع&apos;</translation>
    </message>
    <message>
        <source>Pkg&apos;</source>
        <translation>رز&apos;</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>L.D.</source>
        <translation>ش.تح&apos;</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Code#</source>
        <translation>تسلسلي#</translation>
    </message>
    <message>
        <source>Item code</source>
        <extracomment>narrow column, written as one word</extracomment>
        <translation>رمز الصنف</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
</context>
<context>
    <name>orders::OrderSearchDialog</name>
    <message>
        <source>Search order</source>
        <translation>البحث عن طلبية</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <translation>رقم الطلبية</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Order date</source>
        <translation>تاريخ الطلبية</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <translation>رقم الزبون</translation>
    </message>
    <message>
        <source>Cst.Name</source>
        <translation>اسم الزبون</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>يبدأ بـ</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>يحتوي على</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>تصفية حسب</translation>
    </message>
    <message>
        <source>Site name:</source>
        <translation>اسم الموقع:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>البلدة:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>جهة الاتصال:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Customer&apos;s order no.:</source>
        <translation>رقم طلبية الزبون:</translation>
    </message>
    <message>
        <source>Loading in the order</source>
        <translation>نوع التحميل في الطلبية</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Without loading</source>
        <translation>بدون تحميل</translation>
    </message>
    <message>
        <source>Partial loading</source>
        <translation>تحميل جزئي</translation>
    </message>
    <message>
        <source>Load all</source>
        <translation>تحميل كامل</translation>
    </message>
    <message>
        <source>Current worker only.</source>
        <translation>العامل الحالي فقط.</translation>
    </message>
    <message>
        <source>Compute closed weight</source>
        <translation>احسب الوزن المغلق</translation>
    </message>
    <message>
        <source>Compute loaded weight</source>
        <translation>احسب الوزن المحمّل</translation>
    </message>
    <message>
        <source>Closed status \ loading</source>
        <translation>حالة مغلق \ تحميل</translation>
    </message>
    <message>
        <source>Closed \ loaded</source>
        <translation>مغلق \ محمّل</translation>
    </message>
    <message>
        <source>Lock list.</source>
        <translation>قفل القائمة.</translation>
    </message>
    <message>
        <source>Order by</source>
        <translation>ترتيب حسب</translation>
    </message>
    <message>
        <source>Order No.</source>
        <comment>sort</comment>
        <translation>رقم الطلبية.</translation>
    </message>
    <message>
        <source>Order date.</source>
        <translation>تاريخ الطلبية.</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <comment>sort</comment>
        <translation>رقم الزبون.</translation>
    </message>
    <message>
        <source>Customer name.</source>
        <translation>اسم الزبون.</translation>
    </message>
    <message>
        <source>From big to small</source>
        <translation>من الأكبر إلى الأصغر</translation>
    </message>
    <message>
        <source>Locating by Weighing :</source>
        <translation>البحث حسب شهادة التحميل</translation>
    </message>
    <message>
        <source>Doc.no.:</source>
        <translation>رقم الشهادة:</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>button that runs the search (a command, not a title)</extracomment>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>طباعة القائمة</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>هذه النافذة غير متاحة بعد.</translation>
    </message>
</context>
<context>
    <name>orders::OrderSearchModel</name>
    <message>
        <source>Order No.</source>
        <translation>رقم الطلبية</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>اسم الزبون</translation>
    </message>
    <message>
        <source>Cust. Order</source>
        <translation>طلبية الزبون</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>محمل</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
</context>
<context>
    <name>orders::OrderWindow</name>
    <message>
        <source>Order</source>
        <extracomment>title of the orders window</extracomment>
        <translation>الطلبيات</translation>
    </message>
    <message>
        <source>Order No. :</source>
        <extracomment>worded as on the shop&apos;s order form</extracomment>
        <translation>رقم الطلبية:</translation>
    </message>
    <message>
        <source>Order date :</source>
        <translation>تاريخ الطلبية :</translation>
    </message>
    <message>
        <source>Customer No.:</source>
        <extracomment>the customer&apos;s key</extracomment>
        <translation>رقم الزبون:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>whom the order is addressed to</extracomment>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Customer&apos;s Order#:</source>
        <translation>رقم طلبية الزبون:</translation>
    </message>
    <message>
        <source>Applicant:</source>
        <translation>مقدم الطلب :</translation>
    </message>
    <message>
        <source>Request date :</source>
        <translation>تاريخ الطلب :</translation>
    </message>
    <message>
        <source>Supply date :</source>
        <translation>تاريخ التوريد :</translation>
    </message>
    <message>
        <source>Site No.:</source>
        <translation>رقم الموقع:</translation>
    </message>
    <message>
        <source>Site name:</source>
        <translation>اسم الموقع:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>البلدة:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>جهة الاتصال:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Total weight:</source>
        <translation>الوزن الكلي:</translation>
    </message>
    <message>
        <source>Site Description</source>
        <translation>تفاصيل الموقع</translation>
    </message>
    <message>
        <source>Order items</source>
        <translation>أصناف الطلبية</translation>
    </message>
    <message>
        <source>List locked</source>
        <translation>القائمة مقفلة</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>the state of the form while an order is only shown</extracomment>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Data been changed without saving, do you want to continue?</source>
        <translation>تم تغيير البيانات دون حفظ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete current order?</source>
        <translation>هل أنت متأكد أنك تريد حذف هذه الطلبية؟</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>button, as a command</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Enter the real weight and make a weighing document</source>
        <translation>إدخال الوزن الفعلي - وإصدار شهادة وزن</translation>
    </message>
    <message>
        <source>Change the status of the items</source>
        <translation>تغيير حالة الأصناف</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy items to another order</source>
        <translation>نسخ أصناف إلى طلبية أخرى</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>order item</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete an item from the order</source>
        <translation>حذف صنف من الطلبية</translation>
    </message>
    <message>
        <source>Move row up</source>
        <translation>نقل السطر إلى الأعلى</translation>
    </message>
    <message>
        <source>Move row down</source>
        <translation>نقل السطر إلى الأسفل</translation>
    </message>
    <message>
        <source>Auto Num&apos; packages</source>
        <translation>ترقيم الرزم تلقائيًا</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Sort by package</source>
        <translation>فرز حسب الرزمة</translation>
    </message>
    <message>
        <source>Show the weight breakdown in the loading document</source>
        <translation>عرض تفصيل الوزن في شهادة التحميل</translation>
    </message>
    <message>
        <source>Ctrl+Enter   :   print the loading document</source>
        <translation>Ctrl+Enter   :   طباعة شهادة التحميل</translation>
    </message>
    <message>
        <source>Ctrl+Delete :   delete the loading document</source>
        <translation>Ctrl+Delete :   حذف شهادة التحميل</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>هذه النافذة غير متاحة بعد.</translation>
    </message>
    <message>
        <source>You must enter customer key</source>
        <translation>يجب إدخال رقم الزبون</translation>
    </message>
    <message>
        <source>Customer No. doesn&apos;t exist</source>
        <translation>رقم الزبون غير موجود</translation>
    </message>
    <message>
        <source>Site No. not exist</source>
        <translation>رقم الموقع غير موجود</translation>
    </message>
    <message>
        <source>Sites list is empty</source>
        <translation>قائمة المواقع فارغة</translation>
    </message>
    <message>
        <source>Do you really want to delete item?</source>
        <translation>هل أنت متأكد أنك تريد حذف الصنف؟</translation>
    </message>
    <message>
        <source>Do you really want to delete current row?</source>
        <translation>هل أنت متأكد أنك تريد حذف هذا السطر؟</translation>
    </message>
    <message>
        <source>This operation is blocked</source>
        <translation>هذه العملية محظورة</translation>
    </message>
    <message>
        <source>Do you want to delete the loading document?</source>
        <translation>هل تريد حذف شهادة التحميل؟</translation>
    </message>
    <message>
        <source>Do you really want to delete loading document No. </source>
        <translation>هل أنت متأكد أنك تريد حذف شهادة التحميل رقم </translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Total Orders</source>
        <translation>مجموع الطلبيات</translation>
    </message>
    <message>
        <source>Add items to the order</source>
        <translation>إضافة أصناف إلى الطلبية</translation>
    </message>
    <message>
        <source>Recompute the order&apos;s totals</source>
        <translation>إعادة حساب مجاميع الطلبية</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>خطة القص</translation>
    </message>
    <message>
        <source>The bars to cut the order&apos;s lines from, with the least waste</source>
        <translation>القضبان التي تقص منها أسطر الطلبية بأقل هالك</translation>
    </message>
    <message>
        <source>Import schedule</source>
        <translation>استيراد جدول التسليح</translation>
    </message>
    <message>
        <source>Add the lines of a customer&apos;s file: a bending-machine file or a bar schedule</source>
        <translation>إضافة أسطر من ملف الزبون: ملف آلة ثني أو جدول تسليح</translation>
    </message>
</context>
<context>
    <name>orders::ScaleWeightDialog</name>
    <message>
        <source>Note that the variance is: </source>
        <translation>انتبه، الانحراف هو : </translation>
    </message>
    <message>
        <source>% , continue anyway?</source>
        <translation>% ، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Total rows (selected):</source>
        <translation>مجموع الأسطر المحددة : </translation>
    </message>
    <message>
        <source>Total weight (selected):</source>
        <translation>مجموع الوزن المحدد :</translation>
    </message>
    <message>
        <source>Insert real weight:</source>
        <translation>أدخل الوزن الحقيقي:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>orders::WeighingDocuments</name>
    <message>
        <source>There is no order line %1 (any more); nothing was changed.</source>
        <translation>سطر الطلبية %1 غير موجود (بعد الآن)؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Line %1 is not a line of order %2; nothing was changed.</source>
        <translation>السطر %1 ليس من أسطر الطلبية %2؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Line %1 is already in loading document %2; nothing was changed.</source>
        <translation>السطر %1 موجود بالفعل في شهادة التحميل %2؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>You must select  at least on row!</source>
        <translation>عليك تحديد سطر واحد على الأقل!</translation>
    </message>
    <message>
        <source>The real weight must be above 0; nothing was changed.</source>
        <translation>يجب أن يكون الوزن الحقيقي أكبر من 0؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>There is no order %1; nothing was changed.</source>
        <translation>الطلبية %1 غير موجودة؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The real weight %1 kg is below the %2 kg of the lines whose weight may not change; nothing was changed.</source>
        <translation>الوزن الحقيقي %1 كغم أقل من %2 كغم للأسطر التي لا يتغير وزنها؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>None of the selected lines may take the real weight: it must be their own weight, %1 kg; nothing was changed.</source>
        <translation>لا يمكن لأي من الأسطر المحددة أخذ الوزن الحقيقي: يجب أن يكون وزنها نفسه، %1 كغم؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>can&apos;nt Split amout &apos;1&apos; !?!?!</source>
        <translation>لا يمكن تقسيم الكمية 1 !!?!?!</translation>
    </message>
    <message>
        <source>The amout to Split must be : 1 - </source>
        <translation>الكمية للتقسيم يجب أن تكون : 1 - </translation>
    </message>
    <message>
        <source>The real weight %1 kg is more than a loading document can weigh (%2 kg at most); nothing was changed.</source>
        <translation>الوزن الحقيقي %1 كغم أكبر مما يمكن أن تزنه شهادة التحميل (%2 كغم على الأكثر)؛ لم يتغير شيء.</translation>
    </message>
</context>
<context>
    <name>printing::DateToOrderNumberDialog</name>
    <message>
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <source>Date &gt;&gt; document number</source>
        <translation>تاريخ &gt;&gt; رقم المستند</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>printing::MachineRecords</name>
    <message>
        <source>pile cage</source>
        <translation>قفص خازوق</translation>
    </message>
    <message>
        <source>spiral (the line holds no pitch)</source>
        <translation>حلزون (لا خطوة في السطر)</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>شبكة</translation>
    </message>
    <message>
        <source>unit item</source>
        <translation>صنف وحدة</translation>
    </message>
    <message>
        <source>shape drawn as a symbol, not as ribs</source>
        <translation>شكل مرسوم كرمز، لا كأضلاع</translation>
    </message>
    <message>
        <source>no length</source>
        <translation>لا طول</translation>
    </message>
    <message>
        <source>no diameter</source>
        <translation>لا قطر</translation>
    </message>
    <message>
        <source>no amount</source>
        <translation>لا كمية</translation>
    </message>
    <message>
        <source>shape text does not read</source>
        <translation>نص الشكل غير مقروء</translation>
    </message>
    <message>
        <source>shape has no length</source>
        <translation>الشكل بلا طول</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
</context>
<context>
    <name>printing::OrderSheet</name>
    <message>
        <source>Serrate</source>
        <translation>مضلع</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>أملس</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> مم</translation>
    </message>
    <message>
        <source> Steel </source>
        <translation> حديد </translation>
    </message>
    <message>
        <source>No data to display</source>
        <extracomment>worded as the order sheet has always said it</extracomment>
        <translation>لا توجد بيانات للعرض!</translation>
    </message>
</context>
<context>
    <name>printing::OrderSheetReport</name>
    <message>
        <source>Issued Using  Bendwright System - Drusk Software</source>
        <translation>صدر باستخدام نظام Bendwright - Drusk Software</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Bending:</source>
        <translation>ثني:</translation>
    </message>
    <message>
        <source>Straight&lt;12:</source>
        <translation>مستقيم&lt;12:</translation>
    </message>
    <message>
        <source>Straight=12:</source>
        <translation>مستقيم=12:</translation>
    </message>
    <message>
        <source>Straight&gt;12:</source>
        <translation>مستقيم&gt;12:</translation>
    </message>
    <message>
        <source>Straight 6&apos;:</source>
        <translation>مستقيم 6 مم:</translation>
    </message>
    <message>
        <source>Spirals:</source>
        <translation>حلزونات:</translation>
    </message>
    <message>
        <source>Welded Mesh:</source>
        <translation>شبك:</translation>
    </message>
    <message>
        <source>Sh. W.Mesh:</source>
        <translation>شبك ملجأ:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>خوازيق:</translation>
    </message>
    <message>
        <source>Total (kg):</source>
        <translation>المجموع (كغ):</translation>
    </message>
    <message>
        <source>Total 6&apos;:</source>
        <translation>مجموع 6 مم:</translation>
    </message>
    <message>
        <source>Cutting(kg):</source>
        <translation>قص (كغ):</translation>
    </message>
    <message>
        <source>Birds:</source>
        <translation>عصافير:</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>عناصر:</translation>
    </message>
    <message>
        <source>Chairs:</source>
        <translation>كراسي:</translation>
    </message>
    <message>
        <source>Maximum length:</source>
        <translation>أقصى طول:</translation>
    </message>
    <message>
        <source>Maximum diameter:</source>
        <translation>أقصى قطر:</translation>
    </message>
    <message>
        <source>Minimum diameter:</source>
        <translation>أدنى قطر:</translation>
    </message>
    <message>
        <source>Maximum weight:</source>
        <translation>أقصى وزن:</translation>
    </message>
    <message>
        <source>Minimum weight:</source>
        <translation>أدنى وزن:</translation>
    </message>
    <message>
        <source>32&lt;mm:</source>
        <translation>32&lt;مم:</translation>
    </message>
    <message>
        <source>%1 mm:</source>
        <translation>%1 مم:</translation>
    </message>
    <message>
        <source>Order sheet</source>
        <translation>ورقة الطلبية</translation>
    </message>
    <message>
        <source>Weighting doc. No.:</source>
        <translation>رقم مستند التحميل:</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <extracomment>as printed on the order sheet</extracomment>
        <translation>رقم الطلبية:</translation>
    </message>
    <message>
        <source>Document date:</source>
        <translation>تاريخ المستند:</translation>
    </message>
    <message>
        <source>Order date:</source>
        <translation>تاريخ الطلبية:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>الطلبية:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>التحميل:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>صفحة:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>whom the order sheet is addressed to</extracomment>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>صاحب الطلب:</translation>
    </message>
    <message>
        <source>Customer order No.:</source>
        <extracomment>the customer&apos;s own (secondary) order number</extracomment>
        <translation>رقم طلبية الزبون:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>the site&apos;s name</extracomment>
        <translation>اسم الموقع:</translation>
    </message>
    <message>
        <source>Site address:</source>
        <translation>عنوان الموقع:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>البلدة:</translation>
    </message>
    <message>
        <source>Required date:</source>
        <translation>تاريخ الطلب:</translation>
    </message>
    <message>
        <source>Contact :</source>
        <translation>جهة الاتصال:</translation>
    </message>
    <message>
        <source>Supply date :</source>
        <extracomment>as printed on the order sheet</extracomment>
        <translation>تاريخ التوريد:</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Summary of Orders:</source>
        <translation>ملخص الطلبيات:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>the line&apos;s number</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Diam&apos;</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Pro.</source>
        <translation>معالجة</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>the column holds the shape&apos;s picture</extracomment>
        <translation>صورة الشكل</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Order#</source>
        <translation>طلبية</translation>
    </message>
    <message>
        <source>Pack#</source>
        <translation>رزمة</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>bars#: </source>
        <translation>عدد القضبان : </translation>
    </message>
    <message>
        <source>Strengthening:</source>
        <translation>تقوية:</translation>
    </message>
    <message>
        <source>Spiral: </source>
        <translation>الحلزون: </translation>
    </message>
    <message>
        <source>Amount of items number</source>
        <translation>مجاميع عدد القطع</translation>
    </message>
    <message>
        <source>Total order weight by diameter (kg)</source>
        <translation>مجاميع وزن الطلبية حسب القطر (كغ):</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>Stirrups:</source>
        <translation>كانات:</translation>
    </message>
    <message>
        <source>Issued by: </source>
        <translation>صدر بواسطة: </translation>
    </message>
</context>
<context>
    <name>printing::Pdf417Symbol</name>
    <message>
        <source>The barcode text is empty.</source>
        <translation>نص الباركود فارغ.</translation>
    </message>
    <message>
        <source>The barcode text holds a character that is not printable ASCII at position %1.</source>
        <translation>يحتوي نص الباركود في الموضع %1 على حرف ليس من حروف ASCII القابلة للطباعة.</translation>
    </message>
    <message>
        <source>A PDF417 symbol has 1 to %1 data columns, not %2.</source>
        <translation>لرمز PDF417 من 1 إلى %1 أعمدة بيانات، وليس %2.</translation>
    </message>
    <message>
        <source>The barcode library is out of memory.</source>
        <translation>نفدت ذاكرة مكتبة الباركود.</translation>
    </message>
    <message>
        <source>The barcode cannot be made: %1</source>
        <translation>تعذر إنشاء الباركود: %1</translation>
    </message>
    <message>
        <source>The barcode does not fit in %1 x %2 mm with modules at least %3 mm wide.</source>
        <translation>لا يتسع الباركود في %1 x %2 مم بعرض وحدة لا يقل عن %3 مم.</translation>
    </message>
</context>
<context>
    <name>printing::PrintDialog</name>
    <message>
        <source>Serial, code</source>
        <translation>رمز# - تسلسلي</translation>
    </message>
    <message>
        <source>Package No.</source>
        <translation>رقم الرزمة</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>المعالجة</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Weight Certificate</source>
        <translation>شهادة الوزن</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>رمز الصنف</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>هذه النافذة غير متاحة بعد.</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>لا توجد بيانات للعرض!</translation>
    </message>
    <message>
        <source>Print wizard for Orders, Tickets</source>
        <translation>معالج طباعة الطلبيات\البطاقات</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <extracomment>worded as on the shop&apos;s cart print window</extracomment>
        <translation>رقم الطلبية:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Summary of All</source>
        <translation>ملخص الكل</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Loading documents only</source>
        <translation>شهادات التحميل فقط</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>عرض الأسطر</translation>
    </message>
    <message>
        <source>Advanced - by the order search</source>
        <translation>متقدم - حسب بحث الطلبيات</translation>
    </message>
    <message>
        <source>Print packages</source>
        <translation>طباعة الرزم</translation>
    </message>
    <message>
        <source>From package:</source>
        <translation>من رزمة:</translation>
    </message>
    <message>
        <source>To package:</source>
        <translation>حتى رزمة:</translation>
    </message>
    <message>
        <source>Advanced printing</source>
        <translation>طباعة متقدمة</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>Loading documents</source>
        <translation>شهادات التحميل</translation>
    </message>
    <message>
        <source>ALL.</source>
        <translation>الكل.</translation>
    </message>
    <message>
        <source>With Weighing only.</source>
        <translation>مع التحميل فقط.</translation>
    </message>
    <message>
        <source>Without Weighing only.</source>
        <translation>بدون التحميل فقط.</translation>
    </message>
    <message>
        <source>Loading#:</source>
        <translation>تحميل#:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Print tickets in colour only:</source>
        <translation>طباعة البطاقات باللون فقط:</translation>
    </message>
    <message>
        <source>Titles and printers</source>
        <translation>العناوين والطابعات</translation>
    </message>
    <message>
        <source>Title \ company name to print:</source>
        <translation>العنوان \ اسم الشركة للطباعة:</translation>
    </message>
    <message>
        <source>Order sheet title:</source>
        <translation>عنوان الطلبية:</translation>
    </message>
    <message>
        <source>Ticket printer:</source>
        <translation>طابعة البطاقات:</translation>
    </message>
    <message>
        <source>Order printer:</source>
        <translation>طابعة الطلبيات:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>حجم الصفحة:</translation>
    </message>
    <message>
        <source>Calculating Non cutting length.</source>
        <translation>حساب الأطوال بدون قص.</translation>
    </message>
    <message>
        <source>Ticket options</source>
        <translation>خيارات طباعة البطاقات</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Show the flat length \ PIN.</source>
        <translation>عرض الطول المفرود \ PIN.</translation>
    </message>
    <message>
        <source>Show a large font</source>
        <translation>عرض خط كبير</translation>
    </message>
    <message>
        <source>Print a separate ticket for every pile.</source>
        <translation>طباعة بطاقة منفصلة لكل خازوق.</translation>
    </message>
    <message>
        <source>Print the spiral details in the centre of the shape.</source>
        <translation>طباعة تفاصيل اللولب في وسط الشكل.</translation>
    </message>
    <message>
        <source>Show serial number \ item code.</source>
        <translation>عرض الرقم التسلسلي\رمز الصنف.</translation>
    </message>
    <message>
        <source>The item code as the running number</source>
        <translation>رمز الصنف بدل الرقم المتسلسل</translation>
    </message>
    <message>
        <source>Print the weight on the tickets.</source>
        <translation>طباعة الوزن على البطاقات.</translation>
    </message>
    <message>
        <source>Grouped by similar rows</source>
        <translation>مجمعة حسب الأسطر المتطابقة.</translation>
    </message>
    <message>
        <source>Ignore the remarks</source>
        <translation>تجاهل الملاحظات عند التجميع</translation>
    </message>
    <message>
        <source>Print a PDF417 barcode.</source>
        <translation>طباعة باركود PDF417.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>First sort</source>
        <translation>الترتيب الأول</translation>
    </message>
    <message>
        <source>Second sort</source>
        <translation>الترتيب الثاني</translation>
    </message>
    <message>
        <source>Third sort</source>
        <translation>الترتيب الثالث</translation>
    </message>
    <message>
        <source>Fourth sort</source>
        <translation>الترتيب الرابع</translation>
    </message>
    <message>
        <source>Fifth sort</source>
        <translation>الترتيب الخامس</translation>
    </message>
    <message>
        <source>Order \ loading printing options</source>
        <translation>خيارات طباعة الطلبية \ التحميل</translation>
    </message>
    <message>
        <source>Show weight in row on printing</source>
        <translation>عرض الوزن في سطر الصنف عند الطباعة.</translation>
    </message>
    <message>
        <source>Hide &quot;Shape&quot; on printing</source>
        <translation>إخفاء &quot;صورة الشكل&quot; عند الطباعة.</translation>
    </message>
    <message>
        <source>Show total weight and amount on printing</source>
        <translation>عرض مجاميع الوزن والكمية عند الطباعة.</translation>
    </message>
    <message>
        <source>Show total weight by diameter on printing</source>
        <translation>عرض مجاميع الوزن حسب القطر عند الطباعة.</translation>
    </message>
    <message>
        <source>Show total numbers of bars by diameter/Pro.</source>
        <translation>عرض مجاميع عدد القضبان حسب القطر\المعالجة.</translation>
    </message>
    <message>
        <source>Show remarks printing.</source>
        <translation>عرض الملاحظات عند طباعة الطلبية.</translation>
    </message>
    <message>
        <source>Up/Dn</source>
        <translation>أعلى/أسفل</translation>
    </message>
    <message>
        <source>First Page only.</source>
        <translation>الصفحة الأولى فقط.</translation>
    </message>
    <message>
        <source>Show the customer key on printing.</source>
        <translation>عرض رقم الزبون عند الطباعة.</translation>
    </message>
    <message>
        <source>Show the item code column on printing.</source>
        <translation>عرض عمود رمز الصنف عند الطباعة.</translation>
    </message>
    <message>
        <source>Item code \ serial#</source>
        <translation>رمز الصنف \ تسلسلي#</translation>
    </message>
    <message>
        <source>Show the maximum \ minimum totals.</source>
        <translation>عرض المجاميع القصوى \ الدنيا.</translation>
    </message>
    <message>
        <source>Hide the detail rows on printing.</source>
        <translation>إخفاء أسطر التفاصيل عند الطباعة.</translation>
    </message>
    <message>
        <source>Print ticket</source>
        <translation>طباعة البطاقات</translation>
    </message>
    <message>
        <source>Print order</source>
        <translation>طباعة الطلبية</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>No line of this selection gives a machine record:</source>
        <translation>لا يعطي أي سطر في هذا الاختيار سجل آلة:</translation>
    </message>
    <message>
        <source>Export for machines</source>
        <translation>تصدير للآلات</translation>
    </message>
    <message>
        <source>Machine files (*.abs);;All files (*)</source>
        <translation>ملفات الآلات (*.abs);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The machine file was not written:</source>
        <translation>لم يُكتب ملف الآلة:</translation>
    </message>
    <message>
        <source>Lines without a machine record:</source>
        <translation>أسطر بلا سجل آلة:</translation>
    </message>
    <message>
        <source>The bending-machine records (BVBS) of the selected lines, as a file</source>
        <translation>سجلات آلة الثني (BVBS) للأسطر المختارة، كملف</translation>
    </message>
    <message>
        <source>Machine records written: %1, to %2</source>
        <translation>سجلات آلة مكتوبة: %1، إلى %2</translation>
    </message>
    <message>
        <source>F9: the first order from a date</source>
        <translation>F9: أول طلبية من تاريخ</translation>
    </message>
    <message>
        <source>F9: the last order up to a date</source>
        <translation>F9: آخر طلبية حتى تاريخ</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>خطة القص</translation>
    </message>
    <message>
        <source>The bars to cut the selected lines from, with the least waste</source>
        <translation>القضبان التي تقص منها الأسطر المختارة بأقل هالك</translation>
    </message>
</context>
<context>
    <name>printing::SummaryReport</name>
    <message>
        <source>Summary by process and diameter</source>
        <translation>ملخص حسب المعالجة والقطر</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>المعالجة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Amount(unit)</source>
        <translation>الكمية (وحدة)</translation>
    </message>
    <message>
        <source>Weight(kg)</source>
        <translation>الوزن (كغ)</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>المجموع:</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>توقيع مستلم البضاعة:</translation>
    </message>
</context>
<context>
    <name>printing::TicketReport</name>
    <message>
        <source>The tickets were not written completely.</source>
        <translation>لم تُكتب البطاقات بالكامل.</translation>
    </message>
    <message>
        <source>Note! This tickets on this order were printed in the past on : </source>
        <translation>انتبه! بطاقات هذه الطلبية طُبعت في الماضي بتاريخ : </translation>
    </message>
    <message>
        <source> , By : </source>
        <translation> ، بواسطة : </translation>
    </message>
    <message>
        <source>Do keep printing?</source>
        <translation>هل تريد متابعة الطباعة؟</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>short label on the ticket</extracomment>
        <translation>الزبون:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>short label on the ticket</extracomment>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>      ملاحظات      </translation>
    </message>
    <message>
        <source>Strength&apos;:</source>
        <translation>تقوية:</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>الطرف:</translation>
    </message>
    <message>
        <source>bars#:</source>
        <translation>عدد القضبان : </translation>
    </message>
    <message>
        <source>Spiral: </source>
        <translation>الحلزون: </translation>
    </message>
    <message>
        <source>, diameter </source>
        <translation>، القطر </translation>
    </message>
    <message>
        <source>cm</source>
        <translation> سم</translation>
    </message>
    <message>
        <source>No machine data: </source>
        <translation>لا بيانات للآلة: </translation>
    </message>
    <message>
        <source>Issued Using  Bendwright System - Drusk Software</source>
        <translation>صدر باستخدام نظام Bendwright - Drusk Software</translation>
    </message>
    <message>
        <source>The tickets were made, but order %1 was not stamped as printed: it is no longer in the database (another workstation may have moved it to the archive or deleted it meanwhile).</source>
        <translation>أُعدّت البطاقات، لكن الطلبية %1 لم تُعلَّم كمطبوعة: لم تعد في قاعدة البيانات (ربما نقلتها محطة عمل أخرى إلى الأرشيف أو حذفتها في هذه الأثناء).</translation>
    </message>
    <message>
        <source>The tickets were made, but order %1 was not stamped as printed: %2 orders carry that number.</source>
        <translation>أُعدّت البطاقات، لكن الطلبية %1 لم تُعلَّم كمطبوعة: %2 طلبيات تحمل هذا الرقم.</translation>
    </message>
</context>
<context>
    <name>printing::bvbs::RecordReader</name>
    <message>
        <source>record %1: %2</source>
        <translation>السجل %1: %2</translation>
    </message>
    <message>
        <source>record %1, field %2: %3</source>
        <translation>السجل %1، الحقل %2: %3</translation>
    </message>
    <message>
        <source>the record is cut short</source>
        <translation>السجل مقطوع</translation>
    </message>
    <message>
        <source>the record does not start with its type (&quot;BF2D@&quot;)</source>
        <translation>السجل لا يبدأ بنوعه (&quot;BF2D@&quot;)</translation>
    </message>
    <message>
        <source>3-D bar: not supported</source>
        <translation>قضيب ثلاثي الأبعاد: غير مدعوم</translation>
    </message>
    <message>
        <source>mesh: not supported</source>
        <translation>شبكة: غير مدعومة</translation>
    </message>
    <message>
        <source>spiral: not supported</source>
        <translation>حلزون: غير مدعوم</translation>
    </message>
    <message>
        <source>records of this type are not supported</source>
        <translation>سجلات هذا النوع غير مدعومة</translation>
    </message>
    <message>
        <source>the check number is not a whole number</source>
        <translation>رقم التحقق ليس عدداً صحيحاً</translation>
    </message>
    <message>
        <source>text follows the check block</source>
        <translation>يوجد نص بعد كتلة التحقق</translation>
    </message>
    <message>
        <source>the head block is not where it belongs</source>
        <translation>كتلة الرأس ليست في مكانها</translation>
    </message>
    <message>
        <source>the geometry block is not where it belongs</source>
        <translation>كتلة الهندسة ليست في مكانها</translation>
    </message>
    <message>
        <source>the field stands outside a block</source>
        <translation>الحقل خارج أي كتلة</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>الحقل مذكور مرتين</translation>
    </message>
    <message>
        <source>a field or block was expected, not &quot;%1&quot;</source>
        <translation>كان المتوقع حقلاً أو كتلة، لا &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the record is cut short: it has no check block</source>
        <translation>السجل مقطوع: لا توجد فيه كتلة تحقق</translation>
    </message>
    <message>
        <source>the check number is %1, the record&apos;s characters give %2</source>
        <translation>رقم التحقق %1، وأحرف السجل تعطي %2</translation>
    </message>
    <message>
        <source>the record has no head block</source>
        <translation>لا توجد في السجل كتلة رأس</translation>
    </message>
    <message>
        <source>the record has no geometry block</source>
        <translation>لا توجد في السجل كتلة هندسة</translation>
    </message>
    <message>
        <source>the bar&apos;s length is missing</source>
        <translation>طول القضيب مفقود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; ليس رقماً</translation>
    </message>
    <message>
        <source>the length must be above 0 and at most %1 mm</source>
        <translation>يجب أن يكون الطول أكبر من 0 وعلى الأكثر %1 مم</translation>
    </message>
    <message>
        <source>the number of bars is missing</source>
        <translation>عدد القضبان مفقود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; ليس عدداً صحيحاً</translation>
    </message>
    <message>
        <source>the number of bars must be above %1 and at most %2</source>
        <translation>يجب أن يكون عدد القضبان أكبر من %1 وعلى الأكثر %2</translation>
    </message>
    <message>
        <source>the diameter is missing</source>
        <translation>القطر مفقود</translation>
    </message>
    <message>
        <source>the diameter must be from 1 to 99 mm</source>
        <translation>يجب أن يكون القطر من 1 إلى 99 مم</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weight</source>
        <translation>&quot;%1&quot; ليس وزناً</translation>
    </message>
    <message>
        <source>the bars would weigh %1 kg; a line weighs from %2 to %3 kg</source>
        <translation>ستزن القضبان %1 كغ؛ يزن السطر من %2 إلى %3 كغ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mandrel diameter</source>
        <translation>&quot;%1&quot; ليس قطر محور ثني</translation>
    </message>
    <message>
        <source>a leg or radius must be above 0 and at most %1 mm</source>
        <translation>يجب أن يكون الضلع أو نصف القطر أكبر من 0 وعلى الأكثر %1 مم</translation>
    </message>
    <message>
        <source>the arc has no sweep</source>
        <translation>لا زاوية للقوس</translation>
    </message>
    <message>
        <source>the arc&apos;s sweep must be a non-zero angle of at most 360°</source>
        <translation>يجب أن تكون زاوية القوس غير صفرية وعلى الأكثر 360°</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle of at most 360°</source>
        <translation>&quot;%1&quot; ليست زاوية لا تتجاوز 360°</translation>
    </message>
    <message>
        <source>the turn (w) after a piece is missing</source>
        <translation>الانعطاف (w) بعد القطعة مفقود</translation>
    </message>
    <message>
        <source>not a field of the geometry block</source>
        <translation>ليس حقلاً في كتلة الهندسة</translation>
    </message>
    <message>
        <source>the geometry block has no leg</source>
        <translation>لا يوجد ضلع في كتلة الهندسة</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>First</source>
        <translation>الأولى</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>button, as a command</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as a PDF file</source>
        <translation>حفظ كملف PDF</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Save as an Excel workbook</source>
        <translation>حفظ كمصنف Excel</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Save as a rich-text document</source>
        <translation>حفظ كمستند RTF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>عرض الصفحة</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>جارٍ إعداد التقرير...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Preparing page %1...</source>
        <translation>جارٍ إعداد الصفحة %1...</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>There are no pages to show.</source>
        <translation>لا توجد صفحات للعرض.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>مصنفات Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Rich-text documents (*.rtf)</source>
        <translation>مستندات RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>جارٍ التصدير...</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2...</source>
        <translation>جارٍ تصدير الصفحة %1 من %2...</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>لا تتوفر طابعة.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>جارٍ الطباعة...</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>جارٍ طباعة الصفحة %1...</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>الطابعة %1 غير متاحة.</translation>
    </message>
    <message>
        <source>The print service refused the job on %1: %2</source>
        <translation>رفضت خدمة الطباعة المهمة على الطابعة %1: %2</translation>
    </message>
</context>
<context>
    <name>shapes::LineCodes</name>
    <message>
        <source>S</source>
        <comment>processing code</comment>
        <translation>م</translation>
    </message>
    <message>
        <source>BE</source>
        <comment>processing code</comment>
        <translation>ث</translation>
    </message>
    <message>
        <source>SP</source>
        <comment>processing code</comment>
        <translation>ل</translation>
    </message>
    <message>
        <source>M</source>
        <comment>processing code</comment>
        <translation>ش</translation>
    </message>
    <message>
        <source>SS</source>
        <comment>processing code</comment>
        <translation>ك</translation>
    </message>
    <message>
        <source>DS</source>
        <comment>processing code</comment>
        <translation>كم</translation>
    </message>
    <message>
        <source>MS</source>
        <comment>processing code</comment>
        <translation>كت</translation>
    </message>
    <message>
        <source>S?</source>
        <comment>processing code</comment>
        <translation>ك?</translation>
    </message>
    <message>
        <source>CH</source>
        <comment>processing code</comment>
        <translation>كر</translation>
    </message>
    <message>
        <source>E</source>
        <comment>processing code</comment>
        <translation>ع</translation>
    </message>
    <message>
        <source>E?</source>
        <comment>processing code</comment>
        <translation>ع?</translation>
    </message>
    <message>
        <source>B</source>
        <comment>processing code</comment>
        <translation>ط</translation>
    </message>
    <message>
        <source>DB</source>
        <comment>processing code</comment>
        <translation>طم</translation>
    </message>
    <message>
        <source>SM</source>
        <comment>processing code</comment>
        <translation>شم</translation>
    </message>
    <message>
        <source>P</source>
        <comment>processing code</comment>
        <translation>خ</translation>
    </message>
    <message>
        <source>R</source>
        <comment>processing code</comment>
        <translation>حل</translation>
    </message>
    <message>
        <source>P</source>
        <comment>item type: plain round bar</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <comment>item type: ribbed bar</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <comment>item type: mesh</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <comment>item type: unit item</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>New</source>
        <comment>line status</comment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>line status</comment>
        <translation>قيد المعالجة</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>line status</comment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Ready partial</source>
        <comment>line status</comment>
        <translation>جاهز جزئياً</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>line status</comment>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>ticket colour</comment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>ticket colour</comment>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>ticket colour</comment>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>ticket colour</comment>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Heat</source>
        <comment>ticket colour: brown</comment>
        <translation>بني</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>ticket colour</comment>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>ticket colour</comment>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>ticket colour: light blue</comment>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>ticket colour</comment>
        <translation>وردي</translation>
    </message>
</context>
<context>
    <name>shapes::PileCalculator</name>
    <message>
        <source>Item not found</source>
        <translation>رقم المنتج غير موجود</translation>
    </message>
    <message>
        <source>Cann&apos;t update, number of bars in pole is missing</source>
        <translation>لا يمكن التحديث، عدد القضبان في الخازوق مفقود</translation>
    </message>
    <message>
        <source>Cann&apos;t update, type of spiral is missing</source>
        <translation>لا يمكن التحديث، نوع اللولب مفقود</translation>
    </message>
    <message>
        <source>Cann&apos;t update, spiral diameter is missing</source>
        <translation>لا يمكن التحديث، قطر اللولب مفقود</translation>
    </message>
    <message>
        <source>Cann&apos;t update, the distribution of spirals on pole not complete!</source>
        <translation>لا يمكن التحديث، توزيع اللوالب على طول الخازوق غير مكتمل!</translation>
    </message>
</context>
<context>
    <name>shapes::PileTextBuilder</name>
    <message>
        <source>Section %1 does not fit the pile</source>
        <translation>المقطع %1 لا يتسع في طول الخازوق</translation>
    </message>
    <message>
        <source>The strengthening rings are not one of the choices</source>
        <translation>حلقات التقوية ليست من الخيارات المتاحة</translation>
    </message>
</context>
<context>
    <name>shapes::PilesCalculatorDialog</name>
    <message>
        <source>Poles wizard</source>
        <translation>معالج الخوازيق</translation>
    </message>
    <message>
        <source>Shape code:</source>
        <translation>رمز الشكل :</translation>
    </message>
    <message>
        <source>Bars number in pole:</source>
        <translation>عدد القضبان في الخازوق:</translation>
    </message>
    <message>
        <source>Spiral item type:</source>
        <translation>نوع صنف اللولب:</translation>
    </message>
    <message>
        <source>Spiral diameter:</source>
        <translation>قطر اللولب:</translation>
    </message>
    <message>
        <source>(cm)</source>
        <translation>(سم)</translation>
    </message>
    <message>
        <source>Strengthening for:</source>
        <translation>تقوية مم لكل:</translation>
    </message>
    <message>
        <source>Edge(¬):</source>
        <translation>الطرف(¬):</translation>
    </message>
    <message>
        <source>length:</source>
        <extracomment>as in &quot;spirals along a length of&quot;</extracomment>
        <translation>بطول:</translation>
    </message>
    <message>
        <source>Each:</source>
        <translation>لكل:</translation>
    </message>
    <message>
        <source>Exploited length (meter)</source>
        <translation>الطول المستغل (متر):</translation>
    </message>
    <message>
        <source>Bar length</source>
        <translation>طول القضيب (متر):</translation>
    </message>
    <message>
        <source>Spiral calculated length (meter):</source>
        <translation>طول اللولب المحسوب (متر):</translation>
    </message>
    <message>
        <source>Total Spiral weight (kg):</source>
        <translation>إجمالي وزن اللولب (كغ):</translation>
    </message>
    <message>
        <source>Total Strengthening weight (kg):</source>
        <translation>إجمالي وزن التقوية (كغ):</translation>
    </message>
    <message>
        <source>Add new row</source>
        <translation>إضافة سطر جديد</translation>
    </message>
    <message>
        <source>Replace row</source>
        <translation>استبدال السطر</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>حذف السطر</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Update the shape</source>
        <translation>تحديث الشكل</translation>
    </message>
</context>
<context>
    <name>shapes::RibDialog</name>
    <message>
        <source>Add rib</source>
        <translation>إضافة ضلع</translation>
    </message>
    <message>
        <source>Edit rib</source>
        <translation>تعديل ضلع</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>Rib type</source>
        <translation>نوع الضلع</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>مستقيم</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>قوس</translation>
    </message>
    <message>
        <source>Der&apos;:</source>
        <translation>القطاع:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>اتجاه القوس</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>button: carry out the change to the lines</extracomment>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>shapes::ShapeEditorDialog</name>
    <message>
        <source>Shapes Management</source>
        <translation>إدارة الأشكال</translation>
    </message>
    <message>
        <source>Shape code:</source>
        <translation>رمز الشكل :</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>المعالجة:</translation>
    </message>
    <message>
        <source>Ribs number:</source>
        <translation>عدد الأضلاع :</translation>
    </message>
    <message>
        <source>Calculated length:</source>
        <translation>الطول المحسوب:</translation>
    </message>
    <message>
        <source>Flat bar length considering pin&apos;s diameter:</source>
        <translation>طول القضيب المسطح مع مراعاة قطر محور الثني:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>(cm)</source>
        <translation>(سم)</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقل إلى</translation>
    </message>
    <message>
        <source>Total shapes</source>
        <translation>مجموع الأشكال</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>الكمية:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>القطر:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(متر)</translation>
    </message>
    <message>
        <source>Calculated:</source>
        <translation>المحسوب:</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>إكمال</translation>
    </message>
    <message>
        <source>Complete to the bar length</source>
        <translation>إكمال إلى طول القضيب</translation>
    </message>
    <message>
        <source>Actions on ribs</source>
        <translation>عمليات على الأضلاع</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Show on rib</source>
        <translation>إظهار على الضلع</translation>
    </message>
    <message>
        <source>Text position on rib</source>
        <translation>موضع النص على الضلع</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>فوق</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>تحت</translation>
    </message>
    <message>
        <source>Bold line</source>
        <translation>خط عريض</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>نص غامق</translation>
    </message>
    <message>
        <source>Stock shapes</source>
        <translation>مخزون الأشكال</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>General data</source>
        <translation>بيانات عامة</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Update the shape</source>
        <translation>تحديث الشكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>This shape text cannot be drawn or saved: %1</source>
        <translation>لا يمكن رسم نص الشكل أو حفظه: %1</translation>
    </message>
    <message>
        <source>The bar length is not a number, or the other ribs are longer than the bar.</source>
        <translation>طول القضيب ليس رقمًا، أو أن الأضلاع الأخرى أطول من القضيب.</translation>
    </message>
    <message>
        <source>Calculated length diffrent than given length, please fix</source>
        <translation>الطول المحسوب لا يساوي الطول المعطى! , يرجى التصحيح</translation>
    </message>
    <message>
        <source>Type the shape&apos;s number first.</source>
        <translation>يرجى كتابة رقم الشكل أولًا.</translation>
    </message>
    <message>
        <source>Cann&apos;t Save , Shape Code duplicated!</source>
        <translation>لا يمكن الحفظ , رمز الشكل مكرر!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this shape</source>
        <translation>هل أنت متأكد أنك تريد حذف هذا الشكل</translation>
    </message>
</context>
<context>
    <name>shapes::ShapePickerDialog</name>
    <message>
        <source>Shapes List</source>
        <translation>قائمة الأشكال</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>المعالجة:</translation>
    </message>
</context>
<context>
    <name>shapes::ShapeTypeNames</name>
    <message>
        <source>S = Straight</source>
        <translation>م = مستقيم</translation>
    </message>
    <message>
        <source>BE = Bending</source>
        <translation>ث = ثني</translation>
    </message>
    <message>
        <source>SP = Spirals</source>
        <translation>ل = لوالب</translation>
    </message>
    <message>
        <source>M = Welded Mesh</source>
        <translation>ش = شبكة ملحومة</translation>
    </message>
    <message>
        <source>SS = Single Strrop</source>
        <translation>ك = كانة مفردة</translation>
    </message>
    <message>
        <source>DS = Double Strrop</source>
        <translation>كم = كانة مزدوجة</translation>
    </message>
    <message>
        <source>MS = Multi Strrop</source>
        <translation>كت = كانة متعددة</translation>
    </message>
    <message>
        <source>S? = Conditional Strrop </source>
        <translation>ك? = كانة مشروطة</translation>
    </message>
    <message>
        <source>CH = Chair</source>
        <translation>كر = كرسي</translation>
    </message>
    <message>
        <source>E =  Element</source>
        <translation>ع = عنصر</translation>
    </message>
    <message>
        <source>E? = Conditional  Element</source>
        <translation>ع? = عنصر مشروط</translation>
    </message>
    <message>
        <source>B = Bird</source>
        <translation>ط = طائر</translation>
    </message>
    <message>
        <source>DB = Double Bird</source>
        <translation>طم = طائر مزدوج</translation>
    </message>
    <message>
        <source>SM = Shelters Welded Mesh</source>
        <translation>شم = شبكة ملاجئ</translation>
    </message>
    <message>
        <source>P = Poles</source>
        <translation>خ = خوازيق</translation>
    </message>
    <message>
        <source>R = Rings</source>
        <translation>حل = حلقات</translation>
    </message>
</context>
<context>
    <name>shapes::SpiralAmountsDialog</name>
    <message>
        <source>Calc the amount of spirals</source>
        <translation>حساب كمية اللوالب</translation>
    </message>
    <message>
        <source>Number of poles:</source>
        <translation>عدد الأعمدة:</translation>
    </message>
    <message>
        <source>Turns per pole:</source>
        <translation>عدد اللفات في العمود:</translation>
    </message>
    <message>
        <source>Total:</source>
        <extracomment>the total number of spiral turns</extracomment>
        <translation>إجمالي عدد اللفات:</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>button: update the amounts</extracomment>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>station::Scanner</name>
    <message>
        <source>There is no user %1.</source>
        <translation>لا يوجد مستخدم %1.</translation>
    </message>
    <message>
        <source>User %1 may not change order lines.</source>
        <translation>المستخدم %1 لا يحق له تغيير أسطر الطلبية.</translation>
    </message>
    <message>
        <source>Not a ticket: &quot;%1&quot;.</source>
        <translation>هذه ليست بطاقة: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A count must be at least 1.</source>
        <translation>يجب أن تكون الكمية 1 على الأقل.</translation>
    </message>
    <message>
        <source>There is no station &quot;%1&quot;.</source>
        <translation>لا توجد محطة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no order %1.</source>
        <translation>لا توجد طلبية %1.</translation>
    </message>
    <message>
        <source>Ticket out of date, reprint.</source>
        <translation>البطاقة غير محدّثة، أعد طباعتها.</translation>
    </message>
    <message>
        <source>Order %1 has no line %2.</source>
        <translation>لا يوجد في الطلبية %1 سطر %2.</translation>
    </message>
    <message>
        <source>There is no line %1.</source>
        <translation>لا يوجد سطر %1.</translation>
    </message>
    <message>
        <source>A count cannot be given for a group ticket: scan it without one.</source>
        <translation>لا يمكن إعطاء كمية لبطاقة مجموعة: امسحها بدون كمية.</translation>
    </message>
    <message>
        <source>Line %1 is in a loading document (Closed).</source>
        <translation>السطر %1 موجود في مستند تحميل (مغلق).</translation>
    </message>
    <message>
        <source>Line %1 does not pass the station &quot;%2&quot;.</source>
        <translation>السطر %1 لا يمر بالمحطة &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A count of %1 is more than the %2 pieces of line %3 left at this station.</source>
        <translation>الكمية %1 أكبر من %2 قطعة متبقية من السطر %3 في هذه المحطة.</translation>
    </message>
    <message>
        <source>Already scanned at this station.</source>
        <translation>تم مسحها في هذه المحطة من قبل.</translation>
    </message>
    <message>
        <source>OK: order %1, %2 lines of a group: %3.</source>
        <translation>تم: الطلبية %1، %2 أسطر من مجموعة: %3.</translation>
    </message>
    <message>
        <source>OK: order %1, line %2, %3 of %4 pieces: %5.</source>
        <translation>تم: الطلبية %1، السطر %2، %3 من %4 قطعة: %5.</translation>
    </message>
    <message>
        <source>The scan was not saved: %1</source>
        <translation>لم يتم حفظ المسح: %1</translation>
    </message>
</context>
<context>
    <name>widgets::CommandKeys</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>How a button shows its key and its caption: %1 the key (F10), %2 the caption (Save).</extracomment>
        <translation>%1  %2</translation>
    </message>
</context>
<context>
    <name>widgets::Messages</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>widgets::RecordCommandColumn</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New - (F1)</source>
        <translation>جديد - (F1)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save - (F10)</source>
        <translation>حفظ - (F10)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Previous - (F5)</source>
        <translation>السابق - (F5)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next - (F6)</source>
        <translation>التالي - (F6)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Search - (F7)</source>
        <translation>بحث - (F7)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete - (F8)</source>
        <translation>حذف - (F8)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>تصفح</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>جديد</translation>
    </message>
</context>
</TS>
