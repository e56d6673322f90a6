/*
 * Builds the settings window and runs the long database jobs behind its buttons. The constructor
 * creates and wires the widgets once; showing the window refills the printer lists, the cut-off
 * date and the enabled state from the current user's data. The maintenance jobs run on the
 * caller's stack through db::Maintenance, with a Busy object keeping the screen alive, and their
 * exceptions end in a message box. The printer lists and the stored choice meet in m_ticketIndex,
 * which holds the last index known to be stored. The repair closes the shared main connection and
 * opens it again.
 */
#include "app/ui/SettingsDialog.h"

#include "app/MainConnection.h"
#include "app/TicketPrinterSetting.h"
#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Maintenance.h"
#include "widgets/CommandKeys.h"
#include "widgets/DateEdit.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// A wait cursor and a progress window with the step being done, for the long actions.
class Busy
{
public:
    // The object's scope is the span of the wait: the cursor and the progress window appear here
    // and go when it is destroyed, so the block around it decides when they vanish.
    Busy(QWidget *parent, const QString &title) : m_progress(parent)
    {
        m_progress.setWindowTitle(title);
        // Without a button nobody can expect to stop a job halfway; the callers have no way to act
        // on a cancel.
        m_progress.setCancelButton(nullptr);
        // An equal minimum and maximum gives a moving bar with no percentage, as the length of the
        // work is not known.
        m_progress.setRange(0, 0);
        // Qt would otherwise wait a few seconds before showing the window.
        m_progress.setMinimumDuration(0);
        m_progress.setWindowModality(Qt::WindowModal);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        step(title);
    }
    // Override cursors form a stack, so the one set in the constructor needs exactly one restore.
    // In the destructor it also happens when the job throws.
    ~Busy() { QApplication::restoreOverrideCursor(); }
    void step(const QString &text)
    {
        m_progress.setLabelText(text);
        m_progress.show();
        // The job blocks the event loop, so the new text is painted only if events are handled
        // here. User input is left out, otherwise a second click could start another job inside
        // the running one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressDialog m_progress;
};

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmSttings"_s);
    PrintersLbl = new QLabel(this);
    PrintersBox = new QComboBox(this);
    PrintersBox->setObjectName(u"PrintersBox"_s);
    // Display only: this box shows the default printer, and showEvent leaves it out of the widgets
    // it enables.
    PrintersBox->setEnabled(false);
    PrintersLbl->setBuddy(PrintersBox);
    CartPrntLbl = new QLabel(this);
    CartPrntComboBox = new QComboBox(this);
    CartPrntComboBox->setObjectName(u"CartPrntComboBox"_s);
    CartPrntLbl->setBuddy(CartPrntComboBox);
    SMailBtn = new QPushButton(this);
    SMailBtn->setObjectName(u"SMailBtn"_s);
    OptmizeBtn = new QPushButton(this);
    OptmizeBtn->setObjectName(u"OptmizeBtn"_s);
    ReIndexsBtn = new QPushButton(this);
    ReIndexsBtn->setObjectName(u"ReIndexsBtn"_s);

    grpDateBox = new QGroupBox(this);
    grpDateBox->setObjectName(u"grpDateBox"_s);
    dtpDateLbl = new QLabel(grpDateBox);
    dtpDate = new widgets::DateEdit(grpDateBox);
    dtpDate->setObjectName(u"dtpDate"_s);
    dtpDateLbl->setBuddy(dtpDate);
    OrderCopyBox = new QCheckBox(grpDateBox);
    OrderCopyBox->setObjectName(u"OrderCopyBox"_s);
    OrderCopyBox->setChecked(true);
    DelBtn = new QPushButton(grpDateBox);
    DelBtn->setObjectName(u"DelBtn"_s);
    DelBtn->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    DelBtn->setIconSize(QSize(32, 32));

    auto *dates = new QGridLayout(grpDateBox);
    dates->addWidget(dtpDateLbl, 0, 0);
    dates->addWidget(dtpDate, 0, 1);
    dates->addWidget(OrderCopyBox, 1, 0, 1, 2);
    dates->addWidget(DelBtn, 0, 2, 2, 1);

