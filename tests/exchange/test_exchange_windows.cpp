// The exchange windows on both engines: export to a chosen file by package range, "No..." for an empty
// range, the mail dialog prepared for the chosen supplier; import through the wizard with the delete
// question, a short header and a file that is not a transfer file; the mail settings window's save rules.
// With BENDWRIGHT_GRAB_DIR set, each window is saved as a PNG in English, Hebrew and Arabic.
#include "ButtonClicks.h"
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "exchange/MailSettings.h"
#include "exchange/OrderImport.h"
#include "exchange/TransferFile.h"
#include "exchange/ui/ExchangeWindows.h"
#include "exchange/ui/MailAccountDialog.h"
#include "exchange/ui/MailProgressWindow.h"
#include "exchange/ui/OrderExportDialog.h"
#include "exchange/ui/OrderImportDialog.h"
#include "exchange/ui/SendMailDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Shared by both sides of the exchange: init() puts it into the settings as TransferPassword and
// the tests pass it to TransferFile, so a file written by one side opens on the other.
const QString key = u"transfer key"_s;

// Searches the whole tree below `w`, not just its direct children. A missing name ends the run
// through qFatal instead of failing one check, because the callers use the returned pointer at
// once without testing it.
template <typename T> T *child(QWidget *w, const char *name)
{
    auto *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// Sends a real press and release to the middle of the button, so the click goes through the same
// event handling as a user's.
void click(QWidget *w, const char *name)
{
    QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
}

// Runs `action` on the next modal dialog of type T once it shows and has the keyboard.
template <typename T> void whenShown(std::function<void(T *)> action)
{
    // Must be called before the step that opens the dialog: a modal dialog blocks its caller, and
    // the zero timer then fires inside the dialog's own event loop. The action is copied, but
    // whatever it captures by reference has to live until the dialog has closed.
    QTimer::singleShot(0, [action] {
        // Up to 200 looks, 10 ms apart, so roughly two seconds. After that it gives up without a
        // message, which is why the tests check what the action left behind.
        for (int i = 0; i < 200; ++i) {
            if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
                QVERIFY(QTest::qWaitForWindowActive(d));
                action(d);
                return;
            }
            QTest::qWait(10);
        }
    });
}

// Writes over an older picture of the same name, so looks() adds the language number to tell its
// pictures apart.
void grab(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name + u".png"_s);
}

// The widgets Tab reaches from `first` on, by their object names, until it comes round again.
QStringList tabWalk(QWidget *first)
{
    // The window must already be active. Otherwise no widget has the keyboard and the walk stops
    // after the first name.
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    QWidget *at = first;
    // The limit of 40 ends the walk if the Tab chain runs into a loop that leaves out `first`.
    for (int i = 0; i < 40; ++i) {
        names << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        // Asks the application where the keyboard went, so the result is the order Qt really
        // follows, with disabled controls passed over. The second arrival at `first` is not added
        // to the list.
        at = QApplication::focusWidget();
        if (!at || at == first)
            break;
    }
    return names;
}

// The loopback SMTP server of the mail tests (python3-aiosmtpd), plain, for one test.
class SmtpSink
{
public:
    // Looks for a Python that can import aiosmtpd, starts the server script with it and reads its
    // output until the line that names the port. If any of this fails `port` stays 0, and the test
    // that uses the sink skips itself.
    explicit SmtpSink(const QString &out)
    {
        for (const QString &py : {u"/usr/bin/python3"_s, u"python3"_s}) {
            // The import is tried in a process of its own; exit code 0 means that both the
            // interpreter and the module are there.
            if (QProcess::execute(py, {u"-c"_s, u"import aiosmtpd"_s}) != 0)
                continue;
            m_process.start(py, {QStringLiteral(BW_SMTP_SINK), out, u"plain"_s});
            break;
        }
        // Also false when neither Python would do, since then no process was started at all.
        if (!m_process.waitForStarted())
            return;
        // One limit of 20 seconds for the whole start. The loop also ends early if the script
        // exits before it has named a port.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            // Reads whole lines only, so a port number that arrives in two pieces is not cut
            // short. Waiting in slices of 200 ms lets the loop look at the deadline and the
            // process state again.
            if (!m_process.canReadLine()) {
                m_process.waitForReadyRead(200);
                continue;
            }
            const QByteArray l = m_process.readLine().trimmed();
            if (l.startsWith("PORT ")) {
                // The number starts after the five characters of "PORT ": "PORT 40125" gives
                // 40125.
                port = l.mid(5).toInt();
                return;
            }
        }
    }
    ~SmtpSink()
    {
        // The end of its input comes first, and the script has ten seconds to finish by itself
        // before it is killed. The last wait makes sure the process is gone before the QProcess
        // object is destroyed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    int port = 0;

private:
    QProcess m_process;
};

