/*
 * Wraps Qt's event delivery in a catch: a std::exception is shown with its own text, anything else
 * with a fixed sentence, and the event is reported as not handled.
 */
#include "app/ui/Application.h"

#include "widgets/Messages.h"

#include <QWidget>

namespace app {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        widgets::Messages::error(activeWindow(), widgets::Messages::textOf(e));
    } catch (...) {
        widgets::Messages::error(activeWindow(), tr("An unknown error occurred."));
    }
    return false;
}

} // namespace app
