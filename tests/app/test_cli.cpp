// bendwright-cli as a user runs it: exit codes, messages, and what it leaves on disk.
#include "CliRunner.h"
#include "TestClock.h"
#include "TestDatabases.h"
#include "db/SettingsConnection.h"

#include "base/PasswordHash.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/Maintenance.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/SchemaSetup.h"
#include "db/SqlCipherDatabase.h"
#include "db/Transaction.h"
#include "orders/LineWeight.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;
using testing::cliPath;

// A new installation made by init on one engine, for the tests that run on both; on PostgreSQL the
// scratch schemas are the server's side of it and live as long as it.
struct Installation
{
    // Declared before ini because ini's initializer calls dir.filePath(), and members are
    // initialised in declaration order. The folder and its contents are deleted when the
    // Installation goes out of scope, so a test must finish with the files in it by then.
    QTemporaryDir dir;
    // Stays null for SQLCipher. The PostgreSQL branch of the constructor fills it, and
    // archiveOptions() of the scratch is read only there.
    std::unique_ptr<testing::ScratchDatabase> scratch;
    QString ini;
    // Keeps the error output of init. A QVERIFY in the constructor would return from the
    // constructor alone and let the test run on, so the text is stored and BW_REQUIRE_INSTALLATION
    // reports it inside the test function.
    QString failure; // why it could not be made
    QString skip;    // the engine cannot be had here

    // Writes the settings for the engine, puts an administrator password in a file and runs init
    // with both. Problems are left in skip or failure, so a test has to pass the object to
    // BW_REQUIRE_INSTALLATION before it uses ini, options() or archiveOptions().
    explicit Installation(db::Engine engine) : ini(dir.filePath(u"Bendwright.ini"_s))
    {
        if (engine == db::Engine::Postgres) {
            scratch = std::make_unique<testing::ScratchDatabase>(engine);
            if (!scratch->isValid()) {
                skip = scratch->skipReason();
                // Returns before any settings are written: with skip set there is no ini file to
                // load and init has not run.
                return;
            }
            const auto o = scratch->options();
            // Main and archive data share one server, database and user and differ only in the
            // schema. Both schema names come from the scratch database, so init fills exactly what
            // the scratch object owns.
            base::Settings::write(ini, {{u"DatabaseEngine"_s, u"postgresql"_s},
                                        {u"PgHost"_s, o.host},
                                        {u"PgPort"_s, QString::number(o.port)},
                                        {u"PgDatabase"_s, o.database},
                                        {u"PgUser"_s, o.user},
                                        {u"PgPassword"_s, o.password},
                                        {u"PgSchema"_s, o.schema},
                                        {u"PgArchiveSchema"_s, scratch->archiveOptions().schema}});
        } else {
            // Engine and file name are left to the defaults of the settings; the password is the
            // one thing this branch supplies.
            base::Settings::write(ini, {{u"DatabasePassword"_s, u"installation"_s}});
        }
        const QString pwFile = dir.filePath(u"pw"_s);
        QFile f(pwFile);
        if (f.open(QIODevice::WriteOnly))
            f.write("admin\n");
        // Closing flushes the buffered text to disk. Without it the command started next could
        // read an empty password file.
        f.close();
        const Run r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
        if (r.code != 0)
            failure = r.err;
    }
    // Loads the settings anew on each call, so a test connects with what the ini file says, just
    // as the command is told to by --config.
    db::ConnectionOptions options() const { return db::connectionOptions(base::Settings::load(ini)); }
    db::ConnectionOptions archiveOptions() const
    {
        return db::archiveConnectionOptions(base::Settings::load(ini));
    }
};

} // namespace

// Skips (or, under CI, fails) when the engine cannot be had; fails when init failed.
#define BW_REQUIRE_INSTALLATION(installation)                                                                \
    do {                                                                                                     \
        if (!(installation).skip.isEmpty()) {                                                                \
            if (!qEnvironmentVariableIsEmpty("CI"))                                                          \
                QFAIL(qPrintable((installation).skip));                                                      \
            QSKIP(qPrintable((installation).skip));                                                          \
        }                                                                                                    \
        QVERIFY2((installation).failure.isEmpty(), qPrintable((installation).failure));                      \
    } while (0)

// Tests that run commands and then look at the exit code, the two output streams, the files and
// the database. The codes expected throughout are 0 for done, 1 for a request that was understood
// but could not be carried out, and 2 for a command line that is refused. Apart from failures(),
// which also uses the shared m_demo, the tests build their own installation in a temporary folder,
// so they can damage it freely.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demoThenCheckBackupUpgrade();
    void demoOrdersAndOrderShow();
    void ordersSearch();
    void initOnSqlCipher();
    void initOnPostgres();
    // Qt Test calls the slot ending in _data first to fill a table, then runs the slot of the same
    // name without that ending once for each row. The two names must therefore be changed
    // together.
    void initWritesMissingSettings_data();
    void initWritesMissingSettings();
    void failures_data();
    void failures();
    void tickets();
    void maintenanceCommands();
    void initLeavesNothingHalfMade();
    void checkNamesDamageAndIncompleteness();
    void checkNamesWhatTheLayoutLacks_data();
    void checkNamesWhatTheLayoutLacks();
    void ticketsForAnOrderMovedAway_data();
    void ticketsForAnOrderMovedAway();
    void backupKeepsACompleteCopy();
    void reductionKilledMidway();
    void twoRunsToOneFile();
    void outputsNeverLandOnOwnFiles_data();
    void outputsNeverLandOnOwnFiles();

private:
    // Made once in initTestCase() and read by the failures() rows that begin with DEMO. Nothing
    // restores it between rows, so such a row must be one that is refused without changing the
    // installation; they all expect exit code 2.
    QTemporaryDir m_demo; // a demo installation the argument checks run against
};

// Qt Test runs this before the other slots, and if a check fails here it runs none of the test
// functions, so a broken demo command shows up once instead of in every row that needs m_demo.
void TestCli::initTestCase()
{
    const Run r = cli({u"demo"_s, m_demo.path()});
    QVERIFY2(r.code == 0, qPrintable(r.err));
}

// Follows one installation through its life: demo makes it, the printed login is tried against the
// stored hash, a second demo is refused, and then check, backup and upgrade work on it in turn.
void TestCli::demoThenCheckBackupUpgrade()
{
    QTemporaryDir dir;
    const QString demo = dir.filePath(u"demo"_s);
    Run r = cli({u"demo"_s, demo});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The login code and password are taken from the command's own output, as a user would read
    // them. The pattern for the password allows several spaces after the colon, and \S+ ends it at
    // the next white space.
    const auto code = QRegularExpression(u"login code: (\\d+)"_s).match(r.out);
    const auto pw = QRegularExpression(u"password: +(\\S+)"_s).match(r.out);
    QVERIFY2(code.hasMatch() && pw.hasMatch(), qPrintable(r.out));

    const QString ini = demo + u"/Bendwright.ini"_s;
    const auto settings = base::Settings::load(ini);
    QCOMPARE(settings.databasePassword().size(), 11);
    {
        // The braces around this block end the connection before the commands below open the same
        // database.
        auto db = db::Database::open(db::connectionOptions(settings));
        const QString hash = db::Query::scalar(*db, u"SELECT UserPassword FROM Users WHERE UKey = :k"_s,
                                               {{u"k"_s, code.captured(1).toLongLong()}})
                                 .toString();
        // The two checks belong together: the stored value must accept the printed password, and
        // must not contain it in readable form.
        QVERIFY(base::PasswordHash::verify(hash, pw.captured(1)));
        QVERIFY(!hash.contains(pw.captured(1)));
        QVERIFY(db::Query::scalar(*db, u"SELECT count(*) FROM Accounts"_s).toInt() >= 10);
        QVERIFY(db::Query::scalar(*db, u"SELECT count(*) FROM OrderItems"_s).toInt() >= 100);
        // The twelve are the standard diameters 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28 and 32,
        // which demoOrdersAndOrderShow() lists one by one. An extra item with a diameter in that
        // range would break the count.
        QCOMPARE(
            db::Query::scalar(*db, u"SELECT count(*) FROM Items WHERE Diameter BETWEEN 6 AND 32"_s).toInt(),
            12);
        QVERIFY(db::Query::scalar(*db, u"SELECT count(*) FROM Shapes WHERE Code = 0"_s).toInt() == 1);
        // Every order's total is its lines' weight.
        QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\" o WHERE abs(o.TotalWeight - (SELECT "
                                        "sum(Weight) FROM OrderItems i WHERE i.OrderNum = o.OrderKey)) > 1"_s)
                     .toInt(),
                 0);
    }
    // The archive has to stand under its final name with no .part file beside it, so a demo that
    // stops before the last renaming does not pass.
    QVERIFY(!QFile::exists(demo + u"/Data/ArchData.ndb.part"_s));
    QVERIFY(QFile::exists(demo + u"/Data/ArchData.ndb"_s));

    // A second demo in the same place changes nothing.
    r = cli({u"demo"_s, demo});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(u"already"_s));

    r = cli({u"--config"_s, ini, u"check"_s});
    // check writes its verdict to standard output, beginning with "ok" when there is nothing to
    // report; the tests of damaged databases look for their findings in the same stream.
    QVERIFY2(r.code == 0 && r.out.startsWith(u"ok"_s), qPrintable(r.out + r.err));

    const QString copy = dir.filePath(u"copy.ndb"_s);
    r = cli({u"--config"_s, ini, u"backup"_s, copy});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The copy is opened with the password of the source: a backup keeps the encryption, so the
    // settings that fit the database fit its backup too.
    db::SqlCipherDatabase::verifyEncryptedFile(copy, settings.databasePassword());

    // The demo database already has the current layout, so this upgrade has nothing to add. It
    // must still succeed, and the check after it must still pass.
    r = cli({u"--config"_s, ini, u"upgrade"_s});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = cli({u"--config"_s, ini, u"check"_s});
    QCOMPARE(r.code, 0);

    r = cli({u"version"_s});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(u"2.025"_s));
}