// An order line with fixed measures; only the order, the item and the package differ between the
// tests. Lines meant for a transfer file are given order 0, as the order they join is named at the
// import.
db::OrderLine line(qint64 order, int item, int package)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = item;
    l.length = 6;
    l.amount = 10;
    // 6 x 10 x 0.888 = 53.28, the weight that the factor of item 12 in init() gives. An item
    // outside that catalogue carries the same figure, so a test can tell that the sent weight was
    // kept.
    l.weight = 53.28;
    l.diameter = item;
    l.shapeInfo = u"    12  0  0\r\n   600    0"_s;
    l.packgNum = package;
    return l;
}

} // namespace

// Every test starts from a new database with one order, one item and one supplier, and from newly
// built windows, all made in init() and dropped in cleanup(). Only the folder for files lasts
// through the whole run.
class TestExchangeWindows : public QObject
{
    Q_OBJECT

private slots:
    // Installed on the application once, before any window exists, because the tests press F10,
    // Ctrl+S and F9 as well as clicking.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    // Global data in the sense of Qt Test: each test function runs once for every engine row, in
    // combination with its own rows if it has them.
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();
    void exportToFile();
    void exportPreparesTheMail();
    void exportMailsTheFile();
    void importThroughTheWizard();
    void importRefusals_data();
    void importRefusals();
    void mailSettings();
    void keysOfTheButtons_data();
    void keysOfTheButtons();
    void tabFollowsTheRows();
    void importPicksTheCustomerWithF9();
    void looks_data();
    void looks();

private:
    // The members are declared in the order they depend on each other, so that destruction, which
    // runs backwards, takes the windows first and the scratch database last.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<exchange::ExchangeWindows> m_windows;
    // Shared by all tests and engine rows, so most file names in it carry the engine number to
    // keep one run from meeting the file of another.
    QTemporaryDir m_dir;
    // The order made by init(), with a new value for each test.
    qint64 m_order = 0;
};

void TestExchangeWindows::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    // The whole catalogue: item 12 with the factor 0.888. The import test relies on item 99 being
    // absent.
    db::ItemRepository(*m_db).insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    db::Account spak;
    spak.key = 31;
    spak.name = u"פלדות הצפון"_s;
    spak.email = u"orders@steel.example"_s;
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert(spak);
    db::OrderRepository repo(*m_db);
    // The site is left blank on purpose. importRefusals() compares the header before and after,
    // and a wizard confirmed by mistake would show up as a filled site.
    db::OrderHeader h;
    h.orderDate = QDate(2026, 12, 15);
    h.cstmrKey = 1;
    h.cstmrName = u"אלון בנייה"_s;
    m_order = repo.insert(h);
    // Package 3 appears twice, so the range 3 to 3 must give two lines, while a range from 7 on
    // must give none. With these, the order has four lines before any import.
    for (int p : {1, 3, 3, 5})
        repo.insertLine(line(m_order, 12, p));
    exchange::MailSettings mail;
    mail.from = u"office@drusk.example"_s;
    mail.host = u"127.0.0.1"_s;
    mail.port = u"25"_s;
    mail.login = u"office"_s;
    mail.password = u"secret"_s;
    mail.sign = u"בברכה, דרוסק"_s;
    exchange::MailSettingsStore::save(*m_db, mail);

    m_parent = std::make_unique<QWidget>();
    const auto settings =
        base::Settings::fromText(u"CompanyName=Drusk Steel\nTransferPassword=%1\n"_s.arg(key));
    // The windows get a function instead of a database, and it follows m_db at the time of each
    // call. The database must therefore stay open as long as the windows exist.
    m_windows = std::make_unique<exchange::ExchangeWindows>([this]() -> db::Database & { return *m_db; },
                                                            settings, m_parent.get());
}

