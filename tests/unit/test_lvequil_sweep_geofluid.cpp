// Bubble and dew points of H2O-CO2 fluids on the geofluid models through the
// engine's solver (no console), with each program's own fugacity callback,
// checked against the successive substitution of tests/support/lv_substitution.h
// on the same callback: the pressure at given temperatures and the temperature
// at given pressures, bubble and dew, for H2O-CO2 0.9/0.1 and 0.7/0.3 at
// temperatures inside each model's fitted range. Where the model has no point,
// the engine says so and the substitution finds none either.
#include "Thermodynamic_model/LVEQUIL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Globals/NUMDEF.h"
#include "tests/support/engine_programs.h"
#include "tests/support/lv_substitution.h"
#include "tests/support/mixture_models.h"

namespace {

using MixtureTest::Composition;
using MixtureTest::Mix;
using namespace LvSubstitution;
using namespace EnginePrograms;


Composition WaterCO2(double xCO2) { return Mix({{0, 1.0 - xCO2}, {1, xCO2}}); }

// The substitution at TK from 0.1 % above the engine's pressure with its K-factors
// comes back to that pressure: the engine's point is a fixed point of the model's
// equilibrium, not an artefact of its secant. Where the substitution does not
// converge (on the steep high-pressure stretch of a dew curve, with phases of
// close compositions, it moves away from the point), Newton's method on the
// model's equal fugacities from the same start does.
void ExpectConfirmedAt(const Model& m, const Composition& z, bool dew, double TK, const Lvequil::Result& r)
{
    double K[10];
    KOf(r, K);
    Point p = Substitute(m, z, dew, TK, 1.001 * r.PMPa, K, 6000);
    if (!p.found) p = NewtonPressure(m, z, dew, TK, 1.001 * r.PMPa, K);
    ASSERT_TRUE(p.found) << "engine: " << r.PMPa << " MPa, " << r.liquid.volume << " and " << r.vapour.volume
                         << " cc/mol";
    EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P);
}

// The engine's point at TK with the temperature given (mode as the engine's: 1
// dew, 2 bubble): solved, with two distinct phases, and confirmed by the
// substitution.
Lvequil::Result ExpectConfirmedPoint(const Model& m, const Composition& z, int mode, double TK)
{
    const double* bulk = z.data();
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(m.func, 1, m.EoS, kLiquid, kVapour, bulk, kNoSalt, TK, 0.0, mode);
    EXPECT_EQ(r.status, Lvequil::Status::Solved) << "no point at " << TK << " K";
    if (r.status == Lvequil::Status::Solved) {
        ExpectTwoDistinctPhases(r, z);
        ExpectConfirmedAt(m, z, mode == 1, TK, r);
    }
    return r;
}

struct TemperatureCase {
    const Model* model;
    double xCO2;
    double TK;
};

// The temperatures lie inside each model's fitted range (Kerrick-Jacobs from 325
// C, Bowers-Helgeson from 350 C), on both sides of where the two-phase region of
// the fluid ends.
const TemperatureCase kTemperatureCases[] = {
    {&kDuan92, 0.1, 573.15},  {&kDuan92, 0.1, 623.15},  {&kDuan92, 0.1, 673.15},
    {&kDuan92, 0.3, 573.15},  {&kDuan92, 0.3, 648.15},
    {&kKerrick, 0.1, 623.15}, {&kKerrick, 0.1, 648.15}, {&kKerrick, 0.1, 673.15},
    {&kKerrick, 0.3, 648.15},
    {&kDuan96, 0.1, 573.15},  {&kDuan96, 0.1, 598.15},  {&kDuan96, 0.1, 648.15},
    {&kDuan96, 0.3, 573.15},  {&kDuan96, 0.3, 623.15},
    {&kBowers, 0.1, 623.15},  {&kBowers, 0.1, 648.15},  {&kBowers, 0.1, 723.15},
    {&kBowers, 0.3, 623.15},  {&kBowers, 0.3, 673.15},
};

class GeofluidTemperatureGiven : public ::testing::TestWithParam<TemperatureCase> {};

