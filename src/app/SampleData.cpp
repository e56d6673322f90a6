/*
 * Fills a database with made-up customers, suppliers, items, shapes, purchases and orders, in a
 * small or a large size. fill() writes in stages: the item and shape lists it collects on the way
 * feed LineMaker, which draws the order lines. A single seeded generator is shared by all stages,
 * so an added, removed or moved draw changes the data that follows. Each stage commits by itself,
 * and the orders commit in batches, so an error thrown late leaves the earlier stages written.
 */
#include "app/SampleData.h"
#include "base/Clock.h"

#include "base/SharedRoutines.h"
#include "db/AccountRepository.h"
#include "db/Database.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/ProcurementRepository.h"
#include "db/ShapeRepository.h"
#include "db/Transaction.h"
#include "db/WeighingRepository.h"
#include "orders/LineWeight.h"
#include "shapes/LineCodes.h"
#include "shapes/PileItemLookup.h"
#include "shapes/PileTextBuilder.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"
#include "shapes/SpiralCounts.h"
#include "shapes/StarterCatalogue.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QStringList &companyNames()
{
    static const QStringList n = {
        u"אלון בנייה בע\"מ"_s,   u"ש. כהן קבלנים"_s,      u"גשר הצפון"_s,          u"אבן דרך יזמות"_s,
        u"מגדלי השרון"_s,        u"י.ד. עבודות בטון"_s,   u"נוף הגליל בנייה"_s,    u"ברזל ובטון לוי"_s,
        u"דרום הנדסה אזרחית"_s,  u"חברת בניין הכרמל"_s,   u"עמית תשתיות"_s,        u"שלמה אחים קבלנות"_s,
        u"Atlas Construction"_s, u"Jaber Building Co."_s, u"مؤسسة النور للبناء"_s, u"شركة الجليل للمقاولات"_s,
    };
    return n;
}

const QStringList &cities()
{
    static const QStringList c = {u"תל אביב"_s, u"חיפה"_s,   u"ירושלים"_s, u"באר שבע"_s,
                                  u"נתניה"_s,   u"הרצליה"_s, u"אשדוד"_s,   u"נצרת"_s,
                                  u"עפולה"_s,   u"רעננה"_s,  u"כרמיאל"_s,  u"פתח תקווה"_s};
    return c;
}

const QStringList &people()
{
    static const QStringList p = {u"משה לוי"_s,     u"דוד כהן"_s,   u"יוסי מזרחי"_s, u"אבי פרץ"_s,
                                  u"רונית ביטון"_s, u"חאלד עודה"_s, u"סמיר נסר"_s,   u"John Miller"_s};
    return p;
}

const QStringList &streets()
{
    static const QStringList s = {u"הרצל"_s,    u"ויצמן"_s,   u"בן גוריון"_s, u"העצמאות"_s,
                                  u"הנביאים"_s, u"התעשייה"_s, u"המלאכה"_s,    u"הברזל"_s};
    return s;
}

// Used both as item codes and as millimetres. fill() draws an index with bounded(12), so that
// bound and the 12 in largeShopSize() must change with the number of entries.
const int StandardDiameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
const int MeshItems[] = {41, 42};
const int UnitItemCode = 45;
// Spiral bars: item codes of at most two digits, as the piles calculator's spiral box takes them.
const int SpiralBars[] = {8, 10};

struct ItemInfo
{
    QString name;
    double weight = 0; // per metre, or per piece
    int diameter = 0;
    QString type;
};

double roundedWeight(int d)
{
    return std::round(SampleData::barWeightPerMetre(d) * 1000.0) / 1000.0;
}

// Count must stay last: fill() walks from 0 up to it to try each kind in the first order. A kind
// added before it also needs a case in add() and, to turn up in other orders, a band in
// randomKind().
enum class LineKind { Straight, Bent, Arc, Stirrup, Grouped, Mesh, UnitItem, Spiral, Pile, Count };

