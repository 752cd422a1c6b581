// Liquid-vapour equilibrium engine, driven by stand-in fugacity functions whose
// equilibria are known in closed form, with typed answers fed from a string and
// the console transcript captured.
#include "Tavins/Frames/EQUILIBRIUM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Console/CONSOLE.h"
#include "Globals/NUMDEF.h"
#include "tests/support/console_capture.h"

namespace {

constexpr int kLiquid = 2;
constexpr int kVapour = 1;
constexpr int kCO2 = 1;
constexpr int kCH4 = 2;

// Raoult's-law fluid: liquid fugacity coefficient Psat_i / P, vapour coefficient 1,
// with Psat_i = a_i exp(-b / T) (one b for all, so bubble and dew temperatures have
// closed forms too) and constant molar volumes of the two phases.
struct RaoultFluid {
    double a[10];
    double b;
    double VL;
    double VV;
};
RaoultFluid fluid;

double Psat(int i, double T) { return fluid.a[i] * std::exp(-fluid.b / T); }

double RaoultFugacity(int, int phase, double* x, double*, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    for (int i = 0; i < 10; ++i) {
        double phi = phase == kLiquid ? Psat(i, TK) / PMPa : 1.0;
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * x[i] * PMPa);
    }
    return phase == kLiquid ? fluid.VL : fluid.VV;
}

// Liquid coefficient 0.5 and vapour coefficient 1 at any condition, zero included:
// K = 0.5 for every gas.
double HalfFugacity(int, int phase, double* x, double*, double, double PMPa)
{
    double phi = phase == kLiquid ? 0.5 : 1.0;
    for (int i = 0; i < 10; ++i) {
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * x[i] * PMPa);
    }
    return phase == kLiquid ? 40.0 : 2000.0;
}

// Liquid and vapour coefficients both 1 (K = 1) with distinct molar volumes: the
// zero function of a one-component fluid is exactly 0 at any condition.
double UnitFugacity(int, int phase, double* x, double*, double, double PMPa)
{
    for (int i = 0; i < 10; ++i) {
        Gas_Coefficients(i, phase, 1.0);
        Gas_Fugacities(i, phase, x[i] * PMPa);
    }
    return phase == kLiquid ? 40.0 : 2000.0;
}

// A fugacity function that stores no number: every zero function is undefined.
double NaNFugacity(int, int phase, double*, double*, double, double)
{
    for (int i = 0; i < 10; ++i) Gas_Coefficients(i, phase, std::nan(""));
    return phase == kLiquid ? 40.0 : 2000.0;
}

// The Raoult's-law fluid with two phases only within 0.5 % of a component's
// saturation pressure (as close to its critical point): above that band the fluid
// is a single liquid-like state, below it a single vapour-like state, evaluated
// alike for both phase slots (coefficient 1, the same molar volume).
double NarrowFugacity(int EoS, int phase, double* x, double* s, double TK, double PMPa)
{
    const double ratio = PMPa / Psat(kCO2, TK);
    if (std::fabs(ratio - 1.0) < 0.005) return RaoultFugacity(EoS, phase, x, s, TK, PMPa);
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    for (int i = 0; i < 10; ++i) {
        Gas_Coefficients(i, phase, 1.0);
        Gas_Fugacities(i, phase, x[i] * PMPa);
    }
    return ratio > 1.0 ? fluid.VL : fluid.VV;
}

