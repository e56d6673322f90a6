<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>masterdata::AccountEditor</name>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="67" />
            <source>Key</source>
            <translation>מפתח</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="85" />
            <source>Tel</source>
            <translation>טלפון</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="86" />
            <source>Cel</source>
            <translation>נייד</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="87" />
            <source>Fax</source>
            <translation>פקס</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="72" />
            <source>Code</source>
            <translation>מיקוד</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="106" />
            <source>Name</source>
            <translation>שם</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="107" />
            <source>Address</source>
            <translation>כתובת</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="108" />
            <source>Area</source>
            <translation>ישוב</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="109" />
            <source>E-mail</source>
            <translation>דו"ל</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="110" />
            <source>Contact</source>
            <translation>איש קשר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountEditor.cpp" line="111" />
            <source>Remarks</source>
            <translation>הערות</translation>
        </message>
    </context>
    <context>
        <name>masterdata::AccountForm</name>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="159" />
            <source>Accounts</source>
            <translation>חשבונות</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="159" />
            <source>Suppliers</source>
            <translation>ספקים</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="161" />
            <source>Key:</source>
            <translation>מפתח:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="161" />
            <source>Code:</source>
            <translation>מפתח:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="162" />
            <source>Name:</source>
            <translation>שם:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="163" />
            <source>Tel:</source>
            <translation>טלפון:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="164" />
            <source>Cel:</source>
            <translation>נייד:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="165" />
            <source>Fax:</source>
            <translation>פקס:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="166" />
            <source>Address:</source>
            <translation>כתובת:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="167" />
            <source>Area:</source>
            <translation>ישוב:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="168" />
            <source>Code:</source>
            <comment>postal code</comment>
            <translation>מיקוד:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="168" />
            <source>Area code:</source>
            <translation>מוקוד:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="169" />
            <source>E-mail:</source>
            <translation>דו"ל:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="170" />
            <source>Contact:</source>
            <translation>איש קשר:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="171" />
            <source>Remarks:</source>
            <translation>הערות:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="176" />
            <source>Customer's Sites</source>
            <translation>אתרי הלקוח</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="177" />
            <source>Add</source>
            <translation>הוסף</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="178" />
            <source>Edit</source>
            <comment>site</comment>
            <translation>ערוך</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="179" />
            <source>Delete</source>
            <comment>site</comment>
            <translation>מחק</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="180" />
            <source>Data changed but not saved, continue anyway?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="181" />
            <source>Do you really want to delete?</source>
            <translation>האם אתה בטוח שברצונך למחוק רישומה זו</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="183" />
            <source>Data been changed but NOT saved, do you want to continue?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="184" />
            <source>Do really want to delete current record?</source>
            <translation>האם אתה בטוח שברצונך למחוק רישומה זו</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="186" />
            <source>Browse</source>
            <translation>עיון</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="186" />
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <location filename="../src/masterdata/AccountForm.cpp" line="186" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>חדש</translation>
        </message>
    </context>
    <context>
        <name>masterdata::InputCheck</name>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="26" />
            <source>%1: a line break cannot be stored here.</source>
            <translation>%1: אין אפשרות לשמור כאן מעבר שורה.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="29" />
            <source>%1 holds at most %2 characters; you typed %3.</source>
            <translation>%1 מכיל לכל היותר %2 תווים; הוקלדו %3.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="42" />
            <location filename="../src/masterdata/InputCheck.cpp" line="65" />
            <source>%1 must be filled in.</source>
            <translation>יש למלא %1.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="50" />
            <source>%1 must be a whole number.</source>
            <translation>%1 חייב להיות מספר שלם.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="52" />
            <source>%1 holds at most %2 digits.</source>
            <translation>%1 מכיל לכל היותר %2 ספרות.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="56" />
            <source>%1 must be between %2 and %3.</source>
            <translation>%1 חייב להיות בין %2 ל-%3.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="74" />
            <source>%1 must be a number.</source>
            <translation>%1 חייב להיות מספר.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/InputCheck.cpp" line="85" />
            <source>%1 must be a date written as dd/mm/yyyy.</source>
            <translation>%1 חייב להיות תאריך בצורה ⁦dd/mm/yyyy⁩</translation>
        </message>
    </context>
    <context>
        <name>masterdata::ItemsModel</name>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="127" />
            <source>Item No. must be filled in.</source>
            <translation>יש למלא מפתח פריט.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="260" />
            <location filename="../src/masterdata/ItemsModel.cpp" line="325" />
            <source>Item No.</source>
            <translation>מפתח פריט</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="26" />
            <source>P</source>
            <comment>item type: plain round bar</comment>
            <translation>ע</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="28" />
            <source>R</source>
            <comment>item type: ribbed bar</comment>
            <translation>מ</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="30" />
            <source>M</source>
            <comment>item type: mesh</comment>
            <translation>ר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="32" />
            <source>W</source>
            <comment>item type: unit item</comment>
            <translation>ש</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="59" />
            <source>The type must be empty (an ordinary bar) or one of: %1, %2 (ordinary bars), %3 (mesh item), %4 (unit item).</source>
            <translation>הסוג חייב להיות ריק (מוט רגיל) או אחד מ: %1, %2 (מוטות רגילים), %3 (פריט רשת), %4 (פריט יחידה).</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="134" />
            <source>Item No. %1 exists already.</source>
            <translation>מפתח פריט %1 כבר קיים.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="140" />
            <source>The item could not be saved.</source>
            <translation>לא ניתן לשמור את הפריט.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="144" />
            <source>Correct the item number, or delete the row with Ctrl+Delete.</source>
            <translation>יש לתקן את מפתח הפריט, או למחוק את השורה ב-Ctrl+Delete.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="146" />
            <source>The change was undone.</source>
            <translation>השינוי בוטל.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="273" />
            <location filename="../src/masterdata/ItemsModel.cpp" line="329" />
            <source>Diameter</source>
            <translation>קוטר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="278" />
            <location filename="../src/masterdata/ItemsModel.cpp" line="331" />
            <source>Description</source>
            <translation>תאור פריט</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="283" />
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="285" />
            <source>Weight cannot be negative.</source>
            <translation>המשקל אינו יכול להיות שלילי.</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="327" />
            <source>Type</source>
            <translation>סוג</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="333" />
            <source>Weight (kg/m)</source>
            <translation>משקל (ק"ג/מ')</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ItemsModel.cpp" line="335" />
            <source>Stock (kg)</source>
            <translation>כמות במלאי (ק"ג)</translation>
        </message>
    </context>
    <context>
        <name>masterdata::ProcurementEditor</name>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="64" />
            <source>Name</source>
            <translation>שם הספק</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="65" />
            <source>Purchase date</source>
            <translation>תאריך הרכש</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="66" />
            <source>Delivery date</source>
            <translation>תאריך האספקה</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="68" />
            <source>Interior order</source>
            <translation>הזמנה-פנימית</translation>
        </message>
        <message>
            <location filename="../src/masterdata/ProcurementEditor.cpp" line="69" />
            <source>Remarks</source>
            <translation>הערות</translation>
        </message>
    </context>
    <context>
        <name>masterdata::SitesList</name>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="91" />
            <source>Site</source>
            <translation>שם האתר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="93" />
            <source>Address</source>
            <translation>כתובת</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="95" />
            <source>Area</source>
            <translation>ישוב</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="97" />
            <source>Contact</source>
            <translation>איש קשר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/SitesList.cpp" line="99" />
            <source>Tel</source>
            <translation>טלפון</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmAccountSearch</name>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="163" />
            <source>Acc not found</source>
            <translation>חשבון לא קיים</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="187" />
            <source>Search by - Key / Name</source>
            <translation>חיפוש לפי - מפתח \ שם</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="188" />
            <source>Enter a Key</source>
            <translation>הקלד מפתח</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="189" />
            <source>Enter a Name</source>
            <translation>הקלד שם</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmAccountSearch.cpp" line="190" />
            <source>Done</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmItems</name>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="147" />
            <source>This operation will take a while, do you want to continue?</source>
            <translation>פעולה זו עלולה להמשך זמן רב , האם להמשיך?</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="297" />
            <source>Delete record?</source>
            <translation>למחוק את הרשומה?</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="353" />
            <source>Items</source>
            <translation>פריטים</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="354" />
            <source>Stock balance calculation for selected item</source>
            <translation>חשב יתרת מלאי לנבחר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="355" />
            <source>Calc for all</source>
            <translation>חשב לכל</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="356" />
            <source>Show all</source>
            <translation>הצג הכל</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="357" />
            <source>New item</source>
            <translation>פריט חדש</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmItems.cpp" line="359" />
            <source>To add an item press "New item", Insert, or Down on the last row. Type in a cell, or press F2 or Enter, to change it; moving to another row saves the row. Ctrl+Delete deletes the current item.</source>
            <translation>להוספת פריט לחצו "פריט חדש", Insert, או חץ למטה בשורה האחרונה. לשינוי תא הקלידו בו, או לחצו F2 או Enter; המעבר לשורה אחרת שומר את השורה. Ctrl+Delete מוחק את הפריט הנוכחי.</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmProcurement</name>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="173" />
            <source>Data been changed but NOT saved, do you want to continue?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="160" />
            <source>Purchase</source>
            <translation>רכש</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="161" />
            <source>Purchase doc No.:</source>
            <translation>תעודת רכש  מס' :</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="161" />
            <source>Supplier key:</source>
            <translation>מפתח ספק:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="161" />
            <source>Name:</source>
            <translation>שם:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="162" />
            <source>Purchase date:</source>
            <translation>תאריך הרכש :</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="162" />
            <source>Delivery date:</source>
            <translation>תאריך האספקה :</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="162" />
            <source>Interior order</source>
            <translation>הזמנה-פנימית</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="163" />
            <source>Remarks:</source>
            <translation>הערות:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="163" />
            <source>Product:</source>
            <translation>מוצר:</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="163" />
            <source>Amount (kg)</source>
            <translation>כמות(ק"ג):</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="166" />
            <source>Items:</source>
            <translation>פריטים</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="167" />
            <source>F9 or double-click: choose the supplier</source>
            <translation>F9 או לחיצה כפולה: בחירת ספק</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="168" />
            <source>F9 or double-click: choose the item</source>
            <translation>F9 או לחיצה כפולה: בחירת פריט</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="169" />
            <source>Add new row</source>
            <translation>הוספת שורה חדשה</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="170" />
            <source>Delete row</source>
            <translation>מחיקת שורה</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Dia.</source>
            <translation>קוטר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Description</source>
            <translation>תיאור</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Type</source>
            <translation>סו'</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="171" />
            <source>Amount(kg)</source>
            <translation>כמות(ק"ג)</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="172" />
            <source>Browse</source>
            <translation>עיון</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="172" />
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="172" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>חדש</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="296" />
            <source>Please insert supplier</source>
            <translation>נא להכניס ספק</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmProcurement.cpp" line="326" />
            <source>Item number not found</source>
            <translation>מס' מוצר לא קיים</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmSiteAddEdit</name>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="86" />
            <source>Add / update sites</source>
            <translation>הוספה\עדכון אתרים</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Site name</source>
            <translation>שם האתר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Address</source>
            <translation>כתובת האתר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Area</source>
            <translation>ישוב</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Contact</source>
            <translation>איש קשר באתר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="87" />
            <source>Tel</source>
            <translation>טלפון</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteAddEdit.cpp" line="90" />
            <source>OK</source>
            <translation>אישור</translation>
        </message>
    </context>
    <context>
        <name>masterdata::frmSiteSearch</name>
        <message>
            <location filename="../src/masterdata/frmSiteSearch.cpp" line="91" />
            <source>Site search</source>
            <translation>חיפוש אתר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteSearch.cpp" line="92" />
            <source>Site name</source>
            <translation>שם האתר</translation>
        </message>
        <message>
            <location filename="../src/masterdata/frmSiteSearch.cpp" line="93" />
            <source>OK</source>
            <translation>אישור</translation>
        </message>
    </context>
</TS>
