<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>orders::OrderEditor</name>
        <message>
            <source>White</source>
            <translation>לבן</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>ירוק</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>צהוב</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>אדום</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>כחול</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>חום</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>כתום</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>סגול</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>תכלת</translation>
        </message>
        <message>
            <source>Pink</source>
            <translation>ורוד</translation>
        </message>
        <message>
            <source>Customer No. doesn't exist</source>
            <translation>מס' לקוח לא קיים</translation>
        </message>
        <message>
            <source>Order date</source>
            <translation>תאריך הזמנה</translation>
        </message>
        <message>
            <source>Request date</source>
            <translation>תאריך דרישה</translation>
        </message>
        <message>
            <source>Supply date</source>
            <translation>תאריך האספקה</translation>
        </message>
        <message>
            <source>%1 must be a date written as dd/mm/yyyy.</source>
            <translation>%1 חייב להיות תאריך בצורה ⁦dd/mm/yyyy⁩</translation>
        </message>
        <message>
            <source>Customer's Order#</source>
            <translation>מס' הזמנה-משני</translation>
        </message>
        <message>
            <source>Site No.</source>
            <translation>מס' האתר</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>לכבוד</translation>
        </message>
        <message>
            <source>Applicant</source>
            <translation>שם המזמין</translation>
        </message>
        <message>
            <source>Site name</source>
            <translation>שם האתר</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>כתובת</translation>
        </message>
        <message>
            <source>City</source>
            <translation>ישוב</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>איש קשר</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>טלפון</translation>
        </message>
        <message>
            <source>This order was deleted at another workstation.</source>
            <translation>הזמנה זו נמחקה בעמדה אחרת.</translation>
        </message>
        <message>
            <source>Created by: </source>
            <translation>נוצר ע'י: </translation>
        </message>
        <message>
            <source>Closed : </source>
            <translation>סגור : </translation>
        </message>
        <message>
            <source>, not : </source>
            <translation>, לא : </translation>
        </message>
        <message>
            <source>Site No. not exist</source>
            <translation>מס' אתר לא קיים</translation>
        </message>
    </context>
    <context>
        <name>orders::OrderLinesModel</name>
        <message>
            <source>No.</source>
            <translation>שורה</translation>
        </message>
        <message>
            <source>type</source>
            <translation>סו'</translation>
        </message>
        <message>
            <source>Diam.</source>
            <translation>קוטר</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>אורך</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>כמות</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>צורה</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
        <message>
            <source>Pro'</source>
            <translation>ע'</translation>
        </message>
        <message>
            <source>Pkg'</source>
            <translation>חב'</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>הערות</translation>
        </message>
        <message>
            <source>L.D.</source>
            <translation>ת.הע'</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>סטטוס</translation>
        </message>
        <message>
            <source>Code#</source>
            <translation>סריאל#</translation>
        </message>
        <message>
            <source>Item code</source>
            <translation>קודפריט</translation>
        </message>
        <message>
            <source>User</source>
            <translation>משתמש</translation>
        </message>
    </context>
    <context>
        <name>orders::frmOrders</name>
        <message>
            <source>Order</source>
            <translation>הזמנות</translation>
        </message>
        <message>
            <source>Order No. :</source>
            <translation>הזמנה מס' :</translation>
        </message>
        <message>
            <source>Order date :</source>
            <translation>תאריך הזמנה :</translation>
        </message>
        <message>
            <source>Customer No.:</source>
            <translation>מפתח:</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>לכבוד:</translation>
        </message>
        <message>
            <source>Customer's Order#:</source>
            <translation>מס' הזמנה-משני:</translation>
        </message>
        <message>
            <source>Applicant:</source>
            <translation>שם המזמין :</translation>
        </message>
        <message>
            <source>Request date :</source>
            <translation>תאריך דרישה :</translation>
        </message>
        <message>
            <source>Supply date :</source>
            <translation>תאריך האספקה :</translation>
        </message>
        <message>
            <source>Site No.:</source>
            <translation>מס' האתר:</translation>
        </message>
        <message>
            <source>Site name:</source>
            <translation>שם האתר:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>כתובת:</translation>
        </message>
        <message>
            <source>City:</source>
            <translation>ישוב:</translation>
        </message>
        <message>
            <source>Contact:</source>
            <translation>איש קשר:</translation>
        </message>
        <message>
            <source>Phone:</source>
            <translation>טלפון:</translation>
        </message>
        <message>
            <source>Remarks:</source>
            <translation>הערות:</translation>
        </message>
        <message>
            <source>Colour:</source>
            <translation>צבע:</translation>
        </message>
        <message>
            <source>Total weight:</source>
            <translation>סה"כ משקל:</translation>
        </message>
        <message>
            <source>Site Description</source>
            <translation>פריטי האתר</translation>
        </message>
        <message>
            <source>Order items</source>
            <translation>פריטי ההזמנה</translation>
        </message>
        <message>
            <source>List locked</source>
            <translation>נעילת רשימה</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>הצגה</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <source>New</source>
            <comment>editing state</comment>
            <translation>חדש</translation>
        </message>
        <message>
            <source>Data been changed without saving, do you want to continue?</source>
            <translation>נתונים השתנו אך לא  נשמרו , האם להמשיך?</translation>
        </message>
        <message>
            <source>Do you really want to delete current order?</source>
            <translation>האם אתה בטוח שברצונך למחוק הזמנה זו</translation>
        </message>
        <message>
            <source>New</source>
            <translation>חדש</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>שמירה</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>חיפוש</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>מחיקה</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>הדפס</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>העמסה</translation>
        </message>
        <message>
            <source>Enter the real weight and make a weighing document</source>
            <translation>הזנת המשקל האמתי - והפקת תעודת שקילה</translation>
        </message>
        <message>
            <source>Change the status of the items</source>
            <translation>שינוי סטטוס הפרטים</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>העתק</translation>
        </message>
        <message>
            <source>Copy items to another order</source>
            <translation>העתקה פריטים להזמנה אחרת</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>יצוא</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>יבוא</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>הוספה</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>order item</comment>
            <translation>מחיקה</translation>
        </message>
        <message>
            <source>Delete an item from the order</source>
            <translation>מחיקת פריט מהזמנה</translation>
        </message>
        <message>
            <source>Move row up</source>
            <translation>הזזת שורה למעלה</translation>
        </message>
        <message>
            <source>Move row down</source>
            <translation>הזזת שורה למטה</translation>
        </message>
        <message>
            <source>Auto Num' packages</source>
            <translation>ספרור חבילות אוטומטי</translation>
        </message>
        <message>
            <source>sort</source>
            <translation>מיון</translation>
        </message>
        <message>
            <source>Sort by package</source>
            <translation>מיון לפי חבילה</translation>
        </message>
        <message>
            <source>Show the weight breakdown in the loading document</source>
            <translation>הצג פירוט המשקל ב-ת.העמסה</translation>
        </message>
        <message>
            <source>Ctrl+Enter   :   print the loading document</source>
            <translation>Ctrl+Enter   :   הדפסת תעודת ההעמסה</translation>
        </message>
        <message>
            <source>Ctrl+Delete :   delete the loading document</source>
            <translation>Ctrl+Delete :   מחיקת תעודת ההעמסה</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
        <message>
            <source>You must enter customer key</source>
            <translation>חובה להכניס מפתח לקוח</translation>
        </message>
        <message>
            <source>Customer No. doesn't exist</source>
            <translation>מס' לקוח לא קיים</translation>
        </message>
        <message>
            <source>Site No. not exist</source>
            <translation>מס' אתר לא קיים</translation>
        </message>
        <message>
            <source>Sites list is empty</source>
            <translation>רשימת האתרים ריקה</translation>
        </message>
        <message>
            <source>Do you really want to delete item?</source>
            <translation>האם אתה בטוח שברצונך למחוק הפריט</translation>
        </message>
        <message>
            <source>Do you really want to delete current row?</source>
            <translation>האם אתה בטוח שברצונך למחוק שורה זו</translation>
        </message>
        <message>
            <source>This operation is blocked</source>
            <translation>פעולה זו חסומה</translation>
        </message>
        <message>
            <source>Do you want to delete the loading document?</source>
            <translation>האם ברצונך למחוק תעודת ההעמסה</translation>
        </message>
        <message>
            <source>Do you really want to delete loading document No. </source>
            <translation>האם אתה בטוח שברצונך למחוק תעודת ההעמסה מס' </translation>
        </message>
        <message>
            <source>State:</source>
            <translation>מצב:</translation>
        </message>
        <message>
            <source>Total Orders</source>
            <translation>סה"כ הזמנות</translation>
        </message>
        <message>
            <source>Add items to the order</source>
            <translation>הוספת פריטים להזמנה</translation>
        </message>
        <message>
            <source>Recompute the order's totals</source>
            <translation>חישוב מחדש של סיכומי ההזמנה</translation>
        </message>
    </context>
</TS>
