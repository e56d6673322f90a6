/*
 * Computes a pile's spiral and strengthening ring figures from texts as they stand in input boxes,
 * and turns them into shape text. `load` resets the state and reads a text; after that, each
 * change to sections, edge, diameter, rings or spiral item ends in `RecalculatePile`, which
 * rebuilds the figures from the stored texts. The section operations check a new length against
 * the figures of the last recalculation, so `m_sections` and `m_spiral.lengths` must stay in step.
 * `accept` recalculates, checks, and only then replaces the working text.
 */
#include "shapes/PileCalculator.h"

#include "base/SharedRoutines.h"
#include "shapes/PileData.h"
#include "shapes/PileItemLookup.h"
#include "shapes/ShapeText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

// Box texts as numbers; a comma is taken as the decimal point.
std::optional<double> decimal(const QString &text)
{
    return base::ParseDecimal(text);
}

double decimalOr0(const QString &text)
{
    // Unreadable text counts as 0, so a half-typed box gives zero figures instead of stopping a
    // recalculation; `accept` uses `decimal` itself where it must tell the difference.
    return decimal(text).value_or(0.0);
}

std::optional<int> integer(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}

// Halves to the even neighbour whatever the floating-point environment says.
double roundHalfEven(double v)
{
    // Halving turns the tie into a quarter or three quarters, which rounds without a tie: 2.5
    // gives 1.25, then 1, then 2; 3.5 gives 1.75, then 2, then 4.
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v * 0.5);
    return std::round(v);
}

// Bar lengths come in as metres × 100; keep them free of the binary noise of that product.
double cleanCm(double cm)
{
    // Keeps four decimals of a centimetre: 1.15 * 100 comes out just below 115 and becomes 115
    // here.
    return std::round(cm * 10000.0) / 10000.0;
}

constexpr double Tolerance = 1e-9;
constexpr int SpiralItemBoxMax = 99; // the spiral item box holds two digits

} // namespace

PileCalculator::PileCalculator(PileItemLookup &items) : m_items(items)
{
    load(0, QString());
}

QStringList PileCalculator::ringDiameterChoices()
{
    // The empty first entry means no ring, so `setRingDiameter` with an empty text clears the
    // choice and still returns true. The spacing list works the same way.
    return {QString(), u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"25"_s, u"32"_s};
}

QStringList PileCalculator::ringSpacingChoices()
{
    QStringList out{QString()};
    for (int s = 100; s <= 900; s += 100)
        out << QString::number(s);
    return out;
}

void PileCalculator::load(double barLengthCm, const QString &memo)
{
    m_barLengthCm = cleanCm(barLengthCm);
    m_result = -1;
    m_text = memo;
    m_barCount = m_spiralItemCode = m_spiralDiameter = m_edge = u"0"_s;
    m_spiralWeightPerMetre = 0;
    m_spiralTypeName.clear();
    m_ringDiameter.clear();
    m_ringSpacing.clear();
    m_lengthInput = m_pitchInput = u"0"_s;
    m_sections.clear();

    const QStringList lines = base::LoadLinesFromMemo(memo);
    if (lines.size() > 2) {
        const PileData d = PileData::read(lines.at(2));
        m_barCount = d.barCount;
        m_spiralItemCode = d.spiralItemCode;
        m_spiralDiameter = d.spiralDiameter;
        // The weight comes from the text, not from the lookup; it changes only when the item code
        // is set again.
        m_spiralWeightPerMetre = decimalOr0(d.weightPerMetre);
        m_spiralTypeName = d.spiralType;
        // A stored value outside the choices is dropped, which leaves the pile without ring
        // figures until a choice is made.
        m_ringDiameter = ringDiameterChoices().contains(d.ringItemCode) ? d.ringItemCode : QString();
        m_ringSpacing = ringSpacingChoices().contains(d.ringSpacing) ? d.ringSpacing : QString();
        m_edge = d.edgeLength;
    }
    // A trailing line break must not turn into a section of "the rest of the pile".
    for (qsizetype i = 4; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
            m_sections << lines.at(i);
    }
    RecalculatePile();
    // Gives -1 when there are no sections.
    m_selected = int(m_sections.size()) - 1;
}

std::optional<PileCalculator::Problem> PileCalculator::setSpiralItemCode(const QString &text)
{
    const QString t = text.trimmed();
    const auto code = integer(t);
    // An unreadable text has no value and so does not equal 0; it falls through to the lookup
    // branch and is reported as not found.
    if (t.isEmpty() || code == 0) {
        m_spiralItemCode = u"0"_s;
        m_spiralTypeName.clear();
        m_spiralWeightPerMetre = 0;
        RecalculatePile();
        return std::nullopt;
    }
    std::optional<PileItem> item;
    if (code && *code > 0 && *code <= SpiralItemBoxMax)
        item = m_items.find(*code);
    if (!item) {
        m_spiralItemCode = u"0"_s;
        m_spiralTypeName.clear();
        m_spiralWeightPerMetre = 0;
        RecalculatePile();
        return Problem{Field::SperalTypeDem, tr("Item not found")};
    }
    // Written back from the number, so "07" is kept as "7".
    m_spiralItemCode = QString::number(*code);
    m_spiralTypeName = item->name.trimmed();
    m_spiralWeightPerMetre = item->weightPerMetre;
    RecalculatePile();
    return std::nullopt;
}

