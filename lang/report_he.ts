<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>DemoReport</name>
    <message>
        <location filename="../src/report/DemoReport.cpp" line="98"/>
        <source>Report engine demonstration</source>
        <translation>הדגמת מחולל הדוחות</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../src/report/PdfExport.cpp" line="42"/>
        <location filename="../src/report/PdfExport.cpp" line="64"/>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>RtfExport</name>
    <message>
        <location filename="../src/report/RtfExport.cpp" line="33"/>
        <location filename="../src/report/RtfExport.cpp" line="76"/>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <location filename="../src/report/XlsxExport.cpp" line="86"/>
        <location filename="../src/report/XlsxExport.cpp" line="178"/>
        <source>The file %1 could not be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="146"/>
        <location filename="../src/report/ReportPreview.cpp" line="147"/>
        <source>Print preview</source>
        <translation>תצוגה לפני הדפסה</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="148"/>
        <source>First</source>
        <translation>ראשון</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="149"/>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="150"/>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="151"/>
        <source>Last</source>
        <translation>אחרון</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="152"/>
        <source>Zoom out</source>
        <translation>הקטן</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="153"/>
        <source>Zoom in</source>
        <translation>הגדל</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="154"/>
        <source>Print</source>
        <translation>הדפס</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="155"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="156"/>
        <source>Save as a PDF file</source>
        <translation>שמור כקובץ PDF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="157"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="158"/>
        <source>Save as an Excel workbook</source>
        <translation>שמור כחוברת Excel</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="159"/>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="160"/>
        <source>Save as a rich-text document</source>
        <translation>שמור כמסמך RTF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="161"/>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="164"/>
        <location filename="../src/report/ReportPreview.cpp" line="257"/>
        <source>Page width</source>
        <translation>רוחב העמוד</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="183"/>
        <source>Preparing the report...</source>
        <translation>מכין את הדוח...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="183"/>
        <location filename="../src/report/ReportPreview.cpp" line="362"/>
        <location filename="../src/report/ReportPreview.cpp" line="401"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="188"/>
        <source>Preparing page %1...</source>
        <translation>מכין עמוד %1...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="223"/>
        <source>of %1</source>
        <translation>מתוך %1</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="302"/>
        <source>There are no pages to show.</source>
        <translation>אין עמודים להצגה.</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="343"/>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="347"/>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>חוברות Excel (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="351"/>
        <source>Rich-text documents (*.rtf)</source>
        <translation>מסמכי RTF (*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="355"/>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="362"/>
        <source>Exporting...</source>
        <translation>מייצא...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="366"/>
        <source>Exporting page %1 of %2...</source>
        <translation>מייצא עמוד %1 מתוך %2...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="398"/>
        <source>No printer is available.</source>
        <translation>אין מדפסת זמינה.</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="401"/>
        <source>Printing...</source>
        <translation>מדפיס...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="417"/>
        <source>Printing page %1...</source>
        <translation>מדפיס עמוד %1...</translation>
    </message>
</context>
</TS>
