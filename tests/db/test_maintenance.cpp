// Reduction to the archive, compacting and repairing, on real databases.
#include "TestDatabases.h"

#include "db/DbError.h"
#include "db/Maintenance.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/SqlCipherDatabase.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Tests reduction to the archive, compacting and repair on scratch databases filled by the helpers
// below. reduce() is handed this fixed date as the current day, so the expected cut-off dates do
// not move with the clock. The reduction tests watch the main database and the archive over
// separate connections. The repair tests need every connection closed before they read or
// overwrite the file, which is why they fill it inside a block or a helper that closes its
// connection on leaving.
const QDate Today(2025, 8, 15);

// Opens the archive that belongs to the scratch database and creates its tables. The archive stays
// after the returned connection is closed, which cutOff() makes use of.
std::unique_ptr<db::Database> openArchive(const testing::ScratchDatabase &scratch)
{
    db::ConnectionOptions o = scratch.archiveOptions();
    o.create = true;
    // On PostgreSQL the archive is a schema of its own and is created over a connection to the
    // main one. That connection closes at the end of this block.
    if (o.engine == db::Engine::Postgres) {
        // The scratch schema's twin is made here, as init makes it.
        auto main = scratch.open();
        main->execScript(u"CREATE SCHEMA IF NOT EXISTS \""_s + o.schema + u'"');
    }
    auto a = db::Database::open(o);
    db::SchemaSetup::createArchive(*a);
    return a;
}

// Adds one order with the given number of lines and returns its key. Only the first line gets WKey
// 7, the others -1, so counting the sevens gives the number of orders that have lines.
qint64 addOrder(db::Database &db, const QDate &date, int lines)
{
    db::Query::run(db, u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName) VALUES (:d, 1, 'x')"_s,
                   {{u"d"_s, date}});
    // Read before the lines go in, since their inserts would replace the last key.
    const qint64 key = db.lastInsertId();
    for (int i = 0; i < lines; ++i)
        db::Query::run(db,
                       u"INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, Weight, WKey) "
                       "VALUES (:o, 12, 6, 1, 5.3, :w)"_s,
                       {{u"o"_s, key}, {u"w"_s, i == 0 ? 7 : -1}});
    return key;
}

// A fresh main database holding `orders` orders of ten lines each.
void fillWithOrders(const testing::ScratchDatabase &scratch, int orders)
{
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    // One transaction for all rows, so filling does not pay for a commit per row.
    db::Transaction tx(*db);
    for (int i = 0; i < orders; ++i)
        addOrder(*db, QDate(2020, 1, 1).addDays(i), 10);
    tx.commit();
}

QList<qint64> orderKeys(db::Database &db)
{
    QList<qint64> keys;
    db::Query q(db, u"SELECT OrderKey FROM \"Order\" ORDER BY OrderKey"_s);
    q.exec();
    while (q.next())
        keys << q.toInt64(0);
    return keys;
}

// Returns the single number a statement yields, which need not be a count(*): the page count of
// the file is read this way too.
qint64 count(db::Database &db, const QString &sql)
{
    return db::Query::scalar(db, sql).toLongLong();
}

} // namespace

class TestMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void cutOff();
    void reductionMovesOldOrders_data();
    void reductionMovesOldOrders();
    void failureBetweenCopyAndDeleteChangesNothing();
    void compactRefusedWhileRead();
    void repairOfSoundFile();
    void repairSalvagesReadableRows();
    void repairStoppedBeforeTheSwapKeepsTheDatabase();
};

// The latest cut-off lies six months back: 15 August gives 15 February. 31 August would give a day
// that February lacks, so it falls on the 28th.
void TestMaintenance::cutOff()
{
    QCOMPARE(db::Maintenance::latestCutOff(Today), QDate(2025, 2, 15));
    QCOMPARE(db::Maintenance::latestCutOff(QDate(2025, 8, 31)), QDate(2025, 2, 28));

    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    // The connection is dropped at once. The archive has to exist so that the refusal below cannot
    // come from its absence.
    openArchive(scratch);
    addOrder(*db, QDate(2025, 1, 1), 2);
    // One day past the limit. The order of 1 January is old enough to be moved, so its two lines
    // still being there shows that the refusal came before any deletion.
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, db::Maintenance::reduce(*db, scratch.archiveOptions(), QDate(2025, 2, 16), true, Today));
    QCOMPARE(count(*db, u"SELECT count(*) FROM OrderItems"_s), 2);
}

