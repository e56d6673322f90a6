/*
 * Turns each record of a BVBS file into one ImportRow, either accepted with a finished order line
 * or refused with a field and a reason; one bad record does not stop the rest. The catalogue's
 * shapes and the record's geometry are both reduced to lists of Step, which hold pieces and turns
 * but no lengths, and compared in either direction. If none fits, newShapeLines draws a shape and
 * catalogueShape reads it back as a check; it then joins the catalogue for later records. The
 * lengths go into a copy of the ribs for the order line.
 */
#include "importing/BvbsImport.h"

#include "base/ValueBounds.h"
#include "db/ItemRepository.h"
#include "db/ShapeRepository.h"
#include "importing/BarItems.h"
#include "importing/ImportLineMaker.h"
#include "orders/LineWeight.h"
#include "printing/BvbsReader.h"
#include "shapes/LineCodes.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"
#include "shapes/StarterCatalogue.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
namespace bvbs = printing::bvbs;

namespace importing {

namespace {

namespace Reserved = shapes::ReservedShapeNumbers;

// How close a kept length must stay to the record's, and how far the weights may part.
constexpr qint64 LengthToleranceMm = 5;
// A share of the line's computed weight: at 100 kg the record may say 98 to 102.
constexpr double WeightTolerance = 0.02;
// A rib's length field holds four digits.
constexpr int MaxRibCm = 9999;
constexpr int MemoWidth = 16;

// A turn as the writer writes it: -179 to 180.
int signedTurn(int degrees)
{
    // % keeps the sign of the dividend, so both ends need folding: 270 becomes -90, -270 becomes
    // 90 and -180 becomes 180.
    int d = degrees % 360;
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

// The pieces of a bar without their lengths: what a shape is matched on.
struct Step
{
    bool arc = false;
    int sweep = 0;
    int turnAfter = 0; // 0 after the last piece

    bool operator==(const Step &) const = default;
};

// Two bars differing only in leg lengths or radii give equal steps.
QList<Step> stepsOf(const QList<bvbs::Element> &geometry)
{
    QList<Step> out;
    for (qsizetype k = 0; k < geometry.size(); ++k) {
        const bvbs::Element &e = geometry.at(k);
        out.append({e.arc, e.arc ? e.sweep : 0, k + 1 < geometry.size() ? signedTurn(e.turnAfter) : 0});
    }
    return out;
}

// The same bar described from its other end: the pieces in reverse, every turn and sweep the other way.
QList<Step> reversed(const QList<Step> &steps)
{
    QList<Step> out;
    const qsizetype n = steps.size();
    for (qsizetype k = 0; k < n; ++k) {
        Step s = steps.at(n - 1 - k);
        s.sweep = -s.sweep;
        // The turn between two pieces is stored on the earlier one, so after reversal it comes
        // from the piece one further down. Three legs with turns 90 and 45 become -45, -90 and 0.
        s.turnAfter = k + 1 < n ? signedTurn(-steps.at(n - 2 - k).turnAfter) : 0;
        out.append(s);
    }
    return out;
}

// A catalogue shape as the matching sees it.
struct CatalogueShape
{
    int code = 0;
    QString text;      // the catalogue's shape text
    QString newShape;  // for a shape this file adds: its text (code is then 0)
    QStringList lines; // of `text`
    QList<shapes::ShapeRib> ribs;
    QList<Step> steps;
    // Element k of the geometry came from ribs.at(ribOfElement.at(k)); read uses this to put each
    // length back into its rib.
    QList<int> ribOfElement;
};

// Returns nullopt for a text without lines, a glyph, ribs that cannot be read and ribs that give
// no geometry; read leaves such a shape out of the matching.
std::optional<CatalogueShape> catalogueShape(int code, const QString &text)
{
    CatalogueShape s;
    s.code = code;
    s.text = text;
    s.lines = shapes::ShapeText::fromMemo(text).lines();
    if (s.lines.isEmpty() ||
        shapes::ShapeTypes::isGlyph(shapes::ShapeHeader::read(s.lines.first()).typeIndex()))
        return std::nullopt;
    const auto ribs = shapes::ShapeText(s.lines).ribs();
    if (!ribs || ribs->isEmpty())
        return std::nullopt;
    s.ribs = *ribs;
    // Any bar length will do: only the pieces and turns are compared.
    const auto geometry = bvbs::geometryFromRibs(s.ribs, 1000, &s.ribOfElement);
    if (!geometry)
        return std::nullopt;
    s.steps = stepsOf(*geometry);
    return s;
}

// Rounds half up and never gives 0: 124 mm is 12 cm, 125 mm is 13 cm and 3 mm is 1 cm.
int cmOf(qint64 mm)
{
    return int(std::max<qint64>(1, (mm + 5) / 10));
}

// A new catalogue shape drawing the record's geometry: the inverse of the writer's reading of ribs.
// The first leg points right; lengths are whole centimetres in both copies; the zoom fits the picture.
std::optional<QStringList> newShapeLines(const QList<bvbs::Element> &geometry)
{
    QList<shapes::ShapeRib> ribs;
    // A rib's angle is stored relative to reference, while the next piece starts from previousEnd,
    // the direction in which the last one ended. After a leg the two are equal; after an arc they
    // can differ.
    int reference = 0;
    int previousEnd = 0;
    int totalTurn = 0;
    bool anyArc = false;
    double x = 0, y = 0, minX = 0, maxX = 0, minY = 0, maxY = 0, pathCm = 0;
    for (qsizetype k = 0; k < geometry.size(); ++k) {
        const bvbs::Element &e = geometry.at(k);
        const int side = e.sweep < 0 ? -1 : 1;
        int start = 0;
        if (k > 0) {
            start = previousEnd + geometry.at(k - 1).turnAfter;
            totalTurn += std::abs(signedTurn(geometry.at(k - 1).turnAfter));
        } else if (e.arc) {
            start = -side * 90;
        }
        const int chord = e.arc ? start + side * 90 : start;
        const int angle = shapes::NormaliseAngle(chord - reference);
        shapes::ShapeRib rib;
        if (e.arc) {
            anyArc = true;
            // An arc rib keeps its diameter: a radius of 48 mm gives (48 + 2) / 5 = 10 cm.
            const int cm = int(std::max<qint64>(1, (e.radiusMm + 2) / 5)); // the diameter in cm
            if (cm > MaxRibCm || std::abs(e.sweep) > 360)
                return std::nullopt;
            rib = shapes::ShapeRib::straight(cm, angle);
            rib.arc = true;
            rib.arcSweep = std::abs(e.sweep);
            rib.arcRight = e.sweep < 0;
            const int delta = signedTurn(angle);
            const int newChord = reference + delta;
            // The division is in whole numbers: an arc under 180 degrees gives 0 and leaves
            // reference alone, one from 180 to 359 gives 1 and moves it to newChord.
            reference = delta * (rib.arcSweep / 180) + reference;
            previousEnd = newChord - side * 90 + e.sweep;
            totalTurn += std::abs(e.sweep);
            const double a = newChord * std::numbers::pi / 180.0;
            x += std::cos(a) * cm;
            y += std::sin(a) * cm;
        } else {
            const int cm = cmOf(e.lengthMm);
            if (cm > MaxRibCm)
                return std::nullopt;
            rib = shapes::ShapeRib::straight(cm, angle);
            const int newChord = reference + signedTurn(angle);
            reference = newChord;
            previousEnd = newChord;
            const double a = newChord * std::numbers::pi / 180.0;
            x += std::cos(a) * cm;
            y += std::sin(a) * cm;
        }
        pathCm += rib.actualLength;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        ribs.append(rib);
    }
    shapes::ShapeHeader header;
    int type = shapes::ShapeTypes::Bending;
    // Legs of 50, 30, 50 and 30 cm with three turns of 90 make 270 degrees and end at the start,
    // so they are a stirrup. A Z with 90 and -90 makes only 180 and stays Bending.
    if (ribs.size() == 1 && !anyArc)
        type = shapes::ShapeTypes::Straight;
    else if (!anyArc && totalTurn >= 270 && std::hypot(x, y) <= 0.25 * pathCm)
        type = shapes::ShapeTypes::SingleStirrup; // it goes round and ends where it began: a stirrup
    header.setTypeIndex(type);
    // Zoom z draws z / 25 units a centimetre; the editor's picture is 283 by 114 units.
    const double width = std::max(1.0, maxX - minX);
    const double height = std::max(1.0, maxY - minY);
    // A shape 200 cm wide and 100 high gives min(25, 18), so zoom 18; a small one stops at 50.
    const int zoom = int(std::clamp(std::floor(std::min(5000.0 / width, 1800.0 / height)), 1.0, 50.0));
    header.setZoom(zoom);
    QStringList lines{header.write()};
    for (const shapes::ShapeRib &r : ribs)
        lines << r.write();
    return lines;
}

QString mm(qint64 v)
{
    return QString::number(v);
}

} // namespace

QList<ImportRow> BvbsImport::read(db::Database &db, qint64 orderKey, const QByteArray &file)
{
    const BarItems items(db::ItemRepository(db).all());
    QList<CatalogueShape> catalogue;
    bool haveZero = false;
    for (const db::ShapeRow &row : db::ShapeRepository(db).all()) {
        // Records must not match these reserved shapes; the straight bar is the one that has to
        // stay in.
        if (row.code != Reserved::StraightBar &&
            (row.code == Reserved::Pile || row.code == Reserved::MeshItem || row.code == Reserved::UnitItem ||
             Reserved::isSpiral(row.code)))
            continue;
        haveZero = haveZero || row.code == Reserved::StraightBar;
        if (auto s = catalogueShape(row.code, row.linesInfo))
            catalogue.append(*s);
    }
    if (!haveZero) {
        // The straight bar has its built-in text when the catalogue has no row 0.
        if (auto s = catalogueShape(0, shapes::reservedShapeText(0).value_or(QString())))
            catalogue.prepend(*s);
    }
    // A straight bar is shape 0 whatever other one-rib shapes the catalogue holds.
    std::stable_partition(catalogue.begin(), catalogue.end(),
                          [](const CatalogueShape &s) { return s.code == 0; });

    ImportLineMaker maker(db, orderKey);
    QList<ImportRow> rows;
    for (const auto &record : bvbs::RecordReader::records(file)) {
        ImportRow row;
        row.row = record.number;
        row.source = QString::fromLatin1(record.text);
        if (row.source.size() > 120)
            row.source = row.source.left(119) + u'…';
        const bvbs::ReadResult read = bvbs::RecordReader::read(record.text, record.number);
        if (!read.record) {
            row.status = RowStatus::Refused;
            row.field = read.error.field;
            row.reason = read.error.text();
            rows.append(row);
            continue;
        }
        const bvbs::Head &head = read.record->head;
        const QList<bvbs::Element> &geometry = read.record->geometry;
        // Adds the row itself; the caller must still go on to the next record, or the row would be
        // added twice.
        auto refuse = [&](const QString &field, const QString &why) {
            row.status = RowStatus::Refused;
            row.field = field;
            row.reason = bvbs::ReadError{record.number, field, why}.text();
            rows.append(row);
        };

        const std::optional<db::Item> item = items.forDiameter(head.diameter);
        if (!item) {
            refuse(u"d"_s, tr("no bar of diameter %1 mm in the item catalogue").arg(head.diameter));
            continue;
        }

        // The shape: the catalogue's (or one this file adds) with the same pieces, either way round.
        const QList<Step> steps = stepsOf(geometry);
        const QList<Step> backwards = reversed(steps);
        const CatalogueShape *match = nullptr;
        bool reverse = false;
        // Forward is tried first, so a bar that reads the same both ways is not reversed. A bar
        // with turns of 90 and 90 matches a shape with -90 and -90 backwards.
        for (const CatalogueShape &s : catalogue) {
            if (s.steps == steps) {
                match = &s;
                break;
            }
            if (s.steps == backwards) {
                match = &s;
                reverse = true;
                break;
            }
        }
        if (!match) {
            const auto lines = newShapeLines(geometry);
            std::optional<CatalogueShape> added;
            if (lines)
                added = catalogueShape(0, lines->join(u"\r\n"_s));
            // The new shape must give the record's pieces back; else it cannot stand for them.
            if (!added || added->steps != steps) {
                refuse(u"G"_s, tr("the geometry cannot be drawn as a shape"));
                continue;
            }
            // Marks the entry as new; each later record that matches it hands the same text on in
            // its row.
            added->newShape = added->text;
            catalogue.append(*added);
            // Taken after append, which may move the list's elements. The pointer is used only
            // within this record, before anything else is appended.
            match = &catalogue.last();
        }

        // The record's lengths into the shape's ribs: whole centimetres, an arc's radius in 5 mm steps.
        QList<shapes::ShapeRib> ribs = match->ribs;
        QStringList warnings;
        bool tooLong = false;
        const qsizetype n = geometry.size();
        for (qsizetype k = 0; k < n; ++k) {
            const bvbs::Element &e = geometry.at(k);
            // When the match is backwards, element 0 of three fills the rib of element 2.
            shapes::ShapeRib &rib = ribs[match->ribOfElement.at(reverse ? n - 1 - k : k)];
            const qint64 given = e.arc ? e.radiusMm : e.lengthMm;
            const int cm = e.arc ? int(std::max<qint64>(1, (e.radiusMm + 2) / 5)) : cmOf(e.lengthMm);
            // 99994 mm still rounds to 9999 cm; 99995 mm does not fit.
            if (cm > MaxRibCm) {
                tooLong = true;
                break;
            }
            const qint64 kept = e.arc ? qint64(cm) * 5 : qint64(cm) * 10;
            // Rounding alone stays within the tolerance; a leg raised to the 1 cm minimum may not:
            // 3 mm is kept as 10.
            if (std::abs(kept - given) > LengthToleranceMm)
                warnings << (e.arc ? tr("arc %1: radius %2 mm kept as %3 mm")
                                   : tr("leg %1: %2 mm kept as %3 mm"))
                                .arg(k + 1)
                                .arg(mm(given), mm(kept));
            rib.actualLength = cm;
            rib.actualLengthText = QString::number(cm);
        }
        // A continue inside the loop over the legs would only move to the next leg, hence the
        // flag.
        if (tooLong) {
            refuse(u"G"_s, tr("a leg is longer than a shape keeps (%1 cm)").arg(MaxRibCm));
            continue;
        }
        QStringList shapeLines{match->lines.first()};
        for (const shapes::ShapeRib &r : ribs)
            shapeLines << r.write();

        bool anyArc = false;
        qint64 legs = 0;
        for (const bvbs::Element &e : geometry) {
            anyArc = anyArc || e.arc;
            legs += e.lengthMm;
        }
        // Legs of 500 and 300 mm pass with a stated 805 and warn at 806. Bars with arcs are not
        // compared.
        if (!anyArc && std::abs(legs - head.lengthMm) > LengthToleranceMm)
            warnings << tr("the length %1 mm differs from the sum of the legs, %2 mm")
                            .arg(mm(head.lengthMm), mm(legs));

        db::OrderLine values;
        values.itemKey = item->code;
        values.diameter = item->diameter;
        values.itemType = item->itemType;
        values.itemWeight = item->weight;
        values.length = double(head.lengthMm) / 1000.0;
        values.amount = head.count;
        // An added shape has code 0 like the straight bar; newShape in the row tells them apart.
        values.shapeNum = match->code;
        QString mark = head.position.trimmed();
        if (mark.size() > MemoWidth) {
            warnings << tr("the bar mark \"%1\" is cut to %2 characters").arg(mark).arg(MemoWidth);
            mark = mark.left(MemoWidth);
        }
        values.itemsMemo = mark;

        // The weight is known only once the line is made, so its bounds are checked after this.
        const db::OrderLine line = maker.make(values, shapeLines);
        if (!base::ValueBounds::LineWeight.contains(line.weight)) {
            refuse(u"n"_s,
                   tr("the line would weigh %1 kg; a line weighs from %2 to %3 kg")
                       .arg(QString::number(line.weight, 'g', 15), base::ValueBounds::LineWeight.lowText(),
                            base::ValueBounds::LineWeight.highText()));
            continue;
        }
        // A record without a weight is not compared. Ten pieces of 2.5 kg against a line of 24 kg
        // differ by 1, more than 0.48, and warn.
        const double given = head.pieceWeight * head.count;
        if (head.pieceWeight > 0 && std::abs(given - line.weight) > WeightTolerance * line.weight)
            warnings << tr("the record's weight %1 kg differs from the catalogue's %2 kg by more than 2 %")
                            .arg(QString::number(given, 'f', 2), QString::number(line.weight, 'f', 2));

        // Reached only when nothing refused the record, so each record adds exactly one row.
        row.status = RowStatus::Accepted;
        row.line = line;
        row.newShape = match->newShape;
        row.warnings = warnings;
        rows.append(row);
    }
    return rows;
}

} // namespace importing
