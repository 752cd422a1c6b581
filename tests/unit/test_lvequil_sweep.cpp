// Bubble and dew points of real models through the engine's solver (no console),
// each checked against a successive substitution written here: at a temperature
// the incipient phase w and the pressure are renewed from the fugacity
// coefficients that the model's own fugacity function stores (w = K z / sum K z,
// P <- P sum K z at a bubble point; w = (z / K) / sum z / K, P <- P / sum z / K at
// a dew point) until the sum is 1; the temperature at a given pressure is found
// by stepping that curve from the first temperature in steps of 1 K until the
// pressure is crossed, then bisecting.
#include "Thermodynamic_model/LVEQUIL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Equation_of_state/ANGUS.h"
#include "Equation_of_state/FRIEND.h"
#include "Globals/NUMDEF.h"
#include "tests/support/engine_programs.h"
#include "tests/support/lv_substitution.h"
#include "tests/support/mixture_models.h"
#include "tests/support/saturation.h"
#include "Tavins/Frames/PURE.h"
#include "Tavins/Frames/PURE_ANGUS.h"
#include "Tavins/Frames/PURE_CALORIC.h"

namespace {

using MixtureTest::Composition;
using MixtureTest::Mix;
using namespace LvSubstitution;
using namespace EnginePrograms;

struct Sweep {
    Model model;
    Composition z;
    const char* fluid;
};


class LvequilSweep : public ::testing::TestWithParam<Sweep> {};

// Steps that a bubble or dew point search may take, from any start, over all
// the searches that back each other up (the first secant, the curve, the secant
// from the curve). A search that went on to the step budget of 10000 took up to
// 10009.
constexpr int kStepBound = 500;

// The same for the round trip, whose temperature is the pressure-given search's
// to the last bit: next to the critical end of a bubble curve the temperature-
// given secant from the engine's start may creep for some hundreds of steps more
// (Redlich-Kwong-Chueh CO2-CH4 0.5/0.5 at 250.7327292 K, phases of 93.40 and
// 97.25 cc/mol at 7.8 MPa: 824 steps).
constexpr int kRoundTripStepBound = 1000;

// The temperature at given pressures from first temperatures below, near and
// above it, bubble and dew (at 7 MPa the dew point of CO2-CH4 0.9/0.1 lies
// within 4 K of the cricondentherm, where the dew curve is steep): wherever the curve through the first temperature
// crosses the pressure the engine ends at the model's point, with two distinct
// phases, and the temperature maps back through the temperature-given search to
// the pressure; nowhere does it present another point as a solution.
TEST_P(LvequilSweep, PressureGivenMatchesSuccessiveSubstitution)
{
    const Sweep& s = GetParam();
    const double* bulk = s.z.data();
    for (int mode : {2, 1}) {
        const bool dew = mode == 1;
        for (double P : {2.0, 4.0, 6.0, 7.0, 7.8}) {
            for (double T0 : {223.15, 253.15, 273.15}) {
                SCOPED_TRACE(testing::Message() << s.model.name << " " << s.fluid << (dew ? " dew" : " bubble")
                                                << " at " << P << " MPa from " << T0 << " K");
                const double expected = CurveTemperature(s.model, s.z, dew, P, T0);
                const Lvequil::Result r = Lvequil::Solve_BubbleDew(s.model.func, 0, s.model.EoS, kLiquid, kVapour,
                                                                   bulk, kNoSalt, T0, P, mode);
                if (expected > 0.0) {
                    ASSERT_EQ(r.status, Lvequil::Status::Solved);
                    EXPECT_NEAR(r.TK, expected, 1e-6 * expected);
                }
                // A search that creeps or cycles is given up long before the step
                // budget: every case stops within a few hundred steps.
                EXPECT_LT(r.iterations, kStepBound);
                if (r.status != Lvequil::Status::Solved) continue;   // none on the curve, none reported
                EXPECT_EQ(r.PMPa, P);
                ExpectTwoDistinctPhases(r, s.z);
                const Lvequil::Result back = Lvequil::Solve_BubbleDew(s.model.func, 1, s.model.EoS, kLiquid,
                                                                      kVapour, bulk, kNoSalt, r.TK, 0.0, mode);
                ASSERT_EQ(back.status, Lvequil::Status::Solved) << "round trip at " << r.TK << " K";
                EXPECT_LT(back.iterations, kRoundTripStepBound);
                if (std::fabs(back.PMPa - P) <= 1e-6 * P) continue;
                // At a cricondentherm the dew curve folds: up to the critical point
                // a temperature has two dew pressures (Soave, CO2-CH4 0.5/0.5 at
                // 7.8 MPa: 7.8 and 7.80124 MPa at 261.428 K; Redlich-Kwong-Chueh
                // at 7.8 MPa: 7.8 and 6.27 MPa), and the temperature-given search
                // may return the other one. Another pressure is only accepted where
                // both are dew points of the model at the printed temperature: the
                // typed one by Newton's method from the solver's own phases, the
                // other by the substitution started there.
                ASSERT_TRUE(dew) << "round trip gave " << back.PMPa << " MPa";
                double K[10], Kr[10];
                KOf(back, K);
                KOf(r, Kr);
                const Point typed = NewtonPressure(s.model, s.z, dew, r.TK, P, Kr);
                ASSERT_TRUE(typed.found) << "typed dew point";
                EXPECT_NEAR(typed.P, P, 1e-7 * P) << "typed dew point";
                const Point second = Substitute(s.model, s.z, dew, r.TK, back.PMPa, K);
                ASSERT_TRUE(second.found);
                EXPECT_NEAR(second.P, back.PMPa, 1e-7 * P) << "second dew point";
            }
        }
    }
}

// Past the cricondentherm the dew curve runs back to the critical point at
// rising pressures: Peng-Robinson CO2-N2 0.8/0.2 has its cricondentherm near
// 290.09 K and 9.65 MPa and its critical point near 288.0 K and 10.65 MPa. A dew
// point at 10 MPa lies on that stretch only, where the curve followed in
// temperature from any first temperature turns back before reaching it. The
// solver gives the same point from first temperatures on both sides, Newton's
// method on the model's equal fugacities confirms it at the printed temperature,
// and the temperature-given search there returns the lower dew pressure of the
// two.
TEST(LvequilSweepCases, DewPointPastTheCricondentherm)
{
    const Composition z = Mix({{1, 0.8}, {3, 0.2}});
    const double* bulk = z.data();
    double first = 0.0;
    for (double T0 : {233.15, 293.15}) {
        SCOPED_TRACE(testing::Message() << "from " << T0 << " K");
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kPeng.func, 0, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, T0, 10.0, 1);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_EQ(r.PMPa, 10.0);
        ExpectTwoDistinctPhases(r, z);
        EXPECT_GT(r.TK, 288.0);
        EXPECT_LT(r.TK, 290.1);
        if (first == 0.0) first = r.TK;
        EXPECT_NEAR(r.TK, first, 1e-9 * first);
        double K[10];
        KOf(r, K);
        const Point p = NewtonPressure(kPeng, z, true, r.TK, 10.3, K);
        ASSERT_TRUE(p.found);
        EXPECT_NEAR(p.P, 10.0, 1e-7);
        const Lvequil::Result back =
            Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, r.TK, 0.0, 1);
        ASSERT_EQ(back.status, Lvequil::Status::Solved);
        EXPECT_LT(back.PMPa, 9.65);
    }
}

