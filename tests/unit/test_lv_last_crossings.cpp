// Bubble and dew points with the pressure given, from first temperatures far
// from the point: above the critical end of the curve, above the critical points
// of every gas of the fluid, and on the side of the curve where its pressure
// first moves away from the given one. Each point is checked on the model's own
// equal fugacities (Newton's method of tests/support/lv_substitution.h, or
// where it does not converge the successive substitution, from the engine's
// phases at its temperature gives back the pressure) and against the
// temperature the model's curve has there to the printed digits.
#include "Thermodynamic_model/LVEQUIL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "Globals/NUMDEF.h"
#include "tests/support/engine_programs.h"
#include "tests/support/lv_substitution.h"
#include "tests/support/mixture_models.h"

namespace {

using MixtureTest::Composition;
using MixtureTest::Mix;
using namespace LvSubstitution;
using namespace EnginePrograms;

// The curves' crossings of the pressure reached from first temperatures far
// from them: CO2-N2 0.9/0.1, whose bubble curve has its pressure minimum near
// 215 K and ends near 296 K below 10.856 MPa, crosses 10.856 MPa only far below,
// past the minimum; CO2-CH4 0.8/0.2, whose bubble curve rises to 8.3908 MPa at
// 287 K and ends at 287.7 K, crosses 8.3829 MPa twice, and the crossing nearest
// to a first temperature above the curve's end lies between its maximum and
// its end; CH4-C2H6 0.7/0.3 from first temperatures above the critical points
// of both gases, where the curves end 250 K and more below.
TEST(LvLastCrossings, PressureGivenFromEveryFirstTemperature)
{
    const Composition co2n2 = Mix({{1, 0.9}, {3, 0.1}});
    const Composition co2ch4 = Mix({{1, 0.8}, {2, 0.2}});
    const Composition ch4c2h6 = Mix({{2, 0.7}, {4, 0.3}});
    const Crossing cases[] = {
        {&kPeng, co2n2, kBubble, 10.856, {-1.0, 29.0, 50.0, 150.0, 350.0}, 148.559},
        {&kSoave, co2n2, kBubble, 10.856, {29.0, 50.0, 350.0}, 144.059},
        {&kSoave, co2ch4, kBubble, 8.3829, {20.0, 50.0, 350.0}, 287.607},
        {&kSoave, co2ch4, kBubble, 8.3829, {-45.0, -10.0}, 286.332},
        {&kPeng, ch4c2h6, kBubble, 1.0, {150.0, 250.0}, 156.607},
        {&kPeng, ch4c2h6, kDew, 1.0, {150.0, 250.0}, 206.358},
        {&kSoave, ch4c2h6, kDew, 4.0, {250.0}, 240.187},
    };
    for (const Crossing& k : cases) ExpectCrossing(k);
}

// Duan 1992 H2O-CH4 0.95/0.05, whose bubble curve lies at 1.5 to 6 GPa from 40
// to 135 C, has no point from 150 to 250 C, and falls from 200 MPa at 30 C
// through 3 MPa at 22.8 C to 0.02 MPa at 10 C: from first temperatures above
// 100 C the walks along the curve creep over its wanderings at gigapascals; the
// crossing lies below the wall of the curve. H2O-CH4 0.9/0.1 has no point that
// the substitution from the engine's start finds from 40 to 270 C, but 0.98 MPa
// at 20 C, from which the curve is followed up the wall to 8, 15 and 30 MPa
// within 3 K.
TEST(LvLastCrossings, BubblePointBelowAWallOfTheCurve)
{
    const Composition z = Mix({{0, 0.95}, {2, 0.05}});
    const Crossing cases[] = {
        {&kDuan92, z, kBubble, 1.0, {350.0}, 294.430},
        {&kDuan92, z, kBubble, 3.0, {50.0, 150.0}, 295.970},
        {&kDuan92, z, kBubble, 30.0, {250.0}, 299.320},
        {&kDuan92, Mix({{0, 0.9}, {2, 0.1}}), kBubble, 3.0, {250.0}, 294.405},
        {&kDuan92, Mix({{0, 0.9}, {2, 0.1}}), kBubble, 8.0, {250.0}, 295.749},
        {&kDuan92, Mix({{0, 0.9}, {2, 0.1}}), kBubble, 15.0, {250.0}, 296.574},
        {&kDuan92, Mix({{0, 0.9}, {2, 0.1}}), kBubble, 30.0, {250.0}, 297.432},
    };
    for (const Crossing& k : cases) ExpectCrossing(k);
}

// Kerrick-Jacobs H2O-CO2 0.9/0.1, whose bubble curve has no point that the
// searches find within half the first temperature of -50, 0 or 50 C and
// crosses 150 MPa at 334.17 C, where it has more than one pressure (the
// temperature-given search there reaches another): the secant's point, a split
// of two distinct phases on the model's equal fugacities, is the crossing.
TEST(LvLastCrossings, CrossingOfACurveWithNoPointNearTheFirstTemperature)
{
    const Crossing k{&kKerrick, Mix({{0, 0.9}, {1, 0.1}}), kBubble, 150.0, {-50.0, 50.0}, 607.320};
    ExpectCrossing(k);
}

// Aqueous fluids from first temperatures at and below the triple point of
// water, and far above the point: the searches start at the triple point, the
// lower end of the models' range, and the scan of the curve's pressure reaches
// past the critical point of water. Duan 1992 H2O-CO2 0.9/0.1 has a bubble
// curve that wanders over hundreds of megapascals up to 230 C and crosses
// 30 MPa at 355.33 C; at 200 MPa it crosses twice between two points of the
// scan (881 MPa at 109 C, 214 MPa at 120 C), nearer to the triple point than
// the crossing at 206 C. Duan 1996 H2O-CO2 0.9/0.1 from 350 C, where the
// substitution from the engine's start loses the curve.
TEST(LvLastCrossings, AqueousCrossingsFromTheLowerEndOfTheRange)
{
    const Composition co2 = Mix({{0, 0.9}, {1, 0.1}});
    const Crossing cases[] = {
        {&kDuan92, co2, kBubble, 30.0, {0.0, 50.0}, 628.476},
        {&kDuan92, co2, kBubble, 200.0, {-50.0, 0.0}, 384.761},
        {&kDuan92, Mix({{0, 0.7}, {1, 0.3}}), kDew, 60.0, {-50.0}, 579.797},
        {&kDuan96, co2, kBubble, 20.0, {0.0, 350.0}, 505.051},
    };
    for (const Crossing& k : cases) ExpectCrossing(k);
}

// The temperature-given point of model m at T (mode kDew or kBubble), which must
// be solved with two distinct phases (*r), and the point of Newton's method on the
// model's equal fugacities from its K-factors and `nudge` times its pressure.
Point SolvedThenNewton(const Model& m, const Composition& z, double T, int mode, double nudge, Lvequil::Result* r)
{
    *r = Lvequil::Solve_BubbleDew(m.func, 1, m.EoS, kLiquid, kVapour, z.data(), kNoSalt, T, 0.0, mode);
    EXPECT_EQ(r->status, Lvequil::Status::Solved);
    ExpectTwoDistinctPhases(*r, z);
    double K[10];
    KOf(*r, K);
    return NewtonPressure(m, z, mode == kDew, T, nudge * r->PMPa, K);
}

// The dew point of Peng-Robinson CO2-CH4 0.9/0.1 at 296.818 K, 0.2 K below the
// cricondentherm, with the temperature given: 7.8 MPa, where the pressure-given
// search finds 296.818 K; the model's equal fugacities give it back.
TEST(LvLastCrossings, DewPointNearTheCricondenthermWithTheTemperatureGiven)
{
    const Composition z = Mix({{1, 0.9}, {2, 0.1}});
    Lvequil::Result r;
    const Point p = SolvedThenNewton(kPeng, z, 296.818, kDew, 1.001, &r);
    EXPECT_NEAR(r.PMPa, 7.8, 5e-5);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, r.PMPa, 1e-7 * r.PMPa);
}

