// Mail through a real SMTP server on loopback (aiosmtpd): plain, STARTTLS with a login and SMTPS, each
// with a throwaway certificate trusted through MailCaFile; the attachment arrives byte for byte, the body
// and subject as written. An untrusted certificate, a refused connection, a wrong password, a login on
// a server without TLS, a refused sender, a server that stops answering and a client never configured
// fail with the texts and results the callers show.
#include "exchange/MailClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using exchange::MailClient;

namespace {

// A file that cannot be opened reads as empty text, so the caller's comparison fails and shows the
// difference.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Without any decoding, since an attachment with arbitrary bytes would not survive a trip through
// QString.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The system's Python with aiosmtpd (Debian's python3-aiosmtpd), or empty.
QString pythonWithAiosmtpd()
{
    for (const QString &py : {u"/usr/bin/python3"_s, QStandardPaths::findExecutable(u"python3"_s)}) {
        // findExecutable gives an empty string when the search path has no python3.
        if (py.isEmpty())
            continue;
        if (QProcess::execute(py, {u"-c"_s, u"import aiosmtpd"_s}) == 0)
            return py;
    }
    return {};
}

// One server for one test; stopped when it goes.
class SmtpServer
{
public:
    // The server gets the output folder first, then the mode, certificate, key, login and fault in
    // `args`. The constructor returns once the server has named its port; if it does not within 20
    // seconds or exits first, port() stays 0.
    SmtpServer(const QString &python, const QString &out, const QStringList &args)
    {
        m_process.start(python, QStringList{QStringLiteral(BW_SMTP_SINK), out} + args);
        if (!m_process.waitForStarted())
            return;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            // Only complete lines are taken, and the short waits let the loop notice a server that
            // has died.
            if (!m_process.canReadLine()) {
                m_process.waitForReadyRead(200);
                continue;
            }
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                m_port = line.mid(5).toInt();
                return;
            }
        }
    }
    ~SmtpServer()
    {
        // A closed input and ten seconds of patience come before the kill; the final wait keeps
        // the QProcess from being destroyed while its process runs.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }
    // Takes the error output out of the buffer, so a second call gives only what has arrived
    // since.
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    int m_port = 0;
};

// A loopback port that was free a moment ago and has nobody listening.
int closedPort()
{
    // Binding with port 0, left so by the zeroed address, makes the system choose a free port, and
    // getsockname reads which one. The socket never listens and is closed again, so a connection
    // there is refused. If a step fails the result is 0, which the caller checks.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Keeps the progress calls of a send for the checks afterwards, so no progress window is needed.
class Recorder : public exchange::MailProgress
{
public:
    void started(const QString &recipients) override { to = recipients; }
    void status(const QString &text) override { lines << text; }
    void finished() override { done = true; }
    QString to;
    QStringList lines;
    bool done = false;
};

} // namespace

// The certificate and key are made once and used by all rows, while every send gets its own server
// and output folder, so no mail of one row can be seen by another.
class TestMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void body();
    void sends_data();
    void sends();
    void failures_data();
    void failures();
    void neverConfigured();
    void desktopErrorTexts();

private:
    QTemporaryDir m_dir;
    QString m_python;
    QString m_cert;
    QString m_key;
};

void TestMail::initTestCase()
{
    m_python = pythonWithAiosmtpd();
    // A skip in initTestCase() skips all tests of the program, also those that need no server.
    if (m_python.isEmpty())
        QSKIP("python3-aiosmtpd is not installed (scripts/install-deps.sh installs it)");
    m_cert = m_dir.filePath(u"cert.pem"_s);
    m_key = m_dir.filePath(u"key.pem"_s);
    QProcess openssl;
    // openssl reports errors on its error channel; merged, they appear in the failure text below.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s,
                                 m_key, u"-out"_s, m_cert, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s,
                                 u"-addext"_s, u"subjectAltName=IP:127.0.0.1,DNS:localhost"_s});
    QVERIFY(openssl.waitForFinished(60000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAll().constData());
}

void TestMail::body()
{
    // The text box gives bare line feeds: the mail has CR LF throughout.
    QCOMPARE(exchange::composeMailBody(u"To: ספק\n \nשלום"_s, u"https://drusk.example"_s),
             u"To: ספק\r\n \r\nשלום\r\n________________________________\r\n"
             "Sent used:Drusk-Bendwright System AutoEmail.\r\nhttps://drusk.example"_s);
}

void TestMail::sends_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("login");
    QTest::newRow("plain") << u"plain"_s << false;
    QTest::newRow("starttls with login") << u"starttls"_s << true;
    QTest::newRow("smtps with login") << u"smtps"_s << true;
}

