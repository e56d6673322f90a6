/*
 * Turns a finished cutting plan into a printable list. The constructor flattens the plan into a
 * sequence of rows (item heading, pieces, item totals, overall totals, skipped lines, warnings)
 * and then builds the report's bands once. While the report runs, its row handler records the
 * current row and enables the one detail child that draws that kind of row. The handlers set on
 * the bands read the same current row, look up the item, pattern, piece or index it names in the
 * plan, and fill labels found by name. The page header has a child that repeats the heading when a
 * page starts in the middle of an item.
 */
#include "cutting/CuttingListReport.h"

#include "report/PdfExport.h"
#include "report/ReportLabel.h"
#include "report/ReportShape.h"
#include "report/ReportSystemData.h"
#include "report/ReportUnits.h"
#include "report/TextFit.h"

#include <QGuiApplication>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace report;

namespace cutting {

namespace {

const QString kFont = u"DejaVu Sans"_s;
constexpr double kFontSize = 8.5;
// Width in millimetres that the tables have to fill: the last column of the pieces' table ends at
// 156 + 34 = 190, that of the skipped lines at 38 + 152 = 190.
constexpr double kWidth = 190;
constexpr double kPad = 1.0;
// The heading ends at 8 and the titles' frame runs from 8.5 to 17.5, so both fit in 18. Pattern
// cells repeated on a later page start at this height.
constexpr double kHeadHeight = 18; // an item's heading and its table's titles
constexpr double kPieceHeight = 5; // one piece

// The pieces' table, laid out left to right; right to left mirrors it. The first five columns belong to
// the pattern and are filled on its first piece only.
enum Column { PatternNo, Count, Stock, From, Offcut, Kept, CutNo, Length, Order, Line, Ticket, ColumnCount };

// Where a column stands, in millimetres from the left edge of the table, and the name its labels
// are found by.
struct ColumnPlace
{
    // The value label carries this name as it is and the title label the same name with a "T"
    // added, so both can sit on one band.
    const char *name;
    double left;
    double width;
    bool number; // digits read left to right in every language
};
// Indexed by Column, so the entries must stay in the order of the enum. Each left is the left and
// width of the entry before added up, for example 20 + 19 = 39 for From; widening one column means
// moving all those after it.
constexpr ColumnPlace kColumns[ColumnCount] = {
    {"PatternNo", 0, 8, true}, {"Count", 8, 12, true},  {"Stock", 20, 19, true},   {"From", 39, 19, false},
    {"Offcut", 58, 19, true},  {"Kept", 77, 18, false}, {"CutNo", 95, 10, true},   {"Length", 105, 19, true},
    {"Order", 124, 20, true},  {"Line", 144, 12, true}, {"Ticket", 156, 34, true},
};

// The totals: seven figures side by side, a small title over each.
enum Figure { Bars, RemnantsUsed, RemnantsMade, ScrapMm, ScrapKg, ScrapPercent, Bound, FigureCount };
// Label names in the order of Figure; the titles and the values of the totals bands are listed in
// the same order and have to change together with it.
const char *const kFigureNames[FigureCount] = {"Bars",    "RemnantsUsed", "RemnantsMade", "ScrapMm",
                                               "ScrapKg", "ScrapPercent", "Bound"};
// 190 / 7 is about 27.1 mm for each figure, about 25.1 mm once the padding is taken off both
// sides.
constexpr double kFigureWidth = kWidth / int(FigureCount);

// The skipped lines' table.
enum SkipColumn { SkipOrder, SkipLine, SkipReasonColumn, SkipColumnCount };
constexpr ColumnPlace kSkipColumns[SkipColumnCount] = {
    {"SkipOrder", 0, 24, true}, {"SkipLine", 24, 14, true}, {"SkipReason", 38, 152, false}};

// The column's box less the padding on both sides: Count, at 8 and 12 wide, gives a box from 9 to
// 19.
QRectF cell(const ColumnPlace &c, double top, double height)
{
    return mmRect(c.left + kPad, top, c.width - 2 * kPad, height);
}

// The font is set here, before any text, because titles and shortened texts are measured with the
// label's own font. The left alignment is a default that callers replace through the returned
// reference.
ReportLabel &label(ReportBand &band, const QString &name, const QRectF &rect, double size = kFontSize,
                   bool bold = false)
{
    auto &l = band.add<ReportLabel>(name, rect);
    l.setFont(kFont, size, bold);
    l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// A fixed title that shrinks rather than run out of its box; a column title too wide for one line takes
// two first, broken at the space nearest its middle.
void title(ReportLabel &l, QString text, Qt::Alignment alignment = Qt::AlignCenter, bool twoLines = false)
{
    // Measured in the font the label has now, before any shrinking, so a title that fits on one
    // line is left unbroken.
    if (twoLines && report::textWidthMm(l, text) > l.geometry().width()) {
        int best = -1;
        // Keeps the space with the smallest distance to the middle. The comparison is strict, so
        // the earlier of two equally near spaces stays: in ten characters with spaces at 3 and 7,
        // both two away from 5, the break goes to 3.
        for (int i = text.indexOf(u' '); i >= 0; i = text.indexOf(u' ', i + 1)) {
            if (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2))
                best = i;
        }
        // Without a space best is still -1 and the title stays on one line; a space at 0 is passed
        // over too, as it would leave the first line empty.
        if (best > 0)
            text[best] = u'\n';
    }
    l.setCaption(text);
    l.setAlignment(alignment | Qt::AlignVCenter);
    report::fitFont(l, text, l.font().pointSizeF(), {5.5});
}

// The name must belong to a label already added to this band, since the result of the lookup is
// used directly. Text is cut to the label's box here, so callers can pass it at full length.
void setText(ReportBand &band, const QString &name, const QString &text)
{
    auto *l = band.find<ReportLabel>(name);
    l->setCaption(report::elided(*l, text));
}

// Fixed notation with a decimal point whatever the user's locale is: 12.34 with one decimal gives
// "12.3".
QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

// The order in which rows are added here is the order in which they print. An item whose two
// patterns have 3 and 2 pieces takes 1 + 5 + 1 = 7 rows. The argument is moved from, so everything
// after reads m_plan.
CuttingListReport::CuttingListReport(CuttingPlan plan, const QString &companyName, const QString &scopeText)
    : m_plan(std::move(plan))
{
    for (int i = 0; i < int(m_plan.items.size()); ++i) {
        const ItemPlan &item = m_plan.items[size_t(i)];
        // Summed here for the overall totals, which print it next to the plan's own figures.
        m_bound += item.bound;
        m_rows.push_back({RowKind::Item, i});
        for (int p = 0; p < int(item.patterns.size()); ++p) {
            // One row for each piece of the pattern, not for each bar: a pattern cut on 10 bars is
            // listed once, with the 10 in its Count column.
            for (int k = 0; k < int(item.patterns[size_t(p)].pieces.size()); ++k)
                m_rows.push_back({RowKind::Piece, i, p, k});
        }
        m_rows.push_back({RowKind::ItemTotals, i});
    }
    // An empty plan still gets its totals, skipped lines and warnings; this row only stands where
    // the items would have been.
    if (m_plan.items.empty())
        m_rows.push_back({RowKind::Nothing});
    m_rows.push_back({RowKind::Totals});
    if (!m_plan.skipped.empty()) {
        m_rows.push_back({RowKind::SkippedHead});
        // The three -1 fill the item, pattern and piece, which have no meaning for this kind of
        // row. Its band's handler must use the index alone.
        for (int s = 0; s < int(m_plan.skipped.size()); ++s)
            m_rows.push_back({RowKind::Skipped, -1, -1, -1, s});
    }
    if (!m_plan.warnings.isEmpty()) {
        m_rows.push_back({RowKind::WarningsHead});
        for (int w = 0; w < int(m_plan.warnings.size()); ++w)
            m_rows.push_back({RowKind::Warning, -1, -1, -1, w});
    }
    // Has to come last, because the number of rows is handed to the report there.
    build(companyName, scopeText);
}

QString CuttingListReport::reasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::Made:
        return tr("already in a loading document");
    case SkipReason::Mesh:
        return tr("mesh: sold whole");
    case SkipReason::Unit:
        return tr("unit item: not cut");
    case SkipReason::Spiral:
        return tr("spiral: made from coil");
    case SkipReason::Pile:
        return tr("pile: planned as a whole");
    case SkipReason::SoldWhole:
        return tr("sold whole at this length");
    case SkipReason::TooLong:
        return tr("longer than the longest stock bar: needs a lap or a special bar");
    case SkipReason::NoLength:
        return tr("no length to cut");
    }
    // Reached only by a value that has no case above; its line is then listed with an empty
    // reason.
    return {};
}

