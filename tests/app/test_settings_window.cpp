// The tools window: the reduction cut-off, rights, the three maintenance actions and the ticket printer.
#include "ButtonClicks.h"
#include "TestDatabases.h"

#include "app/MainConnection.h"
#include "app/ui/SettingsDialog.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "widgets/CommandKeys.h"
#include "widgets/DateEdit.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

qint64 count(db::Database &db, const QString &sql)
{
    return db::Query::scalar(db, sql).toLongLong();
}

} // namespace

// The signed-in user, the printer choice and the main connection belong to the whole process, so
// each test sets the user's rights before it shows the window instead of relying on what an
// earlier test left.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The ticket printer's store goes to a folder of this test.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        base::CurrentUser::setPrinters({u"Office"_s, u"Labels"_s}, u"Office"_s, 0);
        widgets::CommandKeys::install(qApp);
    }
    // Rows added here are global: QtTest runs each test function once per engine, multiplied by
    // the function's own rows, and testing::currentEngine() tells the running test which engine it
    // has.
    void initTestCase_data() { testing::addEngineRows(); }
    void cutOffAndRights();
    void reduceCompactRepair();
    void refusedPrinterStoreKeepsTheChoice();
    void keysOnlyWhileAllowed_data();
    void keysOnlyWhileAllowed();

private:
    QTemporaryDir m_config;
};

void TestSettingsWindow::cutOffAndRights()
{
    app::SettingsDialog w;
    // The day is fixed, so the expected date does not move with the calendar: six months before 15
    // August 2025 is 15 February 2025, which the field must offer.
    w.setToday(QDate(2025, 8, 15));
    base::CurrentUser::set(1, u"admin"_s, QString(30, u'2'));
    w.show();
    auto *date = w.findChild<widgets::DateEdit *>(u"dtpDate"_s);
    QCOMPARE(date->date(), QDate(2025, 2, 15));
    // One day past the cut-off is not accepted: 16 February goes back to 15 February, so data of
    // the last six months cannot be picked for reduction.
    date->setDate(QDate(2025, 2, 16));
    QCOMPARE(date->date(), QDate(2025, 2, 15));
    QVERIFY(w.findChild<QCheckBox *>(u"OrderCopyBox"_s)->isChecked());
    QVERIFY(w.findChild<QPushButton *>(u"DelBtn"_s)->isEnabled());
    QVERIFY(!w.findChild<QComboBox *>(u"PrintersBox"_s)->isEnabled());
    QCOMPARE(w.findChild<QComboBox *>(u"PrintersBox"_s)->currentText(), u"Office"_s);
    // show() does nothing on a visible window, so it is hidden before the rights change and the
    // second show() has to present the new ones.
    w.hide();

    // Read-only right: nothing can be changed.
    QString auth(30, u'2');
    // Right positions count from 1 and string indexes from 0, so index 8 is position 9. '1' there
    // means view only while the other 29 positions keep '2', edit: this single position has to
    // disable all the controls below.
    auth[8] = u'1';
    base::CurrentUser::set(2, u"viewer"_s, auth);
    w.show();
    for (const auto &name :
         {u"CartPrntComboBox"_s, u"SMailBtn"_s, u"OptmizeBtn"_s, u"ReIndexsBtn"_s, u"DelBtn"_s})
        QVERIFY2(!w.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
}

void TestSettingsWindow::reduceCompactRepair()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    {
        auto db = scratch.open();
        db::SchemaSetup::createMain(*db);
        db::ConnectionOptions a = scratch.archiveOptions();
        a.create = true;
        // In Postgres the archive is a schema, which must exist before createArchive() can put
        // tables into it.
        if (a.engine == db::Engine::Postgres)
            db->execScript(u"CREATE SCHEMA IF NOT EXISTS \""_s + a.schema + u'"');
        db::SchemaSetup::createArchive(*db::Database::open(a));
        // One order lies a day before the cut-off of 15 February, the other exactly on it.
        // Reduction must take the first and keep the second: a cut-off that included its own day
        // would leave 0 orders below, not 1.
        for (const QDate &d : {QDate(2025, 2, 14), QDate(2025, 2, 15)}) {
            db::Query::run(*db, u"INSERT INTO \"Order\" (OrderDate, CstmrName) VALUES (:d, 'x')"_s,
                           {{u"d"_s, d}});
            db::Query::run(*db, u"INSERT INTO OrderItems (OrderNum, Weight, WKey) VALUES (:o, 5, -1)"_s,
                           {{u"o"_s, db->lastInsertId()}});
        }
    }
    app::MainConnection::instance().configure(base::Settings(), scratch.options(), scratch.archiveOptions());
    base::CurrentUser::set(1, u"admin"_s, QString(30, u'2'));
    app::SettingsDialog w;
    w.setToday(QDate(2025, 8, 15));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Messages are collected here instead of waiting for a person. The queued answer false
    // declines the first question; after clear() nothing declines it, and the same key carries the
    // reduction through.
    widgets::MessageCatcher messages;

    // Each action by its key. No: nothing happens.
    messages.answers = {false};
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(messages.texts(), QStringList{u"Are you sure you want to start reducing data."_s});
    QCOMPARE(count(app::MainConnection::instance().mainDB(), u"SELECT count(*) FROM \"Order\""_s), 2);

    messages.clear();
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Error), QStringList());
    QVERIFY2(messages.texts(widgets::Messages::Kind::Information)
                 .value(0)
                 .startsWith(u"Reduction operation was "
                             "successful"_s),
             qPrintable(messages.texts().join(u'|')));
    auto &db = app::MainConnection::instance().mainDB();
    QCOMPARE(count(db, u"SELECT count(*) FROM \"Order\""_s), 1);
    QCOMPARE(count(db, u"SELECT count(*) FROM OrderItems"_s), 1);
    // The archive is opened apart from the program's connection. One item here and one left in the
    // main database show that the line was moved, neither copied nor lost.
    QCOMPARE(count(*db::Database::open(scratch.archiveOptions()), u"SELECT count(*) FROM OrderItems"_s), 1);

    messages.clear();
    // The progress window has gone: the keyboard is back in the window, its keys work again.
    QTRY_VERIFY(w.isActiveWindow());
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(messages.texts(), QStringList{u"Compact finished successfully"_s});

    messages.clear();
    QTRY_VERIFY(w.isActiveWindow());
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(messages.texts().size(), 1);
    if (scratch.options().engine == db::Engine::SqlCipher)
        QCOMPARE(messages.texts().first(), u"Repair was successful"_s);
    // The program's connection is there afterwards, whatever happened.
    QVERIFY(app::MainConnection::instance().isMainOpen());
    // mainDB() is asked again because an action that closes and reopens the connection would leave
    // the earlier reference db dangling.
    QCOMPARE(count(app::MainConnection::instance().mainDB(), u"SELECT count(*) FROM \"Order\""_s), 1);
    // Closed before scratch goes out of scope, so the shared connection no longer holds a database
    // that is about to go.
    app::MainConnection::instance().closeMain();
}

