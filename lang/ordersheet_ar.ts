<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>printing::OrderSheet</name>
        <message>
            <source>Serrate</source>
            <translation>مضلع</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>أملس</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> مم</translation>
        </message>
        <message>
            <source> Steel </source>
            <translation> حديد </translation>
        </message>
        <message>
            <source>No data to display</source>
            <translation>لا توجد بيانات للعرض!</translation>
        </message>
    </context>
    <context>
        <name>printing::OrderSheetReport</name>
        <message>
            <source>Issued Using  Bendwright System - Drusk Software</source>
            <translation>صدر باستخدام نظام Bendwright - Drusk Software</translation>
        </message>
        <message>
            <source>Remarks:</source>
            <translation>ملاحظات:</translation>
        </message>
        <message>
            <source>Bending:</source>
            <translation>ثني:</translation>
        </message>
        <message>
            <source>Straight&lt;12:</source>
            <translation>مستقيم&lt;12:</translation>
        </message>
        <message>
            <source>Straight=12:</source>
            <translation>مستقيم=12:</translation>
        </message>
        <message>
            <source>Straight&gt;12:</source>
            <translation>مستقيم&gt;12:</translation>
        </message>
        <message>
            <source>Straight 6':</source>
            <translation>مستقيم 6 مم:</translation>
        </message>
        <message>
            <source>Spirals:</source>
            <translation>حلزونات:</translation>
        </message>
        <message>
            <source>Welded Mesh:</source>
            <translation>شبك:</translation>
        </message>
        <message>
            <source>Sh. W.Mesh:</source>
            <translation>شبك ملجأ:</translation>
        </message>
        <message>
            <source>Poles:</source>
            <translation>خوازيق:</translation>
        </message>
        <message>
            <source>Total (kg):</source>
            <translation>المجموع (كغ):</translation>
        </message>
        <message>
            <source>Total 6':</source>
            <translation>مجموع 6 مم:</translation>
        </message>
        <message>
            <source>Cutting(kg):</source>
            <translation>قص (كغ):</translation>
        </message>
        <message>
            <source>Birds:</source>
            <translation>عصافير:</translation>
        </message>
        <message>
            <source>Elements:</source>
            <translation>عناصر:</translation>
        </message>
        <message>
            <source>Chairs:</source>
            <translation>كراسي:</translation>
        </message>
        <message>
            <source>Maximum length:</source>
            <translation>أقصى طول:</translation>
        </message>
        <message>
            <source>Maximum diameter:</source>
            <translation>أقصى قطر:</translation>
        </message>
        <message>
            <source>Minimum diameter:</source>
            <translation>أدنى قطر:</translation>
        </message>
        <message>
            <source>Maximum weight:</source>
            <translation>أقصى وزن:</translation>
        </message>
        <message>
            <source>Minimum weight:</source>
            <translation>أدنى وزن:</translation>
        </message>
        <message>
            <source>32&lt;mm:</source>
            <translation>32&lt;مم:</translation>
        </message>
        <message>
            <source>%1 mm:</source>
            <translation>%1 مم:</translation>
        </message>
        <message>
            <source>Order sheet</source>
            <translation>ورقة الطلبية</translation>
        </message>
        <message>
            <source>Weighting doc. No.:</source>
            <translation>رقم مستند التحميل:</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>رقم الطلبية:</translation>
        </message>
        <message>
            <source>Document date:</source>
            <translation>تاريخ المستند:</translation>
        </message>
        <message>
            <source>Order date:</source>
            <translation>تاريخ الطلبية:</translation>
        </message>
        <message>
            <source>Order:</source>
            <translation>الطلبية:</translation>
        </message>
        <message>
            <source>Loading:</source>
            <translation>التحميل:</translation>
        </message>
        <message>
            <source>Page:</source>
            <translation>صفحة:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>إلى:</translation>
        </message>
        <message>
            <source>Owner:</source>
            <translation>صاحب الطلب:</translation>
        </message>
        <message>
            <source>Customer order No.:</source>
            <translation>رقم طلبية الزبون:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>اسم الموقع:</translation>
        </message>
        <message>
            <source>Site address:</source>
            <translation>عنوان الموقع:</translation>
        </message>
        <message>
            <source>Area:</source>
            <translation>البلدة:</translation>
        </message>
        <message>
            <source>Required date:</source>
            <translation>تاريخ الطلب:</translation>
        </message>
        <message>
            <source>Contact :</source>
            <translation>جهة الاتصال:</translation>
        </message>
        <message>
            <source>Supply date :</source>
            <translation>تاريخ التوريد:</translation>
        </message>
        <message>
            <source>Tel:</source>
            <translation>هاتف:</translation>
        </message>
        <message>
            <source>Summary of Orders:</source>
            <translation>ملخص الطلبيات:</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>رقم</translation>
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
            <translation>نوع</translation>
        </message>
        <message>
            <source>Diam'</source>
            <translation>قطر</translation>
        </message>
        <message>
            <source>Pro.</source>
            <translation>معالجة</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>صورة الشكل</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
        <message>
            <source>Order#</source>
            <translation>طلبية</translation>
        </message>
        <message>
            <source>Pack#</source>
            <translation>رزمة</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>رمز</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>bars#: </source>
            <translation>عدد القضبان : </translation>
        </message>
        <message>
            <source>Strengthening:</source>
            <translation>تقوية:</translation>
        </message>
        <message>
            <source>Spiral: </source>
            <translation>الحلزون: </translation>
        </message>
        <message>
            <source>Amount of items number</source>
            <translation>مجاميع عدد القطع</translation>
        </message>
        <message>
            <source>Total order weight by diameter (kg)</source>
            <translation>مجاميع وزن الطلبية حسب القطر (كغ):</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>تعذّرت كتابة الملف %1.</translation>
        </message>
        <message>
            <source>Stirrups:</source>
            <translation>كانات:</translation>
        </message>
        <message>
            <source>Issued by: </source>
            <translation>صدر بواسطة: </translation>
        </message>
    </context>
    <context>
        <name>printing::SummaryReport</name>
        <message>
            <source>Summary by process and diameter</source>
            <translation>ملخص حسب المعالجة والقطر</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>المعالجة</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>الوصف</translation>
        </message>
        <message>
            <source>Amount(unit)</source>
            <translation>الكمية (وحدة)</translation>
        </message>
        <message>
            <source>Weight(kg)</source>
            <translation>الوزن (كغ)</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>القطر</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>المجموع:</translation>
        </message>
        <message>
            <source>Signature:</source>
            <translation>توقيع مستلم البضاعة:</translation>
        </message>
    </context>
</TS>
