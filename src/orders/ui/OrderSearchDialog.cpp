/*
 * Builds the order search window, turns its controls into an OrderSearchCriteria, runs the search
 * and shows the orders found in a grid. Searches and loading document lookups both end in
 * showList(), which stores the rows together with the criteria that produced them, so later
 * printing uses those and not whatever has been typed since. Choosing a row puts its order key in
 * m_chosenKey before the dialog closes, and outcome() hands that key to the caller. The lock
 * checkbox decides what survives a closing: locked, the rows and criteria stay for the next
 * showing; unlocked, the rows are dropped and the next showing starts from defaults with a new
 * search.
 */
#include "orders/ui/OrderSearchDialog.h"
#include "base/Clock.h"

#include "base/CurrentUser.h"
#include "orders/OrderSearch.h"
#include "orders/OrderSearchModel.h"
#include "widgets/CommandKeys.h"
#include "widgets/DateEdit.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

// The key the print button of selection mode hands back: the whole list is chosen.
constexpr qint64 WholeListChosen = 8;

// Surrounding blanks are dropped, so " 42 " gives 42, while an empty box gives 0 because
// toLongLong reports failure.
qint64 numberIn(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 n = edit->text().trimmed().toLongLong(&ok);
    return ok ? n : 0; // a box that is not a number counts as 0
}

// Makes a box for a whole number of at most nine digits, so the largest value that can be typed is
// 999999999. An empty box passes the validator too; numberIn() reads it as 0.
QLineEdit *numberEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(9);
    // The validator restrains typing, not setText(), so code that fills the box has to pass plain
    // digits itself.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), edit));
    // Numbers read left to right in every language.
    edit->setLayoutDirection(Qt::LeftToRight);
    // Qt mirrors AlignRight in a right-to-left widget; with the direction fixed above, the digits
    // stay at the right edge.
    edit->setAlignment(Qt::AlignRight);
    // Ten zeros are measured for a nine-digit limit, which leaves about one digit of room beside
    // the frame.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u"0000000000"_s) + 14);
    return edit;
}

} // namespace

// The order of the steps matters: retranslate() and resetCriteria() dereference the controls that
// build() creates, and typedCriteria() reads back what resetCriteria() put into them.
OrderSearchDialog::OrderSearchDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmOrderSearch"_s);
    build();
    retranslate();
    // Defaults before the first showing, so that criteria() means something at once.
    resetCriteria();
    // Gives m_listCriteria a meaningful value before any search; criteria() still reads the
    // controls until showList() sets m_searched.
    m_listCriteria = typedCriteria();
}

OrderSearchDialog::~OrderSearchDialog() = default;

