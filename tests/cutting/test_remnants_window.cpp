// The remnant stock window on both engines: the list, corrections typed into the grid, refusals that
// change nothing, removal, and its texts and direction in the three languages.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "cutting/ui/RemnantsWindow.h"
#include "db/ItemRepository.h"
#include "db/RemnantRepository.h"
#include "db/SchemaSetup.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Column = cutting::RemnantsWindow::Column;

// Drives the remnant window through its own widgets, found by object name, and checks the outcome
// both in the grid and in the database through a RemnantRepository. Every test starts from a
// Fixture, and make() must have succeeded before the window calls source(), because that function
// dereferences the connection made there. The two remnants go in with the shorter one first while
// the grid lists the longest first, so grid row 0 is `longer` and row 1 is `shorter` throughout.
// Members are destroyed in reverse order, so the connection closes before the scratch database
// goes.
struct Fixture
{
    testing::ScratchDatabase scratch{testing::currentEngine()};
    std::unique_ptr<db::Database> db;
    qint64 longer = 0, shorter = 0;

    bool make()
    {
        if (!scratch.isValid())
            return false;
        db = scratch.open();
        db::SchemaSetup::createMain(*db);
        // The remnants below refer to item 12, and the item column is expected to show this name.
        db::ItemRepository(*db).insert({12, u"Ribbed 12"_s, 0.888, 12, u"מ"_s});
        db::RemnantRepository repo(*db);
        shorter = repo.insert({0, 12, 1500, 2, 40, QDate(2026, 3, 4)});
        longer = repo.insert({0, 12, 4200, 1, 41, QDate(2026, 3, 5)});
        return true;
    }

    // The function captures `this`, so the Fixture has to outlive the window. The tests declare it
    // first for that reason.
    db::DatabaseSource source()
    {
        return [this]() -> db::Database & { return *db; };
    }
};

// Changes the cell's data directly, without opening an editor, so the item's editable flag plays
// no part. The cell must exist, since item() returns null outside the filled grid. Fetch items
// again afterwards, because the window may have rebuilt its rows.
void edit(QTableWidget *grid, int row, int column, int value)
{
    grid->item(row, column)->setData(Qt::DisplayRole, value);
    // The window stores the correction once the edit is over.
    QCoreApplication::processEvents();
}

} // namespace

class TestRemnantsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void listsAndCorrects();
    void refusesBadValues_data();
    void refusesBadValues();
    void removes();
    void languages_data();
    void languages();
    // languages() leaves its last language applied to the whole application, so English is set
    // again at the end.
    void cleanupTestCase() { app::LanguageManager::apply(app::Language::English); }
};

// The steps build on each other: count, then length, then removal, all on one open window, so the
// row numbers depend on the order being kept.
void TestRemnantsWindow::listsAndCorrects()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    cutting::RemnantsWindow w(f.source());
    QCOMPARE(w.objectName(), u"frmRemnants"_s);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = w.findChild<QTableWidget *>(u"grdRemnants"_s);
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 2);
    // Longest first.
    QCOMPARE(grid->item(0, Column::LengthColumn)->text(), u"4200"_s);
    QCOMPARE(grid->item(1, Column::CountColumn)->text(), u"2"_s);
    QCOMPARE(grid->item(1, Column::OrderColumn)->text(), u"40"_s);
    // Inserted as 4 March 2026, so the expected text also fixes day before month.
    QCOMPARE(grid->item(1, Column::DateColumn)->text(), u"04/03/2026"_s);
    QVERIFY(grid->item(0, Column::ItemColumn)->text().contains(u"Ribbed 12"_s));
    QVERIFY(!(grid->item(0, Column::ItemColumn)->flags() & Qt::ItemIsEditable));

    // In place before the first edit, so a message raised by any of the three corrections is
    // recorded.
    widgets::MessageCatcher messages;
    edit(grid, 1, Column::CountColumn, 5);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(db::RemnantRepository(*f.db).find(f.shorter)->count, 5);
    // 3900 is still longer than 1500, so the corrected remnant stays in row 0.
    edit(grid, 0, Column::LengthColumn, 3900);
    QCOMPARE(db::RemnantRepository(*f.db).find(f.longer)->length, 3900);
    QCOMPARE(grid->item(0, Column::LengthColumn)->text(), u"3900"_s);
    // A count of 0: the entry goes.
    edit(grid, 1, Column::CountColumn, 0);
    QVERIFY(!db::RemnantRepository(*f.db).find(f.shorter));
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(messages.messages.isEmpty());
    auto *total = w.findChild<QLabel *>(u"lblTotal"_s);
    // One piece of 3900 mm is left, which the total gives in metres as 3.90.
    QVERIFY(total->text().contains(u"3.90"_s));
}

