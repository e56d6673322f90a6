#include "app/TicketPrinterSetting.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace app {

namespace {
const QString kKey = u"CartDefPrntr"_s;
} // namespace

QVariant TicketPrinterSetting::read()
{
    return QSettings(u"Drusk_T"_s, u"Bendwright"_s).value(kKey);
}

void TicketPrinterSetting::write(int index)
{
    QSettings s(u"Drusk_T"_s, u"Bendwright"_s);
    s.setValue(kKey, index);
    s.sync();
}

int TicketPrinterSetting::choose(const QVariant &stored, int printerCount, int defaultIndex)
{
    bool ok = false;
    const int index = stored.toInt(&ok);
    if (stored.isValid() && ok && index >= 0 && index < printerCount)
        return index;
    return defaultIndex;
}

} // namespace app
