#pragma once

#include <QtGlobal>

#include <functional>

namespace db {
class Database;
}

namespace app {

// Believable shop data for the demo database and the benchmarks: customers with sites, suppliers,
// the standard bar items, catalogue shapes, purchases and orders with lines. Deterministic per seed.
class SampleData
{
public:
    struct Size
    {
        int customers = 40;
        int suppliers = 6;
        int extraItems = 0; // beyond the twelve standard bars 6-32 mm
        int shapes = 12;    // catalogue shapes besides 0 (the starter set is repeated with new codes)
        int purchaseLines = 40;
        int orders = 60;
        int minLines = 2;
        int maxLines = 15;
    };
    static Size demoSize();
    static Size largeShopSize(); // 200,000 orders, about 2.4 million lines

    // Fills a database made by DatabaseInitializer (which already holds shape 0 and the starter set).
    // `progress` gets the number of orders written so far.
    static void fill(db::Database &db, const Size &size, quint32 seed,
                     const std::function<void(int)> &progress = {});

    // Weight per metre of a round bar: 7850 kg/m3 × π d² / 4.
    static double barWeightPerMetre(int diameterMm);
};

} // namespace app
