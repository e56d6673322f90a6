#pragma once

#include "app/LanguageChoice.h"
#include "base/ValueBounds.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <stdexcept>

namespace cli {

// Arguments the command cannot take: main prints the message and the command's usage, and exits 2.
class UsageError final : public std::runtime_error
{
public:
    explicit UsageError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// What a value must look like. `takes` completes "--x takes ..." in the message for a value it refuses
// and in the command's help ("a whole number from 0 to 999").
struct ValueCheck
{
    QString takes;
    std::function<bool(const QString &value)> accepts;
};

// Any whole number, or one within [low, high].
ValueCheck wholeNumber();
ValueCheck wholeNumber(qint64 low, qint64 high);
ValueCheck wholeNumber(const base::ValueBounds::Range &bounds);
// One of the words, as written.
ValueCheck oneOf(const QStringList &words);
// A file name: not empty.
ValueCheck fileName();

// One option of a command, by its long name without the dashes.
struct OptionSpec
{
    QString name;        // "order": given as --order
    QString valueName;   // "N"; empty: a switch without a value
    QString description; // one line for the command's help
    bool required = false;
    bool repeatable = false;
    ValueCheck check = {}; // unset: any value
    QString needs = {};    // another option this one goes with ("pack-auto")

    OptionSpec &require()
    {
        required = true;
        return *this;
    }
    OptionSpec &optional()
    {
        required = false;
        return *this;
    }
    OptionSpec &describe(const QString &text)
    {
        description = text;
        return *this;
    }
};

// One plain argument (a file name, a number), in the order they are given.
struct ArgumentSpec
{
    QString name; // "DEST"
    QString description;
    bool required = true;
    ValueCheck check = {};
    bool dashIsStandardInput = false; // "-" stands for standard input, not an unknown option
};

class CliArgs;

// The options every command that has them declares the same way.
OptionSpec orderOption();
OptionSpec outOption(const QString &valueName = QStringLiteral("FILE"));
// --printer NAME [--copies N]: print through the system's print service instead of writing --out.
QList<OptionSpec> printerOptions();
// A printing command takes exactly one of --out and --printer; UsageError otherwise.
void requireOutOrPrinter(const CliArgs &args);
QList<OptionSpec> packageRangeOptions();
OptionSpec userOption();
OptionSpec langOption();
// The language a --lang value names.
app::Language languageOf(const QString &value);
OptionSpec configOption();

// A command's arguments once read: every value already passed its check.
class CliArgs
{
public:
    bool has(const QString &option) const { return m_values.contains(option); }
    QString value(const QString &option) const { return m_values.value(option).value(0); }
    QStringList values(const QString &option) const { return m_values.value(option); }
    // The value of an option checked as a whole number (`fallback` when it is not given).
    qint64 number(const QString &option, qint64 fallback = 0) const;
    QString argument(qsizetype index) const { return m_plain.value(index); }
    const QStringList &arguments() const { return m_plain; }

private:
    friend CliArgs parseArguments(const QList<OptionSpec> &, const QList<ArgumentSpec> &,
                                  const QStringList &);
    QHash<QString, QStringList> m_values;
    QStringList m_plain;
};

// Reads the words after the command's name against its declaration; UsageError on anything it cannot
// take. An option without its value (the last word, or followed by another option or by "-") is an
// error: the next word is never taken for a file name.
CliArgs parseArguments(const QList<OptionSpec> &options, const QList<ArgumentSpec> &arguments,
                       const QStringList &words);

// --from-package A --to-package B: whole numbers within base::ValueBounds::Package, the first not above
// the second; a missing end is the first or last package. Anything else is a UsageError.
struct PackageRange
{
    int from = 0;
    int to = 0;
};
PackageRange packageRange(const CliArgs &args);

// The one-line synopsis of a command ("backup DEST"), and its help: the synopsis, what it does, and
// one line for each option and plain argument.
QString synopsis(const QString &name, const QList<OptionSpec> &options, const QList<ArgumentSpec> &arguments);
QString optionHelp(const QList<OptionSpec> &options, const QList<ArgumentSpec> &arguments);

} // namespace cli
