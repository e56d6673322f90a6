/*
 * Gathers what a printed order sheet shows: header texts, rows, totals and a summary by process
 * and item code. load() first copies the request and settings into the sheet, because rowsShown()
 * and hasSummary() read them, then fills the header, passes each line through
 * OrderSheetTotals::add() and last builds the summary groups. Both line queries get the same scope
 * from scopeOf(). The totals are running sums, so a row must be added exactly once, and figures()
 * only formats what has been summed so far.
 */
#include "printing/OrderSheet.h"

#include "base/NumberFormat.h"
#include "db/LinePrintRepository.h"
#include "db/OrderRepository.h"
#include "db/UserRepository.h"
#include "db/WeighingRepository.h"
#include "orders/OrderSearch.h"
#include "printing/TicketSettings.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypeNames.h"
#include "shapes/ShapeTypes.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

// The stored codes the totals test, by their place in the one table of codes.
enum Process {
    // The values are positions passed to processingCode() and compared with the result of
    // processingIndex(), so they have to change together with the table of codes.
    Straight = 0,
    Bent = 1,
    Spiral = 2,
    Mesh = 3,
    Stirrup = 4,
    DoubleStirrup = 5,
    MultiStirrup = 6,
    ConditionalStirrup = 7,
    Chair = 8,
    Element = 9,
    ConditionalElement = 10,
    Bird = 11,
    DoubleBird = 12,
    ShelterMesh = 13,
    Piles = 14,
};

bool is(const QString &code, Process p)
{
    return code == shapes::LineCodes::processingCode(p);
}

// Conditional stirrups and elements count only when a piece weighs at most 2 kg. A row without pieces
// has no weight per piece and does not count.
bool lightPieces(const OrderSheetRow &row)
{
    // The row's weight covers all its pieces: 12 kg for 6 pieces is 2 kg each and still counts, 13
    // kg for 6 does not. The amount is tested first to keep the division from running on zero.
    return row.amount > 0 && row.weight / row.amount <= 2;
}

bool sameLength(double a, double b)
{
    // Lengths are doubles, so values that went through arithmetic or storage may differ in the
    // last digits; an exact comparison could miss 12 or a stock length.
    return std::abs(a - b) < 1e-9;
}

QString dateText(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// The orders and lines the request covers: one order, a range, the search's selection or a loading
// document, and the line filter.
db::SheetScope scopeOf(const OrderSheetRequest &r)
{
    db::SheetScope s;
    s.orderNum = r.orderNum;
    s.orderNum2 = r.orderNum2;
    s.manyOrders = r.summaryOfAll;
    s.loadedOnly = r.weighingOnly;
    s.selection = r.selection;
    // Set only when there is a loading document, so that its absence stays distinct from any key.
    if (r.loadingDocument)
        s.loadingDocument = r.loadingDocument->wKey;
    s.filter = r.filter;
    return s;
}

} // namespace

// The marks show the factors add() uses when it counts stirrups: 1, 2 or the row's multiShape. A
// conditional stirrup above the weight limit gets no mark, just as it is not counted there. Change
// the two together.
QString multiplicityMark(const OrderSheetRow &row)
{
    if (is(row.shapeType, ConditionalStirrup) && lightPieces(row))
        return u"*1"_s;
    if (is(row.shapeType, DoubleStirrup))
        return u"*2"_s;
    if (is(row.shapeType, MultiStirrup))
        return u"*"_s + QString::number(row.multiShape);
    return {};
}

OrderSheetTotals::OrderSheetTotals(QList<double> nonCuttingLengths)
    : m_nonCutting(std::move(nonCuttingLengths))
{
}

