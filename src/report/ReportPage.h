#pragma once

#include "report/PageSetup.h"
#include "report/PlacedBand.h"

#include <QDateTime>

namespace report {

// A finished page: its paper and the bands placed on it, ready to be painted on any device.
struct ReportPage
{
    PageSetup setup;
    int number = 1; // within its own report
    QDateTime printed;
    bool rightToLeft = false; // the report was laid out mirrored
    std::vector<PlacedBand> bands;

    // The n-th (0-based) occurrence of a band on this page, or nullptr.
    const PlacedBand *find(const QString &bandName, int occurrence = 0) const;
    int count(const QString &bandName) const;
};

} // namespace report
