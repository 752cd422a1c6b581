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

// Lowest pressure (MPa) of the branch on which the volume falls as the
// pressure rises. With c = a3 + a4 T, dV/dP is proportional to
// a1 / (P + b0) + c / (P + b1): for c > 0 (below about 500 C) the volume
// rises from minus infinity just above the bound to a maximum at
// P = -(a1 b1 + c b0) / (a1 + c) bar and falls beyond it; for c <= 0 it falls
// from plus infinity at the bound. Only the falling branch holds states of
// the fluid (a volume rising with the pressure is mechanically unstable), and
// on it every volume below the maximum has exactly one pressure.
double FallingBranchStart(double TK)
{
    const double c = a[3] + a[4] * TK;
    if (!(c > 0.0)) return kLowestBar / 10.0;
    return -(a[1] * b[1] + c * b[0]) / (a[1] + c) / 10.0;
}

// Whether PMPa is a pressure of the fluid at TK with the molar volume Vcm: on
// the falling branch, and giving Vcm back (the secant stops on its step, to some 1e-6 of the
// volume; a false end misses it by the whole volume).
bool GivesBack(double TK, double PMPa, double Vcm)
{
    return PMPa >= FallingBranchStart(TK) && std::fabs(Volume_Shmonov(TK, PMPa) - Vcm) <= 1e-5 * Vcm;
}

// The pressure of Vcm on the falling branch by bisection, or 0.0 where Vcm
// exceeds the branch's largest volume (or the branch gives no positive volume
// down to Vcm).
double FallingBranchPressure(double TK, double Vcm)
{
    double lo = FallingBranchStart(TK);
    if (!(Volume_Shmonov(TK, lo * (1.0 + 1e-15)) > Vcm) && lo > kLowestBar / 10.0) return 0.0;
    double hi = 2.0 * lo;
    for (int i = 0; i < 1000 && Volume_Shmonov(TK, hi) > Vcm; ++i) hi *= 2.0;
    if (Volume_Shmonov(TK, hi) > Vcm) return 0.0;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (Volume_Shmonov(TK, mid) > Vcm ? lo : hi) = mid;
    }
    const double P = 0.5 * (lo + hi);
    return GivesBack(TK, P, Vcm) ? P : 0.0;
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
    // The secant search ends where its step has become small, also where it
    // has run into the bound (no volume there, a residual of -Vcm) or onto the
    // rising branch: its end is a pressure only where it gives Vcm back on
    // the falling branch. Elsewhere bisection on the falling branch finds the
    // pressure where one exists.
    const double P = RootSectant(FP, 0.9 * first, 2.0 * first, empty, empty, TK, Vcm, 1e-6, 3000);
    if (GivesBack(TK, P, Vcm)) return P;
    return FallingBranchPressure(TK, Vcm);
}
