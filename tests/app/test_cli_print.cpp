// bendwright-cli printing through a real print service (a private cupsd with an A4 and a label printer
// that keep what they receive): what the printer gets is what --out writes, the order is stamped only
// once the service took the job, and a refusal exits 1 with the service's own words.
#include "CliRunner.h"
#include "PrivatePrintService.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"
#include "printing/TicketStamp.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using testing::cli;
using testing::CliRun;
using testing::PrivatePrintService;

// Queue names go into the data tables and command strings as QString. The rows of
// outOrPrinter_data spell a queue name out inside their commands instead, so a change to the
// constants does not reach them.
const QString kA4 = QString::fromLatin1(PrivatePrintService::A4Queue);
const QString kLabel = QString::fromLatin1(PrivatePrintService::LabelQueue);

} // namespace

// Qt Test runs the slots in the order declared here, and they share one print service, one demo
// database and one order. Jobs and stamps therefore carry over from test to test. That is why job
// counts are compared with a count taken just before the run, and why the tests that look at the
// stamp call clearStamp() first.
class TestCliPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printers();
    void printedAsExported_data();
    void printedAsExported();
    void ticketsStampedOnceAccepted();
    void refusals_data();
    void refusals();
    void copies();
    void outOrPrinter_data();
    void outOrPrinter();

private:
    QStringList withConfig(const QString &command) const;
    void clearStamp();
    std::optional<printing::TicketStamp> stamp();

    PrivatePrintService m_service;
    QTemporaryDir m_dir;
    QString m_ini;
    qint64 m_order = 0;
    qint64 m_doc = 0;
};

// Builds what the other slots lean on: the service, the demo database, its settings file and the
// two keys. A skip or a failed check here keeps the test functions from running at all.
void TestCliPrint::initTestCase()
{
    if (PrivatePrintService::skipRequested())
        QSKIP("BENDWRIGHT_SKIP_PRINT_SERVICE_TESTS=1: this machine cannot run a print service");
    QVERIFY2(m_service.start(), qPrintable(m_service.error()));
    // printers() expects the word "default" after the A4 queue and not after the label queue, so
    // the default has to be set before it runs.
    QVERIFY2(m_service.admin(u"lpadmin"_s, {u"-d"_s, kA4}), qPrintable(m_service.error()));
    QVERIFY(cli({u"demo"_s, m_dir.path()}).code == 0);
    m_ini = m_dir.filePath(u"Bendwright.ini"_s);
    {
        // The inner block closes the file, and so flushes it, before Settings::load and the tool
        // read it. The leading newline keeps the first key off an unterminated last line.
        QFile ini(m_ini);
        QVERIFY(ini.open(QIODevice::Append));
        ini.write(u"\npLength=%1\npWidth=%2\nBandSize=1\n"_s.arg(PrivatePrintService::LabelLengthMm)
                      .arg(PrivatePrintService::LabelWidthMm)
                      .toUtf8());
    }
    // Opened through the same settings file that withConfig() hands to the tool, so the keys
    // picked below exist in the database the tool reads.
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
    // Picks the lowest order number that has three to six lines, so repeated runs over the same
    // data take the same order. A missing result would leave 0, which the check below rejects.
    m_order = db::Query::scalar(*db, u"SELECT OrderNum FROM OrderItems GROUP BY OrderNum HAVING COUNT(*) "
                                     "BETWEEN 3 AND 6 ORDER BY OrderNum LIMIT 1"_s)
                  .toLongLong();
    m_doc = db::Query::scalar(*db, u"SELECT MIN(WKey) FROM OrderItems WHERE WKey > 0"_s).toLongLong();
    QVERIFY(m_order > 0 && m_doc > 0);
}

// Turns a row's command into arguments, with the settings file in front. Words are cut at spaces,
// so no argument may contain one. The placeholders are case-sensitive: with order 12, "order-sheet
// --order ORDER" becomes "order-sheet", "--order", "12", and the lower-case words stay as they
// are.
QStringList TestCliPrint::withConfig(const QString &command) const
{
    QStringList args{u"--config"_s, m_ini};
    for (QString word : command.split(u' ', Qt::SkipEmptyParts))
        args << word.replace(u"ORDER"_s, QString::number(m_order)).replace(u"DOC"_s, QString::number(m_doc));
    return args;
}

// Puts the order back to the unprinted state, a NULL date and user 0, which stamp() must read as
// no stamp. Without it a stamp left by an earlier ticket run would hide whether the run under test
// wrote one.
void TestCliPrint::clearStamp()
{
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
    db::Query(*db, u"UPDATE \"Order\" SET CardPrintDate = NULL, CardPrintUser = 0 WHERE OrderKey = :k"_s)
        .bind(u"k"_s, m_order)
        .exec();
}

