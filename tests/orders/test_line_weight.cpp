// The weight of an order line by its shape number, and the shape text a line takes.
#include "TestDatabases.h"

#include "db/OrderRows.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "orders/LineWeight.h"
#include "orders/ReservedShapes.h"
#include "shapes/PileData.h"
#include "shapes/ShapeText.h"
#include "shapes/SpiralCounts.h"

#include <QTest>

#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// A pile text: header, the fixed rib, the data line, the summary and one section.
QStringList pileLines(const QString &bars, const QString &spiralWeight, const QString &spiralLength,
                      const QString &strengthening)
{
    // Fields are strings, so a row can pass text that is not a number, such as "x8", and reach the
    // parsing in the weight rule.
    shapes::PileData d;
    d.barCount = bars;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = spiralWeight;
    d.spiralLength = spiralLength;
    d.spiralType = u"ספירלה 8"_s;
    d.edgeLength = u"0"_s;
    d.strengtheningWeight = strengthening;
    // The new-pile text supplies the first two lines, header and rib. The data line must follow
    // them directly as the third, because the "pile with two lines" row expects weight 0 when it
    // is absent.
    QStringList l = shapes::ShapeText::fromMemo(shapes::ShapeText::newPileShapeText()).lines();
    l << d.write() << u"|1200@15| "_s << u"15    @1200"_s;
    return l;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name plus _data first to
// fill its rows, so the two names of a pair must change together.
class TestLineWeight : public QObject
{
    Q_OBJECT

private slots:
    void computeLineWeight_data();
    void computeLineWeight();
    void catalogueLineWeight_data();
    void catalogueLineWeight();
    // The pure rules above need no database; these two run once per engine.
    void reservedShapesWithoutRows_data() { testing::addEngineRows(); }
    void reservedShapesWithoutRows();
    void catalogueWeightFromTheItems_data() { testing::addEngineRows(); }
    void catalogueWeightFromTheItems();
};

void TestLineWeight::computeLineWeight_data()
{
    // Column names and types must match the QFETCH calls in computeLineWeight, and each row
    // streams its values in this column order.
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("itemWeight");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("weight");
    const QStringList straight = shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
    // Amount × length × weight per metre: 10 × 6 × 0.888 = 53.28. Shape 17 below follows the same
    // rule.
    QTest::newRow("straight bar") << 0 << 10.0 << 6.0 << 0.888 << straight << 53.28;
    QTest::newRow("catalogue shape") << 17 << 4.0 << 2.5 << 2.466 << straight << 24.66;
    QTest::newRow("mesh: per piece, length ignored") << 888 << 12.0 << 6.0 << 31.5 << QStringList{} << 378.0;
    QTest::newRow("unit item") << 889 << 3.0 << 0.0 << 1.25 << QStringList{} << 3.75;
    // For spirals the length acts as a diameter, so a turn measures pi × length: 4 × pi × 0.6 ×
    // 0.395.
    QTest::newRow("spiral 999") << 999 << 4.0 << 0.6 << 0.395 << QStringList{}
                                << 4 * std::numbers::pi * 0.6 * 0.395;
    QTest::newRow("spiral 991") << 991 << 100.0 << 0.5 << 0.222 << QStringList{}
                                << 100 * std::numbers::pi * 0.5 * 0.222;
    QTest::newRow("pile") << 666 << 3.0 << 12.0 << 1.58
                          << pileLines(u"8"_s, u"0.395"_s, u"95.50"_s, u"12.40"_s) << 605.4075;
    // "x8" is not read as 8, and "abc" cancels the spiral part although its weight per metre is
    // valid, so all three parts come to 0.
    QTest::newRow("pile, non-numbers count 0")
        << 666 << 2.0 << 12.0 << 1.58 << pileLines(u"x8"_s, u"0.395"_s, u"abc"_s, u""_s) << 0.0;
    // Empty spiral fields and a "-" for strengthening add nothing, leaving 1 × 6 × 10 × 2.0 = 120.
    QTest::newRow("pile, bars only") << 666 << 1.0 << 10.0 << 2.0 << pileLines(u"6"_s, u""_s, u""_s, u"-"_s)
                                     << 120.0;
    QTest::newRow("pile with two lines")
        << 666 << 3.0 << 12.0 << 1.58
        << shapes::ShapeText::fromMemo(shapes::ShapeText::newPileShapeText()).lines() << 0.0;
    QTest::newRow("pile with no text") << 666 << 3.0 << 12.0 << 1.58 << QStringList{} << 0.0;
}

void TestLineWeight::computeLineWeight()
{
    QFETCH(int, shape);
    QFETCH(double, amount);
    QFETCH(double, length);
    QFETCH(double, itemWeight);
    QFETCH(QStringList, lines);
    QFETCH(double, weight);
    const double w = orders::ComputeLineWeight(shape, amount, length, itemWeight, lines);
    // The products are floating point, so they are compared within 1e-9. Seventeen significant
    // digits in the message keep tiny differences visible.
    QVERIFY2(qAbs(w - weight) < 1e-9,
             qPrintable(u"%1 instead of %2"_s.arg(w, 0, 'g', 17).arg(weight, 0, 'g', 17)));
}

void TestLineWeight::catalogueLineWeight_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("storedWeight");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("weight");
    // The stored weight of 50 must be ignored: the result is worked out afresh as 10 × 6 × 0.888,
    // with the amount and length set in the test body.
    QTest::newRow("bar") << 0 << 50.0 << 0.888 << 53.28;
    QTest::newRow("mesh") << 888 << 1.0 << 2.5 << 25.0;
    QTest::newRow("spiral") << 999 << 1.0 << 0.395 << 10 * std::numbers::pi * 6 * 0.395;
    // A pile is the exception: the stored weight comes back unchanged and the passed weight of 9.0
    // has no effect.
    QTest::newRow("pile keeps its weight") << 666 << 605.4075 << 9.0 << 605.4075;
}

