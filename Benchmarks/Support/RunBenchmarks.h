#pragma once

#include <benchmark/benchmark.h>

// Runs the program's registered benchmarks; called from main once the program has made the Qt
// application object its benchmarks need. An argument that neither Qt nor Google Benchmark took
// fails the run rather than being ignored, so a mistyped filter does not measure everything.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
