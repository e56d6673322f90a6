#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the loading documents (the weighing window, the real-weight
dialog and their operations) into lang/weighing_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/orders/WeighingDocuments.h src/orders/WeighingDocuments.cpp \
          src/orders/frmRealWDoc.h src/orders/frmRealWDoc.cpp \
          src/orders/frmWeightDoc.h src/orders/frmWeightDoc.cpp \
          -ts lang/weighing_he.ts lang/weighing_ar.ts -no-obsolete
then:     python3 lang/fill_weighing_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # weighing window
    "Weighting Doc / Change Status": ("תעודת העמסה \\ שינוי סטטוס", "شهادة تحميل \\ تغيير الحالة"),
    "Packages": (" חבילות", " الحزم"),
    "From package:": ("מחבילה:", "من حزمة:"),
    "To package:": ("עד חבילה:", "حتى حزمة:"),
    "Show": ("הצג", "عرض"),
    "Select all": ("בחר הכל", "تحديد الكل"),
    "Unselect": ("בטל בחירה", "إلغاء التحديد"),
    "Auto unselect": ("ביטול בחירה אוטומתי", "إلغاء التحديد التلقائي"),
    "Auto cancel selection": ("ביטול בחירה אוטומתי", "إلغاء التحديد تلقائياً"),
    "Weighting Doc": ("תעודת העמסה", "شهادة تحميل"),
    "Show weight details on the document": ("הצג פירוט המשקל בהדפסת התעודה", "عرض تفاصيل الوزن عند طباعة الشهادة"),
    "Status:": ("סטטוס:", "الحالة:"),
    "Change": ("שנוי", "تغيير"),
    "Split the row to:": ("פיצול שורה לכמות:", "تقسيم السطر إلى كمية:"),
    "Split": ("פצל", "تقسيم"),
    "Selected : %1 rows  ->  %2 kg": ("נבחרו : %1 שורות  ->  %2 ק''ג", "تم تحديد : %1 أسطر  ->  %2 كغم"),
    "You must select  at least on row!": ("עליך לבחור שורה אחת לפחות!", "عليك تحديد سطر واحد على الأقل!"),
    "In all selected row real weight was not modified, do you want to continue?": (
        "בכל השורות שנבחרו לא ניתן להזין משקל אמיתי, האם להמשיך?",
        "في جميع الأسطر المحددة لا يمكن إدخال وزن حقيقي، هل تريد المتابعة؟",
    ),
    "Weighting Doc No.  ": ("תעודת העמסה\\משלוח מס'  ", "شهادة تحميل\\شحن رقم  "),
    "Weighting doc was saved, Do you want to print?": (
        "תעודת העמסה נשמרה, האם ברצונך להדפוס?",
        "تم حفظ شهادة التحميل، هل تريد الطباعة؟",
    ),
    "This window is not available yet.": ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    # real-weight dialog
    "Total rows (selected):": ('סה"כ שורות שנבחרו : ', "مجموع الأسطر المحددة : "),
    "Total weight (selected):": ('סה"כ משקל שנבחרו :', "مجموع الوزن المحدد :"),
    "Insert real weight:": ("הזן משקל אמיתי:", "أدخل الوزن الحقيقي:"),
    "Addition": ("תוספת", "إضافة"),
    "OK": ("אישור", "موافق"),
    "Cancel": ("ביטול", "إلغاء"),
    "Note that the variance is: ": ("שים לב,הסטיה היא : ", "انتبه، الانحراف هو : "),
    "% , continue anyway?": ("% , האם להמשיך?", "% ، هل تريد المتابعة؟"),
    # operations
    "can'nt Split amout '1' !?!?!": ("לא ניתן לפצל כמות 1 !!?!?!", "لا يمكن تقسيم الكمية 1 !!?!?!"),
    "The amout to Split must be : 1 - ": ("הכמות לפיצול צריכה להיות : 1 - ", "الكمية للتقسيم يجب أن تكون : 1 - "),
    "There is no order line %1 (any more); nothing was changed.": (
        "שורת הזמנה %1 אינה קיימת (עוד); דבר לא שונה.",
        "سطر الطلبية %1 غير موجود (بعد الآن)؛ لم يتغير شيء.",
    ),
    "Line %1 is not a line of order %2; nothing was changed.": (
        "שורה %1 אינה שורה של הזמנה %2; דבר לא שונה.",
        "السطر %1 ليس من أسطر الطلبية %2؛ لم يتغير شيء.",
    ),
    "Line %1 is already in loading document %2; nothing was changed.": (
        "שורה %1 כבר נמצאת בתעודת העמסה %2; דבר לא שונה.",
        "السطر %1 موجود بالفعل في شهادة التحميل %2؛ لم يتغير شيء.",
    ),
    "The real weight must be above 0; nothing was changed.": (
        "המשקל האמיתי חייב להיות גדול מ-0; דבר לא שונה.",
        "يجب أن يكون الوزن الحقيقي أكبر من 0؛ لم يتغير شيء.",
    ),
    "The real weight %1 kg is more than a loading document can weigh (%2 kg at most); nothing was changed.": (
        "המשקל האמיתי %1 ק''ג גדול ממה שתעודת העמסה יכולה לשקול (%2 ק''ג לכל היותר); דבר לא שונה.",
        "الوزن الحقيقي %1 كغم أكبر مما يمكن أن تزنه شهادة التحميل (%2 كغم على الأكثر)؛ لم يتغير شيء.",
    ),
    "There is no order %1; nothing was changed.": (
        "הזמנה %1 אינה קיימת; דבר לא שונה.",
        "الطلبية %1 غير موجودة؛ لم يتغير شيء.",
    ),
    "The real weight %1 kg is below the %2 kg of the lines whose weight may not change; nothing was changed.": (
        "המשקל האמיתי %1 ק''ג נמוך מ-%2 ק''ג של השורות שמשקלן אינו משתנה; דבר לא שונה.",
        "الوزن الحقيقي %1 كغم أقل من %2 كغم للأسطر التي لا يتغير وزنها؛ لم يتغير شيء.",
    ),
    "None of the selected lines may take the real weight: it must be their own weight, %1 kg; nothing was changed.": (
        "אף אחת מהשורות שנבחרו אינה מקבלת משקל אמיתי: המשקל חייב להיות משקלן, %1 ק''ג; דבר לא שונה.",
        "لا يمكن لأي من الأسطر المحددة أخذ الوزن الحقيقي: يجب أن يكون وزنها نفسه، %1 كغم؛ لم يتغير شيء.",
    ),
}

if __name__ == "__main__":
    sys.exit(fill_pair("weighing", TEXTS))
