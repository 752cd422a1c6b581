// Haar-Gallagher ammonia: published saturation states and the critical point,
// thermodynamic identities against finite differences, the low-density limits,
// the searches and their guards, the fugacity coefficient against the pressure
// derivative of ln f, the root search of the NH3 program on isotherms that
// oscillate inside the two-phase region, and the vapour pressure through the
// equilibrium engine against an independent equal-Gibbs-energy construction.
#include "Equation_of_state/HAAR78.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "Thermodynamic_model/SATURATI.h"
#include "tests/support/console_capture.h"
#include "tests/support/pure_checks.h"

namespace {

constexpr double kR = 8.31451;   // J/(mol K), the equation's own

Pure::Model AmmoniaModel()
{
    Pure::Model m;
    m.Volume = Volume_Haar78;
    m.Pressure = Pressure_Haar78;
    m.Temperature = Temperature_Haar78;
    m.Fugacity = Fugacity_Haar78;
    m.Cv = Cv_Haar78;
    return m;
}

void SelectDidad29() { Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad29), AmmoniaModel()}); }

// The liquid from 15 cm3/mol up to the critical volume, the vapour from the
// dilute gas down to 40 cm3/mol. The pressure of equal Gibbs energies is
// searched within half a percent of `guess`, where both phases exist: near the
// critical point the loop of an isotherm spans only a few percent of the pressure.
const Isotherm kAmmonia = {Pressure_Haar78, Helmholtz_Haar78, kR, 15.0, 72.5, 40.0};
double EqualGibbsPressure(double T, double guess)
{
    return kAmmonia.EqualGibbsPressure(T, 0.995 * guess, 1.005 * guess);
}

// ---------------------------------------------------------------- published values

// Saturated ammonia: the normal boiling point -33.33 C, and at 25 C 1.0032 MPa
// with 602.8 and 7.81 kg/m3.
TEST(Haar78, SaturationStates)
{
    const double M = NH3.Mole_Weight;
    const double Pb = EqualGibbsPressure(239.82, 0.1013);
    EXPECT_NEAR(Pb, 0.101325, 2e-4);
    // Enthalpy of vaporisation at the normal boiling point, 1369.5 J/g.
    const double VL = kAmmonia.Liquid(239.82, Pb), VV = kAmmonia.Vapour(239.82, Pb);
    EXPECT_NEAR((Enthalpy_Haar78(239.82, VV) - Enthalpy_Haar78(239.82, VL)) / M, 1369.5, 1.5);
    const double P = EqualGibbsPressure(298.15, 1.0);
    EXPECT_NEAR(P, 1.0032, 1e-3);
    EXPECT_NEAR(M / kAmmonia.Liquid(298.15, P), 0.6028, 5e-4);
    EXPECT_NEAR(M / kAmmonia.Vapour(298.15, P), 0.00781, 3e-5);
}

// The critical point of the equation: 500 K / tauC = 405.40 K, 11.33 MPa,
// 0.235 g/cm3. The fitted series keeps a faint loop up to about 406.8 K; none is
// left three kelvin above the critical temperature.
TEST(Haar78, CriticalPoint)
{
    const double M = NH3.Mole_Weight, Tc = 500.0 / 1.2333498;
    EXPECT_NEAR(Pressure_Haar78(Tc, M / 0.235), 11.33, 0.02);
    auto leastSlope = [&](double T) {   // least -dP/dV over the critical region
        double least = 1e300;
        for (double rho = 0.15; rho <= 0.35; rho += 0.001) {
            const double V = M / rho, h = 1e-4 * V;
            least = std::min(least, -(Pressure_Haar78(T, V + h) - Pressure_Haar78(T, V - h)) / (2.0 * h));
        }
        return least;
    };
    EXPECT_LT(leastSlope(Tc - 1.0), 0.0);
    EXPECT_GT(leastSlope(Tc + 3.0), 0.0);
}

// ---------------------------------------------------------------- identities

TEST(Haar78Identities, EnergiesAndDerivatives)
{
    const Caloric ammonia = {Helmholtz_Haar78, Entropy_Haar78, Energy_Haar78, Enthalpy_Haar78,
                             Gibbs_Haar78,     Pressure_Haar78, Cv_Haar78,   Cp_Haar78, kR};
    // Liquid, vapour, near-critical, supercritical and states inside the dome;
    // 500 / tauC K is the temperature where tau - tauC is 0.
    for (double T : {200.0, 240.0, 300.0, 500.0 / 1.2333498, 450.0, 700.0})
        for (double V : {24.0, 30.0, 72.5, 200.0, 5000.0}) ExpectCaloricIdentities(ammonia, T, V);
}

// At vanishing density the residual terms vanish: the ideal gas.
TEST(Haar78Identities, IdealGasLimit)
{
    const double T = 400.0, V = 1e13;
    EXPECT_NEAR(Pressure_Haar78(T, V) * V / (kR * T), 1.0, 1e-9);
    EXPECT_NEAR(Cp_Haar78(T, V) - Cv_Haar78(T, V), kR, 1e-6);
    EXPECT_NEAR(Enthalpy_Haar78(T, V) - Energy_Haar78(T, V), kR * T, 1e-5);
    Fugacity_Haar78(5, T, kR * T / V, V);
    EXPECT_NEAR(NH3.Coefficient[5], 1.0, 1e-9);
    // The ideal-gas heat capacity of ammonia at 300 K, 35.65 J/(mol K).
    EXPECT_NEAR(Cp_Haar78(300.0, V), 35.65, 0.1);
}

// ---------------------------------------------------------------- searches

