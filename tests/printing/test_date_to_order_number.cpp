// A date turned into an order number on both engines: the first order from a date, the last order up to
// it, keys that do not follow the dates, nothing on that side of the date (0), and DateToOrderNumberDialog
// driven by the keyboard.
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "printing/OrderNumberByDate.h"
#include "printing/ui/DateToOrderNumberDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using printing::DateToNumberMode;

namespace {

qint64 insertOrder(db::Database &db, const QDate &date)
{
    db::OrderHeader h;
    h.orderDate = date;
    h.cstmrKey = 1001;
    h.cstmrName = u"Alon"_s;
    return db::OrderRepository(db).insert(h);
}

} // namespace

class TestDateToDocNum final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup();
    void numberByDate_data();
    void numberByDate();
    void noOrdersAtAll();
    void storedTimeOfDayStillCounts();
    void windowByKeyboard();
    void windowWithNothingAfterTheDate_data();
    void windowWithNothingAfterTheDate();
    void languages_data();
    void languages();

private:
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    QList<qint64> m_keys;
};

void TestDateToDocNum::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    // Keys in the order of posting; the last one is dated between the first two.
    m_keys.clear();
    for (const QDate &d :
         {QDate(2026, 1, 10), QDate(2026, 2, 1), QDate(2026, 2, 1), QDate(2026, 3, 15), QDate(2026, 1, 20)})
        m_keys << insertOrder(*m_db, d);
}

void TestDateToDocNum::cleanup()
{
    m_db.reset();
    m_scratch.reset();
}

void TestDateToDocNum::numberByDate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("expected"); // index into m_keys, -1 for 0

    QTest::newRow("first: before every order") << 1 << QDate(2026, 1, 1) << 0;
    QTest::newRow("first: on the date itself") << 1 << QDate(2026, 2, 1) << 1;
    QTest::newRow("first: the smallest key, not the earliest date") << 1 << QDate(2026, 1, 15) << 1;
    // Compared as text "dd/MM/yyyy", 10/01/2026 would come after 02/02/2026.
    QTest::newRow("first: a date whose day is small") << 1 << QDate(2026, 2, 2) << 3;
    QTest::newRow("first: after the last order") << 1 << QDate(2026, 3, 16) << -1;
    QTest::newRow("last: on the date itself") << 2 << QDate(2026, 1, 10) << 0;
    QTest::newRow("last: the day before the late key's date") << 2 << QDate(2026, 1, 19) << 0;
    QTest::newRow("last: the largest key, not the latest date") << 2 << QDate(2026, 2, 1) << 4;
    QTest::newRow("last: after every order") << 2 << QDate(2026, 12, 31) << 4;
    QTest::newRow("last: before every order") << 2 << QDate(2026, 1, 9) << -1;
}

void TestDateToDocNum::numberByDate()
{
    QFETCH(int, mode);
    QFETCH(QDate, date);
    QFETCH(int, expected);
    const auto number = printing::orderNumberByDate(*m_db, DateToNumberMode(mode), date);
    QVERIFY(number);
    QCOMPARE(*number, expected < 0 ? 0 : m_keys.at(expected));
}

void TestDateToDocNum::noOrdersAtAll()
{
    db::Query::run(*m_db, u"DELETE FROM \"Order\""_s);
    for (auto mode : {DateToNumberMode::FirstFrom, DateToNumberMode::LastUpTo}) {
        // The aggregate still returns its one row, empty: the number is 0.
        QCOMPARE(printing::orderNumberByDate(*m_db, mode, QDate(2026, 1, 1)).value_or(-2), 0);
    }
}

void TestDateToDocNum::storedTimeOfDayStillCounts()
{
    if (m_db->engine() != db::Engine::SqlCipher)
        QSKIP("only SQLite keeps dates as text that may carry a time");
    db::Query::run(*m_db, u"UPDATE \"Order\" SET OrderDate = '2026-01-20 08:30:00' WHERE OrderKey = :k"_s,
                   {{u"k"_s, m_keys.at(4)}});
    // Compared as text, '2026-01-20 08:30:00' would come after '2026-01-20'.
    QCOMPARE(printing::orderNumberByDate(*m_db, DateToNumberMode::LastUpTo, QDate(2026, 1, 20)).value_or(-2),
             m_keys.at(4));
}

