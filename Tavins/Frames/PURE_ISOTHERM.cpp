// The isotherm of a pure fluid: the scan for its liquid and vapour branches
// and spinodals (and its stable middle stretches next to the critical point),
// the equation's critical point, and the root on a branch by secant steps in
// a bracket. The volume search on these branches is PURE_VOLUME.cpp, the
// vapour pressure PURE_SATURATION.cpp. Prints nothing.

#include "Tavins/Frames/PURE.h"

#include <algorithm>
#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE_BRANCHES.h"
#include "Tavins/Frames/PURE_FRAME.h"

namespace Pure {

using namespace Frame;
using namespace Isotherms;

namespace {

// ---------------------------------------------------------------- branches of an isotherm
//
// Below the critical temperature a reference equation's isotherm has a vapour
// branch, on which the pressure rises from 0 at infinite volume to a maximum at
// the vapour spinodal, and a liquid branch, on which it falls from the highest
// compressions to a minimum at the liquid spinodal. Between the two spinodals
// the multiparameter equations draw loops with short stretches of falling
// pressure: those stretches satisfy P(V) = P and dP/dV < 0 but are no state of
// the fluid. The branches are found by following the isotherm in from infinite
// volume and out from the densest liquid until the pressure first stops falling.

// No liquid reaches five times the critical density: the liquid branch is
// followed out from this fraction of the critical volume.
constexpr double kDensestFraction = 0.2;
// Volume ratio of the steps along the isotherm: the unstable stretch next to a
// branch spans a ratio of 1.25 and more wherever the isotherm has a spurious
// stretch beside it; a loop narrower than a step lies so close to the critical
// point that its only inner root is an unstable one, which the slope test of
// the root itself refuses.
constexpr double kStep = 1.1;
// Where the pressure falls nearly as 1/V the gas is nearly ideal and the steps
// grow: ratio 1 + 0.05 / |-(V/P) dP/dV - 1|, up to 4.
constexpr double kIdealStep = 4.0;
constexpr double kIdeality = 0.05;
// Spinodals are located to this relative width.
constexpr double kSpinodalWidth = 1e-6;

// Pressure difference across Vcm (1 +- 1e-6): negative where the pressure falls
// as the volume grows, that is where the fluid is mechanically stable.
struct Slope {
    double rise;       // P(V (1 + h)) - P(V (1 - h))
    double pressure;   // their mean
};
Slope SlopeAt(double TK, double Vcm)
{
    constexpr double h = 1e-6;
    const double up = ModelPressure(TK, Vcm * (1.0 + h));
    const double down = ModelPressure(TK, Vcm * (1.0 - h));
    return {up - down, 0.5 * (up + down)};
}

}  // namespace

namespace Isotherms {

bool Falling(double TK, double Vcm) { return SlopeAt(TK, Vcm).rise < 0.0; }

}  // namespace Isotherms

namespace {

// The stability limit between a stable and an unstable volume, to kSpinodalWidth;
// returns the unstable end, so that the branch keeps every stable volume. The
// pressure difference across a volume (Slope) changes sign at the limit: it is
// located by regula falsi in ln V on that difference, with the Illinois halving
// of an end that stays twice, every fourth point the midpoint.
double Spinodal(double TK, double stable, double unstable)
{
    double us = std::log(stable), uu = std::log(unstable);
    double rs = SlopeAt(TK, stable).rise, ru = SlopeAt(TK, unstable).rise;
    int side = 0;   // the end replaced last: 1 the stable, -1 the unstable
    for (int i = 1; i <= 200; ++i) {
        const double ratio = stable > unstable ? stable / unstable : unstable / stable;
        if (ratio - 1.0 <= kSpinodalWidth) break;
        double u = 0.5 * (us + uu);
        if (i % 4 != 0 && rs < 0.0 && ru > 0.0 && std::isfinite(ru - rs)) {
            const double t = us + (uu - us) * rs / (rs - ru);
            if ((t - us) * (t - uu) < 0.0) u = t;
        }
        const double mid = std::exp(u);
        const double r = SlopeAt(TK, mid).rise;
        if (r < 0.0) {
            stable = mid;
            us = u;
            rs = r;
            if (side == 1) ru *= 0.5;
            side = 1;
        } else {
            unstable = mid;
            uu = u;
            ru = r;
            if (side == -1) rs *= 0.5;
            side = -1;
        }
    }
    return unstable;
}

// ---------------------------------------------------------------- critical point
//
// The equation's own critical point is where its liquid and vapour merge: the
// highest temperature at which the isotherm, about the critical volume, still
// has a stretch where the pressure rises with the volume. Below it the largest
// rise of the pressure across a volume near the critical volume is positive
// (inside the loop), above it negative; at the critical point it is 0, at the
// inflection of the critical isotherm. The temperature is bisected on the sign
// of that largest rise within a few per cent of the fluid's critical
// temperature, where the sign changes once; far above it an equation may
// draw loops again outside its range, which are no liquid and vapour.

// The smallest volume searched, relative to the critical volume of the row
// (the largest, and the temperatures searched, are the row's).
constexpr double kCriticalVLow = 0.4;
constexpr int kCriticalGrid = 160;

// The pressure rise across a volume (SlopeAt) on a grid in ln V about the
// critical volume Vc at TK, from kCriticalVLow Vc to the row's reach times Vc.
struct RiseGrid {
    double TK = 0.0, u0 = 0.0, du = 0.0;
    double r[kCriticalGrid + 1] = {};
    // Only where the pressure is positive: below a cubic's co-volume the
    // pressure rises from minus infinity, no loop of a fluid.
    double Rise(double u) const
    {
        const Slope s = SlopeAt(TK, std::exp(u));
        return std::isfinite(s.rise) && s.pressure > 0.0 ? s.rise : -HUGE_VAL;
    }
    double U(int i) const { return u0 + i * du; }
    RiseGrid() = default;
    // The grid's points are evaluated at once unless `filled` is false.
    RiseGrid(double T, double Vc, bool filled = true) : TK(T)
    {
        u0 = std::log(kCriticalVLow * Vc);
        du = (std::log(active.row->branches.reach * Vc) - u0) / kCriticalGrid;
        if (filled)
            for (int i = 0; i <= kCriticalGrid; ++i) r[i] = Rise(U(i));
    }
};

// A volume and the pressure rise across it.
struct Peak {
    double V = 0.0, rise = 0.0;
};

// The largest rise about grid point i: golden sections between its
// neighbours, or the point itself where it is larger.
Peak PeakAbout(const RiseGrid& g, int i)
{
    const double a = g.U(std::max(0, i - 1)), b = g.U(std::min(kCriticalGrid, i + 1));
    const Golden_Pair gp =
        Golden_Maximum([&g](double u) { return g.Rise(u); }, a, b, 60, [](double, double) { return false; });
    Peak peak{std::exp(g.U(i)), g.r[i]};
    if (gp.fc > peak.rise) peak = {std::exp(gp.c), gp.fc};
    if (gp.fd > peak.rise) peak = {std::exp(gp.d), gp.fd};
    return peak;
}

// The grid's largest rise, refined.
Peak LargestOf(const RiseGrid& g)
{
    int best = 0;
    for (int i = 1; i <= kCriticalGrid; ++i)
        if (g.r[i] > g.r[best]) best = i;
    return PeakAbout(g, best);
}

// The volume of the largest pressure rise across a volume near the critical
// volume Vc at TK, and that rise: the grid's largest, refined.
Peak LargestRise(double TK, double Vc) { return LargestOf(RiseGrid(TK, Vc)); }

// A loop: the pressure rises with the volume somewhere; a flat critical
// isotherm (a rise of 0 across every volume, as a scaled equation draws at
// its critical temperature) has none.
bool Looped(const Peak& p) { return p.rise > 0.0; }

// Whether the isotherm at TK loops about Vc: Looped(LargestRise(TK, Vc)),
// for less. The largest rise is positive wherever a grid point's is, so the
// grid is looked at outwards from point *near (where the last loop was
// found, which it is left holding) and the look ends at the first point that
// rises; only where none does is the grid's largest refined, and left in
// *largest.
bool LoopAbout(double TK, double Vc, int* near, Peak* largest)
{
    RiseGrid g(TK, Vc, false);
    const auto rises = [&](int i) {
        if (i < 0 || i > kCriticalGrid || !((g.r[i] = g.Rise(g.U(i))) > 0.0)) return false;
        *near = i;
        return true;
    };
    const int from = std::clamp(*near, 0, kCriticalGrid);
    for (int d = 0; d <= kCriticalGrid; ++d)
        if (rises(from - d) || (d > 0 && rises(from + d))) return true;
    *largest = LargestOf(g);
    return Looped(*largest);
}

// The critical point by the scan: the temperature bisected on the sign of
// the largest rise, within the row's window about the fluid's critical
// temperature (widened where the row allows). The rescue where Newton's
// method below finds no point that passes its check.
bool ScannedCritical(Critical* out)
{
    const Row::Branches& b = active.row->branches;
    double lo = b.criticalT * (1.0 - b.window), hi = b.criticalT * (1.0 + b.window);
    int near = kCriticalGrid / 2;   // the grid point of the last loop found
    double flatT = 0.0;             // the last temperature found without a loop,
    Peak flat;                      // and its largest rise
    const auto looped = [&](double T) {
        Peak largest;
        if (LoopAbout(T, b.criticalV, &near, &largest)) return true;
        flatT = T;
        flat = largest;
        return false;
    };
    // Where the row allows, the bracket widens by the window's fraction: down
    // until the colder end has a loop, up until the hotter has none (the
    // colder end following it), so the first loop end above the fluid's
    // critical temperature is bracketed.
    for (int k = 0; k < b.widenings && !looped(lo); ++k) lo *= 1.0 - b.window;
    for (int k = 0; k < b.widenings && looped(hi); ++k) {
        lo = hi;
        hi *= 1.0 + b.window;
    }
    if (!looped(lo) || looped(hi)) return false;
    while (hi - lo > 1e-12 * hi) {
        const double mid = 0.5 * (lo + hi);
        if (!(mid > lo && mid < hi)) break;
        (looped(mid) ? lo : hi) = mid;
    }
    const Peak peak = flatT == hi ? flat : LargestRise(hi, b.criticalV);
    out->TK = hi;
    out->Vcm = peak.V;
    out->PMPa = ModelPressure(hi, peak.V);
    return out->PMPa > 0.0 && std::isfinite(out->PMPa);
}

// ---------------------------------------------------------------- the critical point solved
//
// At the critical point the critical isotherm has a horizontal inflection:
// dP/dV = 0 and d2P/dV2 = 0. Newton's method on these two in (T, V), from
// the critical temperature and volume of the fluid's record, finds it in a
// few steps. The derivatives are central differences of the equation's
// pressure over V (1 +- k h) and V (1 +- 2 k h), combined so that the
// truncation falls with the fourth power of the step (Richardson): dP/dV
// with h = kFirstStep, where the rounding of the pressure (some 1e-15 of
// itself in a multiparameter equation) leaves dP/dV known to some 1e-12 of
// P / V, the temperature to some 1e-12 of itself; d2P/dV2 with h =
// kSecondStep, whose error moves the volume only, and the temperature by its
// square. The Jacobian is taken by forward differences of the two over
// kJacobianT of the temperature and kJacobianV of the volume.
constexpr double kFirstStep = 1e-4;
constexpr double kSecondStep = 1e-3;
constexpr double kJacobianT = 1e-6;
constexpr double kJacobianV = 1e-3;
// Newton's method ends once a step moves the temperature by less than
// kCriticalTStep and the volume by less than kCriticalVStep (relative), or
// where the steps stop shrinking within the rounding of the equation (the
// temperature's below kCriticalTNoise, the volume's below kCriticalVNoise:
// the flat critical isotherm of a multiparameter equation fixes its volume
// less well than its temperature). A step is at most kCriticalMove of the
// temperature and halves or doubles the volume at most.
constexpr double kCriticalTStep = 1e-13;
constexpr double kCriticalVStep = 1e-8;
constexpr double kCriticalTNoise = 1e-10;
constexpr double kCriticalVNoise = 1e-4;
constexpr double kCriticalMove = 0.05;
constexpr int kCriticalSteps = 20;
// The scan's critical temperature and the solved one agree to this (relative).
constexpr double kScanRounding = 1e-7;
// The check of the point: a loop at kCheckBelow below its temperature (at its
// volume), none anywhere about it at kCheckAbove above (the grid of the scan).
constexpr double kCheckBelow = 1e-7;
constexpr double kCheckAbove = 1e-7;

// dP/dV and d2P/dV2 at (TK, Vcm).
struct Inflection {
    double d1 = 0.0, d2 = 0.0;
    bool Finite() const { return std::isfinite(d1) && std::isfinite(d2); }
};
Inflection InflectionAt(double TK, double Vcm)
{
    const double p0 = ModelPressure(TK, Vcm);
    // The first and second central differences over V +- h.
    const auto first = [&](double h) {
        const double up = Vcm * (1.0 + h), down = Vcm * (1.0 - h);
        return (ModelPressure(TK, up) - ModelPressure(TK, down)) / (up - down);
    };
    const auto second = [&](double h) {
        const double up = Vcm * (1.0 + h), down = Vcm * (1.0 - h), half = 0.5 * (up - down);
        return (ModelPressure(TK, up) - 2.0 * p0 + ModelPressure(TK, down)) / (half * half);
    };
    Inflection f;
    f.d1 = (4.0 * first(kFirstStep) - first(2.0 * kFirstStep)) / 3.0;
    f.d2 = (4.0 * second(kSecondStep) - second(2.0 * kSecondStep)) / 3.0;
    return f;
}

// Newton's method from the record's critical point; false where it does not
// converge, leaves the volumes of a positive pressure, or ends at a point
// that is not the end of a loop: there the pressure's slope must fall as the
// temperature rises (dP/dV rises with cooling: a loop below) and dP/dV must
// be a maximum over the volume (d3P/dV3 < 0).
bool NewtonCritical(double T, double V, Critical* out)
{
    const Row::Branches& b = active.row->branches;
    const double Vlow = kCriticalVLow * b.criticalV, Vhigh = b.reach * b.criticalV;
    double lastT = HUGE_VAL, lastV = HUGE_VAL;   // the relative sizes of the last step
    for (int k = 0; k < kCriticalSteps; ++k) {
        const Inflection f = InflectionAt(T, V);
        const double dT = kJacobianT * T, dV = kJacobianV * V;
        const Inflection fT = InflectionAt(T + dT, V), fV = InflectionAt(T, V + dV);
        if (!f.Finite() || !fT.Finite() || !fV.Finite()) return false;
        const double a11 = (fT.d1 - f.d1) / dT, a12 = (fV.d1 - f.d1) / dV;
        const double a21 = (fT.d2 - f.d2) / dT, a22 = (fV.d2 - f.d2) / dV;
        const double det = a11 * a22 - a12 * a21;
        if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) return false;
        double stepT = -(f.d1 * a22 - f.d2 * a12) / det;
        double stepV = -(a11 * f.d2 - a21 * f.d1) / det;
        if (!std::isfinite(stepT) || !std::isfinite(stepV)) return false;
        const double sizeT = std::fabs(stepT) / T, sizeV = std::fabs(stepV) / V;
        const bool converged = sizeT <= kCriticalTStep && sizeV <= kCriticalVStep;
        const bool noise =
            sizeT <= kCriticalTNoise && sizeV <= kCriticalVNoise && (sizeT >= lastT || sizeV >= lastV);
        if (converged || noise) {
            // A loop's end: the slope dP/dV falls with the temperature and is
            // a maximum over the volume there.
            if (!(a11 < 0.0) || !(a22 < 0.0)) return false;
            out->TK = T;
            out->Vcm = V;
            out->PMPa = ModelPressure(T, V);
            out->slopeT = a11;
            out->curvature = a22;
            return out->PMPa > 0.0 && std::isfinite(out->PMPa);
        }
        lastT = sizeT;
        lastV = sizeV;
        T += std::clamp(stepT, -kCriticalMove * T, kCriticalMove * T);
        V += std::clamp(stepV, -0.5 * V, V);
        if (!(T > 0.0) || !(V > Vlow) || !(V < Vhigh)) return false;
    }
    return false;
}

// The point Newton's method found is the end of the fluid's loop: just below
// it the isotherm rises at the critical volume, just above it the pressure
// falls across every volume the scan looks at (an equation whose isotherms
// loop again elsewhere leaves the point to the scan).
bool CriticalChecked(const Critical& c)
{
    if (!(SlopeAt(c.TK * (1.0 - kCheckBelow), c.Vcm).rise > 0.0)) return false;
    return !Looped(LargestRise(c.TK * (1.0 + kCheckAbove), active.row->branches.criticalV));
}

// What is solved of the fluid served: held by whoever holds it, or the
// frame's own for a fluid selected without one.
Solved ownSolved;
Solved* solved = &ownSolved;

bool FindCritical(Critical* out)
{
    const Row::Branches& b = active.row->branches;
    if (!(b.criticalT > 0.0) || !(b.criticalV > 0.0) || !active.model.Pressure) return false;
    Critical c;
    if (NewtonCritical(b.criticalT, b.criticalV, &c) && CriticalChecked(c)) {
        *out = c;
        return true;
    }
    // The scan, then Newton's method from its point: the scan's temperature
    // is where the largest rise across a volume (a difference of two
    // pressures 2e-6 of the volume apart) changes sign, which the rounding of
    // the pressures moves by up to some 1e-8 of itself (water on Haar,
    // Gallagher and Kell, whose Newton's method from the record's point
    // wanders among the inflections of its wiggles); the solved point lies
    // within kScanRounding of it.
    Critical s;
    if (!ScannedCritical(&s)) return false;
    if (NewtonCritical(s.TK, s.Vcm, &c) && std::fabs(c.TK / s.TK - 1.0) <= kScanRounding && CriticalChecked(c)) {
        *out = c;
        return true;
    }
    *out = s;
    return true;
}

// The grid of the last isotherm asked about the critical volume, which the
// look for a narrow loop and for the middle stretches share; forgotten with
// the branches.
struct KeptGrid {
    const Row* row = nullptr;
    double (*pressure)(double, double) = nullptr;
    double Vc = 0.0;
    bool valid = false;
    RiseGrid grid;
};
KeptGrid keptGrid;

const RiseGrid& GridAt(double TK, double Vc)
{
    KeptGrid& k = keptGrid;
    if (!k.valid || k.row != active.row || k.pressure != active.model.Pressure || k.Vc != Vc || k.grid.TK != TK) {
        k = {active.row, active.model.Pressure, Vc, true, RiseGrid(TK, Vc)};
    }
    return k.grid;
}

// The loop of an isotherm just below the critical temperature, too narrow for
// the scan's steps: the volume of its largest pressure rise, 0.0 where TK lies
// outside that band or the isotherm has no loop there.
double NarrowLoop(double TK)
{
    Critical c;
    if (!Frame::Critical_Point(&c) || !(TK < c.TK) || !(TK > c.TK * (1.0 - active.row->branches.window))) return 0.0;
    const Peak peak = LargestOf(GridAt(TK, c.Vcm));
    return Looped(peak) ? peak.V : 0.0;
}

// ---------------------------------------------------------------- wiggles near the critical point
//
// Just below its critical temperature the isotherm of some equations wiggles
// about the critical volume (water on Haar, Gallagher and Kell, whose
// near-critical terms shape it there; the CO2 equations): between the liquid
// and the vapour branch the pressure falls again over a stretch, a third
// mechanically stable branch, and the unstable stretch between the liquid
// branch and it may be narrower than the scan's steps. The pressure rise
// across a volume on the grid about the critical volume, each of its local
// maxima refined, gives every unstable stretch there: the liquid branch ends
// at the first, the vapour branch starts after the last, and the stable
// stretches between them are the middle ones. They are looked for within
// kWiggleBand of the equation's critical temperature only: farther below it
// the stretches that multiparameter equations draw inside the loop are no
// state of the fluid (their Gibbs energy may even lie below that of both the
// liquid and the vapour, which the published saturation ignores).
constexpr double kWiggleBand = 2e-3;
// Spinodals found by the scan and by the grid that lie this close (relative)
// are one.
constexpr double kSameSpinodal = 1e-5;

void FindMiddles(double TK, Isotherm* iso)
{
    Critical c;
    if (!Frame::Critical_Point(&c) || !(TK < c.TK) || !(TK > c.TK * (1.0 - kWiggleBand))) return;
    const RiseGrid& g = GridAt(TK, c.Vcm);
    // The unstable stretches, densest first: about each local maximum of the
    // grid whose (refined) rise is positive, between the falling grid points
    // next to it.
    struct Unstable {
        double from, to;
    };
    Unstable unstable[kMiddleStretches + 2];
    int n = 0, lastHi = -1;
    for (int i = 0; i <= kCriticalGrid; ++i) {
        const bool localMax = (i == 0 || g.r[i] >= g.r[i - 1]) && (i == kCriticalGrid || g.r[i] > g.r[i + 1]);
        if (!localMax) continue;
        const Peak p = g.r[i] >= 0.0 ? Peak{std::exp(g.U(i)), g.r[i]} : PeakAbout(g, i);
        if (!(p.rise >= 0.0)) continue;
        int lo = std::clamp(static_cast<int>(std::floor((std::log(p.V) - g.u0) / g.du)), 0, kCriticalGrid);
        while (lo >= 0 && !(g.r[lo] < 0.0)) --lo;
        int hi = lo + 1;
        while (hi <= kCriticalGrid && !(g.r[hi] < 0.0)) ++hi;
        // A stretch that reaches beyond the grid: the scan's branches stand.
        if (lo < 0 || hi > kCriticalGrid) return;
        if (lo < lastHi) continue;   // the stretch of the last maximum
        if (n == kMiddleStretches + 2) return;
        unstable[n++] = {Spinodal(TK, std::exp(g.U(lo)), p.V), Spinodal(TK, std::exp(g.U(hi)), p.V)};
        lastHi = hi;
    }
    if (n < 2) return;
    // The scan's liquid branch ends at or beyond the first unstable stretch
    // (its steps may pass a narrow one) and its vapour branch starts at or
    // before the last; otherwise the isotherm is not what the grid shows.
    const Unstable& first = unstable[0];
    const Unstable& last = unstable[n - 1];
    if (!(iso->liquidTo >= first.from * (1.0 - kSameSpinodal)) || !(iso->vapourFrom <= last.to * (1.0 + kSameSpinodal)))
        return;
    if (std::fabs(iso->liquidTo / first.from - 1.0) > kSameSpinodal) iso->liquidTo = first.from;
    if (std::fabs(iso->vapourFrom / last.to - 1.0) > kSameSpinodal) iso->vapourFrom = last.to;
    for (int k = 0; k + 1 < n; ++k) {
        const double from = unstable[k].to, to = unstable[k + 1].from;
        if (!(to > from)) continue;
        iso->middle[iso->middles++] = {from, to, ModelPressure(TK, from), ModelPressure(TK, to)};
    }
}

double DensestVolume()
{
    const RootSearch& c = active.row->search;
    const double limit =
        c.limitScalesWithMass ? 1000.0 * Fluid().Mole_Weight * c.limitValue : c.limitValue;
    return std::max(kSmallestVolume, kDensestFraction * limit);
}

Isotherm Scanned(double TK)
{
    Isotherm iso;
    const double densest = DensestVolume();

    // In from infinite volume to the first volume where the pressure stops falling.
    // Volumes where the equation gives no pressure (0.0 on both sides: beyond the
    // range of an equation built on its saturation curve) hold no root and are
    // passed over.
    double stable = 0.0, unstable = 0.0;
    for (double V = kLargestVolume;;) {
        const Slope s = SlopeAt(TK, V);
        if (stable == 0.0 && s.rise == 0.0 && s.pressure == 0.0 && V > densest) {
            V = std::max(V / kIdealStep, densest);
            continue;
        }
        if (!(s.rise < 0.0)) {
            unstable = V;
            break;
        }
        stable = V;
        if (V <= densest) break;
        // -(V/P) dP/dV is 1 for an ideal gas.
        const double deviation = std::fabs(-s.rise / (2e-6 * s.pressure) - 1.0);
        const double step = deviation > 0.0 ? 1.0 + kIdeality / deviation : kIdealStep;
        V = std::max(V / std::min(kIdealStep, std::max(kStep, step)), densest);
    }
    // Just below the critical temperature the loop may lie between two steps;
    // the scan then passes it, to the end of the volumes or to a stretch of
    // rising pressure at extreme compression, more than a step beyond the
    // loop (coming in, the first step into a loop lies within a step of its
    // vapour spinodal, beyond the volume of its largest rise). Then the loop
    // is that volume, and its vapour branch ends at the first falling volume
    // beyond it.
    if (const double loop = NarrowLoop(TK); loop > 0.0 && (unstable == 0.0 || unstable < loop / kStep)) {
        unstable = loop;
        for (stable = unstable * kStep; !Falling(TK, stable); stable *= kStep)
            if (stable > kLargestVolume) {
                unstable = 0.0;   // no vapour branch: one branch
                break;
            }
    }
    if (unstable == 0.0) {
        iso.liquidFrom = 0.0;   // no loop: one branch
        return iso;
    }
    iso.split = true;
    iso.vapourFrom = stable > 0.0 ? Spinodal(TK, stable, unstable) : HUGE_VAL;

    // Out from the densest liquid: past a stretch of rising pressure at extreme
    // compression (where the equation has one), then to the liquid spinodal.
    double V = densest;
    double last = 0.0;   // last unstable volume before the branch
    while (V < unstable && !Falling(TK, V)) {
        last = V;
        V *= kStep;
    }
    if (!(V < unstable)) return iso;   // no liquid branch
    iso.liquidFrom = last > 0.0 ? Spinodal(TK, V, last) : 0.0;
    for (;;) {
        const double next = std::min(V * kStep, unstable);
        if (next >= unstable || !Falling(TK, next)) {
            iso.liquidTo = Spinodal(TK, V, next);
            return iso;
        }
        V = next;
    }
}

// The branches at TK: the scan's, with the middle stretches of a wiggling
// isotherm.
Isotherm Branches(double TK)
{
    Isotherm iso = Scanned(TK);
    if (iso.split && iso.liquidTo > 0.0 && iso.vapourFrom < HUGE_VAL) FindMiddles(TK, &iso);
    return iso;
}

// The branches of the last temperature asked (BranchesAt).
Isotherm cached;
bool cachedValid = false;
}  // namespace

