// Every window of the program, in Hebrew, Arabic and English, built as the program builds them on a
// database filled with the demo data, looked at as the user first sees it: every command button on
// screen shows a key, no two buttons on screen share a key (nor one of the window's own shortcuts) or an
// Alt letter, and every control that takes input is in the Tab chain and is reached by pressing Tab
// from where the window puts the focus.
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/DatabaseInitializer.h"
#include "app/MainConnection.h"
#include "app/SampleData.h"
#include "app/ui/FirstRunDialog.h"
#include "app/ui/LanguageManager.h"
#include "app/ui/LoginDialog.h"
#include "app/ui/MainMenu.h"
#include "app/ui/SettingsDialog.h"
#include "app/ui/SplashWindow.h"
#include "app/ui/UsersDialog.h"
#include "app/ui/WorkingWindows.h"
#include "base/CurrentUser.h"
#include "base/PasswordHash.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "cutting/CuttingPlan.h"
#include "cutting/ui/CuttingPlanWindow.h"
#include "cutting/ui/RemnantsWindow.h"
#include "db/AccountRepository.h"
#include "db/OrderRepository.h"
#include "db/ShapeRepository.h"
#include "exchange/ui/ExchangeWindows.h"
#include "exchange/ui/MailAccountDialog.h"
#include "exchange/ui/MailProgressWindow.h"
#include "exchange/ui/OrderExportDialog.h"
#include "exchange/ui/OrderImportDialog.h"
#include "exchange/ui/SendMailDialog.h"
#include "importing/ui/ImportWindow.h"
#include "masterdata/Site.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/CustomersWindow.h"
#include "masterdata/ui/ItemsWindow.h"
#include "masterdata/ui/MasterDataWindows.h"
#include "masterdata/ui/ProcurementWindow.h"
#include "masterdata/ui/SiteDialog.h"
#include "masterdata/ui/SiteLookupDialog.h"
#include "masterdata/ui/SuppliersWindow.h"
#include "orders/ui/ChangeWeightDialog.h"
#include "orders/ui/CopyLinesDialog.h"
#include "orders/ui/ItemEntryWindow.h"
#include "orders/ui/LoadingDocumentsWindow.h"
#include "orders/ui/OrderSearchDialog.h"
#include "orders/ui/OrderWindow.h"
#include "orders/ui/OrderWindows.h"
#include "orders/ui/ScaleWeightDialog.h"
#include "printing/ui/DateToOrderNumberDialog.h"
#include "printing/ui/PrintDialog.h"
#include "report/DemoReport.h"
#include "report/ui/ReportPreview.h"
#include "shapes/LineCodes.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"
#include "shapes/ui/PilesCalculatorDialog.h"
#include "shapes/ui/RibDialog.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "shapes/ui/ShapePickerDialog.h"
#include "shapes/ui/SpiralAmountsDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using widgets::CommandKeys;

namespace {

QString nameOf(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        name += u" \""_s + b->text() + u'"';
    return name;
}

// A part of a compound control (a spin box's arrows, a combo box's edit, a calendar's or a tab bar's
// buttons, a scroll area's bars and corner, a grid's headers), not a control of its own.
bool internalPart(const QWidget *w, const QWidget *window)
{
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p && p != window; child = p, p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QLineEdit *>(p) ||
            qobject_cast<const QTabBar *>(p) || qobject_cast<const QHeaderView *>(p) ||
            qobject_cast<const QScrollBar *>(p))
            return true;
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p);
            area && child != area->viewport())
            return true;
    }
    return false;
}

// The controls of the window itself (not of a window it owns) that the user sees and may use.
template <typename T> QList<T *> controls(QWidget *window, bool enabledOnly)
{
    QList<T *> found;
    for (T *w : window->findChildren<T *>()) {
        if (w->window() != window || !w->isVisible() || internalPart(w, window))
            continue;
        if (enabledOnly && !w->isEnabled())
            continue;
        found << w;
    }
    return found;
}

QList<QAbstractButton *> commandButtons(QWidget *window, bool enabledOnly)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : controls<QAbstractButton>(window, enabledOnly)) {
        if (qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b))
            buttons << b;
    }
    return buttons;
}

