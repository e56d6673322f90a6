/*
 * Turns the text of a scanned ticket into counted pieces at one station. ScanText::parse() sorts
 * the text into a machine record or a line key, and Scanner::scan() resolves that to order lines,
 * locks them, checks them against ticket, route and remaining pieces, logs the count and raises
 * the status. The writes share one transaction, and a refusal or database error leaves it before
 * the commit and becomes the outcome's message. routeOf() decides which stations a line passes,
 * and the last of them is where it can become Ready. The user's right is a separate question,
 * answered by userMayScan().
 */
#include "station/Scanner.h"

#include "base/Clock.h"
#include "base/UserRights.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/OrderRepository.h"
#include "db/Transaction.h"
#include "db/UserRepository.h"
#include "printing/BvbsReader.h"
#include "printing/MachineRecords.h"
#include "printing/TicketQuery.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace station {

namespace {

// A refusal: nothing was written.
struct Refused
{
    // Already translated, because scan() hands it to the user unchanged as the outcome's message.
    QString why;
};

// The whole pieces a line asks for; a line without an amount is one piece.
int piecesOf(const db::OrderLine &line)
{
    // Rounds to the nearest whole piece: 2.5 gives 3, while 0.4, a negative or a non-finite amount
    // ends as 1. The cap keeps the conversion within int.
    const double a = std::isfinite(line.amount) ? std::round(line.amount) : 0.0;
    return a >= 1 ? int(std::min(a, 1.0e9)) : 1;
}

bool sameGroup(const db::OrderLine &line, const db::OrderLine &group, bool ignoreRemarks)
{
    // Only the line's codes are trimmed, so group must bring its own already trimmed or nothing
    // matches. Remarks count unless the group was formed without them.
    return line.itemCode.trimmed() == group.itemCode && line.itemKey == group.itemKey &&
           line.length == group.length && line.shapeNum == group.shapeNum &&
           line.diameter == group.diameter && line.shapeInfo == group.shapeInfo &&
           line.shapeType.trimmed() == group.shapeType && line.packgNum == group.packgNum &&
           line.itemType.trimmed() == group.itemType && line.multiShape == group.multiShape &&
           (ignoreRemarks || line.itemsMemo == group.itemsMemo);
}

} // namespace

ScanText ScanText::parse(const QString &text)
{
    ScanText s;
    QString rest = text.trimmed();
    // An optional count comes before the ticket: "12*#345" gives count 12 and leaves "#345" for
    // the patterns below. Nine digits still fit an int, as the 18 allowed for keys fit a qint64.
    static const QRegularExpression countPrefix(u"^(\\d{1,9})\\s*\\*\\s*(.*)$"_s);
    const auto m = countPrefix.match(rest);
    if (m.hasMatch()) {
        s.countGiven = true;
        s.count = m.captured(1).toInt();
        rest = m.captured(2).trimmed();
    }
    static const QRegularExpression hashKey(u"^#\\s*(\\d{1,18})$"_s);
    static const QRegularExpression orderLine(u"^(\\d{1,18})\\s*/\\s*(\\d{1,18})$"_s);
    if (rest.startsWith(u"BF"_s, Qt::CaseInsensitive)) {
        s.kind = Kind::Record;
        s.record = rest;
    } else if (const auto h = hashKey.match(rest); h.hasMatch()) {
        s.kind = Kind::LineKey;
        // This form names no order, so orderNum is left alone and scan() accepts the line whatever
        // its order; "7/345" sets orderNum 7 and lineKey 345, and the two must belong together.
        s.lineKey = h.captured(1).toLongLong();
    } else if (const auto o = orderLine.match(rest); o.hasMatch()) {
        s.kind = Kind::LineKey;
        s.orderNum = o.captured(1).toLongLong();
        s.lineKey = o.captured(2).toLongLong();
    }
    return s;
}

