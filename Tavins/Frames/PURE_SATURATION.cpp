// The vapour pressure of a pure fluid on its isotherm's branches: Newton's
// method on the equal fugacities of the roots of the liquid and the vapour
// branch (the stable pair where the isotherm wiggles next to the critical
// point), and the temperature at which it is a given pressure: Newton's
// method on the isobar with the Clausius-Clapeyron slope, a bracketed search
// over the vapour pressures next to the critical point and where that finds
// no point. Prints nothing.

#include <algorithm>
#include <cmath>
#include <utility>

#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_BRANCHES.h"
#include "Tavins/Frames/PURE_FRAME.h"

namespace Pure {

using namespace Frame;
using namespace Isotherms;

namespace {

// Newton's method on equal fugacities: it ends at the point that a step in ln P
// shorter than kSaturationStep leads to (converging quadratically, the point is
// then the root to the rounding of the fugacities), within kSaturationSteps steps.
constexpr double kSaturationStep = 1e-7;
constexpr int kSaturationSteps = 60;
// The vapour pressure is known to some 1e-14 of itself (Newton's last step):
// a saturation temperature whose vapour pressure lies this close to the one
// sought (relative) is its root.
constexpr double kSaturationRounding = 1e-12;
// Within a few thousandths of a kelvin of the critical point the liquid and
// vapour are so alike that the vapour pressure is known only to some 1e-11:
// a temperature bracketed to 1e-12 of itself whose vapour pressure lies this
// close to the one sought is its root, to six printed digits and far beyond.
constexpr double kSaturationNoise = 1e-9;

// Whether V is a state on `branch` of `iso` at TK: the pressure falls with the
// volume across it, its heat capacity is positive and it lies on the branch
// (as Branch_Of for the isotherm's own branches).
bool OnBranch(const Isotherm& iso, int branch, double TK, double V)
{
    if (!Falling(TK, V)) return false;
    if (active.model.Cv && active.model.Cv(TK, V) < 0.0) return false;
    return BranchByPosition(iso, V) == branch;
}

// The pressure between `low` and `high` at which the roots of the liquid
// branch of `iso` (the isotherm's own liquid branch or one of its middle
// stretches put in its place) and of its vapour branch have equal fugacities, by Newton's
// method; see Saturation_At. *steps counts its passes, each of which solves
// both roots at one trial pressure, whether it ends with the point or not.
bool PairSaturation(const Isotherm& iso, double TK, double low, double high, Saturation* out, int* steps,
                    double first = 0.0)
{
    Gas& fluid = Fluid();
    Warm liquid, vapour;
    // Where the equation has a pole beyond the vapour spinodal, the pressure at
    // its unstable end is no pressure of the branch: the first pressure lies
    // below that of the ideal gas there. A first pressure given within the
    // range (a vapour pressure known to lie close) is taken instead.
    double P = std::sqrt(low * std::min(high, kGasConstant * TK / iso.vapourFrom));
    if (!(P > low && P < high)) P = std::sqrt(low * high);
    if (first > low && first < high) P = first;
    bool settled = false;
    // A root of the branch: the pressure there is P to the rounding of the equation.
    const auto isRoot = [&](double V) {
        return V > 0.0 && std::fabs(ModelPressure(TK, V) - P) <= 1e-9 * (P + 1.0 + kGasConstant * TK / V);
    };
    for (int k = 1; k <= kSaturationSteps; ++k) {
        *steps = k;
        const double VL = BranchRoot(iso, 2, TK, P, &liquid);
        const double VV = BranchRoot(iso, 1, TK, P, &vapour);
        const bool liquidRoot = isRoot(VL), vapourRoot = isRoot(VV);
        if (!liquidRoot || !vapourRoot) {
            // Beyond the pressures the branch reaches: the liquid's lies above P,
            // the vapour's below; bisect towards them.
            if (!liquidRoot && !vapourRoot) return false;
            (liquidRoot ? high : low) = P;
            settled = false;
            P = std::sqrt(low * high);
            if (!(P > low && P < high)) return false;
            continue;
        }
        if (!(VV > VL)) return false;
        fluid.Fugacity[2] = fluid.Fugacity[1] = 0.0;
        ModelFugacity(2, TK, P, VL);
        ModelFugacity(1, TK, P, VV);
        const double fL = fluid.Fugacity[2], fV = fluid.Fugacity[1];
        if (!(fL > 0.0) || !(fV > 0.0) || !std::isfinite(fL) || !std::isfinite(fV)) return false;
        const double g = std::log(fV / fL);
        (g > 0.0 ? high : low) = P;
        *out = {P, VL, VV, fL, fV, k};
        // The fugacities carry rounding noise (in a dense liquid ln f sums terms
        // of opposite sign: some 1e-12 of noise in ln(fV / fL)); once Newton's
        // step is short, the point it leads to is the root to that noise, and
        // is the last evaluated.
        if (g == 0.0 || settled) {
            // The roots at the point are states of their branches, and distinct.
            for (const auto& [V, branch] : {std::pair{VL, 2}, std::pair{VV, 1}})
                if (!FallsThrough(TK, P, V) || !OnBranch(iso, branch, TK, V)) return false;
            return VV - VL > 1e-6 * VV;
        }
        const double step = -g * kGasConstant * TK / (P * (VV - VL));
        settled = std::fabs(step) <= kSaturationStep;
        double next = P * std::exp(step);
        if (!(next > low && next < high)) next = std::sqrt(low * high);
        if (!(next > low && next < high)) return false;   // the bracket is closed
        P = next;
    }
    return false;
}

// The isotherm with its liquid branch replaced by middle stretch m.
Isotherm WithLiquid(const Isotherm& iso, const Isotherm::Stretch& m)
{
    Isotherm pair = iso;
    pair.liquidFrom = m.from;
    pair.liquidTo = m.to;
    pair.pLiquidFrom = m.pFrom;
    pair.pLiquidTo = m.pTo;
    return pair;
}

// The ends of a pair's range of pressures are tried this much (relative)
// inside it, where both roots are states.
constexpr double kPairEnd = 1e-9;

// Relative margin by which another stretch's fugacity must lie below that of
// a pair to undercut it, beyond the rounding of the fugacities.
constexpr double kUndercut = 1e-10;

// Whether the pair s is the fluid's stable coexistence at TK: no other stable
// stretch of `iso` that reaches its pressure has a root of lower fugacity
// there (a lower molar Gibbs energy). Uses phase slot 2 of the fluid's record.
bool Lowest(const Isotherm& iso, int liquidStretch, double TK, const Saturation& s)
{
    const double f = std::min(s.fLiquid, s.fVapour);
    for (int m = -1; m < iso.middles; ++m) {
        if (m == liquidStretch) continue;
        const Isotherm other = m < 0 ? iso : WithLiquid(iso, iso.middle[m]);
        const double V = BranchRoot(other, 2, TK, s.PMPa);
        if (!(V > 0.0) || !(std::fabs(ModelPressure(TK, V) - s.PMPa) <= 1e-9 * (s.PMPa + 1.0 + kGasConstant * TK / V)))
            continue;
        if (!OnBranch(other, 2, TK, V)) continue;   // no state
        Fluid().Fugacity[2] = 0.0;
        ModelFugacity(2, TK, s.PMPa, V);
        const double fOther = Fluid().Fugacity[2];
        if (fOther > 0.0 && fOther < f * (1.0 - kUndercut)) return false;
    }
    return true;
}

// ln(fV / fL) of the roots of the liquid and the vapour branch of `pair` at
// P: negative where the vapour has the lower Gibbs energy; not a number where
// either has no root. Uses phase slots 2 and 1 of the fluid's record.
double PairGap(const Isotherm& pair, double TK, double P)
{
    const double VL = BranchRoot(pair, 2, TK, P), VV = BranchRoot(pair, 1, TK, P);
    if (!(VL > 0.0) || !(VV > VL)) return std::nan("");
    Gas& fluid = Fluid();
    fluid.Fugacity[2] = fluid.Fugacity[1] = 0.0;
    ModelFugacity(2, TK, P, VL);
    ModelFugacity(1, TK, P, VV);
    const double fL = fluid.Fugacity[2], fV = fluid.Fugacity[1];
    return fL > 0.0 && fV > 0.0 ? std::log(fV / fL) : std::nan("");
}

// The saturation on the scanned branches of the isotherm at TK, with the
// steps it took in *steps (also where it finds none): the passes of Newton's
// method over every pair it solved, and on a wiggling isotherm the trial
// pressures at the ends of each pair's range. `first`, where positive, is
// the first pressure of the liquid branch's pair (PairSaturation).
bool BranchSaturation(double TK, Saturation* out, int* steps, double first)
{
    const Isotherm iso = BranchesAt(TK);
    if (!iso.split || iso.liquidTo == 0.0 || iso.vapourFrom == HUGE_VAL) return false;
    // Both branches have a root between the lowest pressure of the liquid branch
    // (its spinodal; at or below 0 no state is offered) and the highest of the
    // vapour branch (its spinodal). On that range ln(fV / fL) = (GV - GL) / R T
    // rises with the pressure, d/dlnP = P (VV - VL) / R T.
    const double low = std::max(iso.pLiquidTo, iso.pFar), high = iso.pVapourFrom;
    if (!(low > 0.0) || !(high > low)) return false;
    if (iso.middles == 0) return PairSaturation(iso, TK, low, high, out, steps, first);
    // A wiggling isotherm. As the pressure rises, the vapour stops being the
    // phase of the lowest Gibbs energy where a denser stretch (the liquid
    // branch or a middle stretch) first undercuts it: the saturation is that
    // pair of equal fugacity, which no other stretch undercuts, the stable
    // pair at the lowest common fugacity, the fluid's true coexistence.
    // GD - GV falls as the pressure rises (d/dP = VD - VV < 0), so a stretch
    // that undercuts the vapour stays below it while it exists; and a middle
    // stretch that undercut the vapour below the liquid's pair and ended
    // before it would have been undercut by the liquid in turn (across the
    // swallowtail of the unstable stretch between them). So the liquid's
    // pair, where no other stretch undercuts it, is the stable one; the
    // middle stretches' pairs are solved only where it is not.
    Saturation best;
    if (PairSaturation(iso, TK, low, high, &best, steps, first) && Lowest(iso, -1, TK, best)) {
        *out = best;
        ModelFugacity(2, TK, best.PMPa, best.liquid);
        ModelFugacity(1, TK, best.PMPa, best.vapour);
        return true;
    }
    best = Saturation{};
    for (int m = 0; m < iso.middles; ++m) {
        const Isotherm pair = WithLiquid(iso, iso.middle[m]);
        const double pairLow = std::max(pair.pLiquidTo, pair.pFar);
        const double pairHigh = std::min(high, pair.pLiquidFrom);
        if (!(pairLow > 0.0) || !(pairHigh > pairLow)) continue;
        // Equal fugacities lie within the range only where the vapour has the
        // lower Gibbs energy at its low end and the middle stretch at its
        // high end.
        const double gapLow = PairGap(pair, TK, pairLow * (1.0 + kPairEnd));
        const double gapHigh = PairGap(pair, TK, pairHigh * (1.0 - kPairEnd));
        *steps += 2;
        if (gapLow >= 0.0 || gapHigh <= 0.0) continue;
        Saturation s;
        int n = 0;
        const bool solved = PairSaturation(pair, TK, pairLow, pairHigh, &s, &n);
        *steps += n;
        if (solved && (!(best.PMPa > 0.0) || s.PMPa < best.PMPa) && Lowest(iso, m, TK, s)) best = s;
    }
    if (!(best.PMPa > 0.0)) return false;
    best.iterations = *steps;
    // The pair's fugacities at the liquid's and the vapour's slots, as each
    // step of the method leaves them.
    ModelFugacity(2, TK, best.PMPa, best.liquid);
    ModelFugacity(1, TK, best.PMPa, best.vapour);
    *out = best;
    return true;
}

// ---------------------------------------------------------------- next to the critical point
//
// Within some 1e-6 of the critical temperature the liquid and the vapour
// differ so little that ln(fV / fL), a difference of two sums of terms far
// larger than it, is lost in their rounding: the branches' pair of equal
// fugacity is known only to some 1e-15 / (16 t^1.5) of the volume (t = 1 -
// T / Tc), the sixth digit at t = 1e-7. There the pair is solved on the
// isotherm itself: equal pressures, P(VL) = P(VV), and equal Gibbs energies,
// which is the equal-area rule, the integral of P dV from VL to VV equal to
// P (VV - VL), the integral by Gauss-Legendre quadrature of the pressure
// (the loop is a smooth, nearly cubic arc there). Newton's method runs on
// the mid-volume m and the half-width w of the pair, on (P(m + w) - P(m -
// w)) / 2w, the mean slope, and the area's imbalance / w^3, whose Jacobian
// stays regular as w closes, from the classical shape of the coexistence:
// with dP/dV = b (T - Tc) + c/2 (V - Vc)^2 about the critical point (b =
// d2P/dVdT, c = d3P/dV3), the pair symmetric about the critical density,
// rho = rhoc +- Vc^-2 sqrt(6 b (T - Tc) / c).
constexpr double kNearBand = 1e-6;
constexpr int kAreaSteps = 30;
// Newton's method ends once its step in m and in w is below kAreaStep of w,
// or where its steps, below kAreaNoise of w, stop shrinking: the rounding of
// the pressures, which on the flat critical isotherm of a multiparameter
// equation fixes the pair to some 1e-5 of its width only (its check follows).
constexpr double kAreaStep = 1e-9;
constexpr double kAreaNoise = 1e-3;
// Within kClassicalBand of the critical temperature the loop's pressures span
// less than the rounding of some equations (water on Haar, Gallagher and
// Kell, some 1e-13 of the pressure): where Newton's method is lost there, the
// classical pair stands.
constexpr double kClassicalBand = 1e-8;

// Nodes and weights of 16-point Gauss-Legendre quadrature on [-1, 1], the
// eight positive nodes.
constexpr double kGaussNode[8] = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274,
                                  0.6178762444026438, 0.7554044083550030, 0.8656312023878318,
                                  0.9445750230732326, 0.9894009349916499};
constexpr double kGaussWeight[8] = {0.1894506104550685, 0.1826034150449236, 0.1691565193950026,
                                    0.1495959888165768, 0.1246289712555339, 0.0951585116824929,
                                    0.0622535239386478, 0.0271524594117541};

// The mean slope and the area's imbalance of the pair m -+ w at TK, scaled
// as above, with the ends' pressures.
struct Pair {
    double slope = 0.0, area = 0.0, pLow = 0.0, pHigh = 0.0;
    bool Finite() const { return std::isfinite(slope) && std::isfinite(area); }
};
Pair PairAt(double TK, double m, double w)
{
    Pair r;
    r.pLow = ModelPressure(TK, m - w);
    r.pHigh = ModelPressure(TK, m + w);
    double integral = 0.0;
    for (int i = 0; i < 8; ++i)
        integral += kGaussWeight[i] * (ModelPressure(TK, m - w * kGaussNode[i]) + ModelPressure(TK, m + w * kGaussNode[i]));
    // integral * w is the area; less the rectangle under the mean pressure.
    r.slope = (r.pHigh - r.pLow) / (2.0 * w);
    r.area = (integral - (r.pLow + r.pHigh)) / (w * w);
    return r;
}

bool NearCriticalSaturation(const Critical& c, double TK, Saturation* out, int* steps)
{
    if (!(c.slopeT < 0.0) || !(c.curvature < 0.0) || !(TK < c.TK)) return false;
    const double half = std::sqrt(6.0 * c.slopeT * (c.TK - TK) / c.curvature);
    const double rho = 1.0 / c.Vcm, dRho = half * rho * rho;
    if (!(dRho < rho)) return false;
    const double VL0 = 1.0 / (rho + dRho), VV0 = 1.0 / (rho - dRho);
    double m = 0.5 * (VL0 + VV0), w = 0.5 * (VV0 - VL0);
    double last = HUGE_VAL;   // the last step's size, relative to w
    for (int k = 1; k <= kAreaSteps; ++k) {
        *steps = k;
        if (!(w > 0.0) || !(m - w > 0.0)) break;
        const Pair f = PairAt(TK, m, w);
        const double dm = 1e-3 * w, dw = 1e-3 * w;
        const Pair fm = PairAt(TK, m + dm, w), fw = PairAt(TK, m, w + dw);
        if (!f.Finite() || !fm.Finite() || !fw.Finite()) break;
        const double a11 = (fm.slope - f.slope) / dm, a12 = (fw.slope - f.slope) / dw;
        const double a21 = (fm.area - f.area) / dm, a22 = (fw.area - f.area) / dw;
        const double det = a11 * a22 - a12 * a21;
        if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) break;
        const double stepM = -(f.slope * a22 - f.area * a12) / det;
        const double stepW = -(a11 * f.area - a21 * f.slope) / det;
        if (!std::isfinite(stepM) || !std::isfinite(stepW)) break;
        const double size = std::max(std::fabs(stepM), std::fabs(stepW)) / w;
        if (size <= kAreaStep || (size <= kAreaNoise && size >= last)) {
            *out = {0.5 * (f.pLow + f.pHigh), m - w, m + w, 0.0, 0.0, k};
            return true;
        }
        last = size;
        // The pair stays about the critical volume and keeps a width.
        m += std::clamp(stepM, -w, w);
        w += std::clamp(stepW, -0.5 * w, w);
    }
    // Newton's method lost in the rounding of the pressures: within
    // kClassicalBand of the critical temperature the classical pair is the
    // answer, its diameter's slope far below the printed digits there.
    if (!(1.0 - TK / c.TK < kClassicalBand)) return false;
    *out = {0.5 * (ModelPressure(TK, VL0) + ModelPressure(TK, VV0)), VL0, VV0, 0.0, 0.0, *steps};
    return true;
}

