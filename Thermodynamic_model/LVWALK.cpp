// The walks along the bubble (dew) curve for the temperature at a given pressure:
// steps of the substitution (or of Newton's method) from a point of the curve until
// the pressure is crossed, then the crossing inside the bracket; the changes of the
// model's constants the walks step onto.

#include "Thermodynamic_model/LVENGINE.h"

#include <cmath>
#include <vector>

namespace Lvengine {

// Misfit (ln of the pressure ratio) beyond which a bracket closed to the last
// digits of the temperature lies across a jump of the curve.
constexpr double kJumpMisfit = 0.01;

// Relative distance of a pressure of the curve from the given one, as a
// logarithm: negative below it, positive above.
double Misfit(const CurvePoint& p, double PMPa) { return std::log(p.PMPa / PMPa); }

// The square of the largest |ln K| of the fluid's components at a point of the
// curve: it falls to 0 at a critical point, linearly in the temperature near it
// (ln K, the difference of the two phases, grows as the square root of the
// distance from the critical temperature).
double SplitSquared(const BubbleDewCall& c, const CurvePoint& p)
{
    double m = 0.0;
    for (int i = 0; i < kGases; ++i)
        if (c.bulkGas[i] > 0.0 && p.K[i] > 0.0) m = std::fmax(m, std::fabs(std::log(p.K[i])));
    for (int j = 0; j < kSalts; ++j)
        if (c.bulkSalt[j] > 0.0 && p.Ks[j] > 0.0) m = std::fmax(m, std::fabs(std::log(p.Ks[j])));
    return m * m;
}

namespace {

// The distance in temperature from p to the critical end of the curve followed
// from a to p, signed like the step (toEnd): near the end the phases merge and
// the squared split (SplitSquared) falls linearly to 0 there. False where the
// end is not in sight: the split grows, it is not yet below 1 in |ln K|, or the
// fluid has one component (K = 1 at every point of its curve).
bool EndInSight(const BubbleDewCall& c, const CurvePoint& a, const CurvePoint& p, double* toEnd)
{
    constexpr double kNearEnd = 1.0;
    const double sa = SplitSquared(c, a), sp = SplitSquared(c, p);
    if (ComponentCount(c.bulkGas, c.bulkSalt) < 2 || !(sp < sa) || !(sp < kNearEnd * kNearEnd) || p.TK == a.TK)
        return false;
    *toEnd = sp * (p.TK - a.TK) / (sa - sp);
    return true;
}

// Whether the curve, followed from a to p, ends at a critical point before its
// pressure can reach the given one. Towards a critical end the phases merge: the
// squared split falls linearly to 0 at the end, so that the two points give the
// distance in temperature left to it, over which the pressure changes at its
// present slope (in ln P, which stays finite at the end of the curve). A curve
// that would need more than kEndMargin times that change to reach the given
// pressure ends short of it: near the end the substitution contracts ever more
// slowly (thousands of steps per point), so following it there costs most of a
// search that finds nothing.
bool EndsShortOf(const BubbleDewCall& c, const CurvePoint& a, double ga, const CurvePoint& p, double g)
{
    constexpr double kEndMargin = 4.0;
    double toEnd = 0.0;
    if (!EndInSight(c, a, p, &toEnd)) return false;
    const double reach = (g - ga) / (p.TK - a.TK) * toEnd;  // change of the misfit to the end
    // The misfit must change sign: reaching 0 takes a change of -g.
    return !(reach * g < 0.0 && kEndMargin * std::fabs(reach) >= std::fabs(g));
}

// Whether the curve, followed through o, a and p with its pressure moving away
// from the given one (misfits go, ga and g), ends at a critical point before it
// can turn back towards it: the distance left to the end as in EndsShortOf, the
// distance to the turn where the rate at which the misfit grows along the
// steps, falling linearly, would reach 0. A turn more than twice as far as the
// end is not reached: near a critical end the rate falls by a few per cent a
// kelvin, and the turn it points to lies beyond the end. A curve whose pressure
// passes a maximum short of its end comes back (held by
// LvequilSweepCases.BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit).
bool EndsBeforeTurning(const BubbleDewCall& c, const CurvePoint& o, double go, const CurvePoint& a, double ga,
                       const CurvePoint& p, double g)
{
    double toEnd = 0.0;
    if (a.TK == o.TK || !EndInSight(c, a, p, &toEnd)) return false;
    // Rates of the misfit's growth away from 0 per kelvin along the steps.
    const double away = g > 0.0 ? 1.0 : -1.0;
    const double u1 = away * (ga - go) / std::fabs(a.TK - o.TK);
    const double u2 = away * (g - ga) / std::fabs(p.TK - a.TK);
    if (!(u2 > 0.0)) return false;
    const double between = 0.5 * (std::fabs(a.TK - o.TK) + std::fabs(p.TK - a.TK));
    const double fall = (u1 - u2) / between;   // per kelvin, positive where the growth slows
    return !(fall > 0.0) || u2 / fall > 2.0 * std::fabs(toEnd);
}

}  // namespace

std::vector<CurveBreaks>& BreakRegistry()
{
    static std::vector<CurveBreaks> registry;
    return registry;
}

// The temperature at which the model of c changes its constants nearest to TK,
// within `within` kelvin of it; 0 where there is none.
double ConstantChangeNear(const BubbleDewCall& c, double TK, double within)
{
    double nearest = 0.0;
    for (const CurveBreaks& b : BreakRegistry()) {
        if (b.func != c.func) continue;
        for (int i = 0; i < b.n; ++i)
            if (std::fabs(b.TK[i] - TK) <= within &&
                (nearest == 0.0 || std::fabs(b.TK[i] - TK) < std::fabs(nearest - TK)))
                nearest = b.TK[i];
    }
    return nearest;
}

namespace {

// The temperature at which the model of c changes its constants on the way from
// TK to T (towards `dir`), the nearest to TK; 0 where there is none. The
// constants of a range hold from its lower end up to below its upper end: going
// up, a change at Tb lies ahead where TK < Tb <= T; going down, where
// T < Tb <= TK.
double BreakBetween(const BubbleDewCall& c, double TK, double T, double dir)
{
    double nearest = 0.0;
    for (const CurveBreaks& b : BreakRegistry()) {
        if (b.func != c.func) continue;
        for (int i = 0; i < b.n; ++i) {
            const double Tb = b.TK[i];
            const bool ahead = dir > 0.0 ? TK < Tb && Tb <= T : T < Tb && Tb <= TK;
            if (ahead && (nearest == 0.0 || std::fabs(Tb - TK) < std::fabs(nearest - TK))) nearest = Tb;
        }
    }
    return nearest;
}

// The temperature a step of a walk from TK towards T (towards `dir`) takes where
// the model changes its constants within it: the last temperature of the
// constants before the change, and from there the first temperature of the next
// ones (`overBreak`), so that the walk steps onto each change and across it,
// never over it. T itself where no change lies within the step; `atBreak` tells
// whether one does.
double StepAtBreak(const BubbleDewCall& c, double TK, double T, double dir, bool* atBreak, bool* overBreak)
{
    const double Tb = BreakBetween(c, TK, T, dir);
    *atBreak = Tb > 0.0;
    *overBreak = false;
    if (!*atBreak) return T;
    const double before = dir > 0.0 ? std::nextafter(Tb, 0.0) : Tb;
    *overBreak = TK == before;
    return *overBreak ? (dir > 0.0 ? Tb : std::nextafter(Tb, 0.0)) : before;
}

}  // namespace

namespace {

// The crossing of PMPa inside the bracket of the curve's points a and b (misfits
// ga and gb on two sides of 0): regula falsi (Illinois) on the temperature, each
// point by substitution from the nearer end (or the farther where that finds
// none). Where the ends lie on two branches, the far end is left in `other` (when
// given).
bool CrossingInBracket(const BubbleDewCall& c, CurvePoint a, double ga, CurvePoint b, double gb, double PMPa,
                       CurvePoint* out, CurvePoint* other)
{
    if (gb == 0.0) {
        *out = b;
        return true;
    }
    bool aLast = false;
    double fa = ga, fb = gb;
    // Where the bracket's ends lie on two branches of the equilibrium (past a turn
    // of the curve in temperature the substitution reaches another one, at several
    // times the pressure), the misfit does not close as the bracket narrows: at a
    // thousandth of its width a crossing of the curve has closed the misfit to
    // some hundredths of what it was (as the square root of the width at a turn).
    const double width = std::fabs(b.TK - a.TK), gap = std::fabs(gb - ga);
    for (int it = 0; it < 100; ++it) {
        if (std::fabs(b.TK - a.TK) < 1e-3 * width && std::fabs(Misfit(b, PMPa) - Misfit(a, PMPa)) > 0.5 * gap) {
            if (other != nullptr) *other = b;
            return false;
        }
        double T = b.TK - fb * (b.TK - a.TK) / (fb - fa);
        const double lo = std::fmin(a.TK, b.TK), hi = std::fmax(a.TK, b.TK);
        if (!(T > lo && T < hi)) T = 0.5 * (lo + hi);
        const bool nearA = std::fabs(T - a.TK) < std::fabs(T - b.TK);
        const CurvePoint& near = nearA ? a : b;
        const CurvePoint& far = nearA ? b : a;
        // Near a critical point the substitution from one end of the bracket may
        // fall onto the trivial split where it converges from the other.
        CurvePoint m = PressureFrom(c, T, near);
        if (!m.found) m = PressureAt(c, T, &far);
        if (!m.found) {
            T = 0.5 * (a.TK + b.TK);
            m = PressureFrom(c, T, near);
            if (!m.found) m = PressureAt(c, T, &far);
            if (!m.found) return false;
        }
        const double g = Misfit(m, PMPa);
        // A bracket closed to the last digits of the temperature on a pressure
        // far from the given one has closed on a jump of the curve, not on a
        // crossing, where the curve's pressure leaps across the given one within
        // the last bits of the temperature and the point lies a fraction of a
        // kelvin away. Near a critical end the bracket may close on a step just
        // short of the pressure, from which the secant finds the point (held by
        // LvRegressions.PressureGiven).
        if (hi - lo < 1e-13 * hi && !(std::fabs(g) < kJumpMisfit)) return false;
        if (std::fabs(g) < 1e-11 || hi - lo < 1e-13 * hi) {
            *out = m;
            return true;
        }
        if ((g <= 0.0) == (gb <= 0.0)) {
            // m replaces b; a stays, and a second stay halves its weight.
            b = m;
            fb = g;
            gb = g;
            if (aLast) fa *= 0.5;
            aLast = true;
        } else {
            a = b;
            fa = fb;
            b = m;
            fb = g;
            gb = g;
            aLast = false;
        }
    }
    return false;
}

// Whether the curve crosses PMPa halfway along a step from its point a (misfit
// ga, after the point at TPrevious with misfit gPrevious) to T, where the line
// through the last two points predicts a crossing within the step: the point
// there, taken up from a, and its misfit in *m and *gm. The curve may cross the
// pressure and come back within one step where it bends away from that line
// (test LvequilSweepGeofluid.DewPointWithinAStepThatTheCurveCrossesAndLeaves);
// the walk takes this halfway point only on a step away from the first
// temperature, where its crossing is the nearer. (Where the step's pressure moves
// away from the given one, the walk turns back and finds that crossing itself.)
// Towards the first temperature the farther crossing is the nearer (test
// LvequilSweepCases.BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit), and
// the walk goes on as it did.
bool CrossedHalfway(const BubbleDewCall& c, const CurvePoint& a, double ga, double TPrevious, double gPrevious,
                    double T, double PMPa, CurvePoint* m, double* gm)
{
    const double predicted = ga + (ga - gPrevious) / (a.TK - TPrevious) * (T - a.TK);
    if ((predicted <= 0.0) == (ga <= 0.0)) return false;
    const CurvePoint h = PressureFrom(c, 0.5 * (a.TK + T), a);
    const double gh = h.found ? Misfit(h, PMPa) : 0.0;
    if (!(h.found && std::isfinite(gh) && ((gh <= 0.0) != (ga <= 0.0) || gh == 0.0) && !(std::fabs(gh - ga) > 1.0)))
        return false;
    *m = h;
    *gm = gh;
    return true;
}

}  // namespace

namespace {

// The state of one walk of WalkAlong and its steps. Each step says how the walk
// goes on: with the next step, with the crossing inside the bracket it closed,
// or ended, found or not.
class Walk {
public:
    enum class Then { Next, Bracket, Found, NotFound };

