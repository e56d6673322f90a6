// The database layer on both engines: schema, bound values, transactions, keys, errors.
#include "TestDatabases.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that the database layer behaves alike on both engines, using the same SQL text for each.
// Every test makes its own scratch database, leaves through BW_REQUIRE_DB if that is not
// available, opens a connection and creates the main tables before its first statement, so no test
// depends on another's rows. Results are mostly read back with separate queries, which shows what
// was stored and not just what a call reported. The table name "Order" is quoted throughout
// because ORDER is a reserved word in SQL.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }

    void schemaIsComplete();
    void createRefusesExistingTables();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void throwingTransactionLeavesNothing();
    void nestedTransactionRollsBackInnerOnly();
    void autoKeysAreNeverReused();
    void duplicateKeyIsReportedWithEngineText();
    void repeatedParameterName();
    void unknownParameterIsAnError();
    void nestedQueriesWithSameText();
};

// Compares the tables as created with their description in db::Schema. Column order counts, since
// whole lists are compared.
void TestDatabase::schemaIsComplete()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    for (const auto &t : db::Schema::tables()) {
        QVERIFY2(db->tableExists(t.name), qPrintable(t.name));
        QStringList actual = db->columnNames(t.name);
        QStringList expected;
        for (const auto &f : t.fields)
            expected << f.name;
        // Both lists are lowered because PostgreSQL folds unquoted names to lower case, while
        // SQLite keeps them as written.
        for (auto &s : actual)
            s = s.toLower();
        for (auto &s : expected)
            s = s.toLower();
        QCOMPARE(actual, expected);
        for (const auto &f : t.fields) {
            if (f.type == db::FieldType::Text || f.type == db::FieldType::Char)
                QCOMPARE(db->columnWidth(t.name, f.name), f.width);
        }
    }
    // A literal width, independent of db::Schema: the loop above would not notice a wrong width
    // there, as both sides would agree on it.
    QCOMPARE(db->columnWidth(u"Order"_s, u"SitePhone"_s), 30);
    // createMain() also fills in the single settings row, with language "1".
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM info"_s).toInt(), 1);
    QCOMPARE(db::Query::scalar(*db, u"SELECT InterfaceLang FROM info"_s).toString(), u"1"_s);
    QCOMPARE(db->integrityCheck(true), u"ok"_s);
}

// The row put in between shows that the refused second call neither emptied nor replaced the
// table.
void TestDatabase::createRefusesExistingTables()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (1, 'kept')"_s);
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::SchemaSetup::createMain(*db));
    QCOMPARE(db::Query::scalar(*db, u"SELECT IName FROM Items WHERE ICode = 1"_s).toString(), u"kept"_s);
}

// Texts that would do harm or change meaning if they were pasted into the SQL: quotes, a statement
// separator, LIKE wildcards, words that look like parameters, and right-to-left text with a line
// break.
void TestDatabase::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("memo");
    QTest::newRow("quote") << u"O'Brien \"Steel\""_s << u"50% off; DROP TABLE Accounts; --"_s;
    QTest::newRow("percent-underscore") << u"100%_x"_s << u"%'%"_s;
    QTest::newRow("hebrew-arabic") << u"ברזל בע\"מ"_s << u"سطر أول\r\nשורה שנייה"_s;
    QTest::newRow("colon-words") << u":name :x"_s << u"a::b :c"_s;
    QTest::newRow("empty") << QString() << QString();
}

