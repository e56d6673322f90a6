/*
 * Lays out an order sheet, and the summary that may follow it, as banded A4 reports ready for
 * printing or PDF export. The bands and their elements are created once, with positions in
 * millimetres; header and totals texts are set at that point, while the rows reuse one detail band
 * that a before-print handler refills. Elements are found again by name, so a name given while
 * building must match the one used while filling. The row handler has to store the current row
 * index before the filling handler reads it. The page footer, which closes the table, is switched
 * on and off during the run.
 */
#include "printing/OrderSheetReport.h"

#include "base/BidiText.h"
#include "base/NumberFormat.h"
#include "report/PdfExport.h"
#include "report/ReportDataText.h"
#include "report/ReportDrawArea.h"
#include "report/ReportLabel.h"
#include "report/ReportMemo.h"
#include "report/ReportShape.h"
#include "report/ReportSystemData.h"
#include "report/ReportUnits.h"
#include "report/TextFit.h"
#include "shapes/DrawShape.h"
#include "shapes/FontSubstitutions.h"
#include "shapes/LineCodes.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace report;

namespace printing {

namespace {

// The font of the labels and memos below. Text heights are measured with it before printing, so
// changing it changes the height of remarks bands and pile rows too.
const QString Font = u"DejaVu Sans"_s;
constexpr double TextSize = 9;
constexpr double TableWidth = 185; // the last 5 mm carry the credit line
// The sheet's picture in drawing units: two thirds of the editor's box, as high as a drawn row.
constexpr double PictureWidth = 188;
// Together with the width this sets only the drawing's proportions; fillRow scales the 188 by 82
// box to the space in the row.
constexpr double PictureHeight = 82;

// The sheet's columns, laid out left to right; right to left mirrors them.
enum Column { No, Len, Amount, Type, Diam, Process, Shape, Weight, Pack, Code, Remarks, ColumnCount };
// Left edge and width in millimetres from the left of the table. The columns touch: a left edge
// plus its width gives the next left edge, and the last one ends at 156 + 29 = 185, which is
// TableWidth. Widening a column means moving those after it and taking the space from another.
struct ColumnPlace
{
    double left;
    double width;
};
constexpr ColumnPlace Columns[ColumnCount] = {{0, 8},   {8, 14},   {22, 12},  {34, 8},   {42, 9},  {51, 9},
                                              {60, 55}, {115, 15}, {130, 12}, {142, 14}, {156, 29}};

// Leaves half a millimetre free on both sides so text keeps clear of the column lines: Len, at 8
// and 14 wide, gives a rectangle from 8.5 that is 13 wide.
QRectF cell(Column c, double top, double height)
{
    return mmRect(Columns[c].left + 0.5, top, Columns[c].width - 1, height);
}

// Adds a label and fits its font to the text at once. The returned reference lets the caller
// adjust the label further. Labels whose text changes by row are created without this and get
// their text through setText, which repeats the fitting.
ReportLabel &label(ReportBand &band, const QString &name, const QRectF &rect, const QString &text,
                   double size = TextSize, bool bold = false,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto &l = band.add<ReportLabel>(name, rect, text);
    l.setFont(Font, size, bold);
    l.setAlignment(align);
    report::fitFont(l, text, size);
    return l;
}

// The name must belong to a ReportLabel of this band, as the found pointer is used directly. The
// nominal size is handed over with the new text and not read from the label, whose font may still
// be fitted to the text of an earlier row.
void setText(ReportBand &band, const QString &name, const QString &text, double size = TextSize)
{
    auto *l = band.find<ReportLabel>(name);
    l->setCaption(text);
    report::fitFont(*l, text, size);
}

// Reads a fixed-width field, counting columns from 1 as the shape data does: field(line, 56, 3)
// takes the characters at indexes 55 to 57. A line that ends earlier gives a shorter or empty
// string, so callers need no length check.
QString field(const QString &line, int from, int count)
{
    return line.mid(from - 1, count);
}

// As high as the memo's lines once long ones wrap at its width.
double memoHeight(const QString &text, const QFont &font, double widthMm)
{
    const QFontMetricsF metrics(font, &report::measureDevice());
    const double room = widthMm * 1200 / kMmPerInch;
    qsizetype lines = 0;
    for (const QString &line : text.split(u'\n'))
        lines += std::max<qsizetype>(1, qsizetype(std::ceil(metrics.horizontalAdvance(line) / room)));
    // An empty text still splits into one empty line, so the result is at least one line high. The
    // extra 2 mm are a margin over the pure line height.
    return lines * metrics.lineSpacing() * kMmPerInch / 1200 + 2;
}

QString credit()
{
    return QCoreApplication::translate("printing::OrderSheetReport",
                                       "Issued Using  Bendwright System - Drusk Software");
}

// The remarks: the heading and the memo, the band as high as the text.
void addRemarks(ReportBand &band, const QString &memoName, const QString &text)
{
    // The heading's name is derived from the memo's, which keeps element names distinct among the
    // four remarks bands.
    label(band, memoName + u"Lbl"_s, mmRect(0, 0.5, 22, 5),
          QCoreApplication::translate("printing::OrderSheetReport", "Remarks:"), TextSize, true);
    QString lines = text;
    // Reduces line ends to a single newline, the only character memoHeight splits at, so that the
    // measured text and the shown text have the same lines.
    lines.replace(u"\r\n"_s, u"\n"_s);
    auto &memo = band.add<ReportMemo>(memoName, mmRect(22, 0.5, TableWidth - 22, 5));
    memo.setFont(Font, TextSize);
    memo.setText(lines);
    // Measured at the width the memo was given above; the two figures must change together or the
    // band height no longer suits the text.
    const double height = memoHeight(lines, memo.font(), TableWidth - 22);
    memo.setHeight(height);
    band.setHeight(height + 1);
}

} // namespace

OrderSheetReport::OrderSheetReport(const OrderSheet &sheet, const shapes::MandrelDiameters &mandrels)
    : m_sheet(sheet), m_mandrels(mandrels)
{
    // Has to come before build(), which already measures text for label fonts and remarks heights;
    // a substitution installed later would not be reflected in those sizes.
    shapes::installFontSubstitutions();
    build();
}

// Turns a figure's name into its translated caption. The table keeps untranslated source strings,
// marked for the translation tools, and tr() runs at the call, so the static table does not freeze
// the language of its first use. A name without an entry is returned as it stands.
QString OrderSheetReport::figureCaption(const QString &name)
{
    static const QHash<QString, const char *> captions = {
        {u"bending"_s, QT_TR_NOOP("Bending:")},
        {u"straight_below_12"_s, QT_TR_NOOP("Straight<12:")},
        {u"straight_12"_s, QT_TR_NOOP("Straight=12:")},
        {u"straight_above_12"_s, QT_TR_NOOP("Straight>12:")},
        {u"straight_6mm"_s, QT_TR_NOOP("Straight 6':")},
        {u"spirals"_s, QT_TR_NOOP("Spirals:")},
        {u"welded_mesh"_s, QT_TR_NOOP("Welded Mesh:")},
        {u"shelter_mesh"_s, QT_TR_NOOP("Sh. W.Mesh:")},
        {u"piles"_s, QT_TR_NOOP("Poles:")},
        {u"total"_s, QT_TR_NOOP("Total (kg):")},
        {u"total_6mm"_s, QT_TR_NOOP("Total 6':")},
        {u"cutting"_s, QT_TR_NOOP("Cutting(kg):")},
        {u"birds"_s, QT_TR_NOOP("Birds:")},
        {u"stirrups"_s, QT_TR_NOOP("Stirrups:")},
        {u"elements"_s, QT_TR_NOOP("Elements:")},
        {u"chairs"_s, QT_TR_NOOP("Chairs:")},
        {u"max_length"_s, QT_TR_NOOP("Maximum length:")},
        {u"max_diameter"_s, QT_TR_NOOP("Maximum diameter:")},
        {u"min_diameter"_s, QT_TR_NOOP("Minimum diameter:")},
        {u"max_weight"_s, QT_TR_NOOP("Maximum weight:")},
        {u"min_weight"_s, QT_TR_NOOP("Minimum weight:")},
        {u"weight_above_32"_s, QT_TR_NOOP("32<mm:")},
    };
    // The prefix is seven characters long, so "weight_12" leaves "12" and becomes "12 mm:". The
    // sum above 32 shares the prefix but has no diameter to cut out, hence its exception and its
    // entry in the table.
    if (name.startsWith(u"weight_"_s) && name != u"weight_above_32"_s)
        return tr("%1 mm:").arg(name.mid(7));
    const char *c = captions.value(name);
    return c ? tr(c) : name;
}

// Runs once, from the constructor. The handlers set here and in the build methods capture this, so
// the object has to stay at its address for as long as the report may run.
void OrderSheetReport::build()
{
    Report &r = m_report;
    r.setTitle(tr("Order sheet"));
    PageSetup setup = PageSetup::a4();
    // Replaces only the top margin, with 110 mm; the other margins stay those of the A4 setup.
    if (m_sheet.largeTopMargin())
        setup.marginsMm.setTop(110);
    r.setPageSetup(setup);
    r.setLayoutDirection(QGuiApplication::layoutDirection());
    r.setRowCount(int(m_sheet.rows().size()));
    r.setRowHandler([this](int row) { m_current = row; });
    // fillRow and the totals bands change the footer flag while the report runs. Setting it again
    // here gives a second run, such as printing after a preview, the same start as the first.
    r.setBeforeRun([this] {
        m_report.setPageFooterEnabled(m_sheet.rowsShown());
        return true;
    });
    buildHeader();
    buildColumns();
    buildDetail();
    buildTotals();
}

// Builds the bands above the rows. The remarks are written into a first-page band, a band under
// the header and one after the totals, and remarksPlace enables at most one of them; with None all
// three stay off.
void OrderSheetReport::buildHeader()
{
    const OrderSheetHeader &h = m_sheet.header();
    Report &r = m_report;

    // First-page remarks, printed once before everything else.
    ReportBand &first = r.addBand(BandKind::Title, u"RemarksChildBand3"_s, 8);
    addRemarks(first, u"QRRemarksList3"_s, h.remarks);
    // Comes after addRemarks because that only fills and sizes the band; whether it prints is
    // decided here.
    first.setEnabled(h.remarksPlace == RemarksPlace::FirstPage);

    ReportBand &head = r.addBand(BandKind::PageHeader, u"QRBand1"_s, 39);
    head.setEnabled(!h.multiOrder);
    // One layout serves both kinds of printout. For a loading document the captions change, and
    // the number at the top left is the document's while the order moves to the right-hand field.
    const bool doc = h.loadingDocument;
    label(head, u"QRTitelNumLbl"_s, mmRect(0, 0, 34, 7),
          doc ? tr("Weighting doc. No.:") : /*: as printed on the order sheet */ tr("Order No.:"), 10, true);
    label(head, u"QRTitelNum"_s, mmRect(34, 0, 28, 7), h.titleNum, 12, true);
    label(head, u"QRTitelDateLbl"_s, mmRect(0, 7, 34, 5), doc ? tr("Document date:") : tr("Order date:"));
    label(head, u"QRTitelDate"_s, mmRect(34, 7, 28, 5), h.titleDate);
    label(head, u"QRCompName"_s, mmRect(63, 0, 62, 7), h.title, 12, true, Qt::AlignCenter);
    label(head, u"QRSubTitle"_s, mmRect(63, 7, 62, 5), h.subtitle, TextSize, true, Qt::AlignCenter);
    label(head, u"qrlblOrgComm"_s, mmRect(63, 12, 62, 4), h.companyName, 8, false, Qt::AlignCenter);
    auto &wLbl = label(head, u"QRWOrderNumLbl"_s, mmRect(126, 1, 22, 6), doc ? tr("Order:") : tr("Loading:"),
                       10, true);
    auto &wNum = label(head, u"QRWOrderNum"_s, mmRect(148, 0, 37, 9), h.wOrderNum, 20, true);
    // Caption and value are switched together, and number and date separately, as the header can
    // carry one without the other.
    wLbl.setEnabled(h.showWOrder);
    wNum.setEnabled(h.showWOrder);
    auto &wDateLbl = label(head, u"QRWOrderDateLbl"_s, mmRect(126, 9, 30, 5), tr("Order date:"));
    auto &wDate = label(head, u"QRWOrderDate"_s, mmRect(156, 9, 29, 5), h.wOrderDate);
    wDateLbl.setEnabled(h.showWOrderDate);
    wDate.setEnabled(h.showWOrderDate);
    // The user name is wrapped in its own text direction so that a name in another script does not
    // reorder the caption joined in front of it.
    label(head, u"QRIssuByLbl"_s, mmRect(0, 12.5, 62, 4.5),
          tr("Issued by: ") + base::ownDirection(h.issuedBy), 8);
    auto &page = head.add<ReportSystemData>(u"QRSysData1"_s, mmRect(126, 14, 59, 4),
                                            ReportSystemData::Kind::PageNumber, tr("Page:") + u' ');
    page.setFont(Font, 8);
    auto &printed =
        head.add<ReportSystemData>(u"QRSysData2"_s, mmRect(63, 16, 62, 4), ReportSystemData::Kind::DateTime);
    printed.setFont(Font, 8);
    printed.setAlignment(Qt::AlignCenter);
    // Digits, slashes and the colon read left to right on every page.
    printed.setTextDirection(Qt::LeftToRight);

    head.add<ReportShape>(u"QRHeadLine"_s, mmRect(0, 20.5, TableWidth, 0.5),
                          ReportShape::Kind::HorizontalLine);
    // One caption and value of the header grid. Lengths are in millimetres, and the value starts
    // where the caption ends: "Owner:" at 81 with a caption width of 18 puts its value at 99, 42
    // wide.
    struct Pair
    {
        const char *lblName;
        QString caption;
        const char *name;
        QString value;
        double left, lblWidth, width;
    };
    const Pair rows[3][3] = {
        {{"QRCstmrNameLbl", /*: whom the order sheet is addressed to */ tr("Customer:"), "QRCstmrName",
          h.customer, 0, 22, 58},
         {"QROrderManNameLbl", tr("Owner:"), "QROrderManName", h.orderManName, 81, 18, 42},
         {"QRCstmrOrderNumLbl", /*: the customer's own (secondary) order number */ tr("Customer order No.:"),
          "QRCstmrOrderNum", h.cstmrOrderNum, 142, 27, 16}},
        {{"QRSiteNameLbl", /*: the site's name */ tr("Site:"), "QRSiteName", h.siteName, 0, 22, 58},
         {"QRSiteAddrssLbl", tr("Site address:"), "QRSiteAddrss", h.siteAddrs, 81, 25, 35},
         {"QRSiteCityLbl", tr("Area:"), "QRSiteCity", h.siteCity, 142, 12, 31}},
        {{"QRCstmrSuppDateLbl", tr("Required date:"), "QRCstmrSuppDate", h.cstmrSuppDate, 0, 25, 55},
         {"QROrderSuppDateLbl",
          doc ? tr("Contact :") : /*: as printed on the order sheet */ tr("Supply date :"), "QROrderSuppDate",
          h.suppDate, 81, 25, 35},
         {"QROrderCstmrPhonLbl", tr("Tel:"), "QROrderCstmrPhon", h.phone, 142, 12, 31}},
    };
    for (int line = 0; line < 3; ++line) {
        // The three lines start at 22, 27.5 and 33 mm, so the last ends at 38 and stays inside the
        // 39 mm band. A fourth line would need a higher band.
        const double top = 22 + line * 5.5;
        for (const Pair &p : rows[line]) {
            label(head, QString::fromLatin1(p.lblName), mmRect(p.left, top, p.lblWidth, 5), p.caption,
                  TextSize, true);
            label(head, QString::fromLatin1(p.name), mmRect(p.left + p.lblWidth, top, p.width, 5), p.value);
        }
    }
    // The credit line stands along the side of the page.
    auto &creditLine = head.add<ReportLabel>(u"CreditLbl"_s, mmRect(TableWidth + 1, 40, 4, 160), credit());
    creditLine.setFont(Font, 8);
    creditLine.setRotation(90);
    creditLine.setAlignment(Qt::AlignCenter);

    // The title of a multi-order sheet stands in for the page header.
    ReportBand &multi = head.addChild(u"ChildBand1"_s, 15);
    multi.setEnabled(h.multiOrder);
    label(multi, u"QRCompName2"_s, mmRect(0, 0, TableWidth, 7), h.title, 12, true, Qt::AlignCenter);
    label(multi, u"QRSummaryLbl"_s, mmRect(0, 8, 40, 6), tr("Summary of Orders:"), 10, true);
    // The same field takes either an order range or search criteria. Only a text made up of
    // digits, spaces and hyphens has its direction forced below; criteria containing words keep
    // the page's direction.
    auto &range = label(multi, u"QRTitelNum2"_s, mmRect(40, 8, TableWidth - 40, 6), h.rangeText, 10);
    // An order range ("100 - 120") reads from its lower end in every language.
    if (!h.rangeText.contains(QRegularExpression(u"[^0-9 -]"_s)))
        range.setTextDirection(Qt::LeftToRight);

    ReportBand &top = head.addChild(u"RemarksChildBand"_s, 8);
    addRemarks(top, u"QRRemarksList1"_s, h.remarks);
    top.setEnabled(h.remarksPlace == RemarksPlace::Top);
}

void OrderSheetReport::buildColumns()
{
    constexpr double height = 7;
    ReportBand &columns = m_report.addBand(BandKind::ColumnHeader, u"QRBand2"_s, height);
    columns.setEnabled(m_sheet.rowsShown());
    auto &frame = columns.add<ReportShape>(u"QRBand2Frame"_s, mmRect(0, 0, TableWidth, height));
    frame.setFillColor(QColor(0xee, 0xee, 0xee));
    // Both arrays are indexed by Column, so their entries must follow the order of that enum. The
    // Pack heading depends on multiOrder in the same way as the value fillRow puts under it.
    const QString titles[ColumnCount] = {/*: the line's number */ tr("No."),
                                         tr("Length"),
                                         tr("Amount"),
                                         tr("Type"),
                                         tr("Diam'"),
                                         tr("Pro."),
                                         /*: the column holds the shape's picture */ tr("Shape"),
                                         tr("Weight"),
                                         m_sheet.header().multiOrder ? tr("Order#") : tr("Pack#"),
                                         tr("Code"),
                                         tr("Remarks")};
    const char *const names[ColumnCount] = {"QRNoLbl",   "QRLengthLbl", "QRAmountLbl", "QRTypeLbl",
                                            "QRDiamLbl", "QRProcLbl",   "QRShapeLbl",  "QRHLabel1",
                                            "QRpkgLbl",  "QRCodeLbl",   "QRRemarksLbl"};
    for (int c = 0; c < ColumnCount; ++c) {
        auto &title = label(columns, QString::fromLatin1(names[c]), cell(Column(c), 0.5, height - 1),
                            titles[c], TextSize, true, Qt::AlignCenter);
        if (c == Weight)
            title.setEnabled(m_sheet.weightColumn());
        if (c == Code)
            title.setEnabled(m_sheet.request().options.itemCodeColumn);
        // Column 0 needs no line, since the frame already draws the left edge of the table.
        if (c > 0)
            columns
                .add<ReportShape>(u"QRHeadCol"_s + QString::number(c),
                                  mmRect(Columns[c].left - 0.5, 0, 1, height),
                                  ReportShape::Kind::VerticalLine)
                // Without the weight column its cell joins the drawing's.
                .setEnabled(c != Weight || m_sheet.weightColumn());
    }
}

// Creates the row's elements without their texts. Positions given here are starting values:
// fillRow moves the texts and sets the heights for each row, so a lasting change to the vertical
// layout belongs there.
void OrderSheetReport::buildDetail()
{
    // The height of a full drawn row: 82 units at 96 dpi are 82 * 25.4 / 96 = 21.7 mm. fillRow
    // sets the height anew for shorter rows and for piles.
    ReportBand &detail = m_report.addBand(BandKind::Detail, u"QRBandDitails"_s, 21.7);
    detail.setEnabled(m_sheet.rowsShown());
    // Returns a pointer to the new label so that a caller can add to its settings, as done for the
    // flat length and the multiplicity mark.
    const auto text = [&detail](const QString &name, Column c, Qt::Alignment align = Qt::AlignCenter) {
        auto &l = detail.add<ReportLabel>(name, cell(c, 0, 5));
        l.setFont(Font, TextSize);
        l.setAlignment(align);
        return &l;
    };
    text(u"QRSysData"_s, No);
    text(u"QRLength"_s, Len);
    text(u"QRAmount"_s, Amount);
    text(u"QRItemType"_s, Type);
    text(u"QRDiameter"_s, Diam);
    text(u"QRShapeType"_s, Process);
    text(u"QRHDbText1"_s, Weight);
    text(u"QRPkgDBText"_s, Pack);
    text(u"QRItemCodeTxt"_s, Code);
    text(u"ItemsMemoG"_s, Remarks, Qt::AlignLeft | Qt::AlignVCenter);
    text(u"QRFlatLenght"_s, Len)->setFontSize(8);
    auto *mark = text(u"QRDublLbl"_s, Process);
    mark->setFont(Font, TextSize, true);
    // "*3" reads the same in every language.
    mark->setTextDirection(Qt::LeftToRight);
    detail.add<ReportDrawArea>(u"QRDrawImage"_s,
                               mmRect(Columns[Shape].left + 1, 0.5, Columns[Shape].width - 2, 20.5));
    auto &pileMark = detail.add<ReportLabel>(u"TxtPilesInfo2"_s, mmRect(Columns[Shape].left + 1, 0.5, 14, 4));
    pileMark.setFont(Font, 8, true);
    auto &pileInfo = detail.add<ReportMemo>(u"TxtPilesInfo3"_s, mmRect(Columns[Shape].left + 1, 9, 53, 12));
    pileInfo.setFont(Font, 7);
    // The sections on a line of their own: data without letters, left to right on every page, apart
    // from the words above, whose direction would reorder them.
    auto &sections =
        detail.add<ReportLabel>(u"TxtPilesSections"_s, mmRect(Columns[Shape].left + 1, 17, 53, 4));
    sections.setFont(Font, 7);
    sections.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto &mesh = detail.add<ReportLabel>(u"QRTxtInfo1"_s, mmRect(Columns[Shape].left + 1, 0.5, 53, 4));
    mesh.setFont(Font, 8);
    mesh.setAlignment(Qt::AlignCenter);
    // Runs one step past the last column: eleven left edges and then the right edge of the table
    // at 185. fillRow loops over the same range to stretch these lines.
    for (int c = 0; c <= ColumnCount; ++c) {
        const double x = c == ColumnCount ? TableWidth : Columns[c].left;
        detail
            .add<ReportShape>(u"QRRowCol"_s + QString::number(c), mmRect(x - 0.5, 0, 1, 21.7),
                              ReportShape::Kind::VerticalLine)
            .setEnabled(c != Weight || m_sheet.weightColumn());
    }
    detail.add<ReportShape>(u"QRShapeD"_s, mmRect(0, 21.2, TableWidth, 1), ReportShape::Kind::HorizontalLine);
    detail.setBeforePrint([this](ReportBand &band, bool &print) { fillRow(band, print); });

    // The foot of a page closes the table with stubs of the column lines and a line across.
    ReportBand &footer = m_report.addBand(BandKind::PageFooter, u"PageFooterBand1"_s, 1.5);
    for (int c = 0; c <= ColumnCount; ++c) {
        const double x = c == ColumnCount ? TableWidth : Columns[c].left;
        footer.add<ReportShape>(u"QRFootCol"_s + QString::number(c), mmRect(x - 0.5, 0, 1, 1),
                                ReportShape::Kind::VerticalLine);
    }
    footer.add<ReportShape>(u"QRFootLine"_s, mmRect(0, 0.5, TableWidth, 1),
                            ReportShape::Kind::HorizontalLine);
}

// Refills the shared detail band for row m_current just before it prints. It first reads the shape
// text, then settles the row's height, places and fills the texts, and last sets up the drawing
// and the pile or mesh descriptions. Since the band still holds the previous row's state, whatever
// one row may change must be set again for the next.
void OrderSheetReport::fillRow(ReportBand &band, bool &)
{
    const OrderSheetRow &row = m_sheet.rows().at(m_current);
    const OrderSheetRequest &request = m_sheet.request();
    const bool hide = request.options.hideShape;
    // Taken from the line's process code, not from the shape text. It selects the lower row and
    // turns centring off for the drawing.
    const bool straight = row.shapeType == shapes::LineCodes::processingCode(shapes::ShapeTypes::Straight);

    // The shape text's lines: the drawing, and a pile's description under it.
    QStringList lines = shapes::ShapeText::fromMemo(row.shapeInfo).lines();
    // A line without shape text gets the standard empty one, so the parsing and drawing below
    // still have lines to work on.
    if (row.shapeInfo.trimmed().isEmpty())
        lines = shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
    // -1 stands for no type at all and matches none of the shape types tested below.
    const int type = lines.isEmpty() ? -1 : shapes::ShapeHeader::read(lines.first()).typeIndex();
    // With shapes hidden a pile counts as an ordinary row, so neither its description nor the
    // extra height for it appears.
    const bool pile = type == shapes::ShapeTypes::Pile && !hide;
    QString pileText, sectionsText;
    if (pile) {
        // The third line holds the pile's data in fixed columns: bars in 1 to 3, the spiral in 41
        // to 55, the ring in 56 to 58 and its spacing in 59 to 62. A missing line reads as an
        // empty string, which leaves the fields empty.
        const QString data = lines.value(2);
        QString bars = tr("bars#: ") + field(data, 1, 3).trimmed();
        const QString ring = field(data, 56, 3).trimmed();
        const QString spacing = field(data, 59, 4).trimmed();
        // The part is left out only when both fields are blank. Ring "12" and spacing "200" print
        // as "12/200"; a blank ring alone still prints "/200".
        if (!ring.isEmpty() || !spacing.isEmpty())
            bars += u" , "_s + tr("Strengthening:") + base::leftToRight(ring + u"/"_s + spacing);
        QString spiral = field(data, 41, 15);
        // Removes only the padding at the end of the 15-character field; leading spaces remain.
        while (spiral.endsWith(u' '))
            spiral.chop(1);
        // The spiral's item name reads in its own direction.
        pileText = bars + u'\n' + tr("Spiral: ") + base::ownDirection(spiral);
        sectionsText = lines.value(3).trimmed();
    }
    auto *pileInfo = band.find<ReportMemo>(u"TxtPilesInfo3"_s);
    auto *sections = band.find<ReportLabel>(u"TxtPilesSections"_s);

    // Row height and the text line's offset, in 96-dpi units; a pile's description gets its own room
    // under the drawing.
    const double height = unitsToMm(hide ? 21 : straight ? 40 : 82);
    const double textTop = unitsToMm(hide ? 1 : straight ? 8 : 28);
    // The text has to be complete before this point, as its height goes into the row height. The
    // sections are measured at a practically endless width, so they count as a single unwrapped
    // line.
    const double infoHeight = pile ? memoHeight(pileText, pileInfo->font(), pileInfo->geometry().width()) : 0;
    const double sectionsHeight = pile ? memoHeight(sectionsText, sections->font(), 1.0e6) : 0;
    const double pileRoom = infoHeight + sectionsHeight;
    const double rowHeight = height + pileRoom;
    // The three heights come to 5.6 mm with shapes hidden, 10.6 mm for a straight line and 21.7 mm
    // otherwise, with the pile's room added below.
    band.setHeight(rowHeight);
    const auto place = [&band](const QString &name, double top) { band.element(name)->setTop(top); };
    for (const char *n : {"QRSysData", "QRLength", "QRAmount", "QRItemType", "QRDiameter", "QRShapeType",
                          "QRHDbText1", "QRPkgDBText", "ItemsMemoG"})
        place(QString::fromLatin1(n), textTop);
    // Sits 4.8 mm under the text line but is held back so that its 5 mm fit the row. A drawn row
    // gives min(7.4 + 4.8, 16.7) = 12.2; a straight one gives min(2.1 + 4.8, 5.6) = 5.6.
    place(u"QRFlatLenght"_s, std::min(textTop + unitsToMm(18), height - 5));
    place(u"QRDublLbl"_s, std::min(textTop + 5, height - 5));
    place(u"QRItemCodeTxt"_s, textTop + unitsToMm(2));
    for (int c = 0; c <= ColumnCount; ++c)
        band.element(u"QRRowCol"_s + QString::number(c))->setHeight(rowHeight);
    // The last row gets its bottom line even when separator lines are switched off, because it
    // closes the table.
    const bool separator = m_sheet.separatorLines() || m_current == m_sheet.rows().size() - 1;
    auto *bottom = band.element(u"QRShapeD"_s);
    bottom->setTop(rowHeight - 0.5);
    bottom->setEnabled(separator);
    // A page ending on a row without its own bottom line gets the footer's line.
    m_report.setPageFooterEnabled(!separator);

    setText(band, u"QRSysData"_s, QString::number(m_current + 1));
    // A length of zero prints as a blank cell and not as "0.00".
    setText(band, u"QRLength"_s, row.length > 0 ? base::FormatNumber(u"0.00"_s, row.length) : QString());
    setText(band, u"QRAmount"_s, base::FormatNumber(u"0"_s, row.amount));
    setText(band, u"QRItemType"_s, shapes::LineCodes::itemTypeText(row.itemType));
    setText(band, u"QRDiameter"_s, QString::number(row.diameter));
    setText(band, u"QRShapeType"_s, shapes::LineCodes::processingTextOf(row.shapeType));
    setText(band, u"QRHDbText1"_s, base::FormatNumber(u"0.00"_s, row.weight));
    band.element(u"QRHDbText1"_s)->setEnabled(m_sheet.weightColumn());
    // On a multi-order sheet the column shows which order the row belongs to, as its heading says;
    // a zero in either case is left blank.
    const qint64 pack = m_sheet.header().multiOrder ? row.orderNum : row.packgNum;
    setText(band, u"QRPkgDBText"_s, pack == 0 ? QString() : QString::number(pack));
    setText(band, u"QRItemCodeTxt"_s,
            request.options.itemCodeSerial ? QString::number(row.ordrItemsKey) : row.itemCode);
    band.element(u"QRItemCodeTxt"_s)->setEnabled(request.options.itemCodeColumn);
    auto *memo = band.find<ReportLabel>(u"ItemsMemoG"_s);
    memo->setWordWrap(true);
    // Lets the remark run from the text line down to the row's bottom, but never less than 5 mm:
    // with shapes hidden the calculation gives only about 4.8.
    memo->setHeight(std::max(5.0, rowHeight - textTop - 0.5));
    setText(band, u"ItemsMemoG"_s, row.itemsMemo.trimmed(), 8);
    const QString mark = multiplicityMark(row);
    setText(band, u"QRDublLbl"_s, mark);
    band.element(u"QRDublLbl"_s)->setEnabled(!mark.isEmpty());

    // The drawing.
    QString centre;
    if (shapes::ReservedShapeNumbers::isSpiral(row.shapeNum)) {
        // The length times 100 between hyphens: 12.5 gives "-1250-". Twelve significant digits
        // without trailing zeros keep binary rounding noise out of the text.
        centre = u"-"_s + QString::number(row.length * 100.0, 'g', 12) + u"-"_s;
    } else if (row.shapeNum == shapes::ReservedShapeNumbers::Pile) {
        // Two characters, one for each end, with a blank for an unmarked end so that the other
        // keeps its position. If the fifth line starts with "--" and the last one does not, the
        // result is "S ".
        QChar start = u' ', end = u' ';
        if (lines.size() > 4 && lines.at(4).startsWith(u"--"_s))
            start = u'S';
        if (!lines.isEmpty() && lines.last().startsWith(u"--"_s))
            end = u'E';
        centre = QString(start) + end;
    }
    auto *draw = band.find<ReportDrawArea>(u"QRDrawImage"_s);
    draw->setEnabled(!hide);
    // -1 means no developed length is known. It stays so when the shape is hidden, and the flat
    // length is then switched off below.
    double developed = -1;
    if (!hide) {
        draw->setHeight(height - 1);
        {
            // A trial drawing on a one-pixel image, made only for the length it returns: the label
            // needs that value now, while the visible drawing is made later by the draw function.
            // The block ends the painter before its image goes away.
            QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&scratch);
            shapes::ShapeLayout layout;
            developed = shapes::DrawShape(lines, p, row.diameter, centre, shapes::DrawMode::OrderSheet,
                                          !straight, false, layout, m_mandrels);
        }
        // The draw function outlives this call, so it takes its values as copies. The mandrel
        // table is passed as a pointer instead and must stay alive until the row has been drawn.
        const shapes::MandrelDiameters *mandrels = &m_mandrels;
        const int diameter = row.diameter;
        const bool centred = !straight;
        draw->setDrawFunction([lines, diameter, centre, mandrels, centred](QPainter &p, const QRectF &rect) {
            p.save();
            // A little under the full size, so dimension texts above or below the ribs stay in the row.
            const double scale = 0.9 * std::min(rect.width() / PictureWidth, rect.height() / PictureHeight);
            // Centres the scaled picture. In a box of 53 by 20.7 mm the height is the limit: 20.7
            // / 82 * 0.9 = 0.227 mm per unit, so the picture is 42.7 mm wide with about 5.1 mm
            // free on either side.
            p.translate(rect.left() + (rect.width() - PictureWidth * scale) / 2,
                        rect.top() + (rect.height() - PictureHeight * scale) / 2);
            p.scale(scale, scale);
            p.setRenderHint(QPainter::Antialiasing);
            shapes::DrawShapeBothPasses(lines, p, diameter, centre, shapes::DrawMode::OrderSheet, centred,
                                        *mandrels);
            p.restore();
        });
    }
    const QString flat = base::FormatNumber(u"0.0"_s, developed);
    setText(band, u"QRFlatLenght"_s, flat, 8);
    // The comparison is made on the formatted text, so anything that rounds to "-1.0" counts as
    // unknown. The label shows only if the request also asks for flat lengths.
    band.element(u"QRFlatLenght"_s)->setEnabled(request.flatLength && flat != u"-1.0"_s);

