<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>shapes::PileCalculator</name>
        <message>
            <source>Item not found</source>
            <translation>מס' מוצר לא קיים</translation>
        </message>
        <message>
            <source>Cann't update, number of bars in pole is missing</source>
            <translation>לא ניתן לעדכן , חסר מספר המוטות בכלונס</translation>
        </message>
        <message>
            <source>Cann't update, type of spiral is missing</source>
            <translation>לא ניתן לעדכן , חסר סוג הספירלה</translation>
        </message>
        <message>
            <source>Cann't update, spiral diameter is missing</source>
            <translation>לא ניתן לעדכן , חסר קוטר הספירלה</translation>
        </message>
        <message>
            <source>Cann't update, the distribution of spirals on pole not complete!</source>
            <translation>לא ניתן לעדכן , חלוקת הספירלות לאורך הכלונס אינה שלמה!</translation>
        </message>
    </context>
    <context>
        <name>shapes::PileTextBuilder</name>
        <message>
            <source>Section %1 does not fit the pile</source>
            <translation>קטע %1 אינו נכנס באורך הכלונס</translation>
        </message>
        <message>
            <source>The strengthening rings are not one of the choices</source>
            <translation>טבעות החיזוק אינן מן האפשרויות ברשימה</translation>
        </message>
    </context>
    <context>
        <name>shapes::frmPiles</name>
        <message>
            <source>Poles wizard</source>
            <translation>ניהול כלונסאות</translation>
        </message>
        <message>
            <source>Shape code:</source>
            <translation>קוד הצורה :</translation>
        </message>
        <message>
            <source>Bars number in pole:</source>
            <translation>מס' המוטות בכלונס:</translation>
        </message>
        <message>
            <source>Spiral item type:</source>
            <translation>סוג פריט הספירלות:</translation>
        </message>
        <message>
            <source>Spiral diameter:</source>
            <translation>קוטר הספירלות:</translation>
        </message>
        <message>
            <source>(cm)</source>
            <translation>(ס"מ)</translation>
        </message>
        <message>
            <source>Strengthening for:</source>
            <translation>חיזוק מ"מ לכל:</translation>
        </message>
        <message>
            <source>Edge(¬):</source>
            <translation>קצה(¬):</translation>
        </message>
        <message>
            <source>length:</source>
            <translation>לאורך:</translation>
        </message>
        <message>
            <source>Each:</source>
            <translation>לכל:</translation>
        </message>
        <message>
            <source>Exploited length (meter)</source>
            <translation>האורך המנוצל (מטר):</translation>
        </message>
        <message>
            <source>Bar length</source>
            <translation>אורך המוט (מטר):</translation>
        </message>
        <message>
            <source>Spiral calculated length (meter):</source>
            <translation>אורך הספירלה מחושב (מטר):</translation>
        </message>
        <message>
            <source>Total Spiral weight (kg):</source>
            <translation>סה"כ משקל הספירלה (ק"ג):</translation>
        </message>
        <message>
            <source>Total Strengthening weight (kg):</source>
            <translation>סה"כ משקל החיזוק (ק"ג):</translation>
        </message>
        <message>
            <source>Add new row</source>
            <translation>הוספת שורה חדשה</translation>
        </message>
        <message>
            <source>Replace row</source>
            <translation>החלפת שורה</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>מחיקת שורה</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>עדכון</translation>
        </message>
        <message>
            <source>Update the shape</source>
            <translation>עדכון הצורה</translation>
        </message>
    </context>
    <context>
        <name>shapes::frmSperalAmounts</name>
        <message>
            <source>Calc the amount of spirals</source>
            <translation>חישוב כמות ספיראלות</translation>
        </message>
        <message>
            <source>Number of poles:</source>
            <translation>כמות עמודים:</translation>
        </message>
        <message>
            <source>Turns per pole:</source>
            <translation>כמות סיבובים בעמוד:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>סה"כ כמות סיבובים:</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>עדכון</translation>
        </message>
    </context>
</TS>
