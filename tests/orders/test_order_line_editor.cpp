// The order-line editor as the user drives it: each row a sequence of actions on one order, the line's
// fields afterwards and every dialog the editor opened, on both engines.
#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "base/ValueBounds.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "orders/OrderLineEditor.h"
#include "shapes/PileData.h"
#include "shapes/ShapeText.h"

#include <QTest>

#include <numbers>

using namespace Qt::StringLiterals;
using orders::LineField;

namespace {

// A bent catalogue shape (type 1, rib 120 cm) and the same shape as line 12 holds it (rib 250 cm).
const QString BentShape = u"TT0  0  50 1\r\nF180TT120 120 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
// Differs from BentShape in the two lengths alone, 250 against 120. The first line of both texts
// is 12 characters plus the two of the line break, so the rows' mid(14) gives the second line,
// which starts at F180 and is where the two can be told apart.
const QString OwnBent = u"TT0  0  50 1\r\nF180TT250 250 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
// A double stirrup (type 5).
const QString DoubleStirrup = u"TT0  0  50 5\r\nF180TT030 030 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;

// Serves both as the name of item 50 and as the text expected in line1 and txtInfo1 once that item
// is chosen, so the stored name and the expectation cannot drift apart.
const QString MeshName = u"רשת 8 20x20"_s;

// What the piles calculator gives back: 8 bars, spiral of 95.5 m at 0.395 kg/m, 12.4 kg of rings;
// a first section without spiral, a last one with.
const QString PileSummary = u"|300@--| |900@15| "_s;
// Starts from the lines of a new pile's text and appends the written pile data, the summary and
// the two end marks, in that order. FakeDialogs returns it when the script says "pile done".
QString pileText()
{
    // These figures lead to the 406.1115 kg the completed pile row expects for 3 piles of 12 m
    // with item 12: bars 8 × 12 × 0.888 = 85.248, spiral 95.5 × 0.395 = 37.7225, rings 12.4,
    // together 135.3705, times 3. Change one of them and that row's weight changes too.
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    // Comes back in the completed pile row as the label txtPilesInfo2, "-60-".
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.395"_s;
    d.spiralLength = u"95.50"_s;
    d.spiralType = u"ספירלה 10"_s;
    d.edgeLength = u"0"_s;
    d.strengtheningWeight = u"12.40"_s;
    QStringList l = shapes::ShapeText::fromMemo(shapes::ShapeText::newPileShapeText()).lines();
    l << d.write() << PileSummary << u"--    @300 "_s << u"15    @900 "_s;
    // Joined with the same line break the shape constants above use, so the editor can cut the
    // text back into lines.
    return l.join(u"\r\n"_s);
}

// Answers the dialogs from a script and writes down every request.
class FakeDialogs final : public orders::OrderLineDialogs
{
public:
    // One string for each dialog that needs an answer, first word the kind, then its values,
    // separated by single spaces: "spiral 4 25". They are used up from the front, so their order
    // must be the order in which the dialogs open.
    QStringList answers;
    // Gathers requests, messages and questions in the order they come; acceptance() compares the
    // whole list, so an extra, missing or misplaced dialog fails the row.
    QStringList log;
    QString lastEditorText;

