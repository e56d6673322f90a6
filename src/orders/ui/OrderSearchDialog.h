#pragma once

#include "db/DatabaseSource.h"
#include "orders/OrderFormTools.h"
#include "orders/OrderSearchCriteria.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orders {

class OrderSearchModel;

// Finds orders by the typed criteria and hands the chosen one back:
//   search.setTag(0); search.exec(); const SearchOutcome found = search.outcome();
// With the list locked the window keeps its list and criteria between showings and the caller walks
// found.keys. In selection mode (tag 1, the printing dialog) the print button chooses the whole list
// (key 8) and the caller reads criteria().
class OrderSearchDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderSearchDialog)

public:
    explicit OrderSearchDialog(db::DatabaseSource database, QWidget *parent = nullptr);
    ~OrderSearchDialog() override;

    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    // The customer lookup for a double-click in the customer number boxes: a key, or -1.
    void setPickCustomer(std::function<qint64()> pick) { m_pickCustomer = std::move(pick); }
    // Prints the list on screen (normal mode).
    using PrintList = std::function<void(const QList<OrderListRow> &, const OrderSearchCriteria &)>;
    void setPrintList(PrintList print) { m_printList = std::move(print); }

    // The chosen key (negative: nothing), the lock and, when locked, the found keys in list order.
    SearchOutcome outcome() const;
    qint64 chosenKey() const { return m_chosenKey; }
    // The criteria of the list on screen (after a search by document: that one order); before any
    // search, the criteria the controls show.
    OrderSearchCriteria criteria() const;
    // The criteria the controls show now.
    OrderSearchCriteria typedCriteria() const;
    const QList<OrderListRow> &rows() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void retranslate();
    void resetCriteria();
    void showCriteria(const OrderSearchCriteria &c);
    void showList(QList<OrderListRow> rows, const OrderSearchCriteria &c);
    void sizeToScreen();

    void DoneBtnClick();
    void searchToList();
    void enterList();
    bool WBtnClick(); // false when no order holds the document
    void btnClearClick();
    void PrintsBtnClick();
    void ChCalcCloseClick();
    void ChCalcCloseORClick();
    void OrdersListGridDblClick(const QModelIndex &index);
    void pickCustomerInto(QLineEdit *edit);

    db::DatabaseSource m_database;
    std::function<qint64()> m_pickCustomer;
    PrintList m_printList;
    int m_tag = 0;
    qint64 m_chosenKey = -1;
    bool m_searched = false;
    OrderSearchCriteria m_listCriteria;
    OrderSearchModel *m_model = nullptr;

    QGroupBox *m_orderNumGroup = nullptr;
    QLabel *m_orderFromLabel = nullptr;
    QLabel *m_orderToLabel = nullptr;
    QLineEdit *OrderNumEdit1 = nullptr;
    QLineEdit *OrderNumEdit2 = nullptr;
    QGroupBox *m_dateGroup = nullptr;
    QLabel *m_dateFromLabel = nullptr;
    QLabel *m_dateToLabel = nullptr;
    QDateEdit *dtpDate1 = nullptr;
    QDateEdit *dtpDate2 = nullptr;
    QGroupBox *m_customerGroup = nullptr;
    QLabel *m_customerFromLabel = nullptr;
    QLabel *m_customerToLabel = nullptr;
    QLineEdit *CstmrEdit1 = nullptr;
    QLineEdit *CstmrEdit2 = nullptr;
    QGroupBox *m_customerNameGroup = nullptr;
    QLineEdit *CstmrsNameTxt = nullptr;
    QRadioButton *CstmrsNamePreRadio = nullptr;
    QRadioButton *CstmrsNameIncRadio = nullptr;
    QGroupBox *m_siteGroup = nullptr;
    QLabel *m_siteNameLabel = nullptr;
    QLabel *m_siteCityLabel = nullptr;
    QLabel *m_siteAddrsLabel = nullptr;
    QLabel *m_siteManLabel = nullptr;
    QLabel *m_sitePhoneLabel = nullptr;
    QLineEdit *SiteNameEdit = nullptr;
    QLineEdit *SiteCityEdit = nullptr;
    QLineEdit *SiteAddrsEdit = nullptr;
    QLineEdit *SiteManEdit = nullptr;
    QLineEdit *SitePhoneEdit = nullptr;
    QRadioButton *SitePreRadio = nullptr;
    QRadioButton *SiteIncRadio = nullptr;
    QPushButton *btnClear = nullptr;
    QLabel *m_cstmrOrderNumLabel = nullptr;
    QLineEdit *CstmrOrderNumEdit = nullptr;
    QGroupBox *OrderType = nullptr;
    QButtonGroup *m_orderTypeButtons = nullptr;
    QCheckBox *chWorker = nullptr;
    QCheckBox *ChCalcClose = nullptr;
    QCheckBox *ChCalcCloseOR = nullptr;
    QGroupBox *SortRadioGroup = nullptr;
    QButtonGroup *m_sortButtons = nullptr;
    QCheckBox *OrderDESCBox = nullptr;
    QGroupBox *m_weighingGroup = nullptr;
    QLabel *m_wNumLabel = nullptr;
    QLineEdit *WNumEdit = nullptr;
    QPushButton *WBtn = nullptr;
    QCheckBox *LockListCheckBox = nullptr;
    QPushButton *DoneBtn = nullptr;
    QPushButton *PrintsBtn = nullptr;
    QTableView *OrdersListGrid = nullptr;
};

} // namespace orders
