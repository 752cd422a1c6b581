#include "Equation_of_state/BOWERS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "tests/support/residual_fugacity.h"

namespace {

Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
const double R = 8.31451;

// Pressure of the eleven amounts: ten gases by gas code, then NaCl.
double Pressure11(double* x, double TK, double Vcm) {
    double salt[10] = {x[10]};
    return Pressure_Bowers(x, salt, TK, Vcm);
}

// Without salt the model is a plain modified Redlich-Kwong equation: pure H2O
// with co-volume 14.6 and the published H2O attraction at 400 C.
TEST(Bowers, SaltFreeWaterIsTheModifiedRedlichKwongEquation) {
    double x[10] = {1.0}, none[10] = {};
    const double TK = 673.15, V = 30.0, t = 400.0;
    const double a = (111.3057 + 50.70033 * std::exp(-0.00982646 * t)) * 1e6 * 0.101325;
    const double P = R * TK / (V - 14.6) - a / (std::sqrt(TK) * V * (V + 14.6));
    EXPECT_NEAR(Pressure_Bowers(x, none, TK, V), P, 1e-12 * std::fabs(P));
    EXPECT_EQ(Pressure_Bowers(x, none, TK, 14.6), 0.0);
    EXPECT_EQ(Pressure_Bowers(x, none, 0.0, 30.0), 0.0);
}

// NaCl joins the water and shrinks its co-volume; without water it only
// dilutes the other gases.
TEST(Bowers, SaltFoldsIntoTheWater) {
    double water[10] = {0.9}, co2[10] = {0.0, 0.9}, salt[10] = {0.1}, none[10] = {};
    // 0.1 NaCl in 0.9 H2O is 26.5 mass%: co-volume 14.6 - 0.0442 * 26.5 = 13.43.
    const double W = 100.0 * 0.1 * NaCl.Mole_Weight / (0.9 * H2O.Mole_Weight + 0.1 * NaCl.Mole_Weight);
    const double b = 14.6 - 0.04420283 * W;
    EXPECT_EQ(Pressure_Bowers(water, salt, 673.15, b), 0.0);
    EXPECT_NE(Pressure_Bowers(water, salt, 673.15, b + 1e-9), 0.0);
    // CO2 0.9 with NaCl 0.1 and no water: the CO2 of 100 cm3 is that of pure CO2
    // in 100/0.9 cm3, and the salt adds only its ideal-gas share.
    double pure[10] = {0.0, 1.0};
    const double TK = 673.15, V = 100.0;
    EXPECT_NEAR(Pressure_Bowers(co2, salt, TK, V),
                Pressure_Bowers(pure, none, TK, V / 0.9) + 0.1 * R * TK / (V - 0.9 * 29.7), 1e-9);
}

// Pure H2 is the modified Redlich-Kwong equation of H2 alone, a = 144371 MPa
// cm6 K^0.5 / mol2 and b = 15.34 cm3/mol, also below 75 K, where the
// association of H2O with CO2 overflows: a pair without its gases adds
// nothing. Its loop ends at 37.4756 K; at 37.15 K liquid and vapour coexist at
// 1.675886 MPa with 46.4719 and 78.1104 cm3/mol (equal fugacities of the roots
// of the cubic, solved apart).
TEST(Bowers, PureHydrogenIsTheEquationOfHydrogenAlone) {
    double h2[10] = {0, 0, 0, 0, 0, 0, 0, 1.0}, none[10] = {};
    for (double TK : {20.0, 37.15, 60.0})
        for (double V : {25.0, 60.0, 500.0}) {
            const double P = R * TK / (V - 15.34) - 144371.0 / (std::sqrt(TK) * V * (V + 15.34));
            EXPECT_NEAR(Pressure_Bowers(h2, none, TK, V), P, 1e-12 * std::fabs(P)) << TK << " K " << V;
        }
    const double TK = 37.15, P = 1.675886374;
    const double VL = Volume_Bowers(0, h2, none, TK, P), VV = Volume_Bowers(2, h2, none, TK, P);
    EXPECT_NEAR(VL, 46.4719131, 2e-6);
    EXPECT_NEAR(VV, 78.1103786, 2e-6);
    Fugacity_Bowers(1, h2, none, TK, P, VV);
    Fugacity_Bowers(2, h2, none, TK, P, VL);
    EXPECT_NEAR(H2.Fugacity[1] / H2.Fugacity[2], 1.0, 1e-8);
    // Three roots at some pressure just below the loop's end, one at every
    // pressure just above it.
    auto loop = [&](double T) {
        for (double p = 1.70; p < 1.80; p += 1e-4)
            if (Volume_Bowers(0, h2, none, T, p) != Volume_Bowers(2, h2, none, T, p)) return true;
        return false;
    };
    EXPECT_TRUE(loop(37.47));
    EXPECT_FALSE(loop(37.48));
}

// Where H2O and CO2 meet below 75 K their association overflows: the model
// has no state there, neither a pressure nor a volume nor fugacities.
TEST(Bowers, WaterWithCarbonDioxideHasNoStateBelowTheOverflow) {
    double x[10] = {0.5, 0.5}, none[10] = {};
    EXPECT_EQ(Pressure_Bowers(x, none, 50.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Bowers(2, x, none, 50.0, 1.0), 0.0);
    Fugacity_Bowers(1, x, none, 50.0, 1.0, 100.0);
    EXPECT_EQ(H2O.Coefficient[1], 1.0);
    EXPECT_EQ(CO2.Fugacity[1], 0.0);
    EXPECT_GT(Pressure_Bowers(x, none, 673.15, 100.0), 0.0);
}

TEST(Bowers, VolumeRootsLieOnTheIsotherm) {
    double x[10] = {0.7, 0.3}, salt[10] = {0.05};
    for (double TK : {473.15, 673.15, 973.15})
        for (double P : {1.0, 20.0, 300.0}) {
            for (int what : {0, 2}) {
                const double V = Volume_Bowers(what, x, salt, TK, P);
                ASSERT_GT(V, 0.0);
                EXPECT_NEAR(Pressure_Bowers(x, salt, TK, V), P, 1e-7 * P) << TK << " K " << P << " MPa";
            }
        }
    // Supercritical: one real root, the same for both choices.
    EXPECT_EQ(Volume_Bowers(0, x, salt, 973.15, 300.0), Volume_Bowers(2, x, salt, 973.15, 300.0));
    EXPECT_EQ(Volume_Bowers(0, x, salt, 973.15, 0.0), 0.0);
}

TEST(Bowers, TemperatureSearchInvertsThePressure) {
    double x[10] = {0.8, 0.2}, salt[10] = {0.02};
    const double V = Volume_Bowers(0, x, salt, 823.15, 150.0);
    EXPECT_NEAR(Temperature_Bowers(1000.0, x, salt, 150.0, V), 823.15, 1e-6);
}

TEST(Bowers, IdealGasAtLowPressureAndRefusalOutsideTheRange) {
    double x[10] = {0.3, 0.3, 0.1, 0.1, 0.05, 0.05, 0.05, 0.02, 0.02, 0.01}, salt[10] = {};
    const double TK = 873.15, V = 1e7;
    const double P = Pressure_Bowers(x, salt, TK, V);
    Fugacity_Bowers(1, x, salt, TK, P, V);
    for (Gas* g : record) EXPECT_NEAR(g->Coefficient[1], 1.0, 1e-4);
    Fugacity_Bowers(1, x, salt, TK, 0.0, V);
    for (Gas* g : record) {
        EXPECT_EQ(g->Coefficient[1], 1.0);
        EXPECT_EQ(g->Fugacity[1], 0.0);
    }
}

// ln phi of every gas is the derivative of the model's own residual Helmholtz
// energy by its amount; that of H2O is taken at a constant amount of NaCl, so
// that the salinity of the water changes with it.
struct State {
    const char* name;
    double x[11];  // ten gases, then NaCl
    double TK, Vcm;
};
class BowersFugacity : public ::testing::TestWithParam<State> {};

TEST_P(BowersFugacity, LnPhiIsTheDerivativeOfTheModelsHelmholtzEnergy) {
    State s = GetParam();
    double salt[10] = {s.x[10]};
    const double P = Pressure_Bowers(s.x, salt, s.TK, s.Vcm);
    ASSERT_GT(P, 0.0);
    Fugacity_Bowers(2, s.x, salt, s.TK, P, s.Vcm);
    for (int i = 0; i < 10; i++) {
        const double expected = ResidualTest::LnPhi<11>(Pressure11, R, s.x, i, s.TK, s.Vcm);
        EXPECT_NEAR(std::log(record[i]->Coefficient[2]), expected, 2e-6) << "gas " << i;
    }
    // The fugacity of the water belongs to the water with its salt.
    EXPECT_NEAR(H2O.Fugacity[2], H2O.Coefficient[2] * (s.x[0] + s.x[10]) * P, 1e-12 * P);
}

const State states[] = {
    {"H2O_CO2_400C_40cc", {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 673.15, 40.0},
    {"H2O_CO2_NaCl_400C_40cc", {0.45, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.05}, 673.15, 40.0},
    {"H2O_NaCl_600C_25cc", {0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1}, 873.15, 25.0},
    {"Ten_gases_NaCl_300C_60cc", {0.4, 0.2, 0.1, 0.05, 0.05, 0.05, 0.03, 0.03, 0.03, 0.03, 0.03}, 573.15, 60.0},
};
INSTANTIATE_TEST_SUITE_P(States, BowersFugacity, ::testing::ValuesIn(states),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

// Pure CO2 volumes against the Span-Wagner equation at 400 to 800 C and 50 to
// 500 MPa: within 4 % (3.1 % largest seen).
TEST(Bowers, PureCarbonDioxideVolumesAgreeWithTheReferenceEquation) {
    double co2[10] = {0.0, 1.0}, none[10] = {};
    for (double TK : {673.15, 873.15, 1073.15})
        for (double P : {50.0, 100.0, 200.0, 500.0}) {
            const double v = Volume_Bowers(2, co2, none, TK, P);
            EXPECT_NEAR(v / Volume_Span(v, TK, P), 1.0, 0.04) << TK << " K " << P << " MPa";
        }
}

}  // namespace