    auto *grid = new QGridLayout;
    grid->addWidget(PrintersLbl, 0, 0);
    grid->addWidget(PrintersBox, 0, 1);
    grid->addWidget(CartPrntLbl, 1, 0);
    grid->addWidget(CartPrntComboBox, 1, 1);
    grid->setColumnStretch(1, 1);
    PrintersBox->setMinimumWidth(fontMetrics().averageCharWidth() * 36);

    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(SMailBtn);
    main->addWidget(OptmizeBtn);
    main->addWidget(ReIndexsBtn);
    main->addWidget(grpDateBox);
    // The window follows its size hint, so it adapts when a change of language makes the texts
    // longer, and the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(SMailBtn, &QPushButton::clicked, this, [this] {
        if (!m_mailSettings) {
            widgets::Messages::information(this, tr("This window is not available yet."));
            return;
        }
        m_mailSettings();
    });
    connect(OptmizeBtn, &QPushButton::clicked, this, &SettingsDialog::OptmizeBtnClick);
    connect(ReIndexsBtn, &QPushButton::clicked, this, &SettingsDialog::ReIndexsBtnClick);
    connect(DelBtn, &QPushButton::clicked, this, &SettingsDialog::DelBtnClick);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // or resetting the list does not write the setting again.
    connect(CartPrntComboBox, &QComboBox::activated, this, &SettingsDialog::ticketPrinterChanged);
    widgets::CommandKeys::bind(SMailBtn, QKeySequence(Qt::CTRL | Qt::Key_M));
    widgets::CommandKeys::bind(OptmizeBtn, QKeySequence(Qt::CTRL | Qt::Key_O));
    widgets::CommandKeys::bind(ReIndexsBtn, QKeySequence(Qt::CTRL | Qt::Key_R));
    widgets::CommandKeys::bind(DelBtn, Qt::Key_F8);
    // Nothing here is the answer to the window: Enter in the date or the printer list presses nothing.
    for (QPushButton *b : {SMailBtn, OptmizeBtn, ReIndexsBtn, DelBtn})
        b->setAutoDefault(false);
    retranslate();
}

// Both lists hold the same names in the same order. That order matters, because the ticket printer
// is kept as a position in the list and not as a name.
void SettingsDialog::fillPrinters()
{
    const QStringList names = base::CurrentUser::printerNames();
    PrintersBox->clear();
    PrintersBox->addItems(names);
    // A default printer that is not in the list gives -1, which leaves the box without a
    // selection.
    PrintersBox->setCurrentIndex(int(names.indexOf(base::CurrentUser::defaultPrinterName())));
    CartPrntComboBox->clear();
    CartPrntComboBox->addItems(names);
    m_ticketIndex = base::CurrentUser::ticketPrinterIndex();
    CartPrntComboBox->setCurrentIndex(m_ticketIndex);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Refilling then would throw away the date the user has picked.
    if (event->spontaneous())
        return;
    fillPrinters();
    // Only orders at least six months old can be reduced.
    const QDate latest = db::Maintenance::latestCutOff(today());
    dtpDate->setMaximumDate(latest);
    dtpDate->setDate(latest);
    // Viewing needs no edit right here; without it the window opens with its actions disabled.
    const bool mayEdit = base::CurrentUser::canEdit(base::UserRights::Settings);
    for (QWidget *w : {static_cast<QWidget *>(CartPrntComboBox), static_cast<QWidget *>(SMailBtn),
                       static_cast<QWidget *>(OptmizeBtn), static_cast<QWidget *>(ReIndexsBtn),
                       static_cast<QWidget *>(DelBtn)})
        w->setEnabled(mayEdit);
}

// Stores first and changes the two copies in memory only after success, so m_ticketIndex and
// CurrentUser keep agreeing with what was written.
void SettingsDialog::ticketPrinterChanged(int index)
{
    if (index == m_ticketIndex)
        return;
    QString error;
    if (!TicketPrinterSetting::write(index, &error)) {
        // Refused by the system: shown, and the choice stays as it was.
        widgets::Messages::error(this, tr("The ticket printer could not be stored: %1").arg(error));
        CartPrntComboBox->setCurrentIndex(m_ticketIndex);
        return;
    }
    m_ticketIndex = index;
    base::CurrentUser::setTicketPrinterIndex(index);
}

