/*
 * Collects the user's choices for tickets, order sheets and machine records and turns them into
 * plain structures that other code carries out. The constructor builds the widgets, gives them
 * texts and lists, and then resets the fields that must not carry over between showings. The
 * button handlers read the widgets through const collectors such as ticketJob and
 * orderSheetRequest, which share lineFilter and sortLists. Order sheets, the cutting plan, the
 * order selection and the date lookup go through function members, which are tested before each
 * call because they can be empty.
 */
#include "printing/ui/PrintDialog.h"
#include "base/BidiText.h"
#include "base/Clock.h"

#include "base/CurrentUser.h"
#include "db/OrderRepository.h"
#include "orders/OrderFormTools.h"
#include "printing/MachineRecords.h"
#include "printing/TicketJob.h"
#include "printing/TicketStamp.h"
#include "report/ui/ReportPreview.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeTypeNames.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

// The text of the "no choice" entry. It is for the eye only: the code recognises that entry by
// index 0 in the status list and by the data -1 in the sort lists.
const QString Dashes = u"---------------"_s;

// Makes a field that takes up to the given count of digits and no sign, so typed values are never
// negative. With digits = 3 the pattern is \d{0,3}, which accepts an empty field, 7 and 999. The
// validator holds back typing only; setText gets past it, though the maximum length still cuts the
// text. The edit owns the validator.
QLineEdit *numberEdit(QWidget *parent, const QString &name, int digits)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(digits)), edit));
    // Room for the digits and a little more.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 2, u'0')));
    return edit;
}

// Text that is not a number also gives 0, as toLongLong's success flag is not asked for. Callers
// therefore cannot tell an empty field from a typed 0.
qint64 numberOf(const QLineEdit *edit)
{
    return edit->text().trimmed().toLongLong(); // empty reads as 0
}

// The box is made without a caption, because retranslate supplies the wording and has to be able
// to replace it when the language changes.
QCheckBox *checkBox(QWidget *parent, const QString &name, bool checked)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// The buddy link lets a mnemonic in the label's text move the focus to the field it describes. The
// text itself comes from retranslate.
QLabel *label(QWidget *parent, const QString &name, QWidget *buddy)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

// The caption of each sort and filter column, in the order of LineColumn.
QString columnCaption(LineColumn column)
{
    // The captions are translated on each call, so refilling a list after a language change picks
    // up the new wording. There is no default branch, which lets the compiler warn when a new
    // column has no case here.
    switch (column) {
    case LineColumn::Serial:
        return PrintDialog::tr("Serial, code");
    case LineColumn::Package:
        return PrintDialog::tr("Package No.");
    case LineColumn::Item:
        return PrintDialog::tr("Item");
    case LineColumn::Shape:
        return PrintDialog::tr("Shape");
    case LineColumn::Process:
        return PrintDialog::tr("Process");
    case LineColumn::Length:
        return PrintDialog::tr("Length");
    case LineColumn::Weight:
        return PrintDialog::tr("Weight");
    case LineColumn::Amount:
        return PrintDialog::tr("Amount");
    case LineColumn::WeighingDoc:
        return PrintDialog::tr("Weight Certificate");
    case LineColumn::Remarks:
        return PrintDialog::tr("Remarks");
    case LineColumn::ItemCode:
        return PrintDialog::tr("Item Code");
    }
    // Reached only with a value outside the cases above, which then shows as an empty caption.
    return {};
}

// Refills a list with texts, keeping the chosen entry by its data.
void refill(QComboBox *box, const QList<std::pair<QString, QVariant>> &entries)
{
    // Both are read before clear, which loses them. The data identifies the entry because its text
    // may be in another language after the refill.
    const QVariant chosen = box->currentData();
    const int index = box->currentIndex();
    box->clear();
    for (const auto &[text, data] : entries)
        box->addItem(text, data);
    const int again = box->findData(chosen);
    // When the old data is gone, the old position is used, cut to the new length: index 4 in a
    // list that now has 3 entries gives 2. On the very first fill the index is -1, so min leaves
    // the list without a choice until resetForShowing picks entry 0.
    box->setCurrentIndex(again >= 0 ? again : std::min(index, box->count() - 1));
}

} // namespace

PrintDialog::PrintDialog(db::DatabaseSource database, const TicketSettings &settings,
                         const shapes::MandrelDiameters &mandrels, const QString &pictureFolder,
                         QWidget *parent)
    : QDialog(parent), m_database(std::move(database)), m_settings(settings), m_mandrels(mandrels)
{
    setObjectName(u"frmCartPrint"_s);
    // Worked out once and reused for each ticket run. An empty folder name means the folder of the
    // program itself.
    m_qualityImage = TicketReport::qualityImage(
        m_settings, pictureFolder.isEmpty() ? QCoreApplication::applicationDirPath() : pictureFolder);
    // PrintBtnClick shows its tickets through this member, with the dialog as the preview's parent
    // and the job's printer name passed along.
    m_preview = [this](TicketReport &tickets, const QString &printerName) {
        report::ReportPreview::preview(tickets.report(), this, printerName);
    };
    // The order of these three calls matters. retranslate writes to widgets that buildUi creates,
    // and resetForShowing selects the first entries of lists that retranslate fills; on an empty
    // list that selection would have no effect.
    buildUi();
    retranslate();
    resetForShowing();
}

PrintDialog::~PrintDialog() = default;

