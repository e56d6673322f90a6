/*
 * Shows the items in a grid that serves as catalogue editor, as stock view or, with tag 1, as
 * picker. ShowItems() switches the view, and applyView() decides from the view, the tag and the
 * read-only flag whether cells may be edited. Typed text goes through the delegate into the model,
 * where a changed row stays pending until postPending() saves it. Leaving the row, adding an item,
 * switching the view and closing all go through postPending() and stop when it returns false.
 * m_moving marks cursor moves made by the code itself, so that they trigger no save.
 */
#include "masterdata/ui/ItemsWindow.h"

#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

namespace {

// Edits a cell as text; a value the field cannot hold is refused with the model's message and the
// cell keeps its value. An editor left as it was writes nothing.
class ItemsDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.column() == ItemsModel::ItemType) {
            // Editable, so that a typed letter reaches the model and an unknown one is explained.
            auto *box = new QComboBox(parent);
            box->setEditable(true);
            // The blank first entry is what setEditorData() falls back on for a cell whose text is
            // not in the list.
            box->addItem(QString());
            box->addItems(ItemsModel::itemTypeTexts());
            return box;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // findText() gives -1 for an unlisted text, which becomes 0, the blank entry. The edit
            // text is set afterwards, so the stored text is shown even when the list does not
            // contain it.
            box->setCurrentIndex(qMax(0, box->findText(index.data(Qt::EditRole).toString())));
            box->setEditText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        QString value;
        // Other editors are read through their Qt user property, which for a QLineEdit is its
        // text, so their exact type need not be known.
        if (auto *box = qobject_cast<QComboBox *>(editor))
            value = box->currentText();
        else
            value = editor->property(editor->metaObject()->userProperty().name()).toString();
        if (value == index.data(Qt::EditRole).toString())
            return;
        // The cast holds because this delegate is set only on the item grid, whose model is an
        // ItemsModel.
        auto *items = static_cast<ItemsModel *>(model);
        if (!items->setData(index, value) && !items->lastError().isEmpty())
            widgets::Messages::warning(editor->window(), items->lastError());
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Up and Down in a text cell finish the edit and move to the next row, as outside an edit.
        auto *line = qobject_cast<QLineEdit *>(object);
        // The combo box of the type column is not a QLineEdit, so there the arrows keep their
        // usual meaning of stepping through the list.
        if (line && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
                key->modifiers() == Qt::NoModifier) {
                auto *view = qobject_cast<QAbstractItemView *>(parent());
                // The value has to be in the model before the editor closes and the current row
                // changes, because leaving the row posts it.
                emit commitData(line);
                emit closeEditor(line, QAbstractItemDelegate::NoHint);
                if (view) {
                    QKeyEvent move(QEvent::KeyPress, key->key(), Qt::NoModifier);
                    // The event passes through the window's filter on the grid, so Down while
                    // typing in the last row appends an item as well.
                    QCoreApplication::sendEvent(view, &move);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

// The grid of the catalogue; it can commit the cell being typed before the row is posted.
class ItemsGrid final : public QTableView
{
public:
    using QTableView::QTableView;

    // Qt's view keeps state(), commitData() and closeEditor() protected, so this needs a subclass.
    // Without it, text still standing in an open editor would be missing from the row when it is
    // posted.
    void commitOpenEditor()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

ItemsWindow::ItemsWindow(DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmItems"_s);
    ItemsListGrid = new ItemsGrid(this);
    ItemsListGrid->setObjectName(u"ItemsListGrid"_s);
    // The grid is passed as parent because the delegate casts parent() back to the view when it
    // forwards the arrow keys.
    ItemsListGrid->setItemDelegate(new ItemsDelegate(ItemsListGrid));
    ItemsListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ItemsListGrid->installEventFilter(this);
    ItemsListGrid->setMinimumWidth(620);
    ItemsListGrid->horizontalHeader()->setStretchLastSection(true);
    ItemsListGrid->verticalHeader()->setDefaultSectionSize(ItemsListGrid->fontMetrics().height() + 8);
    // Picks only with tag 1; otherwise the edit triggers set in applyView() decide what a
    // double-click does.
    connect(ItemsListGrid, &QTableView::doubleClicked, this, [this] {
        if (m_tag == 1)
            pick();
    });

    auto makeButton = [this](QPushButton *&b, const char *name) {
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press
        // one of them.
        b->setAutoDefault(false);
    };
    makeButton(MlayOneBtn, "MlayOneBtn");
    makeButton(MlayAllBtn, "MlayAllBtn");
    makeButton(ShowAllBtn, "ShowAllBtn");
    makeButton(NewItemBtn, "NewItemBtn");
    connect(NewItemBtn, &QPushButton::clicked, this, &ItemsWindow::addItem);
    ItemsHintLbl = new QLabel(this);
    ItemsHintLbl->setObjectName(u"ItemsHintLbl"_s);
    ItemsHintLbl->setWordWrap(true);
    connect(MlayOneBtn, &QPushButton::clicked, this, [this] { ShowItems(2); });
    connect(MlayAllBtn, &QPushButton::clicked, this, [this] {
        if (widgets::Messages::ask(this, tr("This operation will take a while, do you want to continue?")))
            ShowItems(1);
    });
    connect(ShowAllBtn, &QPushButton::clicked, this, [this] { ShowItems(0); });
    widgets::CommandKeys::bind(NewItemBtn, Qt::Key_F1);
    widgets::CommandKeys::bind(MlayOneBtn, Qt::Key_F11);
    widgets::CommandKeys::bind(MlayAllBtn, QKeySequence(Qt::CTRL | Qt::Key_R));
    widgets::CommandKeys::bind(ShowAllBtn, QKeySequence(Qt::CTRL | Qt::Key_H));

    // Tab reaches the buttons in the order they stand.
    QWidget::setTabOrder(ItemsListGrid, NewItemBtn);
    QWidget::setTabOrder(NewItemBtn, MlayOneBtn);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(NewItemBtn);
    buttons->addWidget(MlayOneBtn);
    buttons->addWidget(MlayAllBtn);
    buttons->addWidget(ShowAllBtn);
    buttons->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addWidget(ItemsListGrid, 1);
    main->addWidget(ItemsHintLbl);
    main->addLayout(buttons);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // An available height of 1040 gives 890 and one of 700 gives the minimum of 600. Without a
    // screen, 750 - 150 also gives 600.
    const int height = qMax(600, (screen ? screen->availableGeometry().height() : 750) - 150);
    resize(680, height);
    retranslate();
}

ItemsWindow::~ItemsWindow() = default;

void ItemsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared on showing, so that closing without a pick does not leave the code of an earlier
    // one.
    m_retICode = -1;
    widgets::Messages::guard(this, [this] {
        // The model is made on the first show and then kept. The connection must follow
        // setModel(), because that call gives the grid a new selection model.
        if (!m_model) {
            m_model = std::make_unique<ItemsModel>(m_database());
            ItemsListGrid->setModel(m_model.get());
            connect(ItemsListGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    &ItemsWindow::currentRowChanged);
        }
    });
    const bool picker = m_tag == 1;
    MlayOneBtn->setEnabled(!picker);
    MlayAllBtn->setEnabled(!picker);
    ShowAllBtn->setEnabled(!picker);
    ItemsListGrid->setSelectionBehavior(picker ? QAbstractItemView::SelectRows
                                               : QAbstractItemView::SelectItems);
    ShowItems(0);
    ItemsListGrid->setFocus();
}

void ItemsWindow::ShowItems(int view)
{
    // Still null when showEvent() could not create the model.
    if (!m_model)
        return;
    // A row in progress is settled before the view changes under it. This also has to precede the
    // wait cursor, since returning after that point would leave the cursor overridden.
    if (!postPending())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The item's code is remembered instead of its row, since the item may stand elsewhere in the
    // new view. If it is not found, a negative row becomes 0 and the first row is made current.
    const int code = m_model->codeAt(ItemsListGrid->currentIndex().row());
    widgets::Messages::guard(this, [&] { m_model->setView(ItemsModel::View(view), code); });
    applyView();
    const int row = m_model->rowOfCode(code);
    ItemsListGrid->setCurrentIndex(m_model->index(qMax(0, row), ItemsModel::ICode));
    QApplication::restoreOverrideCursor();
}

void ItemsWindow::applyView()
{
    const bool stock = m_model->view() != ItemsModel::View::Catalogue;
    // Editing needs all three: the catalogue view, a tag other than 1 and no read-only flag. The
    // lines below read the result back from the model, so this comes first.
    m_model->setEditable(!stock && m_tag != 1 && !m_readOnly);
    // A cell opens for editing only when the user asks: typing, F2, Enter or a double click. Moving
    // with the arrows never opens an editor, so an arrow key can never change a value.
    ItemsListGrid->setEditTriggers(m_model->isEditable() ? QAbstractItemView::EditKeyPressed |
                                                               QAbstractItemView::AnyKeyPressed |
                                                               QAbstractItemView::DoubleClicked
                                                         : QAbstractItemView::NoEditTriggers);
    NewItemBtn->setVisible(m_model->isEditable());
    ItemsHintLbl->setVisible(m_model->isEditable());
    ItemsListGrid->setColumnHidden(ItemsModel::IAmount, !stock);
    ItemsListGrid->resizeColumnsToContents();
    // Must follow resizeColumnsToContents(), which would overwrite the width. The name is narrower
    // in the stock views, where the amount column takes room too.
    ItemsListGrid->setColumnWidth(ItemsModel::IName, stock ? 130 : 200);
}

// True tells the caller to go on: there is no model, nothing was pending, or the row has been
// settled. False means that saving failed or the row is still pending, and the caller must not
// move away from it.
bool ItemsWindow::postPending()
{
    if (!m_model)
        return true;
    // Committing the open cell may itself create the pending change, so it has to come before the
    // hasPending() test.
    ItemsListGrid->commitOpenEditor();
    if (!m_model->hasPending())
        return true;
    QString message;
    if (!widgets::Messages::guard(this, [&] { message = m_model->post(); }))
        return false;
    if (!message.isEmpty())
        widgets::Messages::warning(this, message);
    // A refused change of a stored row was undone: nothing is left to save.
    return !m_model->hasPending();
}

void ItemsWindow::addItem()
{
    // postPending() stands last in the test, so nothing is saved when no row can be added, and the
    // row in progress is settled before another starts.
    if (!m_model || !m_model->isEditable() || !postPending())
        return;
    const int row = m_model->appendRow();
    const QModelIndex code = m_model->index(row, ItemsModel::ICode);
    // Without the flag, currentRowChanged() could take this move for the user leaving a row and
    // try to post it.
    m_moving = true;
    ItemsListGrid->setCurrentIndex(code);
    m_moving = false;
    ItemsListGrid->setFocus();
    ItemsListGrid->edit(code);
}

void ItemsWindow::currentRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Only a move from the pending row to another one counts. With row 4 pending, going from 4 to
    // 5 posts it, while going from 2 to 3 or back to 4 does not.
    if (m_moving || !m_model || !m_model->hasPending() || current.row() == m_model->pendingRow())
        return;
    if (!previous.isValid() || previous.row() != m_model->pendingRow())
        return;
    if (!postPending()) {
        // The row stays in edit: back to it, current cell and highlight. A click selects its cell only
        // after the current one changed, so the highlight is put back once more after the click.
        const QPersistentModelIndex back = previous;
        // A persistent index follows its row if rows are inserted or removed before the timer
        // fires. The checks run again on each call because by then the row may no longer be
        // pending.
        const auto goBack = [this, back] {
            if (!back.isValid() || !m_model || !m_model->hasPending())
                return;
            m_moving = true;
            ItemsListGrid->selectionModel()->setCurrentIndex(back, QItemSelectionModel::ClearAndSelect);
            m_moving = false;
        };
        goBack();
        QTimer::singleShot(0, this, goBack);
    }
}

void ItemsWindow::pick()
{
    // A code of -1 stands for no item, and the dialog then stays open.
    const int code = m_model ? m_model->codeAt(ItemsListGrid->currentIndex().row()) : -1;
    if (code == -1)
        return;
    // Stored before accept(), which closes the dialog through done().
    m_retICode = code;
    accept();
}

void ItemsWindow::deleteCurrent()
{
    const int row = ItemsListGrid->currentIndex().row();
    // Tested before the question, so the user is not asked about a row that cannot be deleted.
    if (!m_model || !m_model->isEditable() || row < 0)
        return;
    if (!widgets::Messages::ask(this, tr("Delete record?")))
        return;
    widgets::Messages::guard(this, [&] { m_model->removeItem(row); });
}

bool ItemsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ItemsListGrid || event->type() != QEvent::KeyPress || !m_model)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (m_tag == 1)
            pick();
        else if (m_model->isEditable() && ItemsListGrid->currentIndex().isValid())
            ItemsListGrid->edit(ItemsListGrid->currentIndex());
        // Consumed even when nothing could be picked or edited, so Enter does not travel on from
        // the grid to the dialog.
        return true;
    }
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
        addItem();
        return true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
        deleteCurrent();
        return true;
    }
    // With 5 rows, Down on row 4 appends row 5. In an empty grid the current row is -1 and equals
    // 0 - 1, so Down starts the first item there.
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && m_model->isEditable() &&
        ItemsListGrid->currentIndex().row() == m_model->rowCount() - 1) {
        // Moving below the last row appends a new one (the previous row is posted first).
        if (!postPending())
            return true;
        const int row = m_model->appendRow();
        // Guarded as in addItem(), but no editor is opened: the first character typed does that
        // through the edit triggers.
        m_moving = true;
        ItemsListGrid->setCurrentIndex(m_model->index(row, ItemsModel::ICode));
        m_moving = false;
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Both accept() and reject() end here. Returning early skips QDialog::done(), so the dialog stays
// visible and its exec() loop keeps running.
void ItemsWindow::done(int result)
{
    // A row being typed is saved on closing; when it cannot be, the window stays open.
    if (!postPending())
        return;
    QDialog::done(result);
}

void ItemsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ItemsWindow::retranslate()
{
    setWindowTitle(tr("Items"));
    MlayOneBtn->setText(tr("Stock balance calculation for selected item"));
    MlayAllBtn->setText(tr("Calc for all"));
    ShowAllBtn->setText(tr("Show all"));
    NewItemBtn->setText(tr("New item"));
    ItemsHintLbl->setText(
        tr("To add an item press \"New item\", Insert, or Down on the last row. Type in a cell, "
           "or press F2 or Enter, to change it; moving to another row saves the row. "
           "Ctrl+Delete deletes the current item."));
}

} // namespace masterdata
