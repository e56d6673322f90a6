#pragma once

#include <QApplication>

namespace app {

// The desktop application object: an exception that escapes an event handler is shown in the
// standard error box, and the program goes on.
class Application final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace app
