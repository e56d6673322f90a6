#pragma once

#include "orders/OrderLineDialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orders {

// The change-weight dialog of the item entry form: a whole weight and what follows from it (nothing,
// the length or the amount).
//   const auto r = dialog.changeWeight(u"120"_s, true, true);   // modal; r.weight 0 = not confirmed
class ChangeWeightDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangeWeightDialog)

public:
    explicit ChangeWeightDialog(QWidget *parent = nullptr);

    // Writes the weight, shows the dialog modally and hands back the weight confirmed and the choice.
    // `length` and `amount` false grey out "change length" and "change amount".
    OrderLineDialogs::WeightResult changeWeight(const QString &weightText, bool length, bool amount);
    // The same inputs without showing (a test shows it); read result() and choice() afterwards.
    void prepare(const QString &weightText, bool length, bool amount);
    double result() const { return m_result; }
    ChangeWeightChoice choice() const;

    // Set by every showing; only the item entry form's showing clears it.
    bool isActive() const { return m_active; }
    void clearActive() { m_active = false; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void DoneBtnClick();

    QLabel *m_weightLabel = nullptr;
    QLineEdit *WInputEdit = nullptr;
    QRadioButton *RadioWeight = nullptr;
    QRadioButton *RadioLegth = nullptr;
    QRadioButton *RadioAmount = nullptr;
    QPushButton *DoneBtn = nullptr;
    double m_result = 0;
    bool m_active = false;
};

} // namespace orders
