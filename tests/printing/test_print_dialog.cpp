// The printing dialog on real widgets: its defaults and what each showing resets, the enabling of the
// print button, the sort lists, the tickets of an order through PrintBtn (no data, the preview, the
// reprint question and the stamp) on both engines, the requests the order sheet receives, and the
// dialog by keyboard (the buttons' keys, Tab through every option, the focus back after a message).
// With BENDWRIGHT_GRAB_DIR set, the dialog is saved as a PNG in English, Hebrew and Arabic.
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/BidiText.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "db/Maintenance.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/UserRepository.h"
#include "orders/OrderFormTools.h"
#include "printing/TicketStamp.h"
#include "printing/ui/PrintDialog.h"
#include "report/PageCollector.h"
#include "report/ui/ReportPreview.h"
#include "shapes/LineCodes.h"
#include "shapes/MandrelDiameters.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drives a PrintDialog through its child widgets, found by object name, and checks what comes out:
// widget states, the selection and request it builds, and the calls it makes to callbacks the test
// has installed. dialog() builds the window, and child(), click() and type() reach into it as a
// user would. Tests that need order data create a scratch schema, insert an order and pass a
// source lambda for that database; the others pass an empty source. Callbacks have to be installed
// before the button that uses them is pressed. The application language is shared by all tests,
// and the expected texts are English.
const shapes::MandrelDiameters Mandrels;

// Goes from ini text through Settings to TicketSettings, so a test names just the keys it depends
// on. Several keys are separated by line breaks, as in "SelPage=1\nBarcodeTickets=1".
printing::TicketSettings settingsOf(const QString &ini)
{
    return printing::TicketSettings::fromSettings(base::Settings::fromText(ini));
}

// Returns the dialog filled but not shown, so a test can still install callbacks or change widgets
// before the first showing. The order number 12 set here is what defaultsAndSecondShowing and
// numberEdits expect to find in OrderNum2. The empty default source suits tests that never press a
// button needing order lines.
std::unique_ptr<printing::PrintDialog> dialog(db::DatabaseSource source = {},
                                              const QString &ini = u"SelPage=1"_s)
{
    auto w = std::make_unique<printing::PrintDialog>(source, settingsOf(ini), Mandrels);
    // Position matters: the company comes first and the customer second. Choosing index 1 in
    // OrderTitleBox therefore gives the customer's name as the title.
    w->setTitles({u"Steel Works"_s, u"אלון בנייה"_s});
    w->setStatusNames(shapes::LineCodes::statusTexts());
    // One entry per colour code, added in code order, so the list index equals the code: picking
    // index 2 gives a ticket filter with colour 2.
    QList<widgets::ColourList::Entry> colours;
    for (int i = 0; i < shapes::LineCodes::TicketColourCount; ++i)
        colours.append({shapes::LineCodes::ticketColourText(i), shapes::LineCodes::ticketColour(i)});
    w->setColours(colours);
    w->setOrderNum(u"12"_s);
    return w;
}

// Looks the widget up by class and object name at any depth below w. The result is never null,
// because a missing widget ends the whole run through qFatal with its name, and callers can use
// the pointer without a check.
template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}

// edit(), box() and list() fix the class for child(), so a widget that has the right name but
// another class also counts as missing.
QLineEdit *edit(QWidget *w, const char *name)
{
    return child<QLineEdit>(w, name);
}
QCheckBox *box(QWidget *w, const char *name)
{
    return child<QCheckBox>(w, name);
}
QComboBox *list(QWidget *w, const char *name)
{
    return child<QComboBox>(w, name);
}

// A click on the box's square (a click beyond its caption does nothing).
void click(QCheckBox *b)
{
    // initFrom copies the box's rectangle, state and layout direction, and the style uses them to
    // place the square. In a right-to-left language the square sits on the other side, so a fixed
    // offset would miss it when grabs() clicks in Hebrew and Arabic.
    QStyleOptionButton option;
    option.initFrom(b);
    const QRect square = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, b);
    QTest::mouseClick(b, Qt::LeftButton, {}, square.center());
}

