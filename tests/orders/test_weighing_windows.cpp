// The weighing window and its real-weight dialog on real widgets under the offscreen platform, on both
// engines: the deviation question, making a document by mouse through the dialog to the print hook, the
// fixed-lines question, a line taken by another workstation meanwhile, status change and split, and
// the windows in each language (saved as PNGs with BENDWRIGHT_GRAB_DIR set).
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "masterdata/ui/MasterDataWindows.h"
#include "orders/OrderLinesModel.h"
#include "orders/WeighingDocuments.h"
#include "orders/ui/LoadingDocumentsWindow.h"
#include "orders/ui/OrderWindow.h"
#include "orders/ui/OrderWindows.h"
#include "orders/ui/ScaleWeightDialog.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"
#include "widgets/MultiSelectGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;
using orders::LoadingDocumentsWindow;
using orders::ScaleWeightDialog;
using widgets::MultiSelectGrid;

namespace {

// Finds a descendant of any depth by object name and type. A missing name ends the whole run
// through qFatal, so callers use the result without a null check, and a renamed widget shows up by
// name instead of as a crash.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Replaces the content of a field the way a user would: the old text is selected, so the first key
// overwrites it. With an empty text no key is sent and the old content stays, so a caller that
// wants an empty field has to clear it itself.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Pending focus handling runs before the selection is made, so it can't undo the selection
    // afterwards.
    QCoreApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Builds an order line with the same item and length each time; the tests differ in weight,
// pieces, package and whether the weight may be balanced (1) or is fixed (0). The real weight
// starts equal to the computed one, and no document key is set here.
db::OrderLine line(qint64 order, double weight, int canWeightBlns, double amount, int package)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.length = 6;
    l.amount = amount;
    l.weight = weight;
    l.realWeight = weight;
    l.canWeightBlns = canWeightBlns;
    l.packgNum = package;
    l.itemsMemo = u"קומה 1"_s;
    l.shapeType = u"י"_s;
    l.itemType = u"מ"_s;
    return l;
}

} // namespace

// Qt Test calls init and cleanup around each data row, so each row starts with a fresh database.
// The members below are shared by all rows and have to be reset there.
class TestWeighingWindows final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    // Rows added here are global: each test function runs once for each engine, multiplied by its
    // own rows. The five deviation rows, for example, run five times for each engine.
    void initTestCase_data() { testing::addEngineRows(); }
    void initTestCase();
    void init();
    void cleanup();
    void deviation_data();
    void deviation();
    void additionAndZero();
    void createByMouse();
    void onlyFixedLines_data();
    void onlyFixedLines();
    void lineTakenMeanwhile();
    void statusAndSplit();
    void fromOrderForm();
    void buttonKeys_data();
    void buttonKeys();
    void selectAndCreateByKeyboard();
    void keysOffWithoutTheRight();
    void languages_data();
    void languages();

private:
    void openWindow();
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks "Weighting Doc"; when the real-weight dialog comes up, `answer` works it.
    void createDocument(const std::function<void(ScaleWeightDialog &)> &answer);

    // Declared in the order database file, connection, window, so that even without cleanup the
    // window is destroyed first and the scratch database last.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<LoadingDocumentsWindow> m_window;
    LoadingDocumentsWindow *m_current = nullptr; // the window the helpers work on
    // Number of the order that init creates; the windows under test are opened on it.
    qint64 m_order = 0;
    QList<qint64> m_keys; // 100 kg, 300 kg balanceable; 50 kg fixed; 5 pieces 50 kg in package 7
    qint64 m_loaded = 0;  // already in document 1
    // Filled by the print hook that openWindow installs, one entry for each call, so a test can
    // check both that printing was asked for and that it wasn't.
    QList<orders::PrintCall> m_printed;
    // Set by the code that works the real-weight dialog. It tells a test whether the dialog came
    // up at all, since its checks could otherwise be passed over silently.
    bool m_dialogSeen = false;
};

void TestWeighingWindows::initTestCase()
{
    // Worker 6 is the one that the tests later expect in changed lines, in the new document and in
    // the print call.
    base::CurrentUser::set(6, u"Dana"_s, u"22222222222"_s);
    // The keys as the program has them: Enter on buttons, focus back after a dialog.
    widgets::CommandKeys::install(qApp);
}