// With the temperature given near a mixture's critical point: Peng-Robinson
// CO2-N2 0.8/0.2 has bubble points up to its critical point near 288.0 K, 11.19 MPa
// at 283.15 K. The secant from the engine's start ends on one phase, and the
// substitution from other start pressures ends at 8.35 MPa: the bubble point of the
// bulk taken as a liquid inside the two-phase region, which the secant from it does
// not confirm. The curve followed from a nearby temperature gives the model's point,
// which Newton's method on the equal fugacities confirms and the pressure-given
// search maps back to the temperature.
TEST(LvequilSweepCases, BubblePointNearTheCriticalPointWithTheTemperatureGiven)
{
    const Composition z = Mix({{1, 0.8}, {3, 0.2}});
    const double* bulk = z.data();
    const double T = 283.15;
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, T, 0.0, 2);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_EQ(r.TK, T);
    ExpectTwoDistinctPhases(r, z);
    double K[10];
    KOf(r, K);
    const Point p = NewtonPressure(kPeng, z, false, T, 11.0, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(r.PMPa, p.P, 1e-7 * p.P);
    EXPECT_GT(r.PMPa, 11.0);
    const Lvequil::Result back =
        Lvequil::Solve_BubbleDew(kPeng.func, 0, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, T, r.PMPa, 2);
    ASSERT_EQ(back.status, Lvequil::Status::Solved);
    EXPECT_NEAR(back.TK, T, 1e-6 * T);
}

INSTANTIATE_TEST_SUITE_P(
    Cubic, LvequilSweep,
    ::testing::Values(Sweep{kPeng, Mix({{1, 0.9}, {2, 0.1}}), "CO2-CH4 0.9/0.1"},
                      Sweep{kPeng, Mix({{1, 0.5}, {2, 0.5}}), "CO2-CH4 0.5/0.5"},
                      Sweep{kSoave, Mix({{1, 0.9}, {2, 0.1}}), "CO2-CH4 0.9/0.1"},
                      Sweep{kSoave, Mix({{1, 0.5}, {2, 0.5}}), "CO2-CH4 0.5/0.5"},
                      Sweep{kChueh, Mix({{1, 0.9}, {2, 0.1}}), "CO2-CH4 0.9/0.1"},
                      Sweep{kChueh, Mix({{1, 0.5}, {2, 0.5}}), "CO2-CH4 0.5/0.5"},
                      Sweep{kPeng, Mix({{1, 0.3}, {2, 0.7}}), "CO2-CH4 0.3/0.7"},
                      Sweep{kSoave, Mix({{1, 0.3}, {2, 0.7}}), "CO2-CH4 0.3/0.7"}),
    [](const ::testing::TestParamInfo<Sweep>& info) { return "Case" + std::to_string(info.index); });

// The cases of a liquid-liquid split and of a trivial split that the search once
// presented as homogenisation conditions (Peng-Robinson, CO2-CH4 0.9/0.1): the
// bubble point at 5 MPa from -10 C is -9.13 C, the dew point at 5 MPa from -20 C
// lies near 281 K, at 4 MPa near 273.14 K.
TEST(LvequilSweepCases, NoLiquidLiquidOrTrivialSplit)
{
    const Composition z = Mix({{1, 0.9}, {2, 0.1}});
    const double* bulk = z.data();
    struct Case { double P, T0; int mode; } const cases[] = {{5.0, 263.15, 2}, {5.0, 253.15, 1}, {4.0, 253.15, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " MPa from " << c.T0 << " K, mode " << c.mode);
        const double expected = CurveTemperature(kPeng, z, c.mode == 1, c.P, c.T0);
        ASSERT_GT(expected, 0.0);
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kPeng.func, 0, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, c.T0, c.P, c.mode);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_NEAR(r.TK, expected, 1e-6 * expected);
        ExpectTwoDistinctPhases(r, z);
    }
}

