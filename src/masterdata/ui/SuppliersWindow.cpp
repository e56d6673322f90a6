/*
 * Fixes the shared account form to supplier accounts and names the window.
 */
#include "masterdata/ui/SuppliersWindow.h"

using namespace Qt::StringLiterals;

namespace masterdata {

SuppliersWindow::SuppliersWindow(DatabaseSource database, QWidget *parent)
    : AccountForm(db::AccountKind::Supplier, std::move(database), parent)
{
    setObjectName(u"frmSpaks"_s);
}

} // namespace masterdata
