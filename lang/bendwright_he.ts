<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
    <context>
        <name>app::Application</name>
        <message>
            <location filename="../src/app/Application.cpp" line="18" />
            <source>An unknown error occurred.</source>
            <translation>אירעה שגיאה לא ידועה.</translation>
        </message>
    </context>
    <context>
        <name>app::FirstRunDialog</name>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="25" />
            <source>New database</source>
            <translation>בסיס נתונים חדש</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="28" />
            <source>The database was not found. Create a new, empty database?</source>
            <translation>בסיס הנתונים לא נמצא. ליצור בסיס נתונים חדש וריק?</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="70" />
            <source>Hebrew</source>
            <translation>עברית</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="74" />
            <source>Arabic</source>
            <translation>ערבית</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="78" />
            <source>English</source>
            <translation>אנגלית</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="51" />
            <source>Company name:</source>
            <translation>שם החברה:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="52" />
            <source>Language:</source>
            <translation>שפה:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="53" />
            <source>Administrator's name:</source>
            <translation>שם מנהל המערכת:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="54" />
            <source>Password:</source>
            <translation>סיסמה:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="55" />
            <source>Password again:</source>
            <translation>סיסמה שוב:</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="89" />
            <source>Please enter the company name.</source>
            <translation>נא להזין את שם החברה.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="91" />
            <source>Please enter the administrator's name.</source>
            <translation>נא להזין את שם מנהל המערכת.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="93" />
            <source>Please enter a password.</source>
            <translation>נא להזין סיסמה.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="95" />
            <source>The password may have at most %1 characters.</source>
            <translation>הסיסמה יכולה להכיל %1 תווים לכל היותר.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="97" />
            <source>The two passwords differ.</source>
            <translation>שתי הסיסמאות שונות.</translation>
        </message>
        <message>
            <location filename="../src/app/FirstRunDialog.cpp" line="124" />
            <source>The database was created. The administrator's login code is %1.</source>
            <translation>בסיס הנתונים נוצר. קוד הכניסה של מנהל המערכת הוא %1.</translation>
        </message>
    </context>
    <context>
        <name>app::LanguageChoice</name>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="68" />
            <source>Hebrew</source>
            <translation>עברית</translation>
        </message>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="70" />
            <source>Arabic</source>
            <translation>ערבית</translation>
        </message>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="74" />
            <source>English</source>
            <translation>אנגלית</translation>
        </message>
        <message>
            <location filename="../src/app/LanguageChoice.cpp" line="99" />
            <source>Bendwright cannot start: this database works in %1, but the system's locale is %2, which is not a %1 locale.
Start the program under a %1 locale, for example with LANG=%3 (any %1 locale will do).</source>
            <translation>לא ניתן להפעיל את Bendwright: בסיס הנתונים עובד ב%1, אך הגדרת השפה (locale) של המערכת היא %2, שאינה %1.