// Zudivi's Soave, CO2-CH4 0.5/0.5: the bubble points at 1 to 3 MPa from a first
// temperature of 40 C, above the mixture's critical temperature, where the
// secant ends on a single state and the point is found along the bubble curve
// from below (an extrapolated step of the substitution along that curve once
// carried it onto the single state and lost these points).
TEST(LvequilSweepCases, BubblePointFromAboveTheCriticalTemperature)
{
    const Composition z = Mix({{1, 0.5}, {2, 0.5}});
    const double* bulk = z.data();
    for (double P : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << P << " MPa");
        const double expected = CurveTemperature(kZudivi, z, false, P, 223.15);
        ASSERT_GT(expected, 0.0);
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kZudivi.func, 0, kZudivi.EoS, kLiquid, kVapour, bulk, kNoSalt, 313.15, P, 2);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_NEAR(r.TK, expected, 1e-6 * expected);
        ExpectTwoDistinctPhases(r, z);
    }
}

// The bubble point at P from the first temperature T0 (the pressure given): at the
// temperature where the substitution along the curve from `curveFrom` crosses P
// (within a millikelvin of `approx`), checked as ExpectCurvePoint does.
void ExpectBubblePointAlongTheCurve(const Model& m, const Composition& z, double P, double curveFrom, double approx,
                                    double T0)
{
    const double expected = CurveTemperature(m, z, false, P, curveFrom);
    ASSERT_NEAR(expected, approx, 0.001);
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(m.func, 0, m.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, P, 2);
    ExpectCurvePoint(m, z, 2, P, expected, r);
}

// From a first temperature far above the curve (500 C, where the scan around it
// stays above the critical temperature of CO2) the bubble point of CO2-CH4 0.9/0.1
// at 5 MPa is the one near 0 C, -9.13 C (Peng-Robinson), not "No solution".
TEST(LvequilSweepCases, BubblePointFromAFirstTemperatureFarAboveTheCurve)
{
    ExpectBubblePointAlongTheCurve(kPeng, Mix({{1, 0.9}, {2, 0.1}}), 5.0, 263.15, 264.017, 773.15);
}

// Redlich-Kwong-Chueh CO2-N2 0.8/0.2: the bubble curve falls to a minimum of
// 8.29 MPa near -70 C and rises again, crossing 9 MPa at -101.88 C and -19.08 C.
// From -60 C the nearer is -19.08 C; the secant from there ran to -101.88 C.
TEST(LvequilSweepCases, NearerOfTwoBubblePointsOnACurveWithAMinimum)
{
    ExpectBubblePointAlongTheCurve(kChueh, Mix({{1, 0.8}, {3, 0.2}}), 9.0, 253.15, 254.075, 213.15);
}

// The same fluid at 10 MPa: the curve's high-temperature side ends below it
// (9.44 MPa at 0 C), and the low one crosses it at -110.73 C. From -40 and 10 C
// the search along the curve ended on the high side and said "No solution"; the
// search beyond the end of its walk takes up the low side.
TEST(LvequilSweepCases, BubblePointOnTheOtherSideOfTheCurvesMinimum)
{
    for (double T0 : {233.15, 283.15})
        ExpectBubblePointAlongTheCurve(kChueh, Mix({{1, 0.8}, {3, 0.2}}), 10.0, 183.15, 162.424, T0);
}

// Zudivi's Soave, CO2-N2 0.97/0.03: the bubble curve rises from 5.02 MPa at 0 C to
// 7.6 MPa at 26.48 C. From a first temperature of 0 C the point at 7.6 MPa is
// that one, not the split of a liquid beside a dense N2-rich phase at 100 K that
// the model also has there: a substitution that crept near 25.7 C, stopped at
// 7.2215 MPa, once turned the walk along the curve down to that split.
TEST(LvequilSweepCases, NearestBubblePointOnTheCurveFromTheFirstTemperature)
{
    ExpectBubblePointAlongTheCurve(kZudivi, Mix({{1, 0.97}, {3, 0.03}}), 7.6, 273.15, 299.627, 273.15);
}

// CO2-CH4-N2 0.8/0.15/0.05, bubble point at 9 MPa from 30 C. On Peng-Robinson the
// bubble curve rises to 9.034 MPa at 12 C, crossing 9 MPa at 10.09 C, and falls
// through 9 MPa again at 14.08 C, near its critical end; the walk along it from
// -6.4 C stepped past the maximum, turned down the curve and ended on the split of
// the liquid beside a CH4-rich liquid at 161 K (39.2 cc/mol), which was presented
// as the homogenisation. The point is now the crossing nearer to 30 C, where the
// test's substitution, followed along the curve from -10 C in steps of 1 K to 12 C,
// and its Newton's method on from there (the substitution contracts too slowly
// so near the critical end), cross 9 MPa. On Soave
// the curve's maximum stays below 9 MPa (8.932 MPa at 13 C) and the same kind of
// split at 164 K was presented: the model has no bubble point at 9 MPa.
TEST(LvequilSweepCases, BubblePointOnTheLiquidVapourCurveNotALiquidLiquidSplit)
{
    const Composition z = Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}});
    Point top = CurveStart(kPeng, z, false, 263.15);
    for (double T = 264.15; top.found && T <= 285.15; T += 1.0) top = Substitute(kPeng, z, false, T, top.P, top.K);
    ASSERT_TRUE(top.found);
    ASSERT_GT(top.P, 9.0);
    // Newton's method on, in steps of 0.25 K, to where the pressure falls below
    // 9 MPa; then bisection.
    double lo = 285.15, hi = 0.0;
    for (double T = lo + 0.25; T < 290.0 && hi == 0.0; T += 0.25) {
        const Point p = NewtonPressure(kPeng, z, false, T, top.P, top.K);
        ASSERT_TRUE(p.found) << T;
        if (p.P < 9.0) {
            hi = T;
        } else {
            lo = T;
            top = p;
        }
    }
    ASSERT_GT(hi, 0.0);
    for (int i = 0; i < 50; ++i) {
        const double mid = 0.5 * (lo + hi);
        const Point p = NewtonPressure(kPeng, z, false, mid, top.P, top.K);
        ASSERT_TRUE(p.found) << mid;
        (p.P < 9.0 ? hi : lo) = mid;
    }
    const double expected = 0.5 * (lo + hi);
    ASSERT_NEAR(expected, 287.227, 0.001);
    // From 30 C, and from 1500 C, far above the curve (there the curve is taken up
    // below the critical temperature of CO2 and followed on to 287.227 K).
    for (double T0 : {303.15, 1773.15}) {
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kPeng.func, 0, kPeng.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, 9.0, 2);
        ExpectCurvePoint(kPeng, z, 2, 9.0, expected, r);
    }
    EXPECT_EQ(CurveTemperature(kSoave, z, false, 9.0, 263.15), 0.0);
    for (double T0 : {213.15, 303.15}) {
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kSoave.func, 0, kSoave.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, 9.0, 2);
        EXPECT_EQ(r.status, Lvequil::Status::NoSolution) << "from " << T0 << " K: " << r.TK << " K";
    }
}

