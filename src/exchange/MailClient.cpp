/*
 * Sends mail in two ways: directly over SMTP with libcurl, or by handing it to the desktop's mail
 * program through xdg-email. For the direct way configure() must come first; send() then builds
 * the message, runs the transfer and turns a failure into readable text. During the transfer
 * libcurl's debug callback follows the SMTP dialogue in a Session, which is how send() can later
 * name the command that was refused or the step that timed out. The desktop way keeps no state and
 * reports its outcome with the numbers of the error table.
 */
#include "exchange/MailClient.h"
#include "base/Clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace exchange {

// Appends a line of 32 underscores, the sender note and the web address to the message. The
// address ends the text without a line break of its own.
QString composeMailBody(const QString &message, const QString &webAddress)
{
    // One kind of line break throughout: a bare LF is not a line end in a mail.
    QString text = message;
    // The order matters: CRLF shrinks to LF first, or its CR would become a second break.
    // "a\r\nb\rc" becomes "a\nb\nc", and only then does each LF grow to CRLF.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    return text + u"\r\n"_s + QString(32, u'_') + u"\r\nSent used:Drusk-Bendwright System AutoEmail.\r\n"_s +
           webAddress;
}

namespace {

// A header value in RFC 2047 form when it is not plain ASCII.
QByteArray headerText(const QString &text)
{
    // Control characters below 32 and code 127 also count as not plain, so they end up inside the
    // encoded form.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    if (ascii)
        return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QStringList addressList(const QString &recipients)
{
    QStringList out;
    for (const QString &a : recipients.split(QRegularExpression(u"[,;\\s]+"_s), Qt::SkipEmptyParts))
        out << a;
    return out;
}

// No header line may carry a line break of its own.
QString oneLine(QString s)
{
    return s.replace(u'\r', u' ').replace(u'\n', u' ');
}

// Whether the failure came before a usable connection stood (no server, no greeting, no trusted TLS).
bool isConnectFailure(CURLcode code, bool greeted)
{
    // The first group counts as a connection failure whatever was received, even a missing
    // STARTTLS, which shows only after the greeting. The second group can happen at any stage, so
    // there the greeting decides.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return true;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
        return !greeted;
    default:
        return false;
    }
}

// What onDebug() learns while curl_easy_perform() runs. send() and timeoutText() read it
// afterwards to explain a failure.
struct Session
{
    MailProgress *progress = nullptr;
    QString lastReply;        // the server's last answer, all its lines
    bool continued = false;   // the answer's last line said more lines follow
    bool greeted = false;     // the server's greeting arrived: the connection stands
    bool quitting = false;    // QUIT's answer says nothing about the mail
    QString command;          // the command whose answer is awaited ("MAIL FROM", ...)
    bool tlsStarting = false; // STARTTLS was accepted: the handshake runs
    bool messageSent = false; // the message went out after DATA
    // The last answer that said no, with its command, unless a later answer said yes.
    QString refusedCommand;
    QString refusal;
};

// The command a line sent to the server starts with. Only the word is kept: the rest may hold the
// login (AUTH PLAIN) or the addresses.
QString commandOf(const QByteArray &line)
{
    // The word boundary keeps a longer word such as "DATABASE" from passing as DATA. A line that
    // starts with none of these words gives an empty string, and onDebug() then keeps the earlier
    // command.
    static const QRegularExpression command(
        u"^(EHLO|HELO|STARTTLS|AUTH|MAIL FROM|RCPT TO|DATA|QUIT|RSET)\\b"_s,
        QRegularExpression::CaseInsensitiveOption);
    const auto m = command.match(QString::fromLatin1(line));
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// An SMTP answer may span lines: "250-SIZE" has a hyphen after the code and announces more, "250
// HELP" ends it. The lines are joined with spaces, and the answer is judged only at its last line,
// by the first digit of the code.
void onAnswerLine(Session &s, const QString &line)
{
    // After QUIT the farewell must not replace the answer that concerned the mail.
    if (s.quitting || line.isEmpty())
        return;
    s.lastReply = s.continued ? s.lastReply + u' ' + line : line;
    s.continued = line.size() > 3 && line.at(3) == u'-';
    s.greeted = true;
    if (s.continued)
        return;
    const QChar kind = line.at(0);
    // Codes starting with 4 or 5 are refusals. The command is stored with the text, because
    // s.command moves on when the next one is sent.
    if (kind == u'4' || kind == u'5') {
        s.refusedCommand = s.command;
        s.refusal = s.lastReply;
    } else if (kind == u'2' || kind == u'3') {
        // A later yes cancels the refusal. If EHLO is refused and HELO then accepted, the refusal
        // was overcome and must not be blamed for a later failure.
        s.refusedCommand.clear();
        s.refusal.clear();
        // Only a 2xx answer to STARTTLS starts a handshake; the next recognised command sent marks
        // its end.
        if (kind == u'2' && s.command == u"STARTTLS")
            s.tlsStarting = true;
    }
}

// libcurl calls this for each piece of the dialogue. The data is not null-terminated, so it is
// read by size, and the callback has to return 0.
int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *s = static_cast<Session *>(user);
    if (type == CURLINFO_HEADER_OUT) {
        const QString command = commandOf(QByteArray(data, qsizetype(size)));
        // QUIT sets its flag but does not become the current command, so s->command still names
        // the last one that concerned the mail.
        if (command == u"QUIT")
            s->quitting = true;
        else if (!command.isEmpty()) {
            s->command = command;
            s->tlsStarting = false;
        }
        return 0; // what is sent (the login among it) is not shown
    }
    // Outgoing data counts as the message only once DATA is the current command. From then on a
    // timeout is reported as waiting for the answer to the message.
    if (type == CURLINFO_DATA_OUT) {
        if (s->command == u"DATA")
            s->messageSent = true;
        return 0;
    }
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN)
        return 0;
    const QString text = QString::fromUtf8(data, qsizetype(size)).trimmed();
    if (text.isEmpty())
        return 0;
    if (type == CURLINFO_HEADER_IN) {
        // One chunk may hold several answer lines, and each must pass through the continuation
        // logic on its own.
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
            onAnswerLine(*s, line.trimmed());
    }
    if (s->progress)
        s->progress->status(text);
    return 0;
}

