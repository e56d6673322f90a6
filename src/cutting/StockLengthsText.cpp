/*
 * Converts between typed text and a sorted list of distinct stock lengths.
 */
#include "cutting/StockLengthsText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace cutting {

std::optional<std::vector<int>> parseStockLengths(const QString &text)
{
    static const QRegularExpression separators(u"[,;\\s]+"_s);
    std::vector<int> lengths;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int length = part.toInt(&ok);
        // One bad part rejects the whole text, so no length is dropped silently.
        if (!ok || length < kShortestStock || length > kLongestStock)
            return std::nullopt;
        lengths.push_back(length);
    }
    // Reached with blank text or separators alone, as empty parts are skipped.
    if (lengths.empty())
        return std::nullopt;
    std::sort(lengths.begin(), lengths.end());
    // unique only drops equal neighbours, hence the sort before it: 14000, 12000, 14000 becomes
    // 12000, 14000.
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

QString stockLengthsText(const std::vector<int> &lengths)
{
    QStringList parts;
    for (int length : lengths)
        parts << QString::number(length);
    return parts.join(u',');
}

} // namespace cutting