    Walk(const BubbleDewCall& c, const CurvePoint& a, double PMPa, CurvePoint* out, CurvePoint* other,
         CurvePoint* last, double T0)
        : c_(c), PMPa_(PMPa), out_(out), other_(other), last_(last), T0_(T0), a_(a), ga_(Misfit(a, PMPa))
    {
        // Vapour pressures rise with the temperature: a curve point below the
        // given pressure lies at a lower temperature than the one sought.
        dir_ = ga_ < 0.0 ? 1.0 : -1.0;
        h_ = std::fmax(0.5, 0.02 * a.TK);
    }

    // The start lies at PMPa itself.
    bool AtPressure()
    {
        if (ga_ != 0.0) return false;
        *out_ = a_;
        return true;
    }

    Then Step(int n);

    bool Crossing() { return CrossingInBracket(c_, a_, ga_, b_, gb_, PMPa_, out_, other_); }

private:
    Then OverBreak(const CurvePoint& p, double g);
    Then NoPointOrLeap();
    Then Advance(const CurvePoint& p, double g, int n, bool atBreak);

    const BubbleDewCall& c_;
    const double PMPa_;
    CurvePoint* const out_;
    CurvePoint* const other_;
    CurvePoint* const last_;
    const double T0_;
    CurvePoint a_;
    double ga_;
    double dir_ = 1.0;
    double h_ = 0.5;
    bool turned_ = false;
    double gTurned_ = 0.0;       // the misfit where the walk turned
    CurvePoint b_;
    double gb_ = 0.0;
    bool havePrevious_ = false;  // the point the walk stepped to a from
    double TPrevious_ = 0.0, gPrevious_ = 0.0;
    bool acrossBreak_ = false;   // the next step goes over a change of the constants
    double resumeH_ = 0.0;       // the step taken up again beyond a change
};

// One step of the walk from its point a to the next temperature.
Walk::Then Walk::Step(int n)
{
    double T = a_.TK + dir_ * h_;
    if (!(T > 1.0 && T < 1e4)) return Then::NotFound;
    // Where the model's constants change within the step, the walk steps onto
    // the last temperature before the change, then across it to the first
    // temperature beyond (`overBreak`), as the walks for a nearer crossing do:
    // the curve may jump there and cross the pressure within a fraction of a
    // kelvin beyond (test LvequilSweepGeofluid.
    // BubblePointNearestTheFirstTemperatureAcrossAJumpOfTheCurve).
    bool atBreak = false, overBreak = false;
    if (!acrossBreak_) T = StepAtBreak(c_, a_.TK, T, dir_, &atBreak, &overBreak);
    acrossBreak_ = false;
    const CurvePoint p = PressureFrom(c_, T, a_);
    const double g = p.found ? Misfit(p, PMPa_) : 0.0;
    if (p.found && !(std::isfinite(g))) return Then::NotFound;
    // Where the substitution finds no point next to the change, on either
    // side, the step is taken over the change as it was.
    if (atBreak && !p.found) {
        acrossBreak_ = true;
        return Then::Next;
    }
    if (overBreak) return OverBreak(p, g);
    if (p.found && ((g <= 0.0) != (ga_ <= 0.0) || g == 0.0)) {
        b_ = p;
        gb_ = g;
        return Then::Bracket;
    }
    // A crossing halfway along a step away from the first temperature, where
    // one is given (see CrossedHalfway).
    if (p.found && havePrevious_ && T0_ > 0.0 && std::fabs(T - T0_) > std::fabs(a_.TK - T0_) &&
        !((g <= 0.0) != (ga_ <= 0.0)) && std::fabs(g) <= std::fabs(ga_)) {
        if (CrossedHalfway(c_, a_, ga_, TPrevious_, gPrevious_, T, PMPa_, &b_, &gb_)) return Then::Bracket;
    }
    // A pressure that leaps away from the given one by more than a factor of e
    // in one step is no point of this curve: the substitution has reached
    // another branch of the model's equilibria (test LvequilSweepCases.
    // WalkAlongTheCurveIgnoresALeapToAnotherBranch).
    const bool leap = p.found && std::fabs(g) > std::fabs(ga_) && std::fabs(g - ga_) > 1.0;
    if (!p.found || leap) return NoPointOrLeap();
    return Advance(p, g, n, atBreak);
}

// Across the change of the model's constants the walk goes on from the first
// point beyond it.
Walk::Then Walk::OverBreak(const CurvePoint& p, double g)
{
    havePrevious_ = false;
    a_ = p;
    ga_ = g;
    if (ga_ == 0.0) {
        *out_ = a_;
        return Then::Found;
    }
    if (last_ != nullptr) *last_ = a_;
    // A short first step beyond the change finds a crossing right there; the
    // walk then goes on in the steps it took before.
    resumeH_ = h_;
    h_ = 0.5;
    return Then::Next;
}

// No point at the step's end, or one on another branch: a quarter of the step.
// The curve turns at a (or ends at a critical point): Newton's method follows
// it on from there, within a factor of ten in pressure; beyond that the curve
// has ended where the model no longer finds both phases (test
// LvequilSweepCases.NoBubblePointAboveTheCurvesMaximumAndNoWalkAwayFromIt).
Walk::Then Walk::NoPointOrLeap()
{
    h_ *= 0.25;
    if (!(h_ < 1e-6 * a_.TK)) return Then::Next;
    const bool found = std::fabs(ga_) <= kTurnReach &&
                       (NewtonTo(c_, false, a_.TK, PMPa_, a_, out_) || TraceTo(c_, false, a_.TK, PMPa_, a_, out_));
    return found ? Then::Found : Then::NotFound;
}

// A point of the curve on the same side of PMPa: the walk turns where the
// pressure moves away from PMPa, ends where the curve runs off, and otherwise
// goes on from the point with a longer step.
Walk::Then Walk::Advance(const CurvePoint& p, double g, int n, bool atBreak)
{
    if (std::fabs(g) > std::fabs(ga_) && !turned_) {
        // The pressure moves away from the given one: the curve runs the other
        // way here (past a pressure maximum). One turn is allowed.
        if (n == 0 && other_ != nullptr) *other_ = p;
        turned_ = true;
        gTurned_ = ga_;
        dir_ = -dir_;
        return Then::Next;
    }
    // Beyond the turn the curve's pressure may wander away from the given one
    // and come back; where it falls away by more than a factor of ten beyond
    // the turn, it runs off towards the end of the model's range (the same
    // test).
    if (turned_ && std::fabs(g) > std::fabs(gTurned_) + kTurnReach) return Then::NotFound;
    if (EndsShortOf(c_, a_, ga_, p, g)) return Then::NotFound;
    havePrevious_ = true;
    TPrevious_ = a_.TK;
    gPrevious_ = ga_;
    a_ = p;
    ga_ = g;
    if (last_ != nullptr) *last_ = a_;
    h_ *= 1.5;
    if (resumeH_ > 0.0 && !atBreak) {
        h_ = std::fmax(h_, resumeH_);
        resumeH_ = 0.0;
    }
    return Then::Next;
}

}  // namespace

// The walk of FindOnCurve from its point `a` of the curve: steps along the curve,
// growing while the pressure approaches PMPa from one side, until it is crossed;
// then regula falsi (Illinois) inside the bracket. Where it meets a point that may
// lie on another branch than `a` (its first step moves the pressure away from
// PMPa, or the ends of the bracket lie on two branches), that point is left in
// `other` (when given); the last point it stepped to before the bracket, in `last`
// (when given). A first temperature T0 (when given) tells the walk which of two
// crossings within one step is the nearer.
bool WalkAlong(const BubbleDewCall& c, CurvePoint a, double PMPa, CurvePoint* out, CurvePoint* other,
               CurvePoint* last, double T0)
{
    Walk walk(c, a, PMPa, out, other, last, T0);
    if (walk.AtPressure()) return true;
    for (int n = 0; n < 100; ++n) {
        switch (walk.Step(n)) {
        case Walk::Then::Next: break;
        case Walk::Then::Bracket: return walk.Crossing();
        case Walk::Then::Found: return true;
        case Walk::Then::NotFound: return false;
        }
    }
    return false;
}

namespace {

// The crossing of PMPa between the curve's points a and b (misfits ga and gb on
// two sides of 0) where Newton's method at PMPa finds none between them: the
// curve may have a minimum there, from which the pressure stepped from an end
// leads along the curve away from them, or rise nearly vertically, where neither
// that Newton's method nor the substitution converges, at hundreds of MPa per
// kelvin (held by
// LvequilSweepGeofluid.BubblePointOnAStretchOfTheCurveRisingNearlyVertically).
// The interval is halved on the curve's pressure at fixed
// temperatures, each point by Newton's method from the end nearer to PMPa, down
// to the last digits of the temperature or to where Newton's method finds no
// point on the ends' branch; the end nearer to PMPa is the crossing where both
// ends then lie within kJumpMisfit of it (not on two sides of a jump), for the
// secant from the curve to settle.
// The curve's point at T between its points `near` and `far` on one branch:
// Newton's method from either end, or the substitution from either. Within a
// kelvin of the critical end of a bubble curve, where the phases differ by a
// few percent in volume, Newton's method from the end nearer to that critical
// point may find no point where the substitution from either end converges
// (held by LvLastCrossings.PressureGivenFromEveryFirstTemperature).
bool MidPoint(const BubbleDewCall& c, double T, const CurvePoint& near, const CurvePoint& far, CurvePoint* m)
{
    for (const CurvePoint* from : {&near, &far})
        if (NewtonAt(c, true, T, 0.0, *from, m) && SameBranch(c, *from, *m)) return true;
    for (const CurvePoint* from : {&near, &far}) {
        *m = PressureFrom(c, T, *from);
        if (m->found && SameBranch(c, *from, *m)) return true;
    }
    return false;
}

bool CrossingByBisection(const BubbleDewCall& c, CurvePoint a, double ga, CurvePoint b, double gb, double PMPa,
                         CurvePoint* q, bool* jump = nullptr)
{
    for (int k = 0; k < 60 && std::fabs(b.TK - a.TK) > 1e-12 * a.TK; ++k) {
        const double T = 0.5 * (a.TK + b.TK);
        const CurvePoint& near = std::fabs(ga) < std::fabs(gb) ? a : b;
        const CurvePoint& far = std::fabs(ga) < std::fabs(gb) ? b : a;
        CurvePoint m;
        if (!MidPoint(c, T, near, far, &m)) break;
        const double gm = Misfit(m, PMPa);
        if (!std::isfinite(gm)) break;
        if ((gm <= 0.0) == (ga <= 0.0)) {
            a = m;
            ga = gm;
        } else {
            b = m;
            gb = gm;
        }
    }
    if (!(std::fabs(ga) < kJumpMisfit && std::fabs(gb) < kJumpMisfit)) {
        if (jump != nullptr) *jump = !(std::fabs(b.TK - a.TK) > 1e-12 * a.TK);
        return false;
    }
    *q = std::fabs(ga) < std::fabs(gb) ? a : b;
    return true;
}

// The crossing of PMPa between the curve's points a and s (misfits ga and g on
// two sides of 0): Newton's method at PMPa from the end nearer to it, or where
// that finds no crossing between them, CrossingByBisection (which tells a jump of
// the curve between them in `jump`). Where Newton's method followed the curve
// from s to a crossing beyond it, away from a, that crossing is left in `beyond`
// (when given).
bool CrossingBetween(const BubbleDewCall& c, const CurvePoint& a, double ga, const CurvePoint& s, double g, double PMPa,
                     CurvePoint* q, bool* jump = nullptr, CurvePoint* beyond = nullptr)
{
    const bool fromS = std::fabs(g) < std::fabs(ga);
    const CurvePoint& from = fromS ? s : a;
    if (NewtonTo(c, false, from.TK, PMPa, from, q)) {
        if ((q->TK - a.TK) * (q->TK - s.TK) <= 0.0) return true;
        if (fromS && beyond != nullptr && (q->TK - s.TK) * (s.TK - a.TK) > 0.0) *beyond = *q;
    }
    return CrossingByBisection(c, a, ga, s, g, PMPa, q, jump);
}

// The point of a walk's step at T from the curve's point a. Newton's method
// (`newtonFirst`) takes it in a few evaluations where the substitution creeps
// over dozens to hundreds of steps (near a jump of the curve, a thousand), so
// that the walk from the first temperature reaches a crossing some hundred
// kelvin away within its bound (test LvequilSweepGeofluid.
// BubblePointNearestTheFirstTemperatureAcrossAJumpOfTheCurve). The walk back
// from a point at PMPa keeps the substitution, whose points the crossings found
// there start from. Near the curve's end the substitution creeps over hundreds
// of steps, or runs out of them without a point: once what is left of the
// walk's bound would not carry a substitution that finds no point, the walk
// takes its points by Newton's method alone, so that it reaches the last
// stretch of the curve (test LvequilSweepGeofluid.
// BubblePointNearTheEndOfAStretchOfTheCurve).
CurvePoint WalkPoint(const BubbleDewCall& c, const CurvePoint& a, double T, bool newtonFirst)
{
    CurvePoint s;
    const bool creeping = curveStepsLeft >= 0 && curveStepsLeft < kCurveBudget;
    if (!((newtonFirst || creeping) && NewtonAt(c, true, T, 0.0, a, &s) && SameBranch(c, a, s)) && !creeping)
        s = PressureFrom(c, T, a);
    return s;
}

// The state of a walk of NextCrossingTowards: its point a of the curve and
// misfit ga, the point before it, the step h, and whether the next point is
// taken by Newton's method (`retry`).
struct Towards {
    CurvePoint a, previous;
    double ga = 0.0, h = 0.5;
    bool retry = false;

