/*
 * Holds one order line while it is entered, recomputes what depends on each change, and stores the
 * line through OrderRepository. A typed field goes through assign, which writes it into m_line,
 * tells the observer and runs fieldChanged. That handler assigns further fields in turn, so one
 * change can pass through item lookup, weight, shape text and shape dialog. Flags for copying,
 * bulk loading, weight changes and shape numbers set by code switch parts of this off. The shape
 * text lives beside m_line in m_lines until save joins it in. setOrder has to come before a line
 * is added.
 */
#include "orders/OrderLineEditor.h"

#include "base/CurrentUser.h"
#include "base/NumberFormat.h"
#include "base/SharedRoutines.h"
#include "base/UserRights.h"
#include "base/ValueBounds.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "orders/LineWeight.h"
#include "orders/ReservedShapes.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"
#include "shapes/SpiralCounts.h"

#include <QVariant>

#include <numbers>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

namespace Reserved = shapes::ReservedShapeNumbers;

bool isPerPiece(int shapeNum)
{
    return shapeNum == Reserved::MeshItem || shapeNum == Reserved::UnitItem;
}

// A fixed-width count read as a whole number; empty or not a number counts as 0.
int wholeNumber(const QString &field)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Characters 11 and 12 of the first shape line, for the type comparison in refreshLabels. A
// shorter line gives an empty text, which matches no type there.
QString typeIndexText(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lines.first().mid(10, 2).trimmed();
}

// Length × 100 as a plain number: the spiral diameter in cm, without the noise of binary fractions.
QString centimetres(double lengthM)
{
    // Rounds to a hundredth of a centimetre: 0.45678 m becomes 4568 / 100 = 45.68. The g format
    // drops trailing zeros, so 0.45 m prints as 45.
    return QString::number(double(qRound64(lengthM * 10000.0)) / 100.0, 'g', 12);
}

} // namespace

QString lineFieldName(LineField field)
{
    switch (field) {
    case LineField::OrderNum:
        return u"OrderNum"_s;
    case LineField::ItemKey:
        return u"ItemKey"_s;
    case LineField::Length:
        return u"Length"_s;
    case LineField::Amount:
        return u"Amount"_s;
    case LineField::ShapeNum:
        return u"ShapeNum"_s;
    case LineField::ShapeType:
        return u"ShapeType"_s;
    case LineField::MultiShape:
        return u"MultiShape"_s;
    case LineField::Diameter:
        return u"Diameter"_s;
    case LineField::ItemType:
        return u"ItemType"_s;
    case LineField::ItemWeight:
        return u"ItemWeight"_s;
    case LineField::Weight:
        return u"Weight"_s;
    case LineField::RealWeight:
        return u"RealWeight"_s;
    case LineField::CanWeightBlns:
        return u"CanWeightBlns"_s;
    case LineField::PackgNum:
        return u"PackgNum"_s;
    case LineField::ItemsMemo:
        return u"ItemsMemo"_s;
    case LineField::ItemCode:
        return u"ItemCode"_s;
    case LineField::CFlag:
        return u"cFlag"_s;
    case LineField::CartColor:
        return u"CartColor"_s;
    case LineField::WKey:
        return u"WKey"_s;
    case LineField::WReady:
        return u"WReady"_s;
    case LineField::WorkerNum:
        return u"WorkerNum"_s;
    case LineField::InvNum:
        return u"InvNum"_s;
    }
    return {};
}

// ShapeSetByCode for the duration of one change the form makes itself; restored even when the
// change nests another.
class OrderLineEditor::ShapeSetByCodeScope
{
public:
    explicit ShapeSetByCodeScope(OrderLineEditor &e) : m_e(e), m_old(e.m_shapeSetByCode)
    {
        m_e.m_shapeSetByCode = true;
    }
    ~ShapeSetByCodeScope() { m_e.m_shapeSetByCode = m_old; }
    Q_DISABLE_COPY_MOVE(ShapeSetByCodeScope)

private:
    OrderLineEditor &m_e;
    bool m_old;
};

OrderLineEditor::OrderLineEditor(db::Database &db, OrderLineDialogs &dialogs) : m_db(db), m_dialogs(dialogs)
{
}

// The highest stored package becomes the current one, which appendLine gives to new lines when
// automatic packages are on.
void OrderLineEditor::setOrder(qint64 orderKey)
{
    m_orderKey = orderKey;
    m_curPackgNum = db::OrderRepository(m_db).maxPackage(orderKey);
}

void OrderLineEditor::setPackAuto(bool packAuto, bool addOne)
{
    m_packAuto = packAuto;
    m_packAutoAddOne = addOne;
}

// ---- showing, moving, the new line

void OrderLineEditor::showAdd(std::optional<qint64> currentKey)
{
    m_copying = false;
    m_changeWeightActive = false;
    m_tag = 0;
    // A line left from an earlier showing must not supply the recall values or become the line to
    // return to.
    m_hasLine = false;
    // The grid's current line is loaded only to be left again: appendLine takes its values for
    // recall and its key as the place cancelChanges goes back to.
    if (currentKey) {
        if (const auto l = db::OrderRepository(m_db).line(*currentKey)) {
            m_line = *l;
            m_hasLine = true;
        }
    }
    {
        ShapeSetByCodeScope byCode(*this);
        appendLine();
    }
    m_lastLoadedShape = m_line.shapeNum;
    m_focus = Focus::ItemKeyEdit;
    m_itemsChanged = -1;
}

bool OrderLineEditor::showEdit(qint64 ordrItemsKey)
{
    m_copying = false;
    m_changeWeightActive = false;
    const auto l = db::OrderRepository(m_db).line(ordrItemsKey);
    if (!l)
        return false;
    m_tag = 1;
    m_meshDescription.clear();
    arriveAtLine(*l);
    m_focus = Focus::ItemKeyEdit;
    m_itemsChanged = -1;
    return true;
}

