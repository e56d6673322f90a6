/*
 * Paints shape texts through DrawShape and checks the lines, arcs, ellipses, pens and texts that
 * come out, together with the returned length and the summary. Most tests use draw(), which runs a
 * measuring pass and then a drawing pass over one shared layout, because the second pass needs the
 * measured box to place the picture. Positions are compared after cutting to whole units, as the
 * drawing does. Numbers that depend on a font are worked out from its metrics, so they hold for
 * whichever font is installed.
 */
#include "RecordingPaintDevice.h"

#include "shapes/DrawShape.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/PileData.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"
#include "shapes/StarterCatalogue.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace shapes;

namespace {

constexpr double pi = std::numbers::pi;

// A rib without its length text, for tests that look at lines alone. ShapeRib::straight turns that
// text on, so it has to be switched off here.
ShapeRib plain(int length, int angle)
{
    ShapeRib r = ShapeRib::straight(length, angle);
    r.showLength = false;
    return r;
}

// The angle is the turn at the start of the rib, as for a straight one; the sweep is how many
// degrees of circle the arc covers.
ShapeRib arcRib(int length, int angle, int sweep, bool right)
{
    ShapeRib r = plain(length, angle);
    r.arc = true;
    r.arcSweep = sweep;
    r.arcRight = right;
    return r;
}

QStringList shape(const QString &header, const QList<ShapeRib> &ribs)
{
    QStringList lines{header};
    for (const auto &r : ribs)
        lines << r.write();
    return lines;
}

// What one call of draw() left behind. The records are a copy, since the device is gone by the
// time a test looks at them.
struct Drawn
{
    double result = 0;
    QList<PaintRecord> records;
    ShapeSummary summary;

    // Keeps the order of the records, so tests can pick a rib or text by its index.
    QList<PaintRecord> of(PaintRecord::Kind kind) const
    {
        QList<PaintRecord> out;
        for (const auto &r : records) {
            if (r.kind == kind)
                out << r;
        }
        return out;
    }
    // Rib lines only: the white fill and text backgrounds are rectangles, ticks are lines of their own.
    QList<QLineF> lines() const
    {
        QList<QLineF> out;
        for (const auto &r : of(PaintRecord::Line))
            out << r.line;
        return out;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &r : of(PaintRecord::Text))
            out << r.text;
        return out;
    }
};

// Ribs to select count from 1, and the default 0 selects none. With measure off, the drawing pass
// gets the layout as it was constructed, with an empty box.
Drawn draw(const QStringList &lines, DrawMode mode = DrawMode::Editor, const QString &centre = {},
           bool centreVertically = true, bool measure = true, int selected = 0, int diameter = 12)
{
    static const MandrelDiameters mandrels;
    // Declared before the painter, so on any way out the painter is destroyed first and does not
    // outlive its device.
    RecordingPaintDevice device;
    Drawn d;
    ShapeLayout layout;
    QPainter p(&device);
    if (measure)
        DrawShape(lines, p, diameter, centre, mode, centreVertically, false, layout, mandrels, &d.summary,
                  selected);
    // The returned length is the one from the drawing pass; the summary object is handed to both
    // passes.
    d.result = DrawShape(lines, p, diameter, centre, mode, centreVertically, true, layout, mandrels,
                         &d.summary, selected);
    p.end();
    d.records = device.records();
    return d;
}

QString modeName(DrawMode m)
{
    return u"mode %1"_s.arg(int(m));
}

} // namespace

class TestDrawShape : public QObject
{
    Q_OBJECT
private slots:
    void fontsAreMapped();
    void placesAndCentres_data();
    void placesAndCentres();
    void pensByMode_data();
    void pensByMode();
    void selectedRibIsRed();
    void modeOneIsTwoThirds();
    void halfCircleArc();
    void smallArcCostsItsPixels();
    void quarterArcKeepsDirection();
    void lengthAndAngleTexts();
    void heightAndWidthTexts();
    void zeroRibHasNoTexts();
    void catalogueModeHasNoTexts();
    void sideResults();
    void undrawable_data();
    void undrawable();
    void drawingWithoutMeasuring();
    void pileTurns_data();
    void pileTurns();
    void pileBentEnd();
    void spiralRingMesh_data();
    void spiralRingMesh();
    void starterShapesFit_data();
    void starterShapesFit();
    void hebrewAndArabicRender_data();
    void hebrewAndArabicRender();
};

