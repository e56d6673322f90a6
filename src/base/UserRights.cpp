/*
 * Reads and replaces single digits of a rights string by 1-based position, without throwing when
 * the position lies outside it.
 */
#include "base/UserRights.h"

namespace base {

QChar UserRights::right(const QString &auth, int position)
{
    if (position < 1 || position > auth.size())
        return u'0';
    const QChar c = auth.at(position - 1);
    return (c == u'0' || c == u'1' || c == u'2') ? c : QChar(u'0');
}

QString UserRights::withRight(const QString &auth, int position, QChar digit)
{
    QString result = auth;
    if (result.size() < Length)
        result += QString(Length - result.size(), u'0');
    // A position outside the padded string changes no digit.
    if (position >= 1 && position <= result.size())
        result[position - 1] = digit;
    return result;
}

} // namespace base
