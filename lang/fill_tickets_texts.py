#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the production tickets into lang/tickets_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/printing/BendingBarcode.cpp src/printing/BendingBarcode.h \
          src/printing/Ticket*.cpp src/printing/Ticket*.h src/printing/MachineRecords.cpp \
          src/printing/MachineRecords.h src/printing/BvbsRecord.cpp src/printing/BvbsRecord.h \
          -ts lang/tickets_he.ts lang/tickets_ar.ts -no-obsolete
then:     python3 lang/fill_tickets_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "Tickets": ("פתקיות", "البطاقات"),
    # Ticket header and headings.
    "Date:": ("תאריך:", "التاريخ:"),
    "Customer:": ("לקוח:", "الزبون:"),
    "Site:": ("אתר:", "الموقع:"),
    "Diam.": ("קוטר", "القطر"),
    "Type": ("סוג", "نوع"),
    "Length": ("אורך", "الطول"),
    "Amount": ("כמות", "الكمية"),
    "Remarks": ("        הערות       ", "      ملاحظات      "),
    # Pile summary.
    "bars#:": ("מס' מוטות : ", "عدد القضبان : "),
    "Spiral: ": ("ספיראלה: ", "الحلزون: "),
    ", diameter ": (", קוטר ", "، القطر "),
    "cm": (" ס\"מ", " سم"),
    "Strength':": ("חיזוק:", "تقوية:"),
    "Edge:": ("קצה:", "الطرف:"),
    # Reprint.
    "Note! This tickets on this order were printed in the past on : ": (
        "שים לב ! פתקיות הזמנה זו הודפסו בעבר בתאריך :",
        "انتبه! بطاقات هذه الطلبية طُبعت في الماضي بتاريخ : ",
    ),
    "Issued Using  Bendwright System - Drusk Software": (
        "הופק באמצעות מערכת Bendwright - Drusk Software",
        "صدر باستخدام نظام Bendwright - Drusk Software",
    ),
    " , By : ": (" , ע\"י : ", " ، بواسطة : "),
    "Do keep printing?": ("האם להמשיך בהדפסה ?", "هل تريد متابعة الطباعة؟"),
    # Writing the file.
    "The tickets were not written completely.": ("הפתקיות לא נכתבו במלואן.", "لم تُكتب البطاقات بالكامل."),
    "Cannot write %1.": ("לא ניתן לכתוב את %1.", "تعذّرت كتابة %1."),
    # The stamp of a printed order.
    "The tickets were made, but order %1 was not stamped as printed: it is no longer in the database (another workstation may have moved it to the archive or deleted it meanwhile).": (
        "הפתקיות הופקו, אך הזמנה %1 לא סומנה כמודפסת: היא כבר אינה בבסיס הנתונים (ייתכן שעמדה אחרת העבירה אותה לארכיון או מחקה אותה בינתיים).",
        "أُعدّت البطاقات، لكن الطلبية %1 لم تُعلَّم كمطبوعة: لم تعد في قاعدة البيانات (ربما نقلتها محطة عمل أخرى إلى الأرشيف أو حذفتها في هذه الأثناء).",
    ),
    "The tickets were made, but order %1 was not stamped as printed: %2 orders carry that number.": (
        "הפתקיות הופקו, אך הזמנה %1 לא סומנה כמודפסת: %2 הזמנות נושאות מספר זה.",
        "أُعدّت البطاقات، لكن الطلبية %1 لم تُعلَّم كمطبوعة: %2 طلبيات تحمل هذا الرقم.",
    ),
    # Machine records: why a line has none.
    "No machine data: ": ("אין נתוני מכונה: ", "لا بيانات للآلة: "),
    "pile cage": ("כלונס", "قفص خازوق"),
    "spiral (the line holds no pitch)": ("ספירלה (אין בשורה פסיעה)", "حلزون (لا خطوة في السطر)"),
    "mesh": ("רשת", "شبكة"),
    "unit item": ("פריט יחידה", "صنف وحدة"),
    "shape drawn as a symbol, not as ribs": ("צורה המצוירת כסמל, לא כצלעות", "شكل مرسوم كرمز، لا كأضلاع"),
    "no length": ("אין אורך", "لا طول"),
    "no diameter": ("אין קוטר", "لا قطر"),
    "no amount": ("אין כמות", "لا كمية"),
    "shape text does not read": ("טקסט הצורה אינו קריא", "نص الشكل غير مقروء"),
    "shape has no length": ("לצורה אין אורך", "الشكل بلا طول"),
    "line %1: %2": ("שורה %1: %2", "السطر %1: %2"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("tickets", TEXTS))
