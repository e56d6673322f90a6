#pragma once

#include <QString>

namespace base {

// The one routine that writes a number as text, wherever the program shows, prints or stores one
// (report fields and totals, shape lengths, stock and weights), so a value rounds the same everywhere.
// Number patterns: "0", "0.00", "00", "#,##0.0", and patterns with text
// around the digits such as "* l = 0.0 cm *". '0' is a digit that always shows, '#' one that shows
// only when needed, ',' groups thousands; everything before the first and after the last digit
// place is copied as it stands. Halves round away from zero. Digits are always 0-9 with '.' and ','
// whatever the interface language.
QString FormatNumber(const QString &pattern, double value);

} // namespace base
