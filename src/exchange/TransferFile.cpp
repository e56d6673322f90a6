#include "exchange/TransferFile.h"

#include "base/SharedRoutines.h"
#include "base/ValueBounds.h"
#include "db/DbError.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/SqlCipherDatabase.h"
#include "db/Transaction.h"
#include "exchange/ExchangeSettings.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace exchange {

TransferError::TransferError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

namespace {

struct Column
{
    QString name;
    QString type;
};

// The table as the file holds it, in the order of its fields.
const QList<Column> &columns()
{
    static const QList<Column> c = {
        {u"OrderNum"_s, u"INTEGER"_s},      {u"ItemKey"_s, u"INTEGER"_s},
        {u"Length"_s, u"DOUBLE"_s},         {u"Amount"_s, u"DOUBLE"_s},
        {u"ShapeNum"_s, u"INTEGER"_s},      {u"Diameter"_s, u"INTEGER"_s},
        {u"ShapeInfo"_s, u"TEXT"_s},        {u"Weight"_s, u"DOUBLE"_s},
        {u"ShapeType"_s, u"VARCHAR(2)"_s},  {u"PackgNum"_s, u"INTEGER"_s},
        {u"ItemsMemo"_s, u"VARCHAR(16)"_s}, {u"LineNum"_s, u"BOOLEAN"_s},
        {u"ItemType"_s, u"CHAR(1)"_s},      {u"MultiShape"_s, u"INTEGER"_s},
        {u"ItemWeight"_s, u"DOUBLE"_s},     {u"InvNum"_s, u"INTEGER"_s},
        {u"CanWeightBlns"_s, u"INTEGER"_s}, {u"WKey"_s, u"INTEGER"_s},
        {u"OrdrItemsKey"_s, u"INTEGER"_s},  {u"cFlag"_s, u"INTEGER"_s},
        {u"WReady"_s, u"DOUBLE"_s},         {u"WorkerNum"_s, u"INTEGER"_s},
        {u"CartColor"_s, u"INTEGER"_s},     {u"ItemCode"_s, u"VARCHAR(8)"_s},
        {u"RealWeight"_s, u"DOUBLE"_s},
    };
    return c;
}

QString quoted(const QString &name)
{
    return name == u"Length" ? u"\"Length\""_s : name;
}

QString notATransferFile()
{
    return TransferFile::tr("Cann't find data");
}

// A record field read with its stored type checked: NULL reads as 0 or an empty text.
class RecordReader
{
public:
    RecordReader(sqlite3_stmt *stmt, int record) : m_stmt(stmt), m_record(record) {}