namespace Isotherms {

void ForgetBranches()
{
    cachedValid = false;
    keptGrid.valid = false;
}


const Isotherm& BranchesAt(double TK)
{
    struct Key {
        const Row* row;
        double (*pressure)(double, double);
        double densest, TK;
        bool operator==(const Key& o) const
        {
            return row == o.row && pressure == o.pressure && densest == o.densest && TK == o.TK;
        }
    };
    static Key last{nullptr, nullptr, 0.0, 0.0};
    const Key key{active.row, active.model.Pressure, DensestVolume(), TK};
    if (!(key == last) || !cachedValid) {
        cachedValid = true;
        cached = Branches(TK);
        const auto at = [&](double V) { return V > 0.0 && V < HUGE_VAL ? ModelPressure(TK, V) : 0.0; };
        cached.pLiquidFrom = at(cached.liquidFrom);
        cached.pLiquidTo = cached.split ? at(cached.liquidTo) : 0.0;
        cached.pVapourFrom = cached.split ? at(cached.vapourFrom) : 0.0;
        cached.pFar = at(kLargestVolume);
        last = key;
    }
    return cached;
}


int BranchByPosition(const Isotherm& iso, double Vcm)
{
    if (!iso.split) return Vcm >= iso.liquidFrom ? 3 : 0;
    if (Vcm >= iso.vapourFrom) return 1;
    if (iso.liquidTo > 0.0 && Vcm >= iso.liquidFrom && Vcm <= iso.liquidTo) return 2;
    return 0;
}

}  // namespace Isotherms

