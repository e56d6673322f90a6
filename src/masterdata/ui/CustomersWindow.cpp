/*
 * Fixes the shared account form to customers, which gives it the site group and search.
 */
#include "masterdata/ui/CustomersWindow.h"

using namespace Qt::StringLiterals;

namespace masterdata {

CustomersWindow::CustomersWindow(DatabaseSource database, QWidget *parent)
    : AccountForm(db::AccountKind::Customer, std::move(database), parent)
{
    setObjectName(u"frmAccounts"_s);
}

} // namespace masterdata
