#pragma once

#include "db/ScheduleRepository.h"
#include "importing/ImportRow.h"
#include "importing/TableReader.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Database;
}

namespace importing {

struct ScheduleOptions
{
    QString mappingName;    // a kept column mapping by its name; else
    qint64 customerKey = 0; // the first mapping of this customer, then of any, that fits the header
    TextEncoding encoding = TextEncoding::Utf8;
    char separator = 0; // CSV; 0 = found from the header row
    QString sheetName;  // XLSX: a sheet by name, else
    int sheetIndex = 0; // by its place
    TableLimits limits = {};

    TableOptions tableOptions() const { return {encoding, separator, sheetName, sheetIndex, limits}; }
};

// Every row of a bar schedule (CSV or XLSX by content) as the preview shows it: accepted with the order
// line it makes, refused with the reason and the cell, or needing a shape when its code has no mapping.
// An empty list with `error` set when the file cannot be read, passes a bound, has no header or no
// mapping fits its header. Delivered shape codes still waiting for their shape get it (see
// resolvedScheduleCodes), which may add a shape to the catalogue.
QList<ImportRow> readSchedule(db::Database &db, const QString &path, const ScheduleOptions &options,
                              QString *error);

// The same for a table already read, with a given mapping.
QList<ImportRow> scheduleRows(db::Database &db, const Table &table, const db::ScheduleMapping &mapping,
                              QString *error);

// The header row of the file, for mapping its columns.
std::optional<QStringList> readScheduleHeader(const QString &path, const ScheduleOptions &options,
                                              QString *error);

// The kept mapping the options name, or the first of the customer's (then any customer's) whose
// columns the header has; nullopt when none fits.
std::optional<db::ScheduleMapping> mappingFor(db::Database &db, const QStringList &header,
                                              const ScheduleOptions &options);

// Whether every column the mapping names is in the header.
bool mappingFits(const db::ScheduleMapping &mapping, const QStringList &header);

// What a mapping lacks to read rows (the diameter, the shape code, a number of bars); empty when it
// is complete. Translated.
QString mappingProblem(const db::ScheduleMapping &mapping);

// The field's name as the mapping window and the messages show it (translated).
QString scheduleFieldName(db::ScheduleColumn column);

class ScheduleImport final
{
    Q_DECLARE_TR_FUNCTIONS(importing::ScheduleImport)
};

} // namespace importing