void TestExchangeWindows::cleanup()
{
    // The order matters. The windows go before the parent they were given and before the database
    // their function refers to, and the connection closes before the scratch database under it is
    // removed.
    m_windows.reset();
    m_parent.reset();
    m_db.reset();
    m_scratch.reset();
}

// Saves one package through Ctrl+S, then tries a range that holds nothing. The message catcher
// spans both parts, so the single "No..." at the end also shows that the first part said nothing.
void TestExchangeWindows::exportToFile()
{
    auto &dlg = m_windows->orderExport();
    const QString path = m_dir.filePath(u"saved_%1.ndb"_s.arg(int(testing::currentEngine())));
    QString proposed;
    // Takes the place of the file dialog. It keeps the name the window proposes but returns
    // another path, so the test sees both the proposal and that the file goes where the user
    // chose. It refers to locals of this test, which is fine as cleanup() destroys the window
    // before the next one.
    dlg.setSaveFileChooser([&](const QString &p) {
        proposed = p;
        return path;
    });
    dlg.setCall({u"Drusk Steel"_s, QString::number(m_order), u"אלון בנייה"_s, u"מגדל"_s, u"הרצל 1"_s},
                {u"Drusk Steel"_s, key, m_dir.path(), QString(), QString()});
    dlg.show();
    QCOMPARE(child<QLineEdit>(&dlg, "FromNum")->text(), u"0"_s);
    QCOMPARE(child<QLineEdit>(&dlg, "ToNum")->text(), u"999"_s);
    QCOMPARE(child<QComboBox>(&dlg, "SpakName")->currentIndex(), -1);
    // Of the packages 1, 3, 3 and 5 this leaves the two lines of package 3.
    child<QLineEdit>(&dlg, "FromNum")->setText(u"3"_s);
    child<QLineEdit>(&dlg, "ToNum")->setText(u"3"_s);
    child<QLineEdit>(&dlg, "SiteNameEdit")->setText(u"מגדל צפון"_s);
    widgets::MessageCatcher messages;
    // A shortcut works only in the active window, so the test waits for activation before it sends
    // Ctrl+S.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    QVERIFY(QFileInfo(proposed).fileName().startsWith(u"bw"_s));
    const auto content = exchange::TransferFile::read(path, key);
    QCOMPARE(content.lines.size(), 2);
    // Header lines are counted from 0: sender, order number, customer, site, address. Number 3 is
    // the site, and it must be the text typed in the window, not the one given to setCall().
    QCOMPARE(content.headerLines.at(3), u"מגדל צפון"_s);
    QVERIFY(!dlg.isVisible());

    // An empty range: "No..." and no file.
    dlg.show();
    // The highest package is 5, so starting from 7 the range is empty whatever ToNum holds.
    child<QLineEdit>(&dlg, "FromNum")->setText(u"7"_s);
    const QString none = m_dir.filePath(u"none.ndb"_s);
    // Another path than before, since the file of the first part exists already and would prove
    // nothing.
    dlg.setSaveFileChooser([&](const QString &) { return none; });
    click(&dlg, "btnSaveToFile");
    QCOMPARE(messages.texts(), QStringList{u"No..."_s});
    QVERIFY(!QFileInfo::exists(none));
    dlg.hide();
}

