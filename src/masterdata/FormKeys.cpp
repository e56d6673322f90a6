#include "masterdata/FormKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace masterdata {

FormKeys::FormKeys(QObject *parent) : QObject(parent) {}

void FormKeys::add(QWidget *edit)
{
    edit->installEventFilter(this);
}

bool FormKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &tab);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::sendEvent(w, &backtab);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        if (auto *line = qobject_cast<QLineEdit *>(w)) {
            // After the click has placed the cursor.
            QTimer::singleShot(0, line, &QLineEdit::selectAll);
        }
        return false;
    default:
        return false;
    }
}

} // namespace masterdata
