#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>

// Among the tests (BLOCKYARD_BENCH_ONCE set) every benchmark runs one iteration: the minimum times and iteration
// counts the benchmarks ask for give way, so a crash shows without the cost of a measurement.
inline bool BenchOnce() {
    const char* once = std::getenv("BLOCKYARD_BENCH_ONCE");
    return once && *once && *once != '0';
}
inline double BenchMinTime(double seconds) {
    return BenchOnce() ? 1e-9 : seconds;
}
inline benchmark::IterationCount BenchIterations(benchmark::IterationCount count) {
    return BenchOnce() ? 1 : count;
}
