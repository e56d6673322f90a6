/*
 * Turns two text settings into typed values, replacing missing or malformed ones with defaults.
 */
#include "orders/ItemEntrySettings.h"

#include "base/Settings.h"
#include "base/ValueBounds.h"
#include "orders/OrderLineEditor.h"

namespace orders {

ItemEntrySettings ItemEntrySettings::fromSettings(const base::Settings &settings)
{
    ItemEntrySettings s;
    bool ok = false;
    const int check = settings.value(base::setting::LenghtItemsChck).trimmed().toInt(&ok);
    // Only the integer 1 switches this on; "2", "true" or an empty value leave it off.
    s.lengthFromShape = ok && check == 1;
    ok = false;
    const double length = settings.value(base::setting::MaxBarLength).trimmed().toDouble(&ok);
    // Zero, negative and out-of-bounds lengths fall back just like unreadable text.
    s.maxBarLength = ok && length > 0 && base::ValueBounds::BarLength.contains(length)
                         ? length
                         : OrderLineEditor::DefaultMaxBarLength;
    return s;
}

} // namespace orders
