#pragma once

#include "orders/OrderLineDialogs.h"
#include "shapes/ShapeOrderMode.h"

#include <functional>

namespace orders {

// The windows of other subsystems that the item entry form opens, wired by the application:
// the shape editor in order mode, the piles calculator, the spiral amounts dialog, the item picker and
// the shapes list. An opener that is not set says the window is not available and changes nothing.
struct ItemEntryOpeners
{
    std::function<shapes::ShapeOrderResult(const shapes::ShapeOrderRequest &)> editShape;
    std::function<OrderLineDialogs::PileResult(const OrderLineDialogs::PileRequest &)> calculatePile;
    std::function<OrderLineDialogs::SpiralResult(int poles, int turns)> spiralAmounts;
    std::function<int()> pickItem;  // -1 nothing chosen
    std::function<int()> pickShape; // -1 nothing chosen
};

} // namespace orders
