// The bubble (dew) curve's point at a given temperature by successive
// substitution (PressureAt), from the engine's own start or from a nearby point
// of the curve; the substitutions a search has run, kept while it runs.

#include "Thermodynamic_model/LVENGINE.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Lvengine {

// Substitution steps left to the search under way, negative where it has no bound.
int curveStepsLeft = -1;

namespace {

// The start of the substitution at TK: the engine's own (Raoult's K-factors and
// pressure, Wilson's above 2 MPa) where `from` is null, otherwise the pressure and
// K-factors of the nearby point `from` of the curve. Returns the start pressure;
// the K-factors are left in shared state.
double SubstitutionStart(const BubbleDewCall& c, double TK, const CurvePoint* from)
{
    const bool dew = c.mode == 1;
    double P = 0.0;
    if (from == nullptr) {
        P = K_Raoult(dew ? 1 : 0, TK, c.bulkGas);
        if (!(P > 0.0)) P = K_Raoult(dew ? 1 : 0, TK, c.bulkGas, true);
        if (P > 2.0) K_Wilson(TK, P);
    } else {
        P = from->PMPa;
        for (int i = 0; i < kGases; ++i) Kgas[i] = from->K[i];
        for (int j = 0; j < kSalts; ++j) Ksalt[j] = from->Ks[j];
    }
    return P;
}

// Near a cricondentherm (or any point where the curve turns in temperature) the
// substitution contracts by a factor close to 1 in one direction only: the
// pressure and the K-factors creep along that direction by steps in a fixed
// ratio r. Once three steps of the pressure show one such ratio above 0.9, the
// rest of the geometric series, r / (1 - r) times the last step, is added to the
// pressure and to the logarithms of the K-factors at once, where it moves the
// pressure by no more than 2 % (a larger leap may carry the phases onto the
// trivial split); the substitution then goes on from there and corrects what the
// extrapolation missed.
class GeometricLeap {
public:
    explicit GeometricLeap(double P) : lastP_(P)
    {
        for (int i = 0; i < kGases; ++i) lastLnK_[i] = Kgas[i] > 0.0 ? std::log(Kgas[i]) : 0.0;
    }

    // After a step to *P: whether the rest of the series was added to *P and to
    // the K-factors of the gases present in z.
    bool Taken(double* P, const double* z)
    {
        const double step = *P - lastP_;
        const double ratio = lastStep_ != 0.0 ? step / lastStep_ : 0.0;
        ++sinceLeap_;
        const bool geometric =
            ratio > 0.9 && ratio < 0.9999 && std::fabs(ratio - lastRatio_) < 1e-3 * (1.0 - ratio);
        const double a = ratio / (1.0 - ratio);
        if (geometric && sinceLeap_ > 4 && std::fabs(a * step) <= 0.02 * *P) {
            *P += a * step;
            for (int i = 0; i < kGases; ++i) {
                if (!(z[i] > 0.0 && Kgas[i] > 0.0)) continue;
                const double lnK = std::log(Kgas[i]);
                Kgas[i] = std::exp(lnK + a * (lnK - lastLnK_[i]));
            }
            sinceLeap_ = 0;
            lastStep_ = 0.0;
            lastRatio_ = 0.0;
            return true;
        }
        lastStep_ = step;
        lastRatio_ = ratio;
        return false;
    }

    // Steps begin anew from P and the K-factors in shared state.
    void Restart(double P)
    {
        lastStep_ = 0.0;
        lastRatio_ = 0.0;
        sinceLeap_ = 0;
        Record(P);
    }

