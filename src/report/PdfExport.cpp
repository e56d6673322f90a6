/*
 * Writes a PDF through base::replaceFile(), whose callback fills the part path it is given and
 * reports whether that worked. write() runs the report directly into a PagedDeviceSink, while
 * writePages() feeds the sink finished pages. Both accept the file only if the sink finished and
 * the file is not empty.
 */
#include "report/PdfExport.h"

#include "base/OutputFile.h"
#include "report/PagedDeviceSink.h"

#include <QFileInfo>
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
    // Stays Stopped if the callback never gets as far as running the report.
    RunResult result = RunResult::Stopped;
    const base::WrittenFile written = base::replaceFile(path, [&](const QString &part, QString *why) {
        bool ok = false;
        {
            // The inner scope destroys the sink, then the writer, before the file's size is read
            // below.
            QPdfWriter writer(part);
            prepare(writer, report.title());
            PagedDeviceSink sink(writer);
            result = report.run(sink);
            ok = sink.finish();
        }
        if (ok && result == RunResult::Completed && QFileInfo(part).size() > 0)
            return true;
        *why = tr("The file %1 could not be written.").arg(path);
        return false;
    });
    // Checked before written.ok, because a cancelled run also makes the callback return false; the
    // caller gets Cancelled and error stays untouched.
    if (result == RunResult::Cancelled)
        return result;
    if (!written.ok) {
        if (error)
            *error = written.error;
        return RunResult::Stopped;
    }
    return RunResult::Completed;
}

bool PdfExport::writePages(const std::vector<ReportPage> &pages, const QString &path, QString *error)
{
    const base::WrittenFile written = base::replaceFile(path, [&](const QString &part, QString *why) {
        bool ok = true;
        {
            QPdfWriter writer(part);
            prepare(writer, QString());
            PagedDeviceSink sink(writer);
            for (const ReportPage &page : pages) {
                if (!sink.paintPage(page)) {
                    ok = false;
                    break;
                }
            }
            // finish() stands first so that it runs even when a page failed; with no pages it
            // returns false.
            ok = sink.finish() && ok;
        }
        if (ok && QFileInfo(part).size() > 0)
            return true;
        *why = tr("The file %1 could not be written.").arg(path);
        return false;
    });
    if (!written.ok && error)
        *error = written.error;
    return written.ok;
}

} // namespace report
