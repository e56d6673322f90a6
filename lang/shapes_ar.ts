<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ar_EG">
<context>
    <name>ShapeCardSheet</name>
    <message>
        <location filename="../src/shapes/ShapeCardSheet.cpp" line="49" />
        <source>Shapes List</source>
        <translation>قائمة الأشكال</translation>
    </message>
</context>
<context>
    <name>shapes::ShapeTypeNames</name>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="11" />
        <source>S = Straight</source>
        <translation>م = مستقيم</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="12" />
        <source>BE = Bending</source>
        <translation>ث = ثني</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="13" />
        <source>SP = Spirals</source>
        <translation>ل = لوالب</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="14" />
        <source>M = Welded Mesh</source>
        <translation>ش = شبكة ملحومة</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="15" />
        <source>SS = Single Strrop</source>
        <translation>ك = كانة مفردة</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="16" />
        <source>DS = Double Strrop</source>
        <translation>كم = كانة مزدوجة</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="17" />
        <source>MS = Multi Strrop</source>
        <translation>كت = كانة متعددة</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="18" />
        <source>S? = Conditional Strrop </source>
        <translation>ك? = كانة مشروطة</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="19" />
        <source>CH = Chair</source>
        <translation>كر = كرسي</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="20" />
        <source>E =  Element</source>
        <translation>ع = عنصر</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="21" />
        <source>E? = Conditional  Element</source>
        <translation>ع? = عنصر مشروط</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="22" />
        <source>B = Bird</source>
        <translation>ط = طائر</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="23" />
        <source>DB = Double Bird</source>
        <translation>طم = طائر مزدوج</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="24" />
        <source>SM = Shelters Welded Mesh</source>
        <translation>شم = شبكة ملاجئ</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="25" />
        <source>P = Poles</source>
        <translation>خ = خوازيق</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="27" />
        <source>R = Rings</source>
        <translation>حل = حلقات</translation>
    </message>
</context>
<context>
    <name>shapes::frmAddUpDate</name>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="100" />
        <source>Add rib</source>
        <translation>إضافة ضلع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="100" />
        <source>Edit rib</source>
        <translation>تعديل ضلع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="101" />
        <source>Angle:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="102" />
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="103" />
        <source>Rib type</source>
        <translation>نوع الضلع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="104" />
        <source>Straight</source>
        <translation>مستقيم</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="105" />
        <source>Arc</source>
        <translation>قوس</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="106" />
        <source>Der':</source>
        <translation>القطاع:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="107" />
        <source>Direction</source>
        <translation>اتجاه القوس</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="108" />
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="109" />
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="110" />
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="111" />
        <source>After</source>
        <translation>بعد</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="112" />
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="113" />
        <source>Done</source>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="114" />
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>shapes::frmShapes</name>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="364" />
        <source>Shapes Management</source>
        <translation>إدارة الأشكال</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="365" />
        <source>Shape code:</source>
        <translation>رمز الشكل :</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="366" />
        <source>Process:</source>
        <translation>المعالجة:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="367" />
        <source>Ribs number:</source>
        <translation>عدد الأضلاع :</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="368" />
        <source>Calculated length:</source>
        <translation>الطول المحسوب:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="369" />
        <source>Flat bar length considering pin's diameter:</source>
        <translation>طول القضيب المسطح مع مراعاة قطر محور الثني:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="370" />
        <source>Angle:</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="371" />
        <location filename="../src/shapes/frmShapes.cpp" line="379" />
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="372" />
        <source>(cm)</source>
        <translation>(سم)</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="373" />
        <source>Starting</source>
        <translation>البداية</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="374" />
        <source>Zoom</source>
        <translation>التكبير:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="375" />
        <location filename="../src/shapes/frmShapes.cpp" line="407" />
        <source>Go to</source>
        <translation>انتقل إلى</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="376" />
        <source>Total shapes</source>
        <translation>مجموع الأشكال</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="377" />
        <source>Amount:</source>
        <translation>الكمية:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="378" />
        <source>Diameter:</source>
        <translation>القطر:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="380" />
        <source>(m)</source>
        <translation>(متر)</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="381" />
        <source>Calculated:</source>
        <translation>المحسوب:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="382" />
        <source>Complete</source>
        <translation>إكمال</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="383" />
        <source>Complete to the bar length</source>
        <translation>إكمال إلى طول القضيب</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="384" />
        <source>Actions on ribs</source>
        <translation>عمليات على الأضلاع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="385" />
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="386" />
        <location filename="../src/shapes/frmShapes.cpp" line="410" />
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="387" />
        <location filename="../src/shapes/frmShapes.cpp" line="406" />
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="388" />
        <source>Show on rib</source>
        <translation>إظهار على الضلع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="389" />
        <source>Text position on rib</source>
        <translation>موضع النص على الضلع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="390" />
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="391" />
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="392" />
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="393" />
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="395" />
        <source>Above</source>
        <translation>فوق</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="396" />
        <source>Under</source>
        <translation>تحت</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="398" />
        <source>Bold line</source>
        <translation>خط عريض</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="399" />
        <source>Bold text</source>
        <translation>نص غامق</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="400" />
        <source>Stock shapes</source>
        <translation>مخزون الأشكال</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="401" />
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="402" />
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="403" />
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="404" />
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="405" />
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="408" />
        <source>General data</source>
        <translation>بيانات عامة</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="409" />
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="411" />
        <source>Update the shape</source>
        <translation>تحديث الشكل</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="412" />
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="547" />
        <location filename="../src/shapes/frmShapes.cpp" line="785" />
        <location filename="../src/shapes/frmShapes.cpp" line="883" />
        <source>This shape text cannot be drawn or saved: %1</source>
        <translation>لا يمكن رسم نص الشكل أو حفظه: %1</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="768" />
        <source>The bar length is not a number, or the other ribs are longer than the bar.</source>
        <translation>طول القضيب ليس رقمًا، أو أن الأضلاع الأخرى أطول من القضيب.</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="789" />
        <source>Calculated length diffrent than given length, please fix</source>
        <translation>الطول المحسوب لا يساوي الطول المعطى! , يرجى التصحيح</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="871" />
        <source>Type the shape's number first.</source>
        <translation>يرجى كتابة رقم الشكل أولًا.</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="878" />
        <source>Cann't Save , Shape Code duplicated!</source>
        <translation>لا يمكن الحفظ , رمز الشكل مكرر!</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="943" />
        <source>Are you sure you want to delete this shape</source>
        <translation>هل أنت متأكد أنك تريد حذف هذا الشكل</translation>
    </message>
</context>
<context>
    <name>shapes::frmShapesList</name>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="61" />
        <source>Shapes List</source>
        <translation>قائمة الأشكال</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="62" />
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="64" />
        <source>Code:</source>
        <translation>الرمز:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="65" />
        <source>Process:</source>
        <translation>المعالجة:</translation>
    </message>
</context>
</TS>