// Entry point of every benchmark program: the global state gets its
// load-time values before the first benchmark runs, as in the program.
#include "model/Globals.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    InitializeGlobals();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
