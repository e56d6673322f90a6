#pragma once

#include <QString>

namespace shapes {

// What the order-item form hands the shape editor for one order line.
struct ShapeOrderRequest
{
    QString text;       // the line's shape text
    QString barLengthM; // the line's Length in metres, as the form shows it
    QString amount = QStringLiteral("1");
    QString diameter = QStringLiteral("1");
    int shapeNumber = 0;       // the line's ShapeNum
    bool imposeLength = false; // the form takes the editor's computed length instead of checking it
};

// What the order-item form reads back when the editor closes.
struct ShapeOrderResult
{
    int result = -1;    // -1 not accepted, 0 lengths matched at opening, 1 accepted
    QString text;       // the working text
    double lengthM = 0; // the computed length in metres (only on acceptance)
    // The bar length box as the user left it (metres, as typed): the box stands for the line's Length,
    // so on acceptance the line takes it and recomputes its weight.
    QString barLengthM;
};

} // namespace shapes