// Stops at the mail dialog: the test reads what the window filled in and then closes it without
// sending.
void TestExchangeWindows::exportPreparesTheMail()
{
    auto &dlg = m_windows->orderExport();
    // A folder for this test alone, so that exactly one bw*.ndb file can be expected in it.
    QTemporaryDir temp;
    dlg.setCall({u"Drusk Steel"_s, QString::number(m_order), u"אלון בנייה"_s, u"מגדל"_s, u"הרצל 1"_s},
                {u"Drusk Steel"_s, key, temp.path(), QString(), QString()});
    dlg.show();
    child<QComboBox>(&dlg, "SpakName")->setCurrentIndex(0);
    QString recipient, subject, message;
    // Set up before the click, because click() does not return until the mail dialog has closed.
    // That also keeps the three strings alive while the action fills them.
    whenShown<exchange::SendMailDialog>([&](exchange::SendMailDialog *send) {
        recipient = child<QLineEdit>(send, "AddressE")->text();
        subject = child<QLineEdit>(send, "SubjectE")->text();
        message = child<QPlainTextEdit>(send, "MessageM")->toPlainText();
        send->reject();
    });
    click(&dlg, "DoneBtn");
    QCOMPARE(recipient, u"orders@steel.example"_s);
    QCOMPARE(subject, u"Res.(Drusk Steel)"_s);
    // The supplier's name, a line with a single space, then the signature from the mail settings.
    QCOMPARE(message, u"To: פלדות הצפון\n \nבברכה, דרוסק"_s);
    // Not sent: the file stays in the temporary folder for a later attempt.
    const QStringList files = QDir(temp.path()).entryList({u"bw*.ndb"_s}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(dlg.writtenFile(), QDir(temp.path()).filePath(files.first()));
}

// The full way of a mailed export, from the window through the mail client to a server, checked by
// comparing what arrived with the file left on disk.
void TestExchangeWindows::exportMailsTheFile()
{
    QTemporaryDir out;
    SmtpSink sink(out.path());
    if (sink.port == 0)
        QSKIP("python3-aiosmtpd is not installed (scripts/install-deps.sh installs it)");
    // The server picks its port when it starts, so the stored one is replaced here. The login is
    // emptied because this server runs without TLS, and the mail client refuses to log in over
    // such a connection.
    db::Query::run(*m_db, u"UPDATE info SET MLPort = :p, MLLogin = ''"_s, {{u"p"_s, sink.port}});
    QTemporaryDir temp;
    auto &dlg = m_windows->orderExport();
    dlg.setCall({u"Drusk Steel"_s, QString::number(m_order), u"אלון בנייה"_s, u"מגדל"_s, u"הרצל 1"_s},
                {u"Drusk Steel"_s, key, temp.path(), u"https://drusk.example"_s, QString()});
    dlg.show();
    child<QComboBox>(&dlg, "SpakName")->setCurrentIndex(0);
    // The second click, on the send button, has to happen inside the dialog that the click on
    // DoneBtn opens below.
    whenShown<exchange::SendMailDialog>([](exchange::SendMailDialog *send) { click(send, "SendBtn"); });
    widgets::MessageCatcher messages;
    click(&dlg, "DoneBtn");
    QCOMPARE(messages.texts(), QStringList{u"E-mail was sent successfully"_s});
    QCOMPARE(messages.messages.first().caption, u"Bendwright System"_s);
    const QString got = out.filePath(u"1"_s);
    // The server is another process and may still be writing when the success message appears,
    // hence the wait of up to ten seconds for the folder of the first mail.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(got).isDir(), 10000);
    QFile sent(dlg.writtenFile());
    QVERIFY(sent.open(QIODevice::ReadOnly));
    QFile received(got + u'/' + QFileInfo(dlg.writtenFile()).fileName());
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll(), sent.readAll());
    QFile body(got + u"/body.txt"_s);
    QVERIFY(body.open(QIODevice::ReadOnly));
    // Line ends and outer blanks are evened out, as they may change on the way through SMTP; every
    // other character has to match.
    QCOMPARE(QString::fromUtf8(body.readAll()).replace(u"\r\n"_s, u"\n"_s).trimmed(),
             u"To: פלדות הצפון\n \nבברכה, דרוסק\n________________________________\n"
             "Sent used:Drusk-Bendwright System AutoEmail.\nhttps://drusk.example"_s);
}

