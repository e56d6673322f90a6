// The item entry form as the order office drives it, by keyboard, on a real database of each engine:
// lines typed and saved one after another, stepping, duplicating, closing with and without changes,
// a mesh item, the shape editor in order mode and the change-weight dialog.
// With BENDWRIGHT_GRAB_DIR set, the form and the change-weight dialog are saved as PNGs per language.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/SharedRoutines.h"
#include "base/UserRights.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "orders/ReservedShapes.h"
#include "orders/ui/ChangeWeightDialog.h"
#include "orders/ui/ItemEntryWindow.h"
#include "shapes/LineCodes.h"
#include "shapes/PileData.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "widgets/ColourList.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Shared by the catalogue entry in init() and the check of the label over the picture, so the two
// cannot drift apart.
const QString MeshName = u"רשת 8 20x20"_s;

// Catalogue shape 17: three ribs, 100 + 50 + 50 cm.
QString bentShape()
{
    // The text has to survive a round trip: meshItemAndShapeEditor() expects the editor to hand
    // back exactly this string after OK. The ribs add up to 200 cm, which matches the 2 m bar
    // length typed there.
    QStringList lines{u"TT0  0  50 1"_s};
    for (const auto &[len, ang] : {std::pair{100, 0}, std::pair{50, 90}, std::pair{50, 90}})
        lines << shapes::ShapeRib::straight(len, ang).write();
    return lines.join(u"\r\n"_s);
}

// A pile of 8 bars whose first section has no spiral, as the piles calculator writes it.
QString pileText()
{
    // The values are strings because that is how PileData keeps its fields. languages() looks for
    // two of them on screen: the diameter 60 inside "-60-", and the first section string
    // unchanged.
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.395"_s;
    d.spiralLength = u"95.50"_s;
    d.spiralType = u"ספירלה 10"_s;
    d.edgeLength = u"0"_s;
    d.strengtheningWeight = u"12.40"_s;
    // Starts from the text of a new pile and appends the written data followed by the section
    // strings, so the order of these lines is part of the format.
    QStringList l = shapes::ShapeText::fromMemo(shapes::ShapeText::newPileShapeText()).lines();
    l << d.write() << u"|300@--| |900@15| "_s << u"--    @300 "_s << u"15    @900 "_s;
    return l.join(u"\r\n"_s);
}

// Types key by key and does not call setText, so input limits apply as they do for a clerk. The
// text is only in the box afterwards; a test that wants it taken over follows with enter() or
// another key.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void enter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

// Drives the form through the keys and clicks a clerk would use and then reads the saved lines
// back from the database. init() builds a fresh database, order and form for each test and engine
// but leaves the form hidden; a test shows it with showForm() once it has set its openers or
// package options.
class TestItemEntryWindow final : public QObject
{
    Q_OBJECT

private slots:
    // Global rows: QtTest repeats each test slot for each engine, on top of the rows that slot has
    // of its own.
    void initTestCase_data() { testing::addEngineRows(); }
    // The keys as the program has them: Enter on buttons, focus back after a dialog.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup();

    void addLinesByKeyboard();
    void stepDuplicateAndEditMode();
    void closingAsksOnlyForTypedLines();
    void meshItemAndShapeEditor();
    void changeWeight();
    void stepsFollowTheGridOrder_data();
    void stepsFollowTheGridOrder();
    void lengthSwitchFromSettings_data();
    void lengthSwitchFromSettings();
    void tabReachesEveryControl();
    void buttonKeys();
    void languages_data();
    void languages();

private:
    db::Database &database() { return *m_db; }
    void showForm(int tag, std::optional<qint64> line = std::nullopt);
    // The default type is QLineEdit because most boxes of the form are edits. An unknown name
    // stops the run with qFatal, so callers use the pointer without a check.
    template <typename T = QLineEdit> T *child(const char *name)
    {
        auto *w = m_form->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Reads from the database on each call, so the checks see what was really written and not what
    // the form still holds.
    QList<db::OrderLine> savedLines() { return db::OrderRepository(*m_db).lines(m_order); }
    qint64 saveLine(double length, double amount, const QString &memo);

    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    qint64 m_order = 0;
    shapes::MandrelDiameters m_mandrels;
    std::unique_ptr<QWidget> m_anchor;
    std::unique_ptr<orders::ItemEntryWindow> m_form;
};

// Seeds one customer, two catalogue items, one bent shape and an empty order. Tests that need
// existing lines add them with saveLine().
void TestItemEntryWindow::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    // Number 7 is what addLinesByKeyboard() later expects as the worker of a saved line.
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());
    db::Account customer;
    customer.key = 1001;
    customer.name = u"בניין בע\"מ"_s;
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert(customer);
    db::ItemRepository items(*m_db);
    // The weight of item 12 counts per metre, that of the mesh per piece: 6 m × 10 bars × 0.888 =
    // 53.28, but 3 meshes × 31.5 = 94.5 without any length.
    items.insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    items.insert({50, MeshName, 31.5, 8, u"ר"_s});
    db::ShapeRepository(*m_db).insert({17, bentShape()});
    db::OrderHeader h;
    h.orderDate = QDate(2026, 12, 1);
    h.cstmrKey = 1001;
    h.cstmrName = customer.name;
    m_order = db::OrderRepository(*m_db).insert(h);

    m_anchor = std::make_unique<QWidget>();
    m_anchor->setGeometry(80, 60, 1000, 720);
    m_form = std::make_unique<orders::ItemEntryWindow>([this]() -> db::Database & { return database(); },
                                                       m_mandrels, base::Settings(), m_anchor.get());
    m_form->setAnchor(m_anchor.get());
}

