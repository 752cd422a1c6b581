// Checks that every cubic mixture model must pass whatever its constants:
// its roots solve its own pressure equation, the temperature search inverts
// the pressure, the fugacity coefficients are the derivatives of the residual
// Helmholtz energy that the pressure implies, and states the model rejects
// give the defined value 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/CHUEH.h"
#include "Equation_of_state/PENG.h"
#include "Equation_of_state/SOAVE.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

struct Model {
    const char* name;
    double (*Volume)(int what, double* xgas, double TK, double PMPa);
    double (*Pressure)(double* xgas, double TK, double Vcm);
    double (*Temperature)(double first, double* xgas, double PMPa, double Vcm);
    void (*Fugacity)(int phase, double* xgas, double TK, double PMPa, double Vcm);
    double co2CoVolume;   // published co-volume of pure CO2 (Tc 304.2 K, Pc 7.38 MPa), cm3/mol
};

const Model models[] = {
    {"PengRobinson", Volume_Peng, Pressure_Peng, Temperature_Peng, Fugacity_Peng,
     R * (std::sqrt(3.0) / 3.0 - 0.5) * 304.2 / 7.38},
    {"Soave", Volume_Soave, Pressure_Soave, Temperature_Soave, Fugacity_Soave,
     R * (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0 * 304.2 / 7.38},
    {"ChuehPrausnitz", Volume_Chueh, Pressure_Chueh, Temperature_Chueh, Fugacity_Chueh,
     R * 0.0911 * 304.2 / 7.38},
};

class CubicModel : public ::testing::TestWithParam<Model> {};

TEST_P(CubicModel, RootsSatisfyThePressureEquation) {
    const Model& m = GetParam();
    for (const Fluid& f : fluids) {
        for (const State& s : states) {
            Composition x = f.x;
            for (int what : {2, 0}) {
                const double V = m.Volume(what, x.data(), s.TK, s.PMPa);
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(s.TK) + " P=" +
                             std::to_string(s.PMPa) + " root " + std::to_string(what));
                if (what == 0 && V <= 0.0) continue;   // a root below the co-volume
                ASSERT_GT(V, 0.0);
                EXPECT_NEAR(m.Pressure(x.data(), s.TK, V), s.PMPa, 1e-8 * s.PMPa);
            }
            EXPECT_GE(m.Volume(2, x.data(), s.TK, s.PMPa), m.Volume(0, x.data(), s.TK, s.PMPa));
        }
    }
}

// Near the critical point of pure CO2 the cubic in the volume has a (nearly)
// triple root: the model still gives one volume, near 3 times its co-volume at
// most, and a pressure that gives it back.
TEST_P(CubicModel, PureCarbonDioxideHasAVolumeAtItsCriticalPoint) {
    const Model& m = GetParam();
    double x[10] = {0.0, 1.0};
    for (int what : {0, 2}) {
        SCOPED_TRACE(what);
        const double V = m.Volume(what, x, 304.2, 7.38);
        ASSERT_GT(V, m.co2CoVolume);
        EXPECT_NEAR(m.Pressure(x, 304.2, V), 7.38, 1e-3 * 7.38);
    }
}

TEST_P(CubicModel, TemperatureSearchInvertsThePressure) {
    const Model& m = GetParam();
    for (const Fluid& f : fluids) {
        for (double T0 : {220.0, 310.0, 480.0, 900.0}) {
            for (double V : {60.0, 150.0, 2000.0}) {
                Composition x = f.x;
                const double P = m.Pressure(x.data(), T0, V);
                if (P <= 0.0) continue;
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(T0) + " V=" + std::to_string(V));
                EXPECT_NEAR(m.Temperature(1000.0, x.data(), P, V), T0, 1e-7 * T0);
            }
        }
    }
}

