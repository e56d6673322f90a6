<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>orders::WeighingDocuments</name>
        <message>
            <source>There is no order line %1 (any more); nothing was changed.</source>
            <translation>سطر الطلبية %1 غير موجود (بعد الآن)؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>Line %1 is not a line of order %2; nothing was changed.</source>
            <translation>السطر %1 ليس من أسطر الطلبية %2؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>Line %1 is already in loading document %2; nothing was changed.</source>
            <translation>السطر %1 موجود بالفعل في شهادة التحميل %2؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>You must select  at least on row!</source>
            <translation>عليك تحديد سطر واحد على الأقل!</translation>
        </message>
        <message>
            <source>The real weight must be above 0; nothing was changed.</source>
            <translation>يجب أن يكون الوزن الحقيقي أكبر من 0؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>There is no order %1; nothing was changed.</source>
            <translation>الطلبية %1 غير موجودة؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>The real weight %1 kg is below the %2 kg of the lines whose weight may not change; nothing was changed.</source>
            <translation>الوزن الحقيقي %1 كغم أقل من %2 كغم للأسطر التي لا يتغير وزنها؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>None of the selected lines may take the real weight: it must be their own weight, %1 kg; nothing was changed.</source>
            <translation>لا يمكن لأي من الأسطر المحددة أخذ الوزن الحقيقي: يجب أن يكون وزنها نفسه، %1 كغم؛ لم يتغير شيء.</translation>
        </message>
        <message>
            <source>can'nt Split amout '1' !?!?!</source>
            <translation>لا يمكن تقسيم الكمية 1 !!?!?!</translation>
        </message>
        <message>
            <source>The amout to Split must be : 1 - </source>
            <translation>الكمية للتقسيم يجب أن تكون : 1 - </translation>
        </message>
        <message>
            <source>The real weight %1 kg is more than a loading document can weigh (%2 kg at most); nothing was changed.</source>
            <translation>الوزن الحقيقي %1 كغم أكبر مما يمكن أن تزنه شهادة التحميل (%2 كغم على الأكثر)؛ لم يتغير شيء.</translation>
        </message>
    </context>
    <context>
        <name>orders::frmRealWDoc</name>
        <message>
            <source>Note that the variance is: </source>
            <translation>انتبه، الانحراف هو : </translation>
        </message>
        <message>
            <source>% , continue anyway?</source>
            <translation>% ، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <source>Total rows (selected):</source>
            <translation>مجموع الأسطر المحددة : </translation>
        </message>
        <message>
            <source>Total weight (selected):</source>
            <translation>مجموع الوزن المحدد :</translation>
        </message>
        <message>
            <source>Insert real weight:</source>
            <translation>أدخل الوزن الحقيقي:</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>orders::frmWeightDoc</name>
        <message>
            <source>You must select  at least on row!</source>
            <translation>عليك تحديد سطر واحد على الأقل!</translation>
        </message>
        <message>
            <source>In all selected row real weight was not modified, do you want to continue?</source>
            <translation>في جميع الأسطر المحددة لا يمكن إدخال وزن حقيقي، هل تريد المتابعة؟</translation>
        </message>
        <message>
            <source>Weighting Doc No.  </source>
            <translation>شهادة تحميل\شحن رقم  </translation>
        </message>
        <message>
            <source>Weighting doc was saved, Do you want to print?</source>
            <translation>تم حفظ شهادة التحميل، هل تريد الطباعة؟</translation>
        </message>
        <message>
            <source>This window is not available yet.</source>
            <translation>هذه النافذة غير متاحة بعد.</translation>
        </message>
        <message>
            <source>Selected : %1 rows  -&gt;  %2 kg</source>
            <translation>تم تحديد : %1 أسطر  -&gt;  %2 كغم</translation>
        </message>
        <message>
            <source>Weighting Doc / Change Status</source>
            <translation>شهادة تحميل \ تغيير الحالة</translation>
        </message>
        <message>
            <source>Packages</source>
            <translation> الحزم</translation>
        </message>
        <message>
            <source>From package:</source>
            <translation>من حزمة:</translation>
        </message>
        <message>
            <source>To package:</source>
            <translation>حتى حزمة:</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>عرض</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>Unselect</source>
            <translation>إلغاء التحديد</translation>
        </message>
        <message>
            <source>Auto unselect</source>
            <translation>إلغاء التحديد التلقائي</translation>
        </message>
        <message>
            <source>Auto cancel selection</source>
            <translation>إلغاء التحديد تلقائياً</translation>
        </message>
        <message>
            <source>Weighting Doc</source>
            <translation>شهادة تحميل</translation>
        </message>
        <message>
            <source>Show weight details on the document</source>
            <translation>عرض تفاصيل الوزن عند طباعة الشهادة</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>الحالة:</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>تغيير</translation>
        </message>
        <message>
            <source>Split the row to:</source>
            <translation>تقسيم السطر إلى كمية:</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>تقسيم</translation>
        </message>
    </context>
</TS>
