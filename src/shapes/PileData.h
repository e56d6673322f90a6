#pragma once

#include <QString>

namespace shapes {

// Line 2 of a pile shape text, 80 characters. Fields are kept as their texts; the piles calculator
// formats its numbers ("0.00") before they get here.
class PileData final
{
public:
    static constexpr int Width = 80;

    QString barCount;            // 1-3
    QString spiralItemCode;      // 4-10
    QString spiralDiameter;      // 11-13, cm
    QString weightPerMetre;      // 14-20, kg
    QString spiralLength;        // 21-40, m
    QString spiralType;          // 41-55, item name
    QString ringItemCode;        // 56-58, empty for none
    QString ringSpacing;         // 59-62, cm, empty for none
    QString edgeLength;          // 63-65, cm, "0" for none
    QString strengtheningWeight; // 66-80, kg

    static PileData read(const QString &line);
    QString write() const;
};

} // namespace shapes
