/*
 * Drives the main menu with real clicks and key presses and checks how it reacts to the rights
 * string of the logged-in user, to function keys, to the interface language and to the state of
 * the database. The menu cases share one path: point a fresh menu at a backup folder inside a
 * temporary directory, hand it a login result, usually show it, then act on buttons found by
 * object name. Cases that need data fill a scratch database first, connect the process-wide
 * MainConnection to it and close that connection at the end. The language is application-wide too,
 * so a case that changes it has to put English back for the others.
 */
#include "TestClock.h"
#include "TestDatabases.h"
#include "app/MainConnection.h"
#include "app/TicketPrinterSetting.h"
#include "app/ui/LanguageManager.h"
#include "app/ui/MainMenu.h"
#include "app/ui/StartupSequence.h"
#include "app/ui/WorkingWindows.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/SchemaSetup.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// In the order of their right positions 1, 2, 3, 4, 5, 6, 9, 10.
const QStringList kButtons = {u"OrdersBtn"_s, u"ItemsListBtn"_s, u"ShapesBtn"_s,  u"AccountsBtn"_s,
                              u"SpakeBtn"_s,  u"UsersBtn"_s,     u"SettingBtn"_s, u"ProcurementBtn"_s};

// Builds a successful login in which only the rights string varies. The key 7 and the name Dana
// are not arbitrary for the callers: buttonsFollowRights() expects them back as the current user's
// key and in the window title.
app::LoginResult login(const QString &auth)
{
    app::LoginResult r;
    r.loginOk = u"y"_s;
    r.uKey = 7;
    r.userName = u"Dana"_s;
    r.userAuth = auth;
    return r;
}
} // namespace

