// The volume search of a pure fluid on its isotherm's branches: the root of
// the branch a phase lies on, found without the scan of the isotherm away from
// the critical temperature, the roots remembered for the states last asked,
// and the fugacity function that the liquid-vapour engines call back. Prints
// nothing.

#include <algorithm>
#include <cmath>
#include <utility>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_BRANCHES.h"
#include "Tavins/Frames/PURE_FRAME.h"

namespace Pure {

using namespace Frame;
using namespace Isotherms;

namespace {

// The vapour's root beyond the largest volume of the scan, kLargestVolume:
// at a pressure below the branch's there (some 2e-7 MPa at 25 C), the vapour
// is an ideal gas near R T / P. Its root in the density x = 1 / V lies between
// 0 (the pressure 0) and 1 / kLargestVolume, where the isotherm is the ideal
// gas's straight line to the rounding of the equation: regula falsi closes on
// it in a few steps. 0.0 where the root is no double (P below some 1e-305 MPa)
// or the pressure does not fall with the volume there.
double BeyondLargestVolume(double pFar, double TK, double PMPa)
{
    if (!(PMPa > 0.0 && PMPa < pFar)) return 0.0;
    const auto f = [&](double x) { return ModelPressure(TK, 1.0 / x) - PMPa; };
    Illinois_Rule rule;
    rule.relativeWidth = kRootStep;
    rule.smallerEnd = true;
    const double x = Illinois_Root(f, 0.0, 1.0 / kLargestVolume, -PMPa, pFar - PMPa, rule);
    const double root = 1.0 / x;
    if (!(x > 0.0) || !std::isfinite(root)) return 0.0;
    if (!(std::fabs(ModelPressure(TK, root) - PMPa) <= 1e-9 * PMPa) || !Falling(TK, root)) return 0.0;
    return root;
}

// The root on one branch. The pressure falls monotonically along a branch, so
// the branch holds at most one root, solved inside the bracket that the scan of
// the isotherm gives, or for the vapour (and the one branch above the critical
// temperature) beyond the scan's largest volume. 0.0 where the branch has no
// root that is a state.
double SearchOnBranch(const Isotherm& iso, int branch, double TK, double PMPa)
{
    if (branch != 2 && (iso.split == (branch == 1)) && PMPa < iso.pFar) {
        const bool reaches = branch == 3 || iso.vapourFrom < HUGE_VAL;
        return reaches ? BeyondLargestVolume(iso.pFar, TK, PMPa) : 0.0;
    }
    const double root = BranchRoot(iso, branch, TK, PMPa);
    if (!(root > kSmallestVolume) || root > kLargestVolume) return 0.0;
    // A root, not the edge of a range where the equation gives no pressure: the
    // pressure there is PMPa to the rounding of the equation's sums, which grows with
    // the pressure scale R T / V of the state (in liquid water at 0 C, 126 MPa, the
    // pressures of neighbouring doubles of the volume scatter by some 2e-9 MPa).
    const double scale = std::fabs(PMPa) + 1.0 + kGasConstant * TK / root;
    if (!(std::fabs(ModelPressure(TK, root) - PMPa) <= 1e-9 * scale)) return 0.0;
    if (!(FallsThrough(TK, PMPa, root) && Branch_Of(TK, root) == branch)) return 0.0;
    return root;
}

// ---------------------------------------------------------------- search without the scan
//
// Away from the critical point the branch a root lies on is known without the
// scan of the isotherm. Coming in from infinite volume the pressure rises with
// the density along the vapour branch, which is concave there: secant steps
// from the dilute side (the ideal gas's density and the point of zero density
// and pressure) stay on that side of the root and close on it, the first
// crossing of the pressure sought, which is the vapour's root. Along the liquid
// branch the pressure rises ever more steeply with the density, convexly:
// secant steps from a density beyond the saturated liquid's stay beyond the
// root and close on the densest crossing, the liquid's root. Above the critical
// temperature the isotherm is one branch and any crossing is its root. Where a
// step leaves its side (a crossing that might lie past a loop), the pressure
// stops rising, or the steps run out, the search is left to the scan.

// Band around the critical temperature left to the scan (relative).
constexpr double kCriticalBand = 2e-3;
// Where the isotherm's slope dP/drho at the root exceeds this fraction of R T
// the pressure falls with the volume across it beyond the rounding of the
// equation's sums.
constexpr double kSteepSlope = 1e-3;
// The saturated liquid is at most kLiquidSafe times as dense as its estimate:
// any denser point lies on the liquid branch. The search starts at the
// densities kLiquidFirst and kLiquidSecond times the estimate.
constexpr double kLiquidSafe = 1.04;
constexpr double kLiquidFirst = 1.08;
constexpr double kLiquidSecond = 1.05;
constexpr double kLiquidExponent = 0.35;
// A point past the root after a step this short (relative), or with a residual
// this small against the pressure, is a rounding of the steps that close on
// it; steps shorter than kNoiseStep are within the equation's own noise.
constexpr double kRoundingStep = 1e-8;
constexpr double kNoiseStep = 1e-13;
// Below the critical temperature the vapour is denser than the ideal gas at its
// pressure; at the ideal gas's density a pressure this much (relative) above
// the one sought is no vapour's, beyond the rounding of the equation's sums.
constexpr double kIdealExcess = 0.5;

// A root found without the scan: its density and the slope dP/drho there; x 0
// where the search is left to the scan, or where the branch has no root
// (`none`).
struct QuickRoot {
    double x = 0.0, slope = 0.0;
    bool none = false;
};
constexpr QuickRoot kNoRoot{0.0, 0.0, true};

// Secant steps on f(x) = P(1 / x) - PMPa from the points (xp, fp) and x. With
// `dilute`, every point must lie below the root (f < 0) unless the isotherm is
// one branch (`oneBranch`), where a point above closes a bracket; otherwise
// every point must lie above it (f > 0), or below it at densities of at least
// `safe` (on the liquid branch): the concave pressure of the vapour branch
// keeps secant steps from the dilute side short of its root, the convex
// pressure of the liquid branch keeps steps from the dense side beyond it.
// Below the critical temperature a point that leaves its side otherwise than
// by the rounding of the last steps, or a pressure that stops rising, leaves
// the search to the scan; a pressure clearly above the one sought at the ideal
// gas's density shows that no vapour branch reaches PMPa, as the vapour is
// denser than the ideal gas at its pressure.
QuickRoot SecantFrom(double TK, double PMPa, double xp, double fp, double x, bool dilute, bool oneBranch,
                     double safe)
{
    const double densest = 1.0 / kSmallestVolume;
    const bool vapour = dilute && !oneBranch;
    double lo = fp < 0.0 ? xp : 0.0, hi = fp > 0.0 ? xp : 0.0;   // bracket, hi 0 while open
    double lastSlope = 0.0;
    for (int i = 0; i < kRootSteps; ++i) {
        if (!(x > 0.0)) return {};
        if (!(x < densest)) return vapour ? kNoRoot : QuickRoot{};
        const double fx = ModelPressure(TK, 1.0 / x) - PMPa;
        if (!std::isfinite(fx)) return {};
        if (fx == 0.0) return {x, 0.0};
        // A point a short step past the root is a rounding of the steps that
        // close on it: it closes a bracket.
        const bool past = dilute ? fx > 0.0 : fx < 0.0 && !(x >= safe);
        const bool rounding = std::fabs(x - xp) <= kRoundingStep * x || std::fabs(fx) <= kRoundingStep * PMPa;
        if (past && !oneBranch && !rounding && !(lo > 0.0 && hi > 0.0)) {
            // The fluid is clearly less dense than the ideal gas at its
            // pressure: no vapour branch reaches PMPa.
            if (vapour && i == 0 && xp == 0.0 && fx > kIdealExcess * PMPa) return kNoRoot;
            return {};
        }
        if (fx < 0.0)
            lo = std::max(lo, x);
        else
            hi = hi > 0.0 ? std::min(hi, x) : x;
        // Where the steps have closed on the root to the rounding of the
        // equation, the residuals are noise and their secant may point anywhere.
        if (std::fabs(x - xp) <= kNoiseStep * x && lastSlope > 0.0)
            return {x, lastSlope};
        const double slope = (fx - fp) / (x - xp);
        if (!(slope > 0.0)) return {};
        lastSlope = slope;
        double next = x - fx / slope;
        if (std::fabs(next - x) <= kRootStep * x) return {next, slope};
        if (hi > 0.0 && !(next > lo && next < hi)) {
            next = lo > 0.0 && hi > 4.0 * lo ? std::sqrt(lo * hi) : 0.5 * (lo + hi);
            if (!(next > lo && next < hi)) return {x, slope};   // the ends are neighbouring doubles
        }
        xp = x;
        fp = fx;
        x = next;
    }
    return {};
}

// The saturated liquid's density (mol/cm3) at TK below the critical
// temperature, from the critical and triple-point densities and the power law
// of the liquid's density above the critical one.
double LiquidDensityEstimate(const Row::Branches& b, double TK)
{
    const double xc = 1.0 / b.criticalV, xt = 1.0 / b.tripleLiquid;
    return xc + (xt - xc) * std::pow((b.criticalT - TK) / (b.criticalT - b.tripleT), kLiquidExponent);
}

// Whether the root at x (slope dP/drho there) is a state as SearchOnBranch
// requires it: the pressure there is PMPa to the rounding of the equation, the
// pressure falls with the volume across it and its heat capacity is positive.
double CheckedRoot(double TK, double PMPa, const QuickRoot& r)
{
    if (r.none) return 0.0;
    if (!(r.x > 0.0)) return -1.0;
    const double root = 1.0 / r.x;
    if (!(root > kSmallestVolume) || root > kLargestVolume) return -1.0;
    const double scale = std::fabs(PMPa) + 1.0 + kGasConstant * TK / root;
    if (!(std::fabs(ModelPressure(TK, root) - PMPa) <= 1e-9 * scale)) return -1.0;
    if (!FallsThrough(TK, PMPa, root)) return -1.0;
    if (!(r.slope > kSteepSlope * kGasConstant * TK) && !Falling(TK, root)) return -1.0;
    if (active.model.Cv && active.model.Cv(TK, root) < 0.0) return -1.0;
    return root;
}

// Which search serves the state at TK: 3 the one branch above the critical
// temperature, 1 or 2 the side's own branch between the triple and the
// critical temperature, 0 the scan.
bool scanOnly = false;
int QuickBranch(double TK, int side)
{
    const Row::Branches& b = active.row->branches;
    // Below the triple point the equations are followed into metastable
    // states where their isotherms take other shapes.
    if (scanOnly || !(b.criticalT > 0.0) || !(TK >= b.tripleT)) return 0;
    if (TK > b.criticalT * (1.0 + kCriticalBand)) return b.loopless ? 3 : 0;
    if (TK < b.criticalT * (1.0 - kCriticalBand)) return side;
    return 0;
}

// The root on `branch` by the search without the scan: a volume, 0.0 where the
// branch has none that is a state, -1.0 where the scan must decide.
double Quick(int branch, double TK, double PMPa)
{
    QuickRoot r;
    if (branch == 2) {
        const double estimate = LiquidDensityEstimate(active.row->branches, TK);
        const double first = kLiquidFirst * estimate;
        r = SecantFrom(TK, PMPa, first, ModelPressure(TK, 1.0 / first) - PMPa, kLiquidSecond * estimate, false,
                       false, kLiquidSafe * estimate);
    } else {
        r = SecantFrom(TK, PMPa, 0.0, -PMPa, PMPa / (kGasConstant * TK), true, branch == 3, 0.0);
    }
    return CheckedRoot(TK, PMPa, r);
}

// SearchOnBranch by the search without the scan where it decides, remembered
// for the last few states asked. Where the fluid has a single phase the engines
// ask for the liquid and the vapour at the same temperature and pressure, and
// both get the one root; a search repeated at the same state gives the same
// volume, to the last bit.
struct RememberedRoot {
    const Row* row = nullptr;
    Model model;
    int branch = 0;
    double TK = 0.0, PMPa = 0.0, volume = 0.0;
    bool Is(const Row* r, const Model& m, int b, double T, double P) const
    {
        return row == r && model.Volume == m.Volume && model.Pressure == m.Pressure &&
               model.Cv == m.Cv && branch == b && TK == T && PMPa == P;
    }
};
RememberedRoot remembered[8];
int nextRemembered = 0;

// The root of `branch` (1 vapour, 2 liquid, 3 the one branch), searched first
// without the scan (`quick`), then on the scanned isotherm; -1.0 where the
// scan finds no branch of that kind (a loop where one branch was expected, or
// none where two were).
double RootOnBranch(int branch, double TK, double PMPa, bool quick)
{
    for (const RememberedRoot& r : remembered)
        if (r.Is(active.row, active.model, branch, TK, PMPa)) return r.volume;
    double volume = quick ? Quick(branch, TK, PMPa) : -1.0;
    if (volume < 0.0) {
        const Isotherm& iso = BranchesAt(TK);
        if (iso.split != (branch != 3)) return -1.0;
        volume = SearchOnBranch(iso, branch, TK, PMPa);
    }
    remembered[nextRemembered] = {active.row, active.model, branch, TK, PMPa, volume};
    nextRemembered = (nextRemembered + 1) % 8;
    return volume;
}

}  // namespace

void Frame::Scan_Only(bool on) { scanOnly = on; }

void Frame::ForgetRoots()
{
    ForgetBranches();
    for (RememberedRoot& r : remembered) r = RememberedRoot{};
    nextRemembered = 0;
}

double Volume_Search(int phase, double TK, double PMPa)
{
    // At or below 0 MPa no state of the fluid is offered, no liquid under
    // tension either: it is metastable at best.
    if (!(TK > 0.0) || !active.row || (Checked() && !(PMPa > 0.0))) return 0.0;
    const bool gas = phase != 2;
    // Without the equation's pressure there is no isotherm to search.
    if (!active.model.Pressure) return 0.0;

    // The side's own branch comes first: the vapour for the gas side, the liquid
    // for the liquid side; where that branch has no root, the state at TK and
    // PMPa is the other branch's root, searched as from the other side. Away
    // from the critical temperature the branches are known without the scan.
    const int own = gas ? 1 : 2, other = gas ? 2 : 1;
    const int quick = QuickBranch(TK, own);
    if (quick == 3 || (quick == 0 && !BranchesAt(TK).split)) {
        const double root = RootOnBranch(3, TK, PMPa, quick == 3);
        if (root >= 0.0) return root;
    }
    double root = RootOnBranch(own, TK, PMPa, quick != 0);
    if (!(root > 0.0)) root = RootOnBranch(other, TK, PMPa, quick != 0);
    if (root > 0.0 || (root == 0.0 && quick == 0)) return root;
    // Neither branch reaches PMPa: the scan confirms it.
    if (quick != 0 && BranchesAt(TK).split) {
        root = SearchOnBranch(BranchesAt(TK), own, TK, PMPa);
        return root > 0.0 ? root : SearchOnBranch(BranchesAt(TK), other, TK, PMPa);
    }
    // Below the critical temperature the scan found one branch.
    return std::max(0.0, RootOnBranch(3, TK, PMPa, false));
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
