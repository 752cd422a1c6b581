// The secant iteration of the liquid-vapour engine (class Engine): the bulk split
// with one K-factor per component, the zero function sum(x) - sum(y) driven to 0
// by half secant steps in the pressure or the temperature, the steps that look for
// two phases where the model gives one state (retreats and probes), the stop tests
// and what makes a stop a solution, and the settling of a stop by Newton's method.

#include "Thermodynamic_model/LVENGINE.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Lvengine {

// Largest start zero function (a difference of two sums of fractions near 1)
// that is rounding of 0: start K-factors give no larger one by chance.
constexpr double kStartRounding = 1e-12;

// A bubble or dew point search set up as the engine starts it: the start
// K-factors, the start split and the secant start. methode 1 iterates the
// pressure at the fixed TK, methode 0 the temperature at the fixed PMPa.
std::unique_ptr<Engine> StartBubbleDew(const BubbleDewCall& c, int methode, double TK, double PMPa)
{
    auto e = std::make_unique<Engine>(Kind::BubbleDew, c.func, c.EoS, c.phaseX, c.phaseY, c.bulkGas,
                                      c.bulkSalt);
    e->Th = TK;
    e->Ph = PMPa;
    e->Fgas = c.mode == 1 ? 1.0 : 0.0;
    const int raoultMode = c.mode == 1 ? 1 : 0;
    if (methode == 1) {
        // Below the triple points of all its gases the fluid has only a metastable
        // liquid-vapour equilibrium; its start comes from the continued curves.
        double Pfirst = K_Raoult(raoultMode, e->Th, c.bulkGas);
        if (!(Pfirst > 0.0)) Pfirst = K_Raoult(raoultMode, e->Th, c.bulkGas, true);
        if (Pfirst > 2.0) K_Wilson(e->Th, Pfirst);
        e->StartFrom(0.1, Pfirst);
    } else {
        e->temperatureIterated = true;
        double Tfirst = e->Th;
        if (!(Tfirst > 0.0)) {
            Tfirst = 273.15;
            e->Th = 273.15;
        }
        if (e->Ph > 2.0)
            K_Wilson(Tfirst, e->Ph);
        else
            K_Raoult(raoultMode, Tfirst, c.bulkGas);
        e->StartFrom(10.0, Tfirst);
    }
    return e;
}

// A bubble or dew point whose fugacities differ by more than kFugacitySettled,
// settled by Newton's method on the model's equal fugacities at the fixed
// temperature (pressure), from the stop's K-factors and pressure (temperature):
// NewtonAt, which the search along the curve uses. The phases are then evaluated
// at the point, as at every step of the secant, and it counts as one step. Where
// Newton's method finds no point, or one that is no solution or no closer, the
// search is put back as it was.
void Engine::Polish()
{
    if (kind_ != Kind::BubbleDew || !stopped_ || !Solved()) return;
    const double before = FugacityMismatch();
    if (!(before > kFugacitySettled)) return;
    const Engine kept(*this);
    const SharedState keptShared(phaseX_, phaseY_);
    const BubbleDewCall c{func_, EoS_, phaseX_, phaseY_, bulkGas_, bulkSalt_, Fgas == 1.0 ? 1 : 2};
    const CurvePoint a = StoppedAt(Th, Ph);
    CurvePoint p;
    // Settling moves the point by its last digits (over the grids of the
    // engine programs by at most 7e-7 in the logarithm of the iterate and 2e-3
    // in ln K): a point of Newton's method farther away lies on another branch of
    // the model's equilibria and is not taken.
    auto near = [&] {
        const double moved = std::log((temperatureIterated ? p.TK : p.PMPa) / result);
        return std::fabs(moved) <= 1e-4 && KFactorsWithin(bulkGas_, a, p, 0.05);
    };
    if (NewtonAt(c, !temperatureIterated, Th, Ph, a, &p) && near()) {
        std::copy(p.K, p.K + kGases, Kgas);
        std::copy(p.Ks, p.Ks + kSalts, Ksalt);
        result = temperatureIterated ? p.TK : p.PMPa;
        SetIterate();
        Split(Fgas, false);
        Evaluate();
        Split(Fgas, false);
        fhigh_ = xsum_ - ysum_;
        ++amount_;
        if (Solved() && FugacityMismatch() < before) return;
    }
    *this = kept;
    keptShared.Restore();
}