// Builds the order that all tests share: four open lines and one that already belongs to document
// 1. The expected row counts, weights and document numbers in the tests all rest on these figures.
void TestWeighingWindows::init()
{
    // The expected messages are the English ones; the language test switches over after this.
    app::LanguageManager::apply(app::Language::English);
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    db::OrderRepository repo(*m_db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 4, 2);
    h.cstmrKey = 1001;
    h.cstmrName = u"אלון"_s;
    m_order = repo.insert(h);
    // The list elements are evaluated from left to right, so the lines are stored in this order.
    // The tests rely on grid row i showing the line m_keys[i], with rows 0 to 3 weighing 100, 300,
    // 50 and 50 kg.
    m_keys = {repo.insertLine(line(m_order, 100, 1, 10, 1)), repo.insertLine(line(m_order, 300, 1, 20, 1)),
              repo.insertLine(line(m_order, 50, 0, 4, 2)), repo.insertLine(line(m_order, 50, 1, 5, 7))};
    m_loaded = repo.insertLine(line(m_order, 80, 1, 3, 1));
    // Uses up document number 1, which is why the first document made in a test is number 2. Its
    // 80 kg still count in the order's total.
    orders::WeighingDocuments(*m_db).create({m_order, {m_loaded}, 80, 4, 2, QDate(2026, 4, 3)});
    // The same test object serves all rows, so prints and the dialog flag of the previous row
    // would otherwise carry over.
    m_printed.clear();
    m_dialogSeen = false;
}

// The window goes first because its database callback dereferences m_db; the connection goes
// before the scratch database it was opened on.
void TestWeighingWindows::cleanup()
{
    m_window.reset();
    m_db.reset();
    m_scratch.reset();
    // Restores the language even when the language test stopped early at a failed check.
    app::LanguageManager::apply(app::Language::English);
}

// Opens the weighing window on the shared order with a print hook that only records. It returns
// once the window is both exposed and active, since focus and shortcuts depend on activation.
void TestWeighingWindows::openWindow()
{
    // The window gets a callback instead of a connection; it reads m_db at the moment of each
    // call, so m_db must outlive the window.
    m_window = std::make_unique<LoadingDocumentsWindow>([this]() -> db::Database & { return *m_db; });
    m_window->setCompanyName(u"Steel Works"_s);
    m_window->setPrintDocument([this](const orders::PrintCall &call) { m_printed << call; });
    m_window->setOrder({QString::number(m_order), 0});
    // Points clickRow and createDocument at this window; fromOrderForm points them at the order
    // form's own window instead.
    m_current = m_window.get();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The window's keys act while it has the keyboard, as it has once shown.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }));
}

// Clicks the middle of a cell in the given row. Without a modifier the click starts a selection,
// and with Ctrl it adds the row to it.
void TestWeighingWindows::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    auto *grid = child<MultiSelectGrid>(m_current, "ItemsListGrid");
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself.
    const QRect r = grid->visualRect(grid->model()->index(row, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, r.center());
}

void TestWeighingWindows::createDocument(const std::function<void(ScaleWeightDialog &)> &answer)
{
    // The window hands out its dialog before the click, so the timer can watch the very object
    // that the click will show.
    ScaleWeightDialog *dialog = &m_current->realWeightDialog();
    // The dialog runs its own loop: work it once it is up.
    QTimer poll;
    poll.setInterval(20);
    // The click on the button doesn't return while the dialog is open, so only a timer running in
    // the dialog's own loop can reach it.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!dialog->isVisible())
            return;
        // Stopped before answering, because the answer processes events itself and the timer would
        // otherwise enter this handler again.
        poll.stop();
        m_dialogSeen = true;
        answer(*dialog);
        // If the answer left the dialog open, it is closed here; otherwise the click would never
        // return and the test would hang instead of failing.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    QTest::mouseClick(child<QPushButton>(m_current, "DoneBtn"), Qt::LeftButton);
    // Needed when no dialog came up, for instance after a No to the fixed-lines question: the
    // timer must not fire later on some other window.
    poll.stop();
}

// The rows sit on both sides of the 3% limit and also pin down the divisor. With 1030 typed, 30 /
// 1030 is 2.91% and passes; measured against the computed 1000 it would be exactly 3%. With 970
// typed, 30 / 970 is 3.09% and asks.
void TestWeighingWindows::deviation_data()
{
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::newRow("1030: 2.91%") << u"1030"_s << QString();
    QTest::newRow("1031: 3.007%") << u"1031"_s << u"Note that the variance is: 3.0% , continue anyway?"_s;
    QTest::newRow("970: 3.09%") << u"970"_s << u"Note that the variance is: 3.1% , continue anyway?"_s;
    QTest::newRow("971: 2.99%") << u"971"_s << QString();
    QTest::newRow("1000: none") << u"1000"_s << QString();
}

