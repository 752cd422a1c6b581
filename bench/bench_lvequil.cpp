// Timings of the liquid-vapour engine on a ten-gas fluid whose fugacity function
// is Raoult's law (liquid coefficient Psat/P, vapour coefficient 1): one bubble
// point searched in pressure, and one split at fixed bulk volume; and of one
// bubble point of a CO2-CH4 fluid on the Peng-Robinson equation, where each step
// solves the cubic and the fugacity coefficients of both phases. The console
// output goes to a discarded buffer and the restart question is answered "n";
// the counter "MPa" reports the pressure found, as a check that the run converged.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/PENG.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Vivor3/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"

namespace {

// Saturation pressures at 300 K (MPa) of the ten stand-in components.
const double kPsat300[10] = {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 10.0, 12.0};
constexpr double kB = 1500.0;

double RaoultFugacity(int, int phase, double* x, double*, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    for (int i = 0; i < 10; ++i) {
        double psat = kPsat300[i] * std::exp(kB / 300.0 - kB / TK);
        double phi = phase == 2 ? psat / PMPa : 1.0;
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * x[i] * PMPa);
    }
    return phase == 2 ? 40.0 : 2000.0;
}

double bulk[10] = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};

void BM_BubblePointTenGases(benchmark::State& state)
{
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double T = 300.0, P = 1.0;
        BubbleDew_Point(RaoultFugacity, 1, 39, 2, 1, bulk, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_BubblePointTenGases)->Unit(benchmark::kMicrosecond);

void BM_SplitTenGases(benchmark::State& state)
{
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double P = 3.0, Fvap = 0.5;
        LiqVap_Equilibrium(RaoultFugacity, 12, 2, 1, bulk, empty, 500.0, 300.0, &P, &Fvap);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_SplitTenGases)->Unit(benchmark::kMicrosecond);

// The callback of the Peng-Robinson program: largest root for the vapour slot 1,
// smallest for the liquid.
double PengFugacity(int, int phase, double* x, double*, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double V = Volume_Peng(phase == 1 ? 2 : 0, x, TK, PMPa);
    Fugacity_Peng(phase, x, TK, PMPa, V);
    return V;
}

void BM_BubblePointPengRobinsonCO2CH4(benchmark::State& state)
{
    Quiet quiet;
    double fluid[10] = {0.0, 0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (auto _ : state) {
        quiet.Next();
        double T = 253.15, P = 0.0;  // -20 degrees C
        BubbleDew_Point(PengFugacity, 1, 43, 2, 1, fluid, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_BubblePointPengRobinsonCO2CH4)->Unit(benchmark::kMicrosecond);

// One bubble or dew point search per iteration, between the liquid (2) and the
// vapour (1); the counters report its result: "K", "MPa", "steps" and "solved".
void Time_BubbleDew(benchmark::State& state, Fugacity_Function func, int EoS, const double* fluid, int methode,
                    double TK, double PMPa, int mode)
{
    for (auto _ : state) {
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(func, methode, EoS, 2, 1, fluid, empty, TK, PMPa, mode);
        benchmark::DoNotOptimize(&r);
        state.counters["K"] = r.TK;
        state.counters["MPa"] = r.PMPa;
        state.counters["steps"] = r.iterations;
        state.counters["solved"] = r.status == Lvequil::Status::Solved ? 1.0 : 0.0;
    }
}

// The temperature at a given pressure through the solver (no console), CO2-CH4
// 0.9/0.1 on Peng-Robinson at 5 MPa: the bubble point from -5 C, where the secant
// from the first temperature converges and its result is checked by the round
// trip; the bubble point from -10 C and the dew point from -20 C, where the
// secant ends on another split and the point is found along the curve from the
// first temperature. The counter "K" reports the temperature found.
void BM_PressureGivenPengRobinsonCO2CH4(benchmark::State& state)
{
    const double fluid[10] = {0.0, 0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const double firstK = 273.15 + double(state.range(0));
    const int mode = int(state.range(1));
    Time_BubbleDew(state, PengFugacity, 43, fluid, 0, firstK, 5.0, mode);
}
BENCHMARK(BM_PressureGivenPengRobinsonCO2CH4)
    ->Args({-5, 2})
    ->Args({-10, 2})
    ->Args({-20, 1})
    ->Unit(benchmark::kMicrosecond);

// Single searches through the solver, one row each: the fluid, the model, the
// mode of the search and the given temperature or pressure. The counters report
// the temperature ("K") or pressure ("MPa") found, and "solved".
struct SolverCase {
    const char* name;
    Fugacity_Function func;
    int EoS;
    double fluid[10];
    int methode;   // 1 temperature given, 0 pressure given
    double TK, PMPa;
    int mode;      // 2 bubble, 1 dew
    benchmark::TimeUnit unit;
};
const SolverCase kSolverCases[] = {
    // CO2-CH4 0.9/0.1 on Peng-Robinson, dew pressure at 296.818 K, some 0.12 K
    // below the cricondentherm, where the secant from the Raoult start ends on
    // a single state and no substitution at that temperature converges: the dew
    // curve is followed from 1 K below (7.8 MPa).
    {"BM_DewPressureNearCricondenthermPengRobinson", PengFugacity, 43, {0.0, 0.9, 0.1}, 1, 296.818028, 0.0, 1,
     benchmark::kMicrosecond},
    // CO2-CH4 0.5/0.5 on Soave, bubble temperature at 6 MPa from -50 C, where the
    // first secant creeps towards a split whose phases merge and gives way to the
    // bubble curve (220.644 K).
    {"BM_BubbleTemperatureAfterCreepSoave", Vivor3::Volume_Fugacity, 55, {0.0, 0.5, 0.5}, 0, 223.15, 6.0, 2,
     benchmark::kMicrosecond},
    // H2O-CO2 0.9/0.1 on Duan, Moller and Weare (1996), bubble temperature at
    // 50 MPa from 250 C, which the model does not have: the search along the curve
    // checks a dozen temperatures with the engine's temperature-given search,
    // whose pressure jumps over decades there, before it says "No solution".
    {"BM_NoBubbleTemperatureDuan96", Didad10::Volume_Fugacity, 18, {0.9, 0.1}, 0, 523.15, 50.0, 2,
     benchmark::kMillisecond},
    // C2H6-CO 0.66/0.34 on Lee-Kesler, bubble temperature at 12 MPa from -200 C,
    // above the bubble curve's maximum (10.6 MPa near 265 K): the walk along the
    // curve turns there and ends where the pressure falls away from 12 MPa, not
    // down the curve to 27 K ("No solution").
    {"BM_NoBubbleTemperatureAboveTheCurvesMaximumLeeKesler", Didad7::Volume_Fugacity, 39,
     {0.0, 0.0, 0.0, 0.0, 0.66, 0.0, 0.0, 0.0, 0.0, 0.34}, 0, 73.15, 12.0, 2, benchmark::kMillisecond},
    // H2O-CO2 0.9/0.1 on Duan, Moller and Weare (1992), bubble temperature at
    // 150 MPa from 300 C: the secant ends at 489.093 K, and the walk back along
    // the curve towards the first temperature finds the nearer crossing at
    // 500.715 K beyond a dip and a jump of the curve.
    {"BM_NearerBubbleTemperatureBeyondADipDuan92", Didad9::Volume_Fugacity, 17, {0.9, 0.1}, 0, 573.15, 150.0, 2,
     benchmark::kMillisecond},
};

const bool solverCasesRegistered = [] {
    for (const SolverCase& k : kSolverCases)
        benchmark::RegisterBenchmark(k.name, [&k](benchmark::State& state) {
            Time_BubbleDew(state, k.func, k.EoS, k.fluid, k.methode, k.TK, k.PMPa, k.mode);
        })->Unit(k.unit);
    return true;
}();

}  // namespace
