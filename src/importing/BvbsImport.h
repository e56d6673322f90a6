#pragma once

#include "importing/ImportRow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

namespace db {
class Database;
}

namespace importing {

// A bending-machine file (BVBS) as preview rows: every record read and checked before anything is
// written. Each bar record becomes the line the item form would make:
// - the item: the standard bar of its diameter (item code = diameter), else the first ribbed item of
//   that diameter; none refuses the record;
// - Amount = n, Length = l in metres;
// - the shape: the catalogue shape with the same pieces and turns (the first direction free, read
//   either way), with the record's lengths in whole centimetres; a geometry no shape has becomes a new
//   catalogue shape, added by the append (ImportRow::newShape);
// - the weight by the catalogue's weight per metre, with warnings where the record's weight, its
//   length or its legs disagree;
// - the bar mark p as the line's remark.
class BvbsImport final
{
    Q_DECLARE_TR_FUNCTIONS(importing::BvbsImport)

public:
    static QList<ImportRow> read(db::Database &db, qint64 orderKey, const QByteArray &file);
};

} // namespace importing
