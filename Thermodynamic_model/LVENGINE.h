#ifndef ROZIZI_THERMODYNAMIC_MODEL_LVENGINE_H
#define ROZIZI_THERMODYNAMIC_MODEL_LVENGINE_H

// The liquid-vapour engine's own pieces, shared by its sources (the programs use
// LVEQUIL.h). docs/ENGINE.md describes the strategies, their budgets and the
// invariants; each source begins with what it holds.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Globals/NUMDEF.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Lvengine {

constexpr int kGases = 10;
constexpr int kSalts = 5;

// K-factors (vapour over liquid fraction) by gas code and by salt code. They keep
// their values from one search to the next; the salt factors change only when
// the fugacity coefficients renew them.
extern double Kgas[kGases];
extern double Ksalt[kSalts];

// Whether the last accepted search ended at a solution.
extern bool solutionFound;

// The records by gas and salt code, and the gases' saturation curves.
inline Gas* const (&gasRecord)[kGases] = Ten_Gases;
extern Salt* const saltRecord[kSalts];
extern double (*const saturationCurve[kGases])(double);

// Start values (LVKFACTOR.cpp).
double K_Raoult(int Fgas, double TK, const double* w, bool metastable = false);
void K_Wilson(double TK, double PMPa);
bool LiquidLike(const double* y, double TK, double Vcm);
void New_Kfactors(int phaseX, int phaseY);
double Phase_Density(const double* comp1, const double* comp2, double Vcm);
bool ValidSlot(int ph);
int ComponentCount(const double* bulkGas, const double* bulkSalt);

// What sets the two engines apart.
enum class Kind {
    BubbleDew,  // vapour fraction fixed at 0 or 1; pressure or temperature iterated
    FixedVolume // vapour fraction from the volume balance; pressure iterated
};

// The kind of the next step of the iteration.
enum class Next {
    AtStart,  // evaluate the phases at the start estimate itself
    Secant,   // half a secant step
    Retreat,  // halfway back towards the previous iterate
    Probe     // the next probe for two phases around the start estimate
};

// The working state of one engine call and the pieces both engines share.
class Engine {
public:
    Engine(Kind kind, Fugacity_Function func, int EoS, int phaseX, int phaseY,
           const double* bulk_gas, const double* bulk_salt)
        : kind_(kind), func_(func), EoS_(EoS), phaseX_(phaseX), phaseY_(phaseY),
          bulkGas_(bulk_gas), bulkSalt_(bulk_salt) {}

    // Common state, set up by the entry points.
    bool temperatureIterated = false;
    double Th = 0.0;       // K, temperature of the phase evaluations
    double Ph = 0.0;       // MPa, pressure of the phase evaluations
    double Fgas = 0.0;     // vapour fraction of a bubble (0) or dew (1) point
    double Vbulk = 0.0;    // cm3/mol, fixed bulk molar volume
    double frac = 0.0;     // vapour amount fraction of the start and of each restart
    double Fvol = 0.0;     // vapour's share of the bulk volume
    double result = 0.0;   // current iterate

    void Split(double F, bool positiveOnly);

    void NormaliseStart();

    void SecantStart(double x1, double x2);

    bool Run();

    // A bubble or dew point whose fugacities still differ by more than
    // kFugacitySettled is settled by Newton's method (see Polish). The zero
    // function that stops the secant sums the incipient phase's fractions, and
    // near a critical end of the curve it falls to 1e-9 and below while the
    // K-factors, renewed once a step, are still on their way, since there the
    // substitution contracts by a factor of 0.9 to 0.998 a step: the incipient
    // phase would be reported off the model's own in the fourth digit (held by
    // LvequilSweepGeofluid.PointsNearACriticalEndHaveEqualFugacities).
    void Polish();

    void Conclude();

    // Whether the last budget ended at a stop.
    bool StoppedAtEnd() const { return stopped_; }

    // The value of the search as it stands.
    Lvequil::Result Value() const;

    // The typed composition of the phase that does not carry the bulk composition
    // (the liquid at fixed volume and at a dew point, the vapour at a bubble
    // point): only the components present in the bulk are taken.
    void TypedComposition(const double* gas, const double* salt);
    // Vapour composition from the mass balance z = (1 - F) x + F y at the typed F;
    // false where the balance gives none and the last step's is kept.
    bool VapourFromMassBalance(double fraction);
    // New start from the typed value and precision, run to its stop.
    void Restart(double start, double precision);

