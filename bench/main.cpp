#include "support/TestDevice.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Qt's application must end before the static objects do.
    Testing::startQt();
    benchmark::RunSpecifiedBenchmarks();
    Testing::stopQt();
    benchmark::Shutdown();
    return 0;
}
