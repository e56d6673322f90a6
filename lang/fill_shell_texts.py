#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the shell windows into lang/bendwright_he.ts and _ar.ts.

Run after lupdate:  lupdate -I src src/app src/widgets -ts lang/bendwright_he.ts lang/bendwright_ar.ts -no-obsolete
then:               python3 lang/fill_shell_texts.py
Keys are (English source, disambiguation or "").
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # command column
    ("New", ""): ("חדש", "جديد"),
    ("New - (F1)", ""): ("חדש - (F1)", "جديد - (F1)"),
    ("Save", ""): ("שמירה", "حفظ"),
    ("Save - (F10)", ""): ("שמירה - (F10)", "حفظ - (F10)"),
    ("Previous", ""): ("הקודם", "السابق"),
    ("Previous - (F5)", ""): ("הקודם - (F5)", "السابق - (F5)"),
    ("Next", ""): ("הבא", "التالي"),
    ("Next - (F6)", ""): ("הבא - (F6)", "التالي - (F6)"),
    ("Search", ""): ("חיפוש", "بحث"),
    ("Search - (F7)", ""): ("חיפוש - (F7)", "بحث - (F7)"),
    ("Delete", ""): ("מחיקה", "حذف"),
    ("Delete - (F8)", ""): ("מחיקה - (F8)", "حذف - (F8)"),
    ("Browse", ""): ("עיון", "تصفح"),
    ("Edit", ""): ("עריכה", "تحرير"),
    ("New", "editing state"): ("חדש", "جديد"),
    # keys drawn on buttons: keyboards sold in Israel and the Arab countries print these names in Latin
    ("Enter", ""): ("Enter", "Enter"),
    ("Esc", ""): ("Esc", "Esc"),
    ("Del", ""): ("Del", "Del"),
    ("Ins", ""): ("Ins", "Ins"),
    ("PgUp", ""): ("PgUp", "PgUp"),
    ("PgDn", ""): ("PgDn", "PgDn"),
    ("Home", ""): ("Home", "Home"),
    ("End", ""): ("End", "End"),
    ("Space", ""): ("Space", "Space"),
    ("Ctrl", ""): ("Ctrl", "Ctrl"),
    ("Alt", ""): ("Alt", "Alt"),
    ("Shift", ""): ("Shift", "Shift"),
    ("%1  %2", ""): ("%1  %2", "%1  %2"),
    # main menu
    ("Drusk - Bendwright System - Main Menu", ""): ("תפריט ראשי - Drusk - Bendwright System", "القائمة الرئيسية - Drusk - Bendwright System"),
    ("Orders", ""): ("הזמנות", "الطلبيات"),
    ("Shapes", ""): ("צורות", "الأشكال"),
    ("Items", ""): ("פריטים", "الأصناف"),
    ("Customers", ""): ("לקוחות", "الزبائن"),
    ("Suppliers", ""): ("ספקים", "الموردون"),
    ("Users", ""): ("משתמשים", "المستخدمون"),
    ("System settings", ""): ("כלים\\הגדרות", "أدوات\\إعدادات"),
    ("Procurement", ""): ("תעודות רכש", "مستندات الشراء"),
    ("Remote assistance", ""): ("הפעל עזרה מרחוק", "تشغيل المساعدة عن بعد"),
    ("On Line Help", ""): ("עזרה מקוונת", "مساعدة مباشرة"),
    ("© Drusk Software. All rights reserved.", ""): ("© Drusk Software. כל הזכויות שמורות.", "© Drusk Software. جميع الحقوق محفوظة."),
    ("Support and contact", ""): ("תמיכה ויצירת קשר", "الدعم والاتصال"),
    ("This window is not available yet.", ""): ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    ("Error", ""): ("שגיאה", "خطأ"),
    ("An unknown error occurred.", ""): ("אירעה שגיאה לא ידועה.", "حدث خطأ غير معروف."),
    # login
    # Qt's standard Cancel button (context QPlatformTheme): the Arabic noun, not Qt's cut-short "ألغِ".
    ("Cancel", ""): ("ביטול", "إلغاء"),
    ("Wrong user code or password", ""): ("קוד משתמש או סיסמה שגויה !", "رمز المستخدم أو كلمة المرور خاطئة !"),
    ("Drusk-Bendwright System login.", ""): ("כניסה למערכת Drusk-Bendwright", "الدخول إلى نظام Drusk-Bendwright"),
    ("User Code:", ""): ("קוד משתמש:", "رمز المستخدم:"),
    ("Password:", ""): ("סיסמה:", "كلمة المرور:"),
    ("Login", ""): ("כניסה", "دخول"),
    # users
    ("Code:", ""): ("קוד:", "الرمز:"),
    ("Name:", ""): ("שם:", "الاسم:"),
    ("Leave empty to keep the current password.", ""): ("השאר ריק כדי לשמור את הסיסמה הנוכחית.", "اتركه فارغاً للإبقاء على كلمة المرور الحالية."),
    ("Tel:", ""): ("טלפון:", "الهاتف:"),
    ("Address:", ""): ("כתובת:", "العنوان:"),
    ("Remarks:", ""): ("הערות:", "ملاحظات:"),
    ("Permissions:", ""): ("הרשאות:", "الصلاحيات:"),
    ("Orders", "rights area"): ("תיק הזמנות", "ملف الطلبيات"),
    ("Items", "rights area"): ("תיק פריטים", "ملف الأصناف"),
    ("Shapes", "rights area"): ("תיק צורות", "ملف الأشكال"),
    ("Customers", "rights area"): ("תיק לקוחות", "ملف الزبائن"),
    ("Suppliers", "rights area"): ("תיק ספקים", "ملف الموردين"),
    ("Users", "rights area"): ("תיק משתמשים", "ملف المستخدمين"),
    ("Weighting Doc.", "rights area"): ("תעודת העמסה", "مستند التحميل"),
    ("Import & Export orders", "rights area"): ("יבוא ויצוא הזמנות", "استيراد وتصدير الطلبيات"),
    ("Settings", "rights area"): ("כלים \\ הגדרות", "أدوات \\ إعدادات"),
    ("Purchase", "rights area"): ("תעודות רכש", "مستندات الشراء"),
    ("Delete loading document", "rights area"): ("מחיקת תעודת העמסה", "حذف مستند التحميل"),
    ("Block", ""): ("חסימה", "حجب"),
    ("View", ""): ("קריאה", "قراءة فقط"),
    ("Edit", "right"): ("עריכה", "تحرير"),
    ("Data been changed but NOT saved, do you want to continue?", ""): ("נתונים השתנו אך לא  נשמרו , האם להמשיך?", "تم تغيير البيانات ولم تُحفظ، هل تريد المتابعة؟"),
    ("Do really want to delete current record?", ""): ("האם אתה בטוח שברצונך למחוק רישומה זו", "هل تريد حقاً حذف السجل الحالي؟"),
    # splash
    ("Please Wait...", ""): ("אנא המתן...", "يرجى الانتظار..."),
    ("Version ", ""): ("גרסה ", "الإصدار "),
    ("Build", ""): ("מהדורה", "البناء"),
    # first run
    ("New database", ""): ("בסיס נתונים חדש", "قاعدة بيانات جديدة"),
    ("The database was not found. Create a new, empty database?", ""): ("בסיס הנתונים לא נמצא. ליצור בסיס נתונים חדש וריק?", "لم يتم العثور على قاعدة البيانات. هل تريد إنشاء قاعدة بيانات جديدة فارغة؟"),
    ("Hebrew", ""): ("עברית", "العبرية"),
    ("Arabic", ""): ("ערבית", "العربية"),
    ("English", ""): ("אנגלית", "الإنجليزية"),
    # the language at start-up
    ("Bendwright cannot start: this database works in %1, but the system's locale is %2, which is not a %1 "
     "locale.\nStart the program under a %1 locale, for example with LANG=%3 (any %1 locale will do).", ""): (
        "לא ניתן להפעיל את Bendwright: בסיס הנתונים עובד ב%1, אך הגדרת השפה (locale) של המערכת היא %2, "
        "שאינה %1.\nיש להפעיל את התוכנה תחת הגדרת שפה %1, למשל עם LANG=%3 (כל הגדרת שפה %1 מתאימה).",
        "لا يمكن تشغيل Bendwright: قاعدة البيانات هذه تعمل باللغة %1، لكن إعدادات لغة النظام (locale) هي %2، "
        "وهي ليست للغة %1.\nشغّل البرنامج بإعدادات لغة %1، مثلاً مع LANG=%3 (أي إعدادات للغة %1 تصلح)."),
    ("Company name:", ""): ("שם החברה:", "اسم الشركة:"),
    ("Language:", ""): ("שפה:", "اللغة:"),
    ("Administrator's name:", ""): ("שם מנהל המערכת:", "اسم مدير النظام:"),
    ("Password again:", ""): ("סיסמה שוב:", "كلمة المرور مرة أخرى:"),
    ("Please enter the company name.", ""): ("נא להזין את שם החברה.", "يرجى إدخال اسم الشركة."),
    ("Please enter the administrator's name.", ""): ("נא להזין את שם מנהל המערכת.", "يرجى إدخال اسم مدير النظام."),
    ("Please enter a password.", ""): ("נא להזין סיסמה.", "يرجى إدخال كلمة مرور."),
    ("The two passwords differ.", ""): ("שתי הסיסמאות שונות.", "كلمتا المرور مختلفتان."),
    ("The password may have at most %1 characters.", ""): ("הסיסמה יכולה להכיל %1 תווים לכל היותר.", "يمكن أن تتكون كلمة المرور من %1 أحرف على الأكثر."),
    ("The database was created. The administrator's login code is %1.", ""): ("בסיס הנתונים נוצר. קוד הכניסה של מנהל המערכת הוא %1.", "تم إنشاء قاعدة البيانات. رمز دخول مدير النظام هو %1."),
    ("You cannot delete the user you are logged in as.", ""): ("לא ניתן למחוק את המשתמש שאיתו נכנסת למערכת.", "لا يمكن حذف المستخدم الذي دخلت به إلى النظام."),
}


if __name__ == "__main__":
    sys.exit(fill_pair("bendwright", TEXTS))
