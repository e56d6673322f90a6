// A whole order typed on the keyboard alone, in the program as it runs after a login: from the main menu
// a new customer with a site, a new order for it, a line of every kind the item form offers (a straight
// bar, a bent bar of the catalogue through the shape editor, a pile cage through the piles calculator,
// a spiral through its amounts, a mesh and a unit item), the tickets saved as a PDF through the printing
// dialog and its preview, and a loading document of some lines through the weighing window. Every key
// goes to the control that has the focus, as a keyboard would send it; a command is pressed with the key
// its button shows. Nothing is clicked and no control is set from the test. The database and the PDF
// are checked at the end, and the number of keys pressed is printed.
//
// To count the keys of the same road on a program whose buttons show no keys: with
// BENDWRIGHT_ROAD_BY_TAB=known a button without a key is not a failure but is reached with Tab (or
// Shift+Tab, whichever is shorter) and pressed with Space, while the keys the windows took without
// showing them (F1/F10 of the record windows, F2/F12 of the order form, F2 of the item form, the piles
// calculator and the shape editor) are used; with BENDWRIGHT_ROAD_BY_TAB=all every button is reached by
// Tab. The Tabs each button took are printed.
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/DatabaseInitializer.h"
#include "app/LoginLogic.h"
#include "app/MainConnection.h"
#include "app/ui/LanguageManager.h"
#include "app/ui/MainMenu.h"
#include "app/ui/WorkingWindows.h"
#include "base/Clock.h"
#include "base/PasswordHash.h"
#include "base/Settings.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/ShapeRepository.h"
#include "masterdata/Site.h"
#include "masterdata/ui/CustomersWindow.h"
#include "masterdata/ui/SiteDialog.h"
#include "orders/ui/ItemEntryWindow.h"
#include "orders/ui/LoadingDocumentsWindow.h"
#include "orders/ui/OrderWindow.h"
#include "orders/ui/ScaleWeightDialog.h"
#include "printing/ui/PrintDialog.h"
#include "report/ui/ReportPreview.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeRib.h"
#include "shapes/ui/PilesCalculatorDialog.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "shapes/ui/SpiralAmountsDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using widgets::CommandKeys;

namespace {

QString describe(const QWidget *w)
{
    if (!w)
        return u"nothing"_s;
    QString text =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const auto *box = qobject_cast<const QMessageBox *>(w))
        text += u": "_s + box->text();
    else if (w->isWindow() && !w->windowTitle().isEmpty())
        text += u" \""_s + w->windowTitle() + u'"';
    return text;
}

// The keyboard of one road: every key goes to the control that has the focus and is counted. The first
// failure is kept and every window still open is closed, so that the road ends instead of waiting.
class Keyboard final
{
public:
    enum class Way { Keys, ByTabKnownKeys, ByTabOnly };

