/*
 * Writes the accepted rows of an import into one order, all of them or none. The user's rights and
 * the row list are checked first; then, inside one transaction, the missing catalogue shapes are
 * added, each line is saved through ImportLineMaker and the totals are refreshed. The shapes come
 * first because a line is saved with the number its new shape was given. A throw before the commit
 * abandons all of it.
 */
#include "importing/ImportAppend.h"

#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/OrderRepository.h"
#include "db/ShapeRepository.h"
#include "db/Transaction.h"
#include "importing/ImportLineMaker.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace importing {

namespace {

namespace Reserved = shapes::ReservedShapeNumbers;

// ShapeNum holds four digits.
constexpr int MaxShapeCode = 9999;

bool reserved(int code)
{
    return code == Reserved::StraightBar || code == Reserved::Pile || code == Reserved::MeshItem ||
           code == Reserved::UnitItem || Reserved::isSpiral(code);
}

} // namespace

ImportError::ImportError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

// With 1, 2 and 7 in use the answer is 8, unless that is reserved; the gaps 3 to 6 are tried only
// when nothing is left above the largest. Returns -1 when no ordinary number is free, which run()
// turns into an error.
int ImportAppend::nextFreeShapeCode(const QList<int> &codesInUse)
{
    const QSet<int> used(codesInUse.cbegin(), codesInUse.cend());
    int largest = 0;
    // A reserved number or one above 9999 must not count as the largest, or it would push new
    // shapes past free ordinary numbers.
    for (const int c : codesInUse)
        if (!reserved(c) && c <= MaxShapeCode)
            largest = std::max(largest, c);
    for (int c = largest + 1; c <= MaxShapeCode; ++c)
        if (!reserved(c) && !used.contains(c))
            return c;
    for (int c = 1; c <= MaxShapeCode; ++c)
        if (!reserved(c) && !used.contains(c))
            return c;
    return -1;
}

AppendResult ImportAppend::run(db::Database &db, qint64 orderKey, const QList<ImportRow> &rows)
{
    // As the order form: a user who may only view orders adds no lines.
    if (base::CurrentUser::isReadOnly(base::UserRights::Orders))
        throw ImportError(tr("You may only view orders; nothing was imported."));
    QList<const ImportRow *> accepted;
    for (const ImportRow &r : rows)
        if (r.status == RowStatus::Accepted)
            accepted << &r;
    if (accepted.isEmpty())
        throw ImportError(tr("No row of the file can be added; nothing was imported."));

    db::OrderRepository orders(db);
    db::ShapeRepository shapeRepo(db);
    db::Transaction t(db);
    if (!orders.find(orderKey))
        throw ImportError(tr("Order %1 does not exist.").arg(orderKey));

    AppendResult result;
    QHash<QString, int> newCodes;
    QList<int> codes;
    for (const ImportRow *r : accepted) {
        if (r->newShape.isEmpty() || newCodes.contains(r->newShape))
            continue;
        if (codes.isEmpty())
            codes = shapeRepo.codes();
        const int code = nextFreeShapeCode(codes);
        if (code < 0)
            throw ImportError(tr("The shapes catalogue has no free number left; nothing was imported."));
        shapeRepo.insert({code, r->newShape});
        // Keeps the list in step with the insert, so the next new shape cannot be given the same
        // number.
        codes << code;
        newCodes.insert(r->newShape, code);
        result.newShapes << code;
    }

    ImportLineMaker maker(db, orderKey);
    for (const ImportRow *r : accepted) {
        // A copy, since the caller's rows are const and a new shape's number is known only now.
        db::OrderLine values = r->line;
        if (!r->newShape.isEmpty())
            values.shapeNum = newCodes.value(r->newShape);
        QString refusal;
        maker.save(values, shapes::ShapeText::fromMemo(values.shapeInfo).lines(), &refusal);
        // One refused line also undoes the shapes and lines written before it.
        if (!refusal.isEmpty())
            throw ImportError(tr("Row %1: %2 Nothing was imported.").arg(r->row).arg(refusal));
        ++result.linesAdded;
    }
    // Inside the transaction, so lines and totals are stored together.
    orders.RefreshOrderTotals(orderKey);
    t.commit();
    return result;
}

} // namespace importing
