/*
 * Turns a CSV or XLSX file into a Table of trimmed text cells, with each size bounded by
 * TableLimits. read() loads the whole file through readBounded(), then its first bytes decide the
 * path: readCsv() lets libcsv's callbacks fill a CsvSink, while readXlsx() inflates parts through
 * ZipPackage, finds the sheet with sheetsOf(), loads the shared texts and hands the sheet's XML to
 * readSheet(). Both paths leave out blank rows and keep the number each row had in the file in
 * fileRows, in step with rows, so messages can name the cell. A failure comes back as nullopt or
 * an empty list with a translated message in *error, which is written without a null check, so
 * callers must pass a valid pointer.
 */
#include "importing/TableReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <csv.h>
#include <zip.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace importing {

// Takes the widest row, because rows differ in length: a CSV row has the fields its line had, an
// XLSX row ends at its last filled cell. An empty table gives 0.
int Table::columnCount() const
{
    qsizetype n = 0;
    for (const auto &r : rows)
        n = std::max(n, r.size());
    return int(n);
}

// row is an index into rows, not the file's row number. Anything out of range reads as an empty
// string, so a short row behaves as if padded to the full width.
QString Table::cell(int row, int column) const
{
    if (row < 0 || row >= rows.size())
        return {};
    return rows.at(row).value(column);
}

// A row outside the table counts as empty, and so does one without cells, since all_of is true for
// an empty range.
bool Table::isEmptyRow(int row) const
{
    if (row < 0 || row >= rows.size())
        return true;
    const QStringList &r = rows.at(row);
    return std::all_of(r.begin(), r.end(), [](const QString &c) { return c.trimmed().isEmpty(); });
}

// Letters count from 1 to 26 with no zero, hence the c - 1 at each step. Column 27 starts as c =
// 28: 27 % 26 = 1 gives B, then c = 27 / 26 = 1 gives A, so the name is AB. Column 0 is A, 25 is
// Z, 26 is AA; a negative column gives an empty name.
QString columnName(int column)
{
    QString out;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        out.prepend(QChar(u'A' + (c - 1) % 26));
    return out;
}

// column counts from 0 and fileRow from 1: (2, 7) gives C7, the reverse of parseReference().
QString cellName(int column, int fileRow)
{
    return columnName(column) + QString::number(fileRow);
}

namespace {

// Whole megabytes, rounded down, for messages.
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024LL * 1024));
}

// ---- CSV

// What libcsv's callbacks build: cells decoded as they come, each bound checked on arrival.
struct CsvSink
{
    // A reference: the options that hold the limits must outlive the sink.
    const TableLimits &limits;
    // Turns the raw bytes of one field into text. readCsv() must set it before parsing starts.
    std::function<QString(QByteArrayView)> decode;
    Table table;
    // The cells of the record still being read; onCsvRecord() moves them to the table and clears
    // them.
    QStringList row;
    int record = 0;     // records seen, blank lines too, as a spreadsheet numbers its rows
    int lastEnd = 0;    // the character that ended the last record
    bool field = false; // a field came since
    // The first failure. A callback has no way to stop libcsv, so once this is set the callbacks
    // store nothing more and readCsv() gives up after the current chunk.
    QString error;
};

// libcsv calls this at the end of each field; data is the CsvSink given to csv_parse().
void onCsvField(void *bytes, size_t length, void *data)
{
    auto &sink = *static_cast<CsvSink *>(data);
    sink.field = true;
    if (!sink.error.isEmpty())
        return;
    // Tested before the append, so a row of exactly limits.columns cells still passes. record
    // counts finished records, hence the + 1 for the current one.
    if (sink.row.size() >= sink.limits.columns) {
        sink.error =
            TableReader::tr("Row %1 has more than %2 columns.").arg(sink.record + 1).arg(sink.limits.columns);
        return;
    }
    const QString text =
        length ? sink.decode(QByteArrayView(static_cast<const char *>(bytes), qsizetype(length))) : QString();
    // Measured before trimming, so blanks kept inside quotes count towards the bound.
    if (text.size() > sink.limits.cellChars) {
        sink.error = TableReader::tr("Cell %1 holds more than %2 characters.")
                         .arg(cellName(int(sink.row.size()), sink.record + 1))
                         .arg(sink.limits.cellChars);
        return;
    }
    sink.row.append(text.trimmed());
}

