// Timings of the Lee-Kesler fluid of one gas: its critical temperature, its
// saturation at a temperature (CO2 far from and next to its critical point,
// H2 with its negative acentric factor) and the temperature of a vapour
// pressure, as Didad7's homogenisation of a one-gas fluid runs them.
#include <benchmark/benchmark.h>

#include "Equation_of_state/LEE.h"

namespace {

// A new isotherm for each iteration: the temperature moved by a micro-kelvin
// per iteration over a cycle of 64, so that the model's kept loops do not
// hold the one asked.
double NewTemperature(double TK, long iteration) { return TK - 1e-6 * static_cast<double>(iteration % 64); }

void CriticalTemperature(benchmark::State& state)
{
    double co2[10] = {0, 1};
    for (auto _ : state) benchmark::DoNotOptimize(Critical_Temperature_Lee(co2));
}
BENCHMARK(CriticalTemperature);

// The saturation at TK (kelvin) of the gas of code `gas`.
void SaturationAt(benchmark::State& state, int gas, double TK)
{
    double x[10] = {};
    x[gas] = 1.0;
    long k = 0;
    for (auto _ : state) {
        Lee_Saturation s;
        benchmark::DoNotOptimize(Saturation_Lee(x, NewTemperature(TK, k++), &s));
    }
}
BENCHMARK_CAPTURE(SaturationAt, CO2_20C, 1, 293.15);
BENCHMARK_CAPTURE(SaturationAt, CO2_31_0486C, 1, 304.1986);
BENCHMARK_CAPTURE(SaturationAt, H2_minus250C, 7, 23.15);

// The temperature at which the vapour pressure of CO2 is 5 MPa, from the
// triple point up to the critical point.
void TemperatureOfVapourPressure(benchmark::State& state)
{
    double co2[10] = {0, 1};
    for (auto _ : state) {
        Lee_Saturation s;
        benchmark::DoNotOptimize(Saturation_Temperature_Lee(co2, 5.0, 216.58, &s));
    }
}
BENCHMARK(TemperatureOfVapourPressure);

}  // namespace
