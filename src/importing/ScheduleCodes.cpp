/*
 * Keeps the table that maps a schedule's shape codes to catalogue shapes usable. Codes still
 * waiting for a shape are resolved by geometry: the code gives a list of turns, the catalogue is
 * searched for a plain bar with those turns, and a shape is drawn and inserted when none is found.
 * The other functions look up a code as written in a schedule and check the table, including the
 * letters that assign schedule dimensions to ribs.
 */
#include "importing/ScheduleCodes.h"

#include "db/ShapeRepository.h"
#include "db/Transaction.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace importing {

namespace {

// Shape numbers that never stand for an ordinary bar; they are neither matched by geometry nor
// given to a new shape.
bool reserved(int code)
{
    using namespace shapes::ReservedShapeNumbers;
    return code == Pile || code == MeshItem || code == UnitItem || isSpiral(code);
}

// The turns of a delivered code's geometry: 00 none, 11 one right angle, 21 two to one side.
std::optional<QList<int>> deliveredTurns(const QString &code)
{
    if (code == u"00")
        return QList<int>{};
    if (code == u"11")
        return QList<int>{90};
    if (code == u"21")
        return QList<int>{270, 270};
    return std::nullopt;
}

// Compares the pattern of turns, not their values: for a wanted 270, 270 a shape with 90, 90
// matches, while 90, 270 does not, because its second turn goes the other way.
bool turnsMatch(const QList<int> &have, const QList<int> &want)
{
    if (have.size() != want.size())
        return false;
    for (int i = 0; i < have.size(); ++i) {
        // A right angle either way; mirrored as a whole it is the same bar.
        if (have[i] != 90 && have[i] != 270)
            return false;
        if ((have[i] == have[0]) != (want[i] == want[0]))
            return false;
    }
    return true;
}

// A catalogue shape of the geometry, as a new shape would be drawn: legs of 40 cm around 200 cm.
QString shapeTextFor(const QList<int> &turns)
{
    shapes::ShapeHeader header;
    header.setZoom(25);
    header.setTypeIndex(turns.isEmpty() ? shapes::ShapeTypes::Straight : shapes::ShapeTypes::Bending);
    shapes::ShapeText text;
    text.setHeader(header);
    // The first rib carries the starting direction and each later rib the turn before it, so a
    // shape has one rib more than it has turns. Two turns are the most this can draw, which is
    // also the most deliveredTurns() gives.
    if (turns.isEmpty()) {
        text.lines() << shapes::ShapeRib::straight(200, 0).write();
    } else if (turns.size() == 1) {
        text.lines() << shapes::ShapeRib::straight(200, 0).write();
        text.lines() << shapes::ShapeRib::straight(40, turns[0]).write();
    } else {
        // Down, across, up: both legs on the same side.
        text.lines() << shapes::ShapeRib::straight(40, 90).write();
        text.lines() << shapes::ShapeRib::straight(200, turns[0]).write();
        text.lines() << shapes::ShapeRib::straight(40, turns[1]).write();
    }
    return text.toMemo();
}

} // namespace

std::optional<int> catalogueShapeWithTurns(db::Database &db, const QList<int> &turns)
{
    for (const auto &row : db::ShapeRepository(db).all()) {
        if (reserved(row.code) || row.code < 0)
            continue;
        const shapes::ShapeText text = shapes::ShapeText::fromMemo(row.linesInfo);
        const int type = text.header().typeIndex();
        if (type != shapes::ShapeTypes::Straight && type != shapes::ShapeTypes::Bending)
            continue;
        const auto ribs = text.ribs();
        // One turn lies between two neighbouring ribs, so two turns need three ribs; a text whose
        // ribs cannot be parsed is passed over.
        if (!ribs || ribs->size() != turns.size() + 1)
            continue;
        QList<int> have;
        bool plain = true;
        for (int k = 0; k < ribs->size(); ++k) {
            plain = plain && !ribs->at(k).arc;
            // The first rib's angle only says how the picture is laid out, so it is left out of
            // the comparison.
            if (k > 0)
                have << ribs->at(k).baseAngle;
        }
        if (plain && turnsMatch(have, turns))
            return row.code;
    }
    return std::nullopt;
}

