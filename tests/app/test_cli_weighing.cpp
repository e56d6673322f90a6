// bendwright-cli loading-doc create on both engines: a document as the window makes it, the refusals that
// must change nothing, and several processes at once on the same order with overlapping lines.
#include "CliRunner.h"
#include "TestClock.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/UserRepository.h"
#include "orders/WeighingDocuments.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;
using testing::cliPath;

// A settings file that points bendwright-cli at the scratch database.
QString writeSettings(const testing::ScratchDatabase &scratch, const QTemporaryDir &dir)
{
    // Copies the scratch database's own connection values, so the tool works on the same data as
    // the test. The schema is passed on too, as without it the tool would not be pointed at the
    // scratch tables. The file lies in the caller's temporary folder, which must outlive every run
    // that uses it.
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

// Inserts an order that has a header and no lines yet, and returns its key. The date is fixed, so
// the order does not vary with the day of the run.
qint64 makeOrder(db::Database &db)
{
    db::OrderHeader h;
    h.orderDate = QDate(2026, 6, 1);
    h.cstmrKey = 1;
    h.cstmrName = u"Test"_s;
    return db::OrderRepository(db).insert(h);
}

// Adds a line whose weight and realWeight start out equal. canWeightBlns decides what a document
// may do to it: with 1 the weight is scaled to meet the weighed total, with 0 it stays as entered.
qint64 addLine(db::Database &db, qint64 order, double weight, int canWeightBlns)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.amount = 4;
    l.length = 6;
    l.weight = weight;
    l.realWeight = weight;
    l.canWeightBlns = canWeightBlns;
    l.shapeType = u"י"_s;
    l.itemType = u"מ"_s;
    return db::OrderRepository(db).insertLine(l);
}

// Joins keys with commas and no spaces, for example "3,4,5", the form that --lines takes as one
// argument.
QString keyList(const QList<qint64> &keys)
{
    QStringList parts;
    for (qint64 k : keys)
        parts << QString::number(k);
    return parts.join(u',');
}

} // namespace

// Every test function makes its own scratch database, so nothing carries over between tests or
// rows. Within one function the test's connection and the tool's processes work on the same data.
class TestCliWeighing : public QObject
{
    Q_OBJECT

private slots:
    // Rows given to initTestCase_data are global in Qt Test, so the whole class runs once for each
    // engine row.
    void initTestCase_data() { testing::addEngineRows(); }
    void createsDocument();
    void refusals_data();
    void refusals();
    void concurrentProcesses();
};

void TestCliWeighing::createsDocument()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    // Two lines that can be scaled, 400 kg together, and one of 50 kg that cannot.
    const QList<qint64> keys = {addLine(*db, order, 100, 1), addLine(*db, order, 300, 1),
                                addLine(*db, order, 50, 0)};
    db::UserRow user;
    user.userName = u"scale"_s;
    user.userCode = u"77"_s;
    // The key returned here, and not the user code "77", goes to --user and is expected back as
    // workerNum.
    const qint64 uKey = db::UserRepository(*db).insert(user);
    QTemporaryDir dir;
    const QString ini = writeSettings(scratch, dir);

    // Opened before the run and closed after it, so that a run that crosses midnight still finds
    // its document date inside the span.
    testing::DaySpan span;
    const Run r =
        cli({u"--config"_s, ini, u"loading-doc"_s, u"create"_s, u"--order"_s, QString::number(order),
             u"--lines"_s, keyList(keys), u"--real-weight"_s, u"470"_s, u"--user"_s, QString::number(uKey)});
    span.end();
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Standard output holds the new document's key and nothing else, so a script can use it
    // directly.
    const qint64 wKey = r.out.trimmed().toLongLong();
    QVERIFY(wKey > 0);
    db::OrderRepository repo(*db);
    // The fixed 50 kg comes off the 470 first. The other 420 is spread over the 400 kg that can
    // change, a factor of 1.05, so 100 becomes 105 and 300 becomes 315.
    const QList<double> expected = {105, 315, 50};
    for (int i = 0; i < keys.size(); ++i) {
        const auto l = repo.line(keys[i]);
        QVERIFY(qAbs(l->weight - expected[i]) < 1e-9);
        QCOMPARE(l->wKey, wKey);
        // No --status was given, so 4 is the value a line gets by default.
        QCOMPARE(l->cFlag, 4);
    }
    const auto doc = repo.loadingDocument(wKey);
    QVERIFY(span.contains(doc->wDate));
    QCOMPARE(doc->workerNum, int(uKey));
    // The order's stored total must follow the new line weights: 105 + 315 + 50 = 470.
    QCOMPARE(repo.find(order)->totalWeight, 470.0);
}

