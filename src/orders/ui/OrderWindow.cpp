/*
 * Shows one order with its customer, site, remarks, colour and lines, and turns what the user does
 * on the form into calls on an OrderEditor, which the window creates as the navigator of its base
 * class. Data goes out through fillFields() and showLines() and comes back through typedFields()
 * when the order is saved. Header changes stay pending until a save, while line commands act at
 * once on an order that is already stored, so updateControls() keeps the two apart by the editor's
 * state. Searching, line entry, printing, weighing and importing are callbacks in m_tools, and
 * after those that can change the order the window reads the editor again. Editor calls that may
 * fail run inside Messages::guard().
 */
#include "orders/ui/OrderWindow.h"

#include "base/CurrentUser.h"
#include "base/NumberFormat.h"
#include "db/Schema.h"
#include "masterdata/Site.h"
#include "orders/OrderEditor.h"
#include "orders/OrderLinesModel.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orders {

using Command = base::RecordCommands::Command;
using base::CurrentUser;
using base::UserRights;

namespace {

// Shape1: the rounded patch painted in the order's colour.
class OrderColourPatch final : public QWidget
{
public:
    explicit OrderColourPatch(QWidget *parent) : QWidget(parent) { setMinimumSize(60, 24); }
    // Stores the colour and asks for a repaint; update() only queues the paint event, so several
    // changes in a row are painted once.
    void setColour(const QColor &c)
    {
        m_colour = c;
        update();
    }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(m_colour);
        // The rectangle is drawn one pixel inside the widget so that the outline and its smoothed
        // edge are not cut off: a patch of 60 by 24 gets a shape of 58 by 22 with corners of
        // radius 8.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }

private:
    // White stays until the first valid colour arrives, because paintOrderColour() passes no
    // invalid ones on.
    QColor m_colour = Qt::white;
};

// Title of the two questions asked before a loading document is deleted. It does not go through
// tr(), so it reads the same in every language.
QString caption()
{
    return u"Drusk-Bendwright"_s;
}

} // namespace

// build() has to come first, because retranslate() writes into the controls it creates, and the
// size is worked out last, because sizeHint() depends on both the layout and the texts.
OrderWindow::OrderWindow(db::DatabaseSource database, QWidget *parent)
    : RecordWindow(parent), m_database(std::move(database))
{
    setObjectName(u"frmOrders"_s);
    build();
    retranslate();
    // The screen height less 150 pixels, never below 600; the grid takes what the height gives.
    const QScreen *screen = QApplication::primaryScreen();
    // Without a primary screen a desktop of 1280 by 900 is assumed, which gives a height of 750.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 900);
    // An available height of 1080 gives 930, while 700 would give 550 and is raised to 600.
    const int height = std::max(600, desktop.height() - 150);
    // Wide enough for every column of the grid when the desktop allows it.
    const int width = std::max(sizeHint().width(), std::min(desktop.width() - 60, 1320));
    // On a desktop 1280 wide the width aimed at is 1220, and from 1380 upwards it stays at 1320. A
    // larger size hint takes precedence over both.
    resize(width, height);
}

// The null signal and null slot in disconnect() match every connection from the two boxes to this
// window, so editingFinished can no longer reach customerKeyLeft() or siteNumLeft() during
// destruction.
OrderWindow::~OrderWindow()
{
    // The dialog hides as it goes, and the box losing the focus would check what it holds against a
    // window already half gone.
    for (QLineEdit *edit : {CstmrKeyEdit, SiteNumEdit})
        disconnect(edit, nullptr, this, nullptr);
}

// The cast is unchecked and relies on createNavigator() handing the base class an OrderEditor.
// With no navigator the result is null, which is why callers test it before use.
OrderEditor *OrderWindow::editor() const
{
    return static_cast<OrderEditor *>(navigator());
}

