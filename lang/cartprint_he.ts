<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>printing::frmCartPrint</name>
        <message>
            <source>Serial, code</source>
            <translation>קוד# - סידורי</translation>
        </message>
        <message>
            <source>Package No.</source>
            <translation>מס' חבילה</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>פריט</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>צורה</translation>
        </message>
        <message>
            <source>Process</source>
            <translation>עיבוד</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>אורך</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>משקל</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>כמות</translation>
        </message>
        <message>
            <source>Weight Certificate</source>
            <translation>ת.שקילה</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>הערות</translation>
        </message>
        <message>
            <source>Item Code</source>
            <translation>קוד פריט</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
        <message>
            <source>No data to display</source>
            <translation>אין נתונים להצגה!</translation>
        </message>
        <message>
            <source>Print wizard for Orders, Tickets</source>
            <translation>אשף הדפסת הזמנות\פתקיות</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>הזמנה מספר :</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>עד :</translation>
        </message>
        <message>
            <source>Summary of All</source>
            <translation>סיכום הכל</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>העמסה</translation>
        </message>
        <message>
            <source>Loading documents only</source>
            <translation>תעודות העמסה בלבד</translation>
        </message>
        <message>
            <source>Show rows</source>
            <translation>הצג שורות</translation>
        </message>
        <message>
            <source>Advanced - by the order search</source>
            <translation>מתקדם - לפי חפוש הזמנות</translation>
        </message>
        <message>
            <source>Print packages</source>
            <translation>הדפס חבילות</translation>
        </message>
        <message>
            <source>From package:</source>
            <translation>מחבילה:</translation>
        </message>
        <message>
            <source>To package:</source>
            <translation>עד חבילה:</translation>
        </message>
        <message>
            <source>Advanced printing</source>
            <translation>הדפסה מתקדמת</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>מ:</translation>
        </message>
        <message>
            <source>Loading documents</source>
            <translation>תעודות העמסה</translation>
        </message>
        <message>
            <source>ALL.</source>
            <translation>הכל.</translation>
        </message>
        <message>
            <source>With Weighing only.</source>
            <translation>עם העמסה בלבד.</translation>
        </message>
        <message>
            <source>Without Weighing only.</source>
            <translation>ללא העמסה בלבד.</translation>
        </message>
        <message>
            <source>Loading#:</source>
            <translation>העמסה#:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>סטטוס:</translation>
        </message>
        <message>
            <source>Print tickets in colour only:</source>
            <translation>הדפס פתקיות בצבע בלבד:</translation>
        </message>
        <message>
            <source>Titles and printers</source>
            <translation>כותרות ומדפסות</translation>
        </message>
        <message>
            <source>Title \ company name to print:</source>
            <translation>כותרת \ שם חברה להדפסה:</translation>
        </message>
        <message>
            <source>Order sheet title:</source>
            <translation>כותרת ההזמנה:</translation>
        </message>
        <message>
            <source>Ticket printer:</source>
            <translation>מדפסת פתקיות:</translation>
        </message>
        <message>
            <source>Order printer:</source>
            <translation>מדפסת הזמנות:</translation>
        </message>
        <message>
            <source>Page size:</source>
            <translation>גודל דף:</translation>
        </message>
        <message>
            <source>Calculating Non cutting length.</source>
            <translation>חישוב אורכים ללא חיתוך.</translation>
        </message>
        <message>
            <source>Ticket options</source>
            <translation>אפשרויות הדפסת פתקיות</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>אנכי</translation>
        </message>
        <message>
            <source>Show the flat length \ PIN.</source>
            <translation>הצג האורך השטוח \ PIN.</translation>
        </message>
        <message>
            <source>Show a large font</source>
            <translation>הצג פונט גדול</translation>
        </message>
        <message>
            <source>Print a separate ticket for every pile.</source>
            <translation>הדפס פתקית נפרדת לכל כלונס.</translation>
        </message>
        <message>
            <source>Print the spiral details in the centre of the shape.</source>
            <translation>הדפס פירוט הספירלה במרכז הצורה.</translation>
        </message>
        <message>
            <source>Show serial number \ item code.</source>
            <translation>הצג מספר סדורי\קוד פריט.</translation>
        </message>
        <message>
            <source>The item code as the running number</source>
            <translation>קוד הפריט במקום המספר הרץ</translation>
        </message>
        <message>
            <source>Print the weight on the tickets.</source>
            <translation>הדפס המשקל על הפתקיות.</translation>
        </message>
        <message>
            <source>Grouped by similar rows</source>
            <translation>מקובצים לפי שורות זהים.</translation>
        </message>
        <message>
            <source>Ignore the remarks</source>
            <translation>התעלם מהערות בקיבוץ</translation>
        </message>
        <message>
            <source>Print a PDF417 barcode.</source>
            <translation>הדפס ברקוד PDF417.</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>מיון</translation>
        </message>
        <message>
            <source>First sort</source>
            <translation>מיון ראשון</translation>
        </message>
        <message>
            <source>Second sort</source>
            <translation>מיון שני</translation>
        </message>
        <message>
            <source>Third sort</source>
            <translation>מיון שלישי</translation>
        </message>
        <message>
            <source>Fourth sort</source>
            <translation>מיון רביעי</translation>
        </message>
        <message>
            <source>Fifth sort</source>
            <translation>מיון חמישי</translation>
        </message>
        <message>
            <source>Order \ loading printing options</source>
            <translation>אפשרויות הדפסת ההזמנה \ העמסה</translation>
        </message>
        <message>
            <source>Show weight in row on printing</source>
            <translation>הצג המשקל שורת הפריט בהדפסה.</translation>
        </message>
        <message>
            <source>Hide "Shape" on printing</source>
            <translation>הסתר "תמונת הצורה" בהדפסה.</translation>
        </message>
        <message>
            <source>Show total weight and amount on printing</source>
            <translation>הצג סיכומי המשקל והכמות בהדפסה.</translation>
        </message>
        <message>
            <source>Show total weight by diameter on printing</source>
            <translation>הצג סיכומי משקל לפי קוטר בהדפסה.</translation>
        </message>
        <message>
            <source>Show total numbers of bars by diameter/Pro.</source>
            <translation>הצג סיכומי כמות מוטות לפי קוטר\עיבוד.</translation>
        </message>
        <message>
            <source>Show remarks printing.</source>
            <translation>הצג הערות בהדפסת הזמנה.</translation>
        </message>
        <message>
            <source>Up/Dn</source>
            <translation>Up/Dn</translation>
        </message>
        <message>
            <source>First Page only.</source>
            <translation>First Page only.</translation>
        </message>
        <message>
            <source>Show the customer key on printing.</source>
            <translation>הצג מפתח הלקוח בהדפסה.</translation>
        </message>
        <message>
            <source>Show the item code column on printing.</source>
            <translation>הצג עמודת קוד פריט בהדפסה.</translation>
        </message>
        <message>
            <source>Item code \ serial#</source>
            <translation>קוד פריט \ סריאל#</translation>
        </message>
        <message>
            <source>Show the maximum \ minimum totals.</source>
            <translation>הצג סכומי המקסימלי \ המינימלי.</translation>
        </message>
        <message>
            <source>Hide the detail rows on printing.</source>
            <translation>הסתר "שורות הפירוט" בהדפסה.</translation>
        </message>
        <message>
            <source>Print ticket</source>
            <translation>הדפס פתקיות</translation>
        </message>
        <message>
            <source>Print order</source>
            <translation>הדפס הזמנה</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>מותאם</translation>
        </message>
        <message>
            <source>No line of this selection gives a machine record:</source>
            <translation>אף שורה בבחירה זו אינה נותנת רשומת מכונה:</translation>
        </message>
        <message>
            <source>Export for machines</source>
            <translation>ייצוא למכונות</translation>
        </message>
        <message>
            <source>Machine files (*.abs);;All files (*)</source>
            <translation>קבצי מכונה (*.abs);;כל הקבצים (*)</translation>
        </message>
        <message>
            <source>The machine file was not written:</source>
            <translation>קובץ המכונה לא נכתב:</translation>
        </message>
        <message>
            <source>Lines without a machine record:</source>
            <translation>שורות ללא רשומת מכונה:</translation>
        </message>
        <message>
            <source>The bending-machine records (BVBS) of the selected lines, as a file</source>
            <translation>רשומות מכונת הכיפוף (BVBS) של השורות הנבחרות, כקובץ</translation>
        </message>
        <message>
            <source>Machine records written: %1, to %2</source>
            <translation>נכתבו רשומות מכונה: %1, אל %2</translation>
        </message>
        <message>
            <source>F9: the first order from a date</source>
            <translation>F9: ההזמנה הראשונה מתאריך</translation>
        </message>
        <message>
            <source>F9: the last order up to a date</source>
            <translation>F9: ההזמנה האחרונה עד תאריך</translation>
        </message>
    </context>
</TS>
