// Haar-Gallagher-Kell water: the published standard-state energies, the
// critical point and the density of liquid water, thermodynamic identities
// against finite differences, the searches, the fugacity coefficient against
// the pressure derivative of ln f, the transport and dielectric correlations
// against independent evaluations, the guards of the equation, and the vapour
// pressure by an independent equal-Gibbs-energy construction, with the water
// program's root search and fugacities there.
#include "Equation_of_state/HAAR84.h"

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

// Liquid molar volume at 298.15 K and 0.1 MPa, from the liquid side.
double LiquidAt298() { return Volume_Haar84(18.0, 298.15, 0.1); }

// ---------------------------------------------------------------- published values

TEST(Haar84, LiquidWaterAt25CAndOneBar)
{
    const double V = LiquidAt298();
    EXPECT_NEAR(V, 18.0684, 1e-4);
    // 0.99705 g/cm3 is the tabulated density of water at 25 C.
    EXPECT_NEAR(H2O.Mole_Weight / V, 0.99705, 2e-5);
    EXPECT_NEAR(Pressure_Haar84(298.15, V), 0.1, 1e-8);
}

// The standard-state constants of the equation (liquid, 298.15 K, 0.1 MPa)
// test every coefficient of the residual and the ideal-gas parts.
TEST(Haar84, StandardStateEnergies)
{
    const double V = LiquidAt298();
    EXPECT_NEAR(Helmholtz_Haar84(298.15, V), -54957.80166038637, 1e-6);
    EXPECT_NEAR(Energy_Haar84(298.15, V), -34101.601397687686, 1e-6);
    EXPECT_NEAR(Enthalpy_Haar84(298.15, V), -34099.7945599535, 1e-6);
    // The Gibbs energy is A + P V: A298 + (H298 - U298).
    EXPECT_NEAR(Gibbs_Haar84(298.15, V), -54957.80166038637 + (-34099.7945599535 + 34101.601397687686),
                1e-6);
    EXPECT_NEAR(Gibbs_Haar84(298.15, V), -54955.99482263, 1e-6);
}

// The critical point of the equation: 647.126 K, 22.055 MPa, 0.322 g/cm3. The
// isotherm is flat there; a degree below it has a loop, a quarter degree
// above it none.
TEST(Haar84, CriticalPoint)
{
    const double M = H2O.Mole_Weight;
    EXPECT_NEAR(Pressure_Haar84(647.126, M / 0.322), 22.055, 1e-3);
    auto minimumSlope = [&](double T) {   // least M dP/drho over the critical region
        double least = 1e300;
        for (double rho = 0.25; rho <= 0.40; rho += 0.0005)
            least = std::min(least, Haar84::ABase(100, T, M / rho) + Haar84::AResidual(100, T, M / rho));
        return least;
    };
    EXPECT_LT(minimumSlope(646.126), 0.0);
    EXPECT_GT(minimumSlope(647.376), 0.0);
    EXPECT_LT(std::fabs(minimumSlope(647.126)), 0.05);
}

// ---------------------------------------------------------------- identities

struct GridState {
    double T, V;
};

// Liquid, vapour, near-critical, supercritical and compressed states, and
// states inside the two-phase dome.
std::vector<GridState> Grid()
{
    std::vector<GridState> g;
    for (double T : {273.16, 298.15, 373.15, 500.0, 640.0, 650.0, 900.0, 1500.0, 2500.0})
        for (double V : {12.0, 18.0, 25.0, 56.0, 150.0, 1000.0, 30000.0}) g.push_back({T, V});
    return g;
}

TEST(Haar84Identities, EnergiesAndDerivatives)
{
    const Caloric water = {Helmholtz_Haar84, Entropy_Haar84, Energy_Haar84, Enthalpy_Haar84,
                           Gibbs_Haar84,     Pressure_Haar84, Cv_Haar84,   Cp_Haar84, kR};
    for (const GridState& s : Grid()) ExpectCaloricIdentities(water, s.T, s.V);
}

