#pragma once

#include "db/DatabaseSource.h"

#include <QPointer>

class QWidget;

namespace masterdata {

class AccountLookupDialog;
class CustomersWindow;
class ItemsWindow;
class ProcurementWindow;
class SiteDialog;
class SiteLookupDialog;
class SuppliersWindow;

// The master-data windows, one instance each for the whole run, children of `parent`, wired to each other
// (the customer form to its lookups, purchases to the account and item pickers). The application owns
// this object and hooks the windows to its menu; other windows reach the lookups through it.
class MasterDataWindows final
{
    Q_DISABLE_COPY_MOVE(MasterDataWindows)

public:
    MasterDataWindows(db::DatabaseSource database, QWidget *parent);

    AccountLookupDialog &accountSearch() const;
    SiteLookupDialog &siteSearch() const;
    SiteDialog &siteAddEdit() const;
    CustomersWindow &accounts() const;
    SuppliersWindow &spaks() const;
    ItemsWindow &items() const;
    ProcurementWindow &procurement() const;

private:
    QPointer<AccountLookupDialog> m_accountSearch;
    QPointer<SiteLookupDialog> m_siteSearch;
    QPointer<SiteDialog> m_siteAddEdit;
    QPointer<CustomersWindow> m_accounts;
    QPointer<SuppliersWindow> m_spaks;
    QPointer<ItemsWindow> m_items;
    QPointer<ProcurementWindow> m_procurement;
};

} // namespace masterdata
