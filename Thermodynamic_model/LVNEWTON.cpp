// Newton's method on the model's equal fugacities along the bubble (dew) curve:
// one point with the temperature or the pressure held, stepped towards a given
// value (NewtonTo), and traced through the folds of the curve (TraceTo).

#include "Thermodynamic_model/LVENGINE.h"

#include <algorithm>
#include <cmath>

namespace Lvengine {

namespace {

// Largest number of free unknowns of Newton's method on the curve: the ln K of
// every gas and one of the temperature and ln P.
constexpr int kMax = kGases + 1;

// The solution d of the m equations J[0..m-1][0..m-1] d = J[..][m], by Gaussian
// elimination with partial pivoting; false where a pivot is 0.
bool SolveLinear(double (&J)[kMax][kMax + 1], int m, double* d)
{
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        for (int row = col + 1; row < m; ++row)
            if (std::fabs(J[row][col]) > std::fabs(J[pivot][col])) pivot = row;
        if (!(std::fabs(J[pivot][col]) > 0.0)) return false;
        for (int k = 0; k <= m; ++k) std::swap(J[col][k], J[pivot][k]);
        for (int row = col + 1; row < m; ++row) {
            const double f = J[row][col] / J[col][col];
            for (int k = col; k <= m; ++k) J[row][k] -= f * J[col][k];
        }
    }
    for (int row = m - 1; row >= 0; --row) {
        double f = J[row][m];
        for (int k = row + 1; k < m; ++k) f -= J[row][k] * d[k];
        d[row] = f / J[row][row];
    }
    return true;
}


// The unknowns of Newton's method on the curve: the logarithms of the K-factors of
// the gases present, then the temperature and ln P.
struct CurveUnknowns {
    int gas[kGases] = {0};
    int n = 0;                      // gases present; x[n] is T, x[n + 1] ln P
    double x[kGases + 2] = {0.0};
};

// The unknowns at the point a of the curve; false where Newton's method does not
// apply (a salt in the fluid, fewer than two gases).
bool UnknownsAt(const BubbleDewCall& c, const CurvePoint& a, CurveUnknowns* v)
{
    for (int j = 0; j < kSalts; ++j)
        if (c.bulkSalt[j] > 0.0) return false;
    v->n = 0;
    for (int i = 0; i < kGases; ++i)
        if (c.bulkGas[i] > 0.0 && a.K[i] > 0.0) v->gas[v->n++] = i;
    if (v->n < 2) return false;
    for (int k = 0; k < v->n; ++k) v->x[k] = std::log(a.K[v->gas[k]]);
    v->x[v->n] = a.TK;
    v->x[v->n + 1] = std::log(a.PMPa);
    return true;
}

// A point of the curve by Newton's method with the unknown `fixed` held at its
// value in v (the pressure at exactly `P` where `fixed` is ln P and P > 0): the
// equations ln K_i = ln phi_i(liquid) - ln phi_i(vapour) and the sum of the
// incipient phase's fractions equal to 1, the Jacobian by forward differences.
// Steps are damped to 0.5 in ln K, 2 K in the temperature and 0.1 in ln P. A
// split whose ln K all lie within 1e-3 of 0 (one phase), or whose liquid has the
// larger molar volume, is no point; within a kelvin of a critical end two
// distinct phases may differ by less than 1 % in volume (held by
// LvequilSweepCases.BubblePointsOnTheCurveThatNewtonsMethodFollows). On success
// v holds the unknowns of the point.
bool SolveCurve(const BubbleDewCall& c, CurveUnknowns& v, int fixed, double P, int iterations, CurvePoint* out)
{
    const bool dew = c.mode == 1;
    const int n = v.n;
    double zs[kSalts] = {0.0}, ws[kSalts] = {0.0};
    // The free unknowns, in order.
    int free[kMax], m = 0;
    for (int i = 0; i < n + 2; ++i)
        if (i != fixed) free[m++] = i;
    auto state = [&](const double* x, double& T, double& Pstate) {
        T = x[n];
        Pstate = fixed == n + 1 && P > 0.0 ? P : std::exp(x[n + 1]);
    };
    // Residuals at x; false where a phase has no volume.
    double VX = 0.0, VY = 0.0;
    auto residuals = [&](const double* x, double* r) {
        if (curveStepsLeft == 0) return false;
        if (curveStepsLeft > 0) --curveStepsLeft;
        double T, Pstate;
        state(x, T, Pstate);
        if (!(T > 1.0 && T < 1e4 && Pstate > 0.0 && Pstate < 1e4)) return false;
        double z[kGases] = {0.0}, w[kGases] = {0.0}, S = 0.0;
        for (int k = 0; k < n; ++k) {
            const int i = v.gas[k];
            z[i] = c.bulkGas[i];
            w[i] = dew ? z[i] * std::exp(-x[k]) : z[i] * std::exp(x[k]);
            S += w[i];
        }
        if (!(S > 0.0) || !std::isfinite(S)) return false;
        for (double& f : w) f /= S;
        VX = c.func(c.EoS, c.phaseX, dew ? w : z, zs, T, Pstate);
        VY = c.func(c.EoS, c.phaseY, dew ? z : w, ws, T, Pstate);
        if (!(VX > 0.0 && VY > 0.0)) return false;
        for (int k = 0; k < n; ++k) {
            const Gas& g = *gasRecord[v.gas[k]];
            const double K = g.Coefficient[c.phaseX] / g.Coefficient[c.phaseY];
            if (!(K > 0.0) || !std::isfinite(K)) return false;
            r[k] = x[k] - std::log(K);
        }
        r[n] = std::log(S);
        return true;
    };
    double* x = v.x;
    for (int it = 0; it < iterations; ++it) {
        double r[kMax];
        if (!residuals(x, r)) return false;
        double size = 0.0;
        for (int k = 0; k <= n; ++k) size = std::fmax(size, std::fabs(r[k]));
        if (size < 1e-10) {
            double split = 0.0;
            for (int k = 0; k < n; ++k) split = std::fmax(split, std::fabs(x[k]));
            if (!(split > 1e-3) || !(VX < VY)) return false;
            out->found = true;
            state(x, out->TK, out->PMPa);
            for (int i = 0; i < kGases; ++i) out->K[i] = 1.0;
            for (int k = 0; k < n; ++k) out->K[v.gas[k]] = std::exp(x[k]);
            for (int j = 0; j < kSalts; ++j) out->Ks[j] = 1.0;
            out->VX = VX;
            out->VY = VY;
            return true;
        }
        // The Jacobian by forward differences, one column for each free unknown.
        double J[kMax][kMax + 1];
        for (int col = 0; col < m; ++col) {
            const int i = free[col];
            double y[kMax + 1], ry[kMax];
            for (int k = 0; k < n + 2; ++k) y[k] = x[k];
            const double h = i == n ? 1e-7 * x[n] : 1e-7;
            y[i] += h;
            if (!residuals(y, ry)) return false;
            for (int row = 0; row <= n; ++row) J[row][col] = (ry[row] - r[row]) / h;
        }
        for (int row = 0; row <= n; ++row) J[row][m] = -r[row];
        double d[kMax];
        if (!SolveLinear(J, m, d)) return false;
        double scale = 1.0;
        for (int col = 0; col < m; ++col) {
            const int i = free[col];
            const double largest = i < n ? 0.5 : (i == n ? 2.0 : 0.1);
            scale = std::fmin(scale, largest / std::fmax(std::fabs(d[col]), 1e-300));
        }
        for (int col = 0; col < m; ++col) x[free[col]] += scale * d[col];
        if (!std::isfinite(x[n]) || !std::isfinite(x[n + 1])) return false;
    }
    return false;
}

}  // namespace

