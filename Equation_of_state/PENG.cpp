#include "Equation_of_state/PENG.h"

#include <cmath>

#include "Equation_of_state/CUBIC.h"
#include "Globals/NUMDEF.h"

namespace {

using Cubic::R;

// Binary interaction coefficients (Gupta et al. 1980) of CO2-CH4, CO2-N2,
// CH4-N2, CH4-C2H6 and N2-C2H6 (gas codes 1 to 4).
constexpr Cubic::BinaryTable k = Cubic::Binary({{1, 2, 0.095}, {1, 3, -0.013}, {2, 3, 0.036}, {2, 4, 0.021}, {3, 4, 0.08}});

// a_i(T) = Omega_a R^2 Tc^2 / Pc alpha^2.
double Attraction(const Cubic::Model& row, const Gas& g, double TK) {
    const double alpha = Cubic::Alpha(row, g, TK);
    return row.Omega_a * R * R * g.Tcrit * g.Tcrit / g.Pcrit * alpha * alpha;
}

// The package's own constants Omega_a = (1 + sqrt 3) / 6 and Omega_b = sqrt 3 / 3 - 1/2
// (slightly below the published 0.45724 and 0.07780); delta = 1 +- sqrt 2.
const Cubic::Model PengRobinson = {
    .u = 2.0,
    .w = -1.0,
    .Omega_a = (1.0 + std::sqrt(3.0)) / 6.0,
    .Omega_b = std::sqrt(3.0) / 3.0 - 0.5,
    .m = {0.37464, 1.54226, -0.26992},
    .k = k.k,
    .attraction = Attraction,
};

}  // namespace

double Pressure_Peng(double* xgas, double TK, double Vcm) {
    return Cubic::Pressure(PengRobinson, xgas, TK, Vcm);
}

double Volume_Peng(int what, double* xgas, double TK, double PMPa) {
    return Cubic::Volume(PengRobinson, what, xgas, TK, PMPa);
}

double Temperature_Peng(double first, double* xgas, double PMPa, double Vcm) {
    return Cubic::Temperature<Pressure_Peng>(first, xgas, PMPa, Vcm);
}

void Fugacity_Peng(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    Cubic::Fugacity(PengRobinson, phase, xgas, TK, PMPa, Vcm);
}