    // The pressure and K-factors the step ended with.
    void Record(double P)
    {
        lastP_ = P;
        for (int i = 0; i < kGases; ++i) lastLnK_[i] = Kgas[i] > 0.0 ? std::log(Kgas[i]) : 0.0;
    }

private:
    double lastP_;
    double lastStep_ = 0.0;
    double lastRatio_ = 0.0;
    double lastLnK_[kGases] = {0.0};
    int sinceLeap_ = 0;
};

// Far from any point of the curve the substitution may settle on a cycle of a
// few states, the pressure leaping back and forth by a factor of several at every
// step (or going round three states, as a trace of water in hydrogen does at
// 29.6 K on Lee-Kesler, between 0.67, 0.72 and 0.74 MPa, the vapour's root
// changing from one state to the next), the pressures repeating to the last
// digits at every return, and so to the end of its budget: 3,000 steps that can
// only end without a point (held by
// LvequilSweepGeofluid.BubblePointWhereTheSubstitutionsNearbyCycleBetweenTwoPressures,
// a water-rich fluid at gigapascals whose nearby substitutions cycle, and by
// LvRegressions.SubstitutionThatGoesRoundThreeStatesEndsAtOnce). Once the
// pressure has come back to within 1e-10 of its value n steps before (and lies
// away from each of the n - 1 steps between: a cycle of n states), at each of
// kCycleReturns steps in a row and over three rounds at least, while the
// incipient phase still changes by more than 1e-3 a step, the substitution is
// taken to be trapped there: a cycle that repeats to the last digits has damped
// every departure from it.
class Cycle {
public:
    bool Trapped(double P, double change)
    {
        int period = 0;
        for (int n = 2; n <= kLongestCycle && period == 0 && change > 1e-3; ++n) {
            if (!(before_[n - 1] > 0.0)) break;
            if (std::fabs(P - before_[n - 2]) <= 1e-6 * P) break;   // no cycle of n states or more
            if (std::fabs(P - before_[n - 1]) <= 1e-10 * P) period = n;
        }
        returns_ = period != 0 && period == period_ ? returns_ + 1 : (period != 0 ? 1 : 0);
        period_ = period;
        std::copy_backward(before_, before_ + kLongestCycle - 1, before_ + kLongestCycle);
        before_[0] = P;
        return period_ != 0 && returns_ >= std::max(kCycleReturns, 3 * period_);
    }

    // The number of states of the cycle the substitution is trapped in.
    int Period() const { return period_; }

private:
    static constexpr int kCycleReturns = 20;
    static constexpr int kLongestCycle = 8;
    double before_[kLongestCycle] = {0.0};   // the pressures 1, 2, ... steps before
    int period_ = 0;    // the cycle's number of states at the last step, 0 for none
    int returns_ = 0;   // steps in a row that came back round it
};

}  // namespace

namespace {

// What a substitution leaves behind besides its point: the steps it charged to
// the bound in force, the state its last evaluation of the two phases was made
// at (which the model's shared records of fugacity coefficients and volumes
// hold) and the K-factors in shared state when it ended.
struct SubstitutionEnd {
    int charged = 0;
    double P = 0.0;
    double xg[kGases] = {0.0}, xs[kSalts] = {0.0}, yg[kGases] = {0.0}, ys[kSalts] = {0.0};
    bool evaluated = false;
    double Kg[kGases] = {0.0}, Ks[kSalts] = {0.0};
};

// Fractions of the incipient phase within this of the bulk's make the split one
// composition (see Fractions::Trivial).
constexpr double kOneComposition = 1e-4;

// The bulk z and the incipient phase w of a substitution, gases and salts; x
// is the liquid-side phase (z at a bubble point, w at a dew point), y the other.
struct Fractions {
    bool dew;
    int components = 0;
    double zg[kGases] = {0.0}, zs[kSalts] = {0.0}, wg[kGases] = {0.0}, ws[kSalts] = {0.0};

    explicit Fractions(const BubbleDewCall& c) : dew(c.mode == 1)
    {
        for (int i = 0; i < kGases; ++i) {
            zg[i] = c.bulkGas[i] > 0.0 ? c.bulkGas[i] : 0.0;
            if (zg[i] > 0.0) ++components;
        }
        for (int j = 0; j < kSalts; ++j) {
            zs[j] = c.bulkSalt[j] > 0.0 ? c.bulkSalt[j] : 0.0;
            if (zs[j] > 0.0) ++components;
        }
    }
    double* xg() { return dew ? wg : zg; }
    double* xs() { return dew ? ws : zs; }
    double* yg() { return dew ? zg : wg; }
    double* ys() { return dew ? zs : ws; }

    // w from the K-factors in shared state; returns their sum S before w is
    // normalised.
    double Incipient()
    {
        double S = 0.0;
        for (int i = 0; i < kGases; ++i) {
            wg[i] = zg[i] > 0.0 ? (dew ? zg[i] / Kgas[i] : zg[i] * Kgas[i]) : 0.0;
            S += wg[i];
        }
        for (int j = 0; j < kSalts; ++j) {
            ws[j] = zs[j] > 0.0 ? (dew ? zs[j] / Ksalt[j] : zs[j] * Ksalt[j]) : 0.0;
            S += ws[j];
        }
        if (S > 0.0 && std::isfinite(S)) {
            for (double& v : wg) v /= S;
            for (double& v : ws) v /= S;
        }
        return S;
    }

