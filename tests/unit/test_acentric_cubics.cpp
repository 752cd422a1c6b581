// The two cubic models built on critical constants and acentric factors,
// Peng-Robinson and Soave: P = R T / (V - b) - a / (V (V + b) + u b (V - b))
// with a = Omega_a R^2 Tc^2 / Pc alpha^2, alpha = 1 + m(w) (1 - sqrt(T / Tc)),
// b = Omega_b R Tc / Pc, van der Waals mixing and one table of binary
// interaction coefficients each. The expected values are written from the
// published constants, independently of the models' code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/PENG.h"
#include "Equation_of_state/SOAVE.h"
#include "Globals/NUMDEF.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

struct Pair { int i, j; double k; };

struct AcentricCubic {
    const char* name;
    double (*Pressure)(double* xgas, double TK, double Vcm);
    double Omega_a, Omega_b;
    double m0, m1, m2;        // m(w) = m0 + m1 w + m2 w^2
    double u;                 // 1 for Peng-Robinson, 0 for Soave
    std::vector<Pair> pairs;  // the non-zero binary interaction coefficients

    double CoVolume(double Tc, double Pc) const { return Omega_b * R * Tc / Pc; }
    double Denominator(double V, double b) const { return V * (V + b) + u * b * (V - b); }
};

// 2^(1/3) - 1: the critical conditions of the Soave cubic give
// Omega_a = 1 / (9 (2^(1/3) - 1)) and Omega_b = (2^(1/3) - 1) / 3.
const double c = std::pow(2.0, 1.0 / 3.0) - 1.0;

const AcentricCubic models[] = {
    {"PengRobinson", Pressure_Peng, (1.0 + std::sqrt(3.0)) / 6.0, std::sqrt(3.0) / 3.0 - 0.5,
     0.37464, 1.54226, -0.26992, 1.0,
     {{1, 2, 0.095}, {1, 3, -0.013}, {2, 3, 0.036}, {2, 4, 0.021}, {3, 4, 0.08}}},
    {"Soave", Pressure_Soave, 1.0 / (9.0 * c), c / 3.0,
     0.48, 1.574, -0.176, 0.0,
     {{1, 2, 0.1}, {1, 3, -0.035}, {2, 3, 0.03}}},
};

// Critical constants and acentric factors of the ten gases (Reid et al. 1977).
struct Constants { int code; double Tc, Pc, w; };
const Constants table[] = {{0, 647.3, 22.05, 0.344}, {1, 304.2, 7.38, 0.225}, {2, 190.6, 4.6, 0.008},
                           {3, 126.2, 3.37, 0.04},   {4, 305.4, 4.88, 0.098}, {5, 373.2, 8.94, 0.1},
                           {6, 405.6, 11.28, 0.25},  {7, 33.2, 1.3, -0.22},   {8, 154.6, 5.05, 0.021},
                           {9, 132.9, 3.5, 0.049}};

class AcentricCubicModel : public ::testing::TestWithParam<AcentricCubic> {};

TEST_P(AcentricCubicModel, PureGasesUseTheirCriticalConstants) {
    const AcentricCubic& m = GetParam();
    for (const Constants& g : table) {
        for (double T : {g.Tc, 450.0}) {
            Composition x{};
            x[g.code] = 1.0;
            const double slope = m.m0 + m.m1 * g.w + m.m2 * g.w * g.w;
            const double alpha = 1.0 + slope * (1.0 - std::sqrt(T / g.Tc));
            const double a = m.Omega_a * R * R * g.Tc * g.Tc / g.Pc * alpha * alpha;
            const double b = m.CoVolume(g.Tc, g.Pc);
            const double V = 3.0 * b;
            EXPECT_NEAR(m.Pressure(x.data(), T, V), R * T / (V - b) - a / m.Denominator(V, b),
                        1e-10 * R * T / V)
                << names[g.code] << " at " << T;
        }
    }
}

// The binary coefficient of every pair, recovered from the pressures of the two
// pure gases and of their equimolar mixture at one temperature and volume.
TEST_P(AcentricCubicModel, BinaryInteractionCoefficients) {
    const AcentricCubic& m = GetParam();
    double kexpected[10][10] = {};
    for (const Pair& p : m.pairs) kexpected[p.i][p.j] = kexpected[p.j][p.i] = p.k;
    const double T = 400.0, V = 300.0;
    auto attraction = [&](Composition x, double b) {
        return (R * T / (V - b) - m.Pressure(x.data(), T, V)) * m.Denominator(V, b);
    };
    for (int i = 0; i < 10; i++) {
        for (int j = i + 1; j < 10; j++) {
            const double bi = m.CoVolume(table[i].Tc, table[i].Pc), bj = m.CoVolume(table[j].Tc, table[j].Pc);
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

INSTANTIATE_TEST_SUITE_P(Models, AcentricCubicModel, ::testing::ValuesIn(models),
                         [](const ::testing::TestParamInfo<AcentricCubic>& info) {
                             return std::string(info.param.name);
                         });

// CO2 at 25 C: 10 MPa is a dense liquid of about 53.8 cc/mol; at 1 MPa the gas
// has about 2350 cc/mol (second virial coefficient near -125 cc/mol).
TEST(PengRobinson, CarbonDioxideVolumesAreRealistic) {
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Peng(0, x.data(), 298.15, 10.0), 53.8, 0.05 * 53.8);
    EXPECT_NEAR(Volume_Peng(2, x.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
}

TEST(Soave, CarbonDioxideGasVolumeIsRealistic) {
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Soave(2, x.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
}

// At its critical temperature a pure gas has alpha = 1, and the Soave isotherm
// has its inflection with zero slope at Vc = R Tc / (3 Pc), where P = Pc.
TEST(Soave, PureGasesHaveTheirCriticalPoint) {
    for (const Constants& g : table) {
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
