/*
 * Holds the shape text as a list of lines and makes each change through the free functions
 * declared with ShapeText, which read or rewrite lines in place. Nothing parsed is cached, so the
 * list is the single source for both the rib list and the sums. Edits from the editor start from
 * the stored rib, while edits from the dialog start from a fresh one; both end in writeRib, which
 * also moves the selection. The mode matters only in storeRibFromEditor.
 */
#include "shapes/ShapeEditor.h"

#include "base/NumberFormat.h"
#include "base/SharedRoutines.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

// The largest number the four-character length field can hold.
constexpr int MaxLength = 9999;

QString twoDecimals(double v)
{
    return base::FormatNumber(u"0.00"_s, v);
}

} // namespace

std::optional<double> parseMetres(const QString &text)
{
    return base::ParseDecimal(text);
}

ShapeEditor::ShapeEditor() : m_lines{ShapeText::editorEmptyListLine()} {}

QString ShapeEditor::load(const QString &memo)
{
    m_lines = ShapeText::fromMemo(memo).lines();
    if (m_lines.isEmpty())
        m_lines << ShapeText::editorEmptyListLine();
    m_selected = ribCount() > 0 ? 1 : 0;
    return problem();
}

void ShapeEditor::storeHeader(const ShapeHeader &header)
{
    WriteHeader(m_lines, header);
}

// A number out of range selects the first rib, or 0 when there is none.
void ShapeEditor::selectRib(int k)
{
    m_selected = (k >= 1 && k <= ribCount()) ? k : (ribCount() > 0 ? 1 : 0);
}

QString ShapeEditor::ribListEntry(int k) const
{
    if (k < 1 || k > ribCount())
        return {};
    const QString &line = m_lines.at(k);
    // mid() counts from 0, so these are positions 26-28 and 11-14. Taking the raw characters lets
    // a line that does not read as a rib still appear in the list.
    return u"  "_s + base::PadField(line.mid(25, 3), 3) + u"    "_s + base::PadField(line.mid(10, 4), 4);
}

QStringList ShapeEditor::ribListEntries() const
{
    QStringList out;
    for (int k = 1; k <= ribCount(); ++k)
        out << ribListEntry(k);
    return out;
}

ShapeRib ShapeEditor::defaultLabels()
{
    return ShapeRib::straight(0, 0);
}

// Callers check k first, because it becomes the selection whatever it is.
void ShapeEditor::writeRib(int k, const ShapeRib &rib)
{
    WriteRib(m_lines, k, rib);
    m_selected = k;
}

// Leaves length, angle and arc of the target alone, so callers set those separately.
static void copyLabels(ShapeRib &to, const ShapeRib &from)
{
    to.showLength = from.showLength;
    to.lengthAbove = from.lengthAbove;
    to.lengthOffsetX = from.lengthOffsetX;
    to.lengthOffsetY = from.lengthOffsetY;
    to.showAngle = from.showAngle;
    to.angleAbove = from.angleAbove;
    to.angleOffsetX = from.angleOffsetX;
    to.angleOffsetY = from.angleOffsetY;
    to.showHeight = from.showHeight;
    to.heightReference = from.heightReference;
    to.heightOffsetX = from.heightOffsetX;
    to.heightOffsetY = from.heightOffsetY;
    to.showWidth = from.showWidth;
    to.widthReference = from.widthReference;
    to.widthOffsetX = from.widthOffsetX;
    to.widthOffsetY = from.widthOffsetY;
}

