/*
 * Wraps text in a pair of invisible direction marks and strips them again; empty text stays empty,
 * so isEmpty() checks still work.
 */
#include "base/BidiText.h"

namespace base {

namespace {

constexpr char16_t LeftToRightIsolate = 0x2066;
constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

} // namespace

QString leftToRight(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QChar(LeftToRightIsolate) + text + QChar(PopDirectionalIsolate);
}

QString ownDirection(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QChar(FirstStrongIsolate) + text + QChar(PopDirectionalIsolate);
}

QString withoutIsolates(const QString &text)
{
    QString out = text;
    // The range also covers 0x2067, the right-to-left isolate, which neither function above
    // writes.
    out.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= PopDirectionalIsolate; });
    return out;
}

} // namespace base
