// Timings of the shared secant search on its longest model searches: the
// temperature of water at 500 MPa and 200 cm3/mol on Haar-Gallagher-Kell from
// 300 K, a search of up to 10000 steps whose residual never crosses zero, which
// stops once it no longer comes closer to it; and the Jacobsen N2 volume search
// from the vapour side at 78 K and 0.88 MPa, which crosses zero about the
// unstable stretch of the isotherm, wanders for some 2,700 damped steps and
// ends without a root.
#include <benchmark/benchmark.h>

#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/HAAR84.h"

namespace {

void BM_Haar84TemperatureWithoutRoot(benchmark::State& state)
{
    double T = 0.0;
    for (auto _ : state) {
        T = Temperature_Haar84(300.0, 500.0, 200.0);
        benchmark::DoNotOptimize(T);
    }
    state.counters["K"] = T;
}
BENCHMARK(BM_Haar84TemperatureWithoutRoot)->Unit(benchmark::kMillisecond);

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