QList<db::ScheduleCode> resolvedScheduleCodes(db::Database &db)
{
    db::ScheduleRepository repo(db);
    QList<db::ScheduleCode> codes = repo.codes();
    bool waiting = false;
    for (const auto &c : codes)
        waiting = waiting || c.shapeNum == db::ScheduleRepository::ShapeByGeometry;
    // The usual case once every code has its shape: no transaction is opened and nothing is
    // written.
    if (!waiting)
        return codes;

    // New shapes and the codes that point to them are committed together, so a failure leaves no
    // code with a number whose shape was not stored.
    db::Transaction tx(db);
    db::ShapeRepository shapes(db);
    for (auto &c : codes) {
        if (c.shapeNum != db::ScheduleRepository::ShapeByGeometry)
            continue;
        const auto turns = deliveredTurns(c.code);
        if (!turns)
            continue; // not one of ours: left for the office to map
        if (const auto found = catalogueShapeWithTurns(db, *turns)) {
            c.shapeNum = *found;
        } else {
            // Read again for each code, because an earlier turn of this loop may have inserted a
            // shape. With 1, 2 and 4 taken, 3 is next unless it is reserved.
            const QList<int> used = shapes.codes();
            const QSet<int> taken(used.begin(), used.end());
            int next = 1;
            while (taken.contains(next) || reserved(next))
                ++next;
            shapes.insert({next, shapeTextFor(*turns)});
            c.shapeNum = next;
        }
        repo.saveCode(c);
    }
    tx.commit();
    return codes;
}

std::optional<db::ScheduleCode> matchScheduleCode(const QList<db::ScheduleCode> &codes, const QString &code)
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // The whole table is searched by text before any number is compared, so an exact code wins
    // over one that is merely equal in value.
    for (const auto &c : codes) {
        if (c.code.compare(wanted, Qt::CaseInsensitive) == 0)
            return c;
    }
    bool ok = false;
    const double number = wanted.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // "11.0" finds "11" here; codes that are not numbers can match by text only.
    for (const auto &c : codes) {
        bool isNumber = false;
        const double n = c.code.toDouble(&isNumber);
        if (isNumber && n == number)
            return c;
    }
    return std::nullopt;
}

std::optional<int> catalogueRibCount(db::Database &db, int shapeNum)
{
    const auto row = db::ShapeRepository(db).find(shapeNum);
    if (!row)
        return std::nullopt;
    return shapes::ShapeText::fromMemo(row->linesInfo).ribCount();
}

QString scheduleCodesProblem(db::Database &db, const QList<db::ScheduleCode> &codes)
{
    QSet<QString> seen;
    // Stops at the first problem. Codes are compared trimmed and without regard to case, so "ab"
    // and " AB" count as a repeat.
    for (const auto &c : codes) {
        const QString code = c.code.trimmed();
        if (code.isEmpty())
            return ScheduleCodes::tr("A shape code is empty.");
        if (seen.contains(code.toCaseFolded()))
            return ScheduleCodes::tr("The shape code %1 appears twice.").arg(code);
        seen.insert(code.toCaseFolded());
        // A code waiting for its geometry has no catalogue shape yet, so there are no ribs to
        // check its dimensions against.
        if (c.shapeNum == db::ScheduleRepository::ShapeByGeometry)
            continue;
        if (c.shapeNum < 0)
            return ScheduleCodes::tr("Shape code %1 has no shape number.").arg(code);
        const auto ribs = catalogueRibCount(db, c.shapeNum);
        if (!ribs)
            return ScheduleCodes::tr("Shape code %1: the catalogue has no shape %2.")
                .arg(code)
                .arg(c.shapeNum);
        if (!validRibDims(c.ribDims, *ribs))
            return ScheduleCodes::tr(
                       "Shape code %1: shape %2 has %3 ribs; give one letter for each (A-E, R, or - "
                       "to keep the catalogue length).")
                .arg(code)
                .arg(c.shapeNum)
                .arg(*ribs);
    }
    return {};
}

// For three ribs "AB-" is valid, while "AB" is too short and "ab-" fails because lower-case
// letters are not accepted.
bool validRibDims(const QString &ribDims, int ribCount)
{
    if (ribDims.size() != ribCount)
        return false;
    for (const QChar ch : ribDims) {
        if (!u"ABCDER-"_s.contains(ch))
            return false;
    }
    return true;
}

} // namespace importing
