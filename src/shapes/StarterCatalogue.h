#pragma once

#include <QList>
#include <QString>

namespace shapes {

struct CatalogueShape
{
    int code;
    QString text; // the shape text, lines joined with CR LF
};

// The shapes a new database starts with; code 0, the straight bar, always first.
QList<CatalogueShape> starterCatalogue();

// The text of an order line without a shape: the header and one straight rib of length 0.
QString straightBarText();

} // namespace shapes
