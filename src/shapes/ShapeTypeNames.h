#pragma once

#include <QString>
#include <QStringList>

namespace shapes {

// The editor's list of the sixteen shape types, in the interface language, by type index.
class ShapeTypeNames final
{
public:
    static QStringList entries();
    // The short code shown beside a shape: the first two characters of its entry, trimmed. It is in the
    // interface language ("BE" in English): for display only. An order line stores
    // LineCodes::processingCode().
    static QString shortCode(int typeIndex);
};

} // namespace shapes
