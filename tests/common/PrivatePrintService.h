#pragma once

// A print service of the test's own: a private cupsd (its own configuration folder, spool, logs and a
// free loopback port) with two queues, each in front of a virtual IPP printer (ippeveprinter) that
// keeps every job it receives as a file. The system's print service is never touched: CUPS_SERVER
// points this process and its children at the private one.
//
// The programs come from Debian's cups-daemon, cups-ipp-utils, cups-client and dbus-daemon, which
// scripts/install-deps.sh installs. Without them start() fails, and so does the test, unless
// BENDWRIGHT_SKIP_PRINT_SERVICE_TESTS=1 says this machine cannot run them (for developers only).
#include <QHash>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace testing {

class PrivatePrintService
{
public:
    // The two queues: A4 sheets, and 100 x 150 mm labels.
    static constexpr const char *A4Queue = "BwA4";
    static constexpr const char *LabelQueue = "BwLabel";
    static constexpr double LabelWidthMm = 100;
    static constexpr double LabelLengthMm = 150;

    PrivatePrintService();
    ~PrivatePrintService(); // stops every process it started
    PrivatePrintService(const PrivatePrintService &) = delete;
    PrivatePrintService &operator=(const PrivatePrintService &) = delete;

    // Starts the service and its printers; false with the reason in error().
    bool start();
    QString error() const { return m_error; }
    // The developer's explicit "this machine has no CUPS tools": the tests skip instead of failing.
    static bool skipRequested();

    // Runs one of the service's own administration programs (lpadmin, cupsreject, cupsdisable...)
    // against the private service; false with its output in error() when it fails.
    bool admin(const QString &program, const QStringList &arguments);

    // The jobs the printer behind the queue has received whole so far, oldest first.
    QStringList receivedJobs(const QString &queue) const;
    // Waits until the printer has received more than `before` jobs; the newest, or empty when none
    // came within a generous time (the test then fails on what it did not get).
    QString waitForJob(const QString &queue, qsizetype before) const;
    // The job's attributes as the printer got them ("IPP_COPIES" -> "2").
    static QHash<QString, QString> jobAttributes(const QString &job);

private:
    struct Printer
    {
        QString queue;
        QString folder;
        int port = 0;
    };

    bool startProcess(QProcess &process, const QString &program, const QStringList &arguments,
                      const QString &name);
    bool waitForPort(QProcess &process, int port, const QString &name);
    const Printer *printer(const QString &queue) const;

    QTemporaryDir m_dir;
    QString m_error;
    int m_port = 0;
    std::vector<std::unique_ptr<QProcess>> m_processes; // stopped in reverse order
    QList<Printer> m_printers;
};

// What a PDF is made of, as poppler reads it.
struct PdfFacts
{
    int pages = 0;
    QList<QSizeF> pageSizesPt; // each page's size in points, as the file gives it
    QString text;              // pdftotext -layout
};
PdfFacts pdfFacts(const QString &pdf);
// The pages rasterised at 150 dpi in grey.
QList<QImage> pdfPages(const QString &pdf);
// The share (0 to 1) of pixels that differ visibly between two pages; 1 when their sizes differ.
double differentPixels(const QImage &a, const QImage &b);
// What a printer received against the PDF export of the same job: page count, each page's size, the
// text, and the pages at 150 dpi with at most 0.5 % of the pixels different. Empty when they agree,
// else the first difference.
QString differenceFromExport(const QString &received, const QString &exported);

} // namespace testing