// The Alt letter of a text ("&Save" -> 's'); none for "&&" or no ampersand.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// A control that takes input; read-only fields and grids the user can neither select in nor edit only show.
bool takesInput(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return true;
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return !t->isReadOnly();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return !t->isReadOnly();
    if (qobject_cast<QHeaderView *>(w))
        return false;
    if (auto *v = qobject_cast<QAbstractItemView *>(w))
        return v->selectionMode() != QAbstractItemView::NoSelection ||
               v->editTriggers() != QAbstractItemView::NoEditTriggers;
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->isCheckable();
    return false;
}

// Where the keyboard goes when the control is given the focus.
QWidget *focusTarget(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The window's own shortcuts and actions (not those a key binds to a button) that are live now.
QList<QKeySequence> windowShortcuts(QWidget *window)
{
    QList<QKeySequence> keys;
    for (QShortcut *s : window->findChildren<QShortcut *>()) {
        auto *owner = qobject_cast<QWidget *>(s->parent());
        if (!s->isEnabled() || !owner || owner->window() != window || !owner->isVisible())
            continue;
        if (qobject_cast<QAbstractButton *>(owner) &&
            CommandKeys::keyOf(static_cast<QAbstractButton *>(owner)) == s->key())
            continue;
        keys << s->key();
    }
    QList<QWidget *> owners{window};
    owners += window->findChildren<QWidget *>();
    for (QWidget *owner : owners) {
        if (owner->window() != window || !owner->isVisible())
            continue;
        for (QAction *a : owner->actions()) {
            if (a->isEnabled() && a->shortcutContext() != Qt::WidgetShortcut)
                keys += a->shortcuts();
        }
    }
    return keys;
}

// True when the button's key is a shortcut of its own (bound), not one it only shows.
bool boundKey(QAbstractButton *button)
{
    const QKeySequence key = CommandKeys::keyOf(button);
    const auto own = button->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly);
    return std::any_of(own.cbegin(), own.cend(), [&](const QShortcut *s) { return s->key() == key; });
}

// Everything wrong with the window's keys as it stands on screen.
QStringList keyProblems(QWidget *window)
{
    QStringList problems;
    const QList<QAbstractButton *> shown = commandButtons(window, false);
    // A button greyed out now (Save before a change) is enabled by the work in the window: it needs
    // its key as well.
    for (QAbstractButton *b : shown) {
        if (CommandKeys::keyOf(b).isEmpty())
            problems << u"button without a key: "_s + nameOf(b) +
                            (b->isEnabled() ? u""_s : u" (disabled now)"_s);
    }
    QMultiHash<QKeySequence, QAbstractButton *> byKey;
    for (QAbstractButton *b : shown) {
        if (const QKeySequence key = CommandKeys::keyOf(b); !key.isEmpty())
            byKey.insert(key, b);
    }
    const QList<QKeySequence> ownKeys = windowShortcuts(window);
    for (const QKeySequence &key : byKey.uniqueKeys()) {
        const QList<QAbstractButton *> same = byKey.values(key);
        if (same.size() > 1) {
            QStringList names;
            for (QAbstractButton *b : same)
                names << nameOf(b);
            names.sort();
            problems << u"key %1 on %2 buttons at once: %3"_s.arg(
                key.toString(), QString::number(same.size()), names.join(u", "_s));
        }
        // A button that only shows a key the window handles itself (Esc, the item form's F2) is meant to
        // meet the window's own shortcut; a bound key beside another shortcut silences both.
        for (QAbstractButton *b : same) {
            if (ownKeys.contains(key) && boundKey(b))
                problems << u"key %1 of %2 is also a shortcut of the window"_s.arg(key.toString(), nameOf(b));
        }
    }
    // Alt letters of every text that carries one: buttons, check and radio boxes, labels of a field,
    // group titles.
    QMultiHash<QChar, QString> letters;
    for (QAbstractButton *b : controls<QAbstractButton>(window, false))
        if (const QChar m = mnemonic(b->text()); !m.isNull())
            letters.insert(m, nameOf(b));
    for (QLabel *l : controls<QLabel>(window, false))
        if (const QChar m = mnemonic(l->text()); !m.isNull() && l->buddy())
            letters.insert(m, l->objectName() + u" \""_s + l->text() + u'"');
    for (QGroupBox *g : controls<QGroupBox>(window, false))
        if (const QChar m = mnemonic(g->title()); !m.isNull())
            letters.insert(m, g->objectName() + u" \""_s + g->title() + u'"');
    for (const QChar letter : letters.uniqueKeys()) {
        QStringList names = letters.values(letter);
        if (names.size() > 1) {
            names.sort();
            problems << u"Alt+%1 on %2"_s.arg(letter.toUpper(), names.join(u", "_s));
        }
    }
    return problems;
}

