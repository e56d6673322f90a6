#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace shapes {
class ShapeRib;
}

// Bending-machine records in the rebar data-exchange format (BVBS): a record is a type ("BF2D"), its
// blocks (H head, G geometry, C check), each field a lower-case letter, its value and "@".
namespace printing::bvbs {

// The check number over the record's characters from its first up to and including the "C" of the
// check block: 96 − (sum of the codes) mod 32.
int checkNumber(QByteArrayView text);

// A field value as a record may carry it: ASCII only, Hebrew and Arabic letters written in Latin ones,
// accents dropped, no "@" (it would start a field), line breaks and other control characters as spaces,
// runs of spaces as one, cut to `maxLength` characters.
QString fieldText(const QString &text, int maxLength = 40);

struct Head
{
    QString project;  // j
    QString plan;     // r: the drawing (here the order) number
    QString index;    // i
    QString position; // p: the bar mark
    qint64 lengthMm = 0;
    int count = 0;
    double pieceWeight = 0; // kg of one piece
    int diameter = 0;       // mm
    QString grade;
    int mandrel = 0; // bending-roll diameter, mm
};

// One piece of the bar: a straight leg or a circular arc, followed by the turn into the next piece (0
// after the last). Turns and sweeps are signed degrees, positive clockwise as the shape is drawn.
struct Element
{
    bool arc = false;
    qint64 lengthMm = 0; // a leg
    qint64 radiusMm = 0; // an arc
    int sweep = 0;       // an arc
    int turnAfter = 0;

    bool operator==(const Element &) const = default;
};

// The geometry of a bent bar from its rib lines: actual lengths and turns, zero-length ribs folded into
// the next turn, arcs as radius (half the rib's length, which is the arc's chord of a half circle) and
// sweep. A shape of one rib is one leg of the bar's whole length. nullopt when nothing has a length.
// `ribOfElement`, when given, receives the 0-based rib each element came from.
std::optional<QList<Element>> geometryFromRibs(const QList<shapes::ShapeRib> &ribs, qint64 barLengthMm,
                                               QList<int> *ribOfElement = nullptr);

// The whole "BF2D" record, closing "@" included, without a line break.
QString bf2dRecord(const Head &head, const QList<Element> &geometry);

} // namespace printing::bvbs
