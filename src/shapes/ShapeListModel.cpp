/*
 * Serves a flat list of shape rows to Qt views; the type code is parsed from the shape text on
 * each request.
 */
#include "shapes/ShapeListModel.h"

#include "shapes/ShapeText.h"
#include "shapes/ShapeTypeNames.h"

using namespace Qt::StringLiterals;

namespace shapes {

ShapeListModel::ShapeListModel(QObject *parent) : QAbstractListModel(parent) {}

void ShapeListModel::setRows(QList<db::ShapeRow> rows)
{
    // The swap must lie between the two reset calls, so that views drop their old indexes.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ShapeListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children; answering the full count for a valid parent would make the list look
    // like a tree.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ShapeListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const db::ShapeRow &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case CodeRole:
        return r.code;
    case TextRole:
        return r.linesInfo;
    case TypeCodeRole: {
        const ShapeText t = ShapeText::fromMemo(r.linesInfo);
        // Checked before the type is read, because a missing type index would read as 0 and show
        // that type's code.
        if (r.linesInfo.trimmed().isEmpty() || !t.hasHeader())
            return QString();
        return ShapeTypeNames::shortCode(t.header().typeIndex());
    }
    case PositionRole:
        return index.row() + 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> ShapeListModel::roleNames() const
{
    return {{CodeRole, "code"}, {TextRole, "text"}, {TypeCodeRole, "typeCode"}, {PositionRole, "position"}};
}

} // namespace shapes
