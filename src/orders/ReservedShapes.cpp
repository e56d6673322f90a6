/*
 * Finds a shape number's text: a catalogue row wins even for a reserved number, whose built-in
 * text is only the fallback.
 */
#include "orders/ReservedShapes.h"

#include "db/ShapeRepository.h"
#include "shapes/StarterCatalogue.h"

namespace orders {

std::optional<QString> catalogueShapeText(db::Database &db, int shapeNum)
{
    db::ShapeRepository shapes(db);
    if (const auto row = shapes.find(shapeNum))
        return row->linesInfo;
    return shapes::reservedShapeText(shapeNum);
}

} // namespace orders
