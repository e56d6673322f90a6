// The order sheet's data: the totals band's sums from rows, the multiplicity marks, the order scope and
// line filter of the lines query (one order, a range, a loading document, grouped) on both engines, the
// header's remarks and stars, and the summary's descriptions.
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/UserRepository.h"
#include "printing/OrderSheet.h"
#include "printing/TicketSettings.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QTest>

using namespace Qt::StringLiterals;
using printing::OrderSheetRow;

namespace {

// The item key doubles as the diameter. The weight is that of the whole row, not of one piece, so
// the weight per piece is weight / amount.
OrderSheetRow sheetRow(const QString &type, int itemKey, double length, double amount, double weight,
                       int multiShape = 1, int shapeNum = 1)
{
    OrderSheetRow r;
    r.shapeType = type;
    r.itemKey = itemKey;
    r.diameter = itemKey;
    r.length = length;
    r.amount = amount;
    r.weight = weight;
    r.multiShape = multiShape;
    r.shapeNum = shapeNum;
    return r;
}

// A name that is not among the figures gives a text no figure has, so a misspelt name in the test
// data fails instead of passing as empty.
QString figure(const printing::OrderSheetTotals &t, const QString &name)
{
    for (const auto &[n, v] : t.figures())
        if (n == name)
            return v;
    return u"<missing>"_s;
}

using Rows = QList<OrderSheetRow>;
using Figures = QList<std::pair<QString, QString>>;

struct Fixture
{
    std::unique_ptr<db::Database> db;
    qint64 order = 0;
};

} // namespace

// The macro must stand at global scope, and it takes a single argument, so the comma inside
// std::pair<QString, QString> has to be hidden behind the alias.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Figures)

class TestOrderSheet : public QObject
{
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void marks_data();
    void marks();
    // The engine rows give the int column "engine" that the database tests fetch, so each of those
    // tests runs once per engine.
    void linesInScope_data() { testing::addEngineRows(); }
    void linesInScope();
    void headerRemarksAndStars_data() { testing::addEngineRows(); }
    void headerRemarksAndStars();
    void summaryGroupsAndDescriptions_data() { testing::addEngineRows(); }
    void summaryGroupsAndDescriptions();
};

