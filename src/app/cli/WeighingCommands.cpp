/*
 * Creates a loading document for chosen order lines and prints its number for the calling program.
 * The option checks vet the line keys and the weight before the command runs, so it can convert
 * them without testing again. It then confirms a given user and leaves the document to
 * WeighingDocuments, whose refusal is printed and returned as 1.
 */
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

// "K1,K2,...": line keys above 0, each once; empty when the text is not that.
QList<qint64> lineKeys(const QString &text)
{
    // One bad part empties the whole result, so a caller never works with half a list: "3, 5"
    // gives 3 and 5, while "3,3", "3,,5", "0" and an empty text give nothing.
    QList<qint64> keys;
    for (const QString &part : text.split(u',')) {
        bool ok = false;
        const qint64 key = part.trimmed().toLongLong(&ok);
        if (!ok || key <= 0 || keys.contains(key))
            return {};
        keys << key;
    }
    return keys;
}

// What a truck-scale program calls once the truck is weighed. The same operation as
// the weighing window; prints the new document number. A line already in a document refuses the whole
// document and nothing changes.
int runCreate(CliContext &ctx)
{
    const CliArgs &args = ctx.args;
    orders::DocumentRequest request;
    request.orderKey = args.number(u"order"_s);
    request.lineKeys = lineKeys(args.value(u"lines"_s));
    request.realWeight = args.value(u"real-weight"_s).trimmed().toDouble();
    request.status = int(args.number(u"status"_s, shapes::LineCodes::Closed));
    // Remembers whether --user was given at all, because only then is the key looked up; a call
    // without it goes on without a user check.
    const bool userGiven = args.has(u"user"_s);
    request.userKey = args.number(u"user"_s);

    auto dbase = db::Database::open(db::connectionOptions(ctx.settings()));
    if (userGiven && !db::UserRepository(*dbase).find(request.userKey)) {
        ctx.err << "No user " << request.userKey << "; nothing was changed.\n";
        return 1;
    }
    // Only a WeighingError is handled here; a database error passes on to main, which reports it
    // and also returns 1.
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
    // Uses the parser that runCreate uses, so the check and the command cannot disagree about what
    // a valid list is.
    const ValueCheck lines{u"line keys separated by commas, each once"_s,
                           [](const QString &text) { return !lineKeys(text).isEmpty(); }};
    const auto &bounds = base::ValueBounds::RealWeight;
    // The lambda keeps its own copy of the bounds. The test for above 0 stands apart from the
    // bounds and also turns away "nan", which converts without error but compares false.
    const ValueCheck weight{u"a weight in kilograms above 0 and at most "_s + bounds.highText(),
                            [bounds](const QString &text) {
                                bool ok = false;
                                const double kg = text.trimmed().toDouble(&ok);
                                return ok && kg > 0 && bounds.contains(kg);
                            }};
    commands << CliCommand{
        u"loading-doc create"_s,
        u"a loading document of those lines balanced to the weighed weight; prints its number"_s,
        {orderOption(),
         {u"lines"_s, u"K1,K2,..."_s, u"the order lines' keys"_s, true, false, lines},
         {u"real-weight"_s, u"KG"_s, u"the weighed weight"_s, true, false, weight},
         {u"status"_s, u"0-4"_s, u"the lines' new status (default: closed)"_s, false, false,
          wholeNumber(0, shapes::LineCodes::StatusCount - 1)},
         userOption().describe(u"the worker of the document (default: 0)"_s)},
        {},
        runCreate};
}

} // namespace cli