// libcsv calls this at each line end with the character that ended it, and from csv_fini() with -1
// when the last line has no line end.
void onCsvRecord(int end, void *data)
{
    auto &sink = *static_cast<CsvSink *>(data);
    // Every line end is reported, so blank lines count; the LF of a CR LF ends no line of its own.
    const bool lineFeedOfCrLf = end == CSV_LF && sink.lastEnd == CSV_CR && !sink.field;
    // Stored for a skipped LF too. In "a CR LF LF" the CR ends record 1, the first LF is skipped
    // and becomes lastEnd, and the second LF therefore counts as blank record 2.
    sink.lastEnd = end;
    sink.field = false;
    if (lineFeedOfCrLf)
        return;
    // Counted before the blank test, so rows after a gap keep the number a spreadsheet shows for
    // them.
    ++sink.record;
    if (!sink.error.isEmpty())
        return;
    // A line of separators alone is as blank as an empty one; neither is stored nor counts towards
    // the row bound.
    const bool empty =
        std::all_of(sink.row.begin(), sink.row.end(), [](const QString &c) { return c.isEmpty(); });
    if (!empty) {
        if (sink.table.rows.size() >= sink.limits.rows) {
            sink.error = TableReader::tr("The file has more than %1 rows.").arg(sink.limits.rows);
            return;
        }
        // Both lists grow together: fileRows[i] is the place of rows[i] in the file.
        sink.table.rows.append(sink.row);
        sink.table.fileRows.append(sink.record);
    }
    // Needed for a blank record too, or its empty cells would shift those of the next one to the
    // right.
    sink.row.clear();
}

// Spaces around unquoted fields are trimmed afterwards; a tab may be the separator, so only blanks count.
int blankOnly(unsigned char c)
{
    // For tab-separated files: here a tab has to end a field and not pass as padding.
    return c == CSV_SPACE ? 1 : 0;
}
// For the other separators, where a tab next to a field is padding like a blank.
int blankOrTab(unsigned char c)
{
    return c == CSV_SPACE || c == CSV_TAB ? 1 : 0;
}

// ---- XLSX

// A zip package held in memory, its entries inflated under the bounds.
class ZipPackage
{
public:
    // Keeps a reference to the limits, which must outlive the package. open() must succeed before
    // the other methods are called, as they use m_zip unchecked.
    explicit ZipPackage(const TableLimits &limits) : m_limits(limits) {}
    ~ZipPackage()
    {
        // Discarding closes the archive without writing and frees the source, which the archive
        // has owned since it was opened.
        if (m_zip)
            zip_discard(m_zip);
    }
    // A copy would discard the same archive twice.
    Q_DISABLE_COPY_MOVE(ZipPackage)