    Keyboard() : m_way(wayOf(qEnvironmentVariable("BENDWRIGHT_ROAD_BY_TAB")))
    {
        // A window nobody expects (a message, a question) is a failure: it is named and closed.
        m_watch.setInterval(20);
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] { watch(); });
        m_watch.start();
    }
    ~Keyboard() { widgets::Messages::setHandler({}); }
    Keyboard(const Keyboard &) = delete;
    Keyboard &operator=(const Keyboard &) = delete;

    bool failed() const { return !m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    int count() const { return m_count; }
    // Of them, the characters of the data typed.
    int typed() const { return m_typed; }
    Way way() const { return m_way; }
    // The buttons reached by Tab and the Tabs each took.
    const QStringList &tabs() const { return m_tabs; }

    // What the road is doing, for the failure message.
    void stage(const QString &what) { m_stage = what; }

    void fail(const QString &why)
    {
        if (failed())
            return;
        m_failure = m_stage + u": "_s + why;
        // Unwind: every question from now on says no, every window still open closes.
        widgets::Messages::setHandler([](const widgets::Messages::Message &) { return false; });
        QTimer::singleShot(0, [] { closeAll(); });
        closeAll();
    }

    // The window with the keyboard must be `window`: it may take a moment to come back after a dialog.
    bool ready(QWidget *window)
    {
        if (failed())
            return false;
        const bool back = QTest::qWaitFor([&] {
            QWidget *focus = QApplication::focusWidget();
            return QApplication::activeWindow() == window && focus && focus->window() == window;
        });
        if (!back)
            fail(u"the keyboard is not in %1 but in %2 (focus: %3)"_s.arg(
                describe(window), describe(QApplication::activeWindow()),
                describe(QApplication::focusWidget())));
        return back;
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (failed())
            return;
        QWidget *focus = QApplication::focusWidget();
        if (!focus) {
            fail(u"no control has the focus for key %1"_s.arg(QKeySequence(key | modifiers).toString()));
            return;
        }
        ++m_count;
        QTest::keyClick(focus, Qt::Key(key), modifiers);
        // A person's next key comes after the program has done what this one started.
        QCoreApplication::processEvents();
    }

    void type(const QString &text)
    {
        for (const QChar c : text) {
            if (failed())
                return;
            QWidget *focus = QApplication::focusWidget();
            if (!focus) {
                fail(u"no control has the focus to type \"%1\""_s.arg(text));
                return;
            }
            ++m_count;
            ++m_typed;
            // A letter of a Hebrew or Arabic layout: its key has no Latin name, its text is the letter.
            if (c.unicode() < 0x80)
                QTest::keyClick(focus, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QCoreApplication::processEvents();
        }
    }

    // Typing into a field: its text is replaced (entering a field selects it).
    void typeIn(QWidget *window, const char *field, const QString &text)
    {
        if (!expectFocus(window, field))
            return;
        type(text);
    }

    // The control that must have the focus now, by its name.
    bool expectFocus(QWidget *window, const char *name)
    {
        if (!ready(window))
            return false;
        QWidget *focus = QApplication::focusWidget();
        for (QWidget *w = focus; w && w != window; w = w->parentWidget())
            if (w->objectName() == QLatin1String(name))
                return true;
        fail(u"in %1 the focus is in %2, not in %3"_s.arg(describe(window), describe(focus),
                                                          QString::fromLatin1(name)));
        return false;
    }

    // A command: the key its button shows.
    void press(QWidget *window, const char *buttonName)
    {
        if (!ready(window))
            return;
        QAbstractButton *button = nullptr;
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>(QString::fromLatin1(buttonName)))
            if (b->window() == window && b->isVisible())
                button = b;
        if (!button) {
            fail(u"%1 shows no button %2"_s.arg(describe(window), QString::fromLatin1(buttonName)));
            return;
        }
        if (!button->isEnabled()) {
            fail(u"%1: %2 is disabled"_s.arg(describe(window), QString::fromLatin1(buttonName)));
            return;
        }
        QKeySequence shown = CommandKeys::keyOf(button);
        if (m_way == Way::ByTabOnly)
            shown = {};
        if (shown.isEmpty() && m_way == Way::ByTabKnownKeys)
            shown = unshownKey(window, button);
        if (!shown.isEmpty()) {
            key(shown[0].key(), shown[0].keyboardModifiers());
            return;
        }
        if (m_way == Way::Keys) {
            fail(u"%1: the button %2 (\"%3\") shows no key"_s.arg(
                describe(window), QString::fromLatin1(buttonName), button->text()));
            return;
        }
        const int before = m_count;
        tabTo(window, button);
        m_tabs << u"%1 %2: %3"_s.arg(
            QString::fromLatin1(window->metaObject()->className()).section(u"::"_s, -1), button->objectName(),
            QString::number(m_count - before));
        key(Qt::Key_Space);
    }

    // Acts in the modal window of type T that `opening` shows (a key pressed in the window before it,
    // or a step that leads to it); the work must close it. `which` tells it from another T (a question
    // of another window). False when it did not show.
    template <typename T>
    bool through(const std::function<void()> &opening, const std::function<void(T *)> &work,
                 const std::function<bool(T *)> &which = {})
    {
        if (failed())
            return false;
        QWidget *before = QApplication::activeWindow();
        auto shown = std::make_shared<bool>(false);
        auto *timer = new QTimer;
        timer->setInterval(5);
        const auto matches = [which](QWidget *w) {
            auto *t = qobject_cast<T *>(w);
            return t && (!which || which(t));
        };
        m_expected << matches;
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, shown, work, matches] {
            if (failed()) {
                timer->stop();
                return;
            }
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !matches(modal) || !modal->isVisible() || !modal->isActiveWindow())
                return;
            auto *w = qobject_cast<T *>(modal);
            timer->stop();
            *shown = true;
            // What the window does on showing (its first focus, a selection) comes first.
            QCoreApplication::processEvents();
            m_working << w;
            work(w);
            m_working.removeAll(w);
            if (!failed() && w->isVisible())
                fail(describe(w) + u" was left open"_s);
        });
        timer->start();
        opening();
        timer->stop();
        timer->deleteLater();
        m_expected.removeLast();
        if (!*shown)
            fail(u"no %1 came up"_s.arg(QString::fromLatin1(T::staticMetaObject.className())));
        // The keyboard goes back to the window the key was pressed in, unless the work closed it too.
        if (!failed() && before && before->isVisible())
            ready(before);
        return *shown && !failed();
    }

    // Answers the Yes/No question that `askedBy` puts while `opening` runs: Tab to the answer, Enter.
    void answer(QWidget *askedBy, const std::function<void()> &opening, bool yes)
    {
        through<QMessageBox>(
            opening,
            [this, yes](QMessageBox *box) {
                QAbstractButton *target = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
                if (!target) {
                    fail(u"no Yes/No in "_s + describe(box));
                    return;
                }
                for (int i = 0; i < 4 && QApplication::focusWidget() != target; ++i)
                    key(Qt::Key_Tab);
                if (QApplication::focusWidget() != target) {
                    fail(u"Tab does not reach the answer in "_s + describe(box));
                    return;
                }
                key(Qt::Key_Return);
            },
            [askedBy](QMessageBox *box) { return box->parentWidget() == askedBy; });
    }

    // Esc until the window closes (in a record window Esc first walks back to the first field).
    void escapeFrom(QWidget *window)
    {
        for (int i = 0; i < 40 && !failed() && window->isVisible(); ++i) {
            if (!ready(window))
                return;
            key(Qt::Key_Escape);
        }
        if (!failed() && window->isVisible())
            fail(u"Esc does not close "_s + describe(window));
    }