void TestMaintenance::reductionMovesOldOrders_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("to the archive") << true;
    QTest::newRow("without archive") << false;
}

// The cut-off day itself stays: the orders of 14 February 2025 and of 2019 go, with 3 + 1 = 4
// lines, and those of 15 February and July remain with 2 + 4 = 6. The 2019 order is entered third,
// so choosing by key instead of by date would be noticed.
void TestMaintenance::reductionMovesOldOrders()
{
    QFETCH(bool, copy);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    auto archive = openArchive(scratch);
    const QDate cut(2025, 2, 15);
    const qint64 before = addOrder(*db, cut.addDays(-1), 3);
    const qint64 onDay = addOrder(*db, cut, 2);
    const qint64 older = addOrder(*db, QDate(2019, 5, 1), 1);
    const qint64 newer = addOrder(*db, QDate(2025, 7, 1), 4);

    const auto r = db::Maintenance::reduce(*db, scratch.archiveOptions(), cut, copy, Today);
    QCOMPARE(r.orders, 2);
    QCOMPARE(r.lines, 4);
    QCOMPARE(orderKeys(*db), (QList<qint64>{onDay, newer}));
    QCOMPARE(count(*db, u"SELECT count(*) FROM OrderItems"_s), 6);
    if (copy) {
        // Orders arrive under their original keys, which the lines refer to by number.
        QCOMPARE(orderKeys(*archive), (QList<qint64>{before, older}));
        // Lines keep their loading document and every column.
        QCOMPARE(count(*archive, u"SELECT count(*) FROM OrderItems WHERE WKey = 7"_s), 2);
        QCOMPARE(count(*archive, u"SELECT count(*) FROM OrderItems"_s), 4);
    } else {
        // Without copying, the old orders are deleted from the main database and the archive stays
        // empty.
        QCOMPARE(count(*archive, u"SELECT count(*) FROM \"Order\""_s), 0);
        QCOMPARE(count(*archive, u"SELECT count(*) FROM OrderItems"_s), 0);
    }
    // The same connection reduces again (the archive it attached for the first run is gone again).
    const auto again = db::Maintenance::reduce(*db, scratch.archiveOptions(), cut, copy, Today);
    QCOMPARE(again.orders, 0);
    // Nothing left refers to a reduced order.
    QCOMPARE(count(*db, u"SELECT count(*) FROM OrderItems WHERE OrderNum NOT IN (SELECT OrderKey FROM "
                        "\"Order\")"_s),
             0);
}

// A trigger makes every deletion from "Order" fail. The cut-off is early enough to be accepted and
// both orders fall before it, so the error can only come at the deletion, and the rows already
// copied must be undone as well.
void TestMaintenance::failureBetweenCopyAndDeleteChangesNothing()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    auto archive = openArchive(scratch);
    addOrder(*db, QDate(2020, 1, 1), 3);
    addOrder(*db, QDate(2020, 1, 2), 2);
    // The deletion fails after the copy went through.
    if (db->engine() == db::Engine::Postgres)
        db->execScript(
            u"CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
            "'injected'; END $$; CREATE TRIGGER refuse BEFORE DELETE ON \"Order\" FOR EACH ROW "
            "EXECUTE FUNCTION refuse()"_s);
    else
        db->execScript(u"CREATE TRIGGER refuse BEFORE DELETE ON \"Order\" BEGIN SELECT RAISE(ABORT, "
                       "'injected'); END"_s);
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, db::Maintenance::reduce(*db, scratch.archiveOptions(), QDate(2025, 1, 1), true, Today));
    QCOMPARE(count(*db, u"SELECT count(*) FROM \"Order\""_s), 2);
    QCOMPARE(count(*db, u"SELECT count(*) FROM OrderItems"_s), 5);
    // Read over the archive's own connection, which sees only what was committed.
    QCOMPARE(count(*archive, u"SELECT count(*) FROM \"Order\""_s), 0);
    QCOMPARE(count(*archive, u"SELECT count(*) FROM OrderItems"_s), 0);
}