void TestDrawShape::fontsAreMapped()
{
    // QFontInfo tells which font was really found for the request, so this fails on a machine
    // whose fonts do not map as the drawings expect.
    const QFontInfo info(drawShapeFont(DrawMode::Editor, true));
    QVERIFY2(info.family().contains(u"DejaVu Sans"_s) || info.family().contains(u"Noto Sans"_s),
             qPrintable(info.family()));
    // The page fonts map to metric-compatible families.
    QVERIFY(QFontInfo(QFont(u"Arial"_s)).family().contains(u"Sans"_s));
    // Asking for the family name would not show that columns line up; fixed pitch does.
    QVERIFY(QFontInfo(QFont(u"Courier New"_s)).fixedPitch());
    QCOMPARE(drawShapeFont(DrawMode::Editor, true).pixelSize(), 13);
    QCOMPARE(drawShapeFont(DrawMode::OrderSheet, false).pixelSize(), 12);
}

void TestDrawShape::placesAndCentres_data()
{
    QTest::addColumn<bool>("centreVertically");
    QTest::addColumn<int>("startX");
    QTest::addColumn<int>("startY");
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second");
    // Box 100 × 50 at zoom 25 (1 unit per cm): x = (283 - 100) / 2 = 91.5, y = (114 - 50) / 2 = 32
    // (the two margins of "8888" and "8" cancel out when centring).
    QTest::newRow("centred") << true << 0 << 0 << QLineF(91, 32, 191, 32) << QLineF(191, 32, 191, 82);
    // The start offsets are added after centring and the half unit is cut off: 91.5 - 20 gives 71,
    // and 32 + 5 gives 37. Both ribs move together.
    QTest::newRow("offsets") << true << -20 << 5 << QLineF(71, 37, 171, 37) << QLineF(171, 37, 171, 87);
}

void TestDrawShape::placesAndCentres()
{
    QFETCH(bool, centreVertically);
    QFETCH(int, startX);
    QFETCH(int, startY);
    ShapeHeader h = ShapeHeader::read(u"FF0  0  25 1"_s);
    h.startX = startX;
    h.startY = startY;
    const auto d =
        draw(shape(h.write(), {plain(100, 0), plain(50, 90)}), DrawMode::Editor, {}, centreVertically);
    QCOMPARE(d.lines().size(), 2);
    QTEST(d.lines().at(0), "first");
    QTEST(d.lines().at(1), "second");
    // The white ground goes first, over the whole editor picture.
    QCOMPARE(d.records.first().kind, PaintRecord::Rect);
    QCOMPARE(d.records.first().rect, QRectF(0, 0, 283, 205));

    // Top-aligned: y = -min y + the height of "8".
    const auto top = draw(shape(h.write(), {plain(100, 0), plain(50, 90)}), DrawMode::Editor, {}, false);
    // The header starts with FF, so the font is not bold. The first rib runs along the top of the
    // box, which makes min y 0 and leaves the text height plus startY.
    const int textHeight = QFontMetrics(drawShapeFont(DrawMode::Editor, false)).height();
    QCOMPARE(top.lines().at(0).y1(), double(textHeight + startY));
}

void TestDrawShape::pensByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("width");
    QTest::newRow("editor thin") << 0 << u"FF0  0  25 1"_s << QColor(Qt::black) << 1;
    QTest::newRow("editor thick") << 0 << u"TT0  0  25 1"_s << QColor(Qt::black) << 2;
    // The order item and the catalogue draw in maroon, 2 wide, even with a thin header.
    QTest::newRow("order item") << 1 << u"FF0  0  25 1"_s << QColor(128, 0, 0) << 2;
    QTest::newRow("ticket thick") << 2 << u"TT0  0  25 1"_s << QColor(Qt::black) << 2;
    // The order sheet stays at width 1 although the header asks for thick, unlike the ticket
    // above.
    QTest::newRow("order sheet thick") << 3 << u"TT0  0  25 1"_s << QColor(Qt::black) << 1;
    QTest::newRow("catalogue") << 9 << u"FF0  0  25 1"_s << QColor(128, 0, 0) << 2;
}

void TestDrawShape::pensByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, header);
    QFETCH(QColor, color);
    QFETCH(int, width);
    DrawMode m;
    // m has no value until the conversion succeeds, and QVERIFY leaves the test when it fails.
    QVERIFY(drawModeFromInt(mode, m));
    // This rib keeps its length text so that there is a text to check; the other rib has none.
    ShapeRib r = ShapeRib::straight(100, 0);
    const auto d = draw(shape(header, {r, plain(40, 90)}), m);
    const auto lines = d.of(PaintRecord::Line);
    QCOMPARE(lines.size(), 2);
    for (const auto &l : lines) {
        QCOMPARE(l.penColor, color);
        QCOMPARE(l.penWidth, qreal(width));
    }
    // Without this, a mode that lost its texts would pass, because the loop below would have
    // nothing to compare.
    QVERIFY(!d.of(PaintRecord::Text).isEmpty() || mode == 9);
    for (const auto &t : d.of(PaintRecord::Text)) {
        QCOMPARE(t.penColor, QColor(Qt::black)); // texts keep the font's colour, also under a maroon pen
        QCOMPARE(t.font.pixelSize(), mode == 0 || mode == 2 ? 13 : 12);
        // Mode 3 is never bold; the others follow the header's flag.
        QCOMPARE(t.font.bold(), mode != 3 && header.at(1) == u'T');
    }
}

