// Machine files into orders, on both engines: an order's own records read into an empty order give the
// same records again, records written as the exchange format's guideline shows them come back with
// their geometry, refused records name record and field, new and reversed geometries, the warnings,
// and an append that writes everything or nothing.
#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "importing/BvbsImport.h"
#include "importing/ImportAppend.h"
#include "printing/BvbsReader.h"
#include "printing/MachineRecords.h"
#include "printing/TicketQuery.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace bvbs = printing::bvbs;
using importing::ImportRow;
using importing::RowStatus;

namespace {

struct Rib
{
    int length;
    int angle;
    int sweep = 0; // an arc when not 0
    bool right = false;
};

QString shapeText(const QList<Rib> &given, int type = 1)
{
    shapes::ShapeHeader h;
    h.setTypeIndex(type);
    QStringList lines{h.write()};
    for (const Rib &r : given) {
        shapes::ShapeRib rib = shapes::ShapeRib::straight(r.length, r.angle);
        if (r.sweep != 0) {
            rib.arc = true;
            rib.arcSweep = r.sweep;
            rib.arcRight = r.right;
        }
        lines << rib.write();
    }
    return lines.join(u"\r\n"_s);
}

// The catalogue of the tests: the straight bar, an L, a U, a stirrup with hooks, a bar with a half
// circle between two legs.
const QList<db::ShapeRow> &catalogue()
{
    static const QList<db::ShapeRow> rows{
        {0, shapeText({{110, 0}}, 0)},
        {11, shapeText({{40, 0}, {60, 90}})},
        {21, shapeText({{20, 0}, {100, 90}, {20, 90}})},
        {31, shapeText({{10, 0}, {30, 135}, {20, 90}, {30, 90}, {20, 90}, {10, 135}}, 4)},
        {41, shapeText({{30, 0}, {60, 270, 180, true}, {30, 270}})},
    };
    return rows;
}

// The catalogue's text with other actual lengths, as an order line carries it.
QString withLengths(int code, const QList<int> &cm)
{
    for (const auto &row : catalogue()) {
        if (row.code != code)
            continue;
        shapes::ShapeText t = shapes::ShapeText::fromMemo(row.linesInfo);
        for (int k = 0; k < cm.size(); ++k) {
            auto rib = *t.rib(k + 1);
            rib.actualLength = cm.at(k);
            rib.actualLengthText = QString::number(cm.at(k));
            t.setRib(k + 1, rib);
        }
        return t.toMemo();
    }
    return {};
}

struct Shop
{
    qint64 source = 0;
    qint64 target = 0;
};

Shop makeShop(db::Database &db)
{
    db::SchemaSetup::createMain(db);
    db::ItemRepository items(db);
    items.insert({8, u"ברזל 8"_s, 0.395, 8, u"מ"_s});
    items.insert({10, u"ברזל 10"_s, 0.617, 10, u"מ"_s});
    items.insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    // No standard bar of 16 mm: the first ribbed one of that diameter stands for it.
    items.insert({160, u"עגול 16"_s, 1.58, 16, u"ע"_s});
    items.insert({161, u"מצולע 16"_s, 1.58, 16, u"מ"_s});
    db::ShapeRepository(db).insertCatalogue(catalogue());
    db::OrderRepository orders(db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrKey = 1001;
    h.cstmrName = u"כהן בנייה"_s;
    Shop s;
    s.source = orders.insert(h);
    s.target = orders.insert(h);
    return s;
}

QStringList recordsOf(db::Database &db, qint64 orderKey)
{
    printing::TicketSelection selection;
    selection.orderKey = orderKey;
    const shapes::MandrelDiameters mandrels;
    const auto order = db::OrderRepository(db).find(orderKey);
    return printing::machineRecordsOf(printing::loadTicketRows(db, selection),
                                      printing::MachineRecordContext::of(*order, u"B500B"_s, mandrels))
        .records;
}

QByteArray fileOf(const QStringList &records)
{
    QByteArray bytes;
    for (const QString &r : records)
        bytes += r.toLatin1() + "\r\n";
    return bytes;
}

bvbs::Record read(const QString &record)
{
    const auto r = bvbs::RecordReader::read(record.toLatin1(), 1);
    return r.record.value_or(bvbs::Record{});
}

// A record in the guideline's form, its check number from the writer's routine.
QString guidelineRecord(qint64 lengthMm, int count, int diameter, const QString &geometry)
{
    const QString text = u"BF2D@HjTestPDF@r417@ia@p1@l%1@n%2@e%3@d%4@gB500A@s48@v@G%5C"_s.arg(lengthMm)
                             .arg(count)
                             .arg(QString::number(double(lengthMm) / 1000.0 * 0.888, 'f', 3))
                             .arg(diameter)
                             .arg(geometry);
    return text + QString::number(bvbs::checkNumber(text.toLatin1())) + u'@';
}

int accepted(const QList<ImportRow> &rows)
{
    int n = 0;
    for (const auto &r : rows)
        n += r.status == RowStatus::Accepted ? 1 : 0;
    return n;
}

} // namespace

class TestBvbsImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void init() { base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights()); }
    void roundTrip();
    void guidelineRecords();
    void refusedRecordsNameRecordAndField();
    void newAndReversedGeometry();
    void warnings();
    void itemByDiameter();
    void appendIsAllOrNothing();
};