private:
    static void closeAll()
    {
        for (int i = 0; i < 20; ++i) {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (auto *d = qobject_cast<QDialog *>(w))
                d->QDialog::done(QDialog::Rejected);
            else
                w->close();
        }
    }

    void watch()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || failed() || m_working.contains(w) || qobject_cast<QProgressDialog *>(w))
            return;
        for (const auto &matches : std::as_const(m_expected))
            if (matches(w))
                return;
        fail(u"unexpected window: "_s + describe(w));
    }

    // Tab or Shift+Tab, whichever reaches the button sooner, as a user without keys on buttons must.
    void tabTo(QWidget *window, QAbstractButton *button)
    {
        QList<QWidget *> stops;
        for (QWidget *w = window->nextInFocusChain(); w && w != window && stops.size() < 2000;
             w = w->nextInFocusChain()) {
            if (w->window() == window && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
                (w->focusPolicy() & Qt::TabFocus))
                stops << w;
        }
        const qsizetype from = stops.indexOf(QApplication::focusWidget());
        const qsizetype to = stops.indexOf(button);
        if (to < 0) {
            fail(u"%1: %2 takes no focus from Tab"_s.arg(describe(window), button->objectName()));
            return;
        }
        const qsizetype forward = from < 0 ? to + 1 : (to - from + stops.size()) % stops.size();
        const bool back = from >= 0 && stops.size() - forward < forward;
        for (int i = 0; i < 400 && !failed() && QApplication::focusWidget() != button; ++i)
            key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        if (!failed() && QApplication::focusWidget() != button)
            fail(u"%1: Tab does not reach %2"_s.arg(describe(window), button->objectName()));
    }

    static Way wayOf(const QString &setting)
    {
        if (setting == u"known"_s)
            return Way::ByTabKnownKeys;
        if (setting == u"all"_s)
            return Way::ByTabOnly;
        return Way::Keys;
    }

    // The keys the windows took before their buttons showed any (their tool tips named some).
    static QKeySequence unshownKey(QWidget *window, QAbstractButton *button)
    {
        const QString name =
            QString::fromLatin1(window->metaObject()->className()) + u'/' + button->objectName();
        static const QHash<QString, QKeySequence> keys{
            {u"orders::ItemEntryWindow/btnDone"_s, QKeySequence(Qt::Key_F2)},
            {u"shapes::PilesCalculatorDialog/btnDoneBtn"_s, QKeySequence(Qt::Key_F2)},
            {u"shapes::ShapeEditorDialog/DoneBtn"_s, QKeySequence(Qt::Key_F2)},
        };
        return keys.value(name);
    }

    const Way m_way;
    QStringList m_tabs;
    int m_count = 0;
    int m_typed = 0;
    QString m_failure;
    QString m_stage;
    QTimer m_watch;
    QList<std::function<bool(QWidget *)>> m_expected;
    QList<QWidget *> m_working;
};