// Creates the controls, layouts, connections, shortcuts and Tab chain, but hardly any text, which
// is left to retranslate(). Some steps depend on earlier ones: the labels are collected in the
// order they are made, and the Tab chain needs the widgets it names to exist.
void OrderWindow::build()
{
    // Makes one header box and stores it in the member passed by reference. A maxLength of 0 sets
    // no limit, as for the dates, whose mask fixes the length. A digits box with maxLength 3 gets
    // the pattern \d{0,3}, so it accepts an empty text and up to three digits.
    auto makeEdit = [this](QLineEdit *&edit, const char *name, int maxLength, bool digits) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        if (digits) {
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(maxLength)), edit));
            // Numbers read left to right in every language.
            edit->setLayoutDirection(Qt::LeftToRight);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // updateControls() switches read-only over this list, so a box made here follows the
        // editing rights with no line of its own. TotalWeightEdit is built separately and stays
        // read-only throughout.
        m_headerEdits << edit;
        watchEdits({edit});
        return edit;
    };
    auto makeDate = [&](QLineEdit *&edit, const char *name) {
        makeEdit(edit, name, 0, false);
        // In the mask 9 is a required digit and 0 an optional one, so day and month may be typed
        // with one digit and the year with two. The part after the semicolon makes a space the
        // blank character. The slashes belong to the text, so text() of an empty date box is "//"
        // and not an empty string.
        edit->setInputMask(u"09/09/0099; "_s);
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setMaximumWidth(110);
    };
    // Text boxes take their limit from the width of the database column, so a change of the column
    // in the schema carries over to the form.
    const auto width = [](const char *field) {
        return db::Schema::width(u"Order"_s, QString::fromLatin1(field));
    };

    OrederNumDBText = new QLabel(this);
    OrederNumDBText->setObjectName(u"OrederNumDBText"_s);
    QFont big = OrederNumDBText->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    OrederNumDBText->setFont(big);
    OrederNumDBText->setStyleSheet(u"color: rgb(0,0,255);"_s);
    // Lets the user mark the number with the mouse and copy it, although it is a label.
    OrederNumDBText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    makeDate(OrderDateEdit, "OrderDateEdit");
    makeEdit(CstmrKeyEdit, "CstmrKeyEdit", 10, true);
    makeEdit(CstmrNameEdit, "CstmrNameEdit", width("CstmrName"), false);
    makeEdit(CstmrOrderNumEdit, "CstmrOrderNumEdit", 8, true);
    makeEdit(CstmrOrderNameEdit, "CstmrOrderNameEdit", width("CstmrOrderName"), false);
    makeDate(CstmrSupplyDateEdit, "CstmrSupplyDateEdit");
    makeDate(OrderSupplyDateEdit, "OrderSupplyDateEdit");
    makeEdit(SiteNumEdit, "SiteNumEdit", 3, true);
    makeEdit(SiteNameEdit, "SiteNameEdit", width("SiteName"), false);
    makeEdit(SiteAddrsEdit, "SiteAddrsEdit", width("SiteAddrs"), false);
    makeEdit(SiteCityEdit, "SiteCityEdit", width("SiteCity"), false);
    makeEdit(SiteManEdit, "SiteManEdit", width("SiteManName"), false);
    makeEdit(SitePhoneEdit, "SitePhoneEdit", width("SitePhone"), false);
    CstmrKeyEdit->setMaximumWidth(140);
    CstmrOrderNumEdit->setMaximumWidth(140);
    SiteNumEdit->setMaximumWidth(70);
    CstmrNameEdit->setMinimumWidth(220);

    // Ties column names to the boxes that show them. The names follow the columns, not the
    // widgets: SiteManName belongs to SiteManEdit. The remarks and the colour have no entry.
    const std::pair<const char *, QWidget *> fields[] = {
        {"OrderDate", OrderDateEdit},
        {"CstmrKey", CstmrKeyEdit},
        {"CstmrName", CstmrNameEdit},
        {"CstmrOrderNum", CstmrOrderNumEdit},
        {"CstmrOrderName", CstmrOrderNameEdit},
        {"CstmrSupplyDate", CstmrSupplyDateEdit},
        {"OrderSupplyDate", OrderSupplyDateEdit},
        {"SiteNum", SiteNumEdit},
        {"SiteName", SiteNameEdit},
        {"SiteAddrs", SiteAddrsEdit},
        {"SiteCity", SiteCityEdit},
        {"SiteManName", SiteManEdit},
        {"SitePhone", SitePhoneEdit},
    };
    for (const auto &[name, widget] : fields)
        setFieldWidget(QString::fromLatin1(name), widget);

    // editingFinished comes on Enter and again when the focus leaves, so the slots can run twice
    // for one entry. They compare with the text last checked, which turns the second run into
    // nothing.
    connect(CstmrKeyEdit, &QLineEdit::editingFinished, this, &OrderWindow::customerKeyLeft);
    connect(SiteNumEdit, &QLineEdit::editingFinished, this, &OrderWindow::siteNumLeft);

    // Labels are created without text and gathered in m_labels in the order of these calls.
    // retranslate() finds them by position, so a label added, dropped or moved here needs the same
    // change in its list. The order number and the colour pass no buddy, since no single input box
    // belongs to them.
    auto label = [this](QWidget *buddy) {
        auto *l = new QLabel(this);
        if (buddy)
            l->setBuddy(buddy);
        m_labels << l;
        return l;
    };

    // The order's own fields, in two columns.
    auto *header = new QGridLayout;
    header->addWidget(label(nullptr), 0, 0);
    header->addWidget(OrederNumDBText, 0, 1);
    header->addWidget(label(OrderDateEdit), 0, 2);
    header->addWidget(OrderDateEdit, 0, 3);
    header->addWidget(label(CstmrKeyEdit), 1, 0);
    header->addWidget(CstmrKeyEdit, 1, 1);
    header->addWidget(label(CstmrNameEdit), 1, 2);
    header->addWidget(CstmrNameEdit, 1, 3);
    header->addWidget(label(CstmrOrderNumEdit), 2, 0);
    header->addWidget(CstmrOrderNumEdit, 2, 1);
    header->addWidget(label(CstmrOrderNameEdit), 2, 2);
    header->addWidget(CstmrOrderNameEdit, 2, 3);
    header->addWidget(label(CstmrSupplyDateEdit), 3, 0);
    header->addWidget(CstmrSupplyDateEdit, 3, 1);
    header->addWidget(label(OrderSupplyDateEdit), 3, 2);
    header->addWidget(OrderSupplyDateEdit, 3, 3);
    header->setColumnStretch(3, 1);

    m_siteGroup = new QGroupBox(this);
    auto *site = new QGridLayout(m_siteGroup);
    site->addWidget(label(SiteNumEdit), 0, 0);
    site->addWidget(SiteNumEdit, 0, 1);
    site->addWidget(label(SiteNameEdit), 0, 2);
    site->addWidget(SiteNameEdit, 0, 3);
    site->addWidget(label(SiteAddrsEdit), 1, 0);
    site->addWidget(SiteAddrsEdit, 1, 1, 1, 3);
    site->addWidget(label(SiteCityEdit), 2, 0);
    site->addWidget(SiteCityEdit, 2, 1);
    site->addWidget(label(SiteManEdit), 2, 2);
    site->addWidget(SiteManEdit, 2, 3);
    site->addWidget(label(SitePhoneEdit), 3, 0);
    site->addWidget(SitePhoneEdit, 3, 1, 1, 3);
    site->setColumnStretch(3, 1);

    // Remarks, colour and the totals.
    OrderMemoEdit = new QPlainTextEdit(this);
    OrderMemoEdit->setObjectName(u"OrderMemoEdit"_s);
    // Without this Tab would insert a tab character into the remarks and the keyboard could not go
    // on to the colours.
    OrderMemoEdit->setTabChangesFocus(true);
    OrderMemoEdit->setFixedHeight(54);
    watchEdits(OrderMemoEdit);

    DBRadioGroup1 = new QGroupBox(this);
    DBRadioGroup1->setObjectName(u"DBRadioGroup1"_s);
    m_colours = new QButtonGroup(this);
    auto *colours = new QGridLayout(DBRadioGroup1);
    colours->setContentsMargins(6, 2, 6, 2);
    // The button id is the colour number itself, which lets typedFields() read it with checkedId()
    // and fillFields() find the button again. Five buttons go in a row: number 7 lands in row 1,
    // column 2.
    for (int i = 0; i < OrderEditor::OrderColourCount; ++i) {
        auto *r = new QRadioButton(DBRadioGroup1);
        r->setObjectName(u"ColorNum%1"_s.arg(i));
        m_colours->addButton(r, i);
        colours->addWidget(r, i / 5, i % 5);
    }
    // idClicked comes from a click by the user and not from setChecked(), so fillFields() can
    // select a colour without marking the order as edited.
    connect(m_colours, &QButtonGroup::idClicked, this, &OrderWindow::colourClicked);
    auto *patch = new OrderColourPatch(this);
    patch->setObjectName(u"Shape1"_s);
    // paintOrderColour() casts Shape1 back to OrderColourPatch without a check, so no other kind
    // of widget may be stored here.
    Shape1 = patch;

    TotalWeightEdit = new QLineEdit(this);
    TotalWeightEdit->setObjectName(u"TotalWeightEdit"_s);
    TotalWeightEdit->setReadOnly(true);
    TotalWeightEdit->setMaxLength(10);
    TotalWeightEdit->setLayoutDirection(Qt::LeftToRight);
    TotalWeightEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The total is calculated and not typed. Click focus keeps it out of the Tab chain but still
    // lets the user mark and copy the figure.
    TotalWeightEdit->setFocusPolicy(Qt::ClickFocus);
    TotalWeightEdit->setMaximumWidth(120);
    lblWorker = new QLabel(this);
    lblWorker->setObjectName(u"lblWorker"_s);
    lblCloseNo = new QLabel(this);
    lblCloseNo->setObjectName(u"lblCloseNo"_s);

    auto *memo = new QGridLayout;
    memo->addWidget(label(OrderMemoEdit), 0, 0, Qt::AlignTop);
    memo->addWidget(OrderMemoEdit, 0, 1, 1, 3);
    memo->addWidget(label(nullptr), 1, 0); // colour
    memo->addWidget(DBRadioGroup1, 1, 1, 1, 2);
    memo->addWidget(Shape1, 1, 3);
    memo->addWidget(label(TotalWeightEdit), 2, 0);
    memo->addWidget(TotalWeightEdit, 2, 1);
    memo->addWidget(lblCloseNo, 2, 2);
    memo->addWidget(lblWorker, 2, 3);
    memo->setColumnStretch(2, 1);

    auto *top = new QHBoxLayout;
    auto *headerBox = new QVBoxLayout;
    headerBox->addLayout(header);
    headerBox->addLayout(memo);
    top->addLayout(headerBox, 3);
    top->addWidget(m_siteGroup, 2);

    // The lines.
    m_itemsGroup = new QGroupBox(this);
    // The filter lets a click on the empty parts of the group box move the focus to the grid. It
    // is installed before the grid exists, hence the null test at the start of eventFilter().
    m_itemsGroup->installEventFilter(this);
    m_model = new OrderLinesModel(OrderLinesModel::orderFormColumns(), this);
    ItemsListGrid = new QTableView(m_itemsGroup);
    ItemsListGrid->setObjectName(u"ItemsListGrid"_s);
    ItemsListGrid->setModel(m_model);
    ItemsListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ItemsListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ItemsListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ItemsListGrid->setAlternatingRowColors(false);
    ItemsListGrid->verticalHeader()->hide();
    ItemsListGrid->verticalHeader()->setDefaultSectionSize(ItemsListGrid->fontMetrics().height() + 6);
    // Column widths are counted in digits of the grid's font with two to spare: a column of 8
    // characters with digits 7 pixels wide becomes 70 pixels.
    const int charWidth = ItemsListGrid->fontMetrics().horizontalAdvance(u'0');
    for (int c = 0; c < m_model->columnCount(); ++c)
        ItemsListGrid->setColumnWidth(c,
                                      (OrderLinesModel::columnChars(m_model->columnAt(c)) + 2) * charWidth);
    // The remarks take what the window's width leaves, so the grid needs no sideways scrolling.
    ItemsListGrid->horizontalHeader()->setSectionResizeMode(m_model->columnOf(LineColumn::ItemsMemo),
                                                            QHeaderView::Stretch);
    prepareGrid(ItemsListGrid);
    // Both objects are watched because a table view gets keys and focus itself, while mouse events
    // over the cells go to its viewport.
    ItemsListGrid->installEventFilter(this);
    ItemsListGrid->viewport()->installEventFilter(this);

    PackAuto = new QCheckBox(m_itemsGroup);
    PackAuto->setObjectName(u"PackAuto"_s);
    PackAutoAddOne = new QCheckBox(m_itemsGroup);
    PackAutoAddOne->setObjectName(u"PackAutoAddOne"_s);
    PackSort = new QCheckBox(m_itemsGroup);
    PackSort->setObjectName(u"PackSort"_s);
    // clicked is sent for the user's own action and not for setChecked(), so setting the box from
    // code would not sort the lines.
    connect(PackSort, &QCheckBox::clicked, this, &OrderWindow::PackSortClick);
    CheckBox1 = new QCheckBox(m_itemsGroup);
    CheckBox1->setObjectName(u"CheckBox1"_s);

    auto button = [this](QPushButton *&b, const char *name, QWidget *parent) {
        b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog an auto-default button can be pressed by Enter from another control. Here
        // Enter moves between boxes and opens lines, so these buttons must not take it.
        b->setAutoDefault(false);
        return b;
    };
    button(OrderItemsAddBtn, "OrderItemsAddBtn", m_itemsGroup);
    button(OrderItemsDelBtn, "OrderItemsDelBtn", m_itemsGroup);
    button(RowUpBtn, "RowUpBtn", m_itemsGroup);
    button(RowDnBtn, "RowDnBtn", m_itemsGroup);
    button(RefBtn, "RefBtn", m_itemsGroup);
    RowUpBtn->setText(u"\u25B2"_s);
    RowDnBtn->setText(u"\u25BC"_s);
    RefBtn->setText(u"R"_s);
    connect(OrderItemsAddBtn, &QPushButton::clicked, this, &OrderWindow::OrderItemsAddBtnClick);
    connect(OrderItemsDelBtn, &QPushButton::clicked, this, &OrderWindow::OrderItemsDelBtnClick);
    connect(RowUpBtn, &QPushButton::clicked, this, [this] { moveLine(true); });
    connect(RowDnBtn, &QPushButton::clicked, this, [this] { moveLine(false); });
    connect(RefBtn, &QPushButton::clicked, this, &OrderWindow::RefreshOrderTotals);

    auto *lineButtons = new QVBoxLayout;
    lineButtons->addWidget(OrderItemsAddBtn);
    lineButtons->addWidget(OrderItemsDelBtn);
    lineButtons->addWidget(RowUpBtn);
    lineButtons->addWidget(RowDnBtn);
    lineButtons->addWidget(RefBtn);
    lineButtons->addSpacing(12);
    lineButtons->addWidget(PackAuto);
    lineButtons->addWidget(PackAutoAddOne);
    lineButtons->addWidget(PackSort);
    lineButtons->addStretch();
    auto *items = new QGridLayout(m_itemsGroup);
    items->addWidget(ItemsListGrid, 0, 0);
    items->addLayout(lineButtons, 0, 1);
    items->addWidget(CheckBox1, 1, 0, 1, 2);
    items->setColumnStretch(0, 1);

    // The command column and the order tools under it.
    auto *cmds = commands();
    cmds->button(Command::New)->setObjectName(u"NewBtn"_s);
    cmds->button(Command::Save)->setObjectName(u"SaveBtn"_s);
    cmds->button(Command::Search)->setObjectName(u"SearchBtn"_s);
    cmds->button(Command::Delete)->setObjectName(u"DelBtn"_s);
    connect(cmds, &widgets::RecordCommandColumn::newRequested, this, &OrderWindow::NewBtnClick);
    connect(cmds, &widgets::RecordCommandColumn::saveRequested, this, &OrderWindow::SaveBtnClick);
    connect(cmds, &widgets::RecordCommandColumn::searchRequested, this, &OrderWindow::SearchBtnClick);
    connect(cmds, &widgets::RecordCommandColumn::deleteRequested, this, &OrderWindow::DelBtnClick);

    lblSearchList = new QLabel(this);
    lblSearchList->setObjectName(u"lblSearchList"_s);
    lblSearchList->setStyleSheet(u"color: rgb(255,0,0); font-weight: bold;"_s);
    // Hidden until updateControls() finds the editor locked to a search list.
    lblSearchList->hide();
    button(PrintsBtn, "PrintsBtn", this);
    button(WeightDocBtn, "WeightDocBtn", this);
    button(CopyBtn, "CopyBtn", this);
    button(OrderExportBtn, "OrderExportBtn", this);
    button(OrderImportBtn, "OrderImportBtn", this);
    button(CuttingPlanBtn, "CuttingPlanBtn", this);
    button(ImportScheduleBtn, "ImportScheduleBtn", this);
    connect(PrintsBtn, &QPushButton::clicked, this, &OrderWindow::PrintsBtnClick);
    connect(WeightDocBtn, &QPushButton::clicked, this, &OrderWindow::WeightDocBtnClick);
    connect(CopyBtn, &QPushButton::clicked, this, &OrderWindow::CopyBtnClick);
    connect(OrderExportBtn, &QPushButton::clicked, this, &OrderWindow::OrderExportBtnClick);
    connect(OrderImportBtn, &QPushButton::clicked, this, &OrderWindow::OrderImportBtnClick);
    connect(CuttingPlanBtn, &QPushButton::clicked, this, &OrderWindow::CuttingPlanBtnClick);
    connect(ImportScheduleBtn, &QPushButton::clicked, this, &OrderWindow::ImportScheduleBtnClick);

    auto *side = new QVBoxLayout;
    side->addWidget(lblSearchList);
    side->addWidget(cmds);
    for (QPushButton *b : {PrintsBtn, WeightDocBtn, CopyBtn, OrderExportBtn, OrderImportBtn,
                           ImportScheduleBtn, CuttingPlanBtn})
        side->addWidget(b);
    side->addStretch();

    auto *body = new QVBoxLayout;
    body->addLayout(top);
    body->addWidget(m_itemsGroup, 1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(side);

    // The order-wide keys; each works only while its button is enabled. Ctrl+Enter and Ctrl+Delete
    // belong to the grid (the loading document of a line).
    using widgets::CommandKeys;
    CommandKeys::bind(OrderItemsAddBtn, Qt::Key_F2);
    CommandKeys::bind(OrderItemsDelBtn, QKeySequence(Qt::CTRL | Qt::Key_D));
    CommandKeys::bind(RowUpBtn, QKeySequence(Qt::CTRL | Qt::Key_Up));
    CommandKeys::bind(RowDnBtn, QKeySequence(Qt::CTRL | Qt::Key_Down));
    CommandKeys::bind(RefBtn, QKeySequence(Qt::CTRL | Qt::Key_R));
    CommandKeys::bind(PrintsBtn, Qt::Key_F12);
    CommandKeys::bind(WeightDocBtn, QKeySequence(Qt::CTRL | Qt::Key_L));
    CommandKeys::bind(CopyBtn, QKeySequence(Qt::CTRL | Qt::Key_K));
    CommandKeys::bind(OrderExportBtn, QKeySequence(Qt::CTRL | Qt::Key_E));
    CommandKeys::bind(OrderImportBtn, QKeySequence(Qt::CTRL | Qt::Key_I));
    // The same key as in the printing dialog.
    CommandKeys::bind(CuttingPlanBtn, QKeySequence(Qt::CTRL | Qt::Key_T));
    CommandKeys::bind(ImportScheduleBtn, QKeySequence(Qt::CTRL | Qt::Key_B));

    // Tab follows the keyboard flow of the header.
    setTabOrder(CstmrKeyEdit, CstmrNameEdit);
    setTabOrder(CstmrNameEdit, CstmrOrderNumEdit);
    setTabOrder(CstmrOrderNumEdit, SiteNumEdit);
    setTabOrder(SiteNumEdit, CstmrOrderNameEdit);
    // The grid sits in the middle of the header's Tab chain. Tabbing into it from the applicant
    // box raises the focus event on which eventFilter() saves a pending order, before the user
    // gets to the site details.
    setTabOrder(CstmrOrderNameEdit, ItemsListGrid);
    setTabOrder(ItemsListGrid, SiteNameEdit);
    setTabOrder(SiteNameEdit, SiteAddrsEdit);
    setTabOrder(SiteAddrsEdit, SiteCityEdit);
    setTabOrder(SiteCityEdit, SiteManEdit);
    setTabOrder(SiteManEdit, SitePhoneEdit);
    setTabOrder(SitePhoneEdit, CstmrSupplyDateEdit);
    setTabOrder(CstmrSupplyDateEdit, OrderSupplyDateEdit);
    setTabOrder(OrderSupplyDateEdit, OrderDateEdit);
    setTabOrder(OrderDateEdit, OrderMemoEdit);
    // Then the rest in reading order: the colours, the line commands beside the grid, the option under
    // it, and the command column with the order tools last.
    QList<QWidget *> rest;
    for (QAbstractButton *b : m_colours->buttons())
        rest << b;
    rest << OrderItemsAddBtn << OrderItemsDelBtn << RowUpBtn << RowDnBtn << RefBtn << PackAuto
         << PackAutoAddOne << PackSort << CheckBox1;
    for (Command c :
         {Command::New, Command::Save, Command::Previous, Command::Next, Command::Search, Command::Delete})
        rest << cmds->button(c);
    rest << PrintsBtn << WeightDocBtn << CopyBtn << OrderExportBtn << OrderImportBtn << ImportScheduleBtn
         << CuttingPlanBtn;
    // Chains the rest pairwise: the remarks lead to the first widget, that one to the second, and
    // so on. A further control only has to be put at its place in the list above.
    QWidget *before = OrderMemoEdit;
    for (QWidget *w : std::as_const(rest)) {
        setTabOrder(before, w);
        before = w;
    }

    widgets::EditKeys::install(this);
    // Installed after the common keys, so these see Enter first.
    for (QLineEdit *e :
         {SiteNameEdit, SiteAddrsEdit, CstmrSupplyDateEdit, OrderSupplyDateEdit, CstmrKeyEdit, SiteNumEdit})
        e->installEventFilter(this);
}

