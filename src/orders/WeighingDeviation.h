#pragma once

namespace orders {

// The checks of the real-weight dialog, without the dialog.
namespace WeighingDeviation {

// The difference between the computed weight C and the real weight R, cut to whole kilograms, as a
// percentage of R (not of C): 1000 against 1031 gives 31 / 1031 × 100.
double percent(double computed, double real);
// Above 3 percent the user is asked whether to go on.
bool needsQuestion(double percent);
// The weight with `addition` percent added, rounded to whole kilograms: 1000 with 3 gives 1030.
double withAddition(double weight, int addition);

} // namespace WeighingDeviation

} // namespace orders