// The form goes first because it was given the anchor window and a function that reaches into
// m_db. The connection is then closed before its scratch database is removed.
void TestItemEntryWindow::cleanup()
{
    m_form.reset();
    m_anchor.reset();
    m_db.reset();
    m_scratch.reset();
    // Only languages() changes the language, so the texts are reloaded just when that is needed.
    if (app::LanguageManager::current() != app::Language::English)
        app::LanguageManager::apply(app::Language::English);
}

// Opens the form on m_order, with tag 0 to add lines or tag 1 to edit the given one. Order, tag
// and line are set before show() so the form comes up with them. The wait for an active window is
// needed because the tests check which box has the keyboard.
void TestItemEntryWindow::showForm(int tag, std::optional<qint64> line)
{
    m_form->setOrder(m_order);
    m_form->setTag(tag);
    m_form->setCurrentLine(line);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCoreApplication::processEvents();
}

// Writes a straight bar of item 12 directly through the repository, bypassing the form, and
// returns its key. The weight is worked out here, for example 6 × 10 × 0.888 = 53.28. The line
// goes to package 2, which buttonKeys() relies on.
qint64 TestItemEntryWindow::saveLine(double length, double amount, const QString &memo)
{
    db::OrderLine l;
    l.orderNum = m_order;
    l.itemKey = 12;
    l.diameter = 12;
    l.itemType = u"מ"_s;
    l.itemWeight = 0.888;
    l.length = length;
    l.amount = amount;
    l.weight = l.realWeight = length * amount * 0.888;
    l.shapeType = u"י"_s;
    l.itemsMemo = memo;
    l.packgNum = 2;
    return db::OrderRepository(*m_db).insertLine(l);
}