// The pressure at a given temperature, bubble and dew. Where the engine reports
// a point, the substitution from near it confirms it, with two distinct phases,
// and where the substitution from Wilson's K-factors finds the curve, the engine
// reports a point. Where it reports none, the substitution finds none
// either (the time it takes is measured by bench_didad9 and bench_didad10).
TEST_P(GeofluidTemperatureGiven, PressureMatchesSuccessiveSubstitution)
{
    const TemperatureCase& c = GetParam();
    const Composition z = WaterCO2(c.xCO2);
    const double* bulk = z.data();
    for (int mode : {2, 1}) {
        const bool dew = mode == 1;
        SCOPED_TRACE(testing::Message() << c.model->name << " H2O-CO2 x(CO2) = " << c.xCO2 << (dew ? " dew" : " bubble")
                                        << " at " << c.TK << " K");
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(c.model->func, 1, c.model->EoS, kLiquid, kVapour, bulk, kNoSalt, c.TK, 0.0, mode);
        const Point fromWilson = CurveStart(*c.model, z, dew, c.TK);
        if (r.status == Lvequil::Status::Solved) {
            EXPECT_EQ(r.TK, c.TK);
            ExpectTwoDistinctPhases(r, z);
            ExpectConfirmedAt(*c.model, z, dew, c.TK, r);
        } else {
            EXPECT_FALSE(fromWilson.found) << "the model has a point at " << fromWilson.P << " MPa";
            EXPECT_FALSE(Lvequil::Solution_Found());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WaterCO2, GeofluidTemperatureGiven, ::testing::ValuesIn(kTemperatureCases),
    [](const ::testing::TestParamInfo<TemperatureCase>& info) { return "Case" + std::to_string(info.index); });

struct PressureCase {
    const Model* model;
    double xCO2;
    int mode;       // 2 bubble, 1 dew
    double PMPa;
    double Tref;    // where the substitution starts its walk along the curve (K)
    double T0[3];   // first temperatures (K)
};

// Pressures at which the fluid has a bubble or dew point, from first temperatures
// below, near and above it; the curve has one point at each of these pressures
// within the range of the first temperatures.
const PressureCase kPressureCases[] = {
    {&kDuan92, 0.1, 2, 50.0, 573.15, {548.15, 573.15, 623.15}},
    {&kDuan92, 0.1, 1, 10.0, 573.15, {548.15, 598.15, 623.15}},
    {&kDuan92, 0.1, 1, 19.0, 623.15, {598.15, 623.15, 648.15}},
    {&kDuan92, 0.3, 1, 15.0, 573.15, {548.15, 573.15, 623.15}},
    {&kKerrick, 0.1, 1, 10.0, 598.15, {598.15, 623.15, 648.15}},
    {&kKerrick, 0.1, 1, 20.0, 623.15, {598.15, 648.15, 673.15}},
    {&kDuan96, 0.1, 1, 10.0, 548.15, {523.15, 548.15, 573.15}},
    {&kDuan96, 0.1, 1, 20.0, 573.15, {548.15, 573.15, 598.15}},
    {&kBowers, 0.1, 2, 50.0, 598.15, {573.15, 598.15, 623.15}},
    {&kBowers, 0.1, 1, 20.0, 623.15, {623.15, 648.15, 673.15}},
    {&kBowers, 0.3, 1, 30.0, 623.15, {598.15, 648.15, 673.15}},
};

class GeofluidPressureGiven : public ::testing::TestWithParam<PressureCase> {};

// The temperature at a given pressure: from every first temperature the engine
// ends at the point that the substitution finds along the curve, with two
// distinct phases, and that temperature maps back through the temperature-given
// search to the pressure.
TEST_P(GeofluidPressureGiven, TemperatureMatchesSuccessiveSubstitution)
{
    const PressureCase& c = GetParam();
    const Composition z = WaterCO2(c.xCO2);
    const double* bulk = z.data();
    const bool dew = c.mode == 1;
    const double expected = CurveTemperature(*c.model, z, dew, c.PMPa, c.Tref);
    ASSERT_GT(expected, 0.0) << "the substitution finds no point";
    for (double T0 : c.T0) {
        SCOPED_TRACE(testing::Message() << c.model->name << " H2O-CO2 x(CO2) = " << c.xCO2
                                        << (dew ? " dew" : " bubble") << " at " << c.PMPa << " MPa from " << T0
                                        << " K");
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(c.model->func, 0, c.model->EoS, kLiquid, kVapour, bulk,
                                                           kNoSalt, T0, c.PMPa, c.mode);
        ExpectCurvePoint(*c.model, z, c.mode, c.PMPa, expected, r);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WaterCO2, GeofluidPressureGiven, ::testing::ValuesIn(kPressureCases),
    [](const ::testing::TestParamInfo<PressureCase>& info) { return "Case" + std::to_string(info.index); });

// The engine's point at PMPa from the first temperature T0 (mode 2 bubble, 1 dew)
// lies at `expected` (K, to 1e-3) with two distinct phases, and Newton's method on
// the model's fugacities, from its temperature and K-factors, finds them equal at
// the typed pressure.
void ExpectNewtonPointAtPressure(const Model& m, const Composition& z, int mode, double T0, double PMPa,
                                 double expected)
{
    SCOPED_TRACE(testing::Message() << m.name << " at " << PMPa << " MPa from " << T0 << " K");
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(m.func, 0, m.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, PMPa, mode);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_NEAR(r.TK, expected, 1e-3);
    ExpectTwoDistinctPhases(r, z);
    double K[10];
    KOf(r, K);
    const Point p = NewtonPressure(m, z, mode == 1, r.TK, 1.001 * PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, PMPa, 1e-6 * PMPa);
}

// From a first temperature of 1000 C, where the scan around it stays above the
// critical temperature of water, the bubble point of H2O-CO2 0.9/0.1 at 50 MPa on
// Kerrick-Jacobs is the one found from 300 C (620.396 K), not "No solution".
TEST(LvequilSweepGeofluid, BubblePointFromAFirstTemperatureFarAboveTheCurve)
{
    ExpectNewtonPointAtPressure(kKerrick, WaterCO2(0.1), 2, 1273.15, 50.0, 620.396);
}

// H2O-CH4 0.95/0.05 at 2273.6 MPa, far above Duan 1992's range: from 60 C the
// substitutions at the temperatures the search scans settle on cycles of two
// pressures (1071 and 3409 MPa at 60 C) that end without a point; the curve's
// point near 54 C is still the one found, and Newton's method on the model's
// fugacities confirms it.
TEST(LvequilSweepGeofluid, BubblePointWhereTheSubstitutionsNearbyCycleBetweenTwoPressures)
{
    ExpectNewtonPointAtPressure(kDuan92, Mix({{0, 0.95}, {2, 0.05}}), 2, 333.15, 2273.6, 326.821);
}

// Dew curves of H2O-CO2 0.7/0.3 that fold in temperature. On Duan 1992 the
// curve turns back at 601.40 K near 30 MPa and forward again at 577.96 K near
// 72 MPa: its dew point at 50 MPa lies on the middle branch, at 584.744 K. The
// dew point at 10 MPa lies two folds below the curve's points near 105 MPa,
// where the search from 450 C took up the curve.
// From every first temperature the engine now ends at the point.
TEST(LvequilSweepGeofluid, DewPointOnACurveThatFoldsInTemperature)
{
    struct Case { const Model* model; double PMPa; double expected; } const cases[] = {
        {&kDuan92, 10.0, 551.886},
        {&kDuan92, 50.0, 584.744},
    };
    for (const Case& c : cases)
        for (double T0 : {523.15, 623.15, 723.15})
            ExpectNewtonPointAtPressure(*c.model, WaterCO2(0.3), 1, T0, c.PMPa, c.expected);
}

// A bubble curve whose pressure jumps where the vapour changes from one root of
// its isotherm to another. Duan 1992 H2O-CO2 0.9/0.1: from first temperatures
// above the curve's critical end (636.6 K) the search took the curve up near that
// end and followed it down past the jump near 623 K on a branch that ends short
// of 32 MPa, and said "No solution" at 50 and 100 MPa, where the curve has points
// at 567.938 and 517.971 K (as from first temperatures below the jump).
TEST(LvequilSweepGeofluid, BubblePointBeyondAJumpOfTheCurve)
{
    struct Case { double PMPa; double expected; } const cases[] = {{50.0, 567.938}, {100.0, 517.971}};
    for (const Case& c : cases)
        for (double T0 : {673.15, 723.15}) ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.1), 2, T0, c.PMPa, c.expected);
}

// The same fluid at 30 MPa: from 150 and 400 C the walk crept up the branch of
// near-critical points (phases of 50.2 and 58.4 cc/mol at 349 C) to its end near
// 622 K and 31.4 MPa, and said "No solution"; the engine's own start beyond there
// takes up the branch (phases of some 49 and 71 cc/mol) that crosses 30 MPa at
// 628.476 K, the point found from 300 C.
TEST(LvequilSweepGeofluid, BubblePointOnTheBranchAcrossThePressureFromTheWalksEnd)
{
    for (double T0 : {423.15, 673.15}) ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.1), 2, T0, 30.0, 628.476);
}

// Duan 1992 H2O-CO2 0.9/0.1, bubble point at 100 MPa from 150 C: the curve
// falls from 165 MPa at 486 K to 138.8 MPa at 493 K, rises to 159.6 MPa at
// 495.0 K and jumps down to 53.4 MPa at 495.5 K, and rises through 100 MPa at
// 496.749 K. The ends of the jump bracket the pressure, but no bubble point at
// 100 MPa lies between them; from first temperatures below the jump the engine
// ends at the crossing beyond it, not on the jump.
TEST(LvequilSweepGeofluid, BubblePointPastAJumpThatBracketsThePressure)
{
    for (double T0 : {423.15, 473.15})
        ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.1), 2, T0, 100.0, 496.749);
}

// Duan 1992 H2O-CH4 0.9/0.1: the dew curve rises to a cricondentherm near
// 641.85 K and 32 MPa, and the model's H2O-CH4 constants change at 643.15 K,
// beyond which the curve has 29.2 MPa at 643.29 K and crosses 30 MPa at
// 643.731 K. From 200 C the walk along the curve stepped from 640.09 K
// (27.9 MPa) to 643.29 K, over the crossing at 641.402 K, the one nearest the
// first temperature, and ended at the farther one.
TEST(LvequilSweepGeofluid, DewPointWithinAStepThatTheCurveCrossesAndLeaves)
{
    ExpectNewtonPointAtPressure(kDuan92, Mix({{0, 0.9}, {2, 0.1}}), 1, 473.15, 30.0, 641.402);
}