// A vapour whose evaluation fails (molar volume 0) beside a sound liquid.
double NoVapourVolume(int EoS, int phase, double* x, double* s, double TK, double PMPa)
{
    double v = RaoultFugacity(EoS, phase, x, s, TK, PMPa);
    return phase == kLiquid ? v : 0.0;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The number after the last "Number of iterations : ".
int LastIterationCount(const std::string& text)
{
    const std::string key = "Number of iterations : ";
    std::size_t p = text.rfind(key);
    return p == std::string::npos ? -1 : std::stoi(text.substr(p + key.size()));
}

void ExpectNoNonFinite(const std::string& text)
{
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}

// Gas molar masses from the atomic weights (H 1.00794, C 12.011, O 15.9994).
constexpr double kMolarMassCO2 = 12.011 + 2 * 15.9994;
constexpr double kMolarMassCH4 = 12.011 + 4 * 1.00794;

class LvequilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CO2 and CH4: saturation pressures 1.5 and 6 MPa at 300 K.
        fluid = RaoultFluid{};
        fluid.b = 1500.0;
        fluid.a[kCO2] = 1.5 * std::exp(fluid.b / 300.0);
        fluid.a[kCH4] = 6.0 * std::exp(fluid.b / 300.0);
        fluid.VL = 40.0;
        fluid.VV = 2000.0;
        ClearSlots();
    }
    static void ClearSlots()
    {
        for (int i = 0; i < 10; ++i) {
            for (int ph : {kVapour, kLiquid}) {
                Gas_Coefficients(i, ph, 0.0);
                Gas_Fugacities(i, ph, 0.0);
                Gas_Molefractions(i, ph, -1.0);
            }
        }
        for (int ph : {kVapour, kLiquid}) {
            Molar_Volume[ph] = 0.0;
            Density[ph] = 0.0;
        }
    }

    double bulk[10] = {0.0, 0.4, 0.6, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double salts[10] = {0.0};
};

// ---------------------------------------------------------------------------------
// Bubble and dew points of a Raoult's-law fluid, pressure and temperature searched.

struct RaoultCase {
    const char* name;
    int methode;  // 1 pressure searched at 300 K, 0 temperature searched at 20 MPa
    int mode;     // 1 dew point, anything else bubble point
};

TEST_F(LvequilTest, RaoultBubbleAndDewPointsMatchClosedForms)
{
    const double z1 = bulk[kCO2], z2 = bulk[kCH4];
    const double p1 = 1.5, p2 = 6.0;  // at 300 K
    const double bubbleP = z1 * p1 + z2 * p2;
    const double dewP = 1.0 / (z1 / p1 + z2 / p2);
    // Psat_i(T) = Psat_i(300) exp(b/300 - b/T): solve sum z_i Psat_i(T) = P (bubble)
    // and P sum z_i / Psat_i(T) = 1 (dew) for T at P = 20 MPa (above 2 MPa the search
    // starts from Wilson's K-factors, which keep it out of the trivial solution).
    const double fixedP = 20.0;
    const double bubbleT = fluid.b / (fluid.b / 300.0 + std::log(bubbleP / fixedP));
    const double dewT = fluid.b / (fluid.b / 300.0 + std::log(dewP / fixedP));

    const RaoultCase cases[] = {
        {"bubble pressure, mode 2", 1, 2}, {"bubble pressure, mode 0", 1, 0},
        {"dew pressure", 1, 1},            {"bubble temperature", 0, 2},
        {"dew temperature", 0, 1},         {"bubble temperature, mode 7", 0, 7},
    };
    for (const RaoultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSlots();
        double T = 300.0, P = c.methode == 1 ? 3.0 : fixedP;
        std::string text;
        {
            Dialogue d("n\n");
            BubbleDew_Point(RaoultFugacity, c.methode, 39, kLiquid, kVapour, bulk, salts, &T, &P, c.mode);
            text = d.Text();
        }
        const bool dew = c.mode == 1;
        if (c.methode == 1) {
            EXPECT_NEAR(P, dew ? dewP : bubbleP, 1e-9 * P);
            EXPECT_EQ(T, 300.0);  // the fixed temperature is not written
        } else {
            EXPECT_NEAR(T, dew ? dewT : bubbleT, 1e-9 * T);
            EXPECT_EQ(P, fixedP);
        }
        // The phase that carries the bulk composition, and K = Psat / P for the other.
        for (int i : {kCO2, kCH4}) {
            const Gas& g = i == kCO2 ? CO2 : CH4;
            const double K = Psat(i, T) / P;
            if (dew) {
                EXPECT_NEAR(g.Molefraction[kVapour], bulk[i], 1e-9);
                EXPECT_NEAR(g.Molefraction[kLiquid], bulk[i] / K, 1e-9);
            } else {
                EXPECT_NEAR(g.Molefraction[kLiquid], bulk[i], 1e-9);
                EXPECT_NEAR(g.Molefraction[kVapour], bulk[i] * K, 1e-9);
            }
        }
        EXPECT_EQ(H2O.Molefraction[kLiquid], 0.0);  // absent gases are written back as 0
        EXPECT_EQ(Molar_Volume[kLiquid], 40.0);
        EXPECT_EQ(Molar_Volume[kVapour], 2000.0);
        EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
        EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "Result of Liquid-Vapour Equilibria Calculations"), 1);
        EXPECT_NE(text.find("\nHomogenisation conditions are numerically analysed."), std::string::npos);
        ExpectNoNonFinite(text);
    }
}

