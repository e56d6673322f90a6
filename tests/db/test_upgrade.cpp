// The in-place upgrade of a database made with the older layout, on both engines.
#include "TestDatabases.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Makes throwaway databases in the older or the current layout, fills or spoils them, runs
// db::SchemaSetup::upgrade and compares what is there before and after. The tests run for the
// engine rows that initTestCase_data adds, and testing::currentEngine tells a test which engine it
// is on. The usual path is a ScratchDatabase, a connection from it, createMain, a snapshot from
// allColumns, the upgrade, and a second snapshot. Accepted upgrades must keep the rows and leave
// nothing pending; refused ones must throw db::DbError and leave the database as it was.
class TestUpgrade : public QObject
{
    Q_OBJECT

private:
    // Works on its own copy of the list, so the caller's names stay as they were. It is needed
    // because PostgreSQL folds unquoted names to lower case while SQLite keeps the spelling they
    // were made with.
    static QStringList lowered(QStringList l)
    {
        for (auto &s : l)
            s = s.toLower();
        return l;
    }
    // Walks the tables of the current Schema, not those found in the database, so a table the
    // Schema does not know never shows up. A table that is not there yet has to give no columns.
    // Entries keep the Schema's spelling of the table and lower the column, as in
    // "Order.workernum".
    static QStringList allColumns(db::Database &db)
    {
        QStringList out;
        for (const auto &t : db::Schema::tables()) {
            for (const auto &c : db.columnNames(t.name))
                out << t.name + u'.' + c.toLower();
        }
        return out;
    }
    // Asks the engine's own catalogue. PostgreSQL stores an unquoted index name in lower case,
    // hence lower(:n), and current_schema() keeps an index of the same name in another schema from
    // being counted. On SQLite the comparison is case-sensitive, so the name must be spelled as it
    // was created.
    static bool hasIndex(db::Database &db, const QString &name)
    {
        const QString sql = db.engine() == db::Engine::Postgres
                                ? u"SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema() "
                                  "AND indexname = lower(:n)"_s
                                : u"SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = :n"_s;
        return db::Query::scalar(db, sql, {{u"n"_s, name}}).toInt() == 1;
    }

private slots:
    // Rows added here are global data in Qt Test: the test functions run once per engine row, and
    // those with a _data function of their own run every one of their rows on each engine.
    void initTestCase_data() { testing::addEngineRows(); }
    void addsExactlyTheNewColumnsAndKeepsData();
    void refusesWhatItCannotUpgrade();
    void busyDatabaseStaysAsItWas();
    void addsIndexesDefinedLater();
    void restoresWhatWentMissing_data();
    void restoresWhatWentMissing();
    void refusesADamagedFile_data();
    void refusesADamagedFile();
    void accountPhonesBecomeText_data();
    void accountPhonesBecomeText();
};

