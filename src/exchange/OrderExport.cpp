/*
 * Exports one package range of an order: its lines are read by key, filtered by package number and
 * passed with the header to TransferFile::write().
 */
#include "exchange/OrderExport.h"

#include "db/OrderRepository.h"

namespace exchange {

int exportOrder(db::Database &db, qint64 orderKey, const TransferHeader &header, int fromPackage,
                int toPackage, const QString &path, const QString &password, base::Placement placement,
                QString *writtenPath)
{
    const auto lines = TransferFile::linesInRange(
        db::OrderRepository(db).lines(orderKey, db::LineOrder::ByKey), fromPackage, toPackage);
    // Leaving before write() also leaves writtenPath unchanged.
    if (lines.isEmpty())
        return 0;
    const QString where = TransferFile::write(path, password, header, lines, placement);
    if (writtenPath)
        *writtenPath = where;
    return int(lines.size());
}

} // namespace exchange
