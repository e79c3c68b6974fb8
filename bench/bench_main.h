// The main of a benchmark program that builds state of its own: the dummy video driver unless the
// environment names one, the benchmarks named on the command line, then what they shared let go
// (temporary folders go with it).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

template <class Cleanup>
int Main(int argc, char** argv, Cleanup cleanup) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  cleanup();
  return 0;
}

}  // namespace bench
