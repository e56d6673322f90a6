/*
 * Moves through records by key and keeps the editing state, while the subclass's virtual functions
 * do the table work. A successful move runs loadRecord and then showCurrent, which sets the flags,
 * emits the signals and calls recordShown last.
 */
#include "base/RecordNavigator.h"

#include <stdexcept>

namespace base {

RecordNavigator::RecordNavigator(QObject *parent) : QObject(parent) {}

void RecordNavigator::setState(RecordState s)
{
    // No signal without a change, so listeners cannot count on stateChanged after every move.
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void RecordNavigator::showCurrent()
{
    // Set before setState, so that a slot on stateChanged already sees the right hasRecord().
    m_hasRecord = true;
    setState(RecordState::Browse);
    emit recordChanged();
    recordShown();
}

void RecordNavigator::showEmpty()
{
    clearRecord();
    m_hasRecord = false;
    setState(RecordState::Browse);
    emit recordChanged();
    recordShown();
}

void RecordNavigator::beginInsert()
{
    clearRecord();
    m_hasRecord = false;
    setState(RecordState::Insert);
    emit recordChanged();
    recordShown();
}

void RecordNavigator::open()
{
    const auto key = lastKey();
    if (!key || !moveTo(*key))
        showEmpty();
}

bool RecordNavigator::moveTo(qint64 key)
{
    if (!loadRecord(key))
        return false;
    showCurrent();
    return true;
}

bool RecordNavigator::prior()
{
    // From an empty or new form, going back leads to the last record; next() has nowhere to go
    // from there.
    const auto key = m_hasRecord ? priorKey(currentKey()) : lastKey();
    if (!key) {
        cancel();
        return false;
    }
    return moveTo(*key);
}

bool RecordNavigator::next()
{
    const auto key = m_hasRecord ? nextKey(currentKey()) : std::nullopt;
    if (!key) {
        cancel();
        return false;
    }
    return moveTo(*key);
}

void RecordNavigator::cancel()
{
    if (m_state == RecordState::Browse)
        return;
    // If the record has gone meanwhile, or an insertion is dropped, the last record is shown.
    if (m_hasRecord && moveTo(currentKey()))
        return;
    open();
}

void RecordNavigator::markEdited()
{
    if (m_readOnly)
        return;
    if (m_state == RecordState::Browse && m_hasRecord)
        setState(RecordState::Edit);
}

void RecordNavigator::remove()
{
    if (!m_hasRecord || m_readOnly)
        return;
    const qint64 key = currentKey();
    // The neighbours are looked up after the delete, so nextKey and priorKey must accept a key
    // that no longer exists.
    removeRecord(key);
    // As a table does after a delete: the following record, else the one before.
    if (const auto n = nextKey(key); n && moveTo(*n))
        return;
    if (const auto p = priorKey(key); p && moveTo(*p))
        return;
    showEmpty();
}

void RecordNavigator::removeRecord(qint64)
{
    // A subclass that allows deleting must override this.
    throw std::logic_error("these records are not deleted here");
}

} // namespace base
