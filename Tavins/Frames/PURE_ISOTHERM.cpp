// The isotherm of a pure fluid and the volume search on it: the scan of the
// isotherm for its liquid and vapour branches and spinodals, the root on a
// branch, the model's own search from each side, the roots remembered for the
// states last asked, and the fugacity function that the liquid-vapour engines
// call back. Prints nothing.

#include "Tavins/Frames/PURE.h"

#include <algorithm>
#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE_FRAME.h"

namespace Pure {

using namespace Frame;

namespace {

// ---------------------------------------------------------------- branches of an isotherm
//
// Below the critical temperature a reference equation's isotherm has a vapour
// branch, on which the pressure rises from 0 at infinite volume to a maximum at
// the vapour spinodal, and a liquid branch, on which it falls from the highest
// compressions to a minimum at the liquid spinodal. Between the two spinodals
// the multiparameter equations draw loops with short stretches of falling
// pressure: those stretches satisfy P(V) = P and dP/dV < 0 but are no state of
// the fluid. The branches are found by following the isotherm in from infinite
// volume and out from the densest liquid until the pressure first stops falling.

constexpr double kLargestVolume = 1e10;   // cm3/mol: beyond it a root is out of range
constexpr double kSmallestVolume = 1.0;   // cm3/mol: at or below it likewise
// No liquid reaches five times the critical density: the liquid branch is
// followed out from this fraction of the critical volume.
constexpr double kDensestFraction = 0.2;
// Volume ratio of the steps along the isotherm: the unstable stretch next to a
// branch spans a ratio of 1.25 and more wherever the isotherm has a spurious
// stretch beside it; a loop narrower than a step lies so close to the critical
// point that its only inner root is an unstable one, which the slope test of
// the root itself refuses.
constexpr double kStep = 1.1;
// Where the pressure falls nearly as 1/V the gas is nearly ideal and the steps
// grow: ratio 1 + 0.05 / |-(V/P) dP/dV - 1|, up to a doubling.
constexpr double kIdealStep = 2.0;
constexpr double kIdeality = 0.05;
// Spinodals are located to this relative width.
constexpr double kSpinodalWidth = 1e-6;

// The mechanically stable branches of one isotherm. With a loop (split), the
// liquid branch runs from liquidFrom (0: from the densest volume scanned and
// beyond) to liquidTo (0: no liquid branch) and the vapour branch from
// vapourFrom to infinite volume (vapourFrom infinite: no vapour branch).
// Without a loop one branch runs from liquidFrom to infinite volume.
struct Isotherm {
    bool split = false;
    double liquidFrom = 0.0;
    double liquidTo = 0.0;
    double vapourFrom = 0.0;
};

// Pressure difference across Vcm (1 +- 1e-6): negative where the pressure falls
// as the volume grows, that is where the fluid is mechanically stable.
struct Slope {
    double rise;       // P(V (1 + h)) - P(V (1 - h))
    double pressure;   // their mean
};
Slope SlopeAt(double TK, double Vcm)
{
    constexpr double h = 1e-6;
    const double up = ModelPressure(TK, Vcm * (1.0 + h));
    const double down = ModelPressure(TK, Vcm * (1.0 - h));
    return {up - down, 0.5 * (up + down)};
}
bool Falling(double TK, double Vcm) { return SlopeAt(TK, Vcm).rise < 0.0; }

// The stability limit between a stable and an unstable volume, to kSpinodalWidth;
// returns the unstable end, so that the branch keeps every stable volume.
double Spinodal(double TK, double stable, double unstable)
{
    for (int i = 0; i < 200; ++i) {
        const double ratio = stable > unstable ? stable / unstable : unstable / stable;
        if (ratio - 1.0 <= kSpinodalWidth) break;
        const double mid = std::sqrt(stable * unstable);
        (Falling(TK, mid) ? stable : unstable) = mid;
    }
    return unstable;
}

double DensestVolume()
{
    const RootSearch& c = active.row->search;
    const double limit =
        c.limitScalesWithMass ? 1000.0 * Fluid().Mole_Weight * c.limitValue : c.limitValue;
    return std::max(kSmallestVolume, kDensestFraction * limit);
}

Isotherm Branches(double TK)
{
    Isotherm iso;
    const double densest = DensestVolume();

    // In from infinite volume to the first volume where the pressure stops falling.
    // Volumes where the equation gives no pressure (0.0 on both sides: beyond the
    // range of an equation built on its saturation curve) hold no root and are
    // passed over.
    double stable = 0.0, unstable = 0.0;
    for (double V = kLargestVolume;;) {
        const Slope s = SlopeAt(TK, V);
        if (stable == 0.0 && s.rise == 0.0 && s.pressure == 0.0 && V > densest) {
            V = std::max(V / kIdealStep, densest);
            continue;
        }
        if (!(s.rise < 0.0)) {
            unstable = V;
            break;
        }
        stable = V;
        if (V <= densest) break;
        // -(V/P) dP/dV is 1 for an ideal gas.
        const double deviation = std::fabs(-s.rise / (2e-6 * s.pressure) - 1.0);
        const double step = deviation > 0.0 ? 1.0 + kIdeality / deviation : kIdealStep;
        V = std::max(V / std::min(kIdealStep, std::max(kStep, step)), densest);
    }
    if (unstable == 0.0) {
        iso.liquidFrom = 0.0;   // no loop: one branch
        return iso;
    }
    iso.split = true;
    iso.vapourFrom = stable > 0.0 ? Spinodal(TK, stable, unstable) : HUGE_VAL;

    // Out from the densest liquid: past a stretch of rising pressure at extreme
    // compression (where the equation has one), then to the liquid spinodal.
    double V = densest;
    double last = 0.0;   // last unstable volume before the branch
    while (V < unstable && !Falling(TK, V)) {
        last = V;
        V *= kStep;
    }
    if (!(V < unstable)) return iso;   // no liquid branch
    iso.liquidFrom = last > 0.0 ? Spinodal(TK, V, last) : 0.0;
    for (;;) {
        const double next = std::min(V * kStep, unstable);
        if (next >= unstable || !Falling(TK, next)) {
            iso.liquidTo = Spinodal(TK, V, next);
            return iso;
        }
        V = next;
    }
}

// The branches at TK for the active program, kept for the last temperature asked:
// the equilibrium engines ask for both phases at one temperature many times.
const Isotherm& BranchesAt(double TK)
{
    struct Key {
        const Row* row;
        double (*pressure)(double, double);
        double densest, TK;
        bool operator==(const Key& o) const
        {
            return row == o.row && pressure == o.pressure && densest == o.densest && TK == o.TK;
        }
    };
    static Isotherm cached;
    static Key last{nullptr, nullptr, 0.0, 0.0};
    const Key key{active.row, active.model.Pressure, DensestVolume(), TK};
    if (!(key == last)) {
        cached = Branches(TK);
        last = key;
    }
    return cached;
}

// Branch that the volume lies on by position alone (see Branch_Of).
int BranchByPosition(const Isotherm& iso, double Vcm)
{
    if (!iso.split) return Vcm >= iso.liquidFrom ? 3 : 0;
    if (Vcm >= iso.vapourFrom) return 1;
    if (iso.liquidTo > 0.0 && Vcm >= iso.liquidFrom && Vcm <= iso.liquidTo) return 2;
    return 0;
}

// The root of P(V) = PMPa on [low, high], where the pressure falls with the
// volume, by regula falsi with the Illinois modification; 0.0 when the pressure
// at the two ends does not enclose PMPa.
double RootBetween(double TK, double PMPa, double low, double high)
{
    auto residual = [&](double Vcm) { return ModelPressure(TK, Vcm) - PMPa; };
    const double flow = residual(low), fhigh = residual(high);
    if (flow < 0.0 && fhigh > 0.0) return 0.0;   // a pressure that rises with the volume
    return Illinois_Root(residual, low, high, flow, fhigh, {.steps = 300, .relativeWidth = 1e-15, .smallerEnd = true});
}

// The root of a branch (1 vapour, 2 liquid, 3 the one branch) at PMPa, 0.0 when
// the branch does not reach PMPa within the range of volumes.
double BranchRoot(const Isotherm& iso, int branch, double TK, double PMPa)
{
    double low = 0.0, high = 0.0;
    if (branch == 1) {
        if (!iso.split || iso.vapourFrom == HUGE_VAL || !(PMPa > 0.0)) return 0.0;
        low = iso.vapourFrom;
        high = kLargestVolume;
    } else if (branch == 2) {
        if (!iso.split || iso.liquidTo == 0.0) return 0.0;
        low = iso.liquidFrom;
        high = iso.liquidTo;
    } else {
        if (iso.split) return 0.0;
        low = iso.liquidFrom;
        high = kLargestVolume;
    }
    // A branch that starts beyond the densest volume scanned is followed to
    // smaller volumes while it stays stable.
    if (low == 0.0) {
        low = DensestVolume();
        while (low > kSmallestVolume && ModelPressure(TK, low) <= PMPa && Falling(TK, low))
            low = std::max(kSmallestVolume, 0.5 * low);
    }
    // Narrow the bracket from the dense end in steps of 4, then solve.
    for (double V = low; V < high; V *= 4.0) {
        const double next = std::min(4.0 * V, high);
        if (ModelPressure(TK, next) <= PMPa) return RootBetween(TK, PMPa, V, next);
    }
    return 0.0;
}

}  // namespace

bool Frame::LoopAt(double TK) { return BranchesAt(TK).split; }

int Branch_Of(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0) || !active.row || !active.model.Pressure) return 0;
    if (!Falling(TK, Vcm)) return 0;
    // A state with a negative heat capacity is thermally unstable.
    if (active.model.Cv && active.model.Cv(TK, Vcm) < 0.0) return 0;
    return BranchByPosition(BranchesAt(TK), Vcm);
}

