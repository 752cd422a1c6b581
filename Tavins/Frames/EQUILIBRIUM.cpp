#include "Tavins/Frames/EQUILIBRIUM.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <utility>

#include "Console/CONSOLE.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Equilibrium {
namespace {

constexpr int kGases = 10;
constexpr int kSalts = 5;

const char* const kRule =
    "***************************************************************************";

const char* const gasLabel[kGases] = {
    "x(H2O)\t\t", "x(CO2)\t\t", "x(CH4)\t\t", "x(N2)\t\t", "x(C2H6)\t",
    "x(H2S)\t\t", "x(NH3)\t\t", "x(H2)\t\t",  "x(O2)\t\t", "x(CO)\t\t"};
const char* const saltLabel[kSalts] = {
    "x(NaCl)\t", "x(KCl)\t\t", "x(CaCl2)\t", "x(MgCl2)\t", "x(FeCl2)\t"};

const char* const gasPrompt[kGases] = {
    "\tx(H2O) = ", "\tx(CO2) = ", "\tx(CH4) = ", "\tx(N2) = ", "\tx(C2H6) = ",
    "\tx(H2S) = ", "\tx(NH3) = ", "\tx(H2) = ",  "\tx(O2) = ", "\tx(CO) = "};
const char* const saltPrompt[kSalts] = {
    "\tx(NaCl) = ", "\tx(KCl) = ", "\tx(CaCl2) = ", "\tx(MgCl2) = ", "\tx(FeCl2) = "};

// A number as the result table shows it: a value that is not finite (a pressure
// typed near the largest double has no value in bar) is shown as 0.
double Shown(double value) { return std::isfinite(value) ? value : 0.0; }

// The heading of a search's dialogue.
void Intro(bool fixedVolume)
{
    Console::Item(1) << kRule;
    if (fixedVolume) {
        Console::Item(1) << "Liquid-Vapour equilibrium is numerically analysed. Conversion depends on";
        Console::Item(1) << "the chosen initial parameters. The trivial solution may regularly occur.";
    } else {
        Console::Item(1) << "Homogenisation conditions are numerically analysed. Conversion depends on";
        Console::Item(1) << "the chosen initial parameters. The trivial solution may regularly occur,";
        Console::Item(1) << "especially if the temperature exceeds the immiscibility field.";
    }
    Console::Item(1) << "You may adjust the initiation until you reach a satisfying result.";
}

// The dialogue of one search, from its first stop to its acceptance.
class Dialogue {
public:
    Dialogue(Lvequil::Search search, const double* bulkGas, const double* bulkSalt, Layout layout)
        : search_(std::move(search)), bulkGas_(bulkGas), bulkSalt_(bulkSalt), layout_(layout)
    {
    }
    // A point found without the engine, shown as its first stop; a restart
    // starts the engine's search (start) and takes it up from the typed values.
    Dialogue(const Lvequil::Result& found, std::function<Lvequil::Search()> start, const double* bulkGas,
             const double* bulkSalt, Layout layout)
        : found_(&found), start_(std::move(start)), bulkGas_(bulkGas), bulkSalt_(bulkSalt), layout_(layout)
    {
    }

    // The counter line, then at every stop the table, the checks and the restart
    // question; a restart runs the search again from the typed values.
    Lvequil::Result Run()
    {
        const Lvequil::Result* r = found_ ? found_ : &search_.Value();
        Intro(r->fixedVolume);
        Console::Item(2) << "Iteration number:";
        Counts(*r);
        while (r->stopped) {
            Table(*r);
            Checks(*r, OneGas());
            const char yn = Console::AskYesNo(2, "Do you want to change the numerical approximation? (y/n) ", 1,
                                              "Please answer with 'y' or 'n'");
            if (yn == 'n') break;
            r = &Restart(*r);
            Counts(*r);
        }
        // A split whose steps ran out without a stop has found nothing; the
        // program prints no result after it, so the dialogue says so.
        if (!r->stopped && r->fixedVolume) Console::Item(1) << "No solution: the iteration did not converge";
        return found_ ? *found_ : search_.Accept();
    }

private:
    void Counts(const Lvequil::Result& r)
    {
        for (; printed_ < r.iterations;) Console::Item(0) << ' ' << ++printed_;
    }

