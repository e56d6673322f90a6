#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the copy dialog into lang/copyitems_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/orders/CopyItems.h src/orders/CopyItems.cpp \
          src/orders/frmCopyItems.h src/orders/frmCopyItems.cpp \
          -ts lang/copyitems_he.ts lang/copyitems_ar.ts -no-obsolete
then:     python3 lang/fill_copyitems_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # dialog
    "Copy items to another order": ("העתקה פריטים להזמנה אחרת", "نسخ أصناف إلى طلبية أخرى"),
    "Target order No.": ("מס' הזמנת היעד", "رقم الطلبية الهدف"),
    "Copy to order": ("העתק להזמנה", "نسخ إلى الطلبية"),
    "Select all": ("בחר הכל", "تحديد الكل"),
    "Unselect": ("בטל בחירה", "إلغاء التحديد"),
    "Auto Unselect": ("ביטול בחירה אוטומתי", "إلغاء التحديد التلقائي"),
    "Auto cancel selection": ("ביטול בחירה אוטומתי", "إلغاء التحديد تلقائياً"),
    "Selected: %1 rows  ->  %2 kg": ("נבחרו : %1 שורות  ->  %2 ק''ג", "تم تحديد : %1 أسطر  ->  %2 كغم"),
    # grid titles
    "No.": ("שורה", "سطر"),
    "Length": ("אורך", "الطول"),
    "Amount": ("כמות", "الكمية"),
    "Type": ("סוג", "النوع"),
    "Diam.": ("קוטר", "القطر"),
    "Process": ("'עיב", "المعالجة"),
    "Weight": ("משקל", "الوزن"),
    "Package": ("'חב", "الحزمة"),
    "Remarks": ("הערות", "ملاحظات"),
    "Shape": ("צורה", "الشكل"),
    "Serial": ("#קוד", "الرمز#"),
    # messages
    "You must select at least one row": ("עליך לבחור שורה אחת לפחות!", "عليك تحديد سطر واحد على الأقل!"),
    "Destination order number not exist !": ("מס' הזמנת היעד לא קיים!", "رقم الطلبية الهدف غير موجود!"),
    "  Items been copied to order no. ": ("  פריטים הועתקו להזמנה מס' ", "  أصناف نسخت إلى الطلبية رقم "),
    "  Successfully": ("  בהצלחה", "  بنجاح"),
    "Line %1 of order %2 is no longer there; nothing was copied.": (
        "שורה %1 של הזמנה %2 כבר לא קיימת; דבר לא הועתק.",
        "السطر %1 من الطلبية %2 لم يعد موجوداً؛ لم يتم نسخ شيء.",
    ),
    "Order %1 is no longer there; nothing was copied.": (
        "הזמנה %1 כבר לא קיימת; דבר לא הועתק.",
        "الطلبية %1 لم تعد موجودة؛ لم يتم نسخ شيء.",
    ),
}

if __name__ == "__main__":
    sys.exit(fill_pair("copyitems", TEXTS))
