#include "Equation_of_state/KERRICK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "tests/support/residual_fugacity.h"

namespace {

Gas* const record[3] = {&H2O, &CO2, &CH4};

double Composition(double h2o, double co2, double ch4, double* x) {
    for (int i = 0; i < 10; i++) x[i] = 0.0;
    x[0] = h2o;
    x[1] = co2;
    x[2] = ch4;
    return 0.0;
}

// The published check of the equation: CO2 at 300 C and 100 cm3/mol.
TEST(Kerrick, CarbonDioxideAt300CelsiusAnd100CubicCentimetres) {
    double x[10];
    Composition(0.0, 1.0, 0.0, x);
    EXPECT_NEAR(Pressure_Kerrick(x, 573.15, 100.0), 50.367, 0.0005);
}

// The repulsive term diverges at a quarter of the co-volume: for pure H2O
// (co-volume 29) the pressure is refused at 7.25 cm3/mol and computed above it.
TEST(Kerrick, PressureFloorAtAQuarterOfTheCoVolume) {
    double x[10];
    Composition(1.0, 0.0, 0.0, x);
    EXPECT_EQ(Pressure_Kerrick(x, 773.15, 7.25), 0.0);
    EXPECT_GT(Pressure_Kerrick(x, 773.15, 7.26), 1e4);
    EXPECT_EQ(Pressure_Kerrick(x, 0.0, 50.0), 0.0);
}

// Amounts are fractions once divided by their sum: H2O 1 + CO2 1 is the
// equimolar mixture, whose co-volume is 43.5 (floor at 10.875 cm3/mol).
TEST(Kerrick, TypedAmountsAreNormalised) {
    double x[10], y[10];
    Composition(1.0, 1.0, 0.0, x);
    Composition(0.5, 0.5, 0.0, y);
    EXPECT_EQ(Pressure_Kerrick(x, 673.15, 40.0), Pressure_Kerrick(y, 673.15, 40.0));
    EXPECT_EQ(Pressure_Kerrick(x, 673.15, 10.875), 0.0);
    EXPECT_NE(Pressure_Kerrick(x, 673.15, 10.876), 0.0);
}

// At low density every gas tends to the ideal gas.
TEST(Kerrick, IdealGasAtLowPressure) {
    double x[10];
    Composition(0.2, 0.5, 0.3, x);
    const double TK = 873.15, V = 1e7;
    const double P = Pressure_Kerrick(x, TK, V);
    EXPECT_NEAR(P * V / (8.31451 * TK), 1.0, 1e-4);
    Fugacity_Kerrick(3, x, TK, P, V);
    for (Gas* g : record) EXPECT_NEAR(g->Coefficient[3], 1.0, 1e-4) << "gas";
}

TEST(Kerrick, VolumeAndTemperatureSearchesInvertThePressure) {
    double x[10];
    Composition(0.6, 0.3, 0.1, x);
    const double TK = 773.15, P = 200.0;
    const double V = Volume_Kerrick(30.0, x, TK, P);
    ASSERT_GT(V, 0.0);
    EXPECT_NEAR(Pressure_Kerrick(x, TK, V), P, 1e-9 * P);
    const double T = Temperature_Kerrick(1000.0, x, P, V);
    EXPECT_NEAR(T, TK, 1e-6);
    EXPECT_EQ(Volume_Kerrick(30.0, x, 0.0, P), 0.0);
}

double PressureResidual(double V, double* x, double* /*nix*/, double TK, double P) {
    return Pressure_Kerrick(x, TK, V) - P;
}

// The volume search is RootSectant's secant over the pressure from 0.9 and
// 2.0 times the start, to the last bit, also for the starts of water-rich
// fluids whose secant falls below a quarter of the co-volume (no pressure
// there) and which give up there before their steps run out.
TEST(Kerrick, VolumeSearchIsTheSecantOfItsPressure) {
    double x[10];
    Composition(0.999808, 0.000192, 0.0, x);
    int failed = 0;
    for (double TK : {473.2, 600.0})
        for (double P : {5.0, 20.0, 50.0})
            for (double first = 15.0; first < 25.0; first += 0.5) {
                const double V = RootSectant(PressureResidual, 0.9 * first, 2.0 * first, x, empty, TK, P, 1e-14, 1000);
                EXPECT_EQ(Volume_Kerrick(first, x, TK, P), V) << TK << " K, " << P << " MPa from " << first;
                failed += V == 0.0;
            }
    EXPECT_GT(failed, 0);
}

// Below the floor of the co-volume no temperature gives a pressure: a start of
// 100 K tries the single window [50, 150] K and gives up.
TEST(Kerrick, TemperatureSearchGivesUpBelow50K) {
    double x[10];
    Composition(0.0, 1.0, 0.0, x);
    EXPECT_EQ(Temperature_Kerrick(100.0, x, 500.0, 14.0), 0.0);
    EXPECT_EQ(Temperature_Kerrick(1000.0, x, 500.0, 14.0), 0.0);
    // Nor at a low pressure, where a temperature with no pressure at all
    // would lie within 1 MPa of the one asked for.
    EXPECT_EQ(Temperature_Kerrick(1000.0, x, 0.5, 14.0), 0.0);
    // Water's zero-pressure isochore at 100 cm3/mol is a root like any other.
    double water[10];
    Composition(1.0, 0.0, 0.0, water);
    const double T0 = Temperature_Kerrick(1000.0, water, 0.0, 100.0);
    ASSERT_GT(T0, 0.0);
    EXPECT_NEAR(Pressure_Kerrick(water, T0, 100.0), 0.0, 1e-9);
}

TEST(Kerrick, FugacityOutsideTheRangeIsIdealAndZero) {
    double x[10];
    Composition(0.5, 0.5, 0.0, x);
    Fugacity_Kerrick(4, x, 673.15, 0.0, 40.0);
    for (Gas* g : record) {
        EXPECT_EQ(g->Coefficient[4], 1.0);
        EXPECT_EQ(g->Fugacity[4], 0.0);
    }
}

// The closed-form ln phi of each gas is the derivative of the model's own
// residual Helmholtz energy, obtained here from its pressure alone.
struct State {
    const char* name;
    double h2o, co2, ch4, TK, Vcm;
};
class KerrickFugacity : public ::testing::TestWithParam<State> {};

TEST_P(KerrickFugacity, LnPhiIsTheDerivativeOfTheModelsHelmholtzEnergy) {
    const State& s = GetParam();
    double x[10];
    Composition(s.h2o, s.co2, s.ch4, x);
    const double P = Pressure_Kerrick(x, s.TK, s.Vcm);
    ASSERT_GT(P, 0.0);
    Fugacity_Kerrick(2, x, s.TK, P, s.Vcm);
    for (int i = 0; i < 3; i++) {
        if (x[i] == 0.0 && (s.h2o == 1.0 || s.co2 == 1.0 || s.ch4 == 1.0)) continue;
        const double expected = ResidualTest::LnPhi(Pressure_Kerrick, 8.31451, x, i, s.TK, s.Vcm);
        EXPECT_NEAR(std::log(record[i]->Coefficient[2]), expected, 2e-6) << "gas " << i;
        EXPECT_NEAR(record[i]->Fugacity[2], record[i]->Coefficient[2] * x[i] * P, 1e-12 * P);
    }
}

const State states[] = {
    {"H2O_500C_25cc", 1.0, 0.0, 0.0, 773.15, 25.0},
    {"CO2_300C_100cc", 0.0, 1.0, 0.0, 573.15, 100.0},
    {"CH4_400C_60cc", 0.0, 0.0, 1.0, 673.15, 60.0},
    {"H2O_CO2_400C_40cc", 0.5, 0.5, 0.0, 673.15, 40.0},
    {"Ternary_27C_300cc", 0.3, 0.3, 0.4, 300.0, 300.0},
    {"Ternary_700C_30cc", 0.6, 0.3, 0.1, 973.15, 30.0},
};
INSTANTIATE_TEST_SUITE_P(States, KerrickFugacity, ::testing::ValuesIn(states),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Pure CO2 and CH4 volumes against the reference equations of Span-Wagner and
// Setzmann-Wagner at 400 to 800 C and 50 to 500 MPa: the model keeps within
// 2 % (1.5 % largest seen for CO2, 1.4 % for CH4).
TEST(Kerrick, PureVolumesAgreeWithTheReferenceEquations) {
    double co2[10] = {0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0}, ch4[10] = {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    for (double TK : {673.15, 873.15, 1073.15})
        for (double P : {50.0, 100.0, 200.0, 500.0}) {
            const double v1 = Volume_Kerrick(40.0, co2, TK, P), v2 = Volume_Kerrick(40.0, ch4, TK, P);
            EXPECT_NEAR(v1 / Volume_Span(v1, TK, P), 1.0, 0.02) << TK << " K " << P << " MPa";
            EXPECT_NEAR(v2 / Volume_Setzmann(v2, TK, P), 1.0, 0.02) << TK << " K " << P << " MPa";
        }
}

}  // namespace