namespace {

// The root of f(x) = 0 for the density x = 1 / V on a branch, where f, the
// pressure at x less the pressure sought, rises with x: from the bracket
// [lo, hi] (f(lo) < 0 < f(hi)), a point xp with its residual fp and a first
// trial x0 within the bracket, by secant steps, each through the last two
// points, undamped. A step that would leave the bracket is replaced by the
// bracket's midpoint (in the logarithm of the density where the bracket spans
// more than a factor of 4), so every trial point lies inside the bracket.
// Ends with the point of a secant step shorter than kRootStep of the density,
// at a point whose residual is 0, or once the bracket's ends are neighbouring
// doubles. The slope df/dx of the last secant is left in *slope.
//
// Where the branch is nearly flat at one end of the bracket and steep at the
// other (a liquid branch just below the critical temperature, flat at its
// spinodal and rising by orders of magnitude towards the densest volume),
// the secants alternate between a long step towards the steep end and short
// steps on the flat side, and the bracket closes only slowly. Once kRootSteps
// secant steps have not found the root, the bracket they have closed so far
// is halved until its ends are neighbouring doubles or within kRootStep of
// each other: the same root, reached surely. 0.0 only where the residual is
// not finite.
template <class F>
double DensityRoot(F&& f, double lo, double hi, double xp, double fp, double x0, double* slope)
{
    double x = x0, fx = f(x);
    for (int i = 0; i < kRootSteps; ++i) {
        if (fx == 0.0) return x;
        (fx < 0.0 ? lo : hi) = x;
        *slope = (fx - fp) / (x - xp);
        double next = fx != fp ? x - fx / *slope : -1.0;
        if (next > lo && next < hi) {
            if (std::fabs(next - x) <= kRootStep * x) return next;
        } else {
            next = hi > 4.0 * lo ? std::sqrt(lo * hi) : 0.5 * (lo + hi);
            if (!(next > lo && next < hi)) return x;   // the ends are neighbouring doubles
        }
        xp = x;
        fp = fx;
        x = next;
        fx = f(x);
    }
    // Halving: every point lies inside the bracket, which at least halves
    // (in the logarithm while it spans more than a factor of 4) at each step.
    for (;;) {
        if (!std::isfinite(fx)) return 0.0;
        if (fx == 0.0) return x;
        (fx < 0.0 ? lo : hi) = x;
        if (x != xp && fx != fp) *slope = (fx - fp) / (x - xp);
        const double next = hi > 4.0 * lo ? std::sqrt(lo * hi) : 0.5 * (lo + hi);
        if (!(next > lo && next < hi) || hi - lo <= kRootStep * lo) return x;
        xp = x;
        fp = fx;
        x = next;
        fx = f(x);
    }
}

}  // namespace