    // Whether the phases of molar volumes VX and VY are one (see Engine::Trivial).
    bool Trivial(double VX, double VY) const
    {
        const bool oneVolume = std::fabs(VX - VY) <= (components > 1 ? 0.01 : 1e-6) * std::fmax(VX, VY);
        bool oneComposition = true;
        for (int i = 0; i < kGases; ++i)
            if (zg[i] > 0.0 && !(std::fabs(zg[i] - wg[i]) <= kOneComposition)) oneComposition = false;
        return oneVolume && oneComposition;
    }
};

// Near a critical point, or where the curve turns in temperature, the
// substitution contracts by a ratio r within a few thousandths of 1, and its
// pressure may drift besides by a steady step (where the model's fugacities
// leave the sum a steady 1e-10 off 1): for thousands of steps the logarithms of
// the pressure and of the K-factors move by increments a + c r^k. Once four
// blocks of eight steps show that form for each of them (the differences of the
// blocks' sums in one steady ratio, or a sum that stays the same), the state up
// to 256 steps on is formed from it at once and those steps are charged. A leap
// stops short of whatever would end the substitution on the way (the change of
// a step falling below 1e-6 or 1e-10, the incipient phase within 1e-4 of the
// bulk, the bound on its steps), so that the substitution meets that end in
// steps of its own, where it would have met it.
class CreepLeap {
public:
    // Forget the steps recorded: the state has moved by other means.
    void Reset() { n_ = 0; }

