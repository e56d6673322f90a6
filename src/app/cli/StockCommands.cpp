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
    double v = std::round(kg * 1000) / 1000;
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 15);
}

int runStock(CliContext &ctx)
{
    int item = -1;
    bool oneItem = false;
    QStringList args = ctx.args;
    const QString value = takeOption(args, u"--item"_s, &oneItem);
    noMoreArguments(args);
    if (oneItem) {
        bool ok = false;
        item = value.toInt(&ok);
        if (!ok) {
            ctx.err << "--item needs an item number, not \"" << value << "\"\n";
            return 2;
        }
    }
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

} // namespace

void registerStockCommands(CliCommandList &commands)
{
    commands << CliCommand{u"stock"_s, u"stock [--item N]      stock balance in kg: ICode, IName, balance"_s,
                           runStock};
}

} // namespace cli
