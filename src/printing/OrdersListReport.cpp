#include "printing/OrdersListReport.h"

#include "report/PdfExport.h"
#include "report/ReportDataText.h"
#include "report/ReportLabel.h"
#include "report/ReportShape.h"
#include "report/ReportSystemData.h"
#include "report/ReportUnits.h"
#include "report/TextFit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

using namespace Qt::StringLiterals;
using namespace report;

namespace printing {

namespace {

const QString kFont = u"DejaVu Sans"_s;
constexpr double kFontSize = 9;
constexpr double kTableWidth = 185; // the last 5 mm of the 190 mm line carry the credit line
constexpr double kPad = 1.0;        // between a column's lines and its text

enum Column { No, Key, Date, Name, CustomerOrder, Site, Sixth, Weight, ColumnCount };

// Left edge and width of each column in mm, laid out left to right; right to left mirrors them.
struct ColumnPlace
{
    const char *name;
    double left;
    double width;
};
constexpr ColumnPlace kColumns[ColumnCount] = {
    {"No", 0, 9},          {"OrderKey", 9, 18},       {"OrderDate", 27, 21},
    {"CstmrName", 48, 36}, {"CstmrOrderNum", 84, 19}, {"SiteName", 103, 34},
    {"QRAdrrT2", 137, 30}, {"TotalWeight", 167, 18},
};

QRectF cell(Column c, double top, double height)
{
    return mmRect(kColumns[c].left + kPad, top, kColumns[c].width - 2 * kPad, height);
}

} // namespace

OrdersListReport::OrdersListReport(QList<orders::OrderListRow> rows, orders::SixthColumn sixth,
                                   const QString &companyName)
    : m_rows(std::move(rows)), m_sixth(sixth)
{
    for (const auto &row : std::as_const(m_rows)) {
        m_totalWeight += row.header.totalWeight;
        if (row.totalClosed)
            m_totalClosed += *row.totalClosed;
    }
    build(companyName);
}

QString OrdersListReport::sixthColumnTitle(orders::SixthColumn sixth)
{
    switch (sixth) {
    case orders::SixthColumn::Loaded:
        return tr("Loaded");
    case orders::SixthColumn::Closed:
        return tr("Closed");
    case orders::SixthColumn::Address:
        break;
    }
    return tr("Address");
}

void OrdersListReport::build(const QString &companyName)
{
    Report &r = m_report;
    r.setTitle(tr("Orders list"));
    r.setPageSetup(PageSetup::a4());
    r.setLayoutDirection(QGuiApplication::layoutDirection());
    r.setRowCount(int(m_rows.size()));
    r.setRowHandler([this](int row) { m_current = row; });

    // Page header: the company's name, and the credit line standing along the side of the page.
    ReportBand &header = r.addBand(BandKind::PageHeader, u"PageHeaderBand"_s, 11);
    auto &company = header.add<ReportLabel>(u"QRCompName"_s, mmRect(0, 1, kTableWidth, 8), companyName);
    company.setFont(kFont, 12);
    company.setAlignment(Qt::AlignCenter);
    company.setCaption(report::elided(company, companyName.trimmed()));
    auto &credit = header.add<ReportLabel>(u"CreditLbl"_s, mmRect(kTableWidth + 1, 12, 4, 160),
                                           /*: stays in English on the printed list, in every language */
                                           tr("Issued Using  Bendwright System - Drusk Software"));
    credit.setFont(kFont, 8);
    credit.setRotation(90);
    credit.setAlignment(Qt::AlignCenter);

    // Column header: a framed row of titles separated by vertical lines.
    constexpr double headHeight = 7;
    ReportBand &columns = r.addBand(BandKind::ColumnHeader, u"ColumnHeaderBand"_s, headHeight);
    auto &frame = columns.add<ReportShape>(u"HeadFrame"_s, mmRect(0, 0, kTableWidth, headHeight));
    frame.setFillColor(QColor(0xee, 0xee, 0xee));
    const QString titles[ColumnCount] = {
        u"#"_s,
        tr("Order No."),
        tr("Date"),
        tr("Name"),
        /*: narrow column: the customer's (secondary) order number, abbreviated */ tr("Cust. order"),
        /*: column of the printed list, in its short wording */ tr("Site name"),
        sixthColumnTitle(m_sixth),
        tr("Weight")};
    for (int c = 0; c < ColumnCount; ++c) {
        const QString name = c == Sixth ? u"QRAdrrT1"_s : QString::fromLatin1(kColumns[c].name) + u"T"_s;
        auto &title = columns.add<ReportLabel>(name, cell(Column(c), 0.5, headHeight - 1), titles[c]);
        title.setFont(kFont, kFontSize, true);
        title.setAlignment(Qt::AlignCenter);
        report::fitFont(title, title.caption(), title.font().pointSizeF(), {6.0});
        if (c > 0)
            columns.add<ReportShape>(name + u"Line"_s, mmRect(kColumns[c].left - 0.5, 0, 1, headHeight),
                                     ReportShape::Kind::VerticalLine);
    }

    // Detail: one order.
    constexpr double rowHeight = 5.5;
    ReportBand &detail = r.addBand(BandKind::Detail, u"DetailBand"_s, rowHeight);
    const bool sixthIsText = m_sixth == orders::SixthColumn::Address;
    for (int c = 0; c < ColumnCount; ++c) {
        const bool text = c == Name || c == Site || (c == Sixth && sixthIsText);
        const bool weight = c == Weight || (c == Sixth && !sixthIsText);
        auto &field =
            detail.add<ReportDataText>(QString::fromLatin1(kColumns[c].name),
                                       cell(Column(c), 0.25, rowHeight - 0.5), weight ? u"0"_s : QString());
        field.setFont(kFont, kFontSize);
        field.setAlignment((text ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    }
    detail.setBeforePrint([this, sixthIsText](ReportBand &band, bool &) {
        const orders::OrderListRow &row = m_rows.at(m_current);
        const db::OrderHeader &h = row.header;
        const auto set = [&band](Column c, const QVariant &value) {
            band.find<ReportDataText>(QString::fromLatin1(kColumns[c].name))->setValue(value);
        };
        const auto setText = [&band](Column c, const QString &value) {
            auto *field = band.find<ReportDataText>(QString::fromLatin1(kColumns[c].name));
            field->setValue(report::elided(*field, value.trimmed()));
        };
        set(No, m_current + 1);
        set(Key, h.orderKey);
        set(Date, h.orderDate.isValid() ? QVariant(h.orderDate) : QVariant());
        setText(Name, h.cstmrName);
        set(CustomerOrder, h.cstmrOrderNum);
        setText(Site, h.siteName);
        if (sixthIsText)
            setText(Sixth, h.siteAddrs);
        else
            set(Sixth, row.totalClosed.value_or(0)); // nothing loaded (or closed) yet is 0 kg
        set(Weight, h.totalWeight);
    });

    // Summary: the sums under their columns; nothing under the sixth column when it shows addresses.
    ReportBand &summary = r.addBand(BandKind::Summary, u"SummaryBand"_s, 8);
    summary.add<ReportShape>(u"SummaryLine"_s, mmRect(0, 0, kTableWidth, 1),
                             ReportShape::Kind::HorizontalLine);
    auto &sumClosed = summary.add<ReportDataText>(u"QRExprT"_s, cell(Sixth, 1.5, 5.5), u"0"_s);
    auto &sumWeight = summary.add<ReportDataText>(u"QRExprW"_s, cell(Weight, 1.5, 5.5), u"0"_s);
    for (ReportDataText *sum : {&sumClosed, &sumWeight}) {
        sum->setFont(kFont, kFontSize, true);
        sum->setAlignment(Qt::AlignCenter);
    }
    summary.setBeforePrint([this, sixthIsText](ReportBand &band, bool &) {
        auto *closed = band.find<ReportDataText>(u"QRExprT"_s);
        closed->setValue(sixthIsText ? QVariant() : QVariant(m_totalClosed));
        band.find<ReportDataText>(u"QRExprW"_s)->setValue(m_totalWeight);
    });

    // Page footer: when it was printed on one side, the page number on the other.
    ReportBand &footer = r.addBand(BandKind::PageFooter, u"PageFooterBand"_s, 7);
    auto &page = footer.add<ReportSystemData>(
        u"PageNumber"_s, mmRect(kTableWidth - 60, 1.5, 60, 5), ReportSystemData::Kind::PageNumber,
        /*: stays in English on the printed list, in every language */ tr("Page : "));
    page.setFont(kFont, 8);
    page.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto &printed =
        footer.add<ReportSystemData>(u"PrintDate"_s, mmRect(0, 1.5, 60, 5), ReportSystemData::Kind::DateTime);
    printed.setFont(kFont, 8);
    printed.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Digits, slashes and the colon read left to right on every page.
    printed.setTextDirection(Qt::LeftToRight);
}

bool OrdersListReport::writePdf(const QList<orders::OrderListRow> &rows, orders::SixthColumn sixth,
                                const QString &companyName, const QString &path, QString *error,
                                Qt::LayoutDirection direction)
{
    const auto fail = [&](const QString &detail) {
        if (error) {
            *error = tr("The file %1 could not be written.").arg(path);
            if (!detail.isEmpty())
                *error += u" ("_s + detail + u')';
        }
        return false;
    };

    OrdersListReport list(rows, sixth, companyName);
    if (direction != Qt::LayoutDirectionAuto)
        list.report().setLayoutDirection(direction);
    // Written beside the target and renamed into place when complete.
    QString why;
    if (PdfExport::write(list.report(), path, &why) != RunResult::Completed)
        return fail(why);
    return true;
}

} // namespace printing
