#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the piles calculator and the spiral amounts into lang/piles_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/shapes/PileCalculator.* src/shapes/PileTextBuilder.* \
          src/shapes/frmPiles.* src/shapes/frmSperalAmounts.* src/shapes/PileIllustration.* \
          -ts lang/piles_he.ts lang/piles_ar.ts -no-obsolete
then:     python3 lang/fill_piles_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "Item not found": ("מס' מוצר לא קיים", "رقم المنتج غير موجود"),
    "Cann't update, number of bars in pole is missing": (
        "לא ניתן לעדכן , חסר מספר המוטות בכלונס",
        "لا يمكن التحديث، عدد القضبان في الخازوق مفقود",
    ),
    "Cann't update, type of spiral is missing": (
        "לא ניתן לעדכן , חסר סוג הספירלה",
        "لا يمكن التحديث، نوع اللولب مفقود",
    ),
    "Cann't update, spiral diameter is missing": (
        "לא ניתן לעדכן , חסר קוטר הספירלה",
        "لا يمكن التحديث، قطر اللولب مفقود",
    ),
    "Cann't update, the distribution of spirals on pole not complete!": (
        "לא ניתן לעדכן , חלוקת הספירלות לאורך הכלונס אינה שלמה!",
        "لا يمكن التحديث، توزيع اللوالب على طول الخازوق غير مكتمل!",
    ),
    "Section %1 does not fit the pile": ("קטע %1 אינו נכנס באורך הכלונס", "المقطع %1 لا يتسع في طول الخازوق"),
    "The strengthening rings are not one of the choices": (
        "טבעות החיזוק אינן מן האפשרויות ברשימה",
        "حلقات التقوية ليست من الخيارات المتاحة",
    ),
    # the piles calculator window
    "Poles wizard": ("ניהול כלונסאות", "معالج الخوازيق"),
    "Shape code:": ("קוד הצורה :", "رمز الشكل :"),
    "Bars number in pole:": ("מס' המוטות בכלונס:", "عدد القضبان في الخازوق:"),
    "Spiral item type:": ("סוג פריט הספירלות:", "نوع صنف اللولب:"),
    "Spiral diameter:": ("קוטר הספירלות:", "قطر اللولب:"),
    "(cm)": ('(ס"מ)', "(سم)"),
    "Strengthening for:": ('חיזוק מ"מ לכל:', "تقوية مم لكل:"),
    "Edge(¬):": ("קצה(¬):", "الطرف(¬):"),
    "length:": ("לאורך:", "بطول:"),
    "Each:": ("לכל:", "لكل:"),
    "Add new row": ("הוספת שורה חדשה", "إضافة سطر جديد"),
    "Replace row": ("החלפת שורה", "استبدال السطر"),
    "Delete row": ("מחיקת שורה", "حذف السطر"),
    "Exploited length (meter)": ("האורך המנוצל (מטר):", "الطول المستغل (متر):"),
    "Bar length": ("אורך המוט (מטר):", "طول القضيب (متر):"),
    "Spiral calculated length (meter):": ("אורך הספירלה מחושב (מטר):", "طول اللولب المحسوب (متر):"),
    "Total Spiral weight (kg):": ('סה"כ משקל הספירלה (ק"ג):', "إجمالي وزن اللولب (كغ):"),
    "Total Strengthening weight (kg):": ('סה"כ משקל החיזוק (ק"ג):', "إجمالي وزن التقوية (كغ):"),
    "Update": ("עדכון", "تحديث"),
    "Update the shape": ("עדכון הצורה", "تحديث الشكل"),
    # the spiral amounts dialog
    "Calc the amount of spirals": ("חישוב כמות ספיראלות", "حساب كمية اللوالب"),
    "Number of poles:": ("כמות עמודים:", "عدد الأعمدة:"),
    "Turns per pole:": ("כמות סיבובים בעמוד:", "عدد اللفات في العمود:"),
    "Total:": ('סה"כ כמות סיבובים:', "إجمالي عدد اللفات:"),
    "Done": ("עדכון", "تحديث"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("piles", TEXTS))