    // After a step that left the pressure P and the K-factors in shared state:
    // the number of steps leaped (P and the K-factors moved on), 0 for none.
    // `change` is the step's change, `stepsLeft` the steps the substitution may
    // still take. A one-component fluid ends its substitution where its two
    // volumes meet, which the form does not follow: it takes no leap.
    int Leap(double* P, const Fractions& f, double change, int stepsLeft)
    {
        if (f.components < 2) return 0;
        Record(*P, f);
        if (n_ < kStates) return 0;
        // Over blocks of kBlock steps the increments a + c r^k sum to
        // B_j = a kBlock + G_j Q (Q = (1 - r^kBlock) / (1 - r)), whose
        // differences E_j = Q G_j (R - 1) fall by R = r^kBlock from block to
        // block: the model's noise in single steps averages out over a block.
        // For each variable: a, and g, the part of the next increment that still
        // decays by r a step.
        double a[kVars], g[kVars], r[kVars];
        double largest = 0.0;   // the largest increment of the last step
        for (int v = 0; v < vars_; ++v) {
            largest = std::fmax(largest, std::fabs(x_[kStates - 1][v] - x_[kStates - 2][v]));
            double B[kBlocks], E[kBlocks - 1];
            for (int j = 0; j < kBlocks; ++j) B[j] = x_[(j + 1) * kBlock][v] - x_[j * kBlock][v];
            for (int j = 0; j + 1 < kBlocks; ++j) E[j] = B[j + 1] - B[j];
            const double last = B[kBlocks - 1];
            bool still = true, steady = true;
            for (int j = 0; j < kBlocks; ++j) still = still && std::fabs(B[j]) <= kNoise;
            for (int j = 0; j + 1 < kBlocks; ++j) steady = steady && std::fabs(E[j]) <= kSteady * std::fabs(last) + kSignal;
            a[v] = g[v] = r[v] = 0.0;
            if (still) continue;             // a variable at rest
            if (steady) {
                a[v] = last / kBlock;        // a steady drift
                continue;
            }
            const double R = E[kBlocks - 2] / E[kBlocks - 3];
            if (!(std::fabs(E[kBlocks - 2]) > kSignal && R > std::pow(kLowestRatio, kBlock) &&
                  R < std::pow(kHighestRatio, kBlock) && std::fabs(std::log(R)) > kBlock * kNearestRatio))
                return 0;
            for (int j = 0; j + 2 < kBlocks; ++j)
                if (!(std::fabs(E[j + 1] / E[j] - R) <= kSameRatio * std::fabs(1.0 - R))) return 0;
            r[v] = std::pow(R, 1.0 / kBlock);
            const double Q = (1.0 - R) / (1.0 - r[v]);
            const double G = E[kBlocks - 2] * R / (Q * (R - 1.0));   // of the last block
            a[v] = (last - G * Q) / kBlock;
            g[v] = G * R;
        }
        if (!(largest > 0.0)) return 0;
        // The change of a step goes with its largest increment.
        const double scale = change / largest;
        const double floor = change > 2.0 * kChangeNear ? 2.0 * kChangeNear : 2.0 * kChangeConverged;
        if (!(change > floor)) return 0;
        // The k-th increment from here (k >= 1), and the sum of the next n.
        auto increment = [&](int v, double k) { return a[v] + g[v] * std::pow(r[v], k - 1.0); };
        auto moved = [&](int v, double n) {
            return g[v] == 0.0 ? a[v] * n : a[v] * n + g[v] * (1.0 - std::pow(r[v], n)) / (1.0 - r[v]);
        };
        // Whether the substitution runs n steps on without meeting an end.
        auto clear = [&](double n) {
            // The change at n steps and wherever an increment passes through 0 on the way.
            auto smallChange = [&](double k) {
                double m = 0.0;
                for (int v = 0; v < vars_; ++v) m = std::fmax(m, std::fabs(increment(v, k)));
                return scale * m < floor;
            };
            if (smallChange(n)) return false;
            for (int v = 0; v < vars_; ++v) {
                if (g[v] == 0.0 || a[v] == 0.0 || (a[v] > 0.0) == (g[v] > 0.0) || std::fabs(a[v]) >= std::fabs(g[v]))
                    continue;
                const double k0 = 1.0 + std::log(-a[v] / g[v]) / std::log(r[v]);
                if (k0 < n && smallChange(k0)) return false;
            }
            for (int v = 0; v < vars_; ++v)
                if (std::fabs(moved(v, n)) > (v == 0 ? kLargestLnP : kLargestLnK)) return false;
            // The incipient phase stays clear of the bulk's composition (the
            // trivial split) all the way, by more than the form's error.
            for (int k = 1; k <= 8; ++k)
                if (Bulkward(f, moved, n * k / 8.0) < kTrivialMargin * kOneComposition) return false;
            return true;
        };
        double n = std::fmin(stepsLeft - kMargin, kLongest);
        while (n >= kShortest && !clear(n)) n = std::floor(0.5 * n);
        if (n < kShortest) return 0;
        *P *= std::exp(moved(0, n));
        for (int v = 1; v < vars_; ++v) Kgas[gas_[v]] *= std::exp(moved(v, n));
        n_ = 0;
        return static_cast<int>(n);
    }

private:
    static constexpr int kBlock = 8;
    static constexpr int kBlocks = 4;
    static constexpr int kStates = kBlock * kBlocks + 1;
    static constexpr int kVars = kGases + 1;
    static constexpr double kNoise = 1e-13;      // the model's noise in a logarithm
    static constexpr double kSignal = 1e-12;     // differences well above that noise
    static constexpr double kSteady = 1e-6;      // a drift that no longer changes
    static constexpr double kLowestRatio = 0.99;
    static constexpr double kHighestRatio = 1.01;    // a slow departure
    static constexpr double kNearestRatio = 5e-5;    // |ln r| below: a steady drift
    static constexpr double kSameRatio = 0.3;   // the blocks' ratios agree
    static constexpr double kChangeNear = 1e-6;  // the ends of Converged
    static constexpr double kChangeConverged = 1e-10;
    static constexpr double kTrivialMargin = 1.001;   // over kOneComposition
    static constexpr double kLargestLnP = 0.02;
    static constexpr double kLargestLnK = 0.05;
    static constexpr int kMargin = 20;       // steps left to the substitution's own end
    static constexpr double kShortest = 20.0;
    static constexpr double kLongest = 256.0;