    // Set when the iteration ended at a stop that is a solution (see Solved); false
    // after a budget that ran out.
    bool solved = false;

    // Step budget of one run.
    int maxit = 10000;

    // Steps already made before this search (a search that takes over from another).
    void CarryCount(int steps) { amount_ = firstCount_ = steps; }

    // A search that other searches back up ends, like a spent budget, once it
    // creeps (see Creeping).
    bool giveUpCreeping = false;
    // A search that checks a point for other searches ends, like a spent budget,
    // once it has no hope of a point (see Hopeless).
    bool checking = false;
    // Steps after which a search that other searches back up ends like a spent
    // budget; 0 for none.
    int stepLimit = 0;
    int Count() const { return amount_; }

    // A stop that is a solution, as the restart question's "n" would judge it.
    bool SolvedNow() const { return stopped_ && Solved(); }

    // The search ended at a two-phase point that is not the one asked for: another
    // branch of the equilibrium (a liquid-liquid split) or another pressure than
    // the given one along the curve.
    void MarkOffCurve() { offCurve_ = true; }

    // The search ended at a bubble point whose liquid is not stable there (see
    // OffTheEdge): no edge of the two-phase region.
    void MarkUnstable() { unstable_ = true; }

    // The fixed temperature or pressure lies beyond the range in which the model
    // has two phases (a one-component fluid above its critical point).
    void MarkBeyondRange() { fixedOutside_ = true; }

    void StartFrom(double x1, double x2);

private:
    static void SplitOne(double K, double z, double F, double* x, double* y);

    bool OutOfRange() const { return result > 1e4; }

    void Fill(Lvequil::Phase* p, const double* gas, const double* salt, int ph) const;

    int Components() const { return ComponentCount(bulkGas_, bulkSalt_); }

    bool Trivial() const;

    void SecantStep();

    bool NextAfter(Next step);

    double FugacityMismatch() const;

    bool Creeping(Next step);

    bool Stalled();

    bool Hopeless(double from);

    void Retreat();

    void StartProbing();

    void Probe();

    void ProbedOneState();

    // Both phases have a molar volume: neither evaluation failed.
    bool PhaseVolumes() const { return Molar_Volume[phaseX_] > 0.0 && Molar_Volume[phaseY_] > 0.0; }

    bool OneState() const;

    void SetIterate();

    void Evaluate();

    double VolumeBalance();

    bool Solved() const;

    bool FugacitiesDiffer() const;

    bool Reversed() const;

    bool TwoLiquids() const;

    bool SumsMissOne() const;

    bool Stopped() const;

    int Findings(Lvequil::Finding* out) const;

    void WriteBack() const;

    // What the search is about. Set once at construction; not const, so that a
    // search can be put back as a whole to a state kept before (see Polish).
    Kind kind_;
    Fugacity_Function func_;
    int EoS_;
    int phaseX_;
    int phaseY_;
    const double* bulkGas_;
    const double* bulkSalt_;