// Called once, at the end of the constructor. The handlers set here and in the methods it calls
// capture this and run later, during printing, so the object must stay alive and in place until
// the report has been written.
void CuttingListReport::build(const QString &companyName, const QString &scopeText)
{
    Report &r = m_report;
    r.setTitle(tr("Cutting list"));
    r.setPageSetup(PageSetup::a4());
    // Taken from the application at the time of building; writePdf can still replace it before the
    // report runs.
    r.setLayoutDirection(QGuiApplication::layoutDirection());
    r.setRowCount(int(m_rows.size()));
    // The handler gets an index into m_rows, which is why the row count above must equal its size.
    r.setRowHandler([this](int row) { showRow(row); });

    // Page header: the company, then the list's title and what it covers.
    ReportBand &header = r.addBand(BandKind::PageHeader, u"PageHeaderBand"_s, 17);
    auto &company = label(header, u"CompanyName"_s, mmRect(0, 0, kWidth, 7), 12);
    company.setAlignment(Qt::AlignCenter);
    company.setCaption(report::elided(company, companyName.trimmed()));
    auto &listTitle = label(header, u"ListTitle"_s, mmRect(0, 8, 70, 7), 13, true);
    title(listTitle, tr("Cutting list"), Qt::AlignLeft);
    auto &scope = label(header, u"Scope"_s, mmRect(72, 8, kWidth - 72, 7), 10);
    scope.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scope.setCaption(report::elided(scope, scopeText.trimmed()));
    header.add<ReportShape>(u"HeaderLine"_s, mmRect(0, 15.5, kWidth, 1), ReportShape::Kind::HorizontalLine);
    addContinuedBand(header);

    // The detail band only carries its children: one stands in for each kind of row.
    ReportBand &detail = r.addBand(BandKind::Detail, u"DetailBand"_s, 0);
    detail.setEnabled(false);
    addItemBands(detail);
    addPieceBand(detail);
    addTotalsBands(detail);
    addSkippedBands(detail);

    // Page footer: when it was printed on one side, the page number on the other.
    ReportBand &footer = r.addBand(BandKind::PageFooter, u"PageFooterBand"_s, 7);
    auto &page = footer.add<ReportSystemData>(u"PageNumber"_s, mmRect(kWidth - 60, 1.5, 60, 5),
                                              ReportSystemData::Kind::PageNumber, tr("Page "));
    page.setFont(kFont, 8);
    page.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto &printed =
        footer.add<ReportSystemData>(u"PrintDate"_s, mmRect(0, 1.5, 60, 5), ReportSystemData::Kind::DateTime);
    printed.setFont(kFont, 8);
    printed.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps the digits of the date and time in reading order when the page itself runs right to
    // left.
    printed.setTextDirection(Qt::LeftToRight);
}

