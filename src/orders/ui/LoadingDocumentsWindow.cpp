/*
 * Lists the lines of one order that WeighingDocuments reports as free and lets the user put the
 * selected ones into a loading document, change their status, or split the current one. setOrder
 * only stores the order, so it has to come before the window is shown: showEvent resets the
 * package range and loads the list from the stored key. Commands translate grid rows into line
 * keys through m_model and leave the database work to WeighingDocuments. After a status change or
 * a split the list is read again, while a finished document closes the window.
 */
#include "orders/ui/LoadingDocumentsWindow.h"

#include "base/CurrentUser.h"
#include "base/NumberFormat.h"
#include "db/OrderRepository.h"
#include "orders/OrderLinesModel.h"
#include "orders/WeighingDocuments.h"
#include "orders/ui/LinesGridWidths.h"
#include "orders/ui/ScaleWeightDialog.h"
#include "shapes/LineCodes.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"
#include "widgets/MultiSelectGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using base::CurrentUser;
using base::UserRights;

namespace orders {

namespace {

QLineEdit *numberEdit(QWidget *parent, const QString &name, int digits)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(digits);
    // The pattern also accepts no digits at all, so a box can be emptied; toInt() then reads it as
    // 0.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(digits)), e));
    // Numbers read left to right in every language.
    e->setLayoutDirection(Qt::LeftToRight);
    // Room for two digits more than needed, but never for more than eight: a 3-digit box is five
    // zeros wide plus 14 pixels, a 9-digit one eight zeros plus 14.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(qMin(digits, 6) + 2, u'0')) + 14);
    return e;
}

} // namespace

