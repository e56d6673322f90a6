/*
 * Creates, upgrades, copies, checks, repairs and thins out the program's database. The commands
 * take their connection options from the settings file, which init can write first and demo always
 * writes for itself. An expected failure is told in a message with exit code 1, or 2 for a bad
 * argument; other failures leave as exceptions for the caller. init and reduce test their
 * arguments before they touch a database, and both creating commands delete the settings file they
 * wrote when the creation fails.
 */
#include "app/DatabaseInitializer.h"
#include "app/SampleData.h"
#include "app/cli/CliCommand.h"
#include "base/Clock.h"
#include "base/PasswordHash.h"
#include "base/ProgramValues.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/InfoRepository.h"
#include "db/Maintenance.h"
#include "db/SchemaSetup.h"
#include "db/SettingsConnection.h"
#include "db/SqlCipherDatabase.h"
#include "db/UserRepository.h"
#include "importing/ScheduleCodes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <termios.h>
#include <unistd.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Reads one line from the terminal without echoing it.
QString readSecret(QTextStream &out, const QString &prompt)
{
    // The prompt has no line end, so without the flush it could stay in the stream's buffer while
    // fgets() already waits.
    out << prompt;
    out.flush();
    termios old{};
    // old is worth restoring only if tcgetattr() filled it. With input from a pipe or file tty is
    // false, and the line is read without touching any terminal mode.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        // Only the ECHO bit is cleared in a copy, so line editing keeps working. TCSAFLUSH also
        // discards what was typed before the prompt, which would otherwise become part of the
        // password.
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    char buf[512];
    const char *line = fgets(buf, sizeof buf, stdin);
    if (tty) {
        // The terminal keeps its mode after the process ends, so echo must be back on before the
        // function returns. The line end is written here because the user's Enter was not echoed.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        out << '\n';
    }
    // fgets() returns null at the end of input or on an error; the result is then an empty string,
    // which runInit() refuses as a password.
    QString s = line ? QString::fromUtf8(line) : QString();
    // Strips the line end in either form: "abc\r\n" loses the \n, then the \r, and leaves "abc".
    // Spaces stay, as they may belong to the password.
    while (s.endsWith(u'\n') || s.endsWith(u'\r'))
        s.chop(1);
    return s;
}

// Turns the lazy load into an early check: a missing or unreadable file leaves as the exception of
// settings(), so a plain return means that the file is there.
bool requireSettingsFile(CliContext &ctx)
{
    ctx.settings(); // says what is wrong with the file, if anything
    return true;
}

