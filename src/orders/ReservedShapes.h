#pragma once

#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace orders {

// The shape text an order line takes for a shape number: the catalogue row's text; for a reserved
// number (0, 666, 888, 889, 991, 999) without a row, its built-in text. nullopt for an unknown number.
// One look-up, never repeated: a caller that falls back to 0 gets the straight bar at once.
std::optional<QString> catalogueShapeText(db::Database &db, int shapeNum);

} // namespace orders