// Sets the texts for the current language, both from the constructor and on each language change,
// so it may only assign and must not create or connect anything.
void OrderWindow::retranslate()
{
    //: title of the orders window
    setWindowTitle(tr("Order"));
    // Entries match m_labels by position: 0 to 7 are the header, 8 to 13 the site block, then
    // remarks, colour and total weight, 17 in all. The loop below stops at the shorter of the two
    // lists, so a difference in length would not crash but would leave labels blank or shifted.
    const QStringList labels{
        /*: worded as on the shop's order form */ tr("Order No. :"),
        tr("Order date :"),
        /*: the customer's key */ tr("Customer No.:"),
        /*: whom the order is addressed to */ tr("Name:"),
        tr("Customer's Order#:"),
        tr("Applicant:"),
        tr("Request date :"),
        tr("Supply date :"),
        tr("Site No.:"),
        tr("Site name:"),
        tr("Address:"),
        tr("City:"),
        tr("Contact:"),
        tr("Phone:"),
        tr("Remarks:"),
        tr("Colour:"),
        tr("Total weight:"),
    };
    for (int i = 0; i < m_labels.size() && i < labels.size(); ++i)
        m_labels[i]->setText(labels.at(i));
    // The lookups of the two key fields.
    CstmrKeyEdit->setToolTip(u"F9"_s);
    SiteNumEdit->setToolTip(u"F9"_s);
    m_siteGroup->setTitle(tr("Site Description"));
    m_itemsGroup->setTitle(tr("Order items"));
    DBRadioGroup1->setTitle(QString());
    for (int i = 0; i < OrderEditor::OrderColourCount; ++i)
        m_colours->button(i)->setText(OrderEditor::orderColourText(i));
    lblSearchList->setText(tr("List locked"));

    auto *cmds = commands();
    //: the state of the form while an order is only shown
    cmds->setStateTexts(tr("Browse"), tr("Edit"), tr("New", "editing state"));
    cmds->setCaptions(tr("State:"), tr("Total Orders"));
    cmds->setUnsavedQuestion(tr("Data been changed without saving, do you want to continue?"));
    cmds->setDeleteQuestion(tr("Do you really want to delete current order?"));
    cmds->button(Command::New)->setText(tr("New"));
    cmds->button(Command::Save)->setText(tr("Save"));
    cmds->button(Command::Search)->setText(tr("Search"));
    cmds->button(Command::Delete)->setText(tr("Delete"));

    //: button, as a command
    PrintsBtn->setText(tr("Print"));
    WeightDocBtn->setText(tr("Loading"));
    WeightDocBtn->setToolTip(tr("Enter the real weight and make a weighing document") + u'\n' +
                             tr("Change the status of the items"));
    CopyBtn->setText(tr("Copy"));
    CopyBtn->setToolTip(tr("Copy items to another order"));
    OrderExportBtn->setText(tr("Export"));
    OrderImportBtn->setText(tr("Import"));
    CuttingPlanBtn->setText(tr("Cutting plan"));
    CuttingPlanBtn->setToolTip(tr("The bars to cut the order's lines from, with the least waste"));
    ImportScheduleBtn->setText(tr("Import schedule"));
    ImportScheduleBtn->setToolTip(
        tr("Add the lines of a customer's file: a bending-machine file or a bar schedule"));
    OrderItemsAddBtn->setText(tr("Add"));
    OrderItemsAddBtn->setToolTip(tr("Add items to the order"));
    // The second argument is a context for translators and is not shown. It lets this Delete be
    // worded differently from the command that deletes the whole order.
    OrderItemsDelBtn->setText(tr("Delete", "order item"));
    OrderItemsDelBtn->setToolTip(tr("Delete an item from the order"));
    RowUpBtn->setToolTip(tr("Move row up"));
    RowDnBtn->setToolTip(tr("Move row down"));
    RefBtn->setToolTip(tr("Recompute the order's totals"));
    PackAuto->setText(tr("Auto Num' packages"));
    PackAutoAddOne->setText(u"+1"_s);
    PackSort->setText(tr("sort"));
    PackSort->setToolTip(tr("Sort by package"));
    CheckBox1->setText(tr("Show the weight breakdown in the loading document"));
    ItemsListGrid->setToolTip(tr("Ctrl+Enter   :   print the loading document") + u'\n' +
                              tr("Ctrl+Delete :   delete the loading document"));
    m_model->retranslate();
    // The constructor also comes through here, when there may be no editor to read from.
    if (editor())
        fillFields();
}

