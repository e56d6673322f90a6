#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the ticket printing dialog into lang/cartprint_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/printing/frmCartPrint.cpp src/printing/frmCartPrint.h \
          -ts lang/cartprint_he.ts lang/cartprint_ar.ts -no-obsolete
then:     python3 lang/fill_cartprint_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "Print wizard for Orders, Tickets": ("אשף הדפסת הזמנות\\פתקיות", "معالج طباعة الطلبيات\\البطاقات"),
    "Order No.:": ("הזמנה מספר :", "طلبية رقم :"),
    "To:": ("עד :", "حتى :"),
    "Summary of All": ("סיכום הכל", "ملخص الكل"),
    "Loading": ("העמסה", "تحميل"),
    "Loading documents only": ("תעודות העמסה בלבד", "شهادات التحميل فقط"),
    "Show rows": ("הצג שורות", "عرض الأسطر"),
    "Advanced - by the order search": ("מתקדם - לפי חפוש הזמנות", "متقدم - حسب بحث الطلبيات"),
    "Print packages": ("הדפס חבילות", "طباعة الرزم"),
    "From package:": ("מחבילה:", "من رزمة:"),
    "To package:": ("עד חבילה:", "حتى رزمة:"),
    "Advanced printing": ("הדפסה מתקדמת", "طباعة متقدمة"),
    "From:": ("מ:", "من:"),
    "Loading documents": ("תעודות העמסה", "شهادات التحميل"),
    "ALL.": ("הכל.", "الكل."),
    "With Weighing only.": ("עם העמסה בלבד.", "مع التحميل فقط."),
    "Without Weighing only.": ("ללא העמסה בלבד.", "بدون التحميل فقط."),
    "Loading#:": ("העמסה#:", "تحميل#:"),
    "Status:": ("סטטוס:", "الحالة:"),
    "Print tickets in colour only:": ("הדפס פתקיות בצבע בלבד:", "طباعة البطاقات باللون فقط:"),
    "Titles and printers": ("כותרות ומדפסות", "العناوين والطابعات"),
    "Title \\ company name to print:": ("כותרת \\ שם חברה להדפסה:", "العنوان \\ اسم الشركة للطباعة:"),
    "Order sheet title:": ("כותרת ההזמנה:", "عنوان الطلبية:"),
    "Ticket printer:": ("מדפסת פתקיות:", "طابعة البطاقات:"),
    "Order printer:": ("מדפסת הזמנות:", "طابعة الطلبيات:"),
    "Page size:": ("גודל דף:", "حجم الصفحة:"),
    "Custom": ("מותאם", "مخصص"),
    "Calculating Non cutting length.": ("חישוב אורכים ללא חיתוך.", "حساب الأطوال بدون قص."),
    "Ticket options": ("אפשרויות הדפסת פתקיות", "خيارات طباعة البطاقات"),
    "Vertical": ("אנכי", "عمودي"),
    "Show the flat length \\ PIN.": ("הצג האורך השטוח \\ PIN.", "عرض الطول المفرود \\ PIN."),
    "Show a large font": ("הצג פונט גדול", "عرض خط كبير"),
    "Print a separate ticket for every pile.": ("הדפס פתקית נפרדת לכל כלונס.", "طباعة بطاقة منفصلة لكل خازوق."),
    "Print the spiral details in the centre of the shape.": (
        "הדפס פירוט הספירלה במרכז הצורה.",
        "طباعة تفاصيل اللولب في وسط الشكل.",
    ),
    "Show serial number \\ item code.": ("הצג מספר סדורי\\קוד פריט.", "عرض الرقم التسلسلي\\رمز الصنف."),
    "The item code as the running number": ("קוד הפריט במקום המספר הרץ", "رمز الصنف بدل الرقم المتسلسل"),
    "Print the weight on the tickets.": ("הדפס המשקל על הפתקיות.", "طباعة الوزن على البطاقات."),
    "Grouped by similar rows": ("מקובצים לפי שורות זהים.", "مجمعة حسب الأسطر المتطابقة."),
    "Ignore the remarks": ("התעלם מהערות בקיבוץ", "تجاهل الملاحظات عند التجميع"),
    "Print a PDF417 barcode.": ("הדפס ברקוד PDF417.", "طباعة باركود PDF417."),
    "Sort": ("מיון", "الترتيب"),
    "First sort": ("מיון ראשון", "الترتيب الأول"),
    "Second sort": ("מיון שני", "الترتيب الثاني"),
    "Third sort": ("מיון שלישי", "الترتيب الثالث"),
    "Fourth sort": ("מיון רביעי", "الترتيب الرابع"),
    "Fifth sort": ("מיון חמישי", "الترتيب الخامس"),
    "Order \\ loading printing options": ("אפשרויות הדפסת ההזמנה \\ העמסה", "خيارات طباعة الطلبية \\ التحميل"),
    "Show weight in row on printing": ("הצג המשקל שורת הפריט בהדפסה.", "عرض الوزن في سطر الصنف عند الطباعة."),
    'Hide "Shape" on printing': ('הסתר "תמונת הצורה" בהדפסה.', 'إخفاء "صورة الشكل" عند الطباعة.'),
    "Show total weight and amount on printing": (
        "הצג סיכומי המשקל והכמות בהדפסה.",
        "عرض مجاميع الوزن والكمية عند الطباعة.",
    ),
    "Show total weight by diameter on printing": (
        "הצג סיכומי משקל לפי קוטר בהדפסה.",
        "عرض مجاميع الوزن حسب القطر عند الطباعة.",
    ),
    "Show total numbers of bars by diameter/Pro.": (
        "הצג סיכומי כמות מוטות לפי קוטר\\עיבוד.",
        "عرض مجاميع عدد القضبان حسب القطر\\المعالجة.",
    ),
    "Show remarks printing.": ("הצג הערות בהדפסת הזמנה.", "عرض الملاحظات عند طباعة الطلبية."),
    "Up/Dn": ("Up/Dn", "أعلى/أسفل"),
    "First Page only.": ("First Page only.", "الصفحة الأولى فقط."),
    "Show the customer key on printing.": ("הצג מפתח הלקוח בהדפסה.", "عرض رقم الزبون عند الطباعة."),
    "Show the item code column on printing.": ("הצג עמודת קוד פריט בהדפסה.", "عرض عمود رمز الصنف عند الطباعة."),
    "Item code \\ serial#": ("קוד פריט \\ סריאל#", "رمز الصنف \\ تسلسلي#"),
    "Show the maximum \\ minimum totals.": ("הצג סכומי המקסימלי \\ המינימלי.", "عرض المجاميع القصوى \\ الدنيا."),
    "Hide the detail rows on printing.": ('הסתר "שורות הפירוט" בהדפסה.', "إخفاء أسطر التفاصيل عند الطباعة."),
    "Print ticket": ("הדפס פתקיות", "طباعة البطاقات"),
    "Print order": ("הדפס הזמנה", "طباعة الطلبية"),
    "No data to display": ("אין נתונים להצגה!", "لا توجد بيانات للعرض!"),
    "This window is not available yet.": ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    "F9: the first order from a date": ("F9: ההזמנה הראשונה מתאריך", "F9: أول طلبية من تاريخ"),
    "F9: the last order up to a date": ("F9: ההזמנה האחרונה עד תאריך", "F9: آخر طلبية حتى تاريخ"),
    # The sort and filter columns.
    "Serial, code": ("קוד# - סידורי", "رمز# - تسلسلي"),
    "Package No.": ("מס' חבילה", "رقم الرزمة"),
    "Item": ("פריט", "الصنف"),
    "Shape": ("צורה", "الشكل"),
    "Process": ("עיבוד", "المعالجة"),
    "Length": ("אורך", "الطول"),
    "Weight": ("משקל", "الوزن"),
    "Amount": ("כמות", "الكمية"),
    "Weight Certificate": ("ת.שקילה", "شهادة الوزن"),
    "Remarks": ("הערות", "ملاحظات"),
    "Item Code": ("קוד פריט", "رمز الصنف"),
    # Machine files.
    "Export for machines": ("ייצוא למכונות", "تصدير للآلات"),
    "The bending-machine records (BVBS) of the selected lines, as a file": (
        "רשומות מכונת הכיפוף (BVBS) של השורות הנבחרות, כקובץ",
        "سجلات آلة الثني (BVBS) للأسطر المختارة، كملف",
    ),
    "Machine files (*.abs);;All files (*)": ("קבצי מכונה (*.abs);;כל הקבצים (*)", "ملفات الآلات (*.abs);;كل الملفات (*)"),
    "No line of this selection gives a machine record:": (
        "אף שורה בבחירה זו אינה נותנת רשומת מכונה:",
        "لا يعطي أي سطر في هذا الاختيار سجل آلة:",
    ),
    "The machine file was not written:": ("קובץ המכונה לא נכתב:", "لم يُكتب ملف الآلة:"),
    "Machine records written: %1, to %2": ("נכתבו רשומות מכונה: %1, אל %2", "سجلات آلة مكتوبة: %1، إلى %2"),
    "Lines without a machine record:": ("שורות ללא רשומת מכונה:", "أسطر بلا سجل آلة:"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("cartprint", TEXTS))
