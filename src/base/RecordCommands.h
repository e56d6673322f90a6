#pragma once

#include <QtGlobal>

namespace base {

// The editing state of a record window.
enum class RecordState { Browse, Edit, Insert };

// Which commands of a record window's command column are enabled, by editing state and rights.
// Plain logic without widgets; RecordCommandColumn shows it.
//   Browse: New, Previous, Next, Search, Delete; Save disabled.
//   Edit:   everything.
//   Insert: Save, Previous, Next, Search; New and Delete disabled.
//   Read-only (right "1"): New, Save and Delete are always disabled.
class RecordCommands final
{
public:
    enum Command { New, Save, Previous, Next, Search, Delete };
    static constexpr int CommandCount = 6;

    RecordState state() const { return m_state; }
    void setState(RecordState state) { m_state = state; }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // A window without a search command (suppliers) or whose search never acts.
    bool hasSearch() const { return m_hasSearch; }
    void setHasSearch(bool on) { m_hasSearch = on; }

    bool isEnabled(Command command) const;

    // Leaving the current record (New, Previous, Next) first asks the unsaved-changes question
    // while the record is being edited or inserted.
    bool mustAskBeforeLeaving() const { return m_state != RecordState::Browse; }

private:
    RecordState m_state = RecordState::Browse;
    bool m_readOnly = false;
    bool m_hasSearch = true;
};

} // namespace base
