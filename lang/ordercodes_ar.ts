<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>shapes::LineCodes</name>
        <message>
            <source>S</source>
            <comment>processing code</comment>
            <translation>م</translation>
        </message>
        <message>
            <source>BE</source>
            <comment>processing code</comment>
            <translation>ث</translation>
        </message>
        <message>
            <source>SP</source>
            <comment>processing code</comment>
            <translation>ل</translation>
        </message>
        <message>
            <source>M</source>
            <comment>processing code</comment>
            <translation>ش</translation>
        </message>
        <message>
            <source>SS</source>
            <comment>processing code</comment>
            <translation>ك</translation>
        </message>
        <message>
            <source>DS</source>
            <comment>processing code</comment>
            <translation>كم</translation>
        </message>
        <message>
            <source>MS</source>
            <comment>processing code</comment>
            <translation>كت</translation>
        </message>
        <message>
            <source>S?</source>
            <comment>processing code</comment>
            <translation>ك?</translation>
        </message>
        <message>
            <source>CH</source>
            <comment>processing code</comment>
            <translation>كر</translation>
        </message>
        <message>
            <source>E</source>
            <comment>processing code</comment>
            <translation>ع</translation>
        </message>
        <message>
            <source>E?</source>
            <comment>processing code</comment>
            <translation>ع?</translation>
        </message>
        <message>
            <source>B</source>
            <comment>processing code</comment>
            <translation>ط</translation>
        </message>
        <message>
            <source>DB</source>
            <comment>processing code</comment>
            <translation>طم</translation>
        </message>
        <message>
            <source>SM</source>
            <comment>processing code</comment>
            <translation>شم</translation>
        </message>
        <message>
            <source>P</source>
            <comment>processing code</comment>
            <translation>خ</translation>
        </message>
        <message>
            <source>R</source>
            <comment>processing code</comment>
            <translation>حل</translation>
        </message>
        <message>
            <source>P</source>
            <comment>item type: plain round bar</comment>
            <translation>P</translation>
        </message>
        <message>
            <source>R</source>
            <comment>item type: ribbed bar</comment>
            <translation>R</translation>
        </message>
        <message>
            <source>M</source>
            <comment>item type: mesh</comment>
            <translation>M</translation>
        </message>
        <message>
            <source>W</source>
            <comment>item type: unit item</comment>
            <translation>W</translation>
        </message>
        <message>
            <source>New</source>
            <comment>line status</comment>
            <translation>جديد</translation>
        </message>
        <message>
            <source>Processing</source>
            <comment>line status</comment>
            <translation>قيد المعالجة</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>line status</comment>
            <translation>جاهز</translation>
        </message>
        <message>
            <source>Ready partial</source>
            <comment>line status</comment>
            <translation>جاهز جزئياً</translation>
        </message>
        <message>
            <source>Closed</source>
            <comment>line status</comment>
            <translation>مغلق</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>ticket colour</comment>
            <translation>أخضر</translation>
        </message>
        <message>
            <source>Yellow</source>
            <comment>ticket colour</comment>
            <translation>أصفر</translation>
        </message>
        <message>
            <source>Red</source>
            <comment>ticket colour</comment>
            <translation>أحمر</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>ticket colour</comment>
            <translation>أزرق</translation>
        </message>
        <message>
            <source>Heat</source>
            <comment>ticket colour: brown</comment>
            <translation>بني</translation>
        </message>
        <message>
            <source>Orange</source>
            <comment>ticket colour</comment>
            <translation>برتقالي</translation>
        </message>
        <message>
            <source>Purple</source>
            <comment>ticket colour</comment>
            <translation>بنفسجي</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>ticket colour: light blue</comment>
            <translation>سماوي</translation>
        </message>
        <message>
            <source>Pink</source>
            <comment>ticket colour</comment>
            <translation>وردي</translation>
        </message>
    </context>
</TS>
