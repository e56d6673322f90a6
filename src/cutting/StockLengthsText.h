#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace cutting {

// Stock lengths as the office types them: whole millimetres separated by commas (spaces and semicolons
// are taken too), e.g. "12000, 14000". Sorted, each once; nothing when a length is not a whole number
// between kShortestStock and kLongestStock or the text holds none.
constexpr int kShortestStock = 500;
constexpr int kLongestStock = 30000;
std::optional<std::vector<int>> parseStockLengths(const QString &text);
// The lengths as "12000,14000".
QString stockLengthsText(const std::vector<int> &lengths);

} // namespace cutting
