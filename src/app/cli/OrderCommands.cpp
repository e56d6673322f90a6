#include "app/LanguageChoice.h"
#include "app/cli/CliCommand.h"
#include "base/Clock.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "db/UserRepository.h"
#include "printing/MachineRecords.h"
#include "printing/OrdersListReport.h"
#include "printing/TicketPdf.h"
#include "printing/TicketQuery.h"
#include "printing/TicketReport.h"
#include "printing/TicketSettings.h"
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
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 15);
}

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// One value per output line: line breaks of a memo are written as "\n".
QString oneLine(QString s)
{
    return s.replace(u"\\"_s, u"\\\\"_s)
        .replace(u"\r\n"_s, u"\\n"_s)
        .replace(u'\n', u"\\n"_s)
        .replace(u'\r', u"\\n"_s);
}

// order show N: the header as name=value lines, one tab-separated line per order line, and the totals.
int runOrder(CliContext &ctx)
{
    if (ctx.args.size() != 2 || ctx.args.first() != u"show") {
        ctx.err << "Usage: bendwright-cli order show N\n";
        return 2;
    }
    bool ok = false;
    const qint64 key = ctx.args.at(1).toLongLong(&ok);
    if (!ok) {
        ctx.err << "order show needs an order number, not \"" << ctx.args.at(1) << "\"\n";
        return 2;
    }
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    db::OrderRepository orders(*dbase);
    const auto h = orders.find(key);
    if (!h) {
        ctx.err << "No order " << key << '\n';
        return 1;
    }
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
    int position = 0;
    for (const auto &l : lines) {
        ctx.out << ++position << '\t' << l.ordrItemsKey << '\t' << l.itemKey << '\t' << l.diameter << '\t'
                << number(l.length) << '\t' << number(l.amount) << '\t' << l.shapeNum << '\t'
                << number(l.weight) << '\t' << l.packgNum << '\t' << l.wKey << '\t' << l.cFlag << '\n';
    }
    const db::OrderTotals t = orders.sums(key);
    ctx.out << "total=" << number(h->totalWeight) << " sum=" << number(t.sum)
            << " loaded=" << number(t.loaded) << '\n';
    return 0;
}

