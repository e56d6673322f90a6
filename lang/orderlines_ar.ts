<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>orders::OrderLineEditor</name>
        <message>
            <source>Data been changed but not saved, do you want to continue?</source>
            <translation>تم تغيير البيانات ولم تحفظ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" ليس رقماً</translation>
        </message>
        <message>
            <source>Item number not found</source>
            <translation>رقم المنتج غير موجود</translation>
        </message>
        <message>
            <source>Shape not found</source>
            <translation>رقم الشكل غير موجود</translation>
        </message>
        <message>
            <source>Cann't continue, bar length is missing</source>
            <translation>لا يمكن المتابعة، طول القضيب مفقود</translation>
        </message>
        <message>
            <source>The calculated length diffrent from input length, the shape will be canceled</source>
            <translation>الطول المحسوب يختلف عن الطول المدخل، سيتم إلغاء الشكل</translation>
        </message>
        <message>
            <source>The length cannot follow this weight: the weight per metre or the amount is 0. The line is unchanged.</source>
            <translation>لا يمكن حساب الطول من هذا الوزن: الوزن للمتر أو الكمية صفر. لم يتغير السطر.</translation>
        </message>
        <message>
            <source>The amount cannot follow this weight: the weight per metre or the length is 0. The line is unchanged.</source>
            <translation>لا يمكن حساب الكمية من هذا الوزن: الوزن للمتر أو الطول صفر. لم يتغير السطر.</translation>
        </message>
        <message>
            <source>Cann't modify, please add item</source>
            <translation>لا يمكن التعديل، الرجاء إدخال صنف</translation>
        </message>
        <message>
            <source>Cann't modify, please insert amount</source>
            <translation>لا يمكن التعديل، الرجاء إدخال الكمية</translation>
        </message>
        <message>
            <source>Cann't modify, please insert length</source>
            <translation>لا يمكن التعديل، الرجاء إدخال الطول</translation>
        </message>
        <message>
            <source>The current item is marked in a weighing document; updating it would remove the mark, and you have no right to do this!</source>
            <translation>الصنف الحالي مسجل في مستند وزن، التحديث سيلغي التسجيل، وليس لديك صلاحية لهذه العملية!</translation>
        </message>
        <message>
            <source>Current item already in weight document, this operation will remove it from the document, do you want to update?</source>
            <translation>الصنف الحالي مسجل في مستند وزن، هذه العملية ستزيله من المستند، هل تريد التحديث؟</translation>
        </message>
        <message>
            <source>Cann't duplicate, please save first</source>
            <translation>لا يمكن النسخ، الرجاء الحفظ أولاً!</translation>
        </message>
        <message>
            <source>Data been changed but not saved, do you want to close?</source>
            <translation>تم تغيير البيانات ولم تحفظ، هل تريد الإغلاق؟</translation>
        </message>
        <message>
            <source>The length must be from %1 to %2 m; the line was not saved.</source>
            <translation>يجب أن يكون الطول من %1 إلى %2 م؛ لم يُحفظ السطر.</translation>
        </message>
        <message>
            <source>The amount must be above %1 and at most %2; the line was not saved.</source>
            <translation>يجب أن تكون الكمية أكبر من %1 و%2 على الأكثر؛ لم يُحفظ السطر.</translation>
        </message>
        <message>
            <source>The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check the length and the amount; the line was not saved.</source>
            <translation>سيزن السطر %1 كغ؛ وزن السطر من %2 إلى %3 كغ. تحقق من الطول والكمية؛ لم يُحفظ السطر.</translation>
        </message>
        <message>
            <source>The package must be from %1 to %2; the line was not saved.</source>
            <translation>يجب أن يكون رقم الحزمة من %1 إلى %2؛ لم يُحفظ السطر.</translation>
        </message>
        <message>
            <source>The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?</source>
            <translation>الطول %1 م أطول من أطول قضيب في المخزون (%2 م). هل تريد الحفظ على أي حال؟</translation>
        </message>
    </context>
</TS>
