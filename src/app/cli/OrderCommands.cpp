/*
 * Shows an order, produces its tickets, writes its machine records and searches the orders, as
 * four commands registered at the end. Each handler reads its options, opens the database named by
 * the settings and turns the outcome into text and an exit code. The checks registered with the
 * options belong to the parsing in the handlers: the range check and runOrders share numberRange.
 * Tickets and the order list go either to a file or through printPdf, which reports its own errors
 * and returns 0 on failure; machine records go to a file only.
 */
#include "app/LanguageChoice.h"
#include "app/cli/CliCommand.h"
#include "app/cli/PrintLanguage.h"
#include "base/Clock.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "db/UserRepository.h"
#include "printing/MachineRecords.h"
#include "printing/OrdersListReport.h"
#include "printing/TicketJob.h"
#include "printing/TicketQuery.h"
#include "printing/TicketReport.h"
#include "printing/TicketSettings.h"
#include "printing/TicketStamp.h"
#include "report/PdfExport.h"
#include "shapes/MandrelDiameters.h"

#include "orders/OrderSearch.h"
#include "orders/OrderSearchModel.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

QString number(double v)
{
    // Negative zero compares equal to 0, so the assignment replaces it with a plain zero and drops
    // the sign.
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 15);
}

// An unset date becomes an empty text, so runOrder still prints the field's name with nothing
// after the equals sign.
QString date(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// One value per output line: line breaks of a memo are written as "\n".
QString oneLine(QString s)
{
    // The order of the replacements matters. Backslashes are doubled first, or those added for
    // line breaks would be doubled too. The pair \r\n goes before the single characters, or one
    // Windows line break would come out as two.
    return s.replace(u"\\"_s, u"\\\\"_s)
        .replace(u"\r\n"_s, u"\\n"_s)
        .replace(u'\n', u"\\n"_s)
        .replace(u'\r', u"\\n"_s);
}

// The order's header as name=value lines, one tab-separated line per order line, and the totals.
int runOrder(CliContext &ctx)
{
    // toLongLong gives 0 for a text that is no number; the wholeNumber check registered for this
    // argument is there to refuse such texts.
    const qint64 key = ctx.args.argument(0).trimmed().toLongLong();
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    db::OrderRepository orders(*dbase);
    const auto h = orders.find(key);
    if (!h) {
        ctx.err << "No order " << key << '\n';
        return 1;
    }
    // The list fixes both the names and their order in the output. Dates and weights pass through
    // the helpers above, and oneLine is applied to each value when it is printed, so a new field
    // needs no escaping here.
    const QList<std::pair<const char *, QString>> fields = {
        {"OrderKey", QString::number(h->orderKey)},
        {"OrderDate", date(h->orderDate)},
        {"CstmrKey", QString::number(h->cstmrKey)},
        {"CstmrName", h->cstmrName},
        {"CstmrOrderNum", QString::number(h->cstmrOrderNum)},
        {"CstmrOrderName", h->cstmrOrderName},
        {"SiteNum", QString::number(h->siteNum)},
        {"SiteName", h->siteName},
        {"SiteAddrs", h->siteAddrs},
        {"SiteCity", h->siteCity},
        {"SiteManName", h->siteManName},
        {"SitePhone", h->sitePhone},
        {"OrderSupplyDate", date(h->orderSupplyDate)},
        {"CstmrSupplyDate", date(h->cstmrSupplyDate)},
        {"ColorNum", QString::number(h->colorNum)},
        {"TotalWeight", number(h->totalWeight)},
        {"OrderMemo", h->orderMemo},
        {"InvNum", QString::number(h->invNum)},
        {"WorkerNum", QString::number(h->workerNum)},
        {"CardPrintDate", date(h->cardPrintDate)},
        {"CardPrintUser", QString::number(h->cardPrintUser)},
    };
    for (const auto &[name, value] : fields)
        ctx.out << name << '=' << oneLine(value) << '\n';

    const auto lines = orders.lines(key);
    // Counts from 1 in the order in which lines() returns the rows. It is a position in this
    // listing only; the key of the row follows in the next column.
    int position = 0;
    for (const auto &l : lines) {
        ctx.out << ++position << '\t' << l.ordrItemsKey << '\t' << l.itemKey << '\t' << l.diameter << '\t'
                << number(l.length) << '\t' << number(l.amount) << '\t' << l.shapeNum << '\t'
                << number(l.weight) << '\t' << l.packgNum << '\t' << l.wKey << '\t' << l.cFlag << '\n';
    }
    // The weight stored in the order's header is printed beside the figures from sums(), so a
    // difference between the two can be seen.
    const db::OrderTotals t = orders.sums(key);
    ctx.out << "total=" << number(h->totalWeight) << " sum=" << number(t.sum)
            << " loaded=" << number(t.loaded) << '\n';
    return 0;
}

// The order's production tickets as a PDF, in the language --lang names or else the database's
// interface language; the order is then stamped.
int runTickets(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    const base::Settings &settings = ctx.settings();
    const auto ticketSettings = printing::TicketSettings::fromSettings(settings);
    printing::TicketJob job;
    job.selection.orderKey = args.number(u"order"_s);
    job.selection.grouped = args.has(u"group"_s);
    const PackageRange packages = packageRange(args);
    job.selection.filter.fromPackage = packages.from;
    job.selection.filter.toPackage = packages.to;
    job.options.barcode = args.has(u"barcodes"_s);
    // Both flat length options follow one flag of the settings; the command line has no option for
    // them.
    job.options.flatLength = ticketSettings.flatLengthChecked();
    job.options.bigFlatLength = ticketSettings.flatLengthChecked();
    job.paper = ticketSettings.initialPaper();
    // Compared in lower case. When none of the three names matches, the paper taken from the
    // settings above stays.
    const QString paperText = args.value(u"paper"_s).trimmed().toLower();
    if (paperText == u"a4") {
        job.paper = printing::TicketPaper::A4;
    } else if (paperText == u"a3") {
        job.paper = printing::TicketPaper::A3;
    } else if (paperText == u"label") {
        // A label has no fixed size, so both measures must come from the settings. This returns 2,
        // unlike the 1 given for a missing order or a failed write, and does so before the
        // database is opened.
        if (!(ticketSettings.pLength > 0 && ticketSettings.pWidth > 0)) {
            ctx.err << "--paper label needs pLength and pWidth (mm) in the settings file.\n";
            return 2;
        }
        job.paper = printing::TicketPaper::Custom;
    }
    // A blank company name leaves the title that TicketJob starts with.
    if (!settings.companyName().trimmed().isEmpty())
        job.title = settings.companyName().trimmed();
    requireOutOrPrinter(args);
    // An empty pdfFile is what marks a print run: the end of this function tests it to choose
    // between the job number and the message about the written file.
    job.pdfFile = args.value(u"out"_s);
    job.userKey = args.number(u"user"_s);

    auto dbase = db::Database::open(db::connectionOptions(settings));
    if (!db::OrderRepository(*dbase).find(job.selection.orderKey)) {
        ctx.err << "No order " << job.selection.orderKey << '\n';
        return 1;
    }
    // The user is looked up only when --user is given, so that the order is not stamped with a key
    // that belongs to nobody.
    if (args.has(u"user"_s) && !db::UserRepository(*dbase).find(job.userKey)) {
        ctx.err << "No user " << job.userKey << '\n';
        return 1;
    }
    // The fallback is read from the database, so the language can be settled only once the
    // connection is open.
    const app::Language language =
        args.has(u"lang"_s)
            ? languageOf(args.value(u"lang"_s))
            : app::LanguageChoice::fromInterfaceLang(db::UserRepository(*dbase).interfaceLang());
    // Has to be a named object that lives past runTicketJob. A temporary would take its
    // translators away again at the end of the statement, and the tickets would be drawn without
    // them.
    const PrintLanguage ticketLanguage(language);
    job.direction = app::LanguageChoice::locale(language).textDirection();

    const auto mandrels = shapes::MandrelDiameters::fromSettings(settings);
    printing::TicketJobContext context{
        ticketSettings, mandrels,
        printing::TicketReport::qualityImage(ticketSettings, QCoreApplication::applicationDirPath()),
        base::MakerInfo::fromSettings(settings).webSite, base::Clock::today()};
    // With --printer the job names no file: the tickets come here, go to the print service as the PDF
    // --out would write, and the order is stamped only once the service has taken the job.
    int printJob = 0;
    QString stampError;
    // The lambda holds references to printJob, stampError and context itself, so it may be called
    // only while this function runs. It returns nothing; the two variables carry the result out to
    // the checks after the job.
    context.print = [&](printing::TicketReport &tickets, const printing::TicketJob &j) {
        const QSizeF paper = ticketSettings.page(j.paper).setup.pageSizeMm();
        printJob = printPdf(ctx, u"Tickets of order %1"_s.arg(j.selection.orderKey), paper,
                            [&](const QString &path, QString *error) {
                                return report::PdfExport::write(tickets.report(), path, error) ==
                                       report::RunResult::Completed;
                            });
        // printPdf returns 0 for a failed write or a refused job, and then the order keeps its old
        // stamp.
        if (printJob > 0)
            printing::writeTicketStamp(*dbase, j.selection.orderKey, j.userKey, context.today, &stampError);
    };
    const printing::TicketJobResult result = printing::runTicketJob(*dbase, job, context);
    // Done does not yet mean printed: the print callback cannot report a failure through the
    // outcome, so a print run is judged further down by printJob.
    switch (result.outcome) {
    case printing::TicketJobResult::Outcome::Done:
        break;
    case printing::TicketJobResult::Outcome::NoOrder:
        ctx.err << "No order " << job.selection.orderKey << '\n';
        return 1;
    case printing::TicketJobResult::Outcome::NoLines:
        ctx.err << "No data to display: order " << job.selection.orderKey << " has no lines in packages "
                << packages.from << " to " << packages.to << "; nothing was written.\n";
        return 1;
    case printing::TicketJobResult::Outcome::Failed:
        ctx.err << result.error << '\n';
        return 1;
    }
    if (job.pdfFile.isEmpty()) {
        // printPdf has already written the reason to ctx.err, so only the exit code is left to
        // set.
        if (printJob == 0)
            return 1;
        // Here the print service has taken the job and only the stamp failed. The exit code is 1
        // all the same, although a job number was printed, so running the command again would
        // print the tickets twice.
        if (!stampError.isEmpty()) {
            ctx.err << stampError << '\n';
            return 1;
        }
        return 0;
    }
    // The count is of groups or of lines, depending on --group.
    ctx.out << "Wrote " << job.pdfFile << " (" << result.tickets
            << (job.selection.grouped ? " groups" : " lines") << ")\n";
    return 0;
}

// The machine records of the order's lines (of one loading document with --doc), one per line; lines
// without one are listed.
int runBvbs(CliContext &ctx)
{
    const qint64 orderKey = ctx.args.number(u"order"_s);
    const QString out = ctx.args.value(u"out"_s);
    const PackageRange packages = packageRange(ctx.args);
    printing::TicketSelection selection;
    selection.orderKey = orderKey;
    selection.filter.fromPackage = packages.from;
    selection.filter.toPackage = packages.to;
    // The filter's document is set only when --doc is given; otherwise it keeps its default.
    if (ctx.args.has(u"doc"_s))
        selection.filter.weighingDoc = ctx.args.number(u"doc"_s);

    const base::Settings &settings = ctx.settings();
    auto dbase = db::Database::open(db::connectionOptions(settings));
    const auto order = db::OrderRepository(*dbase).find(orderKey);
    if (!order) {
        ctx.err << "No order " << orderKey << '\n';
        return 1;
    }
    const QList<printing::TicketRow> rows = printing::loadTicketRows(*dbase, selection);
    if (rows.isEmpty()) {
        ctx.err << "No data to display: order " << orderKey << " has no lines in this selection; nothing was "
                << "written.\n";
        return 1;
    }
    const auto mandrels = shapes::MandrelDiameters::fromSettings(settings);
    const printing::MachineRecordList list = printing::machineRecordsOf(
        rows, printing::MachineRecordContext::of(
                  *order, printing::TicketSettings::fromSettings(settings).steelGrade, mandrels));
    // Skipped lines go to ctx.err and do not fail the command. With 9 records and 3 skipped lines
    // the file is written with the 9, the summary names both counts and the exit code is 0. Only a
    // list without records gives 1.
    for (const QString &s : list.skipped)
        ctx.err << "No record for " << s << '\n';
    if (list.records.isEmpty()) {
        ctx.err << "No line of order " << orderKey << " gives a machine record; nothing was written.\n";
        return 1;
    }
    QString error;
    if (!printing::writeMachineFile(out, list.records, &error)) {
        ctx.err << "Could not write " << out << ": " << error << '\n';
        return 1;
    }
    ctx.out << "Wrote " << out << " (" << list.records.size() << " records, " << list.skipped.size()
            << " lines without one)\n";
    return 0;
}

// "N-M" (or a single N): a range of whole numbers.
bool numberRange(const QString &text, qint64 &from, qint64 &to)
{
    // "7" gives a single part that is both first and last, so from and to become 7; "10-20" gives
    // 10 and 20. "1-2-3" is refused for its three parts, and "5-" because its empty second part is
    // no number. The two ends are not compared with each other. After a refusal from and to may
    // already have been overwritten, so they must not be used.
    const QStringList parts = text.split(u'-');
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    bool ok1 = false, ok2 = false;
    from = parts.first().trimmed().toLongLong(&ok1);
    to = parts.last().trimmed().toLongLong(&ok2);
    return ok1 && ok2 && from >= 0 && to >= 0;
}

// The order search of the window, one tab-separated line per order in the list's
// columns (number, date, customer, customer's order, site, address or loaded/closed weight, weight).
int runOrders(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    // Starts from the search's defaults for today; the options below then replace single criteria.
    // With --from alone, the end date stays the default one.
    orders::OrderSearchCriteria c = orders::OrderSearchCriteria::defaults(base::Clock::today());
    if (args.has(u"from"_s))
        c.dateFrom = QDate::fromString(args.value(u"from"_s).trimmed(), u"dd/MM/yyyy"_s);
    if (args.has(u"to"_s))
        c.dateTo = QDate::fromString(args.value(u"to"_s).trimmed(), u"dd/MM/yyyy"_s);
    // The result is not tested here. The parsing relies on the range check registered for --orders
    // and --customers, which calls the same function.
    if (args.has(u"orders"_s))
        numberRange(args.value(u"orders"_s), c.orderFrom, c.orderTo);
    if (args.has(u"customers"_s))
        numberRange(args.value(u"customers"_s), c.customerFrom, c.customerTo);
    c.customerName = args.value(u"customer"_s);
    c.siteName = args.value(u"site"_s);
    c.siteCity = args.value(u"city"_s);
    c.siteAddrs = args.value(u"address"_s);
    c.siteMan = args.value(u"contact"_s);
    c.sitePhone = args.value(u"phone"_s);
    // One flag widens the match for the customer's name and for the site texts together.
    c.customerNameContains = c.siteContains = args.has(u"contains"_s);
    if (args.has(u"customer-order"_s))
        c.cstmrOrderNum = args.number(u"customer-order"_s);
    if (args.has(u"closing"_s)) {
        static const QHash<QString, orders::OrderSearchCriteria::Closing> closings = {
            {u"all"_s, orders::OrderSearchCriteria::Closing::All},
            {u"none"_s, orders::OrderSearchCriteria::Closing::None},
            {u"partial"_s, orders::OrderSearchCriteria::Closing::Partial},
            {u"full"_s, orders::OrderSearchCriteria::Closing::Full}};
        // A name missing from the table would give the enum's zero value, so the table has to
        // cover the names that oneOf accepts for --closing. The same holds for the sorts below.
        c.closing = closings.value(args.value(u"closing"_s).trimmed().toLower());
    }
    if (args.has(u"by"_s))
        c.byStatus = args.value(u"by"_s).trimmed().toLower() == u"status";
    c.computeClosed = args.has(u"weights"_s);
    if (args.has(u"worker"_s))
        c.worker = args.number(u"worker"_s);
    if (args.has(u"sort"_s)) {
        static const QHash<QString, orders::OrderSearchCriteria::Sort> sorts = {
            {u"key"_s, orders::OrderSearchCriteria::Sort::OrderKey},
            {u"date"_s, orders::OrderSearchCriteria::Sort::OrderDate},
            {u"customer"_s, orders::OrderSearchCriteria::Sort::CustomerKey},
            {u"name"_s, orders::OrderSearchCriteria::Sort::CustomerName}};
        c.sort = sorts.value(args.value(u"sort"_s).trimmed().toLower());
    }
    // Descending is the rule and --ascending the exception, hence the negation.
    c.descending = !args.has(u"ascending"_s);
    const QString out = args.value(u"out"_s);
    // Without this check the printer branch below would return first, and the file asked for with
    // --out would never be written.
    if (args.has(u"out"_s) && args.has(u"printer"_s))
        throw UsageError(u"give --out or --printer, not both"_s);

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    const QList<orders::OrderListRow> rows = orders::OrderSearch(*dbase).run(c);
    // Derived from the same criteria as the search and handed to all three outputs, so the PDF,
    // the printed list and the text agree on what the sixth column shows.
    const orders::SixthColumn sixth = orders::sixthColumnOf(c);
    if (args.has(u"printer"_s)) {
        // The list is always A4.
        const int job =
            printPdf(ctx, u"Orders"_s, QSizeF(210, 297), [&](const QString &path, QString *error) {
                return printing::OrdersListReport::writePdf(rows, sixth, ctx.settings().companyName(), path,
                                                            error);
            });
        // A positive job number is success. For 0 the message is already on ctx.err.
        return job > 0 ? 0 : 1;
    }
    if (!out.isEmpty()) {
        // The same list as the search window prints, written whole or not at all.
        QString error;
        if (!printing::OrdersListReport::writePdf(rows, sixth, ctx.settings().companyName(), out, &error)) {
            ctx.err << error << '\n';
            return 1;
        }
        ctx.out << "Wrote " << out << " (" << rows.size() << " orders)\n";
        return 0;
    }
    // The cells come from the search model's own text function. oneLine takes out line breaks but
    // not tabs, so tabs are turned into spaces afterwards; a tab in a site name would otherwise
    // shift the columns behind it.
    for (const auto &row : rows) {
        QStringList cells;
        for (int col = 0; col < orders::OrderSearchModel::ColumnCount; ++col)
            cells << oneLine(orders::OrderSearchModel::cellText(row, col, sixth)).replace(u'\t', u' ');
        ctx.out << cells.join(u'\t') << '\n';
    }
    return 0;
}

} // namespace

