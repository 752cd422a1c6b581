// Timings of the pure-fluid frame on the Span-Wagner CO2 equation: one
// homogenisation (the vapour pressure at 20 C by the bubble-point engine, each step
// two stable-root searches and two fugacity coefficients), one split at fixed bulk
// volume at 290 K, the two stable-root searches of one state, and one isobaric heat
// capacity. The console output goes to a discarded buffer and the restart question
// is answered "n"; the counter "MPa" reports the pressure found, as a check.
#include <benchmark/benchmark.h>

#include "bench/pure_homogenisation.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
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

// The equation of the selected program with its evaluations counted: its
// pressures and its isochoric heat capacities (the stability test of a root).
long pressures = 0, capacities = 0;
double (*countedPressure)(double, double) = nullptr;
double (*countedCv)(double, double) = nullptr;
double CountedPressure(double TK, double Vcm)
{
    ++pressures;
    return countedPressure(TK, Vcm);
}
double CountedCv(double TK, double Vcm)
{
    ++capacities;
    return countedCv(TK, Vcm);
}
void SelectCounted(Pure::Id id, Pure::Model m)
{
    countedPressure = m.Pressure;
    countedCv = m.Cv;
    m.Pressure = CountedPressure;
    if (m.Cv) m.Cv = CountedCv;
    Pure::Select(Pure::Program{&Pure::Row_Of(id), m});
}
void SelectCountedDidad18() { SelectCounted(Pure::Didad18, Pure::Helmholtz_Model<Helmholtz::Span>()); }

// Stable-root searches at new temperatures: 6 gas, 6 liquid and 6 supercritical
// states of a fluid, each at a temperature of its own, the roots and the
// isotherm forgotten before each (Select), so that each is a whole search; the
// time is that of the 18 searches of one iteration. "evaluations" counts the
// equation's evaluations (pressures and heat capacities) per search,
// "pressures" the pressures alone, and "scan evaluations" those of the search
// that scans each isotherm for its branches first, as it does near the critical
// temperature (the search before the scan could be spared).
struct SearchedState {
    double TK, PMPa;
    int phase;
};
struct NewTemperatures {
    const char* name;
    Pure::Id id;
    Pure::Model model;
    SearchedState states[18];
};
const NewTemperatures kNewTemperatures[] = {
    {"Didad18_CO2", Pure::Didad18, Pure::Helmholtz_Model<Helmholtz::Span>(),
     {{220.1, 0.3, 1}, {240.3, 0.8, 1}, {260.7, 1.5, 1}, {280.2, 3.0, 1}, {295.5, 4.5, 1}, {250.9, 0.05, 1},
      {220.4, 5.0, 2}, {240.6, 10.0, 2}, {260.1, 20.0, 2}, {280.8, 6.0, 2}, {295.2, 8.0, 2}, {230.3, 50.0, 2},
      {310.3, 5.0, 1}, {350.2, 20.0, 1}, {400.1, 10.0, 2}, {500.5, 50.0, 1}, {320.7, 9.0, 2}, {700.2, 100.0, 1}}},
    {"Dazaz14_H2O", Pure::Dazaz14,
     {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84, .Fugacity = Fugacity_Haar84, .Cv = Cv_Haar84},
     {{300.3, 0.002, 1}, {350.1, 0.03, 1}, {400.7, 0.2, 1}, {450.2, 0.8, 1}, {500.9, 2.0, 1}, {600.4, 10.0, 1},
      {300.6, 0.1, 2}, {350.4, 1.0, 2}, {400.2, 10.0, 2}, {450.6, 5.0, 2}, {550.3, 20.0, 2}, {620.1, 30.0, 2},
      {700.3, 10.0, 1}, {800.2, 50.0, 2}, {680.5, 25.0, 1}, {900.7, 100.0, 2}, {1000.1, 1.0, 1}, {750.4, 300.0, 2}}},
    {"Didad19_CH4", Pure::Didad19, Pure::Helmholtz_Model<Helmholtz::Setzmann>(),
     {{100.3, 0.02, 1}, {120.2, 0.1, 1}, {140.6, 0.5, 1}, {160.1, 1.2, 1}, {180.4, 2.5, 1}, {95.7, 0.01, 1},
      {100.6, 1.0, 2}, {120.9, 5.0, 2}, {140.3, 10.0, 2}, {160.8, 3.0, 2}, {180.2, 5.0, 2}, {110.1, 50.0, 2},
      {200.3, 5.0, 1}, {250.1, 10.0, 2}, {300.7, 50.0, 1}, {400.2, 100.0, 2}, {192.5, 5.0, 1}, {600.6, 20.0, 2}}},
    {"Didad22_N2", Pure::Didad22, Pure::Helmholtz_Model<Helmholtz::Jacobsen>(),
     {{70.2, 0.02, 1}, {80.3, 0.1, 1}, {90.6, 0.3, 1}, {100.1, 0.6, 1}, {110.4, 1.2, 1}, {120.7, 2.0, 1},
      {70.6, 1.0, 2}, {80.1, 5.0, 2}, {90.2, 2.0, 2}, {100.7, 10.0, 2}, {110.2, 3.0, 2}, {120.3, 5.0, 2},
      {130.3, 3.0, 1}, {150.2, 10.0, 2}, {200.1, 50.0, 1}, {300.4, 100.0, 2}, {500.7, 20.0, 1}, {128.5, 4.0, 2}}},
};