// C is 1000; the deviation is measured against R. A No keeps the dialog open, a Yes confirms.
void TestWeighingWindows::deviation()
{
    QFETCH(QString, real);
    QFETCH(QString, question);
    ScaleWeightDialog dlg;
    // The computed weight is passed both as grouped text and as a number; the input field is
    // expected to start with the plain 1000. The last argument makes the field editable.
    dlg.prepare(u"Weighting Doc No.  12"_s, 3, u"1,000"_s, 1000, true);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // -1 stands for no confirmed weight, here before any answer.
    QCOMPARE(dlg.realWeight(), -1.0);
    QCOMPARE(child<QLabel>(&dlg, "SelectedLbl")->text(), u"3"_s);
    auto *edit = child<QLineEdit>(&dlg, "WInputEdit");
    QCOMPARE(edit->text(), u"1000"_s);
    typeInto(edit, real);

    widgets::MessageCatcher messages;
    // Only the first question is answered No. When the list is used up the catcher answers Yes,
    // which the second click on the button relies on.
    messages.answers = {false};
    QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
    if (question.isEmpty()) {
        QVERIFY(messages.texts().isEmpty());
    } else {
        QCOMPARE(messages.texts(), QStringList{question});
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.confirmed());
        QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton); // answered Yes
    }
    QVERIFY(!dlg.isVisible());
    QVERIFY(dlg.confirmed());
    // The dialog hands back the weight that was typed, not the computed one.
    QCOMPARE(dlg.realWeight(), real.toDouble());
}

// Covers the percentage field, refusal of a zero or empty weight, and reuse of one dialog with
// other values.
void TestWeighingWindows::additionAndZero()
{
    ScaleWeightDialog dlg;
    dlg.prepare(u"x"_s, 1, u"1,000"_s, 1000, true);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *edit = child<QLineEdit>(&dlg, "WInputEdit");
    auto *added = child<QLineEdit>(&dlg, "WAddedEdit");
    typeInto(added, u"3"_s);
    QTest::mouseClick(child<QPushButton>(&dlg, "AddBtn"), Qt::LeftButton);
    // 3 is a percentage: 1000 + 3% is 1030. The percentage then goes back to 0, so a second press
    // wouldn't add it again.
    QCOMPARE(edit->text(), u"1030"_s);
    QCOMPARE(added->text(), u"0"_s);

    widgets::MessageCatcher messages;
    // A zero and an empty field are treated alike: the dialog stays open unconfirmed and the field
    // shows 0. No question is asked, as the check on the messages further down shows.
    for (const QString &typed : {u"0"_s, QString()}) {
        typeInto(edit, typed);
        if (typed.isEmpty())
            edit->clear();
        QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.confirmed());
        QCOMPARE(edit->text(), u"0"_s);
    }
    QTest::mouseClick(child<QPushButton>(&dlg, "CloseBtn"), Qt::LeftButton);
    QVERIFY(!dlg.confirmed());
    QCOMPARE(dlg.realWeight(), -1.0);
    QVERIFY(messages.texts().isEmpty());

    // Shown again, the dialog forgets the last answer.
    dlg.prepare(u"x"_s, 1, u"50"_s, 50, false);
    dlg.show();
    // Prepared as not editable, the dialog locks the field and can only confirm the computed
    // weight, here 50.
    QVERIFY(!edit->isEnabled());
    QVERIFY(!dlg.confirmed());
    QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
    QVERIFY(dlg.confirmed());
    QCOMPARE(dlg.realWeight(), 50.0);
}