TEST(Haar78Searches, RoundTripsAndGuards)
{
    struct Case {
        double T, P, first;
    };
    const Case cases[] = {{240.0, 0.05, 1e5}, {240.0, 10.0, 20.0}, {300.0, 50.0, 25.0},
                          {450.0, 20.0, 100.0}, {700.0, 100.0, 60.0}};
    for (const Case& c : cases) {
        const double V = Volume_Haar78(c.first, c.T, c.P);
        ASSERT_GT(V, 10.0) << c.T << " " << c.P;
        EXPECT_NEAR(Pressure_Haar78(c.T, V), c.P, 1e-7 * c.P) << c.T << " " << c.P;
        EXPECT_NEAR(Temperature_Haar78(500.0, c.P, V), c.T, 1e-7 * c.T) << c.T << " " << c.P;
    }
    // Every trial volume at or below the 10 cm3/mol floor: no slope, no result.
    EXPECT_EQ(Volume_Haar78(5.0, 300.0, 10.0), 0.0);
    EXPECT_EQ(Temperature_Haar78(500.0, 10.0, 8.0), 0.0);
    EXPECT_EQ(Volume_Haar78(30.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(Pressure_Haar78(300.0, 0.0), 0.0);
    EXPECT_EQ(Cp_Haar78(-1.0, 30.0), 0.0);
}

// ---------------------------------------------------------------- fugacity

TEST(Haar78Fugacity, PressureDerivativeOfLnF)
{
    struct Case {
        double T, P, first;
    };
    const Case cases[] = {{240.0, 10.0, 20.0}, {300.0, 0.5, 5000.0}, {450.0, 30.0, 60.0}};
    for (const Case& c : cases) {
        const double V = Volume_Haar78(c.first, c.T, c.P);
        EXPECT_NEAR(LnFugacitySlope(Volume_Haar78, Fugacity_Haar78, NH3, c.T, c.P, c.first), V / (kR * c.T),
                    1e-6 * V / (kR * c.T))
            << c.T << " " << c.P;
    }
}

TEST(Haar78Fugacity, GuardsStoreDefinedValues)
{
    Fugacity_Haar78(0, 0.0, 2.0, 30.0);
    EXPECT_EQ(NH3.Coefficient[0], 1.0);
    EXPECT_EQ(NH3.Fugacity[0], 2.0);
    // No pressure, or ln phi beyond the overflow bound: no value, not the
    // slot's former one.
    for (double P : {0.0, 1e-200}) {
        NH3.Coefficient[4] = 0.5;
        NH3.Fugacity[4] = 0.5;
        Fugacity_Haar78(4, 240.0, P, 25.0);
        EXPECT_EQ(NH3.Coefficient[4], 0.0) << P;
        EXPECT_EQ(NH3.Fugacity[4], 0.0) << P;
    }
}

// ---------------------------------------------------------------- the NH3 program

// At 240 K the isotherm swings between about -56 and +57 MPa between 28 and
// 112 cm3/mol inside the two-phase region: no volume there is a state of the
// fluid, and the root search returns none of them.
TEST(Haar78Program, NoRootInsideTheOscillatingDome)
{
    SelectDidad29();
    // At or below 0 MPa no root is offered, the liquid under tension neither.
    for (int side : {1, 2}) EXPECT_EQ(Pure::Volume_Search(side, 240.0, -10.0), 0.0);
    for (double P : {0.01, 0.1, 0.2, 1.0, 5.0, 20.0, 50.0, 100.0}) {
        for (int side : {1, 2}) {
            const double V = Pure::Volume_Search(side, 240.0, P);
            ASSERT_GT(V, 0.0) << P << " " << side;
            EXPECT_TRUE(V < 28.0 || V > 2000.0) << P << " " << side << " " << V;
            EXPECT_NEAR(Pressure_Haar78(240.0, V), P, 1e-6 * std::fabs(P) + 1e-9) << P;
        }
    }
    // The vapour exists below the saturation pressure (about 0.102 MPa) only.
    EXPECT_GT(Pure::Volume_Search(1, 240.0, 0.1), 15000.0);
}

class Haar78Saturation : public ::testing::Test {
protected:
    void SetUp() override { SelectDidad29(); }
    double Homogenisation(double TK)
    {
        double bulk[10] = {0.0};
        bulk[6] = 1.0;
        double Th = TK, Ph = 0.0;
        Dialogue d("n\n");
        BubbleDew_Point(Pure::Volume_Fugacity, 1, 25, 2, 1, bulk, empty, &Th, &Ph, 2);
        transcript = d.Text();
        return Ph;
    }
    std::string transcript;
};

// From near the triple point to near the critical point, against the published
// vapour pressures of ammonia (to 0.3 %) and the model's own equal-Gibbs-energy
// pressure (to 1e-6). The core's crude curve agrees to 1 % from 0 C up only.
TEST_F(Haar78Saturation, EngineMatchesEqualGibbsEnergies)
{
    struct Row {
        double celsius, published;
    };
    const Row rows[] = {{-70.0, 0.01094}, {-33.33, 0.101325}, {0.0, 0.42938},
                        {50.0, 2.0333},   {100.0, 6.2553},    {130.0, 10.89}};
    for (const Row& r : rows) {
        const double T = r.celsius + 273.15;
        const double P = Homogenisation(T);
        EXPECT_EQ(transcript.find("No solution"), std::string::npos) << r.celsius << transcript;
        EXPECT_NEAR(P, r.published, 3e-3 * P) << r.celsius;
        EXPECT_NEAR(P, EqualGibbsPressure(T, r.published), 1e-6 * P) << r.celsius;
        if (r.celsius >= 0.0) {
            EXPECT_NEAR(P, NH3_Psat(T), 1e-2 * P) << r.celsius;
        }
        EXPECT_GT(Molar_Volume[1], Molar_Volume[2]) << r.celsius;
    }
}

}  // namespace
