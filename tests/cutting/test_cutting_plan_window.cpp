// The cutting plan window by keyboard, with hand-made plans in place of the planner: F5 plans with the
// options as typed, stock lengths it does not understand get a clear message and nothing is planned, an
// error of the planner leaves the window as it was, Ctrl+K asks before the remnants are kept and keeps
// them once, F12 shows the printed list in the preview in the window's direction.
// With BENDWRIGHT_GRAB_DIR set, the window is saved as a PNG in each language for a look.
#include "CutPlans.h"
#include "app/ui/LanguageManager.h"
#include "cutting/ui/CuttingPlanWindow.h"
#include "report/ui/ReportPreview.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;
using cutting::CuttingPlan;
using cutting::CuttingPlanWindow;
using cutting::PlanSettings;

namespace {

// Records what the window asked for and answers with the plan given.
struct FakeShop
{
    // Handed out by the planner unless a test changes it first. The expected figures rest on it:
    // two items, two remnants made and one used.
    CuttingPlan plan = cutplans::twoItems();
    // Grows by one for each successful planner call, so its size tells a test how many plans were
    // really made.
    QList<PlanSettings> planned;
    QList<CuttingPlan> kept;
    // Read at each call and not when the planner is handed over, so a test may set it at any time
    // before the key press.
    bool fail = false;

    // The returned function holds a pointer to this shop, as does the one from keeper(). The shop
    // must therefore outlive the window and stay where it is; each test declares it before the
    // window, so it is destroyed after it.
    CuttingPlanWindow::Planner planner()
    {
        return [this](const PlanSettings &s) {
            // Throws before anything is recorded, so a failed call leaves the list of planned
            // settings untouched.
            if (fail)
                throw std::runtime_error("the database is gone");
            planned << s;
            return plan;
        };
    }
    CuttingPlanWindow::Keeper keeper()
    {
        return [this](const CuttingPlan &p) { kept << p; };
    }
};

// The lengths for diameter 32 and the cut allowance have no field in the window. They are set here
// so that a test can see them come through to the planner unchanged.
PlanSettings shopSettings()
{
    PlanSettings s;
    s.stockLengths = {12000};
    s.stockByDiameter.insert(32, {14000});
    s.cutAllowance = 3;
    s.minRemnant = 1000;
    return s;
}

// The name is the widget's objectName, and the type has to match as well. findChild gives null
// when nothing fits, and callers use the result straight away, so renaming a widget in the window
// means changing its name here too.
template <class T> T *child(QWidget &w, const char *name)
{
    return w.findChild<T *>(QString::fromLatin1(name));
}

// Goes through key events, as a user would, instead of setText(). The Backspace is needed for the
// empty text: keyClicks() then sends no key at all, and the old selected text would stay in the
// field.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestCuttingPlanWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    // Runs after each test function and each data row, also when a check failed halfway, so Hebrew
    // or Arabic set by one test does not reach the next.
    void cleanup() { app::LanguageManager::apply(app::Language::English); }
    void planWithTypedOptions();
    void notKeepingOffcuts();
    void badStockLengths_data();
    void badStockLengths();
    void plannerError();
    void keepAsksFirst();
    void nothingToKeep();
    void previewInTheWindowsDirection();
    void languages_data();
    void languages();

private:
    // The tests set focus and send keys, which needs an active window. A failed check here returns
    // from this helper only: the test counts as failed, but its remaining lines still run.
    void show(CuttingPlanWindow &w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
};

void TestCuttingPlanWindow::planWithTypedOptions()
{
    FakeShop shop;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    show(w);
    auto *stock = child<QLineEdit>(w, "StockLengthsEdit");
    // Only the general length is shown; the 14000 kept for diameter 32 does not appear in the
    // field.
    QCOMPARE(stock->text(), u"12000"_s);
    // Nothing to preview or keep before a plan.
    QVERIFY(!child<QPushButton>(w, "PreviewBtn")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "KeepBtn")->isEnabled());

