#pragma once

#include <QObject>

class QWidget;

namespace widgets {

// The keys of a record window's edits: Enter moves to the next control, Esc to the previous one
// (in the first field Esc reaches the window, which closes), and entering or clicking an edit selects
// its whole text.
//   widgets::EditKeys::install(this);   // every QLineEdit / QAbstractSpinBox under the window, once built
// Multi-line edits keep Enter for new lines.
class EditKeys final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditKeys)

public:
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EditKeys(QObject *parent) : QObject(parent) {}
};

} // namespace widgets
