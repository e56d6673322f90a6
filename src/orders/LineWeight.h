#pragma once

#include <QStringList>

namespace db {
class Database;
struct OrderLine;
} // namespace db

namespace orders {

// The weight of an order line in kilograms, not rounded. `itemWeight` is the item's weight per metre
// (per piece for meshes and unit items); `shapeLines` the line's shape text as a list of lines.
//   888, 889: amount × w
//   991, 999: amount × π × length × w (length is the spiral's diameter)
//   666:      (n × length × w + s × q + k) × amount from the pile data line; 0 with fewer than 3 lines
//   others:   amount × length × w
double ComputeLineWeight(int shapeNum, double amount, double length, double itemWeight,
                         const QStringList &shapeLines);

// The weight of a stored line with weight per metre w: as ComputeLineWeight, except that a pile (666)
// keeps its stored weight.
double CatalogueLineWeight(const db::OrderLine &line, double w);

// The same with w read from the catalogue: IWeight of the item whose ICode is the line's ItemKey. When
// the catalogue no longer has the item, the weight per metre stored on the line is used.
double CatalogueLineWeight(db::Database &db, const db::OrderLine &line);

} // namespace orders
