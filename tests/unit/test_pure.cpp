// Pure-fluid frame on the Span-Wagner CO2 equation: thermodynamic identities of the
// property functions, the stable-root search against an independent scan of the
// isotherm, the root-search rules on stand-in models, the root choice dialogue, the
// fugacity function, and saturation through the equilibrium engine.
#include "Tavins/Frames/PURE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Console/CONSOLE.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "Tavins/Frames/PURE_FRAME.h"
#include "Thermodynamic_model/SATURATI.h"
#include "tests/support/console_capture.h"

namespace {

constexpr double kMolarMassCO2 = 12.011 + 2 * 15.9994;   // g/mol
constexpr double kR = 8.31451;                           // J/(mol K), the equation's own

Pure::Model SpanModel()
{
    Pure::Model m;
    m.Volume = Volume_Span;
    m.Pressure = Pressure_Span;
    m.Temperature = Temperature_Span;
    m.Fugacity = Fugacity_Span;
    m.Helmholtz = Helmholtz_Span;
    m.Entropy = Entropy_Span;
    m.Energy = Energy_Span;
    m.Enthalpy = Enthalpy_Span;
    m.Gibbs = Gibbs_Span;
    m.Cv = Cv_Span;
    m.Cp = Cp_Span;
    m.Sound = Sound_Span;
    m.Joule_Thomson = Joule_Thomson_Span;
    return m;
}

void SelectDidad18(const Pure::Model& model = SpanModel())
{
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad18), model});
}

std::string Format(double value)
{
    std::ostringstream s;
    s << value;
    return s.str();
}

// ---------------------------------------------------------------- identities

// Central differences of the pressure, MPa per K and MPa per cm3/mol.
double dPdT(double T, double V)
{
    const double h = 1e-4 * T;
    return (Pressure_Span(T + h, V) - Pressure_Span(T - h, V)) / (2.0 * h);
}
double dPdV(double T, double V)
{
    const double h = 1e-5 * V;
    return (Pressure_Span(T, V + h) - Pressure_Span(T, V - h)) / (2.0 * h);
}

struct GridState {
    double T, V;
};

// Every combination of temperature and molar volume: gas, liquid, near-critical and
// supercritical states, and states inside the two-phase dome (metastable or
// unstable), where the identities between the energies hold as well.
std::vector<GridState> Grid()
{
    std::vector<GridState> grid;
    for (double T : {220.0, 260.0, 290.0, 310.0, 400.0, 700.0, 1100.0})
        for (double V : {38.0, 45.0, 60.0, 94.0, 150.0, 400.0, 3000.0, 100000.0})
            grid.push_back({T, V});
    return grid;
}

std::vector<double> Roots(double T, double P);

// Thermodynamically stable single-phase states: the vapour below the vapour pressure,
// the liquid above it, the one fluid root above the critical temperature; there the
// derivatives are smooth enough for central differences.
std::vector<GridState> StableStates()
{
    std::vector<GridState> states;
    for (double T : {220.0, 260.0, 290.0, 303.0, 310.0, 400.0, 700.0, 1100.0})
        for (double P : {0.1, 1.0, 5.0, 10.0, 50.0, 200.0, 800.0}) {
            const std::vector<double> roots = Roots(T, P);
            if (roots.empty()) continue;
            states.push_back({T, P < CO2_Psat(T) ? roots.back() : roots.front()});
        }
    return states;
}

