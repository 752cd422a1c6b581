// Span-Wagner equation of state for carbon dioxide: constants, coefficient
// tables and the searches; the term families and the properties are those of
// the shared Helmholtz module.

#include "Equation_of_state/SPAN.h"

#include <cmath>

#include "Equation_of_state/HELMHOLTZ.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

using Helmholtz::Derivatives;

constexpr double Tc = 304.1282;                        // K
constexpr double VcPerMolarMass = 0.00213857998289136;  // m3/kg: 1 / (critical density 467.6 kg/m3)
constexpr double R = 8.31451;                          // J/(mol K)
constexpr int kGasCode = 1;                            // CO2

// Lowest molar volume (cm3/mol) at which the searches evaluate the pressure.
constexpr double kVolumeFloor = 10.0;

// Ideal-gas part: ln delta + a1 + a2 tau + a3 ln tau + sum a_i ln(1 - exp(-theta_i tau)).
constexpr double a1 = 8.37304456;
constexpr double a2 = -3.70454304;
constexpr double a3 = 2.5;
constexpr Helmholtz::PlanckEinsteinTerm planckEinstein[] = {
    {1.99427042, 3.15163},    // i = 4
    {0.62105248, 6.1119},     // i = 5
    {0.41195293, 6.77708},    // i = 6
    {1.04028922, 11.32384},   // i = 7
    {0.08327678, 27.08792},   // i = 8
};

// Residual part, terms 1 to 7: n delta^d tau^t.
constexpr Helmholtz::PowerTerm polynomial[] = {
    {0.38856823203161, 1, 0.0},
    {2.9385475942740, 1, 0.75},
    {-5.5867188534934, 1, 1.0},
    {-0.76753199592477, 1, 2.0},
    {0.31729005580416, 2, 0.75},
    {0.54803315897767, 2, 2.0},
    {0.12279411220335, 3, 0.75},
};

// Terms 8 to 34: n delta^d tau^t exp(-delta^c).
constexpr Helmholtz::ExponentialTerm exponential[] = {
    {2.1658961543220, 1, 1.5, 1},
    {1.5841735109724, 2, 1.5, 1},
    {-0.23132705405503, 4, 2.5, 1},
    {0.058116916431436, 5, 0.0, 1},
    {-0.55369137205382, 5, 1.5, 1},
    {0.48946615909422, 5, 2.0, 1},
    {-0.024275739843501, 6, 0.0, 1},
    {0.062494790501678, 6, 1.0, 1},
    {-0.12175860225246, 6, 2.0, 1},
    {-0.37055685270086, 1, 3.0, 2},
    {-0.016775879700426, 1, 6.0, 2},
    {-0.11960736637987, 4, 3.0, 2},
    {-0.045619362508778, 4, 6.0, 2},
    {0.035612789270346, 4, 8.0, 2},
    {-0.0074427727132052, 7, 6.0, 2},
    {-0.0017395704902432, 8, 0.0, 2},
    {-0.021810121289527, 2, 7.0, 3},
    {0.024332166559236, 3, 12.0, 3},
    {-0.037440133423463, 3, 16.0, 3},
    {0.14338715756878, 5, 22.0, 4},
    {-0.13491969083286, 5, 24.0, 4},
    {-0.023151225053480, 6, 16.0, 4},
    {0.012363125492901, 7, 24.0, 4},
    {0.0021058321972940, 8, 8.0, 4},
    {-0.00033958519026368, 10, 2.0, 4},
    {0.0055993651771592, 4, 28.0, 5},
    {-0.00030335118055646, 8, 14.0, 6},
};

// Terms 35 to 39: n delta^d tau^t exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2).
constexpr Helmholtz::GaussianTerm gaussian[] = {
    // n, d, t, alpha, beta, gamma, epsilon
    {-213.65488688320, 2, 1, 25, 325, 1.16, 1},
    {26641.569149272, 2, 0, 25, 300, 1.19, 1},
    {-24027.212204557, 2, 1, 25, 300, 1.19, 1},
    {-283.41603423999, 3, 3, 15, 275, 1.25, 1},
    {212.47284400179, 3, 3, 20, 275, 1.22, 1},
};