    bool open(const QByteArray &data, QString *error)
    {
        zip_error_t zerr;
        zip_error_init(&zerr);
        // The 0 tells libzip not to free the buffer. It reads straight from these bytes and makes
        // no copy, so data must stay alive and unchanged as long as the package.
        zip_source_t *source =
            zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &zerr);
        if (source)
            m_zip = zip_open_from_source(source, ZIP_RDONLY, &zerr);
        // Covers both failures, no source and no archive. The archive takes over the source only
        // when it opens, so after a failed open it still has to be freed here.
        if (!m_zip) {
            if (source)
                zip_source_free(source);
            *error = TableReader::tr("The file is not a readable XLSX workbook (%1).")
                         .arg(QString::fromUtf8(zip_error_strerror(&zerr)));
            // Comes after the message is built, because the error text belongs to zerr.
            zip_error_fini(&zerr);
            return false;
        }
        zip_error_fini(&zerr);
        return true;
    }

    bool has(const QString &name) const { return locate(name) >= 0; }

    // The entry's bytes; nullopt with `error` set when it is missing, damaged or passes a bound.
    std::optional<QByteArray> entry(const QString &name, QString *error) const
    {
        const zip_int64_t index = locate(name);
        if (index < 0) {
            *error = TableReader::tr("The workbook has no part %1.").arg(name);
            return std::nullopt;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0) {
            *error = damaged(name, QString::fromUtf8(zip_strerror(m_zip)));
            return std::nullopt;
        }
        // An entry without a known packed size counts as 0 and so falls to the 4096 byte floor
        // below.
        const qint64 packed = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        // Whatever the entry declares, this is all it may give.
        const qint64 allowed =
            std::min(m_limits.entryBytes, std::max<qint64>(4096, packed * qint64(m_limits.entryRatio)));
        // Refuses on the declared size before inflating anything; the loop below checks again, as
        // the declaration may be absent or wrong. With an entryRatio of 100, an entry packed to
        // 10,000 bytes may give 1,000,000 and one packed to 10 bytes may give 4096 instead of
        // 1000, each still capped by entryBytes.
        if ((st.valid & ZIP_STAT_SIZE) && qint64(st.size) > allowed) {
            *error = tooLarge(name, packed);
            return std::nullopt;
        }
        zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file) {
            *error = damaged(name, QString::fromUtf8(zip_strerror(m_zip)));
            return std::nullopt;
        }
        QByteArray out;
        char chunk[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
            // The error text belongs to the open file, so it is copied into the message before
            // zip_fclose() frees it.
            if (n < 0) {
                *error = damaged(name, QString::fromUtf8(zip_file_strerror(file)));
                zip_fclose(file);
                return std::nullopt;
            }
            if (n == 0)
                break;
            // Tested before the append, so out never grows past allowed.
            if (out.size() + n > allowed) {
                *error = tooLarge(name, packed);
                zip_fclose(file);
                return std::nullopt;
            }
            out.append(chunk, qsizetype(n));
        }
        // Closing can still report a failure. The handle is gone by then, so the message carries
        // no detail.
        if (zip_fclose(file) != 0) {
            *error = damaged(name, QString());
            return std::nullopt;
        }
        return out;
    }

    // The first worksheet part by name, for a package without a workbook part.
    QString firstWorksheet() const
    {
        QStringList found;
        const zip_int64_t n = zip_get_num_entries(m_zip, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            const QString name = QString::fromUtf8(zip_get_name(m_zip, zip_uint64_t(i), 0));
            if (name.startsWith(u"xl/worksheets/"_s, Qt::CaseInsensitive) && name.endsWith(u".xml"_s))
                found << name;
        }
        // Plain text order, in which sheet10.xml comes before sheet2.xml. With nothing found,
        // value(0) gives the empty name that sheetsOf() tests for.
        std::sort(found.begin(), found.end());
        return found.value(0);
    }

private:
    // Prefers the exact name and falls back to one differing in case, as some packages spell their
    // parts differently. Negative when neither exists.
    zip_int64_t locate(const QString &name) const
    {
        const QByteArray n = name.toUtf8();
        const zip_int64_t exact = zip_name_locate(m_zip, n.constData(), 0);
        return exact >= 0 ? exact : zip_name_locate(m_zip, n.constData(), ZIP_FL_NOCASE);
    }
    static QString damaged(const QString &name, const QString &detail)
    {
        // The two-argument arg() fills both places in one pass, so a percent sign in the part's
        // name is not taken for a place marker.
        return TableReader::tr("The workbook is damaged: its part %1 cannot be read%2.")
            .arg(name, detail.isEmpty() ? QString() : u" ("_s + detail + u')');
    }
    // One message for both bounds, since allowed is the smaller of the two and does not tell which
    // one applied.
    QString tooLarge(const QString &name, qint64 packed) const
    {
        return TableReader::tr("The workbook's part %1 unpacks to more than %2 MB or more than %3 times "
                               "its packed size (%4 bytes); it is not read.")
            .arg(name, megabytes(m_limits.entryBytes))
            .arg(m_limits.entryRatio)
            .arg(packed);
    }

    const TableLimits &m_limits;
    // Null until open() succeeds.
    zip_t *m_zip = nullptr;
};

