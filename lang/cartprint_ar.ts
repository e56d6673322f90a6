<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>printing::frmCartPrint</name>
        <message>
            <source>Serial, code</source>
            <translation>رمز# - تسلسلي</translation>
        </message>
        <message>
            <source>Package No.</source>
            <translation>رقم الرزمة</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>الصنف</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>المعالجة</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>الطول</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>الكمية</translation>
        </message>
        <message>
            <source>Weight Certificate</source>
            <translation>شهادة الوزن</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
        <message>
            <source>Item Code</source>
            <translation>رمز الصنف</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
        <message>
            <source>No data to display</source>
            <translation>لا توجد بيانات للعرض!</translation>
        </message>
        <message>
            <source>Print wizard for Orders, Tickets</source>
            <translation>معالج طباعة الطلبيات\البطاقات</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>طلبية رقم :</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>حتى :</translation>
        </message>
        <message>
            <source>Summary of All</source>
            <translation>ملخص الكل</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>تحميل</translation>
        </message>
        <message>
            <source>Loading documents only</source>
            <translation>شهادات التحميل فقط</translation>
        </message>
        <message>
            <source>Show rows</source>
            <translation>عرض الأسطر</translation>
        </message>
        <message>
            <source>Advanced - by the order search</source>
            <translation>متقدم - حسب بحث الطلبيات</translation>
        </message>
        <message>
            <source>Print packages</source>
            <translation>طباعة الرزم</translation>
        </message>
        <message>
            <source>From package:</source>
            <translation>من رزمة:</translation>
        </message>
        <message>
            <source>To package:</source>
            <translation>حتى رزمة:</translation>
        </message>
        <message>
            <source>Advanced printing</source>
            <translation>طباعة متقدمة</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>من:</translation>
        </message>
        <message>
            <source>Loading documents</source>
            <translation>شهادات التحميل</translation>
        </message>
        <message>
            <source>ALL.</source>
            <translation>الكل.</translation>
        </message>
        <message>
            <source>With Weighing only.</source>
            <translation>مع التحميل فقط.</translation>
        </message>
        <message>
            <source>Without Weighing only.</source>
            <translation>بدون التحميل فقط.</translation>
        </message>
        <message>
            <source>Loading#:</source>
            <translation>تحميل#:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>الحالة:</translation>
        </message>
        <message>
            <source>Print tickets in colour only:</source>
            <translation>طباعة البطاقات باللون فقط:</translation>
        </message>
        <message>
            <source>Titles and printers</source>
            <translation>العناوين والطابعات</translation>
        </message>
        <message>
            <source>Title \ company name to print:</source>
            <translation>العنوان \ اسم الشركة للطباعة:</translation>
        </message>
        <message>
            <source>Order sheet title:</source>
            <translation>عنوان الطلبية:</translation>
        </message>
        <message>
            <source>Ticket printer:</source>
            <translation>طابعة البطاقات:</translation>
        </message>
        <message>
            <source>Order printer:</source>
            <translation>طابعة الطلبيات:</translation>
        </message>
        <message>
            <source>Page size:</source>
            <translation>حجم الصفحة:</translation>
        </message>
        <message>
            <source>Calculating Non cutting length.</source>
            <translation>حساب الأطوال بدون قص.</translation>
        </message>
        <message>
            <source>Ticket options</source>
            <translation>خيارات طباعة البطاقات</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>عمودي</translation>
        </message>
        <message>
            <source>Show the flat length \ PIN.</source>
            <translation>عرض الطول المفرود \ PIN.</translation>
        </message>
        <message>
            <source>Show a large font</source>
            <translation>عرض خط كبير</translation>
        </message>
        <message>
            <source>Print a separate ticket for every pile.</source>
            <translation>طباعة بطاقة منفصلة لكل خازوق.</translation>
        </message>
        <message>
            <source>Print the spiral details in the centre of the shape.</source>
            <translation>طباعة تفاصيل اللولب في وسط الشكل.</translation>
        </message>
        <message>
            <source>Show serial number \ item code.</source>
            <translation>عرض الرقم التسلسلي\رمز الصنف.</translation>
        </message>
        <message>
            <source>The item code as the running number</source>
            <translation>رمز الصنف بدل الرقم المتسلسل</translation>
        </message>
        <message>
            <source>Print the weight on the tickets.</source>
            <translation>طباعة الوزن على البطاقات.</translation>
        </message>
        <message>
            <source>Grouped by similar rows</source>
            <translation>مجمعة حسب الأسطر المتطابقة.</translation>
        </message>
        <message>
            <source>Ignore the remarks</source>
            <translation>تجاهل الملاحظات عند التجميع</translation>
        </message>
        <message>
            <source>Print a PDF417 barcode.</source>
            <translation>طباعة باركود PDF417.</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>الترتيب</translation>
        </message>
        <message>
            <source>First sort</source>
            <translation>الترتيب الأول</translation>
        </message>
        <message>
            <source>Second sort</source>
            <translation>الترتيب الثاني</translation>
        </message>
        <message>
            <source>Third sort</source>
            <translation>الترتيب الثالث</translation>
        </message>
        <message>
            <source>Fourth sort</source>
            <translation>الترتيب الرابع</translation>
        </message>
        <message>
            <source>Fifth sort</source>
            <translation>الترتيب الخامس</translation>
        </message>
        <message>
            <source>Order \ loading printing options</source>
            <translation>خيارات طباعة الطلبية \ التحميل</translation>
        </message>
        <message>
            <source>Show weight in row on printing</source>
            <translation>عرض الوزن في سطر الصنف عند الطباعة.</translation>
        </message>
        <message>
            <source>Hide "Shape" on printing</source>
            <translation>إخفاء "صورة الشكل" عند الطباعة.</translation>
        </message>
        <message>
            <source>Show total weight and amount on printing</source>
            <translation>عرض مجاميع الوزن والكمية عند الطباعة.</translation>
        </message>
        <message>
            <source>Show total weight by diameter on printing</source>
            <translation>عرض مجاميع الوزن حسب القطر عند الطباعة.</translation>
        </message>
        <message>
            <source>Show total numbers of bars by diameter/Pro.</source>
            <translation>عرض مجاميع عدد القضبان حسب القطر\المعالجة.</translation>
        </message>
        <message>
            <source>Show remarks printing.</source>
            <translation>عرض الملاحظات عند طباعة الطلبية.</translation>
        </message>
        <message>
            <source>Up/Dn</source>
            <translation>أعلى/أسفل</translation>
        </message>
        <message>
            <source>First Page only.</source>
            <translation>الصفحة الأولى فقط.</translation>
        </message>
        <message>
            <source>Show the customer key on printing.</source>
            <translation>عرض رقم الزبون عند الطباعة.</translation>
        </message>
        <message>
            <source>Show the item code column on printing.</source>
            <translation>عرض عمود رمز الصنف عند الطباعة.</translation>
        </message>
        <message>
            <source>Item code \ serial#</source>
            <translation>رمز الصنف \ تسلسلي#</translation>
        </message>
        <message>
            <source>Show the maximum \ minimum totals.</source>
            <translation>عرض المجاميع القصوى \ الدنيا.</translation>
        </message>
        <message>
            <source>Hide the detail rows on printing.</source>
            <translation>إخفاء أسطر التفاصيل عند الطباعة.</translation>
        </message>
        <message>
            <source>Print ticket</source>
            <translation>طباعة البطاقات</translation>
        </message>
        <message>
            <source>Print order</source>
            <translation>طباعة الطلبية</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>No line of this selection gives a machine record:</source>
            <translation>لا يعطي أي سطر في هذا الاختيار سجل آلة:</translation>
        </message>
        <message>
            <source>Export for machines</source>
            <translation>تصدير للآلات</translation>
        </message>
        <message>
            <source>Machine files (*.abs);;All files (*)</source>
            <translation>ملفات الآلات (*.abs);;كل الملفات (*)</translation>
        </message>
        <message>
            <source>The machine file was not written:</source>
            <translation>لم يُكتب ملف الآلة:</translation>
        </message>
        <message>
            <source>Lines without a machine record:</source>
            <translation>أسطر بلا سجل آلة:</translation>
        </message>
        <message>
            <source>The bending-machine records (BVBS) of the selected lines, as a file</source>
            <translation>سجلات آلة الثني (BVBS) للأسطر المختارة، كملف</translation>
        </message>
        <message>
            <source>Machine records written: %1, to %2</source>
            <translation>سجلات آلة مكتوبة: %1، إلى %2</translation>
        </message>
        <message>
            <source>F9: the first order from a date</source>
            <translation>F9: أول طلبية من تاريخ</translation>
        </message>
        <message>
            <source>F9: the last order up to a date</source>
            <translation>F9: آخر طلبية حتى تاريخ</translation>
        </message>
    </context>
</TS>
