// One homogenisation of a pure fluid in the pure-fluid frame, timed: its vapour
// pressure at TK by the bubble-point engine, each step two stable-root searches
// and two fugacity coefficients. `select` selects the program before every run,
// so that no run finds the roots that the frame remembers from the one before. The console output goes to a discarded
// buffer and the restart question is answered "n"; the counter "MPa" reports the
// pressure found, as a check.
#ifndef ROZIZI_BENCH_PURE_HOMOGENISATION_H
#define ROZIZI_BENCH_PURE_HOMOGENISATION_H

#include <benchmark/benchmark.h>

#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"

// The timing loop of the three: one engine call `run(bulk)` per iteration on the pure
// fluid `gas`, after selecting the program; the counter `unit` reports its result.
template <class Run>
void Time_Pure_Engine(benchmark::State& state, void (*select)(), int gas, const char* unit, Run run)
{
    Quiet quiet;
    double bulk[10] = {0.0};
    bulk[gas] = 1.0;
    double result = 0.0;
    for (auto _ : state) {
        select();
        quiet.Next();
        result = run(bulk);
        // By its address: a double handed to DoNotOptimize itself came back from
        // its register constraint (GCC 12) with garbage bits in the counter.
        benchmark::DoNotOptimize(&result);
        benchmark::ClobberMemory();
    }
    state.counters[unit] = result;
}

// `gas`: the fluid's gas code; `EoS`: the program's number for the engine.
inline void Time_Pure_Homogenisation(benchmark::State& state, void (*select)(), int gas, int EoS,
                                     double TK)
{
    Time_Pure_Engine(state, select, gas, "MPa", [&](double* bulk) {
        double Th = TK, Ph = 0.0;
        BubbleDew_Point(Pure::Volume_Fugacity, 1, EoS, 2, 1, bulk, empty, &Th, &Ph, 2);
        return Ph;
    });
}

// The same with the pressure given: the homogenisation temperature at PMPa,
// searched from `firstT` (K); every step asks for both phases at a new
// temperature; `mode` 2 a bubble point, 1 a dew point. The counter "K" reports
// the temperature found.
inline void Time_Pure_Homogenisation_At_Pressure(benchmark::State& state, void (*select)(), int gas,
                                                 int EoS, double PMPa, double firstT, int mode = 2)
{
    Time_Pure_Engine(state, select, gas, "K", [&](double* bulk) {
        double Th = firstT, Ph = PMPa;
        BubbleDew_Point(Pure::Volume_Fugacity, 0, EoS, 2, 1, bulk, empty, &Th, &Ph, mode);
        return Th;
    });
}

// One split at fixed volume: the pressure at which Vbulk (cm3/mol) splits into
// liquid and vapour at TK, from a first pressure Pfirst (MPa) and a first vapour
// fraction of a half. The counter "MPa" reports the pressure found.
inline void Time_Pure_LiquidVapour(benchmark::State& state, void (*select)(), int gas, int EoS, double Vbulk,
                                   double TK, double Pfirst)
{
    Time_Pure_Engine(state, select, gas, "MPa", [&](double* bulk) {
        double P = Pfirst, frac = 0.5;
        LiqVap_Equilibrium(Pure::Volume_Fugacity, EoS, 2, 1, bulk, empty, Vbulk, TK, &P, &frac);
        return P;
    });
}

#endif
