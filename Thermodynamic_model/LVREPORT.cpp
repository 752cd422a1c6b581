// The value of a search and the public entry points: the checks of a stop, the
// result with both phases, the restart from typed values, the records written
// once from the value, and the searches the programs call (Lvequil).

#include "Thermodynamic_model/LVENGINE.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Lvengine {

// Whether the last engine call ended at a solution.
bool solutionFound = false;

void Engine::WriteBack() const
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

// What the checks of the stop find, in the order a report gives them: each
// reason that the stop is no solution, and the warnings.
int Engine::Findings(Lvequil::Finding* out) const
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
    // A stop where the model has no volume for a phase (a failed search, or a
    // root of the equation that is not positive) is no state of the fluid:
    // that phase's fractions and fugacities are no values of a phase, and the
    // sums and fugacities compared below say nothing of it.
    const bool volumes = PhaseVolumes();
    if (!volumes && result > 0.0) noSolution(F::PhaseOffState);
    if (kind_ == Kind::FixedVolume) {
        if (noPhaseVolume_) note(F::NoPhaseVolumeWarning);
        if (Fvol <= 0.0 || Fvol >= 1.0)
            noSolution(F::FractionOutside);
        else if (Molar_Volume[phaseX_] > Vbulk)
            note(F::ReversedWarning);
    }
    if (volumes && SumsMissOne()) noSolution(kind_ == Kind::FixedVolume ? F::SumsMissOneSplit : F::SumsMissOne);
    if (volumes && !SumsMissOne() && FugacitiesDiffer()) noSolution(F::FugacitiesDiffer);
    if (fixedOutside_) noSolution(temperatureIterated ? F::PressureBeyondRange : F::TemperatureBeyondRange);
    if (leftRange_) noSolution(temperatureIterated ? F::TemperatureLeftRange : F::PressureLeftRange);
    if (volumes && Trivial() && result > 0.0)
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
    // A stop at the edge of the range in which the model has both phases is no
    // equilibrium of the model. Where no finding above has said so, this one
    // does; with the pressure given the search along the curve has found no
    // point either.
    if (kind_ == Kind::BubbleDew && (!volumes || pinned_) && !said)
        noSolution(temperatureIterated ? offCurve : F::PressureLeftRange);
    // Without a volume of each phase there are no two states to compare.
    if (!volumes) return n;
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

void Engine::Fill(Lvequil::Phase* p, const double* gas, const double* salt, int ph) const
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

// The value of the search as it stands.
Lvequil::Result Engine::Value() const
{
    Lvequil::Result r;
    // A stop is judged as it stands, before as after it is accepted.
    r.status = SolvedNow() ? Lvequil::Status::Solved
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
    Lvequil::Verify(func_, EoS_, phaseX_, phaseY_, bulkGas_, bulkSalt_, &r);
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
        value_ = engine_->Value();
        Lvengine::solutionFound = value_.Solved();
        engine_.reset();
    }
    return value_;
}