TEST(PureIdentities, EnergiesAgreeWithEachOther)
{
    for (const GridState& s : Grid()) {
        const double P = Pressure_Span(s.T, s.V);
        const double PV = P * s.V;   // MPa cm3/mol = J/mol
        const double A = Helmholtz_Span(s.T, s.V), U = Energy_Span(s.T, s.V);
        const double H = Enthalpy_Span(s.T, s.V), G = Gibbs_Span(s.T, s.V);
        const double S = Entropy_Span(s.T, s.V);
        const double scale = 1e-10 * (std::fabs(H) + std::fabs(G) + std::fabs(PV) + s.T * std::fabs(S) + 1.0);
        EXPECT_NEAR(H, U + PV, scale) << s.T << " K, " << s.V << " cc/mol";
        EXPECT_NEAR(G, A + PV, scale) << s.T << " K, " << s.V << " cc/mol";
        EXPECT_NEAR(G, H - s.T * S, scale) << s.T << " K, " << s.V << " cc/mol";
        EXPECT_NEAR(A, U - s.T * S, scale) << s.T << " K, " << s.V << " cc/mol";
    }
}

TEST(PureIdentities, HeatCapacitiesSoundAndJouleThomsonFromTheirDefinitions)
{
    const std::vector<GridState> states = StableStates();
    ASSERT_EQ(states.size(), 56u);
    for (const GridState& s : states) {
        const double T = s.T, V = s.V;
        // Cv = T (dS/dT)_V = (dU/dT)_V
        const double h = 1e-4 * T;
        const double Cv = Cv_Span(T, V);
        EXPECT_NEAR(Cv, T * (Entropy_Span(T + h, V) - Entropy_Span(T - h, V)) / (2.0 * h), 1e-6 * Cv)
            << T << " K, " << V << " cc/mol";
        EXPECT_NEAR(Cv, (Energy_Span(T + h, V) - Energy_Span(T - h, V)) / (2.0 * h), 1e-6 * Cv)
            << T << " K, " << V << " cc/mol";

        const double PT = dPdT(T, V), PV = dPdV(T, V);
        if (!(PV < 0.0)) continue;   // the rest needs a mechanically stable state
        // Cp - Cv = -T (dP/dT)_V^2 / (dP/dV)_T
        const double Cp = Cp_Span(T, V);
        const double CpMinusCv = -T * PT * PT / PV;
        EXPECT_NEAR(Cp - Cv, CpMinusCv, 1e-6 * CpMinusCv + 1e-9) << T << " K, " << V << " cc/mol";
        // w^2 = -V^2 (Cp/Cv) (dP/dV)_T / M; MPa cm3/g = 1000 m2/s2
        const double w = std::sqrt(-V * V * Cp / Cv * PV / kMolarMassCO2 * 1000.0);
        EXPECT_NEAR(Sound_Span(T, V), w, 1e-6 * w) << T << " K, " << V << " cc/mol";
        // mu = (T (dV/dT)_P - V) / Cp, with (dV/dT)_P = -(dP/dT)_V / (dP/dV)_T; cm3 K/J = K/MPa
        const double mu = (-T * PT / PV - V) / Cp;
        EXPECT_NEAR(Joule_Thomson_Span(T, V), mu, 1e-6 * std::fabs(mu) + 1e-7)
            << T << " K, " << V << " cc/mol";
    }
}

// Published Joule-Thomson coefficient of the gas at 300 K and 0.1 MPa (about 10.8
// K/MPa), through the frame's gas-side root.
TEST(PureIdentities, JouleThomsonOfTheGasAt300K)
{
    SelectDidad18();
    const double V = Pure::Volume_Search(1, 300.0, 0.1);
    ASSERT_GT(V, 0.0);
    EXPECT_NEAR(Joule_Thomson_Span(300.0, V), 10.761, 0.005);
}

