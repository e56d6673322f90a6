<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>printing::Pdf417Symbol</name>
        <message>
            <source>The barcode text is empty.</source>
            <translation>טקסט הברקוד ריק.</translation>
        </message>
        <message>
            <source>The barcode text holds a character that is not printable ASCII at position %1.</source>
            <translation>טקסט הברקוד מכיל במקום %1 תו שאינו תו ASCII בר הדפסה.</translation>
        </message>
        <message>
            <source>A PDF417 symbol has 1 to %1 data columns, not %2.</source>
            <translation>לסמל PDF417 יש 1 עד %1 עמודות נתונים, לא %2.</translation>
        </message>
        <message>
            <source>The barcode library is out of memory.</source>
            <translation>לספריית הברקוד אין די זיכרון.</translation>
        </message>
        <message>
            <source>The barcode cannot be made: %1</source>
            <translation>לא ניתן ליצור את הברקוד: %1</translation>
        </message>
        <message>
            <source>The barcode does not fit in %1 x %2 mm with modules at least %3 mm wide.</source>
            <translation>הברקוד אינו נכנס ב-%1 x %2 מ"מ ברוחב מודול של %3 מ"מ לפחות.</translation>
        </message>
    </context>
</TS>
