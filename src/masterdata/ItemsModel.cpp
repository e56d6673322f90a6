#include "masterdata/ItemsModel.h"

#include "base/NumberFormat.h"
#include "db/DbError.h"
#include "masterdata/InputCheck.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace masterdata {

ItemsModel::ItemsModel(db::Database &db, QObject *parent) : QAbstractTableModel(parent), m_db(db) {}

QStringList ItemsModel::itemTypes()
{
    return {u"ע"_s, u"מ"_s, u"ר"_s, u"ש"_s};
}

QString ItemsModel::itemTypeText(const QString &stored)
{
    // The stored codes stay Hebrew in every language; only what the grid shows changes.
    const QString t = stored.trimmed();
    if (t == u"ע")
        return tr("P", "item type: plain round bar");
    if (t == u"מ")
        return tr("R", "item type: ribbed bar");
    if (t == u"ר")
        return tr("M", "item type: mesh");
    if (t == u"ש")
        return tr("W", "item type: unit item");
    return t;
}

QStringList ItemsModel::itemTypeTexts()
{
    QStringList out;
    for (const QString &code : itemTypes())
        out << itemTypeText(code);
    return out;
}

std::optional<QString> ItemsModel::storedItemType(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty() || itemTypes().contains(t))
        return t;
    for (const QString &code : itemTypes()) {
        if (t.compare(itemTypeText(code), Qt::CaseInsensitive) == 0)
            return code;
    }
    return std::nullopt;
}

QString ItemsModel::itemTypeRefusal()
{
    const QStringList shown = itemTypeTexts();
    return tr("The type must be empty (an ordinary bar) or one of: %1, %2 (ordinary bars), %3 (mesh item), "
              "%4 (unit item).")
        .arg(shown.at(0), shown.at(1), shown.at(2), shown.at(3));
}

QString ItemsModel::weightText(double weight)
{
    return base::FormatNumber(u"0.000"_s, weight);
}

QString ItemsModel::weightEditText(double weight)
{
    // More decimals than three only when the stored value has them, so that nothing is rounded away.
    const QString three = weightText(weight);
    return three.toDouble() == weight ? three : QString::number(weight, 'g', 15);
}

QString ItemsModel::stockText(double kg)
{
    return base::FormatNumber(u"#,##0"_s, kg);
}

void ItemsModel::setView(View view, int code)
{
    beginResetModel();
    m_view = view;
    m_rows.clear();
    m_pendingRow = -1;
    db::ItemRepository repo(m_db);
    if (view == View::Catalogue) {
        for (const auto &i : repo.all())
            m_rows.append({i, 0, i.code, false});
    } else if (view == View::StockAll) {
        for (const auto &r : repo.stockAll())
            m_rows.append({r.item, r.stock, r.item.code, false});
    } else if (code != -1) {
        if (const auto r = repo.stockOne(code))
            m_rows.append({r->item, r->stock, r->item.code, false});
    }
    endResetModel();
}

int ItemsModel::codeAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).storedCode == -1)
        return -1;
    return m_rows.at(row).item.code;
}

int ItemsModel::rowOfCode(int code) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).storedCode == code)
            return r;
    }
    return -1;
}

QString ItemsModel::post()
{
    if (m_pendingRow < 0)
        return {};
    Row &row = m_rows[m_pendingRow];
    if (row.storedCode == -1 && !row.touched) {
        cancelPending();
        return {};
    }
    if (row.item.code == 0 && row.storedCode == -1)
        return tr("Item No. must be filled in.");
    const bool isNew = row.storedCode == -1;
    const int code = row.item.code;
    QString refusal;
    try {
        db::ItemRepository repo(m_db);
        if (code != row.storedCode && repo.exists(code))
            refusal = tr("Item No. %1 exists already.").arg(code);
        else if (isNew)
            repo.insert(row.item);
        else
            repo.update(row.storedCode, row.item);
    } catch (const db::DbError &e) {
        refusal = tr("The item could not be saved.") + u"\n"_s + e.message();
    }
    if (!refusal.isEmpty()) {
        if (isNew)
            return refusal + u' ' + tr("Correct the item number, or delete the row with Ctrl+Delete.");
        cancelPending();
        return refusal + u' ' + tr("The change was undone.");
    }
    row.storedCode = row.item.code;
    row.touched = false;
    m_pendingRow = -1;
    return {};
}

