// Liquid-vapour equilibrium engine.
//
// One iteration scheme serves both entry points. The bulk composition z is split
// into a liquid x (slot phaseX) and a vapour y (slot phaseY) with one K-factor per
// component, x = z / ((K - 1) F + 1), y = K x, where F is the vapour's amount
// fraction. The zero function is sum(x) - sum(y); it is driven to 0 by half
// secant steps in the pressure (or the temperature), and after each step the
// K-factors are renewed from the fugacity coefficients of both phases, evaluated
// by the program's fugacity function. BubbleDew_Point holds F at 0 (bubble point)
// or 1 (dew point); LiqVap_Equilibrium takes F at every step from the lever rule
// on the two phases' molar volumes and the fixed bulk molar volume.
//
// Only the model confirms a solution. The start split's zero function comes from
// start K-factors (for a pure fluid Raoult's K = 1 gives exactly 0), and a phase
// evaluation that puts both phases into one state (one molar volume: the fluid has
// a single phase there) or finds no volume makes the zero function say nothing
// about the equilibrium: none of them ends the iteration while the steps that
// look for two phases (see Engine::NextAfter) have not run out.

#include "Thermodynamic_model/LVEQUIL.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>
#include <ostream>

#include "Equation_of_state/REID.h"
#include "Globals/NUMDEF.h"
#include "Thermodynamic_model/SATURATI.h"

namespace Lvengine {

constexpr int kGases = 10;
constexpr int kSalts = 5;

// Largest start zero function (a difference of two sums of fractions near 1)
// that is rounding of 0: start K-factors give no larger one by chance.
constexpr double kStartRounding = 1e-12;

// K-factors (vapour over liquid fraction) by gas code and by salt code. They keep
// their values from one engine call to the next; the salt factors change only
// when the fugacity coefficients renew them.
double Kgas[kGases] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
double Ksalt[kSalts] = {1.0, 1.0, 1.0, 1.0, 1.0};

// Whether the last engine call ended at a solution.
bool solutionFound = false;

Gas* const gasRecord[kGases] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
Salt* const saltRecord[kSalts] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

double (*const saturationCurve[kGases])(double) = {
    H2O_Psat, CO2_Psat, CH4_Psat, N2_Psat, C2H6_Psat,
    H2S_Psat, NH3_Psat, H2_Psat,  O2_Psat, CO_Psat};

// Half a unit in the sixth significant digit of a triple-point temperature in
// degrees Celsius, as the programs print it (0.01 for water, -56.558 for CO2):
// a temperature typed from the printed value lies within it, and the conversion
// to kelvin adds rounding of its own (0.01 C is 273.15999999999997 K).
double PrintedRounding(double TtK)
{
    const double celsius = std::fabs(TtK - 273.15);
    const double unit = celsius > 0.0 ? std::pow(10.0, std::floor(std::log10(celsius)) - 5.0) : 0.0;
    return 0.5 * unit + 1e-12 * TtK;
}

// A gas's vapour pressure at TK. The curve has none below its triple point: a
// temperature within the printed rounding of the triple point is the triple
// point itself. With `metastable`, below it the curve is continued by
// Clausius-Clapeyron (ln P linear in 1/T, with the slope at the triple point)
// down to half the triple-point temperature: the start estimate of the
// metastable liquid-vapour equilibrium there.
double VapourPressure(int i, double TK, bool metastable)
{
    const double Ps = saturationCurve[i](TK);
    if (Ps > 0.0 || !(TK > 0.0)) return Ps;
    const double Tt = gasRecord[i]->Ttrip;
    if (!(TK < Tt)) return Ps;
    const double Pt = saturationCurve[i](Tt);
    if (Tt - TK <= PrintedRounding(Tt)) return Pt;
    // The continuation serves a liquid somewhat undercooled, not the cold limit.
    if (!metastable || !(Pt > 0.0) || TK < 0.5 * Tt) return Ps;
    const double T2 = Tt * 1.001;
    const double P2 = saturationCurve[i](T2);
    if (!(P2 > Pt)) return Ps;
    const double slope = std::log(P2 / Pt) / (1.0 / T2 - 1.0 / Tt);
    return Pt * std::exp(slope * (1.0 / TK - 1.0 / Tt));
}

// Start K-factors from Raoult's law: K_i = Psat_i / P, with P the Raoult bubble
// pressure (Fgas 0, w is the liquid) or dew pressure (otherwise, w is the vapour).
// Returns P in MPa, 0 when there is none (all K then stay 1). With `metastable`
// the vapour pressures below the triple points are continued (see VapourPressure).
double K_Raoult(int Fgas, double TK, const double* w, bool metastable = false)
{
    double P = 0.0;
    double Ps[kGases] = {0.0};
    for (int i = 0; i < kGases; ++i) Kgas[i] = 1.0;
    // Salts start every search unsplit, whatever an earlier search left.
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = 1.0;
    if (!(TK > 0.0)) return 0.0;
    for (int i = 0; i < kGases; ++i) Ps[i] = VapourPressure(i, TK, metastable);
    if (Fgas == 0) {
        for (int i = 0; i < kGases; ++i) P += w[i] * Ps[i];
    } else {
        double s = 0.0;
        for (int i = 0; i < kGases; ++i)
            if (Ps[i] > 0.0) s += w[i] / Ps[i];
        P = s > 0.0 ? 1.0 / s : 0.0;
    }
    if (P > 0.0) {
        for (int i = 0; i < kGases; ++i) {
            Kgas[i] = Ps[i] / P;
            if (!(Kgas[i] > 0.0)) Kgas[i] = 1.0;  // below the triple point
        }
    }
    return P;
}

// Start K-factors from Wilson's correlation on the critical constants.
void K_Wilson(double TK, double PMPa)
{
    for (int i = 0; i < kGases; ++i) Kgas[i] = 1.0;
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = 1.0;
    if (!(TK > 0.0 && PMPa > 0.0)) return;
    Reid_Constants();
    for (int i = 0; i < kGases; ++i) {
        const Gas& g = *gasRecord[i];
        Kgas[i] = std::exp(std::log(g.Pcrit / PMPa) + 5.373 * (1.0 + g.Acentric) * (1.0 - g.Tcrit / TK));
        // An exponential that underflowed, or overflowed at a vanishing pressure,
        // gives no usable start value.
        if (!(Kgas[i] > 0.0) || std::isinf(Kgas[i])) Kgas[i] = 1.0;
    }
}

namespace {

// A phase liquid-like by the corresponding states of its gases: below 0.9 of
// Kay's pseudo-critical temperature (the fraction-weighted critical temperatures
// of the gases) and denser than Kay's pseudo-critical molar volume by a quarter.
// The vapour of a bubble or dew point is neither: near the critical point of the
// mixture it lies within some tenths of both, and the dense second phase of
// H2O-CO2 at some hundred MPa (Bowers-Helgeson 0.8/0.2, bubble point at 278 C and
// 230 MPa: 26.5 cc/mol, 0.40 of its pseudo-critical volume) lies within a
// hundredth of its pseudo-critical temperature. The CH4-rich liquid of the
// liquid-liquid split of CO2-CH4-N2 0.8/0.15/0.05 at 9 MPa and 161 K on
// Peng-Robinson, at 39.2 cc/mol, 0.41 of its pseudo-critical volume and 0.8 of
// its pseudo-critical temperature, is both. The critical constants are those of
// the corresponding-states models; the records get back the constants they held.
bool LiquidLike(const double* y, double TK, double Vcm)
{
    double kept[kGases][4];
    for (int i = 0; i < kGases; ++i) {
        const Gas& g = *gasRecord[i];
        kept[i][0] = g.Tcrit, kept[i][1] = g.Pcrit, kept[i][2] = g.Vcrit, kept[i][3] = g.Acentric;
    }
    Reid_Constants();
    double sum = 0.0, Tpc = 0.0, Vpc = 0.0;
    for (int i = 0; i < kGases; ++i) {
        if (!(y[i] > 0.0)) continue;
        sum += y[i];
        Tpc += y[i] * gasRecord[i]->Tcrit;
        Vpc += y[i] * gasRecord[i]->Vcrit;
    }
    for (int i = 0; i < kGases; ++i) {
        Gas& g = *gasRecord[i];
        g.Tcrit = kept[i][0], g.Pcrit = kept[i][1], g.Vcrit = kept[i][2], g.Acentric = kept[i][3];
    }
    if (!(sum > 0.0)) return false;
    return TK < 0.9 * Tpc / sum && Vcm < 0.75 * Vpc / sum;
}

}  // namespace

// K = phi(liquid) / phi(vapour) from the coefficients the fugacity function stored;
// equal to y / x where the fugacities of the two phases agree.
void New_Kfactors(int phaseX, int phaseY)
{
    for (int i = 0; i < kGases; ++i) {
        const Gas& g = *gasRecord[i];
        Kgas[i] = g.Coefficient[phaseY] == 0.0 ? 1.0 : g.Coefficient[phaseX] / g.Coefficient[phaseY];
    }
    for (int j = 0; j < kSalts; ++j) {
        const Salt& s = *saltRecord[j];
        Ksalt[j] = s.Coefficient[phaseY] == 0.0 ? 1.0 : s.Coefficient[phaseX] / s.Coefficient[phaseY];
    }
}

// Mass density (g/cm3) of a phase of the given fractions and molar volume.
double Phase_Density(const double* comp1, const double* comp2, double Vcm)
{
    if (!(Vcm > 0.0)) return 0.0;
    double mass = 0.0;
    for (int i = 0; i < kGases; ++i) mass += comp1[i] * gasRecord[i]->Mole_Weight;
    for (int j = 0; j < kSalts; ++j) mass += comp2[j] * saltRecord[j]->Mole_Weight;
    return mass / Vcm;
}

bool ValidSlot(int ph) { return ph >= 0 && ph < 10; }

// The number of components present in a bulk composition.
int ComponentCount(const double* bulkGas, const double* bulkSalt)
{
    int n = 0;
    for (int i = 0; i < kGases; ++i)
        if (bulkGas[i] > 0.0) ++n;
    for (int j = 0; j < kSalts; ++j)
        if (bulkSalt[j] > 0.0) ++n;
    return n;
}

// A number as the result table shows it: a value that is not finite (a pressure
// typed near the largest double has no value in bar) is shown as 0.
double Shown(double value) { return std::isfinite(value) ? value : 0.0; }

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

    // Phase split with vapour fraction F; with positiveOnly, components absent from
    // the bulk keep the fractions of the last split that covered them.
    void Split(double F, bool positiveOnly)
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
    void NormaliseStart()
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
    void SecantStart(double x1, double x2)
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
    bool Run()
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

    // A bubble or dew point whose fugacities still differ by more than
    // kFugacitySettled is settled by Newton's method (see Polish). The zero
    // function that stops the secant sums the incipient phase's fractions, and
    // near a critical end of the curve it falls to 1e-9 and below while the
    // K-factors, renewed once a step, are still on their way: Kerrick-Jacobs
    // H2O-CO2 0.9/0.1, bubble point at 70 MPa from 300 C, stopped with a zero
    // function of 7.5e-10 and the fugacities of CO2 35.5657 and 35.5667 MPa, its
    // vapour at x(H2O) = 0.714026 where the model's own point has 0.714109. There
    // the substitution contracts by a factor of 0.9 to 0.998 a step.
    void Polish();

    // Ends the search: its stop is accepted where it is a solution, and the
    // records of both phase slots are written from its value.
    void Conclude()
    {
        solved = stopped_ && Solved();
        WriteBack();
    }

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

    // Start split and secant start from the K-factors in force, at the estimate x2.
    void StartFrom(double x1, double x2)
    {
        Split(Fgas, false);
        NormaliseStart();
        SecantStart(x1, x2);
    }

private:
    static void SplitOne(double K, double z, double F, double* x, double* y)
    {
        double q = (K - 1.0) * F + 1.0;
        *x = q > 0.0 ? z / q : z;
        *y = K * *x;
    }

    bool OutOfRange() const { return result > 1e4; }

    void Fill(Lvequil::Phase* p, const double* gas, const double* salt, int ph) const
    {
        p->volume = Molar_Volume[ph];
        p->density = Phase_Density(gas, salt, Molar_Volume[ph]);
        for (int i = 0; i < kGases; ++i) {
            p->gas[i] = gas[i];
            p->fugacity[i] = gasRecord[i]->Fugacity[ph];
        }
        for (int j = 0; j < kSalts; ++j) {
            p->salt[j] = salt[j];
            p->saltFugacity[j] = saltRecord[j]->Fugacity[ph];
        }
    }

    int Components() const { return ComponentCount(bulkGas_, bulkSalt_); }

