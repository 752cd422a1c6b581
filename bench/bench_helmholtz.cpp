// Timings of the Span-Wagner CO2 equation through the shared Helmholtz module:
// one secant volume search at given temperature and pressure (vapour, liquid
// and supercritical states), one pressure, one evaluation of both parts with
// all their derivatives (the speed of sound needs every one of them), and one
// basic function of the residual part.
#include <benchmark/benchmark.h>

#include "Equation_of_state/SPAN.h"

namespace {

struct StartAndState {
    double first, TK, PMPa;
};

// Start volumes as the pure-fluid frame offers them (cm3/mol).
constexpr StartAndState kVapour = {7000.0, 280.0, 3.0};
constexpr StartAndState kLiquid = {50.0, 280.0, 10.0};
constexpr StartAndState kSupercritical = {200.0, 350.0, 20.0};

void VolumeSearch(benchmark::State& state, StartAndState s)
{
    double V = 0.0;
    for (auto _ : state) {
        V = Volume_Span(s.first, s.TK, s.PMPa);
        benchmark::DoNotOptimize(V);
    }
    state.counters["cm3/mol"] = V;
}
BENCHMARK_CAPTURE(VolumeSearch, Vapour, kVapour)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VolumeSearch, Liquid, kLiquid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VolumeSearch, Supercritical, kSupercritical)->Unit(benchmark::kMicrosecond);

// A property at a liquid state: the pressure needs the residual part's
// delta-derivative alone; the speed of sound needs both parts with every
// derivative.
void Property(benchmark::State& state, double (*property)(double TK, double Vcm))
{
    double V = 60.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(V);
        benchmark::DoNotOptimize(property(290.0, V));
    }
}
BENCHMARK_CAPTURE(Property, Pressure, Pressure_Span)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(Property, FullEvaluation, Sound_Span)->Unit(benchmark::kNanosecond);

void BM_Span_ResidualSelector(benchmark::State& state)
{
    double delta = 1.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(delta);
        benchmark::DoNotOptimize(AResidual_Span(4, 1.05, delta));
    }
}
BENCHMARK(BM_Span_ResidualSelector)->Unit(benchmark::kNanosecond);

}  // namespace