// Collects the company, language and password first and creates things last, so that each refusal
// above writeNew() leaves the disk as it was.
int runInit(CliContext &ctx)
{
    const bool hasPwFile = ctx.args.has(u"password-file"_s);
    const QString pwFile = ctx.args.value(u"password-file"_s);
    QString name = ctx.args.value(u"admin"_s);
    const QString company = ctx.args.value(u"company"_s).trimmed();
    // Without a settings file init writes one, as demo does; it needs the company's name for it.
    const bool newSettings = !ctx.optionalSettings().fileExists();
    // Only a new settings file needs the name. With an existing file an absent --company is filled
    // in from its companyName() further down.
    if (newSettings && company.isEmpty()) {
        ctx.err
            << "The settings file " << ctx.configPath
            << " does not exist; give --company NAME and init writes it (with a new database password).\n";
        return 2;
    }
    if (name.isEmpty())
        name = u"Administrator"_s;
    // The database stores the language as the decimal text of its enum value, not as the word
    // given to --lang.
    const QString lang = ctx.args.has(u"lang"_s) ? QString::number(int(languageOf(ctx.args.value(u"lang"_s))))
                                                 : QString::number(int(app::Language::Hebrew));
    QString password;
    if (hasPwFile) {
        QFile f(pwFile);
        if (!f.open(QIODevice::ReadOnly)) {
            ctx.err << "Cannot read the password file " << pwFile << ": " << f.errorString() << '\n';
            return 1;
        }
        // Only the first line counts, and trimmed() removes its line end together with spaces at
        // either end, so a password that begins or ends with a space cannot come from a file.
        password = QString::fromUtf8(f.readLine()).trimmed();
    } else {
        password = readSecret(ctx.out, u"Password for %1: "_s.arg(name));
        const QString again = readSecret(ctx.out, u"The same password again: "_s);
        // Asked twice because the typing is invisible; a slip would otherwise lock the
        // administrator out of the new database.
        if (password != again) {
            ctx.err << "The two passwords differ; nothing was created.\n";
            return 1;
        }
    }
    // Holds for both sources: an empty first line in the file, or two empty answers, which pass
    // the comparison above.
    if (password.isEmpty()) {
        ctx.err << "The administrator's password may not be empty; nothing was created.\n";
        return 1;
    }
    // The login window's limit is applied here, since a longer password could be stored but not
    // typed in there.
    if (!base::PasswordHash::fits(password)) {
        ctx.err << "The administrator's password has " << password.size()
                << " characters; the login window takes at most " << base::PasswordHash::MaxLength
                << ". Nothing was created.\n";
        return 1;
    }
    // The first lasting change of the command. s must come from writeNew() for a new file, because
    // the settings that ctx loaded before had no file behind them.
    const base::Settings s =
        newSettings ? base::Settings::writeNew(ctx.configPath, company, ctx.newDatabaseFile) : ctx.settings();
    app::NewDatabaseRequest req;
    req.companyName = company.isEmpty() ? s.companyName() : company;
    req.interfaceLang = lang;
    req.adminName = name;
    req.adminPassword = password;
    try {
        const auto result =
            app::DatabaseInitializer::create(db::connectionOptions(s), db::archiveConnectionOptions(s), req);
        // Reported only after create() has succeeded, because a failure removes the new file again
        // and the message would be untrue.
        if (newSettings)
            ctx.out << "Settings written to " << QFileInfo(ctx.configPath).absoluteFilePath()
                    << " (with a new database password; readable by its owner only)\n";
        ctx.out << "Created " << db::connectionOptions(s).describe() << '\n'
                << "Administrator " << name << ", login code " << result.adminKey << '\n';
    } catch (...) {
        // A settings file made for a database that could not be made would point at nothing.
        if (newSettings)
            QFile::remove(ctx.configPath);
        throw;
    }
    return 0;
}

// Builds a complete demo in one folder: settings file, database with its archive, administrator
// and sample rows. A failure after the settings are written removes the files again, so that the
// command can be repeated with the same DIR.
int runDemo(CliContext &ctx)
{
    // Made absolute once, so that the files and the messages name the same folder however DIR was
    // given.
    const QString dir = QFileInfo(ctx.args.argument(0)).absoluteFilePath();
    const QString ini = QDir(dir).filePath(u"Bendwright.ini"_s);
    const QString dataFile = QDir(dir).filePath(u"Data/Data.ndb"_s);
    // Either file is enough to refuse. That also means the settings file and Data.ndb deleted in
    // the catch block below did not exist before this run.
    if (QFileInfo::exists(ini) || QFileInfo::exists(dataFile)) {
        ctx.err << "A demo already exists in " << dir << "; nothing was changed.\n";
        return 1;
    }
    // mkpath() makes missing parents too and succeeds for a folder that already exists.
    if (!QDir().mkpath(dir)) {
        ctx.err << "Cannot create the folder " << dir << '\n';
        return 1;
    }
    const QString company = u"Demo Steel Works Ltd."_s;
    const base::Settings s = base::Settings::writeNew(ini, company);
    app::NewDatabaseRequest req;
    req.companyName = company;
    req.adminName = u"Administrator"_s;
    // A random password of the greatest length the login window takes. It is printed below once
    // the sample data is in, and that is the user's one chance to note it.
    req.adminPassword = base::PasswordHash::randomPassword(base::PasswordHash::MaxLength);
    try {
        const auto result =
            app::DatabaseInitializer::create(db::connectionOptions(s), db::archiveConnectionOptions(s), req);
        // create() returns only its result, not a connection, so the new database is opened again
        // for the sample rows.
        auto dbase = db::Database::open(db::connectionOptions(s));
        app::SampleData::fill(*dbase, app::SampleData::demoSize(), 2025);
        ctx.out << "Demo database created in " << dir << '\n'
                << "Administrator login code: " << result.adminKey << '\n'
                << "Administrator password:   " << req.adminPassword << '\n'
                << "(shown once; keep it)\n";
    } catch (...) {
        // QFile::remove() just returns false for a file that was not made yet, so the cleanup
        // works at whichever step the failure came.
        QFile::remove(ini);
        QFile::remove(dataFile);
        QFile::remove(QDir(dir).filePath(u"Data/ArchData.ndb"_s));
        throw;
    }
    return 0;
}

