#include "Equation_of_state/ANDERKO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "tests/support/residual_fugacity.h"

namespace {

const double R = 8.31451;

// The five species H2O, CO2, CH4, NaCl, KCl as one array.
struct Fluid {
    double gas[10] = {};
    double salt[10] = {};
    Fluid(double h2o, double co2, double ch4, double nacl, double kcl) {
        gas[0] = h2o;
        gas[1] = co2;
        gas[2] = ch4;
        salt[0] = nacl;
        salt[1] = kcl;
    }
};

double Pressure5(double* x, double TK, double Vcm) {
    Fluid f(x[0], x[1], x[2], x[3], x[4]);
    return Pressure_Anderko(f.gas, f.salt, TK, Vcm);
}

double* Coefficients(int phase, double* out) {
    out[0] = H2O.Coefficient[phase];
    out[1] = CO2.Coefficient[phase];
    out[2] = CH4.Coefficient[phase];
    out[3] = NaCl.Coefficient[phase];
    out[4] = KCl.Coefficient[phase];
    return out;
}

// The published check of the three terms: pure H2O at 400 C and 25 cm3/mol,
// Z = 1 + 2.674 - 0.915 - 2.271 and P = 109.1 MPa.
TEST(Anderko, WaterAt400CelsiusAnd25CubicCentimetres) {
    Fluid w(1, 0, 0, 0, 0);
    const double TK = 673.15, V = 25.0;
    const double Z = Compressibility_Anderko(w.gas, w.salt, TK, V);
    EXPECT_NEAR(Z, 1.0 + 2.674 - 0.915 - 2.271, 0.002);
    EXPECT_NEAR(Pressure_Anderko(w.gas, w.salt, TK, V), 109.1, 0.05);
    const double P = Pressure_Anderko(w.gas, w.salt, TK, V);
    Fugacity_Anderko(1, w.gas, w.salt, TK, P, V);
    EXPECT_NEAR(H2O.Coefficient[1], 0.24, 0.005);
    EXPECT_NEAR(H2O.Fugacity[1], 26.2, 0.1);
    EXPECT_EQ(CO2.Fugacity[1], 0.0);
    EXPECT_EQ(NaCl.Fugacity[1], 0.0);
}

// The other states quoted with the equation.
struct Quoted {
    const char* name;
    double h2o, co2, ch4, nacl, kcl, TK, Vcm, Z, P;
};
class AnderkoQuoted : public ::testing::TestWithParam<Quoted> {};
TEST_P(AnderkoQuoted, CompressibilityAndPressure) {
    const Quoted& q = GetParam();
    Fluid f(q.h2o, q.co2, q.ch4, q.nacl, q.kcl);
    EXPECT_NEAR(Compressibility_Anderko(f.gas, f.salt, q.TK, q.Vcm), q.Z, 0.006);
    EXPECT_NEAR(Pressure_Anderko(f.gas, f.salt, q.TK, q.Vcm), q.P, 0.006 * q.P);
}
const Quoted quoted[] = {
    {"CO2_500K_60cc", 0, 1, 0, 0, 0, 500.0, 60.0, 1.30, 90.1},
    {"H2O_NaCl_600C_30cc", 0.9, 0, 0, 0.1, 0, 873.15, 30.0, 0.46, 111.0},
    {"Five_species_800K_60cc", 0.6, 0.2, 0.05, 0.1, 0.05, 800.0, 60.0, 0.0265, 2.94},
};
INSTANTIATE_TEST_SUITE_P(States, AnderkoQuoted, ::testing::ValuesIn(quoted),
                         [](const ::testing::TestParamInfo<Quoted>& info) { return std::string(info.param.name); });

TEST(Anderko, QuotedFugacityCoefficientsOfTheSaltBearingFluids) {
    double c[5];
    Fluid a(0.9, 0, 0, 0.1, 0);
    double P = Pressure_Anderko(a.gas, a.salt, 873.15, 30.0);
    Fugacity_Anderko(2, a.gas, a.salt, 873.15, P, 30.0);
    Coefficients(2, c);
    EXPECT_NEAR(c[0], 0.63, 0.01);
    EXPECT_NEAR(c[3], 5e-6, 0.5e-6);
    EXPECT_EQ(CO2.Fugacity[2], 0.0);
    EXPECT_EQ(KCl.Fugacity[2], 0.0);
    Fluid b(0.6, 0.2, 0.05, 0.1, 0.05);
    P = Pressure_Anderko(b.gas, b.salt, 800.0, 60.0);
    Fugacity_Anderko(2, b.gas, b.salt, 800.0, P, 60.0);
    Coefficients(2, c);
    EXPECT_NEAR(c[0], 6.75, 0.05);
    EXPECT_NEAR(c[1], 40.3, 0.3);
    EXPECT_NEAR(c[2], 51.5, 0.4);
    EXPECT_NEAR(c[3], 6e-4, 0.5e-4);
    EXPECT_NEAR(c[4], 6e-4, 0.5e-4);
}

// ln phi of every species present is the derivative of the model's residual
// Helmholtz energy, obtained here from its pressure alone.
struct State {
    const char* name;
    double x[5];
    double TK, Vcm;
};
class AnderkoFugacity : public ::testing::TestWithParam<State> {};
TEST_P(AnderkoFugacity, LnPhiIsTheDerivativeOfTheModelsHelmholtzEnergy) {
    State s = GetParam();
    Fluid f(s.x[0], s.x[1], s.x[2], s.x[3], s.x[4]);
    const double P = Pressure_Anderko(f.gas, f.salt, s.TK, s.Vcm);
    ASSERT_GT(P, 0.0);
    Fugacity_Anderko(3, f.gas, f.salt, s.TK, P, s.Vcm);
    double c[5];
    Coefficients(3, c);
    for (int i = 0; i < 5; i++) {
        if (s.x[i] <= 0.0) continue;
        const double expected = ResidualTest::LnPhi<5>(Pressure5, R, s.x, i, s.TK, s.Vcm);
        EXPECT_NEAR(std::log(c[i]), expected, 2e-5 * std::max(1.0, std::fabs(expected))) << "species " << i;
    }
}
const State states[] = {
    {"H2O_400C_25cc", {1, 0, 0, 0, 0}, 673.15, 25.0},
    {"CO2_500K_60cc", {0, 1, 0, 0, 0}, 500.0, 60.0},
    {"H2O_CO2_CH4_700C_50cc", {0.5, 0.3, 0.2, 0, 0}, 973.15, 50.0},
    {"H2O_NaCl_600C_30cc", {0.9, 0, 0, 0.1, 0}, 873.15, 30.0},
    {"H2O_NaCl_KCl_800C_30cc", {0.85, 0, 0, 0.1, 0.05}, 1073.15, 30.0},
    {"Five_species_800K_80cc", {0.6, 0.2, 0.05, 0.1, 0.05}, 800.0, 80.0},
};
INSTANTIATE_TEST_SUITE_P(States, AnderkoFugacity, ::testing::ValuesIn(states),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

// Inverse searches for pure H2O from several starts.
TEST(Anderko, SearchesInvertThePressure) {
    Fluid w(1, 0, 0, 0, 0);
    const double TK = 673.15;
    const double P = Pressure_Anderko(w.gas, w.salt, TK, 25.0);
    for (double first : {20.0, 25.0, 40.0, 800.0})
        EXPECT_NEAR(Volume_Anderko(first, w.gas, w.salt, TK, P), 25.0, 1e-8) << "from " << first;
    EXPECT_NEAR(Temperature_Anderko(500.0, w.gas, w.salt, P, 25.0), TK, 1e-7);
    EXPECT_EQ(Volume_Anderko(25.0, w.gas, w.salt, 0.0, P), 0.0);
    EXPECT_EQ(Temperature_Anderko(500.0, w.gas, w.salt, P, 10.0), 0.0);
}

// Outside the model's domain there is no state: volumes of 10 cm3/mol and
// below, volumes the hard spheres would more than fill (KCl's co-volume is
// 81.8 cm3/mol, so pure KCl below 20.4 cm3/mol), temperatures where the NaCl
// parameter of the salt-water interaction turns negative. Never a NaN.
TEST(Anderko, NoStateOutsideTheDomain) {
    Fluid w(1, 0, 0, 0, 0), kcl(0, 0, 0, 0, 1), brine(0.8, 0, 0, 0.2, 0);
    EXPECT_EQ(Pressure_Anderko(w.gas, w.salt, 673.15, 10.0), 0.0);
    EXPECT_EQ(Compressibility_Anderko(w.gas, w.salt, 0.0, 25.0), 0.0);
    EXPECT_EQ(Pressure_Anderko(kcl.gas, kcl.salt, 1000.0, 20.0), 0.0);
    EXPECT_NE(Pressure_Anderko(kcl.gas, kcl.salt, 1000.0, 21.0), 0.0);
    for (double TK = 300.0; TK <= 3000.0; TK += 50.0) {
        const double P = Pressure_Anderko(brine.gas, brine.salt, TK, 40.0);
        EXPECT_TRUE(std::isfinite(P)) << TK;
        Fugacity_Anderko(1, brine.gas, brine.salt, TK, P, 40.0);
        EXPECT_TRUE(std::isfinite(H2O.Coefficient[1]) && std::isfinite(NaCl.Coefficient[1])) << TK;
    }
    // A temperature search that wanders above the domain ends without a NaN.
    const double T = Temperature_Anderko(2000.0, brine.gas, brine.salt, 500.0, 40.0);
    EXPECT_TRUE(std::isfinite(T));
    Fugacity_Anderko(1, w.gas, w.salt, 673.15, 0.0, 25.0);
    EXPECT_EQ(H2O.Coefficient[1], 1.0);
    EXPECT_EQ(H2O.Fugacity[1], 0.0);
}

// Pure CO2 volumes against the Span-Wagner equation at 400 to 800 C and 50 to
// 500 MPa: within 3 %.
TEST(Anderko, PureCarbonDioxideVolumesAgreeWithTheReferenceEquation) {
    Fluid c(0, 1, 0, 0, 0);
    for (double TK : {673.15, 873.15, 1073.15})
        for (double P : {50.0, 100.0, 200.0, 500.0}) {
            const double v = Volume_Span(60.0, TK, P);
            const double va = Volume_Anderko(v, c.gas, c.salt, TK, P);
            EXPECT_NEAR(va / v, 1.0, 0.03) << TK << " K " << P << " MPa";
        }
}

// The volume search of a five-species fluid, where the perturbation term sums
// every ordered tuple of species, returns the volume it started from (its time
// is measured by bench_anderko).
TEST(Anderko, FiveSpeciesVolumeRoundTrip) {
    Fluid f(0.6, 0.2, 0.05, 0.1, 0.05);
    const double P = Pressure_Anderko(f.gas, f.salt, 1000.0, 50.0);
    const double V = Volume_Anderko(60.0, f.gas, f.salt, 1000.0, P);
    EXPECT_NEAR(V, 50.0, 1e-8);
}

}  // namespace
