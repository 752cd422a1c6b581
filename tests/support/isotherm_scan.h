// Test support for the stable-root searches of the geofluid programs: the
// mechanically stable roots of an isotherm P(V) = PMPa, found by a fine scan
// of the model's pressure and bisection, each marked as a vapour or a liquid
// phase. Shares no code with the searches it checks.
#ifndef ROZIZI_TESTS_SUPPORT_ISOTHERM_SCAN_H
#define ROZIZI_TESTS_SUPPORT_ISOTHERM_SCAN_H

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace IsothermScan {

struct Root { double V; bool vapour, liquid; };

// The roots on a grid from Vmin to Vmax (cm3/mol) in steps of the factor
// `ratio`. Volumes below the model's smallest one, where it gives a pressure
// of 0, are passed over, and so is a first stretch of rising pressure (below
// the equation's range). Where the isotherm has a loop, its vapour spinodal
// is the first volume with dP/dV >= 0 met coming from large volumes and its
// liquid spinodal the first met coming from the liquid; a root is a vapour
// above the vapour spinodal, a liquid below the liquid spinodal, and every
// stable root of an isotherm without a loop is both.
inline std::vector<Root> Stable_Roots(const std::function<double(double)>& P, double PMPa,
                                      double Vmin, double Vmax, double ratio)
{
    std::vector<double> grid, p;
    for (double V = Vmin; V < Vmax; V *= ratio) {
        const double q = P(V);
        if (q == 0.0 && grid.empty()) continue;
        grid.push_back(V);
        p.push_back(q);
    }
    const std::size_t n = grid.size();
    if (n < 2) return {};

    double high = 0.0, low = 0.0;   // spinodals
    for (std::size_t i = n - 1; i > 0; --i)
        if (p[i] >= p[i - 1]) { high = grid[i]; break; }
    std::size_t start = 0;
    while (start + 1 < n && p[start + 1] >= p[start]) ++start;
    for (std::size_t i = start; i + 1 < n; ++i)
        if (p[i + 1] >= p[i]) { low = grid[i]; break; }
    const bool loop = high > 0.0 && low > grid[start] && low < high;

    std::vector<Root> roots;
    for (std::size_t i = start; i + 1 < n; ++i) {
        const double f0 = p[i] - PMPa, f1 = p[i + 1] - PMPa;
        if ((f0 > 0.0) == (f1 > 0.0) || !(f0 > 0.0)) continue;   // stable roots only
        double a = grid[i], b = grid[i + 1];
        for (int it = 0; it < 200; ++it) {
            const double m = 0.5 * (a + b);
            (P(m) - PMPa > 0.0 ? a : b) = m;
        }
        const double V = 0.5 * (a + b);
        roots.push_back({V, !loop || V > high, !loop || V < low});
    }
    return roots;
}

// What a stable-root search must give on an isotherm: from the vapour side
// the largest vapour root, from the liquid side the smallest liquid root (0
// where the isotherm has none).
struct Sides { double vapour = 0.0, liquid = 0.0; };
inline Sides Expected(const std::vector<Root>& roots)
{
    Sides s;
    for (const Root& r : roots) {
        if (r.vapour) s.vapour = r.V;
        if (r.liquid && s.liquid == 0.0) s.liquid = r.V;
    }
    return s;
}

// Whether V is a phase of the isotherm: a vapour or a liquid root, to 1e-7.
inline bool Is_Phase(const std::vector<Root>& roots, double V)
{
    for (const Root& r : roots)
        if ((r.vapour || r.liquid) && std::fabs(V - r.V) <= 1e-7 * r.V) return true;
    return false;
}

}  // namespace IsothermScan

#endif
