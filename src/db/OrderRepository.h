#pragma once

#include "db/OrderRows.h"

#include <QList>

#include <initializer_list>
#include <optional>

namespace db {

class Database;
class Query;

// The fields of an order line a statement writes. Each binds to a parameter of its own name:
// :order :item :len :amount :shape :dia :info :weight :stype :pack :memo :ln :itype :multi :iw :inv
// :blns :wkey :flag :ready :worker :color :icode :real.
enum class LineField {
    OrderNum,
    ItemKey,
    Length,
    Amount,
    ShapeNum,
    Diameter,
    ShapeInfo,
    Weight,
    ShapeType,
    PackgNum,
    ItemsMemo,
    LineNum,
    ItemType, // an empty type binds NULL
    MultiShape,
    ItemWeight,
    InvNum,
    CanWeightBlns,
    WKey,
    CFlag,
    WReady,
    WorkerNum,
    CartColor,
    ItemCode,
    RealWeight,
};

enum class LineOrder {
    ByKey,     // OrdrItemsKey: the order of the lines
    ByPackage, // PackgNum, then OrdrItemsKey
};

enum class MoveDirection { Up, Down };

// The "Order" table and its lines in OrderItems. Line numbers are positions in the order asked for
// (1-based); nothing about them is stored. Every multi-step write runs in one transaction.
class OrderRepository final
{
public:
    explicit OrderRepository(Database &db);

    // Headers.
    qint64 count();
    std::optional<OrderHeader> find(qint64 orderKey);
    // Posts a new header (TotalWeight 0) and returns the key the database gave it.
    qint64 insert(const OrderHeader &header);
    // Writes every field but TotalWeight, which only RefreshOrderTotals() writes. False when no such order.
    bool update(const OrderHeader &header);
    // The order and all its lines, in one transaction. False when there was no such order.
    bool remove(qint64 orderKey);

    // Navigation in OrderKey order.
    std::optional<qint64> firstKey();
    std::optional<qint64> lastKey();
    std::optional<qint64> nextKey(qint64 orderKey);
    std::optional<qint64> priorKey(qint64 orderKey);
    // The smallest key of an order dated on or after `from`, and the largest of one dated before
    // `before`; 0 when there is no such order, nullopt only when the engine returns no row.
    std::optional<qint64> firstKeyFrom(const QDate &from);
    std::optional<qint64> lastKeyBefore(const QDate &before);

    // Lines.
    QList<OrderLine> lines(qint64 orderKey, LineOrder order = LineOrder::ByKey);
    std::optional<OrderLine> line(qint64 ordrItemsKey);
    int lineCount(qint64 orderKey);
    // The 1-based position of a line in the order asked for; 0 when the line is not in the order.
    int lineNumber(qint64 orderKey, qint64 ordrItemsKey, LineOrder order = LineOrder::ByKey);
    // Largest PackgNum of the order's lines, 0 when none.
    int maxPackage(qint64 orderKey);

    // Posts a new line and returns the key the database gave it. Texts longer than their columns
    // are refused (DbError, Constraint) and nothing is written.
    qint64 insertLine(const OrderLine &line);
    // Writes every field of the line with this ordrItemsKey. False when there is no such line.
    bool updateLine(const OrderLine &line);
    bool removeLine(qint64 ordrItemsKey);

    // Moves a line one place up or down among the order's lines in `order`, by exchanging its key with
    // the neighbour's, in one transaction. Returns the moved line's new key; nullopt at the edge or
    // when the line is not in the order.
    std::optional<qint64> moveLine(qint64 orderKey, qint64 ordrItemsKey, MoveDirection direction,
                                   LineOrder order = LineOrder::ByKey);
    // The exchange itself: line a takes key b and line b takes key a (three updates, one transaction).
    void exchangeLineKeys(qint64 a, qint64 b);

    // Loading documents (WeighingTbl). Takes document `wKey` off the lines of every order; returns how
    // many lines held it. The document row itself stays.
    qint64 clearLoadingDocument(qint64 wKey);
    struct LoadingDocument
    {
        QDate wDate;
        int workerNum = 0;
    };
    std::optional<LoadingDocument> loadingDocument(qint64 wKey);

    // When the order's tickets were last printed (CardPrintDate, null when never) and by whom; the
    // user's name is empty when the user is gone. nullopt when there is no such order.
    struct TicketPrint
    {
        QDate date;
        qint64 userKey = 0;
        QString userName;
    };
    std::optional<TicketPrint> ticketPrint(qint64 orderKey);
    // Stamps the order's tickets as printed; kept only when exactly one order took the stamp. Returns
    // how many did.
    qint64 stampTicketPrint(qint64 orderKey, qint64 userKey, const QDate &date);

    // The two sums of the order's line weights, read only.
    OrderTotals sums(qint64 orderKey);
    // The one routine that writes TotalWeight from the lines: both sums, the total rounded halves to
    // even, posted.
    OrderTotals RefreshOrderTotals(qint64 orderKey);
    // A sum rounded to whole kilograms, halves to the even neighbour (1234.5 → 1234, 1235.5 → 1236).
    static double roundedTotal(double sum);

    // The header's columns in the order headerAt() reads them, each name after `prefix` ("o.").
    static QString headerColumns(const QString &prefix = {});
    static OrderHeader headerAt(const Query &q);
    // Binds a line to a statement that writes lines: every field, or only those listed.
    static void bindLine(Query &q, const OrderLine &line);
    static void bindLine(Query &q, const OrderLine &line, std::initializer_list<LineField> fields);

private:
    std::optional<qint64> keyByDate(const QString &sql, const QDate &date);
    Database &m_db;
};

} // namespace db