    void PhaseLines(const Lvequil::Phase& p) const
    {
        for (int i = 0; i < kGases; ++i) {
            if (!(bulkGas_[i] > 0.0)) continue;
            const char* label = (i == 4 && layout_.ethaneTwoTabs) ? "x(C2H6)\t\t" : gasLabel[i];
            Console::Item(1) << label << Shown(p.gas[i]) << " (f = " << Shown(p.fugacity[i]) << " MPa)";
        }
        for (int j = 0; j < kSalts; ++j) {
            if (!(bulkSalt_[j] > 0.0)) continue;
            Console::Item(1) << saltLabel[j] << Shown(p.salt[j]) << " (f = " << Shown(p.saltFugacity[j]) << " MPa)";
        }
    }

    void Table(const Lvequil::Result& r) const
    {
        std::ostream& out = Console::Item(1);
        out.precision(6);
        out << kRule;
        Console::Item(1) << "Result of Liquid-Vapour Equilibria Calculations";
        // A split has no lines after its table: a stop that is no solution
        // says here that its values are the last iterate.
        const bool lastIterate = r.fixedVolume && !r.Solved();
        if (lastIterate) Console::Item(2) << Lvequil::kNoSolutionLine;
        Console::Item(lastIterate ? 1 : 2) << "Temperature = " << Shown(r.TK) << " K, " << Shown(r.TK - 273.15)
                         << (r.fixedVolume ? "\xB0" "C" : " \xB0" "C");
        Console::Item(1) << "Pressure = " << Shown(r.PMPa) << " MPa, " << Shown(10.0 * r.PMPa) << " bar";
        if (r.fixedVolume) Console::Item(1) << "Volume fraction vapour = " << Shown(r.volumeFractionVapour);
        Console::Item(1) << "Zero function = " << Shown(r.zeroFunction);
        Console::Item(1) << "Number of iterations : " << r.iterations;
        PhaseBlock("Phase 1\t\t", r.liquid);
        PhaseBlock("Phase 2\t\t", r.vapour);
        Console::Item(1);
    }

    // A phase of the table: its molar volume, then its components. A phase
    // for which the model has no volume is no state of the fluid, and its
    // fractions and fugacities are no values of one: it is not shown, and the
    // checks after the table say that the model has no volume there.
    void PhaseBlock(const char* heading, const Lvequil::Phase& p) const
    {
        if (!(p.volume > 0.0)) return;
        Console::Item(2) << heading << Shown(p.volume) << " cc/mol";
        PhaseLines(p);
    }

    // Whether the liquid and the vapour of a split at fixed volume have
    // swapped roles: the liquid has the larger molar volume of two distinct
    // phases. A trivial split (one state, or two molar volumes within 0.1
    // cc/mol, or a phase without volume) has no roles to swap, whatever its
    // liquid's volume against the bulk volume: its unrenewed volume fraction
    // says nothing, and the lines on the one state say what is so.
    static bool Reversed(const Lvequil::Result& r)
    {
        for (int k = 0; k < r.findingCount; ++k)
            if (r.findings[k] == Lvequil::Finding::OneState) return false;
        return r.vapour.volume > 0.0 && r.liquid.volume - r.vapour.volume >= 0.1;
    }

    // Whether the fluid is one gas and no salt.
    bool OneGas() const
    {
        int gases = 0;
        for (int i = 0; i < kGases; ++i) gases += bulkGas_[i] > 0.0;
        for (int j = 0; j < kSalts; ++j)
            if (bulkSalt_[j] > 0.0) return false;
        return gases == 1;
    }

