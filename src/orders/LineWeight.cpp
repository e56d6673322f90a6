/*
 * Computes line weights from the shape number, amount, length and weight per metre.
 * ComputeLineWeight() holds the formulas, and the CatalogueLineWeight() overloads choose which
 * weight goes into them.
 */
#include "orders/LineWeight.h"

#include "db/ItemRepository.h"
#include "db/OrderRows.h"
#include "shapes/PileData.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <numbers>

namespace orders {

namespace {

// A fixed-width field read as a decimal number; empty or not a number counts as 0.
double number(const QString &field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

double ComputeLineWeight(int shapeNum, double amount, double length, double itemWeight,
                         const QStringList &shapeLines)
{
    using namespace shapes::ReservedShapeNumbers;
    if (shapeNum == MeshItem || shapeNum == UnitItem)
        return amount * itemWeight;
    if (isSpiral(shapeNum))
        return amount * std::numbers::pi * length * itemWeight;
    if (shapeNum == Pile) {
        if (shapeLines.size() < 3)
            return 0;
        const auto d = shapes::PileData::read(shapeLines.at(2));
        const double n = number(d.barCount);
        const double s = number(d.weightPerMetre);
        const double q = number(d.spiralLength);
        const double k = number(d.strengtheningWeight);
        // With 8 bars, length 12, w 1.5, s 0.5, q 100, k 6 and amount 2 this is (144 + 50 + 6) × 2
        // = 400.
        return (n * length * itemWeight + s * q + k) * amount;
    }
    return amount * length * itemWeight;
}

double CatalogueLineWeight(const db::OrderLine &line, double w)
{
    if (line.shapeNum == shapes::ReservedShapeNumbers::Pile)
        return line.weight;
    // The empty shape text is enough here, since only the pile branch reads it and piles have
    // already returned.
    return ComputeLineWeight(line.shapeNum, line.amount, line.length, w, {});
}

double CatalogueLineWeight(db::Database &db, const db::OrderLine &line)
{
    return CatalogueLineWeight(line,
                               db::ItemRepository(db).weightPerMetre(line.itemKey).value_or(line.itemWeight));
}

} // namespace orders