// A pure gas starts from Raoult K = 1 at its saturation curve: the zero function
// of that start is 0 without any evaluation of the phases, which confirms nothing.
// The engine goes on to the fluid's own vapour pressure, here the stand-in's
// Psat(T) = 1.5 MPa exp(b / 300 K - b / T), not the CO2 curve's (1.78 MPa at 250 K).
struct PureCase {
    const char* name;
    int methode;  // 1 pressure searched at 250 K, 0 temperature searched at 1 MPa
    int mode;     // 1 dew point, 2 bubble point
};

TEST_F(LvequilTest, PureFluidReachesItsOwnVapourPressure)
{
    double co2[10] = {0.0, 1.0};
    const double Tsat = 1.0 / (1.0 / 300.0 - std::log(1.0 / 1.5) / fluid.b);  // at 1 MPa
    const PureCase cases[] = {
        {"bubble pressure", 1, 2}, {"dew pressure", 1, 1},
        {"bubble temperature", 0, 2}, {"dew temperature", 0, 1}};
    for (const PureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSlots();
        double T = c.methode == 1 ? 250.0 : 260.0, P = c.methode == 1 ? 0.0 : 1.0;
        Dialogue d("n\n");
        BubbleDew_Point(RaoultFugacity, c.methode, 39, kLiquid, kVapour, co2, salts, &T, &P, c.mode);
        const std::string text = d.Text();
        if (c.methode == 1)
            EXPECT_NEAR(P, Psat(kCO2, 250.0), 1e-9 * P);
        else
            EXPECT_NEAR(T, Tsat, 1e-9 * T);
        EXPECT_GT(LastIterationCount(text), 2);
        EXPECT_TRUE(Lvequil::Solution_Found());
        // One component: no comparison of compositions, which agree at any solution.
        EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
        EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
        EXPECT_NEAR(CO2.Molefraction[kLiquid], 1.0, 1e-9);
    }
}

// A fluid that has two phases only in a narrow band of pressure or temperature,
// away from the start estimate: a single state there confirms no solution, and the
// engine searches around the start estimate until both phases appear.
TEST_F(LvequilTest, SingleStatesLeadToTheTwoPhaseBand)
{
    double co2[10] = {0.0, 1.0};
    fluid.a[kCO2] = 1.2 * std::exp(fluid.b / 250.0);  // 1.2 MPa at 250 K, the curve 1.78
    const PureCase cases[] = {{"pressure from the curve", 1, 2}, {"temperature from 255 K", 0, 2},
                              {"temperature from 240 K", 0, 1}};
    for (const PureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSlots();
        double T = c.methode == 1 ? 250.0 : (c.mode == 2 ? 255.0 : 240.0), P = c.methode == 1 ? 0.0 : 1.2;
        Dialogue d("n\n");
        BubbleDew_Point(NarrowFugacity, c.methode, 39, kLiquid, kVapour, co2, salts, &T, &P, c.mode);
        const std::string text = d.Text();
        EXPECT_NEAR(P, 1.2, 1e-9);
        EXPECT_NEAR(T, 250.0, 1e-9 * 250.0);
        EXPECT_TRUE(Lvequil::Solution_Found());
        EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
        EXPECT_EQ(Molar_Volume[kLiquid], fluid.VL);
        EXPECT_EQ(Molar_Volume[kVapour], fluid.VV);
    }
}

