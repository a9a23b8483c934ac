#pragma once
// Runs benchmarks that each time a path the editor takes beside its floor
// (see SideBySide.h), and may take one argument, the number of items. After
// the usual table comes one of ratios to the floor, of the median times and of
// each counter X the benchmark also reports for its floor as floor_X, and of
// the growth per item between the smallest and the largest argument.
namespace bench {

// Runs the registered benchmarks with these defaults, which the command line
// may override: 5 repetitions, interleaved at random, aggregates only.
int RunPairedBenchmarks(int argc, char** argv);

}  // namespace bench