bool Between_Spinodals(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0) || !active.row || !active.model.Pressure) return false;
    const Isotherm& iso = BranchesAt(TK);
    return iso.split && iso.liquidTo > 0.0 && Vcm > iso.liquidTo && Vcm < iso.vapourFrom;
}

namespace {

// The slope test of a root: the pressure just above it lies below PMPa.
bool FallsThrough(double TK, double PMPa, double V)
{
    return (ModelPressure(TK, V + 1e-5) - PMPa) * 1e5 < 0.0;
}

// The search of the root from one side, with its starts, restarts and attempt
// count; 0.0 when it ends without a root, or on a root with falling pressure
// that is no state of the fluid.
double SideSearch(bool gas, double TK, double PMPa)
{
    // Of its many starts and restarts most find no root where the isotherm
    // has none on this side: such a start gives up once it no longer comes
    // closer; a start that finds its root runs as before.
    const Secant_Patience patience(200);
    const RootSearch& c = active.row->search;
    const double limit =
        c.limitScalesWithMass ? 1000.0 * Fluid().Mole_Weight * c.limitValue : c.limitValue;
    const double gasStart = c.gasStart[0] * limit + c.gasStart[1];
    const double liquidStart = c.liquidStart[0] * limit + c.liquidStart[1];
    // The start after attempt k where it found an out-of-range root: the side's
    // start moved by the attempt.
    const auto stepped = [&](int k) { return gas ? gasStart - c.gasOutStep * k : liquidStart + c.liquidOutStep * k; };
    // A start as an attempt takes it: raised to the floor where it lies below.
    const auto floored = [&](double first) { return c.firstFloor > 0.0 && first <= c.firstFloor ? c.firstFloor : first; };

    // The model's secant searches of the attempts from the second on, with
    // those of the attempts that would follow out-of-range roots beside them
    // (see Secant_Lanes): the starts the loop below takes after such roots,
    // while they are above 0 and the model searches from them.
    const Volume_Secant* const lanes = active.model.Secant;
    const auto residuals = [&](int n, const double* V, double* F) { lanes->residuals(TK, PMPa, n, V, F); };
    const auto next = [&](int k) {
        const double start = stepped(k);
        return start > 0.0 && lanes->searches(floored(start), TK, PMPa) ? floored(start) : 0.0;
    };
    Secant_Lanes runs(lanes != nullptr ? lanes->secant : Secant_Starts{}, residuals, c.attempts, next);

    double first = gas ? gasStart : liquidStart;
    double mid = c.midAtLimit ? limit : 0.0;
    for (int k = 1;; ++k) {
        first = floored(first);
        // The first attempt is the model's own search: it finds its root more
        // often than not, and then nothing would have been gained by running
        // the next attempts beside it.
        double result;
        if (lanes == nullptr || k == 1)
            result = ModelVolume(first, TK, PMPa);
        else
            result = lanes->searches(first, TK, PMPa) ? lanes->root(runs.Root(k, first), TK, PMPa) : 0.0;
        bool accepted = false;
        if (!(result > 1.0) || result > 1e10) {
            // Out of range: start again from the side's start, moved by the attempt.
            first = stepped(k);
        } else if (!FallsThrough(TK, PMPa, result)) {
            // The slope of the isotherm decides mechanical stability: the pressure
            // must fall as the volume grows. Start again beyond the unstable root.
            mid = result;
            if (c.additiveUnstable)
                first = gas ? mid + 10.0 * k : mid - k;
            else
                first = gas ? 2.0 * mid * (1.0 + 0.5 * k) : 0.5 * mid * (1.0 - 0.05 * k);
        } else if (active.model.Pressure && Branch_Of(TK, result) == 0) {
            // Falling pressure between the spinodals, or a negative heat capacity:
            // no state. Restarts cannot tell such stretches from the branches; the
            // caller finds the branch's root on the branch itself.
            return 0.0;
        } else if (gas && mid > 0.0 && result <= mid) {
            first = mid + 10.0 * k;   // a liquid-like root beyond the unstable one
        } else if (!gas && mid > 0.0 && result >= mid) {
            first = mid - k;          // a gas-like root beyond the unstable one
        } else {
            accepted = true;
        }
        if (k >= c.attempts || first <= 0.0) return 0.0;
        if (accepted) return result;
    }
}

// The highest pressure of a branch (at its densest volume) and its lowest (at its
// far end): it has a root at PMPa only in between.
bool Reaches(const Isotherm& iso, int branch, double TK, double PMPa)
{
    if (branch == 1) {
        if (!iso.split || iso.vapourFrom == HUGE_VAL) return false;
        return PMPa < ModelPressure(TK, iso.vapourFrom) && PMPa > ModelPressure(TK, kLargestVolume);
    }
    if (branch == 2) {
        if (!iso.split || iso.liquidTo == 0.0) return false;
        if (!(PMPa > ModelPressure(TK, iso.liquidTo))) return false;
        return iso.liquidFrom == 0.0 || PMPa < ModelPressure(TK, iso.liquidFrom);
    }
    return !iso.split;
}

// Fraction of the triple-point temperature below which the side's own search is
// not run.
constexpr double kFarBelowTriple = 0.75;

// The root on one branch, searched from the gas side (gas) or the liquid side.
// The pressure falls monotonically along a branch, so the branch holds at most
// one root; it is first solved inside the bracket that the scan of the isotherm
// gives (a few tens of pressure evaluations). Where there is none, the search
// ends there (the side's own search would run through all its restarts, several
// thousand evaluations); where there is one, the side's own search gives it to
// the last digit as it always has, and the bracketed root stands in where that
// search ends elsewhere. 0.0 where the branch has no root that is a state.
double SearchOnBranch(const Isotherm& iso, int branch, bool gas, double TK, double PMPa)
{
    if (!Reaches(iso, branch, TK, PMPa)) return 0.0;
    const double root = BranchRoot(iso, branch, TK, PMPa);
    if (!(root > kSmallestVolume) || root > kLargestVolume) return 0.0;
    // A root, not the edge of a range where the equation gives no pressure: the
    // pressure there is PMPa to the rounding of the equation's sums, which grows with
    // the pressure scale R T / V of the state (in liquid water at 0 C, 126 MPa, the
    // pressures of neighbouring doubles of the volume scatter by some 2e-9 MPa).
    constexpr double kGasConstant = 8.314462618;   // J/(mol K) = MPa cm3/(mol K)
    const double scale = std::fabs(PMPa) + 1.0 + kGasConstant * TK / root;
    if (!(std::fabs(ModelPressure(TK, root) - PMPa) <= 1e-9 * scale)) return 0.0;
    if (!(FallsThrough(TK, PMPa, root) && Branch_Of(TK, root) == branch)) return 0.0;
    // Far below the triple point (where the engines follow a metastable liquid
    // down to half its temperature) the side's starts lie among the equation's
    // artefacts at extreme compression: its search runs through all its restarts
    // and ends without the root, at a hundred times the cost of the bracket.
    const Row& row = *active.row;
    if (row.tripleKnown && TK < kFarBelowTriple * (row.tripleC + 273.15)) return root;
    const double found = SideSearch(gas, TK, PMPa);
    if (found > 0.0 && BranchByPosition(iso, found) == branch) return found;
    return root;
}

// SearchOnBranch, remembered for the last few states asked. Where the fluid has a
// single phase the engines ask for the liquid and the vapour at the same
// temperature and pressure, and both get the one root, searched the same way; a
// search repeated at the same state gives the same volume, to the last bit.
struct RememberedRoot {
    const Row* row = nullptr;
    Model model;
    int branch = 0;
    bool gas = false;
    double TK = 0.0, PMPa = 0.0, volume = 0.0;
    bool Is(const Row* r, const Model& m, int b, bool g, double T, double P) const
    {
        return row == r && model.Volume == m.Volume && model.Pressure == m.Pressure &&
               model.Cv == m.Cv && branch == b && gas == g && TK == T && PMPa == P;
    }
};
RememberedRoot remembered[8];
int nextRemembered = 0;

double RootOnBranch(const Isotherm& iso, int branch, bool gas, double TK, double PMPa)
{
    for (const RememberedRoot& r : remembered)
        if (r.Is(active.row, active.model, branch, gas, TK, PMPa)) return r.volume;
    const double volume = SearchOnBranch(iso, branch, gas, TK, PMPa);
    remembered[nextRemembered] = {active.row, active.model, branch, gas, TK, PMPa, volume};
    nextRemembered = (nextRemembered + 1) % 8;
    return volume;
}

}  // namespace