// Creates the controls, lays them out, and connects signals, keys and event filters, leaving the
// texts to retranslate(). Controls are first made as children of the dialog; adding them to a
// group box's layout moves them into that box.
void OrderSearchDialog::build()
{
    m_model = new OrderSearchModel(this);

    auto label = [this](QLabel *&l) { l = new QLabel(this); };
    auto group = [this](QGroupBox *&g) { g = new QGroupBox(this); };
    auto text = [this](QLineEdit *&e, const QString &name, int maxLength) {
        e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
    };
    auto radio = [this](QRadioButton *&r, const QString &name) {
        r = new QRadioButton(this);
        r->setObjectName(name);
    };
    auto check = [this](QCheckBox *&c, const QString &name) {
        c = new QCheckBox(this);
        c->setObjectName(name);
    };
    auto button = [this](QPushButton *&b, const QString &name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        // A QPushButton in a dialog is auto-default unless told otherwise and would take over
        // Enter when focused; with this off, DoneBtn remains the dialog's default button.
        b->setAutoDefault(false);
    };

    // Order numbers.
    group(m_orderNumGroup);
    label(m_orderFromLabel);
    label(m_orderToLabel);
    OrderNumEdit1 = numberEdit(this, u"OrderNumEdit1"_s);
    OrderNumEdit2 = numberEdit(this, u"OrderNumEdit2"_s);
    auto *orderNums = new QFormLayout(m_orderNumGroup);
    orderNums->addRow(m_orderFromLabel, OrderNumEdit1);
    orderNums->addRow(m_orderToLabel, OrderNumEdit2);

    // Dates.
    group(m_dateGroup);
    label(m_dateFromLabel);
    label(m_dateToLabel);
    // The members are plain QDateEdit pointers, so the loop goes through their addresses to store
    // the widgets::DateEdit objects.
    for (QDateEdit **d : {&dtpDate1, &dtpDate2}) {
        *d = new widgets::DateEdit(this);
    }
    dtpDate1->setObjectName(u"dtpDate1"_s);
    dtpDate2->setObjectName(u"dtpDate2"_s);
    auto *dates = new QFormLayout(m_dateGroup);
    dates->addRow(m_dateFromLabel, dtpDate1);
    dates->addRow(m_dateToLabel, dtpDate2);

    // Customer numbers; a double-click opens the customer lookup.
    group(m_customerGroup);
    label(m_customerFromLabel);
    label(m_customerToLabel);
    CstmrEdit1 = numberEdit(this, u"CstmrEdit1"_s);
    CstmrEdit2 = numberEdit(this, u"CstmrEdit2"_s);
    auto *customers = new QFormLayout(m_customerGroup);
    customers->addRow(m_customerFromLabel, CstmrEdit1);
    customers->addRow(m_customerToLabel, CstmrEdit2);

    // Customer name.
    group(m_customerNameGroup);
    text(CstmrsNameTxt, u"CstmrsNameTxt"_s, 30);
    radio(CstmrsNamePreRadio, u"CstmrsNamePreRadio"_s);
    radio(CstmrsNameIncRadio, u"CstmrsNameIncRadio"_s);
    // The button group ties exactly these two radios together, so checking one unchecks the other
    // whatever their parent is.
    auto *nameModes = new QButtonGroup(this);
    nameModes->addButton(CstmrsNamePreRadio);
    nameModes->addButton(CstmrsNameIncRadio);
    auto *customerName = new QVBoxLayout(m_customerNameGroup);
    customerName->addWidget(CstmrsNameTxt);
    customerName->addWidget(CstmrsNamePreRadio);
    customerName->addWidget(CstmrsNameIncRadio);
    customerName->addStretch();

    // Site boxes and the customer's order number.
    group(m_siteGroup);
    label(m_siteNameLabel);
    label(m_siteCityLabel);
    label(m_siteAddrsLabel);
    label(m_siteManLabel);
    label(m_sitePhoneLabel);
    label(m_cstmrOrderNumLabel);
    text(SiteNameEdit, u"SiteNameEdit"_s, 20);
    text(SiteCityEdit, u"SiteCityEdit"_s, 20);
    text(SiteAddrsEdit, u"SiteAddrsEdit"_s, 30);
    text(SiteManEdit, u"SiteManEdit"_s, 20);
    text(SitePhoneEdit, u"SitePhoneEdit"_s, 30);
    radio(SitePreRadio, u"SitePreRadio"_s);
    radio(SiteIncRadio, u"SiteIncRadio"_s);
    auto *siteModes = new QButtonGroup(this);
    siteModes->addButton(SitePreRadio);
    siteModes->addButton(SiteIncRadio);
    button(btnClear, u"btnClear"_s);
    connect(btnClear, &QPushButton::clicked, this, &OrderSearchDialog::btnClearClick);
    CstmrOrderNumEdit = numberEdit(this, u"CstmrOrderNumEdit"_s);
    auto *siteFields = new QFormLayout;
    siteFields->addRow(m_siteNameLabel, SiteNameEdit);
    siteFields->addRow(m_siteCityLabel, SiteCityEdit);
    siteFields->addRow(m_siteAddrsLabel, SiteAddrsEdit);
    siteFields->addRow(m_siteManLabel, SiteManEdit);
    siteFields->addRow(m_sitePhoneLabel, SitePhoneEdit);
    auto *siteSide = new QVBoxLayout;
    siteSide->addWidget(SitePreRadio);
    siteSide->addWidget(SiteIncRadio);
    siteSide->addWidget(btnClear);
    siteSide->addStretch();
    siteSide->addWidget(m_cstmrOrderNumLabel);
    siteSide->addWidget(CstmrOrderNumEdit);
    auto *site = new QHBoxLayout(m_siteGroup);
    site->addLayout(siteFields, 1);
    site->addLayout(siteSide);

    // Closing filter.
    OrderType = new QGroupBox(this);
    OrderType->setObjectName(u"OrderType"_s);
    m_orderTypeButtons = new QButtonGroup(this);
    auto *orderTypes = new QVBoxLayout(OrderType);
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(OrderType);
        r->setObjectName(u"OrderType%1"_s.arg(i));
        // The ids 0 to 3 are cast to and from OrderSearchCriteria::Closing, so the order of the
        // buttons has to match the values of that enum.
        m_orderTypeButtons->addButton(r, i);
        orderTypes->addWidget(r);
    }
    orderTypes->addStretch();

    // Switches.
    check(chWorker, u"chWorker"_s);
    check(ChCalcClose, u"ChCalcClose"_s);
    check(ChCalcCloseOR, u"ChCalcCloseOR"_s);
    check(LockListCheckBox, u"LockListCheckBox"_s);
    // The clicked signal comes from the user's action and not from setChecked(), so changing these
    // boxes in code starts no search.
    connect(ChCalcClose, &QCheckBox::clicked, this, &OrderSearchDialog::ChCalcCloseClick);
    connect(ChCalcCloseOR, &QCheckBox::clicked, this, &OrderSearchDialog::ChCalcCloseORClick);
    auto *switches = new QVBoxLayout;
    switches->addWidget(chWorker);
    switches->addWidget(ChCalcClose);
    switches->addWidget(ChCalcCloseOR);
    switches->addStretch();
    switches->addWidget(LockListCheckBox);

    // Sort.
    SortRadioGroup = new QGroupBox(this);
    SortRadioGroup->setObjectName(u"SortRadioGroup"_s);
    m_sortButtons = new QButtonGroup(this);
    auto *sorts = new QVBoxLayout(SortRadioGroup);
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(SortRadioGroup);
        r->setObjectName(u"SortRadioGroup%1"_s.arg(i));
        // As with the closing filter, the id is the numeric value of OrderSearchCriteria::Sort;
        // moving a button means changing the enum and the texts in retranslate() alike.
        m_sortButtons->addButton(r, i);
        sorts->addWidget(r);
    }
    check(OrderDESCBox, u"OrderDESCBox"_s);
    sorts->addWidget(OrderDESCBox);
    sorts->addStretch();

    // Search by loading document.
    group(m_weighingGroup);
    label(m_wNumLabel);
    WNumEdit = numberEdit(this, u"WNumEdit"_s);
    button(WBtn, u"WBtn"_s);
    // The keyboard moves into the list when the lookup showed an order; otherwise the focus is
    // left where it was. Enter in WNumEdit takes the same path through eventFilter().
    connect(WBtn, &QPushButton::clicked, this, [this] {
        if (WBtnClick())
            enterList();
    });
    auto *weighing = new QVBoxLayout(m_weighingGroup);
    weighing->addWidget(m_wNumLabel);
    weighing->addWidget(WNumEdit);
    weighing->addWidget(WBtn);
    weighing->addStretch();

    // The list.
    OrdersListGrid = new QTableView(this);
    OrdersListGrid->setObjectName(u"OrdersListGrid"_s);
    OrdersListGrid->setModel(m_model);
    OrdersListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    OrdersListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    OrdersListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OrdersListGrid->verticalHeader()->hide();
    OrdersListGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    OrdersListGrid->horizontalHeader()->setStretchLastSection(true);
    OrdersListGrid->setAlternatingRowColors(true);
    // The list is read by rows: Tab leaves it for the criteria instead of walking its cells.
    OrdersListGrid->setTabKeyNavigation(false);
    connect(OrdersListGrid, &QTableView::doubleClicked, this, &OrderSearchDialog::OrdersListGridDblClick);

    button(DoneBtn, u"DoneBtn"_s);
    button(PrintsBtn, u"PrintsBtn"_s);
    // Enter on a switch or a choice runs the search; the boxes and the list keep their own Enter.
    DoneBtn->setDefault(true);
    connect(DoneBtn, &QPushButton::clicked, this, [this] { searchToList(); });
    connect(PrintsBtn, &QPushButton::clicked, this, &OrderSearchDialog::PrintsBtnClick);
    // Nothing is listed yet; showList() enables the button once there are rows.
    PrintsBtn->setEnabled(false);

    auto *top = new QHBoxLayout;
    top->addWidget(m_orderNumGroup);
    top->addWidget(m_dateGroup);
    top->addWidget(m_customerGroup);
    top->addWidget(m_customerNameGroup, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_siteGroup, 1);
    middle->addWidget(OrderType);
    middle->addLayout(switches);
    middle->addWidget(SortRadioGroup);
    middle->addWidget(m_weighingGroup);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(DoneBtn);
    buttons->addWidget(PrintsBtn);
    buttons->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(middle);
    main->addWidget(OrdersListGrid, 1);
    main->addLayout(buttons);

    using widgets::CommandKeys;
    CommandKeys::bind(DoneBtn, Qt::Key_F7);
    CommandKeys::bind(WBtn, Qt::Key_F3);
    CommandKeys::bind(PrintsBtn, Qt::Key_F12);
    CommandKeys::bind(btnClear, QKeySequence(Qt::CTRL | Qt::Key_L));

    // Qt calls the filter installed last first, so this line has to stay above the loop below. The
    // site boxes and date boxes are not in that loop, so their Enter does not reach this class's
    // eventFilter().
    widgets::EditKeys::install(this);
    // Installed after EditKeys, so these see Enter and the double-click first.
    for (QWidget *w : {static_cast<QWidget *>(OrderNumEdit1), static_cast<QWidget *>(OrderNumEdit2),
                       static_cast<QWidget *>(CstmrEdit1), static_cast<QWidget *>(CstmrEdit2),
                       static_cast<QWidget *>(CstmrsNameTxt), static_cast<QWidget *>(CstmrOrderNumEdit),
                       static_cast<QWidget *>(WNumEdit), static_cast<QWidget *>(OrdersListGrid)})
        w->installEventFilter(this);
}