// The check of a saturation before it is returned: both phases are states at
// its pressure (the pressure there is it to the rounding of the equation, it
// falls with the volume across them, their heat capacity is positive), their
// fugacities are equal to kMatchedFugacity and their volumes distinct. Leaves
// the fugacities at the liquid's slot 2 and the vapour's slot 1 of the
// fluid's record and in *s.
constexpr double kMatchedFugacity = 1e-9;
// A phase is mechanically stable where the pressure falls across V (1 +-
// probe): kFallingProbe, as Branch_Of asks; next to the critical point,
// where the slope there is below the rounding of the pressures across so
// short a step, an eighth of the pair's span, which stays short of the
// spinodals (at 0.58 of the half-span from the mid-volume).
constexpr double kFallingProbe = 1e-6;
constexpr double kDistinctVolumes = 1e-6;

bool Verified(double TK, Saturation* s, double probe)
{
    const double P = s->PMPa;
    if (!(P > 0.0) || !(s->liquid > 0.0) || !(s->vapour - s->liquid > kDistinctVolumes * s->vapour)) return false;
    for (const double V : {s->liquid, s->vapour}) {
        const double scale = P + 1.0 + kGasConstant * TK / V;
        if (!(std::fabs(ModelPressure(TK, V) - P) <= 1e-9 * scale)) return false;
        if (!(ModelPressure(TK, V * (1.0 + probe)) < ModelPressure(TK, V * (1.0 - probe)))) return false;
        if (active.model.Cv && active.model.Cv(TK, V) < 0.0) return false;
    }
    Gas& fluid = Fluid();
    fluid.Fugacity[2] = fluid.Fugacity[1] = 0.0;
    ModelFugacity(2, TK, P, s->liquid);
    ModelFugacity(1, TK, P, s->vapour);
    const double fL = fluid.Fugacity[2], fV = fluid.Fugacity[1];
    if (!(fL > 0.0) || !(fV > 0.0) || !std::isfinite(fL) || !std::isfinite(fV)) return false;
    s->fLiquid = fL;
    s->fVapour = fV;
    return std::fabs(std::log(fV / fL)) <= kMatchedFugacity;
}

