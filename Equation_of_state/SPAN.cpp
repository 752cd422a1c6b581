// Span-Wagner equation of state for carbon dioxide: constants, coefficient
// tables and search settings (the equation record Helmholtz::Span); the
// term families, the properties and the searches are those of the shared
// Helmholtz module.

#include "Equation_of_state/SPAN.h"

#include <cmath>

#include "Equation_of_state/HELMHOLTZ.h"
#include "Globals/NUMDEF.h"

namespace {

using Helmholtz::Derivatives;

// Ideal-gas part: ln delta + a1 + a2 tau + a3 ln tau + sum a_i ln(1 - exp(-theta_i tau)).
constexpr Helmholtz::TauPowerTerm lead[] = {
    {8.37304456, 0.0},     // a1
    {-3.70454304, 1.0},    // a2 tau
};
constexpr double a3 = 2.5;
constexpr Helmholtz::PlanckEinsteinTerm planckEinstein[] = {
    {1.99427042, 3.15163},    // i = 4
    {0.62105248, 6.1119},     // i = 5
    {0.41195293, 6.77708},    // i = 6
    {1.04028922, 11.32384},   // i = 7
    {0.08327678, 27.08792},   // i = 8
};
constexpr Helmholtz::IdealGasPart idealGas = {lead, a3, planckEinstein};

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

constexpr Helmholtz::ResidualPart residual = {polynomial, exponential, gaussian, nonAnalytic};

Derivatives IdealPart(double tau, double delta) { return Helmholtz::Evaluate(idealGas, tau, delta); }
using ResidualTable = Helmholtz::ResidualOf<residual>;

// Lowest molar volume (cm3/mol) at which the searches evaluate the pressure.
constexpr double kVolumeFloor = 10.0;

}  // namespace

constinit const Helmholtz::Equation Helmholtz::Span = {
    304.1282,              // Tc, K
    0.0,
    0.00213857998289136,   // Vc / (1000 M), m3/kg: 1 / (critical density 467.6 kg/m3)
    8.31451,               // R, J/(mol K)
    &CO2, 1,
    &IdealPart, &ResidualTable::Evaluate,
    kVolumeFloor, kVolumeFloor, 10000,
    &ResidualTable::DeltaDerivative,
};

