#pragma once

#include <QString>

#include <optional>

namespace shapes {

// One rib line of a shape text, 51 characters.
// Base length and angle fix the picture; the actual ones are printed and used for lengths and weights.
class ShapeRib final
{
public:
    static constexpr int Width = 51;

    bool arc = false;
    int arcSweep = 180;
    bool arcRight = true;

    bool showLength = true;
    int baseLength = 0;
    int actualLength = 0;
    QString actualLengthText = QStringLiteral("0"); // as stored: a rib is "zero" only when this reads "0"
    bool lengthAbove = true;
    int lengthOffsetX = 0;
    int lengthOffsetY = 0;

    bool showAngle = false;
    int baseAngle = 0;
    int actualAngle = 0;
    bool angleAbove = true;
    int angleOffsetX = 0;
    int angleOffsetY = 0;

    bool showHeight = false;
    bool heightReference = true;
    int heightOffsetX = 0;
    int heightOffsetY = 0;

    bool showWidth = false;
    bool widthReference = true;
    int widthOffsetX = 0;
    int widthOffsetY = 0;

    // nullopt when a length or angle is missing or not a number, another numeric field is not a number
    // (empty offsets and an empty sweep read as 0), or an arc sweeps outside 0..360 degrees.
    static std::optional<ShapeRib> read(const QString &line);
    QString write() const;

    // A straight rib of the given length and angle in both copies, texts as a new shape has them.
    static ShapeRib straight(int length, int angle);

    void setLength(int cm); // both copies
    void setAngle(int deg); // both copies

    // The rib's four texts are shown only on a non-zero rib.
    bool isZero() const { return storedLengthText() == u"0"; }
    // The actual length as it is written: the stored text while it still reads as actualLength
    // (so "000" stays "000"), else the number.
    QString storedLengthText() const;

    friend bool operator==(const ShapeRib &, const ShapeRib &) = default;
};

} // namespace shapes