void TestOrderSheet::totals_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("cncl");
    // Only the figures listed in a row are compared; others may have any value without failing it.
    QTest::addColumn<Figures>("expected");

    // With CNCL empty, 12 m counts as a length that needs no cutting, so the weight appears under
    // straight_12 and in the total but not under cutting.
    QTest::newRow("straight 12 m: =12, not cutting")
        << Rows{sheetRow(u"י"_s, 12, 12, 10, 106.56)} << QString()
        << Figures{{u"straight_12"_s, u"106.56"_s},
                   {u"straight_below_12"_s, u"0.00"_s},
                   {u"cutting"_s, u"0.00"_s},
                   {u"bending"_s, u"0.00"_s},
                   {u"total"_s, u"106.56"_s}};
    // Both lengths need cutting: 9.77 + 11.54 = 21.31.
    QTest::newRow("straight below and above 12")
        << Rows{sheetRow(u"י"_s, 12, 5.5, 2, 9.77), sheetRow(u"י"_s, 12, 13, 1, 11.54)} << QString()
        << Figures{{u"straight_below_12"_s, u"9.77"_s},
                   {u"straight_above_12"_s, u"11.54"_s},
                   {u"cutting"_s, u"21.31"_s}};
    // The straight 4 m row goes to straight_6mm and not to straight_below_12. Cutting holds its
    // 8.88 alone, since the 6 m row stays out, while total_6mm adds both: 13.30 + 8.88 = 22.18.
    QTest::newRow("6 mm 6 m never cut, whatever the process")
        << Rows{sheetRow(u"כ"_s, 6, 6, 10, 13.3), sheetRow(u"י"_s, 6, 4, 10, 8.88)} << QString()
        << Figures{{u"cutting"_s, u"8.88"_s},    {u"straight_6mm"_s, u"8.88"_s},
                   {u"total_6mm"_s, u"22.18"_s}, {u"straight_below_12"_s, u"0.00"_s},
                   {u"bending"_s, u"13.30"_s},   {u"weight_6"_s, u"22.18"_s}};
    // A filled CNCL replaces the 12 m default, so the 12 m row's 10 kg now counts as cutting and
    // the 14 m row does not. The entry "x" is no number and is skipped, and the bent row keeps its
    // bending weight.
    QTest::newRow("non-cutting lengths from CNCL as numbers")
        << Rows{sheetRow(u"י"_s, 12, 12, 1, 10), sheetRow(u"י"_s, 12, 14, 1, 12),
                sheetRow(u"כ"_s, 12, 9.5, 1, 8)}
        << u"14, x, 9.5"_s << Figures{{u"cutting"_s, u"10.00"_s}, {u"bending"_s, u"8.00"_s}};
    // 25 kg / 10 pieces = 2.5 kg a piece is too heavy to count as a stirrup, but the weight still
    // goes to bending.
    QTest::newRow("conditional stirrup at 2.5 kg a piece: not counted")
        << Rows{sheetRow(u"ח?"_s, 8, 1.2, 10, 25)} << QString()
        << Figures{{u"stirrups"_s, u"0"_s}, {u"bending"_s, u"25.00"_s}};
    QTest::newRow("conditional stirrup at 2 kg a piece: counted")
        << Rows{sheetRow(u"ח?"_s, 8, 1.2, 10, 20)} << QString() << Figures{{u"stirrups"_s, u"10"_s}};
    // An amount of 0 gives no weight per piece (0 / 0), and the row must not slip through as a
    // light one.
    QTest::newRow("conditional stirrup without pieces: not counted")
        << Rows{sheetRow(u"ח?"_s, 8, 1.2, 0, 0)} << QString() << Figures{{u"stirrups"_s, u"0"_s}};
    // 5 single + 3 x 2 double + 4 x 3 multi = 23. The double row has multiShape 1, so its factor
    // comes from the type; the multi row's comes from multiShape.
    QTest::newRow("stirrups: single, double, multi 3 x 4")
        << Rows{sheetRow(u"ח"_s, 8, 1, 5, 2), sheetRow(u"חכ"_s, 8, 1, 3, 2), sheetRow(u"חמ"_s, 8, 1, 4, 2, 3)}
        << QString() << Figures{{u"stirrups"_s, u"23"_s}};
    // Birds are 3 + 2 x 2 = 7. Of the two "א?" rows, the one at 6 / 2 = 3 kg a piece is left out
    // and the one at 5 / 5 = 1 kg counts, so elements are 4 + 5 = 9.
    QTest::newRow("birds, elements, chairs")
        << Rows{sheetRow(u"צ"_s, 10, 1, 3, 1),  sheetRow(u"צכ"_s, 10, 1, 2, 1),
                sheetRow(u"א"_s, 10, 1, 4, 4),  sheetRow(u"א?"_s, 10, 1, 2, 6),
                sheetRow(u"א?"_s, 10, 1, 5, 5), sheetRow(u"כס"_s, 10, 1, 7, 3)}
        << QString() << Figures{{u"birds"_s, u"7"_s}, {u"elements"_s, u"9"_s}, {u"chairs"_s, u"7"_s}};
    QTest::newRow("spirals, meshes and piles: neither bending nor cutting")
        << Rows{sheetRow(u"ס"_s, 10, 0.5, 1, 30), sheetRow(u"ר"_s, 888, 6, 1, 40),
                sheetRow(u"רמ"_s, 888, 3, 1, 50), sheetRow(u"כל"_s, 16, 9, 1, 60)}
        << QString() << Figures{{u"spirals"_s, u"30.00"_s},      {u"welded_mesh"_s, u"40.00"_s},
                                {u"shelter_mesh"_s, u"50.00"_s}, {u"piles"_s, u"60.00"_s},
                                {u"bending"_s, u"0.00"_s},       {u"cutting"_s, u"0.00"_s},
                                {u"total"_s, u"180.00"_s}};
    // Keys 36 and 40 share one figure, 20 + 5 = 25. Keys 41 and 9 have no diameter figure of their
    // own, but their 7 and 1 are still in the total: 11 + 20 + 5 + 7 + 1 = 44.
    QTest::newRow("weight by diameter, keys 33..40 together, others nowhere")
        << Rows{sheetRow(u"כ"_s, 25, 3, 1, 11), sheetRow(u"כ"_s, 36, 3, 1, 20), sheetRow(u"כ"_s, 40, 3, 1, 5),
                sheetRow(u"כ"_s, 41, 3, 1, 7), sheetRow(u"כ"_s, 9, 3, 1, 1)}
        << QString()
        << Figures{
               {u"weight_25"_s, u"11.00"_s}, {u"weight_above_32"_s, u"25.00"_s}, {u"total"_s, u"44.00"_s}};
    // Shape number 999 removes the 40 m row from the maximum length only; its diameter 8 and
    // weight 3 still set the minimums. The extreme weights are those of whole rows: 14.80 is for
    // two pieces.
    QTest::newRow("maximum length leaves out 999; extremes")
        << Rows{sheetRow(u"ס"_s, 8, 40, 1, 3, 1, 999), sheetRow(u"כ"_s, 12, 7.5, 1, 9),
                sheetRow(u"י"_s, 20, 3, 2, 14.8)}
        << QString()
        << Figures{{u"max_length"_s, u"7.50"_s},
                   {u"max_diameter"_s, u"20"_s},
                   {u"min_diameter"_s, u"8"_s},
                   {u"max_weight"_s, u"14.80"_s},
                   {u"min_weight"_s, u"3.00"_s}};
}

