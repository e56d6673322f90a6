// Keys of command buttons and the program-wide keyboard behaviour: a bound key acts only while its button
// can be clicked, the key is on screen, Enter presses the focused button, and the focus comes back after a
// dialog closes.
#include "widgets/CommandKeys.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using widgets::CommandKeys;

namespace {
// A shown, active dialog with the focus in its edit, a button bound to F12 and one with no key.
// The dialog owns the widgets, so the pointers are good for as long as the Window lives.
struct Window
{
    QDialog dialog;
    QLineEdit *edit = nullptr;
    QPushButton *print = nullptr;
    QPushButton *other = nullptr;

    Window()
    {
        auto *layout = new QVBoxLayout(&dialog);
        edit = new QLineEdit(&dialog);
        print = new QPushButton(u"Print"_s, &dialog);
        // In a QDialog push buttons are auto-default, and Enter would press a focused one by
        // itself. With that off, a click on Enter can only come from CommandKeys.
        print->setAutoDefault(false);
        other = new QPushButton(u"Other"_s, &dialog);
        other->setAutoDefault(false);
        layout->addWidget(edit);
        layout->addWidget(print);
        layout->addWidget(other);
        CommandKeys::bind(print, Qt::Key_F12);
        dialog.show();
        // Focus and shortcuts work only in the active window, so the tests must not go on before
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
    }
};
} // namespace

class TestCommandKeys final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installed once on the application; no Window does it for itself.
    void initTestCase() { CommandKeys::install(qApp); }

    void keyActsOnlyWhileTheButtonCanBeClicked_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("clicks");
        QTest::newRow("enabled, shown") << true << true << 1;
        QTest::newRow("disabled") << false << true << 0;
        QTest::newRow("hidden") << true << false << 0;
    }
    // The button changes after its key was bound and the dialog shown, so its state has to count
    // at the moment of the key press. The key goes to the edit, since it must work from anywhere
    // in the window.
    void keyActsOnlyWhileTheButtonCanBeClicked()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(int, clicks);
        Window w;
        w.print->setEnabled(enabled);
        w.print->setVisible(visible);
        QSignalSpy clicked(w.print, &QPushButton::clicked);
        QTest::keyClick(w.edit, Qt::Key_F12);
        QCOMPARE(clicked.count(), clicks);
    }

    void keyIsShownBesideTheCaption()
    {
        Window w;
        QCOMPARE(CommandKeys::keyOf(w.print), QKeySequence(Qt::Key_F12));
        QVERIFY(CommandKeys::keyOf(w.other).isEmpty());
        QCOMPARE(CommandKeys::shownText(w.print), u"F12  Print"_s);
        QCOMPARE(CommandKeys::shownText(w.other), u"Other"_s);
        // The caption itself stays as the window set it; the button grows to hold the key.
        QCOMPARE(w.print->text(), u"Print"_s);
        // Same caption but no key, so the extra width is the room for "F12".
        QPushButton plain(u"Print"_s);
        QVERIFY(w.print->sizeHint().width() > plain.sizeHint().width());
    }

    void keyTexts_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("function key") << QKeySequence(Qt::Key_F10) << u"F10"_s;
        QTest::newRow("ctrl letter") << QKeySequence(Qt::CTRL | Qt::Key_E) << u"Ctrl+E"_s;
        // Arrows are shown as a sign in place of their name.
        QTest::newRow("arrow") << QKeySequence(Qt::CTRL | Qt::Key_Up) << u"Ctrl+\u2191"_s;
        QTest::newRow("delete") << QKeySequence(Qt::CTRL | Qt::Key_Delete) << u"Ctrl+Del"_s;
        QTest::newRow("none") << QKeySequence() << QString();
    }
    void keyTexts()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, text);
        QCOMPARE(CommandKeys::keyText(key), text);
    }

    void enterPressesTheFocusedButton()
    {
        Window w;
        QSignalSpy clicked(w.other, &QPushButton::clicked);
        w.other->setFocus();
        QTest::keyClick(w.other, Qt::Key_Return);
        // The keypad's Enter is a key of its own and arrives with KeypadModifier, so that modifier
        // has to be let through while Ctrl below is not.
        QTest::keyClick(w.other, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.count(), 2);
        // With a modifier it is not the plain Enter.
        QTest::keyClick(w.other, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(clicked.count(), 2);
        w.other->setEnabled(false);
        QTest::keyClick(w.other, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
    }

    void focusComesBackAfterADialog()
    {
        Window w;
        w.edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.edit);
        QDialog lookup(&w.dialog);
        auto *field = new QLineEdit(&lookup);
        (new QVBoxLayout(&lookup))->addWidget(field);
        // exec() blocks until the dialog closes, so the steps inside it are queued first and run
        // from its event loop; accept() then lets exec() return.
        QTimer::singleShot(0, &lookup, [&] {
            // Activation arrives from the window system some time later, hence the waiting checks
            // here and after exec().
            QTRY_VERIFY(lookup.isActiveWindow());
            // The focus really has to leave the edit, or its return would prove nothing.
            field->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), field);
            lookup.accept();
        });
        lookup.exec();
        QTRY_COMPARE(QApplication::focusWidget(), w.edit);
        QVERIFY(w.dialog.isActiveWindow());
    }
};

QTEST_MAIN(TestCommandKeys)
#include "test_command_keys.moc"
