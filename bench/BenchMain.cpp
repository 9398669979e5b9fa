// The benchmarks run the screens: their services are listed beside the rules' own.
#include <benchmark/benchmark.h>

#include "app/ServiceTable.h"
#include "frame/ServiceRegistry.h"
#include "rules/RulesServices.h"

int main(int argc, char** argv) {
    ServiceRegistry::StartRun({&RegisterRulesServices, &RegisterScreenServices});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