void TestUpgrade::addsExactlyTheNewColumnsAndKeepsData()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
    // The two marks of the older layout that the checks after the upgrade turn round: SitePhone
    // goes from 20 to 30 characters, and cFlag appears in OrderItems.
    QCOMPARE(db->columnWidth(u"Order"_s, u"SitePhone"_s), 20);
    QVERIFY(!lowered(db->columnNames(u"OrderItems"_s)).contains(u"cflag"_s));
    // The index over a column the upgrade adds comes with the upgrade.
    QVERIFY(hasIndex(*db, u"OrderItems_OrderNum"_s));
    QVERIFY(!hasIndex(*db, u"OrderItems_Closing"_s));

    const QStringList before = allColumns(*db);
    // The values follow from i, so a row can be checked later from its number alone: order 2 has 2
    // December and weight 21. OrderKey is left to the key counter, and the order lines below count
    // on it giving 1, 2 and 3.
    for (int i = 1; i <= 3; ++i) {
        db::Query::run(*db,
                       u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName, SitePhone, TotalWeight) "
                       "VALUES (:d, :k, :n, :p, :w)"_s,
                       {{u"d"_s, QDate(2023, 12, i)},
                        {u"k"_s, 100 + i},
                        {u"n"_s, u"לקוח %1"_s.arg(i)},
                        {u"p"_s, u"03-1234567 ext 12"_s},
                        {u"w"_s, 10.5 * i}});
        db::Query::run(*db,
                       u"INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, Weight, WKey) "
                       "VALUES (:o, 12, 6.5, 10, 58.5, -1)"_s,
                       {{u"o"_s, i}});
    }
    db::Query::run(*db,
                   u"INSERT INTO Users (UserName, UserPassword, UserAuth) VALUES ('old', 'clear', '22')"_s);
    // The highest order key was 3; order 3 is gone, but its number must stay used.
    db::Query::run(*db, u"DELETE FROM \"Order\" WHERE OrderKey = 3"_s);

    db::SchemaSetup::upgrade(*db);

    // Exactly the listed columns appeared.
    QStringList added = allColumns(*db);
    // Taking each earlier column off once leaves just the new ones. A name listed twice after the
    // upgrade would leave its second copy here and fail the comparison.
    for (const auto &c : before)
        added.removeOne(c);
    added.sort();
    // Spelled the way allColumns spells them. With the loops below the list has 19 + 17 + 4 + 8 =
    // 48 entries, and a column added to the upgrade has to be added here too.
    QStringList expected = {
        u"Order.workernum"_s,       u"Order.cardprintdate"_s,     u"Order.cardprintuser"_s,
        u"OrderItems.workernum"_s,  u"OrderItems.cflag"_s,        u"OrderItems.wready"_s,
        u"OrderItems.cartcolor"_s,  u"OrderItems.itemcode"_s,     u"OrderItems.realweight"_s,
        u"WeighingTbl.workernum"_s, u"Remnants.remnantkey"_s,     u"Remnants.itemkey"_s,
        u"Remnants.remlength"_s,    u"Remnants.remcount"_s,       u"Remnants.fromorder"_s,
        u"Remnants.remdate"_s,      u"ScheduleCodes.schedcode"_s, u"ScheduleCodes.shapenum"_s,
        u"ScheduleCodes.ribdims"_s};
    for (const auto &c : {u"mapkey"_s, u"mapname"_s, u"cstmrkey"_s, u"unit"_s, u"colmark"_s, u"coldiam"_s,
                          u"colcode"_s, u"cola"_s, u"colb"_s, u"colc"_s, u"cold"_s, u"cole"_s, u"colr"_s,
                          u"colmembers"_s, u"coleach"_s, u"coltotal"_s, u"collength"_s})
        expected << u"ScheduleMaps."_s + c;
    for (const auto &c : {u"stationkey"_s, u"stationname"_s, u"routeorder"_s, u"alllines"_s})
        expected << u"Stations."_s + c;
    for (const auto &c : {u"scankey"_s, u"ordritemskey"_s, u"ordernum"_s, u"station"_s, u"ukey"_s,
                          u"scantime"_s, u"scancount"_s, u"scantotal"_s})
        expected << u"ScanLog."_s + c;
    // Both lists are sorted because the comparison goes by position, while allColumns follows the
    // order of the tables and of their columns.
    expected.sort();
    QCOMPARE(added, expected);
    // Catches a lost column. If the upgrade dropped an old one, removeOne would find nothing to
    // remove and the list above would still match, but the total would be one short.
    QCOMPARE(allColumns(*db).size(), before.size() + expected.size());
    QCOMPARE(db->columnWidth(u"Order"_s, u"SitePhone"_s), 30);
    QVERIFY(hasIndex(*db, u"OrderItems_Closing"_s));
    QVERIFY(hasIndex(*db, u"OrderItems_Closed"_s));
    QCOMPARE(db->columnWidth(u"OrderItems"_s, u"ItemCode"_s), 8);
    QCOMPARE(db->columnWidth(u"Users"_s, u"UserPassword"_s), 128);
    // The new shape-code table comes with its delivered codes.
    QCOMPARE(
        db::Query::scalar(*db, u"SELECT count(*) FROM ScheduleCodes WHERE SchedCode IN ('00', '11', '21')"_s)
            .toInt(),
        3);

    // Old rows kept their data; their new columns are empty.
    db::Query q(*db,
                u"SELECT OrderKey, OrderDate, CstmrName, SitePhone, TotalWeight, WorkerNum, CardPrintDate "
                "FROM \"Order\" ORDER BY OrderKey"_s);
    q.exec();
    int rows = 0;
    while (q.next()) {
        ++rows;
        // With the rows ordered by key, the running count must equal the key, so this also shows
        // that orders 1 and 2 kept their numbers.
        QCOMPARE(q.toInt(0), rows);
        QCOMPARE(q.toDate(1), QDate(2023, 12, rows));
        QCOMPARE(q.toText(2), u"לקוח %1"_s.arg(rows));
        QCOMPARE(q.toText(3), u"03-1234567 ext 12"_s);
        QCOMPARE(q.toDouble(4), 10.5 * rows);
        QVERIFY(q.isNull(5));
        QVERIFY(q.isNull(6));
    }
    QCOMPARE(rows, 2);
    // Three lines, not two: deleting order 3 did not take its line with it, and the upgrade must
    // not drop that line either.
    QCOMPARE(db::Query::scalar(*db,
                               u"SELECT count(*) FROM OrderItems WHERE cFlag IS NULL AND RealWeight IS NULL "
                               "AND \"Length\" = 6.5"_s)
                 .toInt(),
             3);
    QCOMPARE(db::Query::scalar(*db, u"SELECT UserPassword FROM Users"_s).toString(), u"clear"_s);

    // A 30-character site phone is stored whole; indexes and the key counter survived.
    const QString phone30 = u"+972-3-1234567 / 054-7654321xx"_s;
    // Guards the test's own text: a shorter phone would no longer fill the new width to its last
    // character.
    QCOMPARE(phone30.size(), 30);
    db::Query::run(*db, u"INSERT INTO \"Order\" (CstmrName, SitePhone) VALUES ('new', :p)"_s,
                   {{u"p"_s, phone30}});
    // Order 3 was deleted, so the highest key left is 2. A counter set again from the rows would
    // give 3 here; 4 shows that the old counter was carried over.
    QCOMPARE(db->lastInsertId(), 4);
    QCOMPARE(db::Query::scalar(*db, u"SELECT SitePhone FROM \"Order\" WHERE OrderKey = 4"_s).toString(),
             phone30);
    QCOMPARE(db->integrityCheck(false), u"ok"_s);

    // A second run changes nothing.
    const QStringList afterFirst = allColumns(*db);
    db::SchemaSetup::upgrade(*db);
    QCOMPARE(allColumns(*db), afterFirst);
    QCOMPARE(db->columnWidth(u"Order"_s, u"SitePhone"_s), 30);
    // Orders 1, 2 and the new 4.
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\""_s).toInt(), 3);
    QCOMPARE(db::Query::scalar(*db, u"SELECT SitePhone FROM \"Order\" WHERE OrderKey = 4"_s).toString(),
             phone30);

    // On a database made with the current layout, the upgrade is harmless too.
    testing::ScratchDatabase current(testing::currentEngine());
    auto cdb = current.open();
    db::SchemaSetup::createMain(*cdb);
    const QStringList fresh = allColumns(*cdb);
    db::SchemaSetup::upgrade(*cdb);
    QCOMPARE(allColumns(*cdb), fresh);
}