// Creates the widgets, lays them out and connects them, almost all without wording. It runs once,
// from the constructor. A new widget needs its text in retranslate, a place in the tab chain below
// and, if it holds a choice, a line in the matching collector.
void PrintDialog::buildUi()
{
    // The order: its number, the multi-order sheet's range and the advanced order selection.
    OrderNum = numberEdit(this, u"OrderNum"_s, 7);
    OrderNumLbl = label(this, u"OrderNumLbl"_s, OrderNum);
    OrderNum2 = numberEdit(this, u"OrderNum2"_s, 7);
    OrderNum2Lbl = label(this, u"OrderNum2Lbl"_s, OrderNum2);
    SumAllCheckBox = checkBox(this, u"SumAllCheckBox"_s, false);
    WCheckBox = checkBox(this, u"WCheckBox"_s, false);
    ShowRowsBox = checkBox(this, u"ShowRowsBox"_s, false);
    brnAdv = new QPushButton(this);
    brnAdv->setObjectName(u"brnAdv"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then press one. The other buttons of the dialog are set the same way.
    brnAdv->setAutoDefault(false);
    auto *top = new QHBoxLayout;
    top->addWidget(OrderNumLbl);
    top->addWidget(OrderNum);
    top->addWidget(SumAllCheckBox);
    top->addWidget(OrderNum2Lbl);
    top->addWidget(OrderNum2);
    top->addWidget(ShowRowsBox);
    top->addWidget(brnAdv);
    top->addWidget(WCheckBox);
    top->addStretch();
    // clicked is sent when the user clicks, not when code calls setChecked. Code that changes the
    // box therefore has to call the slot itself, as resetForShowing and done do.
    connect(SumAllCheckBox, &QCheckBox::clicked, this, &PrintDialog::SumAllCheckBoxClick);
    connect(WCheckBox, &QCheckBox::clicked, this, &PrintDialog::SumAllCheckBoxClick);
    connect(brnAdv, &QPushButton::clicked, this, &PrintDialog::brnAdvClick);

    // Which lines: the package range, or a column condition in its place.
    SearchCheckBox = checkBox(this, u"SearchCheckBox"_s, false);
    connect(SearchCheckBox, &QCheckBox::clicked, this, &PrintDialog::SearchCheckBoxClick);
    // The two groups share one place in the window and only one is visible at a time;
    // SearchCheckBoxClick chooses which.
    m_filterPlace = new QStackedWidget(this);
    PackgGroupBox = new QGroupBox(m_filterPlace);
    PackgGroupBox->setObjectName(u"PackgGroupBox"_s);
    // Three digits make 999 the highest package number that can be typed, which is also the upper
    // end that resetForShowing puts into ToNum.
    FromNum = numberEdit(PackgGroupBox, u"FromNum"_s, 3);
    FromNumLbl = label(PackgGroupBox, u"FromNumLbl"_s, FromNum);
    ToNum = numberEdit(PackgGroupBox, u"ToNum"_s, 3);
    ToNumLbl = label(PackgGroupBox, u"ToNumLbl"_s, ToNum);
    auto *packages = new QHBoxLayout(PackgGroupBox);
    packages->addWidget(FromNumLbl);
    packages->addWidget(FromNum);
    packages->addWidget(ToNumLbl);
    packages->addWidget(ToNum);
    packages->addStretch();

    AdvnsSearchGroupBox = new QGroupBox(m_filterPlace);
    AdvnsSearchGroupBox->setObjectName(u"AdvnsSearchGroupBox"_s);
    SearchComboBox = new QComboBox(AdvnsSearchGroupBox);
    SearchComboBox->setObjectName(u"SearchComboBox"_s);
    mFromTo = new QWidget(AdvnsSearchGroupBox);
    mFromTo->setObjectName(u"mFromTo"_s);
    mFrom = numberEdit(mFromTo, u"mFrom"_s, 9);
    mFromLbl = label(mFromTo, u"mFromLbl"_s, mFrom);
    mTo = numberEdit(mFromTo, u"mTo"_s, 9);
    mToLbl = label(mFromTo, u"mToLbl"_s, mTo);
    auto *range = new QHBoxLayout(mFromTo);
    range->setContentsMargins(0, 0, 0, 0);
    range->addWidget(mFromLbl);
    range->addWidget(mFrom);
    range->addWidget(mToLbl);
    range->addWidget(mTo);
    ShapeTypeBox = new QComboBox(AdvnsSearchGroupBox);
    ShapeTypeBox->setObjectName(u"ShapeTypeBox"_s);
    MemoEdit = new QLineEdit(AdvnsSearchGroupBox);
    MemoEdit->setObjectName(u"MemoEdit"_s);
    MemoEdit->setMaxLength(16);
    auto *advanced = new QHBoxLayout(AdvnsSearchGroupBox);
    advanced->addWidget(SearchComboBox);
    advanced->addWidget(mFromTo);
    advanced->addWidget(ShapeTypeBox);
    advanced->addWidget(MemoEdit);
    advanced->addStretch();
    m_filterPlace->addWidget(PackgGroupBox);
    m_filterPlace->addWidget(AdvnsSearchGroupBox);
    // Unlike clicked, this signal is also sent when code changes the index, which is why
    // fillFilterLists blocks it during a refill.
    connect(SearchComboBox, &QComboBox::currentIndexChanged, this, &PrintDialog::SearchComboBoxChange);

    WeighingGroupBox = new QGroupBox(this);
    WeighingGroupBox->setObjectName(u"WeighingGroupBox"_s);
    WAllRadio = new QRadioButton(WeighingGroupBox);
    WAllRadio->setObjectName(u"WAllRadio"_s);
    // Radio buttons with the same parent exclude each other, so one of the three is on. lineFilter
    // tests the other two and takes this one as "no condition".
    WAllRadio->setChecked(true);
    WithWRadio = new QRadioButton(WeighingGroupBox);
    WithWRadio->setObjectName(u"WithWRadio"_s);
    WithoutWRadio = new QRadioButton(WeighingGroupBox);
    WithoutWRadio->setObjectName(u"WithoutWRadio"_s);
    WKeyNum = numberEdit(WeighingGroupBox, u"WKeyNum"_s, 5);
    WKeyNumLbl = label(WeighingGroupBox, u"WKeyNumLbl"_s, WKeyNum);
    auto *weighing = new QGridLayout(WeighingGroupBox);
    weighing->addWidget(WAllRadio, 0, 0);
    weighing->addWidget(WithWRadio, 1, 0);
    weighing->addWidget(WithoutWRadio, 2, 0);
    auto *docRow = new QHBoxLayout;
    docRow->addWidget(WKeyNumLbl);
    docRow->addWidget(WKeyNum);
    docRow->addStretch();
    weighing->addLayout(docRow, 3, 0);

    statusBOX = new QComboBox(this);
    statusBOX->setObjectName(u"statusBOX"_s);
    // Index 0 means "no status". The names follow from index 1, so a status number is the index
    // less one, and setStatusNames has to keep this entry in front.
    statusBOX->addItem(Dashes);
    statusLbl = label(this, u"statusLbl"_s, statusBOX);
    ColorCheckBox = checkBox(this, u"ColorCheckBox"_s, false);
    ColorBox = new widgets::ColourList(this);
    ColorBox->setObjectName(u"ColorBox"_s);
    auto *lines = new QGridLayout;
    lines->addWidget(statusLbl, 0, 0);
    lines->addWidget(statusBOX, 0, 1);
    lines->addWidget(ColorCheckBox, 1, 0);
    lines->addWidget(ColorBox, 1, 1);

    auto *filterColumn = new QVBoxLayout;
    filterColumn->addWidget(SearchCheckBox);
    filterColumn->addWidget(m_filterPlace);
    filterColumn->addWidget(WeighingGroupBox);
    filterColumn->addLayout(lines);
    filterColumn->addStretch();

    // Titles, printers and the page.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    CartTitleBox = new QComboBox(GroupBox1);
    CartTitleBox->setObjectName(u"CartTitleBox"_s);
    CartTitleLbl = label(GroupBox1, u"CartTitleLbl"_s, CartTitleBox);
    OrderTitleBox = new QComboBox(GroupBox1);
    OrderTitleBox->setObjectName(u"OrderTitleBox"_s);
    OrderTitleLbl = label(GroupBox1, u"OrderTitleLbl"_s, OrderTitleBox);
    CartPrntr = new QLineEdit(GroupBox1);
    CartPrntr->setObjectName(u"CartPrntr"_s);
    CartPrntr->setReadOnly(true);
    // The printers are shown, not chosen here: Tab passes them by.
    CartPrntr->setFocusPolicy(Qt::ClickFocus);
    CartPrntrLbl = label(GroupBox1, u"CartPrntrLbl"_s, CartPrntr);
    OrdersPrntr = new QLineEdit(GroupBox1);
    OrdersPrntr->setObjectName(u"OrdersPrntr"_s);
    OrdersPrntr->setReadOnly(true);
    OrdersPrntr->setFocusPolicy(Qt::ClickFocus);
    OrdersPrntrLbl = label(GroupBox1, u"OrdersPrntrLbl"_s, OrdersPrntr);
    PageSizeBox = new QComboBox(GroupBox1);
    PageSizeBox->setObjectName(u"PageSizeBox"_s);
    PageSizeLbl = label(GroupBox1, u"PageSizeLbl"_s, PageSizeBox);
    // The text comes straight from the settings, so retranslate changes only the tooltip.
    lblNonCuting = new QLabel(m_settings.cncl, GroupBox1);
    lblNonCuting->setObjectName(u"lblNonCuting"_s);
    auto *titles = new QGridLayout(GroupBox1);
    titles->addWidget(CartTitleLbl, 0, 0);
    titles->addWidget(CartTitleBox, 0, 1);
    titles->addWidget(OrderTitleLbl, 1, 0);
    titles->addWidget(OrderTitleBox, 1, 1);
    titles->addWidget(CartPrntrLbl, 2, 0);
    titles->addWidget(CartPrntr, 2, 1);
    titles->addWidget(OrdersPrntrLbl, 3, 0);
    titles->addWidget(OrdersPrntr, 3, 1);
    titles->addWidget(PageSizeLbl, 4, 0);
    auto *pageRow = new QHBoxLayout;
    pageRow->addWidget(PageSizeBox);
    pageRow->addStretch();
    pageRow->addWidget(lblNonCuting);
    titles->addLayout(pageRow, 4, 1);
    titles->setColumnStretch(1, 1);

    // The ticket options.
    grpPRN = new QGroupBox(this);
    grpPRN->setObjectName(u"grpPRN"_s);
    // One setting gives the starting state of both flat-length boxes; after that the user can
    // switch them separately.
    const bool flat = m_settings.flatLengthChecked();
    CheckBoxV = checkBox(grpPRN, u"CheckBoxV"_s, false);
    chkFlatLenghtBox = checkBox(grpPRN, u"chkFlatLenghtBox"_s, flat);
    chkFlatBigSizeBox = checkBox(grpPRN, u"chkFlatBigSizeBox"_s, flat);
    PrintAllPilesBox = checkBox(grpPRN, u"PrintAllPilesBox"_s, false);
    PrintCntrlPilesBox = checkBox(grpPRN, u"PrintCntrlPilesBox"_s, true);
    chkItemCodeBox = checkBox(grpPRN, u"chkItemCodeBox"_s, false);
    WiCheckBox = checkBox(grpPRN, u"WiCheckBox"_s, false);
    cbItemCodeRun = checkBox(grpPRN, u"cbItemCodeRun"_s, false);
    chkGroupedByBox = checkBox(grpPRN, u"chkGroupedByBox"_s, false);
    chkRemarkNoBox = checkBox(grpPRN, u"chkRemarkNoBox"_s, true);
    // The barcode is not printed yet: the box stays off.
    chkBarCodeBox = checkBox(grpPRN, u"chkBarCodeBox"_s, false);
    // The machine-data symbol is offered only where the settings file asks for it.
    chkBarCodeBox->setEnabled(m_settings.barcodesOffered());
    auto *ticketOptions = new QGridLayout(grpPRN);
    ticketOptions->addWidget(CheckBoxV, 0, 0, 1, 2);
    ticketOptions->addWidget(chkFlatLenghtBox, 1, 0);
    ticketOptions->addWidget(chkFlatBigSizeBox, 1, 1);
    ticketOptions->addWidget(PrintAllPilesBox, 2, 0, 1, 2);
    ticketOptions->addWidget(PrintCntrlPilesBox, 3, 0, 1, 2);
    ticketOptions->addWidget(chkItemCodeBox, 4, 0);
    ticketOptions->addWidget(cbItemCodeRun, 4, 1);
    ticketOptions->addWidget(WiCheckBox, 5, 0, 1, 2);
    ticketOptions->addWidget(chkGroupedByBox, 6, 0);
    ticketOptions->addWidget(chkRemarkNoBox, 6, 1);
    ticketOptions->addWidget(chkBarCodeBox, 7, 0, 1, 2);
    ticketOptions->setColumnStretch(0, 1);

    auto *middleColumn = new QVBoxLayout;
    middleColumn->addWidget(GroupBox1);
    middleColumn->addWidget(grpPRN);
    middleColumn->addStretch();

    // The sort lists and the order sheet's options.
    SortGroupBox = new QGroupBox(this);
    SortGroupBox->setObjectName(u"SortGroupBox"_s);
    auto *sorting = new QGridLayout(SortGroupBox);
    // A box's position in m_sortBoxes is its list number, 0 to 4, which fillSortLists passes to
    // sortChoices and sortLists keeps in its result. The object names count from 1 instead.
    // fillSortLists and retranslate also loop to five, so a change in the number of lists concerns
    // all three places.
    for (int i = 0; i < 5; ++i) {
        auto *box = new QComboBox(SortGroupBox);
        box->setObjectName(u"SortCombBox%1"_s.arg(i + 1));
        auto *l = label(SortGroupBox, u"SortCombLbl%1"_s.arg(i + 1), box);
        sorting->addWidget(l, i, 0);
        sorting->addWidget(box, i, 1);
        m_sortBoxes << box;
        m_sortLabels << l;
    }
    sorting->setColumnStretch(1, 1);

    grpPRN1 = new QGroupBox(this);
    grpPRN1->setObjectName(u"grpPRN1"_s);
    // A default-made OrderSheetOptions supplies the starting ticks, so the defaults are kept in
    // that type and not repeated here. sheetOptions reads the boxes back into the same fields.
    const OrderSheetOptions sheet;
    chkPntWdthCheck = checkBox(grpPRN1, u"chkPntWdthCheck"_s, sheet.showRowWeight);
    chkHideShapeBox = checkBox(grpPRN1, u"chkHideShapeBox"_s, sheet.hideShape);
    chkPntSumryCheck = checkBox(grpPRN1, u"chkPntSumryCheck"_s, sheet.showTotals);
    chkWeightOne = checkBox(grpPRN1, u"chkWeightOne"_s, sheet.weightByDiameter);
    CheckTotalNumBox = checkBox(grpPRN1, u"CheckTotalNumBox"_s, sheet.summaryByProcess);
    CheckRemarksBox = checkBox(grpPRN1, u"CheckRemarksBox"_s, sheet.showRemarks);
    CheckRemUpBox = checkBox(grpPRN1, u"CheckRemUpBox"_s, sheet.remarksUp);
    CheckRemFirstPageBox = checkBox(grpPRN1, u"CheckRemFirstPageBox"_s, sheet.remarksFirstPageOnly);
    CheckCstmrKeyBox = checkBox(grpPRN1, u"CheckCstmrKeyBox"_s, sheet.showCustomerKey);
    CheckItemCodeBox = checkBox(grpPRN1, u"CheckItemCodeBox"_s, sheet.itemCodeColumn);
    CheckItemCodeSerial = checkBox(grpPRN1, u"CheckItemCodeSerial"_s, sheet.itemCodeSerial);
    MaxMinCheckBox = checkBox(grpPRN1, u"MaxMinCheckBox"_s, sheet.maxMin);
    chkHideRowsBox = checkBox(grpPRN1, u"chkHideRowsBox"_s, sheet.hideRows);
    auto *sheetOptions = new QGridLayout(grpPRN1);
    sheetOptions->addWidget(chkPntWdthCheck, 0, 0, 1, 3);
    sheetOptions->addWidget(chkHideShapeBox, 1, 0, 1, 3);
    sheetOptions->addWidget(chkPntSumryCheck, 2, 0, 1, 3);
    sheetOptions->addWidget(chkWeightOne, 3, 0, 1, 3);
    sheetOptions->addWidget(CheckTotalNumBox, 4, 0, 1, 3);
    sheetOptions->addWidget(CheckRemarksBox, 5, 0);
    sheetOptions->addWidget(CheckRemUpBox, 5, 1);
    sheetOptions->addWidget(CheckRemFirstPageBox, 5, 2);
    sheetOptions->addWidget(CheckCstmrKeyBox, 6, 0, 1, 3);
    sheetOptions->addWidget(CheckItemCodeBox, 7, 0);
    sheetOptions->addWidget(CheckItemCodeSerial, 7, 1, 1, 2);
    sheetOptions->addWidget(MaxMinCheckBox, 8, 0, 1, 3);
    sheetOptions->addWidget(chkHideRowsBox, 9, 0, 1, 3);
    sheetOptions->setColumnStretch(0, 1);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(SortGroupBox);
    rightColumn->addWidget(grpPRN1);
    rightColumn->addStretch();

    PrintBtn = new QPushButton(this);
    PrintBtn->setObjectName(u"PrintBtn"_s);
    PrintBtn->setAutoDefault(false);
    OrderPrintBtn = new QPushButton(this);
    OrderPrintBtn->setObjectName(u"OrderPrintBtn"_s);
    OrderPrintBtn->setAutoDefault(false);
    connect(PrintBtn, &QPushButton::clicked, this, &PrintDialog::PrintBtnClick);
    connect(OrderPrintBtn, &QPushButton::clicked, this, &PrintDialog::OrderPrintBtnClick);
    MachineBtn = new QPushButton(this);
    MachineBtn->setObjectName(u"MachineBtn"_s);
    MachineBtn->setAutoDefault(false);
    connect(MachineBtn, &QPushButton::clicked, this, &PrintDialog::MachineBtnClick);
    CuttingPlanBtn = new QPushButton(this);
    CuttingPlanBtn->setObjectName(u"CuttingPlanBtn"_s);
    CuttingPlanBtn->setAutoDefault(false);
    // The button stays hidden until setCuttingPlanner is given a function.
    CuttingPlanBtn->setVisible(false);
    connect(CuttingPlanBtn, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so the test stands before the call even though
        // the button is hidden without a planner. The job is collected at the moment of the click,
        // from the widgets as they then are.
        if (m_cuttingPlan)
            widgets::Messages::guard(this, [&] { m_cuttingPlan(ticketJob()); });
    });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintBtn);
    buttons->addWidget(OrderPrintBtn);
    buttons->addWidget(MachineBtn);
    buttons->addWidget(CuttingPlanBtn);
    buttons->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(filterColumn);
    columns->addLayout(middleColumn);
    columns->addLayout(rightColumn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(columns);
    main->addLayout(buttons);

    widgets::CommandKeys::bind(PrintBtn, Qt::Key_F12);
    widgets::CommandKeys::bind(OrderPrintBtn, Qt::Key_F11);
    widgets::CommandKeys::bind(MachineBtn, QKeySequence(Qt::CTRL | Qt::Key_E));
    widgets::CommandKeys::bind(CuttingPlanBtn, QKeySequence(Qt::CTRL | Qt::Key_T));
    widgets::CommandKeys::bind(brnAdv, Qt::Key_F7);

    // Tab follows the columns as they read: the order, the lines' filters, titles and ticket options,
    // the sort and the sheet's options, then the print buttons.
    QList<QWidget *> chain;
    // Hidden or disabled widgets may stand in the chain, since Qt passes them by when Tab is
    // pressed. That is why both filter groups and the summary fields are listed although they are
    // not all visible together.
    chain << OrderNum << SumAllCheckBox << OrderNum2 << ShowRowsBox << brnAdv << WCheckBox << SearchCheckBox
          << FromNum << ToNum << SearchComboBox << mFrom << mTo << ShapeTypeBox << MemoEdit << WAllRadio
          << WithWRadio << WithoutWRadio << WKeyNum << statusBOX << ColorCheckBox << ColorBox << CartTitleBox
          << OrderTitleBox << PageSizeBox << CheckBoxV << chkFlatLenghtBox << chkFlatBigSizeBox
          << PrintAllPilesBox << PrintCntrlPilesBox << chkItemCodeBox << cbItemCodeRun << WiCheckBox
          << chkGroupedByBox << chkRemarkNoBox << chkBarCodeBox;
    for (QComboBox *box : m_sortBoxes)
        chain << box;
    chain << chkPntWdthCheck << chkHideShapeBox << chkPntSumryCheck << chkWeightOne << CheckTotalNumBox
          << CheckRemarksBox << CheckRemUpBox << CheckRemFirstPageBox << CheckCstmrKeyBox << CheckItemCodeBox
          << CheckItemCodeSerial << MaxMinCheckBox << chkHideRowsBox << PrintBtn << OrderPrintBtn
          << MachineBtn << CuttingPlanBtn;
    // setTabOrder puts the second widget behind the first, so the pairs have to run from front to
    // back: for A, B, C first (A, B), then (B, C). In another sequence a later call could pull an
    // earlier pair apart.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // Filled here and not in retranslate, so a language change leaves the chosen paper alone.
    // retranslate only rewrites the text of the Custom entry.
    fillPageSizes();
    OrderNum2->setText(OrderNum->text());
    // These two zeros are set at creation only. resetForShowing leaves the fields alone, so a
    // range typed in one showing is still there in the next.
    mFrom->setText(u"0"_s);
    mTo->setText(u"0"_s);

    widgets::EditKeys::install(this);
    // Installed after the edit keys, so they see Enter in mFrom and the double-clicks first.
    for (QWidget *w :
         {static_cast<QWidget *>(mFrom), static_cast<QWidget *>(OrderNum), static_cast<QWidget *>(OrderNum2)})
        w->installEventFilter(this);
}

