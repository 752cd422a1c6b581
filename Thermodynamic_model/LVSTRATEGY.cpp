// The choice of strategy: which searches run, in which order and within which
// budget, for a bubble or dew point and for the split at fixed volume (see
// docs/ENGINE.md).

#include "Thermodynamic_model/LVENGINE.h"

#include <cmath>
#include <memory>

namespace Lvengine {

namespace {

// Whether the temperature-given search, as the engine runs it from its own start,
// gives back the pressure PMPa at TK (within 1e-6 of it). The shared state of
// the search under test is kept.
bool MapsBack(const BubbleDewCall& c, double TK, double PMPa)
{
    const SharedState kept(c.phaseX, c.phaseY);
    const CurvePoint p = StartPoint(c, TK);
    kept.Restore();
    return p.found && std::fabs(p.PMPa - PMPa) <= 1e-6 * PMPa;
}

// A fresh secant run from a point of the bubble (dew) curve: its K-factors, the
// temperature and pressure there, iterating the temperature or the pressure, its
// steps counted on from those already taken.
std::unique_ptr<Engine> RunFromCurve(const BubbleDewCall& c, const CurvePoint& at, bool temperatureIterated, double TK,
                                     double PMPa, int count)
{
    auto f = std::make_unique<Engine>(Kind::BubbleDew, c.func, c.EoS, c.phaseX, c.phaseY, c.bulkGas, c.bulkSalt);
    f->temperatureIterated = temperatureIterated;
    f->Th = TK;
    f->Ph = PMPa;
    f->Fgas = c.mode == 1 ? 1.0 : 0.0;
    for (int i = 0; i < kGases; ++i) Kgas[i] = at.K[i];
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = at.Ks[j];
    if (temperatureIterated)
        f->StartFrom(10.0, TK);
    else
        f->StartFrom(0.1, PMPa);
    f->CarryCount(count);
    f->Run();
    return f;
}

// Whether the secant run f from the curve's point `at` confirms it: a solution
// within 1e-6 of its pressure (with the pressure given, of its temperature). Near
// a critical point the substitution that found `at` contracts so slowly that it
// stops short of the point, in the sixth digit of the pressure; there the point
// refined by Newton's method decides (held by
// LvequilSweepCases.BubblePointNearTheCriticalEndConfirmedByNewtonsMethod). The
// state of f is kept.
bool Confirms(const BubbleDewCall& c, const Engine& f, const CurvePoint& at, bool temperatureIterated)
{
    if (!f.SolvedNow() || OffTheEdge(c, f.Th, f.Ph)) return false;
    auto close = [&](const CurvePoint& p) {
        return temperatureIterated ? std::fabs(f.Th - p.TK) <= 1e-6 * p.TK
                                   : std::fabs(f.Ph - p.PMPa) <= 1e-6 * p.PMPa;
    };
    if (close(at)) return true;
    const SharedState kept(c.phaseX, c.phaseY);
    CurvePoint refined;
    const bool confirmed = NewtonAt(c, !temperatureIterated, f.Th, f.Ph, at, &refined) &&
                           Continues(c, at, refined) && close(refined);
    kept.Restore();
    return confirmed;
}

// ---------------------------------------------------------------------------------
// The temperature-given search (the pressure at TK). Where the secant from the
// engine's start ends without two phases in equilibrium, the point is sought from
// other starts, each candidate confirmed by a fresh secant run from it (Confirms),
// within kFallbackSteps substitution steps for all of them together.

// What the fallbacks of the temperature-given search share: the call, the
// temperature, the steps counted so far and the footholds met on the way.
struct TemperatureGiven {
    const BubbleDewCall& c;
    double TK;
    int count;
    double stop;   // the pressure the secant from the engine's start stopped at
    Footholds footholds;
};

// The secant run from the curve's point `at`, where it confirms that point.
std::unique_ptr<Engine> ConfirmedFrom(const TemperatureGiven& g, const CurvePoint& at)
{
    if (!at.found) return nullptr;
    auto f = RunFromCurve(g.c, at, false, g.TK, at.PMPa, g.count);
    return Confirms(g.c, *f, at, false) ? std::move(f) : nullptr;
}

// Other start pressures: successive substitution from Wilson's K-factors around
// the Raoult pressure (LadderPoint).
std::unique_ptr<Engine> FromOtherStarts(TemperatureGiven& g) { return ConfirmedFrom(g, LadderPoint(g.c, g.TK)); }

// A one-component fluid next to its critical point: the saturation pressure
// from the stretch of pressures where the model has two roots
// (PureSaturationPoint).
std::unique_ptr<Engine> FromTwoRoots(TemperatureGiven& g) { return ConfirmedFrom(g, PureSaturationPoint(g.c, g.TK)); }

// The curve followed from a nearby temperature (FollowedTo), where the other
// starts find no point or one the secant does not confirm (a liquid inside the
// two-phase region has its own bubble point); it leaves its footholds.
std::unique_ptr<Engine> FromNearbyTemperature(TemperatureGiven& g)
{
    return ConfirmedFrom(g, FollowedTo(g.c, g.TK, &g.footholds));
}

// Newton's method along the curve itself (TracedAt) from each of `n` points: the
// substitution followed from a foothold may end at TK on another branch of the
// model's equilibria, and the curve may fold in temperature on the way.
std::unique_ptr<Engine> TracedFrom(TemperatureGiven& g, const CurvePoint* from, int n)
{
    for (int k = 0; k < n; ++k) {
        CurvePoint at;
        if (!TracedAt(g.c, g.TK, from[k], &at)) continue;
        if (auto f = ConfirmedFrom(g, at)) return f;
    }
    return nullptr;
}
std::unique_ptr<Engine> TracedFromFootholds(TemperatureGiven& g)
{
    return TracedFrom(g, g.footholds.at, g.footholds.n);
}
// Within a kelvin or so of a critical end, the last points of the substitution's
// path short of its end lie on the curve where the foothold lies beyond the reach
// of Newton's method's bound.
std::unique_ptr<Engine> TracedFromTrails(TemperatureGiven& g)
{
    return TracedFrom(g, g.footholds.trail, g.footholds.trailN);
}

// Newton's method on the model's equal fugacities at TK from Wilson's K-factors
// at the other start pressures (NewtonLadderPoint), within a bound of its own:
// next to the critical point of a mixture the substitutions from every start
// creep onto the trivial split and spend the bound of the fallbacks before it,
// while Newton's method converges on the split beside it (test
// LvLastCrossings.BubblePointsNextToTheCriticalPointOfWaterAndCO2). Its point is
// taken only beside that trivial split, within kBesideTheStop of the pressure
// the secant stopped at, and within the model's registered range of pressure:
// from these starts it also reaches splits of nearly one fluid at hundreds of
// megapascals to gigapascals (H2O-CO2 0.5/0.5 at 400 C, 1.36 GPa, the two
// volumes 0.4 % apart), no homogenisation the search was asked for.
std::unique_ptr<Engine> FromNewtonStarts(TemperatureGiven& g)
{
    const double top = RangeTop(g.c);
    if (!(top > 0.0 && g.stop > 0.0)) return nullptr;
    CurvePoint at;
    {
        const CurveStepBound bound(kNewtonStartSteps);
        at = NewtonLadderPoint(g.c, g.TK, g.stop / kBesideTheStop, std::fmin(top, g.stop * kBesideTheStop), top);
    }
    return ConfirmedFrom(g, at);
}

// The fallbacks of the temperature-given search, in the order they are tried.
struct TemperatureStrategy {
    const char* what;
    std::unique_ptr<Engine> (*run)(TemperatureGiven&);
};
const TemperatureStrategy kTemperatureGiven[] = {
    {"other start pressures", FromOtherStarts},
    {"a pure fluid's stretch of two roots", FromTwoRoots},
    {"the curve followed from a nearby temperature", FromNearbyTemperature},
    {"Newton's method from each foothold", TracedFromFootholds},
    {"Newton's method from the footholds' trails", TracedFromTrails},
    {"Newton's method from the other start pressures", FromNewtonStarts},
};

// The temperature-given search after the secant from the engine's start (e).
std::unique_ptr<Engine> PressureAtTemperature(const BubbleDewCall& c, double TK, std::unique_ptr<Engine> e,
                                              bool unstable)
{
    if ((e->SolvedNow() && !unstable) || !(TK > 0.0) || !(TK <= 1e4)) return e;
    const SharedState kept(c.phaseX, c.phaseY);
    {
        const CurveStepBound bound(kFallbackSteps);
        TemperatureGiven g{c, TK, e->Count(), e->result, Footholds{}};
        for (const TemperatureStrategy& s : kTemperatureGiven)
            if (auto f = s.run(g)) return f;
    }
    kept.Restore();
    if (unstable) e->MarkUnstable();
    return e;
}

// ---------------------------------------------------------------------------------
// The pressure-given search (the temperature at PMPa from the first temperature
// T0). The point reported is the crossing of the pressure by the curve nearest to
// T0; each candidate is confirmed by a fresh secant run from it, and each
// strategy has kAlongCurveSteps substitution steps of its own.

struct PressureGiven {
    const BubbleDewCall& c;
    double T0;
    double PMPa;
    CurvePoint found;   // the secant's point, where it maps back to PMPa
    // The point of the curve nearest to T0 that the search along the curve
    // started from (see FindOnCurve).
    mutable CurvePoint start;
    // Whether a strategy met a crossing of PMPa (confirmed or not).
    mutable bool crossingMet = false;
    // The temperature at which the secant from T0 stopped.
    double stopTK = 0.0;
    // Whether the secant from T0 stopped on a solution (one that may not map back).
    bool secantSolved = false;
};

// A crossing nearer to T0 than the point found: the nearest of those met by the
// walk from the point found back towards T0 (NearerBetween), by the walk from T0
// towards the point found where the first ends short of T0, and by the walk from
// T0 away from it within its distance (NearerFromT0).
bool NearestCrossing(const PressureGiven& g, const CurvePoint& found, CurvePoint* at)
{
    const BubbleDewCall& c = g.c;
    const double T0 = g.T0, PMPa = g.PMPa;
    bool nearer = false, reached = false;
    CurvePoint q;
    auto keep = [&](bool isNearer) {
        if (isNearer && (!nearer || std::fabs(q.TK - T0) < std::fabs(at->TK - T0))) {
            *at = q;
            nearer = true;
        }
    };
    keep(NearerBetween(c, T0, PMPa, found, &q, &reached));
    const CurvePoint a = PressureAt(c, T0, nullptr);
    if (!reached) keep(NearerFromT0(c, a, T0, PMPa, found.TK, found.TK, &q));
    const double reach = std::fabs(found.TK - T0);
    keep(NearerFromT0(c, a, T0, PMPa, found.TK > T0 ? T0 - reach : T0 + reach, found.TK, &q));
    return nearer;
}

// The crossing nearest to T0 from the secant's own point.
bool NearerThanTheSecant(const PressureGiven& g, CurvePoint* at) { return NearestCrossing(g, g.found, at); }

// The search along the curve from T0 (FindOnCurve), then the crossing nearest
// to T0 from the point it found.
bool AlongTheCurve(const PressureGiven& g, CurvePoint* at)
{
    if (!FindOnCurve(g.c, g.T0, g.PMPa, at, &g.start)) return false;
    CurvePoint q;
    if (NearestCrossing(g, *at, &q)) *at = q;
    return true;
}

// The search along the curve turns where the curve's pressure moves away from
// PMPa, taking that for a maximum of a curve that lies beyond it; the curve may
// come back across PMPa past that maximum (test LvequilSweepGeofluid.
// BubblePointPastAMaximumWhereTheSearchAlongTheCurveTurned). The
// curve is walked from T0 both ways, each walk ending where its pressure lies a
// factor of four from PMPa.
bool PastTheMaximum(const PressureGiven& g, CurvePoint* at) { return PastAMaximum(g.c, g.T0, g.PMPa, g.start, at); }

// Where the walks find no crossing, the curve's pressure at temperatures stepped
// out from T0 (see ScanForCrossing), within kScanSteps.
bool ScannedFromT0(const PressureGiven& g, CurvePoint* at)
{
    {
        const CurveStepBound bound(WithinLeft(kScanSteps));
        if (!ScanForCrossing(g.c, g.T0, g.PMPa, at)) return false;
    }
    // A step of the scan may pass over two crossings nearer to T0, where the
    // curve rises above the pressure and falls back within the step: the walk
    // back from the point found takes them up (held by
    // LvLastCrossings.AqueousCrossingsFromTheLowerEndOfTheRange).
    CurvePoint q;
    if (NearestCrossing(g, *at, &q)) *at = q;
    return true;
}

// Where the curve begins at a temperature at which the model changes its
// constants, the crossing may lie within microkelvins above that change, and
// the secant and the walks, stepping onto the change and across it, end beside
// it without a point (H2O-CO2 0.8/0.2 on Duan 1992 at 146.935 MPa: the bubble
// curve of the constants from 623.15 K on starts at 146.934972 MPa, the
// crossing at 623.150002 K, and below 623.15 K the model has no bubble point
// there). The curve's point at the change itself, within a kelvin of the
// secant's stop, is the start from which the fresh secant reaches the crossing
// (held by LvequilSweepGeofluid.BubblePointJustAboveAChangeOfTheModelsConstants).
// Where the pressure lies within the curve's jump at the change, no point of the
// model has it, and the secant from there confirms none.
bool AtAConstantChange(const PressureGiven& g, CurvePoint* at)
{
    const double Tb = ConstantChangeNear(g.c, g.stopTK, 1.0);
    if (!(Tb > 0.0)) return false;
    std::unique_ptr<Engine> e = StartBubbleDew(g.c, 1, Tb, 0.0);
    e->giveUpCreeping = true;
    e->Run();
    const bool unstable = e->SolvedNow() && OffTheEdge(g.c, e->Th, e->Ph);
    e = PressureAtTemperature(g.c, Tb, std::move(e), unstable);
    if (!e->SolvedNow() || OffTheEdge(g.c, e->Th, e->Ph)) return false;
    *at = StoppedAt(Tb, e->Ph);
    return true;
}

// Whether the secant's stop p is a point of the curve by Newton's method on the
// equal fugacities at its pressure: from its K-factors Newton's method ends
// within 1e-6 of its temperature on a split of two distinct phases.
bool NewtonKeeps(const BubbleDewCall& c, const CurvePoint& p)
{
    const SharedState kept(c.phaseX, c.phaseY);
    CurvePoint q;
    const bool keeps = NewtonAt(c, false, p.TK, p.PMPa, p, &q) && std::fabs(q.TK - p.TK) <= 1e-6 * p.TK;
    kept.Restore();
    return keeps;
}

// Where the secant from T0 ends on no solution at all (a trivial split, or
// phases whose fractions or fugacities do not agree), the secant from other first
// temperatures: T0 stepped out by kLadderStep of it, both ways in turn, within
// the scan's span (up to half T0 above it or just above the highest critical
// point of the fluid's gases; below, down to just below their highest triple
// point and within the model's range), within kLadderSteps secant steps for all
// of them together. The first of those secants that ends on
// two distinct phases with equal fugacities at PMPa (Newton's method at PMPa
// keeps its temperature) gives the point, and the crossing nearest to T0 from
// it is taken. On a curve with two pressures at one temperature the walks from
// T0 follow the other branch and never meet PMPa, while the secant from a first
// temperature on the far side of the crossing reaches it (H2O-CO2-CH4
// 0.9/0.05/0.05 on Duan 1992 at 200 MPa: from 250 C the secant stops on a
// trivial split at 672 K, from 300 C it ends at 626.032 K; held by
// LvequilSweepGeofluid.BubblePointOnTheUpperBranchOfACurveWithTwoPressures).
bool FromOtherFirstTemperatures(const PressureGiven& g, CurvePoint* at)
{
    if (g.secantSolved || OneComponent(g.c)) return false;
    constexpr int kLadder = 12;
    constexpr double kLadderStep = 0.1;
    const double T0 = g.T0;
    const double Tt = HighestTriplePoint(g.c.bulkGas);
    const double lowest = Tt > 0.0 ? (1.0 - 0.04) * Tt : T0 * (1.0 - kLadderStep * kLadder);
    const double highest = std::fmax(1.5 * T0, (1.0 + 0.04) * HighestCriticalPoint(g.c.bulkGas));
    int left = kLadderSteps;
    for (int k = 1; k <= kLadder; ++k) {
        for (const double side : {1.0, -1.0}) {
            const double T = T0 * (1.0 + side * kLadderStep * k);
            if (!(T > 1.0 && T < 1e4) || T < lowest || T > highest || WithinRange(g.c, T) != T) continue;
            if (left <= 0) return false;
            std::unique_ptr<Engine> e = StartBubbleDew(g.c, 2, T, g.PMPa);
            e->giveUpCreeping = true;
            e->stepLimit = left;
            e->Run();
            left -= e->Count();
            if (!e->SolvedNow() || OffTheEdge(g.c, e->Th, e->Ph)) continue;
            const CurvePoint p = StoppedAt(e->Th, g.PMPa);
            if (!NewtonKeeps(g.c, p) || LiquidLiquidAt(g.c, p)) continue;
            *at = p;
            CurvePoint q;
            if (NearestCrossing(g, *at, &q)) *at = q;
            return true;
        }
    }
    return false;
}

// The strategies of the pressure-given search, in the order they are tried: the
// first where the secant's point maps back to PMPa through the temperature-given
// search (the secant's point stands unless a nearer crossing is confirmed), the
// others where it does not.
struct PressureStrategy {
    const char* what;
    bool whenSecantMapsBack;
    bool (*find)(const PressureGiven&, CurvePoint*);
};
const PressureStrategy kPressureGiven[] = {
    {"a crossing nearer to T0 than the secant's point", true, NearerThanTheSecant},
    {"the search along the curve from T0", false, AlongTheCurve},
    {"the walks from T0 past a maximum of the curve's pressure", false, PastTheMaximum},
    {"a scan of the curve's pressure at temperatures stepped out from T0", false, ScannedFromT0},
    {"the curve's point at a change of the model's constants next to the secant's stop", false, AtAConstantChange},
    {"the secant from other first temperatures", false, FromOtherFirstTemperatures},
};

// The point of the curve at PMPa itself next to the point `at` a strategy found
// off it: where the curve's pressure is nearly flat in the temperature (next to
// a maximum of the pressure along a dew curve), the walks take a point a
// thousandth off the pressure for a crossing, some hundredths of a kelvin away,
// and the secant from there ends on the crossing in the sixth digit of the
// temperature only, or where Newton's method from `at` does not reach it
// (CO2-CH4 0.95/0.05 on Peng-Robinson at 7.6987 MPa from -32 C: the walk's point
// 300.700 K at 7.708 MPa, the crossing 300.752 K). Newton's method at PMPa from
// `at`, or else from the secant f's stop, gives the point, where it continues the
// curve from `at`; the fresh secant from it then confirms it as from every
// other point of the curve (held by the console cases
// Didad4/homogenisation_dew_next_to_the_curves_maximum and
// Vivor3/homogenisation_retrograde_dew_from_far_below).
// The shared state is left as it was.
bool AtThePressure(const PressureGiven& g, const CurvePoint& at, const Engine& f, CurvePoint* onIt)
{
    if (at.PMPa == g.PMPa) return false;
    const CurvePoint stop = StoppedAt(f.Th, f.Ph);   // f's K-factors are in shared state
    const SharedState kept(g.c.phaseX, g.c.phaseY);
    CurvePoint p;
    bool found = NewtonAt(g.c, false, at.TK, g.PMPa, at, &p) && Continues(g.c, at, p);
    if (!found && f.SolvedNow())
        found = NewtonAt(g.c, false, f.Th, g.PMPa, stop, &p) && Continues(g.c, at, p);
    kept.Restore();
    if (found) *onIt = p;
    return found;
}

// The secant run from the point of the curve that `s` finds (within its bound),
// where it confirms that point; null otherwise, the shared state left as it was.
std::unique_ptr<Engine> FromCurve(const PressureGiven& g, const PressureStrategy& s, int count)
{
    const SharedState kept(g.c.phaseX, g.c.phaseY);
    CurvePoint at;
    bool found = false;
    {
        const CurveStepBound bound(kAlongCurveSteps);
        found = s.find(g, &at);
    }
    if (found) {
        g.crossingMet = true;
        auto f = RunFromCurve(g.c, at, true, at.TK, g.PMPa, count);
        if (Confirms(g.c, *f, at, true)) return f;
        CurvePoint onIt;
        if (AtThePressure(g, at, *f, &onIt)) {
            auto h = RunFromCurve(g.c, onIt, true, onIt.TK, g.PMPa, count);
            if (Confirms(g.c, *h, onIt, true)) return h;
        }
    }
    kept.Restore();
    return nullptr;
}

// The pressure-given search after the secant from the first temperature (e).
std::unique_ptr<Engine> TemperatureAtPressure(const BubbleDewCall& c, double PMPa, double T0,
                                              std::unique_ptr<Engine> e, bool unstable)
{
    if (!(PMPa > 0.0) || !(PMPa <= 1e4)) return e;
    const bool mapsBack = e->SolvedNow() && !unstable && MapsBack(c, e->Th, PMPa);
    const CurvePoint secant = StoppedAt(e->Th, PMPa);
    // Where the secant's point does not stand, the searches along the curve
    // start within the model's range (see WithinRange).
    const double from = mapsBack ? T0 : WithinRange(c, T0);
    PressureGiven g{c, from, PMPa, mapsBack ? secant : CurvePoint{}, CurvePoint{}};
    g.stopTK = e->Th;
    g.secantSolved = e->SolvedNow();
    for (const PressureStrategy& s : kPressureGiven) {
        if (s.whenSecantMapsBack != mapsBack) continue;
        if (auto f = FromCurve(g, s, e->Count())) return f;
    }
    if (!mapsBack && e->SolvedNow()) {
        // The round trip fails where the curve has more than one pressure at
        // the secant's temperature and the temperature-given search reaches
        // another. Where the curve has no point near T0 (the search along it
        // had no start), no crossing can lie nearer to T0 than one the walks
        // and the scan did not meet: a point of the curve by Newton's method
        // stands (held by LvLastCrossings.CrossingOfACurveWithNoPointNearTheFirstTemperature).
        // So it does where the search had a start but neither the walks from
        // it nor the scan met the pressure at all: the start lies on the other
        // branch of a curve with two pressures at one temperature (H2O-CO2-CH4
        // 0.9/0.05/0.05 on Duan 1992: bubble points at 40.67 and 200 MPa at
        // 626.032 K, the start from 150 C on the lower branch), and the
        // secant's point is the one crossing there is (held by
        // LvequilSweepGeofluid.BubblePointOnTheUpperBranchOfACurveWithTwoPressures).
        if (!unstable && (!g.start.found || !g.crossingMet) && NewtonKeeps(c, secant)) return e;
        e->MarkOffCurve();
    }
    return e;
}

}  // namespace

// The bubble or dew point search of one engine call, run to its first stop: the
// secant from the engine's start, then, where that finds no point (or, with the
// pressure given, one that does not map back or is not the crossing nearest to
// the first temperature), the strategies of the tables above.
std::unique_ptr<Engine> RunBubbleDew(const BubbleDewCall& c, int methode, double TK, double PMPa)
{
    const SubstitutionsKept kept;
    std::unique_ptr<Engine> e = StartBubbleDew(c, methode, TK, PMPa);
    const double T0 = e->Th;
    if (methode == 1 && BeyondCriticalPoint(c, TK)) {
        // A one-component fluid has no two phases above its critical point: a
        // split found there is two roots of an equation taken far beyond its range
        // (test PureGrid.NoTwoPhasesAboveTheCriticalPoint). Nothing is searched.
        e->MarkBeyondRange();
        e->Run();
        return e;
    }
    e->giveUpCreeping = true;
    e->Run();
    // A bubble point whose liquid is not stable there is no edge of the two-phase
    // region: the other searches go on as from a stop without a solution.
    const bool unstable = e->SolvedNow() && OffTheEdge(c, e->Th, e->Ph);
    if (methode == 1) return PressureAtTemperature(c, TK, std::move(e), unstable);
    return TemperatureAtPressure(c, PMPa, T0, std::move(e), unstable);
}

// A split at fixed bulk volume set up and run to its first stop.
std::unique_ptr<Engine> RunLiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                  const double* bulk_gas, const double* bulk_salt, double Vbulk,
                                  double Tlv, double Pfirst, double Fvap)
{
    const SubstitutionsKept substitutions;
    auto e = std::make_unique<Engine>(Kind::FixedVolume, func, EoS, phaseX, phaseY, bulk_gas, bulk_salt);
    e->Vbulk = Vbulk;
    e->Th = Tlv;
    e->Ph = Pfirst;
    K_Wilson(Tlv, Pfirst);
    e->Fvol = Fvap;
    e->frac = e->Fvol;
    e->Split(e->frac, false);
    e->NormaliseStart();
    e->SecantStart(0.1, Pfirst);
    const int components = ComponentCount(bulk_gas, bulk_salt);
    if (!(Tlv > 0.0) || !(Tlv <= 1e4) || !(Vbulk > 0.0) || components < 1) {
        e->Run();
        return e;
    }
    if (components == 1) e->stepLimit = kPureSplitSteps;
    e->Run();
    e->stepLimit = 0;
    if (e->SolvedNow()) return e;
    // The secant found no split: the one from the saturation point (a pure
    // fluid) or between the ends of the isotherm's two-phase stretch (a
    // mixture), where there is one.
    const SharedState kept(phaseX, phaseY);
    auto f = components == 1
                 ? SplitFromSaturation(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, e->Count())
                 : SplitBetweenEnds(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, e->Count());
    if (f) return f;
    kept.Restore();
    return e;
}

bool Accepted(Fugacity_Function func, int phaseX, int phaseY)
{
    return func != nullptr && ValidSlot(phaseX) && ValidSlot(phaseY);
}

// The phase slots' records and the K-factors as a program has them before its
// first equilibrium. A model callback that finds no volume for a phase stores no
// coefficients, and the K-factors are then formed from whatever the records
// hold: without this, a second search in one run (the solver called again, as
// the tests do) went from the records of the first and could end at another
// crossing of the curve (held by
// LvequilSweepGeofluid.ASearchAskedAgainEndsWhereItEndedFirst).
void FreshRecords(int phaseX, int phaseY)
{
    for (const int slot : {phaseX, phaseY}) {
        Molar_Volume[slot] = 0.0;
        for (Gas* g : gasRecord) g->Coefficient[slot] = g->Fugacity[slot] = 0.0;
        for (Salt* t : saltRecord) t->Coefficient[slot] = t->Fugacity[slot] = 0.0;
    }
    std::fill(Kgas, Kgas + kGases, 1.0);
    std::fill(Ksalt, Ksalt + kSalts, 1.0);
}

}  // namespace Lvengine