// The upper limit is tried one past 100 m, at 100001 mm. A length of 0 is refused, but a count of
// 0 is a valid way to remove the entry, so the count is tried from -1.
void TestRemnantsWindow::refusesBadValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::newRow("length 0") << int(Column::LengthColumn) << 0;
    QTest::newRow("length negative") << int(Column::LengthColumn) << -5;
    QTest::newRow("length over 100 m") << int(Column::LengthColumn) << 100001;
    QTest::newRow("count negative") << int(Column::CountColumn) << -1;
}

void TestRemnantsWindow::refusesBadValues()
{
    QFETCH(int, column);
    QFETCH(int, value);
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    cutting::RemnantsWindow w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = w.findChild<QTableWidget *>(u"grdRemnants"_s);
    const QList<db::Remnant> before = db::RemnantRepository(*f.db).all();
    widgets::MessageCatcher messages;
    edit(grid, 0, column, value);
    // Putting the stored value back also changes the cell, so exactly one warning shows that this
    // did not count as a second correction.
    QCOMPARE(messages.texts(widgets::Messages::Kind::Warning).size(), 1);
    QCOMPARE(db::RemnantRepository(*f.db).all(), before);
    // The grid shows what is stored again.
    QCOMPARE(grid->item(0, Column::LengthColumn)->text(), u"4200"_s);
    QCOMPARE(grid->item(0, Column::CountColumn)->text(), u"1"_s);
}

void TestRemnantsWindow::removes()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    cutting::RemnantsWindow w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = w.findChild<QTableWidget *>(u"grdRemnants"_s);
    auto *remove = w.findChild<QPushButton *>(u"btnRemove"_s);
    QCOMPARE(widgets::CommandKeys::keyOf(remove), QKeySequence(Qt::Key_F8));
    grid->setCurrentCell(1, Column::LengthColumn);
    widgets::MessageCatcher messages;
    // Only the first question is answered here, with no; the F8 press further down gets a yes.
    messages.answers = {false};
    remove->click();
    QCOMPARE(db::RemnantRepository(*f.db).all().size(), 2);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Question).size(), 1);
    // The key goes to the window and not to the button, so this also tests the command key
    // installed in initTestCase().
    QTest::keyClick(&w, Qt::Key_F8); // answered yes
    QVERIFY(!db::RemnantRepository(*f.db).find(f.shorter));
    QVERIFY(db::RemnantRepository(*f.db).find(f.longer));
    QCOMPARE(grid->rowCount(), 1);

    // Gone at another workstation meanwhile: told so, the list read again.
    QVERIFY(db::RemnantRepository(*f.db).remove(f.longer));
    // Drops the earlier question, so the count below covers only the failed correction.
    messages.clear();
    grid->setCurrentCell(0, Column::CountColumn);
    edit(grid, 0, Column::CountColumn, 3);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Warning).size(), 1);
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(!remove->isEnabled());
    QVERIFY(db::RemnantRepository(*f.db).all().isEmpty());
}

void TestRemnantsWindow::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

void TestRemnantsWindow::languages()
{
    QFETCH(int, language);
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    const auto lang = app::Language(language);
    app::LanguageManager::apply(lang);
    cutting::RemnantsWindow w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const bool english = lang == app::Language::English;
    QCOMPARE(w.layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    // True when the text has no letter from another script; digits, punctuation and an empty text
    // pass too. Comparing the result with `english` therefore demands at least one Hebrew or
    // Arabic letter in the other languages, so a text left untranslated fails.
    const auto latinOnly = [](const QString &t) {
        return std::none_of(t.cbegin(), t.cend(),
                            [](QChar c) { return c.isLetter() && c.script() != QChar::Script_Latin; });
    };
    QCOMPARE(latinOnly(w.windowTitle()), english);
    auto *grid = w.findChild<QTableWidget *>(u"grdRemnants"_s);
    for (int c = 0; c < grid->columnCount(); ++c)
        QCOMPARE(latinOnly(grid->horizontalHeaderItem(c)->text()), english);
    for (auto *b : w.findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        QCOMPARE(latinOnly(b->text()), english);
        // A longer translation must not be cut off. The widths mean something only once the window
        // has been shown and laid out.
        QVERIFY2(b->width() >= b->minimumSizeHint().width(), qPrintable(b->objectName()));
    }
    auto *total = w.findChild<QLabel *>(u"lblTotal"_s);
    QCOMPARE(latinOnly(total->text()), english);
    QVERIFY(total->width() >= total->minimumSizeHint().width());

    // Pictures are saved only when this variable is set. The name holds the language number but
    // not the engine, so a later engine's run overwrites the earlier picture.
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        w.grab().save(dir + u"/frmRemnants_"_s + QString::number(language) + u".png"_s);
    }
}

QTEST_MAIN(TestRemnantsWindow)
#include "test_remnants_window.moc"