// Saturation_At, with the steps it took in *steps (also where it finds
// none): below the critical temperature less its margin (Two_Phases), within
// kNearBand of it the equal-area pair, elsewhere (or where that fails its
// check) the pair on the isotherm's scanned branches, from the first
// pressure `first` where one is given; each verified.
bool SaturationWithSteps(double TK, Saturation* out, int* steps, double first = 0.0)
{
    *steps = 0;
    if (!(TK > 0.0) || !active.row || !active.model.Pressure || !active.model.Fugacity) return false;
    Critical c;
    const bool critical = Critical_Point(&c);
    if (critical && !Two_Phases(TK)) return false;
    Saturation s;
    const bool near = critical && 1.0 - TK / c.TK < kNearBand;
    if (near && NearCriticalSaturation(c, TK, &s, steps) &&
        Verified(TK, &s, std::max(kFallingProbe, 0.125 * (s.vapour - s.liquid) / s.vapour))) {
        *out = s;
        return true;
    }
    if (!BranchSaturation(TK, &s, steps, first) || !Verified(TK, &s, kFallingProbe)) return false;
    *out = s;
    return true;
}

// ---------------------------------------------------------------- at a given vapour pressure
//
// The temperature of a vapour pressure lies between a cold end and the last
// temperature of two phases, just below the critical temperature less its
// margin. The cold end is the triple point, or where the equation resolves no
// two phases there (a model of mixtures far below the range it was fitted
// in), the first temperature a twentieth, two twentieths, ... of the way on
// to the hot end that it resolves; the vapour pressure there must lie at or
// below the one sought.
constexpr int kColdSteps = 20;

