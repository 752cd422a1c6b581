#include "Equation_of_state/LEE.h"
#include "Equation_of_state/LEE_MODEL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/REDLICH.h"
#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"
#include "tests/support/lee_kesler_reference.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;
using namespace LeeKeslerTest;

// The critical points of the two fluids, solved: their critical isotherms'
// inflections (dP/dV = d2P/dV2 = 0) lie at Tr 0.999999715737 (simple) and
// 0.999999924499 (reference), from an independent solution of the published
// correlation in 50 digits. A fluid of one gas has two phases up to the end
// of the loop of the fluid whose own transition its coexistence becomes
// next to the critical point: the reference fluid's above an acentric factor
// of 0.192868 (0.4848365 wRef, from the same independent solution: where
// the two loops stop overlapping, at Tr 0.9955228, the liquid-vapour
// difference of ln phi on the overlap changes sign there), the simple
// fluid's below it (CH4, H2S, and H2 with its negative acentric factor).
TEST(LeeKeslerOneGas, CriticalTemperatureWhereTheLoopsEnd)
{
    EXPECT_NEAR(LeeKesler::CriticalReducedTemperature(0), 0.999999715737, 1e-11);
    EXPECT_NEAR(LeeKesler::CriticalReducedTemperature(1), 0.999999924499, 1e-11);
    struct Case { int gas; double Tc, Tr; };
    const Case cases[] = {{0, 647.3, 0.999999924499},  {1, 304.2, 0.999999924499}, {6, 405.6, 0.999999924499},
                          {2, 190.6, 0.999999715737},  {5, 373.2, 0.999999715737}, {7, 33.2, 0.999999715737}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        Composition x = Mix({{c.gas, 1.0}});
        EXPECT_NEAR(Critical_Temperature_Lee(x.data()), c.Tc * c.Tr, 1e-11 * c.Tc);
    }
    // The pseudo-critical fluids of CO2-CH4 on either side of the crossover:
    // acentric factors 0.19462 and 0.19028.
    Composition above = Mix({{1, 0.86}, {2, 0.14}}), below = Mix({{1, 0.84}, {2, 0.16}});
    EXPECT_NEAR(Critical_Temperature_Lee(above.data()) / LeeKesler::TcMix, 0.999999924499, 1e-11);
    EXPECT_NEAR(Critical_Temperature_Lee(below.data()) / LeeKesler::TcMix, 0.999999715737, 1e-11);
}

// The saturation of a fluid of one gas against an independent solution in 40
// digits of the published correlation, which lists every equal-fugacity pair
// (the liquid each fluid on its denser root, the vapour each on its lighter
// root) and follows them in temperature. Well below the critical point one
// pair holds, both fluids changing phase across it (CO2 at 20 C). Next to it
// each fluid also has its own transition outside the other's loop; the pair
// of both fluids lasts up to 29.35 C for CO2, alongside the two others (at
// 28 C, 6.78953 and 6.94644 MPa, the answers of a bubble and a dew point
// before), then ends at the simple fluid's liquid spinodal, and the
// coexistence goes on below it as the reference fluid's transition (30 and
// 31.0486 C; the simple fluid's, 7.227538 and 7.379795 MPa, does not connect
// to it). For CH4 the pair of both fluids ends at the reference fluid's
// vapour spinodal near -88 C, and the coexistence goes on as the simple
// fluid's transition (-83.59 and -82.56 C; the reference fluid's, 4.393965
// and 4.597926 MPa with volumes 1 % apart, is no coexistence).
TEST(LeeKeslerOneGas, SaturationAgainstAnIndependentSolution)
{
    struct Case { int gas; double celsius; double P, liquid, vapour; };
    const Case cases[] = {{1, 20.0, 5.667487317, 56.0501876, 230.856819},
                          {1, 28.0, 6.857294007, 66.5211736, 151.997488},
                          {1, 30.0, 7.167790311, 100.754759, 132.985082},
                          {1, 31.0486, 7.379718249, 93.5674236, 94.862289},
                          {2, -83.59, 4.450758853, 76.4798214, 136.028843},
                          {2, -82.56, 4.598540088, 96.6633808, 102.895873},
                          {7, -250.0, 0.2093554556, 27.9767248, 801.508798},
                          {7, -240.5, 1.176306655, 45.6244539, 144.398958}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gas) + " at " + std::to_string(c.celsius) + " C");
        Composition x = Mix({{c.gas, 1.0}});
        Lee_Saturation s;
        ASSERT_EQ(Saturation_Lee(x.data(), c.celsius + 273.15, &s), Lee_Saturation_Kind::found);
        EXPECT_NEAR(s.PMPa, c.P, 1e-9 * c.P);
        EXPECT_NEAR(s.liquid, c.liquid, 1e-7 * c.liquid);
        EXPECT_NEAR(s.vapour, c.vapour, 1e-7 * c.vapour);
        EXPECT_NEAR(s.fLiquid, s.fVapour, 1e-12 * s.fVapour);
    }
}

