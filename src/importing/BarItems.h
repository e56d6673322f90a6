#pragma once

#include "db/ItemRepository.h"

#include <QHash>
#include <QList>

#include <optional>

namespace importing {

// The item a customer's file means by a bar diameter, as both readers choose it: the standard bar of
// the diameter (its item code is the diameter), else the first ribbed bar of that diameter in code
// order. Built once per file, looked up per row.
class BarItems
{
public:
    explicit BarItems(const QList<db::Item> &items);

    std::optional<db::Item> forDiameter(int diameter) const;

private:
    QHash<int, db::Item> m_byDiameter;
};

} // namespace importing
