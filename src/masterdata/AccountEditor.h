#pragma once

#include "base/RecordNavigator.h"
#include "db/AccountRepository.h"
#include "masterdata/AccountFields.h"
#include "masterdata/SitesList.h"

namespace db {
class Database;
}

namespace masterdata {

using base::RecordState;

// The record logic of the customer and supplier forms: browsing in key order, new/edit/save/delete,
// the key jump of a new customer and the customer's site list. Suppliers differ only in the table,
// the e-mail width and having no sites and no key jump.
class AccountEditor final : public base::RecordNavigator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountEditor)

public:
    AccountEditor(db::Database &db, db::AccountKind kind, QObject *parent = nullptr);

    db::AccountKind kind() const { return m_repo.kind(); }
    bool hasSites() const { return kind() == db::AccountKind::Customer; }
    const db::Account &current() const { return m_current; }
    SitesList *sites() { return &m_sites; }
    qint64 count() override;

    // A blank new record (the caller asked about unsaved changes first).
    void newRecord();
    // Leaving the key field of a new customer: when that key exists, the new record is dropped and
    // the existing customer shown. Returns true when it jumped.
    bool keyLeft(const QString &keyText);

    // Checks every field and writes the record; returns a message for bad input (nothing written).
    // A database failure (duplicate key) throws db::DbError and the record stays as it was.
    // `field`, when given, is set to the member of AccountFields the message is about ("key", "phone" ...).
    QString save(const AccountFields &fields, QString *field = nullptr);

    int addSite(const Site &site);
    void changeSite(int row, const Site &site);
    void removeSite(int row);

    static QString numberText(const std::optional<qint64> &v);
    // The fields of a record as the form shows them.
    static AccountFields fieldsOf(const db::Account &a);
    // Checks typed fields against the table's widths and kinds; empty message when good.
    QString parse(const AccountFields &fields, db::Account *out, QString *field = nullptr) const;

protected:
    std::optional<qint64> lastKey() override { return m_repo.lastKey(); }
    std::optional<qint64> priorKey(qint64 key) override { return m_repo.priorKey(key); }
    std::optional<qint64> nextKey(qint64 key) override { return m_repo.nextKey(key); }
    bool loadRecord(qint64 key) override;
    void clearRecord() override;
    qint64 currentKey() const override { return m_current.key; }
    void removeRecord(qint64 key) override { m_repo.remove(key); }

private:
    db::AccountRepository m_repo;
    SitesList m_sites;
    db::Account m_current;
};

} // namespace masterdata