    // Any finite number.
    double number(int col) const
    {
        return number(col, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }
    double number(int col, double lo, double hi) const
    {
        const int type = sqlite3_column_type(m_stmt, col);
        if (type == SQLITE_NULL)
            return 0;
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
            bad(col);
        const double v = sqlite3_column_double(m_stmt, col);
        if (!std::isfinite(v) || v < lo || v > hi)
            bad(col);
        return v;
    }
    qint64 whole(int col, qint64 lo, qint64 hi) const
    {
        const int type = sqlite3_column_type(m_stmt, col);
        if (type == SQLITE_NULL)
            return 0;
        if (type == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(m_stmt, col);
            if (!std::isfinite(d) || d != std::floor(d) || d < double(lo) || d > double(hi))
                bad(col);
            return qint64(d);
        }
        if (type != SQLITE_INTEGER)
            bad(col);
        const qint64 v = sqlite3_column_int64(m_stmt, col);
        if (v < lo || v > hi)
            bad(col);
        return v;
    }
    QString text(int col, int maxChars) const
    {
        const int type = sqlite3_column_type(m_stmt, col);
        if (type == SQLITE_NULL)
            return {};
        if (type != SQLITE_TEXT)
            bad(col);
        const int bytes = sqlite3_column_bytes(m_stmt, col);
        // Four bytes at most per character: a longer value cannot be within the limit.
        if (bytes > 4 * TransferFile::MaxShapeInfoChars)
            bad(col);
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
        QString s = QString::fromUtf8(p, bytes);
        if (s.contains(QChar(0)))
            bad(col);
        if (maxChars > 0 && s.size() > maxChars)
            s.truncate(maxChars);
        return s;
    }

private:
    [[noreturn]] void bad(int col) const
    {
        throw TransferError(TransferFile::tr("The transfer file is damaged: record %1, field %2 holds an "
                                             "impossible value.")
                                .arg(m_record)
                                .arg(columns().at(col).name));
    }

    sqlite3_stmt *m_stmt;
    int m_record;
};

// Only the one table and its one index: a view, a trigger or any other object means the file was
// not made by an export, and nothing of it is used.
void checkSchema(db::SqlCipherDatabase &file)
{
    bool table = false;
    bool index = false;
    db::Query objects(file, u"SELECT type, name, tbl_name FROM sqlite_master"_s);
    objects.exec();
    while (objects.next()) {
        const QString type = objects.toText(0);
        const QString name = objects.toText(1);
        const QString tbl = objects.toText(2);
        if (type == u"table" && name == u"OrderItems" && !table)
            table = true;
        else if (type == u"index" && name == u"OrderNum" && tbl == u"OrderItems" && !index)
            index = true;
        else
            throw TransferError(notATransferFile());
    }
    if (!table)
        throw TransferError(notATransferFile());

    db::Query info(file, u"PRAGMA table_info(OrderItems)"_s);
    info.exec();
    int i = 0;
    while (info.next()) {
        if (i >= columns().size() || info.toText(1) != columns().at(i).name ||
            info.toText(2).compare(columns().at(i).type, Qt::CaseInsensitive) != 0)
            throw TransferError(notATransferFile());
        ++i;
    }
    if (i != columns().size())
        throw TransferError(notATransferFile());
    if (index) {
        db::Query cols(file, u"PRAGMA index_info(OrderNum)"_s);
        cols.exec();
        int n = 0;
        while (cols.next()) {
            if (cols.toText(2) != u"OrderNum")
                throw TransferError(notATransferFile());
            ++n;
        }
        if (n != 1)
            throw TransferError(notATransferFile());
    }
}

// One field per line, each line ended (so that an empty last line still counts as a line).
QString headerMemo(const TransferHeader &header)
{
    QStringList lines = header.lines();
    for (QString &l : lines)
        l = l.simplified();
    return base::SaveLinesToMemo(lines) + u"\r\n"_s;
}

int receivingWidth(const QString &field)
{
    return db::Schema::width(u"OrderItems"_s, field);
}

QString plain(double v)
{
    return QString::number(v, 'g', 15);
}

// A number no order line holds: the file is sound, its value is not, and nothing of it is taken. Line
// numbers count the order lines, as the list of missing items does.
void checkBounds(const db::OrderLine &l, int record)
{
    using Bounds = base::ValueBounds;
    const int line = record - 1;
    if (!Bounds::BarLength.contains(l.length))
        throw TransferError(
            TransferFile::tr("Line %1 of the transfer file is %2 m long; a line's length is "
                             "from %3 to %4 m. Nothing was imported.")
                .arg(line)
                .arg(plain(l.length), Bounds::BarLength.lowText(), Bounds::BarLength.highText()));
    if (!Bounds::Amount.contains(l.amount))
        throw TransferError(
            TransferFile::tr("Line %1 of the transfer file has the amount %2; a line's amount "
                             "is from %3 to %4. Nothing was imported.")
                .arg(line)
                .arg(plain(l.amount), Bounds::Amount.lowText(), Bounds::Amount.highText()));
    if (!Bounds::LineWeight.contains(l.weight))
        throw TransferError(
            TransferFile::tr("Line %1 of the transfer file weighs %2 kg; a line weighs from "
                             "%3 to %4 kg. Nothing was imported.")
                .arg(line)
                .arg(plain(l.weight), Bounds::LineWeight.lowText(), Bounds::LineWeight.highText()));
}

db::OrderLine readLine(sqlite3_stmt *stmt, int record)
{
    const RecordReader r(stmt, record);
    constexpr qint64 int16Max = std::numeric_limits<qint16>::max();
    constexpr qint64 int32Max = std::numeric_limits<qint32>::max();
    db::OrderLine l;
    l.itemKey = int(r.whole(1, 0, int32Max));
    l.length = r.number(2);
    l.amount = r.number(3);
    l.shapeNum = int(r.whole(4, -1, int16Max));
    l.diameter = int(r.whole(5, 0, 65535));
    l.shapeInfo = r.text(6, 0);
    if (l.shapeInfo.size() > TransferFile::MaxShapeInfoChars)
        throw TransferError(
            TransferFile::tr("The transfer file is damaged: the shape text of record %1 is too "
                             "long.")
                .arg(record));
    l.weight = r.number(7);
    l.shapeType = r.text(8, receivingWidth(u"ShapeType"_s));
    l.packgNum = int(r.whole(9, -int16Max - 1, int16Max));
    l.itemsMemo = r.text(10, receivingWidth(u"ItemsMemo"_s));
    l.itemType = r.text(12, receivingWidth(u"ItemType"_s));
    l.multiShape = int(r.whole(13, 0, int16Max));
    l.cartColor = int(r.whole(22, 0, shapes::LineCodes::TicketColourCount - 1));
    l.itemCode = r.text(23, receivingWidth(u"ItemCode"_s));
    // The fields the sender leaves empty are still read, so a file with junk in them is refused too.
    for (int col : {0, 15, 17, 18})
        r.whole(col, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    for (int col : {11, 16, 19, 21})
        r.whole(col, -int32Max - 1, int32Max);
    for (int col : {14, 20, 24})
        r.number(col, -1e12, 1e12);
    checkBounds(l, record);

    // A processing code that is not one of the table's is taken from the shape text's type index. A
    // code of the table stays as sent, even when it differs from the shape's type: the user may set it
    // on the line (a stirrup shape printed as a multiple stirrup "חמ", for one), and the totals count it.
    if (!l.shapeInfo.isEmpty() && shapes::LineCodes::processingIndex(l.shapeType) < 0) {
        const QStringList lines = base::LoadLinesFromMemo(l.shapeInfo);
        const QString code = shapes::LineCodes::processingCode(shapes::ReadHeader(lines).typeIndex());
        if (!code.isEmpty())
            l.shapeType = code;
    }
    return l;
}

} // namespace

const QStringList &TransferFile::fieldNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const auto &c : columns())
            n << c.name;
        return n;
    }();
    return names;
}