// Sends real key presses, so validators and length limits apply as they do for a user; setText
// would go round the validator. The selection makes the first key replace the old text. An empty
// text sends no key and leaves the old one in place.
void type(QLineEdit *e, const QString &text)
{
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The shown texts in list order, so a test can compare a whole list at once, its order and any
// extra or missing entry included.
QStringList items(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, each _data slot supplying the
// rows for the test of the same name. Every test builds its own dialog, so no widget state passes
// from one to the next; the language, the current user and the clock are shared.
class TestCartPrint : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    // Runs once before the other slots. The language has to be set before a dialog is built and
    // its texts compared, and the command keys are installed on the application object rather than
    // on one dialog.
    void initTestCase()
    {
        app::LanguageManager::apply(app::Language::English);
        widgets::CommandKeys::install(qApp);
    }
    void defaultsAndSecondShowing();
    void sumAllAndWeighingBoxes();
    void sortLists();
    void numberEdits();
    void orderSheetRequest();
    void loadingDocument();
    void loadingDocumentTitle_data();
    void loadingDocumentTitle();
    void titlesInTheirOwnDirection();
    // Adds the rows for the database engines. The test reads the column "engine" as an int and
    // casts it back to db::Engine, so the whole scenario runs once per row.
    void printTickets_data() { testing::addEngineRows(); }
    void printTickets();
    void machineExport_data() { testing::addEngineRows(); }
    void machineExport();
    void buttonKeys_data();
    void buttonKeys();
    void tabReachesEveryOption_data();
    void tabReachesEveryOption();
    void focusBackAfterMessage();
    void grabs();
};

// Shows one dialog twice. The first part checks the defaults, then nearly every group of options
// is changed, the dialog is rejected and shown again, and the last part separates what went back
// to its default from what stayed.
void TestCartPrint::defaultsAndSecondShowing()
{
    auto w = dialog({}, u"FlatLenghtChck=1\nPageSize=A3\nSelPage=1\nDefPage=A3\nCNCL=6,12"_s);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The dashes stand at index 0, ahead of five status names, so index n chooses status n - 1. In
    // orderSheetRequest index 3 gives status 2.
    QCOMPARE(list(w.get(), "statusBOX")->currentText(), u"---------------"_s);
    QCOMPARE(list(w.get(), "statusBOX")->count(), 6);
    QCOMPARE(edit(w.get(), "WKeyNum")->text(), u"0"_s);
    QCOMPARE(edit(w.get(), "FromNum")->text(), u"0"_s);
    QCOMPARE(edit(w.get(), "ToNum")->text(), u"999"_s);
    // The second order number already follows the first while its field is hidden; it comes into
    // view with "Summary of All".
    QCOMPARE(edit(w.get(), "OrderNum2")->text(), u"12"_s);
    QVERIFY(!edit(w.get(), "OrderNum2")->isVisible());
    QVERIFY(child<QGroupBox>(w.get(), "PackgGroupBox")->isVisible());
    QVERIFY(!child<QGroupBox>(w.get(), "AdvnsSearchGroupBox")->isVisible());
    QVERIFY(child<QRadioButton>(w.get(), "WAllRadio")->isChecked());
    // -1 means no shape type is chosen at the start, although the list already has its 16 entries.
    QCOMPARE(list(w.get(), "ShapeTypeBox")->currentIndex(), -1);
    QCOMPARE(list(w.get(), "ShapeTypeBox")->count(), 16);
    // The plain name is kept in the item data. The shown text can carry direction marks, which
    // would make a comparison with the bare name fail.
    QCOMPARE(list(w.get(), "CartTitleBox")->currentData().toString(), u"Steel Works"_s);
    QVERIFY(box(w.get(), "chkFlatLenghtBox")->isChecked());
    QVERIFY(box(w.get(), "chkFlatBigSizeBox")->isChecked());
    QVERIFY(box(w.get(), "PrintCntrlPilesBox")->isChecked());
    QVERIFY(box(w.get(), "chkRemarkNoBox")->isChecked());
    QVERIFY(!box(w.get(), "chkGroupedByBox")->isChecked());
    QVERIFY(!box(w.get(), "chkBarCodeBox")->isChecked());
    // Disabled because these settings have no BarcodeTickets key; machineExport checks the
    // opposite case.
    QVERIFY(!box(w.get(), "chkBarCodeBox")->isEnabled());
    QCOMPARE(items(list(w.get(), "PageSizeBox")), (QStringList{u"A4"_s, u"A3"_s}));
    QCOMPARE(list(w.get(), "PageSizeBox")->currentText(), u"A3"_s);
    QVERIFY(list(w.get(), "PageSizeBox")->isEnabled());
    QCOMPARE(child<QLabel>(w.get(), "lblNonCuting")->text(), u"6,12"_s);
    QVERIFY(edit(w.get(), "CartPrntr")->isReadOnly());
    QVERIFY(edit(w.get(), "OrdersPrntr")->isReadOnly());
    // The caption may be wrapped in invisible direction isolates, so they are stripped before
    // comparing.
    QCOMPARE(base::withoutIsolates(child<QPushButton>(w.get(), "brnAdv")->text()), u"A*"_s);

    // Change what each showing resets and what it keeps.
    click(box(w.get(), "SumAllCheckBox"));
    type(edit(w.get(), "WKeyNum"), u"5"_s);
    type(edit(w.get(), "FromNum"), u"3"_s);
    type(edit(w.get(), "ToNum"), u"4"_s);
    list(w.get(), "statusBOX")->setCurrentIndex(2);
    list(w.get(), "SortCombBox1")->setCurrentIndex(3);
    list(w.get(), "SortCombBox4")->setCurrentIndex(5);
    click(box(w.get(), "SearchCheckBox"));
    QVERIFY(child<QGroupBox>(w.get(), "AdvnsSearchGroupBox")->isVisible());
    QVERIFY(!child<QGroupBox>(w.get(), "PackgGroupBox")->isVisible());
    // Process is chosen by shape type and not by a range, so ShapeTypeBox takes the place of the
    // from and to fields.
    list(w.get(), "SearchComboBox")->setCurrentIndex(4); // Process
    QVERIFY(list(w.get(), "ShapeTypeBox")->isVisible());
    QVERIFY(!child<QWidget>(w.get(), "mFromTo")->isVisible());
    list(w.get(), "ShapeTypeBox")->setCurrentIndex(7);
    type(edit(w.get(), "mFrom"), u"40"_s);
    box(w.get(), "chkGroupedByBox")->setChecked(true);
    child<QRadioButton>(w.get(), "WithWRadio")->setChecked(true);
    list(w.get(), "PageSizeBox")->setCurrentIndex(0);
    list(w.get(), "OrderTitleBox")->setCurrentIndex(1);
    // Closing already clears the summary box and the weighing number: both are checked here before
    // the dialog is shown again.
    w->reject();
    QVERIFY(!box(w.get(), "SumAllCheckBox")->isChecked());
    QCOMPARE(edit(w.get(), "WKeyNum")->text(), u"0"_s);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(list(w.get(), "statusBOX")->currentIndex(), 0);
    QCOMPARE(edit(w.get(), "FromNum")->text(), u"0"_s);
    QCOMPARE(edit(w.get(), "ToNum")->text(), u"999"_s);
    QVERIFY(!box(w.get(), "SearchCheckBox")->isChecked());
    QVERIFY(child<QGroupBox>(w.get(), "PackgGroupBox")->isVisible());
    QCOMPARE(list(w.get(), "SearchComboBox")->currentIndex(), 0);
    QVERIFY(child<QWidget>(w.get(), "mFromTo")->isVisible() == false); // inside the hidden group
    // Index 0 does not mean the same in all five lists. In SortCombBox1 it is "Serial, code", a
    // real sort column, while in the other four it is the dashes, meaning no further column.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(w->findChild<QComboBox *>(u"SortCombBox%1"_s.arg(i))->currentIndex(), 0);
    QCOMPARE(list(w.get(), "OrderTitleBox")->currentIndex(), 0);
    // The summary box ticked in the first showing had disabled this button, so its reset has to
    // enable it again.
    QVERIFY(child<QPushButton>(w.get(), "PrintBtn")->isEnabled());
    // Kept between showings.
    QVERIFY(box(w.get(), "chkGroupedByBox")->isChecked());
    QCOMPARE(edit(w.get(), "mFrom")->text(), u"40"_s);
    QCOMPARE(list(w.get(), "ShapeTypeBox")->currentIndex(), 7);
    QVERIFY(child<QRadioButton>(w.get(), "WithWRadio")->isChecked());
    QCOMPARE(list(w.get(), "PageSizeBox")->currentText(), u"A4"_s);
    w->reject();
}

// Ticking the summary box copies the order number into OrderNum2 as the start of a range, here 77,
// brings the range controls into view and switches ticket printing off. Unticking it undoes both
// the display and the lock.
void TestCartPrint::sumAllAndWeighingBoxes()
{
    auto w = dialog();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *print = child<QPushButton>(w.get(), "PrintBtn");
    auto *sumAll = box(w.get(), "SumAllCheckBox");
    type(edit(w.get(), "OrderNum"), u"77"_s);
    click(sumAll);
    QVERIFY(!print->isEnabled());
    for (const char *name : {"OrderNum2", "OrderNum2Lbl", "ShowRowsBox", "brnAdv"})
        QVERIFY2(child<QWidget>(w.get(), name)->isVisible(), name);
    QCOMPARE(edit(w.get(), "OrderNum2")->text(), u"77"_s);
    type(edit(w.get(), "OrderNum2"), u"90"_s);
    // The loading box runs the same handler: the range starts again from the order number.
    click(box(w.get(), "WCheckBox"));
    QCOMPARE(edit(w.get(), "OrderNum2")->text(), u"77"_s);
    // The handler shared with the loading box must not enable ticket printing while the summary
    // box is still ticked.
    QVERIFY(!print->isEnabled());
    click(sumAll);
    QVERIFY(print->isEnabled());
    QVERIFY(!edit(w.get(), "OrderNum2")->isVisible());
    QVERIFY(!child<QPushButton>(w.get(), "brnAdv")->isVisible());
    w->reject();
}

// The lists hold different sets of columns, so one index can mean different columns. "Item Code"
// is index 10 in the first list, 11 in the second and 10 again in the third to fifth, which gain
// the dashes but lack "Remarks". That is why the choice below is made by text.
void TestCartPrint::sortLists()
{
    auto w = dialog();
    const QStringList all{u"Serial, code"_s, u"Package No."_s, u"Item"_s,
                          u"Shape"_s,        u"Process"_s,     u"Length"_s,
                          u"Weight"_s,       u"Amount"_s,      u"Weight Certificate"_s,
                          u"Remarks"_s,      u"Item Code"_s};
    const QString dashes = u"---------------"_s;
    QCOMPARE(items(list(w.get(), "SortCombBox1")), all);
    QCOMPARE(items(list(w.get(), "SortCombBox2")), QStringList{dashes} + all);
    QStringList noRemarks = all;
    noRemarks.removeAll(u"Remarks"_s);
    for (const char *name : {"SortCombBox3", "SortCombBox4", "SortCombBox5"})
        QCOMPARE(items(list(w.get(), name)), QStringList{dashes} + noRemarks);
    QStringList noCode = all;
    noCode.removeAll(u"Item Code"_s);
    // The search list has no dashes and no "Item Code", so counting starts at "Serial, code": 4 is
    // Process, 5 is Length and 6 is Weight, the indexes other tests use.
    QCOMPARE(items(list(w.get(), "SearchComboBox")), noCode);

    // "Item Code" in the fourth list sorts by ItemCode, the dashes after it add nothing.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    list(w.get(), "SortCombBox1")->setCurrentText(u"Package No."_s);
    list(w.get(), "SortCombBox4")->setCurrentText(u"Item Code"_s);
    // Lists 2 and 3 are still on the dashes between the two chosen ones, so a gap in the middle is
    // skipped as well and leaves no stray comma. The clause begins with a space because it is
    // appended to a statement.
    QCOMPARE(db::sortClause(w->ticketSelection().sort), u" ORDER BY PackgNum, ItemCode"_s);
    w->reject();
}

// Covers the lookup that turns a date into an order number, the limits on typed numbers, and Enter
// in the range fields.
void TestCartPrint::numberEdits()
{
    auto w = dialog();
    QList<int> modes;
    // Stands in for the lookup and records which field asked: mode 1 comes from OrderNum and mode
    // 2 from OrderNum2. Mode 1 answers 345; mode 2 answers -1, which the dialog takes as nothing
    // chosen.
    w->setDateToNumber([&modes](int mode) -> qint64 {
        modes << mode;
        return mode == 1 ? 345 : -1;
    });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // OrderNum2 is on view just while the summary box is ticked, and it has to be there to take
    // the double click.
    click(box(w.get(), "SumAllCheckBox"));
    QTest::mouseDClick(edit(w.get(), "OrderNum"), Qt::LeftButton);
    // The lookup changes the first number after the box was ticked, and the second stays at 12: a
    // new first number does not restart the range by itself.
    QCOMPARE(edit(w.get(), "OrderNum")->text(), u"345"_s);
    QTest::mouseDClick(edit(w.get(), "OrderNum2"), Qt::LeftButton);
    QCOMPARE(edit(w.get(), "OrderNum2")->text(), u"12"_s); // nothing chosen: kept
    QCOMPARE(modes, (QList<int>{1, 2}));
    // F9, the lookup key of a field, does the same.
    type(edit(w.get(), "OrderNum"), u"1"_s);
    // The field was set to 1 just before, so finding 345 again proves that F9 ran the lookup and
    // that the number is not left from the double click.
    QTest::keyClick(edit(w.get(), "OrderNum"), Qt::Key_F9);
    QCOMPARE(edit(w.get(), "OrderNum")->text(), u"345"_s);
    QTest::keyClick(edit(w.get(), "OrderNum2"), Qt::Key_F9);
    QCOMPARE(modes, (QList<int>{1, 2, 1, 2}));

    // Only digits, at most seven.
    type(edit(w.get(), "OrderNum"), u"12a345678"_s);
    // Traced key by key: 1 and 2 are taken, the letter is refused, 3 to 7 fill the seven places,
    // and the 8 finds no room.
    QCOMPARE(edit(w.get(), "OrderNum")->text(), u"1234567"_s);

    // Enter in mFrom copies it to mTo and moves there.
    click(box(w.get(), "SumAllCheckBox"));
    click(box(w.get(), "SearchCheckBox"));
    // Length is searched by a range, so mFrom and mTo are on view and can take the focus.
    list(w.get(), "SearchComboBox")->setCurrentIndex(5); // Length
    auto *from = edit(w.get(), "mFrom");
    from->setFocus();
    type(from, u"250"_s);
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(edit(w.get(), "mTo")->text(), u"250"_s);
    // Retried for a while, because the focus may reach the field only after pending events have
    // been handled.
    QTRY_VERIFY(edit(w.get(), "mTo")->hasFocus());
    QVERIFY(w->isVisible()); // Enter did not close the dialog
    w->reject();
}

// Gives the options distinct values, presses the order sheet button and compares the request
// received with one built by hand. Different numbers for the package range (1, 3), the weight
// range (20, 80) and the weighing document (7) make a swapped pair show up.
void TestCartPrint::orderSheetRequest()
{
    auto w = dialog();
    // While it exists, messages are collected here and no box opens. A real box would wait for an
    // answer and hold up the test.
    widgets::MessageCatcher messages;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Not wired yet: said so.
    QTest::mouseClick(child<QPushButton>(w.get(), "OrderPrintBtn"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"This window is not available yet."_s});

    // Stays empty until the callback runs, so a button that does nothing is told apart from one
    // that sends a request full of defaults.
    std::optional<printing::OrderSheetRequest> got;
    w->setOrderSheetPrinter([&got](const printing::OrderSheetRequest &r) { got = r; });
    orders::OrderSearchCriteria criteria = orders::OrderSearchCriteria::defaults(QDate(2026, 5, 1));
    criteria.customerName = u"אלון"_s;
    // Answers the advanced search at once with the prepared criteria; an empty optional would mean
    // the user cancelled, as in buttonKeys.
    w->setAdvancedSelection([criteria] { return std::optional(criteria); });

    click(box(w.get(), "SumAllCheckBox"));
    QTest::mouseClick(child<QPushButton>(w.get(), "brnAdv"), Qt::LeftButton);
    // An accepted selection takes the place of the order range: the caption turns to a red "ADV"
    // and both order numbers drop to 0, which is why the expected request has 0 in both.
    QCOMPARE(base::withoutIsolates(child<QPushButton>(w.get(), "brnAdv")->text()), u"ADV"_s);
    QCOMPARE(child<QPushButton>(w.get(), "brnAdv")->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(edit(w.get(), "OrderNum")->text(), u"0"_s);
    QCOMPARE(edit(w.get(), "OrderNum2")->text(), u"0"_s);
    box(w.get(), "ShowRowsBox")->setChecked(true);
    type(edit(w.get(), "WKeyNum"), u"7"_s);
    list(w.get(), "statusBOX")->setCurrentIndex(3);
    type(edit(w.get(), "FromNum"), u"1"_s);
    type(edit(w.get(), "ToNum"), u"3"_s);
    click(box(w.get(), "SearchCheckBox"));
    list(w.get(), "SearchComboBox")->setCurrentText(u"Weight"_s);
    type(edit(w.get(), "mFrom"), u"20"_s);
    type(edit(w.get(), "mTo"), u"80"_s);
    box(w.get(), "ColorCheckBox")->setChecked(true);
    child<widgets::ColourList>(w.get(), "ColorBox")->setCurrentIndex(2);
    child<QRadioButton>(w.get(), "WithoutWRadio")->setChecked(true);
    list(w.get(), "SortCombBox2")->setCurrentText(u"Remarks"_s);
    box(w.get(), "chkGroupedByBox")->setChecked(true);
    box(w.get(), "chkRemarkNoBox")->setChecked(false);
    box(w.get(), "chkHideShapeBox")->setChecked(true);
    box(w.get(), "CheckTotalNumBox")->setChecked(true);
    box(w.get(), "CheckItemCodeSerial")->setChecked(false);
    list(w.get(), "OrderTitleBox")->setCurrentIndex(1);
    // Drops the "not available" message caught at the start, so that the check after the click
    // concerns this click alone.
    messages.clear();
    QTest::mouseClick(child<QPushButton>(w.get(), "OrderPrintBtn"), Qt::LeftButton);
    QVERIFY(messages.texts().isEmpty());
    QVERIFY(got);

    // Fields not assigned here keep their defaults, so the comparison also fails if the dialog
    // fills in something that no widget above asked for.
    printing::OrderSheetRequest want;
    want.orderNum = 0;
    want.orderNum2 = 0;
    want.summaryOfAll = true;
    want.showRows = true;
    want.selection = criteria;
    want.filter.fromPackage = 1;
    want.filter.toPackage = 3;
    want.filter.advanced = true;
    want.filter.column = printing::LineColumn::Weight;
    want.filter.rangeFrom = 20;
    want.filter.rangeTo = 80;
    want.filter.weighing = printing::WeighingFilter::NotInDocument;
    // Index 3 in the status list less one for the dashes. The status name travels with the number
    // as text.
    want.filter.status = 2;
    want.filter.weighingDoc = 7;
    want.statusName = shapes::LineCodes::statusText(2);
    // One slot for each sort list. The first is always a column, since its list has no dashes; a
    // list left on the dashes gives nullopt.
    want.sort = {printing::LineColumn::Serial, printing::LineColumn::Remarks, std::nullopt, std::nullopt,
                 std::nullopt};
    want.grouped = true;
    // Follows chkRemarkNoBox, which was unticked above.
    want.ignoreRemarks = false;
    want.title = u"אלון בנייה"_s;
    want.options.hideShape = true;
    // Set by CheckTotalNumBox; the names of the widget and of the field do not match.
    want.options.summaryByProcess = true;
    want.options.itemCodeSerial = false;
    // Filter and options are compared by themselves first, so that a difference in one of them is
    // reported for that part. The QVERIFY on the whole request could say no more than that
    // something differs.
    QCOMPARE(got->filter, want.filter);
    QCOMPARE(got->options, want.options);
    QVERIFY(*got == want);
    // The colour is a ticket filter only.
    QCOMPARE(w->ticketSelection().filter.colour, std::optional<int>(2));

    // The next showing drops the held selection.
    w->reject();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(base::withoutIsolates(child<QPushButton>(w.get(), "brnAdv")->text()), u"A*"_s);
    // orderSheetRequest() builds the request from the current state without printing, so the
    // dropped selection can be checked without another click.
    QVERIFY(!w->orderSheetRequest().selection);
    w->reject();
}

// printLoadingDocument() sends its request to the order sheet printer without showing the dialog.
// The order, the weighing document and its details come from the call, while print options such as
// flat length come from the boxes as they stand.
void TestCartPrint::loadingDocument()
{
    auto w = dialog();
    std::optional<printing::OrderSheetRequest> got;
    w->setOrderSheetPrinter([&got](const printing::OrderSheetRequest &r) { got = r; });
    // Set directly and not clicked, because the dialog is never shown in this test.
    box(w.get(), "chkFlatLenghtBox")->setChecked(true);
    box(w.get(), "chkPntSumryCheck")->setChecked(false);
    list(w.get(), "statusBOX")->setCurrentIndex(2); // left from an earlier showing

    orders::PrintCall call;
    call.orderNum = u"4410"_s;
    call.titles = {u"Steel Works"_s, u"אלון בנייה"_s};
    call.loadingDocument = true;
    call.weightBreakdown = true;
    call.wKey = 31;
    call.workerNum = u"3"_s;
    call.wDate = u"2026-05-02"_s;
    w->printLoadingDocument(call);
    QVERIFY(!w->isVisible());
    QVERIFY(got);
    QCOMPARE(got->orderNum, 4410);
    QVERIFY(!got->summaryOfAll);
    QCOMPARE(got->filter.weighingDoc, 31);
    // The status at index 2 was left from an earlier showing. If it got into the filter, lines
    // with another status would be missing from the loading document.
    QVERIFY(!got->filter.status);
    QVERIFY(got->flatLength);
    // showTotals follows chkPntSumryCheck, unticked above, so the dialog's own option still counts
    // for a loading document.
    QVERIFY(!got->options.showTotals);
    QVERIFY(got->loadingDocument);
    const printing::LoadingDocumentPrint doc{31, u"2026-05-02"_s, u"3"_s, true};
    QCOMPARE(*got->loadingDocument, doc);
}

// Whichever index was chosen for the earlier order, the first title of the call is expected. With
// no titles in the call the result is an empty title, not one remembered from that order.
void TestCartPrint::loadingDocumentTitle_data()
{
    QTest::addColumn<int>("chosen"); // the title chosen when the dialog was last shown, for order A
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("title");
    QTest::newRow("company chosen on A")
        << 0 << QStringList{u"Steel Works"_s, u"Negev Works"_s} << u"Steel Works"_s;
    QTest::newRow("customer chosen on A")
        << 1 << QStringList{u"Steel Works"_s, u"Negev Works"_s} << u"Steel Works"_s;
    QTest::newRow("no titles handed over") << 1 << QStringList{} << QString();
}

void TestCartPrint::loadingDocumentTitle()
{
    QFETCH(int, chosen);
    QFETCH(QStringList, titles);
    QFETCH(QString, title);
    auto w = dialog(); // shown last for order A: "Steel Works", "אלון בנייה"
    std::optional<printing::OrderSheetRequest> got;
    w->setOrderSheetPrinter([&got](const printing::OrderSheetRequest &r) { got = r; });
    list(w.get(), "OrderTitleBox")->setCurrentIndex(chosen);

    // A loading document of order B from the lines grid: its own title, never A's customer.
    orders::PrintCall call;
    call.orderNum = u"4411"_s;
    call.titles = titles;
    call.loadingDocument = true;
    call.wKey = 32;
    w->printLoadingDocument(call);
    QVERIFY(got);
    QCOMPARE(got->title, title);
    QVERIFY(!got->title.contains(u"אלון"_s));
}

// A name in Latin letters that ends in a full stop shows the problem: in a right-to-left line the
// stop belongs to no direction of its own and would jump to the left of the name unless the text
// is isolated.
void TestCartPrint::titlesInTheirOwnDirection()
{
    // The titles are set while the application runs right to left. The direction is put back
    // before the first check, because a failed check returns from the function at once and would
    // leave every later test mirrored.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    auto w = dialog();
    const QString company = u"Demo Steel Works Ltd."_s;
    w->setTitles({company, u"אלון בנייה"_s});
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    for (const char *name : {"CartTitleBox", "OrderTitleBox"}) {
        QComboBox *box = list(w.get(), name);
        QCOMPARE(box->currentData().toString(), company);
        // As the right-to-left list draws it: the full stop stays at the name's end, right of "Ltd".
        const QString shown = box->itemText(0);
        // Lays the text out as a single line in a right-to-left paragraph, with width to spare so
        // that it cannot wrap and spoil the comparison of positions.
        QTextLayout layout(shown, box->font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1000);
        layout.endLayout();
        // Both positions are searched for, since invisible marks may shift them. The + 2 steps
        // over "L" and "t" to the "d", and the stop has to start further right than that letter.
        const int stop = int(shown.indexOf(u'.'));
        const int d = int(shown.indexOf(u"Ltd"_s)) + 2;
        QVERIFY2(line.cursorToX(stop) > line.cursorToX(d), name);
    }
    // The title printed is the name itself.
    QCOMPARE(w->orderSheetRequest().title, company);
}

// Takes one order with one line through all outcomes of the ticket button. The steps share the
// dialog and the database, and each starts from the stamp the last one left, so their order
// matters; the reduction comes last because it removes the order.
void TestCartPrint::printTickets()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    // The source lambda below holds its own shared pointer to this database. It is declared after
    // scratch, so it is released before the scratch database goes away.
    std::shared_ptr<db::Database> db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository orders(*db);
    db::OrderHeader h;
    // One day before the date passed to the reduction at the end, which is what makes the order
    // old enough to be taken away.
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrName = u"אלון בנייה"_s;
    h.siteName = u"אתר חיפה"_s;
    const qint64 order = orders.insert(h);
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.length = 6;
    l.amount = 4;
    l.weight = 21.3;
    l.shapeNum = 0;
    l.shapeType = u"י"_s;
    l.itemType = u"מ"_s;
    // Package 5 lies outside the range 0 to 3 tried first and inside the default range 0 to 999.
    l.packgNum = 5;
    orders.insertLine(l);
    db::UserRow user;
    user.userName = u"דנה"_s;
    user.userCode = u"dana"_s;
    const qint64 userKey = db::UserRepository(*db).insert(user);
    // The user has to be set before printing: the stamp stores this key, and the note shown on a
    // reprint ends with this user's name.
    base::CurrentUser::set(userKey, user.userName, QString(51, u'2'));

    auto w = dialog([db]() -> db::Database & { return *db; });
    w->setTicketPrinter(u"Zebra"_s);
    int previews = 0;
    QString printer;
    int pages = 0;
    QList<bool> runs;
    // Stands in for the preview window. It runs the report twice on separate collectors, first as
    // the preview and then as the print, and notes in runs whether each one completed.
    w->setTicketPreview([&](printing::TicketReport &tickets, const QString &name) {
        ++previews;
        printer = name;
        // The preview's own run, then a print from it.
        report::PageCollector preview;
        runs << (tickets.report().run(preview) == report::RunResult::Completed);
        pages = int(preview.pages().size());
        report::PageCollector paper;
        // A No to the reprint question keeps this run from completing. That is how the second
        // click ends with true for the preview and false for the print, and why notifyPrinted() is
        // then left out.
        const bool printed = tickets.report().run(paper) == report::RunResult::Completed;
        runs << printed;
        // The printer took the job: the preview's Print tells the report so.
        if (printed)
            tickets.report().notifyPrinted();
    });
    widgets::MessageCatcher messages;
    w->setOrderNum(QString::number(order));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(edit(w.get(), "CartPrntr")->text(), u"Zebra"_s);
    auto *print = child<QPushButton>(w.get(), "PrintBtn");

    // No line in packages 0 to 3.
    type(edit(w.get(), "ToNum"), u"3"_s);
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"No data to display"_s});
    // With no lines to print the dialog stops at its message and never calls the preview.
    QCOMPARE(previews, 0);
    // No such order either.
    messages.clear();
    type(edit(w.get(), "ToNum"), u"999"_s);
    type(edit(w.get(), "OrderNum"), QString::number(order + 50));
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"No data to display"_s});

    // The line's ticket: previewing does not stamp, the print does.
    messages.clear();
    type(edit(w.get(), "OrderNum"), QString::number(order));
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(previews, 1);
    QCOMPARE(printer, u"Zebra"_s);
    QCOMPARE(runs, (QList<bool>{true, true}));
    QCOMPARE(pages, 1);
    QVERIFY(messages.texts().isEmpty());
    auto stamp = printing::readTicketStamp(*db, order);
    QVERIFY(stamp);
    QCOMPARE(stamp->userKey, userKey);
    QCOMPARE(stamp->date, base::Clock::today());

    // Printed before: a note while previewing, a question before printing; No prints nothing.
    runs.clear();
    // Queues one answer, No, for the question the second run is about to ask. The note shown
    // during the preview needs no answer.
    messages.answers = {false};
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(runs, (QList<bool>{true, false}));
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages[0].kind, widgets::Messages::Kind::Information);
    // The Hebrew name may be wrapped in isolates within the English sentence, so they are removed
    // before the ending is compared.
    QVERIFY(base::withoutIsolates(messages.messages[0].text).endsWith(u" , By : דנה"_s));
    QCOMPARE(messages.messages[1].kind, widgets::Messages::Kind::Question);
    QVERIFY(messages.messages[1].text.endsWith(u"Do keep printing?"_s));

    // A PDF saved from the preview is a printable copy: it stamps the order, as a print does.
    db::Query::run(*db, u"UPDATE \"Order\" SET CardPrintDate = NULL WHERE OrderKey = :o"_s,
                   {{u"o"_s, order}});
    QTemporaryDir out;
    // Starts as false, so the check after the click also fails if the callback never ran or the
    // preview could not be prepared.
    bool unstampedWhileLooking = false;
    w->setTicketPreview([&](printing::TicketReport &tickets, const QString &) {
        report::ReportPreview preview(tickets.report());
        if (!preview.prepare())
            return;
        const auto before = printing::readTicketStamp(*db, order);
        // Either no stamp at all or a stamp without a valid date counts as unstamped; the date was
        // set to NULL just above while the order itself remains.
        unstampedWhileLooking = !before || !before->date.isValid();
        preview.exportPdf(out.filePath(u"tickets.pdf"_s));
    });
    messages.clear();
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(unstampedWhileLooking);
    QVERIFY(QFile::exists(out.filePath(u"tickets.pdf"_s)));
    QCOMPARE(printing::readTicketStamp(*db, order)->date, base::Clock::today());

    // A reduction on another workstation takes the order away between the preview and the print: the
    // tickets are printed, and the dialog says the order was not stamped.
    runs.clear();
    w->setTicketPreview([&](printing::TicketReport &tickets, const QString &) {
        report::PageCollector preview;
        runs << (tickets.report().run(preview) == report::RunResult::Completed);
        // Called between the two runs, when the report has already been previewed. The date, 15
        // March, lies after the order's 14 March, so the order goes.
        db::Maintenance::reduce(*db, scratch.archiveOptions(), QDate(2026, 3, 15), false, QDate(2026, 9, 15));
        report::PageCollector paper;
        const bool printed = tickets.report().run(paper) == report::RunResult::Completed;
        runs << printed;
        if (printed)
            tickets.report().notifyPrinted();
    });
    messages.clear();
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(runs, (QList<bool>{true, true}));
    QVERIFY(!messages.messages.isEmpty());
    // The order still had its stamp from the PDF step, so a note about the earlier print can come
    // first. The failed stamp is reported after printing, hence the last message is the one
    // checked.
    QCOMPARE(messages.messages.last().kind, widgets::Messages::Kind::Error);
    QVERIFY2(messages.messages.last().text.contains(u"order %1 was not stamped"_s.arg(order)),
             qPrintable(messages.texts().join(u'\n')));
    // Confirms that the reduction really removed the order, so the error above has the cause the
    // test means to provoke.
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\""_s).toInt(), 0);
    w->reject();
}