void TestBvbsImport::roundTrip()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    db::OrderRepository orders(*db);
    struct Made
    {
        int item;
        int shape;
        QList<int> cm;
        double length;
        double amount;
    };
    const QList<Made> made{
        {12, 0, {600}, 6.0, 10},                    // straight
        {12, 11, {35, 65}, 1.0, 4},                 // one bend
        {10, 21, {25, 90, 25}, 1.4, 2},             // two bends
        {8, 31, {10, 30, 20, 30, 20, 10}, 1.2, 50}, // stirrup
        {12, 41, {30, 60, 30}, 1.542, 3},           // an arc
        {16 * 10 + 1, 11, {120, 240}, 3.6, 7},      // the 16 mm ribbed bar
    };
    for (const Made &m : made) {
        const auto item = db::ItemRepository(*db).find(m.item);
        db::OrderLine l;
        l.orderNum = shop.source;
        l.itemKey = m.item;
        l.diameter = item->diameter;
        l.itemType = item->itemType;
        l.itemWeight = item->weight;
        l.shapeNum = m.shape;
        l.shapeInfo = withLengths(m.shape, m.cm);
        l.length = m.length;
        l.amount = m.amount;
        l.weight = l.realWeight = m.length * m.amount * item->weight;
        orders.insertLine(l);
    }
    const QStringList before = recordsOf(*db, shop.source);
    QCOMPARE(before.size(), made.size());

    const QList<ImportRow> rows = importing::BvbsImport::read(*db, shop.target, fileOf(before));
    QCOMPARE(rows.size(), made.size());
    for (const ImportRow &r : rows) {
        QVERIFY2(r.status == RowStatus::Accepted, qPrintable(r.reason));
        QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(u"; "_s)));
        QVERIFY(r.newShape.isEmpty());
    }
    // Reading writes nothing.
    QCOMPARE(orders.lines(shop.target).size(), 0);
    const auto result = importing::ImportAppend::run(*db, shop.target, rows);
    QCOMPARE(result.linesAdded, int(made.size()));
    QVERIFY(result.newShapes.isEmpty());
    QVERIFY(!db->inTransaction());

    const QStringList after = recordsOf(*db, shop.target);
    QCOMPARE(after.size(), before.size());
    const auto sourceLines = orders.lines(shop.source);
    const auto targetLines = orders.lines(shop.target);
    for (qsizetype i = 0; i < before.size(); ++i) {
        const bvbs::Record a = read(before.at(i));
        const bvbs::Record b = read(after.at(i));
        // All but the project, the plan (the order) and the bar mark (the line's key).
        QCOMPARE(b.head.index, a.head.index);
        QCOMPARE(b.head.lengthMm, a.head.lengthMm);
        QCOMPARE(b.head.count, a.head.count);
        QCOMPARE(b.head.pieceWeight, a.head.pieceWeight);
        QCOMPARE(b.head.diameter, a.head.diameter);
        QCOMPARE(b.head.grade, a.head.grade);
        QCOMPARE(b.head.mandrel, a.head.mandrel);
        QCOMPARE(b.geometry, a.geometry);
        // The lines themselves: item, shape, lengths exactly, the bar mark as the remark.
        const db::OrderLine &s = sourceLines.at(i);
        const db::OrderLine &t = targetLines.at(i);
        QCOMPARE(t.itemKey, s.itemKey);
        QCOMPARE(t.shapeNum, s.shapeNum);
        QCOMPARE(t.length, s.length);
        QCOMPARE(t.amount, s.amount);
        QCOMPARE(t.itemsMemo, QString::number(s.ordrItemsKey));
        QCOMPARE(t.workerNum, 7);
        QCOMPARE(t.shapeType, i == 0 ? u"י"_s : i == 3 ? u"ח"_s : u"כ"_s);
    }
    // The order's total as the order form leaves it.
    QCOMPARE(orders.find(shop.target)->totalWeight, orders.sums(shop.target).totalWeight);
    QVERIFY(orders.find(shop.target)->totalWeight > 0);
}

