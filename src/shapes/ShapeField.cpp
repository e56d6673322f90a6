/*
 * Cuts fields out of a line by position, with view() turning the 1-based position into Qt's
 * 0-based offset for the text and number readers.
 */
#include "shapes/ShapeField.h"

#include "base/SharedRoutines.h"

namespace shapes {

// The result points into `line`, which must outlive it. A field running past the end is cut short:
// position 11, width 3 of a 12-character line gives two characters.
QStringView ShapeField::view(const QString &line, int position, int width)
{
    if (position < 1 || width <= 0 || position > line.size())
        return {};
    return QStringView(line).mid(position - 1, width).trimmed();
}

QString ShapeField::text(const QString &line, int position, int width)
{
    return view(line, position, width).toString();
}

bool ShapeField::flag(const QString &line, int position)
{
    return position >= 1 && position <= line.size() && line.at(position - 1) == u'T';
}

std::optional<int> ShapeField::integer(const QString &line, int position, int width)
{
    // Views, not copies: the drawing pass reads every field of every rib.
    const QStringView t = view(line, position, width);
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Only a blank field takes the default; "x1" still gives nullopt.
std::optional<int> ShapeField::integerOr(const QString &line, int position, int width, int whenEmpty)
{
    if (view(line, position, width).isEmpty())
        return whenEmpty;
    return integer(line, position, width);
}

QString ShapeField::number(int value, int width)
{
    return base::PadField(QString::number(value), width);
}

} // namespace shapes
