#pragma once

#include <QString>

namespace base {

// The hard limits of the numbers a user types, a file brings in or a command takes: beyond them a value
// is not a mistake to warn about but nonsense to refuse. They are far above anything a shop meets, so a
// real order never touches them; softer warnings (a bar longer than the stock bar) live with the
// features that give them.
struct ValueBounds final
{
    // Both ends included. Not-a-number and the infinities lie outside every range.
    struct Range
    {
        double low;
        double high;

        constexpr bool contains(double v) const { return v >= low && v <= high; }
        QString lowText() const;
        QString highText() const;
    };

    // An order line's Length in metres: a bar, a pile cage, or a spiral's diameter. Stock bars are 12 m
    // and cages rarely pass 30 m; nothing a truck carries is 100 m long.
    static constexpr Range BarLength{0, 100};
    // Pieces of a line (turns of a spiral). A line is one shape for one part of a building: tens of
    // thousands of pieces at the most.
    static constexpr Range Amount{0, 1'000'000};
    // The weight of one order line in kg: 500 t, a few hundred truckloads of one item.
    static constexpr Range LineWeight{0, 500'000};
    // The real weight of one loading document in kg, as weighed: far above any delivery a weighbridge
    // weighs (the weighing window's box takes six digits).
    static constexpr Range RealWeight{0, 999'999};
    // Package numbers: three digits, as every package box and range takes them.
    static constexpr Range Package{0, 999};
};

} // namespace base