void TestBvbsImport::guidelineRecords()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    struct Example
    {
        qint64 length;
        QString geometry;
        QList<qint64> expectedLegs; // mm, as the line's record gives them back
    };
    const QList<Example> examples{
        {1000, u"l400@w90@l600@w0@"_s, {400, 600}},
        {800, u"l100@w180@l600@w180@l100@w0@"_s, {100, 600, 100}},
        {1428, u"l400@w0@r400@w90@w0@l400@w0@"_s, {400, 0, 400}},
        // The bent-up bar: its 424 mm slope is kept in whole centimetres.
        {1224, u"l100@w90@l300@w45@l424@w-45@l300@w-90@l100@w0@"_s, {100, 300, 420, 300, 100}},
    };
    QStringList records;
    for (const Example &e : examples)
        records << guidelineRecord(e.length, 10, 12, e.geometry);
    const QList<ImportRow> rows = importing::BvbsImport::read(*db, shop.target, fileOf(records));
    QCOMPARE(accepted(rows), int(examples.size()));
    importing::ImportAppend::run(*db, shop.target, rows);

    const QStringList back = recordsOf(*db, shop.target);
    QCOMPARE(back.size(), examples.size());
    for (qsizetype i = 0; i < examples.size(); ++i) {
        const bvbs::Record given = read(records.at(i));
        const bvbs::Record got = read(back.at(i));
        QCOMPARE(got.head.lengthMm, given.head.lengthMm);
        QCOMPARE(got.head.count, given.head.count);
        QCOMPARE(got.head.diameter, given.head.diameter);
        QCOMPARE(got.geometry.size(), given.geometry.size());
        for (qsizetype k = 0; k < given.geometry.size(); ++k) {
            const bvbs::Element &a = given.geometry.at(k);
            const bvbs::Element &b = got.geometry.at(k);
            QCOMPARE(b.arc, a.arc);
            QCOMPARE(b.turnAfter, a.turnAfter);
            QCOMPARE(b.sweep, a.sweep);
            QCOMPARE(b.radiusMm, a.radiusMm);
            QCOMPARE(b.lengthMm, examples.at(i).expectedLegs.at(k));
            QVERIFY(std::abs(b.lengthMm - a.lengthMm) <= 5);
        }
    }
}

