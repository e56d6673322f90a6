/*
 * Prints stock balances in kilograms, for one item or for all of them, as tab-separated lines.
 * Either query fills the same list of rows, so the output has one form, and an unknown item ends
 * with 1 before anything is printed.
 */
#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/ItemRepository.h"
#include "db/SettingsConnection.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// The balance as a plain number: no thousands separators, no trailing zeros.
QString kilograms(double kg)
{
    // Rounds to grams: 12.3456 becomes 12.346. A tiny negative such as -0.0004 becomes negative
    // zero, which the next test turns into plain 0.
    double v = std::round(kg * 1000) / 1000;
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 15);
}

int runStock(CliContext &ctx)
{
    // Presence is kept apart from the value, since -1 is both the fallback below and a number the
    // option accepts.
    const bool oneItem = ctx.args.has(u"item"_s);
    const int item = int(ctx.args.number(u"item"_s, -1));
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    db::ItemRepository items(*dbase);
    QList<db::StockRow> rows;
    if (oneItem) {
        const auto r = items.stockOne(item);
        if (!r) {
            ctx.err << "No item " << item << '\n';
            return 1;
        }
        rows << *r;
    } else {
        rows = items.stockAll();
    }
    for (const auto &r : rows)
        ctx.out << r.item.code << '\t' << r.item.name << '\t' << kilograms(r.stock) << '\n';
    return 0;
}

// An item's code (ICode): the refusal names what is wanted, not only a range of numbers.
ValueCheck itemNumber()
{
    // The limits are those of int, so the cast in runStock cannot change the number.
    ValueCheck check = wholeNumber(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    check.takes = u"an item number (a whole number)"_s;
    return check;
}

} // namespace

void registerStockCommands(CliCommandList &commands)
{
    commands << CliCommand{u"stock"_s,
                           u"stock balance in kg, one tab-separated line per item: ICode, IName, balance"_s,
                           {{u"item"_s, u"N"_s, u"only this item"_s, false, false, itemNumber()}},
                           {},
                           runStock};
}

} // namespace cli