// Sets every text the window shows, both at construction and after a language change. It touches
// no criteria, so what the user has typed survives a switch of language.
void OrderSearchDialog::retranslate()
{
    setWindowTitle(tr("Search order"));
    m_orderNumGroup->setTitle(tr("Order No.:"));
    m_orderFromLabel->setText(tr("From:"));
    m_orderToLabel->setText(tr("To:"));
    m_dateGroup->setTitle(tr("Order date"));
    m_dateFromLabel->setText(tr("From:"));
    m_dateToLabel->setText(tr("To:"));
    m_customerGroup->setTitle(tr("Customer No."));
    m_customerFromLabel->setText(tr("From:"));
    m_customerToLabel->setText(tr("To:"));
    // The customer lookup of the two boxes.
    CstmrEdit1->setToolTip(u"F9"_s);
    CstmrEdit2->setToolTip(u"F9"_s);
    m_customerNameGroup->setTitle(tr("Cst.Name"));
    CstmrsNamePreRadio->setText(tr("Starts with"));
    CstmrsNameIncRadio->setText(tr("Contains"));
    m_siteGroup->setTitle(tr("Filter by"));
    m_siteNameLabel->setText(tr("Site name:"));
    m_siteCityLabel->setText(tr("City:"));
    m_siteAddrsLabel->setText(tr("Address:"));
    m_siteManLabel->setText(tr("Contact:"));
    m_sitePhoneLabel->setText(tr("Phone:"));
    SitePreRadio->setText(tr("Starts with"));
    SiteIncRadio->setText(tr("Contains"));
    btnClear->setText(tr("Clear"));
    m_cstmrOrderNumLabel->setText(tr("Customer's order no.:"));
    OrderType->setTitle(tr("Loading in the order"));
    m_orderTypeButtons->button(0)->setText(tr("All"));
    m_orderTypeButtons->button(1)->setText(tr("Without loading"));
    m_orderTypeButtons->button(2)->setText(tr("Partial loading"));
    m_orderTypeButtons->button(3)->setText(tr("Load all"));
    chWorker->setText(tr("Current worker only."));
    // The caption depends on the other switch, so it is worked out from the current state here.
    // ChCalcCloseORClick() holds the same pair of texts, and the two places must agree.
    ChCalcClose->setText(ChCalcCloseOR->isChecked() ? tr("Compute closed weight")
                                                    : tr("Compute loaded weight"));
    ChCalcCloseOR->setText(tr("Closed status \\ loading"));
    ChCalcCloseOR->setToolTip(tr("Closed \\ loaded"));
    LockListCheckBox->setText(tr("Lock list."));
    SortRadioGroup->setTitle(tr("Order by"));
    // The second argument tells translators apart from the same words used elsewhere, so the sort
    // choice can be translated differently from the group title.
    m_sortButtons->button(0)->setText(tr("Order No.", "sort"));
    m_sortButtons->button(1)->setText(tr("Order date."));
    m_sortButtons->button(2)->setText(tr("Customer No.", "sort"));
    m_sortButtons->button(3)->setText(tr("Customer name."));
    OrderDESCBox->setText(tr("From big to small"));
    OrderDESCBox->setToolTip(tr("From big to small"));
    m_weighingGroup->setTitle(tr("Locating by Weighing :"));
    m_wNumLabel->setText(tr("Doc.no.:"));
    WBtn->setText(tr("Locate"));
    //: button that runs the search (a command, not a title)
    DoneBtn->setText(tr("Search"));
    PrintsBtn->setText(tr("Print"));
    PrintsBtn->setToolTip(tr("Print the list"));
    m_model->retranslate();
}

