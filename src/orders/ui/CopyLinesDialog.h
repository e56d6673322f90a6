#pragma once

#include "db/DatabaseSource.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class MultiSelectGrid;
}

namespace orders {

class OrderLinesModel;

// Copies chosen lines of the current order into another existing order:
//   copy.setSourceOrder(orderNumberText);  copy.exec();  if (copy.copiedCount() > 0) reloadLines();
class CopyLinesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CopyLinesDialog)

public:
    explicit CopyLinesDialog(db::DatabaseSource database, QWidget *parent = nullptr);

    // The order whose lines are listed, as the order form holds it; set before showing.
    void setSourceOrder(const QString &orderNumberText);
    // Lines written by the last successful copy of this showing; 0 when none was.
    int copiedCount() const { return m_copiedCount; }

    void CopyBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadLines();
    void showCounters(int count, double weight);
    void sizeColumns();
    void retranslate();

    db::DatabaseSource m_database;
    qint64 m_sourceOrder = 0;
    int m_copiedCount = 0;
    OrderLinesModel *m_model = nullptr;

    widgets::MultiSelectGrid *ItemsListGrid = nullptr;
    QLabel *TargetOrderLbl = nullptr;
    QLineEdit *TargetOrderNum = nullptr;
    QPushButton *CopyBtn = nullptr;
    QPushButton *SelectAllBtn = nullptr;
    QPushButton *btnUnSelectAllBtn = nullptr;
    QCheckBox *chkAutoCheckBox = nullptr;
    QLabel *lblSelected = nullptr;
};

} // namespace orders
