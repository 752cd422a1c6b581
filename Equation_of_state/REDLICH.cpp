#include "Equation_of_state/REDLICH.h"

#include <cmath>

#include "Equation_of_state/CUBIC.h"
#include "Globals/NUMDEF.h"

namespace {

using Cubic::R;

// 2^(1/3) - 1: the critical conditions dP/dV = d2P/dV2 = 0 of the
// Redlich-Kwong cubic fix both dimensionless constants through it.
const double cubeRootTwoLessOne = std::pow(2.0, 1.0 / 3.0) - 1.0;

// a_i = Omega_a R^2 Tc^2.5 / Pc; the temperature enters as 1/sqrt(T) after mixing.
double Attraction(const Cubic::Model& row, const Gas& g, double /*TK*/) {
    return R * row.Omega_a * R * std::pow(g.Tcrit, 2.5) / g.Pcrit;
}

// The cubic as Redlich and Kwong arranged it:
// P V^3 - R T V^2 + (a/sqrt(T) - R T b - P b^2) V - a b/sqrt(T) = 0.
void Coefficients(double a, double b, double TK, double PMPa, double* c) {
    c[2] = -R * TK;
    c[1] = a / std::sqrt(TK) - R * TK * b - PMPa * b * b;
    c[0] = -a * b / std::sqrt(TK);
}

}  // namespace

// delta = 1 and 0, theta = sqrt(T); no binary interaction coefficients.
const Cubic::Model Cubic::RedlichKwong = {
    .u = 1.0,
    .w = 0.0,
    .rootT = true,
    .Omega_a = 1.0 / (9.0 * cubeRootTwoLessOne),
    .Omega_b = cubeRootTwoLessOne / 3.0,
    .attraction = ::Attraction,   // this source's, not Cubic::Attraction
    .cubic = Coefficients,
};