double TopTemperature() { return std::nextafter(Switch_Temperature(), 0.0); }

struct ColdEnd {
    double hotT = 0.0;       // the hot end its steps go towards, K
    int step = 0;            // its step (0 the triple point)
    double TK = 0.0;         // its temperature, K
    bool resolved = false;   // false where no step has two phases
    Saturation s;            // the saturation there
};

// The cold end for the hot end hotT; *steps counts on every temperature tried
// and every step of the saturation solved there.
ColdEnd ColdEndBelow(double hotT, int* steps)
{
    ColdEnd cold;
    cold.hotT = hotT;
    const double triple = active.row->tripleC + 273.15;
    for (int k = 0; !cold.resolved && k < kColdSteps; ++k) {
        cold.step = k;
        cold.TK = triple + k * (hotT - triple) / double(kColdSteps);
        int newton = 0;
        cold.resolved = SaturationWithSteps(cold.TK, &cold.s, &newton);
        *steps += 1 + newton;
    }
    return cold;
}

// The temperature of the vapour pressure PMPa (below the critical pressure
// of the critical point c) by a bracketed search over the saturations at the
// temperatures it tries, each solved on its isotherm's scanned branches, from
// the cold end `cold`; *counted counts on from the steps taken before it.
// See Saturation_Temperature.
SaturationRoot BracketedTemperature(double PMPa, const Critical& c, ColdEnd cold, double* TK, Saturation* out,
                                    int* counted)
{
    using enum SaturationRoot;
    // From the triple point, where the vapour pressure must lie at or below
    // PMPa, to the critical point, where it is the critical pressure: ln P of
    // the saturation is nearly linear in 1 / T (Clausius-Clapeyron), so regula
    // falsi on y = ln(Psat / PMPa) against u = 1 / T closes on the root in a
    // few steps; the Illinois halving of an end that stays twice, and every
    // fourth point the midpoint, keep the bracket closing.
    //
    // The steps taken, which the point found reports (Saturation::iterations),
    // are those of every search: each temperature tried is one, and each pass
    // of Newton's method in the saturation solved there (Saturation_At)
    // another, also where it resolves no two phases.
    Saturation s;
    int& steps = *counted;
    const auto saturation = [&](double T) {
        int newton = 0;
        const bool found = SaturationWithSteps(T, &s, &newton);
        steps += 1 + newton;
        return found;
    };
    const auto found = [&](double T, const Saturation& at) {
        *TK = T;
        *out = at;
        out->iterations = steps;
        return Found;
    };
    // The hot end: the last temperature of two phases (just below the
    // critical temperature less its margin) and its vapour pressure, at and
    // above which no liquid and vapour coexist; the critical point itself
    // where no saturation is resolved there.
    double hotT = c.TK, hotP = c.PMPa;
    if (const double top = TopTemperature(); saturation(top)) {
        hotT = top;
        hotP = s.PMPa;
    }
    if (!(PMPa < hotP)) return AboveCurve;
    // The cold end's steps go on towards the hot end.
    if (cold.step != 0 && cold.hotT != hotT) cold = ColdEndBelow(hotT, &steps);
    if (!cold.resolved || !(cold.s.PMPa <= PMPa)) return Unresolved;
    if (cold.s.PMPa == PMPa) return found(cold.TK, cold.s);
    double uCold = 1.0 / cold.TK, yCold = std::log(cold.s.PMPa / PMPa);
    double uHot = 1.0 / hotT, yHot = std::log(hotP / PMPa);
    int side = 0;   // the end replaced last: 1 the cold, -1 the hot
    Saturation closest;   // the saturation closest to PMPa so far, at closestT
    double closestT = 0.0;
    for (int i = 1; i <= 200; ++i) {
        double u = 0.5 * (uCold + uHot);
        if (i % 4 != 0 && side != 2) {
            const double t = uCold + (uHot - uCold) * yCold / (yCold - yHot);
            if ((t - uCold) * (t - uHot) < 0.0) u = t;
        }
        const double T = 1.0 / u;
        // The bracket closed: on the root, where near the critical point the
        // vapour pressure's own noise (its two phases nearly one) exceeds
        // kSaturationRounding, the closest point; otherwise without a root: at
        // the critical temperature, where the vapour pressure of an equation
        // blended with a scaled model near its critical point ends below the
        // critical pressure, PMPa lies above every vapour pressure; elsewhere
        // the curve has a step.
        if (!((u - uCold) * (u - uHot) < 0.0) || std::fabs(uHot - uCold) <= 1e-12 * u) {
            if (closest.PMPa > 0.0 && std::fabs(std::log(closest.PMPa / PMPa)) <= kSaturationNoise)
                return found(closestT, closest);
            return std::fabs(uCold * hotT - 1.0) <= 1e-9 ? AboveCurve : Unresolved;
        }
        if (!saturation(T)) {
            // No two phases resolved this close to the critical point: the
            // root lies colder, bisected towards it.
            if (!(T > c.TK * (1.0 - active.row->branches.window))) return Unresolved;
            uHot = u;
            side = 2;
            continue;
        }
        const double y = std::log(s.PMPa / PMPa);
        if (!(closest.PMPa > 0.0) || std::fabs(y) < std::fabs(std::log(closest.PMPa / PMPa))) {
            closest = s;
            closestT = T;
        }
        if (std::fabs(y) <= kSaturationRounding) return found(T, s);
        if (y < 0.0) {
            uCold = u;
            yCold = y;
            if (side == 1) yHot *= 0.5;
            side = 1;
        } else {
            uHot = u;
            yHot = y;
            if (side == -1) yCold *= 0.5;
            side = -1;
        }
    }
    return Unresolved;
}

