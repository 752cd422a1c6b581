#include "Equation_of_state/DUAN96.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "tests/support/residual_fugacity.h"

namespace {

Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
const double R = 8.314467;

// The published check: pure CH4 at 300 K and 100 cm3/mol (the reference fluid
// itself, reduced temperature 300 and reduced volume 0.1 L/mol).
TEST(Duan96, MethaneAt300KAnd100CubicCentimetres) {
    double x[10] = {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(Pressure_Duan96(x, 300.0, 100.0), 20.573, 0.0005);
}

// ln phi of CH4 there is the integral of the model's (Z - 1)/V: -0.2879.
TEST(Duan96, MethaneLnPhiAgreesWithTheIntegralOfZ) {
    double x[10] = {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    const double P = Pressure_Duan96(x, 300.0, 100.0);
    Fugacity_Duan96(1, x, 300.0, P, 100.0);
    EXPECT_NEAR(std::log(CH4.Coefficient[1]), -0.2879, 5e-5);
    EXPECT_NEAR(std::log(CH4.Coefficient[1]), ResidualTest::LnPhi(Pressure_Duan96, R, x, 2, 300.0, 100.0), 1e-6);
}

TEST(Duan96, RangeGuards) {
    double x[10] = {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    double none[10] = {};
    double ethane[10] = {0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Duan96(x, 300.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Duan96(none, 300.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Duan96(ethane, 300.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Duan96(100.0, x, 0.0, 10.0), 0.0);
    EXPECT_EQ(Temperature_Duan96(1000.0, x, 10.0, 0.0), 0.0);
    Fugacity_Duan96(5, x, 0.0, 10.0, 100.0);
    for (Gas* g : record) {
        EXPECT_EQ(g->Coefficient[5], 1.0) << "gas";
        EXPECT_EQ(g->Fugacity[5], 0.0) << "gas";
    }
}

// Compressed far below its liquid volume, CO2 has a ln phi beyond 227 (the
// integral of the model's (Z - 1)/V says so independently): the model gives no
// fugacity there, a coefficient and a fugacity of 0, never a coefficient of 1
// that would read as an ideal gas.
TEST(Duan96, NoFugacityWhereLnPhiLeavesTheRangeOfADouble) {
    double x[10] = {0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double TK = 300.0, V = 12.0;
    const double P = Pressure_Duan96(x, TK, V);
    ASSERT_GT(ResidualTest::LnPhi(Pressure_Duan96, R, x, 1, TK, V), 227.0);
    Fugacity_Duan96(1, x, TK, P, V);
    EXPECT_EQ(CO2.Coefficient[1], 0.0);
    EXPECT_EQ(CO2.Fugacity[1], 0.0);
}

// Below 273.15 K the low-temperature coefficients apply, at and above it the
// others: 273.15 K itself belongs to the upper set.
TEST(Duan96, ColumnChangeAt273Kelvin) {
    double x[10] = {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    const double below = Pressure_Duan96(x, 273.1499999, 200.0);
    const double at = Pressure_Duan96(x, 273.15, 200.0);
    const double above = Pressure_Duan96(x, 273.1500001, 200.0);
    EXPECT_GT(std::fabs(below - at), 0.1);
    EXPECT_NEAR(above, at, 1e-6);
}

TEST(Duan96, VolumeAndTemperatureSearchesInvertThePressure) {
    double x[10] = {0.5, 0.3, 0.2, 0, 0, 0, 0, 0, 0, 0};
    const double TK = 873.15, P = 300.0;
    const double V = Volume_Duan96(35.0, x, TK, P);
    ASSERT_GT(V, 0.0);
    EXPECT_NEAR(Pressure_Duan96(x, TK, V), P, 1e-9 * P);
    EXPECT_NEAR(Temperature_Duan96(1000.0, x, P, V), TK, 1e-6);
}

double PressureResidual(double V, double* x, double* /*nix*/, double TK, double P) {
    return Pressure_Duan96(x, TK, V) - P;
}

// The volume search is RootSectant's quarter-step secant over the pressure
// from 0.9 and 1.1 times the start, to the last bit; the pressures of several
// volumes at once are the pressures one at a time. H2O-CO2 0.9/0.1 at
// 187 C, where most starts near 30 cm3/mol find no root.
TEST(Duan96, VolumeSearchIsTheSecantOfItsPressure) {
    double x[10] = {0.9, 0.1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double TK = 460.372;
    int failed = 0;
    for (double P : {8.9, 71.6, 107.6})
        for (double first = 30.0; first < 34.0; first += 0.4) {
            const double V = RootSectant(PressureResidual, 0.9 * first, 1.1 * first, x, empty, TK, P, 1e-16, 3000);
            EXPECT_EQ(Volume_Duan96(first, x, TK, P), V) << P << " MPa from " << first;
            failed += V == 0.0;
        }
    EXPECT_GT(failed, 0);
    const double V[4] = {12.4, 30.0, 800.0, 1e6};
    double P[4];
    Pressures_Duan96(x, TK, 4, V, P);
    for (int i = 0; i < 4; i++) EXPECT_EQ(P[i], Pressure_Duan96(x, TK, V[i]));
}

// The isotherm asked last is reused only for the very same temperature and
// fractions: a composition that differs in any one fraction (by a part in
// 1e6), or a fraction of -0 for 0, gets its own pressure, and alternating
// between two compositions gives each its own pressure every time.
TEST(Duan96, EachCompositionItsOwnIsotherm) {
    const double TK = 573.15, V = 40.0;
    double base[10] = {0.5, 0.2, 0.1, 0.05, 0.0, 0.05, 0.0, 0.04, 0.03, 0.03};
    const double first = Pressure_Duan96(base, TK, V);
    for (int i = 0; i < 10; i++) {
        if (i == 4 || i == 6) continue;   // C2H6 and NH3 take no part in the mixture
        double other[10];
        std::copy(base, base + 10, other);
        other[i] *= 1.000001;
        const double own = Pressure_Duan96(other, TK, V);
        EXPECT_NE(own, first) << "fraction " << i;
        for (int round = 0; round < 2; round++) {
            EXPECT_EQ(Pressure_Duan96(base, TK, V), first) << "fraction " << i;
            EXPECT_EQ(Pressure_Duan96(other, TK, V), own) << "fraction " << i;
        }
    }
    double negative[10];
    std::copy(base, base + 10, negative);
    negative[4] = -0.0;
    EXPECT_EQ(Pressure_Duan96(negative, TK, V), first);
    EXPECT_EQ(Pressure_Duan96(base, TK, V), first);
}

TEST(Duan96, IdealGasAtLowPressure) {
    double x[10] = {0.2, 0.2, 0.2, 0.1, 0.1, 0.05, 0.05, 0.05, 0.05, 0.0};
    const double TK = 600.0, V = 1e7;
    const double P = Pressure_Duan96(x, TK, V);
    EXPECT_NEAR(P * V / (R * TK), 1.0, 1e-4);
    Fugacity_Duan96(0, x, TK, P, V);
    for (Gas* g : record) EXPECT_NEAR(g->Coefficient[0], 1.0, 1e-4) << "gas";
    // C2H6 and NH3 have no parameters and stay ideal gases at any density.
    Fugacity_Duan96(0, x, TK, 100.0, Volume_Duan96(40.0, x, TK, 100.0));
    EXPECT_EQ(C2H6.Coefficient[0], 1.0);
    EXPECT_NEAR(NH3.Fugacity[0], 100.0 * 0.05, 1e-12);
}

struct State {
    const char* name;
    double x[10];
    double TK, Vcm;
};
class Duan96Fugacity : public ::testing::TestWithParam<State> {};

// The closed-form ln phi of each gas is the derivative of the model's own
// residual Helmholtz energy, obtained here from its pressure alone.
TEST_P(Duan96Fugacity, LnPhiIsTheDerivativeOfTheModelsHelmholtzEnergy) {
    State s = GetParam();
    const double P = Pressure_Duan96(s.x, s.TK, s.Vcm);
    ASSERT_GT(P, 0.0);
    Fugacity_Duan96(2, s.x, s.TK, P, s.Vcm);
    for (int i = 0; i < 10; i++) {
        if (i == 4 || i == 6) continue;
        const double expected = ResidualTest::LnPhi(Pressure_Duan96, R, s.x, i, s.TK, s.Vcm);
        EXPECT_NEAR(std::log(record[i]->Coefficient[2]), expected, 2e-6) << "gas " << i;
    }
}

const State states[] = {
    {"CH4_300K_100cc", {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0}, 300.0, 100.0},
    {"CO2_250K_300cc", {0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0}, 250.0, 300.0},
    {"H2O_CO2_673K_40cc", {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0}, 673.15, 40.0},
    {"H2O_CO2_CH4_N2_873K_30cc", {0.4, 0.3, 0.2, 0.1, 0, 0, 0, 0, 0, 0}, 873.15, 30.0},
    {"Eight_gases_500K_60cc", {0.2, 0.2, 0.1, 0.1, 0, 0.1, 0, 0.1, 0.1, 0.1}, 500.0, 60.0},
};
INSTANTIATE_TEST_SUITE_P(States, Duan96Fugacity, ::testing::ValuesIn(states),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Pure CO2 and CH4 volumes against the reference equations of Span-Wagner and
// Setzmann-Wagner at 400 to 800 C and 50 to 500 MPa. With its CH4 reference
// the model keeps within 2.5 % for CH4 (2.1 % largest seen); with its
// corresponding-states parameters of CO2 it lies up to 5.3 % below the
// Span-Wagner volumes there, and within 6 % is what it can be held to.
TEST(Duan96, PureVolumesAgreeWithTheReferenceEquations) {
    double co2[10] = {0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0}, ch4[10] = {0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    for (double TK : {673.15, 873.15, 1073.15})
        for (double P : {50.0, 100.0, 200.0, 500.0}) {
            const double v1 = Volume_Duan96(40.0, co2, TK, P), v2 = Volume_Duan96(40.0, ch4, TK, P);
            EXPECT_NEAR(v1 / Volume_Span(v1, TK, P), 1.0, 0.06) << TK << " K " << P << " MPa";
            EXPECT_NEAR(v2 / Volume_Setzmann(v2, TK, P), 1.0, 0.025) << TK << " K " << P << " MPa";
        }
}

}  // namespace
