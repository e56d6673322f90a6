// What only the embedded engine has: encryption, the key, locking between processes, attach, backup.
#include "TestDatabases.h"

#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/SqlCipherDatabase.h"
#include "db/Transaction.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlcipher/sqlite3.h>

using namespace Qt::StringLiterals;

// Exercises the embedded engine on real files in a temporary directory per test: what the bytes on
// disk reveal, which error a bad file or key gives, how connections and processes share locks, and
// what attach and backup leave behind. fresh() supplies the options, and a test sets create to
// false where opening must not make a new file. Some checks go around the database class, through
// a raw SQLite handle without a key, the bytes of the file or the separate db_writer process. A
// connection is closed before its own file is read or damaged directly.
class TestSqlCipher : public QObject
{
    Q_OBJECT

private:
    // The password contains a quote and a percent sign on purpose: a key put into SQL or a format
    // string without proper quoting would fail in nearly every test.
    static db::ConnectionOptions fresh(const QTemporaryDir &dir, const QString &name = u"Data.ndb"_s)
    {
        db::ConnectionOptions o;
        o.filePath = dir.filePath(name);
        o.password = u"s3cret'pw%"_s;
        o.create = true;
        return o;
    }
    // The environment variable must name the directory that holds the db_writer program; the tests
    // with a second process cannot start it otherwise.
    static QString writerPath() { return qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/db_writer"_s; }

    // Opens with the plain SQLite API and no key, as any other program would.
    static int plainOpenAndRead(const QString &path)
    {
        sqlite3 *raw = nullptr;
        // Opening alone does not read the file, so a wrong format shows only at the first query;
        // its result code is therefore the one returned.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        const int rc = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return rc;
    }

private slots:
    void fileIsEncryptedWithLargePages();
    void openFailures_data();
    void openFailures();
    void busyIsReportedClearly();
    void finishedQueryReleasesItsLock();
    void twoProcessesWritingLoseNothing();
    void attachAlwaysNamesTheKey();
    void backupIsKeyedAndVerified();
    void backupWhileAnotherProcessWrites();
    void verificationRefusesPlainCopy();
    void fullDiskRollsBackCleanly();
    void damagedFileIsReportedNotCrashed();
};

void TestSqlCipher::fileIsEncryptedWithLargePages()
{
    QTemporaryDir dir;
    const auto o = fresh(dir);
    {
        // A variable called db does not hide the namespace: in front of :: the compiler looks only
        // for namespaces and types. The block closes the connection before the bytes are read
        // below.
        db::SqlCipherDatabase db(o);
        db::SchemaSetup::createMain(db);
        db::Query::run(db, u"INSERT INTO Accounts (AcKey, AcName) VALUES (1, 'VisibleName')"_s);
        QCOMPARE(db::Query::scalar(db, u"PRAGMA cipher_page_size"_s).toInt(), 4096);
        // With a rollback journal, committed rows are in the main file itself, so searching that
        // one file is enough.
        QCOMPARE(db::Query::scalar(db, u"PRAGMA journal_mode"_s).toString().toLower(), u"delete"_s);
    }
    QFile f(o.filePath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // An unencrypted database begins with this text. The next two checks look for a stored value
    // and for schema text, which would also stand readable in a plain file.
    QVERIFY(!bytes.startsWith("SQLite format 3"));
    QVERIFY(!bytes.contains("VisibleName"));
    QVERIFY(!bytes.contains("CREATE TABLE"));
    // The file must consist of whole pages of 4096 bytes, in line with the page size reported
    // above.
    QCOMPARE(bytes.size() % 4096, 0);
    QCOMPARE(plainOpenAndRead(o.filePath), SQLITE_NOTADB);
}

void TestSqlCipher::openFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("kind");
    QTest::newRow("wrong password") << u"wrong"_s << int(db::ErrorKind::NotADatabase);
    QTest::newRow("text file") << u"text"_s << int(db::ErrorKind::NotADatabase);
    QTest::newRow("plain sqlite file") << u"plain"_s << int(db::ErrorKind::NotADatabase);
    QTest::newRow("missing file") << u"missing"_s << int(db::ErrorKind::CantOpen);
    QTest::newRow("empty password") << u"nopassword"_s << int(db::ErrorKind::NotADatabase);
}

void TestSqlCipher::openFailures()
{
    QFETCH(QString, setup);
    QFETCH(int, kind);
    QTemporaryDir dir;
    auto o = fresh(dir);
    // Both cases first create a proper encrypted database and then change only the password for
    // the second opening. The wrong one lacks just the last character, so a key cut short on the
    // way would be noticed.
    if (setup == u"wrong" || setup == u"nopassword") {
        db::SqlCipherDatabase db(o);
        db::SchemaSetup::createMain(db);
        o.password = setup == u"wrong" ? u"s3cret'pw"_s : QString();
    } else if (setup == u"text") {
        // The file object lives only in this branch; its destructor writes out and closes the file
        // before the database opens it.
        QFile f(o.filePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    } else if (setup == u"plain") {
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(o.filePath).constData(), &raw);
        sqlite3_exec(raw, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    // Without this the missing file would simply be created. That case passes through all the
    // branches above and has no setup of its own.
    o.create = false;
    try {
        db::SqlCipherDatabase db(o);
        QFAIL("the file was opened");
    } catch (const db::DbError &e) {
        // Caught by hand because the kind and the message are checked too, not just that something
        // was thrown.
        QCOMPARE(int(e.kind()), kind);
        QVERIFY(!e.message().isEmpty());
        if (setup == u"wrong")
            QVERIFY2(e.message().contains(u"password"_s), qPrintable(e.message()));
    }
}

void TestSqlCipher::busyIsReportedClearly()
{
    QTemporaryDir dir;
    auto o = fresh(dir);
    db::SqlCipherDatabase a(o);
    db::SchemaSetup::createMain(a);
    o.create = false;
    // Only the second connection gets the short wait; it keeps the test from sitting out a longer
    // timeout before the refusal.
    o.busyTimeoutMs = 200;
    db::SqlCipherDatabase b(o);

    db::Transaction holding(a);
    db::Query::run(a, u"INSERT INTO Items (ICode) VALUES (1)"_s);
    try {
        // The constructor is the only database call in this block, so the refusal has to come when
        // the transaction begins, before any work has been done that could be lost.
        db::Transaction tx(b);
        QFAIL("a second writer got in");
    } catch (const db::DbError &e) {
        QCOMPARE(e.kind(), db::ErrorKind::Busy);
        QVERIFY(e.message().contains(u"busy"_s));
    }
    holding.commit();
    // The same connection that was refused must be able to write once the first has committed; the
    // count of 2 seen from the first connection confirms both rows.
    db::Transaction tx(b); // free again
    db::Query::run(b, u"INSERT INTO Items (ICode) VALUES (2)"_s);
    tx.commit();
    QCOMPARE(db::Query::scalar(a, u"SELECT count(*) FROM Items"_s).toInt(), 2);
}

void TestSqlCipher::finishedQueryReleasesItsLock()
{
    QTemporaryDir dir;
    auto o = fresh(dir);
    db::SqlCipherDatabase reader(o);
    db::SchemaSetup::createMain(reader);
    // Enough rows that one call of next() leaves the query unfinished and its statement active.
    for (int i = 0; i < 50; ++i)
        db::Query::run(reader, u"INSERT INTO Items (ICode) VALUES (:i)"_s, {{u"i"_s, i}});
    o.create = false;
    o.busyTimeoutMs = 200;
    db::SqlCipherDatabase writer(o);

    {
        db::Query q(reader, u"SELECT ICode FROM Items ORDER BY ICode"_s);
        q.exec();
        QVERIFY(q.next()); // half-read: the read lock is held...
        // SQLite lets a writer begin and insert beside a reader, but the commit needs the file to
        // itself. At the end of the block the transaction is destroyed first and then the query,
        // which drops row 1000 and frees the read lock.
        db::Transaction tx(writer);
        db::Query::run(writer, u"INSERT INTO Items (ICode) VALUES (1000)"_s);
        QVERIFY_THROWS_EXCEPTION(db::DbError, tx.commit()); // ...so the writer cannot commit
    }
    // ...and released with the query: the same statement, now cached and reset, blocks nothing.
    {
        db::Query q(reader, u"SELECT ICode FROM Items ORDER BY ICode"_s);
        q.exec();
        // Reads to the end without using the rows. The query object is still alive during the
        // commit below, so finishing the read must release the lock, not the destructor.
        while (q.next()) {
        }
        db::Transaction tx(writer);
        db::Query::run(writer, u"INSERT INTO Items (ICode) VALUES (1001)"_s);
        tx.commit();
    }
    writer.compact(); // VACUUM needs every statement of every connection reset
    // The fifty rows plus 1001; row 1000 belonged to the commit that failed and must not appear.
    QCOMPARE(db::Query::scalar(reader, u"SELECT count(*) FROM Items"_s).toInt(), 51);
}

void TestSqlCipher::twoProcessesWritingLoseNothing()
{
    QTemporaryDir dir;
    const auto o = fresh(dir);
    {
        db::SqlCipherDatabase db(o);
        db::SchemaSetup::createMain(db);
    }
    const int perWriter = 150;
    QProcess w1, w2;
    // Passes on what a writer prints to its error channel, so a failure in the other process can
    // be read in the test's own output.
    for (auto *w : {&w1, &w2})
        w->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    w1.start(writerPath(), {o.filePath, o.password, u"1"_s, QString::number(perWriter)});
    // Both processes are started before either is waited for, so that their writes can overlap and
    // compete for the lock. The third argument is the tag that separates their rows, the fourth
    // the number of rows.
    w2.start(writerPath(), {o.filePath, o.password, u"2"_s, QString::number(perWriter)});
    QVERIFY2(w1.waitForFinished(120000), "writer 1 hung");
    QVERIFY2(w2.waitForFinished(120000), "writer 2 hung");
    QCOMPARE(w1.exitCode(), 0);
    QCOMPARE(w2.exitCode(), 0);

    db::SqlCipherDatabase db(o);
    for (int tag : {1, 2}) {
        QCOMPARE(db::Query::scalar(db, u"SELECT count(*) FROM PrcrmnItems WHERE prPrcurmntNum = :t"_s,
                                   {{u"t"_s, tag}})
                     .toInt(),
                 perWriter);
        // Each line saw exactly the lines of its own writer before it: no lost or doubled write.
        QCOMPARE(db::Query::scalar(db,
                                   u"SELECT count(*) FROM PrcrmnItems WHERE prPrcurmntNum = :t "
                                   "AND prAmount = prItemCode"_s,
                                   {{u"t"_s, tag}})
                     .toInt(),
                 perWriter);
    }
    QCOMPARE(db.integrityCheck(false), u"ok"_s);
}

void TestSqlCipher::attachAlwaysNamesTheKey()
{
    QTemporaryDir dir;
    const auto o = fresh(dir);
    const QString archive = dir.filePath(u"ArchData.ndb"_s);
    db::SqlCipherDatabase db(o);
    db::SchemaSetup::createMain(db);
    db::Query::run(db, u"INSERT INTO \"Order\" (CstmrName) VALUES ('to archive')"_s);

    // The archive does not exist yet: attaching creates it, encrypted with the same key.
    db.attach(archive, u"arch"_s, o.password);
    db.execScript(u"CREATE TABLE arch.\"Order\" AS SELECT * FROM main.\"Order\""_s);
    // Detached first, so the archive is complete and free when it is examined as a file and opened
    // by a second connection.
    db.detach(u"arch"_s);
    QVERIFY(QFile::exists(archive));
    QVERIFY(!db::SqlCipherDatabase::hasPlainSqliteHeader(archive));
    QCOMPARE(plainOpenAndRead(archive), SQLITE_NOTADB);
    db::ConnectionOptions ao = o;
    ao.filePath = archive;
    ao.create = false;
    db::SqlCipherDatabase arch(ao);
    QCOMPARE(db::Query::scalar(arch, u"SELECT CstmrName FROM \"Order\""_s).toString(), u"to archive"_s);
    QCOMPARE(db::Query::scalar(arch, u"PRAGMA cipher_page_size"_s).toInt(), 4096);

    // A wrong key is refused at once and leaves nothing attached.
    QVERIFY_THROWS_EXCEPTION(db::DbError, db.attach(archive, u"arch"_s, u"other"_s));
    db.attach(archive, u"arch"_s, o.password);
    db.detach(u"arch"_s);
    // The alias is a name, never SQL.
    QVERIFY_THROWS_EXCEPTION(db::DbError, db.attach(archive, u"x; DROP TABLE Items"_s, o.password));
    QVERIFY(db.tableExists(u"Items"_s));
}

void TestSqlCipher::backupIsKeyedAndVerified()
{
    QTemporaryDir dir;
    const auto o = fresh(dir);
    const QString copy = dir.filePath(u"copy.bk1"_s);
    db::SqlCipherDatabase db(o);
    db::SchemaSetup::createMain(db);
    db::Query::run(db, u"INSERT INTO Accounts (AcKey, AcName) VALUES (7, 'Backed Up')"_s);
    // An older file already stands at the target and is not a database; the backup has to replace
    // it instead of failing on it or adding to it.
    QFile stale(copy);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("yesterday's copy");
    stale.close();

    db.backupTo(copy);
    QVERIFY(!db::SqlCipherDatabase::hasPlainSqliteHeader(copy));
    QCOMPARE(plainOpenAndRead(copy), SQLITE_NOTADB);
    // Reports a problem by throwing, so returning at all is the successful result; an exception
    // would fail the test.
    db::SqlCipherDatabase::verifyEncryptedFile(copy, o.password);
    db::ConnectionOptions co = o;
    co.filePath = copy;
    co.create = false;
    db::SqlCipherDatabase restored(co);
    QCOMPARE(db::Query::scalar(restored, u"SELECT AcName FROM Accounts WHERE AcKey = 7"_s).toString(),
             u"Backed Up"_s);
    QCOMPARE(db::Query::scalar(restored, u"PRAGMA cipher_page_size"_s).toInt(), 4096);
    // No partial file may remain beside the finished copy.
    QVERIFY(!QFile::exists(copy + u".part"_s));
}

void TestSqlCipher::backupWhileAnotherProcessWrites()
{
    QTemporaryDir dir;
    const auto o = fresh(dir);
    {
        db::SqlCipherDatabase db(o);
        db::SchemaSetup::createMain(db);
        // One transaction around all the inserts avoids a commit, with its disk writes, for each
        // of the 3000 rows. At 400 characters each they come to about 1.2 million characters, or
        // nearly 300 pages.
        db::Transaction tx(db);
        // Enough pages that the copy takes several steps.
        for (int i = 0; i < 3000; ++i)
            db::Query::run(db, u"INSERT INTO OrderItems (OrderNum, ShapeInfo) VALUES (:i, :t)"_s,
                           {{u"i"_s, i}, {u"t"_s, QString(400, u'x')}});
        tx.commit();
    }
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(writerPath(), {o.filePath, o.password, u"3"_s, u"300"_s});
    // Waits until the process runs, so the backups have a chance to meet its writes.
    QVERIFY(writer.waitForStarted());
    db::ConnectionOptions so = o;
    so.create = false;
    db::SqlCipherDatabase source(so);
    for (int i = 0; i < 3; ++i) {
        const QString copy = dir.filePath(u"copy%1.ndb"_s.arg(i));
        source.backupTo(copy);
        db::SqlCipherDatabase::verifyEncryptedFile(copy, o.password);
        db::ConnectionOptions co = so;
        co.filePath = copy;
        db::SqlCipherDatabase c(co);
        // These rows were committed before the writer started, so each copy must hold all of them,
        // however many purchase lines it has caught.
        QCOMPARE(db::Query::scalar(c, u"SELECT count(*) FROM OrderItems"_s).toInt(), 3000);
        // A consistent snapshot: every written purchase line is whole (its amount tells its place).
        QCOMPARE(
            db::Query::scalar(c, u"SELECT count(*) FROM PrcrmnItems WHERE prAmount <> prItemCode"_s).toInt(),
            0);
    }
    // The backups must not lock the writer out for good: it has to finish and report success as
    // well.
    QVERIFY(writer.waitForFinished(120000));
    QCOMPARE(writer.exitCode(), 0);
}

void TestSqlCipher::verificationRefusesPlainCopy()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(u"plain.ndb"_s);
    sqlite3 *raw = nullptr;
    // Without a key SQLCipher writes an ordinary SQLite file: the trap a backup must not fall into.
    sqlite3_open(QFile::encodeName(plain).constData(), &raw);
    // SQLite writes nothing to a new file until there is something to store; without the table
    // there would be no header to find.
    sqlite3_exec(raw, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    QVERIFY(db::SqlCipherDatabase::hasPlainSqliteHeader(plain));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::SqlCipherDatabase::verifyEncryptedFile(plain, u"pw"_s));

    const QString garbage = dir.filePath(u"garbage.ndb"_s);
    QFile g(garbage);
    QVERIFY(g.open(QIODevice::WriteOnly));
    // Three full pages of one repeated byte: the size fits an encrypted database and there is no
    // plain header, so only reading it with the key can expose it.
    g.write(QByteArray(4096 * 3, '\x5a'));
    g.close();
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::SqlCipherDatabase::verifyEncryptedFile(garbage, u"pw"_s));
}

void TestSqlCipher::fullDiskRollsBackCleanly()
{
    QTemporaryDir dir;
    const auto o = fresh(dir);
    db::SqlCipherDatabase db(o);
    db::SchemaSetup::createMain(db);
    db::Query::run(db, u"INSERT INTO Items (ICode, IName) VALUES (1, 'before')"_s);
    // A page limit makes the engine meet a full disk where the test wants it.
    const int pages = db::Query::scalar(db, u"PRAGMA page_count"_s).toInt();
    db::Query::scalar(db, u"PRAGMA max_page_count = %1"_s.arg(pages + 2));
    try {
        db::Transaction tx(db);
        for (int i = 0; i < 2000; ++i)
            db::Query::run(db, u"INSERT INTO OrderItems (OrderNum, ShapeInfo) VALUES (:i, :t)"_s,
                           {{u"i"_s, i}, {u"t"_s, QString(300, u'z')}});
        tx.commit();
        QFAIL("the limit was not reached");
    } catch (const db::DbError &e) {
        QCOMPARE(e.kind(), db::ErrorKind::DiskFull);
        QVERIFY(e.message().contains(u"full"_s));
    }
    // The exception has left the block and destroyed the transaction by now. SQLite may have
    // rolled back by itself on a full disk, so the end state is checked and not who restored it.
    QVERIFY(!db.inTransaction());
    // None of the rows inserted before the limit may survive, while the row written earlier must
    // be intact.
    QCOMPARE(db::Query::scalar(db, u"SELECT count(*) FROM OrderItems"_s).toInt(), 0);
    QCOMPARE(db::Query::scalar(db, u"SELECT IName FROM Items"_s).toString(), u"before"_s);
    QCOMPARE(db.integrityCheck(false), u"ok"_s);
}

void TestSqlCipher::damagedFileIsReportedNotCrashed()
{
    QTemporaryDir dir;
    auto o = fresh(dir);
    {
        db::SqlCipherDatabase db(o);
        db::SchemaSetup::createMain(db);
        db::Transaction tx(db);
        // About 100,000 characters spread over many pages, so the damage to the last one lies far
        // from the first page, which opening the file depends on.
        for (int i = 0; i < 500; ++i)
            db::Query::run(db, u"INSERT INTO OrderItems (OrderNum, ShapeInfo) VALUES (:i, :t)"_s,
                           {{u"i"_s, i}, {u"t"_s, QString(200, u'q')}});
        tx.commit();
    }
    QFile f(o.filePath);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    // With whole pages of 4096 bytes, size - 4096 is where the last page starts; 64 bytes from
    // offset 100 stay well inside it and leave the file's length unchanged.
    f.seek(size - 4096 + 100); // inside the last page, which holds order lines
    f.write(QByteArray(64, '\x01'));
    f.close();
    o.create = false;
    try {
        db::SqlCipherDatabase db(o);
        int rows = 0;
        db::Query q(db, u"SELECT ShapeInfo FROM OrderItems"_s);
        q.exec();
        // Opening may still succeed, because the first pages are undamaged; reading all the rows
        // makes the engine reach the altered page.
        while (q.next())
            ++rows;
        QFAIL("the damage went unnoticed");
    } catch (const db::DbError &e) {
        // Either kind is accepted, since a page that fails its check may be reported as corrupt or
        // as not being a database; a crash or a normal end of the loop is not.
        QVERIFY2(e.kind() == db::ErrorKind::Corrupt || e.kind() == db::ErrorKind::NotADatabase,
                 qPrintable(e.message()));
        QVERIFY(!e.message().isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSqlCipher)
#include "test_sqlcipher.moc"
