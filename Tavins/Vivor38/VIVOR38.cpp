// Vivor38: isochores, homogenisation conditions and liquid densities of aqueous chloride
// solutions H2O-NaCl-KCl-CaCl2 on the model of Zhang and Frantz (1987), from the
// homogenisation temperature of a fluid inclusion into the liquid and its salinity.

#include <algorithm>
#include <ostream>
#include <string>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/BODNAR.h"
#include "H2O_salt/ZHANG.h"
#include "Tavins/Frames/AQUEOUS.h"

namespace {

using namespace Aqueous;

#define DEG "\xB0" "C"

// The isochores were fitted to synthetic inclusions trapped at 300 to 700 C and up to
// 300 MPa (Zhang and Frantz 1987), of solutions up to 4.5 mol/kg NaCl or KCl and 2.0
// mol/kg CaCl2 (the molalities named in the banner).
const Console::Range Isochore_Range = {300.0, 700.0, 300.0};
const double Largest_Molality[3] = {4.5, 4.5, 2.0};   // NaCl, KCl, CaCl2

// Densities (g/cc) of the crystalline salts NaCl, KCl and CaCl2: no solution of them is
// denser than the densest of its salts.
const double Crystal_Density[3] = {2.165, 1.988, 2.15};

enum Entry { No_Salt = 0, Mass_Percentages = 1, Molalities = 2, Fractions = 3 };
enum Procedure_Number { Volume = 1, Pressure = 2, Temperature = 3, Homogenisation = 4 };
enum Property { Density = 1, Molar_Volume = 2 };

// The dissolved salts in the order of the model's molality array.
Salt* const salts[3] = {&NaCl, &KCl, &CaCl2};

bool Positive(double x) { return x > 0.0; }
bool Not_Negative(double x) { return x >= 0.0; }

// The molalities of NaCl, KCl and CaCl2 that the model takes, and the molar mass of the
// solution (g/mol) for every density, from the salinity dialogue.
double molal[3] = {};
double MW = 0.0;

bool Salinity_Outside()
{
    for (int i = 0; i < 3; ++i)
        if (!(molal[i] <= Largest_Molality[i])) return true;
    return false;
}

// Directly after a result: the line "Warning: outside the range of the equation (...)"
// when the salinity lies beyond the model's molalities or, for a point of an isochore
// (`isochore`), its temperature TK or pressure lies outside the isochores' range; the
// parentheses name the part of the range left.
void Range_Warning(bool isochore, double TK, double PMPa)
{
    std::string range;
    if (isochore && Console::Outside(Isochore_Range, TK, PMPa)) range = "300 to 700 " DEG ", up to 300 MPa";
    if (Salinity_Outside()) {
        if (!range.empty()) range += "; ";
        range += "up to 4.5 mol/kg NaCl or KCl, 2.0 mol/kg CaCl2";
    }
    if (!range.empty()) Console::Item(1) << "Warning: outside the range of the equation (" << range << ")";
}

// Liquid and vapour homogenise only below the critical temperature of the solution: the
// line "Warning: Th lies above the critical temperature of ..." for a homogenisation
// temperature Th (K) above it. The critical curve is that of Knight and Bodnar (1989) for
// water and H2O-NaCl; salt raises the critical temperature, and for KCl or CaCl2 the
// program has no critical curve, so such solutions get no warning.
void Critical_Warning(double Th)
{
    if (molal[1] != 0.0 || molal[2] != 0.0 || !(molal[0] >= 0.0)) return;
    const double m = molal[0] * NaCl.Mole_Weight;   // g NaCl per kg H2O
    const double Tc = Critical_Temperature_Knight(100.0 * m / (1000.0 + m));
    if (Th > Tc)
        Console::Item(1) << "Warning: Th lies above the critical temperature of "
                         << (molal[0] > 0.0 ? "the solution (" : "water (") << Tc - 273.15 << " " DEG ")";
}

// The "Homogenisation pressure = " line of the homogenisation temperature Th (K), with
// its warnings; the start of the isochore.
void Homogenisation_Pressure(double Th)
{
    const double Ph = Pressure_Zhang(molal, Th, Th);
    Console::Item(0) << "Homogenisation pressure = " << Ph << " MPa";
    Critical_Warning(Th);
    Range_Warning(true, Th, Ph);
}

// A liquid denser than the densest of its crystalline salts is no state of the solution
// (the density polynomial taken far beyond its molalities).
bool Possible_Density(double Dens)
{
    double densest = 0.0;
    for (int i = 0; i < 3; ++i)
        if (molal[i] > 0.0) densest = std::max(densest, Crystal_Density[i]);
    return densest == 0.0 || Dens <= densest;
}

// Density (g/cc) and molar volume (cc/mol) that a liquid of the solution can have.
bool Liquid_Density(double Dens) { return Dens > 0.0 && Possible_Density(Dens); }
bool Liquid_Volume(double Vcm) { return Vcm > 0.0 && Possible_Density(MW / Vcm); }

// The salinity dialogue: fills the salts' Molality, the molalities of the model and the
// molar mass of the solution from its amount fractions.
void Salinity()
{
    const int choice = Salinity_Entry({"\t(0) No salt", "\t(1) Mass%", "\t(2) Molality",
                                       "\t(3) Amount-of-substance fraction (total fluid system)"},
                                      No_Salt);
    if (choice == Mass_Percentages || choice == Molalities) {
        static const char* const weightPrompts[3] = {"\tMass% NaCl = ", "\tMass% KCl = ", "\tMass% CaCl2 = "};
        static const char* const molalityPrompts[3] = {"\tMolality (mole NaCl / kgH2O) = ",
                                                       "\tMolality (mole KCl / kgH2O) = ",
                                                       "\tMolality (mole CaCl2 / kgH2O) = "};
        const int unit = choice == Mass_Percentages ? Mass_Percent : Molality;
        Console::Item(1);
        double total = 0.0;   // mass% of the salts asked so far
        for (int i = 0; i < 3; ++i) {
            Ask_Salinity(unit, *salts[i], weightPrompts[i], molalityPrompts[i]);
            // The salts together make less than 100 mass% of a solution.
            while (unit == Mass_Percent && total + salts[i]->Weight >= 100.0) {
                Console::Item(1) << "\tERROR: the salts make less than 100 mass% of a solution (here "
                                 << total + salts[i]->Weight << " mass%)";
                Console::SkipLine();
                Console::Item(1);
                Ask_Salinity(unit, *salts[i], weightPrompts[i], molalityPrompts[i]);
            }
            total += salts[i]->Weight;
        }
    }
    if (choice == Fractions) {
        // Each salt's molality follows from its fraction and that of the water, so the
        // solution must hold water.
        const double xH2O =
            Ask_Checked(1, "\tx(H2O) = ", Positive, "\tERROR: a solution holds water: x(H2O) must be above 0");
        static const char* const prompts[3] = {"\tx(NaCl) = ", "\tx(KCl) = ", "\tx(CaCl2) = "};
        for (int i = 0; i < 3; ++i) {
            const double xSalt =
                Ask_Checked(0, prompts[i], Not_Negative, "\tERROR: an amount fraction cannot be negative");
            salts[i]->Molality = 1000.0 * xSalt / (xH2O * H2O.Mole_Weight);
        }
    }
    // The fractions of the solution that the model sees, from the molalities: typed
    // fractions that do not add up to 1 count in their ratios, so that the molar mass and
    // the model's molar volume refer to the same mole of solution.
    const double a = 1000.0 / H2O.Mole_Weight;
    const double n = a + NaCl.Molality + KCl.Molality + CaCl2.Molality;
    double x[4];   // H2O, NaCl, KCl, CaCl2
    x[0] = a / n;
    for (int i = 0; i < 3; ++i) x[i + 1] = salts[i]->Molality / n;
    if (choice != Fractions)
        Fluid_Mixture(x[0], {{"\tx(NaCl) = ", x[1]}, {"\tx(KCl) = ", x[2]}, {"\tx(CaCl2) = ", x[3]}});
    for (int i = 0; i < 3; ++i) molal[i] = salts[i]->Molality;
    MW = x[1] * NaCl.Mole_Weight + x[0] * H2O.Mole_Weight + x[2] * KCl.Mole_Weight + x[3] * CaCl2.Mole_Weight;
}

// Runs procedure `methode`; returns the result compared with the experimental value.
double Calculate(int methode)
{
    double result = 0.0;   // the value compared with the experimental one
    const char* const thPrompt = "Homogenisation temperature, in liquid (" DEG ") = ";
    switch (methode) {
    case Volume: {
        const double Th = Ask_Temperature(1, thPrompt);
        Homogenisation_Pressure(Th);
        double Vcm = Volume_Zhang(molal, Th);
        if (Vcm > 0.0 && !Possible_Density(MW / Vcm)) Vcm = 0.0;
        if (Vcm > 0.0)
            Console::Item(2) << "Molar Volume = " << Vcm << " cc/mol (" << MW / Vcm << " g/cc)";
        else
            No_Solution(2, "Molar Volume = ");
        Range_Warning(false, Th, 0.0);
        result = Vcm;
        break;
    }
    case Pressure: {
        const double Th = Ask_Temperature(1, thPrompt);
        Homogenisation_Pressure(Th);
        Console::Item(2) << "Isochore:";
        const double TK = Ask_Isochore_Temperature(2, "\tTemperature (" DEG ") = ", Th);
        result = Pressure_Zhang(molal, TK, Th);
        Console::Item(0) << "\tPressure = " << result << " MPa";
        Range_Warning(true, TK, result);
        break;
    }
    case Temperature: {
        const double Th = Ask_Temperature(1, thPrompt);
        Console::Item(2) << "Isochore:";
        // A pressure whose isochore temperature lies below Th names no state of the
        // inclusion, which holds liquid and vapour there (the homogenisation pressure as
        // printed, six digits, is taken: within 1e-6 K of Th). Where the isochore rises
        // with temperature a higher pressure meets it above Th, so the pressure is asked
        // again; where it falls (the fit taken beyond its range) no pressure above the
        // homogenisation pressure does, and there is no temperature.
        const char* const prompt = "\tPressure (MPa) = ";
        const double Ph = Pressure_Zhang(molal, Th, Th);
        const bool rising = Pressure_Zhang(molal, Th + 1.0, Th) > Ph;
        const auto below = [&](double TK) { return TK > 0.0 && TK < Th - 1e-6; };
        double PMPa = Console::AskNumber(2, prompt);
        result = Temperature_Zhang(molal, PMPa, Th);
        while (rising && below(result)) {
            // The homogenisation pressure is named where the model gives one.
            std::ostream& out =
                Console::Item(1) << "\tERROR: this pressure meets the isochore below total homogenisation";
            if (Ph > 0.0) out << " (" << Ph << " MPa at Th)";
            PMPa = Console::AskNumber(2, prompt);
            result = Temperature_Zhang(molal, PMPa, Th);
        }
        if (below(result)) result = 0.0;
        if (result > 0.0) {
            Console::Item(0) << "\tTemperature = " << result << " K (" << result - 273.15 << " " DEG ")";
            Range_Warning(true, result, PMPa);
        } else
            No_Solution(0, "\tTemperature = ");
        break;
    }
    case Homogenisation: {
        Console::Item(1) << "Fluid property: ";
        Console::Item(1);
        Console::Item(1) << "\t(1) Density (g/cc)";
        Console::Item(1) << "\t(2) Molar Volume (cc/mol)";
        const int vd = Console::AskChoice(2, Menu_Prompt, Density, Molar_Volume, "\t");
        // A density or molar volume of a liquid is positive, and no salt solution is denser
        // than its densest salt.
        double Dens = 0.0;
        if (vd == Density) {
            Dens = Ask_Checked(1, "Density (g/cc) = ", Liquid_Density,
                               "\tERROR: no liquid of this solution has this density");
            Console::Item(0) << "Molar Volume = " << MW / Dens << " cc/mol";
        } else {
            const double Vcm = Ask_Checked(1, "Molar Volume (cc/mol) = ", Liquid_Volume,
                                           "\tERROR: no liquid of this solution has this molar volume");
            Dens = MW / Vcm;
            Console::Item(0) << "Density = " << Dens << " g/cc";
        }
        result = Th_Zhang(molal, Dens);
        // A liquid denser than any the solution has at homogenisation meets the fitted
        // density curve only far below freezing, where its homogenisation pressure is
        // negative: no liquid-vapour homogenisation of the solution.
        const double Ph = result > 0.0 ? Pressure_Zhang(molal, result, result) : 0.0;
        if (!(Ph > 0.0)) result = 0.0;
        Console::Item(2) << "Homogenisation conditions:";
        if (result > 0.0) {
            // One point, the start of the isochore: one warning after the pair.
            Console::Item(2) << "\t" << result << " K (" << result - 273.15 << " " DEG ")";
            Console::Item(1) << "\t" << Ph << " MPa";
            Critical_Warning(result);
            Range_Warning(true, result, Ph);
        } else {
            No_Solution(2, "\t");
        }
        break;
    }
    default:
        break;   // Exit, or a number that names no calculation
    }
    return result;
}

const Isochore_Row Vivor38 = {
    .name = "Vivor38",
    .programLine = "Program VIVOR38, version 06/02",
    .banner = {
        {2, "Program for individual equation of state:"},
        {2, "\tZhang & Frantz (1987) Chemical Geology 64:335-350."},
        {2, "Calculations of isochores and densities of liquid-like mixtures:"},
        {2, "\tH2O-NaCl (up to 4.5 molal)"},
        {1, "\tH2O-KCl (up to 4.5 molal)"},
        {1, "\tH2O-CaCl2 (up to 2.0 molal)"},
        {2, "Based on synthetic fluid inclusion research."},
        {1, "EXTRA: mixtures of H2O-NaCl-KCl-CaCl2 (Zodezu, pers.comm.)"},
    },
    .Salinity = Salinity,
    .procedures = {
        "\t(1) Molar Volume at selected Th-salinities conditions",
        "\t(2) Pressure at selected Temperature and Th-Salinity conditions",
        "\t(3) Temperature at selected Pressure and Th-Salinity conditions",
        "\t(4) Homogenisation Temperature (in liquid phase)",
        "\t(5) Exit",
    },
    .experiments = {
        {.prompt = "\tExperimental molar volume (cc/mol) = "},
        {.prompt = "\tExperimental pressure (MPa) = "},
        {.prompt = "\tExperimental temperature (" DEG ") = ", .celsius = true},
        {.prompt = "\tExperimental homogenisation temperature (" DEG ") = ", .celsius = true},
    },
    .deviationLabel = "Deviation = ",
    .Calculate = Calculate,
};

}  // namespace

int main()
{
    return Aqueous::Run(Vivor38);
}