    // The lines on the stop. A fluid of one gas refused at a given temperature
    // within the models' range (up to 1e4 K) is refused because its model has
    // no liquid and vapour apart there: it lies above the critical temperature
    // of the model.
    static void Checks(const Lvequil::Result& r, bool oneGas)
    {
        using F = Lvequil::Finding;
        const bool reversed = Reversed(r);
        for (int k = 0; k < r.findingCount; ++k) {
            if (r.findings[k] == F::ReversedWarning && !reversed) continue;
            std::ostream& line = Console::Item(1);
            switch (r.findings[k]) {
            case F::TemperatureNotPositive: line << "No solution: temperature is not positive"; break;
            case F::PressureNotPositive: line << "No solution: pressure is not positive"; break;
            case F::NoPhaseVolumeWarning:
                line << "Warning: a phase has no molar volume, volume fraction vapour not renewed";
                break;
            case F::FractionOutside: line << "No solution: volume fraction is not a value between 0 and 1"; break;
            case F::ReversedWarning:
                line << "Warning: reversed solution, volume fraction vapour = " << 1.0 - r.volumeFractionVapour;
                break;
            case F::SumsMissOneSplit: line << "No solution: summation of a.s. fractions is not equal to 1"; break;
            case F::SumsMissOne: line << "No solution: summation of a.s.fractions is not equal to 1"; break;
            case F::FugacitiesDiffer: line << "No solution: fugacities of a component differ between the phases"; break;
            case F::PressureBeyondRange: line << "No solution: the pressure lies beyond the range of the model"; break;
            case F::TemperatureBeyondRange:
                if (oneGas && r.TK <= 1e4)
                    line << kAboveCriticalLine;
                else
                    line << "No solution: the temperature lies beyond the range of the model";
                break;
            case F::TemperatureLeftRange: line << "No solution: the temperature left the range of the model"; break;
            case F::PressureLeftRange: line << "No solution: the pressure left the range of the model"; break;
            case F::OneState: line << "No solution: both phases are one and the same state"; break;
            case F::NoDewPointOnCurve:
                line << "No solution: no dew point at this pressure on the curve through the first temperature";
                break;
            case F::NoBubblePointOnCurve:
                line << "No solution: no bubble point at this pressure on the curve through the first temperature";
                break;
            case F::LiquidUnstable: line << "No solution: the liquid is not stable here, no bubble point"; break;
            case F::LiquidLarger: line << "No solution: the liquid has the larger molar volume"; break;
            case F::BothLiquids: line << "No solution: both phases are liquids"; break;
            case F::PhaseOffState:
                line << "No solution: the model has no volume of a phase at this temperature and pressure";
                break;
            case F::NearlyEqualCompositions:
                line << "Warning: phases have nearly equal compositions, possible trivial solution";
                break;
            case F::NearlyEqualDensities:
                line << "Warning: phases have nearly equal densities, possible trivial solution";
                break;
            }
        }
    }

    // Typed composition of the phase that does not carry the bulk composition; only
    // components present in the bulk are asked, and their sum must be 1.
    void Reenter(bool liquid, double* gas, double* salt) const
    {
        Console::Item(1) << (liquid ? "\tInitial liquid composition (amount-of-substance fractions):"
                                    : "\tInitial vapour composition (amount-of-substance fractions):");
        Console::Item(2);
        for (;;) {
            double newsum = 0.0;
            bool asked = false;
            for (int k = 0; k < kGases; ++k) {
                if (!(bulkGas_[k] > 0.0)) continue;
                gas[k] = Console::AskNumber(0, gasPrompt[k]);
                newsum += gas[k];
                asked = true;
            }
            for (int k = 0; k < kSalts; ++k) {
                if (!(bulkSalt_[k] > 0.0)) continue;
                salt[k] = Console::AskNumber(0, saltPrompt[k]);
                newsum += salt[k];
                asked = true;
            }
            // Without any component there is nothing to type, and asking again could
            // never change the sum.
            if (!asked || (newsum <= 1.000001 && newsum >= 0.999999)) return;
            Mixture::Sum_Error(newsum);
            Console::Item(1);
        }
    }