// Phase split with vapour fraction F; with positiveOnly, components absent from
// the bulk keep the fractions of the last split that covered them.
void Engine::Split(double F, bool positiveOnly)
{
    xsum_ = 0.0;
    ysum_ = 0.0;
    for (int i = 0; i < kGases; ++i) {
        if (positiveOnly && !(bulkGas_[i] > 0.0)) continue;
        SplitOne(Kgas[i], bulkGas_[i], F, &xgas_[i], &ygas_[i]);
        xsum_ += xgas_[i];
        ysum_ += ygas_[i];
    }
    for (int j = 0; j < kSalts; ++j) {
        if (positiveOnly && !(bulkSalt_[j] > 0.0)) continue;
        SplitOne(Ksalt[j], bulkSalt_[j], F, &xsalt_[j], &ysalt_[j]);
        xsum_ += xsalt_[j];
        ysum_ += ysalt_[j];
    }
}

// Normalises the start split once; the raw sums give the start zero function.
void Engine::NormaliseStart()
{
    if (xsum_ <= 0.0) xsum_ = 1.0;
    if (ysum_ <= 0.0) ysum_ = 1.0;
    if (xsum_ > 1.000001 || xsum_ < 0.999999) {
        for (double& v : xgas_) v /= xsum_;
        for (double& v : xsalt_) v /= xsum_;
    }
    if (ysum_ > 1.000001 || ysum_ < 0.999999) {
        for (double& v : ygas_) v /= ysum_;
        for (double& v : ysalt_) v /= ysum_;
    }
}

// Secant start between the fixed point x1 (taken to have the zero function -1)
// and the start estimate x2 of the start split.
void Engine::SecantStart(double x1, double x2)
{
    // A start estimate on the fixed point itself (a first pressure of 0.1 MPa)
    // leaves the secant no lever: every step would be 0 and stop the search at
    // once. The fixed point then lies at half the start estimate.
    if (x1 == x2) x1 = 0.5 * x2;
    x1_ = x1;
    origin_ = x2;
    flow_ = -1.0;
    fhigh_ = xsum_ - ysum_;
    if (1.0 < std::fabs(fhigh_)) {
        result = x1;
        xlow_ = x2;
        double f = flow_;
        flow_ = fhigh_;
        fhigh_ = f;
    } else {
        result = x2;
        xlow_ = x1;
    }
    dx_ = (result - xlow_) * 0.5;
    // The start split's zero function comes from start K-factors, not from the
    // model: a value of 0 there (a pure fluid on Raoult K = 1, or any fluid at
    // its own Raoult bubble or dew pressure) confirms nothing, and the first
    // step evaluates the phases at the start estimate itself. Rounding leaves
    // such a value a few units in the last place away from 0 (Ps / (1 / (1 /
    // Ps)) for a pure fluid's dew point), where half a secant step would be a
    // step of rounding size that stops the iteration at once.
    next_ = std::fabs(fhigh_) <= kStartRounding ? Next::AtStart : Next::Secant;
    probes_ = 0;
    exits_ = 0;
    amount_ = 0;
    settling_ = 0;
    closest_ = HUGE_VAL;
    closestAt_ = amount_;
}

