/*
 * Reads a customer's file into import rows, reports on each row and appends the rows to an
 * existing order, as the command import-schedule. The file's content picks one of two readers;
 * both deliver the same row type, so the report and the append are common to them. The append
 * comes last, behind the checks for an empty file, for rows that cannot be imported and for a dry
 * run. Problems found on the way go to ctx.err and give exit code 1.
 */
#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "importing/BvbsImport.h"
#include "importing/ImportAppend.h"
#include "importing/ImportFile.h"
#include "importing/ScheduleImport.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// One line per row of the file, then the append: all of it, or nothing when a row is refused (unless
// --skip-refused) or with --dry-run.
int runImportSchedule(CliContext &ctx)
{
    const qint64 orderKey = ctx.args.number(u"order"_s);
    const QString path = ctx.args.argument(0);
    const bool dryRun = ctx.args.has(u"dry-run"_s);
    const bool skipRefused = ctx.args.has(u"skip-refused"_s);

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    if (!db::OrderRepository(*dbase).find(orderKey)) {
        ctx.err << "No order " << orderKey << '\n';
        return 1;
    }
    QString error;
    const auto content = importing::ImportFile::read(path, &error);
    if (!content) {
        ctx.err << error << '\n';
        return 1;
    }
    // The choice of reader rests on the content that was read, not on a test of the path's
    // extension. BvbsImport gets that content, while readSchedule gets the path.
    const bool machineFile =
        importing::ImportFile::formatOf(*content) == importing::ImportFile::Format::MachineFile;
    QList<importing::ImportRow> rows;
    if (machineFile) {
        rows = importing::BvbsImport::read(*dbase, orderKey, *content);
    } else {
        // A schedule: the named column mapping, else the order's customer's, else one for any customer.
        importing::ScheduleOptions options;
        options.mappingName = ctx.args.value(u"mapping"_s);
        options.customerKey = db::OrderRepository(*dbase).find(orderKey)->cstmrKey;
        const QString encoding = ctx.args.value(u"encoding"_s);
        // Any value but the two Windows names, an absent option included, means UTF-8. The oneOf
        // check at the registration lists the same names, so a new encoding has to be added in
        // both places.
        options.encoding = encoding == u"windows-1255"   ? importing::TextEncoding::Windows1255
                           : encoding == u"windows-1256" ? importing::TextEncoding::Windows1256
                                                         : importing::TextEncoding::Utf8;
        rows = importing::readSchedule(*dbase, path, options, &error);
        // Only an empty result with an error text stops here. An empty result without one is
        // caught after the loop, with the message that the file holds no rows.
        if (rows.isEmpty() && !error.isEmpty()) {
            ctx.err << error << " Nothing was written.\n";
            return 1;
        }
    }
    const QString unit = machineFile ? u"record"_s : u"row"_s;

    // Every row is printed before the counts are judged, so one run shows all the refusals and not
    // just the first.
    int accepted = 0, refused = 0, needShape = 0;
    for (const importing::ImportRow &r : rows) {
        switch (r.status) {
        case importing::RowStatus::Accepted:
            ++accepted;
            ctx.out << unit << ' ' << r.row << ": accepted: "
                    << importing::ImportFile::lineText(r.line.itemKey, r.line.amount, r.line.length,
                                                       r.line.shapeNum, !r.newShape.isEmpty(), r.line.weight)
                    << '\n';
            for (const QString &w : r.warnings)
                ctx.out << "  warning: " << w << '\n';
            break;
        case importing::RowStatus::Refused:
            ++refused;
            // A machine file's reason names its record and field already.
            if (machineFile)
                ctx.out << "refused: " << r.reason << '\n';
            else
                ctx.out << unit << ' ' << r.row << ": refused: " << r.reason
                        << (r.field.isEmpty() ? QString() : u" (cell "_s + r.field + u')') << '\n';
            break;
        case importing::RowStatus::NeedsShape:
            ++needShape;
            ctx.out << unit << ' ' << r.row << ": needs a shape: " << r.reason << '\n';
            break;
        }
    }
    if (rows.isEmpty()) {
        ctx.err << "The file holds no " << unit << "s; nothing was written.\n";
        return 1;
    }
    // Refused rows and rows that need a shape count alike. With 10 rows, 2 refused and 1 needing a
    // shape, the message says 3 of 10 and nothing is appended; with --skip-refused the run goes
    // on.
    if ((refused > 0 || needShape > 0) && !skipRefused) {
        ctx.err << (refused + needShape) << " of " << rows.size() << ' ' << unit
                << "s cannot be imported; nothing was written (--skip-refused imports the others).\n";
        return 1;
    }
    // Tested after the refusals, so a dry run fails on the same rows as a real one and returns 0
    // only where the real run would go on to append.
    if (dryRun) {
        ctx.out << "Dry run: " << accepted << " lines would be added to order " << orderKey
                << "; nothing was written.\n";
        return 0;
    }
    try {
        // With --skip-refused the list still holds the refused rows. Nothing above takes them out;
        // each carries its status along.
        const importing::AppendResult result = importing::ImportAppend::run(*dbase, orderKey, rows);
        ctx.out << "Added " << result.linesAdded << " lines to order " << orderKey;
        if (!result.newShapes.isEmpty()) {
            QStringList codes;
            for (const int c : result.newShapes)
                codes << QString::number(c);
            ctx.out << "; new catalogue shapes " << codes.join(u", "_s);
        }
        ctx.out << '\n';
    } catch (const importing::ImportError &e) {
        ctx.err << e.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

// The option names are the keys that runImportSchedule looks up in ctx.args, so a rename has to be
// made on both sides. FILE is its argument 0.
void registerImportCommands(CliCommandList &commands)
{
    commands << CliCommand{
        u"import-schedule"_s,
        u"appends the lines of a customer's file (a BVBS machine file; CSV and XLSX schedules by their "
        u"content) to the order, one line per row; nothing is written when a row is refused"_s,
        {orderOption(),
         {u"mapping"_s, u"NAME"_s,
          u"the column mapping of a schedule (else the customer's, then any that fits its header)"_s},
         {u"encoding"_s, u"ENC"_s,
          u"a CSV schedule's text without a BOM: utf-8 (default), windows-1255, windows-1256"_s, false, false,
          oneOf({u"utf-8"_s, u"windows-1255"_s, u"windows-1256"_s})},
         {u"dry-run"_s, {}, u"check and list the rows, write nothing"_s},
         {u"skip-refused"_s, {}, u"append the accepted rows even when others are refused"_s}},
        {{u"FILE"_s, u"the file: .abs, .csv or .xlsx"_s, true, fileName()}},
        runImportSchedule};
}

} // namespace cli