// ---------------------------------------------------------------- Newton's method on the isobar
//
// At the pressure P the roots of the liquid and of the vapour have equal
// fugacities at the temperature sought: g(T) = ln(fV / fL) at P vanishes
// there. Along the isobar (d ln f / dT)_P = -(H - H_ideal) / R T^2, so g
// falls as T rises, (dg/dT)_P = -(HV - HL) / R T^2, the Clausius-Clapeyron
// slope, and nearly linearly in u = 1 / T: Newton's method in u on g closes
// on the root in a few steps. Each step solves both roots at P by secant
// steps in ln V from the last ones carried along the isobar by (dV/dT)_P, and
// takes (d ln f / dT)_P of each from the equation at the same volume a little
// warmer, (d ln f / dT)_P = (d ln f / dT)_V - V / (R T) (dP/dT)_V: a few
// evaluations of the equation a step, where the vapour pressure at a trial
// temperature costs the scan of its isotherm and a Newton's method of its
// own.
//
// It starts where ln P, linear in u between the cold end's vapour pressure
// and the critical point, is P, with both roots on the scanned isotherm
// there (as wherever the secant steps do not close), and ends with the
// saturation at the temperature found, on the scanned branches and
// verified, whose vapour pressure must be P to kSaturationRounding: the
// saturation the bracketed search ends with, for a fraction of its cost.
// Where any of this fails the bracketed search decides.