// The barcode box is offered only where the settings ask for it; Export for machines writes one record
// per bar line and names the lines without one.
void TestCartPrint::machineExport()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    std::shared_ptr<db::Database> db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository orders(*db);
    db::OrderHeader h;
    h.cstmrName = u"אלון בנייה"_s;
    h.siteName = u"אתר חיפה"_s;
    const qint64 order = orders.insert(h);
    db::OrderLine bar;
    bar.orderNum = order;
    bar.diameter = 12;
    bar.length = 6;
    bar.amount = 4;
    // The weight of all four bars together. The record carries the weight of one: 21.312 / 4 =
    // 5.328.
    bar.weight = 21.312;
    bar.shapeType = u"י"_s;
    bar.itemType = u"מ"_s;
    const qint64 barKey = orders.insertLine(bar);
    // The same line except for its shape number, 888, which the export treats as mesh: it writes
    // no record and names the line in its message.
    db::OrderLine mesh = bar;
    mesh.shapeNum = 888;
    const qint64 meshKey = orders.insertLine(mesh);

    // This dialog is built with the default settings, which have no BarcodeTickets key, and lives
    // just until the end of the statement.
    QVERIFY(!box(dialog().get(), "chkBarCodeBox")->isEnabled());
    auto w = dialog([db]() -> db::Database & { return *db; }, u"BarcodeTickets=1\nSteelGrade=B500A"_s);
    QVERIFY(box(w.get(), "chkBarCodeBox")->isEnabled());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"m.abs"_s);
    // Answers with a path in place of a file dialog. An empty path would mean cancelled, as in
    // buttonKeys.
    w->setMachineFileChooser([&] { return path; });
    widgets::MessageCatcher messages;
    w->setOrderNum(QString::number(order));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(child<QPushButton>(w.get(), "MachineBtn"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each record ends in a line break, so a single one proves that two order lines gave one
    // record.
    QCOMPARE(bytes.count("\r\n"), 1);
    // p is the order line's key, l the length of 6 m in millimetres, n the amount, e the weight of
    // one bar, d the diameter and g the grade from the settings.
    QVERIFY(bytes.contains(QByteArray("@p" + QByteArray::number(barKey) + "@l6000@n4@e5.328@d12@gB500A@")));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().first().contains(u"line %1: mesh"_s.arg(meshKey)));
}

