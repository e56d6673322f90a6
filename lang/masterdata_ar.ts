<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>masterdata::AccountEditor</name>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="67" />
            <source>Key</source>
            <translation>المفتاح</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="85" />
            <source>Tel</source>
            <translation>الهاتف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="86" />
            <source>Cel</source>
            <translation>الجوال</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="87" />
            <source>Fax</source>
            <translation>الفاكس</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="72" />
            <source>Code</source>
            <translation>الرمز البريدي</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="106" />
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="107" />
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="108" />
            <source>Area</source>
            <translation>البلدة</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="109" />
            <source>E-mail</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="110" />
            <source>Contact</source>
            <translation>جهة الاتصال</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="111" />
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
    </context>
    <context>
        <name>masterdata::AccountForm</name>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="159" />
            <source>Accounts</source>
            <translation>الحسابات</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="159" />
            <source>Suppliers</source>
            <translation>الموردون</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="161" />
            <source>Key:</source>
            <translation>المفتاح:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="161" />
            <source>Code:</source>
            <translation>الرمز:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="162" />
            <source>Name:</source>
            <translation>الاسم:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="163" />
            <source>Tel:</source>
            <translation>الهاتف:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="164" />
            <source>Cel:</source>
            <translation>الجوال:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="165" />
            <source>Fax:</source>
            <translation>الفاكس:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="166" />
            <source>Address:</source>
            <translation>العنوان:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="167" />
            <source>Area:</source>
            <translation>البلدة:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="168" />
            <source>Code:</source>
            <comment>postal code</comment>
            <translation>الرمز البريدي:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="168" />
            <source>Area code:</source>
            <translation>الرمز البريدي:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="169" />
            <source>E-mail:</source>
            <translation>البريد الإلكتروني:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="170" />
            <source>Contact:</source>
            <translation>جهة الاتصال:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="171" />
            <source>Remarks:</source>
            <translation>ملاحظات:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="176" />
            <source>Customer's Sites</source>
            <translation>مواقع الزبون</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="177" />
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="178" />
            <source>Edit</source>
            <comment>site</comment>
            <translation>تعديل</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="179" />
            <source>Delete</source>
            <comment>site</comment>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="180" />
            <source>Data changed but not saved, continue anyway?</source>
            <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="181" />
            <source>Do you really want to delete?</source>
            <translation>هل تريد حقا الحذف؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="183" />
            <source>Data been changed but NOT saved, do you want to continue?</source>
            <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="184" />
            <source>Do really want to delete current record?</source>
            <translation>هل تريد حقا حذف السجل الحالي؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="186" />
            <source>Browse</source>
            <translation>تصفح</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="186" />
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="186" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>جديد</translation>
        </message>
    </context>
    <context>
        <name>masterdata::InputCheck</name>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="26" />
            <source>%1: a line break cannot be stored here.</source>
            <translation>%1: لا يمكن حفظ سطر جديد هنا.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="29" />
            <source>%1 holds at most %2 characters; you typed %3.</source>
            <translation>%1 يتسع لـ %2 حرفا على الأكثر؛ كتبت %3.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="42" />
            <location filename="../src/masterdata/InputCheck.cpp" line="65" />
            <source>%1 must be filled in.</source>
            <translation>يجب تعبئة %1.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="50" />
            <source>%1 must be a whole number.</source>
            <translation>%1 يجب أن يكون عددا صحيحا.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="52" />
            <source>%1 holds at most %2 digits.</source>
            <translation>%1 يتسع لـ %2 أرقام على الأكثر.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="56" />
            <source>%1 must be between %2 and %3.</source>
            <translation>%1 يجب أن يكون بين %2 و %3.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="74" />
            <source>%1 must be a number.</source>
            <translation>%1 يجب أن يكون رقما.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="85" />
            <source>%1 must be a date written as dd/mm/yyyy.</source>
            <translation>%1 يجب أن يكون تاريخًا بالشكل ⁦dd/mm/yyyy⁩</translation>
        </message>
    </context>
    <context>
        <name>masterdata::ItemsModel</name>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="127" />
            <source>Item No. must be filled in.</source>
            <translation>يجب تعبئة رقم الصنف.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="260" />
            <location filename="../src/masterdata/ItemsModel.cpp" line="325" />
            <source>Item No.</source>
            <translation>رقم الصنف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="26" />
            <source>P</source>
            <comment>item type: plain round bar</comment>
            <translation>P</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="28" />
            <source>R</source>
            <comment>item type: ribbed bar</comment>
            <translation>R</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="30" />
            <source>M</source>
            <comment>item type: mesh</comment>
            <translation>M</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="32" />
            <source>W</source>
            <comment>item type: unit item</comment>
            <translation>W</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="59" />
            <source>The type must be empty (an ordinary bar) or one of: %1, %2 (ordinary bars), %3 (mesh item), %4 (unit item).</source>
            <translation>يجب أن يكون النوع فارغًا (قضيب عادي) أو أحد: %1، %2 (قضبان عادية)، %3 (صنف شبك)، %4 (صنف بالقطعة).</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="134" />
            <source>Item No. %1 exists already.</source>
            <translation>رقم الصنف %1 موجود مسبقًا.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="140" />
            <source>The item could not be saved.</source>
            <translation>تعذّر حفظ الصنف.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="144" />
            <source>Correct the item number, or delete the row with Ctrl+Delete.</source>
            <translation>صحّح رقم الصنف، أو احذف السطر بـ Ctrl+Delete.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="146" />
            <source>The change was undone.</source>
            <translation>تم التراجع عن التغيير.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="273" />
            <location filename="../src/masterdata/ItemsModel.cpp" line="329" />
            <source>Diameter</source>
            <translation>القطر</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="278" />
            <location filename="../src/masterdata/ItemsModel.cpp" line="331" />
            <source>Description</source>
            <translation>وصف الصنف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="283" />
            <source>Weight</source>
            <translation>الوزن</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="285" />
            <source>Weight cannot be negative.</source>
            <translation>لا يمكن أن يكون الوزن سالبا.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="327" />
            <source>Type</source>
            <translation>النوع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="333" />
            <source>Weight (kg/m)</source>
            <translation>الوزن (كغ/م)</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="335" />
            <source>Stock (kg)</source>
            <translation>الكمية في المخزون (كغ)</translation>
        </message>
    </context>
    <context>
        <name>masterdata::ProcurementEditor</name>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="64" />
            <source>Name</source>
            <translation>اسم المورد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="65" />
            <source>Purchase date</source>
            <translation>تاريخ الشراء</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="66" />
            <source>Delivery date</source>
            <translation>تاريخ التوريد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="68" />
            <source>Interior order</source>
            <translation>طلبية داخلية</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="69" />
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
    </context>
    <context>
        <name>masterdata::SitesList</name>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="91" />
            <source>Site</source>
            <translation>الموقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="93" />
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="95" />
            <source>Area</source>
            <translation>البلدة</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="97" />
            <source>Contact</source>
            <translation>جهة الاتصال</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="99" />
            <source>Tel</source>
            <translation>الهاتف</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmAccountSearch</name>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="163" />
            <source>Acc not found</source>
            <translation>الحساب غير موجود</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="187" />
            <source>Search by - Key / Name</source>
            <translation>بحث حسب - المفتاح / الاسم</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="188" />
            <source>Enter a Key</source>
            <translation>أدخل مفتاحا</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="189" />
            <source>Enter a Name</source>
            <translation>أدخل اسما</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="190" />
            <source>Done</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmItems</name>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="147" />
            <source>This operation will take a while, do you want to continue?</source>
            <translation>قد تستغرق هذه العملية وقتا طويلا، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="297" />
            <source>Delete record?</source>
            <translation>حذف السجل؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="353" />
            <source>Items</source>
            <translation>الأصناف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="354" />
            <source>Stock balance calculation for selected item</source>
            <translation>احسب رصيد المخزون للصنف المحدد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="355" />
            <source>Calc for all</source>
            <translation>احسب للكل</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="356" />
            <source>Show all</source>
            <translation>اعرض الكل</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="357" />
            <source>New item</source>
            <translation>صنف جديد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="359" />
            <source>To add an item press "New item", Insert, or Down on the last row. Type in a cell, or press F2 or Enter, to change it; moving to another row saves the row. Ctrl+Delete deletes the current item.</source>
            <translation>لإضافة صنف اضغط "صنف جديد" أو Insert أو السهم للأسفل في السطر الأخير. لتغيير خلية اكتب فيها أو اضغط F2 أو Enter؛ الانتقال إلى سطر آخر يحفظ السطر. Ctrl+Delete يحذف الصنف الحالي.</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmProcurement</name>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="173" />
            <source>Data been changed but NOT saved, do you want to continue?</source>
            <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="160" />
            <source>Purchase</source>
            <translation>المشتريات</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="161" />
            <source>Purchase doc No.:</source>
            <translation>رقم سند الشراء:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="161" />
            <source>Supplier key:</source>
            <translation>مفتاح المورد:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="161" />
            <source>Name:</source>
            <translation>الاسم:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="162" />
            <source>Purchase date:</source>
            <translation>تاريخ الشراء:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="162" />
            <source>Delivery date:</source>
            <translation>تاريخ التوريد:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="162" />
            <source>Interior order</source>
            <translation>طلبية داخلية</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="163" />
            <source>Remarks:</source>
            <translation>ملاحظات:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="163" />
            <source>Product:</source>
            <translation>المنتج:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="163" />
            <source>Amount (kg)</source>
            <translation>الكمية (كغ):</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="166" />
            <source>Items:</source>
            <translation>الأصناف:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="167" />
            <source>F9 or double-click: choose the supplier</source>
            <translation>F9 أو نقر مزدوج: اختيار المورد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="168" />
            <source>F9 or double-click: choose the item</source>
            <translation>F9 أو نقر مزدوج: اختيار الصنف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="169" />
            <source>Add new row</source>
            <translation>إضافة سطر جديد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="170" />
            <source>Delete row</source>
            <translation>حذف السطر</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Dia.</source>
            <translation>القطر</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Description</source>
            <translation>الوصف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Type</source>
            <translation>النوع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Amount(kg)</source>
            <translation>الكمية(كغ)</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="172" />
            <source>Browse</source>
            <translation>تصفح</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="172" />
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="172" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>جديد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="296" />
            <source>Please insert supplier</source>
            <translation>الرجاء إدخال المورد</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="326" />
            <source>Item number not found</source>
            <translation>رقم المنتج غير موجود</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmSiteAddEdit</name>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="86" />
            <source>Add / update sites</source>
            <translation>إضافة / تحديث المواقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Site name</source>
            <translation>اسم الموقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Address</source>
            <translation>عنوان الموقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Area</source>
            <translation>البلدة</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Contact</source>
            <translation>جهة الاتصال في الموقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Tel</source>
            <translation>الهاتف</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="90" />
            <source>OK</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmSiteSearch</name>
        <message>
            <location filename="../src/masterdata/frmSiteSearch.cpp" line="91" />
            <source>Site search</source>
            <translation>بحث عن موقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteSearch.cpp" line="92" />
            <source>Site name</source>
            <translation>اسم الموقع</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteSearch.cpp" line="93" />
            <source>OK</source>
            <translation>موافق</translation>
        </message>
    </context>
</TS>