// Between -244.83 and -240.95 C the model's H2 has no pair of equal
// fugacities: the difference of ln phi of its liquid and its vapour stays
// positive until its vapour branch ends (the reference fluid's vapour
// spinodal, 0.683372 MPa at -244 C, 264.34 cc/mol, where the vapour's molar
// volume already rises with the pressure), then jumps below 0. No vapour
// pressure is given there, and the nearest pair shows its unequal fugacities.
TEST(LeeKeslerOneGas, HydrogenHasNoPairBetweenItsTwoStretches)
{
    Composition h2 = Mix({{7, 1.0}});
    for (double celsius : {-244.0, -243.0, -241.0}) {
        SCOPED_TRACE(celsius);
        Lee_Saturation s;
        EXPECT_EQ(Saturation_Lee(h2.data(), celsius + 273.15, &s), Lee_Saturation_Kind::noEquilibrium);
        EXPECT_GT(std::fabs(s.fLiquid / s.fVapour - 1.0), 1e-4);
        EXPECT_LT(s.liquid, s.vapour);
    }
    Lee_Saturation s;
    EXPECT_EQ(Saturation_Lee(h2.data(), -244.0 + 273.15, &s), Lee_Saturation_Kind::noEquilibrium);
    EXPECT_NEAR(s.PMPa, 0.683372, 1e-6);
}

// Two phases at every temperature below the switch, down to a billionth of a
// kelvin from it, for every gas; the critical point itself and above, one.
// 8.72e-5 K below it for C2H6 and 1.066e-4 K for H2S the simple fluid's small
// loop passes the reference fluid's, and the coexistence runs through a
// stretch's end, its fugacities equal to 1e-12 (the independent solution
// has no pair of their kind there, only the reference fluid's own).
TEST(LeeKeslerOneGas, TwoPhasesUpToTheSwitch)
{
    for (int gas = 0; gas < 10; gas++) {
        Composition x = Mix({{gas, 1.0}});
        const double Tswitch = Critical_Temperature_Lee(x.data()) * (1.0 - 1e-9);
        for (double below : {1e-9, 1e-7, 1e-5, 8.72e-5, 1.066e-4, 1e-3, 0.1, 0.5}) {
            SCOPED_TRACE("gas " + std::to_string(gas) + ", " + std::to_string(below) + " K below");
            Lee_Saturation s;
            EXPECT_TRUE(Two_Phases_Lee(x.data(), Tswitch - below));
            ASSERT_EQ(Saturation_Lee(x.data(), Tswitch - below, &s), Lee_Saturation_Kind::found);
            EXPECT_LT(s.liquid, s.vapour);
        }
        EXPECT_FALSE(Two_Phases_Lee(x.data(), Tswitch));
        EXPECT_EQ(Saturation_Lee(x.data(), Tswitch, nullptr), Lee_Saturation_Kind::above);
        EXPECT_EQ(Saturation_Lee(x.data(), Tswitch + 1.0, nullptr), Lee_Saturation_Kind::above);
    }
}