// Keeps the values that recall can put into a later line. Without a line, the values remembered
// earlier stay.
void OrderLineEditor::leaveLine()
{
    if (!m_hasLine)
        return;
    m_last = {m_line.itemKey,  m_line.length,   m_line.amount,
              m_line.shapeNum, m_line.packgNum, m_line.itemsMemo};
}

// Replaces m_line as a whole instead of through assign, so the stored weights are not recomputed
// and no dialog opens. The picture comes last because it is built from m_line and m_lines.
void OrderLineEditor::arriveAtLine(const db::OrderLine &line)
{
    m_line = line;
    m_hasLine = true;
    m_state = State::Browse;
    m_lines = linesOrDefault(line.shapeInfo);
    // The line keeps its own shape text (with its lengths) until another number is chosen.
    m_lastLoadedShape = line.shapeNum;
    m_multiShapeEnabled = shapes::LineCodes::multiShapeTyped(line.shapeType);
    m_statusIndex = line.cFlag;
    m_colourIndex = line.cartColor;
    showShapePicture();
}

QStringList OrderLineEditor::linesOrDefault(const QString &shapeInfo)
{
    if (shapeInfo.trimmed().isEmpty())
        return shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
    return shapes::ShapeText::fromMemo(shapeInfo).lines();
}

// Starts a new line in memory; nothing is stored until save. The line being left has to be
// remembered before m_line is overwritten.
void OrderLineEditor::appendLine()
{
    leaveLine();
    // A line that was not stored has no key above 0 and cannot be returned to; cancelChanges then
    // falls back to the order's last line.
    m_returnKey = m_hasLine && m_line.ordrItemsKey > 0 ? std::optional(m_line.ordrItemsKey) : std::nullopt;
    m_line = db::OrderLine{};
    m_hasLine = true;
    m_state = State::Insert;
    m_multiShapeEnabled = false;
    m_statusIndex = 0;
    m_colourIndex = 0;

    // The defaults, in this order, each as a change of its field.
    m_lastLoadedShape = 0;
    m_meshDescription.clear();
    assign(LineField::CFlag, 0);
    assign(LineField::WorkerNum, int(base::CurrentUser::key()));
    assign(LineField::WReady, 0.0);
    assign(LineField::ItemKey, 0);
    {
        // With m_lengthFromShape on, even shape 0 would open the shape dialog if it were not
        // marked as set by code.
        ShapeSetByCodeScope byCode(*this);
        assign(LineField::ShapeNum, 0);
    }
    assign(LineField::OrderNum, m_orderKey);
    assign(LineField::Length, 0.0);
    assign(LineField::Amount, 0.0);
    assign(LineField::CartColor, 0);
    // The line joins the current package or opens a new one: with 4 as the highest stored package,
    // adding one gives 5.
    if (m_packAuto) {
        if (m_packAutoAddOne)
            runNextPackage();
        assign(LineField::PackgNum, m_curPackgNum);
    } else {
        assign(LineField::PackgNum, 0);
    }
    assign(LineField::MultiShape, 1);
    assign(LineField::ItemWeight, 0.0);
    assign(LineField::InvNum, qint64(-1));
    assign(LineField::CanWeightBlns, 1);
    // -1 means the line is on no loading document; save takes 0 and above as a document.
    assign(LineField::WKey, qint64(-1));
}

// A new line stays in Insert, which is how save knows to insert it instead of updating it.
void OrderLineEditor::beginEdit()
{
    if (m_state == State::Browse)
        m_state = State::Edit;
}

void OrderLineEditor::cancelChanges()
{
    // A new line gives way to the line it was started from or, when that is gone, to the last line
    // in the grid's order. In an order without lines, no line is held afterwards.
    if (m_state == State::Insert) {
        m_hasLine = false;
        std::optional<db::OrderLine> back;
        if (m_returnKey)
            back = db::OrderRepository(m_db).line(*m_returnKey);
        if (!back) {
            const auto all = db::OrderRepository(m_db).lines(m_orderKey, lineOrder());
            if (!all.isEmpty())
                back = all.last();
        }
        if (back)
            arriveAtLine(*back);
    } else if (m_state == State::Edit) {
        if (const auto saved = db::OrderRepository(m_db).line(m_line.ordrItemsKey))
            arriveAtLine(*saved);
        else
            m_hasLine = false;
    }
}

// Steps count from the line cancelChanges lands on: a new line started from the second of three
// lines steps forward to the third. At an edge the result is false, although a new line has by
// then given way to a stored one.
bool OrderLineEditor::step(int direction)
{
    db::OrderRepository repo(m_db);
    if (repo.lineCount(m_orderKey) == 0)
        return false; // nothing to step to: the new line stays as it is
    // A new line whose item, length, amount and shape are still 0 is dropped without a question.
    const bool untouchedNew = m_state == State::Insert && m_line.itemKey == 0 && m_line.length == 0 &&
                              m_line.amount == 0 && m_line.shapeNum == 0;
    if (hasUnsavedChanges() && !untouchedNew &&
        !m_dialogs.ask(tr("Data been changed but not saved, do you want to continue?"), QString()))
        return false;
    cancelChanges();
    // From here on the form edits stored lines, so the next save asks for closing instead of
    // starting another new line.
    m_tag = 1;
    const QList<db::OrderLine> all = repo.lines(m_orderKey, lineOrder());
    int at = -1;
    for (int i = 0; m_hasLine && i < all.size(); ++i) {
        if (all.at(i).ordrItemsKey == m_line.ordrItemsKey)
            at = i;
    }
    const int to = at + direction;
    if (at < 0 || to < 0 || to >= all.size())
        return false;
    leaveLine();
    arriveAtLine(all.at(to));
    return true;
}