// The bubble (dew) point of the curve at a fixed pressure PMPa (or, with
// `temperatureFixed`, at a fixed temperature TK), by Newton's method (SolveCurve)
// from the nearby point `a` of the curve. Near a critical point or a turn of the
// curve, where the substitution at a fixed temperature contracts ever more slowly
// or reaches only one of two pressures, Newton's method still converges from a
// nearby point.
bool NewtonAt(const BubbleDewCall& c, bool temperatureFixed, double TK, double PMPa, const CurvePoint& a,
              CurvePoint* out)
{
    CurveUnknowns v;
    if (!UnknownsAt(c, a, &v)) return false;
    if (!std::isfinite(temperatureFixed ? v.x[v.n + 1] : v.x[v.n])) return false;
    if (temperatureFixed)
        v.x[v.n] = TK;
    else
        v.x[v.n + 1] = std::log(PMPa);
    return SolveCurve(c, v, temperatureFixed ? v.n : v.n + 1, temperatureFixed ? 0.0 : PMPa, 50, out);
}

// Whether the ln K of every component present in the bulk `bulkGas` lies at p
// within `tolerance` of its value at q.
bool KFactorsWithin(const double* bulkGas, const CurvePoint& q, const CurvePoint& p, double tolerance)
{
    for (int i = 0; i < kGases; ++i)
        if (bulkGas[i] > 0.0 && !(std::fabs(std::log(p.K[i] / q.K[i])) <= tolerance)) return false;
    return true;
}