namespace Isotherms {

double BranchRoot(const Isotherm& iso, int branch, double TK, double PMPa, Warm* warm)
{
    double low = 0.0, high = 0.0, pLow = 0.0, pHigh = 0.0;
    if (branch == 1) {
        if (!iso.split || iso.vapourFrom == HUGE_VAL || !(PMPa > 0.0)) return 0.0;
        low = iso.vapourFrom;
        high = kLargestVolume;
        pLow = iso.pVapourFrom;
        pHigh = iso.pFar;
    } else if (branch == 2) {
        if (!iso.split || iso.liquidTo == 0.0) return 0.0;
        low = iso.liquidFrom;
        high = iso.liquidTo;
        pLow = iso.pLiquidFrom;
        pHigh = iso.pLiquidTo;
    } else {
        if (iso.split) return 0.0;
        low = iso.liquidFrom;
        high = kLargestVolume;
        pLow = iso.pLiquidFrom;
        pHigh = iso.pFar;
    }
    const auto f = [&](double x) { return ModelPressure(TK, 1.0 / x) - PMPa; };
    // The far end: the lowest pressure of the branch.
    const double fFar = pHigh - PMPa;
    if (!(fFar < 0.0)) return 0.0;
    // A branch that starts beyond the densest volume scanned is followed to
    // smaller volumes while it stays stable.
    double fDense = 0.0;
    if (low == 0.0) {
        low = DensestVolume();
        // The volumes passed: the last on the branch (its pressure rising
        // from the one before as the volume halves, below PMPa), and the first
        // beyond it.
        double stable = 0.0, fStable = -HUGE_VAL, beyond = 0.0;
        while ((fDense = f(1.0 / low)) <= 0.0 && low > kSmallestVolume && Falling(TK, low)) {
            if (beyond == 0.0 && fDense > fStable) {
                stable = low;
                fStable = fDense;
            } else if (beyond == 0.0) {
                beyond = low;
            }
            low = std::max(kSmallestVolume, 0.5 * low);
        }
        // A halving that passed the branch's densest states (beyond the
        // equation's pole at its co-volume, where it gives no pressure or one
        // that does not rise as the volume shrinks): the pressure rises
        // without bound towards the pole, so the branch passes PMPa between
        // the last volume on it and the first beyond. Bisected to a volume on
        // the branch whose pressure lies above PMPa.
        if (!(fDense > 0.0) && stable > 0.0) {
            if (beyond == 0.0) beyond = low;
            fDense = 0.0;   // none found: the branch does not reach PMPa
            for (;;) {
                const double V = 0.5 * (beyond + stable);
                if (!(V > beyond && V < stable)) break;
                const double fV = f(1.0 / V);
                const bool onBranch = fV > fStable && Falling(TK, V);
                if (onBranch && fV > 0.0) {
                    low = V;
                    fDense = fV;
                    break;
                }
                if (onBranch) {
                    stable = V;
                    fStable = fV;
                } else {
                    beyond = V;
                }
            }
        }
    } else {
        fDense = pLow - PMPa;
    }
    if (!(fDense > 0.0)) return 0.0;
    const double lo = 1.0 / high, hi = 1.0 / low;
    double xp = lo, fp = fFar, x0 = 0.0;
    if (warm && warm->x > lo && warm->x < hi && warm->slope > 0.0) {
        xp = warm->x;
        fp = warm->P - PMPa;
        x0 = xp - fp / warm->slope;
    } else {
        // The liquid's pressure rises about exponentially with the density: the
        // first trial interpolates the logarithm of the pressure above the
        // branch's lowest between the branch's ends.
        x0 = branch == 2 ? lo + (hi - lo) * std::log1p(-fFar) / std::log1p(fDense - fFar)
                         : PMPa / (kGasConstant * TK);
    }
    if (!(x0 > lo && x0 < hi) || x0 == xp) x0 = 0.5 * (lo + hi);
    double slope = 0.0;
    const double x = DensityRoot(f, lo, hi, xp, fp, x0, &slope);
    if (warm && x > 0.0) *warm = {x, PMPa, slope};
    return x > 0.0 ? 1.0 / x : 0.0;
}

}  // namespace Isotherms