// A new line is numbered after the stored ones: added to three lines, it is number 4. The number
// of a stored line depends on the sort order in use.
int OrderLineEditor::lineNumber()
{
    db::OrderRepository repo(m_db);
    if (m_state == State::Insert || !m_hasLine)
        return repo.lineCount(m_orderKey) + 1;
    return repo.lineNumber(m_orderKey, m_line.ordrItemsKey, lineOrder());
}

db::LineOrder OrderLineEditor::lineOrder() const
{
    return m_packageSort ? db::LineOrder::ByPackage : db::LineOrder::ByKey;
}

// ---- user changes

bool OrderLineEditor::setField(LineField field, const QString &text)
{
    const QString t = text.trimmed();
    QVariant value;
    // Reads the typed text into value. An empty box counts as 0; text that is not a number gets a
    // message and leaves the line unchanged.
    auto number = [&](bool whole) {
        if (t.isEmpty()) {
            value = whole ? QVariant(0) : QVariant(0.0);
            return true;
        }
        bool ok = false;
        if (whole) {
            const int v = t.toInt(&ok);
            value = v;
        } else {
            // The same reading of a typed decimal as every other window (comma or point, finite only).
            const auto v = base::ParseDecimal(t);
            ok = v.has_value();
            value = v.value_or(0.0);
        }
        if (!ok)
            m_dialogs.message(tr("\"%1\" is not a number").arg(t));
        return ok;
    };
    switch (field) {
    case LineField::ItemKey:
    case LineField::PackgNum:
    case LineField::CanWeightBlns:
        if (!number(true))
            return false;
        break;
    case LineField::ShapeNum:
        // The lock is tested first, so a locked shape box is refused without a message about the
        // number.
        if (m_shapeNumReadOnly || !number(true))
            return false;
        break;
    case LineField::MultiShape:
        if (!m_multiShapeEnabled || !number(true))
            return false;
        break;
    case LineField::Length:
    case LineField::Amount:
        if (!number(false))
            return false;
        break;
    case LineField::ItemsMemo:
        value = text.left(16);
        break;
    case LineField::ItemCode:
        value = text.left(6);
        break;
    case LineField::ShapeType:
        // Chosen by hand from the processing list: always one of the stored codes.
        if (const int index = shapes::LineCodes::processingIndex(text); index >= 0)
            value = shapes::LineCodes::processingCode(index);
        else
            return false;
        break;
    default:
        return false; // computed or set by the form only
    }
    // Reached only with an accepted value; a refused entry does not turn a browsed line into an
    // edited one.
    beginEdit();
    assign(field, value);
    return true;
}

// The index is kept beside the line until save copies it into cFlag. The colour index works the
// same way for cartColor.
void OrderLineEditor::setStatusIndex(int index)
{
    if (index < 0 || index >= shapes::LineCodes::StatusCount)
        return;
    beginEdit();
    m_statusIndex = index;
}

void OrderLineEditor::setColourIndex(int index)
{
    if (index < 0 || index >= shapes::LineCodes::TicketColourCount)
        return;
    beginEdit();
    m_colourIndex = index;
}

// Puts in the value of the line left last. It goes through assign like typed input, so a recalled
// item is looked up again and a recalled shape number can open the shape dialog.
void OrderLineEditor::recall(LineField field)
{
    QVariant value;
    switch (field) {
    case LineField::ItemKey:
        value = m_last.itemKey;
        break;
    case LineField::Length:
        value = m_last.length;
        break;
    case LineField::Amount:
        value = m_last.amount;
        break;
    case LineField::ShapeNum:
        if (m_shapeNumReadOnly)
            return;
        value = m_last.shapeNum;
        break;
    case LineField::PackgNum:
        value = m_last.packgNum;
        break;
    case LineField::ItemsMemo:
        value = m_last.itemsMemo;
        break;
    default:
        return;
    }
    beginEdit();
    assign(field, value);
}

// Counts from the stored lines, so asking twice before saving gives the same number: with 4 as the
// highest stored package, 5 both times.
void OrderLineEditor::runNextPackage()
{
    m_curPackgNum = db::OrderRepository(m_db).maxPackage(m_orderKey) + 1;
}

void OrderLineEditor::nextPackage()
{
    runNextPackage();
    beginEdit();
    assign(LineField::PackgNum, m_curPackgNum);
}

void OrderLineEditor::pickItem()
{
    const int code = m_dialogs.pickItem();
    if (code == -1)
        return;
    beginEdit();
    // The focus is set before the assignment because the handler may move it: an unknown item
    // sends it back to the item box.
    m_focus = Focus::LenghtItemsEdit;
    assign(LineField::ItemKey, code);
}

void OrderLineEditor::pickShape()
{
    if (m_shapeNumReadOnly)
        return;
    const int code = m_dialogs.pickShape();
    if (code == -1)
        return;
    beginEdit();
    // Set first here too: an unknown shape, or a pile without a length, claims the focus for
    // another box.
    m_focus = Focus::PackgNumEdit;
    assign(LineField::ShapeNum, code);
}

// ---- the fields and the handler