// Qt sends LanguageChange when a translator is installed or removed. The window's own texts are
// replaced first and the base class then handles the event too.
void OrderWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    RecordWindow::changeEvent(event);
}

// Makes the editor on the connection that m_database() delivers. The package sort and the locked
// list are kept by the window, and a new editor knows neither, so both are handed over before the
// base class gets it. PackSort must already exist at this point.
std::unique_ptr<base::RecordNavigator> OrderWindow::createNavigator()
{
    auto editor = std::make_unique<OrderEditor>(m_database());
    editor->setPackageSort(PackSort->isChecked());
    // The search window keeps its locked list between showings: so does browsing here.
    if (m_lockedList)
        editor->lockToList(*m_lockedList);
    return editor;
}

QWidget *OrderWindow::firstField() const
{
    return CstmrKeyEdit;
}

void OrderWindow::showEvent(QShowEvent *event)
{
    // The remembered values are cleared before the base class runs. Clearing them afterwards would
    // wipe what a fill during that call had recorded.
    m_checkedKey.clear();
    m_checkedSite.clear();
    RecordWindow::showEvent(event);
    // Browsing a locked list goes on from the order last shown, where the list's walk stood.
    if (m_lockedList && m_lockedList->contains(m_shownKey) && editor() &&
        editor()->current().orderKey != m_shownKey) {
        // showRecord() follows whether or not the move succeeded, so the form shows the order the
        // editor really stands on.
        widgets::Messages::guard(this, [this] { editor()->moveTo(m_shownKey); });
        showRecord();
    }
}

void OrderWindow::hideEvent(QHideEvent *event)
{
    // Read before the base class handles the hiding, so it does not depend on what that does with
    // the editor. The key lives in the window for showEvent() to compare with the locked list.
    m_shownKey = editor() ? editor()->current().orderKey : 0;
    RecordWindow::hideEvent(event);
}

// Collects the form as it stands, as untrimmed text, without checking or converting anything.
// SaveBtnClick() hands the result to the editor's save().
OrderFields OrderWindow::typedFields() const
{
    OrderFields f;
    f.orderDate = OrderDateEdit->text();
    f.cstmrKey = CstmrKeyEdit->text();
    f.cstmrName = CstmrNameEdit->text();
    f.cstmrOrderNum = CstmrOrderNumEdit->text();
    f.cstmrOrderName = CstmrOrderNameEdit->text();
    f.cstmrSupplyDate = CstmrSupplyDateEdit->text();
    f.orderSupplyDate = OrderSupplyDateEdit->text();
    f.siteNum = SiteNumEdit->text();
    f.siteName = SiteNameEdit->text();
    f.siteAddrs = SiteAddrsEdit->text();
    f.siteCity = SiteCityEdit->text();
    f.siteManName = SiteManEdit->text();
    f.sitePhone = SitePhoneEdit->text();
    f.orderMemo = OrderMemoEdit->toPlainText();
    // checkedId() is -1 while no colour is selected, and that is stored as colour 0.
    f.colorNum = std::max(0, m_colours->checkedId());
    return f;
}

