// Jacobsen-Stewart-Jahangiri equation of state for nitrogen: constants, the
// ideal-gas part integrated from its heat-capacity equation, the residual
// coefficient tables and search settings; the term families, the properties and
// the searches are those of the shared Helmholtz module.

#include "Equation_of_state/JACOBSEN.h"

#include <cmath>

#include "Equation_of_state/HELMHOLTZ.h"
#include "Globals/NUMDEF.h"

namespace {

using Helmholtz::Derivatives;

constexpr double Rjac = 8.31434;                       // J/(mol K)
constexpr double Tc = 126.193;                         // K
constexpr double Vc = 89.46944618412812;               // cm3/mol: 1000 / (11.177 mol/dm3)

// Reference state of the ideal-gas part: enthalpy H0 at T0, entropy S0 at T0 and P0.
constexpr double T0 = 298.15;                          // K
constexpr double P0 = 0.101325;                        // MPa
constexpr double H0 = 8669.0;                          // J/mol
constexpr double S0 = 191.502;                         // J/(mol K)

// Ideal-gas heat capacity Cp0/R = N1/T^3 + N2/T^2 + N3/T + N4 + N5 T + N6 T^2
// + N7 T^3 + N8 u^2 e^u / (e^u - 1)^2, u = N9/T.
constexpr double N1 = -837.079888737;
constexpr double N2 = 37.9147114487;
constexpr double N3 = -0.601737844275;
constexpr double N4 = 3.50418363823;
constexpr double N5 = -8.74955653028e-06;
constexpr double N6 = 1.48958507239e-08;
constexpr double N7 = -2.56370354277e-12;
constexpr double N8 = 1.00773735767;
constexpr double N9 = 3353.4061;                       // K

// Residual part: n tau^t delta^d (term slots 1 to 37) and
// n tau^t delta^d exp(-delta^l) (slots 42 to 91).
constexpr Helmholtz::PowerTerm power[] = {
    {0.9499541827, 1, 0.25},       // slot 1
    {-2.049741504, 1, 1.0},        // 4
    {0.2650110798, 1, 1.5},        // 6
    {-0.3785445194, 1, 3.0},       // 10
    {0.2481718513, 2, 0.25},       // 15
    {-0.1748429008, 2, 0.5},       // 16
    {0.07311459372, 2, 2.0},       // 20
    {0.1895290433, 2, 3.0},        // 22
    {-0.2046287122, 3, 0.25},      // 24
    {0.6387017148, 3, 0.5},        // 25
    {-0.5272986168, 3, 0.75},      // 26
    {0.05551383553, 4, 1.0},       // 31
    {-0.02813080718, 4, 2.0},      // 32
    {-0.007001895093, 4, 3.0},     // 33
    {-0.0008191106396, 6, 1.0},    // 36
    {0.001659823569, 6, 2.0},      // 37
};
constexpr Helmholtz::ExponentialTerm exponential[] = {
    {-0.04927710927, 1, 3.0, 3},       // slot 42
    {0.1138121942, 1, 4.0, 3},         // 43
    {-0.05032519699, 2, 1.0, 2},       // 50
    {0.06012817812, 2, 2.0, 2},        // 51
    {-0.0955140963197, 2, 5.0, 2},     // 54
    {-0.01100721771, 2, 8.0, 4},       // 57
    {-0.0001484600538, 2, 20.0, 4},    // 63
    {-0.005806483467, 3, 22.0, 3},     // 79
    {0.06512013679, 4, 4.0, 2},        // 80
    {0.0211835414, 4, 6.0, 2},         // 82
    {0.0128443221, 4, 14.0, 4},        // 89
    {-0.0105447491, 4, 18.0, 4},       // 91
};

// ln(e^u - 1), u > 0, without overflow at large u.
double LogExpm1(double u)
{
    return u + std::log(-std::expm1(-u));
}

// phi0 = h0/(R T) - 1 - s0/R with h0 = H0 + integral of Cp0 dT and
// s0 = S0 + integral of Cp0/T dT - R ln(rho T / (rho0 T0)), both from T0.
Derivatives IdealPart(double tau, double delta)
{
    const double tau0 = Tc / T0;
    const double U = N9 * tau / Tc;
    const double U0 = N9 * tau0 / Tc;
    const double delta0 = Vc / (Rjac * T0 / P0);
    const double Tc2 = Tc * Tc;
    const double Tc3 = Tc2 * Tc;
    const double tau2 = tau * tau, tau3 = tau2 * tau, tau4 = tau3 * tau, tau5 = tau4 * tau;
    const double t02 = tau0 * tau0, t03 = t02 * tau0, t04 = t03 * tau0;
    const double lnRatio = std::log(tau0 / tau);
    const double expm1U = std::expm1(U);                // e^U - 1
    const double expm1U0 = std::expm1(U0);
    const double oneMinusEU = -std::expm1(-U);          // 1 - e^-U

    Derivatives f = Helmholtz::IdealDensityPart(delta);
    f.phi += H0 * tau / (Rjac * Tc) - S0 / Rjac - 1.0 + std::log(tau0 / (delta0 * tau))
             + N1 / Tc3 * (tau * t02 / 2.0 - tau3 / 6.0 - t03 / 3.0)
             + N2 / Tc2 * (tau * tau0 - tau2 / 2.0 - t02 / 2.0)
             + N3 / Tc * (tau * lnRatio + tau - tau0)
             + N4 * (1.0 - tau / tau0 - lnRatio)
             + N5 * Tc * (1.0 / tau0 - 1.0 / (2.0 * tau) - tau / (2.0 * t02))
             + N6 * Tc2 * (1.0 / (2.0 * t02) - 1.0 / (6.0 * tau2) - tau / (3.0 * t03))
             + N7 * Tc3 * (1.0 / (3.0 * t03) - 1.0 / (12.0 * tau3) - tau / (4.0 * t04))
             + N8 * (LogExpm1(U) - LogExpm1(U0) + (U0 - U) / -std::expm1(-U0));
    f.t += H0 / (Rjac * Tc) - 1.0 / tau
           + N1 / Tc3 * (t02 / 2.0 - tau2 / 2.0)
           + N2 / Tc2 * (tau0 - tau)
           + N3 / Tc * lnRatio
           + N4 * (1.0 / tau - 1.0 / tau0)
           + N5 * Tc * (1.0 / (2.0 * tau2) - 1.0 / (2.0 * t02))
           + N6 * Tc2 * (1.0 / (3.0 * tau3) - 1.0 / (3.0 * t03))
           + N7 * Tc3 * (1.0 / (4.0 * tau4) - 1.0 / (4.0 * t04))
           + N8 * (U / (expm1U * tau) - U0 / (expm1U0 * tau0));
    f.tt += 1.0 / tau2 - N1 * tau / Tc3 - N2 / Tc2 - N3 / (tau * Tc) - N4 / tau2
            - N5 * Tc / tau3 - N6 * Tc2 / tau4 - N7 * Tc3 / tau5
            - N8 * U * U * std::exp(-U) / (tau2 * oneMinusEU * oneMinusEU);
    return f;
}

constexpr Helmholtz::ResidualPart residual = {power, exponential, {}, {}};

using ResidualTable = Helmholtz::ResidualOf<residual>;

}  // namespace

// ::N2 is the gas record, N2 above the heat-capacity coefficient.
constinit const Helmholtz::Equation Helmholtz::Jacobsen = {
    Tc, Vc, 0.0, Rjac,   // K, cm3/mol, -, J/(mol K)
    &::N2, 3,
    &IdealPart, &ResidualTable::Evaluate,
    0.0, 0.0, 5000,      // the searches evaluate the pressure at every positive volume
    &ResidualTable::DeltaDerivative,
};

