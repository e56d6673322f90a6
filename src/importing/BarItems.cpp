/*
 * Fills one hash in two passes, so that a standard bar takes precedence over ribbed bars of its
 * diameter wherever it stands in the list.
 */
#include "importing/BarItems.h"

#include "shapes/LineCodes.h"

namespace importing {

BarItems::BarItems(const QList<db::Item> &items)
{
    for (const db::Item &i : items) {
        const bool bar =
            !shapes::LineCodes::isMeshItem(i.itemType) && !shapes::LineCodes::isUnitItem(i.itemType);
        if (bar && i.code == i.diameter && i.diameter > 0)
            m_byDiameter.insert(i.diameter, i);
    }
    // contains keeps the first ribbed bar and stops later ones; QHash::insert alone would replace
    // it with the last.
    for (const db::Item &i : items) {
        if (i.itemType == shapes::LineCodes::ribbedBarCode() && i.diameter > 0 &&
            !m_byDiameter.contains(i.diameter))
            m_byDiameter.insert(i.diameter, i);
    }
}

std::optional<db::Item> BarItems::forDiameter(int diameter) const
{
    const auto found = m_byDiameter.constFind(diameter);
    if (found == m_byDiameter.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace importing
