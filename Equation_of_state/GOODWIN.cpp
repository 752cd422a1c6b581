// Goodwin's equation of state for carbon monoxide and its saturation curves.

#include "Equation_of_state/GOODWIN.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

constexpr double Tc = 132.85;                  // critical temperature, K
constexpr double Tt = 68.127;                  // triple-point temperature, K
constexpr double Vc = 92.16589861751153;       // critical molar volume, cm3/mol (1000/10.85)
constexpr double Vt = 33.0581790893794;        // liquid molar volume at the triple point, cm3/mol
constexpr double Pc = 3.4935;                  // critical pressure, MPa
constexpr double R = 8.31451;                  // J/(mol K); R/V with V in cm3/mol gives MPa/K
// Lowest temperature of the vapour-pressure and saturated-vapour curves as
// they are continued below the triple point for the dilute gas, K: there the
// saturated vapour has 6.6e38 cm3/mol, far beyond every gas volume asked for.
constexpr double TDilute = 10.0;

// Residual of TsatP_Goodwin: vapour pressure minus the pressure sought.
double FTsatP(double TK, double* /*empty1*/, double* /*empty2*/, double PMPa, double /*nul1*/)
{
    return Psat_Goodwin(TK) - PMPa;
}

// Residual of TsatV_Goodwin: the saturated volume of the branch that Vcm
// belongs to (liquid up to Vc, vapour above), relative to Vcm, as a logarithm;
// its sign is that of Vsat - Vcm. A temperature where the curve has no volume
// counts as one on the far side of every root: the liquid curve fails only
// above Tc, the vapour curve only close to 0 K.
double FTsatV(double TK, double* /*empty1*/, double* /*empty2*/, double Vcm, double /*nul1*/)
{
    const bool liquid = Vcm <= Vc;
    const double Vsat = liquid ? VsatLiq_Goodwin(TK) : VsatVap_Goodwin(TK);
    if (!(Vsat > 0.0)) return liquid ? 1.0 : 1e300;
    return std::log(Vsat / Vcm);
}

// Root of a residual that is monotonic in the temperature between `lowest`
// (the triple point, unless the curves are continued below it) and the
// critical point, by a bracketing secant (Illinois) search carried to full
// precision, so that quantities built on the result are smooth in its
// argument. 0.0 when the residual does not change sign between the two.
double SaturationTemperature(ResidualFunction f, double c1, double lowest = Tt)
{
    auto residual = [&](double TK) { return f(TK, empty, empty, c1, nul); };
    const double fl = residual(lowest), fc = residual(Tc);
    // Every eighth step bisects: the bracket then shrinks whatever the shape of the curve.
    return Illinois_Root(residual, lowest, Tc, fl, fc, {.steps = 200, .bisectEvery = 8});
}

