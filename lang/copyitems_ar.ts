<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>orders::CopyItems</name>
        <message>
            <source>Line %1 of order %2 is no longer there; nothing was copied.</source>
            <translation>السطر %1 من الطلبية %2 لم يعد موجوداً؛ لم يتم نسخ شيء.</translation>
        </message>
        <message>
            <source>Order %1 is no longer there; nothing was copied.</source>
            <translation>الطلبية %1 لم تعد موجودة؛ لم يتم نسخ شيء.</translation>
        </message>
    </context>
    <context>
        <name>orders::frmCopyItems</name>
        <message>
            <source>You must select at least one row</source>
            <translation>عليك تحديد سطر واحد على الأقل!</translation>
        </message>
        <message>
            <source>Destination order number not exist !</source>
            <translation>رقم الطلبية الهدف غير موجود!</translation>
        </message>
        <message>
            <source>  Items been copied to order no. </source>
            <translation>  أصناف نسخت إلى الطلبية رقم </translation>
        </message>
        <message>
            <source>  Successfully</source>
            <translation>  بنجاح</translation>
        </message>
        <message>
            <source>Selected: %1 rows  -&gt;  %2 kg</source>
            <translation>تم تحديد : %1 أسطر  -&gt;  %2 كغم</translation>
        </message>
        <message>
            <source>Copy items to another order</source>
            <translation>نسخ أصناف إلى طلبية أخرى</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>سطر</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>الطول</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>الكمية</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Diam.</source>
            <translation>القطر</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>المعالجة</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
        <message>
            <source>Package</source>
            <translation>الحزمة</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Serial</source>
            <translation>الرمز#</translation>
        </message>
        <message>
            <source>Target order No.</source>
            <translation>رقم الطلبية الهدف</translation>
        </message>
        <message>
            <source>Copy to order</source>
            <translation>نسخ إلى الطلبية</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>Unselect</source>
            <translation>إلغاء التحديد</translation>
        </message>
        <message>
            <source>Auto Unselect</source>
            <translation>إلغاء التحديد التلقائي</translation>
        </message>
        <message>
            <source>Auto cancel selection</source>
            <translation>إلغاء التحديد تلقائياً</translation>
        </message>
    </context>
</TS>