bool wholeNumber(const QString &text, qint64 &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

// The program's translations for the language, installed while the object lives: the texts printed
// on tickets follow the database's language as the desktop program's do.
class TicketLanguage
{
public:
    explicit TicketLanguage(app::Language language)
    {
        const QString code = language == app::Language::Hebrew   ? u"he"_s
                             : language == app::Language::Arabic ? u"ar"_s
                                                                 : QString();
        if (!code.isEmpty()) {
            const QDir dir(u":/i18n"_s);
            for (const QString &file : dir.entryList({u"*_"_s + code + u".qm"_s}, QDir::Files, QDir::Name)) {
                auto t = std::make_unique<QTranslator>();
                if (t->load(dir.filePath(file))) {
                    QCoreApplication::installTranslator(t.get());
                    m_translators.push_back(std::move(t));
                }
            }
        }
        m_locale = QLocale();
        // Numbers stay in Latin digits, as on the desktop.
        QLocale::setDefault(app::LanguageChoice::numberLocale(language));
    }
    ~TicketLanguage()
    {
        for (auto &t : m_translators)
            QCoreApplication::removeTranslator(t.get());
        QLocale::setDefault(m_locale);
    }
    Q_DISABLE_COPY_MOVE(TicketLanguage)

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QLocale m_locale;
};

// tickets --order N [--group] [--barcodes] [--from-package A --to-package B] [--paper a4|a3|label] [--user
// UKEY]
//         [--lang he|ar|en] --out FILE.pdf: the order's production tickets as a PDF, in the language
//         the option names or else the database's interface language; the order is then stamped.
int runTickets(CliContext &ctx)
{
    QStringList args = ctx.args;
    bool found = false;
    const QString orderText = takeOption(args, u"--order"_s, &found);
    const QString out = takeOption(args, u"--out"_s);
    const PackageRange packages = takePackageRange(args);
    const QString paperText = takeOption(args, u"--paper"_s).toLower();
    bool userGiven = false;
    const QString userText = takeOption(args, u"--user"_s, &userGiven);
    bool langGiven = false;
    const QString langText = takeOption(args, u"--lang"_s, &langGiven).toLower();
    const bool grouped = takeFlag(args, u"--group"_s);
    const bool barcodes = takeFlag(args, u"--barcodes"_s);
    noMoreArguments(args);
    qint64 orderKey = 0;
    if (!found || !wholeNumber(orderText, orderKey) || out.isEmpty()) {
        ctx.err << "Usage: bendwright-cli tickets --order N [--group] [--barcodes] [--from-package A "
                   "--to-package B] [--paper a4|a3|label] [--user UKEY] [--lang he|ar|en] --out FILE.pdf\n";
        return 2;
    }
    printing::TicketSelection selection;
    selection.orderKey = orderKey;
    selection.grouped = grouped;
    selection.filter.fromPackage = packages.from;
    selection.filter.toPackage = packages.to;
    std::optional<app::Language> language;
    if (langGiven) {
        if (langText == u"he")
            language = app::Language::Hebrew;
        else if (langText == u"ar")
            language = app::Language::Arabic;
        else if (langText == u"en")
            language = app::Language::English;
        else {
            ctx.err << "--lang takes he, ar or en, not \"" << langText << "\"\n";
            return 2;
        }
    }
    qint64 userKey = 0;
    if (userGiven && !wholeNumber(userText, userKey)) {
        ctx.err << "--user needs a user's key, not \"" << userText << "\"\n";
        return 2;
    }

    const base::Settings &settings = ctx.settings();
    const auto ticketSettings = printing::TicketSettings::fromSettings(settings);
    printing::TicketPaper paper = ticketSettings.initialPaper();
    if (paperText == u"a4") {
        paper = printing::TicketPaper::A4;
    } else if (paperText == u"a3") {
        paper = printing::TicketPaper::A3;
    } else if (paperText == u"label") {
        if (!(ticketSettings.pLength > 0 && ticketSettings.pWidth > 0)) {
            ctx.err << "--paper label needs pLength and pWidth (mm) in the settings file.\n";
            return 2;
        }
        paper = printing::TicketPaper::Custom;
    } else if (!paperText.isEmpty()) {
        ctx.err << "--paper takes a4, a3 or label, not \"" << paperText << "\"\n";
        return 2;
    }

    auto dbase = db::Database::open(db::connectionOptions(settings));
    db::OrderRepository orders(*dbase);
    const auto order = orders.find(orderKey);
    if (!order) {
        ctx.err << "No order " << orderKey << '\n';
        return 1;
    }
    if (userGiven && !db::UserRepository(*dbase).find(userKey)) {
        ctx.err << "No user " << userKey << '\n';
        return 1;
    }
    if (!language)
        language = app::LanguageChoice::fromInterfaceLang(db::UserRepository(*dbase).interfaceLang());
    const TicketLanguage ticketLanguage(*language);
    const QList<printing::TicketRow> rows = printing::loadTicketRows(*dbase, selection);
    if (rows.isEmpty()) {
        ctx.err << "No data to display: order " << orderKey << " has no lines in packages "
                << selection.filter.fromPackage << " to " << selection.filter.toPackage
                << "; nothing was written.\n";
        return 1;
    }

    printing::TicketHeader header;
    header.orderNum = order->orderKey;
    header.orderDate = order->orderDate;
    header.customer = order->cstmrName;
    header.site = order->siteName;
    if (!settings.companyName().trimmed().isEmpty())
        header.companyTitle = settings.companyName().trimmed();
    header.makerWebSite = base::MakerInfo::fromSettings(settings).webSite;
    header.steelGrade = ticketSettings.steelGrade;
    header.direction = app::LanguageChoice::locale(*language).textDirection();
    header.qualityImage =
        printing::TicketReport::qualityImage(ticketSettings, QCoreApplication::applicationDirPath());
    printing::TicketOptions options;
    options.grouped = grouped;
    options.barcode = barcodes;
    options.flatLength = ticketSettings.flatLengthChecked();
    options.bigFlatLength = ticketSettings.flatLengthChecked();
    const auto mandrels = shapes::MandrelDiameters::fromSettings(settings);
    printing::TicketReport tickets(rows, header, options, ticketSettings.page(paper), mandrels);
    QString error;
    if (!printing::exportTicketsPdf(tickets, out, *dbase, orderKey, userKey, base::Clock::today(), &error)) {
        ctx.err << error << '\n';
        return 1;
    }
    ctx.out << "Wrote " << out << " (" << rows.size() << (grouped ? " groups" : " lines") << ")\n";
    return 0;
}

// bvbs --order N [--from-package A --to-package B] [--doc K] --out FILE.abs: the machine records of the
//      order's lines (of one loading document with --doc), one per line; lines without one are listed.
int runBvbs(CliContext &ctx)
{
    QStringList args = ctx.args;
    bool found = false;
    const QString orderText = takeOption(args, u"--order"_s, &found);
    const QString out = takeOption(args, u"--out"_s);
    const PackageRange packages = takePackageRange(args);
    bool docGiven = false;
    const QString docText = takeOption(args, u"--doc"_s, &docGiven);
    noMoreArguments(args);
    qint64 orderKey = 0;
    if (!found || !wholeNumber(orderText, orderKey) || out.isEmpty()) {
        ctx.err << "Usage: bendwright-cli bvbs --order N [--from-package A --to-package B] [--doc K] "
                   "--out FILE.abs\n";
        return 2;
    }
    printing::TicketSelection selection;
    selection.orderKey = orderKey;
    selection.filter.fromPackage = packages.from;
    selection.filter.toPackage = packages.to;
    if (docGiven) {
        qint64 doc = 0;
        if (!wholeNumber(docText, doc) || doc < 1) {
            ctx.err << "--doc needs a loading document's number (1 or more), not \"" << docText << "\"\n";
            return 2;
        }
        selection.filter.weighingDoc = doc;
    }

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
    const QStringList parts = text.split(u'-');
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    bool ok1 = false, ok2 = false;
    from = parts.first().trimmed().toLongLong(&ok1);
    to = parts.last().trimmed().toLongLong(&ok2);
    return ok1 && ok2 && from >= 0 && to >= 0;
}

// orders [criteria]: the order search of the window, one tab-separated line per order in the list's
// columns (number, date, customer, customer's order, site, address or loaded/closed weight, weight).
int runOrders(CliContext &ctx)
{
    QStringList args = ctx.args;
    orders::OrderSearchCriteria c = orders::OrderSearchCriteria::defaults(base::Clock::today());

    for (const auto &[option, date] :
         {std::pair{u"--from"_s, &c.dateFrom}, std::pair{u"--to"_s, &c.dateTo}}) {
        bool found = false;
        const QString text = takeOption(args, option, &found);
        if (!found)
            continue;
        *date = QDate::fromString(text.trimmed(), u"dd/MM/yyyy"_s);
        if (!date->isValid()) {
            ctx.err << option << " takes a date as dd/MM/yyyy, not \"" << text << "\"\n";
            return 2;
        }
    }
    for (const auto &[option, from, to] : {std::tuple{u"--orders"_s, &c.orderFrom, &c.orderTo},
                                           std::tuple{u"--customers"_s, &c.customerFrom, &c.customerTo}}) {
        bool found = false;
        const QString text = takeOption(args, option, &found);
        if (found && !numberRange(text, *from, *to)) {
            ctx.err << option << " takes a range of numbers N-M, not \"" << text << "\"\n";
            return 2;
        }
    }
    c.customerName = takeOption(args, u"--customer"_s);
    c.siteName = takeOption(args, u"--site"_s);
    c.siteCity = takeOption(args, u"--city"_s);
    c.siteAddrs = takeOption(args, u"--address"_s);
    c.siteMan = takeOption(args, u"--contact"_s);
    c.sitePhone = takeOption(args, u"--phone"_s);
    c.customerNameContains = c.siteContains = takeFlag(args, u"--contains"_s);

    bool found = false;
    QString text = takeOption(args, u"--customer-order"_s, &found);
    if (found) {
        bool ok = false;
        c.cstmrOrderNum = text.trimmed().toLongLong(&ok);
        if (!ok || c.cstmrOrderNum < 0) {
            ctx.err << "--customer-order takes a whole number, not \"" << text << "\"\n";
            return 2;
        }
    }
    text = takeOption(args, u"--closing"_s, &found);
    if (found) {
        static const QHash<QString, orders::OrderSearchCriteria::Closing> closings = {
            {u"all"_s, orders::OrderSearchCriteria::Closing::All},
            {u"none"_s, orders::OrderSearchCriteria::Closing::None},
            {u"partial"_s, orders::OrderSearchCriteria::Closing::Partial},
            {u"full"_s, orders::OrderSearchCriteria::Closing::Full}};
        if (!closings.contains(text)) {
            ctx.err << "--closing takes none, partial or full, not \"" << text << "\"\n";
            return 2;
        }
        c.closing = closings.value(text);
    }
    text = takeOption(args, u"--by"_s, &found);
    if (found) {
        if (text != u"loading" && text != u"status") {
            ctx.err << "--by takes loading or status, not \"" << text << "\"\n";
            return 2;
        }
        c.byStatus = text == u"status";
    }
    c.computeClosed = takeFlag(args, u"--weights"_s);
    text = takeOption(args, u"--worker"_s, &found);
    if (found) {
        bool ok = false;
        c.worker = text.trimmed().toLongLong(&ok);
        if (!ok) {
            ctx.err << "--worker takes a user number, not \"" << text << "\"\n";
            return 2;
        }
    }
    text = takeOption(args, u"--sort"_s, &found);
    if (found) {
        static const QHash<QString, orders::OrderSearchCriteria::Sort> sorts = {
            {u"key"_s, orders::OrderSearchCriteria::Sort::OrderKey},
            {u"date"_s, orders::OrderSearchCriteria::Sort::OrderDate},
            {u"customer"_s, orders::OrderSearchCriteria::Sort::CustomerKey},
            {u"name"_s, orders::OrderSearchCriteria::Sort::CustomerName}};
        if (!sorts.contains(text)) {
            ctx.err << "--sort takes key, date, customer or name, not \"" << text << "\"\n";
            return 2;
        }
        c.sort = sorts.value(text);
    }
    c.descending = !takeFlag(args, u"--ascending"_s);
    const QString out = takeOption(args, u"--out"_s, &found);
    if (found && out.trimmed().isEmpty()) {
        ctx.err << "--out takes the PDF file to write\n";
        return 2;
    }
    noMoreArguments(args);

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    const QList<orders::OrderListRow> rows = orders::OrderSearch(*dbase).run(c);
    const orders::SixthColumn sixth = orders::sixthColumnOf(c);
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
    for (const auto &row : rows) {
        QStringList cells;
        for (int col = 0; col < orders::OrderSearchModel::ColumnCount; ++col)
            cells << oneLine(orders::OrderSearchModel::cellText(row, col, sixth)).replace(u'\t', u' ');
        ctx.out << cells.join(u'\t') << '\n';
    }
    return 0;
}

} // namespace

