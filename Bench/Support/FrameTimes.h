#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace Quillbarrow::Bench {

// Microseconds of wall time since a point.
inline double MicrosSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since)
        .count();
}

// This thread's own CPU time in microseconds, which a busy machine does not inflate.
inline double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The figures the frame benches report of their frame times.
struct FrameStats {
    double median = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
};

// Of at least one time.
inline FrameStats StatsOf(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 99 / 100], micros.back()};
}

// Reports a frame time's median and worst as "<prefix>median_us" and "<prefix>worst_us".
inline void ReportMedianAndWorst(benchmark::State& state, const std::string& prefix,
                                 const FrameStats& stats) {
    state.counters[prefix + "median_us"] = stats.median;
    state.counters[prefix + "worst_us"] = stats.worst;
}

}  // namespace Quillbarrow::Bench
