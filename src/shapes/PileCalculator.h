#pragma once

#include "shapes/PileSection.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace shapes {

class PileItemLookup;

// The piles calculator (PilesCalculatorDialog) without its window: the inputs as the window's boxes hold
// them, the section list, the spiral and strengthening computations and the pile text it writes back into an
// order line (shape 666). The window forwards each box on leaving or changing and shows what comes back;
// messages come back as texts with the box that takes the focus.
class PileCalculator final
{
    Q_DECLARE_TR_FUNCTIONS(shapes::PileCalculator)

public:
    // The boxes a message sends the focus to.
    enum class Field {
        MotsCount,
        SperalTypeDem,
        EditSpralDiameter,
        StrengDimBox,
        StrengForAllBox,
        KefofEdit,
        LengthInput,
        ForAllLength
    };

    struct Problem
    {
        Field focus = Field::MotsCount;
        QString message;
    };

    // What one pass over the sections gives (`SpiralLength`).
    struct Spiral
    {
        double lengthM = 0;    // spiral length in metres
        double usedCm = 0;     // edge plus every section's length
        QList<double> lengths; // each section's length in cm, a "0" section resolved to the rest
        QString summary;       // the section summary line
    };

    // Longest section and pitch the four-character fields of a section line hold.
    static constexpr int MaxSectionField = 9999;

    explicit PileCalculator(PileItemLookup &items);
    Q_DISABLE_COPY_MOVE(PileCalculator)

    // Showing the form: result -1 and every box at its start value; then, when the text has a pile data
    // line, the boxes from it, and the sections from line 4 on. Recalculates and selects the last section.
    void load(double barLengthCm, const QString &memo);

    double barLengthCm() const { return m_barLengthCm; }
    // -1 until accept() succeeds, then 1.
    int result() const { return m_result; }
    // The working text: as loaded until accept() rebuilds it.
    QString text() const { return m_text; }

    // MotsCount: number of longitudinal bars.
    QString barCount() const { return m_barCount; }
    void setBarCount(const QString &text) { m_barCount = text.trimmed(); }

    // SperalTypeDem on leaving: "0" (or nothing) clears the spiral item; another code is looked up. An
    // unknown code (or one the two-digit box cannot hold) resets the box to "0" and returns IDS_4.
    std::optional<Problem> setSpiralItemCode(const QString &text);
    QString spiralItemCode() const { return m_spiralItemCode; }
    QString spiralTypeName() const { return m_spiralTypeName; } // lblSperalType
    double spiralWeightPerMetre() const { return m_spiralWeightPerMetre; }

    // EditSpralDiameter on leaving (cm); recalculates.
    QString spiralDiameter() const { return m_spiralDiameter; }
    void setSpiralDiameter(const QString &text);

    // StrengDimBox and StrengForAllBox: one of their choices; anything else leaves no choice (empty).
    // Both recalculate.
    static QStringList ringDiameterChoices();
    static QStringList ringSpacingChoices();
    QString ringDiameter() const { return m_ringDiameter; }
    bool setRingDiameter(const QString &text);
    QString ringSpacing() const { return m_ringSpacing; }
    bool setRingSpacing(const QString &text);

    // KefofEdit: the edge (bent end) in cm; recalculates.
    QString edge() const { return m_edge; }
    void setEdge(const QString &text);

    // LengthInput (cm, "0" = the rest of the pile) and ForAllLength (pitch in cm, "0" = no spiral).
    QString lengthInput() const { return m_lengthInput; }
    void setLengthInput(const QString &text) { m_lengthInput = text.trimmed(); }
    QString pitchInput() const { return m_pitchInput; }
    void setPitchInput(const QString &text) { m_pitchInput = text.trimmed(); }

    // lstSection: the section lines, pitch (4) "  @" length (4).
    QStringList sectionLines() const { return m_sections; }
    int selectedSection() const { return m_selected; } // 0-based, -1 for none
    void selectSection(int index);

    // The section operations. Each returns false and changes nothing when it is refused: no section
    // selected (replace, delete), a length that is not above 0, a section that would overrun the bar or
    // a value its four-character field cannot hold. Otherwise it recalculates and sets both inputs to "0".
    bool addSection();
    bool replaceSection();
    bool deleteSection();
    // Double-click: selects the section and copies its pitch (0 for none) and length into the inputs.
    void copySectionToInputs(int index);

    // Runs after every change that moves a figure; callable by the window too.
    void RecalculatePile();
    static Spiral SpiralLength(const QStringList &sectionLines, double barLengthCm, double edgeCm,
                               double diameterCm);

    // The figures of the last recalculation and their labels ("0.00").
    QString sectionSummary() const { return m_spiral.summary; } // lblSection
    double spiralLengthM() const { return m_spiral.lengthM; }
    QString spiralLengthText() const; // lblSpralLength
    double usedLengthCm() const { return m_spiral.usedCm; }
    QString usedLengthText() const; // lblSectionLength, metres
    QString barLengthText() const;  // lblAllMot, metres
    double spiralWeight() const { return m_spiral.lengthM * m_spiralWeightPerMetre; }
    QString spiralWeightText() const; // SperalW
    int ringCount() const { return m_ringCount; }
    double strengtheningWeight() const { return m_strengtheningWeight; }
    QString strengtheningWeightText() const; // StrengW

    // Update (F2): recalculates, then the checks in order; the first failing one is returned and nothing
    // else changes. Otherwise the working text is rebuilt in the pile layout and the result becomes 1.
    std::optional<Problem> accept();

private:
    enum class Operation { Add, Replace, Delete };
    bool runSectionOperation(Operation op);
    QString buildText() const;

    PileItemLookup &m_items;
    double m_barLengthCm = 0;
    int m_result = -1;
    QString m_text;

    QString m_barCount;
    QString m_spiralItemCode;
    QString m_spiralTypeName;
    double m_spiralWeightPerMetre = 0;
    QString m_spiralDiameter;
    QString m_ringDiameter;
    QString m_ringSpacing;
    QString m_edge;
    QString m_lengthInput;
    QString m_pitchInput;

    QStringList m_sections;
    int m_selected = -1;

    Spiral m_spiral;
    int m_ringCount = 0;
    double m_strengtheningWeight = 0;
};

} // namespace shapes
