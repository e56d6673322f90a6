/*
 * Lists the remnant stock in a grid and lets a length or count be corrected in its cell or an
 * entry be removed. The grid is a copy of what reload() last read: an edit or removal goes to a
 * RemnantStock made for that one action, and reload() then draws the stored state again, also when
 * the change was refused. The entry's key travels in the item cell of its row, and m_filling lets
 * cellEdited() ignore cells written by reload().
 */
#include "cutting/ui/RemnantsWindow.h"

#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cutting {

namespace {

// Holds the stock entry's key on the cell in ItemColumn, the one place where keyOfRow() looks for
// it.
constexpr int KeyRole = Qt::UserRole + 1;

QTableWidgetItem *cell(const QVariant &value, bool editable)
{
    auto *item = new QTableWidgetItem;
    // The value goes in with its own type rather than as text, so the default delegate offers an
    // editor that fits it.
    item->setData(Qt::DisplayRole, value);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

} // namespace

RemnantsWindow::RemnantsWindow(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmRemnants"_s);
    grdRemnants = new QTableWidget(0, ColumnCount, this);
    grdRemnants->setObjectName(u"grdRemnants"_s);
    grdRemnants->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRemnants->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRemnants->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    grdRemnants->verticalHeader()->hide();
    // The item's name takes the room left; the figures keep to their width.
    grdRemnants->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdRemnants->horizontalHeader()->setSectionResizeMode(ItemColumn, QHeaderView::Stretch);
    connect(grdRemnants, &QTableWidget::itemChanged, this, &RemnantsWindow::cellEdited);

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(u"lblTotal"_s);

    btnRemove = new QPushButton(this);
    btnRemove->setObjectName(u"btnRemove"_s);
    widgets::CommandKeys::bind(btnRemove, Qt::Key_F8);
    connect(btnRemove, &QPushButton::clicked, this, &RemnantsWindow::removeSelected);
    btnRefresh = new QPushButton(this);
    btnRefresh->setObjectName(u"btnRefresh"_s);
    widgets::CommandKeys::bind(btnRefresh, Qt::Key_F5);
    connect(btnRefresh, &QPushButton::clicked, this, &RemnantsWindow::reload);
    btnClose = new QPushButton(this);
    btnClose->setObjectName(u"btnClose"_s);
    btnClose->setAutoDefault(false);
    widgets::CommandKeys::showKey(btnClose, Qt::Key_Escape);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *main = new QVBoxLayout(this);
    main->addWidget(grdRemnants, 1);
    main->addWidget(lblTotal);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnRemove);
    buttons->addWidget(btnRefresh);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    main->addLayout(buttons);
    setTabOrder(grdRemnants, btnRemove);
    setTabOrder(btnRemove, btnRefresh);
    setTabOrder(btnRefresh, btnClose);
    resize(760, 440);
    retranslate();
}

void RemnantsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Reading then would replace the cells, even one being edited.
    if (event->spontaneous())
        return;
    reload();
    grdRemnants->setFocus();
}

qint64 RemnantsWindow::keyOfRow(int row) const
{
    const QTableWidgetItem *item = grdRemnants->item(row, ItemColumn);
    return item ? item->data(KeyRole).toLongLong() : 0;
}

