<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>shapes::PileCalculator</name>
        <message>
            <source>Item not found</source>
            <translation>رقم المنتج غير موجود</translation>
        </message>
        <message>
            <source>Cann't update, number of bars in pole is missing</source>
            <translation>لا يمكن التحديث، عدد القضبان في الخازوق مفقود</translation>
        </message>
        <message>
            <source>Cann't update, type of spiral is missing</source>
            <translation>لا يمكن التحديث، نوع اللولب مفقود</translation>
        </message>
        <message>
            <source>Cann't update, spiral diameter is missing</source>
            <translation>لا يمكن التحديث، قطر اللولب مفقود</translation>
        </message>
        <message>
            <source>Cann't update, the distribution of spirals on pole not complete!</source>
            <translation>لا يمكن التحديث، توزيع اللوالب على طول الخازوق غير مكتمل!</translation>
        </message>
    </context>
    <context>
        <name>shapes::PileTextBuilder</name>
        <message>
            <source>Section %1 does not fit the pile</source>
            <translation>المقطع %1 لا يتسع في طول الخازوق</translation>
        </message>
        <message>
            <source>The strengthening rings are not one of the choices</source>
            <translation>حلقات التقوية ليست من الخيارات المتاحة</translation>
        </message>
    </context>
</TS>
