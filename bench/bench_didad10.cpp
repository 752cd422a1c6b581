// Timings of Didad10 on the Duan, Moller and Weare (1996) equation for
// H2O-CO2 fluids at 250 C: the homogenisation (bubble point) at the given
// temperature through the program's fugacity function, one stable-root search
// from each side, and one pressure. Every pressure evaluation used to form the
// mixture's well depth and diameter anew; the volume searches that never
// converge used to run to their 3000th step. The engine's console output goes
// to a discarded buffer and its restart question is answered "n".
#include <benchmark/benchmark.h>

#include "Equation_of_state/DUAN96.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "bench/geofluid_search.h"
#include "tests/support/console_capture.h"

namespace {

double ninety[10] = {0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double water95[10] = {0.95, 0.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
const double TK = 523.15;   // 250 degrees C

void BM_Didad10_HomogenisationAtTemperature(benchmark::State& state)
{
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double T = TK, P = 10.0;
        const long before = Duan96_Evaluations();
        BubbleDew_Point(Didad10::Volume_Fugacity, 1, 18, 2, 1, ninety, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
        state.counters["evaluations"] = static_cast<double>(Duan96_Evaluations() - before);
    }
}
BENCHMARK(BM_Didad10_HomogenisationAtTemperature)->Unit(benchmark::kMillisecond);

void BM_Didad10_StableRootSearch(benchmark::State& state)
{
    Time_Volume_Search(state, Didad10::Volume_Search, static_cast<int>(state.range(0)), water95, TK, 10.0);
}
BENCHMARK(BM_Didad10_StableRootSearch)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The liquid side of H2O-CO2 0.9/0.1 at 187.2 C and 325 MPa, a state the
// pressure-given bubble point at 20 MPa from 250 C asks about 1,700 times: every
// one of the 50 starts wanders about the top of the isotherm's loop (30 MPa)
// without reaching the liquid root at 12.2 cc/mol, which the branch of the
// isotherm then gives.
void BM_Didad10_LiquidSideWithoutStartRoot(benchmark::State& state)
{
    Time_Volume_Search(state, Didad10::Volume_Search, 2, ninety, 460.372, 325.0);
}
BENCHMARK(BM_Didad10_LiquidSideWithoutStartRoot)->Unit(benchmark::kMicrosecond);

// The pressure-given bubble point of H2O-CO2 0.9/0.1 at 50 MPa from 250 C
// (the answer file `0.9 0.1 0 0 0 0 0 0 6 1 50 250 1 n`), which ends without
// a solution after some 6,400 callback pairs: its liquid-side searches at
// 30-1,000 MPa near 440-545 K mostly find no root from their starts, and its
// vapour side is asked at pressures down to 1e-300 MPa.
void BM_Didad10_BubbleAt50MPaWithoutSolution(benchmark::State& state)
{
    for (auto _ : state) {
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(Didad10::Volume_Fugacity, 0, 18, 2, 1, ninety, empty,
                                                           523.15, 50.0, 2);
        benchmark::DoNotOptimize(r.TK);
    }
}
BENCHMARK(BM_Didad10_BubbleAt50MPaWithoutSolution)->Unit(benchmark::kMillisecond)->Iterations(3);

// One of that run's liquid-side searches: 187.2 C and 71.6 MPa, where the
// first start wanders for 2,400 steps and the second finds the root at
// 12.39 cc/mol; and one at 166.3 C and 77.3 MPa, where all 50 starts fail
// (1,800 steps each) and the liquid branch gives 11.28 cc/mol.
void BM_Didad10_LiquidSideSecondStart(benchmark::State& state)
{
    Time_Volume_Search(state, Didad10::Volume_Search, 2, ninety, 460.372, 71.63);
}
BENCHMARK(BM_Didad10_LiquidSideSecondStart)->Unit(benchmark::kMicrosecond);

void BM_Didad10_LiquidSideEveryStartFails(benchmark::State& state)
{
    Time_Volume_Search(state, Didad10::Volume_Search, 2, ninety, 439.446, 77.336196233302644);
}
BENCHMARK(BM_Didad10_LiquidSideEveryStartFails)->Unit(benchmark::kMicrosecond);

// The model's pressure evaluations per stable-root search over a grid of
// states (see Count_Volume_Searches).
void BM_Didad10_SearchEvaluations(benchmark::State& state)
{
    Count_Volume_Searches(state, Didad10::Volume_Search, Duan96_Evaluations);
}
BENCHMARK(BM_Didad10_SearchEvaluations)->Unit(benchmark::kMillisecond);

void BM_Didad10_Pressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Duan96(water95, TK, 30.0));
}
BENCHMARK(BM_Didad10_Pressure);

}  // namespace
