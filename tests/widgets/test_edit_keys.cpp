/*
 * Checks that Return and the keypad's Enter move the focus forward through a dialog's edits, and
 * Esc moves it back without closing the dialog. The keys go first to a line edit, then to a spin
 * box and then to another line edit, so both kinds of field are passed.
 */
#include "widgets/EditKeys.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class TestEditKeys final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterAndEscMove()
    {
        QDialog dlg;
        auto *layout = new QVBoxLayout(&dlg);
        auto *a = new QLineEdit(u"first"_s, &dlg);
        auto *b = new QSpinBox(&dlg);
        auto *c = new QLineEdit(u"third"_s, &dlg);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->addWidget(c);
        widgets::EditKeys::install(&dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        // A spin box takes the focus for its inner line edit, so the box itself is the focus
        // widget.
        QCOMPARE(QApplication::focusWidget(), b->findChild<QLineEdit *>() ? static_cast<QWidget *>(b) : b);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), c);
        // Entering an edit selects its whole text.
        QTRY_COMPARE(c->selectedText(), u"third"_s);
        // Esc goes back and does not close the window.
        QTest::keyClick(c, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), b);
        QVERIFY(dlg.isVisible());
    }
};

QTEST_MAIN(TestEditKeys)
#include "test_edit_keys.moc"
