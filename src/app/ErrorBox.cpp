/*
 * Turns exceptions into text and shows it in a modal box, or hands it to a replacement function
 * when one is set. The replacement is shared by the whole process.
 */
#include "app/ErrorBox.h"

#include "db/DbError.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace app {

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> s;
    return s;
}
} // namespace

void ErrorBox::show(QWidget *parent, const QString &text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox::critical(parent, QCoreApplication::translate("app::ErrorBox", "Error"), text);
}

QString ErrorBox::textOf(const std::exception &error)
{
    // A DbError carries its text as a QString; other exceptions offer only bytes, read here in the
    // local encoding.
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromLocal8Bit(error.what());
}

bool ErrorBox::guard(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        // Only std::exception is caught here; anything else thrown passes on to the caller.
        show(parent, textOf(e));
    }
    return false;
}

void ErrorBox::setSink(std::function<void(const QString &)> s)
{
    sink() = std::move(s);
}

} // namespace app