    double xgas_[kGases] = {0.0};
    double xsalt_[kSalts] = {0.0};
    double ygas_[kGases] = {0.0};
    double ysalt_[kSalts] = {0.0};
    double xsum_ = 0.0;
    double ysum_ = 0.0;
    double xlow_ = 0.0;
    double fhigh_ = 0.0;
    double flow_ = 0.0;
    double dx_ = 0.0;
    double precision_ = 1e-12;
    int amount_ = 0;
    bool stopped_ = false;        // the last run ended at a stop
    bool leftRange_ = false;      // the search went beyond the range of the models
    bool fixedOutside_ = false;   // the fixed temperature or pressure lies beyond it
    bool offCurve_ = false;       // a two-phase point other than the one asked for
    bool unstable_ = false;       // a bubble point whose liquid is not stable
    bool noPhaseVolume_ = false;  // the last volume balance met a phase volume of 0
    Next next_ = Next::Secant;
    double x1_ = 0.0;                 // fixed start point of the secant
    double origin_ = 0.0;             // start estimate, or the value typed at a restart
    bool resultTwoPhase_ = false;     // the evaluation at result gave two phases
    bool xlowTwoPhase_ = false;       // the evaluation at xlow_ gave two phases
    int retreats_ = 0;                // steps back from single states in a row
    int exits_ = 0;                   // secant steps out of two phases, with only retreats between them
    bool pinned_ = false;             // stopped at the edge of the two-phase range (see NextAfter)
    int probes_ = 0;                  // probes for two phases since the start or restart
    int settling_ = 0;                // steps taken past the precision while the split settles
    double settled_ = 0.0;            // the zero function at the last of them
    int ring_ = 0;                    // outward probes made
    bool bisecting_ = false;          // a bracket between two single states is bisected
    double bracket_[2] = {0.0, 0.0};  // its ends
    double volume_[2] = {0.0, 0.0};   // and their molar volumes
    bool haveLast_[2] = {false, false};  // the last outward probe above (0) / below (1)
    double lastX_[2] = {0.0, 0.0};
    double lastV_[2] = {0.0, 0.0};
    int firstCount_ = 0;              // steps counted before this search began
    int creepRun_ = 0;                // secant steps in a row between two-phase points
    double creepFrom_ = 0.0;          // the iterate before the first of them
    double closest_ = HUGE_VAL;       // the smallest |zero function| at two distinct phases
    int closestAt_ = 0;               // the step that met it
    int jumpDirection_ = 0;           // of the last jump by more than a factor of 4: +1 up, -1 down
    int reversals_ = 0;               // jumps by more than a factor of 4 against the one before
    static constexpr int kMaxReversals = 6;
    static constexpr double kJumpFactorLog = 1.3862943611198906;  // ln 4
    static constexpr int kStallSteps = 1000;
    static constexpr int kCreepAfter = 150;
    static constexpr int kCreepWindow = 50;
    static constexpr double kCreepVolumes = 0.05;
    static constexpr int kMaxRetreats = 60;
    static constexpr int kMaxExits = 4;
    static constexpr int kMaxProbes = 400;
    static constexpr double kProbeBelow = 0.9;   // probes reach down to 0.1 times the start
    static constexpr double kProbeAbove = 99.0;  // and up to 100 times it
    // Relative difference of a component's fugacities in the two phases that a
    // solution may keep: the last step renews the K-factors once more after the
    // phases were evaluated, so converged fugacities agree to far better than this.
    static constexpr double kFugacityTolerance = 1e-3;
    // A zero function at which the split has settled (the printed fractions and
    // fugacities carry six digits), and the steps a stop may go on for to get there.
    static constexpr double kSettled = 1e-9;
    static constexpr int kSettlingSteps = 50;
    // Relative difference of a component's fugacities in the two phases at which
    // a solution has settled: a hundredth of the printed six digits, which near a
    // critical end the incipient phase's fractions magnify a few times.
    static constexpr double kFugacitySettled = 1e-8;
};

// What an engine call leaves in shared state: the molar volumes, the fugacity
// coefficients and fugacities of both phase slots, and the K-factors. The checks
// that run further searches for one call put back the state of the search they
// report.
class SharedState {
public:
    SharedState(int phaseX, int phaseY) : slot_{phaseX, phaseY}
    {
        for (int s = 0; s < 2; ++s) {
            volume_[s] = Molar_Volume[slot_[s]];
            for (int i = 0; i < kGases; ++i) {
                gasCoefficient_[s][i] = gasRecord[i]->Coefficient[slot_[s]];
                gasFugacity_[s][i] = gasRecord[i]->Fugacity[slot_[s]];
            }
            for (int j = 0; j < kSalts; ++j) {
                saltCoefficient_[s][j] = saltRecord[j]->Coefficient[slot_[s]];
                saltFugacity_[s][j] = saltRecord[j]->Fugacity[slot_[s]];
            }
        }
        for (int i = 0; i < kGases; ++i) kgas_[i] = Kgas[i];
        for (int j = 0; j < kSalts; ++j) ksalt_[j] = Ksalt[j];
    }