LoadingDocumentsWindow::LoadingDocumentsWindow(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmWeightDoc"_s);
    m_model = new OrderLinesModel(OrderLinesModel::weighingColumns(), this);
    // One dialog serves for the window's whole life; DoneBtnClick prepares it anew for each
    // document.
    m_realWeight = new ScaleWeightDialog(this);

    ItemsListGrid = new widgets::MultiSelectGrid(this);
    ItemsListGrid->setObjectName(u"ItemsListGrid"_s);
    ItemsListGrid->setModel(m_model);
    ItemsListGrid->setSumRole(OrderLinesModel::WeightRole);
    ItemsListGrid->horizontalHeader()->setStretchLastSection(true);
    // The first column already numbers the rows.
    ItemsListGrid->verticalHeader()->hide();
    connect(ItemsListGrid, &widgets::MultiSelectGrid::countersChanged, this,
            &LoadingDocumentsWindow::showCounters);

    auto label = [this](QLabel *&l, const QString &name) {
        l = new QLabel(this);
        l->setObjectName(name);
    };
    auto button = [this](QPushButton *&b, const QString &name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default, and the focused one would take Enter away
        // from DoneBtn, the default set below.
        b->setAutoDefault(false);
    };
    auto check = [this](QCheckBox *&c, const QString &name) {
        c = new QCheckBox(this);
        c->setObjectName(name);
    };

    PackgGroupBox = new QGroupBox(this);
    PackgGroupBox->setObjectName(u"PackgGroupBox"_s);
    label(FromLbl, u"FromLbl"_s);
    label(ToLbl, u"ToLbl"_s);
    FromNum = numberEdit(this, u"FromNum"_s, 3);
    ToNum = numberEdit(this, u"ToNum"_s, 3);
    FromLbl->setBuddy(FromNum);
    ToLbl->setBuddy(ToNum);
    button(ShowBtn, u"ShowBtn"_s);
    auto *packages = new QHBoxLayout(PackgGroupBox);
    packages->addWidget(FromLbl);
    packages->addWidget(FromNum);
    packages->addSpacing(8);
    packages->addWidget(ToLbl);
    packages->addWidget(ToNum);
    packages->addSpacing(8);
    packages->addWidget(ShowBtn);
    packages->addStretch();

    button(SelectAllBtn, u"SelectAllBtn"_s);
    button(btnUnSelectAllBtn, u"btnUnSelectAllBtn"_s);
    check(chkAutoCheckBox, u"chkAutoCheckBox"_s);
    // Takes its state from the grid before toggled is connected, so the box and the grid agree
    // from the start.
    chkAutoCheckBox->setChecked(ItemsListGrid->autoUnselect());
    label(lblSelected, u"lblSelected"_s);

    button(DoneBtn, u"DoneBtn"_s);
    check(CheckBox1, u"CheckBox1"_s);
    label(StatusLbl, u"StatusLbl"_s);
    statusBOX = new QComboBox(this);
    statusBOX->setObjectName(u"statusBOX"_s);
    StatusLbl->setBuddy(statusBOX);
    button(ChangeStatusBtn, u"ChangeStatusBtn"_s);
    label(PetsolLbl, u"PetsolLbl"_s);
    PetsolNum = numberEdit(this, u"PetsolNum"_s, 9);
    PetsolLbl->setBuddy(PetsolNum);
    button(PetsolButton, u"PetsolButton"_s);

    connect(ShowBtn, &QPushButton::clicked, this, &LoadingDocumentsWindow::ShowBtnClick);
    connect(SelectAllBtn, &QPushButton::clicked, ItemsListGrid, &widgets::MultiSelectGrid::selectAll);
    connect(btnUnSelectAllBtn, &QPushButton::clicked, ItemsListGrid,
            &widgets::MultiSelectGrid::clearSelection);
    connect(chkAutoCheckBox, &QCheckBox::toggled, ItemsListGrid, &widgets::MultiSelectGrid::setAutoUnselect);
    connect(DoneBtn, &QPushButton::clicked, this, &LoadingDocumentsWindow::DoneBtnClick);
    connect(ChangeStatusBtn, &QPushButton::clicked, this, &LoadingDocumentsWindow::ChangeStatusBtnClick);
    connect(PetsolButton, &QPushButton::clicked, this, &LoadingDocumentsWindow::PetsolButtonClick);

    auto *selection = new QHBoxLayout;
    selection->addWidget(SelectAllBtn);
    selection->addWidget(btnUnSelectAllBtn);
    selection->addWidget(chkAutoCheckBox);
    selection->addStretch();
    selection->addWidget(lblSelected);

    auto *document = new QHBoxLayout;
    document->addWidget(DoneBtn);
    document->addWidget(CheckBox1);
    document->addStretch();
    auto *status = new QHBoxLayout;
    status->addWidget(StatusLbl);
    status->addWidget(statusBOX);
    status->addWidget(ChangeStatusBtn);
    status->addSpacing(24);
    status->addWidget(PetsolLbl);
    status->addWidget(PetsolNum);
    status->addWidget(PetsolButton);
    status->addStretch();

    auto *main = new QVBoxLayout(this);
    main->addWidget(PackgGroupBox);
    main->addWidget(ItemsListGrid, 1);
    main->addLayout(selection);
    main->addLayout(document);
    main->addLayout(status);

    // Each call puts its second widget directly after its first, so the chain has to stay
    // unbroken. Without it Tab would follow the order of creation, which starts with the grid.
    setTabOrder(FromNum, ToNum);
    setTabOrder(ToNum, ShowBtn);
    setTabOrder(ShowBtn, ItemsListGrid);
    setTabOrder(ItemsListGrid, SelectAllBtn);
    setTabOrder(SelectAllBtn, btnUnSelectAllBtn);
    setTabOrder(btnUnSelectAllBtn, chkAutoCheckBox);
    setTabOrder(chkAutoCheckBox, DoneBtn);
    setTabOrder(DoneBtn, CheckBox1);
    setTabOrder(CheckBox1, statusBOX);
    setTabOrder(statusBOX, ChangeStatusBtn);
    setTabOrder(ChangeStatusBtn, PetsolNum);
    setTabOrder(PetsolNum, PetsolButton);

    // Making the document confirms the window: Enter in the list or on a switch makes it.
    DoneBtn->setDefault(true);
    using widgets::CommandKeys;
    CommandKeys::bind(ShowBtn, QKeySequence(Qt::CTRL | Qt::Key_H));
    CommandKeys::bind(SelectAllBtn, QKeySequence(Qt::CTRL | Qt::Key_L));
    CommandKeys::bind(btnUnSelectAllBtn, QKeySequence(Qt::CTRL | Qt::Key_U));
    CommandKeys::bind(DoneBtn, Qt::Key_F10);
    CommandKeys::bind(ChangeStatusBtn, QKeySequence(Qt::CTRL | Qt::Key_T));
    CommandKeys::bind(PetsolButton, QKeySequence(Qt::CTRL | Qt::Key_I));

    widgets::EditKeys::install(this);
    // Enter on the status list goes on to its button, as Enter in a box does, not to the document.
    statusBOX->installEventFilter(this);
    // Runs last because it writes to every labelled control and fills the status list, so all of
    // them must exist by now.
    retranslate();
    showCounters(0, 0);
}