    // Mixes semicolon and comma, stray spaces, wrong order and a repeated 12000. The planner must
    // get 6000, 12000, 14000: sorted, each length once.
    typeInto(stock, u"14000; 12000 , 6000,12000"_s);
    auto *min = child<QSpinBox>(w, "MinRemnantSpin");
    min->setFocus();
    // Without the selection the digits would be added to the 1000 already there instead of
    // replacing it.
    min->selectAll();
    QTest::keyClicks(min, u"800"_s);
    child<QCheckBox>(w, "UseRemnantsCheck")->setFocus();
    QTest::keyClick(child<QCheckBox>(w, "UseRemnantsCheck"), Qt::Key_Space);
    widgets::MessageCatcher messages;
    QTest::keyClick(&w, Qt::Key_F5);

    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(shop.planned.size(), 1);
    // A reference into the shop's list, good only while no further plan is made in this test.
    const PlanSettings &s = shop.planned.front();
    QCOMPARE(s.stockLengths, (std::vector<int>{6000, 12000, 14000}));
    QCOMPARE(s.minRemnant, 800);
    QVERIFY(s.useRemnants);
    // What the window does not show is passed on as it came.
    QCOMPARE(s.cutAllowance, 3);
    QCOMPARE(s.stockByDiameter.value(32), std::vector<int>{14000});

    // One row per item and the totals; the figures as the plan has them.
    auto *grid = child<QTableWidget>(w, "PlanGrid");
    QCOMPARE(grid->rowCount(), 3);
    // Calls text() on each cell without a null check, so even the blank first cell of the totals
    // row must hold an item. Comparing whole lists also fixes the number and order of the columns.
    const auto row = [grid](int r) {
        QStringList out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << grid->item(r, c)->text();
        return out;
    };
    QCOMPARE(row(0), (QStringList{u"12"_s, u"B500 12"_s, u"2"_s, u"1"_s, u"2"_s, u"100"_s, u"0.1"_s, u"0.4"_s,
                                  u"1.93"_s}));
    QCOMPARE(row(2), (QStringList{QString(), u"Total"_s, u"3"_s, u"1"_s, u"2"_s, u"2100"_s, u"0.9"_s,
                                  u"5.4"_s, u"2.77"_s}));
    QVERIFY2(child<QLabel>(w, "SkippedLabel")->text().contains(u"2"_s),
             qPrintable(child<QLabel>(w, "SkippedLabel")->text()));
    QVERIFY(child<QPushButton>(w, "PreviewBtn")->isEnabled());
    QVERIFY(child<QPushButton>(w, "KeepBtn")->isEnabled());
}

void TestCuttingPlanWindow::notKeepingOffcuts()
{
    FakeShop shop;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    show(w);
    auto *keep = child<QCheckBox>(w, "KeepRemnantsCheck");
    QVERIFY(keep->isChecked());
    keep->setFocus();
    QTest::keyClick(keep, Qt::Key_Space);
    // The shortest kept offcut means nothing then.
    QVERIFY(!child<QSpinBox>(w, "MinRemnantSpin")->isEnabled());
    QTest::keyClick(&w, Qt::Key_F5);
    QCOMPARE(shop.planned.size(), 1);
    // The planner hears of the unticked box through this value alone: no offcut can be longer than
    // the largest int, so none is long enough to keep.
    QCOMPARE(shop.planned.front().minRemnant, std::numeric_limits<int>::max());
}

void TestCuttingPlanWindow::badStockLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << u"12000,abc"_s;
    QTest::newRow("decimal") << u"12000.5"_s;
    // One bad entry spoils the whole list; the valid 12000 beside it is not planned on its own.
    QTest::newRow("too short") << u"12000,100"_s;
    QTest::newRow("too long") << u"99999"_s;
    QTest::newRow("negative") << u"-12000"_s;
}