יש להפעיל את התוכנה תחת הגדרת שפה %1, למשל עם LANG=%3 (כל הגדרת שפה %1 מתאימה).</translation>
        </message>
    </context>
    <context>
        <name>app::frmMainMenu</name>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="218" />
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="252" />
            <source>Drusk - Bendwright System - Main Menu</source>
            <translation>תפריט ראשי - Drusk - Bendwright System</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="258" />
            <source>Orders</source>
            <translation>הזמנות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="259" />
            <source>Shapes</source>
            <translation>צורות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="260" />
            <source>Items</source>
            <translation>פריטים</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="261" />
            <source>Customers</source>
            <translation>לקוחות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="262" />
            <source>Suppliers</source>
            <translation>ספקים</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="263" />
            <source>Users</source>
            <translation>משתמשים</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="264" />
            <source>System settings</source>
            <translation>כלים\הגדרות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="265" />
            <source>Procurement</source>
            <translation>תעודות רכש</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="266" />
            <source>Remote assistance</source>
            <translation>הפעל עזרה מרחוק</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="267" />
            <source>On Line Help</source>
            <translation>עזרה מקוונת</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="271" />
            <source>© Drusk Software. All rights reserved.</source>
            <translation>© Drusk Software. כל הזכויות שמורות.</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="273" />
            <source>Support and contact</source>
            <translation>תמיכה ויצירת קשר</translation>
        </message>
    </context>
    <context>
        <name>app::frmStartup</name>
        <message>
            <location filename="../src/app/frmStartup.cpp" line="181" />
            <source>Please Wait...</source>
            <translation>אנא המתן...</translation>
        </message>
        <message>
            <location filename="../src/app/frmStartup.cpp" line="182" />
            <source>Version </source>
            <translation>גרסה </translation>
        </message>
        <message>
            <location filename="../src/app/frmStartup.cpp" line="183" />
            <source>Build</source>
            <translation>מהדורה</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <location filename="../src/app/LanguageManager.cpp" line="21" />
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
    </context>
    <context>
        <name>app::frmUserLogin</name>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="110" />
            <source>Wrong user code or password</source>
            <translation>קוד משתמש או סיסמה שגויה !</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="149" />
            <source>Drusk-Bendwright System login.</source>
            <translation>כניסה למערכת Drusk-Bendwright</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="150" />
            <source>User Code:</source>
            <translation>קוד משתמש:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="151" />
            <source>Password:</source>
            <translation>סיסמה:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUserLogin.cpp" line="152" />
            <source>Login</source>
            <translation>כניסה</translation>
        </message>
    </context>
    <context>
        <name>app::frmUsers</name>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="307" />
            <source>You cannot delete the user you are logged in as.</source>
            <translation>לא ניתן למחוק את המשתמש שאיתו נכנסת למערכת.</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="328" />
            <source>Users</source>
            <translation>משתמשים</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="329" />
            <source>Code:</source>
            <translation>קוד:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="330" />
            <source>Name:</source>
            <translation>שם:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="331" />
            <source>Password:</source>
            <translation>סיסמה:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="332" />
            <source>Leave empty to keep the current password.</source>
            <translation>השאר ריק כדי לשמור את הסיסמה הנוכחית.</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="333" />
            <source>Tel:</source>
            <translation>טלפון:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="334" />
            <source>Address:</source>
            <translation>כתובת:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="335" />
            <source>Remarks:</source>
            <translation>הערות:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="336" />
            <source>Permissions:</source>
            <translation>הרשאות:</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="338" />
            <source>Orders</source>
            <comment>rights area</comment>
            <translation>תיק הזמנות</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="339" />
            <source>Items</source>
            <comment>rights area</comment>
            <translation>תיק פריטים</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="340" />
            <source>Shapes</source>
            <comment>rights area</comment>
            <translation>תיק צורות</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="341" />
            <source>Customers</source>
            <comment>rights area</comment>
            <translation>תיק לקוחות</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="342" />
            <source>Suppliers</source>
            <comment>rights area</comment>
            <translation>תיק ספקים</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="343" />
            <source>Users</source>
            <comment>rights area</comment>
            <translation>תיק משתמשים</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="344" />
            <source>Weighting Doc.</source>
            <comment>rights area</comment>
            <translation>תעודת העמסה</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="345" />
            <source>Import &amp; Export orders</source>
            <comment>rights area</comment>
            <translation>יבוא ויצוא הזמנות</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="346" />
            <source>Settings</source>
            <comment>rights area</comment>
            <translation>כלים \ הגדרות</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="347" />
            <source>Purchase</source>
            <comment>rights area</comment>
            <translation>תעודות רכש</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="348" />
            <source>Delete loading document</source>
            <comment>rights area</comment>
            <translation>מחיקת תעודת העמסה</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="350" />
            <source>Block</source>
            <translation>חסימה</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="350" />
            <source>View</source>
            <translation>קריאה</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="350" />
            <source>Edit</source>
            <comment>right</comment>
            <translation>עריכה</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="357" />
            <source>Browse</source>
            <translation>עיון</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="357" />
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="357" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>חדש</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="358" />
            <source>Data been changed but NOT saved, do you want to continue?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
        </message>
        <message>
            <location filename="../src/app/frmUsers.cpp" line="359" />
            <source>Do really want to delete current record?</source>
            <translation>האם אתה בטוח שברצונך למחוק רישומה זו</translation>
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
            <translation>שגיאה</translation>
        </message>
    </context>
    <context>
        <name>widgets::RecordCommandColumn</name>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="175" />
            <source>New</source>
            <translation>חדש</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="176" />
            <source>New - (F1)</source>
            <translation>חדש - (F1)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="177" />
            <source>Save</source>
            <translation>שמירה</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="178" />
            <source>Save - (F10)</source>
            <translation>שמירה - (F10)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="179" />
            <source>Previous</source>
            <translation>הקודם</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="180" />
            <source>Previous - (F5)</source>
            <translation>הקודם - (F5)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="181" />
            <source>Next</source>
            <translation>הבא</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="182" />
            <source>Next - (F6)</source>
            <translation>הבא - (F6)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="183" />
            <source>Search</source>
            <translation>חיפוש</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="184" />
            <source>Search - (F7)</source>
            <translation>חיפוש - (F7)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="185" />
            <source>Delete</source>
            <translation>מחיקה</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="186" />
            <source>Delete - (F8)</source>
            <translation>מחיקה - (F8)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="188" />
            <source>Browse</source>
            <translation>עיון</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="189" />
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="190" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>חדש</translation>
        </message>
    </context>
</TS>