// Qt sends LanguageChange when a translator is installed or removed, which lets an open window
// change its texts at once.
void OrderSearchDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Prepares each showing. With the list locked just the size and position are renewed; otherwise
// the former choice is forgotten, the criteria return to their defaults and a search runs.
void OrderSearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    sizeToScreen();
    if (LockListCheckBox->isChecked())
        return; // the list, its criteria and the chosen key stay as they were
    // Cleared before the user can act, so that closing without a choice leaves outcome() with -1
    // and not the key of an earlier showing.
    m_chosenKey = -1;
    resetCriteria();
    if (QAbstractButton *b = m_orderTypeButtons->checkedButton())
        b->setFocus();
    // Has to follow resetCriteria(), because the search reads the controls. Calling this and not
    // searchToList() keeps the focus on the closing filter set just above.
    DoneBtnClick();
}

// Fits the window to its screen and centres it. The height is the screen's less 150, but at least
// 600: a screen 1080 high gives 930, one 720 high gives 600 and not 570. The width can grow to the
// size hint but does not shrink.
void OrderSearchDialog::sizeToScreen()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect desk = s->availableGeometry();
    const int height = std::max(600, s->geometry().height() - 150);
    resize(std::max(width(), sizeHint().width()), height);
    // The frame is read after the resize, since centring needs the new size; move() also places
    // the frame's corner, title bar included.
    QRect r = frameGeometry();
    r.moveCenter(desk.center());
    move(r.topLeft());
}

