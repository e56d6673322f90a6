/*
 * Does the real-weight arithmetic on its arguments alone, keeping no state.
 */
#include "orders/WeighingDeviation.h"

#include <cmath>

namespace orders::WeighingDeviation {

double percent(double computed, double real)
{
    // Cutting comes before dividing: 100 against 103.5 gives 3 / 103.5, about 2.9 percent, so no
    // question.
    return std::trunc(std::abs(computed - real)) / real * 100.0;
}

bool needsQuestion(double percent)
{
    return percent > 3.0;
}

double withAddition(double weight, int addition)
{
    return std::round((1.0 + addition / 100.0) * weight);
}

} // namespace orders::WeighingDeviation