// The window is installed on statusBOX after EditKeys::install, and Qt calls the filter installed
// last first, so this code sees the key before any filter put there earlier.
bool LoadingDocumentsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == statusBOX && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the keypad carries KeypadModifier, so that flag is masked out; Ctrl+Enter or
        // Shift+Enter still passes on. Returning true keeps the key from reaching the default
        // button.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            ChangeStatusBtn->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The trimmed text is kept for the printout and its number for the database calls. " 1205 " gives
// key 1205, while "12A" or an empty text gives key 0.
void LoadingDocumentsWindow::setOrder(const WeighingCall &call)
{
    m_orderNum = call.orderNum.trimmed();
    bool ok = false;
    const qint64 n = m_orderNum.toLongLong(&ok);
    m_orderKey = ok ? n : 0;
}

void LoadingDocumentsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // -1 means that no document was made during this showing; DoneBtnClick replaces it once
    // create() has succeeded.
    m_created = -1;
    // 0 to 999 is the widest range the three-digit boxes can hold.
    FromNum->setText(u"0"_s);
    ToNum->setText(u"999"_s);
    // Only an edit right on loading documents makes, changes or splits anything here.
    const bool canEdit = CurrentUser::canEdit(UserRights::WeighingDoc);
    for (QWidget *w : {static_cast<QWidget *>(DoneBtn), static_cast<QWidget *>(ChangeStatusBtn),
                       static_cast<QWidget *>(PetsolButton)})
        w->setEnabled(canEdit);
    sizeToScreen();
    // As tall as the screen allows, so it must start near its top.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The frame is centred, title bar included. With 1040 pixels available the contents are
        // 890 high, leaving 150 for the title bar and the gaps above and below.
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    ShowBtnClick();
    ItemsListGrid->setFocus();
}

// A list asked for by the user starts with the first status again; the reloads after a command
// call loadLines directly and leave the status box alone.
void LoadingDocumentsWindow::ShowBtnClick()
{
    statusBOX->setCurrentIndex(0);
    loadLines();
}

void LoadingDocumentsWindow::loadLines(qint64 currentKey)
{
    // The selection refers to rows of the old list, so it goes before the lines are replaced.
    ItemsListGrid->clearSelection();
    QList<db::OrderLine> lines;
    // If the read fails, lines is still empty and the grid is emptied instead of keeping rows that
    // may be out of date.
    widgets::Messages::guard(this, [&] {
        lines = WeighingDocuments(m_database())
                    .freeLines(m_orderKey, FromNum->text().toInt(), ToNum->text().toInt());
    });
    m_model->setLines(std::move(lines));
    if (m_model->rowCount() == 0)
        return;
    // A key that is no longer listed falls back to the first row. NoUpdate makes the row current
    // without selecting it, so a split has a line to work on while the counters stay at zero.
    const int row = qMax(0, m_model->rowOfKey(currentKey));
    ItemsListGrid->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
}

// Row numbers are only good for the lines now in the model, so call this before any reload.
QList<qint64> LoadingDocumentsWindow::selectedKeys() const
{
    QList<qint64> keys;
    for (int row : ItemsListGrid->selectedRows())
        keys << m_model->line(row).ordrItemsKey;
    return keys;
}

