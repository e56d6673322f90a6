#pragma once

namespace shapes {

// What the measuring pass leaves for the drawing pass. The caller owns it and passes the same object to
// both calls; a fresh object places the shape as if its box were empty.
struct ShapeLayout
{
    double x = 0;
    double y = 0;
    double maxX = 0;
    double maxY = 0;
    double minX = 0;
    double minY = 0;
    double baseDirection = 0;   // radians, absolute direction of the last rib drawn
    double actualDirection = 0; // radians
    double scale = 0;           // picture units per cm

    void enlarge(double px, double py)
    {
        if (px > maxX)
            maxX = px;
        if (px < minX)
            minX = px;
        if (py > maxY)
            maxY = py;
        if (py < minY)
            minY = py;
    }
};

} // namespace shapes
