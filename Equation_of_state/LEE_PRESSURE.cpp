// The Lee-Kesler model's pressure at a temperature and molar volume: the
// pressures at which the two fluids' volumes interpolate to the mixture's,
// bracketed by a scan over the simple fluid's volume and bisected to the last
// bit, and the one that is the mixture's state.
#include "Equation_of_state/LEE.h"

#include <algorithm>
#include <cmath>

#include "Equation_of_state/LEE_MODEL.h"
#include "Globals/NUMDEF.h"

namespace LeeKesler {
namespace {

// The pressures at which the mixture formed last has the volume Vcm at TK are
// those at which the simple fluid at V0 and the reference fluid at
// Vr = V0 + (Vcm - V0) wRef/w have the same pressure, for then
// V0 + (w/wRef)(Vr - V0) = Vcm: roots in the one unknown V0 of
//   g(V0) = P1(Vref(V0)) - P0(V0) = 0,
// an equation between the two explicit isotherms. The roots are bracketed by
// a scan of V0 over a geometric grid and each is bisected to the last bit;
// the volumes stay where both fluids' equations hold (above the volumes at
// which gamma/Vr^2 reaches 227). The steps, in order: the range of V0
// (the constructor), the scan for sign changes (Scan), which evaluates g only
// where its sign is in doubt (Provable, Monotone), then either the side of a
// start pressure that a single root certainly lies on (SideOf) or the
// bisected roots and the one that is the mixture's state (Pressure).
class RootScan {
public:
    RootScan(double TK, double Vcm);

    // Whether the range of V0 where both fluids' equations hold is empty.
    bool Empty() const { return !(lo_ < hi_); }

    // Lays the grid and brackets the roots of g (at most 16) in its cells.
    // Call once, unless Empty().
    void Scan();

    // Where the scan found a single root in a cell where g rises: +1 where the
    // pressure there is certainly at least `first`, -1 where certainly below
    // it (and positive), 0 where neither is certain without the bisection.
    int SideOf(double first);

    // The same answer as SideOf, or as the bisected pressure's side of
    // `first`, without the scan, where g certainly rises over the whole range
    // of V0 (RisesThroughout): g then has one root in the range at most, the
    // one the scan would bracket, and safeguarded Newton steps find it; its
    // side of `first` is then told as SideOf tells it. 0 where any of that
    // is not certain (the scan then decides).
    int SideWhereRising(double first) const;

    // The pressure of the mixture: the root's, for one root; for several, a
    // state of the mixture (both fluids liquid or both vapour) first, else the
    // mixture's own unstable loop (both fluids between their spinodals), the
    // one nearest `first` where there are more. 0.0 where there is none or it
    // is not a positive finite pressure. When `pairing` is given it receives
    // what the chosen root's two fluids make of the mixture.
    double Pressure(double first, Pairing* pairing = nullptr);

private:
    // Bounds for g over the volumes V0 from u to w: `error` of its computed
    // value, `curvature` of |g''|, and `slopeError` of the slope that gs
    // computes at a point there (the rounding of each fluid's slope and of Vref).
    // Without `curvature` only `error` is formed (the others are left
    // meaningless).
    struct Stretch {
        bool valid;
        double error, curvature, slopeError;
    };
    // The two fluids' slope brackets at a scan volume x (the simple fluid at
    // x, the reference fluid at Vref(x)).
    struct Ends {
        BracketEnd simple, reference;
        double Vr;
    };
    // The scan cell of a root (between the scan points a and b of indexes
    // i - 1 and i, with g and the slope there), bisected once the scan is done.
    struct Cell {
        double a, b, ga, gb, sb;
        int i;
    };
    struct Root {
        double P, V0;
        Pairing pairing;
    };
    // g and its slope at a scan point evaluated ahead of the scan.
    struct Ahead {
        int i;
        double g, slope;
    };

