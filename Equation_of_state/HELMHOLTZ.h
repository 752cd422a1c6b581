#ifndef ROZIZI_EQUATION_OF_STATE_HELMHOLTZ_H
#define ROZIZI_EQUATION_OF_STATE_HELMHOLTZ_H

// Reference equations of state written as a reduced Helmholtz energy
//     phi(delta, tau) = phi0(delta, tau) + phir(delta, tau),
// delta = Vc / V (reduced density), tau = Tc / T (inverse reduced
// temperature), phi0 the ideal-gas part and phir the residual part.
//
// This module holds what the CO2, CH4, C2H6 and N2 equations share: the term
// families of the residual part and of the ideal part, each evaluated with
// all its first and second derivatives in one pass, and the thermodynamic
// properties formed from those derivatives. Each equation supplies its
// constants, its coefficient tables and the two functions that sum its parts.
//
// Units: temperature K, molar volume cm3/mol, pressure MPa (1 J = 1 MPa cm3,
// so R T / V is in MPa), energies J/mol, entropies and heat capacities
// J/(mol K), speed of sound m/s, Joule-Thomson coefficient K/MPa.

#include <cstddef>

namespace Helmholtz {

// phi and its partial derivatives: d = dphi/ddelta, t = dphi/dtau,
// dd = d2phi/ddelta2, tt = d2phi/dtau2, dt = d2phi/ddelta dtau.
//
// At delta = 1 and tau = 1 exactly the non-analytic terms have finite limits
// of phi and of every derivative but the second tau-derivative, which grows
// without bound (the isochoric heat capacity diverges at the critical point).
// There `ttInfinite` is set and `tt` holds the sum without those terms.
struct Derivatives {
    double phi = 0.0;
    double d = 0.0;
    double t = 0.0;
    double dd = 0.0;
    double tt = 0.0;
    double dt = 0.0;
    bool ttInfinite = false;
};

// Selector codes of the basic functions of every equation:
// 0 phi, 1 dphi/dtau, 2 d2phi/dtau2, 3 dphi/ddelta, 4 d2phi/ddelta2,
// 5 d2phi/ddelta dtau. Any other code gives 0.0, so does a quantity that is
// not finite (code 2 where ttInfinite is set).
double Select(const Derivatives& f, int what);
// The ideal part offers codes 0 to 2 only.
double SelectIdeal(const Derivatives& f, int what);

// ------------------------------------------------------------ residual families
// n delta^d tau^t
struct PowerTerm {
    double n, d, t;
};
// n delta^d tau^t exp(-delta^c)
struct ExponentialTerm {
    double n, d, t, c;
};
// n delta^d tau^t exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2)
struct GaussianTerm {
    double n, d, t, alpha, beta, gamma, epsilon;
};
// n Delta^b delta psi with
//   theta = (1 - tau) + A [(delta - 1)^2]^(1/(2 beta)),
//   Delta = theta^2 + B [(delta - 1)^2]^a,
//   psi   = exp(-C (delta - 1)^2 - D (tau - 1)^2).
struct NonAnalyticTerm {
    double n, a, b, beta, A, B, C, D;
};

// Each adds its terms and their derivatives to `f`; tau > 0 and delta > 0.
void AddTerms(Derivatives& f, const PowerTerm* terms, std::size_t count, double tau, double delta);
void AddTerms(Derivatives& f, const ExponentialTerm* terms, std::size_t count, double tau, double delta);
void AddTerms(Derivatives& f, const GaussianTerm* terms, std::size_t count, double tau, double delta);
void AddTerms(Derivatives& f, const NonAnalyticTerm* terms, std::size_t count, double tau, double delta);

template <class Term, std::size_t N>
void AddTerms(Derivatives& f, const Term (&terms)[N], double tau, double delta)
{
    AddTerms(f, terms, N, tau, delta);
}

// ------------------------------------------------------------ ideal-gas part
// ln delta with its delta-derivatives: the ideal-gas density dependence.
Derivatives IdealDensityPart(double delta);
// a ln(1 - exp(-theta tau)): a Planck-Einstein vibration term.
struct PlanckEinsteinTerm {
    double a, theta;
};
void AddTerms(Derivatives& f, const PlanckEinsteinTerm* terms, std::size_t count, double tau);

template <std::size_t N>
void AddTerms(Derivatives& f, const PlanckEinsteinTerm (&terms)[N], double tau)
{
    AddTerms(f, terms, N, tau);
}

// ------------------------------------------------------------ searches
// Relative step at which the volume searches stop. Volumes are resolved to
// about 2e-16 in a double, and near the root the pressure carries rounding
// noise of a few units in its last place: a finer criterion leaves the
// secant cycling between neighbouring doubles until its iteration limit.
constexpr double kVolumeAccuracy = 1e-14;

// ------------------------------------------------------------ properties
// One equation of state at the moment of a call. `ideal` and `residual` are
// called with tau > 0 and delta > 0 only.
struct Fluid {
    double Tc;  // critical temperature, K
    double Vc;  // critical molar volume, cm3/mol
    double R;   // molar gas constant of the equation, J/(mol K)
    double M;   // molar mass, g/mol (speed of sound only)
    Derivatives (*ideal)(double tau, double delta);
    Derivatives (*residual)(double tau, double delta);
};

// Properties at temperature TK (K) and molar volume Vcm (cm3/mol). Each
// returns 0.0 unless TK > 0 and Vcm > 0, and 0.0 wherever it cannot form a
// finite value: a zero denominator at the limit of mechanical stability (Cp,
// Joule-Thomson coefficient), a squared speed of sound that is not positive,
// a heat capacity at the critical point itself, or an overflow far outside
// the range of the equation.
double Pressure(const Fluid& fluid, double TK, double Vcm);         // MPa
double HelmholtzEnergy(const Fluid& fluid, double TK, double Vcm);  // J/mol
double Entropy(const Fluid& fluid, double TK, double Vcm);          // J/(mol K)
double Energy(const Fluid& fluid, double TK, double Vcm);           // J/mol
double Enthalpy(const Fluid& fluid, double TK, double Vcm);         // J/mol
double Gibbs(const Fluid& fluid, double TK, double Vcm);            // J/mol
double Cv(const Fluid& fluid, double TK, double Vcm);               // J/(mol K)
double Cp(const Fluid& fluid, double TK, double Vcm);               // J/(mol K)
double Sound(const Fluid& fluid, double TK, double Vcm);            // m/s
double JouleThomson(const Fluid& fluid, double TK, double Vcm);     // K/MPa

// Fugacity coefficient of the fluid at (TK, PMPa) in the phase of molar
// volume Vcm: ln phi = phir + delta phir_delta - ln(1 + delta phir_delta),
// taken as 0 when TK or Vcm is not positive or 1 + delta phir_delta <= 0.
// Stores the coefficient and the fugacity (MPa) at slot `phase` of the gas
// record with code `gasCode` when |ln phi| < 227 (so that exp cannot
// overflow); otherwise both slots keep their values.
void StoreFugacity(const Fluid& fluid, int gasCode, int phase,
                   double TK, double PMPa, double Vcm);

}  // namespace Helmholtz

#endif