    void Record(double P, const Fractions& f)
    {
        int vars = 1;
        double x[kVars];
        x[0] = std::log(P);
        for (int i = 0; i < kGases; ++i) {
            if (!(f.zg[i] > 0.0)) continue;
            if (!(Kgas[i] > 0.0)) vars = 0;   // no logarithm to extrapolate
            if (vars == 0) break;
            gas_[vars] = i;
            x[vars++] = std::log(Kgas[i]);
        }
        for (int j = 0; j < kSalts; ++j)
            if (f.zs[j] > 0.0) vars = 0;   // salts are not extrapolated: no leap
        if (vars == 0) {
            n_ = 0;
            return;
        }
        vars_ = vars;
        if (n_ == kStates) {
            for (int k = 0; k + 1 < kStates; ++k) std::copy(x_[k + 1], x_[k + 1] + kVars, x_[k]);
            --n_;
        }
        std::copy(x, x + kVars, x_[n_++]);
    }

    // The largest difference between the bulk and the incipient phase once the
    // K-factors have moved as over n steps.
    template <class Moved>
    double Bulkward(const Fractions& f, const Moved& moved, double n) const
    {
        double w[kVars], sum = 0.0;
        for (int v = 1; v < vars_; ++v) {
            const int i = gas_[v];
            const double K = Kgas[i] * std::exp(moved(v, n));
            w[v] = f.dew ? f.zg[i] / K : f.zg[i] * K;
            sum += w[v];
        }
        double largest = 0.0;
        for (int v = 1; v < vars_; ++v) largest = std::fmax(largest, std::fabs(f.zg[gas_[v]] - w[v] / sum));
        return largest;
    }

