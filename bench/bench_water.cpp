// Timings of the water program Dazaz14 on the Haar-Gallagher-Kell equation: the
// two stable-root searches of one state (liquid and metastable vapour at 25 C and
// 0.1 MPa), one homogenisation (the vapour pressure at 100 C by the bubble-point
// engine) and one property item (the isobaric heat capacity of the liquid). The
// console output goes to a discarded buffer and the restart question is answered
// "n"; the counter "MPa" reports the pressure found, as a check.
#include <benchmark/benchmark.h>

#include "bench/pure_homogenisation.h"

#include "Equation_of_state/HAAR84.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/console_capture.h"

namespace {

void SelectDazaz14()
{
    Pure::Model m;
    m.Volume = Volume_Haar84;
    m.Pressure = Pressure_Haar84;
    m.Temperature = Temperature_Haar84;
    m.Fugacity = Fugacity_Haar84;
    m.Cv = Cv_Haar84;   // the frame's test of a root's thermal stability
    m.Cp = Cp_Haar84;
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Dazaz14), m});
}

void BM_Dazaz14_VolumeSearch(benchmark::State& state)
{
    SelectDazaz14();
    for (auto _ : state) {
        SelectDazaz14();   // forgets the roots of the last run
        benchmark::DoNotOptimize(Pure::Volume_Search(1, 298.15, 0.1));
        benchmark::DoNotOptimize(Pure::Volume_Search(2, 298.15, 0.1));
    }
}
BENCHMARK(BM_Dazaz14_VolumeSearch)->Unit(benchmark::kMicrosecond);

void BM_Dazaz14_Homogenisation(benchmark::State& state)
{
    Time_Pure_Homogenisation(state, SelectDazaz14, 0, 26, 373.15);
}
BENCHMARK(BM_Dazaz14_Homogenisation)->Unit(benchmark::kMillisecond);

// With the pressure given: the boiling temperature at 10 MPa (311.0 C) from 250 C.
void BM_Dazaz14_Homogenisation_At_Pressure(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDazaz14, 0, 26, 10.0, 523.15);
}
BENCHMARK(BM_Dazaz14_Homogenisation_At_Pressure)->Unit(benchmark::kMillisecond);

// The slowest answer file of the grid (5 1 0.1 400 0 n): the dew temperature at
// 0.1 MPa (99.632 C) from 400 C, where the engine follows the curve down some 300 K,
// some 10,000 fugacity calls of one volume search each.
void BM_Dazaz14_Homogenisation_At_Pressure_From_Far_Above(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDazaz14, 0, 26, 0.1, 673.15, 1);
}
BENCHMARK(BM_Dazaz14_Homogenisation_At_Pressure_From_Far_Above)->Unit(benchmark::kMillisecond);

void BM_Dazaz14_Cp(benchmark::State& state)
{
    SelectDazaz14();
    const double V = Pure::Volume_Search(2, 298.15, 0.1);
    for (auto _ : state) benchmark::DoNotOptimize(Cp_Haar84(298.15, V));
}
BENCHMARK(BM_Dazaz14_Cp)->Unit(benchmark::kMicrosecond);

// One pressure of the liquid (what a volume search evaluates a hundred times).
void BM_Haar84_Pressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Haar84(298.15, 18.07));
}
BENCHMARK(BM_Haar84_Pressure)->Unit(benchmark::kNanosecond);

// With the pressure given: the boiling temperature at the triple-point pressure
// 0.000611657 MPa from 1 K below the critical point, the slowest answer file of
// the grid.
void BM_Dazaz14_Homogenisation_At_Triple_Pressure(benchmark::State& state)
{
    Time_Pure_Homogenisation_At_Pressure(state, SelectDazaz14, 0, 26, 0.000611657, 646.126);
}
BENCHMARK(BM_Dazaz14_Homogenisation_At_Triple_Pressure)->Unit(benchmark::kMillisecond);

}  // namespace