bool Frame::LoopAt(double TK) { return BranchesAt(TK).split; }

void Frame::Keep_Solved(Solved* kept)
{
    ownSolved = {};
    solved = kept ? kept : &ownSolved;
}

bool Frame::Critical_Point(Critical* out)
{
    if (!active.row) return false;
    if (!solved->tried) {
        solved->tried = true;
        solved->found = FindCritical(&solved->critical);
    }
    if (solved->found) *out = solved->critical;
    return solved->found;
}

double Frame::Switch_Temperature()
{
    Critical c;
    return Critical_Point(&c) ? c.TK * (1.0 - kCriticalMargin) : 0.0;
}

bool Frame::Two_Phases(double TK)
{
    const double top = Switch_Temperature();
    return TK > 0.0 && TK < top;
}

int Branch_Of(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0) || !active.row || !active.model.Pressure) return 0;
    if (!Falling(TK, Vcm)) return 0;
    // A state with a negative heat capacity is thermally unstable.
    if (active.model.Cv && active.model.Cv(TK, Vcm) < 0.0) return 0;
    return BranchByPosition(BranchesAt(TK), Vcm);
}

bool Between_Spinodals(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0) || !active.row || !active.model.Pressure) return false;
    const Isotherm& iso = BranchesAt(TK);
    return iso.split && iso.liquidTo > 0.0 && Vcm > iso.liquidTo && Vcm < iso.vapourFrom;
}

namespace Isotherms {

bool FallsThrough(double TK, double PMPa, double V)
{
    return (ModelPressure(TK, V + 1e-5) - PMPa) * 1e5 < 0.0;
}

}  // namespace Isotherms

}  // namespace Pure
