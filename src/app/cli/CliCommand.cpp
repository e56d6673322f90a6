/*
 * Loads the settings file on demand, assembles the command list and builds the help texts.
 * Commands reach the settings through CliContext: settings() builds on optionalSettings() and adds
 * the demand that the file exists. The help texts are put together from the commands'
 * declarations, so a changed option or argument shows up there by itself.
 */
#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/SettingsConnection.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

const base::Settings &CliContext::optionalSettings() const
{
    // Filled only by a load that succeeded, so later calls in the process return this object
    // whatever configPath then holds. After a failed load it stays empty and the next call tries
    // again.
    static std::optional<base::Settings> loaded;
    if (loaded)
        return *loaded;
    const QFileInfo fi(configPath);
    if (fi.isDir())
        throw std::runtime_error(
            u"The settings path %1 is a folder, not a settings file (use --config FILE)."_s.arg(configPath)
                .toStdString());
    if (fi.exists()) {
        // Opened only to learn whether the file can be read and to get errorString() for the
        // message; f closes at the end of the block. A missing path skips this and still reaches
        // load().
        QFile f(configPath);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                u"The settings file %1 cannot be read: %2."_s.arg(configPath, f.errorString()).toStdString());
    }
    loaded = base::Settings::load(configPath);
    db::protectFilesOf(*loaded);
    return *loaded;
}

const base::Settings &CliContext::settings() const
{
    const base::Settings &s = optionalSettings();
    if (!s.fileExists())
        throw std::runtime_error(
            u"The settings file %1 does not exist (use --config FILE, or init --company NAME "
            u"to write one)."_s.arg(configPath)
                .toStdString());
    return s;
}

QString CliCommand::help() const
{
    QString text = u"Usage: bendwright-cli "_s + usage() + u"\n"_s + summary + u'\n';
    if (!options.isEmpty() || !arguments.isEmpty())
        text += u'\n' + optionHelp(options, arguments);
    return text;
}

CliCommandList allCommands()
{
    // Registration order is the order of the help's list, so a new subsystem's call goes where its
    // commands should appear.
    CliCommandList commands;
    registerDatabaseCommands(commands);
    registerReportCommands(commands);
    registerShapeCommands(commands);
    registerStockCommands(commands);
    registerOrderCommands(commands);
    registerSheetCommands(commands);
    registerWeighingCommands(commands);
    registerExchangeCommands(commands);
    registerImportCommands(commands);
    registerCuttingCommands(commands);
    registerPrintCommands(commands);
    registerStationCommands(commands);
    return commands;
}

QString toolHelp(const CliCommandList &commands)
{
    const OptionSpec config = configOption();
    QString text =
        u"Usage: bendwright-cli [--%1 %2] COMMAND [ARGS...]\n"_s.arg(config.name, config.valueName) +
        u"  --%1 %2  %3\n"_s.arg(config.name, config.valueName, config.description) +
        u"bendwright-cli help COMMAND describes each option of a command.\n\nCommands:\n"_s;
    for (const CliCommand &c : commands)
        text += u"  "_s + c.usage() + u"\n      "_s + c.summary + u'\n';
    return text;
}

} // namespace cli
