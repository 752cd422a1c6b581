// Setzmann-Wagner equation of state for methane: constants, coefficient
// tables and search settings (the equation record Helmholtz::Setzmann); the
// term families, the properties and the searches are those of the shared
// Helmholtz module.

#include "Equation_of_state/SETZMANN.h"

#include <cmath>

#include "Equation_of_state/HELMHOLTZ.h"
#include "Globals/NUMDEF.h"

namespace {

using Helmholtz::Derivatives;

// Ideal-gas part: ln delta + a1 + a2 tau + a3 ln tau + sum a_i ln(1 - exp(-theta_i tau)).
constexpr Helmholtz::TauPowerTerm lead[] = {
    {9.91243972, 0.0},     // a1
    {-6.33270087, 1.0},    // a2 tau
};
constexpr double a3 = 3.0016;
constexpr Helmholtz::PlanckEinsteinTerm planckEinstein[] = {
    {0.008449, 3.4004323},    // i = 4
    {4.6942, 10.26951575},    // i = 5
    {3.4865, 20.43932747},    // i = 6
    {1.6572, 29.93744884},    // i = 7
    {1.4115, 79.13351945},    // i = 8
};
constexpr Helmholtz::IdealGasPart idealGas = {lead, a3, planckEinstein};

// Residual part, terms 1 to 13: n delta^d tau^t.
constexpr Helmholtz::PowerTerm polynomial[] = {
    {0.04367901028, 1, -0.5},
    {0.6709236199, 1, 0.5},
    {-1.765577859, 1, 1.0},
    {0.8582330241, 2, 0.5},
    {-1.206513052, 2, 1.0},
    {0.512046722, 2, 1.5},
    {-0.0004000010791, 2, 4.5},
    {-0.01247842423, 3, 0.0},
    {0.03100269701, 4, 1.0},
    {0.001754748522, 4, 3.0},
    {-3.171921605e-6, 8, 1.0},
    {-2.24034684e-6, 9, 3.0},
    {2.947056156e-7, 10, 3.0},
};

// Terms 14 to 36: n delta^d tau^t exp(-delta^c).
constexpr Helmholtz::ExponentialTerm exponential[] = {
    {0.1830487909, 1, 0.0, 1},
    {0.1511883679, 1, 1.0, 1},
    {-0.4289363877, 1, 2.0, 1},
    {0.06894002446, 2, 0.0, 1},
    {-0.01408313996, 4, 0.0, 1},
    {-0.0306305483, 5, 2.0, 1},
    {-0.02969906708, 6, 2.0, 1},
    {-0.01932040831, 1, 5.0, 2},
    {-0.1105739959, 2, 5.0, 2},
    {0.09952548995, 3, 5.0, 2},
    {0.008548437825, 4, 2.0, 2},
    {-0.06150555662, 4, 4.0, 2},
    {-0.04291792423, 3, 12.0, 3},
    {-0.0181320729, 5, 8.0, 3},
    {0.0344590476, 5, 10.0, 3},
    {-0.00238591945, 8, 10.0, 3},
    {-0.01159094939, 2, 10.0, 4},
    {0.06641693602, 3, 14.0, 4},
    {-0.0237154959, 4, 12.0, 4},
    {-0.03961624905, 4, 18.0, 4},
    {-0.01387292044, 4, 22.0, 4},
    {0.03389489599, 5, 18.0, 4},
    {-0.002927378753, 6, 14.0, 4},
};

// Terms 37 to 40: n delta^d tau^t exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2).
constexpr Helmholtz::GaussianTerm gaussian[] = {
    // n, d, t, alpha, beta, gamma, epsilon
    {9.324799946e-05, 2, 2, 20, 200, 1.07, 1},
    {-6.287171518, 0, 0, 40, 250, 1.11, 1},
    {12.71069467, 0, 1, 40, 250, 1.11, 1},
    {-6.423953466, 0, 2, 40, 250, 1.11, 1},
};

constexpr Helmholtz::ResidualPart residual = {polynomial, exponential, gaussian, {}};

Derivatives IdealPart(double tau, double delta) { return Helmholtz::Evaluate(idealGas, tau, delta); }
using ResidualTable = Helmholtz::ResidualOf<residual>;

}  // namespace

constinit const Helmholtz::Equation Helmholtz::Setzmann = {
    190.564,          // Tc, K
    0.0,
    1.0 / 162.66,     // Vc / (1000 M), m3/kg: 1 / critical density
    8.31451,          // R, J/(mol K)
    &CH4, 2,
    &IdealPart, &ResidualTable::Evaluate,
    0.0, 0.0, 5000,   // the searches evaluate the pressure at every positive volume
    &ResidualTable::DeltaDerivative,
};

