#!/usr/bin/env python3
"""Fills Hebrew and Arabic texts of the master-data windows into lang/masterdata_he.ts and _ar.ts.

Run after lupdate:  lupdate -I src src/masterdata -ts lang/masterdata_he.ts lang/masterdata_ar.ts -no-obsolete
then:               python3 lang/fill_masterdata_texts.py
Texts not listed here keep the translation the .ts files hold. Keys are English sources, or
(context, source) where one English word is translated differently in two windows.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from tsfill import fill_pair

TEXTS = {
    # items grid
    "Item No.": ("מפתח פריט", "رقم الصنف"),
    "Item No. must be filled in.": ("יש למלא מפתח פריט.", "يجب تعبئة رقم الصنف."),
    "Item No. %1 exists already.": ("מפתח פריט %1 כבר קיים.", "رقم الصنف %1 موجود مسبقًا."),
    "The item could not be saved.": ("לא ניתן לשמור את הפריט.", "تعذّر حفظ الصنف."),
    "Correct the item number, or delete the row with Ctrl+Delete.": (
        "יש לתקן את מפתח הפריט, או למחוק את השורה ב-Ctrl+Delete.",
        "صحّح رقم الصنف، أو احذف السطر بـ Ctrl+Delete."),
    "The change was undone.": ("השינוי בוטל.", "تم التراجع عن التغيير."),
    "The type must be empty (an ordinary bar) or one of: %1, %2 (ordinary bars), %3 (mesh item), %4 (unit item).": (
        "הסוג חייב להיות ריק (מוט רגיל) או אחד מ: %1, %2 (מוטות רגילים), %3 (פריט רשת), %4 (פריט יחידה).",
        "يجب أن يكون النوع فارغًا (قضيب عادي) أو أحد: %1، %2 (قضبان عادية)، %3 (صنف شبك)، %4 (صنف بالقطعة)."),
    # item types as shown; the stored codes stay Hebrew (the same letters as the order lines show)
    ("P", "item type: plain round bar"): ("ע", "P"),
    ("R", "item type: ribbed bar"): ("מ", "R"),
    ("M", "item type: mesh"): ("ר", "M"),
    ("W", "item type: unit item"): ("ש", "W"),
    "Weight (kg/m)": ("משקל (ק\"ג/מ')", "الوزن (كغ/م)"),
    "Stock (kg)": ("כמות במלאי (ק\"ג)", "الكمية في المخزون (كغ)"),
    "New item": ("פריט חדש", "صنف جديد"),
    "To add an item press \"New item\", Insert, or Down on the last row. Type in a cell, or press F2 or "
    "Enter, to change it; moving to another row saves the row. Ctrl+Delete deletes the current item.": (
        "להוספת פריט לחצו \"פריט חדש\", Insert, או חץ למטה בשורה האחרונה. לשינוי תא הקלידו בו, או לחצו F2 "
        "או Enter; המעבר לשורה אחרת שומר את השורה. Ctrl+Delete מוחק את הפריט הנוכחי.",
        "لإضافة صنف اضغط \"صنف جديد\" أو Insert أو السهم للأسفل في السطر الأخير. لتغيير خلية اكتب فيها أو "
        "اضغط F2 أو Enter؛ الانتقال إلى سطر آخر يحفظ السطر. Ctrl+Delete يحذف الصنف الحالي."),
    "Calc for all": ("חשב לכל", "احسب للكل"),
    # site buttons of the customer window
    ("Edit", "site"): ("ערוך", "تعديل"),
    # purchase lookups
    "F9 or double-click: choose the supplier": ("F9 או לחיצה כפולה: בחירת ספק", "F9 أو نقر مزدوج: اختيار المورد"),
    "F9 or double-click: choose the item": ("F9 או לחיצה כפולה: בחירת פריט", "F9 أو نقر مزدوج: اختيار الصنف"),
    # key/name lookup
    "Search by - Key / Name": ("חיפוש לפי - מפתח \\ שם", "بحث حسب - المفتاح / الاسم"),
    "Enter a Key": ("הקלד מפתח", "أدخل مفتاحا"),
    # The date pattern is isolated left to right and ends the sentence without a stop, which a
    # right-to-left line would put against its "dd".
    "%1 must be a date written as dd/mm/yyyy.": (
        "%1 חייב להיות תאריך בצורה \u2066dd/mm/yyyy\u2069",
        "%1 يجب أن يكون تاريخًا بالشكل \u2066dd/mm/yyyy\u2069",
    ),
}

CONTEXT_TEXTS = {
    ("masterdata::frmSiteAddEdit", "Contact"): ("איש קשר באתר", "جهة الاتصال في الموقع"),
}


def fill_contexts(path: Path, column: int) -> None:
    tree = ET.parse(path)
    changed = False
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            entry = CONTEXT_TEXTS.get((name, msg.findtext("source")))
            if entry is not None:
                tr = msg.find("translation")
                tr.text = entry[column]
                tr.attrib.pop("type", None)
                changed = True
    if changed:
        ET.indent(tree, space="    ")
        body = ET.tostring(tree.getroot(), encoding="unicode")
        path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


if __name__ == "__main__":
    code = fill_pair("masterdata", TEXTS)
    lang = Path(__file__).resolve().parent
    fill_contexts(lang / "masterdata_he.ts", 0)
    fill_contexts(lang / "masterdata_ar.ts", 1)
    sys.exit(code)
