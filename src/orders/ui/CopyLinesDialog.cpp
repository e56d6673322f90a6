/*
 * Lists the lines of one order in a multi-select grid and copies the selected ones into another
 * order. Each showing loads the order last given to setSourceOrder, and done empties the grid
 * again. CopyBtnClick turns the selected rows into line keys, passes them with both order numbers
 * to CopyItems and keeps the number of copied lines for the caller. Database work runs inside
 * Messages::guard, with its results held in variables outside the guarded action. The dialog stays
 * open after a copy, so several can follow in one showing.
 */
#include "orders/ui/CopyLinesDialog.h"

#include "base/NumberFormat.h"
#include "db/OrderRepository.h"
#include "orders/CopyItems.h"
#include "orders/OrderLinesModel.h"
#include "orders/ui/LinesGridWidths.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"
#include "widgets/MultiSelectGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orders {

CopyLinesDialog::CopyLinesDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmCopyItems"_s);
    m_model = new OrderLinesModel(OrderLinesModel::copyColumns(), this);

    ItemsListGrid = new widgets::MultiSelectGrid(this);
    ItemsListGrid->setObjectName(u"ItemsListGrid"_s);
    ItemsListGrid->setModel(m_model);
    ItemsListGrid->setSumRole(OrderLinesModel::WeightRole);
    ItemsListGrid->horizontalHeader()->setStretchLastSection(true);
    // The first column already numbers the rows.
    ItemsListGrid->verticalHeader()->hide();
    connect(ItemsListGrid, &widgets::MultiSelectGrid::countersChanged, this, &CopyLinesDialog::showCounters);

    TargetOrderLbl = new QLabel(this);
    TargetOrderLbl->setObjectName(u"TargetOrderLbl"_s);
    TargetOrderNum = new QLineEdit(this);
    TargetOrderNum->setObjectName(u"TargetOrderNum"_s);
    // The pattern accepts an empty box as well as one to nine digits, so the largest target is
    // 999999999 and the later conversion cannot overflow.
    TargetOrderNum->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), TargetOrderNum));
    TargetOrderNum->setMaxLength(9);
    // An order number reads left to right in every language.
    TargetOrderNum->setLayoutDirection(Qt::LeftToRight);
    TargetOrderNum->setFixedWidth(TargetOrderNum->fontMetrics().horizontalAdvance(u"0000000000"_s) + 12);
    TargetOrderLbl->setBuddy(TargetOrderNum);

    // Takes the member pointer by reference and fills it. Auto-default is switched off so that a
    // button does not become the default merely by having the focus, which would take Enter away
    // from CopyBtn.
    auto makeButton = [this](QPushButton *&b, const QString &name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
    };
    makeButton(CopyBtn, u"CopyBtn"_s);
    makeButton(SelectAllBtn, u"SelectAllBtn"_s);
    makeButton(btnUnSelectAllBtn, u"btnUnSelectAllBtn"_s);
    connect(CopyBtn, &QPushButton::clicked, this, &CopyLinesDialog::CopyBtnClick);
    connect(SelectAllBtn, &QPushButton::clicked, ItemsListGrid, &widgets::MultiSelectGrid::selectAll);
    connect(btnUnSelectAllBtn, &QPushButton::clicked, ItemsListGrid,
            &widgets::MultiSelectGrid::clearSelection);

    chkAutoCheckBox = new QCheckBox(this);
    chkAutoCheckBox->setObjectName(u"chkAutoCheckBox"_s);
    // The box takes its first state from the grid before the signal is connected, so both start
    // out equal and nothing is written back.
    chkAutoCheckBox->setChecked(ItemsListGrid->autoUnselect());
    connect(chkAutoCheckBox, &QCheckBox::toggled, ItemsListGrid, &widgets::MultiSelectGrid::setAutoUnselect);

    lblSelected = new QLabel(this);
    lblSelected->setObjectName(u"lblSelected"_s);

    auto *selection = new QHBoxLayout;
    selection->addWidget(SelectAllBtn);
    selection->addWidget(btnUnSelectAllBtn);
    selection->addWidget(chkAutoCheckBox);
    selection->addStretch();
    selection->addWidget(lblSelected);
    auto *target = new QHBoxLayout;
    target->addWidget(TargetOrderLbl);
    target->addWidget(TargetOrderNum);
    target->addWidget(CopyBtn);
    target->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addWidget(ItemsListGrid, 1);
    main->addLayout(selection);
    main->addLayout(target);

    // Copying confirms the window: Enter in the list or on the switch copies too.
    CopyBtn->setDefault(true);
    using widgets::CommandKeys;
    CommandKeys::bind(CopyBtn, Qt::Key_F10);
    CommandKeys::bind(SelectAllBtn, QKeySequence(Qt::CTRL | Qt::Key_L));
    CommandKeys::bind(btnUnSelectAllBtn, QKeySequence(Qt::CTRL | Qt::Key_U));

    // The keyboard goes from the list to the target and the copy button first; the selection
    // buttons come after them, although the layout places them above.
    setTabOrder(ItemsListGrid, TargetOrderNum);
    setTabOrder(TargetOrderNum, CopyBtn);
    setTabOrder(CopyBtn, SelectAllBtn);
    setTabOrder(SelectAllBtn, btnUnSelectAllBtn);
    setTabOrder(btnUnSelectAllBtn, chkAutoCheckBox);

    widgets::EditKeys::install(this);
    // Installed after EditKeys, so it sees Enter first: Enter in the target number copies.
    TargetOrderNum->installEventFilter(this);

    // Runs after all controls exist, because it writes into them, and it measures the window once
    // the texts are in place.
    retranslate();
    showCounters(0, 0);
}