TEST(Haar84Identities, HeatCapacitySoundAndJouleThomson)
{
    const double M = H2O.Mole_Weight;
    for (const GridState& s : Grid()) {
        const double T = s.T, V = s.V;
        const double dPdT = DerivativeT(Pressure_Haar84, T, V), dPdV = DerivativeV(Pressure_Haar84, T, V);
        if (!(dPdV < 0.0)) continue;   // mechanically unstable: no speed of sound
        const double Cv = Cv_Haar84(T, V);
        const double Cp = Cv - T * dPdT * dPdT / dPdV;
        // Far outside its range (12 cm3/mol below 650 K) the equation's heat
        // capacities turn negative: no speed of sound or Joule-Thomson value there.
        if (!(Cp > 0.0)) {
            EXPECT_EQ(Joule_Thomson_Haar84(T, V), 0.0);
            EXPECT_EQ(Sound_Haar84(T, V), 0.0);
            continue;
        }
        if (Cv > 0.0) {
            // w^2 = -(Cp / Cv) V^2 dP/dV / M, MPa cm3/g = 1000 m2/s2.
            const double w = std::sqrt(-1000.0 * Cp / Cv * V * V * dPdV / M);
            EXPECT_NEAR(Sound_Haar84(T, V), w, 1e-5 * w) << T << " " << V;
        } else {
            EXPECT_EQ(Sound_Haar84(T, V), 0.0);
        }
        // mu = (T (dV/dT)_P - V) / Cp with (dV/dT)_P = -dP/dT / dP/dV.
        const double mu = (-T * dPdT / dPdV - V) / Cp;
        EXPECT_NEAR(Joule_Thomson_Haar84(T, V), mu, 1e-5 * std::fabs(mu) + 1e-9) << T << " " << V;
    }
}

// The ideal-gas limit: Z -> 1, Cp - Cv -> R, fugacity coefficient -> 1.
TEST(Haar84Identities, IdealGasLimit)
{
    const double T = 700.0, V = 1e9;
    EXPECT_NEAR(Pressure_Haar84(T, V) * V / (kR * T), 1.0, 1e-6);
    EXPECT_NEAR(Cp_Haar84(T, V) - Cv_Haar84(T, V), kR, 1e-5);
    Fugacity_Haar84(5, T, kR * T / V, V);
    EXPECT_NEAR(H2O.Coefficient[5], 1.0, 1e-6);
}

// ---------------------------------------------------------------- searches

TEST(Haar84Searches, RoundTrips)
{
    struct Case {
        double T, P, first;
    };
    const Case cases[] = {
        {298.15, 0.1, 18.0},   {298.15, 1000.0, 18.0}, {373.15, 0.05, 800.0},
        {573.15, 50.0, 20.0},  {773.15, 25.0, 100.0},  {1273.15, 500.0, 20.0},
        {2000.0, 0.1, 1e5},
    };
    for (const Case& c : cases) {
        const double V = Volume_Haar84(c.first, c.T, c.P);
        ASSERT_GT(V, 10.0) << c.T << " " << c.P;
        EXPECT_NEAR(Pressure_Haar84(c.T, V), c.P, 1e-7 * c.P + 1e-9) << c.T << " " << c.P;
        EXPECT_NEAR(Temperature_Haar84(1000.0, c.P, V), c.T, 1e-7 * c.T) << c.T << " " << c.P;
    }
    // Saturated liquid at 100 C, about 18.80 cm3/mol (0.9584 g/cm3).
    EXPECT_NEAR(H2O.Mole_Weight / Volume_Haar84(14.0, 373.15, 0.101418), 0.95835, 5e-5);
}

TEST(Haar84Searches, NoStateNoResult)
{
    EXPECT_EQ(Volume_Haar84(18.0, 298.15, 0.0), 0.0);
    EXPECT_EQ(Volume_Haar84(18.0, 0.0, 0.1), 0.0);
    EXPECT_EQ(Temperature_Haar84(1000.0, 0.1, 0.0), 0.0);
    // Start volumes at or below the 10 cm3/mol floor of the search: no slope, no root.
    EXPECT_EQ(Volume_Haar84(5.0, 298.15, 0.1), 0.0);
    // A start where the isotherm never reaches the pressure: no volume is offered.
    EXPECT_EQ(Volume_Haar84(800.0, 298.15, 1000.0), 0.0);
}

