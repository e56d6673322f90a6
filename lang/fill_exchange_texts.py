#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the order exchange and mail windows into lang/exchange_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/exchange -ts lang/exchange_he.ts lang/exchange_ar.ts -no-obsolete
then:     python3 lang/fill_exchange_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "F9 or double-click: choose the customer": ("F9 או לחיצה כפולה: בחירת לקוח", "F9 أو نقر مزدوج: اختيار الزبون"),
    # The transfer file and the import.
    "Cann't find data": ("לא ניתן לאתר נתונים", "لا يمكن العثور على بيانات"),
    "The transfer file is damaged: the shape text of record %1 is too long.": (
        "קובץ ההעברה פגום: טקסט הצורה ברשומה %1 ארוך מדי.",
        "ملف النقل تالف: نص الشكل في السجل %1 طويل جدًا.",
    ),
    "The transfer file is damaged: record %1, field %2 holds an impossible value.": (
        "קובץ ההעברה פגום: ברשומה %1 השדה %2 מכיל ערך בלתי אפשרי.",
        "ملف النقل تالف: السجل %1، الحقل %2 يحتوي على قيمة غير ممكنة.",
    ),
    "The transfer file holds more lines than an order can.": (
        "קובץ ההעברה מכיל יותר שורות ממה שהזמנה יכולה להכיל.",
        "ملف النقل يحتوي على أسطر أكثر مما تتسع له الطلبية.",
    ),
    "No password for transfer files is set (TransferPassword in the settings file).": (
        "לא הוגדרה סיסמה לקובצי העברה (TransferPassword בקובץ ההגדרות).",
        "لم تُحدَّد كلمة مرور لملفات النقل (TransferPassword في ملف الإعدادات).",
    ),
    "The file %1 already exists.": ("הקובץ %1 כבר קיים.", "الملف %1 موجود بالفعل."),
    "The file %1 could not be written: %2": ("לא ניתן לכתוב את הקובץ %1: %2", "تعذرت كتابة الملف %1: %2"),
    "No temporary folder for reading the file.": (
        "אין תיקייה זמנית לקריאת הקובץ.",
        "لا يوجد مجلد مؤقت لقراءة الملف.",
    ),
    "The file %1 could not be read.": ("לא ניתן לקרוא את הקובץ %1.", "تعذرت قراءة الملف %1."),
    "Order %1 does not exist.": ("הזמנה %1 אינה קיימת.", "الطلبية %1 غير موجودة."),
    "The sender's order number \"%1\" is not a whole number, so it cannot become the customer's order number. Correct it and import again.": (
        "מס' ההזמנה של השולח \"%1\" אינו מספר שלם ולכן אינו יכול לשמש כמס' הזמנת הלקוח. יש לתקן ולייבא שוב.",
        "رقم طلبية المرسل \"%1\" ليس عددًا صحيحًا، فلا يمكن أن يصبح رقم طلبية الزبون. صحّحه واستورد مرة أخرى.",
    ),
    "line %1 (item %2)": ("שורה %1 (פריט %2)", "السطر %1 (الصنف %2)"),
    # Values no order line holds, and a file without lines.
    "Line %1 of the transfer file is %2 m long; a line's length is from %3 to %4 m. Nothing was imported.": (
        "שורה %1 בקובץ ההעברה באורך %2 מ'; אורך שורה הוא בין %3 ל-%4 מ'. דבר לא יובא.",
        "طول السطر %1 في ملف النقل %2 م؛ طول السطر من %3 إلى %4 م. لم يُستورد شيء.",
    ),
    "Line %1 of the transfer file has the amount %2; a line's amount is from %3 to %4. Nothing was imported.": (
        "בשורה %1 בקובץ ההעברה הכמות היא %2; כמות בשורה היא בין %3 ל-%4. דבר לא יובא.",
        "كمية السطر %1 في ملف النقل %2؛ كمية السطر من %3 إلى %4. لم يُستورد شيء.",
    ),
    "Line %1 of the transfer file weighs %2 kg; a line weighs from %3 to %4 kg. Nothing was imported.": (
        "שורה %1 בקובץ ההעברה שוקלת %2 ק\"ג; משקל שורה הוא בין %3 ל-%4 ק\"ג. דבר לא יובא.",
        "وزن السطر %1 في ملف النقل %2 كغ؛ وزن السطر من %3 إلى %4 كغ. لم يُستورد شيء.",
    ),
    "Line %1 of the transfer file would weigh %2 kg by this catalogue's weight per metre; a line weighs from %3 to %4 kg. Nothing was imported.": (
        "שורה %1 בקובץ ההעברה הייתה שוקלת %2 ק\"ג לפי המשקל למטר ברשימת הפריטים כאן; משקל שורה הוא בין %3 ל-%4 ק\"ג. דבר לא יובא.",
        "سيزن السطر %1 في ملف النقل %2 كغ حسب الوزن للمتر في قائمة الأصناف هنا؛ وزن السطر من %3 إلى %4 كغ. لم يُستورد شيء.",
    ),
    "The transfer file holds no order lines; nothing was imported.": (
        "קובץ ההעברה אינו מכיל שורות הזמנה; דבר לא יובא.",
        "ملف النقل لا يحتوي على أسطر طلبية؛ لم يُستورد شيء.",
    ),
    "These items are not in the item catalogue; the lines keep the weight they were sent with: %1": (
        "פריטים אלה אינם ברשימת הפריטים; השורות שומרות על המשקל שנשלח: %1",
        "هذه الأصناف غير موجودة في قائمة الأصناف؛ تحتفظ الأسطر بالوزن الذي أُرسلت به: %1",
    ),
    "Order been imported successfully, do you want to delete imported file?": (
        "יבוא ההזמנה עבר בהצלחה , האם למחוק קובץ היבוא?",
        "تم استيراد الطلبية بنجاح، هل تريد حذف ملف الاستيراد؟",
    ),
    "Transfer files (bw*.ndb)": ("קובצי העברה (bw*.ndb)", "ملفات النقل (bw*.ndb)"),
    # The export and import wizards.
    "Order export wizard": ("אשף יצוא הזמנה", "معالج تصدير الطلبية"),
    "Order import wizard": ("אשף יבוא הזמנה", "معالج استيراد الطلبية"),
    "Sender:": ("השולח:", "المرسل:"),
    "(Sender)": ("(השולח)", "(المرسل)"),
    "Order No.:": ("מס' הזמנה:", "رقم الطلبية:"),
    "Customer order No.:": ("מס' הזמנת הלקוח:", "رقم طلبية الزبون:"),
    "Customer:": ("שם הלקוח:", "اسم الزبون:"),
    "Site:": ("שם האתר:", "اسم الموقع:"),
    "Address:": ("כתובת:", "العنوان:"),
    "Add to order No.:": ("הוסף להזמנה מס':", "أضف إلى الطلبية رقم:"),
    "Export package": ("יצוא חבילות", "تصدير الرزم"),
    "From package:": ("מחבילה:", "من رزمة:"),
    "To package:": ("עד חבילה:", "حتى رزمة:"),
    "Supplier:": ("ספק:", "المورد:"),
    "OK": ("אישור", "موافق"),
    "Cancel": ("ביטול", "إلغاء"),
    "Save to file": ("שמור לקובץ", "حفظ في ملف"),
    "Save To File.": ("שמירה לקובץ.", "حفظ في ملف."),
    "The message was handed to the mail program; send it from there.": (
        "ההודעה הועברה לתוכנת הדואר; יש לשלוח אותה משם.",
        "سُلّمت الرسالة إلى برنامج البريد؛ أرسلها من هناك.",
    ),
    "E-mail was sent successfully": ("הדואר נשלח בהצלחה", "تم إرسال البريد بنجاح"),
    # Mail settings and the send dialog.
    "Do you want to save": ("האם לשמור", "هل تريد الحفظ"),
    "EMail System Settings.": ("הגדרות דואר אלקטרוני.", "إعدادات البريد الإلكتروني."),
    "E-mail details": ("פרטי הדואר", "تفاصيل البريد"),
    "To Send Your EMail:": ("שליחת הדואר:", "لإرسال بريدك:"),
    "Send with the system's own mail account": ("שליחה בחשבון הדואר של המערכת", "الإرسال بحساب البريد الخاص بالنظام"),
    "Use The Outlook.": ("שימוש בתוכנת הדואר.", "استخدام برنامج البريد."),
    "Account properties": ("מאפייני החשבון", "خصائص الحساب"),
    "Account": ("חשבון", "الحساب"),
    "Address": ("כתובת", "العنوان"),
    "Host(SMTP)": ("שרת (SMTP)", "الخادم (SMTP)"),
    "Port": ("פורט", "المنفذ"),
    "Login": ("שם משתמש", "اسم المستخدم"),
    "Password": ("סיסמה", "كلمة المرور"),
    "Default Body:": ("גוף ברירת מחדל:", "النص الافتراضي:"),
    "Save": ("שמור", "حفظ"),
    "Host:": ("שרת:", "الخادم:"),
    "Login:": ("שם משתמש:", "اسم المستخدم:"),
    "From:": ("מאת:", "من:"),
    "Port:": ("פורט:", "المنفذ:"),
    "Use the desktop mail program - its own account properties are used": (
        "שימוש בתוכנת הדואר של המחשב - לפי הגדרות החשבון שלה",
        "استخدام برنامج البريد في الحاسوب - تُستخدم خصائص حسابه",
    ),
    "Subject": ("נושא", "الموضوع"),
    "Text": ("תוכן", "النص"),
    "Send": ("שלח", "إرسال"),
    "Send Email": ("שליחת דואר", "إرسال البريد"),
    "The attachment %1 could not be read.": ("לא ניתן לקרוא את הקובץ המצורף %1.", "تعذرت قراءة المرفق %1."),
    # Why a mail was not sent: the server's refusal, no TLS for a login, a server that stopped answering.
    "%1 refused: %2": ("%1 נדחה: %2", "رُفض %1: %2"),
    "The server refused the connection: %1": ("השרת דחה את החיבור: %1", "رفض الخادم الاتصال: %1"),
    "The server offers no encrypted connection (STARTTLS), and the password is never sent unencrypted: nothing was sent. Use the server's TLS port (465) or a server that offers STARTTLS.": (
        "השרת אינו מציע חיבור מוצפן (STARTTLS), והסיסמה לעולם אינה נשלחת ללא הצפנה: דבר לא נשלח. השתמש בפורט ה-TLS של השרת (465) או בשרת המציע STARTTLS.",
        "لا يوفّر الخادم اتصالًا مشفّرًا (STARTTLS)، وكلمة المرور لا تُرسل أبدًا دون تشفير: لم يُرسل شيء. استخدم منفذ TLS الخاص بالخادم (465) أو خادمًا يوفّر STARTTLS.",
    ),
    "The mail server stopped answering: nothing for %1 seconds while %2.": (
        "שרת הדואר הפסיק לענות: אין תגובה במשך %1 שניות בזמן %2.",
        "توقف خادم البريد عن الرد: لا شيء خلال %1 ثانية أثناء %2.",
    ),
    "The mail took longer than %1 seconds and was stopped while %2.": (
        "שליחת הדואר ארכה יותר מ-%1 שניות והופסקה בזמן %2.",
        "استغرق إرسال البريد أكثر من %1 ثانية وأُوقف أثناء %2.",
    ),
    "connecting to %1": ("התחברות אל %1", "الاتصال بـ %1"),
    "setting up the encrypted connection (TLS)": ("הקמת החיבור המוצפן (TLS)", "إنشاء الاتصال المشفّر (TLS)"),
    "waiting for the server's greeting": ("המתנה לפתיחת השרת", "انتظار تحية الخادم"),
    "waiting for the answer to %1": ("המתנה לתשובה ל-%1", "انتظار الرد على %1"),
    "waiting for the answer to the message": ("המתנה לתשובה על ההודעה", "انتظار الرد على الرسالة"),
    "The port must be a number from 1 to 32767.": (
        "הפורט חייב להיות מספר בין 1 ל-32767.",
        "يجب أن يكون المنفذ رقمًا من 1 إلى 32767.",
    ),
    "The password may hold only letters, digits and signs of the Hebrew code page (Windows-1255).": (
        "הסיסמה יכולה להכיל רק אותיות, ספרות וסימנים של קידוד העברית (Windows-1255).",
        "يمكن أن تحتوي كلمة المرور فقط على حروف وأرقام ورموز ترميز العبرية (Windows-1255).",
    ),
    # The progress window.
    "Please Wait ...": ("נא להמתין ...", "يرجى الانتظار ..."),
    "Sending Mail to :": ("שולח דואר אל :", "إرسال البريد إلى :"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("exchange", TEXTS))
