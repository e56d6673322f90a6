/*
 * Shows the progress of one mail at a time and is reused for the next. started() clears the old
 * lines and shows the window, status() adds a line, and finished() only hides it. The first two
 * process pending events so that the window is painted before the caller goes on.
 */
#include "exchange/ui/MailProgressWindow.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exchange {

MailProgressWindow::MailProgressWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"TSendMailPros"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    m_wait = new QLabel(this);
    m_sendingTo = new QLabel(this);
    ToLabl = new QLabel(this);
    ToLabl->setObjectName(u"ToLabl"_s);
    StatusMemo = new QListWidget(this);
    StatusMemo->setObjectName(u"StatusMemo"_s);
    auto *main = new QVBoxLayout(this);
    main->addWidget(m_wait);
    auto *to = new QHBoxLayout;
    to->addWidget(m_sendingTo);
    to->addWidget(ToLabl, 1);
    main->addLayout(to);
    main->addWidget(StatusMemo, 1);
    resize(460, 260);
    retranslate();
}

void MailProgressWindow::started(const QString &recipients)
{
    StatusMemo->clear();
    ToLabl->setText(recipients);
    // Moves the top left corner so that both centres meet: a free area of 1920 x 1040 at the
    // origin has its centre at (959, 519), a 460 x 260 window at (229, 129), which gives (730,
    // 390).
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    show();
    QApplication::processEvents();
}

void MailProgressWindow::status(const QString &text)
{
    StatusMemo->insertItem(0, u"Status: "_s + text);
    QApplication::processEvents();
}

void MailProgressWindow::finished()
{
    hide();
}

void MailProgressWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void MailProgressWindow::retranslate()
{
    setWindowTitle(u"Drusk-Bendwright  Send Mail"_s);
    m_wait->setText(tr("Please Wait ..."));
    m_sendingTo->setText(tr("Sending Mail to :"));
}

} // namespace exchange
