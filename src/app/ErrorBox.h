#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace app {

// The program's one error box: the engine's or the system's own words; the action stops, the program goes on.
//   app::ErrorBox::guard(this, [&] { repository.save(row); });
class ErrorBox final
{
public:
    static void show(QWidget *parent, const QString &text);
    static QString textOf(const std::exception &error);
    // Runs the action; an exception is shown and swallowed. Returns false when one was thrown.
    static bool guard(QWidget *parent, const std::function<void()> &action);

    // Tests replace the box; an empty function restores it.
    static void setSink(std::function<void(const QString &)> sink);
};

} // namespace app
