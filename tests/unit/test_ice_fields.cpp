#include <gtest/gtest.h>

#include <cmath>

#include "Globals/NUMDEF.h"
#include "H2O_salt/DUBOIS.h"
#include "H2O_salt/POTTER.h"
#include "H2O_salt/ZODEZU96.h"

namespace {

// ---------------------------------------------------------------- Potter

// A 1 mol/kg NaCl solution melts at -3.37 C; the ice-melting fit inverts the
// molality fit, and with it the mass% fit, within 0.03 K from 0.5 to 5.2 mol/kg.
TEST(Potter, IceMeltingInvertsTheMolalityAndMassFits) {
    EXPECT_NEAR(FPD_Potter(1.0) - 273.15, -3.37, 0.01);
    for (double m = 0.5; m <= 5.2; m += 0.1) {
        const double T = FPD_Potter(m);
        EXPECT_NEAR(Molality_Potter(T), m, 0.03 * 0.31) << m;
        const double W = 100.0 * m * NaCl.Mole_Weight / (1000.0 + m * NaCl.Mole_Weight);
        EXPECT_NEAR(Weight_Potter(T), W, 0.03 * 1.77) << m;
    }
}

TEST(Potter, GuardsAndTheSignAboveZeroCelsius) {
    EXPECT_EQ(FPD_Potter(0.0), 0.0);
    EXPECT_EQ(Weight_Potter(273.15), 0.0);
    EXPECT_EQ(Molality_Potter(0.0), 0.0);
    EXPECT_NEAR(Weight_Potter(274.15), -1.81, 0.01);
    EXPECT_NEAR(Molality_Potter(274.15), -0.31, 0.01);
}

// ---------------------------------------------------------------- Zodezu 1996

TEST(Zodezu, IceMeltingAndItsInverse) {
    EXPECT_EQ(FPD_Zodezu(1, 0.0), 0.0);
    EXPECT_EQ(FPD_Zodezu(3, 1.0), 0.0);
    EXPECT_NEAR(Molality_Zodezu(1, 273.15 - 10.7), 3.42, 0.01);
    EXPECT_NEAR(Molality_Zodezu(2, 273.15 - 50.4), 4.40, 0.01);
    EXPECT_NEAR(Molality_Zodezu(1, 275.15), -0.60, 0.01);
    EXPECT_EQ(Molality_Zodezu(1, 273.15 - 16.0), 0.0);
    EXPECT_LT(Molality_Zodezu(2, 273.15 - 63.0), 0.0);
    // CaCl2 shares its coefficients both ways: an exact inverse.
    EXPECT_NEAR(FPD_Zodezu(2, Molality_Zodezu(2, 253.15)), 253.15, 1e-9);
    // KCl's two fits differ in the fourth digit of the m^2 term.
    EXPECT_NEAR(FPD_Zodezu(1, Molality_Zodezu(1, 268.15)), 268.15, 1e-3);
    EXPECT_LT(Weight_Zodezu(3, 260.0), 0.0);
    EXPECT_LT(Weight_Zodezu(1, 0.0), 0.0);
    const double m = Molality_Zodezu(1, 263.15);
    EXPECT_NEAR(Weight_Zodezu(1, 263.15), 100.0 * m * KCl.Mole_Weight / (1000.0 + m * KCl.Mole_Weight), 1e-12);
}

// ---------------------------------------------------------------- Dubois-Marignac

TEST(Dubois, IceMeltingOfTheBinaries) {
    EXPECT_EQ(FPD_Dubois(0.0, 0.0), 273.15);
    EXPECT_NEAR(273.15 - FPD_Dubois(1.0, 0.0), 3.30, 0.01);
    EXPECT_NEAR(273.15 - FPD_Dubois(0.0, 1.0), 6.14, 0.01);
}

// The total salinity on the ice liquidus melts back at its temperature, and
// its split lands in the NaCl and MgCl2 records.
TEST(Dubois, SalinityOnTheIceLiquidusRoundTrips) {
    for (double ratio : {1.0, 0.7, 0.3, 0.0})
        for (double TK : {270.15, 263.15, 253.15}) {
            const double W = Weight_Dubois(TK, ratio);
            ASSERT_GT(W, 0.0);
            const double mN = NaCl.Weight > 0 ? 1000.0 * NaCl.Weight / ((100.0 - NaCl.Weight) * NaCl.Mole_Weight) : 0.0;
            const double mM =
                MgCl2.Weight > 0 ? 1000.0 * MgCl2.Weight / ((100.0 - MgCl2.Weight) * MgCl2.Mole_Weight) : 0.0;
            EXPECT_NEAR(FPD_Dubois(mN, mM), TK, 1e-9);
            EXPECT_NEAR(NaCl.Weight + MgCl2.Weight, W, 1e-9);
            EXPECT_NEAR(Molality_Dubois(TK, ratio), mN + mM, 1e-9);
        }
    EXPECT_EQ(Weight_Dubois(274.15, 1.0), 0.0);
    EXPECT_EQ(Molality_Dubois(274.15, 1.0), 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(MgCl2.Molality, 0.0);
}

TEST(Dubois, CotecticRatios) {
    EXPECT_NEAR(Ratio_Cotectic_Dubois(1, 273.15 - 21.2), 1.01, 0.01);
    EXPECT_NEAR(Ratio_Cotectic_Dubois(1, 273.15 - 35.24), 0.24, 0.01);
    EXPECT_NEAR(Ratio_Cotectic_Dubois(6, 273.15 - 33.02), -0.05, 0.01);
    EXPECT_NEAR(Ratio_Cotectic_Dubois(6, 273.15 - 35.24), 0.20, 0.01);
    EXPECT_EQ(Ratio_Cotectic_Dubois(2, 250.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Dubois(1, 0.0), 0.0);
    // Near -14.77 C the two fitted salinities of line 1 cancel: a finite value.
    for (double t = -14.9; t < -14.6; t += 0.001) EXPECT_TRUE(std::isfinite(Ratio_Cotectic_Dubois(1, 273.15 + t)));
}

}  // namespace
