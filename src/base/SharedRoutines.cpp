/*
 * Holds small text helpers and the numbers form of a text. That form runs through the cp1255
 * functions both ways: encoding finds a byte in a reverse map built from the High table, and
 * decoding reads the same table directly. Encoder and decoder also share the two offset rules, so
 * a change to the table or to either rule makes texts already stored decode differently.
 */
#include "base/SharedRoutines.h"

#include <QHash>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace base {

QString PadField(const QString &text, int width)
{
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), u' ');
}

QChar CharAt(const QString &text, int position)
{
    if (position < 1 || position > text.size())
        throw std::out_of_range("CharAt: position outside the text");
    return text.at(position - 1);
}

// The reference holds only until the text is next resized or reassigned.
QChar &CharAt(QString &text, int position)
{
    if (position < 1 || position > text.size())
        throw std::out_of_range("CharAt: position outside the text");
    text.detach();
    return text[position - 1];
}

QStringList LoadLinesFromMemo(const QString &memo)
{
    if (memo.isEmpty())
        return {};
    // "A\r\nB\r\n" becomes "A\nB\n" and splits into "A", "B" and an empty piece that is dropped.
    // One empty piece at most goes, so "A\n\n" keeps an empty second line.
    QString t = memo;
    t.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = t.split(u'\n');
    // A memo that ends with a line break has no empty line after it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString SaveLinesToMemo(const QStringList &lines)
{
    return lines.join(u"\r\n"_s);
}

std::optional<double> ParseDecimal(const QString &text)
{
    QString t = text.trimmed();
    // "2,5" reads as 2.5. Thousands separators are not understood: "1,234.5" turns into "1.234.5"
    // and gives nullopt.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace cp1255 {

namespace {
// 0x80..0xFF; 0 where the code page has no character.
constexpr char16_t High[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0,      0x2039, 0,      0,      0,      0,      // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0,      0x203A, 0,      0,      0,      0,      // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7, // C0
    0x05B8, 0x05B9, 0x05BA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF, // C8
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3, // D0
    0x05F4, 0,      0,      0,      0,      0,      0,      0,      // D8
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7, // E0
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF, // E8
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7, // F0
    0x05E8, 0x05E9, 0x05EA, 0,      0,      0x200E, 0x200F, 0,      // F8
};

const QHash<char16_t, int> &reverse()
{
    // Built once, on the first call. Empty places of the table are left out, so a character
    // without a byte misses the map and toByte gives -1.
    static const QHash<char16_t, int> map = [] {
        QHash<char16_t, int> m;
        for (int i = 0; i < 128; ++i) {
            if (High[i])
                m.insert(High[i], 0x80 + i);
        }
        return m;
    }();
    return map;
}
} // namespace

int toByte(QChar c)
{
    if (c.unicode() < 0x80)
        return c.unicode();
    return reverse().value(c.unicode(), -1);
}

QChar fromByte(unsigned char b)
{
    if (b < 0x80)
        return QChar(char16_t(b));
    const char16_t u = High[b - 0x80];
    // The replacement character has no byte of its own, so it cannot be encoded back.
    return u ? QChar(u) : QChar(0xFFFD);
}

} // namespace cp1255

namespace {
// The two offset rules, one for each half of the text; both grow with the 0-based position.
int firstHalfOffset(int i)
{
    return 7 * i + 13;
}
int secondHalfOffset(int i)
{
    return 11 * i + 29;
}
} // namespace

bool CanEncodeNumberText(const QString &text)
{
    for (const QChar c : text) {
        if (cp1255::toByte(c) < 0)
            return false;
    }
    return true;
}

QString EncodeNumberText(const QString &text)
{
    const int n = int(text.size());
    QStringList parts;
    parts.reserve(n);
    for (int i = 0; i < n; ++i) {
        int byte = cp1255::toByte(text.at(i));
        // The original character is lost here; CanEncodeNumberText tells beforehand whether this
        // would happen.
        if (byte < 0)
            byte = '?';
        // For an odd length the middle character takes the second rule. "AB" has n / 2 = 1: 'A'
        // gives 65 + 13 = 78 and 'B' gives 66 + 40 = 106, so the result is "78,106".
        const int offset = i < n / 2 ? firstHalfOffset(i) : secondHalfOffset(i);
        parts << QString::number(byte + offset);
    }
    return parts.join(u',');
}

QString DecodeNumberText(const QString &numbers)
{
    // Splitting an empty string yields one empty part, which would decode to a stray character.
    if (numbers.isEmpty())
        return {};
    const QStringList parts = numbers.split(u',');
    const int count = int(parts.size());
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int value = parts.at(i).trimmed().toInt();
        // Encoding writes one number per character, so count equals the original length and each
        // position gets the offset it was encoded with.
        const int offset = i < count / 2 ? firstHalfOffset(i) : secondHalfOffset(i);
        // A part that is no number reads as 0, and the mask wraps any result into a byte, so
        // damaged input gives other characters, not an error.
        out += cp1255::fromByte(static_cast<unsigned char>((value - offset) & 0xFF));
    }
    return out;
}

} // namespace base