bool isStraight(const db::OrderLine &line)
{
    namespace reserved = shapes::ReservedShapeNumbers;
    // The reserved numbers are settled by number alone, before the shape text is looked at.
    if (line.shapeNum == reserved::StraightBar || line.shapeNum == reserved::MeshItem ||
        line.shapeNum == reserved::UnitItem)
        return true;
    if (line.shapeNum == reserved::Pile || reserved::isSpiral(line.shapeNum))
        return false;
    const QString memo =
        line.shapeInfo.trimmed().isEmpty() ? shapes::ShapeText::emptyOrderLineText() : line.shapeInfo;
    const auto ribs = shapes::ShapeText::fromMemo(memo).ribs();
    // Ribs that cannot be read count as bent, which keeps the line on the full route.
    if (!ribs)
        return false;
    // One leg once the zero-length ribs are folded away: nothing to bend.
    const qint64 lengthMm =
        std::isfinite(line.length) ? std::llround(std::max(line.length, 0.001) * 1000) : 1;
    // The length goes in as whole millimetres and at least 1: 2.5 becomes 2500, while 0 or a
    // non-finite length becomes 1.
    const auto geometry = printing::bvbs::geometryFromRibs(*ribs, lengthMm);
    return !geometry || geometry->size() <= 1;
}

// Keeps the order of the stations, on which scan() relies to find the last one. With station A
// marked allLines and B not, a straight line's route is A alone, so A is its last station; a bent
// line goes through both.
QList<db::StationRow> routeOf(const db::OrderLine &line, const QList<db::StationRow> &stations)
{
    if (!isStraight(line))
        return stations;
    QList<db::StationRow> out;
    for (const auto &s : stations) {
        if (s.allLines)
            out << s;
    }
    return out;
}

// Gives the flags an order of progress, so scan() can compare them without relying on their
// numeric values. An unknown flag ranks like New, and a later status can replace it.
int statusRank(int cFlag)
{
    using S = shapes::LineCodes::Status;
    switch (cFlag) {
    case S::New:
        return 0;
    case S::Processing:
        return 1;
    case S::ReadyPartial:
        return 2;
    case S::Ready:
        return 3;
    case S::Closed:
        return 4;
    default:
        return 0;
    }
}

Scanner::Scanner(db::Database &db, QString steelGrade, shapes::MandrelDiameters mandrels)
    : m_db(db), m_steelGrade(std::move(steelGrade)), m_mandrels(std::move(mandrels))
{
}

// The pointer why may be null; when given, it is written only on refusal.
bool Scanner::userMayScan(db::Database &db, qint64 userKey, QString *why)
{
    const auto user = db::UserRepository(db).find(userKey);
    if (!user) {
        if (why)
            *why = tr("There is no user %1.").arg(userKey);
        return false;
    }
    if (!base::UserRights::canEdit(user->userAuth, base::UserRights::Orders)) {
        if (why)
            *why = tr("User %1 may not change order lines.").arg(userKey);
        return false;
    }
    return true;
}

