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
#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"
#include "Tavins/Frames/PURE_FRAME.h"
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
    Time_Pure_Homogenisation(state, SelectDidad18, 1, 56, 293.15);
}
BENCHMARK(BM_Didad18_Homogenisation)->Unit(benchmark::kMillisecond);

// With the pressure given: the boiling temperature at 5 MPa (14.3 C) from 0 C.
void BM_Didad18_Homogenisation_At_Pressure(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDidad18, 1, 56, 5.0, 273.15);
}
BENCHMARK(BM_Didad18_Homogenisation_At_Pressure)->Unit(benchmark::kMillisecond);

void BM_Didad18_LiquidVapour(benchmark::State& state)
{
    Time_Pure_LiquidVapour(state, SelectDidad18, 1, 56, 100.0, 290.0, 5.0);
}
BENCHMARK(BM_Didad18_LiquidVapour)->Unit(benchmark::kMillisecond);

// Both sides of a two-phase state (vapour and superheated liquid at 280 K, 3 MPa),
// with the scan of the isotherm (selecting the program forgets it).
void BM_Didad18_VolumeSearch(benchmark::State& state)
{
    SelectDidad18();
    for (auto _ : state) {
        SelectDidad18();   // forgets the roots of the last run
        benchmark::DoNotOptimize(Pure::Volume_Search(1, 280.0, 3.0));
        benchmark::DoNotOptimize(Pure::Volume_Search(2, 280.0, 3.0));
    }
}
BENCHMARK(BM_Didad18_VolumeSearch)->Unit(benchmark::kMicrosecond);

// The Span-Wagner CO2 equation with its pressures counted.
long pressures = 0;
double CountedPressure(double TK, double Vcm)
{
    ++pressures;
    return Pressure_Span(TK, Vcm);
}
void SelectCountedDidad18()
{
    Pure::Model m = Pure::Helmholtz_Model<Helmholtz::Span>();
    m.Pressure = CountedPressure;
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad18), m});
}

// Stable-root searches of CO2 at new temperatures: gas, liquid and supercritical
// states, each at a temperature of its own, the roots and the isotherm forgotten
// before each; the time is that of the "searches" of one iteration.
// "evaluations" counts the pressures per search with the scan of the isotherm,
// "root evaluations" those of the search on the branch alone (a second search
// at the same temperature, 0.01 % higher pressure).
struct SearchedState {
    double TK, PMPa;
    int phase;
};
const SearchedState kNewTemperatures[] = {
    {220.1, 0.3, 1}, {240.3, 0.8, 1},  {260.7, 1.5, 1},  {280.2, 3.0, 1},  {295.5, 4.5, 1},  {250.9, 0.05, 1},
    {220.4, 5.0, 2}, {240.6, 10.0, 2}, {260.1, 20.0, 2}, {280.8, 6.0, 2},  {295.2, 8.0, 2},  {230.3, 50.0, 2},
    {310.3, 5.0, 1}, {350.2, 20.0, 1}, {400.1, 10.0, 2}, {500.5, 50.0, 1}, {320.7, 9.0, 2}, {700.2, 100.0, 1}};

void BM_Didad18_VolumeSearch_NewTemperatures(benchmark::State& state)
{
    long searches = 0, counted = 0, rootSearches = 0, rootCounted = 0;
    for (auto _ : state) {
        for (const SearchedState& s : kNewTemperatures) {
            SelectCountedDidad18();
            pressures = 0;
            benchmark::DoNotOptimize(Pure::Volume_Search(s.phase, s.TK, s.PMPa));
            counted += pressures;
            ++searches;
        }
    }
    for (const SearchedState& s : kNewTemperatures) {
        SelectCountedDidad18();
        Pure::Volume_Search(s.phase, s.TK, s.PMPa);
        pressures = 0;
        Pure::Volume_Search(s.phase, s.TK, 1.0001 * s.PMPa);
        rootCounted += pressures;
        ++rootSearches;
    }
    state.counters["evaluations"] = double(counted) / double(searches);
    state.counters["root evaluations"] = double(rootCounted) / double(rootSearches);
    state.counters["searches"] = double(searches) / double(state.iterations());
}
BENCHMARK(BM_Didad18_VolumeSearch_NewTemperatures)->Unit(benchmark::kMicrosecond);