// Evaluations of the 18 searches of `grid`, each a whole search.
long CountSearches(const NewTemperatures& grid, bool scanOnly)
{
    Pure::Frame::Scan_Only(scanOnly);
    long counted = 0;
    for (const SearchedState& s : grid.states) {
        SelectCounted(grid.id, grid.model);
        pressures = capacities = 0;
        benchmark::DoNotOptimize(Pure::Volume_Search(s.phase, s.TK, s.PMPa));
        counted += pressures + capacities;
    }
    Pure::Frame::Scan_Only(false);
    return counted;
}

void BM_VolumeSearch_NewTemperatures(benchmark::State& state, const NewTemperatures& grid)
{
    long onlyPressures = 0;
    for (auto _ : state) {
        for (const SearchedState& s : grid.states) {
            SelectCounted(grid.id, grid.model);
            benchmark::DoNotOptimize(Pure::Volume_Search(s.phase, s.TK, s.PMPa));
        }
    }
    const double n = std::size(grid.states);
    const long all = CountSearches(grid, false);
    for (const SearchedState& s : grid.states) {
        SelectCounted(grid.id, grid.model);
        pressures = 0;
        Pure::Volume_Search(s.phase, s.TK, s.PMPa);
        onlyPressures += pressures;
    }
    state.counters["evaluations"] = double(all) / n;
    state.counters["pressures"] = double(onlyPressures) / n;
    state.counters["scan evaluations"] = double(CountSearches(grid, true)) / n;
}

const bool newTemperaturesRegistered = [] {
    for (const NewTemperatures& grid : kNewTemperatures)
        benchmark::RegisterBenchmark((std::string("BM_VolumeSearch_NewTemperatures/") + grid.name).c_str(),
                                     BM_VolumeSearch_NewTemperatures, grid)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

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

// The temperature of a vapour pressure (CO2 at 5 MPa, 287.434 K; at 0.6 MPa
// next to the triple point, 220.035 K; at 7.2 MPa next to the critical
// point, 303.067 K), by Newton's method on the isobar, the isotherms scanned
// anew each time; "evaluations" counts its pressures (the fugacities come on
// top), "steps" the temperatures tried and the saturations' steps, "K"
// reports the temperature found.
void BM_Didad18_SaturationTemperature(benchmark::State& state)
{
    const double PMPa = state.range(0) / 1000.0;
    Pure::Frame::Saturation s;
    double TK = 0.0;
    long counted = 0, runs = 0;
    for (auto _ : state) {
        SelectCountedDidad18();
        pressures = 0;
        benchmark::DoNotOptimize(Pure::Frame::Saturation_Temperature(PMPa, &TK, &s));
        counted += pressures;
        ++runs;
    }
    state.counters["K"] = TK;
    state.counters["evaluations"] = double(counted) / double(runs);
    state.counters["steps"] = s.iterations;
}
BENCHMARK(BM_Didad18_SaturationTemperature)->Arg(5000)->Arg(600)->Arg(7200)->Unit(benchmark::kMicrosecond);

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