QString xmlProblem(const QString &part, const QXmlStreamReader &xml)
{
    return TableReader::tr("The workbook is damaged: its part %1 is not well-formed (%2).")
        .arg(part, xml.errorString());
}

// With namespaced set, an attribute matches only if it has a namespace, whichever it is; without
// it, only if it has none. This tells a sheet's r:id from a plain id. A missing attribute reads
// the same as an empty one.
QString attribute(const QXmlStreamReader &xml, QStringView localName, bool namespaced = false)
{
    for (const auto &a : xml.attributes()) {
        if (a.name() == localName && a.namespaceUri().isEmpty() != namespaced)
            return a.value().toString();
    }
    return {};
}

struct SheetRef
{
    // Empty for a package without a workbook part, so such a sheet can be chosen by index but not
    // by name.
    QString name;
    // The entry's full name inside the zip, as ZipPackage::entry() takes it.
    QString part;
};

// The sheets in workbook order with their parts, from the workbook and its relationships.
std::optional<QList<SheetRef>> sheetsOf(const ZipPackage &zip, QString *error)
{
    const QString workbookPart = u"xl/workbook.xml"_s;
    if (!zip.has(workbookPart)) {
        // A bare package: its first worksheet part, nameless.
        const QString part = zip.firstWorksheet();
        if (part.isEmpty()) {
            *error = TableReader::tr("The file is a zip package but holds no worksheet.");
            return std::nullopt;
        }
        return QList<SheetRef>{{QString(), part}};
    }
    const auto workbook = zip.entry(workbookPart, error);
    if (!workbook)
        return std::nullopt;
    QList<std::pair<QString, QString>> named; // name, relationship id
    {
        QXmlStreamReader xml(*workbook);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet")
                named.append({attribute(xml, u"name"), attribute(xml, u"id", true)});
        }
        // atEnd() is also true after a parse error, so the loop alone does not show whether the
        // XML was complete.
        if (xml.hasError()) {
            *error = xmlProblem(workbookPart, xml);
            return std::nullopt;
        }
    }
    // Relationship id to part name.
    QHash<QString, QString> targets;
    const QString relsPart = u"xl/_rels/workbook.xml.rels"_s;
    if (zip.has(relsPart)) {
        const auto rels = zip.entry(relsPart, error);
        if (!rels)
            return std::nullopt;
        QXmlStreamReader xml(*rels);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Relationship") {
                QString target = attribute(xml, u"Target");
                // A target with a leading slash starts at the package root, others start at the
                // workbook's folder: "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both
                // become "xl/worksheets/sheet1.xml".
                target = target.startsWith(u'/') ? target.mid(1) : u"xl/"_s + target;
                targets.insert(attribute(xml, u"Id"), target);
            }
        }
        if (xml.hasError()) {
            *error = xmlProblem(relsPart, xml);
            return std::nullopt;
        }
    }
    QList<SheetRef> sheets;
    for (int i = 0; i < named.size(); ++i) {
        // Without relationships, sheets are numbered as office programs write them.
        const QString part = targets.value(named[i].second, u"xl/worksheets/sheet%1.xml"_s.arg(i + 1));
        sheets.append({named[i].first, part});
    }
    if (sheets.isEmpty()) {
        *error = TableReader::tr("The workbook has no sheet.");
        return std::nullopt;
    }
    return sheets;
}