// Residuals of the volume and temperature searches; outside the equation's
// guard they return the sum of the first elements of their arrays (0 for the
// `empty` arrays passed), which ends a secant search at that trial value.
double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > 0.0) return Pressure_Goodwin(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (TK > 0.0 && Vcm > 0.0) return Pressure_Goodwin(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

// Whether a secant search that stopped at (TK, Vcm) stopped at a root of
// P(TK, Vcm) = PMPa. The secant also stops where its steps have merely become
// small: on the flat zero pressure beyond the saturated volumes at the triple
// point, or on a loop of an isotherm that never reaches PMPa. A root misses
// PMPa by far less than a millionth of the pressure scale PMPa + R T / V; a
// false end misses it by much more. A pressure of exactly 0 is the equation's
// mark of a volume without a saturation state.
bool EndsAtRoot(double TK, double Vcm, double PMPa)
{
    if (!(TK > 0.0) || !(Vcm > 0.0)) return false;
    const double P = Pressure_Goodwin(TK, Vcm);
    return P != 0.0 && std::fabs(P - PMPa) <= 1e-6 * (std::fabs(PMPa) + R * TK / Vcm);
}

// (1 - x)^p for u = 1 - x at or below 0 is continued as an odd function.
double SignedPower(double u, double p)
{
    return u >= 0.0 ? std::pow(u, p) : -std::pow(-u, p);
}

}  // namespace

double Psat_Goodwin(double TK)
{
    if (!(TK > 0.0)) return 0.0;
    if (TK > Tc) return 0.16053 * TK - 17.8319;
    const double a = -7.461267899, b = 16.516128685, c = -12.217914523, d = 9.048182735,
                 e = -2.331639377, f = 0.892713142, p = 1.25;
    const double x = TK / Tc;
    const double lnP = a / x + b + c * x + d * x * x + e * x * x * x + f * std::pow(1.0 - x, p);
    return std::fabs(lnP) < 227.0 ? 0.1 * std::exp(lnP) : 0.0;
}

double VsatLiq_Goodwin(double TK)
{
    if (!(TK > 0.0)) return 0.0;
    const double a = 1.85887411, b = 0.78620343, c = -0.34048976, d = 0.35040979, beta = 0.35;
    const double u = 1.0 - TK / Tc;
    const double Vr = a * SignedPower(u, beta) + b * u + c * u * u + d * u * u * u;
    const double reduced = 1.0 + Vr;   // saturated-liquid density over the critical density
    if (!(reduced > 0.0)) return 0.0;
    return 1000.0 / (reduced * 10.85);
}

double VsatVap_Goodwin(double TK)
{
    if (!(TK > 0.0)) return 0.0;
    const double Psat = Psat_Goodwin(TK);
    if (!(Psat > 0.0)) return 0.0;
    const double A1 = -0.7647888, A2 = -0.5183665, A3 = 2.0294681, A4 = -2.0400452,
                 A5 = 1.7965991, beta = 0.35, gamma = 0.7;
    const double x = TK / Tc;
    const double u = 1.0 - x;
    const double fx = 1.0 + A1 * SignedPower(u, beta) + A2 * SignedPower(u, gamma) + A3 * u
                      + A4 * u * u + A5 * u * u * u;
    const double Zc = Pc * Vc / (R * Tc);
    const double Z = 1.0 + (Psat / Pc) * (Zc - 1.0) * fx / (x * x);
    // Extrapolated a few kelvin beyond Tc the compressibility factor falls to 0
    // and below: no vapour volume there.
    return Z > 0.0 ? R * Z * TK / Psat : 0.0;
}

double TsatP_Goodwin(double PMPa)
{
    if (!(PMPa > 0.0)) return 0.0;
    return SaturationTemperature(FTsatP, PMPa);
}

double TsatV_Goodwin(double Vcm)
{
    if (!(Vcm > 0.0)) return 0.0;
    return SaturationTemperature(FTsatV, Vcm);
}

double Pressure_Goodwin(double TK, double Vcm)
{
    // A gas thinner than the saturated vapour at the triple point (36,427
    // cm3/mol: a gas below 0.1 MPa from 170 C, below 0.01 MPa from -140 C)
    // is referred to the vapour-pressure and saturated-vapour curves continued
    // below the triple point, the same formulas: the pressure stays continuous
    // and smooth across that volume and tends to the ideal gas's R T / V as
    // the volume grows (its saturation state there, a vapour at a vanishing
    // pressure, is an ideal gas, and every correction term falls as 1/V^2).
    double Tsat = TsatV_Goodwin(Vcm);
    if (!(Tsat > 0.0) && Vcm > Vc) Tsat = SaturationTemperature(FTsatV, Vcm, TDilute);
    const double Psat = Psat_Goodwin(Tsat);
    if (!(TK > 0.0) || !(Vcm > 0.0) || !(Tsat > 0.0) || !(Psat > 0.0)) return 0.0;

    const double sigma = Vc / Vcm;   // reduced density
    const double x = TK / Tc;
    const double xsat = Tsat / Tc;

    const double F1 = x - xsat;
    const double b = 0.5 + std::sqrt(0.5);
    const double F2 = std::sqrt(x) * std::exp(b * (1.0 - Tsat / TK)) - std::sqrt(xsat);
    const double F3 = std::exp(2.0 * (1.0 - Tsat / TK)) - 1.0;

    const double alpha = 1.0, eta = 1.1, sigma0 = 1.9, sigmaT = Vc / Vt;
    const double g = std::fabs(std::pow((sigma - 1.0) / (sigmaT - 1.0), 3.0));
    const double theta = Tsat * std::exp(-alpha * g);
    const double omega = 1.0 - theta / TK;
    const double omegaS = 1.0 - theta / Tsat;
    auto psi = [eta](double w) { return 1.0 - (w - SignedPower(w, eta) / eta) / (1.0 - 1.0 / eta); };
    const double F4 = psi(omega) / psi(omegaS) - 1.0;

    const double fr = (sigma - sigmaT) * (sigma - sigma0) * (sigma - 1.0);
    const double A1 = 0.49072512028, A2 = 0.16613464874, A3 = 0.0375765775, A4 = 0.13810146746;
    const double F = A1 * F1 + A2 * sigma * F2 + A3 * sigma * sigma * F3 + A4 * fr * F4;

    return (R / Vcm) * sigma * Tc * F + (R / Vcm) * (TK - Tsat) + Psat;
}

double Volume_Goodwin(double first, double TK, double PMPa)
{
    if (!(TK > 0.0)) return 0.0;
    const double V = RootSectant(FV, 0.95 * first, 1.05 * first, empty, empty, TK, PMPa, 1e-12, 5000);
    return EndsAtRoot(TK, V, PMPa) ? V : 0.0;
}

double Temperature_Goodwin(double first, double PMPa, double Vcm)
{
    if (!(Vcm > 0.0)) return 0.0;
    const double T = RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm, 1e-12, 5000);
    return EndsAtRoot(T, Vcm, PMPa) ? T : 0.0;
}
