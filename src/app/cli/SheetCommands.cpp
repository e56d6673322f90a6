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

bool wholeNumber(const QString &text, qint64 &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

// Loads the sheet, writes the PDF and, when asked, the totals band's figures as name=value lines.
int writeSheet(CliContext &ctx, db::Database &db, const printing::OrderSheetRequest &request,
               const QString &out, bool totals)
{
    const base::Settings &settings = ctx.settings();
    const auto sheet = printing::OrderSheet::load(
        db, request, printing::TicketSettings::fromSettings(settings), settings.companyName());
    if (sheet.isEmpty()) {
        ctx.err << "No data to display: no line is in scope; nothing was written.\n";
        return 1;
    }
    const auto mandrels = shapes::MandrelDiameters::fromSettings(settings);
    QString error;
    if (!printing::writeOrderSheetPdf(sheet, mandrels, out, &error)) {
        ctx.err << error << '\n';
        return 1;
    }
    ctx.out << "Wrote " << out << " (" << sheet.totals().rows << (request.grouped ? " rows" : " lines")
            << (sheet.hasSummary() ? ", with the summary" : "") << ")\n";
    if (totals)
        for (const auto &[name, value] : sheet.totals().figures())
            ctx.out << name << '=' << value << '\n';
    return 0;
}

const char OrderSheetUsage[] =
    "Usage: bendwright-cli order-sheet --order N [--to M [--rows] [--weighing-only]] "
    "[--group] [--summary] [--totals] --out FILE.pdf\n";

// order-sheet --order N [--to M]: one order's sheet, or the summary of a range of orders.
int runOrderSheet(CliContext &ctx)
{
    QStringList args = ctx.args;
    bool orderGiven = false, toGiven = false, outGiven = false;
    const QString orderText = takeOption(args, u"--order"_s, &orderGiven);
    const QString toText = takeOption(args, u"--to"_s, &toGiven);
    const QString out = takeOption(args, u"--out"_s, &outGiven);
    printing::OrderSheetRequest request;
    request.options.summaryByProcess = takeFlag(args, u"--summary"_s);
    const bool totals = takeFlag(args, u"--totals"_s);
    request.grouped = takeFlag(args, u"--group"_s);
    request.showRows = takeFlag(args, u"--rows"_s);
    request.weighingOnly = takeFlag(args, u"--weighing-only"_s);
    noMoreArguments(args);
    if (!orderGiven || !wholeNumber(orderText, request.orderNum) || !outGiven || out.trimmed().isEmpty()) {
        ctx.err << OrderSheetUsage;
        return 2;
    }
    if (toGiven) {
        if (!wholeNumber(toText, request.orderNum2) || request.orderNum2 < request.orderNum) {
            ctx.err << "--to takes an order number not below --order, not \"" << toText << "\"\n";
            return 2;
        }
        request.summaryOfAll = true;
    } else if (request.showRows || request.weighingOnly) {
        ctx.err << "--rows and --weighing-only go with a range (--to M)\n";
        return 2;
    }

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    if (!request.summaryOfAll && !db::OrderRepository(*dbase).find(request.orderNum)) {
        ctx.err << "No order " << request.orderNum << '\n';
        return 1;
    }
    return writeSheet(ctx, *dbase, request, out, totals);
}

// loading-doc print --doc K: the loading document's sheet and its summary with the signature line.
int runLoadingDocPrint(CliContext &ctx)
{
    QStringList args = ctx.args;
    bool docGiven = false, outGiven = false;
    const QString docText = takeOption(args, u"--doc"_s, &docGiven);
    const QString out = takeOption(args, u"--out"_s, &outGiven);
    const bool weights = takeFlag(args, u"--weights"_s);
    const bool totals = takeFlag(args, u"--totals"_s);
    noMoreArguments(args);
    qint64 doc = 0;
    if (!docGiven || !wholeNumber(docText, doc) || doc < 1 || !outGiven || out.trimmed().isEmpty()) {
        ctx.err << "Usage: bendwright-cli loading-doc print --doc K [--weights] [--totals] --out FILE.pdf\n";
        return 2;
    }
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    const auto document = printing::OrderSheet::loadingDocument(*dbase, doc);
    if (!document) {
        ctx.err << "No loading document " << doc << '\n';
        return 1;
    }
    printing::OrderSheetRequest request;
    request.orderNum = document->orderNum;
    request.loadingDocument = document->print;
    request.loadingDocument->showWeights = weights;
    return writeSheet(ctx, *dbase, request, out, totals);
}

} // namespace

void registerSheetCommands(CliCommandList &commands)
{
    const auto draws = [](const QStringList &) { return true; };
    commands << CliCommand{
        u"order-sheet"_s,
        u"order-sheet --order N [--to M [--rows] [--weighing-only]] [--group] [--summary] "
        "[--totals] --out FILE.pdf   the order sheet (or a range's summary) as PDF; --totals "
        "prints the totals as name=value"_s,
        runOrderSheet, draws};
    commands << CliCommand{u"loading-doc print"_s,
                           u"loading-doc print --doc K [--weights] [--totals] --out FILE.pdf   the loading "
                           "document as PDF"_s,
                           runLoadingDocPrint, draws};
}

} // namespace cli