void OrderLineEditor::write(LineField field, const QVariant &v)
{
    db::OrderLine &l = m_line;
    switch (field) {
    case LineField::OrderNum:
        l.orderNum = v.toLongLong();
        break;
    case LineField::ItemKey:
        l.itemKey = v.toInt();
        break;
    case LineField::Length:
        l.length = v.toDouble();
        break;
    case LineField::Amount:
        l.amount = v.toDouble();
        break;
    case LineField::ShapeNum:
        l.shapeNum = v.toInt();
        break;
    case LineField::ShapeType:
        l.shapeType = v.toString();
        break;
    case LineField::MultiShape:
        l.multiShape = v.toInt();
        break;
    case LineField::Diameter:
        l.diameter = v.toInt();
        break;
    case LineField::ItemType:
        l.itemType = v.toString();
        break;
    case LineField::ItemWeight:
        l.itemWeight = v.toDouble();
        break;
    case LineField::Weight:
        l.weight = v.toDouble();
        break;
    case LineField::RealWeight:
        l.realWeight = v.toDouble();
        break;
    case LineField::CanWeightBlns:
        l.canWeightBlns = v.toInt();
        break;
    case LineField::PackgNum:
        l.packgNum = v.toInt();
        break;
    case LineField::ItemsMemo:
        l.itemsMemo = v.toString();
        break;
    case LineField::ItemCode:
        l.itemCode = v.toString();
        break;
    case LineField::CFlag:
        l.cFlag = v.toInt();
        break;
    case LineField::CartColor:
        l.cartColor = v.toInt();
        break;
    case LineField::WKey:
        l.wKey = v.toLongLong();
        break;
    case LineField::WReady:
        l.wReady = v.toDouble();
        break;
    case LineField::WorkerNum:
        l.workerNum = v.toInt();
        break;
    case LineField::InvNum:
        l.invNum = v.toLongLong();
        break;
    }
}

// The observer hears of the field before the handler runs, so computed fields can still hold old
// values at that moment. Each one the handler sets is reported by its own nested assign.
void OrderLineEditor::assign(LineField field, const QVariant &value)
{
    write(field, value);
    if (m_observer)
        m_observer(field);
    fieldChanged(field);
}

void OrderLineEditor::fieldChanged(LineField f)
{
    // duplicate copies finished values; the handler would overwrite some of them and could open
    // the shape dialog.
    if (m_copying)
        return;
    // Only the weight has an effect in this mode. The length or amount derived from it comes back
    // here and stops, so the typed weight is not replaced by a computed one.
    if (m_changeWeightActive) {
        if (f == LineField::Weight)
            recomputeFromWeight();
        return;
    }
    // Placed before the bulk-load test, so that lines filled by loadLine also get their MultiShape
    // from the shape type.
    if (f == LineField::ShapeType) {
        m_multiShapeEnabled = shapes::LineCodes::multiShapeTyped(m_line.shapeType);
        assign(LineField::MultiShape, shapes::LineCodes::multiShapeFor(m_line.shapeType));
    }
    if (m_bulkLoad)
        return;
    if (f == LineField::ItemKey || f == LineField::Length || f == LineField::Amount ||
        f == LineField::ShapeNum) {
        // False means a nested change of the item or shape number has already run the handler for
        // the new state, so the outer run must end.
        if (!itemAndWeight(f))
            return;
    }
    if (f == LineField::ShapeNum || f == LineField::Length) {
        if (!shapeStep(f))
            return;
    }
    // The dialog comes last, when text and type already belong to the new number. Shape 0 opens it
    // only if the length comes from the shape; -1 and numbers set by code do not.
    if (f == LineField::ShapeNum && (m_line.shapeNum != 0 || m_lengthFromShape) && m_line.shapeNum != -1 &&
        !m_shapeSetByCode)
        openShapeDialog();
}

// Returns false when the handler stops.
bool OrderLineEditor::itemAndWeight(LineField f)
{
    // Having no item is a valid state, so the result is true and a shape can still be chosen
    // before the item.
    if (m_line.itemKey == 0) {
        assign(LineField::Weight, 0.0);
        assign(LineField::RealWeight, 0.0);
        assign(LineField::Diameter, 0);
        assign(LineField::ItemType, QString());
        return true;
    }
    const auto item = db::ItemRepository(m_db).find(m_line.itemKey);
    if (!item) {
        // The nested change empties the item's fields and weights: a line without an item weighs nothing.
        assign(LineField::ItemKey, 0);
        m_focus = Focus::ItemKeyEdit;
        m_dialogs.message(tr("Item number not found"));
        return false;
    }
    if (f == LineField::ItemKey) {
        assign(LineField::Diameter, item->diameter);
        assign(LineField::ItemType, item->itemType);
        assign(LineField::ItemWeight, item->weight);
        m_shapeNumReadOnly = false;
        const bool mesh = shapes::LineCodes::isMeshItem(item->itemType);
        const bool unit = shapes::LineCodes::isUnitItem(item->itemType);
        if (mesh || unit) {
            // The name must be in place before the shape number is assigned: the nested shapeStep
            // writes it into the second shape line and then clears it.
            m_meshDescription = item->name;
            assign(LineField::ShapeNum, mesh ? Reserved::MeshItem : Reserved::UnitItem);
            m_shapeNumReadOnly = true;
            return false;
        }
        if (m_picture.txtInfo1.visible) {
            // The line held a mesh or unit item before: back to the straight bar.
            m_picture.txtInfo1 = {};
            m_meshDescription.clear();
            ShapeSetByCodeScope byCode(*this);
            // The nested change also computes the weight with the new item, so nothing is left for
            // the outer run.
            assign(LineField::ShapeNum, 0);
            return false;
        }
    }
    const double w = ComputeLineWeight(m_line.shapeNum, m_line.amount, m_line.length, item->weight, m_lines);
    assign(LineField::Weight, w);
    assign(LineField::RealWeight, m_line.weight);
    return true;
}

