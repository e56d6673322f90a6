#pragma once

#include "db/OrderRows.h"
#include "orders/OrderLineDialogs.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace db {
class Database;
}

namespace db {
enum class LineOrder;
}

namespace orders {

// The fields of an order line that the editor changes; each change runs the field-change handler.
enum class LineField {
    OrderNum,
    ItemKey,
    Length,
    Amount,
    ShapeNum,
    ShapeType,
    MultiShape,
    Diameter,
    ItemType,
    ItemWeight,
    Weight,
    RealWeight,
    CanWeightBlns,
    PackgNum,
    ItemsMemo,
    ItemCode,
    CFlag,
    CartColor,
    WKey,
    WReady,
    WorkerNum,
    InvNum,
};

// The stored name of a field ("ItemKey", "cFlag", ...).
QString lineFieldName(LineField field);

// The values F1 recalls: those of the line last left.
struct LastLineValues
{
    int itemKey = 0;
    double length = 0;
    double amount = 0;
    int shapeNum = 0;
    int packgNum = 0;
    QString itemsMemo;
};

// A label over the shape picture.
struct PictureLabel
{
    QString text;
    bool visible = false;
};

// What the window draws in PicPaintBox: DrawShape in order-line mode on these values, and the four
// labels over the picture.
struct ShapePicture
{
    QStringList lines;
    int diameter = 0;
    double length = 0;
    int shapeNum = 0;
    QString overlay;
    PictureLabel txtInfo1;      // mesh description
    PictureLabel txtPilesInfo;  // the pile's section summary
    PictureLabel txtPilesInfo2; // the pile's spiral diameter between dashes
    PictureLabel speralInfo;    // spiral poles and turns
};

// The order-line editor of the item entry form (ItemEntryWindow) without its window: the current line
// of one order and its state, the field-change handler with its nesting, the look-ups, weights, saving,
// stepping and duplicating. The window forwards what the user does and shows what this holds.
class OrderLineEditor final
{
    Q_DECLARE_TR_FUNCTIONS(orders::OrderLineEditor)

public:
    enum class State { Browse, Edit, Insert };
    // The control that takes the focus after an action.
    enum class Focus { None, ItemKeyEdit, LenghtItemsEdit, AmountEdit, ShapeNumEdit, PackgNumEdit };
    enum class SaveResult { Refused, Saved, SavedAndClose };

    OrderLineEditor(db::Database &db, OrderLineDialogs &dialogs);
    Q_DISABLE_COPY_MOVE(OrderLineEditor)

    // Inputs from the order form. setOrder() also sets CurPackgNum to the order's largest package.
    void setOrder(qint64 orderKey);
    qint64 orderKey() const { return m_orderKey; }
    void setPackAuto(bool packAuto, bool addOne);
    // The order form's grid sorted by package (PackSort): Next, Prior and the line number follow it.
    void setPackageSort(bool on) { m_packageSort = on; }
    bool packageSort() const { return m_packageSort; }
    // LenghtItemsChck: the shape editor imposes its length, and opens for shape 0 too.
    void setLengthFromShape(bool on) { m_lengthFromShape = on; }
    bool lengthFromShape() const { return m_lengthFromShape; }
    // Set while lines are appended in bulk: changes of item, length, amount and shape compute nothing.
    void setBulkLoad(bool on) { m_bulkLoad = on; }
    // The longest stock bar in metres (MaxBarLength): a longer bar is saved only when the user says so.
    void setMaxBarLength(double metres) { m_maxBarLength = metres; }
    static constexpr double DefaultMaxBarLength = 18.0;
    bool bulkLoad() const { return m_bulkLoad; }

    // Showing the form. Add mode (Tag 0) appends a new line, leaving `currentKey` (the order form's
    // current line, if any); edit mode (Tag 1) shows the saved line.
    void showAdd(std::optional<qint64> currentKey = std::nullopt);
    bool showEdit(qint64 ordrItemsKey);

    // The line and its state.
    const db::OrderLine &line() const { return m_line; }
    const QStringList &shapeTextLines() const { return m_lines; }
    State state() const { return m_state; }
    int tag() const { return m_tag; }
    int itemsChanged() const { return m_itemsChanged; }
    int curPackgNum() const { return m_curPackgNum; }
    const LastLineValues &lastLineValues() const { return m_last; }
    // The line number shown: the position in the order, or the number of lines + 1 for a new line.
    int lineNumber();
    bool hasUnsavedChanges() const { return m_state != State::Browse; }
    bool shapeNumReadOnly() const { return m_shapeNumReadOnly; }
    bool multiShapeEnabled() const { return m_multiShapeEnabled; }
    int statusIndex() const { return m_statusIndex; }
    int colourIndex() const { return m_colourIndex; }
    const ShapePicture &picture() const { return m_picture; }
    Focus focus() const { return m_focus; }
    // The focus request of the last actions, once: the window moves the focus and the request is spent,
    // so a later action that names no control leaves the focus where the user put it.
    Focus takeFocus() { return std::exchange(m_focus, Focus::None); }
    bool copying() const { return m_copying; }
    bool changeWeightActive() const { return m_changeWeightActive; }

