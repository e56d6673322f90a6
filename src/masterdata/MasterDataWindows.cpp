/*
 * Creates the seven master-data dialogs in one go, all under the same parent, and hands them out
 * by reference. The lookups reach the forms through plain setters, so a lookup has to exist before
 * the form that receives it is wired.
 */
#include "masterdata/MasterDataWindows.h"

#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmAccounts.h"
#include "masterdata/frmItems.h"
#include "masterdata/frmProcurement.h"
#include "masterdata/frmSiteAddEdit.h"
#include "masterdata/frmSiteSearch.h"
#include "masterdata/frmSpaks.h"

namespace masterdata {

MasterDataWindows::MasterDataWindows(db::DatabaseSource database, QWidget *parent)
{
    m_siteSearch = new frmSiteSearch(parent);
    m_accountSearch = new frmAccountSearch(database, parent);
    m_siteAddEdit = new frmSiteAddEdit(parent);
    m_accounts = new frmAccounts(database, parent);
    m_accounts->setAccountSearch(m_accountSearch);
    m_accounts->setSiteDialog(m_siteAddEdit);
    m_spaks = new frmSpaks(database, parent);
    m_items = new frmItems(database, parent);
    m_procurement = new frmProcurement(database, parent);
    m_procurement->setAccountSearch(m_accountSearch);
    // The picker is the same frmItems instance that items() returns, not a second window.
    m_procurement->setItemPicker(m_items);
}

// As with the other accessors, the reference comes from a QPointer that turns null once the window
// is destroyed, so it must not be used after the parent is gone.
frmAccountSearch &MasterDataWindows::accountSearch() const
{
    return *m_accountSearch;
}

frmSiteSearch &MasterDataWindows::siteSearch() const
{
    return *m_siteSearch;
}

frmSiteAddEdit &MasterDataWindows::siteAddEdit() const
{
    return *m_siteAddEdit;
}

frmAccounts &MasterDataWindows::accounts() const
{
    return *m_accounts;
}

frmSpaks &MasterDataWindows::spaks() const
{
    return *m_spaks;
}

frmItems &MasterDataWindows::items() const
{
    return *m_items;
}

frmProcurement &MasterDataWindows::procurement() const
{
    return *m_procurement;
}

} // namespace masterdata
