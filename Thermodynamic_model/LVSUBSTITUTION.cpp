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

// Far from any point of the curve the substitution may settle on a cycle of two
// states, the pressure leaping back and forth by a factor of several at every
// step, the two pressures repeating to the last digits at every return, and so to
// the end of its budget: 3,000 steps that can only end without a point (held by
// LvequilSweepGeofluid.BubblePointWhereTheSubstitutionsNearbyCycleBetweenTwoPressures,
// a water-rich fluid at gigapascals whose nearby substitutions cycle). Once the pressure has come back to
// within 1e-10 of its value two steps before (and lies away from the one step
// before), at each of kCycleReturns steps in a row, while the incipient phase
// still changes by more than 1e-3 a step, the substitution is taken to be
// trapped there: a cycle that repeats to the last digits has damped every
// departure from it.
class TwoCycle {
public:
    bool Trapped(double P, double change)
    {
        const bool returned = P2_ > 0.0 && std::fabs(P - P2_) <= 1e-10 * P && std::fabs(P - P1_) > 1e-6 * P &&
                              change > 1e-3;
        returns_ = returned ? returns_ + 1 : 0;
        P2_ = P1_;
        P1_ = P;
        return returns_ >= kCycleReturns;
    }

private:
    static constexpr int kCycleReturns = 20;
    double P1_ = 0.0;   // the pressure one step before
    double P2_ = 0.0;   // and two steps before
    int returns_ = 0;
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
            if (zg[i] > 0.0 && !(std::fabs(zg[i] - wg[i]) <= 1e-4)) oneComposition = false;
        return oneVolume && oneComposition;
    }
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
    TwoCycle cycle;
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
        if (leap.Taken(&P, f.zg)) S = f.Incipient();
        leap.Record(P);
        if (cycle.Trapped(P, change) && (kCurveBudget - 1 - it) % 2 == 0) {
            // The substitution alternates between two states and would do so
            // until its budget is spent: the steps it would take are charged,
            // and it ends as it would, on this phase of the cycle.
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
