/*
 * Creates the master-data windows once, gives the customer and purchase windows the helper dialogs
 * they open, and hands the windows out by reference. The account lookup goes to both of them, so
 * the two work on one instance and share whatever state it keeps.
 */
#include "masterdata/ui/MasterDataWindows.h"

#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/CustomersWindow.h"
#include "masterdata/ui/ItemsWindow.h"
#include "masterdata/ui/ProcurementWindow.h"
#include "masterdata/ui/SiteDialog.h"
#include "masterdata/ui/SiteLookupDialog.h"
#include "masterdata/ui/SuppliersWindow.h"

namespace masterdata {

MasterDataWindows::MasterDataWindows(db::DatabaseSource database, QWidget *parent)
{
    // Dialogs that others open are made before the setters pass them on; a pointer read before its
    // assignment would hand over null.
    m_siteSearch = new SiteLookupDialog(parent);
    m_accountSearch = new AccountLookupDialog(database, parent);
    m_siteAddEdit = new SiteDialog(parent);
    m_accounts = new CustomersWindow(database, parent);
    m_accounts->setAccountSearch(m_accountSearch);
    m_accounts->setSiteDialog(m_siteAddEdit);
    m_spaks = new SuppliersWindow(database, parent);
    m_items = new ItemsWindow(database, parent);
    m_procurement = new ProcurementWindow(database, parent);
    m_procurement->setAccountSearch(m_accountSearch);
    m_procurement->setItemPicker(m_items);
}

// Must not be called once the parent has deleted its windows: the pointer is null then.
AccountLookupDialog &MasterDataWindows::accountSearch() const
{
    return *m_accountSearch;
}

SiteLookupDialog &MasterDataWindows::siteSearch() const
{
    return *m_siteSearch;
}

SiteDialog &MasterDataWindows::siteAddEdit() const
{
    return *m_siteAddEdit;
}

CustomersWindow &MasterDataWindows::accounts() const
{
    return *m_accounts;
}

SuppliersWindow &MasterDataWindows::spaks() const
{
    return *m_spaks;
}

ItemsWindow &MasterDataWindows::items() const
{
    return *m_items;
}

ProcurementWindow &MasterDataWindows::procurement() const
{
    return *m_procurement;
}

} // namespace masterdata