// Catalogue shape of three ribs, 100 + 50 + 50 cm.
QString bentShape()
{
    QStringList lines{u"TT0  0  50 1"_s};
    for (const auto &[len, ang] : {std::pair{100, 0}, std::pair{50, 90}, std::pair{50, 90}})
        lines << shapes::ShapeRib::straight(len, ang).write();
    return lines.join(u"\r\n"_s);
}

// A number a window shows in a label ("1,234").
double shownNumber(QWidget *window, const char *label)
{
    const auto *l = window->findChild<QLabel *>(QString::fromLatin1(label));
    return l ? QString(l->text()).remove(u',').toDouble() : 0;
}

int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    if (!info.waitForFinished(60000))
        return -1;
    const auto match = QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

struct Words
{
    app::Language language;
    QString customer;
    QString site;
    QString city;
    QString applicant;
};

} // namespace

class TestKeyboardOrder final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;
    QTemporaryDir m_out;
    QTemporaryDir m_userSettings;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { app::LanguageManager::apply(app::Language::English); }
    void wholeOrder_data();
    void wholeOrder();
};

void TestKeyboardOrder::initTestCase()
{
    widgets::CommandKeys::install(qApp);
    base::PasswordHash::useMinimumCostForTests();
    // The save dialog starts in the working folder, not where another run left it: the user's own
    // settings (the dialog's last folder, the ticket printer) are the test's.
    QVERIFY(QDir::setCurrent(m_out.path()));
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, m_userSettings.path());
    for (const QString &tool : {u"pdfinfo"_s, u"pdftotext"_s}) {
        QProcess probe;
        probe.start(tool, {u"-v"_s});
        QVERIFY2(probe.waitForFinished(60000), qPrintable(tool + u" is needed (poppler-utils)"_s));
    }
}

void TestKeyboardOrder::wholeOrder_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("applicant");
    QTest::newRow("he") << int(app::Language::Hebrew) << u"בוני הגליל"_s << u"מגדל צפון"_s << u"חיפה"_s
                        << u"דני"_s;
    QTest::newRow("ar") << int(app::Language::Arabic) << u"بناة الجليل"_s << u"البرج الشمالي"_s << u"حيفا"_s
                        << u"سامي"_s;
    QTest::newRow("en") << int(app::Language::English) << u"Galilee Builders"_s << u"North Tower"_s
                        << u"Haifa"_s << u"Dan"_s;
}