// Returns false when the handler stops.
bool OrderLineEditor::shapeStep(LineField f)
{
    if (f == LineField::ShapeNum) {
        // Reserved numbers have built-in texts, so the fall-back to 0 finds a shape at once.
        const auto text = catalogueShapeText(m_db, m_line.shapeNum);
        if (!text) {
            m_dialogs.message(tr("Shape not found"));
            {
                ShapeSetByCodeScope byCode(*this);
                assign(LineField::ShapeNum, 0);
            }
            m_focus = Focus::ShapeNumEdit;
            return false;
        }
        // A new line takes the catalogue's text every time, even for the same number; this is how
        // appendLine replaces the text of the line before it.
        if (m_state == State::Insert || m_line.shapeNum != m_lastLoadedShape)
            m_lines = shapes::ShapeText::fromMemo(*text).lines();
        m_lastLoadedShape = m_line.shapeNum;
        if (!m_meshDescription.isEmpty()) {
            // The description belongs in the second line, which a one-line catalogue text does not
            // have yet.
            while (m_lines.size() < 2)
                m_lines.append(QString());
            m_lines[1] = m_meshDescription;
        }
        // A missing text counts as type 0. Assigning the type also sets MultiShape and whether its
        // box accepts typing.
        const int typeIndex = m_lines.isEmpty() ? 0 : shapes::ShapeHeader::read(m_lines.first()).typeIndex();
        assign(LineField::ShapeType, shapes::LineCodes::processingCode(typeIndex));
    }
    // The description serves one shape change; kept longer, it would be written into the text of
    // the next shape.
    m_meshDescription.clear();
    showShapePicture();
    return true;
}

void OrderLineEditor::showShapePicture()
{
    // Rebuilds the picture from m_line and m_lines. Everything is emptied first because the
    // branches below and refreshLabels fill in only what the shape has.
    ShapePicture &p = m_picture;
    p.txtInfo1 = {};
    p.txtPilesInfo = {};
    p.txtPilesInfo2 = {};
    p.speralInfo = {};
    p.lines = m_lines;
    p.diameter = m_line.diameter;
    p.length = m_line.length;
    p.shapeNum = m_line.shapeNum;
    p.overlay.clear();
    if (Reserved::isSpiral(m_line.shapeNum)) {
        p.overlay = u"-"_s + centimetres(m_line.length) + u"-"_s;
        if (m_lines.size() > 1) {
            const auto counts = shapes::SpiralCounts::read(m_lines.at(1));
            const int poles = wholeNumber(counts.poles);
            const int turns = wholeNumber(counts.turns);
            // With 3 poles and 20 turns the text is |3|x20. A missing or unreadable count reads as
            // 0 and leaves the text hidden.
            if (poles >= 1 && turns > 0)
                p.speralInfo = {u"|%1|x%2"_s.arg(poles).arg(turns), true};
        }
    } else if (m_line.shapeNum == Reserved::Pile) {
        QString s = u"  "_s;
        // With exactly five lines, the fifth is both the first and the last section, so dashes
        // there give SE.
        if (m_lines.size() > 4) {
            // Lines 4 and on are the sections: a first or last one without spiral marks its end.
            if (m_lines.at(4).startsWith(u"--"_s))
                s[0] = u'S';
            if (m_lines.last().startsWith(u"--"_s))
                s[1] = u'E';
        }
        p.overlay = s;
    }
    refreshLabels();
}

void OrderLineEditor::refreshLabels()
{
    ShapePicture &p = m_picture;
    const QString type = typeIndexText(m_lines);
    if (type == u"3"_s || type == u"13"_s) {
        p.txtInfo1 = {m_lines.value(1), true};
    } else if (type == u"14"_s && m_lines.size() > 3) {
        // Line 3 is the section summary, line 2 the pile data with the spiral diameter at 11-13.
        p.txtPilesInfo = {m_lines.at(3), true};
        p.txtPilesInfo2 = {u"-"_s + m_lines.at(2).mid(10, 3).trimmed() + u"-"_s, true};
    }
    // txtInfo1 shows only for types 3 and 13, so its visibility serves as the lock on the shape
    // number. itemAndWeight also reads it to notice that the line held a mesh or unit item.
    m_shapeNumReadOnly = p.txtInfo1.visible;
}

// ---- the dialogs

