// Printing through a real print service, end to end: a private cupsd with an A4 and a label printer
// that keep what they receive. The windows' print path (the preview's Print, through Qt's printer)
// must deliver the pages the PDF export makes; the print service layer lists the queues with their
// papers, submits jobs and reports a refusal in the service's own words.
#include "CliRunner.h"
#include "PrivatePrintService.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"
#include "printing/OrderSheet.h"
#include "printing/OrderSheetReport.h"
#include "printing/TicketQuery.h"
#include "printing/TicketReport.h"
#include "printing/TicketSettings.h"
#include "report/PdfExport.h"
#include "report/PrintService.h"
#include "report/ui/ReportPreview.h"
#include "shapes/MandrelDiameters.h"
#include "widgets/Messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using testing::PrivatePrintService;

const QString kA4 = QString::fromLatin1(PrivatePrintService::A4Queue);
const QString kLabel = QString::fromLatin1(PrivatePrintService::LabelQueue);

enum class Kind { TicketsA4, TicketsLabel, OrderSheet, LoadingDocument };

// One document as a window prints it, kept alive with everything it refers to.
struct Document
{
    std::unique_ptr<printing::TicketReport> tickets;
    std::unique_ptr<printing::OrderSheet> sheet;
    std::unique_ptr<printing::OrderSheetDocument> sheetDocument;
    int printed = 0; // how often the document was told the printer took it

    report::ReportDocument &document()
    {
        return tickets ? static_cast<report::ReportDocument &>(tickets->report()) : sheetDocument->document();
    }
};

} // namespace

class TestPrintService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void queuesAndPapers();
    void windowPrintReachesThePrinter_data();
    void windowPrintReachesThePrinter();
    void refusals_data();
    void refusals();
    void stoppedQueueStillAccepts();
    void copiesAndPaperTravelWithTheJob();

private:
    std::unique_ptr<Document> make(Kind kind);

    PrivatePrintService m_service;
    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<printing::TicketSettings> m_ticketSettings;
    shapes::MandrelDiameters m_mandrels;
    qint64 m_order = 0;
    qint64 m_doc = 0;
};

void TestPrintService::initTestCase()
{
    if (PrivatePrintService::skipRequested())
        QSKIP("BENDWRIGHT_SKIP_PRINT_SERVICE_TESTS=1: this machine cannot run a print service");
    QVERIFY2(m_service.start(), qPrintable(m_service.error()));
    // The A4 queue is the service's default: the order sheet prints on the default printer.
    QVERIFY2(m_service.admin(u"lpadmin"_s, {u"-d"_s, kA4}), qPrintable(m_service.error()));

    QVERIFY(testing::cli({u"demo"_s, m_dir.path()}).code == 0);
    m_ini = m_dir.filePath(u"Bendwright.ini"_s);
    {
        // The label stock of the label printer: one ticket per label.
        QFile ini(m_ini);
        QVERIFY(ini.open(QIODevice::Append));
        ini.write(u"\npLength=%1\npWidth=%2\nBandSize=1\n"_s.arg(PrivatePrintService::LabelLengthMm)
                      .arg(PrivatePrintService::LabelWidthMm)
                      .toUtf8());
    }
    const base::Settings settings = base::Settings::load(m_ini);
    m_ticketSettings =
        std::make_unique<printing::TicketSettings>(printing::TicketSettings::fromSettings(settings));
    m_db = db::Database::open(db::connectionOptions(settings));
    // A small order keeps the pages few; a loading document with its lines.
    m_order = db::Query::scalar(*m_db, u"SELECT OrderNum FROM OrderItems GROUP BY OrderNum HAVING COUNT(*) "
                                       "BETWEEN 3 AND 6 ORDER BY OrderNum LIMIT 1"_s)
                  .toLongLong();
    m_doc = db::Query::scalar(*m_db, u"SELECT MIN(WKey) FROM OrderItems WHERE WKey > 0"_s).toLongLong();
    QVERIFY(m_order > 0 && m_doc > 0);
}

