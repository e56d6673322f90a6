#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the orders list report and the date-to-number dialog into
lang/printing_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/printing -ts lang/printing_he.ts lang/printing_ar.ts -no-obsolete
then:     python3 lang/fill_printing_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # The orders list.
    "Orders list": ("רשימת הזמנות", "قائمة الطلبيات"),
    "Order No.": ("מס' הזמנה", "رقم الطلبية"),
    "Date": ("תאריך", "التاريخ"),
    "Name": ("שם", "الاسم"),
    "Cust. order": ("ה.משני", "طلبية الزبون"),
    "Site name": ("שם אתר", "اسم الموقع"),
    "Address": ("כתובת", "العنوان"),
    "Loaded": ("הועמס", "محمل"),
    "Closed": ("נסגר", "مغلق"),
    "Weight": ("משקל", "الوزن"),
    # The page footer and the credit line read the same in every language.
    "Page : ": ("Page : ", "Page : "),
    "Issued Using  Bendwright System - Drusk Software": (
        "Issued Using  Bendwright System - Drusk Software",
        "Issued Using  Bendwright System - Drusk Software",
    ),
    "The file %1 could not be written.": ("לא ניתן לכתוב את הקובץ %1.", "تعذّرت كتابة الملف %1."),
    # Date to order number.
    "Date >> document number": ("תאריך >> מספר מסמך", "تاريخ >> رقم المستند"),
    "Update": ("עדכון", "تحديث"),
    "No Data": ("No Data", "No Data"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("printing", TEXTS))
