<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>orders::ItemEntryDialogs</name>
        <message>
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
    </context>
    <context>
        <name>orders::frmChngAddItems</name>
        <message>
            <source>Change weight</source>
            <comment>caption</comment>
            <translation>تغيير الوزن</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>الوزن:</translation>
        </message>
        <message>
            <source>Change weight</source>
            <comment>choice</comment>
            <translation>غيّر الوزن</translation>
        </message>
        <message>
            <source>Change length</source>
            <translation>غيّر الطول</translation>
        </message>
        <message>
            <source>Change amount</source>
            <translation>غيّر الكمية</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>orders::frmOrderItemsAdd</name>
        <message>
            <source>Item:</source>
            <translation>الصنف:</translation>
        </message>
        <message>
            <source>(metre)</source>
            <translation>(متر)</translation>
        </message>
        <message>
            <source>Amount:</source>
            <translation>الكمية:</translation>
        </message>
        <message>
            <source>Shape:</source>
            <translation>الشكل:</translation>
        </message>
        <message>
            <source>Package:</source>
            <translation>الرزمة:</translation>
        </message>
        <message>
            <source>M.#:</source>
            <translation>م#:</translation>
        </message>
        <message>
            <source>Remarks:</source>
            <translation>ملاحظات:</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>رمز الصنف:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>الحالة:</translation>
        </message>
        <message>
            <source>Colour:</source>
            <translation>اللون:</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>الوزن:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>النوع:</translation>
        </message>
        <message>
            <source>Diam.:</source>
            <translation>القطر:</translation>
        </message>
        <message>
            <source>Procc.</source>
            <translation>المعالجة:</translation>
        </message>
        <message>
            <source>Line:</source>
            <translation>السطر:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>الطول:</translation>
        </message>
        <message>
            <source>Mark for automatic calculation by the shape</source>
            <translation>حدد للحساب التلقائي حسب الشكل</translation>
        </message>
        <message>
            <source>Allow updating weight to real weight</source>
            <translation>السماح بموازنة الوزن مع الوزن الفعلي</translation>
        </message>
        <message>
            <source>Next package</source>
            <translation>الرزمة التالية</translation>
        </message>
        <message>
            <source>Choose the processing code by hand</source>
            <translation>اختيار رمز المعالجة يدوياً</translation>
        </message>
        <message>
            <source>Shape image</source>
            <translation>صورة الشكل</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>Ticket colour</source>
            <translation>لون البطاقة</translation>
        </message>
        <message>
            <source>Add / edit Order details</source>
            <translation>إضافة \ تعديل أصناف الطلبية</translation>
        </message>
        <message>
            <source>Update order items</source>
            <translation>تحديث أصناف الطلبية</translation>
        </message>
        <message>
            <source>Add items to order</source>
            <translation>إضافة أصناف إلى الطلبية</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>السابق</translation>
        </message>
        <message>
            <source>Update item</source>
            <translation>تحديث الصنف</translation>
        </message>
        <message>
            <source>Duplicate current item</source>
            <translation>تكرار الصنف الحالي</translation>
        </message>
        <message>
            <source>Ctrl+Enter: change the weight</source>
            <translation>Ctrl+Enter: تغيير الوزن</translation>
        </message>
    </context>
</TS>