void TestMaintenance::compactRefusedWhileRead()
{
    if (testing::currentEngine() == db::Engine::Postgres)
        QSKIP("VACUUM on the server does not wait for readers");
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto reader = scratch.open();
    db::SchemaSetup::createMain(*reader);
    addOrder(*reader, QDate(2020, 1, 1), 50);
    auto options = scratch.options();
    // Keeps the wait for the lock short, as compacting is expected to give up here.
    options.busyTimeoutMs = 200;
    auto db = db::Database::open(options);
    {
        // Another workstation in the middle of reading.
        reader->execScript(u"BEGIN"_s);
        // This read is what blocks the compacting: in SQLite a plain BEGIN takes no lock until the
        // first statement reads.
        QCOMPARE(count(*reader, u"SELECT count(*) FROM OrderItems"_s), 50);
        try {
            db::Maintenance::compact(*db);
            QFAIL("compacted under a reader");
        } catch (const db::DbError &e) {
            QCOMPARE(int(e.kind()), int(db::ErrorKind::Busy));
        }
        reader->execScript(u"COMMIT"_s);
    }
    QCOMPARE(count(*db, u"SELECT count(*) FROM OrderItems"_s), 50);
    // With the reader finished, the same connection compacts without an error; an exception here
    // would fail the test.
    db::Maintenance::compact(*db);
}

// A sound file must be left byte for byte as it was. On PostgreSQL there is no file to repair, so
// the call has to be refused.
void TestMaintenance::repairOfSoundFile()
{
    if (testing::currentEngine() == db::Engine::Postgres) {
        testing::ScratchDatabase scratch(db::Engine::Postgres);
        BW_REQUIRE_DB(scratch);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Maintenance::repair(scratch.options()));
        return;
    }
    testing::ScratchDatabase scratch(db::Engine::SqlCipher);
    BW_REQUIRE_DB(scratch);
    {
        // The block closes the connection before the file is read as plain bytes.
        auto db = scratch.open();
        db::SchemaSetup::createMain(*db);
        addOrder(*db, QDate(2020, 1, 1), 10);
    }
    const QByteArray before = [&] {
        QFile f(scratch.options().filePath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const auto r = db::Maintenance::repair(scratch.options());
    QVERIFY(r.sound);
    QFile f(scratch.options().filePath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestMaintenance::repairSalvagesReadableRows()
{
    if (testing::currentEngine() == db::Engine::Postgres)
        QSKIP("the server keeps its own pages");
    testing::ScratchDatabase scratch(db::Engine::SqlCipher);
    BW_REQUIRE_DB(scratch);
    const QString path = scratch.options().filePath;
    // 400 orders of ten lines make 4400 rows, the figure the limits below are measured against.
    fillWithOrders(scratch, 400);
    qint64 pages = 0;
    {
        auto db = scratch.open();
        pages = count(*db, u"PRAGMA page_count"_s);
    }
    // Makes sure that three ruined pages are a small part of the file, or the number of rows
    // expected back would not be reasonable.
    QVERIFY(pages > 60);
    // Garbage over a few pages in the middle of the file.
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray junk(3 * 4096, '\0');
        // A fixed seed gives the same garbage on every run.
        QRandomGenerator rng(7);
        for (auto &c : junk)
            c = char(rng.bounded(256));
        // Starts on a page boundary, counting 4096 bytes to a page: with 101 pages the offset is
        // 50 * 4096 = 204800, and exactly three pages are overwritten.
        f.seek((pages / 2) * 4096);
        f.write(junk);
    }
    const QString dir = QFileInfo(path).absolutePath();
    const auto r = db::Maintenance::repair(scratch.options());
    QVERIFY(!r.sound);
    QVERIFY2(r.rowsSaved > 3000, qPrintable(r.log.join(u'\n')));
    QVERIFY(QFile::exists(r.damagedCopy));
    QCOMPARE(r.repairedFile, path);
    // The repaired file is sound, keeps its key counters, and takes new rows.
    auto db = scratch.open();
    QCOMPARE(db->integrityCheck(false), u"ok"_s);
    // The cast holds because PostgreSQL was skipped at the top.
    QCOMPARE(static_cast<db::SqlCipherDatabase &>(*db).sizeProblem(), QString());
    QVERIFY(count(*db, u"SELECT count(*) FROM OrderItems"_s) > 3000);
    // Everything that was saved is there, and nothing was invented.
    const qint64 total =
        count(*db, u"SELECT count(*) FROM \"Order\""_s) + count(*db, u"SELECT count(*) FROM OrderItems"_s);
    QVERIFY(total > 3000);
    // Rows found and rows reported lost may not exceed the 4400 written, so a row saved twice
    // would show up near the limit. The count is taken before the new order is added below.
    QVERIFY(total + r.rowsLost <= 4400);
    const qint64 next = addOrder(*db, QDate(2021, 1, 1), 1);
    // The 400 orders used keys 1 to 400, so the counter must go on at 401 even if some of them
    // were lost.
    QCOMPARE(next, 401);
    // No temporary file left beside it.
    const QStringList left = QDir(dir).entryList(QStringList{u"*.repair*"_s, u"*.part*"_s}, QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s)));
}

