// Dazaz14: properties of pure H2O on the Haar-Gallagher-Kell equation of state,
// with the thermal expansion, V dP, viscosity, dielectric constant and surface
// tension of water.

#include <cmath>
#include <ostream>

#include "Console/CONSOLE.h"
#include "Equation_of_state/HAAR84.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"

namespace {

constexpr double R = 8.31451;   // J/(mol K)

// Energies of liquid water at 298.15 K and 0.1 MPa on the equation's scale
// (J/mol). G298 = A298 + P0 V298 with the equation's liquid volume there,
// V298 = 18.0683773383 cm3/mol: the Gibbs energy at the standard state itself.
constexpr double A298 = -54957.80166038637;
constexpr double U298 = -34101.601397687686;
constexpr double H298 = -34099.7945599535;
constexpr double G298 = -54955.99482265254;

// Slot of the H2O record that holds the reference fugacity of the V dP item,
// apart from the fugacity item's slot 0 and the engines' slots 1 and 2.
constexpr int kReferenceSlot = 9;

// Temperature range of the surface-tension correlation offered to the user, C.
constexpr double kSurfaceLowest = 0.01;
constexpr double kSurfaceHighest = 373.976;

void Line(const char* label, double value, const char* unit)
{
    Console::Item(1) << label << value << unit;
}

// Function value, the fixed standard state and the value relative to it. A
// difference within the rounding of the energies (a part in 1e11, where the
// molar volume searched at the standard state itself is known to some 1e-13)
// is the standard state's own: 0, not the noise of the last digits.
constexpr double kEnergyRounding = 1e-11;
void Energy(const char* function, double value, const char* unit, const char* standard,
            double standardValue, const char* relative)
{
    const double difference =
        std::fabs(value - standardValue) <= kEnergyRounding * std::fabs(standardValue) ? 0.0 : value - standardValue;
    Line(function, value, unit);
    Console::Item(1);
    Console::Item(1) << "Standard state conditions:\tT0 = 298.15 K (25 \xB0" "C)";
    Console::Item(1) << "\t\t\t\t\t\t\tP0 = 0.1 MPa (1 bar)";
    Line(standard, standardValue, " J/mol");
    Console::Item(1);
    Line(relative, difference, " J/mol");
}

// V dP from 0.1 MPa to the state's pressure at the state's temperature:
// R T ln a, a = f / f(0.1 MPa).
void VdP(const Pure::State& s)
{
    Fugacity_Haar84(0, s.TK, s.PMPa, s.Vcm1);
    const double f = H2O.Fugacity[0];
    Console::Item(1) << "At 0.1 MPa :";
    Console::Item(1);
    const double V0 = Pure::Volume_Choice(s.TK, 0.1);
    Fugacity_Haar84(kReferenceSlot, s.TK, 0.1, V0);
    const double f0 = H2O.Fugacity[kReferenceSlot];

    Console::Item(2) << "Volume integration between 0.1 and " << s.PMPa << " MPa :";
    // Without a state at either pressure there is no fugacity to compare, and a
    // fugacity that is not positive has no logarithm.
    if (!(s.Vcm1 > 0.0 && V0 > 0.0 && f > 0.0 && f0 > 0.0)) {
        H2O.Activity[0] = 0.0;
        Console::Item(2) << "\tERROR: no positive fugacity of H2O at both pressures, "
                            "a(H2O) and VdP are undefined";
        return;
    }
    const double a = f / f0;
    H2O.Activity[0] = a;
    Console::Item(2) << "\ta(H2O) = " << a;
    Console::Item(1) << "\tVdP = " << R * s.TK * std::log(a) << " J/mol";
}

// Items 8 to 19 of the property branch.
void Water_Properties(int methode, const Pure::State& s, const Pure::Program&)
{
    const double T = s.TK, V = s.Vcm1;
    switch (methode) {
    case 8:
        Energy("Function Helmholtz energy = ", Helmholtz_Haar84(T, V), " J/mol",
               "\t\t\t\t\t\t\tA0 = ", A298, "Relative Helmholtz energy (A - A0) = ");
        break;
    case 9: Line("Entropy = ", Entropy_Haar84(T, V), " J/(mol K)"); break;
    case 10:
        Energy("Function Internal energy = ", Energy_Haar84(T, V), " J/mol", "\t\t\t\t\t\t\tU0 = ",
               U298, "Relative Internal energy (U - U0) = ");
        break;
    case 11:
        Energy("Function Enthalpy = ", Enthalpy_Haar84(T, V), " J/mol", "\t\t\t\t\t\t\tH0 = ", H298,
               "Relative Enthalpy (H - H0) = ");
        break;
    case 12:
        Energy("Function Gibbs energy = ", Gibbs_Haar84(T, V), " J/(mol)", "\t\t\t\t\t\t\tG0 = ",
               G298, "Relative Gibbs energy (G - G0) = ");
        break;
    case 13: VdP(s); break;
    case 14: Pure::Property_Line("Heat capacity (constant V) = ", Cv_Haar84(T, V), " J/(mol K)"); break;
    case 15: Pure::Property_Line("Heat capacity (constant P) = ", Cp_Haar84(T, V), " J/(mol K)"); break;
    case 16: Pure::Property_Line("Speed of sound = ", Sound_Haar84(T, V), " m/s"); break;
    case 17: Line("Joule-Thomson coefficient = ", Joule_Thomson_Haar84(T, V), " K/MPa"); break;
    case 18: Pure::Property_Line("Viscosity = ", 1000000.0 * Viscosity_Haar84(T, V), "*1e-6  Pa s"); break;
    case 19: Pure::Property_Line("Static relative Dielectric constant = ", Dielectric_Haar84(T, V), " "); break;
    default: break;
    }
}

// Item 7: the isobaric thermal expansion (1/V) (dV/dT)_P of the stable phase at
// the typed temperature and pressure, by central differences over 0.02 K.
void Thermal_Expansion(int methode, const Pure::Program&)
{
    if (methode != 7) return;
    const double TK = Pure::Ask_Celsius(1, "Temperature (\xB0" "Celsius) = ");
    const double PMPa = Console::AskNumber(0, "Pressure (MPa) = ");
    Pure::Volume_Choice(TK, PMPa);

    // The stable phase is the one of lower Gibbs energy: the liquid above the
    // equation's own vapour pressure, the vapour below it.
    const double G = Pure::Volume_Search(1, TK, PMPa);
    const double L = Pure::Volume_Search(2, TK, PMPa);
    int phase = G > 0.0 ? 1 : 2;
    if (G > 0.0 && L > 0.0 && Gibbs_Haar84(TK, L) < Gibbs_Haar84(TK, G)) phase = 2;

    const double Vplus = Pure::Volume_Search(phase, TK + 0.01, PMPa);
    const double Vminus = Pure::Volume_Search(phase, TK - 0.01, PMPa);
    const double alpha =
        Vplus > 0.0 && Vminus > 0.0 ? 50.0 * (std::log(Vplus) - std::log(Vminus)) : 0.0;
    Console::Item(2) << "Coefficient of thermal expansion : alpha = " << alpha << " /K";
    if (!(Vplus > 0.0 && Vminus > 0.0))
        Console::Item(1) << "Warning: no volume found at this temperature and pressure, no expansion calculated";
}

// Item 20: the surface tension of the liquid against its vapour.
void Surface_Tension(int methode, const Pure::Program&)
{
    if (methode != 20) return;
    const double celsius =
        Console::AskNumber(1, "Temperature (between 0.01 and 373.976 \xB0" "C) = ");
    if (!(celsius >= kSurfaceLowest && celsius <= kSurfaceHighest)) {
        Console::Item(2) << "ERROR: the surface tension is given between 0.01 and 373.976 \xB0"
                            "C only";
        return;
    }
    const double sigma = Surface_Tension_Haar84(celsius + 273.15);
    Console::Item(2) << "Result of calculations:";
    Console::Item(1);
    Console::Item(1) << "Surface Tension = " << 1000.0 * sigma << "*1e-3  N/m";
}

}  // namespace

int main()
{
    const Pure::Model model = {.Volume = Volume_Haar84,
                               .Pressure = Pressure_Haar84,
                               .Temperature = Temperature_Haar84,
                               .Fugacity = Fugacity_Haar84,
                               .Helmholtz = Helmholtz_Haar84,
                               .Entropy = Entropy_Haar84,
                               .Energy = Energy_Haar84,
                               .Enthalpy = Enthalpy_Haar84,
                               .Gibbs = Gibbs_Haar84,
                               .Cv = Cv_Haar84,
                               .Cp = Cp_Haar84,
                               .Sound = Sound_Haar84,
                               .Joule_Thomson = Joule_Thomson_Haar84,
                               .Viscosity = Viscosity_Haar84,
                               .Properties = Water_Properties,
                               .Before_Branch = Thermal_Expansion,
                               .After_Branch = Surface_Tension};
    return Pure::Run({&Pure::Row_Of(Pure::Dazaz14), model});
}