    // Piles and meshes carry their description over the drawing.
    auto *pileMark = band.find<ReportLabel>(u"TxtPilesInfo2"_s);
    auto *mesh = band.find<ReportLabel>(u"QRTxtInfo1"_s);
    // Clears and disables all four first, because a mesh row after a pile row would otherwise
    // still carry the pile's texts.
    pileMark->setCaption({});
    pileInfo->setText({});
    sections->setCaption({});
    mesh->setCaption({});
    pileMark->setEnabled(false);
    pileInfo->setEnabled(false);
    sections->setEnabled(false);
    mesh->setEnabled(false);
    if (pile) {
        // Columns 11 to 13 of the data line between hyphens; a field holding " 60" prints as
        // "-60-".
        pileMark->setCaption(u"-"_s + field(lines.value(2), 11, 3).trimmed() + u"-"_s);
        pileMark->setEnabled(true);
        pileInfo->setText(pileText);
        // Uses the heights measured for the row height above: the description starts at the foot
        // of the normal row and the sections follow directly under it. Another height here would
        // overlap them or overrun the row.
        pileInfo->setTop(height - 0.5);
        pileInfo->setHeight(infoHeight);
        pileInfo->setEnabled(true);
        setText(band, u"TxtPilesSections"_s, sectionsText, 7);
        sections->setTop(height - 0.5 + infoHeight);
        sections->setHeight(sectionsHeight);
        sections->setEnabled(true);
    }
    if ((type == shapes::ShapeTypes::Mesh || type == shapes::ShapeTypes::ShelterMesh) && !hide) {
        setText(band, u"QRTxtInfo1"_s, lines.value(1), 8);
        // Under the mesh glyph, which takes the upper part of the picture.
        mesh->setTop(height - 5);
        mesh->setEnabled(true);
    }
}

