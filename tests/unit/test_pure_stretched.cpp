// Stretched liquids and the stable root of the pure-fluid programs.
//
// A liquid under tension (negative pressure) is a state of the fluid as long as
// it lies on the liquid branch of its isotherm; its fugacity is positive. The
// fugacities are checked against the isothermal integral
//     R T ln(f2 / f1) = integral of V dP = P2 V2 - P1 V1 - integral of P dV
// from a state at positive pressure on the same branch, the last integral by
// Simpson's rule on the equation's own pressure.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SPAN.h"
#include "Equation_of_state/FRIEND.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "tests/support/console_capture.h"

namespace {

struct Fluid {
    const char* name;
    Gas* record;
    double R;   // the equation's own gas constant, J/(mol K)
    double (*pressure)(double TK, double Vcm);
    void (*fugacity)(int phase, double TK, double PMPa, double Vcm);
    double TK;
    double V1;   // liquid at positive pressure
    double V2;   // the same liquid stretched to a negative pressure
};

double IntegralOfPdV(double (*P)(double, double), double TK, double a, double b)
{
    const int n = 2000;   // even
    const double h = (b - a) / n;
    double sum = P(TK, a) + P(TK, b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * P(TK, a + i * h);
    return sum * h / 3.0;
}

class StretchedLiquid : public ::testing::TestWithParam<Fluid> {};

TEST_P(StretchedLiquid, FugacityIsTheIsothermalIntegralFromAPositivePressure)
{
    const Fluid& c = GetParam();
    const double P1 = c.pressure(c.TK, c.V1);
    const double P2 = c.pressure(c.TK, c.V2);
    ASSERT_GT(P1, 0.0);
    ASSERT_LT(P2, 0.0);
    // Mechanically stable all the way: the pressure falls as the volume grows.
    for (double V = c.V1; V < c.V2; V += (c.V2 - c.V1) / 50.0)
        ASSERT_LT(c.pressure(c.TK, V * 1.0001), c.pressure(c.TK, V)) << V;

    c.fugacity(3, c.TK, P1, c.V1);
    const double f1 = c.record->Fugacity[3];
    c.fugacity(4, c.TK, P2, c.V2);
    const double f2 = c.record->Fugacity[4];
    ASSERT_GT(f1, 0.0);
    ASSERT_GT(f2, 0.0);
    EXPECT_NEAR(c.record->Coefficient[4], f2 / P2, 1e-12 * std::fabs(f2 / P2));

    // MPa cm3 = J.
    const double VdP = P2 * c.V2 - P1 * c.V1 - IntegralOfPdV(c.pressure, c.TK, c.V1, c.V2);
    EXPECT_NEAR(std::log(f2 / f1), VdP / (c.R * c.TK), 1e-7) << c.name;
}

// Liquid water at 25 C from 18.05 cm3/mol (about 4 MPa) to 18.2 (about -17 MPa);
// liquid NH3 at 0 C from 26.5 to 30 cm3/mol (-49 MPa); liquid ethane at
// -100 C, from 50 cm3/mol to 56; liquid methane (Angus 1978) at 120 K from 38
// cm3/mol (12 MPa) to 42 (-18 MPa); liquid nitrogen (Angus 1979) at 90 K from
// 36 cm3/mol (10 MPa) to 41 (-10 MPa).
INSTANTIATE_TEST_SUITE_P(
    Equations, StretchedLiquid,
    ::testing::Values(Fluid{"water", &H2O, 8.31451, Pressure_Haar84, Fugacity_Haar84, 298.15, 18.05, 18.2},
                      Fluid{"ammonia", &NH3, 8.31451, Pressure_Haar78, Fugacity_Haar78, 273.15, 26.5, 30.0},
                      Fluid{"ethane", &C2H6, 8.31451, Pressure_Friend, Fugacity_Friend, 173.15, 50.0, 56.0},
                      Fluid{"methane_Angus", &CH4, 8.3143, Pressure_Angus78, Fugacity_Angus78, 120.0, 38.0, 42.0},
                      Fluid{"nitrogen_Angus", &N2, 8.31434, Pressure_Angus79, Fugacity_Angus79, 90.0, 36.0, 41.0}),
    [](const ::testing::TestParamInfo<Fluid>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the stable root first

Pure::Program Didad18Program()
{
    return Pure::Program{&Pure::Row_Of(Pure::Didad18),
                         {.Volume = Volume_Span, .Pressure = Pressure_Span, .Fugacity = Fugacity_Span}};
}

Pure::Program Dazaz14Program()
{
    return Pure::Program{&Pure::Row_Of(Pure::Dazaz14),
                         {.Volume = Volume_Haar84, .Pressure = Pressure_Haar84, .Fugacity = Fugacity_Haar84}};
}

// The first volume printed by procedure (1) at T (C) and P (MPa).
double FirstVolume(const Pure::Program& program, double celsius, double PMPa)
{
    std::string out;
    {
        Dialogue d("1\nn\n" + std::to_string(celsius) + "\n" + std::to_string(PMPa) + "\n");
        Pure::Run(program);
        out = d.Text();
    }
    const std::string label = "Calculated Molar Volume = ";
    const std::size_t at = out.find(label);
    if (at == std::string::npos) return 0.0;
    return std::atof(out.c_str() + at + label.size());
}

TEST(PureStableRoot, LiquidWaterAt25CAndOneBarComesFirst)
{
    // Known density of liquid water at 25 C and 0.1 MPa: 0.99705 g/cc.
    const double V = FirstVolume(Dazaz14Program(), 25.0, 0.1);
    EXPECT_NEAR(H2O.Mole_Weight / V, 0.99705, 5e-5);
}

TEST(PureStableRoot, TheSideOfTheVapourPressureDecides)
{
    // CO2 at 20 C boils at 5.7291 MPa (Span and Wagner's table): above it the
    // liquid (about 0.78 g/cc) is stable, below it the vapour (about 0.19 g/cc).
    const Pure::Program co2 = Didad18Program();
    EXPECT_GT(CO2.Mole_Weight / FirstVolume(co2, 20.0, 6.0), 0.7);
    EXPECT_LT(CO2.Mole_Weight / FirstVolume(co2, 20.0, 5.5), 0.3);
}

// The transcript of one run of the program on the answers.
std::string Transcript(const Pure::Program& program, const std::string& answers)
{
    Dialogue d(answers);
    Pure::Run(program);
    return d.Text();
}

// Every listing of two roots puts the stable one first, as procedure (1)
// does: the side of CO2's vapour pressure at 20 C (5.7291 MPa) decides, and
// 1 takes the root listed first.
TEST(PureStableRoot, ListedFirstInTheFugacityChoice)
{
    const Pure::Program co2 = Didad18Program();
    for (const double P : {6.0, 5.5}) {
        const std::string t = Transcript(co2, "4\n1\n20\n" + std::to_string(P) + "\n1\n");
        const std::size_t at = t.find("\t1. ");
        ASSERT_NE(at, std::string::npos) << t;
        const double first = std::atof(t.c_str() + at + 4);
        EXPECT_EQ(first, FirstVolume(co2, 20.0, P)) << t;
        if (P > 5.7291)
            EXPECT_GT(CO2.Mole_Weight / first, 0.7) << t;
        else
            EXPECT_LT(CO2.Mole_Weight / first, 0.3) << t;
    }
}

// At or below 0 MPa no volume is offered, a liquid under tension neither
// (water at 25 C has one on its equation down to about -150 MPa); a negative
// pressure given at a typed volume of the liquid is named as tension.
TEST(PureStableRoot, NoLiquidUnderTensionOffered)
{
    const Pure::Program water = Dazaz14Program();
    for (const char* P : {"0", "-10", "-1e-300"}) {
        const std::string t = Transcript(water, std::string("1\nn\n25\n") + P + "\n");
        EXPECT_NE(t.find("Calculated Molar Volume = \nWarning: no volume found, the volume search offers no root"
                         " at a pressure of 0 MPa or below"),
                  std::string::npos)
            << t;
    }
    ASSERT_LT(Pressure_Haar84(298.15, 18.2), 0.0);
    const std::string p = Transcript(water, "2\nn\n25\n18.2\n");
    EXPECT_NE(p.find(" bar)\nWarning: negative pressure, a liquid under tension (metastable), no stable state"),
              std::string::npos)
        << p;
    const std::string f = Transcript(water, "4\n2\n25\n18.2\n");
    EXPECT_NE(f.find(" bar)\nWarning: negative pressure, a liquid under tension"), std::string::npos) << f;
}

// Above the critical temperature of the equation (Span and Wagner: 304.1282 K,
// 30.9782 C) the homogenisation at a given temperature has no solution and
// says why; just below it the engine finds the saturation point.
TEST(PureStableRoot, NoHomogenisationAboveTheCriticalTemperature)
{
    const Pure::Program co2 = Didad18Program();
    for (const char* T : {"31.1", "32", "500"}) {
        const std::string t = Transcript(co2, std::string("5\n0\n") + T + "\n1\nn\n");
        EXPECT_NE(t.find("Homogenisation conditions:\n\nNo solution: the temperature lies above the critical"
                         " temperature of the model, the fluid has one phase only\n"),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("Ph = "), std::string::npos) << t;
    }
    const std::string below = Transcript(co2, "5\n0\n30\n1\nn\n");
    EXPECT_EQ(below.find("No solution"), std::string::npos) << below;
    EXPECT_NE(below.find("Ph = 7.21"), std::string::npos) << below;
}

}  // namespace
