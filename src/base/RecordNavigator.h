#pragma once

#include "base/RecordCommands.h"

#include <QObject>

#include <optional>

namespace base {

// The record logic every record window shares: one record at a time in key order, its editing state,
// opening on the last record, moving, dropping pending changes, and where to go after a delete.
// A subclass knows its table: it answers the key queries and loads, clears and deletes its own record.
//   class AccountEditor final : public base::RecordNavigator { ... lastKey(), loadRecord(key) ... };
class RecordNavigator : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordNavigator)

public:
    RecordState state() const { return m_state; }
    bool hasRecord() const { return m_hasRecord; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The number of records of the table.
    virtual qint64 count() = 0;

    // Shows the last record (highest key), or an empty form when there is none.
    void open();
    // Moves to the record with that key; false when there is none (nothing changes then).
    bool moveTo(qint64 key);
    // Previous / next record in key order; pending changes are dropped. False at either end.
    bool prior();
    bool next();
    // Drops pending changes and shows the saved record again.
    void cancel();
    // A typed change: browsing a record becomes editing it (never in read-only mode).
    void markEdited();
    // Deletes the shown record and shows the following one, else the one before, else an empty form.
    void remove();

signals:
    void stateChanged();
    void recordChanged();

protected:
    explicit RecordNavigator(QObject *parent = nullptr);

    virtual std::optional<qint64> lastKey() = 0;
    virtual std::optional<qint64> priorKey(qint64 key) = 0;
    virtual std::optional<qint64> nextKey(qint64 key) = 0;
    // Loads the record into the subclass's current record; false when it is gone.
    virtual bool loadRecord(qint64 key) = 0;
    // Empties the subclass's current record.
    virtual void clearRecord() = 0;
    virtual qint64 currentKey() const = 0;
    virtual void removeRecord(qint64 key);
    // After a record (or the empty form) is shown, for what hangs on it (lines, sites).
    virtual void recordShown() {}

    void setState(RecordState s);
    // The current record, just loaded or saved, is shown for browsing.
    void showCurrent();
    // A blank record for insertion; the subclass fills its defaults afterwards.
    void beginInsert();

private:
    void showEmpty();

    bool m_hasRecord = false;
    bool m_readOnly = false;
    RecordState m_state = RecordState::Browse;
};

} // namespace base