// Terms 40 to 42: n Delta^b delta psi, the critical-region terms.
constexpr Helmholtz::NonAnalyticTerm nonAnalytic[] = {
    // n, a, b, beta, A, B, C, D
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
    {0.055068668612842, 3.0, 0.875, 0.3, 0.7, 1.0, 12.5, 275},
};

Derivatives Ideal(double tau, double delta)
{
    Derivatives f = Helmholtz::IdealDensityPart(delta);
    f.phi += a1 + a2 * tau + a3 * std::log(tau);
    f.t += a2 + a3 / tau;
    f.tt -= a3 / (tau * tau);
    Helmholtz::AddTerms(f, planckEinstein, tau);
    return f;
}

Derivatives Residual(double tau, double delta)
{
    Derivatives f;
    Helmholtz::AddTerms(f, polynomial, tau, delta);
    Helmholtz::AddTerms(f, exponential, tau, delta);
    Helmholtz::AddTerms(f, gaussian, tau, delta);
    Helmholtz::AddTerms(f, nonAnalytic, tau, delta);
    return f;
}

Helmholtz::Fluid CarbonDioxide()
{
    const double M = CO2.Mole_Weight;
    return {Tc, 1000.0 * M * VcPerMolarMass, R, M, &Ideal, &Residual};
}

// Residual of the volume search, MPa.
double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > kVolumeFloor)
        return Pressure_Span(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

// Residual of the temperature search, MPa.
double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (TK > 0.0 && Vcm > kVolumeFloor)
        return Pressure_Span(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

}  // namespace

double AIdeal_Span(int what, double tau, double delta)
{
    if (!(tau > 0.0 && delta > 0.0))
        return 0.0;
    return Helmholtz::SelectIdeal(Ideal(tau, delta), what);
}

double AResidual_Span(int what, double tau, double delta)
{
    if (!(tau > 0.0 && delta > 0.0) || what < 0 || what > 5)
        return 0.0;
    return Helmholtz::Select(Residual(tau, delta), what);
}

double Helmholtz_Span(double TK, double Vcm) { return Helmholtz::HelmholtzEnergy(CarbonDioxide(), TK, Vcm); }
double Entropy_Span(double TK, double Vcm) { return Helmholtz::Entropy(CarbonDioxide(), TK, Vcm); }
double Energy_Span(double TK, double Vcm) { return Helmholtz::Energy(CarbonDioxide(), TK, Vcm); }
double Enthalpy_Span(double TK, double Vcm) { return Helmholtz::Enthalpy(CarbonDioxide(), TK, Vcm); }
double Gibbs_Span(double TK, double Vcm) { return Helmholtz::Gibbs(CarbonDioxide(), TK, Vcm); }
double Cv_Span(double TK, double Vcm) { return Helmholtz::Cv(CarbonDioxide(), TK, Vcm); }
double Cp_Span(double TK, double Vcm) { return Helmholtz::Cp(CarbonDioxide(), TK, Vcm); }
double Sound_Span(double TK, double Vcm) { return Helmholtz::Sound(CarbonDioxide(), TK, Vcm); }
double Joule_Thomson_Span(double TK, double Vcm) { return Helmholtz::JouleThomson(CarbonDioxide(), TK, Vcm); }
double Pressure_Span(double TK, double Vcm) { return Helmholtz::Pressure(CarbonDioxide(), TK, Vcm); }

double Volume_Span(double first, double TK, double PMPa)
{
    if (TK <= 0.0)
        return 0.0;
    // With both start volumes at or below the floor every residual is 0:
    // there is no slope to search along.
    if (1.05 * first <= kVolumeFloor)
        return 0.0;
    return RootSectant(FV, 0.95 * first, 1.05 * first, empty, empty, TK, PMPa, Helmholtz::kVolumeAccuracy, 5000);
}

double Temperature_Span(double first, double PMPa, double Vcm)
{
    if (Vcm <= 0.0)
        return 0.0;
    // At or below the floor, and from a start that is not above 0, every
    // residual is 0: no temperature can be found.
    if (Vcm <= kVolumeFloor || 1.05 * first <= 0.0)
        return 0.0;
    return RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm, 1e-12, 10000);
}

void Fugacity_Span(int phase, double TK, double PMPa, double Vcm)
{
    Helmholtz::StoreFugacity(CarbonDioxide(), kGasCode, phase, TK, PMPa, Vcm);
}
