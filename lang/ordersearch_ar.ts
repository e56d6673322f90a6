<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>orders::OrderSearchModel</name>
        <message>
            <source>Order No.</source>
            <translation>رقم الطلبية</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>التاريخ</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>الزبون</translation>
        </message>
        <message>
            <source>Cust. Order</source>
            <translation>طلبية الزبون</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>الموقع</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Loaded</source>
            <translation>محمّل</translation>
        </message>
        <message>
            <source>Closed</source>
            <translation>مغلق</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
    </context>
    <context>
        <name>orders::frmOrderSearch</name>
        <message>
            <source>Search order</source>
            <translation>البحث عن طلبية</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>رقم الطلبية</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>من:</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>إلى:</translation>
        </message>
        <message>
            <source>Order date</source>
            <translation>تاريخ الطلبية</translation>
        </message>
        <message>
            <source>Customer No.</source>
            <translation>رقم الزبون</translation>
        </message>
        <message>
            <source>Cst.Name</source>
            <translation>اسم الزبون</translation>
        </message>
        <message>
            <source>Starts with</source>
            <translation>يبدأ بـ</translation>
        </message>
        <message>
            <source>Contains</source>
            <translation>يحتوي على</translation>
        </message>
        <message>
            <source>Filter by</source>
            <translation>تصفية حسب</translation>
        </message>
        <message>
            <source>Site name:</source>
            <translation>اسم الموقع:</translation>
        </message>
        <message>
            <source>City:</source>
            <translation>البلدة:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>العنوان:</translation>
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
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Customer's order no.:</source>
            <translation>رقم طلبية الزبون:</translation>
        </message>
        <message>
            <source>Loading in the order</source>
            <translation>نوع التحميل في الطلبية</translation>
        </message>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>Without loading</source>
            <translation>بدون تحميل</translation>
        </message>
        <message>
            <source>Partial loading</source>
            <translation>تحميل جزئي</translation>
        </message>
        <message>
            <source>Load all</source>
            <translation>تحميل كامل</translation>
        </message>
        <message>
            <source>Current worker only.</source>
            <translation>العامل الحالي فقط.</translation>
        </message>
        <message>
            <source>Compute closed weight</source>
            <translation>احسب الوزن المغلق</translation>
        </message>
        <message>
            <source>Compute loaded weight</source>
            <translation>احسب الوزن المحمّل</translation>
        </message>
        <message>
            <source>Closed status \ loading</source>
            <translation>حالة مغلق \ تحميل</translation>
        </message>
        <message>
            <source>Closed \ loaded</source>
            <translation>مغلق \ محمّل</translation>
        </message>
        <message>
            <source>Lock list.</source>
            <translation>قفل القائمة.</translation>
        </message>
        <message>
            <source>Order by</source>
            <translation>ترتيب حسب</translation>
        </message>
        <message>
            <source>Order No.</source>
            <comment>sort</comment>
            <translation>رقم الطلبية.</translation>
        </message>
        <message>
            <source>Order date.</source>
            <translation>تاريخ الطلبية.</translation>
        </message>
        <message>
            <source>Customer No.</source>
            <comment>sort</comment>
            <translation>رقم الزبون.</translation>
        </message>
        <message>
            <source>Customer name.</source>
            <translation>اسم الزبون.</translation>
        </message>
        <message>
            <source>From big to small</source>
            <translation>من الأكبر إلى الأصغر</translation>
        </message>
        <message>
            <source>Locating by Weighing :</source>
            <translation>البحث حسب شهادة التحميل</translation>
        </message>
        <message>
            <source>Doc.no.:</source>
            <translation>رقم الشهادة:</translation>
        </message>
        <message>
            <source>Locate</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>ابحث</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>Print the list</source>
            <translation>طباعة القائمة</translation>
        </message>
        <message>
            <source>No Data</source>
            <translation>لا توجد بيانات</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
    </context>
</TS>