void TestUpgrade::refusesWhatItCannotUpgrade()
{
    // An empty file or schema (a 0-byte file, a schema never made) is not upgraded into half a database.
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    // The refusal has to come before the first table is made. The second half of this test relies
    // on it too, since it creates the older layout in this same database.
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::SchemaSetup::upgrade(*db));
    QVERIFY(db::SchemaSetup::existingTables(*db).isEmpty());

    // One table missing: refused, and the tables that are there stay as they were.
    db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
    // WeighingTbl belongs to the older layout, so its absence means a broken database. A table the
    // upgrade itself brings, such as ScheduleCodes, may be missing.
    db->execScript(u"DROP TABLE WeighingTbl"_s);
    // OrderItems is a table the upgrade would extend, with cFlag among others, so an unchanged
    // column list shows that no step was carried out before the refusal.
    const QStringList before = db->columnNames(u"OrderItems"_s);
    // Caught by hand because the message matters as well: it must name the missing table.
    try {
        db::SchemaSetup::upgrade(*db);
        QFAIL("upgrade accepted a database without WeighingTbl");
    } catch (const db::DbError &e) {
        QVERIFY2(e.message().contains(u"WeighingTbl"_s), qPrintable(e.message()));
    }
    QCOMPARE(db->columnNames(u"OrderItems"_s), before);
}