// Offers the papers that the settings allow. The paper's enum value is stored as item data, and
// ticketJob and retranslate identify the entry by that and not by its text.
void PrintDialog::fillPageSizes()
{
    PageSizeBox->clear();
    for (TicketPaper paper : m_settings.paperChoices())
        PageSizeBox->addItem(paperName(paper), int(paper));
    // findData gives -1 when the initial paper is not among the choices; max turns that into 0,
    // the first paper offered.
    PageSizeBox->setCurrentIndex(std::max(0, PageSizeBox->findData(int(m_settings.initialPaper()))));
    PageSizeBox->setEnabled(m_settings.pageChoiceEnabled());
}

// Refills the five lists with captions in the current language while refill keeps each choice.
void PrintDialog::fillSortLists()
{
    for (int list = 0; list < 5; ++list) {
        QList<std::pair<QString, QVariant>> entries;
        // The first list has no dashes entry, so a reset always leaves it on a real column. In the
        // other four the entry carries -1, which sortLists turns into an empty value.
        if (list > 0)
            entries.append({Dashes, -1});
        for (LineColumn c : sortChoices(list))
            entries.append({columnCaption(c), int(c)});
        refill(m_sortBoxes[list], entries);
    }
}

// Refills the column list and the process list after a change of language. Neither choice moves,
// because both lists carry language-independent data or positions.
void PrintDialog::fillFilterLists()
{
    QList<std::pair<QString, QVariant>> columns;
    for (LineColumn c : filterChoices())
        columns.append({columnCaption(c), int(c)});
    // Clearing and refilling would send currentIndexChanged along the way, and
    // SearchComboBoxChange would then switch the input fields according to a half-filled list. The
    // blocker lasts until the end of the method.
    const QSignalBlocker quiet(SearchComboBox);
    refill(SearchComboBox, columns);

    QList<std::pair<QString, QVariant>> codes;
    const QStringList names = shapes::ShapeTypeNames::entries();
    // A process number beyond the end of the names list falls back to its built-in text. With 10
    // names, numbers 0 to 9 show a name and number 10 shows processingText(10). The code is stored
    // as data, so the filter does not depend on the wording.
    for (int i = 0; i < shapes::LineCodes::ProcessingCount; ++i)
        codes.append({i < names.size() ? names[i] : shapes::LineCodes::processingText(i),
                      shapes::LineCodes::processingCode(i)});
    // The position is enough to restore the choice here, because the list has ProcessingCount
    // entries in the same order each time. Adding to an empty combo box selects its first entry by
    // itself, so the old index has to be put back even when it was -1.
    const int chosen = ShapeTypeBox->currentIndex();
    ShapeTypeBox->clear();
    for (const auto &[text, code] : codes)
        ShapeTypeBox->addItem(text, code);
    ShapeTypeBox->setCurrentIndex(chosen); // none (-1) until the user picks one
}

