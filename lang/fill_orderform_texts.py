#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the order form and the order-lines grids into lang/orderform_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/orders/frmOrders.cpp src/orders/frmOrders.h src/orders/OrderEditor.cpp \
          src/orders/OrderEditor.h src/orders/OrderLinesModel.cpp src/orders/OrderLinesModel.h \
          src/orders/OrderWindows.cpp src/orders/OrderWindows.h \
          -ts lang/orderform_he.ts lang/orderform_ar.ts -no-obsolete
then:     python3 lang/fill_orderform_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    # Order colours.
    "White": ("לבן", "أبيض"),
    "Green": ("ירוק", "أخضر"),
    "Yellow": ("צהוב", "أصفر"),
    "Red": ("אדום", "أحمر"),
    "Blue": ("כחול", "أزرق"),
    "Brown": ("חום", "بني"),
    "Orange": ("כתום", "برتقالي"),
    "Purple": ("סגול", "بنفسجي"),
    "Light blue": ("תכלת", "أزرق فاتح"),
    "Pink": ("ורוד", "وردي"),
    # Checks of the header.
    "Customer No. doesn't exist": ("מס' לקוח לא קיים", "رقم الزبون غير موجود"),
    "Order date": ("תאריך הזמנה", "تاريخ الطلبية"),
    "Request date": ("תאריך דרישה", "تاريخ الطلب"),
    "Supply date": ("תאריך האספקה", "تاريخ التوريد"),
    # The date pattern is isolated left to right and ends the sentence without a stop, which a
    # right-to-left line would put against its "dd".
    "%1 must be a date written as dd/mm/yyyy.": ("%1 חייב להיות תאריך בצורה \u2066dd/mm/yyyy\u2069", "%1 يجب أن يكون تاريخًا بالشكل \u2066dd/mm/yyyy\u2069"),
    "Customer's Order#": ("מס' הזמנה-משני", "رقم طلبية الزبون"),
    "Site No.": ("מס' האתר", "رقم الموقع"),
    "Name": ("לכבוד", "الاسم"),
    "Applicant": ("שם המזמין", "مقدم الطلب"),
    "Site name": ("שם האתר", "اسم الموقع"),
    "Address": ("כתובת", "العنوان"),
    "City": ("ישוב", "البلدة"),
    "Contact": ("איש קשר", "جهة الاتصال"),
    "Phone": ("טלפון", "الهاتف"),
    "This order was deleted at another workstation.": ("הזמנה זו נמחקה בעמדה אחרת.", "تم حذف هذه الطلبية في محطة عمل أخرى."),
    "Created by: ": ("נוצר ע'י: ", "أنشأها: "),
    "Closed : ": ("סגור : ", "مغلق : "),
    ", not : ": (", לא : ", ", غير مغلق : "),
    # Grid titles.
    "No.": ("שורה", "سطر"),
    "type": ("סו'", "نوع"),
    "Diam.": ("קוטר", "القطر"),
    "Length": ("אורך", "الطول"),
    "Amount": ("כמות", "الكمية"),
    "Shape": ("צורה", "الشكل"),
    "Weight": ("משקל", "الوزن"),
    "Pro'": ("ע'", "مع'"),
    "Pkg'": ("חב'", "رز'"),
    "Remarks": ("הערות", "ملاحظات"),
    "L.D.": ("ת.הע'", "ش.تح'"),
    "Status": ("סטטוס", "الحالة"),
    "Code#": ("סריאל#", "تسلسلي#"),
    "Item code": ("קודפריט", "رمز الصنف"),
    "User": ("משתמש", "المستخدم"),
    # The window.
    "Order": ("הזמנות", "الطلبيات"),
    "Order No. :": ("הזמנה מס' :", "طلبية رقم :"),
    "Order date :": ("תאריך הזמנה :", "تاريخ الطلبية :"),
    "Customer No.:": ("מפתח:", "رقم الزبون:"),
    "Name:": ("לכבוד:", "الاسم:"),
    "Customer's Order#:": ("מס' הזמנה-משני:", "رقم طلبية الزبون:"),
    "Applicant:": ("שם המזמין :", "مقدم الطلب :"),
    "Request date :": ("תאריך דרישה :", "تاريخ الطلب :"),
    "Supply date :": ("תאריך האספקה :", "تاريخ التوريد :"),
    "Site No.:": ("מס' האתר:", "رقم الموقع:"),
    "Site name:": ("שם האתר:", "اسم الموقع:"),
    "Address:": ("כתובת:", "العنوان:"),
    "City:": ("ישוב:", "البلدة:"),
    "Contact:": ("איש קשר:", "جهة الاتصال:"),
    "Phone:": ("טלפון:", "الهاتف:"),
    "Remarks:": ("הערות:", "ملاحظات:"),
    "Colour:": ("צבע:", "اللون:"),
    "Total weight:": ('סה"כ משקל:', "الوزن الكلي:"),
    "Site Description": ("פריטי האתר", "تفاصيل الموقع"),
    "Order items": ("פריטי ההזמנה", "أصناف الطلبية"),
    "List locked": ("נעילת רשימה", "القائمة مقفلة"),
    "State:": ("מצב:", "الحالة:"),
    "Total Orders": ("סה\"כ הזמנות", "مجموع الطلبيات"),
    "Browse": ("הצגה", "عرض"),
    "Edit": ("עריכה", "تحرير"),
    ("New", "editing state"): ("חדש", "جديد"),
    "Data been changed without saving, do you want to continue?": (
        "נתונים השתנו אך לא  נשמרו , האם להמשיך?",
        "تم تغيير البيانات دون حفظ، هل تريد المتابعة؟",
    ),
    "Do you really want to delete current order?": (
        "האם אתה בטוח שברצונך למחוק הזמנה זו",
        "هل أنت متأكد أنك تريد حذف هذه الطلبية؟",
    ),
    "New": ("חדש", "جديد"),
    "Save": ("שמירה", "حفظ"),
    "Search": ("חיפוש", "بحث"),
    "Delete": ("מחיקה", "حذف"),
    ("Delete", "order item"): ("מחיקה", "حذف"),
    "Print": ("הדפס", "طباعة"),
    "Loading": ("העמסה", "تحميل"),
    "Enter the real weight and make a weighing document": (
        "הזנת המשקל האמתי - והפקת תעודת שקילה",
        "إدخال الوزن الفعلي - وإصدار شهادة وزن",
    ),
    "Change the status of the items": ("שינוי סטטוס הפרטים", "تغيير حالة الأصناف"),
    "Copy": ("העתק", "نسخ"),
    "Copy items to another order": ("העתקה פריטים להזמנה אחרת", "نسخ أصناف إلى طلبية أخرى"),
    "Export": ("יצוא", "تصدير"),
    "Import": ("יבוא", "استيراد"),
    "Add": ("הוספה", "إضافة"),
    "Add items to the order": ("הוספת פריטים להזמנה", "إضافة أصناف إلى الطلبية"),
    "Delete an item from the order": ("מחיקת פריט מהזמנה", "حذف صنف من الطلبية"),
    "Move row up": ("הזזת שורה למעלה", "نقل السطر إلى الأعلى"),
    "Move row down": ("הזזת שורה למטה", "نقل السطر إلى الأسفل"),
    "Recompute the order's totals": ("חישוב מחדש של סיכומי ההזמנה", "إعادة حساب مجاميع الطلبية"),
    "Auto Num' packages": ("ספרור חבילות אוטומטי", "ترقيم الرزم تلقائيًا"),
    "sort": ("מיון", "فرز"),
    "Sort by package": ("מיון לפי חבילה", "فرز حسب الرزمة"),
    "Show the weight breakdown in the loading document": (
        "הצג פירוט המשקל ב-ת.העמסה",
        "عرض تفصيل الوزن في شهادة التحميل",
    ),
    "Ctrl+Enter   :   print the loading document": (
        "Ctrl+Enter   :   הדפסת תעודת ההעמסה",
        "Ctrl+Enter   :   طباعة شهادة التحميل",
    ),
    "Ctrl+Delete :   delete the loading document": (
        "Ctrl+Delete :   מחיקת תעודת ההעמסה",
        "Ctrl+Delete :   حذف شهادة التحميل",
    ),
    "This window is not available yet.": ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    "You must enter customer key": ("חובה להכניס מפתח לקוח", "يجب إدخال رقم الزبون"),
    "Site No. not exist": ("מס' אתר לא קיים", "رقم الموقع غير موجود"),
    "Sites list is empty": ("רשימת האתרים ריקה", "قائمة المواقع فارغة"),
    "Do you really want to delete item?": ("האם אתה בטוח שברצונך למחוק הפריט", "هل أنت متأكد أنك تريد حذف الصنف؟"),
    "Do you really want to delete current row?": (
        "האם אתה בטוח שברצונך למחוק שורה זו",
        "هل أنت متأكد أنك تريد حذف هذا السطر؟",
    ),
    "This operation is blocked": ("פעולה זו חסומה", "هذه العملية محظورة"),
    "Do you want to delete the loading document?": (
        "האם ברצונך למחוק תעודת ההעמסה",
        "هل تريد حذف شهادة التحميل؟",
    ),
    "Do you really want to delete loading document No. ": (
        "האם אתה בטוח שברצונך למחוק תעודת ההעמסה מס' ",
        "هل أنت متأكد أنك تريد حذف شهادة التحميل رقم ",
    ),
}

if __name__ == "__main__":
    sys.exit(fill_pair("orderform", TEXTS))