// Every key is tried with its button usable, and the keys of buttons that can be disabled or
// hidden are tried in that state too, where runs is 0. brnAdv is the reverse of the others: it is
// usable just while the summary box is ticked.
void TestCartPrint::buttonKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("sumAll"); // "Summary of All" disables the ticket buttons and shows brnAdv
    QTest::addColumn<int>("runs");
    QTest::newRow("F12 tickets") << u"PrintBtn"_s << QKeySequence(Qt::Key_F12) << false << 1;
    QTest::newRow("F12 tickets, disabled") << u"PrintBtn"_s << QKeySequence(Qt::Key_F12) << true << 0;
    QTest::newRow("F11 order sheet") << u"OrderPrintBtn"_s << QKeySequence(Qt::Key_F11) << false << 1;
    QTest::newRow("F11 order sheet, summary") << u"OrderPrintBtn"_s << QKeySequence(Qt::Key_F11) << true << 1;
    QTest::newRow("Ctrl+E machines") << u"MachineBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_E) << false << 1;
    QTest::newRow("Ctrl+E machines, disabled")
        << u"MachineBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_E) << true << 0;
    QTest::newRow("Ctrl+T cutting plan")
        << u"CuttingPlanBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_T) << false << 1;
    QTest::newRow("F7 advanced") << u"brnAdv"_s << QKeySequence(Qt::Key_F7) << true << 1;
    QTest::newRow("F7 advanced, hidden") << u"brnAdv"_s << QKeySequence(Qt::Key_F7) << false << 0;
}

