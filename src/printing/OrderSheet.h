#pragma once

#include "db/OrderRows.h"
#include "printing/OrderSheetRequest.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace printing {

struct TicketSettings;

// One row of the order sheet: an order line, or a group of equal lines with amounts and weights summed
// (carrying its first line's key), as db::LinePrintRepository reads it.
using OrderSheetRow = db::OrderLine;

// The multiplicity mark under the process: "*1" for a conditional stirrup of at most 2 kg a piece, "*2"
// for a double stirrup, "*" and MultiShape for a multi stirrup; empty otherwise.
QString multiplicityMark(const OrderSheetRow &row);

// The sums of the totals band, the weight by diameter and the extremes, added up row by row.
struct OrderSheetTotals
{
    // The item codes with their own weight-by-diameter sum; every key from 33 to 40 goes to a 13th.
    static constexpr int DiameterKeys[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
    static constexpr int DiameterSlots = 13;

    explicit OrderSheetTotals(QList<double> nonCuttingLengths = {12.0});
    void add(const OrderSheetRow &row);

    // Weights in kg.
    double bending = 0;
    double straightBelow12 = 0;
    double straight12 = 0;
    double straightAbove12 = 0;
    double straight6 = 0;
    double spirals = 0;
    double mesh = 0;
    double shelterMesh = 0;
    double piles = 0;
    double total = 0;
    double total6 = 0;
    double cutting = 0;
    // Counts of pieces.
    double birds = 0;
    double stirrups = 0;
    double elements = 0;
    double chairs = 0;
    double byDiameter[DiameterSlots] = {};
    // Extremes; the maximum length leaves out the spiral rows (ShapeNum 999).
    double maxLength = 0;
    int maxDiameter = 0;
    int minDiameter = 0;
    double maxWeight = 0;
    double minWeight = 0;
    int rows = 0;

    // Every figure as "name" and the text the sheet prints, in the order of the bands.
    QList<std::pair<QString, QString>> figures() const;

private:
    QList<double> m_nonCutting;
    bool m_anyLength = false;
};

// One line of the summary: the lines of one process and item code.
struct SummaryGroup
{
    QString shapeType;
    int itemKey = 0;
    // Of the group's last line, as the description is made from it.
    int diameter = 0;
    QString itemType;
    double length = 0;
    QString shapeInfo;
    double amount = 0; // sums
    double weight = 0;
};

// Where the order's remarks print.
enum class RemarksPlace { None, FirstPage, Top, Bottom };

// The values of the sheet's header, for an ordinary printout or a loading document.
struct OrderSheetHeader
{
    bool loadingDocument = false;
    bool multiOrder = false;
    bool orderFound = false;
    QString titleNum;  // QRTitelNum: the order (with "***" for part of it) or the document
    QString titleDate; // QRTitelDate
    bool showWOrder = false;
    bool showWOrderDate = false;
    QString wOrderNum;   // QRWOrderNum: the document (ordinary) or the order (loading document)
    QString wOrderDate;  // QRWOrderDate
    QString issuedBy;    // the user's name; empty for none (WorkerNum 0) or an unknown user
    QString subtitle;    // QRSubTitle
    QString title;       // QRCompName
    QString companyName; // qrlblOrgComm
    QString customer;    // with " - " and the customer key when asked for
    QString orderManName;
    QString cstmrOrderNum;
    QString phone;
    QString siteName;
    QString siteAddrs;
    QString siteCity;
    QString cstmrSuppDate;
    QString suppDate; // OrderSupplyDate, or the site manager on a loading document
    QString remarks;
    RemarksPlace remarksPlace = RemarksPlace::None;
    QString rangeText; // QRTitelNum2: the order range or the search criteria
};

// Everything one order sheet prints, read from the database once: the header, the rows (when they are
// printed), the totals over all rows in scope and the summary by process and item code.
//   const auto sheet = printing::OrderSheet::load(db, request, settings, companyName);
//   if (sheet.isEmpty()) ... "No data to display"
class OrderSheet final
{
    Q_DECLARE_TR_FUNCTIONS(printing::OrderSheet)

public:
    static OrderSheet load(db::Database &db, const OrderSheetRequest &request, const TicketSettings &settings,
                           const QString &companyName);

    // A loading document's print request from WeighingTbl, with the order that holds the document;
    // nullopt when no such document or no line of it.
    struct LoadingDocument
    {
        qint64 orderNum = 0;
        LoadingDocumentPrint print;
    };
    static std::optional<LoadingDocument> loadingDocument(db::Database &db, qint64 wKey);

    const OrderSheetRequest &request() const { return m_request; }
    const OrderSheetHeader &header() const { return m_header; }
    bool rowsShown() const; // column header and rows
    const QList<OrderSheetRow> &rows() const { return m_rows; }
    const OrderSheetTotals &totals() const { return m_totals; }
    // Empty unless the summary follows the sheet.
    const QList<SummaryGroup> &summary() const { return m_summary; }
    bool hasSummary() const;
    bool isEmpty() const { return m_totals.rows == 0; }

    bool largeTopMargin() const { return m_largeTopMargin; }
    bool separatorLines() const { return m_separators; }
    bool weightColumn() const;     // the sheet's weight column
    bool totalsBand() const;       // QRSummaryBand
    bool summaryWeights() const;   // the summary's weight sums
    bool weightByDiameter() const; // OneWeightBand

    // The description of a summary line in the current language.
    static QString summaryDescription(const SummaryGroup &group);

private:
    OrderSheet() = default;

    OrderSheetRequest m_request;
    OrderSheetHeader m_header;
    QList<OrderSheetRow> m_rows;
    OrderSheetTotals m_totals;
    QList<SummaryGroup> m_summary;
    bool m_largeTopMargin = false;
    bool m_separators = false;
    bool m_weightSummaryAllowed = false;
};

} // namespace printing