// The radio buttons that act as one control: Tab enters the group at its checked button and the arrows
// move inside it (Qt takes Tab from the others).
QList<QAbstractButton *> radioGroup(QAbstractButton *radio)
{
    if (radio->group())
        return radio->group()->buttons();
    QList<QAbstractButton *> group;
    if (radio->autoExclusive() && radio->parentWidget()) {
        for (QAbstractButton *b :
             radio->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && b->isCheckable() && qobject_cast<QRadioButton *>(b))
                group << b;
    }
    return group.isEmpty() ? QList<QAbstractButton *>{radio} : group;
}

// The Tab walk: from the control the window gives the focus, Tab after Tab, round to it again. Every
// control that takes input must lie on the way and take the focus from Tab; a control that keeps Tab
// for itself (a grid stepping through its cells, an editor typing a tab) ends the walk. A date box
// steps through its day, month and year first, as Qt's date boxes do.
QStringList tabProblems(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> inputs;
    for (QWidget *w : controls<QWidget>(window, true)) {
        if (!takesInput(w))
            continue;
        inputs << w;
        bool tabFocus = focusTarget(w)->focusPolicy() & Qt::TabFocus;
        if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            const auto group = radioGroup(radio);
            tabFocus = std::any_of(group.cbegin(), group.cend(), [](const QAbstractButton *b) {
                return b->isEnabled() && b->isVisible() && (b->focusPolicy() & Qt::TabFocus);
            });
        }
        if (!tabFocus)
            problems << u"takes no focus from Tab: "_s + nameOf(w);
    }
    // The Tab stops as the focus chain lists them (a compound control once), to know when the walk has
    // gone round.
    QSet<QWidget *> targets;
    for (QWidget *w = window->nextInFocusChain(); w && w != window && targets.size() < 2000;
         w = w->nextInFocusChain()) {
        if (w->window() == window && w->isVisible() && w->isEnabled() && !internalPart(w, window) &&
            (focusTarget(w)->focusPolicy() & Qt::TabFocus))
            targets.insert(focusTarget(w));
    }
    const int stops = int(targets.size());
    QWidget *start = QApplication::focusWidget();
    if (!start || start->window() != window) {
        // Nothing has the focus: the first Tab gives it to the first stop.
        QTest::keyClick(window, Qt::Key_Tab);
        start = QApplication::focusWidget();
    }
    if (!start || start->window() != window) {
        if (!inputs.isEmpty())
            problems << u"no control takes the focus"_s;
        return problems;
    }
    QList<QWidget *> visited{start};
    QWidget *current = start;
    int sections = 8;
    for (int presses = 0; presses < stops + 3 * 8; ++presses) {
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window) {
            problems << u"Tab from %1 takes the focus out of the window"_s.arg(nameOf(current));
            break;
        }
        if (now == current) {
            if (qobject_cast<QAbstractSpinBox *>(current) && sections-- > 0)
                continue;
            if (stops <= 1)
                break;
            // Harmless when nothing else takes input (a lookup's list with its buttons).
            const bool others = std::any_of(inputs.cbegin(), inputs.cend(), [&](QWidget *w) {
                return w != current && focusTarget(w) != current && !current->isAncestorOf(w);
            });
            if (!others)
                break;
            problems << u"Tab stays in %1: the other fields cannot be reached from it"_s.arg(nameOf(current));
            // Past it by hand, to see whether the rest of the chain is sound.
            QWidget *next = current->nextInFocusChain();
            while (next && next != current &&
                   (next->window() != window || current->isAncestorOf(next) || !targets.contains(next)))
                next = next->nextInFocusChain();
            if (!next || next == current || next == start)
                break;
            next->setFocus(Qt::TabFocusReason);
            now = QApplication::focusWidget();
            if (now != next)
                break;
        }
        if (now == start)
            break;
        visited << now;
        current = now;
        sections = 8;
    }
    const auto isVisited = [&](QWidget *w) {
        const QWidget *target = focusTarget(w);
        return std::any_of(visited.cbegin(), visited.cend(),
                           [&](const QWidget *v) { return v == w || v == target || w->isAncestorOf(v); });
    };
    for (QWidget *w : inputs) {
        bool reached = isVisited(w);
        if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            const auto group = radioGroup(radio);
            reached =
                std::any_of(group.cbegin(), group.cend(), [&](QAbstractButton *b) { return isVisited(b); });
        }
        if (!reached)
            problems << u"not reached by Tab: "_s + nameOf(w);
    }
    return problems;
}

