#include "shapes/StarterCatalogue.h"

#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"
#include "shapes/SpiralCounts.h"

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

enum RibText : unsigned {
    Length = 1,      // length text above the rib
    LengthBelow = 2, // length text below the rib
    Angle = 4,       // angle text
    Height = 8,      // height text with its tick
    Width = 16,      // width text with its tick
};

ShapeRib rib(int length, int angle, unsigned texts = Length)
{
    ShapeRib r = ShapeRib::straight(length, angle);
    r.showLength = (texts & (Length | LengthBelow)) != 0;
    r.lengthAbove = (texts & LengthBelow) == 0;
    r.showAngle = (texts & Angle) != 0;
    r.showHeight = (texts & Height) != 0;
    r.showWidth = (texts & Width) != 0;
    return r;
}

ShapeRib arc(int chord, int angle, bool right, int sweep = 180)
{
    ShapeRib r = rib(chord, angle, 0);
    r.arc = true;
    r.arcRight = right;
    r.arcSweep = sweep;
    return r;
}

QString shape(int zoom, int type, const QList<ShapeRib> &ribs, int startX = 0, int startY = 0)
{
    ShapeHeader h;
    h.setZoom(zoom);
    h.setTypeIndex(type);
    h.startX = startX;
    h.startY = startY;
    ShapeText t;
    t.setHeader(h);
    for (const auto &r : ribs)
        t.lines() << r.write();
    return t.toMemo();
}

// The sloped rib of a cranked bar: its angle on the far side, the height and run of the crank.
ShapeRib crank(int length, int angle)
{
    ShapeRib r = rib(length, angle, Angle | Height | Width);
    r.angleAbove = false;
    return r;
}

// A closed rectangular stirrup with 135° hooks at its top-left corner.
QString stirrup(int zoom, int width, int height, int hook)
{
    return shape(zoom, ShapeTypes::SingleStirrup,
                 {rib(hook, 225, 0), rib(width, 135), rib(height, 90), rib(width, 90, 0), rib(height, 90, 0),
                  rib(hook, 135, 0)});
}

} // namespace

QString straightBarText()
{
    return ShapeText::emptyOrderLineText();
}

std::optional<QString> reservedShapeText(int code)
{
    using namespace ReservedShapeNumbers;
    switch (code) {
    case StraightBar:
        return straightBarText();
    case Pile:
        return ShapeText::newPileShapeText();
    case MeshItem:
    case UnitItem:
        // Line 1 is replaced by the item's name when a line gets the item.
        return shape(20, ShapeTypes::Mesh, {rib(110, 0)});
    case Spiral:
    case SpiralOther: {
        // Line 1 holds poles and turns, blank until the spiral amounts are given.
        ShapeHeader h;
        h.setZoom(30);
        h.setTypeIndex(ShapeTypes::Spiral);
        return ShapeText(QStringList{h.write(), SpiralCounts{}.write()}).toMemo();
    }
    default:
        return std::nullopt;
    }
}

QList<CatalogueShape> starterCatalogue()
{
    using namespace ShapeTypes;
    return {
        {0, straightBarText()},
        // L bar: a leg bent down at 90°.
        {1, shape(25, Bending, {rib(200, 0), rib(40, 90, Length | Angle)})},
        // U bar: two legs up.
        {2, shape(25, Bending,
                  {rib(40, 270, LengthBelow), rib(200, 90, LengthBelow), rib(40, 270, LengthBelow)})},
        {3, stirrup(35, 30, 50, 10)},
        {4, stirrup(45, 20, 20, 8)},
        {5, stirrup(25, 60, 40, 12)},
        // Cranked bar: the crank's height and the run it takes.
        {6, shape(20, Bending, {rib(150, 0), crank(50, 45), rib(150, 315)})},
        // Straight bar with a 180° hook at each end.
        {7, shape(35, Bending,
                  {rib(12, 180, 0), arc(10, 90, false), rib(120, 90), arc(10, 90, false), rib(12, 90, 0)})},
        // Bar with a 90° hook at one end and a 135° hook at the other.
        {8, shape(25, Bending, {rib(25, 90, LengthBelow), rib(200, 270), rib(15, 135, Length | Angle)})},
        // Chair: two feet, two legs and the top.
        {9, shape(50, Chair, {rib(15, 0), rib(25, 270), rib(30, 90), rib(25, 90), rib(15, 270)})},
        {10, shape(30, Spiral, {rib(110, 0)})},
        {11, shape(20, Mesh, {rib(110, 0)})},
        {12, ShapeText::newPileShapeText()},
        {13, shape(30, Ring, {rib(110, 0)})},
        {ReservedShapeNumbers::Pile, *reservedShapeText(ReservedShapeNumbers::Pile)},
        {ReservedShapeNumbers::MeshItem, *reservedShapeText(ReservedShapeNumbers::MeshItem)},
        {ReservedShapeNumbers::UnitItem, *reservedShapeText(ReservedShapeNumbers::UnitItem)},
        {ReservedShapeNumbers::Spiral, *reservedShapeText(ReservedShapeNumbers::Spiral)},
        {ReservedShapeNumbers::SpiralOther, *reservedShapeText(ReservedShapeNumbers::SpiralOther)},
    };
}

} // namespace shapes
