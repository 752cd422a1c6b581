// Homogenisation of the pure fluids of the Helmholtz-equation programs (Didad18
// CO2, Didad19 CH4, Didad20 C2H6, Didad22 N2) through the liquid-vapour engine and
// the pure-fluid frame's fugacity function. For one component the homogenisation
// pressure at a given temperature, and the temperature at a given pressure, are
// the equation's own saturation point: equal fugacity of its liquid and vapour
// roots. The test finds that point without the engine and without the frame's
// root search: it locates the two spinodals of the isotherm by a scan of the
// equation's pressure over the volume, takes the liquid and vapour roots by
// bisection on their branches and bisects the pressure on ln phi(liquid) -
// ln phi(vapour).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/HAAR78.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"
#include "Tavins/Frames/PURE_FRAME.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/console_capture.h"
#include "tests/support/saturation.h"

namespace {

using SaturationTest::Homogenise;
using SaturationTest::Homogenisation;

struct Equation {
    const char* program;
    Pure::Id id;
    double (*volume)(double first, double TK, double PMPa);
    double (*pressure)(double TK, double Vcm);
    double (*temperature)(double first, double PMPa, double Vcm);
    void (*fugacity)(int phase, double TK, double PMPa, double Vcm);
    Gas* gas;
    int gasCode;
    double Vc;             // cm3/mol, critical molar volume of the equation
    double Ttriple, Tcrit; // K, of the equation
};

const Equation equations[] = {
    {"Didad18", Pure::Didad18, Volume_Span, Pressure_Span, Temperature_Span, Fugacity_Span, &CO2, 1,
     44.0098 / 0.4676, 216.592, 304.1282},
    {"Didad19", Pure::Didad19, Volume_Setzmann, Pressure_Setzmann, Temperature_Setzmann,
     Fugacity_Setzmann, &CH4, 2, 16.043 / 0.16266, 90.6941, 190.564},
    {"Didad20", Pure::Didad20, Volume_Friend, Pressure_Friend, Temperature_Friend, Fugacity_Friend,
     &C2H6, 4, 145.56, 90.352, 305.33},
    {"Didad22", Pure::Didad22, Volume_Jacobsen, Pressure_Jacobsen, Temperature_Jacobsen,
     Fugacity_Jacobsen, &N2, 3, 89.47, 63.148, 126.193},
};

void Select(const Equation& eq)
{
    Pure::Model m;
    m.Volume = eq.volume;
    m.Pressure = eq.pressure;
    m.Temperature = eq.temperature;
    m.Fugacity = eq.fugacity;
    Pure::Select(Pure::Program{&Pure::Row_Of(eq.id), m});
}

double VapourPressure(const Equation& eq, double TK)
{
    const SaturationTest::Isotherm isotherm(
        [&eq, TK](double V) { return eq.pressure(TK, V); },
        [&eq, TK](double P, double V) {
            eq.gas->Coefficient[0] = 0.0;
            eq.fugacity(0, TK, P, V);
            return SaturationTest::StoredLnPhi(*eq.gas);
        },
        0.28 * eq.Vc);
    return isotherm.VapourPressure(TK);
}

// Temperatures from 1 K above the triple point to 1 K below the critical point.
std::vector<double> Temperatures(const Equation& eq)
{
    const double lo = eq.Ttriple + 1.0, hi = eq.Tcrit - 1.0;
    std::vector<double> T;
    for (double f : {0.0, 0.25, 0.5, 0.75, 0.9, 1.0}) T.push_back(lo + f * (hi - lo));
    return T;
}

void ExpectSolution(const Homogenisation& h)
{
    EXPECT_TRUE(h.solved) << h.text;
    EXPECT_EQ(h.text.find("No solution"), std::string::npos) << h.text;
    EXPECT_EQ(h.text.find("Warning"), std::string::npos) << h.text;
}

class HomogenisationPure : public ::testing::TestWithParam<Equation> {};

// The pressure at a given temperature, homogenising into the liquid (bubble point)
// and into the vapour (dew point); then the temperature at that pressure, from a
// first approach 5 K off, again into the liquid and into the vapour.
TEST_P(HomogenisationPure, IsTheEquationsOwnSaturationPoint)
{
    const Equation& eq = GetParam();
    Select(eq);
    for (double T : Temperatures(eq)) {
        SCOPED_TRACE(testing::Message() << eq.program << " at " << T << " K");
        const double Psat = VapourPressure(eq, T);
        ASSERT_GT(Psat, 0.0);
        double bulk[10] = {0.0};
        bulk[eq.gasCode] = 1.0;
        for (int mode : {2, 1}) {
            const Homogenisation h = Homogenise(Pure::Volume_Fugacity, 56, bulk, 1, T, 0.0, mode);
            EXPECT_NEAR(h.PMPa, Psat, 1e-6 * Psat) << "mode " << mode;
            EXPECT_EQ(h.TK, T);
            ExpectSolution(h);
            // Both phases at their roots: equal fugacity, the liquid denser.
            EXPECT_NEAR(eq.gas->Fugacity[2], eq.gas->Fugacity[1], 1e-6 * eq.gas->Fugacity[1]);
            EXPECT_LT(Molar_Volume[2], Molar_Volume[1]);
        }
        for (int mode : {2, 1})
            for (double offset : {-5.0, 5.0}) {
                const Homogenisation h =
                    Homogenise(Pure::Volume_Fugacity, 56, bulk, 0, T + offset, Psat, mode);
                EXPECT_NEAR(h.TK, T, 1e-6 * T)
                    << "mode " << mode << ", first approach " << T + offset << " K";
                EXPECT_EQ(h.PMPa, Psat);
                ExpectSolution(h);
            }
    }
}

// The temperature at a given pressure, homogenising into the vapour, from first
// approaches well below the saturation temperature, where the start K-factors
// send the first secant step below the range of the equation (to tens of kelvin,
// where it has no volume) and the search once stopped there.
TEST(HomogenisationPureFarStart, DewTemperatureFromAFirstApproachBelow)
{
    struct Case {
        int equation;
        double PMPa, firstK;
    };
    // The programs' heat capacities, by which the frame refuses the thermally
    // unstable roots that the equations give far below their range.
    double (*const cv[])(double, double) = {Cv_Span, Cv_Setzmann, Cv_Friend, Cv_Jacobsen};
    const Case cases[] = {
        {0, 3.0, 233.15},   // CO2 at 3 MPa from -40 C (saturation near -5.5 C)
        {0, 5.0, 253.15},   // CO2 at 5 MPa from -20 C (near 14.3 C)
        {1, 3.0, 123.15},   // CH4 at 3 MPa from -150 C (near -95.9 C)
        {2, 3.0, 193.15},   // C2H6 at 3 MPa from -80 C (near 12 C)
    };
    for (const Case& c : cases) {
        const Equation& eq = equations[c.equation];
        SCOPED_TRACE(testing::Message() << eq.program << " at " << c.PMPa << " MPa from " << c.firstK << " K");
        Pure::Model m;
        m.Volume = eq.volume;
        m.Pressure = eq.pressure;
        m.Temperature = eq.temperature;
        m.Fugacity = eq.fugacity;
        m.Cv = cv[c.equation];
        // The equation's saturation temperature at PMPa, by bisection on its own
        // vapour pressure.
        double lo = eq.Ttriple + 1.0, hi = eq.Tcrit - 1.0;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            (VapourPressure(eq, mid) < c.PMPa ? lo : hi) = mid;
        }
        const double Tsat = 0.5 * (lo + hi);
        double bulk[10] = {0.0};
        bulk[eq.gasCode] = 1.0;
        Pure::Select(Pure::Program{&Pure::Row_Of(eq.id), m});
        const Homogenisation h = Homogenise(Pure::Volume_Fugacity, 56, bulk, 0, c.firstK, c.PMPa, 1);
        EXPECT_NEAR(h.TK, Tsat, 1e-6 * Tsat);
        ExpectSolution(h);
    }
}

