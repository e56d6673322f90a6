/*
 * Fills the pin table in layers, each overwriting the one before: a formula for every bar
 * diameter, then fixed sizes, then overrides from the settings.
 */
#include "shapes/MandrelDiameters.h"

#include "base/Settings.h"

#include <cmath>

namespace shapes {

MandrelDiameters::MandrelDiameters()
{
    for (int i = 0; i < Size; ++i)
        m_mm[i] = i < 17 ? 4.0 * i : 7.0 * i;
    // Has to follow the formula loop: 18 goes from 126 to 150, while 22, not listed, keeps 154.
    const int fixed[][2] = {{6, 25},  {8, 32},   {10, 40},  {12, 50}, {14, 60},
                            {16, 70}, {18, 150}, {20, 150}, {25, 150}};
    for (const auto &f : fixed)
        m_mm[f[0]] = f[1];
}

MandrelDiameters MandrelDiameters::fromSettings(const base::Settings &settings)
{
    MandrelDiameters t;
    // Keeps the direct m_mm[i] write below inside the array.
    static_assert(base::setting::MandrelLast < Size);
    for (int i = base::setting::MandrelFirst; i <= base::setting::MandrelLast; ++i) {
        bool ok = false;
        const double v = settings.value(base::setting::mandrelKey(i)).trimmed().toDouble(&ok);
        // Infinite or NaN text would read as a number too; neither is a pin.
        if (ok && v != 0.0 && std::isfinite(v))
            t.m_mm[i] = v;
    }
    return t;
}

void MandrelDiameters::set(int barDiameter, double mm)
{
    if (contains(barDiameter))
        m_mm[barDiameter] = mm;
}

} // namespace shapes
