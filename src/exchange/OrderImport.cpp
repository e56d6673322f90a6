#include "exchange/OrderImport.h"

#include "base/CurrentUser.h"
#include "base/ValueBounds.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "orders/LineWeight.h"

using namespace Qt::StringLiterals;

namespace exchange {

std::optional<ImportHeader> OrderImport::headerFromLines(const QStringList &lines)
{
    if (lines.size() < 5)
        return std::nullopt;
    // The sender's site name on its own: joined to the customer's name it would not fit the column.
    return ImportHeader{lines.at(1), lines.at(3), lines.at(4)};
}

ImportResult OrderImport::run(db::Database &db, qint64 orderKey, const TransferContent &content,
                              const ImportHeader &header, const PackageRules &rules)
{
    // A file without lines would only fill the order's blank header: that is no import.
    if (content.lines.isEmpty())
        throw TransferError(noLinesText());

    db::OrderRepository orders(db);
    db::ItemRepository items(db);
    db::Transaction t(db);

    auto order = orders.find(orderKey);
    if (!order)
        throw TransferError(tr("Order %1 does not exist.").arg(orderKey));

    // The header first, whole or not at all: a number that cannot be stored stops the import.
    if (order->cstmrOrderNum == 0) {
        const QString typed = header.senderOrderNum.trimmed();
        if (!typed.isEmpty()) {
            bool ok = false;
            const qint64 n = typed.toLongLong(&ok);
            if (!ok || n < 0)
                throw TransferError(tr("The sender's order number \"%1\" is not a whole number, so it cannot "
                                       "become the customer's order number. Correct it and import again.")
                                        .arg(typed));
            order->cstmrOrderNum = n;
        }
    }
    if (order->siteName.trimmed().isEmpty()) {
        order->siteNum = 0;
        order->siteName = header.siteName.trimmed().left(db::Schema::width(u"Order"_s, u"SiteName"_s));
    }
    if (order->siteAddrs.trimmed().isEmpty())
        order->siteAddrs = header.siteAddrs.trimmed().left(db::Schema::width(u"Order"_s, u"SiteAddrs"_s));
    orders.update(*order);

    ImportResult result;
    int curPackgNum = orders.maxPackage(orderKey);
    int position = 0;
    for (const auto &sent : content.lines) {
        ++position;
        db::OrderLine l; // the defaults of a new line
        l.orderNum = orderKey;
        l.workerNum = int(base::CurrentUser::key());
        if (rules.packAuto) {
            if (rules.addOne)
                curPackgNum = orders.maxPackage(orderKey) + 1;
            l.packgNum = curPackgNum;
        }
        l.itemKey = sent.itemKey;
        l.length = sent.length;
        l.amount = sent.amount;
        l.shapeNum = sent.shapeNum;
        l.diameter = sent.diameter;
        l.shapeInfo = sent.shapeInfo;
        l.shapeType = sent.shapeType;
        l.itemsMemo = sent.itemsMemo;
        l.itemType = sent.itemType;
        l.multiShape = sent.multiShape;
        l.cartColor = sent.cartColor;
        l.itemCode = sent.itemCode;

        l.weight = sent.weight;
        const auto item = items.find(l.itemKey);
        if (item) {
            // This catalogue's weight per metre; a pile keeps the weight it was sent with.
            l.itemWeight = item->weight;
            l.weight = orders::CatalogueLineWeight(l, item->weight);
        } else {
            // Without the item here the line would weigh nothing: keep what was sent, and say so.
            result.missingItems << position;
            result.missingItemKeys << l.itemKey;
        }
        // Sent values within bounds may still weigh nonsense by this catalogue's weight per metre.
        if (!base::ValueBounds::LineWeight.contains(l.weight))
            throw TransferError(
                tr("Line %1 of the transfer file would weigh %2 kg by this catalogue's weight "
                   "per metre; a line weighs from %3 to %4 kg. Nothing was imported.")
                    .arg(position)
                    .arg(QString::number(l.weight, 'g', 15), base::ValueBounds::LineWeight.lowText(),
                         base::ValueBounds::LineWeight.highText()));
        l.realWeight = l.weight;
        orders.insertLine(l);
        ++result.linesAdded;
    }
    orders.RefreshOrderTotals(orderKey);
    t.commit();
    return result;
}

QString OrderImport::noLinesText()
{
    return tr("The transfer file holds no order lines; nothing was imported.");
}

QString OrderImport::missingItemsText(const ImportResult &result)
{
    if (result.missingItems.isEmpty())
        return {};
    QStringList parts;
    for (int i = 0; i < result.missingItems.size(); ++i)
        parts << tr("line %1 (item %2)").arg(result.missingItems.at(i)).arg(result.missingItemKeys.at(i));
    return tr("These items are not in the item catalogue; the lines keep the weight they were sent with: %1")
        .arg(parts.join(u", "_s));
}

} // namespace exchange
