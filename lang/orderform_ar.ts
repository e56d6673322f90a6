<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>orders::OrderEditor</name>
        <message>
            <source>White</source>
            <translation>أبيض</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>أخضر</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>أصفر</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>أحمر</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>أزرق</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>بني</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>برتقالي</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>بنفسجي</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>أزرق فاتح</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>وردي</translation>
        </message>
        <message>
            <source>Customer No. doesn't exist</source>
            <translation>رقم الزبون غير موجود</translation>
        </message>
        <message>
            <source>Order date</source>
            <translation>تاريخ الطلبية</translation>
        </message>
        <message>
            <source>Request date</source>
            <translation>تاريخ الطلب</translation>
        </message>
        <message>
            <source>Supply date</source>
            <translation>تاريخ التوريد</translation>
        </message>
        <message>
            <source>%1 must be a date written as dd/mm/yyyy.</source>
            <translation>%1 يجب أن يكون تاريخًا بالشكل ⁦dd/mm/yyyy⁩</translation>
        </message>
        <message>
            <source>Customer's Order#</source>
            <translation>رقم طلبية الزبون</translation>
        </message>
        <message>
            <source>Site No.</source>
            <translation>رقم الموقع</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Applicant</source>
            <translation>مقدم الطلب</translation>
        </message>
        <message>
            <source>Site name</source>
            <translation>اسم الموقع</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>City</source>
            <translation>البلدة</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>جهة الاتصال</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>الهاتف</translation>
        </message>
        <message>
            <source>This order was deleted at another workstation.</source>
            <translation>تم حذف هذه الطلبية في محطة عمل أخرى.</translation>
        </message>
        <message>
            <source>Created by: </source>
            <translation>أنشأها: </translation>
        </message>
        <message>
            <source>Closed : </source>
            <translation>مغلق : </translation>
        </message>
        <message>
            <source>, not : </source>
            <translation>, غير مغلق : </translation>
        </message>
        <message>
            <source>Site No. not exist</source>
            <translation>رقم الموقع غير موجود</translation>
        </message>
    </context>
    <context>
        <name>orders::OrderLinesModel</name>
        <message>
            <source>No.</source>
            <translation>سطر</translation>
        </message>
        <message>
            <source>type</source>
            <translation>نوع</translation>
        </message>
        <message>
            <source>Diam.</source>
            <translation>القطر</translation>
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
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
        <message>
            <source>Pro'</source>
            <translation>مع'</translation>
        </message>
        <message>
            <source>Pkg'</source>
            <translation>رز'</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>L.D.</source>
            <translation>ش.تح'</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>الحالة</translation>
        </message>
        <message>
            <source>Code#</source>
            <translation>تسلسلي#</translation>
        </message>
        <message>
            <source>Item code</source>
            <translation>رمز الصنف</translation>
        </message>
        <message>
            <source>User</source>
            <translation>المستخدم</translation>
        </message>
    </context>
    <context>
        <name>orders::frmOrders</name>
        <message>
            <source>Order</source>
            <translation>الطلبيات</translation>
        </message>
        <message>
            <source>Order No. :</source>
            <translation>طلبية رقم :</translation>
        </message>
        <message>
            <source>Order date :</source>
            <translation>تاريخ الطلبية :</translation>
        </message>
        <message>
            <source>Customer No.:</source>
            <translation>رقم الزبون:</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>الاسم:</translation>
        </message>
        <message>
            <source>Customer's Order#:</source>
            <translation>رقم طلبية الزبون:</translation>
        </message>
        <message>
            <source>Applicant:</source>
            <translation>مقدم الطلب :</translation>
        </message>
        <message>
            <source>Request date :</source>
            <translation>تاريخ الطلب :</translation>
        </message>
        <message>
            <source>Supply date :</source>
            <translation>تاريخ التوريد :</translation>
        </message>
        <message>
            <source>Site No.:</source>
            <translation>رقم الموقع:</translation>
        </message>
        <message>
            <source>Site name:</source>
            <translation>اسم الموقع:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>العنوان:</translation>
        </message>
        <message>
            <source>City:</source>
            <translation>البلدة:</translation>
        </message>
        <message>
            <source>Contact:</source>
            <translation>جهة الاتصال:</translation>
        </message>
        <message>
            <source>Phone:</source>
            <translation>الهاتف:</translation>
        </message>
        <message>
            <source>Remarks:</source>
            <translation>ملاحظات:</translation>
        </message>
        <message>
            <source>Colour:</source>
            <translation>اللون:</translation>
        </message>
        <message>
            <source>Total weight:</source>
            <translation>الوزن الكلي:</translation>
        </message>
        <message>
            <source>Site Description</source>
            <translation>تفاصيل الموقع</translation>
        </message>
        <message>
            <source>Order items</source>
            <translation>أصناف الطلبية</translation>
        </message>
        <message>
            <source>List locked</source>
            <translation>القائمة مقفلة</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <source>New</source>
            <comment>editing state</comment>
            <translation>جديد</translation>
        </message>
        <message>
            <source>Data been changed without saving, do you want to continue?</source>
            <translation>تم تغيير البيانات دون حفظ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <source>Do you really want to delete current order?</source>
            <translation>هل أنت متأكد أنك تريد حذف هذه الطلبية؟</translation>
        </message>
        <message>
            <source>New</source>
            <translation>جديد</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>تحميل</translation>
        </message>
        <message>
            <source>Enter the real weight and make a weighing document</source>
            <translation>إدخال الوزن الفعلي - وإصدار شهادة وزن</translation>
        </message>
        <message>
            <source>Change the status of the items</source>
            <translation>تغيير حالة الأصناف</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>Copy items to another order</source>
            <translation>نسخ أصناف إلى طلبية أخرى</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>order item</comment>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Delete an item from the order</source>
            <translation>حذف صنف من الطلبية</translation>
        </message>
        <message>
            <source>Move row up</source>
            <translation>نقل السطر إلى الأعلى</translation>
        </message>
        <message>
            <source>Move row down</source>
            <translation>نقل السطر إلى الأسفل</translation>
        </message>
        <message>
            <source>Auto Num' packages</source>
            <translation>ترقيم الرزم تلقائيًا</translation>
        </message>
        <message>
            <source>sort</source>
            <translation>فرز</translation>
        </message>
        <message>
            <source>Sort by package</source>
            <translation>فرز حسب الرزمة</translation>
        </message>
        <message>
            <source>Show the weight breakdown in the loading document</source>
            <translation>عرض تفصيل الوزن في شهادة التحميل</translation>
        </message>
        <message>
            <source>Ctrl+Enter   :   print the loading document</source>
            <translation>Ctrl+Enter   :   طباعة شهادة التحميل</translation>
        </message>
        <message>
            <source>Ctrl+Delete :   delete the loading document</source>
            <translation>Ctrl+Delete :   حذف شهادة التحميل</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
        <message>
            <source>You must enter customer key</source>
            <translation>يجب إدخال رقم الزبون</translation>
        </message>
        <message>
            <source>Customer No. doesn't exist</source>
            <translation>رقم الزبون غير موجود</translation>
        </message>
        <message>
            <source>Site No. not exist</source>
            <translation>رقم الموقع غير موجود</translation>
        </message>
        <message>
            <source>Sites list is empty</source>
            <translation>قائمة المواقع فارغة</translation>
        </message>
        <message>
            <source>Do you really want to delete item?</source>
            <translation>هل أنت متأكد أنك تريد حذف الصنف؟</translation>
        </message>
        <message>
            <source>Do you really want to delete current row?</source>
            <translation>هل أنت متأكد أنك تريد حذف هذا السطر؟</translation>
        </message>
        <message>
            <source>This operation is blocked</source>
            <translation>هذه العملية محظورة</translation>
        </message>
        <message>
            <source>Do you want to delete the loading document?</source>
            <translation>هل تريد حذف شهادة التحميل؟</translation>
        </message>
        <message>
            <source>Do you really want to delete loading document No. </source>
            <translation>هل أنت متأكد أنك تريد حذف شهادة التحميل رقم </translation>
        </message>
        <message>
            <source>State:</source>
            <translation>الحالة:</translation>
        </message>
        <message>
            <source>Total Orders</source>
            <translation>مجموع الطلبيات</translation>
        </message>
        <message>
            <source>Add items to the order</source>
            <translation>إضافة أصناف إلى الطلبية</translation>
        </message>
        <message>
            <source>Recompute the order's totals</source>
            <translation>إعادة حساب مجاميع الطلبية</translation>
        </message>
    </context>
</TS>