void TestOrderSheet::totals()
{
    QFETCH(Rows, rows);
    QFETCH(QString, cncl);
    QFETCH(Figures, expected);
    // The lengths go through the settings text, so the parsing of CNCL is tested together with the
    // sums. They are handed over before the first row is added.
    const auto settings = printing::TicketSettings::fromSettings(base::Settings::fromText(u"CNCL="_s + cncl));
    printing::OrderSheetTotals t(settings.nonCuttingLengths());
    for (const auto &r : rows)
        t.add(r);
    // Figures are compared as formatted text, so the number of decimals is part of the
    // expectation.
    for (const auto &[name, value] : expected)
        QVERIFY2(figure(t, name) == value,
                 qPrintable(name + u": "_s + figure(t, name) + u" instead of "_s + value));
}

void TestOrderSheet::marks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("multiShape");
    QTest::addColumn<QString>("mark");
    // The conditional type follows the same weight per piece as the stirrup count: 25 / 10 = 2.5
    // kg gets no mark, 20 / 10 = 2 kg gets "*1". A multi shape shows its multiShape, and a plain
    // bent one shows nothing.
    QTest::newRow("conditional at 2.5 kg") << u"ח?"_s << 10.0 << 25.0 << 1 << QString();
    QTest::newRow("conditional at 2 kg") << u"ח?"_s << 10.0 << 20.0 << 1 << u"*1"_s;
    QTest::newRow("double") << u"חכ"_s << 3.0 << 20.0 << 2 << u"*2"_s;
    QTest::newRow("multi 3") << u"חמ"_s << 4.0 << 2.0 << 3 << u"*3"_s;
    QTest::newRow("bent") << u"כ"_s << 4.0 << 2.0 << 1 << QString();
}

void TestOrderSheet::marks()
{
    QFETCH(QString, type);
    QFETCH(double, amount);
    QFETCH(double, weight);
    QFETCH(int, multiShape);
    QFETCH(QString, mark);
    QCOMPARE(printing::multiplicityMark(sheetRow(type, 8, 1, amount, weight, multiShape)), mark);
}

namespace {

// Orders made here differ only in key, memo and worker, so a search by site name matches them
// alike and only the number range separates them.
qint64 addOrder(db::Database &db, const QString &memo = {}, int worker = 0)
{
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    h.orderSupplyDate = QDate(2026, 3, 20);
    h.cstmrKey = 42;
    h.cstmrName = u"אלון בנייה"_s;
    h.siteName = u"אתר חיפה"_s;
    h.siteManName = u"משה"_s;
    h.orderMemo = memo;
    h.workerNum = worker;
    return db::OrderRepository(db).insert(h);
}

// The defaults give a line in no loading document with status 0. Two calls that differ only in
// amount make lines that grouping can merge, because the weight simply follows amount x length.
qint64 addLine(db::Database &db, qint64 order, int package, qint64 wKey = -1, int status = 0,
               const QString &type = u"כ"_s, int item = 12, double amount = 4, double length = 3)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = item;
    l.diameter = item;
    l.length = length;
    l.amount = amount;
    l.weight = amount * length * 0.888;
    l.shapeNum = 1;
    l.shapeType = type;
    l.itemType = u"מ"_s;
    l.packgNum = package;
    l.wKey = wKey;
    l.cFlag = status;
    return db::OrderRepository(db).insertLine(l);
}