// Whether p lies on the branch of the model's equilibria of the nearby point q:
// every ln K within 0.5 of q's, whatever the pressure (on a nearly vertical
// stretch of the curve the pressure changes by a quarter in its logarithm within
// a millikelvin).
bool SameBranch(const BubbleDewCall& c, const CurvePoint& q, const CurvePoint& p)
{
    return KFactorsWithin(c.bulkGas, q, p, 0.5);
}

// Whether p continues the curve from the nearby point q, rather than lying on
// another branch of the model's equilibria that Newton's method reached from q:
// within a quarter in ln P, 10 K and 0.5 in every ln K. Beyond a turn of the
// curve that the steps cross, the nearest equilibrium may be a split of two dense
// phases at hundreds of MPa, some tens of kelvin beyond the curve's end.
bool Continues(const BubbleDewCall& c, const CurvePoint& q, const CurvePoint& p)
{
    return std::fabs(std::log(p.PMPa / q.PMPa)) <= 0.25 && std::fabs(p.TK - q.TK) <= 10.0 && SameBranch(c, q, p);
}

// The point at PMPa (with `temperatureFixed`, at TK) from the point `a` of the
// curve: Newton's method (NewtonAt) from point to point of the curve at pressures
// (temperatures) stepped from a's towards the one asked, the step growing where a
// point is found and halved where none is, until the one asked is reached or the
// step falls below 1e-4 of the larger of it and the last point's (the curve ends
// at a critical point short of it). A pressure asked decades below the curve's
// thus ends after a few halvings, not a thousand.
bool NewtonTo(const BubbleDewCall& c, bool temperatureFixed, double TK, double PMPa, const CurvePoint& a,
              CurvePoint* out)
{
    const double goal = temperatureFixed ? TK : PMPa;
    CurvePoint q = a;
    auto at = [&](const CurvePoint& p) { return temperatureFixed ? p.TK : p.PMPa; };
    double step = goal - at(a);
    while (std::fabs(step) >= 1e-4 * std::fmax(goal, at(q))) {
        const double x = std::fabs(goal - at(q)) <= std::fabs(step) ? goal : at(q) + step;
        CurvePoint p;
        if (NewtonAt(c, temperatureFixed, temperatureFixed ? x : TK, temperatureFixed ? PMPa : x, q, &p) &&
            Continues(c, q, p)) {
            if (x == goal) {
                *out = p;
                return true;
            }
            q = p;
            step *= 1.5;
        } else {
            step *= 0.5;
        }
    }
    return false;
}

