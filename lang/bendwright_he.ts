<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
    <context>
        <name>app::Application</name>
        <message>
            <location filename="../src/app/Application.cpp" line="21" />
            <source>An unknown error occurred.</source>
            <translation>אירעה שגיאה לא ידועה.</translation>
        </message>
    </context>
    <context>
        <name>app::ErrorBox</name>
        <message>
            <location filename="../src/app/ErrorBox.cpp" line="24" />
            <source>Error</source>
            <translation>שגיאה</translation>
        </message>
    </context>
    <context>
        <name>app::frmMainMenu</name>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="214" />
            <source>This window is not available yet.</source>
            <translation>חלון זה עדיין אינו זמין.</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="242" />
            <source>Drusk - Bendwright System - Main Menu</source>
            <translation>תפריט ראשי - Drusk - Bendwright System</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="247" />
            <source>Orders</source>
            <translation>הזמנות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="248" />
            <source>Shapes</source>
            <translation>צורות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="249" />
            <source>Items</source>
            <translation>פריטים</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="250" />
            <source>Customers</source>
            <translation>לקוחות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="251" />
            <source>Suppliers</source>
            <translation>ספקים</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="252" />
            <source>Users</source>
            <translation>משתמשים</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="253" />
            <source>System settings</source>
            <translation>כלים\הגדרות</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="254" />
            <source>Procurement</source>
            <translation>תעודות רכש</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="255" />
            <source>Remote assistance</source>
            <translation>הפעל עזרה מרחוק</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="256" />
            <source>On Line Help</source>
            <translation>עזרה מקוונת</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="260" />
            <source>© Drusk Software. All rights reserved.</source>
            <translation>© Drusk Software. כל הזכויות שמורות.</translation>
        </message>
        <message>
            <location filename="../src/app/frmMainMenu.cpp" line="261" />
            <source>Support and contact</source>
            <translation>תמיכה ויצירת קשר</translation>
        </message>
    </context>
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
