#pragma once

namespace shapes {

class MandrelDiameters;

// The flat length of a bent bar built up one rib at a time, so that the drawing pass can compute it
// as it lays the ribs out.
class DevelopedLengthSum final
{
public:
    // Fails (result -1) when the bar diameter is outside the mandrel table.
    DevelopedLengthSum(const MandrelDiameters &mandrels, int barDiameter);

    // Adds rib k (1-based) with its actual length (cm) and actual angle (degrees).
    void addRib(int k, int length, int angle);
    // The total in cm; -1 when the text had fewer than three lines or the diameter has no pin.
    double result(int lineCount) const;

private:
    double m_radius = 0;
    double m_total = 0;
    bool m_valid = true;
};

} // namespace shapes
