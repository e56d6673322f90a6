#pragma once

#include "printing/OrderSheet.h"
#include "report/CompositeReport.h"
#include "report/Report.h"

#include <QCoreApplication>

namespace shapes {
class MandrelDiameters;
}

namespace printing {

// The order sheet on the report engine (frmOrderPrintRep): A4 portrait, the header on every page, one
// row per line with its drawing, the totals band, the weight by diameter, the extremes and the remarks
// where the options put them. Right to left follows the application's layout direction.
//   printing::OrderSheetReport report(sheet, mandrels);
//   report::PdfExport::write(report.report(), path);
class OrderSheetReport final
{
    Q_DECLARE_TR_FUNCTIONS(printing::OrderSheetReport)

public:
    // `sheet` and `mandrels` must outlive the report.
    OrderSheetReport(const OrderSheet &sheet, const shapes::MandrelDiameters &mandrels);
    Q_DISABLE_COPY_MOVE(OrderSheetReport)

    report::Report &report() { return m_report; }

    // The sums of the totals band with their printed captions, in the band's order (for tests and
    // the command line, the same texts the page shows).
    static QString figureCaption(const QString &figureName);

private:
    void build();
    void buildHeader();
    void buildColumns();
    void buildDetail();
    void buildTotals();
    void fillRow(report::ReportBand &band, bool &print);

    const OrderSheet &m_sheet;
    const shapes::MandrelDiameters &m_mandrels;
    report::Report m_report;
    int m_current = 0;
};

// The summary by process and item code (frmSummaryOrderRep): one line per group with its description,
// amount and weight, the sums, and the receiver's signature on a loading document.
class SummaryReport final
{
    Q_DECLARE_TR_FUNCTIONS(printing::SummaryReport)

public:
    explicit SummaryReport(const OrderSheet &sheet);
    Q_DISABLE_COPY_MOVE(SummaryReport)

    report::Report &report() { return m_report; }

private:
    void build();

    const OrderSheet &m_sheet;
    report::Report m_report;
    int m_current = 0;
};

// The sheet, followed by the summary when the request asks for it (or for a loading document).
class OrderSheetDocument final
{
public:
    OrderSheetDocument(const OrderSheet &sheet, const shapes::MandrelDiameters &mandrels);
    Q_DISABLE_COPY_MOVE(OrderSheetDocument)

    void setLayoutDirection(Qt::LayoutDirection direction);
    // The composite when the summary follows, else the sheet alone.
    report::ReportDocument &document();
    OrderSheetReport &sheetReport() { return m_sheetReport; }
    SummaryReport &summaryReport() { return m_summary; }

private:
    const OrderSheet &m_sheet;
    OrderSheetReport m_sheetReport;
    SummaryReport m_summary;
    report::CompositeReport m_composite;
};

// Writes the sheet (and its summary) as a PDF under a temporary name beside `path`, renamed into place
// once complete; on failure no file is left (an older one stays) and `error` says why.
bool writeOrderSheetPdf(const OrderSheet &sheet, const shapes::MandrelDiameters &mandrels,
                        const QString &path, QString *error = nullptr,
                        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

} // namespace printing
