#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the order-line editor into lang/orderlines_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/orders/OrderLineEditor.h src/orders/OrderLineEditor.cpp \
          -ts lang/orderlines_he.ts lang/orderlines_ar.ts -no-obsolete
then:     python3 lang/fill_orderlines_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "Cann't modify, please add item": ("לא ניתן לעדכן , נא להכניס פריט", "لا يمكن التعديل، الرجاء إدخال صنف"),
    "Cann't modify, please insert amount": (
        "לא ניתן לעדכן , נא להכניס כמות",
        "لا يمكن التعديل، الرجاء إدخال الكمية",
    ),
    "Cann't modify, please insert length": (
        "לא ניתן לעדכן , נא להכניס אורך",
        "لا يمكن التعديل، الرجاء إدخال الطول",
    ),
    # Values no order line can hold.
    "The length must be from %1 to %2 m; the line was not saved.": (
        "האורך חייב להיות בין %1 ל-%2 מ'; השורה לא נשמרה.",
        "يجب أن يكون الطول من %1 إلى %2 م؛ لم يُحفظ السطر.",
    ),
    "The amount must be above %1 and at most %2; the line was not saved.": (
        "הכמות חייבת להיות גדולה מ-%1 ולכל היותר %2; השורה לא נשמרה.",
        "يجب أن تكون الكمية أكبر من %1 و%2 على الأكثر؛ لم يُحفظ السطر.",
    ),
    "The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check the length and the amount; the line was not saved.": (
        "השורה הייתה שוקלת %1 ק\"ג; משקל שורה הוא בין %2 ל-%3 ק\"ג. יש לבדוק את האורך ואת הכמות; השורה לא נשמרה.",
        "سيزن السطر %1 كغ؛ وزن السطر من %2 إلى %3 كغ. تحقق من الطول والكمية؛ لم يُحفظ السطر.",
    ),
    "The package must be from %1 to %2; the line was not saved.": (
        "מספר החבילה חייב להיות בין %1 ל-%2; השורה לא נשמרה.",
        "يجب أن يكون رقم الحزمة من %1 إلى %2؛ لم يُحفظ السطر.",
    ),
    "Current item already in weight document, this operation will remove it from the document, do you want to update?": (
        "הפריט הנוכחי סומן בתעודת שקילה, פעולת העדכון תבטל הסימון , האם לעדכן",
        "الصنف الحالي مسجل في مستند وزن، هذه العملية ستزيله من المستند، هل تريد التحديث؟",
    ),
    "The current item is marked in a weighing document; updating it would remove the mark, and you have no right to do this!": (
        "הפריט הנוכחי סומן בתעודת שקילה, פעולת העדכון תבטל הסימון , אין לך הרשאה לפעולה זו!",
        "الصنف الحالي مسجل في مستند وزن، التحديث سيلغي التسجيل، وليس لديك صلاحية لهذه العملية!",
    ),
    "Data been changed but not saved, do you want to continue?": (
        "נתונים השתנו אך לא  נשמרו , האם להמשיך?",
        "تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟",
    ),
    "Data been changed but not saved, do you want to close?": (
        "נתונים השתנו אך לא  נשמרו , האם לסגור?",
        "تم تغيير البيانات ولم تحفظ، هل تريد الإغلاق؟",
    ),
    "Cann't duplicate, please save first": ("לא ניתן לשכפל , נא לשמור קודם!", "لا يمكن النسخ، الرجاء الحفظ أولاً!"),
    "Item number not found": ("מס' מוצר לא קיים", "رقم المنتج غير موجود"),
    "Shape not found": ("מס' צורה לא קיים", "رقم الشكل غير موجود"),
    "Cann't continue, bar length is missing": (
        "לא ניתן להמשיך, חסר אורך המוט",
        "لا يمكن المتابعة، طول القضيب مفقود",
    ),
    "The calculated length diffrent from input length, the shape will be canceled": (
        "האורך המחושב לא שווה לאורך הנתון! , הצורה בוטלה!!!",
        "الطول المحسوب يختلف عن الطول المدخل، سيتم إلغاء الشكل",
    ),
    "The length cannot follow this weight: the weight per metre or the amount is 0. The line is unchanged.": (
        "לא ניתן לחשב אורך ממשקל זה: המשקל למטר או הכמות הם 0. השורה לא שונתה.",
        "لا يمكن حساب الطول من هذا الوزن: الوزن للمتر أو الكمية صفر. لم يتغير السطر.",
    ),
    "The amount cannot follow this weight: the weight per metre or the length is 0. The line is unchanged.": (
        "לא ניתן לחשב כמות ממשקל זה: המשקל למטר או האורך הם 0. השורה לא שונתה.",
        "لا يمكن حساب الكمية من هذا الوزن: الوزن للمتر أو الطول صفر. لم يتغير السطر.",
    ),
    '"%1" is not a number': ('"%1" אינו מספר', '"%1" ليس رقماً'),
    "The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?": (
        "האורך %1 מ' ארוך מהמוט הארוך ביותר במלאי (%2 מ'). לשמור בכל זאת?",
        "الطول %1 م أطول من أطول قضيب في المخزون (%2 م). هل تريد الحفظ على أي حال؟"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("orderlines", TEXTS))
