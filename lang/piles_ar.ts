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
    <context>
        <name>shapes::frmPiles</name>
        <message>
            <source>Poles wizard</source>
            <translation>معالج الخوازيق</translation>
        </message>
        <message>
            <source>Shape code:</source>
            <translation>رمز الشكل :</translation>
        </message>
        <message>
            <source>Bars number in pole:</source>
            <translation>عدد القضبان في الخازوق:</translation>
        </message>
        <message>
            <source>Spiral item type:</source>
            <translation>نوع صنف اللولب:</translation>
        </message>
        <message>
            <source>Spiral diameter:</source>
            <translation>قطر اللولب:</translation>
        </message>
        <message>
            <source>(cm)</source>
            <translation>(سم)</translation>
        </message>
        <message>
            <source>Strengthening for:</source>
            <translation>تقوية مم لكل:</translation>
        </message>
        <message>
            <source>Edge(¬):</source>
            <translation>الطرف(¬):</translation>
        </message>
        <message>
            <source>length:</source>
            <translation>بطول:</translation>
        </message>
        <message>
            <source>Each:</source>
            <translation>لكل:</translation>
        </message>
        <message>
            <source>Exploited length (meter)</source>
            <translation>الطول المستغل (متر):</translation>
        </message>
        <message>
            <source>Bar length</source>
            <translation>طول القضيب (متر):</translation>
        </message>
        <message>
            <source>Spiral calculated length (meter):</source>
            <translation>طول اللولب المحسوب (متر):</translation>
        </message>
        <message>
            <source>Total Spiral weight (kg):</source>
            <translation>إجمالي وزن اللولب (كغ):</translation>
        </message>
        <message>
            <source>Total Strengthening weight (kg):</source>
            <translation>إجمالي وزن التقوية (كغ):</translation>
        </message>
        <message>
            <source>Add new row</source>
            <translation>إضافة سطر جديد</translation>
        </message>
        <message>
            <source>Replace row</source>
            <translation>استبدال السطر</translation>
        </message>
        <message>
            <source>Delete row</source>
            <translation>حذف السطر</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>Update the shape</source>
            <translation>تحديث الشكل</translation>
        </message>
    </context>
    <context>
        <name>shapes::frmSperalAmounts</name>
        <message>
            <source>Calc the amount of spirals</source>
            <translation>حساب كمية اللوالب</translation>
        </message>
        <message>
            <source>Number of poles:</source>
            <translation>عدد الأعمدة:</translation>
        </message>
        <message>
            <source>Turns per pole:</source>
            <translation>عدد اللفات في العمود:</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>إجمالي عدد اللفات:</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تحديث</translation>
        </message>
    </context>
</TS>
