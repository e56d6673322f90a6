/*
 * Fills one table from which the best selection for each capacity can be read. The constructor
 * scales weights by their common divisor, splits copies into chunks and adds one chunk per row,
 * noting in taken_ where it improved the value. best reads the final row, and selection retraces
 * the rows behind it.
 */
#include "cutting/Knapsack.h"

#include <algorithm>
#include <numeric>

namespace cutting::detail {

BoundedKnapsack::BoundedKnapsack(const std::vector<KnapsackItem> &items, int maxCapacity)
    : itemCount_(int(items.size()))
{
    int step = 0;
    for (const KnapsackItem &it : items)
        if (it.value > 0 && it.bound > 0 && it.weight > 0 && it.weight <= maxCapacity)
            step = std::gcd(step, it.weight);
    step_ = std::max(step, 1);
    slots_ = std::max(maxCapacity, 0) / step_ + 1;

    for (int i = 0; i < itemCount_; ++i) {
        const KnapsackItem &it = items[i];
        if (!(it.value > 0) || it.bound <= 0 || it.weight <= 0 || it.weight > maxCapacity)
            continue;
        const int w = it.weight / step_;
        int left = std::min(it.bound, (slots_ - 1) / w);
        // A bound of 10 becomes chunks of 1, 2, 4 and 3, which together can make every count from
        // 0 to 10.
        for (int k = 1; left > 0; k *= 2) {
            const int copies = std::min(k, left);
            chunks_.push_back({i, copies, w * copies});
            left -= copies;
        }
    }

    value_.assign(slots_, 0.0);
    taken_.assign(chunks_.size() * size_t(slots_), 0);
    std::vector<double> before(slots_);
    for (size_t c = 0; c < chunks_.size(); ++c) {
        const Chunk &chunk = chunks_[c];
        const double v = items[chunk.item].value * chunk.copies;
        uint8_t *taken = taken_.data() + c * size_t(slots_);
        // From a copy of the last row, so the loop carries nothing from one capacity to the next and
        // the compiler can vectorise it.
        std::copy(value_.begin(), value_.end(), before.begin());
        const double *from = before.data();
        double *to = value_.data();
        for (int cap = chunk.weight; cap < slots_; ++cap) {
            const double with = from[cap - chunk.weight] + v;
            // A tie leaves the chunk out; the margin keeps rounding errors from counting as a
            // gain.
            const bool take = with > from[cap] + 1e-12;
            to[cap] = take ? with : from[cap];
            taken[cap] = take;
        }
    }
}

int BoundedKnapsack::slot(int capacity) const
{
    // Rounding down loses nothing, as the weights used are multiples of step_.
    return std::clamp(capacity / step_, 0, slots_ - 1);
}

double BoundedKnapsack::best(int capacity) const
{
    return capacity < 0 ? 0.0 : value_[slot(capacity)];
}

std::vector<int> BoundedKnapsack::selection(int capacity) const
{
    std::vector<int> copies(itemCount_, 0);
    if (capacity < 0)
        return copies;
    int cap = slot(capacity);
    // Rows are undone last to first, because each row's flag applies to the capacity the later
    // chunks left over.
    for (size_t c = chunks_.size(); c-- > 0;) {
        if (taken_[c * size_t(slots_) + cap]) {
            copies[chunks_[c].item] += chunks_[c].copies;
            cap -= chunks_[c].weight;
        }
    }
    return copies;
}

} // namespace cutting::detail
