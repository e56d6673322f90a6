#pragma once

#include <QString>

namespace shapes {

// The side results of drawing an ordinary shape, shown by the shape editor.
struct ShapeSummary
{
    int ribCount = 0;
    int sumCm = 0;
    QString sumMetres;       // sum × 0.01, "0.00"
    QString developedLength; // "0.00"; "-1.00" for a bar without bends
};

} // namespace shapes