// Builds the bands after the rows: the sums, then as their children the weights by diameter, the
// extremes and the remarks. The figures are final when the sheet is loaded, so the texts are set
// here and not while printing.
void OrderSheetReport::buildTotals()
{
    const OrderSheetTotals &t = m_sheet.totals();
    // Looks the figures up by name. The names listed below must therefore match those from
    // figures(); one that is absent prints its caption with an empty value.
    QHash<QString, QString> values;
    for (const auto &[name, value] : t.figures())
        values.insert(name, value);
    // The footer draws the foot of the table, which has no place under totals. The sums and their
    // three child bands all get this handler, since they are enabled independently and any of them
    // may be the one that prints.
    const auto switchFooterOff = [this](ReportBand &, bool &) { m_report.setPageFooterEnabled(false); };

    // A grid of caption and value pairs, four to a line.
    const auto grid = [&](ReportBand &band, const QStringList &names, double top, int perLine,
                          double lblWidth, double valueSize) {
        const double cellWidth = TableWidth / perLine;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const double left = (i % perLine) * cellWidth;
            const double y = top + (i / perLine) * 6;
            const QString &n = names.at(i);
            label(band, n + u"Lbl"_s, mmRect(left, y, lblWidth, 5.5), figureCaption(n), TextSize);
            const QString v = values.value(n);
            // Figures other than zero are set in bold to stand out. A text that does not parse as
            // a number also yields 0 here and stays in normal type.
            const bool zero = v.toDouble() == 0;
            label(band, n, mmRect(left + lblWidth, y, cellWidth - lblWidth - 1, 5.5), v, valueSize, !zero);
        }
    };

    ReportBand &sums = m_report.addBand(BandKind::Summary, u"QRSummaryBand"_s, 38);
    sums.setEnabled(m_sheet.totalsBand());
    sums.add<ReportShape>(u"QRSummaryLine"_s, mmRect(0, 0, TableWidth, 1), ReportShape::Kind::HorizontalLine);
    grid(sums,
         {u"bending"_s, u"straight_below_12"_s, u"straight_12"_s, u"straight_above_12"_s, u"straight_6mm"_s,
          u"spirals"_s, u"welded_mesh"_s, u"shelter_mesh"_s, u"piles"_s, u"total_6mm"_s, u"cutting"_s,
          u"total"_s},
         1.5, 4, 25, TextSize);
    // The twelve sums above fill three lines from 1.5 mm and end at 19, so this heading at 20
    // clears them. A thirteenth sum would start a fourth line on top of it.
    label(sums, u"QRCountsLbl"_s, mmRect(0, 20, TableWidth, 5), tr("Amount of items number"), TextSize, true);
    grid(sums, {u"birds"_s, u"stirrups"_s, u"elements"_s, u"chairs"_s}, 25.5, 4, 25, TextSize);
    sums.setBeforePrint(switchFooterOff);

    ReportBand &byDiameter = sums.addChild(u"OneWeightBand"_s, 26);
    byDiameter.setEnabled(m_sheet.weightByDiameter());
    label(byDiameter, u"QRWeightByDiamLbl"_s, mmRect(0, 1, TableWidth, 5),
          tr("Total order weight by diameter (kg)"), TextSize, true);
    QStringList diameters;
    for (int key : OrderSheetTotals::DiameterKeys)
        diameters << u"weight_"_s + QString::number(key);
    diameters << u"weight_above_32"_s;
    // Thirteen values at five to a line take three lines, the last from 19 to 24.5 mm within the
    // band's 26.
    grid(byDiameter, diameters, 7, 5, 14, TextSize);
    byDiameter.setBeforePrint(switchFooterOff);

    ReportBand &extremes = sums.addChild(u"MaxsChildBand"_s, 16);
    extremes.setEnabled(m_sheet.request().options.maxMin);
    // Placed by hand because the maximum length prints in 20 point type, for which the grid's 5.5
    // mm cells are too low. The remaining extremes follow in a grid below it.
    label(extremes, u"max_lengthLbl"_s, mmRect(0, 1, 35, 8), figureCaption(u"max_length"_s), 10, true);
    label(extremes, u"max_length"_s, mmRect(35, 0, 40, 9), values.value(u"max_length"_s), 20, true);
    grid(extremes, {u"max_diameter"_s, u"min_diameter"_s, u"max_weight"_s, u"min_weight"_s}, 9.5, 4, 30,
         TextSize);
    extremes.setBeforePrint(switchFooterOff);

    ReportBand &bottom = sums.addChild(u"RemarksChildBand2"_s, 8);
    addRemarks(bottom, u"QRRemarksList2"_s, m_sheet.header().remarks);
    bottom.setEnabled(m_sheet.header().remarksPlace == RemarksPlace::Bottom);
    bottom.setBeforePrint(switchFooterOff);
}

