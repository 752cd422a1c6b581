// Timings of the shared secant search on its longest model searches: a
// Lee-Kesler volume search whose simple fluid has no liquid root (CO2 at
// 280 K and 0.1 MPa, below its vapour pressure, searched from the liquid
// side), where the residual never crosses zero and the search stops once it
// no longer comes closer to it; and the Jacobsen N2 volume search from the
// vapour side at 78 K and 0.88 MPa, which crosses zero about the unstable
// stretch of the isotherm, wanders for some 2,700 damped steps and ends
// without a root.
#include <benchmark/benchmark.h>

#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/LEE.h"

namespace {

void BM_LeeKeslerVolumeWithoutLiquidRoot(benchmark::State& state)
{
    double x[10] = {0.0, 1.0};
    double V = 0.0;
    for (auto _ : state) {
        V = Volume_Lee(15.0, x, 280.0, 0.1);
        benchmark::DoNotOptimize(V);
    }
    state.counters["cm3/mol"] = V;
}
BENCHMARK(BM_LeeKeslerVolumeWithoutLiquidRoot)->Unit(benchmark::kMillisecond);

void BM_JacobsenVolumeWandering(benchmark::State& state)
{
    double V = 0.0;
    for (auto _ : state) {
        V = Volume_Jacobsen(883.0, 78.0, 0.88);
        benchmark::DoNotOptimize(V);
    }
    state.counters["cm3/mol"] = V;
}
BENCHMARK(BM_JacobsenVolumeWandering)->Unit(benchmark::kMillisecond);

} // namespace
