#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the shape editor, rib dialog and catalogue list.

Run after lupdate:
  lupdate -I src src/shapes/ShapeTypeNames.cpp src/shapes/ShapeCardSheet.* src/shapes/frmShapes.* \
          src/shapes/frmAddUpDate.* src/shapes/frmShapesList.* \
          -ts lang/shapes_he.ts lang/shapes_ar.ts -no-obsolete
then:     python3 lang/fill_shapes_texts.py
Keys are English sources; the same text gets the same translation in every context.
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # shape types
    "S = Straight": ("י = ישר", "م = مستقيم"),
    "BE = Bending": ("כ = כיפוף", "ث = ثني"),
    "SP = Spirals": ("ס = ספיראלות", "ل = لوالب"),
    "M = Welded Mesh": ("ר = רשת", "ش = شبكة ملحومة"),
    "SS = Single Strrop": ("ח = חישוק יחיד", "ك = كانة مفردة"),
    "DS = Double Strrop": ("חכ = חישוק כפול", "كم = كانة مزدوجة"),
    "MS = Multi Strrop": ("חמ = חישוק מולטי", "كت = كانة متعددة"),
    "S? = Conditional Strrop ": ("ח? = חישוק מותנה", "ك? = كانة مشروطة"),
    "CH = Chair": ("כס = כסא", "كر = كرسي"),
    "E =  Element": ("א = אלמנט", "ع = عنصر"),
    "E? = Conditional  Element": ("א? = אלמנט מותנה", "ع? = عنصر مشروط"),
    "B = Bird": ("צ = צפור", "ط = طائر"),
    "DB = Double Bird": ("צכ = צפור כפול", "طم = طائر مزدوج"),
    "SM = Shelters Welded Mesh": ('רמ = רשת ממ"ד', "شم = شبكة ملاجئ"),
    "P = Poles": ("כל = כלונסאות", "خ = خوازيق"),
    "R = Rings": ("טב = טבעות", "حل = حلقات"),
    # editor
    "Shapes Management": ("ניהול צורות", "إدارة الأشكال"),
    "Shape code:": ("קוד הצורה :", "رمز الشكل :"),
    "Process:": ("עיבוד:", "المعالجة:"),
    "Ribs number:": ("מס' צלועות :", "عدد الأضلاع :"),
    "Calculated length:": ("אורך מחושב:", "الطول المحسوب:"),
    "Flat bar length considering pin's diameter:": ("אורך המוט השטוח בהתייחסות לקוטר בין הכיפוף:", "طول القضيب المسطح مع مراعاة قطر محور الثني:"),
    "Angle:": ("זוית:", "الزاوية:"),
    "Length:": ("אורך:", "الطول:"),
    "(cm)": ('(ס"מ)', "(سم)"),
    "(m)": ("(מטר)", "(متر)"),
    "Starting": ("תחילה", "البداية"),
    "Zoom": ("זום:", "التكبير:"),
    "Go to": ("עבור אל", "انتقل إلى"),
    "Total shapes": ('סה"כ צורות', "مجموع الأشكال"),
    "Amount:": ("כמות:", "الكمية:"),
    "Diameter:": ("קוטר:", "القطر:"),
    "Calculated:": ("מחושב:", "المحسوب:"),
    "Complete": ("השלם", "إكمال"),
    "Complete to the bar length": ("השלמה לאורך המוט", "إكمال إلى طول القضيب"),
    "Actions on ribs": ("פעולות על הצלעות", "عمليات على الأضلاع"),
    "Add": ("הוספה", "إضافة"),
    "Update": ("עדכון", "تحديث"),
    "Delete": ("מחיקה", "حذف"),
    "Show on rib": ("הצג על הצלע", "إظهار على الضلع"),
    "Text position on rib": ("מיקום הכתב על הצלע", "موضع النص على الضلع"),
    "Length": ("אורך", "الطول"),
    "Height": ("גובה", "الارتفاع"),
    "Width": ("רוחב", "العرض"),
    "Angle": ("זוית", "الزاوية"),
    "Above": ("מעל", "فوق"),
    "Under": ("מתחת", "تحت"),
    "Bold line": ("קו עבה", "خط عريض"),
    "Bold text": ("כתב מודגש", "نص غامق"),
    "Stock shapes": ("מאגר הצורות", "مخزون الأشكال"),
    "Previous": ("הקודם", "السابق"),
    "Next": ("הבא", "التالي"),
    "New": ("חדש", "جديد"),
    "Copy": ("העתק", "نسخ"),
    "Save": ("שמירה", "حفظ"),
    "General data": ("נתונים כללים", "بيانات عامة"),
    "Finish": ("מסמך - סיום", "إنهاء"),
    "Update the shape": ("עדכון הצורה", "تحديث الشكل"),
    "Cancel": ("ביטול", "إلغاء"),
    "This shape text cannot be drawn or saved: %1": ("לא ניתן לצייר או לשמור את טקסט הצורה: %1", "لا يمكن رسم نص الشكل أو حفظه: %1"),
    "The bar length is not a number, or the other ribs are longer than the bar.": ("אורך המוט אינו מספר, או ששאר הצלעות ארוכות מהמוט.", "طول القضيب ليس رقمًا، أو أن الأضلاع الأخرى أطول من القضيب."),
    "Calculated length diffrent than given length, please fix": ("האורך המחושב לא שווה לאורך הנתון! , נא לתקן", "الطول المحسوب لا يساوي الطول المعطى! , يرجى التصحيح"),
    "Type the shape's number first.": ("יש להקליד קודם את מספר הצורה.", "يرجى كتابة رقم الشكل أولًا."),
    "Cann't Save , Shape Code duplicated!": ("לא ניתן לשמור , קוד הצורה כבר קיים!", "لا يمكن الحفظ , رمز الشكل مكرر!"),
    "Are you sure you want to delete this shape": ("האם אתה בטוח שברצונך למחוק הצורה זו", "هل أنت متأكد أنك تريد حذف هذا الشكل"),
    # rib dialog
    "Add rib": ("הוסף צלע", "إضافة ضلع"),
    "Edit rib": ("עדכון צלע", "تعديل ضلع"),
    "Rib type": ("סוג הצלע", "نوع الضلع"),
    "Straight": ("ישר", "مستقيم"),
    "Arc": ("עגול", "قوس"),
    "Der':": ("גזרת:", "القطاع:"),
    "Direction": ("כיוון העגול", "اتجاه القوس"),
    "Right": ("ימין", "يمين"),
    "Left": ("שמאל", "يسار"),
    "Location": ("מיקום", "الموقع"),
    "After": ("אחרי", "بعد"),
    "Before": ("לפני", "قبل"),
    "Done": ("בציע", "تنفيذ"),
    "Close": ("סגור", "إغلاق"),
    # catalogue list
    "Shapes List": ("רשימת הצורות", "قائمة الأشكال"),
    "Print": ("הדפסה", "طباعة"),
    "Code:": ("קוד:", "الرمز:"),
}


if __name__ == "__main__":
    sys.exit(fill_pair("shapes", TEXTS))
