#include "masterdata/MasterDataWindows.h"

#include "base/CurrentUser.h"
#include "app/DM.h"
#include "base/UserRights.h"
#include "app/frmMainMenu.h"
#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmAccounts.h"
#include "masterdata/frmItems.h"
#include "masterdata/frmProcurement.h"
#include "masterdata/frmSiteAddEdit.h"
#include "masterdata/frmSiteSearch.h"
#include "masterdata/frmSpaks.h"

#include <QPointer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace masterdata {

namespace {

struct Windows
{
    QPointer<frmAccountSearch> accountSearch;
    QPointer<frmSiteSearch> siteSearch;
    QPointer<frmSiteAddEdit> siteAddEdit;
    QPointer<frmAccounts> accounts;
    QPointer<frmSpaks> spaks;
    QPointer<frmItems> items;
    QPointer<frmProcurement> procurement;
};

Windows &windows()
{
    static Windows w;
    return w;
}

template <typename T> T &existing(const QPointer<T> &p)
{
    if (!p)
        throw std::logic_error("master-data windows used before MasterDataWindows::create");
    return *p;
}

db::Database &mainDB()
{
    return app::DM::instance().mainDB();
}

} // namespace

void MasterDataWindows::create(QWidget *mainMenu)
{
    Windows &w = windows();
    w.siteSearch = new frmSiteSearch(mainMenu);
    w.accountSearch = new frmAccountSearch(mainDB, mainMenu);
    w.siteAddEdit = new frmSiteAddEdit(mainMenu);
    w.accounts = new frmAccounts(mainDB, mainMenu);
    w.accounts->setAccountSearch(w.accountSearch);
    w.accounts->setSiteDialog(w.siteAddEdit);
    w.spaks = new frmSpaks(mainDB, mainMenu);
    w.items = new frmItems(mainDB, mainMenu);
    w.procurement = new frmProcurement(mainDB, mainMenu);
    w.procurement->setAccountSearch(w.accountSearch);
    w.procurement->setItemPicker(w.items);

    app::frmMainMenu::setOpener(u"AccountsBtn"_s, [] {
        accounts().setReadOnly(base::CurrentUser::isReadOnly(base::UserRights::Customers));
        accounts().exec();
    });
    app::frmMainMenu::setOpener(u"SpakeBtn"_s, [] {
        spaks().setReadOnly(base::CurrentUser::isReadOnly(base::UserRights::Suppliers));
        spaks().exec();
    });
    app::frmMainMenu::setOpener(u"ItemsListBtn"_s, [] {
        items().setTag(0);
        items().setReadOnly(base::CurrentUser::isReadOnly(base::UserRights::Items));
        items().exec();
    });
    app::frmMainMenu::setOpener(u"ProcurementBtn"_s, [] {
        procurement().setReadOnly(base::CurrentUser::isReadOnly(base::UserRights::Purchase));
        procurement().exec();
    });
}

frmAccountSearch &MasterDataWindows::accountSearch()
{
    return existing(windows().accountSearch);
}
frmSiteSearch &MasterDataWindows::siteSearch()
{
    return existing(windows().siteSearch);
}
frmSiteAddEdit &MasterDataWindows::siteAddEdit()
{
    return existing(windows().siteAddEdit);
}
frmAccounts &MasterDataWindows::accounts()
{
    return existing(windows().accounts);
}
frmSpaks &MasterDataWindows::spaks()
{
    return existing(windows().spaks);
}
frmItems &MasterDataWindows::items()
{
    return existing(windows().items);
}
frmProcurement &MasterDataWindows::procurement()
{
    return existing(windows().procurement);
}

} // namespace masterdata