// Duan 1992 H2O-CO2 0.95/0.05: the bubble curve falls from 315 MPa at 100 C to
// 81.5 MPa at 120 C, rises to 124.5 MPa at 140 C and falls again, to 32.6 MPa at
// 250 C. It crosses 100 MPa three times; from 250 C the nearest crossing is at
// 444.353 K (171.2 C), where the secant ended at 398.16 K (125.0 C), beyond a
// stretch of the curve above the pressure.
TEST(LvequilSweepGeofluid, BubblePointNearestTheFirstTemperatureBeyondAStretchTheSecantJumps)
{
    ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.05), 2, 523.15, 100.0, 444.353);
}

// Duan 1992 H2O-CO2 0.9/0.1: the bubble curve crosses 150 MPa at 489.09 K, dips
// to 139 MPa, jumps down to 50 MPa near 495 K and rises through 150 MPa again at
// 500.715 K (227.57 C), before a gap at 505 to 513 K. From 300 to 550 C the
// nearest crossing is the one at 500.715 K; the search ended at 489.09 K, since
// the curve next to it and at the first temperature lie below the pressure.
TEST(LvequilSweepGeofluid, BubblePointNearestTheFirstTemperatureWhereTheCurveCrossesTwiceBetween)
{
    for (double T0 : {573.15, 623.15, 823.15})
        ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.1), 2, T0, 150.0, 500.715);
}

// Duan 1992 H2O-CO2 0.95/0.05 crosses 70 MPa at 469.756 K, 390.456 K and, nearest
// to a first temperature of 100 C, at 384.155 K, where the curve falls to 51.6 MPa
// at 385.15 K and rises through 70 MPa at some 400 MPa/K: neither the substitution
// nor Newton's method at 70 MPa converges there.
TEST(LvequilSweepGeofluid, BubblePointOnAStretchOfTheCurveRisingNearlyVertically)
{
    ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.05), 2, 373.15, 70.0, 384.155);
}

// The same bubble curve crosses 57.32, 82.72 and 90 MPa three times: on its fall
// to the minimum at 385.15 K, on its rise to 124.8 MPa near 417 K and on its
// fall beyond. From a first temperature of 100 C the search ended at the farthest
// crossing (480.061, 459.351, 453.116 K): the walk back from there stepped from
// 121.4 C to 100 C over the dip, whose ends both lie above the pressure. Where
// a step bends the curve away from the line through the last two points, the
// walk now takes it again shorter, and ends at the crossing on the fall (the
// curve followed at fixed temperatures crosses 57.32 MPa at 111.19 C).
// At 30 MPa from 150 C the nearest crossing lies beyond the jump of the
// model's constants at 495.15 K, at 495.978 K, not at 620.157 K.
TEST(LvequilSweepGeofluid, BubblePointNearestTheFirstTemperatureBeyondADipOfTheCurve)
{
    const struct {
        double T0, P, expected;
    } cases[] = {{373.15, 57.32, 384.337}, {373.15, 82.72, 384.144}, {373.15, 90.0, 384.142},
                 {423.15, 30.0, 495.978}};
    for (const auto& k : cases) ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.05), 2, k.T0, k.P, k.expected);
}

// From 150 C the same curve rises to a maximum of 124.8 MPa near 144 C before it
// falls to its minimum at 112 C: at 55 and 75 MPa the search ended at the
// crossing at 208.957 and 192.582 C, where the curve also crosses on that fall,
// at 113.649 and 118.459 C, nearer. At 150 MPa the secant ended at 73.924 C,
// beyond the curve's rise to 3 GPa near 90 C, where the curve crosses at
// 110.568 C. The nearest crossings are now the first ones along the curve from
// the first temperature, walked both ways. From 250 C, where the curve has
// 32.6 MPa, less than a quarter of 150 MPa, that walk goes on all the same,
// across the jump of the model's constants at 495.15 K, to the same crossing.
TEST(LvequilSweepGeofluid, BubblePointNearestTheFirstTemperatureBeyondAPeakOfTheCurve)
{
    const struct {
        double T0, P, expected;
    } cases[] = {{423.15, 55.0, 386.799}, {423.15, 75.0, 391.609}, {423.15, 150.0, 383.718}, {523.15, 150.0, 383.718}};
    for (const auto& k : cases) ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.05), 2, k.T0, k.P, k.expected);
}

// Duan 1992 H2O-CO2, whose bubble and dew curves jump where the model's
// constants change with the temperature (at 373.15, 495.15 and 623.15 K).
// 0.95/0.05 falls to 247.7 MPa at 99.9 C, has 314.8 MPa at 100 C and crosses
// 300 MPa at 99.29 C, just across the jump from a first temperature of 100 C
// (the search ended at 106.08 C), and 240 MPa at 99.9994 C (it ended at
// 108.51 C). From 250 C it crosses 220 MPa at 109.107 C, beyond the jump at
// 222 C, where the walk from the first temperature spent its bound (79.28 C).
// 0.9/0.1 falls to 161.8 MPa at 221.9 C, jumps to 50.1 MPa at 222 C and rises
// through 60, 75 and 90 MPa within a kelvin (at 222.42, 222.56 and 223.07 C:
// the search ended at 267.08, 253.28 and 247.27 C; from 200 C a step of the walk
// passed over that stretch, both its ends above the pressure). Its dew curve
// crosses 20 MPa at 349.956 C, rises to 20.011 MPa at 350 C, jumps to 19.74 MPa
// there and crosses again at 350.912 C: from 325 and 350 C the nearer crossing
// is the first, from 375 C the second.
TEST(LvequilSweepGeofluid, BubblePointNearestTheFirstTemperatureAcrossAJumpOfTheCurve)
{
    const struct {
        double x;
        int mode;
        double T0, P, expected;
    } cases[] = {{0.05, 2, 373.15, 300.0, 372.442}, {0.05, 2, 373.15, 240.0, 373.149},
                 {0.05, 2, 523.15, 220.0, 382.257}, {0.1, 2, 423.15, 60.0, 495.572},
                 {0.1, 2, 473.15, 75.0, 495.706},   {0.1, 2, 373.15, 90.0, 496.224},
                 {0.1, 1, 598.15, 20.0, 623.106},   {0.1, 1, 623.15, 20.0, 623.106},
                 {0.1, 1, 648.15, 20.0, 624.062}};
    for (const auto& k : cases)
        ExpectNewtonPointAtPressure(kDuan92, WaterCO2(k.x), k.mode, k.T0, k.P, k.expected);
}

// Duan 1992 H2O-CO2 0.9/0.1: the bubble curve falls from 248.6 MPa at 195 C to
// 138.8 MPa at 219.5 C, jumps to 50.1 MPa at 222 C, rises to 225 MPa at 231.4 C
// and ends there; beyond a stretch without points it has 144.7 MPa at 240.2 C.
// From 250 C the crossings of 205 to 220 MPa nearest to the first temperature
// are those on the last rise, near 231 C; the walk from the crossing near 204 C
// spent its bound on the substitution's creeping next to the curve's end and
// stopped 0.2 K short of them.
TEST(LvequilSweepGeofluid, BubblePointNearTheEndOfAStretchOfTheCurve)
{
    const struct {
        double P, expected;
    } cases[] = {{205.0, 504.274}, {220.0, 504.511}};
    for (const auto& k : cases) ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.1), 2, 523.15, k.P, k.expected);
}

