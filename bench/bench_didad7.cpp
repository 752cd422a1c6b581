// Timings of Didad7 on the Lee-Kesler equation: the homogenisations (bubble
// points) of a four-component H2O-CO2-CH4-N2 fluid, of a trace of water in
// hydrogen that has none, of pure CO2 and of CO2-CH4
// through the program's fugacity function, one mixture volume search and one
// stable-root search from each side, one set of fugacity coefficients, the
// pressure of the search's stability test and the test itself, the callback
// next to a critical point, and a pressure at a typed volume. The engine's
// console output goes to a discarded buffer and its restart question is
// answered "n".
#include <benchmark/benchmark.h>

#include "Console/CONSOLE.h"
#include "Equation_of_state/LEE.h"
#include "Equation_of_state/REDLICH.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"

// The Lee-Kesler equation evaluates each fluid's terms with one exponential
// (its compressibility factor, or its slope): the calls of exp that a search
// makes count its evaluations of the equation. The benchmark links with exp
// wrapped (bench/CMakeLists.txt) so that each call passes through here.
extern "C" double __real_exp(double x);
long expCalls = 0;
extern "C" double __wrap_exp(double x)
{
    ++expCalls;
    return __real_exp(x);
}

namespace {

// A new isotherm for each iteration of a timing loop: the temperature moved by
// a micro-kelvin per iteration over a cycle of 64, so that neither the
// program's store of its last searches nor the model's kept isotherms hold the
// state asked (each keeps at most four), and every iteration runs a search.
double NewTemperature(double TK, long iteration) { return TK + 1e-6 * static_cast<double>(iteration % 64); }

// The equation's evaluations per iteration of a timing loop, from the calls of
// exp counted since `before`.
void Evaluations(benchmark::State& state, long before)
{
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(expCalls - before), benchmark::Counter::kAvgIterations);
}

