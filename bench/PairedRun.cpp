/*
 * Runs the registered benchmarks and prints a second table comparing each path with its floor.
 * RunPairedBenchmarks hands the library a PairReporter, whose ReportRuns passes runs on to the
 * console and files the medians in pairs_, by function and then argument. Finalize reads pairs_
 * once the runs are over, so nothing of the comparison appears before then.
 */
#include "PairedRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr char kFloorPrefix[] = "floor_";
// Equals what is left of the counter floor_us without its prefix, so the floor's time and the
// path's meet under one key.
constexpr char kTime[] = "us";

// One size of a pair: each side's median time (kTime) and counters.
struct Row {
  std::map<std::string, double> Path;
  std::map<std::string, double> Floor;
};
// A benchmark's argument as its name gives it: "items:65535" or "version:71".
struct Argument {
  std::string Name;  // empty when the benchmark names none
  long Value = -1;   // -1 without an argument
};

// "items:65535" gives {"items", 65535}, a bare "100" gives an empty name and 100, and no argument
// keeps the default of -1. Text that is not a number makes std::stol throw.
Argument ArgumentOf(const std::string& args) {
  if (args.empty()) return {};
  const std::size_t colon = args.rfind(':');
  if (colon == std::string::npos) return {{}, std::stol(args)};
  return {args.substr(0, colon), std::stol(args.substr(colon + 1))};
}

struct Series {
  std::string ArgumentName;
  std::map<long, Row> Rows;  // by the argument's value
};

class PairReporter : public benchmark::ConsoleReporter {
 public:
  PairReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // An unrepeated benchmark yields no median, so its one run stands in for it; with
      // repetitions only the median aggregate is kept.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (run.aggregate_name != "median" && !single) continue;
      const Argument argument = ArgumentOf(run.run_name.args);
      Series& series = pairs_[run.run_name.function_name];
      series.ArgumentName = argument.Name;
      Row& row = series.Rows[argument.Value];
      // The time comes in the run's own unit and the multiplier is units per second: 2.5 ms
      // becomes 2.5 * 1e6 / 1e3 = 2500 us.
      row.Path[kTime] = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [name, counter] : run.counters) {
        if (name.rfind(kFloorPrefix, 0) == 0) {
          // sizeof counts the closing null, hence the - 1: "floor_heap_KiB" is filed as
          // "heap_KiB", beside the path's counter of that name.
          row.Floor[name.substr(sizeof kFloorPrefix - 1)] = counter.value;
        } else {
          row.Path[name] = counter.value;
        }
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nAgainst the floor (medians):\n");
    for (const auto& [name, series] : pairs_) {
      for (const auto& [value, row] : series.Rows) {
        std::printf("%-20s", name.c_str());
        if (value >= 0 && series.ArgumentName == "items") std::printf(" %6ld items", value);
        else if (value >= 0) std::printf(" %s %-6ld", series.ArgumentName.c_str(), value);
        for (const auto& [measure, value] : row.Path) {
          const auto floor = row.Floor.find(measure);
          // A measure with no floor, or a floor of zero, has no ratio; a benchmark without any
          // floor prints just its name and argument.
          if (floor == row.Floor.end() || floor->second == 0) continue;
          std::printf("  %s %.1f / %.1f = %.2fx", measure.c_str(), value, floor->second, value / floor->second);
        }
        std::printf("\n");
      }
      PrintGrowth(name, series);
    }
  }

 private:
  static void PrintGrowth(const std::string& name, const Series& series) {
    // A growth per item is told for counts of items, not for versions.
    const bool counts = series.ArgumentName.empty() || series.ArgumentName == "items";
    // Rows is sorted by argument, so a run without one (-1) would come first. Two rows have
    // different keys, which keeps the span below above zero.
    if (!counts || series.Rows.size() < 2 || series.Rows.begin()->first < 0) return;
    const auto& [fewest, first] = *series.Rows.begin();
    const auto& [most, last] = *series.Rows.rbegin();
    if (first.Floor.count(kTime) == 0 || last.Floor.count(kTime) == 0) return;
    // The fixed cost cancels out in the difference: 100 us at 0 items and 6653.5 us at 65535 give
    // 6553.5 / 65535 = 0.1 us per item.
    const double span = static_cast<double>(most - fewest);
    std::printf("%-20s growth per item, %ld to %ld items: %.4f us against %.4f us\n", name.c_str(), fewest, most,
                (last.Path.at(kTime) - first.Path.at(kTime)) / span,
                (last.Floor.at(kTime) - first.Floor.at(kTime)) / span);
  }

  std::map<std::string, Series> pairs_;
};

}  // namespace

int RunPairedBenchmarks(int argc, char** argv) {
  std::vector<char*> arguments{argv[0]};
  std::string defaults[] = {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=5",
                            "--benchmark_report_aggregates_only=true"};
  // Defaults go ahead of the caller's flags, since the library lets the later of two settings win.
  for (std::string& flag : defaults) arguments.push_back(flag.data());
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  // Initialize has taken out the flags it knows and lowered count, so whatever remains after the
  // program name is an error and nothing is run.
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  PairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