// One phase on the isobar: its state at T, and how it moves with T.
struct Phase {
    double T = 0.0;        // K
    double V = 0.0;        // molar volume, cm3/mol; 0 where no state is known
    double dPdV = 0.0;     // (dP/dV)_T, MPa mol/cm3: negative on a stable branch
    double lnF = 0.0;      // ln f, f in MPa
    double dlnFdT = 0.0;   // (d ln f / dT)_P, 1/K
    double dVdT = 0.0;     // (dV/dT)_P, cm3/(mol K)
};

// The secant steps of a root in ln V end once a step is below kIsobarRootStep
// or the pressure is P to kIsobarRounding of its scale (P + R T / V, the
// rounding of the equation, which on the flat isotherms next to the critical
// point leaves the secant's slope no sign), within kIsobarRootSteps steps of
// at most kIsobarRootMove each.
constexpr double kIsobarRootStep = 1e-14;
constexpr double kIsobarRounding = 1e-14;
constexpr int kIsobarRootSteps = 40;
constexpr double kIsobarRootMove = 0.5;
// (d ln f / dT)_V and (dP/dT)_V by forward differences over kWarmer of T.
constexpr double kWarmer = 1e-6;
// Newton's method in u takes the point that a step shorter than
// kIsobarSettled of u leads to (converging quadratically, it is then the
// root to some 1e-14), within kIsobarSteps steps.
constexpr double kIsobarSettled = 1e-8;
constexpr int kIsobarSteps = 40;
// Steps of Newton's method along the vapour-pressure curve itself from the
// saturation at the temperature found, where its vapour pressure is not yet
// P to kSaturationRounding.
constexpr int kCurveSteps = 2;
// Within kIsobarBand of the critical temperature the liquid and the vapour
// are so alike that the rounding of their fugacities fixes the saturation's
// volumes to some 1e-15 / (16 t^1.5) of themselves only (t = 1 - T / Tc, the
// sixth digit at t = 1e-6), each search's to its own rounding: the bracketed
// search decides there. Outside it (a few 1e-9 of the volumes at t = 1e-5)
// Newton's method on the isobar and its verified saturation end on the
// bracketed search's point to far beyond the printed digits, and the
// saturations next to the critical point, each dearer than the one before,
// are saved.
constexpr double kIsobarBand = 1e-5;
constexpr double kTangentBand = 0.05;

