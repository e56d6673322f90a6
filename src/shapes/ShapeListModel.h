#pragma once

#include "db/ShapeRepository.h"

#include <QAbstractListModel>

namespace shapes {

// The catalogue as one row per shape in Code order, for the catalogue list's cards.
class ShapeListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapeListModel)

public:
    enum Role {
        CodeRole = Qt::UserRole + 1,
        TextRole,     // the shape text
        TypeCodeRole, // the short type code, empty for an empty text
        PositionRole, // 1-based place in the catalogue
    };

    explicit ShapeListModel(QObject *parent = nullptr);

    void setRows(QList<db::ShapeRow> rows);
    const QList<db::ShapeRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<db::ShapeRow> m_rows;
};

} // namespace shapes
