/*
 * Holds the lines of a shape text and edits them one at a time. A rib's angle is a turn from the
 * rib before it, so inserting or deleting a rib also adjusts a neighbour to keep the later ribs'
 * directions. Those adjustments replace only the angle characters of that neighbour, so the rest
 * of its line survives even if it does not read. The free functions at the end offer the same
 * operations on a plain list of lines.
 */
#include "shapes/ShapeText.h"

#include "base/SharedRoutines.h"
#include "shapes/ShapeField.h"
#include "shapes/ShapeTypes.h"

using namespace Qt::StringLiterals;

namespace shapes {

namespace {
// The angle fields end at position 28; a shorter line is padded only that far so the rest stays as it was.
QString atLeast28(const QString &line)
{
    return line.size() < 28 ? base::PadField(line, 28) : line;
}
} // namespace

// Brings an angle into 0..359. For example -90 gives 990 % 360 = 270, and 450 gives 90. For -1100
// the remainder is -20, since % keeps the sign in C++, and the last step makes it 340.
int NormaliseAngle(int v)
{
    if (v < 0) {
        // (v + 1080) mod 360 as written; values below -1080 are brought into range first
        // so that no caller ever gets a negative angle back.
        const int r = (v + 1080) % 360;
        return r < 0 ? r + 360 : r;
    }
    return v % 360;
}

ShapeText ShapeText::fromMemo(const QString &memo)
{
    return ShapeText(base::LoadLinesFromMemo(memo));
}

QString ShapeText::toMemo() const
{
    return base::SaveLinesToMemo(m_lines);
}

QString ShapeText::newCatalogueShapeText()
{
    return u"TT0  0  50 0\r\nF180TT110 110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
}

// The lengths are written "000", not "0", so ShapeRib::isZero() is false for this rib.
QString ShapeText::emptyOrderLineText()
{
    return u"TT0  0  50 0\r\nF180TT000 000 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
}

// Positions 9-10 are blank, so the zoom is empty and problem() reports it until a header with a
// zoom is stored.
QString ShapeText::editorEmptyListLine()
{
    return u"TT0   0   0"_s;
}

// The header holds zoom 25 and type index 14.
QString ShapeText::newPileShapeText()
{
    return u"TT0  0  2514\r\nF180TT110 110 T0  0  F0  0  T0  0  FT0  0  FT0  0 "_s;
}

// Without lines this gives the fields of an empty string, with both flags false and no zoom, not
// the defaults of a new ShapeHeader.
ShapeHeader ShapeText::header() const
{
    return m_lines.isEmpty() ? ShapeHeader::read(QString()) : ShapeHeader::read(m_lines.first());
}

void ShapeText::setHeader(const ShapeHeader &header)
{
    if (m_lines.isEmpty())
        m_lines << header.write();
    else
        m_lines[0] = header.write();
}

std::optional<ShapeRib> ShapeText::rib(int k) const
{
    if (k < 1 || k >= lineCount())
        return std::nullopt;
    return ShapeRib::read(m_lines.at(k));
}

void ShapeText::setRib(int k, const ShapeRib &rib)
{
    if (k < 1)
        return;
    if (m_lines.isEmpty())
        m_lines << ShapeHeader().write();
    while (lineCount() <= k)
        m_lines << QString();
    m_lines[k] = rib.write();
}

// All or nothing: one unreadable line gives nullopt, while a header alone gives an empty list.
std::optional<QList<ShapeRib>> ShapeText::ribs() const
{
    if (m_lines.isEmpty())
        return std::nullopt;
    QList<ShapeRib> out;
    out.reserve(ribCount());
    for (int k = 1; k < lineCount(); ++k) {
        auto r = ShapeRib::read(m_lines.at(k));
        if (!r)
            return std::nullopt;
        out << *r;
    }
    return out;
}

QString ShapeText::problem() const
{
    if (m_lines.isEmpty() || m_lines.first().trimmed().isEmpty())
        return u"the shape text is empty: it has no header line"_s;
    const ShapeHeader h = header();
    const auto z = h.zoomValue();
    if (!z)
        return u"the header's zoom (positions 9-10) is empty or not a number: \"%1\""_s.arg(h.zoom);
    if (*z <= 0)
        return u"the header's zoom must be 1 to 99, not %1"_s.arg(h.zoom);
    const int type = h.typeIndex();
    // For these types the lines after the header are not checked as ribs.
    if (ShapeTypes::isGlyph(type))
        return {};
    if (ribCount() > MaxRibs)
        return u"the shape has %1 ribs; at most %2 can be drawn"_s.arg(ribCount()).arg(MaxRibs);
    for (int k = 1; k < lineCount(); ++k) {
        if (!ShapeRib::read(m_lines.at(k)))
            return u"line %1 is not a rib: a length, angle, sweep or offset is missing or not a number, or an arc sweeps more than 360°"_s
                .arg(k + 1);
    }
    return {};
}

int ShapeText::sumOfLengths() const
{
    // Only lines that read as ribs: a mesh name or a pile data line may hold digits where a length would be.
    int sum = 0;
    for (int k = 1; k < lineCount(); ++k) {
        if (const auto r = ShapeRib::read(m_lines.at(k)))
            sum += r->actualLength;
    }
    return sum;
}

// The old first rib takes the turn, and the new one takes the old direction minus the turn. With
// an old direction of 90 and a turn of 30, the new rib gets 60 and the old one 30, which still add
// up to 90.
void ShapeText::insertRibFirst(int length, int turn, const ShapeRib &label)
{
    const int t = NormaliseAngle(turn);
    if (m_lines.isEmpty())
        m_lines << ShapeHeader().write();
    int firstDirection = 0;
    if (lineCount() > 1) {
        // Must be read before the line is rewritten below; an unreadable angle counts as 0.
        firstDirection = ShapeField::integer(m_lines.at(1), 23, 3).value_or(0);
        // Only the two angle fields of the old first rib change.
        const QString old = atLeast28(m_lines.at(1));
        m_lines[1] = old.left(22) + base::PadField(QString::number(t), 3) +
                     base::PadField(QString::number(t), 3) + old.mid(28);
    }
    // Everything except length and angle comes from `label`, its arc settings included.
    ShapeRib r = label;
    r.setLength(length);
    r.setAngle(NormaliseAngle(firstDirection - t));
    m_lines.insert(1, r.write());
}

void ShapeText::appendRib(int length, int angle, const ShapeRib &label)
{
    if (m_lines.isEmpty())
        m_lines << ShapeHeader().write();
    ShapeRib r = label;
    r.setLength(length);
    r.setAngle(NormaliseAngle(angle));
    m_lines << r.write();
}

// The following rib takes over the deleted rib's turn: deleting 30 before 60 leaves 90. Both its
// angle fields get the sum of the base angles. The last rib has no follower to adjust, and a lone
// rib is kept.
void ShapeText::deleteRib(int k)
{
    if (ribCount() <= 1 || k < 1 || k > ribCount())
        return;
    if (k < ribCount()) {
        const int a = ShapeField::integer(m_lines.at(k), 23, 3).value_or(0);
        const int b = ShapeField::integer(m_lines.at(k + 1), 23, 3).value_or(0);
        const QString merged = base::PadField(QString::number(NormaliseAngle(a + b)), 3);
        const QString next = atLeast28(m_lines.at(k + 1));
        m_lines[k + 1] = next.left(22) + merged + merged + next.mid(28);
    }
    // Comes last, because removing the line earlier would shift the follower from k + 1 to k.
    m_lines.removeAt(k);
}

ShapeHeader ReadHeader(const QStringList &lines)
{
    return ShapeText(lines).header();
}

// The list is moved into the ShapeText and assigned back after the edit, so `lines` must not be
// read in between. The other editing functions below work the same way.
void WriteHeader(QStringList &lines, const ShapeHeader &header)
{
    ShapeText t(std::move(lines));
    t.setHeader(header);
    lines = std::move(t.lines());
}

std::optional<ShapeRib> ReadRib(const QStringList &lines, int k)
{
    return ShapeText(lines).rib(k);
}

void WriteRib(QStringList &lines, int k, const ShapeRib &rib)
{
    ShapeText t(std::move(lines));
    t.setRib(k, rib);
    lines = std::move(t.lines());
}

void InsertRibFirst(QStringList &lines, int length, int turn, const ShapeRib &label)
{
    ShapeText t(std::move(lines));
    t.insertRibFirst(length, turn, label);
    lines = std::move(t.lines());
}

void AppendRib(QStringList &lines, int length, int angle, const ShapeRib &label)
{
    ShapeText t(std::move(lines));
    t.appendRib(length, angle, label);
    lines = std::move(t.lines());
}

void DeleteRib(QStringList &lines, int k)
{
    ShapeText t(std::move(lines));
    t.deleteRib(k);
    lines = std::move(t.lines());
}

int SumOfLengths(const QStringList &lines)
{
    return ShapeText(lines).sumOfLengths();
}

} // namespace shapes