// One complete mail per kind of connection, compared piece by piece with the files the server
// writes: attachment, subject, body, envelope and the raw text.
void TestMail::sends()
{
    QFETCH(QString, mode);
    QFETCH(bool, login);
    QTemporaryDir out;
    QStringList args{mode};
    if (mode != u"plain")
        args << m_cert << m_key;
    // The space and the @ in the password show that it passes through the login unchanged.
    if (login)
        args << u"office@drusk.example"_s << u"p@ss word"_s;
    SmtpServer server(m_python, out.path(), args);
    QVERIFY2(server.port() > 0, qPrintable(server.errors()));

    // Every byte value, and more than one base64 line.
    QByteArray bytes;
    // Base64 turns 9000 bytes into 12000 characters, far more than the 76 a MIME line may hold, so
    // the encoder has to break lines.
    for (int i = 0; i < 9000; ++i)
        bytes += char(QRandomGenerator::global()->bounded(256));
    const QString attachment = out.filePath(u"bw1312_1945.ndb"_s);
    {
        QFile f(attachment);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    MailClient client;
    QCOMPARE(client.configure(u"127.0.0.1"_s, server.port(), login ? u"p@ss word"_s : QString(),
                              login ? u"office@drusk.example"_s : QString(), 0, u"office@drusk.example"_s),
             0);
    // SMTPS speaks TLS from the first byte, while STARTTLS begins in plain text and switches; the
    // client must know which before it connects.
    client.setImplicitTls(mode == u"smtps");
    client.setCaFile(m_cert);
    const QString body =
        exchange::composeMailBody(u"To: ספק הברזל\r\n \r\nשלום, מצורפת הזמנה."_s, u"https://drusk.example"_s);
    // Not empty at the start, so the check below proves that a successful send clears it.
    QString error = u"stale"_s;
    Recorder progress;
    const int rc = client.send(u"supplier@steel.example"_s, u"Res.(דרוסק)"_s, QString(), error, &progress,
                               attachment, body);
    QVERIFY2(rc == 0, qPrintable(error + u" / "_s + server.errors()));
    QVERIFY(error.isEmpty());
    QVERIFY(progress.done);
    QCOMPARE(progress.to, u"supplier@steel.example"_s);
    QVERIFY(!progress.lines.isEmpty());
    QVERIFY(client.lastServerReply().contains(u"250"_s));

    const QString got = out.filePath(u"1"_s);
    // The server writes the mail in its own process, so its folder may appear a little after
    // send() has returned.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(got).isDir(), 10000);
    QCOMPARE(readBytes(got + u"/bw1312_1945.ndb"_s), bytes);
    QCOMPARE(readText(got + u"/subject.txt"_s), u"Res.(דרוסק)"_s);
    QString received = readText(got + u"/body.txt"_s);
    received.replace(u"\r\n"_s, u"\n"_s);
    QString sent = body;
    sent.replace(u"\r\n"_s, u"\n"_s);
    QCOMPARE(received.trimmed(), sent.trimmed());
    // The sender and recipient given in the SMTP dialogue, one per line, which are separate from
    // the headers of the mail.
    QCOMPARE(readText(got + u"/envelope.txt"_s), u"office@drusk.example\nsupplier@steel.example\n"_s);
    const QString raw = readText(got + u"/raw.eml"_s);
    QVERIFY(raw.contains(u"Content-Transfer-Encoding: base64"_s));
    QVERIFY(raw.contains(u"attachment"_s));
}

void TestMail::failures_data()
{
    QTest::addColumn<QString>("mode"); // empty: nobody listens
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("trustCert");
    QTest::addColumn<bool>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("stepSeconds"); // 0: the client's own limits
    // Whether the text must begin with "Errr Connect :". A login without TLS counts as such an
    // error although the server was reached.
    QTest::addColumn<bool>("connectError");
    QTest::addColumn<QString>("says"); // what the text names, besides the kind of failure
    QTest::newRow("untrusted certificate")
        << u"starttls"_s << QString() << false << true << u"p@ss word"_s << 0 << true << QString();
    QTest::newRow("untrusted certificate smtps")
        << u"smtps"_s << QString() << false << true << u"p@ss word"_s << 0 << true << QString();
    QTest::newRow("connection refused")
        << QString() << QString() << true << true << u"p@ss word"_s << 0 << true << QString();
    QTest::newRow("wrong password") << u"starttls"_s << QString() << true << true << u"wrong"_s << 0 << false
                                    << u"AUTH refused: 535"_s;
    // The password never goes over a plain connection: the send stops before it.
    QTest::newRow("login without TLS")
        << u"plain"_s << QString() << true << true << u"p@ss word"_s << 0 << true << u"STARTTLS"_s;
    QTest::newRow("sender refused") << u"plain"_s << u"--refuse-sender"_s << true << false << QString() << 0
                                    << false << u"MAIL FROM refused: 550 5.7.1 Sender rejected by policy"_s;
    // The limit of 2 seconds keeps this row short, and the text must name EHLO, the command that
    // got no answer.
    QTest::newRow("silent after its greeting") << u"plain"_s << u"--silent-after-greeting"_s << true << false
                                               << QString() << 2 << false << u"EHLO"_s;
}

// For every cause the result is -1, the progress is still finished, the text names what went wrong
// and no mail reaches the server's folder.
void TestMail::failures()
{
    QFETCH(QString, mode);
    QFETCH(QString, fault);
    QFETCH(bool, trustCert);
    QFETCH(bool, login);
    QFETCH(QString, password);
    QFETCH(int, stepSeconds);
    QFETCH(bool, connectError);
    QFETCH(QString, says);
    QTemporaryDir out;
    std::unique_ptr<SmtpServer> server;
    int port = 0;
    if (mode.isEmpty()) {
        port = closedPort();
        QVERIFY(port > 0);
    } else {
        QStringList args{mode};
        if (mode != u"plain")
            args << m_cert << m_key;
        if (login)
            args << u"office@drusk.example"_s << u"p@ss word"_s;
        if (!fault.isEmpty())
            args << fault;
        server = std::make_unique<SmtpServer>(m_python, out.path(), args);
        port = server->port();
        QVERIFY2(port > 0, qPrintable(server->errors()));
    }
    MailClient client;
    client.configure(u"127.0.0.1"_s, port, password, login ? u"office@drusk.example"_s : QString(), 0,
                     u"office@drusk.example"_s);
    client.setImplicitTls(mode == u"smtps");
    if (trustCert)
        client.setCaFile(m_cert);
    if (stepSeconds > 0)
        client.setTimeouts({stepSeconds, 4 * stepSeconds});
    QString error;
    Recorder progress;
    const int rc = client.send(u"supplier@steel.example"_s, u"Res.(Drusk)"_s, QString(), error, &progress,
                               QString(), u"text"_s);
    QCOMPARE(rc, -1);
    QVERIFY(progress.done);
    // Compares two yes-or-no values, so a prefix that is missing and one that should not be there
    // both fail.
    QVERIFY2(error.startsWith(u"Errr Connect :"_s) == connectError, qPrintable(error));
    // "Errr Connect :" has 14 characters, so something must follow it.
    QVERIFY(error.size() > 14);
    // Every text contains the empty string, so rows that leave `says` empty pass here.
    QVERIFY2(error.contains(says), qPrintable(error));
    // What was sent to the server is never shown, the password least of all.
    QVERIFY(!progress.lines.join(u'\n').contains(u"p@ss"_s));
    // Gives the server time to write a mail it should not have accepted; without the wait the
    // folder could look empty too early.
    QTest::qWait(200);
    QVERIFY(QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestMail::neverConfigured()
{
    MailClient client;
    QString error;
    // -2 sets a client without settings apart from a failed send, which gives -1. The error text
    // stays empty, and a null progress is accepted.
    QCOMPARE(client.send(u"a@b.example"_s, u"s"_s, QString(), error, nullptr, QString(), u"b"_s), -2);
    QVERIFY(error.isEmpty());
}

void TestMail::desktopErrorTexts()
{
    QCOMPARE(exchange::desktopMailErrorText(1), u"User cancelled request"_s);
    QCOMPARE(exchange::desktopMailErrorText(18), u"Text too large."_s);
    QCOMPARE(exchange::desktopMailErrorText(26), u"Not supported"_s);
    // Codes without a text of their own, negative ones included, are shown with their number.
    QCOMPARE(exchange::desktopMailErrorText(7), u"Unknown Error Code: 7"_s);
    QCOMPARE(exchange::desktopMailErrorText(-1), u"Unknown Error Code: -1"_s);
    // A missing attachment is found before the mail program is asked.
    QString error;
    // The path does not exist, so the result is 11 with its text, and no mail program is needed
    // for the test.
    QCOMPARE(exchange::sendThroughDesktop(u"s"_s, u"b"_s, u"/nonexistent/bw.ndb"_s, error, QString()), 11);
    QCOMPARE(error, u"Attachment not found"_s);
}

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(TestMail)
#include "test_mail.moc"
