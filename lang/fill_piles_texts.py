#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the piles calculator and the spiral amounts into lang/piles_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/shapes/PileCalculator.* src/shapes/PileTextBuilder.* \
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
}

if __name__ == "__main__":
    sys.exit(fill_pair("piles", TEXTS))