    // The script gives "editor result [bar length [computed length]]". "editor 1 2.50" returns
    // result 1 with the typed length 2.50, "editor 1 0.00 1.35" adds a computed length of 1.35,
    // and "editor -1" stands for a length mismatch. Values left out keep what the request brought
    // or the result type's defaults.
    shapes::ShapeOrderResult editShape(const shapes::ShapeOrderRequest &r) override
    {
        // The three texts go into one arg() call, which fills their places in a single pass; the
        // numbers before and after are chained and take the lowest place still open.
        log << u"editor shape=%1 length=%2 amount=%3 diameter=%4 impose=%5"_s.arg(r.shapeNumber)
                   .arg(r.barLengthM, r.amount, r.diameter)
                   .arg(int(r.imposeLength));
        lastEditorText = r.text;
        const QStringList a = take(u"editor"_s);
        shapes::ShapeOrderResult res;
        // The shape text goes back unchanged, so what a row reads in line1 after the dialog is the
        // text the editor itself prepared for the request.
        res.text = r.text;
        res.barLengthM = r.barLengthM;
        if (a.size() > 1)
            res.result = a.at(1).toInt();
        if (a.size() > 2)
            res.barLengthM = a.at(2);
        if (a.size() > 3)
            res.lengthM = a.at(3).toDouble();
        return res;
    }
    // Completes only on "pile done" and then hands back pileText(). With "pile cancel", or with no
    // fitting answer, done is false and the request's own text returns.
    PileResult calculatePile(const PileRequest &r) override
    {
        // The length is logged in centimetres: a line of 12 m shows up as "pile length=1200".
        log << u"pile length=%1 shape=%2"_s.arg(r.barLengthCm).arg(r.shapeNumber);
        const QStringList a = take(u"pile"_s);
        const bool done = a.value(1) == u"done"_s;
        return {done, done ? pileText() : r.text};
    }
    // Takes "spiral poles turns" and returns both texts with their product: "spiral 4 25" gives 4,
    // 25 and 100, and 100 is the Amount the spiral row expects. The logged arguments are what the
    // line held before, 0 and 0 for a new spiral.
    SpiralResult spiralAmounts(int poles, int turns) override
    {
        log << u"spiral %1 %2"_s.arg(poles).arg(turns);
        const QStringList a = take(u"spiral"_s);
        // Both numbers are needed; with fewer words a default result goes back instead of reading
        // past the end of the list.
        if (a.size() < 3)
            return {};
        return {true, a.at(1), a.at(2), QString::number(a.at(1).toInt() * a.at(2).toInt())};
    }
    // Takes "weight kilograms choice". A missing or unknown third word means Weight, and a missing
    // number reads as 0, the value the "not confirmed" row uses to leave the line as it was.
    WeightResult changeWeight(const QString &weightText, bool length, bool amount) override
    {
        // The log names what the editor offered, from its two flags: both give "all", one gives
        // "weight,amount" or "weight,length", none gives "weight". That is how the mesh and unit
        // rows prove that a change of length was not on offer.
        log << u"weight %1 offered=%2"_s.arg(weightText, length && amount ? u"all"_s
                                                         : amount         ? u"weight,amount"_s
                                                         : length         ? u"weight,length"_s
                                                                          : u"weight"_s);
        const QStringList a = take(u"weight"_s);
        WeightResult r;
        r.weight = a.value(1).toDouble();
        const QString c = a.value(2);
        r.choice = c == u"length"_s   ? orders::ChangeWeightChoice::Length
                   : c == u"amount"_s ? orders::ChangeWeightChoice::Amount
                                      : orders::ChangeWeightChoice::Weight;
        return r;
    }
    // Shares the answer kind "pick" with pickShape(), so in the script only the order tells an
    // item from a shape: "pick 12" and then "pick 17" choose item 12 and shape 17. Without an
    // answer it returns -1.
    int pickItem() override
    {
        log << u"pickItem"_s;
        const QStringList a = take(u"pick"_s);
        return a.size() > 1 ? a.at(1).toInt() : -1;
    }
    int pickShape() override
    {
        log << u"pickShape"_s;
        const QStringList a = take(u"pick"_s);
        return a.size() > 1 ? a.at(1).toInt() : -1;
    }
    // Needs no answer, so a message leaves the script where it is.
    void message(const QString &text) override { log << u"message: "_s + text; }
    // Accepts either "yes" or "no" as the next answer. If neither is there it counts as No, and
    // the gap is written to the log.
    bool ask(const QString &text, const QString &caption) override
    {
        // A caption is added in square brackets when there is one, so a question asked with a
        // caption and the same question without it are different log entries.
        log << u"ask: "_s + text + (caption.isEmpty() ? QString() : u" ["_s + caption + u"]"_s);
        return take(u"yes"_s, u"no"_s).value(0) == u"yes"_s;
    }

private:
    // The next scripted answer, which must be of the kind asked; an unexpected request shows in the log.
    QStringList take(const QString &kind, const QString &other = QString())
    {
        // Looks at the first answer before removing it. An answer of another kind stays in the
        // list and blocks those behind it, so a wrong order shows twice: as a "(no answer for
        // ...)" entry in the log and as answers left over at the end.
        if (!answers.isEmpty()) {
            // split() returns at least one element even for an empty text, so first() has
            // something to read.
            const QStringList a = answers.first().split(u' ');
            if (a.first() == kind || (!other.isEmpty() && a.first() == other)) {
                answers.removeFirst();
                return a;
            }
        }
        log << u"(no answer for %1)"_s.arg(kind);
        return {};
    }
};

// Filled in two steps: acceptance() opens the database and puts it in db, then fill() creates the
// tables and sets order and keys.
struct Fixture
{
    std::unique_ptr<db::Database> db;
    qint64 order = 0;
    QList<qint64> keys; // the saved lines, in order
};

// An order of twelve lines: eleven straight bars in packages 1 to 3, and a bent bar with its own
// lengths in package 3 that sits in loading document 7.
void fill(Fixture &f)
{
    // The tables have to exist before the repositories below insert into them.
    db::SchemaSetup::createMain(*f.db);
    db::ItemRepository items(*f.db);
    // Weight 0.888, diameter 12 and the item type are what the editor copies to a line when this
    // item is set. For a bar the line weighs length × amount × 0.888, so 6 m × 10 gives 53.28.
    items.insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    items.insert({10, u"ספירלה 10"_s, 0.617, 10, u"ע"_s});
    // Weighed by the piece without a length: an amount of 4 gives 4 × 31.5 = 126, and going back
    // from 315 kg gives 315 / 31.5 = 10 pieces.
    items.insert({50, MeshName, 31.5, 8, u"ר"_s});
    // Also weighed by the piece, 5 × 1.25 = 6.25. The row that uses it types a length of 3 first
    // and expects 0 in the database, so this type must drop the length on saving.
    items.insert({51, u"ספייסר"_s, 1.25, 0, u"ש"_s});
    // The weight of 0 makes the divisor 0 when a length is to be worked out from a weight. The
    // editor has to refuse with a message and leave length, amount and weight alone.
    items.insert({60, u"ללא משקל"_s, 0.0, 6, u"מ"_s});
    // No row 0 and no reserved rows: their built-in texts stand in.
    db::ShapeRepository shapes(*f.db);
    // Shapes 17 and 20 are the catalogue's only rows. The rows below that use 0, 666, 888, 889 and
    // 999 show that the editor manages these numbers without a row, while 77 must end in "Shape
    // not found".
    shapes.insert({17, BentShape});
    shapes.insert({20, DoubleStirrup});

    db::OrderRepository orders(*f.db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 12, 1);
    h.cstmrName = u"לקוח"_s;
    f.order = orders.insert(h);
    for (int i = 1; i <= 12; ++i) {
        db::OrderLine l;
        l.orderNum = f.order;
        l.itemKey = 12;
        l.diameter = 12;
        l.itemType = u"מ"_s;
        // The line carries its own copy of the item's weight and diameter, so these must agree
        // with item 12 above for the recomputed weights to come out as expected.
        l.itemWeight = 0.888;
        l.length = 6;
        l.amount = 10;
        // 0.888 × 6 × 10 = 53.28, the figure the rule gives. The dialogs are offered it as a whole
        // number, which is why the rows expect "weight 53".
        l.weight = l.realWeight = 53.28;
        l.shapeType = u"י"_s;
        l.packgNum = 1 + (i - 1) / 4;
        // Differs from the user number 7 that acceptance() sets, so a saved line with WorkerNum 7
        // proves that the save wrote the current user.
        l.workerNum = 3;
        // The last line differs from the others in every field a copy, a recall or a move could
        // lose. It is also the line showAdd() is given, hence the amount 7 and the memo that F1
        // brings back.
        if (i == 12) {
            l.amount = 7;
            l.shapeNum = 17;
            l.shapeInfo = OwnBent;
            l.shapeType = u"כ"_s;
            // The rule would give 0.888 × 6 × 7 = 37.296. The distance to 99.5 shows whether a
            // step recomputed the weight, as setting the shape again does, or kept it, as
            // duplicate must.
            l.weight = l.realWeight = 99.5; // typed by hand once: no rule gives it
            l.packgNum = 3;
            l.itemsMemo = u"קורה"_s;
            l.itemCode = u"K-12"_s;
            // Being in a document makes save() ask, or refuse without the right. The flag and
            // colour below are not 0 either, so the rows can see that a duplicate resets them and
            // that an ordinary save keeps them.
            l.wKey = 7;
            l.cFlag = 2;
            l.cartColor = 3;
        }
        // Insertion order gives the rows their numbering: "edit 12" opens keys[11].
        f.keys << orders.insertLine(l);
    }
}

// Gives a line's field as text by name, for the line in the editor and for lines read back from
// the database alike. Numbers are written with up to 12 significant digits so that rounding here
// stays far below the tolerance in same().
QString lineValue(const db::OrderLine &l, const QString &name)
{
    // Built on the first call and kept. A field that a row is to check needs an entry here, under
    // the name used in the row.
    static const QHash<QString, std::function<QString(const db::OrderLine &)>> get{
        {u"ItemKey"_s, [](auto &l) { return QString::number(l.itemKey); }},
        {u"Length"_s, [](auto &l) { return QString::number(l.length, 'g', 12); }},
        {u"Amount"_s, [](auto &l) { return QString::number(l.amount, 'g', 12); }},
        {u"ShapeNum"_s, [](auto &l) { return QString::number(l.shapeNum); }},
        {u"ShapeType"_s, [](auto &l) { return l.shapeType; }},
        {u"ShapeInfo"_s, [](auto &l) { return l.shapeInfo; }},
        {u"MultiShape"_s, [](auto &l) { return QString::number(l.multiShape); }},
        {u"Diameter"_s, [](auto &l) { return QString::number(l.diameter); }},
        {u"ItemType"_s, [](auto &l) { return l.itemType; }},
        {u"ItemWeight"_s, [](auto &l) { return QString::number(l.itemWeight, 'g', 12); }},
        {u"Weight"_s, [](auto &l) { return QString::number(l.weight, 'g', 12); }},
        {u"RealWeight"_s, [](auto &l) { return QString::number(l.realWeight, 'g', 12); }},
        {u"CanWeightBlns"_s, [](auto &l) { return QString::number(l.canWeightBlns); }},
        {u"PackgNum"_s, [](auto &l) { return QString::number(l.packgNum); }},
        {u"ItemsMemo"_s, [](auto &l) { return l.itemsMemo; }},
        {u"ItemCode"_s, [](auto &l) { return l.itemCode; }},
        {u"cFlag"_s, [](auto &l) { return QString::number(l.cFlag); }},
        {u"CartColor"_s, [](auto &l) { return QString::number(l.cartColor); }},
        {u"WKey"_s, [](auto &l) { return QString::number(l.wKey); }},
        {u"WorkerNum"_s, [](auto &l) { return QString::number(l.workerNum); }},
        {u"InvNum"_s, [](auto &l) { return QString::number(l.invNum); }},
    };
    const auto it = get.find(name);
    // An unknown name gives a text no row expects, so a misspelt field fails with its name in the
    // message instead of passing as empty.
    return it == get.end() ? u"(no field %1)"_s.arg(name) : (*it)(l);
}

// Numbers compare to four decimals: the rows give the figures a user reads.
bool same(const QString &actual, const QString &expected)
{
    // Both sides must read as numbers for the tolerant comparison. 100 / 8.88 = 11.26126...
    // therefore matches "11.2613", while "-60-" or an empty text is compared exactly.
    bool a = false;
    bool e = false;
    const double x = actual.toDouble(&a);
    const double y = expected.toDouble(&e);
    if (a && e)
        return qAbs(x - y) < 5e-4;
    // A null and an empty QString are equal here, so an expectation such as "overlay=" also holds
    // for a value that was never set.
    return actual == expected;
}

QString stateName(orders::OrderLineEditor::State s)
{
    switch (s) {
    case orders::OrderLineEditor::State::Browse:
        return u"Browse"_s;
    case orders::OrderLineEditor::State::Edit:
        return u"Edit"_s;
    case orders::OrderLineEditor::State::Insert:
        return u"Insert"_s;
    }
    // Reached just for a value outside the enumerators; the empty name then fails the comparison.
    return {};
}

// The names are spelled exactly like the enumerators, "LenghtItemsEdit" included, and the rows
// must use the same spelling.
QString focusName(orders::OrderLineEditor::Focus f)
{
    using F = orders::OrderLineEditor::Focus;
    switch (f) {
    case F::None:
        return u"None"_s;
    case F::ItemKeyEdit:
        return u"ItemKeyEdit"_s;
    case F::LenghtItemsEdit:
        return u"LenghtItemsEdit"_s;
    case F::AmountEdit:
        return u"AmountEdit"_s;
    case F::ShapeNumEdit:
        return u"ShapeNumEdit"_s;
    case F::PackgNumEdit:
        return u"PackgNumEdit"_s;
    }
    return {};
}

// Finds the field by asking lineFieldName() for each enumerator in turn. Returns nullopt for an
// unknown name, which the "set" step turns into a failure.
std::optional<LineField> fieldNamed(const QString &name)
{
    // Relies on the enumerators running without gaps from 0 and on InvNum being the last; a field
    // added behind InvNum would not be found until this limit moves.
    for (int i = 0; i <= int(LineField::InvNum); ++i) {
        if (orders::lineFieldName(LineField(i)) == name)
            return LineField(i);
    }
    return std::nullopt;
}

// Handler-computed fields left out of the change log, so that a row shows the order of what the form
// itself assigns.
const QStringList Computed{u"Weight"_s, u"RealWeight"_s, u"Diameter"_s, u"ItemType"_s, u"ShapeType"_s};

} // namespace