// Compacts over the open main connection, unlike the repair, which has to close it.
void SettingsDialog::OptmizeBtnClick()
{
    Busy busy(this, tr("Defrag, compact database"));
    try {
        db::Maintenance::compact(MainConnection::instance().mainDB());
    } catch (const std::exception &e) {
        widgets::Messages::error(this,
                                 tr("Error while compacting, please ensure that the database is not used") +
                                     u"\n\n"_s + widgets::Messages::textOf(e));
        return;
    }
    widgets::Messages::information(this, tr("Compact finished successfully"));
}

void SettingsDialog::ReIndexsBtnClick()
{
    MainConnection &dm = MainConnection::instance();
    // Only the SqlCipher engine works on a file that can be rebuilt here; for another engine the
    // user is told so and the connection stays untouched.
    if (dm.mainOptions().engine != db::Engine::SqlCipher) {
        widgets::Messages::information(this,
                                       tr("The database server keeps its data sound by itself; there is "
                                          "nothing to repair here. For a copy use the server's tools "
                                          "(pg_dump)."));
        return;
    }
    db::Maintenance::Repair result;
    QString failure;
    {
        // The inner block ends the wait cursor and the progress window before the result is shown
        // below.
        Busy busy(this, tr("Repair database"));
        // The file is replaced: the program's connection is closed first and always opened again.
        dm.closeMain();
        // A failure is only noted here, since leaving now would skip the reopening that follows.
        try {
            result = db::Maintenance::repair(dm.mainOptions(), {}, [&](const QString &s) { busy.step(s); });
        } catch (const std::exception &e) {
            failure = widgets::Messages::textOf(e);
        }
        // Reopening has its own try, so it runs after a failed repair too. If both fail, the two
        // texts are joined with an empty line between them; if only this one fails, its text
        // stands alone.
        try {
            dm.mainDB();
        } catch (const std::exception &e) {
            failure += (failure.isEmpty() ? QString() : u"\n\n"_s) + widgets::Messages::textOf(e);
        }
    }
    if (!failure.isEmpty()) {
        widgets::Messages::error(this, tr("Error while repairing database") + u"\n"_s + failure);
        return;
    }
    // No exception does not yet mean a good result: a repair that is not sound falls through to
    // the warning with its log and the name of the kept file.
    if (result.sound) {
        widgets::Messages::information(this, tr("Repair was successful"));
        return;
    }
    QStringList lines = result.log;
    lines << tr("The damaged file is kept as %1").arg(result.damagedCopy);
    widgets::Messages::warning(this, tr("Error while repairing database") + u"\n"_s + lines.join(u'\n'));
}

// Asks first, then hands the cut-off date, the archive choice and the current day to the
// reduction. The archive options go along even when the copy box is not checked.
void SettingsDialog::DelBtnClick()
{
    if (!widgets::Messages::ask(this, tr("Are you sure you want to start reducing data."), QString()))
        return;
    MainConnection &dm = MainConnection::instance();
    db::Maintenance::Reduction r;
    try {
        // Declared inside the try, so it is gone before either the error or the success message
        // appears.
        Busy busy(this, tr("Data reduction."));
        r = db::Maintenance::reduce(dm.mainDB(), dm.archiveOptions(), dtpDate->date(),
                                    OrderCopyBox->isChecked(), today(),
                                    [&](const QString &s) { busy.step(s); });
    } catch (const std::exception &e) {
        widgets::Messages::error(this, tr("Reduction operation failed!") + u"\n\n"_s +
                                           widgets::Messages::textOf(e));
        return;
    }
    widgets::Messages::information(this, tr("Reduction operation was successful") + u"\n"_s +
                                             tr("Orders: %1, lines: %2").arg(r.orders).arg(r.lines));
}

void SettingsDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open window changes its
    // language at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SettingsDialog::retranslate()
{
    setWindowTitle(tr("Settings"));
    PrintersLbl->setText(tr("Default printer:"));
    CartPrntLbl->setText(tr("Tickets printer"));
    SMailBtn->setText(tr("Export e-mail settings"));
    OptmizeBtn->setText(tr("Defrag, compact database"));
    ReIndexsBtn->setText(tr("Repair database"));
    grpDateBox->setTitle(tr("Data reduction."));
    dtpDateLbl->setText(tr("Before :"));
    OrderCopyBox->setText(tr("Copy to Archive"));
    DelBtn->setToolTip(tr("Reduce: delete the orders before this date"));
    // The button has only an icon, so a screen reader needs this text to announce it.
    DelBtn->setAccessibleName(DelBtn->toolTip());
}

} // namespace app