// Each print button's key runs the button's own work from the order number's field, and nothing while
// the button cannot be clicked.
void TestCartPrint::buttonKeys()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(bool, sumAll);
    QFETCH(int, runs);
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    std::shared_ptr<db::Database> db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository orders(*db);
    const qint64 order = orders.insert(db::OrderHeader{});
    // The order needs a line, or the ticket button would stop at "No data to display" and never
    // reach its callback.
    db::OrderLine bar;
    bar.orderNum = order;
    bar.diameter = 12;
    bar.length = 6;
    bar.amount = 4;
    bar.shapeType = u"י"_s;
    bar.itemType = u"מ"_s;
    orders.insertLine(bar);

    auto w = dialog([db]() -> db::Database & { return *db; });
    // An entry appears when a callback runs and not before, so the map's size is the number of
    // different buttons that worked. With runs at 0 or 1, comparing the size with runs rules out a
    // second button.
    QMap<QString, int> ran; // by the button whose work ran
    w->setTicketPreview([&](printing::TicketReport &, const QString &) { ++ran[u"PrintBtn"_s]; });
    w->setOrderSheetPrinter([&](const printing::OrderSheetRequest &) { ++ran[u"OrderPrintBtn"_s]; });
    w->setMachineFileChooser([&] {
        ++ran[u"MachineBtn"_s];
        return QString(); // cancelled
    });
    w->setAdvancedSelection([&] {
        ++ran[u"brnAdv"_s];
        return std::optional<orders::OrderSearchCriteria>();
    });
    // No inserted order has this key, so a planner that was called without the right order cannot
    // pass by chance.
    qint64 plannedOrder = -1;
    w->setCuttingPlanner([&](const printing::TicketJob &job) {
        ++ran[u"CuttingPlanBtn"_s];
        plannedOrder = job.selection.orderKey;
    });
    widgets::MessageCatcher messages;
    w->setOrderNum(QString::number(order));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The dialog has to be the active window for its fields to hold the focus and for the keys to
    // be taken as its own.
    QApplication::setActiveWindow(w.get());
    if (sumAll)
        click(box(w.get(), "SumAllCheckBox"));
    auto *b = child<QPushButton>(w.get(), qPrintable(button));
    QCOMPARE(widgets::CommandKeys::keyOf(b), key);
    QLineEdit *field = edit(w.get(), "OrderNum");
    field->setFocus();
    // Sent to the order number's field and not to the button, since the key has to work while the
    // user is typing.
    QTest::keySequence(field, key);
    QCOMPARE(ran.value(button), runs);
    QCOMPARE(ran.size(), runs); // no other button's work
    if (button == u"CuttingPlanBtn"_s)
        QCOMPARE(plannedOrder, order); // the dialog's own selection
    // The key of a disabled or hidden button stays silent as well: no message explains why nothing
    // happened.
    QVERIFY(messages.texts().isEmpty());
    QVERIFY(w->isVisible());
    w->reject();
}