    void Restore() const
    {
        for (int s = 0; s < 2; ++s) {
            Molar_Volume[slot_[s]] = volume_[s];
            for (int i = 0; i < kGases; ++i) {
                gasRecord[i]->Coefficient[slot_[s]] = gasCoefficient_[s][i];
                gasRecord[i]->Fugacity[slot_[s]] = gasFugacity_[s][i];
            }
            for (int j = 0; j < kSalts; ++j) {
                saltRecord[j]->Coefficient[slot_[s]] = saltCoefficient_[s][j];
                saltRecord[j]->Fugacity[slot_[s]] = saltFugacity_[s][j];
            }
        }
        for (int i = 0; i < kGases; ++i) Kgas[i] = kgas_[i];
        for (int j = 0; j < kSalts; ++j) Ksalt[j] = ksalt_[j];
    }

private:
    int slot_[2];
    double volume_[2];
    double gasCoefficient_[2][kGases], gasFugacity_[2][kGases];
    double saltCoefficient_[2][kSalts], saltFugacity_[2][kSalts];
    double kgas_[kGases], ksalt_[kSalts];
};

// The arguments of one bubble or dew point search.
struct BubbleDewCall {
    Fugacity_Function func;
    int EoS, phaseX, phaseY;
    const double* bulkGas;
    const double* bulkSalt;
    int mode;
    // The frame's answer for a fluid of one component (see Lvequil::Two_Phases);
    // null or empty where it gives none.
    const Lvequil::Two_Phases* twoPhases = nullptr;
};

// The secant search of a bubble or dew point set up as the engine starts it (LVSECANT.cpp).
std::unique_ptr<Engine> StartBubbleDew(const BubbleDewCall& c, int methode, double TK, double PMPa);

// A point of the bubble (dew) curve: the pressure at a given temperature, with the
// K-factors it ended with.
struct CurvePoint {
    bool found = false;
    double TK = 0.0;
    double PMPa = 0.0;
    double K[kGases] = {0.0};
    double Ks[kSalts] = {0.0};
    // The molar volumes (cm3/mol) of the liquid and the vapour where Newton's
    // method found the point (SolveCurve); 0 otherwise.
    double VX = 0.0;
    double VY = 0.0;
};

// The K-factors in shared state, taken into the point p.
inline void TakeKfactors(CurvePoint* p)
{
    std::copy(Kgas, Kgas + kGases, p->K);
    std::copy(Ksalt, Ksalt + kSalts, p->Ks);
}

// The point of the curve at TK and PMPa whose K-factors are those in shared state
// (a search's stop).
inline CurvePoint StoppedAt(double TK, double PMPa)
{
    CurvePoint p;
    p.found = true;
    p.TK = TK;
    p.PMPa = PMPa;
    TakeKfactors(&p);
    return p;
}

// ---------------------------------------------------------------------------------
// Budgets of the strategies.

