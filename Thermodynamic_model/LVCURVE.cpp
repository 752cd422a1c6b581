// Points of the bubble (dew) curve at a given temperature from the engine's own
// search, from other start pressures and followed along the curve from a nearby
// temperature; a one-component fluid next to its critical point; the
// liquid-liquid and stability tests of a point.

#include "Thermodynamic_model/LVENGINE.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Globals/EQUATION.h"

namespace Lvengine {

namespace {

// The pressure of the bubble (dew) point at TK as the engine's temperature-given
// search finds it from its own start, with its probes for two phases: where the
// successive substitution from that start ends at a single state.
CurvePoint EnginePressureAt(const BubbleDewCall& c, double TK, int budget = kEngineCheckBudget)
{
    CurvePoint p;
    p.TK = TK;
    // Its steps count against the bound of the search under way.
    if (curveStepsLeft == 0) return p;
    std::unique_ptr<Engine> e = StartBubbleDew(c, 1, TK, 0.0);
    e->checking = true;
    e->maxit = curveStepsLeft > 0 && curveStepsLeft < budget ? curveStepsLeft : budget;
    e->Run();
    if (curveStepsLeft > 0) curveStepsLeft = std::max(0, curveStepsLeft - e->Count());
    p.found = e->SolvedNow();
    p.PMPa = e->result;
    TakeKfactors(&p);
    return p;
}

}  // namespace

// The curve's point at TK from the engine's own start: by successive
// substitution, or by the engine's search where that finds none.
CurvePoint StartPoint(const BubbleDewCall& c, double TK)
{
    CurvePoint p = PressureAt(c, TK, nullptr);
    return p.found ? p : EnginePressureAt(c, TK);
}

// The curve's point at TK from the engine's own search alone (the secant from
// its start, as the temperature-given search runs it), within the curve's bound.
CurvePoint EngineSearchPoint(const BubbleDewCall& c, double TK) { return EnginePressureAt(c, TK); }

namespace {

// The molar volumes of the liquid-side and the vapour-side search of a
// one-component fluid at TK and P, and ln(phi(liquid) / phi(vapour)) there;
// false where a side has no volume.
struct PureRoots {
    double VX = 0.0, VY = 0.0, g = 0.0;
    bool Two() const { return std::fabs(VX - VY) > 1e-6 * VX; }
};
bool PureRootsAt(const BubbleDewCall& c, double TK, double P, PureRoots* r)
{
    if (curveStepsLeft == 0 || !(P > 0.0 && P < 1e4)) return false;
    if (curveStepsLeft > 0) --curveStepsLeft;
    double z[kGases] = {0.0}, zs[kSalts] = {0.0};
    int i0 = -1;
    for (int i = 0; i < kGases; ++i)
        if (c.bulkGas[i] > 0.0) {
            z[i] = 1.0;
            i0 = i;
        }
    r->VX = c.func(c.EoS, c.phaseX, z, zs, TK, P);
    r->VY = c.func(c.EoS, c.phaseY, z, zs, TK, P);
    Molar_Volume[c.phaseX] = r->VX;
    Molar_Volume[c.phaseY] = r->VY;
    if (!(i0 >= 0 && r->VX > 0.0 && r->VY > 0.0)) return false;
    r->g = std::log(gasRecord[i0]->Coefficient[c.phaseX] / gasRecord[i0]->Coefficient[c.phaseY]);
    return std::isfinite(r->g);
}

}  // namespace

// The saturation point of a one-component fluid at TK, within a few hundredths
// of a kelvin of the model's critical point, where the pressures at which the
// model has both a liquid and a vapour root span some 1e-4 of the pressure and
// the substitution, the other starts and the engine's probes all miss them
// (held by LvLastCrossings.PureFluidSaturationNextToTheCriticalPoint). From the
// Raoult pressure, pressures a factor of 1.5 below
// and above that give one root each, a vapour and a liquid of different molar
// volumes, bracket the stretch; bisection keeps the half whose ends differ
// more in volume until both roots exist at its middle, where regula falsi
// (Illinois) on ln(phi(liquid) / phi(vapour)) between the ends of two roots
// finds the pressure of equal fugacities. Not found where no bracket or no
// sign change turns up.
CurvePoint PureSaturationPoint(const BubbleDewCall& c, double TK)
{
    CurvePoint p;
    p.TK = TK;
    double P0 = K_Raoult(0, TK, c.bulkGas);
    if (!(P0 > 0.0)) P0 = K_Raoult(0, TK, c.bulkGas, true);
    if (!OneComponent(c) || !(P0 > 0.0)) return p;
    PureRoots lo, hi, m;
    double Plo = P0 / 1.5, Phi = P0 * 1.5, Pm = P0;
    if (!PureRootsAt(c, TK, Plo, &lo) || !PureRootsAt(c, TK, Phi, &hi) || lo.Two() || hi.Two()) return p;
    bool two = false;
    for (int k = 0; k < 80 && !two; ++k) {
        Pm = 0.5 * (Plo + Phi);
        if (!PureRootsAt(c, TK, Pm, &m)) return p;
        two = m.Two();
        if (two) break;
        if (std::fabs(std::log(m.VX / lo.VX)) < std::fabs(std::log(m.VX / hi.VX))) {
            Plo = Pm;
            lo = m;
        } else {
            Phi = Pm;
            hi = m;
        }
    }
    if (!two) return p;
    // Regula falsi inside the stretch of two roots between ends whose g lie on
    // two sides of 0: steps from Pm towards equal fugacities, doubling while
    // both roots remain and halving where one root is left.
    double a = Pm, ga = m.g, b = 0.0, gb = 0.0;
    bool bracketed = false;
    const double sense = ga > 0.0 ? 1.0 : -1.0;   // below the saturation pressure g > 0
    double step = 1e-6 * a;
    for (int n = 0; n < 100 && !bracketed && step > 1e-15 * a; ++n) {
        PureRoots q;
        const double P = a + sense * step;
        if (!PureRootsAt(c, TK, P, &q)) return p;
        if (!q.Two()) {
            step *= 0.5;
        } else if ((q.g > 0.0) != (ga > 0.0)) {
            b = P;
            gb = q.g;
            bracketed = true;
        } else {
            a = P;
            ga = q.g;
            step *= 2.0;
        }
    }
    if (!bracketed) return p;
    // A pressure of one root ends the search: its residual 0 stops the regula falsi.
    bool failed = false;
    auto residual = [&](double P) {
        PureRoots q;
        failed = failed || !PureRootsAt(c, TK, P, &q) || !q.Two();
        return failed ? 0.0 : q.g;
    };
    Illinois_Rule rule;
    rule.steps = 200;
    rule.relativeWidth = 1e-14;
    const double Psat = a < b ? Illinois_Root(residual, a, b, ga, gb, rule) : Illinois_Root(residual, b, a, gb, ga, rule);
    PureRoots q;
    if (failed || !PureRootsAt(c, TK, Psat, &q) || !q.Two() || !(q.VX < q.VY)) return p;
    p.found = true;
    p.PMPa = Psat;
    for (int i = 0; i < kGases; ++i) p.K[i] = 1.0;
    for (int j = 0; j < kSalts; ++j) p.Ks[j] = 1.0;
    return p;
}

namespace {

// The start pressures of the other starts: Raoult's pressure of the fluid at TK
// (1 MPa where it has none) times each factor in turn.
constexpr double kLadderFactors[] = {1.0, 0.5, 2.0, 0.25, 4.0, 0.1, 10.0};

double LadderPressure(const BubbleDewCall& c, double TK)
{
    const bool dew = c.mode == 1;
    double P0 = K_Raoult(dew ? 1 : 0, TK, c.bulkGas);
    if (!(P0 > 0.0)) P0 = K_Raoult(dew ? 1 : 0, TK, c.bulkGas, true);
    return P0 > 0.0 && P0 < 1e4 ? P0 : 1.0;
}

}  // namespace

// The curve's point at TK where the engine's own start leads to none: successive
// substitution from Wilson's K-factors at start pressures around the Raoult
// pressure (from a tenth to ten times it).
CurvePoint LadderPoint(const BubbleDewCall& c, double TK)
{
    const double P0 = LadderPressure(c, TK);
    for (double factor : kLadderFactors) {
        CurvePoint start;
        start.PMPa = P0 * factor;
        K_Wilson(TK, start.PMPa);
        TakeKfactors(&start);
        const CurvePoint p = PressureAt(c, TK, &start);
        if (p.found) return p;
    }
    return CurvePoint{};
}

// The curve's point at TK by Newton's method on the model's equal fugacities
// (NewtonAt) from Wilson's K-factors at the start pressures of LadderPoint, and
// from those K-factors taken to the power 0.2 (closer to 1, as next to a
// critical point): the first that converges on a split of two distinct phases
// at a pressure from `lowest` to `highest`, or up to `top` where the split is a
// gas beside a liquid (its vapour kGasBesideLiquid times the liquid's volume or
// more). The shared state is left as it was.
CurvePoint NewtonLadderPoint(const BubbleDewCall& c, double TK, double lowest, double highest, double top)
{
    const SharedState kept(c.phaseX, c.phaseY);
    const double P0 = LadderPressure(c, TK);
    for (double power : {1.0, 0.2}) {
        for (double factor : kLadderFactors) {
            CurvePoint start;
            start.TK = TK;
            start.PMPa = P0 * factor;
            K_Wilson(TK, start.PMPa);
            TakeKfactors(&start);
            for (double& K : start.K) K = std::pow(K, power);
            CurvePoint p;
            const auto taken = [&] {
                return (p.PMPa >= lowest && p.PMPa <= highest) ||
                       (p.PMPa <= top && p.VY >= kGasBesideLiquid * p.VX);
            };
            if (NewtonAt(c, true, TK, start.PMPa, start, &p) && p.found && taken()) {
                kept.Restore();
                return p;
            }
        }
    }
    kept.Restore();
    return CurvePoint{};
}

// The curve's point at TK reached along the curve from a temperature where a
// start finds it. Within a fraction of a kelvin of a cricondentherm the two dew
// pressures at TK lie close together and the substitution at fixed TK contracts
// so slowly that it converges from no start pressure; from a point of the curve
// a little below (or above) TK it does, and so near a critical point. The curve
// is followed in steps that halve where the substitution finds no point and
// grow where it does; after kFollowMisses halvings the curve is taken not to
// reach TK. The foothold near TK is taken from the engine's own start only: where
// the fluid has no point at TK the other start pressures at a dozen temperatures
// would only multiply the cost of saying so. It is sought first by the
// substitution from that start, from 0.5 to 16 K away. Near the critical point of
// a mixture that substitution falls onto the trivial split at every one of these
// temperatures, and so does the engine's own search up to some 25 K below it
// (held by LvequilSweepGeofluid.
// DewPointNearTheMixturesCriticalPointWithTheTemperatureGiven). The foothold is then
// sought by that search, as the temperature-given mode runs it, from 1 to 64 K
// away, within kFootholdBudget steps each: from 1 K on, since a branch of the
// curve that its start reaches only here and there lies on either side of TK
// within a kelvin or two (held by LvequilSweepGeofluid.
// DewPointsOnTheHighPressureBranchBetweenPointsFromTheStart). The footholds
// it follows from are left in `footholds` (up to four). Where neither finds one,
// the engine's search is tried 128 and 256 K away: a dew curve that climbs
// steeply to gigapascals may have no point that the engine's start reaches within
// 64 K, and a foothold farther down is followed up the climb (held by
// LvequilSweepGeofluid.DewPointsFarUpTheCurveFromAFarFoothold). No foothold is
// sought below the model's range (see WithinRange): an aqueous liquid there is
// ice, and the model's curves there wander over decades of pressure, each
// search a volume search without a root on one side (held by
// LvequilSweepGeofluid.NoBubblePointAtTheTriplePointOfWater).
CurvePoint FollowedTo(const BubbleDewCall& c, double TK, Footholds* footholds)
{
    enum class Start { own, engine, farther };
    for (Start start : {Start::own, Start::engine, Start::farther}) {
        if (start == Start::farther && footholds->n > 0) break;
        for (double side : {-1.0, 1.0}) {
            CurvePoint a;
            const double nearest = start == Start::own ? 0.5 : (start == Start::engine ? 1.0 : 128.0);
            const double farthest = start == Start::own ? 16.0 : (start == Start::engine ? 64.0 : 256.0);
            for (double d = nearest; d <= farthest && !a.found; d *= 2.0) {
                const double T = TK + side * d;
                if (!(T > 1.0) || WithinRange(c, T) > T) break;
                a = start == Start::own ? PressureAt(c, T, nullptr) : EnginePressureAt(c, T, kFootholdBudget);
            }
            if (!a.found) continue;
            if (footholds->n < 4) footholds->at[footholds->n++] = a;
            double h = 0.5 * (TK - a.TK);
            int misses = 0;
            CurvePoint before[2];
            while (a.TK != TK && misses <= kFollowMisses) {
                const double T = std::fabs(TK - a.TK) <= std::fabs(h) ? TK : a.TK + h;
                const CurvePoint p = PressureAt(c, T, &a);
                if (p.found) {
                    before[1] = before[0];
                    before[0] = a;
                    a = p;
                    h *= 1.5;
                } else {
                    h *= 0.5;
                    ++misses;
                }
            }
            for (const CurvePoint& b : before)
                if (b.found && b.TK != footholds->at[footholds->n - 1].TK) footholds->Keep(b);
            if (a.TK == TK) return a;
            // Near a critical point the substitution contracts ever more slowly
            // and the curve followed by it stops short of TK: Newton's method
            // goes on from the point reached.
            CurvePoint p;
            if (NewtonTo(c, true, TK, 0.0, a, &p)) return p;
        }
    }
    return CurvePoint{};
}

// The highest triple-point temperature (K) of the gases present in the bulk, as
// their saturation curves give it; 0 where none has one.
double HighestTriplePoint(const double* bulkGas)
{
    double Tt = 0.0;
    for (int i = 0; i < kGases; ++i) {
        if (!(bulkGas[i] > 0.0)) continue;
        saturationCurve[i](1.0);   // the curve stores its gas's triple point
        Tt = std::fmax(Tt, gasRecord[i]->Ttrip);
    }
    return Tt;
}

// The highest critical temperature (K) of the gases present in the bulk, as
// their records hold it; 0 where none has one.
double HighestCriticalPoint(const double* bulkGas)
{
    double Tc = 0.0;
    for (int i = 0; i < kGases; ++i)
        if (bulkGas[i] > 0.0) Tc = std::fmax(Tc, gasRecord[i]->Tcrit);
    return Tc;
}

// Whether the fluid is one component (one gas, no salt).
bool OneComponent(const BubbleDewCall& c) { return ComponentCount(c.bulkGas, c.bulkSalt) == 1; }

// Whether a one-component fluid has no point of its curve at TK: where the
// program's frame answers for its pure fluid, at a temperature without two
// phases (above the model's critical temperature of that fluid). False for a
// mixture, and where the frame gives no answer.
bool BeyondCriticalPoint(const BubbleDewCall& c, double TK)
{
    return OneComponent(c) && c.twoPhases && *c.twoPhases && !(*c.twoPhases)(TK);
}

// The curve's point at TK by substitution from a nearby point of the curve. Near
// the critical point of a one-component fluid the vapour pressure changes so
// steeply that the pressure of the nearby point lies beyond the vapour's spinodal
// at TK, and the substitution from there meets a single state; the fluid's own
// vapour-pressure curve then gives a start close to the point (the curve has one
// point at each temperature).
CurvePoint PressureFrom(const BubbleDewCall& c, double TK, const CurvePoint& from)
{
    const CurvePoint p = PressureAt(c, TK, &from);
    return p.found || !OneComponent(c) ? p : PressureAt(c, TK, nullptr);
}

// Whether the point p of the curve is a liquid-liquid equilibrium of the model:
// its vapour (the incipient phase at a bubble point, the bulk at a dew point),
// evaluated again at p, is liquid-like (see LiquidLike).
bool LiquidLiquidAt(const BubbleDewCall& c, const CurvePoint& p)
{
    // A fluid of one component has no second liquid.
    if (OneComponent(c)) return false;
    const bool dew = c.mode == 1;
    double y[kGases] = {0.0}, ys[kSalts] = {0.0}, S = 0.0;
    for (int i = 0; i < kGases; ++i) {
        const double z = c.bulkGas[i] > 0.0 ? c.bulkGas[i] : 0.0;
        y[i] = dew ? z : z * p.K[i];
        S += y[i];
    }
    for (int j = 0; j < kSalts; ++j) {
        const double z = c.bulkSalt[j] > 0.0 ? c.bulkSalt[j] : 0.0;
        ys[j] = dew ? z : z * p.Ks[j];
        S += ys[j];
    }
    if (!(S > 0.0) || !std::isfinite(S)) return false;
    for (double& v : y) v /= S;
    for (double& v : ys) v /= S;
    const SharedState kept(c.phaseX, c.phaseY);
    const double V = c.func(c.EoS, c.phaseY, y, ys, p.TK, p.PMPa);
    kept.Restore();
    return V > 0.0 && LiquidLike(y, p.TK, V);
}

namespace {

// Whether the bulk liquid at TK and P splits: the tangent-plane test of the
// liquid there, from a vapour-like and a liquid-like trial phase (Wilson's
// K-factors, the trial evaluated on the vapour's and the liquid's side), by
// successive substitution Y_i = z_i phi_i(z) / phi_i(y), y = Y / sum Y. A trial
// that settles away from the bulk with a sum of Y above 1 has a negative
// tangent-plane distance: the liquid is unstable. The shared state is kept.
bool LiquidSplitsAt(const BubbleDewCall& c, double TK, double P)
{
    const SharedState kept(c.phaseX, c.phaseY);
    double z[kGases] = {0.0}, zs[kSalts] = {0.0}, ys[kSalts] = {0.0};
    for (int i = 0; i < kGases; ++i) z[i] = c.bulkGas[i] > 0.0 ? c.bulkGas[i] : 0.0;
    const double VL = c.func(c.EoS, c.phaseX, z, zs, TK, P);
    bool splits = false;
    if (VL > 0.0) {
        double lnFz[kGases] = {0.0}, K[kGases] = {0.0};
        K_Wilson(TK, P);
        for (int i = 0; i < kGases; ++i)
            if (z[i] > 0.0) {
                lnFz[i] = std::log(z[i]) + std::log(gasRecord[i]->Coefficient[c.phaseX]);
                K[i] = Kgas[i];
            }
        for (int slot : {c.phaseY, c.phaseX}) {
            double Y[kGases] = {0.0};
            for (int i = 0; i < kGases; ++i)
                if (z[i] > 0.0) Y[i] = slot == c.phaseY ? z[i] * K[i] : z[i] / K[i];
            for (int it = 0; it < 200 && !splits; ++it) {
                double S = 0.0;
                for (int i = 0; i < kGases; ++i) S += Y[i];
                if (!(S > 0.0) || !std::isfinite(S)) break;
                double y[kGases] = {0.0};
                for (int i = 0; i < kGases; ++i) y[i] = Y[i] / S;
                const double V = c.func(c.EoS, slot, y, ys, TK, P);
                if (!(V > 0.0)) break;
                double change = 0.0, distance = 0.0, sum = 0.0;
                bool usable = true;
                for (int i = 0; i < kGases && usable; ++i) {
                    if (!(z[i] > 0.0)) continue;
                    const double next = std::exp(lnFz[i] - std::log(gasRecord[i]->Coefficient[slot]));
                    usable = next > 0.0 && std::isfinite(next);
                    change = std::fmax(change, std::fabs(std::log(next / Y[i])));
                    distance = std::fmax(distance, std::fabs(y[i] - z[i]));
                    Y[i] = next;
                    sum += next;
                }
                if (!usable) break;
                // The trial has become the bulk itself: no other phase.
                if (distance < 1e-4 && std::fabs(V - VL) < 0.01 * VL) break;
                if (change < 1e-9) {
                    splits = sum > 1.0 + 1e-6;
                    break;
                }
            }
        }
    }
    kept.Restore();
    return splits;
}

}  // namespace

// Whether a bubble point at TK and PMPa is no edge of the two-phase region: its
// liquid splits there into phases other than the incipient vapour, with a
// negative tangent-plane distance (at an edge the incipient vapour's distance is 0
// and no trial's is below it). Just below the critical end of a bubble curve a
// model may split the bulk into two vapour-like phases at a pressure below the
// curve's, and a denser liquid undercuts that "liquid" (held by
// LvequilSweepCases.BubblePointsOnTheCurveThatNewtonsMethodFollows).
// Mixtures of gases only, above the triple points of all of them: below one the
// liquid is metastable anyway, and there a cubic fluid's liquid may split into two
// liquids as well (held by LvequilSweep.PressureGivenMatchesSuccessiveSubstitution).
bool OffTheEdge(const BubbleDewCall& c, double TK, double PMPa)
{
    if (c.mode == 1 || ComponentCount(c.bulkGas, c.bulkSalt) < 2) return false;
    if (!(TK > HighestTriplePoint(c.bulkGas))) return false;
    for (int j = 0; j < kSalts; ++j)
        if (c.bulkSalt[j] > 0.0) return false;
    return LiquidSplitsAt(c, TK, PMPa);
}

}  // namespace Lvengine
