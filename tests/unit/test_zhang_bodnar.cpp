#include <gtest/gtest.h>

#include <cmath>

#include "Globals/NUMDEF.h"
#include "H2O_salt/BODNAR.h"
#include "H2O_salt/ZHANG.h"

namespace {

// Pure water homogenised at 200 C: the isochore reaches about 320 MPa at
// 400 C and starts at 1.26 MPa; the liquid density at Th is 0.871 g/cm3
// (the saturated liquid of water at 200 C is 0.865 g/cm3).
TEST(Zhang, PureWaterIsochoreAndDensity) {
    double water[3] = {0.0, 0.0, 0.0};
    const double Th = 473.15;
    const double A1 = 0.0061 + (0.2385 - 28.57) * 200.0 - (0.002855 - 0.06509) * 40000.0;
    const double A2 = 28.57 - 0.06509 * 200.0 + 9.888e-06 * 40000.0;
    EXPECT_NEAR(Pressure_Zhang(water, 673.15, Th), 0.1 * (A1 + A2 * 400.0), 1e-9);
    EXPECT_NEAR(Pressure_Zhang(water, 673.15, Th), 320.0, 1.0);
    EXPECT_NEAR(Pressure_Zhang(water, Th, Th), 1.26, 0.01);
    const double V = Volume_Zhang(water, Th);
    EXPECT_NEAR(H2O.Mole_Weight / V, 0.865, 0.01);
    EXPECT_NEAR(Th_Zhang(water, H2O.Mole_Weight / V), Th, 1e-9);
}

// One salt alone uses its own table row; the isochore is inverted exactly.
TEST(Zhang, SalineIsochoreRoundTrips) {
    double brines[3][3] = {{2.0, 0.0, 0.0}, {0.0, 3.0, 0.0}, {1.0, 0.5, 0.8}};
    for (auto& m : brines)
        for (double Th : {423.15, 523.15, 623.15}) {
            for (double T : {Th, Th + 100.0, Th + 300.0}) {
                const double P = Pressure_Zhang(m, T, Th);
                if (P > 0.0) {
                    EXPECT_NEAR(Temperature_Zhang(m, P, Th), T, 1e-9);
                }
            }
            const double V = Volume_Zhang(m, Th);
            ASSERT_GT(V, 0.0);
            // Density back from the molar volume: mass of one mole of particles over V.
            const double a = 1000.0 / H2O.Mole_Weight, n = a + m[0] + m[1] + m[2];
            const double mass = (a * H2O.Mole_Weight + m[0] * NaCl.Mole_Weight + m[1] * KCl.Mole_Weight +
                                 m[2] * CaCl2.Mole_Weight) / n;
            EXPECT_NEAR(Th_Zhang(m, mass / V), Th, 1e-7);
        }
}

// Liquid density at Th (C) of Zhang and Frantz (1987), written out here from the
// published table: each salt's row weighted by its share of the salt molality, plus its
// molality terms.
double Density_Zhang_Frantz(const double m[3], double Th) {
    static const double G[3][10] = {
        {1.0014, -0.00022323, -1.3472e-06, -4.6597e-09, 0.023547, 0.0045636, 0.00048805, -6.498e-05,
         -5.3074e-05, 1.009e-06},
        {0.99332, -6.8142e-05, -2.4507e-06, -2.4031e-09, 0.13685, -0.048163, 0.011572, -0.00051422,
         -4.9706e-05, 1.7647e-06},
        {1.0035, -0.00019683, -2.2258e-06, -5.4078e-10, 0.095487, -0.0093761, 0.0010691, -5.539e-05,
         -7.1541e-06, 4.4599e-07}};
    const double S = m[0] + m[1] + m[2];
    double rho = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double* g = G[i];
        rho += m[i] / S * (g[0] + Th * (g[1] + Th * (g[2] + Th * g[3])));
        rho += g[4] * m[i] + g[5] * m[i] * m[i] + g[6] * m[i] * m[i] * m[i];
        rho += Th * (g[7] * m[i] + g[8] * m[i] * m[i]) + Th * Th * g[9] * m[i];
    }
    return rho;
}