void TestItemEntryWindow::addLinesByKeyboard()
{
    widgets::MessageCatcher messages;
    // The anchor has to be on screen before the form opens, since the form takes its position from
    // it.
    m_anchor->show();
    showForm(0);
    QCOMPARE(m_form->windowTitle(), u"Add items to order"_s);
    // Over the order form: the same top, centred across it.
    QCOMPARE(m_form->frameGeometry().top(), m_anchor->frameGeometry().top());
    // One pixel of slack, because halving an odd width rounds.
    QVERIFY(qAbs(m_form->frameGeometry().center().x() - m_anchor->frameGeometry().center().x()) <= 1);

    auto *item = child("ItemKeyEdit");
    auto *length = child("LenghtItemsEdit");
    auto *amount = child("AmountEdit");
    auto *shape = child("ShapeNumEdit");
    auto *package = child("PackgNumEdit");
    QVERIFY(item->hasFocus());
    // The order is empty, so the new line gets number 1.
    QCOMPARE(child("LineNumEdit")->text(), u"1"_s);

    typeInto(item, u"12"_s);
    enter(item);
    // Enter takes the item over from the catalogue, which fills the diameter box checked next, and
    // moves on to the length.
    QVERIFY(length->hasFocus());
    QCOMPARE(child("DBEditD")->text(), u"12"_s);
    typeInto(length, u"6"_s);
    enter(length);
    QVERIFY(amount->hasFocus());
    typeInto(amount, u"10"_s);
    enter(amount);
    QVERIFY(shape->hasFocus());
    // The box shows whole kilograms, while the saved line checked further down keeps 53.28.
    QCOMPARE(child("WeightEdit")->text(), u"53"_s);
    typeInto(shape, u"0"_s);
    enter(shape);
    QVERIFY(package->hasFocus());

    // Numeric-pad "+" is the next package; a "+" is never typed into the box.
    QTest::keyClick(package, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(package->text(), u"1"_s);
    QTest::keyClick(package, Qt::Key_Plus);
    QCOMPARE(package->text(), u"1"_s);

    // F2 saves from whichever box has the keyboard; here it is pressed in the package box, with
    // the remark and code never visited.
    QTest::keyClick(package, Qt::Key_F2);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(savedLines().size(), 1);
    const db::OrderLine first = savedLines().first();
    QCOMPARE(first.itemKey, 12);
    QCOMPARE(first.length, 6.0);
    QCOMPARE(first.amount, 10.0);
    QCOMPARE(first.packgNum, 1);
    QCOMPARE(first.workerNum, 7);
    QVERIFY(qFuzzyCompare(first.weight, 53.28));
    QCOMPARE(m_form->itemsChanged(), 1);
    // A fresh line at once, numbered after the saved one.
    QVERIFY(m_form->isVisible());
    QVERIFY(item->hasFocus());
    QCOMPARE(item->text(), u"0"_s);
    QCOMPARE(length->text(), u"0.00"_s);
    QCOMPARE(child("LineNumEdit")->text(), u"2"_s);

    // No amount: the message, and the amount box takes the focus; F1 brings back the last line's.
    typeInto(item, u"12"_s);
    enter(item);
    typeInto(length, u"5"_s);
    enter(length);
    // The amount of the second line is still empty at this point, so nothing may be saved and the
    // line count stays at 1.
    QTest::keyClick(amount, Qt::Key_F2);
    QCOMPARE(messages.texts(), QStringList{u"Cann't modify, please insert amount"_s});
    QVERIFY(amount->hasFocus());
    QCOMPARE(savedLines().size(), 1);
    QTest::keyClick(amount, Qt::Key_F1);
    QCOMPARE(amount->text(), u"10"_s);
    // Enter leads through the rest of the boxes to btnDone, where it saves.
    enter(amount);
    enter(shape);
    enter(package);
    QVERIFY(child("ItemsMemoEdit")->hasFocus());
    typeInto(child("ItemsMemoEdit"), u"beam"_s);
    enter(child("ItemsMemoEdit"));
    QVERIFY(child("ItemsCode")->hasFocus());
    // Up goes back one box, the reverse of Enter, without losing the remark typed before.
    QTest::keyClick(child("ItemsCode"), Qt::Key_Up);
    QVERIFY(child("ItemsMemoEdit")->hasFocus());
    enter(child("ItemsMemoEdit"));
    enter(child("ItemsCode"));
    QVERIFY(child<QPushButton>("btnDone")->hasFocus());
    // Arriving on btnDone does not save yet; the Enter pressed on the button does.
    QCOMPARE(savedLines().size(), 1);
    enter(child<QPushButton>("btnDone"));
    QCOMPARE(savedLines().size(), 2);
    QCOMPARE(savedLines().last().length, 5.0);
    QCOMPARE(savedLines().last().amount, 10.0);
    QCOMPARE(savedLines().last().itemsMemo, u"beam"_s);

    // Esc on the untouched new line closes without a question; the order form gets the last saved line.
    messages.clear();
    QTest::keyClick(item, Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(messages.texts(), QStringList());
    // The key handed back is that of the last saved line, not of the empty third line that was on
    // screen when Esc came.
    QCOMPARE(m_form->currentLineKey(), std::optional(savedLines().last().ordrItemsKey));
    QCOMPARE(m_form->curPackgNum(), 1);
}

void TestItemEntryWindow::stepDuplicateAndEditMode()
{
    widgets::MessageCatcher messages;
    const qint64 a = saveLine(6, 10, u"A"_s);
    const qint64 b = saveLine(3, 4, u"B"_s);
    {
        // Line A as the office left it: ready, red ticket.
        db::OrderLine l = *db::OrderRepository(*m_db).line(a);
        l.cFlag = 2;
        l.cartColor = 3;
        db::OrderRepository(*m_db).updateLine(l);
    }
    // Opens on B, the second of two lines, so that Next is at the end and Prior leads to A.
    showForm(1, b);
    QCOMPARE(m_form->windowTitle(), u"Update order items"_s);
    auto *lineNum = child("LineNumEdit");
    QCOMPARE(lineNum->text(), u"2"_s);
    QCOMPARE(child("LenghtItemsEdit")->text(), u"3.00"_s);

    // Past the last line Next does nothing.
    QTest::mouseClick(child<QPushButton>("NextBtn"), Qt::LeftButton);
    QCOMPARE(lineNum->text(), u"2"_s);
    QCOMPARE(child("ItemsMemoEdit")->text(), u"B"_s);

    QTest::mouseClick(child<QPushButton>("PriorBtn"), Qt::LeftButton);
    QCOMPARE(lineNum->text(), u"1"_s);
    QCOMPARE(child("ItemsMemoEdit")->text(), u"A"_s);
    // The two lists are positioned straight from the stored cFlag 2 and cartColor 3.
    QCOMPARE(child<QComboBox>("statusBOX")->currentIndex(), 2);
    QCOMPARE(child<widgets::ColourList>("ColorBox")->currentIndex(), 3);

    // F4: a copy of A as a new line, with status New and no colour.
    QTest::keyClick(child("ItemKeyEdit"), Qt::Key_F4);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(lineNum->text(), u"3"_s);
    QCOMPARE(child("LenghtItemsEdit")->text(), u"6.00"_s);
    QCOMPARE(child("ItemsMemoEdit")->text(), u"A"_s);
    QCOMPARE(child<QComboBox>("statusBOX")->currentIndex(), 0);
    QCOMPARE(child<widgets::ColourList>("ColorBox")->currentIndex(), 0);
    // Stepping made this edit mode: saving closes the form.
    QTest::keyClick(child("ItemKeyEdit"), Qt::Key_F2);
    QVERIFY(!m_form->isVisible());
    // The mode itself is unchanged after saving a new line; in add mode the form would have stayed
    // open with a fresh line, as addLinesByKeyboard() shows.
    QCOMPARE(m_form->tag(), 1);
    const QList<db::OrderLine> lines = savedLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2).itemsMemo, u"A"_s);
    QCOMPARE(lines.at(2).length, 6.0);
    QCOMPARE(lines.at(2).cFlag, 0);
    QCOMPARE(lines.at(2).cartColor, 0);
    // The caller gets the key of the copy, not of line B, with which the form was opened.
    QCOMPARE(m_form->currentLineKey(), std::optional(lines.at(2).ordrItemsKey));

    // Edit mode on B: a changed remark is saved and the form closes.
    showForm(1, b);
    typeInto(child("ItemsMemoEdit"), u"changed"_s);
    QTest::keyClick(child("ItemsMemoEdit"), Qt::Key_F2);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(db::OrderRepository(*m_db).line(b)->itemsMemo, u"changed"_s);
    // One and not two: the duplicate was saved during the previous showing, so the count starts
    // again each time the form is shown.
    QCOMPARE(m_form->itemsChanged(), 1);
    QCOMPARE(messages.texts(), QStringList());
}