void TestDrawShape::selectedRibIsRed()
{
    const QStringList lines =
        shape(u"FF0  0  25 1"_s, {ShapeRib::straight(100, 0), ShapeRib::straight(40, 90)});
    const auto d = draw(lines, DrawMode::Editor, {}, true, true, 2);
    const auto ls = d.of(PaintRecord::Line);
    const auto ts = d.of(PaintRecord::Text);
    QCOMPARE(ls.at(0).penColor, QColor(Qt::black));
    QCOMPARE(ls.at(1).penColor, QColor(Qt::red));
    QCOMPARE(ts.at(0).penColor, QColor(Qt::black));
    // The red of a selected rib reaches its text as well, while the maroon pen of a mode does not.
    QCOMPARE(ts.at(1).penColor, QColor(Qt::red));
    // Outside the editor nothing is selected.
    const auto ticket = draw(lines, DrawMode::Ticket, {}, true, true, 2);
    QCOMPARE(ticket.of(PaintRecord::Line).at(1).penColor, QColor(Qt::black));
}

void TestDrawShape::modeOneIsTwoThirds()
{
    // The lengths divide by three, so at 1 unit per cm the smaller picture has whole lengths of
    // 100, 40 and 60 and cutting to whole units cannot blur the ratio.
    const QStringList lines = shape(u"FF0  0  25 1"_s, {plain(150, 0), plain(60, 90), plain(90, 90)});
    const auto editor = draw(lines, DrawMode::Editor).lines();
    const auto item = draw(lines, DrawMode::OrderItem).lines();
    QCOMPARE(item.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(item.at(i).length(), editor.at(i).length() * 2 / 3);
    QCOMPARE(item.at(0).length(), 100.0);
}

void TestDrawShape::halfCircleArc()
{
    // Zoom 50: 2 units per cm, so a chord of 100 cm is a circle of diameter 200 units.
    const QStringList lines = shape(u"FF0  0  50 1"_s, {arcRib(100, 0, 180, true)});
    const auto d = draw(lines);
    const auto polys = d.of(PaintRecord::Polyline);
    QCOMPARE(polys.size(), 1);
    const QPolygonF pts = polys.first().points;
    // The start point and one point per degree, 0 to 179, none twice on the same spot: 0 degrees lands
    // on the start point and is left out.
    QCOMPARE(pts.size(), 180);
    const QPointF start = pts.first();
    // With 0 degrees left out, index n holds the point at n degrees, which the checks at index 90
    // rely on. The point at 1 degree is 100 - round(99.98) = 0 across and round(1.75) = 2 down, so
    // it is off the start.
    QVERIFY(pts.at(1) != start);
    // One degree short of the chord's end: c - round(cos(-179°) × 100), c - round(sin(-179°) × 100).
    QCOMPARE(pts.last(), start + QPointF(200, 2));
    // Turning right ("T") bulges to the right of the way the rib runs: below a rib running right.
    QCOMPARE(pts.at(90), start + QPointF(100, 100));
    const auto left = draw(shape(u"FF0  0  50 1"_s, {arcRib(100, 0, 180, false)})).of(PaintRecord::Polyline);
    // y grows downwards, so -100 means the arc bulges above a rib running right.
    QCOMPARE(left.first().points.at(90) - left.first().points.first(), QPointF(100, -100));
    QCOMPARE(d.result, -1.0); // one rib: a bar without bends
}

void TestDrawShape::smallArcCostsItsPixels()
{
    // A full turn drawn a few pixels wide: as many points as pixels it passes, not one per degree.
    const QStringList lines = shape(u"FF0  0  1  1"_s, {arcRib(300, 0, 360, true)});
    // Zoom 1 is 1/25 unit per cm and the order item takes two thirds of that: 300 / 25 × 2 / 3 = 8
    // units across, within the 10 allowed below.
    const auto polys = draw(lines, DrawMode::OrderItem).of(PaintRecord::Polyline);
    QCOMPARE(polys.size(), 1);
    const QPolygonF pts = polys.first().points;
    // Only neighbours must differ. A full turn comes back to where it began, so points further
    // apart may coincide.
    for (qsizetype i = 1; i < pts.size(); ++i)
        QVERIFY(pts.at(i) != pts.at(i - 1));
    QVERIFY(pts.boundingRect().width() <= 10);
    // One point per degree would give about 360; a ring this small passes a few dozen pixels.
    QVERIFY2(pts.size() < 60, qPrintable(QString::number(pts.size())));
}

void TestDrawShape::quarterArcKeepsDirection()
{
    // Down, then a 90° arc turned 90°, then a straight rib with no turn: it goes down again.
    const auto d = draw(shape(u"FF0  0  25 1"_s, {plain(40, 90), arcRib(40, 90, 90, true), plain(30, 0)}));
    const auto lines = d.lines();
    // The arc is recorded as a polyline and is not counted here, so these are the first and the
    // last rib.
    QCOMPARE(lines.size(), 2);
    const QLineF last = lines.last();
    QCOMPARE(last.dx(), 0.0);
    QCOMPARE(last.dy(), 30.0);
    // It starts where the arc's polyline ended.
    QCOMPARE(last.p1(), d.of(PaintRecord::Polyline).first().points.last());

    // A 360° arc turns by twice the rib's angle: 0 + 2 × 90 = 180, so the next rib runs left.
    const auto full = draw(shape(u"FF0  0  25 1"_s, {plain(40, 0), arcRib(40, 90, 360, true), plain(30, 0)}));
    QCOMPARE(full.lines().last().dx(), -30.0);
    QCOMPARE(full.lines().last().dy(), 0.0);
}

void TestDrawShape::lengthAndAngleTexts()
{
    ShapeRib first = ShapeRib::straight(100, 0); // length above
    ShapeRib second = ShapeRib::straight(40, 270);
    second.showLength = false;
    second.showAngle = true;
    second.angleAbove = true;
    second.angleOffsetX = 3;
    const auto d = draw(shape(u"FF0  0  25 1"_s, {first, second}));
    // The rib turns by 270°, but the text shows the folded angle, 360 - 270 = 90.
    QCOMPARE(d.texts(), (QStringList{u"100"_s, u"90°"_s}));

    const QFont font = drawShapeFont(DrawMode::Editor, false);
    // The same font as the drawing uses under an FF header; a bold one would give other widths and
    // shift each expected position.
    const QFontMetrics fm(font);
    const auto texts = d.of(PaintRecord::Text);
    const QLineF rib1 = d.lines().at(0);
    const QLineF rib2 = d.lines().at(1);
    // Horizontal rib, length "above" (f = -1): x = m_x - tw/2, y = m_y - th/2 - th/2.
    {
        const int tw = fm.horizontalAdvance(u"100"_s);
        const int th = fm.height();
        const double mx = (rib1.x1() + rib1.x2()) / 2, my = rib1.y1();
        // The top left corner of the text is cut to whole units first and the ascent is added
        // afterwards. tw / 2 and th / 2 are integer divisions, so regrouping the terms can move
        // the result by a unit.
        QCOMPARE(texts.at(0).baseline, QPointF(int(mx - tw / 2), int(my - th / 2 - th / 2) + fm.ascent()));
        QVERIFY(texts.at(0).baseline.y() < my); // above the rib
    }
    // Vertical rib going up: sloped and vertical, d_x = -tw/2 + 4 - 6, sin < 0 flips it; f = +1.
    {
        const int tw = fm.horizontalAdvance(u"90°"_s);
        const int th = fm.height();
        const double mx = rib2.x1(), my = (rib2.y1() + rib2.y2()) / 2;
        // This comes to tw / 2 + 2, which cancels the - tw / 2 below. With the angle offset of 3
        // the text starts 5 units to the right of the rib.
        const double dx = -(-tw / 2 + 4 - 6);
        QCOMPARE(texts.at(1).baseline, QPointF(int(mx - tw / 2 + dx + 3), int(my - th / 2) + fm.ascent()));
    }
}

void TestDrawShape::heightAndWidthTexts()
{
    ShapeRib first = plain(100, 0);
    ShapeRib slope = plain(50, 45);
    slope.showHeight = true;
    slope.heightReference = false; // at the end of the rib
    slope.showWidth = true;
    slope.widthReference = true; // at the end of the rib
    slope.widthOffsetY = 4;
    // Top-aligned, so every coordinate is whole and the midpoints can be taken from the drawn lines.
    const auto d = draw(shape(u"FF0  0  25 1"_s, {first, slope}), DrawMode::Editor, {}, false);
    // 50 × sin 45° = 35.36 and 50 × cos 45° both round to 35.
    QCOMPARE(d.texts(), (QStringList{u"35"_s, u"35"_s}));
    const QFontMetrics fm(drawShapeFont(DrawMode::Editor, false));
    const int tw = fm.horizontalAdvance(u"35"_s);
    const int th = fm.height();
    const auto lines = d.lines(); // rib 1, height tick, width tick, rib 2
    // The ticks of a rib are painted before its own line, hence index 3 for the second rib.
    QCOMPARE(lines.size(), 4);
    const QLineF rib2 = lines.at(3);
    const double my = (rib2.y1() + rib2.y2()) / 2;
    const QLineF heightTick = lines.at(1);
    // With heightReference off the tick stands at the x of the rib's end, and it reaches 4 units
    // past the text above and below.
    QCOMPARE(heightTick.x1(), rib2.x2());
    QCOMPARE(heightTick.x2(), rib2.x2());
    QCOMPARE(heightTick.y1(), double(int(my - th / 2 - 4)));
    QCOMPARE(heightTick.y2(), double(int(my - th / 2 + th + 4)));
    const QLineF widthTick = lines.at(2);
    const int lx = int((rib2.x1() + rib2.x2()) / 2 - tw / 2);
    // The width tick lies at the y of the rib's end, moved down by widthOffsetY = 4, and reaches 5
    // units past the text on both sides.
    QCOMPARE(widthTick, QLineF(lx - 5, rib2.y2() + 4, lx + tw + 5, rib2.y2() + 4));
    const auto texts = d.of(PaintRecord::Text);
    QCOMPARE(texts.at(1).baseline, QPointF(lx, int(rib2.y2() + 4 - tw / 2) + fm.ascent()));
}

void TestDrawShape::zeroRibHasNoTexts()
{
    ShapeRib zero = ShapeRib::straight(60, 90);
    // The length text is still switched on from ShapeRib::straight, so it is the zero that keeps
    // it away and not a flag. The angle and height texts must stay away too.
    zero.actualLength = 0;
    zero.actualLengthText = u"0"_s;
    zero.showAngle = true;
    zero.showHeight = true;
    const auto d = draw(shape(u"FF0  0  25 1"_s, {ShapeRib::straight(100, 0), zero}));
    QCOMPARE(d.texts(), QStringList{u"100"_s});
    QCOMPARE(d.lines().size(), 2);
    QCOMPARE(d.lines().at(1).length(), 60.0); // drawn from its base length
}

void TestDrawShape::catalogueModeHasNoTexts()
{
    ShapeRib r = ShapeRib::straight(60, 90);
    // Everything that could print a text or a tick is on, so their absence comes from the mode
    // alone.
    r.showAngle = r.showHeight = r.showWidth = true;
    const auto d = draw(shape(u"TT0  0  25 1"_s, {ShapeRib::straight(100, 0), r}), DrawMode::Catalogue);
    QVERIFY(d.of(PaintRecord::Text).isEmpty());
    QCOMPARE(d.lines().size(), 2); // and no ticks
}

void TestDrawShape::sideResults()
{
    const auto d = draw(shape(u"FF0  0  25 1"_s, {plain(100, 0), plain(100, 90)}));
    QCOMPARE(d.summary.ribCount, 2);
    // The plain sum of the ribs, before the bend is taken into account.
    QCOMPARE(d.summary.sumCm, 200);
    QCOMPARE(d.summary.sumMetres, u"2.00"_s);
    // Radius (50 × 0.5 + 12) × 0.1 = 3.7 for the default 12 mm, so 200 + 3.7 × π/2 - 7.4 = 198.41.
    QCOMPARE(d.summary.developedLength, u"198.41"_s);
    QCOMPARE(QString::number(d.result, 'f', 2), u"198.41"_s);

    const auto one = draw(shape(u"FF0  0  25 1"_s, {plain(250, 0)}));
    QCOMPARE(one.result, -1.0);
    QCOMPARE(one.summary.sumCm, 250);
    // The -1 for a bar without bends is formatted like any other length, so readers of the summary
    // have to expect this text.
    QCOMPARE(one.summary.developedLength, u"-1.00"_s);
    QCOMPARE(one.lines().size(), 1);
    // The end is cut like the start, 266.5 to 266, and the flat box puts y at 114 / 2 = 57.
    QCOMPARE(one.lines().first(), QLineF(16, 57, 266, 57)); // (283 - 250) / 2 = 16.5, centred
}

void TestDrawShape::undrawable_data()
{
    QTest::addColumn<QStringList>("lines");
    // A good rib, so that a row fails because of its header, its other rib or the number of ribs.
    const QString rib = ShapeRib::straight(100, 0).write();
    QTest::newRow("no lines") << QStringList();
    QTest::newRow("empty zoom") << QStringList{u"TT0   0   0"_s, rib};
    QTest::newRow("zoom 0") << QStringList{u"TT0  0  0  1"_s, rib};
    QTest::newRow("negative zoom") << QStringList{u"TT0  0  -51"_s, rib};
    QTest::newRow("letters in zoom") << QStringList{u"TT0  0  ab 1"_s, rib};
    QTest::newRow("letters in a length")
        << QStringList{u"TT0  0  25 1"_s, rib, u"F180TT1x0 110 T0  0  F0  0  "_s};
    // One bad rib after a good one stops the whole picture; the good rib is not drawn either.
    QTest::newRow("truncated rib") << QStringList{u"TT0  0  25 1"_s, rib, u"F180TT11"_s};
    QTest::newRow("header only, no zoom") << QStringList{u"TT"_s};
    QTest::newRow("too many ribs") << QStringList{u"TT0  0  25 1"_s} +
                                          QStringList(ShapeText::MaxRibs + 1, rib);
}

void TestDrawShape::undrawable()
{
    QFETCH(QStringList, lines);
    for (const auto mode : {DrawMode::Editor, DrawMode::OrderItem, DrawMode::Ticket, DrawMode::OrderSheet,
                            DrawMode::Catalogue}) {
        const auto d = draw(lines, mode);
        // Not even the white ground may be there: the lines have to be checked before the first
        // thing is painted.
        QVERIFY2(d.records.isEmpty(), qPrintable(modeName(mode)));
        QCOMPARE(d.result, -1.0);
    }
}

void TestDrawShape::drawingWithoutMeasuring()
{
    const QStringList lines = shape(u"FF0  0  25 1"_s, {plain(100, 0), plain(50, 90)});
    const auto d = draw(lines, DrawMode::Editor, {}, true, false);
    // 150 + 3.7 × π/2 - 7.4 = 148.41: the length does not depend on the measuring pass, only the
    // position does.
    QCOMPARE(QString::number(d.result, 'f', 2), u"148.41"_s);
    QCOMPARE(d.lines().size(), 2);
    // An empty box: the start point is the picture's centre.
    QCOMPARE(d.lines().first().p1(), QPointF(141, 57));
}

void TestDrawShape::pileTurns_data()
{
    // first and last are the numbers of the outermost turns drawn. An S as the first letter of the
    // centre text drops turns 1 and 2, and an E as the second drops two at the other end. The
    // editor and the ticket go up to turn 13, the other modes to 12, so SE ends at 11 or at 10.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("editor, spiral throughout") << 0 << QString() << 1 << 13;
    QTest::newRow("editor, SE") << 0 << u"SE"_s << 3 << 11;
    QTest::newRow("ticket, S") << 2 << u"S"_s << 3 << 13;
    QTest::newRow("ticket, E only") << 2 << u"0E"_s << 1 << 11;
    QTest::newRow("order item, SE") << 1 << u"SE"_s << 3 << 10;
    QTest::newRow("order sheet, SE") << 3 << u"SE"_s << 3 << 10;
    QTest::newRow("catalogue, SE") << 9 << u"SE"_s << 3 << 10;
    QTest::newRow("catalogue, plain") << 9 << u"0"_s << 1 << 12;
}

void TestDrawShape::pileTurns()
{
    QFETCH(int, mode);
    QFETCH(QString, centre);
    QFETCH(int, first);
    QFETCH(int, last);
    DrawMode m;
    QVERIFY(drawModeFromInt(mode, m));
    const QStringList lines = ShapeText::fromMemo(ShapeText::newPileShapeText()).lines();
    const auto d = draw(lines, m, centre);
    QCOMPARE(d.result, -1.0);
    // The scale of the mode: 1 in the editor, two thirds for an order item.
    const double s = 25 / (drawModeFactor(m) * 25);
    const auto ellipses = d.of(PaintRecord::Ellipse);
    QCOMPARE(ellipses.size(), last - first + 1);
    // Both edges are cut to whole units and the width is their difference, so it must not be
    // worked out from the uncut width. Turn 1 in the editor runs from 2 - 13 + 18 = 7 to 2 + 40 +
    // 18 = 60, which is 53 wide.
    const int l = int(2 - 13 + 18 * first * s);
    QCOMPARE(ellipses.first().rect, QRectF(l, 2, int(2 + 40 + 18 * first * s) - l, int(86 * s) - 2));
    const int lastLeft = int(2 - 13 + 18 * last * s);
    QCOMPARE(ellipses.last().rect.left(), double(lastLeft));
    // Eight longitudinal bars, 10 × s apart; no bent end without a pile data line.
    const auto bars = d.lines();
    QCOMPARE(bars.size(), 8);
    // In the editor this bar runs from x 2 to 275 at y 1 + 10 = 11.
    QCOMPARE(bars.first(), QLineF(2, int(s + 10 * s), int(2 + 273 * s), int(s + 10 * s)));
    // Thirds of a unit: the eighth bar may land either side of a whole unit.
    QVERIFY(std::abs(bars.last().y1() - (s + 80 * s)) <= 1.0);
    QVERIFY(d.of(PaintRecord::Text).isEmpty());
}

void TestDrawShape::pileBentEnd()
{
    QStringList lines = ShapeText::fromMemo(ShapeText::newPileShapeText()).lines();
    PileData data;
    data.edgeLength = u"0"_s;
    // The pile data becomes the third line of the text, which is why it is replaced through index
    // 2 further down.
    lines << data.write();
    // An edge length of 0 means no bent end: the eight bars are all there is.
    QCOMPARE(draw(lines).lines().size(), 8);
    data.edgeLength = u"40"_s;
    lines[2] = data.write();
    const auto withEdge = draw(lines).lines();
    QCOMPARE(withEdge.size(), 9);
    // The bent end is painted after the bars. It stands at their right end, x 2 + 273 = 275, and
    // goes from the first bar at y 11 to 94, which is 13 below the last bar at 81.
    QCOMPARE(withEdge.last(), QLineF(275, 11, 275, 1 + 90 + 3));
}

void TestDrawShape::spiralRingMesh_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("ellipses");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("text");
    // The zoom and the type take two characters each at the end of the header, so "25 2" is type 2
    // and "2515" is type 15, both at zoom 25.
    QTest::newRow("spiral") << u"TT0  0  25 2"_s << 7 << 0 << true;
    QTest::newRow("ring") << u"TT0  0  2515"_s << 1 << 0 << true;
    // Seven horizontal lines come first, then the vertical ones: 14 here, 11 for the shelter mesh.
    QTest::newRow("mesh") << u"TT0  0  25 3"_s << 0 << 7 + 14 << false;
    QTest::newRow("shelter mesh") << u"TT0  0  2513"_s << 0 << 7 + 11 << false;
}