void TestCuttingPlanWindow::badStockLengths()
{
    QFETCH(QString, text);
    FakeShop shop;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    show(w);
    // A plan made before stays shown.
    QTest::keyClick(&w, Qt::Key_F5);
    // The baseline for the checks below: after the bad text the count must still be 1, which shows
    // that the second F5 never reached the planner.
    QCOMPARE(shop.planned.size(), 1);

    auto *stock = child<QLineEdit>(w, "StockLengthsEdit");
    typeInto(stock, text);
    widgets::MessageCatcher messages;
    QTest::keyClick(&w, Qt::Key_F5);
    QCOMPARE(shop.planned.size(), 1);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.front().kind, widgets::Messages::Kind::Warning);
    // The message must carry an example of valid input. No data row contains this text, so it
    // cannot be an echo of what was typed.
    QVERIFY2(messages.texts().front().contains(u"12000,14000"_s), qPrintable(messages.texts().front()));
    // The field keeps what was typed, ready to be corrected.
    QCOMPARE(stock->text(), text);
    QVERIFY(stock->hasFocus());
    QCOMPARE(child<QTableWidget>(w, "PlanGrid")->rowCount(), 3);
}

void TestCuttingPlanWindow::plannerError()
{
    FakeShop shop;
    shop.fail = true;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    show(w);
    widgets::MessageCatcher messages;
    QTest::keyClick(&w, Qt::Key_F5);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Error).size(), 1);
    QVERIFY(messages.texts().front().contains(u"the database is gone"_s));
    QVERIFY(!w.plan());
    QCOMPARE(child<QTableWidget>(w, "PlanGrid")->rowCount(), 0);
    QVERIFY(!child<QPushButton>(w, "KeepBtn")->isEnabled());
    // A wait cursor set for the planning has to be taken back on the error path too, or it would
    // stay over the whole application.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestCuttingPlanWindow::keepAsksFirst()
{
    FakeShop shop;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    show(w);
    QTest::keyClick(&w, Qt::Key_F5);

    // No: nothing kept.
    widgets::MessageCatcher messages;
    // The reply the catcher gives in place of the user; false stands for No.
    messages.answers = {false};
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.front().kind, widgets::Messages::Kind::Question);
    // The question says how many are made and used.
    QVERIFY2(messages.texts().front().contains(u"2"_s) && messages.texts().front().contains(u"1"_s),
             qPrintable(messages.texts().front()));
    QVERIFY(shop.kept.isEmpty());

    // Yes: the plan shown is kept, once.
    messages.clear();
    messages.answers = {true};
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(shop.kept.size(), 1);
    QCOMPARE(shop.kept.front().remnantsMade, 2);
    QCOMPARE(shop.kept.front().items.size(), size_t(2));
    QCOMPARE(messages.texts(widgets::Messages::Kind::Information).size(), 1);
    QVERIFY(!child<QPushButton>(w, "KeepBtn")->isEnabled());
    // The shortcut must be as dead as the disabled button, or the same two remnants would be kept
    // a second time.
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(shop.kept.size(), 1);

    // A new plan may be kept again.
    QTest::keyClick(&w, Qt::Key_F5);
    QVERIFY(child<QPushButton>(w, "KeepBtn")->isEnabled());
}

void TestCuttingPlanWindow::nothingToKeep()
{
    FakeShop shop;
    // The planner copies the plan when it is called, so changing it here, before F5, is enough.
    shop.plan.remnantsMade = 0;
    shop.plan.remnantsUsed = 0;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    show(w);
    QTest::keyClick(&w, Qt::Key_F5);
    widgets::MessageCatcher messages;
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    // The single message is information, not a question: with no remnants made or used there is
    // nothing to confirm.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.front().kind, widgets::Messages::Kind::Information);
    QVERIFY(shop.kept.isEmpty());
}

void TestCuttingPlanWindow::previewInTheWindowsDirection()
{
    // Applied before the window is built, so the window comes up in Hebrew from the start.
    app::LanguageManager::apply(app::Language::Hebrew);
    FakeShop shop;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    w.setScopeText(u"5001-5002"_s);
    show(w);
    QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
    QTest::keyClick(&w, Qt::Key_F5);

    // Stays at -1 if no preview ever appears, which tells that case apart from a preview with no
    // pages.
    int pages = -1;
    bool mirrored = false;
    QTimer poll;
    poll.setInterval(20);
    // The preview is modal and holds up the F12 key click until it is closed. The timer therefore
    // has to run before the key is sent; its ticks arrive inside the preview's own event loop,
    // where the handler reads the pages.
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *preview = qobject_cast<report::ReportPreview *>(QApplication::activeModalWidget());
        // Not there yet: the timer keeps running and looks again 20 ms later.
        if (!preview || !preview->isVisible())
            return;
        poll.stop();
        pages = preview->pageCount();
        mirrored = pages > 0 && preview->pages().front().rightToLeft;
        // Closes the preview, which lets the F12 key click below return and the checks run.
        preview->reject();
    });
    poll.start();
    QTest::keyClick(&w, Qt::Key_F12);
    QCOMPARE(pages, 1);
    QVERIFY(mirrored);
}

