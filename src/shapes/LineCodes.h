#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace shapes {

// The codes an order line stores and how they are shown. What is stored is always the Hebrew code
// (processing codes, item types) or the index (status, ticket colour), whatever the interface
// language; only the display goes through the translations. Compare stored values with the
// code constants here, never with a displayed text.
class LineCodes final
{
    Q_DECLARE_TR_FUNCTIONS(shapes::LineCodes)

public:
    // Processing codes (ShapeType), by the shape text's type index 0..15.
    static constexpr int ProcessingCount = 16;
    static QString processingCode(int typeIndex); // the stored code; empty outside 0..15
    static QString processingText(int typeIndex); // the code as shown in the current language
    // A stored code as shown; a code outside the table is shown as stored.
    static QString processingTextOf(const QString &code);
    static int processingIndex(const QString &code); // -1 when the code is not in the table

    static QString multiStirrupCode();  // "חמ": MultiShape is typed by the user
    static QString doubleStirrupCode(); // "חכ": MultiShape 2
    static QString doubleBirdCode();    // "צכ": MultiShape 2
    // MultiShape for a line whose ShapeType changed to `code`: 2 for the double codes, else 1.
    static int multiShapeFor(const QString &code);
    // Whether the user types MultiShape for this code.
    static bool multiShapeTyped(const QString &code);

    // Item types (ItemType of Items and OrderItems), one Hebrew letter each.
    static QString roundBarCode();      // "ע"
    static QString ribbedBarCode();     // "מ"
    static QString meshCode();          // "ר": weight per piece, shape 888
    static QString unitCode();          // "ש": weight per piece, shape 889
    static QStringList itemTypeCodes(); // in the order the item catalogue offers them
    static QString itemTypeText(const QString &code);
    static bool isMeshItem(const QString &itemType);
    static bool isUnitItem(const QString &itemType);

    // Line status (cFlag) 0 New .. 4 Closed.
    enum Status { New = 0, Processing = 1, Ready = 2, ReadyPartial = 3, Closed = 4 };
    static constexpr int StatusCount = 5;
    static QStringList statusTexts();
    // A stored value outside 0..4 (never written by the program) is shown as its number.
    static QString statusText(int cFlag);

    // Ticket colour (CartColor) 0..9; 0 is no colour.
    static constexpr int TicketColourCount = 10;
    static QStringList ticketColourTexts(); // entry 0 is empty
    static QString ticketColourText(int cartColor);
    // The colour of the entry; invalid for 0 (the system's button face) and outside 0..9.
    static QColor ticketColour(int cartColor);
};

} // namespace shapes
