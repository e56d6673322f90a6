#include "app/cli/CliCommand.h"
#include "base/Settings.h"
#include "base/ValueBounds.h"
#include "db/Database.h"
#include "db/SettingsConnection.h"
#include "db/UserRepository.h"
#include "orders/WeighingDocuments.h"
#include "shapes/LineCodes.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const char *const CreateUsage = "Usage: bendwright-cli loading-doc create --order N --lines K1,K2,... "
                                "--real-weight KG [--status 0-4] [--user UKEY]\n";

// loading-doc create: what a truck-scale program calls once the truck is weighed. The same operation as
// the weighing window; prints the new document number. A line already in a document refuses the whole
// document and nothing changes.
int runCreate(CliContext &ctx)
{
    QStringList args = ctx.args;
    bool orderGiven = false, linesGiven = false, weightGiven = false, statusGiven = false, userGiven = false;
    const QString orderText = takeOption(args, u"--order"_s, &orderGiven);
    const QString linesText = takeOption(args, u"--lines"_s, &linesGiven);
    const QString weightText = takeOption(args, u"--real-weight"_s, &weightGiven);
    const QString statusText = takeOption(args, u"--status"_s, &statusGiven);
    const QString userText = takeOption(args, u"--user"_s, &userGiven);
    noMoreArguments(args);
    if (!orderGiven || !linesGiven || !weightGiven) {
        ctx.err << CreateUsage;
        return 2;
    }
    bool ok = false;
    orders::DocumentRequest request;
    request.orderKey = orderText.trimmed().toLongLong(&ok);
    if (!ok) {
        ctx.err << "--order needs an order number, not \"" << orderText << "\"\n";
        return 2;
    }
    for (const QString &part : linesText.split(u',')) {
        const qint64 key = part.trimmed().toLongLong(&ok);
        if (!ok || key <= 0) {
            ctx.err << "--lines takes line keys separated by commas; \"" << part << "\" is not one\n";
            return 2;
        }
        if (request.lineKeys.contains(key)) {
            ctx.err << "Line " << key << " is given twice\n";
            return 2;
        }
        request.lineKeys << key;
    }
    request.realWeight = weightText.trimmed().toDouble(&ok);
    if (!ok || !(request.realWeight > 0) || !base::ValueBounds::RealWeight.contains(request.realWeight)) {
        ctx.err << "--real-weight needs a weight in kilograms above 0 and at most "
                << base::ValueBounds::RealWeight.highText() << ", not \"" << weightText << "\"\n";
        return 2;
    }
    request.status = shapes::LineCodes::Closed;
    if (statusGiven) {
        request.status = statusText.trimmed().toInt(&ok);
        if (!ok || request.status < 0 || request.status >= shapes::LineCodes::StatusCount) {
            ctx.err << "--status takes a line status from 0 to " << shapes::LineCodes::StatusCount - 1
                    << ", not \"" << statusText << "\"\n";
            return 2;
        }
    }
    if (userGiven) {
        request.userKey = userText.trimmed().toLongLong(&ok);
        if (!ok) {
            ctx.err << "--user needs a user's key, not \"" << userText << "\"\n";
            return 2;
        }
    }

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    if (userGiven && !db::UserRepository(*dbase).find(request.userKey)) {
        ctx.err << "No user " << request.userKey << "; nothing was changed.\n";
        return 1;
    }
    try {
        const orders::CreatedDocument doc = orders::WeighingDocuments(*dbase).create(request);
        ctx.out << doc.wKey << '\n';
    } catch (const orders::WeighingError &e) {
        ctx.err << e.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

void registerWeighingCommands(CliCommandList &commands)
{
    commands << CliCommand{
        u"loading-doc create"_s,
        u"loading-doc create --order N --lines K1,K2,... --real-weight KG [--status 0-4] "
        "[--user UKEY]   a loading document of those lines balanced to the weighed weight; "
        "prints its number"_s,
        runCreate};
}

} // namespace cli
