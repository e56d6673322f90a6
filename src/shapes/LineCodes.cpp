/*
 * Keeps fixed tables of processing codes, item types, line statuses and ticket colours, and
 * answers lookups on them by position or by stored code. Position carries meaning: the named-code
 * methods and the status and colour lookups read entries by index, so moving a row changes what
 * stored values stand for. Codes come out through code() whatever the language, while shown texts
 * pass through translated() on each call and so follow the translators installed at that moment.
 * Lookups by code trim the given text first, and an unknown code or index gives a fallback value,
 * not an error.
 */
#include "shapes/LineCodes.h"

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

// An English source with its disambiguation, as lupdate reads QT_TRANSLATE_NOOP3.
struct Source
{
    const char *text;
    const char *comment;
};

// The row position is the type index: multiStirrupCode(), doubleStirrupCode() and doubleBirdCode()
// read rows 6, 5 and 12 by number, so a row put in before them would shift their answers.
struct ProcessingEntry
{
    const char16_t *code; // stored
    Source shown;
};

// The shown texts are English sources; the Hebrew display of each is its stored code again.
const ProcessingEntry ProcessingEntries[LineCodes::ProcessingCount] = {
    {u"י", QT_TRANSLATE_NOOP3("shapes::LineCodes", "S", "processing code")},
    {u"כ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "BE", "processing code")},
    {u"ס", QT_TRANSLATE_NOOP3("shapes::LineCodes", "SP", "processing code")},
    {u"ר", QT_TRANSLATE_NOOP3("shapes::LineCodes", "M", "processing code")},
    {u"ח", QT_TRANSLATE_NOOP3("shapes::LineCodes", "SS", "processing code")},
    {u"חכ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "DS", "processing code")},
    {u"חמ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "MS", "processing code")},
    {u"ח?", QT_TRANSLATE_NOOP3("shapes::LineCodes", "S?", "processing code")},
    {u"כס", QT_TRANSLATE_NOOP3("shapes::LineCodes", "CH", "processing code")},
    {u"א", QT_TRANSLATE_NOOP3("shapes::LineCodes", "E", "processing code")},
    {u"א?", QT_TRANSLATE_NOOP3("shapes::LineCodes", "E?", "processing code")},
    {u"צ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "B", "processing code")},
    {u"צכ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "DB", "processing code")},
    {u"רמ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "SM", "processing code")},
    {u"כל", QT_TRANSLATE_NOOP3("shapes::LineCodes", "P", "processing code")},
    // The shop's list has no English entry for rings.
    {u"טב", QT_TRANSLATE_NOOP3("shapes::LineCodes", "R", "processing code")},
};

struct ItemTypeEntry
{
    const char16_t *code;
    Source shown;
};

// roundBarCode() to unitCode() read rows 0 to 3 by number, and itemTypeCodes() hands the rows out
// in this same order.
const ItemTypeEntry ItemTypes[] = {
    {u"ע", QT_TRANSLATE_NOOP3("shapes::LineCodes", "P", "item type: plain round bar")},
    {u"מ", QT_TRANSLATE_NOOP3("shapes::LineCodes", "R", "item type: ribbed bar")},
    {u"ר", QT_TRANSLATE_NOOP3("shapes::LineCodes", "M", "item type: mesh")},
    {u"ש", QT_TRANSLATE_NOOP3("shapes::LineCodes", "W", "item type: unit item")},
};

// Rows follow the Status enum, so cFlag 3 (ReadyPartial) reads "Ready partial". The macro only
// marks the text for lupdate and leaves a braced pair that fills one Source; the translation
// happens in translated().
const Source Statuses[LineCodes::StatusCount] = {
    QT_TRANSLATE_NOOP3("shapes::LineCodes", "New", "line status"),
    QT_TRANSLATE_NOOP3("shapes::LineCodes", "Processing", "line status"),
    QT_TRANSLATE_NOOP3("shapes::LineCodes", "Ready", "line status"),
    QT_TRANSLATE_NOOP3("shapes::LineCodes", "Ready partial", "line status"),
    QT_TRANSLATE_NOOP3("shapes::LineCodes", "Closed", "line status"),
};

struct ColourEntry
{
    // The nulls do not reach translate(), since ticketColourText() turns index 0 away first.
    Source shown; // null text for entry 0
    QColor colour;
};

// The shop's own English texts: "Heat" for brown, "Blue" for both blues (told apart by the comment).
const ColourEntry Colours[LineCodes::TicketColourCount] = {
    {{nullptr, nullptr}, QColor()},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Green", "ticket colour"), QColor(0, 128, 0)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Yellow", "ticket colour"), QColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Red", "ticket colour"), QColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Blue", "ticket colour"), QColor(0, 0, 255)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Heat", "ticket colour: brown"), QColor(128, 0, 0)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Orange", "ticket colour"), QColor(255, 141, 15)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Purple", "ticket colour"), QColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Blue", "ticket colour: light blue"), QColor(128, 128, 255)},
    {QT_TRANSLATE_NOOP3("shapes::LineCodes", "Pink", "ticket colour"), QColor(255, 0, 255)},
};

// The context must equal the one in the QT_TRANSLATE_NOOP3 entries or nothing is found, and then
// the English source comes back. The comment is part of the key: "P" is both a processing code and
// the plain round bar, and each can have its own translation.
QString translated(const Source &s)
{
    return QCoreApplication::translate("shapes::LineCodes", s.text, s.comment);
}

QString code(const char16_t *c)
{
    // Without a length, fromUtf16 reads up to the terminating zero, so table codes must be
    // null-terminated literals.
    return QString::fromUtf16(c);
}

} // namespace

