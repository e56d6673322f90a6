/*
 * Stores one list position in the user's settings and turns what comes back into a usable one.
 * Reading returns the raw value unchecked, so it has to go through choose together with the
 * current number of printers before it selects anything.
 */
#include "app/TicketPrinterSetting.h"

#include "base/Settings.h"

#include <QCoreApplication>

namespace app {

QVariant TicketPrinterSetting::read()
{
    return base::Settings::userValue(base::setting::CartDefPrntr);
}

bool TicketPrinterSetting::write(int index, QString *error)
{
    bool accessDenied = false;
    QString location;
    if (base::Settings::setUserValue(base::setting::CartDefPrntr, index, &accessDenied, &location))
        return true;
    if (error)
        *error = accessDenied ? QCoreApplication::translate("app::TicketPrinterSetting",
                                                            "the settings store %1 cannot be written")
                                    .arg(location)
                              : QCoreApplication::translate("app::TicketPrinterSetting",
                                                            "the settings store %1 is damaged")
                                    .arg(location);
    return false;
}

int TicketPrinterSetting::choose(const QVariant &stored, int printerCount, int defaultIndex)
{
    bool ok = false;
    const int index = stored.toInt(&ok);
    // With 3 printers a stored 2 is kept, while 3, -1, text or an unset value gives defaultIndex,
    // which is returned without a range check.
    if (stored.isValid() && ok && index >= 0 && index < printerCount)
        return index;
    return defaultIndex;
}

} // namespace app