    double x_[kStates][kVars] = {};
    int gas_[kVars] = {};
    int vars_ = 0;
    int n_ = 0;
};

// The two phases evaluated at TK and P, the state recorded in *end; false where
// a phase has no volume.
bool Evaluated(const BubbleDewCall& c, Fractions& f, double TK, double P, SubstitutionEnd* end, double* VX,
               double* VY)
{
    end->evaluated = true;
    end->P = P;
    std::copy(f.xg(), f.xg() + kGases, end->xg);
    std::copy(f.xs(), f.xs() + kSalts, end->xs);
    std::copy(f.yg(), f.yg() + kGases, end->yg);
    std::copy(f.ys(), f.ys() + kSalts, end->ys);
    *VX = c.func(c.EoS, c.phaseX, f.xg(), f.xs(), TK, P);
    *VY = c.func(c.EoS, c.phaseY, f.yg(), f.ys(), TK, P);
    Molar_Volume[c.phaseX] = *VX;
    Molar_Volume[c.phaseY] = *VY;
    return *VX > 0.0 && *VY > 0.0;
}

// Whether the substitution has converged at this step: change, the largest
// step of S - 1 and of the incipient fractions, and the step before's.
// The models' volume searches leave their fugacities a little noise (near a
// triple point, at pressures of a few pascals, some 1e-7 of the sum; held by
// LvequilSweepCases.PureFluidFromFarBelowItsTriplePoint): a change below 1e-10
// is converged, and so is one below 1e-6 that has stopped falling. A change
// that holds steady (within 1 % of the last) while the sum stays on one side
// of 1 is no such noise: the substitution creeps along the curve, and its
// point may still lie some per cent off in pressure; taken for a point it
// turns the walk along the curve away from the pressure sought (held by
// LvequilSweepCases.NearestBubblePointOnTheCurveFromTheFirstTemperature).
bool Converged(double change, double lastChange, double excess, double lastExcess, bool lastStep)
{
    const bool creeping = excess * lastExcess > 0.0 && std::fabs(change / lastChange - 1.0) < 0.01;
    return change < 1e-10 || (change < 1e-6 && ((change >= lastChange && !creeping) || lastStep));
}

CurvePoint Substituted(const BubbleDewCall& c, double TK, const CurvePoint* from, SubstitutionEnd* end)
{
    CurvePoint p;
    p.TK = TK;
    const bool dew = c.mode == 1;
    double P = SubstitutionStart(c, TK, from);
    Fractions f(c);
    double S = f.Incipient();
    double lastChange = HUGE_VAL;
    double lastExcess = 0.0;   // S - 1 of the step before
    GeometricLeap leap(P);
    CreepLeap creep;
    Cycle cycle;
    for (int it = 0; it < kCurveBudget; ++it) {
        if (!(P > 0.0) || !std::isfinite(P) || P > 1e4 || !(S > 0.0) || !std::isfinite(S)) return p;
        if (curveStepsLeft == 0) return p;
        if (curveStepsLeft > 0) --curveStepsLeft;
        ++end->charged;
        double VX, VY;
        if (!Evaluated(c, f, TK, P, end, &VX, &VY)) return p;
        New_Kfactors(c.phaseX, c.phaseY);
        double previous[kGases];
        std::copy(f.wg, f.wg + kGases, previous);
        S = f.Incipient();
        const double Pnew = dew ? P / S : P * S;
        if (!(Pnew > 0.0) || !std::isfinite(Pnew)) return p;
        // From its second step on, a substitution that converges moves the
        // pressure by less than a factor of 10 per step (its first step, from
        // Raoult's or Wilson's K-factors, by up to some hundredfold). A step by
        // more than a factor of 1000 has left the curve: the fugacity
        // coefficients of phases evaluated far from any equilibrium (a vapour
        // of astronomical volume) send the pressure on over dozens of decades a
        // step (held by
        // LvequilSweepGeofluid.SubstitutionsWhosePressureCollapsesEndAtOnce).
        if (it > 0 && std::fabs(std::log(Pnew / P)) > kCollapseLog) return p;
        double change = std::fabs(S - 1.0);
        for (int i = 0; i < kGases; ++i) change = std::fmax(change, std::fabs(f.wg[i] - previous[i]));
        if (f.Trivial(VX, VY)) return p;
        P = Pnew;
        if (leap.Taken(&P, f.zg)) {
            S = f.Incipient();
            creep.Reset();
        }
        leap.Record(P);
        if (cycle.Trapped(P, change) && (kCurveBudget - 1 - it) % cycle.Period() == 0) {
            // The substitution goes round a cycle of states and would do so
            // until its budget is spent: the steps it would take are charged,
            // and it ends as it would, on this state of the cycle.
            const int rest = kCurveBudget - 1 - it;
            if (curveStepsLeft >= 0 && curveStepsLeft < rest) {
                curveStepsLeft = 0;
                return p;
            }
            if (curveStepsLeft > 0) curveStepsLeft -= rest;
            end->charged += rest;
            break;
        }
        if (Converged(change, lastChange, S - 1.0, lastExcess, it == kCurveBudget - 1)) {
            // At a bubble or a dew point the liquid has the smaller molar volume.
            p.found = VX < VY;
            break;
        }
        lastChange = change;
        lastExcess = S - 1.0;
        const int stepsLeft = curveStepsLeft >= 0 ? std::min(kCurveBudget - 1 - it, curveStepsLeft)
                                                  : kCurveBudget - 1 - it;
        if (const int n = creep.Leap(&P, f, change, stepsLeft)) {
            it += n;
            end->charged += n;
            if (curveStepsLeft > 0) curveStepsLeft -= n;
            S = f.Incipient();
            leap.Restart(P);
        }
    }
    p.PMPa = P;
    TakeKfactors(&p);
    return p;
}

// The substitutions of the search under way, by temperature and start. The
// strategies ask for the curve's point at one temperature from one start more
// than once (the first temperature's point, by the secant's check, the
// nearest-crossing test and the scans), and a substitution near a critical
// point creeps for thousands of steps: a repeated one is answered from here,
// its steps charged to the bound in force as the run charged them and the
// shared state left as the run left it, so that the search goes on exactly as
// it would have. Kept only while a search runs (SubstitutionsKept), since the
// model's parameters may change between searches.
struct KeptSubstitution {
    BubbleDewCall c{};
    double bulk[kGases + kSalts] = {0.0};
    double TK = 0.0;
    bool from = false;
    CurvePoint start;
    CurvePoint point;
    SubstitutionEnd end;
};
constexpr int kKeptSubstitutions = 64;
std::vector<KeptSubstitution> keptSubstitutions;
int keptNext = 0;
int searchesRunning = 0;

bool SameCall(const KeptSubstitution& k, const BubbleDewCall& c, double TK, const CurvePoint* from)
{
    if (k.TK != TK || k.c.func != c.func || k.c.EoS != c.EoS || k.c.phaseX != c.phaseX ||
        k.c.phaseY != c.phaseY || k.c.mode != c.mode || k.from != (from != nullptr))
        return false;
    if (!std::equal(c.bulkGas, c.bulkGas + kGases, k.bulk) || !std::equal(c.bulkSalt, c.bulkSalt + kSalts, k.bulk + kGases))
        return false;
    return from == nullptr || (from->PMPa == k.start.PMPa && std::equal(from->K, from->K + kGases, k.start.K) &&
                               std::equal(from->Ks, from->Ks + kSalts, k.start.Ks));
}

const KeptSubstitution* KeptFor(const BubbleDewCall& c, double TK, const CurvePoint* from)
{
    for (const KeptSubstitution& k : keptSubstitutions)
        if (SameCall(k, c, TK, from)) return &k;
    return nullptr;
}

void Keep(const BubbleDewCall& c, double TK, const CurvePoint* from, const CurvePoint& p, const SubstitutionEnd& end)
{
    KeptSubstitution k;
    k.c = c;
    std::copy(c.bulkGas, c.bulkGas + kGases, k.bulk);
    std::copy(c.bulkSalt, c.bulkSalt + kSalts, k.bulk + kGases);
    k.TK = TK;
    k.from = from != nullptr;
    if (from) k.start = *from;
    k.point = p;
    k.end = end;
    if (static_cast<int>(keptSubstitutions.size()) < kKeptSubstitutions) {
        keptSubstitutions.push_back(k);
    } else {
        keptSubstitutions[keptNext] = k;
        keptNext = (keptNext + 1) % kKeptSubstitutions;
    }
}

// The shared state as the kept substitution left it: its last evaluation of the
// two phases made again, the K-factors it ended with.
CurvePoint Replayed(const BubbleDewCall& c, const KeptSubstitution& k)
{
    const SubstitutionEnd& end = k.end;
    if (end.evaluated) {
        double xg[kGases], xs[kSalts], yg[kGases], ys[kSalts];
        std::copy(end.xg, end.xg + kGases, xg);
        std::copy(end.xs, end.xs + kSalts, xs);
        std::copy(end.yg, end.yg + kGases, yg);
        std::copy(end.ys, end.ys + kSalts, ys);
        Molar_Volume[c.phaseX] = c.func(c.EoS, c.phaseX, xg, xs, k.TK, end.P);
        Molar_Volume[c.phaseY] = c.func(c.EoS, c.phaseY, yg, ys, k.TK, end.P);
    }
    std::copy(end.Kg, end.Kg + kGases, Kgas);
    std::copy(end.Ks, end.Ks + kSalts, Ksalt);
    if (curveStepsLeft > 0) curveStepsLeft -= end.charged;
    return k.point;
}

}  // namespace