    double Vref(double V0) const { return c0_ + m_ * V0; }
    double G(double V0) const { return FluidPressure(1, TK_, Vref(V0)) - FluidPressure(0, TK_, V0); }
    double GS(double V0, double& slope) const;
    double At(int i) const { return i == n_ ? hi_ : lo_ * std::pow(ratio_, i); }
    Stretch StretchOf(double u, double w, bool curvature = true) const;
    int Provable(int ie, double xe, double ge, double se);
    double Point(int i, double& slope);
    Ends EndsAt(double x) const;
    bool RisesBetween(double u, const Ends& eu, double w, const Ends& ew) const;
    bool Rises(double u, double w) const { return m_ < 0.0 && RisesBetween(u, EndsAt(u), w, EndsAt(w)); }
    bool RisesOver(double u, const Ends& eu, double w, const Ends& ew, int depth, int& budget) const;
    bool RisesThroughout() const;
    int SideInCell(double first, double a, double b, double p, double gp, double dp) const;
    int Monotone(int ie, double xe, double ge, double se);
    double Bisect(double a, double b, double ga, double gb, double sb) const;

    // The range of V0 and the line Vref(V0) = c0 + m V0.
    const double TK_, Vcm_;
    double m_, c0_, lo_, hi_;
    // The grid of the scan: n + 1 points from lo to hi at the ratio.
    int n_ = 0;
    double ratio_ = 0.0, lr_ = 0.0, am_ = 0.0;
    // What the bounds take from the temperature, once for the scan.
    BoundTerms terms_[2] = {};
    double RT_ = 0.0, Q_ = 0.0;
    const Virial* k0_ = nullptr;
    const Virial* k1_ = nullptr;
    // The scan's reach over proven stretches (Provable, Monotone).
    int reach_ = 8, stride_ = 32, idle_ = 0, patience_ = 1;
    // Points evaluated ahead of the scan, until the scan (at scanned_) takes them up.
    Ahead ahead_[16];
    int aheadCount_ = 0, scanned_ = 0;
    // The cells found by the scan and their roots.
    Cell cells_[16];
    Root roots_[16];
    int count_ = 0;
};

RootScan::RootScan(double TK, double Vcm) : TK_(TK), Vcm_(Vcm) {
    const double weight = wMix / wRef;
    const double scale = VcMix / ZcMix;
    const double low0 = LowestVolume(0), lowR = LowestVolume(1);
    m_ = 1.0 - 1.0 / weight;     // dVr/dV0
    c0_ = Vcm / weight;          // Vr at V0 = 0
    lo_ = low0;
    hi_ = 1e6 * std::max(Vcm, scale);
    if (m_ < 0.0) hi_ = std::min(hi_, (lowR - c0_) / m_);
    else if (m_ > 0.0) lo_ = std::max(lo_, (lowR - c0_) / m_);
    if (Empty()) return;
    am_ = std::fabs(m_);
    terms_[0] = BoundTermsOf(0, TK);
    terms_[1] = BoundTermsOf(1, TK);
    RT_ = R * TK;
    Q_ = VcMix / ZcMix;
    k0_ = &VirialAt(0, TK / TcMix);
    k1_ = &VirialAt(1, TK / TcMix);
}

// g with its slope g' = m P1' - P0'.
double RootScan::GS(double V0, double& slope) const {
    double s1, s0;
    const double P1 = FluidPressure(1, TK_, Vref(V0), s1);
    const double P0 = FluidPressure(0, TK_, V0, s0);
    slope = m_ * s1 - s0;
    return P1 - P0;
}

RootScan::Stretch RootScan::StretchOf(double u, double w, bool curvature) const {
    const double spread = 1e-15 * (std::fabs(c0_) + am_ * w);   // rounding of Vref
    const double ru = Vref(u), rw = Vref(w);
    const double lowRef = std::min(ru, rw) - spread, highRef = std::max(ru, rw) + spread;
    if (!(lowRef > 0.0)) return Stretch{false, 0.0, 0.0, 0.0};
    const Bound b0 = PressureBound(terms_[0], u, w, curvature);
    const Bound b1 = PressureBound(terms_[1], lowRef, highRef, curvature);
    return Stretch{true, b0.error + b1.error + b1.slope * spread, b0.curvature + m_ * m_ * b1.curvature,
                   1e-11 * (b0.slope + am_ * b1.slope) + am_ * b1.curvature * spread};
}

// The scan evaluates g only where its sign is in doubt. From a point xe of
// the scan (index ie) with the value ge and the slope se, g keeps the side
// of ge, rounding included, along the volumes where its Taylor bound
//   |g(xe)| + |g'(xe)| t sign - (max |g''|) t^2/2
// stays above its rounding error: the next scan points up to there have
// the sign of ge, and no root lies among them. The number of such points,
// over a stretch twice as long as the last one found.
int RootScan::Provable(int ie, double xe, double ge, double se) {
    if (!(ge != 0.0) || !std::isfinite(ge) || ie >= n_) return 0;
    const int K = std::min(2 * reach_, n_ - ie);
    // Beyond scan point ie + K: exp(y) <= 1 + y + y^2 for y <= 1.
    const double y = K * lr_;
    const double X = K == n_ - ie ? hi_ : std::min(hi_, xe * (y <= 1.0 ? 1.0 + y * (1.0 + y) : std::exp(y)) * (1.0 + 1e-8));
    const Stretch st = StretchOf(xe, X);
    if (!st.valid) return 0;
    const double sign = ge > 0.0 ? 1.0 : -1.0;
    const double a1 = sign * se - st.slopeError;    // its rate of gain away from zero, at least
    const double a0 = std::fabs(ge) - 2.0 * st.error;  // what g may lose before its sign is in doubt
    if (!(a0 > 0.0) || !std::isfinite(a1)) return 0;
    // The positive root of a0 + a1 t - curvature t^2/2.
    double t;
    if (st.curvature > 0.0) t = (a1 + std::sqrt(a1 * a1 + 2.0 * st.curvature * a0)) / st.curvature;
    else t = a1 >= 0.0 ? HUGE_VAL : a0 / -a1;
    t *= 1.0 - 1e-6;
    if (!(t > 0.0)) return 0;
    // Scan point ie + k lies at xe ratio^k (to a few units of the last
    // place): within xe + t while k ln(ratio) <= ln(1 + u), u = t/xe, for
    // which k ln(ratio) <= u/(1 + u), less a margin, suffices.
    int k = K;
    if (t < X - xe) {
        const double u = t / xe;
        k = std::min(K, static_cast<int>(u / (1.0 + u) / lr_ * (1.0 - 1e-9)));
    }
    reach_ = std::max(1, k);
    return k;
}

// g and its slope at scan point i. Points evaluated ahead of the scan (by
// the reach over rising stretches, Monotone) are kept until the scan takes
// them up; those behind it are not needed again.
double RootScan::Point(int i, double& slope) {
    for (int e = 0; e < aheadCount_; e++)
        if (ahead_[e].i == i) {
            slope = ahead_[e].slope;
            return ahead_[e].g;
        }
    const double v = GS(At(i), slope);
    if (i > scanned_) {
        int e = 0;
        for (int f = 0; f < aheadCount_; f++)
            if (ahead_[f].i > scanned_) ahead_[e++] = ahead_[f];
        aheadCount_ = e;
        if (aheadCount_ < 16) ahead_[aheadCount_++] = {i, v, slope};
    }
    return v;
}

RootScan::Ends RootScan::EndsAt(double x) const {
    const double v = Vref(x);
    return Ends{BracketAt(0, *k0_, Q_ / x), BracketAt(1, *k1_, Q_ / v), v};
}

// Whether g certainly rises over the volumes V0 from u to w (only where
// dVr/dV0 = m < 0): its slope g' = -P0' + |m| (-P1') is bounded from below
// by the slope brackets of the two fluids over their stretches.
bool RootScan::RisesBetween(double u, const Ends& eu, double w, const Ends& ew) const {
    if (!(m_ < 0.0 && u < w)) return false;
    const double spread = 1e-15 * (std::fabs(c0_) + am_ * w);   // rounding of Vref
    const double lowRef = ew.Vr - spread, highRef = eu.Vr + spread;
    if (!(lowRef > 0.0)) return false;
    const double f0 = SlopeBracketBound(0, *k0_, ew.simple, eu.simple, 0.0);
    const double f1 = SlopeBracketBound(1, *k1_, eu.reference, ew.reference, spread / lowRef);
    // -P0' >= fall0, P1' <= rise1 (in MPa per cm3/mol).
    const double fall0 = f0 < 0.0 ? RT_ / (w * w) * -f0 : RT_ / (u * u) * -f0;
    const double rise1 = f1 > 0.0 ? RT_ / (lowRef * lowRef) * f1 : RT_ / (highRef * highRef) * f1;
    return fall0 - am_ * rise1 > 1e-9 * (std::fabs(fall0) + am_ * std::fabs(rise1));
}

// Where g rises, a point where it is certainly positive proves every later
// point of the rising stretch positive, and one where it is certainly
// negative every earlier one negative. From an evaluated point xe (index
// ie, where g rises) the scan reaches ahead over stretches of doubling
// length proven to rise (halved where one is not): to their end while
// g(xe) is positive; while it is negative, as far as the points at their
// ends are certainly negative, then by halving between the last such
// point and the first that is not. Where no stretch from a point is
// proven to rise, the next few points are left to the Taylor bounds
// alone, more of them each time. The last scan point whose sign that of
// ge proves.
int RootScan::Monotone(int ie, double xe, double ge, double se) {
    if (!(m_ < 0.0) || !(ge != 0.0) || !std::isfinite(ge) || !(se > 0.0)) return ie;
    if (idle_ > 0) {
        idle_--;
        return ie;
    }
    // The stretches end a little above their last scan point (not at it,
    // which would cost a power): they still cover every point up to it.
    auto above = [&](int j) { return j == n_ ? hi_ : lo_ * std::exp(j * lr_) * (1.0 + 1e-12); };
    int j0 = ie;   // g rises from xe to x0 (at or above scan point j0), and has the sign of ge up to j0
    double x0 = xe;
    Ends e0 = EndsAt(x0);
    int K = stride_, cap = n_ + 1;   // stretches of cap points or more were not proven here
    while (j0 < n_) {
        const int j = std::min(n_, j0 + K);
        const double xj = above(j);
        const Ends ej = EndsAt(xj);
        if (!RisesBetween(x0, e0, xj, ej)) {
            if (K <= 4) break;
            cap = K;
            K /= 2;
            continue;
        }
        const Stretch st = StretchOf(xe, xj, false);
        if (!st.valid) break;
        const double doubt = 3.0 * st.error;
        double sj;
        if (ge > doubt || (ge < -doubt && Point(j, sj) < -doubt)) {
            j0 = j;
            x0 = xj;
            e0 = ej;
            if (2 * K < cap) K = std::min(2 * K, n_);
            continue;
        }
        if (!(ge < -doubt)) break;
        // The sign of g changes after j0 and at or before j: halve.
        int low = j0, high = j;
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            const Stretch sm = StretchOf(xe, above(mid), false);
            double smid;
            if (sm.valid && Point(mid, smid) < -3.0 * sm.error) low = mid;
            else high = mid;
        }
        j0 = low;
        break;
    }
    stride_ = std::max(4, K);
    if (j0 == ie) {
        idle_ = patience_;
        patience_ = std::min(2 * patience_, n_);
    } else {
        patience_ = 1;
    }
    // A negative end point is left for the scan to take up from where it is kept.
    return ge > 0.0 || j0 == ie ? j0 : j0 - 1;
}

void RootScan::Scan() {
    // The grid, which SideWhereRising does not need.
    const int perDecade = 1000;
    n_ = std::max(1, static_cast<int>(perDecade * std::log10(hi_ / lo_)));
    ratio_ = std::pow(hi_ / lo_, 1.0 / n_);
    lr_ = std::log(ratio_);
    double sa;
    double a = lo_, ga = GS(a, sa);
    int proven = std::max(Provable(0, a, ga, sa), Monotone(0, a, ga, sa));   // scan points up to this one have the sign of ga
    for (int i = 1; i <= n_ && count_ < 16; i++) {
        if (i <= proven) {   // straight past the proven points
            i = proven;
            continue;
        }
        const double b = At(i);
        double sb;
        scanned_ = i;
        const double gb = Point(i, sb);
        if ((ga < 0.0 && gb > 0.0) || (ga > 0.0 && gb < 0.0) || gb == 0.0) {
            if (proven == i - 1) a = At(i - 1);   // the point before was passed over
            cells_[count_] = {a, b, ga, gb, sb, i};
            roots_[count_++] = {0.0, b, Pairing::mixed};
            if (gb == 0.0) {   // step past an exact root
                a = b;
                ga = G(std::nextafter(b, hi_));
                continue;
            }
        }
        a = b;
        ga = gb;
        proven = std::max(i + Provable(i, b, gb, sb), Monotone(i, b, gb, sb));
    }
}

// The bisection of a scan cell [a, b] to neighbouring doubles takes only
// the sign of g at each midpoint. Newton steps from b give a point p near
// the root with g(p) and g'(p); at a midpoint whose Taylor bound around p
// clears zero by more than the rounding error, that sign is g's, and g is
// evaluated only at the midpoints closer to the root.
double RootScan::Bisect(double a, double b, double ga, double gb, double sb) const {
    double x = a, y = b, gx = ga;
    const Stretch st = StretchOf(a, b);
    double p = b, gp = gb, dp = sb;
    for (int step = 0; step < 4 && st.valid && !(std::fabs(gp) <= 2.0 * st.error); step++) {
        const double q = p - gp / dp;
        if (!(q > a && q < b)) break;
        p = q;
        gp = GS(q, dp);
        if (!std::isfinite(gp) || !std::isfinite(dp)) break;
    }
    const bool anchored = st.valid && std::isfinite(gp) && std::isfinite(dp);
    auto sideAt = [&](double v) {   // +1 or -1 where g's computed sign is certain, else 0
        if (!anchored) return 0;
        const double t = v - p;
        const double centre = gp + dp * t;
        const double doubt = 2.0 * st.error + st.slopeError * std::fabs(t) + 0.5 * st.curvature * t * t +
                             1e-15 * (std::fabs(gp) + std::fabs(dp * t));
        return centre - doubt > 0.0 ? 1 : (centre + doubt < 0.0 ? -1 : 0);
    };
    for (int it = 0; it < 200; it++) {
        const double mid = 0.5 * (x + y);
        if (mid == x || mid == y) break;
        const int side = sideAt(mid);
        const double gm = side != 0 ? side : G(mid);
        if (gm == 0.0) { x = y = mid; break; }
        if ((gm < 0.0) == (gx < 0.0)) { x = mid; gx = gm; } else y = mid;
    }
    return x;
}

// A single root in a cell where g rises: its side of `first` is certain
// from a bracket of the root narrower than the cell, the points xl < xr
// around the Newton point where the sign of g is certain. The bisection
// ends between them (every point from a to xl has the sign of g(a), every
// point from xr to b the other), and the simple fluid's pressure there
// lies between its pressures at xl and xr, rounding included.
int RootScan::SideOf(double first) {
    if (!(count_ == 1 && cells_[0].ga < 0.0 && cells_[0].gb > 0.0 && first > 0.0)) return 0;
    const Cell& c = cells_[0];
    if (!Rises(c.a, c.b)) return 0;
    return SideInCell(first, c.a, c.b, c.b, c.gb, c.sb);
}

// The side of `first` of the one root of g in the cell [a, b], where g rises,
// from Newton steps within the cell from its point p (with g and its slope
// there).
int RootScan::SideInCell(double first, double a, double b, double p, double gp, double dp) const {
    const Stretch st = StretchOf(a, b);
    if (!st.valid) return 0;
    for (int step = 0; step < 4 && !(std::fabs(gp) <= 2.0 * st.error); step++) {
        const double q = p - gp / dp;
        if (!(q > a && q < b)) break;
        p = q;
        gp = GS(q, dp);
        if (!std::isfinite(gp) || !std::isfinite(dp)) break;
    }
    const double half = std::max(8.0 * st.error / std::fabs(dp), 1e-13 * p);
    const double xl = p - half, xr = p + half;
    if (!(std::isfinite(half) && xl > a && xr < b && G(xl) < -3.0 * st.error && G(xr) > 3.0 * st.error))
        return 0;
    // The simple fluid's pressure anywhere from xl to xr, rounding
    // included: between its values at the ends where it falls
    // there, else within its slope bound of them.
    const Bound b0 = PressureBound(terms_[0], xl, xr);
    const double Pl = FluidPressure(0, TK_, xl), Pr = FluidPressure(0, TK_, xr);
    const bool falls = SlopeBracketBound(0, *k0_, BracketAt(0, *k0_, Q_ / xr), BracketAt(0, *k0_, Q_ / xl), 0.0) < 0.0;
    const double spread = 2.0 * b0.error + (falls ? 0.0 : b0.slope * (xr - xl));
    if (std::min(Pl, Pr) - spread > first) return 1;
    if (std::max(Pl, Pr) + spread < first && std::min(Pl, Pr) - spread > 0.0) return -1;
    return 0;
}

double RootScan::Pressure(double first, Pairing* pairing) {
    for (int r = 0; r < count_; r++) {
        const Cell& c = cells_[r];
        if (c.gb != 0.0) roots_[r].V0 = Bisect(c.a, c.b, c.ga, c.gb, c.sb);
        roots_[r].P = FluidPressure(0, TK_, roots_[r].V0);
    }
    int chosen = -1;
    if (count_ == 1) {
        chosen = 0;
    } else {
        // What each pair of roots makes of the mixture matters only here.
        for (int i = 0; i < count_; i++) roots_[i].pairing = Pair(TK_, roots_[i].P, roots_[i].V0, Vref(roots_[i].V0));
        for (Pairing kind : {Pairing::state, Pairing::loop}) {
            for (int i = 0; i < count_; i++)
                if (roots_[i].pairing == kind &&
                    (chosen < 0 || std::fabs(roots_[i].P - first) < std::fabs(roots_[chosen].P - first)))
                    chosen = i;
            if (chosen >= 0) break;
        }
    }
    if (chosen < 0) return 0.0;
    const double P = roots_[chosen].P;
    if (!(P > 0.0 && std::isfinite(P))) return 0.0;
    if (pairing)
        *pairing = count_ == 1 ? Pair(TK_, P, roots_[0].V0, Vref(roots_[0].V0)) : roots_[chosen].pairing;
    return P;
}

// Whether g certainly rises over the volumes V0 from u to w: by the bounds
// of the two fluids' slopes over the whole stretch, else over each half (at
// the geometric mean), down to `depth` halvings and `budget` halvings in all.
bool RootScan::RisesOver(double u, const Ends& eu, double w, const Ends& ew, int depth, int& budget) const {
    if (RisesBetween(u, eu, w, ew)) return true;
    if (depth == 0 || --budget < 0) return false;
    const double v = std::sqrt(u * w);
    if (!(v > u && v < w)) return false;
    const Ends ev = EndsAt(v);
    return RisesOver(u, eu, v, ev, depth - 1, budget) && RisesOver(v, ev, w, ew, depth - 1, budget);
}

// Whether g certainly rises over the whole range of V0 (where dVr/dV0 < 0):
// its slope is -P0' + |dVr/dV0| (-P1'), positive where both fluids' isotherms
// fall at every volume of the range (above their critical temperatures, kept
// for the temperature); else, where either has a loop, where the falling
// stretch of the other fluid outweighs that fluid's rise at every V0, as it
// does for a liquid whose two fluids' loops lie at volumes the pair never
// reaches together, told by the bounds of the two slopes over stretches of
// the range.
bool RootScan::RisesThroughout() const {
    if (!(m_ < 0.0)) return false;
    const double spread = 1e-15 * (std::fabs(c0_) + am_ * hi_);   // rounding of Vref
    if (FallsBelow(0, TK_, hi_) && Vref(hi_) - spread > LowestVolume(1) * (1.0 - 1e-7) &&
        FallsBelow(1, TK_, Vref(lo_) + spread))
        return true;
    int budget = 24;
    return RisesOver(lo_, EndsAt(lo_), hi_, EndsAt(hi_), 12, budget);
}

int RootScan::SideWhereRising(double first) const {
    if (!(m_ < 0.0 && first > 0.0 && std::isfinite(first))) return 0;
    if (!RisesThroughout()) return 0;
    // Newton steps from the simple fluid's volume at `first` where the last
    // volume search found it on this isotherm (the root lies close to it
    // when the pressure is asked next to that volume), else from the
    // mixture's volume (the volume at which both fluids' volumes equal it),
    // kept within the bracket [a, b] of the root that the signs met so far
    // give, and a step to the geometric mean of the bracket where a Newton
    // step would leave it.
    double a = lo_, b = hi_;
    const double near = SimpleVolumeFound(TK_, first);
    double x = near > lo_ && near < hi_ ? near : Vcm_ > lo_ && Vcm_ < hi_ ? Vcm_ : std::sqrt(lo_ * hi_);
    double gx = 0.0, sx = 0.0;
    for (int it = 0; it < 100; it++) {
        gx = GS(x, sx);
        if (!std::isfinite(gx) || !std::isfinite(sx)) return 0;
        if (gx < 0.0) a = x;
        else if (gx > 0.0) b = x;
        else break;
        double q = x - gx / sx;
        if (!(q > a && q < b)) q = std::sqrt(a * b);
        if (!(q > a && q < b)) break;
        const bool close = std::fabs(q - x) <= 1e-12 * x;
        x = q;
        if (close) {
            gx = GS(x, sx);
            break;
        }
    }
    if (!(std::isfinite(gx) && std::isfinite(sx) && sx > 0.0)) return 0;
    // A cell around the root a little wider than its bracket of SideInCell.
    const double ca = std::max(lo_, x * (1.0 - 1e-6)), cb = std::min(hi_, x * (1.0 + 1e-6));
    return SideInCell(first, ca, cb, x, gx, sx);
}

// The pressure of Pressure_Lee at TK and Vcm (> 1) for the mixture formed
// last. When `side` is given and the answer is certainly at least `first`
// (+1) or certainly below it (-1) before its root is bisected to the last bit,
// *side says so and the pressure is not formed (0.0 is returned); otherwise
// *side is 0 and the pressure is returned. When `pairing` is given and a
// pressure is returned, it receives what the two fluids make of the mixture
// there.
double MixturePressure(double first, double TK, double Vcm, int* side = nullptr, Pairing* pairing = nullptr) {
    if (side) *side = 0;
    if (!(VcMix > 0.0 && TcMix > 0.0)) return 0.0;
    const double weight = wMix / wRef;
    if (weight == 0.0) {
        // The simple fluid alone: its pressure is explicit, and a state
        // where its isotherm falls, its loop where it rises.
        const double P = FluidPressure(0, TK, Vcm);
        if (!(P > 0.0 && std::isfinite(P))) return 0.0;
        if (pairing) *pairing = FluidSlope(0, TK, Vcm) > 0.0 ? Pairing::loop : Pairing::state;
        return P;
    }
    RootScan scan(TK, Vcm);
    if (scan.Empty()) return 0.0;
    if (side) {
        *side = scan.SideWhereRising(first);
        if (*side != 0) return 0.0;
    }
    scan.Scan();
    if (side) {
        *side = scan.SideOf(first);
        if (*side != 0) return 0.0;
    }
    return scan.Pressure(first, pairing);
}

}  // namespace

double StatePressure(double first, double TK, double Vcm, Pairing& pairing) {
    pairing = Pairing::mixed;
    if (!(TK > 0.0 && Vcm > 1.0)) return 0.0;
    return MixturePressure(first, TK, Vcm, nullptr, &pairing);
}

}  // namespace LeeKesler

using namespace LeeKesler;

double Pressure_Lee(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0.0 && Vcm > 1.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
    return MixturePressure(first, TK, Vcm);
}

int Pressure_Lee_Side(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0.0 && Vcm > 1.0)) return 0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
    int side;
    const double P = MixturePressure(first, TK, Vcm, &side);
    if (side != 0) return side;
    if (!(P > 0.0)) return 0;
    return P >= first ? 1 : -1;
}
