/*
 * Checks that the record command column turns function keys and button clicks into request signals
 * only when the record state, the read-only flag and the user's answer allow it. Each test builds
 * its own Window, whose message handler records every question and returns a preset answer. A test
 * sets the state or the answer, attaches signal spies, sends the input, then counts signals and
 * questions. The last tests read the labels and follow a change of language through texts and
 * layout direction.
 */
#include "app/ui/LanguageManager.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using base::RecordCommands;
using base::RecordState;
using widgets::RecordCommandColumn;

namespace {
// A record window as the real ones build it: an edit and the column.
struct Window
{
    // Parent of the edit and the column, which are deleted with it; the two pointers do not own
    // them.
    QDialog dialog;
    QLineEdit *edit = nullptr;
    RecordCommandColumn *column = nullptr;
    QStringList questions;
    // Read when a question comes up, so a test may set it after the window is built. True lets F8
    // get past the delete question.
    bool answer = true;

    Window()
    {
        auto *layout = new QHBoxLayout(&dialog);
        edit = new QLineEdit(&dialog);
        layout->addWidget(edit);
        // Added after the edit, so it stands to its right in a left-to-right layout;
        // followsTheLanguage() checks this.
        column = new RecordCommandColumn(&dialog);
        layout->addWidget(column);
        column->setUnsavedQuestion(u"unsaved?"_s);
        column->setDeleteQuestion(u"delete?"_s);
        // The handler is shared by the whole program and captures this window, so only one Window
        // may live at a time.
        widgets::Messages::setHandler([this](const widgets::Messages::Message &m) {
            questions << m.text;
            return answer;
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        edit->setFocus();
    }
    // Runs before the members are destroyed, so the handler is gone before the list and the answer
    // it uses.
    ~Window() { widgets::Messages::setHandler({}); }
};
} // namespace

class TestRecordCommandColumn final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysActOnlyWhileEnabled_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<base::RecordState>("state");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("acts");

        QTest::newRow("F1 browse") << int(Qt::Key_F1) << base::RecordState::Browse << false << true;
        // A record being inserted blocks F1, though the window is not read-only.
        QTest::newRow("F1 insert") << int(Qt::Key_F1) << base::RecordState::Insert << false << false;
        QTest::newRow("F1 read-only") << int(Qt::Key_F1) << base::RecordState::Browse << true << false;
        QTest::newRow("F10 browse") << int(Qt::Key_F10) << base::RecordState::Browse << false << false;
        // F10 needs a record being edited and a window that is not read-only; the rows around this
        // one each break one condition.
        QTest::newRow("F10 edit") << int(Qt::Key_F10) << base::RecordState::Edit << false << true;
        QTest::newRow("F10 read-only edit") << int(Qt::Key_F10) << base::RecordState::Edit << true << false;
        QTest::newRow("F8 browse") << int(Qt::Key_F8) << base::RecordState::Browse << false << true;
        QTest::newRow("F8 insert") << int(Qt::Key_F8) << base::RecordState::Insert << false << false;
        QTest::newRow("F8 read-only") << int(Qt::Key_F8) << base::RecordState::Browse << true << false;
        // Read-only stops F1, F8 and F10, but F5 still acts.
        QTest::newRow("F5 read-only") << int(Qt::Key_F5) << base::RecordState::Browse << true << true;
        QTest::newRow("F6 browse") << int(Qt::Key_F6) << base::RecordState::Browse << false << true;
        QTest::newRow("F7 browse") << int(Qt::Key_F7) << base::RecordState::Browse << false << true;
    }

    void keysActOnlyWhileEnabled()
    {
        QFETCH(int, key);
        QFETCH(base::RecordState, state);
        QFETCH(bool, readOnly);
        QFETCH(bool, acts);
        Window w;
        w.column->setState(state);
        w.column->setReadOnly(readOnly);
        QSignalSpy n(w.column, &RecordCommandColumn::newRequested);
        QSignalSpy s(w.column, &RecordCommandColumn::saveRequested);
        QSignalSpy p(w.column, &RecordCommandColumn::previousRequested);
        QSignalSpy x(w.column, &RecordCommandColumn::nextRequested);
        QSignalSpy f(w.column, &RecordCommandColumn::searchRequested);
        QSignalSpy d(w.column, &RecordCommandColumn::deleteRequested);
        // The key is typed in the window's edit, not on the column: it works anywhere in the window.
        QTest::keyClick(w.edit, Qt::Key(key));
        // Adds up all six requests, so a key that fired two signals would fail as well as one that
        // fired none.
        const int total = n.count() + s.count() + p.count() + x.count() + f.count() + d.count();
        QCOMPARE(total, acts ? 1 : 0);
    }