// Where a send that ran out of time stood, and which limit stopped it.
QString timeoutText(CURL *handle, const Session &session, const QString &server, bool implicitTls,
                    const MailTimeouts &timeouts)
{
    // Before the greeting, libcurl's timers tell the stage: a time of 0 means that step was never
    // completed. After it, the Session flags tell, with the handshake checked first because
    // STARTTLS is then still the current command.
    QString where;
    if (!session.greeted) {
        curl_off_t connected = 0;
        curl_off_t encrypted = 0;
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
        curl_easy_getinfo(handle, CURLINFO_APPCONNECT_TIME_T, &encrypted);
        if (connected == 0)
            where = MailClient::tr("connecting to %1").arg(server);
        else if (implicitTls && encrypted == 0)
            where = MailClient::tr("setting up the encrypted connection (TLS)");
        else
            where = MailClient::tr("waiting for the server's greeting");
    } else if (session.tlsStarting) {
        where = MailClient::tr("setting up the encrypted connection (TLS)");
    } else if (session.messageSent) {
        where = MailClient::tr("waiting for the answer to the message");
    } else if (!session.command.isEmpty()) {
        where = MailClient::tr("waiting for the answer to %1").arg(session.command);
    } else {
        where = MailClient::tr("waiting for the server's greeting");
    }
    curl_off_t total = 0;
    curl_easy_getinfo(handle, CURLINFO_TOTAL_TIME_T, &total);
    // libcurl gives the total in microseconds, so a limit of 60 seconds is compared as 60000000.
    // Below the limit it was a single step that ran out.
    if (total >= curl_off_t(timeouts.sendSeconds) * 1000000)
        return MailClient::tr("The mail took longer than %1 seconds and was stopped while %2.")
            .arg(timeouts.sendSeconds)
            .arg(where);
    return MailClient::tr("The mail server stopped answering: nothing for %1 seconds while %2.")
        .arg(timeouts.stepSeconds)
        .arg(where);
}

} // namespace

// Only stores the values; no connection is made, so a wrong host or password shows up in send().
// Port 465 means TLS from the first byte, while other ports start in clear text and may upgrade
// with STARTTLS. The unnamed number is ignored.
int MailClient::configure(const QString &host, int port, const QString &password, const QString &user, int,
                          const QString &from)
{
    m_host = host.trimmed();
    m_port = port;
    m_password = password;
    m_user = user.trimmed();
    m_from = from.trimmed();
    m_implicitTls = port == 465;
    m_configured = true;
    return 0;
}