    // Two phases of one composition (every fraction within 1e-4) and nearly one
    // molar volume (within 1 %) are one phase of a mixture: the split is trivial
    // and no homogenisation point. A pure fluid has one composition in both phases
    // at every split; for it only one molar volume (OneState) is one state.
    bool Trivial() const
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
    void SecantStep()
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
    bool NextAfter(Next step)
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
        // after the temperature or pressure has stopped moving (Lee-Kesler
        // CO2-CH4-N2 0.8/0.15/0.05, dew point at -60 C: zero function -7.8e-7,
        // the fugacities of CH4 in the two phases 0.0826857 and 0.0826817 MPa).
        // A stop that would be a solution goes on, for up to kSettlingSteps steps,
        // until the zero function falls below kSettled, unless a step leaves it
        // exactly as it was (at the smallest pressures of a model the iteration
        // may stand still on the model's own noise, Duan 1996 H2O-CO2 dew points
        // at 175 C near 2e-4 MPa).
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
    double FugacityMismatch() const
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
    // shrink far too slowly ever to pass the precision (Soave, CO2-CH4 0.5/0.5 at
    // 6 MPa from -50 C: some 9000 steps from 184 K to 185.15 K while the two
    // molar volumes close from 1.5 to 0.08 cc/mol). A secant that converges to a
    // split stops within a hundred steps, one that leaves the range of the model
    // moves its iterate far: in a mixture, after kCreepAfter steps, kCreepWindow
    // secant steps in a row between two-phase points that together move the
    // iterate by less than 1e-3 of its value are a creep, where the two phases
    // are within kCreepVolumes of one molar volume. Near a critical end of a curve
    // a secant converging to two distinct phases may take some hundreds of steps
    // of that size (Kerrick-Jacobs H2O-CO2 0.7/0.3, dew at 350 C: 352 steps to
    // 299.657 MPa, phases of 25.16 and 28.65 cc/mol); it goes on.
    bool Creeping(Next step)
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
    // one that wanders brings none (Kerrick-Jacobs H2O-CO2-CH4 0.8/0.15/0.05, dew
    // point at 10 MPa from 450 C: between 468 and 520 K with zero functions of 0.3
    // to 1.3 until its 10,000th step, where the model's point lies at 569.5 K).
    bool Stalled()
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
    // start (its smallest value far from 0, as for H2O-CO2 0.9/0.1 on Duan 1996
    // at 270 C and 70 to 9,900 MPa) throws the secant back and forth over
    // decades of pressure for hundreds of steps. After kMaxReversals such
    // reversals the search is taken to have no point.
    bool Hopeless(double from)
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
    void Retreat()
    {
        const double from = result;
        result = 0.5 * (result + xlow_);
        dx_ = result - from;
        SetIterate();
    }

    void StartProbing()
    {
        ring_ = 0;
        bisecting_ = false;
        haveLast_[0] = haveLast_[1] = false;
    }

    // The next probe: outwards, below and above the start estimate in turn, 0.01 %
    // away for the first pair and 10 % further for each next pair, never beyond
    // nine tenths below it nor beyond a hundred times it (a first pressure of 1 bar
    // for CO2 at 20 C, whose two phases coexist only at 57 bar, reaches them); or,
    // while a bracket is being bisected, its middle.
    void Probe()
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
    void ProbedOneState()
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

    // Both phases have a molar volume: neither evaluation failed.
    bool PhaseVolumes() const { return Molar_Volume[phaseX_] > 0.0 && Molar_Volume[phaseY_] > 0.0; }

    // Both phases were evaluated to the same molar volume: one state of the fluid.
    bool OneState() const
    {
        const double VX = Molar_Volume[phaseX_];
        const double VY = Molar_Volume[phaseY_];
        return VX > 0.0 && std::fabs(VX - VY) <= 1e-6 * VX;
    }

    void SetIterate()
    {
        if (temperatureIterated)
            Th = result;
        else
            Ph = result;
    }

    // Both phases at (Th, Ph), then the K-factors from their fugacity coefficients.
    void Evaluate()
    {
        Molar_Volume[phaseX_] = func_(EoS_, phaseX_, xgas_, xsalt_, Th, Ph);
        Molar_Volume[phaseY_] = func_(EoS_, phaseY_, ygas_, ysalt_, Th, Ph);
        New_Kfactors(phaseX_, phaseY_);
    }

    // The vapour amount fraction of this step from the lever rule on molar volumes:
    // Vbulk = (1 - F) VX + F VY. Fvol = F VY / Vbulk is the vapour's volume share.
    double VolumeBalance()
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
    bool Solved() const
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
    bool FugacitiesDiffer() const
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
    // another equilibrium of the model: Lee-Kesler CO2-CH4-N2 0.8/0.15/0.05, dew
    // point at 12 MPa from -10 C, stopped at 116.0 K on the bulk at 30.5 cc/mol
    // beside an N2-rich phase at 40.1 cc/mol: there the bulk is the denser phase,
    // and the split is a liquid-liquid equilibrium, not a dew point.
    bool Reversed() const
    {
        return kind_ == Kind::BubbleDew && Components() > 1 && PhaseVolumes() && !Trivial() &&
               !(Molar_Volume[phaseX_] < Molar_Volume[phaseY_]);
    }

    // A bubble or dew point whose vapour is a liquid (LiquidLike) is a
    // liquid-liquid equilibrium of the model, not an edge of its liquid-vapour
    // region.
    bool TwoLiquids() const
    {
        return kind_ == Kind::BubbleDew && Components() > 1 && PhaseVolumes() && !Trivial() &&
               LiquidLike(ygas_, Th, Molar_Volume[phaseY_]);
    }

    bool SumsMissOne() const
    {
        return std::fabs(xsum_ - 1.0) > 1e-6 || std::fabs(ysum_ - 1.0) > 1e-6;
    }

    bool Stopped() const
    {
        if (std::fabs(dx_) > 1e300) return true;  // diverged
        // An iterate of exactly 0 has no relative step and cannot pass the test.
        if (result != 0.0 && std::fabs(dx_ / result) < precision_) return true;
        return fhigh_ == 0.0;
    }

    // What the checks of the stop find, in the order a report gives them: each
    // reason that the stop is no solution, and the warnings.
    int Findings(Lvequil::Finding* out) const
    {
        using F = Lvequil::Finding;
        int n = 0;
        bool said = false;   // a reason that the stop is no solution is given
        auto note = [&](F f) { out[n++] = f; };
        auto noSolution = [&](F f) {
            note(f);
            said = true;
        };
        const F offCurve = Fgas == 1.0 ? F::NoDewPointOnCurve : F::NoBubblePointOnCurve;
        if (!(result > 0.0)) noSolution(temperatureIterated ? F::TemperatureNotPositive : F::PressureNotPositive);
        if (kind_ == Kind::FixedVolume) {
            if (noPhaseVolume_) note(F::NoPhaseVolumeWarning);
            if (Fvol <= 0.0 || Fvol >= 1.0)
                noSolution(F::FractionOutside);
            else if (Molar_Volume[phaseX_] > Vbulk)
                note(F::ReversedWarning);
        }
        if (SumsMissOne()) noSolution(kind_ == Kind::FixedVolume ? F::SumsMissOneSplit : F::SumsMissOne);
        if (!SumsMissOne() && FugacitiesDiffer()) noSolution(F::FugacitiesDiffer);
        if (fixedOutside_) noSolution(temperatureIterated ? F::PressureBeyondRange : F::TemperatureBeyondRange);
        if (leftRange_) noSolution(temperatureIterated ? F::TemperatureLeftRange : F::PressureLeftRange);
        if (Trivial() && result > 0.0)
            noSolution(F::OneState);
        else if (offCurve_)
            noSolution(offCurve);
        else if (unstable_)
            noSolution(F::LiquidUnstable);
        else if (Reversed() && !said)
            // With the pressure given, the search along the curve has found no
            // point either.
            noSolution(temperatureIterated ? offCurve : F::LiquidLarger);
        else if (TwoLiquids() && !said)
            noSolution(temperatureIterated ? offCurve : F::BothLiquids);
        // A stop where the model has no volume for a phase, or at the edge of the
        // range in which it has both phases, is no equilibrium of the model. Where
        // no finding above has said so, this one does; with the pressure given the
        // search along the curve has found no point either.
        if (kind_ == Kind::BubbleDew && (!PhaseVolumes() || pinned_) && !said)
            noSolution(temperatureIterated ? offCurve : F::PressureLeftRange);
        // A fluid of one component has the same composition in both phases at every
        // solution: comparing compositions then says nothing, and the density check
        // alone detects a trivial solution.
        bool differ = Components() == 1;
        for (int k = 0; k < kGases && !differ; ++k)
            if (bulkGas_[k] > 0.0 && std::fabs(xgas_[k] - ygas_[k]) > 1e-5) differ = true;
        if (!differ) note(F::NearlyEqualCompositions);
        if (std::fabs(Molar_Volume[phaseX_] - Molar_Volume[phaseY_]) < 0.1) note(F::NearlyEqualDensities);
        return n;
    }

    void WriteBack() const
    {
        Density[phaseX_] = Phase_Density(xgas_, xsalt_, Molar_Volume[phaseX_]);
        Density[phaseY_] = Phase_Density(ygas_, ysalt_, Molar_Volume[phaseY_]);
        for (int i = 0; i < kGases; ++i) {
            Gas_Molefractions(i, phaseX_, xgas_[i]);
            Gas_Molefractions(i, phaseY_, ygas_[i]);
        }
        for (int j = 0; j < kSalts; ++j) {
            Salt_Molefractions(j, phaseX_, xsalt_[j]);
            Salt_Molefractions(j, phaseY_, ysalt_[j]);
        }
    }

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
};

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

// A point of the bubble (dew) curve: the pressure at a given temperature, with the
// K-factors it ended with.
struct CurvePoint {
    bool found = false;
    double TK = 0.0;
    double PMPa = 0.0;
    double K[kGases] = {0.0};
    double Ks[kSalts] = {0.0};
};

// The K-factors in shared state, taken into the point p.
void TakeKfactors(CurvePoint* p)
{
    std::copy(Kgas, Kgas + kGases, p->K);
    std::copy(Ksalt, Ksalt + kSalts, p->Ks);
}

// The point of the curve at TK and PMPa whose K-factors are those in shared state
// (a search's stop).
CurvePoint StoppedAt(double TK, double PMPa)
{
    CurvePoint p;
    p.found = true;
    p.TK = TK;
    p.PMPa = PMPa;
    TakeKfactors(&p);
    return p;
}

// Budget of one search for a point of the curve: a search that converges needs
// a few dozen steps away from a critical point, but within a kelvin of a
// cricondentherm the substitution contracts so slowly that it needs some
// hundreds to thousands (CO2-CH4 0.9/0.1 at 7.8 MPa on Peng-Robinson).
constexpr int kCurveBudget = 3000;
// Factor by which one substitution step after the first may move the pressure
// (see PressureAt): ln 1000.
constexpr double kCollapseLog = 6.9077552789821371;
// Halvings of the step along the curve towards a fixed temperature after which
// the curve is taken not to reach it.
constexpr int kFollowMisses = 8;
// Budget of the engine's own temperature-given search when it checks a point.
constexpr int kEngineCheckBudget = 1000;
// The same when it seeks a foothold for following the curve. Over a grid of
// near-critical H2O-CO2 mixtures the footholds it found took 34 to 85 steps (one
// took 543; a foothold farther away served there as well), and those on the
// high-pressure branch of a dew curve some hundreds (Kerrick-Jacobs H2O-CO2
// 0.7/0.3 at 346 C, 243 MPa), while up to fourteen searches run for one point:
// the bound keeps those that find none cheap.
constexpr int kFootholdBudget = 400;
// Substitution steps that the temperature-given search may spend on other starts
// and on following the curve once its own start has failed. The points it finds
// that way take some hundreds of steps, near a critical point or a cricondentherm
// up to about 7000 (Peng-Robinson CO2-CH4 0.5/0.5 bubble at -20 C); a fluid without
// a point at the temperature spent up to 75,000 (Duan 1992 H2O-CO2 0.7/0.3 bubble
// at 250 C, more than a minute) before it said so.
constexpr int kFallbackSteps = 15000;
// Evaluations of the model's phases that Newton's method may spend following the
// curve from one foothold to a fixed temperature (see RunBubbleDew), and from the
// last point of the pressure-given walk to the pressure (see FindOnCurve).
constexpr int kTraceEvaluations = 500;
// The same from a foothold of the temperature-given search (see TracedAt).
constexpr int kFootholdTraceEvaluations = 1000;
// The same from the start of the pressure-given walk along the curve and from the
// point it met on another branch, where the walk finds no point: Duan 1992
// H2O-CO2 0.7/0.3, dew point at 10 MPa from 450 C, follows its curve from
// 104.85 MPa at 607.4 K through two folds in temperature to 551.886 K in 1059
// evaluations.
constexpr int kPressureTraceEvaluations = 2000;
// The bound of the pressure-given search along the curve from the first
// temperature, the engine's own searches at the temperatures it scans for a start
// included: the points it finds take a few hundred steps, at most some 12,000
// (Redlich-Kwong-Chueh CO2-CH4 0.9/0.1 bubble at 8 MPa from 20 C); a fluid without
// a point at the pressure spent up to 95,000 (Duan 1992 H2O-CO2 0.9/0.1 bubble at
// 5 MPa from 300 C, four seconds) before the bound, and most of the 30,000 after
// it, following the curve towards its critical end (see EndsShortOf: 1300).
constexpr int kAlongCurveSteps = 30000;