// Where the search along the curve turns at a maximum of the curve's pressure
// and finds no point, the curve may come back across the pressure past that
// maximum. Duan 1992 H2O-CO2 0.95/0.05 has 32.6 MPa at 250 C, 39.5 MPa at 230 C
// and falls to 19.1 MPa at 222 C, crossing 20 MPa at 222.28 C ("No solution"
// before). From 100 and 150 C, below the curve's minimum of 48.2 MPa at 218 C
// and its rise to 60.4 MPa at 221.9 C, the crossings of 20 and 25 MPa lie within
// half a kelvin beyond the jump at 222 C, over which a step of the search along
// the curve passed ("No solution", or 392.05 C at 25 MPa from 150 C).
// 0.98/0.02 stays between 15 and 25 MPa from 350 C down to 140 C, falls to
// 9.2 MPa at 112 C and rises to 37 MPa near 104 C and 45 MPa at 98 C: it crosses
// 32 MPa at 107.89 C and 40 MPa at 98.26 C (there "No solution" before, where the
// walks ended a factor of four below 40 MPa).
TEST(LvequilSweepGeofluid, BubblePointPastAMaximumWhereTheSearchAlongTheCurveTurned)
{
    const struct {
        double x, T0, P, expected;
    } cases[] = {{0.05, 523.15, 20.0, 495.428}, {0.02, 623.15, 32.0, 381.039}, {0.05, 373.15, 20.0, 495.428},
                 {0.05, 423.15, 25.0, 495.586},  {0.02, 623.15, 40.0, 371.407}};
    for (const auto& k : cases) ExpectNewtonPointAtPressure(kDuan92, WaterCO2(k.x), 2, k.T0, k.P, k.expected);
}

// A search asked again in one run ends where it ended the first time, whatever
// was searched between: a phase for which the model finds no volume stores no
// coefficients, and the K-factors formed then came from the records that the
// search before had left (Duan 1992 H2O-CO2 0.95/0.05, bubble point at 70 MPa
// from 100 C, after another search ended at another crossing of 70 MPa).
TEST(LvequilSweepGeofluid, ASearchAskedAgainEndsWhereItEndedFirst)
{
    const Composition z = WaterCO2(0.05), other = WaterCO2(0.1);
    auto solve = [](const Composition& x, double T0, double P) {
        return Lvequil::Solve_BubbleDew(kDuan92.func, 0, kDuan92.EoS, kLiquid, kVapour, x.data(), kNoSalt, T0, P, 2);
    };
    const Lvequil::Result first = solve(z, 373.15, 70.0);
    ASSERT_EQ(first.status, Lvequil::Status::Solved);
    solve(other, 573.15, 150.0);
    EXPECT_EQ(solve(z, 373.15, 70.0).TK, first.TK);
    EXPECT_EQ(solve(z, 373.15, 70.0).TK, first.TK);
}

// Duan 1992 H2O-CO2 0.7/0.3, whose constants change between ranges of
// temperature: its dew curve has 104 to 109 MPa at 330 to 349 C and 146 to
// 191 MPa at 350 to 354 C, none above. The dew point at 150 MPa lies on that
// last stretch, at 623.525 K; from 150, 300 and 550 C the search along the curve
// ended at the end of the stretch below and said "No solution". From 400 C the
// walk crept to the end of the first stretch and spent the bound of the search
// before the third was taken up 0.12 K from the point.
TEST(LvequilSweepGeofluid, DewPointOnAShortStretchBeyondASecondJumpOfTheCurve)
{
    for (double T0 : {423.15, 673.15, 823.15})
        ExpectNewtonPointAtPressure(kDuan92, WaterCO2(0.3), 1, T0, 150.0, 623.525);
}

// Near the critical end of the bubble curve of H2O-CO2 0.7/0.3 the secant once
// stopped after thousands of steps at two phases that are nearly one (38.646 and
// 38.665 cc/mol, x(CO2) 0.3 and 0.30037, Kerrick-Jacobs at 325 C, 102.0 MPa) or
// whose fugacities still differed in the fourth digit (Bowers-Helgeson at 300 C:
// 68.4270 MPa where the substitution converges to 68.4954 MPa), and reported them
// as solved. A point reported there must be the substitution's.
TEST(LvequilSweepGeofluid, NearCriticalBubblePointsAreTheModelsPoints)
{
    const Composition z = WaterCO2(0.3);
    const double* bulk = z.data();
    struct Case { const Model* model; double TK; } const cases[] = {{&kKerrick, 598.15}, {&kBowers, 573.15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model->name);
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(c.model->func, 1, c.model->EoS, kLiquid, kVapour, bulk, kNoSalt, c.TK, 0.0, 2);
        if (r.status == Lvequil::Status::Solved) ExpectConfirmedAt(*c.model, z, false, c.TK, r);
    }
}

// Points near the critical end of a curve, where the secant's zero function falls
// to 1e-9 and below while the incipient phase is still on its way: the engine
// reported Kerrick-Jacobs H2O-CO2 0.9/0.1 at 70 MPa (from 300 C) with the
// fugacities of CO2 35.5657 and 35.5667 MPa and its vapour at x(H2O) = 0.714026,
// where the model's point has 0.714109, and Duan 1996 H2O-CO2 0.5/0.5, dew point
// at 340 C, with its liquid at x(H2O) = 0.538511 and 24.5714 cc/mol, where the
// model's point has 0.539472 and 24.5549 cc/mol. A point reported has the
// fugacities of every component equal to 1e-8, and the incipient phase of the
// point that Newton's method on the model's fugacities finds at its temperature.
TEST(LvequilSweepGeofluid, PointsNearACriticalEndHaveEqualFugacities)
{
    struct Case {
        const Model* model;
        double xCO2;
        int mode;      // 2 bubble, 1 dew
        int methode;   // 0 pressure given, 1 temperature given
        double TK;     // first temperature, or the temperature given
        double PMPa;
    } const cases[] = {
        {&kKerrick, 0.1, 2, 0, 573.15, 70.0},   // fugacities 2.8e-5 apart
        {&kKerrick, 0.1, 2, 0, 523.15, 100.0},  // 8.8e-6
        {&kDuan92, 0.1, 2, 0, 623.15, 50.0},    // 3.3e-6
        {&kDuan92, 0.1, 2, 1, 523.15, 0.0},     // 3.9e-7
        {&kDuan96, 0.05, 2, 0, 623.15, 38.0},   // phases of 37.4 and 58.4 cc/mol
        {&kDuan96, 0.3, 1, 1, 567.15, 0.0},     // 33.0 and 73.6 cc/mol, at 34.6 MPa
    };
    for (const Case& c : cases) {
        const bool dew = c.mode == 1;
        SCOPED_TRACE(testing::Message() << c.model->name << " x(CO2) = " << c.xCO2 << (dew ? " dew" : " bubble")
                                        << (c.methode ? " at " : " from ") << c.TK << " K");
        const Composition z = WaterCO2(c.xCO2);
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(c.model->func, c.methode, c.model->EoS, kLiquid, kVapour,
                                                           z.data(), kNoSalt, c.TK, c.PMPa, c.mode);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        ExpectTwoDistinctPhases(r, z);
        for (int i : {0, 1})
            EXPECT_NEAR(r.liquid.fugacity[i], r.vapour.fugacity[i], 1e-8 * r.liquid.fugacity[i]) << "gas " << i;
        double K[10];
        KOf(r, K);
        const Point p = NewtonPressure(*c.model, z, dew, r.TK, 1.001 * r.PMPa, K);
        ASSERT_TRUE(p.found);
        EXPECT_NEAR(p.P, r.PMPa, 1e-8 * r.PMPa);
        // The incipient phase: K z at a bubble point, z / K at a dew point.
        const double w0 = dew ? z[0] / p.K[0] : z[0] * p.K[0];
        const double w1 = dew ? z[1] / p.K[1] : z[1] * p.K[1];
        EXPECT_NEAR((dew ? r.liquid : r.vapour).gas[0], w0 / (w0 + w1), 1e-7);
    }
}

