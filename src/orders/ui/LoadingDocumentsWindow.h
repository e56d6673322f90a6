#pragma once

#include "db/DatabaseSource.h"
#include "orders/OrderFormTools.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class MultiSelectGrid;
}

namespace orders {

class OrderLinesModel;
class ScaleWeightDialog;

// Loading documents and status of an order's lines that are in no document yet: choose lines, then make
// a document of them with the weight measured on the scale, change their status, or split one line.
//   weighing.setOrder(call);  weighing.exec();  reloadLines();
class LoadingDocumentsWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadingDocumentsWindow)

public:
    explicit LoadingDocumentsWindow(db::DatabaseSource database, QWidget *parent = nullptr);

    // The order whose lines are listed, as the order form shows it; set before showing.
    void setOrder(const WeighingCall &call);
    // Prints one loading document (PrintCall with loadingDocument set); unset, the window says the
    // printout is not available.
    void setPrintDocument(std::function<void(const PrintCall &)> print)
    {
        m_printDocument = std::move(print);
    }
    void setCompanyName(const QString &name) { m_companyName = name; }
    // The real-weight dialog used; owned by this window unless set.
    ScaleWeightDialog &realWeightDialog() const { return *m_realWeight; }

    // The document made during this showing; -1 when none.
    qint64 createdDocument() const { return m_created; }

    void ShowBtnClick();
    void DoneBtnClick();
    void ChangeStatusBtnClick();
    void PetsolButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadLines(qint64 currentKey = -1);
    QList<qint64> selectedKeys() const;
    void showCounters(int count, double weight);
    void printDocument(qint64 wKey);
    void sizeToScreen();
    void retranslate();

    db::DatabaseSource m_database;
    qint64 m_orderKey = 0;
    QString m_orderNum;
    QString m_companyName;
    qint64 m_created = -1;
    std::function<void(const PrintCall &)> m_printDocument;
    OrderLinesModel *m_model = nullptr;
    ScaleWeightDialog *m_realWeight = nullptr;

    widgets::MultiSelectGrid *ItemsListGrid = nullptr;
    QGroupBox *PackgGroupBox = nullptr;
    QLabel *FromLbl = nullptr;
    QLineEdit *FromNum = nullptr;
    QLabel *ToLbl = nullptr;
    QLineEdit *ToNum = nullptr;
    QPushButton *ShowBtn = nullptr;
    QPushButton *SelectAllBtn = nullptr;
    QPushButton *btnUnSelectAllBtn = nullptr;
    QCheckBox *chkAutoCheckBox = nullptr;
    QLabel *lblSelected = nullptr;
    QPushButton *DoneBtn = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *StatusLbl = nullptr;
    QComboBox *statusBOX = nullptr;
    QPushButton *ChangeStatusBtn = nullptr;
    QLabel *PetsolLbl = nullptr;
    QLineEdit *PetsolNum = nullptr;
    QPushButton *PetsolButton = nullptr;
};

} // namespace orders
