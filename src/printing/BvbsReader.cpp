/*
 * Splits a file of BVBS bending records into lines and turns each "BF2D" record into a checked
 * structure or a single error naming the record and field. looksLikeMachineFile() is a cheap test
 * on the first characters, records() yields the numbered lines, and read() parses one of them.
 * Inside read() the order matters: type, then blocks and raw fields, then the check number, and
 * only then the values of head and geometry. The first problem found ends the parse, so no partly
 * filled record is returned.
 */
#include "printing/BvbsReader.h"

#include "base/ValueBounds.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace printing::bvbs {

namespace {

// One field as it stands in the record: a lowercase letter and the raw bytes up to the next '@'.
// For "l500@" the name is 'l' and the value "500".
struct Field
{
    char name = 0;
    QByteArray value;
};

// A plain decimal as the format writes it: an optional minus, digits, an optional point and digits.
std::optional<double> decimal(const QByteArray &value)
{
    if (value.isEmpty())
        return std::nullopt;
    qsizetype i = value.startsWith('-') ? 1 : 0;
    qsizetype digits = 0;
    bool point = false;
    for (; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point && digits > 0) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone "-" and a trailing point such as "5.", which the loop lets through.
    if (digits == 0 || value.endsWith('.'))
        return std::nullopt;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Bar lengths of the geometry and of the head in millimetres: above 0, within the longest bar.
constexpr double MaxLengthMm = base::ValueBounds::BarLength.high * 1000.0;

} // namespace

QString ReadError::text() const
{
    // An empty field means the error concerns the record as a whole, so the field part is left
    // out.
    if (field.isEmpty())
        return RecordReader::tr("record %1: %2").arg(record).arg(why);
    // field and why go into one arg() call because why can quote text from the file; replaced one
    // after the other, a "%3" inside field would be taken for a placeholder.
    return RecordReader::tr("record %1, field %2: %3").arg(record).arg(field, why);
}

QList<RecordReader::Line> RecordReader::records(const QByteArray &file)
{
    QList<Line> out;
    QByteArrayView rest(file);
    // Skips a UTF-8 byte order mark, which would otherwise count as part of the first record and
    // spoil its type.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    int number = 0;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        // Trimming also removes the '\r' of Windows line ends. read() needs this, since it accepts
        // nothing after the check block.
        const QByteArray text = line.toByteArray().trimmed();
        if (text.isEmpty())
            continue;
        // Only lines with content are numbered: in "A\n\nB" the records are 1 and 2, so a number
        // in an error message can differ from the line number in an editor. The text is a copy and
        // does not depend on the file buffer.
        out.append({++number, text});
    }
    return out;
}

// Tests for "BF" after an optional byte order mark and white space. Types that read() refuses,
// such as meshes, pass here too, so the user gets a specific message about them. An empty or blank
// file gives false.
bool RecordReader::looksLikeMachineFile(const QByteArray &file)
{
    QByteArrayView rest(file);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    qsizetype i = 0;
    while (i < rest.size() &&
           (rest.at(i) == ' ' || rest.at(i) == '\t' || rest.at(i) == '\r' || rest.at(i) == '\n'))
        ++i;
    return rest.sliced(i).startsWith("BF");
}