void TestDrawShape::spiralRingMesh()
{
    QFETCH(QString, header);
    QFETCH(int, ellipses);
    QFETCH(int, lines);
    QFETCH(bool, text);
    // Line 1 of a mesh line is free text, not a rib: it must not stop the glyph.
    const auto d = draw({header, u"רשת 10.5 מ\"מ 20x20"_s}, DrawMode::Editor, u"-120-"_s);
    QCOMPARE(d.result, -1.0);
    QCOMPARE(d.of(PaintRecord::Ellipse).size(), ellipses);
    QCOMPARE(d.lines().size(), lines);
    QCOMPARE(d.texts(), text ? QStringList{u"-120-"_s} : QStringList());
    if (ellipses) {
        // x0 = trunc((283 - 100) / 2) = 91; the first ellipse is 100 × 50 at the top.
        QCOMPARE(d.of(PaintRecord::Ellipse).first().rect, QRectF(91, 0, 100, 50));
        QVERIFY(!d.of(PaintRecord::Ellipse).first().filled);
    }
    // Only the spiral has seven. Its last ellipse reaches from y 24 to 68, so the height is 44.
    if (ellipses == 7)
        QCOMPARE(d.of(PaintRecord::Ellipse).last().rect, QRectF(91, 24, 100, 68 - 24));
    if (lines == 21) {
        QCOMPARE(d.lines().first(), QLineF(66, 5, 216, 5)); // x0 = (283 - 150) / 2 = 66.5
        // Index 7 is the first vertical line, 10 units in from the left: 66.5 + 10 = 76.5, cut to
        // 76.
        QCOMPARE(d.lines().at(7), QLineF(76, 0, 76, 70));
    }
}