// Budget of one search for a point of the curve: a search that converges needs
// a few dozen steps away from a critical point, but within a kelvin of a
// cricondentherm the substitution contracts so slowly that it needs some
// hundreds to thousands (held by LvequilSweepCases.DewPointNearTheCricondentherm).
constexpr int kCurveBudget = 3000;
// Factor by which one substitution step after the first may move the pressure
// (see PressureAt): ln 1000.
constexpr double kCollapseLog = 6.9077552789821371;
// Halvings of the step along the curve towards a fixed temperature after which
// the curve is taken not to reach it.
constexpr int kFollowMisses = 8;
// Budget of the engine's own temperature-given search when it checks a point.
constexpr int kEngineCheckBudget = 1000;
// The same when it seeks a foothold for following the curve. Near a critical
// point a foothold takes some tens of steps, one on the high-pressure branch of
// a dew curve some hundreds (held by LvequilSweepGeofluid.
// DewPointsOnTheHighPressureBranchBetweenPointsFromTheStart), while up to
// fourteen searches run for one point: the bound keeps those that find none cheap.
constexpr int kFootholdBudget = 400;
// Substitution steps that the temperature-given search may spend on other starts
// and on following the curve once its own start has failed. The points it finds
// that way take some hundreds of steps, near a critical point or a cricondentherm
// some thousands; a fluid without a point at the temperature would spend several
// times the bound before it said so (both held by LvRegressions.TemperatureGiven).
constexpr int kFallbackSteps = 15000;
// Evaluations of Newton's method from the other start pressures, the last
// fallback of the temperature-given search (FromNewtonStarts).
constexpr int kNewtonStartSteps = 3000;
// Its point lies within this factor of the pressure at which the secant from the
// engine's start stopped, on the trivial split beside it (H2O-CO2 0.9/0.1 at
// 350 C: 40.19 MPa beside 38.08).
constexpr double kBesideTheStop = 1.25;
// A point of Newton's method from the other start pressures away from that stop
// is taken where its vapour is a gas beside its liquid, its molar volume this
// many times the liquid's: a split of nearly one fluid at high pressure has
// volumes within a few per cent (H2O-CO2 0.8/0.2 on Duan 1996 at 47 C: 0.754 MPa,
// the vapour's volume some 170 times the liquid's, where the secant stopped at
// 0.419 MPa on two phases whose fractions do not sum to 1).
constexpr double kGasBesideLiquid = 10.0;
// Evaluations of the model's phases that Newton's method may spend following the
// curve from one foothold to a fixed temperature (see RunBubbleDew), and from the
// last point of the pressure-given walk to the pressure (see FindOnCurve).
constexpr int kTraceEvaluations = 500;
// The same from a foothold of the temperature-given search (see TracedAt).
constexpr int kFootholdTraceEvaluations = 1000;
// The same from the start of the pressure-given walk along the curve and from the
// point it met on another branch, where the walk finds no point: a curve that
// folds twice in temperature is followed over some hundreds of MPa in about a
// thousand evaluations (held by
// LvequilSweepGeofluid.DewPointOnACurveThatFoldsInTemperature).
constexpr int kPressureTraceEvaluations = 2000;
// The bound of the pressure-given search along the curve from the first
// temperature, the engine's own searches at the temperatures it scans for a start
// included: the points it finds take a few hundred steps, near a critical end
// some ten thousand; a fluid without a point
// at the pressure would spend several times the bound following the curve towards
// its critical end, which EndsShortOf cuts short (held by
// LvequilSweepGeofluid.NoBubblePointBeforeTheCriticalEndIsSaidCheaply).
constexpr int kAlongCurveSteps = 30000;

// Bound of each walk for a crossing nearer to the first temperature (from a point
// found back towards it, see NearerBetween; from it, see NearerFromT0), in
// substitution steps.
constexpr int kBetweenSteps = 4500;
// Misfit (ln of the pressure ratio, ln 4) beyond which that walk ends.
constexpr double kBetweenReach = 1.3862943611198906;
// Misfit (ln of the pressure ratio, ln 10) within which the curve is followed
// on beyond a point where it turns.
constexpr double kTurnReach = 2.302585092994046;
// The bound of the engine's own start beyond the last point of a walk along the
// curve that spent the bound above, and of the walk from there (see FindOnCurve):
// the points found that way take a few hundred steps (held by LvequilSweepGeofluid.
// BubblePointOnTheBranchAcrossThePressureFromTheWalksEnd).
constexpr int kBeyondWalkSteps = 5000;
// The bound of the scan of the curve's pressure from the first temperature (see
// ScanForCrossing), and of the engine's own start at each temperature it scans:
// the points the scan meets take some 30 to 60 steps each, and a step of an
// aqueous model below 85 C a millisecond and more (both phases' volume searches),
// so that a scan that finds nothing costs up to some tenths of a second (test
// LvLastCrossings.BubblePointBelowAWallOfTheCurve). Where the substitution
// finds no point, the engine's own search has kScanEngineSteps: a water-rich
// curve near its critical end takes some 250 of them a point, and the scan from
// the triple point of water reaches such a point within kScanSteps (held by
// LvLastCrossings.AqueousCrossingsFromTheLowerEndOfTheRange).
constexpr int kScanSteps = 5000;
// The bound of the secant runs from other first temperatures (see
// FromOtherFirstTemperatures), all together: the points they reach take some 100
// to 200 steps a run, a run that finds none about as many (the point of
// H2O-CO2-CH4 0.9/0.05/0.05 on Duan 1992 at 200 MPa is reached within some 310
// steps from 50 and 250 C), and an aqueous model below 100 C spends about half a
// millisecond a step, so that a fluid without a point at the pressure is said to
// have none within a fifth of a second more (held by
// LvequilSweepGeofluid.NoBubblePointBeforeTheCriticalEndIsSaidCheaply).
constexpr int kLadderSteps = 400;
constexpr int kScanEngineSteps = 300;
constexpr int kScanPointSteps = 60;
// Jumps of the curve that the search along it takes up beyond (see FindOnCurve).
constexpr int kCurveJumps = 3;
// Steps after which the split of a one-component fluid at fixed volume gives up
// the secant from the first pressure for the start at the saturation point: the
// splits it finds take up to some 400 steps; a secant that has stepped beyond the
// spinodal of the vapour cycles there until its budget is spent (held by
// LvequilSweepCases.PureSplitOfAVapourWithATraceOfLiquid).
constexpr int kPureSplitSteps = 1000;