// Code 1 is for requests that conflict with the stored data, code 2 for arguments that are wrong
// whatever the database holds. The % names are filled in by refusals(), as the keys do not exist
// until the row runs.
void TestCliWeighing::refusals_data()
{
    QTest::addColumn<QStringList>("args"); // %order, %a, %b, %taken stand for the keys
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Pairs a free line with a taken one, so the test also shows that the free line is not booked
    // when its neighbour is refused.
    QTest::newRow("line already in a document")
        << QStringList{u"--order"_s, u"%order"_s, u"--lines"_s, u"%a,%taken"_s, u"--real-weight"_s, u"200"_s}
        << 1 << u"is already in loading document"_s;
    QTest::newRow("unknown order") << QStringList{u"--order"_s, u"999"_s,           u"--lines"_s,
                                                  u"%a"_s,      u"--real-weight"_s, u"200"_s}
                                   << 1 << u"There is no order 999"_s;
    QTest::newRow("unknown line") << QStringList{u"--order"_s, u"%order"_s,        u"--lines"_s,
                                                 u"%a,9999"_s, u"--real-weight"_s, u"200"_s}
                                  << 1 << u"There is no order line 9999"_s;
    QTest::newRow("unknown user") << QStringList{u"--order"_s,       u"%order"_s, u"--lines"_s, u"%a"_s,
                                                 u"--real-weight"_s, u"200"_s,    u"--user"_s,  u"4242"_s}
                                  << 1 << u"No user 4242"_s;
    // Line %b is fixed at 50 kg, so a real weight of 40 would leave -10 for %a.
    QTest::newRow("below the fixed weight")
        << QStringList{u"--order"_s, u"%order"_s, u"--lines"_s, u"%a,%b"_s, u"--real-weight"_s, u"40"_s} << 1
        << u"below"_s;
    QTest::newRow("zero weight") << QStringList{u"--order"_s, u"%order"_s,        u"--lines"_s,
                                                u"%a"_s,      u"--real-weight"_s, u"0"_s}
                                 << 2 << u"--real-weight"_s;
    // 1e308 is a valid finite double, so it has to be stopped by a limit on the range and not by
    // the number parser.
    QTest::newRow("absurd weight") << QStringList{u"--order"_s, u"%order"_s,        u"--lines"_s,
                                                  u"%a"_s,      u"--real-weight"_s, u"1e308"_s}
                                   << 2 << u"--real-weight"_s;
    QTest::newRow("more than a document weighs")
        << QStringList{u"--order"_s, u"%order"_s, u"--lines"_s, u"%a"_s, u"--real-weight"_s, u"1000000"_s}
        << 2 << u"--real-weight"_s;
    QTest::newRow("not a weight") << QStringList{u"--order"_s, u"%order"_s,        u"--lines"_s,
                                                 u"%a"_s,      u"--real-weight"_s, u"1;DROP"_s}
                                  << 2 << u"--real-weight"_s;
    QTest::newRow("bad line list") << QStringList{u"--order"_s, u"%order"_s,        u"--lines"_s,
                                                  u"%a,x"_s,    u"--real-weight"_s, u"200"_s}
                                   << 2 << u"--lines"_s;
    QTest::newRow("status out of range")
        << QStringList{u"--order"_s,       u"%order"_s, u"--lines"_s,  u"%a"_s,
                       u"--real-weight"_s, u"200"_s,    u"--status"_s, u"5"_s}
        << 2 << u"--status"_s;
    QTest::newRow("no lines") << QStringList{u"--order"_s, u"%order"_s, u"--real-weight"_s, u"200"_s} << 2
                              << u"Usage"_s;
}

// Every refusal exits non-zero with a clear message and leaves the lines and documents as they were.
void TestCliWeighing::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 a = addLine(*db, order, 100, 1);
    const qint64 b = addLine(*db, order, 50, 0);
    const qint64 taken = addLine(*db, order, 20, 1);
    QTemporaryDir dir;
    const QString ini = writeSettings(scratch, dir);
    // Puts one line into a document before the snapshot below is taken. This is the document that
    // the taken-line row runs into, and the one that the final count of 1 refers to.
    orders::WeighingDocuments(*db).create({order, {taken}, 21, 4, 1, {}});
    db::OrderRepository repo(*db);
    // The complete lines are kept, not just their weights, so a change to a document key or a
    // status would show up as well.
    const auto before = repo.lines(order);
    const auto total = repo.find(order)->totalWeight;

    QStringList full = {u"--config"_s, ini, u"loading-doc"_s, u"create"_s};
    // Replaces inside the argument, so "%a,%taken" with keys 1 and 3 becomes "1,3". The inserted
    // digits contain no % sign, so one replacement cannot disturb the next.
    for (QString arg : args)
        full << arg.replace(u"%order"_s, QString::number(order))
                    .replace(u"%taken"_s, QString::number(taken))
                    .replace(u"%a"_s, QString::number(a))
                    .replace(u"%b"_s, QString::number(b));
    const Run r = cli(full);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QCOMPARE(repo.lines(order), before);
    QCOMPARE(repo.find(order)->totalWeight, total);
    // Counts the rows themselves, to catch a document that was created and then left without
    // lines.
    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM WeighingTbl"_s).toInt(), 1);
}

