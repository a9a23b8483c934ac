#pragma once
// A path the editor takes and its floor, the least work that gets the same
// result, timed back to back in every iteration and taking turns at going
// first: whatever else the machine is doing at that moment (other builds,
// a busy disk) falls on both alike. Each side makes something in the time
// measured and frees it outside it. The benchmark's time is the path's (manual
// time); the counter floor_us is the floor's, per iteration; median_us and
// floor_median_us are the two medians over the iterations, which a moment
// of a stalled disk does not move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

template <typename Make, typename Free>
struct Side {
  Make Do;     // timed; returns what it made
  Free Undo;   // untimed; frees what Do made
};

template <typename Make, typename Free>
Side<Make, Free> MakeSide(Make make, Free free) {
  return {std::move(make), std::move(free)};
}

// A side that leaves nothing to free.
template <typename Make>
auto TimedOnly(Make make) {
  return MakeSide(std::move(make), [](auto&&) {});
}

inline double MedianMicroseconds(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  std::nth_element(seconds.begin(), middle, seconds.end());
  return *middle * 1e6;
}

template <typename PathSide, typename FloorSide>
void TimeSideBySide(benchmark::State& state, PathSide& path, FloorSide& floor) {
  using Clock = std::chrono::steady_clock;
  auto seconds = [](auto& side) {
    const Clock::time_point start = Clock::now();
    auto made = side.Do();
    const double taken = std::chrono::duration<double>(Clock::now() - start).count();
    side.Undo(made);
    return taken;
  };
  std::vector<double> pathTimes, floorTimes;
  bool floorFirst = false;
  for (auto _ : state) {
    if (floorFirst) {
      floorTimes.push_back(seconds(floor));
      pathTimes.push_back(seconds(path));
    } else {
      pathTimes.push_back(seconds(path));
      floorTimes.push_back(seconds(floor));
    }
    floorFirst = !floorFirst;
    state.SetIterationTime(pathTimes.back());
  }
  double floorSeconds = 0;
  for (double time : floorTimes) floorSeconds += time;
  state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["median_us"] = MedianMicroseconds(pathTimes);
  state.counters["floor_median_us"] = MedianMicroseconds(floorTimes);
}

}  // namespace bench
