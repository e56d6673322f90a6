/*
 * Keeps one set of user and printer values for the whole process behind static methods. Login
 * values and printer choices are set separately, and neither call touches the other's fields.
 * Getters return copies, and nothing here locks.
 */
#include "base/CurrentUser.h"

namespace base {

namespace {
struct Values
{
    // -1 until set() is called.
    qint64 key = -1;
    QString name;
    QString auth;
    QStringList printers;
    QString defaultPrinter;
    int ticketIndex = -1;
};

Values &values()
{
    // Created at the first call, so it is ready even for use during static initialisation.
    static Values v;
    return v;
}
} // namespace

void CurrentUser::set(qint64 key, const QString &name, const QString &auth)
{
    values().key = key;
    values().name = name;
    values().auth = auth;
}

qint64 CurrentUser::key()
{
    return values().key;
}
QString CurrentUser::name()
{
    return values().name;
}
QString CurrentUser::auth()
{
    return values().auth;
}

void CurrentUser::setPrinters(const QStringList &names, const QString &defaultPrinter, int ticketIndex)
{
    values().printers = names;
    values().defaultPrinter = defaultPrinter;
    values().ticketIndex = ticketIndex;
}

QStringList CurrentUser::printerNames()
{
    return values().printers;
}
QString CurrentUser::defaultPrinterName()
{
    return values().defaultPrinter;
}
int CurrentUser::ticketPrinterIndex()
{
    return values().ticketIndex;
}
void CurrentUser::setTicketPrinterIndex(int index)
{
    values().ticketIndex = index;
}

QString CurrentUser::ticketPrinterName()
{
    const Values &v = values();
    // An index outside the list falls back to the default printer: with two names, 1 gives the
    // second, while -1 or 2 gives the default.
    return (v.ticketIndex >= 0 && v.ticketIndex < v.printers.size()) ? v.printers.at(v.ticketIndex)
                                                                     : v.defaultPrinter;
}

} // namespace base
