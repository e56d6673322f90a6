#pragma once

#include <QString>

#include <optional>

namespace shapes {

// Line 0 of a shape text, 12 characters: thick, bold, start X (3), start Y (3), zoom (2), type index (2).
class ShapeHeader final
{
public:
    static constexpr int Width = 12;

    bool thick = true;
    bool bold = true;
    int startX = 0;
    int startY = 0;
    QString zoom = QStringLiteral("50"); // kept as text: an empty zoom is a state of its own
    QString typeText = QStringLiteral("0");

    // Field by field; never fails (a short line gives empty fields).
    static ShapeHeader read(const QString &line);
    QString write() const;

    // The zoom as a number; nullopt when empty or not a number.
    std::optional<double> zoomValue() const;
    // The type index; a non-numeric index reads as 0.
    int typeIndex() const;
    void setTypeIndex(int index) { typeText = QString::number(index); }
    void setZoom(int z) { zoom = QString::number(z); }

    friend bool operator==(const ShapeHeader &, const ShapeHeader &) = default;
};

} // namespace shapes
