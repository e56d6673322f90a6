#include "masterdata/AccountLookup.h"

#include "db/AccountRepository.h"

namespace masterdata {

void AccountLookup::load(db::Database &db, int tag)
{
    m_keys.clear();
    m_names.clear();
    m_keyValues.clear();
    db::AccountRepository repo(db, tag == Suppliers ? db::AccountKind::Supplier : db::AccountKind::Customer);
    for (const auto &kn : repo.keysAndNames()) {
        m_keyValues << kn.key;
        m_keys << QString::number(kn.key);
        m_names << kn.name;
    }
    clearResult();
}

int AccountLookup::complete(const QStringList &entries, const QString &typed)
{
    if (typed.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

bool AccountLookup::choose(int index)
{
    if (index < 0 || index >= m_keyValues.size()) {
        clearResult();
        return false;
    }
    m_retKey = m_keyValues.at(index);
    m_retName = m_names.at(index);
    return true;
}

void AccountLookup::clearResult()
{
    m_retKey = -1;
    m_retName.clear();
}

} // namespace masterdata