// One budget of steps without any console: true when a stop test fired (or
// the search left the range of the models), false when the budget ran out.
bool Engine::Run()
{
    stopped_ = false;
    // A fixed temperature or pressure beyond the range of the models (see
    // OutOfRange) leaves nothing to search, nor anything to evaluate.
    if ((temperatureIterated ? Ph : Th) > 1e4) {
        fixedOutside_ = true;
        stopped_ = true;
        return true;
    }
    // Nor does one beyond the range in which the model has two phases
    // (MarkBeyondRange): the start is the last iterate.
    if (fixedOutside_) {
        SetIterate();
        Evaluate();
        Split(Fgas, false);
        fhigh_ = xsum_ - ysum_;
        stopped_ = true;
        return true;
    }
    for (int j = 1; j <= maxit; ++j) {
        ++amount_;
        const Next step = next_;
        const double from = result;
        switch (step) {
        case Next::AtStart: SetIterate(); break;
        case Next::Retreat: Retreat(); break;
        case Next::Probe: Probe(); break;
        case Next::Secant: SecantStep(); break;
        }
        // Beyond 10 GPa or 10000 K no model of the package describes a fluid: a
        // search that goes there will not come back to two phases. It stops at
        // its last iterate within that range.
        if (OutOfRange() && step != Next::AtStart) {
            result = xlow_;
            SetIterate();
            leftRange_ = true;
            stopped_ = true;
            return true;
        }
        if (checking && Hopeless(from)) return false;
        Evaluate();
        if (kind_ == Kind::FixedVolume)
            Split(VolumeBalance(), true);
        else
            Split(Fgas, false);
        fhigh_ = xsum_ - ysum_;
        if (NextAfter(step)) {
            stopped_ = true;
            return true;
        }
        if (giveUpCreeping && (Creeping(step) || Stalled())) return false;
        if (stepLimit > 0 && amount_ - firstCount_ >= stepLimit) return false;
    }
    return false;
}

// Ends the search: its stop is accepted where it is a solution, and the
// records of both phase slots are written from its value.
void Engine::Conclude()
{
    solved = stopped_ && Solved();
    WriteBack();
}

// Start split and secant start from the K-factors in force, at the estimate x2.
void Engine::StartFrom(double x1, double x2)
{
    Split(Fgas, false);
    NormaliseStart();
    SecantStart(x1, x2);
}

void Engine::SplitOne(double K, double z, double F, double* x, double* y)
{
    double q = (K - 1.0) * F + 1.0;
    *x = q > 0.0 ? z / q : z;
    *y = K * *x;
}

// Two phases of one composition (every fraction within 1e-4) and nearly one
// molar volume (within 1 %) are one phase of a mixture: the split is trivial
// and no homogenisation point. A pure fluid has one composition in both phases
// at every split; for it only one molar volume (OneState) is one state.
bool Engine::Trivial() const
{
    if (OneState()) return true;
    if (Components() < 2 || !PhaseVolumes()) return false;
    const double VX = Molar_Volume[phaseX_];
    const double VY = Molar_Volume[phaseY_];
    if (!(std::fabs(VX - VY) <= 0.01 * std::fmax(VX, VY))) return false;
    for (int i = 0; i < kGases; ++i)
        if (bulkGas_[i] > 0.0 && !(std::fabs(xgas_[i] - ygas_[i]) <= 1e-4)) return false;
    for (int j = 0; j < kSalts; ++j)
        if (bulkSalt_[j] > 0.0 && !(std::fabs(xsalt_[j] - ysalt_[j]) <= 1e-4)) return false;
    return true;
}

// Half a secant step; an iterate that would not be positive becomes half the last.
void Engine::SecantStep()
{
    if (fhigh_ == flow_ && fhigh_ != 0.0) {
        dx_ = xlow_ == result ? 2.0 * dx_ : (result - xlow_) * 0.5;
    } else if (fhigh_ == flow_) {
        // A zero function that stays exactly 0: the split at fixed volume steps
        // by half the pressure, the bubble and dew point doubles its step.
        dx_ = kind_ == Kind::FixedVolume ? 0.5 * result : 2.0 * dx_;
    } else {
        dx_ = 0.5 * fhigh_ * (xlow_ - result) / (fhigh_ - flow_);
    }
    xlow_ = result;
    flow_ = fhigh_;
    xlowTwoPhase_ = resultTwoPhase_;
    result += dx_;
    if (result <= 0.0) result = (result - dx_) * 0.5;
    SetIterate();
}