// A pile line (666) made by the piles calculator's own code. The calculator is not part of this
// program yet, so there is no pile line to add: the demo gets one when it is.
// The piles calculator looks its bars up in the demo's own catalogue.
class DemoPileItems final : public shapes::PileItemLookup
{
public:
    explicit DemoPileItems(const QHash<int, ItemInfo> &items) : m_items(items) {}
    std::optional<shapes::PileItem> find(int code) override
    {
        // Checked first because value() on an unknown code would give an empty name and weight 0
        // instead of no item.
        if (!m_items.contains(code))
            return std::nullopt;
        return shapes::PileItem{m_items.value(code).name, m_items.value(code).weight};
    }

private:
    // Only a reference: the hash must outlive this object, which pileLine() makes for a single
    // call.
    const QHash<int, ItemInfo> &m_items;
};

// Builds order lines of each kind the way the line entry does: item fields copied from the item,
// shape text and processing code from the catalogue shape, weight by the line rules.
struct LineMaker
{
    // These four references point at objects owned by fill(), so a LineMaker must not outlive
    // them, and its draws advance the same generator as the rest of the data.
    QRandomGenerator &rng;
    const QList<int> &bars;
    const QHash<int, ItemInfo> &items;
    const QList<shapes::CatalogueShape> &bent;

    LineKind randomKind()
    {
        // r runs from 0 to 99 and each limit ends a band: of 100 values 30 are straight, 35 bent,
        // 7 arcs, 13 stirrups, 4 grouped, 4 meshes, 3 unit items and 4 spirals. A draw of 71 is an
        // arc, 72 a stirrup. Pile is not drawn here.
        const int r = int(rng.bounded(100));
        if (r < 30)
            return LineKind::Straight;
        if (r < 65)
            return LineKind::Bent;
        if (r < 72)
            return LineKind::Arc;
        if (r < 85)
            return LineKind::Stirrup;
        if (r < 89)
            return LineKind::Grouped;
        if (r < 93)
            return LineKind::Mesh;
        if (r < 96)
            return LineKind::UnitItem;
        return LineKind::Spiral;
    }

    // The shapes' type indexes and whether they hold an arc, read once.
    QList<int> types;
    // types[i] and arcs[i] describe bent[i], so the bent list must be complete before readShapes()
    // runs and must not change after it.
    QList<bool> arcs;

    // Appends to both lists, so it must run exactly once per maker, before add().
    void readShapes()
    {
        for (const auto &sh : bent) {
            const auto text = shapes::ShapeText::fromMemo(sh.text);
            types << text.header().typeIndex();
            const auto ribs = text.ribs();
            arcs << (ribs && std::any_of(ribs->cbegin(), ribs->cend(),
                                         [](const shapes::ShapeRib &r) { return r.arc; }));
        }
    }

    // Gathers the indexes that fit and draws one of them, so each has the same chance. When
    // nothing fits it returns null without a draw; otherwise the pointer leads into bent and holds
    // while that list is unchanged.
    const shapes::CatalogueShape *pickWhere(const std::function<bool(qsizetype)> &fits)
    {
        QList<qsizetype> fit;
        for (qsizetype i = 0; i < bent.size(); ++i)
            if (fits(i))
                fit << i;
        return fit.isEmpty() ? nullptr : &bent.at(fit.at(int(rng.bounded(quint32(fit.size())))));
    }

    const shapes::CatalogueShape *shapeOfType(const QList<int> &wanted)
    {
        return pickWhere([&](qsizetype i) { return wanted.contains(types.at(i)); });
    }

    const shapes::CatalogueShape *shapeWithArc()
    {
        return pickWhere([&](qsizetype i) { return arcs.at(i); });
    }

    db::OrderLine lineFor(qint64 order, int item)
    {
        // value() returns a copy, which the reference keeps alive to the end of the method. A code
        // not in the hash gives weight 0 and diameter 0.
        const ItemInfo &i = items.value(item);
        db::OrderLine l;
        l.orderNum = order;
        l.itemKey = item;
        l.diameter = i.diameter;
        l.itemType = i.type;
        l.itemWeight = i.weight;
        l.workerNum = 1;
        l.cFlag = int(rng.bounded(4)); // not Closed: that needs a loading document
        l.cartColor = int(rng.bounded(10));
        return l;
    }

