#pragma once

#include "db/ScheduleRepository.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace importing {

// The shape-code table with every delivered code's shape found: a code still waiting for its shape
// (ScheduleRepository::ShapeByGeometry) gets the first catalogue shape of its geometry, or a new
// catalogue shape of that geometry under the next free number, and keeps it.
QList<db::ScheduleCode> resolvedScheduleCodes(db::Database &db);

// The lowest catalogue number of a plain bar shape (straight or bent, straight ribs only) with
// `ribs` ribs whose turns after the first are `turns` (each 90 or 270: the same value twice is two
// bends to one side); nullopt when the catalogue has none.
std::optional<int> catalogueShapeWithTurns(db::Database &db, const QList<int> &turns);

// The code as written in a schedule, matched to the table: the same text, else the same number
// ("0" is "00", since a spreadsheet drops the leading zero of a number).
std::optional<db::ScheduleCode> matchScheduleCode(const QList<db::ScheduleCode> &codes, const QString &code);

// The number of ribs of a catalogue shape; nullopt when the catalogue has no such shape.
std::optional<int> catalogueRibCount(db::Database &db, int shapeNum);

// Why the shape-code table cannot be kept as it is (an empty or repeated code, a shape the catalogue
// lacks, dimensions that do not fit the shape's ribs), naming the first such code; empty when it can.
QString scheduleCodesProblem(db::Database &db, const QList<db::ScheduleCode> &codes);

class ScheduleCodes final
{
    Q_DECLARE_TR_FUNCTIONS(importing::ScheduleCodes)
};

// Whether `ribDims` is a valid assignment for a shape of `ribCount` ribs: one letter of A-E, R or '-'
// per rib.
bool validRibDims(const QString &ribDims, int ribCount);

} // namespace importing
