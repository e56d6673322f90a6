#pragma once

class QWidget;

namespace masterdata {

class frmAccountSearch;
class frmAccounts;
class frmItems;
class frmProcurement;
class frmSiteAddEdit;
class frmSiteSearch;
class frmSpaks;

// The master-data windows, one instance each for the whole run, owned by the main menu. Other windows
// reach the lookups through here:
//   auto &search = masterdata::MasterDataWindows::accountSearch(); search.setTag(0); search.exec();
class MasterDataWindows final
{
public:
    // Creates the windows with the menu as parent and hooks them into the menu's buttons
    // (AccountsBtn, SpakeBtn, ItemsListBtn, ProcurementBtn), each opened with the user's right.
    static void create(QWidget *mainMenu);

    static frmAccountSearch &accountSearch();
    static frmSiteSearch &siteSearch();
    static frmSiteAddEdit &siteAddEdit();
    static frmAccounts &accounts();
    static frmSpaks &spaks();
    static frmItems &items();
    static frmProcurement &procurement();
};

} // namespace masterdata