// Within 0.1 K of the cricondentherm of CO2-CH4 0.9/0.1 (Peng-Robinson), at 7.8
// MPa, the dew point from 0 C is the one found from a first temperature near it,
// and the successive substitution along the
// dew curve followed up to that temperature gives back the pressure.
TEST(LvequilSweepCases, DewPointNearTheCricondentherm)
{
    const Composition z = Mix({{1, 0.9}, {2, 0.1}});
    const double* bulk = z.data();
    const double P = 7.8;
    const Lvequil::Result near =
        Lvequil::Solve_BubbleDew(kPeng.func, 0, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, 290.0, P, 1);
    ASSERT_EQ(near.status, Lvequil::Status::Solved);
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kPeng.func, 0, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, 273.15, P, 1);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_NEAR(r.TK, near.TK, 1e-6 * near.TK);
    ExpectTwoDistinctPhases(r, z);
    // The dew curve followed from 280 K in steps of 0.1 K up to the engine's
    // temperature.
    Point p = CurveStart(kPeng, z, true, 280.0);
    ASSERT_TRUE(p.found);
    for (double T = 280.1; p.found && T < r.TK; T += 0.1) p = Substitute(kPeng, z, true, T, p.P, p.K);
    ASSERT_TRUE(p.found);
    p = Substitute(kPeng, z, true, r.TK, p.P, p.K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, P, 1e-6 * P);
    // With the temperature given (296.818 K, some 0.12 K below the
    // cricondentherm, where a second dew pressure lies above this one, towards
    // the critical point) the engine gives back the dew pressure of the lower
    // branch, the one the substitution along the curve reached.
    const Lvequil::Result back =
        Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, r.TK, 0.0, 1);
    ASSERT_EQ(back.status, Lvequil::Status::Solved);
    EXPECT_NEAR(back.PMPa, p.P, 1e-6 * p.P);
    ExpectTwoDistinctPhases(back, z);
}

// The pressure at given temperatures, bubble and dew, on Peng-Robinson, CO2-CH4
// 0.9/0.1: from -70 C (below the triple point of CO2, where the Raoult start of
// CO2 is missing and the secant from it once ended on a trivial split at 2.95
// MPa) to 0 C, equal to the successive substitution from Wilson's K-factors.
TEST(LvequilSweepCases, TemperatureGivenMatchesSuccessiveSubstitution)
{
    const Composition z = Mix({{1, 0.9}, {2, 0.1}});
    const double* bulk = z.data();
    for (int mode : {2, 1}) {
        for (double T : {203.15, 213.15, 233.15, 253.15, 273.15}) {
            SCOPED_TRACE(testing::Message() << (mode == 1 ? "dew" : "bubble") << " at " << T << " K");
            const Point p = CurveStart(kPeng, z, mode == 1, T);
            ASSERT_TRUE(p.found);
            const Lvequil::Result r =
                Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, T, 0.0, mode);
            ASSERT_EQ(r.status, Lvequil::Status::Solved);
            EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P);
            ExpectTwoDistinctPhases(r, z);
        }
    }
}

// A pure fluid with the pressure given from a first temperature far below its
// triple point, a third of it or less, where the fluid has no liquid-vapour
// equilibrium the engine can start from (ethane on Friend's equation, nitrogen on
// Angus's): the engine takes the curve up from the triple point and ends at the
// equation's own vapour pressure, the pressure of equal fugacity of its liquid and
// vapour roots at the temperature it prints, and that temperature maps back to
// the pressure through the temperature-given search.
TEST(LvequilSweepCases, PureFluidFromFarBelowItsTriplePoint)
{
    struct Case {
        const char* name;
        Pure::Id id;
        Pure::Model (*model)();
        Gas* gas;
        int code;
        double Vc;      // cm3/mol, near the critical volume: the isotherm scan starts at 0.28 Vc
        double PMPa, T0;
    } const cases[] = {
        {"Friend C2H6", Pure::Didad20, Pure::Helmholtz_Model<Helmholtz::Friend>, &C2H6, 4, 145.56, 0.480544, 27.11},
        {"Friend C2H6", Pure::Didad20, Pure::Helmholtz_Model<Helmholtz::Friend>, &C2H6, 4, 145.56, 0.0144465, 33.44},
        {"Angus N2", Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>, &N2, 3, 89.2, 0.172, 33.15},
        {"Angus N2", Pure::Didad25, Pure::Angus_Model<Angus::Nitrogen>, &N2, 3, 89.2, 1.249, 33.15},
    };
    for (const Case& c : cases) {
        const Pure::Model m = c.model();
        Pure::Select(Pure::Program{&Pure::Row_Of(c.id), m});
        double bulk[10] = {0.0};
        bulk[c.code] = 1.0;
        for (int mode : {2, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << c.PMPa << " MPa from " << c.T0 << " K, mode " << mode);
            const Lvequil::Result r = Lvequil::Solve_BubbleDew(Pure::Volume_Fugacity, 0, 56, kLiquid, kVapour, bulk,
                                                               kNoSalt, c.T0, c.PMPa, mode);
            ASSERT_EQ(r.status, Lvequil::Status::Solved);
            const double T = r.TK;
            const SaturationTest::Isotherm isotherm(
                [&m, T](double V) { return m.Pressure(T, V); },
                [&m, &c, T](double P, double V) {
                    c.gas->Coefficient[0] = 0.0;
                    m.Fugacity(0, T, P, V);
                    return SaturationTest::StoredLnPhi(*c.gas);
                },
                0.28 * c.Vc);
            EXPECT_NEAR(isotherm.VapourPressure(T), c.PMPa, 1e-6 * c.PMPa) << "at " << T << " K";
            const Lvequil::Result back = Lvequil::Solve_BubbleDew(Pure::Volume_Fugacity, 1, 56, kLiquid, kVapour,
                                                                  bulk, kNoSalt, T, 0.0, mode);
            ASSERT_EQ(back.status, Lvequil::Status::Solved);
            EXPECT_NEAR(back.PMPa, c.PMPa, 1e-6 * c.PMPa) << "round trip";
        }
    }
}

