#pragma once

#include "db/DatabaseSource.h"
#include "db/OrderRows.h"
#include "orders/OrderSearchCriteria.h"
#include "printing/OrderSheetRequest.h"
#include "printing/TicketJob.h"
#include "printing/TicketQuery.h"
#include "printing/TicketReport.h"
#include "printing/TicketSettings.h"
#include "widgets/ColourList.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace orders {
struct PrintCall;
}
namespace shapes {
class MandrelDiameters;
}

namespace printing {

// The print dialog of one order: its production tickets (PrintBtn) or its order sheet (OrderPrintBtn).
// Created once; the opener fills the order number, the titles, the colours and the statuses, then
// shows it modally. Each showing resets the order-level choices; the ticket options, the sort lists,
// the page and the line filter's values stay as the user left them.
//   cart.setOrderNum(u"1234"_s); cart.setTitles({company, customer}); cart.exec();
class PrintDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintDialog)

public:
    // `settings` are the printing keys read once at start; the quality-mark pictures are read here,
    // once, from `pictureFolder` (the executable's folder when empty).
    PrintDialog(db::DatabaseSource database, const TicketSettings &settings,
                const shapes::MandrelDiameters &mandrels, const QString &pictureFolder = {},
                QWidget *parent = nullptr);
    ~PrintDialog() override;

    // What the opener sets before showing.
    void setOrderNum(const QString &orderNum);
    void setTitles(const QStringList &titles); // CompanyName and the customer's name
    void setColours(const QList<widgets::ColourList::Entry> &colours);
    void setStatusNames(const QStringList &names); // the dashes are put first
    void setTicketPrinter(const QString &name);    // CartPrntr; empty: the default printer
    void setDefaultPrinter(const QString &name);   // OrdersPrntr
    void setMakerWebSite(const QString &site) { m_makerWebSite = site; }

    // The order sheet (built elsewhere); unset, OrderPrintBtn says the window is not there yet.
    void setOrderSheetPrinter(std::function<void(const OrderSheetRequest &)> printer)
    {
        m_orderSheet = std::move(printer);
    }
    // brnAdv: the order search in its selection mode; nullopt when no order was chosen.
    void setAdvancedSelection(std::function<std::optional<orders::OrderSearchCriteria>()> pick)
    {
        m_pickSelection = std::move(pick);
    }
    // Double-click or F9 on OrderNum (mode 1, first order from a date) or OrderNum2 (mode 2, last up to
    // a date); a negative result keeps the number.
    void setDateToNumber(std::function<qint64(int mode)> pick) { m_dateToNumber = std::move(pick); }
    // Shows the tickets; the preview by default. Tests put their own here.
    // Asks where to write the machine file; an empty answer cancels. The default is a save dialog.
    void setMachineFileChooser(std::function<QString()> choose) { m_chooseMachineFile = std::move(choose); }
    // Plans the cutting of what the choices select (Ctrl+T); without it the button stays hidden.
    void setCuttingPlanner(std::function<void(const TicketJob &job)> plan);
    void setTicketPreview(std::function<void(TicketReport &, const QString &printerName)> preview)
    {
        m_preview = std::move(preview);
    }

    // What the choices on screen select.
    TicketSelection ticketSelection() const;
    TicketJob ticketJob() const;
    OrderSheetRequest orderSheetRequest() const;
    std::optional<orders::OrderSearchCriteria> advancedSelection() const { return m_selection; }

    // A loading document's sheet straight from the order form, with the options as they stand and
    // without showing the dialog.
    void printLoadingDocument(const orders::PrintCall &call);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildUi();
    void retranslate();
    void fillPageSizes();
    void fillSortLists();
    void fillFilterLists();
    void resetForShowing();
    void SumAllCheckBoxClick();
    void SearchCheckBoxClick();
    void SearchComboBoxChange();
    void brnAdvClick();
    void showAdvanced(bool held);
    // The date-to-number window for OrderNum (first order from a date) or OrderNum2 (last up to it).
    void numberOfDate(QLineEdit *edit);
    void PrintBtnClick();
    void OrderPrintBtnClick();
    void MachineBtnClick();
    LineFilter lineFilter() const;
    QList<std::optional<LineColumn>> sortLists() const;
    OrderSheetOptions sheetOptions() const;
    bool reprintCheck(qint64 orderKey, bool previewPass);
    // The selection's rows and its order's header; false (the reason shown) on a database error or when
    // nothing is selected.
    bool readSelection(const TicketSelection &selection, db::OrderHeader &order, QList<TicketRow> &rows);

    db::DatabaseSource m_database;
    TicketSettings m_settings;
    const shapes::MandrelDiameters &m_mandrels;
    QImage m_qualityImage;
    QString m_makerWebSite;
    std::optional<orders::OrderSearchCriteria> m_selection;
    std::function<void(const OrderSheetRequest &)> m_orderSheet;
    std::function<std::optional<orders::OrderSearchCriteria>()> m_pickSelection;
    std::function<qint64(int)> m_dateToNumber;
    std::function<void(TicketReport &, const QString &)> m_preview;
    std::function<QString()> m_chooseMachineFile;
    std::function<void(const TicketJob &)> m_cuttingPlan;
    QString m_ticketPrinter;

    QLabel *OrderNumLbl = nullptr;
    QLineEdit *OrderNum = nullptr;
    QLabel *OrderNum2Lbl = nullptr;
    QLineEdit *OrderNum2 = nullptr;
    QCheckBox *SumAllCheckBox = nullptr;
    QCheckBox *WCheckBox = nullptr;
    QCheckBox *ShowRowsBox = nullptr;
    QPushButton *brnAdv = nullptr;
    QStackedWidget *m_filterPlace = nullptr;
    QGroupBox *PackgGroupBox = nullptr;
    QLabel *FromNumLbl = nullptr;
    QLineEdit *FromNum = nullptr;
    QLabel *ToNumLbl = nullptr;
    QLineEdit *ToNum = nullptr;
    QCheckBox *SearchCheckBox = nullptr;
    QGroupBox *AdvnsSearchGroupBox = nullptr;
    QComboBox *SearchComboBox = nullptr;
    QWidget *mFromTo = nullptr;
    QLabel *mFromLbl = nullptr;
    QLineEdit *mFrom = nullptr;
    QLabel *mToLbl = nullptr;
    QLineEdit *mTo = nullptr;
    QComboBox *ShapeTypeBox = nullptr;
    QLineEdit *MemoEdit = nullptr;
    QGroupBox *WeighingGroupBox = nullptr;
    QRadioButton *WAllRadio = nullptr;
    QRadioButton *WithWRadio = nullptr;
    QRadioButton *WithoutWRadio = nullptr;
    QLabel *WKeyNumLbl = nullptr;
    QLineEdit *WKeyNum = nullptr;
    QLabel *statusLbl = nullptr;
    QComboBox *statusBOX = nullptr;
    QCheckBox *ColorCheckBox = nullptr;
    widgets::ColourList *ColorBox = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *CartTitleLbl = nullptr;
    QComboBox *CartTitleBox = nullptr;
    QLabel *OrderTitleLbl = nullptr;
    QComboBox *OrderTitleBox = nullptr;
    QLabel *CartPrntrLbl = nullptr;
    QLineEdit *CartPrntr = nullptr;
    QLabel *OrdersPrntrLbl = nullptr;
    QLineEdit *OrdersPrntr = nullptr;
    QLabel *PageSizeLbl = nullptr;
    QComboBox *PageSizeBox = nullptr;
    QLabel *lblNonCuting = nullptr;
    QGroupBox *grpPRN = nullptr;
    QCheckBox *CheckBoxV = nullptr;
    QCheckBox *chkFlatLenghtBox = nullptr;
    QCheckBox *chkFlatBigSizeBox = nullptr;
    QCheckBox *PrintAllPilesBox = nullptr;
    QCheckBox *PrintCntrlPilesBox = nullptr;
    QCheckBox *chkItemCodeBox = nullptr;
    QCheckBox *WiCheckBox = nullptr;
    QCheckBox *cbItemCodeRun = nullptr;
    QCheckBox *chkGroupedByBox = nullptr;
    QCheckBox *chkRemarkNoBox = nullptr;
    QCheckBox *chkBarCodeBox = nullptr;
    QGroupBox *SortGroupBox = nullptr;
    QList<QLabel *> m_sortLabels;
    QList<QComboBox *> m_sortBoxes; // SortCombBox1 … SortCombBox5
    QGroupBox *grpPRN1 = nullptr;
    QCheckBox *chkPntWdthCheck = nullptr;
    QCheckBox *chkHideShapeBox = nullptr;
    QCheckBox *chkPntSumryCheck = nullptr;
    QCheckBox *chkWeightOne = nullptr;
    QCheckBox *CheckTotalNumBox = nullptr;
    QCheckBox *CheckRemarksBox = nullptr;
    QCheckBox *CheckCstmrKeyBox = nullptr;
    QCheckBox *CheckRemUpBox = nullptr;
    QCheckBox *CheckItemCodeBox = nullptr;
    QCheckBox *CheckRemFirstPageBox = nullptr;
    QCheckBox *MaxMinCheckBox = nullptr;
    QCheckBox *chkHideRowsBox = nullptr;
    QCheckBox *CheckItemCodeSerial = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *OrderPrintBtn = nullptr;
    QPushButton *MachineBtn = nullptr;
    QPushButton *CuttingPlanBtn = nullptr;
};

} // namespace printing
