// Points of the bubble (dew) curve at a given temperature by successive
// substitution, from the engine's own start, from other start pressures and
// followed along the curve from a nearby temperature; the liquid-liquid and
// stability tests of a point.

#include "Thermodynamic_model/LVENGINE.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Globals/EQUATION.h"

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

CurvePoint Substituted(const BubbleDewCall& c, double TK, const CurvePoint* from, SubstitutionEnd* end)
{
    CurvePoint p;
    p.TK = TK;
    const bool dew = c.mode == 1;
    double P = SubstitutionStart(c, TK, from);
    double zg[kGases], zs[kSalts], wg[kGases] = {0.0}, ws[kSalts] = {0.0};
    int components = 0;
    for (int i = 0; i < kGases; ++i) {
        zg[i] = c.bulkGas[i] > 0.0 ? c.bulkGas[i] : 0.0;
        if (zg[i] > 0.0) ++components;
    }
    for (int j = 0; j < kSalts; ++j) {
        zs[j] = c.bulkSalt[j] > 0.0 ? c.bulkSalt[j] : 0.0;
        if (zs[j] > 0.0) ++components;
    }
    auto incipient = [&]() {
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
    };
    double S = incipient();
    double lastChange = HUGE_VAL;
    double lastExcess = 0.0;   // S - 1 of the step before
    GeometricLeap leap(P);
    TwoCycle cycle;
    for (int it = 0; it < kCurveBudget; ++it) {
        if (!(P > 0.0) || !std::isfinite(P) || P > 1e4 || !(S > 0.0) || !std::isfinite(S)) return p;
        if (curveStepsLeft == 0) return p;
        if (curveStepsLeft > 0) --curveStepsLeft;
        ++end->charged;
        double* xg = dew ? wg : zg;
        double* xs = dew ? ws : zs;
        double* yg = dew ? zg : wg;
        double* ys = dew ? zs : ws;
        end->evaluated = true;
        end->P = P;
        std::copy(xg, xg + kGases, end->xg);
        std::copy(xs, xs + kSalts, end->xs);
        std::copy(yg, yg + kGases, end->yg);
        std::copy(ys, ys + kSalts, end->ys);
        const double VX = c.func(c.EoS, c.phaseX, xg, xs, TK, P);
        const double VY = c.func(c.EoS, c.phaseY, yg, ys, TK, P);
        Molar_Volume[c.phaseX] = VX;
        Molar_Volume[c.phaseY] = VY;
        if (!(VX > 0.0 && VY > 0.0)) return p;
        New_Kfactors(c.phaseX, c.phaseY);
        double previous[kGases];
        for (int i = 0; i < kGases; ++i) previous[i] = wg[i];
        S = incipient();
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
        for (int i = 0; i < kGases; ++i) change = std::fmax(change, std::fabs(wg[i] - previous[i]));
        const bool oneVolume = std::fabs(VX - VY) <= (components > 1 ? 0.01 : 1e-6) * std::fmax(VX, VY);
        bool oneComposition = true;
        for (int i = 0; i < kGases; ++i)
            if (zg[i] > 0.0 && !(std::fabs(zg[i] - wg[i]) <= 1e-4)) oneComposition = false;
        if (oneVolume && oneComposition) return p;   // the trivial split
        P = Pnew;
        if (leap.Taken(&P, zg)) S = incipient();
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
        // The models' volume searches leave their fugacities a little noise (near
        // a triple point, at pressures of a few pascals, some 1e-7 of the sum;
        // held by LvequilSweepCases.PureFluidFromFarBelowItsTriplePoint): a change
        // below 1e-10 is converged, and so is one below 1e-6 that has stopped
        // falling. A change that holds steady (within 1 % of the last) while the
        // sum stays on one side of 1 is no such noise: the substitution creeps
        // along the curve, and its point may still lie some per cent off in
        // pressure; taken for a point it turns the walk along the curve away from
        // the pressure sought (held by
        // LvequilSweepCases.NearestBubblePointOnTheCurveFromTheFirstTemperature).
        const bool creeping = (S - 1.0) * lastExcess > 0.0 && std::fabs(change / lastChange - 1.0) < 0.01;
        if (change < 1e-10 || (change < 1e-6 && ((change >= lastChange && !creeping) || it == kCurveBudget - 1))) {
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

// The curve's point at TK where the engine's own start leads to none: successive
// substitution from Wilson's K-factors at start pressures around the Raoult
// pressure (from a tenth to ten times it).
CurvePoint LadderPoint(const BubbleDewCall& c, double TK)
{
    const bool dew = c.mode == 1;
    double P0 = K_Raoult(dew ? 1 : 0, TK, c.bulkGas);
    if (!(P0 > 0.0)) P0 = K_Raoult(dew ? 1 : 0, TK, c.bulkGas, true);
    if (!(P0 > 0.0 && P0 < 1e4)) P0 = 1.0;
    for (double factor : {1.0, 0.5, 2.0, 0.25, 4.0, 0.1, 10.0}) {
        CurvePoint start;
        start.PMPa = P0 * factor;
        K_Wilson(TK, start.PMPa);
        TakeKfactors(&start);
        const CurvePoint p = PressureAt(c, TK, &start);
        if (p.found) return p;
    }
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
// LvequilSweepGeofluid.DewPointsFarUpTheCurveFromAFarFoothold).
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
                if (!(T > 1.0)) break;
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

namespace {

// The gas code of a fluid's first gas, -1 where it has none.
int SingleGas(const BubbleDewCall& c)
{
    for (int i = 0; i < kGases; ++i)
        if (c.bulkGas[i] > 0.0) return i;
    return -1;
}

}  // namespace

// Whether a one-component fluid has no point of its curve at TK: above its
// critical temperature, as its vapour-pressure correlation stores it in the gas's
// record, or above its triple point where that correlation gives no pressure (some
// correlations go on above the critical point); the margin of 1 % covers the
// equation of state's own critical temperature. False for a mixture.
bool BeyondCriticalPoint(const BubbleDewCall& c, double TK)
{
    const int single = OneComponent(c) ? SingleGas(c) : -1;
    if (single < 0) return false;
    const double Ps = saturationCurve[single](TK / 1.01);
    const Gas& g = *gasRecord[single];
    return (g.Tcrit > 0.0 && TK > 1.01 * g.Tcrit) || (!(Ps > 0.0) && TK > 1.01 * g.Ttrip);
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
