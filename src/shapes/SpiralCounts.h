#pragma once

#include <QString>

namespace shapes {

// Line 1 of a spiral order line: number of poles (positions 1-5) and turns per pole (6-10).
class SpiralCounts final
{
public:
    QString poles;
    QString turns;

    static SpiralCounts read(const QString &line);
    QString write() const;
};

} // namespace shapes