void TestCuttingPlanWindow::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("hebrew") << int(app::Language::Hebrew);
    QTest::newRow("arabic") << int(app::Language::Arabic);
    QTest::newRow("english") << int(app::Language::English);
}

void TestCuttingPlanWindow::languages()
{
    QFETCH(int, language);
    app::LanguageManager::apply(app::Language(language));
    const bool rtl = app::Language(language) != app::Language::English;
    FakeShop shop;
    CuttingPlanWindow w(shopSettings(), shop.planner(), shop.keeper());
    w.setScopeText(u"5001-5002"_s);
    show(w);
    QTest::keyClick(&w, Qt::Key_F5);
    QCOMPARE(w.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // The scope starts on the reading side; the stock lengths read left to right in every language.
    QCOMPARE(child<QLabel>(w, "ScopeLabel")->text().isRightToLeft(), rtl);
    QCOMPARE(child<QLineEdit>(w, "StockLengthsEdit")->layoutDirection(), Qt::LeftToRight);

    // Every caption in the language, and the keys shown on the buttons.
    static const QRegularExpression rtlLetter(u"[\\x{0590}-\\x{06FF}]"_s);
    // Collected after F5, so the skipped label already has its text for the plan.
    QStringList captions{w.windowTitle(), child<QLabel>(w, "SkippedLabel")->text(),
                         child<QCheckBox>(w, "KeepRemnantsCheck")->text(),
                         child<QCheckBox>(w, "UseRemnantsCheck")->text()};
    auto *grid = child<QTableWidget>(w, "PlanGrid");
    for (int c = 0; c < grid->columnCount(); ++c)
        captions << grid->horizontalHeaderItem(c)->text();
    for (const char *name : {"PlanBtn", "PreviewBtn", "KeepBtn", "CloseBtn"})
        captions << child<QPushButton>(w, name)->text();
    // The comparison works both ways: a caption left in English fails under Hebrew and Arabic, and
    // a Hebrew or Arabic letter fails under English. One such letter is enough, so figures and key
    // names may stand in a translated caption.
    for (const QString &caption : captions)
        QVERIFY2(caption.contains(rtlLetter) == rtl, qPrintable(caption));
    QCOMPARE(widgets::CommandKeys::keyOf(child<QPushButton>(w, "PlanBtn")), QKeySequence(Qt::Key_F5));
    QCOMPARE(widgets::CommandKeys::keyOf(child<QPushButton>(w, "PreviewBtn")), QKeySequence(Qt::Key_F12));
    QCOMPARE(widgets::CommandKeys::keyOf(child<QPushButton>(w, "KeepBtn")),
             QKeySequence(Qt::CTRL | Qt::Key_K));

    // No header is cut short.
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString text = grid->horizontalHeaderItem(c)->text();
        QVERIFY2(grid->horizontalHeader()->sectionSize(c) >= grid->fontMetrics().horizontalAdvance(text),
                 qPrintable(text));
    }

    // Empty when the variable is not set, and then no file is written. Otherwise the row's tag
    // goes into the name, as in cutting_plan_window_hebrew.png, so the languages do not overwrite
    // each other.
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        w.grab().save(dir + u"/cutting_plan_window_"_s + QString::fromLatin1(QTest::currentDataTag()) +
                      u".png"_s);
    }

    // Esc closes the window.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

// Creates the QApplication that widgets need and that initTestCase() reaches through qApp. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestCuttingPlanWindow)
#include "test_cutting_plan_window.moc"
