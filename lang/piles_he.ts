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
</TS>
