#pragma once

#include "db/DatabaseSource.h"
#include "orders/OrderLineEditor.h"
#include "orders/ui/ItemEntryOpeners.h"
#include "shapes/MandrelDiameters.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace base {
class Settings;
}
namespace widgets {
class ColourList;
}

namespace orders {

class ItemEntryDialogs;
class ItemEntryPicture;
class ChangeWeightDialog;

// The item entry form: the lines of one order typed one after another (tag 0) or the order form's
// current line edited (tag 1). A thin view over OrderLineEditor: typed values go to the editor when a
// box is left (or before any command), and every control shows what the editor holds.
//   items.setOrder(orderKey); items.setTag(0); items.setCurrentLine(gridKey); items.setPackAuto(a, b);
//   items.exec(); if (items.itemsChanged() == 1) refreshTotals(); select(items.currentLineKey());
class ItemEntryWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemEntryWindow)

public:
    ItemEntryWindow(db::DatabaseSource database, const shapes::MandrelDiameters &mandrels,
                    const base::Settings &settings, QWidget *parent = nullptr);
    ~ItemEntryWindow() override;

    void setOpeners(ItemEntryOpeners openers);
    void setAnchor(QWidget *orderForm); // where it positions itself when shown
    void setTag(int tag);               // 0 add lines, 1 edit the current line
    int tag() const;
    void setOrder(qint64 orderKey);                          // sets CurPackgNum as well
    void setCurrentLine(std::optional<qint64> ordrItemsKey); // the order form's current line
    void setPackAuto(bool packAuto, bool addOne);
    void setPackageSort(bool on); // the order form's PackSort: Next, Prior and the line number follow it
    void setBulkLoad(bool on);
    bool bulkLoad() const { return m_bulkLoad; }
    int itemsChanged() const;
    int curPackgNum() const;
    std::optional<qint64> currentLineKey() const; // the saved line the form ended on
    OrderLineEditor &editor();                    // valid once the form has been shown or given an order

    // Esc and the close button: the editor decides whether the line may be left.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Box { ItemKey, Length, Amount, ShapeNum, PackgNum, ItemsMemo, ItemsCode, MultiShape };

    void buildControls();
    void retranslate();
    void updateCaption();
    OrderLineEditor &ensureEditor();
    void placeOverAnchor();

    // Typed text of a box goes to the editor; false when the editor refused it (the box shows the
    // line's value again and keeps the focus).
    bool commit(QLineEdit *edit);
    bool commitPending();
    void refresh();
    void focusBox(QWidget *box);
    // After an action: the control the editor names, or `otherwise`.
    void applyFocus(QWidget *otherwise = nullptr);
    bool boxKey(QLineEdit *edit, QKeyEvent *key);
    bool formKey(QKeyEvent *key);
    void guarded(const std::function<void()> &action);

    void btnDoneClick();
    void btnDuplicateClick();
    void NextBtnClick();
    void PriorBtnClick();
    void PkgPlusBtnClick();
    void EnabledTypeBtnClick();

    db::DatabaseSource m_database;
    shapes::MandrelDiameters m_mandrels;
    ChangeWeightDialog *m_changeWeight = nullptr;
    std::unique_ptr<ItemEntryDialogs> m_dialogs;
    std::unique_ptr<OrderLineEditor> m_editor;
    db::Database *m_editorDb = nullptr;
    QPointer<QWidget> m_anchor;

    int m_tag = 0;
    qint64 m_orderKey = 0;
    bool m_orderSet = false;
    std::optional<qint64> m_currentLine;
    bool m_packAuto = false;
    bool m_packAutoAddOne = false;
    bool m_packageSort = false;
    bool m_bulkLoad = false;
    bool m_lengthFromShape = false;
    double m_maxBarLength = OrderLineEditor::DefaultMaxBarLength;
    bool m_shown = false; // the caption follows the mode once the form has been shown
    QHash<QLineEdit *, LineField> m_fields;
    QHash<QLineEdit *, bool> m_typed; // boxes whose text the user changed since the last commit

    QLineEdit *ItemKeyEdit = nullptr;
    QLineEdit *LenghtItemsEdit = nullptr;
    QCheckBox *LenghtItemsChck = nullptr;
    QLineEdit *AmountEdit = nullptr;
    QLineEdit *ShapeNumEdit = nullptr;
    QLineEdit *PackgNumEdit = nullptr;
    QToolButton *PkgPlusBtn = nullptr;
    QLineEdit *ItemsMemoEdit = nullptr;
    QLineEdit *ItemsCode = nullptr;
    QLineEdit *MultiShape = nullptr;
    QCheckBox *DBRealW = nullptr;
    QComboBox *statusBOX = nullptr;
    widgets::ColourList *ColorBox = nullptr;
    QLineEdit *WeightEdit = nullptr;
    QLineEdit *DBEdit2 = nullptr;
    QLineEdit *DBEditD = nullptr;
    QComboBox *ShapeTypeBox = nullptr;
    QToolButton *EnabledTypeBtn = nullptr;
    QGroupBox *PicGroupBox = nullptr;
    ItemEntryPicture *PicPaintBox = nullptr;
    QPushButton *btnDone = nullptr;
    QPushButton *btnDuplicate = nullptr;
    QPushButton *NextBtn = nullptr;
    QPushButton *PriorBtn = nullptr;
    QLineEdit *LineNumEdit = nullptr;
    QHash<QString, QLabel *> m_labels;
};

} // namespace orders
