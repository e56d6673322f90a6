<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>printing::Pdf417Symbol</name>
        <message>
            <source>The barcode text is empty.</source>
            <translation>نص الباركود فارغ.</translation>
        </message>
        <message>
            <source>The barcode text holds a character that is not printable ASCII at position %1.</source>
            <translation>يحتوي نص الباركود في الموضع %1 على حرف ليس من حروف ASCII القابلة للطباعة.</translation>
        </message>
        <message>
            <source>A PDF417 symbol has 1 to %1 data columns, not %2.</source>
            <translation>لرمز PDF417 من 1 إلى %1 أعمدة بيانات، وليس %2.</translation>
        </message>
        <message>
            <source>The barcode library is out of memory.</source>
            <translation>نفدت ذاكرة مكتبة الباركود.</translation>
        </message>
        <message>
            <source>The barcode cannot be made: %1</source>
            <translation>تعذر إنشاء الباركود: %1</translation>
        </message>
        <message>
            <source>The barcode does not fit in %1 x %2 mm with modules at least %3 mm wide.</source>
            <translation>لا يتسع الباركود في %1 x %2 مم بعرض وحدة لا يقل عن %3 مم.</translation>
        </message>
    </context>
</TS>
