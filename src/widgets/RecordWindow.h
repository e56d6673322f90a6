#pragma once

#include "base/RecordNavigator.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QAbstractItemView;
class QLineEdit;
class QPlainTextEdit;

namespace widgets {

class RecordCommandColumn;

// The window half of every record window (customers, suppliers, purchases, orders): the command
// column, the navigator made on each showing, Previous/Next, the state and count, read-only mode,
// the unsaved-changes question on closing (the close button and Esc alike), the focus after a message
// or a search, and the keys of its edits and grids. A subclass builds its controls, then:
//   watchEdits({NameEdit, PhoneEdit}); watchEdits(MemoEdit); setFieldWidget(u"name"_s, NameEdit);
//   connect(commands(), &RecordCommandColumn::saveRequested, this, &MyForm::onSave);
// and implements createNavigator(), fillFields() and updateControls().
class RecordWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordWindow)

public:
    ~RecordWindow() override;

    // Right "1": the commands that add, change or delete stay disabled.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    RecordCommandColumn *commands() const { return m_commands; }

    void reject() override;

protected:
    explicit RecordWindow(QWidget *parent);

    // Made afresh on every showing, on the window's database (a failure is shown, the window stays empty).
    virtual std::unique_ptr<base::RecordNavigator> createNavigator() = 0;
    // Shows the navigator's current record in the controls (typed changes are not watched meanwhile).
    virtual void fillFields() = 0;
    // Enables the controls for the state and rights; called after every change of state or record.
    virtual void updateControls() {}
    // The first field of a record, where the focus goes after showing, New or a search.
    virtual QWidget *firstField() const = 0;

    base::RecordNavigator *navigator() const { return m_navigator.get(); }
    bool isLoading() const { return m_loading; }
    // Fields whose typed changes turn Browse into Edit.
    void watchEdits(const QList<QLineEdit *> &edits);
    void watchEdits(QPlainTextEdit *memo);
    // Tab leaves the grid instead of walking its cells, and the focused row is always shown.
    static void prepareGrid(QAbstractItemView *grid);

    // Record data of the navigator into the controls, then the state.
    void showRecord();
    // Command column state and count, then updateControls().
    void refreshState();
    // A validation message; the focus goes to the field it names (a name given by setFieldWidget).
    void warnAbout(const QString &field, const QString &text);
    void setFieldWidget(const QString &field, QWidget *widget) { m_fields.insert(field, widget); }
    // Focus into a field with its text selected, as entering it by keyboard would.
    static void focusField(QWidget *field);

    void showEvent(QShowEvent *event) override;

private:
    void fieldEdited();
    void onPrior();
    void onNext();

    std::unique_ptr<base::RecordNavigator> m_navigator;
    RecordCommandColumn *m_commands = nullptr;
    QHash<QString, QWidget *> m_fields;
    bool m_readOnly = false;
    bool m_loading = false;
};

} // namespace widgets
