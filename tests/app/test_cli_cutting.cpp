// bendwright-cli cutting-plan on both engines: the text and JSON outputs against the plan made in
// process, the options that change the stock, and that only --keep-remnants writes.
#include "CliRunner.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "cutting/CuttingPlan.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "shapes/MandrelDiameters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using testing::cli;

// Writes the settings the CLI reads through --config, so that the separate run opens the same
// scratch database as the test. PostgreSQL needs host, port, user and schema, while the other
// engine needs just a file path and password. The returned path lies inside dir, which must
// therefore outlive each CLI run that uses it.
QString writeSettings(const testing::ScratchDatabase &scratch, const QTemporaryDir &dir)
{
    const auto o = scratch.options();
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    if (o.engine == db::Engine::Postgres)
        base::Settings::write(ini, {{u"DatabaseEngine"_s, u"postgresql"_s},
                                    {u"PgHost"_s, o.host},
                                    {u"PgPort"_s, QString::number(o.port)},
                                    {u"PgDatabase"_s, o.database},
                                    {u"PgUser"_s, o.user},
                                    {u"PgPassword"_s, o.password},
                                    {u"PgSchema"_s, o.schema}});
    else
        base::Settings::write(ini, {{u"DatabaseFile"_s, o.filePath}, {u"DatabasePassword"_s, o.password}});
    return ini;
}

// One order on a fresh database, shared by the test and the CLI runs. Members are destroyed in
// reverse order, so the connection in db goes before the scratch database it was opened from; keep
// scratch declared first.
struct Fixture
{
    testing::ScratchDatabase scratch{testing::currentEngine()};
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    QString ini;
    qint64 order = 0;
    // Keys of the three order lines as insertLine returned them; the CLI output names lines by
    // these.
    qint64 bars = 0, more = 0, mesh = 0;

    // Fills the database and then writes the ini. It returns false without touching anything when
    // the scratch database is not valid, and order, ini and the line keys are usable only after it
    // returned true.
    bool make()
    {
        if (!scratch.isValid())
            return false;
        db = scratch.open();
        db::SchemaSetup::createMain(*db);
        db::ItemRepository(*db).insert({12, u"Ribbed 12"_s, 0.888, 12, u"מ"_s});
        db::OrderHeader h;
        h.orderDate = QDate(2026, 6, 1);
        h.cstmrKey = 1;
        h.cstmrName = u"Test"_s;
        db::OrderRepository orders(*db);
        order = orders.insert(h);
        const auto line = [&](double length, double amount, int shapeNum, const QString &type) {
            db::OrderLine l;
            l.orderNum = order;
            l.itemKey = 12;
            l.diameter = 12;
            l.length = length;
            l.amount = amount;
            l.shapeNum = shapeNum;
            l.itemType = type;
            return orders.insertLine(l);
        };
        // Lengths are in metres here but the plan prints millimetres: this line becomes four
        // pieces of 3000.
        bars = line(3.0, 4, 0, u"מ"_s);
        more = line(4.5, 2.5, 0, u"מ"_s); // three pieces, with a warning
        // Shape 888 makes the plan skip this line with the reason mesh, so it must add no pieces.
        mesh = line(2.0, 5, 888, u"ר"_s);
        ini = writeSettings(scratch, dir);
        return true;
    }

    // The extra options follow --order, so a test can add --to or a stock option but keeps the
    // fixture's order.
    QStringList args(const QStringList &extra) const
    {
        return QStringList{u"--config"_s, ini, u"cutting-plan"_s, u"--order"_s, QString::number(order)} +
               extra;
    }

    // Counts rows, not offcuts: equal offcuts share one row, with their number in RemCount.
    int remnants() { return int(db::Query::scalar(*db, u"SELECT COUNT(*) FROM Remnants"_s).toLongLong()); }
};

} // namespace

class TestCliCutting : public QObject
{
    Q_OBJECT

private slots:
    // Global data rows: each test below runs once for every engine row added here.
    void initTestCase_data() { testing::addEngineRows(); }
    void textOutput();
    void jsonOutput();
    void stockOptions();
    void keepsOnlyWhenAsked();
    void refusals();
    void upgradeAddsTheTable();
};