// Bound of each walk for a crossing nearer to the first temperature (from a point
// found back towards it, see NearerBetween; from it, see NearerFromT0), in
// substitution steps.
constexpr int kBetweenSteps = 4500;
// Misfit (ln of the pressure ratio, ln 4) beyond which that walk ends.
constexpr double kBetweenReach = 1.3862943611198906;
// The bound of the engine's own start beyond the last point of a walk along the
// curve that spent the bound above, and of the walk from there (see FindOnCurve):
// Duan 1992 H2O-CO2 0.9/0.1, bubble point at 30 MPa from 150 C, takes a few hundred.
constexpr int kBeyondWalkSteps = 5000;
// Jumps of the curve that the search along it takes up beyond (see FindOnCurve).
constexpr int kCurveJumps = 3;
// Steps after which the split of a one-component fluid at fixed volume gives up
// the secant from the first pressure for the start at the saturation point: the
// splits it finds take up to some 400 steps (CO2 at 20 C and 100 cc/mol from a
// first pressure of 1 MPa: 381); a secant that has stepped beyond the spinodal of
// the vapour cycles there until its budget is spent (ethane at 111.848 K and
// 1.82e6 cc/mol from 2.04e-4 MPa).
constexpr int kPureSplitSteps = 1000;
// Substitution steps left to the search under way, negative where it has no bound.
int curveStepsLeft = -1;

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
int WithinLeft(int most) { return curveStepsLeft >= 0 && curveStepsLeft < most ? curveStepsLeft : most; }

