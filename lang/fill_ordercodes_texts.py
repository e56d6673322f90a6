#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the order-line codes (processing codes, item types, line
statuses, ticket colours).

Run after lupdate:
  lupdate -locations none -I src src/shapes/LineCodes.cpp src/shapes/LineCodes.h \
          -ts lang/ordercodes_he.ts lang/ordercodes_ar.ts -no-obsolete
then:     python3 lang/fill_ordercodes_texts.py
Keys are (English source, disambiguation). The Hebrew display of a code is the stored code itself;
the Arabic codes are the short forms of the Arabic shape-type list.
"""
import sys

from tsfill import fill_pair

P = "processing code"
TEXTS = {
    ("S", P): ("י", "م"),
    ("BE", P): ("כ", "ث"),
    ("SP", P): ("ס", "ل"),
    ("M", P): ("ר", "ش"),
    ("SS", P): ("ח", "ك"),
    ("DS", P): ("חכ", "كم"),
    ("MS", P): ("חמ", "كت"),
    ("S?", P): ("ח?", "ك?"),
    ("CH", P): ("כס", "كر"),
    ("E", P): ("א", "ع"),
    ("E?", P): ("א?", "ع?"),
    ("B", P): ("צ", "ط"),
    ("DB", P): ("צכ", "طم"),
    ("SM", P): ("רמ", "شم"),
    ("P", P): ("כל", "خ"),
    ("R", P): ("טב", "حل"),
    # item types: the Arabic interface shows the Latin letters, as for mesh "M" and unit item "W"
    ("P", "item type: plain round bar"): ("ע", "P"),
    ("R", "item type: ribbed bar"): ("מ", "R"),
    ("M", "item type: mesh"): ("ר", "M"),
    ("W", "item type: unit item"): ("ש", "W"),
    # line status
    ("New", "line status"): ("חדש", "جديد"),
    ("Processing", "line status"): ("בעיבוד", "قيد المعالجة"),
    ("Ready", "line status"): ("מוכן", "جاهز"),
    ("Ready partial", "line status"): ("מוכן חלקית", "جاهز جزئياً"),
    ("Closed", "line status"): ("סגור", "مغلق"),
    # ticket colours
    ("Green", "ticket colour"): ("ירוק", "أخضر"),
    ("Yellow", "ticket colour"): ("צהוב", "أصفر"),
    ("Red", "ticket colour"): ("אדום", "أحمر"),
    ("Blue", "ticket colour"): ("כחול", "أزرق"),
    ("Heat", "ticket colour: brown"): ("חום", "بني"),
    ("Orange", "ticket colour"): ("כתום", "برتقالي"),
    ("Purple", "ticket colour"): ("סגול", "بنفسجي"),
    ("Blue", "ticket colour: light blue"): ("תכלת", "سماوي"),
    ("Pink", "ticket colour"): ("ורוד", "وردي"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("ordercodes", TEXTS))