// ---------------------------------------------------------------- fugacity

// d ln f / dP = V / (R T) at constant temperature, in the liquid and the gas.
TEST(Haar84Fugacity, PressureDerivativeOfLnF)
{
    struct Case {
        double T, P, first;
    };
    const Case cases[] = {{298.15, 10.0, 18.0}, {373.15, 0.05, 800.0}, {673.15, 30.0, 60.0},
                          {1073.15, 200.0, 30.0}};
    for (const Case& c : cases) {
        const double V = Volume_Haar84(c.first, c.T, c.P);
        EXPECT_NEAR(LnFugacitySlope(Volume_Haar84, Fugacity_Haar84, H2O, c.T, c.P, c.first), V / (kR * c.T),
                    1e-6 * V / (kR * c.T))
            << c.T << " " << c.P;
    }
}

TEST(Haar84Fugacity, GuardsStoreDefinedValues)
{
    const double V = LiquidAt298();
    // No pressure: coefficient 1, fugacity 0.
    Fugacity_Haar84(0, 298.15, 0.0, V);
    EXPECT_EQ(H2O.Coefficient[0], 1.0);
    EXPECT_EQ(H2O.Fugacity[0], 0.0);
    // A liquid volume paired with an absurdly low pressure puts ln phi beyond
    // the overflow bound: no value (0), not what the slot held before.
    H2O.Coefficient[3] = 0.5;
    H2O.Fugacity[3] = 0.5;
    Fugacity_Haar84(3, 298.15, 1e-200, V);
    EXPECT_EQ(H2O.Coefficient[3], 0.0);
    EXPECT_EQ(H2O.Fugacity[3], 0.0);
}

// ---------------------------------------------------------------- correlations

// Liquid water at 25 C and 0.1 MPa, against independent evaluations of the
// IAPS viscosity release (its own table layout: temperature power by density
// power) and of the Uematsu-Franck dielectric constant; the tabulated values
// of water are about 890 micropascal seconds and 78.4.
TEST(Haar84Correlations, LiquidWaterAt25C)
{
    const double V = LiquidAt298();
    EXPECT_NEAR(Viscosity_Haar84(298.15, V), 0.00089079824, 1e-12);
    EXPECT_NEAR(Viscosity_Haar84(298.15, V), 890.0e-6, 2e-6);
    EXPECT_NEAR(Dielectric_Haar84(298.15, V), 78.4479653, 1e-6);
    EXPECT_EQ(Dielectric_Haar84(298.15, 0.0), 0.0);
    EXPECT_EQ(Viscosity_Haar84(298.15, -1.0), 0.0);
}

TEST(Haar84Correlations, SurfaceTension)
{
    EXPECT_NEAR(Surface_Tension_Haar84(293.15), 0.0727398428, 1e-10);
    EXPECT_GT(Surface_Tension_Haar84(373.976 + 273.15), 0.0);
    EXPECT_LT(Surface_Tension_Haar84(373.976 + 273.15), 1e-4);
    // No interface at and above the critical temperature of the correlation.
    EXPECT_EQ(Surface_Tension_Haar84(647.15), 0.0);
    EXPECT_EQ(Surface_Tension_Haar84(700.0), 0.0);
    EXPECT_EQ(Surface_Tension_Haar84(0.0), 0.0);
}

// ---------------------------------------------------------------- guards

