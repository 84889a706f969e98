#pragma once

#include <benchmark/benchmark.h>

// What every benchmark program's main ends with, once its own set-up is done: run the
// benchmarks the command line names and report them.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
