<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>printing::TicketReport</name>
        <message>
            <source>The tickets were not written completely.</source>
            <translation>הפתקיות לא נכתבו במלואן.</translation>
        </message>
        <message>
            <source>Cannot write %1.</source>
            <translation>לא ניתן לכתוב את %1.</translation>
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
    </context>
</TS>