// Six processes at once, each asking for four lines of twelve, every line asked for by two of them:
// afterwards the documents that were made hold exactly the lines their process asked for, no two
// share a line, each weighs its real weight, and every other process said why and exited non-zero.
void TestCliWeighing::concurrentProcesses()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    QList<qint64> lines;
    for (int i = 0; i < 12; ++i)
        lines << addLine(*db, order, 40 + i, i % 4 == 3 ? 0 : 1);
    QTemporaryDir dir;
    const QString ini = writeSettings(scratch, dir);

    struct Asked
    {
        QList<qint64> keys;
        double realWeight = 0;
        // QProcess cannot be copied, so it is held by pointer. If a check fails early, destroying
        // the vector also ends the processes that are still running.
        std::unique_ptr<QProcess> process;
    };
    std::vector<Asked> asked(6);
    for (int p = 0; p < 6; ++p) {
        double weight = 0;
        for (int j = 0; j < 4; ++j) {
            // Each process starts two lines after the one before, so neighbours overlap by two:
            // process 0 asks for 0 to 3, process 1 for 2 to 5, and process 5 wraps round to 10,
            // 11, 0 and 1.
            const int i = (2 * p + j) % 12;
            asked[p].keys << lines[i];
            weight += 40 + i;
        }
        // The extra 7 kg forces a real redistribution. Process 0 has 40 + 41 + 42 + 43 = 173 and
        // asks for 180, so its three variable lines must grow from 123 to 137 beside the fixed 43.
        asked[p].realWeight = weight + 7;
        asked[p].process = std::make_unique<QProcess>();
        // start() returns without waiting for the process to finish, so all six compete. Waiting
        // inside this loop would run them one after another and test nothing about concurrency.
        asked[p].process->start(cliPath(), {u"--config"_s, ini, u"loading-doc"_s, u"create"_s, u"--order"_s,
                                            QString::number(order), u"--lines"_s, keyList(asked[p].keys),
                                            u"--real-weight"_s, QString::number(asked[p].realWeight)});
    }
    db::OrderRepository repo(*db);
    QSet<qint64> documents;
    QSet<qint64> claimed;
    // Which processes win is left open. The loop checks each one by its own outcome, so any valid
    // mix of successes and refusals passes.
    for (auto &a : asked) {
        QVERIFY(a.process->waitForFinished(60000));
        const QString out = QString::fromUtf8(a.process->readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(a.process->readAllStandardError());
        // A crash must not be counted as a refusal, so the exit status is checked before the code.
        QCOMPARE(a.process->exitStatus(), QProcess::NormalExit);
        if (a.process->exitCode() != 0) {
            QCOMPARE(a.process->exitCode(), 1);
            // Losing a line to another process is the one accepted reason. A lock or busy error
            // from the database would fail the test here.
            QVERIFY2(err.contains(u"is already in loading document"_s), qPrintable(err));
            QVERIFY(out.isEmpty());
            continue;
        }
        const qint64 wKey = out.toLongLong();
        QVERIFY2(wKey > 0 && !documents.contains(wKey), qPrintable(out));
        documents.insert(wKey);
        double sum = 0;
        QList<qint64> held;
        // Lines are read afresh after this process has ended. Others may still be working, but the
        // filter on wKey keeps their lines out.
        for (const auto &l : repo.lines(order)) {
            if (l.wKey == wKey) {
                held << l.ordrItemsKey;
                sum += l.weight;
                QCOMPARE(l.cFlag, 4);
            }
        }
        QList<qint64> wanted = a.keys;
        // Process 5 asked for its lines in wrapped order, so the request is sorted to match the
        // ascending keys expected from the repository.
        std::sort(wanted.begin(), wanted.end());
        QCOMPARE(held, wanted);
        QVERIFY2(qAbs(sum - a.realWeight) < 1e-6, qPrintable(QString::number(sum)));
        for (qint64 k : held) {
            // A key found here already would mean that two documents had each reported the same
            // line.
            QVERIFY(!claimed.contains(k));
            claimed.insert(k);
        }
    }
    // Refusals alone would satisfy the loop, so at least one process must have succeeded. Twelve
    // lines at four apiece allow three documents at most.
    QVERIFY(!documents.isEmpty());
    // No line in a document that no process reported, no document row of a refused process.
    for (const auto &l : repo.lines(order))
        QCOMPARE(l.wKey != -1, claimed.contains(l.ordrItemsKey));
    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM WeighingTbl"_s).toInt(), documents.size());
    // The total kept on the order must equal a new sum over its lines, so no process may have
    // overwritten it with a figure from before another's change.
    QCOMPARE(repo.find(order)->totalWeight, repo.sums(order).totalWeight);
}

// This main creates a QCoreApplication, so nothing in these tests may use GUI classes.
QTEST_GUILESS_MAIN(TestCliWeighing)
#include "test_cli_weighing.moc"