void ItemsModel::cancelPending()
{
    if (m_pendingRow < 0)
        return;
    const int r = m_pendingRow;
    m_pendingRow = -1;
    if (m_rows.at(r).storedCode == -1) {
        beginRemoveRows({}, r, r);
        m_rows.removeAt(r);
        endRemoveRows();
        return;
    }
    m_rows[r] = m_saved;
    emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
}

int ItemsModel::appendRow()
{
    const int r = int(m_rows.size());
    beginInsertRows({}, r, r);
    m_rows.append(Row());
    endInsertRows();
    m_pendingRow = r;
    m_saved = m_rows.at(r);
    return r;
}

void ItemsModel::removeItem(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    if (m_rows.at(row).storedCode != -1)
        db::ItemRepository(m_db).remove(m_rows.at(row).storedCode);
    if (m_pendingRow == row)
        m_pendingRow = -1;
    else if (m_pendingRow > row)
        --m_pendingRow;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

int ItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ItemsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &r = m_rows.at(index.row());
    const bool newBlank = r.storedCode == -1 && !r.touched;
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == ItemType)
            return int(Qt::AlignCenter);
        if (index.column() == IName)
            return int(Qt::AlignVCenter | Qt::AlignLeading);
        // Numbers at the right in every language.
        return int(Qt::AlignVCenter | Qt::AlignRight | Qt::AlignAbsolute);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const bool edit = role == Qt::EditRole;
    switch (index.column()) {
    case ICode:
        if (newBlank && r.item.code == 0)
            return edit ? QVariant(QString()) : QVariant();
        return edit ? QVariant(QString::number(r.item.code)) : QVariant(r.item.code);
    case ItemType:
        return itemTypeText(r.item.itemType);
    case Diameter:
        if (newBlank && r.item.diameter == 0)
            return edit ? QVariant(QString()) : QVariant();
        return edit ? QVariant(QString::number(r.item.diameter)) : QVariant(r.item.diameter);
    case IName:
        return r.item.name;
    case IWeight:
        if (newBlank && r.item.weight == 0)
            return edit ? QVariant(QString()) : QVariant();
        return edit ? weightEditText(r.item.weight) : weightText(r.item.weight);
    case IAmount:
        return stockText(r.stock);
    default:
        return {};
    }
}

bool ItemsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    m_lastError.clear();
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !isEditable())
        return false;
    const int r = index.row();
    if (m_pendingRow >= 0 && m_pendingRow != r)
        return false; // the other row must be posted first
    Row row = m_rows.at(r);
    const QString text = value.toString();
    InputCheck::Result check;
    switch (index.column()) {
    case ICode:
        check = InputCheck::integer(tr("Item No."), text, 10, 1, std::numeric_limits<qint32>::max(), true);
        if (check.ok())
            row.item.code = check.value.toInt();
        break;
    case ItemType: {
        const auto stored = storedItemType(text);
        if (!stored)
            check.error = itemTypeRefusal();
        else
            row.item.itemType = *stored;
        break;
    }
    case Diameter:
        check = InputCheck::integer(tr("Diameter"), text, 5, 0, 65535);
        if (check.ok())
            row.item.diameter = check.value.toInt();
        break;
    case IName:
        check = InputCheck::text(tr("Description"), text, InputCheck::width(u"Items"_s, u"IName"_s));
        if (check.ok())
            row.item.name = text;
        break;
    case IWeight:
        check = InputCheck::decimal(tr("Weight"), text);
        if (check.ok() && check.value.toDouble() < 0)
            check.error = tr("Weight cannot be negative.");
        if (check.ok())
            row.item.weight = check.value.toDouble();
        break;
    default:
        return false;
    }
    if (!check.ok()) {
        m_lastError = check.error;
        return false;
    }
    // The same value again (an editor opened and left as it was) is no change.
    if (row.item == m_rows.at(r).item)
        return true;
    if (m_pendingRow < 0) {
        m_pendingRow = r;
        m_saved = m_rows.at(r);
    }
    row.touched = true;
    m_rows[r] = row;
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(ColumnCount - 1));
    return true;
}

Qt::ItemFlags ItemsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditable() && index.column() != IAmount)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case ICode:
        return tr("Item No.");
    case ItemType:
        return tr("Type");
    case Diameter:
        return tr("Diameter");
    case IName:
        //: the item's description
        return tr("Description");
    case IWeight:
        return tr("Weight (kg/m)");
    case IAmount:
        return tr("Stock (kg)");
    default:
        return {};
    }
}

} // namespace masterdata