// Where the fluid has a single state wherever the search goes, the engine ends on
// it after its probes, reports it as a possible trivial solution and does not count
// it as a solution.
TEST_F(LvequilTest, SingleStateEverywhereIsNoSolution)
{
    double co2[10] = {0.0, 1.0};
    fluid.VV = fluid.VL;
    double T = 250.0, P = 0.0;
    Dialogue d("n\n");
    BubbleDew_Point(NarrowFugacity, 1, 39, kLiquid, kVapour, co2, salts, &T, &P, 2);
    const std::string text = d.Text();
    EXPECT_NE(text.find("\nWarning: phases have nearly equal densities, possible trivial solution"),
              std::string::npos) << text;
    EXPECT_FALSE(Lvequil::Solution_Found());
    ExpectNoNonFinite(text);
}

// The complete transcript of a one-step run: pure CH4 at 1 MPa from 300 K, where
// the Raoult start has K = 1 and the stand-in confirms K = 1. A fluid whose two
// phases have equal fugacities at every pressure has no definite bubble
// temperature: the temperature-given search at 300 K ends at another pressure
// than 1 MPa, so the stop is reported as no point of the curve.
TEST_F(LvequilTest, OneStepTranscriptIsExact)
{
    double methane[10] = {0.0, 0.0, 1.0};
    double T = 300.0, P = 1.0;
    Dialogue d("n\n");
    BubbleDew_Point(UnitFugacity, 0, 39, kLiquid, kVapour, methane, salts, &T, &P, 2);
    const std::string expected =
        "\n***************************************************************************"
        "\nHomogenisation conditions are numerically analysed. Conversion depends on"
        "\nthe chosen initial parameters. The trivial solution may regularly occur,"
        "\nespecially if the temperature exceeds the immiscibility field."
        "\nYou may adjust the initiation until you reach a satisfying result."
        "\n\nIteration number: 1"
        "\n***************************************************************************"
        "\nResult of Liquid-Vapour Equilibria Calculations"
        "\n\nTemperature = 300 K, 26.85 \xB0" "C"
        "\nPressure = 1 MPa, 10 bar"
        "\nZero function = 0"
        "\nNumber of iterations : 1"
        "\n\nPhase 1\t\t40 cc/mol"
        "\nx(CH4)\t\t1 (f = 1 MPa)"
        "\n\nPhase 2\t\t2000 cc/mol"
        "\nx(CH4)\t\t1 (f = 1 MPa)"
        "\n"
        "\nNo solution: no bubble point at this pressure on the curve through the first temperature"
        "\n\nDo you want to change the numerical approximation? (y/n) n\n";
    EXPECT_EQ(d.Text(), expected);
    EXPECT_EQ(T, 300.0);
    EXPECT_EQ(P, 1.0);
    EXPECT_FALSE(Lvequil::Solution_Found());
    // Write-back: densities from the molar masses, fractions as printed.
    EXPECT_NEAR(Density[kLiquid], kMolarMassCH4 / 40.0, 1e-12);
    EXPECT_NEAR(Density[kVapour], kMolarMassCH4 / 2000.0, 1e-12);
    EXPECT_EQ(CH4.Molefraction[kLiquid], 1.0);
    EXPECT_EQ(CH4.Molefraction[kVapour], 1.0);
}

// The warning on equal compositions concerns fluids of more than one component;
// a sum that misses 1 is no solution. Two components with K = 1 stop after one
// step on a zero function of exactly 0, but the vapour was evaluated at the start
// composition, not at the bulk composition the table shows: its fugacities are not
// those of the liquid, so the stop is no equilibrium.
TEST_F(LvequilTest, ChecksOfTheTable)
{
    struct {
        const char* name;
        Fugacity_Function func;
        double* fluid;
        const char* message;  // expected line, or nullptr
        bool solved;
    } const cases[] = {
        {"one component, K = 1", UnitFugacity, nullptr, nullptr, false},
        {"two components, K = 1", UnitFugacity, bulk,
         "\nWarning: phases have nearly equal compositions, possible trivial solution\n", false},
        {"two components, K = 1, fugacities", UnitFugacity, bulk,
         "\nNo solution: fugacities of a component differ between the phases\n", false},
        {"two components, K = 0.5", HalfFugacity, bulk,
         "\nNo solution: summation of a.s.fractions is not equal to 1\n", false},
    };
    double methane[10] = {0.0, 0.0, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double T = 300.0, P = 1.0;
        Dialogue d("n\n");
        BubbleDew_Point(c.func, 0, 39, kLiquid, kVapour, c.fluid ? c.fluid : methane, salts, &T, &P, 2);
        const std::string text = d.Text();
        if (c.message)
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
        EXPECT_EQ(Lvequil::Solution_Found(), c.solved);
    }
}