// Used by both the item band and the continued band, so a page that starts inside an item shows
// the same head at the same height. The equal label names do not clash, because labels are looked
// up within one band.
void CuttingListReport::addTableHead(ReportBand &band)
{
    // The item's heading, then the titles of its pieces' table.
    label(band, u"ItemTitle"_s, mmRect(0, 1.5, kWidth, 6.5), 11, true);
    constexpr double top = 8.5, height = 9;
    auto &frame = band.add<ReportShape>(u"ItemHeadFrame"_s, mmRect(0, top, kWidth, height));
    frame.setFillColor(QColor(0xee, 0xee, 0xee));
    // Indexed by Column. An entry left out at the end would still compile and leave its column
    // with an empty title.
    const QString titles[ColumnCount] = {
        u"#"_s,
        /*: column of the cutting list: how many bars are cut the same way */ tr("Bars"),
        tr("Stock (mm)"),
        /*: column of the cutting list: a new bar or a kept offcut */ tr("From"),
        tr("Offcut (mm)"),
        /*: column of the cutting list: whether the offcut is kept or scrap */ tr("Offcut is"),
        /*: column of the cutting list: the piece's place in the cutting order */ tr("Cut"),
        tr("Length (mm)"),
        tr("Order No."),
        tr("Line"),
        tr("Ticket"),
    };
    for (int c = 0; c < ColumnCount; ++c) {
        const QString name = QString::fromLatin1(kColumns[c].name) + u"T"_s;
        auto &t = label(band, name, cell(kColumns[c], top + 0.5, height - 1), 8, true);
        title(t, titles[c], Qt::AlignCenter, true);
    }
}