// Reads the stamp from the database on every call, because the tool writes it there and nothing in
// this object is updated. The result is empty while the order has no stamp.
std::optional<printing::TicketStamp> TestCliPrint::stamp()
{
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
    return printing::readTicketStamp(*db, m_order);
}

void TestCliPrint::printers()
{
    const CliRun r = cli({u"printers"_s});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Exactly two lines are wanted, so a queue from outside the private service would fail here.
    QCOMPARE(lines.size(), 2);
    // The service may add a variant to a paper's name ("_borderless": the paper has no margins).
    QVERIFY2(QRegularExpression(u"^%1 default\\tiso_a4_210x297mm\\S* \\(210 x 297 mm\\)$"_s.arg(kA4),
                                QRegularExpression::MultilineOption)
                 .match(r.out)
                 .hasMatch(),
             qPrintable(r.out));
    // Multiline mode lets ^ and $ match at any line, so the order of the two queues does not
    // matter. The tab straight after the name also proves that this queue is not marked as the
    // default.
    QVERIFY2(QRegularExpression(u"^%1\\t\\S*_100x150mm\\S* \\(100 x 150 mm\\)$"_s.arg(kLabel),
                                QRegularExpression::MultilineOption)
                 .match(r.out)
                 .hasMatch(),
             qPrintable(r.out));
}

// Rows are built after initTestCase, yet they keep ORDER and DOC as placeholders, which
// withConfig() fills in when the command is run.
void TestCliPrint::printedAsExported_data()
{
    QTest::addColumn<QString>("command"); // without --out or --printer
    QTest::addColumn<QString>("queue");
    QTest::newRow("tickets on A4") << u"tickets --order ORDER --paper a4"_s << kA4;
    QTest::newRow("tickets on labels") << u"tickets --order ORDER --paper label"_s << kLabel;
    QTest::newRow("order sheet") << u"order-sheet --order ORDER --summary"_s << kA4;
    QTest::newRow("loading document") << u"loading-doc print --doc DOC --weights"_s << kA4;
    QTest::newRow("orders list") << u"orders --from 01/01/2000 --orders 1-1000000"_s << kA4;
}

// Runs the same command twice, first to a file and then to a queue, and compares the two results.
// The export file is reused from row to row, so the export has to succeed before it can serve as
// the reference.
void TestCliPrint::printedAsExported()
{
    QFETCH(QString, command);
    QFETCH(QString, queue);
    const QString exported = m_dir.filePath(u"export.pdf"_s);
    const CliRun out = cli(withConfig(command) << u"--out"_s << exported);
    QVERIFY2(out.code == 0, qPrintable(out.err));

    // Counted before printing, since waitForJob() needs it to tell the new job from those that
    // earlier rows left on the same queue.
    const qsizetype before = m_service.receivedJobs(queue).size();
    const CliRun printed = cli(withConfig(command) << u"--printer"_s << queue);
    QVERIFY2(printed.code == 0, qPrintable(printed.err));
    QVERIFY2(QRegularExpression(u"^Printed on %1 as job [1-9]\\d*$"_s.arg(queue),
                                QRegularExpression::MultilineOption)
                 .match(printed.out)
                 .hasMatch(),
             qPrintable(printed.out));
    // An empty text means no difference; otherwise the text itself becomes the failure message.
    const QString difference = testing::differenceFromExport(m_service.waitForJob(queue, before), exported);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCliPrint::ticketsStampedOnceAccepted()
{
    clearStamp();
    // Proves the starting state, so that the stamp found after the run can only come from that
    // run.
    QVERIFY(!stamp());
    const qsizetype before = m_service.receivedJobs(kLabel).size();
    const CliRun r = cli(withConfig(u"tickets --order ORDER --paper label --user 1 --printer "_s + kLabel));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Read as soon as the tool has exited and before waiting for the job to arrive, because the
    // stamp depends on acceptance and not on the finished print.
    const auto printed = stamp();
    QVERIFY(printed && printed->date.isValid());
    QCOMPARE(printed->userKey, 1);
    QVERIFY(!m_service.waitForJob(kLabel, before).isEmpty());
}

// Covers two kinds of refusal: a real queue that has been stopped, and a name the service does not
// know. serviceText is a fragment of the service's message, not the whole of it.
void TestCliPrint::refusals_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("reject"); // the administrator stops the queue taking jobs (cupsreject)
    QTest::addColumn<QString>("serviceText");
    QTest::newRow("tickets, queue not accepting jobs")
        << u"tickets --order ORDER --paper label --user 1"_s << kLabel << true << u"not accepting jobs"_s;
    QTest::newRow("tickets, unknown queue") << u"tickets --order ORDER --paper a4 --user 1"_s
                                            << u"NoSuchPrinter"_s << false << u"does not exist"_s;
    QTest::newRow("order sheet, queue not accepting jobs")
        << u"order-sheet --order ORDER"_s << kA4 << true << u"not accepting jobs"_s;
    QTest::newRow("orders list, unknown queue")
        << u"orders --from 01/01/2000"_s << u"NoSuchPrinter"_s << false << u"does not exist"_s;
}

