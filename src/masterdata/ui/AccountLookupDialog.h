/*
 * Declares a modal lookup that turns a typed key or name into an account. The two index members
 * follow the entry in each box until Done copies the choice into m_lookup, from which the caller
 * reads it.
 */
#pragma once

#include "db/DatabaseSource.h"
#include "masterdata/AccountLookup.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace db {
class Database;
}

namespace masterdata {

// Key/name lookup of customers (tag 0) or suppliers (tag 1):
//   search.setTag(1); search.exec(); if (search.RetKey() != -1) use(search.RetKey(), search.RetName());
// The tag goes back to 0 when the dialog closes.
class AccountLookupDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountLookupDialog)

public:
    using DatabaseSource = db::DatabaseSource;
    explicit AccountLookupDialog(DatabaseSource database, QWidget *parent = nullptr);

    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    qint64 RetKey() const { return m_lookup.retKey(); }
    QString RetName() const { return m_lookup.retName(); }

    // accept() and reject() both end in done(), which makes it the one place to reset the tag.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void typed(QComboBox *box, const QString &text);
    void select(QComboBox *box, int index);
    void syncFrom(QComboBox *box);
    void doneClicked();
    void retranslate();

    DatabaseSource m_database;
    AccountLookup m_lookup;
    int m_tag = 0;
    // Positions in the key and name lists. They may differ while a box is being typed in and agree
    // again after syncFrom().
    int m_keyIndex = -1;
    int m_nameIndex = -1;
    QComboBox *KeysComboBox = nullptr;
    QComboBox *NamesComboBox = nullptr;
    QPushButton *DoneBtn = nullptr;
    QLabel *m_keyLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
};

} // namespace masterdata
