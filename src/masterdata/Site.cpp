/*
 * Turns sites into fixed-width text lines and back, and lists of sites into a memo with one line
 * per site. Fields are found by position alone, so read must take its columns in the same order
 * and widths in which write lays them down.
 */
#include "masterdata/Site.h"

#include "base/SharedRoutines.h"

namespace masterdata::SiteLine {

namespace {

QString trimmedRight(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n).toString();
}

} // namespace

QString write(const Site &site)
{
    return base::PadField(site.name, NameWidth) + base::PadField(site.addrs, AddrsWidth) +
           base::PadField(site.city, CityWidth) + base::PadField(site.conctMan, ConctManWidth) +
           base::PadField(site.phone, PhoneWidth);
}

Site read(const QString &line)
{
    const QStringView v(line);
    int pos = 0;
    // Each call takes the next column, starting at 0, 20, 50, 70 and 90. A line of 60 characters
    // gives 10 to the city and none to contact and phone.
    auto column = [&](int width) {
        const QStringView part = pos < v.size() ? v.mid(pos, width) : QStringView();
        pos += width;
        return part;
    };
    Site s;
    s.name = trimmedRight(column(NameWidth));
    s.addrs = trimmedRight(column(AddrsWidth));
    s.city = trimmedRight(column(CityWidth));
    s.conctMan = trimmedRight(column(ConctManWidth));
    s.phone = column(PhoneWidth).trimmed().toString();
    return s;
}

QList<Site> readMemo(const QString &memo)
{
    QList<Site> sites;
    for (const QString &line : base::LoadLinesFromMemo(memo))
        sites << read(line);
    return sites;
}

QString writeMemo(const QList<Site> &sites)
{
    QStringList lines;
    lines.reserve(sites.size());
    for (const Site &s : sites)
        lines << write(s);
    return base::SaveLinesToMemo(lines);
}

} // namespace masterdata::SiteLine
