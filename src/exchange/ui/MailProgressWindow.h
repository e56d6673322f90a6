#pragma once

#include "exchange/MailClient.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace exchange {

// The small window shown while a mail is sent: the recipients and the client's status lines, the
// newest on top. Always on top, centred on the screen; not modal (the sending runs meanwhile).
class MailProgressWindow final : public QDialog, public MailProgress
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MailProgressWindow)

public:
    explicit MailProgressWindow(QWidget *parent = nullptr);

    void started(const QString &recipients) override;
    void status(const QString &text) override;
    void finished() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_wait = nullptr;
    QLabel *m_sendingTo = nullptr;
    QLabel *ToLabl = nullptr;
    QListWidget *StatusMemo = nullptr;
};

} // namespace exchange
