<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>printing::MachineRecords</name>
        <message>
            <source>pile cage</source>
            <translation>כלונס</translation>
        </message>
        <message>
            <source>spiral (the line holds no pitch)</source>
            <translation>ספירלה (אין בשורה פסיעה)</translation>
        </message>
        <message>
            <source>mesh</source>
            <translation>רשת</translation>
        </message>
        <message>
            <source>unit item</source>
            <translation>פריט יחידה</translation>
        </message>
        <message>
            <source>shape drawn as a symbol, not as ribs</source>
            <translation>צורה המצוירת כסמל, לא כצלעות</translation>
        </message>
        <message>
            <source>no length</source>
            <translation>אין אורך</translation>
        </message>
        <message>
            <source>no diameter</source>
            <translation>אין קוטר</translation>
        </message>
        <message>
            <source>no amount</source>
            <translation>אין כמות</translation>
        </message>
        <message>
            <source>shape text does not read</source>
            <translation>טקסט הצורה אינו קריא</translation>
        </message>
        <message>
            <source>shape has no length</source>
            <translation>לצורה אין אורך</translation>
        </message>
        <message>
            <source>line %1: %2</source>
            <translation>שורה %1: %2</translation>
        </message>
    </context>
    <context>
        <name>printing::TicketReport</name>
        <message>
            <source>The tickets were not written completely.</source>
            <translation>הפתקיות לא נכתבו במלואן.</translation>
        </message>
        <message>
            <source>Note! This tickets on this order were printed in the past on : </source>
            <translation>שים לב ! פתקיות הזמנה זו הודפסו בעבר בתאריך :</translation>
        </message>
        <message>
            <source> , By : </source>
            <translation> , ע"י : </translation>
        </message>
        <message>
            <source>Do keep printing?</source>
            <translation>האם להמשיך בהדפסה ?</translation>
        </message>
        <message>
            <source>Tickets</source>
            <translation>פתקיות</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>תאריך:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>לקוח:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>אתר:</translation>
        </message>
        <message>
            <source>Diam.</source>
            <translation>קוטר</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>סוג</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>אורך</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>כמות</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>        הערות       </translation>
        </message>
        <message>
            <source>Strength':</source>
            <translation>חיזוק:</translation>
        </message>
        <message>
            <source>Edge:</source>
            <translation>קצה:</translation>
        </message>
        <message>
            <source>bars#:</source>
            <translation>מס' מוטות : </translation>
        </message>
        <message>
            <source>Spiral: </source>
            <translation>ספיראלה: </translation>
        </message>
        <message>
            <source>, diameter </source>
            <translation>, קוטר </translation>
        </message>
        <message>
            <source>cm</source>
            <translation> ס"מ</translation>
        </message>
        <message>
            <source>No machine data: </source>
            <translation>אין נתוני מכונה: </translation>
        </message>
        <message>
            <source>Issued Using  Bendwright System - Drusk Software</source>
            <translation>הופק באמצעות מערכת Bendwright - Drusk Software</translation>
        </message>
        <message>
            <source>The tickets were made, but order %1 was not stamped as printed: it is no longer in the database (another workstation may have moved it to the archive or deleted it meanwhile).</source>
            <translation>הפתקיות הופקו, אך הזמנה %1 לא סומנה כמודפסת: היא כבר אינה בבסיס הנתונים (ייתכן שעמדה אחרת העבירה אותה לארכיון או מחקה אותה בינתיים).</translation>
        </message>
        <message>
            <source>The tickets were made, but order %1 was not stamped as printed: %2 orders carry that number.</source>
            <translation>הפתקיות הופקו, אך הזמנה %1 לא סומנה כמודפסת: %2 הזמנות נושאות מספר זה.</translation>
        </message>
    </context>
</TS>
