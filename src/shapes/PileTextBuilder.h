#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace shapes {

class PileItemLookup;

// A pile described by its numbers, as a program (the demo data) rather than a user gives it.
struct PileInputs
{
    struct Section
    {
        int lengthCm = 0; // 0: the rest of the pile
        int pitchCm = 0;  // 0: no spiral
    };

    double barLengthCm = 0;
    int barCount = 0;
    int spiralItemCode = 0;
    int spiralDiameterCm = 0;
    int ringDiameter = 0;  // strengthening ring bar (its item code), 0 for none
    int ringSpacingCm = 0; // 0 for none
    int edgeCm = 0;
    QList<Section> sections;
};

struct PileTextResult
{
    QString text;  // the pile's shape text, empty on failure
    QString error; // why the calculator refused it
    bool ok() const { return error.isEmpty(); }
};

// Runs the piles calculator over the inputs as a user would type them and returns the text it accepts.
PileTextResult buildPileText(const PileInputs &inputs, PileItemLookup &items);

// The texts of buildPileText's own refusals.
class PileTextBuilder final
{
    Q_DECLARE_TR_FUNCTIONS(shapes::PileTextBuilder)

public:
    PileTextBuilder() = delete;
    static QString sectionRefused(int number) { return tr("Section %1 does not fit the pile").arg(number); }
    static QString choiceRefused() { return tr("The strengthening rings are not one of the choices"); }
};

} // namespace shapes