// The rows are opposites, so options that exclude each other both get a turn: the first has the
// package range, the second has the from and to fields together with the controls of an order
// range.
void TestCartPrint::tabReachesEveryOption_data()
{
    QTest::addColumn<bool>("sumAll");
    QTest::addColumn<bool>("advanced");
    QTest::newRow("one order, packages") << false << false;
    QTest::newRow("summary of all, advanced printing") << true << true;
}

// From the order number, Tab visits every option that can be changed, in the order the dialog reads,
// and comes round to the order number again. Of the weighing choices it enters the chosen one (the
// arrows move between them).
void TestCartPrint::tabReachesEveryOption()
{
    QFETCH(bool, sumAll);
    QFETCH(bool, advanced);
    // Without BarcodeTickets the barcode box is disabled and Tab would pass it by, leaving its
    // place in the order unchecked.
    auto w = dialog({}, u"SelPage=1\nBarcodeTickets=1"_s);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QApplication::setActiveWindow(w.get());
    if (sumAll)
        click(box(w.get(), "SumAllCheckBox"));
    if (advanced) {
        click(box(w.get(), "SearchCheckBox"));
        list(w.get(), "SearchComboBox")->setCurrentIndex(5); // Length: the range boxes
    }
    // The full reading order, for both rows. A new option has to be entered here at its place, or
    // the check over all widgets further down fails. ShapeTypeBox is left out because the search
    // is never set to a shape type here.
    const QStringList order{u"OrderNum"_s,
                            u"SumAllCheckBox"_s,
                            u"OrderNum2"_s,
                            u"ShowRowsBox"_s,
                            u"brnAdv"_s,
                            u"WCheckBox"_s,
                            u"SearchCheckBox"_s,
                            u"FromNum"_s,
                            u"ToNum"_s,
                            u"SearchComboBox"_s,
                            u"mFrom"_s,
                            u"mTo"_s,
                            u"WAllRadio"_s,
                            u"WKeyNum"_s,
                            u"statusBOX"_s,
                            u"ColorCheckBox"_s,
                            u"ColorBox"_s,
                            u"CartTitleBox"_s,
                            u"OrderTitleBox"_s,
                            u"PageSizeBox"_s,
                            u"CheckBoxV"_s,
                            u"chkFlatLenghtBox"_s,
                            u"chkFlatBigSizeBox"_s,
                            u"PrintAllPilesBox"_s,
                            u"PrintCntrlPilesBox"_s,
                            u"chkItemCodeBox"_s,
                            u"cbItemCodeRun"_s,
                            u"WiCheckBox"_s,
                            u"chkGroupedByBox"_s,
                            u"chkRemarkNoBox"_s,
                            u"chkBarCodeBox"_s,
                            u"SortCombBox1"_s,
                            u"SortCombBox2"_s,
                            u"SortCombBox3"_s,
                            u"SortCombBox4"_s,
                            u"SortCombBox5"_s,
                            u"chkPntWdthCheck"_s,
                            u"chkHideShapeBox"_s,
                            u"chkPntSumryCheck"_s,
                            u"chkWeightOne"_s,
                            u"CheckTotalNumBox"_s,
                            u"CheckRemarksBox"_s,
                            u"CheckRemUpBox"_s,
                            u"CheckRemFirstPageBox"_s,
                            u"CheckCstmrKeyBox"_s,
                            u"CheckItemCodeBox"_s,
                            u"CheckItemCodeSerial"_s,
                            u"MaxMinCheckBox"_s,
                            u"chkHideRowsBox"_s,
                            u"PrintBtn"_s,
                            u"OrderPrintBtn"_s,
                            u"MachineBtn"_s};
    QStringList expected;
    for (const QString &name : order) {
        auto *c = w->findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        // Hidden and disabled widgets cannot take the focus, so each row keeps just the names it
        // can reach.
        if (c->isVisible() && c->isEnabled())
            expected << name;
    }
    // Guards the filter above: a control wrongly hidden would drop out of the expected list and
    // the Tab round alike, and the comparison would still pass.
    QCOMPARE(expected.contains(u"brnAdv"_s), sumAll);
    QCOMPARE(expected.contains(u"mFrom"_s), advanced);
    QCOMPARE(expected.contains(u"FromNum"_s), !advanced);

    edit(w.get(), "OrderNum")->setFocus();
    QStringList visited;
    // The name is noted before Tab is pressed, so the list begins with OrderNum. The last Tab
    // leaves the final option, and the focus must then be back at the start.
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        visited << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
    QCOMPARE(QApplication::focusWidget(), edit(w.get(), "OrderNum"));

    // Every control the user can change is on that round: nothing that takes input is left out.
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // Buttons here include check boxes and radio buttons. Read-only fields such as the printer
        // names take no input and are passed over.
        const bool input = qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c) ||
                           (qobject_cast<QLineEdit *>(c) && !static_cast<QLineEdit *>(c)->isReadOnly());
        const auto *radio = qobject_cast<QRadioButton *>(c);
        // A weighing choice that is not the chosen one is skipped, because Tab enters such a group
        // at its checked button.
        if (!input || !c->isVisible() || !c->isEnabled() || (radio && !radio->isChecked()))
            continue;
        QVERIFY2(expected.contains(c->objectName()), qPrintable(c->objectName()));
        QVERIFY(c->focusPolicy() & Qt::TabFocus);
    }
    // The weighing choices: the arrows move between them.
    child<QRadioButton>(w.get(), "WAllRadio")->setFocus();
    QTest::keyClick(child<QRadioButton>(w.get(), "WAllRadio"), Qt::Key_Down);
    QVERIFY(child<QRadioButton>(w.get(), "WithWRadio")->hasFocus());
    w->reject();
}

