// The cutting plan on both engines: which pieces a line gives, the lines left out and why, the scope,
// the kept offcuts made and used, and a second workstation taking a kept offcut meanwhile.
#include "TestClock.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "cutting/CuttingPlan.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/RemnantRepository.h"
#include "db/SchemaSetup.h"
#include "db/WeighingRepository.h"
#include "shapes/DevelopedLength.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Shared by the planner calls and by the expected developed length, so that both bend with the
// same diameters.
const shapes::MandrelDiameters Mandrels;

// One test's database with the main tables and two items, whose keys equal their diameters, 12 and
// 16.
struct Fixture
{
    // Declared before db, so it is destroyed after it: the connection closes before the schemas
    // are dropped or the folder is removed.
    testing::ScratchDatabase scratch{testing::currentEngine()};
    std::unique_ptr<db::Database> db;

    // Returns false for an unusable database, which a test would report as a failure.
    // BW_REQUIRE_DB therefore comes first and turns that case into a skip.
    bool open()
    {
        if (!scratch.isValid())
            return false;
        db = scratch.open();
        db::SchemaSetup::createMain(*db);
        db::ItemRepository items(*db);
        items.insert({12, u"Ribbed 12"_s, 0.888, 12, u"מ"_s});
        items.insert({16, u"Ribbed 16"_s, 1.578, 16, u"מ"_s});
        return true;
    }

    qint64 order()
    {
        db::OrderHeader h;
        h.orderDate = QDate(2026, 6, 1);
        h.cstmrKey = 1;
        h.cstmrName = u"Test"_s;
        return db::OrderRepository(*db).insert(h);
    }

    // Adds a straight line and returns its key. The length is in metres while the plan counts in
    // millimetres, so 1.8 here is a piece of 1800 there. The item number serves as the diameter
    // too.
    qint64 line(qint64 order, double lengthM, double amount, int item = 12, int multiShape = 1)
    {
        db::OrderLine l;
        l.orderNum = order;
        l.itemKey = item;
        l.diameter = item;
        l.length = lengthM;
        l.amount = amount;
        l.multiShape = multiShape;
        l.itemType = u"מ"_s;
        return db::OrderRepository(*db).insertLine(l);
    }

    qint64 addLine(const db::OrderLine &l) { return db::OrderRepository(*db).insertLine(l); }
};

// The shape memo of a bent bar: two ribs of 100 and 60, the second given with 90, joined with the
// line breaks that ShapeText::fromMemo() takes apart again.
QString bentText()
{
    shapes::ShapeText t(QStringList{u"TT0  0  50 1"_s});
    t.appendRib(100, 0, shapes::ShapeRib());
    t.appendRib(60, 90, shapes::ShapeRib());
    return t.lines().join(u"\r\n"_s);
}

// Both ends belong to the range, so orders(n, n) plans the single order n.
cutting::PlanScope orders(qint64 from, qint64 to)
{
    cutting::PlanScope s;
    s.fromOrder = from;
    s.toOrder = to;
    return s;
}

// Every planned piece: line key -> lengths.
std::map<qint64, QList<int>> piecesOf(const cutting::CuttingPlan &plan)
{
    std::map<qint64, QList<int>> out;
    for (const auto &item : plan.items) {
        for (const auto &p : item.patterns) {
            // A pattern lists the pieces of one bar, and count says how many bars are cut that
            // way: 2 pieces with a count of 3 are 6 pieces here. Without this loop, repeated
            // patterns would look like missing pieces.
            for (int n = 0; n < p.count; ++n) {
                for (const auto &piece : p.pieces)
                    out[piece.lineKey] << piece.length;
            }
        }
    }
    return out;
}