void LoadingDocumentsWindow::DoneBtnClick()
{
    const QList<int> rows = ItemsListGrid->selectedRows();
    if (rows.isEmpty()) {
        widgets::Messages::warning(this, tr("You must select  at least on row!"));
        return;
    }
    QList<db::OrderLine> lines;
    for (int row : rows)
        lines << m_model->line(row);
    const LineWeights weights = WeighingDocuments::weights(lines);
    // The same figure decides twice: at zero the user must agree to go on, and prepare() below is
    // told whether there is anything to balance.
    if (weights.balanceable == 0 &&
        !widgets::Messages::ask(
            this, tr("In all selected row real weight was not modified, do you want to continue?")))
        return;

    // The weight is asked for before anything is written: nobody waits on a locked database while a
    // person types.
    qint64 expected = 0;
    // This number appears only in the dialog's title. The printout and m_created use the key that
    // create() returns. If it cannot be read, the weight is not asked for.
    if (!widgets::Messages::guard(
            this, [&] { expected = WeighingDocuments(m_database()).expectedDocumentNumber(); }))
        return;
    // The total goes in twice, as formatted text and as a whole number: 1234.5 is rounded to 1235.
    m_realWeight->prepare(tr("Weighting Doc No.  ") + QString::number(expected), weights.count,
                          base::FormatNumber(u"#,##0"_s, weights.total()),
                          qint64(std::round(weights.total())), weights.balanceable > 0);
    m_realWeight->exec();
    // The dialog's own confirmed() decides, not the result of exec(). Leaving here has written
    // nothing.
    if (!m_realWeight->confirmed())
        return;

    DocumentRequest request;
    request.orderKey = m_orderKey;
    // The list has not been reloaded since the weights were added up, so these are the keys of the
    // same rows.
    request.lineKeys = selectedKeys();
    request.realWeight = m_realWeight->realWeight();
    // The request carries Closed whatever statusBOX shows; that box serves ChangeStatusBtnClick
    // alone.
    request.status = shapes::LineCodes::Closed;
    request.userKey = CurrentUser::key();
    CreatedDocument made;
    try {
        made = WeighingDocuments(m_database()).create(request);
    } catch (const WeighingError &e) {
        // A line another workstation took meanwhile, or a weight the lines cannot take: say so and show
        // the list as it is now.
        widgets::Messages::warning(this, e.message());
        loadLines();
        return;
    } catch (const std::exception &e) {
        // Here the list and its selection stay as they are, so the user can try again; the reload
        // in the branch above clears the selection.
        widgets::Messages::error(this, widgets::Messages::textOf(e));
        return;
    }
    // The document is already saved at this point. Declining to print, or a failure while
    // gathering the print data, does not undo it, and the window closes either way.
    m_created = made.wKey;
    ItemsListGrid->clearSelection();
    if (widgets::Messages::ask(this, tr("Weighting doc was saved, Do you want to print?")))
        printDocument(made.wKey);
    accept();
}

void LoadingDocumentsWindow::printDocument(qint64 wKey)
{
    // The printing is a callback that may be unset; the user is then told so and the saved
    // document stays.
    if (!m_printDocument) {
        widgets::Messages::information(this, tr("This window is not available yet."));
        return;
    }
    PrintCall call;
    call.orderNum = m_orderNum;
    call.loadingDocument = true;
    call.weightBreakdown = CheckBox1->isChecked();
    call.wKey = wKey;
    // Titles, worker number and date are filled in as far as they are found. If the order or
    // document is missing, or the read fails, those fields keep their defaults and printing still
    // goes ahead with wKey.
    widgets::Messages::guard(this, [&] {
        db::OrderRepository repo(m_database());
        if (const auto order = repo.find(m_orderKey))
            call.titles = {m_companyName, order->cstmrName};
        if (const auto doc = repo.loadingDocument(wKey)) {
            call.workerNum = QString::number(doc->workerNum);
            call.wDate = doc->wDate.isValid() ? doc->wDate.toString(u"dd/MM/yyyy"_s) : QString();
        }
    });
    m_printDocument(call);
}

void LoadingDocumentsWindow::ChangeStatusBtnClick()
{
    const QList<qint64> keys = selectedKeys();
    if (keys.isEmpty()) {
        widgets::Messages::warning(this, tr("You must select  at least on row!"));
        return;
    }
    // The key is remembered rather than the row, because lines can drop out in the reload: if key
    // 310 is on row 4 and row 2 disappears, it is found again on row 3.
    const qint64 current = ItemsListGrid->currentIndex().isValid()
                               ? m_model->line(ItemsListGrid->currentIndex().row()).ordrItemsKey
                               : -1;
    try {
        // The list index is passed as the status itself, so the order of LineCodes::statusTexts()
        // has to match the status codes.
        WeighingDocuments(m_database())
            .changeStatus(m_orderKey, keys, statusBOX->currentIndex(), CurrentUser::key());
    } catch (const WeighingError &e) {
        widgets::Messages::warning(this, e.message());
    } catch (const std::exception &e) {
        widgets::Messages::error(this, widgets::Messages::textOf(e));
    }
    // The list shows the new status at once, and drops a line another workstation put into a document.
    const int status = statusBOX->currentIndex();
    loadLines(current);
    statusBOX->setCurrentIndex(status);
}

