<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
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
        <name>app::frmSttings</name>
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
            <source>The database server keeps its data sound by itself; there is nothing to repair here. For a copy use the server's tools (pg_dump).</source>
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
            <translation>הגדרת דוא"ל יוצא</translation>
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
        <name>base</name>
        <message>
            <source>No file name was given.</source>
            <translation>לא ניתן שם קובץ.</translation>
        </message>
        <message>
            <source>%1 is the program's own file (%2): choose another name.</source>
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
        <name>db::SchemaSetup</name>
        <message>
            <source>The database is damaged; it was not upgraded and nothing was changed. Restore it from a backup, or repair it first.</source>
            <translation>בסיס הנתונים פגום; הוא לא שודרג ודבר לא שונה. שחזר אותו מגיבוי, או תקן אותו קודם.</translation>
        </message>
    </context>
</TS>
