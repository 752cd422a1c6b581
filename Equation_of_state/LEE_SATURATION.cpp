// The Lee-Kesler model's fluid of one gas: its critical temperature and its
// liquid-vapour saturation. The model's liquid is each of its two fluids
// (simple and reference) on its denser root at the pressure, its vapour each
// on its lighter root (a fluid with one root at that pressure takes it for
// both); the vapour pressure is where the two have equal fugacities. Well
// below the critical point that pair is single, both fluids changing phase
// across it. Next to the critical point, where the two fluids' loops come
// apart in pressure, the pair of both fluids ends at one fluid's spinodal and
// the coexistence runs on as the other fluid's own transition, its partner on
// a single root: which fluid that is depends on the acentric factor alone.
// Each fluid's loop ends at its own reduced critical temperature, solved once
// from the critical isotherm's inflection; the fluid of one gas has two
// phases up to the end of the loop of the fluid whose transition the
// coexistence becomes.
#include "Equation_of_state/LEE.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Equation_of_state/LEE_MODEL.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace LeeKesler {
namespace {

// The slope bracket of fluid y, s = Vr dZ/dVr - Z (dP/dV = R T s/V^2), and its
// derivative in the reduced density r = 1/Vr, at the reduced temperature Tr:
//   s = -1 - 2B r - 3C r^2 - 6D r^5 + (c4/Tr^3) u(r) exp(-gamma r^2),
//   u = -3 beta r^2 + (2 beta - 5) gamma r^4 + 2 gamma^2 r^6.
// Written for any number type, so that complex steps give their derivatives.
template <class N>
void Bracket(int y, N Tr, N r, N& s, N& sr) {
    const N B = b[y][0] + b[y][1] / Tr + b[y][2] / (Tr * Tr) + b[y][3] / (Tr * Tr * Tr);
    const N C = c[y][0] + c[y][1] / Tr + c[y][2] / (Tr * Tr * Tr);
    const N D = d[y][0] + d[y][1] / Tr;
    const N a = c4[y] / (Tr * Tr * Tr);
    const double g = gamma[y], u2 = -3.0 * beta[y], u4 = (2.0 * beta[y] - 5.0) * g, u6 = 2.0 * g * g;
    const N r2 = r * r, r4 = r2 * r2;
    const N e = std::exp(-g * r2);
    const N u = u2 * r2 + u4 * r4 + u6 * r4 * r2;
    const N du = 2.0 * u2 * r + 4.0 * u4 * r2 * r + 6.0 * u6 * r4 * r;
    s = -1.0 - 2.0 * B * r - 3.0 * C * r2 - 6.0 * D * r4 * r + a * u * e;
    sr = -2.0 * B - 6.0 * C * r - 30.0 * D * r4 + a * e * (du - 2.0 * g * r * u);
}

// The reduced critical temperature of fluid y: Newton's method on s = 0 and
// ds/dr = 0 (dP/dV = d2P/dV2 = 0) in (Tr, r), from Tr = 1 and the fluid's
// critical density, with the Jacobian by complex steps. 0.0 where it does not
// converge.
double SolvedCriticalTr(int y) {
    using Cx = std::complex<double>;
    const double h = 1e-30;
    double Tr = 1.0, r = y == 0 ? 1.0 / 0.2905 : 1.0 / 0.256;
    for (int it = 0; it < 50; it++) {
        Cx s, sr;
        Bracket<Cx>(y, Cx(Tr, h), Cx(r), s, sr);
        const double sT = s.imag() / h, srT = sr.imag() / h;
        const double f0 = s.real(), f1 = sr.real();
        Bracket<Cx>(y, Cx(Tr), Cx(r, h), s, sr);
        const double sR = s.imag() / h, srR = sr.imag() / h;
        const double det = sT * srR - sR * srT;
        if (!(det != 0.0) || !std::isfinite(det)) return 0.0;
        const double dT = (f0 * srR - sR * f1) / det, dr = (sT * f1 - f0 * srT) / det;
        Tr -= dT;
        r -= dr;
        if (std::fabs(dT) <= 1e-16 * Tr && std::fabs(dr) <= 1e-12 * r) return Tr;
    }
    return 0.0;
}

// The two fluids' reduced critical temperatures, solved once.
const double* CriticalTr() {
    static const double tr[2] = {SolvedCriticalTr(0), SolvedCriticalTr(1)};
    return tr;
}

// The weights of the two fluids in the mixture formed last: 1 - w/wRef and w/wRef.
double Weight(int y) { return y == 0 ? 1.0 - wMix / wRef : wMix / wRef; }

// The acentric factor, as a fraction of the reference fluid's, above which
// the coexistence of a fluid of one gas becomes the reference fluid's own
// transition next to the critical point, and below which the simple
// fluid's. Below their critical points the two fluids' loops overlap in
// reduced pressure, and the pair of both fluids lies on the overlap; as the
// temperature rises the overlap closes (the reference fluid's vapour
// spinodal meets the simple fluid's liquid spinodal, at Tr 0.9955228 and Pr
// 0.9682971), and the liquid-vapour difference of ln phi on it,
// (1 - w') J0 + w' Jr, keeps the sign it took where the pair of both fluids
// ended: negative (the liquid favoured there) where that pair ended at the
// simple fluid's liquid spinodal and the coexistence went on below it, as
// the reference fluid's transition; positive where it ended at the
// reference fluid's vapour spinodal, the coexistence going on above it as
// the simple fluid's. J0 = 0.000850147 is the simple fluid's jump where its
// liquid root appears, Jr = -0.000903324 the reference fluid's where its
// vapour root vanishes; the sign changes at w' = J0/(J0 - Jr), solved once
// from the published constants in 40 digits (an acentric factor of
// 0.1928680).
constexpr double kCrossover = 0.4848365005;

// Which fluids change phase across an equal-fugacity pair: both (the pair
// of the transition well below the critical point), or one alone, the other
// on its single root at that pressure.
enum class Kind { both, simple, reference, neither };

// The fluid whose own transition the coexistence of the mixture formed last
// becomes next to its critical point.
Kind Continued() { return wMix / wRef > kCrossover ? Kind::reference : Kind::simple; }

// The critical temperature (K) of the fluid of the mixture formed last: where
// the loop of the fluid whose transition its coexistence becomes ends (the
// other fluid's own transition, where its loop ends later, is no
// coexistence of the model).
double CriticalTemperature() {
    if (!(TcMix > 0.0 && VcMix > 0.0)) return 0.0;
    return CriticalTr()[Continued() == Kind::reference ? 1 : 0] * TcMix;
}

// A root of fluid y's pressure P on a falling stretch of its isotherm at TK
// between the volumes lo and hi, where the pressure lies above P at lo and
// below it at hi: Newton's method kept within the bracket, with a step to the
// bracket's geometric mean where a Newton step would leave it or gains less
// than half (next to a spinodal, where the isotherm is flat). Ends where the
// bracket holds the root to the last bits; 0.0 where it does not settle.
double BranchRoot(int y, double TK, double P, double lo, double hi) {
    double x = std::sqrt(lo * hi), last = HUGE_VAL;
    for (int it = 0; it < 300; it++) {
        double slope;
        const double f = FluidPressure(y, TK, x, slope) - P;
        if (f == 0.0) return x;
        (f > 0.0 ? lo : hi) = x;
        double next = x - f / slope;
        if (!(next > lo && next < hi) || !(std::fabs(f) <= 0.5 * last)) next = std::sqrt(lo * hi);
        last = std::fabs(f);
        if (!(next > lo && next < hi) || hi - lo <= 4e-16 * hi || std::fabs(next - x) <= 1e-15 * x) return next > lo && next < hi ? next : x;
        x = next;
    }
    return 0.0;
}

// The denser and the lighter root of fluid y at TK and P (one and the same
// where the fluid has a single root there); false where none is found.
struct Roots {
    double dense = 0.0, light = 0.0;
};
bool FluidRoots(int y, double TK, double P, Roots& out) {
    const Loop& loop = LoopOf(y, TK);
    const double lowest = LowestVolume(y);
    // A volume above every vapour root at P: the ideal gas's, doubled until
    // the pressure lies below P.
    auto above = [&](double from) {
        double V = std::max(from, R * TK / P) * 2.0;
        for (int k = 0; k < 60 && !(FluidPressure(y, TK, V) < P); k++) V *= 2.0;
        return V;
    };
    const bool dense = !loop.exists || P > loop.Pl, light = !loop.exists || P < loop.Pv;
    if (!loop.exists) {
        out.dense = out.light = BranchRoot(y, TK, P, lowest, above(lowest));
    } else {
        if (dense) out.dense = BranchRoot(y, TK, P, lowest, loop.Vl);
        if (light) out.light = BranchRoot(y, TK, P, loop.Vv, above(loop.Vv));
        if (!dense) out.dense = out.light;
        if (!light) out.light = out.dense;
    }
    return out.dense > 0.0 && out.light > 0.0;
}

// The logarithm of the fugacity coefficient of fluid y alone at TK, at its
// root V of the pressure P:
//   ln phi = Z - 1 - ln Z + B/v + C/(2 v^2) + D/(5 v^5) + E(v),
//   E(v) = (c4/(2 Tr^3 gamma)) (beta + 1 - (beta + 1 + gamma/v^2) exp(-gamma/v^2)),
// v the reduced volume.
double LnPhi(int y, double TK, double P, double V) {
    const Virial& k = VirialAt(y, TK / TcMix);
    const double v = V * ZcMix / VcMix, Z = P * V / (R * TK), g = gamma[y];
    const double E = k.a / (2.0 * g) * (beta[y] + 1.0 - (beta[y] + 1.0 + g / (v * v)) * std::exp(-g / (v * v)));
    return Z - 1.0 - std::log(Z) + k.B / v + k.C / (2.0 * v * v) + k.D / (5.0 * std::pow(v, 5)) + E;
}

// ln phi of fluid y at its denser less that at its lighter root at P, each
// term formed as a difference at equal pressure (0 where the roots are one):
// with the reciprocal reduced volumes il > iv and h = il - iv, the powers'
// differences il^n - iv^n = h (il^(n-1) + ... + iv^(n-1)) and the
// exponentials' el - ev = ev expm1(-gamma h (il + iv)), so that each keeps
// its digits as the two roots close in on the critical point.
double LnPhiSplit(int y, double TK, double P, const Roots& f) {
    if (f.dense == f.light) return 0.0;
    const Virial& k = VirialAt(y, TK / TcMix);
    const double q = VcMix / ZcMix, g = gamma[y], bt = beta[y] + 1.0;
    const double il = q / f.dense, iv = q / f.light, h = (f.light - f.dense) / f.dense * iv;
    const double s2 = il + iv, s5 = il * il * il * il + il * il * il * iv + il * il * iv * iv + il * iv * iv * iv +
                                     iv * iv * iv * iv;
    const double ev = std::exp(-g * iv * iv), dE = ev * std::expm1(-g * h * s2), el = ev + dE;
    // (bt + g il^2) el - (bt + g iv^2) ev = bt (el - ev) + g (h s2 el + iv^2 (el - ev))
    const double E = -k.a / (2.0 * g) * (bt * dE + g * (h * s2 * el + iv * iv * dE));
    // ln(Vl/Vv): as log1p of the difference where the two are close, as the
    // logarithm of the quotient where they are not (log1p next to -1 loses
    // the digits the quotient keeps).
    const double ratio = f.dense / f.light;
    const double lnRatio = ratio > 0.5 ? std::log1p((f.dense - f.light) / f.light) : std::log(ratio);
    return P * (f.dense - f.light) / (R * TK) - lnRatio + k.B * h +
           k.C / 2.0 * h * s2 + k.D / 5.0 * h * s5 + E;
}

// The pair of the fluid at TK and P: each fluid's roots, and the molar
// volumes of the liquid (both denser roots) and the vapour (both lighter).
struct Pair2 {
    Roots fluid[2];
    double liquid = 0.0, vapour = 0.0;
};
bool PairAt(double TK, double P, Pair2& p) {
    for (int y = 0; y < 2; y++)
        if (!FluidRoots(y, TK, P, p.fluid[y])) return false;
    const double w = wMix / wRef;
    p.liquid = p.fluid[0].dense + w * (p.fluid[1].dense - p.fluid[0].dense);
    p.vapour = p.fluid[0].light + w * (p.fluid[1].light - p.fluid[0].light);
    return p.liquid > 0.0 && p.vapour > 0.0;
}

// ln phi of the liquid less that of the vapour at P (their molar Gibbs
// energies' difference over R T); it falls with the pressure at the rate
// (V liquid - V vapour)/(R T).
double Split(double TK, double P, const Pair2& p) {
    return Weight(0) * LnPhiSplit(0, TK, P, p.fluid[0]) + Weight(1) * LnPhiSplit(1, TK, P, p.fluid[1]);
}

// Whether the phase of the two fluids' roots V0 and Vr is mechanically
// stable: its molar volume falls as the pressure rises,
// dV/dP = (1 - w/wRef)/(dP0/dV) + (w/wRef)/(dPr/dV) < 0.
bool Stable(double TK, double V0, double Vr) {
    const double dVdP = Weight(0) / FluidSlope(0, TK, V0) + Weight(1) / FluidSlope(1, TK, Vr);
    return dVdP < 0.0;
}

// The fugacity (MPa) of the phase of the roots V0 and Vr at P.
double Fugacity(double TK, double P, double V0, double Vr) {
    return P * std::exp(Weight(0) * LnPhi(0, TK, P, V0) + Weight(1) * LnPhi(1, TK, P, Vr));
}

// Which fluids change phase across the pair p.
Kind KindOf(const Pair2& p) {
    const bool simple = p.fluid[0].dense != p.fluid[0].light, reference = p.fluid[1].dense != p.fluid[1].light;
    return simple && reference ? Kind::both : simple ? Kind::simple : reference ? Kind::reference : Kind::neither;
}

// The saturation at TK of the fluid formed last, below its critical
// temperature. The liquid-vapour difference of ln phi is continuous between
// the pressures where a fluid's root appears or vanishes (its loop's ends);
// each stretch over which it changes sign holds an equal-fugacity point,
// solved by Newton's method kept within the stretch. Next to the critical
// point there are several: the pair of both fluids, where the loops still
// overlap, and each fluid's own transition, where it lies outside the other
// fluid's loop. The coexistence is the pair of both fluids where it exists,
// and otherwise the transition of the fluid it becomes (Continued): the
// other fluid's, which appears at a spinodal of the first and does not
// connect to the pair below, is no coexistence of the model. Where none
// holds, the nearest pair: of the stretches' ends, the one with the smallest
// difference (where it jumps across 0, a fluid's root vanishing), with its
// unequal fugacities.
// With `only` set (not Kind::neither), the pair of that kind alone,
// coexistence or not, and no nearest pair; `kind`, where given, receives the
// kind of the pair found.
enum class Solved { found, nearest, none };
Solved SaturationAt(double TK, Lee_Saturation& out, Kind only = Kind::neither, Kind* kind = nullptr) {
    out = Lee_Saturation{};
    out.TK = TK;
    std::vector<double> ends;
    for (int y = 0; y < 2; y++) {
        const Loop& loop = LoopOf(y, TK);
        if (!loop.exists) continue;
        for (double P : {loop.Pl, loop.Pv})
            if (P > 0.0 && std::isfinite(P)) ends.push_back(P);
    }
    if (ends.empty()) return Solved::none;
    std::sort(ends.begin(), ends.end());
    ends.insert(ends.begin(), 1e-12 * ends.front());
    const double narrow = 1e-15;   // the stretch is taken just inside its ends
    const Kind continued = Continued();
    bool have = false, nearest = false;
    Kind found = Kind::neither, nearestKind = Kind::neither;
    double closest = HUGE_VAL;     // the smallest difference met at a stretch's end
    // The pair at a stretch's end as the nearest, where its difference is the
    // smallest met so far.
    auto consider = [&](double P, const Pair2& p, double f) {
        if (have || !(std::fabs(f) < closest) || !(p.vapour > p.liquid)) return;
        nearest = true;
        nearestKind = KindOf(p);
        closest = std::fabs(f);
        out.PMPa = P;
        out.liquid = p.liquid;
        out.vapour = p.vapour;
        out.fLiquid = Fugacity(TK, P, p.fluid[0].dense, p.fluid[1].dense);
        out.fVapour = Fugacity(TK, P, p.fluid[0].light, p.fluid[1].light);
    };
    for (std::size_t i = 0; i + 1 < ends.size(); i++) {
        double a = ends[i] * (1.0 + narrow), b = ends[i + 1] * (1.0 - narrow);
        if (!(a < b)) continue;
        Pair2 pa, pb;
        if (!PairAt(TK, a, pa) || !PairAt(TK, b, pb)) continue;
        // Each stretch has its own fluids on two roots: one kind of pair.
        const Kind k = KindOf(pa);
        if (only != Kind::neither && k != only) continue;
        double fa = Split(TK, a, pa), fb = Split(TK, b, pb);
        if (fa != 0.0 && only == Kind::neither) consider(a, pa, fa);
        if (fb != 0.0 && only == Kind::neither) consider(b, pb, fb);
        if (only == Kind::neither && (!(k == Kind::both || k == continued) || found == Kind::both)) continue;
        if (fa == 0.0 || fb == 0.0 || (fa > 0.0) == (fb > 0.0)) continue;
        // Newton's method in P within [a, b], on the pair at each trial; a
        // bisection where a step would leave the bracket or gains less than
        // half (rounding blurs the difference next to the critical point).
        double P = fa * (b - a) / (fa - fb) + a, last = HUGE_VAL;
        Pair2 p;
        bool settled = false;
        for (int it = 0; it < 100 && !settled; it++) {
            out.iterations++;
            if (!PairAt(TK, P, p)) break;
            const double f = Split(TK, P, p);
            ((f > 0.0) == (fa > 0.0) ? a : b) = P;
            double next = P - f * R * TK / (p.liquid - p.vapour);
            if (!(next > a && next < b) || !(std::fabs(f) <= 0.5 * last)) next = 0.5 * (a + b);
            last = std::fabs(f);
            settled = f == 0.0 || !(next > a && next < b) || std::fabs(next - P) <= 4e-16 * P || b - a <= 4e-16 * b;
            if (!settled) P = next;
        }
        if (!settled) continue;
        const bool stable = Stable(TK, p.fluid[0].dense, p.fluid[1].dense) &&
                            Stable(TK, p.fluid[0].light, p.fluid[1].light);
        if (!stable || !(p.vapour > p.liquid)) continue;
        have = true;
        found = k;
        if (kind) *kind = k;
        out.PMPa = P;
        out.liquid = p.liquid;
        out.vapour = p.vapour;
        out.fLiquid = Fugacity(TK, P, p.fluid[0].dense, p.fluid[1].dense);
        out.fVapour = Fugacity(TK, P, p.fluid[0].light, p.fluid[1].light);
    }
    if (have) return Solved::found;
    // Close to the critical point the coexistence can run through a stretch's
    // end for a moment (where the simple fluid's small loop passes the
    // reference fluid's): the end's pair then has fugacities equal to within
    // the check, and is the pair.
    if (nearest && (nearestKind == Kind::both || nearestKind == continued) &&
        std::fabs(out.fLiquid - out.fVapour) <= 1e-9 * std::max(out.fLiquid, out.fVapour)) {
        if (kind) *kind = nearestKind;
        return Solved::found;
    }
    return nearest ? Solved::nearest : Solved::none;
}

// The answer for a solved pair, after the check that it is one: both phases
// at its pressure with fugacities equal to 1e-9 and volumes apart.
Lee_Saturation_Kind Verified(Solved solved, const Lee_Saturation& s) {
    if (solved == Solved::none) return Lee_Saturation_Kind::unresolved;
    const bool equal = std::fabs(s.fLiquid - s.fVapour) <= 1e-9 * std::max(s.fLiquid, s.fVapour);
    const bool apart = s.vapour > s.liquid && s.liquid > 0.0;
    if (solved == Solved::found && equal && apart && s.PMPa > 0.0) return Lee_Saturation_Kind::found;
    return Lee_Saturation_Kind::noEquilibrium;
}

// Where the coexistence jumps from one kind of pair to another between the
// temperatures lo and hi, with PMPa between their pressures: each of the two
// pairs followed across the jump on its own, by secant steps in T on
// ln(P/PMPa), to where its pressure is PMPa, and taken only where it is the
// coexistence there. The one found nearest to the jump, in `out`.
bool OnBranch(double lo, double hi, double PMPa, Lee_Saturation& out) {
    bool have = false;
    for (double from : {lo, hi}) {
        Lee_Saturation s;
        Kind kind = Kind::neither;
        if (SaturationAt(from, s, Kind::neither, &kind) != Solved::found) continue;
        double T0 = from, f0 = std::log(s.PMPa / PMPa);
        double T1 = from == lo ? from * (1.0 - 1e-7) : from * (1.0 + 1e-7);
        for (int it = 0; it < 60; it++) {
            if (SaturationAt(T1, s, kind) != Solved::found) break;
            const double f1 = std::log(s.PMPa / PMPa);
            if (std::fabs(s.PMPa - PMPa) <= 1e-10 * PMPa) {
                Lee_Saturation there;
                Kind at = Kind::neither;
                const bool coexistence = SaturationAt(T1, there, Kind::neither, &at) == Solved::found && at == kind;
                if (coexistence && (!have || std::fabs(T1 - from) < std::fabs(out.TK - from))) {
                    out = s;
                    have = true;
                }
                break;
            }
            if (!(f1 != f0)) break;
            const double T2 = T1 - f1 * (T1 - T0) / (f1 - f0);
            if (!(T2 > 0.0 && std::fabs(T2 - T1) < 0.01 * T1)) break;
            T0 = T1;
            f0 = f1;
            T1 = T2;
        }
    }
    return have;
}

// Forms the fluid `xgas` (divided by the sum of its fractions).
void Form(const double* xgas) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
}

}  // namespace

