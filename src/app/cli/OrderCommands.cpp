#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

QString number(double v)
{
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 15);
}

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// One value per output line: line breaks of a memo are written as "\n".
QString oneLine(QString s)
{
    return s.replace(u"\\"_s, u"\\\\"_s)
        .replace(u"\r\n"_s, u"\\n"_s)
        .replace(u'\n', u"\\n"_s)
        .replace(u'\r', u"\\n"_s);
}

// order show N: the header as name=value lines, one tab-separated line per order line, and the totals.
int runOrder(CliContext &ctx)
{
    if (ctx.args.size() != 2 || ctx.args.first() != u"show") {
        ctx.err << "Usage: bendwright-cli order show N\n";
        return 2;
    }
    bool ok = false;
    const qint64 key = ctx.args.at(1).toLongLong(&ok);
    if (!ok) {
        ctx.err << "order show needs an order number, not \"" << ctx.args.at(1) << "\"\n";
        return 2;
    }
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    db::OrderRepository orders(*dbase);
    const auto h = orders.find(key);
    if (!h) {
        ctx.err << "No order " << key << '\n';
        return 1;
    }
    const QList<std::pair<const char *, QString>> fields = {
        {"OrderKey", QString::number(h->orderKey)},
        {"OrderDate", date(h->orderDate)},
        {"CstmrKey", QString::number(h->cstmrKey)},
        {"CstmrName", h->cstmrName},
        {"CstmrOrderNum", QString::number(h->cstmrOrderNum)},
        {"CstmrOrderName", h->cstmrOrderName},
        {"SiteNum", QString::number(h->siteNum)},
        {"SiteName", h->siteName},
        {"SiteAddrs", h->siteAddrs},
        {"SiteCity", h->siteCity},
        {"SiteManName", h->siteManName},
        {"SitePhone", h->sitePhone},
        {"OrderSupplyDate", date(h->orderSupplyDate)},
        {"CstmrSupplyDate", date(h->cstmrSupplyDate)},
        {"ColorNum", QString::number(h->colorNum)},
        {"TotalWeight", number(h->totalWeight)},
        {"OrderMemo", h->orderMemo},
        {"InvNum", QString::number(h->invNum)},
        {"WorkerNum", QString::number(h->workerNum)},
        {"CardPrintDate", date(h->cardPrintDate)},
        {"CardPrintUser", QString::number(h->cardPrintUser)},
    };
    for (const auto &[name, value] : fields)
        ctx.out << name << '=' << oneLine(value) << '\n';

    const auto lines = orders.lines(key);
    int position = 0;
    for (const auto &l : lines) {
        ctx.out << ++position << '\t' << l.ordrItemsKey << '\t' << l.itemKey << '\t' << l.diameter << '\t'
                << number(l.length) << '\t' << number(l.amount) << '\t' << l.shapeNum << '\t'
                << number(l.weight) << '\t' << l.packgNum << '\t' << l.wKey << '\t' << l.cFlag << '\n';
    }
    const db::OrderTotals t = orders.sums(key);
    ctx.out << "total=" << number(h->totalWeight) << " sum=" << number(t.sum)
            << " loaded=" << number(t.loaded) << '\n';
    return 0;
}

} // namespace

void registerOrderCommands(CliCommandList &commands)
{
    commands << CliCommand{
        u"order"_s, u"order show N          an order: header name=value, one line per order line, totals"_s,
        runOrder};
}

} // namespace cli