// At the limit of mechanical stability (dP/dV = 0) the isobaric heat capacity has a
// zero denominator, and at the critical point itself the heat capacities diverge.
// The functions give finite values on either side of the limit and 0.0 where they
// cannot form a value, never inf or nan.
TEST(PureIdentities, StabilityLimitGivesFiniteValues)
{
    // The spinodal of the vapour on the 280 K isotherm, narrowed to neighbouring doubles.
    const double T = 280.0;
    double lo = 120.0, hi = 400.0;   // dP/dV > 0 at lo (inside the dome), < 0 at hi
    ASSERT_GT(dPdV(T, lo), 0.0);
    ASSERT_LT(dPdV(T, hi), 0.0);
    for (int i = 0; i < 200 && std::nextafter(lo, hi) < hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (dPdV(T, mid) > 0.0 ? lo : hi) = mid;
    }
    for (double V : {lo, hi, std::nextafter(lo, 0.0), std::nextafter(hi, 1e9)}) {
        for (double value : {Cp_Span(T, V), Joule_Thomson_Span(T, V), Sound_Span(T, V), Cv_Span(T, V)})
            EXPECT_TRUE(std::isfinite(value)) << V;
    }
    // A sweep through the whole dome and near the critical point.
    for (double t = 250.0; t <= 310.0; t += 0.37)
        for (double V = 40.0; V <= 300.0; V *= 1.013)
            for (double value : {Cp_Span(t, V), Joule_Thomson_Span(t, V), Sound_Span(t, V)})
                ASSERT_TRUE(std::isfinite(value)) << t << " K, " << V << " cc/mol";
    // The critical point of the equation: unbounded heat capacities give 0.0.
    const double Vc = 1000.0 * CO2.Mole_Weight * 0.00213857998289136;
    EXPECT_EQ(Cv_Span(304.1282, Vc), 0.0);
    EXPECT_EQ(Cp_Span(304.1282, Vc), 0.0);
    EXPECT_TRUE(std::isfinite(Joule_Thomson_Span(304.1282, Vc)));
}

// ---------------------------------------------------------------- root search

