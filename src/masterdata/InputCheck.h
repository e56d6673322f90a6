#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <optional>

namespace masterdata {

// Turns what a user typed into a field's value, or a clear message saying why it cannot be stored.
// Widths come from the schema; numbers must fit the field's kind.
class InputCheck final
{
    Q_DECLARE_TR_FUNCTIONS(masterdata::InputCheck)

public:
    struct Result
    {
        QVariant value; // null for an empty number field
        QString error;  // empty when the input is good
        bool ok() const { return error.isEmpty(); }
    };

    // Text of at most `width` characters (0: no limit); line breaks only when `multiLine`.
    static Result text(const QString &label, const QString &input, int width, bool multiLine = false);
    // Whole number of at most `maxDigits` digits between minimum and maximum; empty gives null unless
    // `required`. Leading and trailing blanks are ignored.
    static Result integer(const QString &label, const QString &input, int maxDigits, qint64 minimum,
                          qint64 maximum, bool required = false);
    // Decimal number (either '.' or the locale's decimal separator).
    static Result decimal(const QString &label, const QString &input, bool required = false);
    // Date typed as dd/MM/yyyy; empty gives null.
    static Result date(const QString &label, const QString &input);

    // The schema's width of a text field.
    static int width(const QString &table, const QString &field);
};

} // namespace masterdata
