#pragma once

#include <QObject>

class QWidget;

namespace masterdata {

// The edit keys of the record windows: Enter moves to the next control, Esc to the previous one, and
// entering or clicking an edit selects its whole text. Multi-line memos keep Enter for new lines.
class FormKeys final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormKeys)

public:
    explicit FormKeys(QObject *parent);
    // Installs the keys on the edit (QLineEdit, editable QComboBox's line edit, or another widget).
    void add(QWidget *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace masterdata
