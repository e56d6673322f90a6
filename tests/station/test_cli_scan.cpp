// bendwright-cli scan and progress on both engines: eight stations scanning one order's tickets at
// once, in shuffled order and each ticket twice, end with every line Ready and each scan logged once.
#include "CliRunner.h"
#include "StationFixture.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/StationRepository.h"
#include "shapes/LineCodes.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace stationtest;

namespace {

// Gives the command line processes an ini that leads to the very scratch database the test itself
// has open, which is why the Postgres branch passes the schema as well as the database name. The
// ini lives in the caller's temporary directory, so that directory must outlive every process
// started with the returned path.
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

} // namespace

// Each test makes its own scratch database, order and users, so neither depends on the other
// having run.
class TestCliScan : public QObject
{
    Q_OBJECT

private slots:
    // Being the global data function of Qt Test, this makes every test below run once per engine
    // row.
    void initTestCase_data() { testing::addEngineRows(); }
    void eightStationsAtOnce();
    void answersPerRecord();
};

// Checks the result from three sides: the answers the processes print, the rows left in the
// database, and the progress board.
void TestCliScan::eightStationsAtOnce()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    QList<qint64> straight, bent;
    for (int i = 0; i < 12; ++i)
        (i % 3 == 0 ? straight : bent) << addLine(*db, order, i % 3 != 0, 2 + i);
    const qint64 user = addUser(*db, true);
    const QStringList records = ticketRecords(*db, order);
    QCOMPARE(records.size(), 12);
    QStringList bentRecords;
    for (const QString &r : records) {
        for (const qint64 k : bent)
            if (r.contains(u"@p%1@"_s.arg(k)))
                bentRecords << r;
    }
    QCOMPARE(bentRecords.size(), bent.size());
    QTemporaryDir dir;
    const QString ini = writeSettings(scratch, dir);

    // Four cutting and four bending stations; each gets its tickets twice, shuffled by a fixed seed.
    QRandomGenerator random(20280229);
    // QProcess can't be copied or moved, hence the pointers. If a check fails and returns early,
    // their destructors kill the stations still running.
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int p = 0; p < 8; ++p) {
        const bool cut = p % 2 == 0;
        // Bending stations get only the bent lines' tickets, as a straight bar's route ends at
        // cutting.
        QStringList input = (cut ? records : bentRecords) + (cut ? records : bentRecords);
        // One generator serves all eight shuffles, so the stations don't share one order.
        std::shuffle(input.begin(), input.end(), random);
        auto process = std::make_unique<QProcess>();
        process->start(testing::cliPath(),
                       {u"--config"_s, ini, u"scan"_s, u"--station"_s, cut ? u"cut"_s : u"bend"_s,
                        u"--user"_s, QString::number(user), u"-"_s});
        QVERIFY(process->waitForStarted());
        process->write((input.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
        // Ends the input, so that a station reading to the end of it can finish.
        process->closeWriteChannel();
        stations.push_back(std::move(process));
    }
    int accepted = 0;
    for (auto &p : stations) {
        QVERIFY(p->waitForFinished(300000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        const QStringList answers = out.split(u'\n', Qt::SkipEmptyParts);
        // One answer per record: 12 tickets twice for cutting, 8 twice for bending.
        QVERIFY2(answers.size() == 24 || answers.size() == 16, qPrintable(out));
        for (const QString &a : answers) {
            if (a.startsWith(u"accepted\t"_s))
                ++accepted;
            else
                QVERIFY2(a.startsWith(u"refused\tAlready scanned at this station."_s), qPrintable(a));
        }
        // Every station met repeats: some were refused.
        QCOMPARE(p->exitCode(), 1);
    }
    // One scan for each straight line and two for each bent one: 4 + 2 * 8 = 20, however the
    // stations share them out.
    QCOMPARE(accepted, straight.size() + 2 * bent.size());

    db::OrderRepository orders(*db);
    db::StationRepository log(*db);
    for (const auto &l : orders.lines(order)) {
        QCOMPARE(l.cFlag, int(shapes::LineCodes::Ready));
        QStringList at;
        for (const auto &s : log.scansOfLine(l.ordrItemsKey)) {
            at << s.station;
            // The total must equal the line's amount once, although its ticket was offered eight
            // times at each kind of station.
            QCOMPARE(s.total, qRound(l.amount));
            QCOMPARE(s.userKey, user);
        }
        // Scans of a bent line may be logged in either order, so the names are sorted and only the
        // set of stations is compared.
        at.sort();
        const QStringList route =
            bent.contains(l.ordrItemsKey) ? QStringList{u"bend"_s, u"cut"_s} : QStringList{u"cut"_s};
        QCOMPARE(at, route);
    }
    // Also catches scans logged outside this order's lines, which the loop above can't see.
    QCOMPARE(log.scanCount(), qint64(accepted));

    // The board: the order with all its weight Ready and the last scan's station.
    const testing::CliRun board = testing::cli({u"--config"_s, ini, u"progress"_s});
    QCOMPARE(board.code, 0);
    const QStringList cells = board.out.trimmed().split(u'\t');
    QCOMPARE(cells.size(), 11);
    QCOMPARE(cells.at(0), QString::number(order));
    QCOMPARE(cells.at(1), u"01/03/2027"_s);
    QCOMPARE(cells.at(2), u"Shaked Build"_s);
    QCOMPARE(cells.at(4), cells.at(7)); // kg total = kg Ready
    QCOMPARE(cells.at(5), u"0.0"_s);
    // Which station scanned last depends on timing, so both are accepted.
    QVERIFY(cells.at(10) == u"cut"_s || cells.at(10) == u"bend"_s);
    // The order is dated 1 March 2027, so a board starting on 2 March is empty.
    QCOMPARE(testing::cli({u"--config"_s, ini, u"progress"_s, u"--from"_s, u"02/03/2027"_s}).out, QString());
}

// The steps build on each other: the viewer must leave no scan behind for the worker's first to be
// accepted, and that one is what makes the repeat in the last run a refusal.
void TestCliScan::answersPerRecord()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 line = addLine(*db, order, true, 4);
    const qint64 viewer = addUser(*db, false);
    const qint64 worker = addUser(*db, true);
    QTemporaryDir dir;
    const QString ini = writeSettings(scratch, dir);
    // Ends at the user option, so each call must append the user's key first.
    const QStringList base{u"--config"_s, ini, u"scan"_s, u"--station"_s, u"cut"_s, u"--user"_s};
    const QString key = u"#"_s + QString::number(line);

    const testing::CliRun refused = testing::cli(base + QStringList{QString::number(viewer), key});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains(u"may not change order lines"_s), qPrintable(refused.err));
    QCOMPARE(db::StationRepository(*db).scanCount(), 0);

    const testing::CliRun one = testing::cli(base + QStringList{QString::number(worker), key});
    QCOMPARE(one.code, 0);
    QVERIFY2(one.out.startsWith(u"accepted\t"_s), qPrintable(one.out));

    // In Hebrew, with one refusal among the records.
    const testing::CliRun mixed =
        testing::cli(base + QStringList{QString::number(worker), u"--lang"_s, u"he"_s, u"-"_s},
                     (key + u"\n\n1*"_s + key + u"\nhello\n"_s).toUtf8());
    QCOMPARE(mixed.code, 1);
    const QStringList answers = mixed.out.split(u'\n', Qt::SkipEmptyParts);
    // Four lines went in, but the blank one gets no answer.
    QCOMPARE(answers.size(), 3);
    QVERIFY2(answers.at(0).startsWith(u"refused\tכבר נסרק בעמדה זו."_s), qPrintable(answers.at(0)));
    QVERIFY(answers.at(2).startsWith(u"refused\tזו אינה פתקית"_s));
}

QTEST_GUILESS_MAIN(TestCliScan)
#include "test_cli_scan.moc"