void TestItemEntryWindow::closingAsksOnlyForTypedLines()
{
    widgets::MessageCatcher messages;
    showForm(0);
    QTest::keyClick(child("ItemKeyEdit"), Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(messages.messages.size(), 0);

    // The order form's PackAuto with PackAutoAddOne: the new line takes the next free package.
    m_form->setPackAuto(true, true);
    showForm(0);
    QCOMPARE(child("PackgNumEdit")->text(), u"1"_s);
    typeInto(child("ItemKeyEdit"), u"12"_s);
    enter(child("ItemKeyEdit"));
    typeInto(child("LenghtItemsEdit"), u"6"_s); // still in its box when Esc comes
    // Answers the next question with No, which has to keep the form open with its contents.
    messages.answers = {false};
    QTest::keyClick(child("LenghtItemsEdit"), Qt::Key_Escape);
    QCOMPARE(messages.texts(), QStringList{u"Data been changed but not saved, do you want to close?"_s});
    QVERIFY(m_form->isVisible());
    QCOMPARE(child("ItemKeyEdit")->text(), u"12"_s);
    // The length was still being typed when Esc came. It must have been taken over before the
    // question, so a No leaves 6.00 in the box and 6.0 in the line.
    QCOMPARE(m_form->editor().line().length, 6.0);
    QCOMPARE(child("LenghtItemsEdit")->text(), u"6.00"_s);

    messages.answers = {true};
    m_form->close(); // the close button asks the same
    // The catcher was not cleared, so the count covers the Esc question and the one from close().
    QCOMPARE(messages.texts().size(), 2);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(savedLines().size(), 0);
}

void TestItemEntryWindow::meshItemAndShapeEditor()
{
    widgets::MessageCatcher messages;
    showForm(0);
    auto *item = child("ItemKeyEdit");
    auto *shape = child("ShapeNumEdit");

    // A mesh item: shape 888, locked, its name over the picture; it saves without a length.
    typeInto(item, u"50"_s);
    // Taking over the mesh item is what sets and locks the shape, so the clerk does not type a
    // shape number here.
    enter(item);
    QCOMPARE(shape->text(), u"888"_s);
    QVERIFY(shape->isReadOnly());
    auto *info = m_form->findChild<QLabel *>(u"TxtInfo1"_s);
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->text(), MeshName);
    // The expected text comes from LineCodes, not from a literal, so the check follows the form's
    // own source of wording.
    QCOMPARE(child("DBEdit2")->text(), shapes::LineCodes::itemTypeText(u"ר"_s));
    typeInto(child("AmountEdit"), u"3"_s);
    QTest::keyClick(child("AmountEdit"), Qt::Key_F2);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(savedLines().size(), 1);
    QCOMPARE(savedLines().first().shapeNum, 888);
    QCOMPARE(savedLines().first().length, 0.0);
    // 3 pieces × 31.5 = 94.5; the missing length plays no part.
    QVERIFY(qFuzzyCompare(savedLines().first().weight, 94.5));
    // The lock belonged to the mesh line; the fresh line that follows the save must accept a shape
    // again, or the bent bar below could not be entered.
    QVERIFY(!shape->isReadOnly());

    // A bent bar; without a shape editor wired the form says so and the line keeps its shape.
    typeInto(item, u"12"_s);
    enter(item);
    typeInto(child("LenghtItemsEdit"), u"2"_s);
    enter(child("LenghtItemsEdit"));
    typeInto(child("AmountEdit"), u"4"_s);
    enter(child("AmountEdit"));
    typeInto(shape, u"17"_s);
    enter(shape);
    QCOMPARE(messages.texts(), QStringList{u"This window is not available yet."_s});
    QCOMPARE(shape->text(), u"17"_s);

    // The real shape editor in order mode: F6 opens it with the line's data, OK hands the text back.
    shapes::ShapeEditorDialog shapesForm([this]() -> db::Database & { return database(); }, m_mandrels);
    orders::ItemEntryOpeners openers;
    shapes::ShapeOrderRequest seen;
    openers.editShape = [&](const shapes::ShapeOrderRequest &r) {
        // Keeps the request before passing it on, so the values the form sent can be checked after
        // the editor has closed.
        seen = r;
        return shapesForm.editForOrder(r);
    };
    m_form->setOpeners(openers);
    bool opened = false;
    // Queued before F6 because the key press does not return until the editor is closed. The timer
    // fires inside the editor's own event loop, notes that it is visible and clicks OK there.
    QTimer::singleShot(0, &shapesForm, [&] {
        opened = shapesForm.isVisible();
        QTest::mouseClick(shapesForm.DoneBtn, Qt::LeftButton);
    });
    QTest::keyClick(shape, Qt::Key_F6);
    QVERIFY(opened);
    QCOMPARE(seen.shapeNumber, 17);
    // The length typed as 2 travels as formatted text, "2.00", in metres.
    QCOMPARE(seen.barLengthM, u"2.00"_s);
    QCOMPARE(seen.amount, u"4"_s);
    QCOMPARE(seen.diameter, u"12"_s);
    // OK without a change must give back the same text, with line breaks and padding intact, or an
    // untouched shape would alter the order line.
    QCOMPARE(m_form->editor().picture().lines.join(u"\r\n"_s), bentShape());
    QCOMPARE(child<QComboBox>("ShapeTypeBox")->currentText(), shapes::LineCodes::processingText(1));
    QTest::keyClick(shape, Qt::Key_F2);
    QCOMPARE(savedLines().size(), 2);
    const db::OrderLine bent = savedLines().last();
    QCOMPARE(bent.shapeNum, 17);
    QCOMPARE(bent.shapeInfo, bentShape());
    QCOMPARE(bent.shapeType, shapes::LineCodes::processingCode(1));
    QVERIFY(qFuzzyCompare(bent.weight, 4 * 2 * 0.888));
    // Still the single message from the attempt without an editor; neither the editor nor the save
    // may add another.
    QCOMPARE(messages.texts().size(), 1);

    // The item picker on a double-click, and a spiral's amounts on Ctrl+Enter.
    openers.pickItem = [] { return 12; };
    QString counts;
    // Plays the spiral dialog: it records the counts it is given and returns fixed results, 4 and
    // 10 for the label and 40 for the amount box.
    openers.spiralAmounts = [&](int poles, int turns) {
        counts = u"%1x%2"_s.arg(poles).arg(turns);
        return orders::OrderLineDialogs::SpiralResult{true, u"4"_s, u"10"_s, u"40"_s};
    };
    m_form->setOpeners(openers);
    m_form->activateWindow(); // back from the shape editor's window
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::mouseDClick(item, Qt::LeftButton);
    // The fresh line had item 0, so 12 can only have come from the picker. The item is taken over
    // as if typed, and the keyboard moves on to the length.
    QCOMPARE(item->text(), u"12"_s);
    QVERIFY(child("LenghtItemsEdit")->hasFocus());
    typeInto(child("LenghtItemsEdit"), u"0.6"_s);
    enter(child("LenghtItemsEdit"));
    enter(child("AmountEdit"));
    typeInto(shape, u"999"_s);
    enter(shape);
    QTest::keyClick(child("AmountEdit"), Qt::Key_Return, Qt::ControlModifier);
    // The line had no spiral data yet, so both counts arrive as 0.
    QCOMPARE(counts, u"0x0"_s);
    QCOMPARE(child("AmountEdit")->text(), u"40"_s);
    auto *spiral = m_form->findChild<QLabel *>(u"SperalInfo"_s);
    QVERIFY(spiral->isVisible());
    // The label puts the returned 4 and 10 together; the amount box checked above holds the 40.
    QCOMPARE(spiral->text(), u"|4|x10"_s);
    QCOMPARE(messages.texts().size(), 1);
}

