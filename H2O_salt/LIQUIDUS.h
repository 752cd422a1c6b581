// Searches on the liquidus surfaces of a ternary chloride system H2O-NaCl-X, shared by
// the correlation sets that describe each solid's liquidus by an empirical surface
// (Hall and Sterner in VIRGINIA, Naden in NADEN).
//
// A surface gives the total salinity (mass% of NaCl + X in the solution) that is in
// equilibrium with the solid of a phase field at a temperature (K) and a NaCl mass
// fraction of the salts. Each search is a secant search of the core (RootSectant,
// accuracy 1e-12, at most 100 steps) on a residual built from the surface.
//
// The surface functions write their split of the total into the Salt records, and the
// programs read the cotectic total from there. The searches try many values, so what
// the records hold after a search is set by the search's own last call, never by the
// path it took: the split of the surface's total at the value returned (at the
// unclamped root of a cotectic), or no salt (0 and 0) when there is no result.
#ifndef ROZIZI_H2O_SALT_LIQUIDUS_H
#define ROZIZI_H2O_SALT_LIQUIDUS_H

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

// Total mass% on the liquidus of `field` at TK for the NaCl fraction Wt_ratio, with its
// split written into the two salts' Weight fields. A field without a solid gives 0.
using Liquidus_Surface = double (*)(int field, double TK, double Wt_ratio);

namespace Liquidus {

// Field code of no solid: its surface is 0 everywhere.
constexpr int No_Solid = 0;

// No result: the records hold no salt, not what the last trial of a search left.
template <Liquidus_Surface Surface>
void No_Salt()
{
    Surface(No_Solid, 0.0, 0.0);
}

// Residual of Melting_Temperature: the surface's total at the trial temperature and the
// solution's own NaCl fraction, minus the solution's total. f[0] holds the field.
template <Liquidus_Surface Surface>
double Melting_Residual(double temp, double* /*nix1*/, double* f, double Wt_NaCl, double Wt_other)
{
    const double wt = Wt_NaCl + Wt_other;
    if (!(wt > 0.0)) return 0.0;
    return Surface(static_cast<int>(f[0]), temp, Wt_NaCl / wt) - wt;
}

// Temperature (K) at which the solid of `field` melts last in a solution of Wt_NaCl and
// Wt_other mass%, searched from first + 1 and first - 1 K; 0.0 for no salt or a failed
// search.
template <Liquidus_Surface Surface>
double Melting_Temperature(int field, double first, double Wt_NaCl, double Wt_other)
{
    double f[1] = {static_cast<double>(field)};
    const double wt = Wt_NaCl + Wt_other;
    const double TK = wt > 0.0 ? RootSectant(Melting_Residual<Surface>, first + 1.0, first - 1.0,
                                             empty, f, Wt_NaCl, Wt_other, 1e-12, 100)
                               : 0.0;
    if (TK > 0.0)
        Surface(field, TK, Wt_NaCl / wt);
    else
        No_Salt<Surface>();
    return TK;
}

// Residual of Cotectic_Ratio: the total of the first solid's surface minus that of the
// second, at TK and the trial NaCl fraction; fields = {first, second}. The second
// surface is evaluated last, so its split stays in the records.
template <Liquidus_Surface Surface>
double Cotectic_Residual(double ratio, double* /*nix*/, double* fields, double TK, double /*nix2*/)
{
    if (!(TK > 0.0)) return 0.0;
    const double first = Surface(static_cast<int>(fields[0]), TK, ratio);
    return first - Surface(static_cast<int>(fields[1]), TK, ratio);
}

// NaCl fraction of the liquid on the cotectic of the solids `first` and `second` at TK,
// where their two surfaces give the same total; searched from 0.525 and 0.475 and
// clamped to 0..1. Afterwards the records hold the split of the second surface's total
// at the root found, before clamping (the cotectic total). 0.0 for TK <= 0 (no liquid)
// and when the search fails, with no salt in the records.
template <Liquidus_Surface Surface>
double Cotectic_Ratio(int first, int second, double TK)
{
    const double start = 0.5;
    double fields[2] = {static_cast<double>(first), static_cast<double>(second)};
    double result = 0.0;
    if (TK > 0.0)
        result = RootSectant(Cotectic_Residual<Surface>, 1.05 * start, 0.95 * start, empty, fields,
                             TK, 0.0, 1e-12, 100);
    if (result > 0.0)
        Surface(second, TK, result);
    else
        No_Salt<Surface>();
    if (result > 1.0) result = 1.0;
    if (result < 0.0) result = 0.0;
    return result;
}

// Residual of Final_Ratio (lever rule): the total on the straight line through the
// solid (Rs, Wts) and the cotectic liquid (Rc, Wtc) at the trial NaCl fraction, minus
// the liquidus total of the last-melting field at TK. rw = {Rc, Wtc, Rs, Wts}.
template <Liquidus_Surface Surface>
double Lever_Residual(double ratio, double* /*nix*/, double* rw, double TK, double field0)
{
    const double Rc = rw[0], Wtc = rw[1], Rs = rw[2], Wts = rw[3];
    if (!(TK > 0.0) || Rc == Rs) return 0.0;
    const double frac = (ratio - Rs) / (Rc - Rs);
    const double total = (1.0 - frac) * Wts + frac * Wtc;
    return total - Surface(static_cast<int>(field0), TK, ratio);
}

// Bulk NaCl fraction of an inclusion whose last solid (`field`; NaCl fraction Rs, salt
// content Wts mass%) melts at TK, by the lever rule between that solid and the cotectic
// liquid (Rc, Wtc): the bulk lies on the straight line through both and on the liquidus
// of `field` at TK. Searched from 1.05 and 0.95 times the mean of Rc and Rs (kept within
// 0..1); not clamped. When Rc = Rs the line is one of constant ratio and the result is
// Rc; 0 when Wts and Wtc are both 0; 0.0 for TK <= 0 (no liquid) and when the search
// fails. Afterwards the records hold the split of the liquidus total of `field` at TK
// and the bulk ratio found; no salt when there is none.
template <Liquidus_Surface Surface>
double Final_Ratio(int field, double TK, double Rc, double Wtc, double Rs, double Wts)
{
    const double first = (Rc + Rs) * 0.5;
    double rw[4] = {Rc, Wtc, Rs, Wts};
    double result = 0.0;
    bool found = false;
    if (Wts == 0.0 && Wtc == 0.0) {
        result = 0.0;
    } else if (Rc == Rs) {
        result = Rc;
        found = true;
    } else if (TK > 0.0) {
        double x1 = 1.05 * first;
        if (x1 > 1.0) x1 = 1.0;
        double x2 = 0.95 * first;
        if (x2 < 0.0) x2 = 0.0;
        result = RootSectant(Lever_Residual<Surface>, x1, x2, empty, rw, TK,
                             static_cast<double>(field), 1e-12, 100);
        found = result > 0.0;
    }
    if (found)
        Surface(field, TK, result);
    else
        No_Salt<Surface>();
    return result;
}

}  // namespace Liquidus

#endif
