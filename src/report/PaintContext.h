#pragma once

#include <QDateTime>

namespace report {

// What an element may need to know while it is painted.
struct PaintContext
{
    int pageNumber = 1;       // within its own report
    QDateTime printed;        // fixed at the start of the run, so preview and print agree
    double pixelsPerMm = 1.0; // of the device being painted
};

} // namespace report