// Gives the texts in file order, since cells name them by position from 0. A workbook without this
// part is no error: it gives an empty list, and a cell that refers to a shared text then fails in
// readSheet().
std::optional<QStringList> sharedStrings(const ZipPackage &zip, const TableLimits &limits, QString *error)
{
    const QString part = u"xl/sharedStrings.xml"_s;
    QStringList out;
    if (!zip.has(part))
        return out;
    const auto data = zip.entry(part, error);
    if (!data)
        return std::nullopt;
    QXmlStreamReader xml(*data);
    QString current;
    int phonetic = 0; // inside a phonetic reading, which is not the cell's text
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"si") {
                // One item may hold several formatted runs, each with its own t element; they are
                // joined in current until the item ends.
                current.clear();
            } else if (xml.name() == u"rPh") {
                ++phonetic;
            } else if (xml.name() == u"t" && phonetic == 0) {
                current += xml.readElementText();
                // Checked after each run, so the joined text is bounded and not just its pieces.
                if (current.size() > limits.cellChars) {
                    *error = TableReader::tr("A text of the workbook holds more than %1 characters.")
                                 .arg(limits.cellChars);
                    return std::nullopt;
                }
            }
        } else if (xml.isEndElement()) {
            // An empty item is appended as well; leaving it out would shift the index of each text
            // after it.
            if (xml.name() == u"si")
                out.append(current);
            else if (xml.name() == u"rPh")
                --phonetic;
        }
    }
    if (xml.hasError()) {
        *error = xmlProblem(part, xml);
        return std::nullopt;
    }
    return out;
}

// "C7" -> column 2, row 7; false when it is not a cell reference.
bool parseReference(QStringView ref, int *column, int *row)
{
    // For "AB12", A gives 1 and B gives 1 * 26 + 2 = 28, so the column is 27 and the row 12. The
    // outputs are written only on success.
    int i = 0;
    int col = 0;
    // Reads up to four letters so that a fourth is noticed and refused below; this also keeps col
    // small.
    while (i < ref.size() && ref[i].isLetter() && i < 4) {
        col = col * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        ++i;
    }
    if (i == 0 || i > 3)
        return false;
    bool ok = false;
    // All that follows the letters must be a number, so "C7x" is refused, as is "C" alone.
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1)
        return false;
    *column = col - 1;
    *row = r;
    return true;
}