void OrderSearchDialog::resetCriteria()
{
    showCriteria(OrderSearchCriteria::defaults(base::Clock::today()));
    // The loading document number is no part of OrderSearchCriteria, so showCriteria() does not
    // reset it.
    WNumEdit->setText(u"0"_s);
}

// Puts the criteria into the controls; the switches that keep their state between showings
// (chWorker, ChCalcClose, ChCalcCloseOR) are left alone.
void OrderSearchDialog::showCriteria(const OrderSearchCriteria &c)
{
    OrderNumEdit1->setText(QString::number(c.orderFrom));
    OrderNumEdit2->setText(QString::number(c.orderTo));
    dtpDate1->setDate(c.dateFrom);
    dtpDate2->setDate(c.dateTo);
    CstmrEdit1->setText(QString::number(c.customerFrom));
    CstmrEdit2->setText(QString::number(c.customerTo));
    CstmrsNameTxt->setText(c.customerName);
    (c.customerNameContains ? CstmrsNameIncRadio : CstmrsNamePreRadio)->setChecked(true);
    SiteNameEdit->setText(c.siteName);
    SiteCityEdit->setText(c.siteCity);
    SiteAddrsEdit->setText(c.siteAddrs);
    SiteManEdit->setText(c.siteMan);
    SitePhoneEdit->setText(c.sitePhone);
    (c.siteContains ? SiteIncRadio : SitePreRadio)->setChecked(true);
    CstmrOrderNumEdit->setText(QString::number(c.cstmrOrderNum));
    // Here and for the sort below, the value must be one of the ids 0 to 3 given in build(),
    // because button() returns null for an unknown id. Checking one radio unchecks the others in
    // its group.
    m_orderTypeButtons->button(int(c.closing))->setChecked(true);
    m_sortButtons->button(int(c.sort))->setChecked(true);
    OrderDESCBox->setChecked(c.descending);
}