    // A start pressure of a search: at or below 0 MPa a fluid has no state.
    static double PressureApproach()
    {
        return Mixture::AskAccepted(1, "\tNew Pressure Approach (in MPa) = ", "a pressure above 0 MPa",
                                    [](double v) { return v > 0.0; });
    }

    // The new start values, asked and handed to the search, which runs again.
    const Lvequil::Result& Restart(const Lvequil::Result& r)
    {
        if (found_) {
            search_ = start_();
            found_ = nullptr;
        }
        double gas[kGases] = {0.0}, salt[kSalts] = {0.0};
        double start = 0.0;
        if (r.fixedVolume) {
            Reenter(true, gas, salt);
            const double frac = Mixture::AskAccepted(1, "\tNew mass fraction of vapour (number between 0 and 1) = ",
                                                     "a number between 0 and 1",
                                                     [](double v) { return v >= 0.0 && v <= 1.0; });
            search_.TypedComposition(gas, salt);
            if (!search_.VapourFromMassBalance(frac))
                Console::Item(1) << "Warning: no vapour in the mass balance, vapour composition of the last step kept";
            start = PressureApproach();
        } else {
            Reenter(r.dew, gas, salt);
            search_.TypedComposition(gas, salt);
            if (r.temperatureIterated)
                start = Mixture::AskTemperature(1, "\tNew Temperature Approach (in \xB0" "C) = ");
            else
                start = PressureApproach();
        }
        // The secant stops where its relative step falls below the precision:
        // at 0 or below it never does, and the step budget ends the search.
        const double precision = Mixture::AskAccepted(1, "\tNew Precision (default is 1e-12) = ", "a precision above 0",
                                                      [](double v) { return v > 0.0; });
        Console::Item(1) << "Iteration number: ";
        return search_.Restart(start, precision);
    }

    Lvequil::Search search_;
    const Lvequil::Result* found_ = nullptr;
    std::function<Lvequil::Search()> start_;
    const double* bulkGas_;
    const double* bulkSalt_;
    Layout layout_;
    int printed_ = 0;   // counts already on the counter line
};

// The dialogue of a search that was not refused.
Lvequil::Result Converse(Lvequil::Search search, const double* bulkGas, const double* bulkSalt, Layout layout)
{
    if (search.Value().status == Lvequil::Status::Refused) return search.Accept();
    return Dialogue(std::move(search), bulkGas, bulkSalt, layout).Run();
}

}  // namespace

Lvequil::Result Homogenisation(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                               const double* bulk_gas, const double* bulk_salt, double TK, double PMPa, int mode,
                               Layout layout, const Lvequil::Two_Phases& twoPhases)
{
    return Converse(
        Lvequil::Start_BubbleDew(func, methode, EoS, phaseX, phaseY, bulk_gas, bulk_salt, TK, PMPa, mode, twoPhases),
        bulk_gas, bulk_salt, layout);
}

Lvequil::Result Homogenisation_Found(const Lvequil::Result& found, Fugacity_Function func, int methode, int EoS,
                                     int phaseX, int phaseY, const double* bulk_gas, const double* bulk_salt,
                                     double TK, double PMPa, int mode, Layout layout,
                                     const Lvequil::Two_Phases& twoPhases)
{
    // The frames' saturations are checked on the model's pressure at their
    // own volumes before they are handed here.
    Lvequil::Result checked = found;
    Lvequil::Verify(nullptr, EoS, phaseX, phaseY, bulk_gas, bulk_salt, &checked);
    const auto start = [=] {
        return Lvequil::Start_BubbleDew(func, methode, EoS, phaseX, phaseY, bulk_gas, bulk_salt, TK, PMPa, mode,
                                        twoPhases);
    };
    return Dialogue(checked, start, bulk_gas, bulk_salt, layout).Run();
}

