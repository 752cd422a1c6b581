// Timings of Didad6 on the Kerrick and Jacobs (1981) equation: the split of
// pure H2O of bulk 100 cc/mol at 100 C from a first pressure of 300 MPa (the
// answer file `1 0 0 7 100 100 300 7 0.5 n`), where the vapour branch falls
// short of the engine's pressures and every vapour-side search gives the
// liquid's root; that vapour-side search alone, and one pressure of an H2O-CO2
// fluid.
#include <benchmark/benchmark.h>

#include "Equation_of_state/KERRICK.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "bench/geofluid_search.h"

namespace {

double water[10] = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double ninety[10] = {0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_Didad6_SplitFrom300MPa(benchmark::State& state)
{
    for (auto _ : state) {
        const Lvequil::Result r =
            Lvequil::Solve_LiqVap(Didad6::Volume_Fugacity, 36, 2, 1, water, empty, 100.0, 373.15, 300.0, 7.0);
        benchmark::DoNotOptimize(r.PMPa);
        state.counters["steps"] = r.iterations;
    }
}
BENCHMARK(BM_Didad6_SplitFrom300MPa)->Unit(benchmark::kMillisecond);

// The pressure evaluations per stable-root search over a grid of states at
// 325 to 625 C (see Count_Volume_Searches): those of the searches' scans and
// checks, not those of the model's own secant.
void BM_Didad6_SearchEvaluations(benchmark::State& state)
{
    Count_Volume_Searches(state, Didad6::Volume_Search, Geofluid::Evaluations, 598.15);
}
BENCHMARK(BM_Didad6_SearchEvaluations)->Unit(benchmark::kMillisecond);

void BM_Didad6_VapourSideWithoutVapour(benchmark::State& state)
{
    Time_Volume_Search(state, Didad6::Volume_Search, 1, water, 373.15, 300.0);
}
BENCHMARK(BM_Didad6_VapourSideWithoutVapour)->Unit(benchmark::kMillisecond);

// The dew point of H2O-CO2 0.9/0.1 at 20 MPa from 200 C (the answer file
// `0.9 0.1 0 6 1 20 200 0 n`): some 650 callback pairs, whose vapour-side
// searches near 586 K find no vapour of their own.
void BM_Didad6_DewAt20MPa(benchmark::State& state)
{
    for (auto _ : state) {
        const long before = Geofluid::Evaluations();
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(Didad6::Volume_Fugacity, 0, 36, 2, 1, ninety, empty, 473.15, 20.0, 1);
        benchmark::DoNotOptimize(r.TK);
        state.counters["K"] = r.TK;
        state.counters["evaluations"] = static_cast<double>(Geofluid::Evaluations() - before);
    }
}
BENCHMARK(BM_Didad6_DewAt20MPa)->Unit(benchmark::kMillisecond);

// One of its liquid-side searches: water with 0.02 % CO2 at 200 C and 20 MPa.
void BM_Didad6_LiquidSideOfNearlyPureWater(benchmark::State& state)
{
    static double x[10] = {0.999808, 0.000192, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Time_Volume_Search(state, Didad6::Volume_Search, 2, x, 473.2, 20.0);
}
BENCHMARK(BM_Didad6_LiquidSideOfNearlyPureWater)->Unit(benchmark::kMicrosecond);

void BM_Didad6_Pressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Kerrick(ninety, 623.15, 40.0));
}
BENCHMARK(BM_Didad6_Pressure);

}  // namespace
