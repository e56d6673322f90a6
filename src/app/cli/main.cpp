#include "app/cli/CliCommand.h"
#include "base/OutputFile.h"
#include "base/Settings.h"
#include "base/ValueBounds.h"
#include "db/DbError.h"
#include "db/SettingsConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

const base::Settings &CliContext::optionalSettings() const
{
    static std::optional<base::Settings> loaded;
    if (loaded)
        return *loaded;
    const QFileInfo fi(configPath);
    if (fi.isDir())
        throw std::runtime_error(
            u"The settings path %1 is a folder, not a settings file (use --config FILE)."_s.arg(configPath)
                .toStdString());
    if (fi.exists()) {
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

UsageError::UsageError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

namespace {

bool looksLikeOption(const QString &word)
{
    return word.startsWith(u'-') && word.size() > 1 && !(word.at(1).isDigit() || word.at(1) == u'.');
}

} // namespace

QString takeOption(QStringList &args, const QString &name, bool *found)
{
    if (found)
        *found = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            // "--out --totals" or "--out -": the option's value is missing, not "--totals" or "-".
            if (i + 1 == args.size() || args[i + 1] == u"-" || args[i + 1].startsWith(u"--"_s))
                throw UsageError(u"%1 needs a value"_s.arg(name));
            const QString v = args[i + 1];
            args.remove(i, 2);
            if (found)
                *found = true;
            return v;
        }
        if (args[i].startsWith(name + u'=')) {
            const QString v = args[i].mid(name.size() + 1);
            args.remove(i);
            if (found)
                *found = true;
            return v;
        }
    }
    return {};
}

bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

QStringList plainArguments(const QStringList &args, qsizetype most, bool dashIsStandardInput)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (i >= most || looksLikeOption(a) || (a == u"-" && !dashIsStandardInput))
            throw UsageError(u"Unexpected argument: %1"_s.arg(a));
    }
    return args;
}

void noMoreArguments(const QStringList &args)
{
    plainArguments(args, 0);
}

PackageRange takePackageRange(QStringList &args)
{
    const auto &bounds = base::ValueBounds::Package;
    bool fromGiven = false;
    bool toGiven = false;
    const QString fromText = takeOption(args, u"--from-package"_s, &fromGiven);
    const QString toText = takeOption(args, u"--to-package"_s, &toGiven);
    // Read whole and checked before narrowing: 4294967296 is refused, not wrapped to 0.
    const auto read = [&](bool given, const QString &text, double fallback, qint64 &value) {
        bool ok = true;
        value = given ? text.trimmed().toLongLong(&ok) : qint64(fallback);
        return ok && bounds.contains(double(value));
    };
    qint64 from = 0;
    qint64 to = 0;
    if (!read(fromGiven, fromText, bounds.low, from) || !read(toGiven, toText, bounds.high, to) || from > to)
        throw UsageError(u"The package range takes whole numbers from %1 to %2, the first not above the "
                         u"second."_s.arg(bounds.lowText(), bounds.highText()));
    return {int(from), int(to)};
}

} // namespace cli

namespace {

// Qt's own chatter (for example about XDG_RUNTIME_DIR under a service account) is not for the user.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

void printHelp(QTextStream &out, const cli::CliCommandList &commands)
{
    out << "Usage: bendwright-cli [--config FILE] COMMAND [ARGS...]\n"
           "The settings file is Bendwright.ini beside this program unless --config names another.\n\n"
           "Commands:\n";
    for (const auto &c : commands)
        out << "  " << c.usage << '\n';
}

// The command word and its arguments, read before any application object exists (that choice depends
// on them): everything after an optional leading --config FILE / --config=FILE.
QStringList commandLine(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!args.isEmpty() && args.first() == u"--config")
        return args.mid(2);
    if (!args.isEmpty() && args.first().startsWith(u"--config="_s))
        return args.mid(1);
    return args;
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

// Why the --out of the command line may not be written, or empty.
QString refusedOutput(cli::CliContext &ctx)
{
    QStringList outs;
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        if (ctx.args[i] == u"--out" && i + 1 < ctx.args.size())
            outs << ctx.args[i + 1];
        else if (ctx.args[i].startsWith(u"--out="_s))
            outs << ctx.args[i].mid(6);
    }
    // Loading the settings registers the files to keep, for every command, whatever it writes.
    try {
        ctx.optionalSettings();
    } catch (const std::exception &) {
        return {}; // the command itself reports the settings file
    }
    for (const QString &o : outs) {
        if (const QString why = base::outputRefusal(o); !why.isEmpty())
            return why;
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    cli::CliCommandList commands;
    cli::registerDatabaseCommands(commands);
    cli::registerReportCommands(commands);
    cli::registerShapeCommands(commands);
    cli::registerStockCommands(commands);
    cli::registerOrderCommands(commands);
    cli::registerSheetCommands(commands);
    cli::registerWeighingCommands(commands);
    cli::registerExchangeCommands(commands);

    // Only commands that paint get QtGui (platform plugin, fonts); the rest run on the core alone.
    bool gui = false;
    const QStringList words = commandLine(argc, argv);
    for (const auto &c : commands) {
        if (const qsizetype n = commandWords(c, words); n > 0 && c.draws)
            gui = c.draws(words.mid(n));
    }
    // Shapes and reports paint with QtGui; the CLI never needs a display.
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    std::unique_ptr<QCoreApplication> app =
        gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(u"bendwright-cli"_s);

    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = QCoreApplication::arguments().mid(1);
    QString configPath = QDir(QCoreApplication::applicationDirPath()).filePath(u"Bendwright.ini"_s);
    if (!args.isEmpty() && args.first() == u"--config") {
        if (args.size() < 2 || args.at(1) == u"-" || args.at(1).startsWith(u"--"_s)) {
            err << "--config needs a file name\n";
            return 2;
        }
        configPath = args.at(1);
        args = args.mid(2);
    } else if (!args.isEmpty() && args.first().startsWith(u"--config="_s)) {
        configPath = args.first().mid(9);
        args = args.mid(1);
    }

    if (args.isEmpty() || args.first() == u"help" || args.first() == u"--help" || args.first() == u"-h") {
        printHelp(args.isEmpty() ? err : out, commands);
        return args.isEmpty() ? 2 : 0;
    }

    const QString name = args.first();
    for (const auto &c : commands) {
        const qsizetype n = commandWords(c, args);
        if (n == 0)
            continue;
        args = args.mid(n);
        cli::CliContext ctx{args, configPath, out, err};
        // An output that would land on one of the program's own files is refused before any work.
        if (const QString why = refusedOutput(ctx); !why.isEmpty()) {
            err << why << '\n';
            return 2;
        }
        try {
            const int rc = c.run(ctx);
            out.flush();
            err.flush();
            return rc;
        } catch (const cli::UsageError &e) {
            out.flush();
            err << e.message() << '\n' << "Usage: bendwright-cli " << c.usage << '\n';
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
    err << "Unknown command: " << name << "\n\n";
    printHelp(err, commands);
    return 2;
}