// The temperature of a vapour pressure, against the independent solution at
// that temperature (CO2 at 14.833549512 C: 5 MPa, 52.8773643 / 281.388102
// cc/mol; H2 at -240.867834075 C: 1.1 MPa, 42.6596686 / 171.936308 cc/mol).
// Above the vapour pressure at the critical point (7.380006 MPa for CO2) the
// fluid has one phase; below the one at the triple point no temperature is
// sought; in H2's stretch without a pair, the nearest pair, unsolved.
TEST(LeeKeslerOneGas, TemperatureOfAVapourPressure)
{
    Composition co2 = Mix({{1, 1.0}}), h2 = Mix({{7, 1.0}});
    Lee_Saturation s;
    ASSERT_EQ(Saturation_Temperature_Lee(co2.data(), 5.0, 216.58, &s), Lee_Saturation_Kind::found);
    EXPECT_NEAR(s.TK, 14.833549512 + 273.15, 1e-7);
    EXPECT_NEAR(s.liquid, 52.8773643, 1e-6);
    EXPECT_NEAR(s.vapour, 281.388102, 1e-5);
    ASSERT_EQ(Saturation_Temperature_Lee(h2.data(), 1.1, 13.95, &s), Lee_Saturation_Kind::found);
    EXPECT_NEAR(s.TK, -240.867834075 + 273.15, 1e-8);
    EXPECT_NEAR(s.liquid, 42.6596686, 1e-6);
    EXPECT_NEAR(s.vapour, 171.936308, 1e-5);
    EXPECT_EQ(Saturation_Temperature_Lee(co2.data(), 7.40131, 216.58, &s), Lee_Saturation_Kind::above);
    EXPECT_EQ(Saturation_Temperature_Lee(co2.data(), 0.5, 216.58, &s), Lee_Saturation_Kind::unresolved);
    EXPECT_EQ(Saturation_Temperature_Lee(h2.data(), 0.8, 13.95, &s), Lee_Saturation_Kind::noEquilibrium);
    EXPECT_GT(std::fabs(s.fLiquid / s.fVapour - 1.0), 1e-4);
}

// The pressure-given path finds the coexistence itself, against the same
// independent solution: CO2 at 6.95967 MPa on the pair of both fluids at
// 28.6218439044 C (the simple fluid's transition, 65.0488 / 99.4443 cc/mol
// at 28.096 C, is no coexistence), H2O at 22.04938 MPa on the reference
// fluid's transition at 374.1477756794 C, CH4 on the simple fluid's; each
// the very pair the temperature path gives there. N2's coexistence jumps at
// -149.7013 C from the pair of both fluids, ending at the reference fluid's
// vapour spinodal (2.94064 MPa), to the simple fluid's transition (2.95444
// MPa): no temperature has a vapour pressure in between.
TEST(LeeKeslerOneGas, PressureGivenPathFindsTheCoexistence)
{
    struct Case { int gas; double PMPa, Tlow, celsius, liquid, vapour; };
    const Case cases[] = {{1, 6.95967, 216.58, 28.6218439044, 68.4689730, 144.508214},
                          {0, 22.04938, 273.16, 374.1477756794, 63.2856458, 64.5005896},
                          {2, 4.45075885253, 90.7, -83.59, 76.4798214, 136.028843}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        Composition x = Mix({{c.gas, 1.0}});
        Lee_Saturation s, t;
        ASSERT_EQ(Saturation_Temperature_Lee(x.data(), c.PMPa, c.Tlow, &s), Lee_Saturation_Kind::found);
        EXPECT_NEAR(s.TK, c.celsius + 273.15, 1e-8 * s.TK);
        EXPECT_NEAR(s.liquid, c.liquid, 1e-6 * c.liquid);
        EXPECT_NEAR(s.vapour, c.vapour, 1e-6 * c.vapour);
        ASSERT_EQ(Saturation_Lee(x.data(), s.TK, &t), Lee_Saturation_Kind::found);
        EXPECT_NEAR(t.PMPa, c.PMPa, 1e-9 * c.PMPa);
        EXPECT_EQ(t.liquid, s.liquid);
    }
    Composition n2 = Mix({{3, 1.0}});
    Lee_Saturation s;
    EXPECT_EQ(Saturation_Temperature_Lee(n2.data(), 2.947, 63.15, &s), Lee_Saturation_Kind::overCurve);
}

}  // namespace
