/*
 * Checks the fixed-width text form of shapes: a header line, then one line per rib or a variant
 * line, with fields found by position and not by separators. Values go in through the readers and
 * come back through the writers, so a shifted or overwide field shows up as a changed string. The
 * editing tests build a small shape with textOf() and compare the running sums from directions()
 * before and after, because a rib stores its turn relative to the rib before it. No test shares
 * state with another, so their order does not matter.
 */
#include "base/SharedRoutines.h"
#include "shapes/PileData.h"
#include "shapes/PileSection.h"
#include "shapes/ShapeText.h"
#include "shapes/SpiralCounts.h"
#include "shapes/StarterCatalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace shapes;

namespace {
// A rib line as written for a straight 110 rib: 51 characters, with blanks padding the short
// values. The trailing blanks belong to the last offset and count towards the width.
const QString DefaultRib = u"F180TT110 110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;

// Absolute base directions of all ribs of a text, in degrees.
QList<int> directions(const ShapeText &t)
{
    // A rib stores a turn, not a direction, so the turns are summed modulo 360: turns 30, 90, 270
    // give 30, 120, 30. Each rib must be readable, since rib(k) is dereferenced unchecked.
    QList<int> out;
    int acc = 0;
    for (int k = 1; k <= t.ribCount(); ++k) {
        acc = (acc + t.rib(k)->baseAngle) % 360;
        out << acc;
    }
    return out;
}

// Builds a type 1 shape from pairs of length and turn. Passing a default ShapeRib means the
// remaining fields of each rib hold that type's defaults, and appendRib() fills in the numbers.
ShapeText textOf(const QList<QPair<int, int>> &lengthAndAngle)
{
    ShapeText t(QStringList{u"TT0  0  50 1"_s});
    for (const auto &[len, angle] : lengthAndAngle)
        t.appendRib(len, angle, ShapeRib());
    return t;
}
} // namespace

// Qt Test runs the private slots as tests; a slot with the suffix _data fills the table for its
// namesake, which then runs once per row.
class TestShapeText : public QObject
{
    Q_OBJECT
private slots:
    void padOrCut_data();
    void padOrCut();
    void header_data();
    void header();
    void headerWriteRoundTrip();
    void ribFields();
    void ribRoundTrip_data();
    void ribRoundTrip();
    void ribRejectsNonNumbers_data();
    void ribRejectsNonNumbers();
    void defaultTexts();
    void memoForm();
    void normaliseAngle_data();
    void normaliseAngle();
    void insertRibFirst_data();
    void insertRibFirst();
    void deleteRib_data();
    void deleteRib();
    void deleteKeepsOtherFields();
    void sumOfLengths();
    void variantLines();
    void starterCatalogueReads();
};

void TestShapeText::padOrCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // Padding goes on the right, so numbers stand at the left of their field; a text that is too
    // long loses its end, as 12345 becomes 1234 in four places.
    QTest::newRow("pad") << u"7"_s << 3 << u"7  "_s;
    QTest::newRow("cut") << u"12345"_s << 4 << u"1234"_s;
    QTest::newRow("exact") << u"110"_s << 3 << u"110"_s;
    QTest::newRow("empty") << QString() << 2 << u"  "_s;
}

void TestShapeText::padOrCut()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(base::PadField(text, width), expected);
}

void TestShapeText::header_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("thick");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("startX");
    QTest::addColumn<int>("startY");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<int>("type");
    // This header has 11 characters and its zeros are spaced differently. By position the zoom
    // field holds only blanks, which reads as an empty zoom, and the last 0 falls into the type
    // field.
    QTest::newRow("editor empty list") << u"TT0   0   0"_s << true << true << 0 << 0 << QString() << 0;
    QTest::newRow("new shape") << u"TT0  0  50 0"_s << true << true << 0 << 0 << u"50"_s << 0;
    // Zoom and type are two characters each with nothing between them: 2514 is zoom 25 and type
    // 14.
    QTest::newRow("pile") << u"TT0  0  2514"_s << true << true << 0 << 0 << u"25"_s << 14;
    QTest::newRow("offsets") << u"FF-5 12 7 3 "_s << false << false << -5 << 12 << u"7"_s << 3;
    // Fields beyond the end of a short line read as false, zero or empty; a header is never
    // refused the way a rib is.
    QTest::newRow("short line") << u"T"_s << true << false << 0 << 0 << QString() << 0;
    QTest::newRow("non-numeric type") << u"TT0  0  50xy"_s << true << true << 0 << 0 << u"50"_s << 0;
    QTest::newRow("empty") << QString() << false << false << 0 << 0 << QString() << 0;
}

