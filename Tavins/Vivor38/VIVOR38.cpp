// Vivor38: isochores, homogenisation conditions and liquid densities of aqueous chloride
// solutions H2O-NaCl-KCl-CaCl2 on the model of Zhang and Frantz (1987), from the
// homogenisation temperature of a fluid inclusion into the liquid and its salinity.

#include <ostream>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/ZHANG.h"
#include "Tavins/Frames/AQUEOUS.h"

namespace {

using namespace Aqueous;

#define DEG "\xB0" "C"

// The isochores were fitted to synthetic inclusions trapped at 300 to 700 C and up to
// 300 MPa (Zhang and Frantz 1987).
const Console::Range Isochore_Range = {300.0, 700.0, 300.0};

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

// The salinity dialogue: fills the salts' Molality, the molalities of the model and the
// molar mass of the solution from its amount fractions.
void Salinity()
{
    const int choice = Salinity_Entry({"\t(0) No salt", "\t(1) Mass%", "\t(2) Molality",
                                       "\t(3) Amount-of-substance fraction (total fluid system)"},
                                      No_Salt, "\tERROR: choose a number netween 0 and 3");
    if (choice == Mass_Percentages || choice == Molalities) {
        static const char* const weightPrompts[3] = {"\tMass% NaCl = ", "\tMass% KCl = ", "\tMass% CaCl2 = "};
        static const char* const molalityPrompts[3] = {"\tMolality (mole NaCl / kgH2O) = ",
                                                       "\tMolality (mole KCl / kgH2O) = ",
                                                       "\tMolality (mole CaCl2 / kgH2O) = "};
        const int unit = choice == Mass_Percentages ? Mass_Percent : Molality;
        Console::Item(1);
        for (int i = 0; i < 3; ++i) Ask_Salinity(unit, *salts[i], weightPrompts[i], molalityPrompts[i]);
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
        Console::Item(0) << "Homogenisation pressure = " << Pressure_Zhang(molal, Th, Th) << " MPa";
        const double Vcm = Volume_Zhang(molal, Th);
        if (Vcm > 0.0)
            Console::Item(2) << "Molar Volume = " << Vcm << " cc/mol (" << MW / Vcm << " g/cc)";
        else
            No_Solution(2, "Molar Volume = ");
        result = Vcm;
        break;
    }
    case Pressure: {
        const double Th = Ask_Temperature(1, thPrompt);
        Console::Item(0) << "Homogenisation pressure = " << Pressure_Zhang(molal, Th, Th) << " MPa";
        Console::Item(2) << "Isochore:";
        const double TK = Ask_Temperature(2, "\tTemperature (" DEG ") = ");
        result = Pressure_Zhang(molal, TK, Th);
        Console::Item(0) << "\tPressure = " << result << " MPa";
        Console::Range_Warning(1, Isochore_Range, TK, result);
        break;
    }
    case Temperature: {
        const double Th = Ask_Temperature(1, thPrompt);
        Console::Item(2) << "Isochore:";
        const double PMPa = Console::AskNumber(2, "\tPressure (MPa) = ");
        result = Temperature_Zhang(molal, PMPa, Th);
        if (result > 0.0) {
            Console::Item(0) << "\tTemperature = " << result << " K (" << result - 273.15 << " " DEG ")";
            Console::Range_Warning(1, Isochore_Range, result, PMPa);
        } else
            No_Solution(0, "\tTemperature = ");
        break;
    }
    case Homogenisation: {
        Console::Item(1) << "Fluid property: ";
        Console::Item(1);
        Console::Item(1) << "\t(1) Density (g/cc)";
        Console::Item(1) << "\t(2) Molar Volume (cc/mol)";
        const int vd = Ask_Choice(2, Menu_Prompt, Density, Molar_Volume, "\tERROR: choose number 1 or 2");
        double Dens = 0.0;
        if (vd == Density) {
            Dens = Console::AskNumber(1, "Density (g/cc) = ");
            if (Dens > 0.0)
                Console::Item(0) << "Molar Volume = " << MW / Dens << " cc/mol";
            else
                No_Solution(0, "Molar Volume = ");
        } else {
            const double Vcm = Console::AskNumber(1, "Molar Volume (cc/mol) = ");
            if (Vcm > 0.0) Dens = MW / Vcm;
            if (Dens > 0.0)
                Console::Item(0) << "Density = " << Dens << " g/cc";
            else
                No_Solution(0, "Density = ");
        }
        result = Th_Zhang(molal, Dens);
        Console::Item(2) << "Homogenisation conditions:";
        if (result > 0.0) {
            Console::Item(2) << "\t" << result << " K (" << result - 273.15 << " " DEG ")";
            Console::Item(1) << "\t" << Pressure_Zhang(molal, result, result) << " MPa";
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
