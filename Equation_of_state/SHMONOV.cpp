// Shmonov-Shmulovich equation for the molar volume of CO2 at high pressure.

#include "Equation_of_state/SHMONOV.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

// V = a0 + a2 T + a1 log10(P + b0) + (a3 + a4 T) log10(P + b1), P in bar.
constexpr double a[5] = {17.771, -25.28856, 0.1479286, 27.40306, -0.0354434};
constexpr double b[2] = {-1233.0, -1447.0};

// Lower bound of the equation's pressure, bar: where its second logarithm ends.
constexpr double kLowestBar = 1447.0;

// Residual of the pressure search: the equation's volume minus the one sought.
double FP(double PMPa, double* /*nix1*/, double* /*nix2*/, double TK, double Vcm)
{
    return Volume_Shmonov(TK, PMPa) - Vcm;
}

}  // namespace

double Volume_Shmonov(double TK, double PMPa)
{
    const double Pbar = 10.0 * PMPa;
    if (!(Pbar > kLowestBar) || !(TK > 0.0)) return 0.0;
    const double V = a[0] + a[2] * TK + a[1] * std::log10(Pbar + b[0])
                     + (a[3] + a[4] * TK) * std::log10(Pbar + b[1]);
    // Close above the bound the closed form leaves the physical branch and can
    // fall to 0 and below: no volume there.
    return V > 0.0 ? V : 0.0;
}

double Temperature_Shmonov(double PMPa, double Vcm)
{
    const double Pbar = 10.0 * PMPa;
    if (!(Pbar > kLowestBar) || !(Vcm > 0.0)) return 0.0;
    const double x0 = a[2] + a[4] * std::log10(Pbar + b[1]);   // dV/dT at this pressure
    if (x0 == 0.0) return 0.0;
    const double T = (Vcm - a[0] - a[1] * std::log10(Pbar + b[0])
                      - a[3] * std::log10(Pbar + b[1])) / x0;
    return T > 0.0 ? T : 0.0;
}

double Pressure_Shmonov(double first, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0)) return 0.0;
    return RootSectant(FP, 0.9 * first, 2.0 * first, empty, empty, TK, Vcm, 1e-6, 3000);
}
