#pragma once

#include "exchange/TransferFile.h"

namespace db {
class Database;
}

namespace exchange {

// Writes the order's lines of the package range (inclusive), in the order of the lines, with the
// header into a new transfer file at `path` (placed as `placement` says; `writtenPath` receives where).
// Returns how many lines were written; with none, no file is written (the caller says "No...").
// Throws TransferError.
int exportOrder(db::Database &db, qint64 orderKey, const TransferHeader &header, int fromPackage,
                int toPackage, const QString &path, const QString &password,
                base::Placement placement = base::Placement::NeverReplace, QString *writtenPath = nullptr);

} // namespace exchange
