// Timings of Didad9 on the Duan, Moller and Weare (1992) equation: the
// homogenisation (bubble point) and the liquid-vapour split of an H2O-CO2
// fluid at 300 C through the program's fugacity function, whose every call
// runs a stable-root search of nested secant searches; one stable-root search
// from each side, and one pressure of a fluid of two and of four gases (the
// mixing sums run over up to 4096 terms). The engine's console output goes to
// a discarded buffer and its restart question is answered "n".
#include <benchmark/benchmark.h>

#include "Equation_of_state/DUAN92.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "bench/geofluid_search.h"
#include "tests/support/console_capture.h"

namespace {

double fluid[10] = {0.95, 0.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double four[10] = {0.4, 0.3, 0.2, 0.0, 0.0, 0.1, 0.0, 0.0, 0.0, 0.0};
const double TK = 573.15;   // 300 degrees C

// The engine's bubble point of `x` at a given temperature, from the start pressure P0.
void Bubble_Point(benchmark::State& state, double* x, double TK0, double P0)
{
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double T = TK0, P = P0;
        const long before = Duan92_Evaluations();
        BubbleDew_Point(Didad9::Volume_Fugacity, 1, 17, 2, 1, x, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
        state.counters["evaluations"] = static_cast<double>(Duan92_Evaluations() - before);
    }
}

void BM_Homogenisation(benchmark::State& state) { Bubble_Point(state, fluid, TK, 10.0); }
BENCHMARK(BM_Homogenisation)->Unit(benchmark::kMillisecond);

void BM_LiquidVapourSplit(benchmark::State& state)
{
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double P = 10.0, Frac = 0.5;
        LiqVap_Equilibrium(Didad9::Volume_Fugacity, 17, 2, 1, fluid, empty, 100.0, TK, &P, &Frac);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_LiquidVapourSplit)->Unit(benchmark::kMillisecond);

// The model's pressure evaluations per stable-root search over a grid of
// states (see Count_Volume_Searches).
void BM_SearchEvaluations(benchmark::State& state)
{
    Count_Volume_Searches(state, Didad9::Volume_Search, Duan92_Evaluations);
}
BENCHMARK(BM_SearchEvaluations)->Unit(benchmark::kMillisecond);

void BM_StableRootSearch(benchmark::State& state)
{
    Time_Volume_Search(state, Didad9::Volume_Search, static_cast<int>(state.range(0)), fluid, TK, 10.0);
}
BENCHMARK(BM_StableRootSearch)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// H2O-CO2 0.9/0.1 at 0 C: at 22.2 MPa the isotherm's vapour branch ends at its
// spinodal far below that pressure, so the vapour side has no root of its own
// and gives the liquid's, the fluid's one state there, at once (the later
// starts, which mostly wander about the top of the loop, are not run).
double aqueous[10] = {0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_StableRootSearchWithoutVapourRoot(benchmark::State& state)
{
    Time_Volume_Search(state, Didad9::Volume_Search, 1, aqueous, 273.15, 22.2147);
}
BENCHMARK(BM_StableRootSearchWithoutVapourRoot)->Unit(benchmark::kMillisecond);

// The bubble point of that fluid at 0 C, which the model does not have: the
// engine's whole search up to its "No solution".
void BM_HomogenisationWithoutSolution(benchmark::State& state) { Bubble_Point(state, aqueous, 273.15, 0.0); }
BENCHMARK(BM_HomogenisationWithoutSolution)->Unit(benchmark::kMillisecond)->Iterations(2);

// The dew point of H2O-CO2 0.7/0.3 at 50 MPa from 200 C (the answer file
// `0.7 0.3 0 0 6 1 50 200 0 n`), whose vapour-side searches of the liquid's
// composition run all their starts without a root of their own.
void BM_DewAt50MPa(benchmark::State& state)
{
    static double x[10] = {0.7, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (auto _ : state) {
        const long before = Geofluid::Evaluations();
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(Didad9::Volume_Fugacity, 0, 17, 2, 1, x, empty, 473.15, 50.0, 1);
        benchmark::DoNotOptimize(r.TK);
        state.counters["K"] = r.TK;
        state.counters["evaluations"] = static_cast<double>(Geofluid::Evaluations() - before);
    }
}
BENCHMARK(BM_DewAt50MPa)->Unit(benchmark::kMillisecond);

// The splits of the answer files `0.9 0.1 0 0 7 3 1 250 3 ...` (bulk 3 cc/mol
// at 1 C from 250 MPa, vapour fraction 3) and `0.9 0.1 0 0 7 100 100 250 3 ...`
// (bulk 100 cc/mol at 100 C): the engine's iterate goes to where one phase has
// no volume, and each such call runs every start of the side search.
void Split(benchmark::State& state, double Vbulk, double Tlv)
{
    for (auto _ : state) {
        const Lvequil::Result r = Lvequil::Solve_LiqVap(Didad9::Volume_Fugacity, 17, 2, 1, aqueous, empty, Vbulk, Tlv,
                                                        250.0, 3.0);
        benchmark::DoNotOptimize(r.PMPa);
        state.counters["steps"] = r.iterations;
    }
}
void BM_SplitFromAboveTheVapour(benchmark::State& state) { Split(state, 3.0, 274.15); }
BENCHMARK(BM_SplitFromAboveTheVapour)->Unit(benchmark::kMillisecond);
void BM_SplitAt100C(benchmark::State& state) { Split(state, 100.0, 373.15); }
BENCHMARK(BM_SplitAt100C)->Unit(benchmark::kMillisecond);

void BM_Pressure(benchmark::State& state)
{
    double* x = state.range(0) == 2 ? fluid : four;
    for (auto _ : state) {
        double P = Pressure_Duan92(x, TK, 50.0);
        benchmark::DoNotOptimize(P);
    }
}
BENCHMARK(BM_Pressure)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