// The point at PMPa (with `temperatureFixed`, at TK) followed along the curve from
// its point `a` where the curve folds back in the unknown sought on the way there:
// Newton's method (SolveCurve) from point to point with one unknown held at a
// value stepped from the last point, first the pressure (the temperature), then
// the unknown that moved most over the last step for its scale (0.1 in ln K, 1 K,
// 0.05 in ln P), the other unknowns predicted along that step. Stepping the
// pressure alone, as NewtonTo does, stops at a maximum of the pressure along the
// curve, as on a dew curve that runs from its cricondentherm to its critical
// point through a shallow maximum and minimum of the pressure (held by
// LvequilSweepCases.DewPointBeyondAMaximumOfThePressureAlongTheCurve). A step is
// shortened where
// no point is found there or the one found does not continue the curve; the curve
// is taken to end (at a critical point) where the step falls below a thousandth
// of its scale.
bool TraceTo(const BubbleDewCall& c, bool temperatureFixed, double TK, double PMPa, const CurvePoint& a,
             CurvePoint* out)
{
    constexpr int kTracePoints = 200;
    constexpr int kTraceIterations = 12;
    CurveUnknowns v;
    if (!UnknownsAt(c, a, &v)) return false;
    const int n = v.n;
    const int goal = temperatureFixed ? n : n + 1;
    const double target = temperatureFixed ? TK : std::log(PMPa);
    if (!std::isfinite(v.x[goal]) || !std::isfinite(target) || v.x[goal] == target) return false;
    auto scaleOf = [n](int i) { return i < n ? 0.1 : (i == n ? 1.0 : 0.05); };
    // The direction of the step, as the change of every unknown per unit change of
    // the one held: at first the one sought alone.
    double tangent[kGases + 2] = {0.0};
    tangent[goal] = 1.0;
    int held = goal;
    double sign = target > v.x[goal] ? 1.0 : -1.0;
    double length = 0.25;   // of the largest step the scales allow
    CurvePoint q = a;
    // Where Newton's method keeps finding the next point, the step grows to twice
    // the scales: 2 K, 0.2 in ln K, 0.1 in ln P, within what continues the curve.
    constexpr double kLongestStep = 2.0;
    for (int points = 0; points < kTracePoints && length >= 1e-3;) {
        double reach = HUGE_VAL;
        for (int i = 0; i < n + 2; ++i)
            if (tangent[i] != 0.0) reach = std::fmin(reach, scaleOf(i) / std::fabs(tangent[i]));
        CurveUnknowns w = v;
        for (int i = 0; i < n + 2; ++i) w.x[i] = v.x[i] + sign * length * reach * tangent[i];
        CurvePoint p;
        if (!SolveCurve(c, w, held, 0.0, kTraceIterations, &p) || !Continues(c, q, p)) {
            length *= 0.5;
            continue;
        }
        ++points;
        const double before = v.x[goal] - target, after = w.x[goal] - target;
        if (after == 0.0 || (before < 0.0) != (after < 0.0)) {
            // The step crossed the value sought: the point there, from the unknowns
            // interpolated between the two ends of the step.
            CurveUnknowns e = v;
            const double f = before / (before - after);
            for (int i = 0; i < n + 2; ++i) e.x[i] = v.x[i] + f * (w.x[i] - v.x[i]);
            e.x[goal] = target;
            CurvePoint r;
            if (SolveCurve(c, e, goal, temperatureFixed ? 0.0 : PMPa, 50, &r) && Continues(c, q, r)) {
                *out = r;
                return true;
            }
            length *= 0.5;
            continue;
        }
        double chord[kGases + 2] = {0.0};
        int most = 0;
        for (int i = 0; i < n + 2; ++i) {
            chord[i] = w.x[i] - v.x[i];
            if (std::fabs(chord[i]) / scaleOf(i) > std::fabs(chord[most]) / scaleOf(most)) most = i;
        }
        if (!(chord[most] != 0.0)) return false;
        held = most;
        sign = chord[most] > 0.0 ? 1.0 : -1.0;
        for (int i = 0; i < n + 2; ++i) tangent[i] = chord[i] / std::fabs(chord[most]) * sign;
        v = w;
        q = p;
        length = std::fmin(kLongestStep, 1.5 * length);
    }
    return false;
}

// The curve's point at TK followed by Newton's method (TraceTo) from its point
// `from`, within kFootholdTraceEvaluations evaluations of the phases. The points
// it finds near their foothold take one to two hundred; a dew curve that rises
// steeply through a fold in temperature takes more: where the two-phase region of
// a water-rich fluid lies above its dew curve and shrinks to ever higher
// pressures as the temperature rises, a point a thousand MPa up the curve from
// its foothold takes some 700 (held by
// LvequilSweepGeofluid.DewPointsUpTheSteepStretchOfTheCurve).
bool TracedAt(const BubbleDewCall& c, double TK, const CurvePoint& from, CurvePoint* at)
{
    const CurveStepBound bound(WithinLeft(kFootholdTraceEvaluations));
    return TraceTo(c, true, TK, 0.0, from, at);
}

}  // namespace Lvengine