    // The last step for a line: it needs shapeNum, shapeInfo, amount, length and itemWeight
    // already set, since the weight is worked out from them. A later change to one of these needs
    // another call.
    void finish(db::OrderLine &l)
    {
        const QStringList lines = shapes::ShapeText::fromMemo(l.shapeInfo).lines();
        l.shapeType = shapes::LineCodes::processingCode(shapes::ReadHeader(lines).typeIndex());
        // Keeps a larger count set by the caller and otherwise raises it to what the processing
        // code asks for.
        l.multiShape = std::max(l.multiShape, shapes::LineCodes::multiShapeFor(l.shapeType));
        l.weight = orders::ComputeLineWeight(l.shapeNum, l.amount, l.length, l.itemWeight, lines);
        l.realWeight = l.weight;
    }

    // Copies code and text and turns centimetres into metres: ribs adding up to 250 give a length
    // of 2.5. Amount and weight are left to the caller and finish().
    void withShape(db::OrderLine &l, const shapes::CatalogueShape &sh)
    {
        l.shapeNum = sh.code;
        l.shapeInfo = sh.text;
        // The bar is as long as its ribs, as the shape editor checks.
        l.length = shapes::ShapeText::fromMemo(sh.text).sumOfLengths() / 100.0;
    }

    // A pile cage built by the piles calculator's own code: 16 mm bars, an 8 mm spiral closer at the
    // top, strengthening rings every 3 m.
    std::optional<db::OrderLine> pileLine(qint64 order)
    {
        const int bar = bars.contains(16) ? 16 : bars.first();
        shapes::PileInputs in;
        in.barLengthCm = 600 + 100 * int(rng.bounded(7));
        in.barCount = 6 + 2 * int(rng.bounded(4));
        in.spiralItemCode = SpiralBars[0];
        in.spiralDiameterCm = 50 + 10 * int(rng.bounded(4));
        in.ringDiameter = bar;
        in.ringSpacingCm = 300;
        in.edgeCm = 10;
        in.sections = {{200, 10}, {0, 20}};
        DemoPileItems catalogue(items);
        const shapes::PileTextResult pile = shapes::buildPileText(in, catalogue);
        // No line at all when the calculator rejects the inputs; add() then leaves the order
        // without a pile.
        if (!pile.ok())
            return std::nullopt;
        db::OrderLine l = lineFor(order, bar);
        l.shapeNum = shapes::ReservedShapeNumbers::Pile;
        l.shapeInfo = pile.text;
        l.length = in.barLengthCm / 100.0;
        l.amount = 1 + int(rng.bounded(4));
        finish(l);
        return l;
    }