// Kerrick-Jacobs H2O-CO2 0.7/0.3, dew point at 350 C: near the critical end of the
// curve the secant converges slowly (some 350 steps) to two distinct phases, a
// water-richer liquid of about 25 cc/mol beside the fluid at about 29 cc/mol and
// 300 MPa; a slow secant there is no creep onto one phase.
TEST(LvequilSweepGeofluid, SlowDewPointNearTheCriticalEndIsFound)
{
    const Lvequil::Result r = ExpectConfirmedPoint(kKerrick, WaterCO2(0.3), 1, 623.15);
    EXPECT_NEAR(r.PMPa, 299.657, 0.001);
}

// Kerrick-Jacobs H2O-CO2 0.7/0.3 has dew points at 1,000 to 2,000 MPa from 383 to
// 417 C, where the engine's own start ends on one phase at every temperature. The
// search from 393 C found a foothold 64 K below and followed the curve up to
// 1,311 MPa; from 394, 395, 406, 407 and 409 to 412 C none lay within 64 K ("No
// solution"). The footholds are now also sought 128 and 256 K away.
TEST(LvequilSweepGeofluid, DewPointsFarUpTheCurveFromAFarFoothold)
{
    const struct {
        double TK, P;
    } cases[] = {{667.15, 1344.83}, {668.15, 1378.92}, {679.15, 1783.34}, {685.15, 2025.47}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.TK);
        const Lvequil::Result r = ExpectConfirmedPoint(kKerrick, WaterCO2(0.3), 1, k.TK);
        EXPECT_NEAR(r.PMPa, k.P, 0.01);
    }
}

// Bowers-Helgeson H2O-CO2 0.95/0.05 has dew points from 387 C at 25 MPa to 421 C
// at 36 MPa, near the critical point of the mixture. There the temperature-given
// search from the engine's start, and the substitution from that start, fall onto
// one phase at every temperature up to 16 K away. The search said "No solution"
// at 400 C, and at the temperature of the point that the pressure-given search
// finds at 30 MPa. The curve is now followed from where the engine's own search
// finds it: the point at 400 C is a fixed point of the substitution, and the
// point at 30 MPa maps back.
TEST(LvequilSweepGeofluid, DewPointNearTheMixturesCriticalPointWithTheTemperatureGiven)
{
    const Composition z = WaterCO2(0.05);
    ExpectConfirmedPoint(kBowers, z, 1, 673.15);

    const double* bulk = z.data();
    const Lvequil::Result p =
        Lvequil::Solve_BubbleDew(kBowers.func, 0, kBowers.EoS, kLiquid, kVapour, bulk, kNoSalt, 623.15, 30.0, 1);
    ASSERT_EQ(p.status, Lvequil::Status::Solved);
    const Lvequil::Result back = ExpectConfirmedPoint(kBowers, z, 1, p.TK);
    EXPECT_NEAR(back.PMPa, 30.0, 30e-6);
}

// H2O-CO2 0.9/0.1 on Duan, Moller and Weare (1992): the pressure of the bubble
// point at 300 C from the engine against the successive substitution.
TEST(LvequilSweepGeofluid, BubblePressureMatchesSuccessiveSubstitution)
{
    const Model duan{"Duan 1992", Didad9::Volume_Fugacity, 17};
    for (double xCO2 : {0.1}) {
        const Composition z = Mix({{0, 1.0 - xCO2}, {1, xCO2}});
        const double* bulk = z.data();
        for (double T : {573.15}) {
            SCOPED_TRACE(testing::Message() << "H2O-CO2 x(CO2) = " << xCO2 << " at " << T << " K");
            const Lvequil::Result r =
                Lvequil::Solve_BubbleDew(duan.func, 1, duan.EoS, kLiquid, kVapour, bulk, kNoSalt, T, 0.0, 2);
            if (r.status != Lvequil::Status::Solved) {
                ADD_FAILURE() << "no bubble point";
                continue;
            }
            ExpectTwoDistinctPhases(r, z);
            double K[10];
            KOf(r, K);
            // From 5 % off the engine's pressure with its K-factors.
            const Point p = Substitute(duan, z, false, T, 1.05 * r.PMPa, K);
            ASSERT_TRUE(p.found) << "engine: " << r.PMPa << " MPa, " << r.liquid.volume << " and "
                                 << r.vapour.volume << " cc/mol";
            EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P);
        }
    }
}

