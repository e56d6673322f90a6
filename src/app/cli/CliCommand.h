#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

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

// "--name value" or "--name=value"; removes what it takes from args. `found` tells an empty value
// from a missing option.
QString takeOption(QStringList &args, const QString &name, bool *found = nullptr);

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
