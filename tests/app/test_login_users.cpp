/*
 * Tests logging in and managing users, from the creation of a database up to the windows, on each
 * engine that the global data rows supply. A test typically builds a Fixture, which creates a
 * scratch database with one administrator and points the process-wide MainConnection at it; the
 * logic, the windows and the direct UserRepository checks then all see the same data. Windows are
 * driven by real key and mouse events, and their messages are collected by a MessageCatcher that
 * has to exist before the first message appears. Language, connection and current user are shared
 * by the whole process, so init() and cleanup() reset the first two around every test.
 */
#include "TestClock.h"
#include "TestDatabases.h"
#include "app/DatabaseInitializer.h"
#include "app/LoginLogic.h"
#include "app/MainConnection.h"
#include "app/ui/LanguageManager.h"
#include "app/ui/LoginDialog.h"
#include "app/ui/UsersDialog.h"
#include "base/CurrentUser.h"
#include "base/PasswordHash.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/UserRepository.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A complete new database with its administrator "Admin" / "secret".
struct Fixture
{
    // Made for the engine of the current global row, so the same test body serves each engine.
    testing::ScratchDatabase scratch{testing::currentEngine()};
    // Stays -1 until make() has created the administrator.
    qint64 adminKey = -1;

    // Creates the database first and then configures the shared connection with the same options,
    // so mainDB() reaches a finished schema. It returns false, with nothing created, when the
    // scratch database is not available; tests check that with BW_REQUIRE_DB beforehand.
    bool make()
    {
        if (!scratch.isValid())
            return false;
        app::NewDatabaseRequest req;
        req.companyName = u"Test Works"_s;
        req.adminName = u"Admin"_s;
        req.adminPassword = u"secret"_s;
        adminKey =
            app::DatabaseInitializer::create(scratch.options(), scratch.archiveOptions(), req).adminKey;
        app::MainConnection::instance().configure(base::Settings(), scratch.options(),
                                                  scratch.archiveOptions());
        return true;
    }

    // Needs make() to have run, since it inserts through the main connection. The password goes
    // into the row exactly as given, with no hashing here, which lets a test store clear text or a
    // ready hash. Returns the new user's key.
    qint64 addUser(const QString &name, const QString &stored, const QString &auth)
    {
        db::UserRow row;
        row.userName = name;
        row.userPassword = stored;
        row.userAuth = auth;
        return db::UserRepository(app::MainConnection::instance().mainDB()).insert(row);
    }
};

// Makes one complete login attempt through the keyboard. The focus check in the middle proves that
// the first Enter only moved on and did not already submit the form with an empty password.
void typeLogin(app::LoginDialog &dlg, const QString &code, const QString &password)
{
    auto *codeEdit = dlg.findChild<QLineEdit *>(u"CodeEdit"_s);
    auto *pwEdit = dlg.findChild<QLineEdit *>(u"PasswordEdit"_s);
    QTest::keyClicks(codeEdit, code);
    QTest::keyClick(codeEdit, Qt::Key_Return); // Enter moves on to the password
    QCOMPARE(QApplication::focusWidget(), pwEdit);
    QTest::keyClicks(pwEdit, password);
    QTest::keyClick(pwEdit, Qt::Key_Return);
}
// A click on the round indicator at the reading start of a radio button (its centre may lie past the text).
void clickRadio(QWidget &form, const QString &name)
{
    auto *radio = form.findChild<QRadioButton *>(name);
    QVERIFY2(radio, qPrintable(name));
    // Eight pixels in from the edge where reading starts: x is 8 from left to right, and 92 for a
    // button 100 wide from right to left.
    const int x = radio->isRightToLeft() ? radio->width() - 8 : 8;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(x, radio->height() / 2));
    // A disabled button ignores the click, so it is allowed to stay unchecked.
    QVERIFY2(radio->isChecked() || !radio->isEnabled(), qPrintable(name));
}
} // namespace

namespace {
// Handed to the users window as a function, so the window can ask for the connection instead of
// being given one.
db::Database &mainDatabase()
{
    return app::MainConnection::instance().mainDB();
}
} // namespace

