/*
 * Lists the print service's queues for the printers command and gives the other commands printPdf,
 * which has a caller's function write a PDF and submits it to a queue. Both write their failures
 * to ctx.err themselves.
 */
#include "app/cli/CliCommand.h"
#include "report/PrintService.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

QString millimetres(double mm)
{
    // A whole size is shown without decimals and others with one: 210 gives "210" and 215.9 gives
    // "215.9".
    return QString::number(mm, 'f', mm == std::floor(mm) ? 0 : 1);
}

// The queues of the print service with their papers, one queue per line.
int runPrinters(CliContext &ctx)
{
    QString error;
    const QList<report::PrintQueue> queues = report::PrintService::queues(&error);
    // The error text decides, not the empty list: a service without queues is a valid answer with
    // exit code 0.
    if (!error.isEmpty()) {
        ctx.err << error << '\n';
        return 1;
    }
    if (queues.isEmpty()) {
        ctx.out << "The print service has no queue.\n";
        return 0;
    }
    for (const report::PrintQueue &q : queues) {
        QStringList papers;
        for (const report::QueuePaper &p : q.papers)
            papers << u"%1 (%2 x %3 mm)"_s.arg(p.name, millimetres(p.sizeMm.width()),
                                               millimetres(p.sizeMm.height()));
        ctx.out << q.name << (q.isDefault ? " default" : "") << (q.accepting ? "" : " not-accepting") << '\t'
                << (papers.isEmpty() ? u"-"_s : papers.join(u", "_s)) << '\n';
    }
    return 0;
}

} // namespace

// Returns the job number, or 0 after a failure that is already reported, so callers only set their
// exit code. When write returns false it should have filled error, the only text the user then
// sees.
int printPdf(CliContext &ctx, const QString &title, const QSizeF &paperMm,
             const std::function<bool(const QString &path, QString *error)> &write)
{
    const QString queue = ctx.args.value(u"printer"_s);
    const int copies = int(ctx.args.number(u"copies"_s, 1));
    // The folder and the PDF in it are deleted when dir goes out of scope, so submitPdf must be
    // done with the file when it returns.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ctx.err << "No temporary folder for the print job: " << dir.errorString() << '\n';
        return 0;
    }
    const QString pdf = dir.filePath(u"job.pdf"_s);
    QString error;
    if (!write(pdf, &error)) {
        ctx.err << error << '\n';
        return 0;
    }
    const report::PrintJobResult job = report::PrintService::submitPdf(queue, pdf, title, copies, paperMm);
    if (!job.accepted()) {
        ctx.err << "The print service refused the job on " << queue << ": " << job.error << '\n';
        return 0;
    }
    ctx.out << "Printed on " << queue << " as job " << job.jobId;
    if (copies > 1)
        ctx.out << " (" << copies << " copies)";
    ctx.out << '\n';
    return job.jobId;
}

void registerPrintCommands(CliCommandList &commands)
{
    commands << CliCommand{u"printers"_s,
                           u"the queues of the system's print service and the papers each offers"_s,
                           {},
                           {},
                           runPrinters};
}

} // namespace cli
