#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QApplication;

namespace widgets {

// Keys of command buttons, and the program's keyboard behaviour as a whole.
//
//   widgets::CommandKeys::bind(PrintsBtn, Qt::Key_F12);           // F12 clicks it anywhere in its window
//   widgets::CommandKeys::bind(RowUpBtn, QKeySequence(Qt::CTRL | Qt::Key_Up));
//
// The key acts only while the button is visible and enabled, in the button's own window. The button's
// text stays the plain caption (retranslate() sets it as before); the style draws the key in front of
// it ("F12  Print"), so the key is on screen in every language without a second caption to translate.
// Keys are layout-independent (function keys, Ctrl+letter) so they work under a Hebrew or Arabic layout.
class CommandKeys final
{
public:
    static void bind(QAbstractButton *button, const QKeySequence &key);
    // Shows a key that the window already handles itself (Esc closes a dialog, so its Close button shows
    // "Esc"); no shortcut is made.
    static void showKey(QAbstractButton *button, const QKeySequence &key);
    // The key bound to the button; empty when none.
    static QKeySequence keyOf(const QAbstractButton *button);
    // The key as shown on screen: "F10", "Ctrl+Up"; the modifier and key names are translated.
    static QString keyText(const QKeySequence &key);
    // What the button shows: the key, then the caption (the caption alone without a key).
    static QString shownText(const QAbstractButton *button);

    // Application-wide: the style that shows keys on buttons and a clear focus frame on every control,
    // Enter (and keypad Enter) presses the focused button, and the keyboard focus returns to the field it
    // came from when a dialog or message closes (also without a window manager). Call once after the
    // application object exists; tests that check keyboard behaviour call it too.
    static void install(QApplication *app);
};

} // namespace widgets