QString TransferFile::password(const base::Settings &settings, db::Engine engine)
{
    return TransferKey::fromSettings(settings).forEngine(engine);
}

QString TransferFile::noPasswordText()
{
    return tr("No password for transfer files is set (TransferPassword in the settings file).");
}

QString TransferFile::fileName(const QDateTime &at)
{
    return u"bw"_s + at.toString(u"ddMM_HHmm"_s) + u".ndb"_s;
}

QString TransferFile::pathFor(const QString &dir, const QDateTime &at)
{
    return QDir(dir).filePath(fileName(at));
}

QList<db::OrderLine> TransferFile::linesInRange(const QList<db::OrderLine> &lines, int fromPackage,
                                                int toPackage)
{
    QList<db::OrderLine> out;
    for (const auto &l : lines) {
        if (l.packgNum >= fromPackage && l.packgNum <= toPackage)
            out << l;
    }
    return out;
}

QString TransferFile::write(const QString &path, const QString &password, const TransferHeader &header,
                            const QList<db::OrderLine> &lines, base::Placement placement)
{
    if (password.isEmpty())
        throw TransferError(
            tr("No password for transfer files is set (TransferPassword in the settings file)."));
    base::WrittenFile written;
    try {
        written = base::replaceFile(
            path,
            [&](const QString &tmpPath, QString *) {
                writeContent(tmpPath, password, header, lines);
                // Proven readable with the key before it takes the final name.
                db::SqlCipherDatabase::verifyEncryptedFile(tmpPath, password);
                return true;
            },
            placement);
    } catch (const db::DbError &e) {
        throw TransferError(
            tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), e.message()));
    }
    if (!written.ok)
        throw TransferError(written.error);
    return written.path;
}