void TestKeyboardOrder::wholeOrder()
{
    QFETCH(int, language);
    QFETCH(QString, customer);
    QFETCH(QString, site);
    QFETCH(QString, city);
    QFETCH(QString, applicant);
    app::LanguageManager::apply(app::Language(language));

    // A new installation with its first administrator, the bars, meshes and unit items of the shop and
    // one catalogue shape; then the program as it stands after that administrator's login.
    QTemporaryDir dir;
    db::ConnectionOptions options;
    options.filePath = dir.filePath(u"Data/Data.ndb"_s);
    options.password = u"12345678901"_s;
    db::ConnectionOptions archive = options;
    archive.filePath = dir.filePath(u"Data/ArchData.ndb"_s);
    app::NewDatabaseRequest request;
    request.companyName = u"Drusk Steel"_s;
    request.interfaceLang = QString::number(language);
    request.adminName = u"Admin"_s;
    request.adminPassword = u"pw"_s;
    const app::NewDatabaseResult created = app::DatabaseInitializer::create(options, archive, request);
    const base::Settings settings = base::Settings::fromText(u"CompanyName=Drusk Steel\n"_s);
    app::MainConnection::instance().configure(settings, options, archive);
    db::Database &database = app::MainConnection::instance().mainDB();
    db::ItemRepository items(database);
    items.insert({12, u"Bar 12"_s, 0.888, 12, shapes::LineCodes::ribbedBarCode()});
    items.insert({10, u"Spiral 10"_s, 0.617, 10, u"ע"_s});
    items.insert({50, u"Mesh 8 20x20"_s, 31.5, 0, shapes::LineCodes::meshCode()});
    items.insert({60, u"Spacer 5"_s, 0.12, 0, shapes::LineCodes::unitCode()});
    int shapeCode = 200;
    while (db::ShapeRepository(database).exists(shapeCode))
        ++shapeCode;
    db::ShapeRepository(database).insert({shapeCode, bentShape()});
    app::LoginLogic login([&]() -> db::Database & { return database; });
    QCOMPARE(login.attempt(QString::number(created.adminKey), u"pw"_s), app::LoginLogic::Outcome::LoggedIn);

    auto program = std::make_unique<app::MainMenu>();
    app::MainMenu &menu = *program;
    // The windows go before their database.
    const auto closing = qScopeGuard([&] {
        program.reset();
        app::MainConnection::instance().closeMain();
    });
    menu.setBackupFolder(dir.filePath(u"BkDB"_s));
    new app::WorkingWindows(
        menu, []() -> db::Database & { return app::MainConnection::instance().mainDB(); }, settings);
    menu.setLoginResult(login.result());
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // The save dialog opens in the working folder: only the file's name is typed.
    const QString pdfName = u"%1-tickets.pdf"_s.arg(QString::fromLatin1(QTest::currentDataTag()));
    const QString pdf = m_out.filePath(pdfName);
    const qint64 customerKey = 901;
    int previewPages = -1;
    double realWeight = 0;
    QList<db::OrderLine> typed;

    Keyboard k;
    k.stage(u"customer"_s);
    k.through<masterdata::CustomersWindow>([&] { k.press(&menu, "AccountsBtn"); },
                                           [&](masterdata::CustomersWindow *accounts) {
                                               k.press(accounts, "AcNewBtn");
                                               k.typeIn(accounts, "AcKeyEdit", QString::number(customerKey));
                                               k.key(Qt::Key_Return);
                                               k.typeIn(accounts, "AcNameEdit", customer);
                                               k.key(Qt::Key_Return);
                                               k.typeIn(accounts, "AcPhoneEdit", u"04-8000000"_s);
                                               k.through<masterdata::SiteDialog>(
                                                   [&] { k.press(accounts, "AddSiteBtn"); },
                                                   [&](masterdata::SiteDialog *dialog) {
                                                       k.typeIn(dialog, "SiteNameEdit", site);
                                                       k.key(Qt::Key_Return);
                                                       k.typeIn(dialog, "SiteAddrsEdit", u"Herzl 1"_s);
                                                       k.key(Qt::Key_Return);
                                                       k.typeIn(dialog, "SiteCityEdit", city);
                                                       k.press(dialog, "DoneBtn");
                                                   });
                                               k.press(accounts, "ActSaveBtn");
                                               k.escapeFrom(accounts);
                                           });

    k.stage(u"order header"_s);
    k.through<orders::OrderWindow>(
        [&] { k.press(&menu, "OrdersBtn"); },
        [&](orders::OrderWindow *form) {
            k.press(form, "NewBtn");
            k.typeIn(form, "CstmrKeyEdit", QString::number(customerKey));
            k.key(Qt::Key_Return);
            k.expectFocus(form, "CstmrNameEdit");
            k.key(Qt::Key_Return);
            k.typeIn(form, "CstmrOrderNumEdit", u"4512"_s);
            k.key(Qt::Key_Return);
            k.typeIn(form, "SiteNumEdit", u"1"_s);
            k.key(Qt::Key_Return);
            k.typeIn(form, "CstmrOrderNameEdit", applicant);
            k.press(form, "SaveBtn");

            k.through<orders::ItemEntryWindow>(
                [&] { k.press(form, "OrderItemsAddBtn"); },
                [&](orders::ItemEntryWindow *entry) {
                    const auto line = [&](const QString &item, const QString &length, const QString &amount) {
                        k.typeIn(entry, "ItemKeyEdit", item);
                        k.key(Qt::Key_Return);
                        // A mesh or a unit item has no length: Enter goes past the box.
                        k.typeIn(entry, "LenghtItemsEdit", length);
                        k.key(Qt::Key_Return);
                        k.typeIn(entry, "AmountEdit", amount);
                        k.key(Qt::Key_Return);
                    };
                    // A straight bar.
                    k.stage(u"straight bar"_s);
                    line(u"12"_s, u"6"_s, u"10"_s);
                    k.press(entry, "btnDone");
                    // A bent bar of the catalogue: its ribs confirmed in the shape editor.
                    k.stage(u"bent bar"_s);
                    line(u"12"_s, u"2"_s, u"4"_s);
                    k.typeIn(entry, "ShapeNumEdit", QString::number(shapeCode));
                    k.through<shapes::ShapeEditorDialog>(
                        [&] { k.key(Qt::Key_Return); },
                        [&](shapes::ShapeEditorDialog *editor) { k.press(editor, "DoneBtn"); });
                    k.press(entry, "btnDone");
                    // A pile cage: eight bars of 12 m, a spiral of 10 mm, 60 cm across.
                    k.stage(u"pile cage"_s);
                    line(u"12"_s, u"12"_s, u"1"_s);
                    k.typeIn(entry, "ShapeNumEdit", u"666"_s);
                    k.through<shapes::PilesCalculatorDialog>([&] { k.key(Qt::Key_Return); },
                                                             [&](shapes::PilesCalculatorDialog *piles) {
                                                                 k.typeIn(piles, "MotsCount", u"8"_s);
                                                                 k.key(Qt::Key_Return);
                                                                 k.typeIn(piles, "SperalTypeDem", u"10"_s);
                                                                 k.key(Qt::Key_Return);
                                                                 k.typeIn(piles, "EditSpralDiameter",
                                                                          u"60"_s);
                                                                 k.key(Qt::Key_Return);
                                                                 // The ring diameter and "for all" as
                                                                 // offered.
                                                                 k.expectFocus(piles, "StrengDimBox");
                                                                 k.key(Qt::Key_Return);
                                                                 k.expectFocus(piles, "StrengForAllBox");
                                                                 k.key(Qt::Key_Return);
                                                                 k.typeIn(piles, "KefofEdit", u"0"_s);
                                                                 k.key(Qt::Key_Return);
                                                                 k.typeIn(piles, "LengthInput", u"0"_s);
                                                                 k.key(Qt::Key_Return);
                                                                 k.typeIn(piles, "ForAllLength", u"15"_s);
                                                                 k.key(Qt::Key_Return);
                                                                 k.press(piles, "btnDoneBtn");
                                                             });
                    k.press(entry, "btnDone");
                    // A spiral 60 cm across: four poles, 25 turns between two, on one line of amount 100.
                    k.stage(u"spiral"_s);
                    line(u"10"_s, u"0.6"_s, u"1"_s);
                    k.typeIn(entry, "ShapeNumEdit", u"999"_s);
                    k.key(Qt::Key_Up);
                    k.through<shapes::SpiralAmountsDialog>(
                        [&] { k.key(Qt::Key_Return, Qt::ControlModifier); },
                        [&](shapes::SpiralAmountsDialog *spiral) {
                            k.typeIn(spiral, "AmodemCount", u"4"_s);
                            k.key(Qt::Key_Return);
                            k.typeIn(spiral, "SperalOnAmodCount", u"25"_s);
                            k.key(Qt::Key_Return);
                            k.press(spiral, "btnDone");
                        });
                    k.press(entry, "btnDone");
                    // A mesh and a unit item, by the piece.
                    k.stage(u"mesh and unit item"_s);
                    line(u"50"_s, QString(), u"3"_s);
                    k.press(entry, "btnDone");
                    line(u"60"_s, QString(), u"20"_s);
                    k.press(entry, "btnDone");
                    // The next line is untouched: Esc closes without a question.
                    k.expectFocus(entry, "ItemKeyEdit");
                    k.key(Qt::Key_Escape);
                });

            k.stage(u"tickets"_s);
            k.through<printing::PrintDialog>([&] { k.press(form, "PrintsBtn"); },
                                             [&](printing::PrintDialog *print) {
                                                 k.through<report::ReportPreview>(
                                                     [&] { k.press(print, "PrintBtn"); },
                                                     [&](report::ReportPreview *preview) {
                                                         previewPages = preview->pageCount();
                                                         k.through<QFileDialog>(
                                                             [&] { k.press(preview, "ExportPdfBtn"); },
                                                             [&](QFileDialog *save) {
                                                                 k.typeIn(save, "fileNameEdit", pdfName);
                                                                 k.key(Qt::Key_Return);
                                                             });
                                                         k.press(preview, "CloseBtn");
                                                     });
                                                 k.escapeFrom(print);
                                             });

            k.stage(u"loading document"_s);
            // The lines as typed, before the scale's weight is spread over some of them.
            if (const auto key = db::OrderRepository(database).lastKey())
                typed = db::OrderRepository(database).lines(*key);
            // A loading document of the first three lines: Space marks the first, Shift+Down adds the next
            // two; the scale's weight is typed in, and the printout declined.
            k.through<orders::LoadingDocumentsWindow>(
                [&] { k.press(form, "WeightDocBtn"); },
                [&](orders::LoadingDocumentsWindow *weighing) {
                    k.expectFocus(weighing, "ItemsListGrid");
                    k.key(Qt::Key_Space);
                    k.key(Qt::Key_Down, Qt::ShiftModifier);
                    k.key(Qt::Key_Down, Qt::ShiftModifier);
                    // The scale weighs 10% above the lines: the window asks about the difference (yes);
                    // then whether to print the new document (no), and closes.
                    k.answer(
                        weighing,
                        [&] {
                            k.through<orders::ScaleWeightDialog>(
                                [&] { k.press(weighing, "DoneBtn"); },
                                [&](orders::ScaleWeightDialog *real) {
                                    realWeight = std::round(1.1 * shownNumber(real, "WSelectedLbl"));
                                    k.typeIn(real, "WInputEdit", QString::number(realWeight));
                                    k.answer(
                                        real, [&] { k.press(real, "DoneBtn"); }, true);
                                });
                        },
                        false);
                });
            k.escapeFrom(form);
        });
    QVERIFY2(!k.failed(), qPrintable(k.failure()));
    static const char *const ways[] = {
        "", " (a button showing no key reached by Tab, keys the windows took unshown used)",
        " (every button reached by Tab)"};
    qInfo("%s: the whole order took %d keys (%d typing the data, %d commands and moves)%s",
          QTest::currentDataTag(), k.count(), k.typed(), k.count() - k.typed(), ways[int(k.way())]);
    if (!k.tabs().isEmpty())
        qInfo("Tabs to reach a button: %s", qPrintable(k.tabs().join(u", "_s)));

    // What the keys made.
    const auto account = db::AccountRepository(database, db::AccountKind::Customer).find(customerKey);
    QVERIFY(account);
    QCOMPARE(account->name, customer);
    const QList<masterdata::Site> sites = masterdata::SiteLine::readMemo(account->siteListInfo);
    QCOMPARE(sites.size(), 1);
    QCOMPARE(sites.first().name, site);
    QCOMPARE(sites.first().city, city);

    db::OrderRepository orders(database);
    const auto orderKey = orders.lastKey();
    QVERIFY(orderKey);
    const auto header = orders.find(*orderKey);
    QCOMPARE(header->cstmrKey, customerKey);
    QCOMPARE(header->cstmrName, customer);
    QCOMPARE(header->cstmrOrderNum, qint64(4512));
    QCOMPARE(header->cstmrOrderName, applicant);
    QCOMPARE(header->siteNum, 1);
    QCOMPARE(header->siteName, site);
    QCOMPARE(header->siteCity, city);

    // The lines as typed, with the weights of their kinds.
    QCOMPARE(typed.size(), 6);
    const QList<int> shapesOfLines{0, shapeCode, 666, 999, 888, 889};
    for (int i = 0; i < typed.size(); ++i)
        QCOMPARE(typed.at(i).shapeNum, shapesOfLines.at(i));
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    QVERIFY(near(typed.at(0).weight, 6 * 10 * 0.888));
    QVERIFY(near(typed.at(1).weight, 2 * 4 * 0.888));
    // Eight bars of 12 m, and the spiral: 80 turns of 60 cm over 1200 cm, at 0.617 kg/m.
    const double spiralM = std::sqrt(std::pow(80 * M_PI * 60, 2) + std::pow(1200.0, 2)) * 0.01;
    QVERIFY2(near(typed.at(2).weight, 8 * 12 * 0.888 + 0.617 * std::round(spiralM * 100) / 100),
             qPrintable(QString::number(typed.at(2).weight)));
    QCOMPARE(typed.at(3).amount, 100.0);
    QCOMPARE(typed.at(3).shapeInfo.split(u"\r\n"_s).value(1), u"4    25   "_s);
    QVERIFY(typed.at(3).weight > 0);
    QVERIFY(near(typed.at(4).weight, 3 * 31.5));
    QVERIFY(near(typed.at(5).weight, 20 * 0.12));

    // The loading document: the first three lines, closed, weighing together what the scale said; the
    // others as they were.
    const QList<db::OrderLine> lines = orders.lines(*orderKey);
    QCOMPARE(lines.size(), 6);
    const qint64 wKey = lines.at(0).wKey;
    QVERIFY(wKey > 0);
    const auto document = orders.loadingDocument(wKey);
    QVERIFY(document);
    QCOMPARE(document->workerNum, int(created.adminKey));
    QCOMPARE(document->wDate, base::Clock::today());
    double loaded = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).wKey, i < 3 ? wKey : qint64(-1));
        QCOMPARE(lines.at(i).cFlag, i < 3 ? int(shapes::LineCodes::Closed) : int(shapes::LineCodes::New));
        if (i < 3)
            loaded += lines.at(i).weight;
        else
            QCOMPARE(lines.at(i).weight, typed.at(i).weight);
    }
    QVERIFY2(near(loaded, realWeight),
             qPrintable(QString::number(loaded) + u" of "_s + QString::number(realWeight)));
    QCOMPARE(header->totalWeight, db::OrderRepository::roundedTotal(orders.sums(*orderKey).sum));

    // The tickets: the PDF has the pages the preview showed, a ticket for every line, and the order is
    // stamped as printed.
    QVERIFY(QFile::exists(pdf));
    QVERIFY(previewPages > 0);
    QCOMPARE(pdfPages(pdf), previewPages);
    const QString text = pdfText(pdf);
    for (const db::OrderLine &l : lines)
        QVERIFY2(text.contains(QString::number(l.ordrItemsKey)), qPrintable(QString::number(l.ordrItemsKey)));
    QVERIFY(orders.find(*orderKey)->cardPrintDate.isValid());
}

QTEST_MAIN(TestKeyboardOrder)
#include "test_keyboard_order.moc"
