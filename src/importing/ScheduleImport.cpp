/*
 * Turns a schedule table into import rows with the help of a column mapping. readSchedule() loads
 * the table, picks the mapping and hands both to scheduleRows(), which checks that the mapping is
 * complete and fits the header, then converts the data rows one by one. A problem of the whole
 * file comes back through the error string with no rows; a problem of one row is recorded in that
 * row and the others go on. The converter resolves columns, codes and items once and shares them
 * between rows. Its steps run in a fixed order, since the weight needs the item, the amount, the
 * shape and the length.
 */
#include "importing/ScheduleImport.h"

#include "base/ValueBounds.h"
#include "db/ItemRepository.h"
#include "importing/BarItems.h"
#include "importing/ScheduleCodes.h"
#include "orders/LineWeight.h"
#include "orders/ReservedShapes.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeText.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace importing {

namespace {

using Col = db::ScheduleColumn;

constexpr int MemoWidth = 16;  // ItemsMemo
constexpr int MaxRibCm = 9999; // four digits in the shape text
constexpr int SourceWidth = 120;

// Header names are compared in this form, so "Bar  Mark " and "bar mark" are the same column.
QString normalHeader(const QString &text)
{
    return text.simplified().toCaseFolded();
}

// A number as schedules write it: a decimal point or comma, blanks between thousands.
std::optional<double> number(QString text)
{
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    if (text.contains(u',') && !text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// "12", "H12", "Ø16", "T 20 mm": the bar's diameter in millimetres.
std::optional<double> diameterOf(const QString &text)
{
    // Up to three non-digits may stand before the number. "12.5" matches as well and is turned
    // down later, where a whole number is required.
    static const QRegularExpression re(u"^\\D{0,3}?\\s*(\\d+(?:[.,]\\d+)?)\\s*(?:mm)?$"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text.trimmed());
    return m.hasMatch() ? number(m.captured(1)) : std::nullopt;
}

QString metres(double m)
{
    return QString::number(m, 'f', 3);
}

// What one conversion keeps between rows: the catalogue, the items and the codes are read once.
class Converter
{
public:
    // Finds the position of each mapped column in the header; -1 marks one that is not mapped or
    // not present. When a header name occurs twice, the leftmost column is used.
    Converter(db::Database &db, const Table &table, const db::ScheduleMapping &mapping)
        : m_db(db), m_table(table), m_mapping(mapping)
    {
        const QStringList header = table.rows.value(0);
        for (int c = 0; c < db::ScheduleColumnCount; ++c) {
            m_columns[size_t(c)] = -1;
            const QString wanted = normalHeader(mapping.columns[size_t(c)]);
            if (wanted.isEmpty())
                continue;
            for (int i = 0; i < header.size(); ++i) {
                if (normalHeader(header[i]) == wanted) {
                    m_columns[size_t(c)] = i;
                    break;
                }
            }
        }
        // This may write to the database: codes still waiting for a shape are given one now, even
        // when the rows are only previewed.
        m_codes = resolvedScheduleCodes(db);
        m_items = BarItems(db::ItemRepository(db).all());
    }

    // Sets the current row and output before fill(), because text(), cell() and refuse() work on
    // them. The output is a local object, so m_out is valid only during this call.
    ImportRow convert(int row)
    {
        ImportRow out;
        // Uses the row number of the file when the table has it; otherwise index 1, the first row
        // after the header, becomes row 2.
        out.row = m_table.fileRows.value(row, row + 1);
        out.source = sourceText(row);
        m_row = row;
        m_out = &out;
        fill();
        return out;
    }

private:
    // The row's cells joined, shortened for the preview.
    QString sourceText(int row) const
    {
        QStringList cells = m_table.rows.at(row);
        // Empty cells at the end would only add separators; empty cells in between stay, so the
        // positions remain readable.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        QString s = cells.join(u" | "_s);
        // 119 characters and the ellipsis make up the 120 allowed.
        if (s.size() > SourceWidth)
            s = s.left(SourceWidth - 1) + QChar(0x2026);
        return s;
    }

    QString text(Col c) const
    {
        // A column that is not mapped reads as empty text, just like an empty cell; callers that
        // must tell them apart look at m_columns.
        const int col = m_columns[size_t(c)];
        return col < 0 ? QString() : m_table.cell(m_row, col).trimmed();
    }
    QString cell(Col c) const
    {
        const int col = m_columns[size_t(c)];
        return col < 0 ? QString() : cellName(col, m_out->row);
    }
    // Only records the refusal; the caller has to return afterwards. It also replaces a NeedsShape
    // status set earlier in the row.
    void refuse(const QString &reason, Col c)
    {
        m_out->status = RowStatus::Refused;
        m_out->reason = reason;
        m_out->field = cell(c);
    }
    // A size in the schedule's unit as millimetres; nullopt (and the row refused) when it is not a
    // number above zero. `letter` names a dimension; none: the length.
    std::optional<double> millimetres(Col c, QChar letter = {})
    {
        const auto v = number(text(c));
        if (!v || *v <= 0) {
            if (letter.isNull())
                refuse(!v ? ScheduleImport::tr("the length is not a number")
                          : ScheduleImport::tr("the length is not above zero"),
                       c);
            else
                refuse(!v ? ScheduleImport::tr("dimension %1 is not a number").arg(letter)
                          : ScheduleImport::tr("dimension %1 is not above zero").arg(letter),
                       c);
            return std::nullopt;
        }
        // With unitMm at 10, a cell of 120 is 1200 mm.
        return *v * m_mapping.unitMm;
    }

    // The result is kept even when the catalogue has no such shape, so a missing number is looked
    // up only once per file as well.
    std::optional<QString> shapeText(int shapeNum)
    {
        const auto found = m_shapes.constFind(shapeNum);
        if (found != m_shapes.constEnd())
            return *found;
        auto text = orders::catalogueShapeText(m_db, shapeNum);
        m_shapes.insert(shapeNum, text);
        return text;
    }

    // The number of bars: the total, or members × bars in each.
    std::optional<double> amount()
    {
        // The total wins when both are given: 4 members with 6 bars each and a total of 20 give
        // 20, with a warning that the product is 24. Without a total the product is used.
        const QString total = text(Col::Total);
        const QString members = text(Col::Members);
        const QString each = text(Col::EachMember);
        std::optional<double> product;
        // As soon as one of the two cells is filled both must be valid, even when the row also has
        // a total.
        if (!members.isEmpty() || !each.isEmpty()) {
            const auto m = number(members);
            const auto e = number(each);
            if (!m || *m <= 0) {
                refuse(ScheduleImport::tr("the number of members is not a number above zero"), Col::Members);
                return std::nullopt;
            }
            if (!e || *e <= 0) {
                refuse(ScheduleImport::tr("the number of bars in each member is not a number above zero"),
                       Col::EachMember);
                return std::nullopt;
            }
            product = *m * *e;
        }
        if (total.isEmpty()) {
            // Points at the total when that column is mapped, else at the members column, so that
            // the refusal names a cell where there is one.
            if (!product)
                refuse(ScheduleImport::tr("the number of bars is missing"),
                       m_columns[size_t(Col::Total)] >= 0 ? Col::Total : Col::Members);
            return product;
        }
        const auto t = number(total);
        if (!t || *t <= 0) {
            refuse(ScheduleImport::tr("the total number of bars is not a number above zero"), Col::Total);
            return std::nullopt;
        }
        // The small tolerance keeps rounding in a product of decimals from raising a warning.
        if (product && std::abs(*product - *t) > 1e-9)
            m_out->warnings << ScheduleImport::tr("total number %1 differs from members × bars in each (%2)")
                                   .arg(QString::number(*t), QString::number(*product));
        return t;
    }

    // Fills the line step by step and returns at the first refusal. A row starts out as Refused
    // and becomes Accepted only at the very end, so an early return can never leave a half-filled
    // line that the append would write.
    void fill()
    {
        db::OrderLine &line = m_out->line;
        // The item.
        const QString diameterText = text(Col::Diameter);
        const auto diameter = diameterOf(diameterText);
        // The item is looked up by a whole number, so 12.5 is refused here instead of being cut to
        // 12.
        if (!diameter || *diameter <= 0 || *diameter != std::floor(*diameter)) {
            refuse(diameterText.isEmpty()
                       ? ScheduleImport::tr("the diameter is missing")
                       : ScheduleImport::tr("the diameter %1 is not a whole number of millimetres")
                             .arg(diameterText),
                   Col::Diameter);
            return;
        }
        const auto item = m_items.forDiameter(int(*diameter));
        if (!item) {
            refuse(ScheduleImport::tr("no bar item of diameter %1 mm").arg(int(*diameter)), Col::Diameter);
            return;
        }
        // The item's values are copied into the line because the weight below is computed from
        // them.
        line.itemKey = item->code;
        line.diameter = item->diameter;
        line.itemType = item->itemType;
        line.itemWeight = item->weight;

        const auto bars = amount();
        if (!bars)
            return;
        if (!base::ValueBounds::Amount.contains(*bars)) {
            refuse(ScheduleImport::tr("the number of bars is above %1")
                       .arg(base::ValueBounds::Amount.highText()),
                   Col::Total);
            return;
        }
        line.amount = *bars;

        QString mark = text(Col::BarMark);
        // A long mark is shortened with a warning; it does not cost the customer the row.
        if (mark.size() > MemoWidth) {
            m_out->warnings
                << ScheduleImport::tr("bar mark %1 cut to %2 characters").arg(mark).arg(MemoWidth);
            mark = mark.left(MemoWidth);
        }
        line.itemsMemo = mark;

        // The schedule's own length, when it has one.
        std::optional<double> lengthMm;
        // Checked before the shape, so an unreadable length refuses the row even where the shape
        // could have supplied one. An empty cell is no error.
        if (!text(Col::Length).isEmpty()) {
            lengthMm = millimetres(Col::Length);
            if (!lengthMm)
                return;
        }

        // The shape and its dimensions.
        const QString code = text(Col::ShapeCode);
        const auto mapped = matchScheduleCode(m_codes, code);
        const auto catalogue = mapped ? shapeText(mapped->shapeNum) : std::nullopt;
        QStringList lines;
        // Three cases end here: the code is not in the table, it has no shape number, or the
        // catalogue lacks that shape. The row is not refused; it goes on with an empty shape text,
        // so its length and weight are still worked out and checked.
        if (!mapped || mapped->shapeNum < 0 || !catalogue) {
            m_out->status = RowStatus::NeedsShape;
            m_out->reason = code.isEmpty() ? ScheduleImport::tr("needs a shape (no shape code)")
                                           : ScheduleImport::tr("needs a shape (code %1 has none)").arg(code);
            m_out->field = cell(Col::ShapeCode);
            lines = shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
        } else {
            // Parsed anew for each row from the cached catalogue text, so lengths set for one row
            // do not carry over to the next.
            shapes::ShapeText shape = shapes::ShapeText::fromMemo(*catalogue);
            // Needed before the loop, which takes one letter for each rib and would otherwise
            // index past the end of ribDims.
            if (!validRibDims(mapped->ribDims, shape.ribCount())) {
                refuse(ScheduleImport::tr("code %1 gives dimensions to %2 ribs; shape %3 has %4")
                           .arg(code)
                           .arg(mapped->ribDims.size())
                           .arg(mapped->shapeNum)
                           .arg(shape.ribCount()),
                       Col::ShapeCode);
                return;
            }
            // Ribs are counted from 1, the letters from 0.
            for (int k = 1; k <= shape.ribCount(); ++k) {
                const QChar letter = mapped->ribDims.at(k - 1);
                if (letter == u'-')
                    continue;
                // Counts on from Col::A, so A to E must stay consecutive in db::ScheduleColumn:
                // "C" is two places after A. R has its own column.
                const Col c = letter == u'R' ? Col::R : Col(int(Col::A) + (letter.unicode() - u'A'));
                if (m_columns[size_t(c)] < 0 || text(c).isEmpty()) {
                    // Without a mapped column there is no cell to name, so the shape code that
                    // asks for the dimension is named instead.
                    refuse(ScheduleImport::tr("dimension %1 is missing").arg(letter),
                           m_columns[size_t(c)] < 0 ? Col::ShapeCode : c);
                    return;
                }
                const auto mm = millimetres(c, letter);
                if (!mm)
                    return;
                // Shape texts hold whole centimetres: 1254 mm becomes 125 and 1255 mm becomes 126.
                // A size such as 4 mm rounds to 0 and is raised to 1 below, so that no rib loses
                // its length.
                const int cm = int(std::lround(*mm / 10.0));
                if (cm > MaxRibCm) {
                    refuse(ScheduleImport::tr("dimension %1 is longer than %2 m")
                               .arg(letter)
                               .arg(MaxRibCm / 100),
                           c);
                    return;
                }
                auto rib = shape.rib(k);
                if (!rib) {
                    refuse(ScheduleImport::tr("shape %1 cannot be read").arg(mapped->shapeNum),
                           Col::ShapeCode);
                    return;
                }
                // The actual length only: the picture keeps the catalogue's proportions.
                rib->actualLength = std::max(cm, 1);
                // The text form has to follow the number, since the rib carries both.
                rib->actualLengthText = QString::number(rib->actualLength);
                shape.setRib(k, *rib);
            }
            lines = shape.lines();
            line.shapeNum = mapped->shapeNum;
        }

        // The length: the schedule's, else the shape's own.
        const int sumCm = shapes::SumOfLengths(lines);
        if (lengthMm) {
            line.length = *lengthMm / 1000.0;
            const double shapeMm = sumCm * 10.0;
            // The tolerance is 1 % of the length but at least 5 mm. For 2000 mm it is 20 mm: a
            // shape of 198 cm passes without a warning and one of 197 cm gets it. The schedule's
            // length is kept either way.
            if (m_out->status != RowStatus::NeedsShape && sumCm > 0 &&
                std::abs(*lengthMm - shapeMm) > std::max(5.0, *lengthMm * 0.01))
                m_out->warnings << ScheduleImport::tr("length %1 m differs from the shape's %2 m")
                                       .arg(metres(line.length), metres(shapeMm / 1000.0));
        } else if (m_out->status != RowStatus::NeedsShape) {
            // A sum of 240 cm gives 2.4 m. A row that still needs its shape gets no length here,
            // as the empty shape text says nothing about the bar.
            line.length = sumCm / 100.0;
        }
        if (m_out->status != RowStatus::NeedsShape && line.length <= 0) {
            refuse(ScheduleImport::tr("the length is missing"), Col::Length);
            return;
        }
        if (!base::ValueBounds::BarLength.contains(line.length)) {
            refuse(
                ScheduleImport::tr("the length is above %1 m").arg(base::ValueBounds::BarLength.highText()),
                Col::Length);
            return;
        }

        line.shapeInfo = lines.join(u"\r\n"_s);
        // The first line of a shape text is its header; the type in it decides the processing
        // code, which in turn decides multiShape.
        const int typeIndex = lines.isEmpty() ? 0 : shapes::ShapeHeader::read(lines.first()).typeIndex();
        line.shapeType = shapes::LineCodes::processingCode(typeIndex);
        line.multiShape = shapes::LineCodes::multiShapeFor(line.shapeType);
        // Must come after the shape and the length, as both go into the weight.
        line.weight =
            orders::ComputeLineWeight(line.shapeNum, line.amount, line.length, line.itemWeight, lines);
        line.realWeight = line.weight;
        if (!base::ValueBounds::LineWeight.contains(line.weight)) {
            refuse(ScheduleImport::tr("the line's weight is above %1 kg")
                       .arg(base::ValueBounds::LineWeight.highText()),
                   Col::Total);
            return;
        }
        // A row that needs a shape keeps that status with its reason and cell, though it passed
        // the same limits.
        if (m_out->status != RowStatus::NeedsShape) {
            m_out->status = RowStatus::Accepted;
            m_out->reason.clear();
            m_out->field.clear();
        }
    }

    db::Database &m_db;
    // The table and the mapping are held by reference and must outlive the converter.
    const Table &m_table;
    const db::ScheduleMapping &m_mapping;
    std::array<int, db::ScheduleColumnCount> m_columns{};
    QList<db::ScheduleCode> m_codes;
    // Starts with an empty list and is replaced in the constructor.
    BarItems m_items{{}};
    QHash<int, std::optional<QString>> m_shapes;
    int m_row = 0;
    ImportRow *m_out = nullptr;
};

} // namespace

// The name a user sees for a column.
QString scheduleFieldName(db::ScheduleColumn column)
{
    switch (column) {
    case Col::BarMark:
        return ScheduleImport::tr("Bar mark");
    case Col::Diameter:
        return ScheduleImport::tr("Diameter");
    case Col::ShapeCode:
        return ScheduleImport::tr("Shape code");
    case Col::A:
        return u"A"_s; // the dimensions keep the letters schedules give them, in every language
    case Col::B:
        return u"B"_s;
    case Col::C:
        return u"C"_s;
    case Col::D:
        return u"D"_s;
    case Col::E:
        return u"E"_s;
    case Col::R:
        return u"R"_s;
    case Col::Members:
        return ScheduleImport::tr("Number of members");
    case Col::EachMember:
        return ScheduleImport::tr("Bars in each");
    case Col::Total:
        return ScheduleImport::tr("Total number");
    case Col::Length:
        return ScheduleImport::tr("Length");
    // Count is no column; it is listed to complete the switch and yields an empty name.
    case Col::Count:
        break;
    }
    return {};
}

namespace {

bool headerHas(const QStringList &header, const QString &name)
{
    const QString wanted = normalHeader(name);
    return std::any_of(header.begin(), header.end(),
                       [&](const QString &h) { return normalHeader(h) == wanted; });
}

} // namespace

// Blank entries are ignored, so a mapping without any column fits every header; mappingProblem()
// is what rules that out.
bool mappingFits(const db::ScheduleMapping &mapping, const QStringList &header)
{
    return std::all_of(mapping.columns.begin(), mapping.columns.end(),
                       [&](const QString &c) { return c.trimmed().isEmpty() || headerHas(header, c); });
}

// Returns the first thing missing, or an empty text. The length column is not demanded, because a
// row can take its length from the shape.
QString mappingProblem(const db::ScheduleMapping &m)
{
    const auto missing = [&](Col c) { return m.column(c).trimmed().isEmpty(); };
    if (missing(Col::Diameter))
        return ScheduleImport::tr("Choose the column of the diameter.");
    if (missing(Col::ShapeCode))
        return ScheduleImport::tr("Choose the column of the shape code.");
    // Either the total alone is enough or both other columns together; members without the bars in
    // each is not.
    if (missing(Col::Total) && (missing(Col::Members) || missing(Col::EachMember)))
        return ScheduleImport::tr(
            "Choose the column of the total number, or those of the number of members and "
            "the bars in each.");
    // The factor turns a cell into millimetres, so the choices are millimetres, centimetres and
    // metres.
    if (m.unitMm != 1 && m.unitMm != 10 && m.unitMm != 1000)
        return ScheduleImport::tr("Choose the unit of the dimensions.");
    return {};
}

std::optional<db::ScheduleMapping> mappingFor(db::Database &db, const QStringList &header,
                                              const ScheduleOptions &options)
{
    db::ScheduleRepository repo(db);
    // A mapping asked for by name is returned unchecked; scheduleRows() then says what is wrong
    // with it, where a silent skip would leave the user guessing.
    if (!options.mappingName.isEmpty())
        return repo.findMapping(options.mappingName);
    for (const auto &m : repo.mappingsFor(options.customerKey)) {
        // Here an unfinished or unfitting mapping is passed over, and the first that suits the
        // header is taken.
        if (mappingProblem(m).isEmpty() && mappingFits(m, header))
            return m;
    }
    return std::nullopt;
}

std::optional<QStringList> readScheduleHeader(const QString &path, const ScheduleOptions &options,
                                              QString *error)
{
    // Read with the same options as the import itself, so the header shown for mapping is the one
    // the import will see.
    const auto table = TableReader::read(path, options.tableOptions(), error);
    if (!table)
        return std::nullopt;
    return table->rows.first();
}

// error must point to a string; it is written only on failure. An empty result with error
// untouched means that the table had no filled rows below its header.
QList<ImportRow> scheduleRows(db::Database &db, const Table &table, const db::ScheduleMapping &mapping,
                              QString *error)
{
    if (table.rows.isEmpty()) {
        *error = ScheduleImport::tr("The schedule has no header row.");
        return {};
    }
    // Checked here too, because the mapping may have been chosen by name or passed in directly.
    if (const QString problem = mappingProblem(mapping); !problem.isEmpty()) {
        *error = ScheduleImport::tr("The column mapping %1 is not complete: %2").arg(mapping.name, problem);
        return {};
    }
    if (!mappingFits(mapping, table.rows.first())) {
        // Collects all absent columns, so the user can correct the mapping in one go.
        QStringList absent;
        for (const auto &c : mapping.columns) {
            if (!c.trimmed().isEmpty() && !headerHas(table.rows.first(), c))
                absent << c;
        }
        *error = ScheduleImport::tr("The schedule's header has no column %1, which the mapping %2 names.")
                     .arg(absent.join(u", "_s), mapping.name);
        return {};
    }
    Converter converter(db, table, mapping);
    QList<ImportRow> rows;
    rows.reserve(table.rows.size() - 1);
    // Starts at 1 to skip the header. Empty rows produce nothing, so an ImportRow's place in the
    // list can differ from its row number.
    for (int r = 1; r < table.rows.size(); ++r) {
        if (!table.isEmptyRow(r))
            rows << converter.convert(r);
    }
    return rows;
}

QList<ImportRow> readSchedule(db::Database &db, const QString &path, const ScheduleOptions &options,
                              QString *error)
{
    const auto table = TableReader::read(path, options.tableOptions(), error);
    if (!table)
        return {};
    const auto mapping = mappingFor(db, table->rows.first(), options);
    // No mapping means one of two things: none of the customer's mappings suited the header, or
    // the requested name does not exist.
    if (!mapping) {
        *error =
            options.mappingName.isEmpty()
                ? ScheduleImport::tr("No column mapping fits this schedule's header; map its columns first.")
                : ScheduleImport::tr("There is no column mapping named %1.").arg(options.mappingName);
        return {};
    }
    return scheduleRows(db, *table, *mapping, error);
}

} // namespace importing