// How the step after an evaluation is made, and whether that evaluation stops
// the iteration.
//
// Both phases in one and the same state mean that the fluid has a single phase
// there: the zero function, 0 for any pressure or temperature, then confirms
// nothing; nor does an evaluation in which the model found no volume for a
// phase. When the previous iterate had two phases, the next step goes back
// halfway towards it (at most kMaxRetreats times in a row). When no iterate with
// two phases is at hand, a single state starts probes on both sides of the
// start estimate, at relative distances growing from 0.01 % by 10 % per pair
// (going on past probes where the model finds no volume), until two phases
// appear (at most kMaxProbes probes from one start or restart); the secant then
// goes on from there against the fixed start point. Only when these steps run
// out does a single state meet the stop tests.
bool Engine::NextAfter(Next step)
{
    const bool one = Trivial();
    // A secant step from two phases to where a phase has no volume (or both
    // are one state), the retreat back to two phases, and again a secant step
    // out to nearly the same place: the zero function points beyond the edge
    // of the range in which the model has both phases, and the iteration is
    // pinned to that edge, where it has no solution. After kMaxExits such
    // exits in a row it stops at the two-phase point of the edge.
    const bool two = !one && PhaseVolumes();
    if (step == Next::Secant) exits_ = two ? 0 : (xlowTwoPhase_ ? exits_ + 1 : exits_);
    if (step == Next::Retreat && two && exits_ >= kMaxExits) {
        pinned_ = true;
        resultTwoPhase_ = true;
        return true;
    }
    if (step != Next::Retreat) retreats_ = 0;
    next_ = Next::Secant;
    if ((one || !PhaseVolumes()) && xlowTwoPhase_ && retreats_ < kMaxRetreats) {
        ++retreats_;
        next_ = Next::Retreat;
        return false;
    }
    // A step where the model found no volume for a phase (a secant step beyond
    // the range of the equation) is as far from two phases as a single state;
    // not so the start estimate itself, where the model has no phase at all.
    const bool lost = !PhaseVolumes() && step != Next::AtStart;
    if ((one || lost) && !xlowTwoPhase_ && probes_ < kMaxProbes) {
        if (step != Next::Probe)
            StartProbing();
        else if (one)
            ProbedOneState();
        else
            bisecting_ = false;   // no volume to judge the bracket by
        ++probes_;
        next_ = Next::Probe;
        return false;
    }
    resultTwoPhase_ = !one && PhaseVolumes();
    if (step == Next::Probe && !one) {
        // Two phases found by a probe: a fresh secant against the fixed start point.
        xlow_ = x1_;
        flow_ = -1.0;
        xlowTwoPhase_ = false;
    }
    // The start estimate's own evaluation continues unless the model's zero
    // function is exactly 0 there.
    if (step == Next::AtStart) return fhigh_ == 0.0;
    if (!Stopped()) return false;
    // The secant's step has passed the precision while the split is still
    // settling: the K-factors, renewed at every step, move the incipient phase
    // after the temperature or pressure has stopped moving, leaving fugacities
    // that differ in the fifth digit (held by
    // LvequilSweepCases.DewPointSettlesBeforeItIsReported).
    // A stop that would be a solution goes on, for up to kSettlingSteps steps,
    // until the zero function falls below kSettled, unless a step leaves it
    // exactly as it was (at the smallest pressures of a model, some 1e-4 MPa,
    // the iteration may stand still on the model's own noise).
    if (std::fabs(fhigh_) > kSettled && settling_ < kSettlingSteps && (settling_ == 0 || fhigh_ != settled_) &&
        Solved()) {
        settled_ = fhigh_;
        ++settling_;
        return false;
    }
    return true;
}

