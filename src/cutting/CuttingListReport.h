#pragma once

#include "cutting/CuttingPlan.h"
#include "report/Report.h"

#include <QCoreApplication>

namespace cutting {

// The printed cutting list of a plan: A4 portrait, per item its patterns with their counts and stock,
// the pieces in cutting order with the order, line and ticket each goes to, the offcut and whether it is
// kept; the item's totals, then the totals of the whole plan, the lines left out with their reasons and
// the warnings. Right to left follows the application's layout direction.
//   cutting::CuttingListReport list(plan, companyName, tr("Orders %1-%2").arg(from).arg(to));
//   report::ReportPreview::preview(list.report(), this);
class CuttingListReport final
{
    Q_DECLARE_TR_FUNCTIONS(cutting::CuttingListReport)

public:
    CuttingListReport(CuttingPlan plan, const QString &companyName, const QString &scopeText);
    Q_DISABLE_COPY_MOVE(CuttingListReport)

    report::Report &report() { return m_report; }
    const CuttingPlan &plan() const { return m_plan; }

    // The words printed for a line left out.
    static QString reasonText(SkipReason reason);

    // Writes the list as a PDF, under a temporary name beside `path` that is renamed into place once the
    // file is complete; on failure no file is left (an older one stays) and `error` says why.
    static bool writePdf(const CuttingPlan &plan, const QString &companyName, const QString &scopeText,
                         const QString &path, QString *error = nullptr,
                         Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

    // One printed row: what it shows and which part of the plan it comes from.
    enum class RowKind {
        Item,
        Piece,
        ItemTotals,
        Totals,
        Nothing,
        SkippedHead,
        Skipped,
        WarningsHead,
        Warning
    };
    struct Row
    {
        RowKind kind = RowKind::Item;
        int item = -1;
        int pattern = -1;
        int piece = -1;
        int index = -1; // of the skipped line or warning
    };
    const std::vector<Row> &rows() const { return m_rows; }

private:
    void build(const QString &companyName, const QString &scopeText);
    void addTableHead(report::ReportBand &band);
    void addPieceCells(report::ReportBand &band, double top, bool patternOnly);
    void setItemTitle(report::ReportBand &band, bool continued) const;
    void setPatternCells(report::ReportBand &band, bool shown) const;
    void addItemBands(report::ReportBand &detail);
    void addContinuedBand(report::ReportBand &pageHeader);
    void addPieceBand(report::ReportBand &detail);
    void addTotalsBands(report::ReportBand &detail);
    void addSkippedBands(report::ReportBand &detail);
    void showRow(int row);

    CuttingPlan m_plan;
    double m_bound = 0; // the items' bounds added up
    std::vector<Row> m_rows;
    report::Report m_report;
    int m_current = 0;
};

} // namespace cutting