// Th from the density: the liquid on its homogenisation curve, where the density falls
// with Th. The cubic of a CaCl2 solution has its smallest root far below absolute zero
// (1 mol/kg, 1.05 g/cm3: roots near -3130, -255 and 94.2 C), which is no state; the
// homogenisation temperature is 94.2 C, where the density is 1.05 g/cm3 again.
TEST(Zhang, ThFromTheDensityRoundTripsForEverySalt) {
    double cacl2[3] = {0.0, 0.0, 1.0};
    const double Th = Th_Zhang(cacl2, 1.05);
    EXPECT_NEAR(Th - 273.15, 94.20, 0.01);
    EXPECT_NEAR(Density_Zhang_Frantz(cacl2, Th - 273.15), 1.05, 1e-12);

    double brines[][3] = {{1.0, 0.0, 0.0}, {4.5, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 4.5, 0.0},
                          {0.0, 0.0, 0.5}, {0.0, 0.0, 2.0}, {1.0, 1.0, 0.0}, {1.0, 0.0, 1.0},
                          {0.5, 0.5, 0.5}, {2.0, 1.0, 1.5}};
    for (auto& m : brines)
        for (double ThC = 0.0; ThC <= 425.0; ThC += 25.0) {
            const double h = 1e-3;
            const double slope = (Density_Zhang_Frantz(m, ThC + h) - Density_Zhang_Frantz(m, ThC - h)) / (2 * h);
            if (!(slope < 0.0)) continue;   // only the liquid that expands on heating
            const double rho = Density_Zhang_Frantz(m, ThC);
            EXPECT_NEAR(Th_Zhang(m, rho) - 273.15, ThC, 1e-6)
                << m[0] << " " << m[1] << " " << m[2] << " at " << ThC << " C";
        }
}

// Where the isochore has no slope or the density no cubic term there is no
// result, and the guards give 0.0.
TEST(Zhang, NoResultWithoutSlopeOrOutsideTheGuards) {
    double water[3] = {0.0, 0.0, 0.0};
    // A2 = 28.57 - 0.06509 Th + 9.888e-6 Th^2 vanishes near Th = 473 C.
    const double ThC = (0.06509 - std::sqrt(0.06509 * 0.06509 - 4.0 * 9.888e-06 * 28.57)) / (2.0 * 9.888e-06);
    const double slope = 28.57 - 0.06509 * ThC + 9.888e-06 * ThC * ThC;
    if (slope == 0.0) {
        EXPECT_EQ(Temperature_Zhang(water, 100.0, ThC + 273.15), 0.0);
    }
    EXPECT_TRUE(std::isfinite(Temperature_Zhang(water, 100.0, ThC + 273.15)));
    EXPECT_EQ(Pressure_Zhang(water, 0.0, 473.15), 0.0);
    EXPECT_EQ(Temperature_Zhang(water, 0.0, 473.15), 0.0);
    EXPECT_EQ(Volume_Zhang(water, 0.0), 0.0);
    EXPECT_EQ(Th_Zhang(water, 0.0), 0.0);
    // A homogenisation temperature so far beyond the fit that its polynomials
    // overflow has no isochore (Vivor38 printed "Homogenisation pressure = inf MPa").
    EXPECT_EQ(Pressure_Zhang(water, 1e300, 1e300), 0.0);
    EXPECT_EQ(Temperature_Zhang(water, 100.0, 1e300), 0.0);
    EXPECT_EQ(Volume_Zhang(water, 1e300), 0.0);
}