QString LineCodes::processingCode(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= ProcessingCount)
        return {};
    return code(ProcessingEntries[typeIndex].code);
}

QString LineCodes::processingText(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= ProcessingCount)
        return {};
    return translated(ProcessingEntries[typeIndex].shown);
}

// The unknown code comes back exactly as passed, spaces included; itemTypeText() returns it
// trimmed.
QString LineCodes::processingTextOf(const QString &c)
{
    const int i = processingIndex(c);
    return i < 0 ? c : processingText(i);
}

// The whole trimmed code must match, so "ח" gives 4 and is not taken for "חכ" (5), which starts
// with the same letter.
int LineCodes::processingIndex(const QString &c)
{
    const QString t = c.trimmed();
    for (int i = 0; i < ProcessingCount; ++i)
        if (t == code(ProcessingEntries[i].code))
            return i;
    return -1;
}

QString LineCodes::multiStirrupCode()
{
    return processingCode(6);
}

QString LineCodes::doubleStirrupCode()
{
    return processingCode(5);
}

QString LineCodes::doubleBirdCode()
{
    return processingCode(12);
}

// The multi stirrup code also gets 1 here, so multiShapeTyped() is needed to tell it from an
// ordinary code.
int LineCodes::multiShapeFor(const QString &c)
{
    const QString t = c.trimmed();
    return (t == doubleStirrupCode() || t == doubleBirdCode()) ? 2 : 1;
}

bool LineCodes::multiShapeTyped(const QString &c)
{
    return c.trimmed() == multiStirrupCode();
}

QString LineCodes::roundBarCode()
{
    return code(ItemTypes[0].code);
}

QString LineCodes::ribbedBarCode()
{
    return code(ItemTypes[1].code);
}

QString LineCodes::meshCode()
{
    return code(ItemTypes[2].code);
}

QString LineCodes::unitCode()
{
    return code(ItemTypes[3].code);
}

QStringList LineCodes::itemTypeCodes()
{
    QStringList out;
    for (const auto &e : ItemTypes)
        out << code(e.code);
    return out;
}

QString LineCodes::itemTypeText(const QString &c)
{
    const QString t = c.trimmed();
    for (const auto &e : ItemTypes)
        if (t == code(e.code))
            return translated(e.shown);
    return t;
}

bool LineCodes::isMeshItem(const QString &itemType)
{
    return itemType.trimmed() == meshCode();
}

bool LineCodes::isUnitItem(const QString &itemType)
{
    return itemType.trimmed() == unitCode();
}

QStringList LineCodes::statusTexts()
{
    QStringList out;
    for (int i = 0; i < StatusCount; ++i)
        out << statusText(i);
    return out;
}

QString LineCodes::statusText(int cFlag)
{
    if (cFlag < 0 || cFlag >= StatusCount)
        return QString::number(cFlag);
    return translated(Statuses[cFlag]);
}

QStringList LineCodes::ticketColourTexts()
{
    // The empty text of entry 0 stays in the list so that a list position equals the stored
    // cartColor: position 6 is Orange.
    QStringList out;
    for (int i = 0; i < TicketColourCount; ++i)
        out << ticketColourText(i);
    return out;
}

QString LineCodes::ticketColourText(int cartColor)
{
    if (cartColor <= 0 || cartColor >= TicketColourCount)
        return {};
    return translated(Colours[cartColor].shown);
}

QColor LineCodes::ticketColour(int cartColor)
{
    // A default-built QColor is invalid, so isValid() tells "no colour" from black.
    if (cartColor <= 0 || cartColor >= TicketColourCount)
        return {};
    return Colours[cartColor].colour;
}

} // namespace shapes