void OrderSheetTotals::add(const OrderSheetRow &row)
{
    const QString &code = row.shapeType;
    const double w = row.weight;
    const bool straight = is(code, Straight);
    const bool spiral = is(code, Spiral);
    const bool mesh = is(code, Mesh);
    const bool shelter = is(code, ShelterMesh);
    const bool piles = is(code, Piles);

    // Bending is what remains after the other processes are taken out, so stirrups, chairs and
    // birds fall in here, and so does a code the table does not know.
    if (!piles && !straight && !spiral && !shelter && !mesh)
        bending += w;
    // Item key 6 is kept out of the three length classes and goes to straight6 instead, so a
    // straight row lands in exactly one of the four figures. The near-equal test comes first;
    // otherwise a length a hair below 12 would count as below 12.
    if (straight && row.itemKey != 6) {
        if (sameLength(row.length, 12))
            straight12 += w;
        else if (row.length < 12)
            straightBelow12 += w;
        else
            straightAbove12 += w;
    }
    if (straight && row.itemKey == 6)
        straight6 += w;
    if (spiral)
        spirals += w;
    if (mesh)
        this->mesh += w;
    if (shelter)
        shelterMesh += w;
    if (piles)
        this->piles += w;
    total += w;
    if (row.itemKey == 6)
        total6 += w;
    // A bar already at one of the configured non-cutting lengths needs no cut and adds nothing to
    // the cutting weight. With 12 in the list, a 12 row is left out and an 11.5 row is added.
    const bool stockLength = std::any_of(m_nonCutting.cbegin(), m_nonCutting.cend(),
                                         [&](double l) { return sameLength(row.length, l); });
    // Length 6 counts as uncut for item key 6 only; for other keys it has to be in the configured
    // list.
    const bool sixBySix = row.itemKey == 6 && sameLength(row.length, 6);
    if (!stockLength && !shelter && !piles && !mesh && !spiral && !sixBySix)
        cutting += w;

    // From here on pieces are counted, not weight. A double bird row of 10 adds 20.
    if (is(code, Bird))
        birds += row.amount;
    else if (is(code, DoubleBird))
        birds += 2 * row.amount;
    // A multiple stirrup row of 10 with multiShape 3 adds 30. A conditional stirrup with heavy
    // pieces adds nothing here, though its weight is already in the bending and total sums.
    if (is(code, Stirrup))
        stirrups += row.amount;
    else if (is(code, ConditionalStirrup) && lightPieces(row))
        stirrups += row.amount;
    else if (is(code, DoubleStirrup))
        stirrups += 2 * row.amount;
    else if (is(code, MultiStirrup))
        stirrups += row.amount * row.multiShape;
    if (is(code, Element))
        elements += row.amount;
    else if (is(code, ConditionalElement) && lightPieces(row))
        elements += row.amount;
    if (is(code, Chair))
        chairs += row.amount;

    // The loop stops one short because the last slot stands for a range of keys and not for a
    // single one. A key that matches no slot still counts in the total.
    for (int i = 0; i < DiameterSlots - 1; ++i)
        if (row.itemKey == DiameterKeys[i])
            byDiameter[i] += w;
    if (row.itemKey >= 33 && row.itemKey <= 40)
        byDiameter[DiameterSlots - 1] += w;

    // This shape is left out of the longest length but not out of the other extremes. It may be
    // the first row, so a flag of its own, not the row count, tells whether a length has been
    // taken yet.
    if (row.shapeNum != shapes::ReservedShapeNumbers::SpiralOther) {
        maxLength = m_anyLength ? std::max(maxLength, row.length) : row.length;
        m_anyLength = true;
    }
    // The first row seeds both ends. Starting from a fixed 0 would leave the minimums at 0 for
    // rows with positive values.
    if (rows == 0) {
        maxDiameter = minDiameter = row.diameter;
        maxWeight = minWeight = w;
    } else {
        maxDiameter = std::max(maxDiameter, row.diameter);
        minDiameter = std::min(minDiameter, row.diameter);
        maxWeight = std::max(maxWeight, w);
        minWeight = std::min(minWeight, w);
    }
    // Raised last, because the test for the first row above needs the count of the rows before
    // this one.
    ++rows;
}