void TestExchangeWindows::importThroughTheWizard()
{
    const QString path = m_dir.filePath(u"bw_in_%1.ndb"_s.arg(int(testing::currentEngine())));
    // Two lines, one with the known item 12 and one with item 99, under packages 8 and 9, which
    // the target order does not have.
    exchange::TransferFile::write(path, key, {u"Sender Ltd"_s, u"4512"_s, u"לקוח"_s, u"אתר"_s, u"כתובת"_s},
                                  {line(0, 12, 8), line(0, 99, 9)});
    m_windows->setOpenFileChooser([&] { return path; });
    QString site;
    // Starts with a text the wizard would never show. If the action did not run, the check for an
    // empty customer fails instead of passing by chance.
    QString customer = u"not read"_s;
    whenShown<exchange::OrderImportDialog>([&](exchange::OrderImportDialog *w) {
        site = child<QLineEdit>(w, "SiteNameEdit")->text();
        customer = child<QLineEdit>(w, "CstmrNumEdit")->text();
        grab(w, u"frmOrderImport_filled"_s);
        // F10 confirms the wizard, which lets importOrder() below return true.
        QTest::keyClick(w, Qt::Key_F10);
    });
    widgets::MessageCatcher messages; // Yes: delete the file
    QVERIFY(m_windows->importOrder(m_order, {}));
    // The sender's site name on its own; no customer chosen shows no number.
    QCOMPARE(site, u"אתר"_s);
    QCOMPARE(customer, QString());
    const auto lines = db::OrderRepository(*m_db).lines(m_order);
    // The four lines of init() and the two imported ones, which follow at the indexes 4 and 5.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(4).weight, 6 * 10 * 0.888);
    // Sent as package 8, but the package number does not come along: imported lines start at 0.
    QCOMPARE(lines.at(4).packgNum, 0);
    // Item 99 is not in this catalogue: said, with the weight sent.
    QVERIFY(messages.texts().first().contains(u"99"_s));
    QCOMPARE(lines.at(5).weight, 53.28);
    // The order number in the sender's header becomes the customer's order number of this order.
    QCOMPARE(db::OrderRepository(*m_db).find(m_order)->cstmrOrderNum, qint64(4512));
    QVERIFY(!QFileInfo::exists(path));
}

// The value in each row serves twice: it selects how the file is prepared and becomes part of the
// file name.
void TestExchangeWindows::importRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("not a transfer file") << u"plain"_s;
    QTest::newRow("short header") << u"short"_s;
    QTest::newRow("cancelled") << u"cancel"_s;
    QTest::newRow("header without lines") << u"header only"_s;
}

