<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>OrdersListReport</name>
        <message>
            <source>Loaded</source>
            <translation>הועמס</translation>
        </message>
        <message>
            <source>Closed</source>
            <translation>נסגר</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>כתובת</translation>
        </message>
        <message>
            <source>Orders list</source>
            <translation>רשימת הזמנות</translation>
        </message>
        <message>
            <source>Issued Using  Bendwright System - Drusk Software</source>
            <translation>Issued Using  Bendwright System - Drusk Software</translation>
        </message>
        <message>
            <source>Order No.</source>
            <translation>מס' הזמנה</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>תאריך</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>שם</translation>
        </message>
        <message>
            <source>Cust. order</source>
            <translation>ה.משני</translation>
        </message>
        <message>
            <source>Site name</source>
            <translation>שם אתר</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
        <message>
            <source>Page : </source>
            <translation>Page : </translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>לא ניתן לכתוב את הקובץ %1.</translation>
        </message>
    </context>
    <context>
        <name>printing::frmDateToDocNum</name>
        <message>
            <source>No Data</source>
            <translation>No Data</translation>
        </message>
        <message>
            <source>Date &gt;&gt; document number</source>
            <translation>תאריך &gt;&gt; מספר מסמך</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>עדכון</translation>
        </message>
    </context>
</TS>