// Reads the controls as they stand, without running or changing anything. Number boxes go through
// numberIn(), so an empty one counts as 0; the texts are passed on untrimmed.
OrderSearchCriteria OrderSearchDialog::typedCriteria() const
{
    OrderSearchCriteria c;
    c.orderFrom = numberIn(OrderNumEdit1);
    c.orderTo = numberIn(OrderNumEdit2);
    c.dateFrom = dtpDate1->date();
    c.dateTo = dtpDate2->date();
    c.customerFrom = numberIn(CstmrEdit1);
    c.customerTo = numberIn(CstmrEdit2);
    c.customerName = CstmrsNameTxt->text();
    c.customerNameContains = CstmrsNameIncRadio->isChecked();
    c.siteName = SiteNameEdit->text();
    c.siteCity = SiteCityEdit->text();
    c.siteAddrs = SiteAddrsEdit->text();
    c.siteMan = SiteManEdit->text();
    c.sitePhone = SitePhoneEdit->text();
    c.siteContains = SiteIncRadio->isChecked();
    c.cstmrOrderNum = numberIn(CstmrOrderNumEdit);
    // checkedId() is -1 when no radio is checked; max() turns that into 0, the first choice.
    c.closing = OrderSearchCriteria::Closing(std::max(0, m_orderTypeButtons->checkedId()));
    c.byStatus = ChCalcCloseOR->isChecked();
    c.computeClosed = ChCalcClose->isChecked();
    // Unchecked, the worker keeps the initial value of OrderSearchCriteria.
    if (chWorker->isChecked())
        c.worker = base::CurrentUser::key();
    c.sort = OrderSearchCriteria::Sort(std::max(0, m_sortButtons->checkedId()));
    c.descending = OrderDESCBox->isChecked();
    return c;
}

// Once a search has been shown, this describes the list and not the controls: a number typed
// afterwards has no effect here until the next search.
OrderSearchCriteria OrderSearchDialog::criteria() const
{
    return m_searched ? m_listCriteria : typedCriteria();
}

// The reference leads into the model, so a caller who needs the rows past another search, or past
// the closing of an unlocked window, has to copy them.
const QList<OrderListRow> &OrderSearchDialog::rows() const
{
    return m_model->rows();
}

// Reports the result after closing. The keys of the list are filled in when it is locked; with the
// lock off, done() has already emptied the model, and the chosen key stands alone.
SearchOutcome OrderSearchDialog::outcome() const
{
    SearchOutcome o;
    o.key = m_chosenKey;
    o.lockList = LockListCheckBox->isChecked();
    if (o.lockList)
        o.keys = m_model->keys();
    return o;
}

// The common end of searches and lookups: rows, sixth column and criteria change together here,
// which keeps m_listCriteria true to what the grid shows. An empty result is a valid list; it
// disables the grid and the print button.
void OrderSearchDialog::showList(QList<OrderListRow> rows, const OrderSearchCriteria &c)
{
    m_model->setRows(std::move(rows), sixthColumnOf(c));
    m_listCriteria = c;
    m_searched = true;
    const bool any = m_model->rowCount() > 0;
    PrintsBtn->setEnabled(any);
    OrdersListGrid->setEnabled(any);
    if (any)
        OrdersListGrid->selectRow(0);
}