// The root at (T, P) of the branch through p's last state at P, by secant
// steps in ln V from that state carried along the isobar. False where a step
// meets a pressure that rises with the volume or is no number, or the steps
// do not close: the root may lie on another stretch.
bool IsobarRoot(double T, double P, Phase* p)
{
    if (!(p->V > 0.0) || !(p->dPdV < 0.0)) return false;
    double slope = p->dPdV * p->V;   // dP / d ln V
    double x = std::log(p->V) + p->dVdT / p->V * (T - p->T);
    if (!std::isfinite(x)) return false;
    double fx = ModelPressure(T, std::exp(x)) - P;
    for (int k = 0; k < kIsobarRootSteps; ++k) {
        if (!std::isfinite(fx)) return false;
        const bool rounded = std::fabs(fx) <= kIsobarRounding * (P + kGasConstant * T / std::exp(x));
        const double step = rounded ? 0.0 : std::clamp(-fx / slope, -kIsobarRootMove, kIsobarRootMove);
        if (std::fabs(step) <= kIsobarRootStep) {
            p->T = T;
            p->V = std::exp(x + step);
            p->dPdV = slope / p->V;
            return true;
        }
        const double next = x + step, fNext = ModelPressure(T, std::exp(next)) - P;
        slope = (fNext - fx) / (next - x);
        if (!(slope < 0.0)) return false;
        x = next;
        fx = fNext;
    }
    return false;
}

// The root at (T, P) of `branch` (1 the vapour, 2 the liquid) on the scanned
// isotherm: Absent where the branch does not reach P or the isotherm has no
// loop, Lost where the pressure does not fall across the root.
enum class OnIsotherm { Root, Absent, Lost };
OnIsotherm ScannedRoot(double T, double P, int branch, Phase* p)
{
    const Isotherm& iso = BranchesAt(T);
    const double V = iso.split ? BranchRoot(iso, branch, T, P) : 0.0;
    if (!(V > 0.0)) return OnIsotherm::Absent;
    const double h = kFallingProbe * V, slope = (ModelPressure(T, V + h) - P) / h;
    if (!(slope < 0.0)) return OnIsotherm::Lost;
    *p = {T, V, slope};
    return OnIsotherm::Root;
}

// ln f at p's root at (T, P), with (d ln f / dT)_P and (dV/dT)_P there; uses
// phase slot `slot` of the fluid's record.
bool AlongIsobar(int slot, double T, double P, Phase* p)
{
    Gas& fluid = Fluid();
    fluid.Fugacity[slot] = 0.0;
    ModelFugacity(slot, T, P, p->V);
    const double f = fluid.Fugacity[slot];
    const double h = kWarmer * T, warmer = ModelPressure(T + h, p->V);
    fluid.Fugacity[slot] = 0.0;
    ModelFugacity(slot, T + h, warmer, p->V);
    const double fWarmer = fluid.Fugacity[slot];
    if (!(f > 0.0) || !(fWarmer > 0.0) || !std::isfinite(f) || !std::isfinite(fWarmer)) return false;
    const double dPdT = (warmer - P) / h;   // (dP/dT)_V
    p->lnF = std::log(f);
    p->dlnFdT = (std::log(fWarmer) - p->lnF) / h - p->V * dPdT / (kGasConstant * T);
    p->dVdT = -dPdT / p->dPdV;
    return std::isfinite(p->dlnFdT) && std::isfinite(p->dVdT);
}