// Whatever the reason for the refusal, the order's lines and header stay as they were and the file
// stays on disk. The rows differ only in the message, and a cancelled wizard gives none.
void TestExchangeWindows::importRefusals()
{
    QFETCH(QString, file);
    const QString path = m_dir.filePath(u"bw_%1_%2.ndb"_s.arg(file).arg(int(testing::currentEngine())));
    if (file == u"plain") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("OrderNum\n1\n");
    } else {
        exchange::TransferFile::write(path, key, {u"Sender"_s, u"1"_s, u"לקוח"_s, u"אתר"_s, u"כתובת"_s},
                                      file == u"header only" ? QList<db::OrderLine>{}
                                                             : QList<db::OrderLine>{line(0, 12, 1)});
        // Written over the file made just above; Replace allows for the path being taken already.
        if (file == u"short")
            exchange::TransferFile::write(path, key, {}, {line(0, 12, 1)}, base::Placement::Replace);
    }
    if (file == u"short") {
        // Only three header lines.
        db::ConnectionOptions o;
        // A transfer file is itself an encrypted database, opened here with the same key. The
        // header is the ShapeInfo text of its first row, cut down to three lines where a full one
        // has five. The connection closes at the end of this block, before the import opens the
        // file.
        o.filePath = path;
        o.password = key;
        auto f = db::Database::open(o);
        db::Query::run(*f, u"UPDATE OrderItems SET ShapeInfo = :s WHERE rowid = 1"_s,
                       {{u"s"_s, u"a\r\nb\r\nc\r\n"_s}});
    }
    if (file == u"cancel")
        whenShown<exchange::OrderImportDialog>(
            [](exchange::OrderImportDialog *w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Were the wizard shown for a file without lines, confirming it would fill the order's blank site.
    if (file == u"header only")
        whenShown<exchange::OrderImportDialog>([](exchange::OrderImportDialog *w) { click(w, "DoneBtn"); });
    m_windows->setOpenFileChooser([&] { return path; });
    db::OrderRepository repo(*m_db);
    // Taken before the import, so that the comparison covers every line and header field and not
    // just the number of lines.
    const auto before = repo.lines(m_order);
    const auto header = repo.find(m_order);
    // Answers Yes unless told otherwise, so a wrongly asked delete question would remove the file
    // and fail the last check.
    widgets::MessageCatcher messages;
    QVERIFY(!m_windows->importOrder(m_order, {}));
    QTest::qWait(0); // a wizard that never showed: its waiting click gives up here, not in a later row
    QCOMPARE(repo.lines(m_order), before);
    QVERIFY(repo.find(m_order) == header);
    const QStringList said = file == u"cancel"        ? QStringList()
                             : file == u"header only" ? QStringList{exchange::OrderImport::noLinesText()}
                                                      : QStringList{u"Cann't find data"_s};
    QCOMPARE(messages.texts(), said);
    QVERIFY(QFileInfo::exists(path));
}

// Follows one window through three cases: a blank password is refused, a good one is saved with
// F10, and a change is dropped on closing. After each the stored settings are read again, so the
// window's own fields are not taken as proof.
void TestExchangeWindows::mailSettings()
{
    auto &w = m_windows->email();
    w.show();
    auto *save = child<QPushButton>(&w, "SaveBtn");
    QVERIFY(!save->isEnabled());
    QCOMPARE(child<QLineEdit>(&w, "MLPass")->text(), u"secret"_s);
    auto *pass = child<QLineEdit>(&w, "MLPass");
    pass->setFocus();
    pass->selectAll();
    // Typing replaces the selected password with three spaces. That counts as a change and enables
    // Save, but saving treats it as no data.
    QTest::keyClicks(pass, u"   "_s);
    QVERIFY(save->isEnabled());
    widgets::MessageCatcher messages;
    click(&w, "SaveBtn");
    QCOMPARE(messages.texts(), QStringList{u"Error , No Data"_s});
    // Asks the window for its focus widget, not the application, so the answer does not depend on
    // the window being active.
    QCOMPARE(w.focusWidget(), pass);
    QCOMPARE(exchange::MailSettingsStore::load(*m_db).password, u"secret"_s);

    pass->selectAll();
    QTest::keyClicks(pass, u"new pass"_s);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(pass, Qt::Key_F10);
    // Save being disabled again shows that the window takes the new values as its saved state.
    QVERIFY(!save->isEnabled());
    QCOMPARE(exchange::MailSettingsStore::load(*m_db).password, u"new pass"_s);

    // Closing with changes asks; No drops them.
    QTest::keyClicks(child<QLineEdit>(&w, "MLHost"), u"x"_s);
    messages.clear();
    // Answers No to the one question that follows.
    messages.answers = {false};
    w.reject();
    QCOMPARE(messages.texts(), QStringList{u"Do you want to save"_s});
    QVERIFY(!w.isVisible());
    QCOMPARE(exchange::MailSettingsStore::load(*m_db).host, u"127.0.0.1"_s);
}

// Confirming buttons take F10 and are the default; Cancel shows Esc, which closes; "Save to file" is
// Ctrl+S. Each key presses its button only, and nothing while the button is disabled.
void TestExchangeWindows::keysOfTheButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("isDefault");
    // Window, button, key and whether the button is the default. Each window has one default
    // button, the one that takes F10.
    const QList<std::tuple<const char *, const char *, QKeySequence, bool>> rows{
        {"frmEMail", "SaveBtn", QKeySequence(Qt::Key_F10), true},
        {"frmEMail", "CancelBtn", QKeySequence(Qt::Key_Escape), false},
        {"frmSendMail", "SendBtn", QKeySequence(Qt::Key_F10), true},
        {"frmSendMail", "CancelBtn", QKeySequence(Qt::Key_Escape), false},
        {"frmOrderExport", "DoneBtn", QKeySequence(Qt::Key_F10), true},
        {"frmOrderExport", "btnSaveToFile", QKeySequence(Qt::CTRL | Qt::Key_S), false},
        {"frmOrderExport", "CloseBtn", QKeySequence(Qt::Key_Escape), false},
        {"frmOrderImport", "DoneBtn", QKeySequence(Qt::Key_F10), true},
        {"frmOrderImport", "CloseBtn", QKeySequence(Qt::Key_Escape), false},
    };
    for (const auto &[window, button, key, isDefault] : rows)
        QTest::addRow("%s %s", window, button)
            << QString::fromLatin1(window) << QString::fromLatin1(button) << key << isDefault;
}