ScanOutcome Scanner::scan(const QString &stationName, qint64 userKey, const QString &text)
{
    ScanOutcome out;
    const ScanText input = ScanText::parse(text);
    try {
        if (input.kind == ScanText::Kind::Invalid)
            throw Refused{tr("Not a ticket: \"%1\".").arg(text.trimmed().left(40))};
        // The count pattern also matches zero, so "0*#345" parses and is refused here.
        if (input.countGiven && input.count < 1)
            throw Refused{tr("A count must be at least 1.")};

        db::StationRepository repo(m_db);
        db::OrderRepository orders(m_db);
        const QList<db::StationRow> stations = repo.stations();
        // Case and outer blanks in the given name do not matter. From here on the name stored in
        // the station row is used, so counts are logged and looked up under one spelling.
        const auto station = std::find_if(stations.begin(), stations.end(), [&](const db::StationRow &s) {
            return s.name.compare(stationName.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (station == stations.end())
            throw Refused{tr("There is no station \"%1\".").arg(stationName.trimmed())};

        // Opened before the ticket is resolved, so the lookups, locks and writes below belong
        // together; any throw from here on skips the commit.
        db::Transaction tx(m_db);
        QList<qint64> keys;
        std::optional<db::OrderHeader> order;
        bool group = false;
        if (input.kind == ScanText::Kind::Record) {
            const auto read = printing::bvbs::RecordReader::read(input.record.toLatin1(), 1);
            if (!read.record)
                throw Refused{read.error.text()};
            const printing::bvbs::Head &head = read.record->head;
            bool numeric = false;
            const qint64 orderNum = head.plan.toLongLong(&numeric);
            // A plan that is not a number is treated like an unknown order.
            order = numeric ? orders.find(orderNum) : std::nullopt;
            if (!order)
                throw Refused{tr("There is no order %1.").arg(head.plan)};
            const auto context = printing::MachineRecordContext::of(*order, m_steelGrade, m_mandrels);
            static const QRegularExpression groupMark(u"^G(\\d{1,9})$"_s);
            const auto g = groupMark.match(head.position);
            if (g.hasMatch()) {
                group = true;
                // The group's number depends on what the print left out; its record does not. The
                // members are the lines the printed group summed.
                const int place = g.captured(1).toInt();
                std::optional<std::pair<db::OrderLine, bool>> found;
                // Both ways of grouping are tried, because the same record may come from a print
                // with or without remarks. The way that matches is kept in found, as the members
                // must be collected by the same rule.
                for (const bool ignoreRemarks : {true, false}) {
                    printing::TicketSelection selection;
                    selection.orderKey = order->orderKey;
                    selection.grouped = true;
                    selection.ignoreRemarks = ignoreRemarks;
                    const QList<printing::TicketRow> rows = printing::loadTicketRows(m_db, selection);
                    for (qsizetype i = 0; i < rows.size(); ++i) {
                        const auto made =
                            printing::MachineRecords::forRow(rows.at(i), head.position, context);
                        if (made.record != input.record)
                            continue;
                        // Equal records can occur in several rows. The first match is held until
                        // the row at the printed place also matches: for G3 with rows 2 and 3
                        // equal, row 2 is taken first and row 3 replaces it.
                        if (!found || i + 1 == place)
                            found = std::pair{rows.at(i), ignoreRemarks};
                    }
                    if (found)
                        break;
                }
                if (!found)
                    throw Refused{tr("Ticket out of date, reprint.")};
                for (const auto &line : orders.lines(order->orderKey)) {
                    if (sameGroup(line, found->first, found->second))
                        keys << line.ordrItemsKey;
                }
            } else {
                // Outside groups the position field is the line's own key, and the line must
                // belong to the order named in the same record.
                bool isKey = false;
                const qint64 key = head.position.toLongLong(&isKey);
                const auto line = isKey ? orders.line(key) : std::nullopt;
                if (!line || line->orderNum != order->orderKey)
                    throw Refused{tr("Order %1 has no line %2.").arg(order->orderKey).arg(head.position)};
                keys << key;
            }
        } else {
            const auto line = orders.line(input.lineKey);
            if (!line || (input.orderNum != 0 && line->orderNum != input.orderNum))
                throw Refused{input.orderNum != 0
                                  ? tr("Order %1 has no line %2.").arg(input.orderNum).arg(input.lineKey)
                                  : tr("There is no line %1.").arg(input.lineKey)};
            order = orders.find(line->orderNum);
            if (!order)
                throw Refused{tr("There is no order %1.").arg(line->orderNum)};
            keys << input.lineKey;
        }
        // Only a group can get here without keys: its summed row was found, but no single line
        // matched it.
        if (keys.isEmpty())
            throw Refused{tr("Ticket out of date, reprint.")};
        // The loop below would apply the count to each member separately, not to the group as a
        // whole.
        if (group && input.countGiven)
            throw Refused{tr("A count cannot be given for a group ticket: scan it without one.")};
        std::sort(keys.begin(), keys.end()); // locks always taken in one order

        const auto context = printing::MachineRecordContext::of(*order, m_steelGrade, m_mandrels);
        const QDateTime now = base::Clock::now();
        bool alreadyAll = true;
        for (const qint64 key : keys) {
            // Read again under the lock, since the line may have been deleted or moved to another
            // order after its key was looked up.
            const auto line = repo.lockLine(key);
            if (!line || line->orderNum != order->orderKey)
                throw Refused{tr("Ticket out of date, reprint.")};
            // The line as it is now, read under its lock, must still give the scanned record.
            if (input.kind == ScanText::Kind::Record && !group) {
                const auto made = printing::MachineRecords::forRow(
                    *line, printing::MachineRecords::position(*line, 1), context);
                if (made.record != input.record)
                    throw Refused{tr("Ticket out of date, reprint.")};
            }
            if (line->cFlag == shapes::LineCodes::Closed || line->inLoadingDocument())
                throw Refused{tr("Line %1 is in a loading document (Closed).").arg(key)};
            const QList<db::StationRow> route = routeOf(*line, stations);
            const auto at = std::find_if(route.begin(), route.end(),
                                         [&](const db::StationRow &s) { return s.key == station->key; });
            if (at == route.end())
                throw Refused{tr("Line %1 does not pass the station \"%2\".").arg(key).arg(station->name)};
            const int pieces = piecesOf(*line);
            const int done = repo.countedAt(key, station->name);
            // A partly scanned group can therefore be finished: members already complete are
            // skipped and the others still count.
            if (done >= pieces)
                continue; // a repeat: says so below when every line is one
            alreadyAll = false;
            // Without a count the scan covers what is left. With 10 pieces and 4 done, n is 6; a
            // given count of 7 would make 11 and is refused, which also discards what was logged
            // for earlier members.
            const int n = input.countGiven ? input.count : pieces - done;
            if (done + n > pieces)
                throw Refused{tr("A count of %1 is more than the %2 pieces of line %3 left at this station.")
                                  .arg(n)
                                  .arg(pieces - done)
                                  .arg(key)};
            // Stores both the pieces of this scan and the running total at this station.
            repo.logScan({0, key, order->orderKey, station->name, userKey, now, n, done + n});
            using S = shapes::LineCodes::Status;
            const bool last = at + 1 == route.end();
            // Before the last station the target is Processing, however many pieces are done. At
            // the last one, 7 of 10 pieces give ReadyPartial and 10 give Ready.
            const int target = !last ? S::Processing : (done + n >= pieces ? S::Ready : S::ReadyPartial);
            // Never backward: a bar bent before its cut was scanned stays Ready.
            if (statusRank(target) > statusRank(line->cFlag) && !repo.setStatus(key, line->cFlag, target))
                throw Refused{tr("Ticket out of date, reprint.")};
            out.lines << key;
            // The counts describe the first line that was counted; the message uses them only for
            // single lines, as a group reports its number of lines instead.
            if (out.lines.size() == 1) {
                out.counted = n;
                out.countedAtStation = done + n;
            }
        }
        // Reached only when no line had pieces left, so out.lines is never empty after this point.
        if (alreadyAll)
            throw Refused{tr("Already scanned at this station.")};
        tx.commit();

        out.accepted = true;
        out.orderNum = order->orderKey;
        out.customer = order->cstmrName.trimmed();
        // Read again after the commit, so that out.line and the status text below show the flag
        // just written.
        if (const auto first = orders.line(out.lines.first()))
            out.line = *first;
        const QString status = shapes::LineCodes::statusText(out.line.cFlag);
        out.message = group ? tr("OK: order %1, %2 lines of a group: %3.")
                                  .arg(out.orderNum)
                                  .arg(out.lines.size())
                                  .arg(status)
                            : tr("OK: order %1, line %2, %3 of %4 pieces: %5.")
                                  .arg(out.orderNum)
                                  .arg(out.lines.first())
                                  .arg(out.countedAtStation)
                                  .arg(piecesOf(out.line))
                                  .arg(status);
    } catch (const Refused &r) {
        out.accepted = false;
        // A group may be refused after some members were added; none of them was saved, so none
        // may be reported.
        out.lines.clear();
        out.message = r.why;
    } catch (const db::DbError &e) {
        out.accepted = false;
        out.lines.clear();
        // Two stations logging the same pieces at once: the unique index let one of them through.
        out.message = e.kind() == db::ErrorKind::Constraint
                          ? tr("Already scanned at this station.")
                          : tr("The scan was not saved: %1").arg(e.message());
    }
    return out;
}

} // namespace station