    // Appends at most one line of the given kind. The simple cases break out to the shared
    // finish() at the end; the shape cases call it themselves because a grouped line is altered
    // after it, and a pile comes finished from pileLine().
    void add(QList<db::OrderLine> &out, LineKind kind, qint64 order)
    {
        // Drawn for every kind, even where the bar is replaced below, so the draws before the
        // switch are the same whatever the kind.
        const int bar = bars.at(int(rng.bounded(quint32(bars.size()))));
        db::OrderLine l = lineFor(order, bar);
        l.amount = 1 + rng.bounded(80);
        switch (kind) {
        case LineKind::Straight:
            l.shapeNum = 0;
            l.shapeInfo = shapes::straightBarText();
            // From 0.50 m to 11.99 m in steps of 1 cm.
            l.length = (50 + rng.bounded(1150)) / 100.0;
            break;
        case LineKind::Bent:
        case LineKind::Arc:
        case LineKind::Stirrup:
        case LineKind::Grouped: {
            const shapes::CatalogueShape *sh = nullptr;
            if (kind == LineKind::Arc)
                sh = shapeWithArc();
            else if (kind == LineKind::Bent)
                sh = shapeOfType({shapes::ShapeTypes::Bending, shapes::ShapeTypes::Chair});
            else
                sh = shapeOfType({shapes::ShapeTypes::SingleStirrup});
            // With no shape of the wanted type, any bent shape is taken rather than dropping the
            // line. This needs at least one shape in the list.
            if (!sh)
                sh = &bent.at(int(rng.bounded(quint32(bent.size()))));
            withShape(l, *sh);
            // The line is made anew, because another item changes its diameter, type and weight
            // per metre; its flag and colour are drawn again too. Bar 8 is taken when there is
            // one, in amounts of 50 to 449.
            if (kind == LineKind::Stirrup || kind == LineKind::Grouped) {
                // Stirrups are thin bars, in hundreds.
                l = [&] {
                    db::OrderLine s = lineFor(order, bars.contains(8) ? 8 : bar);
                    withShape(s, *sh);
                    s.amount = 50 + rng.bounded(400);
                    return s;
                }();
            }
            // Called before the grouped values are set, as finish() would overwrite their
            // processing code. The weight is therefore worked out without the bundle count of 2 to
            // 4.
            finish(l);
            if (kind == LineKind::Grouped) {
                // Several stirrups bundled into one: typed by hand as multi-stirrup with its count.
                l.shapeType = shapes::LineCodes::multiStirrupCode();
                l.multiShape = 2 + int(rng.bounded(3));
            }
            out << l;
            return;
        }
        case LineKind::Mesh:
        case LineKind::UnitItem: {
            const int item = kind == LineKind::Mesh ? MeshItems[rng.bounded(2)] : UnitItemCode;
            l = lineFor(order, item);
            l.shapeNum = kind == LineKind::Mesh ? shapes::ReservedShapeNumbers::MeshItem
                                                : shapes::ReservedShapeNumbers::UnitItem;
            // The reserved text is dereferenced and its second line replaced, so both shape
            // numbers need a reserved text of at least two lines.
            QStringList text = shapes::ShapeText::fromMemo(*shapes::reservedShapeText(l.shapeNum)).lines();
            text[1] = items.value(item).name; // the mesh description as line 1
            l.shapeInfo = base::SaveLinesToMemo(text);
            // Sold by the piece, so there is no length; meshes come 2 to 31 at a time, unit items
            // in hundreds from 100 to 1000.
            l.length = 0;
            l.amount = kind == LineKind::Mesh ? 2 + rng.bounded(30) : 100 * (1 + rng.bounded(10));
            break;
        }
        case LineKind::Spiral: {
            l = lineFor(order, bars.contains(SpiralBars[0]) ? SpiralBars[rng.bounded(2)] : bar);
            l.shapeNum = shapes::ReservedShapeNumbers::SpiralOther;
            shapes::SpiralCounts counts;
            // 2 to 7 poles and 10 to 39 turns; the amount below is their product, so 3 poles and
            // 20 turns make 60.
            const int poles = 2 + int(rng.bounded(6));
            const int turns = 10 + int(rng.bounded(30));
            counts.poles = QString::number(poles);
            counts.turns = QString::number(turns);
            QStringList text = shapes::ShapeText::fromMemo(*shapes::reservedShapeText(l.shapeNum)).lines();
            text[1] = counts.write();
            l.shapeInfo = base::SaveLinesToMemo(text);
            l.length = (40 + 5 * rng.bounded(13)) / 100.0; // the spiral's diameter
            l.amount = poles * turns;
            break;
        }
        case LineKind::Pile:
            if (auto pile = pileLine(order))
                out << *pile;
            return;
        case LineKind::Count:
            return;
        }
        finish(l);
        out << l;
    }
};

// The fields stand side by side without a separator, so their widths are the format: name 20,
// address 30, city 20, contact 20 and phone 30. The order must stay as it is.
QString siteLine(const QString &name, const QString &addrs, const QString &city, const QString &man,
                 const QString &phone)
{
    return base::PadField(name, 20) + base::PadField(addrs, 30) + base::PadField(city, 20) +
           base::PadField(man, 20) + base::PadField(phone, 30);
}

} // namespace

double SampleData::barWeightPerMetre(int d)
{
    // The volume of one metre of a round bar times 7850, with d turned from millimetres into
    // metres. Doubling d gives four times the weight: 8 mm comes to about 0.395 and 16 mm to about
    // 1.578.
    return 7850.0 * M_PI * (d / 1000.0) * (d / 1000.0) / 4.0;
}

SampleData::Size SampleData::demoSize()
{
    return Size{};
}