// Presses the key while a field has the keyboard, as a user would, and compares the click counts
// of the window's buttons before and after. A key that reached a second button would show in the
// counts.
void TestExchangeWindows::keysOfTheButtons()
{
    if (testing::currentEngine() != db::Engine::SqlCipher)
        return; // the keys do not depend on the engine
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(bool, isDefault);
    QDialog *w = nullptr;
    if (window == u"frmEMail")
        w = &m_windows->email();
    else if (window == u"frmSendMail")
        w = &m_windows->sendMail();
    else if (window == u"frmOrderExport")
        w = &m_windows->orderExport();
    else
        w = &m_windows->orderImport();
    // Answers No, so that no question raised by a key press gets confirmed.
    widgets::MessageCatcher messages(false);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The mail settings save only after a change.
    if (window == u"frmEMail")
        QTest::keyClicks(child<QLineEdit>(w, "MLHost"), u"x"_s);
    auto *btn = child<QPushButton>(w, qPrintable(button));
    QCOMPARE(widgets::CommandKeys::keyOf(btn), key);
    QCOMPARE(btn->isDefault(), isDefault);
    // Created before any key is pressed, so the counts start from nothing.
    const testing::ButtonClicks clicks(w, w);
    QList<int> expected = clicks.only(nullptr);
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field && field->window() == w);
    if (key == QKeySequence(Qt::Key_Escape)) {
        // Esc is the dialog's own (in a field it first steps back through the fields): it closes the
        // dialog as Cancel would.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // The dialog closed, yet no button was clicked: Esc does not go through the Cancel button.
        QCOMPARE(clicks.counts(), expected);
        return;
    }
    expected = clicks.only(btn);
    QTest::keySequence(field, key);
    QCOMPARE(clicks.counts(), expected);
    btn->setEnabled(false);
    QTest::keySequence(field, key);
    // The same expectation as before: the count stays at the one click from when the button was
    // enabled.
    QCOMPARE(clicks.counts(), expected);
    w->hide();
}

// Tab goes through the controls in the order they are read: in the mail settings the way of sending
// comes first; in the import wizard the customer.
void TestExchangeWindows::tabFollowsTheRows()
{
    if (testing::currentEngine() != db::Engine::SqlCipher)
        return;
    auto &mail = m_windows->email();
    mail.show();
    QVERIFY(QTest::qWaitForWindowActive(&mail));
    // A disabled button is skipped by Tab, and without a change SaveBtn would be missing from the
    // walk.
    QTest::keyClicks(child<QLineEdit>(&mail, "MLHost"), u"x"_s); // Save enabled
    // Tab enters a group of radio buttons at the checked one only, so the walk has to begin there
    // to find its way back.
    QRadioButton *way = child<QRadioButton>(&mail, "OwnSmtpRadio")->isChecked()
                            ? child<QRadioButton>(&mail, "OwnSmtpRadio")
                            : child<QRadioButton>(&mail, "OutlookRadio");
    QCOMPARE(tabWalk(way),
             (QStringList{way->objectName(), u"MLFrom"_s, u"MLHost"_s, u"MLPort"_s, u"MLLogin"_s, u"MLPass"_s,
                          u"EMailSign"_s, u"SaveBtn"_s, u"CancelBtn"_s}));
    // The typed x counts as a change, so closing asks whether to save; No drops it and lets the
    // window close.
    widgets::MessageCatcher messages(false);
    mail.reject();

    auto &imp = m_windows->orderImport();
    imp.setHeader({u"Drusk Steel"_s, u"4512"_s, u"אלון בנייה"_s, u"מגדל צפון"_s, u"הרצל 1"_s},
                  QString::number(m_order));
    imp.show();
    QVERIFY(QTest::qWaitForWindowActive(&imp));
    QCOMPARE(tabWalk(child<QLineEdit>(&imp, "CstmrNumEdit")),
             (QStringList{u"CstmrNumEdit"_s, u"SenderNameEdit"_s, u"SenderOrderNum"_s, u"SiteNameEdit"_s,
                          u"SiteAddrsEdit"_s, u"OrderNum"_s, u"DoneBtn"_s, u"CloseBtn"_s}));
    imp.hide();
}