void TestCliCutting::textOutput()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    const auto r = cli(f.args({}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The amount 2.5 only raises a warning on the error stream; the exit code stays 0 and the plan
    // is still printed.
    QVERIFY(r.err.contains(u"not whole"_s));

    cutting::PlanScope scope;
    scope.fromOrder = scope.toOrder = f.order;
    // Made with default options, as the CLI run was given none. The exact comparison relies on the
    // planner giving the same plan for the same input.
    const auto plan = cutting::CuttingPlanner::makePlan(*f.db, scope, {}, shapes::MandrelDiameters());
    QCOMPARE(r.out, cutting::CuttingPlanner::toText(plan));

    static const QRegularExpression pattern(
        u"^d=12 stock=12000 count=(\\d+) pieces=([\\d,]+) offcut=(\\d+) (kept|scrap)$"_s);
    QList<int> pieces;
    int patterns = 0;
    bool totals = false, skipped = false;
    for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = pattern.match(line);
        if (m.hasMatch()) {
            ++patterns;
            int sum = 0;
            for (const QString &p : m.captured(2).split(u',')) {
                // A pattern stands for count equal bars, so each piece is added count times, while
                // sum covers a single bar.
                for (int n = 0; n < m.captured(1).toInt(); ++n)
                    pieces << p.toInt();
                sum += p.toInt();
            }
            // Every bar must be used up exactly: pieces 4500,4500,3000 sum to 12000 and leave an
            // offcut of 0.
            QCOMPARE(sum + m.captured(3).toInt(), 12000);
            // With no --min-remnant given, an offcut of 1000 or more counts as kept, and a shorter
            // one as scrap.
            QCOMPARE(m.captured(4) == u"kept", m.captured(3).toInt() >= 1000);
        } else if (line.startsWith(u"skipped "_s)) {
            QVERIFY(line.contains(u"key=%1 reason=mesh"_s.arg(f.mesh)));
            skipped = true;
        } else {
            // Whatever is neither a pattern nor a skipped line has to be the totals line, so an
            // unexpected line fails here.
            QVERIFY2(line.startsWith(u"total bars=%1 "_s.arg(plan.bars)), qPrintable(line));
            totals = true;
        }
    }
    QVERIFY(patterns > 0 && totals && skipped);
    // Sorted because the order of patterns does not matter, only that all seven pieces are cut and
    // none twice.
    std::sort(pieces.begin(), pieces.end());
    QCOMPARE(pieces, (QList<int>{3000, 3000, 3000, 3000, 4500, 4500, 4500}));
}

void TestCliCutting::jsonOutput()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    const auto r = cli(f.args({u"--json"_s}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = doc.object();
    const QJsonArray diameters = root.value(u"diameters"_s).toArray();
    QCOMPARE(diameters.size(), 1);
    const QJsonObject d = diameters.at(0).toObject();
    QCOMPARE(d.value(u"d"_s).toInt(), 12);
    QCOMPARE(d.value(u"item"_s).toInt(), 12);
    QVERIFY(d.value(u"bound"_s).toDouble() > 0);
    // The bound is a lower limit on the bars needed, so no plan can use fewer.
    QVERIFY(d.value(u"bound"_s).toDouble() <= d.value(u"bars"_s).toInt());
    QVERIFY(d.value(u"remnants_used"_s).isArray());
    QMap<qint64, int> perLine;
    int bars = 0;
    long long scrap = 0;
    for (const auto &value : d.value(u"patterns"_s).toArray()) {
        const QJsonObject p = value.toObject();
        const QJsonArray pieces = p.value(u"pieces"_s).toArray();
        const QJsonArray lines = p.value(u"lines"_s).toArray();
        // The two arrays run in parallel: lines[i] is the order line that pieces[i] is cut for.
        QCOMPARE(pieces.size(), lines.size());
        const int count = p.value(u"count"_s).toInt();
        bars += count;
        int sum = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            sum += pieces.at(i).toInt();
            // A pattern with count 2 and two pieces of one line adds 4 to that line.
            perLine[lines.at(i).toInteger()] += count;
            QCOMPARE(pieces.at(i).toInt(), lines.at(i).toInteger() == f.bars ? 3000 : 4500);
        }
        QCOMPARE(p.value(u"stock"_s).toInt(), 12000);
        QCOMPARE(sum + p.value(u"offcut"_s).toInt(), 12000);
        // Only offcuts that are not kept count as scrap, once for each bar of the pattern.
        if (!p.value(u"kept"_s).toBool())
            scrap += (long long)p.value(u"offcut"_s).toInt() * count;
    }
    QCOMPARE(perLine.value(f.bars), 4);
    QCOMPARE(perLine.value(f.more), 3);
    // Just the two bar lines may appear; a mesh key among the pieces would make a third entry.
    QCOMPARE(perLine.size(), 2);
    QCOMPARE(d.value(u"bars"_s).toInt(), bars);
    QCOMPARE(d.value(u"scrap_mm"_s).toInteger(), scrap);
    const QJsonArray skipped = root.value(u"skipped"_s).toArray();
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.at(0).toObject().value(u"line"_s).toInteger(), f.mesh);
    QCOMPARE(skipped.at(0).toObject().value(u"reason"_s).toString(), u"mesh"_s);
}

