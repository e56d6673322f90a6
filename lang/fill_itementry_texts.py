#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the item entry form and the change-weight dialog into
lang/itementry_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/orders/frmOrderItemsAdd.h src/orders/frmOrderItemsAdd.cpp \
          src/orders/frmChngAddItems.h src/orders/frmChngAddItems.cpp \
          src/orders/ItemEntryDialogs.h src/orders/ItemEntryDialogs.cpp \
          src/orders/ItemEntryPicture.h src/orders/ItemEntryPicture.cpp \
          -ts lang/itementry_he.ts lang/itementry_ar.ts -no-obsolete
then:     python3 lang/fill_itementry_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # frmOrderItemsAdd
    "Add / edit Order details": ("הוספה \\ עדכון פריטי הזמנה", "إضافة \\ تعديل أصناف الطلبية"),
    "Update order items": ("עדכון פריטי ההזמנה", "تحديث أصناف الطلبية"),
    "Add items to order": ("הוספת פריטים להזמנה", "إضافة أصناف إلى الطلبية"),
    "Item:": ("פריט:", "الصنف:"),
    "(metre)": ("(מטר)", "(متر)"),
    "Length:": ("אורך:", "الطول:"),
    "Mark for automatic calculation by the shape": ("סמן לחישוב אוטומטי לפי הצורה", "حدد للحساب التلقائي حسب الشكل"),
    "Amount:": ("כמות:", "الكمية:"),
    "Shape:": ("צורה:", "الشكل:"),
    "Package:": ("חבילה:", "الرزمة:"),
    "Next package": ("חבילה הבאה", "الرزمة التالية"),
    "M.#:": ("מ#:", "م#:"),
    "Remarks:": ("הערות:", "ملاحظات:"),
    "Code": ("קוד פריט:", "رمز الصنف:"),
    "Status:": ("סטטוס:", "الحالة:"),
    "Colour:": ("צבע:", "اللون:"),
    "Ticket colour": ("צבע כרטיס", "لون البطاقة"),
    "Allow updating weight to real weight": ("אפשר איזון המשקל למשקל האמיתי", "السماح بموازنة الوزن مع الوزن الفعلي"),
    "Weight:": ("משקל:", "الوزن:"),
    "Type:": ("סוג:", "النوع:"),
    "Diam.:": ("קוטר:", "القطر:"),
    "Procc.": ("עיבוד:", "المعالجة:"),
    "Choose the processing code by hand": ("בחירת קוד העיבוד ידנית", "اختيار رمز المعالجة يدوياً"),
    "Line:": ("שורה:", "السطر:"),
    "Ctrl+Enter: change the weight": ("Ctrl+Enter: שינוי המשקל", "Ctrl+Enter: تغيير الوزن"),
    "Shape image": ("תמונת הצורה", "صورة الشكل"),
    "Update": ("עדכון", "تحديث"),
    "Update item": ("עדכון פריט", "تحديث الصنف"),
    "Duplicate": ("שיכפול ", "تكرار"),
    "Duplicate current item": ("שיכפול פריט נוכחי", "تكرار الصنف الحالي"),
    "Next": ("הבא", "التالي"),
    "Previous": ("קודם", "السابق"),
    # ItemEntryDialogs
    "This window is not available yet.": ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    # frmChngAddItems
    ("Change weight", "caption"): ("שינוי משקל", "تغيير الوزن"),
    ("Change weight", "choice"): ("שנה משקל", "غيّر الوزن"),
    "Change length": ("שנה אורך", "غيّر الطول"),
    "Change amount": ("שנה כמות", "غيّر الكمية"),
    "OK": ("אישור", "موافق"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("itementry", TEXTS))
