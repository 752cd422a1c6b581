// Checks that every cubic mixture model must pass whatever its constants:
// its roots solve its own pressure equation, the temperature search inverts
// the pressure, the fugacity coefficients are the derivatives of the residual
// Helmholtz energy that the pressure implies, and states the model rejects
// give the defined value 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Equation_of_state/CHUEH.h"
#include "Equation_of_state/PENG.h"
#include "Equation_of_state/REDLICH.h"
#include "Equation_of_state/SOAVE.h"
#include "Equation_of_state/ZUDIVI.h"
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

// A temperature is given only where the model's pressure at it is the typed
// one: below the co-volume of pure CO2 the model has no pressure (0) at any
// temperature, and that 0 must not pass for a low typed pressure; nor has a
// pressure not above 0 a temperature. Elsewhere the pressure comes back.
TEST_P(CubicModel, TemperatureOnlyWhereThePressureComesBack) {
    const Model& m = GetParam();
    struct Case { double V; double P; bool found; };
    const double b = m.co2CoVolume;
    const Case cases[] = {
        {0.9 * b, 0.01, false}, {0.9 * b, 0.5, false}, {0.9 * b, 1.0, false}, {0.9 * b, 10.0, false},
        {0.9 * b, 500.0, false}, {100.0, 0.0, false}, {100.0, -1.0, false},
        {100.0, 0.01, true}, {100.0, 1.0, true}, {60.0, 100.0, true}, {500.0, 1.0, true},
        {2000.0, 0.1, true}, {1.3 * b, 500.0, true},
    };
    double x[10] = {0.0, 1.0};
    for (const Case& c : cases) {
        SCOPED_TRACE("V=" + std::to_string(c.V) + " P=" + std::to_string(c.P));
        const double T = m.Temperature(1000.0, x, c.P, c.V);
        if (!c.found) {
            EXPECT_EQ(T, 0.0);
            continue;
        }
        ASSERT_GT(T, 0.0);
        EXPECT_NEAR(m.Pressure(x, T, c.V), c.P, 1e-7 * c.P);
    }
}

