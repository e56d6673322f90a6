<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>orders::ItemEntryDialogs</name>
        <message>
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
    </context>
    <context>
        <name>orders::frmChngAddItems</name>
        <message>
            <source>Change weight</source>
            <comment>caption</comment>
            <translation>שינוי משקל</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>משקל:</translation>
        </message>
        <message>
            <source>Change weight</source>
            <comment>choice</comment>
            <translation>שנה משקל</translation>
        </message>
        <message>
            <source>Change length</source>
            <translation>שנה אורך</translation>
        </message>
        <message>
            <source>Change amount</source>
            <translation>שנה כמות</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>orders::frmOrderItemsAdd</name>
        <message>
            <source>Item:</source>
            <translation>פריט:</translation>
        </message>
        <message>
            <source>(metre)</source>
            <translation>(מטר)</translation>
        </message>
        <message>
            <source>Amount:</source>
            <translation>כמות:</translation>
        </message>
        <message>
            <source>Shape:</source>
            <translation>צורה:</translation>
        </message>
        <message>
            <source>Package:</source>
            <translation>חבילה:</translation>
        </message>
        <message>
            <source>M.#:</source>
            <translation>מ#:</translation>
        </message>
        <message>
            <source>Remarks:</source>
            <translation>הערות:</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>קוד פריט:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>סטטוס:</translation>
        </message>
        <message>
            <source>Colour:</source>
            <translation>צבע:</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>משקל:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>סוג:</translation>
        </message>
        <message>
            <source>Diam.:</source>
            <translation>קוטר:</translation>
        </message>
        <message>
            <source>Procc.</source>
            <translation>עיבוד:</translation>
        </message>
        <message>
            <source>Line:</source>
            <translation>שורה:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>אורך:</translation>
        </message>
        <message>
            <source>Mark for automatic calculation by the shape</source>
            <translation>סמן לחישוב אוטומטי לפי הצורה</translation>
        </message>
        <message>
            <source>Allow updating weight to real weight</source>
            <translation>אפשר איזון המשקל למשקל האמיתי</translation>
        </message>
        <message>
            <source>Next package</source>
            <translation>חבילה הבאה</translation>
        </message>
        <message>
            <source>Choose the processing code by hand</source>
            <translation>בחירת קוד העיבוד ידנית</translation>
        </message>
        <message>
            <source>Shape image</source>
            <translation>תמונת הצורה</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>עדכון</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>שיכפול </translation>
        </message>
        <message>
            <source>Next</source>
            <translation>הבא</translation>
        </message>
        <message>
            <source>Ticket colour</source>
            <translation>צבע כרטיס</translation>
        </message>
        <message>
            <source>Add / edit Order details</source>
            <translation>הוספה \ עדכון פריטי הזמנה</translation>
        </message>
        <message>
            <source>Update order items</source>
            <translation>עדכון פריטי ההזמנה</translation>
        </message>
        <message>
            <source>Add items to order</source>
            <translation>הוספת פריטים להזמנה</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>קודם</translation>
        </message>
        <message>
            <source>Update item</source>
            <translation>עדכון פריט</translation>
        </message>
        <message>
            <source>Duplicate current item</source>
            <translation>שיכפול פריט נוכחי</translation>
        </message>
        <message>
            <source>Ctrl+Enter: change the weight</source>
            <translation>Ctrl+Enter: שינוי המשקל</translation>
        </message>
    </context>
</TS>