// Substitution steps left to the search under way, negative where it has no bound
// (LVSUBSTITUTION.cpp).
extern int curveStepsLeft;

// Bounds the substitution steps of every PressureAt call while it lives.
class CurveStepBound {
public:
    explicit CurveStepBound(int steps) : previous_(curveStepsLeft) { curveStepsLeft = steps; }
    ~CurveStepBound() { curveStepsLeft = previous_; }
    CurveStepBound(const CurveStepBound&) = delete;
    CurveStepBound& operator=(const CurveStepBound&) = delete;

private:
    int previous_;
};

// A bound of `most` steps within what is left of the one in force.
inline int WithinLeft(int most) { return curveStepsLeft >= 0 && curveStepsLeft < most ? curveStepsLeft : most; }

// The value of f() run within a bound of `most` steps inside what is left of
// the bound in force, the steps it took charged to that bound.
template <class F>
auto ChargedWithin(int most, F f)
{
    const int outer = curveStepsLeft;
    const int bound = WithinLeft(most);
    curveStepsLeft = bound;
    auto value = f();
    const int used = bound - curveStepsLeft;
    curveStepsLeft = outer >= 0 ? std::max(0, outer - used) : outer;
    return value;
}

// The footholds from which FollowedTo followed the curve.
struct Footholds {
    CurvePoint at[4];
    int n = 0;
    // The last two points, short of its end, of each curve followed from them:
    // where the substitution went on from there to another branch of the model's
    // equilibria, they still lie on the curve.
    CurvePoint trail[8];
    int trailN = 0;

    void Keep(const CurvePoint& p)
    {
        for (int k = 0; k < trailN; ++k)
            if (trail[k].TK == p.TK && trail[k].PMPa == p.PMPa) return;
        if (trailN < 8) trail[trailN++] = p;
    }
};

// The temperatures at which registered models change their constants (see
// Register_Curve_Breaks), by fugacity function.
struct CurveBreaks {
    Fugacity_Function func;
    const double* TK;
    int n;
};

// Points of the curve by substitution (LVSUBSTITUTION.cpp).
CurvePoint PressureAt(const BubbleDewCall& c, double TK, const CurvePoint* from);

// While one lives (the outermost over nested searches), PressureAt answers a
// substitution it has run before, at the same temperature from the same start
// and on the same fluid, from what that run left, the steps charged as they were.
class SubstitutionsKept {
public:
    SubstitutionsKept();
    ~SubstitutionsKept();
    SubstitutionsKept(const SubstitutionsKept&) = delete;
    SubstitutionsKept& operator=(const SubstitutionsKept&) = delete;
};
CurvePoint StartPoint(const BubbleDewCall& c, double TK);
CurvePoint EngineSearchPoint(const BubbleDewCall& c, double TK);
CurvePoint LadderPoint(const BubbleDewCall& c, double TK);
CurvePoint NewtonLadderPoint(const BubbleDewCall& c, double TK, double lowest, double highest, double top);
CurvePoint PureSaturationPoint(const BubbleDewCall& c, double TK);
CurvePoint FollowedTo(const BubbleDewCall& c, double TK, Footholds* footholds);
double HighestTriplePoint(const double* bulkGas);
double HighestCriticalPoint(const double* bulkGas);
bool OneComponent(const BubbleDewCall& c);
bool BeyondCriticalPoint(const BubbleDewCall& c, double TK);
CurvePoint PressureFrom(const BubbleDewCall& c, double TK, const CurvePoint& from);
bool LiquidLiquidAt(const BubbleDewCall& c, const CurvePoint& p);
bool OffTheEdge(const BubbleDewCall& c, double TK, double PMPa);