// The counterpart of typedFields(): writes the editor's record into the controls and replaces
// whatever was typed there. Without an editor the form stays as it is.
void OrderWindow::fillFields()
{
    OrderEditor *e = editor();
    if (!e)
        return;
    const OrderFields f = e->fields();
    const db::OrderHeader &h = e->current();
    // An order without a positive key shows no number. The print, weighing, copy and export calls
    // take the order number from this label.
    OrederNumDBText->setText(h.orderKey > 0 ? QString::number(h.orderKey) : QString());
    OrderDateEdit->setText(f.orderDate);
    CstmrKeyEdit->setText(f.cstmrKey);
    CstmrNameEdit->setText(f.cstmrName);
    CstmrOrderNumEdit->setText(f.cstmrOrderNum);
    CstmrOrderNameEdit->setText(f.cstmrOrderName);
    CstmrSupplyDateEdit->setText(f.cstmrSupplyDate);
    OrderSupplyDateEdit->setText(f.orderSupplyDate);
    SiteNumEdit->setText(f.siteNum);
    SiteNameEdit->setText(f.siteName);
    SiteAddrsEdit->setText(f.siteAddrs);
    SiteCityEdit->setText(f.siteCity);
    SiteManEdit->setText(f.siteManName);
    SitePhoneEdit->setText(f.sitePhone);
    OrderMemoEdit->setPlainText(f.orderMemo);
    // button() returns null for a number that has no button, so the result is tested before use.
    if (QAbstractButton *b = m_colours->button(f.colorNum))
        b->setChecked(true);
    paintOrderColour(f.colorNum);
    // Without a record the box is left blank, which tells "no order" apart from a total weight of
    // 0.
    TotalWeightEdit->setText(e->hasRecord() ? base::FormatNumber(u"0"_s, h.totalWeight) : QString());
    lblWorker->setText(e->workerText());
    lblCloseNo->setText(e->closeText());
    // The loaded values count as checked already. Otherwise just passing through the customer box
    // would start a check, and a customer that is found resets the site. They are trimmed because
    // customerKeyLeft() and siteNumLeft() compare trimmed text.
    m_checkedKey = f.cstmrKey.trimmed();
    m_checkedSite = f.siteNum.trimmed();
    showLines(std::nullopt);
}

