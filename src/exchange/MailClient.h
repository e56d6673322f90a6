#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace exchange {

// The body of a mailed order: the text as written, a line of 32 underscores, the program's line and
// the sender's web address (MailWebAddress; may be empty).
QString composeMailBody(const QString &message, const QString &webAddress);

// What the progress window shows while a mail is sent.
class MailProgress
{
public:
    virtual ~MailProgress() = default;
    virtual void started(const QString &recipients) = 0;
    virtual void status(const QString &text) = 0; // shown as "Status: " + text
    virtual void finished() = 0;
};

// How long a send may take: each step (connecting, each answer of the server, the message's upload
// stalling) and the whole send.
struct MailTimeouts
{
    int stepSeconds = 30;
    int sendSeconds = 120;
};

// The program's own outgoing-mail client (SMTP through libcurl). Configured for every mail from the
// account of the send dialog; a connection is opened for each send and closed after it.
// Port 465 speaks TLS from the first byte (SMTPS); any other port uses STARTTLS when the server offers
// it, and requires it when the account has a login: the password never goes over a plain connection.
// The server's certificate is always verified, against the system's authorities and, when set, the
// extra certificates of MailCaFile.
class MailClient final
{
    Q_DECLARE_TR_FUNCTIONS(exchange::MailClient)

public:
    // The authentication kind is accepted and has no effect (the server's offer decides). Returns 0.
    int configure(const QString &host, int port, const QString &password, const QString &user, int authKind,
                  const QString &from);
    bool configured() const { return m_configured; }

    void setCaFile(const QString &path) { m_caFile = path; }
    // Overrides the choice made from the port (tests run SMTPS on a free port).
    void setImplicitTls(bool on) { m_implicitTls = on; }
    void setTimeouts(const MailTimeouts &timeouts) { m_timeouts = timeouts; }

    // Sends one message: 0 on success, -1 on failure with the error text ("Errr Connect :" and the
    // reason when no connection could be made; the command and the server's own answer when it refused
    // one; the step it stopped at when the server stopped answering), -2 when configure() was never
    // called (no text).
    // `recipients` is an address list (separated by "," or ";"), `attachments` one path per line.
    // An empty content type means plain text.
    int send(const QString &recipients, const QString &subject, const QString &contentType, QString &error,
             MailProgress *progress, const QString &attachments, const QString &body);

    // The server's last answer of the last send (for the command-line mail test).
    QString lastServerReply() const { return m_lastReply; }

private:
    QString m_host;
    int m_port = 25;
    QString m_user;
    QString m_password;
    QString m_from;
    QString m_caFile;
    bool m_implicitTls = false;
    bool m_configured = false;
    MailTimeouts m_timeouts;
    QString m_lastReply;
};

// The desktop mail program (xdg-email): the message and its attachments are handed over and the user
// sends them from there. Returns 0 when the program took the message, else a code of the table below
// with its text in `error`.
int sendThroughDesktop(const QString &subject, const QString &body, const QString &attachments,
                       QString &error, const QString &recipientAddress);
// The texts of the desktop method's result codes ("User cancelled request", ...,
// "Unknown Error Code: " + n).
QString desktopMailErrorText(int code);

} // namespace exchange