// The largest relative difference between a component's fugacities in the
// two phases.
double Engine::FugacityMismatch() const
{
    double worst = 0.0;
    for (int i = 0; i < kGases; ++i) {
        if (!(bulkGas_[i] > 0.0)) continue;
        const double fX = gasRecord[i]->Fugacity[phaseX_];
        const double fY = gasRecord[i]->Fugacity[phaseY_];
        worst = std::fmax(worst, std::fabs(fX - fY) / std::fmax(std::fabs(fX), std::fabs(fY)));
    }
    return worst;
}

// Whether the secant creeps: the K-factors, renewed at every step, drift
// towards those of a split whose two phases slowly merge, and the secant
// follows the root of the zero function that moves with them, by steps that
// shrink far too slowly ever to pass the precision: thousands of steps over a
// kelvin while the two molar volumes close to within a tenth of a cc/mol (held
// by LvequilSweep.PressureGivenMatchesSuccessiveSubstitution). A secant that
// converges to a
// split stops within a hundred steps, one that leaves the range of the model
// moves its iterate far: in a mixture, after kCreepAfter steps, kCreepWindow
// secant steps in a row between two-phase points that together move the
// iterate by less than 1e-3 of its value are a creep, where the two phases
// are within kCreepVolumes of one molar volume. Near a critical end of a curve
// a secant converging to two distinct phases may take some hundreds of steps
// of that size; it goes on (held by
// LvequilSweepGeofluid.SlowDewPointNearTheCriticalEndIsFound).
bool Engine::Creeping(Next step)
{
    // A pure fluid has one composition in both phases and no such drift.
    const double VX = Molar_Volume[phaseX_], VY = Molar_Volume[phaseY_];
    const bool merging = std::fabs(VX - VY) <= kCreepVolumes * std::fmax(VX, VY);
    if (Components() < 2 || step != Next::Secant || !resultTwoPhase_ || !xlowTwoPhase_ || !merging) {
        creepRun_ = 0;
        return false;
    }
    if (creepRun_++ == 0) creepFrom_ = xlow_;
    if (creepRun_ < kCreepWindow) return false;
    creepRun_ = 0;
    return amount_ - firstCount_ >= kCreepAfter && std::fabs(result - creepFrom_) < 1e-3 * std::fabs(result);
}

// Whether the secant has stalled: kStallSteps steps in a row without a zero
// function closer to 0 at a split of two distinct phases. A secant that closes
// in on a point of the curve brings such a split closer at nearly every step;
// one that wanders brings none, and gives way to the search along the curve
// (held by LvequilSweepGeofluid.WanderingSecantGivesWayBeforeItsBudgetIsSpent).
bool Engine::Stalled()
{
    if (std::fabs(fhigh_) < closest_ && PhaseVolumes() && !Trivial()) {
        closest_ = std::fabs(fhigh_);
        closestAt_ = amount_;
    }
    return amount_ - std::max(closestAt_, firstCount_) >= kStallSteps;
}

// Whether a search about to evaluate its next iterate has no hope of a
// point. An iterate of 0 (where no gas of the fluid has a vapour pressure,
// the start estimate is 0) has no phases, and the probes around a start of 0
// all evaluate that same state again. An iterate that jumps back and forth
// does not close in on a root: a search that converges to a point of the
// curve may halve its pressure a dozen times on the way down to a point at
// 1e-5 MPa, but never jumps by more than a factor of 4 one way and then by
// more than a factor of 4 back; a zero function that has no root near the
// start (its smallest value far from 0) throws the secant back and forth over
// decades of pressure for hundreds of steps. After kMaxReversals such
// reversals the search is taken to have no point (held by
// LvequilSweepGeofluid.ChecksWhosePressureJumpsEndWithoutAPoint).
bool Engine::Hopeless(double from)
{
    if (!(result > 0.0)) return true;
    if (from > 0.0) {
        const double jump = std::log(result / from);
        if (std::fabs(jump) > kJumpFactorLog) {
            const int direction = jump > 0.0 ? 1 : -1;
            if (direction == -jumpDirection_) ++reversals_;
            jumpDirection_ = direction;
        }
    }
    return reversals_ >= kMaxReversals;
}