// Follows one document from the package filter through selection, deviation question and saving to
// the print call, then checks the stored lines, the order total and the worker.
void TestWeighingWindows::createByMouse()
{
    openWindow();
    auto *grid = child<MultiSelectGrid>(m_window.get(), "ItemsListGrid");
    QCOMPARE(child<QLineEdit>(m_window.get(), "FromNum")->text(), u"0"_s);
    QCOMPARE(child<QLineEdit>(m_window.get(), "ToNum")->text(), u"999"_s);
    // The line already in a document is not listed.
    QCOMPARE(grid->model()->rowCount(), 4);
    QVERIFY(m_window->height() >= 600);

    // The package range: package 1 also holds the line in a document, which is never listed.
    auto *status = child<QComboBox>(m_window.get(), "statusBOX");
    // The range includes both ends: 1 to 1 finds the 100 and 300 kg lines, 2 to 7 finds one line
    // in package 2 and one in package 7, and 8 to 999 finds none. The last step restores the full
    // list for the rest of the test.
    for (const auto &[from, to, rows] : {std::tuple{u"1"_s, u"1"_s, 2}, std::tuple{u"2"_s, u"7"_s, 2},
                                         std::tuple{u"8"_s, u"999"_s, 0}, std::tuple{u"0"_s, u"999"_s, 4}}) {
        typeInto(child<QLineEdit>(m_window.get(), "FromNum"), from);
        typeInto(child<QLineEdit>(m_window.get(), "ToNum"), to);
        // Set to another entry first, so that the check after the click proves that showing the
        // lines puts the status list back to its first entry.
        status->setCurrentIndex(3);
        QTest::mouseClick(child<QPushButton>(m_window.get(), "ShowBtn"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), rows);
        QCOMPARE(status->currentIndex(), 0);
    }

    widgets::MessageCatcher messages;
    // Clicked directly, not through createDocument: with no row selected there is only a message
    // and no dialog to work.
    QTest::mouseClick(child<QPushButton>(m_window.get(), "DoneBtn"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"You must select  at least on row!"_s});

    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    QCOMPARE(child<QLabel>(m_window.get(), "lblSelected")->text(), u"Selected : 3 rows  ->  450 kg"_s);
    // Clicks near the left edge, where the box itself is; the middle of a wide check box can lie
    // outside its clickable part.
    QTest::mouseClick(child<QCheckBox>(m_window.get(), "CheckBox1"), Qt::LeftButton, {}, QPoint(8, 8));

    messages.messages.clear();
    messages.answers = {true, true}; // 20 kg is 4.3% of 470: go on; then print
    // The dialog's texts are copied out and compared after it closes, because a failed check
    // inside the callback would leave only the callback and not the test.
    QString caption, computed, rows;
    createDocument([&](ScaleWeightDialog &dlg) {
        caption = dlg.windowTitle();
        computed = child<QLineEdit>(&dlg, "WInputEdit")->text();
        rows = child<QLabel>(&dlg, "SelectedLbl")->text();
        typeInto(child<QLineEdit>(&dlg, "WInputEdit"), u"470"_s);
        QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
    });
    QVERIFY(m_dialogSeen);
    // Document 1 was made in init, so the dialog announces number 2.
    QCOMPARE(caption, u"Weighting Doc No.  2"_s);
    QCOMPARE(computed, u"450"_s);
    QCOMPARE(rows, u"3"_s);
    QCOMPARE(messages.texts(), (QStringList{u"Note that the variance is: 4.3% , continue anyway?"_s,
                                            u"Weighting doc was saved, Do you want to print?"_s}));
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));

    const qint64 wKey = m_window->createdDocument();
    QCOMPARE(wKey, 2);
    db::OrderRepository repo(*m_db);
    // The fixed 50 kg line keeps its weight, so the other 420 of the 470 kg are spread over 400 kg
    // of balanceable lines. The factor is 1.05, giving 105 and 315.
    const QList<double> expected = {105, 315, 50};
    for (int i = 0; i < 3; ++i) {
        const auto l = repo.line(m_keys[i]);
        // Compared with a tolerance because the balanced weights come from floating-point
        // arithmetic.
        QVERIFY(qAbs(l->weight - expected[i]) < 1e-9);
        QCOMPARE(l->wKey, wKey);
        QCOMPARE(l->cFlag, 4);
    }
    // The line that wasn't selected stays outside any document.
    QCOMPARE(repo.line(m_keys[3])->wKey, -1);
    // The typed 470, the unselected 50 and the 80 kg of document 1 make 600 for the order.
    QCOMPARE(repo.find(m_order)->totalWeight, 470.0 + 50 + 80);
    QCOMPARE(repo.loadingDocument(wKey)->workerNum, 6);

    QCOMPARE(m_printed.size(), 1);
    const orders::PrintCall &p = m_printed.first();
    QVERIFY(p.loadingDocument);
    QVERIFY(p.weightBreakdown);
    QCOMPARE(p.wKey, wKey);
    QCOMPARE(p.orderNum, QString::number(m_order));
    QCOMPARE(p.workerNum, u"6"_s);
    // Both sides use the fixed clock, so a run across midnight can't make them differ.
    QCOMPARE(p.wDate, base::Clock::today().toString(u"dd/MM/yyyy"_s));
    QCOMPARE(p.titles, (QStringList{u"Steel Works"_s, u"אלון"_s}));
}

void TestWeighingWindows::onlyFixedLines_data()
{
    QTest::addColumn<bool>("goOn");
    QTest::newRow("yes: only the computed weight") << true;
    QTest::newRow("no") << false;
}

