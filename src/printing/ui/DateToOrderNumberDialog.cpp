/*
 * Turns a date into an order number. The mode picks the kind of search, each opening starts again
 * with today's date and no result, and the button runs the lookup. The dialog accepts only once a
 * number is found, so after a cancel the result is still -1.
 */
#include "printing/ui/DateToOrderNumberDialog.h"
#include "base/Clock.h"

#include "widgets/CommandKeys.h"
#include "widgets/DateEdit.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace printing {

DateToOrderNumberDialog::DateToOrderNumberDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmDateToDocNum"_s);
    dtpDate = new widgets::DateEdit(this);
    dtpDate->setObjectName(u"dtpDate"_s);

    btnDone = new QPushButton(this);
    btnDone->setObjectName(u"btnDone"_s);
    // The dialog's confirming button: F10, and Enter wherever the focus is not moving on.
    btnDone->setDefault(true);
    widgets::CommandKeys::bind(btnDone, Qt::Key_F10);
    connect(btnDone, &QPushButton::clicked, this, &DateToOrderNumberDialog::btnDoneClick);

    auto *main = new QVBoxLayout(this);
    main->addWidget(dtpDate);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDone);
    buttons->addStretch();
    main->addLayout(buttons);
    // The window follows the layout's size hint, so the minimum width that retranslate() gives the
    // date field also sets the width of the dialog.
    main->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(dtpDate, btnDone);
    // Enter in the date moves on to the button.
    widgets::EditKeys::install(this);
    retranslate();
}

void DateToOrderNumberDialog::setMode(int mode)
{
    // Every value other than 2 selects FirstFrom.
    m_mode = mode == 2 ? DateToNumberMode::LastUpTo : DateToNumberMode::FirstFrom;
}

void DateToOrderNumberDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system also sends show events, for instance when a minimized window is restored;
    // those must not wipe the date being entered.
    if (event->spontaneous())
        return;
    // Clears the number of an earlier use, since the same dialog object can be shown again.
    m_result = -1;
    // At the top of the screen, so the printing dialog's order fields below stay in sight.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // On a screen 1920 wide starting at 0 the centre is 959, so a dialog 300 wide starts at
        // 809.
        move(area.center().x() - frameGeometry().width() / 2, area.top());
    }
    dtpDate->setDate(base::Clock::today());
    dtpDate->setFocus();
}

void DateToOrderNumberDialog::btnDoneClick()
{
    std::optional<qint64> number;
    const QDate date = dtpDate->date();
    // The database is fetched inside the guarded call, so a failure there is handled like one of
    // the query: the dialog stays open and the result unchanged.
    if (!widgets::Messages::guard(this, [&] { number = orderNumberByDate(m_database(), m_mode, date); }))
        return;
    // No match is not an error: the user can try another date in the open dialog.
    if (!number) {
        widgets::Messages::information(this, tr("No Data"));
        return;
    }
    m_result = *number;
    accept();
}

void DateToOrderNumberDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void DateToOrderNumberDialog::retranslate()
{
    // The title must be set before the width below is measured from it.
    setWindowTitle(tr("Date >> document number"));
    btnDone->setText(tr("Update"));
    // Wide enough for the caption to show whole in the title bar.
    dtpDate->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 4 * fontMetrics().height());
}

} // namespace printing