void TestDrawShape::starterShapesFit_data()
{
    QTest::addColumn<QStringList>("lines");
    for (const auto &s : starterCatalogue())
        QTest::newRow(qPrintable(u"shape %1"_s.arg(s.code))) << ShapeText::fromMemo(s.text).lines();
}

void TestDrawShape::starterShapesFit()
{
    QFETCH(QStringList, lines);
    // Glyph types are fixed pictures and not built from ribs, so the checks on centring, texts and
    // length are left out for them.
    const bool glyph = ShapeTypes::isGlyph(ShapeHeader::read(lines.first()).typeIndex());
    for (const auto mode : {DrawMode::Editor, DrawMode::OrderItem, DrawMode::Ticket}) {
        const auto d = draw(lines, mode);
        // The picture shrinks with the mode: 283 × 114 in the editor, about 189 × 76 for an order
        // item.
        const double width = 283 / drawModeFactor(mode);
        const double height = 114 / drawModeFactor(mode);
        // Rectangles are left out on purpose. The white ground covers the whole editor picture and
        // would hide where the ribs really are.
        QRectF ink;
        for (const auto &r : d.records) {
            if (r.kind == PaintRecord::Line)
                ink |= QRectF(r.line.p1(), r.line.p2()).normalized();
            else if (r.kind == PaintRecord::Polyline)
                ink |= r.points.boundingRect();
            else if (r.kind == PaintRecord::Ellipse)
                ink |= r.rect;
        }
        // One unit of slack for the cutting to whole units. The corners are tested as points, so a
        // single flat bar, whose ink has no height, can pass too.
        const QRectF picture(0, 0, width + 1, height + 1);
        QVERIFY2(picture.contains(ink.topLeft()) && picture.contains(ink.bottomRight()),
                 qPrintable(modeName(mode)));
        if (!glyph) {
            // The ribs sit in the middle of the picture, across and (centred vertically) up and down.
            QVERIFY2(std::abs(ink.center().x() - width / 2) <= 2, qPrintable(modeName(mode)));
            // Two units of slack, since cutting the coordinates shifts the ink a little from the
            // true middle.
            QVERIFY2(std::abs(ink.center().y() - height / 2) <= 2, qPrintable(modeName(mode)));
            // Every dimension text stays inside the picture (the order-item picture, two thirds the
            // size, lets the stirrups' texts reach its edge).
            for (const auto &r :
                 mode == DrawMode::OrderItem ? QList<PaintRecord>() : d.of(PaintRecord::Text)) {
                // The metrics give a box relative to the start of the baseline, so moving it by
                // the recorded baseline puts it where the text was painted.
                const QRectF box = QFontMetricsF(r.font).boundingRect(r.text).translated(r.baseline);
                QVERIFY2(box.left() >= 0 && box.right() <= width && box.top() >= 0 && box.bottom() <= height,
                         qPrintable(modeName(mode) + u' ' + r.text));
            }
        }
        // More than two lines means a header and at least two ribs, enough for a developed length.
        if (!glyph && lines.size() > 2)
            QVERIFY2(d.result > 0 && !d.texts().isEmpty(), qPrintable(modeName(mode)));
        // A straight bar is a bar, without the "000" of its length field.
        if (lines.size() == 2 && !glyph) {
            QCOMPARE(d.result, -1.0);
            QVERIFY2(d.texts().isEmpty(), qPrintable(d.texts().join(u',')));
            QCOMPARE(d.lines().size(), 1);
            // At least half the picture, so a starter bar cannot shrink to a stub and still count
            // as drawn.
            QVERIFY(d.lines().first().length() >= width / 2);
        }
    }
}

