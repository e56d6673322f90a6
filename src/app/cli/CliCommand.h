#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <stdexcept>

namespace base {
class Settings;
}

namespace cli {

// What every command gets: its arguments (after the command word) and the output streams.
// The settings file is loaded lazily, only by commands that need it.
struct CliContext
{
    QStringList args;
    QString configPath; // from --config, or beside the executable
    QTextStream &out;
    QTextStream &err;
    // The settings file. A file that is missing, a folder or unreadable is reported in one line (a
    // std::runtime_error, which main prints), before anything reads a value from it.
    const base::Settings &settings() const;
    // The same, for commands that also run without a settings file (their values then are defaults):
    // only a folder or an unreadable file is an error.
    const base::Settings &optionalSettings() const;
};

// A command returns the process exit code. Bad arguments: print a clear message to err, return 2.
// Any other failure: clear message, return 1.
struct CliCommand
{
    QString name;  // one word, or two for a sub-command ("loading-doc print")
    QString usage; // one line, shown by "help"
    std::function<int(CliContext &)> run;
    // Whether the command, given its arguments, paints (fonts, images, PDF) and so needs QtGui's
    // application object; the others start faster on a plain core application. Unset: draws nothing.
    std::function<bool(const QStringList &args)> draws = {};
};

using CliCommandList = QList<CliCommand>;

// Arguments the command cannot take: main prints the message and the command's usage, and exits 2.
class UsageError final : public std::runtime_error
{
public:
    explicit UsageError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// "--name value" or "--name=value"; removes what it takes from args. `found` tells an empty value
// from a missing option. An option without its value (the last word, or followed by another option or
// by "-") is a UsageError: the next word is never taken for a file name.
QString takeOption(QStringList &args, const QString &name, bool *found = nullptr);

// A switch without a value ("--group"): whether it is given; removes it from args.
bool takeFlag(QStringList &args, const QString &name);

// What is left once the options are taken: the command's plain arguments (file names, numbers), at
// most `most` of them. A word that looks like an option ("--x", "-x", or "-" unless it may stand for
// standard input) is unknown to the command, and so is one word too many: UsageError.
QStringList plainArguments(const QStringList &args, qsizetype most, bool dashIsStandardInput = false);
// No word may be left.
void noMoreArguments(const QStringList &args);

// --from-package A --to-package B, as every command with a package range reads them: whole numbers
// within base::ValueBounds::Package, the first not above the second; a missing end is the first or
// last package. Anything else is a UsageError.
struct PackageRange
{
    int from = 0;
    int to = 0;
};
PackageRange takePackageRange(QStringList &args);

// Each subsystem registers its commands here; main() calls them in turn.
void registerDatabaseCommands(CliCommandList &commands);
void registerReportCommands(CliCommandList &commands);
void registerShapeCommands(CliCommandList &commands);
void registerStockCommands(CliCommandList &commands);
void registerOrderCommands(CliCommandList &commands);
void registerSheetCommands(CliCommandList &commands);
void registerWeighingCommands(CliCommandList &commands);
void registerExchangeCommands(CliCommandList &commands);

} // namespace cli