void TestShapeText::header()
{
    QFETCH(QString, line);
    const auto h = ShapeHeader::read(line);
    QTEST(h.thick, "thick");
    QTEST(h.bold, "bold");
    QTEST(h.startX, "startX");
    QTEST(h.startY, "startY");
    QTEST(h.zoom, "zoom");
    QTEST(h.typeIndex(), "type");
}

void TestShapeText::headerWriteRoundTrip()
{
    ShapeHeader h;
    h.thick = false;
    h.bold = true;
    h.startX = -12;
    h.startY = 7;
    h.setZoom(35);
    h.setTypeIndex(13);
    const QString line = h.write();
    // The fields run together when full: F, T, then "-12", "7  ", "35" and "13". Only the widths
    // separate -12 from the 7 after it.
    QCOMPARE(line, u"FT-127  3513"_s);
    QCOMPARE(line.size(), ShapeHeader::Width);
    QCOMPARE(ShapeHeader::read(line), h);
    // A value wider than its field is cut, never shifting the fields after it.
    h.startX = -1234;
    // The three-character field keeps "-12" of -1234, so the line equals the one above, and
    // reading it back would give -12.
    QCOMPARE(h.write(), u"FT-127  3513"_s);
}

void TestShapeText::ribFields()
{
    // Every field at its own position: distinct values show a shifted or swapped field.
    const QString rib = u"T"_s + u"90 " + u"F" + u"T" + u"1234" + u"567 " + u"F" + u"-1 " + u"2  " + u"T" +
                        u"45 " + u"315" + u"T" + u"3  " + u"-4 " + u"T" + u"F" + u"5  " + u"6  " + u"T" +
                        u"F" + u"-7 " + u"-8 ";
    QCOMPARE(rib.size(), ShapeRib::Width);
    const auto r = ShapeRib::read(rib);
    QVERIFY(r);
    QCOMPARE(r->arc, true);
    QCOMPARE(r->arcSweep, 90);
    QCOMPARE(r->arcRight, false);
    QCOMPARE(r->showLength, true);
    QCOMPARE(r->baseLength, 1234);
    QCOMPARE(r->actualLength, 567);
    QCOMPARE(r->lengthAbove, false);
    QCOMPARE(r->lengthOffsetX, -1);
    QCOMPARE(r->lengthOffsetY, 2);
    QCOMPARE(r->showAngle, true);
    QCOMPARE(r->baseAngle, 45);
    QCOMPARE(r->actualAngle, 315);
    QCOMPARE(r->angleAbove, true);
    QCOMPARE(r->angleOffsetX, 3);
    QCOMPARE(r->angleOffsetY, -4);
    QCOMPARE(r->showHeight, true);
    QCOMPARE(r->heightReference, false);
    QCOMPARE(r->heightOffsetX, 5);
    QCOMPARE(r->heightOffsetY, 6);
    QCOMPARE(r->showWidth, true);
    QCOMPARE(r->widthReference, false);
    QCOMPARE(r->widthOffsetX, -7);
    QCOMPARE(r->widthOffsetY, -8);
    // Writing must give the same characters back; this catches a writer that disagrees with the
    // reader about a position.
    QCOMPARE(r->write(), rib);
}

void TestShapeText::ribRoundTrip_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("new catalogue rib") << DefaultRib;
    // The actual length is stored as 000. Written from the number alone it would become 0, so the
    // rib has to remember the stored text.
    QTest::newRow("zero rib keeps its actual 000")
        << u"F180TT0   000 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    QTest::newRow("arc") << u"T180TT40  40  T0  0  T90 90 T0  0  TT3  0  TF0  -3 "_s;
}

