#pragma once

#include <QList>
#include <QString>

namespace masterdata {

// One construction site of a customer; identified elsewhere only by its 1-based place in the list.
struct Site
{
    QString name;     // 20
    QString addrs;    // 30
    QString city;     // 20
    QString conctMan; // 20
    QString phone;    // 30

    bool operator==(const Site &) const = default;
};

// The customer's SiteListInfo memo: one 120-character fixed-width line per site.
namespace SiteLine {

inline constexpr int NameWidth = 20;
inline constexpr int AddrsWidth = 30;
inline constexpr int CityWidth = 20;
inline constexpr int ConctManWidth = 20;
inline constexpr int PhoneWidth = 30;
inline constexpr int LineWidth = NameWidth + AddrsWidth + CityWidth + ConctManWidth + PhoneWidth;

// Each value padded with spaces to its width, or cut to it.
QString write(const Site &site);
// Columns by position; trailing blanks dropped, the phone trimmed on both sides. A short line gives
// empty trailing fields.
Site read(const QString &line);

QList<Site> readMemo(const QString &memo);
QString writeMemo(const QList<Site> &sites);

} // namespace SiteLine

} // namespace masterdata