    // Called after every change of a field, nested changes included, so the window can refresh.
    void setFieldObserver(std::function<void(LineField)> observer) { m_observer = std::move(observer); }

    // A value typed into a field's box. Numbers in numeric boxes (empty = 0); a text that is not a
    // number is refused with a message and changes nothing. Returns whether the value was taken.
    bool setField(LineField field, const QString &text);
    // The status and colour lists.
    void setStatusIndex(int index);
    void setColourIndex(int index);
    // F1 in a field's box: the value of the line last left.
    void recall(LineField field);
    // PkgPlusBtn and numeric-pad "+".
    void nextPackage();
    // Item lookup (double-click or F5 in ItemKeyEdit) and the shapes list (ShapeNumEdit).
    void pickItem();
    void pickShape();
    // F6 in ShapeNumEdit or a double-click on the picture.
    void openShapeDialog();
    // Double-click or Ctrl+Enter in AmountEdit (spirals 999 only).
    void openSpiralAmounts();
    // Double-click on WeightEdit.
    void openChangeWeight();

    // btnDone (F2). A changed line outside base::ValueBounds (length, amount, weight, package) is
    // refused with a message saying which value.
    SaveResult save();
    // NextBtn, PriorBtn: false when the line stayed where it was.
    bool next() { return step(+1); }
    bool prior() { return step(-1); }
    // btnDuplicate (F4).
    bool duplicate();
    // A close request: true when the form may close; the line's unsaved changes are then dropped.
    bool requestClose();

    // Bulk load only (setBulkLoad): the new line takes a loader's values, each as a change of its field
    // — the item with the diameter, item type and weight per metre its look-up copies, length, amount,
    // shape number, remark (16 characters) and customer's item code (6) — and `shapeLines` as its
    // shape text; the processing code follows the text's type index (and MultiShape the code), the
    // weight ComputeLineWeight. The loader looked the item and the shape up once for many lines.
    void loadLine(const db::OrderLine &values, const QStringList &shapeLines);
    // The key of the line the last save() wrote; 0 before any.
    qint64 lastSavedKey() const { return m_lastSavedKey; }

private:
    class ShapeSetByCodeScope;

    void appendLine();
    void leaveLine();
    db::LineOrder lineOrder() const;
    void arriveAtLine(const db::OrderLine &line);
    void cancelChanges();
    bool step(int direction);
    void beginEdit();
    void runNextPackage();

    void assign(LineField field, const QVariant &value);
    void write(LineField field, const QVariant &value);
    void fieldChanged(LineField field);
    bool itemAndWeight(LineField field);
    bool shapeStep(LineField field);
    void showShapePicture();
    void refreshLabels();
    void recomputeFromWeight();
    bool withinBounds(bool perPiece);
    bool longBarAccepted(bool perPiece);
    std::optional<double> changeWeightDivisor(ChangeWeightChoice choice) const;
    double itemWeightForChange() const;
    static QStringList linesOrDefault(const QString &shapeInfo);

    db::Database &m_db;
    OrderLineDialogs &m_dialogs;
    std::function<void(LineField)> m_observer;

    qint64 m_orderKey = 0;
    bool m_packageSort = false;
    bool m_packAuto = false;
    bool m_packAutoAddOne = false;
    bool m_lengthFromShape = false;
    bool m_bulkLoad = false;
    double m_maxBarLength = DefaultMaxBarLength;

    db::OrderLine m_line;
    QStringList m_lines;
    State m_state = State::Browse;
    bool m_hasLine = false;
    std::optional<qint64> m_returnKey; // the line an append left, where a cancel goes back to
    int m_tag = 0;
    int m_itemsChanged = -1;
    int m_curPackgNum = 0;
    LastLineValues m_last;
    int m_lastLoadedShape = 0;
    QString m_meshDescription;
    bool m_shapeSetByCode = false;
    bool m_copying = false;
    bool m_changeWeightActive = false;
    ChangeWeightChoice m_changeWeightChoice = ChangeWeightChoice::Weight;
    double m_changeWeightItemWeight = 0;
    bool m_shapeNumReadOnly = false;
    bool m_multiShapeEnabled = false;
    int m_statusIndex = 0;
    int m_colourIndex = 0;
    ShapePicture m_picture;
    Focus m_focus = Focus::None;
    qint64 m_lastSavedKey = 0;
};

} // namespace orders