void RemnantsWindow::reload()
{
    // Taken before the rows are replaced, because the key finds the entry again even if its row
    // has moved.
    const qint64 selected = grdRemnants->currentRow() >= 0 ? keyOfRow(grdRemnants->currentRow()) : 0;
    QList<RemnantStock::Row> rows;
    // On an error the old rows stay, since the grid is not touched until the list has been read.
    if (!widgets::Messages::guard(this, [&] { rows = RemnantStock(m_database()).rows(); }))
        return;
    // Placing cells emits itemChanged as well; without this flag each length and count would be
    // taken for a correction.
    m_filling = true;
    grdRemnants->setRowCount(int(rows.size()));
    long long total = 0;
    int pieces = 0;
    // Row 0 unless the loop finds the earlier key: if that now stands at index 2, the cursor goes
    // there; if it is gone, the first row is taken. An empty list gives -1.
    int current = rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows.size(); ++i) {
        const RemnantStock::Row &r = rows.at(i);
        auto *item = cell(r.itemName.isEmpty() ? QString::number(r.remnant.itemKey)
                                               : u"%1 %2"_s.arg(r.remnant.itemKey).arg(r.itemName),
                          false);
        item->setData(KeyRole, r.remnant.key);
        grdRemnants->setItem(i, ItemColumn, item);
        grdRemnants->setItem(i, DiameterColumn, cell(r.diameter, false));
        grdRemnants->setItem(i, LengthColumn, cell(r.remnant.length, true));
        grdRemnants->setItem(i, CountColumn, cell(r.remnant.count, true));
        grdRemnants->setItem(i, OrderColumn, cell(r.remnant.fromOrder, false));
        grdRemnants->setItem(
            i, DateColumn,
            cell(r.remnant.date.isValid() ? r.remnant.date.toString(u"dd/MM/yyyy"_s) : QString(), false));
        // Widened before multiplying, so that a large entry does not overflow int. Entries of 2 x
        // 1500 mm and 3 x 2000 mm give 9000 mm and 5 pieces, shown as 9.00 m.
        total += (long long)r.remnant.length * r.remnant.count;
        pieces += r.remnant.count;
        if (r.remnant.key == selected)
            current = i;
    }
    m_filling = false;
    if (current >= 0)
        grdRemnants->setCurrentCell(current, LengthColumn);
    btnRemove->setEnabled(!rows.isEmpty());
    lblTotal->setText(
        tr("%1 offcuts, %2 m in all").arg(pieces).arg(QLocale().toString(total / 1000.0, 'f', 2)));
}

void RemnantsWindow::cellEdited(QTableWidgetItem *item)
{
    if (m_filling || (item->column() != LengthColumn && item->column() != CountColumn))
        return;
    const int row = item->row();
    bool okLength = false, okCount = false;
    const int length = grdRemnants->item(row, LengthColumn)->data(Qt::DisplayRole).toInt(&okLength);
    const int count = grdRemnants->item(row, CountColumn)->data(Qt::DisplayRole).toInt(&okCount);
    // The key is fixed now, since the row may belong to another entry by the time the queued call
    // runs.
    const qint64 key = keyOfRow(row);
    // The list is read again afterwards, which replaces the cell being edited: not inside its own signal.
    QMetaObject::invokeMethod(
        this,
        [this, key, length, count, valid = okLength && okCount] {
            // Text that is not a number gets its message from check(), and a message here keeps
            // correct() from running.
            QString problem = valid ? QString() : RemnantStock::check(-1, -1);
            if (problem.isEmpty())
                widgets::Messages::guard(
                    this, [&] { problem = RemnantStock(m_database()).correct(key, length, count); });
            if (!problem.isEmpty())
                widgets::Messages::warning(this, problem);
            // Runs after a refusal too, so the cell shows the stored figure again.
            reload();
        },
        Qt::QueuedConnection);
}

void RemnantsWindow::removeSelected()
{
    const int row = grdRemnants->currentRow();
    if (row < 0)
        return;
    const QString length = grdRemnants->item(row, LengthColumn)->text();
    if (!widgets::Messages::ask(this, tr("Remove the offcuts of %1 mm from the remnant stock?").arg(length)))
        return;
    // Still false after guard() succeeds means that the entry was no longer there, which is told
    // apart from an error.
    bool removed = false;
    if (widgets::Messages::guard(this, [&] { removed = RemnantStock(m_database()).remove(keyOfRow(row)); }) &&
        !removed)
        widgets::Messages::information(this, RemnantStock::goneText());
    reload();
}

void RemnantsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The total line and its number format are made in reload(), not in retranslate(). A
        // hidden window can wait, as showEvent() reads the list anyway.
        if (isVisible())
            reload();
    }
    QDialog::changeEvent(event);
}

void RemnantsWindow::retranslate()
{
    setWindowTitle(tr("Remnant stock"));
    // Labels go by position and follow the Column enum.
    grdRemnants->setHorizontalHeaderLabels(
        {tr("Item"), tr("Diameter"), tr("Length (mm)"), tr("Count"), tr("From order"), tr("Date")});
    btnRemove->setText(tr("Remove"));
    btnRefresh->setText(tr("Refresh"));
    btnClose->setText(tr("Close"));
}

} // namespace cutting
