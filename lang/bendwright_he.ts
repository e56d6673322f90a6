<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>DemoReport</name>
    <message>
        <source>Report engine demonstration</source>
        <translation>הדגמת מחולל הדוחות</translation>
    </message>
</context>
<context>
    <name>OrdersListReport</name>
    <message>
        <source>Loaded</source>
        <translation>הועמס</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>נסגר</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Orders list</source>
        <translation>רשימת הזמנות</translation>
    </message>
    <message>
        <source>Issued Using  Bendwright System - Drusk Software</source>
        <extracomment>stays in English on the printed list, in every language</extracomment>
        <translation>Issued Using  Bendwright System - Drusk Software</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>מס&apos; הזמנה</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Cust. order</source>
        <extracomment>narrow column: the customer&apos;s (secondary) order number, abbreviated</extracomment>
        <translation>ה.משני</translation>
    </message>
    <message>
        <source>Site name</source>
        <extracomment>column of the printed list, in its short wording</extracomment>
        <translation>שם אתר</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Page : </source>
        <extracomment>stays in English on the printed list, in every language</extracomment>
        <translation>Page : </translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>The print service did not answer: %1</source>
        <translation>שירות ההדפסה לא השיב: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>לא ניתן לקרוא את הקובץ %1.</translation>
    </message>
    <message>
        <source>The print job was not sent whole.</source>
        <translation>עבודת ההדפסה לא נשלחה במלואה.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>RtfExport</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>ShapeCardSheet</name>
    <message>
        <source>Shapes List</source>
        <translation>רשימת הצורות</translation>
    </message>
</context>
<context>
    <name>TransferFile</name>
    <message>
        <source>The transfer file is damaged: the shape text of record %1 is too long.</source>
        <translation>קובץ ההעברה פגום: טקסט הצורה ברשומה %1 ארוך מדי.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>app::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>אירעה שגיאה לא ידועה.</translation>
    </message>
</context>
<context>
    <name>app::FirstRunDialog</name>
    <message>
        <source>New database</source>
        <translation>בסיס נתונים חדש</translation>
    </message>
    <message>
        <source>The database was not found. Create a new, empty database?</source>
        <translation>בסיס הנתונים לא נמצא. ליצור בסיס נתונים חדש וריק?</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבית</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>Company name:</source>
        <translation>שם החברה:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <source>Administrator&apos;s name:</source>
        <translation>שם מנהל המערכת:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>סיסמה שוב:</translation>
    </message>
    <message>
        <source>Please enter the company name.</source>
        <translation>נא להזין את שם החברה.</translation>
    </message>
    <message>
        <source>Please enter the administrator&apos;s name.</source>
        <translation>נא להזין את שם מנהל המערכת.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>נא להזין סיסמה.</translation>
    </message>
    <message>
        <source>The password may have at most %1 characters.</source>
        <translation>הסיסמה יכולה להכיל %1 תווים לכל היותר.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>שתי הסיסמאות שונות.</translation>
    </message>
    <message>
        <source>The database was created. The administrator&apos;s login code is %1.</source>
        <translation>בסיס הנתונים נוצר. קוד הכניסה של מנהל המערכת הוא %1.</translation>
    </message>
</context>
<context>
    <name>app::LanguageChoice</name>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבית</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>Bendwright cannot start: this database works in %1, but the system&apos;s locale is %2, which is not a %1 locale.
Start the program under a %1 locale, for example with LANG=%3 (any %1 locale will do).</source>
        <translation>לא ניתן להפעיל את Bendwright: בסיס הנתונים עובד ב%1, אך הגדרת השפה (locale) של המערכת היא %2, שאינה %1.
יש להפעיל את התוכנה תחת הגדרת שפה %1, למשל עם LANG=%3 (כל הגדרת שפה %1 מתאימה).</translation>
    </message>
</context>
<context>
    <name>app::LoginDialog</name>
    <message>
        <source>Wrong user code or password</source>
        <translation>קוד משתמש או סיסמה שגויה !</translation>
    </message>
    <message>
        <source>Drusk-Bendwright System login.</source>
        <translation>כניסה למערכת Drusk-Bendwright</translation>
    </message>
    <message>
        <source>User Code:</source>
        <translation>קוד משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>כניסה</translation>
    </message>
</context>
<context>
    <name>app::MainMenu</name>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
    <message>
        <source>Drusk - Bendwright System - Main Menu</source>
        <translation>תפריט ראשי - Drusk - Bendwright System</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>הזמנות</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>צורות</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>פריטים</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>לקוחות</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>ספקים</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>כלים\הגדרות</translation>
    </message>
    <message>
        <source>Procurement</source>
        <translation>תעודות רכש</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>הפעל עזרה מרחוק</translation>
    </message>
    <message>
        <source>On Line Help</source>
        <translation>עזרה מקוונת</translation>
    </message>
    <message>
        <source>© Drusk Software. All rights reserved.</source>
        <translation>© Drusk Software. כל הזכויות שמורות.</translation>
    </message>
    <message>
        <source>Support and contact</source>
        <translation>תמיכה ויצירת קשר</translation>
    </message>
</context>
<context>
    <name>app::SettingsDialog</name>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
    <message>
        <source>The ticket printer could not be stored: %1</source>
        <translation>לא ניתן לשמור את מדפסת הפתקיות: %1</translation>
    </message>
    <message>
        <source>Defrag, compact database</source>
        <translation>איחוי בסיס הניתונים</translation>
    </message>
    <message>
        <source>Error while compacting, please ensure that the database is not used</source>
        <translation>תקלה בתהליך האיחוי , נא בדוק אם בסיס הניתונים לא בשימוש</translation>
    </message>
    <message>
        <source>Compact finished successfully</source>
        <translation>תהליך האיחוי עבר בהצלחה</translation>
    </message>
    <message>
        <source>The database server keeps its data sound by itself; there is nothing to repair here. For a copy use the server&apos;s tools (pg_dump).</source>
        <translation>שרת בסיס הנתונים שומר בעצמו על תקינות הנתונים; אין כאן מה לתקן. להעתק השתמש בכלי השרת (pg_dump).</translation>
    </message>
    <message>
        <source>Repair database</source>
        <translation>תיקון בסיס הניתונים</translation>
    </message>
    <message>
        <source>Error while repairing database</source>
        <translation>תקלה בתיקון בסיס הניתונים</translation>
    </message>
    <message>
        <source>Repair was successful</source>
        <translation>בסיס הניתונים תוקן בהצלחה</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1</source>
        <translation>הקובץ הפגום נשמר בשם %1</translation>
    </message>
    <message>
        <source>Are you sure you want to start reducing data.</source>
        <translation>האם אתה בטוח שברצונך להפעיל צמצום נתונים.</translation>
    </message>
    <message>
        <source>Data reduction.</source>
        <translation>צמצום נתונים</translation>
    </message>
    <message>
        <source>Reduction operation failed!</source>
        <translation>פעולת הצמצום נכשלה!</translation>
    </message>
    <message>
        <source>Reduction operation was successful</source>
        <translation>פעולת הצמצום עברה בהצלחה</translation>
    </message>
    <message>
        <source>Orders: %1, lines: %2</source>
        <translation>הזמנות: %1, שורות: %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>כלים \ הגדרות</translation>
    </message>
    <message>
        <source>Default printer:</source>
        <translation>מדפסת ברירת מחדל:</translation>
    </message>
    <message>
        <source>Tickets printer</source>
        <translation>מדפסת פתקיות</translation>
    </message>
    <message>
        <source>Export e-mail settings</source>
        <translation>הגדרת דוא&quot;ל יוצא</translation>
    </message>
    <message>
        <source>Before :</source>
        <translation>מלפני:</translation>
    </message>
    <message>
        <source>Copy to Archive</source>
        <translation>העבר לארכיון</translation>
    </message>
    <message>
        <source>Reduce: delete the orders before this date</source>
        <translation>צמצום: מחיקת ההזמנות שלפני תאריך זה</translation>
    </message>
</context>
<context>
    <name>app::SplashWindow</name>
    <message>
        <source>Please Wait...</source>
        <translation>נא להמתין...</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>גרסה </translation>
    </message>
    <message>
        <source>Build</source>
        <translation>מהדורה</translation>
    </message>
</context>
<context>
    <name>app::TicketPrinterSetting</name>
    <message>
        <source>the settings store %1 cannot be written</source>
        <translation>לא ניתן לכתוב למאגר ההגדרות %1</translation>
    </message>
    <message>
        <source>the settings store %1 is damaged</source>
        <translation>מאגר ההגדרות %1 פגום</translation>
    </message>
</context>
<context>
    <name>app::UsersDialog</name>
    <message>
        <source>You cannot delete the user you are logged in as.</source>
        <translation>לא ניתן למחוק את המשתמש שאיתו נכנסת למערכת.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>משתמשים</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>קוד:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Leave empty to keep the current password.</source>
        <translation>השאר ריק כדי לשמור את הסיסמה הנוכחית.</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>טלפון:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>הרשאות:</translation>
    </message>
    <message>
        <source>Orders</source>
        <comment>rights area</comment>
        <translation>תיק הזמנות</translation>
    </message>
    <message>
        <source>Items</source>
        <comment>rights area</comment>
        <translation>תיק פריטים</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>rights area</comment>
        <translation>תיק צורות</translation>
    </message>
    <message>
        <source>Customers</source>
        <comment>rights area</comment>
        <translation>תיק לקוחות</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <comment>rights area</comment>
        <translation>תיק ספקים</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>rights area</comment>
        <translation>תיק משתמשים</translation>
    </message>
    <message>
        <source>Weighting Doc.</source>
        <comment>rights area</comment>
        <translation>תעודת העמסה</translation>
    </message>
    <message>
        <source>Import &amp; Export orders</source>
        <comment>rights area</comment>
        <translation>יבוא ויצוא הזמנות</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>rights area</comment>
        <translation>כלים \ הגדרות</translation>
    </message>
    <message>
        <source>Purchase</source>
        <comment>rights area</comment>
        <translation>תעודות רכש</translation>
    </message>
    <message>
        <source>Delete loading document</source>
        <comment>rights area</comment>
        <translation>מחיקת תעודת העמסה</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>חסימה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>קריאה</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>right</comment>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Data been changed but NOT saved, do you want to continue?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
    </message>
    <message>
        <source>Do really want to delete current record?</source>
        <translation>האם אתה בטוח שברצונך למחוק רישומה זו</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>No file name was given.</source>
        <translation>לא ניתן שם קובץ.</translation>
    </message>
    <message>
        <source>%1 is the program&apos;s own file (%2): choose another name.</source>
        <translation>%1 הוא קובץ של התוכנה עצמה (%2): בחר שם אחר.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file name.</source>
        <translation>%1 היא תיקייה, לא שם קובץ.</translation>
    </message>
    <message>
        <source>%1 is not a regular file: choose another name.</source>
        <translation>%1 אינו קובץ רגיל: בחר שם אחר.</translation>
    </message>
    <message>
        <source>The file %1 already exists.</source>
        <translation>הקובץ %1 כבר קיים.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>%1 was not written completely.</source>
        <translation>%1 לא נכתב במלואו.</translation>
    </message>
</context>
<context>
    <name>base::FileLocations</name>
    <message>
        <source>%1 needs the name of a settings file.</source>
        <translation>אחרי %1 יש לציין את שם קובץ ההגדרות.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1. The program takes only %2.</source>
        <translation>ארגומנט לא צפוי: %1. התוכנה מקבלת רק %2.</translation>
    </message>