// The firm name passed last is what the header shows as its title when the request has none.
printing::OrderSheet load(db::Database &db, const printing::OrderSheetRequest &r,
                          const QString &settings = {})
{
    return printing::OrderSheet::load(
        db, r, printing::TicketSettings::fromSettings(base::Settings::fromText(settings)), u"Steel Works"_s);
}

QList<qint64> keys(const printing::OrderSheet &s)
{
    QList<qint64> k;
    for (const auto &r : s.rows())
        k << r.ordrItemsKey;
    return k;
}

} // namespace

void TestOrderSheet::linesInScope()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 a = addOrder(*db);
    const qint64 b = addOrder(*db);
    const qint64 c = addOrder(*db);
    // These lines differ in package, document and status: a2 and a5 are in document 7, b1 in 8, c1
    // in 9, and a5 alone has status 2. The later expectations rest on these values.
    const qint64 a1 = addLine(*db, a, 1);
    const qint64 a2 = addLine(*db, a, 2, 7);
    const qint64 a5 = addLine(*db, a, 5, 7, 2);
    const qint64 a9 = addLine(*db, a, 9);
    const qint64 b1 = addLine(*db, b, 1, 8);
    addLine(*db, b, 2);
    const qint64 c1 = addLine(*db, c, 1, 9);

    printing::OrderSheetRequest r;
    r.orderNum = a;
    QCOMPARE(keys(load(*db, r)), (QList<qint64>{a1, a2, a5, a9}));

    // Packages 1 to 3.
    r.filter.fromPackage = 1;
    // Both ends of the package range count, and packages 5 and 9 fall outside it.
    r.filter.toPackage = 3;
    QCOMPARE(keys(load(*db, r)), (QList<qint64>{a1, a2}));
    // Document 7 replaces the package range; a status still applies.
    r.filter.weighingDoc = 7;
    QCOMPARE(keys(load(*db, r)), (QList<qint64>{a2, a5}));
    // Document 7 is still set, so the status narrows a2 and a5 down to a5.
    r.filter.status = 2;
    QCOMPARE(keys(load(*db, r)), (QList<qint64>{a5}));
    r.filter = {};

    // Sorted by package, descending is not offered: by package then entry.
    r.sort = {printing::LineColumn::Package};
    r.filter.weighing = printing::WeighingFilter::NotInDocument;
    QCOMPARE(keys(load(*db, r)), (QList<qint64>{a1, a9}));
    r.filter = {};
    r.sort = {};

    // A range with weighing only: lines of a..c that are in some document, the order shown per line.
    r.summaryOfAll = true;
    r.showRows = true;
    r.orderNum = a;
    // The range ends at order b, so c1 is left out although it is in document 9. Order b's second
    // line is in no document and drops out through weighingOnly.
    r.orderNum2 = b;
    r.weighingOnly = true;
    auto sheet = load(*db, r);
    QCOMPARE(keys(sheet), (QList<qint64>{a2, a5, b1}));
    QVERIFY(sheet.header().multiOrder);
    QCOMPARE(sheet.header().rangeText, QString::number(a) + u" - "_s + QString::number(b));
    // Hiding the rows empties only the list. The totals still count the three lines, and isEmpty()
    // must not take a sheet without listed rows for one without data.
    r.showRows = false;
    sheet = load(*db, r);
    QVERIFY(sheet.rows().isEmpty());
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(sheet.totals().rows, 3);

    // The search's selection: orders b and c by their number range, values bound.
    r.weighingOnly = false;
    r.showRows = true;
    orders::OrderSearchCriteria crit;
    crit.orderFrom = b;
    crit.orderTo = c;
    // The quote and the SQL after it must be compared as plain text. No site has that name, so
    // nothing is found; pasted into the statement, it would change the condition.
    crit.siteName = u"אתר' OR 1=1 --"_s;
    r.selection = crit;
    QVERIFY(load(*db, r).isEmpty());
    crit.siteName = u"אתר"_s;
    // The request holds its own copy of the criteria, so a changed site name must be assigned
    // again. The selection also overrides the range a to b still in the request, since c1 is
    // found. "אתר" matches as part of "אתר חיפה".
    r.selection = crit;
    sheet = load(*db, r);
    QCOMPARE(sheet.totals().rows, 3);
    QVERIFY(sheet.header().rangeText.endsWith(u",אתר"_s));
    QVERIFY(keys(sheet).contains(c1));
    // Both must be undone before the next request, which is for a single order again.
    r.selection.reset();
    r.summaryOfAll = false;

    // Grouped: equal lines make one row carrying the first line's key, amounts and weights summed.
    const qint64 g1 = addLine(*db, c, 4, -1, 0, u"כ"_s, 10, 2, 5);
    // This line differs from g1 only in amount, so the two merge: 2 + 3 = 5 pieces. With c1 in
    // package 1, the order has two rows.
    addLine(*db, c, 4, -1, 0, u"כ"_s, 10, 3, 5);
    r.orderNum = c;
    r.grouped = true;
    sheet = load(*db, r);
    QCOMPARE(sheet.rows().size(), 2);
    QCOMPARE(sheet.rows().at(1).ordrItemsKey, g1);
    QCOMPARE(sheet.rows().at(1).amount, 5.0);
    QCOMPARE(sheet.rows().at(1).weight, 2 * 5 * 0.888 + 3 * 5 * 0.888);

    // A loading document: its lines of its order, whatever the filter says.
    const auto doc = printing::OrderSheet::loadingDocument(*db, 8);
    QVERIFY(doc);
    QCOMPARE(doc->orderNum, b);
    // An unknown document number gives an empty result instead of a sheet for some other order.
    QVERIFY(!printing::OrderSheet::loadingDocument(*db, 99));
    printing::OrderSheetRequest d;
    d.orderNum = doc->orderNum;
    d.loadingDocument = doc->print;
    // Line b1 is in package 1, so a package range from 5 would exclude it if the filter were
    // applied.
    d.filter.fromPackage = 5;
    sheet = load(*db, d);
    QCOMPARE(keys(sheet), (QList<qint64>{b1}));
    QVERIFY(sheet.hasSummary());
    // For a loading document the title number is the document's, and the order number moves to
    // wOrderNum. The field suppDate then holds the site manager's name, not the supply date.
    QCOMPARE(sheet.header().titleNum, u"8"_s);
    QCOMPARE(sheet.header().wOrderNum, QString::number(b));
    QCOMPARE(sheet.header().suppDate, u"משה"_s);
}

