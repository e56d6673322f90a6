/*
 * Answers from state, read-only flag and search flag whether a command is enabled.
 */
#include "base/RecordCommands.h"

namespace base {

bool RecordCommands::isEnabled(Command command) const
{
    switch (command) {
    case New:
        return !m_readOnly && m_state != RecordState::Insert;
    case Save:
        return !m_readOnly && m_state != RecordState::Browse;
    case Delete:
        return !m_readOnly && m_state != RecordState::Insert;
    case Previous:
    case Next:
        return true;
    case Search:
        return m_hasSearch;
    }
    // Reached only by a value outside the enum.
    return false;
}

} // namespace base