// Expects one trimmed record without its line end. recordNumber is used only in error messages.
ReadResult RecordReader::read(QByteArrayView text, int recordNumber)
{
    auto refuse = [recordNumber](const QString &field, const QString &why) {
        return ReadResult{std::nullopt, ReadError{recordNumber, field, why}};
    };

    // The type: only bars bent in one plane become order lines.
    if (text.size() < 5 || text.at(4) != '@') {
        // Tells a truncated record from a foreign one: "BF2" is a beginning of "BF2D@" and counts
        // as cut short, while "BF3" or "XY" gets the other message. Empty text also counts as cut
        // short.
        if (text.size() < 5 && QByteArrayView("BF2D@").startsWith(text))
            return refuse({}, tr("the record is cut short"));
        return refuse({}, tr("the record does not start with its type (\"BF2D@\")"));
    }
    const QByteArrayView type = text.first(4);
    if (type != "BF2D") {
        const QString name = QString::fromLatin1(type);
        if (type == "BF3D")
            return refuse(name, tr("3-D bar: not supported"));
        if (type == "BFMA")
            return refuse(name, tr("mesh: not supported"));
        if (type == "BFWE")
            return refuse(name, tr("spiral: not supported"));
        return refuse(name, tr("records of this type are not supported"));
    }

    // The blocks and their fields, before any value is read.
    QHash<char, QByteArray> head;
    // The geometry stays a list because its letters repeat and their order carries the shape; the
    // head can be a hash because each letter may occur there once.
    QList<Field> geometry;
    char block = 0;
    bool seenHead = false;
    bool seenGeometry = false;
    QString lastField;
    qsizetype pos = 5;
    // Stays empty until a check block has been read, which is how its absence is noticed after the
    // loop.
    std::optional<int> carried;
    qsizetype checkEnd = -1;
    while (pos < text.size()) {
        const char c = text.at(pos);
        // A capital letter opens a block and has no '@' of its own, so in "Hj12@" the H is
        // consumed alone and "j12@" is read as the first field of the head.
        if (c >= 'A' && c <= 'Z') {
            block = c;
            lastField = QString(QLatin1Char(c));
            if (c == 'C') {
                // Marks the position just after the 'C': the sum covers the record up to and
                // including that letter, but not the number that follows. BuildBendingBarcode sums
                // the same range.
                checkEnd = pos + 1;
                const qsizetype at = text.indexOf('@', pos + 1);
                if (at < 0)
                    return refuse(u"C"_s, tr("the record is cut short"));
                const QByteArray value = text.sliced(pos + 1, at - pos - 1).toByteArray();
                bool ok = false;
                const int n = value.toInt(&ok);
                // Signs are refused separately because toInt() would accept them.
                if (!ok || value.isEmpty() || value.startsWith('-') || value.startsWith('+'))
                    return refuse(u"C"_s, tr("the check number is not a whole number"));
                carried = n;
                if (at + 1 != text.size())
                    return refuse(u"C"_s, tr("text follows the check block"));
                break;
            }
            if (c == 'H') {
                // The head must come before the geometry, and each may occur once. Blocks with
                // other letters are not refused; their fields are read past and dropped.
                if (seenHead || seenGeometry)
                    return refuse(u"H"_s, tr("the head block is not where it belongs"));
                seenHead = true;
            } else if (c == 'G') {
                if (!seenHead || seenGeometry)
                    return refuse(u"G"_s, tr("the geometry block is not where it belongs"));
                seenGeometry = true;
            }
            ++pos;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            const qsizetype at = text.indexOf('@', pos + 1);
            const QString name(QLatin1Char{c});
            if (at < 0)
                return refuse(name, tr("the record is cut short"));
            const QByteArray value = text.sliced(pos + 1, at - pos - 1).toByteArray();
            // Reached when a lowercase letter directly follows "BF2D@", before any block has been
            // opened.
            if (block == 0)
                return refuse(name, tr("the field stands outside a block"));
            if (block == 'H') {
                if (head.contains(c))
                    return refuse(name, tr("the field is given twice"));
                head.insert(c, value);
            } else if (block == 'G') {
                geometry.append({c, value});
            }
            lastField = name;
            pos = at + 1;
            continue;
        }
        // The stray character has no field name of its own, so the error names the last field or
        // block read, or none at the start.
        return refuse(lastField, tr("a field or block was expected, not \"%1\"").arg(QChar(QLatin1Char(c))));
    }
    if (!carried)
        return refuse(u"C"_s, tr("the record is cut short: it has no check block"));
    // Compared before any value is interpreted, so that a mistyped or damaged character is
    // reported as a check failure and not as an odd length or angle. checkEnd is set whenever
    // carried is.
    const int computed = checkNumber(text.first(checkEnd));
    if (*carried != computed)
        return refuse(
            u"C"_s,
            tr("the check number is %1, the record's characters give %2").arg(*carried).arg(computed));
    if (!seenHead)
        return refuse(u"H"_s, tr("the record has no head block"));
    if (!seenGeometry)
        return refuse(u"G"_s, tr("the record has no geometry block"));

    // The head.
    Record r;
    r.checkNumber = computed;
    // A missing field gives an empty string, so project, plan, index, position and grade are
    // optional. Latin-1 maps each byte to one character, so no byte is refused here.
    auto textOf = [&head](char name) { return QString::fromLatin1(head.value(name)); };
    r.head.project = textOf('j');
    r.head.plan = textOf('r');
    r.head.index = textOf('i');
    r.head.position = textOf('p');
    r.head.grade = textOf('g');

    // Gives nothing both for a missing and for a malformed field. The callers therefore test
    // head.contains() first, to report the two cases differently.
    auto required = [&](char name) -> std::optional<double> {
        if (!head.contains(name))
            return std::nullopt;
        return decimal(head.value(name));
    };
    const QString fieldL = u"l"_s, fieldN = u"n"_s, fieldD = u"d"_s, fieldE = u"e"_s, fieldS = u"s"_s;
    if (!head.contains('l'))
        return refuse(fieldL, tr("the bar's length is missing"));
    const auto length = required('l');
    if (!length)
        return refuse(fieldL, tr("\"%1\" is not a number").arg(textOf('l')));
    if (!(*length > 0) || *length > MaxLengthMm)
        return refuse(fieldL, tr("the length must be above 0 and at most %1 mm").arg(MaxLengthMm, 0, 'f', 0));
    r.head.lengthMm = std::llround(*length);

    if (!head.contains('n'))
        return refuse(fieldN, tr("the number of bars is missing"));
    const auto count = required('n');
    // Compares the value and not its spelling, so "12.0" is accepted as 12 and "12.5" is refused.
    if (!count || *count != std::floor(*count))
        return refuse(fieldN, tr("\"%1\" is not a whole number").arg(textOf('n')));
    if (!(*count > base::ValueBounds::Amount.low) || !base::ValueBounds::Amount.contains(*count))
        return refuse(fieldN,
                      tr("the number of bars must be above %1 and at most %2")
                          .arg(base::ValueBounds::Amount.lowText(), base::ValueBounds::Amount.highText()));
    r.head.count = int(*count);

    if (!head.contains('d'))
        return refuse(fieldD, tr("the diameter is missing"));
    const auto diameter = required('d');
    if (!diameter || *diameter != std::floor(*diameter))
        return refuse(fieldD, tr("\"%1\" is not a whole number").arg(textOf('d')));
    // The mandrel table reaches 49 mm; nothing thicker is bent.
    if (*diameter < 1 || *diameter > 99)
        return refuse(fieldD, tr("the diameter must be from 1 to 99 mm"));
    r.head.diameter = int(*diameter);

    // The weight is optional, and an empty "e@" is treated like a missing field.
    if (head.contains('e') && !head.value('e').isEmpty()) {
        const auto weight = decimal(head.value('e'));
        if (!weight || *weight < 0)
            return refuse(fieldE, tr("\"%1\" is not a weight").arg(textOf('e')));
        // The limit applies to the whole order line, not the single bar: 10 bars of 1.087 kg are
        // tested as 10.87 kg.
        if (!base::ValueBounds::LineWeight.contains(*weight * *count))
            return refuse(fieldE, tr("the bars would weigh %1 kg; a line weighs from %2 to %3 kg")
                                      .arg(QString::number(*weight * *count, 'g', 15),
                                           base::ValueBounds::LineWeight.lowText(),
                                           base::ValueBounds::LineWeight.highText()));
        r.head.pieceWeight = *weight;
    }
    if (head.contains('s') && !head.value('s').isEmpty()) {
        const auto mandrel = decimal(head.value('s'));
        // Zero is allowed for the mandrel, unlike for the bar's length.
        if (!mandrel || *mandrel < 0 || *mandrel > MaxLengthMm)
            return refuse(fieldS, tr("\"%1\" is not a mandrel diameter").arg(textOf('s')));
        r.head.mandrel = int(std::lround(*mandrel));
    }

    // The geometry: a leg (l) or an arc (r, then its sweep w), each followed by the turn (w) into the
    // next piece; the turn after the last piece may be left out.
    auto angle = [](const QByteArray &value) -> std::optional<int> {
        const auto v = decimal(value);
        // The limit is tested before rounding, so 360.4 is refused although it would round to 360,
        // and 89.6 becomes 90.
        if (!v || std::abs(*v) > 360)
            return std::nullopt;
        return int(std::lround(*v));
    };
    // The index moves inside the body, because a piece takes one to three fields. "l500@w90@l300@"
    // gives a leg of 500 with a turn of 90, then a leg of 300 whose turn keeps its default.
    // "r200@w180@w90@l300@" gives an arc of radius 200 with sweep 180 and turn 90, then the leg.
    for (qsizetype i = 0; i < geometry.size();) {
        const Field &f = geometry.at(i);
        const QString name(QLatin1Char{f.name});
        Element e;
        if (f.name == 'l' || f.name == 'r') {
            const auto v = decimal(f.value);
            if (!v)
                return refuse(name, tr("\"%1\" is not a number").arg(QString::fromLatin1(f.value)));
            if (!(*v > 0) || *v > MaxLengthMm)
                return refuse(
                    name,
                    tr("a leg or radius must be above 0 and at most %1 mm").arg(MaxLengthMm, 0, 'f', 0));
            ++i;
            if (f.name == 'r') {
                e.arc = true;
                e.radiusMm = std::llround(*v);
                // The first w after a radius is its sweep and is mandatory; only a second w is the
                // turn into the next piece.
                if (i >= geometry.size() || geometry.at(i).name != 'w')
                    return refuse(u"w"_s, tr("the arc has no sweep"));
                const auto sweep = angle(geometry.at(i).value);
                // The sweep is already rounded here, so 0.4 counts as zero and is refused. A turn
                // of zero, by contrast, is valid below.
                if (!sweep || *sweep == 0)
                    return refuse(u"w"_s, tr("the arc's sweep must be a non-zero angle of at most 360°"));
                e.sweep = *sweep;
                ++i;
            } else {
                e.lengthMm = std::llround(*v);
            }
            if (i < geometry.size() && geometry.at(i).name == 'w') {
                const auto turn = angle(geometry.at(i).value);
                if (!turn)
                    return refuse(u"w"_s, tr("\"%1\" is not an angle of at most 360°")
                                              .arg(QString::fromLatin1(geometry.at(i).value)));
                e.turnAfter = *turn;
                ++i;
            } else if (i < geometry.size()) {
                return refuse(QString(QLatin1Char{geometry.at(i).name}),
                              tr("the turn (w) after a piece is missing"));
            }
            r.geometry.append(e);
            continue;
        }
        // Also catches a w with no piece before it, such as one at the start of the block or a
        // surplus one after a turn.
        return refuse(name, tr("not a field of the geometry block"));
    }
    // Happens when the check block follows the G directly.
    if (r.geometry.isEmpty())
        return refuse(u"G"_s, tr("the geometry block has no leg"));
    return ReadResult{std::move(r), {}};
}

} // namespace printing::bvbs