void OrderLineEditor::openShapeDialog()
{
    const int n = m_line.shapeNum;
    // Runs on every way out, so ShapeSetByCode is false however the dialog ended and the next
    // typed number can open it again.
    struct ClearByCode
    {
        bool &flag;
        ~ClearByCode() { flag = false; }
    } clearAtEnd{m_shapeSetByCode};

    if (isPerPiece(n) || Reserved::isSpiral(n))
        return;
    if (n == Reserved::Pile) {
        // The calculator is given the bar length in centimetres (12 m as 1200), so it is not
        // opened without one. The line keeps the pile number.
        if (m_line.length == 0) {
            m_dialogs.message(tr("Cann't continue, bar length is missing"));
            m_focus = Focus::LenghtItemsEdit;
            return;
        }
        beginEdit();
        const auto r =
            m_dialogs.calculatePile({m_line.length * 100.0, m_lines.join(u"\r\n"_s), QString::number(n)});
        if (r.completed) {
            const auto item = db::ItemRepository(m_db).find(m_line.itemKey);
            const double w = item ? item->weight : 0.0;
            // The new text must be in place before the weight is computed, because
            // ComputeLineWeight is given m_lines.
            m_lines = shapes::ShapeText::fromMemo(r.text).lines();
            beginEdit();
            assign(LineField::Weight, ComputeLineWeight(n, m_line.amount, m_line.length, w, m_lines));
            assign(LineField::RealWeight, m_line.weight);
            showShapePicture();
        } else if (m_state == State::Insert) {
            // A new line goes back to shape 0 when the pile was not completed; a stored line keeps
            // the pile number.
            ShapeSetByCodeScope byCode(*this);
            assign(LineField::ShapeNum, 0);
        }
        return;
    }

    shapes::ShapeOrderRequest request;
    request.text = m_lines.join(u"\r\n"_s);
    request.barLengthM = QString::number(m_line.length, 'f', 2);
    request.amount = QString::number(m_line.amount, 'f', 0);
    request.diameter = QString::number(m_line.diameter);
    request.shapeNumber = n;
    request.imposeLength = m_lengthFromShape;
    const bool inserting = m_state == State::Insert;
    const auto r = m_dialogs.editShape(request);
    if (r.result == 1) {
        beginEdit();
        // Replaced before the length is assigned, since that assignment weighs the line and
        // redraws the picture from m_lines.
        m_lines = shapes::ShapeText::fromMemo(r.text).lines();
        showShapePicture();
        m_picture.overlay = u"0"_s;
        // The editor's length box stands for the line's Length: the line takes the length as typed
        // there, or the computed one when the shape imposes it, and weighs itself again.
        bool ok = false;
        const double typed = r.barLengthM.trimmed().toDouble(&ok);
        if (m_lengthFromShape && r.lengthM > 0)
            assign(LineField::Length, r.lengthM);
        else if (ok)
            assign(LineField::Length, typed);
        m_shapeNumReadOnly = m_picture.txtInfo1.visible;
    } else if (r.result == -1 && inserting) {
        // Only a new line loses its shape here. The 0 is marked as set by code so that the dialog
        // does not open again.
        m_dialogs.message(tr("The calculated length diffrent from input length, the shape will be canceled"));
        ShapeSetByCodeScope byCode(*this);
        assign(LineField::ShapeNum, 0);
    }
}

void OrderLineEditor::openSpiralAmounts()
{
    if (m_line.shapeNum != Reserved::SpiralOther)
        return;
    const auto counts = shapes::SpiralCounts::read(m_lines.value(1));
    const auto r = m_dialogs.spiralAmounts(wholeNumber(counts.poles), wholeNumber(counts.turns));
    if (!r.completed)
        return;
    beginEdit();
    bool ok = false;
    const double total = r.total.trimmed().toDouble(&ok);
    while (m_lines.size() < 2)
        m_lines.append(QString());
    // The counts are the first two fields of the second line. They go in before the amount,
    // because assigning the amount weighs the line with m_lines.
    m_lines[1] = base::PadField(r.poles, 5) + base::PadField(r.turns, 5);
    // A total that cannot be read becomes 0, which save refuses.
    assign(LineField::Amount, ok ? total : 0.0);
    // The counts changed too: the picture shows them.
    showShapePicture();
}

// The weight kept in the line comes before the catalogue's. When neither gives one, the 0 makes
// the divisor 0 and openChangeWeight refuses the change.
double OrderLineEditor::itemWeightForChange() const
{
    if (m_line.itemWeight != 0)
        return m_line.itemWeight;
    // Lines written without their weight per metre: the catalogue's.
    const auto item = db::ItemRepository(m_db).find(m_line.itemKey);
    return item ? item->weight : 0.0;
}

// The number that divides the new weight to give the length or the amount. At 2 kg per metre and
// 10 bars the length divides by 20, so 100 kg gives 5 m. Null when the divisor is 0.
std::optional<double> OrderLineEditor::changeWeightDivisor(ChangeWeightChoice choice) const
{
    const double w = m_changeWeightItemWeight;
    const int n = m_line.shapeNum;
    double d = 1;
    if (choice == ChangeWeightChoice::Length) {
        // A spiral's Length is its diameter: its weight multiplies by π, so the length divides by it.
        d = w * m_line.amount * (Reserved::isSpiral(n) ? std::numbers::pi : 1.0);
    } else if (choice == ChangeWeightChoice::Amount) {
        // By the piece, an item weight of 8 turns 40 kg into 5 pieces. A spiral of 0.4 m diameter
        // at 0.5 kg per metre divides by about 0.628, so 62.8 kg gives an amount of about 100.
        if (isPerPiece(n))
            d = w;
        else if (Reserved::isSpiral(n))
            d = m_line.length * std::numbers::pi * w;
        else
            d = w * m_line.length;
    }
    if (d == 0)
        return std::nullopt;
    return d;
}

// Called by fieldChanged once the typed weight is in m_line. It relies on the choice and item
// weight that openChangeWeight stored before assigning that weight.
void OrderLineEditor::recomputeFromWeight()
{
    if (m_changeWeightChoice == ChangeWeightChoice::Weight)
        return;
    const auto d = changeWeightDivisor(m_changeWeightChoice);
    if (!d)
        return; // refused before the weight was set
    const LineField target =
        m_changeWeightChoice == ChangeWeightChoice::Length ? LineField::Length : LineField::Amount;
    assign(target, m_line.weight / *d);
}