double fluid[10] = {0.1, 0.6, 0.2, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_HomogenisationFourGases(benchmark::State& state)
{
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double T = 253.15, P = 0.0;   // -20 degrees C, into the liquid
        BubbleDew_Point(Didad7::Volume_Fugacity, 1, 39, 2, 1, fluid, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_HomogenisationFourGases)->Unit(benchmark::kMillisecond);

// A trace of water in hydrogen two kelvin above the critical point of the
// model's hydrogen (-238.0163 C): no bubble point. Following the curve up from
// below, the search meets substitutions that go round a cycle of three states;
// each ends once it has come round, where it once spent its 3,000 steps.
double traceOfWater[10] = {1e-6 / 1.000001, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0 / 1.000001, 0.0, 0.0};

void BM_NoBubblePointOfATraceOfWaterInHydrogen(benchmark::State& state)
{
    Quiet quiet;
    const long before = expCalls;
    for (auto _ : state) {
        quiet.Next();
        double T = -238.0163 + 273.15, P = 0.0;
        BubbleDew_Point(Didad7::Volume_Fugacity, 1, 39, 2, 1, traceOfWater, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
    }
    Evaluations(state, before);
}
BENCHMARK(BM_NoBubblePointOfATraceOfWaterInHydrogen)->Unit(benchmark::kMillisecond)->Iterations(1);

// One stable-root search from each side at -20 C and 10 MPa, on a new isotherm
// each time.
void BM_StableRootSearch(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const long before = expCalls;
    long i = 0;
    for (auto _ : state) {
        double V = Didad7::Volume_Search(side, fluid, NewTemperature(253.15, i++), 10.0);
        benchmark::DoNotOptimize(V);
        state.counters["cc/mol"] = V;
    }
    Evaluations(state, before);
}
BENCHMARK(BM_StableRootSearch)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FugacityCoefficients(benchmark::State& state)
{
    const double V = Didad7::Volume_Search(2, fluid, 253.15, 10.0);
    for (auto _ : state) {
        Fugacity_Lee(2, fluid, 253.15, 10.0, V);
        benchmark::DoNotOptimize(CO2.Coefficient[2]);
    }
}
BENCHMARK(BM_FugacityCoefficients)->Unit(benchmark::kMicrosecond);

// The program's fugacity callback of the liquid (2) and then the vapour (1),
// each a search on a new isotherm (the program keeps its last two searches and
// would otherwise give back its stored copy).
void Time_Callback(benchmark::State& state, double* gas, double TK, double PMPa)
{
    const long before = expCalls;
    long i = 0;
    for (auto _ : state) {
        const double T = NewTemperature(TK, i++);
        benchmark::DoNotOptimize(Didad7::Volume_Fugacity(39, 2, gas, empty, T, PMPa));
        benchmark::DoNotOptimize(Didad7::Volume_Fugacity(39, 1, gas, empty, T, PMPa));
    }
    Evaluations(state, before);
}

// The fugacity callback of both phases of CO2-CH4 0.6/0.4 at -30 C and 5 MPa:
// each runs the stable-root search, whose stability test used to search the
// pressure at V + 1e-5 cc/mol by nested secant searches.
double co2ch4[10] = {0.0, 0.6, 0.4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_FugacityCallbackCO2CH4(benchmark::State& state) { Time_Callback(state, co2ch4, 243.15, 5.0); }
BENCHMARK(BM_FugacityCallbackCO2CH4)->Unit(benchmark::kMillisecond);

// One volume search of the mixture (the simple and the reference fluid's
// volumes, searched side by side) on a new isotherm: CO2-CH4 0.6/0.4 at -30 C
// from a liquid-side start (Arg 15 cc/mol) at 5 MPa, where it finds the
// liquid, and from a vapour-side start (Arg 800) at 1 MPa, where it finds the
// vapour. `evaluations` counts the equation's evaluations of both fluids.
void BM_VolumeSearch(benchmark::State& state)
{
    const double first = static_cast<double>(state.range(0));
    const double PMPa = first > 150.0 ? 1.0 : 5.0;
    const long before = expCalls;
    long i = 0;
    for (auto _ : state) {
        const double V = Volume_Lee(first, co2ch4, NewTemperature(243.15, i++), PMPa);
        benchmark::DoNotOptimize(V);
        state.counters["cc/mol"] = V;
    }
    Evaluations(state, before);
}
BENCHMARK(BM_VolumeSearch)->Arg(15)->Arg(800)->Unit(benchmark::kMicrosecond);

// The stability test of the stable-root search: the pressure 1e-5 cc/mol above
// the volume that the search finds for CO2-CH4 0.6/0.4 at -30 C and 5 MPa,
// searched from 5 MPa. From the liquid side (Arg 2, 55.339 cc/mol) it is
// 4.99999 MPa; at the root that the vapour side's search once took (Arg 1,
// 137.569 cc/mol; the mixture has no vapour at 5 MPa) the scan finds no pair of
// the two fluids that is a state of the mixture there, and gives 0.
double StabilityTestVolume(int side)
{
    return side == 1 ? 137.569041 : Didad7::Volume_Search(side, co2ch4, 243.15, 5.0);
}

void BM_StabilityTest(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const double V = StabilityTestVolume(side);
    for (auto _ : state) {
        const double P = Pressure_Lee(5.0, co2ch4, 243.15, V + 1e-5);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_StabilityTest)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same stability test as the search now asks it: whether the pressure
// 1e-5 cc/mol above the root reaches 5 MPa (below from the liquid side, no
// pressure at the other volume).
void BM_StabilityTestReaches(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const double V = StabilityTestVolume(side);
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Lee_Side(5.0, co2ch4, 243.15, V + 1e-5));
}
BENCHMARK(BM_StabilityTestReaches)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The fugacity callback of both phases of CO2-CH4 0.9/0.1 next to the
// mixture's critical point (295.34 K, 8 MPa, 80.6 cc/mol from either side),
// where the bubble point at 8 MPa lies and the engine calls it most.
double co2ch4near[10] = {0.0, 0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_FugacityCallbackNearCritical(benchmark::State& state) { Time_Callback(state, co2ch4near, 295.34, 8.0); }
BENCHMARK(BM_FugacityCallbackNearCritical)->Unit(benchmark::kMicrosecond);

// The pressure of pure CO2 at 31 C and 94 cc/mol, next to its critical point,
// from the Redlich-Kwong pressure as Didad7's procedure (2) starts it: 7.36992 MPa,
// where the simple fluid's vapour and the reference fluid's liquid interpolate to
// that volume.
double co2[10] = {0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_PressureCO2NearCritical(benchmark::State& state)
{
    for (auto _ : state) {
        const double P = Pressure_Lee(Pressure_Redlich(co2, 304.15, 94.0), co2, 304.15, 94.0);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_PressureCO2NearCritical)->Unit(benchmark::kMillisecond);

// Homogenisations into the liquid with the temperature given: pure CO2 at 20 C
// (the model's vapour pressure, 5.66749 MPa) and CO2-CH4 0.9/0.1 at 250 K (its
// bubble point).
double co2ch4bubble[10] = {0.0, 0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

void BM_Homogenisation(benchmark::State& state)
{
    double* fluid = state.range(0) == 0 ? co2 : co2ch4bubble;
    const double TK = state.range(0) == 0 ? 293.15 : 250.0;
    Quiet quiet;
    for (auto _ : state) {
        quiet.Next();
        double T = TK, P = 0.0;
        BubbleDew_Point(Didad7::Volume_Fugacity, 1, 39, 2, 1, fluid, empty, &T, &P, 2);
        benchmark::DoNotOptimize(P);
        state.counters["MPa"] = P;
    }
}
BENCHMARK(BM_Homogenisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
