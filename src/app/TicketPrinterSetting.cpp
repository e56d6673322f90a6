#include "app/TicketPrinterSetting.h"

#include <QCoreApplication>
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

bool TicketPrinterSetting::write(int index, QString *error)
{
    QSettings s(u"Drusk_T"_s, u"Bendwright"_s);
    s.setValue(kKey, index);
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    if (error)
        *error =
            s.status() == QSettings::AccessError
                ? QCoreApplication::translate("app::TicketPrinterSetting",
                                              "the settings store %1 cannot be written")
                      .arg(s.fileName())
                : QCoreApplication::translate("app::TicketPrinterSetting", "the settings store %1 is damaged")
                      .arg(s.fileName());
    return false;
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
