// Timings of Didad15's stable-root search on the Anderko-Pitzer equation for a
// brine of 10 mass% NaCl and 5 mass% KCl with 10 % CO2: the liquid side, and
// the vapour side at a state without a vapour, where all 54 starts of the
// model's secant search fail before the isotherm's branch is followed; and the
// molar volume of procedure (1) there, both roots with the pure components and
// salts of their excess molar volume. The counter "Vcm" reports the volume.
#include <benchmark/benchmark.h>

#include "Tavins/Didad15/FUGACITY.h"

namespace {

double gas[10] = {0.859624, 0.1};
double salt[10] = {0.0294428, 0.010933};

void BM_Didad15LiquidSide(benchmark::State& state) {
    double V = 0.0;
    for (auto _ : state) benchmark::DoNotOptimize(V = Didad15::Volume_Search(2, gas, salt, 573.15, 50.0));
    state.counters["Vcm"] = V;
}
BENCHMARK(BM_Didad15LiquidSide)->Unit(benchmark::kMicrosecond);

void BM_Didad15VapourSideWithoutVapour(benchmark::State& state) {
    double V = 0.0;
    for (auto _ : state) benchmark::DoNotOptimize(V = Didad15::Volume_Search(1, gas, salt, 573.15, 50.0));
    state.counters["Vcm"] = V;
}
BENCHMARK(BM_Didad15VapourSideWithoutVapour)->Unit(benchmark::kMillisecond);

void BM_Didad15MolarVolumeProcedure(benchmark::State& state) {
    double V = 0.0;
    for (auto _ : state) {
        for (int side : {1, 2}) {
            V = Didad15::Volume_Search(side, gas, salt, 573.15, 50.0);
            for (int i = 0; i < 2; ++i) {
                double pure[10] = {}, none[10] = {};
                pure[i] = 1.0;
                benchmark::DoNotOptimize(Didad15::Volume_Search(side, pure, none, 573.15, 50.0));
                benchmark::DoNotOptimize(Didad15::Volume_Search(side, none, pure, 573.15, 50.0));
            }
        }
    }
    state.counters["Vcm"] = V;
}
BENCHMARK(BM_Didad15MolarVolumeProcedure)->Unit(benchmark::kMillisecond);

}  // namespace