void TestLineWeight::catalogueLineWeight()
{
    QFETCH(int, shape);
    QFETCH(double, storedWeight);
    QFETCH(double, w);
    QFETCH(double, weight);
    db::OrderLine l;
    l.shapeNum = shape;
    l.amount = 10;
    l.length = 6;
    l.weight = storedWeight;
    QVERIFY(qAbs(orders::CatalogueLineWeight(l, w) - weight) < 1e-9);
}

void TestLineWeight::reservedShapesWithoutRows()
{
    QFETCH(int, engine);
    // Declared before db, so it is destroyed after it and the connection goes first.
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::ShapeRepository shapes(*db);
    QCOMPARE(shapes.count(), 0);

    // An empty catalogue: the reserved numbers still give their own texts, others nothing.
    QCOMPARE(*orders::catalogueShapeText(*db, 0), shapes::ShapeText::emptyOrderLineText());
    QCOMPARE(*orders::catalogueShapeText(*db, 666), shapes::ShapeText::newPileShapeText());
    for (int mesh : {888, 889}) {
        const auto t = shapes::ShapeText::fromMemo(*orders::catalogueShapeText(*db, mesh));
        QCOMPARE(t.header().typeIndex(), 3);
        QCOMPARE(t.lineCount(), 2); // line 1 waits for the item's name
    }
    for (int spiral : {991, 999}) {
        const auto t = shapes::ShapeText::fromMemo(*orders::catalogueShapeText(*db, spiral));
        QCOMPARE(t.header().typeIndex(), 2);
        QCOMPARE(shapes::SpiralCounts::read(t.lines().at(1)).poles, QString());
    }
    // An ordinary or negative number without a row gives an empty result, so callers must test it
    // before dereferencing.
    QVERIFY(!orders::catalogueShapeText(*db, 17));
    QVERIFY(!orders::catalogueShapeText(*db, -1));

    // A catalogue row wins over the built-in text.
    const QString own = u"TT0  0  50 1\r\nF180TT120 120 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    // The same text goes in under a reserved and an ordinary number. The inserts must stay after
    // the checks above, which rely on an empty catalogue.
    shapes.insert({0, own});
    shapes.insert({17, own});
    QCOMPARE(*orders::catalogueShapeText(*db, 0), own);
    QCOMPARE(*orders::catalogueShapeText(*db, 17), own);
}

void TestLineWeight::catalogueWeightFromTheItems()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::Query::run(
        *db,
        u"INSERT INTO Items (ICode, IName, IWeight, Diameter, ItemType) VALUES (12, :n, 0.888, 12, "
        ":t)"_s,
        {{u"n"_s, u"ברזל מצולע 12"_s}, {u"t"_s, u"מ"_s}});
    // The shape number is not set here, and both expected weights follow the straight-bar rule.
    db::OrderLine l;
    l.itemKey = 12;
    l.amount = 10;
    l.length = 6;
    l.itemWeight = 0.5; // what the line was entered with; the catalogue now says 0.888
    // The catalogue weight gives 10 × 6 × 0.888 = 53.28, while the line's own 0.5 would give 30,
    // so the result shows which one was used.
    QVERIFY(qAbs(orders::CatalogueLineWeight(*db, l) - 53.28) < 1e-9);
    // An item gone from the catalogue: the line's own weight per metre.
    l.itemKey = 13;
    QVERIFY(qAbs(orders::CatalogueLineWeight(*db, l) - 30.0) < 1e-9);
}

// Runs the tests under QCoreApplication, without a GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLineWeight)
#include "test_line_weight.moc"