// Works in two halves. The first reads the demo's orders through OrderRepository and recomputes
// what is stored in them; the second runs "order show" and checks that its printed rows, sum and
// total agree with each other.
void TestCli::demoOrdersAndOrderShow()
{
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    {
        auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        // Standard bars carry their diameter as their code and are ribbed; the reserved shapes have rows.
        QCOMPARE(db::Query::scalar(*db,
                                   u"SELECT COUNT(*) FROM Items WHERE ICode = Diameter AND ItemType = :t AND "
                                   "ICode IN (6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32)"_s,
                                   {{u"t"_s, u"מ"_s}})
                     .toInt(),
                 12);
        // The other direction of the rule above: between 13 and 40 no item may have a code that
        // differs from its diameter, so a code in that range can be read as a diameter.
        QCOMPARE(db::Query::scalar(*db,
                                   u"SELECT COUNT(*) FROM Items WHERE ICode BETWEEN 13 AND 40 AND ICode <> "
                                   "Diameter"_s)
                     .toInt(),
                 0);
        QCOMPARE(db::Query::scalar(
                     *db, u"SELECT COUNT(*) FROM Shapes WHERE Code IN (0, 666, 888, 889, 991, 999)"_s)
                     .toInt(),
                 6);

        // Every line weighs what the rules give for its item, and every total comes from its lines.
        db::OrderRepository orders(*db);
        // Filled while the orders are walked and looked at after the loop, because the required
        // shapes and types may be spread over different orders.
        QSet<int> shapesSeen;
        QSet<QString> typesSeen;
        int loaded = 0;
        // Walks the orders in key order: nextKey() takes the current key and gives an empty result
        // after the last one, which ends the loop. Gaps in the numbering do not matter.
        for (auto key = orders.firstKey(); key; key = orders.nextKey(*key)) {
            for (const auto &l : orders.lines(*key)) {
                const double w = db::Query::scalar(*db, u"SELECT IWeight FROM Items WHERE ICode = :c"_s,
                                                   {{u"c"_s, l.itemKey}})
                                     .toDouble();
                // The weight is worked out again from the line's own shape, amount, length and
                // shape text and from the item's weight, then compared with the stored one. The
                // tiny tolerance allows for floating-point error only, not for a rounded stored
                // weight.
                const double expected = orders::ComputeLineWeight(
                    l.shapeNum, l.amount, l.length, w, shapes::ShapeText::fromMemo(l.shapeInfo).lines());
                QVERIFY2(qAbs(l.weight - expected) < 1e-9, qPrintable(QString::number(l.ordrItemsKey)));
                QCOMPARE(l.realWeight, l.weight);
                // A negative index means the code is not in the table of processing types, so this
                // rejects a demo line with an unknown type.
                QVERIFY(shapes::LineCodes::processingIndex(l.shapeType) >= 0);
                shapesSeen.insert(l.shapeNum);
                typesSeen.insert(l.shapeType);
                if (l.inLoadingDocument()) {
                    ++loaded;
                    // A line in a loading document has to be closed, and its wKey must lead to
                    // exactly one WeighingTbl row; zero rows would mean a line that points to a
                    // document that is not there.
                    QCOMPARE(l.cFlag, int(shapes::LineCodes::Closed));
                    QCOMPARE(db::Query::scalar(*db, u"SELECT COUNT(*) FROM WeighingTbl WHERE WKey = :k"_s,
                                               {{u"k"_s, l.wKey}})
                                 .toInt(),
                             1);
                }
            }
            // Compares the total kept in the order header with the one summed from the lines, so a
            // header that was not brought up to date after its lines shows here.
            QCOMPARE(orders.find(*key)->totalWeight, orders.sums(*key).totalWeight);
        }
        for (int s : {0, 888, 889, 999})
            QVERIFY2(shapesSeen.contains(s), qPrintable(QString::number(s)));
        for (const QString &t : {u"י"_s, u"כ"_s, u"ח"_s, u"חמ"_s, u"ר"_s, u"ס"_s})
            QVERIFY2(typesSeen.contains(t), qPrintable(t));
        // Makes sure the checks inside the inLoadingDocument() branch ran at least once; with no
        // loaded line they would pass without testing anything.
        QVERIFY(loaded > 0);
    }

    Run r = cli({u"--config"_s, ini, u"order"_s, u"show"_s, u"1"_s});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QStringList out = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(out.first(), u"OrderKey=1"_s);
    QVERIFY(out.contains(u"InvNum=-1"_s));
    // The last row carries three numbers: the rounded total, the exact sum of the lines and the
    // loaded weight. The anchors make the whole row match, so extra text in it fails the test.
    const auto last =
        QRegularExpression(u"^total=(\\d+) sum=([0-9.]+) loaded=([0-9.]+)$"_s).match(out.last());
    QVERIFY2(last.hasMatch(), qPrintable(out.last()));
    // Only the rows of order lines contain tabs, which sets them apart from the Name=value rows
    // before them and the totals after them.
    const QStringList lines = out.filter(u"\t"_s);
    QVERIFY(lines.size() >= 8);
    double sum = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(u'\t');
        QCOMPARE(f.size(), 11);
        // The first column is a running number from 1, not a database key, so row index 0 must
        // show 1. The column at index 7 is the weight that is added up.
        QCOMPARE(f.at(0).toInt(), i + 1);
        sum += f.at(7).toDouble();
    }
    // The tolerance is wider than the one used on stored weights because this sum is built from
    // printed decimals.
    QVERIFY(qAbs(sum - last.captured(2).toDouble()) < 1e-6);
    QCOMPARE(last.captured(1).toDouble(), db::OrderRepository::roundedTotal(last.captured(2).toDouble()));
    QVERIFY(last.captured(3).toDouble() > 0);

    r = cli({u"--config"_s, ini, u"order"_s, u"show"_s, u"999999"_s});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(u"No order 999999"_s));
    // A refused request leaves standard output empty, so a script that reads the rows does not
    // take an error message for data. The number 999999 is well formed and gives exit code 1,
    // while "abc" is no number and gives 2.
    QVERIFY(r.out.isEmpty());
    r = cli({u"--config"_s, ini, u"order"_s, u"show"_s, u"abc"_s});
    QCOMPARE(r.code, 2);
}

// Runs init on an encrypted file, looks at the first user it creates, proves with a marker row
// that a second init changes nothing, and then repeats init with the password coming from standard
// input.
void TestCli::initOnSqlCipher()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    // The single quote, double quote and percent sign check that the password passes unchanged
    // through the settings file and the opening of the database, where such characters could be
    // mistaken for syntax.
    base::Settings::write(ini,
                          {{u"DatabasePassword"_s, u"abc'def\"g%h"_s}, {u"CompanyName"_s, u"Test Works"_s}});
    const QString pwFile = dir.filePath(u"pw.txt"_s);
    QFile f(pwFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // "admin pass" has ten characters, the most the login takes (initWritesMissingSettings() tries
    // both sides of that limit). The space belongs to the password and the line end does not, as
    // the verify() call below shows.
    f.write("admin pass\n");
    f.close();

    Run r = cli({u"--config"_s, ini, u"init"_s, u"--admin"_s, u"מנהל"_s, u"--password-file"_s, pwFile});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(u"login code 1"_s));
    auto o = db::connectionOptions(base::Settings::load(ini));
    {
        auto db = db::Database::open(o);
        QCOMPARE(db::Query::scalar(*db, u"SELECT UserName FROM Users"_s).toString(), u"מנהל"_s);
        QVERIFY(base::PasswordHash::verify(
            db::Query::scalar(*db, u"SELECT UserPassword FROM Users"_s).toString(), u"admin pass"_s));
        QCOMPARE(db::Query::scalar(*db, u"SELECT UserAuth FROM Users"_s).toString(), QString(30, u'2'));
        QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM Shapes WHERE Code = 0"_s).toInt(), 1);
        // A marker for the second init: if that run made the database anew, the item named "mine"
        // would be gone.
        db::Query::run(*db, u"INSERT INTO Items (ICode, IName) VALUES (1, 'mine')"_s);
    }
    // Init never touches a database that is there.
    r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(u"exists"_s));
    {
        auto db = db::Database::open(o);
        QCOMPARE(db::Query::scalar(*db, u"SELECT IName FROM Items"_s).toString(), u"mine"_s);
    }

    // The password from standard input (typed twice), and a mismatch.
    const QString ini2 = dir.filePath(u"second.ini"_s);
    // The database file is given relative to the folder of the settings file, in a subfolder that
    // does not exist yet. Init has to create it and put the archive next to the main file.
    base::Settings::write(ini2, {{u"DatabasePassword"_s, u"x"_s}, {u"DatabaseFile"_s, u"two/Data.ndb"_s}});
    // The third argument is what the command reads from standard input. The two typed passwords
    // differ, so init must stop before it creates the database file; the same settings are then
    // used again with matching entries.
    r = cli({u"--config"_s, ini2, u"init"_s}, "one\ntwo\n");
    QCOMPARE(r.code, 1);
    QVERIFY(!QFile::exists(dir.filePath(u"two/Data.ndb"_s)));
    r = cli({u"--config"_s, ini2, u"init"_s}, "same\nsame\n");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QFile::exists(dir.filePath(u"two/Data.ndb"_s)));
    QVERIFY(QFile::exists(dir.filePath(u"two/ArchData.ndb"_s)));
}

