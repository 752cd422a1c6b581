#include "Equation_of_state/DUAN96.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The sums over the mixture that each gas's fugacity needs are kept by
// composition: alternating between compositions that differ in one fraction
// gives each its own fugacity coefficients every time.
TEST(Duan96, EachCompositionItsOwnFugacities) {
    const double TK = 573.15, P = 30.0, V = 120.0;
    double base[10] = {0.5, 0.2, 0.1, 0.05, 0.0, 0.05, 0.0, 0.04, 0.03, 0.03};
    auto coefficients = [&](double* x) {
        Fugacity_Duan96(1, x, TK, P, V);
        std::vector<double> c;
        for (Gas* g : record) c.push_back(g->Coefficient[1]);
        return c;
    };
    const std::vector<double> first = coefficients(base);
    for (int i = 0; i < 10; i++) {
        if (i == 4 || i == 6) continue;   // C2H6 and NH3 take no part in the mixture
        double other[10];
        std::copy(base, base + 10, other);
        other[i] *= 1.01;
        const std::vector<double> own = coefficients(other);
        EXPECT_NE(own, first) << "fraction " << i;
        for (int round = 0; round < 2; round++) {
            EXPECT_EQ(coefficients(base), first) << "fraction " << i;
            EXPECT_EQ(coefficients(other), own) << "fraction " << i;
        }
    }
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
    // Water from 0 to 631 C is on the set of the reference fluid below 273.15 K.
    {"H2O_573K_25cc", {1.0}, 573.15, 25.0},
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

#include "Equation_of_state/HAAR84.h"
#include "Tavins/Didad10/FUGACITY.h"

namespace {

// The corresponding-states equation evaluates CH4 at the reduced temperature
// Tr = 154 T / em; its two coefficient sets were fitted to CH4 below and above
// 273.15 K, so the set is chosen on Tr. States of water and CO2 with the volumes
// of IAPWS-95 and Span-Wagner and the model's own on the set chosen on Tr (the
// set chosen on the real temperature gave 15.86, 23.87, 23.29, 56.7, 26.02,
// 31.28, 152.3, 48.90 and three roots of 49.2, 56.0 and 390.7 cc/mol).
struct Published {
    const char* name;
    double h2o, co2, TK, PMPa;
    int side;           // the phase reported: 1 vapour side, 2 liquid side
    double reference;   // IAPWS-95 or Span-Wagner, cc/mol
    double model;       // the model, to the digits the table prints
    double digits;      // half a unit of its last digit
};
// (CO2 at 150 C and 100 MPa: 49.3347 cc/mol, also by an independent
// evaluation of the equation, tests/console/Didad10/reference.py.)
const Published published[] = {
    {"H2O_300C_20MPa", 1, 0, 573.15, 20.0, 2, 24.51, 24.48, 0.005},
    {"H2O_400C_100MPa", 1, 0, 673.15, 100.0, 1, 26.01, 26.16, 0.005},
    {"H2O_450C_200MPa", 1, 0, 723.15, 200.0, 1, 24.26, 24.37, 0.005},
    {"H2O_400C_50MPa", 1, 0, 673.15, 50.0, 1, 31.17, 35.3, 0.05},
    {"H2O_600C_300MPa", 1, 0, 873.15, 300.0, 1, 26.06, 26.05, 0.005},
    {"CO2_0C_20MPa", 0, 1, 273.15, 20.0, 2, 43.13, 45.63, 0.005},
    {"CO2_50C_10MPa", 0, 1, 323.15, 10.0, 1, 114.5, 94.9, 0.05},
    {"CO2_150C_100MPa", 0, 1, 423.15, 100.0, 1, 49.35, 49.335, 0.001},
    {"CO2_31C_5MPa_gas", 0, 1, 304.15, 5.0, 1, 358.6, 313.4, 0.05},
};

TEST(Duan96, CoefficientSetChosenOnTheReducedTemperature)
{
    for (const Published& s : published) {
        SCOPED_TRACE(s.name);
        double x[10] = {s.h2o, s.co2};
        const double V = Didad10::Volume_Search(s.side, x, s.TK, s.PMPa);
        EXPECT_NEAR(V, s.model, s.digits);
        // The reference equations themselves give the published volumes.
        const double reference = s.h2o > 0.0 ? Volume_Haar84(s.reference, s.TK, s.PMPa)
                                             : Volume_Span(s.reference, s.TK, s.PMPa);
        EXPECT_NEAR(reference / s.reference, 1.0, 0.003);
    }
}

// At 0 C every gas and mixture but CH4 stays on one coefficient set: the
// pressure and the fugacity coefficients are continuous there (the set chosen
// on the real temperature jumped: water at 20 MPa from 16.35 to 4.89 cc/mol).
TEST(Duan96, ContinuousAtZeroCelsius)
{
    const double fluids[][10] = {{1.0}, {0, 1.0}, {0.5, 0.5}, {0, 0, 0, 1.0}, {0.2, 0.2, 0.2, 0.2, 0, 0.2}};
    for (const auto& f : fluids)
        for (double V : {20.0, 40.0, 100.0, 1000.0}) {
            double x[10];
            std::copy(f, f + 10, x);
            const double below = Pressure_Duan96(x, 273.15 - 1e-9, V), at = Pressure_Duan96(x, 273.15, V);
            EXPECT_NEAR(below, at, 1e-6 * (std::fabs(at) + 1.0)) << x[0] << " " << x[1] << " at " << V;
            Fugacity_Duan96(1, x, 273.15 - 1e-9, below, V);
            Fugacity_Duan96(2, x, 273.15, at, V);
            for (Gas* g : record)
                EXPECT_NEAR(g->Coefficient[1], g->Coefficient[2], 1e-6 * g->Coefficient[2] + 1e-300);
        }
    // Water changes set where its reduced temperature passes 273.15 K:
    // at 273.15 x 510 / 154 = 904.6 K (631 C).
    double water[10] = {1.0};
    const double Tset = 273.15 * 510.0 / 154.0;
    EXPECT_GT(std::fabs(Pressure_Duan96(water, Tset * (1 - 1e-9), 25.0) - Pressure_Duan96(water, Tset, 25.0)), 1.0);
}

// Water and CO2 over a grid against the Haar-Gallagher-Kell and Span-Wagner
// equations where the model serves: dense supercritical water (200 and
// 500 MPa) from 350 C, water at every pressure from 700 C, steam below 1 MPa
// from 300 C (within 3 %); CO2 from 25 to 1000 C at 0.1 to 500 MPa (within
// 6 %). Where it does not serve, the test holds it to what it gives: liquid
// water 8.4 % too dense at 25 C, 3.7 % at 200 C (0.99705 g/cc at 25 C and
// 0.1 MPa is 18.07 cc/mol), and near the critical point of water (400 to
// 600 C at 20 to 100 MPa) up to 31 % off.
TEST(Duan96, WaterAndCarbonDioxideAgainstTheReferenceEquations)
{
    double water[10] = {1.0}, co2[10] = {0, 1.0};
    const double pressures[] = {0.1, 1.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0};
    for (double TK : {623.15, 673.15, 773.15, 873.15, 973.15, 1073.15, 1273.15})
        for (double P : pressures) {
            const bool served = P >= 200.0 || TK > 950.0 || (P <= 1.0 && TK > 570.0);
            if (!served) continue;
            const double V = Didad10::Volume_Search(1, water, TK, P);
            EXPECT_NEAR(V / Volume_Haar84(V, TK, P), 1.0, 0.03) << "H2O " << TK << " K " << P << " MPa";
        }
    for (double TK : {298.15, 373.15, 473.15, 673.15, 873.15, 1273.15})
        for (double P : pressures) {
            const double V = Didad10::Volume_Search(1, co2, TK, P);
            EXPECT_NEAR(V / Volume_Span(V, TK, P), 1.0, 0.06) << "CO2 " << TK << " K " << P << " MPa";
        }
    // Liquid water at 25 C and 1 MPa, 200 C and 10 MPa, above the model's
    // vapour pressure (0.88 and 4.55 MPa; steam tables 0.0032 and 1.55 MPa).
    const struct { double TK, P, lo, hi; } liquid[] = {{298.15, 1.0, -0.09, -0.08}, {473.15, 10.0, -0.04, -0.03}};
    for (const auto& l : liquid) {
        const double V = Didad10::Volume_Search(2, water, l.TK, l.P);
        const double dev = V / Volume_Haar84(V, l.TK, l.P) - 1.0;
        EXPECT_GT(dev, l.lo) << l.TK;
        EXPECT_LT(dev, l.hi) << l.TK;
    }
}

}  // namespace
