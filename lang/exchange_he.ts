<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>TransferFile</name>
        <message>
            <source>The transfer file is damaged: the shape text of record %1 is too long.</source>
            <translation>קובץ ההעברה פגום: טקסט הצורה ברשומה %1 ארוך מדי.</translation>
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
            <source>waiting for the server's greeting</source>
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
            <source>The server offers no encrypted connection (STARTTLS), and the password is never sent unencrypted: nothing was sent. Use the server's TLS port (465) or a server that offers STARTTLS.</source>
            <translation>השרת אינו מציע חיבור מוצפן (STARTTLS), והסיסמה לעולם אינה נשלחת ללא הצפנה: דבר לא נשלח. השתמש בפורט ה-TLS של השרת (465) או בשרת המציע STARTTLS.</translation>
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
        <name>exchange::OrderImport</name>
        <message>
            <source>Order %1 does not exist.</source>
            <translation>הזמנה %1 אינה קיימת.</translation>
        </message>
        <message>
            <source>The sender's order number "%1" is not a whole number, so it cannot become the customer's order number. Correct it and import again.</source>
            <translation>מס' ההזמנה של השולח "%1" אינו מספר שלם ולכן אינו יכול לשמש כמס' הזמנת הלקוח. יש לתקן ולייבא שוב.</translation>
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
            <source>Line %1 of the transfer file would weigh %2 kg by this catalogue's weight per metre; a line weighs from %3 to %4 kg. Nothing was imported.</source>
            <translation>שורה %1 בקובץ ההעברה הייתה שוקלת %2 ק"ג לפי המשקל למטר ברשימת הפריטים כאן; משקל שורה הוא בין %3 ל-%4 ק"ג. דבר לא יובא.</translation>
        </message>
        <message>
            <source>The transfer file holds no order lines; nothing was imported.</source>
            <translation>קובץ ההעברה אינו מכיל שורות הזמנה; דבר לא יובא.</translation>
        </message>
    </context>
    <context>
        <name>exchange::TSendMailPros</name>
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
        <name>exchange::TransferFile</name>
        <message>
            <source>Cann't find data</source>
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
            <source>Line %1 of the transfer file is %2 m long; a line's length is from %3 to %4 m. Nothing was imported.</source>
            <translation>שורה %1 בקובץ ההעברה באורך %2 מ'; אורך שורה הוא בין %3 ל-%4 מ'. דבר לא יובא.</translation>
        </message>
        <message>
            <source>Line %1 of the transfer file has the amount %2; a line's amount is from %3 to %4. Nothing was imported.</source>
            <translation>בשורה %1 בקובץ ההעברה הכמות היא %2; כמות בשורה היא בין %3 ל-%4. דבר לא יובא.</translation>
        </message>
        <message>
            <source>Line %1 of the transfer file weighs %2 kg; a line weighs from %3 to %4 kg. Nothing was imported.</source>
            <translation>שורה %1 בקובץ ההעברה שוקלת %2 ק"ג; משקל שורה הוא בין %3 ל-%4 ק"ג. דבר לא יובא.</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmEMail</name>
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
            <source>Send with the system's own mail account</source>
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
            <translation>שמור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmOrderExport</name>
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
            <translation>מס' הזמנה:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>שם הלקוח:</translation>
        </message>
        <message>
            <source>Site:</source>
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
            <translation>שמור לקובץ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmOrderImport</name>
        <message>
            <source>Cann't find data</source>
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
            <translation>מס' הזמנת הלקוח:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>שם האתר:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>כתובת:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>שם הלקוח:</translation>
        </message>
        <message>
            <source>Add to order No.:</source>
            <translation>הוסף להזמנה מס':</translation>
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
        <name>exchange::frmSendMail</name>
        <message>
            <source>E-mail details</source>
            <translation>פרטי הדואר</translation>
        </message>
        <message>
            <source>To Send Your EMail:</source>
            <translation>שליחת הדואר:</translation>
        </message>
        <message>
            <source>Send with the system's own mail account</source>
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
            <translation>שם משתמש:</translation>
        </message>
        <message>
            <source>From:</source>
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
</TS>
