#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace shapes {

struct CatalogueShape
{
    int code;
    QString text; // the shape text, lines joined with CR LF
};

// The shapes a new database starts with; code 0, the straight bar, always first; the reserved
// numbers 666, 888, 889, 991 and 999 last.
QList<CatalogueShape> starterCatalogue();

// The built-in text of a reserved shape number (0 straight bar, 666 pile, 888/889 mesh and unit item,
// 991/999 spiral): what an order line takes when the catalogue has no row of that number.
// nullopt for any other number.
std::optional<QString> reservedShapeText(int code);

// The text of an order line without a shape: the header and one straight rib of length 0.
QString straightBarText();

} // namespace shapes