// F9 (and F5, as before) in the wizard's customer field opens the customer lookup; the keyboard stays
// in the field.
void TestExchangeWindows::importPicksTheCustomerWithF9()
{
    if (testing::currentEngine() != db::Engine::SqlCipher)
        return;
    auto &imp = m_windows->orderImport();
    int asked = 0;
    // Takes the place of the customer lookup and counts its calls. The number must land in the
    // customer field and the name in the sender field.
    imp.setPickCustomer([&asked]() -> std::pair<qint64, QString> {
        ++asked;
        return {40, u"Cohen"_s};
    });
    widgets::MessageCatcher messages;
    imp.setHeader({u"Drusk Steel"_s, u"4512"_s, u"אלון בנייה"_s, u"מגדל צפון"_s, u"הרצל 1"_s},
                  QString::number(m_order));
    imp.show();
    QVERIFY(QTest::qWaitForWindowActive(&imp));
    auto *customer = child<QLineEdit>(&imp, "CstmrNumEdit");
    customer->setFocus();
    QTest::keyClick(customer, Qt::Key_F9);
    QCOMPARE(asked, 1);
    QCOMPARE(customer->text(), u"40"_s);
    QCOMPARE(child<QLineEdit>(&imp, "SenderNameEdit")->text(), u"Cohen"_s);
    QTest::keyClick(customer, Qt::Key_F5);
    QCOMPARE(asked, 2);
    // The lookup may not take the keyboard away, or the user could not go on typing after it.
    QCOMPARE(QApplication::focusWidget(), customer);
    imp.hide();
}

void TestExchangeWindows::looks_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("en") << int(app::Language::English);
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
}

// Mostly for the pictures, but it also checks in each language that no button of the four windows
// is narrower than its caption needs.
void TestExchangeWindows::looks()
{
    if (testing::currentEngine() != db::Engine::SqlCipher)
        return; // the looks do not depend on the engine
    QFETCH(int, language);
    app::LanguageManager::apply(app::Language(language));
    // Rebuilt after the language is applied, as the program builds its windows after login.
    m_windows.reset();
    const auto settings =
        base::Settings::fromText(u"CompanyName=Drusk Steel\nTransferPassword=%1\n"_s.arg(key));
    m_windows = std::make_unique<exchange::ExchangeWindows>([this]() -> db::Database & { return *m_db; },
                                                            settings, m_parent.get());
    const QString tag = QString::number(language);
    auto &exp = m_windows->orderExport();
    exp.setCall({u"Drusk Steel"_s, QString::number(m_order), u"אלון בנייה"_s, u"מגדל צפון"_s, u"הרצל 1"_s},
                {u"Drusk Steel"_s, key, m_dir.path(), QString(), QString()});
    exp.show();
    // Being visible is enough here, as no keys are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&exp));
    grab(&exp, u"frmOrderExport_"_s + tag);
    // No caption is cut: every button holds its key and caption.
    for (auto *b : exp.findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    exp.hide();
    auto &imp = m_windows->orderImport();
    widgets::MessageCatcher messages;
    imp.setHeader({u"Drusk Steel"_s, u"4512"_s, u"אלון בנייה"_s, u"מגדל צפון"_s, u"הרצל 1"_s},
                  QString::number(m_order));
    imp.show();
    grab(&imp, u"frmOrderImport_"_s + tag);
    for (auto *b : imp.findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    imp.hide();
    auto &mail = m_windows->email();
    mail.show();
    grab(&mail, u"frmEMail_"_s + tag);
    for (auto *b : mail.findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    mail.hide();
    auto &send = m_windows->sendMail();
    send.setRecipient(u"orders@steel.example"_s);
    send.setSubject(u"Res.(Drusk Steel)"_s);
    send.setMessage(u"To: פלדות הצפון\n \nבברכה"_s);
    send.show();
    grab(&send, u"frmSendMail_"_s + tag);
    for (auto *b : send.findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    send.hide();
    // Driven by hand through the calls a mail client would make, so its picture needs no server.
    exchange::MailProgressWindow progress;
    progress.started(u"orders@steel.example"_s);
    progress.status(u"Connected to 127.0.0.1"_s);
    progress.status(u"220 ready"_s);
    grab(&progress, u"TSendMailPros_"_s + tag);
    progress.finished();
    // The language belongs to the whole application, and tests that run later compare English
    // texts.
    app::LanguageManager::apply(app::Language::English);
}

// Creates a full QApplication, which the widgets need.
QTEST_MAIN(TestExchangeWindows)
#include "test_exchange_windows.moc"
