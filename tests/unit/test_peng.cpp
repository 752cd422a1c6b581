#include "Equation_of_state/PENG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Globals/NUMDEF.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

// Co-volume of a pure gas from its critical constants.
double CoVolume(double Tc, double Pc) { return R * (std::sqrt(3.0) / 3.0 - 0.5) * Tc / Pc; }
double Denominator(double V, double b) { return V * (V + b) + b * (V - b); }

// CO2 at 25 C: 10 MPa is a dense liquid of about 53.8 cc/mol; at 1 MPa the gas
// has about 2350 cc/mol (second virial coefficient near -125 cc/mol).
TEST(PengRobinson, CarbonDioxideVolumesAreRealistic) {
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Peng(0, x.data(), 298.15, 10.0), 53.8, 0.05 * 53.8);
    EXPECT_NEAR(Volume_Peng(2, x.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
}

// Pure-gas pressures on the published constants: Omega_a = (1 + sqrt 3)/6,
// Omega_b = sqrt 3 / 3 - 1/2, m = 0.37464 + 1.54226 w - 0.26992 w^2.
TEST(PengRobinson, PureGasesUseTheirCriticalConstants) {
    struct Pure { int code; double Tc, Pc, w; };
    const Pure table[] = {{0, 647.3, 22.05, 0.344}, {1, 304.2, 7.38, 0.225}, {2, 190.6, 4.6, 0.008},
                          {3, 126.2, 3.37, 0.04},   {4, 305.4, 4.88, 0.098}, {5, 373.2, 8.94, 0.1},
                          {6, 405.6, 11.28, 0.25},  {7, 33.2, 1.3, -0.22},   {8, 154.6, 5.05, 0.021},
                          {9, 132.9, 3.5, 0.049}};
    for (const Pure& g : table) {
        for (double T : {g.Tc, 450.0}) {
            Composition x{};
            x[g.code] = 1.0;
            const double m = 0.37464 + 1.54226 * g.w - 0.26992 * g.w * g.w;
            const double alpha = 1.0 + m * (1.0 - std::sqrt(T / g.Tc));
            const double a = (1.0 + std::sqrt(3.0)) / 6.0 * R * R * g.Tc * g.Tc / g.Pc * alpha * alpha;
            const double b = CoVolume(g.Tc, g.Pc);
            const double V = 3.0 * b;
            EXPECT_NEAR(Pressure_Peng(x.data(), T, V), R * T / (V - b) - a / Denominator(V, b),
                        1e-10 * R * T / V)
                << names[g.code] << " at " << T;
        }
    }
}

// The binary coefficient of every pair, recovered from the pressures of the two
// pure gases and of their equimolar mixture at one temperature and volume.
TEST(PengRobinson, BinaryInteractionCoefficients) {
    const double Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4, 373.2, 405.6, 33.2, 154.6, 132.9};
    const double Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88, 8.94, 11.28, 1.3, 5.05, 3.5};
    double kexpected[10][10] = {};
    const struct { int i, j; double k; } pairs[] = {
        {1, 2, 0.095}, {1, 3, -0.013}, {2, 3, 0.036}, {2, 4, 0.021}, {3, 4, 0.08}};
    for (const auto& p : pairs) kexpected[p.i][p.j] = kexpected[p.j][p.i] = p.k;
    const double T = 400.0, V = 300.0;
    auto attraction = [&](Composition x, double b) {
        return (R * T / (V - b) - Pressure_Peng(x.data(), T, V)) * Denominator(V, b);
    };
    for (int i = 0; i < 10; i++) {
        for (int j = i + 1; j < 10; j++) {
            const double bi = CoVolume(Tc[i], Pc[i]), bj = CoVolume(Tc[j], Pc[j]);
            Composition xi{}, xj{}, xij{};
            xi[i] = 1.0;
            xj[j] = 1.0;
            xij[i] = 0.5;
            xij[j] = 0.5;
            const double ai = attraction(xi, bi), aj = attraction(xj, bj);
            const double am = attraction(xij, 0.5 * bi + 0.5 * bj);
            const double aij = 2.0 * am - 0.5 * (ai + aj);
            EXPECT_NEAR(1.0 - aij / std::sqrt(ai * aj), kexpected[i][j], 1e-9)
                << names[i] << "-" << names[j];
        }
    }
}

}  // namespace
