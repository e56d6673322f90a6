/*
 * Drives the windows a user meets first (splash, login, menu, users, first run) and checks their
 * translations, their keyboard use and the database that the first-run window creates. One
 * database, made in initTestCase() and reached through the shared MainConnection, serves the
 * windows that need an existing one; tests that create databases work in temporary folders of
 * their own. The language is also shared by the whole process: a test applies the one it needs
 * before building a window and sets English again at its end. MessageCatcher takes the place of
 * the message boxes, so that a test can go on and read what was said.
 */
#include "app/DatabaseInitializer.h"
#include "app/LoginLogic.h"
#include "app/MainConnection.h"
#include "app/ui/FirstRunDialog.h"
#include "app/ui/LanguageManager.h"
#include "app/ui/LoginDialog.h"
#include "app/ui/MainMenu.h"
#include "app/ui/SplashWindow.h"
#include "app/ui/UsersDialog.h"
#include "base/PasswordHash.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/SettingsConnection.h"
#include "db/UserRepository.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Every text a window shows: its title, labels, buttons, group titles, tool tips.
QMap<QString, QString> textsOf(QWidget *w)
{
    QMap<QString, QString> texts;
    texts.insert(u"title"_s, w->windowTitle());
    // Children without a name are numbered in the order findChildren() gives them. Two builds of
    // the same window therefore yield the same keys, which is what lets the texts of two languages
    // be matched. Making extra unnamed children in one language would shift the numbers.
    int n = 0;
    for (auto *child : w->findChildren<QWidget *>()) {
        const QString key = (child->objectName().isEmpty() ? QString::number(n++) : child->objectName()) +
                            u'@' + QString::fromLatin1(child->metaObject()->className());
        if (auto *l = qobject_cast<QLabel *>(child))
            texts.insert(key, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(child))
            texts.insert(key, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(child))
            texts.insert(key, g->title());
        if (!child->toolTip().isEmpty())
            texts.insert(key + u"#tip"_s, child->toolTip());
    }
    return texts;
}

// Texts that stay the same in every language: names, numbers, signs.
bool languageNeutral(const QString &text)
{
    // These match as a whole and "Ver " as a beginning. Any other text counts as neutral only if
    // it has no letter at all, so "2.025" is passed over while a single untranslated word is not.
    static const QStringList neutral = {u"Drusk - Bendwright"_s, u"-"_s};
    if (neutral.contains(text) || text.startsWith(u"Ver "_s))
        return true;
    return !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

using Maker = std::function<std::unique_ptr<QWidget>()>;
} // namespace

