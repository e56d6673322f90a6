// The piles calculator and the spiral amounts dialog as a user drives them by keyboard (the buttons'
// keys drawn on them), on a real database. With BENDWRIGHT_GRAB_DIR set, both windows are saved as PNGs in
// each language for a look.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/SharedRoutines.h"
#include "db/ItemRepository.h"
#include "db/SchemaSetup.h"
#include "shapes/PileData.h"
#include "shapes/ShapeText.h"
#include "shapes/ui/PilesCalculatorDialog.h"
#include "shapes/ui/SpiralAmountsDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The untranslated English messages, compared letter for letter. The tests that use them therefore
// need English as the language in force.
const QString NotFound = u"Item not found"_s;
const QString NoBars = u"Cann't update, number of bars in pole is missing"_s;
const QString NoSpiral = u"Cann't update, type of spiral is missing"_s;
const QString NoDiameter = u"Cann't update, spiral diameter is missing"_s;
const QString Incomplete = u"Cann't update, the distribution of spirals on pole not complete!"_s;

template <typename T = QWidget> T *child(const QWidget &form, const char *name)
{
    // A missing name ends the whole program through qFatal() and does not just fail one test.
    // Otherwise callers would go on with a null pointer.
    auto *w = form.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QString focused()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Types into the box that has the focus, as the user would after moving there.
void type(const QString &text)
{
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void key(Qt::Key k)
{
    // Pending events are handled first, so a focus change still in the queue has taken effect
    // before the target of the key is picked.
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), k);
}

QString text(const QWidget &form, const char *name)
{
    // Edits are tried first and labels second. Other widgets are not covered: the name of a combo
    // box would end in child()'s qFatal(), so those are read through child<QComboBox>().
    if (auto *e = form.findChild<QLineEdit *>(QString::fromLatin1(name)))
        return e->text();
    return child<QLabel>(form, name)->text();
}

QStringList sections(const QWidget &form)
{
    QStringList out;
    // The rows are read in list order, which is the order of the sections in the pile text.
    const auto *list = child<QListWidget>(form, "lstSection");
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Finds the controls by object name and sends them real key and mouse events, so renaming a
// control breaks these tests. The forms are local to a test function and are gone before cleanup()
// closes the database they look items up in. QTest repeats the functions for each engine row.
class TestPileWindows final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    // The drawn keys, such as F2, F10 and Ctrl+D, are handled on the application object. This is
    // done once, before any form is opened.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup();

    void pileByKeyboard();
    void digitLimits_data();
    void digitLimits();
    void acceptNamesWhatIsMissing();
    void unknownSpiralLeftByTabOrF2();
    void reopenCopyBackAndClose();
    void sectionKeys_data();
    void sectionKeys();
    void spiralAmounts();
    void languages_data();
    void languages();

private:
    db::DatabaseSource source()
    {
        // The lambda looks at m_db when it is called and not when it is made. The connection must
        // be open by the time a form asks for an item.
        return [this]() -> db::Database & { return *m_db; };
    }
    // Opens the calculator on a pile of `barCm` and waits until it has the focus on the bar count.
    bool open(shapes::PilesCalculatorDialog &form, double barCm, const QString &memo);

    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestPileWindows::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    // Two items are enough: the spiral and the ring bar. Codes 55, 77 and 88 are typed by the
    // tests as unknown and must not be added.
    db::ItemRepository items(*m_db);
    items.insert({10, u"Spiral 10"_s, 0.617, 10, u"ע"_s});
    items.insert({14, u"Ring bar 14"_s, 0.888, 14, u"מ"_s});
}

void TestPileWindows::cleanup()
{
    m_db.reset();
    m_scratch.reset();
}

bool TestPileWindows::open(shapes::PilesCalculatorDialog &form, double barCm, const QString &memo)
{
    form.prepare(barCm, memo, u"666"_s);
    form.show();
    // Focus is meaningful once the window is active, so the wait comes first. The answer is
    // returned as a bool because a QVERIFY in a helper would leave the helper alone and not the
    // test.
    return QTest::qWaitForWindowActive(&form) && focused() == u"MotsCount";
}

