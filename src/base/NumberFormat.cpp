/*
 * Writes a number by a pattern in two stages: the pattern is split into prefix, number part and
 * suffix and its digit places are counted, then the rounded value is trimmed, padded and grouped
 * to those counts. No state is kept between calls.
 */
#include "base/NumberFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace base {

namespace {

bool isDigitPlace(QChar c)
{
    return c == u'0' || c == u'#';
}

} // namespace

QString FormatNumber(const QString &pattern, double value)
{
    qsizetype first = -1;
    qsizetype last = -1;
    // "* l = 0.0 cm *" gives the prefix "* l = ", the number "0.0" and the suffix " cm *".
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isDigitPlace(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    // A decimal point or a separator right before the first digit place belongs to the number.
    while (first > 0 && (pattern[first - 1] == u'.' || pattern[first - 1] == u','))
        --first;

    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString number = pattern.mid(first, last - first + 1);

    const qsizetype point = number.indexOf(u'.');
    const QString intPart = point < 0 ? number : number.left(point);
    const QString fracPart = point < 0 ? QString() : number.mid(point + 1);
    const int minInt = int(intPart.count(u'0'));
    const int maxFrac = int(fracPart.count(u'0') + fracPart.count(u'#'));
    // Only zeros before the first '#' are compulsory: "0.0#" has maxFrac 2 and minFrac 1, so 1.5
    // stays "1.5" and 1.25 stays "1.25".
    int minFrac = 0;
    for (QChar c : fracPart) {
        if (c == u'0')
            ++minFrac;
        else if (c == u'#')
            break;
    }
    const bool grouping = intPart.contains(u',');

    if (!std::isfinite(value))
        return prefix + QString::number(value) + suffix;

    const double scale = std::pow(10.0, maxFrac);
    // The small nudge keeps 2.675 (stored as 2.67499...) rounding up, as a person expects.
    double rounded = std::round(std::abs(value) * scale * (1 + 1e-12)) / scale;
    // Decided after rounding, so -0.001 with "0.00" gives "0.00" and not "-0.00".
    const bool negative = value < 0 && rounded != 0;

    QString digits = QString::number(rounded, 'f', maxFrac);
    QString whole = digits;
    QString frac;
    if (maxFrac > 0) {
        whole = digits.section(u'.', 0, 0);
        frac = digits.section(u'.', 1, 1);
        while (frac.size() > minFrac && frac.endsWith(u'0'))
            frac.chop(1);
    }
    // Without a '0' before the point a lone zero is dropped: 0.5 with "#.00" gives ".50".
    if (whole == u"0"_s && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(u'0');
    if (grouping) {
        // Works from the right, so earlier insertions do not shift later positions: 1234567
        // becomes 1234,567 and then 1,234,567.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u',');
    }
    QString result = whole;
    if (!frac.isEmpty())
        result += u'.' + frac;
    // Zero with the pattern "#" has lost all its digits by now.
    if (result.isEmpty())
        result = u"0"_s;
    if (negative)
        result.prepend(u'-');
    return prefix + result + suffix;
}

} // namespace base
