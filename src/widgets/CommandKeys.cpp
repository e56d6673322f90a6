#include "widgets/CommandKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace widgets {

namespace {

constexpr char kKeyProperty[] = "bwCommandKey";
constexpr int kFocusPen = 2;

// The key's own name, without modifiers: arrows as arrows, the rest as printed on most keyboards.
QString keyName(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return u"\u2191"_s;
    case Qt::Key_Down:
        return u"\u2193"_s;
    case Qt::Key_Left:
        return u"\u2190"_s;
    case Qt::Key_Right:
        return u"\u2192"_s;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QCoreApplication::translate("widgets::CommandKeys", "Enter");
    case Qt::Key_Escape:
        return QCoreApplication::translate("widgets::CommandKeys", "Esc");
    case Qt::Key_Delete:
        return QCoreApplication::translate("widgets::CommandKeys", "Del");
    case Qt::Key_Insert:
        return QCoreApplication::translate("widgets::CommandKeys", "Ins");
    case Qt::Key_PageUp:
        return QCoreApplication::translate("widgets::CommandKeys", "PgUp");
    case Qt::Key_PageDown:
        return QCoreApplication::translate("widgets::CommandKeys", "PgDn");
    case Qt::Key_Home:
        return QCoreApplication::translate("widgets::CommandKeys", "Home");
    case Qt::Key_End:
        return QCoreApplication::translate("widgets::CommandKeys", "End");
    case Qt::Key_Space:
        return QCoreApplication::translate("widgets::CommandKeys", "Space");
    default:
        return QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

// Draws the key in front of a button's caption and a clear frame around the control that has the
// keyboard focus (the base style's own focus hint is too faint to follow by eye).
class KeyboardStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButtonLabel || element == CE_ToolButtonLabel) {
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            const QString key = button ? CommandKeys::keyText(CommandKeys::keyOf(button)) : QString();
            if (!key.isEmpty()) {
                if (const auto *opt = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                    QStyleOptionButton keyed(*opt);
                    keyed.text = withKey(key, opt->text);
                    QProxyStyle::drawControl(element, &keyed, painter, widget);
                    return;
                }
                if (const auto *opt = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
                    QStyleOptionToolButton keyed(*opt);
                    keyed.text = withKey(key, opt->text);
                    QProxyStyle::drawControl(element, &keyed, painter, widget);
                    return;
                }
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton)
            drawFocusFrame(option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox || control == CC_SpinBox || control == CC_ToolButton)
            drawFocusFrame(option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView *>(widget)) {
            // The current cell of a grid: a solid frame instead of a dotted one.
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::Highlight).darker(130), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && widget &&
            !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()) &&
            !qobject_cast<const QComboBox *>(widget->parentWidget()))
            drawFocusFrame(option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_PushButton || type == CT_ToolButton) {
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            const QString key = button ? CommandKeys::keyText(CommandKeys::keyOf(button)) : QString();
            if (!key.isEmpty()) {
                const QString caption = button->text();
                const QFontMetrics &fm = option->fontMetrics;
                s.rwidth() += fm.horizontalAdvance(withKey(key, caption)) - fm.horizontalAdvance(caption);
            }
        }
        return s;
    }

