<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>orders::OrderLineEditor</name>
        <message>
            <source>Data been changed but not saved, do you want to continue?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
        </message>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" אינו מספר</translation>
        </message>
        <message>
            <source>Item number not found</source>
            <translation>מס' מוצר לא קיים</translation>
        </message>
        <message>
            <source>Shape not found</source>
            <translation>מס' צורה לא קיים</translation>
        </message>
        <message>
            <source>Cann't continue, bar length is missing</source>
            <translation>לא ניתן להמשיך, חסר אורך המוט</translation>
        </message>
        <message>
            <source>The calculated length diffrent from input length, the shape will be canceled</source>
            <translation>האורך המחושב לא שווה לאורך הנתון! , הצורה בוטלה!!!</translation>
        </message>
        <message>
            <source>The length cannot follow this weight: the weight per metre or the amount is 0. The line is unchanged.</source>
            <translation>לא ניתן לחשב אורך ממשקל זה: המשקל למטר או הכמות הם 0. השורה לא שונתה.</translation>
        </message>
        <message>
            <source>The amount cannot follow this weight: the weight per metre or the length is 0. The line is unchanged.</source>
            <translation>לא ניתן לחשב כמות ממשקל זה: המשקל למטר או האורך הם 0. השורה לא שונתה.</translation>
        </message>
        <message>
            <source>Cann't modify, please add item</source>
            <translation>לא ניתן לעדכן , נא להכניס פריט</translation>
        </message>
        <message>
            <source>Cann't modify, please insert amount</source>
            <translation>לא ניתן לעדכן , נא להכניס כמות</translation>
        </message>
        <message>
            <source>Cann't modify, please insert length</source>
            <translation>לא ניתן לעדכן , נא להכניס אורך</translation>
        </message>
        <message>
            <source>The current item is marked in a weighing document; updating it would remove the mark, and you have no right to do this!</source>
            <translation>הפריט הנוכחי סומן בתעודת שקילה, פעולת העדכון תבטל הסימון , אין לך הרשאה לפעולה זו!</translation>
        </message>
        <message>
            <source>Current item already in weight document, this operation will remove it from the document, do you want to update?</source>
            <translation>הפריט הנוכחי סומן בתעודת שקילה, פעולת העדכון תבטל הסימון , האם לעדכן</translation>
        </message>
        <message>
            <source>Cann't duplicate, please save first</source>
            <translation>לא ניתן לשכפל , נא לשמור קודם!</translation>
        </message>
        <message>
            <source>Data been changed but not saved, do you want to close?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם לסגור?</translation>
        </message>
        <message>
            <source>The length must be from %1 to %2 m; the line was not saved.</source>
            <translation>האורך חייב להיות בין %1 ל-%2 מ'; השורה לא נשמרה.</translation>
        </message>
        <message>
            <source>The amount must be above %1 and at most %2; the line was not saved.</source>
            <translation>הכמות חייבת להיות גדולה מ-%1 ולכל היותר %2; השורה לא נשמרה.</translation>
        </message>
        <message>
            <source>The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check the length and the amount; the line was not saved.</source>
            <translation>השורה הייתה שוקלת %1 ק"ג; משקל שורה הוא בין %2 ל-%3 ק"ג. יש לבדוק את האורך ואת הכמות; השורה לא נשמרה.</translation>
        </message>
        <message>
            <source>The package must be from %1 to %2; the line was not saved.</source>
            <translation>מספר החבילה חייב להיות בין %1 ל-%2; השורה לא נשמרה.</translation>
        </message>
        <message>
            <source>The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?</source>
            <translation>האורך %1 מ' ארוך מהמוט הארוך ביותר במלאי (%2 מ'). לשמור בכל זאת?</translation>
        </message>
    </context>
</TS>
