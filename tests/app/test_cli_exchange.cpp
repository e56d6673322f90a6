// bendwright-cli export and import between two demo installations, each with its own DatabasePassword and
// the same TransferPassword; and the failures a user meets, with their exit codes.
#include "CliRunner.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/SettingsConnection.h"
#include "exchange/MailSettings.h"
#include "exchange/TransferFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;
using testing::cliPath;

// The order's lines as `order show` prints them, without the line number and key columns (a receiver
// gives its own keys), and its total line.
QStringList linesOf(const QString &ini, int order)
{
    // Order lines are told from the rest of the output by having more than three tab-separated
    // fields. The exit code is not looked at here, so the caller checks the size of the list it
    // gets.
    const Run r = cli({u"--config"_s, ini, u"order"_s, u"show"_s, QString::number(order)});
    QStringList out;
    for (const QString &l : r.out.split(u'\n')) {
        const QStringList f = l.split(u'\t');
        if (f.size() > 3)
            out << f.mid(2).join(u'\t');
    }
    return out;
}

// Everything `order show` prints of the order: its header, lines and totals.
QString shown(const QString &ini, int order)
{
    return cli({u"--config"_s, ini, u"order"_s, u"show"_s, QString::number(order)}).out;
}

// Must stay the same text as the TransferPassword that initTestCase appends to both ini files: the
// test files are written with this constant and imported with the password from the ini.
const QString transferKey = u"both partners' key"_s;

// Length, amount and diameter are fixed so that a row differs just in item, shape and weight. The
// sound weight used below, 53.28, is 6 × 10 × 0.888, the usual kg per metre of 12 mm bar.
db::OrderLine sentLine(int item, int shape, double weight)
{
    db::OrderLine l;
    l.itemKey = item;
    l.shapeNum = shape;
    l.length = 6;
    l.amount = 10;
    l.weight = weight;
    l.diameter = 12;
    return l;
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared, all on the same two
// installations. Changes therefore carry over from slot to slot, and the tests compare with a
// state read just beforehand instead of fixed totals.
class TestCliExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderTravelsBetweenInstallations();
    void failures_data();
    void failures();
    void mailTestReportsConnectFailure();

private:
    QTemporaryDir m_dir;
    // Paths of the two Bendwright.ini files, as passed to --config, not of their directories.
    QString m_sender;
    QString m_receiver;
};

void TestCliExchange::initTestCase()
{
    for (const char *name : {"sender", "receiver"}) {
        const QString dir = m_dir.filePath(QString::fromLatin1(name));
        const Run r = cli({u"demo"_s, dir});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile ini(dir + u"/Bendwright.ini"_s);
        QVERIFY(ini.open(QIODevice::Append));
        // Appending keeps the settings the demo command wrote, and the leading newline starts a
        // fresh line even if the file did not end with one. The QFile is destroyed at the end of
        // each pass, which flushes the text before a later command reads it.
        ini.write("\nTransferPassword=both partners' key\n");
        (qstrcmp(name, "sender") == 0 ? m_sender : m_receiver) = ini.fileName();
    }
    // Sound files with values no order line holds (a pile and a line of an unknown item keep the
    // weight sent), and one with its header only.
    const exchange::TransferHeader header{u"Sender Ltd"_s, u"4512"_s, u"Customer"_s, u"Site"_s,
                                          u"Street 1"_s};
    const QList<std::pair<const char *, QList<db::OrderLine>>> files = {
        {"header-only.ndb", {}},
        {"negative-pile.ndb", {sentLine(12, 0, 53.28), sentLine(12, 666, -5000)}},
        {"missing-item.ndb", {sentLine(12, 0, 53.28), sentLine(99999, 0, -500)}},
        {"huge-pile.ndb", {sentLine(12, 666, 999999999)}},
    };
    for (const auto &[name, lines] : files)
        exchange::TransferFile::write(m_dir.filePath(QString::fromLatin1(name)), transferKey, header, lines);
    // With equal database passwords the exchange could succeed without TransferPassword being used
    // at all, and the test would prove nothing about it.
    QVERIFY(base::Settings::load(m_sender).databasePassword() !=
            base::Settings::load(m_receiver).databasePassword());
}

void TestCliExchange::orderTravelsBetweenInstallations()
{
    const QString file = m_dir.filePath(u"bw1512_1030.ndb"_s);
    Run r = cli({u"--config"_s, m_sender, u"export"_s, u"--order"_s, u"1"_s, u"--out"_s, file});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList sent = linesOf(m_sender, 1);
    // Read before the import, since its size is the index at which the imported lines start.
    const QStringList before = linesOf(m_receiver, 2);
    // Keeps the comparison loop from passing on an empty or nearly empty list.
    QVERIFY(sent.size() > 2);

    r = cli({u"--config"_s, m_receiver, u"import"_s, u"--order"_s, u"2"_s, file});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(u"Imported %1 lines"_s.arg(sent.size())));
    const QStringList after = linesOf(m_receiver, 2);
    QCOMPARE(after.size(), before.size() + sent.size());
    // Item, diameter, length, amount, shape and weight as the sender has them (the same catalogue);
    // packages by the receiver's rule (none), new lines in no loading document with status New.
    for (int i = 0; i < sent.size(); ++i) {
        const QStringList s = sent.at(i).split(u'\t');
        const QStringList g = after.at(before.size() + i).split(u'\t');
        QCOMPARE(g.mid(0, 6), s.mid(0, 6));
        // mid(6) runs to the end of the row, so an added output column fails here too. The values
        // are packages, loading document and status.
        QCOMPARE(g.mid(6), (QStringList{u"0"_s, u"-1"_s, u"0"_s}));
    }
    // The file stays as it was: a second import reads it again.
    QCOMPARE(cli({u"--config"_s, m_receiver, u"import"_s, u"--order"_s, u"3"_s, file}).code, 0);
}