</context>
<context>
    <name>cutting::CuttingListReport</name>
    <message>
        <source>Cutting list</source>
        <translation>רשימת חיתוך</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>עמוד </translation>
    </message>
    <message>
        <source>Bars</source>
        <extracomment>column of the cutting list: how many bars are cut the same way</extracomment>
        <translation>מוטות</translation>
    </message>
    <message>
        <source>Stock (mm)</source>
        <translation>אורך מוט (מ&quot;מ)</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>column of the cutting list: a new bar or a kept offcut</extracomment>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Offcut (mm)</source>
        <translation>קטע נותר (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Offcut is</source>
        <extracomment>column of the cutting list: whether the offcut is kept or scrap</extracomment>
        <translation>הקטע הנותר</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>column of the cutting list: the piece&apos;s place in the cutting order</extracomment>
        <translation>חיתוך</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>אורך (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>מס&apos; הזמנה</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>פתקית</translation>
    </message>
    <message>
        <source>Diameter %1 mm</source>
        <translation>קוטר %1 מ&quot;מ</translation>
    </message>
    <message>
        <source>Diameter %1 mm: %2</source>
        <translation>קוטר %1 מ&quot;מ: %2</translation>
    </message>
    <message>
        <source>remnant</source>
        <translation>שארית</translation>
    </message>
    <message>
        <source>new bar</source>
        <translation>מוט חדש</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>scrap</source>
        <translation>פחת</translation>
    </message>
    <message>
        <source>Remnants used</source>
        <translation>שאריות שנוצלו</translation>
    </message>
    <message>
        <source>Remnants made</source>
        <translation>שאריות שנוצרו</translation>
    </message>
    <message>
        <source>Scrap (mm)</source>
        <translation>פחת (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Scrap (kg)</source>
        <translation>פחת (ק&quot;ג)</translation>
    </message>
    <message>
        <source>Scrap %</source>
        <translation>פחת %</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <extracomment>the least number of bars any plan needs</extracomment>
        <translation>חסם תחתון</translation>
    </message>
    <message>
        <source>Nothing to cut.</source>
        <translation>אין מה לחתוך.</translation>
    </message>
    <message>
        <source>All items</source>
        <translation>כל הפריטים</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>שורות שלא נכללו</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>סיבה</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>אזהרות</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (המשך)</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>הזמנה %1</translation>
    </message>
    <message>
        <source>Orders %1-%2</source>
        <translation>הזמנות %1-%2</translation>
    </message>
</context>
<context>
    <name>cutting::CuttingPlanWindow</name>
    <message>
        <source>The stock lengths must be whole millimetres between %1 and %2, separated by commas, for example 12000,14000.</source>
        <translation>אורכי המוטות במלאי חייבים להיות מספרים שלמים במילימטרים בין %1 ל-%2, מופרדים בפסיקים, למשל 12000,14000.</translation>
    </message>
    <message>
        <source>This plan neither makes nor uses a remnant.</source>
        <translation>תוכנית זו אינה יוצרת ואינה מנצלת שאריות.</translation>
    </message>
    <message>
        <source>Keep the %1 offcuts this plan makes as remnants and take the %2 remnants it uses from the remnant stock?</source>
        <translation>לשמור את %1 הקטעים הנותרים שתוכנית זו יוצרת כשאריות ולהוציא את %2 השאריות שהיא מנצלת ממלאי השאריות?</translation>
    </message>
    <message>
        <source>The remnants were recorded.</source>
        <translation>השאריות נרשמו.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>סה&quot;כ</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>תוכנית חיתוך</translation>
    </message>
    <message>
        <source>Stock lengths (mm)</source>
        <translation>אורכי מוטות במלאי (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Shortest kept offcut (mm)</source>
        <translation>קטע נותר קצר ביותר לשמירה (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Keep long offcuts as remnants</source>
        <translation>שמירת קטעים נותרים ארוכים כשאריות</translation>
    </message>
    <message>
        <source>Cut from remnants first</source>
        <translation>חיתוך משאריות תחילה</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>מוטות</translation>
    </message>
    <message>
        <source>Remnants used</source>
        <translation>שאריות שנוצלו</translation>
    </message>
    <message>
        <source>Remnants made</source>
        <translation>שאריות שנוצרו</translation>
    </message>
    <message>
        <source>Scrap (mm)</source>
        <translation>פחת (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Scrap (kg)</source>
        <translation>פחת (ק&quot;ג)</translation>
    </message>
    <message>
        <source>Scrap %</source>
        <translation>פחת %</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>חסם תחתון</translation>
    </message>
    <message>
        <source>Press Plan to plan the cutting.</source>
        <translation>לחץ על תכנון כדי לתכנן את החיתוך.</translation>
    </message>
    <message>
        <source>Nothing to cut.</source>
        <translation>אין מה לחתוך.</translation>
    </message>
    <message>
        <source>Lines left out: %1   Warnings: %2</source>
        <translation>שורות שלא נכללו: %1   אזהרות: %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>תכנון</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Keep remnants</source>
        <translation>שמירת שאריות</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Remnant stock</source>
        <translation>מלאי שאריות</translation>
    </message>
</context>
<context>
    <name>cutting::CuttingPlanner</name>
    <message>
        <source>already in a loading document</source>
        <translation>כבר בתעודת העמסה</translation>
    </message>
    <message>
        <source>longer than the longest stock bar: needs a lap or a special bar</source>
        <translation>ארוך מהמוט הארוך במלאי: דרושה חפיפה או מוט מיוחד</translation>
    </message>
    <message>
        <source>Order %1, line %2: the amount %3 is not whole; %4 pieces are planned.</source>
        <translation>הזמנה %1, שורה %2: הכמות %3 אינה שלמה; מתוכננות %4 יחידות.</translation>
    </message>
    <message>
        <source>mesh: sold whole</source>
        <translation>רשת: נמכרת שלמה</translation>
    </message>
    <message>
        <source>unit item: not cut</source>
        <translation>פריט יחידה: אינו נחתך</translation>
    </message>
    <message>
        <source>spiral: made from coil</source>
        <translation>ספירלה: מיוצרת מגליל</translation>
    </message>
    <message>
        <source>pile: planned as a whole</source>
        <translation>כלונס: מתוכנן בשלמותו</translation>
    </message>
    <message>
        <source>sold whole at this length</source>
        <translation>נמכר שלם באורך זה</translation>
    </message>
    <message>
        <source>no length to cut</source>
        <translation>אין אורך לחיתוך</translation>
    </message>
</context>
<context>
    <name>cutting::RemnantStock</name>
    <message>
        <source>The length is in whole millimetres, from 1 to %1.</source>
        <translation>האורך במילימטרים שלמים, מ-1 עד %1.</translation>
    </message>
    <message>
        <source>The count is a whole number from 0 to %1.</source>
        <translation>הכמות היא מספר שלם מ-0 עד %1.</translation>
    </message>
    <message>
        <source>This offcut is no longer in the remnant stock; the list was read again.</source>
        <translation>השארית הזו כבר אינה במלאי השאריות; הרשימה נקראה מחדש.</translation>
    </message>
</context>
<context>
    <name>cutting::RemnantsWindow</name>
    <message>
        <source>%1 offcuts, %2 m in all</source>
        <translation>%1 שאריות, %2 מ&apos; בסך הכול</translation>
    </message>
    <message>
        <source>Remove the offcuts of %1 mm from the remnant stock?</source>
        <translation>להסיר את השאריות באורך %1 מ&quot;מ ממלאי השאריות?</translation>
    </message>
    <message>
        <source>Remnant stock</source>
        <translation>מלאי שאריות</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>אורך (מ&quot;מ)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>From order</source>
        <translation>מהזמנה</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>The database server %1 could not be reached or refused the connection.</source>
        <translation>לא ניתן להתחבר לשרת בסיס הנתונים %1, או שהשרת דחה את החיבור.</translation>
    </message>
    <message>
        <source>The database is busy: another workstation is using it. Try again in a moment.</source>
        <translation>בסיס הנתונים תפוס: עמדה אחרת משתמשת בו. נסו שוב בעוד רגע.</translation>
    </message>
    <message>
        <source>The disk that holds the database is full. Free some space and try again.</source>
        <translation>הדיסק שעליו בסיס הנתונים מלא. פנו מקום ונסו שוב.</translation>
    </message>
    <message>
        <source>The database is damaged. Restore it from a backup copy.</source>
        <translation>בסיס הנתונים פגום. שחזרו אותו מעותק גיבוי.</translation>
    </message>
    <message>
        <source>The connection to the database server %1 was lost.</source>
        <translation>החיבור לשרת בסיס הנתונים %1 נותק.</translation>
    </message>
    <message>
        <source>The change was refused by the database.</source>
        <translation>בסיס הנתונים דחה את השינוי.</translation>
    </message>
    <message>
        <source>The database file %1 could not be opened: the password is wrong or the file is not a Bendwright database.</source>
        <translation>לא ניתן לפתוח את קובץ בסיס הנתונים %1: הסיסמה שגויה או שהקובץ אינו בסיס נתונים של Bendwright.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged. Restore it from a backup copy.</source>
        <translation>קובץ בסיס הנתונים %1 פגום. שחזרו אותו מעותק גיבוי.</translation>
    </message>
    <message>
        <source>The database file %1 could not be opened.</source>
        <translation>לא ניתן לפתוח את קובץ בסיס הנתונים %1.</translation>
    </message>
    <message>
        <source>No database password is set (DatabasePassword in the settings file).</source>
        <translation>לא הוגדרה סיסמה לבסיס הנתונים (DatabasePassword בקובץ ההגדרות).</translation>
    </message>
    <message>
        <source>The database file %1 does not exist.</source>
        <translation>קובץ בסיס הנתונים %1 אינו קיים.</translation>
    </message>
    <message>
        <source>The copy %1 is not encrypted.</source>
        <translation>העותק %1 אינו מוצפן.</translation>
    </message>
    <message>
        <source>The copy %1 failed its check.</source>
        <translation>העותק %1 לא עבר את הבדיקה.</translation>
    </message>
    <message>
        <source>The backup copy could not be written to %1.</source>
        <translation>לא ניתן לכתוב את עותק הגיבוי אל %1.</translation>
    </message>
    <message>
        <source>The file has %1 bytes, but its %2 pages take %3 bytes: it was cut short or changed.</source>
        <translation>בקובץ %1 בתים, אך %2 הדפים שלו תופסים %3 בתים: הוא נקטע או שונה.</translation>
    </message>
</context>
<context>
    <name>db::Maintenance</name>
    <message>
        <source>No cut-off date was given; nothing was deleted.</source>
        <translation>לא ניתן תאריך; דבר לא נמחק.</translation>
    </message>
    <message>
        <source>Only orders at least six months old can be reduced: the cut-off may be %1 at the latest. Nothing was deleted.</source>
        <translation>ניתן לצמצם רק הזמנות בנות שישה חודשים לפחות: התאריך יכול להיות %1 לכל המאוחר. דבר לא נמחק.</translation>
    </message>
    <message>
        <source>The archive must be a schema of the same PostgreSQL database; nothing was deleted.</source>
        <translation>הארכיון חייב להיות סכמה של אותו בסיס נתונים של PostgreSQL; דבר לא נמחק.</translation>
    </message>
    <message>
        <source>The archive file %1 does not exist; nothing was deleted.</source>
        <translation>קובץ הארכיון %1 אינו קיים; דבר לא נמחק.</translation>
    </message>
    <message>
        <source>Copying %1 orders with %2 lines to the archive</source>
        <translation>מעתיק %1 הזמנות עם %2 שורות לארכיון</translation>
    </message>
    <message>
        <source>The archive has no table %1; nothing was deleted.</source>
        <translation>בארכיון אין טבלה %1; דבר לא נמחק.</translation>
    </message>
    <message>
        <source>Deleting %1 orders with %2 lines</source>
        <translation>מוחק %1 הזמנות עם %2 שורות</translation>
    </message>
    <message>
        <source>The database cannot be compacted inside a transaction.</source>
        <translation>לא ניתן לאחות את בסיס הנתונים בתוך טרנזקציה.</translation>
    </message>
    <message>
        <source>The PostgreSQL server keeps its own data sound; for a copy use its tools (pg_dump).</source>
        <translation>שרת PostgreSQL שומר בעצמו על תקינות הנתונים; להעתק השתמש בכליו (pg_dump).</translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation>בודק את %1</translation>
    </message>
    <message>
        <source>Damage found: %1</source>
        <translation>נמצא נזק: %1</translation>
    </message>
    <message>
        <source>%1: missing in the damaged file</source>
        <translation>%1: חסרה בקובץ הפגום</translation>
    </message>
    <message>
        <source>Salvaging %1</source>
        <translation>משחזר את %1</translation>
    </message>
    <message>
        <source>%1: too much of it is unreadable; the search for readable rows was stopped</source>
        <translation>%1: חלק גדול מדי ממנה אינו קריא; החיפוש אחר שורות קריאות הופסק</translation>
    </message>
    <message>
        <source>%1: %2 rows saved</source>
        <translation>%1: %2 שורות נשמרו</translation>
    </message>
    <message>
        <source>%1: could not be read; 0 rows saved</source>
        <translation>%1: לא ניתן לקריאה; 0 שורות נשמרו</translation>
    </message>
    <message>
        <source>%1: %2 rows saved, rows with %3 keys could not be read</source>
        <translation>%1: %2 שורות נשמרו, שורות של %3 מפתחות לא ניתנו לקריאה</translation>
    </message>
    <message>
        <source>The key counters could not be read; they go on from the highest key saved.</source>
        <translation>מוני המפתחות לא ניתנו לקריאה; הם ממשיכים מהמפתח הגבוה ביותר שנשמר.</translation>
    </message>
    <message>
        <source>The repaired copy could not be written to %1.</source>
        <translation>לא ניתן לכתוב את העותק המתוקן אל %1.</translation>
    </message>
    <message>
        <source>The damaged file could not be moved aside to %1; nothing was replaced.</source>
        <translation>לא ניתן להעביר את הקובץ הפגום אל %1; דבר לא הוחלף.</translation>
    </message>
    <message>
        <source>The repaired file could not be put in place.</source>
        <translation>לא ניתן להציב את הקובץ המתוקן במקומו.</translation>
    </message>
    <message>
        <source>Putting the repaired file in place</source>
        <translation>מציב את הקובץ המתוקן במקומו</translation>
    </message>
</context>
<context>
    <name>db::RemnantRepository</name>
    <message>
        <source>A kept offcut of %1 mm that the plan uses was taken or changed at another workstation meanwhile; nothing was written. Make the plan again.</source>
        <translation>שארית של %1 מ&quot;מ שהתוכנית משתמשת בה נלקחה או שונתה בינתיים בעמדה אחרת; דבר לא נכתב. יש להכין את התוכנית מחדש.</translation>
    </message>
</context>
<context>
    <name>db::SchemaSetup</name>
    <message>
        <source>The database is damaged; it was not upgraded and nothing was changed. Restore it from a backup, or repair it first.</source>
        <translation>בסיס הנתונים פגום; הוא לא שודרג ודבר לא שונה. שחזר אותו מגיבוי, או תקן אותו קודם.</translation>
    </message>
</context>
<context>
    <name>exchange::ExchangeWindows</name>
    <message>
        <source>Order import wizard</source>
        <translation>אשף יבוא הזמנה</translation>
    </message>
    <message>
        <source>Transfer files (bw*.ndb)</source>
        <translation>קובצי העברה (bw*.ndb)</translation>
    </message>
    <message>
        <source>Order been imported successfully, do you want to delete imported file?</source>
        <translation>יבוא ההזמנה עבר בהצלחה , האם למחוק קובץ היבוא?</translation>
    </message>
</context>
<context>
    <name>exchange::MailAccountDialog</name>
    <message>
        <source>Do you want to save</source>
        <translation>האם לשמור</translation>
    </message>
    <message>
        <source>EMail System Settings.</source>
        <translation>הגדרות דואר אלקטרוני.</translation>
    </message>
    <message>
        <source>To Send Your EMail:</source>
        <translation>שליחת הדואר:</translation>
    </message>
    <message>
        <source>Send with the system&apos;s own mail account</source>
        <translation>שליחה בחשבון הדואר של המערכת</translation>
    </message>
    <message>
        <source>Use The Outlook.</source>
        <translation>שימוש בתוכנת הדואר.</translation>
    </message>
    <message>
        <source>Account properties</source>
        <translation>מאפייני החשבון</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Host(SMTP)</source>
        <translation>שרת (SMTP)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>פורט</translation>
    </message>
    <message>
        <source>Login</source>
        <extracomment>the user name of the mail account</extracomment>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Default Body:</source>
        <translation>גוף ברירת מחדל:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>exchange::MailClient</name>
    <message>
        <source>The attachment %1 could not be read.</source>
        <translation>לא ניתן לקרוא את הקובץ המצורף %1.</translation>
    </message>
    <message>
        <source>connecting to %1</source>
        <translation>התחברות אל %1</translation>
    </message>
    <message>
        <source>setting up the encrypted connection (TLS)</source>
        <translation>הקמת החיבור המוצפן (TLS)</translation>
    </message>
    <message>
        <source>waiting for the server&apos;s greeting</source>
        <translation>המתנה לפתיחת השרת</translation>
    </message>
    <message>
        <source>waiting for the answer to the message</source>
        <translation>המתנה לתשובה על ההודעה</translation>
    </message>
    <message>
        <source>waiting for the answer to %1</source>
        <translation>המתנה לתשובה ל-%1</translation>
    </message>
    <message>
        <source>The mail took longer than %1 seconds and was stopped while %2.</source>
        <translation>שליחת הדואר ארכה יותר מ-%1 שניות והופסקה בזמן %2.</translation>
    </message>
    <message>
        <source>The mail server stopped answering: nothing for %1 seconds while %2.</source>
        <translation>שרת הדואר הפסיק לענות: אין תגובה במשך %1 שניות בזמן %2.</translation>
    </message>
    <message>
        <source>The server refused the connection: %1</source>
        <translation>השרת דחה את החיבור: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 נדחה: %2</translation>
    </message>
    <message>
        <source>The server offers no encrypted connection (STARTTLS), and the password is never sent unencrypted: nothing was sent. Use the server&apos;s TLS port (465) or a server that offers STARTTLS.</source>
        <translation>השרת אינו מציע חיבור מוצפן (STARTTLS), והסיסמה לעולם אינה נשלחת ללא הצפנה: דבר לא נשלח. השתמש בפורט ה-TLS של השרת (465) או בשרת המציע STARTTLS.</translation>
    </message>
</context>
<context>
    <name>exchange::MailProgressWindow</name>
    <message>
        <source>Please Wait ...</source>
        <translation>נא להמתין ...</translation>
    </message>
    <message>
        <source>Sending Mail to :</source>
        <translation>שולח דואר אל :</translation>
    </message>
</context>
<context>
    <name>exchange::MailSettingsStore</name>
    <message>
        <source>The password may hold only letters, digits and signs of the Hebrew code page (Windows-1255).</source>
        <translation>הסיסמה יכולה להכיל רק אותיות, ספרות וסימנים של קידוד העברית (Windows-1255).</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 32767.</source>
        <translation>הפורט חייב להיות מספר בין 1 ל-32767.</translation>
    </message>
</context>
<context>
    <name>exchange::OrderExportDialog</name>
    <message>
        <source>Save To File.</source>
        <translation>שמירה לקובץ.</translation>
    </message>
    <message>
        <source>The message was handed to the mail program; send it from there.</source>
        <translation>ההודעה הועברה לתוכנת הדואר; יש לשלוח אותה משם.</translation>
    </message>
    <message>
        <source>E-mail was sent successfully</source>
        <translation>הדואר נשלח בהצלחה</translation>
    </message>
    <message>
        <source>Order export wizard</source>
        <translation>אשף יצוא הזמנה</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>השולח:</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <translation>מס&apos; הזמנה:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>the customer&apos;s name</extracomment>
        <translation>שם הלקוח:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>the site&apos;s name</extracomment>
        <translation>שם האתר:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Export package</source>
        <translation>יצוא חבילות</translation>
    </message>
    <message>
        <source>From package:</source>
        <translation>מחבילה:</translation>
    </message>
    <message>
        <source>To package:</source>
        <translation>עד חבילה:</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>ספק:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>שמירה לקובץ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>exchange::OrderImport</name>
    <message>
        <source>Order %1 does not exist.</source>
        <translation>הזמנה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>The sender&apos;s order number &quot;%1&quot; is not a whole number, so it cannot become the customer&apos;s order number. Correct it and import again.</source>
        <translation>מס&apos; ההזמנה של השולח &quot;%1&quot; אינו מספר שלם ולכן אינו יכול לשמש כמס&apos; הזמנת הלקוח. יש לתקן ולייבא שוב.</translation>
    </message>
    <message>
        <source>line %1 (item %2)</source>
        <translation>שורה %1 (פריט %2)</translation>
    </message>
    <message>
        <source>These items are not in the item catalogue; the lines keep the weight they were sent with: %1</source>
        <translation>פריטים אלה אינם ברשימת הפריטים; השורות שומרות על המשקל שנשלח: %1</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file would weigh %2 kg by this catalogue&apos;s weight per metre; a line weighs from %3 to %4 kg. Nothing was imported.</source>
        <translation>שורה %1 בקובץ ההעברה הייתה שוקלת %2 ק&quot;ג לפי המשקל למטר ברשימת הפריטים כאן; משקל שורה הוא בין %3 ל-%4 ק&quot;ג. דבר לא יובא.</translation>
    </message>
    <message>
        <source>The transfer file holds no order lines; nothing was imported.</source>
        <translation>קובץ ההעברה אינו מכיל שורות הזמנה; דבר לא יובא.</translation>
    </message>
</context>
<context>
    <name>exchange::OrderImportDialog</name>
    <message>
        <source>Cann&apos;t find data</source>
        <translation>לא ניתן לאתר נתונים</translation>
    </message>
    <message>
        <source>Order import wizard</source>
        <translation>אשף יבוא הזמנה</translation>
    </message>
    <message>
        <source>(Sender)</source>
        <translation>(השולח)</translation>
    </message>
    <message>
        <source>Customer order No.:</source>
        <translation>מס&apos; הזמנת הלקוח:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>the site&apos;s name</extracomment>
        <translation>שם האתר:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>the customer&apos;s name</extracomment>
        <translation>שם הלקוח:</translation>
    </message>
    <message>
        <source>Add to order No.:</source>
        <translation>הוסף להזמנה מס&apos;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>F9 or double-click: choose the customer</source>
        <translation>F9 או לחיצה כפולה: בחירת לקוח</translation>
    </message>
</context>
<context>
    <name>exchange::SendMailDialog</name>
    <message>
        <source>E-mail details</source>
        <translation>פרטי הדואר</translation>
    </message>
    <message>
        <source>To Send Your EMail:</source>
        <translation>שליחת הדואר:</translation>
    </message>
    <message>
        <source>Send with the system&apos;s own mail account</source>
        <translation>שליחה בחשבון הדואר של המערכת</translation>
    </message>
    <message>
        <source>Use The Outlook.</source>
        <translation>שימוש בתוכנת הדואר.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>שרת:</translation>
    </message>
    <message>
        <source>Login:</source>
        <extracomment>the user name of the mail account</extracomment>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>the sender of the mail</extracomment>
        <translation>מאת:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>פורט:</translation>
    </message>
    <message>
        <source>Account properties</source>
        <translation>מאפייני החשבון</translation>
    </message>
    <message>
        <source>Use the desktop mail program - its own account properties are used</source>
        <translation>שימוש בתוכנת הדואר של המחשב - לפי הגדרות החשבון שלה</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>נושא</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>תוכן</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>שליחת דואר</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>exchange::TransferFile</name>
    <message>
        <source>Cann&apos;t find data</source>
        <translation>לא ניתן לאתר נתונים</translation>
    </message>
    <message>
        <source>The transfer file is damaged: record %1, field %2 holds an impossible value.</source>
        <translation>קובץ ההעברה פגום: ברשומה %1 השדה %2 מכיל ערך בלתי אפשרי.</translation>
    </message>
    <message>
        <source>No password for transfer files is set (TransferPassword in the settings file).</source>
        <translation>לא הוגדרה סיסמה לקובצי העברה (TransferPassword בקובץ ההגדרות).</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>לא ניתן לכתוב את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>No temporary folder for reading the file.</source>
        <translation>אין תיקייה זמנית לקריאת הקובץ.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>לא ניתן לקרוא את הקובץ %1.</translation>
    </message>
    <message>
        <source>The transfer file holds more lines than an order can.</source>
        <translation>קובץ ההעברה מכיל יותר שורות ממה שהזמנה יכולה להכיל.</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file is %2 m long; a line&apos;s length is from %3 to %4 m. Nothing was imported.</source>
        <translation>שורה %1 בקובץ ההעברה באורך %2 מ&apos;; אורך שורה הוא בין %3 ל-%4 מ&apos;. דבר לא יובא.</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file has the amount %2; a line&apos;s amount is from %3 to %4. Nothing was imported.</source>
        <translation>בשורה %1 בקובץ ההעברה הכמות היא %2; כמות בשורה היא בין %3 ל-%4. דבר לא יובא.</translation>
    </message>
    <message>
        <source>Line %1 of the transfer file weighs %2 kg; a line weighs from %3 to %4 kg. Nothing was imported.</source>
        <translation>שורה %1 בקובץ ההעברה שוקלת %2 ק&quot;ג; משקל שורה הוא בין %3 ל-%4 ק&quot;ג. דבר לא יובא.</translation>
    </message>
</context>
<context>
    <name>importing::BvbsImport</name>
    <message>
        <source>no bar of diameter %1 mm in the item catalogue</source>
        <translation>אין בקטלוג הפריטים מוט בקוטר %1 מ&quot;מ</translation>
    </message>
    <message>
        <source>the geometry cannot be drawn as a shape</source>
        <translation>לא ניתן לשרטט את הגאומטריה כצורה</translation>
    </message>
    <message>
        <source>arc %1: radius %2 mm kept as %3 mm</source>
        <translation>קשת %1: רדיוס %2 מ&quot;מ נשמר כ-%3 מ&quot;מ</translation>
    </message>
    <message>
        <source>leg %1: %2 mm kept as %3 mm</source>
        <translation>צלע %1: %2 מ&quot;מ נשמרה כ-%3 מ&quot;מ</translation>
    </message>
    <message>
        <source>a leg is longer than a shape keeps (%1 cm)</source>
        <translation>צלע ארוכה ממה שצורה שומרת (%1 ס&quot;מ)</translation>
    </message>
    <message>
        <source>the length %1 mm differs from the sum of the legs, %2 mm</source>
        <translation>האורך %1 מ&quot;מ שונה מסכום הצלעות, %2 מ&quot;מ</translation>
    </message>
    <message>
        <source>the bar mark &quot;%1&quot; is cut to %2 characters</source>
        <translation>סימון המוט &quot;%1&quot; קוצר ל-%2 תווים</translation>
    </message>
    <message>
        <source>the line would weigh %1 kg; a line weighs from %2 to %3 kg</source>
        <translation>השורה הייתה שוקלת %1 ק&quot;ג; שורה שוקלת בין %2 ל-%3 ק&quot;ג</translation>
    </message>
    <message>
        <source>the record&apos;s weight %1 kg differs from the catalogue&apos;s %2 kg by more than 2 %</source>
        <translation>משקל הרשומה %1 ק&quot;ג שונה ממשקל הקטלוג %2 ק&quot;ג ביותר מ-2 %</translation>
    </message>
</context>
<context>
    <name>importing::ImportAppend</name>
    <message>
        <source>You may only view orders; nothing was imported.</source>
        <translation>מותר לך רק לצפות בהזמנות; דבר לא יובא.</translation>
    </message>
    <message>
        <source>No row of the file can be added; nothing was imported.</source>
        <translation>אין בקובץ שורה שניתן להוסיף; דבר לא יובא.</translation>
    </message>
    <message>
        <source>Order %1 does not exist.</source>
        <translation>הזמנה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>The shapes catalogue has no free number left; nothing was imported.</source>
        <translation>לא נותר מספר פנוי בקטלוג הצורות; דבר לא יובא.</translation>
    </message>
    <message>
        <source>Row %1: %2 Nothing was imported.</source>
        <translation>שורה %1: %2 דבר לא יובא.</translation>
    </message>
</context>
<context>
    <name>importing::ImportFile</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>לא ניתן לקרוא את הקובץ %1.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB; nothing was read.</source>
        <translation>הקובץ %1 גדול מ-%2 MB; דבר לא נקרא.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>new shape</source>
        <translation>צורה חדשה</translation>
    </message>
    <message>
        <source>shape %1</source>
        <translation>צורה %1</translation>
    </message>
    <message>
        <source>item %1, %2 × %3 m, %4, %5 kg</source>
        <extracomment>item number, amount × length in metres, the shape, the weight</extracomment>
        <translation>פריט %1, %2 × %3 מ&apos;, %4, %5 ק&quot;ג</translation>
    </message>
</context>
<context>
    <name>importing::ImportLineMaker</name>
    <message>
        <source>the line was not saved</source>
        <translation>השורה לא נשמרה</translation>
    </message>
</context>
<context>
    <name>importing::ImportWindow</name>
    <message>
        <source>Import schedule</source>
        <translation>יבוא רשימת ברזל</translation>
    </message>
    <message>
        <source>Open file…</source>
        <translation>פתיחת קובץ…</translation>
    </message>
    <message>
        <source>Skip row</source>
        <translation>דילוג על שורה</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>הוספה להזמנה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>סטטוס</translation>
    </message>
    <message>
        <source>Reason / warnings</source>
        <translation>סיבה / אזהרות</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>צורה</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>לא נבחר קובץ</translation>
    </message>
    <message>
        <source>Customer files (*.abs *.csv *.xlsx);;All files (*)</source>
        <translation>קובצי לקוח (*.abs *.csv *.xlsx);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>התקבלה</translation>
    </message>
    <message>
        <source>accepted, with warnings</source>
        <translation>התקבלה, עם אזהרות</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>נדחתה</translation>
    </message>
    <message>
        <source>needs a shape</source>
        <translation>דרושה צורה</translation>
    </message>
    <message>
        <source>%1 accepted (%2 skipped), %3 refused, %4 need a shape</source>
        <translation>%1 התקבלו (%2 דולגו), %3 נדחו, %4 דורשות צורה</translation>
    </message>
    <message>
        <source>Columns and codes</source>
        <translation>עמודות וקודים</translation>
    </message>
    <message>
        <source>Which column of a schedule holds what, and the shape of each shape code</source>
        <translation>איזו עמודה ברשימת הברזל מכילה מה, והצורה של כל קוד צורה</translation>
    </message>
    <message>
        <source>The text encoding of a CSV schedule without a byte-order mark</source>
        <translation>קידוד הטקסט של רשימת ברזל CSV ללא סימן סדר בתים</translation>
    </message>
</context>
<context>
    <name>importing::ScheduleCodes</name>
    <message>
        <source>A shape code is empty.</source>
        <translation>קוד צורה ריק.</translation>
    </message>
    <message>
        <source>The shape code %1 appears twice.</source>
        <translation>קוד הצורה %1 מופיע פעמיים.</translation>
    </message>
    <message>
        <source>Shape code %1 has no shape number.</source>
        <translation>לקוד הצורה %1 אין מספר צורה.</translation>
    </message>
    <message>
        <source>Shape code %1: the catalogue has no shape %2.</source>
        <translation>קוד צורה %1: אין בקטלוג צורה %2.</translation>
    </message>
    <message>
        <source>Shape code %1: shape %2 has %3 ribs; give one letter for each (A-E, R, or - to keep the catalogue length).</source>
        <translation>קוד צורה %1: לצורה %2 יש %3 צלעות; יש לתת אות לכל אחת (A-E, R, או - לשמירת האורך שבקטלוג).</translation>
    </message>
</context>
<context>
    <name>importing::ScheduleImport</name>
    <message>
        <source>the length is not a number</source>
        <translation>האורך אינו מספר</translation>
    </message>
    <message>
        <source>the length is not above zero</source>
        <translation>האורך אינו גדול מאפס</translation>
    </message>
    <message>
        <source>dimension %1 is not a number</source>
        <translation>המידה %1 אינה מספר</translation>
    </message>
    <message>
        <source>dimension %1 is not above zero</source>
        <translation>המידה %1 אינה גדולה מאפס</translation>
    </message>
    <message>
        <source>the number of members is not a number above zero</source>
        <translation>מספר האלמנטים אינו מספר גדול מאפס</translation>
    </message>
    <message>
        <source>the number of bars in each member is not a number above zero</source>
        <translation>מספר המוטות בכל אלמנט אינו מספר גדול מאפס</translation>
    </message>
    <message>
        <source>the number of bars is missing</source>
        <translation>מספר המוטות חסר</translation>
    </message>
    <message>
        <source>the total number of bars is not a number above zero</source>
        <translation>מספר המוטות הכולל אינו מספר גדול מאפס</translation>
    </message>
    <message>
        <source>total number %1 differs from members × bars in each (%2)</source>
        <translation>המספר הכולל %1 שונה ממספר האלמנטים × המוטות בכל אחד (%2)</translation>
    </message>
    <message>
        <source>the diameter is missing</source>
        <translation>הקוטר חסר</translation>
    </message>
    <message>
        <source>the diameter %1 is not a whole number of millimetres</source>
        <translation>הקוטר %1 אינו מספר שלם של מ&quot;מ</translation>
    </message>
    <message>
        <source>no bar item of diameter %1 mm</source>
        <translation>אין פריט מוט בקוטר %1 מ&quot;מ</translation>
    </message>
    <message>
        <source>the number of bars is above %1</source>
        <translation>מספר המוטות גדול מ-%1</translation>
    </message>
    <message>
        <source>bar mark %1 cut to %2 characters</source>
        <translation>סימון המוט %1 קוצר ל-%2 תווים</translation>
    </message>
    <message>
        <source>needs a shape (no shape code)</source>
        <translation>דרושה צורה (אין קוד צורה)</translation>
    </message>
    <message>
        <source>needs a shape (code %1 has none)</source>
        <translation>דרושה צורה (לקוד %1 אין צורה)</translation>
    </message>
    <message>
        <source>code %1 gives dimensions to %2 ribs; shape %3 has %4</source>
        <translation>הקוד %1 נותן מידות ל-%2 צלעות; לצורה %3 יש %4</translation>
    </message>
    <message>
        <source>dimension %1 is missing</source>
        <translation>חסרה המידה %1</translation>
    </message>
    <message>
        <source>dimension %1 is longer than %2 m</source>
        <translation>המידה %1 ארוכה מ-%2 מ&apos;</translation>
    </message>
    <message>
        <source>shape %1 cannot be read</source>
        <translation>לא ניתן לקרוא את הצורה %1</translation>
    </message>
    <message>
        <source>length %1 m differs from the shape&apos;s %2 m</source>
        <translation>האורך %1 מ&apos; שונה מאורך הצורה %2 מ&apos;</translation>
    </message>
    <message>
        <source>the length is missing</source>
        <translation>חסר אורך</translation>
    </message>
    <message>
        <source>the length is above %1 m</source>
        <translation>האורך גדול מ-%1 מ&apos;</translation>
    </message>
    <message>
        <source>the line&apos;s weight is above %1 kg</source>
        <translation>משקל השורה גדול מ-%1 ק&quot;ג</translation>
    </message>
    <message>
        <source>Bar mark</source>
        <translation>סימון מוט</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Shape code</source>
        <translation>קוד צורה</translation>
    </message>
    <message>
        <source>Number of members</source>
        <translation>מספר אלמנטים</translation>
    </message>
    <message>
        <source>Bars in each</source>
        <translation>מוטות בכל אחד</translation>
    </message>
    <message>
        <source>Total number</source>
        <translation>מספר כולל</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Choose the column of the diameter.</source>
        <translation>יש לבחור את עמודת הקוטר.</translation>
    </message>
    <message>
        <source>Choose the column of the shape code.</source>
        <translation>יש לבחור את עמודת קוד הצורה.</translation>
    </message>
    <message>
        <source>Choose the column of the total number, or those of the number of members and the bars in each.</source>
        <translation>יש לבחור את עמודת המספר הכולל, או את עמודות מספר האלמנטים והמוטות בכל אחד.</translation>
    </message>
    <message>
        <source>Choose the unit of the dimensions.</source>
        <translation>יש לבחור את יחידת המידות.</translation>
    </message>
    <message>
        <source>The schedule has no header row.</source>
        <translation>אין ברשימת הברזל שורת כותרת.</translation>
    </message>
    <message>
        <source>The column mapping %1 is not complete: %2</source>
        <translation>שיוך העמודות %1 אינו שלם: %2</translation>
    </message>
    <message>
        <source>The schedule&apos;s header has no column %1, which the mapping %2 names.</source>
        <translation>בכותרת רשימת הברזל אין עמודה %1, ששיוך %2 מציין.</translation>
    </message>
    <message>
        <source>No column mapping fits this schedule&apos;s header; map its columns first.</source>
        <translation>אף שיוך עמודות אינו מתאים לכותרת רשימת ברזל זו; יש לשייך את עמודותיה תחילה.</translation>
    </message>
    <message>
        <source>There is no column mapping named %1.</source>
        <translation>אין שיוך עמודות בשם %1.</translation>
    </message>
</context>
<context>
    <name>importing::TableReader</name>
    <message>
        <source>Row %1 has more than %2 columns.</source>
        <translation>בשורה %1 יש יותר מ-%2 עמודות.</translation>
    </message>
    <message>
        <source>Cell %1 holds more than %2 characters.</source>
        <translation>בתא %1 יש יותר מ-%2 תווים.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows.</source>
        <translation>בקובץ יש יותר מ-%1 שורות.</translation>
    </message>
    <message>
        <source>The file is not a readable XLSX workbook (%1).</source>
        <translation>הקובץ אינו חוברת XLSX קריאה (%1).</translation>
    </message>
    <message>
        <source>The workbook has no part %1.</source>
        <translation>בחוברת אין חלק %1.</translation>
    </message>
    <message>
        <source>The workbook is damaged: its part %1 cannot be read%2.</source>
        <translation>החוברת פגומה: לא ניתן לקרוא את החלק %1%2.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 unpacks to more than %2 MB or more than %3 times its packed size (%4 bytes); it is not read.</source>
        <translation>החלק %1 בחוברת נפרס ליותר מ-%2 MB או ליותר מפי %3 מגודלו הדחוס (%4 בתים); הוא לא נקרא.</translation>
    </message>
    <message>
        <source>The workbook is damaged: its part %1 is not well-formed (%2).</source>
        <translation>החוברת פגומה: החלק %1 אינו בנוי כהלכה (%2).</translation>
    </message>
    <message>
        <source>The file is a zip package but holds no worksheet.</source>
        <translation>הקובץ הוא חבילת zip אך אין בו גיליון.</translation>
    </message>
    <message>
        <source>The workbook has no sheet.</source>
        <translation>בחוברת אין גיליון.</translation>
    </message>
    <message>
        <source>A text of the workbook holds more than %1 characters.</source>
        <translation>טקסט בחוברת מכיל יותר מ-%1 תווים.</translation>
    </message>
    <message>
        <source>The sheet has more than %1 rows.</source>
        <translation>בגיליון יש יותר מ-%1 שורות.</translation>
    </message>
    <message>
        <source>The workbook is damaged: %1 is not a cell.</source>
        <translation>החוברת פגומה: %1 אינו תא.</translation>
    </message>
    <message>
        <source>The workbook is damaged: cell %1 names a text it does not have.</source>
        <translation>החוברת פגומה: התא %1 מפנה לטקסט שאינו קיים בה.</translation>
    </message>
    <message>
        <source>The workbook is damaged: its rows are out of order.</source>
        <translation>החוברת פגומה: השורות שלה אינן לפי הסדר.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>לא ניתן לקרוא את הקובץ %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB; it is not read.</source>
        <translation>הקובץ %1 גדול מ-%2 MB; הוא לא נקרא.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: choose its encoding (Windows-1255 Hebrew or Windows-1256 Arabic).</source>
        <translation>הקובץ אינו טקסט UTF-8: יש לבחור את הקידוד שלו (Windows-1255 עברית או Windows-1256 ערבית).</translation>
    </message>
    <message>
        <source>This system cannot decode %1 text.</source>
        <translation>מערכת זו אינה יכולה לפענח טקסט %1.</translation>
    </message>
    <message>
        <source>Out of memory while reading the file.</source>
        <translation>אין די זיכרון לקריאת הקובץ.</translation>
    </message>
    <message>
        <source>The file cannot be read as CSV (%1).</source>
        <translation>לא ניתן לקרוא את הקובץ כ-CSV (%1).</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>אין בקובץ שורות.</translation>
    </message>
    <message>
        <source>The workbook has no sheet named %1.</source>
        <translation>בחוברת אין גיליון בשם %1.</translation>
    </message>
    <message>
        <source>The workbook has no sheet %1.</source>
        <translation>בחוברת אין גיליון %1.</translation>
    </message>
    <message>
        <source>The sheet holds no rows.</source>
        <translation>אין בגיליון שורות.</translation>
    </message>
</context>
<context>
    <name>importing::ui::ScheduleMappingDialog</name>
    <message>
        <source>Give the column mapping a name.</source>
        <translation>יש לתת שם לשיוך העמודות.</translation>
    </message>
    <message>
        <source>Bar schedules</source>
        <translation>רשימות ברזל</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>עמודות</translation>
    </message>
    <message>
        <source>Shape codes</source>
        <translation>קודי צורות</translation>
    </message>
    <message>
        <source>Mapping:</source>
        <translation>שיוך:</translation>
    </message>
    <message>
        <source>Customer No.:</source>
        <translation>מס&apos; לקוח:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>יחידה:</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>מילימטרים</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>סנטימטרים</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>מטרים</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>קוד</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>צורה</translation>
    </message>
    <message>
        <source>Ribs</source>
        <translation>צלעות</translation>
    </message>
    <message>
        <source>Dimension of each rib (%1)</source>
        <translation>מידה לכל צלע (%1)</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>קוד חדש</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>הסרת קוד</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>masterdata::AccountEditor</name>
    <message>
        <source>Key</source>
        <translation>מפתח</translation>
    </message>
    <message>
        <source>Code</source>
        <extracomment>postal code</extracomment>
        <translation>מיקוד</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>טלפון</translation>
    </message>
    <message>
        <source>Cel</source>
        <translation>נייד</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>פקס</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>ישוב</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>דו&quot;ל</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>איש קשר</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>הערות</translation>
    </message>
</context>
<context>
    <name>masterdata::AccountForm</name>
    <message>
        <source>Accounts</source>
        <translation>חשבונות</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>ספקים</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>מפתח:</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>the account&apos;s key number</extracomment>
        <translation>מפתח:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>טלפון:</translation>
    </message>
    <message>
        <source>Cel:</source>
        <translation>נייד:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>פקס:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>ישוב:</translation>
    </message>
    <message>
        <source>Code:</source>
        <comment>postal code</comment>
        <translation>מיקוד:</translation>
    </message>
    <message>
        <source>Area code:</source>
        <translation>מוקוד:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>דו&quot;ל:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>איש קשר:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Customer&apos;s Sites</source>
        <translation>אתרי הלקוח</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>button: add a site to the customer</extracomment>
        <translation>הוסף</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>site</comment>
        <translation>ערוך</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>site</comment>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Data changed but not saved, continue anyway?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>האם אתה בטוח שברצונך למחוק רישומה זו</translation>
    </message>
    <message>
        <source>Data been changed but NOT saved, do you want to continue?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
    </message>
    <message>
        <source>Do really want to delete current record?</source>
        <translation>האם אתה בטוח שברצונך למחוק רישומה זו</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>חדש</translation>
    </message>
</context>
<context>
    <name>masterdata::AccountLookupDialog</name>
    <message>
        <source>Acc not found</source>
        <translation>חשבון לא קיים</translation>
    </message>
    <message>
        <source>Search by - Key / Name</source>
        <translation>חיפוש לפי - מפתח \ שם</translation>
    </message>
    <message>
        <source>Enter a Key</source>
        <translation>הקלד מפתח</translation>
    </message>
    <message>
        <source>Enter a Name</source>
        <translation>הקלד שם</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>masterdata::InputCheck</name>
    <message>
        <source>%1: a line break cannot be stored here.</source>
        <translation>%1: אין אפשרות לשמור כאן מעבר שורה.</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters; you typed %3.</source>
        <translation>%1 מכיל לכל היותר %2 תווים; הוקלדו %3.</translation>
    </message>
    <message>
        <source>%1 must be filled in.</source>
        <translation>יש למלא %1.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 חייב להיות מספר שלם.</translation>
    </message>
    <message>
        <source>%1 holds at most %2 digits.</source>
        <translation>%1 מכיל לכל היותר %2 ספרות.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 חייב להיות בין %2 ל-%3.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 חייב להיות מספר.</translation>
    </message>
    <message>
        <source>%1 must be a date written as dd/mm/yyyy.</source>
        <translation>%1 חייב להיות תאריך בצורה ⁦dd/mm/yyyy⁩</translation>
    </message>
</context>
<context>
    <name>masterdata::ItemsModel</name>
    <message>
        <source>P</source>
        <comment>item type: plain round bar</comment>
        <translation>ע</translation>
    </message>
    <message>
        <source>R</source>
        <comment>item type: ribbed bar</comment>
        <translation>מ</translation>
    </message>
    <message>
        <source>M</source>
        <comment>item type: mesh</comment>
        <translation>ר</translation>
    </message>
    <message>
        <source>W</source>
        <comment>item type: unit item</comment>
        <translation>ש</translation>
    </message>
    <message>
        <source>The type must be empty (an ordinary bar) or one of: %1, %2 (ordinary bars), %3 (mesh item), %4 (unit item).</source>
        <translation>הסוג חייב להיות ריק (מוט רגיל) או אחד מ: %1, %2 (מוטות רגילים), %3 (פריט רשת), %4 (פריט יחידה).</translation>
    </message>
    <message>
        <source>Item No. must be filled in.</source>
        <translation>יש למלא מפתח פריט.</translation>
    </message>
    <message>
        <source>Item No. %1 exists already.</source>
        <translation>מפתח פריט %1 כבר קיים.</translation>
    </message>
    <message>
        <source>The item could not be saved.</source>
        <translation>לא ניתן לשמור את הפריט.</translation>
    </message>
    <message>
        <source>Correct the item number, or delete the row with Ctrl+Delete.</source>
        <translation>יש לתקן את מפתח הפריט, או למחוק את השורה ב-Ctrl+Delete.</translation>
    </message>
    <message>
        <source>The change was undone.</source>
        <translation>השינוי בוטל.</translation>
    </message>
    <message>
        <source>Item No.</source>
        <translation>מפתח פריט</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>the item&apos;s description</extracomment>
        <translation>תאור פריט</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Weight cannot be negative.</source>
        <translation>המשקל אינו יכול להיות שלילי.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Weight (kg/m)</source>
        <translation>משקל (ק&quot;ג/מ&apos;)</translation>
    </message>
    <message>
        <source>Stock (kg)</source>
        <translation>כמות במלאי (ק&quot;ג)</translation>
    </message>
</context>
<context>
    <name>masterdata::ItemsWindow</name>
    <message>
        <source>This operation will take a while, do you want to continue?</source>
        <translation>פעולה זו עלולה להמשך זמן רב , האם להמשיך?</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>למחוק את הרשומה?</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>פריטים</translation>
    </message>
    <message>
        <source>Stock balance calculation for selected item</source>
        <translation>חשב יתרת מלאי לנבחר</translation>
    </message>
    <message>
        <source>Calc for all</source>
        <translation>חשב לכל</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>הצג הכל</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>פריט חדש</translation>
    </message>
    <message>
        <source>To add an item press &quot;New item&quot;, Insert, or Down on the last row. Type in a cell, or press F2 or Enter, to change it; moving to another row saves the row. Ctrl+Delete deletes the current item.</source>
        <translation>להוספת פריט לחצו &quot;פריט חדש&quot;, Insert, או חץ למטה בשורה האחרונה. לשינוי תא הקלידו בו, או לחצו F2 או Enter; המעבר לשורה אחרת שומר את השורה. Ctrl+Delete מוחק את הפריט הנוכחי.</translation>
    </message>
</context>
<context>
    <name>masterdata::ProcurementEditor</name>
    <message>
        <source>Name</source>
        <extracomment>the supplier&apos;s name</extracomment>
        <translation>שם הספק</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>תאריך הרכש</translation>
    </message>
    <message>
        <source>Delivery date</source>
        <translation>תאריך האספקה</translation>
    </message>
    <message>
        <source>Interior order</source>
        <translation>הזמנה-פנימית</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>הערות</translation>
    </message>
</context>
<context>
    <name>masterdata::ProcurementWindow</name>
    <message>
        <source>Purchase</source>
        <translation>רכש</translation>
    </message>
    <message>
        <source>Purchase doc No.:</source>
        <translation>תעודת רכש  מס&apos; :</translation>
    </message>
    <message>
        <source>Supplier key:</source>
        <translation>מפתח ספק:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Purchase date:</source>
        <translation>תאריך הרכש :</translation>
    </message>
    <message>
        <source>Delivery date:</source>
        <translation>תאריך האספקה :</translation>
    </message>
    <message>
        <source>Interior order</source>
        <translation>הזמנה-פנימית</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>מוצר:</translation>
    </message>
    <message>
        <source>Amount (kg)</source>
        <translation>כמות(ק&quot;ג):</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>פריטים</translation>
    </message>
    <message>
        <source>F9 or double-click: choose the supplier</source>
        <translation>F9 או לחיצה כפולה: בחירת ספק</translation>
    </message>
    <message>
        <source>F9 or double-click: choose the item</source>
        <translation>F9 או לחיצה כפולה: בחירת פריט</translation>
    </message>
    <message>
        <source>Add new row</source>
        <translation>הוספת שורה חדשה</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>מחיקת שורה</translation>
    </message>
    <message>
        <source>Dia.</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>סו&apos;</translation>
    </message>
    <message>
        <source>Amount(kg)</source>
        <translation>כמות(ק&quot;ג)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Data been changed but NOT saved, do you want to continue?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
    </message>
    <message>
        <source>Please insert supplier</source>
        <translation>נא להכניס ספק</translation>
    </message>
    <message>
        <source>Item number not found</source>
        <translation>מס&apos; מוצר לא קיים</translation>
    </message>
</context>
<context>
    <name>masterdata::SiteDialog</name>
    <message>
        <source>Add / update sites</source>
        <translation>הוספה\עדכון אתרים</translation>
    </message>
    <message>
        <source>Site name</source>
        <translation>שם האתר</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>the site&apos;s address</extracomment>
        <translation>כתובת האתר</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>ישוב</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>the contact person at the site</extracomment>
        <translation>איש קשר באתר</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>טלפון</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>masterdata::SiteLookupDialog</name>
    <message>
        <source>Site search</source>
        <translation>חיפוש אתר</translation>
    </message>
    <message>
        <source>Site name</source>
        <translation>שם האתר</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>masterdata::SitesList</name>
    <message>
        <source>Site</source>
        <translation>שם האתר</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>ישוב</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>איש קשר</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>טלפון</translation>
    </message>
</context>
<context>
    <name>orders::ChangeWeightDialog</name>
    <message>
        <source>Change weight</source>
        <comment>caption</comment>
        <translation>שינוי משקל</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>משקל:</translation>
    </message>
    <message>
        <source>Change weight</source>
        <comment>choice</comment>
        <translation>שנה משקל</translation>
    </message>
    <message>
        <source>Change length</source>
        <translation>שנה אורך</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>שנה כמות</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>orders::CopyItems</name>
    <message>
        <source>Line %1 of order %2 is no longer there; nothing was copied.</source>
        <translation>שורה %1 של הזמנה %2 כבר לא קיימת; דבר לא הועתק.</translation>
    </message>
    <message>
        <source>Order %1 is no longer there; nothing was copied.</source>
        <translation>הזמנה %1 כבר לא קיימת; דבר לא הועתק.</translation>
    </message>
</context>
<context>
    <name>orders::CopyLinesDialog</name>
    <message>
        <source>You must select at least one row</source>
        <translation>עליך לבחור שורה אחת לפחות!</translation>
    </message>
    <message>
        <source>Destination order number not exist !</source>
        <translation>מס&apos; הזמנת היעד לא קיים!</translation>
    </message>
    <message>
        <source>  Items been copied to order no. </source>
        <translation>  פריטים הועתקו להזמנה מס&apos; </translation>
    </message>
    <message>
        <source>  Successfully</source>
        <translation>  בהצלחה</translation>
    </message>
    <message>
        <source>Selected: %1 rows  -&gt;  %2 kg</source>
        <translation>נבחרו : %1 שורות  -&gt;  %2 ק&apos;&apos;ג</translation>
    </message>
    <message>
        <source>Copy items to another order</source>
        <translation>העתקה פריטים להזמנה אחרת</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Process</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>&apos;עיב</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Package</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>&apos;חב</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>צורה</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>#קוד</translation>
    </message>
    <message>
        <source>Target order No.</source>
        <translation>מס&apos; הזמנת היעד</translation>
    </message>
    <message>
        <source>Copy to order</source>
        <translation>העתק להזמנה</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>בחר הכל</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>בטל בחירה</translation>
    </message>
    <message>
        <source>Auto Unselect</source>
        <translation>ביטול בחירה אוטומתי</translation>
    </message>
    <message>
        <source>Auto cancel selection</source>
        <translation>ביטול בחירה אוטומתי</translation>
    </message>
</context>
<context>
    <name>orders::ItemEntryDialogs</name>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
</context>
<context>
    <name>orders::ItemEntryWindow</name>
    <message>
        <source>Item:</source>
        <translation>פריט:</translation>
    </message>
    <message>
        <source>(metre)</source>
        <translation>(מטר)</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>כמות:</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>צורה:</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>חבילה:</translation>
    </message>
    <message>
        <source>M.#:</source>
        <translation>מ#:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Code</source>
        <extracomment>the item&apos;s code</extracomment>
        <translation>קוד פריט:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>סטטוס:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>צבע:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>משקל:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>קוטר:</translation>
    </message>
    <message>
        <source>Procc.</source>
        <translation>עיבוד:</translation>
    </message>
    <message>
        <source>Line:</source>
        <translation>שורה:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>אורך:</translation>
    </message>
    <message>
        <source>Mark for automatic calculation by the shape</source>
        <translation>סמן לחישוב אוטומטי לפי הצורה</translation>
    </message>
    <message>
        <source>Allow updating weight to real weight</source>
        <translation>אפשר איזון המשקל למשקל האמיתי</translation>
    </message>
    <message>
        <source>Next package</source>
        <translation>חבילה הבאה</translation>
    </message>
    <message>
        <source>Choose the processing code by hand</source>
        <translation>בחירת קוד העיבוד ידנית</translation>
    </message>
    <message>
        <source>Shape image</source>
        <translation>תמונת הצורה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>שיכפול </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Ticket colour</source>
        <translation>צבע כרטיס</translation>
    </message>
    <message>
        <source>Add / edit Order details</source>
        <translation>הוספה \ עדכון פריטי הזמנה</translation>
    </message>
    <message>
        <source>Update order items</source>
        <translation>עדכון פריטי ההזמנה</translation>
    </message>
    <message>
        <source>Add items to order</source>
        <translation>הוספת פריטים להזמנה</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>button: the previous line</extracomment>
        <translation>קודם</translation>
    </message>
    <message>
        <source>Update item</source>
        <translation>עדכון פריט</translation>
    </message>
    <message>
        <source>Duplicate current item</source>
        <translation>שיכפול פריט נוכחי</translation>
    </message>
    <message>
        <source>Ctrl+Enter: change the weight</source>
        <translation>Ctrl+Enter: שינוי המשקל</translation>
    </message>
</context>
<context>
    <name>orders::LoadingDocumentsWindow</name>
    <message>
        <source>You must select  at least on row!</source>
        <translation>עליך לבחור שורה אחת לפחות!</translation>
    </message>
    <message>
        <source>In all selected row real weight was not modified, do you want to continue?</source>
        <translation>בכל השורות שנבחרו לא ניתן להזין משקל אמיתי, האם להמשיך?</translation>
    </message>
    <message>
        <source>Weighting Doc No.  </source>
        <translation>תעודת העמסה\משלוח מס&apos;  </translation>
    </message>
    <message>
        <source>Weighting doc was saved, Do you want to print?</source>
        <translation>תעודת העמסה נשמרה, האם ברצונך להדפוס?</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
    <message>
        <source>Selected : %1 rows  -&gt;  %2 kg</source>
        <translation>נבחרו : %1 שורות  -&gt;  %2 ק&apos;&apos;ג</translation>
    </message>
    <message>
        <source>Weighting Doc / Change Status</source>
        <translation>תעודת העמסה \ שינוי סטטוס</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation> חבילות</translation>
    </message>
    <message>
        <source>From package:</source>
        <translation>מחבילה:</translation>
    </message>
    <message>
        <source>To package:</source>
        <translation>עד חבילה:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>הצג</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>בחר הכל</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>בטל בחירה</translation>
    </message>
    <message>
        <source>Auto unselect</source>
        <translation>ביטול בחירה אוטומתי</translation>
    </message>
    <message>
        <source>Auto cancel selection</source>
        <translation>ביטול בחירה אוטומתי</translation>
    </message>
    <message>
        <source>Weighting Doc</source>
        <translation>תעודת העמסה</translation>
    </message>
    <message>
        <source>Show weight details on the document</source>
        <translation>הצג פירוט המשקל בהדפסת התעודה</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>סטטוס:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>שנוי</translation>
    </message>
    <message>
        <source>Split the row to:</source>
        <translation>פיצול שורה לכמות:</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>פצל</translation>
    </message>
</context>
<context>
    <name>orders::OrderEditor</name>
    <message>
        <source>White</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>חום</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>תכלת</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ורוד</translation>
    </message>
    <message>
        <source>Customer No. doesn&apos;t exist</source>
        <translation>מס&apos; לקוח לא קיים</translation>
    </message>
    <message>
        <source>Order date</source>
        <translation>תאריך הזמנה</translation>
    </message>
    <message>
        <source>Request date</source>
        <translation>תאריך דרישה</translation>
    </message>
    <message>
        <source>Supply date</source>
        <translation>תאריך האספקה</translation>
    </message>
    <message>
        <source>%1 must be a date written as dd/mm/yyyy.</source>
        <translation>%1 חייב להיות תאריך בצורה ⁦dd/mm/yyyy⁩</translation>
    </message>
    <message>
        <source>Customer&apos;s Order#</source>
        <translation>מס&apos; הזמנה-משני</translation>
    </message>
    <message>
        <source>Site No.</source>
        <translation>מס&apos; האתר</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>whom the order is addressed to</extracomment>
        <translation>לכבוד</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>שם המזמין</translation>
    </message>
    <message>
        <source>Site name</source>
        <translation>שם האתר</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>City</source>
        <translation>ישוב</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>איש קשר</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>טלפון</translation>
    </message>
    <message>
        <source>This order was deleted at another workstation.</source>
        <translation>הזמנה זו נמחקה בעמדה אחרת.</translation>
    </message>
    <message>
        <source>Created by: </source>
        <translation>נוצר ע&apos;י: </translation>
    </message>
    <message>
        <source>Closed : </source>
        <extracomment>the order is closed (its state)</extracomment>
        <translation>סגור : </translation>
    </message>
    <message>
        <source>, not : </source>
        <translation>, לא : </translation>
    </message>
    <message>
        <source>Site No. not exist</source>
        <translation>מס&apos; אתר לא קיים</translation>
    </message>
</context>
<context>
    <name>orders::OrderLineEditor</name>
    <message>
        <source>Data been changed but not saved, do you want to continue?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; אינו מספר</translation>
    </message>
    <message>
        <source>Item number not found</source>
        <translation>מס&apos; מוצר לא קיים</translation>
    </message>
    <message>
        <source>Shape not found</source>
        <translation>מס&apos; צורה לא קיים</translation>
    </message>
    <message>
        <source>Cann&apos;t continue, bar length is missing</source>
        <translation>לא ניתן להמשיך, חסר אורך המוט</translation>
    </message>
    <message>
        <source>The calculated length diffrent from input length, the shape will be canceled</source>
        <translation>האורך המחושב לא שווה לאורך הנתון! , הצורה בוטלה!!!</translation>
    </message>
    <message>
        <source>The length cannot follow this weight: the weight per metre or the amount is 0. The line is unchanged.</source>
        <translation>לא ניתן לחשב אורך ממשקל זה: המשקל למטר או הכמות הם 0. השורה לא שונתה.</translation>
    </message>
    <message>
        <source>The amount cannot follow this weight: the weight per metre or the length is 0. The line is unchanged.</source>
        <translation>לא ניתן לחשב כמות ממשקל זה: המשקל למטר או האורך הם 0. השורה לא שונתה.</translation>
    </message>
    <message>
        <source>Cann&apos;t modify, please add item</source>
        <translation>לא ניתן לעדכן , נא להכניס פריט</translation>
    </message>
    <message>
        <source>Cann&apos;t modify, please insert amount</source>
        <translation>לא ניתן לעדכן , נא להכניס כמות</translation>
    </message>
    <message>
        <source>Cann&apos;t modify, please insert length</source>
        <translation>לא ניתן לעדכן , נא להכניס אורך</translation>
    </message>
    <message>
        <source>The current item is marked in a weighing document; updating it would remove the mark, and you have no right to do this!</source>
        <translation>הפריט הנוכחי סומן בתעודת שקילה, פעולת העדכון תבטל הסימון , אין לך הרשאה לפעולה זו!</translation>
    </message>
    <message>
        <source>Current item already in weight document, this operation will remove it from the document, do you want to update?</source>
        <translation>הפריט הנוכחי סומן בתעודת שקילה, פעולת העדכון תבטל הסימון , האם לעדכן</translation>
    </message>
    <message>
        <source>Cann&apos;t duplicate, please save first</source>
        <translation>לא ניתן לשכפל , נא לשמור קודם!</translation>
    </message>
    <message>
        <source>Data been changed but not saved, do you want to close?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם לסגור?</translation>
    </message>
    <message>
        <source>The length must be from %1 to %2 m; the line was not saved.</source>
        <translation>האורך חייב להיות בין %1 ל-%2 מ&apos;; השורה לא נשמרה.</translation>
    </message>
    <message>
        <source>The amount must be above %1 and at most %2; the line was not saved.</source>
        <translation>הכמות חייבת להיות גדולה מ-%1 ולכל היותר %2; השורה לא נשמרה.</translation>
    </message>
    <message>
        <source>The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check the length and the amount; the line was not saved.</source>
        <translation>השורה הייתה שוקלת %1 ק&quot;ג; משקל שורה הוא בין %2 ל-%3 ק&quot;ג. יש לבדוק את האורך ואת הכמות; השורה לא נשמרה.</translation>
    </message>
    <message>
        <source>The package must be from %1 to %2; the line was not saved.</source>
        <translation>מספר החבילה חייב להיות בין %1 ל-%2; השורה לא נשמרה.</translation>
    </message>
    <message>
        <source>The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?</source>
        <translation>האורך %1 מ&apos; ארוך מהמוט הארוך ביותר במלאי (%2 מ&apos;). לשמור בכל זאת?</translation>
    </message>
</context>
<context>
    <name>orders::OrderLinesModel</name>
    <message>
        <source>No.</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>type</source>
        <extracomment>narrow column, abbreviated</extracomment>
        <translation>סו&apos;</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>צורה</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Pro&apos;</source>
        <translation>ע&apos;</translation>
    </message>
    <message>
        <source>Pkg&apos;</source>
        <translation>חב&apos;</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>L.D.</source>
        <translation>ת.הע&apos;</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>סטטוס</translation>
    </message>
    <message>
        <source>Code#</source>
        <translation>סריאל#</translation>
    </message>
    <message>
        <source>Item code</source>
        <extracomment>narrow column, written as one word</extracomment>
        <translation>קודפריט</translation>
    </message>
    <message>
        <source>User</source>
        <translation>משתמש</translation>
    </message>
</context>
<context>
    <name>orders::OrderSearchDialog</name>
    <message>
        <source>Search order</source>
        <translation>חיפוש הזמנה</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <translation>מס&apos; הזמנה</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>מ:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>עד:</translation>
    </message>
    <message>
        <source>Order date</source>
        <translation>תאריך הזמנה</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <translation>מס&apos; לקוח</translation>
    </message>
    <message>
        <source>Cst.Name</source>
        <translation>שם לקוח</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>מתחיל ב-</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>מכיל את -</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>סינון לפי</translation>
    </message>
    <message>
        <source>Site name:</source>
        <translation>שם האתר:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>ישוב:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>איש קשר:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>טלפון:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>נקה </translation>
    </message>
    <message>
        <source>Customer&apos;s order no.:</source>
        <translation>מס&apos; משני:</translation>
    </message>
    <message>
        <source>Loading in the order</source>
        <translation>סוג העמסה בהזמנה</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכל</translation>
    </message>
    <message>
        <source>Without loading</source>
        <translation>ללא העמסה</translation>
    </message>
    <message>
        <source>Partial loading</source>
        <translation>העמסה חלקית</translation>
    </message>
    <message>
        <source>Load all</source>
        <translation>העמסה מלאה</translation>
    </message>
    <message>
        <source>Current worker only.</source>
        <translation>עובד נוכחי בלבד.</translation>
    </message>
    <message>
        <source>Compute closed weight</source>
        <translation>חשב משקל נסגר</translation>
    </message>
    <message>
        <source>Compute loaded weight</source>
        <translation>חשב משקל הועמס</translation>
    </message>
    <message>
        <source>Closed status \ loading</source>
        <translation>סטטוס סגור \ העמסה</translation>
    </message>
    <message>
        <source>Closed \ loaded</source>
        <translation>נסגר \ הועמס</translation>
    </message>
    <message>
        <source>Lock list.</source>
        <translation>נעילת רשימה.</translation>
    </message>
    <message>
        <source>Order by</source>
        <translation>מיון לפי  </translation>
    </message>
    <message>
        <source>Order No.</source>
        <comment>sort</comment>
        <translation>מס&apos; הזמנה.</translation>
    </message>
    <message>
        <source>Order date.</source>
        <translation>תאריך הזמנה.</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <comment>sort</comment>
        <translation>מס&apos; לקוח.</translation>
    </message>
    <message>
        <source>Customer name.</source>
        <translation>שם לקוח.</translation>
    </message>
    <message>
        <source>From big to small</source>
        <translation>מגדול לקטן</translation>
    </message>
    <message>
        <source>Locating by Weighing :</source>
        <translation>איתור לפי תעודת העמסה</translation>
    </message>
    <message>
        <source>Doc.no.:</source>
        <translation>מספר תעודה:</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>איתור</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>button that runs the search (a command, not a title)</extracomment>
        <translation>חפש</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>הדפסה </translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>אין נתונים</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
</context>
<context>
    <name>orders::OrderSearchModel</name>
    <message>
        <source>Order No.</source>
        <translation>מס&apos; הזמנה</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>שם הלקוח</translation>
    </message>
    <message>
        <source>Cust. Order</source>
        <translation>ה.לקוח</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>שם האתר</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>הועמס</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>נסגר</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
</context>
<context>
    <name>orders::OrderWindow</name>
    <message>
        <source>Order</source>
        <extracomment>title of the orders window</extracomment>
        <translation>הזמנות</translation>
    </message>
    <message>
        <source>Order No. :</source>
        <extracomment>worded as on the shop&apos;s order form</extracomment>
        <translation>הזמנה מס&apos; :</translation>
    </message>
    <message>
        <source>Order date :</source>
        <translation>תאריך הזמנה :</translation>
    </message>
    <message>
        <source>Customer No.:</source>
        <extracomment>the customer&apos;s key</extracomment>
        <translation>מפתח:</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>whom the order is addressed to</extracomment>
        <translation>לכבוד:</translation>
    </message>
    <message>
        <source>Customer&apos;s Order#:</source>
        <translation>מס&apos; הזמנה-משני:</translation>
    </message>
    <message>
        <source>Applicant:</source>
        <translation>שם המזמין :</translation>
    </message>
    <message>
        <source>Request date :</source>
        <translation>תאריך דרישה :</translation>
    </message>
    <message>
        <source>Supply date :</source>
        <translation>תאריך האספקה :</translation>
    </message>
    <message>
        <source>Site No.:</source>
        <translation>מס&apos; האתר:</translation>
    </message>
    <message>
        <source>Site name:</source>
        <translation>שם האתר:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>ישוב:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>איש קשר:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>טלפון:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>צבע:</translation>
    </message>
    <message>
        <source>Total weight:</source>
        <translation>סה&quot;כ משקל:</translation>
    </message>
    <message>
        <source>Site Description</source>
        <translation>פריטי האתר</translation>
    </message>
    <message>
        <source>Order items</source>
        <translation>פריטי ההזמנה</translation>
    </message>
    <message>
        <source>List locked</source>
        <translation>נעילת רשימה</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>the state of the form while an order is only shown</extracomment>
        <translation>הצגה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Data been changed without saving, do you want to continue?</source>
        <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
    </message>
    <message>
        <source>Do you really want to delete current order?</source>
        <translation>האם אתה בטוח שברצונך למחוק הזמנה זו</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>button, as a command</extracomment>
        <translation>הדפס</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>העמסה</translation>
    </message>
    <message>
        <source>Enter the real weight and make a weighing document</source>
        <translation>הזנת המשקל האמתי - והפקת תעודת שקילה</translation>
    </message>
    <message>
        <source>Change the status of the items</source>
        <translation>שינוי סטטוס הפרטים</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Copy items to another order</source>
        <translation>העתקה פריטים להזמנה אחרת</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>יצוא</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>יבוא</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>order item</comment>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete an item from the order</source>
        <translation>מחיקת פריט מהזמנה</translation>
    </message>
    <message>
        <source>Move row up</source>
        <translation>הזזת שורה למעלה</translation>
    </message>
    <message>
        <source>Move row down</source>
        <translation>הזזת שורה למטה</translation>
    </message>
    <message>
        <source>Auto Num&apos; packages</source>
        <translation>ספרור חבילות אוטומטי</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>מיון</translation>
    </message>
    <message>
        <source>Sort by package</source>
        <translation>מיון לפי חבילה</translation>
    </message>
    <message>
        <source>Show the weight breakdown in the loading document</source>
        <translation>הצג פירוט המשקל ב-ת.העמסה</translation>
    </message>
    <message>
        <source>Ctrl+Enter   :   print the loading document</source>
        <translation>Ctrl+Enter   :   הדפסת תעודת ההעמסה</translation>
    </message>
    <message>
        <source>Ctrl+Delete :   delete the loading document</source>
        <translation>Ctrl+Delete :   מחיקת תעודת ההעמסה</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
    <message>
        <source>You must enter customer key</source>
        <translation>חובה להכניס מפתח לקוח</translation>
    </message>
    <message>
        <source>Customer No. doesn&apos;t exist</source>
        <translation>מס&apos; לקוח לא קיים</translation>
    </message>
    <message>
        <source>Site No. not exist</source>
        <translation>מס&apos; אתר לא קיים</translation>
    </message>
    <message>
        <source>Sites list is empty</source>
        <translation>רשימת האתרים ריקה</translation>
    </message>
    <message>
        <source>Do you really want to delete item?</source>
        <translation>האם אתה בטוח שברצונך למחוק הפריט</translation>
    </message>
    <message>
        <source>Do you really want to delete current row?</source>
        <translation>האם אתה בטוח שברצונך למחוק שורה זו</translation>
    </message>
    <message>
        <source>This operation is blocked</source>
        <translation>פעולה זו חסומה</translation>
    </message>
    <message>
        <source>Do you want to delete the loading document?</source>
        <translation>האם ברצונך למחוק תעודת ההעמסה</translation>
    </message>
    <message>
        <source>Do you really want to delete loading document No. </source>
        <translation>האם אתה בטוח שברצונך למחוק תעודת ההעמסה מס&apos; </translation>
    </message>
    <message>
        <source>State:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Total Orders</source>
        <translation>סה&quot;כ הזמנות</translation>
    </message>
    <message>
        <source>Add items to the order</source>
        <translation>הוספת פריטים להזמנה</translation>
    </message>
    <message>
        <source>Recompute the order&apos;s totals</source>
        <translation>חישוב מחדש של סיכומי ההזמנה</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>תוכנית חיתוך</translation>
    </message>
    <message>
        <source>The bars to cut the order&apos;s lines from, with the least waste</source>
        <translation>המוטות שמהם ייחתכו שורות ההזמנה, בפחת המזערי</translation>
    </message>
    <message>
        <source>Import schedule</source>
        <translation>יבוא רשימת ברזל</translation>
    </message>
    <message>
        <source>Add the lines of a customer&apos;s file: a bending-machine file or a bar schedule</source>
        <translation>הוספת השורות מקובץ של הלקוח: קובץ מכונת כיפוף או רשימת ברזל</translation>
    </message>
</context>
<context>
    <name>orders::ScaleWeightDialog</name>
    <message>
        <source>Note that the variance is: </source>
        <translation>שים לב,הסטיה היא : </translation>
    </message>
    <message>
        <source>% , continue anyway?</source>
        <translation>% , האם להמשיך?</translation>
    </message>
    <message>
        <source>Total rows (selected):</source>
        <translation>סה&quot;כ שורות שנבחרו : </translation>
    </message>
    <message>
        <source>Total weight (selected):</source>
        <translation>סה&quot;כ משקל שנבחרו :</translation>
    </message>
    <message>
        <source>Insert real weight:</source>
        <translation>הזן משקל אמיתי:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>תוספת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>orders::WeighingDocuments</name>
    <message>
        <source>There is no order line %1 (any more); nothing was changed.</source>
        <translation>שורת הזמנה %1 אינה קיימת (עוד); דבר לא שונה.</translation>
    </message>
    <message>
        <source>Line %1 is not a line of order %2; nothing was changed.</source>
        <translation>שורה %1 אינה שורה של הזמנה %2; דבר לא שונה.</translation>
    </message>
    <message>
        <source>Line %1 is already in loading document %2; nothing was changed.</source>
        <translation>שורה %1 כבר נמצאת בתעודת העמסה %2; דבר לא שונה.</translation>
    </message>
    <message>
        <source>You must select  at least on row!</source>
        <translation>עליך לבחור שורה אחת לפחות!</translation>
    </message>
    <message>
        <source>The real weight must be above 0; nothing was changed.</source>
        <translation>המשקל האמיתי חייב להיות גדול מ-0; דבר לא שונה.</translation>
    </message>
    <message>
        <source>There is no order %1; nothing was changed.</source>
        <translation>הזמנה %1 אינה קיימת; דבר לא שונה.</translation>
    </message>
    <message>
        <source>The real weight %1 kg is below the %2 kg of the lines whose weight may not change; nothing was changed.</source>
        <translation>המשקל האמיתי %1 ק&apos;&apos;ג נמוך מ-%2 ק&apos;&apos;ג של השורות שמשקלן אינו משתנה; דבר לא שונה.</translation>
    </message>
    <message>
        <source>None of the selected lines may take the real weight: it must be their own weight, %1 kg; nothing was changed.</source>
        <translation>אף אחת מהשורות שנבחרו אינה מקבלת משקל אמיתי: המשקל חייב להיות משקלן, %1 ק&apos;&apos;ג; דבר לא שונה.</translation>
    </message>
    <message>
        <source>can&apos;nt Split amout &apos;1&apos; !?!?!</source>
        <translation>לא ניתן לפצל כמות 1 !!?!?!</translation>
    </message>
    <message>
        <source>The amout to Split must be : 1 - </source>
        <translation>הכמות לפיצול צריכה להיות : 1 - </translation>
    </message>
    <message>
        <source>The real weight %1 kg is more than a loading document can weigh (%2 kg at most); nothing was changed.</source>
        <translation>המשקל האמיתי %1 ק&apos;&apos;ג גדול ממה שתעודת העמסה יכולה לשקול (%2 ק&apos;&apos;ג לכל היותר); דבר לא שונה.</translation>
    </message>
</context>
<context>
    <name>printing::DateToOrderNumberDialog</name>
    <message>
        <source>No Data</source>
        <translation>אין נתונים</translation>
    </message>
    <message>
        <source>Date &gt;&gt; document number</source>
        <translation>תאריך &gt;&gt; מספר מסמך</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
</context>
<context>
    <name>printing::MachineRecords</name>
    <message>
        <source>pile cage</source>
        <translation>כלונס</translation>
    </message>
    <message>
        <source>spiral (the line holds no pitch)</source>
        <translation>ספירלה (אין בשורה פסיעה)</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>unit item</source>
        <translation>פריט יחידה</translation>
    </message>
    <message>
        <source>shape drawn as a symbol, not as ribs</source>
        <translation>צורה המצוירת כסמל, לא כצלעות</translation>
    </message>
    <message>
        <source>no length</source>
        <translation>אין אורך</translation>
    </message>
    <message>
        <source>no diameter</source>
        <translation>אין קוטר</translation>
    </message>
    <message>
        <source>no amount</source>
        <translation>אין כמות</translation>
    </message>
    <message>
        <source>shape text does not read</source>
        <translation>טקסט הצורה אינו קריא</translation>
    </message>
    <message>
        <source>shape has no length</source>
        <translation>לצורה אין אורך</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
</context>
<context>
    <name>printing::OrderSheet</name>
    <message>
        <source>Serrate</source>
        <translation>מצולע</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>עגול</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> מ&quot;מ</translation>
    </message>
    <message>
        <source> Steel </source>
        <translation> ברזל </translation>
    </message>
    <message>
        <source>No data to display</source>
        <extracomment>worded as the order sheet has always said it</extracomment>
        <translation>אין ניתונים להצגה!</translation>
    </message>
</context>
<context>
    <name>printing::OrderSheetReport</name>
    <message>
        <source>Issued Using  Bendwright System - Drusk Software</source>
        <translation>הופק באמצעות מערכת Bendwright - Drusk Software</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Bending:</source>
        <translation>כיפוף:</translation>
    </message>
    <message>
        <source>Straight&lt;12:</source>
        <translation>ישר&lt;12:</translation>
    </message>
    <message>
        <source>Straight=12:</source>
        <translation>ישר=12:</translation>
    </message>
    <message>
        <source>Straight&gt;12:</source>
        <translation>ישר&gt;12:</translation>
    </message>
    <message>
        <source>Straight 6&apos;:</source>
        <translation>ישר 6 מ&quot;מ:</translation>
    </message>
    <message>
        <source>Spirals:</source>
        <translation>ספירלות:</translation>
    </message>
    <message>
        <source>Welded Mesh:</source>
        <translation>רשת:</translation>
    </message>
    <message>
        <source>Sh. W.Mesh:</source>
        <translation>רשת ממ&quot;ד:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>כלונסאות:</translation>
    </message>
    <message>
        <source>Total (kg):</source>
        <translation>סה&quot;כ (ק&quot;ג):</translation>
    </message>
    <message>
        <source>Total 6&apos;:</source>
        <translation>סה&quot;כ 6 מ&quot;מ:</translation>
    </message>
    <message>
        <source>Cutting(kg):</source>
        <translation>חיתוך(ק&quot;ג):</translation>
    </message>
    <message>
        <source>Birds:</source>
        <translation>צפורים:</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>אלמנטים:</translation>
    </message>
    <message>
        <source>Chairs:</source>
        <translation>כסאות:</translation>
    </message>
    <message>
        <source>Maximum length:</source>
        <translation>האורך המקסימלי:</translation>
    </message>
    <message>
        <source>Maximum diameter:</source>
        <translation>הקוטר המקסימלי:</translation>
    </message>
    <message>
        <source>Minimum diameter:</source>
        <translation>הקוטר המינימלי:</translation>
    </message>
    <message>
        <source>Maximum weight:</source>
        <translation>המשקל המקסימלי:</translation>
    </message>
    <message>
        <source>Minimum weight:</source>
        <translation>המשקל המינימלי:</translation>
    </message>
    <message>
        <source>32&lt;mm:</source>
        <translation>32&lt;מ&quot;מ:</translation>
    </message>
    <message>
        <source>%1 mm:</source>
        <translation>%1 מ&quot;מ:</translation>
    </message>
    <message>
        <source>Order sheet</source>
        <translation>הדפסת הזמנה</translation>
    </message>
    <message>
        <source>Weighting doc. No.:</source>
        <translation>תעודת העמסה :</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <extracomment>as printed on the order sheet</extracomment>
        <translation>מספר הזמנה:</translation>
    </message>
    <message>
        <source>Document date:</source>
        <translation>תאריך התעודה :</translation>
    </message>
    <message>
        <source>Order date:</source>
        <translation>תאריך הזמנה:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>הזמנה:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>העמסה:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>עמוד:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>whom the order sheet is addressed to</extracomment>
        <translation>לכבוד:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>המזמין:</translation>
    </message>
    <message>
        <source>Customer order No.:</source>
        <extracomment>the customer&apos;s own (secondary) order number</extracomment>
        <translation>מס&apos; הזמנה משני:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>the site&apos;s name</extracomment>
        <translation>שם האתר:</translation>
    </message>
    <message>
        <source>Site address:</source>
        <translation>כתובת האתר:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>ישוב:</translation>
    </message>
    <message>
        <source>Required date:</source>
        <translation>תאריך דרישה:</translation>
    </message>
    <message>
        <source>Contact :</source>
        <translation>איש קשר:</translation>
    </message>
    <message>
        <source>Supply date :</source>
        <extracomment>as printed on the order sheet</extracomment>
        <translation>תאריך הספקה:</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>טלפון:</translation>
    </message>
    <message>
        <source>Summary of Orders:</source>
        <translation>סיכום ההזמנות:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>the line&apos;s number</extracomment>
        <translation>מס&apos;</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Diam&apos;</source>
        <translation>קוט&apos;</translation>
    </message>
    <message>
        <source>Pro.</source>
        <translation>ע&apos;</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>the column holds the shape&apos;s picture</extracomment>
        <translation>תמונת הצורה</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Order#</source>
        <translation>הזמנה</translation>
    </message>
    <message>
        <source>Pack#</source>
        <translation>חבילה</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>קוד</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>bars#: </source>
        <translation>מס&apos; מוטות : </translation>
    </message>
    <message>
        <source>Strengthening:</source>
        <translation>חיזוק:</translation>
    </message>
    <message>
        <source>Spiral: </source>
        <translation>ספיראלה: </translation>
    </message>
    <message>
        <source>Amount of items number</source>
        <translation>סכומי מספר אובייקטים</translation>
    </message>
    <message>
        <source>Total order weight by diameter (kg)</source>
        <translation>סכומי משקל בהזמנה לפי קוטר(ק&quot;ג):</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
    <message>
        <source>Stirrups:</source>
        <translation>חישוקים:</translation>
    </message>
    <message>
        <source>Issued by: </source>
        <translation>הופק ע&apos;י: </translation>
    </message>
</context>
<context>
    <name>printing::Pdf417Symbol</name>
    <message>
        <source>The barcode text is empty.</source>
        <translation>טקסט הברקוד ריק.</translation>
    </message>
    <message>
        <source>The barcode text holds a character that is not printable ASCII at position %1.</source>
        <translation>טקסט הברקוד מכיל במקום %1 תו שאינו תו ASCII בר הדפסה.</translation>
    </message>
    <message>
        <source>A PDF417 symbol has 1 to %1 data columns, not %2.</source>
        <translation>לסמל PDF417 יש 1 עד %1 עמודות נתונים, לא %2.</translation>
    </message>
    <message>
        <source>The barcode library is out of memory.</source>
        <translation>לספריית הברקוד אין די זיכרון.</translation>
    </message>
    <message>
        <source>The barcode cannot be made: %1</source>
        <translation>לא ניתן ליצור את הברקוד: %1</translation>
    </message>
    <message>
        <source>The barcode does not fit in %1 x %2 mm with modules at least %3 mm wide.</source>
        <translation>הברקוד אינו נכנס ב-%1 x %2 מ&quot;מ ברוחב מודול של %3 מ&quot;מ לפחות.</translation>
    </message>
</context>
<context>
    <name>printing::PrintDialog</name>
    <message>
        <source>Serial, code</source>
        <translation>קוד# - סידורי</translation>
    </message>
    <message>
        <source>Package No.</source>
        <translation>מס&apos; חבילה</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>צורה</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>עיבוד</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Weight Certificate</source>
        <translation>ת.שקילה</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>קוד פריט</translation>
    </message>
    <message>
        <source>This window is not available yet.</source>
        <translation>חלון זה עדיין אינו זמין.</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>אין נתונים להצגה!</translation>
    </message>
    <message>
        <source>Print wizard for Orders, Tickets</source>
        <translation>אשף הדפסת הזמנות\פתקיות</translation>
    </message>
    <message>
        <source>Order No.:</source>
        <extracomment>worded as on the shop&apos;s cart print window</extracomment>
        <translation>הזמנה מספר :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>עד :</translation>
    </message>
    <message>
        <source>Summary of All</source>
        <translation>סיכום הכל</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>העמסה</translation>
    </message>
    <message>
        <source>Loading documents only</source>
        <translation>תעודות העמסה בלבד</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>הצג שורות</translation>
    </message>
    <message>
        <source>Advanced - by the order search</source>
        <translation>מתקדם - לפי חפוש הזמנות</translation>
    </message>
    <message>
        <source>Print packages</source>
        <translation>הדפס חבילות</translation>
    </message>
    <message>
        <source>From package:</source>
        <translation>מחבילה:</translation>
    </message>
    <message>
        <source>To package:</source>
        <translation>עד חבילה:</translation>
    </message>
    <message>
        <source>Advanced printing</source>
        <translation>הדפסה מתקדמת</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>מ:</translation>
    </message>
    <message>
        <source>Loading documents</source>
        <translation>תעודות העמסה</translation>
    </message>
    <message>
        <source>ALL.</source>
        <translation>הכל.</translation>
    </message>
    <message>
        <source>With Weighing only.</source>
        <translation>עם העמסה בלבד.</translation>
    </message>
    <message>
        <source>Without Weighing only.</source>
        <translation>ללא העמסה בלבד.</translation>
    </message>
    <message>
        <source>Loading#:</source>
        <translation>העמסה#:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>סטטוס:</translation>
    </message>
    <message>
        <source>Print tickets in colour only:</source>
        <translation>הדפס פתקיות בצבע בלבד:</translation>
    </message>
    <message>
        <source>Titles and printers</source>
        <translation>כותרות ומדפסות</translation>
    </message>
    <message>
        <source>Title \ company name to print:</source>
        <translation>כותרת \ שם חברה להדפסה:</translation>
    </message>
    <message>
        <source>Order sheet title:</source>
        <translation>כותרת ההזמנה:</translation>
    </message>
    <message>
        <source>Ticket printer:</source>
        <translation>מדפסת פתקיות:</translation>
    </message>
    <message>
        <source>Order printer:</source>
        <translation>מדפסת הזמנות:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>גודל דף:</translation>
    </message>
    <message>
        <source>Calculating Non cutting length.</source>
        <translation>חישוב אורכים ללא חיתוך.</translation>
    </message>
    <message>
        <source>Ticket options</source>
        <translation>אפשרויות הדפסת פתקיות</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>אנכי</translation>
    </message>
    <message>
        <source>Show the flat length \ PIN.</source>
        <translation>הצג האורך השטוח \ PIN.</translation>
    </message>
    <message>
        <source>Show a large font</source>
        <translation>הצג פונט גדול</translation>
    </message>
    <message>
        <source>Print a separate ticket for every pile.</source>
        <translation>הדפס פתקית נפרדת לכל כלונס.</translation>
    </message>
    <message>
        <source>Print the spiral details in the centre of the shape.</source>
        <translation>הדפס פירוט הספירלה במרכז הצורה.</translation>
    </message>
    <message>
        <source>Show serial number \ item code.</source>
        <translation>הצג מספר סדורי\קוד פריט.</translation>
    </message>
    <message>
        <source>The item code as the running number</source>
        <translation>קוד הפריט במקום המספר הרץ</translation>
    </message>
    <message>
        <source>Print the weight on the tickets.</source>
        <translation>הדפס המשקל על הפתקיות.</translation>
    </message>
    <message>
        <source>Grouped by similar rows</source>
        <translation>מקובצים לפי שורות זהים.</translation>
    </message>
    <message>
        <source>Ignore the remarks</source>
        <translation>התעלם מהערות בקיבוץ</translation>
    </message>
    <message>
        <source>Print a PDF417 barcode.</source>
        <translation>הדפס ברקוד PDF417.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>מיון</translation>
    </message>
    <message>
        <source>First sort</source>
        <translation>מיון ראשון</translation>
    </message>
    <message>
        <source>Second sort</source>
        <translation>מיון שני</translation>
    </message>
    <message>
        <source>Third sort</source>
        <translation>מיון שלישי</translation>
    </message>
    <message>
        <source>Fourth sort</source>
        <translation>מיון רביעי</translation>
    </message>
    <message>
        <source>Fifth sort</source>
        <translation>מיון חמישי</translation>
    </message>
    <message>
        <source>Order \ loading printing options</source>
        <translation>אפשרויות הדפסת ההזמנה \ העמסה</translation>
    </message>
    <message>
        <source>Show weight in row on printing</source>
        <translation>הצג המשקל שורת הפריט בהדפסה.</translation>
    </message>
    <message>
        <source>Hide &quot;Shape&quot; on printing</source>
        <translation>הסתר &quot;תמונת הצורה&quot; בהדפסה.</translation>
    </message>
    <message>
        <source>Show total weight and amount on printing</source>
        <translation>הצג סיכומי המשקל והכמות בהדפסה.</translation>
    </message>
    <message>
        <source>Show total weight by diameter on printing</source>
        <translation>הצג סיכומי משקל לפי קוטר בהדפסה.</translation>
    </message>
    <message>
        <source>Show total numbers of bars by diameter/Pro.</source>
        <translation>הצג סיכומי כמות מוטות לפי קוטר\עיבוד.</translation>
    </message>
    <message>
        <source>Show remarks printing.</source>
        <translation>הצג הערות בהדפסת הזמנה.</translation>
    </message>
    <message>
        <source>Up/Dn</source>
        <translation>למעלה/למטה</translation>
    </message>
    <message>
        <source>First Page only.</source>
        <translation>עמוד ראשון בלבד.</translation>
    </message>
    <message>
        <source>Show the customer key on printing.</source>
        <translation>הצג מפתח הלקוח בהדפסה.</translation>
    </message>
    <message>
        <source>Show the item code column on printing.</source>
        <translation>הצג עמודת קוד פריט בהדפסה.</translation>
    </message>
    <message>
        <source>Item code \ serial#</source>
        <translation>קוד פריט \ סריאל#</translation>
    </message>
    <message>
        <source>Show the maximum \ minimum totals.</source>
        <translation>הצג סכומי המקסימלי \ המינימלי.</translation>
    </message>
    <message>
        <source>Hide the detail rows on printing.</source>
        <translation>הסתר &quot;שורות הפירוט&quot; בהדפסה.</translation>
    </message>
    <message>
        <source>Print ticket</source>
        <translation>הדפס פתקיות</translation>
    </message>
    <message>
        <source>Print order</source>
        <translation>הדפס הזמנה</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם</translation>
    </message>
    <message>
        <source>No line of this selection gives a machine record:</source>
        <translation>אף שורה בבחירה זו אינה נותנת רשומת מכונה:</translation>
    </message>
    <message>
        <source>Export for machines</source>
        <translation>ייצוא למכונות</translation>
    </message>
    <message>
        <source>Machine files (*.abs);;All files (*)</source>
        <translation>קבצי מכונה (*.abs);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>The machine file was not written:</source>
        <translation>קובץ המכונה לא נכתב:</translation>
    </message>
    <message>
        <source>Lines without a machine record:</source>
        <translation>שורות ללא רשומת מכונה:</translation>
    </message>
    <message>
        <source>The bending-machine records (BVBS) of the selected lines, as a file</source>
        <translation>רשומות מכונת הכיפוף (BVBS) של השורות הנבחרות, כקובץ</translation>
    </message>
    <message>
        <source>Machine records written: %1, to %2</source>
        <translation>נכתבו רשומות מכונה: %1, אל %2</translation>
    </message>
    <message>
        <source>F9: the first order from a date</source>
        <translation>F9: ההזמנה הראשונה מתאריך</translation>
    </message>
    <message>
        <source>F9: the last order up to a date</source>
        <translation>F9: ההזמנה האחרונה עד תאריך</translation>
    </message>
    <message>
        <source>Cutting plan</source>
        <translation>תוכנית חיתוך</translation>
    </message>
    <message>
        <source>The bars to cut the selected lines from, with the least waste</source>
        <translation>המוטות שמהם ייחתכו השורות שנבחרו, בפחת המזערי</translation>
    </message>
</context>
<context>
    <name>printing::SummaryReport</name>
    <message>
        <source>Summary by process and diameter</source>
        <translation>סיכום לפי עיבוד וקוטר</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>עיבוד</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Amount(unit)</source>
        <translation>כמות(י&quot;ח)</translation>
    </message>
    <message>
        <source>Weight(kg)</source>
        <translation>משקל(ק&quot;ג)</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>סה&quot;כ:</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>חתימת מקבל הסחורה:</translation>
    </message>
</context>
<context>
    <name>printing::TicketReport</name>
    <message>
        <source>The tickets were not written completely.</source>
        <translation>הפתקיות לא נכתבו במלואן.</translation>
    </message>
    <message>
        <source>Note! This tickets on this order were printed in the past on : </source>
        <translation>שים לב ! פתקיות הזמנה זו הודפסו בעבר בתאריך :</translation>
    </message>
    <message>
        <source> , By : </source>
        <translation> , ע&quot;י : </translation>
    </message>
    <message>
        <source>Do keep printing?</source>
        <translation>האם להמשיך בהדפסה ?</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>פתקיות</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>תאריך:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <extracomment>short label on the ticket</extracomment>
        <translation>לקוח:</translation>
    </message>
    <message>
        <source>Site:</source>
        <extracomment>short label on the ticket</extracomment>
        <translation>אתר:</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>        הערות       </translation>
    </message>
    <message>
        <source>Strength&apos;:</source>
        <translation>חיזוק:</translation>
    </message>
    <message>
        <source>Edge:</source>
        <translation>קצה:</translation>
    </message>
    <message>
        <source>bars#:</source>
        <translation>מס&apos; מוטות : </translation>
    </message>
    <message>
        <source>Spiral: </source>
        <translation>ספיראלה: </translation>
    </message>
    <message>
        <source>, diameter </source>
        <translation>, קוטר </translation>
    </message>
    <message>
        <source>cm</source>
        <translation> ס&quot;מ</translation>
    </message>
    <message>
        <source>No machine data: </source>
        <translation>אין נתוני מכונה: </translation>
    </message>
    <message>
        <source>Issued Using  Bendwright System - Drusk Software</source>
        <translation>הופק באמצעות מערכת Bendwright - Drusk Software</translation>
    </message>
    <message>
        <source>The tickets were made, but order %1 was not stamped as printed: it is no longer in the database (another workstation may have moved it to the archive or deleted it meanwhile).</source>
        <translation>הפתקיות הופקו, אך הזמנה %1 לא סומנה כמודפסת: היא כבר אינה בבסיס הנתונים (ייתכן שעמדה אחרת העבירה אותה לארכיון או מחקה אותה בינתיים).</translation>
    </message>
    <message>
        <source>The tickets were made, but order %1 was not stamped as printed: %2 orders carry that number.</source>
        <translation>הפתקיות הופקו, אך הזמנה %1 לא סומנה כמודפסת: %2 הזמנות נושאות מספר זה.</translation>
    </message>
</context>
<context>
    <name>printing::bvbs::RecordReader</name>
    <message>
        <source>record %1: %2</source>
        <translation>רשומה %1: %2</translation>
    </message>
    <message>
        <source>record %1, field %2: %3</source>
        <translation>רשומה %1, שדה %2: %3</translation>
    </message>
    <message>
        <source>the record is cut short</source>
        <translation>הרשומה קטועה</translation>
    </message>
    <message>
        <source>the record does not start with its type (&quot;BF2D@&quot;)</source>
        <translation>הרשומה אינה מתחילה בסוגה (&quot;BF2D@&quot;)</translation>
    </message>
    <message>
        <source>3-D bar: not supported</source>
        <translation>מוט תלת-ממדי: אינו נתמך</translation>
    </message>
    <message>
        <source>mesh: not supported</source>
        <translation>רשת: אינה נתמכת</translation>
    </message>
    <message>
        <source>spiral: not supported</source>
        <translation>ספירלה: אינה נתמכת</translation>
    </message>
    <message>
        <source>records of this type are not supported</source>
        <translation>רשומות מסוג זה אינן נתמכות</translation>
    </message>
    <message>
        <source>the check number is not a whole number</source>
        <translation>ספרת הביקורת אינה מספר שלם</translation>
    </message>
    <message>
        <source>text follows the check block</source>
        <translation>יש טקסט אחרי גוש הביקורת</translation>
    </message>
    <message>
        <source>the head block is not where it belongs</source>
        <translation>גוש הכותרת אינו במקומו</translation>
    </message>
    <message>
        <source>the geometry block is not where it belongs</source>
        <translation>גוש הגאומטריה אינו במקומו</translation>
    </message>
    <message>
        <source>the field stands outside a block</source>
        <translation>השדה נמצא מחוץ לגוש</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>השדה מופיע פעמיים</translation>
    </message>
    <message>
        <source>a field or block was expected, not &quot;%1&quot;</source>
        <translation>היה צפוי שדה או גוש, לא &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the record is cut short: it has no check block</source>
        <translation>הרשומה קטועה: אין בה גוש ביקורת</translation>
    </message>
    <message>
        <source>the check number is %1, the record&apos;s characters give %2</source>
        <translation>ספרת הביקורת היא %1, תווי הרשומה נותנים %2</translation>
    </message>
    <message>
        <source>the record has no head block</source>
        <translation>אין ברשומה גוש כותרת</translation>
    </message>
    <message>
        <source>the record has no geometry block</source>
        <translation>אין ברשומה גוש גאומטריה</translation>
    </message>
    <message>
        <source>the bar&apos;s length is missing</source>
        <translation>אורך המוט חסר</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; אינו מספר</translation>
    </message>
    <message>
        <source>the length must be above 0 and at most %1 mm</source>
        <translation>האורך חייב להיות גדול מ-0 ולכל היותר %1 מ&quot;מ</translation>
    </message>
    <message>
        <source>the number of bars is missing</source>
        <translation>מספר המוטות חסר</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; אינו מספר שלם</translation>
    </message>
    <message>
        <source>the number of bars must be above %1 and at most %2</source>
        <translation>מספר המוטות חייב להיות גדול מ-%1 ולכל היותר %2</translation>
    </message>
    <message>
        <source>the diameter is missing</source>
        <translation>הקוטר חסר</translation>
    </message>
    <message>
        <source>the diameter must be from 1 to 99 mm</source>
        <translation>הקוטר חייב להיות בין 1 ל-99 מ&quot;מ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weight</source>
        <translation>&quot;%1&quot; אינו משקל</translation>
    </message>
    <message>
        <source>the bars would weigh %1 kg; a line weighs from %2 to %3 kg</source>
        <translation>המוטות היו שוקלים %1 ק&quot;ג; שורה שוקלת בין %2 ל-%3 ק&quot;ג</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mandrel diameter</source>
        <translation>&quot;%1&quot; אינו קוטר פין כיפוף</translation>
    </message>
    <message>
        <source>a leg or radius must be above 0 and at most %1 mm</source>
        <translation>צלע או רדיוס חייבים להיות גדולים מ-0 ולכל היותר %1 מ&quot;מ</translation>
    </message>
    <message>
        <source>the arc has no sweep</source>
        <translation>לקשת אין זווית</translation>
    </message>
    <message>
        <source>the arc&apos;s sweep must be a non-zero angle of at most 360°</source>
        <translation>זווית הקשת חייבת להיות שונה מאפס ולכל היותר 360°</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle of at most 360°</source>
        <translation>&quot;%1&quot; אינה זווית של עד 360°</translation>
    </message>
    <message>
        <source>the turn (w) after a piece is missing</source>
        <translation>הפנייה (w) אחרי קטע חסרה</translation>
    </message>
    <message>
        <source>not a field of the geometry block</source>
        <translation>אינו שדה של גוש הגאומטריה</translation>
    </message>
    <message>
        <source>the geometry block has no leg</source>
        <translation>אין צלע בגוש הגאומטריה</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Print preview</source>
        <translation>תצוגה לפני הדפסה</translation>
    </message>
    <message>
        <source>First</source>
        <translation>ראשון</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>אחרון</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>הקטן</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>הגדל</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>button, as a command</extracomment>
        <translation>הדפס</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Save as a PDF file</source>
        <translation>שמור כקובץ PDF</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Save as an Excel workbook</source>
        <translation>שמור כחוברת Excel</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Save as a rich-text document</source>
        <translation>שמור כמסמך RTF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>רוחב העמוד</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>מכין את הדוח...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Preparing page %1...</source>
        <translation>מכין עמוד %1...</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>מתוך %1</translation>
    </message>
    <message>
        <source>There are no pages to show.</source>
        <translation>אין עמודים להצגה.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>חוברות Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Rich-text documents (*.rtf)</source>
        <translation>מסמכי RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>יצוא</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>מייצא...</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2...</source>
        <translation>מייצא עמוד %1 מתוך %2...</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>אין מדפסת זמינה.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>מדפיס...</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>מדפיס עמוד %1...</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>המדפסת %1 אינה זמינה.</translation>
    </message>
    <message>
        <source>The print service refused the job on %1: %2</source>
        <translation>שירות ההדפסה דחה את העבודה במדפסת %1: %2</translation>
    </message>
</context>
<context>
    <name>shapes::LineCodes</name>
    <message>
        <source>S</source>
        <comment>processing code</comment>
        <translation>י</translation>
    </message>
    <message>
        <source>BE</source>
        <comment>processing code</comment>
        <translation>כ</translation>
    </message>
    <message>
        <source>SP</source>
        <comment>processing code</comment>
        <translation>ס</translation>
    </message>
    <message>
        <source>M</source>
        <comment>processing code</comment>
        <translation>ר</translation>
    </message>
    <message>
        <source>SS</source>
        <comment>processing code</comment>
        <translation>ח</translation>
    </message>
    <message>
        <source>DS</source>
        <comment>processing code</comment>
        <translation>חכ</translation>
    </message>
    <message>
        <source>MS</source>
        <comment>processing code</comment>
        <translation>חמ</translation>
    </message>
    <message>
        <source>S?</source>
        <comment>processing code</comment>
        <translation>ח?</translation>
    </message>
    <message>
        <source>CH</source>
        <comment>processing code</comment>
        <translation>כס</translation>
    </message>
    <message>
        <source>E</source>
        <comment>processing code</comment>
        <translation>א</translation>
    </message>
    <message>
        <source>E?</source>
        <comment>processing code</comment>
        <translation>א?</translation>
    </message>
    <message>
        <source>B</source>
        <comment>processing code</comment>
        <translation>צ</translation>
    </message>
    <message>
        <source>DB</source>
        <comment>processing code</comment>
        <translation>צכ</translation>
    </message>
    <message>
        <source>SM</source>
        <comment>processing code</comment>
        <translation>רמ</translation>
    </message>
    <message>
        <source>P</source>
        <comment>processing code</comment>
        <translation>כל</translation>
    </message>
    <message>
        <source>R</source>
        <comment>processing code</comment>
        <translation>טב</translation>
    </message>
    <message>
        <source>P</source>
        <comment>item type: plain round bar</comment>
        <translation>ע</translation>
    </message>
    <message>
        <source>R</source>
        <comment>item type: ribbed bar</comment>
        <translation>מ</translation>
    </message>
    <message>
        <source>M</source>
        <comment>item type: mesh</comment>
        <translation>ר</translation>
    </message>
    <message>
        <source>W</source>
        <comment>item type: unit item</comment>
        <translation>ש</translation>
    </message>
    <message>
        <source>New</source>
        <comment>line status</comment>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Processing</source>
        <comment>line status</comment>
        <translation>בעיבוד</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>line status</comment>
        <translation>מוכן</translation>
    </message>
    <message>
        <source>Ready partial</source>
        <comment>line status</comment>
        <translation>מוכן חלקית</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>line status</comment>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>ticket colour</comment>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>ticket colour</comment>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>ticket colour</comment>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>ticket colour</comment>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Heat</source>
        <comment>ticket colour: brown</comment>
        <translation>חום</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>ticket colour</comment>
        <translation>כתום</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>ticket colour</comment>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>ticket colour: light blue</comment>
        <translation>תכלת</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>ticket colour</comment>
        <translation>ורוד</translation>
    </message>
</context>
<context>
    <name>shapes::PileCalculator</name>
    <message>
        <source>Item not found</source>
        <translation>מס&apos; מוצר לא קיים</translation>
    </message>
    <message>
        <source>Cann&apos;t update, number of bars in pole is missing</source>
        <translation>לא ניתן לעדכן , חסר מספר המוטות בכלונס</translation>
    </message>
    <message>
        <source>Cann&apos;t update, type of spiral is missing</source>
        <translation>לא ניתן לעדכן , חסר סוג הספירלה</translation>
    </message>
    <message>
        <source>Cann&apos;t update, spiral diameter is missing</source>
        <translation>לא ניתן לעדכן , חסר קוטר הספירלה</translation>
    </message>
    <message>
        <source>Cann&apos;t update, the distribution of spirals on pole not complete!</source>
        <translation>לא ניתן לעדכן , חלוקת הספירלות לאורך הכלונס אינה שלמה!</translation>
    </message>
</context>
<context>
    <name>shapes::PileTextBuilder</name>
    <message>
        <source>Section %1 does not fit the pile</source>
        <translation>קטע %1 אינו נכנס באורך הכלונס</translation>
    </message>
    <message>
        <source>The strengthening rings are not one of the choices</source>
        <translation>טבעות החיזוק אינן מן האפשרויות ברשימה</translation>
    </message>
</context>
<context>
    <name>shapes::PilesCalculatorDialog</name>
    <message>
        <source>Poles wizard</source>
        <translation>ניהול כלונסאות</translation>
    </message>
    <message>
        <source>Shape code:</source>
        <translation>קוד הצורה :</translation>
    </message>
    <message>
        <source>Bars number in pole:</source>
        <translation>מס&apos; המוטות בכלונס:</translation>
    </message>
    <message>
        <source>Spiral item type:</source>
        <translation>סוג פריט הספירלות:</translation>
    </message>
    <message>
        <source>Spiral diameter:</source>
        <translation>קוטר הספירלות:</translation>
    </message>
    <message>
        <source>(cm)</source>
        <translation>(ס&quot;מ)</translation>
    </message>
    <message>
        <source>Strengthening for:</source>
        <translation>חיזוק מ&quot;מ לכל:</translation>
    </message>
    <message>
        <source>Edge(¬):</source>
        <translation>קצה(¬):</translation>
    </message>
    <message>
        <source>length:</source>
        <extracomment>as in &quot;spirals along a length of&quot;</extracomment>
        <translation>לאורך:</translation>
    </message>
    <message>
        <source>Each:</source>
        <translation>לכל:</translation>
    </message>
    <message>
        <source>Exploited length (meter)</source>
        <translation>האורך המנוצל (מטר):</translation>
    </message>
    <message>
        <source>Bar length</source>
        <translation>אורך המוט (מטר):</translation>
    </message>
    <message>
        <source>Spiral calculated length (meter):</source>
        <translation>אורך הספירלה מחושב (מטר):</translation>
    </message>
    <message>
        <source>Total Spiral weight (kg):</source>
        <translation>סה&quot;כ משקל הספירלה (ק&quot;ג):</translation>
    </message>
    <message>
        <source>Total Strengthening weight (kg):</source>
        <translation>סה&quot;כ משקל החיזוק (ק&quot;ג):</translation>
    </message>
    <message>
        <source>Add new row</source>
        <translation>הוספת שורה חדשה</translation>
    </message>
    <message>
        <source>Replace row</source>
        <translation>החלפת שורה</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>מחיקת שורה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Update the shape</source>
        <translation>עדכון הצורה</translation>
    </message>
</context>
<context>
    <name>shapes::RibDialog</name>
    <message>
        <source>Add rib</source>
        <translation>הוסף צלע</translation>
    </message>
    <message>
        <source>Edit rib</source>
        <translation>עדכון צלע</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>זוית:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>אורך:</translation>
    </message>
    <message>
        <source>Rib type</source>
        <translation>סוג הצלע</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>ישר</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>עגול</translation>
    </message>
    <message>
        <source>Der&apos;:</source>
        <translation>גזרת:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>כיוון העגול</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימין</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאל</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>After</source>
        <translation>אחרי</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>לפני</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>button: carry out the change to the lines</extracomment>
        <translation>בציע</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>shapes::ShapeEditorDialog</name>
    <message>
        <source>Shapes Management</source>
        <translation>ניהול צורות</translation>
    </message>
    <message>
        <source>Shape code:</source>
        <translation>קוד הצורה :</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>עיבוד:</translation>
    </message>
    <message>
        <source>Ribs number:</source>
        <translation>מס&apos; צלועות :</translation>
    </message>
    <message>
        <source>Calculated length:</source>
        <translation>אורך מחושב:</translation>
    </message>
    <message>
        <source>Flat bar length considering pin&apos;s diameter:</source>
        <translation>אורך המוט השטוח בהתייחסות לקוטר בין הכיפוף:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>זוית:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>אורך:</translation>
    </message>
    <message>
        <source>(cm)</source>
        <translation>(ס&quot;מ)</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>תחילה</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>זום:</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>עבור אל</translation>
    </message>
    <message>
        <source>Total shapes</source>
        <translation>סה&quot;כ צורות</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>כמות:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>קוטר:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(מטר)</translation>
    </message>
    <message>
        <source>Calculated:</source>
        <translation>מחושב:</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>השלם</translation>
    </message>
    <message>
        <source>Complete to the bar length</source>
        <translation>השלמה לאורך המוט</translation>
    </message>
    <message>
        <source>Actions on ribs</source>
        <translation>פעולות על הצלעות</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Show on rib</source>
        <translation>הצג על הצלע</translation>
    </message>
    <message>
        <source>Text position on rib</source>
        <translation>מיקום הכתב על הצלע</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>גובה</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>רוחב</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>זוית</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>מעל</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>מתחת</translation>
    </message>
    <message>
        <source>Bold line</source>
        <translation>קו עבה</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>כתב מודגש</translation>
    </message>
    <message>
        <source>Stock shapes</source>
        <translation>מאגר הצורות</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>General data</source>
        <translation>נתונים כללים</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>מסמך - סיום</translation>
    </message>
    <message>
        <source>Update the shape</source>
        <translation>עדכון הצורה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>This shape text cannot be drawn or saved: %1</source>
        <translation>לא ניתן לצייר או לשמור את טקסט הצורה: %1</translation>
    </message>
    <message>
        <source>The bar length is not a number, or the other ribs are longer than the bar.</source>
        <translation>אורך המוט אינו מספר, או ששאר הצלעות ארוכות מהמוט.</translation>
    </message>
    <message>
        <source>Calculated length diffrent than given length, please fix</source>
        <translation>האורך המחושב לא שווה לאורך הנתון! , נא לתקן</translation>
    </message>
    <message>
        <source>Type the shape&apos;s number first.</source>
        <translation>יש להקליד קודם את מספר הצורה.</translation>
    </message>
    <message>
        <source>Cann&apos;t Save , Shape Code duplicated!</source>
        <translation>לא ניתן לשמור , קוד הצורה כבר קיים!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this shape</source>
        <translation>האם אתה בטוח שברצונך למחוק הצורה זו</translation>
    </message>
</context>
<context>
    <name>shapes::ShapePickerDialog</name>
    <message>
        <source>Shapes List</source>
        <translation>רשימת הצורות</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>קוד:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>עיבוד:</translation>
    </message>
</context>
<context>
    <name>shapes::ShapeTypeNames</name>
    <message>
        <source>S = Straight</source>
        <translation>י = ישר</translation>
    </message>
    <message>
        <source>BE = Bending</source>
        <translation>כ = כיפוף</translation>
    </message>
    <message>
        <source>SP = Spirals</source>
        <translation>ס = ספיראלות</translation>
    </message>
    <message>
        <source>M = Welded Mesh</source>
        <translation>ר = רשת</translation>
    </message>
    <message>
        <source>SS = Single Strrop</source>
        <translation>ח = חישוק יחיד</translation>
    </message>
    <message>
        <source>DS = Double Strrop</source>
        <translation>חכ = חישוק כפול</translation>
    </message>
    <message>
        <source>MS = Multi Strrop</source>
        <translation>חמ = חישוק מולטי</translation>
    </message>
    <message>
        <source>S? = Conditional Strrop </source>
        <translation>ח? = חישוק מותנה</translation>
    </message>
    <message>
        <source>CH = Chair</source>
        <translation>כס = כסא</translation>
    </message>
    <message>
        <source>E =  Element</source>
        <translation>א = אלמנט</translation>
    </message>
    <message>
        <source>E? = Conditional  Element</source>
        <translation>א? = אלמנט מותנה</translation>
    </message>
    <message>
        <source>B = Bird</source>
        <translation>צ = צפור</translation>
    </message>
    <message>
        <source>DB = Double Bird</source>
        <translation>צכ = צפור כפול</translation>
    </message>
    <message>
        <source>SM = Shelters Welded Mesh</source>
        <translation>רמ = רשת ממ&quot;ד</translation>
    </message>
    <message>
        <source>P = Poles</source>
        <translation>כל = כלונסאות</translation>
    </message>
    <message>
        <source>R = Rings</source>
        <translation>טב = טבעות</translation>
    </message>
</context>
<context>
    <name>shapes::SpiralAmountsDialog</name>
    <message>
        <source>Calc the amount of spirals</source>
        <translation>חישוב כמות ספיראלות</translation>
    </message>
    <message>
        <source>Number of poles:</source>
        <translation>כמות עמודים:</translation>
    </message>
    <message>
        <source>Turns per pole:</source>
        <translation>כמות סיבובים בעמוד:</translation>
    </message>
    <message>
        <source>Total:</source>
        <extracomment>the total number of spiral turns</extracomment>
        <translation>סה&quot;כ כמות סיבובים:</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>button: update the amounts</extracomment>
        <translation>עדכון</translation>
    </message>
</context>
<context>
    <name>station::Scanner</name>
    <message>
        <source>There is no user %1.</source>
        <translation>אין משתמש %1.</translation>
    </message>
    <message>
        <source>User %1 may not change order lines.</source>
        <translation>משתמש %1 אינו רשאי לשנות שורות הזמנה.</translation>
    </message>
    <message>
        <source>Not a ticket: &quot;%1&quot;.</source>
        <translation>זו אינה פתקית: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A count must be at least 1.</source>
        <translation>הכמות חייבת להיות לפחות 1.</translation>
    </message>
    <message>
        <source>There is no station &quot;%1&quot;.</source>
        <translation>אין עמדה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no order %1.</source>
        <translation>אין הזמנה %1.</translation>
    </message>
    <message>
        <source>Ticket out of date, reprint.</source>
        <translation>הפתקית אינה עדכנית, יש להדפיס מחדש.</translation>
    </message>
    <message>
        <source>Order %1 has no line %2.</source>
        <translation>בהזמנה %1 אין שורה %2.</translation>
    </message>
    <message>
        <source>There is no line %1.</source>
        <translation>אין שורה %1.</translation>
    </message>
    <message>
        <source>A count cannot be given for a group ticket: scan it without one.</source>
        <translation>לא ניתן לתת כמות לפתקית של קבוצה: יש לסרוק אותה בלי כמות.</translation>
    </message>
    <message>
        <source>Line %1 is in a loading document (Closed).</source>
        <translation>שורה %1 בתעודת העמסה (נסגר).</translation>
    </message>
    <message>
        <source>Line %1 does not pass the station &quot;%2&quot;.</source>
        <translation>שורה %1 אינה עוברת בעמדה &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A count of %1 is more than the %2 pieces of line %3 left at this station.</source>
        <translation>כמות של %1 גדולה מ-%2 היחידות של שורה %3 שנותרו בעמדה זו.</translation>
    </message>
    <message>
        <source>Already scanned at this station.</source>
        <translation>כבר נסרק בעמדה זו.</translation>
    </message>
    <message>
        <source>OK: order %1, %2 lines of a group: %3.</source>
        <translation>תקין: הזמנה %1, %2 שורות של קבוצה: %3.</translation>
    </message>
    <message>
        <source>OK: order %1, line %2, %3 of %4 pieces: %5.</source>
        <translation>תקין: הזמנה %1, שורה %2, %3 מתוך %4 יחידות: %5.</translation>
    </message>
    <message>
        <source>The scan was not saved: %1</source>
        <translation>הסריקה לא נשמרה: %1</translation>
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
        <translation>שגיאה</translation>
    </message>
</context>
<context>
    <name>widgets::RecordCommandColumn</name>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New - (F1)</source>
        <translation>חדש - (F1)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save - (F10)</source>
        <translation>שמירה - (F10)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Previous - (F5)</source>
        <translation>הקודם - (F5)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Next - (F6)</source>
        <translation>הבא - (F6)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Search - (F7)</source>
        <translation>חיפוש - (F7)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete - (F8)</source>
        <translation>מחיקה - (F8)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>New</source>
        <comment>editing state</comment>
        <translation>חדש</translation>
    </message>
</context>
</TS>