void TestUpgrade::busyDatabaseStaysAsItWas()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto holder = scratch.open();
    db::SchemaSetup::createMain(*holder, db::Layout::BeforeUpgrade);
    const QStringList before = allColumns(*holder);
    QVERIFY(!db::SchemaSetup::pendingUpgrades(*holder).isEmpty());

    // Another workstation is in the middle of a write (holding the file's write lock, or on the
    // server a lock on OrderItems that a change of its layout has to wait for).
    {
        db::Transaction busy(*holder);
        // No lines have been put into OrderItems, so the update changes nothing, yet it takes the
        // lock that a real write would.
        db::Query::run(*holder, u"UPDATE OrderItems SET Amount = Amount WHERE OrderNum = 0"_s);
        auto options = scratch.options();
        // The lock is held by this same thread and cannot be released while the upgrade waits, so
        // a longer wait would only slow the test down.
        options.busyTimeoutMs = 300;
        auto upgrading = db::Database::open(options);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::SchemaSetup::upgrade(*upgrading));
    }
    // Read through the first connection after its transaction has ended: the failed attempt must
    // not have left even one of the new columns behind.
    QCOMPARE(allColumns(*holder), before);

    // Once the other write is done, the upgrade goes through, and a second one finds nothing to do.
    auto db = scratch.open();
    QVERIFY(!db::SchemaSetup::upgrade(*db).applied.isEmpty());
    QVERIFY(db::SchemaSetup::pendingUpgrades(*db).isEmpty());
    QVERIFY(db::SchemaSetup::upgrade(*db).applied.isEmpty());
}

void TestUpgrade::addsIndexesDefinedLater()
{
    // A database made by an earlier version with the then current layout lacks the indexes defined
    // since: the upgrade adds them, on the engine they are for, and nothing else.
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const bool pg = db->engine() == db::Engine::Postgres;
    // The trigram index is expected only on PostgreSQL, and there only if an operator class for it
    // is found. Without one its absence is normal and must not count as a pending upgrade.
    const bool trigram = pg && !db::SchemaSetup::trigramOperatorClass(*db).isEmpty();
    QVERIFY(hasIndex(*db, u"OrderItems_Loaded"_s));
    QVERIFY(hasIndex(*db, u"OrderItems_Closed"_s));
    QCOMPARE(hasIndex(*db, u"Order_SiteName_Trgm"_s), trigram);
    QVERIFY(db::SchemaSetup::pendingUpgrades(*db).isEmpty());

    db->execScript(pg ? u"DROP INDEX OrderItems_Loaded; DROP INDEX Order_SiteName_Trgm"_s
                      : u"DROP INDEX OrderItems_Loaded"_s);
    QStringList pending;
    for (const auto &step : db::SchemaSetup::pendingUpgrades(*db))
        pending << step.name;
    // The comparison is by position, so the order in which pendingUpgrades names its steps is
    // checked too.
    const QStringList expected = trigram ? QStringList{u"Order_SiteName_Trgm"_s, u"OrderItems_Loaded"_s}
                                         : QStringList{u"OrderItems_Loaded"_s};
    QCOMPARE(pending, expected);
    QCOMPARE(db::SchemaSetup::upgrade(*db).applied.size(), pending.size());
    QVERIFY(hasIndex(*db, u"OrderItems_Loaded"_s));
    QCOMPARE(hasIndex(*db, u"Order_SiteName_Trgm"_s), trigram);
    QVERIFY(db::SchemaSetup::pendingUpgrades(*db).isEmpty());
}