// No pattern is longer than its stock, its offcut is what is left, and the item's figures add up.
void checkSound(const cutting::CuttingPlan &plan, int minRemnant)
{
    // Recomputes the figures from the patterns instead of trusting the totals. A bar of 12000 cut
    // into 5000 + 5000 leaves 2000; with a minimum of 1000 that is kept, so it adds 12000 to cutMm
    // and nothing to scrapMm. A failed check leaves this helper, not the calling test, which goes
    // on but is already marked as failed.
    for (const auto &item : plan.items) {
        int bars = 0, used = 0;
        long long scrap = 0, cut = 0;
        for (const auto &p : item.patterns) {
            long long sum = 0;
            for (const auto &piece : p.pieces)
                sum += piece.length;
            QVERIFY(sum <= p.stockLength);
            QCOMPARE(p.offcut, int(p.stockLength - sum));
            // An offcut of exactly the minimum is kept.
            QCOMPARE(p.kept, p.offcut >= minRemnant);
            (p.remnantKey ? used : bars) += p.count;
            // The whole stock length counts as cut, kept offcut included, and so does the length
            // of a used remnant.
            cut += (long long)p.stockLength * p.count;
            if (!p.kept)
                scrap += (long long)p.offcut * p.count;
        }
        QCOMPARE(item.bars, bars);
        QCOMPARE(item.remnantsUsed, used);
        QCOMPARE(item.scrapMm, scrap);
        QCOMPARE(item.cutMm, cut);
        // The bound is measured in bars of 12000 mm, so the material used is converted to the same
        // unit: a remnant of 2000 counts as about 0.167 bar. The small margin absorbs rounding in
        // the floating-point division.
        QVERIFY(item.bound <= double(item.cutMm) / 12000.0 + 1e-9);
    }
}

// Empty when the line was not left out, which lets a test tell that from a wrong reason.
std::optional<cutting::SkipReason> reasonOf(const cutting::CuttingPlan &plan, qint64 lineKey)
{
    for (const auto &s : plan.skipped) {
        if (s.lineKey == lineKey)
            return s.reason;
    }
    return std::nullopt;
}

// Counts rows, not offcuts: a row whose count has dropped to 0 is still included.
int remnantRows(db::Database &db)
{
    return int(db::Query::scalar(db, u"SELECT COUNT(*) FROM Remnants"_s).toLongLong());
}

} // namespace

// Runs its tests once per engine. The database tests build their own Fixture, so rows and keys do
// not carry over from one to the next.
class TestCuttingPlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void settingsAreRead();
    void pieceAccounting_data();
    void pieceAccounting();
    void skipReasons_data();
    void skipReasons();
    void scope();
    void remnantsKeptAndUsed();
    void remnantTakenMeanwhile();
    void upgradeAddsTheTable();

private:
    // Holds the clock still for the life of the test object; remnantsKeptAndUsed() compares a
    // stored date with this fixed day.
    testing::FixedClock m_clock;
};

void TestCuttingPlan::settingsAreRead()
{
    // An empty file first, to pin the defaults that the second half then overrides.
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    base::Settings::write(ini, {});
    cutting::PlanSettings p = cutting::PlanSettings::fromSettings(base::Settings::load(ini));
    QCOMPARE(p.stockLengths, std::vector<int>{12000});
    QCOMPARE(p.cutAllowance, 0);
    QCOMPARE(p.minRemnant, 1000);
    QCOMPARE(p.soldWhole, QList<double>{12.0});

    // Unreadable values are mixed in on purpose. The "x" is dropped from the list and the rest
    // comes out ascending; "none" is no number, so MinRemnant stays at 1000.
    base::Settings::write(ini, {{u"StockLengths"_s, u"14000, 12000,x"_s},
                                {u"StockLengths12"_s, u"6000"_s},
                                {u"CutAllowance"_s, u"4"_s},
                                {u"MinRemnant"_s, u"none"_s},
                                {u"CNCL"_s, u"6,14"_s}});
    p = cutting::PlanSettings::fromSettings(base::Settings::load(ini));
    QCOMPARE(p.stockLengths, (std::vector<int>{12000, 14000}));
    // A list for one diameter replaces the general one for that diameter, while 16 still gets the
    // general list.
    QCOMPARE(p.stockFor(12), std::vector<int>{6000});
    QCOMPARE(p.stockFor(16), (std::vector<int>{12000, 14000}));
    QCOMPARE(p.cutAllowance, 4);
    QCOMPARE(p.minRemnant, 1000);
    // The configured lengths replace the default 12.0 instead of joining it.
    QCOMPARE(p.soldWhole, (QList<double>{6.0, 14.0}));
}

void TestCuttingPlan::pieceAccounting_data()
{
    QTest::addColumn<double>("lengthM");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("multiShape");
    QTest::addColumn<bool>("bent");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("warned");
    QTest::newRow("straight") << 3.0 << 4.0 << 1 << false << 4 << false;
    // Amount times multiplicity: 3 x 2 = 6 pieces.
    QTest::newRow("multiplicity") << 2.5 << 3.0 << 2 << false << 6 << false;
    // Half a piece cannot be cut, so 2.5 becomes 3 and the plan has to say so in a warning.
    QTest::newRow("fraction rounded up") << 2.0 << 2.5 << 1 << false << 3 << true;
    // The stored 9.99 m must play no part, since the shape gives the length.
    QTest::newRow("bent: developed length") << 9.99 << 2.0 << 1 << true << 2 << false;
    // 12 m is sold whole as a straight bar, not as the length of a bent one.
    QTest::newRow("bent of a whole length") << 12.0 << 1.0 << 1 << true << 1 << false;
}

