<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>printing::MachineRecords</name>
        <message>
            <source>pile cage</source>
            <translation>قفص خازوق</translation>
        </message>
        <message>
            <source>spiral (the line holds no pitch)</source>
            <translation>حلزون (لا خطوة في السطر)</translation>
        </message>
        <message>
            <source>mesh</source>
            <translation>شبكة</translation>
        </message>
        <message>
            <source>unit item</source>
            <translation>صنف وحدة</translation>
        </message>
        <message>
            <source>shape drawn as a symbol, not as ribs</source>
            <translation>شكل مرسوم كرمز، لا كأضلاع</translation>
        </message>
        <message>
            <source>no length</source>
            <translation>لا طول</translation>
        </message>
        <message>
            <source>no diameter</source>
            <translation>لا قطر</translation>
        </message>
        <message>
            <source>no amount</source>
            <translation>لا كمية</translation>
        </message>
        <message>
            <source>shape text does not read</source>
            <translation>نص الشكل غير مقروء</translation>
        </message>
        <message>
            <source>shape has no length</source>
            <translation>الشكل بلا طول</translation>
        </message>
        <message>
            <source>line %1: %2</source>
            <translation>السطر %1: %2</translation>
        </message>
    </context>
    <context>
        <name>printing::TicketReport</name>
        <message>
            <source>The tickets were not written completely.</source>
            <translation>لم تُكتب البطاقات بالكامل.</translation>
        </message>
        <message>
            <source>Note! This tickets on this order were printed in the past on : </source>
            <translation>انتبه! بطاقات هذه الطلبية طُبعت في الماضي بتاريخ : </translation>
        </message>
        <message>
            <source> , By : </source>
            <translation> ، بواسطة : </translation>
        </message>
        <message>
            <source>Do keep printing?</source>
            <translation>هل تريد متابعة الطباعة؟</translation>
        </message>
        <message>
            <source>Tickets</source>
            <translation>البطاقات</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>التاريخ:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>الزبون:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>الموقع:</translation>
        </message>
        <message>
            <source>Diam.</source>
            <translation>القطر</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>نوع</translation>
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
            <source>Remarks</source>
            <translation>      ملاحظات      </translation>
        </message>
        <message>
            <source>Strength':</source>
            <translation>تقوية:</translation>
        </message>
        <message>
            <source>Edge:</source>
            <translation>الطرف:</translation>
        </message>
        <message>
            <source>bars#:</source>
            <translation>عدد القضبان : </translation>
        </message>
        <message>
            <source>Spiral: </source>
            <translation>الحلزون: </translation>
        </message>
        <message>
            <source>, diameter </source>
            <translation>، القطر </translation>
        </message>
        <message>
            <source>cm</source>
            <translation> سم</translation>
        </message>
        <message>
            <source>No machine data: </source>
            <translation>لا بيانات للآلة: </translation>
        </message>
        <message>
            <source>Issued Using  Bendwright System - Drusk Software</source>
            <translation>صدر باستخدام نظام Bendwright - Drusk Software</translation>
        </message>
        <message>
            <source>The tickets were made, but order %1 was not stamped as printed: it is no longer in the database (another workstation may have moved it to the archive or deleted it meanwhile).</source>
            <translation>أُعدّت البطاقات، لكن الطلبية %1 لم تُعلَّم كمطبوعة: لم تعد في قاعدة البيانات (ربما نقلتها محطة عمل أخرى إلى الأرشيف أو حذفتها في هذه الأثناء).</translation>
        </message>
        <message>
            <source>The tickets were made, but order %1 was not stamped as printed: %2 orders carry that number.</source>
            <translation>أُعدّت البطاقات، لكن الطلبية %1 لم تُعلَّم كمطبوعة: %2 طلبيات تحمل هذا الرقم.</translation>
        </message>
    </context>
</TS>