void TestOrderSheet::headerRemarksAndStars()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::UserRow user;
    user.userName = u"דנה"_s;
    user.userCode = u"dana"_s;
    const qint64 userKey = db::UserRepository(*db).insert(user);
    // A memo of nothing but spaces and a line break counts as no remarks.
    const qint64 blank = addOrder(*db, u"  \n "_s);
    // The user is inserted first because the order stores that key as its worker number, from
    // which the header finds the name.
    const qint64 noted = addOrder(*db, u"קומה 1\nקומה 2"_s, int(userKey));
    addLine(*db, blank, 1);
    addLine(*db, noted, 1);

    printing::OrderSheetRequest r;
    r.orderNum = blank;
    QCOMPARE(load(*db, r).header().remarksPlace, printing::RemarksPlace::None);
    QCOMPARE(load(*db, r).header().issuedBy, QString()); // WorkerNum 0: no one

    r.orderNum = noted;
    struct Case
    {
        bool show, up, firstOnly;
        printing::RemarksPlace place;
    };
    // The first-page choice matters only while the remarks stand at the top: with up off they go
    // to the bottom even if firstOnly is set. With show off, the other two have no effect.
    for (const Case &c : {Case{true, true, true, printing::RemarksPlace::FirstPage},
                          Case{true, true, false, printing::RemarksPlace::Top},
                          Case{true, false, true, printing::RemarksPlace::Bottom},
                          Case{false, true, true, printing::RemarksPlace::None}}) {
        r.options.showRemarks = c.show;
        r.options.remarksUp = c.up;
        r.options.remarksFirstPageOnly = c.firstOnly;
        QCOMPARE(load(*db, r).header().remarksPlace, c.place);
    }
    auto sheet = load(*db, r);
    QCOMPARE(sheet.header().titleNum, QString::number(noted));
    QCOMPARE(sheet.header().issuedBy, u"דנה"_s);
    QCOMPARE(sheet.header().customer, u"אלון בנייה - 42"_s);
    QCOMPARE(sheet.header().title, u"Steel Works"_s);
    // An upper package of 998 marks the number with three stars as a partial sheet, though the
    // order's only line, in package 1, is still included. Without a package limit the number above
    // stands alone.
    r.filter.toPackage = 998;
    QCOMPARE(load(*db, r).header().titleNum, u"***"_s + QString::number(noted));
    r.filter.toPackage = 999;
    r.options.showCustomerKey = false;
    r.title = u"Order copy"_s;
    // The header must be filled in even when no line is selected: title, customer and status name
    // are still checked on the empty sheet.
    r.filter.status = 1;
    r.statusName = u"Processing"_s;
    sheet = load(*db, r);
    QCOMPARE(sheet.header().customer, u"אלון בנייה"_s);
    QCOMPARE(sheet.header().title, u"Order copy"_s);
    QCOMPARE(sheet.header().subtitle, u"**Processing**"_s);
    QVERIFY(sheet.isEmpty()); // no line has that status
}