// The bubble point of Peng-Robinson CO2-CH4 0.5/0.5 at -20 C, 8.668 MPa, next
// to the mixture's critical point: the two phases differ by 2 % in molar volume
// and the substitution from the nearby point of the curve contracts by some
// 0.4 % a step. Where it crept for thousands of steps it stopped short of the
// point, and the incipient vapour's molar volume came out 78.486 cc/mol in place
// of the model's 78.4861: pressure and volume agree with Newton's method on the
// model's equal fugacities.
TEST(LvLastCrossings, BubblePointNextToTheCriticalPointOfTheMixture)
{
    const Composition z = Mix({{1, 0.5}, {2, 0.5}});
    Lvequil::Result r;
    const Point p = SolvedThenNewton(kPeng, z, 253.15, kBubble, 1.0001, &r);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(r.PMPa, p.P, 1e-8 * p.P);
    double w[10] = {0.0}, salt[5] = {0.0}, sum = 0.0;
    for (int i = 0; i < 10; ++i) sum += w[i] = z[i] * p.K[i];
    for (double& v : w) v /= sum;
    const double Vvapour = kPeng.func(kPeng.EoS, kVapour, w, salt, 253.15, p.P);
    EXPECT_NEAR(r.vapour.volume, Vvapour, 2e-7 * Vvapour);
}