// Returns name and text pairs in a fixed order. Weights and the length get two decimals; counts
// and diameters get none.
QList<std::pair<QString, QString>> OrderSheetTotals::figures() const
{
    const auto kg = [](double v) { return base::FormatNumber(u"0.00"_s, v); };
    const auto count = [](double v) { return base::FormatNumber(u"0"_s, v); };
    QList<std::pair<QString, QString>> f = {
        {u"bending"_s, kg(bending)},
        {u"straight_below_12"_s, kg(straightBelow12)},
        {u"straight_12"_s, kg(straight12)},
        {u"straight_above_12"_s, kg(straightAbove12)},
        {u"straight_6mm"_s, kg(straight6)},
        {u"spirals"_s, kg(spirals)},
        {u"welded_mesh"_s, kg(mesh)},
        {u"shelter_mesh"_s, kg(shelterMesh)},
        {u"piles"_s, kg(piles)},
        {u"total"_s, kg(total)},
        {u"total_6mm"_s, kg(total6)},
        {u"cutting"_s, kg(cutting)},
        {u"birds"_s, count(birds)},
        {u"stirrups"_s, count(stirrups)},
        {u"elements"_s, count(elements)},
        {u"chairs"_s, count(chairs)},
    };
    for (int i = 0; i < DiameterSlots - 1; ++i)
        f.append({u"weight_"_s + QString::number(DiameterKeys[i]), kg(byDiameter[i])});
    // The last slot has no entry of its own in the loop above; it holds the item keys 33 to 40.
    f.append({u"weight_above_32"_s, kg(byDiameter[DiameterSlots - 1])});
    f.append({u"max_length"_s, base::FormatNumber(u"0.00"_s, maxLength)});
    f.append({u"max_diameter"_s, count(maxDiameter)});
    f.append({u"min_diameter"_s, count(minDiameter)});
    f.append({u"max_weight"_s, kg(maxWeight)});
    f.append({u"min_weight"_s, kg(minWeight)});
    return f;
}

// Gives nullopt when no order belongs to the document. If the order is found but the document
// itself is not, the result still carries the order and key, with date and worker left blank. The
// caller sets showWeights, which is not filled here.
std::optional<OrderSheet::LoadingDocument> OrderSheet::loadingDocument(db::Database &db, qint64 wKey)
{
    const auto order = orders::OrderSearch(db).orderOfLoadingDocument(wKey);
    if (!order)
        return std::nullopt;
    LoadingDocument d;
    d.orderNum = *order;
    d.print.wKey = wKey;
    if (const auto document = db::WeighingRepository(db).find(wKey)) {
        d.print.wDate = dateText(document->wDate);
        d.print.workerNum = document->workerNum ? QString::number(*document->workerNum) : QString();
    }
    return d;
}

bool OrderSheet::rowsShown() const
{
    // This option wins over everything below, including a loading document. Otherwise rows are
    // left out only for a summary of many orders that did not ask for them.
    if (m_request.options.hideRows)
        return false;
    return m_request.loadingDocument || !m_request.summaryOfAll || m_request.showRows;
}

bool OrderSheet::hasSummary() const
{
    // A loading document has a summary whatever the option says.
    return m_request.loadingDocument || m_request.options.summaryByProcess;
}

bool OrderSheet::weightColumn() const
{
    return m_request.loadingDocument ? m_request.loadingDocument->showWeights
                                     : m_request.options.showRowWeight;
}

bool OrderSheet::totalsBand() const
{
    // For a loading document the setting and the request must both agree; an ordinary sheet
    // follows the request alone.
    if (m_request.loadingDocument)
        return m_weightSummaryAllowed && m_request.options.showTotals;
    return m_request.options.showTotals;
}

bool OrderSheet::weightByDiameter() const
{
    // A loading document printed without weights shows none, whatever the dialog's box says.
    return m_request.options.weightByDiameter &&
           (!m_request.loadingDocument || m_request.loadingDocument->showWeights);
}

bool OrderSheet::summaryWeights() const
{
    // An ordinary printout follows the sheet's own weight column; a loading document its switch.
    return weightColumn();
}

