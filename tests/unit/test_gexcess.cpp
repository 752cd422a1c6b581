#include "Thermodynamic_model/GEXCESS.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Globals/NUMDEF.h"

namespace {

TEST(VanLaar, PureComponentHasNoExcessAndUnitActivity) {
    double x[10] = {0, 1.0}, V[10] = {0, 35.0};
    CO2.Activity[0] = 0.0;
    EXPECT_EQ(Excess_Laar(1, 0, x, V, 800.0), 0.0);
    EXPECT_DOUBLE_EQ(CO2.Activity[0], 1.0);
}

TEST(VanLaar, OnlyTheActivityRequestWritesActivities) {
    double x[10] = {0.5, 0.5}, V[10] = {20.0, 35.0};
    H2O.Activity[3] = CO2.Activity[3] = -1.0;
    Excess_Laar(0, 3, x, V, 800.0);
    EXPECT_EQ(H2O.Activity[3], -1.0);
    EXPECT_EQ(CO2.Activity[3], -1.0);
    EXPECT_EQ(Excess_Laar(1, 3, x, V, 0.0), 0.0);
    EXPECT_EQ(H2O.Activity[3], -1.0);
}

// Without any pure volume every pair energy is 0: no excess, activity = x.
TEST(VanLaar, NoVolumesNoInteraction) {
    double x[10] = {0.3, 0.7}, V[10] = {};
    EXPECT_EQ(Excess_Laar(1, 1, x, V, 800.0), 0.0);
    EXPECT_DOUBLE_EQ(H2O.Activity[1], 0.3);
    EXPECT_DOUBLE_EQ(CO2.Activity[1], 0.7);
}

// A composition without a positive volume-weighted amount has no volume
// fractions: 0.0, never a NaN.
TEST(VanLaar, NoAmountGivesZeroNotNaN) {
    double x[10] = {}, V[10] = {20.0, 35.0};
    EXPECT_EQ(Excess_Laar(1, 2, x, V, 800.0), 0.0);
}

// H2O-CO2 worked out here from the lattice-theory formulas: the Kihara-type
// core with the dipole of H2O, the induction of CO2's polarisability by the
// dipole of H2O (only in the pair H2O-CO2, not CO2-H2O), the van Laar sums.
TEST(VanLaar, WaterCarbonDioxideFromTheLatticeFormulas) {
    const double k = 1.380658e-23, NA = 1.0 / 1.660540186674939e-24, T = 900.0;
    const double VH = 18.0, VC = 30.0, xH = 0.4, xC = 0.6;
    // H2O: eps 380 K, sigma 265 pm, no core, 1.85 D; CO2: 424.16 K, 376 pm, a* 0.615, 2.65 A^3.
    const double eH = 380.0 * k, eC = 424.16 * k, sH = 265e-12, sC = 376e-12;
    const double aH = 0.0, aC = 0.615 * sC / (1.615 * 2.0);
    const double muRH = 1.85e-18 * std::sqrt(1e-13) / std::sqrt(eH * sH * sH * sH);
    const double alpRC = 2.65e-30 / (sC * sC * sC);
    const double rH = std::cbrt(VH / NA) / 100.0, rC = std::cbrt(VC / NA) / 100.0;
    auto pot = [](double e, double s, double a, double r, double m2) {
        const double u = (s - 2.0 * a) / (r - 2.0 * a);
        return 4.0 * e * (std::pow(u, 12) - std::pow(u, 6)) - m2 / (r * r * r);
    };
    const double PHH = pot(eH, sH, aH, rH, muRH * muRH * eH * sH * sH * sH);
    const double PCC = pot(eC, sC, aC, rC, 0.0);
    const double rHC = (rH + rC) / 2.0, eHC = std::sqrt(eH * eC), aHC = (aH + aC) / 2.0;
    const double xiHC = 1.0 + 0.25 * alpRC * muRH * std::sqrt(eH / eC);
    const double PHC = pot(eHC, (sH + sC) / 2.0 * std::pow(xiHC, -1.0 / 6.0), aHC, rHC, 0.0);
    const double PCH = pot(eHC, (sH + sC) / 2.0, aHC, rHC, 0.0);
    const double AHC = (PHC - (PHH + PCC) / 2.0) * 10.0 / (2.0 * T * k);
    const double ACH = (PCH - (PHH + PCC) / 2.0) * 10.0 / (2.0 * T * k);
    const double qH = VH / (VH + VC), qC = VC / (VH + VC);
    const double sum0 = xH * qH + xC * qC, zH = xH * qH / sum0, zC = xC * qC / sum0;
    const double sum1 = zH * zC * (AHC + ACH);
    const double GE = 8.31451 * sum1 * T * sum0;
    const double gH = std::exp(qH * (2.0 * zC * AHC - sum1)), gC = std::exp(qC * (2.0 * zH * ACH - sum1));

    double x[10] = {xH, xC}, V[10] = {VH, VC};
    EXPECT_NEAR(Excess_Laar(1, 5, x, V, T), GE, 1e-9 * std::fabs(GE));
    EXPECT_NEAR(H2O.Activity[5], gH * xH, 1e-12);
    EXPECT_NEAR(CO2.Activity[5], gC * xC, 1e-12);
    EXPECT_NE(AHC, ACH);
}

}  // namespace