// When only lines with a fixed weight are selected, the window first asks whether to go on. Yes
// leads to a dialog with a locked field; No writes nothing and leaves the window open.
void TestWeighingWindows::onlyFixedLines()
{
    QFETCH(bool, goOn);
    openWindow();
    clickRow(2); // the fixed line
    widgets::MessageCatcher messages;
    // The first answer goes to the fixed-lines question, the second declines printing. After a No
    // the second one isn't used.
    messages.answers = {goOn, false};
    // Starts as true, so only a look at the real dialog can turn it false.
    bool editable = true;
    createDocument([&](ScaleWeightDialog &dlg) {
        editable = child<QLineEdit>(&dlg, "WInputEdit")->isEnabled();
        QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
    });
    QCOMPARE(messages.texts().first(),
             u"In all selected row real weight was not modified, do you want to continue?"_s);
    QCOMPARE(m_dialogSeen, goOn);
    db::OrderRepository repo(*m_db);
    const auto l = repo.line(m_keys[2]);
    QCOMPARE(l->weight, 50.0);
    if (goOn) {
        QVERIFY(!editable);
        QCOMPARE(l->wKey, m_window->createdDocument());
        QCOMPARE(l->cFlag, 4);
        QVERIFY(m_printed.isEmpty());
    } else {
        QCOMPARE(l->wKey, -1);
        QVERIFY(m_window->isVisible());
    }
}

// Another workstation puts a listed line into a document while the real weight is typed here: the
// document is refused naming that line, nothing is written, and the list no longer shows the line.
void TestWeighingWindows::lineTakenMeanwhile()
{
    openWindow();
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    widgets::MessageCatcher messages;
    createDocument([&](ScaleWeightDialog &dlg) {
        // Runs while the dialog is open, after the window has listed and selected the line but
        // before it saves. That is the gap in which another workstation could take it.
        orders::WeighingDocuments(*m_db).create({m_order, {m_keys[1]}, 310, 4, 9, {}});
        // 410 against 400 deviates by 10 / 410, about 2.4%, so no deviation question is asked and
        // the refusal is the only message.
        typeInto(child<QLineEdit>(&dlg, "WInputEdit"), u"410"_s);
        QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
    });
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().contains(QString::number(m_keys[1])),
             qPrintable(messages.texts().first()));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->createdDocument(), -1);
    db::OrderRepository repo(*m_db);
    // The first line was still free, yet it must stay unchanged: the document is refused as a
    // whole, not made from the lines that are left.
    QCOMPARE(repo.line(m_keys[0])->wKey, -1);
    QCOMPARE(repo.line(m_keys[0])->weight, 100.0);
    QCOMPARE(child<MultiSelectGrid>(m_window.get(), "ItemsListGrid")->model()->rowCount(), 3);
    // Document 1 from init and the other workstation's document; a third row would mean that the
    // refused one had been written.
    QCOMPARE(db::Query::scalar(*m_db, u"SELECT COUNT(*) FROM WeighingTbl"_s).toInt(), 2);
}

// Status change first, then the split. Both work on the selected rows and write at once, so the
// results are read back from the database.
void TestWeighingWindows::statusAndSplit()
{
    openWindow();
    auto *grid = child<MultiSelectGrid>(m_window.get(), "ItemsListGrid");
    widgets::MessageCatcher messages;
    QTest::mouseClick(child<QPushButton>(m_window.get(), "ChangeStatusBtn"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"You must select  at least on row!"_s});

    clickRow(0);
    clickRow(2, Qt::ControlModifier);
    // The list position is what gets stored: position 2 becomes cFlag 2 in the selected lines,
    // while the line between them keeps 0.
    child<QComboBox>(m_window.get(), "statusBOX")->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>(m_window.get(), "ChangeStatusBtn"), Qt::LeftButton);
    db::OrderRepository repo(*m_db);
    for (int i : {0, 2}) {
        QCOMPARE(repo.line(m_keys[i])->cFlag, 2);
        QCOMPARE(repo.line(m_keys[i])->workerNum, 6);
    }
    QCOMPARE(repo.line(m_keys[1])->cFlag, 0);
    // Changing the status clears the selection, so the next step selects its row anew.
    QCOMPARE(grid->selectedCount(), 0);

    // Split the 5 pieces of 50 kg (row 3): 5 is refused, 2 keeps 2 pieces / 20 kg and lists the rest.
    clickRow(3);
    auto *petsol = child<QLineEdit>(m_window.get(), "PetsolNum");
    // At least one piece has to stay in each part, so 5 pieces can be split at 1 to 4. Asking for
    // 5 is refused and adds no row.
    typeInto(petsol, u"5"_s);
    messages.messages.clear();
    QTest::mouseClick(child<QPushButton>(m_window.get(), "PetsolButton"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"The amout to Split must be : 1 - 4"_s});
    QCOMPARE(grid->model()->rowCount(), 4);
    typeInto(petsol, u"2"_s);
    clickRow(3);
    QTest::mouseClick(child<QPushButton>(m_window.get(), "PetsolButton"), Qt::LeftButton);
    // Still only the earlier refusal: a split that succeeds shows no message.
    QCOMPARE(messages.texts().size(), 1);
    QCOMPARE(grid->model()->rowCount(), 5);
    const auto kept = repo.line(m_keys[3]);
    QCOMPARE(kept->amount, 2.0);
    // Weight follows the pieces: 50 kg / 5 is 10 kg each, so the 2 kept weigh 20 and the 3 split
    // off weigh 30.
    QCOMPARE(kept->weight, 20.0);
    const auto lines = repo.lines(m_order);
    const db::OrderLine &added = lines.last();
    QCOMPARE(added.amount, 3.0);
    QCOMPARE(added.weight, 30.0);
    QCOMPARE(added.realWeight, 30.0);
    QCOMPARE(added.packgNum, 7);
    // The listed row of the new part carries its stored key, so it can be used at once.
    const int newRow = 4;
    QCOMPARE(grid->model()->index(newRow, 0).data(orders::OrderLinesModel::KeyRole).toLongLong(),
             added.ordrItemsKey);
}

