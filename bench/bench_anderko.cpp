// Timings of the Anderko-Pitzer equation on a fluid of all five species (H2O,
// CO2, CH4, NaCl, KCl), where the perturbation term sums every ordered tuple of
// up to five species: one pressure, one volume search and one evaluation of the
// fugacities. The counter "Vcm" reports the volume found, as a check.
#include <benchmark/benchmark.h>

#include "Equation_of_state/ANDERKO.h"

namespace {

double gas[10] = {0.6, 0.2, 0.05};
double salt[10] = {0.1, 0.05};

void BM_AnderkoPressure(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_Anderko(gas, salt, 1000.0, 50.0));
}
BENCHMARK(BM_AnderkoPressure);

void BM_AnderkoVolume(benchmark::State& state) {
    const double P = Pressure_Anderko(gas, salt, 1000.0, 50.0);
    double V = 0.0;
    for (auto _ : state) benchmark::DoNotOptimize(V = Volume_Anderko(60.0, gas, salt, 1000.0, P));
    state.counters["Vcm"] = V;
}
BENCHMARK(BM_AnderkoVolume)->Unit(benchmark::kMicrosecond);

void BM_AnderkoFugacity(benchmark::State& state) {
    const double P = Pressure_Anderko(gas, salt, 1000.0, 50.0);
    for (auto _ : state) Fugacity_Anderko(1, gas, salt, 1000.0, P, 50.0);
}
BENCHMARK(BM_AnderkoFugacity)->Unit(benchmark::kMicrosecond);

}  // namespace