// One test function driven by a table: a new case is a new row, and a new kind of user action is a
// new verb in acceptance().
class TestOrderLineEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before acceptance() and links the two by the _data suffix; renaming one
    // means renaming the other.
    void acceptance_data();
    void acceptance();
};

void TestOrderLineEditor::acceptance_data()
{
    // The engine travels as an int and is cast back to db::Engine in acceptance(). The column
    // names must match the QFETCH variables there, and the column order must match the values
    // streamed into addRow().
    QTest::addColumn<int>("engine");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("dialogs");

    const QString notSaved = u"ask: Data been changed but not saved, do you want to continue?"_s;
    const QString inDocument =
        u"ask: Current item already in weight document, this operation will remove it from "
        u"the document, do you want to update? [Drusk-Bendwright]"_s;
    const QString noRight =
        u"message: The current item is marked in a weighing document; updating it would remove "
        u"the mark, and you have no right to do this!"_s;
    // Amount × π × diameter × weight per metre: 100 × π × 0.6 × 0.617, about 116.30 kg. It is
    // calculated here rather than written out, and the change-length row divides by the same
    // factors to get back to a length.
    const double spiral = 100 * std::numbers::pi * 0.6 * 0.617;
    using Bounds = base::ValueBounds;
    // The limits come from ValueBounds, so the expected message follows when a bound is changed;
    // the values typed in the rows do not and may then need to move.
    const QString lengthBound = u"message: The length must be from %1 to %2 m; the line was not saved."_s.arg(
        Bounds::BarLength.lowText(), Bounds::BarLength.highText());
    // The two places stay open here; each row fills in its own length, with two decimals, and the
    // stock bar length in force, such as 19.00 and 18.
    const QString longBar =
        u"ask: The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?"_s;
    const QString amountBound =
        u"message: The amount must be above %1 and at most %2; the line was not saved."_s.arg(
            Bounds::Amount.lowText(), Bounds::Amount.highText());
    // The first place is filled with "%1" itself, so it stays open for the weight each row adds
    // later. This needs the arg() that takes all three texts at once: in a chain of single calls
    // the next one would fill that "%1" with the lower bound.
    const QString weightBound = u"message: The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check "
                                u"the length and the amount; the line was not saved."_s.arg(
                                    u"%1"_s, Bounds::LineWeight.lowText(), Bounds::LineWeight.highText());
    const QString packageBound = u"message: The package must be from %1 to %2; the line was not saved."_s.arg(
        Bounds::Package.lowText(), Bounds::Package.highText());

    // The initialisers below follow the order of these members. steps are actions, answers the
    // dialog script, expected the "name=value" checks made at the end, and dialogs the full log in
    // order; an empty dialogs list means that nothing may open.
    struct Row
    {
        const char *name;
        QStringList steps;
        QStringList answers;
        QStringList expected;
        QStringList dialogs;
    };
    // Names without a prefix read the editor, those with "db." read what was saved. Example:
    // "add", item 12, length 6, amount 10, shape 17 opens the shape editor with length=6.00; the
    // answer "editor 1 2.50" sets the length to 2.5, and the weight becomes 2.5 × 10 × 0.888 =
    // 22.2. A row without answers must get through without a question. Messages are expected word
    // for word, in the spelling the editor uses.
    const QList<Row> rows{
        {"new line: the defaults in their order, numbered 13 of 12",
         {u"observe"_s, u"add"_s},
         {},
         {u"changes=cFlag,WorkerNum,WReady,ItemKey,ShapeNum,MultiShape,OrderNum,Length,Amount,CartColor,"
          u"PackgNum,MultiShape,ItemWeight,InvNum,CanWeightBlns,WKey"_s,
          u"state=Insert"_s, u"lineNumber=13"_s, u"ShapeType=י"_s, u"MultiShape=1"_s, u"PackgNum=0"_s,
          u"WorkerNum=7"_s, u"InvNum=-1"_s, u"WKey=-1"_s, u"CanWeightBlns=1"_s, u"Weight=0"_s, u"lines=2"_s,
          u"focus=ItemKeyEdit"_s, u"itemsChanged=-1"_s},
         {}},
        {"ShapeSetByCode: the new line's shape 0 opens nothing, a typed 0 opens the editor",
         {u"lengthFromShape"_s, u"add"_s, u"set ShapeNum 0"_s},
         {u"editor 0"_s},
         {u"ShapeNum=0"_s, u"state=Insert"_s},
         {u"editor shape=0 length=0.00 amount=0 diameter=0 impose=1"_s}},
        {"bent shape: the editor's typed bar length is taken and weighed",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 6"_s, u"set Amount 10"_s, u"set ShapeNum 17"_s},
         {u"editor 1 2.50"_s},
         {u"Length=2.5"_s, u"Weight=22.2"_s, u"RealWeight=22.2"_s, u"ShapeType=כ"_s,
          u"line1=" + BentShape.mid(14), u"overlay="_s},
         {u"editor shape=17 length=6.00 amount=10 diameter=12 impose=0"_s}},
        {"imposed length: the editor's computed length wins",
         {u"lengthFromShape"_s, u"add"_s, u"set ItemKey 12"_s, u"set Amount 10"_s, u"set ShapeNum 17"_s},
         {u"editor 1 0.00 1.35"_s},
         {u"Length=1.35"_s, u"Weight=11.988"_s},
         {u"editor shape=17 length=0.00 amount=10 diameter=12 impose=1"_s}},
        {"editor length mismatch on a new line removes the shape",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 6"_s, u"set Amount 1"_s, u"set ShapeNum 17"_s},
         {u"editor -1"_s},
         {u"ShapeNum=0"_s, u"ShapeType=י"_s, u"Weight=5.328"_s},
         {u"editor shape=17 length=6.00 amount=1 diameter=12 impose=0"_s,
          u"message: The calculated length diffrent from input length, the shape will be canceled"_s}},
        {"edited line keeps its own lengths for the same number",
         {u"edit 12"_s, u"set ShapeNum 17"_s},
         {u"editor 0"_s},
         {u"line1=" + OwnBent.mid(14), u"state=Edit"_s, u"Weight=37.296"_s},
         {u"editor shape=17 length=6.00 amount=7 diameter=12 impose=0"_s}},
        {"new line takes the catalogue's lengths",
         {u"add"_s, u"set ShapeNum 17"_s},
         {u"editor 0"_s},
         {u"line1=" + BentShape.mid(14)},
         {u"editor shape=17 length=0.00 amount=0 diameter=0 impose=0"_s}},
        {"mesh item: 888 without a catalogue row, its name as line 1, the shape locked",
         {u"add"_s, u"set Amount 4"_s, u"set ItemKey 50"_s, u"set ShapeNum 17"_s},
         {},
         {u"ShapeNum=888"_s, u"ShapeType=ר"_s, u"line1=" + MeshName, u"txtInfo1=" + MeshName, u"readOnly=1"_s,
          u"Weight=126"_s, u"RealWeight=126"_s, u"ItemWeight=31.5"_s, u"Diameter=8"_s},
         {}},
        {"mesh item then an ordinary item: back to shape 0",
         {u"add"_s, u"set Amount 4"_s, u"set ItemKey 50"_s, u"set ItemKey 12"_s},
         {},
         {u"ShapeNum=0"_s, u"ShapeType=י"_s, u"readOnly=0"_s, u"txtInfo1="_s, u"ItemType=מ"_s,
          u"Diameter=12"_s, u"line1=F180TT000 000 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s},
         {}},
        {"unit item: 889, saved with length 0",
         {u"add"_s, u"set Length 3"_s, u"set Amount 5"_s, u"set ItemKey 51"_s, u"save"_s},
         {},
         {u"db.lines=13"_s, u"db.last.ShapeNum=889"_s, u"db.last.Length=0"_s, u"db.last.Weight=6.25"_s,
          u"db.last.WorkerNum=7"_s, u"state=Insert"_s, u"lineNumber=14"_s, u"itemsChanged=1"_s},
         {}},
        {"duplicate: copy flag keeps shape text and weight; saved New, colour 0, no document",
         {u"edit 12"_s, u"duplicate"_s, u"save"_s},
         {},
         {u"result=SavedAndClose"_s, u"db.lines=13"_s, u"db.last.ShapeInfo=" + OwnBent,
          u"db.last.Weight=99.5"_s, u"db.last.RealWeight=99.5"_s, u"db.last.cFlag=0"_s,
          u"db.last.CartColor=0"_s, u"db.last.WKey=-1"_s, u"db.last.WorkerNum=7"_s,
          u"db.last.ItemsMemo=קורה"_s, u"db.last.ItemCode=K-12"_s, u"db.last.PackgNum=3"_s,
          u"db.last.ShapeType=כ"_s},
         {}},
        {"duplicate of a changed line is refused",
         {u"edit 1"_s, u"set Amount 3"_s, u"duplicate"_s},
         {},
         {u"state=Edit"_s, u"db.lines=12"_s},
         {u"message: Cann't duplicate, please save first"_s}},
        {"BulkLoad: item, length, amount and shape compute nothing",
         {u"bulk"_s, u"add"_s, u"set ItemKey 12"_s, u"set Length 6"_s, u"set Amount 10"_s,
          u"set ShapeNum 17"_s},
         {},
         {u"Weight=0"_s, u"Diameter=0"_s, u"ItemType="_s, u"ShapeType="_s, u"ShapeNum=17"_s},
         {}},
        {"F1 recalls the line current before",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 6"_s, u"F1 Amount"_s, u"F1 ItemsMemo"_s},
         {},
         {u"Amount=7"_s, u"Weight=37.296"_s, u"ItemsMemo=קורה"_s, u"last.Amount=7"_s},
         {}},
        {"package: current package without +1",
         {u"packauto 1 0"_s, u"add"_s},
         {},
         {u"PackgNum=3"_s, u"curPackgNum=3"_s},
         {}},
        {"package: +1 numbers each new line",
         {u"packauto 1 1"_s, u"add"_s, u"set ItemKey 12"_s, u"set Length 6"_s, u"set Amount 1"_s, u"save"_s},
         {},
         {u"db.last.PackgNum=4"_s, u"PackgNum=5"_s, u"curPackgNum=5"_s},
         {}},
        {"package: + on a saved line", {u"edit 1"_s, u"plus"_s}, {}, {u"PackgNum=4"_s, u"state=Edit"_s}, {}},
        {"Next drops an unsaved new line and stays at the last line",
         {u"add"_s, u"set ItemKey 12"_s, u"next"_s},
         {u"yes"_s},
         {u"moved=0"_s, u"state=Browse"_s, u"tag=1"_s, u"lineNumber=12"_s, u"db.lines=12"_s, u"ShapeNum=17"_s,
          u"line1=" + OwnBent.mid(14)},
         {notSaved}},
        {"Prior drops an unsaved new line and moves back",
         {u"add"_s, u"set ItemKey 12"_s, u"prior"_s},
         {u"yes"_s},
         {u"moved=1"_s, u"state=Browse"_s, u"lineNumber=11"_s, u"db.lines=12"_s, u"last.Amount=7"_s},
         {notSaved}},
        {"Next answered No keeps the new line",
         {u"add"_s, u"set ItemKey 12"_s, u"next"_s},
         {u"no"_s},
         {u"moved=0"_s, u"state=Insert"_s, u"tag=0"_s, u"ItemKey=12"_s},
         {notSaved}},
        {"right 11 missing: a line in a loading document is not saved",
         {u"rights 1"_s, u"edit 12"_s, u"set Amount 8"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"db.last.Amount=7"_s, u"db.last.WKey=7"_s, u"state=Edit"_s},
         {noRight}},
        {"right 11 and Yes: saved and out of the document",
         {u"edit 12"_s, u"set Amount 8"_s, u"save"_s},
         {u"yes"_s},
         {u"result=SavedAndClose"_s, u"db.last.Amount=8"_s, u"db.last.WKey=-1"_s, u"db.last.cFlag=2"_s,
          u"db.last.CartColor=3"_s},
         {inDocument}},
        {"right 11 and No: nothing written",
         {u"edit 12"_s, u"set Amount 8"_s, u"save"_s},
         {u"no"_s},
         {u"result=Refused"_s, u"db.last.Amount=7"_s, u"db.last.WKey=7"_s},
         {inDocument}},
        {"save validations: item, amount, length",
         {u"add"_s, u"save"_s, u"set ItemKey 12"_s, u"save"_s, u"set Amount 2"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"focus=LenghtItemsEdit"_s, u"db.lines=12"_s},
         {u"message: Cann't modify, please add item"_s, u"message: Cann't modify, please insert amount"_s,
          u"message: Cann't modify, please insert length"_s}},
        {"save refuses a negative length",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length -6"_s, u"set Amount 10"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"state=Insert"_s, u"focus=LenghtItemsEdit"_s, u"db.lines=12"_s},
         {lengthBound}},
        {"a bar longer than the stock bar is asked about; No keeps it unsaved",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 19"_s, u"set Amount 1"_s, u"save"_s},
         {u"no"_s},
         {u"result=Refused"_s, u"focus=LenghtItemsEdit"_s, u"db.lines=12"_s},
         {longBar.arg(u"19.00"_s, u"18"_s)}},
        {"a long bar confirmed is saved",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 19"_s, u"set Amount 1"_s, u"save"_s},
         {u"yes"_s},
         {u"result=Saved"_s, u"db.lines=13"_s, u"db.last.Length=19"_s},
         {longBar.arg(u"19.00"_s, u"18"_s)}},
        {"the stock bar itself is not asked about; the setting moves the limit",
         {u"maxBar 12.5"_s, u"add"_s, u"set ItemKey 12"_s, u"set Length 12.5"_s, u"set Amount 1"_s, u"save"_s,
          u"set ItemKey 12"_s, u"set Length 14"_s, u"set Amount 1"_s, u"save"_s},
         {u"no"_s},
         {u"result=Refused"_s, u"db.lines=13"_s, u"db.last.Length=12.5"_s},
         {longBar.arg(u"14.00"_s, u"12.5"_s)}},
        {"a spiral's length is its diameter: not asked about",
         {u"maxBar 0.5"_s, u"add"_s, u"set ItemKey 10"_s, u"set ShapeNum 999"_s, u"set Length 0.6"_s,
          u"spiral"_s, u"save"_s},
         {u"spiral 4 25"_s},
         {u"result=Saved"_s, u"db.lines=13"_s},
         {u"spiral 0 0"_s}},
        {"save refuses a bar longer than any",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 150"_s, u"set Amount 1"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"focus=LenghtItemsEdit"_s, u"db.lines=12"_s},
         {lengthBound}},
        {"save refuses a negative amount",
         {u"edit 1"_s, u"set Amount -10"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"state=Edit"_s, u"focus=AmountEdit"_s, u"db.first.Amount=10"_s,
          u"db.first.Weight=53.28"_s},
         {amountBound}},
        {"save refuses more pieces than a line holds",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 1"_s, u"set Amount 2000000"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"focus=AmountEdit"_s, u"db.lines=12"_s},
         {amountBound}},
        {"save refuses a weight no line has: 100 m × 10,000 × 0.888",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 100"_s, u"set Amount 10000"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"focus=AmountEdit"_s, u"db.lines=12"_s},
         {weightBound.arg(u"888000"_s)}},
        {"save refuses a weight typed in the change-weight dialog",
         {u"edit 1"_s, u"weight"_s, u"save"_s},
         {u"weight 1e308 weight"_s},
         {u"result=Refused"_s, u"state=Edit"_s, u"db.first.Weight=53.28"_s},
         {u"weight 53 offered=all"_s, weightBound.arg(u"1e+308"_s)}},
        {"save refuses a package past the last",
         {u"edit 1"_s, u"set PackgNum 1000"_s, u"save"_s},
         {},
         {u"result=Refused"_s, u"focus=PackgNumEdit"_s, u"db.first.PackgNum=1"_s},
         {packageBound}},
        {"the bounds themselves are saved (the long bar confirmed)",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 100"_s, u"set Amount 5000"_s, u"set PackgNum 999"_s,
          u"save"_s},
         {u"yes"_s},
         {u"result=Saved"_s, u"db.lines=13"_s, u"db.last.Length=100"_s, u"db.last.Weight=444000"_s,
          u"db.last.PackgNum=999"_s},
         {longBar.arg(u"100.00"_s, u"18"_s)}},
        {"status and colour lists are what the save writes",
         {u"edit 1"_s, u"status 2"_s, u"colour 5"_s, u"save"_s},
         {},
         {u"db.first.cFlag=2"_s, u"db.first.CartColor=5"_s, u"db.first.WorkerNum=7"_s},
         {}},
        {"unknown item",
         {u"add"_s, u"set Length 6"_s, u"set ItemKey 4321"_s},
         {},
         {u"ItemKey=0"_s, u"Weight=0"_s, u"Diameter=0"_s, u"focus=ItemKeyEdit"_s},
         {u"message: Item number not found"_s}},
        {"unknown shape: back to the straight bar, no editor",
         {u"add"_s, u"set ItemKey 12"_s, u"set ShapeNum 77"_s},
         {},
         {u"ShapeNum=0"_s, u"ShapeType=י"_s, u"focus=ShapeNumEdit"_s, u"lines=2"_s},
         {u"message: Shape not found"_s}},
        {"a number that is not one is refused",
         {u"edit 1"_s, u"set Length 6,5x"_s},
         {},
         {u"Length=6"_s, u"state=Browse"_s},
         {u"message: \"6,5x\" is not a number"_s}},
        {"amount change recomputes the weight",
         {u"edit 1"_s, u"set Amount 5"_s},
         {},
         {u"Weight=26.64"_s, u"RealWeight=26.64"_s, u"state=Edit"_s},
         {}},
        {"processing code חכ by hand: MultiShape 2; חמ: typed",
         {u"edit 1"_s, u"set ShapeType חכ"_s, u"check MultiShape=2"_s, u"set ShapeType חמ"_s,
          u"set MultiShape 3"_s},
         {},
         {u"MultiShape=3"_s, u"multiEnabled=1"_s, u"ShapeType=חמ"_s},
         {}},
        {"double stirrup from the catalogue: MultiShape 2",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 2"_s, u"set Amount 4"_s, u"set ShapeNum 20"_s},
         {u"editor 0"_s},
         {u"ShapeType=חכ"_s, u"MultiShape=2"_s, u"multiEnabled=0"_s},
         {u"editor shape=20 length=2.00 amount=4 diameter=12 impose=0"_s}},
        {"change length: 100 / (0.888 × 10), and the mode ends",
         {u"edit 1"_s, u"weight"_s, u"check Length=11.2613"_s, u"check Weight=100"_s, u"set Amount 5"_s},
         {u"weight 100 length"_s},
         {u"Length=11.2613"_s, u"Weight=50"_s, u"RealWeight=50"_s, u"changeWeightActive=0"_s},
         {u"weight 53 offered=all"_s}},
        {"change amount: 100 / (0.888 × 6)",
         {u"edit 1"_s, u"weight"_s},
         {u"weight 100 amount"_s},
         {u"Amount=18.7688"_s, u"Length=6"_s, u"Weight=100"_s, u"RealWeight=100"_s, u"state=Edit"_s},
         {u"weight 53 offered=all"_s}},
        {"change weight only",
         {u"edit 1"_s, u"weight"_s},
         {u"weight 60 weight"_s},
         {u"Amount=10"_s, u"Length=6"_s, u"Weight=60"_s, u"RealWeight=60"_s},
         {u"weight 53 offered=all"_s}},
        {"change weight not confirmed leaves the line",
         {u"edit 1"_s, u"weight"_s},
         {u"weight 0"_s},
         {u"Weight=53.28"_s, u"state=Browse"_s, u"changeWeightActive=0"_s},
         {u"weight 53 offered=all"_s}},
        {"zero divisor: the length cannot follow, the line is unchanged",
         {u"add"_s, u"set ItemKey 60"_s, u"set Length 6"_s, u"set Amount 10"_s, u"weight"_s},
         {u"weight 100 length"_s},
         {u"Length=6"_s, u"Weight=0"_s, u"Amount=10"_s, u"changeWeightActive=0"_s},
         {u"weight 0 offered=all"_s,
          u"message: The length cannot follow this weight: the weight per metre or the amount is 0. The line "
          u"is unchanged."_s}},
        {"zero divisor: the amount cannot follow a line without length",
         {u"add"_s, u"set ItemKey 12"_s, u"set Amount 10"_s, u"weight"_s},
         {u"weight 100 amount"_s},
         {u"Amount=10"_s, u"Weight=0"_s},
         {u"weight 0 offered=all"_s,
          u"message: The amount cannot follow this weight: the weight per metre or the length is 0. The line "
          u"is unchanged."_s}},
        {"spiral: amounts dialog, overlay, π in the weight",
         {u"add"_s, u"set ItemKey 10"_s, u"set ShapeNum 999"_s, u"set Length 0.6"_s, u"spiral"_s},
         {u"spiral 4 25"_s},
         {u"Amount=100"_s, u"line1=4    25   "_s, u"speralInfo=|4|x25"_s, u"overlay=-60-"_s,
          u"Weight=" + QString::number(spiral, 'g', 12), u"ShapeType=ס"_s},
         {u"spiral 0 0"_s}},
        {"spiral: change length divides by π",
         {u"add"_s, u"set ItemKey 10"_s, u"set ShapeNum 999"_s, u"set Length 0.6"_s, u"spiral"_s,
          u"weight"_s},
         {u"spiral 4 25"_s, u"weight 50 length"_s},
         {u"Length=" + QString::number(50 / (0.617 * 100 * std::numbers::pi), 'g', 12), u"Amount=100"_s,
          u"Weight=50"_s},
         {u"spiral 0 0"_s, u"weight 116 offered=all"_s}},
        {"mesh: change length is not offered and changes only the weight",
         {u"add"_s, u"set Amount 4"_s, u"set ItemKey 50"_s, u"weight"_s},
         {u"weight 150 length"_s},
         {u"Weight=150"_s, u"Amount=4"_s, u"Length=0"_s},
         {u"weight 126 offered=weight,amount"_s}},
        {"mesh: change amount is weight ÷ item weight",
         {u"add"_s, u"set Amount 4"_s, u"set ItemKey 50"_s, u"weight"_s},
         {u"weight 315 amount"_s},
         {u"Weight=315"_s, u"Amount=10"_s, u"Length=0"_s, u"changeWeightActive=0"_s},
         {u"weight 126 offered=weight,amount"_s}},
        {"unit item: change amount is weight ÷ item weight",
         {u"add"_s, u"set Amount 4"_s, u"set ItemKey 51"_s, u"weight"_s},
         {u"weight 10 amount"_s},
         {u"Weight=10"_s, u"Amount=8"_s, u"ShapeNum=889"_s},
         {u"weight 5 offered=weight,amount"_s}},
        {"pile without length: nothing opens",
         {u"add"_s, u"set ItemKey 12"_s, u"set ShapeNum 666"_s},
         {},
         {u"ShapeNum=666"_s, u"ShapeType=כל"_s, u"focus=LenghtItemsEdit"_s},
         {u"message: Cann't continue, bar length is missing"_s}},
        {"pile calculator cancelled on a new line: shape 0",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 12"_s, u"set ShapeNum 666"_s},
         {u"pile cancel"_s},
         {u"ShapeNum=0"_s, u"ShapeType=י"_s},
         {u"pile length=1200 shape=666"_s}},
        {"pile calculator completed: its text, the pile weight, labels and end marks",
         {u"add"_s, u"set ItemKey 12"_s, u"set Length 12"_s, u"set Amount 3"_s, u"set ShapeNum 666"_s},
         {u"pile done"_s},
         {u"ShapeNum=666"_s, u"Weight=406.1115"_s, u"RealWeight=406.1115"_s, u"lines=6"_s,
          u"txtPilesInfo=" + PileSummary, u"txtPilesInfo2=-60-"_s, u"overlay=S "_s, u"state=Insert"_s},
         {u"pile length=1200 shape=666"_s}},
        {"item and shape pickers",
         {u"add"_s, u"pickItem"_s, u"check focus=LenghtItemsEdit"_s, u"pickShape"_s},
         {u"pick 12"_s, u"pick 17"_s, u"editor 0"_s},
         {u"ItemKey=12"_s, u"ShapeNum=17"_s, u"focus=PackgNumEdit"_s},
         {u"pickItem"_s, u"pickShape"_s, u"editor shape=17 length=0.00 amount=0 diameter=12 impose=0"_s}},
        {"a focus request is taken once; an unknown item asks for the item box again",
         {u"add"_s, u"takeFocus"_s, u"check taken=ItemKeyEdit"_s, u"check focus=None"_s, u"set Amount 3"_s,
          u"takeFocus"_s, u"check taken=None"_s, u"set ItemKey 999"_s, u"takeFocus"_s},
         {},
         {u"taken=ItemKeyEdit"_s, u"focus=None"_s, u"ItemKey=0"_s},
         {u"message: Item number not found"_s}},
        {"closing an untouched new line asks nothing",
         {u"add"_s, u"set ItemsMemo x"_s, u"close"_s},
         {},
         {u"closed=1"_s, u"db.lines=12"_s, u"state=Browse"_s},
         {}},
        {"closing a typed line asks; No keeps it",
         {u"add"_s, u"set ItemKey 12"_s, u"close"_s},
         {u"no"_s},
         {u"closed=0"_s, u"state=Insert"_s, u"ItemKey=12"_s},
         {u"ask: Data been changed but not saved, do you want to close?"_s}},
    };
    // Every row is added once for each engine, with the engine in front of its name, so a failure
    // tells which database it came from. Both must give the same results and dialogs.
    for (const auto engine : {db::Engine::SqlCipher, db::Engine::Postgres}) {
        const char *prefix = engine == db::Engine::SqlCipher ? "sqlcipher" : "postgresql";
        // The name is passed as an argument to "%s" and not as the format itself, because addRow()
        // reads its first parameter like printf.
        for (const Row &r : rows)
            QTest::addRow("%s: %s", prefix, r.name)
                << int(engine) << r.steps << r.answers << r.expected << r.dialogs;
    }
}