void TestItemEntryWindow::changeWeight()
{
    // The dialog alone: confirmed, then shown again and closed without confirming.
    orders::ChangeWeightDialog dialog(m_anchor.get());
    m_anchor->show();
    // The text is the weight offered. The two flags say whether changing the length and changing
    // the amount can be chosen, in that order, as the prepare() calls further down show.
    dialog.prepare(u"120"_s, true, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), u"Change weight"_s);
    QVERIFY(dialog.isActive());
    QVERIFY(qAbs(dialog.frameGeometry().center().x() - m_anchor->frameGeometry().center().x()) <= 1);
    auto *weight = dialog.findChild<QLineEdit *>(u"WInputEdit"_s);
    auto *byWeight = dialog.findChild<QRadioButton *>(u"RadioWeight"_s);
    auto *byLength = dialog.findChild<QRadioButton *>(u"RadioLegth"_s);
    auto *byAmount = dialog.findChild<QRadioButton *>(u"RadioAmount"_s);
    auto *done = dialog.findChild<QPushButton *>(u"DoneBtn"_s);
    QCOMPARE(weight->text(), u"120"_s);
    QVERIFY(byWeight->isChecked());
    QTest::mouseClick(byLength, Qt::LeftButton);
    typeInto(weight, u"1500000"_s); // six digits at most
    QCOMPARE(weight->text(), u"150000"_s);
    QTest::mouseClick(done, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 150000.0);
    QCOMPARE(dialog.choice(), orders::ChangeWeightChoice::Length);

    // Shown again without prepare(): the earlier choice of length and the 150000 must be gone, or
    // closing with Esc would hand back an old result.
    dialog.show();
    QVERIFY(byWeight->isChecked());
    QCOMPARE(dialog.result(), 0.0);
    QTest::keyClick(weight, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // Esc leaves the result at 0, which is how a caller can tell that nothing was confirmed.
    QCOMPARE(dialog.result(), 0.0);

    dialog.prepare(u"5"_s, false, true);
    QVERIFY(!byLength->isEnabled());
    QVERIFY(byAmount->isEnabled());
    dialog.prepare(u"5"_s, false, false);
    QVERIFY(!byLength->isEnabled());
    QVERIFY(!byAmount->isEnabled());

    // From the form: a double-click on the weight, "change length": 100 / (0.888 × 10).
    widgets::MessageCatcher messages;
    showForm(0);
    typeInto(child("ItemKeyEdit"), u"12"_s);
    enter(child("ItemKeyEdit"));
    typeInto(child("LenghtItemsEdit"), u"6"_s);
    enter(child("LenghtItemsEdit"));
    typeInto(child("AmountEdit"), u"10"_s);
    enter(child("AmountEdit"));
    QString offered;
    // The double-click further down blocks until the dialog closes, so the dialog's part is queued
    // first and runs inside its event loop.
    QTimer::singleShot(0, m_form.get(), [&] {
        auto *d = m_form->findChild<orders::ChangeWeightDialog *>();
        QVERIFY(d && d->isVisible());
        auto *edit = d->findChild<QLineEdit *>(u"WInputEdit"_s);
        offered = edit->text();
        d->findChild<QRadioButton *>(u"RadioLegth"_s)->click();
        edit->setText(u"100"_s);
        d->findChild<QPushButton *>(u"DoneBtn"_s)->click();
    });
    QTest::mouseDClick(child("WeightEdit"), Qt::LeftButton);
    // The offer is the weight as the form displays it, 53, not the exact 53.28.
    QCOMPARE(offered, u"53"_s);
    QCOMPARE(child("WeightEdit")->text(), u"100"_s);
    QCOMPARE(child("LenghtItemsEdit")->text(), u"11.26"_s);
    // The box shows two decimals, 11.26, but the line keeps the full 100 / 8.88 = 11.2612…, so the
    // weight still comes out at 100.
    QVERIFY(qFuzzyCompare(m_form->editor().line().length, 100 / (0.888 * 10)));
    QCOMPARE(messages.texts(), QStringList());

    // A mesh: "change length" greyed out, "change amount" offered: 315 / 31.5 = 10 pieces.
    typeInto(child("ItemKeyEdit"), u"50"_s);
    enter(child("ItemKeyEdit"));
    typeInto(child("AmountEdit"), u"4"_s);
    enter(child("AmountEdit"));
    bool lengthOffered = true;
    bool amountOffered = false;
    // Same pattern as above, but this time the dialog is confirmed by key, so it must be the
    // active window before F10 is sent.
    QTimer::singleShot(0, m_form.get(), [&] {
        auto *d = m_form->findChild<orders::ChangeWeightDialog *>();
        QVERIFY(d && d->isVisible());
        lengthOffered = d->findChild<QRadioButton *>(u"RadioLegth"_s)->isEnabled();
        auto *amount = d->findChild<QRadioButton *>(u"RadioAmount"_s);
        amountOffered = amount->isEnabled();
        QTest::mouseClick(amount, Qt::LeftButton);
        auto *edit = d->findChild<QLineEdit *>(u"WInputEdit"_s);
        edit->setText(u"315"_s);
        // A key of the window acts once the window has the keyboard.
        QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
        QTest::keyClick(edit, Qt::Key_F10);
        // A dialog left open would keep the blocked key press below from returning, and the test
        // would hang instead of failing.
        if (d->isVisible())
            d->reject(); // the key failed: the checks below say so
    });
    // By keyboard this time: Ctrl+Enter on the weight, F10 in the dialog; the weight keeps the keyboard.
    child("WeightEdit")->setFocus();
    QTest::keyClick(child("WeightEdit"), Qt::Key_Return, Qt::ControlModifier);
    // Closing the dialog gives activation back with a delay, and the focus check after it needs
    // the form to be active.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
    QCOMPARE(QApplication::focusWidget(), child("WeightEdit"));
    QVERIFY(!lengthOffered);
    QVERIFY(amountOffered);
    QCOMPARE(child("WeightEdit")->text(), u"315"_s);
    QCOMPARE(child("AmountEdit")->text(), u"10"_s);
    QCOMPARE(messages.texts(), QStringList());
}