void TestOrderSheet::summaryGroupsAndDescriptions()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 o = addOrder(*db);
    addLine(*db, o, 1, -1, 0, u"כ"_s, 12, 4, 3);
    addLine(*db, o, 1, -1, 0, u"כ"_s, 12, 6, 2);
    addLine(*db, o, 1, -1, 0, u"י"_s, 12, 1, 12);
    addLine(*db, o, 1, -1, 0, u"ס"_s, 10, 2, 0.45);
    addLine(*db, o, 1, -1, 0, u"ח"_s, 8, 20, 1);

    printing::OrderSheetRequest r;
    r.orderNum = o;
    // Without a summary option the request yields no groups, even though the order has lines.
    QVERIFY(load(*db, r).summary().isEmpty());
    r.options.summaryByProcess = true;
    const auto sheet = load(*db, r);
    // Five lines give four groups: the two bent 12 mm lines merge although their lengths are 3 and
    // 2, so the length does not separate them.
    QCOMPARE(sheet.summary().size(), 4);
    // Keying by shape type loses nothing here because the four groups have four different types; a
    // second group of the same type would overwrite the first.
    QMap<QString, printing::SummaryGroup> byType;
    for (const auto &g : sheet.summary())
        byType.insert(g.shapeType, g);
    // The bent group adds 4 + 6 pieces, and the weight is the sum of both lines, each with its own
    // length.
    QCOMPARE(byType.value(u"כ"_s).amount, 10.0);
    QCOMPARE(byType.value(u"כ"_s).weight, 4 * 3 * 0.888 + 6 * 2 * 0.888);
    // English source texts (no translation loaded).
    QCOMPARE(printing::OrderSheet::summaryDescription(byType.value(u"כ"_s)),
             u" Steel Serrate Bending 12 mm"_s);
    QCOMPARE(printing::OrderSheet::summaryDescription(byType.value(u"י"_s)),
             u" Steel Serrate Straight 12 mm"_s);
    // The spiral's 0.45 is shown in hundredths, as (45).
    QCOMPARE(printing::OrderSheet::summaryDescription(byType.value(u"ס"_s)), u"Spirals Serrate (45) 10 mm"_s);
    QCOMPARE(printing::OrderSheet::summaryDescription(byType.value(u"ח"_s)), u"Single Strrop Serrate 8 mm"_s);

    // A mesh item is described by its mesh line; a unit item without a mesh text keeps the usual one.
    shapes::ShapeHeader header;
    // The type is set before write() because the header text becomes the first part of the memo;
    // the mesh line after it is what the description shows.
    header.setTypeIndex(shapes::ShapeTypes::Mesh);
    printing::SummaryGroup mesh;
    mesh.shapeType = u"ר"_s;
    mesh.itemType = u"ר"_s;
    mesh.diameter = 8;
    mesh.shapeInfo = shapes::ShapeText({header.write(), u"20x20 8 mm"_s}).toMemo();
    QCOMPARE(printing::OrderSheet::summaryDescription(mesh), u" 20x20 8 mm"_s);
    // With the memo cleared, the description falls back to shape and diameter. This item type adds
    // no word such as "Serrate" between them, which leaves two blanks in the expected text.
    mesh.itemType = u"ש"_s;
    mesh.shapeInfo.clear();
    QCOMPARE(printing::OrderSheet::summaryDescription(mesh), u"Welded Mesh  8 mm"_s);
}

QTEST_MAIN(TestOrderSheet)
#include "test_order_sheet.moc"