// The split at fixed volume of ethane (Friend's equation) at 111.848 K and
// 1.82e6 cc/mol from a first pressure of 2.04e-4 MPa: a vapour with a trace of
// liquid. The secant from that pressure once stepped beyond the vapour's
// spinodal and cycled there until its budget was spent (ending near 8.6e-4 MPa
// with a vapour fraction above 1). The split is the equation's saturation point,
// with the volume fraction of the vapour from the lever rule on the two
// saturated volumes, all found here by a scan of the isotherm and bisection.
TEST(LvequilSweepCases, PureSplitOfAVapourWithATraceOfLiquid)
{
    const Pure::Model m = Pure::Helmholtz_Model<Helmholtz::Friend>();
    Pure::Select(Pure::Program{&Pure::Row_Of(Pure::Didad20), m});
    double bulk[10] = {0.0};
    bulk[4] = 1.0;
    const double T = 111.848, V = 1.82e6;
    const Lvequil::Result r = Lvequil::Solve_LiqVap(Pure::Volume_Fugacity, 56, kLiquid, kVapour, bulk, kNoSalt, V, T,
                                                    2.04e-4, 0.5);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    const SaturationTest::Branches branches([&m, T](double Vcm) { return m.Pressure(T, Vcm); }, 0.28 * 145.56, 8000);
    const SaturationTest::Isotherm isotherm(
        [&m, T](double Vcm) { return m.Pressure(T, Vcm); },
        [&m, T](double P, double Vcm) {
            C2H6.Coefficient[0] = 0.0;
            m.Fugacity(0, T, P, Vcm);
            return SaturationTest::StoredLnPhi(C2H6);
        },
        0.28 * 145.56);
    const double Psat = isotherm.VapourPressure(T);
    ASSERT_GT(Psat, 0.0);
    EXPECT_NEAR(r.PMPa, Psat, 1e-6 * Psat);
    const double VL = branches.Liquid(Psat), VV = branches.Vapour(Psat);
    const double liquidShare = (VV - V) / (VV - VL) * VL / V;   // the liquid's share of the volume
    EXPECT_NEAR(1.0 - r.volumeFractionVapour, liquidShare, 1e-4 * liquidShare);
    EXPECT_NEAR(r.liquid.volume, VL, 1e-6 * VL);
    EXPECT_NEAR(r.vapour.volume, VV, 1e-6 * VV);
}

// The split of a mixture at fixed volume from a first pressure of 3 MPa, where
// the secant from there ends on the trivial split (Soave CO2-CH4 0.9/0.1 at 0 C
// and 100 cc/mol: 7.73 MPa, both phases at 56.9 cc/mol), or on a split of
// pressure below the dew pressure (Redlich-Kwong-Chueh CO2-CH4 0.5/0.5 at -40 C
// and 150 cc/mol: 1.45 MPa), and says "No solution": each volume lies between
// the bubble point's liquid and the dew point's vapour at its temperature, where
// the model splits. Between the critical temperature and the cricondentherm the
// isotherm has two dew points and no bubble point, and a volume between the two
// dew points' vapours splits (Redlich-Kwong-Chueh CO2-CH4 0.5/0.5 at -20 C and
// 150 cc/mol at 6.819 MPa, Lee-Kesler CO2-N2 0.8/0.2 at 10 C and 80 cc/mol at
// 11.81 MPa). A volume below the bubble point's liquid stays one phase.
TEST(LvequilSweepCases, SplitAtFixedVolumeBetweenTheEndsOfTheIsotherm)
{
    ExpectSplitsFrom({{kSoave, Mix({{1, 0.9}, {2, 0.1}}), 273.15, 100.0},
                      {kPeng, Mix({{1, 0.5}, {2, 0.5}}), 243.15, 100.0},   // 2 K from the bubble curve's critical end
                      {kChueh, Mix({{1, 0.5}, {2, 0.5}}), 233.15, 150.0},
                      {kLee, Mix({{1, 0.5}, {2, 0.5}}), 243.15, 100.0},
                      // Between the critical temperature and the cricondentherm: two dew points.
                      {kChueh, Mix({{1, 0.5}, {2, 0.5}}), 253.15, 150.0, false},
                      {kLee, Mix({{1, 0.8}, {3, 0.2}}), 283.15, 80.0, false}},
                     3.0);
    double bulk[10] = {0.0, 0.9, 0.1};
    const Lvequil::Result liquid =
        Lvequil::Solve_LiqVap(kSoave.func, kSoave.EoS, kLiquid, kVapour, bulk, kNoSalt, 45.0, 273.15, 3.0, 0.5);
    EXPECT_NE(liquid.status, Lvequil::Status::Solved);
}

