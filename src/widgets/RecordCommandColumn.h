#pragma once

#include "base/RecordCommands.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace widgets {

// The command column of a record window (customers, suppliers, users, purchases, orders):
// New F1, Save F10, Previous F5, Next F6, Search F7, Delete F8, the state label `StateLbl`
// and the count label `CNM`. The keys work anywhere in the window, each only while its button is enabled.
//
//   auto *cmds = new widgets::RecordCommandColumn(this);   // `this` is the window; put cmds in a layout
//   cmds->setStateTexts(tr("Browse"), tr("Edit"), tr("New"));      // the window's own texts
//   cmds->setUnsavedQuestion(tr("Data been changed but NOT saved, do you want to continue?"));
//   cmds->setDeleteQuestion(tr("Do really want to delete current record?"));
//   cmds->setReadOnly(right == u'1');                      // New, Save, Delete stay disabled
//   connect(cmds, &RecordCommandColumn::newRequested, this, &MyForm::addRecord);
//   ... after every state or data change: cmds->setState(base::RecordState::Edit); cmds->setCount(n);
//
// New, Previous and Next ask the unsaved-changes question first while the state is Edit or New;
// their signal is emitted only when the answer is Yes (the window then drops its pending changes).
// Delete asks the delete confirmation; deleteRequested is emitted only on Yes. Save and Search emit at once.
// The buttons keep the common object names (AcNewBtn, ActSaveBtn, PriorBtn, NextBtn, AcSearchBtn, AcDelBtn);
// a window whose names differ renames them through button().
class RecordCommandColumn final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordCommandColumn)

public:
    explicit RecordCommandColumn(QWidget *window);

    void setState(base::RecordState state);
    base::RecordState state() const { return m_commands.state(); }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_commands.isReadOnly(); }
    void setHasSearch(bool on);
    void setCount(int count);

    void setStateTexts(const QString &browse, const QString &edit, const QString &insert);
    // Captions over the state and the count labels; an empty one is not shown.
    void setCaptions(const QString &state, const QString &count);
    void setUnsavedQuestion(const QString &text) { m_unsavedQuestion = text; }
    void setDeleteQuestion(const QString &text) { m_deleteQuestion = text; }

    QPushButton *button(base::RecordCommands::Command command) const { return m_buttons[command]; }
    QLabel *stateLabel() const { return StateLbl; }
    QLabel *countLabel() const { return CNM; }

    // Runs a command as its button or key would; does nothing while its button is disabled.
    void trigger(base::RecordCommands::Command command);

    // For windows that ask the same question before their own leaving actions (closing, searching).
    // True when the record may be left: browsing, or the user answered Yes.
    bool confirmLeave();

Q_SIGNALS:
    void newRequested();
    void saveRequested();
    void previousRequested();
    void nextRequested();
    void searchRequested();
    void deleteRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void retranslate();
    bool ask(const QString &question);

    base::RecordCommands m_commands;
    std::array<QPushButton *, base::RecordCommands::CommandCount> m_buttons{};
    QLabel *StateLbl = nullptr;
    QLabel *CNM = nullptr;
    QLabel *m_stateCaption = nullptr;
    QLabel *m_countCaption = nullptr;
    QString m_browseText;
    QString m_editText;
    QString m_insertText;
    bool m_ownStateTexts = false;
    QString m_unsavedQuestion;
    QString m_deleteQuestion;
    int m_count = 0;
};

} // namespace widgets