// The temperature at which the vapour pressure is PMPa, by Newton's method on
// the isobar from the cold end `cold` (above), with the saturation there;
// false where it finds none that the bracketed search would end with.
// *steps counts every temperature tried and every step of a saturation
// solved.
bool IsobarTemperature(double PMPa, const Critical& c, const ColdEnd& cold, double* TK, Saturation* out,
                       int* steps)
{
    if (!cold.resolved || !(cold.s.PMPa < PMPa)) return false;
    double uHot = 1.0 / cold.hotT, uCold = 1.0 / cold.TK;   // the bracket in u
    // The first temperature: ln P linear in u from the cold end to the
    // critical point.
    const double yCold = std::log(cold.s.PMPa / PMPa), yCritical = std::log(c.PMPa / PMPa);
    double next = uCold + (1.0 / c.TK - uCold) * yCold / (yCold - yCritical);
    // Within kTangentBand of the critical pressure (in ln P) the curve's
    // tangent at the critical point, whose slope is the critical isochore's,
    // (d ln P / du) = -T^2 / P (dP/dT)_V, lies closer.
    if (yCritical < kTangentBand) {
        const double h = kWarmer * c.TK;
        const double slope = -c.TK * c.TK / c.PMPa * (ModelPressure(c.TK + h, c.Vcm) - ModelPressure(c.TK, c.Vcm)) / h;
        if (slope < 0.0) next = 1.0 / c.TK - yCritical / slope;
    }
    if (!(1.0 - 1.0 / (c.TK * next) >= kIsobarBand)) return false;   // next to the critical point
    Phase liquid, vapour;   // no state yet: the first roots are the scan's
    for (int k = 0;; ++k) {
        if (!(next > uHot && next < uCold)) next = 0.5 * (uHot + uCold);
        if (!(next > uHot && next < uCold) || k == kIsobarSteps) return false;
        const double u = next, T = 1.0 / u;
        ++*steps;
        OnIsotherm l = OnIsotherm::Root, v = OnIsotherm::Root;
        const bool warmLiquid = IsobarRoot(T, PMPa, &liquid), warmVapour = IsobarRoot(T, PMPa, &vapour);
        if (!warmLiquid) l = ScannedRoot(T, PMPa, 2, &liquid);
        if (!warmVapour) v = ScannedRoot(T, PMPa, 1, &vapour);
        // Secant steps that crossed to the other branch's root (next to the
        // critical point the liquid's may slide onto the vapour's where the
        // liquid branch no longer reaches P): both from the scan.
        const auto distinct = [&] { return vapour.V - liquid.V > kDistinctVolumes * vapour.V; };
        if ((warmLiquid || warmVapour) && l == OnIsotherm::Root && v == OnIsotherm::Root && !distinct()) {
            l = ScannedRoot(T, PMPa, 2, &liquid);
            v = ScannedRoot(T, PMPa, 1, &vapour);
        }
        if (l == OnIsotherm::Lost || v == OnIsotherm::Lost) return false;
        double g = 0.0;
        if (l == OnIsotherm::Absent && v == OnIsotherm::Absent) {
            // No loop at all: warmer than the critical point's.
            if (BranchesAt(T).split) return false;
            g = -HUGE_VAL;
        } else if (v == OnIsotherm::Absent) {
            g = HUGE_VAL;    // above the vapour's spinodal: colder than the root
        } else if (l == OnIsotherm::Absent) {
            g = -HUGE_VAL;   // below the liquid's spinodal: warmer than the root
        } else {
            if (!distinct()) return false;
            if (!AlongIsobar(2, T, PMPa, &liquid) || !AlongIsobar(1, T, PMPa, &vapour)) return false;
            g = vapour.lnF - liquid.lnF;
        }
        if (g > 0.0) uCold = u;
        if (g < 0.0) uHot = u;
        if (!std::isfinite(g)) {
            next = 0.5 * (uHot + uCold);
            continue;
        }
        const double dgdu = -T * T * (vapour.dlnFdT - liquid.dlnFdT);
        const double step = g == 0.0 ? 0.0 : -g / dgdu;
        if (!std::isfinite(step)) return false;
        next = u + step;
        if (std::fabs(step) <= kIsobarSettled * u) break;
    }
    // The saturation there, on the scanned branches, from PMPa; Newton's
    // steps along the curve, d ln Psat / du = -(dg/du)_P R T / (P (VV - VL)),
    // where its vapour pressure is not PMPa to the rounding.
    Saturation s;
    double u = next;
    for (int k = 0;; ++k) {
        const double T = 1.0 / u;
        if (!(u > 1.0 / cold.hotT && u < 1.0 / cold.TK) || !(1.0 - T / c.TK >= kIsobarBand)) return false;
        int n = 0;
        const bool found = SaturationWithSteps(T, &s, &n, PMPa);
        *steps += 1 + n;
        if (!found) return false;
        const double y = std::log(s.PMPa / PMPa);
        if (std::fabs(y) <= kSaturationRounding) {
            *TK = T;
            *out = s;
            out->iterations = *steps;
            return true;
        }
        if (k == kCurveSteps) return false;
        const double dgdu = -T * T * (vapour.dlnFdT - liquid.dlnFdT);
        const double dydu = -dgdu * kGasConstant * T / (PMPa * (vapour.V - liquid.V));
        u -= y / dydu;
    }
}

}  // namespace

bool Frame::Saturation_At(double TK, Saturation* out)
{
    int steps = 0;
    return SaturationWithSteps(TK, out, &steps);
}

Frame::SaturationRoot Frame::Saturation_Temperature(double PMPa, double* TK, Saturation* out)
{
    Critical c;
    if (!(PMPa > 0.0) || !Critical_Point(&c) || !active.row->tripleKnown) return SaturationRoot::Unresolved;
    if (!(PMPa < c.PMPa)) return SaturationRoot::AboveCurve;
    // The cold end first, which both searches start from; Newton's method on
    // the isobar, and where it finds no point the bracketed search.
    int steps = 0;
    const ColdEnd cold = ColdEndBelow(TopTemperature(), &steps);
    if (IsobarTemperature(PMPa, c, cold, TK, out, &steps)) return SaturationRoot::Found;
    return BracketedTemperature(PMPa, c, cold, TK, out, &steps);
}

}  // namespace Pure
