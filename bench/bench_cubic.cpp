// Timings of the cubic mixture models (Peng-Robinson, Soave, Redlich-Kwong with
// the rules of Chueh and Prausnitz, plain Redlich-Kwong): one volume (both roots,
// as the volume procedure and the engine's callbacks ask them), one pressure and
// one set of fugacity coefficients of a four-gas fluid in the two-phase region,
// where the cubic has three real roots.
#include <benchmark/benchmark.h>

#include "Equation_of_state/CHUEH.h"
#include "Equation_of_state/PENG.h"
#include "Equation_of_state/REDLICH.h"
#include "Equation_of_state/SOAVE.h"

namespace {

// H2O, CO2, CH4, N2 (gas codes 0 to 3), at 250 K and 3 MPa.
double fluid[10] = {0.05, 0.6, 0.3, 0.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
const double TK = 250.0;
const double PMPa = 3.0;

using VolumeFunction = double (*)(int, double*, double, double);
using PressureFunction = double (*)(double*, double, double);
using FugacityFunction = void (*)(int, double*, double, double, double);

void Volume(benchmark::State& state, VolumeFunction volume)
{
    for (auto _ : state) {
        double V = volume(2, fluid, TK, PMPa) + volume(0, fluid, TK, PMPa);
        benchmark::DoNotOptimize(V);
    }
}

void Pressure(benchmark::State& state, VolumeFunction volume, PressureFunction pressure)
{
    const double V = volume(2, fluid, TK, PMPa);
    for (auto _ : state) {
        double P = pressure(fluid, TK, V);
        benchmark::DoNotOptimize(P);
    }
}

void Fugacity(benchmark::State& state, VolumeFunction volume, FugacityFunction fugacity)
{
    const double V = volume(0, fluid, TK, PMPa);
    for (auto _ : state) {
        fugacity(2, fluid, TK, PMPa, V);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(Volume, Peng, Volume_Peng);
BENCHMARK_CAPTURE(Volume, Soave, Volume_Soave);
BENCHMARK_CAPTURE(Volume, Chueh, Volume_Chueh);
BENCHMARK_CAPTURE(Volume, Redlich, Volume_Redlich);
BENCHMARK_CAPTURE(Pressure, Peng, Volume_Peng, Pressure_Peng);
BENCHMARK_CAPTURE(Pressure, Soave, Volume_Soave, Pressure_Soave);
BENCHMARK_CAPTURE(Pressure, Chueh, Volume_Chueh, Pressure_Chueh);
BENCHMARK_CAPTURE(Pressure, Redlich, Volume_Redlich, Pressure_Redlich);
BENCHMARK_CAPTURE(Fugacity, Peng, Volume_Peng, Fugacity_Peng);
BENCHMARK_CAPTURE(Fugacity, Soave, Volume_Soave, Fugacity_Soave);
BENCHMARK_CAPTURE(Fugacity, Chueh, Volume_Chueh, Fugacity_Chueh);

}  // namespace
