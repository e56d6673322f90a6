/*
 * Builds a column of command buttons with a state and a count label, and turns clicks, keys and
 * direct calls into request signals. All of these go through trigger(), which checks that the
 * command is enabled, asks a question where one is needed and then emits; the work itself is left
 * to whoever is connected. Which commands are enabled is decided by m_commands. The setters for
 * state, read-only and search change it and then call refresh(), which copies the result to the
 * buttons and the state label.
 */
#include "widgets/RecordCommandColumn.h"

#include "widgets/CommandKeys.h"

#include "widgets/Messages.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace widgets {

namespace {
// One row per command. The name is a plain UTF-16 pointer so that the table can be constexpr; it
// becomes a QString when the button is made.
struct CommandInfo
{
    base::RecordCommands::Command command;
    const char16_t *objectName;
    Qt::Key key;
};

// Top to bottom as the column shows them.
constexpr CommandInfo kCommands[] = {
    {base::RecordCommands::New, u"AcNewBtn", Qt::Key_F1},
    {base::RecordCommands::Save, u"ActSaveBtn", Qt::Key_F10},
    {base::RecordCommands::Previous, u"PriorBtn", Qt::Key_F5},
    {base::RecordCommands::Next, u"NextBtn", Qt::Key_F6},
    {base::RecordCommands::Search, u"AcSearchBtn", Qt::Key_F7},
    {base::RecordCommands::Delete, u"AcDelBtn", Qt::Key_F8},
};
} // namespace

RecordCommandColumn::RecordCommandColumn(QWidget *window) : QWidget(window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &info : kCommands) {
        auto *btn = new QPushButton(this);
        btn->setObjectName(QString::fromUtf16(info.objectName));
        btn->setMinimumHeight(32);
        // Reached by Tab but not focused by a click, so clicking Save leaves the focus in the
        // field being edited.
        btn->setFocusPolicy(Qt::TabFocus);
        // Not a dialog's default: Enter on a radio or check box of the record must not press New.
        // Enter on the focused button still presses it (the application's keyboard filter).
        btn->setAutoDefault(false);
        // Indexed by the command's value, not by its place in the column. refresh() uses every
        // slot without a null check, so a new command needs a row in kCommands too.
        m_buttons[info.command] = btn;
        layout->addWidget(btn);
        // The command is captured by value because the loop variable is gone by the time a click
        // comes.
        connect(btn, &QPushButton::clicked, this, [this, c = info.command] { trigger(c); });
        // The keys act anywhere in the window, and only while the button is enabled.
        CommandKeys::bind(btn, QKeySequence(info.key));
    }
    layout->addSpacing(12);
    m_stateCaption = new QLabel(this);
    m_stateCaption->setObjectName(u"StateCaption"_s);
    m_stateCaption->setAlignment(Qt::AlignCenter);
    // Stays hidden until setCaptions() gives it a text, so an unused caption takes no room in the
    // layout.
    m_stateCaption->hide();
    layout->addWidget(m_stateCaption);
    StateLbl = new QLabel(this);
    StateLbl->setObjectName(u"StateLbl"_s);
    StateLbl->setAlignment(Qt::AlignCenter);
    StateLbl->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(StateLbl);
    m_countCaption = new QLabel(this);
    m_countCaption->setObjectName(u"CountCaption"_s);
    m_countCaption->setAlignment(Qt::AlignCenter);
    m_countCaption->hide();
    layout->addWidget(m_countCaption);
    CNM = new QLabel(this);
    CNM->setObjectName(u"CNM"_s);
    CNM->setAlignment(Qt::AlignCenter);
    layout->addWidget(CNM);
    layout->addStretch(1);

    // Has to come after the buttons and labels are created, since it writes to them through the
    // member pointers.
    retranslate();
    refresh();
}

void RecordCommandColumn::setState(base::RecordState state)
{
    m_commands.setState(state);
    refresh();
}

void RecordCommandColumn::setReadOnly(bool readOnly)
{
    m_commands.setReadOnly(readOnly);
    refresh();
}

void RecordCommandColumn::setHasSearch(bool on)
{
    m_commands.setHasSearch(on);
    refresh();
}

void RecordCommandColumn::setCount(int count)
{
    m_count = count;
    // Formatted by the default locale, so 1234 reads 1,234 under US English.
    CNM->setText(QLocale().toString(count));
}

