#include "shapes/StarterCatalogue.h"

using namespace Qt::StringLiterals;

namespace shapes {

QString straightBarText()
{
    return u"TT0  0  50 0\r\nF180TT000 000 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
}

QList<CatalogueShape> starterCatalogue()
{
    return {{0, straightBarText()}};
}

} // namespace shapes