void TestCuttingPlan::pieceAccounting()
{
    QFETCH(double, lengthM);
    QFETCH(double, amount);
    QFETCH(int, multiShape);
    QFETCH(bool, bent);
    QFETCH(int, pieces);
    QFETCH(bool, warned);
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.open());
    const qint64 order = f.order();
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.length = lengthM;
    l.amount = amount;
    l.multiShape = multiShape;
    l.itemType = u"מ"_s;
    // The shape number and the memo together make the line a bent one.
    if (bent) {
        l.shapeNum = 7;
        l.shapeInfo = bentText();
    }
    const qint64 key = f.addLine(l);
    // The expected length in millimetres: ten times the developed length for a bent bar, the
    // stored metres times 1000 for a straight one.
    const int expected =
        bent ? int(std::lround(10 * shapes::DevelopedLength(shapes::ShapeText::fromMemo(l.shapeInfo).lines(),
                                                            12, Mandrels)))
             : int(std::lround(lengthM * 1000));
    QVERIFY(expected > 0);
    // Guards the test data: if the shape happened to develop to the stored length, the bent rows
    // could not show which of the two the planner used.
    QCOMPARE(expected != int(std::lround(lengthM * 1000)), bent);

    const cutting::PlanSettings settings;
    const auto plan = cutting::CuttingPlanner::makePlan(*f.db, orders(order, order), settings, Mandrels);
    QVERIFY(plan.skipped.empty());
    const auto got = piecesOf(plan);
    QCOMPARE(got.size(), size_t(1));
    // Parentheses matter here: they build a list of `pieces` copies of the length, where braces
    // would build a list of two numbers.
    QCOMPARE(got.at(key), QList<int>(pieces, expected));
    QCOMPARE(plan.warnings.size(), warned ? 1 : 0);
    checkSound(plan, settings.minRemnant);
    QCOMPARE(plan.items.at(0).kgPerMetre, 0.888);
    // Nothing here sets a ticket, and the piece is expected to carry "#" and the line's key, as in
    // #5 for key 5.
    QCOMPARE(plan.items.at(0).patterns.at(0).pieces.at(0).ticketKey, u"#"_s + QString::number(key));
    QCOMPARE(plan.items.at(0).patterns.at(0).pieces.at(0).lineNum, 1);
}

void TestCuttingPlan::skipReasons_data()
{
    QTest::addColumn<int>("shapeNum");
    QTest::addColumn<double>("lengthM");
    QTest::addColumn<QString>("itemType");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("code");
    // An ordinary line that would be cut, were it not for its weighing.
    QTest::newRow("made") << 0 << 3.0 << u"מ"_s << true << u"made"_s;
    QTest::newRow("mesh") << 888 << 3.0 << u"ר"_s << false << u"mesh"_s;
    // This length and those of the mesh, spiral and pile rows fit a bar, so the shape has to be
    // what excludes them.
    QTest::newRow("unit") << 889 << 1.0 << u"ש"_s << false << u"unit"_s;
    QTest::newRow("spiral 999") << 999 << 0.5 << u"מ"_s << false << u"spiral"_s;
    QTest::newRow("spiral 991") << 991 << 0.5 << u"מ"_s << false << u"spiral"_s;
    QTest::newRow("pile") << 666 << 8.0 << u"מ"_s << false << u"pile"_s;
    // Exactly 12 m is sold whole, while 12.5 m in the next row is more than a stock bar gives.
    QTest::newRow("sold whole") << 0 << 12.0 << u"מ"_s << false << u"sold-whole"_s;
    QTest::newRow("too long") << 0 << 12.5 << u"מ"_s << false << u"too-long"_s;
    QTest::newRow("no length") << 0 << 0.0 << u"מ"_s << false << u"no-length"_s;
}