void TestShapeText::ribRoundTrip()
{
    QFETCH(QString, line);
    const auto r = ShapeRib::read(line);
    QVERIFY(r);
    QCOMPARE(r->write(), line);
    QCOMPARE(r->write().size(), ShapeRib::Width);
    QCOMPARE(ShapeRib::read(r->write()), r);
}

void TestShapeText::ribRejectsNonNumbers_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("letters in length") << u"F180TT1x0 110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    // Blanks where a number belongs make the whole rib unreadable; they are not taken as zero,
    // unlike in the header.
    QTest::newRow("empty actual angle") << u"F180TT110 110 T0  0  F0     T0  0  FT0  0  FT0  0  "_s;
    QTest::newRow("letters in offset") << u"F180TT110 110 Tab 0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    // These 21 characters hold complete length fields, but the line stops before the angle flag,
    // so the rib is refused instead of being filled up with defaults.
    QTest::newRow("cut before the angles") << u"F180TT110 110 T0  0  "_s;
    QTest::newRow("empty line") << QString();
    // A sweep must be a number and also lie in range: 361 and, in the next row, -1 are refused
    // although both parse.
    QTest::newRow("arc of more than a turn") << u"T361TT110 110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    QTest::newRow("arc sweeping backwards") << u"T-1 TT110 110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
}

void TestShapeText::ribRejectsNonNumbers()
{
    QFETCH(QString, line);
    QVERIFY(!ShapeRib::read(line));
}

void TestShapeText::defaultTexts()
{
    QCOMPARE(ShapeText::newCatalogueShapeText(), u"TT0  0  50 0\r\n"_s + DefaultRib);
    QCOMPARE(ShapeRib::straight(110, 0).write(), DefaultRib);
    QCOMPARE(ShapeText::emptyOrderLineText(), straightBarText());
    const auto zero = ShapeText::fromMemo(ShapeText::emptyOrderLineText());
    QCOMPARE(zero.rib(1)->actualLength, 0);
    QVERIFY(!zero.rib(1)->isZero()); // "000" is not the text "0"
    // Written back, numbers take their plain form; the actual length keeps its stored text.
    QCOMPARE(zero.rib(1)->write(), u"F180TT0   000 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s);
    QCOMPARE(ShapeText::editorEmptyListLine().size(), 11);
    const auto pile = ShapeText::fromMemo(ShapeText::newPileShapeText());
    // The pile's rib line has 50 characters, one less than ShapeRib::Width, and must still read as
    // a rib.
    QCOMPARE(pile.lines().at(1).size(), 50);
    QCOMPARE(pile.header().typeIndex(), 14);
    QCOMPARE(pile.rib(1)->baseLength, 110);
}

void TestShapeText::memoForm()
{
    // Both line endings give the same lines, and a final line end adds no empty line. The lines A
    // and B are not valid ribs, yet they are kept as they are: loading does not judge them.
    const auto crlf = ShapeText::fromMemo(u"TT0  0  50 0\r\nA\r\nB"_s);
    const auto lf = ShapeText::fromMemo(u"TT0  0  50 0\nA\nB\n"_s);
    QCOMPARE(crlf.lines(), lf.lines());
    QCOMPARE(lf.lineCount(), 3);
    QCOMPARE(lf.toMemo(), u"TT0  0  50 0\r\nA\r\nB"_s);
}

void TestShapeText::normaliseAngle_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expected");
    QTest::newRow("400") << 400 << 40;
    QTest::newRow("-90") << -90 << 270;
    QTest::newRow("360") << 360 << 0;
    QTest::newRow("-360") << -360 << 0;
    QTest::newRow("359") << 359 << 359;
    QTest::newRow("-1080") << -1080 << 0;
    // More than one turn below zero: -1170 % 360 is -90 in C++, and adding 360 gives 270. Adding
    // 360 once without the remainder would leave -810.
    QTest::newRow("-1170 stays in range") << -1170 << 270;
}

void TestShapeText::normaliseAngle()
{
    QFETCH(int, v);
    QTEST(NormaliseAngle(v), "expected");
}