// Stores one order and finds it again by key and name. The closing LIKE lookup takes the first
// three characters and adds a percent sign: "O'B%" for the first row and a bare "%" for the empty
// one, each matching the single order.
void TestDatabase::valuesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, memo);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);

    const QDate date(2024, 3, 5);
    // This is 2^53 + 1; a detour through a double would bring back 9007199254740992.
    const qint64 bigKey = 9007199254740993LL; // beyond double precision
    db::Query ins(*db, u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName, OrderMemo, TotalWeight, "
                       "ColorNum, CardPrintDate) VALUES (:d, :k, :n, :m, :w, :c, :p)"_s);
    // Names may be given with or without the colon, as ":k" shows. The invalid QVariant is stored
    // as NULL, which isNull(6) confirms below.
    ins.bind(u"d"_s, date)
        .bind(u":k"_s, bigKey)
        .bind(u"n"_s, name)
        .bind(u"m"_s, memo)
        .bind(u"w"_s, 1234.5678)
        .bind(u"c"_s, 7)
        .bind(u"p"_s, QVariant())
        .exec();
    QCOMPARE(ins.rowsAffected(), 1);
    const qint64 key = db->lastInsertId();
    QVERIFY(key > 0);

    // The name takes part in the search as well. An empty name must therefore be stored as text,
    // because a comparison with NULL is never true and no row would come back.
    db::Query q(*db,
                u"SELECT OrderDate, CstmrKey, CstmrName, OrderMemo, TotalWeight, ColorNum, CardPrintDate "
                "FROM \"Order\" WHERE OrderKey = :key AND CstmrName = :name"_s);
    q.bind(u"key"_s, key).bind(u"name"_s, name).exec();
    QVERIFY(q.next());
    QCOMPARE(q.toDate(0), date);
    QCOMPARE(q.value(0).toDate(), date);
    QCOMPARE(q.toInt64(1), bigKey);
    QCOMPARE(q.toText(2), name);
    QCOMPARE(q.value(u"OrderMemo"_s).toString(), memo);
    QCOMPARE(q.toDouble(4), 1234.5678);
    QCOMPARE(q.toInt(5), 7);
    QVERIFY(q.isNull(6));
    // Either form of an absent value is accepted, an invalid variant or a null one.
    QVERIFY(!q.value(6).isValid() || q.value(6).isNull());
    QVERIFY(!q.next());

    // A LIKE pattern arrives as a value: its % matches, its quote does not end anything.
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\" WHERE CstmrName LIKE :p"_s,
                               {{u"p"_s, QString(name.left(3) + u'%')}})
                 .toInt(),
             1);
    // One of the memos contains a DROP TABLE for Accounts. If it had run, this query would throw.
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM Accounts"_s).toInt(), 0);
}

void TestDatabase::throwingTransactionLeavesNothing()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    try {
        // Never committed: the exception destroys the guard on its way out, and that rolls back
        // both inserts.
        db::Transaction tx(*db);
        db::Query::run(*db, u"INSERT INTO \"Order\" (CstmrName) VALUES ('half')"_s);
        db::Query::run(*db, u"INSERT INTO OrderItems (OrderNum, Weight) VALUES (1, 10)"_s);
        throw std::runtime_error("the second step failed");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!db->inTransaction());
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\""_s).toInt(), 0);
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM OrderItems"_s).toInt(), 0);

    // A failing statement inside the transaction: the guard still rolls everything back,
    // and the connection is usable afterwards.
    db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (5, 'first')"_s);
    // Item 5 already stands outside this transaction. Item 6 goes in, then the second 5 breaks the
    // key, and 6 has to disappear with it.
    try {
        db::Transaction tx(*db);
        db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (6, 'second')"_s);
        db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (5, 'duplicate')"_s);
        tx.commit();
        QFAIL("a duplicate key was accepted");
    } catch (const db::DbError &e) {
        QCOMPARE(e.kind(), db::ErrorKind::Constraint);
    }
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM Items"_s).toInt(), 1);
    // PostgreSQL refuses further statements in a failed transaction until it is rolled back, so
    // this insert also proves that the rollback took place.
    db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (7, 'after')"_s);
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM Items"_s).toInt(), 2);
}

void TestDatabase::nestedTransactionRollsBackInnerOnly()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    {
        db::Transaction outer(*db);
        db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (1, 'outer')"_s);
        {
            // Rolled back at the closing brace, taking item 2 along but leaving the outer
            // transaction and item 1 alive.
            db::Transaction inner(*db);
            db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (2, 'inner')"_s);
        } // not committed
        {
            // A second inner transaction after a rolled back one must work normally; its item 3 is
            // kept once the outer one commits.
            db::Transaction inner(*db);
            db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (3, 'kept')"_s);
            inner.commit();
        }
        outer.commit();
    }
    db::Query q(*db, u"SELECT ICode FROM Items ORDER BY ICode"_s);
    q.exec();
    QList<int> codes;
    while (q.next())
        codes << q.toInt(0);
    QCOMPARE(codes, (QList<int>{1, 3}));
}