void TestItemEntryWindow::stepsFollowTheGridOrder_data()
{
    QTest::addColumn<bool>("packageSort");
    QTest::addColumn<QStringList>("walk"); // the remarks Next shows, from the first line of the grid
    // The lines are created in the order b, c, a with packages 2, 3, 1. By key the walk is b, c,
    // a; by package it is a, b, c. The two walks differ at each position, so neither can pass for
    // the other.
    QTest::newRow("key order") << false << QStringList{u"b"_s, u"c"_s, u"a"_s};
    QTest::newRow("sorted by package") << true << QStringList{u"a"_s, u"b"_s, u"c"_s};
}

// With the order form's grid sorted by package, Next, Prior and the line number follow the grid.
void TestItemEntryWindow::stepsFollowTheGridOrder()
{
    QFETCH(bool, packageSort);
    QFETCH(QStringList, walk);
    widgets::MessageCatcher messages;
    db::OrderRepository repo(*m_db);
    // Packages 2, 3, 1 in key order: a, b, c by package.
    const QList<std::pair<QString, int>> made{{u"b"_s, 2}, {u"c"_s, 3}, {u"a"_s, 1}};
    QHash<QString, qint64> keys;
    for (const auto &[memo, package] : made) {
        // saveLine() puts each line in package 2, so the wanted package is written in a second
        // step.
        const qint64 key = saveLine(6, 1, memo);
        db::OrderLine l = *repo.line(key);
        l.packgNum = package;
        QVERIFY(repo.updateLine(l));
        keys.insert(memo, key);
    }
    // Set before the form is shown, as the order form would, so the first line already gets its
    // number from the sorted order.
    m_form->setPackageSort(packageSort);
    showForm(1, keys.value(walk.first()));
    auto *memo = child("ItemsMemoEdit");
    auto *number = child("LineNumEdit");
    // Each round checks the line and its number, then steps on. The Next of the last round is
    // pressed at the end of the grid and must have no effect.
    for (int i = 0; i < walk.size(); ++i) {
        QCOMPARE(memo->text(), walk.at(i));
        QCOMPARE(number->text(), QString::number(i + 1));
        QTest::mouseClick(child<QPushButton>("NextBtn"), Qt::LeftButton);
    }
    QCOMPARE(memo->text(), walk.last()); // the last line of the grid stays
    QTest::mouseClick(child<QPushButton>("PriorBtn"), Qt::LeftButton);
    // With three lines this is the middle one, number 2: c by key, b by package.
    QCOMPARE(memo->text(), walk.at(walk.size() - 2));
    QCOMPARE(number->text(), QString::number(walk.size() - 1));
    m_form->reject();
    // Only messages of kind Error are looked at here.
    QVERIFY(messages.texts(widgets::Messages::Kind::Error).isEmpty());
}

void TestItemEntryWindow::lengthSwitchFromSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("checked");
    // Just the value 1 switches the box on. Another number, a word or an absent entry leaves it
    // off.
    QTest::addRow("1") << u"LenghtItemsChck=1"_s << true;
    QTest::addRow("0") << u"LenghtItemsChck=0"_s << false;
    QTest::addRow("2") << u"LenghtItemsChck=2"_s << false;
    QTest::addRow("not a number") << u"LenghtItemsChck=yes"_s << false;
    QTest::addRow("missing") << u"Other=1"_s << false;
}