void TestCliExchange::failures_data()
{
    // An "@" in args stands for the temporary directory, which is not known when the table is
    // written as literals. In these rows exit code 2 goes with a malformed command line, and 1
    // with a well-formed command that fails on its data.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("no order") << u"sender"_s
                              << QStringList{u"export"_s, u"--order"_s, u"9999"_s, u"--out"_s, u"@/x.ndb"_s}
                              << 1 << u"No order 9999"_s;
    QTest::newRow("empty range") << u"sender"_s
                                 << QStringList{u"export"_s, u"--order"_s,      u"1"_s,   u"--from-package"_s,
                                                u"900"_s,    u"--to-package"_s, u"901"_s, u"--out"_s,
                                                u"@/y.ndb"_s}
                                 << 1 << u"No..."_s;
    // plain.ndb exists because failures() writes it before running the command.
    QTest::newRow("never overwrites")
        << u"sender"_s << QStringList{u"export"_s, u"--order"_s, u"1"_s, u"--out"_s, u"@/plain.ndb"_s} << 1
        << u"already exists"_s;
    QTest::newRow("not a transfer file")
        << u"receiver"_s << QStringList{u"import"_s, u"--order"_s, u"2"_s, u"@/plain.ndb"_s} << 1
        << u"Cann't find data"_s;
    // No row creates x.ndb, so the expected message also shows that the bad order number is
    // reported rather than the absent file.
    QTest::newRow("bad number") << u"receiver"_s
                                << QStringList{u"import"_s, u"--order"_s, u"two"_s, u"@/x.ndb"_s} << 2
                                << u"whole number"_s;
    QTest::newRow("no file") << u"receiver"_s << QStringList{u"import"_s, u"--order"_s, u"2"_s} << 2
                             << u"Usage"_s;
    QTest::newRow("header only") << u"receiver"_s
                                 << QStringList{u"import"_s, u"--order"_s, u"2"_s, u"@/header-only.ndb"_s}
                                 << 1 << u"no order lines"_s;
    QTest::newRow("negative pile weight")
        << u"receiver"_s << QStringList{u"import"_s, u"--order"_s, u"2"_s, u"@/negative-pile.ndb"_s} << 1
        << u"Line 2 of the transfer file weighs -5000 kg"_s;
    QTest::newRow("negative weight of a missing item")
        << u"receiver"_s << QStringList{u"import"_s, u"--order"_s, u"2"_s, u"@/missing-item.ndb"_s} << 1
        << u"Line 2 of the transfer file weighs -500 kg"_s;
    // The weight has to appear in full, not shortened to a form such as 1e+09.
    QTest::newRow("absurd pile weight")
        << u"receiver"_s << QStringList{u"import"_s, u"--order"_s, u"2"_s, u"@/huge-pile.ndb"_s} << 1
        << u"weighs 999999999 kg"_s;
}

void TestCliExchange::failures()
{
    QFETCH(QString, who);
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Written again for each row, so no row depends on what an earlier command did to it. It must
    // be closed before the command starts, or the text could still sit in this process's buffer.
    QFile plain(m_dir.filePath(u"plain.ndb"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("not a database\n");
    plain.close();
    for (QString &a : args)
        a.replace(u"@"_s, m_dir.path());
    const QString ini = who == u"sender" ? m_sender : m_receiver;
    // Taken from the receiver whichever side runs the command, as order 2 there is the target of
    // the import rows.
    const QString before = shown(m_receiver, 2);
    const Run r = cli(QStringList{u"--config"_s, ini} + args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY2(!r.out.contains(u"Imported"_s), qPrintable(r.out));
    QCOMPARE(shown(m_receiver, 2), before);
}

void TestCliExchange::mailTestReportsConnectFailure()
{
    {
        const auto settings = base::Settings::load(m_sender);
        // The inner block ends this connection before the command line program opens the same
        // database in its own process.
        auto db = db::Database::open(db::connectionOptions(settings));
        exchange::MailSettings account;
        account.from = u"office@drusk.example"_s;
        account.host = u"127.0.0.1"_s;
        // A loopback port without a listener refuses the connection at once, so the test needs
        // neither a network nor a mail server.
        account.port = u"1"_s; // nobody listens there
        account.login = u"office"_s;
        account.password = u"secret"_s;
        QVERIFY(exchange::MailSettingsStore::save(*db, account));
    }
    const Run r = cli({u"--config"_s, m_sender, u"mail-test"_s, u"--to"_s, u"supplier@steel.example"_s});
    QCOMPARE(r.code, 1);
    // The spelling is the program's own and is matched literally, at the very start of the error
    // output.
    QVERIFY2(r.err.startsWith(u"Errr Connect :"_s), qPrintable(r.err));
    // The account is still stored, so the different code comes from leaving out --to.
    QCOMPARE(cli({u"--config"_s, m_sender, u"mail-test"_s}).code, 2);
}

QTEST_GUILESS_MAIN(TestCliExchange)
#include "test_cli_exchange.moc"