// Lee-Kesler CO2-CH4 0.5/0.5, dew point at 4 MPa from -50 C (typed, so 273.15 K
// is added to -50): the first secant ends at 24 K, where no gas of the fluid has
// a vapour pressure, and the check of that temperature through the
// temperature-given search starts at a pressure of 0. Its probes around that
// start all evaluated the same state again, 400 of them; the check now ends at
// once, and the search along the curve ends at the dew point that the
// substitution finds, which maps back to 4 MPa.
Fugacity_Function countedModel = nullptr;
long zeroPressurePairs = 0;
double CountingZeroPressure(int EoS, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    if (phase == kLiquid && !(PMPa > 0.0)) ++zeroPressurePairs;
    return countedModel(EoS, phase, xgas, xsalt, TK, PMPa);
}

TEST(LvequilSweepCases, CheckFromAPressureOfZeroEndsAtOnce)
{
    const Composition z = Mix({{1, 0.5}, {2, 0.5}});
    const double* bulk = z.data();
    countedModel = kLee.func;
    zeroPressurePairs = 0;
    const double first = -50.0 + 273.15;
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(CountingZeroPressure, 0, kLee.EoS, kLiquid, kVapour, bulk, kNoSalt, first, 4.0, 1);
    EXPECT_LT(zeroPressurePairs, 5);
    ExpectCurvePoint(kLee, z, 1, 4.0, CurveTemperature(kLee, z, true, 4.0, 248.15), r);
}

}  // namespace

namespace {

// The engine's point with the pressure P given from the first temperature T0 (mode
// as the engine's: 1 dew, 2 bubble): solved at P, with two distinct phases.
Lvequil::Result PointAtPressure(const Model& m, const Composition& z, double T0, double P, int mode)
{
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(m.func, 0, m.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, P, mode);
    EXPECT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_EQ(r.PMPa, P);
    ExpectTwoDistinctPhases(r, z);
    return r;
}

// The engine's bubble point at TK with the temperature given: solved, with two
// distinct phases.
Lvequil::Result BubblePointAt(const Model& m, const Composition& z, double TK)
{
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(m.func, 1, m.EoS, kLiquid, kVapour, z.data(), kNoSalt, TK, 0.0, 2);
    EXPECT_EQ(r.status, Lvequil::Status::Solved) << TK << " K";
    ExpectTwoDistinctPhases(r, z);
    return r;
}

// The bubble pressure at toTK on the curve that Newton's method on the model's
// equal fugacities follows, in steps of `step`, from the engine's point at fromTK;
// not found where a step fails.
Point BubbleCurveAt(const Model& m, const Composition& z, double fromTK, double toTK, double step)
{
    const Lvequil::Result start = BubblePointAt(m, z, fromTK);
    Point q;
    q.found = start.status == Lvequil::Status::Solved;
    q.P = start.PMPa;
    KOf(start, q.K);
    for (double T = fromTK + step; q.found && T <= toTK + 1e-9; T += step) q = NewtonPressure(m, z, false, T, q.P, q.K);
    return q;
}

// A secant whose step passes the precision while the split still settles: the
// temperature or pressure has stopped moving, but the K-factors renewed at every
// step still move the incipient phase. Lee-Kesler CO2-CH4-N2 0.8/0.15/0.05 dew
// point at -60 C stopped with a zero function of -7.8e-7, the fugacities of CH4
// in the two phases 0.0826857 and 0.0826817 MPa; CH4-N2 0.85/0.15 at -140 C with
// -9.3e-9. The point reported has equal fugacities to the digits printed, at the
// pressure that Newton's method on the model's equal fugacities finds.
TEST(LvequilSweepCases, DewPointSettlesBeforeItIsReported)
{
    struct Row { Composition z; double TK; };
    const Row rows[] = {{Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}}), 213.15}, {Mix({{2, 0.85}, {3, 0.15}}), 133.15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.TK << " K");
        const double* bulk = row.z.data();
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kLee.func, 1, kLee.EoS, kLiquid, kVapour, bulk, kNoSalt, row.TK, 0.0, 1);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_LT(std::fabs(r.zeroFunction), 1e-9);
        for (int i = 0; i < 10; ++i) {
            if (!(row.z[i] > 0.0)) continue;
            EXPECT_NEAR(r.liquid.fugacity[i], r.vapour.fugacity[i], 1e-7 * r.vapour.fugacity[i]) << "gas " << i;
        }
        double K[10];
        KOf(r, K);
        const Point p = NewtonPressure(kLee, row.z, true, row.TK, r.PMPa, K);
        ASSERT_TRUE(p.found);
        EXPECT_NEAR(r.PMPa, p.P, 1e-9 * p.P);
    }
}

// The walk along the curve from the first temperature meets another branch of the
// model's equilibria: Peng-Robinson CO2-CH4-N2 0.8/0.15/0.05, bubble curve from
// 7.93 MPa at -10 C down to 4.88 MPa at 193.7 K, where the substitution 40 K
// lower ends at 48.4 MPa. Taken for a turn of the curve, that leap sent the walk
// back up and the search said "No solution"; the bubble point at 4 MPa lies near
// 170.3 K on the curve itself, which the temperature-given search gives back.
TEST(LvequilSweepCases, WalkAlongTheCurveIgnoresALeapToAnotherBranch)
{
    const Composition z = Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}});
    const double* bulk = z.data();
    const Lvequil::Result r = PointAtPressure(kPeng, z, 263.15, 4.0, 2);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_NEAR(r.TK, 170.3, 0.5);
    const Lvequil::Result back =
        Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, bulk, kNoSalt, r.TK, 0.0, 2);
    ASSERT_EQ(back.status, Lvequil::Status::Solved);
    EXPECT_NEAR(back.PMPa, 4.0, 4e-6);
}

