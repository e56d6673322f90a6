<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>printing::OrderSheet</name>
        <message>
            <source>Serrate</source>
            <translation>מצולע</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>עגול</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> מ"מ</translation>
        </message>
        <message>
            <source> Steel </source>
            <translation> ברזל </translation>
        </message>
        <message>
            <source>No data to display</source>
            <translation>אין ניתונים להצגה!</translation>
        </message>
    </context>
    <context>
        <name>printing::OrderSheetReport</name>
        <message>
            <source>Issued Using  Bendwright System - Drusk Software</source>
            <translation>הופק באמצעות מערכת Bendwright - Drusk Software</translation>
        </message>
        <message>
            <source>Remarks:</source>
            <translation>הערות:</translation>
        </message>
        <message>
            <source>Bending:</source>
            <translation>כיפוף:</translation>
        </message>
        <message>
            <source>Straight&lt;12:</source>
            <translation>ישר&lt;12:</translation>
        </message>
        <message>
            <source>Straight=12:</source>
            <translation>ישר=12:</translation>
        </message>
        <message>
            <source>Straight&gt;12:</source>
            <translation>ישר&gt;12:</translation>
        </message>
        <message>
            <source>Straight 6':</source>
            <translation>ישר 6 מ"מ:</translation>
        </message>
        <message>
            <source>Spirals:</source>
            <translation>ספירלות:</translation>
        </message>
        <message>
            <source>Welded Mesh:</source>
            <translation>רשת:</translation>
        </message>
        <message>
            <source>Sh. W.Mesh:</source>
            <translation>רשת ממ"ד:</translation>
        </message>
        <message>
            <source>Poles:</source>
            <translation>כלונסאות:</translation>
        </message>
        <message>
            <source>Total (kg):</source>
            <translation>סה"כ (ק"ג):</translation>
        </message>
        <message>
            <source>Total 6':</source>
            <translation>סה"כ 6 מ"מ:</translation>
        </message>
        <message>
            <source>Cutting(kg):</source>
            <translation>חיתוך(ק"ג):</translation>
        </message>
        <message>
            <source>Birds:</source>
            <translation>צפורים:</translation>
        </message>
        <message>
            <source>Elements:</source>
            <translation>אלמנטים:</translation>
        </message>
        <message>
            <source>Chairs:</source>
            <translation>כסאות:</translation>
        </message>
        <message>
            <source>Maximum length:</source>
            <translation>האורך המקסימלי:</translation>
        </message>
        <message>
            <source>Maximum diameter:</source>
            <translation>הקוטר המקסימלי:</translation>
        </message>
        <message>
            <source>Minimum diameter:</source>
            <translation>הקוטר המינימלי:</translation>
        </message>
        <message>
            <source>Maximum weight:</source>
            <translation>המשקל המקסימלי:</translation>
        </message>
        <message>
            <source>Minimum weight:</source>
            <translation>המשקל המינימלי:</translation>
        </message>
        <message>
            <source>32&lt;mm:</source>
            <translation>32&lt;מ"מ:</translation>
        </message>
        <message>
            <source>%1 mm:</source>
            <translation>%1 מ"מ:</translation>
        </message>
        <message>
            <source>Order sheet</source>
            <translation>הדפסת הזמנה</translation>
        </message>
        <message>
            <source>Weighting doc. No.:</source>
            <translation>תעודת העמסה :</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>מספר הזמנה:</translation>
        </message>
        <message>
            <source>Document date:</source>
            <translation>תאריך התעודה :</translation>
        </message>
        <message>
            <source>Order date:</source>
            <translation>תאריך הזמנה:</translation>
        </message>
        <message>
            <source>Order:</source>
            <translation>הזמנה:</translation>
        </message>
        <message>
            <source>Loading:</source>
            <translation>העמסה:</translation>
        </message>
        <message>
            <source>Page:</source>
            <translation>עמוד:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>לכבוד:</translation>
        </message>
        <message>
            <source>Owner:</source>
            <translation>המזמין:</translation>
        </message>
        <message>
            <source>Customer order No.:</source>
            <translation>מס' הזמנה משני:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>שם האתר:</translation>
        </message>
        <message>
            <source>Site address:</source>
            <translation>כתובת האתר:</translation>
        </message>
        <message>
            <source>Area:</source>
            <translation>ישוב:</translation>
        </message>
        <message>
            <source>Required date:</source>
            <translation>תאריך דרישה:</translation>
        </message>
        <message>
            <source>Contact :</source>
            <translation>איש קשר:</translation>
        </message>
        <message>
            <source>Supply date :</source>
            <translation>תאריך הספקה:</translation>
        </message>
        <message>
            <source>Tel:</source>
            <translation>טלפון:</translation>
        </message>
        <message>
            <source>Summary of Orders:</source>
            <translation>סיכום ההזמנות:</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>מס'</translation>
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
            <source>Type</source>
            <translation>סוג</translation>
        </message>
        <message>
            <source>Diam'</source>
            <translation>קוט'</translation>
        </message>
        <message>
            <source>Pro.</source>
            <translation>ע'</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>תמונת הצורה</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
        <message>
            <source>Order#</source>
            <translation>הזמנה</translation>
        </message>
        <message>
            <source>Pack#</source>
            <translation>חבילה</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>קוד</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>הערות</translation>
        </message>
        <message>
            <source>bars#: </source>
            <translation>מס' מוטות : </translation>
        </message>
        <message>
            <source>Strengthening:</source>
            <translation>חיזוק:</translation>
        </message>
        <message>
            <source>Spiral: </source>
            <translation>ספיראלה: </translation>
        </message>
        <message>
            <source>Amount of items number</source>
            <translation>סכומי מספר אובייקטים</translation>
        </message>
        <message>
            <source>Total order weight by diameter (kg)</source>
            <translation>סכומי משקל בהזמנה לפי קוטר(ק"ג):</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>לא ניתן היה לכתוב את הקובץ %1.</translation>
        </message>
        <message>
            <source>Stirrups:</source>
            <translation>חישוקים:</translation>
        </message>
        <message>
            <source>Issued by: </source>
            <translation>הופק ע'י: </translation>
        </message>
    </context>
    <context>
        <name>printing::SummaryReport</name>
        <message>
            <source>Summary by process and diameter</source>
            <translation>סיכום לפי עיבוד וקוטר</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>עיבוד</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>תיאור</translation>
        </message>
        <message>
            <source>Amount(unit)</source>
            <translation>כמות(י"ח)</translation>
        </message>
        <message>
            <source>Weight(kg)</source>
            <translation>משקל(ק"ג)</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>קוטר</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>סה"כ:</translation>
        </message>
        <message>
            <source>Signature:</source>
            <translation>חתימת מקבל הסחורה:</translation>
        </message>
    </context>
</TS>
