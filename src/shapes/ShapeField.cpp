#include "shapes/ShapeField.h"

#include "app/SharedRoutines.h"

namespace shapes {

QString ShapeField::text(const QString &line, int position, int width)
{
    if (position < 1 || width <= 0 || position > line.size())
        return {};
    return line.mid(position - 1, width).trimmed();
}

bool ShapeField::flag(const QString &line, int position)
{
    return position >= 1 && position <= line.size() && line.at(position - 1) == u'T';
}

std::optional<int> ShapeField::integer(const QString &line, int position, int width)
{
    const QString t = text(line, position, width);
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<int> ShapeField::integerOr(const QString &line, int position, int width, int whenEmpty)
{
    if (text(line, position, width).isEmpty())
        return whenEmpty;
    return integer(line, position, width);
}

QString ShapeField::number(int value, int width)
{
    return PadField(QString::number(value), width);
}

} // namespace shapes