void Frame::ForgetRoots()
{
    for (RememberedRoot& r : remembered) r = RememberedRoot{};
    nextRemembered = 0;
}

double Volume_Search(int phase, double TK, double PMPa)
{
    // At or below 0 MPa no state of the fluid is offered, no liquid under
    // tension either: it is metastable at best.
    if (!(TK > 0.0) || !active.row || (Checked() && !(PMPa > 0.0))) return 0.0;
    const bool gas = phase != 2;
    if (!active.model.Pressure) return SideSearch(gas, TK, PMPa);

    // The side's own branch comes first: the vapour for the gas side, the liquid
    // for the liquid side; where that branch has no root, the state at TK and
    // PMPa is the other branch's root, searched as from the other side.
    const Isotherm iso = BranchesAt(TK);
    if (!iso.split) return RootOnBranch(iso, 3, gas, TK, PMPa);
    const double own = RootOnBranch(iso, gas ? 1 : 2, gas, TK, PMPa);
    return own > 0.0 ? own : RootOnBranch(iso, gas ? 2 : 1, !gas, TK, PMPa);
}

double Volume_Fugacity(int /*EoS*/, int phase, double* /*nix1*/, double* /*nix2*/, double TK,
                       double PMPa)
{
    // Only the phase slots of the records can take a result.
    if (!(TK > 0.0) || !(PMPa > 0.0) || phase < 0 || phase > 9) return 0.0;
    const double V = Volume_Search(phase, TK, PMPa);
    ModelFugacity(phase, TK, PMPa, V);
    return V;
}

}  // namespace Pure