double CriticalReducedTemperature(int y) { return y == 0 || y == 1 ? CriticalTr()[y] : 0.0; }

}  // namespace LeeKesler

using namespace LeeKesler;

double Critical_Temperature_Lee(double* xgas) {
    Form(xgas);
    return CriticalTemperature();
}

bool Two_Phases_Lee(double* xgas, double TK) {
    Form(xgas);
    const double Tc = CriticalTemperature();
    return TK > 0.0 && TK < Tc * (1.0 - kCriticalMargin);
}

Lee_Saturation_Kind Saturation_Lee(double* xgas, double TK, Lee_Saturation* out) {
    Lee_Saturation s;
    s.TK = TK;
    Lee_Saturation_Kind kind = Lee_Saturation_Kind::above;
    if (Two_Phases_Lee(xgas, TK)) kind = Verified(SaturationAt(TK, s), s);
    if (out) *out = s;
    return kind;
}

Lee_Saturation_Kind Saturation_Temperature_Lee(double* xgas, double PMPa, double Tlow, Lee_Saturation* out) {
    Lee_Saturation s;
    if (out) *out = s;
    if (!(PMPa > 0.0 && std::isfinite(PMPa))) return Lee_Saturation_Kind::unresolved;
    Form(xgas);
    const double Tc = CriticalTemperature();
    double hi = Tc * (1.0 - kCriticalMargin), lo = Tlow;
    if (!(lo > 0.0 && lo < hi)) return Lee_Saturation_Kind::unresolved;
    // The vapour pressure, or where the model has no equal-fugacity point the
    // pressure of its nearest pair, as the function of the temperature whose
    // root is sought: ln(P(T)/PMPa).
    int steps = 0;
    auto excess = [&](double T, Solved& solved) {
        solved = SaturationAt(T, s);
        steps += s.iterations;
        return solved == Solved::none ? std::nan("") : std::log(s.PMPa / PMPa);
    };
    Solved sh, sl;   // what the bracket's ends gave
    double fh = excess(hi, sh);
    if (!std::isfinite(fh)) return Lee_Saturation_Kind::unresolved;
    if (fh <= 0.0) {
        s.PMPa = PMPa;
        if (out) *out = s;
        return Lee_Saturation_Kind::above;
    }
    double fl = excess(lo, sl);
    if (!(fl < 0.0)) return Lee_Saturation_Kind::unresolved;
    // Regula falsi (Illinois) in T between the bracket's ends, with a
    // bisection wherever the temperature lands on no pair.
    double T = hi;
    Solved at = sh;
    int side = 0;
    for (int it = 0; it < 200; it++) {
        T = lo - fl * (hi - lo) / (fh - fl);
        if (!(T > lo && T < hi)) T = 0.5 * (lo + hi);
        if (!(T > lo && T < hi)) break;
        const double f = excess(T, at);
        if (!std::isfinite(f)) return Lee_Saturation_Kind::unresolved;
        if (f == 0.0) break;
        if (f > 0.0) {
            hi = T;
            fh = f;
            if (side == 1) fl *= 0.5;
            side = 1;
        } else {
            lo = T;
            fl = f;
            if (side == -1) fh *= 0.5;
            side = -1;
        }
        if (hi - lo <= 1e-15 * hi || std::fabs(f) <= 1e-15) break;
        if (it == 199) return Lee_Saturation_Kind::unresolved;
    }
    // The end of the bracket nearer to the pressure, where the last step
    // landed elsewhere.
    const double best = std::fabs(fl) < std::fabs(fh) ? lo : hi;
    if (best != T) excess(T = best, at);
    Lee_Saturation_Kind kind = Verified(at, s);
    // The pair's pressure must be the one asked, to the digits printed and
    // beyond. Where the bracket closed on a jump of the pressure instead,
    // from an equal-fugacity pair to the nearest pair where the model has
    // none, no pair of the model has this pressure: the nearest pair at that
    // temperature stands, unsolved.
    if (!(std::fabs(s.PMPa - PMPa) <= 1e-9 * PMPa)) {
        const double other = T == lo ? hi : lo;
        Lee_Saturation t;
        const Solved there = SaturationAt(other, t);
        if (at == Solved::nearest || there == Solved::nearest) {
            if (at != Solved::nearest) {
                s = t;
                T = other;
            }
            kind = Lee_Saturation_Kind::noEquilibrium;
        } else if (!(at == Solved::found && there == Solved::found)) {
            return Lee_Saturation_Kind::unresolved;
        } else if (OnBranch(lo, hi, PMPa, s)) {
            kind = Verified(Solved::found, s);
        } else {
            // Both ends are the coexistence, on either side of a jump of
            // its pressure over PMPa: no temperature has that vapour
            // pressure. The pair at the end nearer to it stands.
            kind = kind == Lee_Saturation_Kind::found ? Lee_Saturation_Kind::overCurve : kind;
        }
    }
    s.iterations = steps;
    if (out) *out = s;
    return kind;
}