// Reloads the grid from the editor and makes one line current: the one asked for, otherwise the
// one that was current before. The line is remembered by key, since its row can change with a
// deletion, a move or another sort order.
void OrderWindow::showLines(std::optional<qint64> selectKey)
{
    OrderEditor *e = editor();
    // Keep the grid's place unless another line is asked for.
    if (!selectKey)
        selectKey = currentLineKey();
    ItemsListGrid->setUpdatesEnabled(false);
    m_model->setLines(e ? e->lines() : QList<db::OrderLine>());
    // The key is looked up in the new lines. If it is no longer there the first row is taken, and
    // with an empty grid row stays -1 and no line is current.
    int row = selectKey ? m_model->rowOfKey(*selectKey) : -1;
    if (row < 0 && m_model->rowCount() > 0)
        row = 0;
    // Current and selected in one step: selectRow() takes its cell from the header's leading edge,
    // which in a right-to-left grid can be no cell at all, and then leaves no current line.
    if (row >= 0)
        ItemsListGrid->selectionModel()->setCurrentIndex(
            m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ItemsListGrid->setUpdatesEnabled(true);
}

// The key identifies a line across reloads, unlike its row. There is no value when no cell is
// current or when the row lies beyond the model's end, so callers must test the result.
std::optional<qint64> OrderWindow::currentLineKey() const
{
    const QModelIndex i = ItemsListGrid->currentIndex();
    if (!i.isValid() || i.row() >= m_model->rowCount())
        return std::nullopt;
    return m_model->line(i.row()).ordrItemsKey;
}

bool OrderWindow::packAuto() const
{
    return PackAuto->isChecked();
}

bool OrderWindow::packAutoAddOne() const
{
    return PackAutoAddOne->isChecked();
}

// Two conditions drive the controls. With browsing a stored order is shown unchanged, which the
// line commands and tools need; with editable the header may be typed in. For a new order still
// being typed the header is open and the line buttons are off. Some buttons depend on the row
// count, so the lines must be in the model before this runs.
void OrderWindow::updateControls()
{
    OrderEditor *e = editor();
    const auto state = e ? e->state() : base::RecordState::Browse;
    const bool readOnly = isReadOnly();
    const bool browsing = state == base::RecordState::Browse && e && e->hasRecord();
    const bool editable = !readOnly && e && (e->hasRecord() || state == base::RecordState::Insert);
    for (QLineEdit *edit : std::as_const(m_headerEdits))
        edit->setReadOnly(!editable);
    OrderMemoEdit->setReadOnly(!editable);
    DBRadioGroup1->setEnabled(editable);

    const bool hasLines = m_model->rowCount() > 0;
    OrderItemsAddBtn->setEnabled(browsing && !readOnly);
    OrderItemsDelBtn->setEnabled(browsing && !readOnly && hasLines);
    RowUpBtn->setEnabled(browsing && !readOnly && hasLines);
    RowDnBtn->setEnabled(browsing && !readOnly && hasLines);
    CopyBtn->setEnabled(browsing && !readOnly);
    // Printing needs no right to edit, and the same goes for the cutting plan below. Export asks
    // for the import and export right instead of write access to the order.
    PrintsBtn->setEnabled(browsing);
    RefBtn->setEnabled(browsing && !readOnly);
    WeightDocBtn->setEnabled(browsing && CurrentUser::canEdit(UserRights::WeighingDoc));
    OrderExportBtn->setEnabled(browsing && CurrentUser::canEdit(UserRights::ImportExport));
    // An import changes the order, so it needs both write access and the import and export right.
    OrderImportBtn->setEnabled(browsing && !readOnly && CurrentUser::canEdit(UserRights::ImportExport));
    CuttingPlanBtn->setEnabled(browsing && hasLines);
    // As Add: a customer's file only adds lines.
    ImportScheduleBtn->setEnabled(browsing && !readOnly);
    lblSearchList->setVisible(e && e->isListLocked());
}

void OrderWindow::paintOrderColour(int colorNum)
{
    // A value outside the table leaves the patch as it was.
    const QColor c = OrderEditor::orderColour(colorNum);
    if (c.isValid())
        static_cast<OrderColourPatch *>(Shape1)->setColour(c);
}

// Reports a change to the editor, which then leaves the browse state. Changes made while the base
// class is loading come from filling the form and not from the user, so they are ignored.
void OrderWindow::markEdited()
{
    if (!editor() || isLoading())
        return;
    editor()->markEdited();
    refreshState();
}

void OrderWindow::colourClicked(int colorNum)
{
    paintOrderColour(colorNum);
    markEdited();
}

// Shown when the callback for a command has not been set in m_tools.
void OrderWindow::notAvailable()
{
    widgets::Messages::information(this, tr("This window is not available yet."));
}

// --- Record commands -------------------------------------------------------------------------------

void OrderWindow::NewBtnClick()
{
    if (!editor())
        return;
    widgets::Messages::guard(this, [this] { editor()->newRecord(); });
    showRecord();
    focusField(CstmrKeyEdit);
}

// Returns true only when the order was stored; eventFilter() relies on this before it lets the
// focus stay in the grid. On failure the form is not refilled, so the typed text stays for
// correction.
bool OrderWindow::SaveBtnClick()
{
    if (!editor())
        return false;
    OrderEditor::SaveResult r;
    if (!widgets::Messages::guard(this, [&] { r = editor()->save(typedFields()); }))
        return false;
    if (!r.saved) {
        // A refusal without a message just sends the user back to the customer number. One with a
        // message names the field it is about.
        if (r.message.isEmpty())
            focusField(CstmrKeyEdit);
        else
            warnAbout(r.field, r.message);
        return false;
    }
    // Reads the record back into the form, so that an order number given during the save appears.
    showRecord();
    return true;
}

void OrderWindow::SearchBtnClick()
{
    if (!editor())
        return;
    if (!m_tools.search) {
        notAvailable();
        return;
    }
    // A chosen order replaces the one being typed: the same question as Previous and Next.
    if (!commands()->confirmLeave())
        return;
    const SearchOutcome found = m_tools.search();
    // A negative key means that nothing was chosen. Returning before cancel() keeps an order that
    // is still being typed, even though the user agreed to leave it.
    if (found.key < 0)
        return;
    // The pending edit is dropped before the list is changed and the editor moves to the chosen
    // order.
    if (editor()->state() != base::RecordState::Browse)
        widgets::Messages::guard(this, [this] { editor()->cancel(); });
    // The list is kept twice: the editor browses within it, and m_lockedList hands it to the next
    // editor in createNavigator(). Both must change together, in the unlocked case too, or an old
    // lock would return with a new editor.
    if (found.lockList) {
        m_lockedList = found.keys;
        editor()->lockToList(found.keys);
    } else {
        m_lockedList.reset();
        editor()->unlockList();
    }
    widgets::Messages::guard(this, [&] { editor()->moveTo(found.key); });
    showRecord();
    focusField(CstmrKeyEdit);
}

void OrderWindow::DelBtnClick()
{
    // The command column asked once; the order goes only after a second Yes.
    if (!editor() || !widgets::Messages::ask(this, tr("Do you really want to delete current order?")))
        return;
    widgets::Messages::guard(this, [this] { editor()->remove(); });
    showRecord();
}

// --- Customer and site -----------------------------------------------------------------------------

void OrderWindow::customerKeyLeft()
{
    // m_checking blocks a nested run: the warnings and focus changes during a check take the focus
    // from the box, which sends editingFinished again.
    if (m_checking || isLoading() || !editor() || CstmrKeyEdit->isReadOnly())
        return;
    const QString key = CstmrKeyEdit->text().trimmed();
    if (key != m_checkedKey) {
        customerKeyChanged(key);
        return;
    }
    // Leaving the key box empty puts the focus back into it.
    if (key.isEmpty() && editor()->state() != base::RecordState::Browse && isActiveWindow())
        QTimer::singleShot(0, this, [this] {
            // The timer fires once the focus change is complete, because a focus set during it
            // could be overridden. The conditions are tested again since the user may have typed a
            // number, cancelled or closed the window in the meantime.
            if (CstmrKeyEdit->text().trimmed().isEmpty() && editor() &&
                editor()->state() != base::RecordState::Browse && isVisible())
                focusField(CstmrKeyEdit);
        });
}

// Checks a customer number that differs from the last one and brings the name and site boxes in
// line with the answer. The key is recorded before the lookup, so leaving the box again with the
// same text does not repeat the question.
void OrderWindow::customerKeyChanged(const QString &key)
{
    m_checking = true;
    m_checkedKey = key;
    OrderEditor::CustomerResult r;
    widgets::Messages::guard(this, [&] { r = editor()->checkCustomer(key); });
    switch (r.check) {
    case OrderEditor::CustomerCheck::Empty:
        widgets::Messages::warning(this, tr("You must enter customer key"));
        focusField(CstmrKeyEdit);
        break;
    case OrderEditor::CustomerCheck::Unknown:
        widgets::Messages::warning(this, tr("Customer No. doesn't exist"));
        // The key is cleared, which is itself a change to empty.
        CstmrKeyEdit->clear();
        m_checkedKey.clear();
        widgets::Messages::warning(this, tr("You must enter customer key"));
        focusField(CstmrKeyEdit);
        break;
    case OrderEditor::CustomerCheck::Found:
        // Sites belong to a customer, so another customer resets the site number to 0 and empties
        // the five site boxes.
        CstmrNameEdit->setText(r.name);
        SiteNumEdit->setText(u"0"_s);
        // Recorded together with the text, so that leaving the site box later does not count the
        // reset as a change to be looked up.
        m_checkedSite = u"0"_s;
        for (QLineEdit *e : {SiteNameEdit, SiteCityEdit, SiteAddrsEdit, SiteManEdit, SitePhoneEdit})
            e->clear();
        break;
    }
    markEdited();
    // Lowered last, after the messages and focus changes above that could call the slot again.
    m_checking = false;
}

// Also reached with F9. The picker returns -1 when no customer was chosen, and then the form stays
// untouched.
void OrderWindow::CstmrKeyEditDblClick()
{
    if (!editor() || CstmrKeyEdit->isReadOnly())
        return;
    if (!m_tools.pickCustomer) {
        notAvailable();
        return;
    }
    const qint64 key = m_tools.pickCustomer();
    if (key == -1)
        return;
    CstmrKeyEdit->setText(QString::number(key));
    markEdited();
    // setText() does not send editingFinished, so the check is called directly. It also records
    // the key, and moving the focus to the name does not start a second one.
    customerKeyChanged(CstmrKeyEdit->text().trimmed());
    focusField(CstmrNameEdit);
}

void OrderWindow::siteNumLeft()
{
    if (m_checking || isLoading() || !editor() || SiteNumEdit->isReadOnly())
        return;
    if (SiteNumEdit->text().trimmed() != m_checkedSite)
        siteNumChanged();
}

// Checks the site number against the current customer and fills or clears the site boxes. As in
// customerKeyChanged(), m_checking stays raised until the end, because messages and focus changes
// can send editingFinished again.
void OrderWindow::siteNumChanged()
{
    m_checking = true;
    QString siteText = SiteNumEdit->text().trimmed();
    // With a customer entered, an empty site number becomes 0: customer 1204 with an empty box is
    // looked up as site 0. Without a customer the box stays empty.
    if (!CstmrKeyEdit->text().trimmed().isEmpty() && siteText.isEmpty()) {
        SiteNumEdit->setText(u"0"_s);
        siteText = u"0"_s;
        focusField(SiteNumEdit);
    }
    // Recorded after the replacement above, so it equals what the box now shows and the next focus
    // change finds no difference.
    m_checkedSite = siteText;
    OrderEditor::SiteResult r;
    widgets::Messages::guard(this, [&] { r = editor()->checkSite(CstmrKeyEdit->text(), siteText); });
    // Empties the description of the site but not its number, which the cases below set themselves
    // where needed.
    const auto clearSite = [this] {
        for (QLineEdit *e : {SiteNameEdit, SiteCityEdit, SiteAddrsEdit, SiteManEdit, SitePhoneEdit})
            e->clear();
    };
    switch (r.check) {
    // With no customer there is nothing to look up, and the site boxes keep their text.
    case OrderEditor::SiteCheck::NoCustomer:
        break;
    case OrderEditor::SiteCheck::Cleared:
        clearSite();
        break;
    case OrderEditor::SiteCheck::UnknownCustomer:
        widgets::Messages::warning(this, tr("Customer No. doesn't exist"));
        SiteNumEdit->setText(u"0"_s);
        m_checkedSite = u"0"_s;
        clearSite();
        focusField(CstmrKeyEdit);
        break;
    // The rejected number is replaced by 0 in both the box and m_checkedSite. Otherwise leaving
    // the box again would start another lookup.
    case OrderEditor::SiteCheck::OutOfRange:
        widgets::Messages::warning(this, tr("Site No. not exist"));
        SiteNumEdit->setText(u"0"_s);
        m_checkedSite = u"0"_s;
        clearSite();
        focusField(SiteNumEdit);
        break;
    case OrderEditor::SiteCheck::Found:
        SiteNameEdit->setText(r.site.name);
        SiteAddrsEdit->setText(r.site.addrs);
        SiteCityEdit->setText(r.site.city);
        SiteManEdit->setText(r.site.conctMan);
        SitePhoneEdit->setText(r.site.phone);
        break;
    }
    markEdited();
    m_checking = false;
}

void OrderWindow::SiteNumEditDblClick()
{
    if (!editor() || SiteNumEdit->isReadOnly() || CstmrKeyEdit->text().trimmed().isEmpty())
        return;
    // The optional keeps two answers apart: no value means that the customer is unknown, an empty
    // list that the customer has no sites.
    std::optional<QList<masterdata::Site>> sites;
    if (!widgets::Messages::guard(this, [&] { sites = editor()->customerSites(CstmrKeyEdit->text()); }))
        return;
    if (!sites) {
        widgets::Messages::warning(this, tr("Customer No. doesn't exist"));
        SiteNumEdit->setText(u"0"_s);
        siteNumChanged();
        return;
    }
    if (sites->isEmpty()) {
        widgets::Messages::warning(this, tr("Sites list is empty"));
        SiteNumEdit->setText(u"0"_s);
        siteNumChanged();
        focusField(SiteNumEdit);
        return;
    }
    if (!m_tools.pickSite) {
        notAvailable();
        return;
    }
    // The picker gets the sites as one memo text and returns a site number, with -1 for no choice.
    const int chosen = m_tools.pickSite(masterdata::SiteLine::writeMemo(*sites));
    if (chosen == -1)
        return;
    SiteNumEdit->setText(QString::number(chosen));
    markEdited();
    // Called directly because setText() does not send editingFinished; it looks the chosen site up
    // and fills its details.
    siteNumChanged();
    focusField(SiteNameEdit);
}

// --- Lines -----------------------------------------------------------------------------------------

void OrderWindow::OrderItemsAddBtnClick()
{
    ItemsListGrid->setFocus();
    openItemEntry(0);
}

// The conditions of the Add button are tested again because Enter and a double-click in the grid
// come here without the button. Add passes tag 0; gridActivated() passes 1 when there are lines
// and 0 when the grid is empty.
void OrderWindow::openItemEntry(int tag)
{
    if (!editor() || isReadOnly() || !editor()->hasRecord() || editor()->state() != base::RecordState::Browse)
        return;
    if (!m_tools.itemEntry) {
        notAvailable();
        return;
    }
    ItemEntryCall call;
    call.tag = tag;
    call.orderKey = editor()->current().orderKey;
    call.currentLine = currentLineKey();
    call.packAuto = PackAuto->isChecked();
    call.packAutoAddOne = PackAutoAddOne->isChecked();
    call.packageSort = PackSort->isChecked();
    const ItemEntryOutcome outcome = m_tools.itemEntry(call);
    // The line to stand on afterwards is the one the entry window names, or else the one that was
    // current before it opened.
    afterLinesChanged(outcome.itemsChanged, outcome.currentLine ? outcome.currentLine : call.currentLine);
}

// Brings totals, closing text and grid up to date after the lines were changed. Any itemsChanged
// other than 1 means there is nothing to do, so the import commands pass a plain 1 to get the
// refresh.
void OrderWindow::afterLinesChanged(int itemsChanged, std::optional<qint64> keep)
{
    if (itemsChanged != 1 || !editor())
        return;
    // Must come before the header and lines are read, because it lets the editor take in the
    // change first.
    widgets::Messages::guard(this, [this] { editor()->linesChanged(); });
    const db::OrderHeader &h = editor()->current();
    TotalWeightEdit->setText(base::FormatNumber(u"0"_s, h.totalWeight));
    lblCloseNo->setText(editor()->closeText());
    showLines(keep);
    refreshState();
}

void OrderWindow::OrderItemsDelBtnClick()
{
    const auto key = currentLineKey();
    if (!editor() || isReadOnly() || !key)
        return;
    if (!widgets::Messages::ask(this, tr("Do you really want to delete item?")) ||
        !widgets::Messages::ask(this, tr("Do you really want to delete current row?")))
        return;
    // The row is noted before the deletion, since afterwards the key no longer leads to a place in
    // the list.
    const int row = ItemsListGrid->currentIndex().row();
    if (!widgets::Messages::guard(this, [&] { editor()->deleteLine(*key); }))
        return;
    // The line that took the deleted one's place, else the one before.
    std::optional<qint64> next;
    // With five lines, deleting row 1 gives min(1, 3) and selects the line that moved up into row
    // 1; deleting row 4 gives 3, the new last line. If no line is left, next stays empty.
    const auto &lines = editor()->lines();
    if (!lines.isEmpty())
        next = lines.at(std::min<qsizetype>(row, lines.size() - 1)).ordrItemsKey;
    TotalWeightEdit->setText(base::FormatNumber(u"0"_s, editor()->current().totalWeight));
    lblCloseNo->setText(editor()->closeText());
    showLines(next);
    refreshState();
}

void OrderWindow::moveLine(bool up)
{
    const auto key = currentLineKey();
    if (!editor() || isReadOnly() || !key)
        return;
    // Override cursors are stacked, so this one needs exactly one restore. There must be no return
    // between the two calls, or the wait cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<qint64> moved;
    widgets::Messages::guard(this, [&] {
        moved = editor()->moveLine(*key, up ? db::MoveDirection::Up : db::MoveDirection::Down);
    });
    QApplication::restoreOverrideCursor();
    // No value means that no line was moved, and the grid is left alone. Otherwise the moved line
    // becomes current again, so pressing the button repeatedly carries the same line further.
    if (moved)
        showLines(moved);
}

void OrderWindow::PackSortClick()
{
    if (!editor())
        return;
    // Noted before the order changes: afterwards the same row can hold a different line.
    const auto key = currentLineKey();
    widgets::Messages::guard(this, [this] { editor()->setPackageSort(PackSort->isChecked()); });
    showLines(key);
}

// Recalculates the totals and shows the weight and closing text. The grid is not refilled, and on
// failure the old figures stay.
void OrderWindow::RefreshOrderTotals()
{
    if (!editor() || !editor()->hasRecord())
        return;
    if (!widgets::Messages::guard(this, [this] { editor()->refreshTotals(); }))
        return;
    TotalWeightEdit->setText(base::FormatNumber(u"0"_s, editor()->current().totalWeight));
    lblCloseNo->setText(editor()->closeText());
}

// Handles Enter and double-click on the grid. With Ctrl it prints the loading document of the
// current line, which a read-only user may do too; without Ctrl it opens the line entry, which
// needs write access.
void OrderWindow::gridActivated(bool ctrl)
{
    if (!editor() || !editor()->hasRecord())
        return;
    if (ctrl) {
        // Print the loading document of the current line, without the printing dialog.
        const auto key = currentLineKey();
        if (!key)
            return;
        const db::OrderLine &line = m_model->line(ItemsListGrid->currentIndex().row());
        // A line whose wKey is -1 has no loading document, so there is nothing to print.
        if (line.wKey == -1)
            return;
        if (!m_tools.print) {
            notAvailable();
            return;
        }
        PrintCall call;
        call.orderNum = OrederNumDBText->text();
        call.titles = {m_companyName, CstmrNameEdit->text()};
        call.loadingDocument = true;
        call.weightBreakdown = CheckBox1->isChecked();
        call.wKey = line.wKey;
        std::optional<OrderEditor::LoadingDocument> doc;
        widgets::Messages::guard(this, [&] { doc = editor()->loadingDocument(line.wKey); });
        // If the document cannot be read the print call still goes ahead, with the worker and date
        // left at their defaults.
        if (doc) {
            call.workerNum = doc->workerNum;
            call.wDate = doc->date;
        }
        m_tools.print(call);
        return;
    }
    if (isReadOnly())
        return;
    openItemEntry(m_model->rowCount() == 0 ? 0 : 1);
}

void OrderWindow::deleteLoadingDocument()
{
    if (!editor() || isReadOnly())
        return;
    // Deleting a loading document has a right of its own, so write access to the order is not
    // enough. This key has no button that could be disabled, hence the message.
    if (!CurrentUser::canEdit(UserRights::DeleteWeighingDoc)) {
        widgets::Messages::warning(this, tr("This operation is blocked"));
        return;
    }
    const QModelIndex i = ItemsListGrid->currentIndex();
    if (!i.isValid())
        return;
    const qint64 wKey = m_model->line(i.row()).wKey;
    if (wKey < 0)
        return;
    // Two questions are asked, the second naming the document, because pressing a key in the grid
    // is all it takes to get here. If the first is declined the second does not appear.
    if (!widgets::Messages::ask(this, tr("Do you want to delete the loading document?"), caption()) ||
        !widgets::Messages::ask(
            this, tr("Do you really want to delete loading document No. ") + QString::number(wKey),
            caption()))
        return;
    // Noted before the removal so that the grid can return to the same line when it is refilled.
    const auto key = currentLineKey();
    widgets::Messages::guard(this, [&] { editor()->removeLoadingDocument(wKey); });
    showLines(key);
}

// --- Tools -----------------------------------------------------------------------------------------

void OrderWindow::PrintsBtnClick()
{
    if (!editor() || !editor()->hasRecord())
        return;
    if (!m_tools.print) {
        notAvailable();
        return;
    }
    PrintCall call;
    call.orderNum = OrederNumDBText->text();
    call.titles = {m_companyName, CstmrNameEdit->text()};
    m_tools.print(call);
}

void OrderWindow::WeightDocBtnClick()
{
    if (!editor() || !editor()->hasRecord() || !CurrentUser::canEdit(UserRights::WeighingDoc))
        return;
    if (!m_tools.weighing) {
        notAvailable();
        return;
    }
    db::OrderTotals totals;
    // The totals are recalculated first, because the weight still to be loaded is derived from
    // them; on failure the weighing window does not open.
    if (!widgets::Messages::guard(this, [&] { totals = editor()->refreshTotals(); }))
        return;
    // Passes on the weight still open: a sum of 5000 with 3200 loaded gives 1800.
    m_tools.weighing({OrederNumDBText->text(), totals.sum - totals.loaded});
    const auto key = currentLineKey();
    // The result of the weighing call is not looked at, so lines, totals and buttons are refreshed
    // whether or not a document was made.
    widgets::Messages::guard(this, [this] { editor()->linesChanged(); });
    TotalWeightEdit->setText(base::FormatNumber(u"0"_s, editor()->current().totalWeight));
    lblCloseNo->setText(editor()->closeText());
    showLines(key);
    refreshState();
}

void OrderWindow::CopyBtnClick()
{
    if (!editor() || !editor()->hasRecord() || isReadOnly())
        return;
    if (!m_tools.copyItems) {
        notAvailable();
        return;
    }
    m_tools.copyItems(OrederNumDBText->text());
    // Copying into this very order appends to it: show what is there now.
    const auto key = currentLineKey();
    // Both parts are read again, the lines by reloadLines() and the header by moving to the order
    // already shown.
    widgets::Messages::guard(this, [this] {
        editor()->reloadLines();
        editor()->moveTo(editor()->current().orderKey);
    });
    showRecord();
    // showRecord() redraws the whole form, so the line noted before the reload is selected again
    // afterwards.
    showLines(key);
}

void OrderWindow::OrderExportBtnClick()
{
    if (!editor() || !editor()->hasRecord() || !CurrentUser::canEdit(UserRights::ImportExport))
        return;
    if (!m_tools.exportOrder) {
        notAvailable();
        return;
    }
    // Names and address are taken from the form, the order number from its label. As export
    // belongs to the browsing state, no typed change should be pending here.
    m_tools.exportOrder({m_companyName, OrederNumDBText->text(), CstmrNameEdit->text(), SiteNameEdit->text(),
                         SiteAddrsEdit->text()});
}

void OrderWindow::OrderImportBtnClick()
{
    if (!editor() || !editor()->hasRecord() || isReadOnly() ||
        !CurrentUser::canEdit(UserRights::ImportExport))
        return;
    if (!m_tools.importOrder) {
        notAvailable();
        return;
    }
    // The import may fill blank header fields: the header is read again afterwards, so a later save of
    // the form never writes the blanks it showed before over them.
    const qint64 orderKey = editor()->current().orderKey;
    // False means that nothing was imported, so the form and the current line stay as they are.
    if (!m_tools.importOrder(orderKey))
        return;
    const auto key = currentLineKey();
    widgets::Messages::guard(this, [this, orderKey] {
        editor()->reloadLines();
        editor()->moveTo(orderKey);
    });
    showRecord();
    // The 1 stands for changed lines and makes afterLinesChanged() refresh the totals, which the
    // reload above was not asked to do.
    afterLinesChanged(1, key);
}

void OrderWindow::CuttingPlanBtnClick()
{
    if (!editor() || !editor()->hasRecord() || m_model->rowCount() == 0)
        return;
    if (!m_tools.cuttingPlan) {
        notAvailable();
        return;
    }
    m_tools.cuttingPlan(editor()->current().orderKey);
}

void OrderWindow::ImportScheduleBtnClick()
{
    if (!editor() || !editor()->hasRecord() || isReadOnly())
        return;
    if (!m_tools.importSchedule) {
        notAvailable();
        return;
    }
    const qint64 orderKey = editor()->current().orderKey;
    if (!m_tools.importSchedule(orderKey))
        return;
    const auto key = currentLineKey();
    // Unlike the order import, this one adds lines only, so the lines are reloaded but the editor
    // need not move to the order again.
    widgets::Messages::guard(this, [this] { editor()->reloadLines(); });
    afterLinesChanged(1, key);
}

// --- Keys and mouse --------------------------------------------------------------------------------

bool OrderWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (!ItemsListGrid) // still being built
        return RecordWindow::eventFilter(watched, event);
    // Returning false lets the click go on to the group box as usual; the focus change is only an
    // addition.
    if (watched == m_itemsGroup && type == QEvent::MouseButtonPress) {
        ItemsListGrid->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (watched == ItemsListGrid && type == QEvent::FocusIn && editor() &&
        editor()->state() != base::RecordState::Browse) {
        // Entering the grid posts a pending header; without a customer key the focus goes back to it.
        QTimer::singleShot(0, this, [this] {
            // The save waits until the focus change is over. The state is tested again because
            // another event may have saved or cancelled the order by then, and a second save would
            // be pointless.
            if (!editor() || editor()->state() == base::RecordState::Browse)
                return;
            if (CstmrKeyEdit->text().trimmed().isEmpty()) {
                focusField(CstmrKeyEdit);
                return;
            }
            // After a successful save the focus is set to the grid once more, since saving redraws
            // the form. This raises another focus event, which does nothing because the editor is
            // browsing by then.
            if (SaveBtnClick())
                ItemsListGrid->setFocus();
        });
        return false;
    }
    if ((watched == ItemsListGrid || watched == ItemsListGrid->viewport()) &&
        type == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // indexAt() expects viewport coordinates, but an event on the grid itself counts from its
        // outer corner. With a header 24 pixels high, y 30 in the grid is y 6 in the viewport and
        // so the first row.
        const QPoint pos =
            watched == ItemsListGrid
                ? ItemsListGrid->viewport()->mapFrom(ItemsListGrid, mouse->position().toPoint())
                : mouse->position().toPoint();
        const QModelIndex i = ItemsListGrid->indexAt(pos);
        // A double-click beside the rows leaves the current line as it was, and gridActivated()
        // then works on that one.
        if (i.isValid())
            ItemsListGrid->setCurrentIndex(i);
        gridActivated(mouse->modifiers() & Qt::ControlModifier);
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        if (watched == ItemsListGrid) {
            if (enter) {
                gridActivated(ctrl);
                return true;
            }
            if (key->key() == Qt::Key_Delete && ctrl) {
                deleteLoadingDocument();
                return true;
            }
            // Other keys on the grid, the plain Delete among them, skip the base class's filter
            // and go straight to the table.
            return false;
        }
        if (watched == CstmrKeyEdit && key->key() == Qt::Key_F9) {
            CstmrKeyEditDblClick();
            return true;
        }
        if (watched == SiteNumEdit && key->key() == Qt::Key_F9) {
            SiteNumEditDblClick();
            return true;
        }
        // The Enter key of the number pad carries the keypad modifier, so that one is masked out.
        // With Shift, Ctrl or Alt the key is not treated as a move to the next box.
        if (enter && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Enter has its own route here: site name and address lead to the applicant, the
            // request date to the supply date, and the supply date back to the customer number.
            // For other boxes next stays null and the base class decides.
            QWidget *next = nullptr;
            if (watched == SiteNameEdit || watched == SiteAddrsEdit)
                next = CstmrOrderNameEdit;
            else if (watched == CstmrSupplyDateEdit)
                next = OrderSupplyDateEdit;
            else if (watched == OrderSupplyDateEdit)
                next = CstmrKeyEdit;
            if (next) {
                focusField(next);
                return true;
            }
        }
    }
    // Double-clicks on the grid were dealt with above, so what remains are the two key boxes,
    // where it opens the same lookup as F9.
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == CstmrKeyEdit) {
            CstmrKeyEditDblClick();
            return true;
        }
        if (watched == SiteNumEdit) {
            SiteNumEditDblClick();
            return true;
        }
    }
    return RecordWindow::eventFilter(watched, event);
}

} // namespace orders