void TestUpgrade::restoresWhatWentMissing_data()
{
    QTest::addColumn<QStringList>("withoutColumns"); // Table.Column: the table made again without it
    QTest::addColumn<QStringList>("droppedIndexes");
    QTest::addColumn<QString>("droppedTable");
    // What missingParts must report, word for word and in its own order: columns before indexes,
    // whatever order the row names them in. The row with several tables lists WeighingTbl first
    // but expects OrderItems first.
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("refusal"); // empty: the upgrade brings it all back
    QTest::newRow("index of the first layout")
        << QStringList() << QStringList{u"OrderItems_WKey"_s} << QString()
        << QStringList{u"index OrderItems_WKey"_s} << QString();
    QTest::newRow("column") << QStringList{u"Order.CardPrintUser"_s} << QStringList() << QString()
                            << QStringList{u"column Order.CardPrintUser"_s} << QString();
    QTest::newRow("columns and indexes of several tables")
        << QStringList{u"WeighingTbl.WorkerNum"_s, u"OrderItems.RealWeight"_s}
        << QStringList{u"OrderItems_OrderNum"_s, u"Items_IName"_s} << QString()
        << QStringList{u"column OrderItems.RealWeight"_s, u"column WeighingTbl.WorkerNum"_s,
                       u"index Items_IName"_s, u"index OrderItems_OrderNum"_s}
        << QString();
    // A key column is reported like any other but cannot be brought back, so the upgrade must
    // refuse and name it. SQLite, for one, cannot add a primary key column to an existing table.
    QTest::newRow("key column") << QStringList{u"Items.ICode"_s} << QStringList() << QString()
                                << QStringList{u"column Items.ICode"_s} << u"Items.ICode"_s;
    QTest::newRow("table") << QStringList() << QStringList() << u"Shapes"_s << QStringList{u"table Shapes"_s}
                           << u"Shapes"_s;
    // The counterpart of the row above: Shapes is expected to be there already and its loss is
    // refused, while ScheduleCodes is one of the tables the upgrade makes.
    QTest::newRow("table the upgrade adds") << QStringList() << QStringList() << u"ScheduleCodes"_s
                                            << QStringList{u"table ScheduleCodes"_s} << QString();
}