std::unique_ptr<Document> TestPrintService::make(Kind kind)
{
    auto d = std::make_unique<Document>();
    if (kind == Kind::TicketsA4 || kind == Kind::TicketsLabel) {
        printing::TicketSelection selection;
        selection.orderKey = m_order;
        const QList<printing::TicketRow> rows = printing::loadTicketRows(*m_db, selection);
        printing::TicketHeader header;
        header.orderNum = m_order;
        header.customer = u"לקוח בדיקה"_s;
        header.site = u"Site"_s;
        const auto paper =
            kind == Kind::TicketsA4 ? printing::TicketPaper::A4 : printing::TicketPaper::Custom;
        d->tickets = std::make_unique<printing::TicketReport>(rows, header, printing::TicketOptions{},
                                                              m_ticketSettings->page(paper), m_mandrels);
        Document *raw = d.get();
        d->tickets->setPrintedHandler([raw] { ++raw->printed; });
        return d;
    }
    printing::OrderSheetRequest request;
    request.orderNum = m_order;
    if (kind == Kind::LoadingDocument) {
        const auto document = printing::OrderSheet::loadingDocument(*m_db, m_doc);
        if (!document)
            return nullptr;
        request.orderNum = document->orderNum;
        request.loadingDocument = document->print;
    }
    d->sheet = std::make_unique<printing::OrderSheet>(
        printing::OrderSheet::load(*m_db, request, *m_ticketSettings, u"Bendwright"_s));
    d->sheetDocument = std::make_unique<printing::OrderSheetDocument>(*d->sheet, m_mandrels);
    d->sheetDocument->setLayoutDirection(Qt::RightToLeft);
    Document *raw = d.get();
    d->document().setPrintedListener([raw] { ++raw->printed; });
    return d;
}

void TestPrintService::queuesAndPapers()
{
    QString error;
    const QList<report::PrintQueue> queues = report::PrintService::queues(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(queues.size(), 2);
    for (const report::PrintQueue &q : queues) {
        QVERIFY(q.accepting);
        QCOMPARE(q.papers.size(), 1);
        const QSizeF size = q.papers.first().sizeMm;
        if (q.name == kA4) {
            QVERIFY(q.isDefault);
            // The service may add a variant to the name ("_borderless": the paper has no margins).
            QVERIFY2(q.papers.first().name.startsWith(u"iso_a4_210x297mm"_s),
                     qPrintable(q.papers.first().name));
            QCOMPARE(size, QSizeF(210, 297));
        } else {
            QCOMPARE(q.name, kLabel);
            QVERIFY(!q.isDefault);
            QCOMPARE(size, QSizeF(PrivatePrintService::LabelWidthMm, PrivatePrintService::LabelLengthMm));
        }
    }
}

void TestPrintService::windowPrintReachesThePrinter_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("printerName"); // empty: the service's default, as the order sheet prints
    QTest::addColumn<QString>("queue");
    QTest::newRow("tickets on A4") << Kind::TicketsA4 << kA4 << kA4;
    QTest::newRow("tickets on labels") << Kind::TicketsLabel << kLabel << kLabel;
    QTest::newRow("order sheet") << Kind::OrderSheet << QString() << kA4;
    QTest::newRow("loading document") << Kind::LoadingDocument << QString() << kA4;
}

void TestPrintService::windowPrintReachesThePrinter()
{
    QFETCH(Kind, kind);
    QFETCH(QString, printerName);
    QFETCH(QString, queue);
    const auto job = make(kind);
    QVERIFY(job);
    const QString exported = m_dir.filePath(u"export.pdf"_s);
    QString error;
    QVERIFY2(report::PdfExport::write(job->document(), exported, &error) == report::RunResult::Completed,
             qPrintable(error));

    const qsizetype before = m_service.receivedJobs(queue).size();
    widgets::MessageCatcher messages;
    report::ReportPreview preview(job->document());
    preview.setPrinterName(printerName);
    QVERIFY(preview.print());
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(job->printed, 1);
    const QString difference = testing::differenceFromExport(m_service.waitForJob(queue, before), exported);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPrintService::refusals_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("reject"); // the administrator stops the queue taking jobs (cupsreject)
    QTest::addColumn<QString>("serviceText");
    QTest::newRow("queue not accepting jobs") << kLabel << true << u"not accepting jobs"_s;
    QTest::newRow("unknown queue") << u"NoSuchPrinter"_s << false << u"does not exist"_s;
}

