/*
 * Turns a range or selection of order lines into a cutting plan per item, and writes a finished
 * plan out as text or JSON. makePlan reads the lines, sets aside those that are not cut together
 * with a reason, and expands the rest into single pieces grouped by item key. planItem then gives
 * one item's lengths and stock to the solver and deals the real pieces back onto the bars it
 * returns, so each piece still knows its order and line. Item figures are summed into plan totals
 * last. Planning leaves the kept offcuts in the database as they are; keepRemnants books them as a
 * separate step on a finished plan.
 */
#include "cutting/CuttingPlan.h"

#include "base/Clock.h"
#include "base/Settings.h"
#include "base/SettingsKeys.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/RemnantRepository.h"
#include "printing/TicketSettings.h"
#include "shapes/DevelopedLength.h"
#include "shapes/LineCodes.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

using namespace Qt::StringLiterals;

namespace cutting {

namespace {

// Whole positive millimetres, comma-separated; anything else in the list is passed over.
std::vector<int> lengthList(const QString &text)
{
    // A repeated length is dropped and the result is ascending: "12000, 6000, x, 6000" gives 6000,
    // 12000. An empty result is what fromSettings reads as nothing usable stored.
    std::vector<int> out;
    for (const QString &part : text.split(u',')) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok && v > 0 && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Text that is no whole number, or a number below `low`, gives the key's default, which is not
// itself checked against `low`.
int wholeSetting(const base::Settings &s, const base::SettingKey &key, int low)
{
    bool ok = false;
    const int v = s.value(key).trimmed().toInt(&ok);
    if (ok && v >= low)
        return v;
    return key.defaultText().toInt();
}

// The stored processing codes, by their place in the one table of codes.
enum Process { Spiral = 2, Mesh = 3, ShelterMesh = 13, Piles = 14 };

bool is(const QString &code, Process p)
{
    return code == shapes::LineCodes::processingCode(p);
}

// The values are doubles, so a plain == could miss equal ones. It compares lengths in metres and
// also an amount with its rounded value.
bool sameLength(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// What keeps a line out of the plan, before its length is known; nullopt when it is cut.
std::optional<SkipReason> kindReason(const db::OrderLine &line)
{
    namespace R = shapes::ReservedShapeNumbers;
    // The first match decides the reason, so a mesh line already in a loading document is reported
    // as Made, not Mesh.
    if (line.inLoadingDocument())
        return SkipReason::Made;
    if (line.shapeNum == R::MeshItem || shapes::LineCodes::isMeshItem(line.itemType) ||
        is(line.shapeType, Mesh) || is(line.shapeType, ShelterMesh))
        return SkipReason::Mesh;
    if (line.shapeNum == R::UnitItem || shapes::LineCodes::isUnitItem(line.itemType))
        return SkipReason::Unit;
    if (R::isSpiral(line.shapeNum) || is(line.shapeType, Spiral))
        return SkipReason::Spiral;
    if (line.shapeNum == R::Pile || is(line.shapeType, Piles))
        return SkipReason::Pile;
    return std::nullopt;
}

// The developed length of the line's shape in whole mm; 0 for a bar without bends.
int developedLength(const db::OrderLine &line, const shapes::MandrelDiameters &mandrels)
{
    if (line.shapeInfo.trimmed().isEmpty())
        return 0;
    // The sum is in centimetres, hence the factor of ten: 123.46 cm gives 1235 mm. Returning 0
    // makes makePlan use the line's own length instead.
    const double cm =
        shapes::DevelopedLength(shapes::ShapeText::fromMemo(line.shapeInfo).lines(), line.diameter, mandrels);
    return cm > 0 ? int(std::lround(cm * 10.0)) : 0;
}

struct ScopeLine
{
    db::OrderLine line;
    int lineNum = 0;
};

// With line keys the result follows the order of the keys, and a key given twice yields its line
// twice. Otherwise it walks the orders of the range. Either way lineNum is the position among all
// lines of the order, not among the selected ones.
std::vector<ScopeLine> scopeLines(db::Database &db, const PlanScope &scope)
{
    db::OrderRepository orders(db);
    std::vector<ScopeLine> out;
    if (scope.lineKeys) {
        // Each order's lines read once (the line numbers are positions among all of them); a key is
        // looked up on its own only when no order read so far holds it.
        std::map<qint64, QList<db::OrderLine>> byOrder;
        QHash<qint64, std::pair<qint64, int>> where; // line key -> its order and position
        for (const qint64 key : *scope.lineKeys) {
            auto at = where.constFind(key);
            if (at == where.constEnd()) {
                const auto line = orders.line(key);
                // If the line's order has been read already and the key was still not in `where`,
                // that order's list does not hold it, so reading the order again would gain
                // nothing.
                if (!line || byOrder.count(line->orderNum))
                    continue;
                const QList<db::OrderLine> &lines =
                    byOrder.emplace(line->orderNum, orders.lines(line->orderNum)).first->second;
                for (int i = 0; i < lines.size(); ++i)
                    where.insert(lines.at(i).ordrItemsKey, {line->orderNum, i});
                // The inserts above may have moved the hash's contents, so the iterator from
                // before them is not reused. A key that its order's list does not contain is
                // dropped here.
                at = where.constFind(key);
                if (at == where.constEnd())
                    continue;
            }
            const auto [order, index] = *at;
            out.push_back({byOrder.at(order).at(index), index + 1});
        }
        return out;
    }
    // Taking the larger end lets toOrder stay 0 for a single order: from 120 to 0 gives last =
    // 120.
    const qint64 last = std::max(scope.fromOrder, scope.toOrder);
    std::optional<qint64> order = scope.fromOrder;
    // The first number need not exist; the walk then starts at the next order after it, and the
    // loop condition still ends it if that lies beyond `last`.
    if (!orders.find(scope.fromOrder))
        order = orders.nextKey(scope.fromOrder);
    while (order && *order <= last) {
        const QList<db::OrderLine> lines = orders.lines(*order);
        for (int i = 0; i < lines.size(); ++i)
            out.push_back({lines.at(i), i + 1});
        order = orders.nextKey(*order);
    }
    return out;
}

// One item while it is being planned: its figures so far and one entry for each single piece to
// cut, in the order the lines were read.
struct ItemWork
{
    ItemPlan plan;
    std::vector<PlanPiece> pieces;
};

// One bar as cut: where it came from and its pieces.
struct CutBar
{
    // The remnantKey below stays 0 for a new bar, the same convention as in PlanPattern.
    int stock = 0;
    qint64 remnantKey = 0;
    std::vector<PlanPiece> pieces;
    int offcut = 0;
};

// Pieces are compared position by position and by line as well as length. Two bars cut 3000+3000
// differ if one serves line A and the other line B, because the printed pattern names the line of
// each piece.
bool sameBar(const CutBar &a, const PlanPattern &p)
{
    if (a.stock != p.stockLength || a.remnantKey != p.remnantKey || a.offcut != p.offcut ||
        a.pieces.size() != p.pieces.size())
        return false;
    for (size_t i = 0; i < a.pieces.size(); ++i) {
        if (a.pieces[i].lineKey != p.pieces[i].lineKey || a.pieces[i].length != p.pieces[i].length)
            return false;
    }
    return true;
}

// Works in three stages: the pieces become counts per length, the solver chooses patterns over
// those counts, and the patterns are replayed bar by bar to hand out the actual pieces and kept
// offcuts. The figures are then added up from the resulting patterns.
void planItem(ItemWork &work, const PlanSettings &settings, const QList<db::Remnant> &remnants)
{
    ItemPlan &item = work.plan;
    // Demand by length, longest first; the pieces of each length in line order.
    std::map<int, std::deque<PlanPiece>, std::greater<>> byLength;
    for (const PlanPiece &p : work.pieces)
        byLength[p.length].push_back(p);
    std::vector<Demand> demand;
    // queues[i] belongs to demand[i], so a piece index in a solver pattern picks the right queue.
    // The pointers stay valid because byLength is not changed after this loop.
    std::vector<std::deque<PlanPiece> *> queues;
    for (auto &[length, queue] : byLength) {
        demand.push_back({length, int(queue.size())});
        queues.push_back(&queue);
    }

    const std::vector<int> bought = settings.stockFor(item.diameter);
    std::vector<StockLength> stock;
    // Kept offcuts by length, each length's rows in the order they are taken.
    std::map<int, std::deque<std::pair<qint64, int>>> remnantRows;
    // Rows without pieces or length are left out, so each row queued here has a count above zero;
    // the countdown in the replay relies on that.
    for (const db::Remnant &r : remnants) {
        if (r.count > 0 && r.length > 0)
            remnantRows[r.length].push_back({r.key, r.count});
    }
    // Rows of equal length become one stock entry: rows of 2 and 3 pieces at 2500 mm are offered
    // as 2500 with 5 available. The replay splits them up again by key.
    for (const auto &[length, rows] : remnantRows) {
        int count = 0;
        for (const auto &row : rows)
            count += row.second;
        stock.push_back({length, count});
    }
    // The count -1 marks a bought length. It also tells a new bar from a kept offcut of the same
    // length when the patterns are replayed.
    for (const int length : bought)
        stock.push_back({length, -1});

    SolverOptions options;
    options.cutAllowance = settings.cutAllowance;
    options.nodeLimit = settings.nodeLimit;
    const Solution solution = solve(stock, demand, options);

    // The solver's bound is in millimetres and is stated here in bars of the longest bought
    // length: 24000 mm over 12000 gives 2. With no bought lengths it is 0, which also avoids
    // dividing by zero.
    const int longest = bought.empty() ? 0 : *std::max_element(bought.begin(), bought.end());
    item.bound = longest > 0 ? solution.lowerBound / longest : 0;
    item.cutMm = solution.consumed;

    std::map<qint64, int> taken;
    for (const CutPattern &cp : solution.patterns) {
        // A pattern's count is unrolled because bars of one pattern may serve different lines.
        // With two bars of 3000+3000, two pieces from line A and two from line B, the first bar
        // gets A, A and the second B, B, so they end up as two patterns of count 1. Four pieces
        // from line A would give one pattern of count 2.
        for (int n = 0; n < cp.count; ++n) {
            const StockLength &from = stock.at(size_t(cp.stock)); // the pattern names its stock by index
            CutBar bar{from.length, 0, {}, cp.offcut};
            // A kept offcut: its rows of this length in turn.
            auto rows = remnantRows.find(from.length);
            if (from.available >= 0 && rows != remnantRows.end() && !rows->second.empty()) {
                auto &front = rows->second.front();
                bar.remnantKey = front.first;
                // Counts how many pieces each database row gives up; keepRemnants later takes
                // exactly these. A row leaves the queue once its count reaches zero, so the next
                // bar draws on the next row.
                ++taken[front.first];
                if (--front.second == 0)
                    rows->second.pop_front();
            }
            // front() needs a piece to be there, so this relies on the solver not using a length
            // more often than the demand asked for.
            for (const int d : cp.pieces) {
                bar.pieces.push_back(queues[d]->front());
                queues[d]->pop_front();
            }
            // Bars cut alike, piece for piece from the same lines, print as one pattern.
            if (!item.patterns.empty() && sameBar(bar, item.patterns.back())) {
                // Only the previous pattern is compared, so alike bars with a different one
                // between them stay separate. Bars cut from different kept rows also stay
                // separate, since their keys differ.
                ++item.patterns.back().count;
            } else {
                PlanPattern p;
                p.stockLength = bar.stock;
                p.remnantKey = bar.remnantKey;
                p.count = 1;
                p.pieces = std::move(bar.pieces);
                p.offcut = bar.offcut;
                // The test for more than zero keeps a bar used up exactly from counting as a kept
                // offcut when minRemnant is 0.
                p.kept = bar.offcut > 0 && bar.offcut >= settings.minRemnant;
                item.patterns.push_back(std::move(p));
            }
        }
    }
    // Each pattern stands for `count` bars, so everything is weighted by it. An offcut is either
    // kept or scrap: three bars with 400 mm left and not kept add 1200 mm of scrap.
    for (const PlanPattern &p : item.patterns) {
        if (p.remnantKey != 0)
            item.remnantsUsed += p.count;
        else
            item.bars += p.count;
        if (p.kept)
            item.remnantsMade += p.count;
        else
            item.scrapMm += (long long)p.offcut * p.count;
    }
    // `taken` holds only keys and counts, so the length is looked up again in the rows the item
    // was planned with.
    for (const auto &[key, count] : taken) {
        int length = 0;
        for (const db::Remnant &r : remnants) {
            if (r.key == key)
                length = r.length;
        }
        item.remnantsTaken.push_back({key, length, count});
    }
    // Millimetres become metres before weighing: 2500 mm at 0.888 kg per metre is 2.22 kg.
    item.scrapKg = item.scrapMm / 1000.0 * item.kgPerMetre;
    // The share is of the stock consumed: 600 mm of scrap from 24000 mm is 2.5 percent. When
    // nothing was consumed it is 0.
    item.scrapPercent = item.cutMm > 0 ? 100.0 * double(item.scrapMm) / double(item.cutMm) : 0;
}

double rounded(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

} // namespace

// A diameter's own list replaces the shared one entirely; the two are not merged. An empty own
// list counts as none.
std::vector<int> PlanSettings::stockFor(int diameter) const
{
    const auto own = stockByDiameter.constFind(diameter);
    if (own != stockByDiameter.cend() && !own->empty())
        return *own;
    return stockLengths;
}

// useRemnants and nodeLimit are not read here and keep their defaults, so a caller that wants kept
// offcuts offered must switch them on itself.
PlanSettings PlanSettings::fromSettings(const base::Settings &settings)
{
    namespace k = base::setting;
    PlanSettings p;
    p.stockLengths = lengthList(settings.value(k::StockLengths));
    if (p.stockLengths.empty())
        p.stockLengths = lengthList(k::StockLengths.defaultText());
    for (int d = k::MandrelFirst; d <= k::MandrelLast; ++d) {
        const std::vector<int> own = lengthList(settings.value(k::stockLengthsKey(d)));
        // Only lists with a usable length are stored; other diameters fall through to the shared
        // list in stockFor.
        if (!own.empty())
            p.stockByDiameter.insert(d, own);
    }
    p.cutAllowance = wholeSetting(settings, k::CutAllowance, 0);
    p.minRemnant = wholeSetting(settings, k::MinRemnant, 1);
    p.soldWhole = printing::TicketSettings::fromSettings(settings).nonCuttingLengths();
    return p;
}

QString CuttingPlanner::skipCode(SkipReason reason)
{
    switch (reason) {
    case SkipReason::Made:
        return u"made"_s;
    case SkipReason::Mesh:
        return u"mesh"_s;
    case SkipReason::Unit:
        return u"unit"_s;
    case SkipReason::Spiral:
        return u"spiral"_s;
    case SkipReason::Pile:
        return u"pile"_s;
    case SkipReason::SoldWhole:
        return u"sold-whole"_s;
    case SkipReason::TooLong:
        return u"too-long"_s;
    case SkipReason::NoLength:
        return u"no-length"_s;
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new reason has no code here.
    return {};
}

// These words go through tr() and follow the interface language, while skipCode's do not. A new
// reason needs an entry in both.
QString CuttingPlanner::skipText(SkipReason reason)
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
    return {};
}

// Goes through the lines once, either setting each aside or adding its pieces to its item, and
// solves only after all lines are read, so pieces from different orders can share a bar.
CuttingPlan CuttingPlanner::makePlan(db::Database &db, const PlanScope &scope, const PlanSettings &settings,
                                     const shapes::MandrelDiameters &mandrels)
{
    CuttingPlan plan;
    db::ItemRepository items(db);
    db::RemnantRepository remnantRepo(db);
    std::map<int, ItemWork> work;
    std::map<int, QList<db::Remnant>> remnants;

    const auto skip = [&](const ScopeLine &s, SkipReason reason) {
        plan.skipped.push_back({s.line.ordrItemsKey, s.line.orderNum, s.lineNum, reason});
    };

    for (const ScopeLine &s : scopeLines(db, scope)) {
        const db::OrderLine &line = s.line;
        if (const auto reason = kindReason(line)) {
            skip(s, *reason);
            continue;
        }
        // A bent bar is cut to its developed length; a straight one is its line's length, unless that
        // is a length sold as it comes.
        const int developed = developedLength(line, mandrels);
        // Only a straight bar can be sold whole. With 12.0 in the list a straight 12 m line is
        // left out, while a bent bar whose line also says 12 m goes on with its developed length.
        if (developed == 0 && std::any_of(settings.soldWhole.cbegin(), settings.soldWhole.cend(),
                                          [&](double l) { return sameLength(line.length, l); })) {
            skip(s, SkipReason::SoldWhole);
            continue;
        }
        // The line's length is in metres and the plan works in whole millimetres: 5.855 becomes
        // 5855. Rounding matters because the product may fall just below the whole number.
        const int length = developed > 0 ? developed : int(std::lround(line.length * 1000.0));
        if (length <= 0 || line.itemKey == 0) {
            skip(s, SkipReason::NoLength);
            continue;
        }
        auto it = work.find(line.itemKey);
        if (it == work.end()) {
            ItemWork w;
            w.plan.itemKey = line.itemKey;
            w.plan.diameter = line.diameter;
            // The item's own name, weight and diameter are used when it is found; the line's
            // diameter stands in when the item is missing or has none. The diameter chosen here
            // decides which stock lengths apply.
            if (const auto item = items.find(line.itemKey)) {
                w.plan.itemName = item->name;
                w.plan.kgPerMetre = item->weight;
                if (item->diameter > 0)
                    w.plan.diameter = item->diameter;
            }
            it = work.emplace(line.itemKey, std::move(w)).first;
            // Read once, with the item's first line, so the length check below and planItem work
            // from the same rows.
            if (settings.useRemnants)
                remnants[line.itemKey] = remnantRepo.forItem(line.itemKey);
        }
        ItemWork &w = it->second;
        int longest = 0;
        for (const int l : settings.stockFor(w.plan.diameter))
            longest = std::max(longest, l);
        // When kept offcuts are not used, indexing creates an empty list and the loop adds
        // nothing. Otherwise an offcut longer than any bought bar raises the limit.
        for (const db::Remnant &r : remnants[line.itemKey])
            longest = std::max(longest, r.count > 0 ? r.length : 0);
        if (length > longest) {
            skip(s, SkipReason::TooLong);
            continue;
        }
        // A line with no amount adds no pieces and gets no entry among the skipped lines.
        if (line.amount <= 0)
            continue;
        // The small subtraction keeps 3.0000000001 at 3, while 2.5 becomes 3 and adds a warning.
        const double whole = std::ceil(line.amount - 1e-9);
        if (!sameLength(whole, line.amount))
            plan.warnings << tr("Order %1, line %2: the amount %3 is not whole; %4 pieces are planned.")
                                 .arg(line.orderNum)
                                 .arg(s.lineNum)
                                 .arg(line.amount)
                                 .arg(whole);
        // The amount is multiplied by multiShape, with anything below 1 counting as 1: amount 3
        // with multiShape 2 gives 6 pieces.
        const long long count = (long long)whole * std::max(1, line.multiShape);
        const PlanPiece piece{line.ordrItemsKey, line.orderNum, s.lineNum, length,
                              u"#"_s + QString::number(line.ordrItemsKey)};
        for (long long i = 0; i < count; ++i)
            w.pieces.push_back(piece);
    }

    // An item whose lines were all too long or without amount has an entry but no pieces, and
    // stays out of the plan. The map gives the items in ascending key order.
    for (auto &[itemKey, w] : work) {
        if (w.pieces.empty())
            continue;
        planItem(w, settings, remnants[itemKey]);
        // The item's plan is moved out, so w.plan must not be read after this.
        plan.items.push_back(std::move(w.plan));
    }
    long long cut = 0;
    for (const ItemPlan &item : plan.items) {
        plan.bars += item.bars;
        plan.remnantsUsed += item.remnantsUsed;
        plan.remnantsMade += item.remnantsMade;
        plan.scrapMm += item.scrapMm;
        plan.scrapKg += item.scrapKg;
        cut += item.cutMm;
    }
    // Worked out from the summed lengths, not averaged over the items: 100 mm scrap of 1000 and 0
    // of 9000 give 1 percent, not 5.
    plan.scrapPercent = cut > 0 ? 100.0 * double(plan.scrapMm) / double(cut) : 0;
    return plan;
}

void CuttingPlanner::keepRemnants(db::Database &db, const CuttingPlan &plan)
{
    keepRemnants(db, plan, base::Clock::today());
}

// Collects both sides over all items first and passes them on in a single call, so what is taken
// and what is added go through together. New bars and scrap need no booking.
void CuttingPlanner::keepRemnants(db::Database &db, const CuttingPlan &plan, const QDate &date)
{
    QList<db::RemnantTake> take;
    QList<db::Remnant> add;
    for (const ItemPlan &item : plan.items) {
        for (const auto &used : item.remnantsTaken)
            take << db::RemnantTake{used.key, used.length, used.count};
        for (const PlanPattern &p : item.patterns) {
            if (!p.kept)
                continue;
            // A kept offcut is recorded under the order of the first piece cut from its bar, even
            // when the bar serves several orders; 0 if the pattern has no pieces.
            const qint64 order = p.pieces.empty() ? 0 : p.pieces.front().orderNum;
            add << db::Remnant{0, item.itemKey, p.offcut, p.count, order, date};
        }
    }
    db::RemnantRepository(db).takeAndAdd(take, add);
}

// There is one entry in "diameters" per item, so two items of the same diameter appear separately.
QByteArray CuttingPlanner::toJson(const CuttingPlan &plan)
{
    QJsonArray diameters;
    for (const ItemPlan &item : plan.items) {
        QJsonArray patterns;
        for (const PlanPattern &p : item.patterns) {
            // Parallel arrays: the entry at a position in `lines` is the order line of the piece
            // at the same position in `pieces`.
            QJsonArray pieces, lines;
            for (const PlanPiece &piece : p.pieces) {
                pieces.append(piece.length);
                lines.append(piece.lineKey);
            }
            patterns.append(QJsonObject{{u"stock"_s, p.stockLength},
                                        {u"count"_s, p.count},
                                        {u"pieces"_s, pieces},
                                        {u"lines"_s, lines},
                                        {u"offcut"_s, p.offcut},
                                        {u"kept"_s, p.kept}});
        }
        QJsonArray used;
        for (const auto &r : item.remnantsTaken)
            used.append(QJsonObject{{u"key"_s, r.key}, {u"length"_s, r.length}, {u"count"_s, r.count}});
        diameters.append(QJsonObject{{u"d"_s, item.diameter},
                                     {u"item"_s, item.itemKey},
                                     {u"bound"_s, rounded(item.bound, 2)},
                                     {u"bars"_s, item.bars},
                                     {u"scrap_mm"_s, item.scrapMm},
                                     {u"patterns"_s, patterns},
                                     {u"remnants_used"_s, used}});
    }
    QJsonArray skipped;
    for (const SkippedLine &s : plan.skipped)
        skipped.append(QJsonObject{{u"line"_s, s.lineKey}, {u"reason"_s, skipCode(s.reason)}});
    return QJsonDocument(QJsonObject{{u"diameters"_s, diameters}, {u"skipped"_s, skipped}})
        .toJson(QJsonDocument::Compact);
}

QString CuttingPlanner::toText(const CuttingPlan &plan)
{
    QString out;
    // The plan has no total for the bound, so the items' bounds are added up here for the last
    // line.
    double bound = 0;
    for (const ItemPlan &item : plan.items) {
        bound += item.bound;
        for (const PlanPattern &p : item.patterns) {
            QStringList pieces;
            for (const PlanPiece &piece : p.pieces)
                pieces << QString::number(piece.length);
            out += u"d=%1 stock=%2 count=%3 pieces=%4 offcut=%5 %6"_s.arg(item.diameter)
                       .arg(p.stockLength)
                       .arg(p.count)
                       .arg(pieces.join(u','))
                       .arg(p.offcut)
                       .arg(p.kept ? u"kept"_s : u"scrap"_s);
            // Written only for a pattern cut from a kept offcut; a new bar's line ends after kept
            // or scrap.
            if (p.remnantKey != 0)
                out += u" remnant=%1"_s.arg(p.remnantKey);
            out += u'\n';
        }
    }
    for (const SkippedLine &s : plan.skipped)
        out += u"skipped order=%1 line=%2 key=%3 reason=%4\n"_s.arg(s.orderNum)
                   .arg(s.lineNum)
                   .arg(s.lineKey)
                   .arg(skipCode(s.reason));
    // Written even for an empty plan, so the output ends with a totals line in every case. The
    // fixed two decimals do not depend on the locale.
    out +=
        u"total bars=%1 remnants_used=%2 remnants_made=%3 scrap_mm=%4 scrap_kg=%5 scrap_pct=%6 bound=%7\n"_s
            .arg(plan.bars)
            .arg(plan.remnantsUsed)
            .arg(plan.remnantsMade)
            .arg(plan.scrapMm)
            .arg(QString::number(plan.scrapKg, 'f', 2))
            .arg(QString::number(plan.scrapPercent, 'f', 2))
            .arg(QString::number(bound, 'f', 2));
    return out;
}

} // namespace cutting
