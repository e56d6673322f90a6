/*
 * Makes up sample rows in memory and lays them out as a bilingual report that exercises the report
 * engine. The constructor fills m_rows and then calls build(), which adds the bands, their items
 * and the handlers to m_report. During a run the row handler stores the row number in m_current,
 * and the before-print handlers read that row to fill their band's items. Two running sums link
 * the bands: the detail handler adds to both, the group footer shows m_groupTotal and the summary
 * shows m_total. The handlers capture this, so the report must not run once this object is gone.
 */
#include "report/DemoReport.h"

#include "base/NumberFormat.h"

#include "report/ReportDataText.h"
#include "report/ReportDrawArea.h"
#include "report/ReportImage.h"
#include "report/ReportLabel.h"
#include "report/ReportMemo.h"
#include "report/ReportShape.h"
#include "report/ReportSystemData.h"
#include "report/ReportUnits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Shared by the labels and by drawBar, so the leg lengths match the rest of the page.
const QString kFont = u"DejaVu Sans"_s;

// Painted at 240 by 120 pixels, the same 2:1 shape as the 44 by 22 mm box that the title band
// gives it.
QImage demoLogo()
{
    QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, so the fill has to come before any painting;
    // it also makes the corners outside the rounded rectangle white.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 240, 120);
    gradient.setColorAt(0, QColor(0x2b, 0x57, 0x9a));
    gradient.setColorAt(1, QColor(0x9a, 0xc3, 0xe6));
    p.setBrush(gradient);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 232, 112), 18, 18);
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(30, 30), QPointF(30, 90), QPointF(210, 90), QPointF(210, 30)}));
    return image;
}

// A bar bent `bends` times, with its leg lengths written beside it: stands in for a shape drawing.
void drawBar(QPainter &painter, const QRectF &rect, int bends, double length)
{
    // Pen width and label boxes are multiplied by this scale, while the positions of the points
    // come from rect alone.
    const double unit = ReportDrawArea::unitScale(painter);
    const int legs = bends + 1;
    QPolygonF points;
    // Keeps the middle 76% of the width and 50% of the height, which leaves a margin for the thick
    // line and for the lengths written above the legs.
    const QRectF area =
        rect.adjusted(rect.width() * 0.12, rect.height() * 0.25, -rect.width() * 0.12, -rect.height() * 0.25);
    // One more point than there are legs: 3 bends give 4 legs and 5 points. Even points lie at the
    // bottom and odd ones at the top, so the line zigzags.
    for (int i = 0; i <= legs; ++i) {
        const double x = area.left() + area.width() * i / legs;
        const double y = (i % 2 == 0) ? area.bottom() : area.top();
        // Without bends both points go on the centre line; the alternating heights would otherwise
        // draw a straight bar as a slope.
        points << QPointF(x, bends == 0 ? area.center().y() : y);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0, 0), 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    QFont font(kFont);
    font.setPointSizeF(6.5);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The length comes in metres and is shared equally between the legs in centimetres: 4.7 with
    // one bend gives 470 / 2 = 235 for each.
    const QString leg = base::FormatNumber(u"0"_s, length * 100.0 / legs);
    for (int i = 0; i < legs; ++i) {
        // The label box is centred on the leg's midpoint and lies from 14 to 2 units above it,
        // clear of the line at that point.
        const QPointF mid = (points[i] + points[i + 1]) / 2;
        painter.drawText(QRectF(mid.x() - 30 * unit, mid.y() - 14 * unit, 60 * unit, 12 * unit),
                         Qt::AlignCenter, leg);
    }
}

} // namespace

