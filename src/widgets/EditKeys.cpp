#include "widgets/EditKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace widgets {

namespace {

bool isInputField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

// True when an input field the user can reach comes before `widget` in the window's Tab order.
bool hasFieldBefore(QWidget *widget)
{
    QWidget *window = widget->window();
    for (QWidget *w = widget->previousInFocusChain(); w && w != widget && w != window;
         w = w->previousInFocusChain()) {
        if (w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(window))
            continue;
        if (isInputField(w) &&
            !(qobject_cast<QLineEdit *>(w) && qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
            return true;
    }
    return false;
}

} // namespace

void EditKeys::install(QWidget *window)
{
    auto *filter = new EditKeys(window);
    for (auto *edit : window->findChildren<QLineEdit *>()) {
        // A spin box's own line edit is handled through the spin box.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            continue;
        edit->installEventFilter(filter);
    }
    for (auto *spin : window->findChildren<QAbstractSpinBox *>())
        spin->installEventFilter(filter);
}

bool EditKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        QWidget *window = widget->window();
        // Moving follows the window's Tab order, as Tab and Shift+Tab would.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &tab);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // In the first field there is nowhere to go back to: Esc goes on to the window, which closes.
            if (!hasFieldBefore(widget))
                break;
            QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::sendEvent(window, &backtab);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            QTimer::singleShot(0, spin, &QAbstractSpinBox::selectAll);
        break;
    default:
        break;
    }
    return false;
}

} // namespace widgets
