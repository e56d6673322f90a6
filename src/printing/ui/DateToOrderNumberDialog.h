#pragma once

#include "db/DatabaseSource.h"
#include "printing/OrderNumberByDate.h"

#include <QDialog>

class QDateEdit;
class QPushButton;

namespace printing {

// Turns a date into an order number for the printing dialog's order-number fields: the first order on
// or after the date (mode 1) or the last order up to it (mode 2).
//   dlg.setMode(1);  dlg.exec();  if (dlg.result() >= 0) use(dlg.result());
class DateToOrderNumberDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateToOrderNumberDialog)

public:
    explicit DateToOrderNumberDialog(db::DatabaseSource database, QWidget *parent = nullptr);

    // 2 = last order up to the date; anything else = first order from it.
    void setMode(int mode);
    int mode() const { return int(m_mode); }
    // The order number chosen; -1 when none was (every showing starts with -1).
    qint64 result() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void btnDoneClick();

    db::DatabaseSource m_database;
    DateToNumberMode m_mode = DateToNumberMode::FirstFrom;
    qint64 m_result = -1;
    QDateEdit *dtpDate = nullptr;
    QPushButton *btnDone = nullptr;
};

} // namespace printing