void TestShapeText::insertRibFirst_data()
{
    QTest::addColumn<int>("firstAngle");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("newFirstAngle");
    // The new first angle is the old first angle minus the turn, brought into 0 to 359: 0 - 90 =
    // -90, thus 270. New angle plus turn then gives the old direction again.
    QTest::newRow("wraps: first 0, turn 90") << 0 << 90 << 270;
    QTest::newRow("first 90, turn 90") << 90 << 90 << 0;
    QTest::newRow("turn typed negative") << 0 << -90 << 90;
    QTest::newRow("first 45, turn 0") << 45 << 0 << 45;
}

void TestShapeText::insertRibFirst()
{
    QFETCH(int, firstAngle);
    QFETCH(int, turn);
    QFETCH(int, newFirstAngle);
    ShapeText t = textOf({{100, firstAngle}, {50, 90}, {30, 270}});
    const auto before = directions(t);
    const QString oldFirst = t.lines().at(1);
    // Only the label settings of this rib are taken over; its length and angles come from the
    // other arguments, as the checks on r1 show.
    ShapeRib label;
    label.showAngle = true;
    t.insertRibFirst(70, turn, label);
    QCOMPARE(t.ribCount(), 4);
    const auto r1 = *t.rib(1);
    QCOMPARE(r1.baseAngle, newFirstAngle);
    QCOMPARE(r1.actualAngle, newFirstAngle);
    QCOMPARE(r1.baseLength, 70);
    QCOMPARE(r1.actualLength, 70);
    QVERIFY(r1.showAngle);
    // The old first rib: only its two angle fields changed, to the turn.
    const QString old = t.lines().at(2);
    // The two angle fields occupy characters 22 to 27, so everything before and after them must be
    // identical.
    QCOMPARE(old.left(22), oldFirst.left(22));
    QCOMPARE(old.mid(28), oldFirst.mid(28));
    QCOMPARE(t.rib(2)->baseAngle, NormaliseAngle(turn));
    QCOMPARE(t.rib(2)->actualAngle, NormaliseAngle(turn));
    // Dropping the new rib's direction must leave the old list. With first angle 0 and turn 90 the
    // directions go from 0, 90, 0 to 270, 0, 90, 0.
    QCOMPARE(directions(t).mid(1), before);
}

void TestShapeText::deleteRib_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("lengthsAfter");
    QTest::addColumn<int>("angleOfNext");
    // The rib after the deleted one takes over its turn, 30 + 90 = 120, so the rest of the shape
    // keeps its directions. The value -1 marks rows without a following rib.
    QTest::newRow("first of three") << 1 << QList<int>{50, 30} << 30 + 90;
    QTest::newRow("middle") << 2 << QList<int>{100, 30} << (90 + 270) % 360;
    QTest::newRow("last") << 3 << QList<int>{100, 50} << -1;
    QTest::newRow("out of range") << 4 << QList<int>{100, 50, 30} << -1;
}

void TestShapeText::deleteRib()
{
    QFETCH(int, k);
    QFETCH(QList<int>, lengthsAfter);
    QFETCH(int, angleOfNext);
    ShapeText t = textOf({{100, 30}, {50, 90}, {30, 270}});
    auto before = directions(t);
    t.deleteRib(k);
    QList<int> lengths;
    for (int i = 1; i <= t.ribCount(); ++i)
        lengths << t.rib(i)->actualLength;
    QCOMPARE(lengths, lengthsAfter);
    if (angleOfNext >= 0) {
        // After the deletion the following rib has moved up to number k.
        QCOMPARE(t.rib(k)->baseAngle, angleOfNext);
        QCOMPARE(t.rib(k)->actualAngle, angleOfNext);
    }
    // Row 4 lies outside the three ribs: nothing was deleted, so nothing may be taken from the
    // expected list, and removeAt() needs a valid index.
    if (k <= 3)
        before.removeAt(k - 1);
    QCOMPARE(directions(t), before);
}