// Critical curve of Knight and Bodnar: pure water, 10, 20 and 30 mass% NaCl.
TEST(Bodnar, CriticalCurve) {
    EXPECT_DOUBLE_EQ(Critical_Temperature_Knight(0.0), 647.25);
    EXPECT_DOUBLE_EQ(Critical_Volume_Knight(0.0), 56.0);
    EXPECT_NEAR(Critical_Pressure_Knight(647.25), 21.8, 0.05);
    EXPECT_EQ(Critical_Pressure_Knight(0.0), 22.0);
    const double T10 = Critical_Temperature_Knight(10.0), T20 = Critical_Temperature_Knight(20.0);
    const double T30 = Critical_Temperature_Knight(30.0);
    EXPECT_NEAR(T10, 739.0, 1.0);
    EXPECT_NEAR(Critical_Pressure_Knight(T10), 46.6, 0.2);
    EXPECT_NEAR(T20, 842.0, 1.0);
    EXPECT_NEAR(Critical_Pressure_Knight(T20), 73.9, 0.2);
    EXPECT_NEAR(T30 - 273.15, 821.0, 2.0);
    EXPECT_NEAR(Critical_Pressure_Knight(T30), 157.0, 1.0);
    // The critical volume of a 10 mass% solution: 100 g over its moles.
    const double sv = 3.106 - 0.5967 * std::log(11.0) - 0.01066 * std::pow(std::log(11.0), 2) +
                      0.01267 * std::pow(std::log(11.0), 3);
    EXPECT_NEAR(Critical_Volume_Knight(10.0), 100.0 * sv / (10.0 / NaCl.Mole_Weight + 90.0 / H2O.Mole_Weight), 1e-9);
}

TEST(Bodnar, ThreePhaseCurveStepsAt180CelsiusAndHasOpenBounds) {
    const double below = Plvh_Bodnar(453.15), above = Plvh_Bodnar(453.15 + 1e-9);
    EXPECT_NEAR(below, std::exp(-5.38 + 0.0688 * 180 - 0.000208 * 32400 + 2.96e-07 * 5832000) / 10.0, 1e-12);
    EXPECT_NEAR(above / below, 0.99, 0.005);
    EXPECT_EQ(Plvh_Bodnar(252.15), 0.0);
    EXPECT_EQ(Plvh_Bodnar(1073.15), 0.0);
}

// Isochores are straight lines through the homogenisation point.
TEST(Bodnar, IsochoreThroughTheHomogenisationPoint) {
    const double yN = 0.05, yW = 0.95;
    EXPECT_EQ(Pressure_Bodnar(573.15, 573.15, 8.0, yW, yN), 8.0);
    const double slope = Pressure_Bodnar(574.15, 573.15, 8.0, yW, yN) - 8.0;
    EXPECT_NEAR(Pressure_Bodnar(773.15, 573.15, 8.0, yW, yN), 8.0 + 200.0 * slope, 1e-9);
    // Pure water homogenised at 300 C: slope (18.28 + 0.019041 300 - 0.00015988 90000)/10 MPa/K.
    EXPECT_NEAR(Pressure_Bodnar(574.15, 573.15, 8.0, 1.0, 0.0) - 8.0, (18.28 + 5.7123 - 14.3892) / 10.0, 1e-9);
    // Without water there is no solution to speak of.
    EXPECT_EQ(Pressure_Bodnar(773.15, 573.15, 8.0, 0.0, 1.0), 0.0);
}

// The halite liquidus starts on the three-phase curve at the solution's
// halite-melting temperature and runs back through it; no salt, no liquidus.
TEST(Bodnar, HaliteLiquidusRoundTrip) {
    const double yN = 0.12, yW = 0.88;  // about 30.7 mass% NaCl
    const double T = Temperature_Halite_Liquidus_Bodnar(100.0, yW, yN);
    ASSERT_GT(T, 273.15);
    EXPECT_NEAR(Pressure_Halite_Liquidus_Bodnar(T, yW, yN), 100.0, 1e-9);
    EXPECT_EQ(Temperature_Halite_Liquidus_Bodnar(0.0, yW, yN), 0.0);
    EXPECT_EQ(Pressure_Halite_Liquidus_Bodnar(273.15, yW, yN), 0.0);
    EXPECT_EQ(Temperature_Halite_Liquidus_Bodnar(100.0, 1.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Halite_Liquidus_Bodnar(500.0, 1.0, 0.0), 0.0);
}

}  // namespace
