// The timing loop of a geofluid program's stable-root search at one state, shared
// by the geofluid benchmarks; the volume found is shown as a counter.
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

#endif