// H2O-CO2 0.9/0.1 at 0 C on Duan, Moller and Weare (1992) has no bubble point:
// a tenth of CO2 is far more than liquid water dissolves there, and the
// CO2-rich incipient phase has no vapour below about 390 MPa, only the
// liquid-like root of its one state. The engine reports no solution. Its
// volume searches find that root at once: the search used to try some fifty
// starts for the vapour at each step and found nothing (4.4 million pressures
// of the model in all), and stopped at the vapour's edge once it had been
// pushed out and come back a few times.
TEST(LvequilSweepGeofluid, BubblePointBeyondTheEdgeOfTheVapourStopsWithoutSolution)
{
    const double bulk[10] = {0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const long before = Geofluid::Evaluations();
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(Didad9::Volume_Fugacity, 1, 17, kLiquid, kVapour, bulk, kNoSalt, 273.15, 0.0, 2);
    EXPECT_NE(r.status, Lvequil::Status::Solved);
    EXPECT_FALSE(Lvequil::Solution_Found());
    EXPECT_LT(Geofluid::Evaluations() - before, 3000000);
}

// H2O-CO2 0.7/0.3 at 300 C on Duan, Moller and Weare (1992) has a dew point
// (the fluid at some 240 cc/mol with a water-rich liquid) and no bubble point:
// at a fixed pressure the CO2-rich phase that a liquid of this composition
// would form, renewed from the model's fugacity coefficients, has a sum of
// K z above 1 from 24 MPa to 1 GPa (the liquid is never just saturated), and
// below about 23 MPa it collapses onto the fluid itself. The engine's bubble
// search therefore ends without a solution; its dew point agrees with the
// successive substitution.
TEST(LvequilSweepGeofluid, WaterRichFluidAt300CHasADewPointAndNoBubblePoint)
{
    const Model duan{"Duan 1992", Didad9::Volume_Fugacity, 17};
    const Composition z = Mix({{0, 0.7}, {1, 0.3}});
    double bulk[10], salt[5] = {0.0};
    for (int i = 0; i < 10; ++i) bulk[i] = z[i];
    const double T = 573.15;
    for (double P : {30.0, 150.0, 500.0}) {
        SCOPED_TRACE(testing::Message() << P << " MPa");
        double y[10] = {0.0};
        y[0] = 0.2;
        y[1] = 0.8;
        double S = 0.0;
        for (int it = 0; it < 2000; ++it) {
            ASSERT_GT(duan.func(duan.EoS, kLiquid, bulk, salt, T, P), 0.0);
            ASSERT_GT(duan.func(duan.EoS, kVapour, y, salt, T, P), 0.0);
            double next[2];
            S = 0.0;
            for (int i = 0; i < 2; ++i) {
                next[i] = z[i] * MixtureTest::gases[i]->Coefficient[kLiquid] /
                          MixtureTest::gases[i]->Coefficient[kVapour];
                S += next[i];
            }
            const double change = std::fabs(next[1] / S - y[1]);
            y[0] = next[0] / S;
            y[1] = next[1] / S;
            if (change < 1e-12) break;
        }
        EXPECT_GT(y[1], 0.35);       // a distinct CO2-rich phase
        EXPECT_GT(S - 1.0, 1e-4);    // the liquid would split: above its bubble point
    }
    const Lvequil::Result bubble =
        Lvequil::Solve_BubbleDew(duan.func, 1, duan.EoS, kLiquid, kVapour, bulk, kNoSalt, T, 0.0, 2);
    EXPECT_NE(bubble.status, Lvequil::Status::Solved);
    EXPECT_FALSE(Lvequil::Solution_Found());

    const Lvequil::Result dew =
        Lvequil::Solve_BubbleDew(duan.func, 1, duan.EoS, kLiquid, kVapour, bulk, kNoSalt, T, 0.0, 1);
    ASSERT_EQ(dew.status, Lvequil::Status::Solved);
    ExpectTwoDistinctPhases(dew, z);
    EXPECT_GT(dew.liquid.gas[0], 0.95);   // the condensate is water
    double K[10];
    KOf(dew, K);
    const Point p = Substitute(duan, z, true, T, 1.05 * dew.PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(dew.PMPa, p.P, 1e-6 * p.P);
}

// Callback pairs of one engine search, counted by a fugacity function that wraps
// the model's.
Fugacity_Function countedModel = nullptr;
long countedPairs = 0;
long countedBelow = 0;   // pairs below 1e-30 MPa
double countedColdTK = 0.0;   // pairs below this temperature are counted in countedCold
long countedCold = 0;
double Counted(int EoS, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    if (phase == kLiquid) ++countedPairs;
    if (phase == kLiquid && TK < countedColdTK) ++countedCold;
    if (phase == kLiquid && PMPa < 1e-30) ++countedBelow;
    return countedModel(EoS, phase, xgas, xsalt, TK, PMPa);
}

// H2O-CO2 0.9/0.1, bubble point at 5 MPa from 300 C on Duan, Moller and Weare
// (1992) and from 200 C on Kerrick and Jacobs: the bubble curve, from 45 MPa at
// 300 C (Duan) and 30 MPa at 332 C (Kerrick-Jacobs), falls in pressure as the
// temperature rises to its critical end at some 32 and 36 MPa, never down to 5
// MPa (the successive substitution stepping along the Duan curve finds no
// crossing). The
// engine once followed the curve into its critical end, where each point takes
// thousands of substitution steps, until its bound of 30,000 was spent (30,125
// and 35,280 callback pairs); it now sees the end coming and stops.
TEST(LvequilSweepGeofluid, NoBubblePointBeforeTheCriticalEndIsSaidCheaply)
{
    const Composition z = WaterCO2(0.1);
    const double* bulk = z.data();
    struct Case { const Model* model; double T0, Tref; } const cases[] = {{&kDuan92, 573.15, 573.15},
                                                                          {&kKerrick, 473.15, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model->name);
        countedModel = c.model->func;
        countedPairs = 0;
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(Counted, 0, c.model->EoS, kLiquid, kVapour, bulk, kNoSalt, c.T0, 5.0, 2);
        EXPECT_NE(r.status, Lvequil::Status::Solved);
        EXPECT_LT(countedPairs, 10000);
        if (!(c.Tref > 0.0)) continue;   // the substitution's start pressures (up to 20 MPa) miss the curve
#ifndef __SANITIZE_ADDRESS__
        // The walk along the curve takes seconds of the models, minutes under the sanitizers.
        ASSERT_TRUE(CurveStart(*c.model, z, false, c.Tref).found);
        EXPECT_LE(CurveTemperature(*c.model, z, false, 5.0, c.Tref), 0.0);
#endif
    }
}

// Kerrick-Jacobs H2O-CO2 0.7/0.3, dew point at 10 MPa from 350 C: the search
// along the curve starts from the engine's own temperature-given search at 350 C,
// which converges slowly (some 350 steps) to the dew point near the critical end
// of the curve at 299.657 MPa, and follows the curve down to 10 MPa. The stops
// that end searches without a point (an iterate that jumps over decades, a
// pressure of 0) leave such a slow point alone: the engine ends where the
// substitution walking the curve crosses 10 MPa, and that temperature maps back.
TEST(LvequilSweepGeofluid, SlowPointNearTheCriticalEndStartsTheSearchAlongTheCurve)
{
    const Composition z = WaterCO2(0.3);
    const double* bulk = z.data();
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(kKerrick.func, 0, kKerrick.EoS, kLiquid, kVapour, bulk, kNoSalt, 623.15, 10.0, 1);
    ExpectCurvePoint(kKerrick, z, 1, 10.0, CurveTemperature(kKerrick, z, true, 10.0, 573.15), r);
}

// Kerrick and Jacobs fitted their model from 325 C up. H2O-CO2 0.9/0.1 has no
// bubble point at 5 or 20 MPa; from first temperatures of -50 and 50 C the
// searches along the curve, started at the first temperature, checked
// temperatures below the range with the engine's own search, some 4,300
// callback pairs below 300 C, each liquid evaluation there a volume search over
// an isotherm without a loop (over a second). With the range registered they
// start at 325 C: below 300 C only the secant from the first temperature runs.
TEST(LvequilSweepGeofluid, NoBubblePointFromBelowTheFittedRange)
{
    const Composition z = WaterCO2(0.1);
    countedModel = kKerrick.func;
    countedColdTK = 573.15;
    Lvequil::Register_Range(Counted, 598.15);
    for (double T0 : {223.15, 323.15})
        for (double P : {5.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << P << " MPa from " << T0 << " K");
            countedPairs = countedCold = 0;
            const Lvequil::Result r =
                Lvequil::Solve_BubbleDew(Counted, 0, kKerrick.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, P, 2);
            EXPECT_NE(r.status, Lvequil::Status::Solved);
            EXPECT_LT(countedCold, 500);
        }
    Lvequil::Register_Range(Counted, 0.0);
    countedColdTK = 0.0;
}

// H2O-CO2 0.9/0.1 on Duan, Moller and Weare (1992) has no bubble point at 0 C:
// the temperature-given search sought footholds from 1 to 64 K below it with
// the engine's own search, some 1,500 callback pairs on a liquid that is ice
// there, each vapour evaluation a volume search without a root (0.7 s of the
// 0.9 s). Below water's triple point no foothold is sought.
TEST(LvequilSweepGeofluid, NoBubblePointAtTheTriplePointOfWater)
{
    const Composition z = WaterCO2(0.1);
    countedModel = kDuan92.func;
    countedColdTK = 273.15;
    countedPairs = countedCold = 0;
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(Counted, 1, kDuan92.EoS, kLiquid, kVapour, z.data(), kNoSalt, 273.15, 0.0, 2);
    EXPECT_NE(r.status, Lvequil::Status::Solved);
    EXPECT_EQ(countedCold, 0);
    countedColdTK = 0.0;
}

// Bubble points that the models do not have, of H2O-CO2 0.9/0.1: on Duan,
// Moller and Weare (1996) at 50 MPa from 250 C, on Kerrick and Jacobs at 5 MPa
// from 200 C. The search along the curve checks a dozen temperatures with the
// engine's temperature-given search, whose zero function has no root there: its
// pressure jumps back and forth over decades (on Duan 1996 between 5 and 9,900
// MPa, each liquid evaluation there a volume search of its own) for up to 1,000
// steps. A check whose pressure has jumped by more than a factor of 4 against
// its last such jump six times ends at once: some 4,500 and 3,100 callback pairs
// where the searches took 6,400 and 6,500. Newton's method, which then follows
// the curve from the points the walk along it met, adds some 1,200 and 2,500.
TEST(LvequilSweepGeofluid, ChecksWhosePressureJumpsEndWithoutAPoint)
{
    const Composition z = WaterCO2(0.1);
    const double* bulk = z.data();
    struct Case { const Model* model; double T0, PMPa; long pairs; } const cases[] = {
        {&kDuan96, 523.15, 50.0, 6500}, {&kKerrick, 473.15, 5.0, 6500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model->name);
        countedModel = c.model->func;
        countedPairs = 0;
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(Counted, 0, c.model->EoS, kLiquid, kVapour, bulk, kNoSalt, c.T0, c.PMPa, 2);
        EXPECT_NE(r.status, Lvequil::Status::Solved);
        EXPECT_FALSE(Lvequil::Solution_Found());
        EXPECT_LT(countedPairs, c.pairs);
    }
    // Nor does the successive substitution find a bubble point of the fluid on
    // Duan 1996, from Wilson's K-factors at 50 and 200 MPa, anywhere from 100 to
    // 350 C.
    for (double T : {373.15, 473.15, 523.15, 573.15, 623.15})
        for (double P0 : {50.0, 200.0}) {
            double K[10];
            Wilson(T, P0, K);
            EXPECT_FALSE(Substitute(kDuan96, z, false, T, P0, K).found) << T << " K from " << P0 << " MPa";
        }
}

// Duan 1996, H2O-CO2 0.9/0.1, bubble point at 50 MPa from 300 C: the scan for a start meets, at 367 K, a curve
// "point" at 1e-29 MPa (a vapour of some 1e33 cc/mol beside the liquid), and
// the steps along the curve from there take substitutions whose K-factors send
// the pressure down by dozens of decades a step, to 1e-300 MPa, each evaluation
// there some milliseconds. A substitution whose pressure moves by more than a
// factor of 1000 in a step after its first ends at once (some 12 evaluations
// below 1e-30 MPa in all, where it went on for 194).
TEST(LvequilSweepGeofluid, SubstitutionsWhosePressureCollapsesEndAtOnce)
{
    const Composition z = WaterCO2(0.1);
    const double* bulk = z.data();
    countedModel = kDuan96.func;
    countedPairs = 0;
    countedBelow = 0;
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(Counted, 0, kDuan96.EoS, kLiquid, kVapour, bulk, kNoSalt, 573.15, 50.0, 2);
    EXPECT_NE(r.status, Lvequil::Status::Solved);
    EXPECT_LT(countedBelow, 50);
}

// A first run of the secant that wanders without closing in on a point gives way
// to the search along the curve long before its budget is spent. Kerrick-Jacobs
// H2O-CO2-CH4 0.8/0.15/0.05, dew point at 10 MPa from 450 C: the secant wandered
// between 468 and 520 K for 10,000 steps (7.6 s) before the point at 569.5 K was
// found along the curve, as it is from 250 C in 44 steps.
TEST(LvequilSweepGeofluid, WanderingSecantGivesWayBeforeItsBudgetIsSpent)
{
    const Composition z = Mix({{0, 0.8}, {1, 0.15}, {2, 0.05}});
    const double* bulk = z.data();
    const Lvequil::Result r = Lvequil::Solve_BubbleDew(kKerrick.func, 0, kKerrick.EoS, kLiquid, kVapour, bulk,
                                                       kNoSalt, 450.0 + 273.15, 10.0, 1);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_LT(r.iterations, 2000);
    EXPECT_NEAR(r.TK, 569.49, 0.01);
    ExpectTwoDistinctPhases(r, z);
    ExpectConfirmedAt(kKerrick, z, true, r.TK, r);
}

}  // namespace

// Kerrick-Jacobs H2O-CO2 0.7/0.3 has dew points on the high-pressure branch of
// its curve at 346 and 349 C (243.351 and 285.154 MPa) from the engine's own
// start, and at 347 and 348 C none: the footholds by that start lay 4 K away or
// more, where it reached the branch only beyond its step bound. The points at 347
// and 348 C are the branch's, as Newton's method follows it from 346 C in steps
// of a quarter of a kelvin.
TEST(LvequilSweepGeofluid, DewPointsOnTheHighPressureBranchBetweenPointsFromTheStart)
{
    const Composition z = WaterCO2(0.3);
    const Lvequil::Result start = ExpectConfirmedPoint(kKerrick, z, 1, 619.15);
    ASSERT_EQ(start.status, Lvequil::Status::Solved);
    EXPECT_GT(start.PMPa, 200.0);
    Point p;
    p.found = true;
    p.P = start.PMPa;
    KOf(start, p.K);
    for (int step = 1; step <= 8; ++step) {
        const double T = 619.15 + 0.25 * step;
        p = NewtonPressure(kKerrick, z, true, T, p.P, p.K);
        ASSERT_TRUE(p.found) << T;
        if (step % 4 != 0) continue;
        const Lvequil::Result r = ExpectConfirmedPoint(kKerrick, z, 1, T);
        EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P) << T;
    }
}