// The option names must match those the handlers look up in their arguments, and the names offered
// by oneOf must match those they compare with.
void registerOrderCommands(CliCommandList &commands)
{
    // Inside this function the name hides the helper date() above. The format is the one runOrders
    // parses with, so a text that passes here gives a valid date there.
    const ValueCheck date{u"a date as dd/MM/yyyy"_s, [](const QString &text) {
                              return QDate::fromString(text.trimmed(), u"dd/MM/yyyy"_s).isValid();
                          }};
    // The numbers are thrown away; only the verdict counts, and runOrders parses the text again.
    const ValueCheck range{u"a range of numbers N-M"_s, [](const QString &text) {
                               qint64 from = 0, to = 0;
                               return numberRange(text, from, to);
                           }};
    // Builds an option without a value check, for the free search texts.
    const auto text = [](const QString &name, const QString &what) {
        return OptionSpec{name, u"TEXT"_s, what};
    };
    // Tickets and bvbs take the same two entries and read them back through packageRange. The
    // printer entries are shared by tickets and orders.
    const QList<OptionSpec> packages = packageRangeOptions();
    const QList<OptionSpec> printers = printerOptions();
    // True for any arguments, since tickets are drawn as a PDF whether they go to a file or to the
    // print service. The orders command answers by its arguments instead.
    const auto draws = [](const CliArgs &) { return true; };

    commands << CliCommand{
        u"order show"_s,
        u"an order: its header as name=value lines, one tab-separated line per order line, and the totals"_s,
        {},
        {{u"N"_s, u"the order's number"_s, true, wholeNumber()}},
        runOrder};
    // --out is optional because --printer can take its place; runTickets leaves that check to
    // requireOutOrPrinter.
    commands << CliCommand{
        u"tickets"_s,
        u"the order's production tickets as PDF (or printed), in the database's language unless --lang names "
        u"one; stamps the order as printed"_s,
        {orderOption(),
         {u"group"_s, {}, u"one ticket per group of equal lines"_s},
         {u"barcodes"_s, {}, u"the machine-data symbol on each ticket"_s},
         packages.at(0),
         packages.at(1),
         {u"paper"_s, u"a4|a3|label"_s, u"the paper (default: DefPage of the settings)"_s, false, false,
          oneOf({u"a4"_s, u"a3"_s, u"label"_s})},
         userOption().describe(u"the user stamped as having printed (default: 0)"_s),
         langOption().describe(u"the language of the tickets"_s),
         outOption(u"FILE.pdf"_s).optional(),
         printers.at(0),
         printers.at(1)},
        {},
        runTickets,
        draws};
    // --out is not marked optional here, unlike in the other two commands that have it: runBvbs
    // has no other output and uses the name without testing for an empty one.
    commands << CliCommand{
        u"bvbs"_s,
        u"the order's bending-machine records (BVBS), one per line; lines without one are listed"_s,
        {orderOption(),
         packages.at(0),
         packages.at(1),
         {u"doc"_s, u"K"_s, u"only the lines of this loading document"_s, false, false,
          wholeNumber(1, std::numeric_limits<qint64>::max())},
         outOption(u"FILE.abs"_s)},
        {},
        runBvbs};
    // The closing function is true only with --out or --printer, the two cases in which runOrders
    // draws a PDF; the plain listing is text.
    commands << CliCommand{
        u"orders"_s,
        u"the order search, one tab-separated line per order (by default the last three months); "
        u"--out or --printer prints the list"_s,
        {{u"from"_s, u"DATE"_s, u"orders from this day (dd/MM/yyyy)"_s, false, false, date},
         {u"to"_s, u"DATE"_s, u"orders up to this day (dd/MM/yyyy)"_s, false, false, date},
         {u"orders"_s, u"N-M"_s, u"order numbers"_s, false, false, range},
         {u"customers"_s, u"N-M"_s, u"customer numbers"_s, false, false, range},
         text(u"customer"_s, u"the customer's name begins with it"_s),
         text(u"site"_s, u"the site's name begins with it"_s),
         text(u"city"_s, u"the site's city begins with it"_s),
         text(u"address"_s, u"the site's address begins with it"_s),
         text(u"contact"_s, u"the site's contact begins with it"_s),
         text(u"phone"_s, u"the site's phone begins with it"_s),
         {u"contains"_s, {}, u"the texts match anywhere, not only at the start"_s},
         {u"customer-order"_s, u"N"_s, u"the customer's order number"_s, false, false,
          wholeNumber(0, std::numeric_limits<qint64>::max())},
         {u"closing"_s, u"none|partial|full"_s, u"orders with no, some or all lines loaded"_s, false, false,
          oneOf({u"all"_s, u"none"_s, u"partial"_s, u"full"_s})},
         {u"by"_s, u"loading|status"_s, u"closed by loading documents or by the lines' status"_s, false,
          false, oneOf({u"loading"_s, u"status"_s})},
         {u"weights"_s, {}, u"the loaded (or closed) weight instead of the address"_s},
         {u"worker"_s, u"UKEY"_s, u"orders of this user"_s, false, false, wholeNumber()},
         {u"sort"_s, u"key|date|customer|name"_s, u"the order of the list (default: number)"_s, false, false,
          oneOf({u"key"_s, u"date"_s, u"customer"_s, u"name"_s})},
         {u"ascending"_s, {}, u"smallest first (default: newest first)"_s},
         outOption(u"FILE.pdf"_s).optional().describe(u"print the list to this PDF instead"_s),
         printers.at(0),
         printers.at(1)},
        {},
        runOrders,
        [](const CliArgs &args) { return args.has(u"out"_s) || args.has(u"printer"_s); }};
}

} // namespace cli
