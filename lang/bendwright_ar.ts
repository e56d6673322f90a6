<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>widgets::RecordCommandColumn</name>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="165" />
            <source>New</source>
            <translation>جديد</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="166" />
            <source>New - (F1)</source>
            <translation>جديد - (F1)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="167" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="168" />
            <source>Save - (F10)</source>
            <translation>حفظ - (F10)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="169" />
            <source>Previous</source>
            <translation>السابق</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="170" />
            <source>Previous - (F5)</source>
            <translation>السابق - (F5)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="171" />
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="172" />
            <source>Next - (F6)</source>
            <translation>التالي - (F6)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="173" />
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="174" />
            <source>Search - (F7)</source>
            <translation>بحث - (F7)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="175" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="176" />
            <source>Delete - (F8)</source>
            <translation>حذف - (F8)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="178" />
            <source>Browse</source>
            <translation>تصفح</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="179" />
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="180" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>جديد</translation>
        </message>
    </context>
</TS>
