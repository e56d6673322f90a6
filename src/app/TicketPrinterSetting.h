#pragma once

#include <QString>
#include <QVariant>

namespace app {

// The ticket printer's index in the system's printer list, kept in the user's settings store
// (base::setting::CartDefPrntr; the registry on Windows). The settings window writes it.
class TicketPrinterSetting final
{
public:
    static QVariant read();
    // Stores the index; false (with the reason) when the store refused it.
    static bool write(int index, QString *error = nullptr);
    // The index to select: the stored one when it is a number inside the list, else the default printer's.
    static int choose(const QVariant &stored, int printerCount, int defaultIndex);
};

} // namespace app