// At the triple point as the programs print it (CO2 -56.558 C, typed and
// converted back to kelvin a little below the curve's 216.592 K) the start
// pressure is the triple-point pressure, and the search ends at the equation's
// vapour pressure there; 43.4 K below it (-100 C) the liquid is metastable and
// the engine ends at the equation's metastable vapour pressure. Both are checked
// against the equal-fugacity pressure of the isotherm's two branches.
TEST(HomogenisationPureTriple, AtAndBelowTheTriplePoint)
{
    const Equation& eq = equations[0];
    Select(eq);
    for (double celsius : {-56.558, -100.0}) {
        const double T = celsius + 273.15;
        SCOPED_TRACE(testing::Message() << eq.program << " at " << celsius << " C");
        const double Psat = VapourPressure(eq, T);
        ASSERT_GT(Psat, 0.0);
        double bulk[10] = {0.0};
        bulk[eq.gasCode] = 1.0;
        for (int mode : {2, 1}) {
            const Homogenisation h = Homogenise(Pure::Volume_Fugacity, 56, bulk, 1, T, 0.0, mode);
            EXPECT_NEAR(h.PMPa, Psat, 1e-6 * Psat) << "mode " << mode;
            ExpectSolution(h);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, HomogenisationPure, ::testing::ValuesIn(equations),
                         [](const ::testing::TestParamInfo<Equation>& info) {
                             return std::string(info.param.program);
                         });

}  // namespace