class TestLoginUsers final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private Q_SLOTS:
    // Qt runs every test function once for each row of this global table, multiplied by the
    // function's own rows.
    void initTestCase_data() { testing::addEngineRows(); }
    void initTestCase()
    {
        // Nearly every test creates an administrator and so hashes a password; the low cost keeps
        // that quick.
        base::PasswordHash::useMinimumCostForTests();
        widgets::CommandKeys::install(qApp);
    }
    // Most expected texts below are English, and direction() leaves its last language applied.
    void init() { app::LanguageManager::apply(app::Language::English); }
    // Runs after a failed or skipped test too. The connection belongs to the process and not to
    // the test's Fixture, so nothing else here would close it before the next configure().
    void cleanup() { app::MainConnection::instance().closeMain(); }

    // A creation that fails half-way (here the server refuses a value after the tables are made)
    // leaves nothing: no tables, no archive, and a new attempt succeeds.
    void failedCreationLeavesNothing()
    {
        if (testing::currentEngine() != db::Engine::Postgres)
            QSKIP("the file engine's case is tested through bendwright-cli init");
        testing::ScratchDatabase scratch{db::Engine::Postgres};
        BW_REQUIRE_DB(scratch);
        app::NewDatabaseRequest req;
        req.companyName = u"Test Works"_s;
        req.adminName = u"Admin"_s;
        req.adminPassword = u"secret"_s;
        req.interfaceLang = QString(40, u'1'); // wider than its column
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, app::DatabaseInitializer::create(scratch.options(), scratch.archiveOptions(), req));
        // Checked from two sides: the initializer must not see a database, and a direct connection
        // must find no tables. The inner block closes that connection before the next attempt.
        QVERIFY(!app::DatabaseInitializer::exists(scratch.options()));
        {
            auto db = scratch.open();
            QVERIFY(db::SchemaSetup::existingTables(*db).isEmpty());
        }
        // The same request with only the refused value corrected, so a success shows that the
        // failed attempt left nothing in the way.
        req.interfaceLang = u"1"_s;
        QVERIFY(app::DatabaseInitializer::create(scratch.options(), scratch.archiveOptions(), req).adminKey >
                0);
        // The archive is a database of its own, and creation has to give it its tables as well.
        auto archive = db::Database::open(scratch.archiveOptions());
        QVERIFY(archive->tableExists(u"OrderItems"_s));
    }

    void attempts_data()
    {
        QTest::addColumn<QStringList>("tries"); // "code/password" per attempt; "#" is the admin's code
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("fails");
        QTest::newRow("right at once") << QStringList{u"#/secret"_s} << true << 0;
        // The count stays at 2 after the login: success does not reset earlier failures.
        QTest::newRow("two wrong then right")
            << QStringList{u"#/x"_s, u"99/secret"_s, u"#/secret"_s} << true << 2;
        QTest::newRow("three wrong") << QStringList{u"#/x"_s, u"#/y"_s, u"#/z"_s} << false << 3;
        // The code is missing in all three, and in the second the password too. Each still uses up
        // one of the three attempts.
        QTest::newRow("empty code counts") << QStringList{u"/secret"_s, u"/"_s, u"/x"_s} << false << 3;
        // The administrator's password is "secret", so a comparison that ignored case would let
        // this in.
        QTest::newRow("case matters") << QStringList{u"#/SECRET"_s} << false << 1;
        // The text must be refused as a whole; reading only its leading digit would turn it into
        // the code 1.
        QTest::newRow("not a number") << QStringList{u"1a/secret"_s} << false << 1;
        QTest::newRow("injection text") << QStringList{u"#/' OR '1'='1"_s} << false << 1;
    }

    void attempts()
    {
        QFETCH(QStringList, tries);
        QFETCH(bool, loggedIn);
        QFETCH(int, fails);
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        // The return type is spelled out because a lambda would otherwise return by value and try
        // to copy the database.
        app::LoginLogic logic([]() -> db::Database & { return app::MainConnection::instance().mainDB(); });
        app::LoginLogic::Outcome last = app::LoginLogic::Outcome::Wrong;
        for (const QString &t : tries) {
            // Splits at the first slash only. With an administrator key of 1, "#/secret" becomes
            // code "1" and password "secret", and "/x" becomes an empty code and "x". The "#" is
            // replaced in the code alone.
            QString code = t.section(u'/', 0, 0);
            code.replace(u"#"_s, QString::number(f.adminKey));
            last = logic.attempt(code, t.section(u'/', 1));
            if (last == app::LoginLogic::Outcome::LoggedIn)
                break;
        }
        QCOMPARE(logic.result().ok(), loggedIn);
        QCOMPARE(logic.failCount(), fails);
        // The third failure is reported by its own outcome, not as one more Wrong.
        if (fails >= 3)
            QCOMPARE(last, app::LoginLogic::Outcome::TooManyFailures);
        if (loggedIn) {
            QCOMPARE(logic.result().uKey, f.adminKey);
            QCOMPARE(logic.result().userName, u"Admin"_s);
            // A new administrator gets thirty rights, each with the digit 2.
            QCOMPARE(logic.result().userAuth, QString(30, u'2'));
        }
    }

    // A file from before hashing holds clear text: it is accepted once and replaced by its hash.
    void clearTextPasswordIsHashedOnLogin()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        // The password is stored in clear text, as such an old file would hold it.
        const qint64 key = f.addUser(u"Old"_s, u"1234"_s, u"2222222222"_s);
        app::LoginLogic logic([]() -> db::Database & { return app::MainConnection::instance().mainDB(); });
        // The typed text merely begins with the stored one, so this must fail. The next check
        // shows that a failed attempt leaves the clear text unconverted.
        QCOMPARE(logic.attempt(QString::number(key), u"12345"_s), app::LoginLogic::Outcome::Wrong);
        QCOMPARE(db::UserRepository(app::MainConnection::instance().mainDB()).find(key)->userPassword,
                 u"1234"_s);
        QCOMPARE(logic.attempt(QString::number(key), u"1234"_s), app::LoginLogic::Outcome::LoggedIn);
        const QString stored =
            db::UserRepository(app::MainConnection::instance().mainDB()).find(key)->userPassword;
        // Both checks are needed: the stored value has changed its form, and it still belongs to
        // the password the user knows.
        QVERIFY(base::PasswordHash::looksLikeHash(stored));
        QVERIFY(base::PasswordHash::verify(stored, u"1234"_s));
        // The hash itself is no password.
        app::LoginLogic again([]() -> db::Database & { return app::MainConnection::instance().mainDB(); });
        // Comparing typed and stored text directly would accept this, so that comparison must not
        // be applied once a hash is stored.
        QCOMPARE(again.attempt(QString::number(key), stored), app::LoginLogic::Outcome::Wrong);
    }

    void loginWindowWrongThenRight()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        app::LoginDialog dlg(f.scratch.options());
        widgets::MessageCatcher messages;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        typeLogin(dlg, QString::number(f.adminKey), u"wrong"_s);
        // The whole list is compared, so a second message from the same attempt would fail too.
        QCOMPARE(messages.texts(), QStringList{u"Wrong user code or password"_s});
        QVERIFY(dlg.isVisible());
        // Both edits are cleared and the code has the focus again.
        QVERIFY(dlg.findChild<QLineEdit *>(u"CodeEdit"_s)->text().isEmpty());
        QVERIFY(dlg.findChild<QLineEdit *>(u"PasswordEdit"_s)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), dlg.findChild<QLineEdit *>(u"CodeEdit"_s));
        typeLogin(dlg, QString::number(f.adminKey), u"secret"_s);
        // The window was opened with show() and not exec(), so its outcome is read from result()
        // afterwards.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.loginResult().ok());
    }

    void loginWindowEndsAfterThreeFailures()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        app::LoginDialog dlg(f.scratch.options());
        widgets::MessageCatcher messages;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (int i = 0; i < 3; ++i) {
            // Checked before each attempt: the window has to survive the first and the second
            // failure and close only on the third.
            QVERIFY(dlg.isVisible());
            typeLogin(dlg, QString::number(f.adminKey), u"nope"_s);
        }
        // The attempt that closes the window reports its error like the two before it.
        QCOMPARE(messages.texts().size(), 3);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.loginResult().ok());
    }

    // A database that cannot be read: the engine's words, the window stays, the attempt does not count.
    void loginWindowShowsDatabaseErrors()
    {
        QTemporaryDir dir;
        db::ConnectionOptions missing;
        // Neither the file nor its Data folder exists in the fresh temporary directory.
        missing.filePath = dir.filePath(u"Data/Data.ndb"_s);
        // A password is given so that the attempt gets past the refusal of a database without one
        // and fails on the file itself.
        missing.password = u"12345678901"_s;
        widgets::MessageCatcher messages;
        app::LoginDialog dlg(missing);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Three attempts, as many as would close the window if they counted as wrong passwords.
        typeLogin(dlg, u"1"_s, u"x"_s);
        typeLogin(dlg, u"1"_s, u"x"_s);
        typeLogin(dlg, u"1"_s, u"x"_s);
        const QStringList errors = messages.texts(widgets::Messages::Kind::Error);
        QCOMPARE(errors.size(), 3);
        // The wording comes from the engine, so the test only asks that there is some.
        QVERIFY(!errors.first().isEmpty());
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.failCount(), 0);
        // SQLite may create a missing file when it opens one; a mere login must not leave an empty
        // database behind.
        QVERIFY(!QFile::exists(missing.filePath));
    }

    void usersWindowAddsAndEdits()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        widgets::MessageCatcher messages;
        app::UsersDialog form(mainDatabase);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *state = form.findChild<QLabel *>(u"StateLbl"_s);
        // This label shows the number of users, not the position: it reads 1 at first, 2 after the
        // save and still 2 after moving back to the administrator.
        auto *count = form.findChild<QLabel *>(u"CNM"_s);
        QCOMPARE(state->text(), u"Browse"_s);
        QCOMPARE(count->text(), u"1"_s);
        QCOMPARE(form.currentKey(), f.adminKey);

        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(state->text(), u"New"_s);
        // While a new record is being entered, neither another new one nor a deletion can be
        // started.
        QVERIFY(!form.findChild<QPushButton *>(u"AcNewBtn"_s)->isEnabled());
        QVERIFY(!form.findChild<QPushButton *>(u"AcDelBtn"_s)->isEnabled());
        QTest::keyClicks(form.findChild<QLineEdit *>(u"AcNameEdit"_s), u"Rina"_s);
        QTest::keyClicks(form.findChild<QLineEdit *>(u"DBEdit1"_s), u"pw1"_s);
        // Area 2 (items) is RadioGroup3: set it to "View"; area 6 (users) is RadioGroup5: "Block".
        clickRadio(form, u"RadioGroup3_1"_s);
        clickRadio(form, u"RadioGroup5_0"_s);
        QTest::keyClick(&form, Qt::Key_F10);
        QCOMPARE(state->text(), u"Browse"_s);
        QCOMPARE(count->text(), u"2"_s);
        const auto saved =
            db::UserRepository(app::MainConnection::instance().mainDB()).find(form.currentKey());
        QVERIFY(saved);
        QCOMPARE(saved->userName, u"Rina"_s);
        // Each area has one digit, taken from the end of the radio button's name, and untouched
        // areas get 2. RadioGroup3_1 puts 1 in the second place and RadioGroup5_0 puts 0 in the
        // sixth, giving 21222022222; nineteen more 2s make up the thirty.
        QCOMPARE(saved->userAuth, u"21222022222"_s + QString(19, u'2'));
        QVERIFY(base::PasswordHash::verify(saved->userPassword, u"pw1"_s));
        // The fixed clock keeps both sides equal even when the test runs across midnight.
        QCOMPARE(saved->isuDate, base::Clock::today());

        // A click on a radio group while browsing starts editing; saving without a password keeps it.
        clickRadio(form, u"RadioGroup1_1"_s);
        QCOMPARE(state->text(), u"Edit"_s);
        QTest::keyClick(&form, Qt::Key_F10);
        const auto edited =
            db::UserRepository(app::MainConnection::instance().mainDB()).find(form.currentKey());
        // RadioGroup1 is the first area, so only the first digit changes, from 2 to 1.
        QCOMPARE(edited->userAuth.left(11), u"11222022222"_s);
        // The stored hash must be identical: hashing the empty edit or the old hash again would
        // lock the user out.
        QCOMPARE(edited->userPassword, saved->userPassword);

        // Previous with unsaved changes asks; No keeps the edit.
        QTest::keyClicks(form.findChild<QLineEdit *>(u"AcPhoneEdit"_s), u"050"_s);
        QCOMPARE(state->text(), u"Edit"_s);
        messages.clear();
        // One prepared answer, No, for the next question only. Once the list is used up, questions
        // are answered Yes, which the second F5 and the deletion below rely on.
        messages.answers = {false};
        QTest::keyClick(&form, Qt::Key_F5);
        QCOMPARE(messages.texts(),
                 QStringList{u"Data been changed but NOT saved, do you want to continue?"_s});
        QCOMPARE(form.currentKey(), edited->uKey);
        QCOMPARE(state->text(), u"Edit"_s);
        QTest::keyClick(&form, Qt::Key_F5);
        // This time the answer was Yes: the typed phone number is dropped and the window moves to
        // the previous user.
        QCOMPARE(form.currentKey(), f.adminKey);
        QCOMPARE(state->text(), u"Browse"_s);

        // The logged-in user cannot delete himself: refused, nothing changes.
        base::CurrentUser::set(f.adminKey, u"Admin"_s, QString(30, u'2'));
        messages.clear();
        QTest::keyClick(&form, Qt::Key_F8);
        QCOMPARE(messages.texts(widgets::Messages::Kind::Warning),
                 QStringList{u"You cannot delete the user you are logged in as."_s});
        QCOMPARE(count->text(), u"2"_s);
        QVERIFY(db::UserRepository(app::MainConnection::instance().mainDB()).find(f.adminKey));

        // Delete asks first; the answer Yes deletes.
        QTest::keyClick(&form, Qt::Key_F6);
        messages.clear();
        QTest::keyClick(&form, Qt::Key_F8);
        QCOMPARE(messages.texts(widgets::Messages::Kind::Question),
                 QStringList{u"Do really want to delete current record?"_s});
        QCOMPARE(count->text(), u"1"_s);
        // The count on the label could be right with the wrong row gone, so the deleted key itself
        // is looked up.
        QVERIFY(!db::UserRepository(app::MainConnection::instance().mainDB()).find(edited->uKey));
    }

    // F10 is the login button's key, and the button is the dialog's default; Enter in the password still
    // makes one attempt only (two would end the window after two wrong passwords).
    void loginByKeys()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        app::LoginDialog dlg(f.scratch.options());
        widgets::MessageCatcher messages;
        dlg.show();
        // Waits for an active window, not just a visible one, because focus and the default button
        // depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto *done = dlg.findChild<QPushButton *>(u"DoneBtn"_s);
        QCOMPARE(widgets::CommandKeys::keyOf(done), QKeySequence(Qt::Key_F10));
        QVERIFY(done->isDefault());
        typeLogin(dlg, QString::number(f.adminKey), u"wrong"_s);
        // If Enter reached both the edit and the default button, this would already be 2, and the
        // next wrong password would close the window.
        QCOMPARE(dlg.failCount(), 1);
        typeLogin(dlg, QString::number(f.adminKey), u"wrong"_s);
        QCOMPARE(dlg.failCount(), 2);
        QVERIFY(dlg.isVisible());
        // No Enter is pressed in either edit here, so F10 alone has to carry out the login.
        QTest::keyClicks(dlg.findChild<QLineEdit *>(u"CodeEdit"_s), QString::number(f.adminKey));
        QTest::keyClicks(dlg.findChild<QLineEdit *>(u"PasswordEdit"_s), u"secret"_s);
        QTest::keyClick(&dlg, Qt::Key_F10);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.loginResult().ok());
    }

    // The users window by keyboard: Tab leaves the remarks for the rights, Enter on a right presses no
    // command, and the search (which this window does not have) stays disabled, F7 with it.
    void usersWindowByKeyboard()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        widgets::MessageCatcher messages;
        app::UsersDialog form(mainDatabase);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(!form.findChild<QPushButton *>(u"AcSearchBtn"_s)->isEnabled());

        auto *memo = form.findChild<QPlainTextEdit *>(u"AcMemoEdit"_s);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        // A plain text edit normally takes Tab as a character; the empty text shows that it only
        // moved the focus.
        QVERIFY(memo->toPlainText().isEmpty());
        // The cast gives null when the focus went to some other kind of widget, which the next
        // line catches.
        auto *radio = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        QVERIFY(radio);
        QCOMPARE(radio->parentWidget()->objectName(), u"RadioGroup1"_s);

        auto *state = form.findChild<QLabel *>(u"StateLbl"_s);
        // Qt has separate key codes for the main Enter key and the one on the number pad, so both
        // are tried. A command pressed by mistake would show as another state or another record.
        for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(radio, key);
            QCOMPARE(state->text(), u"Browse"_s);
            QCOMPARE(form.currentKey(), f.adminKey);
        }
        QTest::keyClick(&form, Qt::Key_F7);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(state->text(), u"Browse"_s);
    }

    void usersWindowShowsShortRightsAsBlock()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        // Only four digits are stored: 2, 1, 2, 2. Every area from the fifth on has none.
        f.addUser(u"Short"_s, base::PasswordHash::hash(u"a"_s), u"2122"_s);
        app::UsersDialog form(mainDatabase);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.findChild<QRadioButton *>(u"RadioGroup1_2"_s)->isChecked());
        // This also proves that the window shows the added user: the administrator has 2 in this
        // area, which would check RadioGroup3_2.
        QVERIFY(form.findChild<QRadioButton *>(u"RadioGroup3_1"_s)->isChecked());
        // The sixth area lies past the end of the four digits and has to appear as 0, the lowest
        // right, not as the 2 that a new user starts with.
        QVERIFY(form.findChild<QRadioButton *>(u"RadioGroup5_0"_s)->isChecked());
        QVERIFY(form.findChild<QRadioButton *>(u"RadioGroup11_0"_s)->isChecked());
    }

    void usersWindowReadOnly()
    {
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        app::UsersDialog form(mainDatabase);
        form.setReadOnly(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const QString &name : {u"AcNewBtn"_s, u"ActSaveBtn"_s, u"AcDelBtn"_s})
            QVERIFY2(!form.findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
        // Reading on through the users stays possible; only the commands that change data are
        // switched off.
        QVERIFY(form.findChild<QPushButton *>(u"NextBtn"_s)->isEnabled());
        QVERIFY(form.findChild<QLineEdit *>(u"AcNameEdit"_s)->isReadOnly());
        QVERIFY(!form.findChild<QRadioButton *>(u"RadioGroup1_0"_s)->isEnabled());
        // Keys of disabled buttons do nothing.
        QTest::keyClick(&form, Qt::Key_F1);
        QTest::keyClick(&form, Qt::Key_F8);
        QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"Browse"_s);
        // One user, the administrator: F1 added nobody and F8 deleted nobody.
        QCOMPARE(db::UserRepository(app::MainConnection::instance().mainDB()).count(), 1);
        // Typing into the read-only edit must not start editing either, as it would in a normal
        // window.
        QTest::keyClicks(form.findChild<QLineEdit *>(u"AcNameEdit"_s), u"zz"_s);
        QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"Browse"_s);
    }

    void direction_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("login");
        QTest::newRow("Hebrew") << int(app::Language::Hebrew) << true << u"כניסה"_s;
        QTest::newRow("Arabic") << int(app::Language::Arabic) << true << u"دخول"_s;
        QTest::newRow("English") << int(app::Language::English) << false << u"Login"_s;
    }

    void direction()
    {
        QFETCH(int, language);
        QFETCH(bool, rtl);
        QFETCH(QString, login);
        Fixture f;
        BW_REQUIRE_DB(f.scratch);
        QVERIFY(f.make());
        // Applied before the windows are built, so that they take their texts and direction from
        // this language.
        app::LanguageManager::apply(app::Language(language));
        app::LoginDialog dlg(f.scratch.options());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.isRightToLeft(), rtl);
        QCOMPARE(dlg.findChild<QPushButton *>(u"DoneBtn"_s)->text(), login);
        auto *code = dlg.findChild<QLineEdit *>(u"CodeEdit"_s);
        // value(0) gives null when the row holds no label, which the check below reports, where
        // indexing would go out of bounds.
        auto *label = qobject_cast<QLabel *>(code->parentWidget()->findChildren<QLabel *>().value(0));
        QVERIFY(label);
        // The label stands at the reading start of its row.
        QCOMPARE(label->geometry().left() > code->geometry().left(), rtl);

        app::UsersDialog form(mainDatabase);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.isRightToLeft(), rtl);
        auto *column = form.findChild<widgets::RecordCommandColumn *>();
        auto *name = form.findChild<QLineEdit *>(u"AcNameEdit"_s);
        // The command column is on the left in Hebrew and Arabic, on the right in English.
        QCOMPARE(column->geometry().left() < name->geometry().left(), rtl);
        // Every radio caption fits its button.
        for (auto *radio : form.findChildren<QRadioButton *>())
            QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->objectName()));
        // The group titles are tested like the captions, in each language, because the same word
        // can be much longer in another one.
        for (auto *box : form.findChildren<QGroupBox *>())
            QVERIFY2(box->width() >= box->minimumSizeHint().width(), qPrintable(box->objectName()));
    }
};

// Supplies main() with the application object that the windows need. The .moc include below is
// required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestLoginUsers)
#include "test_login_users.moc"
