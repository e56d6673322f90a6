<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>orders::WeighingDocuments</name>
        <message>
            <source>There is no order line %1 (any more); nothing was changed.</source>
            <translation>שורת הזמנה %1 אינה קיימת (עוד); דבר לא שונה.</translation>
        </message>
        <message>
            <source>Line %1 is not a line of order %2; nothing was changed.</source>
            <translation>שורה %1 אינה שורה של הזמנה %2; דבר לא שונה.</translation>
        </message>
        <message>
            <source>Line %1 is already in loading document %2; nothing was changed.</source>
            <translation>שורה %1 כבר נמצאת בתעודת העמסה %2; דבר לא שונה.</translation>
        </message>
        <message>
            <source>You must select  at least on row!</source>
            <translation>עליך לבחור שורה אחת לפחות!</translation>
        </message>
        <message>
            <source>The real weight must be above 0; nothing was changed.</source>
            <translation>המשקל האמיתי חייב להיות גדול מ-0; דבר לא שונה.</translation>
        </message>
        <message>
            <source>There is no order %1; nothing was changed.</source>
            <translation>הזמנה %1 אינה קיימת; דבר לא שונה.</translation>
        </message>
        <message>
            <source>The real weight %1 kg is below the %2 kg of the lines whose weight may not change; nothing was changed.</source>
            <translation>המשקל האמיתי %1 ק''ג נמוך מ-%2 ק''ג של השורות שמשקלן אינו משתנה; דבר לא שונה.</translation>
        </message>
        <message>
            <source>None of the selected lines may take the real weight: it must be their own weight, %1 kg; nothing was changed.</source>
            <translation>אף אחת מהשורות שנבחרו אינה מקבלת משקל אמיתי: המשקל חייב להיות משקלן, %1 ק''ג; דבר לא שונה.</translation>
        </message>
        <message>
            <source>can'nt Split amout '1' !?!?!</source>
            <translation>לא ניתן לפצל כמות 1 !!?!?!</translation>
        </message>
        <message>
            <source>The amout to Split must be : 1 - </source>
            <translation>הכמות לפיצול צריכה להיות : 1 - </translation>
        </message>
        <message>
            <source>The real weight %1 kg is more than a loading document can weigh (%2 kg at most); nothing was changed.</source>
            <translation>המשקל האמיתי %1 ק''ג גדול ממה שתעודת העמסה יכולה לשקול (%2 ק''ג לכל היותר); דבר לא שונה.</translation>
        </message>
    </context>
    <context>
        <name>orders::frmRealWDoc</name>
        <message>
            <source>Note that the variance is: </source>
            <translation>שים לב,הסטיה היא : </translation>
        </message>
        <message>
            <source>% , continue anyway?</source>
            <translation>% , האם להמשיך?</translation>
        </message>
        <message>
            <source>Total rows (selected):</source>
            <translation>סה"כ שורות שנבחרו : </translation>
        </message>
        <message>
            <source>Total weight (selected):</source>
            <translation>סה"כ משקל שנבחרו :</translation>
        </message>
        <message>
            <source>Insert real weight:</source>
            <translation>הזן משקל אמיתי:</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>תוספת</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
    </context>
    <context>
        <name>orders::frmWeightDoc</name>
        <message>
            <source>You must select  at least on row!</source>
            <translation>עליך לבחור שורה אחת לפחות!</translation>
        </message>
        <message>
            <source>In all selected row real weight was not modified, do you want to continue?</source>
            <translation>בכל השורות שנבחרו לא ניתן להזין משקל אמיתי, האם להמשיך?</translation>
        </message>
        <message>
            <source>Weighting Doc No.  </source>
            <translation>תעודת העמסה\משלוח מס'  </translation>
        </message>
        <message>
            <source>Weighting doc was saved, Do you want to print?</source>
            <translation>תעודת העמסה נשמרה, האם ברצונך להדפוס?</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
        <message>
            <source>Selected : %1 rows  -&gt;  %2 kg</source>
            <translation>נבחרו : %1 שורות  -&gt;  %2 ק''ג</translation>
        </message>
        <message>
            <source>Weighting Doc / Change Status</source>
            <translation>תעודת העמסה \ שינוי סטטוס</translation>
        </message>
        <message>
            <source>Packages</source>
            <translation> חבילות</translation>
        </message>
        <message>
            <source>From package:</source>
            <translation>מחבילה:</translation>
        </message>
        <message>
            <source>To package:</source>
            <translation>עד חבילה:</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>הצג</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>בחר הכל</translation>
        </message>
        <message>
            <source>Unselect</source>
            <translation>בטל בחירה</translation>
        </message>
        <message>
            <source>Auto unselect</source>
            <translation>ביטול בחירה אוטומתי</translation>
        </message>
        <message>
            <source>Auto cancel selection</source>
            <translation>ביטול בחירה אוטומתי</translation>
        </message>
        <message>
            <source>Weighting Doc</source>
            <translation>תעודת העמסה</translation>
        </message>
        <message>
            <source>Show weight details on the document</source>
            <translation>הצג פירוט המשקל בהדפסת התעודה</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>סטטוס:</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>שנוי</translation>
        </message>
        <message>
            <source>Split the row to:</source>
            <translation>פיצול שורה לכמות:</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>פצל</translation>
        </message>
    </context>
</TS>
