#pragma once

#include <QString>

namespace report {

// Number patterns of the report layouts: "0", "0.00", "00", "#,##0.0", and patterns with text
// around the digits such as "* l = 0.0 cm *". '0' is a digit that always shows, '#' one that shows
// only when needed, ',' groups thousands; everything before the first and after the last digit
// place is copied as it stands. Halves round away from zero.
class NumberFormat final
{
public:
    static QString format(const QString &pattern, double value);
};

} // namespace report
