// Timings of the CO2 equation of Didad17, whose every pressure runs the radius
// search of the linear model: one pressure near the critical point, one
// stable-root search from each side (liquid and vapour at 290 K, 6 MPa), one
// molar volume search of the model, and one homogenisation (the vapour
// pressure at 280 K by the bubble-point engine, each step two stable-root
// searches and two fugacity coefficients). The console output goes to a
// discarded buffer and the restart question is answered "n"; the counter "MPa"
// reports the pressure found, as a check.
#include <benchmark/benchmark.h>

#include "bench/pure_homogenisation.h"

#include "Equation_of_state/ANGUS76.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/console_capture.h"

namespace {

void SelectDidad17()
{
    Pure::Model m;
    m.Volume = Volume_Angus76;
    m.Secant = &Angus76_Volume_Secant;
    m.Pressure = Pressure_Angus76;
    m.Temperature = Temperature_Angus76;
    m.Fugacity = Fugacity_Angus76;
    m.Cv = Cv_Angus76;   // the frame's test of a root's thermal stability
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad17), m});
}

// One pressure of the equation, repeated.
void Pressure_At(benchmark::State& state, double TK, double Vcm)
{
    double P = 0.0;
    for (auto _ : state) {
        P = Pressure_Angus76(TK, Vcm);
        benchmark::DoNotOptimize(P);
    }
    state.counters["MPa"] = P;
}

void BM_Angus76_Pressure(benchmark::State& state) { Pressure_At(state, 306.0, 110.0); }
BENCHMARK(BM_Angus76_Pressure)->Unit(benchmark::kMicrosecond);

// The liquid at 223 K, outside the linear model (every volume search of the
// homogenisation below evaluates it hundreds of times).
void BM_Angus76_Pressure_Liquid(benchmark::State& state) { Pressure_At(state, 223.0, 38.0); }
BENCHMARK(BM_Angus76_Pressure_Liquid)->Unit(benchmark::kMicrosecond);

void BM_Angus76_Volume(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Volume_Angus76(120.0, 306.0, 7.5));
}
BENCHMARK(BM_Angus76_Volume)->Unit(benchmark::kMicrosecond);

void BM_Didad17_VolumeSearch(benchmark::State& state)
{
    SelectDidad17();
    for (auto _ : state) {
        SelectDidad17();   // forgets the roots of the last run
        benchmark::DoNotOptimize(Pure::Volume_Search(1, 290.0, 6.0));
        benchmark::DoNotOptimize(Pure::Volume_Search(2, 290.0, 6.0));
    }
}
BENCHMARK(BM_Didad17_VolumeSearch)->Unit(benchmark::kMicrosecond);

void BM_Didad17_Homogenisation(benchmark::State& state)
{
    Time_Pure_Homogenisation(state, SelectDidad17, 1, 2, 280.0);
}
BENCHMARK(BM_Didad17_Homogenisation)->Unit(benchmark::kMillisecond);

// A slow answer file of the grid (5 1 5 -50 0 n): the dew temperature at 5 MPa
// (14.44 C) from -50 C, where every liquid search at the low temperatures runs
// through some twenty restarts of the model's own search.
void BM_Didad17_Homogenisation_At_Pressure_From_Below(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDidad17, 1, 2, 5.0, 223.15, 1);
}
BENCHMARK(BM_Didad17_Homogenisation_At_Pressure_From_Below)->Unit(benchmark::kMillisecond);

// The split at the critical volume 3.6 K above the triple point from a first
// pressure of twice the critical one: the slowest split of the answer-file grid.
void BM_Didad17_LiquidVapour(benchmark::State& state)
{
    Time_Pure_LiquidVapour(state, SelectDidad17, 1, 2, 94.4, 220.972, 14.765);
}
BENCHMARK(BM_Didad17_LiquidVapour)->Unit(benchmark::kMillisecond);

}  // namespace