void PileCalculator::setSpiralDiameter(const QString &text)
{
    m_spiralDiameter = text.trimmed();
    RecalculatePile();
}

bool PileCalculator::setRingDiameter(const QString &text)
{
    const QString t = text.trimmed();
    const bool known = ringDiameterChoices().contains(t);
    m_ringDiameter = known ? t : QString();
    RecalculatePile();
    return known;
}

bool PileCalculator::setRingSpacing(const QString &text)
{
    const QString t = text.trimmed();
    const bool known = ringSpacingChoices().contains(t);
    m_ringSpacing = known ? t : QString();
    RecalculatePile();
    return known;
}

void PileCalculator::setEdge(const QString &text)
{
    m_edge = text.trimmed();
    RecalculatePile();
}

void PileCalculator::selectSection(int index)
{
    if (index >= 0 && index < m_sections.size())
        m_selected = index;
}

bool PileCalculator::addSection()
{
    return runSectionOperation(Operation::Add);
}

bool PileCalculator::replaceSection()
{
    return runSectionOperation(Operation::Replace);
}

bool PileCalculator::deleteSection()
{
    return runSectionOperation(Operation::Delete);
}

bool PileCalculator::runSectionOperation(Operation op)
{
    // Only adding works without a selection.
    if (op != Operation::Add && (m_selected < 0 || m_selected >= m_sections.size()))
        return false;

    if (op == Operation::Delete) {
        m_sections.removeAt(m_selected);
        m_selected = int(m_sections.size()) - 1;
    } else {
        // The pitch must be a whole number, so "12,5" is refused here, while a typed length may
        // have decimals and is rounded below.
        const auto pitch = integer(m_pitchInput.isEmpty() ? u"0"_s : m_pitchInput);
        if (!pitch || *pitch < 0 || *pitch > MaxSectionField)
            return false;
        const auto typed = decimal(m_lengthInput.isEmpty() ? u"0"_s : m_lengthInput);
        if (!typed)
            return false;
        // The replaced section's own length is free again. With a 1200 cm bar, no edge and
        // sections of 500 and 700, replacing the second with "0" gives 1200 - 1200 + 700 = 700.
        const double old = op == Operation::Replace ? m_spiral.lengths.value(m_selected) : 0.0;
        // "0" takes the rest of the pile. The length is stored as whole centimetres, so the stored value
        // is the one checked against the bar.
        const double p = std::round(*typed == 0 ? m_barLengthCm - m_spiral.usedCm + old : *typed);
        // A section of no length, or a negative one, would leave the pile's division wrong while
        // its used length still matched the bar.
        if (p <= 0 || p > MaxSectionField || m_spiral.usedCm - old + p > m_barLengthCm + Tolerance)
            return false;
        const PileSection section{*pitch == 0 ? u"--"_s : QString::number(*pitch),
                                  QString::number(qint64(p))};
        if (op == Operation::Add) {
            m_sections << section.write();
            m_selected = int(m_sections.size()) - 1;
        } else {
            m_sections[m_selected] = section.write();
        }
    }
    RecalculatePile();
    // Reset only on success; a refused operation leaves the typed values in place for correcting.
    m_pitchInput = m_lengthInput = u"0"_s;
    return true;
}

void PileCalculator::copySectionToInputs(int index)
{
    if (index < 0 || index >= m_sections.size())
        return;
    m_selected = index;
    const PileSection section = PileSection::read(m_sections.at(index));
    // The "--" of a section without spiral goes back to 0, the form in which the input box
    // expresses it.
    m_pitchInput = QString::number(section.hasSpiral() ? integer(section.pitch).value_or(0) : 0);
    m_lengthInput = section.length;
}

PileCalculator::Spiral PileCalculator::SpiralLength(const QStringList &sectionLines, double barLengthCm,
                                                    double edgeCm, double diameterCm)
{
    Spiral s;
    s.usedCm = edgeCm;
    QList<PileSection> sections;
    for (const QString &line : sectionLines) {
        const PileSection section = PileSection::read(line);
        sections << section;
        const double h = decimalOr0(section.pitch); // "--" reads as 0: no spiral
        double length = decimalOr0(section.length);
        // The rest counts only the edge and the sections before this one: bar 1200, edge 50 and a
        // first section of 400 leave 750. Any positive length after it overruns the bar, and a
        // rest taken after an overrun is negative.
        if (length == 0)
            length = barLengthCm - s.usedCm;
        s.usedCm += length;
        s.lengths << length;
        const double turns = h > 0 ? length / h : 0.0;
        // One turn unrolled is the slanted side of a right triangle with the circumference and the
        // pitch as its legs. For 1000 cm at pitch 20 and diameter 50 there are 50 turns, legs of
        // about 7854 and 1000 cm, and so about 79.17 m of spiral.
        s.lengthM += std::hypot(turns * std::numbers::pi * diameterCm, turns * h);
    }
    s.lengthM *= 0.01;
    s.summary = PileSection::summary(sections);
    return s;
}

