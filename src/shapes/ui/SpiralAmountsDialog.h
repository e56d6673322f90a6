#pragma once

#include "shapes/SpiralAmounts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shapes {

// The amount of a spiral order line from poles × turns per pole, over SpiralAmounts.
//   amounts.prepare(poles, turns);
//   amounts.exec();
//   if (amounts.result() == 1) line.amount = amounts.totalText();
class SpiralAmountsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpiralAmountsDialog)

public:
    explicit SpiralAmountsDialog(QWidget *parent = nullptr);

    // Before exec(): the counts from line 1 of the line's shape text.
    void prepare(int poles, int turns);
    int result() const; // 0 / 1
    QString poles() const;
    QString turns() const;
    QString totalText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void btnDoneClick();

    SpiralAmounts m_amounts;
    bool m_filling = false;

    QLineEdit *AmodemCount = nullptr;
    QLineEdit *SperalOnAmodCount = nullptr;
    QLabel *AllAmountlbl = nullptr;
    QPushButton *btnDone = nullptr;
    QLabel *m_polesCaption = nullptr;
    QLabel *m_turnsCaption = nullptr;
    QLabel *m_totalCaption = nullptr;
};

} // namespace shapes
