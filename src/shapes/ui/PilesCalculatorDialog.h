#pragma once

#include "db/DatabaseSource.h"
#include "shapes/PileCalculator.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace shapes {

class PileIllustration;

// The piles calculator: the window over a PileCalculator. Each box hands its value to the calculator
// when it changes or is left, and the labels show what the calculator works out.
//   piles.prepare(line.length * 100, line.shapeText, QString::number(line.shapeNum));
//   piles.exec();
//   if (piles.result() == 1) line.shapeText = piles.text();
class PilesCalculatorDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PilesCalculatorDialog)

public:
    explicit PilesCalculatorDialog(db::DatabaseSource database, QWidget *parent = nullptr);
    ~PilesCalculatorDialog() override;

    // Before exec(): the bar length in cm (the line's Length × 100), a copy of the line's shape text and
    // its ShapeNum for display.
    void prepare(double barLengthCm, const QString &text, const QString &shapeNumber);
    int result() const;   // -1 not accepted, 1 accepted
    QString text() const; // the working text (rebuilt on acceptance)
    PileCalculator &calculator() { return m_calc; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Items;

    void buildControls();
    void retranslate();
    void load();
    void showInputs();
    void showFigures();
    void showSections();
    QWidget *fieldWidget(PileCalculator::Field field) const;
    void focusField(QWidget *field);
    // Runs a step of the calculator; a database failure is shown and the step stops there.
    bool run(const std::function<void()> &step);

    bool enterPressed(QObject *watched);
    bool escapePressed(QObject *watched);
    // Leaving handlers: the spiral item is looked up, the diameter recalculates.
    bool leaveSperalTypeDem();
    void leaveEditSpralDiameter();
    void sectionOperation(bool (PileCalculator::*operation)());
    void sectionDoubleClicked(int row);
    void btnDoneBtnClick();

    db::DatabaseSource m_database;
    std::unique_ptr<Items> m_items;
    PileCalculator m_calc;
    double m_barLengthCm = 0;
    QString m_preparedText;
    bool m_filling = false;
    bool m_enterLeaving = false;       // the Enter key runs the leaving handler itself
    bool m_spiralLeavePending = false; // a lookup queued by leaving the box with Tab or the mouse

    QLineEdit *ShapeCodeEdit = nullptr;
    QComboBox *ShapeTypeBox = nullptr;
    QLineEdit *MotsCount = nullptr;
    QLineEdit *SperalTypeDem = nullptr;
    QLabel *lblSperalType = nullptr;
    QLineEdit *EditSpralDiameter = nullptr;
    QComboBox *StrengDimBox = nullptr;
    QComboBox *StrengForAllBox = nullptr;
    QLineEdit *KefofEdit = nullptr;
    QLineEdit *LengthInput = nullptr;
    QLineEdit *ForAllLength = nullptr;
    QToolButton *btnAddSection = nullptr;
    QToolButton *btnEditSection = nullptr;
    QToolButton *btnDelSection = nullptr;
    QListWidget *lstSection = nullptr;
    PileIllustration *img1 = nullptr;
    QLabel *lblSectionLength = nullptr;
    QLabel *lblAllMot = nullptr;
    QLabel *lblSpralLength = nullptr;
    QLabel *SperalW = nullptr;
    QLabel *StrengW = nullptr;
    QPushButton *btnDoneBtn = nullptr;

    enum Caption {
        ShapeCodeCaption,
        BarsCaption,
        SpiralItemCaption,
        DiameterCaption,
        DiameterUnit,
        StrengtheningCaption,
        EdgeCaption,
        LengthCaption,
        LengthUnit,
        PitchCaption,
        UsedCaption,
        BarLengthCaption,
        SpiralLengthCaption,
        SpiralWeightCaption,
        StrengtheningWeightCaption,
        CaptionCount
    };
    std::array<QLabel *, CaptionCount> m_captions{};
};

} // namespace shapes