void OrderLineEditor::openChangeWeight()
{
    const int n = m_line.shapeNum;
    // A mesh or unit item has no length to follow, but its amount is weight ÷ item weight.
    const bool length = n != Reserved::Pile && !isPerPiece(n);
    const bool amount = n != Reserved::Pile;
    // Has to be on before the weight is assigned: it is what makes fieldChanged derive the length
    // or amount from the weight.
    m_changeWeightActive = true;
    const auto r = m_dialogs.changeWeight(QString::number(m_line.weight, 'f', 0), length, amount);
    if (r.weight > 0) {
        const bool offered = r.choice == ChangeWeightChoice::Length   ? length
                             : r.choice == ChangeWeightChoice::Amount ? amount
                                                                      : true;
        // A choice that was not offered counts as keeping length and amount; the typed weight is
        // still taken.
        m_changeWeightChoice = offered ? r.choice : ChangeWeightChoice::Weight;
        // Set before the divisor is tried, since changeWeightDivisor reads this member and not the
        // line's own field.
        m_changeWeightItemWeight = itemWeightForChange();
        if (m_changeWeightChoice != ChangeWeightChoice::Weight &&
            !changeWeightDivisor(m_changeWeightChoice)) {
            m_dialogs.message(m_changeWeightChoice == ChangeWeightChoice::Length
                                  ? tr("The length cannot follow this weight: the weight per metre or the "
                                       "amount is 0. The line is unchanged.")
                                  : tr("The amount cannot follow this weight: the weight per metre or the "
                                       "length is 0. The line is unchanged."));
        } else {
            beginEdit();
            assign(LineField::Weight, r.weight);
            assign(LineField::RealWeight, m_line.weight);
        }
    }
    // The mode ends with the dialog: every later change computes again.
    m_changeWeightActive = false;
}

// ---- saving, duplicating, closing

OrderLineEditor::SaveResult OrderLineEditor::save()
{
    // Decided by the item type, unlike isPerPiece, which goes by the shape number. The required
    // fields below are tested even on an unchanged line; bounds, questions and writing concern
    // only a changed one.
    const bool perPiece =
        shapes::LineCodes::isMeshItem(m_line.itemType) || shapes::LineCodes::isUnitItem(m_line.itemType);
    if (m_line.itemKey == 0) {
        m_dialogs.message(tr("Cann't modify, please add item"));
        m_focus = Focus::ItemKeyEdit;
        return SaveResult::Refused;
    }
    if (m_line.amount == 0) {
        m_dialogs.message(tr("Cann't modify, please insert amount"));
        m_focus = Focus::AmountEdit;
        return SaveResult::Refused;
    }
    if (m_line.length == 0 && !perPiece) {
        m_dialogs.message(tr("Cann't modify, please insert length"));
        m_focus = Focus::LenghtItemsEdit;
        return SaveResult::Refused;
    }
    // The bounds come first, so the long-bar question is not asked about a line that would be
    // refused anyway.
    if (hasUnsavedChanges() && (!withinBounds(perPiece) || !longBarAccepted(perPiece)))
        return SaveResult::Refused;
    if (hasUnsavedChanges()) {
        // Changing a line takes it off its loading document, which needs both the user's right and
        // a Yes. A refusal leaves the typed values in the form.
        if (m_line.wKey >= 0) {
            if (!base::CurrentUser::canEdit(base::UserRights::DeleteWeighingDoc)) {
                m_dialogs.message(tr("The current item is marked in a weighing document; updating it would "
                                     "remove the mark, and you have no right to do this!"));
                return SaveResult::Refused;
            }
            if (!m_dialogs.ask(tr("Current item already in weight document, this operation will remove it "
                                  "from the document, do you want to update?"),
                               u"Drusk-Bendwright"_s))
                return SaveResult::Refused;
            assign(LineField::WKey, qint64(-1));
        }
        // This runs the handler, so the weight is computed again and the picture redrawn before
        // the line is written.
        if (perPiece)
            assign(LineField::Length, 0.0);
        // Shape text, status and colour are kept outside m_line during editing and are copied in
        // just before the write. The user who saves becomes the line's worker.
        m_line.shapeInfo = m_lines.join(u"\r\n"_s);
        m_line.cFlag = m_statusIndex;
        m_line.workerNum = int(base::CurrentUser::key());
        m_line.cartColor = m_colourIndex;
        db::OrderRepository repo(m_db);
        // The new key is kept in the line, so a later change updates this row and appendLine can
        // use it as the line to return to.
        if (m_state == State::Insert)
            m_line.ordrItemsKey = repo.insertLine(m_line);
        else
            repo.updateLine(m_line);
        m_lastSavedKey = m_line.ordrItemsKey;
        m_state = State::Browse;
        m_itemsChanged = 1;
    }
    // An unchanged line gets here too: it closes the form or moves on to a new line without a
    // write.
    if (m_tag == 1)
        return SaveResult::SavedAndClose;
    {
        ShapeSetByCodeScope byCode(*this);
        appendLine();
    }
    m_focus = Focus::ItemKeyEdit;
    return SaveResult::Saved;
}

// Values no order line can hold are refused before anything is asked or written. A per-piece line's
// length is not checked: saving sets it to 0.
bool OrderLineEditor::withinBounds(bool perPiece)
{
    using Bounds = base::ValueBounds;
    const db::OrderLine &l = m_line;
    if (!perPiece && !Bounds::BarLength.contains(l.length)) {
        m_dialogs.message(tr("The length must be from %1 to %2 m; the line was not saved.")
                              .arg(Bounds::BarLength.lowText(), Bounds::BarLength.highText()));
        m_focus = Focus::LenghtItemsEdit;
        return false;
    }
    // The lower bound itself is refused. Because the comparison is negated, a NaN is refused as
    // well.
    if (!(l.amount > Bounds::Amount.low) || !Bounds::Amount.contains(l.amount)) {
        m_dialogs.message(tr("The amount must be above %1 and at most %2; the line was not saved.")
                              .arg(Bounds::Amount.lowText(), Bounds::Amount.highText()));
        m_focus = Focus::AmountEdit;
        return false;
    }
    // Length and amount can each be in range while together they make the line too heavy, so the
    // weight has its own check.
    if (!Bounds::LineWeight.contains(l.weight)) {
        m_dialogs.message(
            tr("The line would weigh %1 kg; a line weighs from %2 to %3 kg. Check the length and "
               "the amount; the line was not saved.")
                .arg(QString::number(l.weight, 'g', 15), Bounds::LineWeight.lowText(),
                     Bounds::LineWeight.highText()));
        m_focus = Focus::AmountEdit;
        return false;
    }
    if (!Bounds::Package.contains(l.packgNum)) {
        m_dialogs.message(tr("The package must be from %1 to %2; the line was not saved.")
                              .arg(Bounds::Package.lowText(), Bounds::Package.highText()));
        m_focus = Focus::PackgNumEdit;
        return false;
    }
    return true;
}

