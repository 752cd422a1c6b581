#include "Equation_of_state/CHUEH.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Globals/NUMDEF.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

// Co-volume of the mixture: the largest volume at which the model still rejects
// the state (pressure 0), found by bisection.
double CoVolume(Composition x, double TK) {
    double low = 0.0, high = 1000.0;
    for (int it = 0; it < 200 && high - low > 1e-14 * high; it++) {
        const double mid = 0.5 * (low + high);
        if (Pressure_Chueh(x.data(), TK, mid) == 0.0) low = mid; else high = mid;
    }
    return low;
}

// Mixture attraction parameter recovered from the pressure at (TK, V).
double Attraction(Composition x, double TK, double V) {
    const double b = CoVolume(x, TK);
    return (R * TK / (V - b) - Pressure_Chueh(x.data(), TK, V)) * std::sqrt(TK) * V * (V + b);
}

// CO2 gas at 25 C and 1 MPa has about 2350 cc/mol (second virial coefficient
// near -125 cc/mol); H2 at 25 C and 10 MPa about 262 cc/mol (Z near 1.06).
TEST(ChuehPrausnitz, GasVolumesAreRealistic) {
    Composition co2 = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Chueh(2, co2.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
    Composition h2 = Mix({{7, 1.0}});
    EXPECT_NEAR(Volume_Chueh(2, h2.data(), 298.15, 10.0), 262.0, 0.02 * 262.0);
}

// Published constants of the model: co-volume factors R Omega_b, attraction
// factors Omega_a, critical temperatures and volumes, acentric factors.
const double OmegaRK_b = (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0;
const double OmegaRK_a = 1.0 / (9.0 * (std::pow(2.0, 1.0 / 3.0) - 1.0));
const double Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4, 373.2, 405.6, 43.6, 154.6, 132.9};
const double Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88, 8.94, 11.28, 2.046765, 5.05, 3.5};
const double Vc[10] = {56.0, 94.0, 99.0, 89.5, 148.0, 98.5, 72.5, 0.291 * R * 43.6 / 2.046765, 73.4, 93.1};
const double w[10] = {0.344, 0.225, 0.008, 0.04, 0.105, 0.1, 0.25, 0.0, 0.021, 0.049};
const double Omega_b[10] = {OmegaRK_b, 0.0911, 0.0867, 0.087, 0.088, 0.0882, OmegaRK_b, 0.0867, OmegaRK_b, OmegaRK_b};
const double Omega_a[10] = {OmegaRK_a, 0.447, 0.4278, 0.429, 0.434, 0.434, OmegaRK_a, 0.4278, OmegaRK_a, OmegaRK_a};

// Quantum correction of the H2 critical constants for the mean inverse molar
// mass inverseM: Tc / (1 + 21.8 inverseM / T), Pc / (1 + 44.2 inverseM / T).
double TcFactor(double inverseM, double T) { return 1.0 / (1.0 + 21.8 * inverseM / T); }
double PcFactor(double inverseM, double T) { return 1.0 / (1.0 + 44.2 * inverseM / T); }

TEST(ChuehPrausnitz, CoVolumesOfThePureGases) {
    for (double T : {60.0, 300.0, 1000.0}) {
        for (int i = 0; i < 10; i++) {
            Composition x{};
            x[i] = 1.0;
            double expected = R * Omega_b[i] * Tc[i] / Pc[i];
            if (i == 7) expected *= TcFactor(1.0 / H2.Mole_Weight, T) / PcFactor(1.0 / H2.Mole_Weight, T);
            EXPECT_NEAR(CoVolume(x, T), expected, 1e-6 * expected) << names[i] << " at " << T;
        }
    }
    // The quantum correction swells H2 and fades as the temperature rises.
    Composition h2 = Mix({{7, 1.0}});
    const double limit = R * 0.0867 * 43.6 / 2.046765;
    EXPECT_GT(CoVolume(h2, 100.0), CoVolume(h2, 1000.0));
    EXPECT_GT(CoVolume(h2, 1000.0), limit);
}

// a_ij = (Omega_a,i + Omega_a,j)/2 R^2 Tc_ij^2.5 / Pc_ij with
// Tc_ij = sqrt(Tc_i Tc_j)(1 - k_ij), Vc_ij = ((Vc_i^1/3 + Vc_j^1/3)/2)^3,
// Zc_ij = 0.291 - 0.08 (w_i + w_j)/2, Pc_ij = Zc_ij R Tc_ij / Vc_ij; pairs with
// H2 take the quantum correction with the mean inverse molar mass.
TEST(ChuehPrausnitz, AttractionFollowsTheCombiningRules) {
    double k[10][10] = {};
    const struct { int i, j; double k; } pairs[] = {
        {1, 2, 0.05}, {1, 4, 0.08}, {1, 5, 0.08}, {2, 3, 0.03}, {2, 4, 0.01},
        {2, 5, 0.05}, {2, 7, 0.03}, {3, 4, 0.05}, {4, 5, 0.06}};
    for (const auto& p : pairs) k[p.i][p.j] = k[p.j][p.i] = p.k;
    auto expected = [&](int i, int j, double T) {
        const double cube = (std::cbrt(Vc[i]) + std::cbrt(Vc[j])) / 2.0;
        double Tcij = std::sqrt(Tc[i] * Tc[j]) * (1.0 - k[i][j]);
        double Pcij = (0.291 - 0.04 * (w[i] + w[j])) * R * Tcij / (cube * cube * cube);
        if (i == 7 || j == 7) {
            const double inverseM = (1.0 / gases[i]->Mole_Weight + 1.0 / gases[j]->Mole_Weight) / 2.0;
            Tcij *= TcFactor(inverseM, T);
            Pcij *= PcFactor(inverseM, T);
        }
        return (Omega_a[i] + Omega_a[j]) / 2.0 * R * R * std::pow(Tcij, 2.5) / Pcij;
    };
    for (double T : {150.0, 500.0}) {
        const double V = 400.0;
        for (int i = 0; i < 10; i++) {
            Composition xi{};
            xi[i] = 1.0;
            const double ai = Attraction(xi, T, V);
            EXPECT_NEAR(ai, expected(i, i, T), 1e-8 * ai) << names[i] << " at " << T;
            for (int j = i + 1; j < 10; j++) {
                Composition xj{}, xij{};
                xj[j] = 1.0;
                xij[i] = 0.5;
                xij[j] = 0.5;
                const double aij = 2.0 * Attraction(xij, T, V) - 0.5 * (ai + Attraction(xj, T, V));
                EXPECT_NEAR(aij, expected(i, j, T), 1e-7 * ai) << names[i] << "-" << names[j] << " at " << T;
            }
        }
    }
}

}  // namespace
