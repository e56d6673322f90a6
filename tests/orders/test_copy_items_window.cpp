// The copy dialog under the offscreen platform, on both engines: rows chosen by mouse with and without
// auto-unselect, the target typed and Enter, the success text word for word and the target's total;
// nothing chosen, an unknown target and a failing write each say so and write nothing. Each language
// lays the dialog out in its direction without cut texts; with BENDWRIGHT_GRAB_DIR set it is saved as
// a PNG for a look.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "orders/ui/CopyLinesDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"
#include "widgets/MultiSelectGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using orders::CopyLinesDialog;
using widgets::MultiSelectGrid;

namespace {

// Builds a line whose weight is taken as passed, not worked out, so a test can store a weight that
// does not fit length and amount. The item number doubles as the diameter, which holds for the two
// catalogue items used here, 12 and 14. The remaining fields are fixed filler shared by all seeded
// lines.
db::OrderLine bar(qint64 order, int item, int shape, double length, double amount, double weight)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = item;
    l.shapeNum = shape;
    l.length = length;
    l.amount = amount;
    l.weight = weight;
    l.diameter = item;
    l.shapeType = u"כ"_s;
    l.itemType = u"מ"_s;
    l.itemsMemo = u"קומה 2"_s;
    l.cFlag = 2;
    l.workerNum = 4;
    return l;
}

// Makes later updates of the Order table fail with the same words on both engines. The trigger
// sits on Order and not on OrderItems, so it does not itself stop lines from being inserted;
// refusals() then expects the line count unchanged, which holds only if the copy leaves no lines
// behind when the header update fails.
void injectFailure(db::Database &db)
{
    if (db.engine() == db::Engine::SqlCipher) {
        db.execScript(u"CREATE TRIGGER injected BEFORE UPDATE ON \"Order\" BEGIN SELECT RAISE(ABORT, "
                      "'injected failure'); END"_s);
    } else {
        // PostgreSQL triggers call a function, so one is created first. It needs no RETURN because
        // the exception leaves it before one would be reached.
        db.execScript(
            u"CREATE FUNCTION injected() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected failure'; "
            "END $$ LANGUAGE plpgsql"_s);
        db.execScript(u"CREATE TRIGGER injected BEFORE UPDATE ON \"Order\" FOR EACH ROW EXECUTE FUNCTION "
                      "injected()"_s);
    }
}

} // namespace