void TestPileWindows::pileByKeyboard()
{
    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog form(source());
    QVERIFY(open(form, 1200, shapes::ShapeText::newPileShapeText()));
    QCOMPARE(form.windowTitle(), u"Poles wizard"_s);
    QCOMPARE(text(form, "ShapeCodeEdit"), u"666"_s);
    QCOMPARE(text(form, "lblAllMot"), u"12.00"_s);

    // The typed 8 becomes the whole value, as the saved data shows at the end; no clearing is
    // needed first.
    type(u"8"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"SperalTypeDem"_s);

    // An unknown spiral item: the message, the code back to 0 and selected, the focus stays.
    type(u"55"_s);
    key(Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{NotFound});
    QCOMPARE(focused(), u"SperalTypeDem"_s);
    QCOMPARE(text(form, "SperalTypeDem"), u"0"_s);
    // The 0 is selected, so the 10 typed next replaces it and does not turn into 010.
    QCOMPARE(child<QLineEdit>(form, "SperalTypeDem")->selectedText(), u"0"_s);
    QCOMPARE(text(form, "lblSperalType"), QString());

    type(u"10"_s);
    key(Qt::Key_Return);
    QCOMPARE(text(form, "lblSperalType"), u"Spiral 10"_s);
    QCOMPARE(focused(), u"EditSpralDiameter"_s);

    type(u"60"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"StrengDimBox"_s);
    QCOMPARE(text(form, "lblSpralDiameter"), u"60"_s);

    // Rings of bar 14 every 300 cm: 5 rings of 60 cm at 0.888 kg/m.
    key(Qt::Key_Down);
    QCOMPARE(child<QComboBox>(form, "StrengDimBox")->currentText(), u"14"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"StrengForAllBox"_s);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Down);
    QCOMPARE(child<QComboBox>(form, "StrengForAllBox")->currentText(), u"300"_s);
    QCOMPARE(text(form, "StrengW"), u"8.37"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"KefofEdit"_s);

    // An edge that is changed recalculates at once.
    type(u"20"_s);
    // No section exists yet, so the used length is the edge alone, 20 cm shown as 0.20 m.
    QCOMPARE(text(form, "lblSectionLength"), u"0.20"_s);
    // The box still has the focus and no selection after typing. Selecting all makes the 0 replace
    // the 20, since the box is limited to two digits.
    child<QLineEdit>(form, "KefofEdit")->selectAll();
    type(u"0"_s);
    QCOMPARE(text(form, "lblSectionLength"), u"0.00"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"LengthInput"_s);

    // Enter in ForAllLength adds the section and goes back to the length.
    type(u"300"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"ForAllLength"_s);
    type(u"15"_s);
    key(Qt::Key_Return);
    QCOMPARE(sections(form), QStringList{u"15    @300 "_s});
    QCOMPARE(focused(), u"LengthInput"_s);
    QCOMPARE(text(form, "LengthInput"), u"0"_s);
    QCOMPARE(text(form, "ForAllLength"), u"0"_s);
    // The selected 0 lets the next length be typed straight away.
    QCOMPARE(child<QLineEdit>(form, "LengthInput")->selectedText(), u"0"_s);
    QCOMPARE(text(form, "lblSectionLength"), u"3.00"_s);

    // 300 + 1000 overruns the 1200 cm bar: silently refused, the inputs kept.
    type(u"1000"_s);
    key(Qt::Key_Return);
    type(u"20"_s);
    key(Qt::Key_Return);
    QCOMPARE(sections(form).size(), 1);
    QCOMPARE(text(form, "LengthInput"), u"1000"_s);
    QCOMPARE(text(form, "ForAllLength"), u"20"_s);
    // The one message is the unknown item from before; a refused section adds none.
    QCOMPARE(messages.texts().size(), 1);

    // F2 with 9 m of the pile undivided: the message, the form stays, the focus on the pitch.
    key(Qt::Key_F2);
    QCOMPARE(messages.texts().last(), Incomplete);
    QVERIFY(form.isVisible());
    // -1 is the calculator's result as long as nothing has been accepted.
    QCOMPARE(form.result(), -1);
    QCOMPARE(focused(), u"ForAllLength"_s);

    // Esc goes back to the length; "0" there takes the rest of the pile, pitch 0 is no spiral.
    key(Qt::Key_Escape);
    QCOMPARE(focused(), u"LengthInput"_s);
    // The box holds the four digits 1000, its limit. The 0 can get in because coming back with Esc
    // selected the old text.
    type(u"0"_s);
    key(Qt::Key_Return);
    type(u"0"_s);
    key(Qt::Key_Return);
    QCOMPARE(sections(form), (QStringList{u"15    @300 "_s, u"--    @900 "_s}));
    QCOMPARE(child<QListWidget>(form, "lstSection")->currentRow(), 1);
    // The label shows the summary without the closing blank that the stored line further down has.
    QCOMPARE(text(form, "lblSection"), u"|300@15| |900@--|"_s);
    QCOMPARE(text(form, "lblSpralLength"), u"37.82"_s);
    QCOMPARE(text(form, "SperalW"), u"23.33"_s); // 37.818 m × 0.617 kg/m
    QCOMPARE(text(form, "lblSectionLength"), u"12.00"_s);

    key(Qt::Key_F2);
    // Still the two messages from before: success is silent.
    QCOMPARE(messages.texts().size(), 2);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), 1);
    const QStringList lines = base::LoadLinesFromMemo(form.text());
    // Two fixed lines, the data line, the summary and two section lines make six.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), u"TT0  0  2514"_s);
    const shapes::PileData data = shapes::PileData::read(lines.at(2));
    QCOMPARE(data.barCount, u"8"_s);
    QCOMPARE(data.spiralItemCode, u"10"_s);
    QCOMPARE(data.spiralDiameter, u"60"_s);
    // Not typed anywhere: weight and type name come from the item found for code 10, and the
    // length from the calculation.
    QCOMPARE(data.weightPerMetre, u"0.617"_s);
    QCOMPARE(data.spiralLength, u"37.82"_s);
    QCOMPARE(data.spiralType, u"Spiral 10"_s);
    QCOMPARE(data.ringItemCode, u"14"_s);
    QCOMPARE(data.ringSpacing, u"300"_s);
    QCOMPARE(data.edgeLength, u"0"_s);
    QCOMPARE(data.strengtheningWeight, u"8.37"_s);
    QCOMPARE(lines.mid(3), (QStringList{u"|300@15| |900@--| "_s, u"15    @300 "_s, u"--    @900 "_s}));
}