// Keys may be quoted elsewhere after their row is gone, so a deleted one must not return. Taking
// the highest existing key plus one would give 3 again after the first deletion and 1 after the
// table is emptied.
void TestDatabase::autoKeysAreNeverReused()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    QList<qint64> keys;
    for (int i = 0; i < 3; ++i) {
        db::Query::run(*db, u"INSERT INTO Procurement (PrcrmntSpakNum) VALUES (:s)"_s, {{u"s"_s, i + 1}});
        keys << db->lastInsertId();
    }
    QCOMPARE(keys, (QList<qint64>{1, 2, 3}));
    db::Query::run(*db, u"DELETE FROM Procurement WHERE PrcrmntKey = 3"_s);
    db::Query::run(*db, u"INSERT INTO Procurement (PrcrmntSpakNum) VALUES (9)"_s);
    QCOMPARE(db->lastInsertId(), 4);
    // An emptied table still remembers its highest key.
    db::Query::run(*db, u"DELETE FROM Procurement"_s);
    db::Query::run(*db, u"INSERT INTO Procurement (PrcrmntSpakNum) VALUES (1)"_s);
    // A lower bound is enough: 4 was the last key given out, and gaps are allowed.
    QVERIFY(db->lastInsertId() >= 5);
}

// The kind of error is the same on both engines, while the engine's own wording differs and is
// only required to be present within the message.
void TestDatabase::duplicateKeyIsReportedWithEngineText()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::Query::run(*db, u"INSERT INTO Accounts (AcKey, AcName) VALUES (100, 'a')"_s);
    try {
        db::Query::run(*db, u"INSERT INTO Accounts (AcKey, AcName) VALUES (100, 'b')"_s);
        QFAIL("duplicate accepted");
    } catch (const db::DbError &e) {
        QCOMPARE(e.kind(), db::ErrorKind::Constraint);
        QVERIFY(!e.engineText().isEmpty());
        QVERIFY(e.message().contains(e.engineText()));
    }
}

// One bound value has to fill every place where its name occurs: 12 becomes both the code and the
// diameter, and the query then uses it twice again.
void TestDatabase::repeatedParameterName()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::Query::run(*db, u"INSERT INTO Items (ICode, IName, Diameter) VALUES (:c, :n, :c)"_s,
                   {{u"c"_s, 12}, {u"n"_s, u"bar"_s}});
    QCOMPARE(db::Query::scalar(*db, u"SELECT Diameter FROM Items WHERE ICode = :c AND Diameter = :c"_s,
                               {{u"c"_s, 12}})
                 .toInt(),
             12);
}

void TestDatabase::unknownParameterIsAnError()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::Query q(*db, u"SELECT count(*) FROM Items WHERE ICode = :code"_s);
    // Misspelt on purpose. The error must come from bind() itself, before anything is executed.
    QVERIFY_THROWS_EXCEPTION(db::DbError, q.bind(u"cdoe"_s, 1));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::Query::run(*db, u"SELECT nothing FROM nowhere"_s));
}

void TestDatabase::nestedQueriesWithSameText()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    for (int i = 1; i <= 3; ++i)
        db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (:c, 'x')"_s, {{u"c"_s, i}});
    const QString sql = u"SELECT ICode FROM Items WHERE ICode >= :from ORDER BY ICode"_s;
    int pairs = 0;
    db::Query outer(*db, sql);
    outer.bind(u"from"_s, 1).exec();
    while (outer.next()) {
        // If both queries shared one prepared statement, running this one would disturb the
        // position of the outer one.
        db::Query inner(*db, sql); // same text while the first is still stepping
        inner.bind(u"from"_s, outer.toInt(0)).exec();
        while (inner.next())
            ++pairs;
    }
    // The outer codes 1, 2 and 3 find 3, 2 and 1 rows from themselves upwards, six in all.
    QCOMPARE(pairs, 3 + 2 + 1);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
