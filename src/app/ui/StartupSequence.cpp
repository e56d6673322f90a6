/*
 * Runs the program from its first object to its exit code. Each stage needs the one before:
 * arguments and the single-instance check come first, then the settings or a first-run creation,
 * the configured MainConnection, the stored language, the login and the main menu. A refusal or a
 * cancelled dialog leaves the function early. The interface language is switched several times on
 * the way, so that each message appears in a language that fits what is known at that point.
 */
#include "app/ui/StartupSequence.h"
#include "db/SettingsConnection.h"

#include "app/DatabaseInitializer.h"
#include "app/MainConnection.h"
#include "app/ui/Application.h"
#include "app/ui/FirstRunDialog.h"
#include "app/ui/LanguageManager.h"
#include "app/ui/LoginDialog.h"
#include "app/ui/MainMenu.h"
#include "app/ui/SplashWindow.h"
#include "app/ui/WorkingWindows.h"
#include "base/BidiText.h"
#include "base/FileLocations.h"
#include "base/ProgramValues.h"
#include "base/Settings.h"
#include "base/SingleInstance.h"
#include "db/Database.h"
#include "db/UserRepository.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace app {

namespace {
// The stored interface language, read through its own short-lived connection before the login.
// A database that cannot be read is reported; the login window then reports it again at each attempt.
Language storedLanguage(const db::ConnectionOptions &options, QWidget *parent)
{
    try {
        // The connection lives only inside this block and closes on return as well as on an
        // exception.
        auto loginDb = db::Database::open(options);
        return LanguageChoice::fromInterfaceLang(db::UserRepository(*loginDb).interfaceLang());
    } catch (const std::exception &e) {
        widgets::Messages::error(parent, widgets::Messages::textOf(e));
    }
    // Reached only after a failed read; the start goes on with this default instead of ending.
    return Language::Hebrew;
}
} // namespace

// Returns 2 for bad arguments and the result of the event loop after a normal run. Cancelled
// dialogs, refusals and caught exceptions return 0.
int runDesktop(int &argc, char **argv)
{
    Application application(argc, argv);
    QCoreApplication::setApplicationName(u"Bendwright"_s);
    QCoreApplication::setApplicationVersion(base::programVersionText());
    widgets::CommandKeys::install(&application);
    try {
        // Qt has taken its own options (-platform, -style …) out already. A refusal speaks the
        // system's language.
        LanguageManager::apply(LanguageChoice::fromSystemLocale(QLocale::system()));
        QString problem;
        // The first argument is the program's own name, so it is skipped.
        const QString config =
            base::FileLocations::configFromArguments(QCoreApplication::arguments().mid(1), &problem);
        if (!problem.isEmpty()) {
            // Written for a terminal as well as shown in a box; the invisible direction marks are
            // taken out for the terminal text.
            QTextStream(stderr) << base::withoutIsolates(problem) << '\n';
            widgets::Messages::error(nullptr, problem);
            return 2;
        }
        // Checked before any settings or database file is touched, so a second start ends without
        // side effects on them.
        if (base::IsAlreadyRunning(u"Bendwright"_s)) {
            widgets::Messages::information(nullptr, u"The 'Bendwright System' already running!"_s,
                                           u"Bendwright System"_s);
            return 0;
        }
        // Hebrew until the stored language is known.
        LanguageManager::apply(Language::Hebrew);

        SplashWindow splash;
        splash.show();
        // The event loop is not running yet, so the window must be painted and its events handled
        // by hand to become visible.
        splash.repaint();
        QCoreApplication::processEvents();

        try {
            base::LocalTempDir();
            base::LocalAppDataDir();
        } catch (const std::exception &e) {
            // A missing local folder is reported, but the start continues.
            widgets::Messages::error(&splash,
                                     u"System error , Code tmpCD\n"_s + QString::fromLocal8Bit(e.what()));
        }

        // Beside the program, or in the user's folders when the program's folder is not writable.
        const base::FileLocations files = base::FileLocations::forThisProgram(config);
        const QString iniPath = files.settingsFile;
        base::Settings settings = base::Settings::load(iniPath);
        // Either lack leads to the creation window: no settings file, or settings whose database
        // does not exist.
        if (!settings.fileExists() || !DatabaseInitializer::exists(db::connectionOptions(settings))) {
            splash.hide();
            // Nothing is stored yet: the new-database window speaks the system's language.
            LanguageManager::apply(LanguageChoice::fromSystemLocale(QLocale::system()));
            FirstRunDialog create(settings, iniPath, files.newDatabaseFile);
            if (create.exec() != QDialog::Accepted)
                return 0;
            // The dialog's settings replace the loaded ones; otherwise configure would receive the
            // old values.
            settings = create.settings();
            splash.show();
        }
        // Must come before the first use of mainOptions or mainDB, which work from these settings.
        MainConnection::instance().configure(settings);
        const db::ConnectionOptions options = MainConnection::instance().mainOptions();

        const Language language = storedLanguage(options, &splash);
        if (!LanguageChoice::mayStart(language, QLocale::system())) {
            // The refusal speaks the system's language: its words, buttons and direction follow it.
            LanguageManager::apply(LanguageChoice::fromSystemLocale(QLocale::system()));
            widgets::Messages::information(&splash, LanguageChoice::refusal(language, QLocale::system()));
            return 0;
        }
        LanguageManager::apply(language);

        // Filled inside the block below, so the login window and its resources are gone before the
        // main menu is built.
        LoginResult login;
        {
            LoginDialog dialog(options);
            if (dialog.exec() != QDialog::Accepted || !dialog.loginResult().ok())
                return 0;
            login = dialog.loginResult();
        }

        splash.repaint();
        auto *menu = new MainMenu;
        // The menu deletes itself when closed, so the pointer must not be used after the event
        // loop ends.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setBackupFolder(files.backupFolder);
        // The database is fetched at each call and not held as a reference, because the repair in
        // SettingsDialog closes and reopens the connection.
        new WorkingWindows(
            *menu, []() -> db::Database & { return MainConnection::instance().mainDB(); },
            MainConnection::instance().settings());
        menu->setLoginResult(login);
        try {
            // Opens the connection before the menu is visible, so a failure ends the start instead
            // of leaving a menu without data.
            MainConnection::instance().mainDB();
        } catch (const std::exception &e) {
            widgets::Messages::error(nullptr, widgets::Messages::textOf(e));
            // It was never shown or closed, so delete-on-close does not apply and it is deleted by
            // hand.
            delete menu;
            return 0;
        }
        splash.close();
        menu->show();
        const int rc = QApplication::exec();
        // Closed explicitly while the application object still exists.
        MainConnection::instance().closeMain();
        return rc;
    } catch (const std::exception &e) {
        widgets::Messages::error(nullptr, widgets::Messages::textOf(e));
    }
    return 0;
}

} // namespace app