void registerOrderCommands(CliCommandList &commands)
{
    commands << CliCommand{
        u"order"_s, u"order show N          an order: header name=value, one line per order line, totals"_s,
        runOrder};
    commands << CliCommand{
        u"tickets"_s,
        u"tickets --order N [--group] [--barcodes] [--from-package A --to-package B] [--paper a4|a3|label] "
        "[--user UKEY] [--lang he|ar|en] --out FILE.pdf   the order's tickets as PDF (in the database's "
        "language unless --lang names one), with the machine-data symbol on each with --barcodes; stamps "
        "the order"_s,
        runTickets, [](const QStringList &) { return true; }};
    commands << CliCommand{
        u"bvbs"_s,
        u"bvbs --order N [--from-package A --to-package B] [--doc K] --out FILE.abs   the "
        "order's bending-machine records (BVBS), one per line; lines without one are listed"_s,
        runBvbs};
    commands << CliCommand{
        u"orders"_s,
        u"orders [--from DATE] [--to DATE] [--orders N-M] [--customers N-M] [--customer TEXT] "
        "[--site TEXT] [--city TEXT] [--address TEXT] [--contact TEXT] [--phone TEXT] "
        "[--contains] [--customer-order N] [--closing none|partial|full] [--by "
        "loading|status] [--weights] [--worker UKEY] [--sort key|date|customer|name] "
        "[--ascending] [--out FILE.pdf]   the order search (dates dd/MM/yyyy, by default the "
        "last three months), one tab-separated line per order; --out prints the list"_s,
        runOrders, [](const QStringList &args) { return args.contains(u"--out"_s); }};
}

} // namespace cli
