// The IUPAC equations of methane (1978) and nitrogen (1979): critical points and
// ideal-gas heat capacities of the publications, the ideal-gas limit,
// derivatives against finite differences, energy, entropy and fugacity against
// numerical integrals of the pressure, densities against the modern reference
// equations (Setzmann-Wagner, Jacobsen), the compressed liquid, the record side
// effects and the guards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
#include "Globals/NUMDEF.h"
#include "tests/support/density_integral.h"

namespace {

struct Fluid {
    const char* name;
    Gas* record;
    double R;             // the equation's gas constant, J/(mol K)
    double Tc, Vc;        // K, cm3/mol
    double Pc;            // published critical pressure, MPa
    double Cp0;           // ideal-gas Cp at 298.15 K, J/(mol K), as published
    double (*Pressure)(double, double);
    double (*Volume)(double, double, double);
    double (*Temperature)(double, double, double);
    void (*Fugacity)(int, double, double, double);
    double (*Entropy)(double, double);
    double (*Energy)(double, double);
    double (*Enthalpy)(double, double, double);
    double (*Cv)(double, double);
    double (*Cp)(double, double);
    double (*Sound)(double, double);
    // The modern reference equation of the same fluid.
    double (*ModernVolume)(double, double, double);
    double (*ModernCp)(double, double);
    double (*ModernSound)(double, double);
};

const Fluid kFluids[] = {
    {"CH4", &CH4, 8.3143, 190.555, 1000.0 / 10.1095, 4.595, 35.7, Pressure_Angus78,
     Volume_Angus78, Temperature_Angus78, Fugacity_Angus78, Entropy_Angus78, Energy_Angus78,
     Enthalpy_Angus78, Cv_Angus78, Cp_Angus78, Sound_Angus78, Volume_Setzmann, Cp_Setzmann,
     Sound_Setzmann},
    {"N2", &N2, 8.31434, 126.2, 1.0 / 0.01121, 3.4, 29.1, Pressure_Angus79, Volume_Angus79,
     Temperature_Angus79, Fugacity_Angus79, Entropy_Angus79, Energy_Angus79, Enthalpy_Angus79,
     Cv_Angus79, Cp_Angus79, Sound_Angus79, Volume_Jacobsen, Cp_Jacobsen, Sound_Jacobsen},
};

class Angus : public ::testing::TestWithParam<int> {
protected:
    const Fluid& f() const { return kFluids[GetParam()]; }
};

std::string FluidName(const ::testing::TestParamInfo<int>& info) { return kFluids[info.param].name; }

// States of gas, liquid and supercritical fluid, (T in Tc, V in Vc).
struct Reduced {
    double t, v;
};
const Reduced kStates[] = {{0.8, 0.4}, {0.8, 30.0}, {1.1, 0.6}, {1.5, 1.0}, {2.5, 0.5}, {4.0, 3.0}};

double dPdT(const Fluid& f, double T, double V)
{
    const double h = 1e-4 * T;
    return (f.Pressure(T + h, V) - f.Pressure(T - h, V)) / (2.0 * h);
}

// ---------------------------------------------------------------- published values

TEST_P(Angus, CriticalPointIsThePublishedOneAndAnInflection)
{
    const Fluid& fl = f();
    EXPECT_NEAR(fl.Pressure(fl.Tc, fl.Vc), fl.Pc, 0.002);
    // (dP/dV)_T and (d2P/dV2)_T vanish at the critical point: compared with the
    // ideal-gas slope R Tc / Vc^2 they are tiny.
    const double h = 0.01 * fl.Vc;
    const double slope = (fl.Pressure(fl.Tc, fl.Vc + h) - fl.Pressure(fl.Tc, fl.Vc - h)) / (2 * h);
    const double ideal = fl.R * fl.Tc / (fl.Vc * fl.Vc);
    EXPECT_LT(std::fabs(slope), 0.01 * ideal);
}

TEST_P(Angus, IdealGasHeatCapacityAtRoomTemperature)
{
    const Fluid& fl = f();
    EXPECT_NEAR(fl.Cp(298.15, 1e12), fl.Cp0, 0.05);
    // The modern equations' ideal gas: within 0.1 %.
    EXPECT_NEAR(fl.Cp(298.15, 1e12), fl.ModernCp(298.15, 1e12), 1e-3 * fl.Cp0);
    // Within the range of both equations (the methane equation ends at 620 K).
    for (double T : {100.0, 300.0, 600.0})
        EXPECT_NEAR(fl.Cp(T, 1e12), fl.ModernCp(T, 1e12), 2e-3 * fl.ModernCp(T, 1e12)) << T;
}

TEST_P(Angus, IdealGasLimit)
{
    const Fluid& fl = f();
    const double T = 298.15, V = 1e12;
    EXPECT_NEAR(fl.Pressure(T, V) * V / (fl.R * T), 1.0, 1e-9);
    // The energy scale: ideal-gas enthalpy 0 and internal energy -R T at 298.15 K.
    EXPECT_NEAR(fl.Energy(T, V), -fl.R * T, 1e-3);
    EXPECT_NEAR(fl.Enthalpy(T, fl.Pressure(T, V), V), 0.0, 1e-3);
    // Entropy 0 for the ideal gas at 298.15 K and 1 atm.
    const double V1atm = 83.1451 * T / 1.01325;
    EXPECT_NEAR(fl.Entropy(T, 1e6 * V1atm) - fl.R * std::log(1e6), 0.0, 1e-4);
    EXPECT_NEAR(fl.Cp(T, V) - fl.Cv(T, V), fl.R, 1e-6);
    fl.Fugacity(3, T, fl.Pressure(T, V), V);
    EXPECT_NEAR(fl.record->Coefficient[3], 1.0, 1e-7);
}

// ---------------------------------------------------------------- consistency

TEST_P(Angus, DerivativesAgainstFiniteDifferences)
{
    const Fluid& fl = f();
    const double M = fl.record->Mole_Weight;
    for (const Reduced& s : kStates) {
        const double T = s.t * fl.Tc, V = s.v * fl.Vc;
        SCOPED_TRACE(std::to_string(T) + " K, " + std::to_string(V) + " cm3/mol");
        const double hT = 1e-4 * T, hV = 1e-5 * V;
        // Cv = (dU/dT)_V, (dS/dT)_V = Cv / T, (dS/dV)_T = (dP/dT)_V.
        const double Cv = fl.Cv(T, V);
        EXPECT_NEAR((fl.Energy(T + hT, V) - fl.Energy(T - hT, V)) / (2 * hT), Cv, 1e-5 * Cv);
        EXPECT_NEAR((fl.Entropy(T + hT, V) - fl.Entropy(T - hT, V)) / (2 * hT), Cv / T, 1e-5 * Cv / T);
        const double dSdV = (fl.Entropy(T, V + hV) - fl.Entropy(T, V - hV)) / (2 * hV);
        EXPECT_NEAR(dSdV, dPdT(fl, T, V), 1e-5 * std::fabs(dPdT(fl, T, V)) + 1e-9);
        // Cp - Cv = -T (dP/dT)_V^2 / (dP/dV)_T.
        const double dPdV = (fl.Pressure(T, V + hV) - fl.Pressure(T, V - hV)) / (2 * hV);
        const double Cp = Cv - T * dPdT(fl, T, V) * dPdT(fl, T, V) / dPdV;
        EXPECT_NEAR(fl.Cp(T, V), Cp, 1e-5 * Cp);
        // w^2 = -(Cp / Cv) V^2 (dP/dV)_T / M.
        const double w = std::sqrt(-Cp / Cv * V * V * dPdV / M * 1000.0);
        EXPECT_NEAR(fl.Sound(T, V), w, 1e-5 * w);
    }
}

TEST_P(Angus, EnergyEntropyAndFugacityAgainstIntegralsOfThePressure)
{
    const Fluid& fl = f();
    for (const Reduced& s : kStates) {
        const double T = s.t * fl.Tc, V = s.v * fl.Vc;
        SCOPED_TRACE(std::to_string(T) + " K, " + std::to_string(V) + " cm3/mol");
        const double P = fl.Pressure(T, V);
        const double far = 1e10;
        // U - U(ideal) = integral of [P - T (dP/dT)_rho] / rho^2 drho.
        const double dU = DensityIntegral(V, [&](double r) {
            return (fl.Pressure(T, 1 / r) - T * dPdT(fl, T, 1 / r)) / (r * r);
        });
        EXPECT_NEAR(fl.Energy(T, V), fl.Energy(T, far) + dU, 1e-3 + 1e-6 * std::fabs(dU));
        // S = S(ideal, same V) - integral of [(dP/dT)_rho / rho^2 - R / rho] drho.
        const double dS = DensityIntegral(V, [&](double r) {
            return dPdT(fl, T, 1 / r) / (r * r) - fl.R / r;
        });
        EXPECT_NEAR(fl.Entropy(T, V), fl.Entropy(T, far) + fl.R * std::log(V / far) - dS, 1e-5);
        EXPECT_NEAR(fl.Enthalpy(T, P, V), fl.Energy(T, V) + P * V, 1e-9 * std::fabs(P * V) + 1e-9);
        // ln phi = integral of (Z - 1) / rho drho + Z - 1 - ln Z.
        if (P > 0.0) {
            const double Z = P * V / (fl.R * T);
            const double lnPhi = DensityIntegral(V, [&](double r) {
                return (fl.Pressure(T, 1 / r) / (r * fl.R * T) - 1.0) / r;
            }) + Z - 1.0 - std::log(Z);
            fl.Fugacity(5, T, P, V);
            EXPECT_NEAR(std::log(fl.record->Coefficient[5]), lnPhi, 1e-7);
            EXPECT_NEAR(fl.record->Fugacity[5], fl.record->Coefficient[5] * P, 1e-12 * P);
        }
    }
}

// ---------------------------------------------------------------- modern equations

struct Comparison {
    double T, P;      // K, MPa
    double start;     // start volume of both searches, cm3/mol
    bool sound = true;
};

// Densities away from the critical region agree with the modern equations
// within a few tenths of a percent, the uncertainty of the older equations.
TEST_P(Angus, DensitiesAgreeWithTheModernEquation)
{
    const Fluid& fl = f();
    const std::vector<Comparison> ch4 = {
        {100, 1, 36},  {120, 10, 38}, {150, 5, 44},  {150, 50, 40}, {200, 50, 45},
        {250, 1, 2000}, {250, 20, 80}, {300, 10, 230}, {300, 30, 80}, {400, 50, 80},
        {500, 20, 200}, {600, 10, 500}};
    const std::vector<Comparison> n2 = {
        // Near the triple point the older equation's liquid is stiffer: its speed of
        // sound lies 16 % (70 K) and 4 % (80 K) above the modern equation's.
        {70, 1, 33, false}, {80, 10, 34, false}, {100, 10, 38}, {100, 0.5, 1500}, {150, 50, 45},
        {200, 10, 160}, {300, 30, 90}, {300, 100, 50}, {500, 100, 70}, {800, 50, 140},
        {1000, 10, 830}, {1000, 100, 100}};
    for (const Comparison& c : GetParam() == 0 ? ch4 : n2) {
        const double modern = fl.ModernVolume(c.start, c.T, c.P);
        const double V = fl.Volume(c.start, c.T, c.P);
        ASSERT_GT(modern, 0.0) << c.T << " K, " << c.P << " MPa";
        EXPECT_NEAR(V, modern, 3e-3 * modern) << c.T << " K, " << c.P << " MPa";
        if (c.sound) {
            EXPECT_NEAR(fl.Sound(c.T, V), fl.ModernSound(c.T, modern), 0.02 * fl.ModernSound(c.T, modern))
                << c.T << " K, " << c.P << " MPa";
        }
    }
}

// The compressed liquid exists down to the triple point: at 150 K and 5 MPa
// methane is a liquid of 43.75 cm3/mol (Setzmann-Wagner).
TEST(Angus78, CompressedLiquidMethane)
{
    EXPECT_NEAR(Volume_Angus78(40.0, 150.0, 5.0), 43.7521, 0.1);
    EXPECT_NEAR(Pressure_Angus78(150.0, 43.75), 5.0, 0.25);
    EXPECT_NEAR(Volume_Angus78(36.0, 120.0, 10.0), 38.2158, 0.05);
    EXPECT_NEAR(Volume_Angus78(35.0, 95.0, 0.1), Volume_Setzmann(35.0, 95.0, 0.1), 0.02);
}

// ---------------------------------------------------------------- searches and guards

TEST_P(Angus, SearchesRoundTrip)
{
    const Fluid& fl = f();
    for (const Reduced& s : {Reduced{1.5, 1.0}, Reduced{2.5, 0.5}, Reduced{0.8, 30.0}}) {
        const double T = s.t * fl.Tc, V = s.v * fl.Vc;
        const double P = fl.Pressure(T, V);
        EXPECT_NEAR(fl.Volume(V * 1.02, T, P), V, 1e-9 * V);
        EXPECT_NEAR(fl.Temperature(T * 1.1, P, V), T, 1e-8 * T);
    }
    // Only a volume above 5 cm3/mol is searched for a temperature.
    EXPECT_EQ(fl.Temperature(300.0, 10.0, 5.0), 0.0);
    EXPECT_GT(fl.Temperature(300.0, fl.Pressure(300.0, 5.0001), 5.0001), 0.0);
    EXPECT_EQ(fl.Volume(100.0, 300.0, 0.0), 0.0);
    EXPECT_EQ(fl.Volume(100.0, 0.0, 1.0), 0.0);
}

TEST_P(Angus, WritesItsCriticalTemperatureIntoTheRecord)
{
    const Fluid& fl = f();
    fl.record->Tcrit = 1.0;
    EXPECT_EQ(fl.Cv(0.0, 100.0), 0.0);
    EXPECT_EQ(fl.record->Tcrit, 1.0);
    fl.Cv(300.0, 100.0);
    EXPECT_EQ(fl.record->Tcrit, fl.Tc);
    fl.record->Tcrit = 2.0;
    fl.Pressure(300.0, 100.0);
    EXPECT_EQ(fl.record->Tcrit, fl.Tc);
}

TEST_P(Angus, DefinedResultsAtTheEdges)
{
    const Fluid& fl = f();
    for (auto g : {fl.Entropy, fl.Energy, fl.Cv, fl.Cp, fl.Sound, fl.Pressure}) {
        EXPECT_EQ(g(0.0, 100.0), 0.0);
        EXPECT_EQ(g(300.0, 0.0), 0.0);
        EXPECT_EQ(g(-5.0, 100.0), 0.0);
        // Below a few kelvin the Planck-Einstein term would overflow.
        for (double T : {0.5, 1e-3, 1e-30})
            EXPECT_TRUE(std::isfinite(g(T, 1e4))) << T;
    }
    EXPECT_EQ(fl.Enthalpy(0.0, 1.0, 100.0), 0.0);
    // Cp is finite wherever (dP/dV)_T is, and 0 where it vanishes: scan an isotherm
    // across the limits of mechanical stability.
    const double T = 0.8 * fl.Tc;
    for (double V = 0.5 * fl.Vc; V < 10.0 * fl.Vc; V *= 1.001)
        ASSERT_TRUE(std::isfinite(fl.Cp(T, V)) && std::isfinite(fl.Sound(T, V))) << V;
    // Fugacity of a state that cannot be evaluated: coefficient 1, fugacity P.
    fl.Fugacity(4, 300.0, 0.0, 100.0);
    EXPECT_EQ(fl.record->Coefficient[4], 1.0);
    EXPECT_EQ(fl.record->Fugacity[4], 0.0);
    fl.Fugacity(4, 300.0, 2.5, 0.0);
    EXPECT_EQ(fl.record->Coefficient[4], 1.0);
    EXPECT_EQ(fl.record->Fugacity[4], 2.5);
}

INSTANTIATE_TEST_SUITE_P(Fluids, Angus, ::testing::Values(0, 1), FluidName);

}  // namespace