// The same path as on SQLCipher, but on a server: init, check, a refused second init, and a look
// at which tables the archive schema received.
void TestCli::initOnPostgres()
{
    testing::ScratchDatabase scratch(db::Engine::Postgres);
    BW_REQUIRE_DB(scratch);
    // The scratch schemas exist but are empty: init fills them.
    const auto o = scratch.options();
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    base::Settings::write(ini, {{u"DatabaseEngine"_s, u"postgresql"_s},
                                {u"PgHost"_s, o.host},
                                {u"PgPort"_s, QString::number(o.port)},
                                {u"PgDatabase"_s, o.database},
                                {u"PgUser"_s, o.user},
                                {u"PgPassword"_s, o.password},
                                {u"PgSchema"_s, o.schema},
                                {u"PgArchiveSchema"_s, scratch.archiveOptions().schema}});
    const QString pwFile = dir.filePath(u"pw"_s);
    QFile f(pwFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pg-admin\n");
    f.close();
    Run r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
    // The schemas existed before the first init as well, and that one succeeded. So it is the
    // tables found in them, not the schemas as such, that make init refuse.
    QCOMPARE(r.code, 1);
    auto arch = db::Database::open(scratch.archiveOptions());
    QVERIFY(arch->tableExists(u"Order"_s));
    QVERIFY(arch->tableExists(u"OrderItems"_s));
    // The archive holds orders and their lines but no accounts table, so its layout is a part of
    // the main one and not a copy of it.
    QVERIFY(!arch->tableExists(u"Accounts"_s));
}

// The two rows stand on either side of the login's limit: "abcdefghij" has 10 characters and is
// taken, "abcdefghijk" has 11 and is refused.
void TestCli::initWritesMissingSettings_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("created");
    QTest::newRow("password the login takes") << u"abcdefghij"_s << true;
    QTest::newRow("password longer than the login takes") << u"abcdefghijk"_s << false;
}

// Without a settings file init writes one (company, generated database password, owner only),
// unless it refuses: then neither the settings nor a database are left behind.
void TestCli::initWritesMissingSettings()
{
    QFETCH(QString, password);
    QFETCH(bool, created);
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    const QString pwFile = dir.filePath(u"pw.txt"_s);
    QFile f(pwFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(password.toUtf8() + '\n');
    f.close();

    // Without a settings file init needs a company name to write one. Leaving it out is a mistake
    // in the command line, exit code 2, and it is reported for both rows, before the length of the
    // password matters.
    Run r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(u"--company"_s), qPrintable(r.err));
    QVERIFY(!QFile::exists(ini));

    r = cli({u"--config"_s, ini, u"init"_s, u"--company"_s, u"Rebar & Co"_s, u"--lang"_s, u"3"_s,
             u"--password-file"_s, pwFile});
    // A password that is too long gives exit code 1, and the settings file must be missing
    // afterwards: a file left behind would be found by the next init and treated as the user's
    // own.
    if (!created) {
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(u"at most 10"_s), qPrintable(r.err));
        QVERIFY(!QFile::exists(ini));
        QVERIFY(!QFile::exists(dir.filePath(u"Data/Data.ndb"_s)));
        return;
    }
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(u"Settings written"_s));
    const base::Settings written = base::Settings::load(ini);
    QCOMPARE(written.companyName(), u"Rebar & Co"_s);
    QCOMPARE(written.databasePassword().size(), 11);
    // Clears the owner's read and write bits and requires that nothing is left, so group and
    // others have no access and the file is not executable. QFile reports the current user's
    // rights beside the owner's, which is why both pairs are masked.
    QCOMPARE(QFile::permissions(ini) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    {
        auto db = db::Database::open(db::connectionOptions(written));
        QVERIFY(base::PasswordHash::verify(
            db::Query::scalar(*db, u"SELECT UserPassword FROM Users"_s).toString(), password));
    }
    QCOMPARE(cli({u"--config"_s, ini, u"check"_s}).code, 0);

    // A second init keeps the settings it finds (and the database).
    r = cli({u"--config"_s, ini, u"init"_s, u"--company"_s, u"Other"_s, u"--password-file"_s, pwFile});
    QCOMPARE(r.code, 1);
    // The generated password is the only key to the existing database. Had the second init written
    // new settings, the database could no longer be opened with them.
    QCOMPARE(base::Settings::load(ini).databasePassword(), written.databasePassword());
    QCOMPARE(base::Settings::load(ini).companyName(), u"Rebar & Co"_s);
}

// orders: the search's criteria from the command line, checked against the database itself.
void TestCli::ordersSearch()
{
    // Each search is run through the command and its rows are compared with what OrderRepository
    // reads from the same database, so the expected values follow the demo data and are not
    // written into the test.
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
    db::OrderRepository repo(*db);
    // The base of most searches here. The very wide date range switches off the default of the
    // last three months, which would otherwise hide older orders from the comparison.
    const QStringList all{u"--config"_s,   ini,       u"orders"_s,    u"--from"_s,
                          u"01/01/1900"_s, u"--to"_s, u"31/12/2999"_s};
    // Dropping empty parts removes the one after the final line end. A row with empty fields is
    // kept, because its tabs make it a non-empty string.
    auto lines = [](const Run &r) { return r.out.split(u'\n', Qt::SkipEmptyParts); };

    // Every order, newest number first, seven columns.
    Run r = cli(all);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QStringList out = lines(r);
    QCOMPARE(out.size(), repo.count());
    QVERIFY(out.size() > 3);
    QCOMPARE(out.first().split(u'\t').first().toLongLong(), *repo.lastKey());
    for (const QString &l : out)
        QCOMPARE(l.split(u'\t').size(), 7);

    // One order by number: its date, customer, site and address as stored.
    const qint64 key = *repo.firstKey();
    const auto h = *repo.find(key);
    // The range has the same number at both ends, for example 1-1 for key 1, so both ends must
    // count as inside it. The expected row then lists the seven columns in order, with the weight
    // printed without decimals.
    r = cli(all + QStringList{u"--orders"_s, u"%1-%1"_s.arg(key)});
    const QStringList expected{QString::number(key),
                               h.orderDate.toString(u"dd/MM/yyyy"_s),
                               h.cstmrName,
                               QString::number(h.cstmrOrderNum),
                               h.siteName,
                               h.siteAddrs,
                               QString::number(h.totalWeight, 'f', 0)};
    QCOMPARE(lines(r), QStringList{expected.join(u'\t')});

    // The weight switch: the loaded weight of each order.
    r = cli(all + QStringList{u"--weights"_s, u"--closing"_s, u"partial"_s, u"--by"_s, u"loading"_s});
    out = lines(r);
    QVERIFY2(!out.isEmpty(), qPrintable(r.err));
    for (const QString &l : out) {
        const QStringList f = l.split(u'\t');
        const qint64 k = f.first().toLongLong();
        // With --weights the loaded weight stands at index 5, where the plain listing has the site
        // address. std::round() takes halves away from zero, 2.5 to 3, before the number is
        // printed without decimals.
        QCOMPARE(f.at(5), QString::number(std::round(repo.sums(k).loaded), 'f', 0));
        // Partly loaded: some line in a document and some not.
        int in = 0, notIn = 0;
        // Counts the lines inside and outside a loading document. Both counters must end above
        // zero, so an order with no lines, or with all of them loaded, does not count as partly
        // loaded.
        for (const auto &line : repo.lines(k))
            ++(line.inLoadingDocument() ? in : notIn);
        QVERIFY(in > 0 && notIn > 0);
    }

    // A site text anywhere, and the sort by date oldest first.
    const QString part = h.siteName.mid(1, 3);
    // The search text is the second to fourth characters of a stored site name: "ABCDE" would give
    // "BCD". It is found inside the name only because of --contains.
    r = cli(all + QStringList{u"--site"_s, part, u"--contains"_s, u"--sort"_s, u"date"_s, u"--ascending"_s});
    out = lines(r);
    QVERIFY(!out.isEmpty());
    // Starts as an invalid date, so the first row has nothing to be compared with. Equal dates in
    // neighbouring rows are allowed.
    QDate previous;
    for (const QString &l : out) {
        const QStringList f = l.split(u'\t');
        QVERIFY2(f.at(4).contains(part), qPrintable(l));
        const QDate d = QDate::fromString(f.at(1), u"dd/MM/yyyy"_s);
        QVERIFY(!previous.isValid() || previous <= d);
        previous = d;
    }
    // Starting with that text (it sits inside the name): none of the orders above unless it starts so.
    r = cli(all + QStringList{u"--site"_s, part});
    // The loop may have no rows to look at, which is a correct answer here; any row that does come
    // must have a site name beginning with the text.
    for (const QString &l : lines(r))
        QVERIFY(l.split(u'\t').at(4).startsWith(part));

    // The default dates: the last three months to today (the command's today, which may have turned
    // while it ran).
    testing::DaySpan span;
    r = cli({u"--config"_s, ini, u"orders"_s});
    span.end();
    QVERIFY(r.code == 0);
    for (const QString &l : lines(r)) {
        const QDate d = QDate::fromString(l.split(u'\t').at(1), u"dd/MM/yyyy"_s);
        // The command may have read the date at either end of the span, so the earliest start and
        // the latest end are accepted. A run that begins on 10 June and ends on 11 June may list
        // orders from 10 March to 11 June.
        QVERIFY(d >= span.first().addMonths(-3) && d <= span.last());
    }
}

