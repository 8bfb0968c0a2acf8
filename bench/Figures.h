#pragma once

#include <QElapsedTimer>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Bench {

/// Prints one `name.figure=number` line.
inline void Report(std::string_view figure, double value)
{
    fmt::print("{}={:.4g}\n", figure, value);
    std::fflush(stdout);
}

template<class Work>
double Milliseconds(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median of several runs of `measure`, which returns its own figure.
template<class Measure>
double Median(int runs, Measure&& measure)
{
    std::vector<double> values;
    for (int run = 0; run < runs; ++run)
        values.push_back(measure());
    return Median(std::move(values));
}

} // namespace Bench