// Works on either band that has a table head. The current row must belong to an item, which holds
// for the kinds of row that lead here: Item, Piece and ItemTotals.
void CuttingListReport::setItemTitle(ReportBand &band, bool continued) const
{
    const ItemPlan &item = m_plan.items[size_t(m_rows[size_t(m_current)].item)];
    const QString name = item.itemName.trimmed();
    // The name is put in last, so a percent sign followed by a digit inside it is not taken for a
    // placeholder.
    QString text = name.isEmpty() ? tr("Diameter %1 mm").arg(item.diameter)
                                  : tr("Diameter %1 mm: %2").arg(item.diameter).arg(name);
    if (continued)
        text = tr("%1 (continued)").arg(text);
    setText(band, u"ItemTitle"_s, text);
}

// With patternOnly the loop stops before CutNo and adds just the columns from PatternNo to Kept,
// which describe the bar and not the single piece. The 0.3 mm taken off above and below leaves
// room for the line between patterns.
void CuttingListReport::addPieceCells(ReportBand &band, double top, bool patternOnly)
{
    for (int c = 0; c < (patternOnly ? int(CutNo) : int(ColumnCount)); ++c) {
        const ColumnPlace &place = kColumns[c];
        auto &l = label(band, QString::fromLatin1(place.name), cell(place, top + 0.3, kPieceHeight - 0.6));
        l.setAlignment((place.number ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        if (place.number)
            l.setTextDirection(Qt::LeftToRight);
    }
}

// Valid on a Piece row only, as it indexes the row's pattern. The labels are reused from row to
// row, so when shown is false they are set to empty text; skipping them would leave the figures of
// an earlier row standing. Patterns are numbered from 1 within their item. A remnantKey of 0 means
// a new bar, and the Kept cell stays empty when there is no offcut to keep or scrap.
void CuttingListReport::setPatternCells(ReportBand &band, bool shown) const
{
    const Row &row = m_rows[size_t(m_current)];
    const PlanPattern &pattern = m_plan.items[size_t(row.item)].patterns[size_t(row.pattern)];
    const auto set = [&band](Column c, const QString &text) {
        setText(band, QString::fromLatin1(kColumns[c].name), text);
    };
    set(PatternNo, shown ? QString::number(row.pattern + 1) : QString());
    set(Count, shown ? QString::number(pattern.count) : QString());
    set(Stock, shown ? QString::number(pattern.stockLength) : QString());
    set(From, !shown ? QString() : pattern.remnantKey != 0 ? tr("remnant") : tr("new bar"));
    set(Offcut, shown ? QString::number(pattern.offcut) : QString());
    set(Kept, !shown || pattern.offcut <= 0 ? QString() : pattern.kept ? tr("kept") : tr("scrap"));
}

void CuttingListReport::addItemBands(ReportBand &detail)
{
    ReportBand &band = detail.addChild(u"ItemBand"_s, kHeadHeight);
    addTableHead(band);
    band.setBeforePrint([this](ReportBand &b, bool &) { setItemTitle(b, false); });
}

void CuttingListReport::addContinuedBand(ReportBand &pageHeader)
{
    // A page that starts inside an item repeats its heading and the titles; one that starts inside a
    // pattern also repeats the pattern's figures, so every piece is read with its bar.
    ReportBand &band = pageHeader.addChild(u"ContinuedBand"_s, kHeadHeight);
    addTableHead(band);
    // Placed just below the head, from 18 mm down, where they show only when the handler makes the
    // band taller.
    addPieceCells(band, kHeadHeight, true);
    band.setBeforePrint([this](ReportBand &b, bool &print) {
        const Row &row = m_rows[size_t(m_current)];
        // m_current must already be the row the page opens with. An Item row is left out because
        // its own band prints the heading, and the totals, skipped lines and warnings because they
        // belong to no item.
        print = m_report.currentPage() > 1 && (row.kind == RowKind::Piece || row.kind == RowKind::ItemTotals);
        if (!print)
            return;
        setItemTitle(b, true);
        // The first piece of a pattern fills these cells in its own band, so they are repeated
        // only from the second piece on. A page opening with piece index 3 gets them; one opening
        // with index 0 does not.
        const bool inPattern = row.kind == RowKind::Piece && row.piece > 0;
        for (int c = 0; c < int(CutNo); ++c)
            b.element(QString::fromLatin1(kColumns[c].name))->setEnabled(inPattern);
        if (inPattern)
            setPatternCells(b, true);
        // Set on each printing, since the band is reused: 18 + 5 = 23 mm with the pattern's cells
        // and back to 18 without them.
        b.setHeight(kHeadHeight + (inPattern ? kPieceHeight : 0));
    });
}

void CuttingListReport::addPieceBand(ReportBand &detail)
{
    ReportBand &band = detail.addChild(u"PieceBand"_s, kPieceHeight);
    // A line above each pattern's first piece keeps the patterns apart.
    band.add<ReportShape>(u"PatternLine"_s, mmRect(0, 0, kWidth, 0.3), ReportShape::Kind::HorizontalLine);
    addPieceCells(band, 0, false);
    // Runs for each piece row. The cut number is the place within the pattern and starts again at
    // 1 with the next one, while the pattern's own cells are blank after its first piece.
    band.setBeforePrint([this](ReportBand &b, bool &) {
        const Row &row = m_rows[size_t(m_current)];
        const PlanPiece &piece =
            m_plan.items[size_t(row.item)].patterns[size_t(row.pattern)].pieces[size_t(row.piece)];
        const bool first = row.piece == 0;
        b.element(u"PatternLine"_s)->setEnabled(first);
        setPatternCells(b, first);
        const auto set = [&b](Column c, const QString &text) {
            setText(b, QString::fromLatin1(kColumns[c].name), text);
        };
        set(CutNo, QString::number(row.piece + 1));
        set(Length, QString::number(piece.length));
        set(Order, QString::number(piece.orderNum));
        set(Line, QString::number(piece.lineNum));
        set(Ticket, piece.ticketKey);
    });
}

// Adds three of the detail's children: the totals of one item, the note for an empty plan and the
// totals of the whole plan. The two totals bands share the layout and fill code below, so their
// figures line up in the same columns.
void CuttingListReport::addTotalsBands(ReportBand &detail)
{
    const QString titles[FigureCount] = {tr("Bars"),
                                         tr("Remnants used"),
                                         tr("Remnants made"),
                                         tr("Scrap (mm)"),
                                         tr("Scrap (kg)"),
                                         tr("Scrap %"),
                                         /*: the least number of bars any plan needs */ tr("Lower bound")};
    // Titles over figures; the whole plan's under a heading of its own.
    const auto addFigures = [&titles](ReportBand &band, double top, bool bold) {
        // A title takes 4.5 mm and its value the 4.5 mm below it, 9 mm in all. Starting at 1.5
        // that ends at 10.5 in the 13 mm item band; starting at 8 it ends at 17, inside the frame
        // that ends at 19.
        for (int f = 0; f < FigureCount; ++f) {
            const QString name = QString::fromLatin1(kFigureNames[f]);
            const QRectF box(f * kFigureWidth + kPad, top, kFigureWidth - 2 * kPad, 4.5);
            title(label(band, name + u"T"_s, box, 7.5), titles[f]);
            auto &value = label(band, name, box.translated(0, 4.5), 9, bold);
            value.setAlignment(Qt::AlignCenter);
            value.setTextDirection(Qt::LeftToRight);
        }
    };
    // Captures nothing and is copied into the handlers, which run after this function has
    // returned. A reference to a local such as titles would be dangling by then.
    const auto fill = [](ReportBand &band, int bars, int used, int made, long long scrapMm, double scrapKg,
                         double percent, double bound) {
        // In the order of Figure, like the names the loop below pairs them with. The bound is
        // printed with two decimals, so a fraction of a bar stays visible beside the whole number
        // of bars.
        const QString values[FigureCount] = {QString::number(bars), QString::number(used),
                                             QString::number(made), QString::number(scrapMm),
                                             number(scrapKg, 1),    number(percent, 1) + u" %"_s,
                                             number(bound, 2)};
        for (int f = 0; f < FigureCount; ++f)
            setText(band, QString::fromLatin1(kFigureNames[f]), values[f]);
    };

    ReportBand &item = detail.addChild(u"ItemTotalsBand"_s, 13);
    item.add<ReportShape>(u"ItemTotalsLine"_s, mmRect(0, 0.5, kWidth, 1), ReportShape::Kind::HorizontalLine);
    addFigures(item, 1.5, false);
    item.setBeforePrint([this, fill](ReportBand &b, bool &) {
        const ItemPlan &i = m_plan.items[size_t(m_rows[size_t(m_current)].item)];
        fill(b, i.bars, i.remnantsUsed, i.remnantsMade, i.scrapMm, i.scrapKg, i.scrapPercent, i.bound);
    });

    ReportBand &nothing = detail.addChild(u"NothingBand"_s, 9);
    title(label(nothing, u"NothingText"_s, mmRect(0, 1.5, kWidth, 6), 10), tr("Nothing to cut."),
          Qt::AlignLeft);

    ReportBand &totals = detail.addChild(u"TotalsBand"_s, 20);
    auto &frame = totals.add<ReportShape>(u"TotalsFrame"_s, mmRect(0, 1, kWidth, 18));
    frame.setFillColor(QColor(0xf4, 0xf4, 0xf4));
    title(label(totals, u"TotalsTitle"_s, mmRect(kPad, 1.5, kWidth - 2 * kPad, 6), 11, true), tr("All items"),
          Qt::AlignLeft);
    addFigures(totals, 8, true);
    // The figures come from the plan itself, the percentage included, which is not an average of
    // the items' percentages. Only the bound is the sum made in the constructor.
    totals.setBeforePrint([this, fill](ReportBand &b, bool &) {
        const CuttingPlan &p = m_plan;
        fill(b, p.bars, p.remnantsUsed, p.remnantsMade, p.scrapMm, p.scrapKg, p.scrapPercent, m_bound);
    });
}

// Adds a heading band and a line band for the skipped lines and the same pair for the warnings.
// The constructor adds their rows only when there is something to list, so an empty section prints
// no heading.
void CuttingListReport::addSkippedBands(ReportBand &detail)
{
    ReportBand &head = detail.addChild(u"SkippedHeadBand"_s, 15);
    title(label(head, u"SkippedTitle"_s, mmRect(0, 2, kWidth, 6), 11, true), tr("Lines left out"),
          Qt::AlignLeft);
    auto &frame = head.add<ReportShape>(u"SkippedHeadFrame"_s, mmRect(0, 8.5, kWidth, 6));
    frame.setFillColor(QColor(0xee, 0xee, 0xee));
    const QString titles[SkipColumnCount] = {tr("Order No."), tr("Line"), tr("Reason")};
    for (int c = 0; c < SkipColumnCount; ++c) {
        auto &t = label(head, QString::fromLatin1(kSkipColumns[c].name) + u"T"_s, cell(kSkipColumns[c], 9, 5),
                        kFontSize, true);
        // Aligned like the cells of the same column below: centred over the numbers, left over the
        // reason.
        title(t, titles[c], c == SkipReasonColumn ? Qt::AlignLeft : Qt::AlignHCenter);
    }

    ReportBand &skipped = detail.addChild(u"SkippedBand"_s, 5);
    for (const ColumnPlace &c : kSkipColumns) {
        auto &l = label(skipped, QString::fromLatin1(c.name), cell(c, 0.25, 4.5));
        l.setAlignment((c.number ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        if (c.number)
            l.setTextDirection(Qt::LeftToRight);
    }
    skipped.setBeforePrint([this](ReportBand &b, bool &) {
        const SkippedLine &s = m_plan.skipped[size_t(m_rows[size_t(m_current)].index)];
        setText(b, u"SkipOrder"_s, QString::number(s.orderNum));
        setText(b, u"SkipLine"_s, QString::number(s.lineNum));
        setText(b, u"SkipReason"_s, reasonText(s.reason));
    });

    ReportBand &warningsHead = detail.addChild(u"WarningsHeadBand"_s, 9);
    title(label(warningsHead, u"WarningsTitle"_s, mmRect(0, 2, kWidth, 6), 11, true), tr("Warnings"),
          Qt::AlignLeft);
    ReportBand &warning = detail.addChild(u"WarningBand"_s, 5);
    label(warning, u"WarningText"_s, mmRect(kPad, 0.25, kWidth - 2 * kPad, 4.5));
    // For these rows the index counts warnings, whereas on skipped rows it counts skipped lines;
    // the kind of row decides which list it refers to.
    warning.setBeforePrint([this](ReportBand &b, bool &) {
        setText(b, u"WarningText"_s, m_plan.warnings.at(m_rows[size_t(m_current)].index));
    });
}

// Called by the report for each row. The current row is stored first because the bands' handlers
// depend on it, then the child for its kind is enabled and its siblings are disabled.
void CuttingListReport::showRow(int row)
{
    m_current = row;
    // Indexed by the numeric value of RowKind, so the names must follow the order of that enum. A
    // new kind of row needs an entry here and a child band of exactly that name, or nothing is
    // enabled for it.
    static const QString names[] = {u"ItemBand"_s,    u"PieceBand"_s,        u"ItemTotalsBand"_s,
                                    u"TotalsBand"_s,  u"NothingBand"_s,      u"SkippedHeadBand"_s,
                                    u"SkippedBand"_s, u"WarningsHeadBand"_s, u"WarningBand"_s};
    const int shown = int(m_rows[size_t(row)].kind);
    const auto &children = m_report.band(BandKind::Detail)->children();
    for (int i = 0; i < int(children.size()); ++i)
        children[size_t(i)]->setEnabled(children[size_t(i)]->name() == names[shown]);
}

// Builds the report from a copy of the plan and writes it within this call, so the handlers never
// outlive the list they point to. The error text is set only on failure, and a null pointer is
// accepted.
bool CuttingListReport::writePdf(const CuttingPlan &plan, const QString &companyName,
                                 const QString &scopeText, const QString &path, QString *error,
                                 Qt::LayoutDirection direction)
{
    CuttingListReport list(plan, companyName, scopeText);
    // Auto keeps the direction build took from the application; another value replaces it before
    // anything is printed.
    if (direction != Qt::LayoutDirectionAuto)
        list.report().setLayoutDirection(direction);
    // Written beside the target and renamed into place when complete.
    QString why;
    // Any result other than Completed counts as a failure.
    if (PdfExport::write(list.report(), path, &why) == RunResult::Completed)
        return true;
    if (error) {
        *error = tr("The file %1 could not be written.").arg(path);
        // The exporter's own explanation follows in brackets when it gave one; otherwise the
        // message names just the path.
        if (!why.isEmpty())
            *error += u" ("_s + why + u')';
    }
    return false;
}

} // namespace cutting