// Runs the search on the typed criteria and leaves the focus alone, which suits showEvent() and
// ChCalcCloseClick(). m_database() is called inside the guard, so trouble there is treated like a
// failing search.
void OrderSearchDialog::DoneBtnClick()
{
    const OrderSearchCriteria c = typedCriteria();
    QList<OrderListRow> rows;
    // After a failure an empty list is shown with the new criteria, so the rows of an earlier
    // search cannot pass for the result of this one.
    if (!widgets::Messages::guard(this, [&] { rows = OrderSearch(m_database()).run(c); }))
        rows.clear();
    showList(std::move(rows), c);
}

// A search the user asked for: when it finds orders the keyboard goes on into the list, where Enter
// chooses one.
void OrderSearchDialog::searchToList()
{
    DoneBtnClick();
    enterList();
}

// With no rows the focus stays in the criteria, ready for another try. A row that is already
// current is kept; the first one is selected if there is none.
void OrderSearchDialog::enterList()
{
    if (m_model->rowCount() == 0)
        return;
    OrdersListGrid->setFocus(Qt::OtherFocusReason);
    if (!OrdersListGrid->currentIndex().isValid())
        OrdersListGrid->selectRow(0);
}

// Finds the order of a loading document and makes it the whole list. Returns true when the order
// is shown; on a failure or when nothing is found it returns false and leaves the former list and
// its criteria in place.
bool OrderSearchDialog::WBtnClick()
{
    const OrderSearchCriteria typed = typedCriteria();
    // Stays empty both when the number leads to no order and when orderRow() yields no row, so one
    // message covers the two cases.
    std::optional<OrderListRow> row;
    const bool ok = widgets::Messages::guard(this, [&] {
        OrderSearch search(m_database());
        if (const auto key = search.orderOfLoadingDocument(numberIn(WNumEdit)))
            row = search.orderRow(*key, typed);
    });
    if (!ok)
        return false;
    if (!row) {
        widgets::Messages::information(this, tr("No Data"));
        return false;
    }
    // The criteria that select exactly this order, so that a printout of the list is this list.
    OrderSearchCriteria one = OrderSearchCriteria();
    // Equal bounds pin the range to one order: key 1500 gives 1500 to 1500. The typed name, site,
    // date and worker filters are not copied, as they might shut out this very order.
    one.orderFrom = one.orderTo = row->header.orderKey;
    // The customer range is the full span of the number boxes, stretched if the key lies outside
    // it. Customer 1200 gives 0 to 999999999; a key of -5 would lower the start to -5.
    one.customerFrom = std::min<qint64>(0, row->header.cstmrKey);
    one.customerTo = std::max<qint64>(999999999, row->header.cstmrKey);
    one.byStatus = typed.byStatus;
    one.computeClosed = typed.computeClosed;
    one.sort = typed.sort;
    one.descending = typed.descending;
    showList({*row}, one);
    return true;
}

// Empties the five site texts and sets the customer's order number to 0, the value an empty box
// would be read as. The choice between the two match modes stays, and so does the list until the
// next search.
void OrderSearchDialog::btnClearClick()
{
    for (QLineEdit *e : {SiteNameEdit, SiteCityEdit, SiteAddrsEdit, SiteManEdit, SitePhoneEdit})
        e->clear();
    CstmrOrderNumEdit->setText(u"0"_s);
}

// Switching on needs totals that the listed rows may not hold, so it searches again, and any other
// criteria edited meanwhile take effect too. Switching off works on the rows already there.
void OrderSearchDialog::ChCalcCloseClick()
{
    if (ChCalcClose->isChecked()) {
        DoneBtnClick();
        return;
    }
    // Off: the address comes back without a new search.
    m_listCriteria.computeClosed = false;
    // This is a copy: the model keeps its own rows until setRows() replaces them, so the grid does
    // not see a half-changed list.
    QList<OrderListRow> rows = m_model->rows();
    for (auto &r : rows)
        r.totalClosed.reset();
    m_model->setRows(std::move(rows), SixthColumn::Address);
}

// Changes just the caption of the other switch. The list and m_listCriteria keep the earlier
// setting until the next search reads this box.
void OrderSearchDialog::ChCalcCloseORClick()
{
    ChCalcClose->setText(ChCalcCloseOR->isChecked() ? tr("Compute closed weight")
                                                    : tr("Compute loaded weight"));
}