// The order form's loading button opens the window on the current order; afterwards the form shows the
// new total and the lines in their document. Without a printing hook the print answer says so.
void TestWeighingWindows::fromOrderForm()
{
    auto source = [this]() -> db::Database & { return *m_db; };
    // Declared before the windows so that it is destroyed after them: it owns the shape editor, to
    // which the order windows were given a reference.
    QWidget parent;
    const shapes::MandrelDiameters mandrels;
    const base::Settings settings;
    masterdata::MasterDataWindows masterData(source, &parent);
    auto *shapeEditor = new shapes::ShapeEditorDialog(source, mandrels, &parent);
    orders::OrderWindows windows(source, masterData, *shapeEditor, mandrels, settings, &parent);
    orders::OrderWindow &form = windows.orders();
    widgets::MessageCatcher messages;
    messages.answers = {true}; // print
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(child<QLabel>(&form, "OrederNumDBText")->text(), QString::number(m_order));
    auto *button = child<QPushButton>(&form, "WeightDocBtn");
    QVERIFY(button->isEnabled());

    LoadingDocumentsWindow &weighing = windows.weightDoc();
    QString listed;
    QTimer poll;
    poll.setInterval(20);
    // Two loops are nested here: this timer works the weighing window opened by the form's button,
    // and createDocument runs a second one for the real-weight dialog on top.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!weighing.isVisible())
            return;
        // Stopped first, since the clicks and the dialog below process events and would start this
        // handler again.
        poll.stop();
        m_current = &weighing;
        listed = QString::number(child<MultiSelectGrid>(&weighing, "ItemsListGrid")->model()->rowCount());
        clickRow(0);
        clickRow(1, Qt::ControlModifier);
        createDocument([](ScaleWeightDialog &dlg) {
            typeInto(child<QLineEdit>(&dlg, "WInputEdit"), u"410"_s);
            QTest::mouseClick(child<QPushButton>(&dlg, "DoneBtn"), Qt::LeftButton);
        });
        // If no document was made, the window is closed here so that the click on the form's
        // button can return and the checks can report the failure.
        if (weighing.isVisible())
            weighing.reject();
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    poll.stop();
    QCOMPARE(listed, u"4"_s);
    QCOMPARE(messages.texts(), (QStringList{u"Weighting doc was saved, Do you want to print?"_s,
                                            u"This window is not available yet."_s}));
    const qint64 wKey = weighing.createdDocument();
    QVERIFY(wKey > 1);
    QCOMPARE(db::OrderRepository(*m_db).line(m_keys[0])->wKey, wKey);
    // The document's 410 plus the two open 50 kg lines and the 80 kg of document 1 make 590.
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"590"_s);
}

// One row for each button: the window it stands in, its object name and its shortcut. DoneBtn
// occurs in both windows, so the name alone isn't enough.
void TestWeighingWindows::buttonKeys_data()
{
    QTest::addColumn<QString>("window"); // the weighing window or its real-weight dialog
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    const QString weighing = u"frmWeightDoc"_s;
    const QString real = u"frmRealWDoc"_s;
    QTest::newRow("show") << weighing << u"ShowBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("select all") << weighing << u"SelectAllBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("unselect") << weighing << u"btnUnSelectAllBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_U);
    QTest::newRow("document") << weighing << u"DoneBtn"_s << QKeySequence(Qt::Key_F10);
    QTest::newRow("status") << weighing << u"ChangeStatusBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_T);
    QTest::newRow("split") << weighing << u"PetsolButton"_s << QKeySequence(Qt::CTRL | Qt::Key_I);
    QTest::newRow("addition") << real << u"AddBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_D);
    QTest::newRow("ok") << real << u"DoneBtn"_s << QKeySequence(Qt::Key_F10);
    QTest::newRow("cancel") << real << u"CloseBtn"_s << QKeySequence(Qt::Key_Escape);
}

