#pragma once

#include "app/cli/CliArguments.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace base {
class Settings;
}

namespace cli {

// What every command gets: its arguments, read against its declaration, and the output streams.
// The settings file is loaded lazily, only by commands that need it.
struct CliContext
{
    CliArgs args;
    QString configPath; // from --config, or as base::FileLocations finds it
    QTextStream &out;
    QTextStream &err;
    // The DatabaseFile of a settings file that init writes (base::FileLocations::newDatabaseFile).
    QString newDatabaseFile;
    // The settings file. A file that is missing, a folder or unreadable is reported in one line (a
    // std::runtime_error, which main prints), before anything reads a value from it.
    const base::Settings &settings() const;
    // The same, for commands that also run without a settings file (their values then are defaults):
    // only a folder or an unreadable file is an error.
    const base::Settings &optionalSettings() const;
};

// A command returns the process exit code. Bad arguments: a UsageError (or a clear message to err and
// 2). Any other failure: clear message, return 1.
struct CliCommand
{
    QString name;    // one word, or two for a sub-command ("loading-doc print")
    QString summary; // what it does, one sentence for the help
    QList<OptionSpec> options;
    QList<ArgumentSpec> arguments;
    std::function<int(CliContext &)> run;
    // Whether the command, given its arguments, paints (fonts, images, PDF) and so needs QtGui's
    // application object; the others start faster on a plain core application. Unset: draws nothing.
    std::function<bool(const CliArgs &args)> draws = {};

    // "backup DEST", from the declaration.
    QString usage() const { return synopsis(name, options, arguments); }
    // The usage, the summary and a line for each option and plain argument.
    QString help() const;
};

using CliCommandList = QList<CliCommand>;

// Every command of the tool, in the order the help lists them.
CliCommandList allCommands();
// The help of the whole tool: how it is called and each command's usage and summary.
QString toolHelp(const CliCommandList &commands);

// Each subsystem registers its commands here; allCommands() calls them in turn.
void registerDatabaseCommands(CliCommandList &commands);
void registerReportCommands(CliCommandList &commands);
void registerShapeCommands(CliCommandList &commands);
void registerStockCommands(CliCommandList &commands);
void registerOrderCommands(CliCommandList &commands);
void registerSheetCommands(CliCommandList &commands);
void registerWeighingCommands(CliCommandList &commands);
void registerExchangeCommands(CliCommandList &commands);
void registerCuttingCommands(CliCommandList &commands);
void registerImportCommands(CliCommandList &commands);
void registerPrintCommands(CliCommandList &commands);

// For a command given --printer: `write` makes the document as a PDF in a temporary file (the same
// code as --out), which is then sent to the queue with --copies, asking for paper `paperMm`. Says
// "Printed on QUEUE as job N" and returns the service's job number; 0 when nothing was accepted,
// after telling why on err (a refusal in the service's own words).
int printPdf(CliContext &ctx, const QString &title, const QSizeF &paperMm,
             const std::function<bool(const QString &path, QString *error)> &write);

void registerStationCommands(CliCommandList &commands);

} // namespace cli