Lvequil::Result Lever_Split(const Lvequil::Result& saturation, double Vbulk)
{
    Lvequil::Result r = saturation;
    r.fixedVolume = true;
    r.dew = false;
    r.temperatureIterated = false;
    r.iterate = r.PMPa;
    r.findingCount = 0;
    const double VX = r.liquid.volume, VY = r.vapour.volume;
    // The vapour's amount fraction F from the volume balance
    // Vbulk = (1 - F) VX + F VY, and the zero function of the split at that
    // fraction, sum(x) - sum(y) = (1 - K) / ((K - 1) F + 1), with K the ratio
    // of the liquid's fugacity to the vapour's (the phases' coefficients).
    const double F = (Vbulk - VX) / (VY - VX);
    r.volumeFractionVapour = F * VY / Vbulk;
    double K = 1.0;
    for (int i = 0; i < kGases; ++i)
        if (r.liquid.gas[i] > 0.0 && r.vapour.fugacity[i] > 0.0) K = r.liquid.fugacity[i] / r.vapour.fugacity[i];
    r.zeroFunction = (1.0 - K) / ((K - 1.0) * F + 1.0);
    if (!(r.volumeFractionVapour > 0.0 && r.volumeFractionVapour < 1.0)) {
        r.status = Lvequil::Status::NoSolution;
        r.findings[r.findingCount++] = Lvequil::Finding::FractionOutside;
    }
    if (std::fabs(VX - VY) < 0.1) r.findings[r.findingCount++] = Lvequil::Finding::NearlyEqualDensities;
    return r;
}

Lvequil::Result LiquidVapour_Found(const Lvequil::Result& found, Fugacity_Function func, int EoS, int phaseX,
                                   int phaseY, const double* bulk_gas, const double* bulk_salt, double Vbulk,
                                   double Tlv, double Pfirst, double Fvap, Layout layout)
{
    Lvequil::Result checked = found;
    Lvequil::Verify(nullptr, EoS, phaseX, phaseY, bulk_gas, bulk_salt, &checked);
    const auto start = [=] {
        return Lvequil::Start_LiqVap(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, Pfirst, Fvap);
    };
    return Dialogue(checked, start, bulk_gas, bulk_salt, layout).Run();
}

Lvequil::Result LiquidVapour(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                             const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap,
                             Layout layout)
{
    return Converse(
        Lvequil::Start_LiqVap(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, Pfirst, Fvap),
        bulk_gas, bulk_salt, layout);
}

const Lvequil::Phase* PhaseAt(const Lvequil::Result& r, int slot, int phaseX, int phaseY)
{
    return slot == phaseX ? &r.liquid : (slot == phaseY ? &r.vapour : nullptr);
}

}  // namespace Equilibrium

void BubbleDew_Point(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY, double* bulk_gas,
                     double* bulk_salt, double* Thomo, double* Phomo, int mode)
{
    const Lvequil::Result r =
        Equilibrium::Homogenisation(func, methode, EoS, phaseX, phaseY, bulk_gas, bulk_salt, *Thomo, *Phomo, mode);
    if (r.status == Lvequil::Status::Refused) return;
    if (methode == 1)
        *Phomo = r.iterate;
    else
        *Thomo = r.iterate;
}

void LiqVap_Equilibrium(Fugacity_Function func, int EoS, int phaseX, int phaseY, double* bulk_gas, double* bulk_salt,
                        double Vbulk, double Tlv, double* Plv, double* Fvap)
{
    const Lvequil::Result r =
        Equilibrium::LiquidVapour(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, *Plv, *Fvap);
    if (r.status == Lvequil::Status::Refused) return;
    *Fvap = r.volumeFractionVapour;
    *Plv = r.iterate;
}
