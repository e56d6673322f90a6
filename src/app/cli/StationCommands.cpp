/*
 * Records ticket scans at a production station and lists how far the open orders have come.
 * Scanning settles the answer language and the user first, asks whether that user may scan, and
 * only then passes records one by one to a single scanner, answering each before the next is read.
 * The progress list is a plain query whose filter is filled only from the options given. Both
 * print tab-separated lines for other programs to read.
 */
#include "app/cli/CliCommand.h"
#include "app/cli/PrintLanguage.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/SettingsConnection.h"
#include "db/StationRepository.h"
#include "db/UserRepository.h"
#include "printing/TicketSettings.h"
#include "shapes/MandrelDiameters.h"
#include "station/Scanner.h"

#include <QDate>
#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// One decimal, so 12.34 becomes "12.3". Negative zero also equals 0 and is replaced, which keeps
// "-0.0" from being printed for it.
QString kg(double v)
{
    return QString::number(v == 0 ? 0.0 : v, 'f', 1);
}

// One scan per record: the record text, or with "-" each line of standard input as a scanner types it.
// Prints "accepted" or "refused" with the reason for each; 1 when any was refused.
int runScan(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    const base::Settings &settings = ctx.settings();
    auto dbase = db::Database::open(db::connectionOptions(settings));
    // Declared at function level so that the language object, when there is one, lives until the
    // command returns and not just to the end of the if.
    std::optional<PrintLanguage> language;
    if (args.has(u"lang"_s))
        language.emplace(languageOf(args.value(u"lang"_s)));

    // Stays 0 when no --user is given and the database has no users; userMayScan then decides
    // about that key as about any other.
    qint64 userKey = 0;
    if (args.has(u"user"_s)) {
        userKey = args.number(u"user"_s);
    } else {
        // Without --user: the first user, who set the database up.
        const auto users = db::UserRepository(*dbase).all();
        if (!users.isEmpty())
            userKey = users.first().uKey;
    }
    QString why;
    // Asked once, before the first record, so a user without the right gets one message and not a
    // refusal per line.
    if (!station::Scanner::userMayScan(*dbase, userKey, &why)) {
        ctx.err << why << " Nothing was scanned.\n";
        return 1;
    }
    // One scanner serves all records of the call, with the steel grade and mandrels as they were
    // in the settings at the start.
    station::Scanner scanner(*dbase, printing::TicketSettings::fromSettings(settings).steelGrade,
                             shapes::MandrelDiameters::fromSettings(settings));
    const QString stationName = args.value(u"station"_s);

    bool refused = false;
    // A refused record does not stop the following ones; it is only remembered for the exit code.
    // The echoed text is cut to 60 characters to keep the answer line short.
    const auto one = [&](const QString &text) {
        const station::ScanOutcome outcome = scanner.scan(stationName, userKey, text);
        ctx.out << (outcome.accepted ? "accepted\t" : "refused\t") << outcome.message << '\t' << text.left(60)
                << '\n';
        // Without the flush, answers would wait in the buffer, and a program that feeds scans one
        // at a time could not see the result before sending the next.
        ctx.out.flush();
        refused = refused || !outcome.accepted;
    };
    const QString text = args.argument(0);
    if (text == u"-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            ctx.err << "Cannot read standard input\n";
            return 1;
        }
        while (!in.atEnd()) {
            // Reads at most 64 KB at a time, so input without line ends cannot fill the memory.
            // Trimming removes the line end and makes blank lines empty, and these are skipped
            // without an answer.
            const QString line = QString::fromUtf8(in.readLine(64 * 1024)).trimmed();
            if (!line.isEmpty())
                one(line);
        }
    } else {
        one(text);
    }
    return refused ? 1 : 0;
}

// The production board: one tab-separated line per open order.
int runProgress(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    // A filter field without its option keeps its default. The dates need no test here because the
    // option check has already parsed them in the same format.
    db::ProgressFilter filter;
    if (args.has(u"from"_s))
        filter.from = QDate::fromString(args.value(u"from"_s).trimmed(), u"dd/MM/yyyy"_s);
    if (args.has(u"to"_s))
        filter.to = QDate::fromString(args.value(u"to"_s).trimmed(), u"dd/MM/yyyy"_s);
    if (args.has(u"customer"_s))
        filter.customer = args.number(u"customer"_s);
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    for (const db::OrderProgress &p : db::StationRepository(*dbase).progress(filter)) {
        // The order of the cells is the output format named in the command's description. Tabs
        // inside customer and site become spaces, as one would shift the columns after it; a
        // missing date gives an empty cell, so the column count stays the same.
        const QStringList cells{QString::number(p.orderKey),
                                p.date.isValid() ? p.date.toString(u"dd/MM/yyyy"_s) : QString(),
                                QString(p.customer).replace(u'\t', u' '),
                                QString(p.site).replace(u'\t', u' '),
                                kg(p.kgTotal),
                                kg(p.kgNew),
                                kg(p.kgProcessing),
                                kg(p.kgReady),
                                kg(p.kgClosed),
                                p.lastScan.isValid() ? p.lastScan.toString(u"dd/MM/yyyy HH:mm:ss"_s)
                                                     : QString(),
                                p.lastStation};
        ctx.out << cells.join(u'\t') << '\n';
    }
    return 0;
}

} // namespace

void registerStationCommands(CliCommandList &commands)
{
    // Parses exactly as runProgress does, trimming included, so what passes here is a valid date
    // there. A day that does not exist, such as 31/02/2024, is refused.
    const ValueCheck date{u"a date as dd/MM/yyyy"_s, [](const QString &text) {
                              return QDate::fromString(text.trimmed(), u"dd/MM/yyyy"_s).isValid();
                          }};
    commands << CliCommand{
        u"scan"_s,
        u"scans tickets at a station: a machine record, \"#KEY\" or ORDER/KEY, with an optional count "
        u"\"N*\" before it; prints accepted or refused and why per record"_s,
        {{u"station"_s, u"NAME"_s, u"the station (cut, bend, …)"_s, true},
         userOption().describe(
             u"the worker scanning, who may change order lines (default: the first user)"_s),
         langOption().describe(u"the language of the answers (default: English)"_s)},
        {{u"TEXT"_s, u"the scanned text, or - for one per line from standard input"_s, true, {}, true}},
        runScan};
    commands << CliCommand{
        u"progress"_s,
        u"the open orders' progress, one tab-separated line per order: order, date, customer, site, kg "
        u"total, New, Processing, Ready, Closed, last scan and its station"_s,
        {{u"from"_s, u"DATE"_s, u"orders from this day (dd/MM/yyyy)"_s, false, false, date},
         {u"to"_s, u"DATE"_s, u"orders up to this day (dd/MM/yyyy)"_s, false, false, date},
         {u"customer"_s, u"N"_s, u"only this customer's orders"_s, false, false,
          wholeNumber(0, std::numeric_limits<qint64>::max())}},
        {},
        runProgress};
}

} // namespace cli
