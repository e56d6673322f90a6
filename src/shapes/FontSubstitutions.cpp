#include "shapes/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

#include <mutex>

using namespace Qt::StringLiterals;

namespace shapes {

void installFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Tahoma is narrow: DejaVu Sans Condensed is close in width and has Hebrew and Arabic itself.
        QFont::insertSubstitutions(u"Tahoma"_s,
                                   {u"DejaVu Sans Condensed"_s, u"Noto Sans"_s, u"DejaVu Sans"_s});
        // Nimbus Sans and Nimbus Mono PS share Helvetica's and Courier's widths.
        QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"Nimbus Sans"_s, u"DejaVu Sans"_s});
        QFont::insertSubstitutions(u"Courier New"_s,
                                   {u"Liberation Mono"_s, u"Nimbus Mono PS"_s, u"DejaVu Sans Mono"_s});
    });
}

} // namespace shapes
