#pragma once

#include <array>

namespace base {
class Settings;
}

namespace shapes {

// Bending-pin diameters in mm, indexed by the bar diameter in mm (0..49).
// Built once at start and handed by reference to whoever computes developed lengths.
class MandrelDiameters final
{
public:
    static constexpr int Size = 50;

    // The built-in table.
    MandrelDiameters();
    // The built-in table with the overrides of the settings file (base::setting::mandrelKey); a value that is
    // missing, empty, zero or not a number keeps the built-in entry.
    static MandrelDiameters fromSettings(const base::Settings &settings);

    static bool contains(int barDiameter) { return barDiameter >= 0 && barDiameter < Size; }
    // The pin diameter; 0 outside the table (callers check contains() first).
    double at(int barDiameter) const { return contains(barDiameter) ? m_mm[barDiameter] : 0.0; }
    void set(int barDiameter, double mm);

    // Bend radius in cm: (pin × 0.5 + d) × 0.1.
    double bendRadiusCm(int barDiameter) const { return (at(barDiameter) * 0.5 + barDiameter) * 0.1; }

private:
    std::array<double, Size> m_mm{};
};

} // namespace shapes