void TestPrintService::refusals()
{
    QFETCH(QString, queue);
    QFETCH(bool, reject);
    QFETCH(QString, serviceText);
    if (reject)
        QVERIFY2(m_service.admin(u"cupsreject"_s, {queue}), qPrintable(m_service.error()));
    const auto restore = qScopeGuard([&] {
        if (reject)
            m_service.admin(u"cupsaccept"_s, {queue});
    });
    const qsizetype before = m_service.receivedJobs(kLabel).size();

    // The service layer: no job number, the service's own words.
    const QString pdf = m_dir.filePath(u"refused.pdf"_s);
    auto job = make(Kind::TicketsLabel);
    QVERIFY(report::PdfExport::write(job->document(), pdf) == report::RunResult::Completed);
    const report::PrintJobResult result = report::PrintService::submitPdf(queue, pdf, u"Refused"_s);
    QVERIFY(!result.accepted());
    QVERIFY2(result.error.contains(serviceText), qPrintable(result.error));

    // The window: a warning with the service's words, and the tickets do not count as printed.
    widgets::MessageCatcher messages;
    report::ReportPreview preview(job->document());
    preview.setPrinterName(queue);
    QVERIFY(!preview.print());
    QCOMPARE(job->printed, 0);
    QCOMPARE(messages.messages.size(), 1);
    // A queue the service does not list is refused before anything is sent, naming the queue.
    QVERIFY2(messages.texts().first().contains(reject ? serviceText : queue),
             qPrintable(messages.texts().first()));
    QCOMPARE(m_service.receivedJobs(kLabel).size(), before);
}

void TestPrintService::stoppedQueueStillAccepts()
{
    // A stopped queue (cupsdisable) keeps jobs until it is started again: that is no refusal.
    QVERIFY2(m_service.admin(u"cupsdisable"_s, {kLabel}), qPrintable(m_service.error()));
    const qsizetype before = m_service.receivedJobs(kLabel).size();
    const QString pdf = m_dir.filePath(u"held.pdf"_s);
    auto job = make(Kind::TicketsLabel);
    QVERIFY(report::PdfExport::write(job->document(), pdf) == report::RunResult::Completed);
    const report::PrintJobResult result = report::PrintService::submitPdf(kLabel, pdf, u"Held"_s);
    QVERIFY2(result.accepted(), qPrintable(result.error));
    QVERIFY(result.jobId > 0);
    QCOMPARE(m_service.receivedJobs(kLabel).size(), before);
    QVERIFY2(m_service.admin(u"cupsenable"_s, {kLabel}), qPrintable(m_service.error()));
    const QString difference = testing::differenceFromExport(m_service.waitForJob(kLabel, before), pdf);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPrintService::copiesAndPaperTravelWithTheJob()
{
    const qsizetype before = m_service.receivedJobs(kLabel).size();
    const QString pdf = m_dir.filePath(u"copies.pdf"_s);
    auto job = make(Kind::TicketsLabel);
    QVERIFY(report::PdfExport::write(job->document(), pdf) == report::RunResult::Completed);
    const report::PrintJobResult result = report::PrintService::submitPdf(
        kLabel, pdf, u"Copies"_s, 3,
        QSizeF(PrivatePrintService::LabelWidthMm, PrivatePrintService::LabelLengthMm));
    QVERIFY2(result.accepted(), qPrintable(result.error));
    const QString received = m_service.waitForJob(kLabel, before);
    QVERIFY(!received.isEmpty());
    const QHash<QString, QString> attributes = m_service.jobAttributes(received);
    QVERIFY2(attributes.value(u"IPP_COPIES"_s) == u"3"_s,
             qPrintable(QStringList(attributes.keys()).join(u' ')));
    // The printer gets the paper as its size (hundredths of a millimetre).
    const QString media = attributes.value(u"IPP_MEDIA_COL"_s);
    QVERIFY2(media.contains(u"media-size={x-dimension=10000 y-dimension=15000}"_s), qPrintable(media));
}

QTEST_MAIN(TestPrintService)
#include "test_print_service.moc"
