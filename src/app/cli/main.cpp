#include "app/cli/CliCommand.h"
#include "base/FileLocations.h"
#include "base/OutputFile.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Qt's own chatter (for example about XDG_RUNTIME_DIR under a service account) is not for the user.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

// How many words of the command line name the command: one ("orders"), two for a command with a
// sub-command ("loading-doc print"), 0 when it is not this command.
qsizetype commandWords(const cli::CliCommand &c, const QStringList &words)
{
    const QStringList name = c.name.split(u' ');
    if (words.size() < name.size())
        return 0;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (words[i] != name[i])
            return 0;
    return name.size();
}

const cli::CliCommand *findCommand(const cli::CliCommandList &commands, const QStringList &words)
{
    for (const auto &c : commands)
        if (commandWords(c, words) > 0)
            return &c;
    return nullptr;
}

// The commands whose first word is the word given ("shape" for "shape info" and "shape render").
QString familyUsage(const cli::CliCommandList &commands, const QString &first)
{
    QString text;
    for (const auto &c : commands)
        if (c.name.section(u' ', 0, 0) == first)
            text += u"Usage: bendwright-cli "_s + c.usage() + u'\n';
    return text;
}

// The command line as the user gave it: the leading --config FILE (or --config=FILE), the command's
// words and the command's own arguments.
struct CommandLine
{
    QString configPath;
    QStringList words;
    QString configError;
};

CommandLine readCommandLine(const QStringList &all)
{
    CommandLine line;
    QStringList words = all;
    if (!words.isEmpty() && (words.first() == u"--config" || words.first().startsWith(u"--config="_s))) {
        try {
            const bool inline_ = words.first().contains(u'=');
            const cli::CliArgs global =
                cli::parseArguments({cli::configOption()}, {}, words.mid(0, inline_ ? 1 : 2));
            line.configPath = global.value(u"config"_s);
            words = words.mid(inline_ ? 1 : 2);
        } catch (const cli::UsageError &e) {
            line.configError = e.message();
        }
    }
    line.words = words;
    return line;
}

// Why an --out of the command may not be written, or empty.
QString refusedOutput(cli::CliContext &ctx)
{
    // Loading the settings registers the files to keep, for every command, whatever it writes.
    try {
        ctx.optionalSettings();
    } catch (const std::exception &) {
        return {}; // the command itself reports the settings file
    }
    for (const QString &o : ctx.args.values(u"out"_s)) {
        if (const QString why = base::outputRefusal(o); !why.isEmpty())
            return why;
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    const cli::CliCommandList commands = cli::allCommands();

    QStringList all;
    for (int i = 1; i < argc; ++i)
        all << QString::fromLocal8Bit(argv[i]);
    CommandLine line = readCommandLine(all);

    // The command's arguments are read before any application object exists: whether it paints
    // decides which one it gets.
    const cli::CliCommand *command = findCommand(commands, line.words);
    std::optional<cli::CliArgs> args;
    QString usageError;
    if (command && line.configError.isEmpty()) {
        try {
            args = cli::parseArguments(command->options, command->arguments,
                                       line.words.mid(command->name.count(u' ') + 1));
        } catch (const cli::UsageError &e) {
            usageError = e.message();
        }
    }
    const bool gui = args && command->draws && command->draws(*args);
    // Shapes and reports paint with QtGui; the CLI never needs a display.
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    std::unique_ptr<QCoreApplication> app =
        gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(u"bendwright-cli"_s);

    QTextStream out(stdout);
    QTextStream err(stderr);

    if (!line.configError.isEmpty()) {
        err << line.configError << '\n' << toolHelp(commands);
        return 2;
    }
    // Beside the program, or in the user's folders when the program's folder is not writable.
    const base::FileLocations files = base::FileLocations::forThisProgram(line.configPath);
    line.configPath = files.settingsFile;

    const QStringList &words = line.words;
    if (words.isEmpty()) {
        err << toolHelp(commands);
        return 2;
    }
    if (words.first() == u"help" || words.first() == u"--help" || words.first() == u"-h") {
        const QStringList asked = words.mid(1);
        if (asked.isEmpty()) {
            out << toolHelp(commands);
            return 0;
        }
        if (const cli::CliCommand *c = findCommand(commands, asked);
            c && commandWords(*c, asked) == asked.size()) {
            out << c->help();
            return 0;
        }
        if (const QString family = familyUsage(commands, asked.first());
            !family.isEmpty() && asked.size() == 1) {
            out << family;
            return 0;
        }
        err << "Unknown command: " << asked.join(u' ') << "\n\n" << toolHelp(commands);
        return 2;
    }

    if (!command) {
        // "shape" without info or render: the commands it begins.
        if (const QString family = familyUsage(commands, words.first()); !family.isEmpty()) {
            err << "Unknown command: " << words.mid(0, 2).join(u' ') << '\n' << family;
            return 2;
        }
        err << "Unknown command: " << words.first() << "\n\n" << toolHelp(commands);
        return 2;
    }
    if (!args) {
        err << usageError << '\n'
            << "Usage: bendwright-cli " << command->usage() << '\n'
            << "bendwright-cli help " << command->name << " describes each option.\n";
        return 2;
    }

    cli::CliContext ctx{*args, line.configPath, out, err, files.newDatabaseFile};
    // An output that would land on one of the program's own files is refused before any work.
    if (const QString why = refusedOutput(ctx); !why.isEmpty()) {
        err << why << '\n';
        return 2;
    }
    try {
        const int rc = command->run(ctx);
        out.flush();
        err.flush();
        return rc;
    } catch (const cli::UsageError &e) {
        out.flush();
        err << e.message() << '\n' << "Usage: bendwright-cli " << command->usage() << '\n';
        return 2;
    } catch (const db::DbError &e) {
        out.flush();
        err << "Error: " << e.message() << '\n';
        return 1;
    } catch (const std::exception &e) {
        out.flush();
        err << "Error: " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}