// Walks the XML once: a row or c start tag sets the position, v or t supplies the text, and the
// end of c stores it. Rows and cells may be missing from the XML, so the position comes from their
// references where given and from counting on where not.
std::optional<Table> readSheet(const QByteArray &data, const QString &part, const QStringList &strings,
                               const TableLimits &limits, QString *error)
{
    Table table;
    QXmlStreamReader xml(data);
    int rowNumber = 0;
    // Counts from 0; -1 stands before the first cell, so a cell without a reference there lands in
    // column 0.
    int column = -1;
    QString type;
    // The cell's raw content; for type s it is an index into strings, not text.
    QString value;
    bool inCell = false;
    bool inInline = false;
    const auto fail = [&](const QString &message) {
        *error = message;
        return std::nullopt;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"row") {
                bool ok = false;
                const int r = attribute(xml, u"r").toInt(&ok);
                // A row without a usable number follows the one before it, starting at 1.
                rowNumber = ok ? r : rowNumber + 1;
                column = -1;
                // Here the bound is on the row's number, not on how many rows are filled: one cell
                // far down the sheet is enough to pass it.
                if (rowNumber > limits.rows)
                    return fail(TableReader::tr("The sheet has more than %1 rows.").arg(limits.rows));
            } else if (name == u"c") {
                // Defaults for a cell without a reference: the next column of the current row.
                // parseReference() overwrites both.
                int c = column + 1;
                int r = rowNumber;
                const QString ref = attribute(xml, u"r");
                if (!ref.isEmpty() && !parseReference(ref, &c, &r))
                    return fail(TableReader::tr("The workbook is damaged: %1 is not a cell.").arg(ref));
                // The cell's own reference wins over the number of the row element around it.
                if (r != rowNumber) {
                    if (r > limits.rows)
                        return fail(TableReader::tr("The sheet has more than %1 rows.").arg(limits.rows));
                    rowNumber = r;
                }
                // c counts from 0, so the last column allowed is limits.columns - 1. This also
                // bounds the padding done when the cell is stored.
                if (c >= limits.columns)
                    return fail(TableReader::tr("Row %1 has more than %2 columns.")
                                    .arg(rowNumber)
                                    .arg(limits.columns));
                column = c;
                type = attribute(xml, u"t");
                // Without this a cell with no value would repeat the one before it.
                value.clear();
                inCell = true;
            } else if (inCell && name == u"v") {
                value = xml.readElementText();
            } else if (inCell && name == u"is") {
                inInline = true;
            } else if (inInline && name == u"t") {
                // Adds where v assigns, because an inline text may come in several runs.
                value += xml.readElementText();
            }
            // Runs after the branches above, so text just read is measured before it can be
            // stored.
            if (value.size() > limits.cellChars)
                return fail(TableReader::tr("Cell %1 holds more than %2 characters.")
                                .arg(cellName(column, rowNumber))
                                .arg(limits.cellChars));
        } else if (xml.isEndElement()) {
            if (xml.name() == u"is") {
                inInline = false;
            } else if (xml.name() == u"c" && inCell) {
                inCell = false;
                QString text = value;
                // Other types keep their text as the file stores it: a number appears without its
                // display format.
                if (type == u"s") {
                    bool ok = false;
                    const int index = value.toInt(&ok);
                    if (!ok || index < 0 || index >= strings.size())
                        return fail(
                            TableReader::tr("The workbook is damaged: cell %1 names a text it does not "
                                            "have.")
                                .arg(cellName(column, rowNumber)));
                    text = strings.at(index);
                }
                text = text.trimmed();
                // Creates no row, so a row of formatted but blank cells does not appear in the
                // table.
                if (text.isEmpty())
                    continue;
                // The first filled cell of a row adds that row; later ones find it as the last.
                if (table.fileRows.isEmpty() || table.fileRows.last() != rowNumber) {
                    // Keeps fileRows ascending: after a filled cell in row 5, one in row 3 is
                    // refused.
                    if (!table.fileRows.isEmpty() && table.fileRows.last() > rowNumber)
                        return fail(TableReader::tr("The workbook is damaged: its rows are out of order."));
                    if (table.rows.size() >= limits.rows)
                        return fail(TableReader::tr("The sheet has more than %1 rows.").arg(limits.rows));
                    table.rows.append(QStringList());
                    table.fileRows.append(rowNumber);
                }
                QStringList &row = table.rows.last();
                // Fills the gap left by missing cells: if C7 is the first filled cell of its row,
                // the row grows to three cells and the text goes into the third.
                while (row.size() <= column)
                    row.append(QString());
                row[column] = text;
            }
        }
    }
    // A parse error also ends the loop, so the rows gathered so far are dropped instead of passing
    // as the whole sheet.
    if (xml.hasError())
        return fail(xmlProblem(part, xml));
    return table;
}

// Shows the file's name without its folder.
QString readProblem(const QString &path, const QString &detail)
{
    return TableReader::tr("The file %1 cannot be read (%2).").arg(QFileInfo(path).fileName(), detail);
}

std::optional<QByteArray> readBounded(const QString &path, const TableLimits &limits, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = readProblem(path, file.errorString());
        return std::nullopt;
    }
    const QString tooLarge = TableReader::tr("The file %1 is larger than %2 MB; it is not read.")
                                 .arg(QFileInfo(path).fileName(), megabytes(limits.fileBytes));
    // Refuses on the reported size before reading anything into memory.
    if (file.size() > limits.fileBytes) {
        *error = tooLarge;
        return std::nullopt;
    }
    // A pipe or device reports no size: read one byte past the bound to know.
    QByteArray data = file.read(limits.fileBytes + 1);
    if (data.size() > limits.fileBytes) {
        *error = tooLarge;
        return std::nullopt;
    }
    // read() returns what it got when it fails, possibly nothing, so a short result has to be told
    // from a complete one here.
    if (file.error() != QFileDevice::NoError) {
        *error = readProblem(path, file.errorString());
        return std::nullopt;
    }
    return data;
}

} // namespace