// A message from a print key leaves the focus where it was: in the option the user had reached.
void TestCartPrint::focusBackAfterMessage()
{
    // No MessageCatcher is created here: the test needs a real box that takes the focus away and
    // gives it back.
    auto w = dialog();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QApplication::setActiveWindow(w.get());
    QCheckBox *option = box(w.get(), "chkGroupedByBox");
    option->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), option);
    // Not wired: "not available yet", in a real message box that Enter closes.
    bool shown = false;
    // Queued before the key is pressed, because the message box keeps control until it is closed
    // and nothing after the key click would run. The timer fires inside the box's own event loop,
    // notes that a box other than the dialog is up, and closes it.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        shown = box && box != w.get();
        if (box)
            QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(option, Qt::Key_F11);
    QVERIFY(shown);
    QTRY_COMPARE(QApplication::focusWidget(), option);
    QVERIFY(w->isVisible());
    w->reject();
}

// Saves two pictures for each of three languages, one with "Summary of All" ticked and one with
// advanced printing. The language's number in the file name keeps them from overwriting each
// other.
void TestCartPrint::grabs()
{
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (dir.isEmpty())
        QSKIP("BENDWRIGHT_GRAB_DIR is not set");
    for (auto language : {app::Language::English, app::Language::Hebrew, app::Language::Arabic}) {
        // Applied before the dialog is built, so that its texts and direction are those of the
        // language being saved.
        app::LanguageManager::apply(language);
        auto w = dialog({}, u"SelPage=1\nPageSize=A3\npLength=100\npWidth=80\nCNCL=6,12"_s);
        w->setCuttingPlanner([](const printing::TicketJob &) {});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        click(box(w.get(), "SumAllCheckBox"));
        w->grab().save(dir + u"/frmCartPrint_"_s + QString::number(int(language)) + u".png"_s);
        // The second click unticks the summary again, so the next picture shows advanced printing
        // for a single order.
        click(box(w.get(), "SumAllCheckBox"));
        click(box(w.get(), "SearchCheckBox"));
        w->grab().save(dir + u"/frmCartPrint_adv_"_s + QString::number(int(language)) + u".png"_s);
        w->reject();
    }
    // The language belongs to the whole application and outlives the dialogs, so it goes back to
    // the one initTestCase chose.
    app::LanguageManager::apply(app::Language::English);
}

// Supplies main() with a QApplication, which widgets need and which initTestCase uses as qApp. The
// .moc file has to be included below because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TestCartPrint)
#include "test_print_dialog.moc"