void TestUpgrade::restoresWhatWentMissing()
{
    // Whatever of the layout is missing, it is named; the upgrade brings back every column and index,
    // and refuses (changing nothing) what it cannot add.
    QFETCH(QStringList, withoutColumns);
    QFETCH(QStringList, droppedIndexes);
    QFETCH(QString, droppedTable);
    QFETCH(QStringList, missing);
    QFETCH(QString, refusal);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    QCOMPARE(db::SchemaSetup::missingParts(*db), QStringList());
    for (const auto &column : withoutColumns) {
        // A copy, so the field is taken out for this database only and the Schema still lists it
        // as required. "Order.CardPrintUser" splits into the table "Order" and the field
        // "CardPrintUser", which must be spelled as in the Schema or nothing is removed.
        db::TableDef t = db::Schema::table(column.section(u'.', 0, 0));
        t.fields.removeIf([&](const db::FieldDef &f) { return f.name == column.section(u'.', 1); });
        db->execScript(u"DROP TABLE "_s + t.sqlName());
        for (const auto &sql : db::Schema::createStatements(t, db->engine()))
            db->execScript(sql);
        // Dropping a table drops its indexes as well. The trigram indexes are made by a call of
        // their own, and without it a rebuilt Order table could report one as missing beside the
        // column.
        db::SchemaSetup::createTrigramIndexes(*db);
    }
    // Done after the tables are made again, because that makes their indexes again too. In the row
    // with several tables OrderItems is rebuilt first, and only then does OrderItems_OrderNum go.
    for (const auto &index : droppedIndexes)
        db->execScript(u"DROP INDEX "_s + index);
    if (!droppedTable.isEmpty())
        db->execScript(u"DROP TABLE "_s + droppedTable);
    // Put in only now, since making the Order table again would have thrown it away.
    db::Query::run(*db, u"INSERT INTO \"Order\" (CstmrName) VALUES ('kept')"_s);

    QCOMPARE(db::SchemaSetup::missingParts(*db), missing);
    const QStringList before = allColumns(*db);
    if (!refusal.isEmpty()) {
        try {
            db::SchemaSetup::upgrade(*db);
            QFAIL("the upgrade accepted a database it cannot complete");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(refusal), qPrintable(e.message()));
        }
        // A refusal must leave the same parts missing as before, including those the upgrade could
        // have added by itself.
        QCOMPARE(allColumns(*db), before);
        QCOMPARE(db::SchemaSetup::missingParts(*db), missing);
        return;
    }
    const auto result = db::SchemaSetup::upgrade(*db);
    // One applied step for each missing part: four in the row with several tables, one for a whole
    // table.
    QCOMPARE(result.applied.size(), missing.size());
    QCOMPARE(db::SchemaSetup::missingParts(*db), QStringList());
    for (const auto &index : droppedIndexes)
        QVERIFY2(hasIndex(*db, index), qPrintable(index));
    for (const auto &column : withoutColumns) {
        QVERIFY2(
            lowered(db->columnNames(column.section(u'.', 0, 0))).contains(column.section(u'.', 1).toLower()),
            qPrintable(column));
    }
    QCOMPARE(db::Query::scalar(*db, u"SELECT CstmrName FROM \"Order\""_s).toString(), u"kept"_s);
    QCOMPARE(db->integrityCheck(false), u"ok"_s);
    QVERIFY(db::SchemaSetup::upgrade(*db).applied.isEmpty());
}

void TestUpgrade::refusesADamagedFile_data()
{
    // False leaves the upgrade with no step to do, and it must still find the damage. The check of
    // the file therefore cannot depend on there being something to change.
    QTest::addColumn<bool>("older");
    QTest::newRow("nothing to upgrade") << false;
    QTest::newRow("older layout") << true;
}

