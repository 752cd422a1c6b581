// Bounds of the Lee-Kesler fluids' pressure, slope and curvature over a
// stretch of volume, with which the mixture pressure's root scan proves the
// sign of its function without evaluating it at every point.
#include <algorithm>
#include <cmath>

#include "Equation_of_state/LEE_MODEL.h"

namespace LeeKesler {
namespace {

constexpr double Magnitude(double x) { return x < 0.0 ? -x : x; }

// The polynomial of the exponential term of the slope bracket of each fluid,
// u(r) = u2 r^2 + u4 r^4 + u6 r^6 (u2 = -3 beta, u4 = (2 beta - 5) gamma,
// u6 = 2 gamma^2), and the multiples of gamma and of the magnitudes of the
// u's that its bounds take, formed once.
struct Shape {
    double mg, u2, u4, u6, au2, au4;   // -gamma, the u's and the magnitudes of u2 and u4
    double au2x2, au4x4, u6x6, au4x12, u6x30;   // 2|u2|, 4|u4|, 6 u6, 12|u4|, 30 u6
    double gx4, ggx4, gx2;                       // 4 gamma, 4 gamma^2, 2 gamma
};

constexpr Shape ShapeOf(int y) {
    const double g = gamma[y], bt = beta[y];
    const double u2 = -3.0 * bt, u4 = (2.0 * bt - 5.0) * g, u6 = 2.0 * g * g;
    return {-g, u2, u4, u6, Magnitude(u2), Magnitude(u4),
            2.0 * Magnitude(u2), 4.0 * Magnitude(u4), 6.0 * u6, 12.0 * Magnitude(u4), 30.0 * u6,
            4.0 * g, 4.0 * g * g, 2.0 * g};
}

constexpr Shape shape[2] = {ShapeOf(0), ShapeOf(1)};

}  // namespace

BoundTerms BoundTermsOf(int y, double TK) {
    const Virial& k = VirialAt(y, TK / TcMix);
    BoundTerms f;
    f.B = std::fabs(k.B);
    f.C = std::fabs(k.C);
    f.D = std::fabs(k.D);
    f.a = k.a;
    const double g = f.g = gamma[y], bt = f.bt = beta[y];
    f.Q = VcMix / ZcMix;
    f.iQ = ZcMix / VcMix * (1.0 + 1e-12);
    f.RT = R * TK;
    f.RTiQ3 = f.RT * f.iQ * f.iQ * f.iQ;
    f.B2 = 2.0 * f.B;
    f.C3 = 3.0 * f.C;
    f.D6 = 6.0 * f.D;
    f.bt3 = 3.0 * bt;
    f.u4 = std::fabs(2.0 * bt - 5.0) * g;
    f.gg2 = 2.0 * g * g;
    f.B6 = 6.0 * f.B;
    f.C12 = 12.0 * f.C;
    f.D42 = 42.0 * f.D;
    f.g18 = 18.0 * g;
    f.g26 = 26.0 * g;
    f.gg4 = 4.0 * g * g;
    return f;
}

Bound PressureBound(const BoundTerms& f, double Vmin, double Vmax, bool curvature) {
    const double iV = (1.0 + 1e-12) / Vmin;      // 1/V at Vmin, a little above
    const double r = f.Q * iV * (1.0 + 1e-12);   // 1/v
    const double q = f.Q / Vmax * (1.0 - 1e-12); // 1/v at Vmax, a little below
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2, r5 = r4 * r, r6 = r4 * r2, r7 = r6 * r;
    const double g = f.g, bt = f.bt;
    // exp(-z) <= 1/(1 + z + z^2/2 + z^3/6 + z^4/24) for z >= 0.
    const double z = g * q * q;
    const double e = (1.0 + 1e-12) / (1.0 + z * (1.0 + z * (0.5 + z * (1.0 / 6.0 + z / 24.0))));
    const double a = f.a * e * (1.0 + 1e-12);
    // (R T/V^2) |Vr dZ/dVr - Z| and (R T/Q^3) |d2/dv2 of the bracket above|.
    const double first = 1.0 + f.B2 * r + f.C3 * r2 + f.D6 * r5 + a * (f.bt3 * r2 + f.u4 * r4 + f.gg2 * r6);
    const double slope = f.RT * iV * iV * first * (1.0 + 1e-10), error = 1e-12 * f.RT * iV * first;
    if (!curvature) return {slope, 0.0, error};
    const double second = 2.0 * r3 + f.B6 * r4 + f.C12 * r5 + f.D42 * r4 * r4 +
                          a * (bt * (12.0 * r5 + f.g18 * r7 + f.gg4 * r5 * r4) +
                               g * (30.0 * r7 + f.g26 * r5 * r4 + f.gg4 * r7 * r4));
    return {slope, f.RTiQ3 * second * (1.0 + 1e-10), error};
}

BracketEnd BracketAt(int y, const Virial& k, double r) {
    const Shape& h = shape[y];
    const double a = k.a;
    const double s = r * r, r5 = s * s * r;
    BracketEnd p;
    p.r = r;
    p.s = s;
    p.e = std::exp(h.mg * s);
    p.term[0] = k.B2 * r;
    p.term[1] = k.C3 * s;
    p.term[2] = k.D6 * r5;
    p.u[0] = h.u2 * s;
    p.u[1] = h.u4 * s * s;
    p.u[2] = h.u6 * s * s * s;
    p.uSize = h.au2 * s + h.au4 * s * s + p.u[2];
    const double u = a * (p.u[0] + p.u[1] + p.u[2]);
    p.f = -1.0 + p.term[0] + p.term[1] + p.term[2] + u * p.e;
    p.size = 1.0 + std::fabs(p.term[0]) + std::fabs(p.term[1]) + std::fabs(p.term[2]) + a * p.uSize * p.e;
    return p;
}

double SlopeBracketBound(int y, const Virial& k, const BracketEnd& p, const BracketEnd& q, double slack) {
    const Shape& sh = shape[y];
    const double a = k.a;
    const double r1 = p.r, r = q.r, s = q.s;
    const double widen = sh.gx4 * s * slack;
    const double eHigh = p.e * (1.0 + 1e-12 + widen), eLow = q.e * (1.0 - 1e-12 - widen);
    // |u|, |u'|, |u''| at q.r, with the factors of the exponential's derivatives.
    const double U0 = q.uSize;
    const double U1 = sh.au2x2 * r + sh.au4x4 * s * r + sh.u6x6 * s * s * r;
    const double U2 = sh.au2x2 + sh.au4x12 * s + sh.u6x30 * s * s;
    const double M = (k.C6abs + k.D120abs * s * r +
                      a * eHigh * (U2 + sh.gx4 * r * U1 + (sh.ggx4 * s + sh.gx2) * U0)) * (1.0 + 8.0 * slack);
    const double h = (r - r1) + 2.0 * slack * r;
    const double curved = std::max(p.f, q.f) + M * h * h / 8.0 * (1.0 + 1e-12);
    // Each power of r is monotone.
    double termwise = -1.0;
    for (int t = 0; t < 3; t++) termwise += std::max(p.term[t], q.term[t]);
    const double uTop = a * (std::max(p.u[0], q.u[0]) + std::max(p.u[1], q.u[1]) + std::max(p.u[2], q.u[2]));
    termwise += uTop > 0.0 ? uTop * eHigh : uTop * eLow;
    return std::min(curved, termwise) + (1e-10 + 8.0 * slack) * std::max(p.size, q.size);
}

namespace {

// Whether the slope bracket stays negative over the densities from p.r to
// q.r: by its bound over the whole stretch, else over each half, down to
// `depth` halvings.
bool FallsOver(int y, const Virial& k, const BracketEnd& p, const BracketEnd& q, int depth) {
    if (SlopeBracketBound(y, k, p, q, 1e-15) < 0.0) return true;
    if (depth == 0) return false;
    const BracketEnd m = BracketAt(y, k, 0.5 * (p.r + q.r));
    return FallsOver(y, k, p, m, depth - 1) && FallsOver(y, k, m, q, depth - 1);
}

}  // namespace

bool FallsBelow(int y, double TK, double V) {
    const double Tr = TK / TcMix;
    if (!(Tr > 0.0 && std::isfinite(Tr) && V > 0.0 && std::isfinite(V) && VcMix > 0.0)) return false;
    const double r = VcMix / ZcMix / V * (1.0 - 1e-12);   // the reduced density at V, a little below
    const double top = std::sqrt(227.0 / gamma[y]);       // where the equation ends
    const Virial& k = VirialAt(y, Tr);
    // Below the critical temperature the isotherm rises about the critical
    // density (a reduced volume P_c V/(R T_c) near 0.29, a reduced density
    // Q/V near 3.5): no bound proves it falls there.
    const double from = 0.8 * r;
    if (from < 3.5 && BracketAt(y, k, 3.5).f > 0.0) return false;
    // For the last few reduced temperatures, the lowest density from which
    // the isotherm is proven to fall, and the highest from which that was
    // not proven (each proof taken from 0.8 times the density asked, so that
    // the next volumes asked on the isotherm lie within it).
    struct Proven {
        double Tr, from, failed;
    };
    static Proven kept[2][8];
    static int next[2];
    Proven* p = nullptr;
    for (Proven& e : kept[y])
        if (e.Tr == Tr) p = &e;
    if (!p) {
        p = &kept[y][next[y]];
        next[y] = (next[y] + 1) % 8;
        *p = Proven{Tr, HUGE_VAL, -1.0};
    }
    if (r >= p->from) return true;
    if (from <= p->failed) return false;
    if (FallsOver(y, k, BracketAt(y, k, from), BracketAt(y, k, top), 10)) {
        p->from = from;
        return true;
    }
    p->failed = from;
    return false;
}

bool FallsBetween(int y, double TK, double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    // LowestVolume lies a millionth above the volume where the equation ends.
    if (!(lo > LowestVolume(y) * (1.0 - 1e-7) && std::isfinite(hi))) return false;
    const Virial& k = VirialAt(y, TK / TcMix);
    const double Q = VcMix / ZcMix;
    return FallsOver(y, k, BracketAt(y, k, Q / hi), BracketAt(y, k, Q / lo), 10);
}

}  // namespace LeeKesler