// Every root of P(V) = P on the isotherm above 12 cm3/mol, by a fine scan and
// bisection: independent of the frame's search and of the secant method.
std::vector<double> Roots(double T, double P)
{
    std::vector<double> roots;
    double V0 = 12.0, f0 = Pressure_Span(T, V0) - P;
    for (double V1 = V0 * 1.002; V1 < 1e8; V1 *= 1.002) {
        const double f1 = Pressure_Span(T, V1) - P;
        if ((f0 < 0.0) != (f1 < 0.0)) {
            double a = V0, b = V1, fa = f0;
            for (int i = 0; i < 200 && std::nextafter(a, b) < b; ++i) {
                const double m = 0.5 * (a + b), fm = Pressure_Span(T, m) - P;
                if ((fm < 0.0) == (fa < 0.0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            roots.push_back(0.5 * (a + b));
        }
        V0 = V1;
        f0 = f1;
    }
    return roots;
}

// Where the isotherm has a vapour and a liquid branch, the gas side finds the vapour
// (the largest root) and the liquid side the liquid (the smallest); where it has one
// root, both sides find it.
TEST(PureRootSearch, FindsTheVapourAndTheLiquid)
{
    SelectDidad18();
    struct Case {
        double T, P;
        int roots;
    };
    const Case cases[] = {
        {220.0, 0.1, 5},     // vapour and liquid, with unstable and spurious roots between them
        {260.0, 1.0, 5},     {260.0, 3.0, 5},     // vapour and superheated liquid
        {280.0, 3.0, 5},     {280.0, 4.4, 5},     // supersaturated vapour and liquid
        {290.0, 5.0, 5},
        {290.0, 200.0, 1},   {290.0, 800.0, 1},   // compressed liquid
        {303.0, 4.4, 1},     {310.0, 10.0, 1},    // just below and above the critical point
        {350.0, 10.0, 1},    {500.0, 100.0, 1},   {1000.0, 800.0, 1},
    };
    for (const Case& c : cases) {
        const std::vector<double> roots = Roots(c.T, c.P);
        ASSERT_EQ(static_cast<int>(roots.size()), c.roots) << c.T << " K, " << c.P << " MPa";
        const double gas = Pure::Volume_Search(1, c.T, c.P);
        const double liquid = Pure::Volume_Search(2, c.T, c.P);
        EXPECT_NEAR(gas, roots.back(), 1e-9 * roots.back()) << c.T << " K, " << c.P << " MPa";
        EXPECT_NEAR(liquid, roots.front(), 1e-9 * roots.front()) << c.T << " K, " << c.P << " MPa";
    }
    // Published densities (kg/m3) of the two sides at 300 K, 0.1 MPa and 300 K, 10 MPa.
    EXPECT_NEAR(1000.0 * kMolarMassCO2 / Pure::Volume_Search(1, 300.0, 0.1), 1.7730, 5e-5);
    EXPECT_NEAR(1000.0 * kMolarMassCO2 / Pure::Volume_Search(2, 300.0, 10.0), 801.62, 5e-3);
}

// Inside the two-phase dome below about 295 K the equation's Gaussian terms give the
// isotherm a further, spurious stretch with falling pressure near the critical volume
// (about 80 to 103 cc/mol); it lies between the spinodals and is no state of CO2.
// Whatever a search returns is a root of the isotherm with falling pressure on the
// vapour or the liquid branch: up to 290 K the liquid spinodal lies below 60 and the
// vapour spinodal above 150 cc/mol.
TEST(PureRootSearch, EveryRootFoundIsAState)
{
    SelectDidad18();
    for (double T : {220.0, 260.0, 280.0, 290.0, 303.0, 310.0, 600.0})
        for (double P : {0.1, 1.0, 3.0, 4.4, 5.0, 10.0, 50.0, 200.0, 800.0})
            for (int side : {1, 2}) {
                const double V = Pure::Volume_Search(side, T, P);
                if (V == 0.0) continue;
                EXPECT_NEAR(Pressure_Span(T, V), P, 1e-7 * P) << T << " K, " << P << " MPa, " << side;
                EXPECT_LT(dPdV(T, V), 0.0) << T << " K, " << P << " MPa, " << side;
                EXPECT_FALSE(V > 60.0 && V < 150.0 && T <= 290.0) << T << " K, " << P << " MPa, " << side;
            }
}

// At low pressures the liquid side finds the liquid also where the equation's
// pressure there carries rounding noise above a part in 1e9 of 1 MPa (HGK water and
// Haar-Gallagher ammonia, whose liquid sums reach 1e7 J/g): the root found on the
// liquid branch is a root, not the edge of a range. Water against its published
// densities (kg/m3, at 0.1 MPa; the pressure moves them by less than 0.05), below and
// above the vapour pressure; ammonia below its triple point against a bisection on
// its liquid stretch.
TEST(PureRootSearch, LiquidSideFindsTheLiquidAtLowPressure)
{
    Pure::Select({&Pure::Row_Of(Pure::Dazaz14), {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84,
                                                 .Fugacity = Fugacity_Haar84, .Cv = Cv_Haar84}});
    struct Case {
        double T, P, density;
    };
    for (const Case& c : {Case{273.16, 0.0001, 999.84}, Case{273.16, 0.001, 999.84}, Case{277.5, 0.0146192, 999.97},
                          Case{292.0, 0.00179216, 998.43}, Case{306.5, 0.00013, 994.57}}) {
        const double V = Pure::Volume_Search(2, c.T, c.P);
        EXPECT_NEAR(1000.0 * H2O.Mole_Weight / V, c.density, 0.3) << c.T << " K, " << c.P << " MPa";
    }
    Pure::Select({&Pure::Row_Of(Pure::Didad29), {.Volume = Volume_Haar78, .Pressure = Pressure_Haar78,
                                                 .Fugacity = Fugacity_Haar78, .Cv = Cv_Haar78}});
    for (double P : {0.000482681, 0.00865042, 0.0321184}) {
        const double T = 183.333;
        double a = 21.0, b = 24.0;   // on the liquid stretch, falling from 1718 to -22 MPa
        for (int i = 0; i < 200; ++i) (Pressure_Haar78(T, 0.5 * (a + b)) > P ? a : b) = 0.5 * (a + b);
        EXPECT_NEAR(Pure::Volume_Search(2, T, P), a, 1e-9 * a) << T << " K, " << P << " MPa";
    }
}

// A van der Waals fluid (Tc 300 K, Pc 5 MPa) on a row whose densest volume
// scanned lies beyond the liquid at 0.6 Tc: the liquid branch, followed to
// smaller volumes, passes the pole at the co-volume (b = Vc / 3) in one halving
// and must still be found. At reduced temperature 0.6 the Maxwell construction
// (computed apart from this code, to 30 digits) gives the reduced vapour
// pressure 0.0868692826 and the reduced volumes 0.432608931 and 16.7285314.
namespace vdw {
constexpr double R = 8.314462618, Tc = 300.0, Pc = 5.0;
constexpr double a = 27.0 * R * R * Tc * Tc / (64.0 * Pc), b = R * Tc / (8.0 * Pc), Vc = 3.0 * b;
double Pressure(double TK, double V) { return R * TK / (V - b) - a / (V * V); }
void Fugacity(int phase, double TK, double PMPa, double V)
{
    const double lnphi = b / (V - b) - std::log(PMPa * (V - b) / (R * TK)) - 2.0 * a / (R * TK * V);
    Pure::Fluid().Fugacity[phase] = std::exp(lnphi) * PMPa;
}
}  // namespace vdw

TEST(PureRootSearch, LiquidBeyondTheDensestVolumeScanned)
{
    static Pure::Row row = Pure::Row_Of(Pure::Didad18);
    row.search.limitValue = 5.0 * 1.15 * 0.432608931425664 * vdw::Vc;   // densest: 1.15 times the liquid's
    row.search.limitScalesWithMass = false;
    Pure::Model m;
    m.Pressure = vdw::Pressure;
    m.Fugacity = vdw::Fugacity;
    Pure::Select(Pure::Program{&row, m});
    const double TK = 0.6 * vdw::Tc, PMPa = 0.0868692825901874 * vdw::Pc;
    EXPECT_NEAR(Pure::Volume_Search(2, TK, PMPa), 0.432608931425664 * vdw::Vc, 1e-9 * vdw::Vc);
    Pure::Frame::Saturation s;
    ASSERT_TRUE(Pure::Frame::Saturation_At(TK, &s));
    EXPECT_NEAR(s.PMPa, PMPa, 1e-9 * PMPa);
    EXPECT_NEAR(s.liquid, 0.432608931425664 * vdw::Vc, 1e-9 * vdw::Vc);
    EXPECT_NEAR(s.vapour, 16.7285313577781 * vdw::Vc, 1e-8 * vdw::Vc);
}

TEST(PureRootSearch, NoTemperatureNoRoot)
{
    SelectDidad18();
    EXPECT_EQ(Pure::Volume_Search(1, 0.0, 5.0), 0.0);
    EXPECT_EQ(Pure::Volume_Search(2, -20.0, 5.0), 0.0);
}

// ---------------------------------------------------------------- root choice

class PureChoice : public ::testing::Test {
protected:
    void SetUp() override { SelectDidad18(); }
};

TEST_F(PureChoice, TwoRootsAskTheUser)
{
    const double G = Pure::Volume_Search(1, 280.0, 3.0);
    const double L = Pure::Volume_Search(2, 280.0, 3.0);
    ASSERT_GT(G, L);
    const std::string expected = "\nA least two mathematical solution for molar volume:\n\n\t1. " +
                                 Format(G) + " cc/mol (" + Format(kMolarMassCO2 / G) +
                                 " g/cc)\n\t2. " + Format(L) + " cc/mol (" +
                                 Format(kMolarMassCO2 / L) + " g/cc)\n\n\t\t\t\t\t\tchoose number: ";
    {
        Dialogue d("1\n");
        EXPECT_EQ(Pure::Volume_Choice(280.0, 3.0), G);
        EXPECT_EQ(d.Text(), expected + "1\n");
    }
    {
        Dialogue d("7\n");   // any number but 1 takes the liquid-side root
        EXPECT_EQ(Pure::Volume_Choice(280.0, 3.0), L);
    }
    {
        Dialogue d("x\n2\n");
        EXPECT_EQ(Pure::Volume_Choice(280.0, 3.0), L);
        EXPECT_NE(d.Text().find("ERROR: "), std::string::npos);
    }
}

TEST_F(PureChoice, OneRootIsPrintedAndNoneIsSilent)
{
    const double V = Pure::Volume_Search(1, 350.0, 10.0);
    {
        Dialogue d("");
        EXPECT_EQ(Pure::Volume_Choice(350.0, 10.0), V);
        EXPECT_EQ(d.Text(), "\nCalculated Molar Volume: " + Format(V) + " cc/mol (" +
                                Format(kMolarMassCO2 / V) + " g/cc)");
    }
    {
        Dialogue d("");
        EXPECT_EQ(Pure::Volume_Choice(-5.0, 10.0), 0.0);
        EXPECT_EQ(d.Text(), "");
    }
}

TEST_F(PureChoice, EndOfInputEndsTheChoice)
{
    Dialogue d("");
    EXPECT_THROW(Pure::Volume_Choice(280.0, 3.0), Console::EndOfInput);
}

// ---------------------------------------------------------------- fugacity function

TEST(PureFugacity, StoresTheSlotOfThePhase)
{
    SelectDidad18();
    CO2.Coefficient[1] = CO2.Coefficient[2] = -1.0;
    const double VG = Pure::Volume_Fugacity(56, 1, empty, empty, 280.0, 3.0);
    const double VL = Pure::Volume_Fugacity(56, 2, empty, empty, 280.0, 3.0);
    EXPECT_EQ(VG, Pure::Volume_Search(1, 280.0, 3.0));
    EXPECT_EQ(VL, Pure::Volume_Search(2, 280.0, 3.0));
    // Below the vapour pressure the vapour is the stable phase: its fugacity is lower.
    EXPECT_GT(CO2.Coefficient[1], 0.0);
    EXPECT_LT(CO2.Fugacity[1], CO2.Fugacity[2]);
    EXPECT_DOUBLE_EQ(CO2.Fugacity[1], 3.0 * CO2.Coefficient[1]);
    // At low pressure the coefficient tends to 1.
    Pure::Volume_Fugacity(56, 1, empty, empty, 400.0, 1e-5);
    EXPECT_NEAR(CO2.Coefficient[1], 1.0, 1e-6);
}

TEST(PureFugacity, NoTemperatureOrPressureStoresNothing)
{
    SelectDidad18();
    CO2.Coefficient[1] = 0.25;
    CO2.Fugacity[1] = 0.5;
    EXPECT_EQ(Pure::Volume_Fugacity(56, 1, empty, empty, 0.0, 3.0), 0.0);
    EXPECT_EQ(Pure::Volume_Fugacity(56, 1, empty, empty, 280.0, 0.0), 0.0);
    EXPECT_EQ(Pure::Volume_Fugacity(56, 1, empty, empty, 280.0, -1.0), 0.0);
    EXPECT_EQ(CO2.Coefficient[1], 0.25);
    EXPECT_EQ(CO2.Fugacity[1], 0.5);
}

// ---------------------------------------------------------------- saturation

class PureSaturation : public ::testing::Test {
protected:
    void SetUp() override
    {
        SelectDidad18();
        for (int i = 0; i < 10; ++i) Molar_Volume[i] = Density[i] = 0.0;
    }
    // Vapour pressure at TK by the bubble-point engine on the frame's fugacity
    // function, declining the engine's restart offer.
    double Homogenisation(double TK, int mode = 2)
    {
        double bulk[10] = {0.0};
        bulk[1] = 1.0;
        double Th = TK, Ph = 0.0;
        Dialogue d("n\n");
        BubbleDew_Point(Pure::Volume_Fugacity, 1, 56, 2, 1, bulk, empty, &Th, &Ph, mode);
        transcript = d.Text();
        return Ph;
    }
    std::string transcript;
};

// The core's vapour-pressure curve of CO2, within 0.1 %.
TEST_F(PureSaturation, HomogenisationFollowsTheVapourPressureCurve)
{
    for (double celsius : {0.0, 10.0, 20.0, 30.0}) {
        const double TK = celsius + 273.15;
        const double P = Homogenisation(TK);
        EXPECT_NEAR(P, CO2_Psat(TK), 1e-3 * CO2_Psat(TK)) << celsius;
        EXPECT_EQ(transcript.find("No solution"), std::string::npos) << transcript;
        EXPECT_GT(Molar_Volume[1], Molar_Volume[2]) << celsius;
    }
}

// The published saturation states of the equation, to their last printed digit.
TEST_F(PureSaturation, HomogenisationReproducesThePublishedSaturationStates)
{
    struct Row {
        double T, p, rhoLiquid, rhoVapour;
    };
    const Row rows[] = {
        {260.0, 2.4188, 998.89, 64.417},
        {290.0, 5.3177, 804.67, 171.96},
        {300.0, 6.7131, 679.24, 268.58},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(Homogenisation(r.T), r.p, 0.6e-4) << r.T;
        EXPECT_NEAR(1000.0 * kMolarMassCO2 / Molar_Volume[2], r.rhoLiquid, 0.006) << r.T;
        EXPECT_NEAR(1000.0 * kMolarMassCO2 / Molar_Volume[1], r.rhoVapour, r.rhoVapour < 100 ? 6e-4 : 6e-3)
            << r.T;
        EXPECT_NEAR(Density[2], kMolarMassCO2 / Molar_Volume[2], 1e-12) << r.T;
    }
    // The dew point (vapour keeps the bulk) of a pure fluid lies on the same curve.
    EXPECT_NEAR(Homogenisation(290.0, 1), 5.3177, 0.6e-4);
}

TEST_F(PureSaturation, TemperatureAtTheVapourPressure)
{
    double bulk[10] = {0.0};
    bulk[1] = 1.0;
    // The temperature iteration needs a start within about a kelvin; from farther
    // away the engine may settle on a trivial solution (one phase twice).
    double Th = 289.15, Ph = 5.3177;
    Dialogue d("n\n");
    BubbleDew_Point(Pure::Volume_Fugacity, 0, 56, 2, 1, bulk, empty, &Th, &Ph, 2);
    // dP/dT is about 0.14 MPa/K there: the printed pressure fixes T to about 1e-3 K.
    EXPECT_NEAR(Th, 290.0, 2e-3);
}

// A fluid of bulk molar volume between the saturated volumes splits at the vapour
// pressure, with the vapour's share of the volume from the lever rule.
TEST_F(PureSaturation, SplitAtFixedBulkVolume)
{
    double bulk[10] = {0.0};
    bulk[1] = 1.0;
    const double VL = 1000.0 * kMolarMassCO2 / 804.67, VV = 1000.0 * kMolarMassCO2 / 171.96;
    const double Vbulk = 100.0;
    double P = 5.0, frac = 0.5;
    Dialogue d("n\n");
    LiqVap_Equilibrium(Pure::Volume_Fugacity, 56, 2, 1, bulk, empty, Vbulk, 290.0, &P, &frac);
    EXPECT_NEAR(P, 5.3177, 0.6e-4);
    // Vbulk = (1 - F) VL + F VV; the vapour's volume share is F VV / Vbulk.
    const double F = (Vbulk - VL) / (VV - VL);
    EXPECT_NEAR(frac, F * VV / Vbulk, 2e-4);
}

}  // namespace
