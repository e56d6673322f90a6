#pragma once

#include "db/ConnectionOptions.h"
#include "db/OrderSearchCriteria.h"

#include <QList>
#include <QString>
#include <QVariantHash>

#include <optional>

namespace db {

class Database;

// The order search on either engine. The orders are filtered first and TotalClosed is summed only for
// the orders that pass, so a narrow search over a large table stays quick. Every value the user typed
// is a bound parameter.
//   const QList<OrderListRow> rows = OrderSearchRepository(db).run(criteria);
class OrderSearchRepository final
{
public:
    explicit OrderSearchRepository(Database &db);

    QList<OrderListRow> run(const OrderSearchCriteria &criteria);

    // The order that holds loading document `wKey` (its first line's), or nullopt.
    std::optional<qint64> orderOfLoadingDocument(qint64 wKey);
    // One order as a row of the list, TotalClosed summed as the criteria's weight switch says.
    std::optional<OrderListRow> orderRow(qint64 orderKey, const OrderSearchCriteria &criteria);

    // The statement and its parameters for the criteria on an engine.
    struct Statement
    {
        QString sql;
        QVariantHash params;
    };
    static Statement build(const OrderSearchCriteria &criteria, Engine engine);
    // Only the keys of the orders the criteria select, unordered (for "OrderNum IN (…)"); the same
    // conditions and parameters as build().
    static Statement buildKeys(const OrderSearchCriteria &criteria, Engine engine);

    // The LIKE pattern of a typed text: the text, then "%" (and "%" in front for contains). "%" and "_"
    // stay wildcards; the escape character "!" is doubled so that it matches itself.
    static QString pattern(const QString &typed, bool contains);

private:
    static QString whereClause(const OrderSearchCriteria &criteria, Engine engine, Statement &s);

    Database &m_db;
};

} // namespace db