struct Language
{
    app::Language language;
    const char *tag;
};
const Language Languages[] = {
    {app::Language::Hebrew, "he"}, {app::Language::Arabic, "ar"}, {app::Language::English, "en"}};

} // namespace

class TestKeyboardWalk final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

    QTemporaryDir m_dir;
    db::ConnectionOptions m_options;
    std::unique_ptr<db::Database> m_db;
    base::Settings m_settings;
    qint64 m_order = 0;
    qint64 m_line = 0;
    db::Account m_customer;
    int m_shape = 0;
    std::unique_ptr<report::DemoReport> m_demoReport;
    // The program as it stands after a login in one language: the menu owns every window.
    std::unique_ptr<app::MainMenu> m_menu;
    app::WorkingWindows *m_windows = nullptr;
    int m_language = -1;

    using Opener = std::function<QWidget *(TestKeyboardWalk &, std::vector<std::unique_ptr<QObject>> &)>;
    static const QList<std::pair<QString, Opener>> &windows();

    void buildProgram(app::Language language);
    QWidget *prepareCartPrint();

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void checksFindFaults();
    void walk_data();
    void walk();
};

void TestKeyboardWalk::initTestCase()
{
    // The offscreen platform's note on every window shown says nothing about the windows.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(u"propagateSizeHints"_s))
            previous(type, context, text);
    });
    widgets::CommandKeys::install(qApp);
    base::PasswordHash::useMinimumCostForTests();
    m_options.filePath = m_dir.filePath(u"Data/Data.ndb"_s);
    m_options.password = u"12345678901"_s;
    db::ConnectionOptions archive = m_options;
    archive.filePath = m_dir.filePath(u"Data/ArchData.ndb"_s);
    app::NewDatabaseRequest request;
    request.companyName = u"Drusk Steel"_s;
    request.adminName = u"Admin"_s;
    request.adminPassword = u"pw"_s;
    app::DatabaseInitializer::create(m_options, archive, request);
    m_db = db::Database::open(m_options);
    app::SampleData::fill(*m_db, app::SampleData::demoSize(), 11);
    m_settings = base::Settings::fromText(u"CompanyName=Drusk Steel\n"_s);
    app::MainConnection::instance().configure(m_settings, m_options, archive);

    // An order with lines and a customer with sites, for the windows that show one.
    db::OrderRepository orders(*m_db);
    for (auto key = orders.lastKey(); key; key = orders.priorKey(*key)) {
        const auto lines = orders.lines(*key);
        if (lines.size() >= 3) {
            m_order = *key;
            m_line = lines.first().ordrItemsKey;
            break;
        }
    }
    QVERIFY(m_order > 0);
    db::AccountRepository customers(*m_db, db::AccountKind::Customer);
    for (auto key = customers.firstKey(); key; key = customers.nextKey(*key)) {
        const auto customer = customers.find(*key);
        if (customer && masterdata::SiteLine::readMemo(customer->siteListInfo).size() >= 2) {
            m_customer = *customer;
            break;
        }
    }
    QVERIFY(m_customer.key > 0);
    for (int code : db::ShapeRepository(*m_db).codes()) {
        if (code > 0 && code < 600) {
            m_shape = code;
            break;
        }
    }
    QVERIFY(m_shape > 0);
}