// Each row gives the arguments, the exit code and a piece of text that must appear in the error
// output. failures() replaces some words: DEMO, WRONGPW and NODB count only as the first argument,
// DIR at the start of any argument, and BIGSHAPE as a whole argument.
void TestCli::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{} << 2 << u"Usage"_s;
    QTest::newRow("unknown command") << QStringList{u"frobnicate"_s} << 2 << u"Unknown command"_s;
    QTest::newRow("backup without destination") << QStringList{u"backup"_s} << 2 << u"Usage"_s;
    QTest::newRow("extra argument") << QStringList{u"check"_s, u"now"_s} << 2 << u"Unexpected"_s;
    QTest::newRow("missing settings")
        << QStringList{u"--config"_s, u"/nonexistent/b.ini"_s, u"check"_s} << 1 << u"does not exist"_s;
    QTest::newRow("missing settings, database command")
        << QStringList{u"--config"_s, u"/nonexistent/b.ini"_s, u"stock"_s} << 1 << u"does not exist"_s;
    QTest::newRow("settings path is a folder")
        << QStringList{u"--config"_s, u"DIR"_s, u"stock"_s} << 1 << u"is a folder"_s;
    QTest::newRow("wrong password") << QStringList{u"WRONGPW"_s, u"check"_s} << 1 << u"password"_s;
    QTest::newRow("shape text too large")
        << QStringList{u"shape"_s, u"info"_s, u"BIGSHAPE"_s} << 1 << u"larger than"_s;
    QTest::newRow("missing database") << QStringList{u"NODB"_s, u"check"_s} << 1 << u"does not exist"_s;
    // Written in the right form but not a day of the calendar; the next row is a real day in the
    // wrong form. Both get the same message, which names the form that is expected.
    QTest::newRow("orders: no such date")
        << QStringList{u"orders"_s, u"--from"_s, u"31/02/2026"_s} << 2 << u"dd/MM/yyyy"_s;
    QTest::newRow("orders: date not dd/MM/yyyy")
        << QStringList{u"orders"_s, u"--to"_s, u"2026-03-01"_s} << 2 << u"dd/MM/yyyy"_s;
    QTest::newRow("orders: bad range") << QStringList{u"orders"_s, u"--orders"_s, u"5-x"_s} << 2 << u"N-M"_s;
    QTest::newRow("orders: bad closing")
        << QStringList{u"orders"_s, u"--closing"_s, u"most"_s} << 2 << u"none, partial or full"_s;
    QTest::newRow("orders: bad by") << QStringList{u"orders"_s, u"--by"_s, u"weight"_s} << 2
                                    << u"loading or status"_s;
    QTest::newRow("orders: unknown option")
        << QStringList{u"orders"_s, u"--colour"_s, u"red"_s} << 2 << u"Unexpected"_s;
    // NODB gives this row a valid settings file, so init gets as far as reading the password file
    // and the message is about that file.
    QTest::newRow("unreadable password file")
        << QStringList{u"NODB"_s, u"init"_s, u"--password-file"_s, u"/nonexistent/pw"_s} << 1
        << u"password file"_s;

    // An option without its value never takes the next word (an option, or "-") for a file name, and
    // what a command does not know is refused with its usage; nothing is written anywhere.
    QTest::newRow("option for a destination: backup --to")
        << QStringList{u"DEMO"_s, u"backup"_s, u"--to"_s} << 2 << u"Usage: bendwright-cli backup"_s;
    QTest::newRow("option for a folder: demo --here")
        << QStringList{u"demo"_s, u"--here"_s} << 2 << u"Usage: bendwright-cli demo"_s;
    QTest::newRow("option as a value: loading-doc print --out --totals")
        << QStringList{u"DEMO"_s, u"loading-doc"_s, u"print"_s, u"--doc"_s, u"1"_s, u"--out"_s, u"--totals"_s}
        << 2 << u"--out needs a value"_s;
    QTest::newRow("option as a value: order-sheet --out --summary")
        << QStringList{u"DEMO"_s, u"order-sheet"_s, u"--order"_s, u"1"_s, u"--out"_s, u"--summary"_s} << 2
        << u"--out needs a value"_s;
    QTest::newRow("dash as a value: export --out -")
        << QStringList{u"DEMO"_s, u"export"_s, u"--order"_s, u"1"_s, u"--out"_s, u"-"_s} << 2
        << u"--out needs a value"_s;
    QTest::newRow("option as a value: orders --customer --contains")
        << QStringList{u"DEMO"_s, u"orders"_s, u"--customer"_s, u"--contains"_s} << 2
        << u"--customer needs a value"_s;
    QTest::newRow("dash as a value: mail-test --to -")
        << QStringList{u"DEMO"_s, u"mail-test"_s, u"--to"_s, u"-"_s} << 2 << u"--to needs a value"_s;
    QTest::newRow("value missing at the end: repair --out")
        << QStringList{u"DEMO"_s, u"repair"_s, u"--out"_s} << 2 << u"--out needs a value"_s;
    // The file named here does not exist. Exit code 2 shows that the combination of options is
    // refused before the command tries to open it.
    QTest::newRow("--add-one without --pack-auto")
        << QStringList{u"DEMO"_s, u"import"_s, u"--add-one"_s, u"--order"_s, u"1"_s, u"DIR/none.ndb"_s} << 2
        << u"--add-one goes with --pack-auto"_s;
    QTest::newRow("unknown option: tickets")
        << QStringList{u"DEMO"_s,     u"tickets"_s, u"--order"_s, u"1"_s,
                       u"--colour"_s, u"red"_s,     u"--out"_s,   u"DIR/t.pdf"_s}
        << 2 << u"Usage: bendwright-cli tickets"_s;
    QTest::newRow("unknown option: bvbs")
        << QStringList{u"DEMO"_s, u"bvbs"_s, u"--order"_s, u"1"_s, u"--all"_s, u"--out"_s, u"DIR/b.abs"_s}
        << 2 << u"Usage: bendwright-cli bvbs"_s;
    QTest::newRow("unknown option: shape info")
        << QStringList{u"shape"_s, u"info"_s, u"--wide"_s} << 2 << u"Usage: bendwright-cli shape"_s;
    QTest::newRow("unknown option: report-demo")
        << QStringList{u"report-demo"_s, u"DIR/r.pdf"_s, u"--landscape"_s} << 2
        << u"Usage: bendwright-cli report-demo"_s;
    // One wording for each kind of refusal, whichever command gives it.
    QTest::newRow("option given twice")
        << QStringList{u"DEMO"_s, u"orders"_s, u"--sort"_s, u"key"_s, u"--sort"_s, u"date"_s} << 2
        << u"--sort is given more than once"_s;
    QTest::newRow("switch with a value")
        << QStringList{u"DEMO"_s, u"orders"_s, u"--contains=yes"_s} << 2 << u"--contains takes no value"_s;
    // 30 is a valid whole number but lies above the limit of 20; the message has to repeat both
    // the limits and the value that was given.
    QTest::newRow("number out of bounds")
        << QStringList{u"shape"_s, u"render"_s, u"--scale"_s, u"30"_s, u"DIR/x.png"_s} << 2
        << u"--scale takes a whole number from 1 to 20, not \"30\""_s;
    QTest::newRow("required option missing")
        << QStringList{u"DEMO"_s, u"bvbs"_s, u"--out"_s, u"DIR/b.abs"_s} << 2 << u"--order is required"_s;
    // After a bare "--" nothing is read as an option any more, so --item becomes an ordinary
    // argument, which stock does not take.
    QTest::newRow("option after the end of options")
        << QStringList{u"DEMO"_s, u"stock"_s, u"--"_s, u"--item"_s} << 2 << u"Unexpected argument: --item"_s;
    QTest::newRow("sub-command missing")
        << QStringList{u"shape"_s} << 2 << u"Usage: bendwright-cli shape info"_s;
    // One reading of a package range for every command that takes one: 0 to 999, never wrapped.
    QTest::newRow("package range that wraps: export")
        << QStringList{u"DEMO"_s,       u"export"_s,       u"--order"_s,    u"1"_s,     u"--from-package"_s,
                       u"4294967296"_s, u"--to-package"_s, u"4294967298"_s, u"--out"_s, u"DIR/x.ndb"_s}
        << 2 << u"package range"_s;
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, and the 4294967298 of
    // the export row would become 2. Both would then look like good package numbers, so the limits
    // must be applied to the full value.
    QTest::newRow("package range that wraps: tickets")
        << QStringList{u"DEMO"_s,           u"tickets"_s,    u"--order"_s, u"1"_s,
                       u"--from-package"_s, u"4294967296"_s, u"--out"_s,   u"DIR/t.pdf"_s}
        << 2 << u"package range"_s;
    // 1000 is one past the last package number, 999, while the lower end, 5, is fine: one bad end
    // is enough to refuse the range.
    QTest::newRow("package range past the last: bvbs")
        << QStringList{u"DEMO"_s, u"bvbs"_s,         u"--order"_s, u"1"_s,     u"--from-package"_s,
                       u"5"_s,    u"--to-package"_s, u"1000"_s,    u"--out"_s, u"DIR/b.abs"_s}
        << 2 << u"package range"_s;
    // Both numbers are allowed by themselves; only their order, 7 before 3, makes the range wrong.
    QTest::newRow("package range backwards: export")
        << QStringList{u"DEMO"_s, u"export"_s,       u"--order"_s, u"1"_s,     u"--from-package"_s,
                       u"7"_s,    u"--to-package"_s, u"3"_s,       u"--out"_s, u"DIR/x.ndb"_s}
        << 2 << u"package range"_s;
}

