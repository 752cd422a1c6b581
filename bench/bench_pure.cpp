// Timings of the pure-fluid frame on the Span-Wagner CO2 equation: one
// homogenisation (the vapour pressure at 20 C by the bubble-point engine, each step
// two stable-root searches and two fugacity coefficients), one split at fixed bulk
// volume at 290 K, the two stable-root searches of one state, and one isobaric heat
// capacity. The console output goes to a discarded buffer and the restart question
// is answered "n"; the counter "MPa" reports the pressure found, as a check.
#include <benchmark/benchmark.h>

#include "bench/pure_homogenisation.h"

#include <iostream>
#include <sstream>
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/console_capture.h"

namespace {

void SelectDidad18()
{
    Pure::Model m;
    m.Volume = Volume_Span;
    m.Pressure = Pressure_Span;
    m.Temperature = Temperature_Span;
    m.Fugacity = Fugacity_Span;
    m.Cp = Cp_Span;
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad18), m});
}

void BM_Didad18_Homogenisation(benchmark::State& state)
{
    SelectDidad18();
    Time_Pure_Homogenisation(state, 1, 56, 293.15);
}
BENCHMARK(BM_Didad18_Homogenisation)->Unit(benchmark::kMillisecond);

// With the pressure given: the boiling temperature at 5 MPa (14.3 C) from 0 C.
void BM_Didad18_Homogenisation_At_Pressure(benchmark::State& state)
{
    SelectDidad18();
    Time_Pure_Homogenisation_At_Pressure(state, 1, 56, 5.0, 273.15);
}
BENCHMARK(BM_Didad18_Homogenisation_At_Pressure)->Unit(benchmark::kMillisecond);

void BM_Didad18_LiquidVapour(benchmark::State& state)
{
    SelectDidad18();
    Quiet quiet;
    double bulk[10] = {0.0};
    bulk[1] = 1.0;
    double P = 0.0;
    for (auto _ : state) {
        quiet.Next();
        P = 5.0;
        double frac = 0.5;
        LiqVap_Equilibrium(Pure::Volume_Fugacity, 56, 2, 1, bulk, empty, 100.0, 290.0, &P, &frac);
        benchmark::DoNotOptimize(frac);
    }
    state.counters["MPa"] = P;
}
BENCHMARK(BM_Didad18_LiquidVapour)->Unit(benchmark::kMillisecond);

// Both sides of a two-phase state (vapour and superheated liquid at 280 K, 3 MPa).
void BM_Didad18_VolumeSearch(benchmark::State& state)
{
    SelectDidad18();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pure::Volume_Search(1, 280.0, 3.0));
        benchmark::DoNotOptimize(Pure::Volume_Search(2, 280.0, 3.0));
    }
}
BENCHMARK(BM_Didad18_VolumeSearch)->Unit(benchmark::kMicrosecond);

// The isobaric heat capacity of the liquid at 20 C, 5 MPa.
void BM_Didad18_Cp(benchmark::State& state)
{
    SelectDidad18();
    const double V = Pure::Volume_Search(2, 293.15, 5.0);
    for (auto _ : state) benchmark::DoNotOptimize(Cp_Span(293.15, V));
}
BENCHMARK(BM_Didad18_Cp)->Unit(benchmark::kMicrosecond);

}  // namespace
