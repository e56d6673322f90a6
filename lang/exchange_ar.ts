<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>TransferFile</name>
        <message>
            <source>The transfer file is damaged: the shape text of record %1 is too long.</source>
            <translation>ملف النقل تالف: نص الشكل في السجل %1 طويل جدًا.</translation>
        </message>
    </context>
    <context>
        <name>exchange::ExchangeWindows</name>
        <message>
            <source>Order import wizard</source>
            <translation>معالج استيراد الطلبية</translation>
        </message>
        <message>
            <source>Transfer files (bw*.ndb)</source>
            <translation>ملفات النقل (bw*.ndb)</translation>
        </message>
        <message>
            <source>Order been imported successfully, do you want to delete imported file?</source>
            <translation>تم استيراد الطلبية بنجاح، هل تريد حذف ملف الاستيراد؟</translation>
        </message>
    </context>
    <context>
        <name>exchange::MailClient</name>
        <message>
            <source>The attachment %1 could not be read.</source>
            <translation>تعذرت قراءة المرفق %1.</translation>
        </message>
        <message>
            <source>connecting to %1</source>
            <translation>الاتصال بـ %1</translation>
        </message>
        <message>
            <source>setting up the encrypted connection (TLS)</source>
            <translation>إنشاء الاتصال المشفّر (TLS)</translation>
        </message>
        <message>
            <source>waiting for the server's greeting</source>
            <translation>انتظار تحية الخادم</translation>
        </message>
        <message>
            <source>waiting for the answer to the message</source>
            <translation>انتظار الرد على الرسالة</translation>
        </message>
        <message>
            <source>waiting for the answer to %1</source>
            <translation>انتظار الرد على %1</translation>
        </message>
        <message>
            <source>The mail took longer than %1 seconds and was stopped while %2.</source>
            <translation>استغرق إرسال البريد أكثر من %1 ثانية وأُوقف أثناء %2.</translation>
        </message>
        <message>
            <source>The mail server stopped answering: nothing for %1 seconds while %2.</source>
            <translation>توقف خادم البريد عن الرد: لا شيء خلال %1 ثانية أثناء %2.</translation>
        </message>
        <message>
            <source>The server refused the connection: %1</source>
            <translation>رفض الخادم الاتصال: %1</translation>
        </message>
        <message>
            <source>%1 refused: %2</source>
            <translation>رُفض %1: %2</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection (STARTTLS), and the password is never sent unencrypted: nothing was sent. Use the server's TLS port (465) or a server that offers STARTTLS.</source>
            <translation>لا يوفّر الخادم اتصالًا مشفّرًا (STARTTLS)، وكلمة المرور لا تُرسل أبدًا دون تشفير: لم يُرسل شيء. استخدم منفذ TLS الخاص بالخادم (465) أو خادمًا يوفّر STARTTLS.</translation>
        </message>
    </context>
    <context>
        <name>exchange::MailSettingsStore</name>
        <message>
            <source>The password may hold only letters, digits and signs of the Hebrew code page (Windows-1255).</source>
            <translation>يمكن أن تحتوي كلمة المرور فقط على حروف وأرقام ورموز ترميز العبرية (Windows-1255).</translation>
        </message>
        <message>
            <source>The port must be a number from 1 to 32767.</source>
            <translation>يجب أن يكون المنفذ رقمًا من 1 إلى 32767.</translation>
        </message>
    </context>
    <context>
        <name>exchange::OrderImport</name>
        <message>
            <source>Order %1 does not exist.</source>
            <translation>الطلبية %1 غير موجودة.</translation>
        </message>
        <message>
            <source>The sender's order number "%1" is not a whole number, so it cannot become the customer's order number. Correct it and import again.</source>
            <translation>رقم طلبية المرسل "%1" ليس عددًا صحيحًا، فلا يمكن أن يصبح رقم طلبية الزبون. صحّحه واستورد مرة أخرى.</translation>
        </message>
        <message>
            <source>line %1 (item %2)</source>
            <translation>السطر %1 (الصنف %2)</translation>
        </message>
        <message>
            <source>These items are not in the item catalogue; the lines keep the weight they were sent with: %1</source>
            <translation>هذه الأصناف غير موجودة في قائمة الأصناف؛ تحتفظ الأسطر بالوزن الذي أُرسلت به: %1</translation>
        </message>
        <message>
            <source>Line %1 of the transfer file would weigh %2 kg by this catalogue's weight per metre; a line weighs from %3 to %4 kg. Nothing was imported.</source>
            <translation>سيزن السطر %1 في ملف النقل %2 كغ حسب الوزن للمتر في قائمة الأصناف هنا؛ وزن السطر من %3 إلى %4 كغ. لم يُستورد شيء.</translation>
        </message>
        <message>
            <source>The transfer file holds no order lines; nothing was imported.</source>
            <translation>ملف النقل لا يحتوي على أسطر طلبية؛ لم يُستورد شيء.</translation>
        </message>
    </context>
    <context>
        <name>exchange::TSendMailPros</name>
        <message>
            <source>Please Wait ...</source>
            <translation>يرجى الانتظار ...</translation>
        </message>
        <message>
            <source>Sending Mail to :</source>
            <translation>إرسال البريد إلى :</translation>
        </message>
    </context>
    <context>
        <name>exchange::TransferFile</name>
        <message>
            <source>Cann't find data</source>
            <translation>لا يمكن العثور على بيانات</translation>
        </message>
        <message>
            <source>The transfer file is damaged: record %1, field %2 holds an impossible value.</source>
            <translation>ملف النقل تالف: السجل %1، الحقل %2 يحتوي على قيمة غير ممكنة.</translation>
        </message>
        <message>
            <source>No password for transfer files is set (TransferPassword in the settings file).</source>
            <translation>لم تُحدَّد كلمة مرور لملفات النقل (TransferPassword في ملف الإعدادات).</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>تعذرت كتابة الملف %1: %2</translation>
        </message>
        <message>
            <source>No temporary folder for reading the file.</source>
            <translation>لا يوجد مجلد مؤقت لقراءة الملف.</translation>
        </message>
        <message>
            <source>The file %1 could not be read.</source>
            <translation>تعذرت قراءة الملف %1.</translation>
        </message>
        <message>
            <source>The transfer file holds more lines than an order can.</source>
            <translation>ملف النقل يحتوي على أسطر أكثر مما تتسع له الطلبية.</translation>
        </message>
        <message>
            <source>Line %1 of the transfer file is %2 m long; a line's length is from %3 to %4 m. Nothing was imported.</source>
            <translation>طول السطر %1 في ملف النقل %2 م؛ طول السطر من %3 إلى %4 م. لم يُستورد شيء.</translation>
        </message>
        <message>
            <source>Line %1 of the transfer file has the amount %2; a line's amount is from %3 to %4. Nothing was imported.</source>
            <translation>كمية السطر %1 في ملف النقل %2؛ كمية السطر من %3 إلى %4. لم يُستورد شيء.</translation>
        </message>
        <message>
            <source>Line %1 of the transfer file weighs %2 kg; a line weighs from %3 to %4 kg. Nothing was imported.</source>
            <translation>وزن السطر %1 في ملف النقل %2 كغ؛ وزن السطر من %3 إلى %4 كغ. لم يُستورد شيء.</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmEMail</name>
        <message>
            <source>Do you want to save</source>
            <translation>هل تريد الحفظ</translation>
        </message>
        <message>
            <source>EMail System Settings.</source>
            <translation>إعدادات البريد الإلكتروني.</translation>
        </message>
        <message>
            <source>To Send Your EMail:</source>
            <translation>لإرسال بريدك:</translation>
        </message>
        <message>
            <source>Send with the system's own mail account</source>
            <translation>الإرسال بحساب البريد الخاص بالنظام</translation>
        </message>
        <message>
            <source>Use The Outlook.</source>
            <translation>استخدام برنامج البريد.</translation>
        </message>
        <message>
            <source>Account properties</source>
            <translation>خصائص الحساب</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Host(SMTP)</source>
            <translation>الخادم (SMTP)</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>المنفذ</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>اسم المستخدم</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>Default Body:</source>
            <translation>النص الافتراضي:</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmOrderExport</name>
        <message>
            <source>Save To File.</source>
            <translation>حفظ في ملف.</translation>
        </message>
        <message>
            <source>The message was handed to the mail program; send it from there.</source>
            <translation>سُلّمت الرسالة إلى برنامج البريد؛ أرسلها من هناك.</translation>
        </message>
        <message>
            <source>E-mail was sent successfully</source>
            <translation>تم إرسال البريد بنجاح</translation>
        </message>
        <message>
            <source>Order export wizard</source>
            <translation>معالج تصدير الطلبية</translation>
        </message>
        <message>
            <source>Sender:</source>
            <translation>المرسل:</translation>
        </message>
        <message>
            <source>Order No.:</source>
            <translation>رقم الطلبية:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>اسم الزبون:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>اسم الموقع:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>العنوان:</translation>
        </message>
        <message>
            <source>Export package</source>
            <translation>تصدير الرزم</translation>
        </message>
        <message>
            <source>From package:</source>
            <translation>من رزمة:</translation>
        </message>
        <message>
            <source>To package:</source>
            <translation>حتى رزمة:</translation>
        </message>
        <message>
            <source>Supplier:</source>
            <translation>المورد:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>حفظ في ملف</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmOrderImport</name>
        <message>
            <source>Cann't find data</source>
            <translation>لا يمكن العثور على بيانات</translation>
        </message>
        <message>
            <source>Order import wizard</source>
            <translation>معالج استيراد الطلبية</translation>
        </message>
        <message>
            <source>(Sender)</source>
            <translation>(المرسل)</translation>
        </message>
        <message>
            <source>Customer order No.:</source>
            <translation>رقم طلبية الزبون:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>اسم الموقع:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>العنوان:</translation>
        </message>
        <message>
            <source>Customer:</source>
            <translation>اسم الزبون:</translation>
        </message>
        <message>
            <source>Add to order No.:</source>
            <translation>أضف إلى الطلبية رقم:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>F9 or double-click: choose the customer</source>
            <translation>F9 أو نقر مزدوج: اختيار الزبون</translation>
        </message>
    </context>
    <context>
        <name>exchange::frmSendMail</name>
        <message>
            <source>E-mail details</source>
            <translation>تفاصيل البريد</translation>
        </message>
        <message>
            <source>To Send Your EMail:</source>
            <translation>لإرسال بريدك:</translation>
        </message>
        <message>
            <source>Send with the system's own mail account</source>
            <translation>الإرسال بحساب البريد الخاص بالنظام</translation>
        </message>
        <message>
            <source>Use The Outlook.</source>
            <translation>استخدام برنامج البريد.</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>Host:</source>
            <translation>الخادم:</translation>
        </message>
        <message>
            <source>Login:</source>
            <translation>اسم المستخدم:</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>من:</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>المنفذ:</translation>
        </message>
        <message>
            <source>Account properties</source>
            <translation>خصائص الحساب</translation>
        </message>
        <message>
            <source>Use the desktop mail program - its own account properties are used</source>
            <translation>استخدام برنامج البريد في الحاسوب - تُستخدم خصائص حسابه</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>الموضوع</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>إرسال</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>إرسال البريد</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
</TS>
