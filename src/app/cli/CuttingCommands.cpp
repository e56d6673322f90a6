/*
 * Declares the cutting-plan command and runs it: a range of orders becomes one plan, which goes
 * out as text or JSON and, on request, also as a PDF. The settings supply the defaults, and
 * options replace them before the planner is called. Kept remnants are written back only with
 * --keep-remnants, and that step comes before the PDF and the plan's own output.
 */
#include "app/cli/CliCommand.h"
#include "app/cli/PrintLanguage.h"
#include "base/Settings.h"
#include "cutting/CuttingListReport.h"
#include "cutting/CuttingPlan.h"
#include "cutting/StockLengthsText.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/RemnantRepository.h"
#include "db/SettingsConnection.h"
#include "db/UserRepository.h"
#include "shapes/MandrelDiameters.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// The window's reading of a stock-length list, so both refuse the same texts.
ValueCheck lengthList()
{
    return {u"stock lengths in mm, comma-separated (12000,14000)"_s,
            [](const QString &text) { return cutting::parseStockLengths(text).has_value(); }};
}

int runCuttingPlan(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    const qint64 from = args.number(u"order"_s);
    // Without --to the range is a single order: --order 120 gives 120 to 120, while --order 120
    // --to 118 is a UsageError, thrown before the settings or the database are touched.
    const qint64 to = args.has(u"to"_s) ? args.number(u"to"_s) : from;
    if (to < from)
        throw UsageError(u"--to must not be below --order"_s);

    const base::Settings &settings = ctx.settings();
    cutting::PlanSettings planSettings = cutting::PlanSettings::fromSettings(settings);
    // The dereference relies on lengthList() having accepted the text. stockByDiameter must be
    // cleared too, or the settings' own lengths for a diameter would remain in the plan settings
    // beside the given ones.
    if (args.has(u"stock"_s)) {
        // The lengths given replace the settings' for every diameter.
        planSettings.stockLengths = *cutting::parseStockLengths(args.value(u"stock"_s));
        planSettings.stockByDiameter.clear();
    }
    if (args.has(u"min-remnant"_s))
        planSettings.minRemnant = int(args.number(u"min-remnant"_s));
    planSettings.useRemnants = args.has(u"use-remnants"_s);

    auto dbase = db::Database::open(db::connectionOptions(settings));
    db::OrderRepository orders(*dbase);
    // Only a single order is looked up first; a range goes to the planner as it is, so a gap in
    // the order numbers is not refused here.
    if (from == to && !orders.find(from)) {
        ctx.err << "No order " << from << '\n';
        return 1;
    }
    cutting::PlanScope scope;
    scope.fromOrder = from;
    scope.toOrder = to;
    const cutting::CuttingPlan plan = cutting::CuttingPlanner::makePlan(
        *dbase, scope, planSettings, shapes::MandrelDiameters::fromSettings(settings));
    // Warnings go to err, so that out carries the plan alone and a --json run can be parsed.
    for (const QString &w : plan.warnings)
        ctx.err << w << '\n';
    // A remnant that was taken meanwhile ends the command with 1 here, before the PDF or the plan
    // is put out, so no cutting list is handed over that counts on it.
    if (args.has(u"keep-remnants"_s)) {
        try {
            cutting::CuttingPlanner::keepRemnants(*dbase, plan);
        } catch (const db::RemnantTaken &e) {
            ctx.err << e.message() << '\n';
            return 1;
        }
    }
    if (args.has(u"out"_s)) {
        // Printed in the database's language, as tickets are.
        const app::Language language =
            app::LanguageChoice::fromInterfaceLang(db::UserRepository(*dbase).interfaceLang());
        // Lives to the end of this block, so it spans both the tr() calls for the scope text and
        // writePdf().
        const PrintLanguage printLanguage(language);
        const QString scope = from == to ? cutting::CuttingListReport::tr("Order %1").arg(from)
                                         : cutting::CuttingListReport::tr("Orders %1-%2").arg(from).arg(to);
        QString error;
        if (!cutting::CuttingListReport::writePdf(plan, settings.companyName(), scope, args.value(u"out"_s),
                                                  &error,
                                                  app::LanguageChoice::locale(language).textDirection())) {
            ctx.err << error << '\n';
            return 1;
        }
    }
    if (args.has(u"json"_s))
        ctx.out << QString::fromUtf8(cutting::CuttingPlanner::toJson(plan)) << '\n';
    else
        ctx.out << cutting::CuttingPlanner::toText(plan);
    return 0;
}

} // namespace

void registerCuttingCommands(CliCommandList &commands)
{
    // The last member reports drawing only when --out is given, so a plain text or JSON run can do
    // with the core application.
    commands << CliCommand{
        u"cutting-plan"_s,
        u"the bars to cut the orders' pieces from with the least waste: one line per pattern and a totals "
        u"line (or one JSON object); writes nothing unless --keep-remnants"_s,
        {orderOption().describe(u"the (first) order's number"_s),
         {u"to"_s, u"M"_s, u"the last order of the range (default: --order)"_s, false, false, wholeNumber()},
         {u"stock"_s, u"LIST"_s,
          u"stock lengths in mm for every diameter (default: StockLengths of the settings)"_s, false, false,
          lengthList()},
         {u"min-remnant"_s, u"MM"_s, u"the shortest offcut kept (default: MinRemnant of the settings)"_s,
          false, false, wholeNumber(1, 1000000)},
         {u"use-remnants"_s, {}, u"cut from the kept offcuts first"_s},
         {u"keep-remnants"_s, {}, u"take the kept offcuts used and keep the ones made (writes)"_s},
         {u"json"_s, {}, u"one JSON object instead of lines"_s},
         outOption(u"FILE.pdf"_s).optional().describe(u"also write the printed cutting list"_s)},
        {},
        runCuttingPlan,
        [](const CliArgs &args) { return args.has(u"out"_s); }};
}

} // namespace cli
