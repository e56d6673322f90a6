#include "base/ValueBounds.h"

namespace base {

// Plain digits for the messages: "1000000", not "1e+06".
QString ValueBounds::Range::lowText() const
{
    return QString::number(low, 'g', 15);
}

QString ValueBounds::Range::highText() const
{
    return QString::number(high, 'g', 15);
}

} // namespace base
