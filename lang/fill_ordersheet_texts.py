#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the order sheet, its summary and the loading document into
lang/ordersheet_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/printing/OrderSheet.cpp src/printing/OrderSheet.h \
          src/printing/OrderSheetReport.cpp src/printing/OrderSheetReport.h \
          src/printing/OrderSheetPreview.cpp src/printing/OrderSheetPreview.h \
          -ts lang/ordersheet_he.ts lang/ordersheet_ar.ts -no-obsolete
then:     python3 lang/fill_ordersheet_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # Summary descriptions.
    "Serrate": ("מצולע", "مضلع"),
    "Smooth": ("עגול", "أملس"),
    " mm": (" מ\"מ", " مم"),
    " Steel ": (" ברזל ", " حديد "),
    "No data to display": ("אין ניתונים להצגה!", "لا توجد بيانات للعرض!"),
    "Issued Using  Bendwright System - Drusk Software": (
        "הופק באמצעות מערכת Bendwright - Drusk Software",
        "صدر باستخدام نظام Bendwright - Drusk Software",
    ),
    "Remarks:": ("הערות:", "ملاحظات:"),
    # Totals band.
    "Bending:": ("כיפוף:", "ثني:"),
    "Straight<12:": ("ישר<12:", "مستقيم<12:"),
    "Straight=12:": ("ישר=12:", "مستقيم=12:"),
    "Straight>12:": ("ישר>12:", "مستقيم>12:"),
    "Straight 6':": ("ישר 6 מ\"מ:", "مستقيم 6 مم:"),
    "Spirals:": ("ספירלות:", "حلزونات:"),
    "Welded Mesh:": ("רשת:", "شبك:"),
    "Sh. W.Mesh:": ("רשת ממ\"ד:", "شبك ملجأ:"),
    "Poles:": ("כלונסאות:", "خوازيق:"),
    "Total (kg):": ("סה\"כ (ק\"ג):", "المجموع (كغ):"),
    "Total 6':": ("סה\"כ 6 מ\"מ:", "مجموع 6 مم:"),
    "Cutting(kg):": ("חיתוך(ק\"ג):", "قص (كغ):"),
    "Birds:": ("צפורים:", "عصافير:"),
    "Stirrups:": ("חישוקים:", "كانات:"),
    "Elements:": ("אלמנטים:", "عناصر:"),
    "Chairs:": ("כסאות:", "كراسي:"),
    "Maximum length:": ("האורך המקסימלי:", "أقصى طول:"),
    "Maximum diameter:": ("הקוטר המקסימלי:", "أقصى قطر:"),
    "Minimum diameter:": ("הקוטר המינימלי:", "أدنى قطر:"),
    "Maximum weight:": ("המשקל המקסימלי:", "أقصى وزن:"),
    "Minimum weight:": ("המשקל המינימלי:", "أدنى وزن:"),
    "32<mm:": ("32<מ\"מ:", "32<مم:"),
    "%1 mm:": ("%1 מ\"מ:", "%1 مم:"),
    "Amount of items number": ("סכומי מספר אובייקטים", "مجاميع عدد القطع"),
    "Total order weight by diameter (kg)": ("סכומי משקל בהזמנה לפי קוטר(ק\"ג):", "مجاميع وزن الطلبية حسب القطر (كغ):"),
    # Page header.
    "Order sheet": ("הדפסת הזמנה", "ورقة الطلبية"),
    "Weighting doc. No.:": ("תעודת העמסה :", "رقم مستند التحميل:"),
    "Order No.:": ("מספר הזמנה:", "رقم الطلبية:"),
    "Document date:": ("תאריך התעודה :", "تاريخ المستند:"),
    "Order date:": ("תאריך הזמנה:", "تاريخ الطلبية:"),
    "Order:": ("הזמנה:", "الطلبية:"),
    "Loading:": ("העמסה:", "التحميل:"),
    "Issued by: ": ("הופק ע'י: ", "صدر بواسطة: "),
    "Page:": ("עמוד:", "صفحة:"),
    "Customer:": ("לכבוד:", "إلى:"),
    "Owner:": ("המזמין:", "صاحب الطلب:"),
    "Customer order No.:": ("מס' הזמנה משני:", "رقم طلبية الزبون:"),
    "Site:": ("שם האתר:", "اسم الموقع:"),
    "Site address:": ("כתובת האתר:", "عنوان الموقع:"),
    "Area:": ("ישוב:", "البلدة:"),
    "Required date:": ("תאריך דרישה:", "تاريخ الطلب:"),
    "Contact :": ("איש קשר:", "جهة الاتصال:"),
    "Supply date :": ("תאריך הספקה:", "تاريخ التوريد:"),
    "Tel:": ("טלפון:", "هاتف:"),
    "Summary of Orders:": ("סיכום ההזמנות:", "ملخص الطلبيات:"),
    # Columns.
    "No.": ("מס'", "رقم"),
    "Length": ("אורך", "الطول"),
    "Amount": ("כמות", "الكمية"),
    "Type": ("סוג", "نوع"),
    "Diam'": ("קוט'", "قطر"),
    "Pro.": ("ע'", "معالجة"),
    "Shape": ("תמונת הצורה", "صورة الشكل"),
    "Weight": ("משקל", "الوزن"),
    "Order#": ("הזמנה", "طلبية"),
    "Pack#": ("חבילה", "رزمة"),
    "Code": ("קוד", "رمز"),
    "Remarks": ("הערות", "ملاحظات"),
    # Piles.
    "bars#: ": ("מס' מוטות : ", "عدد القضبان : "),
    "Strengthening:": ("חיזוק:", "تقوية:"),
    "Spiral: ": ("ספיראלה: ", "الحلزون: "),
    "The file %1 could not be written.": ("לא ניתן היה לכתוב את הקובץ %1.", "تعذّرت كتابة الملف %1."),
    # Summary report.
    "Summary by process and diameter": ("סיכום לפי עיבוד וקוטר", "ملخص حسب المعالجة والقطر"),
    "Process": ("עיבוד", "المعالجة"),
    "Description": ("תיאור", "الوصف"),
    "Amount(unit)": ("כמות(י\"ח)", "الكمية (وحدة)"),
    "Weight(kg)": ("משקל(ק\"ג)", "الوزن (كغ)"),
    "Diameter": ("קוטר", "القطر"),
    "Total:": ("סה\"כ:", "المجموع:"),
    "Signature:": ("חתימת מקבל הסחורה:", "توقيع مستلم البضاعة:"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("ordersheet", TEXTS))
