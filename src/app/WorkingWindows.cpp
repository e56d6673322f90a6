#include "base/CurrentUser.h"
#include "app/StartupSequence.h"
#include "base/UserRights.h"
#include "app/frmMainMenu.h"
#include "app/frmUsers.h"
#include "masterdata/MasterDataWindows.h"
#include "shapes/frmShapes.h"

using namespace Qt::StringLiterals;

namespace app {

// Every working window exists once, owned by the main menu, and keeps its state between showings.
// Add your window here: create it with the menu as parent and set the opener of its button.
void registerWorkingWindows(frmMainMenu &menu)
{
    auto *users = new frmUsers(&menu);
    frmMainMenu::setOpener(u"UsersBtn"_s, [users] {
        users->setReadOnly(base::CurrentUser::isReadOnly(base::UserRights::Users));
        users->exec();
    });

    auto *shapesEditor = new shapes::frmShapes(&menu);
    frmMainMenu::setOpener(u"ShapesBtn"_s, [shapesEditor] {
        shapesEditor->setCatalogueMode(base::CurrentUser::isReadOnly(base::UserRights::Shapes));
        shapesEditor->exec();
    });

    // Customers, suppliers, items and purchases with their lookups.
    masterdata::MasterDataWindows::create(&menu);
}

} // namespace app