// Chooses an order and closes the dialog. Enter in the list comes here as well, with the grid's
// current index, which is invalid when there is no current row.
void OrderSearchDialog::OrdersListGridDblClick(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= m_model->rowCount())
        return;
    // The key must be taken before accept(), which leads to done(), where an unlocked list is
    // cleared.
    m_chosenKey = m_model->rows().at(index.row()).header.orderKey;
    accept();
}

// Has two uses: with m_tag at 1 it closes the dialog and hands back the whole list as the choice;
// otherwise it passes the rows to the print callback and the window stays open.
void OrderSearchDialog::PrintsBtnClick()
{
    if (m_model->rowCount() == 0)
        return;
    if (m_tag == 1) {
        // Selection mode: the printing dialog takes the whole list by its criteria.
        m_chosenKey = WholeListChosen;
        // With the lock off, done() drops the rows and outcome() returns the marker without keys;
        // the caller gets the list's criteria from criteria().
        LockListCheckBox->setChecked(false);
        accept();
        return;
    }
    if (!m_printList) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    // The stored criteria go along, not the typed ones, so the printout describes the rows it
    // contains even if the boxes have been edited since.
    widgets::Messages::guard(this, [this] { m_printList(m_model->rows(), m_listCriteria); });
}

// Both accept() and reject() end here, so the clean-up runs whichever way the dialog closes. It
// comes before QDialog::done(), so the list is already settled when the caller learns of the
// closing. m_chosenKey and m_listCriteria are left for the caller to read.
void OrderSearchDialog::done(int result)
{
    // An unlocked list is not kept; a locked one stays for the order form to walk and for the next showing.
    if (!LockListCheckBox->isChecked()) {
        m_model->clear();
        PrintsBtn->setEnabled(false);
    }
    // Selection mode lasts for one showing; a caller who wants it again has to set it again.
    m_tag = 0;
    QDialog::done(result);
}

// Lets the callback choose a customer and writes the key into the given box. A result of -1 leaves
// the box as it was, and no search is started.
void OrderSearchDialog::pickCustomerInto(QLineEdit *edit)
{
    if (!m_pickCustomer) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    const qint64 key = m_pickCustomer();
    if (key != -1)
        edit->setText(QString::number(key));
}

// Gives the boxes and the list their own keys. Returning true ends the event here, so neither the
// EditKeys filter nor the widget sees it; everything else goes on to QDialog.
bool OrderSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == CstmrEdit1 || watched == CstmrEdit2)) {
        pickCustomerInto(static_cast<QLineEdit *>(watched));
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the numeric keypad carries KeypadModifier, so that one is ignored. Shift, Ctrl or
    // Alt makes the key not plain, and it is passed on.
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    if (key->key() == Qt::Key_F9 && plain && (watched == CstmrEdit1 || watched == CstmrEdit2)) {
        pickCustomerInto(static_cast<QLineEdit *>(watched));
        return true;
    }
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !plain)
        return QDialog::eventFilter(watched, event);
    if (watched == OrdersListGrid) {
        // Enter on a row chooses it, as a double-click does.
        OrdersListGridDblClick(OrdersListGrid->currentIndex());
        return true;
    }
    if (watched == OrderNumEdit1 || watched == CstmrEdit1) {
        QLineEdit *to = watched == OrderNumEdit1 ? OrderNumEdit2 : CstmrEdit2;
        // Enter in a "from" box copies its number to the "to" box: 1500 becomes the range 1500 to
        // 1500, and a second Enter searches for that one number. The copy is selected, so typing a
        // different upper end replaces it.
        to->setText(static_cast<QLineEdit *>(watched)->text());
        to->setFocus();
        to->selectAll();
        return true;
    }
    if (watched == WNumEdit) {
        if (WBtnClick())
            enterList();
        return true;
    }
    // These boxes end an entry, so Enter in them starts the search and, if orders are found, moves
    // on into the list.
    if (watched == OrderNumEdit2 || watched == CstmrEdit2 || watched == CstmrOrderNumEdit ||
        watched == CstmrsNameTxt) {
        searchToList();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orders