void TestShapeText::deleteKeepsOtherFields()
{
    // The working-list form the editor uses.
    QStringList two = textOf({{100, 0}, {50, 90}}).lines();
    const QString first = two.at(1);
    DeleteRib(two, 2);
    QCOMPARE(two, (QStringList{u"TT0  0  50 1"_s, first}));
    DeleteRib(two, 1); // a shape keeps its last rib
    QCOMPARE(two, (QStringList{u"TT0  0  50 1"_s, first}));
    InsertRibFirst(two, 30, 90, ShapeRib());
    QCOMPARE(ReadRib(two, 1)->baseAngle, 270);
    // The new 30 plus the remaining 100; the deleted 50 no longer counts.
    QCOMPARE(SumOfLengths(two), 130);
    QCOMPARE(ReadHeader(two).zoom, u"50"_s);
}

void TestShapeText::sumOfLengths()
{
    ShapeText t = textOf({{100, 0}, {50, 90}, {30, 270}});
    QCOMPARE(t.sumOfLengths(), 180);
    ShapeRib r = *t.rib(2);
    r.actualLength = 75; // the actual copy counts, not the base one
    t.setRib(2, r);
    QCOMPARE(t.rib(2)->baseLength, 50);
    QCOMPARE(t.sumOfLengths(), 205);
    // A mesh line's name is no rib, whatever digits stand where a length would.
    const ShapeText mesh(QStringList{u"TT0  0  20 3"_s, u"רשת 10.5 1234 20x20"_s});
    QCOMPARE(mesh.sumOfLengths(), 0);
}

void TestShapeText::variantLines()
{
    const SpiralCounts sc{u"4"_s, u"12"_s};
    QCOMPARE(sc.write(), u"4    12   "_s);
    QCOMPARE(SpiralCounts::read(sc.write()).turns, u"12"_s);

    PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"1008"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.395"_s;
    d.spiralLength = u"123.45"_s;
    d.spiralType = u"ספירלה 8"_s;
    d.edgeLength = u"0"_s;
    d.strengtheningWeight = u"12.50"_s;
    const QString line = d.write();
    QCOMPARE(line.size(), PileData::Width);
    // The edge length stands at offset 62, three characters wide. An explicit "0" must survive as
    // text and not turn into an empty field.
    QCOMPARE(line.mid(62, 3), u"0  "_s);
    const auto back = PileData::read(line);
    QCOMPARE(back.spiralType, d.spiralType);
    QCOMPARE(back.edgeLength, u"0"_s);
    QCOMPARE(back.strengtheningWeight, u"12.50"_s);
    QCOMPARE(back.ringItemCode, QString());

    const PileSection a{u"--"_s, u"150"_s};
    const PileSection b{u"10"_s, u"600"_s};
    // The written form puts the spiral value first and the length after the @, while summary()
    // below shows the length first. The text "--" stands for a section without a spiral.
    QCOMPARE(a.write(), u"--    @150 "_s);
    QVERIFY(!PileSection::read(a.write()).hasSpiral());
    QCOMPARE(PileSection::read(b.write()).length, u"600"_s);
    QCOMPARE(PileSection::summary({a, b}), u"|150@--| |600@10| "_s);
}

void TestShapeText::starterCatalogueReads()
{
    const auto all = starterCatalogue();
    QVERIFY(all.size() >= 10);
    QCOMPARE(all.first().code, 0);
    QSet<int> codes;
    for (const auto &s : all) {
        QVERIFY2(!codes.contains(s.code), qPrintable(QString::number(s.code)));
        codes.insert(s.code);
        const auto t = ShapeText::fromMemo(s.text);
        QVERIFY(t.header().zoomValue());
        const int type = t.header().typeIndex();
        // These types are left out of the rib checks: their lines need not have the rib layout, as
        // the 50-character line of a type 14 pile shows.
        if (type == 2 || type == 3 || type == 13 || type == 14 || type == 15)
            continue;
        QVERIFY2(t.ribs(), qPrintable(s.text));
        for (const QString &l : t.lines().mid(1))
            QCOMPARE(l.size(), ShapeRib::Width);
    }
}

QTEST_APPLESS_MAIN(TestShapeText)
#include "test_shape_text.moc"