void TestCuttingPlan::skipReasons()
{
    QFETCH(int, shapeNum);
    QFETCH(double, lengthM);
    QFETCH(QString, itemType);
    QFETCH(bool, loaded);
    QFETCH(QString, code);
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.open());
    const qint64 order = f.order();
    // An ordinary line in the same order, to show that leaving out its neighbour does not disturb
    // it.
    const qint64 kept = f.line(order, 3.0, 2);
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.length = lengthM;
    l.amount = 2;
    l.shapeNum = shapeNum;
    l.itemType = itemType;
    // A weighing is inserted and its key put on the line, which is what marks it as made.
    if (loaded)
        l.wKey = db::WeighingRepository(*f.db).insert(QDate(2026, 6, 2), 0);
    const qint64 left = f.addLine(l);

    const auto plan = cutting::CuttingPlanner::makePlan(*f.db, orders(order, order), {}, Mandrels);
    QCOMPARE(plan.skipped.size(), size_t(1));
    const auto reason = reasonOf(plan, left);
    QVERIFY(reason);
    QCOMPARE(cutting::CuttingPlanner::skipCode(*reason), code);
    // Numbered within the order: the ordinary line is 1, this one 2.
    QCOMPARE(plan.skipped.at(0).lineNum, 2);
    QVERIFY(!cutting::CuttingPlanner::skipText(*reason).isEmpty());
    const auto got = piecesOf(plan);
    QVERIFY(!got.count(left));
    QCOMPARE(got.at(kept), (QList<int>{3000, 3000}));
}

void TestCuttingPlan::scope()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.open());
    // Three orders, so that a range over the first two has something to leave out. The middle one
    // has lines of both items.
    const qint64 a = f.order(), b = f.order(), c = f.order();
    const qint64 a1 = f.line(a, 4.0, 1), b1 = f.line(b, 5.0, 1), b2 = f.line(b, 6.0, 1, 16);
    const qint64 c1 = f.line(c, 7.0, 1);

    auto got = piecesOf(cutting::CuttingPlanner::makePlan(*f.db, orders(a, b), {}, Mandrels));
    QCOMPARE(got.size(), size_t(3));
    QVERIFY(got.count(a1) && got.count(b1) && got.count(b2) && !got.count(c1));

    // Picks lines by key across two orders with no range set. The other line of order b must stay
    // out although its neighbour is chosen.
    cutting::PlanScope selection;
    selection.lineKeys = QList<qint64>{b2, c1};
    const auto plan = cutting::CuttingPlanner::makePlan(*f.db, selection, {}, Mandrels);
    got = piecesOf(plan);
    QCOMPARE(got.size(), size_t(2));
    QCOMPARE(got.at(b2), QList<int>{6000});
    QCOMPARE(got.at(c1), QList<int>{7000});
    // Grouped by item: the 16 mm piece has a plan of its own.
    QCOMPARE(plan.items.size(), size_t(2));
    QCOMPARE(plan.items.at(1).diameter, 16);
    QCOMPARE(plan.items.at(1).patterns.at(0).pieces.at(0).lineNum, 2);
}

void TestCuttingPlan::remnantsKeptAndUsed()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.open());
    const qint64 first = f.order();
    // The 2000 left is above the default minimum of 1000, hence one remnant made.
    f.line(first, 5.0, 2); // one bar: 5000 + 5000, 2000 kept
    auto plan = cutting::CuttingPlanner::makePlan(*f.db, orders(first, first), {}, Mandrels);
    QCOMPARE(plan.bars, 1);
    QCOMPARE(plan.remnantsMade, 1);
    QCOMPARE(remnantRows(*f.db), 0); // a plan alone writes nothing
    // Storing is a separate step: makePlan() proposes, and keepRemnants() writes the new offcuts
    // and takes the used ones out of stock.
    cutting::CuttingPlanner::keepRemnants(*f.db, plan);
    db::RemnantRepository repo(*f.db);
    const QList<db::Remnant> kept = repo.all();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0).itemKey, 12);
    QCOMPARE(kept.at(0).length, 2000);
    QCOMPARE(kept.at(0).count, 1);
    QCOMPARE(kept.at(0).fromOrder, first);
    QCOMPARE(kept.at(0).date, testing::fixedNow().date());

    const qint64 second = f.order();
    const qint64 small = f.line(second, 1.8, 1);
    cutting::PlanSettings settings;
    // Not asked for: a new bar.
    plan = cutting::CuttingPlanner::makePlan(*f.db, orders(second, second), settings, Mandrels);
    // This plan is not passed to keepRemnants(), so the stored remnant is still there for the next
    // one.
    QCOMPARE(plan.bars, 1);
    QCOMPARE(plan.remnantsUsed, 0);
    settings.useRemnants = true;
    plan = cutting::CuttingPlanner::makePlan(*f.db, orders(second, second), settings, Mandrels);
    checkSound(plan, settings.minRemnant);
    QCOMPARE(plan.bars, 0);
    QCOMPARE(plan.remnantsUsed, 1);
    const auto &p = plan.items.at(0).patterns.at(0);
    // The pattern names the stored row it cuts from; a key of 0 stands for a new bar, as
    // checkSound() counts it.
    QCOMPARE(p.remnantKey, kept.at(0).key);
    QCOMPARE(p.stockLength, 2000);
    QCOMPARE(p.pieces.at(0).lineKey, small);
    // 2000 - 1800 = 200, below the minimum of 1000, so it is scrap and not a new remnant.
    QCOMPARE(p.offcut, 200);
    QVERIFY(!p.kept);
    QCOMPARE(plan.scrapMm, 200);
    cutting::CuttingPlanner::keepRemnants(*f.db, plan);
    // The row's single offcut was used and the 200 is not worth keeping, so the table ends up
    // empty.
    QCOMPARE(remnantRows(*f.db), 0);
}

