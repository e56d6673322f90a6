#pragma once

#include "db/DatabaseSource.h"
#include "orders/OrderFields.h"
#include "orders/OrderFormTools.h"
#include "widgets/RecordWindow.h"

#include <QList>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace orders {

class OrderEditor;
class OrderLinesModel;

// The order office's window: one order header above the grid of its lines, and the door to every order
// tool. The rules live in OrderEditor; this window shows them and opens the tools it is given.
class OrderWindow final : public widgets::RecordWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderWindow)

public:
    explicit OrderWindow(db::DatabaseSource database, QWidget *parent = nullptr);
    ~OrderWindow() override;

    void setTools(OrderFormTools tools) { m_tools = std::move(tools); }
    const OrderFormTools &tools() const { return m_tools; }
    // CompanyName: the first title of the printouts and the sender of exports.
    void setCompanyName(const QString &name) { m_companyName = name; }

    OrderEditor *editor() const;
    OrderLinesModel *linesModel() const { return m_model; }
    // PackAuto and PackAutoAddOne, read by the item entry form.
    bool packAuto() const;
    bool packAutoAddOne() const;
    // The grid's current line, if any.
    std::optional<qint64> currentLineKey() const;
    // RefBtn "R", also run by the order import after it added lines.
    void RefreshOrderTotals();

protected:
    std::unique_ptr<base::RecordNavigator> createNavigator() override;
    void fillFields() override;
    void updateControls() override;
    QWidget *firstField() const override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void retranslate();
    OrderFields typedFields() const;
    void showLines(std::optional<qint64> selectKey);
    void paintOrderColour(int colorNum);
    void markEdited();
    void notAvailable();

    void NewBtnClick();
    bool SaveBtnClick();
    void SearchBtnClick();
    void DelBtnClick();
    void PrintsBtnClick();
    void WeightDocBtnClick();
    void CopyBtnClick();
    void OrderExportBtnClick();
    void OrderImportBtnClick();
    void CuttingPlanBtnClick();
    void ImportScheduleBtnClick();
    void OrderItemsAddBtnClick();
    void OrderItemsDelBtnClick();
    void moveLine(bool up);
    void PackSortClick();
    void openItemEntry(int tag);
    void afterLinesChanged(int itemsChanged, std::optional<qint64> keep);
    void gridActivated(bool ctrl);
    void deleteLoadingDocument();

    void customerKeyLeft();
    void customerKeyChanged(const QString &key);
    void CstmrKeyEditDblClick();
    void siteNumLeft();
    void siteNumChanged();
    void SiteNumEditDblClick();
    void colourClicked(int colorNum);

    db::DatabaseSource m_database;
    OrderFormTools m_tools;
    QString m_companyName;
    OrderLinesModel *m_model = nullptr;
    QString m_checkedKey;  // the customer key last checked
    QString m_checkedSite; // the site number last checked
    bool m_checking = false;
    std::optional<QList<qint64>> m_lockedList; // browsing locked to a search result
    qint64 m_shownKey = 0;                     // the order shown when the window was hidden

    QLabel *OrederNumDBText = nullptr;
    QLineEdit *OrderDateEdit = nullptr;
    QLineEdit *CstmrKeyEdit = nullptr;
    QLineEdit *CstmrNameEdit = nullptr;
    QLineEdit *CstmrOrderNumEdit = nullptr;
    QLineEdit *CstmrOrderNameEdit = nullptr;
    QLineEdit *CstmrSupplyDateEdit = nullptr;
    QLineEdit *OrderSupplyDateEdit = nullptr;
    QLineEdit *SiteNumEdit = nullptr;
    QLineEdit *SiteNameEdit = nullptr;
    QLineEdit *SiteAddrsEdit = nullptr;
    QLineEdit *SiteCityEdit = nullptr;
    QLineEdit *SiteManEdit = nullptr;
    QLineEdit *SitePhoneEdit = nullptr;
    QPlainTextEdit *OrderMemoEdit = nullptr;
    QGroupBox *DBRadioGroup1 = nullptr;
    QButtonGroup *m_colours = nullptr;
    QWidget *Shape1 = nullptr;
    QLineEdit *TotalWeightEdit = nullptr;
    QLabel *lblWorker = nullptr;
    QLabel *lblCloseNo = nullptr;
    QLabel *lblSearchList = nullptr;
    QGroupBox *m_siteGroup = nullptr;
    QGroupBox *m_itemsGroup = nullptr;
    QTableView *ItemsListGrid = nullptr;
    QCheckBox *PackAuto = nullptr;
    QCheckBox *PackAutoAddOne = nullptr;
    QCheckBox *PackSort = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *PrintsBtn = nullptr;
    QPushButton *WeightDocBtn = nullptr;
    QPushButton *CopyBtn = nullptr;
    QPushButton *OrderExportBtn = nullptr;
    QPushButton *OrderImportBtn = nullptr;
    QPushButton *CuttingPlanBtn = nullptr;
    QPushButton *ImportScheduleBtn = nullptr;
    QPushButton *OrderItemsAddBtn = nullptr;
    QPushButton *OrderItemsDelBtn = nullptr;
    QPushButton *RowUpBtn = nullptr;
    QPushButton *RowDnBtn = nullptr;
    QPushButton *RefBtn = nullptr;
    QList<QLabel *> m_labels;
    QList<QLineEdit *> m_headerEdits;
};

} // namespace orders