// Whenever an in-place repair stops, a database stands at its name: up to the last step it is the
// damaged file itself (kept a second time under its dated name), after it the repaired one.
void TestMaintenance::repairStoppedBeforeTheSwapKeepsTheDatabase()
{
    if (testing::currentEngine() == db::Engine::Postgres)
        QSKIP("the server keeps its own pages");
    testing::ScratchDatabase scratch(db::Engine::SqlCipher);
    BW_REQUIRE_DB(scratch);
    const QString path = scratch.options().filePath;
    fillWithOrders(scratch, 200);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Dividing before multiplying rounds down to a page boundary near the middle; two whole
        // pages are then overwritten.
        f.seek((f.size() / 4096 / 2) * 4096);
        f.write(QByteArray(2 * 4096, '\x5a'));
    }
    // Taken after the damage, because this is the state an interrupted repair has to leave behind.
    const QByteArray damaged = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QStringList steps;
    // Passed as the progress callback. Throwing from it stops the repair just as the swap is
    // announced. The step is noted first, so the list also holds the one that stopped it, and the
    // text must match the announcement exactly.
    const auto stopAtTheSwap = [&](const QString &step) {
        steps << step;
        if (step == u"Putting the repaired file in place"_s)
            throw std::runtime_error("stopped");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             db::Maintenance::repair(scratch.options(), {}, stopAtTheSwap));
    // Shows that the repair got as far as the swap and did not end in an earlier error.
    QVERIFY2(steps.contains(u"Putting the repaired file in place"_s), qPrintable(steps.join(u'\n')));
    QFile stillThere(path);
    QVERIFY(stillThere.open(QIODevice::ReadOnly));
    QCOMPARE(stillThere.readAll(), damaged);
    const QStringList kept = QDir(QFileInfo(path).absolutePath())
                                 .entryList({QFileInfo(path).fileName() + u".damaged-*"_s}, QDir::Files);
    // The copy under the dated name was made before the swap, so it exists although the repair was
    // cut short.
    QCOMPARE(kept.size(), 1);

    // Run again to the end: the repaired file takes the name in one step.
    const auto r = db::Maintenance::repair(scratch.options());
    QVERIFY(!r.sound);
    auto db = scratch.open();
    QCOMPARE(db->integrityCheck(false), u"ok"_s);
    // 200 orders had 2000 lines, and more than half must survive two ruined pages.
    QVERIFY(count(*db, u"SELECT count(*) FROM OrderItems"_s) > 1000);
}

QTEST_GUILESS_MAIN(TestMaintenance)
#include "test_maintenance.moc"