// A split whose liquid has the larger molar volume is no bubble or dew point.
// Lee-Kesler CO2-CH4-N2 0.8/0.15/0.05, dew point at 12 MPa from -10 C: the secant
// stopped at 116.0 K on the bulk at 30.5 cc/mol beside an N2-rich phase at
// 40.1 cc/mol, a liquid-liquid split, and reported it as the homogenisation.
TEST(LvequilSweepCases, LiquidLiquidSplitIsNoDewPoint)
{
    const Composition z = Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}});
    const double* bulk = z.data();
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kLee.func, 0, kLee.EoS, kLiquid, kVapour, bulk, kNoSalt, 263.15, 12.0, 1);
    if (r.status == Lvequil::Status::Solved) ExpectTwoDistinctPhases(r, z);
    EXPECT_FALSE(r.status == Lvequil::Status::Solved && r.TK < 150.0) << r.TK << " K";
}

// A dew point beyond a maximum of the pressure along the curve. Lee-Kesler CO2-N2
// 0.8/0.2 has a dew curve that turns at the cricondentherm near 294 K and 11 MPa
// and runs on to its critical point near 274.6 K and 13.6 MPa through a maximum of
// 13.304 MPa near 281.6 K and a minimum just below it near 280.1 K. Dew at
// 13.5 MPa from 0 C said "No solution": the steps in pressure from the turn stopped
// at the maximum. Its point lies at 275.37 K, where Newton's method on the model's
// equal fugacities, from the engine's split, gives back 13.5 MPa.
TEST(LvequilSweepCases, DewPointBeyondAMaximumOfThePressureAlongTheCurve)
{
    const Composition z = Mix({{1, 0.8}, {3, 0.2}});
    const Lvequil::Result r = PointAtPressure(kLee, z, 273.15, 13.5, 1);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_NEAR(r.TK, 275.37, 0.01);
    double K[10];
    KOf(r, K);
    const Point p = NewtonPressure(kLee, z, true, r.TK, r.PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, 13.5, 1e-6 * 13.5);
    // Followed from there to 284 K, the curve's pressure falls below 13.31 MPa and
    // rises again: the point lies beyond a maximum of the pressure, 13.304 MPa.
    Point q = p;
    double highest = 0.0, lowest = HUGE_VAL;
    for (double T = 276.0; T <= 284.0; T += 0.5) {
        q = NewtonPressure(kLee, z, true, T, q.P, q.K);
        ASSERT_TRUE(q.found) << T << " K";
        lowest = std::fmin(lowest, q.P);
        if (T > 281.0) highest = std::fmax(highest, q.P);
    }
    EXPECT_LT(lowest, 13.31);
    EXPECT_GT(highest, lowest);
    EXPECT_LT(highest, 13.31);
    EXPECT_LT(q.P, highest);
}

// A point found by following the curve near its critical end, where the
// substitution that followed it stopped short of the point. Lee-Kesler
// CO2-CH4-N2 0.8/0.15/0.05, bubble point at 10 C, 2 K below the curve's end:
// 10.1673697 MPa from the substitution, 10.1674039 MPa from the secant run from it,
// which was taken for another point, and "No solution" said.
TEST(LvequilSweepCases, BubblePointNearTheCriticalEndConfirmedByNewtonsMethod)
{
    const Composition z = Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}});
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kLee.func, 1, kLee.EoS, kLiquid, kVapour, z.data(), kNoSalt, 283.15, 0.0, 2);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    ExpectTwoDistinctPhases(r, z);
    double K[10];
    KOf(r, K);
    const Point p = NewtonPressure(kLee, z, false, 283.15, r.PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(r.PMPa, p.P, 1e-8 * p.P);
    EXPECT_NEAR(r.PMPa, 10.1674, 1e-4);
}

// The walk along the curve from a start on another branch of the model's
// equilibria. Lee-Kesler CO2-CH4 0.5/0.5, bubble points from 10 C, above the
// curve's critical end near -20.7 C: the start found at 249.17 K is a split of two
// vapour-like phases at 6.545 MPa, where the curve has 8.54 MPa. From it the walk
// turned the wrong way at 6 MPa and bracketed across the two branches at 8 MPa,
// and said "No solution" at both; from -10 C the points lie at 228.43 and 244.57 K.
TEST(LvequilSweepCases, WalkFromAStartOnAnotherBranch)
{
    const Composition z = Mix({{1, 0.5}, {2, 0.5}});
    for (const double P : {6.0, 8.0}) {
        SCOPED_TRACE(testing::Message() << P << " MPa");
        const Lvequil::Result r = PointAtPressure(kLee, z, 283.15, P, 2);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        const Lvequil::Result below = PointAtPressure(kLee, z, 263.15, P, 2);
        EXPECT_NEAR(r.TK, below.TK, 1e-6 * below.TK);
        double K[10];
        KOf(r, K);
        const Point p = NewtonPressure(kLee, z, false, r.TK, r.PMPa, K);
        ASSERT_TRUE(p.found);
        EXPECT_NEAR(p.P, P, 1e-6 * P);
    }
}

// A dew point where the vapour's volume search once ended on the mixture's
// unstable loop. Lee-Kesler CO2-CH4 0.9/0.1 at -84 C said "No solution" between
// points at -85 and -83 C: at 0.14374 MPa the search took 181.95 cc/mol for the
// vapour, and the substitution cycled. The point is the substitution's from
// Wilson's K-factors, its vapour nearly an ideal gas.
TEST(LvequilSweepCases, DewPointWhereTheVapourSearchMetTheUnstableLoop)
{
    const Composition z = Mix({{1, 0.9}, {2, 0.1}});
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kLee.func, 1, kLee.EoS, kLiquid, kVapour, z.data(), kNoSalt, 189.15, 0.0, 1);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    ExpectTwoDistinctPhases(r, z);
    const Point p = CurveStart(kLee, z, true, 189.15);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P);
    EXPECT_NEAR(r.vapour.volume * r.PMPa / (8.31451 * 189.15), 1.0, 0.05);
}

