#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the PDF417 symbols into lang/pdf417_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/printing/Pdf417Symbol.h src/printing/Pdf417Symbol.cpp \
          -ts lang/pdf417_he.ts lang/pdf417_ar.ts -no-obsolete
then:     python3 lang/fill_pdf417_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "The barcode text is empty.": ("טקסט הברקוד ריק.", "نص الباركود فارغ."),
    "The barcode text holds a character that is not printable ASCII at position %1.": (
        "טקסט הברקוד מכיל במקום %1 תו שאינו תו ASCII בר הדפסה.",
        "يحتوي نص الباركود في الموضع %1 على حرف ليس من حروف ASCII القابلة للطباعة.",
    ),
    "A PDF417 symbol has 1 to %1 data columns, not %2.": (
        "לסמל PDF417 יש 1 עד %1 עמודות נתונים, לא %2.",
        "لرمز PDF417 من 1 إلى %1 أعمدة بيانات، وليس %2.",
    ),
    "The barcode library is out of memory.": ("לספריית הברקוד אין די זיכרון.", "نفدت ذاكرة مكتبة الباركود."),
    "The barcode cannot be made: %1": ("לא ניתן ליצור את הברקוד: %1", "تعذر إنشاء الباركود: %1"),
    "The barcode does not fit in %1 x %2 mm with modules at least %3 mm wide.": (
        "הברקוד אינו נכנס ב-%1 x %2 מ\"מ ברוחב מודול של %3 מ\"מ לפחות.",
        "لا يتسع الباركود في %1 x %2 مم بعرض وحدة لا يقل عن %3 مم.",
    ),
}

if __name__ == "__main__":
    sys.exit(fill_pair("pdf417", TEXTS))
