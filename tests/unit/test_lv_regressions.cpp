// Bubble and dew points that once broke one of the engine's strategies, each a
// row of a table, through the console-free solver with each program's own
// fugacity callback. A point found is checked on the model's own equal
// fugacities (Newton's method of tests/support/lv_substitution.h, from the
// engine's phases, gives back the pressure at the engine's temperature) and
// against the value the program prints, to its digits; a row without a point is
// one where the model has none.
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

// Points with the pressure given, from first temperatures where a strategy once
// failed:
// - water-rich H2O-CO2 on Duan 1996, whose dew curve lies at some 46 MPa at the
//   first temperature and rises up a fold towards gigapascals, where the
//   substitution finds no point after thousands of steps: the walk past the
//   point found (near 177 C) stops once the curve's pressure has moved a factor
//   of ten farther from the given one;
// - CH4-C2H6 on Soave, whose bracket on the bubble curve next to its critical
//   end closes a fraction of a kelvin short of the pressure; the secant from
//   there finds the point.
TEST(LvRegressions, PressureGiven)
{
    const Crossing rows[] = {
        {&kDuan96, Mix({{0, 0.7}, {1, 0.3}}), kDew, 5.0, {300.0}, 450.411},
        {&kSoave, Mix({{2, 0.6}, {4, 0.4}}), kBubble, 7.0, {-50.0, 0.0}, 253.280},
    };
    for (const Crossing& k : rows) ExpectCrossing(k);
}

struct TemperatureRow {
    const Model* model;
    Composition z;
    int mode;
    double celsius;
    double expected;   // MPa, as printed; 0 where the model has no point
};

// Points with the temperature given where the fallbacks once ran long:
// - a bubble point of CO2-CH4 near the curve's critical end, which the other
//   starts reach only after some thousands of steps;
// - the bubble point of H2O-CO2 0.8/0.2 at some hundred MPa, whose vapour lies
//   within a hundredth of its pseudo-critical temperature and is no liquid;
// - H2O-CO2 0.7/0.3 at 250 C, whose liquid takes up no more than part of the
//   CO2 at any pressure: no bubble point.
TEST(LvRegressions, TemperatureGiven)
{
    const TemperatureRow rows[] = {
        {&kPeng, Mix({{1, 0.5}, {2, 0.5}}), kBubble, -20.0, 8.66807},
        {&kBowers, Mix({{0, 0.8}, {1, 0.2}}), kBubble, 278.0, 230.075},
        {&kDuan92, Mix({{0, 0.7}, {1, 0.3}}), kBubble, 250.0, 0.0},
    };
    for (const TemperatureRow& k : rows) {
        SCOPED_TRACE(testing::Message() << k.model->name << (k.mode == kDew ? " dew" : " bubble") << " at "
                                        << k.celsius << " C");
        const double TK = k.celsius + 273.15;
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(k.model->func, 1, k.model->EoS, kLiquid, kVapour,
                                                           k.z.data(), kNoSalt, TK, 0.0, k.mode);
        if (k.expected == 0.0) {
            EXPECT_NE(r.status, Lvequil::Status::Solved);
            continue;
        }
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_NEAR(r.PMPa, k.expected, HalfPrintedUnit(k.expected));
        ExpectOnEqualFugacities(*k.model, k.z, k.mode, TK, r);
    }
}

}  // namespace

// The engine asks a program's answer for the pure fluid of a one-gas fluid
// first: pure CO2 on Peng-Robinson has two phases at 302 K (its critical point
// lies at 304.48 K), which the engine finds; handed an answer of two phases
// only below 300 K, it searches nothing there, and a mixture is never refused
// by it.
TEST(LvRegressions, OneComponentAboveTheFramesCriticalTemperature)
{
    const MixtureTest::Composition co2 = Mix({{1, 1.0}});
    const Lvequil::Two_Phases below300K = [](double TK) { return TK < 300.0; };
    const auto solve = [&](const MixtureTest::Composition& z, double TK, const Lvequil::Two_Phases& twoPhases) {
        return Lvequil::Solve_BubbleDew(kPeng.func, 1, kPeng.EoS, kLiquid, kVapour, z.data(), kNoSalt, TK, 0.0,
                                        kBubble, twoPhases);
    };
    EXPECT_EQ(solve(co2, 302.0, {}).status, Lvequil::Status::Solved);
    EXPECT_NE(solve(co2, 302.0, below300K).status, Lvequil::Status::Solved);
    EXPECT_EQ(solve(co2, 290.0, below300K).status, Lvequil::Status::Solved);
    EXPECT_EQ(solve(Mix({{1, 0.9}, {2, 0.1}}), 260.0, below300K).status, Lvequil::Status::Solved);
}

namespace {

// Evaluations of a phase on Lee-Kesler, counted: the work a search does,
// whatever the machine.
int leeEvaluations = 0;
double CountedLee(int EoS, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    ++leeEvaluations;
    return kLee.func(EoS, phase, xgas, xsalt, TK, PMPa);
}

}  // namespace

// A trace of water in hydrogen on Lee-Kesler at 35.1337 K, some two kelvin
// above the critical point of the model's hydrogen: one phase, and no bubble
// point. The curve followed up from a foothold below reaches temperatures
// (29.6 and 29.0 K) where the substitution goes round three states, the
// vapour's root changing from one to the next, and repeats them to the last
// digits: each such substitution ends once it has come round twenty times, not
// after its 3,000 steps (6,000 evaluations of the phases each: some 25,000 in
// all, and 20 s, where the search now makes some 7,000), and the search says
// what it said before: the secant's last iterate, one state.
TEST(LvRegressions, SubstitutionThatGoesRoundThreeStatesEndsAtOnce)
{
    const MixtureTest::Composition z = Mix({{0, 1e-6 / 1.000001}, {7, 1.0 / 1.000001}});
    leeEvaluations = 0;
    const Lvequil::Result r = Lvequil::Solve_BubbleDew(CountedLee, 1, kLee.EoS, kLiquid, kVapour, z.data(), kNoSalt,
                                                       -238.0163 + 273.15, 0.0, kBubble);
    EXPECT_EQ(r.status, Lvequil::Status::NoSolution);
    bool oneState = false;
    for (int k = 0; k < r.findingCount; ++k) oneState = oneState || r.findings[k] == Lvequil::Finding::OneState;
    EXPECT_TRUE(oneState);
    EXPECT_LT(leeEvaluations, 10000) << "a substitution went round its cycle to the end of its budget";
}
