// Didad23: molar volumes, pressures, temperatures, fugacities and activities
// of H2O-CO2-CH4-H2-O2-CO fluids at very high pressures on the equation of
// state of Belonoshko and Saxena (1991), under one of three mixing models:
// the equation's own mixing rules (models 1 and 2), or the ideal mixture of
// the pure gases with the van Laar excess Gibbs energy of lattice theory
// (model 3). Fugacities are integrated from reference fugacities at 500 MPa;
// activities refer to the pure gas at the same temperature and pressure.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/BELONOSH.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad23/FUGACITY.h"
#include "Tavins/Frames/MIXTURE.h"
#include "Thermodynamic_model/GEXCESS.h"

namespace {

// The program's row, for its range of temperature and pressure.
const Mixture::Program& This();

// The six gases of the program by gas code, with their records and labels.
const int codes[6] = {0, 1, 2, 7, 8, 9};
Gas* const (&gases)[10] = Ten_Gases;
const char* const names[10] = {"H2O", "CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO"};

// The mixing model chosen after the menu.
int mix = 1;

void Mixing_Model(int /*methode*/)
{
    Console::Item(1) << "Mixing model:";
    Console::Item(2) << "\t(1) Default (pure gases)";
    Console::Item(1) << "\t(2) Arbitrary mixing rules, corresponding state (Zodezu)";
    Console::Item(1) << "\t(3) Combination Excess energy function (van Laar) and Lattice theory";
    // Every number up to 2 (0 and below too) is the equation's own mixing
    // rules, 3 the lattice model; a number above 3 names no model and is
    // asked again.
    mix = Console::AskChoice(2, "\t\t\t\t\t\t\tchoose number: ", std::numeric_limits<int>::min(), 3);
}

// Pressure and temperature of the fluid under the chosen model: the
// equation's own value, and under model 3 the state where the ideal mixture
// plus the excess volume gives Vcm, searched from it.
double Pressure(double* xgas, double TK, double Vcm)
{
    const double PMPa = Pressure_Belonoshko(xgas, TK, Vcm);
    return mix == 3 ? Didad23::The_Pressure(PMPa, xgas, TK, Vcm) : PMPa;
}

double Temperature(double first, double* xgas, double PMPa, double Vcm)
{
    const double TK = Temperature_Belonoshko(first, xgas, PMPa, Vcm);
    return mix == 3 ? Didad23::The_Temperature(TK, xgas, PMPa, Vcm) : TK;
}

void Deviation(double calculated, double experimental)
{
    const double dev = (calculated - experimental) * 100.0 / calculated;
    if (std::isfinite(dev)) Console::Item(2) << "Deviation = " << dev << " %";
}

// The molar volume of the fluid at TK and PMPa under the chosen model, with
// its lines: the volume and density, and the excess molar volume. Returns
// the model's volume as printed (0.0 when none is printed) and the equation
// of state's own volume in *eos.
double Volume_Lines(double* xgas, double TK, double PMPa, double* eos)
{
    const Didad23::ModelVolume m = Didad23::The_Volume(mix, xgas, TK, PMPa);
    *eos = m.eos;
    if (!(TK > 0.0)) return 0.0;
    double x0 = 0.0;
    for (int i : codes) x0 += xgas[i] * gases[i]->Mole_Weight;
    const double Dens = m.model > 0.0 ? x0 / m.model : 0.0;
    if (mix <= 2) {
        Console::Item(1) << "Calculated Molar Volume = " << m.model << " cc/mol (" << Dens << " g/cc)";
        if (!(m.model > 0.0)) Mixture::No_Volume_Warning(PMPa);
        if (m.ideal > 0.0 && m.eos > 0.0)
            Console::Item(2) << "Excess Molar Volume = " << m.eos - m.ideal << " cc/mol";
        else
            Console::Item(2) << "ERROR: Excess Molar Volume could not be calculated";
    } else {
        if (m.model > 0.0)
            Console::Item(1) << "Calculated Molar Volume = " << m.model << " cc/mol (" << Dens << " g/cc)";
        else
            Console::Item(1) << "ERROR: Molar Volume could not be calculated";
        if (m.excessFound)
            Console::Item(2) << "Excess Molar Volume = " << m.excess << " cc/mol";
        else
            Console::Item(2) << "ERROR: Excess Molar Volume could not be calculated";
    }
    return m.model;
}

// Procedure (1): the molar volume, compared with the experiment as printed.
void Molar_Volume(double* xgas, bool comparing)
{
    const double TK = Mixture::AskTemperature(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    double Vexp = 0.0;
    if (comparing) Vexp = Mixture::AskVolume(1, "Experimental molar volume (cc/mol) = ");
    double eos = 0.0;
    const double Vcm = Volume_Lines(xgas, TK, PMPa, &eos);
    if (comparing && Vcm > 0.0) Deviation(Vcm, Vexp);
    // The typed state outside the range is named also where no volume was found.
    if (TK > 0.0) Mixture::Range_Warning(This(), 1, TK, PMPa);
}

// The state of procedures (4) and (5), the fugacities of the pure gases in
// it, and the reference fugacities of the fluid at 500 MPa.
struct State {
    double TK = 0.0;
    double PMPa = 0.0;
    double Vcm = 0.0;          // the equation of state's volume of the fluid
    // Natural logarithms of the reference fugacities at 500 MPa and of the
    // fugacities of the pure gases at TK and PMPa (MPa): a fugacity follows
    // from its reference in proportion, and a typed reference far from the
    // gas's own gives one that only its logarithm holds. -infinity: none.
    double lnFref[10] = {};
    double lnFpure[10] = {};
};

void Fixed_State(double* xgas, State& s)
{
    Console::Item(1) << "Select a pair of fixed parameters:" << '\n';
    int pair = 0;
    while (pair < 1 || pair > 2) {
        Console::Item(1) << "\t(1) Temperature and Pressure";
        Console::Item(1) << "\t(2) Temperature and Molar Volume";
        pair = Console::AskInteger(2, "\t\t\t\t\t\t\tchoose number: ");
        if (pair < 1 || pair > 2) Console::Item(1) << Console::NotAChoice(pair, 1, 2) << '\n';
    }
    s.TK = Mixture::AskTemperature(1, "Temperature (\xB0" "Celsius) = ");
    if (pair == 1) {
        s.PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
        Volume_Lines(xgas, s.TK, s.PMPa, &s.Vcm);
        Mixture::Range_Warning(This(), 1, s.TK, s.PMPa);
    } else {
        s.Vcm = Mixture::AskVolume(0, "Molar Volume (cc/mol) = ");
        s.PMPa = Pressure(xgas, s.TK, s.Vcm);
        if (!std::isfinite(10.0 * s.PMPa)) s.PMPa = 0.0;
        Console::Item(1) << "Calculated Pressure = " << s.PMPa << " MPa (" << 10.0 * s.PMPa << " bar)";
        if (s.PMPa == 0.0) {
            Console::Item(1) << "Warning: no pressure found, the equation gives none at this temperature and molar volume";
            Mixture::Temperature_Range_Warning(This(), 1, s.TK);
        } else {
            Mixture::Range_Warning(This(), 1, s.TK, s.PMPa);
            Mixture::Pressure_State_Warning(s.PMPa);
        }
    }

    // Each pure gas at the fluid's temperature and pressure (their volumes
    // are those of the volume lines when T and P were typed), from its own
    // reference fugacity at 500 MPa.
    if (pair == 2) Didad23::Pure_Volumes(s.Vcm, xgas, s.TK, s.PMPa);
    for (int i : codes) {
        if (!(xgas[i] > 0.0)) continue;
        double puur[10] = {};
        puur[i] = 1.0;
        double lnref[10] = {}, lnf[10];
        lnref[i] = Ln_Fugacity_5kbar_Belonoshko(i, s.TK);
        Fugacity_Belonoshko(0, puur, s.TK, s.PMPa, Didad23::Vpure[i], lnref, lnf);
        s.lnFpure[i] = lnf[i];
    }
    if (mix == 3) return;

    // The fluid's own reference fugacities at 500 MPa: by Amagat's law from
    // the pure gases, or typed.
    Console::Item(2) << "Reference fugacities for pure fluids at 500 MPa and selected temperatures";
    Console::Item(1) << "are included by the program. Reference fugacities in gas mixture have to";
    Console::Item(1) << "be inserted manually!";
    const char* question = "\tDo you what other reference fugacities at 500 MPa?  (y/n)  ";
    Console::Item(2) << question;
    // Only y, Y, n or N answers the question; anything else is refused and the question
    // asked again.
    char answer = '\0';
    for (std::string token = Console::NextToken(); !Console::IsYesNo(token, &answer); token = Console::NextToken()) {
        Console::RefuseToken(token, "y or n");
        Console::Item(1) << question;
    }
    if (answer == 'n') {
        for (int i = 0; i < 10; ++i) s.lnFref[i] = Ln_Fugacity_5kbar_Belonoshko(i, s.TK) + std::log(xgas[i]);
        Console::Item(1) << "\tNote: Amagat's law is applied for reference fugacities";
    } else {
        // The fugacities follow from the reference ones in proportion: a
        // reference at or below 0 gives no fugacity at all.
        for (int i : codes)
            if (xgas[i] > 0.0)
                s.lnFref[i] = std::log(Mixture::AskAccepted(1, std::string("Fugacity (") + names[i] + ") in MPa = ",
                                                            "a fugacity above 0 MPa", [](double f) { return f > 0.0; }));
    }
}

// After the results: the gases whose coefficient was cut to 1, where the
// equation's `what` ("fugacity or coefficient", or "activity") lies beyond
// the normal doubles, so that the line of the gas shows no value of the
// equation.
void Cut_Warning(unsigned cut, const char* what)
{
    if (cut == 0) return;
    std::ostream& o = Console::Item(1) << "Warning: coefficient cut to 1 for ";
    const char* separator = "";
    for (int i : codes)
        if ((cut >> i) & 1u) {
            o << separator << names[i];
            separator = ", ";
        }
    o << ": the equation's " << what << " there lies beyond the range of a double (about 1e-308 to 1e308)";
}

// The van Laar excess Gibbs energy of the fluid in the state, with the
// activities gamma_i x_i of its gases at slot 0. Without the pure gases'
// volumes the lattice has no interactions to give: no excess energy and no
// activities then (not the ideal mixture's).
void Excess_Gibbs(double* xgas, const State& s)
{
    for (int i : codes)
        if (xgas[i] > 0.0 && !(Didad23::Vpure[i] > 0.0)) {
            Console::Item(2) << "ERROR: Excess Gibbs Energy could not be calculated";
            return;
        }
    const double Gex = Excess_Laar(1, 0, xgas, Didad23::Vpure, s.TK);
    Console::Item(2) << "Excess Gibbs Energy = " << Gex << " J/mol";
}

// Procedure (4): fugacities and fugacity coefficients of the gases.
void Fugacities(double* xgas)
{
    State s;
    Fixed_State(xgas, s);
    // Under model 3 the fugacity is the activity times the pure gas's,
    // formed by their logarithms.
    unsigned cut = 0;
    if (mix <= 2) {
        cut = Fugacity_Belonoshko(0, xgas, s.TK, s.PMPa, s.Vcm, s.lnFref);
    } else {
        Excess_Gibbs(xgas, s);
        for (int i : codes) {
            Gas& g = *gases[i];
            const double xP = xgas[i] * s.PMPa;
            // No fugacity without the pure gas's or the lattice's activity
            // (its coefficient then reads 0); at zero pressure the fluid is an
            // ideal gas, whose coefficient is 1.
            g.Fugacity[0] = 0.0;
            g.Coefficient[0] = xP > 0.0 ? 0.0 : 1.0;
            if (!(xgas[i] > 0.0 && s.lnFpure[i] > -HUGE_VAL && xP > 0.0 && g.Activity[0] > 0.0)) continue;
            const double lnf = s.lnFpure[i] + std::log(g.Activity[0]);
            if (Exp_Held(lnf) && Exp_Held(lnf - std::log(xP))) {
                g.Fugacity[0] = std::exp(lnf);
                g.Coefficient[0] = std::exp(lnf - std::log(xP));
            } else {
                cut |= 1u << i;
                g.Fugacity[0] = xP;
                g.Coefficient[0] = 1.0;
            }
        }
    }
    Console::Item(2) << "Result of calculations:" << '\n';
    bool missing = false;
    for (int i : codes)
        if (xgas[i] > 0.0) {
            const double f = gases[i]->Fugacity[0];
            missing = missing || !(f > 0.0 && std::isfinite(f));
            Console::Item(1) << "f(" << names[i] << ") = " << f << " MPa  (coef = "
                             << gases[i]->Coefficient[0] << ")";
        }
    // Every fugacity printed is the equation's, however large (a typed
    // reference far from the gas's own scales it), or one cut and named.
    Mixture::Fugacity_Warnings(missing, false);
    Cut_Warning(cut, "fugacity or coefficient");
    Mixture::Range_Warning(This(), 1, s.TK, s.PMPa);
}

// Procedure (5): activities against the pure gases at the same T and P.
void Activities(double* xgas)
{
    State s;
    Fixed_State(xgas, s);
    Console::Item(2) << "Standard State Conditions: pure gas at selected T and P";
    // Model 3's activities are the lattice model's alone.
    unsigned cut = 0;
    if (mix <= 2) {
        // a = f / f(pure), formed by the logarithms of both: either may lie
        // beyond a double where their quotient does not.
        double lnf[10];
        Fugacity_Belonoshko(0, xgas, s.TK, s.PMPa, s.Vcm, s.lnFref, lnf);
        for (int i : codes) {
            gases[i]->Activity[0] = 0.0;
            if (!(xgas[i] > 0.0 && lnf[i] > -HUGE_VAL && s.lnFpure[i] > -HUGE_VAL)) continue;
            const double lna = lnf[i] - s.lnFpure[i];
            if (!Exp_Held(lna)) cut |= 1u << i;
            gases[i]->Activity[0] = Exp_Held(lna) ? std::exp(lna) : xgas[i];
        }
    } else {
        Excess_Gibbs(xgas, s);
    }
    Console::Item(2) << "Result of calculations:" << '\n';
    bool missing = false;
    for (int i : codes)
        if (xgas[i] > 0.0) {
            const double a = gases[i]->Activity[0];
            missing = missing || !(a > 0.0 && std::isfinite(a));
            Console::Item(1) << "a(" << names[i] << ") = " << a << " (coef = " << a / xgas[i] << ")";
        }
    Mixture::Activity_Warnings(missing, false, false);
    Cut_Warning(cut, "activity");
    Mixture::Range_Warning(This(), 1, s.TK, s.PMPa);
}

bool Procedure(int methode, double* xgas, double* /*xsalt*/, bool comparing)
{
    switch (methode) {
    case 1: Molar_Volume(xgas, comparing); return true;
    case 4: Fugacities(xgas); return true;
    case 5: Activities(xgas); return true;
    default: return false;   // pressure and temperature: the dialogue's own
    }
}

const Mixture::Program didad23{
    .programLine = "Program DIDAD23, version 06/02",
    .packageLine = "ROZIZI: package of computer programs for fluid inclusion studies",
    .references = {"\t1. Belonoshko A, Saxena SK (1991a) Geochim Cosmochim Acta, 55:381-387.",
                   "\t2. Belonoshko A, Saxena SK (1991b) Geochim Cosmochim Acta, 55:3191-3208."},
    .title = "Calculation of PVT properties of pure fluids :",
    .fluidSystem = {"\tH2O, CO2, CH4, H2, O2, and CO"},
    .systemNotes = {"Extra:\t(1) arbitrary mixing rules, corresponding state (Zodezu)",
                    "\t\t(2) combination Excess energy function (van Laar) and Lattice theory"},
    .ruleBreaks = 1,
    .gasCodes = {0, 1, 2, 7, 8, 9},
    .breakAfterSumError = true,
    .procedures = 5,
    .menuBreaks = 1,
    .model = {Mixture::Root_Volume<Didad23::Volume_Search>, Pressure, Temperature},
    .hooks = {.afterMenu = Mixing_Model, .procedure = Procedure},
    // Belonoshko and Saxena fitted their equation to molecular dynamics
    // between 400 and 4000 K and from 5 to 1000 kbar.
    .ranged = true,
    .range = {126.85, 3726.85, 100000.0, 500.0},
};

const Mixture::Program& This() { return didad23; }

}  // namespace

int main() { return Mixture::Run("Didad23", didad23); }