void TestWeighingWindows::buttonKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    // The window is neither shown nor given an order; the shortcuts and the default button are in
    // place once it is constructed.
    LoadingDocumentsWindow weighing([this]() -> db::Database & { return *m_db; });
    QWidget *top =
        window == u"frmRealWDoc" ? static_cast<QWidget *>(&weighing.realWeightDialog()) : &weighing;
    QList<QPushButton *> found;
    // A search from the weighing window can also reach the dialog's buttons, so only those whose
    // own top-level window is the wanted one count.
    for (auto *b : top->findChildren<QPushButton *>(button)) {
        if (b->window() == top)
            found << b;
    }
    QCOMPARE(found.size(), 1);
    QCOMPARE(widgets::CommandKeys::keyOf(found.first()), key);
    // The button that confirms is the default one, for Enter.
    QCOMPARE(found.first()->isDefault(), key == QKeySequence(Qt::Key_F10));
}

// The whole road without the mouse: Shift+Down selects lines from the grid's current one, Space takes
// one out, the keys show, select and change status, and F10 makes the document through the real-weight
// dialog, where Ctrl+D adds the percentage and F10 confirms.
void TestWeighingWindows::selectAndCreateByKeyboard()
{
    openWindow();
    auto *grid = child<MultiSelectGrid>(m_window.get(), "ItemsListGrid");
    auto *selected = child<QLabel>(m_window.get(), "lblSelected");
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->currentIndex().row(), 0);

    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid->selectedRows(), (QList<int>{0, 1, 2}));
    QCOMPARE(selected->text(), u"Selected : 3 rows  ->  450 kg"_s);
    // The current row is 2 after two steps down, so Space removes that row and leaves 0 and 1.
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(grid->selectedRows(), (QList<int>{0, 1}));
    QTest::keyClick(grid, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(grid->selectedCount(), 0);
    QTest::keyClick(grid, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(grid->selectedCount(), 4);

    // Status: chosen in the list, Enter goes on to its button, Ctrl+T from anywhere does the same.
    auto *status = child<QComboBox>(m_window.get(), "statusBOX");
    status->setFocus();
    status->setCurrentIndex(2);
    QTest::keyClick(status, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(m_window.get(), "ChangeStatusBtn"));
    QCOMPARE(db::OrderRepository(*m_db).line(m_keys[0])->cFlag, 0); // Enter only moved on
    // All four lines are still selected from Ctrl+L. The key is sent to the status list, not to
    // its button, to show that it works from elsewhere in the window.
    QTest::keyClick(status, Qt::Key_T, Qt::ControlModifier);
    for (qint64 key : m_keys)
        QCOMPARE(db::OrderRepository(*m_db).line(key)->cFlag, 2);

    // Ctrl+H shows packages 2 to 7 only.
    auto *from = child<QLineEdit>(m_window.get(), "FromNum");
    typeInto(from, u"2"_s);
    typeInto(child<QLineEdit>(m_window.get(), "ToNum"), u"7"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(grid->model()->rowCount(), 2);
    // Only the lower end changes; 0 to 7 already covers packages 1, 2 and 7, so all four lines
    // return.
    typeInto(from, u"0"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(grid->model()->rowCount(), 4);

    // Lines 1 and 2 (100 + 300 kg) by Shift+Down, then F10 from the grid.
    grid->setFocus();
    // Puts the current row back at the top, so that one Shift+Down selects exactly rows 0 and 1.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected->text(), u"Selected : 2 rows  ->  400 kg"_s);
    widgets::MessageCatcher messages;
    messages.answers = {false}; // no printing
    ScaleWeightDialog *dialog = &m_window->realWeightDialog();
    QString typed;
    // Queued before F10 is pressed, because that key press doesn't return until the dialog closes.
    // The callback then runs in the dialog's loop and first waits for it to become active, as its
    // shortcuts need that.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        m_dialogSeen = true;
        typeInto(child<QLineEdit>(dialog, "WAddedEdit"), u"2"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        typed = child<QLineEdit>(dialog, "WInputEdit")->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        if (dialog->isVisible())
            dialog->reject(); // the key failed: the checks below say so
    });
    QTest::keyClick(grid, Qt::Key_F10);
    QVERIFY(m_dialogSeen);
    // 2% of 400 kg is 8. Against 408 that is about 1.96%, so the print question is the only
    // message to expect.
    QCOMPARE(typed, u"408"_s);
    QCOMPARE(messages.texts(), QStringList{u"Weighting doc was saved, Do you want to print?"_s});
    QVERIFY(!m_window->isVisible());
    const qint64 wKey = m_window->createdDocument();
    QCOMPARE(wKey, 2);
    QCOMPARE(db::OrderRepository(*m_db).line(m_keys[0])->wKey, wKey);
    QCOMPARE(db::OrderRepository(*m_db).line(m_keys[1])->wKey, wKey);
    QCOMPARE(db::OrderRepository(*m_db).line(m_keys[2])->wKey, -1);
}

// Without the right to make loading documents the buttons that write are disabled, and so are their keys.
void TestWeighingWindows::keysOffWithoutTheRight()
{
    const QString rights = base::CurrentUser::auth();
    base::CurrentUser::set(6, u"Dana"_s,
                           base::UserRights::withRight(rights, base::UserRights::WeighingDoc, u'1'));
    openWindow();
    // Put back right after opening, before any further check can end the test, so later tests keep
    // the full rights. The keys are expected to stay off in the window that is already open.
    base::CurrentUser::set(6, u"Dana"_s, rights);
    auto *grid = child<MultiSelectGrid>(m_window.get(), "ItemsListGrid");
    QTest::keyClick(grid, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(grid->selectedCount(), 4);
    child<QComboBox>(m_window.get(), "statusBOX")->setCurrentIndex(2);
    widgets::MessageCatcher messages;
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_I)})
        QTest::keySequence(grid, key);
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->realWeightDialog().isVisible());
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(grid->model()->rowCount(), 4);
    // Status 2 was chosen for all four lines, so a key that got through would show here as 2
    // instead of 0.
    for (qint64 key : m_keys)
        QCOMPARE(db::OrderRepository(*m_db).line(key)->cFlag, 0);
}

