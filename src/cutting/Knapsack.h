#pragma once

#include <cstdint>
#include <vector>

namespace cutting::detail {

struct KnapsackItem
{
    int weight = 0; // whole millimetres
    int bound = 0;  // at most this many copies
    double value = 0;
};

// The bounded knapsack by dynamic programming on whole millimetres: the best value of a selection whose
// weights sum to at most a capacity, for every capacity up to `maxCapacity` at once (one table serves
// every stock length). Items of no positive value are never taken. Copies are split in powers of two,
// so a bound of n costs log n rows; all weights sharing a factor (lengths in centimetres) shrink the
// table by it.
class BoundedKnapsack
{
public:
    BoundedKnapsack(const std::vector<KnapsackItem> &items, int maxCapacity);

    double best(int capacity) const;
    // Copies of each item in a selection reaching best(capacity).
    std::vector<int> selection(int capacity) const;

private:
    struct Chunk
    {
        int item = 0;
        int copies = 0;
        int weight = 0; // in units of step_
    };
    int slot(int capacity) const;

    int itemCount_ = 0;
    int step_ = 1;
    int slots_ = 0;
    std::vector<Chunk> chunks_;
    std::vector<double> value_;  // best value per capacity (in units of step_)
    std::vector<uint8_t> taken_; // chunks_ × slots_: whether the chunk is in the best at that capacity
};

} // namespace cutting::detail