// Works on the current row, not on the selected ones, and does nothing when the list is empty.
void LoadingDocumentsWindow::PetsolButtonClick()
{
    const QModelIndex current = ItemsListGrid->currentIndex();
    if (!current.isValid())
        return;
    // A copy, because the reload at the end replaces the model's lines and the key is still needed
    // then.
    const db::OrderLine line = m_model->line(current.row());
    bool ok = false;
    const qint64 keep = PetsolNum->text().toLongLong(&ok);
    // An empty box counts as 0. The refusal is checked before the database is touched, and the
    // focus returns to the number with its text selected, ready to be retyped.
    if (const QString why = WeighingDocuments::splitRefusal(line.amount, ok ? keep : 0); !why.isEmpty()) {
        widgets::Messages::warning(this, why);
        PetsolNum->setFocus();
        PetsolNum->selectAll();
        return;
    }
    try {
        WeighingDocuments(m_database()).split(m_orderKey, line.ordrItemsKey, keep);
    } catch (const WeighingError &e) {
        widgets::Messages::warning(this, e.message());
    } catch (const std::exception &e) {
        // After a failure the list is reloaded too, with the same line current if it is still
        // there.
        widgets::Messages::error(this, widgets::Messages::textOf(e));
    }
    // Reloaded, so that the new line is listed with the key the database gave it.
    loadLines(line.ordrItemsKey);
}

// accept(), reject() and closing the window all end here, so the list is emptied on each way out
// and showEvent has to load it afresh.
void LoadingDocumentsWindow::done(int result)
{
    ItemsListGrid->clearSelection();
    m_model->setLines({});
    QDialog::done(result);
}

void LoadingDocumentsWindow::showCounters(int count, double weight)
{
    lblSelected->setText(tr("Selected : %1 rows  ->  %2 kg")
                             .arg(QString::number(count), base::FormatNumber(u"#,##0"_s, weight)));
}

void LoadingDocumentsWindow::sizeToScreen()
{
    // Comes first because it sets the grid's minimum width, which the size hints below include.
    sizeLineColumns(*ItemsListGrid, *m_model);
    // The screen's height less 150, at least 600.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // With 700 pixels available the floor of 600 wins over 550. Without a screen, 750 stands in
    // and gives 600 as well.
    const int height = qMax(600, (s ? s->availableGeometry().height() : 750) - 150);
    resize(qMax(minimumSizeHint().width(), sizeHint().width()), height);
}

void LoadingDocumentsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LoadingDocumentsWindow::retranslate()
{
    setWindowTitle(tr("Weighting Doc / Change Status"));
    // The column titles change before sizeToScreen measures them at the end.
    m_model->retranslate();
    PackgGroupBox->setTitle(tr("Packages"));
    FromLbl->setText(tr("From package:"));
    ToLbl->setText(tr("To package:"));
    ShowBtn->setText(tr("Show"));
    SelectAllBtn->setText(tr("Select all"));
    btnUnSelectAllBtn->setText(tr("Unselect"));
    chkAutoCheckBox->setText(tr("Auto unselect"));
    chkAutoCheckBox->setToolTip(tr("Auto cancel selection"));
    DoneBtn->setText(tr("Weighting Doc"));
    CheckBox1->setText(tr("Show weight details on the document"));
    StatusLbl->setText(tr("Status:"));
    ChangeStatusBtn->setText(tr("Change"));
    PetsolLbl->setText(tr("Split the row to:"));
    PetsolButton->setText(tr("Split"));
    // clear() loses the current entry, so its index is saved and restored. On the first call the
    // list is empty and the index is -1, which becomes 0.
    const int status = qMax(0, statusBOX->currentIndex());
    statusBOX->clear();
    statusBOX->addItems(shapes::LineCodes::statusTexts());
    statusBOX->setCurrentIndex(status);
    // The counter text is translated as well, so it is built again from what the grid holds now.
    showCounters(ItemsListGrid->selectedCount(), ItemsListGrid->selectedSum());
    // New titles may need wider columns. A hidden window is left alone, since showEvent sizes it
    // anyway.
    if (isVisible())
        sizeToScreen();
}

} // namespace orders
