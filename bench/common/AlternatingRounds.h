#pragma once

// Two sides of a comparison timed in alternating rounds (A B A B ...), so that drift in the machine's
// load and warming caches fall on both sides alike; each side reported as its median and spread.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

inline Spread spreadOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front(), ms.back()};
}

struct Comparison
{
    Spread a;
    Spread b;
    double ratio() const { return a.median / b.median; } // a / b
};

inline double timeMs(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `after` runs untimed after each timed run of either side (for example to undo an insert).
inline Comparison alternate(int rounds, const std::function<void()> &a, const std::function<void()> &b,
                            const std::function<void()> &after = {})
{
    std::vector<double> ta, tb;
    for (int r = 0; r < rounds; ++r) {
        ta.push_back(timeMs(a));
        if (after)
            after();
        tb.push_back(timeMs(b));
        if (after)
            after();
    }
    return {spreadOf(ta), spreadOf(tb)};
}

// "12.345 ms (12.001-13.200)"
inline void printSpread(const Spread &s, int decimals = 3)
{
    std::printf("%10.*f ms (%.*f-%.*f)", decimals, s.median, decimals, s.min, decimals, s.max);
}

} // namespace bench