// Every value is computed from the row index, so the same count always gives the same rows. With a
// count of zero or less there are no rows, but the bands are still built.
DemoReport::DemoReport(int rows)
{
    // Paired by index with the English names below: both lists need eight entries in the same
    // order, because i % 8 picks from both.
    static const char16_t *const hebrew[] = {u"ברזל מצולע", u"חישוק",    u"ספירלה", u"רשת מרותכת",
                                             u"כלונס",      u"ברזל ישר", u"ציפור",  u"כסא"};
    static const char *const english[] = {"Ribbed bar", "Stirrup",      "Spiral", "Welded mesh",
                                          "Pile",       "Straight bar", "Bird",   "Chair"};
    for (int i = 0; i < rows; ++i) {
        const int kind = i % 8;
        Row row;
        // Rows 0 to 14 get 0, row 15 starts 1. Rows of one group stay next to each other, as the
        // group band's key function returns this number.
        row.group = i / 15;
        row.english = QString::fromLatin1(english[kind]) + u' ' + QString::number(i + 1);
        row.hebrew = QString::fromUtf16(hebrew[kind]) + u' ' + QString::number(i + 1);
        // Spreads the lengths between 1.0 and 11.9: row 1 gives 1 + 37 / 10 = 4.7, and row 3 gives
        // 111 % 110 = 1, so 1.1.
        row.length = 1.0 + (i * 37 % 110) / 10.0;
        row.bends = i % 4;
        // Rows 4, 13, 22 and so on carry a remark; the rest keep it empty, which later hides both
        // the memo and the child band. Row 4 speaks of 4 % 5 + 2 = 6 bundles.
        if (i % 9 == 4)
            row.remark = u"לכופף בזהירות - bend with care, two bundles of %1"_s.arg(i % 5 + 2);
        m_rows.push_back(row);
    }
    // Has to come last, since build() takes the row count from m_rows.
    build();
}