    // A record window is a dialog: Enter on a check box of the record must not press a command.
    void enterOnACheckBoxPressesNoCommand()
    {
        Window w;
        auto *box = new QCheckBox(u"choice"_s, &w.dialog);
        w.dialog.layout()->addWidget(box);
        // The dialog is already visible, so a child added now is shown explicitly before it takes
        // the focus.
        box->show();
        QSignalSpy added(w.column, &RecordCommandColumn::newRequested);
        box->setFocus();
        // A check box does not use Return, so the key goes up to the dialog, and QDialog would
        // click its default button if it had one.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(added.count(), 0);
        // Return must not close the window either.
        QVERIFY(w.dialog.isVisible());
    }

    void searchKeyDoesNothingWithoutSearch()
    {
        Window w;
        // Turns off both the key and the button, which are checked separately below.
        w.column->setHasSearch(false);
        QSignalSpy f(w.column, &RecordCommandColumn::searchRequested);
        QTest::keyClick(w.edit, Qt::Key_F7);
        QCOMPARE(f.count(), 0);
        QVERIFY(!w.column->button(base::RecordCommands::Search)->isEnabled());
    }

    void leavingAnEditedRecordAsks_data()
    {
        QTest::addColumn<base::RecordState>("state");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("moves");
        // The answer is "no" here, so a question asked by mistake would also stop the move.
        QTest::newRow("browse: no question") << base::RecordState::Browse << false << 0 << 1;
        QTest::newRow("edit, yes") << base::RecordState::Edit << true << 1 << 1;
        QTest::newRow("edit, no") << base::RecordState::Edit << false << 1 << 0;
        QTest::newRow("insert, no") << base::RecordState::Insert << false << 1 << 0;
    }

    void leavingAnEditedRecordAsks()
    {
        QFETCH(base::RecordState, state);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(int, moves);
        Window w;
        w.answer = answer;
        w.column->setState(state);
        QSignalSpy x(w.column, &RecordCommandColumn::nextRequested);
        // Uses the button rather than a key, so the question is shown to guard clicks too.
        QTest::mouseClick(w.column->button(base::RecordCommands::Next), Qt::LeftButton);
        QCOMPARE(w.questions.size(), questions);
        // first() must not be called on an empty list, so the text is compared only where a
        // question is expected.
        if (questions)
            QCOMPARE(w.questions.first(), u"unsaved?"_s);
        QCOMPARE(x.count(), moves);
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, answer);
        Window w;
        w.answer = answer;
        QSignalSpy d(w.column, &RecordCommandColumn::deleteRequested);
        QTest::keyClick(w.edit, Qt::Key_F8);
        // Comparing the whole list checks the text and also that the question came exactly once.
        QCOMPARE(w.questions, QStringList{u"delete?"_s});
        QCOMPARE(d.count(), answer ? 1 : 0);
    }

    void stateLabelAndCount()
    {
        Window w;
        // The order is browse, edit, insert. The label shows "B" at once, before any setState()
        // call, so a new column starts in browse.
        w.column->setStateTexts(u"B"_s, u"E"_s, u"N"_s);
        // Found by object name, so renaming the label in the column breaks this test.
        auto *label = w.dialog.findChild<QLabel *>(u"StateLbl"_s);
        auto *count = w.dialog.findChild<QLabel *>(u"CNM"_s);
        QVERIFY(label && count);
        QCOMPARE(label->text(), u"B"_s);
        w.column->setState(base::RecordState::Insert);
        QCOMPARE(label->text(), u"N"_s);
        w.column->setState(base::RecordState::Edit);
        QCOMPARE(label->text(), u"E"_s);
        w.column->setCount(12);
        QCOMPARE(count->text(), u"12"_s);
    }

    void followsTheLanguage()
    {
        Window w;
        auto *save = w.dialog.findChild<QPushButton *>(u"ActSaveBtn"_s);
        auto *label = w.dialog.findChild<QLabel *>(u"StateLbl"_s);
        // Applied while the window is open: the same buttons and labels must change their text
        // without being rebuilt.
        app::LanguageManager::apply(app::Language::Hebrew);
        QCOMPARE(save->text(), u"שמירה"_s);
        QCOMPARE(label->text(), u"עיון"_s);
        QCOMPARE(w.dialog.layoutDirection(), Qt::RightToLeft);
        // The column mirrors: in Hebrew it stands left of the edit.
        w.dialog.layout()->activate();
        // The new direction takes effect in the geometry only after a layout pass, which
        // activate() above forces.
        QVERIFY(w.column->geometry().right() < w.edit->geometry().left());
        app::LanguageManager::apply(app::Language::Arabic);
        QCOMPARE(save->text(), u"حفظ"_s);
        // Hebrew already set this direction, so here the check is that Arabic keeps it.
        QCOMPARE(w.dialog.layoutDirection(), Qt::RightToLeft);
        app::LanguageManager::apply(app::Language::English);
        QCOMPARE(save->text(), u"Save"_s);
        QCOMPARE(w.dialog.layoutDirection(), Qt::LeftToRight);
        w.dialog.layout()->activate();
        // Back in left-to-right the column must return to the right of the edit, again measured
        // after a forced layout pass.
        QVERIFY(w.column->geometry().left() > w.edit->geometry().right());
    }
};

QTEST_MAIN(TestRecordCommandColumn)
#include "test_record_command_column.moc"