void TestBvbsImport::refusedRecordsNameRecordAndField()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    const QByteArray file =
        guidelineRecord(1000, 10, 12, u"l400@w90@l600@w0@"_s).toLatin1() + "\r\n" +
        "BF2D@HjTestPDF@r417@ia@p1@l1000@n10@e0.888@d12@gB500A@s48@v@Gl400@w90@l600@w0@C71@\r\n" +
        "BF2D@HjTestPDF@r417@ia@p1@l1000@n10@e0.888@d12@gB500A@s48\r\n" +
        guidelineRecord(200000, 10, 12, u"l200000@w0@"_s).toLatin1() + "\r\n" +
        guidelineRecord(1000, 10, 20, u"l1000@w0@"_s).toLatin1() + "\r\n" +
        "BF3D@Hl1000@n1@d8@Gl1000@w0@C84@\r\n"
        "BFMA@Hl1000@n1@d8@C84@\r\n"
        "BFWE@Hl1000@n1@d8@C84@\r\n";
    const QList<ImportRow> rows = importing::BvbsImport::read(*db, shop.target, file);
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.at(0).status, RowStatus::Accepted);
    const QStringList fields{u"C"_s, u"s"_s, u"l"_s, u"d"_s, u"BF3D"_s, u"BFMA"_s, u"BFWE"_s};
    for (int i = 1; i < rows.size(); ++i) {
        const ImportRow &r = rows.at(i);
        QCOMPARE(r.status, RowStatus::Refused);
        QCOMPARE(r.row, i + 1);
        QCOMPARE(r.field, fields.at(i - 1));
        QVERIFY2(r.reason.contains(QString::number(i + 1)) && r.reason.contains(r.field),
                 qPrintable(r.reason));
    }
    QCOMPARE(db::OrderRepository(*db).lines(shop.target).size(), 0);
    QCOMPARE(db::ShapeRepository(*db).count(), int(catalogue().size()));
}

void TestBvbsImport::newAndReversedGeometry()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    const QStringList records{
        // The L read from its other end: 600 first, then the turn the other way.
        guidelineRecord(1000, 4, 12, u"l600@w-90@l400@w0@"_s),
        // A Z no shape has, twice with other lengths: one new shape for both.
        guidelineRecord(1300, 2, 12, u"l500@w90@l300@w-90@l500@w0@"_s),
        guidelineRecord(1700, 3, 12, u"l700@w90@l300@w-90@l700@w0@"_s),
    };
    const QList<ImportRow> rows = importing::BvbsImport::read(*db, shop.target, fileOf(records));
    QCOMPARE(accepted(rows), 3);
    QCOMPARE(rows.at(0).line.shapeNum, 11);
    QVERIFY(rows.at(0).newShape.isEmpty());
    // The reversed record's legs go to the shape's ribs the other way round: 40 then 60.
    const auto ribs = *shapes::ShapeText::fromMemo(rows.at(0).line.shapeInfo).ribs();
    QCOMPARE(ribs.at(0).actualLength, 40);
    QCOMPARE(ribs.at(1).actualLength, 60);
    QVERIFY(!rows.at(1).newShape.isEmpty());
    QCOMPARE(rows.at(2).newShape, rows.at(1).newShape);
    // Shapes are added only by the append.
    QCOMPARE(db::ShapeRepository(*db).count(), int(catalogue().size()));

    const auto result = importing::ImportAppend::run(*db, shop.target, rows);
    QCOMPARE(result.newShapes, QList<int>{42});
    const auto added = db::ShapeRepository(*db).find(42);
    QVERIFY(added);
    QCOMPARE(added->linesInfo, rows.at(1).newShape);
    const auto lines = db::OrderRepository(*db).lines(shop.target);
    QCOMPARE(lines.at(1).shapeNum, 42);
    QCOMPARE(lines.at(2).shapeNum, 42);
    // The new shape draws the record: written again it gives the same geometry.
    const QStringList back = recordsOf(*db, shop.target);
    QCOMPARE(read(back.at(1)).geometry, read(records.at(1)).geometry);
    QCOMPARE(read(back.at(2)).geometry, read(records.at(2)).geometry);

    // The next file with the same Z finds the shape the first one added.
    const QList<ImportRow> again = importing::BvbsImport::read(*db, shop.target, fileOf({records.at(2)}));
    QCOMPARE(again.at(0).line.shapeNum, 42);
    QVERIFY(again.at(0).newShape.isEmpty());
}