void ShapeEditor::storeRibFromEditor(int k, const QString &lengthText, int angle, const ShapeRib &labels)
{
    if (k < 1 || k > ribCount())
        return;
    // Text that is empty, negative or not a whole number counts as 0. For example "-5" and "1.5"
    // give 0, "12000" gives 9999, and an angle of -90 is stored as 270.
    QString t = lengthText.trimmed();
    if (t.isEmpty())
        t = u"0"_s;
    bool ok = false;
    int length = t.toInt(&ok);
    if (!ok || length < 0)
        length = 0;
    length = std::min(length, MaxLength);
    angle = NormaliseAngle(angle);

    // A damaged line is left as it is: only the rib dialog, which sets every field, rewrites it.
    const std::optional<ShapeRib> old = ReadRib(m_lines, k);
    if (!old)
        return;
    ShapeRib r = *old;
    copyLabels(r, labels);
    r.actualLength = length;
    r.actualLengthText = QString::number(length);
    r.actualAngle = angle;
    // The base copies fix the picture: the catalogue sets them, an order line keeps the catalogue's.
    if (m_mode == Mode::Catalogue) {
        r.baseLength = length;
        r.baseAngle = angle;
    }
    writeRib(k, r);
}

void ShapeEditor::storeRibFromDialog(int k, const DialogRib &dialog, const ShapeRib &labels)
{
    if (k < 1 || k > ribCount())
        return;
    const int length = std::clamp(dialog.length, 0, MaxLength);
    ShapeRib r = ShapeRib::straight(length, NormaliseAngle(dialog.angle));
    copyLabels(r, labels);
    r.arc = dialog.arc;
    // ShapeRib::read rejects an arc outside this range, so an unclamped sweep would make the line
    // unreadable.
    r.arcSweep = std::clamp(dialog.sweep, 0, 360);
    r.arcRight = dialog.right;
    writeRib(k, r);
}

void ShapeEditor::appendRib(const DialogRib &dialog, const ShapeRib &labels)
{
    if (m_lines.isEmpty())
        m_lines << ShapeText::editorEmptyListLine();
    // The blank line raises ribCount() first; without it the range check in storeRibFromDialog
    // would refuse the new number.
    m_lines << QString();
    storeRibFromDialog(ribCount(), dialog, labels);
}

void ShapeEditor::insertRibBefore(const DialogRib &dialog, const ShapeRib &labels)
{
    // With no old first rib there is nothing to turn into, so the typed angle is stored as the
    // rib's own.
    if (ribCount() == 0) {
        appendRib(dialog, labels);
        return;
    }
    const int turn = NormaliseAngle(dialog.angle);
    InsertRibFirst(m_lines, std::clamp(dialog.length, 0, MaxLength), turn, labels);
    // InsertRibFirst gives the new rib its own angle; the arc settings still come from the dialog.
    if (auto r = ReadRib(m_lines, 1)) {
        r->arc = dialog.arc;
        r->arcSweep = std::clamp(dialog.sweep, 0, 360);
        r->arcRight = dialog.right;
        WriteRib(m_lines, 1, *r);
    }
    m_selected = 1;
}

void ShapeEditor::deleteSelectedRib()
{
    if (ribCount() <= 1 || m_selected < 1)
        return;
    DeleteRib(m_lines, m_selected);
    // ribCount() is already one lower here, so it names the new last rib.
    m_selected = ribCount();
}

QString ShapeEditor::sumMetresText() const
{
    return twoDecimals(sumOfLengths() * 0.01);
}

std::optional<int> ShapeEditor::completedLength(const QString &barLengthMetres, int currentLength) const
{
    const auto metres = parseMetres(barLengthMetres);
    if (!metres)
        return std::nullopt;
    // A bar of 5.00 m with a sum of 450 and a current length of 110 gives 500 - 450 + 110 = 160.
    // Rounding comes first because 1.15 * 100 falls just under 115 in binary, and cutting it off
    // would lose a centimetre.
    const long long v = std::llround(*metres * 100.0) - sumOfLengths() + currentLength;
    if (v < 0 || v > MaxLength)
        return std::nullopt;
    return int(v);
}

bool ShapeEditor::lengthMatches(const QString &barLengthMetres) const
{
    const auto metres = parseMetres(barLengthMetres);
    // Comparing the formatted texts ignores differences too small to show, and a bar length that
    // does not read never matches.
    return metres && twoDecimals(*metres) == sumMetresText();
}

} // namespace shapes
