/*
 * Turns the sixteen shape type names into interface-language texts and cuts short codes out of
 * them. The table keeps English source strings marked for the translation tools, and entries()
 * translates them at each call, so a language change shows on the next call without a refresh. A
 * name's place in the table is its type index in the shape header, so entries cannot be moved or
 * removed.
 */
#include "shapes/ShapeTypeNames.h"

#include <QCoreApplication>

namespace shapes {

namespace {

// English is the source; the Hebrew entries ("כ = כיפוף", ...) come from the translation files.
const char *const Entries[] = {
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "S = Straight"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "BE = Bending"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "SP = Spirals"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "M = Welded Mesh"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "SS = Single Strrop"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "DS = Double Strrop"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "MS = Multi Strrop"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "S? = Conditional Strrop "),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "CH = Chair"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "E =  Element"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "E? = Conditional  Element"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "B = Bird"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "DB = Double Bird"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "SM = Shelters Welded Mesh"),
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "P = Poles"),
    // No English entry of its own in the shop's list; rings.
    QT_TRANSLATE_NOOP("shapes::ShapeTypeNames", "R = Rings"),
};

} // namespace

QStringList ShapeTypeNames::entries()
{
    QStringList out;
    for (const char *e : Entries)
        out << QCoreApplication::translate("shapes::ShapeTypeNames", e);
    return out;
}

QString ShapeTypeNames::shortCode(int typeIndex)
{
    const QStringList list = entries();
    if (typeIndex < 0 || typeIndex >= list.size())
        return {};
    // Two characters cover both code lengths: "BE = Bending" gives "BE", while "S = Straight"
    // gives "S " and, trimmed, "S".
    return list.at(typeIndex).left(2).trimmed();
}

} // namespace shapes
