/*
 * Builds a pile's shape text from plain numbers by driving a `PileCalculator` through its setters,
 * and stops at the first refusal with an error and an empty text.
 */
#include "shapes/PileTextBuilder.h"

#include "shapes/PileCalculator.h"
#include "shapes/ShapeText.h"

namespace shapes {

PileTextResult buildPileText(const PileInputs &inputs, PileItemLookup &items)
{
    PileCalculator calc(items);
    calc.load(inputs.barLengthCm, ShapeText::newPileShapeText());
    calc.setBarCount(QString::number(inputs.barCount));
    if (const auto problem = calc.setSpiralItemCode(QString::number(inputs.spiralItemCode)))
        return {{}, problem->message};
    calc.setSpiralDiameter(QString::number(inputs.spiralDiameterCm));
    const QString ring = inputs.ringDiameter > 0 ? QString::number(inputs.ringDiameter) : QString();
    const QString spacing = inputs.ringSpacingCm > 0 ? QString::number(inputs.ringSpacingCm) : QString();
    // Both choice lists contain the empty text, so a pile without rings passes.
    if (!calc.setRingDiameter(ring) || !calc.setRingSpacing(spacing))
        return {{}, PileTextBuilder::choiceRefused()};
    // The edge has to be set before the sections, because `addSection` counts it as used length
    // when it checks the fit or resolves a length of 0.
    calc.setEdge(QString::number(inputs.edgeCm));
    for (int i = 0; i < inputs.sections.size(); ++i) {
        calc.setLengthInput(QString::number(inputs.sections.at(i).lengthCm));
        calc.setPitchInput(QString::number(inputs.sections.at(i).pitchCm));
        if (!calc.addSection())
            return {{}, PileTextBuilder::sectionRefused(i + 1)};
    }
    if (const auto problem = calc.accept())
        return {{}, problem->message};
    return {calc.text(), {}};
}

} // namespace shapes
