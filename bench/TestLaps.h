// The ten waits of the Test command and the figure they are judged by: how
// far each lap falls from 100 ms. BareTestLoop does what the command does,
// without a window; a benchmark of the command itself hands the laps it
// logged to MeasureLapError, so that both report the same counter.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "stopwatch/QuorvaneTimer.h"

namespace Quorvane::Bench {

constexpr int TestLapCount = 10;
constexpr uint32_t TestLapMilliseconds = 100;

// The counter MeasureLapError sets: the mean |lap - 100 ms|, in milliseconds.
inline constexpr const char* LapErrorCounter = "lap_error_ms";

// Starts timer, then TestLapCount times waits TestLapMilliseconds with wait
// and reads Elapsed, as the Test command does, and stops it; returns the
// laps in milliseconds.
std::vector<double> BareTestLoop(TQuorvaneTimer& timer, void (*wait)(uint32_t milliseconds));

// Runs test, which returns the laps of one Test in milliseconds, once per
// iteration, and sets LapErrorCounter over every lap of every iteration.
void MeasureLapError(benchmark::State& state, const std::function<std::vector<double>()>& test);

}  // namespace Quorvane::Bench
