// Friend-Ingham-Ely equation of state for ethane and its viscosity
// correlation: constants, coefficient tables and search settings (the
// equation record Helmholtz::Friend); the term families, the properties and
// the searches are those of the shared Helmholtz module.

#include "Equation_of_state/FRIEND.h"

#include <cmath>

#include "Equation_of_state/HELMHOLTZ.h"
#include "Globals/NUMDEF.h"

namespace {

using Helmholtz::Derivatives;

constexpr double Tc = 305.33;                          // K
constexpr double Vc = 145.5604075691412;               // cm3/mol: 1000 / (6.87 mol/dm3)

// Ideal-gas part:
// q1 + ln delta + q2 ln tau + q3 tau^(-1/3) + q4 tau^(-2/3) + q5 / tau + q6 ln(1 - exp(q7 tau)).
constexpr double q1 = -23.446765;
constexpr double q2 = 3.8159476;
constexpr double q3 = 8.6021299;
constexpr double q4 = -3.3075735;
constexpr double q5 = -0.55956678;
constexpr double q6 = 5.0722267;
constexpr double q7 = -5.5074874;
constexpr Helmholtz::TauPowerTerm lead[] = {{q1, 0.0}, {q3, -1.0 / 3.0}, {q4, -2.0 / 3.0}, {q5, -1.0}};
constexpr Helmholtz::PlanckEinsteinTerm planckEinstein[] = {{q6, -q7}};
constexpr Helmholtz::IdealGasPart idealGas = {lead, q2, planckEinstein};

// Residual part, terms 1 to 13: n delta^r tau^s.
constexpr Helmholtz::PowerTerm polynomial[] = {
    {0.4621543056, 1, 0.0},
    {-1.9236936387, 1, 1.5},
    {0.39878604003, 1, 2.5},
    {0.016054532372, 2, -0.5},
    {0.12895242219, 2, 1.5},
    {0.035458320491, 2, 2.0},
    {0.034927844540, 3, 0.0},
    {-0.011306183380, 3, 1.0},
    {-0.039809032779, 3, 2.5},
    {0.00083031936834, 6, 0.0},
    {0.00045921575183, 7, 2.0},
    {1.7530287917e-7, 7, 5.0},
    {-0.000070919516126, 8, 2.0},
};

// Terms 14 to 24 with exp(-delta^2) and 25 to 32 with exp(-delta^4).
constexpr Helmholtz::ExponentialTerm exponential[] = {
    {-0.23436162249, 1, 5.0, 2},
    {0.084574697645, 1, 6.0, 2},
    {0.1486105201, 2, 3.5, 2},
    {-0.10016857867, 2, 5.5, 2},
    {-0.059264824388, 3, 3.0, 2},
    {-0.041263514217, 3, 7.0, 2},
    {0.021855161869, 5, 6.0, 2},
    {-0.000074552720958, 6, 8.5, 2},
    {-0.0098859085572, 7, 4.0, 2},
    {0.0010208416499, 8, 6.5, 2},
    {-0.00052189655847, 10, 5.5, 2},
    {0.000098592162030, 2, 22.0, 4},
    {0.046865140856, 3, 11.0, 4},
    {-0.019558011646, 3, 18.0, 4},
    {-0.046557161651, 4, 11.0, 4},
    {0.0032877905376, 4, 23.0, 4},
    {0.13572090185, 5, 17.0, 4},
    {-0.10846471455, 5, 18.0, 4},
    {-0.0067502836903, 5, 23.0, 4},
};

// Viscosity: collision-integral coefficients C[1..9] of T*^((i - 1)/3 - 1).
constexpr double C[] = {
    -3.032813828, 16.918880086, -37.189364917, 41.288861858, -24.61592114,
    8.9488430959, -1.8739245042, 0.2096610139, -0.0096570437074,
};
// Excess viscosity: g delta^r tau^s, terms 1 to 9 in the numerator, 10 and
// 11 in the denominator.
struct ViscosityTerm {
    double g, r, s;
};
constexpr ViscosityTerm numerator[] = {
    {0.47177003, 1, 0.0},
    {-0.23950311, 1, 1.0},
    {0.39808301, 2, 0.0},
    {-0.27343335, 2, 1.0},
    {0.3519226, 2, 1.5},
    {-0.21101308, 3, 0.0},
    {-0.00478579, 3, 2.0},
    {0.07378129, 4, 0.0},
    {-0.030425255, 4, 1.0},
};
constexpr ViscosityTerm denominator[] = {
    {-0.30435286, 1, 0.0},
    {0.001215675, 1, 1.0},
};
constexpr double kInverseViscosityTemperature = 1.0 / 245.0;  // 1/K
constexpr double kDiluteGasFactor = 12.0085;                   // micropascal seconds
constexpr double kExcessFactor = 15.977;                       // micropascal seconds

constexpr Helmholtz::ResidualPart residual = {polynomial, exponential, {}, {}};

Derivatives IdealPart(double tau, double delta) { return Helmholtz::Evaluate(idealGas, tau, delta); }
using ResidualTable = Helmholtz::ResidualOf<residual>;

}  // namespace

constinit const Helmholtz::Equation Helmholtz::Friend = {
    Tc, Vc, 0.0, 8.31451,   // K, cm3/mol, -, J/(mol K)
    &C2H6, 4,
    &IdealPart, &ResidualTable::Evaluate,
    5.0, 0.0, 5000,         // the volume search evaluates the pressure above 5 cm3/mol only
    &ResidualTable::DeltaDerivative,
    &Viscosity_Friend,
};

double Viscosity_Friend(double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0))
        return 0.0;
    const double Tstar = TK * kInverseViscosityTemperature;
    const double delta = Vc / Vcm;
    const double tau = Tc / TK;

    // Dilute gas: 12.0085 sqrt(T*) / Omega with 1/Omega = S.
    double S = 0.0;
    for (int i = 1; i <= 9; ++i)
        S += C[i - 1] * std::pow(Tstar, (i - 1) / 3.0 - 1.0);
    const double eta0 = kDiluteGasFactor * std::sqrt(Tstar) * S;

    // Density-dependent excess.
    double X0 = 0.0;
    for (const ViscosityTerm& v : numerator)
        X0 += v.g * std::pow(delta, v.r) * std::pow(tau, v.s);
    double X1 = 1.0;
    for (const ViscosityTerm& v : denominator)
        X1 += v.g * std::pow(delta, v.r) * std::pow(tau, v.s);
    const double excess = X1 != 0.0 ? kExcessFactor * X0 / X1 : 0.0;

    const double eta = eta0 + excess;
    return std::isfinite(eta) ? eta : 0.0;
}