// Turns the words of the row into real paths and settings, runs the command from an empty folder,
// and then compares exit code, message and the files left behind. The folder is new for each row,
// so one row's leftovers cannot affect the next.
void TestCli::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (!args.isEmpty() && args.first() == u"DEMO") {
        // Replacing the first word and then putting --config before it turns "DEMO stock" into
        // "--config <ini> stock".
        args.replace(0, m_demo.filePath(u"Bendwright.ini"_s));
        args.prepend(u"--config"_s);
    }
    if (!args.isEmpty() && (args.first() == u"WRONGPW" || args.first() == u"NODB")) {
        const QString ini = dir.filePath(u"Bendwright.ini"_s);
        if (args.first() == u"WRONGPW") {
            // Makes a real encrypted database and then exchanges only its settings file for one
            // with another password. The default file name in the new settings still leads to the
            // demo's database, so opening it fails because of the password and not because the
            // file is missing.
            QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
            QFile::remove(ini);
            base::Settings::write(ini, {{u"DatabasePassword"_s, u"not-the-one"_s}});
        } else {
            // Settings without a database: the file is written but no init follows, so a command
            // that needs the database must report that it does not exist.
            base::Settings::write(ini, {{u"DatabasePassword"_s, u"pw"_s}});
        }
        args.replace(0, ini);
        args.prepend(u"--config"_s);
    }
    // The lookahead accepts DIR alone or before a slash and leaves the slash in place, so
    // "DIR/t.pdf" becomes a path in the temporary folder while a longer word that merely begins
    // with DIR stays as it is.
    args.replaceInStrings(QRegularExpression(u"^DIR(?=/|$)"_s), dir.path());
    if (args.contains(u"BIGSHAPE"_s)) {
        // Far beyond any shape text: refused before it is read into memory whole.
        QFile big(dir.filePath(u"big.txt"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 1100 times 1024 is 1,126,400 bytes, a little over one mebibyte.
        QVERIFY(big.write(QByteArray(1100 * 1024, '1')) > 0);
        big.close();
        args.replaceInStrings(QRegularExpression(u"^BIGSHAPE$"_s), big.fileName());
    }
    // Run from an empty folder: a value taken for a file name would land there.
    const QString workingDir = dir.filePath(u"cwd"_s);
    QVERIFY(QDir().mkpath(workingDir));
    // Taken after the settings, the large file and the working folder have been made, so any
    // difference found later comes from the command itself.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const Run r = cli(args, {}, workingDir);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // QStandardPaths prints warnings of its own, for instance about the runtime folder; they must
    // not reach a user among the command's messages.
    QVERIFY(!r.err.contains(u"QStandardPaths"_s));
    QCOMPARE(QDir(workingDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // A command line that is refused must not create anything. Runs that end with 1 got further
    // than that, so for them only the working folder has to stay empty.
    if (code == 2)
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
}

// The order's tickets as a PDF: written whole or not at all, the order stamped only for a written file,
// an unknown order or user refused.
void TestCli::tickets()
{
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    qint64 order = 0, unprinted = 0, user = 0, firstLine = 0;
    int lineCount = 0;
    // Opens a new connection on each call and reads the order header again, so it sees what the
    // command has committed in the meantime and holds no connection while a command runs.
    auto stampOf = [&](qint64 key) {
        auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        return db::OrderRepository(*db).find(key);
    };
    {
        auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        // Picks the order with the most lines, which gives grouping something to work on. Ties go
        // to the lowest number, so the choice is the same on every run.
        order = db::Query::scalar(
                    *db, u"SELECT OrderNum FROM OrderItems GROUP BY OrderNum ORDER BY COUNT(*) DESC, "
                         "OrderNum LIMIT 1"_s)
                    .toLongLong();
        // A second order that is used only in the refusals below. It must not be printed
        // successfully anywhere in this test, or the final comparison of its print date would mean
        // nothing.
        unprinted = db::Query::scalar(*db, u"SELECT MAX(OrderKey) FROM \"Order\" WHERE OrderKey <> :o"_s,
                                      {{u"o"_s, order}})
                        .toLongLong();
        user = db::Query::scalar(*db, u"SELECT MIN(UKey) FROM Users"_s).toLongLong();
        lineCount = db::OrderRepository(*db).lineCount(order);
        firstLine = db::Query::scalar(*db, u"SELECT MIN(OrdrItemsKey) FROM OrderItems WHERE OrderNum = :o"_s,
                                      {{u"o"_s, order}})
                        .toLongLong();
    }
    QVERIFY(order > 0 && unprinted > 0 && user > 0);
    const QString pdf = dir.filePath(u"tickets.pdf"_s);
    const QString config = u"--config"_s;

    testing::DaySpan span;
    Run r = cli({config, ini, u"tickets"_s, u"--order"_s, QString::number(order), u"--user"_s,
                 QString::number(user), u"--out"_s, pdf});
    span.end();
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QFile::exists(pdf));
    // The search includes hidden files, so a temporary output file is found even if its name
    // begins with a dot.
    QCOMPARE(QDir(dir.path()).entryList({u"*.part"_s}, QDir::Files | QDir::Hidden), QStringList());
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    // pdftotext has to be installed: if it cannot be started, waitForFinished() returns false and
    // the test fails here. The "-" makes it write the text to standard output.
    QVERIFY(text.waitForFinished(60000));
    const QString tickets = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(tickets.contains(u"#"_s + QString::number(firstLine)), qPrintable(tickets.left(400)));
    auto h = stampOf(order);
    // The date is compared with the days on which the run began and ended, so a run that passes
    // midnight does not fail.
    QVERIFY(span.contains(h->cardPrintDate));
    QCOMPARE(qint64(h->cardPrintUser), user);

    // The ticket texts are in the database's language (the demo's is Hebrew), or in the one --lang names.
    const QString languagePdf = dir.filePath(u"language.pdf"_s);
    // An empty lang adds no option and so tests the language stored in the database; the other two
    // entries override it.
    const struct
    {
        QStringList lang;
        QString caption;
    } languages[] = {
        {{}, u"תאריך"_s}, {{u"--lang"_s, u"ar"_s}, u"التاريخ"_s}, {{u"--lang"_s, u"en"_s}, u"Date:"_s}};
    for (const auto &language : languages) {
        r = cli(QStringList{config, ini, u"tickets"_s, u"--order"_s, QString::number(order), u"--out"_s,
                            languagePdf} +
                language.lang);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        text.start(u"pdftotext"_s, {languagePdf, u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        // pdftotext marks the right-to-left runs and gives Arabic letters in their joined forms; the
        // words are what counts.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput())
                                    .normalized(QString::NormalizationForm_KC)
                                    .remove(QRegularExpression(u"[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]"_s));
        // The NFKC form turns joined Arabic letters back into the plain ones used in the table,
        // and the removed direction marks could otherwise stand in the middle of a caption and
        // keep contains() from finding it.
        QVERIFY2(printed.contains(language.caption),
                 qPrintable(language.caption + u": "_s + printed.left(300)));
        // "Date:" must be there in the English run and absent in the other two, which catches
        // tickets that carry the English caption beside the chosen language.
        QCOMPARE(printed.contains(u"Date:"_s), language.caption == u"Date:"_s);
    }

    // Grouped: never more tickets than lines.
    const QString groupedPdf = dir.filePath(u"grouped.pdf"_s);
    r = cli({config, ini, u"tickets"_s, u"--order"_s, QString::number(order), u"--group"_s, u"--out"_s,
             groupedPdf});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QFile::exists(groupedPdf));
    const auto groups = QRegularExpression(u"\\((\\d+) groups\\)"_s).match(r.out);
    QVERIFY2(groups.hasMatch(), qPrintable(r.out));
    // Each group holds at least one line, so the number of groups lies between 1 and the number of
    // lines in the order.
    QVERIFY(groups.captured(1).toInt() >= 1 && groups.captured(1).toInt() <= lineCount);

    // Refusals leave the file that was there and stamp nothing.
    const auto before = stampOf(unprinted);
    // The output path now holds three known bytes instead of a PDF, so any refused run that opens
    // or replaces the file is noticed.
    QFile keep(pdf);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("old");
    keep.close();
    // The codes separate two kinds of refusal. Packages 5 to 2 are an impossible range and give 2;
    // packages 998 to 999 are a proper range without any lines and give 1.
    const struct
    {
        QStringList args;
        int code;
        QString message;
    } refusals[] = {
        {{u"--order"_s, u"99999999"_s}, 1, u"No order 99999999"_s},
        {{u"--order"_s, QString::number(unprinted), u"--user"_s, u"99999"_s}, 1, u"No user 99999"_s},
        {{u"--order"_s, QString::number(unprinted), u"--paper"_s, u"letter"_s}, 2, u"--paper"_s},
        {{u"--order"_s, QString::number(unprinted), u"--from-package"_s, u"5"_s, u"--to-package"_s, u"2"_s},
         2,
         u"package range"_s},
        {{u"--order"_s, QString::number(unprinted), u"--from-package"_s, u"998"_s, u"--to-package"_s,
          u"999"_s},
         1,
         u"No data"_s},
        {{u"--order"_s, u"x"_s}, 2, u"Usage"_s},
        {{u"--order"_s, QString::number(unprinted), u"--lang"_s, u"fr"_s}, 2, u"--lang"_s},
    };
    for (const auto &refusal : refusals) {
        r = cli(QStringList{config, ini, u"tickets"_s} + refusal.args + QStringList{u"--out"_s, pdf});
        QVERIFY2(r.code == refusal.code && r.err.contains(refusal.message),
                 qPrintable(refusal.args.join(u' ') + u" -> "_s + QString::number(r.code) + u" "_s + r.err));
        // Read back after every refusal and not just at the end, so a failure points to the run
        // that touched the file.
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("old"));
        keep.close();
    }
    // One comparison covers the whole table: if any of the refused runs had stamped the order, its
    // print date would differ from the one read before the loop.
    QCOMPARE(stampOf(unprinted)->cardPrintDate, before->cardPrintDate);
}

// Makes a main() with a core application and no GUI, which gives QTest::qWait() and QProcess their
// event loop. It needs only the class declaration, so it can stand before the remaining slot
// definitions.
QTEST_GUILESS_MAIN(TestCli)
// compact, repair and reduce on a demo database.
void TestCli::maintenanceCommands()
{
    // The steps build on each other: compact and repair run on a sound database, the reductions
    // must leave it usable, and the file is cut short last because nothing after that could work
    // with it.
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    Run r = cli({u"--config"_s, ini, u"compact"_s});
    QVERIFY2(r.code == 0 && r.out.contains(u"Compacted"_s), qPrintable(r.out + r.err));
    r = cli({u"--config"_s, ini, u"repair"_s});
    QVERIFY2(r.code == 0 && r.out.contains(u"sound"_s), qPrintable(r.out + r.err));
    // A day after the latest cut-off, whether the command's today is this one or the next.
    const QDate tooRecent = QDate::currentDate().addDays(1).addMonths(-6).addDays(1);
    // On 10 March the sum gives 11 March, then 11 September, then 12 September. The command's own
    // limit is 10 September, or 11 September if midnight passes meanwhile, so the date is too
    // recent either way.
    r = cli({u"--config"_s, ini, u"reduce"_s, u"--before"_s, tooRecent.toString(u"dd/MM/yyyy"_s)});
    QVERIFY2(r.code == 2 && r.err.contains(u"six months"_s), qPrintable(r.err));
    // This date is old enough, so only its form can be the reason for exit code 2.
    r = cli({u"--config"_s, ini, u"reduce"_s, u"--before"_s, u"2021-01-01"_s});
    QCOMPARE(r.code, 2);
    // The cut-off lies before all the demo's orders. A reduction that finds nothing to do is a
    // success and reports 0 orders.
    r = cli({u"--config"_s, ini, u"reduce"_s, u"--before"_s, u"01/01/2000"_s, u"--no-archive"_s});
    QVERIFY2(r.code == 0 && r.out.contains(u"Reduced: 0 orders"_s), qPrintable(r.out + r.err));

    // A file cut short by one byte is reported as damaged, with the way out.
    const auto settings = base::Settings::load(ini);
    const QString file = db::connectionOptions(settings).filePath;
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // One byte less means that the file no longer consists of whole pages, which is how a copy
        // that broke off would look. The block closes the file before check opens it.
        QVERIFY(f.resize(f.size() - 1));
    }
    r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 1 && r.out.contains(u"damaged"_s) && r.out.contains(u"repair"_s), qPrintable(r.out));
}

