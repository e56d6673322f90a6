#pragma once

#include "db/AccountRepository.h"
#include "masterdata/AccountFields.h"
#include "masterdata/SitesList.h"
#include "widgets/RecordCommands.h"

#include <QObject>

namespace db {
class Database;
}

namespace masterdata {

using widgets::RecordState;

// The record logic of the customer and supplier forms: browsing in key order, new/edit/save/delete,
// the key jump of a new customer and the customer's site list. Suppliers differ only in the table,
// the e-mail width and having no sites and no key jump.
class AccountEditor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountEditor)

public:
    AccountEditor(db::Database &db, db::AccountKind kind, QObject *parent = nullptr);

    db::AccountKind kind() const { return m_repo.kind(); }
    bool hasSites() const { return kind() == db::AccountKind::Customer; }
    RecordState state() const { return m_state; }
    bool hasRecord() const { return m_hasRecord; }
    const db::Account &current() const { return m_current; }
    SitesList *sites() { return &m_sites; }
    qint64 count();

    // Shows the last record (highest key), or an empty form when there is none.
    void open();
    // Moves to the record with that key; false when there is none.
    bool moveTo(qint64 key);
    void markEdited();
    // Drops pending changes and shows the saved record again.
    void cancel();
    // A blank new record (the caller asked about unsaved changes first).
    void newRecord();
    // Leaving the key field of a new customer: when that key exists, the new record is dropped and
    // the existing customer shown. Returns true when it jumped.
    bool keyLeft(const QString &keyText);

    // Checks every field and writes the record; returns a message for bad input (nothing written).
    // A database failure (duplicate key) throws db::DbError and the record stays as it was.
    QString save(const AccountFields &fields);
    // Previous / next record in key order; pending changes are dropped. False at either end.
    bool prior();
    bool next();
    void remove();

    int addSite(const Site &site);
    void changeSite(int row, const Site &site);
    void removeSite(int row);

    // Phone numbers are stored as numbers and shown with leading zeros.
    static QString phoneText(const std::optional<qint64> &v, int digits);
    static QString numberText(const std::optional<qint64> &v);
    // The fields of a record as the form shows them.
    static AccountFields fieldsOf(const db::Account &a);
    // Checks typed fields against the table's widths and kinds; empty message when good.
    QString parse(const AccountFields &fields, db::Account *out) const;

signals:
    void stateChanged();
    void recordChanged();

private:
    void setState(RecordState s);
    void show(const db::Account &a);
    void showEmpty();

    db::AccountRepository m_repo;
    SitesList m_sites;
    db::Account m_current;
    bool m_hasRecord = false;
    RecordState m_state = RecordState::Browse;
};

} // namespace masterdata