TEST_P(CubicModel, FugacityCoefficientsFollowTheResidualHelmholtzEnergy) {
    const Model& m = GetParam();
    for (const Fluid& f : fluids) {
        for (const State& s : states) {
            for (int what : {2, 0}) {
                Composition x = f.x;
                const double V = m.Volume(what, x.data(), s.TK, s.PMPa);
                const double P = m.Pressure(x.data(), s.TK, V);
                if (P <= 0.0) continue;
                m.Fugacity(2, x.data(), s.TK, P, V);
                for (int i = 0; i < 10; i++) {
                    SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(s.TK) + " V=" +
                                 std::to_string(V) + " gas " + names[i]);
                    const double phi = gases[i]->Coefficient[2];
                    EXPECT_NEAR(std::log(phi), LnPhiNumerical(m.Pressure, x, i, s.TK, V), 1e-6);
                    EXPECT_DOUBLE_EQ(gases[i]->Fugacity[2], phi * x[i] * P);
                }
            }
        }
    }
}

TEST_P(CubicModel, FugacityCoefficientsTendToOneAtLowPressure) {
    const Model& m = GetParam();
    for (const Fluid& f : fluids) {
        for (double T : {300.0, 700.0}) {
            Composition x = f.x;
            const double P = 1e-4;
            const double V = m.Volume(2, x.data(), T, P);
            m.Fugacity(1, x.data(), T, P, V);
            for (int i = 0; i < 10; i++) EXPECT_NEAR(gases[i]->Coefficient[1], 1.0, 1e-3) << names[i];
        }
    }
}

TEST_P(CubicModel, DoubledFractionsGiveTheNormalisedResults) {
    const Model& m = GetParam();
    Composition x = Mix({{1, 0.6}, {2, 0.3}, {3, 0.1}});
    Composition twice = Mix({{1, 1.2}, {2, 0.6}, {3, 0.2}});
    const double T = 280.0, P = 8.0;
    EXPECT_DOUBLE_EQ(m.Volume(2, twice.data(), T, P), m.Volume(2, x.data(), T, P));
    EXPECT_DOUBLE_EQ(m.Volume(0, twice.data(), T, P), m.Volume(0, x.data(), T, P));
    const double V = m.Volume(2, x.data(), T, P);
    EXPECT_DOUBLE_EQ(m.Pressure(twice.data(), T, V), m.Pressure(x.data(), T, V));
    EXPECT_DOUBLE_EQ(m.Temperature(1000.0, twice.data(), P, V), m.Temperature(1000.0, x.data(), P, V));
    m.Fugacity(1, x.data(), T, P, V);
    m.Fugacity(2, twice.data(), T, P, V);
    for (int i = 0; i < 10; i++) {
        EXPECT_DOUBLE_EQ(gases[i]->Coefficient[2], gases[i]->Coefficient[1]) << names[i];
        EXPECT_DOUBLE_EQ(gases[i]->Fugacity[2], gases[i]->Fugacity[1]) << names[i];
    }
    EXPECT_DOUBLE_EQ(CO2.Fugacity[2], CO2.Coefficient[2] * 0.6 * P);
    EXPECT_EQ(twice[1], 1.2);   // the caller's array is left alone
}

TEST_P(CubicModel, EmptyCompositionIsAnIdealGas) {
    const Model& m = GetParam();
    Composition x{};
    EXPECT_DOUBLE_EQ(m.Pressure(x.data(), 300.0, 1000.0), R * 300.0 / 1000.0);
    for (int i = 0; i < 10; i++) {
        gases[i]->Coefficient[1] = 7.0;
        gases[i]->Fugacity[1] = 7.0;
    }
    m.Fugacity(1, x.data(), 300.0, 2.4942, 1000.0);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(gases[i]->Coefficient[1], 1.0);
        EXPECT_EQ(gases[i]->Fugacity[1], 0.0);
    }
}

