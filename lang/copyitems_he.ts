<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>orders::CopyItems</name>
        <message>
            <source>Line %1 of order %2 is no longer there; nothing was copied.</source>
            <translation>שורה %1 של הזמנה %2 כבר לא קיימת; דבר לא הועתק.</translation>
        </message>
        <message>
            <source>Order %1 is no longer there; nothing was copied.</source>
            <translation>הזמנה %1 כבר לא קיימת; דבר לא הועתק.</translation>
        </message>
    </context>
    <context>
        <name>orders::frmCopyItems</name>
        <message>
            <source>You must select at least one row</source>
            <translation>עליך לבחור שורה אחת לפחות!</translation>
        </message>
        <message>
            <source>Destination order number not exist !</source>
            <translation>מס' הזמנת היעד לא קיים!</translation>
        </message>
        <message>
            <source>  Items been copied to order no. </source>
            <translation>  פריטים הועתקו להזמנה מס' </translation>
        </message>
        <message>
            <source>  Successfully</source>
            <translation>  בהצלחה</translation>
        </message>
        <message>
            <source>Selected: %1 rows  -&gt;  %2 kg</source>
            <translation>נבחרו : %1 שורות  -&gt;  %2 ק''ג</translation>
        </message>
        <message>
            <source>Copy items to another order</source>
            <translation>העתקה פריטים להזמנה אחרת</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>שורה</translation>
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
            <source>Diam.</source>
            <translation>קוטר</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>'עיב</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
        <message>
            <source>Package</source>
            <translation>'חב</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>הערות</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>צורה</translation>
        </message>
        <message>
            <source>Serial</source>
            <translation>#קוד</translation>
        </message>
        <message>
            <source>Target order No.</source>
            <translation>מס' הזמנת היעד</translation>
        </message>
        <message>
            <source>Copy to order</source>
            <translation>העתק להזמנה</translation>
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
            <source>Auto Unselect</source>
            <translation>ביטול בחירה אוטומתי</translation>
        </message>
        <message>
            <source>Auto cancel selection</source>
            <translation>ביטול בחירה אוטומתי</translation>
        </message>
    </context>
</TS>
