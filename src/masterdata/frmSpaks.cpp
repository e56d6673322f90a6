/*
 * Fixes the shared account form to suppliers and gives the window its object name.
 */
#include "masterdata/frmSpaks.h"

using namespace Qt::StringLiterals;

namespace masterdata {

frmSpaks::frmSpaks(DatabaseSource database, QWidget *parent)
    : AccountForm(db::AccountKind::Supplier, std::move(database), parent)
{
    setObjectName(u"frmSpaks"_s);
}

} // namespace masterdata