TEST_P(CubicModel, InvalidStatesGiveZero) {
    const Model& m = GetParam();
    Composition x = Mix({{1, 1.0}});
    const double b = m.co2CoVolume;
    EXPECT_EQ(m.Pressure(x.data(), 300.0, b), 0.0);
    EXPECT_EQ(m.Pressure(x.data(), 300.0, 0.5 * b), 0.0);
    EXPECT_GT(m.Pressure(x.data(), 300.0, 1.001 * b), 0.0);
    EXPECT_EQ(m.Pressure(x.data(), 0.0, 100.0), 0.0);
    EXPECT_EQ(m.Pressure(x.data(), -10.0, 100.0), 0.0);
    // Far beyond any fluid the terms overflow: a finite pressure or none, never a
    // non-finite one; at 1e308 K even R T does not exist.
    Composition all = fluids.back().x;
    for (double TK : {1e150, 1e200, 1e250}) {
        EXPECT_TRUE(std::isfinite(m.Pressure(x.data(), TK, 100.0))) << TK;
        EXPECT_TRUE(std::isfinite(m.Pressure(all.data(), TK, 100.0))) << TK;
    }
    EXPECT_EQ(m.Pressure(x.data(), 1e308, 100.0), 0.0);
    EXPECT_EQ(m.Pressure(all.data(), 1e308, 100.0), 0.0);
    EXPECT_EQ(m.Volume(2, x.data(), 0.0, 10.0), 0.0);
    EXPECT_EQ(m.Volume(0, x.data(), 300.0, 0.0), 0.0);
    EXPECT_EQ(m.Volume(2, x.data(), 300.0, -1.0), 0.0);
    // No temperature gives 10 MPa at a volume below the co-volume.
    EXPECT_EQ(m.Temperature(1000.0, x.data(), 10.0, 0.5 * b), 0.0);
    // Start values that the 50 K steps cannot move end the search too.
    EXPECT_EQ(m.Temperature(1e300, x.data(), 10.0, 100.0), 0.0);
    EXPECT_EQ(m.Temperature(INFINITY, x.data(), 10.0, 100.0), 0.0);
    EXPECT_EQ(m.Temperature(NAN, x.data(), 10.0, 100.0), 0.0);
    for (const State& bad : {State{300.0, 0.0}, State{0.0, 10.0}}) {
        CO2.Coefficient[2] = 7.0;
        CO2.Fugacity[2] = 7.0;
        m.Fugacity(2, x.data(), bad.TK, bad.PMPa, 100.0);
        EXPECT_EQ(CO2.Coefficient[2], 1.0);
        EXPECT_EQ(CO2.Fugacity[2], 0.0);
    }
    m.Fugacity(2, x.data(), 300.0, 10.0, b);
    EXPECT_EQ(CO2.Coefficient[2], 1.0);
    EXPECT_EQ(CO2.Fugacity[2], 0.0);
}

TEST_P(CubicModel, CriticalConstantsAreReloadedOnEveryCall) {
    const Model& m = GetParam();
    Composition x = Mix({{0, 1.0}});
    H2O.Tcrit = 647.096;
    H2O.Pcrit = 22.064;
    const double P = m.Pressure(x.data(), 500.0, 1000.0);
    EXPECT_EQ(H2O.Tcrit, 647.3);
    EXPECT_EQ(H2O.Pcrit, 22.05);
    H2O.Tcrit = 647.096;
    EXPECT_EQ(m.Pressure(x.data(), 500.0, 1000.0), P);
    H2O.Tcrit = 647.096;
    m.Volume(2, x.data(), 0.0, 10.0);   // rejected before any constant is needed
    EXPECT_EQ(H2O.Tcrit, 647.096);
    m.Volume(2, x.data(), 500.0, 10.0);
    EXPECT_EQ(H2O.Tcrit, 647.3);
}

INSTANTIATE_TEST_SUITE_P(Models, CubicModel, ::testing::ValuesIn(models),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

}  // namespace
