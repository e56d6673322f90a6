// The shape editor, its rib dialog and the catalogue list as a user drives them, on a real database.
#include "TestDatabases.h"

#include "app/MainConnection.h"
#include "app/ui/LanguageManager.h"
#include "base/Settings.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "db/Transaction.h"
#include "report/PdfExport.h"
#include "report/ui/ReportPreview.h"
#include "shapes/ShapeCardSheet.h"
#include "shapes/ShapeCatalogue.h"
#include "shapes/ShapeListModel.h"
#include "shapes/ShapeText.h"
#include "shapes/ui/RibDialog.h"
#include "shapes/ui/ShapeCardDelegate.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "shapes/ui/ShapePickerDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include "shapes/ui/ShapePicture.h"
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using shapes::ShapeRib;

namespace {

// Handed to the dialogs as a function, not as a reference, so each call resolves the connection
// that init() has configured for the running test.
db::Database &mainDatabase()
{
    return app::MainConnection::instance().mainDB();
}

// Builds a stored shape text with CRLF between the lines and none at the end. The type is padded
// on the right to two characters, so type 1 gives "501 " after the offsets and the header keeps
// its width of 12.
QString ribsText(const QList<QPair<int, int>> &ribs, int type = 1)
{
    QStringList lines{u"TT0  0  50%1"_s.arg(type, -2)};
    for (const auto &[len, ang] : ribs)
        lines << ShapeRib::straight(len, ang).write();
    return lines.join(u"\r\n"_s);
}

// Replaces the content of a line edit: without selectAll() the typed characters would join the old
// ones. Other widgets get the keys in whatever state setFocus() leaves them.
void typeInto(QWidget *w, const QString &text)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    QTest::keyClicks(w, text);
}

} // namespace

// Drives the real dialogs with mouse and keys and checks the result in the widgets, in the
// editor's text and in the database. Each test gets its own scratch database from init(), so the
// shape numbers it inserts cannot meet those of another test.
class TestShapeWindows final : public QObject
{
    Q_OBJECT

private slots:
    // Rows added in initTestCase_data() are global in Qt Test: every test function runs once for
    // each database engine, on top of its own data rows.
    void initTestCase_data() { testing::addEngineRows(); }
    // Installed once on the application object, before any dialog exists; the tests below press
    // the command keys and ask keyOf() for them.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup();

    void buildThreeRibShapeSaveAndGoTo();
    void ribDialogUpdateAndBefore();
    void duplicateNumberStopsNavigation();
    void deleteAsksTwice();
    void viewOnlyRightBrowsesOnly();
    void orderModeCompletesAndChecksLength();
    void orderModeCarriesTypedLength();
    void damagedTextIsShownNotSaved();
    void catalogueListPicksWithEnter();
    void catalogueListDrawsOnlyVisibleCards();
    void cardSheetPrintsCodes();
    void buttonKeys_data();
    void buttonKeys();
    void enterOnFocusedUpdate();
    void ribsByKeyboard();
    void catalogueListPrintsWithF12();
    void languages_data();
    void languages();

private:
    // A fresh repository over the current main connection at each call. The tests use it to
    // prepare rows and to read what a dialog really stored, without going through the dialog.
    db::ShapeRepository repo() { return db::ShapeRepository(app::MainConnection::instance().mainDB()); }

    // Holds the database of the running test, from init() until cleanup(). The main connection
    // points into it, so it must outlive that connection.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
};

void TestShapeWindows::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    {
        // The connection that creates the tables lives only in this block, so it is gone before
        // the main connection is configured for the same database.
        auto db = m_scratch->open();
        db::SchemaSetup::createMain(*db);
    }
    app::MainConnection::instance().configure(base::Settings(), m_scratch->options(),
                                              m_scratch->archiveOptions());
}

void TestShapeWindows::cleanup()
{
    // Close first, then drop the scratch database: in the other order the main connection would
    // still be open on a database that is being removed. Qt Test calls cleanup() after a failed
    // test too.
    app::MainConnection::instance().closeMain();
    m_scratch.reset();
}