int runUpgrade(CliContext &ctx)
{
    if (!requireSettingsFile(ctx))
        return 1;
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    // Any failure throws before anything is kept: the changes are made in one transaction.
    const auto result = db::SchemaSetup::upgrade(*dbase);
    for (const auto &line : result.applied)
        ctx.out << "  " << line << '\n';
    // A schedule-code table the upgrade added gets its delivered codes' shapes here, not on a dry run.
    importing::resolvedScheduleCodes(*dbase);
    // An empty list means that the layout was already current; running upgrade again is harmless
    // and still returns 0.
    if (result.applied.isEmpty())
        ctx.out << "Already up to date: " << dbase->options().describe() << '\n';
    else
        ctx.out << "Upgrade done: " << dbase->options().describe() << '\n';
    // Compacting comes after the changes are kept, so its failure is only a note on err and the
    // exit code stays 0.
    if (!result.compactProblem.isEmpty())
        ctx.err << "Note: the changes are made, but compacting afterwards failed: " << result.compactProblem
                << '\n';
    return 0;
}

// Copies the database file through the engine's own backup. The connection is made as a
// SqlCipherDatabase rather than by Database::open(), because backupTo() is called on that type;
// the engine test must therefore come first.
int runBackup(CliContext &ctx)
{
    if (!requireSettingsFile(ctx))
        return 1;
    const auto o = db::connectionOptions(ctx.settings());
    if (o.engine != db::Engine::SqlCipher) {
        ctx.err << "The PostgreSQL engine is backed up by the server's own tools (pg_dump).\n";
        return 1;
    }
    const QString dest = QFileInfo(ctx.args.argument(0)).absoluteFilePath();
    // Both sides are made absolute before comparing: run in /srv/data, the argument Data.ndb
    // becomes /srv/data/Data.ndb and is recognised as the open database.
    if (QFileInfo(dest).absoluteFilePath() == QFileInfo(o.filePath).absoluteFilePath()) {
        ctx.err << "The backup cannot replace the database itself.\n";
        return 2;
    }
    // Opening waits for a busy file as long as the copy steps do.
    std::unique_ptr<db::SqlCipherDatabase> source;
    // Only a Busy error is tried again, and only until four times busyTimeoutMs has passed: with
    // 5000 ms, a Busy failure at 18000 ms leads to another attempt and one at 20000 ms is thrown.
    // The time is looked at after a failed attempt, so the whole wait can run past the limit by
    // one attempt.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            source = std::make_unique<db::SqlCipherDatabase>(o);
            break;
        } catch (const db::DbError &e) {
            if (e.kind() != db::ErrorKind::Busy || waited.elapsed() >= 4 * qint64(o.busyTimeoutMs))
                throw;
        }
    }
    // The loop ends only by break after a successful open or by throwing, so source is set here.
    source->backupTo(dest);
    ctx.out << "Backup written and verified: " << dest << '\n';
    return 0;
}

// Read errors from a file whose pages fail their checks come back as the engine's general error
// ("SQL logic error or missing database"): for the user that is a damaged file.
bool damageKind(const db::DbError &e)
{
    return e.kind() == db::ErrorKind::Corrupt || e.kind() == db::ErrorKind::NotADatabase ||
           e.kind() == db::ErrorKind::General;
}

