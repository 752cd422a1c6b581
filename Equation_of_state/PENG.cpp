#include "Equation_of_state/PENG.h"

#include <cmath>

namespace {

// Binary interaction coefficients (Gupta et al. 1980) of CO2-CH4, CO2-N2,
// CH4-N2, CH4-C2H6 and N2-C2H6 (gas codes 1 to 4).
constexpr Cubic::BinaryTable k = Cubic::Binary({{1, 2, 0.095}, {1, 3, -0.013}, {2, 3, 0.036}, {2, 4, 0.021}, {3, 4, 0.08}});

}  // namespace

// The package's own constants Omega_a = (1 + sqrt 3) / 6 and Omega_b = sqrt 3 / 3 - 1/2
// (slightly below the published 0.45724 and 0.07780); delta = 1 +- sqrt 2; the
// standard attraction Omega_a R^2 Tc^2 / Pc alpha^2.
const Cubic::Model Cubic::PengRobinson = {
    .u = 2.0,
    .w = -1.0,
    .Omega_a = (1.0 + std::sqrt(3.0)) / 6.0,
    .Omega_b = std::sqrt(3.0) / 3.0 - 0.5,
    .m = {0.37464, 1.54226, -0.26992},
    .k = k.k,
};
