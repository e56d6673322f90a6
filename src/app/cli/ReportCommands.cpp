/*
 * Writes a generated demonstration report to one file and then says how many pages it has. The
 * ending of the output name picks the path: .rtf runs the report into a collector and writes the
 * collected pages afterwards, while .xlsx and any other ending hand the report to an exporter that
 * runs it. Both paths leave their page count for the closing message, and both return 1 with a
 * message when the run or the writing fails.
 */
#include "app/cli/CliCommand.h"
#include "report/DemoReport.h"
#include "report/PageCollector.h"
#include "report/PdfExport.h"
#include "report/RtfExport.h"
#include "report/XlsxExport.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// The demonstration report; .rtf goes through the same
// laid-out pages as the preview's export.
int reportDemo(CliContext &ctx)
{
    const int rows = int(ctx.args.number(u"rows"_s, 60));
    const bool rightToLeft = ctx.args.has(u"rtl"_s);
    const QString out = ctx.args.argument(0);

    report::DemoReport demo(rows);
    if (rightToLeft)
        demo.report().setLayoutDirection(Qt::RightToLeft);
    QString error;
    int pages = 0;
    if (out.endsWith(u".rtf"_s, Qt::CaseInsensitive)) {
        report::PageCollector collector;
        // The collector holds the whole report only after a completed run, so writePages comes
        // second; a run that stops early leaves before any RTF is written.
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
        // Set before write, because the export performs the run; the page number is taken at its
        // end, as there is no page list to count here.
        demo.report().setAfterRun([&]() { last = demo.report().currentPage(); });
        const bool xlsx = out.endsWith(u".xlsx"_s, Qt::CaseInsensitive);
        const report::RunResult result = xlsx ? report::XlsxExport::write(demo.report(), out, &error)
                                              : report::PdfExport::write(demo.report(), out, &error);
        // A run can end early without an error text, so an empty one gets a general message.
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
    commands.append(
        {u"report-demo"_s,
         u"a generated multi-page report that shows every part of the report engine"_s,
         {{u"rows"_s, u"N"_s, u"how many rows (default: 60)"_s, false, false, wholeNumber(0, 1000000)},
          {u"rtl"_s, {}, u"lay the report out right to left"_s}},
         {{u"OUT.pdf|OUT.xlsx|OUT.rtf"_s, u"the file to write; its ending chooses the kind"_s, true,
           fileName()}},
         reportDemo,
         [](const CliArgs &) { return true; }});
}

} // namespace cli
