#pragma once

#include <QRectF>

// Report geometry is kept in millimetres. Layouts designed on a 96-dpi screen give their sizes in
// screen units; these helpers turn them into millimetres.
namespace report {

constexpr double kMmPerInch = 25.4;
constexpr double kScreenDpi = 96.0;

constexpr double unitsToMm(double units)
{
    return units * kMmPerInch / kScreenDpi;
}

inline QRectF unitsRect(double left, double top, double width, double height)
{
    return {unitsToMm(left), unitsToMm(top), unitsToMm(width), unitsToMm(height)};
}

inline QRectF mmRect(double left, double top, double width, double height)
{
    return {left, top, width, height};
}

} // namespace report
