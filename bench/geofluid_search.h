// The timing loop of a geofluid program's stable-root search at one state, shared
// by the geofluid benchmarks; the volume found is shown as a counter. And the
// count of the model's pressure evaluations per search over a grid of states.
#ifndef ROZIZI_BENCH_GEOFLUID_SEARCH_H
#define ROZIZI_BENCH_GEOFLUID_SEARCH_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// Both sides' searches of H2O-CO2 0.9/0.1 and 0.7/0.3 on 13 isotherms 25 K
// apart from TKmin and at 1 to 200 MPa (gas, liquid and supercritical states,
// and sides without a root of their own); the searches keep no volume between
// calls, only the model's parameters of an isotherm. `evaluations` counts the model's
// pressure evaluations (the model's own counter, or Geofluid::Evaluations); the
// counters are their median over the searches ("median": a typical search),
// their mean per search that gave a volume ("found") and per search that gave
// none ("none"), and the share of searches that gave one.
inline void Count_Volume_Searches(benchmark::State& state, Geofluid::SearchFunction search, long (*evaluations)(),
                                  double TKmin = 373.15)
{
    double fluids[2][10] = {{0.9, 0.1}, {0.7, 0.3}};
    const double pressures[] = {1.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0};
    long searches = 0, found = 0, countedFound = 0, countedNone = 0;
    std::vector<long> each;
    for (auto _ : state) {
        for (double* x : fluids)
            for (int i = 0; i < 13; ++i)
                for (double P : pressures)
                    for (int side = 1; side <= 2; ++side) {
                        const double TK = TKmin + 25.0 * i;
                        const long before = evaluations();
                        const double V = search(side, x, TK, P);
                        benchmark::DoNotOptimize(V);
                        ++searches;
                        const long n = evaluations() - before;
                        each.push_back(n);
                        if (V > 0.0) {
                            ++found;
                            countedFound += n;
                        } else {
                            countedNone += n;
                        }
                    }
    }
    const auto mean = [](long n, long of) { return of > 0 ? static_cast<double>(n) / static_cast<double>(of) : 0.0; };
    std::nth_element(each.begin(), each.begin() + each.size() / 2, each.end());
    state.counters["median"] = each.empty() ? 0.0 : static_cast<double>(each[each.size() / 2]);
    state.counters["found"] = mean(countedFound, found);
    state.counters["none"] = mean(countedNone, searches - found);
    state.counters["share"] = mean(found, searches);
}

#endif
