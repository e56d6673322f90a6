<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>DemoReport</name>
    <message>
        <location filename="../src/report/DemoReport.cpp" line="98"/>
        <source>Report engine demonstration</source>
        <translation>عرض توضيحي لمحرك التقارير</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../src/report/PdfExport.cpp" line="42"/>
        <location filename="../src/report/PdfExport.cpp" line="64"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>RtfExport</name>
    <message>
        <location filename="../src/report/RtfExport.cpp" line="33"/>
        <location filename="../src/report/RtfExport.cpp" line="76"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <location filename="../src/report/XlsxExport.cpp" line="86"/>
        <location filename="../src/report/XlsxExport.cpp" line="178"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="146"/>
        <location filename="../src/report/ReportPreview.cpp" line="147"/>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="148"/>
        <source>First</source>
        <translation>الأولى</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="149"/>
        <source>Previous</source>
        <translation>السابقة</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="150"/>
        <source>Next</source>
        <translation>التالية</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="151"/>
        <source>Last</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="152"/>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="153"/>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="154"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="155"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="156"/>
        <source>Save as a PDF file</source>
        <translation>حفظ كملف PDF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="157"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="158"/>
        <source>Save as an Excel workbook</source>
        <translation>حفظ كمصنف Excel</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="159"/>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="160"/>
        <source>Save as a rich-text document</source>
        <translation>حفظ كمستند RTF</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="161"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="164"/>
        <location filename="../src/report/ReportPreview.cpp" line="257"/>
        <source>Page width</source>
        <translation>عرض الصفحة</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="183"/>
        <source>Preparing the report...</source>
        <translation>جارٍ إعداد التقرير...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="183"/>
        <location filename="../src/report/ReportPreview.cpp" line="362"/>
        <location filename="../src/report/ReportPreview.cpp" line="401"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="188"/>
        <source>Preparing page %1...</source>
        <translation>جارٍ إعداد الصفحة %1...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="223"/>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="302"/>
        <source>There are no pages to show.</source>
        <translation>لا توجد صفحات للعرض.</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="343"/>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="347"/>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>مصنفات Excel (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="351"/>
        <source>Rich-text documents (*.rtf)</source>
        <translation>مستندات RTF (*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="355"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="362"/>
        <source>Exporting...</source>
        <translation>جارٍ التصدير...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="366"/>
        <source>Exporting page %1 of %2...</source>
        <translation>جارٍ تصدير الصفحة %1 من %2...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="398"/>
        <source>No printer is available.</source>
        <translation>لا تتوفر طابعة.</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="401"/>
        <source>Printing...</source>
        <translation>جارٍ الطباعة...</translation>
    </message>
    <message>
        <location filename="../src/report/ReportPreview.cpp" line="417"/>
        <source>Printing page %1...</source>
        <translation>جارٍ طباعة الصفحة %1...</translation>
    </message>
</context>
</TS>
