/*
 * Builds ZIP archives in memory and, on top of that, a small one-sheet XLSX package. An entry,
 * stored or deflated, ends in add(), which appends a local header with its data to one buffer and
 * the matching directory record to another. bytes() joins the two and closes them with the end
 * record. The callers of add() work out size and checksum, so headers can state a size the data
 * does not have.
 */
#pragma once

// Zip packages written byte by byte, so tests can make workbooks no office program would: minimal ones,
// ones that lie about their sizes, and ones that unpack to far more than they weigh.
#include <QByteArray>
#include <QList>
#include <QString>

#include <zlib.h>

#include <functional>

namespace testing {

class ZipBuilder
{
public:
    // A stored (not compressed) entry.
    void addStored(const QString &name, const QByteArray &data) { addDeflated(name, data, false); }

    // A deflated entry of `data`.
    void addDeflated(const QString &name, const QByteArray &data, bool deflate = true)
    {
        if (!deflate) {
            add(name, data, 0, crc(data), quint32(data.size()));
            return;
        }
        add(name, compress([&](const std::function<void(const QByteArray &)> &feed) { feed(data); }), 8,
            crc(data), quint32(data.size()));
    }

    // A deflated entry of `blocks` copies of `block`, never held whole in memory. `declaredSize` is what
    // the headers claim it unpacks to (-1: the truth).
    void addRepeated(const QString &name, const QByteArray &block, int blocks, qint64 declaredSize = -1)
    {
        // The checksum runs over the copies as if they were one buffer, and stays true even when
        // the declared size does not. Block "ab" with blocks 3 gives the CRC of "ababab" and a
        // true size of 6.
        uLong sum = crc32(0, nullptr, 0);
        for (int i = 0; i < blocks; ++i)
            sum = crc32(sum, reinterpret_cast<const Bytef *>(block.constData()), uInt(block.size()));
        const QByteArray packed = compress([&](const std::function<void(const QByteArray &)> &feed) {
            for (int i = 0; i < blocks; ++i)
                feed(block);
        });
        // A negative value alone means the truth; 0 is a claim like any other. 5000 blocks of 1000
        // bytes with declaredSize 10 put 10 in both headers, while the packed size stays that of
        // the real stream.
        const qint64 size = declaredSize >= 0 ? declaredSize : qint64(block.size()) * blocks;
        add(name, packed, 8, quint32(sum), quint32(size));
    }

    // Changes nothing, so it can be called again after more entries are added. The directory
    // starts where the local part ends. Without entries the result is the 22-byte end record
    // alone.
    QByteArray bytes() const
    {
        QByteArray out = m_local;
        const quint32 centralAt = quint32(out.size());
        out += m_central;
        out += le32(0x06054b50);
        out += le16(0) + le16(0) + le16(quint16(m_count)) + le16(quint16(m_count));
        out += le32(quint32(m_central.size())) + le32(centralAt) + le16(0);
        return out;
    }

private:
    static QByteArray le16(quint16 v) { return QByteArray(1, char(v & 0xff)) + QByteArray(1, char(v >> 8)); }
    static QByteArray le32(quint32 v) { return le16(quint16(v & 0xffff)) + le16(quint16(v >> 16)); }
    static quint32 crc(const QByteArray &data)
    {
        return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(data.constData()),
                             uInt(data.size())));
    }

    // The source is handed a feed function and may call it block by block, so the input need not
    // exist as a whole; the packed output is what grows in memory.
    static QByteArray
    compress(const std::function<void(const std::function<void(const QByteArray &)> &)> &source)
    {
        z_stream z{};
        // Negative window bits give a raw deflate stream, without zlib's header and trailer, which
        // is what method 8 in a ZIP entry holds.
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        QByteArray out;
        char buffer[65536];
        const auto pump = [&](const QByteArray &in, int flush) {
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
            z.avail_in = uInt(in.size());
            // A completely filled buffer may mean zlib holds more output, so the loop repeats
            // until some room is left over. By then the block's input is used up too.
            do {
                z.next_out = reinterpret_cast<Bytef *>(buffer);
                z.avail_out = sizeof buffer;
                deflate(&z, flush);
                out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
            } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
        };
        source([&](const QByteArray &block) { pump(block, Z_NO_FLUSH); });
        // Without the finishing call the last bytes would stay inside zlib and the stream would
        // have no end mark.
        pump(QByteArray(), Z_FINISH);
        deflateEnd(&z);
        return out;
    }

    // Method 0 stored, 8 deflated.
    void add(const QString &name, const QByteArray &packed, quint16 method, quint32 sum, quint32 size)
    {
        const QByteArray n = name.toUtf8();
        // Taken before m_local grows: the entry's local header starts here, and the directory
        // record points to it.
        const quint32 offset = quint32(m_local.size());
        m_local += le32(0x04034b50) + le16(20) + le16(0) + le16(method) + le16(0) + le16(0x21);
        m_local += le32(sum) + le32(quint32(packed.size())) + le32(size);
        m_local += le16(quint16(n.size())) + le16(0) + n + packed;
        m_central += le32(0x02014b50) + le16(20) + le16(20) + le16(0) + le16(method) + le16(0) + le16(0x21);
        m_central += le32(sum) + le32(quint32(packed.size())) + le32(size);
        m_central +=
            le16(quint16(n.size())) + le16(0) + le16(0) + le16(0) + le16(0) + le32(0) + le32(offset) + n;
        ++m_count;
    }

    QByteArray m_local;
    QByteArray m_central;
    int m_count = 0;
};

// A minimal workbook: one sheet of inline strings (rows of cells), no shared strings, no styles.
inline QByteArray minimalWorkbook(const QList<QStringList> &rows,
                                  const QString &sheetName = QStringLiteral("Bars"))
{
    QString sheet =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                       "<sheetData>");
    for (int r = 0; r < rows.size(); ++r) {
        sheet += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        for (int c = 0; c < rows[r].size(); ++c) {
            // One letter names the column, so a row may have at most 26 cells. Cell rows[1][2]
            // becomes C2.
            const QString ref = QString(QChar(u'A' + c)) + QString::number(r + 1);
            bool number = false;
            rows[r][c].toDouble(&number);
            // Text that parses as a number goes into a numeric cell as it stands; the rest, the
            // empty string included, becomes an escaped inline string. Giving arg() both values at
            // once keeps a %1 inside a cell's text from being replaced.
            if (number)
                sheet += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, rows[r][c]);
            else
                sheet += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>")
                             .arg(ref, rows[r][c].toHtmlEscaped());
        }
        sheet += QStringLiteral("</row>");
    }
    sheet += QStringLiteral("</sheetData></worksheet>");
    const QString workbook =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                       "<sheets><sheet name=\"%1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
            .arg(sheetName.toHtmlEscaped());
    // rId1 ties the workbook's sheet entry to this target, which is relative to xl/, so these
    // names and the zip entry names below must change together.
    const QString rels = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>");
    ZipBuilder zip;
    zip.addStored(QStringLiteral("xl/workbook.xml"), workbook.toUtf8());
    zip.addStored(QStringLiteral("xl/_rels/workbook.xml.rels"), rels.toUtf8());
    zip.addDeflated(QStringLiteral("xl/worksheets/sheet1.xml"), sheet.toUtf8());
    return zip.bytes();
}

} // namespace testing