void TestDateToDocNum::windowByKeyboard()
{
    widgets::MessageCatcher messages;
    printing::DateToOrderNumberDialog dialog([this]() -> db::Database & { return *m_db; });
    auto *date = dialog.findChild<QDateEdit *>(u"dtpDate"_s);
    auto *done = dialog.findChild<QPushButton *>(u"btnDone"_s);
    QVERIFY(date && done);
    QCOMPARE(done->text(), u"Update"_s);
    QCOMPARE(dialog.windowTitle(), u"Date >> document number"_s);

    dialog.setMode(2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    // Every showing starts with no result, today's date and the focus in the date.
    QCOMPARE(dialog.result(), -1);
    QCOMPARE(date->date(), base::Clock::today());
    QTRY_COMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->displayFormat(), u"dd/MM/yyyy"_s);

    // Typed section by section: day, month, year.
    // (Entering the date selects its text a moment later; let that happen before typing.)
    QTest::qWait(50);
    date->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(date, u"01022026"_s);
    QCOMPARE(date->date(), QDate(2026, 2, 1));
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), done);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(done, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), m_keys.at(4));
    QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
    QVERIFY(messages.messages.isEmpty());

    // Shown again: back to no result; Esc leaves it so.
    dialog.setMode(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.result(), -1);
    QTest::keyClick(date, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), -1);
}

void TestDateToDocNum::windowWithNothingAfterTheDate_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed in turn where the focus is
    QTest::newRow("Enter, then Enter on Update") << QList<int>{Qt::Key_Return, Qt::Key_Return};
    QTest::newRow("F10 in the date") << QList<int>{Qt::Key_F10};
}

void TestDateToDocNum::windowWithNothingAfterTheDate()
{
    // Today is after every order of the fixture: the first order from today is "none", which the
    // order-number field receives as 0, and the dialog closes.
    QFETCH(QList<int>, keys);
    widgets::MessageCatcher messages;
    printing::DateToOrderNumberDialog dialog([this]() -> db::Database & { return *m_db; });
    auto *done = dialog.findChild<QPushButton *>(u"btnDone"_s);
    QCOMPARE(widgets::CommandKeys::keyOf(done), QKeySequence(Qt::Key_F10));
    QVERIFY(done->isDefault());
    dialog.setMode(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    auto *date = dialog.findChild<QDateEdit *>(u"dtpDate"_s);
    QTRY_COMPARE(QApplication::focusWidget(), date);
    for (int k : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QVERIFY(messages.messages.isEmpty());
}

void TestDateToDocNum::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::newRow("hebrew") << int(app::Language::Hebrew) << u"תאריך >> מספר מסמך"_s << u"עדכון"_s;
    QTest::newRow("arabic") << int(app::Language::Arabic) << u"تاريخ >> رقم المستند"_s << u"تحديث"_s;
    QTest::newRow("english") << int(app::Language::English) << u"Date >> document number"_s << u"Update"_s;
}

// The caption and the button in each language, the layout direction with it, nothing cut short; with
// BENDWRIGHT_GRAB_DIR set the dialog is saved as a PNG for a look.
void TestDateToDocNum::languages()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    const auto lang = app::Language(language);
    app::LanguageManager::apply(lang);
    {
        printing::DateToOrderNumberDialog dialog([this]() -> db::Database & { return *m_db; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), caption);
        auto *done = dialog.findChild<QPushButton *>(u"btnDone"_s);
        auto *date = dialog.findChild<QDateEdit *>(u"dtpDate"_s);
        QCOMPARE(done->text(), button);
        QCOMPARE(dialog.layoutDirection(),
                 lang == app::Language::English ? Qt::LeftToRight : Qt::RightToLeft);
        QVERIFY(done->width() >= done->sizeHint().width());
        QVERIFY(date->width() >= date->sizeHint().width());
        QVERIFY(dialog.width() > dialog.fontMetrics().horizontalAdvance(caption));
        // The date reads day/month/year from the left in every language.
        QCOMPARE(date->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(date->findChild<QLineEdit *>()->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(date->text(), base::Clock::today().toString(u"dd/MM/yyyy"_s));
        QCOMPARE(date->displayFormat(), u"dd/MM/yyyy"_s);
        // Typed day first, as it shows.
        QTest::qWait(50);
        date->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(date, u"01022026"_s);
        QCOMPARE(date->date(), QDate(2026, 2, 1));
        const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            dialog.grab().save(dir + u"/frmDateToDocNum_"_s + QString::fromLatin1(QTest::currentDataTag()) +
                               u".png"_s);
        }
    }
    app::LanguageManager::apply(app::Language::English);
}

QTEST_MAIN(TestDateToDocNum)
#include "test_date_to_order_number.moc"
