/*
 * Moves order lines between databases by transfer files and tests the stored mail account. Export
 * and import each find the order first, then take the file's key from the settings and the
 * database's engine, and leave the file format and the rows to the exchange classes. Both are
 * registered through guarded(), which turns a TransferError into a message and exit code 1;
 * mail-test runs without it.
 */
#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "exchange/ExchangeSettings.h"
#include "exchange/MailClient.h"
#include "exchange/MailSettings.h"
#include "exchange/OrderExport.h"
#include "exchange/OrderImport.h"
#include "exchange/TransferFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Writes one order's lines, limited to the package range, to the file named by --out. The order's
// customer and site go into the header.
int runExport(CliContext &ctx)
{
    const qint64 order = ctx.args.number(u"order"_s);
    const PackageRange packages = packageRange(ctx.args);
    const QString out = ctx.args.value(u"out"_s);

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    // The row is needed beyond the existence test: its key, customer and site fill the
    // TransferHeader below.
    const auto header = db::OrderRepository(*dbase).find(order);
    if (!header) {
        ctx.err << "No order " << order << '\n';
        return 1;
    }
    const QString key = exchange::TransferFile::password(ctx.settings(), dbase->engine());
    const exchange::TransferHeader h{ctx.settings().companyName(), QString::number(header->orderKey),
                                     header->cstmrName, header->siteName, header->siteAddrs};
    const int written = exchange::exportOrder(*dbase, order, h, packages.from, packages.to, out, key);
    // No line fell into the package range, or the order has none; that counts as a failure, so a
    // script does not go on with an empty transfer.
    if (written == 0) {
        ctx.err << "No...\n";
        return 1;
    }
    ctx.out << "Exported " << written << " lines to " << QDir::toNativeSeparators(out) << '\n';
    return 0;
}

// Appends a file's lines to an order that must already exist; import does not create one. The file
// is read and its header understood before run() is called, so an unusable file is refused with
// the order unchanged.
int runImport(CliContext &ctx)
{
    exchange::PackageRules rules;
    rules.packAuto = ctx.args.has(u"pack-auto"_s);
    rules.addOne = ctx.args.has(u"add-one"_s);
    const qint64 order = ctx.args.number(u"order"_s);
    const QString file = ctx.args.argument(0);

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    if (!db::OrderRepository(*dbase).find(order)) {
        ctx.err << "No order " << order << '\n';
        return 1;
    }
    const QString key = exchange::TransferFile::password(ctx.settings(), dbase->engine());
    const auto content = exchange::TransferFile::read(file, key);
    // Gives no value when the header lines cannot be understood, so it must be tested before
    // *header is used.
    const auto header = exchange::OrderImport::headerFromLines(content.headerLines);
    if (!header) {
        ctx.err << "Cann't find data\n";
        return 1;
    }
    const auto result = exchange::OrderImport::run(*dbase, order, content, *header, rules);
    ctx.out << "Imported " << result.linesAdded << " lines into order " << order << '\n';
    // Items that could not be matched are named on err, but the import stands and the exit code
    // stays 0; a caller who cares must look at err.
    const QString missing = exchange::OrderImport::missingItemsText(result);
    if (!missing.isEmpty())
        ctx.err << missing << '\n';
    return 0;
}

// A short message through the stored account; prints the server's answer.
int runMailTest(CliContext &ctx)
{
    const QString to = ctx.args.value(u"to"_s);
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    const auto account = exchange::MailSettingsStore::load(*dbase);
    // Host, sender and port are the least a connection needs, and blanks count as empty. Login and
    // password are not demanded here, so an account without them still reaches the server.
    if (account.host.trimmed().isEmpty() || account.from.trimmed().isEmpty() ||
        account.port.trimmed().isEmpty()) {
        ctx.err << exchange::MailSettingsStore::noDataText() << '\n';
        return 1;
    }
    exchange::MailClient client;
    client.configure(account.host, account.port.toInt(), account.password, account.login, 0, account.from);
    const auto mail = exchange::MailSetup::fromSettings(ctx.settings());
    // A CA file is set only when the settings name one; otherwise the client keeps its own
    // default.
    if (!mail.caFile.isEmpty())
        client.setCaFile(mail.caFile);
    const QString body = exchange::composeMailBody(u"A test message from Bendwright."_s, mail.webAddress);
    QString error;
    // send() reports success as 0 and fills error otherwise. The server's reply is printed only on
    // success.
    const int rc = client.send(to, u"Bendwright mail test"_s, QString(), error, nullptr, QString(), body);
    if (rc != 0) {
        ctx.err << error << '\n';
        return 1;
    }
    ctx.out << client.lastServerReply() << '\n';
    return 0;
}

// Failures of the exchange as the command's own clear message.
int guarded(CliContext &ctx, int (*run)(CliContext &))
{
    // Catches TransferError alone; database and settings failures pass through to the caller. It
    // takes a plain function pointer, so a wrapped command must be a function without captured
    // state.
    try {
        return run(ctx);
    } catch (const exchange::TransferError &e) {
        ctx.err << e.message() << '\n';
        return 1;
    }
}

} // namespace

void registerExchangeCommands(CliCommandList &commands)
{
    // Fetched once and taken apart by position, because the options stand between others in the
    // command's list: at(0) and at(1) must exist.
    const QList<OptionSpec> packages = packageRangeOptions();
    commands << CliCommand{u"export"_s,
                           u"the order's lines (of the package range) as a transfer file"_s,
                           {orderOption(), packages.at(0), packages.at(1), outOption()},
                           {},
                           [](CliContext &ctx) { return guarded(ctx, runExport); }};
    // As on the order form: a new package per line is a kind of automatic package.
    commands << CliCommand{
        u"import"_s,
        u"appends a transfer file's lines to the order"_s,
        {{u"pack-auto"_s, {}, u"the lines take the order's current package"_s},
         {u"add-one"_s, {}, u"a new package for each line"_s, false, false, {}, u"pack-auto"_s},
         orderOption()},
        {{u"FILE"_s, u"the transfer file"_s, true, fileName()}},
        [](CliContext &ctx) { return guarded(ctx, runImport); }};
    // The address check refuses only blank text; whether the address can receive mail is left to
    // the server's answer.
    commands << CliCommand{
        u"mail-test"_s,
        u"sends a short message with the stored mail account and prints the server's answer"_s,
        {{u"to"_s,
          u"ADDRESS"_s,
          u"the receiver"_s,
          true,
          false,
          {u"a mail address"_s, [](const QString &v) { return !v.trimmed().isEmpty(); }}}},
        {},
        runMailTest};
}

} // namespace cli