TEST_F(LvequilTest, EthaneRowHasOneTabUnlessTwoAreSet)
{
    struct {
        bool two;
        std::string label;
    } const cases[] = {{false, "\nx(C2H6)\t"}, {true, "\nx(C2H6)\t\t"}};
    for (const auto& c : cases) {
        double ethane[10] = {0.0, 0.0, 0.0, 0.0, 1.0};
        Dialogue d("n\n");
        Equilibrium::Homogenisation(HalfFugacity, 0, 63, kLiquid, kVapour, ethane, salts, 250.0, 1.0, 2,
                                    Equilibrium::Layout{c.two});
        EXPECT_NE(d.Text().find(c.label + "1 (f = "), std::string::npos) << d.Text();
        EXPECT_NE(d.Text().find(c.label + "0.5 (f = "), std::string::npos) << d.Text();
    }
}

// ---------------------------------------------------------------------------------
// Split at fixed bulk volume.

TEST_F(LvequilTest, SplitAtFixedVolumeFollowsTheLeverRule)
{
    const double Vbulk = 500.0, T = 300.0;
    double P = 3.0, Fvap = 0.5;
    std::string text;
    {
        Dialogue d("n\n");
        LiqVap_Equilibrium(RaoultFugacity, 12, kLiquid, kVapour, bulk, salts, Vbulk, T, &P, &Fvap);
        text = d.Text();
    }
    // Lever rule: Vbulk = (1 - F) VL + F VV; the vapour fills F VV / Vbulk.
    const double F = (Vbulk - fluid.VL) / (fluid.VV - fluid.VL);
    EXPECT_NEAR(Fvap, F * fluid.VV / Vbulk, 1e-12);
    // Rachford-Rice with K_i = p_i / P for two gases: -g P^2 + B P + F p1 p2 = 0.
    const double z1 = bulk[kCO2], z2 = bulk[kCH4], p1 = 1.5, p2 = 6.0, g = 1.0 - F;
    const double B = g * (z1 * p1 + z2 * p2) - F * (z1 * p2 + z2 * p1);
    const double expectedP = (B + std::sqrt(B * B + 4.0 * g * F * p1 * p2)) / (2.0 * g);
    EXPECT_NEAR(P, expectedP, 1e-9 * expectedP);
    const double x1 = z1 / (1.0 + F * (p1 / P - 1.0)), x2 = z2 / (1.0 + F * (p2 / P - 1.0));
    EXPECT_NEAR(CO2.Molefraction[kLiquid], x1, 1e-9);
    EXPECT_NEAR(CH4.Molefraction[kLiquid], x2, 1e-9);
    EXPECT_NEAR(CO2.Molefraction[kVapour], x1 * p1 / P, 1e-9);
    EXPECT_NEAR(Density[kLiquid], (x1 * kMolarMassCO2 + x2 * kMolarMassCH4) / fluid.VL, 1e-9);

    const std::vector<std::string> lines = Lines(text);
    std::size_t row = 0;
    while (row < lines.size() && lines[row].rfind("Pressure = ", 0) != 0) ++row;
    ASSERT_LT(row + 2, lines.size()) << text;
    EXPECT_EQ(lines[row - 1], "Temperature = 300 K, 26.85\xB0" "C");
    EXPECT_EQ(lines[row + 1].rfind("Volume fraction vapour = 0.938776", 0), 0u) << lines[row + 1];
    EXPECT_EQ(lines[row + 2].rfind("Zero function = ", 0), 0u);
    EXPECT_NE(text.find("\nLiquid-Vapour equilibrium is numerically analysed. Conversion depends on"
                        "\nthe chosen initial parameters. The trivial solution may regularly occur."
                        "\nYou may adjust the initiation until you reach a satisfying result."
                        "\n\nIteration number: 1 2 3"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
    EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
}

struct SplitCheckCase {
    const char* name;
    double VL, VV, Vbulk;
    const char* message;  // expected check line, or nullptr for none
};

TEST_F(LvequilTest, SplitChecksJudgeTheVolumeFraction)
{
    const SplitCheckCase cases[] = {
        {"inside the two-phase field", 40.0, 2000.0, 500.0, nullptr},
        {"phases at swapped slots", 2000.0, 40.0, 500.0,
         "\nWarning: reversed solution, volume fraction vapour = 0.938776\n"},
        {"bulk volume beyond the vapour's", 40.0, 2000.0, 5000.0,
         "\nNo solution: volume fraction is not a value between 0 and 1\n"},
        {"no bulk volume: the start fraction stays", 40.0, 2000.0, 0.0, "\nVolume fraction vapour = 0.5\n"},
    };
    for (const SplitCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSlots();
        fluid.VL = c.VL;
        fluid.VV = c.VV;
        double P = 3.0, Fvap = 0.5;
        Dialogue d("n\n");
        LiqVap_Equilibrium(RaoultFugacity, 12, kLiquid, kVapour, bulk, salts, c.Vbulk, 300.0, &P, &Fvap);
        const std::string text = d.Text();
        if (c.message)
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
        EXPECT_EQ(text.find("Warning: a phase"), std::string::npos) << text;
        ExpectNoNonFinite(text);
    }
}

TEST_F(LvequilTest, SplitSumCheckHasItsOwnText)
{
    double P = 3.0, Fvap = 0.5;
    Dialogue d("n\n");
    LiqVap_Equilibrium(HalfFugacity, 12, kLiquid, kVapour, bulk, salts, 500.0, 573.15, &P, &Fvap);
    const std::string text = d.Text();
    EXPECT_NE(text.find("\nTemperature = 573.15 K, 300\xB0" "C\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nNo solution: summation of a.s. fractions is not equal to 1\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------
// Restart dialogue.

TEST_F(LvequilTest, BubblePointRestartTakesNewValuesAndConvergesAgain)
{
    double T = 300.0, P = 3.0;
    Dialogue d("x\ny\n0.3\n0.6\n0.3\n0.7\n5\n1e-10\nn\n");
    BubbleDew_Point(RaoultFugacity, 1, 39, kLiquid, kVapour, bulk, salts, &T, &P, 2);
    const std::string text = d.Text();
    EXPECT_NEAR(P, 0.4 * 1.5 + 0.6 * 6.0, 1e-7);
    EXPECT_EQ(CountOf(text, "Result of Liquid-Vapour Equilibria Calculations"), 2);

    const std::size_t first = text.find("Number of iterations : ");
    ASSERT_NE(first, std::string::npos);
    const int n = std::stoi(text.substr(first + 23));
    const std::string dialogue =
        "\n\nDo you want to change the numerical approximation? (y/n) x\n"
        "\nPlease answer with 'y' or 'n'"
        "\n\nDo you want to change the numerical approximation? (y/n) y\n"
        "\n\tInitial vapour composition (amount-of-substance fractions):\n\n"
        "\tx(CO2) = 0.3\n"
        "\tx(CH4) = 0.6\n"
        "\nERROR: sum of fractions is not equal to 1 (the fractions typed sum to 0.9)\n"
        "\tx(CO2) = 0.3\n"
        "\tx(CH4) = 0.7\n"
        "\n\tNew Pressure Approach (in MPa) = 5\n"
        "\n\tNew Precision (default is 1e-12) = 1e-10\n"
        "\nIteration number:  " + std::to_string(n + 1) + " " + std::to_string(n + 2);
    EXPECT_NE(text.find(dialogue), std::string::npos) << text;
    EXPECT_GT(LastIterationCount(text), n + 1);
    ExpectNoNonFinite(text);
}

TEST_F(LvequilTest, TemperatureRestartIsTypedInCelsius)
{
    // A dew point asks the liquid; 25 degrees C go on from 298.15 K.
    double T = 300.0, P = 3.0;
    Dialogue d("y\n0.5\n0.5\n25\n1e-12\nn\n");
    BubbleDew_Point(RaoultFugacity, 0, 39, kLiquid, kVapour, bulk, salts, &T, &P, 1);
    const std::string text = d.Text();
    EXPECT_NE(text.find("\n\tInitial liquid composition (amount-of-substance fractions):\n\n"
                        "\tx(CO2) = 0.5\n\tx(CH4) = 0.5\n"
                        "\n\tNew Temperature Approach (in \xB0" "C) = 25\n"),
              std::string::npos)
        << text;
    const double dewP = 1.0 / (0.4 / 1.5 + 0.6 / 6.0);
    EXPECT_NEAR(T, fluid.b / (fluid.b / 300.0 + std::log(dewP / 3.0)), 1e-8);
}

struct SplitRestartCase {
    const char* name;
    const char* answers;
    const char* expected;
};

TEST_F(LvequilTest, SplitRestartAsksLiquidFractionAndPressure)
{
    const SplitRestartCase cases[] = {
        {"vapour fraction 0.3", "y\n0.5\n0.5\n0.3\n4\n1e-12\nn\n",
         "\n\tInitial liquid composition (amount-of-substance fractions):\n\n"
         "\tx(CO2) = 0.5\n\tx(CH4) = 0.5\n"
         "\n\tNew mass fraction of vapour (number between 0 and 1) = 0.3\n"
         "\n\tNew Pressure Approach (in MPa) = 4\n"
         "\n\tNew Precision (default is 1e-12) = 1e-12\n"
         "\nIteration number:  "},
        {"vapour fraction 0", "y\n0.5\n0.5\n0\n4\n1e-12\nn\n",
         "\n\tNew mass fraction of vapour (number between 0 and 1) = 0\n"
         "\nWarning: no vapour in the mass balance, vapour composition of the last step kept"
         "\n\tNew Pressure Approach (in MPa) = 4\n"},
    };
    const double F = (500.0 - fluid.VL) / (fluid.VV - fluid.VL);
    for (const SplitRestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSlots();
        double P = 3.0, Fvap = 0.5;
        Dialogue d(c.answers);
        LiqVap_Equilibrium(RaoultFugacity, 12, kLiquid, kVapour, bulk, salts, 500.0, 300.0, &P, &Fvap);
        const std::string text = d.Text();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "Result of Liquid-Vapour Equilibria Calculations"), 2);
        EXPECT_NEAR(Fvap, F * fluid.VV / 500.0, 1e-12);
        ExpectNoNonFinite(text);
    }
}

TEST_F(LvequilTest, EndOfInputInsideTheRestartDialogueEndsIt)
{
    const char* const cut[] = {"", "maybe\n", "y\n", "y\n0.3\n", "y\n0.3\n0.7\n", "y\n0.3\n0.7\n5\n"};
    for (const char* answers : cut) {
        SCOPED_TRACE(answers);
        double T = 300.0, P = 3.0;
        Dialogue d(answers);
        EXPECT_THROW(BubbleDew_Point(RaoultFugacity, 1, 39, kLiquid, kVapour, bulk, salts, &T, &P, 2),
                     Console::EndOfInput);
    }
    for (const char* answers : {"y\n0.5\n0.5\n", "y\n0.5\n0.5\n0.3\n4\n"}) {
        SCOPED_TRACE(answers);
        double P = 3.0, Fvap = 0.5;
        Dialogue d(answers);
        EXPECT_THROW(LiqVap_Equilibrium(RaoultFugacity, 12, kLiquid, kVapour, bulk, salts, 500.0, 300.0, &P, &Fvap),
                     Console::EndOfInput);
    }
}

// A fluid without any component has nothing to type at a restart: the dialogue goes
// straight on to the new start value instead of refusing an empty sum for ever.
TEST_F(LvequilTest, RestartWithoutComponentsAsksNoComposition)
{
    double none[10] = {0.0};
    double T = 300.0, P = 1.0;
    Dialogue d("y\n25\n1e-12\nn\n");
    BubbleDew_Point(HalfFugacity, 0, 39, kLiquid, kVapour, none, salts, &T, &P, 2);
    const std::string text = d.Text();
    EXPECT_NE(text.find("\n\tInitial vapour composition (amount-of-substance fractions):\n\n"
                        "\n\tNew Temperature Approach (in \xB0" "C) = 25\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nTemperature = 298.15 K, 25 \xB0" "C\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nWarning: phases have nearly equal compositions, possible trivial solution"),
              std::string::npos);
    EXPECT_EQ(T, 298.15);
}

// ---------------------------------------------------------------------------------
// Failed evaluations and degenerate iterates.

TEST_F(LvequilTest, VapourVolumeZeroIsReportedNotDividedBy)
{
    double P = 3.0, Fvap = 0.5;
    Dialogue d("n\n");
    LiqVap_Equilibrium(NoVapourVolume, 12, kLiquid, kVapour, bulk, salts, 500.0, 300.0, &P, &Fvap);
    const std::string text = d.Text();
    EXPECT_NE(text.find("\nWarning: a phase has no molar volume, volume fraction vapour not renewed"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nVolume fraction vapour = 0.5\n"), std::string::npos);
    EXPECT_EQ(Fvap, 0.5);
    EXPECT_EQ(Density[kVapour], 0.0);
    ExpectNoNonFinite(text);
}

// Below every triple point (10 K) the Raoult start pressure is 0, where the
// relative step does not exist and the secant stays; the bubble point of the
// fluid is then found from other starts: the closed form sum z_i Psat_i.
TEST_F(LvequilTest, BubblePointBelowEveryTriplePoint)
{
    double T = 10.0, P = 1.0;
    Dialogue d("n\n");
    BubbleDew_Point(RaoultFugacity, 1, 39, kLiquid, kVapour, bulk, salts, &T, &P, 2);
    const std::string text = d.Text();
    const double expected = bulk[kCO2] * Psat(kCO2, 10.0) + bulk[kCH4] * Psat(kCH4, 10.0);
    EXPECT_NEAR(P, expected, 1e-9 * expected) << text;
    EXPECT_TRUE(Lvequil::Solution_Found());
    EXPECT_EQ(text.find("No solution"), std::string::npos) << text;
    ExpectNoNonFinite(text);
}

// An iteration whose zero function is never a number never closes in on a point:
// it ends without a table after 1000 steps, as a secant that has stalled, long
// before its budget of 10000; the last iterate is still handed back, and the call
// has found no solution.
TEST_F(LvequilTest, StalledIterationEndsSilently)
{
    double T = 300.0, P = 3.0;
    Dialogue d("");
    BubbleDew_Point(NaNFugacity, 1, 39, kLiquid, kVapour, bulk, salts, &T, &P, 2);
    const std::string text = d.Text();
    const std::string tail = " 999 1000";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.find("Result of"), std::string::npos);
    EXPECT_NE(P, 3.0);
    EXPECT_FALSE(Lvequil::Solution_Found());
    EXPECT_EQ(Molar_Volume[kLiquid], 40.0);
}

// A pressure typed near the largest double has no value in bar: the table shows
// 0 there rather than a non-finite number.
TEST_F(LvequilTest, PressureBeyondBarsIsShownWithoutInfinity)
{
    double T = 300.0, P = 1e308;
    Dialogue d("n\n");
    BubbleDew_Point(HalfFugacity, 0, 39, kLiquid, kVapour, bulk, salts, &T, &P, 2);
    const std::string text = d.Text();
    EXPECT_NE(text.find("\nPressure = 1e+308 MPa, 0 bar\n"), std::string::npos) << text;
    ExpectNoNonFinite(text);
    EXPECT_EQ(P, 1e308);
}

TEST_F(LvequilTest, UnknownMethodChangesNothing)
{
    double T = 300.0, P = 3.0;
    Dialogue d("");
    BubbleDew_Point(RaoultFugacity, 2, 39, kLiquid, kVapour, bulk, salts, &T, &P, 2);
    EXPECT_EQ(d.Text(), "");
    EXPECT_EQ(T, 300.0);
    EXPECT_EQ(P, 3.0);
}

}  // namespace
