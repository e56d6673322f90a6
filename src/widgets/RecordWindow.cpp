#include "widgets/RecordWindow.h"

#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace widgets {

namespace {

// Shows the focused row of a grid: a grid entered by keyboard with no current row gets its first one.
class GridFocus final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *grid = static_cast<QAbstractItemView *>(watched);
            if (grid->model() && !grid->currentIndex().isValid() && grid->model()->rowCount() > 0)
                grid->setCurrentIndex(grid->model()->index(0, 0));
        }
        return false;
    }
};

} // namespace

RecordWindow::RecordWindow(QWidget *parent) : QDialog(parent)
{
    m_commands = new RecordCommandColumn(this);
    connect(m_commands, &RecordCommandColumn::previousRequested, this, &RecordWindow::onPrior);
    connect(m_commands, &RecordCommandColumn::nextRequested, this, &RecordWindow::onNext);
}

RecordWindow::~RecordWindow() = default;

void RecordWindow::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_commands->setReadOnly(readOnly);
    if (m_navigator)
        m_navigator->setReadOnly(readOnly);
    refreshState();
}

void RecordWindow::watchEdits(const QList<QLineEdit *> &edits)
{
    for (QLineEdit *e : edits)
        connect(e, &QLineEdit::textEdited, this, &RecordWindow::fieldEdited);
}

void RecordWindow::watchEdits(QPlainTextEdit *memo)
{
    connect(memo, &QPlainTextEdit::textChanged, this, &RecordWindow::fieldEdited);
}

void RecordWindow::prepareGrid(QAbstractItemView *grid)
{
    grid->setTabKeyNavigation(false);
    grid->installEventFilter(new GridFocus(grid));
}

void RecordWindow::fieldEdited()
{
    if (m_loading || !m_navigator)
        return;
    m_navigator->markEdited();
    refreshState();
}

void RecordWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_navigator.reset();
    Messages::guard(this, [this] {
        m_navigator = createNavigator();
        m_navigator->setReadOnly(m_readOnly);
        m_navigator->open();
    });
    showRecord();
    if (QWidget *first = firstField())
        focusField(first);
}

void RecordWindow::showRecord()
{
    if (!m_navigator)
        return;
    m_loading = true;
    fillFields();
    m_loading = false;
    refreshState();
}

void RecordWindow::refreshState()
{
    if (!m_navigator)
        return;
    m_commands->setState(m_navigator->state());
    qint64 count = 0;
    Messages::guard(this, [&] { count = m_navigator->count(); });
    m_commands->setCount(int(count));
    updateControls();
}

void RecordWindow::onPrior()
{
    if (m_navigator)
        Messages::guard(this, [this] { m_navigator->prior(); });
    showRecord();
}

void RecordWindow::onNext()
{
    if (m_navigator)
        Messages::guard(this, [this] { m_navigator->next(); });
    showRecord();
}

void RecordWindow::warnAbout(const QString &field, const QString &text)
{
    Messages::warning(this, text);
    if (QWidget *w = m_fields.value(field))
        focusField(w);
}

void RecordWindow::focusField(QWidget *field)
{
    if (!field || !field->isEnabled())
        return;
    // After a message box or a lookup closes, the window takes the keyboard back (its F-keys work only
    // while it is the active window, and not every desktop gives it back by itself).
    field->window()->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
}

// Esc that reaches the window (from a button, a grid or the first field) lands here, as the close button
// does.
void RecordWindow::reject()
{
    // Closing with unsaved changes asks the same question as leaving the record; No keeps it open.
    if (m_navigator && !m_commands->confirmLeave())
        return;
    if (m_navigator)
        Messages::guard(this, [this] { m_navigator->cancel(); });
    QDialog::reject();
}

} // namespace widgets
