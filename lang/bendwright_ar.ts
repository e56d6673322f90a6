<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>app::Application</name>
        <message>
            <location filename="../src/app/Application.cpp" line="18" />
            <source>An unknown error occurred.</source>
            <translation>حدث خطأ غير معروف.</translation>
        </message>
    </context>
    <context>
        <name>app::FirstRunDialog</name>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="25" />
            <source>New database</source>
            <translation>قاعدة بيانات جديدة</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="28" />
            <source>The database was not found. Create a new, empty database?</source>
            <translation>لم يتم العثور على قاعدة البيانات. هل تريد إنشاء قاعدة بيانات جديدة فارغة؟</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="70" />
            <source>Hebrew</source>
            <translation>العبرية</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="74" />
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="78" />
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="51" />
            <source>Company name:</source>
            <translation>اسم الشركة:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="52" />
            <source>Language:</source>
            <translation>اللغة:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="53" />
            <source>Administrator's name:</source>
            <translation>اسم مدير النظام:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="54" />
            <source>Password:</source>
            <translation>كلمة المرور:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="55" />
            <source>Password again:</source>
            <translation>كلمة المرور مرة أخرى:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="89" />
            <source>Please enter the company name.</source>
            <translation>يرجى إدخال اسم الشركة.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="91" />
            <source>Please enter the administrator's name.</source>
            <translation>يرجى إدخال اسم مدير النظام.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="93" />
            <source>Please enter a password.</source>
            <translation>يرجى إدخال كلمة مرور.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="95" />
            <source>The password may have at most %1 characters.</source>
            <translation>يمكن أن تتكون كلمة المرور من %1 أحرف على الأكثر.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="97" />
            <source>The two passwords differ.</source>
            <translation>كلمتا المرور مختلفتان.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="124" />
            <source>The database was created. The administrator's login code is %1.</source>
            <translation>تم إنشاء قاعدة البيانات. رمز دخول مدير النظام هو %1.</translation>
        </message>
    </context>
    <context>
        <name>app::LanguageChoice</name>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="68" />
            <source>Hebrew</source>
            <translation>العبرية</translation>
        </message>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="70" />
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="74" />
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="99" />
            <source>Bendwright cannot start: this database works in %1, but the system's locale is %2, which is not a %1 locale.
Start the program under a %1 locale, for example with LANG=%3 (any %1 locale will do).</source>
            <translation>لا يمكن تشغيل Bendwright: قاعدة البيانات هذه تعمل باللغة %1، لكن إعدادات لغة النظام (locale) هي %2، وهي ليست للغة %1.
