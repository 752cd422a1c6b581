#include "Equation_of_state/STERNER.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SHMONOV.h"

namespace {

// The published excess volume of H2O-CO2 (cm3/mol), t = T/100 K, p = P/100 MPa.
double Excess(double xH2O, double xCO2, double TK, double PMPa)
{
    const double t = TK / 100.0, p = PMPa / 100.0;
    const double wa = -52.031784 + 14.295593 * t - 1.0078693 * t * t + 0.13979014 * p * p;
    const double wb = -20.836507 * t + 1.5725941 * t * t + 99.951041 / p + 21.634738 * p - 1.9050654 * p * p;
    const double wc = -1.7843788 * t;
    return (wa + wb * xCO2 + wc * xCO2 * xCO2) * xH2O * xCO2;
}

// The worked state: 500 C, 500 MPa, equal amounts. The three excess terms are
// about 1.74, 13.4 and -13.8 cm3/mol, the excess volume 1.25 cm3/mol, and the
// CO2 volume of the closed form 41.7 cm3/mol.
TEST(SternerBodnar, WorkedStateAt500CAnd500MPa)
{
    const double TK = 773.15, P = 500.0;
    double x[2] = {0.5, 0.5};
    EXPECT_NEAR(Excess_Sterner91(x, TK, P), 1.25, 0.01);
    EXPECT_NEAR(Volume_Shmonov(TK, P), 41.7, 0.05);
    const double VH2O = Volume_Haar84(20.0, TK, P);
    ASSERT_GT(VH2O, 0.0);
    // Water at 500 C and 500 MPa: about 0.875 g/cc.
    EXPECT_NEAR(18.0153 / VH2O, 0.875, 0.005);
    EXPECT_NEAR(Volume_Sterner91(x, TK, P), 0.5 * VH2O + 0.5 * Volume_Shmonov(TK, P) + 1.2539, 1e-3);
}

struct Mixture {
    const char* name;
    double xH2O, xCO2;
};

class SternerMixture : public ::testing::TestWithParam<Mixture> {};

// The volume is the amount-weighted pure volumes plus the excess, with the
// fractions as typed, over temperatures and pressures of the model's range.
TEST_P(SternerMixture, IdealPlusExcessAndRoundTrips)
{
    const Mixture m = GetParam();
    double x[2] = {m.xH2O, m.xCO2};
    for (double TK : {573.15, 873.15, 1273.15})
        for (double P : {200.0, 400.0, 800.0}) {
            const double VH2O = Volume_Haar84(20.0, TK, P);
            const double VCO2 = Volume_Shmonov(TK, P);
            ASSERT_GT(VH2O, 0.0);
            ASSERT_GT(VCO2, 0.0);
            const double want = m.xH2O * VH2O + m.xCO2 * VCO2 + Excess(m.xH2O, m.xCO2, TK, P);
            const double V = Volume_Sterner91(x, TK, P);
            EXPECT_NEAR(V, want, 1e-9 * want) << TK << " K " << P << " MPa";
            const double Pback = Pressure_Sterner91(200.0, x, TK, V);
            EXPECT_NEAR(Pback, P, 1e-6 * P) << TK << " K " << P << " MPa";
            const double Tback = Temperature_Sterner91(1000.0, x, P, V);
            EXPECT_NEAR(Tback, TK, 1e-6 * TK) << TK << " K " << P << " MPa";
        }
}

INSTANTIATE_TEST_SUITE_P(Fluids, SternerMixture,
                         ::testing::Values(Mixture{"water", 1.0, 0.0}, Mixture{"CO2", 0.0, 1.0},
                                           Mixture{"equal", 0.5, 0.5}, Mixture{"waterRich", 0.9, 0.1},
                                           Mixture{"sumAbove1", 0.6, 0.5}),
                         [](const ::testing::TestParamInfo<Mixture>& info) { return info.param.name; });

// The pure end members have no excess: their volumes are those of the pure
// equations (water's where the search from 20 cm3/mol finds the liquid).
TEST(SternerBodnar, PureEndMembersAreThePureEquations)
{
    double water[2] = {1.0, 0.0}, co2[2] = {0.0, 1.0};
    for (double TK : {473.15, 973.15})
        for (double P : {300.0, 900.0}) {
            const double V = Volume_Haar84(20.0, TK, P);
            EXPECT_NEAR(Volume_Sterner91(water, TK, P), V, 1e-12 * V);
            EXPECT_EQ(Volume_Sterner91(co2, TK, P), Volume_Shmonov(TK, P));
        }
}

// Below the critical temperature the water equation's loop reaches GPa
// pressures (4.7 GPa at 0 C): water is the root on the liquid branch, where
// the pressure has fallen steadily from the densest volumes, not a root the
// loop offers (a search from 20 cm3/mol ends at 22 to 58 cm3/mol at 0 C).
TEST(SternerBodnar, WaterIsTheLiquidRoot)
{
    for (double TK : {273.15, 298.15, 373.15, 573.15})
        for (double P : {150.0, 300.0, 1000.0, 2000.0, 4000.0}) {
            const double V = Volume_H2O_Sterner91(TK, P);
            ASSERT_GT(V, 10.0) << TK << " K " << P << " MPa";
            EXPECT_NEAR(Pressure_Haar84(TK, V), P, 1e-9 * P) << TK << " K " << P << " MPa";
            for (double v = 10.0; v < V; v *= 1.001) {
                const double Pv = Pressure_Haar84(TK, v);
                ASSERT_GT(Pv, P) << TK << " K " << P << " MPa " << v;
                ASSERT_GT(Pv, Pressure_Haar84(TK, v * 1.001)) << TK << " K " << P << " MPa " << v;
            }
        }
    // Liquid water at 0 C and 300 MPa: about 1.107 g/cc.
    EXPECT_NEAR(18.0153 / Volume_H2O_Sterner91(273.15, 300.0), 1.107, 0.005);
    // Denser than the equation's 10 cm3/mol: no volume.
    EXPECT_EQ(Volume_H2O_Sterner91(573.15, 20000.0), 0.0);
    EXPECT_EQ(Volume_H2O_Sterner91(573.15, 0.0), 0.0);
}

// No volume at or below 1447 bar, at or below 0 K, nor where a component of
// the fluid has none; and the searches give no pressure or temperature there.
TEST(SternerBodnar, NoVolumeOutsideTheEquations)
{
    double x[2] = {0.5, 0.5};
    EXPECT_EQ(Volume_Sterner91(x, 773.15, 144.7), 0.0);
    EXPECT_EQ(Volume_Sterner91(x, 773.15, 100.0), 0.0);
    EXPECT_EQ(Volume_Sterner91(x, 0.0, 500.0), 0.0);
    // A hair above the bound at 300 C the CO2 closed form has no volume (its
    // second logarithm runs to minus infinity): neither has the mixture, not
    // even the part of its water.
    const double P = 144.70000000001;
    ASSERT_EQ(Volume_Shmonov(573.15, P), 0.0);
    EXPECT_EQ(Volume_Sterner91(x, 573.15, P), 0.0);
    double water[2] = {1.0, 0.0};
    EXPECT_GT(Volume_Sterner91(water, 573.15, P), 0.0);
    // A volume larger than any above the bound at 300 C: the pressure search
    // meets only the bound's missing volumes and must not return a trial value.
    EXPECT_EQ(Pressure_Sterner91(200.0, x, 573.15, 200.0), 0.0);
    EXPECT_EQ(Temperature_Sterner91(1000.0, x, 100.0, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(200.0, x, 573.15, 0.0), 0.0);
    EXPECT_EQ(Temperature_Sterner91(1000.0, x, 500.0, 0.0), 0.0);
}

}  // namespace