void TestKeyboardWalk::cleanupTestCase()
{
    m_menu.reset();
    m_db.reset();
    app::MainConnection::instance().closeMain();
    app::LanguageManager::apply(app::Language::English);
}

void TestKeyboardWalk::buildProgram(app::Language language)
{
    if (m_language == int(language))
        return;
    m_menu.reset();
    app::LanguageManager::apply(language);
    m_language = int(language);
    m_menu = std::make_unique<app::MainMenu>();
    m_menu->setBackupFolder(m_dir.filePath(u"BkDB"_s));
    m_windows = new app::WorkingWindows(
        *m_menu, []() -> db::Database & { return app::MainConnection::instance().mainDB(); }, m_settings);
    m_menu->setLoginResult({u"y"_s, 1, u"Admin"_s, base::UserRights::fullRights()});
}

QWidget *TestKeyboardWalk::prepareCartPrint()
{
    // As the order form's print tool fills it.
    auto &w = m_windows->cartPrint();
    w.setOrderNum(QString::number(m_order));
    w.setTitles({m_settings.companyName(), m_customer.name});
    QList<widgets::ColourList::Entry> colours;
    for (int i = 0; i < shapes::LineCodes::TicketColourCount; ++i)
        colours.append({shapes::LineCodes::ticketColourText(i), shapes::LineCodes::ticketColour(i)});
    w.setColours(colours);
    w.setStatusNames(shapes::LineCodes::statusTexts());
    return &w;
}

