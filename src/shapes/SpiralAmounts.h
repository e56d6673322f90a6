#pragma once

#include <QString>

namespace shapes {

// The spiral amounts dialog (SpiralAmountsDialog) without its window: poles × turns per pole gives the
// amount of a spiral order line (shape 999), and line 1 of its shape text keeps both counts.
class SpiralAmounts final
{
public:
    // The counts' fields in line 1 are five characters wide.
    static constexpr int MaxCount = 99999;

    // Showing the dialog: result 0, the boxes from line 1 of the line's shape text (0 when not a number).
    void load(const QString &memo);

    // AmodemCount and SperalOnAmodCount as typed; the total follows every change.
    QString poles() const { return m_poles; }
    void setPoles(const QString &text) { m_poles = text.trimmed(); }
    QString turns() const { return m_turns; }
    void setTurns(const QString &text) { m_turns = text.trimmed(); }

    // AllAmountlbl: poles × turns, non-numbers counting as 0.
    qint64 total() const;
    QString totalText() const { return QString::number(total()); }

    // btnDone: accepted (result 1) only with a total above 0 and counts that fit their fields; otherwise
    // nothing happens.
    bool done();
    int result() const { return m_result; }

    // What the caller writes back on result 1: the line's shape text with line 1 replaced by the two
    // counts, five characters each.
    QString applyTo(const QString &memo) const;

private:
    QString m_poles = QStringLiteral("0");
    QString m_turns = QStringLiteral("0");
    int m_result = 0;
};

} // namespace shapes
