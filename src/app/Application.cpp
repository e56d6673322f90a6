/*
 * Carries Qt's event delivery inside a try block, so an exception escaping an event handler ends
 * in the error box and the event is reported as unhandled.
 */
#include "app/Application.h"

#include "app/ErrorBox.h"

#include <QWidget>

namespace app {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ErrorBox::show(activeWindow(), ErrorBox::textOf(e));
    } catch (...) {
        ErrorBox::show(activeWindow(), tr("An unknown error occurred."));
    }
    return false;
}

} // namespace app