void TestPileWindows::digitLimits_data()
{
    QTest::addColumn<QString>("box");
    // Six of the boxes belong to the piles calculator, the last two to the spiral amounts dialog.
    QTest::addColumn<int>("digits");
    QTest::newRow("MotsCount") << u"MotsCount"_s << 2;
    QTest::newRow("SperalTypeDem") << u"SperalTypeDem"_s << 2;
    QTest::newRow("EditSpralDiameter") << u"EditSpralDiameter"_s << 3;
    QTest::newRow("KefofEdit") << u"KefofEdit"_s << 2;
    QTest::newRow("LengthInput") << u"LengthInput"_s << 4;
    QTest::newRow("ForAllLength") << u"ForAllLength"_s << 3;
    QTest::newRow("AmodemCount") << u"AmodemCount"_s << 5;
    QTest::newRow("SperalOnAmodCount") << u"SperalOnAmodCount"_s << 3;
}

void TestPileWindows::digitLimits()
{
    QFETCH(QString, box);
    QFETCH(int, digits);
    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog piles(source());
    shapes::SpiralAmountsDialog amounts;
    // The row names the box but not its dialog, so the calculator is searched first and then the
    // other form.
    auto *edit = piles.findChild<QLineEdit *>(box);
    if (!edit)
        edit = amounts.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    // A box may start with a 0, which would use up one of its places.
    edit->clear();
    // Signs, letters and separators are refused; digits stop at the box's width.
    QTest::keyClicks(edit, u"-1a2,3.4 56789"_s);
    // The digits among the typed keys are 1 to 9 in order. A box of two places keeps "12" and one
    // of five keeps "12345".
    QCOMPARE(edit->text(), u"123456789"_s.left(digits));
}

