// The temperature at a given pressure along the bubble (dew) curve from the first
// temperature, and the crossings of the pressure nearer to the first temperature.

#include "Thermodynamic_model/LVENGINE.h"

#include <cmath>
#include <optional>

#include "Globals/EQUATION.h"

namespace Lvengine {

namespace {

// The point of the curve the search along it starts from: at T0, or where the
// model has none there, at the nearest temperature within half T0 on either side
// that has one, or from the highest triple point or critical point of the fluid's
// gases (`fromAbove`).
CurvePoint StartNearT0(const BubbleDewCall& c, double T0, bool* fromAbove)
{
    // A one-component fluid has no point of its curve above its critical
    // temperature: the searches there (hundreds of engine steps each) are skipped.
    auto startPoint = [&](double T) { return BeyondCriticalPoint(c, T) ? CurvePoint{} : StartPoint(c, T); };
    CurvePoint a = startPoint(T0);
    constexpr int kScan = 12;
    constexpr double kScanStep = 0.04;
    for (int k = 1; k <= kScan && !a.found; ++k) {
        for (double side : {-1.0, 1.0}) {
            a = startPoint(T0 * (1.0 + side * kScanStep * k));
            if (a.found) break;
        }
    }
    // A first temperature so far below the triple points that the scan stays below
    // them all (a liquid cooled to a third of its triple point): the curve, stable
    // or metastable, is taken up from the highest triple point of the fluid's gases.
    if (!a.found) {
        const double Tt = HighestTriplePoint(c.bulkGas);
        if (T0 * (1.0 + kScanStep * kScan) < Tt)
            for (int k = 0; k <= kScan && !a.found; ++k) a = StartPoint(c, Tt * (1.0 + kScanStep * k));
    }
    // A first temperature above the critical points of the fluid's gases whose
    // scan ends without a point, above the curve's critical end or above a
    // cricondentherm: the curve is taken down in the same steps from the highest
    // critical point or the scan's end, whichever is lower (held by
    // LvequilSweepCases.BubblePointFromAFirstTemperatureFarAboveTheCurve and
    // LvLastCrossings.PressureGivenFromEveryFirstTemperature).
    if (!a.found) {
        const double Tc = HighestCriticalPoint(c.bulkGas);
        const double top = std::fmin(Tc, T0 * (1.0 - kScanStep * kScan));
        if (Tc > 0.0 && T0 > Tc)
            for (int k = 1; k <= kScan && !a.found; ++k) a = startPoint(top - Tc * kScanStep * k);
        *fromAbove = a.found;
    }
    return a;
}

// The point at PMPa followed by Newton's method (TraceTo) from the curve's point
// `from` within `steps` evaluations, where `from` lies within a factor of 1000 of
// PMPa (see FindOnCurve).
bool Traced(const BubbleDewCall& c, double PMPa, const CurvePoint& from, int steps, CurvePoint* p)
{
    if (!(std::fabs(Misfit(from, PMPa)) <= kCollapseLog)) return false;
    const CurveStepBound bound(steps);
    return TraceTo(c, false, from.TK, PMPa, from, p);
}

// The curve taken up again one step beyond the last point of the walk from `a`,
// where the curve followed from the walk's start runs on beyond a jump on a
// branch that ends short of the pressure: one step beyond the walk's last point,
// in the direction it went, the engine's own start takes the curve up again
// where it lies nearer the pressure, and the walk goes on from there; where that
// walk finds no point either, Newton's method follows the curve on from its last
// point (test LvequilSweepGeofluid.BubblePointBeyondAJumpOfTheCurve). The branch
// taken up may also lie across the pressure from the walk's last point, where
// the walk crept up the curve towards its critical end and spent the bound of
// the search; the walk back along that branch finds the crossing (test
// LvequilSweepGeofluid.BubblePointOnTheBranchAcrossThePressureFromTheWalksEnd).
// A walk that spent the bound leaves the engine's own start a bound of its own.
// The model's constants may change between ranges of temperature, and its curve
// jump there more than once: where the walk from the point taken up beyond a
// jump ends short of the pressure, the same is done beyond its end, up to
// kCurveJumps times; a stretch too short for the step is taken up half a kelvin
// beyond; where the engine's own start finds no point, the start pressures
// around Raoult's are tried (test LvequilSweepGeofluid.
// DewPointOnAShortStretchBeyondASecondJumpOfTheCurve).
bool BeyondTheWalk(const BubbleDewCall& c, double PMPa, const CurvePoint& a, const CurvePoint& last, CurvePoint* out)
{
    const double sense = last.TK > a.TK ? 1.0 : -1.0;
    std::optional<CurveStepBound> own;
    if (curveStepsLeft == 0) own.emplace(kBeyondWalkSteps);
    // A fluid of one component has one curve, without jumps of composition, and
    // is taken up once, one step beyond; a point whose phases have the bulk
    // composition (every K-factor 1) is no split of a mixture and is not taken.
    const bool one = OneComponent(c);
    auto bulk = [&](const CurvePoint& q) { return SplitSquared(c, q) < 1e-8; };   // every |ln K| below 1e-4
    CurvePoint end = last;
    for (int jump = 0; jump < (one ? 1 : kCurveJumps); ++jump) {
        const double step = std::fmax(0.5, 0.02 * end.TK);
        CurvePoint fresh;
        const double steps[] = {step, 0.5};
        for (int k = 0; k < (one ? 1 : 2); ++k) {
            const double d = steps[k];
            CurvePoint q = StartPoint(c, end.TK + sense * d);
            if (!one && (!q.found || bulk(q))) q = LadderPoint(c, end.TK + sense * d);
            if (!q.found || (!one && bulk(q))) continue;
            const bool across = (Misfit(q, PMPa) < 0.0) != (Misfit(end, PMPa) < 0.0);
            if (across || std::fabs(Misfit(q, PMPa)) < std::fabs(Misfit(end, PMPa))) {
                fresh = q;
                break;
            }
        }
        if (!fresh.found) return false;
        CurvePoint beyond;
        if (WalkAlong(c, fresh, PMPa, out, nullptr, &beyond) && !LiquidLiquidAt(c, *out)) return true;
        if (beyond.found && Traced(c, PMPa, beyond, kTraceEvaluations, out)) return true;
        // Where the walk spends what is left of the bound on a short stretch
        // (regula falsi on a bracket whose far end lies beyond its jump),
        // Newton's method follows the curve from the point taken up: a walk may
        // creep to the end of one stretch of a curve whose constants jump with the
        // temperature and take up the next only a fraction of a kelvin from the
        // point (held by
        // LvequilSweepGeofluid.DewPointOnAShortStretchBeyondASecondJumpOfTheCurve).
        if (Traced(c, PMPa, fresh, kTraceEvaluations, out)) return true;
        if (!beyond.found || (beyond.TK - end.TK) * sense <= 0.0) return false;
        end = beyond;
    }
    return false;
}

}  // namespace

namespace {

// A start on another branch of the model's equilibria than the curve (just below
// a bubble curve's critical end, a split of two vapour-like phases below the
// curve's pressure; held by LvequilSweepCases.WalkFromAStartOnAnotherBranch)
// sends the walk the wrong way, or leaves it a bracket
// whose ends lie on the two branches. Where the walk finds no point, it goes
// again from the point it met on the other branch.
// A walk that went past a pressure maximum of the curve (the bubble curve of a
// mixture near its critical end) and down along it may reach, and end on, a
// liquid-liquid equilibrium at a temperature far below: that is no point of the
// liquid-vapour curve, and Newton's method follows the curve from the start
// instead (held by
// LvequilSweepCases.BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit).
// The point found is left in *out; the point met on another branch and the last
// point the walk stepped to in *other and *last, and whether a walk ended on a
// liquid-liquid split in *liquidLiquid.
bool WalkedFromStart(const BubbleDewCall& c, double T0, double PMPa, const CurvePoint& a, bool fromAbove,
                     CurvePoint* out, CurvePoint* other, CurvePoint* last, bool* liquidLiquid)
{
    if (WalkAlong(c, a, PMPa, out, other, last, T0)) {
        if (!LiquidLiquidAt(c, *out)) {
            // From a start taken up below the first temperature, the curve may
            // cross the pressure again between the point found and the first
            // temperature, nearer to it, on the far side of a maximum of the
            // curve's pressure (held by LvequilSweepCases.
            // BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit).
            CurvePoint q;
            if (fromAbove && !OneComponent(c) && NextCrossingTowards(c, *out, PMPa, T0, &q) &&
                std::fabs(q.TK - T0) < std::fabs(out->TK - T0) && !LiquidLiquidAt(c, q))
                *out = q;
            return true;
        }
        *liquidLiquid = true;
    }
    if (other->found && WalkAlong(c, *other, PMPa, out, nullptr, nullptr)) {
        if (!LiquidLiquidAt(c, *out)) return true;
        *liquidLiquid = true;
    }
    return false;
}

// A curve that folds in temperature, as the walk steps it, may leave it a
// bracket whose ends lie on two of its branches, or stop it where the curve
// turns: a dew curve that turns back and forward again within a few tenths of a
// kelvin brackets the pressure between points on two branches, and a walk on a
// curve that folds twice stops short of the point (held by
// LvequilSweepGeofluid.DewPointOnACurveThatFoldsInTemperature).
// There the curve is followed by Newton's method towards
// the pressure (TraceTo, which holds the pressure or whichever unknown moves
// most) from the start and from the point met on the other branch; of the
// points found, the one nearest the first temperature. Where neither finds one,
// from the last point the walk stepped to: a walk that crept towards a
// cricondentherm may have spent the whole bound of the search on its way, next to
// the turn beyond which the curve comes back to the pressure, so that trace has a
// bound of its own (held by
// LvequilSweepCases.DewPointPastTheCricondenthermAfterTheWalksBound).
// The curve is not followed over more than a factor of 1000 in pressure: the
// folds it follows lie within a factor of ten or so of the pressure, and a
// pressure asked some decades off the curve is not sought through states so far
// from any equilibrium that each of the model's evaluations takes milliseconds.
bool TracedNearest(const BubbleDewCall& c, double T0, double PMPa, const CurvePoint& a, const CurvePoint& other,
                   const CurvePoint& last, bool liquidLiquid, CurvePoint* out)
{
    auto traced = [&](const CurvePoint& from, int steps, CurvePoint* p) { return Traced(c, PMPa, from, steps, p); };
    const bool spent = curveStepsLeft == 0;
    bool found = false;
    // The point followed from `from` within `steps`, kept where it is the first
    // found or nearer the first temperature.
    auto keepNearest = [&](const CurvePoint& from, int steps) {
        CurvePoint p;
        if (traced(from, steps, &p) && (!found || std::fabs(p.TK - T0) < std::fabs(out->TK - T0))) {
            *out = p;
            found = true;
        }
    };
    for (const CurvePoint* from : {&a, &other, &last}) {
        if (!from->found || (from == &last && found)) continue;
        keepNearest(*from, from == &last ? kTraceEvaluations : WithinLeft(kPressureTraceEvaluations));
    }
    // A walk that spent the whole bound of the search leaves Newton's method
    // nothing to follow the curve with, where the substitution crept along a
    // curve that folds in temperature; there each of the three follows the curve
    // with a bound of its own.
    if (spent && !found)
        for (const CurvePoint* from : {&a, &other, &last})
            if (from->found) keepNearest(*from, kPressureTraceEvaluations);
    // Where the walk ended on a liquid-liquid split, the point Newton's method
    // found from the start is the first crossing of the pressure along the curve
    // from there; beyond it, towards the first temperature, the curve may cross
    // the pressure again, nearer to it, past a maximum of the curve's pressure
    // (held by
    // LvequilSweepCases.BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit).
    if (found && liquidLiquid && (out->TK - a.TK) * (T0 - out->TK) > 0.0) {
        CurvePoint q;
        if (NextCrossingTowards(c, *out, PMPa, T0, &q) && std::fabs(q.TK - T0) < std::fabs(out->TK - T0)) *out = q;
    }
    return found;
}

}  // namespace

std::vector<ModelRange>& RangeRegistry()
{
    static std::vector<ModelRange> registry;
    return registry;
}

namespace {

// The triple point of water where water is the largest part of the fluid; 0
// otherwise.
double AqueousRangeStart(const BubbleDewCall& c)
{
    constexpr int kWater = 0;   // H2O, the first of the ten gases
    const double water = c.bulkGas[kWater];
    for (int i = 0; i < kGases; ++i)
        if (c.bulkGas[i] > water) return 0.0;
    if (!(water > 0.0)) return 0.0;
    saturationCurve[kWater](1.0);   // the curve stores water's triple point
    return gasRecord[kWater]->Ttrip;
}

}  // namespace

// The temperature the searches along the curve start from for a first
// temperature T0. An aqueous fluid (water its largest part) below the triple
// point of water lies below the range of every model of water: there the
// liquid is ice, and the models' constants, fitted above it, give curves that
// wander over decades of pressure, which the walks from there do not cross. The
// searches start at the triple point instead, the lower end of the models' range
// (held by LvLastCrossings.AqueousCrossingsFromTheLowerEndOfTheRange), or at the
// lowest temperature of the range the model was fitted in, where the program
// registered one above it (held by
// LvequilSweepGeofluid.NoBubblePointFromBelowTheFittedRange).
double WithinRange(const BubbleDewCall& c, double T0)
{
    double lowest = AqueousRangeStart(c);
    for (const ModelRange& r : RangeRegistry())
        if (r.func == c.func) lowest = std::fmax(lowest, r.TK);
    return lowest > 0.0 && T0 < lowest ? lowest : T0;
}

// The highest pressure of the model's registered range; 0 where none is registered.
double RangeTop(const BubbleDewCall& c)
{
    for (const ModelRange& r : RangeRegistry())
        if (r.func == c.func) return r.PMPa;
    return 0.0;
}

// The bubble (dew) temperature at PMPa nearest to T0 along the curve: from the
// curve's pressure at T0 (or, where the model has none there, at the nearest
// temperature within half T0 on either side that has one, or, from a first
// temperature far below the triple points, at the lowest temperature above the
// highest of them that has one), steps along the
// curve, growing while the pressure approaches PMPa from one side, until it is
// crossed; then regula falsi (Illinois) inside the bracket. False where the curve
// ends (a critical point, the range of the model) before it reaches PMPa.
bool FindOnCurve(const BubbleDewCall& c, double T0, double PMPa, CurvePoint* out, CurvePoint* start)
{
    bool fromAbove = false;
    CurvePoint a = StartNearT0(c, T0, &fromAbove);
    *start = a;
    if (!a.found) return false;
    CurvePoint other, last;
    bool liquidLiquid = false;
    if (WalkedFromStart(c, T0, PMPa, a, fromAbove, out, &other, &last, &liquidLiquid)) return true;
    if (TracedNearest(c, T0, PMPa, a, other, last, liquidLiquid, out)) return true;
    if (!last.found || last.TK == a.TK) return false;
    // A curve whose pressure jumps where one of the model's phases changes from
    // one root of its isotherm to another: the curve followed from the walk's
    // start runs on beyond the jump on a branch that ends short of the pressure
    // (see BeyondTheWalk).
    return BeyondTheWalk(c, PMPa, a, last, out);
}


// The first crossing of PMPa along the curve from its point a at the first
// temperature T0 towards `end` (NextCrossingTowards from T0, within the bound of
// the walk back), where it lies nearer to T0 than the point found at Tfound.
// The secant from the first temperature runs one way only, past a minimum of the
// curve's pressure to the farther crossing (held by
// LvequilSweepCases.NearerOfTwoBubblePointsOnACurveWithAMinimum), and may end
// beyond a stretch of the curve whose pressure runs far from PMPa. The walk goes
// past a maximum of the curve's pressure (both held by LvequilSweepGeofluid.
// BubblePointNearestTheFirstTemperatureBeyondAPeakOfTheCurve). A fluid of one
// component has one point at each pressure.
bool NearerFromT0(const BubbleDewCall& c, const CurvePoint& a, double T0, double PMPa, double end, double Tfound,
                  CurvePoint* out)
{
    if (OneComponent(c) || !a.found) return false;
    CurvePoint q;
    {
        const CurveStepBound bound(kBetweenSteps);
        // The walk away from the point found looks for a crossing past a maximum
        // of the curve's pressure; where the pressure has moved a factor of ten
        // farther from PMPa than at the first temperature, the curve runs off
        // towards its end instead, up a fold towards gigapascals where the
        // substitution finds no point after thousands of steps (held by
        // LvRegressions.PressureGiven).
        const bool away = (end - T0) * (Tfound - T0) < 0.0;
        const double reach = away ? std::fabs(Misfit(a, PMPa)) + kTurnReach : HUGE_VAL;
        if (!NextCrossingTowards(c, a, PMPa, end, &q, false, nullptr, reach)) return false;
    }
    if (!(std::fabs(q.TK - T0) < std::fabs(Tfound - T0)) || std::fabs(q.TK - Tfound) <= 1e-6 * Tfound ||
        LiquidLiquidAt(c, q))
        return false;
    *out = q;
    return true;
}

// The crossing of PMPa nearest to T0 along the curve from its point at T0, where
// the search along the curve found none: walked both ways within half the
// start's temperature (NextCrossingTowards), as far as the curve's pressure stays within a
// factor of five of PMPa, since a curve may dip to a factor of four or so below
// the pressure before it crosses it (held by LvequilSweepGeofluid.
// BubblePointPastAMaximumWhereTheSearchAlongTheCurveTurned). The
// walks start at T0, or where the model has no point there, at the point
// nearest to it that the search along the curve started from (`start`), and
// only where the curve's pressure there lies within a factor of four of PMPa:
// a curve that ends at its critical point below PMPa may cross it past a
// minimum on the other side (held by LvLastCrossings.
// PressureGivenFromEveryFirstTemperature). A fluid of one component has one curve
// without maxima.
constexpr double kPastMaximumReach = 1.6094379124341003;   // ln 5

bool PastAMaximum(const BubbleDewCall& c, double T0, double PMPa, const CurvePoint& start, CurvePoint* out)
{
    if (OneComponent(c)) return false;
    CurvePoint a = PressureAt(c, T0, nullptr);
    if (!a.found) a = start;
    if (!a.found || !(std::fabs(Misfit(a, PMPa)) <= kBetweenReach)) return false;
    bool found = false;
    for (double side : {-1.0, 1.0}) {
        CurvePoint q;
        const CurveStepBound bound(kBetweenSteps);
        if (NextCrossingTowards(c, a, PMPa, a.TK * (1.0 + 0.5 * side), &q, false, nullptr, kPastMaximumReach) &&
            !LiquidLiquidAt(c, q) && (!found || std::fabs(q.TK - T0) < std::fabs(out->TK - T0))) {
            *out = q;
            found = true;
        }
    }
    return found;
}

namespace {

// The crossing of PMPa inside the bracket of the curve's points a and b (misfits
// on two sides of 0) found by the scan below: regula falsi (Illinois) on the
// misfit over the temperature, each point by substitution from the last one,
// or from the engine's own start where that finds none (on a wall of the curve
// whose pressure rises by decades within a kelvin the last point's pressure
// lies far from the next). Closed to 1e-9 of the temperature for the secant
// from the curve to settle.
bool ScannedBracket(const BubbleDewCall& c, const CurvePoint& a, const CurvePoint& b, double PMPa, CurvePoint* out)
{
    CurvePoint last = std::fabs(Misfit(a, PMPa)) < std::fabs(Misfit(b, PMPa)) ? a : b;
    auto pointAt = [&](double T) {
        CurvePoint m = PressureFrom(c, T, last);
        return m.found ? m : StartPoint(c, T);
    };
    // A point not found ends the search: its residual 0 stops the regula falsi.
    bool failed = false;
    auto misfit = [&](double T) {
        const CurvePoint m = failed ? CurvePoint{} : pointAt(T);
        const double g = m.found ? Misfit(m, PMPa) : 0.0;
        failed = failed || !m.found || !std::isfinite(g);
        if (failed) return 0.0;
        last = m;
        return g;
    };
    const CurvePoint& lo = a.TK < b.TK ? a : b;
    const CurvePoint& hi = a.TK < b.TK ? b : a;
    Illinois_Rule rule;
    rule.steps = 100;
    rule.relativeWidth = 1e-9;
    const double T = Illinois_Root(misfit, lo.TK, hi.TK, Misfit(lo, PMPa), Misfit(hi, PMPa), rule);
    if (failed || !(T > 0.0)) return false;
    *out = T == last.TK ? last : pointAt(T);
    return out->found;
}

}  // namespace

// The crossing of PMPa nearest to T0 by a scan of the curve's pressure, where
// the walks along the curve find none: the engine's own start at temperatures
// stepped out from T0 by kScanStep of it, both ways in turn, the first two
// successive points on one side whose pressures lie on two sides of PMPa
// bracketing the crossing (ScannedBracket), or the first point past
// temperatures without one followed back towards them; up to half T0 above it,
// and below down to just below the highest triple point of the fluid's gases
// (where the aqueous models' volume searches take milliseconds a state). A curve
// whose pressure wanders over decades far from PMPa and falls through it within a
// few kelvin, a wall of the curve, leaves the walks no step to follow it by (held
// by LvLastCrossings.BubblePointBelowAWallOfTheCurve). A fluid of one component
// has one curve, which the walks follow.
bool ScanForCrossing(const BubbleDewCall& c, double T0, double PMPa, CurvePoint* out)
{
    if (OneComponent(c)) return false;
    constexpr int kScan = 12;
    constexpr double kScanStep = 0.04;
    const double Tt = HighestTriplePoint(c.bulkGas);
    const double lowest = Tt > 0.0 ? (1.0 - kScanStep) * Tt : T0 * (1.0 - kScanStep * kScan);
    // Above, up to half T0, or to just above the highest critical point of the
    // fluid's gases, where the curves of mixtures end: the bubble curve of a
    // water-rich fluid may wander over hundreds of megapascals far above the
    // triple point of water and cross a moderate pressure only near the critical
    // end (held by LvLastCrossings.AqueousCrossingsFromTheLowerEndOfTheRange).
    const double highest = std::fmax(T0 * (1.0 + kScanStep * kScan),
                                      (1.0 + kScanStep) * HighestCriticalPoint(c.bulkGas));
    const int steps = static_cast<int>(std::ceil(std::fmax(1.0, highest / T0 - 1.0) / kScanStep));
    CurvePoint last[2];
    double gap[2] = {0.0, 0.0};   // the last temperature without a point since the last point, by side
    const CurvePoint at0 = PressureAt(c, T0, nullptr);
    if (at0.found) last[0] = last[1] = at0;
    bool met[2] = {at0.found, at0.found};   // a point found on the side
    for (int k = 1; k <= steps && curveStepsLeft != 0; ++k) {
        for (int s = 0; s < 2; ++s) {
            const double T = T0 * (1.0 + (s == 0 ? -1.0 : 1.0) * kScanStep * k);
            if (!(T > 1.0 && T < 1e4) || (s == 0 && T < lowest) || (s == 1 && T > highest) || curveStepsLeft == 0)
                continue;
            // Where the substitution from the engine's start, having met the
            // curve on this side, finds no point, the engine's own search at the
            // temperature, within a bound of its own: the substitution can lose a
            // water-rich curve over a stretch of a hundred kelvin and more where
            // the secant still follows it. A side where the substitution met no
            // point is left to it: the engine's search costs hundreds of steps a
            // temperature.
            CurvePoint p = ChargedWithin(kScanPointSteps, [&] { return PressureAt(c, T, nullptr); });
            if (!p.found && met[s]) p = ChargedWithin(kScanEngineSteps, [&] { return EngineSearchPoint(c, T); });
            met[s] = met[s] || p.found;
            // A point whose phases have the bulk composition (every K-factor
            // 1) is no split of a mixture.
            if (!p.found || SplitSquared(c, p) < 1e-8) {
                gap[s] = T;
                continue;
            }
            if (last[s].found && (Misfit(p, PMPa) <= 0.0) != (Misfit(last[s], PMPa) <= 0.0) &&
                ScannedBracket(c, last[s], p, PMPa, out) && !LiquidLiquidAt(c, *out))
                return true;
            // The first point past temperatures without one: the curve is
            // followed from it back towards them, where the substitution from
            // the engine's start finds no point on a wall of the curve (held by
            // LvLastCrossings.BubblePointBelowAWallOfTheCurve). Newton's method
            // climbs a wall by damped steps of 0.1 in ln P, some four
            // evaluations each: its bound is ten scan points' steps.
            if (!last[s].found && gap[s] > 0.0 &&
                ChargedWithin(10 * kScanPointSteps, [&] { return NextCrossingTowards(c, p, PMPa, gap[s], out, false); }) &&
                !LiquidLiquidAt(c, *out))
                return true;
            last[s] = p;
            gap[s] = 0.0;
        }
    }
    return false;
}

// A crossing of PMPa by the curve between its point p (at PMPa) and T0, the
// nearest to T0: the walk along the curve from p towards T0
// (NextCrossingTowards), taken on from each crossing it finds, within a bound of
// its own. The secant from the first temperature may jump over a stretch of the
// curve that lies across the pressure (held by LvequilSweepGeofluid.
// BubblePointNearestTheFirstTemperatureBeyondAStretchTheSecantJumps); so may a
// step of the walk from the first temperature. The walk runs over the whole
// distance to T0 (or to where the curve ends, or its pressure lies a factor of
// four from PMPa), since the curve may cross the pressure twice between p and T0,
// on both sides of a jump of the model's constants (held by LvequilSweepGeofluid.
// BubblePointNearestTheFirstTemperatureWhereTheCurveCrossesTwiceBetween).
bool NearerBetween(const BubbleDewCall& c, double T0, double PMPa, CurvePoint p, CurvePoint* out, bool* reached)
{
    *reached = false;
    if (OneComponent(c)) return false;
    const CurveStepBound bound(kBetweenSteps);
    bool found = false;
    CurvePoint q;
    while (NextCrossingTowards(c, p, PMPa, T0, &q, true, reached) &&
           std::fabs(q.TK - T0) < std::fabs(p.TK - T0) - 1e-6 * T0 && !LiquidLiquidAt(c, q)) {
        *out = q;
        found = true;
        p = q;
    }
    return found;
}

}  // namespace Lvengine