void TestDrawShape::hebrewAndArabicRender_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("hebrew") << u"ספירלה"_s;
    QTest::newRow("arabic") << u"حلزوني"_s;
}

void TestDrawShape::hebrewAndArabicRender()
{
    QFETCH(QString, text);
    const QFontMetrics fm(drawShapeFont(DrawMode::Editor, true));
    // Qt takes a character that the font lacks from another family, so it is enough that one of
    // the three has it.
    for (const QChar c : text)
        QVERIFY2(fm.inFont(c) || QFontMetrics(QFont(u"Noto Sans Hebrew"_s)).inFont(c) ||
                     QFontMetrics(QFont(u"Noto Sans Arabic"_s)).inFont(c),
                 qPrintable(text));
    // A real image this time: a recorded text would only show that the string was passed on, not
    // that letters were painted.
    QImage image(283, 114, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // Runs the measuring and the drawing pass in one call, so no layout is needed here. The text
    // goes in as the centre text of a ring.
    const double r =
        DrawShapeBothPasses({u"TT0  0  2515"_s}, p, 12, text, DrawMode::Editor, true, MandrelDiameters());
    // The painter has to finish before the pixels are read.
    p.end();
    QCOMPARE(r, -1.0);
    // The ring's text sits inside the ellipse; count inked pixels there, away from the outline.
    int inked = 0;
    // The ring spans x 91 to 191 and y 0 to 50, and this window lies well inside it, so the dark
    // pixels counted belong to the text.
    for (int y = 12; y < 36; ++y) {
        for (int x = 110; x < 172; ++x)
            inked += qGray(image.pixel(x, y)) < 128;
    }
    // The limit is low because the amount of ink depends on the font; it only has to tell letters
    // from an empty ring.
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
}

// Fonts and images need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestDrawShape)
#include "test_draw_shape.moc"