// Goes from the file to its content: opening, size, pages, layout, first rows, archive. Each stage
// returns 1 at its first finding, because the later ones read tables that only a sound file can
// deliver. Findings go to out as the command's result; only a database that cannot be opened is
// told on err.
int runCheck(CliContext &ctx)
{
    if (!requireSettingsFile(ctx))
        return 1;
    const auto options = db::connectionOptions(ctx.settings());
    std::unique_ptr<db::Database> dbase;
    try {
        dbase = db::Database::open(options);
    } catch (const db::DbError &e) {
        // General is not counted as damage here, unlike in damageKind(): while opening, it may
        // have other causes and is passed on. A wrong password and a damaged file look the same at
        // this point, so the message names both.
        if (e.kind() != db::ErrorKind::NotADatabase && e.kind() != db::ErrorKind::Corrupt)
            throw;
        ctx.err << "The database cannot be read: its file is damaged, or DatabasePassword is not its "
                   "password ("
                << options.describe() << ").\n";
        return 1;
    }
    // The cast holds only for this engine, so it must stay inside the test.
    if (options.engine == db::Engine::SqlCipher) {
        const QString size = static_cast<db::SqlCipherDatabase &>(*dbase).sizeProblem();
        if (!size.isEmpty()) {
            ctx.out << "The database file is damaged: " << size
                    << " Restore it from a backup, or salvage its rows with bendwright-cli repair.\n";
            return 1;
        }
    }
    QString result;
    try {
        result = dbase->integrityCheck(false);
    } catch (const db::DbError &e) {
        if (!damageKind(e))
            throw;
        // The engine's text may run over several lines; section() keeps the first, so the sentence
        // stays in one piece.
        ctx.out << "The database file is damaged: a page cannot be read ("
                << e.engineText().section(u'\n', 0, 0)
                << "). Restore it from a backup, or salvage its rows with bendwright-cli repair.\n";
        return 1;
    }
    // The check can also finish and report damage as text; anything but exactly "ok" counts as a
    // finding and is printed in full.
    if (result != u"ok") {
        ctx.out << "The database is damaged:\n" << result << '\n';
        return 1;
    }
    // Every table, column and index of the layout, by name.
    const QStringList missing = db::SchemaSetup::missingParts(*dbase);
    if (!missing.isEmpty()) {
        ctx.out << "The database lacks parts of the current layout:\n";
        for (const auto &part : missing)
            ctx.out << "  " << part << '\n';
        // pendingUpgrades() is called only to see whether it throws; its result is dropped. A
        // DbError means that upgrade could not supply the missing parts, and the advice changes
        // from upgrade to a backup.
        bool upgradable = true;
        try {
            db::SchemaSetup::pendingUpgrades(*dbase);
        } catch (const db::DbError &) {
            upgradable = false;
        }
        if (upgradable)
            ctx.out << "bendwright-cli upgrade adds them.\n";
        else
            ctx.out << "Missing tables or keys cannot be added; restore the database from a backup.\n";
        return 1;
    }
    // What a creation that stopped half-way would leave without.
    QStringList incomplete;
    // From here on problems are collected instead of returned, so one run names them all, joined
    // by semicolons.
    if (db::InfoRepository(*dbase).rowCount() == 0)
        incomplete << u"it has no info row"_s;
    if (db::UserRepository(*dbase).count() == 0)
        incomplete << u"it has no users"_s;
    const auto archiveOptions = db::archiveConnectionOptions(ctx.settings());
    try {
        // Tested before opening, so that an absent archive file is reported as missing. The test
        // needs a file path, hence the engine condition; an archive on the server goes straight to
        // open().
        if (archiveOptions.engine == db::Engine::SqlCipher && !QFileInfo::exists(archiveOptions.filePath)) {
            incomplete << u"its archive %1 is missing"_s.arg(archiveOptions.describe());
        } else {
            auto archive = db::Database::open(archiveOptions);
            for (const auto &t : db::Schema::archiveTables()) {
                // A table added later comes into an older archive with the first reduction.
                if (!t.addedByUpgrade && !archive->tableExists(t.name))
                    incomplete << u"its archive lacks the table %1"_s.arg(t.name);
            }
        }
    } catch (const db::DbError &e) {
        // A broken archive is one more finding, not a failure of the check, so the problems
        // collected before it are still printed.
        incomplete << u"its archive cannot be opened (%1)"_s.arg(e.message());
    }
    if (!incomplete.isEmpty()) {
        ctx.out << "The database is incomplete: " << incomplete.join(u"; "_s) << ".\n";
        return 1;
    }
    ctx.out << "ok: " << dbase->options().describe() << '\n';
    return 0;
}