void TestPileWindows::acceptNamesWhatIsMissing()
{
    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog form(source());
    // An empty text leaves nothing filled in, so the checks fail one after another in their fixed
    // order.
    QVERIFY(open(form, 600, QString()));

    // Each F2 names the first thing missing and puts the focus on it.
    key(Qt::Key_F2);
    QCOMPARE(messages.texts(), QStringList{NoBars});
    QCOMPARE(focused(), u"MotsCount"_s);
    // The focus was moved by the refusal, so typing goes straight into the box that was named.
    type(u"6"_s);
    key(Qt::Key_F2);
    QCOMPARE(messages.texts().last(), NoSpiral);
    QCOMPARE(focused(), u"SperalTypeDem"_s);
    type(u"10"_s);
    // F2 is pressed with the code typed but its box not left. The lookup still has to happen
    // first, or the message would be about the missing type again.
    key(Qt::Key_F2);
    QCOMPARE(messages.texts().last(), NoDiameter);
    QCOMPARE(focused(), u"EditSpralDiameter"_s);
    QCOMPARE(text(form, "lblSperalType"), u"Spiral 10"_s);
    type(u"50"_s);
    // The diameter typed just now counts although its box was never left.
    child<QPushButton>(form, "btnDoneBtn")->click();
    QCOMPARE(messages.texts().last(), Incomplete);
    // Completing the division needs a section, so the focus goes to the pitch input and not to the
    // list.
    QCOMPARE(focused(), u"ForAllLength"_s);
    QCOMPARE(messages.texts().size(), 4);
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), -1);
}

void TestPileWindows::unknownSpiralLeftByTabOrF2()
{
    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog form(source());
    QVERIFY(open(form, 600, QString()));
    key(Qt::Key_Return);

    // Leaving with Tab: the lookup runs once the focus has moved, and brings it back.
    type(u"77"_s);
    key(Qt::Key_Tab);
    // Retried, because the lookup runs from the event loop after the key has been handled. A
    // direct comparison could come too early.
    QTRY_COMPARE(messages.texts(), QStringList{NotFound});
    QCOMPARE(focused(), u"SperalTypeDem"_s);
    QCOMPARE(text(form, "SperalTypeDem"), u"0"_s);

    // F2 while still in the box: the unknown item is the one message, nothing is accepted.
    type(u"88"_s);
    key(Qt::Key_F2);
    // Exactly one more message: the failed lookup ends the attempt. Without that stop the cleared
    // code would bring up the missing type as a second message.
    QCOMPARE(messages.texts(), (QStringList{NotFound, NotFound}));
    QCOMPARE(focused(), u"SperalTypeDem"_s);
    QVERIFY(form.isVisible());

    // Esc goes back to the bar count; from there Esc closes without accepting.
    type(u"10"_s);
    key(Qt::Key_Escape);
    QCOMPARE(focused(), u"MotsCount"_s);
    // Leaving backwards looks the code up too, again from the event loop, and a found item lets
    // the focus stay on the bar count.
    QTRY_COMPARE(text(form, "lblSperalType"), u"Spiral 10"_s);
    key(Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), -1);
    QCOMPARE(messages.texts().size(), 2);
}

