#pragma once

#include "base/UserRights.h"

#include <QString>
#include <QStringList>

namespace base {

// The logged-in user and the printer choices, set once by the start-up sequence and the main menu
// and read by every window: CurUserKey, CurUserName, CurUserAuth, TicketPrinterIndex.
//   if (base::CurrentUser::isReadOnly(base::UserRights::Customers)) disable New/Save/Delete;
//   order.WorkerNum = base::CurrentUser::key();
class CurrentUser final
{
public:
    static void set(qint64 key, const QString &name, const QString &auth);
    static qint64 key();   // CurUserKey
    static QString name(); // CurUserName
    static QString auth(); // CurUserAuth

    static QChar right(int area) { return UserRights::right(auth(), area); }
    static bool isReadOnly(int area) { return UserRights::isReadOnly(auth(), area); }
    static bool canEdit(int area) { return UserRights::canEdit(auth(), area); }

    // Printers as the main menu found them: all names in the system's order, the default printer,
    // and the ticket printer (index in that list, -1 when there is no printer).
    static void setPrinters(const QStringList &names, const QString &defaultPrinter, int ticketIndex);
    static QStringList printerNames();
    static QString defaultPrinterName(); // OrdersPrntr
    static int ticketPrinterIndex();     // TicketPrinterIndex
    static void setTicketPrinterIndex(int index);
    static QString ticketPrinterName(); // CartPrntr
};

} // namespace base