void PileCalculator::RecalculatePile()
{
    const double diameter = decimalOr0(m_spiralDiameter);
    m_spiral = SpiralLength(m_sections, m_barLengthCm, decimalOr0(m_edge), diameter);

    // Cleared before the early returns below, so removing a ring choice leaves no figures from the
    // previous one.
    m_ringCount = 0;
    m_strengtheningWeight = 0;
    if (m_ringDiameter.isEmpty() || m_ringSpacing.isEmpty())
        return;
    const auto ringBar = integer(m_ringDiameter);
    const auto spacing = decimal(m_ringSpacing);
    const auto barMetres = decimal(barLengthText()); // the bar length as the label shows it
    if (!ringBar || !spacing || *spacing <= 0 || !barMetres)
        return;
    // The standard bars carry their diameter as their item code.
    const auto item = m_items.find(*ringBar);
    if (!item)
        return;
    // Gaps plus one, with a ring at both ends. At spacing 100, a 1200 cm bar gives 12 + 1 = 13
    // rings; 1250 gives 12.5, rounded to 12, and again 13; 1350 gives 13.5, rounded to 14, and 15.
    m_ringCount = int(roundHalfEven(cleanCm(*barMetres * 100.0) / *spacing)) + 1;
    // The diameter is in centimetres, hence the 0.01: 2 kg/m, diameter 50 and 13 rings give about
    // 40.84 kg.
    m_strengtheningWeight = item->weightPerMetre * diameter * std::numbers::pi * m_ringCount * 0.01;
}

QString PileCalculator::spiralLengthText() const
{
    return twoDecimals(m_spiral.lengthM);
}

QString PileCalculator::usedLengthText() const
{
    return twoDecimals(m_spiral.usedCm * 0.01);
}

QString PileCalculator::barLengthText() const
{
    return twoDecimals(m_barLengthCm * 0.01);
}

QString PileCalculator::spiralWeightText() const
{
    return twoDecimals(spiralWeight());
}

QString PileCalculator::strengtheningWeightText() const
{
    return twoDecimals(m_strengtheningWeight);
}

std::optional<PileCalculator::Problem> PileCalculator::accept()
{
    RecalculatePile();
    const auto bars = integer(m_barCount);
    if (!bars || *bars <= 0)
        return Problem{Field::MotsCount, tr("Cann't update, number of bars in pole is missing")};
    const auto spiralItem = integer(m_spiralItemCode);
    if (!spiralItem || *spiralItem <= 0)
        return Problem{Field::SperalTypeDem, tr("Cann't update, type of spiral is missing")};
    const auto diameter = decimal(m_spiralDiameter);
    if (!diameter || *diameter <= 0)
        return Problem{Field::EditSpralDiameter, tr("Cann't update, spiral diameter is missing")};
    // Matching totals are not enough: on a 1200 cm bar, a section of 1300 followed by "0" resolves
    // the latter to -100, and the sum is 1200 again.
    const bool emptySection =
        std::any_of(m_spiral.lengths.cbegin(), m_spiral.lengths.cend(), [](double l) { return l <= 0; });
    // Compared as shown, in metres with two decimals, so differences that vanish in that rounding
    // do not block the update.
    if (usedLengthText() != barLengthText() || emptySection)
        return Problem{Field::ForAllLength,
                       tr("Cann't update, the distribution of spirals on pole not complete!")};

    m_text = buildText();
    m_result = 1;
    return std::nullopt;
}

QString PileCalculator::buildText() const
{
    QStringList lines = base::LoadLinesFromMemo(ShapeText::newPileShapeText());
    PileData d;
    d.barCount = m_barCount;
    d.spiralItemCode = m_spiralItemCode;
    d.spiralDiameter = m_spiralDiameter;
    d.weightPerMetre = QString::number(m_spiralWeightPerMetre, 'g', 15);
    d.spiralLength = spiralLengthText();
    d.spiralType = m_spiralTypeName;
    d.ringItemCode = m_ringDiameter;
    d.ringSpacing = m_ringSpacing;
    d.edgeLength = m_edge;
    d.strengtheningWeight = strengtheningWeightText();
    // The order must match the indexes `load` reads: pile data at 2, summary at 3, sections from 4
    // on.
    lines << d.write() << m_spiral.summary << m_sections;
    return base::SaveLinesToMemo(lines);
}

} // namespace shapes
