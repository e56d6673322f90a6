<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>orders::OrderSearchModel</name>
        <message>
            <source>Order No.</source>
            <translation>מס' הזמנה</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>תאריך</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>שם הלקוח</translation>
        </message>
        <message>
            <source>Cust. Order</source>
            <translation>ה.לקוח</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>שם האתר</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>כתובת</translation>
        </message>
        <message>
            <source>Loaded</source>
            <translation>הועמס</translation>
        </message>
        <message>
            <source>Closed</source>
            <translation>נסגר</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
    </context>
    <context>
        <name>orders::frmOrderSearch</name>
        <message>
            <source>Search order</source>
            <translation>חיפוש הזמנה</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>מס' הזמנה</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>מ:</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>עד:</translation>
        </message>
        <message>
            <source>Order date</source>
            <translation>תאריך הזמנה</translation>
        </message>
        <message>
            <source>Customer No.</source>
            <translation>מס' לקוח</translation>
        </message>
        <message>
            <source>Cst.Name</source>
            <translation>שם לקוח</translation>
        </message>
        <message>
            <source>Starts with</source>
            <translation>מתחיל ב-</translation>
        </message>
        <message>
            <source>Contains</source>
            <translation>מכיל את -</translation>
        </message>
        <message>
            <source>Filter by</source>
            <translation>סינון לפי</translation>
        </message>
        <message>
            <source>Site name:</source>
            <translation>שם האתר:</translation>
        </message>
        <message>
            <source>City:</source>
            <translation>ישוב:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>כתובת:</translation>
        </message>
        <message>
            <source>Contact:</source>
            <translation>איש קשר:</translation>
        </message>
        <message>
            <source>Phone:</source>
            <translation>טלפון:</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>נקה </translation>
        </message>
        <message>
            <source>Customer's order no.:</source>
            <translation>מס' משני:</translation>
        </message>
        <message>
            <source>Loading in the order</source>
            <translation>סוג העמסה בהזמנה</translation>
        </message>
        <message>
            <source>All</source>
            <translation>הכל</translation>
        </message>
        <message>
            <source>Without loading</source>
            <translation>ללא העמסה</translation>
        </message>
        <message>
            <source>Partial loading</source>
            <translation>העמסה חלקית</translation>
        </message>
        <message>
            <source>Load all</source>
            <translation>העמסה מלאה</translation>
        </message>
        <message>
            <source>Current worker only.</source>
            <translation>עובד נוכחי בלבד.</translation>
        </message>
        <message>
            <source>Compute closed weight</source>
            <translation>חשב משקל נסגר</translation>
        </message>
        <message>
            <source>Compute loaded weight</source>
            <translation>חשב משקל הועמס</translation>
        </message>
        <message>
            <source>Closed status \ loading</source>
            <translation>סטטוס סגור \ העמסה</translation>
        </message>
        <message>
            <source>Closed \ loaded</source>
            <translation>נסגר \ הועמס</translation>
        </message>
        <message>
            <source>Lock list.</source>
            <translation>נעילת רשימה.</translation>
        </message>
        <message>
            <source>Order by</source>
            <translation>מיון לפי  </translation>
        </message>
        <message>
            <source>Order No.</source>
            <comment>sort</comment>
            <translation>מס' הזמנה.</translation>
        </message>
        <message>
            <source>Order date.</source>
            <translation>תאריך הזמנה.</translation>
        </message>
        <message>
            <source>Customer No.</source>
            <comment>sort</comment>
            <translation>מס' לקוח.</translation>
        </message>
        <message>
            <source>Customer name.</source>
            <translation>שם לקוח.</translation>
        </message>
        <message>
            <source>From big to small</source>
            <translation>מגדול לקטן</translation>
        </message>
        <message>
            <source>Locating by Weighing :</source>
            <translation>איתור לפי תעודת העמסה</translation>
        </message>
        <message>
            <source>Doc.no.:</source>
            <translation>מספר תעודה:</translation>
        </message>
        <message>
            <source>Locate</source>
            <translation>איתור</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>חפש</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>הדפסה</translation>
        </message>
        <message>
            <source>Print the list</source>
            <translation>הדפסה </translation>
        </message>
        <message>
            <source>No Data</source>
            <translation>אין נתונים</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
    </context>
</TS>