// Each test starts from a scratch database with two orders and a dialog already on screen, both
// made by init(). The tests act on the dialog through mouse and key events, then compare what it
// shows with what a fresh repository reads from the database.
class TestCopyItemsWindow final : public QObject
{
    Q_OBJECT

private slots:
    // These rows are global test data: QtTest runs each test slot once per engine row, and init()
    // opens the database for the row in force.
    void initTestCase_data() { testing::addEngineRows(); }
    // The keys as the program has them: Enter on buttons, focus back after a message.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup();
    void copyByMouse_data();
    void copyByMouse();
    void copyByKeyboard_data();
    void copyByKeyboard();
    void refusals_data();
    void refusals();
    void languages_data();
    void languages();

private:
    // Looks the widget up in the current m_dialog on each call, so it still works after
    // languages() has replaced the dialog. A wrong name or type ends the whole run through qFatal,
    // which spares the callers a null check.
    template <typename T> T *child(const char *name)
    {
        T *w = m_dialog->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeTargetAndEnter(const QString &number);
    int lineCount();

    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<CopyLinesDialog> m_dialog;
    qint64 m_source = 0;
    qint64 m_target = 0;
};

// Seeds a source order with three lines and a target order with one, four lines in all, and opens
// the dialog on the source. The language is set first because the dialog is built with the texts
// of the language then in force and the tests compare English wording.
void TestCopyItemsWindow::init()
{
    app::LanguageManager::apply(app::Language::English);
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    db::ItemRepository(*m_db).insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    db::ItemRepository(*m_db).insert({14, u"ברזל 14"_s, 1.208, 14, u"מ"_s});
    db::OrderRepository repo(*m_db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrKey = 1001;
    h.cstmrName = u"אלון"_s;
    m_source = repo.insert(h);
    m_target = repo.insert(h);
    // The first two weights agree with the catalogue: 6 × 10 × 0.888 = 53.28 and 2.5 × 3 × 1.208 =
    // 9.06. Copied lines can therefore be checked against the same product.
    repo.insertLine(bar(m_source, 12, 0, 6, 10, 53.28));
    repo.insertLine(bar(m_source, 14, 0, 2.5, 3, 9.06));
    repo.insertLine(bar(m_source, 14, 666, 8, 2, 605.4075));
    // The weight 100 deliberately differs from 1 × 1 × 0.888, so a copy that recomputed the
    // target's own line as well would show up in the sum.
    repo.insertLine(bar(m_target, 12, 0, 1, 1, 100));
    repo.RefreshOrderTotals(m_source);
    repo.RefreshOrderTotals(m_target);

    // The dialog receives a function that dereferences m_db at the time of the call, not a
    // connection of its own. m_db must therefore stay open as long as the dialog can use it.
    m_dialog = std::make_unique<CopyLinesDialog>([this]() -> db::Database & { return *m_db; });
    m_dialog->setSourceOrder(QString::number(m_source));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// The order matters: the dialog reaches into m_db, and m_db is a connection to the scratch
// database, so each goes before the thing it depends on. English is restored for whatever runs
// next, since the language is set for the whole application.
void TestCopyItemsWindow::cleanup()
{
    m_dialog.reset();
    m_db.reset();
    m_scratch.reset();
    app::LanguageManager::apply(app::Language::English);
}

// Clicks the middle of the cell in column 3 of the given row. visualRect answers in viewport
// coordinates, so the event goes to the viewport and not to the grid around it.
void TestCopyItemsWindow::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    auto *grid = child<MultiSelectGrid>("ItemsListGrid");
    const QRect r = grid->visualRect(grid->model()->index(row, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, r.center());
}

// Replaces the target number and presses Return, which starts the copy. If the typed text does not
// arrive as given, the QCOMPARE leaves this helper before Return is sent; the calling test still
// goes on to its own checks.
void TestCopyItemsWindow::typeTargetAndEnter(const QString &number)
{
    auto *target = child<QLineEdit>("TargetOrderNum");
    target->setFocus();
    // Entering the edit selects its text a moment later; let that happen before typing over it.
    QCoreApplication::processEvents();
    target->selectAll();
    QTest::keyClicks(target, number);
    QCOMPARE(target->text(), number);
    QTest::keyClick(target, Qt::Key_Return);
}

// Counts the lines of all orders together: 4 after init(), 6 once two lines have been copied. A
// line written to the wrong order is counted too.
int TestCopyItemsWindow::lineCount()
{
    return db::Query::scalar(*m_db, u"SELECT COUNT(*) FROM OrderItems"_s).toInt();
}

void TestCopyItemsWindow::copyByMouse_data()
{
    QTest::addColumn<bool>("autoUnselect");
    QTest::newRow("auto-unselect, ctrl+click adds") << true;
    QTest::newRow("without auto-unselect, clicks add") << false;
}

// Copies two chosen rows to the other order, then all rows into the source itself, and finally
// hides and shows the dialog to see it start over.
void TestCopyItemsWindow::copyByMouse()
{
    QFETCH(bool, autoUnselect);
    auto *grid = child<MultiSelectGrid>("ItemsListGrid");
    auto *check = child<QCheckBox>("chkAutoCheckBox");
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(child<QLineEdit>("TargetOrderNum")->text(), u"0"_s);
    QCOMPARE(m_dialog->copiedCount(), 0);

    // The click lands near the left end, where the box is drawn in the left-to-right English
    // layout; the middle of a wide check box can lie beyond its caption and miss.
    if (check->isChecked() != autoUnselect)
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QCOMPARE(grid->autoUnselect(), autoUnselect);
    const Qt::KeyboardModifiers adding = autoUnselect ? Qt::ControlModifier : Qt::NoModifier;
    // The same three clicks lead to different selections. With auto-unselect they give {2}, {0},
    // {0, 1}; without it {2}, {0, 2}, {0, 1, 2}.
    clickRow(2);
    clickRow(0);
    clickRow(1, adding);
    if (autoUnselect) {
        // The plain click on row 0 replaced row 2.
        QCOMPARE(grid->selectedRows(), (QList<int>{0, 1}));
    } else {
        // Without auto-unselect row 2 stays: take it out again.
        QCOMPARE(grid->selectedRows(), (QList<int>{0, 1, 2}));
        // Without auto-unselect a plain click on a chosen row takes it out, so both variants reach
        // the copy with rows 0 and 1.
        clickRow(2);
        QCOMPARE(grid->selectedRows(), (QList<int>{0, 1}));
    }
    // 53.28 + 9.06 = 62.34, shown as whole kilograms.
    QCOMPARE(child<QLabel>("lblSelected")->text(), u"Selected: 2 rows  ->  62 kg"_s);

    widgets::MessageCatcher messages;
    // Read before the copy: 100 from the target's single line. With 62.34 added the sum must come
    // to 162.34.
    const double before = db::OrderRepository(*m_db).sums(m_target).sum;
    typeTargetAndEnter(QString::number(m_target));
    QCOMPARE(messages.texts(),
             QStringList{u"2  Items been copied to order no. %1  Successfully"_s.arg(m_target)});
    QCOMPARE(messages.messages.first().kind, widgets::Messages::Kind::Information);
    QCOMPARE(m_dialog->copiedCount(), 2);
    // The lines recomputed from the catalogue; the total from the target's lines, rounded.
    const double added = 6 * 10 * 0.888 + 2.5 * 3 * 1.208;
    QCOMPARE(db::OrderRepository(*m_db).sums(m_target).sum, before + added);
    QCOMPARE(db::OrderRepository(*m_db).find(m_target)->totalWeight,
             db::OrderRepository::roundedTotal(before + added));
    QCOMPARE(db::OrderRepository(*m_db).lineCount(m_target), 3);
    // The selection is cleared after the copy; the dialog stays for another.
    QVERIFY(grid->selectedRows().isEmpty());
    QCOMPARE(child<QLabel>("lblSelected")->text(), u"Selected: 0 rows  ->  0 kg"_s);
    QVERIFY(m_dialog->isVisible());

    // Select all and copy into the same order: the copies are appended to it.
    messages.clear();
    QTest::mouseClick(child<QPushButton>("SelectAllBtn"), Qt::LeftButton);
    QCOMPARE(grid->selectedCount(), 3);
    QTest::mouseClick(child<QPushButton>("btnUnSelectAllBtn"), Qt::LeftButton);
    QCOMPARE(grid->selectedCount(), 0);
    QTest::mouseClick(child<QPushButton>("SelectAllBtn"), Qt::LeftButton);
    typeTargetAndEnter(QString::number(m_source));
    QCOMPARE(messages.texts(),
             QStringList{u"3  Items been copied to order no. %1  Successfully"_s.arg(m_source)});
    // The source had three lines and receives its own three again.
    QCOMPARE(db::OrderRepository(*m_db).lineCount(m_source), 6);
    // The count is that of the latest copy, 3, and not the 5 copied since the dialog was opened.
    QCOMPARE(m_dialog->copiedCount(), 3);

    // Showing again starts afresh: the source's lines reloaded, target "0", nothing copied yet.
    m_dialog->hide();
    m_dialog->show();
    // Six rows prove that the list was read again on showing, because three of them are the copies
    // just added to the source order.
    QCOMPARE(grid->model()->rowCount(), 6);
    QCOMPARE(child<QLineEdit>("TargetOrderNum")->text(), u"0"_s);
    QCOMPARE(m_dialog->copiedCount(), 0);
    QVERIFY(grid->selectedRows().isEmpty());
}

void TestCopyItemsWindow::copyByKeyboard_data()
{
    QTest::addColumn<bool>("fromGrid"); // the copy asked for by F10 in the grid, or by Enter on the button
    QTest::newRow("F10 in the list") << true;
    QTest::newRow("Enter on the button") << false;
}

// Without the mouse: the keys on the buttons, Shift+Down and Space in the list, Ctrl+U and Ctrl+L, and
// the copy by F10 or by Enter on the focused button; the keyboard is where it was after the message.
void TestCopyItemsWindow::copyByKeyboard()
{
    QFETCH(bool, fromGrid);
    using widgets::CommandKeys;
    const std::pair<const char *, QKeySequence> shown[] = {
        {"CopyBtn", QKeySequence(Qt::Key_F10)},
        {"SelectAllBtn", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"btnUnSelectAllBtn", QKeySequence(Qt::CTRL | Qt::Key_U)},
    };
    for (const auto &[name, key] : shown)
        QCOMPARE(CommandKeys::keyOf(child<QPushButton>(name)), key);
    // The default button is what lets Return in the target edit start the copy.
    QVERIFY(child<QPushButton>("CopyBtn")->isDefault());
    m_dialog->activateWindow();
    // focusWidget() is only meaningful once the window is active, so the test waits for that
    // before checking that the list has the keyboard.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_dialog.get(); }));

    auto *grid = child<MultiSelectGrid>("ItemsListGrid");
    QCOMPARE(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(grid->selectedCount(), 3);
    QTest::keyClick(grid, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(grid->selectedCount(), 0);
    // Two steps down extend the selection from row 0 to row 2, and the current row ends on 2.
    // Space then toggles that row alone, leaving {0, 1}.
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Space); // the pile (row 2) out again
    QCOMPARE(grid->selectedRows(), (QList<int>{0, 1}));
    QCOMPARE(child<QLabel>("lblSelected")->text(), u"Selected: 2 rows  ->  62 kg"_s);

    // Tab from the list reaches the target, whose text is selected for typing over.
    QTest::keyClick(grid, Qt::Key_Tab);
    auto *target = child<QLineEdit>("TargetOrderNum");
    QCOMPARE(QApplication::focusWidget(), target);
    target->selectAll();
    QTest::keyClicks(target, QString::number(m_target));
    widgets::MessageCatcher messages;
    QWidget *from = grid;
    if (fromGrid) {
        // The keyboard is in the target edit after typing, so it has to go back to the list before
        // F10 can be tested from there.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F10);
    } else {
        QTest::keyClick(target, Qt::Key_Tab);
        from = QApplication::focusWidget();
        QCOMPARE(from, child<QPushButton>("CopyBtn"));
        QTest::keyClick(from, Qt::Key_Return);
    }
    QCOMPARE(messages.texts(),
             QStringList{u"2  Items been copied to order no. %1  Successfully"_s.arg(m_target)});
    QCOMPARE(m_dialog->copiedCount(), 2);
    // Four seeded lines plus the two copies; a key press handled twice would give eight or a
    // second message.
    QCOMPARE(lineCount(), 6);
    // The message must hand the keyboard back to the widget the copy was started from, the list or
    // the button.
    QCOMPARE(QApplication::focusWidget(), from);
}

void TestCopyItemsWindow::refusals_data()
{
    // The first column is a keyword the test branches on, the second the expected message kind,
    // carried as an int.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("kind");
    QTest::newRow("nothing selected") << u"none"_s << int(widgets::Messages::Kind::Warning);
    QTest::newRow("target 0") << u"zero"_s << int(widgets::Messages::Kind::Warning);
    QTest::newRow("unknown target") << u"unknown"_s << int(widgets::Messages::Kind::Warning);
    QTest::newRow("the write fails") << u"fails"_s << int(widgets::Messages::Kind::Error);
}

void TestCopyItemsWindow::refusals()
{
    QFETCH(QString, what);
    QFETCH(int, kind);
    auto *grid = child<MultiSelectGrid>("ItemsListGrid");
    // Taken before the trigger is installed and before the attempt, so the whole header can be
    // compared afterwards and not just its total.
    const auto targetHeader = db::OrderRepository(*m_db).find(m_target);
    if (what != u"none") {
        clickRow(0);
        clickRow(2, Qt::ShiftModifier);
        QCOMPARE(grid->selectedCount(), 3);
    }
    if (what == u"fails")
        injectFailure(*m_db);

    widgets::MessageCatcher messages;
    // Only two orders exist, with consecutive inserts, so m_target + 40 matches neither. With
    // nothing selected the number typed is the valid target, which leaves the empty selection as
    // the one reason to refuse.
    const QString number = what == u"zero"      ? u"0"_s
                           : what == u"unknown" ? QString::number(m_target + 40)
                                                : QString::number(m_target);
    typeTargetAndEnter(number);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(int(messages.messages.first().kind), kind);
    const QString text = messages.messages.first().text;
    if (what == u"none")
        QCOMPARE(text, u"You must select at least one row"_s);
    else if (what == u"fails")
        QVERIFY2(text.contains(u"injected failure"_s), qPrintable(text));
    else
        QCOMPARE(text, u"Destination order number not exist !"_s);
    // Nothing written, nothing counted as copied, and the selection cleared after an attempt.
    QCOMPARE(lineCount(), 4);
    QCOMPARE(db::OrderRepository(*m_db).find(m_target), targetHeader);
    QCOMPARE(m_dialog->copiedCount(), 0);
    QVERIFY(grid->selectedRows().isEmpty());
}

void TestCopyItemsWindow::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

void TestCopyItemsWindow::languages()
{
    QFETCH(int, language);
    const auto lang = app::Language(language);
    // The dialog from init() was built in English. It is dropped before the language changes and a
    // new one is built, so the texts under test come from construction in the new language.
    m_dialog.reset();
    app::LanguageManager::apply(lang);
    m_dialog = std::make_unique<CopyLinesDialog>([this]() -> db::Database & { return *m_db; });
    m_dialog->setSourceOrder(QString::number(m_source));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    const bool english = lang == app::Language::English;
    QCOMPARE(m_dialog->layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    // The order number reads left to right everywhere.
    QCOMPARE(child<QLineEdit>("TargetOrderNum")->layoutDirection(), Qt::LeftToRight);
    QVERIFY(m_dialog->height() >= 600);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog, so a caption that is
    // cut would stay cut.
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());

    auto *grid = child<MultiSelectGrid>("ItemsListGrid");
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        // No title is cut: the column is as wide as its title needs.
        QVERIFY2(grid->columnWidth(c) >=
                     grid->horizontalHeader()->fontMetrics().horizontalAdvance(titles.last()),
                 qPrintable(titles.last()));
    }
    // Exact wording is compared for Hebrew and English; Arabic is covered by the direction, width
    // and script checks alone.
    if (lang == app::Language::Hebrew) {
        QCOMPARE(m_dialog->windowTitle(), u"העתקה פריטים להזמנה אחרת"_s);
        QCOMPARE(titles, (QStringList{u"שורה"_s, u"אורך"_s, u"כמות"_s, u"סוג"_s, u"קוטר"_s, u"'עיב"_s,
                                      u"משקל"_s, u"'חב"_s, u"הערות"_s, u"צורה"_s, u"#קוד"_s}));
        QCOMPARE(child<QPushButton>("CopyBtn")->text(), u"העתק להזמנה"_s);
        QCOMPARE(child<QCheckBox>("chkAutoCheckBox")->text(), u"ביטול בחירה אוטומתי"_s);
    } else if (english) {
        QCOMPARE(m_dialog->windowTitle(), u"Copy items to another order"_s);
        QCOMPARE(titles, (QStringList{u"No."_s, u"Length"_s, u"Amount"_s, u"Type"_s, u"Diam."_s, u"Process"_s,
                                      u"Weight"_s, u"Package"_s, u"Remarks"_s, u"Shape"_s, u"Serial"_s}));
    }

    // Every caption translated and not cut short (once the layout has taken the new counter text).
    QCoreApplication::processEvents();
    for (auto *w : m_dialog->findChildren<QWidget *>()) {
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        if (text.isEmpty() || !w->isVisible())
            continue;
        if (!english) {
            // True when the text holds no letter of another script. A caption of digits alone
            // counts as Latin too and would fail, so each visible caption needs at least one
            // Hebrew or Arabic letter.
            const bool latin = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
                return c.isLetter() && c.script() != QChar::Script_Latin;
            });
            QVERIFY2(!latin, qPrintable(w->objectName() + u": "_s + text));
        }
        QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName() + u": "_s + text));
    }

    // The messages in the language too.
    widgets::MessageCatcher messages;
    // Three attempts in a row: the first copies rows 0 and 1 clicked above and clears the
    // selection, the second therefore finds nothing chosen, and the third has a row but an unknown
    // target.
    typeTargetAndEnter(QString::number(m_target));
    if (lang == app::Language::Hebrew)
        QCOMPARE(messages.texts(), QStringList{u"2  פריטים הועתקו להזמנה מס' %1  בהצלחה"_s.arg(m_target)});
    typeTargetAndEnter(QString::number(m_target));
    if (lang == app::Language::Hebrew)
        QCOMPARE(messages.texts().last(), u"עליך לבחור שורה אחת לפחות!"_s);
    // Without a chosen row the missing selection would be reported again instead of the unknown
    // target.
    clickRow(1);
    typeTargetAndEnter(QString::number(m_target + 40));
    if (lang == app::Language::Hebrew)
        QCOMPARE(messages.texts().last(), u"מס' הזמנת היעד לא קיים!"_s);
    QCOMPARE(messages.texts().size(), 3);

    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    // The file name carries the language but not the engine, so the picture is taken on one engine
    // only.
    if (!dir.isEmpty() && testing::currentEngine() == db::Engine::SqlCipher) {
        clickRow(0);
        clickRow(2, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QDir().mkpath(dir);
        m_dialog->grab().save(dir + u"/frmCopyItems_"_s + QString::number(language) + u".png"_s);
    }
}

QTEST_MAIN(TestCopyItemsWindow)
#include "test_copy_items_window.moc"