// The second field is copied from the first and not from the argument, so both hold the same text
// after the seven-character limit has been applied. A number set before the dialog is shown stays,
// because resetForShowing does not change OrderNum.
void PrintDialog::setOrderNum(const QString &orderNum)
{
    OrderNum->setText(orderNum.trimmed());
    OrderNum2->setText(OrderNum->text());
}

// Gives the ticket and the order sheet the same titles, each with its own choice. The collectors
// read the title from the item data, since the visible text may carry direction marks.
void PrintDialog::setTitles(const QStringList &titles)
{
    for (QComboBox *box : {CartTitleBox, OrderTitleBox}) {
        box->clear();
        // Shown in their own direction (a Latin company name keeps its full stop at its end in a
        // right-to-left window); the title itself is the item's data.
        for (const QString &title : titles)
            box->addItem(base::ownDirection(title), title);
        // With no titles there is no current entry; its data is then invalid and the collectors
        // get an empty title.
        box->setCurrentIndex(titles.isEmpty() ? -1 : 0);
    }
}

// lineFilter sends the position of the chosen entry as the colour, so the order of the entries
// carries meaning.
void PrintDialog::setColours(const QList<widgets::ColourList::Entry> &colours)
{
    ColorBox->setEntries(colours);
}

// The position in names becomes the status number: names[3] sits at index 4 behind the dashes, and
// lineFilter sends 3 for it. The choice returns to the dashes, as an old index could mean another
// status in the new list.
void PrintDialog::setStatusNames(const QStringList &names)
{
    statusBOX->clear();
    statusBOX->addItem(Dashes);
    statusBOX->addItems(names);
    statusBOX->setCurrentIndex(0);
}