// Bubble points of H2O-CO2 next to the mixture's critical point, with the
// temperature given: the substitutions from every start creep onto the trivial
// split, and the temperature-given search ended without a point (Duan 1996
// 0.9/0.1 at 350 C: "both phases are one and the same state" at 38.08 MPa).
// Newton's method from the other start pressures finds them beside that split,
// within the model's range of pressure (registered as the programs register
// it); the model's equal fugacities give them back.
TEST(LvLastCrossings, BubblePointsNextToTheCriticalPointOfWaterAndCO2)
{
    struct Case {
        const Model* model;
        double Pmax;   // the program's range
        double water, TK, PMPa;
    };
    const Case cases[] = {
        {&kDuan96, 2000.0, 0.9, 623.15, 40.1918},
        {&kDuan96, 2000.0, 0.5, 423.15, 45.4965},
        {&kDuan92, 800.0, 0.8, 623.15, 146.935},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.model->name) + " at " + std::to_string(k.TK) + " K");
        struct Registered {
            const Case& k;
            explicit Registered(const Case& c) : k(c) { Lvequil::Register_Range(k.model->func, 273.15, k.Pmax); }
            ~Registered() { Lvequil::Register_Range(k.model->func, 0.0, 0.0); }
        } registered(k);
        const Composition z = Mix({{0, k.water}, {1, 1.0 - k.water}});
        Lvequil::Result r;
        const Point p = SolvedThenNewton(*k.model, z, k.TK, kBubble, 1.0001, &r);
        ASSERT_TRUE(p.found);
        EXPECT_NEAR(r.PMPa, k.PMPa, 1e-5 * k.PMPa);
        EXPECT_NEAR(r.PMPa, p.P, 1e-7 * p.P);
    }
}

// Peng-Robinson CO2 between 31.2 and 31.33 C, next to the model's critical
// point (the critical temperature of CO2 is 30.98 C; the model's own lies near
// 31.34 C), where the liquid and the vapour coexist only within some 1e-4 of the
// saturation pressure: the pressure with the temperature given is the one at
// which the two roots have equal fugacities, checked here by evaluating the
// model at the engine's pressure, and the saturated volumes close in on each
// other towards the critical point.
TEST(LvLastCrossings, PureFluidSaturationNextToTheCriticalPoint)
{
    const Composition z = Mix({{1, 1.0}});
    double previousGap = HUGE_VAL;
    for (double T : {304.35, 304.45, 304.47, 304.48}) {
        SCOPED_TRACE(testing::Message() << "CO2 at " << T << " K");
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, z.data(), kNoSalt, T, 0.0, kBubble);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        ASSERT_LT(r.liquid.volume, r.vapour.volume);
        double x[10] = {0.0}, salt[5] = {0.0};
        x[1] = 1.0;
        const double VL = kPeng.func(kPeng.EoS, kLiquid, x, salt, T, r.PMPa);
        const double fL = MixtureTest::gases[1]->Fugacity[kLiquid];
        const double VV = kPeng.func(kPeng.EoS, kVapour, x, salt, T, r.PMPa);
        const double fV = MixtureTest::gases[1]->Fugacity[kVapour];
        EXPECT_NEAR(VL, r.liquid.volume, 1e-9 * VL);
        EXPECT_NEAR(VV, r.vapour.volume, 1e-9 * VV);
        EXPECT_NEAR(fL, fV, 1e-9 * fV);
        EXPECT_LT(VV - VL, previousGap);
        previousGap = VV - VL;
    }
}

}  // namespace