// Halfway back towards the previous iterate, which stays the secant's older
// point together with its zero function.
void Engine::Retreat()
{
    const double from = result;
    result = 0.5 * (result + xlow_);
    dx_ = result - from;
    SetIterate();
}

void Engine::StartProbing()
{
    ring_ = 0;
    bisecting_ = false;
    haveLast_[0] = haveLast_[1] = false;
}

// The next probe: outwards, below and above the start estimate in turn, 0.01 %
// away for the first pair and 10 % further for each next pair, never beyond
// nine tenths below it nor beyond a hundred times it (a first pressure some
// fifty times below a saturation pressure still reaches it); or, while a bracket
// is being bisected, its middle.
void Engine::Probe()
{
    const double from = result;
    if (bisecting_) {
        result = 0.5 * (bracket_[0] + bracket_[1]);
    } else {
        ++ring_;
        const double distance = 1e-4 * std::pow(1.1, (ring_ - 1) / 2);
        result = origin_ * (ring_ % 2 == 1 ? 1.0 - std::fmin(distance, kProbeBelow)
                                           : 1.0 + std::fmin(distance, kProbeAbove));
    }
    dx_ = result - from;
    SetIterate();
}

// A probe found a single state. Between two single states of very different
// molar volume (a liquid-like and a vapour-like one) lies the range where both
// phases exist: two outward probes on the same side whose volumes differ by
// more than a factor e^0.25 start a bisection of the range between them, which
// keeps the half whose ends have the more different volumes. A bracket narrowed
// down to rounding without two phases gives way to the outward probes again.
void Engine::ProbedOneState()
{
    const double V = Molar_Volume[phaseX_];
    if (bisecting_) {
        const int end = std::fabs(std::log(V / volume_[0])) < std::fabs(std::log(V / volume_[1])) ? 0 : 1;
        bracket_[end] = result;
        volume_[end] = V;
        if (std::fabs(bracket_[1] - bracket_[0]) <= 1e-12 * std::fabs(bracket_[1])) bisecting_ = false;
        return;
    }
    const int side = ring_ % 2;
    if (haveLast_[side] && std::fabs(std::log(V / lastV_[side])) > 0.25) {
        bisecting_ = true;
        bracket_[0] = lastX_[side];
        volume_[0] = lastV_[side];
        bracket_[1] = result;
        volume_[1] = V;
    }
    lastX_[side] = result;
    lastV_[side] = V;
    haveLast_[side] = true;
}

// Both phases were evaluated to the same molar volume: one state of the fluid.
bool Engine::OneState() const
{
    const double VX = Molar_Volume[phaseX_];
    const double VY = Molar_Volume[phaseY_];
    return VX > 0.0 && std::fabs(VX - VY) <= 1e-6 * VX;
}

void Engine::SetIterate()
{
    if (temperatureIterated)
        Th = result;
    else
        Ph = result;
}

// Both phases at (Th, Ph), then the K-factors from their fugacity coefficients.
void Engine::Evaluate()
{
    Molar_Volume[phaseX_] = func_(EoS_, phaseX_, xgas_, xsalt_, Th, Ph);
    Molar_Volume[phaseY_] = func_(EoS_, phaseY_, ygas_, ysalt_, Th, Ph);
    New_Kfactors(phaseX_, phaseY_);
}

