#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace orders {

// What the order form hands the windows it opens and reads back. The application wires each to its
// window; a tool that is not wired says so instead of doing nothing.

// The item entry form (ItemEntryWindow).
struct ItemEntryCall
{
    int tag = 0; // 0 add lines, 1 edit the current line
    qint64 orderKey = 0;
    std::optional<qint64> currentLine; // the grid's current line
    bool packAuto = false;
    bool packAutoAddOne = false;
    bool packageSort = false; // the grid's order: by package
};
struct ItemEntryOutcome
{
    int itemsChanged = -1;             // 1 when a line was posted
    std::optional<qint64> currentLine; // the saved line the form ended on
};

// The printing dialog (PrintDialog).
struct PrintCall
{
    QString orderNum;   // the order number as shown
    QStringList titles; // CompanyName and the order's CstmrName
    bool loadingDocument = false;
    // Printing one loading document from the grid (without the dialog):
    bool weightBreakdown = false; // CheckBox1
    qint64 wKey = -1;
    QString workerNum;
    QString wDate;
};

// The weighing-document form (LoadingDocumentsWindow).
struct WeighingCall
{
    QString orderNum;
    double notLoadedWeight = 0; // the unrounded total less the loaded weight
};

// The order search (OrderSearchDialog): the chosen key (negative: nothing) and, when the list is locked,
// the keys of the found orders in their order.
struct SearchOutcome
{
    qint64 key = -1;
    bool lockList = false;
    QList<qint64> keys;
};

// Export: the sender and the order's identification.
struct ExportCall
{
    QString sender;
    QString orderNum;
    QString cstmrName;
    QString siteName;
    QString siteAddrs;
};

struct OrderFormTools
{
    std::function<ItemEntryOutcome(const ItemEntryCall &)> itemEntry;
    std::function<void(const QString &orderNum)> copyItems;
    std::function<void(const PrintCall &)> print;
    std::function<void(const WeighingCall &)> weighing;
    std::function<SearchOutcome()> search;
    std::function<void(const ExportCall &)> exportOrder;
    // Reads a transfer file into the order; true when lines were added.
    std::function<bool(qint64 orderKey)> importOrder;
    // The cutting plan of the order's lines.
    std::function<void(qint64 orderKey)> cuttingPlan;
    // Reads a customer's file (a bending-machine file or a bar schedule) into the order; true when
    // lines were added.
    std::function<bool(qint64 orderKey)> importSchedule;
    // The customer lookup (key or -1) and the site lookup over the sites given (1-based number or -1).
    std::function<qint64()> pickCustomer;
    std::function<int(const QString &siteListInfo)> pickSite;
};

} // namespace orders
