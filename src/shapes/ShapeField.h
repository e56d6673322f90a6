#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace shapes {

// Reading and writing the fixed-width fields of a shape text line.
// Fields are taken by 1-based position and trimmed; a line shorter than the position gives an empty field.
class ShapeField final
{
public:
    ShapeField() = delete;

    static QString text(const QString &line, int position, int width);
    static QStringView view(const QString &line, int position, int width);
    // "T" is true, anything else false.
    static bool flag(const QString &line, int position);
    // The trimmed field as an integer; nullopt when empty or not a number.
    static std::optional<int> integer(const QString &line, int position, int width);
    // As integer(), but an empty field reads as `whenEmpty`.
    static std::optional<int> integerOr(const QString &line, int position, int width, int whenEmpty);

    static QString flagText(bool value) { return value ? QStringLiteral("T") : QStringLiteral("F"); }
    static QString number(int value, int width);
};

} // namespace shapes
