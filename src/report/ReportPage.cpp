/*
 * Finds and counts bands by name, scanning them in stored order.
 */
#include "report/ReportPage.h"

namespace report {

const PlacedBand *ReportPage::find(const QString &bandName, int occurrence) const
{
    for (const auto &b : bands) {
        // The counter drops only when the name matches.
        if (b.name == bandName && occurrence-- == 0)
            return &b;
    }
    return nullptr;
}

int ReportPage::count(const QString &bandName) const
{
    int n = 0;
    for (const auto &b : bands)
        n += b.name == bandName ? 1 : 0;
    return n;
}

} // namespace report