void TestWeighingWindows::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("hebrew") << int(app::Language::Hebrew);
    QTest::newRow("arabic") << int(app::Language::Arabic);
    QTest::newRow("english") << int(app::Language::English);
}

// Checks the layout direction, a few fixed Hebrew texts, leftover English words and texts that are
// cut off, in both windows.
void TestWeighingWindows::languages()
{
    QFETCH(int, language);
    const auto lang = app::Language(language);
    // Applied before the window is built, so that it is created in this language.
    app::LanguageManager::apply(lang);
    openWindow();
    const bool english = lang == app::Language::English;
    QCOMPARE(m_window->layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    ScaleWeightDialog &dlg = m_window->realWeightDialog();
    dlg.prepare(u"x"_s, 2, u"400"_s, 400, true);
    // Shown directly instead of through the document button, so no inner loop blocks the test and
    // both windows are up together for the checks.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Lets pending layout work finish, since widths are measured below.
    QCoreApplication::processEvents();
    if (lang == app::Language::Hebrew) {
        QCOMPARE(m_window->windowTitle(), u"תעודת העמסה \\ שינוי סטטוס"_s);
        QCOMPARE(child<QLabel>(m_window.get(), "lblSelected")->text(), u"נבחרו : 2 שורות  ->  400 ק''ג"_s);
        QCOMPARE(child<QPushButton>(m_window.get(), "DoneBtn")->text(), u"תעודת העמסה"_s);
        QCOMPARE(child<QLabel>(&dlg, "WInputCaption")->text(), u"הזן משקל אמיתי:"_s);
    }
    for (QWidget *top : {static_cast<QWidget *>(m_window.get()), static_cast<QWidget *>(&dlg)}) {
        for (auto *w : top->findChildren<QWidget *>()) {
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text();
            if (text.isEmpty() || !w->isVisible())
                continue;
            // Numbers and signs look the same in each language, so texts without a letter skip the
            // script check.
            const bool words = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
            if (!english && words) {
                // True only if not a single letter belongs to another script. A Hebrew or Arabic
                // text with a Latin word in it passes; a text with Latin letters alone counts as
                // untranslated.
                const bool latin = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
                    return c.isLetter() && c.script() != QChar::Script_Latin;
                });
                QVERIFY2(!latin, qPrintable(w->objectName() + u": "_s + text));
            }
            // A label or button narrower than its minimum hint would cut its text, which happens
            // easily when a translation is longer.
            QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                     qPrintable(w->objectName() + u": "_s + text));
        }
    }
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    // The windows are saved for one engine only, as the file names carry just the language and a
    // second engine would overwrite them.
    if (!dir.isEmpty() && testing::currentEngine() == db::Engine::SqlCipher) {
        QDir().mkpath(dir);
        const QString suffix = english ? u"en"_s : lang == app::Language::Hebrew ? u"he"_s : u"ar"_s;
        m_window->grab().save(dir + u"/frmWeightDoc_"_s + suffix + u".png"_s);
        dlg.grab().save(dir + u"/frmRealWDoc_"_s + suffix + u".png"_s);
    }
    dlg.hide();
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(TestWeighingWindows)
#include "test_weighing_windows.moc"
