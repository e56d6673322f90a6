#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// Small routines that many windows share.

namespace base {

// Pads the text with spaces to `width`, or cuts it to its first `width` characters.
QString PadField(const QString &text, int width);

// The character at a 1-based position; throws std::out_of_range outside 1..length.
QChar CharAt(const QString &text, int position);
// The same position for writing in place (the text is detached first).
QChar &CharAt(QString &text, int position);

// A memo's lines: split on CR LF or a lone LF; joined with CR LF.
QStringList LoadLinesFromMemo(const QString &memo);
QString SaveLinesToMemo(const QStringList &lines);

// The reversible numbers form of a stored password: each character becomes its Windows-1255 byte
// plus an offset growing with its position, joined with ",".
QString EncodeNumberText(const QString &text);
QString DecodeNumberText(const QString &numbers);
// True when every character of the text exists in Windows-1255 (others cannot be stored that way).
bool CanEncodeNumberText(const QString &text);

// A typed decimal number: blanks around it ignored, a comma taken as the decimal point; nullopt for
// anything else (and for infinities and NaN).
std::optional<double> ParseDecimal(const QString &text);

namespace cp1255 {
// Byte of the character in Windows-1255, or -1 when it has none.
int toByte(QChar c);
QChar fromByte(unsigned char b);
} // namespace cp1255

} // namespace base