// Goes by content, not by the file's extension. The second signature starts an empty zip, which
// thus gets a message about workbooks instead of being read as text.
TableFormat TableReader::formatOf(const QByteArray &head)
{
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06") ? TableFormat::Xlsx
                                                                          : TableFormat::Csv;
}

// Counts the candidates in the first line, outside quotes. For "a,b";c;d with the first two
// letters quoted together, the comma is ignored and two semicolons win. A line break inside quotes
// does not end the line, and a doubled quote flips the flag twice and so changes nothing.
char TableReader::detectSeparator(const QByteArray &data)
{
    int counts[3] = {0, 0, 0};
    const char candidates[3] = {',', ';', '\t'};
    bool quoted = false;
    for (const char c : data) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
    }
    // max_element returns the first of equal counts, so a tie goes to the comma, then the
    // semicolon. A single-column file has no candidate and gets the comma.
    const int best = int(std::max_element(counts, counts + 3) - counts);
    return counts[best] > 0 ? candidates[best] : ',';
}

std::optional<Table> TableReader::readCsv(const QByteArray &raw, const TableOptions &options, QString *error)
{
    const TableLimits &limits = options.limits;
    QByteArrayView data(raw);
    TextEncoding encoding = options.encoding;
    // A UTF-8 byte order mark overrides the chosen encoding. It is cut off, or it would become
    // part of the first header cell.
    if (data.startsWith("\xEF\xBB\xBF")) {
        data = data.sliced(3);
        encoding = TextEncoding::Utf8;
    }
    CsvSink sink{limits, {}, {}, {}, 0, 0, false, {}};
    if (encoding == TextEncoding::Utf8) {
        // Checks all the bytes up front, because fromUtf8() below would quietly put replacement
        // characters for bad ones. Calling the decoder only prepares the conversion; building the
        // QString carries it out, and hasError() means nothing before that.
        QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(check(data));
        if (check.hasError()) {
            *error =
                tr("The file is not UTF-8 text: choose its encoding (Windows-1255 Hebrew or Windows-1256 "
                   "Arabic).");
            return std::nullopt;
        }
        // Decoding after the split works because quotes, separators and line ends are the same
        // single bytes in UTF-8 and in both Windows encodings.
        sink.decode = [](QByteArrayView bytes) { return QString::fromUtf8(bytes); };
    } else {
        const char *name = encoding == TextEncoding::Windows1255 ? "windows-1255" : "windows-1256";
        // Shared because std::function needs a callable it can copy and a QStringDecoder cannot be
        // copied. Stateless, so nothing carries over from one field to the next.
        auto decoder = std::make_shared<QStringDecoder>(name, QStringDecoder::Flag::Stateless);
        if (!decoder->isValid()) {
            *error = tr("This system cannot decode %1 text.").arg(QString::fromLatin1(name));
            return std::nullopt;
        }
        sink.decode = [decoder](QByteArrayView bytes) { return QString(decoder->decode(bytes)); };
    }

    const char separator = options.separator ? options.separator : detectSeparator(data.toByteArray());
    csv_parser parser;
    // CSV_REPALL_NL makes libcsv report blank lines too; the row numbers kept by onCsvRecord()
    // depend on it.
    if (csv_init(&parser, CSV_REPALL_NL) != 0) {
        *error = tr("Out of memory while reading the file.");
        return std::nullopt;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, separator == '\t' ? blankOnly : blankOrTab);
    // A field still open after this many bytes can only end as a cell over the bound.
    const size_t openFieldBytes = size_t(limits.cellChars) * 4 + 16;
    constexpr qsizetype Chunk = qsizetype(64) * 1024;
    // Parsing in chunks gives the loop a point to stop at once the sink holds an error. The parser
    // keeps its state in between, so a field may span two chunks.
    for (qsizetype at = 0; at < data.size() && sink.error.isEmpty(); at += Chunk) {
        const qsizetype n = std::min(Chunk, data.size() - at);
        if (csv_parse(&parser, data.data() + at, size_t(n), onCsvField, onCsvRecord, &sink) != size_t(n)) {
            sink.error = tr("The file cannot be read as CSV (%1).")
                             .arg(QString::fromUtf8(csv_strerror(csv_error(&parser))));
            break;
        }
        if (sink.error.isEmpty() && csv_get_buffer_size(&parser) > openFieldBytes)
            sink.error = tr("Cell %1 holds more than %2 characters.")
                             .arg(cellName(int(sink.row.size()), sink.record + 1))
                             .arg(limits.cellChars);
    }
    // Delivers the last record of a file that does not end with a line end.
    if (sink.error.isEmpty())
        csv_fini(&parser, onCsvField, onCsvRecord, &sink);
    // Reached after a failure as well, since the loop breaks instead of returning.
    csv_free(&parser);
    if (!sink.error.isEmpty()) {
        *error = sink.error;
        return std::nullopt;
    }
    if (sink.table.rows.isEmpty()) {
        *error = tr("The file holds no rows.");
        return std::nullopt;
    }
    return std::move(sink.table);
}