// Each window opened as its opener in the program prepares it; returns the window to look at. Windows
// that live only for one showing are kept in `owned` until the look is over.
const QList<std::pair<QString, TestKeyboardWalk::Opener>> &TestKeyboardWalk::windows()
{
    using Owned = std::vector<std::unique_ptr<QObject>>;
    static const QList<std::pair<QString, Opener>> list = {
        {u"frmMainMenu"_s, [](TestKeyboardWalk &t, Owned &) -> QWidget * { return t.m_menu.get(); }},
        {u"frmStartup"_s,
         [](TestKeyboardWalk &, Owned &owned) -> QWidget * {
             auto *w = new app::SplashWindow;
             owned.emplace_back(w);
             return w;
         }},
        {u"frmUserLogin"_s,
         [](TestKeyboardWalk &t, Owned &owned) -> QWidget * {
             auto *w = new app::LoginDialog(t.m_options);
             owned.emplace_back(w);
             return w;
         }},
        {u"FirstRunDialog"_s,
         [](TestKeyboardWalk &t, Owned &owned) -> QWidget * {
             auto *w = new app::FirstRunDialog(base::Settings(), t.m_dir.filePath(u"new/Bendwright.ini"_s));
             owned.emplace_back(w);
             return w;
         }},
        {u"frmSttings"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * { return &t.m_windows->settingsWindow(); }},
        {u"frmUsers"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->users();
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmAccounts"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().accounts();
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmSpaks"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().spaks();
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmSiteAddEdit"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().siteAddEdit();
             w.setSite(masterdata::SiteLine::readMemo(t.m_customer.siteListInfo).first());
             return &w;
         }},
        {u"frmSiteSearch"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().siteSearch();
             w.loadSites(t.m_customer.siteListInfo);
             return &w;
         }},
        {u"frmAccountSearch"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().accountSearch();
             w.setTag(0);
             return &w;
         }},
        {u"frmItems catalogue"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().items();
             w.setTag(0);
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmItems picker"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().items();
             w.setTag(1);
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmProcurement"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->masterData().procurement();
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmOrders"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().orders();
             w.setReadOnly(false);
             return &w;
         }},
        {u"frmOrderItemsAdd add"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().itemEntry();
             w.setOrder(t.m_order);
             w.setTag(0);
             w.setCurrentLine(t.m_line);
             w.setPackAuto(false, false);
             return &w;
         }},
        {u"frmOrderItemsAdd edit"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().itemEntry();
             w.setOrder(t.m_order);
             w.setTag(1);
             w.setCurrentLine(t.m_line);
             w.setPackAuto(false, false);
             return &w;
         }},
        {u"frmChngAddItems"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto *w = t.m_windows->orderWindows().itemEntry().findChild<orders::ChangeWeightDialog *>();
             w->prepare(u"120"_s, true, true);
             return w;
         }},
        {u"frmCopyItems"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().copyItems();
             w.setSourceOrder(QString::number(t.m_order));
             return &w;
         }},
        {u"frmWeightDoc"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().weightDoc();
             w.setOrder({QString::number(t.m_order), 0});
             return &w;
         }},
        {u"frmRealWDoc"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().weightDoc().realWeightDialog();
             w.prepare(u"1"_s, 2, u"400"_s, 400, true);
             return &w;
         }},
        {u"frmOrderSearch"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().orderSearch();
             w.setTag(0);
             return &w;
         }},
        {u"frmOrderSearch selection"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().orderSearch();
             w.setTag(1);
             return &w;
         }},
        {u"frmShapesList"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * { return &t.m_windows->orderWindows().shapesList(); }},
        {u"frmShapes catalogue"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->shapesEditor();
             w.setCatalogueMode(false);
             return &w;
         }},
        {u"frmShapes order"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->shapesEditor();
             shapes::ShapeOrderRequest request;
             request.text = db::ShapeRepository(*t.m_db).find(t.m_shape)->linesInfo;
             request.barLengthM = u"2"_s;
             request.amount = u"4"_s;
             request.diameter = u"12"_s;
             request.shapeNumber = t.m_shape;
             w.prepareOrderMode(request);
             return &w;
         }},
        {u"frmAddUpDate"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &editor = t.m_windows->shapesEditor();
             editor.setCatalogueMode(false);
             editor.show();
             auto *w = editor.findChild<shapes::RibDialog *>();
             w->prepareAdd();
             return w;
         }},
        {u"frmPiles"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().piles();
             w.prepare(1200, shapes::ShapeText::newPileShapeText(), u"666"_s);
             return &w;
         }},
        {u"frmSperalAmounts"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->orderWindows().spiralAmounts();
             w.prepare(4, 25);
             return &w;
         }},
        {u"frmCartPrint"_s, [](TestKeyboardWalk &t, Owned &) -> QWidget * { return t.prepareCartPrint(); }},
        {u"frmCartPrint range and line filter"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             // A range of orders (with the advanced selection) and the filter by a line column instead
             // of the package range: the boxes ticked as the user ticks them.
             QWidget *w = t.prepareCartPrint();
             w->show();
             w->activateWindow();
             if (!QTest::qWaitForWindowActive(w))
                 return nullptr;
             for (const char *name : {"SumAllCheckBox", "SearchCheckBox"}) {
                 auto *box = w->findChild<QCheckBox *>(QString::fromLatin1(name));
                 box->setFocus(Qt::TabFocusReason);
                 QTest::keyClick(box, Qt::Key_Space);
             }
             w->findChild<QLineEdit *>(u"OrderNum"_s)->setFocus(Qt::TabFocusReason);
             return w;
         }},

        {u"frmDateToDocNum"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->dateToDocNum();
             w.setMode(1);
             return &w;
         }},
        {u"frmCuttingPlan"_s,
         [](TestKeyboardWalk &t, Owned &owned) -> QWidget * {
             const cutting::PlanScope scope{t.m_order, t.m_order, std::nullopt};
             auto *w = new cutting::CuttingPlanWindow(
                 cutting::PlanSettings{},
                 [&t, scope](const cutting::PlanSettings &s) {
                     return cutting::CuttingPlanner::makePlan(*t.m_db, scope, s, shapes::MandrelDiameters{});
                 },
                 [](const cutting::CuttingPlan &) {}, t.m_menu.get());
             owned.emplace_back(w);
             w->setScopeText(u"Order %1"_s.arg(t.m_order));
             w->setRemnantsOpener([] {});
             w->makePlan();
             return w;
         }},
        {u"frmRemnants"_s,
         [](TestKeyboardWalk &t, Owned &owned) -> QWidget * {
             auto *w =
                 new cutting::RemnantsWindow([&t]() -> db::Database & { return *t.m_db; }, t.m_menu.get());
             owned.emplace_back(w);
             return w;
         }},
        {u"ReportPreview"_s,
         [](TestKeyboardWalk &t, Owned &owned) -> QWidget * {
             // The one preview of tickets, order sheets, loading documents, orders lists and the shapes
             // catalogue; on a middle page, so that every page button is live.
             if (!t.m_demoReport)
                 t.m_demoReport = std::make_unique<report::DemoReport>(120);
             auto *w = new report::ReportPreview(t.m_demoReport->report(), t.m_menu.get());
             owned.emplace_back(w);
             if (!w->prepare() || w->pageCount() < 3)
                 return nullptr;
             w->showPage(1);
             return w;
         }},
        {u"frmEMail"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * { return &t.m_windows->exchangeWindows().email(); }},
        {u"frmSendMail"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->exchangeWindows().sendMail();
             w.setRecipient(u"orders@steel.example"_s);
             w.setSubject(u"Res.(Drusk Steel)"_s);
             w.setMessage(u"To: פלדות הצפון"_s);
             return &w;
         }},
        {u"TSendMailPros"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto *w = t.m_menu->findChild<exchange::MailProgressWindow *>();
             w->started(u"orders@steel.example"_s);
             w->status(u"220 ready"_s);
             return w;
         }},
        {u"frmOrderExport"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->exchangeWindows().orderExport();
             w.setCall({t.m_settings.companyName(), QString::number(t.m_order), t.m_customer.name, u"מגדל"_s,
                        u"הרצל 1"_s},
                       {t.m_settings.companyName(), u"transfer key"_s, t.m_dir.path(), QString(), QString()});
             return &w;
         }},
        {u"frmOrderImport"_s,
         [](TestKeyboardWalk &t, Owned &) -> QWidget * {
             auto &w = t.m_windows->exchangeWindows().orderImport();
             w.setHeader({u"Steel North"_s, u"4512"_s, t.m_customer.name, u"מגדל"_s, u"הרצל 1"_s},
                         QString::number(t.m_order));
             return &w;
         }},
        {u"frmImport"_s,
         [](TestKeyboardWalk &t, Owned &owned) -> QWidget * {
             static const shapes::MandrelDiameters mandrels;
             auto *w = new importing::ImportWindow(*t.m_db, mandrels, t.m_menu.get());
             owned.emplace_back(w);
             w->setOrder(t.m_order);
             // A machine file of one bar and one refused record, so the grid has rows of both kinds.
             QFile file(t.m_dir.filePath(u"walk.abs"_s));
             if (file.open(QIODevice::WriteOnly))
                 file.write("BF2D@Hl1000@n1@d8@Gl1000@w0@C84@\r\nBF3D@Hl1000@n1@d8@C84@\r\n");
             file.close();
             w->openFile(file.fileName());
             return w;
         }},
    };
    return list;
}