// Builds the group's text from material, process and diameter, in an order that depends on the
// process. An item type that is neither ribbed nor round leaves the material empty, and an unknown
// process code leaves the process empty.
QString OrderSheet::summaryDescription(const SummaryGroup &g)
{
    const QString material = g.itemType == shapes::LineCodes::ribbedBarCode()  ? tr("Serrate")
                             : g.itemType == shapes::LineCodes::roundBarCode() ? tr("Smooth")
                                                                               : QString();
    const int index = shapes::LineCodes::processingIndex(g.shapeType);
    QString process;
    if (index >= 0) {
        const QString entry = shapes::ShapeTypeNames::entries().value(index);
        // Only the part after the equals sign is shown: an entry "a=b" gives "b", and an entry
        // without the sign is used whole.
        const qsizetype eq = entry.indexOf(u'=');
        process = eq >= 0 ? entry.mid(eq + 1).trimmed() : entry.trimmed();
    }
    const QString mm = tr(" mm");
    const QString diameter = QString::number(g.diameter);
    QString text;
    if (index == Straight || index == Bent) {
        text = tr(" Steel ") + material + u' ' + process + u' ' + diameter + mm;
    } else {
        text = process + u' ' + material;
        // A spiral carries its length times 100 in brackets before the diameter: 0.25 prints as
        // "(25)".
        if (index == Spiral)
            text += u" ("_s + base::FormatNumber(u"00"_s, g.length * 100) + u") "_s + diameter + mm;
        else
            text += u' ' + diameter + mm;
    }
    // For these items the text built above is thrown away when the shape header says mesh or
    // shelter mesh, and the second line of the shape text takes its place. If there is no second
    // line, a single space remains.
    if (shapes::LineCodes::isMeshItem(g.itemType) || shapes::LineCodes::isUnitItem(g.itemType)) {
        QStringList lines = shapes::ShapeText::fromMemo(g.shapeInfo).lines();
        if (g.shapeInfo.trimmed().isEmpty())
            lines = shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
        const int type = lines.isEmpty() ? -1 : shapes::ShapeHeader::read(lines.first()).typeIndex();
        if (type == shapes::ShapeTypes::Mesh || type == shapes::ShapeTypes::ShelterMesh)
            text = u' ' + lines.value(1);
    }
    return text;
}

