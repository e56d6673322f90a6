#include "report/PdfExport.h"

#include "report/PagedDeviceSink.h"

#include <QFile>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr int kPdfResolution = 1200;

void prepare(QPdfWriter &writer, const QString &title)
{
    writer.setResolution(kPdfResolution);
    writer.setCreator(u"Bendwright"_s);
    writer.setTitle(title);
}

} // namespace

RunResult PdfExport::write(ReportDocument &report, const QString &path, QString *error)
{
    RunResult result = RunResult::Stopped;
    bool ok = false;
    {
        QPdfWriter writer(path);
        prepare(writer, report.title());
        PagedDeviceSink sink(writer);
        result = report.run(sink);
        ok = sink.finish();
    }
    if (result == RunResult::Cancelled) {
        QFile::remove(path);
        return result;
    }
    if (!ok || result != RunResult::Completed) {
        if (error)
            *error = tr("The file %1 could not be written.").arg(path);
        return RunResult::Stopped;
    }
    return result;
}

bool PdfExport::writePages(const std::vector<ReportPage> &pages, const QString &path, QString *error)
{
    bool ok = true;
    {
        QPdfWriter writer(path);
        prepare(writer, QString());
        PagedDeviceSink sink(writer);
        for (const ReportPage &page : pages) {
            if (!sink.paintPage(page)) {
                ok = false;
                break;
            }
        }
        ok = sink.finish() && ok;
    }
    if (!ok && error)
        *error = tr("The file %1 could not be written.").arg(path);
    return ok;
}

} // namespace report