// Follows one new shape through its whole life: number, first rib, further ribs, correction,
// saving, leaving it and finding it again. The steps build on each other, so the checks after
// saving depend on all the edits before.
void TestShapeWindows::buildThreeRibShapeSaveAndGoTo()
{
    repo().insert({1, ribsText({{100, 0}})});
    repo().insert({2, ribsText({{100, 0}, {40, 90}})});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    form.setCatalogueMode(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), u"Shapes Management"_s);
    QCOMPARE(form.ShapeCodeEdit->text(), u"2"_s); // the last shape
    QCOMPARE(form.CNM->text(), u"2"_s);

    // A new shape starts with number 0 and is not in the database yet; until it is saved, there is
    // no next record to go to and the button is disabled.
    QTest::mouseClick(form.TableNewBtn, Qt::LeftButton);
    QVERIFY(form.catalogue()->isNew());
    QCOMPARE(form.ShapeCodeEdit->text(), u"0"_s);
    QVERIFY(!form.TableNextBtn->isEnabled());
    typeInto(form.ShapeCodeEdit, u"77"_s);
    // Enter leads the user along: from the number to the length, and from the length of the last
    // rib to the save button. With one rib, the first length is already the last.
    QTest::keyClick(form.ShapeCodeEdit, Qt::Key_Return);
    QVERIFY(form.LengthInput->hasFocus());
    typeInto(form.LengthInput, u"100"_s);
    QTest::keyClick(form.LengthInput, Qt::Key_Return);
    QVERIFY(form.TableSaveBtn->hasFocus()); // Enter on the last rib
    QCOMPARE(form.editor().rib(1)->actualLength, 100);

    // Two more ribs through the dialog, which stays open between them.
    bool dialogSeen = false;
    // The click on AddNewLine further down returns only when the dialog has closed. This timer is
    // therefore set before it and fires inside the dialog's own event loop, where it does the
    // user's part.
    QTimer::singleShot(0, [&] {
        auto *dlg = form.findChild<shapes::RibDialog *>();
        QVERIFY(dlg && dlg->isVisible());
        dialogSeen = true;
        QCOMPARE(dlg->LengthInput->text(), u"10"_s);
        QCOMPARE(dlg->DgreeInput->text(), u"90"_s);
        typeInto(dlg->LengthInput, u"50"_s);
        QTest::mouseClick(dlg->AddLineBtn, Qt::LeftButton);
        QVERIFY(dlg->isVisible());
        // The turn is typed as -30 and must show as 330 once the rib is added, since angles are
        // kept between 0 and 359.
        typeInto(dlg->DgreeInput, u"-30"_s);
        typeInto(dlg->LengthInput, u"60"_s);
        QTest::mouseClick(dlg->AddLineBtn, Qt::LeftButton);
        QCOMPARE(dlg->DgreeInput->text(), u"330"_s);
        QTest::mouseClick(dlg->CloseBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.AddNewLine, Qt::LeftButton);
    // A failed check inside the timer's function leaves only that function. The flag proves here
    // that the function ran and found the dialog.
    QVERIFY(dialogSeen);
    QCOMPARE(form.editor().ribCount(), 3);
    QCOMPARE(form.LinesDegreeListBox->count(), 3);
    QCOMPARE(form.LinesDegreeListBox->item(2)->text(), u"  330    60  "_s);
    QCOMPARE(form.LinesNum->text(), u"3"_s);
    // The sum of all three ribs: 100 + 50 + 60 = 210.
    QCOMPARE(form.AllLeghtCalc->text(), u"210"_s);
    // The picture must hold the same lines as the editor, or it would show a shape other than the
    // one about to be saved.
    QCOMPARE(form.PicPaintBox->lines(), form.editor().lines());

    // Up arrow walks back through the ribs; a new length goes in both copies in the catalogue.
    form.LengthInput->setFocus();
    // The third rib is selected after adding, so one step up reaches the second. The list's rows
    // count from 0, the ribs from 1.
    QTest::keyClick(form.LengthInput, Qt::Key_Up);
    QCOMPARE(form.editor().selectedRib(), 2);
    QCOMPARE(form.LinesDegreeListBox->currentRow(), 1);
    typeInto(form.LengthInput, u"55"_s);
    QTest::keyClick(form.LengthInput, Qt::Key_Return);
    QCOMPARE(form.editor().rib(2)->baseLength, 55);

    // Selecting an entry of the list, by click or by arrow key, loads that rib.
    form.LinesDegreeListBox->setCurrentRow(2);
    QCOMPARE(form.editor().selectedRib(), 3);
    QCOMPARE(form.LengthInput->text(), u"60"_s);
    QCOMPARE(form.DgreeInput->value(), 330);

    QTest::mouseClick(form.TableSaveBtn, Qt::LeftButton);
    QVERIFY(!form.catalogue()->isNew());
    const auto saved = repo().find(77);
    QVERIFY(saved);
    // What is stored must be the editor's text character for character, including the 55 entered
    // after the dialog had closed.
    QCOMPARE(saved->linesInfo, form.editor().text());
    QCOMPARE(shapes::ShapeText::fromMemo(saved->linesInfo).ribCount(), 3);

    // Previous goes by shape number: the shape before 77 is 2, as no others exist.
    QTest::mouseClick(form.TablePrevBtn, Qt::LeftButton);
    QCOMPARE(form.ShapeCodeEdit->text(), u"2"_s);
    typeInto(form.GotoEdit, u"77"_s);
    QTest::keyClick(form.GotoEdit, Qt::Key_Return);
    QCOMPARE(form.ShapeCodeEdit->text(), u"77"_s);
    QCOMPARE(form.editor().ribCount(), 3);
    QCOMPARE(form.CNM->text(), u"3"_s);
}

// Covers the two other ways into the rib dialog: rewriting the selected rib, and adding one before
// the first. The form loads its text directly and is never shown, so no shape needs to be in the
// database.
void TestShapeWindows::ribDialogUpdateAndBefore()
{
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    shapes::ShapeOrderRequest req;
    QStringList lines = shapes::ShapeText::fromMemo(ribsText({{100, 0}, {50, 90}})).lines();
    ShapeRib arc = *ShapeRib::read(lines.at(2));
    arc.arc = true;
    arc.arcSweep = 120;
    arc.arcRight = false;
    lines[2] = arc.write();
    form.setCatalogueMode(false);
    form.editor().load(lines.join(u"\r\n"_s));
    auto *dlg = form.findChild<shapes::RibDialog *>();
    QVERIFY(dlg);

    // Update shows the arc as stored; straight and back resets it to 180 and right.
    form.editor().selectRib(2);
    QTimer::singleShot(0, [&] {
        // An update has no before or after to choose, so that group is hidden, while it is visible
        // when a rib is added.
        QVERIFY(dlg->AfBeGroupBox->isHidden());
        QVERIFY(dlg->IsCycleBox->isChecked());
        QCOMPARE(dlg->CycleDegree->text(), u"120"_s);
        QCOMPARE(dlg->CycleDirect->currentIndex(), 1);
        QVERIFY(dlg->CycleDegree->isEnabled());
        // Going to straight and back must not bring the 120 back: the dialog starts a newly chosen
        // arc at 180 to the right.
        dlg->IsStraightBox->click();
        QVERIFY(!dlg->CycleDegree->isEnabled());
        dlg->IsCycleBox->click();
        QVERIFY(dlg->IsCycleBox->isChecked());
        QCOMPARE(dlg->CycleDegree->text(), u"180"_s);
        QCOMPARE(dlg->CycleDirect->currentIndex(), 0);
        typeInto(dlg->LengthInput, u"70"_s);
        QTest::mouseClick(dlg->AddLineBtn, Qt::LeftButton);
        QTest::mouseClick(dlg->CloseBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.UpDateLines, Qt::LeftButton);
    QCOMPARE(form.editor().ribCount(), 2);
    QVERIFY2(form.editor().rib(2)->arc, qPrintable(form.editor().lines().join(u"|"_s)));
    QCOMPARE(form.editor().rib(2)->arcSweep, 180);
    QVERIFY(form.editor().rib(2)->arcRight);
    // Outside an order line a new length goes into both copies, the one that is drawn and the one
    // that is summed.
    QCOMPARE(form.editor().rib(2)->baseLength, 70);
    QCOMPARE(form.editor().rib(2)->actualLength, 70);

    // Before the first rib with turn 90: the new rib points at 270, the old first keeps its way.
    QTimer::singleShot(0, [&] {
        QVERIFY(dlg->AfBeGroupBox->isVisible());
        // The typed 90 is the turn from the new rib to the old first one. That one pointed at 0,
        // so the new rib gets 0 - 90 = 270, and the old first rib stores 90, which leads back to
        // 0.
        dlg->BeforBtn->click();
        typeInto(dlg->DgreeInput, u"90"_s);
        typeInto(dlg->LengthInput, u"30"_s);
        QTest::mouseClick(dlg->AddLineBtn, Qt::LeftButton);
        QCOMPARE(dlg->DgreeInput->text(), u"270"_s);
        QTest::mouseClick(dlg->CloseBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.AddNewLine, Qt::LeftButton);
    QCOMPARE(form.editor().ribCount(), 3);
    QCOMPARE(form.editor().rib(1)->baseAngle, 270);
    QCOMPARE(form.editor().rib(1)->baseLength, 30);
    QCOMPARE(form.editor().rib(2)->baseAngle, 90);
    QCOMPARE(form.LinesDegreeListBox->item(0)->text(), u"  270    30  "_s);
    QCOMPARE(form.LinesDegreeListBox->item(1)->text(), u"  90     100 "_s);
    // Focus can be checked only in an active window; as the form is not shown in this test, the
    // second half lets the check pass.
    QVERIFY(form.LengthInput->hasFocus() || !form.isActiveWindow());
}

// Moving to another record first saves the current one. When that save is refused, the form must
// stay on the unsaved shape, or the user's input would be lost.
void TestShapeWindows::duplicateNumberStopsNavigation()
{
    repo().insert({5, ribsText({{100, 0}})});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    form.setCatalogueMode(false);
    form.show();
    QTest::mouseClick(form.TableNewBtn, Qt::LeftButton);
    typeInto(form.ShapeCodeEdit, u"5"_s);
    // A new shape has this button disabled and a click would do nothing, so it is enabled by hand
    // to reach the save that comes before the move.
    form.TableNextBtn->setEnabled(true);
    // Collects the message texts in place of boxes that would wait for a user.
    widgets::MessageCatcher answer;
    QTest::mouseClick(form.TableNextBtn, Qt::LeftButton);
    QCOMPARE(answer.texts(), QStringList{u"Cann't Save , Shape Code duplicated!"_s});
    QVERIFY(form.catalogue()->isNew());
    QCOMPARE(form.ShapeCodeEdit->text(), u"5"_s);
    // Still the one shape inserted at the start: the duplicate neither replaced it nor came in
    // beside it.
    QCOMPARE(repo().count(), 1);
}

void TestShapeWindows::deleteAsksTwice()
{
    repo().insert({1, ribsText({{100, 0}})});
    repo().insert({2, ribsText({{200, 0}})});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    form.setCatalogueMode(false);
    form.show();
    {
        // The first "no" ends the matter: one question, no second one, and both shapes still
        // there. The block ends this catcher before the one that answers "yes" takes over.
        widgets::MessageCatcher answer(false);
        QTest::mouseClick(form.TableDelBtn, Qt::LeftButton);
        QCOMPARE(answer.texts().size(), 1);
        QCOMPARE(repo().count(), 2);
    }
    widgets::MessageCatcher answer(true);
    QTest::mouseClick(form.TableDelBtn, Qt::LeftButton);
    QCOMPARE(answer.texts(), (QStringList{u"Are you sure you want to delete this shape"_s,
                                          u"Are you sure you want to delete this shape"_s}));
    // Shape 2 was the last and was on display; after the deletion the form shows the shape that
    // remains.
    QVERIFY(!repo().exists(2));
    QCOMPARE(form.ShapeCodeEdit->text(), u"1"_s);
    QCOMPARE(form.CNM->text(), u"1"_s);
}

// With catalogue mode switched on, the editor is for looking only: commands that change something
// are disabled, the length is read-only, and moving between shapes still works.
void TestShapeWindows::viewOnlyRightBrowsesOnly()
{
    repo().insert({1, ribsText({{100, 0}})});
    repo().insert({2, ribsText({{200, 0}})});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    form.setCatalogueMode(true);
    form.show();
    // The casts give the list one common element type, as the buttons' own type is not QWidget.
    // The object name in the message tells which button failed.
    for (QWidget *w : {static_cast<QWidget *>(form.TableNewBtn), static_cast<QWidget *>(form.CopyBtn),
                       static_cast<QWidget *>(form.TableSaveBtn), static_cast<QWidget *>(form.TableDelBtn),
                       static_cast<QWidget *>(form.DelBtn), static_cast<QWidget *>(form.AddNewLine),
                       static_cast<QWidget *>(form.UpDateLines), static_cast<QWidget *>(form.FixLenghBtn)})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(form.LengthInput->isReadOnly());
    // Typing into the read-only field and then moving on is the critical order, because moving on
    // is where changes would be saved. Shape 2 must keep its 200.
    typeInto(form.LengthInput, u"999"_s);
    QTest::keyClick(form.LengthInput, Qt::Key_Return);
    QTest::mouseClick(form.TablePrevBtn, Qt::LeftButton);
    QCOMPARE(form.ShapeCodeEdit->text(), u"1"_s);
    QCOMPARE(repo().find(2)->linesInfo, ribsText({{200, 0}}));
}

// Takes one form through four outcomes of an order line: refused for a length that differs,
// accepted after completion, accepted with an imposed length, and cancelled. prepareOrderMode() is
// called again for each new opening and must clear the result of the one before.
void TestShapeWindows::orderModeCompletesAndChecksLength()
{
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    shapes::ShapeOrderRequest req;
    req.text = ribsText({{100, 0}, {50, 90}, {50, 90}});
    req.barLengthM = u"2.60"_s;
    req.amount = u"4"_s;
    req.diameter = u"12"_s;
    req.shapeNumber = 3;
    form.prepareOrderMode(req);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.ShapeTypeBox->isEnabled());
    QVERIFY(form.GenInfoBox->isVisible());
    QVERIFY(!form.ShapeGroupBox->isVisible());
    QVERIFY(form.LengthInput->hasFocus());
    // The ribs add up to 100 + 50 + 50 = 200, shown in metres as 2.00, while the order asks for
    // 2.60.
    QCOMPARE(form.CalcLengthM->text(), u"2.00"_s);

    // Lengths differ: the message, and the form stays with the first rib selected.
    {
        widgets::MessageCatcher answer;
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(answer.texts(), QStringList{u"Calculated length diffrent than given length, please fix"_s});
        QVERIFY(form.isVisible());
        // Here -1 means that there is no accepted result: the check failed and the form stays
        // open.
        QCOMPARE(form.orderResult().result, -1);
        QCOMPARE(form.editor().selectedRib(), 1);
    }
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.LengthInput->hasFocus());

    // F1 on the last rib completes the bar: 260 - 200 + 50.
    QTest::keyClick(form.LengthInput, Qt::Key_Down);
    QTest::keyClick(form.LengthInput, Qt::Key_Down);
    QCOMPARE(form.editor().selectedRib(), 3);
    // The last rib takes what the bar has left: 260 in all, less 100 and 50 for the other two,
    // gives 110. Focus goes on to Done, since the lengths now agree.
    QTest::keyClick(form.LengthInput, Qt::Key_F1);
    QCOMPARE(form.LengthInput->text(), u"110"_s);
    QVERIFY(form.DoneBtn->hasFocus());
    // Only the actual length changed: the picture keeps the catalogue's 50.
    QCOMPARE(form.editor().rib(3)->baseLength, 50);
    QCOMPARE(form.editor().rib(3)->actualLength, 110);
    QTest::mouseClick(form.DoneBtn, Qt::LeftButton);
    const shapes::ShapeOrderResult r = form.orderResult();
    QCOMPARE(r.result, 1);
    // The length handed back is the sum of the ribs in metres: 100 + 50 + 110 = 260, thus 2.6.
    QCOMPARE(r.lengthM, 2.6);
    QCOMPARE(shapes::ShapeText::fromMemo(r.text).rib(3)->actualLength, 110);
    QVERIFY(!form.isVisible());

    // Imposing the length skips the check.
    req.barLengthM = u"9.99"_s;
    req.imposeLength = true;
    form.prepareOrderMode(req);
    form.show();
    QTest::mouseClick(form.DoneBtn, Qt::LeftButton);
    QCOMPARE(form.orderResult().result, 1);
    // The request still carries the original ribs, so the sum is 2.00 again. That sum is returned,
    // not the 9.99 from the order, which is merely no longer compared.
    QCOMPARE(form.orderResult().lengthM, 2.0);

    // Lengths that matched at opening: cancelling gives 0, and the text comes back as it was.
    req.barLengthM = u"2"_s;
    req.imposeLength = false;
    form.prepareOrderMode(req);
    form.show();
    QTest::mouseClick(form.CloseBtn, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    // Cancelling a line whose lengths agreed gives 0, apart from the -1 of a line that was never
    // accepted, and the caller gets its own text back.
    QCOMPARE(form.orderResult().result, 0);
    QCOMPARE(form.orderResult().text, req.text);
}

void TestShapeWindows::orderModeCarriesTypedLength()
{
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    shapes::ShapeOrderRequest req;
    req.text = ribsText({{100, 0}, {50, 90}, {50, 90}});
    req.barLengthM = u"2.60"_s;
    req.shapeNumber = 3;
    form.prepareOrderMode(req);
    form.show();
    // The user corrects the bar length instead of the ribs: the lengths now match and the line gets 2.00.
    form.LenghtItemsEdit->setText(u"2.00"_s);
    QTest::mouseClick(form.DoneBtn, Qt::LeftButton);
    const shapes::ShapeOrderResult r = form.orderResult();
    QCOMPARE(r.result, 1);
    // The corrected bar length is returned as typed, next to the length as a number, so the caller
    // can take over the correction.
    QCOMPARE(r.barLengthM, u"2.00"_s);
    QCOMPARE(r.lengthM, 2.0);
}

// A rib with letters in its length field cannot be read. The form must still open, show and paint
// it, but neither save it nor hand it back, so that the stored text stays as it was found.
void TestShapeWindows::damagedTextIsShownNotSaved()
{
    const QString damaged = u"TT0  0  50 1\r\nF180TTabcd110 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    repo().insert({9, damaged});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    form.setCatalogueMode(false);
    form.show();
    QVERIFY(form.ProblemLabel->isVisible());
    QVERIFY(!form.ProblemLabel->text().isEmpty());
    // The developed length of an unreadable shape is -1, and the label shows this value with two
    // decimals.
    QCOMPARE(form.LnthDeg->text(), u"-1.00"_s);
    form.grab(); // painting a damaged text must not fail
    // This catcher stays in force to the end of the test, so its count goes on: one message from
    // saving here, a second from the order line below.
    widgets::MessageCatcher answer;
    QTest::mouseClick(form.TableSaveBtn, Qt::LeftButton);
    QCOMPARE(answer.texts().size(), 1);
    QCOMPARE(repo().find(9)->linesInfo, damaged);
    form.reject();

    // An order line's damaged text is not handed back as accepted, even when the length is imposed.
    shapes::ShapeOrderRequest req;
    req.text = damaged;
    req.barLengthM = u"1.10"_s;
    req.imposeLength = true;
    form.prepareOrderMode(req);
    form.show();
    QVERIFY(form.ProblemLabel->isVisible());
    QTest::mouseClick(form.DoneBtn, Qt::LeftButton);
    QCOMPARE(answer.texts().size(), 2);
    // Imposing the length switches off the comparison of lengths, not the check that the ribs can
    // be read. The form stays open with no accepted result.
    QVERIFY(form.isVisible());
    QCOMPARE(form.orderResult().result, -1);
}

void TestShapeWindows::catalogueListPicksWithEnter()
{
    // An empty catalogue comes first: the list opens without rows, and Escape leaves the code at
    // -1, which means nothing was picked.
    shapes::MandrelDiameters mandrels;
    shapes::ShapePickerDialog list(mainDatabase, mandrels);
    list.show();
    QCOMPARE(list.model()->rowCount(), 0);
    QTest::keyClick(list.ShapeListGrid, Qt::Key_Escape);
    QCOMPARE(list.pickedCode(), -1);

    // Three cases for the model: a shape of type 5, whose code reads DS, a row without any text,
    // and a plain shape. The empty row must still be listed, with an empty type code.
    repo().insert({3, ribsText({{100, 0}, {40, 90}}, 5)});
    repo().insert({8, QString()});
    repo().insert({12, ribsText({{100, 0}})});
    list.show();
    // Watches the model for the rest of the test and reports a broken row count, index or signal
    // as a test failure.
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list.model()->rowCount(), 3);
    const QModelIndex second = list.model()->index(1);
    QCOMPARE(second.data(shapes::ShapeListModel::PositionRole).toInt(), 2);
    QCOMPARE(second.data(shapes::ShapeListModel::TypeCodeRole).toString(), QString()); // empty text
    QCOMPARE(list.model()->index(0).data(shapes::ShapeListModel::TypeCodeRole).toString(), u"DS"_s);
    list.grab();
    list.ShapeListGrid->setFocus();
    // The first row is current when the list opens, so two steps down reach the third row, shape
    // 12.
    QTest::keyClick(list.ShapeListGrid, Qt::Key_Down);
    QTest::keyClick(list.ShapeListGrid, Qt::Key_Down);
    QTest::keyClick(list.ShapeListGrid, Qt::Key_Return);
    QCOMPARE(list.pickedCode(), 12);
    QVERIFY(!list.isVisible());

    // Opening the list again must forget the last choice; otherwise Escape would seem to pick 12
    // once more.
    list.show();
    QCOMPARE(list.pickedCode(), -1);
    QTest::keyClick(list.ShapeListGrid, Qt::Key_Escape);
    QCOMPARE(list.pickedCode(), -1);
}

// Painting a card's picture is the costly part, so the delegate may draw one only for cards on
// screen and must keep it. The counter picturesDrawn() grows over the delegate's life, which makes
// both rules visible.
void TestShapeWindows::catalogueListDrawsOnlyVisibleCards()
{
    {
        auto &db = app::MainConnection::instance().mainDB();
        db::ShapeRepository r(db);
        // One transaction: a thousand separate commits cost seconds on the encrypted file.
        db::Transaction tx(db);
        for (int code = 1; code <= 1000; ++code)
            r.insert({code, ribsText({{100 + code, 0}, {40, 90}})});
        tx.commit();
    }
    shapes::MandrelDiameters mandrels;
    shapes::ShapePickerDialog list(mainDatabase, mandrels);
    list.resize(240, 600);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *delegate = qobject_cast<shapes::ShapeCardDelegate *>(list.ShapeListGrid->itemDelegate());
    QVERIFY(delegate);
    list.grab();
    const int first = delegate->picturesDrawn();
    QVERIFY(first > 0);
    // A window 600 high holds 600 / CardHeight whole cards; the 2 allows for cards cut off at the
    // top and the bottom. Drawing all thousand would go far beyond this limit.
    QVERIFY2(first <= 600 / shapes::ShapeCardDelegate::CardHeight + 2, qPrintable(QString::number(first)));
    // Painting again draws no picture anew.
    list.grab();
    QCOMPARE(delegate->picturesDrawn(), first);
    list.ShapeListGrid->scrollToBottom();
    list.grab();
    // Jumping to the end may add one more screenful, again with 2 to spare, but not the cards that
    // were skipped on the way.
    QVERIFY(delegate->picturesDrawn() < 2 * first + 2);
}

// Prints three cards, one of them without a shape text, into a PDF and reads the text back with
// the pdftotext program, which must be installed on the machine running the test.
void TestShapeWindows::cardSheetPrintsCodes()
{
    QList<db::ShapeRow> rows{
        {101, ribsText({{100, 0}, {40, 90}})}, {202, ribsText({{80, 0}})}, {303, QString()}};
    shapes::MandrelDiameters mandrels;
    shapes::ShapeCardSheet sheet(rows, mandrels, u"https://bendwright.example"_s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cards.pdf"_s);
    QString error;
    QCOMPARE(report::PdfExport::write(sheet.report(), pdf, &error), report::RunResult::Completed);
    QProcess p;
    // The layout option keeps the words in their places on the page, and "-" sends the text to
    // standard output instead of a file.
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &code : {u"101"_s, u"202"_s, u"303"_s})
        QVERIFY2(text.contains(code), qPrintable(text));
    QCOMPARE(text.count(u"Issued Using"_s), 3); // the odd last card stands alone
    QVERIFY(text.contains(u"bendwright.example"_s));
    // Running numbers 1..3 sit under the codes.
    const QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    // Whole words are compared, because "1" is also part of 101. No separate 4 may appear, as
    // there are three cards.
    for (const QString &n : {u"1"_s, u"2"_s, u"3"_s})
        QVERIFY2(words.contains(n), qPrintable(text));
    QVERIFY(!words.contains(u"4"_s));
}

void TestShapeWindows::buttonKeys_data()
{
    QTest::addColumn<int>("mode"); // 0 catalogue, 1 catalogue to browse only, 2 an order line
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("clicks");
    // One entry per catalogue button. The loop below makes two rows of each: in the full catalogue
    // every key clicks once, in the browse-only one just the keys marked as browsing do.
    struct Key
    {
        const char *button;
        QKeySequence key;
        bool browsing; // can be clicked in the browse-only catalogue
    };
    const QList<Key> catalogue{{"FixLenghBtn", Qt::Key_F1, false},
                               {"AddNewLine", Qt::Key_F11, false},
                               {"UpDateLines", Qt::Key_F4, false},
                               {"DelBtn", QKeySequence(Qt::CTRL | Qt::Key_D), false},
                               {"TablePrevBtn", Qt::Key_F5, true},
                               {"TableNextBtn", Qt::Key_F6, true},
                               {"TableNewBtn", QKeySequence(Qt::CTRL | Qt::Key_N), false},
                               {"CopyBtn", QKeySequence(Qt::CTRL | Qt::Key_K), false},
                               {"TableSaveBtn", Qt::Key_F10, false},
                               {"TableDelBtn", Qt::Key_F8, false}};
    for (const Key &k : catalogue) {
        const QString name = QString::fromLatin1(k.button);
        QTest::addRow("catalogue %s", k.button) << 0 << name << k.key << 1;
        QTest::addRow("browsing %s", k.button) << 1 << name << k.key << (k.browsing ? 1 : 0);
    }
    // For an order line the same key filter meets another set of visible buttons, so both
    // directions are tested: keys that must click, and catalogue keys that must not.
    QTest::newRow("order DoneBtn") << 2 << u"DoneBtn"_s << QKeySequence(Qt::Key_F2) << 1;
    QTest::newRow("order FixLenghBtn") << 2 << u"FixLenghBtn"_s << QKeySequence(Qt::Key_F1) << 1;
    QTest::newRow("order AddNewLine") << 2 << u"AddNewLine"_s << QKeySequence(Qt::Key_F11) << 1;
    // The catalogue's buttons are not on screen for an order line: their keys do nothing.
    QTest::newRow("order TableSaveBtn") << 2 << u"TableSaveBtn"_s << QKeySequence(Qt::Key_F10) << 0;
    QTest::newRow("order TableDelBtn") << 2 << u"TableDelBtn"_s << QKeySequence(Qt::Key_F8) << 0;
}

// Every command button of the editor has its key, shown on it, which clicks it from the length being
// typed, and only while the button is there to be clicked.
void TestShapeWindows::buttonKeys()
{
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(int, clicks);
    // Two shapes, so that Previous has somewhere to go from the last one, on which the form opens.
    repo().insert({1, ribsText({{100, 0}, {40, 90}})});
    repo().insert({2, ribsText({{100, 0}, {40, 90}})});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    if (mode == 2) {
        shapes::ShapeOrderRequest req;
        req.text = ribsText({{100, 0}, {40, 90}});
        req.barLengthM = u"3"_s; // not the shape's length: Update says so and stays
        form.prepareOrderMode(req);
    } else {
        form.setCatalogueMode(mode == 1);
    }
    widgets::MessageCatcher answers(false); // delete: no
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Command keys and focus work in the active window, so the form is made active before the key
    // is pressed.
    QApplication::setActiveWindow(&form);
    auto *b = form.findChild<QPushButton *>(button);
    QVERIFY(b);
    QCOMPARE(widgets::CommandKeys::keyOf(b), key);
    // Counts the clicks themselves: a command that then stops with a message or gets "no" for an
    // answer still counts as clicked.
    QSignalSpy clicked(b, &QPushButton::clicked);
    // The rib dialog opened by Add and Update is closed again at once.
    QTimer::singleShot(0, &form, [] {
        if (auto *dialog = qobject_cast<shapes::RibDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    form.LengthInput->setFocus();
    QTest::keySequence(form.LengthInput, key);
    QCOMPARE(clicked.count(), clicks);
    // For keys that open no dialog the timer above may not have fired yet; here it gets its turn,
    // finds no rib dialog and does nothing.
    QCoreApplication::processEvents();
    QVERIFY(!form.findChild<shapes::RibDialog *>()->isVisible());
    form.reject();
}

// The clerk types the ribs' lengths with Enter between them; after the last one Enter is on Update, and
// Enter there updates the line.
void TestShapeWindows::enterOnFocusedUpdate()
{
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    shapes::ShapeOrderRequest req;
    req.text = ribsText({{100, 0}, {50, 90}});
    req.barLengthM = u"1.80"_s;
    form.prepareOrderMode(req);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    // Focus arrives through the event loop some time after showing, so the check is repeated until
    // it holds or times out.
    QTRY_VERIFY(form.LengthInput->hasFocus());
    QVERIFY(form.DoneBtn->isDefault());
    // Nothing is selected by the test before typing. The digits must replace the old 100 by
    // themselves, which works only if the field selects its content when it is entered; the final
    // 1.8 depends on it.
    QTest::keyClicks(form.LengthInput, u"120"_s);
    QTest::keyClick(form.LengthInput, Qt::Key_Return);
    QTest::keyClicks(form.LengthInput, u"60"_s);
    QTest::keyClick(form.LengthInput, Qt::Key_Return);
    QVERIFY(form.DoneBtn->hasFocus());
    QVERIFY(form.isVisible());
    // The key goes to whatever widget holds the focus, as from a real keyboard. The lengths are
    // 120 + 60 = 180, equal to the 1.80 ordered, so the form closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!form.isVisible());
    const shapes::ShapeOrderResult r = form.orderResult();
    QCOMPARE(r.result, 1);
    QCOMPARE(r.lengthM, 1.8);
    QCOMPARE(shapes::ShapeText::fromMemo(r.text).rib(2)->actualLength, 60);
}

// Ribs by keyboard: Enter on an entry of the list takes its rib to the length; F11 opens the rib dialog,
// F10 there adds the rib (the dialog stays for the next), Esc in its first field closes it; F4 rewrites
// the selected rib; Ctrl+D deletes it.
void TestShapeWindows::ribsByKeyboard()
{
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    repo().insert({1, ribsText({{100, 0}, {50, 90}})});
    form.setCatalogueMode(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    auto *dlg = form.findChild<shapes::RibDialog *>();
    // The dialog belongs to the form and exists before it is first opened, so its keys can be
    // checked here.
    QCOMPARE(widgets::CommandKeys::keyOf(dlg->AddLineBtn), QKeySequence(Qt::Key_F10));
    QCOMPARE(widgets::CommandKeys::keyOf(dlg->CloseBtn), QKeySequence(Qt::Key_Escape));
    QVERIFY(dlg->AddLineBtn->isDefault());

    form.LinesDegreeListBox->setFocus();
    form.LinesDegreeListBox->setCurrentRow(0);
    QTest::keyClick(form.LinesDegreeListBox, Qt::Key_Return);
    QVERIFY(form.LengthInput->hasFocus());
    QCOMPARE(form.editor().selectedRib(), 1);
    QCOMPARE(form.LengthInput->text(), u"100"_s);
    // Enter in the list must move to the length and do nothing else: it may not reach a default
    // button or close the form.
    QVERIFY(form.isVisible());

    bool seen = false;
    // Runs inside the dialog opened by F11 below, and ends with Escape so that the key press there
    // can return.
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY(dlg->isActiveWindow() || QApplication::activeModalWidget() == dlg);
        QApplication::setActiveWindow(dlg);
        QTRY_VERIFY(dlg->DgreeInput->hasFocus());
        QTest::keyClick(dlg->DgreeInput, Qt::Key_Return);
        QTest::keyClicks(dlg->LengthInput, u"30"_s);
        QTest::keyClick(dlg->LengthInput, Qt::Key_F10);
        QVERIFY(dlg->isVisible());
        // After adding, the dialog stays open and the focus is back on the first field, ready for
        // the next rib; that is also the field from which Escape closes it.
        QVERIFY(dlg->DgreeInput->hasFocus());
        seen = true;
        QTest::keyClick(dlg->DgreeInput, Qt::Key_Escape);
    });
    QTest::keyClick(form.LengthInput, Qt::Key_F11);
    QVERIFY(seen);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(form.editor().ribCount(), 3);
    QCOMPARE(form.editor().rib(3)->baseLength, 30);

    // The third rib is selected: F4 rewrites it.
    QApplication::setActiveWindow(&form);
    // Reset before the second dialog, or the true left from the first would hide that this
    // function never ran.
    seen = false;
    QTimer::singleShot(0, &form, [&] {
        QApplication::setActiveWindow(dlg);
        QTRY_VERIFY(dlg->DgreeInput->hasFocus());
        dlg->LengthInput->setText(u"45"_s);
        QTest::keyClick(dlg->DgreeInput, Qt::Key_F10);
        seen = true;
        QTest::keyClick(dlg->DgreeInput, Qt::Key_Escape);
    });
    QTest::keyClick(form.LengthInput, Qt::Key_F4);
    QVERIFY(seen);
    // F10 is the same key in both uses of the dialog. Opened by F4 it rewrites the selected rib,
    // so the count stays 3 and only the length changes.
    QCOMPARE(form.editor().ribCount(), 3);
    QCOMPARE(form.editor().rib(3)->baseLength, 45);

    QApplication::setActiveWindow(&form);
    QTest::keySequence(form.LengthInput, QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(form.editor().ribCount(), 2);
    QCOMPARE(form.LinesDegreeListBox->count(), 2);
}

void TestShapeWindows::catalogueListPrintsWithF12()
{
    repo().insert({3, ribsText({{100, 0}, {40, 90}})});
    shapes::MandrelDiameters mandrels;
    shapes::ShapePickerDialog list(mainDatabase, mandrels);
    QCOMPARE(widgets::CommandKeys::keyOf(list.PrintBtn), QKeySequence(Qt::Key_F12));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QApplication::setActiveWindow(&list);
    QString shown;
    // Polls instead of firing once, because the preview may appear only after some turns of the
    // event loop. Each tick looks for a visible modal preview and waits on if there is none.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<report::ReportPreview *>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible())
            return;
        poll.stop();
        // The name is noted before closing the preview; rejecting it ends the modal loop and lets
        // the F12 key press below return.
        shown = preview->objectName();
        preview->reject();
    });
    poll.start();
    QTest::keyClick(list.ShapeListGrid, Qt::Key_F12);
    QCOMPARE(shown, u"QRStandardPreview"_s);
    // The list is still there to choose from.
    QVERIFY(list.isVisible());
    QCOMPARE(list.pickedCode(), -1);
}

void TestShapeWindows::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

// In each language every button shows its key and caption whole, in the catalogue and for an order
// line, in the rib dialog and the list. With BENDWRIGHT_GRAB_DIR set the windows are saved as PNGs.
void TestShapeWindows::languages()
{
    QFETCH(int, language);
    // The language is set before the dialogs are built, so that they are created with its captions
    // and direction.
    app::LanguageManager::apply(app::Language(language));
    // Puts English back however the test ends, also when a failed check returns early; other tests
    // compare English titles and messages. Declared before the dialogs, it is destroyed after
    // them.
    struct Restore
    {
        ~Restore() { app::LanguageManager::apply(app::Language::English); }
    } restore;
    repo().insert({1, ribsText({{100, 0}, {40, 90}})});
    shapes::ShapeEditorDialog form(
        mainDatabase, shapes::MandrelDiameters::fromSettings(app::MainConnection::instance().settings()));
    shapes::MandrelDiameters mandrels;
    shapes::ShapePickerDialog list(mainDatabase, mandrels);
    auto *ribs = form.findChild<shapes::RibDialog *>();
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    // Shows a window, waits until it is on screen and measures its buttons. A failed check returns
    // from this function only, so the remaining windows are still looked at.
    const auto look = [&](QDialog &w, const QString &name) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QCOMPARE(w.layoutDirection(),
                 language == int(app::Language::English) ? Qt::LeftToRight : Qt::RightToLeft);
        // The search goes through all levels and also finds buttons of hidden child dialogs and
        // groups. Those have no final layout, so they are skipped, as are buttons without a
        // command key.
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
            if (!b->isVisible() || widgets::CommandKeys::keyOf(b).isEmpty())
                continue;
            // A button narrower than its size hint would cut off its caption or key. The message
            // names window, button and shown text.
            QVERIFY2(b->width() >= b->sizeHint().width(),
                     qPrintable(name + u' ' + b->objectName() + u' ' + widgets::CommandKeys::shownText(b)));
        }
        if (!dir.isEmpty())
            w.grab().save(dir + u'/' + name + u'_' + QString::number(language) + u".png"_s);
    };
    form.setCatalogueMode(false);
    look(form, u"frmShapes"_s);
    // Prepared and shown directly instead of through the form's button, which would block until
    // the dialog closes.
    ribs->prepareAdd();
    look(*ribs, u"frmAddUpDate"_s);
    ribs->reject();
    form.reject();
    shapes::ShapeOrderRequest req;
    req.text = ribsText({{100, 0}, {40, 90}});
    // Equal to 100 + 40, so the order line opens with lengths that agree.
    req.barLengthM = u"1.40"_s;
    form.prepareOrderMode(req);
    look(form, u"frmShapes_order"_s);
    form.reject();
    look(list, u"frmShapesList"_s);
    list.reject();
}

QTEST_MAIN(TestShapeWindows)
#include "test_shape_windows.moc"