void RecordCommandColumn::setStateTexts(const QString &browse, const QString &edit, const QString &insert)
{
    m_browseText = browse;
    m_editText = edit;
    m_insertText = insert;
    // From here on retranslate() leaves the three state texts alone; after a language change the
    // window has to set them again itself.
    m_ownStateTexts = true;
    refresh();
}

void RecordCommandColumn::setCaptions(const QString &state, const QString &count)
{
    m_stateCaption->setText(state);
    m_stateCaption->setVisible(!state.isEmpty());
    m_countCaption->setText(count);
    m_countCaption->setVisible(!count.isEmpty());
}

void RecordCommandColumn::trigger(base::RecordCommands::Command command)
{
    QPushButton *btn = m_buttons[command];
    // A direct call can arrive while the button is disabled, which a click cannot. The button is
    // checked as well as the rules, so one disabled by the window or through a disabled parent
    // also refuses. Such a manual disabling of the button itself lasts only until the next
    // refresh().
    if (!btn->isEnabled() || !m_commands.isEnabled(command))
        return;
    switch (command) {
    case base::RecordCommands::New:
        if (confirmLeave())
            Q_EMIT newRequested();
        break;
    case base::RecordCommands::Previous:
        if (confirmLeave())
            Q_EMIT previousRequested();
        break;
    case base::RecordCommands::Next:
        if (confirmLeave())
            Q_EMIT nextRequested();
        break;
    case base::RecordCommands::Save:
        Q_EMIT saveRequested();
        break;
    case base::RecordCommands::Search:
        Q_EMIT searchRequested();
        break;
    case base::RecordCommands::Delete:
        // The question is asked whatever the state, unlike the leaving question, which depends on
        // m_commands.
        if (ask(m_deleteQuestion))
            Q_EMIT deleteRequested();
        break;
    }
}

bool RecordCommandColumn::confirmLeave()
{
    // The short circuit means no box appears when there is nothing to lose; the result is then
    // true at once.
    return !m_commands.mustAskBeforeLeaving() || ask(m_unsavedQuestion);
}

bool RecordCommandColumn::ask(const QString &question)
{
    // The box is parented to the whole window rather than to this column.
    return Messages::ask(window(), question);
}

void RecordCommandColumn::refresh()
{
    // Relies on the command values running from 0 to CommandCount - 1 without gaps.
    for (int c = 0; c < base::RecordCommands::CommandCount; ++c)
        m_buttons[c]->setEnabled(m_commands.isEnabled(base::RecordCommands::Command(c)));
    switch (m_commands.state()) {
    case base::RecordState::Browse:
        StateLbl->setText(m_browseText);
        break;
    case base::RecordState::Edit:
        StateLbl->setText(m_editText);
        break;
    case base::RecordState::Insert:
        StateLbl->setText(m_insertText);
        break;
    }
}

// Sets the texts at construction and again on each language change. The captions and both
// questions come from the window and are not touched here.
void RecordCommandColumn::retranslate()
{
    m_buttons[base::RecordCommands::New]->setText(tr("New"));
    m_buttons[base::RecordCommands::New]->setToolTip(tr("New - (F1)"));
    m_buttons[base::RecordCommands::Save]->setText(tr("Save"));
    m_buttons[base::RecordCommands::Save]->setToolTip(tr("Save - (F10)"));
    m_buttons[base::RecordCommands::Previous]->setText(tr("Previous"));
    m_buttons[base::RecordCommands::Previous]->setToolTip(tr("Previous - (F5)"));
    m_buttons[base::RecordCommands::Next]->setText(tr("Next"));
    m_buttons[base::RecordCommands::Next]->setToolTip(tr("Next - (F6)"));
    m_buttons[base::RecordCommands::Search]->setText(tr("Search"));
    m_buttons[base::RecordCommands::Search]->setToolTip(tr("Search - (F7)"));
    m_buttons[base::RecordCommands::Delete]->setText(tr("Delete"));
    m_buttons[base::RecordCommands::Delete]->setToolTip(tr("Delete - (F8)"));
    if (!m_ownStateTexts) {
        m_browseText = tr("Browse");
        m_editText = tr("Edit");
        // The second argument is a disambiguation, letting translators word this state differently
        // from the New button.
        m_insertText = tr("New", "editing state");
    }
    // The state label holds a copy of its text, so it must be written again after the texts
    // change.
    refresh();
}

void RecordCommandColumn::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace widgets