// The checks on a window made with one fault of each kind beside sound controls: each fault is named,
// and nothing sound is.
void TestKeyboardWalk::checksFindFaults()
{
    QDialog window;
    window.setObjectName(u"Faults"_s);
    auto *layout = new QVBoxLayout(&window);
    const auto add = [&](auto *w, const QString &name) {
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    };
    auto *first = add(new QLineEdit, u"First"_s);
    auto *date = add(new QDateEdit, u"Date"_s);
    for (int i = 0; i < 3; ++i)
        add(new QRadioButton(u"Choice"_s), u"Choice%1"_s.arg(i))->setChecked(i == 1);
    add(new QLineEdit, u"Unreachable"_s)->setFocusPolicy(Qt::ClickFocus);
    QStandardItemModel model(3, 3);
    auto *grid = add(new QTableView, u"Grid"_s);
    grid->setModel(&model);
    grid->setTabKeyNavigation(true);
    add(new QLineEdit, u"AfterGrid"_s);
    auto *plain = add(new QPushButton(u"Plain"_s), u"Plain"_s);
    CommandKeys::bind(add(new QPushButton(u"One"_s), u"One"_s), Qt::Key_F5);
    CommandKeys::bind(add(new QPushButton(u"Two"_s), u"Two"_s), Qt::Key_F5);
    CommandKeys::bind(add(new QPushButton(u"&Save"_s), u"Save"_s), Qt::Key_F10);
    CommandKeys::bind(add(new QPushButton(u"&send"_s), u"Send"_s), QKeySequence(Qt::CTRL | Qt::Key_S));
    CommandKeys::bind(add(new QPushButton(u"Find"_s), u"Find"_s), Qt::Key_F7);
    new QShortcut(QKeySequence(Qt::Key_F7), &window);
    // A key the window handles itself, shown on its button: no clash.
    CommandKeys::showKey(add(new QPushButton(u"Handled"_s), u"Handled"_s), Qt::Key_F3);
    new QShortcut(QKeySequence(Qt::Key_F3), &window);
    auto *hidden = add(new QPushButton(u"Hidden"_s), u"Hidden"_s);
    hidden->hide();
    Q_UNUSED(plain);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QVERIFY(date->isEnabled());

    QStringList problems = keyProblems(&window) + tabProblems(&window);
    problems.sort();
    const QStringList expected{
        u"Alt+S on Save \"&Save\", Send \"&send\""_s,
        u"Tab stays in Grid: the other fields cannot be reached from it"_s,
        u"button without a key: Plain \"Plain\""_s,
        u"key F5 on 2 buttons at once: One \"One\", Two \"Two\""_s,
        u"key F7 of Find \"Find\" is also a shortcut of the window"_s,
        u"not reached by Tab: Unreachable"_s,
        u"takes no focus from Tab: Unreachable"_s,
    };
    QCOMPARE(problems, expected);

    // A list that keeps Tab for its cells, alone with its buttons, hides nothing.
    QDialog lookup;
    auto *list = new QTableView(&lookup);
    list->setModel(&model);
    list->setTabKeyNavigation(true);
    auto *choose = new QPushButton(u"Choose"_s, &lookup);
    CommandKeys::bind(choose, Qt::Key_F10);
    auto *lookupLayout = new QVBoxLayout(&lookup);
    lookupLayout->addWidget(list);
    lookupLayout->addWidget(choose);
    lookup.show();
    lookup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&lookup));
    list->setFocus();
    QCOMPARE(keyProblems(&lookup) + tabProblems(&lookup), QStringList());
}

