<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>shapes::LineCodes</name>
        <message>
            <source>S</source>
            <comment>processing code</comment>
            <translation>י</translation>
        </message>
        <message>
            <source>BE</source>
            <comment>processing code</comment>
            <translation>כ</translation>
        </message>
        <message>
            <source>SP</source>
            <comment>processing code</comment>
            <translation>ס</translation>
        </message>
        <message>
            <source>M</source>
            <comment>processing code</comment>
            <translation>ר</translation>
        </message>
        <message>
            <source>SS</source>
            <comment>processing code</comment>
            <translation>ח</translation>
        </message>
        <message>
            <source>DS</source>
            <comment>processing code</comment>
            <translation>חכ</translation>
        </message>
        <message>
            <source>MS</source>
            <comment>processing code</comment>
            <translation>חמ</translation>
        </message>
        <message>
            <source>S?</source>
            <comment>processing code</comment>
            <translation>ח?</translation>
        </message>
        <message>
            <source>CH</source>
            <comment>processing code</comment>
            <translation>כס</translation>
        </message>
        <message>
            <source>E</source>
            <comment>processing code</comment>
            <translation>א</translation>
        </message>
        <message>
            <source>E?</source>
            <comment>processing code</comment>
            <translation>א?</translation>
        </message>
        <message>
            <source>B</source>
            <comment>processing code</comment>
            <translation>צ</translation>
        </message>
        <message>
            <source>DB</source>
            <comment>processing code</comment>
            <translation>צכ</translation>
        </message>
        <message>
            <source>SM</source>
            <comment>processing code</comment>
            <translation>רמ</translation>
        </message>
        <message>
            <source>P</source>
            <comment>processing code</comment>
            <translation>כל</translation>
        </message>
        <message>
            <source>R</source>
            <comment>processing code</comment>
            <translation>טב</translation>
        </message>
        <message>
            <source>P</source>
            <comment>item type: plain round bar</comment>
            <translation>ע</translation>
        </message>
        <message>
            <source>R</source>
            <comment>item type: ribbed bar</comment>
            <translation>מ</translation>
        </message>
        <message>
            <source>M</source>
            <comment>item type: mesh</comment>
            <translation>ר</translation>
        </message>
        <message>
            <source>W</source>
            <comment>item type: unit item</comment>
            <translation>ש</translation>
        </message>
        <message>
            <source>New</source>
            <comment>line status</comment>
            <translation>חדש</translation>
        </message>
        <message>
            <source>Processing</source>
            <comment>line status</comment>
            <translation>בעיבוד</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>line status</comment>
            <translation>מוכן</translation>
        </message>
        <message>
            <source>Ready partial</source>
            <comment>line status</comment>
            <translation>מוכן חלקית</translation>
        </message>
        <message>
            <source>Closed</source>
            <comment>line status</comment>
            <translation>סגור</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>ticket colour</comment>
            <translation>ירוק</translation>
        </message>
        <message>
            <source>Yellow</source>
            <comment>ticket colour</comment>
            <translation>צהוב</translation>
        </message>
        <message>
            <source>Red</source>
            <comment>ticket colour</comment>
            <translation>אדום</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>ticket colour</comment>
            <translation>כחול</translation>
        </message>
        <message>
            <source>Heat</source>
            <comment>ticket colour: brown</comment>
            <translation>חום</translation>
        </message>
        <message>
            <source>Orange</source>
            <comment>ticket colour</comment>
            <translation>כתום</translation>
        </message>
        <message>
            <source>Purple</source>
            <comment>ticket colour</comment>
            <translation>סגול</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>ticket colour: light blue</comment>
            <translation>תכלת</translation>
        </message>
        <message>
            <source>Pink</source>
            <comment>ticket colour</comment>
            <translation>ורוד</translation>
        </message>
    </context>
</TS>