void TestUpgrade::refusesADamagedFile()
{
    if (testing::currentEngine() == db::Engine::Postgres)
        QSKIP("the server keeps its own pages");
    QFETCH(bool, older);
    testing::ScratchDatabase scratch(db::Engine::SqlCipher);
    BW_REQUIRE_DB(scratch);
    const QString path = scratch.options().filePath;
    qint64 pages = 0;
    {
        // This connection lives only inside the block, so it is closed before the file is changed
        // from outside.
        auto db = scratch.open();
        db::SchemaSetup::createMain(*db, older ? db::Layout::BeforeUpgrade : db::Layout::Current);
        // One transaction for all the rows, because SQLite would otherwise commit 3000 times. It
        // must be committed before the pages are counted and the connection goes.
        db::Transaction tx(*db);
        // Order numbers 0 to 299 with ten lines each: i / 10 gives 0 for the first ten rows and
        // 299 for the last ten.
        for (int i = 0; i < 3000; ++i)
            db::Query::run(*db,
                           u"INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, Weight, WKey) "
                           "VALUES (:o, 12, 6.5, 10, 58.5, -1)"_s,
                           {{u"o"_s, i / 10}});
        tx.commit();
        pages = db::Query::scalar(*db, u"PRAGMA page_count"_s).toLongLong();
    }
    // With only a few pages the middle of the file might hold layout instead of rows.
    QVERIFY(pages > 20);
    // One flipped bit in a page of rows: the layout pages read well, the rows do not.
    QByteArray damaged;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Byte 1000 of a page in the middle, at 4096 bytes a page. With 100 pages that is 50 *
        // 4096 + 1000 = 205800.
        const qint64 at = (pages / 2) * 4096 + 1000;
        f.seek(at);
        char c = 0;
        QVERIFY(f.getChar(&c));
        // Reading the byte moved the position on by one, so it goes back to overwrite the same
        // byte and not the next.
        f.seek(at);
        QVERIFY(f.putChar(char(c ^ 0x10)));
        f.close();
        // Opened again after closing, so that the copy holds what was really written, the flipped
        // bit included.
        QVERIFY(f.open(QIODevice::ReadOnly));
        damaged = f.readAll();
    }
    {
        auto db = scratch.open();
        // Finding the pending steps reads the layout only, so it still works on the damaged file
        // and gives the answer a sound one would.
        QCOMPARE(db::SchemaSetup::pendingUpgrades(*db).isEmpty(), !older);
        try {
            db::SchemaSetup::upgrade(*db);
            QFAIL("the upgrade passed a damaged file");
        } catch (const db::DbError &e) {
            // Another DbError, such as a busy database, would not do. The engine's own words must
            // be there and be part of the message; an empty text would be found in any message, so
            // that is ruled out first.
            QCOMPARE(e.kind(), db::ErrorKind::Corrupt);
            QVERIFY2(!e.engineText().isEmpty() && e.message().contains(e.engineText()),
                     qPrintable(e.message()));
        }
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compared byte for byte once the connection is closed: the refused upgrade wrote nothing to
    // the file.
    QVERIFY(f.readAll() == damaged);
}

void TestUpgrade::accountPhonesBecomeText_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariant>("phone");
    QTest::addColumn<QVariant>("celPhone");
    QTest::addColumn<QVariant>("fax");
    QTest::addColumn<QStringList>("shown"); // what the window showed, now the stored text
    // AcPhone is padded with zeros to 9 digits and AcCelPhone to 10, while AcFax is not padded. So
    // 48123456 becomes "048123456" and 501234567 becomes "0501234567", but the fax 31234567 stays
    // as it is.
    QTest::newRow("customer, short numbers padded")
        << u"Accounts"_s << QVariant(48123456) << QVariant(501234567) << QVariant(31234567)
        << QStringList{u"048123456"_s, u"0501234567"_s, u"31234567"_s};
    // 5212345678 does not fit in 32 bits, so the number has to travel as a 64-bit value. A zero
    // means no phone and becomes empty text, not a row of zeros.
    QTest::newRow("supplier, full widths")
        << u"Spaks"_s << QVariant(312345678) << QVariant(5212345678LL) << QVariant(0)
        << QStringList{u"312345678"_s, u"5212345678"_s, QString()};
    // Padding only ever lengthens: the 11 digits here exceed both widths and must come through
    // uncut.
    QTest::newRow("customer, longer than shown")
        << u"Accounts"_s << QVariant(12345678901LL) << QVariant(7) << QVariant(12345678901LL)
        << QStringList{u"12345678901"_s, u"0000000007"_s, u"12345678901"_s};
    // Zero and NULL must both read as empty. QString compares null and empty as equal, so this
    // does not tell which of the two is stored.
    QTest::newRow("supplier, zero and none") << u"Spaks"_s << QVariant(0) << QVariant() << QVariant()
                                             << QStringList{QString(), QString(), QString()};
}

