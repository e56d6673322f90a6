#include "printing/TicketReport.h"

#include "base/BidiText.h"
#include "base/NumberFormat.h"
#include "printing/MachineRecords.h"
#include "printing/Pdf417Symbol.h"
#include "report/ReportDrawArea.h"
#include "report/ReportImage.h"
#include "report/ReportLabel.h"
#include "report/ReportMemo.h"
#include "report/ReportShape.h"
#include "report/ReportUnits.h"
#include "report/TextFit.h"
#include "shapes/DrawShape.h"
#include "shapes/FontSubstitutions.h"
#include "shapes/LineCodes.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace report;

namespace printing {

namespace {

const QString Tahoma = u"Tahoma"_s;
const QString Arial = u"Arial"_s;
constexpr double TicketShift = 397; // ticket 2 is ticket 1 moved half the band to the right
// The ticket drawing's picture in its own units (DrawShape places the shape in 283 × 114).
constexpr double PictureWidth = 283;
constexpr double PictureHeight = 114;
// Without the flat-length column the picture spans the ticket's middle: centred under the order
// header (20 to 362) and clear of the imprint.
constexpr double PictureLeftWithoutFlat = 40;
constexpr double PictureWidthWithoutFlat = 302;
// The picture's designed band, and the most of it the machine-data symbol may take from its bottom.
constexpr double PictureTop = 130;
constexpr double PictureBottom = 253;
constexpr double SymbolMaxHeightMm = 14;
constexpr double SymbolGapUnits = 2;

// The factor (at most 1) that brings a measured shape, with a margin for the texts at its ends, into
// the picture.
double pictureFit(const shapes::ShapeLayout &layout)
{
    static const double textWidth =
        QFontMetricsF(shapes::drawShapeFont(shapes::DrawMode::Ticket, false)).horizontalAdvance(u"8888"_s);
    static const double textHeight =
        QFontMetricsF(shapes::drawShapeFont(shapes::DrawMode::Ticket, false)).height();
    double fit = 1;
    const double width = layout.maxX - layout.minX;
    const double height = layout.maxY - layout.minY;
    if (width > 0)
        fit = std::min(fit, (PictureWidth - textWidth) / width);
    if (height > 0)
        fit = std::min(fit, (PictureHeight - textHeight) / height);
    return std::max(fit, 0.05);
}

// Ticket 1's names end in "1" (or have none); ticket 2's end in "2".
QString nameOf(const QString &base, int side)
{
    if (side == 0)
        return base;
    // The pile texts carry the ticket's digit before their own: TxtPilesInfo11 -> TxtPilesInfo21.
    if (base.startsWith(u"TxtPilesInfo1"_s) && base.size() == 14)
        return u"TxtPilesInfo2"_s + base.back();
    if (base.endsWith(u'1'))
        return base.left(base.size() - 1) + u'2';
    return base + u'2';
}

QString field(const QString &line, int from, int count)
{
    return line.mid(from - 1, count);
}

// Tickets are small: a long name may go down to 4 pt before it would be cut.
void fitFont(ReportLabel *label, const QString &text, double designSize, double marginMm = 0.3)
{
    report::fitFont(*label, text, designSize, {4.0, marginMm});
}

void setFitted(ReportLabel *label, const QString &text, double designSize, double marginMm = 0.3)
{
    label->setCaption(text);
    fitFont(label, text, designSize, marginMm);
}

// Column headings side by side keep a clear gap between them, however wide a translation is.
constexpr double HeadingMarginMm = 1.2;

// The names of ticket 1's elements whose text or picture depends on the row; the rest of the ticket
// (frames, headings, imprint) only follows whether the ticket is printed at all.
const char *const RowElements[] = {
    "LineNum1",       "ItemCode1",      "Diameter1",      "ItemType1",    "Length1",      "Amount1",
    "ItemsMemo1",     "QRFlatLenght1",  "QRPinDim1",      "QRDrawImage1", "QRTxtInfo1",   "TxtPilesInfo12",
    "TxtSperalInfo1", "TxtPilesInfo13", "TxtPilesInfo11", "QRBarCode1",   "QRBarCodeImg1"};
const char *const FixedElements[] = {"QROrderNum", "QROrderDate", "QRCstmrName", "QRSiteName",   "QRShape2",
                                     "LblDate1",   "LblCstmr1",   "LblSite1",    "LblDiameter1", "LblType1",
                                     "LblLength1", "LblAmount1",  "LblMemo1",    "Imprint1"};

} // namespace

TicketReport::TicketReport(QList<TicketRow> rows, TicketHeader header, TicketOptions options,
                           const TicketPage &page, const shapes::MandrelDiameters &mandrels)
    : m_rows(std::move(rows)), m_header(std::move(header)), m_options(options), m_page(page),
      m_mandrels(mandrels)
{
    // In the ticket's language, as the order sheet's credit line; the web address reads left to right.
    m_imprint = tr("Issued Using  Bendwright System - Drusk Software");
    if (!m_header.makerWebSite.trimmed().isEmpty())
        m_imprint += u" - "_s + base::leftToRight(m_header.makerWebSite.trimmed());
    shapes::installFontSubstitutions();
    build();
}

QImage TicketReport::qualityImage(const TicketSettings &settings, const QString &folder)
{
    QString file;
    switch (settings.qualityMark()) {
    case TicketSettings::QualityMark::None:
        return {};
    case TicketSettings::QualityMark::Standard:
        file = u"tavt.bmp"_s;
        break;
    case TicketSettings::QualityMark::Iso:
        file = u"iso.bmp"_s;
        break;
    }
    QImageReader reader(QDir(folder).filePath(file));
    return reader.read(); // a missing or unreadable file gives a null image: no mark
}

QString TicketReport::reprintNote(const QDate &printed, const QString &userName)
{
    // The date and the name each keep their own direction beside the sentence's colons, and the
    // name is never broken over two lines.
    QString name = userName.trimmed();
    name.replace(u' ', QChar::Nbsp);
    return tr("Note! This tickets on this order were printed in the past on : ") +
           base::leftToRight(printed.toString(u"dd/MM/yyyy"_s)) + tr(" , By : ") + base::ownDirection(name);
}

QString TicketReport::reprintQuestion(const QDate &printed, const QString &userName)
{
    return reprintNote(printed, userName) + u'\n' + tr("Do keep printing?");
}

void TicketReport::build()
{
    m_report.setTitle(tr("Tickets"));
    m_report.setPageSetup(m_page.setup);
    m_report.setBeforeRun([this] {
        m_runIsPreview = m_previewPass;
        m_previewPass = false;
        // The preview's Print button stays off while a real print run lasts.
        m_report.setPrintEnabled(m_runIsPreview);
        if (m_reprintCheck && !m_reprintCheck(m_runIsPreview)) {
            m_report.setPrintEnabled(true);
            return false;
        }
        m_pos = 0;
        m_running = 1;
        m_countdown = 0;
        return true;
    });
    // A PDF saved from the preview is a printable copy too: it stamps the order like a print run.
    m_report.setPdfWrittenListener([this](const QString &) {
        if (m_printed)
            m_printed();
    });
    m_report.setNeedData([this] { return m_pos < m_rows.size(); });
    m_report.setAfterRun([this] { m_report.setPrintEnabled(true); });
    // Only a print the printer took counts: an order merely looked at, or a job the print service
    // refused, is not printed.
    m_report.setPrintedListener([this] {
        if (m_printed)
            m_printed();
    });

    ReportBand &band = m_report.addBand(BandKind::Detail, u"QRBandDetails"_s, m_page.bandHeightMm);
    band.setBackground(Qt::white);
    addTicket(band, 0);
    addTicket(band, 1);
    band.setBeforePrint([this](ReportBand &b, bool &) {
        fillTicket(b, 0);
        if (m_page.twoTickets && m_pos < m_rows.size())
            fillTicket(b, 1);
        else
            clearTicket(b, 1);
    });
}

QRectF TicketReport::place(int side, double left, double top, double width, double height) const
{
    if (m_header.direction == Qt::LeftToRight)
        left = TicketShift - left - width;
    return unitsRect(side * TicketShift + left, top, width, height);
}

Qt::Alignment TicketReport::aligned(Qt::Alignment alignment) const
{
    if (m_header.direction != Qt::LeftToRight)
        return alignment;
    const Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment flipped = h;
    if (h & Qt::AlignLeft)
        flipped = Qt::AlignRight;
    else if (h & Qt::AlignRight)
        flipped = Qt::AlignLeft;
    return (alignment & ~Qt::AlignHorizontal_Mask) | flipped;
}

void TicketReport::addTicket(ReportBand &band, int side)
{
    auto rect = [this, side](double left, double top, double width, double height) {
        return place(side, left, top, width, height);
    };
    auto label = [&](const char *name, QRectF r, const QString &font, double size, bool bold = true,
                     Qt::Alignment align = Qt::AlignCenter) -> ReportLabel & {
        auto &l = band.add<ReportLabel>(nameOf(QString::fromLatin1(name), side), r);
        l.setFont(font, size, bold);
        l.setAlignment(aligned(align));
        return l;
    };

    // The picture first: everything written over it stays readable.
    band.add<ReportDrawArea>(nameOf(u"QRDrawImage1"_s, side), rect(62, 130, PictureWidth, 123));

    label("QROrderNum", rect(22, 16, 126, 33), Arial, 27, true, Qt::AlignLeft | Qt::AlignVCenter);
    auto &frame = band.add<ReportShape>(nameOf(u"QRShape2"_s, side), rect(152, 18, 47, 23));
    frame.setPenWidthMm(0.3);
    label("LineNum1", rect(155, 20, 42, 19), Tahoma, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    label("QROrderDate", rect(200, 21, 89, 19), Tahoma, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    label("QRCstmrName", rect(67, 44, 222, 19), Tahoma, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    label("QRSiteName", rect(67, 67, 222, 19), Tahoma, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    label("LblDate1", rect(291, 20, 71, 21), Tahoma, 16, false, Qt::AlignRight | Qt::AlignVCenter);
    label("LblCstmr1", rect(291, 43, 71, 21), Tahoma, 16, false, Qt::AlignRight | Qt::AlignVCenter);
    label("LblSite1", rect(291, 66, 71, 21), Tahoma, 16, false, Qt::AlignRight | Qt::AlignVCenter);

    const struct
    {
        const char *name;
        double left, width;
    } headings[] = {{"LblDiameter1", 321, 42},
                    {"LblType1", 291, 29},
                    {"LblLength1", 223, 65},
                    {"LblAmount1", 162, 60},
                    {"LblMemo1", 20, 136}};
    for (const auto &h : headings) {
        auto &l = label(h.name, rect(h.left, 88, h.width, 18), Tahoma, 13);
        l.setFont(Tahoma, 13, true, true);
    }

    label("Diameter1", rect(324, 107, 36, 19), Tahoma, 15);
    label("ItemType1", rect(294, 107, 24, 19), Tahoma, 15);
    label("Length1", rect(223, 107, 65, 19), Tahoma, 15);
    label("Amount1", rect(162, 105, 60, 19), Tahoma, 15);
    label("ItemsMemo1", rect(20, 108, 136, 17), Tahoma, 13, true, Qt::AlignLeft | Qt::AlignVCenter);

    label("ItemCode1", rect(23, 42, 16, 86), Tahoma, 11).setRotation(90);
    label("QRFlatLenght1", rect(23, 129, 17, 124), Tahoma, m_options.bigFlatLength ? 12 : 10).setRotation(90);
    label("QRPinDim1", rect(43, 129, 15, 124), Tahoma, 12).setRotation(90);

    auto &meshText = label("QRTxtInfo1", rect(71, 171, 260, 20), Tahoma, 15);
    meshText.setAutoSize(true);
    meshText.setBackground(Qt::white);
    label("TxtPilesInfo12", rect(275, 163, 60, 20), Tahoma, 13, true, Qt::AlignLeft | Qt::AlignVCenter)
        .setAutoSize(true);
    auto &spiralText = label("TxtSperalInfo1", rect(155, 189, 93, 15), Tahoma, 12);
    spiralText.setAutoSize(true);
    spiralText.setBackground(Qt::white);
    // The pile texts are wider than the designed 83 units: centred on the same point so that a whole
    // summary fits on the ticket.
    auto &summary = band.add<ReportMemo>(nameOf(u"TxtPilesInfo13"_s, side), rect(70, 216, 263, 14));
    summary.setFont(Tahoma, 8, true);
    summary.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    summary.setBackground(Qt::white);
    auto &section = band.add<ReportMemo>(nameOf(u"TxtPilesInfo11"_s, side), rect(70, 232, 263, 14));
    section.setFont(Tahoma, 11, true);
    section.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    section.setBackground(Qt::white);

    // The quality mark sits under the flat-length column, clear of the texts beside the picture.
    auto &mark =
        band.add<ReportImage>(nameOf(u"QRISOImg1"_s, side), rect(20, 254, 42, 22), m_header.qualityImage);
    mark.setEnabled(!m_header.qualityImage.isNull());

    auto &title = label("QRCompTitle1", rect(62, 253, 283, 18), Tahoma, 11);
    title.setFont(Tahoma, 11, true, true);
    setFitted(&title, m_header.companyTitle, 11);
    title.setEnabled(!m_header.verticalTitle);
    // A line without a machine record (or one too long for the ticket) says so here.
    auto &barcode = label("QRBarCode1", rect(62, 236, PictureWidth, 16), Tahoma, 8, false);
    barcode.setBackground(QColor(0xd3, 0xd3, 0xd3));
    barcode.setEnabled(false);
    band.add<ReportDrawArea>(nameOf(u"QRBarCodeImg1"_s, side), rect(62, 200, PictureWidth, 53))
        .setEnabled(false);
    auto &vertical = label("QRCompTitleV1", rect(373, 14, 13, 255), Tahoma, 11);
    vertical.setRotation(90);
    setFitted(&vertical, m_header.companyTitle, 11);
    vertical.setEnabled(m_header.verticalTitle);
    auto &imprint = label("Imprint1", rect(363, 14, 12, 255), Tahoma, 9, false);
    imprint.setRotation(90);
    setFitted(&imprint, m_imprint, 9);
}

double TicketReport::placeSymbol(ReportBand &band, int side, const TicketRow &row, double left, double width)
{
    auto *note = band.find<ReportLabel>(nameOf(u"QRBarCode1"_s, side));
    auto *area = band.find<ReportDrawArea>(nameOf(u"QRBarCodeImg1"_s, side));
    note->setCaption({});
    note->setEnabled(false);
    area->setEnabled(false);
    if (!m_options.barcode)
        return 0;

    MachineRecordContext context;
    context.orderNum = m_header.orderNum;
    context.customer = m_header.customer;
    context.site = m_header.site;
    context.steelGrade = m_header.steelGrade;
    context.mandrels = &m_mandrels;
    const MachineRecord made = MachineRecords::forRow(row, MachineRecords::position(row, m_pos + 1), context);
    // Piles, spirals, meshes and the like are no bars for a bending machine: their tickets stay as they
    // are. A bar without a record says why.
    if (made.notABar)
        return 0;
    QString error;
    std::optional<Pdf417Fit> fit;
    if (!made.record.isEmpty()) {
        // The smallest module a 300-dpi printer draws cleanly: the drawing keeps as much room as it can.
        Pdf417FitOptions options;
        options.maxModuleMm = options.minModuleMm;
        fit = Pdf417Symbol::fit(made.record, QSizeF(unitsToMm(width), SymbolMaxHeightMm), options, &error);
    }
    if (!fit) {
        const QString why = made.record.isEmpty() ? made.skipped : error;
        note->setGeometry(place(side, left, PictureBottom - 16, width, 16));
        setFitted(note, tr("No machine data: ") + why, 8);
        note->setEnabled(true);
        return 16;
    }
    const QSizeF size = fit->sizeMm();
    const QRectF room = place(side, left, PictureBottom, width, 0);
    area->setGeometry(QRectF(room.left() + (room.width() - size.width()) / 2, room.top() - size.height(),
                             size.width(), size.height()));
    const Pdf417Symbol symbol = fit->symbol;
    const double moduleMm = fit->moduleMm;
    const double widthMm = size.width();
    area->setDrawFunction([symbol, moduleMm, widthMm](QPainter &p, const QRectF &rect) {
        symbol.paint(p, rect, moduleMm * rect.width() / widthMm);
    });
    area->setEnabled(true);
    return size.height() * kScreenDpi / kMmPerInch;
}

void TicketReport::clearTicket(ReportBand &band, int side)
{
    for (const char *name : RowElements)
        band.element(nameOf(QString::fromLatin1(name), side))->setEnabled(false);
    for (const char *name : FixedElements)
        band.element(nameOf(QString::fromLatin1(name), side))->setEnabled(false);
    for (const QString &name : {u"QRCompTitle1"_s, u"QRCompTitleV1"_s, u"QRISOImg1"_s})
        band.element(nameOf(name, side))->setEnabled(false);
}

void TicketReport::fillTicket(ReportBand &band, int side)
{
    auto text = [&](const char *name) {
        return band.find<ReportLabel>(nameOf(QString::fromLatin1(name), side));
    };
    const TicketRow &row = m_rows.at(m_pos);
    const bool pile = row.shapeNum == shapes::ReservedShapeNumbers::Pile;

    for (const char *name : FixedElements)
        band.element(nameOf(QString::fromLatin1(name), side))->setEnabled(true);
    // Ticket 2's titles and mark follow their ticket-1 twins.
    band.element(nameOf(u"QRCompTitle1"_s, side))->setEnabled(!m_header.verticalTitle);
    band.element(nameOf(u"QRCompTitleV1"_s, side))->setEnabled(m_header.verticalTitle);
    band.element(nameOf(u"QRISOImg1"_s, side))->setEnabled(!m_header.qualityImage.isNull());

    setFitted(text("QROrderNum"), QString::number(m_header.orderNum), 27);
    setFitted(text("QROrderDate"),
              m_header.orderDate.isValid() ? m_header.orderDate.toString(u"dd/MM/yyyy"_s) : QString(), 15);
    setFitted(text("QRCstmrName"), m_header.customer, 15);
    setFitted(text("QRSiteName"), m_header.site, 15);
    setFitted(text("LblDate1"), tr("Date:"), 16);
    //: short label on the ticket
    setFitted(text("LblCstmr1"), tr("Customer:"), 16);
    //: short label on the ticket
    setFitted(text("LblSite1"), tr("Site:"), 16);
    setFitted(text("LblDiameter1"), tr("Diam."), 13, HeadingMarginMm);
    setFitted(text("LblType1"), tr("Type"), 13, HeadingMarginMm);
    setFitted(text("LblLength1"), tr("Length"), 13, HeadingMarginMm);
    setFitted(text("LblAmount1"), tr("Amount"), 13, HeadingMarginMm);
    setFitted(text("LblMemo1"), tr("Remarks"), 13, HeadingMarginMm);

    if (m_options.perPile && pile && m_countdown == 0)
        m_countdown = int(std::clamp(std::trunc(row.amount), 0.0, 1.0e6));

    for (const char *name : {"LineNum1", "ItemCode1", "Diameter1", "ItemType1", "Length1", "Amount1",
                             "ItemsMemo1", "QRDrawImage1"})
        band.element(nameOf(QString::fromLatin1(name), side))->setEnabled(true);

    setFitted(text("LineNum1"), m_options.itemCodeRunning ? row.itemCode : QString::number(m_running), 15);
    QString key;
    if (m_options.grouped)
        key = u"#<"_s + QString::number(m_pos + 1) + u">"_s;
    else if (m_options.weight)
        key = u" "_s + base::FormatNumber(u"0"_s, row.weight) + u" kg"_s;
    else if (m_options.itemCode)
        key = row.itemCode;
    else
        key = u"#"_s + QString::number(row.ordrItemsKey);
    setFitted(text("ItemCode1"), key, 11);
    setFitted(text("Diameter1"), base::FormatNumber(u"0"_s, row.diameter), 15);
    setFitted(text("ItemType1"), shapes::LineCodes::itemTypeText(row.itemType), 15);
    setFitted(text("Length1"), row.length > 0 ? base::FormatNumber(u"0.00"_s, row.length) : QString(), 15);
    QString amount = base::FormatNumber(u"0"_s, row.amount);
    if (m_options.perPile && pile && m_countdown > 0)
        amount += u"\\"_s + base::FormatNumber(u"0"_s, std::trunc(row.amount) - m_countdown);
    setFitted(text("Amount1"), amount, 15);
    setFitted(text("ItemsMemo1"), row.itemsMemo, 13);

    // The drawing.
    QStringList lines = shapes::ShapeText::fromMemo(row.shapeInfo).lines();
    if (row.shapeInfo.trimmed().isEmpty())
        lines = shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
    auto *spiral = text("TxtSperalInfo1");
    spiral->setCaption({});
    spiral->setEnabled(false);
    QString centre;
    if (shapes::ReservedShapeNumbers::isSpiral(row.shapeNum)) {
        centre = u"-"_s + QString::number(row.length * 100.0, 'g', 12) + u"-"_s;
        const QString first = lines.value(1);
        bool okPoles = false, okTurns = false;
        const int poles = field(first, 1, 5).trimmed().toInt(&okPoles);
        const int turns = field(first, 6, 5).trimmed().toInt(&okTurns);
        if (okPoles && okTurns && poles >= 1 && turns >= 1) {
            setFitted(spiral, u"|"_s + QString::number(poles) + u"|"_s + u"x"_s + QString::number(turns), 12);
            spiral->setEnabled(true);
        }
    } else if (pile) {
        QChar start = u' ', end = u' ';
        if (lines.size() > 4) {
            if (lines.at(4).startsWith(u"--"_s))
                start = u'S';
            if (lines.last().startsWith(u"--"_s))
                end = u'E';
        }
        centre = QString(start) + end;
    }

    // The measuring pass gives the developed length now; the drawing itself is painted with the page.
    double developed = -1;
    {
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&scratch);
        shapes::ShapeLayout layout;
        developed = shapes::DrawShape(lines, p, row.diameter, centre, shapes::DrawMode::Ticket, true, false,
                                      layout, m_mandrels);
    }
    const bool showFlat = m_options.flatLength && developed != -1;
    const shapes::MandrelDiameters *mandrels = &m_mandrels;
    const int diameter = row.diameter;
    auto *picture = band.find<ReportDrawArea>(nameOf(u"QRDrawImage1"_s, side));
    // The picture sits beside the flat-length column when that is printed; without it, the picture
    // takes the column's room too, so that the drawing is in the middle of the ticket and keeps its
    // distance from the imprint at the right edge.
    const double pictureLeft = showFlat ? 62 : PictureLeftWithoutFlat;
    const double pictureWidth = showFlat ? PictureWidth : PictureWidthWithoutFlat;
    // The machine-data symbol takes the bottom of the picture's band, as high as it needs.
    const double symbolUnits = placeSymbol(band, side, row, pictureLeft, pictureWidth);
    const double pictureHeight =
        PictureBottom - PictureTop - (symbolUnits > 0 ? symbolUnits + SymbolGapUnits : 0);
    picture->setGeometry(place(side, pictureLeft, PictureTop, pictureWidth, pictureHeight));
    picture->setDrawFunction(
        [lines, diameter, centre, mandrels, pictureHeight](QPainter &p, const QRectF &rect) {
            p.save();
            // Picture units at their designed size: a wider area gives margins, not a bigger drawing.
            const double unit = rect.height() / pictureHeight;
            const double scale = std::min({unit, rect.width() / PictureWidth, rect.height() / PictureHeight});
            p.translate(rect.left() + (rect.width() - PictureWidth * scale) / 2,
                        rect.top() + (rect.height() - PictureHeight * scale) / 2);
            p.scale(scale, scale);
            p.setClipRect(QRectF(0, 0, PictureWidth, PictureHeight));
            p.setRenderHint(QPainter::Antialiasing);
            shapes::ShapeLayout layout;
            shapes::DrawShape(lines, p, diameter, centre, shapes::DrawMode::Ticket, true, false, layout,
                              *mandrels);
            // A shape drawn larger than the picture (a zoom chosen for other lengths) is made smaller
            // about the picture's centre, where it is drawn, until it and the room of its texts fit:
            // otherwise its ends and dimensions would be cut off at the ticket's edge.
            const double fit = pictureFit(layout);
            if (fit < 1) {
                p.translate(PictureWidth / 2, PictureHeight / 2);
                p.scale(fit, fit);
                p.translate(-PictureWidth / 2, -PictureHeight / 2);
            }
            shapes::DrawShape(lines, p, diameter, centre, shapes::DrawMode::Ticket, true, true, layout,
                              *mandrels);
            p.restore();
        });

    auto *flat = text("QRFlatLenght1");
    auto *pin = text("QRPinDim1");
    setFitted(flat, base::FormatNumber(u"* l = 0.0 cm *"_s, developed), m_options.bigFlatLength ? 12 : 10);
    setFitted(pin, base::FormatNumber(u"* pin = 0 mm *"_s, m_mandrels.at(row.diameter)), 12);
    flat->setEnabled(showFlat);
    pin->setEnabled(showFlat);

    auto *mesh = text("QRTxtInfo1");
    auto *section = band.find<ReportMemo>(nameOf(u"TxtPilesInfo11"_s, side));
    auto *pileDiameter = text("TxtPilesInfo12");
    auto *summary = band.find<ReportMemo>(nameOf(u"TxtPilesInfo13"_s, side));
    for (ReportLabel *l : {mesh, pileDiameter})
        l->setCaption({});
    section->setText({});
    summary->setText({});
    for (ReportElement *e : std::initializer_list<ReportElement *>{mesh, section, pileDiameter, summary})
        e->setEnabled(false);

    const int type = lines.isEmpty() ? 0 : shapes::ShapeHeader::read(lines.first()).typeIndex();
    if (type == shapes::ShapeTypes::Mesh || type == shapes::ShapeTypes::ShelterMesh) {
        setFitted(mesh, lines.value(1), 15);
        mesh->setEnabled(true);
    } else if (type == shapes::ShapeTypes::Pile) {
        const QString data = lines.value(2);
        section->setText(lines.value(3));
        fitFont(section, lines.value(3), 11);
        section->setEnabled(true);
        pileDiameter->setCaption(u"-"_s + field(data, 11, 3).trimmed() + u"-"_s);
        pileDiameter->setEnabled(true);
        summary->setEnabled(true);
        QString separator;
        if (m_options.spiralInCentre) {
            summary->setTop(unitsToMm(155));
            summary->setHeight(unitsToMm(34));
            pileDiameter->setEnabled(false);
            separator = u"\n"_s;
        } else {
            summary->setTop(unitsToMm(216));
            summary->setHeight(unitsToMm(14));
            separator = u" , "_s;
        }
        QString extras;
        const QString strength = field(data, 56, 3).trimmed();
        const QString strengthStep = field(data, 59, 4).trimmed();
        if (!strength.isEmpty() || !strengthStep.isEmpty())
            extras += u" , "_s + tr("Strength':") + base::leftToRight(strength + u"/"_s + strengthStep);
        const QString edge = field(data, 63, 3).trimmed();
        // An empty edge field is no edge, as "0" is.
        if (!edge.isEmpty() && edge != u"0")
            extras += u" , "_s + tr("Edge:") + edge;
        QString spiralText = field(data, 41, 15);
        while (spiralText.endsWith(u' '))
            spiralText.chop(1);
        const QString summaryText = tr("bars#:") + field(data, 1, 3).trimmed() + extras + separator +
                                    tr("Spiral: ") + base::ownDirection(spiralText) + tr(", diameter ") +
                                    field(data, 11, 3).trimmed() + tr("cm");
        summary->setText(summaryText);
        fitFont(summary, summaryText, m_options.spiralInCentre ? 10 : 8);
    }

    // Advance: a pile stays on its row until each of its tickets is out.
    if (m_options.perPile && m_countdown > 1) {
        --m_countdown;
    } else {
        m_countdown = 0;
        ++m_pos;
    }
    ++m_running;
}

} // namespace printing