// Kerrick-Jacobs H2O-CH4 0.7/0.3, dew point at 300 MPa: 639.916 K from first
// temperatures of 250 and 350 C. The walk along the curve from 250 C creeps
// between 634.5 and 636.1 K for some 23,000 of the 30,000 steps of its bound;
// the engine still ends at the point, which Newton's method on the model's
// equal fugacities confirms at the pressure.
TEST(LvequilSweepGeofluid, DewPointAfterAWalkThatCreepsThroughMostOfItsBound)
{
    const Composition z = Mix({{0, 0.7}, {2, 0.3}});
    for (double T0 : {523.15, 623.15}) ExpectNewtonPointAtPressure(kKerrick, z, 1, T0, 300.0, 639.916);
}

// Kerrick-Jacobs H2O-CO2 0.7/0.3: above 342 C the fluid's dew curve climbs some
// 20 to 40 MPa per kelvin (501 MPa at 362 C from the engine's own start, 1,862
// MPa at 408 C), the two-phase region lying above it. Newton's method follows
// it from 362 C in steps of 1 K; the engine's points at 364, 380 and 400 C, which
// its start misses and the curve followed from a foothold at 336 C reaches, are
// that curve's.
TEST(LvequilSweepGeofluid, DewPointsUpTheSteepStretchOfTheCurve)
{
    const Composition z = WaterCO2(0.3);
    const Lvequil::Result start = ExpectConfirmedPoint(kKerrick, z, 1, 635.15);
    ASSERT_EQ(start.status, Lvequil::Status::Solved);
    EXPECT_NEAR(start.PMPa, 501.0, 1.0);
    Point p;
    p.found = true;
    p.P = start.PMPa;
    KOf(start, p.K);
    for (int step = 1; step <= 38; ++step) {
        const double C = 362.0 + step;
        p = NewtonPressure(kKerrick, z, true, C + 273.15, p.P, p.K);
        ASSERT_TRUE(p.found) << C << " C";
        if (C != 364.0 && C != 380.0 && C != 400.0) continue;
        const Lvequil::Result r = ExpectConfirmedPoint(kKerrick, z, 1, C + 273.15);
        EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P) << C << " C";
    }
    EXPECT_NEAR(p.P, 1556.16, 0.01);
}

