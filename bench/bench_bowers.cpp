// Timings of Bowers-Helgeson's H2O-CO2 model: one volume (the largest root of
// its cubic), one pressure and one set of fugacity coefficients of H2O-CO2
// 0.7/0.3 at 300 C and 50 MPa, as a search evaluates them on one isotherm, and
// the pressure as a temperature search evaluates it, at a new temperature each
// time.
#include <benchmark/benchmark.h>

#include "Equation_of_state/BOWERS.h"

namespace {

double fluid[10] = {0.7, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
double salt[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
const double TK = 573.15;
const double PMPa = 50.0;

void Volume(benchmark::State& state)
{
    for (auto _ : state) {
        double V = Volume_Bowers(2, fluid, salt, TK, PMPa);
        benchmark::DoNotOptimize(V);
    }
}

void Pressure(benchmark::State& state)
{
    const double V = Volume_Bowers(2, fluid, salt, TK, PMPa);
    for (auto _ : state) {
        double P = Pressure_Bowers(fluid, salt, TK, V);
        benchmark::DoNotOptimize(P);
    }
}

void PressureNewTemperature(benchmark::State& state)
{
    const double V = Volume_Bowers(2, fluid, salt, TK, PMPa);
    double T = TK;
    for (auto _ : state) {
        T = T == TK ? TK + 1.0 : TK;
        double P = Pressure_Bowers(fluid, salt, T, V);
        benchmark::DoNotOptimize(P);
    }
}

void Fugacity(benchmark::State& state)
{
    const double V = Volume_Bowers(2, fluid, salt, TK, PMPa);
    for (auto _ : state) {
        Fugacity_Bowers(2, fluid, salt, TK, PMPa, V);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(Volume);
BENCHMARK(Pressure);
BENCHMARK(PressureNewTemperature);
BENCHMARK(Fugacity);

}  // namespace
