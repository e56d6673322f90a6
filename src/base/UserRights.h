#pragma once

#include <QChar>
#include <QString>

namespace base {

// The rights string UserAuth: one character per area, "0" block, "1" view only, "2" edit.
// Positions 1 to 11 are read; the string is 30 characters long.
class UserRights final
{
public:
    enum Area {
        Orders = 1,
        Items = 2,
        Shapes = 3,
        Customers = 4,
        Suppliers = 5,
        Users = 6,
        WeighingDoc = 7,
        ImportExport = 8,
        Settings = 9,
        Purchase = 10,
        DeleteWeighingDoc = 11,
    };
    static constexpr int Length = 30;
    static constexpr int UsedAreas = 11;

    // The right at a 1-based position. A place missing from a short string, or holding anything but
    // "0", "1" or "2", reads as "0": a damaged string never grants more than it says.
    static QChar right(const QString &auth, int position);

    // Main-menu buttons: enabled unless "0".
    static bool opens(const QString &auth, int position) { return right(auth, position) != u'0'; }
    // Windows opened with "1" offer no command that adds, changes or deletes.
    static bool isReadOnly(const QString &auth, int position) { return right(auth, position) == u'1'; }
    // Areas 7, 8 and 11, and editing anywhere: only with "2".
    static bool canEdit(const QString &auth, int position) { return right(auth, position) == u'2'; }

    // A new user's rights: every place "2".
    static QString fullRights() { return QString(Length, u'2'); }
    // Writes a digit at a 1-based position, first filling a short string with "0" up to 30 places.
    static QString withRight(const QString &auth, int position, QChar digit);
};

} // namespace base