// The split at fixed volume of H2O-CO2 from a first pressure of 1 MPa, where the
// secant from there ends without two phases ("No solution"): Duan 1992 0.9/0.1
// at 350 C and 60 cc/mol (22.86 MPa, a vapour fraction below 0), Kerrick-Jacobs
// 0.9/0.1 at 350 C and 40 cc/mol, Duan 1992 0.7/0.3 at 200 C and 30 cc/mol
// (556 MPa). Each volume lies between the bubble point's liquid and the dew
// point's vapour at its temperature, where the model splits. Duan 1992 0.7/0.3
// at 250 C and Kerrick-Jacobs 0.7/0.3 at 300 C have no bubble point (the liquid
// takes up no more than part of the CO2 at any pressure): there every volume
// below the dew point's vapour splits, 60 and 40 cc/mol at some 28 and 82 MPa.
// Bowers-Helgeson 0.7/0.3 at 300 C has two dew points and no bubble point, and
// the temperature-given search finds the upper one (82.92 MPa, 34.86 cc/mol):
// 60 cc/mol splits below it, at 34.57 MPa.
TEST(LvequilSweepGeofluid, SplitAtFixedVolumeBetweenTheEndsOfTheIsotherm)
{
    ExpectSplitsFrom({{kDuan92, Mix({{0, 0.9}, {1, 0.1}}), 623.15, 60.0},
                      {kKerrick, Mix({{0, 0.9}, {1, 0.1}}), 623.15, 40.0},
                      {kDuan92, Mix({{0, 0.7}, {1, 0.3}}), 473.15, 30.0},
                      {kDuan92, Mix({{0, 0.7}, {1, 0.3}}), 523.15, 60.0, false},
                      {kKerrick, Mix({{0, 0.7}, {1, 0.3}}), 573.15, 40.0, false},
                      {kBowers, Mix({{0, 0.7}, {1, 0.3}}), 573.15, 60.0, false}},
                     1.0);
}

// Duan 1996 H2O-CO2-CH4 0.8/0.15/0.05 at 300 C and 100 cc/mol, from a first
// pressure of 5 MPa: the split lies at 27.858 MPa, above the dew point (25.88 MPa,
// no bubble point), as from first pressures of 1 and 20 MPa. The flash between the
// dew point and 51.8 MPa met K-factors at 27.95 MPa that came back at the 70th
// step to those of the 64th, within the rounding of the model (2e-13 per step),
// took that for a cycle without a split, and the engine said "No solution".
TEST(LvequilSweepGeofluid, SplitWhoseFlashSettlesWithinTheRoundingOfTheModel)
{
    ExpectSplitsFrom({{kDuan96, Mix({{0, 0.8}, {1, 0.15}, {2, 0.05}}), 573.15, 100.0, false}}, 5.0);
}

// H2O-CO2-CH4 0.9/0.05/0.05 on Duan 1992 has two bubble pressures at 626.032 K,
// 40.67 and 200 MPa. At 200 MPa the secant reaches the upper one with equal
// fugacities of two distinct phases, while the search along the curve, started
// on the lower branch, meets no crossing of the pressure at all: the point
// stands, from below and from above it alike, and no "no bubble point on the
// curve" is said of it. From 0, 50 and 250 C the secant ends on no solution (a
// trivial split at 672 K from 250 C) and no walk from there meets the upper
// branch; the secant from another first temperature reaches the point.
TEST(LvequilSweepGeofluid, BubblePointOnTheUpperBranchOfACurveWithTwoPressures)
{
    const Crossing k{&kDuan92, Mix({{0, 0.9}, {1, 0.05}, {2, 0.05}}), kBubble, 200.0,
                     {0.0, 50.0, 150.0, 250.0, 300.0, 350.0, 500.0}, 626.032};
    ExpectCrossing(k);
}

// Dew points of H2O-CO2 0.8/0.2 on Duan 1996 near ambient temperature, with the
// temperature given: the secant stops on two phases whose fractions do not sum
// to 1 at little over half the dew pressure, and Newton's method from the other
// start pressures finds the point, a gas beside a liquid, farther from that stop
// than a split beside a trivial one would lie. Each point is a split of two
// distinct phases with equal fugacities, and the pressure given at its printed
// value goes back to the temperature.
TEST(LvequilSweepGeofluid, NearAmbientDewPointsWithTheTemperatureGiven)
{
    struct Registered {
        Registered() { Lvequil::Register_Range(kDuan96.func, 273.15, 2000.0); }
        ~Registered() { Lvequil::Register_Range(kDuan96.func, 0.0, 0.0); }
    } registered;
    const Composition z = WaterCO2(0.2);
    const struct {
        double TK, PMPa;   // the point, as printed
    } points[] = {{293.15, 0.595262}, {313.15, 0.705314}, {320.15, 0.753579}, {323.15, 0.776114}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "at " << p.TK << " K");
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(kDuan96.func, 1, kDuan96.EoS, kLiquid, kVapour, z.data(), kNoSalt, p.TK, 0.0, kDew);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_NEAR(r.PMPa, p.PMPa, HalfPrintedUnit(p.PMPa));
        EXPECT_GT(r.vapour.volume, 100.0 * r.liquid.volume);
        ExpectOnEqualFugacities(kDuan96, z, kDew, p.TK, r);
        const Lvequil::Result back = Lvequil::Solve_BubbleDew(kDuan96.func, 0, kDuan96.EoS, kLiquid, kVapour, z.data(),
                                                              kNoSalt, p.TK, p.PMPa, kDew);
        ASSERT_EQ(back.status, Lvequil::Status::Solved);
        EXPECT_NEAR(back.TK, p.TK, 0.01);
    }
}

// H2O-CO2 0.8/0.2 on Duan 1992: the bubble curve of the constants from 623.15 K
// on begins at 146.934972 MPa, and below 623.15 K the model has no bubble point
// near that pressure. At 146.935 MPa the crossing lies 2 microkelvins above the
// change of constants (623.150002 K); the searches stepping onto the change and
// across it ended beside it after 1,221 steps without a point. The range is
// registered as Didad9 registers it.
TEST(LvequilSweepGeofluid, BubblePointJustAboveAChangeOfTheModelsConstants)
{
    struct Registered {
        Registered() { Lvequil::Register_Range(kDuan92.func, 273.15, 800.0); }
        ~Registered() { Lvequil::Register_Range(kDuan92.func, 0.0, 0.0); }
    } registered;
    const Crossing k{&kDuan92, WaterCO2(0.2), kBubble, 146.935, {360.0}, 623.15};
    ExpectCrossing(k);
}