    // The walk goes on from s (misfit g) in short steps, as from a new start.
    void OnwardFrom(const CurvePoint& s, double g)
    {
        previous = CurvePoint{};
        a = s;
        ga = g;
        h = 0.5;
    }
};

// A step from the walk's point a to s (misfit g, at T) whose ends lie across
// PMPa: true with the crossing between them in *q (CrossingBetween); otherwise
// the walk goes on, with a shorter step or beyond a jump of the curve.
bool AcrossTheStep(const BubbleDewCall& c, Towards& w, const CurvePoint& s, double g, double T, double T0, double dir,
                   double PMPa, CurvePoint* q)
{
    bool jump = false;
    CurvePoint beyond;
    if (CrossingBetween(c, w.a, w.ga, s, g, PMPa, q, &jump, &beyond)) return true;
    // No crossing found across a long step: the curve rises too steeply
    // there for Newton's method from the step's ends; a shorter step,
    // its point by Newton's method from a (where the substitution
    // creeps over a thousand steps).
    if (!jump && std::fabs(T - w.a.TK) > 0.01) {
        w.h = 0.25 * std::fabs(T - w.a.TK);
        w.retry = true;
        return false;
    }
    // A step whose ends lie across the pressure with no crossing
    // between them, where the halving closed in on two temperatures
    // next to each other with the curve's pressure on either side of
    // PMPa, or a step this short, steps over a jump of the curve (where
    // the model's constants change with the temperature): the walk goes
    // on beyond it. Where Newton's method followed the curve on from s,
    // beyond the jump, to the pressure, that is the next crossing, which
    // may lie within a kelvin of the jump (both held by
    // LvequilSweepGeofluid.
    // BubblePointNearestTheFirstTemperatureAcrossAJumpOfTheCurve).
    if (beyond.found && (beyond.TK - T0) * dir <= 0.0) {
        *q = beyond;
        return true;
    }
    w.OnwardFrom(s, g);
    return false;
}

// Whether the step's misfit g at T lies more than kBendMisfit from the line
// through the walk's last two points: the curve bends so sharply within the
// step that it may dip across PMPa and come back before the step's end (see
// NextCrossingTowards). A step of kBendStep or less is taken as it is: the
// curve jumps where the model's constants change with the temperature. So is a
// step beyond the walk's reach (kBetweenReach) from a curve already moving away
// from PMPa, where a walk from a point at PMPa ends.
constexpr double kBendMisfit = 0.1;
constexpr double kBendStep = 0.05;
bool BendsAway(const Towards& w, double g, double T, double PMPa, bool atPressure)
{
    if (!(w.previous.found && std::fabs(T - w.a.TK) > kBendStep)) return false;
    const double gp = Misfit(w.previous, PMPa);
    const double line = w.ga + (w.ga - gp) / (w.a.TK - w.previous.TK) * (T - w.a.TK);
    const bool receding = std::fabs(w.ga) > std::fabs(gp) && std::fabs(g) > kBetweenReach && atPressure;
    return !receding && !(std::fabs(g - line) <= kBendMisfit);
}

}  // namespace

// The next point at PMPa along the curve from its point p (at PMPa) towards T0:
// steps of the substitution from p, growing from 0.5 K, not beyond T0, until the
// pressure crosses PMPa again; then the crossing between the step's ends
// (CrossingBetween). A step whose misfit lies more than kBendMisfit from the line
// through the last two points is taken again a quarter as long: where the curve
// bends that sharply within a step, it may dip across PMPa and come back before
// the step's end, both ends of the step above the pressure (held by
// LvequilSweepGeofluid.BubblePointNearestTheFirstTemperatureBeyondADipOfTheCurve).
// A step of kBendStep or less is taken as it is: the
// curve jumps where the model's constants change with the temperature. So is a
// step beyond the walk's reach (kBetweenReach) from a curve already moving away
// from PMPa, where a walk from a point at PMPa ends. False where the curve ends
// or T0 is reached first (`reached`, when given, tells which), or where the
// misfit goes beyond `reach`. From a point p of the curve that does not lie at
// PMPa (`atPressure` false), the first crossing from p, within the distance to
// T0 and the reach the caller gives.
bool NextCrossingTowards(const BubbleDewCall& c, const CurvePoint& p, double PMPa, double T0, CurvePoint* q,
                         bool atPressure, bool* reached, double reach)
{
    // From a point at PMPa, a curve whose pressure has moved a factor of four
    // away from PMPa is not followed on for a crossing beyond: such a curve
    // runs towards its critical end, or up a wall of gigapascals within a few
    // kelvin. A walk from the first temperature is bounded by its caller
    // instead: the curve there may lie farther from PMPa than that and still
    // cross it on the way, nearer than the point found (held by
    // LvequilSweepGeofluid.BubblePointNearestTheFirstTemperatureBeyondAPeakOfTheCurve).
    if (atPressure) reach = std::fmin(reach, kBetweenReach);
    const double dir = T0 > p.TK ? 1.0 : -1.0;
    Towards w;
    w.a = p;
    w.ga = atPressure ? 0.0 : Misfit(p, PMPa);
    for (int n = 0; n < 200 && w.h >= 1e-3; ++n) {
        double T = (w.a.TK + dir * w.h - T0) * dir > 0.0 ? T0 : w.a.TK + dir * w.h;
        if (!(T > 1.0 && T < 1e4)) return false;   // the walk from T0 away from a point far above it
        // The walk steps onto the last temperature of the model's constants
        // before a change of them, then across the change to the first
        // temperature of the next ones (`overBreak`): where the curve jumps
        // there, the stretches on either side are walked to their ends, in
        // short steps from the change (test LvequilSweepGeofluid.
        // BubblePointNearestTheFirstTemperatureAcrossAJumpOfTheCurve).
        bool atBreak = false, overBreak = false;
        T = StepAtBreak(c, w.a.TK, T, dir, &atBreak, &overBreak);
        const CurvePoint s = WalkPoint(c, w.a, T, w.retry || !atPressure);
        w.retry = false;
        if (!s.found) {
            if (overBreak) return false;   // the curve ends at the change
            w.h *= 0.25;
            continue;
        }
        const double g = Misfit(s, PMPa);
        if (overBreak) {
            // No crossing lies between the two sides of the change: the curve
            // goes on from its first point beyond it.
            w.OnwardFrom(s, g);
            continue;
        }
        if (w.ga != 0.0 && (g <= 0.0) != (w.ga <= 0.0)) {
            if (AcrossTheStep(c, w, s, g, T, T0, dir, PMPa, q)) return true;
            continue;
        }
        if (BendsAway(w, g, T, PMPa, atPressure)) {
            w.h = 0.25 * std::fabs(T - w.a.TK);
            continue;
        }
        if (T == T0) {
            if (reached != nullptr) *reached = true;
            return false;
        }
        if (std::fabs(g) > reach) return false;
        if (w.previous.found && std::fabs(g) > std::fabs(w.ga) &&
            EndsBeforeTurning(c, w.previous, Misfit(w.previous, PMPa), w.a, w.ga, s, g))
            return false;
        w.previous = w.a;
        w.a = s;
        w.ga = g;
        w.h *= 1.5;
    }
    return false;
}

}  // namespace Lvengine