SummaryReport::SummaryReport(const OrderSheet &sheet) : m_sheet(sheet)
{
    build();
}

namespace {

// The values also form the element names "QRSumm0" to "QRSumm4" and the indexes of the headings,
// so a new or moved column affects the names used in the detail band as well.
enum SummaryColumn { SProcess, SDescription, SAmount, SWeight, SDiameter, SummaryColumnCount };
constexpr ColumnPlace SummaryColumns[SummaryColumnCount] = {
    {0, 22}, {22, 93}, {115, 25}, {140, 25}, {165, 20}};

QRectF summaryCell(SummaryColumn c, double top, double height)
{
    return mmRect(SummaryColumns[c].left + 0.5, top, SummaryColumns[c].width - 1, height);
}

} // namespace

// Builds a report with one detail line for each summary group, in the order the sheet supplies
// them. As in the sheet's own report, the row handler stores the index that the before-print
// handler reads, and both capture this.
void SummaryReport::build()
{
    Report &r = m_report;
    r.setTitle(tr("Summary by process and diameter"));
    PageSetup setup = PageSetup::a4();
    // Side margins of 10 mm leave 190 mm of an A4 page, enough for the 185 mm table.
    setup.marginsMm = QMarginsF(10, 9, 10, 9);
    r.setPageSetup(setup);
    r.setLayoutDirection(QGuiApplication::layoutDirection());
    r.setRowCount(int(m_sheet.summary().size()));
    r.setRowHandler([this](int row) { m_current = row; });
    const bool weights = m_sheet.summaryWeights();

    ReportBand &title = r.addBand(BandKind::Title, u"TitleBand"_s, 9);
    auto &frame = title.add<ReportShape>(u"TitleFrame"_s, mmRect(0, 1, TableWidth, 7));
    frame.setFillColor(QColor(0xee, 0xee, 0xee));
    const QString heads[SummaryColumnCount] = {tr("Process"), tr("Description"), tr("Amount(unit)"),
                                               tr("Weight(kg)"), tr("Diameter")};
    for (int c = 0; c < SummaryColumnCount; ++c) {
        auto &l = label(title, u"QRHead"_s + QString::number(c), summaryCell(SummaryColumn(c), 1.5, 6),
                        heads[c], TextSize, true, Qt::AlignCenter);
        if (c == SWeight)
            l.setEnabled(weights);
    }

    ReportBand &line = r.addBand(BandKind::Detail, u"QRGroupFooter"_s, 6);
    for (int c = 0; c < SummaryColumnCount; ++c) {
        auto &l =
            line.add<ReportLabel>(u"QRSumm"_s + QString::number(c), summaryCell(SummaryColumn(c), 0.5, 5));
        l.setFont(Font, TextSize);
        l.setAlignment(c == SDescription ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    // Column 3 is SWeight. Heading, cell and total follow the same flag, so the weight column
    // appears or vanishes as a whole, while its space stays reserved.
    line.find<ReportLabel>(u"QRSumm3"_s)->setEnabled(weights);
    line.add<ReportShape>(u"QRSummLine"_s, mmRect(0, 5.5, TableWidth, 0.5), ReportShape::Kind::HorizontalLine)
        .setPenColor(QColor(0xaa, 0xaa, 0xaa));
    line.setBeforePrint([this](ReportBand &band, bool &) {
        const SummaryGroup &g = m_sheet.summary().at(m_current);
        setText(band, u"QRSumm0"_s,
                shapes::LineCodes::itemTypeText(g.itemType) + u" \\ "_s +
                    shapes::LineCodes::processingTextOf(g.shapeType));
        setText(band, u"QRSumm1"_s, OrderSheet::summaryDescription(g));
        setText(band, u"QRSumm2"_s, base::FormatNumber(u"0"_s, g.amount));
        setText(band, u"QRSumm3"_s, base::FormatNumber(u"0.00"_s, g.weight));
        setText(band, u"QRSumm4"_s, base::FormatNumber(u"00"_s, g.diameter));
    });

    // Added up once while building, not as the lines print, so repeated runs cannot add the
    // amounts twice.
    double amount = 0, weight = 0;
    for (const SummaryGroup &g : m_sheet.summary()) {
        amount += g.amount;
        weight += g.weight;
    }
    ReportBand &sums = r.addBand(BandKind::Summary, u"QRSummaryBand"_s, 8);
    sums.add<ReportShape>(u"QRSumsLine"_s, mmRect(0, 0.5, TableWidth, 1), ReportShape::Kind::HorizontalLine);
    label(sums, u"QRSumsLbl"_s, summaryCell(SDescription, 2, 5.5), tr("Total:"), TextSize, true);
    label(sums, u"QRExpr2"_s, summaryCell(SAmount, 2, 5.5), base::FormatNumber(u"0"_s, amount), TextSize,
          true, Qt::AlignCenter);
    label(sums, u"QRHExpr1"_s, summaryCell(SWeight, 2, 5.5), base::FormatNumber(u"0.00"_s, weight), TextSize,
          true, Qt::AlignCenter)
        .setEnabled(weights);

    ReportBand &sign = sums.addChild(u"SignChildBand"_s, 18);
    // Only a loading document gets the signature line.
    sign.setEnabled(m_sheet.header().loadingDocument);
    label(sign, u"QRSignLbl"_s, mmRect(0, 8, 50, 6), tr("Signature:"), 10, true);
    sign.add<ReportShape>(u"QRSignLine"_s, mmRect(50, 13, 70, 1), ReportShape::Kind::HorizontalLine);

    ReportBand &footer = r.addBand(BandKind::PageFooter, u"PageFooterBand"_s, 6);
    label(footer, u"CreditLbl"_s, mmRect(0, 1, TableWidth, 4.5), credit(), 8, false, Qt::AlignCenter);
}

// Holds the sheet and its summary and joins them into one document. The composite receives
// pointers to the two member reports, so they must remain in place as long as it is used.
OrderSheetDocument::OrderSheetDocument(const OrderSheet &sheet, const shapes::MandrelDiameters &mandrels)
    : m_sheet(sheet), m_sheetReport(sheet, mandrels), m_summary(sheet)
{
    m_composite.setTitle(m_sheetReport.report().title());
    m_composite.addReport(&m_sheetReport.report());
    // A short summary goes under the sheet's last rows; a new page only when it does not fit there.
    m_composite.addReport(&m_summary.report(), report::CompositeReport::Start::SamePageWhenItFits);
}

// Replaces the direction both reports took from the application when they were built. Both are
// set, so that sheet and summary agree when printed together, and it has to be called before the
// document is run.
void OrderSheetDocument::setLayoutDirection(Qt::LayoutDirection direction)
{
    m_sheetReport.report().setLayoutDirection(direction);
    m_summary.report().setLayoutDirection(direction);
}

// Gives the composite only when there is a summary to append, otherwise the sheet's report alone.
// The result refers to a member, so this object must outlive its use.
report::ReportDocument &OrderSheetDocument::document()
{
    if (m_sheet.hasSummary())
        return m_composite;
    return m_sheetReport.report();
}

bool writeOrderSheetPdf(const OrderSheet &sheet, const shapes::MandrelDiameters &mandrels,
                        const QString &path, QString *error, Qt::LayoutDirection direction)
{
    // Fills the message if the caller passed a place for it and returns false, so a failure can be
    // reported and returned in one statement. The detail is added in parentheses only when there
    // is one. On success the caller's string is left untouched.
    const auto fail = [&](const QString &detail) {
        if (error) {
            *error = OrderSheetReport::tr("The file %1 could not be written.").arg(path);
            if (!detail.isEmpty())
                *error += u" ("_s + detail + u')';
        }
        return false;
    };
    OrderSheetDocument document(sheet, mandrels);
    // Auto means no explicit choice: the reports then keep the application's direction.
    if (direction != Qt::LayoutDirectionAuto)
        document.setLayoutDirection(direction);
    // Written beside the target and renamed into place when complete.
    QString why;
    // Any result other than Completed counts as a failure, so true is returned only after a full
    // run.
    if (PdfExport::write(document.document(), path, &why) != RunResult::Completed)
        return fail(why);
    return true;
}

} // namespace printing