class TestShellWindows final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The main database that initTestCase() creates; login windows get a copy of these options.
    db::ConnectionOptions m_options;

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the database is created, because the administrator's password is hashed
        // there and the full cost would slow the tests.
        base::PasswordHash::useMinimumCostForTests();
        widgets::CommandKeys::install(qApp);
        // The Data folder does not exist yet: creating the database has to make it.
        m_options.filePath = m_dir.filePath(u"Data/Data.ndb"_s);
        m_options.password = u"12345678901"_s;
        // The archive takes over the engine and the password and differs just in its file.
        db::ConnectionOptions archive = m_options;
        archive.filePath = m_dir.filePath(u"Data/ArchData.ndb"_s);
        app::NewDatabaseRequest req;
        req.companyName = u"Works"_s;
        req.adminName = u"Admin"_s;
        req.adminPassword = u"pw"_s;
        app::DatabaseInitializer::create(m_options, archive, req);
        // The shared connection is pointed at the files after they exist, so that the windows
        // opened later find the users table and the administrator.
        app::MainConnection::instance().configure(base::Settings(), m_options, archive);
    }
    // Closes the files before m_dir is destroyed and removes its folder.
    void cleanupTestCase() { app::MainConnection::instance().closeMain(); }

    // The message about a badly typed date shows its pattern whole, day first, with no full stop
    // against it (right to left a stop after the pattern would stand at its left: ".dd/mm/yyyy").
    void dateMessage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("context");
        for (int lang : {int(app::Language::Hebrew), int(app::Language::Arabic)}) {
            // The same English sentence is translated separately in each context, so one of the
            // two can be wrong while the other is right. Two languages and two contexts make four
            // rows.
            for (const char *context : {"masterdata::InputCheck", "orders::OrderEditor"}) {
                const QString name = (lang == int(app::Language::Hebrew) ? u"Hebrew "_s : u"Arabic "_s) +
                                     QString::fromLatin1(context);
                QTest::newRow(qPrintable(name)) << lang << QString::fromLatin1(context);
            }
        }
    }
    void dateMessage()
    {
        QFETCH(int, language);
        QFETCH(QString, context);
        app::LanguageManager::apply(app::Language(language));
        const QString text =
            QCoreApplication::translate(qPrintable(context), "%1 must be a date written as dd/mm/yyyy.")
                .arg(u"X"_s);
        // English returns before the first check, since a failed check leaves the function at once
        // and would pass the other language on to later tests.
        app::LanguageManager::apply(app::Language::English);
        const qsizetype pattern = text.indexOf(u"dd/mm/yyyy"_s);
        QVERIFY2(pattern > 0, qPrintable(text));
        // The order of characters in the string says nothing about where they stand on screen, so
        // the text is laid out right to left and the places of its glyphs are measured.
        QTextLayout layout(text, QFont(u"DejaVu Sans"_s, 10));
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        // Wide enough for the whole sentence to stay on one line. After a break, left and right
        // edges of different lines could not be compared.
        layout.createLine().setLineWidth(10000);
        layout.endLayout();
        // Gives the area covered by a stretch of the string. Mixed directions can split a stretch
        // into several glyph runs, so their rectangles are united.
        const auto span = [&layout](qsizetype from, qsizetype length) {
            QRectF r;
            for (const QGlyphRun &run : layout.glyphRuns(int(from), int(length)))
                r |= run.boundingRect();
            return r;
        };
        const QRectF whole = span(pattern, 10);
        // In the 10 characters of the pattern "dd" starts at 0 and "yyyy" at 6. The day must stand
        // to the left of the year although the sentence runs the other way.
        QVERIFY(span(pattern, 2).left() < span(pattern + 6, 4).left()); // day first
        // Each full stop in the sentence is looked at, not just the last one, and must keep more
        // than one pixel away from the pattern on whichever side it falls.
        for (qsizetype i = text.indexOf(u'.'); i >= 0; i = text.indexOf(u'.', i + 1)) {
            const QRectF stop = span(i, 1);
            QVERIFY2(stop.right() < whole.left() - 1 || stop.left() > whole.right() + 1, qPrintable(text));
        }
    }

    // Qt's own Cancel button (file dialogs, message boxes) shows a whole word that fits the button.
    void standardCancel_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Hebrew") << int(app::Language::Hebrew) << u"ביטול"_s;
        QTest::newRow("Arabic") << int(app::Language::Arabic) << u"إلغاء"_s;
        QTest::newRow("English") << int(app::Language::English) << u"Cancel"_s;
    }
    void standardCancel()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        app::LanguageManager::apply(app::Language(language));
        QFileDialog dialog(nullptr, u"Export"_s);
        // A native dialog would belong to the platform and have no Qt button box to look into.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QAbstractButton *button = buttons->button(QDialogButtonBox::Cancel);
        QVERIFY(button);
        // The & marks the access key and is not part of the word the user reads.
        QCOMPARE(QString(button->text()).remove(u'&'), cancel);
        // Compares the button with the drawn width of the word in the button's own font, so a
        // cut-off translation fails even when its text is right.
        QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(cancel));
        dialog.reject();
        app::LanguageManager::apply(app::Language::English);
    }

    // Every text of every shell window is translated in Hebrew and Arabic.
    void complete_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("window");
        for (int lang : {int(app::Language::Hebrew), int(app::Language::Arabic)}) {
            const QString l = lang == int(app::Language::Hebrew) ? u"Hebrew"_s : u"Arabic"_s;
            for (const QString &w : {u"splash"_s, u"login"_s, u"menu"_s, u"users"_s, u"first run"_s})
                QTest::newRow(qPrintable(l + u' ' + w)) << lang << w;
        }
    }

    void complete()
    {
        QFETCH(int, language);
        QFETCH(QString, window);
        const QString dir = m_dir.filePath(u"BkDB"_s);
        const db::ConnectionOptions options = m_options;
        // Each window is built by a function because it is needed twice, once in English and once
        // translated. Folder and options are captured by value, so a maker does not depend on when
        // it is called.
        const QHash<QString, Maker> makers = {
            {u"splash"_s, [] { return std::make_unique<app::SplashWindow>(); }},
            {u"login"_s, [options] { return std::make_unique<app::LoginDialog>(options); }},
            {u"menu"_s,
             [dir] {
                 auto m = std::make_unique<app::MainMenu>();
                 // Points the menu's backups at the test's own folder.
                 m->setBackupFolder(dir);
                 return m;
             }},
            {u"users"_s,
             [] {
                 return std::make_unique<app::UsersDialog>(
                     []() -> db::Database & { return app::MainConnection::instance().mainDB(); });
             }},
            {u"first run"_s,
             [dir] { return std::make_unique<app::FirstRunDialog>(base::Settings(), dir + u"/x.ini"_s); }},
        };
        app::LanguageManager::apply(app::Language::English);
        auto english = makers.value(window)();
        english->show();
        // Read before the language changes, because the English window is still alive and could
        // take on the new texts.
        const auto source = textsOf(english.get());
        app::LanguageManager::apply(app::Language(language));
        auto translated = makers.value(window)();
        translated->show();
        QVERIFY(QTest::qWaitForWindowExposed(translated.get()));
        QCOMPARE(translated->isRightToLeft(), true);
        const auto texts = textsOf(translated.get());
        int compared = 0;
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            if (it.value().isEmpty() || languageNeutral(it.value()))
                continue;
            // Counts the texts really compared. Without the minimum of 3 below, a window that
            // showed nothing or only neutral texts would pass with no comparison made.
            ++compared;
            QVERIFY2(texts.value(it.key()) != it.value(),
                     qPrintable(u"untranslated: "_s + it.key() + u" = "_s + it.value()));
        }
        QVERIFY(compared >= 3);
        app::LanguageManager::apply(app::Language::English);
    }

    void splashPicture()
    {
        // Sixty different seeds must stay within 0 to 2 and between them reach all three pictures,
        // so that none is left out by the choice.
        QSet<int> seen;
        for (quint32 seed = 0; seed < 60; ++seed) {
            const int p = app::SplashWindow::choosePicture(seed);
            QVERIFY(p >= 0 && p <= 2);
            seen.insert(p);
        }
        QCOMPARE(seen.size(), 3);
        app::SplashWindow splash;
        QCOMPARE(splash.size(), QSize(580, 445));
        QCOMPARE(splash.findChild<QLabel *>(u"VerBlbl"_s)->text(), u"2.025"_s);
        QCOMPARE(splash.findChild<QLabel *>(u"VerNumLbl"_s)->text(), u"2"_s);
    }

    // The first-run window creates a database the login accepts, in the chosen language; typed all by
    // keyboard: Enter moves on through the fields to OK, F10 confirms. Beside the program the database
    // goes to Data/ beside the settings file; installed, the settings file goes to a folder it makes
    // and the database to the user's data folder, named in full.
    void firstRunCreatesDatabase_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("newDatabaseFile"); // as FileLocations gives it; <dir> is the test's
        QTest::addColumn<QString>("database");
        // An empty database path leaves the place to be worked out from the settings file:
        // Data/Data.ndb in the same folder. The second row names the path in full, and neither of
        // its folders exists beforehand.
        QTest::newRow("portable") << u"Bendwright.ini"_s << QString() << u"Data/Data.ndb"_s;
        QTest::newRow("user folders") << u"config/bendwright/Bendwright.ini"_s
                                      << u"<dir>/data/bendwright/Data.ndb"_s << u"data/bendwright/Data.ndb"_s;
    }

    void firstRunCreatesDatabase()
    {
        QFETCH(QString, ini);
        QFETCH(QString, newDatabaseFile);
        QFETCH(QString, database);
        QTemporaryDir dir;
        ini = dir.filePath(ini);
        newDatabaseFile.replace(u"<dir>"_s, dir.path());
        app::FirstRunDialog dlg(base::Settings::load(ini), ini, newDatabaseFile);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto *ok = dlg.findChild<QPushButton *>(u"OkBtn"_s);
        QCOMPARE(widgets::CommandKeys::keyOf(ok), QKeySequence(Qt::Key_F10));
        QVERIFY(ok->isDefault());
        QCOMPARE(widgets::CommandKeys::keyOf(dlg.findChild<QPushButton *>(u"CancelBtn"_s)),
                 QKeySequence(Qt::Key_Escape));
        widgets::MessageCatcher messages;
        // Types into whatever has the focus and leaves it with Enter. The calls below name no
        // field, so they succeed only if the focus moves in the expected order.
        const auto type = [](const QString &text) {
            auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(edit);
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        dlg.findChild<QLineEdit *>(u"CompanyEdit"_s)->setFocus();
        type(u"Steel Ltd."_s);
        // Tried repeatedly, because the focus may move after the key press has been handled.
        QTRY_COMPARE(QApplication::focusWidget(), dlg.findChild<QComboBox *>(u"LanguageBox"_s));
        // End picks the last language in the list, English, which is why the database must hold
        // the code "3" further down. Tab moves on from the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type(u"Boss"_s);
        type(u"pa55"_s);
        type(u"pa55"_s);
        // Enter in the last field moves to OK without pressing it; the empty message list confirms
        // that nothing has been created yet.
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(messages.texts().isEmpty());
        QTest::keyClick(&dlg, Qt::Key_F10);
        const QStringList notices = messages.texts();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(notices.size(), 1);
        // The user logs in with this number and the program assigns it, so the closing message has
        // to tell it.
        QVERIFY(notices.first().contains(QString::number(dlg.adminKey())));

        const base::Settings written = base::Settings::load(ini);
        QVERIFY(written.fileExists());
        QCOMPARE(written.companyName(), u"Steel Ltd."_s);
        // The test types no database password: the window makes one of 11 characters and writes it
        // to the settings file, from which the database is opened below.
        QCOMPARE(written.databasePassword().size(), 11);
        QCOMPARE(db::connectionOptions(written).filePath, dir.filePath(database));
        QVERIFY(QFileInfo::exists(QFileInfo(dir.filePath(database)).dir().filePath(u"ArchData.ndb"_s)));
        QVERIFY(app::DatabaseInitializer::exists(db::connectionOptions(written)));
        auto created = db::Database::open(db::connectionOptions(written));
        QCOMPARE(db::UserRepository(*created).interfaceLang(), u"3"_s);
        // The login runs on the new database itself, not on the shared connection, so key and
        // password are checked against what the window stored.
        app::LoginLogic login([&]() -> db::Database & { return *created; });
        QCOMPARE(login.attempt(QString::number(dlg.adminKey()), u"pa55"_s),
                 app::LoginLogic::Outcome::LoggedIn);
    }

    // With no database yet the start speaks the system's language; the first-run window, its list of
    // languages and its closing message follow it, and the system's language is the one offered.
    void firstRunSpeaksTheSystemLanguage_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("created");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << u"New database"_s
                                 << QStringList{u"Hebrew – עברית"_s, u"Arabic – العربية"_s, u"English"_s}
                                 << u"The database was created."_s;
        // The list names a language in the current language followed by its own name. The current
        // language would show the same word twice, so it stands there once.
        QTest::newRow("Hebrew") << QLocale(QLocale::Hebrew, QLocale::Israel) << u"בסיס נתונים חדש"_s
                                << QStringList{u"עברית"_s, u"ערבית – العربية"_s, u"אנגלית – English"_s}
                                << u"בסיס הנתונים נוצר."_s;
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << u"قاعدة بيانات جديدة"_s
                                << QStringList{u"العبرية – עברית"_s, u"العربية"_s, u"الإنجليزية – English"_s}
                                << u"تم إنشاء قاعدة البيانات."_s;
    }
    void firstRunSpeaksTheSystemLanguage()
    {
        QFETCH(QLocale, system);
        QFETCH(QString, title);
        QFETCH(QStringList, languages);
        QFETCH(QString, created);
        const app::Language language = app::LanguageChoice::fromSystemLocale(system);
        // Applied before the window is built, as at a real start, so that title, list and
        // direction come out in that language from the beginning.
        app::LanguageManager::apply(language);
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"Bendwright.ini"_s);
        app::FirstRunDialog dlg(base::Settings::load(ini), ini);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(dlg.isRightToLeft(), language != app::Language::English);
        auto *box = dlg.findChild<QComboBox *>(u"LanguageBox"_s);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, languages);
        // An entry carries the language's number as text, the same form that ends up in the
        // database as the interface language.
        QCOMPARE(box->currentData().toString(), QString::number(int(language)));
        // With BENDWRIGHT_GRAB_DIR set, the window is saved as a PNG for a look.
        if (const QString grab = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR"); !grab.isEmpty()) {
            QDir().mkpath(grab);
            dlg.grab().save(grab + u"/FirstRunDialog_"_s + QString::number(int(language)) + u".png"_s);
        }

        dlg.findChild<QLineEdit *>(u"CompanyEdit"_s)->setText(u"Steel"_s);
        dlg.findChild<QLineEdit *>(u"AdminNameEdit"_s)->setText(u"Boss"_s);
        dlg.findChild<QLineEdit *>(u"AdminPasswordEdit"_s)->setText(u"pa55"_s);
        // With the fields filled directly and OK clicked by mouse, this test does not depend on
        // the keyboard path tested above.
        dlg.findChild<QLineEdit *>(u"AdminRepeatEdit"_s)->setText(u"pa55"_s);
        widgets::MessageCatcher messages;
        QTest::mouseClick(dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(messages.texts().size(), 1);
        // Just the opening sentence is compared, since more text, such as the administrator's
        // number, follows it.
        QVERIFY2(messages.texts().first().startsWith(created), qPrintable(messages.texts().first()));
        auto createdDb = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        QCOMPARE(db::UserRepository(*createdDb).interfaceLang(), QString::number(int(language)));
        app::LanguageManager::apply(app::Language::English);
    }

    // Numbers are written in Latin digits in every language, also on an Arabic system whose own
    // locale writes Arabic-Indic ones: spin boxes, record counters, QLocale::toString.
    void latinDigits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("thousands");
        QTest::newRow("Hebrew") << int(app::Language::Hebrew) << u"1,234"_s;
        QTest::newRow("Arabic") << int(app::Language::Arabic) << u"1,234"_s;
        QTest::newRow("English") << int(app::Language::English) << u"1,234"_s;
    }
    void latinDigits()
    {
        QFETCH(int, language);
        QFETCH(QString, thousands);
        // A default-built QLocale is a copy of the current default, kept so that it can be put
        // back at the end.
        const QLocale before;
        // Set before apply(), which has to override it: if the system's Arabic locale stayed in
        // force, the numbers below could come out in Arabic-Indic digits.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia)); // as on an Arabic system
        app::LanguageManager::apply(app::Language(language));
        QCOMPARE(QLocale().toString(1234), thousands);
        QCOMPARE(QLocale().toString(0.395, 'f', 3), u"0.395"_s);
        QSpinBox angle;
        angle.setRange(0, 359);
        angle.setValue(270);
        QCOMPARE(angle.text(), u"270"_s);
        QDialog window;
        // The window is the parent and deletes the column with itself.
        auto *column = new widgets::RecordCommandColumn(&window);
        column->setCount(1234);
        QCOMPARE(window.findChild<QLabel *>(u"CNM"_s)->text(), thousands);
        app::LanguageManager::apply(app::Language::English);
        // Comes after the switch to English, because apply() may set a default locale of its own
        // and would undo this.
        QLocale::setDefault(before);
    }

    void firstRunRefusesBadEntries_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("ok");
        QTest::newRow("complete") << u"A"_s << u"B"_s << u"p"_s << u"p"_s << true;
        // A company name of nothing but blanks counts as missing.
        QTest::newRow("no company") << u" "_s << u"B"_s << u"p"_s << u"p"_s << false;
        QTest::newRow("no admin") << u"A"_s << QString() << u"p"_s << u"p"_s << false;
        QTest::newRow("no password") << u"A"_s << u"B"_s << QString() << QString() << false;
        QTest::newRow("passwords differ") << u"A"_s << u"B"_s << u"p"_s << u"q"_s << false;
        // These two rows mark the limit: 10 characters are accepted and 11 refused, even though
        // the repeated password matches in both.
        QTest::newRow("password the login takes")
            << u"A"_s << u"B"_s << u"0123456789"_s << u"0123456789"_s << true;
        QTest::newRow("password longer than the login takes")
            << u"A"_s << u"B"_s << u"0123456789a"_s << u"0123456789a"_s << false;
    }
    // Every place a password is set or typed takes the same number of characters as the login.
    void onePasswordLimit()
    {
        app::LoginDialog login(m_options);
        app::UsersDialog users([]() -> db::Database & { return app::MainConnection::instance().mainDB(); });
        QTemporaryDir dir;
        app::FirstRunDialog first(base::Settings(), dir.filePath(u"x.ini"_s));
        // The fields are found by name, and findChild() gives null for a name that no longer
        // exists, so each pointer is checked before its limit is read.
        const QList<QLineEdit *> edits = {login.findChild<QLineEdit *>(u"PasswordEdit"_s),
                                          users.findChild<QLineEdit *>(u"DBEdit1"_s),
                                          first.findChild<QLineEdit *>(u"AdminPasswordEdit"_s),
                                          first.findChild<QLineEdit *>(u"AdminRepeatEdit"_s)};
        for (QLineEdit *edit : edits) {
            QVERIFY(edit);
            QCOMPARE(edit->maxLength(), base::PasswordHash::MaxLength);
        }
        // The creation itself refuses what the login could not take.
        db::ConnectionOptions options;
        options.filePath = dir.filePath(u"Data/Data.ndb"_s);
        options.password = u"k"_s;
        db::ConnectionOptions archive = options;
        archive.filePath = dir.filePath(u"Data/ArchData.ndb"_s);
        app::NewDatabaseRequest req;
        req.adminName = u"Admin"_s;
        // One character over the limit, handed straight to the creation. The limits of the input
        // fields do not apply on this path, so create() has to check the length itself.
        req.adminPassword = QString(base::PasswordHash::MaxLength + 1, u'p');
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, app::DatabaseInitializer::create(options, archive, req));
        // A refused request must not leave a database behind, or the next start would take it for
        // a finished one.
        QVERIFY(!app::DatabaseInitializer::exists(options));
    }

    void firstRunRefusesBadEntries()
    {
        QFETCH(QString, company);
        QFETCH(QString, admin);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(bool, ok);
        // checkEntries() returns the complaint to show, and an empty text means that the entries
        // may be used. No window is needed for this.
        QCOMPARE(app::FirstRunDialog::checkEntries(company, admin, password, repeat).isEmpty(), ok);
    }
};

QTEST_MAIN(TestShellWindows)
#include "test_shell_windows.moc"
