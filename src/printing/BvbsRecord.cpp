#include "printing/BvbsRecord.h"

#include "shapes/ShapeRib.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace printing::bvbs {

namespace {

// Hebrew and Arabic letters in Latin ones, as a person reading the machine's display would spell them.
const QHash<char16_t, const char *> &letters()
{
    static const QHash<char16_t, const char *> map = {
        // Hebrew
        {u'א', "a"},
        {u'ב', "b"},
        {u'ג', "g"},
        {u'ד', "d"},
        {u'ה', "h"},
        {u'ו', "v"},
        {u'ז', "z"},
        {u'ח', "ch"},
        {u'ט', "t"},
        {u'י', "y"},
        {u'ך', "k"},
        {u'כ', "k"},
        {u'ל', "l"},
        {u'ם', "m"},
        {u'מ', "m"},
        {u'ן', "n"},
        {u'נ', "n"},
        {u'ס', "s"},
        {u'ע', "a"},
        {u'ף', "f"},
        {u'פ', "p"},
        {u'ץ', "tz"},
        {u'צ', "tz"},
        {u'ק', "k"},
        {u'ר', "r"},
        {u'ש', "sh"},
        {u'ת', "t"},
        {u'׳', "'"},
        {u'״', "\""},
        {u'־', "-"},
        // Arabic
        {u'ء', "'"},
        {u'آ', "a"},
        {u'أ', "a"},
        {u'ؤ', "w"},
        {u'إ', "i"},
        {u'ئ', "y"},
        {u'ا', "a"},
        {u'ب', "b"},
        {u'ة', "h"},
        {u'ت', "t"},
        {u'ث', "th"},
        {u'ج', "j"},
        {u'ح', "h"},
        {u'خ', "kh"},
        {u'د', "d"},
        {u'ذ', "dh"},
        {u'ر', "r"},
        {u'ز', "z"},
        {u'س', "s"},
        {u'ش', "sh"},
        {u'ص', "s"},
        {u'ض', "d"},
        {u'ط', "t"},
        {u'ظ', "z"},
        {u'ع', "a"},
        {u'غ', "gh"},
        {u'ف', "f"},
        {u'ق', "q"},
        {u'ك', "k"},
        {u'ل', "l"},
        {u'م', "m"},
        {u'ن', "n"},
        {u'ه', "h"},
        {u'و', "w"},
        {u'ى', "a"},
        {u'ي', "y"},
        {u'،', ","},
    };
    return map;
}

// A turn as the record writes it: -179 to 180.
int signedTurn(int degrees)
{
    int d = degrees % 360;
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

QString number(qint64 n)
{
    return QString::number(n);
}

} // namespace

int checkNumber(QByteArrayView text)
{
    int sum = 0;
    for (const char c : text)
        sum += static_cast<unsigned char>(c);
    return 96 - sum % 32;
}

QString fieldText(const QString &text, int maxLength)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            if (c == u'@')
                continue;
            out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar(u' ') : c;
            continue;
        }
        if (const auto it = letters().constFind(c.unicode()); it != letters().cend()) {
            out += QLatin1StringView(*it);
            continue;
        }
        if (c.isDigit() && c.digitValue() >= 0) { // Arabic-Indic and other digits
            out += QChar(u'0' + c.digitValue());
            continue;
        }
        if (c.isSpace()) {
            out += u' ';
            continue;
        }
        // Accented Latin letters lose their accents; anything else has no Latin spelling.
        for (const QChar d : QString(c).normalized(QString::NormalizationForm_KD))
            if (d.unicode() >= 0x20 && d.unicode() < 0x7f && d != u'@')
                out += d;
    }
    out = out.simplified();
    if (out.size() > maxLength)
        out = out.left(maxLength).trimmed();
    return out;
}

std::optional<QList<Element>> geometryFromRibs(const QList<shapes::ShapeRib> &ribs, qint64 barLengthMm,
                                               QList<int> *ribOfElement)
{
    // Directions in degrees, clockwise as drawn. A rib's angle turns from the direction the rib before
    // it leaves as reference; an arc's rib length is the diameter of its circle, the arc starting at a
    // right angle to that chord, and the reference after an arc follows the drawing: a half circle keeps
    // the chord's direction, a quarter circle the direction before the arc.
    struct Piece
    {
        Element element;
        int startDirection = 0;
        int endDirection = 0;
        int rib = 0;
    };
    QList<Piece> pieces;
    int reference = 0;
    const bool singleRib = ribs.size() == 1;
    for (int index = 0; index < int(ribs.size()); ++index) {
        const shapes::ShapeRib &rib = ribs.at(index);
        const int chord = reference + signedTurn(rib.actualAngle);
        // A one-rib shape is the bar itself, cut to the line's length.
        const bool wholeBar = singleRib && !rib.arc && barLengthMm > 0;
        const bool empty = rib.isZero() || rib.actualLength <= 0 || (rib.arc && rib.arcSweep <= 0);
        if (empty && !wholeBar) {
            reference = chord; // it only turns: the turn joins the next piece's
            continue;
        }
        Piece piece;
        piece.rib = index;
        if (rib.arc) {
            // "F" sweeps clockwise, "T" the other way, as the drawing has them.
            const int side = rib.arcRight ? -1 : 1;
            piece.element.arc = true;
            piece.element.radiusMm = qint64(rib.actualLength) * 5;
            piece.element.sweep = side * rib.arcSweep;
            piece.startDirection = chord - side * 90;
            piece.endDirection = piece.startDirection + piece.element.sweep;
            reference = (chord - reference) * (rib.arcSweep / 180) + reference;
        } else {
            piece.element.lengthMm = wholeBar ? barLengthMm : qint64(rib.actualLength) * 10;
            piece.startDirection = piece.endDirection = chord;
            reference = chord;
        }
        pieces.append(piece);
    }
    if (pieces.isEmpty())
        return std::nullopt;
    QList<Element> out;
    if (ribOfElement)
        ribOfElement->clear();
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        if (ribOfElement)
            ribOfElement->append(pieces.at(k).rib);
        Element e = pieces.at(k).element;
        e.turnAfter = k + 1 < pieces.size()
                          ? signedTurn(pieces.at(k + 1).startDirection - pieces.at(k).endDirection)
                          : 0;
        out.append(e);
    }
    return out;
}

QString bf2dRecord(const Head &head, const QList<Element> &geometry)
{
    QString text = u"BF2D@H"_s;
    auto field = [&text](char16_t name, const QString &value) { text += QChar(name) + value + u'@'; };
    field(u'j', fieldText(head.project));
    field(u'r', fieldText(head.plan));
    field(u'i', fieldText(head.index));
    field(u'p', fieldText(head.position));
    field(u'l', number(head.lengthMm));
    field(u'n', number(head.count));
    field(u'e', QString::number(std::isfinite(head.pieceWeight) ? head.pieceWeight : 0.0, 'f', 3));
    field(u'd', number(head.diameter));
    field(u'g', fieldText(head.grade));
    field(u's', number(head.mandrel));
    field(u'v', {});
    text += u'G';
    for (const Element &e : geometry) {
        if (e.arc) {
            field(u'r', number(e.radiusMm));
            field(u'w', number(e.sweep));
        } else {
            field(u'l', number(e.lengthMm));
        }
        field(u'w', number(e.turnAfter));
    }
    text += u'C';
    text += number(checkNumber(text.toLatin1())) + u'@';
    return text;
}

} // namespace printing::bvbs