// Plans against a remnant that is gone by the time the plan is stored. keepRemnants() must then
// throw and leave the table as it found it, without the new offcut of the same plan.
void TestCuttingPlan::remnantTakenMeanwhile()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.open());
    const qint64 order = f.order();
    db::RemnantRepository repo(*f.db);
    const qint64 key = repo.insert({0, 12, 2000, 1, 77, QDate(2026, 5, 1)});
    f.line(order, 1.8, 1);  // on the kept offcut
    // 12000 - 11000 = 1000, exactly the minimum, so this bar yields an offcut to store. It is the
    // part that would show up if a refused plan were half written.
    f.line(order, 11.0, 1); // a new bar, 1000 to keep
    cutting::PlanSettings settings;
    settings.useRemnants = true;
    const auto plan = cutting::CuttingPlanner::makePlan(*f.db, orders(order, order), settings, Mandrels);
    QCOMPARE(plan.remnantsUsed, 1);
    QCOMPARE(plan.remnantsMade, 1);

    // Another workstation cuts that offcut first.
    {
        // A second connection to the same database, closed at the end of the block before the plan
        // is stored.
        auto other = f.scratch.open();
        QVERIFY(db::RemnantRepository(*other).update(key, 2000, 0));
    }
    QVERIFY_THROWS_EXCEPTION(db::RemnantTaken, cutting::CuttingPlanner::keepRemnants(*f.db, plan));
    const QList<db::Remnant> after = repo.all();
    // One row still, so the 1000 offcut was not left behind when the remnant was refused.
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.at(0).key, key);
    QCOMPARE(after.at(0).count, 0);
    // A second workstation that removed it: the same.
    QVERIFY(repo.remove(key));
    // The same plan again, now with the row missing instead of at count 0; both cases must give
    // the same exception.
    QVERIFY_THROWS_EXCEPTION(db::RemnantTaken, cutting::CuttingPlanner::keepRemnants(*f.db, plan));
    QCOMPARE(remnantRows(*f.db), 0);
}

void TestCuttingPlan::upgradeAddsTheTable()
{
    // Uses a bare database instead of Fixture, whose open() would create the current tables at
    // once.
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
    QVERIFY(!db->tableExists(u"Remnants"_s));
    QVERIFY(db::SchemaSetup::missingParts(*db).contains(u"table Remnants"_s));
    const auto result = db::SchemaSetup::upgrade(*db);
    QVERIFY(result.applied.contains(u"table Remnants added"_s));
    QVERIFY(db->tableExists(u"Remnants"_s));
    QVERIFY(db::SchemaSetup::missingParts(*db).isEmpty());
    // A round trip through the repository shows that the added table has the columns it needs, not
    // just the right name.
    const qint64 key = db::RemnantRepository(*db).insert({0, 12, 1500, 2, 5, QDate(2026, 1, 2)});
    QCOMPARE(db::RemnantRepository(*db).find(key)->length, 1500);
    // A finished upgrade leaves nothing to do for a second one.
    QVERIFY(db::SchemaSetup::pendingUpgrades(*db).isEmpty());
}

// Runs with a core application, so these tests need no display.
QTEST_GUILESS_MAIN(TestCuttingPlan)
#include "test_cutting_plan.moc"