// A bar longer than any stock bar is almost always a typing slip (metres for centimetres): asked once.
// A spiral's Length is its diameter and a pile cage is made as a unit, so neither is asked.
bool OrderLineEditor::longBarAccepted(bool perPiece)
{
    // A length equal to the limit passes: with a limit of 12 m, 12 is accepted and 12.01 is asked
    // about.
    if (perPiece || Reserved::isSpiral(m_line.shapeNum) || m_line.shapeNum == Reserved::Pile ||
        m_line.length <= m_maxBarLength)
        return true;
    if (m_dialogs.ask(tr("The length %1 m is longer than the longest stock bar (%2 m). Save it anyway?")
                          .arg(base::FormatNumber(u"0.00"_s, m_line.length),
                               base::FormatNumber(u"0.##"_s, m_maxBarLength)),
                      QString()))
        return true;
    m_focus = Focus::LenghtItemsEdit;
    return false;
}

// Makes a new, unsaved line with the values of the stored one; save gives it its own key. A line
// that is new or changed has to be saved first.
bool OrderLineEditor::duplicate()
{
    if (hasUnsavedChanges()) {
        m_dialogs.message(tr("Cann't duplicate, please save first"));
        return false;
    }
    if (!m_hasLine)
        return false;
    const auto saved = db::OrderRepository(m_db).line(m_line.ordrItemsKey);
    if (!saved)
        return false;
    // Set before appendLine, which then loads no shape text: m_lines still holds the text of the
    // line being copied, and save writes it with the copy.
    m_copying = true;
    {
        ShapeSetByCodeScope byCode(*this);
        appendLine();
    }
    // The loading document, WReady and cFlag are not copied. They keep appendLine's -1, 0 and 0,
    // so the copy starts on no document.
    const db::OrderLine &s = *saved;
    assign(LineField::OrderNum, s.orderNum);
    assign(LineField::ItemKey, s.itemKey);
    assign(LineField::Length, s.length);
    assign(LineField::Amount, s.amount);
    assign(LineField::ShapeNum, s.shapeNum);
    assign(LineField::Diameter, s.diameter);
    assign(LineField::Weight, s.weight);
    assign(LineField::ShapeType, s.shapeType);
    assign(LineField::PackgNum, s.packgNum);
    assign(LineField::ItemsMemo, s.itemsMemo);
    m_line.lineNum = s.lineNum;
    assign(LineField::ItemType, s.itemType);
    assign(LineField::MultiShape, s.multiShape);
    assign(LineField::InvNum, s.invNum);
    assign(LineField::CanWeightBlns, s.canWeightBlns);
    m_line.shapeInfo = s.shapeInfo;
    assign(LineField::ItemWeight, s.itemWeight);
    assign(LineField::WorkerNum, s.workerNum);
    assign(LineField::CartColor, s.cartColor);
    assign(LineField::ItemCode, s.itemCode);
    assign(LineField::RealWeight, s.realWeight);
    m_copying = false;
    // The handler was off while the shape type was copied, so the state of the MultiShape box is
    // set here.
    m_multiShapeEnabled = shapes::LineCodes::multiShapeTyped(m_line.shapeType);
    m_focus = Focus::ItemKeyEdit;
    return true;
}

void OrderLineEditor::loadLine(const db::OrderLine &values, const QStringList &shapeLines)
{
    // Works in bulk-load mode only, where the handler stops after the shape type: no item or shape
    // is looked up and no dialog opens. Type and weight are therefore assigned explicitly below.
    if (!m_bulkLoad)
        return;
    beginEdit();
    assign(LineField::ItemKey, values.itemKey);
    assign(LineField::Diameter, values.diameter);
    assign(LineField::ItemType, values.itemType);
    assign(LineField::ItemWeight, values.itemWeight);
    assign(LineField::Length, values.length);
    assign(LineField::Amount, values.amount);
    assign(LineField::ShapeNum, values.shapeNum);
    // The shape text must be in place before the type is read from it and the weight is computed
    // with it.
    m_lines = shapeLines;
    m_lastLoadedShape = values.shapeNum;
    const int typeIndex = m_lines.isEmpty() ? 0 : shapes::ShapeHeader::read(m_lines.first()).typeIndex();
    assign(LineField::ShapeType, shapes::LineCodes::processingCode(typeIndex));
    assign(LineField::Weight,
           ComputeLineWeight(values.shapeNum, values.amount, values.length, values.itemWeight, m_lines));
    assign(LineField::RealWeight, m_line.weight);
    assign(LineField::ItemsMemo, values.itemsMemo.left(16));
    assign(LineField::ItemCode, values.itemCode.left(6));
}

// False keeps the form open with its values. Otherwise unsaved changes are dropped and the editor
// goes back to a stored line, if there is one.
bool OrderLineEditor::requestClose()
{
    const bool untouched =
        m_line.itemKey == 0 && m_line.length == 0 && m_line.amount == 0 && m_line.shapeNum == 0;
    if (hasUnsavedChanges() && !untouched &&
        !m_dialogs.ask(tr("Data been changed but not saved, do you want to close?"), QString()))
        return false;
    cancelChanges();
    return true;
}

} // namespace orders
