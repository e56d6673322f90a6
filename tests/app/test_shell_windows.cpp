#include "db/SettingsConnection.h"
#include "app/DM.h"
#include "app/DatabaseInitializer.h"
#include "app/FirstRunDialog.h"
#include "app/LanguageManager.h"
#include "base/PasswordHash.h"
#include "base/Settings.h"
#include "app/frmMainMenu.h"
#include "app/frmStartup.h"
#include "app/frmUserLogin.h"
#include "app/frmUsers.h"
#include "app/LoginLogic.h"
#include "db/Database.h"
#include "db/UserRepository.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
    int n = 0;
    for (auto *child : w->findChildren<QWidget *>()) {
        const QString key = (child->objectName().isEmpty() ? QString::number(n++) : child->objectName()) + u'@'
                            + QString::fromLatin1(child->metaObject()->className());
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
    db::ConnectionOptions m_options;

private Q_SLOTS:
    void initTestCase()
    {
        base::PasswordHash::useMinimumCostForTests();
        m_options.filePath = m_dir.filePath(u"Data/Data.ndb"_s);
        m_options.password = u"12345678901"_s;
        db::ConnectionOptions archive = m_options;
        archive.filePath = m_dir.filePath(u"Data/ArchData.ndb"_s);
        app::NewDatabaseRequest req;
        req.companyName = u"Works"_s;
        req.adminName = u"Admin"_s;
        req.adminPassword = u"pw"_s;
        app::DatabaseInitializer::create(m_options, archive, req);
        app::DM::instance().configure(base::Settings(), m_options, archive);
    }
    void cleanupTestCase() { app::DM::instance().closeMain(); }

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
        const QHash<QString, Maker> makers = {
            {u"splash"_s, [] { return std::make_unique<app::frmStartup>(); }},
            {u"login"_s, [options] { return std::make_unique<app::frmUserLogin>(options); }},
            {u"menu"_s,
             [dir] {
                 auto m = std::make_unique<app::frmMainMenu>();
                 m->setBackupFolder(dir);
                 return m;
             }},
            {u"users"_s, [] { return std::make_unique<app::frmUsers>(); }},
            {u"first run"_s, [dir] { return std::make_unique<app::FirstRunDialog>(base::Settings(), dir + u"/x.ini"_s); }},
        };
        app::LanguageManager::apply(app::Language::English);
        auto english = makers.value(window)();
        english->show();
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
            ++compared;
            QVERIFY2(texts.value(it.key()) != it.value(),
                     qPrintable(u"untranslated: "_s + it.key() + u" = "_s + it.value()));
        }
        QVERIFY(compared >= 3);
        app::LanguageManager::apply(app::Language::English);
    }

    void splashPicture()
    {
        QSet<int> seen;
        for (quint32 seed = 0; seed < 60; ++seed) {
            const int p = app::frmStartup::choosePicture(seed);
            QVERIFY(p >= 0 && p <= 2);
            seen.insert(p);
        }
        QCOMPARE(seen.size(), 3);
        app::frmStartup splash;
        QCOMPARE(splash.size(), QSize(580, 445));
        QCOMPARE(splash.findChild<QLabel *>(u"VerBlbl"_s)->text(), u"2.025"_s);
        QCOMPARE(splash.findChild<QLabel *>(u"VerNumLbl"_s)->text(), u"2"_s);
    }

    // The first-run window creates a database the login accepts, in the chosen language.
    void firstRunCreatesDatabase()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"Bendwright.ini"_s);
        app::FirstRunDialog dlg(base::Settings::load(ini), ini);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.findChild<QLineEdit *>(u"CompanyEdit"_s)->setText(u"Steel Ltd."_s);
        dlg.findChild<QComboBox *>(u"LanguageBox"_s)->setCurrentIndex(2);
        dlg.findChild<QLineEdit *>(u"AdminNameEdit"_s)->setText(u"Boss"_s);
        dlg.findChild<QLineEdit *>(u"AdminPasswordEdit"_s)->setText(u"pa55"_s);
        dlg.findChild<QLineEdit *>(u"AdminRepeatEdit"_s)->setText(u"pa55"_s);
        // The closing notice is modal: answer it as a user would.
        QStringList notices;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                notices << box->text();
                box->accept();
            }
        });
        closer.start(20);
        QTest::mouseClick(dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        closer.stop();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().contains(QString::number(dlg.adminKey())));

        const base::Settings written = base::Settings::load(ini);
        QVERIFY(written.fileExists());
        QCOMPARE(written.companyName(), u"Steel Ltd."_s);
        QCOMPARE(written.databasePassword().size(), 11);
        QVERIFY(app::DatabaseInitializer::exists(db::connectionOptions(written)));
        auto created = db::Database::open(db::connectionOptions(written));
        QCOMPARE(db::UserRepository(*created).interfaceLang(), u"3"_s);
        app::LoginLogic login([&]() -> db::Database & { return *created; });
        QCOMPARE(login.attempt(QString::number(dlg.adminKey()), u"pa55"_s), app::LoginLogic::Outcome::LoggedIn);
    }

    void firstRunRefusesBadEntries_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("ok");
        QTest::newRow("complete") << u"A"_s << u"B"_s << u"p"_s << u"p"_s << true;
        QTest::newRow("no company") << u" "_s << u"B"_s << u"p"_s << u"p"_s << false;
        QTest::newRow("no admin") << u"A"_s << QString() << u"p"_s << u"p"_s << false;
        QTest::newRow("no password") << u"A"_s << u"B"_s << QString() << QString() << false;
        QTest::newRow("passwords differ") << u"A"_s << u"B"_s << u"p"_s << u"q"_s << false;
    }
    void firstRunRefusesBadEntries()
    {
        QFETCH(QString, company);
        QFETCH(QString, admin);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(bool, ok);
        QCOMPARE(app::FirstRunDialog::checkEntries(company, admin, password, repeat).isEmpty(), ok);
    }
};

QTEST_MAIN(TestShellWindows)
#include "test_shell_windows.moc"
