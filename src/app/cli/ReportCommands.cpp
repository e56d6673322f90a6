#include "app/cli/CliCommand.h"
#include "report/DemoReport.h"
#include "report/PageCollector.h"
#include "report/PdfExport.h"
#include "report/RtfExport.h"
#include "report/XlsxExport.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// report-demo OUT.pdf [--rows N] [--rtl]: the demonstration report; .rtf goes through the same
// laid-out pages as the preview's export.
int reportDemo(CliContext &ctx)
{
    QStringList args = ctx.args;
    int rows = 60;
    bool rowsGiven = false;
    const QString rowsText = takeOption(args, u"--rows"_s, &rowsGiven);
    const bool rightToLeft = takeFlag(args, u"--rtl"_s);
    const QString out = plainArguments(args, 1).value(0);
    if (out.isEmpty()) {
        ctx.err << "Usage: report-demo OUT.pdf|OUT.xlsx|OUT.rtf [--rows N] [--rtl]\n";
        return 2;
    }
    if (rowsGiven) {
        bool ok = false;
        rows = rowsText.toInt(&ok);
        if (!ok || rows < 0 || rows > 1000000) {
            ctx.err << "--rows needs a whole number from 0 to 1000000\n";
            return 2;
        }
    }

    report::DemoReport demo(rows);
    if (rightToLeft)
        demo.report().setLayoutDirection(Qt::RightToLeft);
    QString error;
    int pages = 0;
    if (out.endsWith(u".rtf"_s, Qt::CaseInsensitive)) {
        report::PageCollector collector;
        if (demo.report().run(collector) != report::RunResult::Completed) {
            ctx.err << "The report did not complete.\n";
            return 1;
        }
        pages = int(collector.pages().size());
        if (!report::RtfExport::writePages(collector.pages(), out, &error)) {
            ctx.err << error << '\n';
            return 1;
        }
    } else {
        // PDF and workbook are written page by page as the report runs: no page is kept.
        int last = 0;
        demo.report().setAfterRun([&]() { last = demo.report().currentPage(); });
        const bool xlsx = out.endsWith(u".xlsx"_s, Qt::CaseInsensitive);
        const report::RunResult result = xlsx ? report::XlsxExport::write(demo.report(), out, &error)
                                              : report::PdfExport::write(demo.report(), out, &error);
        if (result != report::RunResult::Completed) {
            ctx.err << (error.isEmpty() ? u"The report did not complete."_s : error) << '\n';
            return 1;
        }
        pages = last;
    }
    ctx.out << "Wrote " << out << " (" << pages << " pages)\n";
    return 0;
}

} // namespace

void registerReportCommands(CliCommandList &commands)
{
    commands.append({u"report-demo"_s, u"report-demo OUT.pdf|OUT.xlsx|OUT.rtf [--rows N] [--rtl]"_s,
                     reportDemo, [](const QStringList &) { return true; }});
}

} // namespace cli
