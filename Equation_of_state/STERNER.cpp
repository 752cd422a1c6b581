#include "Equation_of_state/STERNER.h"

#include <cmath>

#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SHMONOV.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

// Excess volume coefficients (cm3/mol).
const double a1 = -52.031784, a2 = 14.295593, a3 = -1.0078693, a4 = 0.13979014;
const double b1 = -20.836507, b2 = 1.5725941, b3 = 99.951041, b4 = 21.634738, b5 = -1.9050654;
const double c1 = -1.7843788;

// Lower bound of the CO2 equation, bar.
const double lowestBar = 1447.0;

// The smallest molar volume of water the equation is searched at, cm3/mol
// (as the water equation's own volume search).
const double volumeFloor = 10.0;

// Whether the search result x is a state of molar volume Vcm: the secant
// search also stops where its residual is merely constant, as on pressures
// at or below the bound where the mixture has no volume.
bool HasVolume(double V, double Vcm) { return V > 0.0 && std::fabs(V - Vcm) <= 1e-8 * Vcm; }

double FP(double PMPa, double* xgas, double* /*nix*/, double TK, double Vcm)
{
    return Volume_Sterner91(xgas, TK, PMPa) - Vcm;
}

double FT(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm)
{
    return Volume_Sterner91(xgas, TK, PMPa) - Vcm;
}

}  // namespace

double Volume_H2O_Sterner91(double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    // Up the liquid branch of the isotherm from the equation's densest
    // volume to where its pressure first falls to PMPa. Below the critical
    // temperature the equation's loop reaches GPa pressures at low
    // temperatures (4.7 GPa near 39 cm3/mol at 0 C), so that a secant search
    // from 20 cm3/mol can end on the loop's unstable or inner roots (22 to
    // 58 cm3/mol at 0 C and 0.15 to 4 GPa) or fail on the steep liquid.
    const double ratio = 1.005;
    double Va = volumeFloor;
    double Pa = Pressure_Haar84(TK, Va);
    if (!(Pa > PMPa)) return 0.0;   // denser than the floor, or outside the equation
    for (double Vb = Va * ratio; Vb < 1e6; Va = Vb, Vb *= ratio) {
        const double Pb = Pressure_Haar84(TK, Vb);
        if (!(Pb < Pa)) return 0.0;   // the liquid spinodal above PMPa: no liquid
        if (Pb <= PMPa) {
            for (int it = 0; it < 200 && Vb - Va > 1e-15 * Va; ++it) {
                const double m = 0.5 * (Va + Vb);
                (Pressure_Haar84(TK, m) > PMPa ? Va : Vb) = m;
            }
            return 0.5 * (Va + Vb);
        }
        Pa = Pb;
    }
    return 0.0;
}

double Excess_Sterner91(double* xgas, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double t = TK / 100.0;
    const double p = PMPa / 100.0;
    const double wa = a1 + a2 * t + a3 * t * t + a4 * p * p;
    const double wb = b1 * t + b2 * t * t + b3 / p + b4 * p + b5 * p * p;
    const double wc = c1 * t;
    const double xH2O = xgas[0], xCO2 = xgas[1];
    return (wa + wb * xCO2 + wc * xCO2 * xCO2) * xH2O * xCO2;
}

double Volume_Sterner91(double* xgas, double TK, double PMPa)
{
    if (!(10.0 * PMPa > lowestBar) || !(TK > 0.0)) return 0.0;
    const double xH2O = xgas[0], xCO2 = xgas[1];
    const double VCO2 = xCO2 != 0.0 ? Volume_Shmonov(TK, PMPa) : 0.0;
    const double VH2O = xH2O != 0.0 ? Volume_H2O_Sterner91(TK, PMPa) : 0.0;
    // A component without a volume leaves no mixture volume.
    if ((xCO2 != 0.0 && !(VCO2 > 0.0)) || (xH2O != 0.0 && !(VH2O > 0.0))) return 0.0;
    const double V = xCO2 * VCO2 + xH2O * VH2O + Excess_Sterner91(xgas, TK, PMPa);
    return std::isfinite(V) ? V : 0.0;
}

double Pressure_Sterner91(double first, double* xgas, double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double P = RootSectant(FP, 0.9 * first, 1.1 * first, xgas, empty, TK, Vcm, 1e-12, 1000);
    return HasVolume(Volume_Sterner91(xgas, TK, P), Vcm) ? P : 0.0;
}

double Temperature_Sterner91(double first, double* xgas, double PMPa, double Vcm)
{
    if (!(Vcm > 0.0)) return 0.0;
    const double T = RootSectant(FT, 0.9 * first, 1.1 * first, xgas, empty, PMPa, Vcm, 1e-12, 1000);
    return HasVolume(Volume_Sterner91(xgas, T, PMPa), Vcm) ? T : 0.0;
}