// Newton's method along the curve (LVNEWTON.cpp).
bool NewtonAt(const BubbleDewCall& c, bool temperatureFixed, double TK, double PMPa, const CurvePoint& a,
              CurvePoint* out);
bool KFactorsWithin(const double* bulkGas, const CurvePoint& q, const CurvePoint& p, double tolerance);
bool SameBranch(const BubbleDewCall& c, const CurvePoint& q, const CurvePoint& p);
bool Continues(const BubbleDewCall& c, const CurvePoint& q, const CurvePoint& p);
bool NewtonTo(const BubbleDewCall& c, bool temperatureFixed, double TK, double PMPa, const CurvePoint& a,
              CurvePoint* out);
bool TraceTo(const BubbleDewCall& c, bool temperatureFixed, double TK, double PMPa, const CurvePoint& a,
             CurvePoint* out);
bool TracedAt(const BubbleDewCall& c, double TK, const CurvePoint& from, CurvePoint* at);

// The walks along the curve (LVWALK.cpp).
double Misfit(const CurvePoint& p, double PMPa);
double SplitSquared(const BubbleDewCall& c, const CurvePoint& p);
std::vector<CurveBreaks>& BreakRegistry();
double ConstantChangeNear(const BubbleDewCall& c, double TK, double within);

// The lowest temperature and the highest pressure of a registered model's range
// (see Register_Range), by fugacity function; a pressure of 0 where none is
// registered.
struct ModelRange {
    Fugacity_Function func;
    double TK;
    double PMPa = 0.0;
};
std::vector<ModelRange>& RangeRegistry();

bool WalkAlong(const BubbleDewCall& c, CurvePoint a, double PMPa, CurvePoint* out, CurvePoint* other,
               CurvePoint* last, double T0 = 0.0);
bool NextCrossingTowards(const BubbleDewCall& c, const CurvePoint& p, double PMPa, double T0, CurvePoint* q,
                         bool atPressure = true, bool* reached = nullptr, double reach = HUGE_VAL);

// The temperature at a given pressure along the curve (LVFIND.cpp).
double WithinRange(const BubbleDewCall& c, double T0);
double RangeTop(const BubbleDewCall& c);
bool FindOnCurve(const BubbleDewCall& c, double T0, double PMPa, CurvePoint* out, CurvePoint* start);
bool NearerFromT0(const BubbleDewCall& c, const CurvePoint& a, double T0, double PMPa, double end, double Tfound,
                  CurvePoint* out);
bool PastAMaximum(const BubbleDewCall& c, double T0, double PMPa, const CurvePoint& start, CurvePoint* out);
bool ScanForCrossing(const BubbleDewCall& c, double T0, double PMPa, CurvePoint* out);
bool NearerBetween(const BubbleDewCall& c, double T0, double PMPa, CurvePoint p, CurvePoint* out, bool* reached);

// The split at fixed volume from flashes (LVFLASH.cpp).
std::unique_ptr<Engine> SplitBetweenEnds(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                         const double* bulk_gas, const double* bulk_salt, double Vbulk, double Tlv,
                                         int count);
std::unique_ptr<Engine> SplitFromSaturation(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                            const double* bulk_gas, const double* bulk_salt, double Vbulk, double Tlv,
                                            int count);

// The choice of strategy (LVSTRATEGY.cpp).
std::unique_ptr<Engine> RunBubbleDew(const BubbleDewCall& c, int methode, double TK, double PMPa);
std::unique_ptr<Engine> RunLiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                  const double* bulk_gas, const double* bulk_salt, double Vbulk,
                                  double Tlv, double Pfirst, double Fvap);
bool Accepted(Fugacity_Function func, int phaseX, int phaseY);
void FreshRecords(int phaseX, int phaseY);

}  // namespace Lvengine

#endif