void TestCliCutting::stockOptions()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    // 6 m bars: 3000 + 3000 twice, and each 4500 on a bar of its own with 1500 over.
    auto r = cli(f.args({u"--stock"_s, u"6000"_s, u"--min-remnant"_s, u"2000"_s}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(u"d=12 stock=6000 count=2 pieces=3000,3000 offcut=0 scrap\n"_s));
    QVERIFY(r.out.contains(u"d=12 stock=6000 count=3 pieces=4500 offcut=1500 scrap\n"_s));
    // Three offcuts of 1500 fall below the 2000 limit, giving 4500 of scrap. The closing space
    // keeps a longer number from matching.
    QVERIFY(r.out.contains(u"total bars=5 remnants_used=0 remnants_made=0 scrap_mm=4500 "_s));
    // The limit is inclusive: an offcut of exactly 1500 is now kept.
    r = cli(f.args({u"--stock"_s, u"6000"_s, u"--min-remnant"_s, u"1500"_s}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(u"d=12 stock=6000 count=3 pieces=4500 offcut=1500 kept\n"_s));
}

void TestCliCutting::keepsOnlyWhenAsked()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    // Using remnants without keeping them must leave the table unchanged.
    auto r = cli(f.args({u"--stock"_s, u"6000"_s, u"--use-remnants"_s}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(f.remnants(), 0);
    r = cli(f.args({u"--stock"_s, u"6000"_s, u"--keep-remnants"_s}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(f.remnants(), 1); // the three 1500 offcuts, one row
    QCOMPARE(db::Query::scalar(*f.db, u"SELECT RemCount FROM Remnants"_s).toInt(), 3);
    // Kept offcuts too short for every piece stay as they are; the new ones are added.
    r = cli(f.args({u"--stock"_s, u"6000"_s, u"--use-remnants"_s, u"--keep-remnants"_s, u"--json"_s}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The stored 1500 offcuts cannot hold a 3000 or 4500 piece, so the same plan results and 3 + 3
    // makes 6. The sum holds whether they share a row or not.
    QCOMPARE(db::Query::scalar(*f.db, u"SELECT SUM(RemCount) FROM Remnants"_s).toInt(), 6);
}

void TestCliCutting::refusals()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    // The printed list goes where --out says, complete or not at all; the plan itself writes nothing.
    const QString pdf = f.dir.filePath(u"plan.pdf"_s);
    auto r = cli(f.args({u"--out"_s, pdf}));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(f.remnants(), 0);
    const QString nowhere = f.dir.filePath(u"missing/plan.pdf"_s);
    r = cli(f.args({u"--out"_s, nowhere}));
    // Exit code 1 stands for a run that failed, here on a folder that does not exist; the cases
    // below with code 2 are rejected options.
    QCOMPARE(r.code, 1);
    QVERIFY(!QFile::exists(nowhere));
    // The range ends before it starts.
    r = cli(f.args({u"--to"_s, QString::number(f.order - 1)}));
    QCOMPARE(r.code, 2);
    r = cli(f.args({u"--stock"_s, u"12000,x"_s}));
    QCOMPARE(r.code, 2);
    // Spelled out because args() always names the fixture's own order, and this needs one that
    // does not exist.
    r = cli({u"--config"_s, f.ini, u"cutting-plan"_s, u"--order"_s, QString::number(f.order + 100)});
    QCOMPARE(r.code, 1);
    QCOMPARE(f.remnants(), 0);
}

void TestCliCutting::upgradeAddsTheTable()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    {
        // The block ends the connection before the CLI opens the same database.
        auto db = scratch.open();
        db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
        QVERIFY(!db->tableExists(u"Remnants"_s));
    }
    QTemporaryDir dir;
    const QString ini = writeSettings(scratch, dir);
    // The check reports the missing table through exit code 1 and must name it, on either stream.
    auto r = cli({u"--config"_s, ini, u"check"_s});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains(u"table Remnants"_s) || r.err.contains(u"table Remnants"_s), qPrintable(r.out));
    r = cli({u"--config"_s, ini, u"upgrade"_s});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(u"table Remnants added"_s));
    auto db = scratch.open();
    QVERIFY(db->tableExists(u"Remnants"_s));
    QVERIFY(db::SchemaSetup::missingParts(*db).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliCutting)
#include "test_cli_cutting.moc"