void TestSettingsWindow::refusedPrinterStoreKeepsTheChoice()
{
    if (testing::currentEngine() == db::Engine::Postgres)
        QSKIP("no database involved");
    base::CurrentUser::set(1, u"admin"_s, QString(30, u'2'));
    base::CurrentUser::setPrinters({u"Office"_s, u"Labels"_s}, u"Office"_s, 0);
    app::SettingsDialog w;
    w.show();
    auto *box = w.findChild<QComboBox *>(u"CartPrntComboBox"_s);
    widgets::MessageCatcher messages;
    box->setCurrentIndex(1);
    // QComboBox sends activated() when the user picks an entry, not on setCurrentIndex(), so the
    // test sends it to stand for the pick.
    emit box->activated(1);
    QCOMPARE(base::CurrentUser::ticketPrinterIndex(), 1);
    QVERIFY(messages.texts().isEmpty());

    // A store the system refuses (its file is a folder): the error is shown, the choice stays.
    const QString store = m_config.filePath(u"Drusk_T/Bendwright.conf"_s);
    // The first choice can have left a file here, and mkpath() cannot make a folder where a file
    // stands.
    QFile::remove(store);
    QVERIFY(QDir().mkpath(store));
    box->setCurrentIndex(0);
    emit box->activated(0);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Error).size(), 1);
    QCOMPARE(base::CurrentUser::ticketPrinterIndex(), 1);
    // The box was moved to 0 and must return to 1, or it would show a printer other than the one
    // in use.
    QCOMPARE(box->currentIndex(), 1);
    QDir(store).removeRecursively();
}

void TestSettingsWindow::keysOnlyWhileAllowed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("mail settings") << u"SMailBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_M);
    QTest::newRow("compact") << u"OptmizeBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("repair") << u"ReIndexsBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_R);
    QTest::newRow("reduce") << u"DelBtn"_s << QKeySequence(Qt::Key_F8);
}

// Every button shows its key and answers it; with the settings right "1" the keys do nothing. Nothing in
// the window is its answer: Enter in the date or the printer list presses no button.
void TestSettingsWindow::keysOnlyWhileAllowed()
{
    if (testing::currentEngine() == db::Engine::Postgres)
        QSKIP("no database involved");
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    app::SettingsDialog w;
    base::CurrentUser::set(1, u"admin"_s, QString(30, u'2'));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Only which button a key presses: the actions are the window's own and tested above.
    const testing::ButtonClicks clicks(&w, &w,
                                       {u"SMailBtn"_s, u"OptmizeBtn"_s, u"ReIndexsBtn"_s, u"DelBtn"_s});
    auto *btn = w.findChild<QPushButton *>(button);
    QCOMPARE(widgets::CommandKeys::keyOf(btn), key);
    // The state after one press of btn and none of the others. Counts add up over the whole test,
    // so the same list must still match after the Enter keys and after the press without the edit
    // right.
    const QList<int> expected = clicks.only(btn);

    w.findChild<QComboBox *>(u"CartPrntComboBox"_s)->setFocus();
    QTest::keySequence(&w, key);
    QCOMPARE(clicks.counts(), expected);
    for (QWidget *field : {static_cast<QWidget *>(w.findChild<widgets::DateEdit *>(u"dtpDate"_s)),
                           static_cast<QWidget *>(w.findChild<QComboBox *>(u"CartPrntComboBox"_s))}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    }
    QCOMPARE(clicks.counts(), expected);
    w.hide();

    QString auth(30, u'2');
    auth[8] = u'1';
    base::CurrentUser::set(2, u"viewer"_s, auth);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keySequence(&w, key);
    QCOMPARE(clicks.counts(), expected);
}

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