int runCompact(CliContext &ctx)
{
    requireSettingsFile(ctx);
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    // The line is flushed because compacting can take long and the user should see that it has
    // begun.
    ctx.out << "Compacting " << dbase->options().describe() << " ...\n";
    ctx.out.flush();
    try {
        db::Maintenance::compact(*dbase);
    } catch (const db::DbError &e) {
        // Busy is the one expected failure, another connection holding the database, and gets a
        // plain sentence; the rest is passed on.
        if (e.kind() != db::ErrorKind::Busy)
            throw;
        ctx.err << "The database is in use by another workstation; it was not compacted.\n";
        return 1;
    }
    ctx.out << "Compacted.\n";
    return 0;
}

// Works on the connection options instead of an open Database, since a damaged file may not open
// at all.
int runRepair(CliContext &ctx)
{
    const bool hasOut = ctx.args.has(u"out"_s);
    const QString out = ctx.args.value(u"out"_s);
    requireSettingsFile(ctx);
    const auto o = db::connectionOptions(ctx.settings());
    if (o.engine != db::Engine::SqlCipher) {
        // Having nothing to repair is no failure, so this returns 0, whereas runBackup() returns 1
        // for the same engine because no copy was made.
        ctx.out << "The PostgreSQL server keeps its own data sound (its write-ahead log); nothing to repair "
                   "here. For a copy, use the server's tools (pg_dump).\n";
        return 0;
    }
    if (hasOut && QFileInfo(out).absoluteFilePath() == QFileInfo(o.filePath).absoluteFilePath()) {
        ctx.err << "--out cannot name the database itself.\n";
        return 2;
    }
    // Without --out a null path is passed. The callback runs during the repair and flushes each
    // step, so that progress shows while the work goes on.
    const auto result = db::Maintenance::repair(o, hasOut ? QFileInfo(out).absoluteFilePath() : QString(),
                                                [&](const QString &step) {
                                                    ctx.out << step << " ...\n";
                                                    ctx.out.flush();
                                                });
    // A sound database ends the command before the lists below, which describe only a repair that
    // took place.
    if (result.sound) {
        ctx.out << "The database is sound; nothing was changed.\n";
        return 0;
    }
    for (const auto &line : result.log)
        ctx.out << "  " << line << '\n';
    ctx.out << "Repaired: " << result.rowsSaved << " rows saved";
    if (result.rowsLost > 0)
        ctx.out << ", " << result.rowsLost << " rows lost";
    ctx.out << ".\n";
    if (!result.damagedCopy.isEmpty())
        ctx.out << "The damaged file is kept as " << result.damagedCopy << '\n';
    ctx.out << "Repaired database: " << result.repairedFile << '\n';
    return 0;
}

