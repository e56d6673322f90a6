#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the tools window and the database maintenance into
lang/maintenance_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/app/frmSttings.h src/app/frmSttings.cpp \
          src/app/TicketPrinterSetting.cpp src/db/Maintenance.h src/db/Maintenance.cpp \
          src/base/OutputFile.cpp \
          src/db/SchemaSetup.h src/db/SchemaSetup.cpp \
          -ts lang/maintenance_he.ts lang/maintenance_ar.ts -no-obsolete
then:     python3 lang/fill_maintenance_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # the tools window
    ("Settings", ""): ("כלים \\ הגדרות", "أدوات \\ إعدادات"),
    ("Default printer:", ""): ("מדפסת ברירת מחדל:", "الطابعة الافتراضية:"),
    ("Tickets printer", ""): ("מדפסת פתקיות", "طابعة البطاقات"),
    ("Export e-mail settings", ""): ("הגדרת דוא\"ל יוצא", "إعدادات البريد الصادر"),
    ("Defrag, compact database", ""): ("איחוי בסיס הניתונים", "ضغط قاعدة البيانات"),
    ("Repair database", ""): ("תיקון בסיס הניתונים", "إصلاح قاعدة البيانات"),
    ("Data reduction.", ""): ("צמצום נתונים", "تقليص البيانات."),
    ("Before :", ""): ("מלפני:", "قبل :"),
    ("Copy to Archive", ""): ("העבר לארכיון", "نقل إلى الأرشيف"),
    ("Reduce: delete the orders before this date", ""): ("צמצום: מחיקת ההזמנות שלפני תאריך זה", "تقليص: حذف الطلبيات التي قبل هذا التاريخ"),
    ("This window is not available yet.", ""): ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    ("The ticket printer could not be stored: %1", ""): ("לא ניתן לשמור את מדפסת הפתקיות: %1", "تعذر حفظ طابعة البطاقات: %1"),
    ("Error while compacting, please ensure that the database is not used", ""): ("תקלה בתהליך האיחוי , נא בדוק אם בסיס הניתונים לא בשימוש", "خطأ أثناء الضغط، يرجى التأكد من أن قاعدة البيانات غير مستخدمة"),
    ("Compact finished successfully", ""): ("תהליך האיחוי עבר בהצלחה", "تم الضغط بنجاح"),
    ("The database server keeps its data sound by itself; there is nothing to repair here. For a copy use the server's tools (pg_dump).", ""): (
        "שרת בסיס הנתונים שומר בעצמו על תקינות הנתונים; אין כאן מה לתקן. להעתק השתמש בכלי השרת (pg_dump).",
        "خادم قاعدة البيانات يحافظ على سلامة بياناته بنفسه؛ لا شيء يحتاج إلى إصلاح هنا. للحصول على نسخة استخدم أدوات الخادم (pg_dump)."),
    ("Error while repairing database", ""): ("תקלה בתיקון בסיס הניתונים", "خطأ أثناء إصلاح قاعدة البيانات"),
    ("Repair was successful", ""): ("בסיס הניתונים תוקן בהצלחה", "تم إصلاح قاعدة البيانات بنجاح"),
    ("The damaged file is kept as %1", ""): ("הקובץ הפגום נשמר בשם %1", "تم الاحتفاظ بالملف التالف باسم %1"),
    ("Are you sure you want to start reducing data.", ""): ("האם אתה בטוח שברצונך להפעיל צמצום נתונים.", "هل أنت متأكد أنك تريد بدء تقليص البيانات."),
    ("Reduction operation failed!", ""): ("פעולת הצמצום נכשלה!", "فشلت عملية التقليص!"),
    ("Reduction operation was successful", ""): ("פעולת הצמצום עברה בהצלחה", "تمت عملية التقليص بنجاح"),
    ("Orders: %1, lines: %2", ""): ("הזמנות: %1, שורות: %2", "الطلبيات: %1، الأسطر: %2"),
    # the ticket printer's store
    ("the settings store %1 cannot be written", ""): ("לא ניתן לכתוב למאגר ההגדרות %1", "لا يمكن الكتابة في مخزن الإعدادات %1"),
    ("the settings store %1 is damaged", ""): ("מאגר ההגדרות %1 פגום", "مخزن الإعدادات %1 تالف"),
    # maintenance
    ("%1: %2 rows saved", ""): ("%1: %2 שורות נשמרו", "%1: تم حفظ %2 صفًا"),
    ("%1: %2 rows saved, rows with %3 keys could not be read", ""): ("%1: %2 שורות נשמרו, שורות של %3 מפתחות לא ניתנו לקריאה", "%1: تم حفظ %2 صفًا، وتعذرت قراءة صفوف %3 مفاتيح"),
    ("%1: could not be read; 0 rows saved", ""): ("%1: לא ניתן לקריאה; 0 שורות נשמרו", "%1: تعذرت القراءة؛ تم حفظ 0 صف"),
    ("%1: missing in the damaged file", ""): ("%1: חסרה בקובץ הפגום", "%1: غير موجود في الملف التالف"),
    ("%1: too much of it is unreadable; the search for readable rows was stopped", ""): ("%1: חלק גדול מדי ממנה אינו קריא; החיפוש אחר שורות קריאות הופסק", "%1: جزء كبير منه غير مقروء؛ تم إيقاف البحث عن الصفوف المقروءة"),
    ("Checking %1", ""): ("בודק את %1", "جارٍ فحص %1"),
    ("Copying %1 orders with %2 lines to the archive", ""): ("מעתיק %1 הזמנות עם %2 שורות לארכיון", "جارٍ نسخ %1 طلبية مع %2 سطرًا إلى الأرشيف"),
    ("Damage found: %1", ""): ("נמצא נזק: %1", "تم العثور على تلف: %1"),
    ("Deleting %1 orders with %2 lines", ""): ("מוחק %1 הזמנות עם %2 שורות", "جارٍ حذف %1 طلبية مع %2 سطرًا"),
    ("No cut-off date was given; nothing was deleted.", ""): ("לא ניתן תאריך; דבר לא נמחק.", "لم يُحدد تاريخ؛ لم يُحذف شيء."),
    ("Only orders at least six months old can be reduced: the cut-off may be %1 at the latest. Nothing was deleted.", ""): (
        "ניתן לצמצם רק הזמנות בנות שישה חודשים לפחות: התאריך יכול להיות %1 לכל המאוחר. דבר לא נמחק.",
        "لا يمكن تقليص إلا الطلبيات التي مضى عليها ستة أشهر على الأقل: يجب ألا يتجاوز التاريخ %1. لم يُحذف شيء."),
    ("Salvaging %1", ""): ("משחזר את %1", "جارٍ إنقاذ %1"),
    ("The PostgreSQL server keeps its own data sound; for a copy use its tools (pg_dump).", ""): (
        "שרת PostgreSQL שומר בעצמו על תקינות הנתונים; להעתק השתמש בכליו (pg_dump).",
        "خادم PostgreSQL يحافظ على سلامة بياناته بنفسه؛ للحصول على نسخة استخدم أدواته (pg_dump)."),
    ("The archive file %1 does not exist; nothing was deleted.", ""): ("קובץ הארכיון %1 אינו קיים; דבר לא נמחק.", "ملف الأرشيف %1 غير موجود؛ لم يُحذف شيء."),
    ("The archive has no table %1; nothing was deleted.", ""): ("בארכיון אין טבלה %1; דבר לא נמחק.", "لا يحتوي الأرشيف على الجدول %1؛ لم يُحذف شيء."),
    ("The archive must be a schema of the same PostgreSQL database; nothing was deleted.", ""): (
        "הארכיון חייב להיות סכמה של אותו בסיס נתונים של PostgreSQL; דבר לא נמחק.",
        "يجب أن يكون الأرشيف مخططًا في قاعدة بيانات PostgreSQL نفسها؛ لم يُحذف شيء."),
    ("The damaged file could not be moved aside to %1; nothing was replaced.", ""): ("לא ניתן להעביר את הקובץ הפגום אל %1; דבר לא הוחלף.", "تعذر نقل الملف التالف إلى %1؛ لم يُستبدل شيء."),
    ("The database cannot be compacted inside a transaction.", ""): ("לא ניתן לאחות את בסיס הנתונים בתוך טרנזקציה.", "لا يمكن ضغط قاعدة البيانات داخل معاملة."),
    ("The key counters could not be read; they go on from the highest key saved.", ""): ("מוני המפתחות לא ניתנו לקריאה; הם ממשיכים מהמפתח הגבוה ביותר שנשמר.", "تعذرت قراءة عدادات المفاتيح؛ ستستمر من أعلى مفتاح محفوظ."),
    ("The repaired copy could not be written to %1.", ""): ("לא ניתן לכתוב את העותק המתוקן אל %1.", "تعذرت كتابة النسخة المُصلحة إلى %1."),
    ("The repaired file could not be put in place.", ""): ("לא ניתן להציב את הקובץ המתוקן במקומו.", "تعذر وضع الملف المُصلح في مكانه."),
    ("Putting the repaired file in place", ""): ("מציב את הקובץ המתוקן במקומו", "جارٍ وضع الملف المُصلح في مكانه"),
    # every output file
    ("No file name was given.", ""): ("לא ניתן שם קובץ.", "لم يُحدد اسم ملف."),
    ("%1 is the program's own file (%2): choose another name.", ""): (
        "%1 הוא קובץ של התוכנה עצמה (%2): בחר שם אחר.",
        "%1 هو ملف خاص بالبرنامج نفسه (%2): اختر اسمًا آخر."),
    ("%1 is a folder, not a file name.", ""): ("%1 היא תיקייה, לא שם קובץ.", "%1 مجلد وليس اسم ملف."),
    ("%1 is not a regular file: choose another name.", ""): ("%1 אינו קובץ רגיל: בחר שם אחר.", "%1 ليس ملفًا عاديًا: اختر اسمًا آخر."),
    ("The file %1 already exists.", ""): ("הקובץ %1 כבר קיים.", "الملف %1 موجود بالفعل."),
    ("%1 could not be written: %2", ""): ("לא ניתן לכתוב את %1: %2", "تعذرت كتابة %1: %2"),
    ("%1 was not written completely.", ""): ("%1 לא נכתב במלואו.", "لم تتم كتابة %1 بالكامل."),
    # the upgrade
    ("The database is damaged; it was not upgraded and nothing was changed. Restore it from a backup, or repair it first.", ""): (
        "בסיס הנתונים פגום; הוא לא שודרג ודבר לא שונה. שחזר אותו מגיבוי, או תקן אותו קודם.",
        "قاعدة البيانات تالفة؛ لم تتم ترقيتها ولم يتغير شيء. استعدها من نسخة احتياطية، أو أصلحها أولًا."),
}

if __name__ == "__main__":
    sys.exit(fill_pair("maintenance", TEXTS))
