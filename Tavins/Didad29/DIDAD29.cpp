// Didad29: properties of pure NH3 on the Haar-Gallagher equation of state, each
// caloric value per mole and per gram.

#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/HAAR78.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"

namespace {

// label, the value per mole with its unit, and per gram with its unit.
void Line(const char* label, double value, bool energy)
{
    const double M = NH3.Mole_Weight;
    Console::Item(1) << label << value << (energy ? " J/mol (" : " J/molK (") << value / M
                     << (energy ? " J/g)" : " J/gK)");
}

// A heat capacity, never 0 at a state of the fluid.
void CapacityLine(const char* label, double value)
{
    Line(label, value, false);
    if (value == 0.0) Pure::No_Value_Warning();
}

// Items 7 to 13 at the state, the energies also at the typed standard state.
void Ammonia_Properties(int methode, const Pure::State& s, const Pure::Program&)
{
    struct EnergyItem {
        double (*f)(double, double);
        const char *function, *standard, *relative;
    };
    static const EnergyItem energies[] = {
        {Helmholtz_Haar78, "Function Helmholtz energy = ", "Standard state Helmholtz energy = ",
         "Relative Helmholtz energy (A - A0) = "},
        {Energy_Haar78, "Function Internal energy = ", "Standard state Energy = ",
         "Relative Internal energy (U - U0) = "},
        {Enthalpy_Haar78, "Function Enthalpy = ", "Standard state Enthalpy = ",
         "Relative Enthalpy (H - H0) = "},
        {Gibbs_Haar78, "Function Gibbs energy = ", "Standard state Gibbs energy = ",
         "Relative Gibbs energy (G - G0) = "},
    };
    const EnergyItem* e = nullptr;
    switch (methode) {
    case 7: e = &energies[0]; break;
    case 9: e = &energies[1]; break;
    case 10: e = &energies[2]; break;
    case 11: e = &energies[3]; break;
    case 8: Line("Function Entropy = ", Entropy_Haar78(s.TK, s.Vcm1), false); return;
    case 12: CapacityLine("Heat capacity (constant V) = ", Cv_Haar78(s.TK, s.Vcm1)); return;
    case 13: CapacityLine("Heat capacity (constant P) = ", Cp_Haar78(s.TK, s.Vcm1)); return;
    default: return;
    }
    const double X0 = e->f(s.T0, s.V0);
    const double X = e->f(s.TK, s.Vcm1);
    Line(e->function, X, true);
    Line(e->standard, X0, true);
    Line(e->relative, X - X0, true);
}

}  // namespace

int main()
{
    const Pure::Model model = {.Volume = Volume_Haar78,
                               .Secant = &Haar78_Volume_Secant,
                               .Pressure = Pressure_Haar78,
                               .Temperature = Temperature_Haar78,
                               .Fugacity = Fugacity_Haar78,
                               .Helmholtz = Helmholtz_Haar78,
                               .Entropy = Entropy_Haar78,
                               .Energy = Energy_Haar78,
                               .Enthalpy = Enthalpy_Haar78,
                               .Gibbs = Gibbs_Haar78,
                               .Cv = Cv_Haar78,
                               .Cp = Cp_Haar78,
                               .Properties = Ammonia_Properties};
    return Pure::Run({&Pure::Row_Of(Pure::Didad29), model});
}