// Only stores the number; the lines are read at the next showing. Surrounding blanks are ignored,
// so " 123 " gives 123, while text that is not a number, such as "12a", gives 0.
void CopyLinesDialog::setSourceOrder(const QString &orderNumberText)
{
    bool ok = false;
    const qint64 n = orderNumberText.trimmed().toLongLong(&ok);
    m_sourceOrder = ok ? n : 0;
}

void CopyLinesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared at the start so that a showing without a copy does not report the count of an
    // earlier one.
    m_copiedCount = 0;
    ItemsListGrid->clearSelection();
    loadLines();
    TargetOrderNum->setText(u"0"_s);
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    ItemsListGrid->setFocus();
    // The first row becomes current so that the arrow keys have a starting point. NoUpdate keeps
    // it unselected, otherwise it would be copied without having been chosen.
    if (m_model->rowCount() > 0)
        ItemsListGrid->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
}

void CopyLinesDialog::loadLines()
{
    // Declared outside the guarded action: if the query fails the list is still empty, and the
    // grid then shows no rows instead of those of another order.
    QList<db::OrderLine> lines;
    widgets::Messages::guard(this, [&] { lines = db::OrderRepository(m_database()).lines(m_sourceOrder); });
    m_model->setLines(std::move(lines));
}

// Both accept and reject end here, so the rows are released on either way out. m_copiedCount is
// left alone because the caller reads it after exec.
void CopyLinesDialog::done(int result)
{
    ItemsListGrid->clearSelection();
    m_model->setLines({});
    QDialog::done(result);
}

void CopyLinesDialog::CopyBtnClick()
{
    const QList<int> rows = ItemsListGrid->selectedRows();
    if (rows.isEmpty()) {
        widgets::Messages::warning(this, tr("You must select at least one row"));
        return;
    }
    QList<qint64> keys;
    // Rows are only positions in this grid, so they are translated to the stored line keys, which
    // is what the copy works with.
    for (int row : rows)
        keys << m_model->line(row).ordrItemsKey;
    const qint64 target = TargetOrderNum->text().toLongLong(); // empty reads as 0

    CopyResult result;
    // A failure rolls the whole copy back and is shown with the engine's words.
    const bool ok = widgets::Messages::guard(
        this, [&] { result = CopyItems(m_database()).copy(m_sourceOrder, keys, target); });
    // The keys were taken above, so the selection can go whatever the outcome. A second Enter then
    // finds no rows and warns instead of copying the same lines twice.
    ItemsListGrid->clearSelection();
    if (!ok)
        return;
    // An unknown target leaves m_copiedCount as it was, so an earlier successful copy in this
    // showing is still reported. The number is selected for retyping.
    if (result.outcome == CopyResult::Outcome::NoSuchTarget) {
        widgets::Messages::warning(this, tr("Destination order number not exist !"));
        TargetOrderNum->setFocus();
        TargetOrderNum->selectAll();
        return;
    }
    // The count is replaced, not added to: copying 3 lines and then 2 leaves 2.
    m_copiedCount = result.copied;
    widgets::Messages::information(this, QString::number(result.copied) +
                                             tr("  Items been copied to order no. ") +
                                             QString::number(target) + tr("  Successfully"));
}

void CopyLinesDialog::showCounters(int count, double weight)
{
    lblSelected->setText(tr("Selected: %1 rows  ->  %2 kg")
                             .arg(QString::number(count), base::FormatNumber(u"#,##0"_s, weight)));
}

void CopyLinesDialog::sizeColumns()
{
    sizeLineColumns(*ItemsListGrid, *m_model);

    // A fixed dialog: the screen's height less 150, at least 600, as wide as its contents.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // An available height of 1040 gives 890, and 700 gives 600 because 550 is below the floor.
    // With no screen the stand-by value of 750 gives 600 as well.
    const int height = qMax(600, (s ? s->availableGeometry().height() : 750) - 150);
    setFixedSize(qMax(minimumSizeHint().width(), sizeHint().width()), height);
}

void CopyLinesDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool CopyLinesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TargetOrderNum && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            CopyBtnClick();
            // The key is consumed here; passed on, it could reach the default button and start the
            // copy a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CopyLinesDialog::retranslate()
{
    setWindowTitle(tr("Copy items to another order"));
    using enum LineColumn;
    m_model->setColumnTitles({
        {LineNum, tr("No.")},
        {Length, tr("Length")},
        {Amount, tr("Amount")},
        {ItemType, tr("Type")},
        {Diameter, tr("Diam.")},
        //: narrow column, abbreviated
        {ShapeType, tr("Process")},
        {Weight, tr("Weight")},
        //: narrow column, abbreviated
        {PackgNum, tr("Package")},
        {ItemsMemo, tr("Remarks")},
        {ShapeNum, tr("Shape")},
        {OrdrItemsKey, tr("Serial")},
    });
    m_model->retranslate();
    TargetOrderLbl->setText(tr("Target order No."));
    CopyBtn->setText(tr("Copy to order"));
    SelectAllBtn->setText(tr("Select all"));
    btnUnSelectAllBtn->setText(tr("Unselect"));
    chkAutoCheckBox->setText(tr("Auto Unselect"));
    chkAutoCheckBox->setToolTip(tr("Auto cancel selection"));
    // Taken from the grid and not reset, so a language change keeps the counters true to the
    // current selection.
    showCounters(ItemsListGrid->selectedCount(), ItemsListGrid->selectedSum());
    // The new titles can need other column widths, and the fixed window width depends on them.
    sizeColumns();
}

} // namespace orders
