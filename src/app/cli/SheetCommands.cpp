/*
 * Produces order sheets and loading documents as PDF files or print jobs. Each command turns its
 * options into one OrderSheetRequest, checks in the database that the order or document exists,
 * and hands over to a common writer that loads the sheet, outputs it and optionally lists its
 * totals. A range of orders skips the existence check and relies on the writer's test for an empty
 * sheet. Wrong option combinations are thrown as UsageError, which ends the program with 2, while
 * missing data and failed output return 1.
 */
#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "printing/OrderSheet.h"
#include "printing/OrderSheetReport.h"
#include "printing/TicketSettings.h"
#include "shapes/MandrelDiameters.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Loads the sheet, writes the PDF (or prints it) and, when asked, the totals band's figures as name=value
// lines.
int writeSheet(CliContext &ctx, db::Database &db, const printing::OrderSheetRequest &request,
               const QString &out, bool totals, const QString &title)
{
    // The settings supply the ticket settings, the company name and the mandrel diameters, so a
    // file and a print job show the same content.
    const base::Settings &settings = ctx.settings();
    const auto sheet = printing::OrderSheet::load(
        db, request, printing::TicketSettings::fromSettings(settings), settings.companyName());
    // Tested before any output, so an empty scope leaves an existing file as it was and sends
    // nothing to a printer.
    if (sheet.isEmpty()) {
        ctx.err << "No data to display: no line is in scope; nothing was written.\n";
        return 1;
    }
    const auto mandrels = shapes::MandrelDiameters::fromSettings(settings);
    if (ctx.args.has(u"printer"_s)) {
        // The sheet is always A4.
        const int job = printPdf(ctx, title, QSizeF(210, 297), [&](const QString &path, QString *error) {
            return printing::writeOrderSheetPdf(sheet, mandrels, path, error);
        });
        // Job number 0 stands for failure and becomes exit code 1; nothing more is printed here.
        if (job == 0)
            return 1;
    } else {
        QString error;
        if (!printing::writeOrderSheetPdf(sheet, mandrels, out, &error)) {
            ctx.err << error << '\n';
            return 1;
        }
        ctx.out << "Wrote " << out << " (" << sheet.totals().rows << (request.grouped ? " rows" : " lines")
                << (sheet.hasSummary() ? ", with the summary" : "") << ")\n";
    }
    // Reached only after the file or the print job succeeded, so figures on the output mean that
    // the sheet went out too.
    if (totals)
        for (const auto &[name, value] : sheet.totals().figures())
            ctx.out << name << '=' << value << '\n';
    return 0;
}

// One order's sheet, or the summary of a range of orders.
int runOrderSheet(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    // Comes first, so a call with unsuitable output options does not get as far as opening the
    // database.
    requireOutOrPrinter(args);
    const QString out = args.value(u"out"_s);
    printing::OrderSheetRequest request;
    request.orderNum = args.number(u"order"_s);
    request.options.summaryByProcess = args.has(u"summary"_s);
    const bool totals = args.has(u"totals"_s);
    request.grouped = args.has(u"group"_s);
    request.showRows = args.has(u"rows"_s);
    request.weighingOnly = args.has(u"weighing-only"_s);
    if (args.has(u"to"_s)) {
        request.orderNum2 = args.number(u"to"_s);
        // Equal numbers are allowed: --order 100 --to 100 is a range of one order, while --to 99
        // is refused. The message quotes the text as the user typed it.
        if (request.orderNum2 < request.orderNum)
            throw UsageError(
                u"--to takes an order number not below --order, not \"%1\""_s.arg(args.value(u"to"_s)));
        // Marks the request as a range even when both ends are equal; the existence check and the
        // title below depend on this flag, not on orderNum2.
        request.summaryOfAll = true;
    }

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    // Only a single order has to exist. A range may have gaps, and one without any line is caught
    // in writeSheet.
    if (!request.summaryOfAll && !db::OrderRepository(*dbase).find(request.orderNum)) {
        ctx.err << "No order " << request.orderNum << '\n';
        return 1;
    }
    const QString title = request.summaryOfAll
                              ? u"Orders %1-%2"_s.arg(request.orderNum).arg(request.orderNum2)
                              : u"Order %1"_s.arg(request.orderNum);
    return writeSheet(ctx, *dbase, request, out, totals, title);
}

// The loading document's sheet and its summary with the signature line.
int runLoadingDocPrint(CliContext &ctx)
{
    requireOutOrPrinter(ctx.args);
    const qint64 doc = ctx.args.number(u"doc"_s);
    const QString out = ctx.args.value(u"out"_s);
    const bool weights = ctx.args.has(u"weights"_s);
    const bool totals = ctx.args.has(u"totals"_s);
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    // Looks up the document first, because the order number and the print data of the request both
    // come from it; the user gives only the document's number.
    const auto document = printing::OrderSheet::loadingDocument(*dbase, doc);
    if (!document) {
        ctx.err << "No loading document " << doc << '\n';
        return 1;
    }
    printing::OrderSheetRequest request;
    request.orderNum = document->orderNum;
    request.loadingDocument = document->print;
    // Set after the copy from the document, as the assignment before it replaces the whole value
    // and would overwrite the choice made with --weights.
    request.loadingDocument->showWeights = weights;
    return writeSheet(ctx, *dbase, request, out, totals, u"Loading document %1"_s.arg(doc));
}

} // namespace

void registerSheetCommands(CliCommandList &commands)
{
    // Says that these commands paint, for every set of arguments; main then creates a
    // QGuiApplication instead of a QCoreApplication.
    const auto draws = [](const CliArgs &) { return true; };
    // Fetched once and shared by both commands; the entries 0 and 1 are placed by index, so the
    // list must hold at least two.
    const QList<OptionSpec> printers = printerOptions();
    const OptionSpec totals{u"totals"_s, {}, u"print the totals band's figures as name=value lines"_s};
    commands << CliCommand{
        u"order-sheet"_s,
        u"the order sheet (or the summary of a range of orders) as PDF, or printed"_s,
        {orderOption(),
         {u"to"_s, u"M"_s, u"the summary of the orders N to M"_s, false, false, wholeNumber()},
         {u"rows"_s, {}, u"the range's summary shows the rows too"_s, false, false, {}, u"to"_s},
         {u"weighing-only"_s,
          {},
          u"the range's summary keeps the lines in a loading document"_s,
          false,
          false,
          {},
          u"to"_s},
         {u"group"_s, {}, u"one row per group of equal lines"_s},
         {u"summary"_s, {}, u"add the summary by process and diameter"_s},
         totals,
         outOption(u"FILE.pdf"_s).optional(),
         printers.at(0),
         printers.at(1)},
        {},
        runOrderSheet,
        draws};
    commands << CliCommand{
        u"loading-doc print"_s,
        u"the loading document as PDF (or printed), with its summary and the signature line"_s,
        {{u"doc"_s, u"K"_s, u"the loading document's number"_s, true, false,
          wholeNumber(1, std::numeric_limits<qint64>::max())},
         {u"weights"_s, {}, u"show the weights"_s},
         totals,
         outOption(u"FILE.pdf"_s).optional(),
         printers.at(0),
         printers.at(1)},
        {},
        runLoadingDocPrint,
        draws};
}

} // namespace cli
