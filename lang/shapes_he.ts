<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="he_IL">
<context>
    <name>ShapeCardSheet</name>
    <message>
        <location filename="../src/shapes/ShapeCardSheet.cpp" line="49" />
        <source>Shapes List</source>
        <translation>רשימת הצורות</translation>
    </message>
</context>
<context>
    <name>shapes::ShapeTypeNames</name>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="11" />
        <source>S = Straight</source>
        <translation>י = ישר</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="12" />
        <source>BE = Bending</source>
        <translation>כ = כיפוף</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="13" />
        <source>SP = Spirals</source>
        <translation>ס = ספיראלות</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="14" />
        <source>M = Welded Mesh</source>
        <translation>ר = רשת</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="15" />
        <source>SS = Single Strrop</source>
        <translation>ח = חישוק יחיד</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="16" />
        <source>DS = Double Strrop</source>
        <translation>חכ = חישוק כפול</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="17" />
        <source>MS = Multi Strrop</source>
        <translation>חמ = חישוק מולטי</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="18" />
        <source>S? = Conditional Strrop </source>
        <translation>ח? = חישוק מותנה</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="19" />
        <source>CH = Chair</source>
        <translation>כס = כסא</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="20" />
        <source>E =  Element</source>
        <translation>א = אלמנט</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="21" />
        <source>E? = Conditional  Element</source>
        <translation>א? = אלמנט מותנה</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="22" />
        <source>B = Bird</source>
        <translation>צ = צפור</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="23" />
        <source>DB = Double Bird</source>
        <translation>צכ = צפור כפול</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="24" />
        <source>SM = Shelters Welded Mesh</source>
        <translation>רמ = רשת ממ"ד</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="25" />
        <source>P = Poles</source>
        <translation>כל = כלונסאות</translation>
    </message>
    <message>
        <location filename="../src/shapes/ShapeTypeNames.cpp" line="27" />
        <source>R = Rings</source>
        <translation>טב = טבעות</translation>
    </message>
</context>
<context>
    <name>shapes::frmAddUpDate</name>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="100" />
        <source>Add rib</source>
        <translation>הוסף צלע</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="100" />
        <source>Edit rib</source>
        <translation>עדכון צלע</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="101" />
        <source>Angle:</source>
        <translation>זוית:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="102" />
        <source>Length:</source>
        <translation>אורך:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="103" />
        <source>Rib type</source>
        <translation>סוג הצלע</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="104" />
        <source>Straight</source>
        <translation>ישר</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="105" />
        <source>Arc</source>
        <translation>עגול</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="106" />
        <source>Der':</source>
        <translation>גזרת:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="107" />
        <source>Direction</source>
        <translation>כיוון העגול</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="108" />
        <source>Right</source>
        <translation>ימין</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="109" />
        <source>Left</source>
        <translation>שמאל</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="110" />
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="111" />
        <source>After</source>
        <translation>אחרי</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="112" />
        <source>Before</source>
        <translation>לפני</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="113" />
        <source>Done</source>
        <translation>בציע</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmAddUpDate.cpp" line="114" />
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>shapes::frmShapes</name>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="364" />
        <source>Shapes Management</source>
        <translation>ניהול צורות</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="365" />
        <source>Shape code:</source>
        <translation>קוד הצורה :</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="366" />
        <source>Process:</source>
        <translation>עיבוד:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="367" />
        <source>Ribs number:</source>
        <translation>מס' צלועות :</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="368" />
        <source>Calculated length:</source>
        <translation>אורך מחושב:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="369" />
        <source>Flat bar length considering pin's diameter:</source>
        <translation>אורך המוט השטוח בהתייחסות לקוטר בין הכיפוף:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="370" />
        <source>Angle:</source>
        <translation>זוית:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="371" />
        <location filename="../src/shapes/frmShapes.cpp" line="379" />
        <source>Length:</source>
        <translation>אורך:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="372" />
        <source>(cm)</source>
        <translation>(ס"מ)</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="373" />
        <source>Starting</source>
        <translation>תחילה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="374" />
        <source>Zoom</source>
        <translation>זום:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="375" />
        <location filename="../src/shapes/frmShapes.cpp" line="407" />
        <source>Go to</source>
        <translation>עבור אל</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="376" />
        <source>Total shapes</source>
        <translation>סה"כ צורות</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="377" />
        <source>Amount:</source>
        <translation>כמות:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="378" />
        <source>Diameter:</source>
        <translation>קוטר:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="380" />
        <source>(m)</source>
        <translation>(מטר)</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="381" />
        <source>Calculated:</source>
        <translation>מחושב:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="382" />
        <source>Complete</source>
        <translation>השלם</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="383" />
        <source>Complete to the bar length</source>
        <translation>השלמה לאורך המוט</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="384" />
        <source>Actions on ribs</source>
        <translation>פעולות על הצלעות</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="385" />
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="386" />
        <location filename="../src/shapes/frmShapes.cpp" line="410" />
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="387" />
        <location filename="../src/shapes/frmShapes.cpp" line="406" />
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="388" />
        <source>Show on rib</source>
        <translation>הצג על הצלע</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="389" />
        <source>Text position on rib</source>
        <translation>מיקום הכתב על הצלע</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="390" />
        <source>Length</source>
        <translation>אורך</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="391" />
        <source>Height</source>
        <translation>גובה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="392" />
        <source>Width</source>
        <translation>רוחב</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="393" />
        <source>Angle</source>
        <translation>זוית</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="395" />
        <source>Above</source>
        <translation>מעל</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="396" />
        <source>Under</source>
        <translation>מתחת</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="398" />
        <source>Bold line</source>
        <translation>קו עבה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="399" />
        <source>Bold text</source>
        <translation>כתב מודגש</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="400" />
        <source>Stock shapes</source>
        <translation>מאגר הצורות</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="401" />
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="402" />
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="403" />
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="404" />
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="405" />
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="408" />
        <source>General data</source>
        <translation>נתונים כללים</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="409" />
        <source>Finish</source>
        <translation>מסמך - סיום</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="411" />
        <source>Update the shape</source>
        <translation>עדכון הצורה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="412" />
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="547" />
        <location filename="../src/shapes/frmShapes.cpp" line="785" />
        <location filename="../src/shapes/frmShapes.cpp" line="883" />
        <source>This shape text cannot be drawn or saved: %1</source>
        <translation>לא ניתן לצייר או לשמור את טקסט הצורה: %1</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="768" />
        <source>The bar length is not a number, or the other ribs are longer than the bar.</source>
        <translation>אורך המוט אינו מספר, או ששאר הצלעות ארוכות מהמוט.</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="789" />
        <source>Calculated length diffrent than given length, please fix</source>
        <translation>האורך המחושב לא שווה לאורך הנתון! , נא לתקן</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="871" />
        <source>Type the shape's number first.</source>
        <translation>יש להקליד קודם את מספר הצורה.</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="878" />
        <source>Cann't Save , Shape Code duplicated!</source>
        <translation>לא ניתן לשמור , קוד הצורה כבר קיים!</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapes.cpp" line="943" />
        <source>Are you sure you want to delete this shape</source>
        <translation>האם אתה בטוח שברצונך למחוק הצורה זו</translation>
    </message>
</context>
<context>
    <name>shapes::frmShapesList</name>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="61" />
        <source>Shapes List</source>
        <translation>רשימת הצורות</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="62" />
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="64" />
        <source>Code:</source>
        <translation>קוד:</translation>
    </message>
    <message>
        <location filename="../src/shapes/frmShapesList.cpp" line="65" />
        <source>Process:</source>
        <translation>עיבוד:</translation>
    </message>
</context>
</TS>