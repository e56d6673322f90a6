/*
 * Sets up the shared AccountForm for customers and gives it its object name.
 */
#include "masterdata/frmAccounts.h"

using namespace Qt::StringLiterals;

namespace masterdata {

frmAccounts::frmAccounts(DatabaseSource database, QWidget *parent)
    : AccountForm(db::AccountKind::Customer, std::move(database), parent)
{
    setObjectName(u"frmAccounts"_s);
}

} // namespace masterdata