void TestItemEntryWindow::lengthSwitchFromSettings()
{
    QFETCH(QString, settings);
    QFETCH(bool, checked);
    // Needs a form of its own, because the settings are given to the constructor and the one from
    // init() was built with empty settings.
    orders::ItemEntryWindow form([this]() -> db::Database & { return database(); }, m_mandrels,
                                 base::Settings::fromText(settings));
    QCOMPARE(form.findChild<QCheckBox *>(u"LenghtItemsChck"_s)->isChecked(), checked);
    form.setOrder(m_order);
    // The check box is only the visible half; the editor that works on the line must have taken
    // the same value.
    QCOMPARE(form.editor().lengthFromShape(), checked);
}

// Tab walks every control in reading order, the length-from-shape switch and the small "+" and "*"
// buttons included (disabled ones are passed over), and wraps round to the item.
void TestItemEntryWindow::tabReachesEveryControl()
{
    showForm(0);
    // The item stands at both ends to prove the wrap. ShapeTypeBox is absent because it is
    // disabled until its button enables it, as buttonKeys() shows.
    const QStringList chain{u"ItemKeyEdit"_s,  u"LenghtItemsChck"_s, u"LenghtItemsEdit"_s, u"AmountEdit"_s,
                            u"ShapeNumEdit"_s, u"PackgNumEdit"_s,    u"PkgPlusBtn"_s,      u"ItemsMemoEdit"_s,
                            u"ItemsCode"_s,    u"statusBOX"_s,       u"ColorBox"_s,        u"DBRealW"_s,
                            u"WeightEdit"_s,   u"EnabledTypeBtn"_s,  u"PriorBtn"_s,        u"NextBtn"_s,
                            u"btnDuplicate"_s, u"btnDone"_s,         u"ItemKeyEdit"_s};
    QCOMPARE(QApplication::focusWidget(), child("ItemKeyEdit"));
    QStringList walked{QApplication::focusWidget()->objectName()};
    // 19 names take 18 presses. Each Tab goes to the widget that has the keyboard at that moment,
    // and the whole walk is compared at the end, so a failure shows where the order breaks.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, chain);

    // Space on the switch: the shape dialog imposes its length from now on.
    auto *lengthSwitch = child<QCheckBox>("LenghtItemsChck");
    lengthSwitch->setFocus();
    // The starting value is read, not assumed, so the check is only that Space reverses it.
    const bool was = m_form->editor().lengthFromShape();
    QTest::keyClick(lengthSwitch, Qt::Key_Space);
    QCOMPARE(m_form->editor().lengthFromShape(), !was);
}