// Moves or deletes old orders with their lines. The date is tested before the database is opened,
// so a refused date costs nothing.
int runReduce(CliContext &ctx)
{
    const bool noArchive = ctx.args.has(u"no-archive"_s);
    // Parsed with the same trimming and format as the option's check in
    // registerDatabaseCommands(); the two must stay alike, or an accepted text could give an
    // invalid date here.
    const QDate cutOff = QDate::fromString(ctx.args.value(u"before"_s).trimmed(), u"dd/MM/yyyy"_s);
    const QDate latest = db::Maintenance::latestCutOff(base::Clock::today());
    // The latest date itself is allowed. If it were 15/03/2024, --before 15/03/2024 would pass and
    // 16/03/2024 would return 2.
    if (cutOff > latest) {
        ctx.err << "Only orders at least six months old can be reduced: --before may be "
                << latest.toString(u"dd/MM/yyyy"_s) << " at the latest.\n";
        return 2;
    }
    requireSettingsFile(ctx);
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    // The option is phrased as a refusal and the parameter as a wish, hence the negation: without
    // --no-archive the call gets true.
    const auto r = db::Maintenance::reduce(*dbase, db::archiveConnectionOptions(ctx.settings()), cutOff,
                                           !noArchive, base::Clock::today(), [&](const QString &step) {
                                               ctx.out << step << " ...\n";
                                               ctx.out.flush();
                                           });
    // The wording follows r.archived, what reduce() reports, rather than the option given.
    ctx.out << "Reduced: " << r.orders << " orders dated before " << cutOff.toString(u"dd/MM/yyyy"_s)
            << " with " << r.lines << " lines " << (r.archived ? "moved to the archive" : "deleted") << ".\n";
    return 0;
}

int runVersion(CliContext &ctx)
{
    ctx.out << "Bendwright " << base::programVersionText() << " (build " << base::programBuild() << ")\n";
    return 0;
}

} // namespace

void registerDatabaseCommands(CliCommandList &commands)
{
    // A copy of the shared option: only the description changes, so the accepted values stay those
    // of langOption().
    OptionSpec lang = langOption();
    lang.description = u"the interface language stored in the new database (default: Hebrew)"_s;
    // isValid() also refuses days that do not exist: 31/02/2024 has the right form but is no date.
    const ValueCheck date{u"a date as dd/MM/yyyy"_s, [](const QString &text) {
                              return QDate::fromString(text.trimmed(), u"dd/MM/yyyy"_s).isValid();
                          }};
    commands
        << CliCommand{u"init"_s,
                      u"creates a new database with its first administrator; writes the settings file "
                      u"when there is none"_s,
                      {{u"admin"_s, u"NAME"_s, u"the administrator's name (default: Administrator)"_s},
                       {u"password-file"_s, u"FILE"_s,
                        u"the administrator's password on the file's first line (default: asked twice)"_s,
                        false, false, fileName()},
                       lang,
                       {u"company"_s, u"NAME"_s,
                        u"the company's name; required when the settings file is to be written"_s}},
                      {},
                      runInit}
        << CliCommand{u"demo"_s,
                      u"writes a settings file and a demo database filled with sample data in DIR"_s,
                      {},
                      {{u"DIR"_s, u"the folder of the demo"_s}},
                      runDemo}
        << CliCommand{u"upgrade"_s, u"brings the database up to the current layout"_s, {}, {}, runUpgrade}
        << CliCommand{u"backup"_s,
                      u"a verified encrypted copy of the database"_s,
                      {},
                      {{u"DEST"_s, u"the file of the copy"_s}},
                      runBackup}
        << CliCommand{u"check"_s, u"integrity check of the database"_s, {}, {}, runCheck}
        << CliCommand{u"compact"_s, u"compacts the database (VACUUM)"_s, {}, {}, runCompact}
        << CliCommand{u"repair"_s,
                      u"salvages the readable rows of a damaged database file"_s,
                      {outOption().optional().describe(u"write the salvaged copy here, leaving the original "
                                                       u"alone"_s)},
                      {},
                      runRepair}
        << CliCommand{u"reduce"_s,
                      u"moves orders older than six months to the archive"_s,
                      {{u"before"_s, u"DD/MM/YYYY"_s, u"orders dated before this day"_s, true, false, date},
                       {u"no-archive"_s, {}, u"delete the orders instead of archiving them"_s}},
                      {},
                      runReduce}
        << CliCommand{u"version"_s, u"the program's version"_s, {}, {}, runVersion};
}

} // namespace cli
