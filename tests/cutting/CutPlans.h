#pragma once

#include "cutting/CuttingPlan.h"

// Plans made by hand, for the tests of the printed list and the window.
namespace cutplans {

inline cutting::PlanPiece piece(qint64 lineKey, qint64 order, int line, int length)
{
    return {lineKey, order, line, length, QStringLiteral("%1-%2").arg(order).arg(line)};
}

// Two items: diameter 12 with a new-bar pattern (kept offcut) and a remnant pattern (scrap offcut), and
// diameter 8 without a name; two lines left out and one warning.
inline cutting::CuttingPlan twoItems()
{
    using namespace cutting;
    CuttingPlan plan;

    ItemPlan d12;
    d12.itemKey = 12;
    d12.diameter = 12;
    d12.itemName = QStringLiteral("B500 12");
    d12.kgPerMetre = 0.888;
    d12.bound = 1.93;
    d12.bars = 2;
    d12.remnantsUsed = 1;
    d12.remnantsMade = 2;
    d12.cutMm = 27200;
    d12.scrapMm = 100;
    d12.scrapKg = 0.0888;
    d12.scrapPercent = 0.37;
    d12.patterns.push_back({12000,
                            0,
                            2,
                            {piece(431, 5001, 1, 3000), piece(431, 5001, 1, 3000), piece(432, 5001, 2, 2950)},
                            3050,
                            true});
    d12.patterns.push_back({3200, 7, 1, {piece(433, 5002, 1, 3100)}, 100, false});

    ItemPlan d8;
    d8.itemKey = 8;
    d8.diameter = 8;
    d8.kgPerMetre = 0.395;
    d8.bound = 0.84;
    d8.bars = 1;
    d8.remnantsMade = 0;
    d8.cutMm = 12000;
    d8.scrapMm = 2000;
    d8.scrapKg = 0.79;
    d8.scrapPercent = 16.67;
    d8.patterns.push_back({12000, 0, 1, {piece(434, 5002, 3, 5000), piece(434, 5002, 3, 5000)}, 2000, false});

    plan.items = {d12, d8};
    plan.skipped = {{440, 5002, 4, SkipReason::Mesh}, {441, 5002, 5, SkipReason::TooLong}};
    plan.warnings = {QStringLiteral("Line 2 of order 5001: 2.5 pieces rounded up to 3")};
    plan.bars = 3;
    plan.remnantsUsed = 1;
    plan.remnantsMade = 2;
    plan.scrapMm = 2100;
    plan.scrapKg = 0.8788;
    plan.scrapPercent = 5.43;
    return plan;
}

} // namespace cutplans
