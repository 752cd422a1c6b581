#include "Equation_of_state/SOAVE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Globals/NUMDEF.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

// Co-volume of a pure gas from its critical constants.
// 2^(1/3) - 1: the critical conditions of the Soave cubic give
// Omega_a = 1 / (9 (2^(1/3) - 1)) and Omega_b = (2^(1/3) - 1) / 3.
const double c = std::pow(2.0, 1.0 / 3.0) - 1.0;
double CoVolume(double Tc, double Pc) { return R * (c / 3.0) * Tc / Pc; }
double Denominator(double V, double b) { return V * (V + b); }

// CO2 gas at 25 C and 1 MPa has about 2350 cc/mol (second virial coefficient
// near -125 cc/mol).
TEST(Soave, CarbonDioxideGasVolumeIsRealistic) {
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Soave(2, x.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
}

// Pure-gas pressures on the published slope m = 0.48 + 1.574 w - 0.176 w^2.
TEST(Soave, PureGasesUseTheirCriticalConstants) {
    struct Pure { int code; double Tc, Pc, w; };
    const Pure table[] = {{0, 647.3, 22.05, 0.344}, {1, 304.2, 7.38, 0.225}, {2, 190.6, 4.6, 0.008},
                          {3, 126.2, 3.37, 0.04},   {4, 305.4, 4.88, 0.098}, {5, 373.2, 8.94, 0.1},
                          {6, 405.6, 11.28, 0.25},  {7, 33.2, 1.3, -0.22},   {8, 154.6, 5.05, 0.021},
                          {9, 132.9, 3.5, 0.049}};
    for (const Pure& g : table) {
        for (double T : {g.Tc, 450.0}) {
            Composition x{};
            x[g.code] = 1.0;
            const double m = 0.48 + 1.574 * g.w - 0.176 * g.w * g.w;
            const double alpha = 1.0 + m * (1.0 - std::sqrt(T / g.Tc));
            const double a = 1.0 / (9.0 * c) * R * R * g.Tc * g.Tc / g.Pc * alpha * alpha;
            const double b = CoVolume(g.Tc, g.Pc);
            const double V = 3.0 * b;
            EXPECT_NEAR(Pressure_Soave(x.data(), T, V), R * T / (V - b) - a / Denominator(V, b),
                        1e-10 * R * T / V)
                << names[g.code] << " at " << T;
        }
    }
}

// The binary coefficient of every pair, recovered from the pressures of the two
// pure gases and of their equimolar mixture at one temperature and volume.
TEST(Soave, BinaryInteractionCoefficients) {
    const double Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4, 373.2, 405.6, 33.2, 154.6, 132.9};
    const double Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88, 8.94, 11.28, 1.3, 5.05, 3.5};
    double kexpected[10][10] = {};
    const struct { int i, j; double k; } pairs[] = {
        {1, 2, 0.1}, {1, 3, -0.035}, {2, 3, 0.03}};
    for (const auto& p : pairs) kexpected[p.i][p.j] = kexpected[p.j][p.i] = p.k;
    const double T = 400.0, V = 300.0;
    auto attraction = [&](Composition x, double b) {
        return (R * T / (V - b) - Pressure_Soave(x.data(), T, V)) * Denominator(V, b);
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

// At its critical temperature a pure gas has alpha = 1, and the isotherm has
// its inflection with zero slope at Vc = R Tc / (3 Pc), where P = Pc.
TEST(Soave, PureGasesHaveTheirCriticalPoint) {
    const struct { int code; double Tc, Pc; } table[] = {
        {0, 647.3, 22.05}, {1, 304.2, 7.38}, {2, 190.6, 4.6}, {3, 126.2, 3.37}, {4, 305.4, 4.88},
        {5, 373.2, 8.94}, {6, 405.6, 11.28}, {7, 33.2, 1.3}, {8, 154.6, 5.05}, {9, 132.9, 3.5}};
    for (const auto& g : table) {
        Composition x{};
        x[g.code] = 1.0;
        const double Vc = R * g.Tc / (3.0 * g.Pc), h = 1e-4 * Vc;
        const double P0 = Pressure_Soave(x.data(), g.Tc, Vc);
        const double Pu = Pressure_Soave(x.data(), g.Tc, Vc + h);
        const double Pd = Pressure_Soave(x.data(), g.Tc, Vc - h);
        EXPECT_NEAR(P0, g.Pc, 1e-9 * g.Pc) << names[g.code];
        EXPECT_NEAR((Pu - Pd) / (2.0 * h) * Vc / g.Pc, 0.0, 1e-6) << names[g.code];
        EXPECT_NEAR((Pu - 2.0 * P0 + Pd) / (h * h) * Vc * Vc / g.Pc, 0.0, 1e-4) << names[g.code];
    }
}

// The mixing functions that other models call use the fractions as given and
// are the parameters of the pressure equation.
TEST(Soave, MixingFunctionsGiveThePressureEquationParameters) {
    Composition x = Mix({{1, 0.5}, {2, 0.3}, {3, 0.2}});
    Composition twice = Mix({{1, 1.0}, {2, 0.6}, {3, 0.4}});
    const double T = 320.0, V = 150.0;
    CO2.Tcrit = 1.0;
    const double b = Soave::Bmix(x.data());
    EXPECT_EQ(CO2.Tcrit, 304.2);
    CO2.Tcrit = 1.0;
    const double a = Soave::Amix(x.data(), T);
    EXPECT_EQ(CO2.Tcrit, 304.2);
    EXPECT_NEAR(Pressure_Soave(x.data(), T, V), R * T / (V - b) - a / (V * (V + b)), 1e-12 * R * T / V);
    EXPECT_DOUBLE_EQ(Soave::Bmix(twice.data()), 2.0 * b);
    EXPECT_DOUBLE_EQ(Soave::Amix(twice.data(), T), 4.0 * a);
}

}  // namespace