OrderSheet OrderSheet::load(db::Database &db, const OrderSheetRequest &request,
                            const TicketSettings &settings, const QString &companyName)
{
    OrderSheet sheet;
    // Must come before rowsShown() and hasSummary() are asked, since both decide from the stored
    // request.
    sheet.m_request = request;
    sheet.m_largeTopMargin = settings.largeTopMargin();
    sheet.m_separators = settings.separatorLines();
    sheet.m_weightSummaryAllowed = settings.weightSummaryAllowed();
    // The non-cutting lengths have to be in place before the first row is added, because add()
    // decides on cutting row by row.
    sheet.m_totals = OrderSheetTotals(settings.nonCuttingLengths());
    const bool loading = bool(request.loadingDocument);
    OrderSheetHeader &h = sheet.m_header;
    h.loadingDocument = loading;
    // A loading document takes precedence: the sheet is then not treated as a multi-order one even
    // if summaryOfAll is set.
    h.multiOrder = !loading && request.summaryOfAll;

    // The header.
    const auto order = db::OrderRepository(db).find(request.orderNum);
    h.orderFound = bool(order);
    // A missing order is replaced by a default header, so the code below can read the fields
    // without testing each time. orderFound keeps the difference, and the places that would
    // otherwise print a default number test the order itself.
    const db::OrderHeader o = order.value_or(db::OrderHeader{});
    h.title = request.title.trimmed().isEmpty() ? companyName : request.title;
    h.companyName = companyName;
    const auto userName = [&db](qint64 key) {
        const auto user = db::UserRepository(db).find(key);
        return user ? user->userName : QString();
    };
    if (loading) {
        const LoadingDocumentPrint &d = *request.loadingDocument;
        h.titleNum = QString::number(d.wKey);
        h.titleDate = d.wDate;
        h.showWOrder = h.showWOrderDate = true;
        h.wOrderNum = order ? QString::number(o.orderKey) : QString();
        h.wOrderDate = dateText(o.orderDate);
        bool ok = false;
        // The worker number arrives as text. Blank or non-numeric text, or 0, leaves the issuer
        // empty and makes no user query.
        const qint64 worker = d.workerNum.trimmed().toLongLong(&ok);
        if (ok && worker != 0)
            h.issuedBy = userName(worker);
        h.suppDate = o.siteManName;
    } else {
        // Packages 0 to 999 mean the whole order. Any narrower or different range marks the number
        // as partial: order 1234 with packages 1 to 5 is titled "***1234".
        const bool partial = request.filter.fromPackage != 0 || request.filter.toPackage != 999;
        h.titleNum = (partial ? u"***"_s : QString()) + QString::number(request.orderNum);
        h.titleDate = dateText(o.orderDate);
        if (order && o.workerNum != 0)
            h.issuedBy = userName(o.workerNum);
        h.suppDate = dateText(o.orderSupplyDate);
        // When the lines are filtered by one weighing document, its number is shown, but no date
        // with it.
        if (request.filter.weighingDoc >= 1) {
            h.showWOrder = true;
            h.wOrderNum = QString::number(request.filter.weighingDoc);
        }
        if (request.filter.status)
            h.subtitle = u"**"_s + request.statusName + u"**"_s;
    }
    h.customer = o.cstmrName;
    if (request.options.showCustomerKey && order)
        h.customer += u" - "_s + QString::number(o.cstmrKey);
    h.orderManName = o.cstmrOrderName;
    // 0 is an order without the customer's own number.
    h.cstmrOrderNum = order && o.cstmrOrderNum != 0 ? QString::number(o.cstmrOrderNum) : QString();
    h.phone = o.sitePhone;
    h.siteName = o.siteName;
    h.siteAddrs = o.siteAddrs;
    h.siteCity = o.siteCity;
    h.cstmrSuppDate = dateText(o.cstmrSupplyDate);
    h.remarks = o.orderMemo;
    // Remarks that are blank or switched off leave the place at its default. Otherwise they go to
    // the bottom, unless remarksUp is set; only then does the first-page option matter.
    if (!o.orderMemo.trimmed().isEmpty() && request.options.showRemarks) {
        if (!request.options.remarksUp)
            h.remarksPlace = RemarksPlace::Bottom;
        else
            h.remarksPlace =
                request.options.remarksFirstPageOnly ? RemarksPlace::FirstPage : RemarksPlace::Top;
    }
    if (h.multiOrder) {
        // A search selection is described by its dates followed by its criteria, blank ones left
        // out, each after a comma: "01/02/2024 - 05/02/2024,Haifa" for a city alone. Without a
        // selection the two order numbers form the range.
        if (request.selection) {
            const auto &c = *request.selection;
            h.rangeText =
                c.dateFrom.toString(u"dd/MM/yyyy"_s) + u" - "_s + c.dateTo.toString(u"dd/MM/yyyy"_s);
            for (const QString &t :
                 {c.customerName, c.siteName, c.siteCity, c.siteAddrs, c.siteMan, c.sitePhone})
                if (!t.trimmed().isEmpty())
                    h.rangeText += u","_s + t.trimmed();
        } else {
            h.rangeText = QString::number(request.orderNum) + u" - "_s + QString::number(request.orderNum2);
        }
    }

    // The rows: kept only when printed; the totals see every one.
    const bool keepRows = sheet.rowsShown();
    db::LinePrintRepository lines(db);
    const db::SheetScope scope = scopeOf(request);
    // Grouped as the tickets are, MultiShape included; equal sort values keep the order of entry.
    lines.sheetLines(scope, {request.sort, request.grouped, request.ignoreRemarks},
                     [&](const OrderSheetRow &row) {
                         // Added before the test for keeping the row, so hidden rows still count
                         // in the totals.
                         sheet.m_totals.add(row);
                         if (keepRows)
                             sheet.m_rows << row;
                     });

    // The summary, one line per process and item code, summed as the lines come.
    if (sheet.hasSummary() && !sheet.isEmpty()) {
        lines.summaryLines(scope, [&](const db::OrderLine &line) {
            // Only the last group is compared, so the lines must arrive ordered by process and
            // item key. A pair that came back after another one would open a second group.
            if (sheet.m_summary.isEmpty() || sheet.m_summary.last().shapeType != line.shapeType ||
                sheet.m_summary.last().itemKey != line.itemKey) {
                SummaryGroup g;
                g.shapeType = line.shapeType;
                g.itemKey = line.itemKey;
                sheet.m_summary << g;
            }
            // The reference is taken after the append, which may move the list's storage.
            SummaryGroup &g = sheet.m_summary.last();
            // These four are overwritten by each line, so the group ends up with the values of its
            // last line; that is the length and shape text summaryDescription() prints. Amount and
            // weight are added up instead: lines of 10 and 5 pieces give 15.
            g.diameter = line.diameter;
            g.itemType = line.itemType;
            g.length = line.length;
            g.shapeInfo = line.shapeInfo;
            g.amount += line.amount;
            g.weight += line.weight;
        });
    }
    return sheet;
}

} // namespace printing
