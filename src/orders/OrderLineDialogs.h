#pragma once

#include "shapes/ShapeOrderMode.h"

#include <QString>

namespace orders {

// What the change-weight dialog leaves the line to recompute from the weight typed there.
enum class ChangeWeightChoice {
    Weight, // keep length and amount
    Length, // Length follows the weight
    Amount, // Amount follows the weight
};

// Every dialog the order-line editor opens. The item entry window implements it with its real dialogs;
// tests answer it.
class OrderLineDialogs
{
public:
    virtual ~OrderLineDialogs() = default;

    // Shape editor in order mode.
    virtual shapes::ShapeOrderResult editShape(const shapes::ShapeOrderRequest &request) = 0;

    // Piles calculator: pile length in cm, a copy of the line's shape text and the shape number box.
    struct PileRequest
    {
        double barLengthCm = 0;
        QString text;
        QString shapeNumber;
    };
    struct PileResult
    {
        bool completed = false;
        QString text; // the rebuilt pile text, on completion
    };
    virtual PileResult calculatePile(const PileRequest &request) = 0;

    // Spiral amounts: the two counts of line 1 in, the counts as typed and their total out.
    struct SpiralResult
    {
        bool completed = false;
        QString poles;
        QString turns;
        QString total; // the total-amount label
    };
    virtual SpiralResult spiralAmounts(int poles, int turns) = 0;

    // Change weight: the current weight as shown, and which of "change length" (not for piles, meshes,
    // unit items) and "change amount" (not for piles) are offered. A weight of 0 means the dialog was
    // not confirmed.
    struct WeightResult
    {
        double weight = 0;
        ChangeWeightChoice choice = ChangeWeightChoice::Weight;
    };
    virtual WeightResult changeWeight(const QString &weightText, bool length, bool amount) = 0;

    // Item picker and shapes list as pickers; -1 when nothing was chosen.
    virtual int pickItem() = 0;
    virtual int pickShape() = 0;

    // A message box, and a Yes/No question (true for Yes); an empty caption is the program's default.
    virtual void message(const QString &text) = 0;
    virtual bool ask(const QString &text, const QString &caption) = 0;
};

} // namespace orders