Search Start_BubbleDew(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                       const double* bulk_gas, const double* bulk_salt, double TK, double PMPa, int mode,
                       const Two_Phases& twoPhases)
{
    Lvengine::solutionFound = false;
    if (!Lvengine::Accepted(func, phaseX, phaseY) || (methode != 0 && methode != 1)) return Search();
    Lvengine::FreshRecords(phaseX, phaseY);
    const Lvengine::BubbleDewCall c{func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, mode, &twoPhases};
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
                       int mode, const Two_Phases& twoPhases)
{
    return Start_BubbleDew(func, methode, EoS, phaseX, phaseY, bulk_gas, bulk_salt, TK, PMPa, mode, twoPhases)
        .Accept();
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

bool Register_Range(Fugacity_Function func, double TK, double PMPa)
{
    for (Lvengine::ModelRange& r : Lvengine::RangeRegistry())
        if (r.func == func) {
            r.TK = TK;
            r.PMPa = PMPa;
            return true;
        }
    Lvengine::RangeRegistry().push_back(Lvengine::ModelRange{func, TK, PMPa});
    return true;
}

bool Verify(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
            const double* bulk_salt, Result* r)
{
    using Lvengine::kGases;
    using Lvengine::kSalts;
    if (!r->Solved()) return false;
    const auto near = [](double a, double b, double tolerance) {
        return std::fabs(a - b) <= tolerance * std::fmax(std::fabs(a), std::fabs(b));
    };
    // The model has both phases at the reported state: a liquid and a vapour
    // volume at its temperature and pressure, from the reported compositions.
    bool atState = true;
    if (Lvengine::Accepted(func, phaseX, phaseY)) {
        const Lvengine::SharedState kept(phaseX, phaseY);
        double x[kGases], y[kGases], xs[kSalts], ys[kSalts];
        std::copy(r->liquid.gas, r->liquid.gas + kGases, x);
        std::copy(r->vapour.gas, r->vapour.gas + kGases, y);
        std::copy(r->liquid.salt, r->liquid.salt + kSalts, xs);
        std::copy(r->vapour.salt, r->vapour.salt + kSalts, ys);
        const double VX = func(EoS, phaseX, x, xs, r->TK, r->PMPa);
        const double VY = func(EoS, phaseY, y, ys, r->TK, r->PMPa);
        atState = VX > 0.0 && VY > 0.0 && std::isfinite(VX) && std::isfinite(VY);
        kept.Restore();
    }
    atState = atState && r->liquid.volume > 0.0 && r->vapour.volume > 0.0;
    // Equal fugacities of every component of the bulk in the two phases.
    bool equal = true;
    for (int i = 0; i < kGases; ++i)
        if (bulk_gas[i] > 0.0) equal = equal && near(r->liquid.fugacity[i], r->vapour.fugacity[i], 1e-3);
    for (int j = 0; j < kSalts; ++j)
        if (bulk_salt[j] > 0.0) equal = equal && near(r->liquid.saltFugacity[j], r->vapour.saltFugacity[j], 1e-3);
    // Two distinct phases: not one molar volume, nor for a mixture one volume
    // and composition within 1 % and 1e-4.
    bool sameComposition = true;
    for (int i = 0; i < kGases; ++i)
        if (bulk_gas[i] > 0.0 && !(std::fabs(r->liquid.gas[i] - r->vapour.gas[i]) <= 1e-4)) sameComposition = false;
    for (int j = 0; j < kSalts; ++j)
        if (bulk_salt[j] > 0.0 && !(std::fabs(r->liquid.salt[j] - r->vapour.salt[j]) <= 1e-4)) sameComposition = false;
    const double VX = r->liquid.volume, VY = r->vapour.volume;
    const bool oneState = near(VX, VY, 1e-6) ||
                          (Lvengine::ComponentCount(bulk_gas, bulk_salt) > 1 && sameComposition && near(VX, VY, 0.01));
    Finding reason;
    if (!atState)
        reason = Finding::PhaseOffState;
    else if (oneState)
        reason = Finding::OneState;
    else if (!equal)
        reason = Finding::FugacitiesDiffer;
    else
        return true;
    r->status = Status::NoSolution;
    const int n = std::min(r->findingCount, Result::kMaxFindings - 1);
    std::copy_backward(r->findings, r->findings + n, r->findings + n + 1);
    r->findings[0] = reason;
    r->findingCount = n + 1;
    return false;
}

bool Solution_Found() { return Lvengine::solutionFound; }

Result Saturation_Value(int gas, double molarMass, double TK, double PMPa, double liquid, double fLiquid,
                        double vapour, double fVapour, bool dew)
{
    Result r;
    r.status = Status::Solved;
    r.TK = TK;
    r.PMPa = PMPa;
    r.iterate = PMPa;
    r.zeroFunction = dew ? fVapour / fLiquid - 1.0 : 1.0 - fLiquid / fVapour;
    const auto fill = [&](Phase& p, double V, double f) {
        p.volume = V;
        p.density = V > 0.0 ? molarMass / V : 0.0;
        if (gas >= 0 && gas < Lvengine::kGases) {
            p.gas[gas] = 1.0;
            p.fugacity[gas] = f;
        }
    };
    fill(r.liquid, liquid, fLiquid);
    fill(r.vapour, vapour, fVapour);
    r.dew = dew;
    r.stopped = true;
    if (std::fabs(liquid - vapour) < 0.1) r.findings[r.findingCount++] = Finding::NearlyEqualDensities;
    return r;
}

}  // namespace Lvequil