// ticketJob takes the printer from the member; the field only displays it.
void PrintDialog::setTicketPrinter(const QString &name)
{
    m_ticketPrinter = name;
    CartPrntr->setText(name);
}

// Display only. The request for an order sheet carries no printer name.
void PrintDialog::setDefaultPrinter(const QString &name)
{
    OrdersPrntr->setText(name);
}

void PrintDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. The entries must survive those, so only a showing started by the program resets
    // them.
    if (!event->spontaneous())
        resetForShowing();
}

// Puts back the fields that would otherwise silently narrow the next print: status, loading
// number, summary mode, advanced filter, package range, sort lists and order selection. Fields not
// named here keep their last values, among them OrderNum, the ticket and sheet options, the
// weighing choice and the ticket title.
void PrintDialog::resetForShowing()
{
    statusBOX->setCurrentIndex(0);
    WKeyNum->setText(u"0"_s);
    SumAllCheckBox->setChecked(false);
    // setChecked does not send clicked, so the slot is called by hand to bring buttons and fields
    // in line with the box. The same goes for SearchCheckBoxClick below.
    SumAllCheckBoxClick();
    SearchCheckBox->setChecked(false);
    SearchCheckBoxClick();
    SearchComboBox->setCurrentIndex(0);
    // Setting index 0 sends no signal when the list already stands there, so the visible input
    // fields are brought up to date by hand.
    SearchComboBoxChange();
    OrderTitleBox->setCurrentIndex(OrderTitleBox->count() > 0 ? 0 : -1);
    FromNum->setText(u"0"_s);
    ToNum->setText(u"999"_s);
    for (QComboBox *box : m_sortBoxes)
        box->setCurrentIndex(0);
    // The stored selection and the look of the button are separate, so both are put back together.
    m_selection.reset();
    showAdvanced(false);
}

// accept and reject both end here, so summary mode and the loading number are dropped whichever
// way the dialog closes. Running the slot also enables the ticket and machine buttons again.
void PrintDialog::done(int result)
{
    SumAllCheckBox->setChecked(false);
    SumAllCheckBoxClick();
    WKeyNum->setText(u"0"_s);
    QDialog::done(result);
}

// Switches between one order and a range of orders. Tickets and machine records are made for the
// single order in OrderNum, so their buttons are off in summary mode, while the end of the range,
// the row option and the order selection appear only there.
void PrintDialog::SumAllCheckBoxClick()
{
    const bool all = SumAllCheckBox->isChecked();
    PrintBtn->setEnabled(!all);
    MachineBtn->setEnabled(!all);
    for (QWidget *w : {static_cast<QWidget *>(OrderNum2), static_cast<QWidget *>(OrderNum2Lbl),
                       static_cast<QWidget *>(ShowRowsBox), static_cast<QWidget *>(brnAdv)})
        w->setVisible(all);
    // The range starts again as a single order at each call: with 120 in OrderNum it becomes 120
    // to 120. WCheckBox is connected to this slot too, so a click on it also brings the end of the
    // range back to the start.
    OrderNum2->setText(OrderNum->text());
}

// Changes only what is visible. The values of the hidden group stay, and lineFilter passes on both
// together with a flag for the group in use.
void PrintDialog::SearchCheckBoxClick()
{
    m_filterPlace->setCurrentWidget(SearchCheckBox->isChecked() ? static_cast<QWidget *>(AdvnsSearchGroupBox)
                                                                : static_cast<QWidget *>(PackgGroupBox));
}

// Shows the one input that suits the column: a process list, a remark text or, for the other
// columns, a number range. With no entry chosen the data is invalid and reads as 0.
void PrintDialog::SearchComboBoxChange()
{
    const auto column = LineColumn(SearchComboBox->currentData().toInt());
    mFromTo->setVisible(column != LineColumn::Process && column != LineColumn::Remarks);
    ShapeTypeBox->setVisible(column == LineColumn::Process);
    MemoEdit->setVisible(column == LineColumn::Remarks);
}

// Shows on the button whether an order selection is held. It does not touch m_selection, so each
// caller has to set or reset that member as well.
void PrintDialog::showAdvanced(bool held)
{
    // Latin marks, isolated: in a right-to-left window "A*" would show as "*A", also beside its key.
    brnAdv->setText(base::leftToRight(held ? u"ADV"_s : u"A*"_s));
    QPalette palette = brnAdv->palette();
    palette.setColor(QPalette::ButtonText, held ? QColor(Qt::red) : QColor(Qt::black));
    brnAdv->setPalette(palette);
}