void TestPileWindows::reopenCopyBackAndClose()
{
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.617"_s;
    d.spiralLength = u"37.82"_s;
    d.spiralType = u"Spiral 10"_s;
    d.ringItemCode = u"14"_s;
    d.ringSpacing = u"300"_s;
    d.edgeLength = u"20"_s;
    QStringList lines = base::LoadLinesFromMemo(shapes::ShapeText::newPileShapeText());
    // The edge is 20, so 280 + 900 fill the remaining 1180 cm and the used length comes out at
    // 12.00.
    lines << d.write() << u"|280@15| |900@--| "_s << u"15    @280 "_s << u"--    @900 "_s;
    const QString memo = base::SaveLinesToMemo(lines);

    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog form(source());
    QVERIFY(open(form, 1200, memo));
    QCOMPARE(text(form, "MotsCount"), u"8"_s);
    QCOMPARE(text(form, "SperalTypeDem"), u"10"_s);
    QCOMPARE(text(form, "lblSperalType"), u"Spiral 10"_s);
    QCOMPARE(text(form, "EditSpralDiameter"), u"60"_s);
    QCOMPARE(text(form, "KefofEdit"), u"20"_s);
    QCOMPARE(child<QComboBox>(form, "StrengDimBox")->currentText(), u"14"_s);
    QCOMPARE(child<QComboBox>(form, "StrengForAllBox")->currentText(), u"300"_s);
    QCOMPARE(sections(form), (QStringList{u"15    @280 "_s, u"--    @900 "_s}));
    // The last section is current after loading, which the deletion at the end of this test
    // depends on.
    QCOMPARE(child<QListWidget>(form, "lstSection")->currentRow(), 1);
    QCOMPARE(text(form, "lblSectionLength"), u"12.00"_s);
    QCOMPARE(text(form, "StrengW"), u"8.37"_s);

    // Double-click copies a section into the inputs; replace writes it back changed.
    auto *list = child<QListWidget>(form, "lstSection");
    const QRect first = list->visualItemRect(list->item(0));
    // The single click makes the section current first, as the first press of a real double click
    // does. Events go to the viewport, since that is where a list view receives the mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(text(form, "LengthInput"), u"280"_s);
    QCOMPARE(text(form, "ForAllLength"), u"15"_s);
    // Enter on a section does the same, and goes on to its length.
    list->setFocus();
    list->setCurrentRow(1);
    key(Qt::Key_Return);
    QCOMPARE(text(form, "LengthInput"), u"900"_s);
    QCOMPARE(text(form, "ForAllLength"), u"0"_s); // no spiral
    QCOMPARE(focused(), u"LengthInput"_s);
    QVERIFY(form.isVisible());
    // Back to the first section, because the replace button acts on the current one; with row 1
    // current it would overwrite the 900 section.
    list->setCurrentRow(0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    child<QLineEdit>(form, "ForAllLength")->setText(u"10"_s);
    // The length input still holds the 280 that was copied, so just the pitch changes.
    child<QAbstractButton>(form, "btnEditSection")->click();
    QCOMPARE(sections(form), (QStringList{u"10    @280 "_s, u"--    @900 "_s}));
    QCOMPARE(focused(), u"LengthInput"_s);

    // Closing any other way keeps the line's text as it was.
    form.reject();
    // QDialog::reject() by itself gives 0; this form answers -1 for every way out that accepts
    // nothing.
    QCOMPARE(form.result(), -1);
    QCOMPARE(form.text(), memo);

    // Shown again, the form starts over from the text it was given.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The pitch is 15 again: the replacement by 10 was made in the form and never reached the
    // text.
    QCOMPARE(sections(form), (QStringList{u"15    @280 "_s, u"--    @900 "_s}));
    child<QAbstractButton>(form, "btnDelSection")->click();
    QCOMPARE(sections(form), QStringList{u"15    @280 "_s});
    // The last section was current and is deleted, which leaves the edge and one section: 20 + 280
    // = 300 cm.
    QCOMPARE(text(form, "lblSectionLength"), u"3.00"_s);
    form.close();
    QCOMPARE(form.result(), -1);
    QVERIFY(messages.texts().isEmpty());
}

void TestPileWindows::spiralAmounts()
{
    shapes::SpiralAmountsDialog form;
    form.prepare(0, 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowTitle(), u"Calc the amount of spirals"_s);
    QCOMPARE(focused(), u"AmodemCount"_s);
    QCOMPARE(text(form, "AllAmountlbl"), u"0"_s);

    // Enter with a total of 0 moves along but Done refuses.
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"SperalOnAmodCount"_s);
    key(Qt::Key_Return);
    QCOMPARE(focused(), u"btnDone"_s);
    key(Qt::Key_Return);
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), 0);

    QTest::mouseClick(child(form, "AmodemCount"), Qt::LeftButton);
    type(u"4"_s);
    QCOMPARE(text(form, "AmodemCount"), u"4"_s); // the click selected the old text
    // The turns are still 0, so the product is too. It becomes 100 while the turns are typed,
    // before the box is left.
    QCOMPARE(text(form, "AllAmountlbl"), u"0"_s);
    key(Qt::Key_Return);
    type(u"25"_s);
    QCOMPARE(text(form, "AllAmountlbl"), u"100"_s);
    // The first Enter moves on to the button and the second one presses it.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), 1);
    QCOMPARE(form.poles(), u"4"_s);
    QCOMPARE(form.turns(), u"25"_s);
    QCOMPARE(form.totalText(), u"100"_s);

    // Shown again with turns 0: Done (F10) does nothing, Esc closes with result 0.
    QCOMPARE(widgets::CommandKeys::keyOf(child<QPushButton>(form, "btnDone")), QKeySequence(Qt::Key_F10));
    form.prepare(4, 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(text(form, "AllAmountlbl"), u"0"_s);
    // Both ways to the button are tried, the mouse-like click and its key, because each could get
    // round the check on its own.
    child<QPushButton>(form, "btnDone")->click();
    QVERIFY(form.isVisible());
    key(Qt::Key_F10);
    QVERIFY(form.isVisible());
    key(Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    // Cancelling gives 0 here, while the piles calculator gives -1. Callers can compare both with
    // 1 for acceptance.
    QCOMPARE(form.result(), 0);

    // F10 from the poles takes the total at once.
    form.prepare(3, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(focused(), u"AmodemCount"_s);
    // The key works from the poles box, without going through the turns: 3 × 10 = 30.
    key(Qt::Key_F10);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), 1);
    QCOMPARE(form.totalText(), u"30"_s);
}