void TestKeyboardWalk::walk_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("window");
    for (const Language &l : Languages) {
        for (const auto &[name, opener] : windows())
            QTest::addRow("%s %s", l.tag, qPrintable(name)) << int(l.language) << name;
    }
}

void TestKeyboardWalk::walk()
{
    QFETCH(int, language);
    QFETCH(QString, window);
    buildProgram(app::Language(language));
    // A window that speaks up on showing (nothing to list, a question) must not stop the walk.
    widgets::MessageCatcher messages;
    std::vector<std::unique_ptr<QObject>> owned;
    Opener open;
    for (const auto &[name, opener] : windows())
        if (name == window)
            open = opener;
    QWidget *w = open(*this, owned);
    QVERIFY2(w, "the window could not be prepared");
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    QVERIFY2(w->isVisible(), qPrintable(window + u" closed itself: "_s + messages.texts().join(u" | "_s)));

    const QString where =
        window + u" ["_s + QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0) + u"]: "_s;
    QStringList problems = keyProblems(w);
    problems += tabProblems(w);

    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else if (w != m_menu.get())
        w->close();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_menu.get() && top->isVisible())
            top->hide();
    // One line each: a long failure message would be cut short.
    for (const QString &problem : std::as_const(problems))
        qWarning("%s", qPrintable(where + problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + u" problems, listed above"_s));
}

QTEST_MAIN(TestKeyboardWalk)
#include "test_keyboard_walk.moc"
