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

bool readNumber(CliContext &ctx, const QString &option, const QString &text, qint64 &value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    if (!ok)
        ctx.err << option << " needs a whole number, not \"" << text << "\"\n";
    return ok;
}

// export --order N [--from-package A --to-package B] --out FILE
int runExport(CliContext &ctx)
{
    const char *usage =
        "Usage: bendwright-cli export --order N [--from-package A --to-package B] --out FILE\n";
    QStringList args = ctx.args;
    bool hasOrder = false;
    bool hasOut = false;
    const QString orderText = takeOption(args, u"--order"_s, &hasOrder);
    const PackageRange packages = takePackageRange(args);
    const QString out = takeOption(args, u"--out"_s, &hasOut);
    noMoreArguments(args);
    if (!hasOrder || !hasOut || out.isEmpty()) {
        ctx.err << usage;
        return 2;
    }
    qint64 order = 0;
    if (!readNumber(ctx, u"--order"_s, orderText, order))
        return 2;

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    const auto header = db::OrderRepository(*dbase).find(order);
    if (!header) {
        ctx.err << "No order " << order << '\n';
        return 1;
    }
    const QString key = exchange::TransferFile::password(ctx.settings(), dbase->engine());
    const exchange::TransferHeader h{ctx.settings().companyName(), QString::number(header->orderKey),
                                     header->cstmrName, header->siteName, header->siteAddrs};
    const int written = exchange::exportOrder(*dbase, order, h, packages.from, packages.to, out, key);
    if (written == 0) {
        ctx.err << "No...\n";
        return 1;
    }
    ctx.out << "Exported " << written << " lines to " << QDir::toNativeSeparators(out) << '\n';
    return 0;
}

// import [--pack-auto [--add-one]] --order N FILE
int runImport(CliContext &ctx)
{
    const char *usage = "Usage: bendwright-cli import [--pack-auto [--add-one]] --order N FILE\n";
    QStringList args = ctx.args;
    bool hasOrder = false;
    const QString orderText = takeOption(args, u"--order"_s, &hasOrder);
    exchange::PackageRules rules;
    rules.packAuto = takeFlag(args, u"--pack-auto"_s);
    rules.addOne = takeFlag(args, u"--add-one"_s);
    // As on the order form: a new package per line is a kind of automatic package.
    if (rules.addOne && !rules.packAuto)
        throw UsageError(u"--add-one goes with --pack-auto"_s);
    const QStringList plain = plainArguments(args, 1);
    if (!hasOrder || plain.size() != 1) {
        ctx.err << usage;
        return 2;
    }
    qint64 order = 0;
    if (!readNumber(ctx, u"--order"_s, orderText, order))
        return 2;
    const QString file = plain.first();

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    if (!db::OrderRepository(*dbase).find(order)) {
        ctx.err << "No order " << order << '\n';
        return 1;
    }
    const QString key = exchange::TransferFile::password(ctx.settings(), dbase->engine());
    const auto content = exchange::TransferFile::read(file, key);
    const auto header = exchange::OrderImport::headerFromLines(content.headerLines);
    if (!header) {
        ctx.err << "Cann't find data\n";
        return 1;
    }
    const auto result = exchange::OrderImport::run(*dbase, order, content, *header, rules);
    ctx.out << "Imported " << result.linesAdded << " lines into order " << order << '\n';
    const QString missing = exchange::OrderImport::missingItemsText(result);
    if (!missing.isEmpty())
        ctx.err << missing << '\n';
    return 0;
}

// mail-test --to ADDRESS: a short message through the stored account; prints the server's answer.
int runMailTest(CliContext &ctx)
{
    QStringList args = ctx.args;
    bool hasTo = false;
    const QString to = takeOption(args, u"--to"_s, &hasTo);
    noMoreArguments(args);
    if (!hasTo || to.trimmed().isEmpty()) {
        ctx.err << "Usage: bendwright-cli mail-test --to ADDRESS\n";
        return 2;
    }
    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    const auto account = exchange::MailSettingsStore::load(*dbase);
    if (account.host.trimmed().isEmpty() || account.from.trimmed().isEmpty() ||
        account.port.trimmed().isEmpty()) {
        ctx.err << exchange::MailSettingsStore::noDataText() << '\n';
        return 1;
    }
    exchange::MailClient client;
    client.configure(account.host, account.port.toInt(), account.password, account.login, 0, account.from);
    const auto mail = exchange::MailSetup::fromSettings(ctx.settings());
    if (!mail.caFile.isEmpty())
        client.setCaFile(mail.caFile);
    const QString body = exchange::composeMailBody(u"A test message from Bendwright."_s, mail.webAddress);
    QString error;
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
    commands << CliCommand{
        u"export"_s,
        u"export --order N [--from-package A --to-package B] --out FILE   the order's lines "
        "(of the package range) as a transfer file"_s,
        [](CliContext &ctx) { return guarded(ctx, runExport); }};
    commands << CliCommand{
        u"import"_s,
        u"import [--pack-auto [--add-one]] --order N FILE   appends a transfer file's lines "
        "to the order"_s,
        [](CliContext &ctx) { return guarded(ctx, runImport); }};
    commands << CliCommand{u"mail-test"_s,
                           u"mail-test --to ADDRESS   sends a short message with the stored mail account and "
                           "prints the server's answer"_s,
                           runMailTest};
}

} // namespace cli