SampleData::Size SampleData::largeShopSize()
{
    Size s;
    s.customers = 3000;
    s.suppliers = 40;
    // The 12 standard bars bring this to 400 bars; the two meshes and the unit item come on top.
    s.extraItems = 400 - 12;
    s.shapes = 1000;
    s.purchaseLines = 20000;
    s.orders = 200000;
    s.minLines = 2;
    s.maxLines = 22; // about 12 lines an order
    return s;
}

// Writes accounts, items and shapes before the purchases and orders that refer to them. Their keys
// are fixed numbers, so filling the same database twice would insert the same keys again. Dates
// count back from today, so the same seed on another day gives other dates. progress may be empty.
void SampleData::fill(db::Database &db, const Size &size, quint32 seed,
                      const std::function<void(int)> &progress)
{
    QRandomGenerator rng(seed);
    auto pick = [&rng](const QStringList &list) { return list.at(int(rng.bounded(quint32(list.size())))); };
    const QDate today = base::Clock::today();

    // Customers with sites, suppliers.
    {
        db::Transaction tx(db);
        for (const db::AccountKind kind : {db::AccountKind::Customer, db::AccountKind::Supplier}) {
            const bool customers = kind == db::AccountKind::Customer;
            const int count = customers ? size.customers : size.suppliers;
            db::AccountRepository accounts(db, kind);
            for (int i = 1; i <= count; ++i) {
                QString name = pick(companyNames());
                // Account 17 is the first to get its number added, since 16 names cannot tell more
                // accounts apart.
                if (i > companyNames().size())
                    name = base::PadField(name, 24).trimmed() + u' ' + QString::number(i);
                QStringList sites;
                if (customers) {
                    const int n = 1 + int(rng.bounded(4));
                    for (int k = 0; k < n; ++k) {
                        sites << siteLine(u"אתר "_s + pick(cities()) + u' ' + QString::number(k + 1),
                                          pick(streets()) + u' ' + QString::number(1 + rng.bounded(120)),
                                          pick(cities()), pick(people()),
                                          u"05"_s + QString::number(rng.bounded(10)) + u'-' +
                                              QString::number(1000000 + rng.bounded(8999999)));
                    }
                }
                // One field after the other, in this order: the generator's sequence makes the data.
                db::Account a;
                // Customer 1 has key 1001 and supplier 1 key 501; the purchases and orders below
                // draw their account numbers from these same ranges.
                a.key = customers ? 1000 + i : 500 + i;
                a.name = name.left(30);
                // The added base keeps the digit count fixed: 30000000 to 99999998 is eight
                // digits, nine with the leading 0.
                a.phone = QString(u"0"_s + QString::number(30000000 + rng.bounded(69999999)));
                a.celPhone = QString(u"05"_s + QString::number(10000000 + rng.bounded(89999999)));
                a.fax = QString(u"0"_s + QString::number(30000000 + rng.bounded(69999999)));
                a.addrs = QString(pick(streets()) + u' ' + QString::number(1 + rng.bounded(200)));
                a.city = pick(cities()).left(16);
                a.cityCode = int(1000000 + rng.bounded(8999999));
                a.email =
                    QString(u"office"_s + QString::number(i) + u"@example.com"_s).left(customers ? 20 : 40);
                a.contact = pick(people());
                a.siteListInfo = base::SaveLinesToMemo(sites);
                accounts.insert(a);
            }
        }
        tx.commit();
    }

    // Items: the standard bars carry their diameter as their code; meshes, unit items and further
    // catalogue entries take codes above 40.
    QList<int> itemCodes; // bars an ordinary line may take
    QHash<int, ItemInfo> itemData;
    {
        db::Transaction tx(db);
        db::ItemRepository items(db);
        // Writes the item and remembers the same values under its code, so the lines made later
        // agree with the table. Bar codes also go into itemCodes; meshes and the unit item stay
        // out of it, so no ordinary line draws one.
        const auto add = [&](int code, const QString &name, double w, int d, const QString &type) {
            items.insert({code, name.left(20), w, d, type});
            itemData.insert(code, {name.left(20), w, d, type});
        };
        for (int d : StandardDiameters) {
            add(d, u"ברזל מצולע %1 מ\"מ"_s.arg(d), roundedWeight(d), d, shapes::LineCodes::ribbedBarCode());
            itemCodes << d;
        }
        // Meshes and unit items weigh by the piece; they have no bar diameter.
        add(MeshItems[0], u"רשת 8 מ\"מ 20x20"_s, 31.6, 0, shapes::LineCodes::meshCode());
        add(MeshItems[1], u"רשת 10 מ\"מ 15x15"_s, 65.8, 0, shapes::LineCodes::meshCode());
        add(UnitItemCode, u"ספייסר 5 ס\"מ"_s, 0.12, 0, shapes::LineCodes::unitCode());
        int code = 100;
        // Codes run on from 100 and every fifth is a plain round bar: 100 and 105 are plain, 101
        // to 104 ribbed. The name carries i, so two entries of one diameter differ.
        for (int i = 0; i < size.extraItems; ++i, ++code) {
            const int d = StandardDiameters[rng.bounded(12)];
            const bool plain = i % 5 == 0;
            add(code, u"%1 %2 מ\"מ #%3"_s.arg(plain ? u"חלק"_s : u"מצולע"_s).arg(d).arg(i), roundedWeight(d),
                d, plain ? shapes::LineCodes::roundBarCode() : shapes::LineCodes::ribbedBarCode());
            itemCodes << code;
        }
        tx.commit();
    }

    // Shapes: the starter set is in place; larger catalogues repeat its bent shapes under new codes.
    QList<shapes::CatalogueShape> bentShapes;
    for (const auto &sh : shapes::starterCatalogue()) {
        const int type = shapes::ShapeText::fromMemo(sh.text).header().typeIndex();
        // add() gives code 0 to straight bars and has separate cases for reserved numbers, so
        // neither may be drawn as a bent shape.
        if (sh.code != 0 && !shapes::ShapeTypes::isGlyph(type) && !shapes::reservedShapeText(sh.code))
            bentShapes << sh;
    }
    {
        const int existing = int(bentShapes.size());
        if (size.shapes > existing) {
            QList<db::ShapeRow> rows;
            int code = 1000;
            // This copy keeps its own data when bentShapes grows in the loop, so src stays valid
            // and the modulo runs over the starter shapes alone. With 30 of them, i = 30 repeats
            // the first as code 1000 and i = 31 the second as 1001.
            const QList<shapes::CatalogueShape> starterBent = bentShapes;
            for (int i = existing; i < size.shapes; ++i) {
                const auto &src = starterBent.at(i % starterBent.size());
                rows.append({code, src.text});
                bentShapes << shapes::CatalogueShape{code, src.text};
                ++code;
            }
            db::Transaction tx(db);
            db::ShapeRepository(db).insertCatalogue(rows);
            tx.commit();
        }
    }

    // Purchases: documents of about four lines each.
    {
        db::Transaction tx(db);
        db::ProcurementRepository purchases(db);
        int written = 0;
        while (written < size.purchaseLines) {
            const QDate d = today.addDays(-int(rng.bounded(720)));
            const int spak = 501 + int(rng.bounded(quint32(qMax(1, size.suppliers))));
            db::Procurement doc;
            doc.date = d;
            doc.spakNum = spak;
            doc.spakName = u"ספק %1"_s.arg(spak);
            doc.inNum = int(rng.bounded(100000));
            doc.inDate = d.addDays(3);
            const int docKey = purchases.insert(doc);
            // Two to six lines, cut to what is left so that the total is exactly purchaseLines;
            // the last document may thus have a single line.
            const int n = qMin(size.purchaseLines - written, 2 + int(rng.bounded(5)));
            for (int k = 0; k < n; ++k) {
                const int item = itemCodes.at(int(rng.bounded(quint32(itemCodes.size()))));
                purchases.addLine(docKey, item, double(1000 + rng.bounded(20000)) + 0.5 * rng.bounded(2));
            }
            written += n;
        }
        tx.commit();
    }

    // Orders with lines, in batches so that memory and the journal stay small. The first order shows
    // every kind of line; the others draw kinds at random. Every weight follows the line rules and
    // every total comes from the one totals routine.
    const int batch = 5000;
    db::OrderRepository orders(db);
    LineMaker maker{rng, itemCodes, itemData, bentShapes, {}, {}};
    maker.readShapes();
    for (int start = 0; start < size.orders; start += batch) {
        db::Transaction tx(db);
        const int end = qMin(size.orders, start + batch);
        for (int o = start; o < end; ++o) {
            const int cst = 1001 + int(rng.bounded(quint32(qMax(1, size.customers))));
            // Both draws are made at every size; up to 1000 orders the first is multiplied by 0,
            // so dates lie 0 to 89 days back. With 200000 orders, order 0 lies 199999 * 1500 /
            // 200000 = 1499 days back plus 0 to 3, and the last order only 0 to 3. The qint64
            // keeps the product from overflowing an int in larger sizes.
            QDate d =
                today.addDays(-int(rng.bounded(1500)) * (size.orders > 1000 ? 1 : 0) - int(rng.bounded(90)));
            // A shop enters its orders day by day: in a large shop the dates follow the keys over four
            // years, a few days either way (the draw above kept, so the rest of the data stays as it was).
            if (size.orders > 1000)
                d = today.addDays(-int(qint64(size.orders - 1 - o) * 1500 / size.orders) -
                                  int(d.daysTo(today) % 4));
            db::OrderHeader h;
            h.orderDate = d;
            h.cstmrKey = cst;
            h.cstmrName = pick(companyNames()).left(30);
            h.cstmrOrderNum = qint64(rng.bounded(900000));
            h.cstmrOrderName = pick(people());
            h.siteNum = 1;
            h.siteName = QString(u"אתר "_s + pick(cities())).left(20);
            h.siteAddrs = pick(streets()) + u' ' + QString::number(1 + rng.bounded(99));
            h.siteCity = pick(cities());
            h.siteManName = pick(people());
            h.sitePhone = u"052-"_s + QString::number(1000000 + rng.bounded(8999999));
            h.orderSupplyDate = d.addDays(7);
            h.cstmrSupplyDate = d.addDays(5);
            h.colorNum = int(rng.bounded(10));
            h.invNum = -1;
            h.workerNum = 1;
            // Inserted before its lines, which carry the key returned here.
            const qint64 key = orders.insert(h);

            QList<db::OrderLine> lines;
            if (o == 0) {
                for (int k = 0; k < int(LineKind::Count); ++k)
                    maker.add(lines, LineKind(k), key);
            } else {
                // Both limits are included: 2 and 22 give 2 plus 0 to 20. maxLines must not be
                // below minLines, as the bound has to stay positive.
                const int n = size.minLines + int(rng.bounded(quint32(size.maxLines - size.minLines + 1)));
                for (int k = 0; k < n; ++k)
                    maker.add(lines, maker.randomKind(), key);
            }
            // Bundles of about five lines.
            for (int k = 0; k < lines.size(); ++k)
                lines[k].packgNum = 1 + k / 5;
            // Some orders have their first lines loaded already: one loading document, status Closed.
            if (o % 6 == 0 && lines.size() > 2) {
                // Every sixth order with more than two lines gets a document. Two lines take its
                // key and the Closed status together, before they are inserted; the others keep
                // their drawn status, so such an order is only partly loaded.
                const qint64 doc = db::WeighingRepository(db).insert(d.addDays(6), 1);
                for (int k = 0; k < 2; ++k) {
                    lines[k].wKey = doc;
                    lines[k].cFlag = shapes::LineCodes::Closed;
                }
            }
            for (const auto &l : lines)
                orders.insertLine(l);
            // Gets only the key, so the lines must be in the database by now.
            orders.RefreshOrderTotals(key);
        }
        tx.commit();
        // Reported after the commit, with the number of orders written so far: 5000, 10000 and so
        // on, up to size.orders.
        if (progress)
            progress(end);
    }
    // PostgreSQL answers the per-item sums from the covering indexes only after a VACUUM.
    if (db.engine() == db::Engine::Postgres)
        db.compact();
    else
        db.analyze();
}

} // namespace app
