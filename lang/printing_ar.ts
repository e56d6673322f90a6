<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>OrdersListReport</name>
        <message>
            <source>Loaded</source>
            <translation>محمل</translation>
        </message>
        <message>
            <source>Closed</source>
            <translation>مغلق</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Orders list</source>
            <translation>قائمة الطلبيات</translation>
        </message>
        <message>
            <source>Issued Using  Bendwright System - Drusk Software</source>
            <translation>Issued Using  Bendwright System - Drusk Software</translation>
        </message>
        <message>
            <source>Order No.</source>
            <translation>رقم الطلبية</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>التاريخ</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Cust. order</source>
            <translation>طلبية الزبون</translation>
        </message>
        <message>
            <source>Site name</source>
            <translation>اسم الموقع</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
        <message>
            <source>Page : </source>
            <translation>Page : </translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>تعذّرت كتابة الملف %1.</translation>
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
            <translation>تاريخ &gt;&gt; رقم المستند</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
    </context>
</TS>
