#include "Equation_of_state/SOAVE.h"

#include <cmath>

#include "Equation_of_state/CUBIC.h"
#include "Globals/NUMDEF.h"

namespace {

using Cubic::R;

// Binary interaction coefficients (Zudivi et al. 1994) of CO2-CH4, CO2-N2 and
// CH4-N2 (gas codes 1 to 3).
constexpr Cubic::BinaryTable k = Cubic::Binary({{1, 2, 0.1}, {1, 3, -0.035}, {2, 3, 0.03}});

// 2^(1/3) - 1, the root of the critical conditions of the Soave cubic.
const double cubeRootTwoLessOne = std::pow(2.0, 1.0 / 3.0) - 1.0;

// a_i(T) = alpha^2 Omega_a R^2 Tc^2 / Pc.
double Attraction(const Cubic::Model& row, const Gas& g, double TK) {
    const double alpha = Cubic::Alpha(row, g, TK);
    return alpha * alpha * (row.Omega_a * R * R * g.Tcrit * g.Tcrit / g.Pcrit);
}

// ln phi_i = ln(V / (V - b)) + b_i / (V - b) + d_i / (R T b) ln(V / (V + b))
//            - (a b_i / R T) [ln(V / (V + b)) / b^2 + 1 / (b (V + b))] - ln Z.
void LnPhi(const Cubic::Phase& p, double* lnphi) {
    const double L = std::log(p.V / (p.V + p.b));
    const double cross = L / (p.b * p.b) + 1.0 / (p.b * (p.V + p.b));
    for (int i = 0; i < 10; i++)
        lnphi[i] = p.s[i] + p.d[i] / (p.RT * p.b) * L - (p.a * p.B[i] / p.RT) * cross - p.lnZ;
}

}  // namespace

// delta = 1 and 0: the Redlich-Kwong form with Soave's alpha function.
const Cubic::Model Cubic::Soave1972 = {
    .u = 1.0,
    .w = 0.0,
    .Omega_a = 1.0 / (9.0 * cubeRootTwoLessOne),
    .Omega_b = cubeRootTwoLessOne / 3.0,
    .m = {0.48, 1.574, -0.176},
    .k = k.k,
    .attraction = ::Attraction,   // this source's, not Cubic::Attraction
    .lnphi = LnPhi,
};

namespace Soave {

double Amix(const double* xgas, double TK) { return Cubic::Attraction(Cubic::Soave1972, xgas, TK); }

double Bmix(const double* xgas) { return Cubic::Covolume(Cubic::Soave1972, xgas, 0.0); }

}  // namespace Soave