private:
    static QString withKey(const QString &key, const QString &caption)
    {
        if (caption.isEmpty())
            return key;
        // The key reads left to right as one piece on a right-to-left button too: "Ctrl+↑" would
        // otherwise be drawn as "↑+Ctrl", and a Latin caption ("R") would take the key's side.
        const QString isolated = u'\u2066' + key + u'\u2069';
        //: How a button shows its key and its caption: %1 the key (F10), %2 the caption (Save).
        return QCoreApplication::translate("widgets::CommandKeys", "%1  %2").arg(isolated, caption);
    }

    static void drawFocusFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget)
    {
        if (!widget || !(option->state & State_HasFocus) || !widget->hasFocus())
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(option->palette.color(QPalette::Highlight).darker(120), kFocusPen);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// Enter presses the focused button; focus goes back where it was when a dialog closes.
class KeyboardFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return pressFocusedButton(watched, static_cast<QKeyEvent *>(event));
        case QEvent::ShortcutOverride:
            return isButtonKey(watched, static_cast<QKeyEvent *>(event));
        case QEvent::Show:
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
                QWidget *from = QApplication::focusWidget();
                if (from && from->window() != dialog)
                    m_cameFrom.insert(dialog, from);
            }
            break;
        case QEvent::Hide:
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
                giveFocusBack(dialog);
            break;
        case QEvent::Destroy:
            m_cameFrom.remove(watched);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool pressFocusedButton(QObject *watched, const QKeyEvent *key)
    {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        // Check boxes and radio buttons keep Space; Enter on them is left to the window.
        if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)))
            return false;
        if (!button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }

    // Under some key schemes a text field claims Ctrl+letters of its own (on X11 Ctrl+E is end of line,
    // Ctrl+U deletes the line). A key that a button of the window shows goes to the button: the field
    // never sees the claim, so the window's shortcut runs. The editing keys are never button keys.
    static bool isButtonKey(QObject *watched, const QKeyEvent *key)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || key->modifiers() != Qt::ControlModifier || key->key() < Qt::Key_A ||
            key->key() > Qt::Key_Z)
            return false;
        if (QList<int>{Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Y, Qt::Key_Z}.contains(key->key()))
            return false;
        const QKeySequence pressed(key->keyCombination());
        QWidget *window = widget->window();
        const auto buttons = window->findChildren<QAbstractButton *>();
        return std::any_of(buttons.cbegin(), buttons.cend(), [&](const QAbstractButton *b) {
            return b->window() == window && b->isVisible() && b->isEnabled() &&
                   CommandKeys::keyOf(b) == pressed;
        });
    }

    void giveFocusBack(QDialog *dialog)
    {
        const QPointer<QWidget> from = m_cameFrom.take(dialog);
        if (!from || !from->isVisible() || !from->isEnabled())
            return;
        // Another window the dialog's work opened keeps the keyboard.
        QWidget *active = QApplication::activeWindow();
        if (active && active != dialog && active != from->window())
            return;
        from->window()->activateWindow();
        from->setFocus(Qt::ActiveWindowFocusReason);
    }

    QHash<QObject *, QPointer<QWidget>> m_cameFrom;
};

} // namespace

void CommandKeys::showKey(QAbstractButton *button, const QKeySequence &key)
{
    button->setProperty(kKeyProperty, key);
    // The caption got wider: let the layout ask the button's size again.
    const QString text = button->text();
    button->setText(text + u' ');
    button->setText(text);
}

void CommandKeys::bind(QAbstractButton *button, const QKeySequence &key)
{
    showKey(button, key);
    // The shortcut belongs to the button: Qt runs it only while the button is visible and enabled, and
    // only in the button's window.
    auto *shortcut = new QShortcut(key, button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && button->isVisible())
            button->click();
    });
}

QKeySequence CommandKeys::keyOf(const QAbstractButton *button)
{
    return button->property(kKeyProperty).value<QKeySequence>();
}

QString CommandKeys::keyText(const QKeySequence &key)
{
    if (key.isEmpty())
        return {};
    const QKeyCombination combination = key[0];
    QStringList parts;
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        parts << QCoreApplication::translate("widgets::CommandKeys", "Ctrl");
    if (mods & Qt::AltModifier)
        parts << QCoreApplication::translate("widgets::CommandKeys", "Alt");
    if (mods & Qt::ShiftModifier)
        parts << QCoreApplication::translate("widgets::CommandKeys", "Shift");
    parts << keyName(combination.key());
    return parts.join(u'+');
}

QString CommandKeys::shownText(const QAbstractButton *button)
{
    const QString key = keyText(keyOf(button));
    if (key.isEmpty())
        return button->text();
    if (button->text().isEmpty())
        return key;
    return QCoreApplication::translate("widgets::CommandKeys", "%1  %2").arg(key, button->text());
}

void CommandKeys::install(QApplication *app)
{
    if (app->property("bwKeyboard").toBool())
        return;
    app->setProperty("bwKeyboard", true);
    auto *style = new KeyboardStyle(QApplication::style()->name());
    QApplication::setStyle(style);
    app->installEventFilter(new KeyboardFilter(app));
}

} // namespace widgets