void TransferFile::writeContent(const QString &tmpPath, const QString &password, const TransferHeader &header,
                                const QList<db::OrderLine> &lines)
{
    db::ConnectionOptions o;
    o.filePath = tmpPath;
    o.password = password;
    o.create = true;
    db::SqlCipherDatabase file(o);
    QStringList defs;
    for (const auto &c : columns())
        defs << quoted(c.name) + u' ' + c.type;
    file.execScript(u"CREATE TABLE OrderItems ("_s + defs.join(u", "_s) +
                    u");CREATE INDEX OrderNum ON OrderItems (OrderNum)"_s);
    db::Transaction t(file);
    db::Query::run(file, u"INSERT INTO OrderItems (ShapeInfo) VALUES (:info)"_s,
                   {{u"info"_s, headerMemo(header)}});
    // The fields a sender fills, bound as the shop's own lines are; the rest of the record stays empty.
    db::Query ins(file, u"INSERT INTO OrderItems (ItemKey, \"Length\", Amount, ShapeNum, Diameter, "
                        u"ShapeInfo, Weight, ShapeType, PackgNum, ItemsMemo, ItemType, MultiShape, "
                        u"CartColor, ItemCode) VALUES (:item, :len, :amount, :shape, :dia, :info, "
                        u":weight, :stype, :pack, :memo, :itype, :multi, :color, :icode)"_s);
    using F = db::LineField;
    for (const auto &l : lines) {
        db::OrderRepository::bindLine(ins, l,
                                      {F::ItemKey, F::Length, F::Amount, F::ShapeNum, F::Diameter,
                                       F::ShapeInfo, F::Weight, F::ShapeType, F::PackgNum, F::ItemsMemo,
                                       F::ItemType, F::MultiShape, F::CartColor, F::ItemCode});
        // Files have always carried a line without a type as an empty text, and receivers expect it.
        ins.bind(u"itype"_s, l.itemType.isNull() ? QString(u""_s) : l.itemType);
        ins.exec();
    }
    t.commit();
}

TransferContent TransferFile::read(const QString &path, const QString &password)
{
    if (password.isEmpty())
        throw TransferError(noPasswordText());
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.size() == 0 || fi.size() > MaxFileBytes ||
        db::SqlCipherDatabase::hasPlainSqliteHeader(path))
        throw TransferError(notATransferFile());

    // The file comes from outside: read a private copy, so that opening it can change neither the
    // sender's file nor anything beside it (a journal of the same name would be replayed).
    QTemporaryDir work;
    if (!work.isValid())
        throw TransferError(tr("No temporary folder for reading the file."));
    const QString copy = work.filePath(u"transfer.ndb"_s);
    if (!QFile::copy(path, copy))
        throw TransferError(tr("The file %1 could not be read.").arg(QDir::toNativeSeparators(path)));

    TransferContent content;
    try {
        db::ConnectionOptions o;
        o.filePath = copy;
        o.password = password;
        db::SqlCipherDatabase file(o);
        checkSchema(file);
        // Every page, not only those the read below touches: a damaged file is refused whole.
        if (file.integrityCheck(true) != u"ok")
            throw TransferError(notATransferFile());

        sqlite3_stmt *raw = nullptr;
        QStringList cols;
        for (const auto &c : columns())
            cols << quoted(c.name);
        const QByteArray sql = u"SELECT %1 FROM OrderItems ORDER BY rowid"_s.arg(cols.join(u", "_s)).toUtf8();
        int rc = sqlite3_prepare_v2(file.handle(), sql.constData(), int(sql.size()), &raw, nullptr);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(raw, sqlite3_finalize);
        if (rc != SQLITE_OK)
            throw TransferError(notATransferFile());
        int record = 0;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            ++record;
            if (record > MaxRecords + 1)
                throw TransferError(tr("The transfer file holds more lines than an order can."));
            if (record == 1) {
                const RecordReader r(stmt.get(), record);
                const QString info = r.text(6, 0);
                if (info.size() > MaxShapeInfoChars)
                    throw TransferError(notATransferFile());
                content.headerLines = base::LoadLinesFromMemo(info);
                continue;
            }
            content.lines << readLine(stmt.get(), record);
        }
        if (rc != SQLITE_DONE)
            throw TransferError(notATransferFile());
    } catch (const db::DbError &) {
        throw TransferError(notATransferFile());
    }
    return content;
}

} // namespace exchange