// The phones of customers and suppliers were numbers: the upgrade makes them text holding what the
// window showed, in the same transaction as everything else, and the text then keeps a leading zero.
void TestUpgrade::accountPhonesBecomeText()
{
    QFETCH(QString, table);
    QFETCH(QVariant, phone);
    QFETCH(QVariant, celPhone);
    QFETCH(QVariant, fax);
    QFETCH(QStringList, shown);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
    // A number column has no character width and reports 0; the same call gives 30 once the column
    // is text.
    QCOMPARE(db->columnWidth(table, u"AcPhone"_s), 0);
    const QString insert = u"INSERT INTO "_s + table +
                           u" (AcKey, AcName, AcPhone, AcCelPhone, AcFax, SiteListInfo) "
                           "VALUES (:k, :n, :p, :c, :f, :s)"_s;
    db::Query::run(*db, insert,
                   {{u"k"_s, 7},
                    {u"n"_s, u"לקוח"_s},
                    {u"p"_s, phone},
                    {u"c"_s, celPhone},
                    {u"f"_s, fax},
                    {u"s"_s, u"site line"_s}});
    // A second row with other values shows that the conversion works row by row: 41 becomes
    // "000000041", 52 becomes "0000000052" and the fax 63 stays "63".
    db::Query::run(
        *db, insert,
        {{u"k"_s, 8}, {u"n"_s, u"other"_s}, {u"p"_s, 41}, {u"c"_s, 52}, {u"f"_s, 63}, {u"s"_s, QString()}});

    const db::SchemaSetup::UpgradeResult r = db::SchemaSetup::upgrade(*db);
    for (const char *column : {"AcPhone", "AcCelPhone", "AcFax"}) {
        const QString c = QString::fromLatin1(column);
        QVERIFY2(r.applied.contains(u"column %1.%2 changed from a number to text"_s.arg(table, c)),
                 qPrintable(r.applied.join(u'\n')));
        QCOMPARE(db->columnWidth(table, c), 30);
    }
    // Gives an empty list if the key is not found, so a lost row fails the comparison. Only one
    // row is read, and reset ends the statement before the result is used.
    const auto row = [&](qint64 key) {
        db::Query q(*db, u"SELECT AcPhone, AcCelPhone, AcFax, AcName, SiteListInfo FROM "_s + table +
                             u" WHERE AcKey = :k"_s);
        q.bind(u"k"_s, key).exec();
        QStringList out;
        if (q.next()) {
            for (int i = 0; i < 5; ++i)
                out << q.toText(i);
            q.reset();
        }
        return out;
    };
    // The name and the site text are compared along with the phones, since changing the type of a
    // column must not disturb its neighbours.
    QCOMPARE(row(7), (shown + QStringList{u"לקוח"_s, u"site line"_s}));
    QCOMPARE(row(8), (QStringList{u"000000041"_s, u"0000000052"_s, u"63"_s, u"other"_s, QString()}));

    // Text from now on: a leading zero and a "+" stay, on SQLite too (no number affinity left).
    db::Query::run(*db, u"UPDATE "_s + table + u" SET AcPhone = :p, AcCelPhone = :c WHERE AcKey = 8"_s,
                   {{u"p"_s, u"0112345678"_s}, {u"c"_s, u"+966501234567"_s}});
    QCOMPARE(row(8).mid(0, 2), (QStringList{u"0112345678"_s, u"+966501234567"_s}));
    // Reading back the right text is not enough on SQLite, where the type belongs to the stored
    // value. In a column with number affinity "0112345678" would have become the integer
    // 112345678.
    if (db->engine() == db::Engine::SqlCipher)
        QCOMPARE(db::Query::scalar(*db, u"SELECT typeof(AcPhone) FROM "_s + table + u" WHERE AcKey = 8"_s)
                     .toString(),
                 u"text"_s);
    QCOMPARE(db->integrityCheck(false), u"ok"_s);

    // A second run finds nothing to convert.
    QVERIFY(db::SchemaSetup::pendingUpgrades(*db).isEmpty());
    QVERIFY(db::SchemaSetup::upgrade(*db).applied.isEmpty());
    // The second upgrade must not run the conversion over phones that are already text, which
    // could cost this one its leading zero.
    QCOMPARE(row(8).first(), u"0112345678"_s);
}

// Runs the tests under a QCoreApplication, so no display is needed. The class is declared in this
// source file, which is why its moc output has to be included below.
QTEST_GUILESS_MAIN(TestUpgrade)
#include "test_upgrade.moc"