void TestCliPrint::refusals()
{
    QFETCH(QString, command);
    QFETCH(QString, queue);
    QFETCH(bool, reject);
    QFETCH(QString, serviceText);
    clearStamp();
    if (reject)
        QVERIFY2(m_service.admin(u"cupsreject"_s, {queue}), qPrintable(m_service.error()));
    // A failed check returns from the function at once, so the queue is reopened by a guard.
    // Otherwise it would go on rejecting jobs and break later rows and copies().
    const auto restore = qScopeGuard([&] {
        if (reject)
            m_service.admin(u"cupsaccept"_s, {queue});
    });
    // Both queues are counted, whichever one the row names, so a job that strayed to the other
    // queue is noticed too.
    const qsizetype a4 = m_service.receivedJobs(kA4).size();
    const qsizetype label = m_service.receivedJobs(kLabel).size();
    const CliRun r = cli(withConfig(command) << u"--printer"_s << queue);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(u"refused"_s) && r.err.contains(serviceText), qPrintable(r.err));
    QVERIFY2(!r.out.contains(u"Printed"_s), qPrintable(r.out));
    // The order was cleared above, so any stamp here would mean that a refused print was recorded
    // as done.
    QVERIFY(!stamp());
    QCOMPARE(m_service.receivedJobs(kA4).size(), a4);
    QCOMPARE(m_service.receivedJobs(kLabel).size(), label);
}

void TestCliPrint::copies()
{
    const qsizetype before = m_service.receivedJobs(kA4).size();
    const CliRun r = cli(withConfig(u"order-sheet --order ORDER --copies 2 --printer "_s + kA4));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(u"(2 copies)"_s), qPrintable(r.out));
    const QString job = m_service.waitForJob(kA4, before);
    QVERIFY(!job.isEmpty());
    const auto attributes = PrivatePrintService::jobAttributes(job);
    // The number of copies must travel as an attribute of a single job.
    QCOMPARE(attributes.value(u"IPP_COPIES"_s), u"2"_s);
    const QString media = attributes.value(u"IPP_MEDIA_COL"_s);
    // IPP gives media sizes in hundredths of a millimetre, so 210 x 297 mm reads 21000 x 29700.
    QVERIFY2(media.contains(u"media-size={x-dimension=21000 y-dimension=29700}"_s), qPrintable(media));
}

void TestCliPrint::outOrPrinter_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("tickets with both")
        << u"tickets --order ORDER --out x.pdf --printer BwA4"_s << u"not both"_s;
    QTest::newRow("tickets with neither") << u"tickets --order ORDER"_s << u"--printer NAME"_s;
    QTest::newRow("sheet with neither") << u"order-sheet --order ORDER"_s << u"--printer NAME"_s;
    QTest::newRow("loading document with neither") << u"loading-doc print --doc DOC"_s << u"--printer NAME"_s;
    QTest::newRow("orders with both") << u"orders --out x.pdf --printer BwA4"_s << u"not both"_s;
    QTest::newRow("copies without a printer")
        << u"order-sheet --order ORDER --out x.pdf --copies 2"_s << u"--copies goes with --printer"_s;
    QTest::newRow("no copies") << u"order-sheet --order ORDER --printer BwA4 --copies 0"_s << u"--copies"_s;
}

// Mistakes in the command line exit with 2, unlike the service's refusals, which exit with 1. The
// x.pdf of the rows is a relative path, so the run is given m_dir and the same folder is then
// searched for a stray file.
void TestCliPrint::outOrPrinter()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    const qsizetype before = m_service.receivedJobs(kA4).size();
    const CliRun r = cli(withConfig(command), {}, m_dir.path());
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(m_dir.filePath(u"x.pdf"_s)));
    QCOMPARE(m_service.receivedJobs(kA4).size(), before);
}

QTEST_GUILESS_MAIN(TestCliPrint)
#include "test_cli_print.moc"