void DemoReport::build()
{
    Report &r = m_report;
    r.setTitle(tr("Report engine demonstration"));
    // Items reach 190 mm across and A4 is 210 mm wide, so side margins of more than 20 mm together
    // would not leave them room.
    r.setPageSetup(PageSetup::a4());
    r.setRowCount(int(m_rows.size()));
    // The before-print handlers are given a band but no row number, so they depend on this having
    // run for the row first.
    r.setRowHandler([this](int row) { m_current = row; });
    // Clears the sums at the start of each run; otherwise a second run of the same object would
    // add to the totals of the first.
    r.setBeforeRun([this]() {
        m_groupTotal = 0;
        m_total = 0;
        m_report.setPageFooterEnabled(true);
        return true;
    });

    // Title: once, on the first page.
    ReportBand &title = r.addBand(BandKind::Title, u"TitleBand"_s, 46);
    auto &frame =
        title.add<ReportShape>(u"TitleFrame"_s, mmRect(0, 2, 190, 40), ReportShape::Kind::RoundedRectangle);
    frame.setFillColor(QColor(0xf1, 0xf5, 0xfb));
    frame.setPenWidthMm(0.4);
    title.add<ReportImage>(u"Logo"_s, mmRect(4, 6, 44, 22), demoLogo());
    auto &heading = title.add<ReportLabel>(u"TitleEnglish"_s, mmRect(52, 5, 134, 10),
                                           u"Bendwright - report engine demonstration"_s);
    heading.setFont(kFont, 15, true);
    auto &headingHe =
        title.add<ReportLabel>(u"TitleHebrew"_s, mmRect(52, 15, 134, 10), u"הדגמת מחולל הדוחות"_s);
    headingHe.setFont(kFont, 15, true);
    headingHe.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headingHe.setTextDirection(Qt::RightToLeft);
    auto &intro = title.add<ReportMemo>(u"TitleMemo"_s, mmRect(52, 25, 134, 9));
    intro.setText(
        u"Every band kind: title, page header, column header, group header and footer, detail with a "
        "child band, summary and page footer."_s);
    intro.setFont(kFont, 7.5);
    auto &introHe = title.add<ReportMemo>(u"TitleMemoHebrew"_s, mmRect(52, 34, 134, 7));
    introHe.setText(u"כל סוגי הפסים: כותרת, כותרת עמוד, כותרת עמודות, קבוצות, פירוט, סיכום ותחתית עמוד."_s);
    introHe.setFont(kFont, 7.5);
    introHe.setTextDirection(Qt::RightToLeft);
    introHe.setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Page header: every page.
    ReportBand &header = r.addBand(BandKind::PageHeader, u"PageHeaderBand"_s, 12);
    // not a settings key: the label's name
    auto &company = header.add<ReportLabel>(u"CompanyName"_s, mmRect(55, 1, 80, 7), u"Bendwright"_s);
    company.setFont(kFont, 12, true);
    company.setAlignment(Qt::AlignCenter);
    auto &pageNo = header.add<ReportSystemData>(u"PageNumber"_s, mmRect(0, 1, 50, 6),
                                                ReportSystemData::Kind::PageNumber, u"Page : "_s);
    pageNo.setFont(kFont, 9);
    auto &printed =
        header.add<ReportSystemData>(u"PrintDate"_s, mmRect(140, 1, 50, 6), ReportSystemData::Kind::DateTime);
    printed.setFont(kFont, 9);
    printed.setAlignment(Qt::AlignRight | Qt::AlignTop);
    header.add<ReportShape>(u"HeaderLine"_s, mmRect(0, 9, 190, 1), ReportShape::Kind::HorizontalLine);

    // Column header: every page, every column.
    ReportBand &columns = r.addBand(BandKind::ColumnHeader, u"ColumnHeaderBand"_s, 8);
    columns.setBackground(QColor(0xe4, 0xe4, 0xe4));
    // Left and width of the name, Hebrew and length heads repeat those of the detail items, for
    // example 12 and 42 for the name. Move a column in both places.
    const struct
    {
        const char *name;
        QString text;
        double left, width;
    } heads[] = {{"HeadNo", u"#"_s, 0, 10},
                 {"HeadName", u"Name"_s, 12, 42},
                 {"HeadHebrew", u"שם"_s, 56, 42},
                 {"HeadLength", u"Length / אורך"_s, 100, 26},
                 {"HeadDrawing", u"Drawing / ציור"_s, 130, 50}};
    for (const auto &h : heads) {
        auto &l =
            columns.add<ReportLabel>(QString::fromLatin1(h.name), mmRect(h.left, 1, h.width, 6), h.text);
        l.setFont(kFont, 9, true, true);
        l.setAlignment(Qt::AlignCenter);
    }
    columns.add<ReportShape>(u"HeadFrame"_s, mmRect(0, 0, 190, 8));

    // Groups of fifteen rows.
    ReportGroup &group =
        r.addGroup(u"Group"_s, [this](int row) { return QVariant(m_rows[size_t(row)].group); });
    ReportBand &groupHeader = group.header(8);
    auto &groupTitle = groupHeader.add<ReportLabel>(u"GroupTitle"_s, mmRect(0, 1, 190, 6));
    groupTitle.setFont(kFont, 10, true);
    // Relies on m_current already being a row of the new group when the header prints. Groups
    // count from 0 in the data and from 1 on paper.
    groupHeader.setBeforePrint([this](ReportBand &band, bool &) {
        const int g = m_rows[size_t(m_current)].group + 1;
        // One arg() call replaces both %1 marks, so the number appears in the English and the
        // Hebrew half.
        band.find<ReportLabel>(u"GroupTitle"_s)->setCaption(u"Group %1 - קבוצה %1"_s.arg(g));
        // Reset before the group's rows add their lengths, so the footer shows this group alone:
        // rows 0, 1 and 2 would bring it to 1.0 + 4.7 + 8.4 = 14.1.
        m_groupTotal = 0;
    });

    // Detail: one row.
    ReportBand &detail = r.addBand(BandKind::Detail, u"DetailBand"_s, unitsToMm(82));
    auto &no = detail.add<ReportDataText>(u"RowNo"_s, mmRect(0, 2, 10, 6), u"0"_s);
    no.setFont(kFont, 9);
    no.setAlignment(Qt::AlignCenter);
    auto &name = detail.add<ReportDataText>(u"NameEnglish"_s, mmRect(12, 2, 42, 6));
    name.setFont(kFont, 9, true);
    auto &nameHe = detail.add<ReportDataText>(u"NameHebrew"_s, mmRect(56, 2, 42, 6));
    nameHe.setFont(kFont, 9, true);
    nameHe.setAlignment(Qt::AlignRight | Qt::AlignTop);
    nameHe.setTextDirection(Qt::RightToLeft);
    auto &length = detail.add<ReportDataText>(u"Length"_s, mmRect(100, 2, 26, 6), u"0.00"_s);
    length.setFont(kFont, 9);
    length.setAlignment(Qt::AlignCenter);
    auto &flat = detail.add<ReportDataText>(u"FlatLength"_s, mmRect(100, 9, 26, 5), u"* l = 0.0 cm *"_s);
    flat.setFont(kFont, 7);
    flat.setAlignment(Qt::AlignCenter);
    auto &code = detail.add<ReportLabel>(u"CodeRotated"_s, mmRect(127, 1, 4, 19));
    code.setFont(kFont, 7, true);
    // The box is 4 mm wide and 19 mm high, so only text turned on its side has the length to fit.
    code.setRotation(90);
    code.setAlignment(Qt::AlignCenter);
    detail.add<ReportShape>(u"DrawingFrame"_s, mmRect(132, 1, 58, 19), ReportShape::Kind::RoundedRectangle);
    // Inset 1 mm from the frame on all four sides; resize the two together.
    detail.add<ReportDrawArea>(u"Drawing"_s, mmRect(133, 2, 56, 17));
    auto &remark = detail.add<ReportMemo>(u"Remark"_s, mmRect(12, 9, 86, 11));
    remark.setFont(kFont, 7.5);
    // Derived from the same 82 units as the band's height, so the line stays at the bottom edge
    // only if both are changed.
    detail.add<ReportShape>(u"RowLine"_s, mmRect(0, unitsToMm(82) - 0.5, 190, 1),
                            ReportShape::Kind::HorizontalLine);
    // The same items serve every row, so each value is set anew each time, or the previous row's
    // would remain. The results of find() are used unchecked: the names and types must match those
    // added above.
    detail.setBeforePrint([this](ReportBand &band, bool &) {
        const Row &row = m_rows[size_t(m_current)];
        band.find<ReportDataText>(u"RowNo"_s)->setValue(m_current + 1);
        band.find<ReportDataText>(u"NameEnglish"_s)->setValue(row.english);
        band.find<ReportDataText>(u"NameHebrew"_s)->setValue(row.hebrew);
        band.find<ReportDataText>(u"Length"_s)->setValue(row.length);
        // Centimetres, less 1.5 for each bend: 4.7 m with one bend gives 470 - 1.5 = 468.5.
        band.find<ReportDataText>(u"FlatLength"_s)->setValue(row.length * 100.0 - row.bends * 1.5);
        band.find<ReportLabel>(u"CodeRotated"_s)->setCaption(u"#%1"_s.arg(1000 + m_current));
        auto *memo = band.find<ReportMemo>(u"Remark"_s);
        memo->setText(row.remark);
        // Set both ways, because a memo switched off for one row must come back for the next row
        // with a remark.
        memo->setEnabled(!row.remark.isEmpty());
        const int bends = row.bends;
        const double len = row.length;
        // The draw function holds its own copies of the bends and the length, so it does not
        // depend on m_current or the row reference when it is called.
        band.find<ReportDrawArea>(u"Drawing"_s)
            ->setDrawFunction(
                [bends, len](QPainter &p, const QRectF &rect) { drawBar(p, rect, bends, len); });
        // The sums grow as rows print, so this handler must run once per row; a second call for
        // the same row would count its length twice.
        m_groupTotal += row.length;
        m_total += row.length;
    });

    // A child of the detail band, printed only under rows with a remark.
    ReportBand &note = detail.addChild(u"NoteChild"_s, 6);
    auto &noteText = note.add<ReportLabel>(u"NoteText"_s, mmRect(12, 0.5, 170, 5));
    noteText.setFont(kFont, 7.5, false, true);
    noteText.setColor(QColor(0x80, 0, 0));
    note.setBeforePrint([this](ReportBand &band, bool &print) {
        const Row &row = m_rows[size_t(m_current)];
        // The handler's answer to whether the band prints, worked out afresh for each row: row
        // index 4 has a remark and prints as row 5.
        print = !row.remark.isEmpty();
        band.find<ReportLabel>(u"NoteText"_s)
            ->setCaption(u"Child band: row %1 carries a remark / לשורה זו הערה"_s.arg(m_current + 1));
    });

    ReportBand &groupFooter = group.footer(9);
    auto &groupSum = groupFooter.add<ReportDataText>(u"GroupSum"_s, mmRect(56, 1, 70, 6), u"0.00 m"_s);
    groupSum.setFont(kFont, 9, true);
    groupSum.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto &groupSumLabel = groupFooter.add<ReportLabel>(u"GroupSumLabel"_s, mmRect(12, 1, 44, 6),
                                                       u"Group total / סה\"כ לקבוצה"_s);
    groupSumLabel.setFont(kFont, 9);
    groupFooter.add<ReportShape>(u"GroupLine"_s, mmRect(0, 7.5, 190, 1), ReportShape::Kind::HorizontalLine);
    // Reads the sum after the group's last row has been added and before the next group header
    // clears it.
    groupFooter.setBeforePrint([this](ReportBand &band, bool &) {
        band.find<ReportDataText>(u"GroupSum"_s)->setValue(m_groupTotal);
    });

    // Summary: once at the end; from here on no page footer.
    ReportBand &summary = r.addBand(BandKind::Summary, u"SummaryBand"_s, 24);
    auto &summaryFrame =
        summary.add<ReportShape>(u"SummaryFrame"_s, mmRect(0, 2, 190, 20), ReportShape::Kind::Rectangle);
    summaryFrame.setPenWidthMm(0.5);
    auto &total =
        summary.add<ReportDataText>(u"Total"_s, mmRect(4, 4, 120, 7), u"Total length: #,##0.00 m"_s);
    total.setFont(kFont, 11, true);
    auto &totalHe = summary.add<ReportLabel>(u"TotalHebrew"_s, mmRect(100, 12, 86, 7));
    totalHe.setFont(kFont, 11, true);
    totalHe.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalHe.setTextDirection(Qt::RightToLeft);
    // The length total is what the detail handler gathered during this run, while the row count
    // comes straight from the data; with no rows both are zero.
    summary.setBeforePrint([this](ReportBand &band, bool &) {
        band.find<ReportDataText>(u"Total"_s)->setValue(m_total);
        band.find<ReportLabel>(u"TotalHebrew"_s)->setCaption(u"סה\"כ שורות: %1"_s.arg(m_rows.size()));
    });

    ReportBand &footer = r.addBand(BandKind::PageFooter, u"PageFooterBand"_s, 8);
    footer.add<ReportShape>(u"FooterLine"_s, mmRect(0, 0, 190, 1), ReportShape::Kind::HorizontalLine);
    auto &credit =
        footer.add<ReportLabel>(u"Credit"_s, mmRect(0, 2, 120, 5), u"Issued Using  Bendwright - בנדרייט"_s);
    credit.setFont(kFont, 7);
    auto &footerPage = footer.add<ReportSystemData>(u"FooterPage"_s, mmRect(140, 2, 50, 5),
                                                    ReportSystemData::Kind::PageNumber, u"עמוד: "_s);
    footerPage.setFont(kFont, 8);
    footerPage.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace report