SubstitutionsKept::SubstitutionsKept()
{
    if (searchesRunning++ == 0) {
        keptSubstitutions.clear();
        keptNext = 0;
    }
}

SubstitutionsKept::~SubstitutionsKept()
{
    if (--searchesRunning == 0) keptSubstitutions.clear();
}

// The pressure of the bubble (dew) point at TK by successive substitution: the
// incipient phase w from the K-factors (w = K z / sum K z at a bubble point,
// w = (z / K) / sum z / K at a dew point), the pressure scaled by that sum (its
// inverse at a dew point), both phases evaluated again, until the sum is 1. The
// start is the engine's own (Raoult's or Wilson's K-factors) when `from` is null,
// otherwise the pressure and K-factors of a nearby point of the curve. A point
// whose two phases are one (see Engine::Trivial), or a phase without a volume,
// is no point of the curve, and neither is a split whose liquid has the larger
// molar volume: a curve followed up to gigapascals may end on a fluid denser than
// the phase beside it, which is no bubble or dew point (held by
// GeofluidTemperatureGiven.PressureMatchesSuccessiveSubstitution).
CurvePoint PressureAt(const BubbleDewCall& c, double TK, const CurvePoint* from)
{
    if (searchesRunning > 0) {
        const KeptSubstitution* k = KeptFor(c, TK, from);
        // Answered from the run only where the bound in force lets it run to
        // the same end.
        if (k && (curveStepsLeft < 0 || curveStepsLeft >= k->end.charged)) return Replayed(c, *k);
    }
    const int before = curveStepsLeft;
    SubstitutionEnd end;
    const CurvePoint p = Substituted(c, TK, from, &end);
    std::copy(Kgas, Kgas + kGases, end.Kg);
    std::copy(Ksalt, Ksalt + kSalts, end.Ks);
    // A run cut short by the bound is no run to its own end.
    const bool cut = before >= 0 && curveStepsLeft == 0;
    if (searchesRunning > 0 && !cut) Keep(c, TK, from, p, end);
    return p;
}

}  // namespace Lvengine