// The vapour pressure of CO2 at 20 C by Newton's method on equal fugacities, the
// isotherm scanned anew each time; "evaluations" counts its pressures (the
// fugacities come on top), "MPa" reports the pressure found.
void BM_Didad18_SaturationPressure(benchmark::State& state)
{
    Pure::Frame::Saturation s;
    long counted = 0, runs = 0;
    for (auto _ : state) {
        SelectCountedDidad18();
        pressures = 0;
        benchmark::DoNotOptimize(Pure::Frame::Saturation_At(293.15, &s));
        counted += pressures;
        ++runs;
    }
    state.counters["MPa"] = s.PMPa;
    state.counters["evaluations"] = double(counted) / double(runs);
    state.counters["Newton steps"] = s.iterations;
}
BENCHMARK(BM_Didad18_SaturationPressure)->Unit(benchmark::kMicrosecond);

// The isobaric heat capacity of the liquid at 20 C, 5 MPa.
void BM_Didad18_Cp(benchmark::State& state)
{
    SelectDidad18();
    const double V = Pure::Volume_Search(2, 293.15, 5.0);
    for (auto _ : state) benchmark::DoNotOptimize(Cp_Span(293.15, V));
}
BENCHMARK(BM_Didad18_Cp)->Unit(benchmark::kMicrosecond);

// The slowest answer files of the grid over first approaches: C2H6 boiling at
// 1.15276e-4 MPa (112.596 K) from 30 K below its triple point, where the engine
// follows the metastable liquid far below the equation's range; CH4 on the Angus
// equation boiling at its triple-point pressure (90.66 K) from 50 K above its
// critical point.
void SelectDidad20() { Pure::Select({&Pure::Row_Of(Pure::Didad20), Pure::Helmholtz_Model<Helmholtz::Friend>()}); }
void SelectDidad21() { Pure::Select({&Pure::Row_Of(Pure::Didad21), Pure::Angus_Model<Angus::Methane>()}); }

void BM_Didad20_Homogenisation_At_Pressure_From_Far_Below(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDidad20, 4, 22, 1.15276e-4, 60.352);
}
BENCHMARK(BM_Didad20_Homogenisation_At_Pressure_From_Far_Below)->Unit(benchmark::kMillisecond);

// A dew point, as the program computes it for the mode typed 1.
void BM_Didad21_Homogenisation_At_Pressure_From_Far_Above(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDidad21, 2, 3, 0.011696, 240.555, 1);
}
BENCHMARK(BM_Didad21_Homogenisation_At_Pressure_From_Far_Above)->Unit(benchmark::kMillisecond);

// The stable-root searches of the programs whose side searches run the model's
// secants side by side: both sides at each state of a grid of four
// temperatures (from near the triple point to above the critical point) and
// four pressures (dilute gas to compressed liquid), the frame forgetting its
// remembered roots before each state. The counter "roots" counts the roots
// found, as a check.
struct Volume_Grid {
    const char* name;
    Pure::Id id;
    Pure::Model model;
    double TK[4], PMPa[4];
};
// A model of the functions the stable-root search calls.
Pure::Model Searched(double (*volume)(double, double, double), const Volume_Secant& secant,
                     double (*pressure)(double, double), double (*cv)(double, double))
{
    return {.Volume = volume, .Secant = &secant, .Pressure = pressure, .Cv = cv};
}
const Volume_Grid volumeGrids[] = {
    {"Didad17", Pure::Didad17, Searched(Volume_Angus76, Angus76_Volume_Secant, Pressure_Angus76, Cv_Angus76),
     {223.15, 260.0, 290.0, 320.0}, {0.5, 3.0, 6.0, 30.0}},
    {"Didad21", Pure::Didad21, Pure::Angus_Model<Angus::Methane>(), {95.0, 150.0, 185.0, 220.0}, {0.1, 1.0, 4.0, 30.0}},
    {"Didad25", Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>(), {70.0, 100.0, 120.0, 150.0}, {0.1, 1.0, 3.0, 30.0}},
    {"Didad29", Pure::Didad29, Searched(Volume_Haar78, Haar78_Volume_Secant, Pressure_Haar78, Cv_Haar78),
     {200.0, 300.0, 390.0, 450.0}, {0.01, 1.0, 5.0, 50.0}},
};

void BM_Pure_VolumeSearch(benchmark::State& state, const Volume_Grid& grid)
{
    const Pure::Program program{&Pure::Row_Of(grid.id), grid.model};
    int roots = 0;
    for (auto _ : state) {
        roots = 0;
        for (double TK : grid.TK) {
            for (double PMPa : grid.PMPa) {
                Pure::Select(program);
                for (int phase : {1, 2}) roots += Pure::Volume_Search(phase, TK, PMPa) > 0.0;
            }
        }
    }
    state.counters["roots"] = roots;
}

const bool volumeGridsRegistered = [] {
    for (const Volume_Grid& grid : volumeGrids)
        benchmark::RegisterBenchmark((std::string("BM_Pure_VolumeSearch/") + grid.name).c_str(), BM_Pure_VolumeSearch,
                                     grid)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