namespace {

// Reads a whole file for comparison. A file that cannot be opened gives the text "<missing>"
// instead of nothing, so a deleted file differs from an empty one and from its earlier content.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Two workstations print tickets of two orders to the same file at once: the file is one run's whole
// PDF, never a mix or a broken file, and nothing is left beside it.
void TestCli::twoRunsToOneFile()
{
    // Both commands are started without waiting for either, and the text of the resulting PDF
    // shows whose output it is: each order is recognised by the number of its first line.
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    QList<qint64> orders;
    QHash<qint64, QString> firstLine;
    {
        auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        db::Query q(*db, u"SELECT OrderNum, MIN(OrdrItemsKey) FROM OrderItems GROUP BY OrderNum "
                         "ORDER BY COUNT(*) DESC LIMIT 2"_s);
        q.exec();
        while (q.next()) {
            orders << q.toInt64(0);
            firstLine.insert(q.toInt64(0), u"#"_s + QString::number(q.toInt64(1)) + u"(?!\\d)"_s);
        }
    }
    QCOMPARE(orders.size(), 2);
    const QString pdf = dir.filePath(u"tickets.pdf"_s);
    // Whether the two runs really overlap depends on timing, so the attempt is repeated. From the
    // second round on there is also an earlier PDF to be replaced.
    for (int round = 0; round < 4; ++round) {
        QProcess a, b;
        const QString bin = qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s;
        // QProcess is used directly because cli() returns only when the command has finished,
        // while start() lets the second process begin at once.
        a.start(bin, {u"--config"_s, ini, u"tickets"_s, u"--order"_s, QString::number(orders[0]), u"--out"_s,
                      pdf});
        b.start(bin, {u"--config"_s, ini, u"tickets"_s, u"--order"_s, QString::number(orders[1]), u"--out"_s,
                      pdf});
        QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
        // Both runs must report success: the one whose file is replaced by the other has done its
        // work too.
        QVERIFY2(a.exitCode() == 0 && b.exitCode() == 0,
                 qPrintable(QString::fromUtf8(a.readAllStandardError() + b.readAllStandardError())));
        QProcess text;
        text.start(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        QCOMPARE(text.exitCode(), 0);
        const QString got = QString::fromUtf8(text.readAllStandardOutput());
        const bool first = got.contains(QRegularExpression(firstLine[orders[0]]));
        const bool second = got.contains(QRegularExpression(firstLine[orders[1]]));
        // On two bool values != means exactly one of them. Both true would be a mixture of the two
        // PDFs, and both false a file that belongs to neither run.
        QVERIFY2(first != second, qPrintable(got.left(300)));
        QCOMPARE(QDir(dir.path()).entryList({u"*.part"_s}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// No command writes its output over the database, the archive, the settings file or the engine's side
// files, whatever name leads there, nor over anything that is not a plain file.
void TestCli::outputsNeverLandOnOwnFiles_data()
{
    QTest::addColumn<QString>("command"); // words; ORDER, DOC and OUT are filled in
    QTest::addColumn<QString>("target");  // relative to the demo folder; @link names a symbolic link to it
    QTest::newRow("backup over the settings") << u"backup OUT"_s << u"Bendwright.ini"_s;
    QTest::newRow("backup over the archive") << u"backup OUT"_s << u"Data/ArchData.ndb"_s;
    QTest::newRow("backup over a journal") << u"backup OUT"_s << u"Data/Data.ndb-journal"_s;
    QTest::newRow("backup into a pipe") << u"backup OUT"_s << u"fifo"_s;
    QTest::newRow("sheet over the database")
        << u"order-sheet --order ORDER --out OUT"_s << u"Data/Data.ndb"_s;
    QTest::newRow("tickets through a link") << u"tickets --order ORDER --out OUT"_s << u"@Data/Data.ndb"_s;
    QTest::newRow("machine file over the archive")
        << u"bvbs --order ORDER --out OUT"_s << u"Data/ArchData.ndb"_s;
    QTest::newRow("orders list over the settings")
        << u"orders --from 01/01/2000 --out OUT"_s << u"@Bendwright.ini"_s;
    // The path goes into the folder and out again, so its text differs from the one in the
    // settings although it names the same file; comparing the strings alone would miss it.
    QTest::newRow("loading document over the database")
        << u"loading-doc print --doc DOC --out OUT"_s << u"Data/../Data/Data.ndb"_s;
    QTest::newRow("report over the database") << u"report-demo OUT"_s << u"@Data/Data.ndb"_s;
    QTest::newRow("export over the archive") << u"export --order ORDER --out OUT"_s << u"Data/ArchData.ndb"_s;
    QTest::newRow("repair copy over the database") << u"repair --out OUT"_s << u"@Data/Data.ndb"_s;
}

// Prepares the target, runs the command on it and requires a refusal with the three files of the
// installation unchanged byte for byte. The later check proves that the installation still works.
void TestCli::outputsNeverLandOnOwnFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    const QString database = dir.filePath(u"Data/Data.ndb"_s);
    const QString archive = dir.filePath(u"Data/ArchData.ndb"_s);
    qint64 order = 0;
    qint64 doc = 0;
    {
        auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        // Takes a line that is in a loading document, so ORDER and DOC both name records that
        // exist and the command can only be refused because of its output path.
        db::Query q(*db, u"SELECT OrderNum, WKey FROM OrderItems WHERE WKey > 0 ORDER BY OrdrItemsKey"_s);
        q.exec();
        QVERIFY(q.next());
        order = q.toInt64(0);
        doc = q.toInt64(1);
    }
    QString out;
    if (target.startsWith(u'@')) {
        out = dir.filePath(u"link.pdf"_s);
        // The link has a harmless name ending in .pdf and leads to the file after the @, so the
        // command has to look at where the path ends and not at how it is spelled.
        QVERIFY(QFile::link(dir.filePath(target.mid(1)), out));
    } else if (target == u"fifo") {
        out = dir.filePath(u"fifo"_s);
        // A named pipe exists and can be written to, but it is no regular file. Opening it for
        // writing would wait until somebody reads, so the command must examine it before opening.
        QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0600), 0);
    } else {
        out = dir.filePath(target);
        if (target.endsWith(u"-journal"_s)) {
            // The journal does not exist while nobody is writing, so an empty one is created for
            // the command to find.
            QFile j(out);
            QVERIFY(j.open(QIODevice::WriteOnly));
        }
    }
    // Read after the target has been prepared and before the command starts. Whole contents are
    // kept, because a size or a time could stay the same after an overwrite.
    const QByteArray before[3] = {bytesOf(ini), bytesOf(database), bytesOf(archive)};
    QStringList args{u"--config"_s, ini};
    // The row is split at spaces, so its words cannot contain any themselves. The output path is
    // put in as one argument after the split and may contain spaces.
    for (const QString &w : command.split(u' '))
        args << (w == u"ORDER" ? QString::number(order)
                 : w == u"DOC" ? QString::number(doc)
                 : w == u"OUT" ? out
                               : w);
    const Run r = cli(args);
    QVERIFY2(r.code != 0, qPrintable(r.out + r.err));
    // Any of the three reasons will do, since the target may be one of the installation's own
    // files, something that is not a regular file, or a file that is already there and is not
    // replaced.
    QVERIFY2(r.err.contains(u"own file"_s) || r.err.contains(u"not a regular file"_s) ||
                 r.err.contains(u"already exists"_s),
             qPrintable(r.err));
    QCOMPARE(bytesOf(ini), before[0]);
    QCOMPARE(bytesOf(database), before[1]);
    QCOMPARE(bytesOf(archive), before[2]);
    // Temporary files are looked for both beside the link or pipe and in the Data folder, because
    // a command may put its .part file next to the target.
    QCOMPARE(QDir(dir.path()).entryList({u"*.part"_s}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(dir.filePath(u"Data"_s)).entryList({u"*.part"_s}, QDir::Files | QDir::Hidden),
             QStringList());
    const Run check = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
}

// An init that fails half-way leaves no database behind, and a new init starts clean.
void TestCli::initLeavesNothingHalfMade()
{
    // Makes init fail at its second file, looks for leftovers of the first, then removes the
    // obstacle and runs the same command again. The second run succeeds only if the first left
    // nothing that init would take for an existing database.
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    base::Settings::write(ini, {{u"DatabasePassword"_s, u"pw-1"_s}, {u"CompanyName"_s, u"Works"_s}});
    const QString pwFile = dir.filePath(u"pw.txt"_s);
    QFile f(pwFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("secret\n");
    f.close();
    // The archive cannot be made (a folder stands where its file goes), after the main file is complete.
    const auto o = db::connectionOptions(base::Settings::load(ini));
    const QString archive = db::archiveConnectionOptions(base::Settings::load(ini)).filePath;
    // Creates a folder with the name of the archive file, and the folders above it where they are
    // missing, so no file can be made under that name.
    QVERIFY(QDir().mkpath(archive));
    Run r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
    QCOMPARE(r.code, 1);
    QVERIFY(!QFile::exists(o.filePath));
    // Lists files only, so the folder standing in the archive's place is not counted. Any name
    // found here, a journal or a .part file included, was left by the failed init.
    const QStringList left = QDir(QFileInfo(o.filePath).absolutePath()).entryList(QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s)));
    QVERIFY(QDir(archive).removeRecursively());
    r = cli({u"--config"_s, ini, u"init"_s, u"--password-file"_s, pwFile});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

// Damages or empties the demo database in several ways and checks that each finding is named. An
// untouched copy is put back between the cases, so one fault does not hide the next.
void TestCli::checkNamesDamageAndIncompleteness()
{
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    const auto settings = base::Settings::load(ini);
    const auto o = db::connectionOptions(settings);
    const QString copy = dir.filePath(u"sound.ndb"_s);
    QVERIFY(QFile::copy(o.filePath, copy));

    // One flipped bit in a page of data: damaged, with the way out, not the engine's "logic error".
    {
        QFile f(o.filePath);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Chooses byte 1000 of the page in the middle of the file. With 409600 bytes there are 100
        // pages, the middle one starts at 50 * 4096 = 204800, and the position is 205800. This
        // keeps clear of the start of the file, where damage would prevent opening it at all.
        const qint64 at = (f.size() / 4096 / 2) * 4096 + 1000;
        f.seek(at);
        char c = 0;
        f.getChar(&c);
        // Reading a character moves the position forward by one, so it is set back to overwrite
        // the same byte.
        f.seek(at);
        // The exclusive or with 0x10 flips exactly one bit whatever the byte was, so the file is
        // certain to change while its length stays the same.
        f.putChar(char(c ^ 0x10));
    }
    Run r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 1 && r.out.contains(u"damaged"_s) && r.out.contains(u"repair"_s),
             qPrintable(r.out + r.err));

    // The upgrade, with nothing to add, does not pass the damage for a sound file: it refuses with the
    // engine's report and leaves the file as it was.
    QString report;
    {
        auto db = db::Database::open(o);
        try {
            // The engine may describe the damage in its result or fail during the check and throw.
            // Either way the engine's own words end up in report, to be looked for in the error
            // output of upgrade.
            report = db->integrityCheck(true);
        } catch (const db::DbError &e) {
            report = e.engineText();
        }
    }
    QVERIFY(!report.isEmpty() && report != u"ok"_s);
    const auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray damaged = bytes(o.filePath);
    r = cli({u"--config"_s, ini, u"upgrade"_s});
    // Only the first line of the report is compared, as a report on a damaged file can run over
    // many lines.
    QVERIFY2(r.code == 1 && r.err.contains(report.section(u'\n', 0, 0)) && !r.out.contains(u"up to date"_s),
             qPrintable(r.out + r.err));
    QVERIFY(bytes(o.filePath) == damaged);

    // A database without users or without its archive is incomplete.
    QFile::remove(o.filePath);
    // QFile::copy() does not overwrite an existing file, so the damaged one has to be removed
    // first.
    QVERIFY(QFile::copy(copy, o.filePath));
    {
        auto db = db::Database::open(o);
        db::Query::run(*db, u"DELETE FROM Users"_s);
    }
    r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 1 && r.out.contains(u"no users"_s), qPrintable(r.out));
    QFile::remove(o.filePath);
    QVERIFY(QFile::copy(copy, o.filePath));
    // The main file was restored just before, users included, so the missing archive is the only
    // thing left for check to report.
    QVERIFY(QFile::remove(db::archiveConnectionOptions(settings).filePath));
    r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 1 && r.out.contains(u"archive"_s), qPrintable(r.out));
}

// DEST always holds a complete copy, whenever a backup is stopped; a busy source is waited for.
void TestCli::backupKeepsACompleteCopy()
{
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    const auto settings = base::Settings::load(ini);
    const QString dest = dir.filePath(u"copy.ndb"_s);
    // A complete first backup makes sure that the destination exists before any run is killed; the
    // rounds then test that an interrupted run leaves it usable.
    QVERIFY(cli({u"--config"_s, ini, u"backup"_s, dest}).code == 0);
    for (int round = 0; round < 8; ++round) {
        QProcess p;
        p.start(qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s,
                {u"--config"_s, ini, u"backup"_s, dest});
        QVERIFY(p.waitForStarted());
        // The waits grow from 0 to 105 milliseconds in steps of 15, so the kill falls at different
        // stages of the backup.
        QTest::qWait(15 * round);
        p.kill();
        // Waits until the process has really ended, so it can no longer write while the copy is
        // being verified.
        p.waitForFinished();
        db::SqlCipherDatabase::verifyEncryptedFile(dest, settings.databasePassword());
    }

    // Another workstation holds the file exclusively for longer than the busy timeout.
    auto holder = db::Database::open(db::connectionOptions(settings));
    // Takes the lock at once instead of at the first write, so the database is already held when
    // the backup starts.
    holder->execScript(u"BEGIN EXCLUSIVE"_s);
    QProcess p;
    p.start(qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s,
            {u"--config"_s, ini, u"backup"_s, dest});
    QVERIFY(p.waitForStarted());
    QTest::qWait(6000);
    // Releases the database after six seconds. A backup that gave up at the first "busy" would
    // have exited with an error by now; this one has to go on and finish with exit code 0.
    holder->execScript(u"COMMIT"_s);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    db::SqlCipherDatabase::verifyEncryptedFile(dest, settings.databasePassword());
}

// kill -9 at any moment of a reduction leaves every order, with its lines, in exactly one of the two files.
void TestCli::reductionKilledMidway()
{
    // Adds old orders, starts a reduction and kills it after a different time in each round, then
    // counts orders and lines in both files. The archive is not emptied between rounds, so later
    // runs meet what earlier ones left.
    QTemporaryDir dir;
    QVERIFY(cli({u"demo"_s, dir.path()}).code == 0);
    const QString ini = dir.filePath(u"Bendwright.ini"_s);
    const auto settings = base::Settings::load(ini);
    // The totals expected over both files together. They begin with the demo's own records and
    // grow with each round, whatever share of them has been moved.
    qint64 orders = 0, lines = 0;
    auto addOldOrders = [&] {
        auto db = db::Database::open(db::connectionOptions(settings));
        db::Transaction tx(*db);
        for (int i = 0; i < 1500; ++i) {
            // The days run from 1 January 2020 to 299 days later, 26 October 2020, so all these
            // orders fall before the cut-off of 01/01/2021 and are due to be moved.
            db::Query::run(*db, u"INSERT INTO \"Order\" (OrderDate, CstmrName) VALUES (:d, 'old')"_s,
                           {{u"d"_s, QDate(2020, 1, 1).addDays(i % 300)}});
            // Read before the lines are inserted, because each insert replaces the last key; the
            // twelve lines would otherwise be attached to the wrong order.
            const qint64 key = db->lastInsertId();
            for (int j = 0; j < 12; ++j)
                db::Query::run(*db, u"INSERT INTO OrderItems (OrderNum, Weight, WKey) VALUES (:o, 2.5, -1)"_s,
                               {{u"o"_s, key}});
        }
        // All 1500 orders and 18000 lines go in with one commit, which is much faster than a
        // commit for each row and makes them appear to the command together.
        tx.commit();
    };
    {
        auto db = db::Database::open(db::connectionOptions(settings));
        orders = db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\""_s).toLongLong();
        lines = db::Query::scalar(*db, u"SELECT count(*) FROM OrderItems"_s).toLongLong();
    }
    for (int round = 0; round < 4; ++round) {
        addOldOrders();
        orders += 1500;
        lines += 1500 * 12;
        QProcess p;
        p.start(qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s,
                {u"--config"_s, ini, u"reduce"_s, u"--before"_s, u"01/01/2021"_s});
        QVERIFY(p.waitForStarted());
        // Waits 40, 130, 220 and 310 milliseconds, so the kill can hit the start, the middle or
        // the end of the reduction, or come after it. The checks below hold in all these cases.
        QTest::qWait(40 + 90 * round);
        p.kill();
        p.waitForFinished();

        auto main = db::Database::open(db::connectionOptions(settings));
        auto archive = db::Database::open(db::archiveConnectionOptions(settings));
        auto keys = [](db::Database &db) {
            QSet<qint64> k;
            db::Query q(db, u"SELECT OrderKey FROM \"Order\""_s);
            q.exec();
            while (q.next())
                k.insert(q.toInt64(0));
            return k;
        };
        const QSet<qint64> inMain = keys(*main);
        const QSet<qint64> inArchive = keys(*archive);
        // No key in both files rules out duplicates, and the sum of the two counts rules out
        // losses. Only together do they show that each order is in exactly one file.
        QVERIFY(!inMain.intersects(inArchive));
        QCOMPARE(qint64(inMain.size() + inArchive.size()), orders);
        auto lineCount = [](db::Database &db) {
            return db::Query::scalar(db, u"SELECT count(*) FROM OrderItems"_s).toLongLong();
        };
        // Lines are counted apart from orders, since an order could be moved whole while some of
        // its lines were lost or copied twice.
        QCOMPARE(lineCount(*main) + lineCount(*archive), lines);
        // Lines are where their order is.
        QCOMPARE(db::Query::scalar(*main, u"SELECT count(*) FROM OrderItems WHERE OrderNum NOT IN (SELECT "
                                          "OrderKey FROM \"Order\")"_s)
                     .toLongLong(),
                 0);
        QCOMPARE(main->integrityCheck(true), u"ok"_s);
        QCOMPARE(archive->integrityCheck(true), u"ok"_s);
    }
}