class TestMainMenu final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private Q_SLOTS:
    // Runs once before the other slots. The expected captions and messages are written in English,
    // so the language must be set before a menu is built, and the command keys must be installed
    // before a case presses one.
    void initTestCase()
    {
        app::LanguageManager::apply(app::Language::English);
        widgets::CommandKeys::install(qApp);
    }

    // Each row pairs a rights string with the expected state of the eight buttons, one digit per
    // button in the order of kButtons. Positions in the rights string count from 1.
    void buttonsFollowRights_data()
    {
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QString>("enabled"); // per button of kButtons
        QTest::newRow("all edit") << QString(30, u'2') << u"11111111"_s;
        QTest::newRow("orders blocked") << (u"0"_s + QString(29, u'2')) << u"01111111"_s;
        QTest::newRow("view only opens") << QString(30, u'1') << u"11111111"_s;
        QTest::newRow("all blocked") << QString(30, u'0') << u"00000000"_s;
        // Places 7, 8, 11 are no menu buttons; 9 and 10 are.
        QTest::newRow("settings and purchase blocked") << u"22222222002"_s << u"11111100"_s;
        // A short string: the missing places read as "0".
        QTest::newRow("short string") << u"2222"_s << u"11110000"_s;
        // Damage never grants: anything but 0/1/2 reads as "0".
        QTest::newRow("spaces") << u"2 2 2 2 2 2"_s << u"10101010"_s;
    }

    void buttonsFollowRights()
    {
        QFETCH(QString, auth);
        QFETCH(QString, enabled);
        QTemporaryDir dir;
        app::MainMenu menu;
        // The folder is set before the menu is shown, because showing it can write the day's copy
        // of the database. The directory is declared before the menu, so it is removed only after
        // the menu is gone.
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        menu.setLoginResult(login(auth));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QString got;
        for (const QString &name : kButtons) {
            auto *btn = menu.findChild<QPushButton *>(name);
            QVERIFY2(btn, qPrintable(name));
            // The states are gathered into one string, so a failure prints the whole pattern
            // beside the expected one instead of stopping at the first wrong button.
            got += btn->isEnabled() ? u'1' : u'0';
        }
        QCOMPARE(got, enabled);
        QCOMPARE(menu.windowTitle(), u"Drusk - Bendwright System - Main Menu -  Dana"_s);
        QCOMPARE(base::CurrentUser::key(), qint64(7));
        // The first button takes the focus only when the rights enable it. For the rows that block
        // it, the place of the focus is left unchecked.
        if (menu.findChild<QPushButton *>(u"OrdersBtn"_s)->isEnabled())
            QCOMPARE(QApplication::focusWidget(), menu.findChild<QPushButton *>(u"OrdersBtn"_s));
    }

    // Covers the three outcomes of a click: a button with an opener runs it, an enabled button
    // without one shows a message, and a disabled button does neither.
    void openersAndMissingWindows()
    {
        QTemporaryDir dir;
        app::MainMenu menu;
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        widgets::MessageCatcher messages;
        menu.setLoginResult(login(QString(30, u'2')));
        int opened = 0;
        menu.setOpener(u"SpakeBtn"_s, [&] { ++opened; });
        QTest::mouseClick(menu.findChild<QPushButton *>(u"SpakeBtn"_s), Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(messages.texts().isEmpty());
        QTest::mouseClick(menu.findChild<QPushButton *>(u"ProcurementBtn"_s), Qt::LeftButton);
        // Exactly one message is expected, and the unchanged count below shows that the click did
        // not reach the opener of another button.
        QCOMPARE(messages.texts(), QStringList{u"This window is not available yet."_s});
        QCOMPARE(opened, 1);
        menu.setOpener(u"SpakeBtn"_s, {});
        // A disabled button opens nothing.
        menu.setLoginResult(login(QString(30, u'0')));
        // The opener is registered while the button is already disabled, so this also shows that
        // setting an opener does not enable a button. The count stays at 1.
        menu.setOpener(u"OrdersBtn"_s, [&] { ++opened; });
        QTest::mouseClick(menu.findChild<QPushButton *>(u"OrdersBtn"_s), Qt::LeftButton);
        QCOMPARE(opened, 1);
        menu.setOpener(u"OrdersBtn"_s, {});
    }

    // Every area button has its function key, shown on it; the key opens the window, and nothing while
    // the user's rights keep the button disabled. Enter and keypad Enter press the focused button.
    void keysOpenTheWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("right"); // position in the rights string
        // The function keys do not follow the order of the rights: F2 belongs to position 3 and F3
        // to position 2, and F7 and F8 jump to positions 9 and 10. That is why each row carries
        // its position explicitly.
        const QList<std::tuple<QString, Qt::Key, int>> rows{
            {u"OrdersBtn"_s, Qt::Key_F1, 1},    {u"ShapesBtn"_s, Qt::Key_F2, 3},
            {u"ItemsListBtn"_s, Qt::Key_F3, 2}, {u"AccountsBtn"_s, Qt::Key_F4, 4},
            {u"SpakeBtn"_s, Qt::Key_F5, 5},     {u"UsersBtn"_s, Qt::Key_F6, 6},
            {u"SettingBtn"_s, Qt::Key_F7, 9},   {u"ProcurementBtn"_s, Qt::Key_F8, 10},
        };
        for (const auto &[button, key, right] : rows)
            QTest::newRow(qPrintable(button)) << button << QKeySequence(key) << right;
    }
    void keysOpenTheWindows()
    {
        QFETCH(QString, button);
        QFETCH(QKeySequence, key);
        QFETCH(int, right);
        QTemporaryDir dir;
        app::MainMenu menu;
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        menu.setLoginResult(login(QString(30, u'2')));
        int opened = 0;
        menu.setOpener(button, [&] { ++opened; });
        menu.show();
        // Key presses need an active window, not just an exposed one, because shortcuts and focus
        // depend on activation.
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        auto *btn = menu.findChild<QPushButton *>(button);
        QCOMPARE(widgets::CommandKeys::keyOf(btn), key);
        // The program's own style draws the button (a style sheet would hide the key and the focus frame).
        QCOMPARE(btn->style(), QApplication::style());

        // The key goes to the menu and not to the button, so it has to work without the button
        // having the focus. From here each accepted press adds exactly one: the function key makes
        // 1, Return 2, keypad Enter 3 and Space 4.
        QTest::keySequence(&menu, key);
        QCOMPARE(opened, 1);
        btn->setFocus();
        QTest::keyClick(btn, Qt::Key_Return);
        QCOMPARE(opened, 2);
        QTest::keyClick(btn, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(opened, 3);
        QTest::keyClick(btn, Qt::Key_Space);
        QCOMPARE(opened, 4);

        QString blocked(30, u'2');
        // The position counts from 1 and the string index from 0, so position 10 clears index 9.
        // All other rights stay at "2", which ties the result to this one position.
        blocked[right - 1] = u'0';
        menu.setLoginResult(login(blocked));
        QVERIFY(!btn->isEnabled());
        QTest::keySequence(&menu, key);
        QCOMPARE(opened, 4);
        // The opener refers to a local counter that is destroyed before the menu, so it is cleared
        // while the counter still exists.
        menu.setOpener(button, {});
    }

    // No two buttons of the menu answer the same key, and every button has one.
    void everyButtonHasItsOwnKey()
    {
        QTemporaryDir dir;
        app::MainMenu menu;
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        menu.setLoginResult(login(QString(30, u'2')));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QSet<QKeySequence> keys;
        for (auto *btn : menu.findChildren<QPushButton *>()) {
            const QKeySequence key = widgets::CommandKeys::keyOf(btn);
            QVERIFY2(!key.isEmpty(), qPrintable(btn->objectName()));
            QVERIFY2(!keys.contains(key), qPrintable(btn->objectName()));
            keys.insert(key);
        }
        // Eight area buttons and two others make ten keys. A new button in the menu fails here
        // until this count is adjusted, even if its key is unique.
        QCOMPARE(keys.size(), kButtons.size() + 2); // and the remote assistance, the upgrade
    }

    // Each row gives the stored setting, the number of printers and the index expected back. With
    // three printers the valid indexes are 0 to 2, so 7, -1, a missing value and text all fall
    // back to the default.
    void ticketPrinterChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << QVariant(1) << 3 << 1;
        QTest::newRow("7 of 3 printers") << QVariant(7) << 3 << 2;
        QTest::newRow("missing") << QVariant() << 3 << 2;
        QTest::newRow("negative") << QVariant(-1) << 3 << 2;
        QTest::newRow("not a number") << QVariant(u"x"_s) << 3 << 2;
        QTest::newRow("no printers") << QVariant(0) << 0 << -1;
    }

    void ticketPrinterChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, count);
        QFETCH(int, expected);
        // The default is 2 so that it differs from the stored 1 of the "inside" row; otherwise
        // keeping the stored value and falling back would look the same. Without printers there is
        // no valid index and the default is -1.
        const int defaultIndex = count > 0 ? 2 : -1;
        QCOMPARE(app::TicketPrinterSetting::choose(stored, count, defaultIndex), expected);
    }

    // The small "-" button upgrades an older database, but only on Ctrl+click, or by its key Ctrl+U.
    void hiddenUpgrade_data()
    {
        // The engine travels as a plain int, which Qt Test can store without a metatype of its
        // own, and is cast back in the test.
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("sqlcipher") << int(db::Engine::SqlCipher) << false;
        QTest::newRow("sqlcipher, Ctrl+U") << int(db::Engine::SqlCipher) << true;
        QTest::newRow("postgresql") << int(db::Engine::Postgres) << false;
    }
    void hiddenUpgrade()
    {
        QFETCH(int, engine);
        QFETCH(bool, byKey);
        testing::ScratchDatabase scratch{db::Engine(engine)};
        BW_REQUIRE_DB(scratch);
        {
            // The database gets its old layout through a handle that lives only in this block, so
            // it is released before MainConnection is pointed at the same database.
            auto old = scratch.open();
            db::SchemaSetup::createMain(*old, db::Layout::BeforeUpgrade);
        }
        app::MainConnection::instance().configure(base::Settings(), scratch.options(),
                                                  scratch.archiveOptions());
        // Asks the database again on each call, so the answers before and after the upgrade are
        // both current. The comparison ignores case because PostgreSQL folds unquoted names to
        // lower case.
        auto hasColumn = [] {
            return app::MainConnection::instance()
                .mainDB()
                .columnNames(u"OrderItems"_s)
                .contains(u"cFlag"_s, Qt::CaseInsensitive);
        };
        QVERIFY(!hasColumn());
        QTemporaryDir dir;
        app::MainMenu menu;
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        menu.setLoginResult(login(QString(30, u'2')));
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        auto *btn = menu.findChild<QPushButton *>(u"UpDateFBtn"_s);
        QCOMPARE(widgets::CommandKeys::keyOf(btn), QKeySequence(Qt::CTRL | Qt::Key_U));
        // A plain click and a plain U come first and must leave the layout alone. Only then is the
        // Ctrl variant tried, so the column can only come from that last step.
        QTest::mouseClick(btn, Qt::LeftButton);
        QTest::keyClick(&menu, Qt::Key_U);
        QVERIFY(!hasColumn());
        if (byKey)
            QTest::keyClick(&menu, Qt::Key_U, Qt::ControlModifier);
        else
            QTest::mouseClick(btn, Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(hasColumn());
        // MainConnection outlives the test, so it is closed while the scratch database still
        // exists.
        app::MainConnection::instance().closeMain();
    }

    // Showing the menu makes the day's copy of the embedded database.
    void dailyCopyOnShow()
    {
        testing::ScratchDatabase scratch(db::Engine::SqlCipher);
        BW_REQUIRE_DB(scratch);
        {
            auto fresh = scratch.open();
            db::SchemaSetup::createMain(*fresh);
        }
        app::MainConnection::instance().configure(base::Settings(), scratch.options(),
                                                  scratch.archiveOptions());
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"BkDB"_s);
        app::MainMenu menu;
        menu.setBackupFolder(folder);
        menu.setLoginResult(login(QString(30, u'2')));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Qt numbers the days from Monday 1 to Sunday 7, while the copies count from Sunday 1.
        // Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1 = 7. The day comes from the program's
        // own clock, so both sides use the same fixed date.
        const int weekday = base::Clock::today().dayOfWeek() % 7 + 1;
        QVERIFY(QFile::exists(QDir(folder).filePath(u"Data.bk"_s + QString::number(weekday))));
        // One file in the folder means that no second copy and no temporary file was left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        app::MainConnection::instance().closeMain();
    }

    // A user with "1" at position 6 opens the users window from the menu, view-only; with "2" it edits.
    void usersWindowFromMenu_data()
    {
        QTest::addColumn<QChar>("right");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("view") << QChar(u'1') << true;
        QTest::newRow("edit") << QChar(u'2') << false;
    }
    void usersWindowFromMenu()
    {
        QFETCH(QChar, right);
        QFETCH(bool, readOnly);
        testing::ScratchDatabase scratch(db::Engine::SqlCipher);
        BW_REQUIRE_DB(scratch);
        {
            auto fresh = scratch.open();
            db::SchemaSetup::createMain(*fresh);
        }
        app::MainConnection::instance().configure(base::Settings(), scratch.options(),
                                                  scratch.archiveOptions());
        QTemporaryDir dir;
        app::MainMenu menu;
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        // No opener is set by hand in this test: the click below reaches the real users window
        // through this object. It receives the database as a function, so the connection is looked
        // up when it is needed.
        new app::WorkingWindows(
            menu, []() -> db::Database & { return app::MainConnection::instance().mainDB(); },
            app::MainConnection::instance().settings());
        QString auth(30, u'2');
        auth[5] = right;
        menu.setLoginResult(login(auth));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        int seen = 0;
        // Starts as the opposite of the expected value, so the final comparison cannot pass unless
        // the window was really inspected.
        bool newEnabled = !readOnly;
        // The timer must be started before the click, because the modal window keeps control until
        // it is closed. It fires inside that window's event loop, reads the button and rejects the
        // dialog, which lets the click return.
        QTimer::singleShot(50, &menu, [&] {
            if (auto *users = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++seen;
                newEnabled = users->findChild<QPushButton *>(u"AcNewBtn"_s)->isEnabled();
                users->reject();
            }
        });
        QTest::mouseClick(menu.findChild<QPushButton *>(u"UsersBtn"_s), Qt::LeftButton);
        QCOMPARE(seen, 1);
        QCOMPARE(newEnabled, !readOnly);
        menu.setOpener(u"UsersBtn"_s, {});
        app::MainConnection::instance().closeMain();
    }

    void direction_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("orders");
        QTest::newRow("Hebrew") << int(app::Language::Hebrew) << true << u"הזמנות"_s;
        QTest::newRow("Arabic") << int(app::Language::Arabic) << true << u"الطلبيات"_s;
        QTest::newRow("English") << int(app::Language::English) << false << u"Orders"_s;
    }

    void direction()
    {
        QFETCH(int, language);
        QFETCH(bool, rtl);
        QFETCH(QString, orders);
        // The language is applied before the menu is constructed, so captions and layout direction
        // are in place from the start.
        app::LanguageManager::apply(app::Language(language));
        QTemporaryDir dir;
        app::MainMenu menu;
        menu.setBackupFolder(dir.filePath(u"BkDB"_s));
        menu.setLoginResult(login(QString(30, u'2')));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.isRightToLeft(), rtl);
        auto *ordersBtn = menu.findChild<QPushButton *>(u"OrdersBtn"_s);
        auto *shapesBtn = menu.findChild<QPushButton *>(u"ShapesBtn"_s);
        QCOMPARE(ordersBtn->text(), orders);
        // The rights line is a paragraph of the interface's direction, whatever its first letter
        // ("© Drusk Software." in Hebrew too), so its full stop ends up at the reading end.
        auto *rights = menu.findChild<QLabel *>(u"CopyRightLbl"_s);
        QTextDocument paragraph;
        // The label's text is loaded the way the label itself treats it. Markup read as plain text
        // would hide a direction set in the HTML.
        if (rights->textFormat() == Qt::RichText)
            paragraph.setHtml(rights->text());
        else
            paragraph.setPlainText(rights->text());
        QCOMPARE(paragraph.firstBlock().textDirection() == Qt::RightToLeft, rtl);
        // Screenshots are saved only when the environment variable names a folder; the checks
        // themselves do not depend on it.
        if (const QString grab = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR"); !grab.isEmpty()) {
            QDir().mkpath(grab);
            menu.grab().save(grab + u"/frmMainMenu_"_s + QString::number(language) + u".png"_s);
        }
        // The first button of a row stands at the reading start: right in Hebrew and Arabic.
        QCOMPARE(ordersBtn->geometry().left() > shapesBtn->geometry().left(), rtl);
        // No caption is cut: every button is at least as wide as its text needs.
        for (const QString &name : kButtons) {
            auto *btn = menu.findChild<QPushButton *>(name);
            QVERIFY2(btn->width() >= btn->sizeHint().width(), qPrintable(name));
        }
        app::LanguageManager::apply(app::Language::English);
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
