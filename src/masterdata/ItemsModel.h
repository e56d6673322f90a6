#pragma once

#include "db/ItemRepository.h"

#include <QAbstractTableModel>

#include <optional>

namespace db {
class Database;
}

namespace masterdata {

// The item catalogue for the items grid: the catalogue in item-code order (editable, one pending
// row at a time, written when the row is left) or the stock view of all items or of one.
// Every cell is edited as text (EditRole is the text to put in the editor); a value equal to the
// one shown changes nothing, so an editor opened and closed without typing never writes.
class ItemsModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsModel)

public:
    enum Column { ICode, ItemType, Diameter, IName, IWeight, IAmount, ColumnCount };
    enum class View { Catalogue = 0, StockAll = 1, StockOne = 2 };

    explicit ItemsModel(db::Database &db, QObject *parent = nullptr);

    View view() const { return m_view; }
    // Reloads in the view; the one-item stock view shows `code` only (nothing when -1).
    void setView(View view, int code = -1);
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable && m_view == View::Catalogue; }

    int codeAt(int row) const;
    int rowOfCode(int code) const;
    // Stored code of the row, -1 for a new row.
    bool hasPending() const { return m_pendingRow >= 0; }
    int pendingRow() const { return m_pendingRow; }
    // Why the last setData refused its value.
    QString lastError() const { return m_lastError; }

    // Writes the pending row. Returns why a row could not be written (no item number, a number that
    // another item has, the database's refusal with the engine's text after the explanation).
    // A refused change of a stored row is undone (the row shows what the database holds); a refused
    // new row stays pending so that its number can be corrected.
    QString post();
    // Drops the pending row's changes (a new row disappears).
    void cancelPending();
    // Appends a blank row and returns it (the grid moved below its last row).
    int appendRow();
    void removeItem(int row);

    // The item types a row may hold (the stored Hebrew codes).
    static QStringList itemTypes();
    // A stored type as the window's language shows it (P, R, M, W in English), and all of them.
    static QString itemTypeText(const QString &stored);
    static QStringList itemTypeTexts();
    // The stored code of a type typed as shown or as stored; empty for an ordinary bar, nullopt for
    // no type at all.
    static std::optional<QString> storedItemType(const QString &typed);
    // The refusal of an unknown type, naming the valid codes and what they mean.
    static QString itemTypeRefusal();
    // IWeight as shown ("0.000"), and as edited: the stored value, with three decimals at least.
    static QString weightText(double weight);
    static QString weightEditText(double weight);
    // Stock shown in whole kilograms with thousands separators.
    static QString stockText(double kg);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        db::Item item;
        double stock = 0;
        int storedCode = -1; // -1: not in the database yet
        bool touched = false;
    };

    db::Database &m_db;
    QList<Row> m_rows;
    View m_view = View::Catalogue;
    bool m_editable = true;
    int m_pendingRow = -1;
    Row m_saved; // the pending row as it was before its changes
    QString m_lastError;
};

} // namespace masterdata
