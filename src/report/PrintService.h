#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSizeF>
#include <QString>

namespace report {

// One paper a queue offers: the service's own name for it and its size across and down.
struct QueuePaper
{
    QString name; // "iso_a4_210x297mm"
    QSizeF sizeMm;
};

// One queue of the system's print service.
struct PrintQueue
{
    QString name;
    QString description; // what the administrator wrote for it; may be empty
    bool isDefault = false;
    bool accepting = true; // false: the queue refuses new jobs (rejected by its administrator)
    QList<QueuePaper> papers;
};

// What the print service answered to a job.
struct PrintJobResult
{
    int jobId = 0; // the service's number of the job; 0 when it was not accepted
    QString error; // the service's own text when the job was refused
    bool accepted() const { return jobId > 0; }
};

// The system's print service (CUPS), reached the way its own client programs reach it: the server
// named by CUPS_SERVER or the client configuration. Jobs are PDF, made by the same code as the PDF
// export, so the printer gets the pages the export shows.
class PrintService final
{
    Q_DECLARE_TR_FUNCTIONS(PrintService)

public:
    // The queues and their papers; an empty list with the reason in `error` when the service did not
    // answer (an empty list without error: it has no queue).
    static QList<PrintQueue> queues(QString *error = nullptr);

    // Sends the PDF file to the queue. `paperMm`, when given, is asked for as the job's media so a
    // printer with several papers takes the right one. A stopped queue still accepts (the job waits);
    // an unknown queue or one that does not accept jobs is a refusal with the service's text.
    static PrintJobResult submitPdf(const QString &queue, const QString &pdfPath, const QString &title,
                                    int copies = 1, const QSizeF &paperMm = {});

    // The service's text when the last request this thread made to it failed, else empty: how a job
    // that Qt's printer handed to the service is known to have been refused.
    static QString lastRequestError();
};

} // namespace report