// A dew point past the cricondentherm that the walk along the curve, creeping
// towards the turn, did not reach within the bound of its steps. Redlich-Kwong-Chueh
// CO2-CH4-N2 0.8/0.15/0.05 at 8 MPa from -40 C said "No solution"; the dew curve,
// followed by Newton's method from the last point of the walk, crosses 8 MPa at
// 286.559 K.
TEST(LvequilSweepCases, DewPointPastTheCricondenthermAfterTheWalksBound)
{
    const Composition z = Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}});
    const Lvequil::Result r = PointAtPressure(kChueh, z, 233.15, 8.0, 1);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    ExpectTwoDistinctPhases(r, z);
    EXPECT_NEAR(r.TK, 286.559, 1e-3);
    double K[10];
    KOf(r, K);
    const Point p = NewtonPressure(kChueh, z, true, r.TK, r.PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, 8.0, 1e-6 * 8.0);
}

// Temperature-given bubble points that the engine missed, each checked against the
// curve that Newton's method on the model's equal fugacities follows from a
// temperature below it.
// - A bubble point whose liquid is not stable there is no homogenisation point.
//   Lee-Kesler CO2-CH4 0.5/0.5 at -24 C, 3 K below the bubble curve's critical
//   end: the search ended at 6.542 MPa on a split of two vapour-like phases of
//   125.9 and 146.9 cc/mol, which a liquid of 47.5 cc/mol undercuts; the curve,
//   followed from -60 C, has 8.540 MPa there.
// - A point that the substitution, followed from a foothold, misses on another
//   branch. Redlich-Kwong-Chueh CO2-CH4 0.9/0.1 at 18 C said "No solution" between
//   17 and 19 C, which have points: the substitution followed from 10 C ended at
//   6.784 MPa, and the secant from there found no point. Newton's method follows
//   the curve from the foothold to 7.159 MPa, as it does from 17 C.
// - Points within a kelvin of the curve's critical end, which said "No solution".
//   There the substitution followed from a foothold tens of kelvins away reached
//   another branch on its last step (Peng-Robinson CH4-C2H6 0.6/0.4 at -21 C:
//   5.78 MPa at -23 C, where the curve has 7.016 MPa), or the two phases differ
//   by less than 1 % in volume (Redlich-Kwong-Chueh CO2-CH4 0.7/0.3 at 2 C: 103.07
//   and 104.12 cc/mol), which Newton's method refused as one phase.
TEST(LvequilSweepCases, BubblePointsOnTheCurveThatNewtonsMethodFollows)
{
    struct Row {
        Model model;
        Composition z;
        double fromTK, TK, step;
        double P;        // MPa, to 1e-3
        double liquid;   // the liquid's molar volume lies below, cc/mol
    };
    const Row rows[] = {
        {kLee, Mix({{1, 0.5}, {2, 0.5}}), 213.15, 249.15, 1.0, 8.540, 70.0},
        {kChueh, Mix({{1, 0.9}, {2, 0.1}}), 290.15, 291.15, 0.25, 7.159, HUGE_VAL},
        {kPeng, Mix({{2, 0.6}, {4, 0.4}}), 248.15, 252.15, 0.25, 7.060, HUGE_VAL},
        {kChueh, Mix({{2, 0.6}, {4, 0.4}}), 248.15, 252.15, 0.25, 6.881, HUGE_VAL},
        {kChueh, Mix({{1, 0.8}, {3, 0.2}}), 281.15, 285.15, 0.25, 9.257, HUGE_VAL},
        {kChueh, Mix({{1, 0.7}, {2, 0.3}}), 271.15, 275.15, 0.25, 7.966, HUGE_VAL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.model.name << " at " << row.TK << " K");
        const Point q = BubbleCurveAt(row.model, row.z, row.fromTK, row.TK, row.step);
        ASSERT_TRUE(q.found);
        const Lvequil::Result r = BubblePointAt(row.model, row.z, row.TK);
        EXPECT_NEAR(r.PMPa, q.P, 1e-6 * q.P);
        EXPECT_NEAR(r.PMPa, row.P, 1e-3);
        EXPECT_LT(r.liquid.volume, row.liquid);
    }
}

// Lee-Kesler C2H6-CO 0.66/0.34: the bubble curve rises to about 10.6 MPa near
// 265 K and ends there; it never reaches 12 MPa. The bubble point at 12 MPa from
// -200 C is "No solution", reached without following the curve down beyond its
// maximum to 27 K, where each of the model's stable-root searches takes tens of
// milliseconds (42 s for the whole search).
TEST(LvequilSweepCases, NoBubblePointAboveTheCurvesMaximumAndNoWalkAwayFromIt)
{
    const Composition z = Mix({{4, 0.66}, {9, 0.34}});
    Point a = CurveStart(kLee, z, false, 200.0);
    ASSERT_TRUE(a.found);
    double highest = a.P;
    for (double T = 201.0; T <= 262.0; T += 1.0) {
        const Point b = Substitute(kLee, z, false, T, a.P, a.K);
        if (!b.found) break;
        highest = std::fmax(highest, b.P);
        a = b;
    }
    EXPECT_GT(highest, 10.0);
    EXPECT_LT(highest, 11.0);
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kLee.func, 0, kLee.EoS, kLiquid, kVapour, z.data(), kNoSalt, 73.15, 12.0, 2);
    EXPECT_NE(r.status, Lvequil::Status::Solved);
}

}  // namespace
