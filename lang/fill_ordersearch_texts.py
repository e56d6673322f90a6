#!/usr/bin/env python3
"""Fills the Hebrew and Arabic texts of the order search into lang/ordersearch_he.ts and _ar.ts.

Run after lupdate:
  lupdate -locations none -I src src/orders/frmOrderSearch.cpp src/orders/frmOrderSearch.h \
          src/orders/OrderSearchModel.cpp src/orders/OrderSearchModel.h \
          -ts lang/ordersearch_he.ts lang/ordersearch_ar.ts -no-obsolete
then:     python3 lang/fill_ordersearch_texts.py
"""
import sys

from tsfill import fill_pair

TEXTS = {
    "Search order": ("חיפוש הזמנה", "البحث عن طلبية"),
    # Criteria.
    "Order No.:": ("מס' הזמנה", "رقم الطلبية"),
    "From:": ("מ:", "من:"),
    "To:": ("עד:", "إلى:"),
    "Order date": ("תאריך הזמנה", "تاريخ الطلبية"),
    "Customer No.": ("מס' לקוח", "رقم الزبون"),
    "Cst.Name": ("שם לקוח", "اسم الزبون"),
    "Starts with": ("מתחיל ב-", "يبدأ بـ"),
    "Contains": ("מכיל את -", "يحتوي على"),
    "Filter by": ("סינון לפי", "تصفية حسب"),
    "Site name:": ("שם האתר:", "اسم الموقع:"),
    "City:": ("ישוב:", "البلدة:"),
    "Address:": ("כתובת:", "العنوان:"),
    "Contact:": ("איש קשר:", "جهة الاتصال:"),
    "Phone:": ("טלפון:", "الهاتف:"),
    "Clear": ("נקה ", "مسح"),
    "Customer's order no.:": ("מס' משני:", "رقم طلبية الزبون:"),
    # The closing filter, in the loading wording.
    "Loading in the order": ("סוג העמסה בהזמנה", "نوع التحميل في الطلبية"),
    "All": ("הכל", "الكل"),
    "Without loading": ("ללא העמסה", "بدون تحميل"),
    "Partial loading": ("העמסה חלקית", "تحميل جزئي"),
    "Load all": ("העמסה מלאה", "تحميل كامل"),
    "Current worker only.": ("עובד נוכחי בלבד.", "العامل الحالي فقط."),
    "Compute loaded weight": ("חשב משקל הועמס", "احسب الوزن المحمّل"),
    "Compute closed weight": ("חשב משקל נסגר", "احسب الوزن المغلق"),
    "Closed status \\ loading": ("סטטוס סגור \\ העמסה", "حالة مغلق \\ تحميل"),
    "Closed \\ loaded": ("נסגר \\ הועמס", "مغلق \\ محمّل"),
    "Lock list.": ("נעילת רשימה.", "قفل القائمة."),
    "Order by": ("מיון לפי  ", "ترتيب حسب"),
    ("Order No.", "sort"): ("מס' הזמנה.", "رقم الطلبية."),
    "Order date.": ("תאריך הזמנה.", "تاريخ الطلبية."),
    ("Customer No.", "sort"): ("מס' לקוח.", "رقم الزبون."),
    "Customer name.": ("שם לקוח.", "اسم الزبون."),
    "From big to small": ("מגדול לקטן", "من الأكبر إلى الأصغر"),
    "Locating by Weighing :": ("איתור לפי תעודת העמסה", "البحث حسب شهادة التحميل"),
    "Doc.no.:": ("מספר תעודה:", "رقم الشهادة:"),
    "Locate": ("איתור", "بحث"),
    "Search": ("חפש", "ابحث"),
    "Print": ("הדפסה", "طباعة"),
    "Print the list": ("הדפסה ", "طباعة القائمة"),
    "No Data": ("אין נתונים", "لا توجد بيانات"),
    "This window is not available yet.": ("חלון זה עדיין אינו זמין.", "هذه النافذة غير متاحة بعد."),
    # Grid titles.
    "Order No.": ("מס' הזמנה", "رقم الطلبية"),
    "Date": ("תאריך", "التاريخ"),
    "Customer": ("שם הלקוח", "الزبون"),
    "Cust. Order": ("ה.לקוח", "طلبية الزبون"),
    "Site": ("שם האתר", "الموقع"),
    "Address": ("כתובת", "العنوان"),
    "Loaded": ("הועמס", "محمّل"),
    "Closed": ("נסגר", "مغلق"),
    "Weight": ("משקל", "الوزن"),
}

if __name__ == "__main__":
    sys.exit(fill_pair("ordersearch", TEXTS))
