#pragma once

#include "db/DatabaseSource.h"

#include <QPointer>

class QWidget;

namespace masterdata {

class frmAccountSearch;
class frmAccounts;
class frmItems;
class frmProcurement;
class frmSiteAddEdit;
class frmSiteSearch;
class frmSpaks;

// The master-data windows, one instance each for the whole run, children of `parent`, wired to each other
// (the customer form to its lookups, purchases to the account and item pickers). The application owns
// this object and hooks the windows to its menu; other windows reach the lookups through it.
class MasterDataWindows final
{
    Q_DISABLE_COPY_MOVE(MasterDataWindows)

public:
    MasterDataWindows(db::DatabaseSource database, QWidget *parent);

    frmAccountSearch &accountSearch() const;
    frmSiteSearch &siteSearch() const;
    frmSiteAddEdit &siteAddEdit() const;
    frmAccounts &accounts() const;
    frmSpaks &spaks() const;
    frmItems &items() const;
    frmProcurement &procurement() const;

private:
    QPointer<frmAccountSearch> m_accountSearch;
    QPointer<frmSiteSearch> m_siteSearch;
    QPointer<frmSiteAddEdit> m_siteAddEdit;
    QPointer<frmAccounts> m_accounts;
    QPointer<frmSpaks> m_spaks;
    QPointer<frmItems> m_items;
    QPointer<frmProcurement> m_procurement;
};

} // namespace masterdata