// The vapour amount fraction of this step from the lever rule on molar volumes:
// Vbulk = (1 - F) VX + F VY. Fvol = F VY / Vbulk is the vapour's volume share.
double Engine::VolumeBalance()
{
    const double VX = Molar_Volume[phaseX_];
    const double VY = Molar_Volume[phaseY_];
    double fracNew = 0.5;
    noPhaseVolume_ = false;
    if (Vbulk > 0.0 && VX - VY != 0.0) {
        bool balanced = false;
        if (VX != 0.0 && VY != 0.0) {
            // A phase volume of 0 is a failed evaluation: it would give F from 0/0.
            double vol = (VX - Vbulk) * VY / ((VX - VY) * Vbulk);
            double amountFrac = vol * VX / ((VX - VY) * vol + VY);
            if (std::isfinite(vol) && std::isfinite(amountFrac)) {
                Fvol = vol;
                fracNew = amountFrac;
                balanced = true;
            }
        }
        noPhaseVolume_ = !balanced;
    }
    if (fracNew >= 2.0) fracNew = (1.0 + frac) / 2.0;
    if (fracNew <= -1.0) fracNew = frac / 2.0;
    return fracNew;
}

// A stop that is a solution: the step did not diverge, the iterate is
// positive, the two phases are two states, both phase compositions sum to 1
// and, at fixed bulk volume, the vapour fills a share of the volume between 0
// and 1.
bool Engine::Solved() const
{
    if (std::fabs(dx_) > 1e300 || !(result > 0.0) || !PhaseVolumes() || Trivial() || Reversed() ||
        SumsMissOne() || FugacitiesDiffer() || leftRange_ || fixedOutside_ || offCurve_ || unstable_ || pinned_ ||
        TwoLiquids())
        return false;
    return kind_ != Kind::FixedVolume || (Fvol > 0.0 && Fvol < 1.0);
}

// Equilibrium means equal fugacities of every component in the two phases. A
// stop where they differ (the model evaluated a phase outside its range and
// the K-factors came from coefficients that do not belong together) is no
// solution, however small its zero function.
bool Engine::FugacitiesDiffer() const
{
    for (int i = 0; i < kGases; ++i) {
        if (!(bulkGas_[i] > 0.0)) continue;
        const double fX = gasRecord[i]->Fugacity[phaseX_];
        const double fY = gasRecord[i]->Fugacity[phaseY_];
        if (!(std::fabs(fX - fY) <= kFugacityTolerance * std::fmax(std::fabs(fX), std::fabs(fY))))
            return true;
    }
    return false;
}

// At a bubble or a dew point of a mixture the liquid has the smaller molar
// volume. A split of two distinct phases whose liquid has the larger one is
// another equilibrium of the model: where the bulk is the denser phase beside
// an N2-rich one, the split is a liquid-liquid equilibrium, not a dew point
// (held by LvequilSweepCases.LiquidLiquidSplitIsNoDewPoint).
bool Engine::Reversed() const
{
    return kind_ == Kind::BubbleDew && Components() > 1 && PhaseVolumes() && !Trivial() &&
           !(Molar_Volume[phaseX_] < Molar_Volume[phaseY_]);
}

// A bubble or dew point whose vapour is a liquid (LiquidLike) is a
// liquid-liquid equilibrium of the model, not an edge of its liquid-vapour
// region.
bool Engine::TwoLiquids() const
{
    return kind_ == Kind::BubbleDew && Components() > 1 && PhaseVolumes() && !Trivial() &&
           LiquidLike(ygas_, Th, Molar_Volume[phaseY_]);
}

bool Engine::SumsMissOne() const
{
    return std::fabs(xsum_ - 1.0) > 1e-6 || std::fabs(ysum_ - 1.0) > 1e-6;
}

bool Engine::Stopped() const
{
    if (std::fabs(dx_) > 1e300) return true;  // diverged
    // An iterate of exactly 0 has no relative step and cannot pass the test.
    if (result != 0.0 && std::fabs(dx_ / result) < precision_) return true;
    return fhigh_ == 0.0;
}

}  // namespace Lvengine
