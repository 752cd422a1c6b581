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

// One search, repeated; its result shown as a counter named by its unit.
template <class Search>
void Time_Search(benchmark::State& state, const char* unit, Search search)
{
    double x = 0.0;
    for (auto _ : state) {
        x = search();
        benchmark::DoNotOptimize(x);
    }
    state.counters[unit] = x;
}

void BM_Haar84TemperatureWithoutRoot(benchmark::State& state)
{
    Time_Search(state, "K", [] { return Temperature_Haar84(300.0, 500.0, 200.0); });
}
BENCHMARK(BM_Haar84TemperatureWithoutRoot)->Unit(benchmark::kMillisecond);

void BM_JacobsenVolumeWandering(benchmark::State& state)
{
    Time_Search(state, "cm3/mol", [] { return Volume_Jacobsen(883.0, 78.0, 0.88); });
}
BENCHMARK(BM_JacobsenVolumeWandering)->Unit(benchmark::kMillisecond);

} // namespace
