#pragma once

namespace shapes {

// Type indexes of the header (positions 11-12) that are drawn as glyphs instead of ribs.
namespace ShapeTypes {
inline constexpr int Straight = 0;
inline constexpr int Bending = 1;
inline constexpr int Spiral = 2;
inline constexpr int Mesh = 3;
inline constexpr int SingleStirrup = 4;
inline constexpr int DoubleStirrup = 5;
inline constexpr int Chair = 8;
inline constexpr int Element = 9;
inline constexpr int ShelterMesh = 13;
inline constexpr int Pile = 14;
inline constexpr int Ring = 15;
// Types drawn as a glyph; their lines after the header are not ribs.
inline constexpr bool isGlyph(int type)
{
    return type == Spiral || type == Mesh || type == ShelterMesh || type == Pile || type == Ring;
}
} // namespace ShapeTypes

// Reserved values of an order line's ShapeNum.
namespace ReservedShapeNumbers {
inline constexpr int StraightBar = 0;
inline constexpr int Pile = 666;
inline constexpr int MeshItem = 888;
inline constexpr int UnitItem = 889;
inline constexpr int Spiral = 991;
inline constexpr int SpiralOther = 999;
inline constexpr bool isSpiral(int n)
{
    return n == Spiral || n == SpiralOther;
}
} // namespace ReservedShapeNumbers

} // namespace shapes