شغّل البرنامج بإعدادات لغة %1، مثلاً مع LANG=%3 (أي إعدادات للغة %1 تصلح).</translation>
        </message>
    </context>
    <context>
        <name>app::frmMainMenu</name>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="218" />
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="252" />
            <source>Drusk - Bendwright System - Main Menu</source>
            <translation>القائمة الرئيسية - Drusk - Bendwright System</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="258" />
            <source>Orders</source>
            <translation>الطلبيات</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="259" />
            <source>Shapes</source>
            <translation>الأشكال</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="260" />
            <source>Items</source>
            <translation>الأصناف</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="261" />
            <source>Customers</source>
            <translation>الزبائن</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="262" />
            <source>Suppliers</source>
            <translation>الموردون</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="263" />
            <source>Users</source>
            <translation>المستخدمون</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="264" />
            <source>System settings</source>
            <translation>أدوات\إعدادات</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="265" />
            <source>Procurement</source>
            <translation>مستندات الشراء</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="266" />
            <source>Remote assistance</source>
            <translation>تشغيل المساعدة عن بعد</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="267" />
            <source>On Line Help</source>
            <translation>مساعدة مباشرة</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="271" />
            <source>© Drusk Software. All rights reserved.</source>
            <translation>© Drusk Software. جميع الحقوق محفوظة.</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="273" />
            <source>Support and contact</source>
            <translation>الدعم والاتصال</translation>
        </message>
    </context>
    <context>
        <name>app::frmStartup</name>
        <message>
            <location filename="../src/app/frmStartup.cpp" line="181" />
            <source>Please Wait...</source>
            <translation>يرجى الانتظار...</translation>
        </message>
        <message>
            <location filename="../src/app/frmStartup.cpp" line="182" />
            <source>Version </source>
            <translation>الإصدار </translation>
        </message>
        <message>
            <location filename="../src/app/frmStartup.cpp" line="183" />
            <source>Build</source>
            <translation>البناء</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <location filename="../src/app/LanguageManager.cpp" line="21" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>app::frmUserLogin</name>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="110" />
            <source>Wrong user code or password</source>
            <translation>رمز المستخدم أو كلمة المرور خاطئة !</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="149" />
            <source>Drusk-Bendwright System login.</source>
            <translation>الدخول إلى نظام Drusk-Bendwright</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="150" />
            <source>User Code:</source>
            <translation>رمز المستخدم:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="151" />
            <source>Password:</source>
            <translation>كلمة المرور:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="152" />
            <source>Login</source>
            <translation>دخول</translation>
        </message>
    </context>
    <context>
        <name>app::frmUsers</name>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="307" />
            <source>You cannot delete the user you are logged in as.</source>
            <translation>لا يمكن حذف المستخدم الذي دخلت به إلى النظام.</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="328" />
            <source>Users</source>
            <translation>المستخدمون</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="329" />
            <source>Code:</source>
            <translation>الرمز:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="330" />
            <source>Name:</source>
            <translation>الاسم:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="331" />
            <source>Password:</source>
            <translation>كلمة المرور:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="332" />
            <source>Leave empty to keep the current password.</source>
            <translation>اتركه فارغاً للإبقاء على كلمة المرور الحالية.</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="333" />
            <source>Tel:</source>
            <translation>الهاتف:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="334" />
            <source>Address:</source>
            <translation>العنوان:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="335" />
            <source>Remarks:</source>
            <translation>ملاحظات:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="336" />
            <source>Permissions:</source>
            <translation>الصلاحيات:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="338" />
            <source>Orders</source>
            <comment>rights area</comment>
            <translation>ملف الطلبيات</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="339" />
            <source>Items</source>
            <comment>rights area</comment>
            <translation>ملف الأصناف</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="340" />
            <source>Shapes</source>
            <comment>rights area</comment>
            <translation>ملف الأشكال</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="341" />
            <source>Customers</source>
            <comment>rights area</comment>
            <translation>ملف الزبائن</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="342" />
            <source>Suppliers</source>
            <comment>rights area</comment>
            <translation>ملف الموردين</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="343" />
            <source>Users</source>
            <comment>rights area</comment>
            <translation>ملف المستخدمين</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="344" />
            <source>Weighting Doc.</source>
            <comment>rights area</comment>
            <translation>مستند التحميل</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="345" />
            <source>Import &amp; Export orders</source>
            <comment>rights area</comment>
            <translation>استيراد وتصدير الطلبيات</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="346" />
            <source>Settings</source>
            <comment>rights area</comment>
            <translation>أدوات \ إعدادات</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="347" />
            <source>Purchase</source>
            <comment>rights area</comment>
            <translation>مستندات الشراء</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="348" />
            <source>Delete loading document</source>
            <comment>rights area</comment>
            <translation>حذف مستند التحميل</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="350" />
            <source>Block</source>
            <translation>حجب</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="350" />
            <source>View</source>
            <translation>قراءة فقط</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="350" />
            <source>Edit</source>
            <comment>right</comment>
            <translation>تحرير</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="357" />
            <source>Browse</source>
            <translation>تصفح</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="357" />
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="357" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>جديد</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="358" />
            <source>Data been changed but NOT saved, do you want to continue?</source>
            <translation>تم تغيير البيانات ولم تُحفظ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="359" />
            <source>Do really want to delete current record?</source>
            <translation>هل تريد حقاً حذف السجل الحالي؟</translation>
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
            <translation>%1  %2</translation>
        </message>
    </context>
    <context>
        <name>widgets::Messages</name>
        <message>
            <location filename="../src/widgets/Messages.cpp" line="43" />
            <source>Error</source>
            <translation>خطأ</translation>
        </message>
    </context>
    <context>
        <name>widgets::RecordCommandColumn</name>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="175" />
            <source>New</source>
            <translation>جديد</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="176" />
            <source>New - (F1)</source>
            <translation>جديد - (F1)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="177" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="178" />
            <source>Save - (F10)</source>
            <translation>حفظ - (F10)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="179" />
            <source>Previous</source>
            <translation>السابق</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="180" />
            <source>Previous - (F5)</source>
            <translation>السابق - (F5)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="181" />
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="182" />
            <source>Next - (F6)</source>
            <translation>التالي - (F6)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="183" />
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="184" />
            <source>Search - (F7)</source>
            <translation>بحث - (F7)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="185" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="186" />
            <source>Delete - (F8)</source>
            <translation>حذف - (F8)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="188" />
            <source>Browse</source>
            <translation>تصفح</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="189" />
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="190" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>جديد</translation>
        </message>
    </context>
</TS>