// The pressure of the bubble (dew) point at TK by successive substitution: the
// incipient phase w from the K-factors (w = K z / sum K z at a bubble point,
// w = (z / K) / sum z / K at a dew point), the pressure scaled by that sum (its
// inverse at a dew point), both phases evaluated again, until the sum is 1. The
// start is the engine's own (Raoult's or Wilson's K-factors) when `from` is null,
// otherwise the pressure and K-factors of a nearby point of the curve. A point
// whose two phases are one (see Engine::Trivial), or a phase without a volume,
// is no point of the curve, and neither is a split whose liquid has the larger
// molar volume (Duan 1996 H2O-CO2 0.7/0.3, dew point at 350 C: the curve followed
// there ended at 1.1 GPa on the fluid at 21.3 cc/mol beside a CO2-rich phase at
// 26.9 cc/mol).
CurvePoint PressureAt(const BubbleDewCall& c, double TK, const CurvePoint* from)
{
    CurvePoint p;
    p.TK = TK;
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
    // Near a cricondentherm (or any point where the curve turns in temperature)
    // the substitution contracts by a factor close to 1 in one direction only:
    // the pressure and the K-factors creep along that direction by steps in a
    // fixed ratio r. Once three steps of the pressure show one such ratio above
    // 0.9, the rest of the geometric series, r / (1 - r) times the last step, is
    // added to the pressure and to the logarithms of the K-factors at once,
    // where it moves the pressure by no more than 2 % (a larger leap may carry
    // the phases onto the trivial split); the substitution then goes on from
    // there and corrects what the extrapolation missed.
    double lastP = P, lastStep = 0.0, lastRatio = 0.0;
    double lastLnK[kGases] = {0.0};
    int sinceLeap = 0;
    for (int i = 0; i < kGases; ++i) lastLnK[i] = Kgas[i] > 0.0 ? std::log(Kgas[i]) : 0.0;
    for (int it = 0; it < kCurveBudget; ++it) {
        if (!(P > 0.0) || !std::isfinite(P) || P > 1e4 || !(S > 0.0) || !std::isfinite(S)) return p;
        if (curveStepsLeft == 0) return p;
        if (curveStepsLeft > 0) --curveStepsLeft;
        double* xg = dew ? wg : zg;
        double* xs = dew ? ws : zs;
        double* yg = dew ? zg : wg;
        double* ys = dew ? zs : ws;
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
        // at 1e-29 MPa) send the pressure on over dozens of decades a step.
        if (it > 0 && std::fabs(std::log(Pnew / P)) > kCollapseLog) return p;
        double change = std::fabs(S - 1.0);
        for (int i = 0; i < kGases; ++i) change = std::fmax(change, std::fabs(wg[i] - previous[i]));
        const bool oneVolume = std::fabs(VX - VY) <= (components > 1 ? 0.01 : 1e-6) * std::fmax(VX, VY);
        bool oneComposition = true;
        for (int i = 0; i < kGases; ++i)
            if (zg[i] > 0.0 && !(std::fabs(zg[i] - wg[i]) <= 1e-4)) oneComposition = false;
        if (oneVolume && oneComposition) return p;   // the trivial split
        P = Pnew;
        const double step = P - lastP;
        const double ratio = lastStep != 0.0 ? step / lastStep : 0.0;
        ++sinceLeap;
        const bool geometric = ratio > 0.9 && ratio < 0.9999 && std::fabs(ratio - lastRatio) < 1e-3 * (1.0 - ratio);
        const double a = ratio / (1.0 - ratio);
        if (geometric && sinceLeap > 4 && std::fabs(a * step) <= 0.02 * P) {
            P += a * step;
            for (int i = 0; i < kGases; ++i) {
                if (!(zg[i] > 0.0 && Kgas[i] > 0.0)) continue;
                const double lnK = std::log(Kgas[i]);
                Kgas[i] = std::exp(lnK + a * (lnK - lastLnK[i]));
            }
            S = incipient();
            sinceLeap = 0;
            lastStep = 0.0;
            lastRatio = 0.0;
        } else {
            lastStep = step;
            lastRatio = ratio;
        }
        lastP = P;
        for (int i = 0; i < kGases; ++i) lastLnK[i] = Kgas[i] > 0.0 ? std::log(Kgas[i]) : 0.0;
        // The models' volume searches leave their fugacities a little noise (near
        // the triple point of ethane, at 1.5 Pa, some 1e-7 of the sum): a change
        // below 1e-10 is converged, and so is one below 1e-6 that has stopped
        // falling. A change that holds steady (within 1 % of the last) while the
        // sum stays on one side of 1 is no such noise: the substitution creeps
        // along the curve, and its point still lies some way off (Zudivi CO2-N2
        // 0.97/0.03 bubble at 25.66 C: 7.2215 MPa after 30 steps, where the
        // curve has 7.51 MPa; that false point once turned the walk along the
        // curve away from the pressure sought).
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

// The curve's point at TK from the engine's own start: by successive
// substitution, or by the engine's search where that finds none.
CurvePoint StartPoint(const BubbleDewCall& c, double TK)
{
    CurvePoint p = PressureAt(c, TK, nullptr);
    return p.found ? p : EnginePressureAt(c, TK);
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
// distinct phases may differ by less than 1 % in volume (Redlich-Kwong-Chueh
// CO2-CH4 0.7/0.3 at 2 C: 103.07 and 104.12 cc/mol). On success v holds the
// unknowns of the point.
bool SolveCurve(const BubbleDewCall& c, CurveUnknowns& v, int fixed, double P, int iterations, CurvePoint* out)
{
    const bool dew = c.mode == 1;
    const int n = v.n;
    constexpr int kMax = kGases + 1;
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
        // Gaussian elimination with partial pivoting.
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
        double d[kMax];
        for (int row = m - 1; row >= 0; --row) {
            double f = J[row][m];
            for (int k = row + 1; k < m; ++k) f -= J[row][k] * d[k];
            d[row] = f / J[row][row];
        }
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
// phases at hundreds of MPa (Zudivi CO2-CH4 0.3/0.7, dew curve ending near
// 237.6 K: 362 MPa at 262.15 K).
bool Continues(const BubbleDewCall& c, const CurvePoint& q, const CurvePoint& p)
{
    return std::fabs(std::log(p.PMPa / q.PMPa)) <= 0.25 && std::fabs(p.TK - q.TK) <= 10.0 && SameBranch(c, q, p);
}

// The point at PMPa (with `temperatureFixed`, at TK) from the point `a` of the
// curve: Newton's method (NewtonAt) from point to point of the curve at pressures
// (temperatures) stepped from a's towards the one asked, the step growing where a
// point is found and halved where none is, until the one asked is reached or the
// step falls below 1e-4 of the larger of it and the last point's (the curve ends
// at a critical point short of it). A pressure asked far below the curve's (a dew
// point at 1e-300 MPa) thus ends after a few halvings, not a thousand.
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
// curve: Lee-Kesler CO2-N2 0.8/0.2 has a dew curve that turns at 294 K and 11 MPa
// (the cricondentherm) and runs to its critical point near 274.6 K and 13.6 MPa
// through a maximum of 13.3038 MPa at 281.6 K and a minimum of 13.3022 MPa at
// 280.1 K; its dew point at 13.5 MPa lies at 275.37 K. A step is shortened where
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
        double chord[kGases + 2];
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
// (Bowers-Helgeson H2O-CO2 0.95/0.05, whose dew curve runs on to 421 C: the
// search from its start ends on one phase from 398 C on). The foothold is then
// sought by that search, as the temperature-given mode runs it, from 1 to 64 K
// away, within kFootholdBudget steps each: from 1 K on, since a branch of the
// curve that its start reaches only here and there lies on either side of TK
// within a kelvin or two (Kerrick-Jacobs H2O-CO2 0.7/0.3, dew points at 346 and
// 349 C from the start, 243 and 285 MPa, none at 347 and 348 C). The footholds
// it follows from are left in `footholds` (up to four). Where neither finds one,
// the engine's search is tried 128 and 256 K away: Kerrick-Jacobs H2O-CO2
// 0.7/0.3 has its dew points at 1,000 to 2,000 MPa from 383 to 417 C, where the
// engine's start ends on one phase at every temperature; from 393 C the search
// finds a foothold 64 K below (22.5 MPa at 329 C) and follows the curve up to
// 1,311 MPa, from 394 C none within 64 K.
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

// The gas code of a fluid's first gas, -1 where it has none.
int SingleGas(const BubbleDewCall& c)
{
    for (int i = 0; i < kGases; ++i)
        if (c.bulkGas[i] > 0.0) return i;
    return -1;
}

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
// end is not reached (Lee-Kesler CO2-CH4 0.3/0.7, bubble curve followed from
// 6.5 MPa at 221.6 K towards its critical end near 230 K: the misfit grows by
// 0.0196, 0.0189, 0.0176 and 0.0148 per kelvin, a turn some 11 K away). A
// curve whose pressure passes a maximum short of its end comes back
// (Peng-Robinson CO2-CH4-N2 0.8/0.15/0.05: 9.034 MPa at 12 C, 9 MPa again at
// 14.07 C).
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

// The temperatures at which registered models change their constants (see
// Register_Curve_Breaks), by fugacity function.
struct CurveBreaks {
    Fugacity_Function func;
    const double* TK;
    int n;
};
std::vector<CurveBreaks>& BreakRegistry()
{
    static std::vector<CurveBreaks> registry;
    return registry;
}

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

// The walk of FindOnCurve from its point `a` of the curve: steps along the curve,
// growing while the pressure approaches PMPa from one side, until it is crossed;
// then regula falsi (Illinois) inside the bracket. Where it meets a point that may
// lie on another branch than `a` (its first step moves the pressure away from
// PMPa, or the ends of the bracket lie on two branches), that point is left in
// `other` (when given); the last point it stepped to before the bracket, in `last`
// (when given). A first temperature T0 (when given) tells the walk which of two
// crossings within one step is the nearer.
// Misfit (ln of the pressure ratio) beyond which a bracket closed to the last
// digits of the temperature lies across a jump of the curve.
constexpr double kJumpMisfit = 0.01;
// Misfit (ln of the pressure ratio, ln 10) within which the curve is followed
// on beyond a point where it turns.
constexpr double kTurnReach = 2.302585092994046;
bool WalkAlong(const BubbleDewCall& c, CurvePoint a, double PMPa, CurvePoint* out, CurvePoint* other,
               CurvePoint* last, double T0 = 0.0)
{
    double ga = Misfit(a, PMPa);
    if (ga == 0.0) {
        *out = a;
        return true;
    }
    // Vapour pressures rise with the temperature: a curve point below the given
    // pressure lies at a lower temperature than the one sought.
    double dir = ga < 0.0 ? 1.0 : -1.0;
    double h = std::fmax(0.5, 0.02 * a.TK);
    bool turned = false;
    double gTurned = 0.0;   // the misfit where the walk turned
    CurvePoint b;
    double gb = 0.0;
    bool bracketed = false;
    bool havePrevious = false;   // the point the walk stepped to a from
    double TPrevious = 0.0, gPrevious = 0.0;
    bool acrossBreak = false;   // the next step goes over a change of the constants
    double resumeH = 0.0;       // the step taken up again beyond a change
    for (int n = 0; n < 100 && !bracketed; ++n) {
        double T = a.TK + dir * h;
        if (!(T > 1.0 && T < 1e4)) return false;
        // Where the model's constants change within the step, the walk steps
        // onto the last temperature before the change, then across it to the
        // first temperature beyond (`overBreak`), as the walks for a nearer
        // crossing do: the curve may jump there and cross the pressure within
        // a fraction of a kelvin beyond (Duan 1992 H2O-CO2 0.95/0.05, whose
        // bubble curve falls to 48.2 MPa at 218 C, rises to 60.4 MPa at
        // 221.9 C, jumps to 19.1 MPa at 222 C and crosses 20 MPa near
        // 222.25 C: a step from 192 to 240 C, both above 20 MPa, passed over
        // it, and the search from 100 C ended without a point).
        bool atBreak = false, overBreak = false;
        if (!acrossBreak) T = StepAtBreak(c, a.TK, T, dir, &atBreak, &overBreak);
        acrossBreak = false;
        const CurvePoint p = PressureFrom(c, T, a);
        const double g = p.found ? Misfit(p, PMPa) : 0.0;
        if (p.found && !(std::isfinite(g))) return false;
        // Where the substitution finds no point next to the change, on either
        // side, the step is taken over the change as it was.
        if (atBreak && !p.found) {
            acrossBreak = true;
            continue;
        }
        if (overBreak) {
            // Across the change the walk goes on from the first point beyond it.
            havePrevious = false;
            a = p;
            ga = g;
            if (ga == 0.0) {
                *out = a;
                return true;
            }
            if (last != nullptr) *last = a;
            // A short first step beyond the change finds a crossing right
            // there; the walk then goes on in the steps it took before.
            resumeH = h;
            h = 0.5;
            continue;
        }
        if (p.found && ((g <= 0.0) != (ga <= 0.0) || g == 0.0)) {
            b = p;
            gb = g;
            bracketed = true;
            break;
        }
        // The curve may cross the pressure and come back within one step where
        // it bends away from the line through the last two points, which
        // crosses it there: Duan 1992 H2O-CH4 0.9/0.1, whose dew curve rises
        // to a cricondentherm near 641.85 K and 32 MPa and whose constants
        // change at 643.15 K, crosses 30 MPa at 641.402 K; the step from
        // 640.09 K (27.9 MPa) lands at 643.29 K (29.2 MPa), on the curve of
        // the other constants. Halfway along such a step away from the first
        // temperature (where one is given) the curve is taken up from a; where
        // it crosses there, that is the bracket, and its crossing the nearer to
        // the first temperature. (Where the step's pressure moves away from the
        // given one, the walk turns back and finds that crossing itself.)
        // Towards it, the farther crossing is the nearer
        // (Peng-Robinson CO2-CH4-N2 0.8/0.15/0.05, bubble point at 9 MPa from
        // 30 C: 14.07 C past the curve's maximum of 9.034 MPa at 12 C, walked to
        // from -6.4 C over 10.09 C), and the walk goes on as it did.
        if (p.found && havePrevious && T0 > 0.0 && std::fabs(T - T0) > std::fabs(a.TK - T0) &&
            !((g <= 0.0) != (ga <= 0.0)) && std::fabs(g) <= std::fabs(ga)) {
            const double predicted = ga + (ga - gPrevious) / (a.TK - TPrevious) * (T - a.TK);
            if ((predicted <= 0.0) != (ga <= 0.0)) {
                const CurvePoint m = PressureFrom(c, 0.5 * (a.TK + T), a);
                const double gm = m.found ? Misfit(m, PMPa) : 0.0;
                if (m.found && std::isfinite(gm) && ((gm <= 0.0) != (ga <= 0.0) || gm == 0.0) &&
                    !(std::fabs(gm - ga) > 1.0)) {
                    b = m;
                    gb = gm;
                    bracketed = true;
                    break;
                }
            }
        }
        // A pressure that leaps away from the given one by more than a factor of e
        // in one step is no point of this curve: the substitution has reached
        // another branch of the model's equilibria (Peng-Robinson CO2-CH4-N2
        // 0.8/0.15/0.05 bubble curve, 4.88 MPa at 193.7 K: 48.4 MPa at 153.8 K,
        // where the curve has some 3 MPa).
        const bool leap = p.found && std::fabs(g) > std::fabs(ga) && std::fabs(g - ga) > 1.0;
        if (!p.found || leap) {
            h *= 0.25;
            // The curve does not go on beyond a in this direction: it turns there
            // (or ends at a critical point), and runs on from the turn towards its
            // critical point, within a factor of a few in pressure. Where a's
            // pressure lies farther from the given one, the curve has ended where
            // the model no longer finds both phases (C2H6-CO 0.66/0.34 bubble curve
            // at 27 K and 0.007 MPa, a bubble point asked at 12 MPa), and Newton's
            // method from there, at states where each of the model's evaluations
            // may take milliseconds, could only fail.
            if (h < 1e-6 * a.TK)
                return std::fabs(ga) <= kTurnReach &&
                       (NewtonTo(c, false, a.TK, PMPa, a, out) || TraceTo(c, false, a.TK, PMPa, a, out));
            continue;
        }
        if (std::fabs(g) > std::fabs(ga) && !turned) {
            // The pressure moves away from the given one: the curve runs the other way
            // here (past a pressure maximum). One turn is allowed.
            if (n == 0 && other != nullptr) *other = p;
            turned = true;
            gTurned = ga;
            dir = -dir;
            continue;
        }
        // Beyond the turn the curve's pressure may wander away from the given one
        // and come back (Duan 1992 H2O-CO2 0.95/0.05, bubble point at 70 MPa: from
        // 30.2 MPa at 619 K the curve rises to 33.0 MPa, falls to 31.2 and crosses
        // 70 MPa near 470 K); where it falls away by more than a factor of ten
        // beyond the turn, it runs off towards the end of the model's range
        // (C2H6-CO 0.66/0.34, bubble point at 12 MPa: from the curve's maximum of
        // 10.6 MPa near 265 K down to 0.007 MPa at 27 K).
        if (turned && std::fabs(g) > std::fabs(gTurned) + kTurnReach) return false;
        if (EndsShortOf(c, a, ga, p, g)) return false;
        havePrevious = true;
        TPrevious = a.TK;
        gPrevious = ga;
        a = p;
        ga = g;
        if (last != nullptr) *last = a;
        h *= 1.5;
        if (resumeH > 0.0 && !atBreak) {
            h = std::fmax(h, resumeH);
            resumeH = 0.0;
        }
    }
    if (!bracketed) return false;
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
        // crossing: Duan 1996 H2O-CH4 0.7/0.3, dew point at 70 MPa from 500 C,
        // where the substitution gives 43.99 MPa on one side of 573.02767 K and
        // 131.5 MPa on the other (the dew point at 70 MPa lies at 573.441 K).
        // Near a critical end the bracket may close on a step just short of the
        // pressure (Soave CH4-C2H6 0.6/0.4 at 7 MPa: 6.99929 MPa at 253.239 K),
        // from which the secant finds the point (253.28 K).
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

// The crossing of PMPa between the curve's points a and b (misfits ga and gb on
// two sides of 0) where Newton's method at PMPa finds none between them: the
// curve may have a minimum there, from which the pressure stepped from an end
// leads along the curve away from them, or rise nearly vertically, where neither
// that Newton's method nor the substitution converges (Duan 1992 H2O-CO2
// 0.95/0.05 at 70 MPa between 53.7 MPa at 386.39 K and 138.6 MPa at 383.86 K:
// down to 51.6 MPa at 385.15 K, then up through 70 MPa at 384.155 K at some
// 400 MPa/K). The interval is halved on the curve's pressure at fixed
// temperatures, each point by Newton's method from the end nearer to PMPa, down
// to the last digits of the temperature or to where Newton's method finds no
// point on the ends' branch; the end nearer to PMPa is the crossing where both
// ends then lie within kJumpMisfit of it (not on two sides of a jump), for the
// secant from the curve to settle.
bool CrossingByBisection(const BubbleDewCall& c, CurvePoint a, double ga, CurvePoint b, double gb, double PMPa,
                         CurvePoint* q, bool* jump = nullptr)
{
    for (int k = 0; k < 60 && std::fabs(b.TK - a.TK) > 1e-12 * a.TK; ++k) {
        const double T = 0.5 * (a.TK + b.TK);
        const CurvePoint& near = std::fabs(ga) < std::fabs(gb) ? a : b;
        CurvePoint m;
        if (!NewtonAt(c, true, T, 0.0, near, &m) || !SameBranch(c, near, m)) break;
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

// The next point at PMPa along the curve from its point p (at PMPa) towards T0:
// steps of the substitution from p, growing from 0.5 K, not beyond T0, until the
// pressure crosses PMPa again; then the crossing between the step's ends
// (CrossingBetween). A step whose misfit lies more than kBendMisfit from the line
// through the last two points is taken again a quarter as long: where the curve
// bends that sharply within a step, it may dip across PMPa and come back before
// the step's end (Duan 1992 H2O-CO2 0.95/0.05, whose bubble curve falls from
// 315 MPa at 105 C to 51.6 MPa at 112 C and rises to 113 MPa at 130 C: steps
// from 150.2 C to 121.4 C and 100 C lie above 57.32 MPa, which the curve
// crosses at 111.187 C). A step of kBendStep or less is taken as it is: the
// curve jumps where the model's constants change with the temperature. So is a
// step beyond the walk's reach (kBetweenReach) from a curve already moving away
// from PMPa, where a walk from a point at PMPa ends. False where the curve ends
// or T0 is reached first (`reached`, when given, tells which), or where the
// misfit goes beyond `reach`. From a point p of the curve that does not lie at
// PMPa (`atPressure` false), the first crossing from p, within the distance to
// T0 and the reach the caller gives.
bool NextCrossingTowards(const BubbleDewCall& c, const CurvePoint& p, double PMPa, double T0, CurvePoint* q,
                         bool atPressure = true, bool* reached = nullptr, double reach = HUGE_VAL)
{
    // From a point at PMPa, a curve whose pressure has moved a factor of four
    // away from PMPa is not followed on for a crossing beyond (a dew curve of
    // H2O-CO2 rising from 2 MPa towards its critical end at 100 MPa and more;
    // Duan 1992 H2O-CO2 0.95/0.05 beyond its bubble point at 150 MPa and 347 K,
    // rising to 2.2 GPa within 13 K). A walk from the first temperature is
    // bounded by its caller instead: the curve there may lie farther from PMPa
    // than that and still cross it on the way (the same fluid at 150 MPa from
    // 250 C, 32.6 MPa there, crosses 150 MPa at 383.717 K, nearer than the
    // point at 347.074 K).
    if (atPressure) reach = std::fmin(reach, kBetweenReach);
    constexpr double kBendMisfit = 0.1;
    constexpr double kBendStep = 0.05;
    const double dir = T0 > p.TK ? 1.0 : -1.0;
    CurvePoint a = p, previous;
    double ga = atPressure ? 0.0 : Misfit(p, PMPa), h = 0.5;
    bool retry = false;
    for (int n = 0; n < 200 && h >= 1e-3; ++n) {
        double T = (a.TK + dir * h - T0) * dir > 0.0 ? T0 : a.TK + dir * h;
        if (!(T > 1.0 && T < 1e4)) return false;   // the walk from T0 away from a point far above it
        // The walk steps onto the last temperature of the model's constants
        // before a change of them, then across the change to the first
        // temperature of the next ones (`overBreak`): where the curve jumps
        // there, the stretches on either side are walked to their ends, in
        // short steps from the change (Duan 1992 H2O-CO2 0.9/0.1, whose bubble
        // curve falls to 161.8 MPa at 221.9 C, jumps to 50.1 MPa at 222 C and
        // rises through 60 and 75 MPa within a kelvin: a step from 216 to
        // 224.9 C, both above 75 MPa, passed over it; its dew curve crosses
        // 20 MPa at 349.956 C, rises to 20.011 MPa at 350 C, where it jumps to
        // 19.74 MPa, and crosses again at 350.912 C).
        bool atBreak = false, overBreak = false;
        T = StepAtBreak(c, a.TK, T, dir, &atBreak, &overBreak);
        CurvePoint s;
        // Newton's method takes the step's point from a in a few evaluations where
        // the substitution creeps over dozens to hundreds of steps (near a jump
        // of the curve, a thousand), so that the walk from the first temperature
        // reaches a crossing some hundred kelvin away within its bound (Duan 1992
        // H2O-CO2 0.95/0.05, bubble point at 220 MPa from 250 C: 109.107 C, where
        // the walk spent its bound near the jump at 222 C and the secant's
        // 79.282 C stood). The walk back from a point at PMPa keeps the
        // substitution, whose points the crossings found there start from.
        // Near the curve's end the substitution creeps over hundreds of steps,
        // or runs out of them without a point: once what is left of the walk's
        // bound would not carry a substitution that finds no point, the walk
        // takes its points by Newton's method, and shortens the step where that
        // finds none, so that it reaches the last stretch of the curve (Duan
        // 1992 H2O-CO2 0.9/0.1, whose bubble curve rises from 50 MPa at 222 C
        // to 225 MPa at 231.4 C and ends: the walk from the crossing of 210 MPa
        // at 204.2 C spent its bound 0.2 K short of the crossing at 231.2 C).
        const bool creeping = curveStepsLeft >= 0 && curveStepsLeft < kCurveBudget;
        if (!((retry || !atPressure || creeping) && NewtonAt(c, true, T, 0.0, a, &s) && SameBranch(c, a, s)) &&
            !creeping)
            s = PressureFrom(c, T, a);
        retry = false;
        if (!s.found) {
            if (overBreak) return false;   // the curve ends at the change
            h *= 0.25;
            continue;
        }
        const double g = Misfit(s, PMPa);
        if (overBreak) {
            // No crossing lies between the two sides of the change: the curve
            // goes on from its first point beyond it.
            previous = CurvePoint{};
            a = s;
            ga = g;
            h = 0.5;
            continue;
        }
        if (ga != 0.0 && (g <= 0.0) != (ga <= 0.0)) {
            bool jump = false;
            CurvePoint beyond;
            if (CrossingBetween(c, a, ga, s, g, PMPa, q, &jump, &beyond)) return true;
            // No crossing found across a long step: the curve rises too steeply
            // there for Newton's method from the step's ends; a shorter step,
            // its point by Newton's method from a (where the substitution
            // creeps over a thousand steps).
            if (!jump && std::fabs(T - a.TK) > 0.01) {
                h = 0.25 * std::fabs(T - a.TK);
                retry = true;
                continue;
            }
            // A step whose ends lie across the pressure with no crossing
            // between them, where the halving closed in on two temperatures
            // next to each other with the curve's pressure on either side of
            // PMPa, or a step this short, steps over a jump of the curve (where
            // the model's constants change with the temperature: Duan 1992
            // H2O-CO2 0.95/0.05, whose bubble curve falls to 247.7 MPa at
            // 99.9 C and has 314.8 MPa at 100 C): the walk goes on beyond it.
            // Where Newton's method followed the curve on from s, beyond the
            // jump, to the pressure, that is the next crossing (Duan 1992
            // H2O-CO2 0.9/0.1, whose bubble curve falls to 161.8 MPa at
            // 221.9 C, jumps to 50.1 MPa at 222 C and rises through 60 MPa at
            // 222.42 C).
            if (beyond.found && (beyond.TK - T0) * dir <= 0.0) {
                *q = beyond;
                return true;
            }
            previous = CurvePoint{};
            a = s;
            ga = g;
            h = 0.5;
            continue;
        }
        if (previous.found && std::fabs(T - a.TK) > kBendStep) {
            const double gp = Misfit(previous, PMPa);
            const double line = ga + (ga - gp) / (a.TK - previous.TK) * (T - a.TK);
            const bool receding = std::fabs(ga) > std::fabs(gp) && std::fabs(g) > kBetweenReach && atPressure;
            if (!receding && !(std::fabs(g - line) <= kBendMisfit)) {
                h = 0.25 * std::fabs(T - a.TK);
                continue;
            }
        }
        if (T == T0) {
            if (reached != nullptr) *reached = true;
            return false;
        }
        if (std::fabs(g) > reach) return false;
        if (previous.found && std::fabs(g) > std::fabs(ga) &&
            EndsBeforeTurning(c, previous, Misfit(previous, PMPa), a, ga, s, g))
            return false;
        previous = a;
        a = s;
        ga = g;
        h *= 1.5;
    }
    return false;
}

// The bubble (dew) temperature at PMPa nearest to T0 along the curve: from the
// curve's pressure at T0 (or, where the model has none there, at the nearest
// temperature within half T0 on either side that has one, or, from a first
// temperature far below the triple points, at the lowest temperature above the
// highest of them that has one), steps along the
// curve, growing while the pressure approaches PMPa from one side, until it is
// crossed; then regula falsi (Illinois) inside the bracket. False where the curve
// ends (a critical point, the range of the model) before it reaches PMPa.
bool FindOnCurve(const BubbleDewCall& c, double T0, double PMPa, CurvePoint* out)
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
    // A first temperature so far above the critical points of the fluid's gases
    // that the scan stays above them all (twice the critical temperature of a
    // one-component fluid; Peng-Robinson CO2-CH4 0.9/0.1, bubble point at 5 MPa
    // from 500 C, where the curve ends near 285 K): the curve is taken down from
    // the highest of them.
    bool fromAbove = false;
    if (!a.found) {
        const double Tc = HighestCriticalPoint(c.bulkGas);
        if (Tc > 0.0 && T0 * (1.0 - kScanStep * kScan) > Tc)
            for (int k = 1; k <= kScan && !a.found; ++k) a = startPoint(Tc * (1.0 - kScanStep * k));
        fromAbove = a.found;
    }
    if (!a.found) return false;
    // A start on another branch of the model's equilibria than the curve (Lee-Kesler
    // CO2-CH4 0.5/0.5 at 249.17 K, 3 K below the bubble curve's critical end: a
    // split of two vapour-like phases of 125.9 and 146.9 cc/mol at 6.545 MPa, where
    // the curve has 8.54 MPa) sends the walk the wrong way, or leaves it a bracket
    // whose ends lie on the two branches. Where the walk finds no point, it goes
    // again from the point it met on the other branch.
    // A walk that went past a pressure maximum of the curve (the bubble curve of a
    // mixture near its critical end) and down along it may reach, and end on, a
    // liquid-liquid equilibrium at a temperature far below (Peng-Robinson
    // CO2-CH4-N2 0.8/0.15/0.05, bubble point at 9 MPa from 30 C: 161 K, where the
    // curve through the start at -6.4 C and 8.15 MPa reaches 9 MPa at 10.09 C):
    // that is no point of the liquid-vapour curve, and Newton's method follows the
    // curve from the start instead.
    CurvePoint other, last;
    bool liquidLiquid = false;
    if (WalkAlong(c, a, PMPa, out, &other, &last, T0)) {
        if (!LiquidLiquidAt(c, *out)) {
            // From a start taken up below the first temperature, the curve may
            // cross the pressure again between the point found and the first
            // temperature, nearer to it (the same mixture at 9 MPa from 1500 C:
            // 10.09 C from the start at 7 C, and 14.08 C past the curve's
            // maximum of 9.034 MPa at 12 C).
            CurvePoint q;
            if (fromAbove && !OneComponent(c) && NextCrossingTowards(c, *out, PMPa, T0, &q) &&
                std::fabs(q.TK - T0) < std::fabs(out->TK - T0) && !LiquidLiquidAt(c, q))
                *out = q;
            return true;
        }
        liquidLiquid = true;
    }
    if (other.found && WalkAlong(c, other, PMPa, out, nullptr, nullptr)) {
        if (!LiquidLiquidAt(c, *out)) return true;
        liquidLiquid = true;
    }
    // A curve that folds in temperature, as the walk steps it, may leave it a
    // bracket whose ends lie on two of its branches, or stop it where the curve
    // turns: Duan 1996 H2O-CO2 0.7/0.3, whose dew curve turns back at 573.245 K and
    // 48.5 MPa and forward again near 571.8 K and 120 MPa, has its dew point at
    // 50 MPa at 573.230 K, between points of 24.8 and 165.9 MPa; on Duan 1992, the
    // walk from 104.85 MPa at 607.4 K towards 10 MPa stops at 583.9 K, two folds
    // short of 551.886 K. There the curve is followed by Newton's method towards
    // the pressure (TraceTo, which holds the pressure or whichever unknown moves
    // most) from the start and from the point met on the other branch; of the
    // points found, the one nearest the first temperature. Where neither finds one,
    // from the last point the walk stepped to: a walk that crept towards a
    // cricondentherm may have spent the whole bound of the search on its way
    // (Redlich-Kwong-Chueh CO2-CH4-N2 0.8/0.15/0.05 dew point at 8 MPa from -40 C:
    // 30,000 steps to 7.86 MPa at 286.79 K, next to the turn beyond which the curve
    // comes back to 8 MPa at 286.559 K), so that trace has a bound of its own.
    // The curve is not followed over more than a factor of 1000 in pressure: the
    // folds it follows lie within a factor of ten or so of the pressure, and a
    // pressure asked some decades off the curve (a dew point at 1e-300 MPa on
    // Lee-Kesler, from 2.77 MPa at 0 C) is not reached through states where each
    // of the model's evaluations takes milliseconds (6 s before "No solution").
    auto traced = [&](const CurvePoint& from, int steps, CurvePoint* p) {
        if (!(std::fabs(Misfit(from, PMPa)) <= kCollapseLog)) return false;
        const CurveStepBound bound(steps);
        return TraceTo(c, false, from.TK, PMPa, from, p);
    };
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
    // nothing to follow the curve with: Duan 1996 H2O-CO2 0.7/0.3, dew point at
    // 70 MPa from 400 C, where the walk from 28.4 MPa at 565.4 K crept along the
    // curve for 30,000 steps, and from 150 C, where it crept from 184 to 258 C.
    // There each of the three follows the curve with a bound of its own (to
    // 572.196 K, the point found from 300 and 550 C).
    if (spent && !found)
        for (const CurvePoint* from : {&a, &other, &last})
            if (from->found) keepNearest(*from, kPressureTraceEvaluations);
    // Where the walk ended on a liquid-liquid split, the point Newton's method
    // found from the start is the first crossing of the pressure along the curve
    // from there; beyond it, towards the first temperature, the curve may cross
    // the pressure again, nearer to it (Peng-Robinson CO2-CH4-N2 0.8/0.15/0.05,
    // bubble point at 9 MPa from 30 C: 10.09 C from the start at -6.4 C, and
    // 14.07 C past the curve's maximum of 9.034 MPa at 12 C).
    if (found && liquidLiquid && (out->TK - a.TK) * (T0 - out->TK) > 0.0) {
        CurvePoint q;
        if (NextCrossingTowards(c, *out, PMPa, T0, &q) && std::fabs(q.TK - T0) < std::fabs(out->TK - T0)) *out = q;
    }
    if (found || !last.found || last.TK == a.TK) return found;
    // A curve whose pressure jumps where one of the model's phases changes from
    // one root of its isotherm to another: the curve followed from the walk's
    // start runs on beyond the jump on a branch that ends short of the pressure.
    // Duan 1992 H2O-CO2 0.9/0.1, bubble point at 50 MPa from 450 C: from 28.47 MPa
    // at 636.4 K, near the critical end, the curve followed down to 621.5 K has
    // 31.6 MPa there and ends, while the engine's own start at 620.15 K finds
    // 32.04 MPa, on the branch that reaches 50 MPa at 567.938 K. One step beyond
    // the walk's last point, in the direction it went, the engine's own start takes
    // the curve up again where it lies nearer the pressure, and the walk goes on
    // from there; where that walk finds no point either (at 100 MPa: no point of
    // the curve by substitution at 512.2 K, between 73.9 MPa at 527.1 K and
    // 182 MPa at 482.8 K), Newton's method follows the curve on from its last
    // point (to 517.971 K).
    // The branch that the engine's own start takes up may also lie across the
    // pressure from the walk's last point: the same fluid, bubble point at 30 MPa
    // from 150 or 400 C, where the walk creeps up the curve towards its critical
    // end (phases of 50.2 and 58.4 cc/mol at 349 C) and spends the whole bound of
    // the search at 622.2 K and 31.42 MPa; one step beyond, the engine's own
    // start finds 28.75 MPa at 634.6 K on the branch of phases of some 49 and
    // 71 cc/mol, which crosses 30 MPa at 628.476 K (the point found from 300 C).
    // The walk from there, back along that branch, finds the crossing. A walk
    // that spent the bound leaves the engine's own start a bound of its own.
    // The model's constants may change between ranges of temperature, and its
    // curve jump there more than once: Duan 1992 H2O-CO2 0.7/0.3, whose dew curve
    // has 28 MPa at 328 C, 104 to 109 MPa at 330 to 349 C and 146 to 191 MPa at
    // 350 to 354 C (none above), reaches 150 MPa at 350.4 C on its third
    // stretch. Where the walk from the point taken up beyond a jump ends short of
    // the pressure, the same is done beyond its end; a stretch too short for the
    // step is taken up half a kelvin beyond. Where the engine's own start finds
    // no point, the start pressures around Raoult's are tried (at 350.5 C:
    // 151.27 MPa).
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
        if (beyond.found && traced(beyond, kTraceEvaluations, out)) return true;
        // Where the walk spends what is left of the bound on a short stretch
        // (regula falsi on a bracket whose far end lies beyond its jump),
        // Newton's method follows the curve from the point taken up: Duan 1992
        // H2O-CO2 0.7/0.3, dew point at 150 MPa from 400 C, whose walk crept to
        // the end of the first stretch (601.4 K, 29.7 MPa) before it took up the
        // second and the third (151.29 MPa at 623.65 K, 0.12 K from the point).
        if (traced(fresh, kTraceEvaluations, out)) return true;
        if (!beyond.found || (beyond.TK - end.TK) * sense <= 0.0) return false;
        end = beyond;
    }
    return false;
}

// The first crossing of PMPa along the curve from its point a at the first
// temperature T0 towards `end` (NextCrossingTowards from T0, within the bound of
// the walk back), where it lies nearer to T0 than the point found at Tfound.
// The secant from the first temperature runs one way only (Redlich-Kwong-Chueh
// CO2-N2 0.8/0.2, whose bubble curve has a minimum of 8.29 MPa near -70 C: at
// 9 MPa from -60 C the secant ends at -101.88 C, where the curve crosses 9 MPa
// again at -19.08 C), and may end beyond a stretch of the curve whose pressure
// runs far from PMPa (Duan 1992 H2O-CO2 0.95/0.05, bubble point at 150 MPa from
// 150 C: 73.92 C, beyond the curve's rise to 3 GPa near 90 C, where the curve
// falls from 121.8 MPa at 150 C through 51.6 MPa at 112 C and crosses 150 MPa at
// 110.57 C). The walk goes past a maximum of the curve's pressure (the same
// fluid at 75 MPa from 150 C: 192.58 C, where the curve rises to 124.8 MPa near
// 144 C and crosses 75 MPa at 118.46 C). A fluid of one component has one point
// at each pressure.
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
        // towards its end instead (Duan 1996 H2O-CO2 0.7/0.3, dew point at 5 MPa
        // from 300 C: from 45.6 MPa there up the fold of the curve towards 1 GPa,
        // where the substitution finds no point near 613 K after thousands of
        // steps).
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
// the search along the curve found none: walked both ways within half T0
// (NextCrossingTowards from T0), as far as the curve's pressure stays within a
// factor of five of PMPa (Duan 1992 H2O-CO2 0.98/0.02, bubble point at 40 MPa
// from 350 C: the curve stays between 15 and 25 MPa down to 140 C, falls to
// 9.2 MPa at 112 C, a factor of 4.4 below, and crosses 40 MPa at 98.26 C). The
// walks start at T0 only where the curve's pressure there lies within a factor
// of four of PMPa. A fluid of one component has one curve without maxima.
constexpr double kPastMaximumReach = 1.6094379124341003;   // ln 5
bool PastAMaximum(const BubbleDewCall& c, double T0, double PMPa, CurvePoint* out)
{
    if (OneComponent(c)) return false;
    const CurvePoint a = PressureAt(c, T0, nullptr);
    if (!a.found || !(std::fabs(Misfit(a, PMPa)) <= kBetweenReach)) return false;
    bool found = false;
    for (double side : {-1.0, 1.0}) {
        CurvePoint q;
        const CurveStepBound bound(kBetweenSteps);
        if (NextCrossingTowards(c, a, PMPa, T0 * (1.0 + 0.5 * side), &q, false, nullptr, kPastMaximumReach) &&
            !LiquidLiquidAt(c, q) && (!found || std::fabs(q.TK - T0) < std::fabs(out->TK - T0))) {
            *out = q;
            found = true;
        }
    }
    return found;
}

// A crossing of PMPa by the curve between its point p (at PMPa) and T0, the
// nearest to T0: the walk along the curve from p towards T0
// (NextCrossingTowards), taken on from each crossing it finds, within a bound of
// its own. The secant from the first temperature may jump over a stretch of the
// curve that lies across the pressure: Duan 1992 H2O-CO2 0.95/0.05, whose bubble
// curve falls from 183 MPa at 110 C to 81.5 MPa at 120 C, rises to 124.5 MPa at
// 140 C and falls again, to 32.6 MPa at 250 C; at 100 MPa from 250 C the secant
// ended at 398.16 K, where 444.353 K lies nearer. So may a step of the walk from
// the first temperature. The walk runs over the whole distance to T0 (or to
// where the curve ends, or its pressure lies a factor of four from PMPa), since
// the curve may cross the pressure twice between p and T0: Duan 1992 H2O-CO2
// 0.9/0.1 at 150 MPa from 300 C, where the secant ends at 489.09 K, the curve
// dips to 139 MPa, jumps down to 50 MPa near 495 K and rises through 150 MPa
// again at 500.72 K, before a gap at 505 to 513 K.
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

// Whether the temperature-given search, as the engine runs it from its own start,
// gives back the pressure PMPa at TK (within 1e-6 of it). The shared state of
// the search under test is kept.
bool MapsBack(const BubbleDewCall& c, double TK, double PMPa)
{
    const SharedState kept(c.phaseX, c.phaseY);
    const CurvePoint p = StartPoint(c, TK);
    kept.Restore();
    return p.found && std::fabs(p.PMPa - PMPa) <= 1e-6 * PMPa;
}

// A fresh secant run from a point of the bubble (dew) curve: its K-factors, the
// temperature and pressure there, iterating the temperature or the pressure, its
// steps counted on from those already taken.
std::unique_ptr<Engine> RunFromCurve(const BubbleDewCall& c, const CurvePoint& at, bool temperatureIterated, double TK,
                                     double PMPa, int count)
{
    auto f = std::make_unique<Engine>(Kind::BubbleDew, c.func, c.EoS, c.phaseX, c.phaseY, c.bulkGas, c.bulkSalt);
    f->temperatureIterated = temperatureIterated;
    f->Th = TK;
    f->Ph = PMPa;
    f->Fgas = c.mode == 1 ? 1.0 : 0.0;
    for (int i = 0; i < kGases; ++i) Kgas[i] = at.K[i];
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = at.Ks[j];
    if (temperatureIterated)
        f->StartFrom(10.0, TK);
    else
        f->StartFrom(0.1, PMPa);
    f->CarryCount(count);
    f->Run();
    return f;
}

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

// Whether a bubble point at TK and PMPa is no edge of the two-phase region: its
// liquid splits there into phases other than the incipient vapour, with a
// negative tangent-plane distance (at an edge the incipient vapour's distance is 0
// and no trial's is below it). Lee-Kesler CO2-CH4 0.5/0.5 at -24 C has such a
// split of two vapour-like phases of 125.9 and 146.9 cc/mol at 6.542 MPa, whose
// "liquid" a liquid of 47.5 cc/mol undercuts; the bubble curve has 8.540 MPa there.
// Mixtures of gases only, above the triple points of all of them: below one the
// liquid is metastable anyway, and there a cubic fluid's liquid may split into two
// liquids as well (Peng-Robinson CO2-CH4 0.5/0.5, bubble point at 2 MPa and 171.1 K).
bool OffTheEdge(const BubbleDewCall& c, double TK, double PMPa)
{
    if (c.mode == 1 || ComponentCount(c.bulkGas, c.bulkSalt) < 2) return false;
    if (!(TK > HighestTriplePoint(c.bulkGas))) return false;
    for (int j = 0; j < kSalts; ++j)
        if (c.bulkSalt[j] > 0.0) return false;
    return LiquidSplitsAt(c, TK, PMPa);
}

// Whether the secant run f from the curve's point `at` confirms it: a solution
// within 1e-6 of its pressure (with the pressure given, of its temperature). Near
// a critical point the substitution that found `at` contracts so slowly that it
// stops short of the point (Lee-Kesler CO2-CH4-N2 0.8/0.15/0.05, bubble point at
// 10 C, 2 K below the curve's critical end: 10.1673697 MPa, where the secant and
// Newton's method on the model's equal fugacities give 10.1674039 MPa); there
// the point refined by Newton's method decides. The state of f is kept.
bool Confirms(const BubbleDewCall& c, const Engine& f, const CurvePoint& at, bool temperatureIterated)
{
    if (!f.SolvedNow() || OffTheEdge(c, f.Th, f.Ph)) return false;
    auto close = [&](const CurvePoint& p) {
        return temperatureIterated ? std::fabs(f.Th - p.TK) <= 1e-6 * p.TK
                                   : std::fabs(f.Ph - p.PMPa) <= 1e-6 * p.PMPa;
    };
    if (close(at)) return true;
    const SharedState kept(c.phaseX, c.phaseY);
    CurvePoint refined;
    const bool confirmed = NewtonAt(c, !temperatureIterated, f.Th, f.Ph, at, &refined) &&
                           Continues(c, at, refined) && close(refined);
    kept.Restore();
    return confirmed;
}

// The curve's point at TK followed by Newton's method (TraceTo) from its point
// `from`, within kFootholdTraceEvaluations evaluations of the phases. The points
// it finds near their foothold take one to two hundred (Redlich-Kwong-Chueh 115,
// Soave CO2-CH4 0.5/0.5 at -20 C 207); a dew curve that rises steeply through a
// fold in temperature takes more. Kerrick-Jacobs H2O-CO2 0.7/0.3 has its dew
// point at 31 MPa at 340 C and at 190 MPa at 342 C: the two-phase region of the
// fluid, above the dew curve (the fluid has no bubble point there), shrinks to
// ever higher pressures as the temperature rises, and the dew points at 364 to
// 404 C (540 to 1,706 MPa) lie on that curve between the points that the
// engine's own start finds at 362, 366, 376, 378, 382, 384 and 408 C; from a
// foothold at 336 C the point at 400 C (1,556 MPa) takes some 700.
bool TracedAt(const BubbleDewCall& c, double TK, const CurvePoint& from, CurvePoint* at)
{
    const CurveStepBound bound(WithinLeft(kFootholdTraceEvaluations));
    return TraceTo(c, true, TK, 0.0, from, at);
}

// The bubble or dew point search of one engine call, run to its first stop. With
// the pressure given, a stop that is no solution, or whose temperature does not
// map back to the given pressure through the temperature-given search, gives way
// to the point found along the curve from the first temperature, where there is
// one; otherwise that stop is reported as no solution.
std::unique_ptr<Engine> RunBubbleDew(const BubbleDewCall& c, int methode, double TK, double PMPa)
{
    std::unique_ptr<Engine> e = StartBubbleDew(c, methode, TK, PMPa);
    const double T0 = e->Th;
    if (methode == 1 && BeyondCriticalPoint(c, TK)) {
        // A one-component fluid has no two phases above its critical point: a
        // split found there is two roots of an equation taken far beyond its range
        // (Angus CO2 at 2000 C: 46.1 and 59.2 cc/mol at 701 MPa). Nothing is
        // searched (the secant from the start ran for a second or more, Angus CO2
        // at 1000 C through 235 steps to 1650 MPa, to find nothing).
        e->MarkBeyondRange();
        e->Run();
        return e;
    }
    e->giveUpCreeping = true;
    e->Run();
    // A bubble point whose liquid is not stable there is no edge of the two-phase
    // region: the other searches go on as from a stop without a solution.
    const bool unstable = e->SolvedNow() && OffTheEdge(c, e->Th, e->Ph);
    if (methode == 1) {
        if ((e->SolvedNow() && !unstable) || !(TK > 0.0) || !(TK <= 1e4)) return e;
        // The secant from the engine's start ended without two phases in
        // equilibrium: the point from other starts, where there is one.
        // The other start pressures first; where they find no point, or one that
        // the secant from it does not confirm (a liquid inside the two-phase
        // region has its own bubble point, CO2-N2 0.8/0.2 at 10 C on
        // Peng-Robinson: 8.35 MPa from the substitution, 8.31 MPa from the
        // secant, where the curve has 11.19 MPa), the curve followed from a
        // nearby temperature.
        const SharedState kept(c.phaseX, c.phaseY);
        {
            const CurveStepBound bound(kFallbackSteps);
            Footholds footholds;
            for (bool followed : {false, true}) {
                const CurvePoint at = followed ? FollowedTo(c, TK, &footholds) : LadderPoint(c, TK);
                if (!at.found) continue;
                auto f = RunFromCurve(c, at, false, TK, at.PMPa, e->Count());
                if (Confirms(c, *f, at, false)) return f;
            }
            // The substitution followed from a foothold may end at TK on another
            // branch of the model's equilibria (Redlich-Kwong-Chueh CO2-CH4 0.9/0.1,
            // bubble point at 18 C: 6.784 MPa from a foothold at 10 C, where the curve
            // through 17 and 19 C has 7.159 MPa): Newton's method follows the curve
            // itself from each foothold (TraceTo), through its folds in temperature
            // (Kerrick-Jacobs H2O-CO2 0.7/0.3, dew point at 400 C: 1,556 MPa from a
            // foothold at 336 C and 27 MPa, see TracedAt).
            // Then from the footholds' trails: within a kelvin or so of a critical
            // end, the substitution followed from a foothold may reach another
            // branch on its last step (Peng-Robinson CH4-C2H6 0.6/0.4, bubble point
            // at -21 C: from a foothold at -85 C through -53 and -41 C to 5.78 MPa
            // at -23 C, where the curve has 7.016 MPa), and the foothold lie beyond
            // the reach of Newton's method's bound: Newton's method follows the
            // curve from the last points of the substitution's path short of its
            // end (-41 C, to 7.05968 MPa at -21 C).
            const struct {
                const CurvePoint* at;
                int n;
            } origins[] = {{footholds.at, footholds.n}, {footholds.trail, footholds.trailN}};
            for (const auto& origin : origins) {
                for (int k = 0; k < origin.n; ++k) {
                    CurvePoint at;
                    if (!TracedAt(c, TK, origin.at[k], &at)) continue;
                    auto f = RunFromCurve(c, at, false, TK, at.PMPa, e->Count());
                    if (Confirms(c, *f, at, false)) return f;
                }
            }
        }
        kept.Restore();
        if (unstable) e->MarkUnstable();
        return e;
    }
    if (!(PMPa > 0.0) || !(PMPa <= 1e4)) return e;
    // The secant run from the point of the curve that `find` gives (within the
    // bound of the search along the curve), where it confirms that point; null
    // otherwise, the shared state left as it was.
    auto fromCurve = [&](auto find) -> std::unique_ptr<Engine> {
        const SharedState kept(c.phaseX, c.phaseY);
        CurvePoint at;
        bool found = false;
        {
            const CurveStepBound bound(kAlongCurveSteps);
            found = find(&at);
        }
        if (found) {
            auto f = RunFromCurve(c, at, true, at.TK, PMPa, e->Count());
            if (Confirms(c, *f, at, true)) return f;
        }
        kept.Restore();
        return nullptr;
    };
    // A crossing nearer to T0 than the point found: the nearest of those met by
    // the walk from the point found back towards T0 (NearerBetween), by the walk
    // from T0 towards the point found where the first ends short of T0, and by
    // the walk from T0 away from it within its distance (NearerFromT0).
    auto nearest = [&](const CurvePoint& found, CurvePoint* at) {
        bool nearer = false, reached = false;
        CurvePoint q;
        auto keep = [&](bool isNearer) {
            if (isNearer && (!nearer || std::fabs(q.TK - T0) < std::fabs(at->TK - T0))) {
                *at = q;
                nearer = true;
            }
        };
        keep(NearerBetween(c, T0, PMPa, found, &q, &reached));
        const CurvePoint a = PressureAt(c, T0, nullptr);
        if (!reached) keep(NearerFromT0(c, a, T0, PMPa, found.TK, found.TK, &q));
        const double reach = std::fabs(found.TK - T0);
        keep(NearerFromT0(c, a, T0, PMPa, found.TK > T0 ? T0 - reach : T0 + reach, found.TK, &q));
        return nearer;
    };
    if (e->SolvedNow() && !unstable && MapsBack(c, e->Th, PMPa)) {
        const CurvePoint found = StoppedAt(e->Th, PMPa);
        auto f = fromCurve([&](CurvePoint* at) { return nearest(found, at); });
        return f ? std::move(f) : std::move(e);
    }
    if (auto f = fromCurve([&](CurvePoint* at) {
            if (!FindOnCurve(c, T0, PMPa, at)) return false;
            CurvePoint q;
            if (nearest(*at, &q)) *at = q;
            return true;
        }))
        return f;
    // The search along the curve turns where the curve's pressure moves away
    // from PMPa, taking that for a maximum of a curve that lies beyond it; the
    // curve may also come back across PMPa past that maximum (Duan 1992 H2O-CO2
    // 0.95/0.05, bubble point at 20 MPa from 250 C: 32.6 MPa there, 39.5 MPa at
    // 230 C, then down to 19.1 MPa at 222 C, where the walk had turned towards
    // the curve's critical end near 350 C and said "No solution"). The curve is
    // walked from the first temperature both ways, each walk ending where its
    // pressure lies a factor of four from PMPa.
    if (auto f = fromCurve([&](CurvePoint* at) { return PastAMaximum(c, T0, PMPa, at); })) return f;
    if (e->SolvedNow()) e->MarkOffCurve();
    return e;
}

// A split of the bulk at TK and P in equilibrium (equal fugacities), found by
// successive substitution from the K-factors of `from`: the vapour amount
// fraction F from the Rachford-Rice equation sum z (K - 1) / (1 + F (K - 1)) = 0,
// x = z / (1 + F (K - 1)), y = K x, and K renewed from both phases' fugacity
// coefficients, until ln K settles. The bulk volume is (1 - F) VX + F VY.
struct Flash {
    bool found = false;
    double PMPa = 0.0, F = 0.0;
    double VX = 0.0, VY = 0.0;
    double K[kGases] = {0.0};
    double Ks[kSalts] = {0.0};
    double Volume() const { return (1.0 - F) * VX + F * VY; }
};

// Largest change of ln K in one step of a cycle of the K-factors that counts as
// settled (see FlashAt).
constexpr double kSettledCycle = 1e-10;

Flash FlashAt(const BubbleDewCall& c, double TK, double P, const double* K0, const double* Ks0)
{
    constexpr int kN = kGases + kSalts;
    constexpr int kSteps = 2000;
    Flash out;
    double z[kN], K[kN];
    for (int i = 0; i < kN; ++i) {
        z[i] = i < kGases ? c.bulkGas[i] : c.bulkSalt[i - kGases];
        K[i] = i < kGases ? K0[i] : Ks0[i - kGases];
        if (!(z[i] > 0.0)) z[i] = 0.0;
        if (z[i] > 0.0 && !(K[i] > 0.0 && std::isfinite(K[i]))) return out;
    }
    double F = 0.5;
    // K-factors that come back to values met before (kept at steps 1, 2, 4,
    // 8, ...) cycle and settle nowhere: a model whose coefficients jump between
    // two values of a fraction (Zudivi's CO2-CH4 0.9/0.1 at -30 C and 3.36 MPa,
    // where its interpolation parameter does) has no split there.
    double kept[kN] = {0.0};
    int keepAt = 1;
    for (int step = 0; step < kSteps; ++step) {
        // Rachford-Rice by bisection between the poles of its sum, where F may
        // lie a little outside 0 to 1 while K settles near an end of the split.
        double Kmin = HUGE_VAL, Kmax = 0.0;
        for (int i = 0; i < kN; ++i)
            if (z[i] > 0.0) {
                Kmin = std::fmin(Kmin, K[i]);
                Kmax = std::fmax(Kmax, K[i]);
            }
        if (!(Kmin < 1.0 && Kmax > 1.0)) return out;
        double lo = 1.0 / (1.0 - Kmax), hi = 1.0 / (1.0 - Kmin);
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (mid == lo || mid == hi) break;
            double g = 0.0;
            for (int i = 0; i < kN; ++i)
                if (z[i] > 0.0) g += z[i] * (K[i] - 1.0) / (1.0 + mid * (K[i] - 1.0));
            (g > 0.0 ? lo : hi) = mid;
        }
        F = 0.5 * (lo + hi);
        double x[kN] = {0.0}, y[kN] = {0.0}, xs = 0.0, ys = 0.0;
        for (int i = 0; i < kN; ++i) {
            if (!(z[i] > 0.0)) continue;
            x[i] = z[i] / (1.0 + F * (K[i] - 1.0));
            y[i] = K[i] * x[i];
            xs += x[i];
            ys += y[i];
        }
        for (int i = 0; i < kN; ++i) {
            x[i] /= xs;
            y[i] /= ys;
        }
        const double VX = c.func(c.EoS, c.phaseX, x, x + kGases, TK, P);
        const double VY = c.func(c.EoS, c.phaseY, y, y + kGases, TK, P);
        if (!(VX > 0.0 && VY > 0.0)) return out;
        New_Kfactors(c.phaseX, c.phaseY);
        double change = 0.0, split = 0.0;
        for (int i = 0; i < kN; ++i) {
            if (!(z[i] > 0.0)) continue;
            const double Knew = i < kGases ? Kgas[i] : Ksalt[i - kGases];
            if (!(Knew > 0.0 && std::isfinite(Knew))) return out;
            change = std::fmax(change, std::fabs(std::log(Knew / K[i])));
            split = std::fmax(split, std::fabs(std::log(Knew)));
            K[i] = Knew;
        }
        // K-factors that cycle within the rounding of the model's fugacities
        // have settled: Duan 1996 H2O-CO2-CH4 0.8/0.15/0.05 at 300 C and
        // 27.95 MPa comes back to the K-factors of its 64th step at its 70th,
        // each step changing them by 2e-13.
        const bool cycled = step > keepAt / 2 && std::equal(K, K + kN, kept);
        if (cycled && !(change < kSettledCycle)) return out;
        if (step == keepAt) {
            std::copy(K, K + kN, kept);
            keepAt *= 2;
        }
        // Phases that merge into one are no split.
        if (split < 1e-4) return out;
        if (change < 1e-13 || cycled) {
            out.found = VY > VX;
            out.PMPa = P;
            out.F = F;
            out.VX = VX;
            out.VY = VY;
            for (int i = 0; i < kGases; ++i) out.K[i] = z[i] > 0.0 ? K[i] : 1.0;
            for (int j = 0; j < kSalts; ++j) out.Ks[j] = z[kGases + j] > 0.0 ? K[kGases + j] : 1.0;
            return out;
        }
    }
    return out;
}

// One end of the two-phase stretch of a mixture's isotherm: its bubble point
// (mode 0: the liquid has the bulk composition, a vapour fraction of 0) or its
// dew point (mode 1: the vapour has it, a vapour fraction of 1), as the
// temperature-given search finds it, with the K-factors and both phases' molar
// volumes there.
Flash SplitEndAt(BubbleDewCall c, int mode, double TK)
{
    Flash end;
    c.mode = mode;
    const std::unique_ptr<Engine> e = RunBubbleDew(c, 1, TK, 0.0);
    if (!e->SolvedNow()) return end;
    Lvequil::Result r = e->Value();
    end.PMPa = r.PMPa;
    end.F = mode == 1 ? 1.0 : 0.0;
    for (int i = 0; i < kGases; ++i)
        end.K[i] = r.liquid.gas[i] > 0.0 && r.vapour.gas[i] > 0.0 ? r.vapour.gas[i] / r.liquid.gas[i] : 1.0;
    for (int j = 0; j < kSalts; ++j)
        end.Ks[j] = r.liquid.salt[j] > 0.0 && r.vapour.salt[j] > 0.0 ? r.vapour.salt[j] / r.liquid.salt[j] : 1.0;
    // The phases again at the point: the searches that confirm a point leave
    // the slots at states of their own.
    end.VX = c.func(c.EoS, c.phaseX, r.liquid.gas, r.liquid.salt, TK, r.PMPa);
    end.VY = c.func(c.EoS, c.phaseY, r.vapour.gas, r.vapour.salt, TK, r.PMPa);
    end.found = end.VX > 0.0 && end.VY > end.VX;
    return end;
}

// The split at fixed volume run from a start of given pressure, K-factors and
// vapour amount fraction.
std::unique_ptr<Engine> RunSplitFrom(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                                     const double* bulk_salt, double Vbulk, double Tlv, double P, const double* K,
                                     const double* Ks, double F, double VY, int count)
{
    auto f = std::make_unique<Engine>(Kind::FixedVolume, func, EoS, phaseX, phaseY, bulk_gas, bulk_salt);
    f->Vbulk = Vbulk;
    f->Th = Tlv;
    f->Ph = P;
    for (int i = 0; i < kGases; ++i) Kgas[i] = K[i];
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = Ks[j];
    f->frac = F;
    f->Fvol = F * VY / Vbulk;
    f->Split(f->frac, false);
    f->NormaliseStart();
    f->SecantStart(0.1, P);
    f->CarryCount(count);
    f->Run();
    return f;
}

// The flash whose bulk volume is Vbulk, between the split a (a bulk volume
// above Vbulk, the lower pressure) and the split b (below it): regula falsi
// (Illinois) in ln P, each flash from the K-factors of the nearer end of the
// bracket, and from the other where that one finds no split.
Flash FlashAtVolume(const BubbleDewCall& c, double TK, double Vbulk, Flash a, Flash b)
{
    double fa = std::log(a.Volume() / Vbulk), fb = std::log(b.Volume() / Vbulk);
    int side = 0;
    for (int it = 0; it < 100; ++it) {
        const double la = std::log(a.PMPa), lb = std::log(b.PMPa);
        double l = lb - fb * (lb - la) / (fb - fa);
        if (!(l > std::fmin(la, lb) && l < std::fmax(la, lb))) l = 0.5 * (la + lb);
        const double P = std::exp(l);
        const bool nearA = std::fabs(l - la) < std::fabs(l - lb);
        const Flash& near = nearA ? a : b;
        const Flash& far = nearA ? b : a;
        Flash m = FlashAt(c, TK, P, near.K, near.Ks);
        if (!m.found) m = FlashAt(c, TK, P, far.K, far.Ks);
        if (!m.found) return Flash{};
        const double fm = std::log(m.Volume() / Vbulk);
        if (std::fabs(fm) < 1e-12 || std::fabs(lb - la) < 1e-13) return m;
        if (fm > 0.0) {
            a = m;
            fa = fm;
            if (side == 1) fb *= 0.5;
            side = 1;
        } else {
            b = m;
            fb = fm;
            if (side == -1) fa *= 0.5;
            side = -1;
        }
    }
    return Flash{};
}

// The split of a mixture at fixed volume where the secant from the typed start
// finds none (CO2-CH4 0.9/0.1 at 0 C and 100 cc/mol on Soave, from 3 MPa: the
// trivial split at 7.73 MPa, where the model splits at 5.13462 MPa). At TK the
// mixture splits from its dew pressure, where the vapour of the bulk
// composition has the bulk volume, up to its bubble pressure, where the liquid
// has it: a bulk volume between those two has one split, at a pressure between
// them. Where the bubble curve has no point at TK (H2O-CO2 0.7/0.3 at 250 C on
// Duan 1992: the liquid takes up no more than part of the CO2 at any
// pressure), the stretch goes on upwards, and the split whose bulk volume lies
// below Vbulk is sought by doubling the pressure from the dew point's, each
// flash from the last, in shorter steps where a step finds no split (past the
// upper of two dew points, between the critical temperature and the
// cricondentherm); where Vbulk lies above the dew point's vapour, the dew point
// may be the upper of two, and the split above Vbulk is sought by halving the
// pressure. The split is found by flashes (FlashAtVolume), and the secant of
// the split at fixed volume is run from it, so that the split reported is the
// secant's own. Null where the volume lies outside the stretch, the dew point
// is not found (above the cricondentherm), or the flashes or the secant do not
// end on a split within it.
std::unique_ptr<Engine> SplitBetweenEnds(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                         const double* bulk_gas, const double* bulk_salt, double Vbulk, double Tlv,
                                         int count)
{
    const BubbleDewCall c{func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, 0};
    // The dew point first: without one (above the cricondentherm) there is no
    // split, and the bubble point's search, as slow as a search that finds
    // nothing is (half a second on Lee-Kesler), is not run.
    const Flash dew = SplitEndAt(c, 1, Tlv);
    if (!dew.found) return nullptr;
    const Flash bubble = SplitEndAt(c, 0, Tlv);
    if (bubble.found && !(bubble.VX < Vbulk && Vbulk < dew.VY && dew.PMPa < bubble.PMPa)) return nullptr;
    // The split is sought between a (a bulk volume above Vbulk) and b (below it).
    Flash a = dew, b = bubble;
    double lowest = dew.PMPa, highest = bubble.PMPa;   // the stretch the split must lie in
    // A step that finds no split has left the two-phase stretch (past the upper
    // dew point, where the isotherm has two, between the critical temperature
    // and the cricondentherm): the steps from the last split found shrink.
    auto step = [&](Flash& from, double factor, bool up, Flash* passed) {
        for (;;) {
            const double P = factor * from.PMPa;
            // Beyond 10 GPa no model of the package describes a fluid.
            if (!(P > 0.0 && P <= 1e4)) return false;
            const Flash m = FlashAt(c, Tlv, P, from.K, from.Ks);
            if (!m.found) {
                factor = std::sqrt(factor);
                if (std::fabs(std::log(factor)) < std::log(1.01)) return false;
            } else if (up ? m.Volume() < Vbulk : m.Volume() > Vbulk) {
                *passed = m;
                return true;
            } else {
                from = m;
            }
        }
    };
    if (!bubble.found && Vbulk < dew.VY) {
        if (!step(a, 2.0, true, &b)) return nullptr;
        highest = b.PMPa;
    } else if (!bubble.found) {
        // A bulk volume above the dew point's vapour where the isotherm has no
        // bubble point: the dew point found may be the upper of two (H2O-CO2
        // 0.7/0.3 at 300 C on Bowers-Helgeson: 82.92 MPa and 34.86 cc/mol, where
        // 60 cc/mol splits at 34.57 MPa), and the split lies below it.
        b = dew;
        if (!step(b, 0.5, false, &a)) return nullptr;
        lowest = a.PMPa;
        highest = dew.PMPa;
    }
    const Flash m = FlashAtVolume(c, Tlv, Vbulk, a, b);
    if (!m.found) return nullptr;
    auto f = RunSplitFrom(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, m.PMPa, m.K, m.Ks, m.F, m.VY,
                          count);
    if (f->SolvedNow() && f->Ph >= lowest * (1.0 - 1e-6) && f->Ph <= highest * (1.0 + 1e-6)) return f;
    return nullptr;
}

// The split of a pure fluid at fixed volume from its saturation point at TK
// (successive substitution from the engine's start, or from Wilson's K-factors
// at start pressures around the Raoult pressure), with the vapour fraction from
// the lever rule on the saturated volumes. Null where there is no saturation
// point, the volume lies outside the two saturated ones, or the secant from
// there ends on no split.
std::unique_ptr<Engine> SplitFromSaturation(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                            const double* bulk_gas, const double* bulk_salt, double Vbulk, double Tlv,
                                            int count)
{
    const BubbleDewCall c{func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, 0};
    CurvePoint at;
    {
        const CurveStepBound bound(kFallbackSteps);
        at = PressureAt(c, Tlv, nullptr);
        if (!at.found) at = LadderPoint(c, Tlv);
    }
    const double VX = Molar_Volume[phaseX], VY = Molar_Volume[phaseY];
    // The lever rule on the saturated volumes: the vapour's amount fraction.
    const double F = (Vbulk - VX) / (VY - VX);
    if (!(at.found && F > 0.0 && F < 1.0)) return nullptr;
    auto f = RunSplitFrom(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, at.PMPa, at.K, at.Ks, F, VY,
                          count);
    return f->SolvedNow() ? std::move(f) : nullptr;
}

// A split at fixed bulk volume set up and run to its first stop.
std::unique_ptr<Engine> RunLiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                  const double* bulk_gas, const double* bulk_salt, double Vbulk,
                                  double Tlv, double Pfirst, double Fvap)
{
    auto e = std::make_unique<Engine>(Kind::FixedVolume, func, EoS, phaseX, phaseY, bulk_gas, bulk_salt);
    e->Vbulk = Vbulk;
    e->Th = Tlv;
    e->Ph = Pfirst;
    K_Wilson(Tlv, Pfirst);
    e->Fvol = Fvap;
    e->frac = e->Fvol;
    e->Split(e->frac, false);
    e->NormaliseStart();
    e->SecantStart(0.1, Pfirst);
    const int components = ComponentCount(bulk_gas, bulk_salt);
    if (!(Tlv > 0.0) || !(Tlv <= 1e4) || !(Vbulk > 0.0) || components < 1) {
        e->Run();
        return e;
    }
    if (components == 1) e->stepLimit = kPureSplitSteps;
    e->Run();
    e->stepLimit = 0;
    if (e->SolvedNow()) return e;
    // The secant found no split: the one from the saturation point (a pure
    // fluid) or between the ends of the isotherm's two-phase stretch (a
    // mixture), where there is one.
    const SharedState kept(phaseX, phaseY);
    auto f = components == 1
                 ? SplitFromSaturation(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, e->Count())
                 : SplitBetweenEnds(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, e->Count());
    if (f) return f;
    kept.Restore();
    return e;
}

bool Accepted(Fugacity_Function func, int phaseX, int phaseY)
{
    return func != nullptr && ValidSlot(phaseX) && ValidSlot(phaseY);
}

// The phase slots' records and the K-factors as a program has them before its
// first equilibrium. A model callback that finds no volume for a phase stores no
// coefficients, and the K-factors are then formed from whatever the records
// hold: without this, a second search in one run (the solver called again, as
// the tests do) went from the records of the first and could end elsewhere
// (Duan 1992 H2O-CO2 0.95/0.05, bubble point at 70 MPa from 100 C, asked again,
// ended at another of the curve's crossings of 70 MPa).
void FreshRecords(int phaseX, int phaseY)
{
    for (const int slot : {phaseX, phaseY}) {
        Molar_Volume[slot] = 0.0;
        for (Gas* g : gasRecord) g->Coefficient[slot] = g->Fugacity[slot] = 0.0;
        for (Salt* t : saltRecord) t->Coefficient[slot] = t->Fugacity[slot] = 0.0;
    }
    std::fill(Kgas, Kgas + kGases, 1.0);
    std::fill(Ksalt, Ksalt + kSalts, 1.0);
}

// The value of the search as it stands.
Lvequil::Result Engine::Value() const
{
    Lvequil::Result r;
    r.status = solved ? Lvequil::Status::Solved
                      : (stopped_ ? Lvequil::Status::NoSolution : Lvequil::Status::BudgetSpent);
    r.TK = Th;
    r.PMPa = Ph;
    r.iterate = result;
    r.volumeFractionVapour = Fvol;
    r.zeroFunction = fhigh_;
    r.iterations = amount_;
    Fill(&r.liquid, xgas_, xsalt_, phaseX_);
    Fill(&r.vapour, ygas_, ysalt_, phaseY_);
    r.fixedVolume = kind_ == Kind::FixedVolume;
    r.dew = Fgas == 1.0;
    r.temperatureIterated = temperatureIterated;
    r.stopped = stopped_;
    if (stopped_) r.findingCount = Findings(r.findings);
    return r;
}

void Engine::TypedComposition(const double* gas, const double* salt)
{
    const bool liquid = kind_ == Kind::FixedVolume || Fgas == 1.0;
    double* into = liquid ? xgas_ : ygas_;
    double* intoSalt = liquid ? xsalt_ : ysalt_;
    for (int k = 0; k < kGases; ++k)
        if (bulkGas_[k] > 0.0) into[k] = gas[k];
    for (int k = 0; k < kSalts; ++k)
        if (bulkSalt_[k] > 0.0) intoSalt[k] = salt[k];
}

bool Engine::VapourFromMassBalance(double fraction)
{
    frac = fraction;
    double gas[kGases];
    double salt[kSalts];
    bool finite = frac != 0.0;
    for (int i = 0; i < kGases && finite; ++i) {
        gas[i] = (bulkGas_[i] - (1.0 - frac) * xgas_[i]) / frac;
        finite = std::isfinite(gas[i]);
    }
    for (int j = 0; j < kSalts && finite; ++j) {
        salt[j] = (bulkSalt_[j] - (1.0 - frac) * xsalt_[j]) / frac;
        finite = std::isfinite(salt[j]);
    }
    // Without vapour the balance says nothing about its composition.
    if (!finite) return false;
    for (int i = 0; i < kGases; ++i) ygas_[i] = gas[i];
    for (int j = 0; j < kSalts; ++j) ysalt_[j] = salt[j];
    return true;
}

// New start from typed values: evaluate both phases there, renew the K-factors
// and split again; the zero function is summed component by component while
// the sums of the last step stay as they were. Then the search runs again.
void Engine::Restart(double start, double precision)
{
    const double F = kind_ == Kind::FixedVolume ? frac : Fgas;
    result = start;
    leftRange_ = false;
    offCurve_ = false;
    pinned_ = false;
    exits_ = 0;
    SetIterate();
    Evaluate();
    // A typed start at which the fluid has a single state: probe around it.
    origin_ = result;
    retreats_ = 0;
    resultTwoPhase_ = !OneState();
    probes_ = resultTwoPhase_ ? 0 : 1;
    next_ = resultTwoPhase_ ? Next::Secant : Next::Probe;
    StartProbing();
    fhigh_ = 0.0;
    for (int i = 0; i < kGases; ++i) {
        SplitOne(Kgas[i], bulkGas_[i], F, &xgas_[i], &ygas_[i]);
        fhigh_ += xgas_[i];
        fhigh_ -= ygas_[i];
    }
    for (int j = 0; j < kSalts; ++j) {
        SplitOne(Ksalt[j], bulkSalt_[j], F, &xsalt_[j], &ysalt_[j]);
        fhigh_ += xsalt_[j];
        fhigh_ -= ysalt_[j];
    }
    precision_ = precision;
    Run();
    Polish();
}

}  // namespace Lvengine

namespace Lvequil {

using Lvengine::Engine;

Search::Search() = default;
Search::Search(std::unique_ptr<Engine> engine) : engine_(std::move(engine))
{
    if (engine_) value_ = engine_->Value();
}
Search::Search(Search&&) noexcept = default;
Search& Search::operator=(Search&&) noexcept = default;
Search::~Search() = default;

void Search::TypedComposition(const double* gas, const double* salt)
{
    if (engine_) engine_->TypedComposition(gas, salt);
}

bool Search::VapourFromMassBalance(double fraction)
{
    return !engine_ || engine_->VapourFromMassBalance(fraction);
}

const Result& Search::Restart(double start, double precision)
{
    if (engine_) {
        engine_->Restart(start, precision);
        value_ = engine_->Value();
    }
    return value_;
}

const Result& Search::Accept()
{
    Lvengine::solutionFound = false;
    if (engine_) {
        engine_->Conclude();
        Lvengine::solutionFound = engine_->solved;
        value_ = engine_->Value();
        engine_.reset();
    }
    return value_;
}

Search Start_BubbleDew(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                       const double* bulk_gas, const double* bulk_salt, double TK, double PMPa, int mode)
{
    Lvengine::solutionFound = false;
    if (!Lvengine::Accepted(func, phaseX, phaseY) || (methode != 0 && methode != 1)) return Search();
    Lvengine::FreshRecords(phaseX, phaseY);
    const Lvengine::BubbleDewCall c{func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, mode};
    std::unique_ptr<Engine> e = Lvengine::RunBubbleDew(c, methode, TK, PMPa);
    e->Polish();
    return Search(std::move(e));
}

Search Start_LiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                    const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap)
{
    Lvengine::solutionFound = false;
    if (!Lvengine::Accepted(func, phaseX, phaseY)) return Search();
    Lvengine::FreshRecords(phaseX, phaseY);
    std::unique_ptr<Engine> e =
        Lvengine::RunLiqVap(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, Pfirst, Fvap);
    e->Polish();
    return Search(std::move(e));
}

Result Solve_BubbleDew(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                       const double* bulk_gas, const double* bulk_salt, double TK, double PMPa,
                       int mode)
{
    return Start_BubbleDew(func, methode, EoS, phaseX, phaseY, bulk_gas, bulk_salt, TK, PMPa, mode).Accept();
}

Result Solve_LiqVap(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                    const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap)
{
    return Start_LiqVap(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, Pfirst, Fvap).Accept();
}

bool Register_Curve_Breaks(Fugacity_Function func, const double* TK, int n)
{
    Lvengine::BreakRegistry().push_back(Lvengine::CurveBreaks{func, TK, n});
    return true;
}

bool Solution_Found() { return Lvengine::solutionFound; }

}  // namespace Lvequil