// Gives the same two cases to both engines: one missing index, and two missing indexes together
// with a missing column. The engine is passed as an int and turned back into the enumeration in
// the test.
void TestCli::checkNamesWhatTheLayoutLacks_data()
{
    QTest::addColumn<int>("engineCode");
    QTest::addColumn<QStringList>("droppedIndexes");
    QTest::addColumn<QString>("withoutColumn"); // Table.Column: the table made again without it
    for (const auto engine : {db::Engine::SqlCipher, db::Engine::Postgres}) {
        const char *name = engine == db::Engine::Postgres ? "postgresql" : "sqlcipher";
        QTest::addRow("%s: an index", name) << int(engine) << QStringList{u"OrderItems_WKey"_s} << QString();
        QTest::addRow("%s: indexes and a column", name)
            << int(engine) << QStringList{u"OrderItems_WKey"_s, u"Items_IName"_s} << u"Order.CardPrintUser"_s;
    }
}

// check compares every table, column and index with the layout and names what is missing; upgrade
// brings it back.
void TestCli::checkNamesWhatTheLayoutLacks()
{
    // Takes away the parts named in the row, builds the list of messages check must give, and then
    // expects upgrade to restore them so that a second check reports "ok".
    QFETCH(int, engineCode);
    const auto engine = db::Engine(engineCode);
    QFETCH(QStringList, droppedIndexes);
    QFETCH(QString, withoutColumn);
    Installation installation(engine);
    BW_REQUIRE_INSTALLATION(installation);
    const QString ini = installation.ini;
    QStringList missing;
    {
        auto db = db::Database::open(installation.options());
        if (!withoutColumn.isEmpty()) {
            // A copy of the table's definition, from which the column is removed; the layout that
            // check compares against keeps the column.
            db::TableDef t = db::Schema::table(withoutColumn.section(u'.', 0, 0));
            t.fields.removeIf(
                [&](const db::FieldDef &f) { return f.name == withoutColumn.section(u'.', 1); });
            db->execScript(u"DROP TABLE "_s + t.sqlName());
            for (const auto &sql : db::Schema::createStatements(t, engine))
                db->execScript(sql);
            // Dropping the table took its indexes with it. The trigram ones are made again here so
            // that the column is the only thing this step leaves out.
            db::SchemaSetup::createTrigramIndexes(*db);
            missing << u"column "_s + withoutColumn;
        }
        for (const auto &index : droppedIndexes) {
            db->execScript(u"DROP INDEX "_s + index);
            // The expected message is put together here, for example "index OrderItems_WKey", in
            // the wording check uses.
            missing << u"index "_s + index;
        }
    }

    Run r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 1, qPrintable(r.out + r.err));
    for (const auto &part : missing)
        QVERIFY2(r.out.contains(part), qPrintable(part + u": "_s + r.out));
    QVERIFY2(r.out.contains(u"upgrade"_s), qPrintable(r.out));

    r = cli({u"--config"_s, ini, u"upgrade"_s});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // Upgrade must name each index it brings back and not merely succeed. The check that follows
    // proves the column is back as well.
    for (const auto &index : droppedIndexes)
        QVERIFY2(r.out.contains(u"index %1 on"_s.arg(index)), qPrintable(r.out));
    r = cli({u"--config"_s, ini, u"check"_s});
    QVERIFY2(r.code == 0 && r.out.startsWith(u"ok"_s), qPrintable(r.out + r.err));
}