void PrintDialog::brnAdvClick()
{
    if (!m_pickSelection) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    const std::optional<orders::OrderSearchCriteria> chosen = m_pickSelection();
    // The earlier selection is dropped even when the picker returns nothing, so opening the picker
    // and leaving it without a choice is a way back to the plain number range.
    m_selection.reset();
    showAdvanced(false);
    if (!chosen)
        return;
    m_selection = chosen;
    showAdvanced(true);
    // The held selection stands in for the range, so both numbers go to 0 and the old range is not
    // sent along with it.
    OrderNum->setText(u"0"_s);
    OrderNum2->setText(u"0"_s);
}

// Watches mFrom and the two order-number fields. The event type is tested before each cast to
// QKeyEvent, as the cast is valid for key events only. Returning true ends the handling, so
// neither the edit keys nor the field sees that event.
bool PrintDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mFrom && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter after 12 gives the range 12 to 12. The end is selected, so it can be accepted
            // as it is or typed over.
            mTo->setText(mFrom->text());
            mTo->setFocus();
            mTo->selectAll();
            return true;
        }
    }
    // A double-click or F9 (the lookup key of a field) turns a date into the order number.
    if ((watched == OrderNum || watched == OrderNum2) &&
        (event->type() == QEvent::MouseButtonDblClick ||
         (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9 &&
          static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier))) {
        numberOfDate(static_cast<QLineEdit *>(watched));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Looks up an order number by date for the field that asked and writes it there.
void PrintDialog::numberOfDate(QLineEdit *edit)
{
    if (!m_dateToNumber) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    // The start of a range asks for the first order from the date, the end for the last order up
    // to it. With the first and last day of a month, the two fields enclose that month's orders.
    const qint64 number = m_dateToNumber(edit == OrderNum ? 1 : 2);
    // A negative number means that nothing was chosen, and the field keeps its text. Zero is
    // written like any other number.
    if (number >= 0)
        edit->setText(QString::number(number));
}

// Collects the line conditions shared by tickets, machine records and order sheets. The values of
// both filter groups are copied whether visible or not; advanced says which group the user had
// open. The loading number is not included, as only orderSheetRequest adds it.
LineFilter PrintDialog::lineFilter() const
{
    LineFilter f;
    f.fromPackage = int(numberOf(FromNum));
    f.toPackage = int(numberOf(ToNum));
    f.advanced = SearchCheckBox->isChecked();
    f.column = LineColumn(SearchComboBox->currentData().toInt());
    // Without a chosen process the index is -1 and the code stays empty.
    f.processCode = ShapeTypeBox->currentIndex() >= 0 ? ShapeTypeBox->currentData().toString() : QString();
    f.remark = MemoEdit->text();
    f.rangeFrom = numberOf(mFrom);
    f.rangeTo = numberOf(mTo);
    // A ticked box with no colour chosen sets no condition; otherwise -1 would be sent as a
    // colour.
    if (ColorCheckBox->isChecked() && ColorBox->currentIndex() >= 0)
        f.colour = ColorBox->currentIndex();
    if (WithWRadio->isChecked())
        f.weighing = WeighingFilter::InDocument;
    else if (WithoutWRadio->isChecked())
        f.weighing = WeighingFilter::NotInDocument;
    // Index 0 is the dashes entry and leaves the status unset. The third name stands at index 3
    // and is sent as status 2.
    if (statusBOX->currentIndex() > 0)
        f.status = statusBOX->currentIndex() - 1;
    return f;
}

// Gives one entry per list, in list order, with an empty value where no column is chosen. Gaps are
// kept, so position 2 in the result always belongs to the third list.
QList<std::optional<LineColumn>> PrintDialog::sortLists() const
{
    QList<std::optional<LineColumn>> out;
    for (QComboBox *box : m_sortBoxes) {
        // A list without a current entry has invalid data, which toInt would read as 0, a possible
        // column value. It is therefore treated like the dashes entry, as -1.
        const int c = box->currentData().isValid() ? box->currentData().toInt() : -1;
        out << (c < 0 ? std::nullopt : std::optional<LineColumn>(LineColumn(c)));
    }
    return out;
}

// Describes the lines of one order. The end of the range and the held order selection are left
// out, because they belong to order sheets.
TicketSelection PrintDialog::ticketSelection() const
{
    TicketSelection s;
    s.orderKey = numberOf(OrderNum);
    s.filter = lineFilter();
    s.sort = sortLists();
    s.grouped = chkGroupedByBox->isChecked();
    s.ignoreRemarks = chkRemarkNoBox->isChecked();
    return s;
}

// The counterpart of the ticks set in buildUi. An option without a line here would keep its
// default whatever its box shows.
OrderSheetOptions PrintDialog::sheetOptions() const
{
    OrderSheetOptions o;
    o.showRowWeight = chkPntWdthCheck->isChecked();
    o.hideShape = chkHideShapeBox->isChecked();
    o.showTotals = chkPntSumryCheck->isChecked();
    o.weightByDiameter = chkWeightOne->isChecked();
    o.summaryByProcess = CheckTotalNumBox->isChecked();
    o.showRemarks = CheckRemarksBox->isChecked();
    o.showCustomerKey = CheckCstmrKeyBox->isChecked();
    o.remarksUp = CheckRemUpBox->isChecked();
    o.itemCodeColumn = CheckItemCodeBox->isChecked();
    o.remarksFirstPageOnly = CheckRemFirstPageBox->isChecked();
    o.maxMin = MaxMinCheckBox->isChecked();
    o.hideRows = chkHideRowsBox->isChecked();
    o.itemCodeSerial = CheckItemCodeSerial->isChecked();
    return o;
}

// Takes a full copy of the choices for an order sheet. printLoadingDocument starts from the same
// copy and then replaces what must not come from the dialog.
OrderSheetRequest PrintDialog::orderSheetRequest() const
{
    OrderSheetRequest r;
    r.orderNum = numberOf(OrderNum);
    r.orderNum2 = numberOf(OrderNum2);
    r.summaryOfAll = SumAllCheckBox->isChecked();
    r.showRows = ShowRowsBox->isChecked();
    r.weighingOnly = WCheckBox->isChecked();
    r.selection = m_selection;
    r.filter = lineFilter();
    r.filter.colour.reset(); // the ticket colour is for tickets only
    // Added here and not in lineFilter, so the loading number goes with order sheets but not with
    // tickets or machine records.
    r.filter.weighingDoc = numberOf(WKeyNum);
    // The name is sent beside the status number in the filter. For the dashes entry it stays
    // empty, so the dashes themselves are never passed on as a status.
    r.statusName = statusBOX->currentIndex() > 0 ? statusBOX->currentText() : QString();
    r.sort = sortLists();
    r.grouped = chkGroupedByBox->isChecked();
    r.ignoreRemarks = chkRemarkNoBox->isChecked();
    r.flatLength = chkFlatLenghtBox->isChecked();
    r.barcode = chkBarCodeBox->isChecked();
    r.title = OrderTitleBox->currentData().toString();
    r.options = sheetOptions();
    return r;
}

void PrintDialog::OrderPrintBtnClick()
{
    if (!m_orderSheet) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    // Collected before the call, so the sheet is made from the choices as they stood at the click.
    const OrderSheetRequest request = orderSheetRequest();
    widgets::Messages::guard(this, [&] { m_orderSheet(request); });
}

// Prints a loading document without needing the dialog on screen. It starts from the dialog's
// current state, so sort, sheet options and the remaining line filters apply as last set, and then
// overrides the order, range, selection, status and title.
void PrintDialog::printLoadingDocument(const orders::PrintCall &call)
{
    OrderSheetRequest r = orderSheetRequest();
    // Text that is not a number gives order 0.
    r.orderNum = call.orderNum.trimmed().toLongLong();
    r.orderNum2 = r.orderNum;
    r.summaryOfAll = false;
    r.showRows = false;
    r.weighingOnly = false;
    r.selection.reset();
    r.filter.weighingDoc = call.wKey;
    // The whole document: a status left chosen from the last showing would drop some of its lines.
    r.filter.status.reset();
    r.statusName.clear();
    // Its own order's title, as a showing of the dialog would choose it: the list still holds the
    // entries (and the choice) of whichever order the dialog was last shown for.
    r.title = call.titles.value(0);
    LoadingDocumentPrint doc;
    doc.wKey = call.wKey;
    doc.wDate = call.wDate;
    doc.workerNum = call.workerNum;
    doc.showWeights = call.weightBreakdown;
    r.loadingDocument = doc;
    if (!m_orderSheet) {
        // Messages belong to the parent window here, because the dialog itself may not be visible.
        widgets::Messages::information(parentWidget(), tr("This window is not available yet."));
        return;
    }
    widgets::Messages::guard(parentWidget(), [&] { m_orderSheet(r); });
}

// Decides whether the tickets of an order that has been printed before may go on; true means
// continue. While previewing, the user is only told about the earlier print. For a real print run
// the user is asked, and the answer is the result.
bool PrintDialog::reprintCheck(qint64 orderKey, bool previewPass)
{
    std::optional<TicketStamp> stamp;
    // If the stamp cannot be read, the answer is no, so tickets are not printed while their
    // history is unknown.
    if (!widgets::Messages::guard(this, [&] { stamp = readTicketStamp(m_database(), orderKey); }))
        return false;
    // No stamp, or one without a valid date, counts as not printed before.
    if (!stamp || !stamp->date.isValid())
        return true;
    // This is called while the ticket preview may be open on top of the dialog. The message is
    // attached to the active modal window so that it appears in front of it and can be answered.
    QWidget *owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    if (previewPass) {
        widgets::Messages::information(owner, TicketReport::reprintNote(stamp->date, stamp->userName));
        return true;
    }
    return widgets::Messages::ask(owner, TicketReport::reprintQuestion(stamp->date, stamp->userName));
}

// Collects all that a ticket run or the cutting planner needs, so neither has to look at the
// widgets. The printer name and the user's key are copied in as well and travel with the job.
TicketJob PrintDialog::ticketJob() const
{
    TicketJob job;
    job.selection = ticketSelection();
    job.paper = TicketPaper(PageSizeBox->currentData().toInt());
    job.title = CartTitleBox->currentData().toString();
    job.verticalTitle = CheckBoxV->isChecked();
    job.direction = layoutDirection();
    job.options.perPile = PrintAllPilesBox->isChecked();
    job.options.spiralInCentre = PrintCntrlPilesBox->isChecked();
    job.options.flatLength = chkFlatLenghtBox->isChecked();
    job.options.bigFlatLength = chkFlatBigSizeBox->isChecked();
    // The settings can disable this box, and a disabled box counts as off even if it is ticked.
    job.options.barcode = chkBarCodeBox->isEnabled() && chkBarCodeBox->isChecked();
    job.options.itemCode = chkItemCodeBox->isChecked();
    job.options.weight = WiCheckBox->isChecked();
    job.options.itemCodeRunning = cbItemCodeRun->isChecked();
    job.printer = m_ticketPrinter;
    job.userKey = base::CurrentUser::key();
    return job;
}

void PrintDialog::PrintBtnClick()
{
    TicketJobContext context{m_settings, m_mandrels, m_qualityImage, m_makerWebSite, base::Clock::today()};
    // Handed to runTicketJob as the way to show finished tickets. It installs the reprint check
    // and the stamp handler first and opens the preview last, because printing is started from
    // inside the preview.
    context.print = [this](TicketReport &tickets, const TicketJob &job) {
        const qint64 orderKey = job.selection.orderKey;
        const qint64 userKey = job.userKey;
        // Both keys are copied into the handlers below, so the question and the stamp concern the
        // order and user of this job, whatever the dialog's fields hold by then.
        tickets.setReprintCheck(
            [this, orderKey](bool previewPass) { return reprintCheck(orderKey, previewPass); });
        // A real print run that completed stamps the order; looking at the tickets does not.
        tickets.setPrintedHandler([this, orderKey, userKey] {
            QString why;
            // Starts as true so that a failure already handled by guard does not bring a second
            // message. Only writeTicketStamp itself answering false leads to the error below, with
            // its reason in why. The clock is read again here, so a run that ends after midnight
            // gets the new day's date.
            bool stamped = true;
            widgets::Messages::guard(this, [&] {
                stamped = writeTicketStamp(m_database(), orderKey, userKey, base::Clock::today(), &why);
            });
            if (!stamped)
                widgets::Messages::error(this, why);
        });
        // Set before the preview opens, so that reprintCheck treats the opening as a look and
        // gives a note instead of a question.
        tickets.setPreviewPass(true);
        m_preview(tickets, job.printer);
    };
    const TicketJob job = ticketJob();
    TicketJobResult result;
    if (!widgets::Messages::guard(this, [&] { result = runTicketJob(m_database(), job, context); }))
        return;
    // These two outcomes get a message because nothing was shown for them. Other outcomes end
    // quietly.
    if (result.outcome == TicketJobResult::Outcome::NoOrder ||
        result.outcome == TicketJobResult::Outcome::NoLines)
        widgets::Messages::information(this, tr("No data to display"));
}

// Loads the order header and the lines of a selection, and returns true only when there is at
// least one line. If the header is not found, order keeps the value the caller gave it, and the
// result still depends on the lines alone.
bool PrintDialog::readSelection(const TicketSelection &selection, db::OrderHeader &order,
                                QList<TicketRow> &rows)
{
    // Both reads share one guard, so a failure in either ends the method before the rows are
    // looked at.
    const bool read = widgets::Messages::guard(this, [&] {
        db::Database &db = m_database();
        if (const auto found = db::OrderRepository(db).find(selection.orderKey))
            order = *found;
        rows = loadTicketRows(db, selection);
    });
    if (!read)
        return false;
    if (rows.isEmpty()) {
        widgets::Messages::information(this, tr("No data to display"));
        return false;
    }
    return true;
}

// Gives the cutting-plan button its function and shows it. Passing an empty function hides the
// button again.
void PrintDialog::setCuttingPlanner(std::function<void(const TicketJob &job)> plan)
{
    m_cuttingPlan = std::move(plan);
    CuttingPlanBtn->setVisible(bool(m_cuttingPlan));
}

// Writes the machine records of the selected lines to a file: read the lines, build the records,
// ask for a path, write, report. Each step can end the method, and the path is asked for only once
// there is something to write.
void PrintDialog::MachineBtnClick()
{
    // One record per line: the machine bends each line, so the tickets' grouping does not apply.
    TicketSelection selection = ticketSelection();
    selection.grouped = false;
    db::OrderHeader order;
    QList<TicketRow> rows;
    if (!readSelection(selection, order, rows))
        return;
    const MachineRecordContext context = MachineRecordContext::of(order, m_settings.steelGrade, m_mandrels);
    const MachineRecordList list = machineRecordsOf(rows, context);
    // With no record at all no file is made. The message lists the skipped lines so the user can
    // see which ones gave nothing.
    if (list.records.isEmpty()) {
        widgets::Messages::warning(this, tr("No line of this selection gives a machine record:") + u'\n' +
                                             list.skipped.join(u'\n'));
        return;
    }
    // A chooser function, when set, takes the place of the file dialog. From both, an empty path
    // means that the user backed out, and the method ends without a message. The suggested name
    // comes from the order number: order 1234 gives 1234.abs.
    const QString path = m_chooseMachineFile
                             ? m_chooseMachineFile()
                             : QFileDialog::getSaveFileName(this, tr("Export for machines"),
                                                            QString::number(context.orderNum) + u".abs"_s,
                                                            tr("Machine files (*.abs);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeMachineFile(path, list.records, &error)) {
        widgets::Messages::error(this, tr("The machine file was not written:") + u'\n' + error);
        return;
    }
    // The path is inserted last, so a percent sign followed by a digit in a folder name is not
    // taken for a place marker.
    QString done = tr("Machine records written: %1, to %2").arg(list.records.size()).arg(path);
    // Lines without a record do not stop the export, but they are named here, since the file alone
    // would not show that they were left out.
    if (!list.skipped.isEmpty())
        done += u'\n' + tr("Lines without a machine record:") + u'\n' + list.skipped.join(u'\n');
    widgets::Messages::information(this, done);
}

// Qt sends LanguageChange when a translator is installed or removed, and the wording is then
// renewed in the open window.
void PrintDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Holds the wording of the dialog in one place, for the constructor and for later language
// changes. It can run while the user is working, so it must not change a choice: texts are
// replaced in place and the lists are refilled around their current entries.
void PrintDialog::retranslate()
{
    setWindowTitle(tr("Print wizard for Orders, Tickets"));
    //: worded as on the shop's cart print window
    OrderNumLbl->setText(tr("Order No.:"));
    OrderNum2Lbl->setText(tr("To:"));
    OrderNum->setToolTip(tr("F9: the first order from a date"));
    OrderNum2->setToolTip(tr("F9: the last order up to a date"));
    SumAllCheckBox->setText(tr("Summary of All"));
    WCheckBox->setText(tr("Loading"));
    WCheckBox->setToolTip(tr("Loading documents only"));
    ShowRowsBox->setToolTip(tr("Show rows"));
    brnAdv->setToolTip(tr("Advanced - by the order search"));
    PackgGroupBox->setTitle(tr("Print packages"));
    FromNumLbl->setText(tr("From package:"));
    ToNumLbl->setText(tr("To package:"));
    SearchCheckBox->setText(tr("Advanced printing"));
    AdvnsSearchGroupBox->setTitle(tr("Advanced printing"));
    mFromLbl->setText(tr("From:"));
    mToLbl->setText(tr("To:"));
    WeighingGroupBox->setTitle(tr("Loading documents"));
    WAllRadio->setText(tr("ALL."));
    WithWRadio->setText(tr("With Weighing only."));
    WithoutWRadio->setText(tr("Without Weighing only."));
    WKeyNumLbl->setText(tr("Loading#:"));
    statusLbl->setText(tr("Status:"));
    ColorCheckBox->setText(tr("Print tickets in colour only:"));
    GroupBox1->setTitle(tr("Titles and printers"));
    CartTitleLbl->setText(tr("Title \\ company name to print:"));
    OrderTitleLbl->setText(tr("Order sheet title:"));
    CartPrntrLbl->setText(tr("Ticket printer:"));
    OrdersPrntrLbl->setText(tr("Order printer:"));
    PageSizeLbl->setText(tr("Page size:"));
    lblNonCuting->setToolTip(tr("Calculating Non cutting length."));
    grpPRN->setTitle(tr("Ticket options"));
    CheckBoxV->setText(tr("Vertical"));
    chkFlatLenghtBox->setText(tr("Show the flat length \\ PIN."));
    // The caption is only a dot, because the box stands in the same row as the flat-length box;
    // the tooltip carries the explanation. cbItemCodeRun is done the same way.
    chkFlatBigSizeBox->setText(u"."_s);
    chkFlatBigSizeBox->setToolTip(tr("Show a large font"));
    PrintAllPilesBox->setText(tr("Print a separate ticket for every pile."));
    PrintCntrlPilesBox->setText(tr("Print the spiral details in the centre of the shape."));
    chkItemCodeBox->setText(tr("Show serial number \\ item code."));
    cbItemCodeRun->setText(u"."_s);
    cbItemCodeRun->setToolTip(tr("The item code as the running number"));
    WiCheckBox->setText(tr("Print the weight on the tickets."));
    chkGroupedByBox->setText(tr("Grouped by similar rows"));
    chkRemarkNoBox->setToolTip(tr("Ignore the remarks"));
    chkBarCodeBox->setText(tr("Print a PDF417 barcode."));
    MachineBtn->setText(tr("Export for machines"));
    CuttingPlanBtn->setText(tr("Cutting plan"));
    CuttingPlanBtn->setToolTip(tr("The bars to cut the selected lines from, with the least waste"));
    MachineBtn->setToolTip(tr("The bending-machine records (BVBS) of the selected lines, as a file"));
    SortGroupBox->setTitle(tr("Sort"));
    // The order matches m_sortLabels, and there must be as many names as the loop below counts.
    const QStringList sortNames{tr("First sort"), tr("Second sort"), tr("Third sort"), tr("Fourth sort"),
                                tr("Fifth sort")};
    for (int i = 0; i < 5; ++i)
        m_sortLabels[i]->setText(sortNames[i]);
    grpPRN1->setTitle(tr("Order \\ loading printing options"));
    chkPntWdthCheck->setText(tr("Show weight in row on printing"));
    chkHideShapeBox->setText(tr("Hide \"Shape\" on printing"));
    chkPntSumryCheck->setText(tr("Show total weight and amount on printing"));
    chkWeightOne->setText(tr("Show total weight by diameter on printing"));
    CheckTotalNumBox->setText(tr("Show total numbers of bars by diameter/Pro."));
    CheckRemarksBox->setText(tr("Show remarks printing."));
    CheckRemUpBox->setToolTip(tr("Up/Dn"));
    CheckRemFirstPageBox->setToolTip(tr("First Page only."));
    CheckCstmrKeyBox->setText(tr("Show the customer key on printing."));
    CheckItemCodeBox->setText(tr("Show the item code column on printing."));
    CheckItemCodeSerial->setToolTip(tr("Item code \\ serial#"));
    MaxMinCheckBox->setText(tr("Show the maximum \\ minimum totals."));
    chkHideRowsBox->setText(tr("Hide the detail rows on printing."));
    PrintBtn->setText(tr("Print ticket"));
    OrderPrintBtn->setText(tr("Print order"));
    // The Custom entry is found by its data, since its visible text may already be in another
    // language. The other papers keep the name they were given when the list was filled.
    for (int i = 0; i < PageSizeBox->count(); ++i)
        if (TicketPaper(PageSizeBox->itemData(i).toInt()) == TicketPaper::Custom)
            PageSizeBox->setItemText(i, tr("Custom"));
    // Combo box entries are stored as finished text, so new captions need a refill. In the
    // constructor these calls fill the lists for the first time, ahead of resetForShowing.
    fillSortLists();
    fillFilterLists();
}

} // namespace printing