// Settles which sheet is meant before inflating the shared texts and the sheet itself, so a wrong
// name or index costs just the workbook part and its relationships.
std::optional<Table> TableReader::readXlsx(const QByteArray &data, const TableOptions &options,
                                           QString *error)
{
    ZipPackage zip(options.limits);
    if (!zip.open(data, error))
        return std::nullopt;
    const auto sheets = sheetsOf(zip, error);
    if (!sheets)
        return std::nullopt;
    QString part;
    if (!options.sheetName.isEmpty()) {
        for (const auto &s : *sheets) {
            // Names compare without regard to case. An empty part after the loop means that none
            // matched.
            if (s.name.compare(options.sheetName, Qt::CaseInsensitive) == 0)
                part = s.part;
        }
        if (part.isEmpty()) {
            *error = tr("The workbook has no sheet named %1.").arg(options.sheetName);
            return std::nullopt;
        }
    } else {
        // sheetIndex counts from 0, while the message counts from 1 as a user does.
        if (options.sheetIndex < 0 || options.sheetIndex >= sheets->size()) {
            *error = tr("The workbook has no sheet %1.").arg(options.sheetIndex + 1);
            return std::nullopt;
        }
        part = sheets->at(options.sheetIndex).part;
    }
    const auto strings = sharedStrings(zip, options.limits, error);
    if (!strings)
        return std::nullopt;
    const auto sheet = zip.entry(part, error);
    if (!sheet)
        return std::nullopt;
    auto table = readSheet(*sheet, part, *strings, options.limits, error);
    // A null table has already set its own error, which must not be replaced.
    if (table && table->rows.isEmpty()) {
        *error = tr("The sheet holds no rows.");
        return std::nullopt;
    }
    return table;
}

std::optional<Table> TableReader::read(const QString &path, const TableOptions &options, QString *error)
{
    const auto data = readBounded(path, options.limits, error);
    if (!data)
        return std::nullopt;
    return formatOf(data->left(4)) == TableFormat::Xlsx ? readXlsx(*data, options, error)
                                                        : readCsv(*data, options, error);
}

// Applies the default limits, as it takes no options. A CSV file fails in open() and gives an
// empty list with an error; a package without a workbook part gives one empty name.
QStringList TableReader::sheetNames(const QString &path, QString *error)
{
    const TableLimits limits;
    const auto data = readBounded(path, limits, error);
    if (!data)
        return {};
    // Declared after limits and data, so it is destroyed before them; it refers to both.
    ZipPackage zip(limits);
    if (!zip.open(*data, error))
        return {};
    const auto sheets = sheetsOf(zip, error);
    QStringList names;
    if (sheets) {
        for (const auto &s : *sheets)
            names << s.name;
    }
    return names;
}

} // namespace importing