void TestPileWindows::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

void TestPileWindows::languages()
{
    QFETCH(int, language);
    const auto lang = app::Language(language);
    // Applied before the forms are built, so they are made in the language under test from the
    // start.
    app::LanguageManager::apply(lang);
    struct Restore
    {
        // A failed QCOMPARE returns from the function at once. The destructor still runs then and
        // puts English back, which the other tests' texts rely on. Declared before the forms, it
        // is destroyed after them.
        ~Restore() { app::LanguageManager::apply(app::Language::English); }
    } restore;
    const bool english = lang == app::Language::English;

    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog piles(source());
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.617"_s;
    d.spiralType = u"Spiral 10"_s;
    d.ringItemCode = u"14"_s;
    d.ringSpacing = u"300"_s;
    d.edgeLength = u"0"_s;
    QStringList lines = base::LoadLinesFromMemo(shapes::ShapeText::newPileShapeText());
    // Three sections of 300, 600 and 300 cm fill the bar, and they give the summary label
    // something long to show.
    lines << d.write() << QString() << u"15    @300 "_s << u"25    @600 "_s << u"--    @300 "_s;
    piles.prepare(1200, base::SaveLinesToMemo(lines), u"666"_s);
    shapes::SpiralAmountsDialog amounts;
    amounts.prepare(4, 25);

    for (QDialog *w : std::initializer_list<QDialog *>{&piles, &amounts}) {
        // The captions differ in length between languages, so the form is fitted to its contents
        // before the widths are checked.
        w->adjustSize();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QCOMPARE(w->layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);

        QList<QWidget *> texts;
        for (auto *l : w->findChildren<QLabel *>())
            texts << l;
        for (auto *b : w->findChildren<QAbstractButton *>())
            texts << b;
        for (QWidget *t : texts) {
            const QString shown = qobject_cast<QLabel *>(t) ? static_cast<QLabel *>(t)->text()
                                                            : static_cast<QAbstractButton *>(t)->text();
            // Hidden or empty texts have no caption to judge.
            if (!t->isVisible() || shown.isEmpty())
                continue;
            // This label shows the item's name from the database, "Spiral 10", which is data and
            // stays the same in every language.
            if (!english && t->objectName() != u"lblSperalType") {
                // Every caption is translated: no Latin letters left.
                const bool latin = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
                    // Digits and punctuation are not letters, so figures and the summary pass. One
                    // Latin letter is enough to fail.
                    return c.isLetter() && c.script() == QChar::Script_Latin;
                });
                QVERIFY2(!latin, qPrintable(t->objectName() + u": "_s + shown));
            }
            // A label narrower than its minimum hint would cut off its text. The failure message
            // gives the control, its text and its width.
            if (t->objectName() != u"lblSection") // a long summary wraps
                QVERIFY2(
                    t->width() >= t->minimumSizeHint().width(),
                    qPrintable(t->objectName() + u" \""_s + shown + u"\" "_s + QString::number(t->width())));
        }
        // The section lines are fixed-width fields and read left to right in every language.
        if (w == &piles)
            QCOMPARE(child<QListWidget>(piles, "lstSection")->layoutDirection(), Qt::LeftToRight);

        if (const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR"); !dir.isEmpty()) {
            // Creates missing parents too and succeeds when the folder is there already. The
            // language number keeps the pictures of different languages apart, while a run on
            // another engine writes over the same names.
            QDir().mkpath(dir);
            w->grab().save(dir + u'/' + w->objectName() + u'_' + QString::number(language) + u".png"_s);
        }
    }
    // The check for Latin letters would also pass a wrong Hebrew text, so a few captions are
    // compared word for word.
    if (lang == app::Language::Hebrew) {
        QCOMPARE(piles.windowTitle(), u"ניהול כלונסאות"_s);
        QCOMPARE(amounts.windowTitle(), u"חישוב כמות ספיראלות"_s);
        QCOMPARE(child<QPushButton>(piles, "btnDoneBtn")->text(), u"עדכון"_s);
        QCOMPARE(child<QComboBox>(piles, "ShapeTypeBox")->currentText(), u"כל = כלונסאות"_s);
    }
    QVERIFY(messages.texts().isEmpty());
}