void TestBvbsImport::warnings()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    auto record = [](const QString &head, const QString &geometry) -> QString {
        const QString text = u"BF2D@H"_s + head + u"G"_s + geometry + u"C"_s;
        return text + QString::number(bvbs::checkNumber(text.toLatin1())) + u'@';
    };
    const QStringList records{
        // e × n = 10 kg against 0.888 × 1 × 10 = 8.88 kg.
        record(u"p1@l1000@n10@e1.000@d12@"_s, u"l400@w90@l600@w0@"_s),
        // l 1100 against legs of 1000.
        record(u"p2@l1100@n10@d12@"_s, u"l400@w90@l600@w0@"_s),
        // A bar mark longer than the remark.
        record(u"pBAR-MARK-0123456789@l1000@n10@d12@"_s, u"l400@w90@l600@w0@"_s),
        // A 3 mm leg cannot be kept within 5 mm.
        record(u"p4@l1003@n10@d12@"_s, u"l1000@w90@l3@w0@"_s),
        // None of these.
        record(u"p5@l1000@n10@e0.888@d12@"_s, u"l400@w90@l600@w0@"_s),
    };
    const QList<ImportRow> rows = importing::BvbsImport::read(*db, shop.target, fileOf(records));
    QCOMPARE(accepted(rows), 5);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(rows.at(i).warnings.size() == 1, qPrintable(rows.at(i).warnings.join(u"; "_s)));
    QVERIFY(rows.at(0).warnings.first().contains(u"2 %"_s));
    QVERIFY(rows.at(1).warnings.first().contains(u"1100"_s));
    QCOMPARE(rows.at(2).line.itemsMemo, u"BAR-MARK-0123456"_s);
    QVERIFY(rows.at(3).warnings.first().contains(u"3 mm"_s));
    QVERIFY(rows.at(4).warnings.isEmpty());
    QCOMPARE(rows.at(4).line.weight, 1.0 * 10 * 0.888);
    QCOMPARE(rows.at(4).line.realWeight, rows.at(4).line.weight);
}

void TestBvbsImport::itemByDiameter()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    const QStringList records{guidelineRecord(1000, 1, 12, u"l1000@w0@"_s),
                              guidelineRecord(1000, 1, 16, u"l1000@w0@"_s)};
    const QList<ImportRow> rows = importing::BvbsImport::read(*db, shop.target, fileOf(records));
    QCOMPARE(rows.at(0).line.itemKey, 12);
    QCOMPARE(rows.at(0).line.itemWeight, 0.888);
    QCOMPARE(rows.at(0).line.itemType, u"מ"_s);
    // No item 16: the first ribbed bar of 16 mm, not the round one before it.
    QCOMPARE(rows.at(1).line.itemKey, 161);
    QCOMPARE(rows.at(1).line.diameter, 16);
}

void TestBvbsImport::appendIsAllOrNothing()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    const Shop shop = makeShop(*db);
    QList<ImportRow> rows =
        importing::BvbsImport::read(*db, shop.target,
                                    fileOf({guidelineRecord(1300, 2, 12, u"l500@w90@l300@w-90@l500@w0@"_s),
                                            guidelineRecord(1000, 4, 12, u"l400@w90@l600@w0@"_s)}));
    QCOMPARE(accepted(rows), 2);
    // A row another reader got wrong: the item form refuses a line without amount.
    rows[1].line.amount = 0;
    try {
        importing::ImportAppend::run(*db, shop.target, rows);
        QFAIL("the append took a line the form refuses");
    } catch (const importing::ImportError &e) {
        QVERIFY(e.message().contains(u"2"_s));
    }
    QVERIFY(!db->inTransaction());
    QCOMPARE(db::OrderRepository(*db).lines(shop.target).size(), 0);
    QCOMPARE(db::ShapeRepository(*db).count(), int(catalogue().size()));

    // A user who may only view orders appends nothing; nor does an order that is not there.
    rows[1].line.amount = 4;
    base::CurrentUser::set(7, u"viewer"_s,
                           base::UserRights::withRight(base::UserRights::fullRights(), 1, u'1'));
    QVERIFY_THROWS_EXCEPTION(importing::ImportError, importing::ImportAppend::run(*db, shop.target, rows));
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());
    QVERIFY_THROWS_EXCEPTION(importing::ImportError, importing::ImportAppend::run(*db, 999999, rows));
    QCOMPARE(db::OrderRepository(*db).lines(shop.target).size(), 0);
    QCOMPARE(importing::ImportAppend::run(*db, shop.target, rows).linesAdded, 2);
}

QTEST_GUILESS_MAIN(TestBvbsImport)
#include "test_bvbs_import.moc"
