// The timing loop of a geofluid program's stable-root search at one state, shared
// by the geofluid benchmarks; the volume found is shown as a counter. And the
// count of the model's pressure evaluations per search over a grid of states.
#ifndef ROZIZI_BENCH_GEOFLUID_SEARCH_H
#define ROZIZI_BENCH_GEOFLUID_SEARCH_H

#include <benchmark/benchmark.h>

#include "Tavins/Frames/GEOFLUID.h"

inline void Time_Volume_Search(benchmark::State& state, Geofluid::SearchFunction search, int phase, double* xgas,
                               double TK, double PMPa)
{
    double V = 0.0;
    for (auto _ : state) {
        V = search(phase, xgas, TK, PMPa);
        benchmark::DoNotOptimize(V);
    }
    state.counters["cc/mol"] = V;
}

// Both sides' searches of H2O-CO2 0.9/0.1 and 0.7/0.3 at 100 to 400 C and 1 to
// 200 MPa (gas, liquid and supercritical states, and sides without a root of
// their own), each at a temperature of its own, so that no result of an earlier
// search of the same isotherm is at hand. `evaluations` counts the model's
// pressure evaluations (the model's own counter, or Geofluid::Evaluations); the
// counter "evaluations" is their mean per search, "found" the share of searches
// that gave a volume.
inline void Count_Volume_Searches(benchmark::State& state, Geofluid::SearchFunction search, long (*evaluations)(),
                                  double TKmin = 373.15)
{
    double fluids[2][10] = {{0.9, 0.1}, {0.7, 0.3}};
    const double pressures[] = {1.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0};
    long searches = 0, found = 0, counted = 0;
    double shift = 0.0;
    for (auto _ : state) {
        for (double* x : fluids)
            for (int i = 0; i < 13; ++i)
                for (double P : pressures)
                    for (int side = 1; side <= 2; ++side) {
                        // A temperature of its own for each search and pass.
                        shift += 1e-7;
                        const double TK = TKmin + 25.0 * i + shift;
                        const long before = evaluations();
                        const double V = search(side, x, TK, P);
                        counted += evaluations() - before;
                        benchmark::DoNotOptimize(V);
                        ++searches;
                        if (V > 0.0) ++found;
                    }
    }
    state.counters["evaluations"] = static_cast<double>(counted) / static_cast<double>(searches);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(searches);
}

#endif