// Adds a row for each engine; the test reads it from the column "engine" as an int.
void TestCli::ticketsForAnOrderMovedAway_data()
{
    testing::addEngineRows();
}

// A reduction on another workstation takes the order away while its tickets are made: the PDF stays,
// but the command says the order was not stamped and exits 1.
void TestCli::ticketsForAnOrderMovedAway()
{
    // The order of events matters: the order is inserted, a reduction deletes it without
    // committing, the command prints what it can still see, and the commit comes only when the PDF
    // is there. The command's attempt to stamp the order then finds it gone.
    QFETCH(int, engine);
    Installation installation{db::Engine(engine)};
    BW_REQUIRE_INSTALLATION(installation);
    auto db = db::Database::open(installation.options());
    db::OrderRepository orders(*db);
    db::OrderHeader h;
    h.orderDate = QDate(2025, 1, 10);
    h.cstmrName = u"אלון בנייה"_s;
    // insert() returns the new order number, which the line, the command's arguments and the
    // expected message all use.
    const qint64 order = orders.insert(h);
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.length = 6;
    l.amount = 4;
    l.weight = 21.3;
    l.shapeType = u"י"_s;
    l.itemType = u"מ"_s;
    orders.insertLine(l);

    // The reduction holds its write until the tickets are written; the stamp then waits for it.
    db::Transaction reduction(*db);
    // The cut-off, 11 January 2025, is one day after the order's date, so the order is just old
    // enough to go. The last argument is passed as today's date and lies exactly six months after
    // the cut-off, which keeps the call within the six-month rule.
    QCOMPARE(db::Maintenance::reduce(*db, installation.archiveOptions(), QDate(2025, 1, 11), false,
                                     QDate(2025, 7, 11))
                 .orders,
             1);
    const QString pdf = installation.dir.filePath(u"tickets.pdf"_s);
    // In English: the command's ticket texts, the reason among them, follow the ticket language.
    QProcess p;
    p.start(qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s,
            {u"--config"_s, installation.ini, u"tickets"_s, u"--order"_s, QString::number(order), u"--lang"_s,
             u"en"_s, u"--out"_s, pdf});
    QVERIFY(p.waitForStarted());
    // Waits for the PDF, but also stops when the process has ended, so an early error is reported
    // at once and not after two minutes.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf) || p.state() == QProcess::NotRunning, 120000);
    // Must come after the PDF has appeared. Committed earlier, the reduction could remove the
    // order before the command reads it, and the test would see a refused order instead of a
    // missing stamp.
    reduction.commit();
    QVERIFY(p.waitForFinished(120000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(err.contains(u"order %1 was not stamped"_s.arg(order)), qPrintable(err));
    // Exit code 1 concerns the stamp alone: the finished PDF is kept, as the tickets in it are
    // complete.
    QVERIFY(QFile::exists(pdf));
    // No other order may have received the print date in place of the one that was moved away.
    QCOMPARE(
        db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\" WHERE CardPrintDate IS NOT NULL"_s).toInt(),
        0);
}

#include "test_cli.moc"