// Returns 0 when the mail was accepted, -1 with the reason in `error`, and -2 when configure() has
// not run. In that last case `error` stays as it was and `progress` hears nothing.
int MailClient::send(const QString &recipients, const QString &subject, const QString &contentType,
                     QString &error, MailProgress *progress, const QString &attachments, const QString &body)
{
    if (!m_configured)
        return -2;
    error.clear();
    m_lastReply.clear();
    if (progress)
        progress->started(recipients);
    // Pairs started() with finished() on every way out below, including the early returns for a
    // missing handle or an unreadable attachment.
    struct Finish
    {
        MailProgress *p;
        ~Finish()
        {
            if (p)
                p->finished();
        }
    } finish{progress};

    std::unique_ptr<CURL, void (*)(CURL *)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        error = u"Error"_s;
        return -1;
    }
    CURL *c = curl.get();
    Session session;
    session.progress = progress;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    const QByteArray url = (m_implicitTls ? QByteArray("smtps://") : QByteArray("smtp://")) +
                           (m_host.contains(u':') ? '[' + m_host.toUtf8() + ']' : m_host.toUtf8()) + ':' +
                           QByteArray::number(m_port);
    const QByteArray from = '<' + m_from.toUtf8() + '>';
    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    const QByteArray caFile = m_caFile.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // No step waits longer than stepSeconds: the connection with its greeting and handshakes, each
    // answer of the server, and an upload the server stopped taking. The whole send is bounded too.
    const long step = qMax(1, m_timeouts.stepSeconds);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, step);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, step);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, step);
    // The overall limit is never shorter than one step: 20 seconds for the send and 30 for a step
    // give 30.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(qMax(m_timeouts.sendSeconds, m_timeouts.stepSeconds)));
    // A login goes over TLS only: without STARTTLS the send stops before AUTH, and nothing is sent.
    if (!m_implicitTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(m_user.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // The first option checks the certificate's chain, the second that it was issued for this
    // host; one without the other would accept a wrong server.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The bundle named here is trusted beside the system folder of authorities, which stays in use.
    if (!m_caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (!m_user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_slist *rcpt = nullptr;
    const QStringList to = addressList(recipients);
    for (const QString &a : to)
        rcpt = curl_slist_append(rcpt, QByteArray('<' + a.toUtf8() + '>').constData());
    // libcurl keeps only the pointer to this list, so the guard has to hold it until the transfer
    // is over. The same goes for the header list below.
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> rcptGuard(rcpt, curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);

    curl_slist *headers = nullptr;
    // The sender, recipient and subject values go through oneLine(), since a line break inside one
    // would begin a new header. The C locale gives the English day and month names a mail date
    // needs, whatever the user's language.
    const QList<QByteArray> headerLines = {
        "Date: " + QLocale::c().toString(base::Clock::now(), u"ddd, dd MMM yyyy HH:mm:ss t"_s).toLatin1(),
        "From: <" + oneLine(m_from).toUtf8() + '>',
        "To: " + oneLine(to.join(u", "_s)).toUtf8(),
        "Subject: " + headerText(oneLine(subject)),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@bendwright>",
    };
    for (const QByteArray &h : headerLines)
        headers = curl_slist_append(headers, h.constData());
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> headerGuard(headers, curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);

    // The text is the first part and each attachment follows as its own part.
    std::unique_ptr<curl_mime, void (*)(curl_mime *)> mime(curl_mime_init(c), curl_mime_free);
    curl_mimepart *text = curl_mime_addpart(mime.get());
    const QByteArray bodyBytes = body.toUtf8();
    curl_mime_data(text, bodyBytes.constData(), size_t(bodyBytes.size()));
    const QByteArray type = contentType.isEmpty() ? QByteArray("text/plain; charset=UTF-8")
                                                  : contentType.toUtf8() + "; charset=UTF-8";
    curl_mime_type(text, type.constData());
    // Quoted-printable keeps the UTF-8 text within 7-bit characters and short lines.
    curl_mime_encoder(text, "quoted-printable");
    // The paths come in one string, one per line; blank lines are skipped.
    for (const QString &path : attachments.split(u'\n', Qt::SkipEmptyParts)) {
        const QString p = path.trimmed();
        if (p.isEmpty())
            continue;
        curl_mimepart *part = curl_mime_addpart(mime.get());
        // This fails for a file that cannot be read, and send() returns before any connection is
        // made, so no mail leaves without its attachment.
        if (curl_mime_filedata(part, QFile::encodeName(p).constData()) != CURLE_OK) {
            error = tr("The attachment %1 could not be read.").arg(p);
            return -1;
        }
        // The path above uses the file system's encoding, whereas the recipient sees the bare file
        // name in UTF-8.
        curl_mime_filename(part, QFileInfo(p).fileName().toUtf8().constData());
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    // Without VERBOSE libcurl never calls the debug function: the Session would stay empty, and
    // refusals and timeouts could not be explained.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &session);

    const CURLcode rc = curl_easy_perform(c);
    // Kept after success as well as failure.
    m_lastReply = session.lastReply;
    if (rc == CURLE_OK)
        return 0;
    QString reason;
    // A timeout is tested first, because a refusal noted earlier would not explain the silence.
    // Next come the server's own words, which say more than libcurl's general message.
    if (rc == CURLE_OPERATION_TIMEDOUT) {
        reason = timeoutText(c, session, m_host + u':' + QString::number(m_port), m_implicitTls, m_timeouts);
    } else if (!session.refusal.isEmpty()) {
        // The server's own words: "MAIL FROM refused: 550 5.7.1 ..."
        reason = session.refusedCommand.isEmpty()
                     ? tr("The server refused the connection: %1").arg(session.refusal)
                     : tr("%1 refused: %2").arg(session.refusedCommand, session.refusal);
    } else if (rc == CURLE_USE_SSL_FAILED) {
        reason = tr("The server offers no encrypted connection (STARTTLS), and the password is never sent "
                    "unencrypted: nothing was sent. Use the server's TLS port (465) or a server that offers "
                    "STARTTLS.");
    } else {
        // libcurl may leave the buffer empty, and then the standard text for the code is used. The
        // last reply is added in brackets.
        reason = QString::fromUtf8(errorBuffer).trimmed();
        if (reason.isEmpty())
            reason = QString::fromUtf8(curl_easy_strerror(rc));
        if (!session.lastReply.isEmpty())
            reason += u" ("_s + session.lastReply + u')';
    }
    // The prefix sets connection failures apart: an unknown host gets it, a refused recipient does
    // not.
    error = isConnectFailure(rc, session.greeted) ? u"Errr Connect :"_s + reason : reason;
    return -1;
}

// The numbers are those of Simple MAPI. A number without an entry, such as 7 or -1, is shown in
// the default text.
QString desktopMailErrorText(int code)
{
    switch (code) {
    case 1:
        return u"User cancelled request"_s;
    case 2:
        return u"General MAPI failure"_s;
    case 3:
        return u"Logon failure"_s;
    case 4:
        return u"Disk full"_s;
    case 5:
        return u"Insufficient memory"_s;
    case 6:
        return u"Access denied"_s;
    case 8:
        return u"Too many sessions"_s;
    case 9:
        return u"Too many files open"_s;
    case 10:
        return u"Too many recipients"_s;
    case 11:
        return u"Attachment not found"_s;
    case 12:
        return u"Failed to open attachment"_s;
    case 13:
        return u"Failed to write attachment"_s;
    case 14:
        return u"Unknown recipient"_s;
    case 15:
        return u"Invalid recipient type"_s;
    case 16:
        return u"No messages"_s;
    case 17:
        return u"Invalid message"_s;
    case 18:
        return u"Text too large."_s;
    case 19:
        return u"Invalid session"_s;
    case 20:
        return u"Type not supported"_s;
    case 21:
        return u"Ambiguous recipient"_s;
    case 22:
        return u"Message in use"_s;
    case 23:
        return u"Network failure"_s;
    case 24:
        return u"Invalid edit fields"_s;
    case 25:
        return u"Invalid recipients"_s;
    case 26:
        return u"Not supported"_s;
    default:
        return u"Unknown Error Code: "_s + QString::number(code);
    }
}

// Returns 0 or a number from the table above, with `error` filled for anything but 0. The
// arguments go to xdg-email as a list without a shell, so quotes or spaces in the subject and body
// need no escaping.
int sendThroughDesktop(const QString &subject, const QString &body, const QString &attachments,
                       QString &error, const QString &recipientAddress)
{
    error.clear();
    QStringList args{u"--utf8"_s, u"--subject"_s, subject, u"--body"_s, body};
    for (const QString &path : attachments.split(u'\n', Qt::SkipEmptyParts)) {
        // Checked before the program starts, so one missing file stops the whole mail with code
        // 11.
        if (!QFileInfo(path.trimmed()).isFile()) {
            error = desktopMailErrorText(11);
            return 11;
        }
        args << u"--attach"_s << path.trimmed();
    }
    // The address is a bare argument without an option name; when it is blank it is left out, as
    // an empty argument would still count as an address.
    if (!recipientAddress.trimmed().isEmpty())
        args << recipientAddress.trimmed();
    QProcess p;
    p.start(u"xdg-email"_s, args);
    // No mail program to hand over to: as a library that cannot be loaded.
    if (!p.waitForStarted(10000)) {
        error = desktopMailErrorText(-1);
        return -1;
    }
    p.waitForFinished(120000);
    // xdg-email's own codes: 2 a file missing, 3 no tool, 4 the action failed, 5 no permission.
    int code = 0;
    // A crashed program has no usable exit code, so it is reported as a general failure.
    if (p.exitStatus() != QProcess::NormalExit)
        code = 2;
    else
        switch (p.exitCode()) {
        // Exit codes are translated into the table's numbers: a missing file, 2, becomes 11, and 5
        // becomes 12. Codes 3 and 4 have no closer match and fall to the general failure, 2.
        case 0:
            code = 0;
            break;
        case 1:
            code = 17;
            break;
        case 2:
            code = 11;
            break;
        case 5:
            code = 12;
            break;
        default:
            code = 2;
        }
    // Success must skip the lookup, which would give "Unknown Error Code: 0".
    if (code != 0)
        error = desktopMailErrorText(code);
    return code;
}

} // namespace exchange