void TestPileWindows::sectionKeys_data()
{
    QTest::addColumn<QString>("button");
    // Column and local variable are both called key, so inside sectionKeys() the name means the
    // sequence and hides the key() helper.
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("after"); // the sections after the key, from "15 @280" and inputs 100 @20
    const QString first = u"15    @280 "_s;
    QTest::newRow("F11 adds") << u"btnAddSection"_s << QKeySequence(Qt::Key_F11)
                              << QStringList{first, u"20    @100 "_s};
    // The replaced section is the first and only one, so the list keeps its length; 100 fits
    // easily in 1200.
    QTest::newRow("F4 replaces") << u"btnEditSection"_s << QKeySequence(Qt::Key_F4)
                                 << QStringList{u"20    @100 "_s};
    QTest::newRow("Ctrl+D deletes") << u"btnDelSection"_s << QKeySequence(Qt::CTRL | Qt::Key_D)
                                    << QStringList{};
}

// The section buttons' keys work from the inputs, as the buttons do, and not while a button is disabled.
void TestPileWindows::sectionKeys()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, after);
    QStringList lines = base::LoadLinesFromMemo(shapes::ShapeText::newPileShapeText());
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    lines << d.write() << u"|280@15| "_s << u"15    @280 "_s;
    widgets::MessageCatcher messages;
    shapes::PilesCalculatorDialog form(source());
    QVERIFY(open(form, 1200, base::SaveLinesToMemo(lines)));
    auto *b = child<QAbstractButton>(form, qPrintable(button));
    // Ties the row to the form: the key tested is the one assigned to the button.
    QCOMPARE(widgets::CommandKeys::keyOf(b), key);
    // Set directly and not typed, since this test is about the keys. The pitch box then gets the
    // focus, so the sequence starts from an edit that could have swallowed it.
    child<QLineEdit>(form, "LengthInput")->setText(u"100"_s);
    child<QLineEdit>(form, "ForAllLength")->setText(u"20"_s);
    auto *pitch = child<QLineEdit>(form, "ForAllLength");
    pitch->setFocus();

    // The disabled case comes first, while the list is still as loaded. A key that got through
    // would show as a changed list.
    b->setEnabled(false);
    QTest::keySequence(pitch, key);
    QCOMPARE(sections(form), QStringList{u"15    @280 "_s});
    b->setEnabled(true);
    QTest::keySequence(pitch, key);
    QCOMPARE(sections(form), after);
    QVERIFY(form.isVisible());
    // The incomplete division brings no message here, as these keys do not accept the pile.
    QVERIFY(messages.texts().isEmpty());
}

// Widgets need a QApplication, so this test has the full main function and not the guiless one.
QTEST_MAIN(TestPileWindows)
#include "test_pile_windows.moc"
