<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
    <context>
        <name>widgets::RecordCommandColumn</name>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="165" />
            <source>New</source>
            <translation>חדש</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="166" />
            <source>New - (F1)</source>
            <translation>חדש - (F1)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="167" />
            <source>Save</source>
            <translation>שמירה</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="168" />
            <source>Save - (F10)</source>
            <translation>שמירה - (F10)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="169" />
            <source>Previous</source>
            <translation>הקודם</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="170" />
            <source>Previous - (F5)</source>
            <translation>הקודם - (F5)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="171" />
            <source>Next</source>
            <translation>הבא</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="172" />
            <source>Next - (F6)</source>
            <translation>הבא - (F6)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="173" />
            <source>Search</source>
            <translation>חיפוש</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="174" />
            <source>Search - (F7)</source>
            <translation>חיפוש - (F7)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="175" />
            <source>Delete</source>
            <translation>מחיקה</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="176" />
            <source>Delete - (F8)</source>
            <translation>מחיקה - (F8)</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="178" />
            <source>Browse</source>
            <translation>עיון</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="179" />
            <source>Edit</source>
            <translation>עריכה</translation>
        </message>
        <message>
            <location filename="../src/widgets/RecordCommandColumn.cpp" line="180" />
            <source>New</source>
            <comment>editing state</comment>
            <translation>חדש</translation>
        </message>
    </context>
</TS>