// The same for Zudivi's modification of the Soave equation (the interpolation
// parameter 1, as at a fixed volume): below the co-volume of CO2 (0.0867 R Tc
// / Pc, near 29.7 cm3/mol) its residual is -PMPa at every temperature, and the
// search's start value is no temperature.
// The liquid root at a tiny pressure, where the vapour root RT/P is 1e8 to
// 1e11 times larger: the equation's pressure solved for it to 60 digits in
// Python's decimal (Peng-Robinson with the package's Omega constants, Soave
// with his; CO2 Tc 304.2 K, Pc 7.38 MPa, omega 0.225; H2O 647.3 K, 22.05 MPa,
// 0.344), and with it the vapour root.
TEST(CubicTinyPressure, LiquidRootBesideTheVapour) {
    struct Case {
        const char* name;
        double (*Volume)(int what, double* xgas, double TK, double PMPa);
        int gas;
        double TK, PMPa, liquid, vapour;
    };
    const Case cases[] = {
        {"PR CO2 -20 C 1e-5", Volume_Peng, 1, 253.15, 1e-5, 42.1479759564, 210481635.608},
        {"PR CO2 -20 C 1e-6", Volume_Peng, 1, 253.15, 1e-6, 42.1479789364, 2104818021.46},
        {"PR CO2 -20 C 1e-8", Volume_Peng, 1, 253.15, 1e-8, 42.1479792642, 210481820465.0},
        {"Soave CO2 0 C 1e-6", Volume_Soave, 1, 273.15, 1e-6, 59.9928861205, 2271108258.61},
        {"Soave H2O 25 C 1e-7", Volume_Soave, 0, 298.15, 1e-7, 23.8620661307, 24789711190.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double x[10] = {};
        x[c.gas] = 1.0;
        EXPECT_NEAR(c.Volume(0, x, c.TK, c.PMPa), c.liquid, 1e-9 * c.liquid);
        EXPECT_NEAR(c.Volume(2, x, c.TK, c.PMPa), c.vapour, 1e-9 * c.vapour);
    }
}

TEST(ZudiviTemperature, OnlyWhereThePressureComesBack) {
    struct Case { double V; double P; bool found; };
    const Case cases[] = {
        {20.0, 0.01, false}, {20.0, 1.0, false}, {20.0, 100.0, false}, {20.0, 500.0, false},
        {100.0, 0.0, false}, {100.0, 0.01, true}, {100.0, 10.0, true}, {500.0, 1.0, true}, {40.0, 300.0, true},
    };
    double x[10] = {0.0, 1.0};
    for (const Case& c : cases) {
        SCOPED_TRACE("V=" + std::to_string(c.V) + " P=" + std::to_string(c.P));
        const double T = Temperature_Zudivi(1.0, 1000.0, x, c.P, c.V);
        if (!c.found) {
            EXPECT_EQ(T, 0.0);
            continue;
        }
        ASSERT_GT(T, 0.0);
        EXPECT_NEAR(Pressure_Zudivi(1.0, x, T, c.V), c.P, 1e-7 * c.P);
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

// ---------------------------------------------------------------- critical points
//
// Each model as its publication (or, for Peng-Robinson, the package's README)
// writes it, independently of the model's row: P = R T / (V - b) - a(T) / (V^2 + u b V + w b^2)
// with b = Omega_b R Tc / Pc and a(T) = Omega_a R^2 Tc^2 / Pa g(T), where g is
// Soave's alpha^2 or, for the Redlich-Kwong attraction, sqrt(Tc / T), and Pa
// is Pc except in the rules of Chueh and Prausnitz (Zc R Tc / Vc, Zc = 0.291 - 0.08 w).

// Critical constants of the gases (Reid et al. 1977) that the rows below take.
struct Gas_Constants {
    int code;
    double Tc, Pc, Vc, w;
};
const Gas_Constants H2OConstants{0, 647.3, 22.05, 56.0, 0.344};
const Gas_Constants CO2Constants{1, 304.2, 7.38, 94.0, 0.225};
const Gas_Constants CH4Constants{2, 190.6, 4.6, 99.0, 0.008};

// One gas in one model: its Omega_a and Omega_b, and Pa.
struct Gas_Form {
    Gas_Constants gas;
    double Omega_a, Omega_b, Pa;
};

struct Form {
    const char* name;
    double (*Pressure)(double* xgas, double TK, double Vcm);
    double u, w;           // delta1 + delta2, delta1 delta2
    bool rootT;            // g(T) = sqrt(Tc / T), else alpha^2
    double m0, m1, m2;     // alpha slope m0 + m1 w + m2 w^2
    std::vector<Gas_Form> gases;
};

// Omega_a and Omega_b of the Redlich-Kwong cubic, from its critical conditions.
const double rk = std::cbrt(2.0) - 1.0;
const double OmegaA_RK = 1.0 / (9.0 * rk), OmegaB_RK = rk / 3.0;
// The package's Peng-Robinson constants (README): (1 + sqrt 3) / 6 and sqrt 3 / 3 - 1/2.
const double OmegaA_PR = (1.0 + std::sqrt(3.0)) / 6.0, OmegaB_PR = std::sqrt(3.0) / 3.0 - 0.5;

Gas_Form Plain(const Gas_Constants& g, double Omega_a, double Omega_b) { return {g, Omega_a, Omega_b, g.Pc}; }
Gas_Form ChuehPrausnitz(const Gas_Constants& g, double Omega_a, double Omega_b)
{
    return {g, Omega_a, Omega_b, (0.291 - 0.08 * g.w) * R * g.Tc / g.Vc};
}

const Form forms[] = {
    {"PengRobinson", Pressure_Peng, 2.0, -1.0, false, 0.37464, 1.54226, -0.26992,
     {Plain(CO2Constants, OmegaA_PR, OmegaB_PR), Plain(CH4Constants, OmegaA_PR, OmegaB_PR),
      Plain(H2OConstants, OmegaA_PR, OmegaB_PR)}},
    {"Soave", Pressure_Soave, 1.0, 0.0, false, 0.48, 1.574, -0.176,
     {Plain(CO2Constants, OmegaA_RK, OmegaB_RK), Plain(CH4Constants, OmegaA_RK, OmegaB_RK),
      Plain(H2OConstants, OmegaA_RK, OmegaB_RK)}},
    {"RedlichKwong", Pressure_Redlich, 1.0, 0.0, true, 0.0, 0.0, 0.0,
     {Plain(CO2Constants, OmegaA_RK, OmegaB_RK), Plain(CH4Constants, OmegaA_RK, OmegaB_RK),
      Plain(H2OConstants, OmegaA_RK, OmegaB_RK)}},
    {"ChuehPrausnitz", Pressure_Chueh, 1.0, 0.0, true, 0.0, 0.0, 0.0,
     {ChuehPrausnitz(CO2Constants, 0.447, 0.0911), ChuehPrausnitz(CH4Constants, 0.4278, 0.0867),
      ChuehPrausnitz(H2OConstants, OmegaA_RK, OmegaB_RK)}},
};

// The critical point of a cubic with the denominator (u, w) in reduced form:
// there (Z - Zc)^3 is its cubic in Z, Z^3 - (1 + B - u B) Z^2 + (A + w B^2 - u B - u B^2) Z
// - (A B + w B^2 + w B^3), with A = a P / (R T)^2 and B = b P / (R T). Zc and A follow
// from B by the first two coefficients; B is the root of the third, bisected.
struct Reduced_Critical {
    double A, B, Zc;
};
Reduced_Critical CriticalOf(double u, double w)
{
    auto at = [&](double B) {
        const double Zc = (1.0 + B - u * B) / 3.0;
        const double A = 3.0 * Zc * Zc - w * B * B + u * B + u * B * B;
        return Reduced_Critical{A, B, Zc};
    };
    auto residual = [&](double B) {
        const Reduced_Critical c = at(B);
        return c.Zc * c.Zc * c.Zc - (c.A * B + w * B * B + w * B * B * B);
    };
    double lo = 0.0, hi = 0.3;   // residual Zc^3 > 0 at B = 0, < 0 at 0.3
    for (int i = 0; i < 200 && hi - lo > 1e-17; i++) (residual(0.5 * (lo + hi)) > 0.0 ? lo : hi) = 0.5 * (lo + hi);
    return at(0.5 * (lo + hi));
}

// The closed form of the model's critical point of one gas: a(Tk) / (b R Tk) = A / B
// fixes Tk, g(Tk) Tc / Tk = r with r = (A / B) Omega_b Pa / (Omega_a Pc); then Pk = B R Tk / b.
struct Critical_Point {
    double TK, PMPa;
};
Critical_Point ClosedForm(const Form& f, const Gas_Form& g)
{
    const Reduced_Critical c = CriticalOf(f.u, f.w);
    const double r = c.A / c.B * g.Omega_b * g.Pa / (g.Omega_a * g.gas.Pc);
    double TK;
    if (f.rootT) {
        TK = g.gas.Tc * std::pow(r, -2.0 / 3.0);
    } else {
        // alpha / s = sqrt(r), alpha = 1 + m (1 - s), s = sqrt(Tk / Tc).
        const double m = f.m0 + f.m1 * g.gas.w + f.m2 * g.gas.w * g.gas.w;
        const double s = (1.0 + m) / (m + std::sqrt(r));
        TK = g.gas.Tc * s * s;
    }
    const double b = g.Omega_b * R * g.gas.Tc / g.gas.Pc;
    return {TK, c.B * R * TK / b};
}

// The largest slope dP/dV of the model's isotherm of the pure gas at TK (with
// the volume at which it lies), over the volumes from 1.1 to 30 co-volumes:
// positive below the critical temperature (the loop), negative above it. A
// scan of the slopes, then a golden-section search about the scan's largest.
struct Steepest {
    double slope, Vcm;
};
Steepest SteepestRise(const Form& f, const Gas_Form& g, double TK)
{
    Composition x{};
    x[g.gas.code] = 1.0;
    auto slope = [&](double V) {
        const double h = 1e-6 * V;
        return (f.Pressure(x.data(), TK, V + h) - f.Pressure(x.data(), TK, V - h)) / (2.0 * h);
    };
    const double b = g.Omega_b * R * g.gas.Tc / g.gas.Pc;
    const int n = 400;
    const double lo = 1.1 * b, ratio = std::pow(30.0 / 1.1, 1.0 / n);
    int best = 0;
    double bestSlope = -HUGE_VAL;
    for (int i = 0; i <= n; i++) {
        const double s = slope(lo * std::pow(ratio, i));
        if (s > bestSlope) bestSlope = s, best = i;
    }
    double a = lo * std::pow(ratio, std::max(0, best - 1)), c = lo * std::pow(ratio, std::min(n, best + 1));
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 100 && c - a > 1e-12 * c; i++) {
        const double u = c - golden * (c - a), v = a + golden * (c - a);
        (slope(u) > slope(v) ? c : a) = slope(u) > slope(v) ? v : u;
    }
    return {slope(0.5 * (a + c)), 0.5 * (a + c)};
}

void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

class CubicForm : public ::testing::TestWithParam<Form> {};

// The highest temperature at which the model's isotherm of a pure gas has a
// loop, bisected, and the pressure of its inflection there, against the closed
// form from the published constants: a row whose Omega constants, alpha slope
// or denominator differ from its publication moves the point.
TEST_P(CubicForm, CriticalPointOfPureGasIsTheClosedFormOfItsConstants)
{
    const Form& f = GetParam();
    for (const Gas_Form& g : f.gases) {
        SCOPED_TRACE(names[g.gas.code]);
        double lo = 0.6 * g.gas.Tc, hi = 1.5 * g.gas.Tc;
        ASSERT_GT(SteepestRise(f, g, lo).slope, 0.0);
        ASSERT_LT(SteepestRise(f, g, hi).slope, 0.0);
        while (hi - lo > 1e-10 * hi) (SteepestRise(f, g, 0.5 * (lo + hi)).slope > 0.0 ? lo : hi) = 0.5 * (lo + hi);
        const Critical_Point expected = ClosedForm(f, g);
        EXPECT_NEAR(lo, expected.TK, 1e-7 * expected.TK);
        Composition x{};
        x[g.gas.code] = 1.0;
        const double P = f.Pressure(x.data(), lo, SteepestRise(f, g, lo).Vcm);
        EXPECT_NEAR(P, expected.PMPa, 1e-6 * expected.PMPa);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CubicForm, ::testing::ValuesIn(forms),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