// Every button's key, from the box the clerk is in: Ctrl+P / Ctrl+N step, Ctrl+K takes the next package,
// Ctrl+T opens the processing list and goes into it, F9 is the lookup of the item and the shape, and
// F10 updates as F2 does.
void TestItemEntryWindow::buttonKeys()
{
    widgets::MessageCatcher messages;
    saveLine(6, 10, u"A"_s);
    const qint64 b = saveLine(3, 4, u"B"_s);
    int itemsLooked = 0;
    int shapesLooked = 0;
    orders::ItemEntryOpeners openers;
    // Both pickers just count their calls and return -1, which is no number in this catalogue.
    openers.pickItem = [&] {
        ++itemsLooked;
        return -1;
    };
    openers.pickShape = [&] {
        ++shapesLooked;
        return -1;
    };
    m_form->setOpeners(openers);
    showForm(1, b);
    using widgets::CommandKeys;
    const std::pair<const char *, QKeySequence> shown[] = {
        {"btnDone", QKeySequence(Qt::Key_F2)},
        {"btnDuplicate", QKeySequence(Qt::Key_F4)},
        {"PriorBtn", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"NextBtn", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"PkgPlusBtn", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"EnabledTypeBtn", QKeySequence(Qt::CTRL | Qt::Key_T)},
    };
    // Looked up as QAbstractButton, the common base, so the kind of button behind a name does not
    // matter.
    for (const auto &[name, key] : shown)
        QCOMPARE(CommandKeys::keyOf(child<QAbstractButton>(name)), key);
    QVERIFY(child<QPushButton>("btnDone")->isDefault());

    auto *memo = child("ItemsMemoEdit");
    auto *lineNum = child("LineNumEdit");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(lineNum->text(), u"1"_s);
    QCOMPARE(memo->text(), u"A"_s);
    // Stepping may move the keyboard, so the key goes to whichever widget has it now, as it would
    // for a clerk.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(lineNum->text(), u"2"_s);
    QCOMPARE(memo->text(), u"B"_s);

    auto *type = child<QComboBox>("ShapeTypeBox");
    QVERIFY(!type->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(type->isEnabled());
    QCOMPARE(QApplication::focusWidget(), type);
    // The same key works as a switch: a second press disables the list again, this time from
    // inside it.
    QTest::keyClick(type, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!type->isEnabled());

    // F9 acts on the box that has the keyboard. One press in each box must give one call of each
    // picker and no mixing of the two.
    for (const char *box : {"ItemKeyEdit", "ShapeNumEdit"}) {
        child(box)->setFocus();
        QTest::keyClick(child(box), Qt::Key_F9);
    }
    QCOMPARE(itemsLooked, 1);
    QCOMPARE(shapesLooked, 1);

    // The saved lines use packages 2: Ctrl+K gives this line package 3, and F10 saves it and closes.
    auto *package = child("PackgNumEdit");
    package->setFocus();
    QTest::keyClick(package, Qt::Key_K, Qt::ControlModifier);
    // The next package is one above the highest in the order: both lines are in package 2, so 3.
    QCOMPARE(package->text(), u"3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(db::OrderRepository(*m_db).line(b)->packgNum, 3);
    QCOMPARE(messages.texts(), QStringList());
}

void TestItemEntryWindow::languages_data()
{
    // The label column holds "object name=expected text"; an empty string means the row has no
    // label to check.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("shapeNum");
    QTest::addColumn<QString>("label"); // the label over the picture, and its text
    QTest::addRow("he bent") << int(app::Language::Hebrew) << 17 << QString();
    QTest::addRow("ar bent") << int(app::Language::Arabic) << 17 << QString();
    QTest::addRow("en bent") << int(app::Language::English) << 17 << QString();
    QTest::addRow("he spiral") << int(app::Language::Hebrew) << 999 << u"SperalInfo=|4|x10"_s;
    QTest::addRow("ar pile") << int(app::Language::Arabic) << 666 << u"TxtPilesInfo2=-60-"_s;
    QTest::addRow("en pile") << int(app::Language::English) << 666 << u"TxtPilesInfo=|300@--| |900@15| "_s;
}

void TestItemEntryWindow::languages()
{
    QFETCH(int, language);
    QFETCH(int, shapeNum);
    QFETCH(QString, label);
    const auto lang = app::Language(language);
    // Unlike a form built afterwards, m_form already exists here, so this also checks that an open
    // form object follows a change of language.
    app::LanguageManager::apply(lang);
    const bool english = lang == app::Language::English;
    db::OrderLine l = *db::OrderRepository(*m_db).line(saveLine(2, 4, u"קורה"_s));
    l.shapeNum = shapeNum;
    if (shapeNum == 999) {
        // Starts from the catalogue text of shape 999 and replaces its second line with the two
        // counts in fields of width 5. The form must turn 4 and 10 into the label "|4|x10".
        QStringList spiral = shapes::ShapeText::fromMemo(*orders::catalogueShapeText(*m_db, 999)).lines();
        spiral[1] = base::PadField(u"4"_s, 5) + base::PadField(u"10"_s, 5);
        l.shapeInfo = spiral.join(u"\r\n"_s);
        l.length = 0.6;
    } else {
        l.shapeInfo = shapeNum == 666 ? pileText() : bentShape();
    }
    // The type code is derived from the shape text's own header, so line and shape agree as they
    // would after a save from the form.
    l.shapeType =
        shapes::LineCodes::processingCode(shapes::ShapeText::fromMemo(l.shapeInfo).header().typeIndex());
    l.cartColor = 6;
    // Has to be written before the form is shown, since the form is opened by key and reads the
    // line from the database.
    db::OrderRepository(*m_db).updateLine(l);
    showForm(1, l.ordrItemsKey);
    if (!label.isEmpty()) {
        auto *over = m_form->findChild<QLabel *>(label.section(u'=', 0, 0));
        QVERIFY(over && over->isVisible());
        // Everything after the first "=" is the expected text; the name before it was used to find
        // the label.
        QCOMPARE(over->text(), label.section(u'=', 1));
        // Codes read left to right in every language.
        QCOMPARE(over->layoutDirection(), Qt::LeftToRight);
    }

    QCOMPARE(m_form->layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    // Numbers stay left to right inside the right-to-left form.
    QCOMPARE(child("LenghtItemsEdit")->layoutDirection(), Qt::LeftToRight);
    // True for text that has letters and only Latin ones. "Length" gives true, "12" gives false
    // because it has no letters, and mixed text gives false at the first other letter. Numbers and
    // signs therefore pass as translated.
    auto latinOnly = [](const QString &t) {
        bool letters = false;
        for (QChar c : t) {
            if (c.isLetter() && c.script() != QChar::Script_Latin)
                return false;
            letters = letters || c.isLetter();
        }
        return letters;
    };
    QStringList texts{m_form->windowTitle()};
    for (auto *label : m_form->findChildren<QLabel *>()) {
        // The labels over the picture show the line's data, not the form's texts.
        if (label->isVisible() && label->parentWidget()->objectName() != u"PicPaintBox")
            texts << label->text();
    }
    for (auto *button : m_form->findChildren<QAbstractButton *>()) {
        // The change-weight dialog is a child of the form, so its buttons turn up in the search as
        // well; comparing window() keeps to the form's own.
        if (button->isVisible() && button->window() == m_form.get()) {
            texts << button->text();
            QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->objectName()));
        }
    }
    if (!english) {
        for (const QString &t : texts)
            QVERIFY2(!latinOnly(t), qPrintable(t));
    }
    // A second pass without the picture exception: the data labels need no translation, but they
    // must not be cut either.
    for (auto *label : m_form->findChildren<QLabel *>()) {
        if (label->isVisible())
            QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->objectName()));
    }

    // The form owns this dialog from the start, so it can be found and shown without the
    // double-click that normally opens it.
    auto *dialog = m_form->findChild<orders::ChangeWeightDialog *>();
    dialog->prepare(u"7"_s, true, true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (!english)
        QVERIFY2(!latinOnly(dialog->windowTitle()), qPrintable(dialog->windowTitle()));
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        // Language and shape number together name the picture, so the bent, spiral and pile rows
        // of one language do not overwrite each other.
        const QString tag = QString::number(language) + u'_' + QString::number(shapeNum);
        m_form->grab().save(dir + u"/frmOrderItemsAdd_"_s + tag + u".png"_s);
        dialog->grab().save(dir + u"/frmChngAddItems_"_s + tag + u".png"_s);
    }
    dialog->reject();
}

QTEST_MAIN(TestItemEntryWindow)
#include "test_item_entry_window.moc"
