/*
 * Converts a rib line to fields and back by fixed positions. read() takes all fields through a
 * FieldReader and judges them once at the end, while write() joins the same fields in the same
 * order, so a change of layout must be made in both. The actual length is kept as number and as
 * text, and storedLengthText() decides which one is written.
 */
#include "shapes/ShapeRib.h"

#include "base/SharedRoutines.h"
#include "shapes/ShapeField.h"

namespace shapes {

namespace {

// Reads every numeric field through one place so that a single bad field rejects the line.
class FieldReader
{
public:
    explicit FieldReader(const QString &line) : m_line(line) {}
    int required(int pos, int width)
    {
        const auto v = ShapeField::integer(m_line, pos, width);
        // Once false, m_ok stays false; later fields are still read, with 0 for a bad one.
        m_ok = m_ok && v.has_value();
        return v.value_or(0);
    }
    int optional(int pos, int width)
    {
        const auto v = ShapeField::integerOr(m_line, pos, width, 0);
        m_ok = m_ok && v.has_value();
        return v.value_or(0);
    }
    bool flag(int pos) const { return ShapeField::flag(m_line, pos); }
    bool ok() const { return m_ok; }

private:
    // A reference, so the line must outlive the reader.
    const QString &m_line;
    bool m_ok = true;
};

} // namespace

// The sweep range is checked only for an arc: a straight rib with a sweep of 400 still reads.
std::optional<ShapeRib> ShapeRib::read(const QString &line)
{
    FieldReader f(line);
    ShapeRib r;
    r.arc = f.flag(1);
    r.arcSweep = f.optional(2, 3);
    r.arcRight = f.flag(5);
    r.showLength = f.flag(6);
    r.baseLength = f.required(7, 4);
    r.actualLength = f.required(11, 4);
    // Already trimmed, so "0   " is kept as "0" and counts as zero, while "000" does not.
    r.actualLengthText = ShapeField::text(line, 11, 4);
    r.lengthAbove = f.flag(15);
    r.lengthOffsetX = f.optional(16, 3);
    r.lengthOffsetY = f.optional(19, 3);
    r.showAngle = f.flag(22);
    r.baseAngle = f.required(23, 3);
    r.actualAngle = f.required(26, 3);
    r.angleAbove = f.flag(29);
    r.angleOffsetX = f.optional(30, 3);
    r.angleOffsetY = f.optional(33, 3);
    r.showHeight = f.flag(36);
    r.heightReference = f.flag(37);
    r.heightOffsetX = f.optional(38, 3);
    r.heightOffsetY = f.optional(41, 3);
    r.showWidth = f.flag(44);
    r.widthReference = f.flag(45);
    r.widthOffsetX = f.optional(46, 3);
    r.widthOffsetY = f.optional(49, 3);
    if (!f.ok())
        return std::nullopt;
    // An arc is drawn a point per degree: more than a full turn is no shape, only work.
    if (r.arc && (r.arcSweep < 0 || r.arcSweep > 360))
        return std::nullopt;
    return r;
}

QString ShapeRib::write() const
{
    using F = ShapeField;
    // The widths add up to 51 when each value fits its field.
    return F::flagText(arc) + F::number(arcSweep, 3) + F::flagText(arcRight) + F::flagText(showLength) +
           F::number(baseLength, 4) + base::PadField(storedLengthText(), 4) + F::flagText(lengthAbove) +
           F::number(lengthOffsetX, 3) + F::number(lengthOffsetY, 3) + F::flagText(showAngle) +
           F::number(baseAngle, 3) + F::number(actualAngle, 3) + F::flagText(angleAbove) +
           F::number(angleOffsetX, 3) + F::number(angleOffsetY, 3) + F::flagText(showHeight) +
           F::flagText(heightReference) + F::number(heightOffsetX, 3) + F::number(heightOffsetY, 3) +
           F::flagText(showWidth) + F::flagText(widthReference) + F::number(widthOffsetX, 3) +
           F::number(widthOffsetY, 3);
}

QString ShapeRib::storedLengthText() const
{
    bool ok = false;
    // toInt() must run before `ok` is tested. Without that test, text such as "abc" would convert
    // to 0 and pass for a length of 0. A text "110" left beside an actualLength of 120 is dropped
    // for "120".
    if (actualLengthText.toInt(&ok) == actualLength && ok)
        return actualLengthText;
    return QString::number(actualLength);
}

ShapeRib ShapeRib::straight(int length, int angle)
{
    ShapeRib r;
    r.setLength(length);
    r.setAngle(angle);
    return r;
}

// Sets the text too, so that it never lags behind the number.
void ShapeRib::setLength(int cm)
{
    baseLength = cm;
    actualLength = cm;
    actualLengthText = QString::number(cm);
}

void ShapeRib::setAngle(int deg)
{
    baseAngle = deg;
    actualAngle = deg;
}

} // namespace shapes