TEST(Haar84Guards, StatesOutsideTheEquation)
{
    // Below 0.31 T0 the base part has no value, and so has the equation.
    EXPECT_EQ(Haar84::ABase(1, 200.0, 18.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(200.0, 18.0), 0.0);
    EXPECT_EQ(Helmholtz_Haar84(6000.0, 18.0), 0.0);
    // Packing fraction at or above 1 (below about 3.4 cm3/mol): no value, never nan.
    for (double V : {3.0, 3.3, 1.0, 1e-3}) {
        EXPECT_EQ(Pressure_Haar84(647.073, V), 0.0) << V;
        EXPECT_EQ(Gibbs_Haar84(647.073, V), 0.0) << V;
        EXPECT_EQ(Cp_Haar84(647.073, V), 0.0) << V;
    }
    EXPECT_EQ(Pressure_Haar84(0.0, 18.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(298.15, 0.0), 0.0);
    // The ideal-gas part has no pressure and no fugacity term, and unknown codes give 0.
    for (int what : {1, 2, 3, 4, 11}) EXPECT_EQ(Haar84::AIdeal(what, 500.0), 0.0) << what;
    EXPECT_EQ(Haar84::AResidual(42, 500.0, 20.0), 0.0);
}

// ---------------------------------------------------------------- saturation

// The liquid from 15 cm3/mol up, the vapour from the dilute gas down to 40 cm3/mol.
const Isotherm kWater = {Pressure_Haar84, Helmholtz_Haar84, kR, 15.0, 100.0, 40.0};
double EqualGibbsPressure(double T) { return kWater.EqualGibbsPressure(T, 0.9 * H2O_Psat(T), 1.1 * H2O_Psat(T)); }

Pure::Model WaterModel()
{
    Pure::Model m;
    m.Volume = Volume_Haar84;
    m.Pressure = Pressure_Haar84;
    m.Temperature = Temperature_Haar84;
    m.Fugacity = Fugacity_Haar84;
    return m;
}

// The equation was fitted on the 1968 temperature scale, on which water boils at
// 100 C and 0.101325 MPa.
TEST(Haar84Saturation, NormalBoilingPoint)
{
    EXPECT_NEAR(EqualGibbsPressure(373.15), 0.101325, 5e-6);
}

// From the triple point to near the critical point: the root search of the
// water program finds both phases at the model's own saturation pressure, with
// equal fugacities there; the core's Wagner-Pruss curve agrees to the accuracy
// of the equation.
TEST(Haar84Saturation, RootSearchAndFugacitiesAtTheEqualGibbsPressure)
{
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Dazaz14), WaterModel()});
    for (double T : {273.16, 298.15, 373.15, 473.15, 573.15, 623.15, 643.15}) {
        const double celsius = T - 273.15;
        const double P = EqualGibbsPressure(T);
        EXPECT_NEAR(P, H2O_Psat(T), 2e-3 * P) << celsius;
        const double VL = Pure::Volume_Search(2, T, P), VV = Pure::Volume_Search(1, T, P);
        EXPECT_NEAR(VL, kWater.Liquid(T, P), 1e-6 * VL) << celsius;
        EXPECT_NEAR(VV, kWater.Vapour(T, P), 1e-6 * VV) << celsius;
        Fugacity_Haar84(2, T, P, VL);
        Fugacity_Haar84(1, T, P, VV);
        EXPECT_NEAR(H2O.Fugacity[2], H2O.Fugacity[1], 1e-7 * H2O.Fugacity[1]) << celsius;
    }
}

// The homogenisation through the equilibrium engine on the water program's
// fugacity function reaches the equation's own saturation pressure.
TEST(Haar84Saturation, EngineReachesTheEqualGibbsPressure)
{
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Dazaz14), WaterModel()});
    for (double T : {273.16, 373.15, 573.15, 643.15}) {
        double bulk[10] = {1.0};
        double Th = T, Ph = 0.0;
        Dialogue d("n\n");
        BubbleDew_Point(Pure::Volume_Fugacity, 1, 26, 2, 1, bulk, empty, &Th, &Ph, 2);
        EXPECT_EQ(d.Text().find("No solution"), std::string::npos) << T << d.Text();
        EXPECT_NEAR(Ph, EqualGibbsPressure(T), 1e-6 * Ph) << T;
        EXPECT_GT(Molar_Volume[1], Molar_Volume[2]) << T;
    }
}

}  // namespace