// Runs one row: builds the twelve-line order afresh, plays the steps on a new editor, then checks
// the expected values, the dialog log and that the script was used up.
void TestOrderLineEditor::acceptance()
{
    QFETCH(int, engine);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, dialogs);

    // Declared before everything that uses it. Locals are destroyed in reverse, so the editor goes
    // first, then the dialogs, then the open database in f, and the scratch database last.
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    Fixture f;
    f.db = scratch.open();
    fill(f);
    // The current user is shared by the whole process, so it is set again for each row; otherwise
    // the right taken away by a "rights" step would still be missing in the next one. Number 7 is
    // the WorkerNum that saved lines must carry.
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());

    FakeDialogs fake;
    fake.answers = answers;
    orders::OrderLineEditor editor(*f.db, fake);
    // The order has to be set before the first step, since the steps open and add lines of that
    // order.
    editor.setOrder(f.order);
    QStringList changes;
    // Holds the outcome of the latest save; in a row with several saves the earlier outcomes are
    // overwritten and show only through the dialog log.
    QString result;
    bool moved = false;
    bool closed = false;
    QString taken;

    // Turns a name from a row into text. The names of the editor's state and of the test's own
    // variables are tried first, then the "db." prefixes, and whatever remains is taken as a field
    // of the line being edited.
    auto value = [&](const QString &name) -> QString {
        const auto &e = editor;
        if (name == u"changes"_s)
            return changes.join(u','); // taken during "add" only
        if (name == u"state"_s)
            return stateName(e.state());
        if (name == u"tag"_s)
            return QString::number(e.tag());
        if (name == u"lineNumber"_s)
            return QString::number(editor.lineNumber());
        if (name == u"lines"_s)
            return QString::number(e.shapeTextLines().size());
        // Index 1 is the second line of the shape text, after the header line; value() gives an
        // empty text when there is none.
        if (name == u"line1"_s)
            return e.shapeTextLines().value(1);
        if (name == u"focus"_s)
            return focusName(e.focus());
        if (name == u"taken"_s)
            return taken;
        if (name == u"itemsChanged"_s)
            return QString::number(e.itemsChanged());
        if (name == u"curPackgNum"_s)
            return QString::number(e.curPackgNum());
        if (name == u"readOnly"_s)
            return QString::number(int(e.shapeNumReadOnly()));
        if (name == u"multiEnabled"_s)
            return QString::number(int(e.multiShapeEnabled()));
        if (name == u"changeWeightActive"_s)
            return QString::number(int(e.changeWeightActive()));
        // A hidden label reads as empty, whatever text it still holds, so "txtInfo1=" checks what
        // the user would see. The other labels below follow the same rule.
        if (name == u"txtInfo1"_s)
            return e.picture().txtInfo1.visible ? e.picture().txtInfo1.text : QString();
        if (name == u"speralInfo"_s)
            return e.picture().speralInfo.visible ? e.picture().speralInfo.text : QString();
        if (name == u"txtPilesInfo"_s)
            return e.picture().txtPilesInfo.visible ? e.picture().txtPilesInfo.text : QString();
        if (name == u"txtPilesInfo2"_s)
            return e.picture().txtPilesInfo2.visible ? e.picture().txtPilesInfo2.text : QString();
        if (name == u"overlay"_s)
            return e.picture().overlay;
        if (name == u"last.Amount"_s)
            return QString::number(e.lastLineValues().amount);
        if (name == u"result"_s)
            return result;
        if (name == u"moved"_s)
            return QString::number(int(moved));
        if (name == u"closed"_s)
            return QString::number(int(closed));
        // Reads the database anew for every check, so the "db." names show what has been written
        // and not what the editor holds unsaved.
        db::OrderRepository repo(*f.db);
        if (name == u"db.lines"_s)
            return QString::number(repo.lineCount(f.order));
        // mid(8) cuts off "db.last." and mid(9) below cuts off "db.first."; the rest is a field
        // name for lineValue(). The twelve lines from fill() mean that the list has a first and a
        // last element.
        if (name.startsWith(u"db.last."_s))
            return lineValue(repo.lines(f.order).last(), name.mid(8));
        if (name.startsWith(u"db.first."_s))
            return lineValue(repo.lines(f.order).first(), name.mid(9));
        return lineValue(e.line(), name);
    };
    // Cuts at the first "=", so the expected text may contain further ones. QVERIFY2 inside a
    // lambda returns from the lambda alone: the calling code carries on and has to look at
    // currentTestFailed() if it must stop.
    auto check = [&](const QString &expectation, const QString &when) {
        const qsizetype eq = expectation.indexOf(u'=');
        const QString name = expectation.left(eq);
        const QString want = expectation.mid(eq + 1);
        const QString got = value(name);
        QVERIFY2(same(got, want),
                 qPrintable(u"%1 %2: \"%3\" instead of \"%4\""_s.arg(when, name, got, want)));
    };

    for (const QString &step : steps) {
        // Splits at every single space; the verbs below read their arguments by position, and
        // those that take free text join the words again.
        const QStringList w = step.split(u' ');
        const QString verb = w.first();
        if (verb == u"observe"_s) {
            // Must be set before "add", because the defaults are assigned inside showAdd(). It
            // collects field names in the order of assignment, a repeated one twice, as MultiShape
            // shows in the first row.
            editor.setFieldObserver([&](LineField field) {
                const QString n = orders::lineFieldName(field);
                if (!Computed.contains(n))
                    changes << n;
            });
        } else if (verb == u"add"_s) {
            // The last saved line is passed as the one current before, which is what F1 recalls
            // from and where Next and Prior start once the new line is dropped.
            editor.showAdd(f.keys.last());
            // Taken off straight away so that later steps do not add to the list of defaults.
            editor.setFieldObserver({});
        } else if (verb == u"edit"_s) {
            // Rows count lines from 1 and keys from 0.
            QVERIFY(editor.showEdit(f.keys.at(w.at(1).toInt() - 1)));
        } else if (verb == u"lengthFromShape"_s) {
            editor.setLengthFromShape(true);
        } else if (verb == u"maxBar"_s) {
            editor.setMaxBarLength(w.at(1).toDouble());
        } else if (verb == u"bulk"_s) {
            editor.setBulkLoad(true);
        } else if (verb == u"packauto"_s) {
            // The first flag turns automatic package numbers on, the second asks for a new number
            // for each line: "1 0" gives a new line the current package 3, "1 1" gives it 4 and,
            // after a save, the following one 5.
            editor.setPackAuto(w.at(1) == u"1"_s, w.at(2) == u"1"_s);
        } else if (verb == u"rights"_s) {
            // Starts from full rights and replaces a single one by the character given, so a
            // refusal can come from that right alone. "rights 1" is the setting with which save()
            // must refuse to touch a line in a document.
            base::CurrentUser::set(7, u"tester"_s,
                                   base::UserRights::withRight(base::UserRights::fullRights(),
                                                               base::UserRights::DeleteWeighingDoc,
                                                               w.at(1).at(0)));
        } else if (verb == u"set"_s) {
            const auto field = fieldNamed(w.at(1));
            QVERIFY2(field, qPrintable(step));
            // The words from the third on are joined again, so a value may contain spaces. It goes
            // in as typed text, which is how "6,5x" reaches the editor's own number check.
            editor.setField(*field, w.mid(2).join(u' '));
        } else if (verb == u"F1"_s) {
            // The name must be one that lineFieldName() knows, as the optional is read directly.
            editor.recall(*fieldNamed(w.at(1)));
        } else if (verb == u"status"_s) {
            editor.setStatusIndex(w.at(1).toInt());
        } else if (verb == u"colour"_s) {
            editor.setColourIndex(w.at(1).toInt());
        } else if (verb == u"plus"_s) {
            editor.nextPackage();
        } else if (verb == u"pickItem"_s) {
            editor.pickItem();
        } else if (verb == u"pickShape"_s) {
            editor.pickShape();
        } else if (verb == u"spiral"_s) {
            editor.openSpiralAmounts();
        } else if (verb == u"weight"_s) {
            editor.openChangeWeight();
        } else if (verb == u"save"_s) {
            // Refused leaves the line open in the editor. The rows see Saved after a new line and
            // SavedAndClose after an edited or duplicated one.
            const auto r = editor.save();
            result = r == orders::OrderLineEditor::SaveResult::Refused ? u"Refused"_s
                     : r == orders::OrderLineEditor::SaveResult::Saved ? u"Saved"_s
                                                                       : u"SavedAndClose"_s;
        } else if (verb == u"next"_s) {
            // Tells whether the editor went to another line, not whether the new line was dropped:
            // after Yes at the last line the new line is gone and moved is still 0.
            moved = editor.next();
        } else if (verb == u"prior"_s) {
            moved = editor.prior();
        } else if (verb == u"duplicate"_s) {
            editor.duplicate();
        } else if (verb == u"close"_s) {
            closed = editor.requestClose();
        } else if (verb == u"takeFocus"_s) {
            // Keeps the request that was taken, while the editor's own focus goes back to None; a
            // second call without a new request gives None.
            taken = focusName(editor.takeFocus());
        } else if (verb == u"check"_s) {
            // Checks a value between two steps, for states that later steps overwrite, such as the
            // 100 kg before the amount is set to 5. The words are joined again because the
            // expected text may contain spaces.
            check(w.mid(1).join(u' '), u"after \"%1\""_s.arg(steps.join(u"; "_s)));
            // The failure inside check() ended only the lambda, so the row is stopped here;
            // further steps on a wrong state would add misleading failures.
            if (QTest::currentTestFailed())
                return;
        } else {
            // A misspelt verb fails the row instead of being skipped.
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
    for (const QString &e : expected)
        check(e, u"at the end"_s);
    // Compared as a whole and in order, after the expected values, so that a request no row
    // foresaw is caught even when the line's fields came out right.
    QCOMPARE(fake.log, dialogs);
    // An answer left over means that a dialog the row counted on did not open, or opened in
    // another order than the script.
    QVERIFY2(fake.answers.isEmpty(), qPrintable(u"answers not used: "_s + fake.answers.join(u", "_s)));
}

// Runs without a GUI application: the dialogs are answered by FakeDialogs, so no window is needed.
// The .moc file below is included because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestOrderLineEditor)
#include "test_order_line_editor.moc"
