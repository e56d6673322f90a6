#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orders {

// Asks for the weight measured on the scale when a loading document is made, warns when it differs
// from the computed weight by more than 3 percent of it, and can add a percentage:
//   dlg.prepare(caption, rows, weightText, qRound(selected), editable);
//   dlg.exec();  if (dlg.confirmed()) create(dlg.realWeight());
class ScaleWeightDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScaleWeightDialog)

public:
    explicit ScaleWeightDialog(QWidget *parent = nullptr);

    // The caller's values: caption, the selected rows and their weight as shown, the computed weight C
    // in whole kilograms, and whether the real weight may be typed (otherwise only C can be confirmed).
    void prepare(const QString &caption, int rows, const QString &selectedWeight, qint64 computed,
                 bool editable);

    bool confirmed() const { return m_confirmed; }
    // R in kilograms; -1 until confirmed.
    double realWeight() const { return m_realWeight; }

    void AddBtnClick();
    void DoneBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    bool m_confirmed = false;
    double m_realWeight = -1;
    double m_computed = 0;

    QLabel *SelectedCaption = nullptr;
    QLabel *SelectedLbl = nullptr;
    QLabel *WSelectedCaption = nullptr;
    QLabel *WSelectedLbl = nullptr;
    QLabel *WInputCaption = nullptr;
    QLineEdit *WInputEdit = nullptr;
    QLabel *WAddedCaption = nullptr;
    QLineEdit *WAddedEdit = nullptr;
    QLabel *PercentLbl = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *DoneBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
};

} // namespace orders
