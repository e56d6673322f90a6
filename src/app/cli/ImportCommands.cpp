#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "importing/BvbsImport.h"
#include "importing/ImportAppend.h"
#include "importing/ImportFile.h"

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
    if (importing::ImportFile::formatOf(*content) != importing::ImportFile::Format::MachineFile) {
        ctx.err << "Bar schedules (CSV, XLSX) cannot be imported yet: only bending-machine files (BVBS) are "
                   "supported. Nothing was written.\n";
        return 2;
    }
    const QList<importing::ImportRow> rows = importing::BvbsImport::read(*dbase, orderKey, *content);

    int accepted = 0, refused = 0, needShape = 0;
    for (const importing::ImportRow &r : rows) {
        switch (r.status) {
        case importing::RowStatus::Accepted:
            ++accepted;
            ctx.out << "record " << r.row << ": accepted: "
                    << importing::ImportFile::lineText(r.line.itemKey, r.line.amount, r.line.length,
                                                       r.line.shapeNum, !r.newShape.isEmpty(), r.line.weight)
                    << '\n';
            for (const QString &w : r.warnings)
                ctx.out << "  warning: " << w << '\n';
            break;
        case importing::RowStatus::Refused:
            ++refused;
            ctx.out << "refused: " << r.reason << '\n';
            break;
        case importing::RowStatus::NeedsShape:
            ++needShape;
            ctx.out << "record " << r.row << ": needs a shape: " << r.reason << '\n';
            break;
        }
    }
    if (rows.isEmpty()) {
        ctx.err << "The file holds no records; nothing was written.\n";
        return 1;
    }
    if ((refused > 0 || needShape > 0) && !skipRefused) {
        ctx.err << (refused + needShape) << " of " << rows.size()
                << " records cannot be imported; nothing was written (--skip-refused imports the others).\n";
        return 1;
    }
    if (dryRun) {
        ctx.out << "Dry run: " << accepted << " lines would be added to order " << orderKey
                << "; nothing was written.\n";
        return 0;
    }
    try {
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

void registerImportCommands(CliCommandList &commands)
{
    commands << CliCommand{
        u"import-schedule"_s,
        u"appends the lines of a customer's file (a BVBS machine file; CSV and XLSX schedules by their "
        u"content) to the order, one line per row; nothing is written when a row is refused"_s,
        {orderOption(),
         {u"mapping"_s, u"NAME"_s, u"the column mapping of a schedule (not used by machine files)"_s},
         {u"dry-run"_s, {}, u"check and list the rows, write nothing"_s},
         {u"skip-refused"_s, {}, u"append the accepted rows even when others are refused"_s}},
        {{u"FILE"_s, u"the file: .abs, .csv or .xlsx"_s, true, fileName()}},
        runImportSchedule};
}

} // namespace cli
