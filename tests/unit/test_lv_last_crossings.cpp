// Bubble and dew points with the pressure given, from first temperatures far
// from the point: above the critical end of the curve, above the critical points
// of every gas of the fluid, and on the side of the curve where its pressure
// first moves away from the given one. Each point is checked on the model's own
// equal fugacities (Newton's method of tests/support/lv_substitution.h from the
// engine's phases at its temperature gives back the pressure) and against the
// temperature the model's curve has there to the printed digits.
#include "Thermodynamic_model/LVEQUIL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "Globals/NUMDEF.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Vivor3/FUGACITY.h"
#include "tests/support/lv_substitution.h"
#include "tests/support/mixture_models.h"

namespace {

using MixtureTest::Composition;
using MixtureTest::Mix;
using namespace LvSubstitution;

const Model kPeng{"Peng-Robinson", Didad4::Volume_Fugacity, 43};
const Model kSoave{"Soave", Vivor3::Volume_Fugacity, 55};

constexpr int kDew = 1, kBubble = 2;

// The point at PMPa from the first temperature T0: solved at PMPa, two distinct
// phases, at `expected` K (the model's point to the printed six digits), and
// the model's equal fugacities at that temperature, solved by Newton's method
// from 0.1 % above the pressure with the engine's K-factors, give back PMPa.
void ExpectPointOnEqualFugacities(const Model& m, const Composition& z, int mode, double PMPa, double T0,
                                  double expected)
{
    SCOPED_TRACE(testing::Message() << m.name << (mode == kDew ? " dew" : " bubble") << " at " << PMPa
                                    << " MPa from " << T0 - 273.15 << " C");
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(m.func, 0, m.EoS, kLiquid, kVapour, z.data(), kNoSalt, T0, PMPa, mode);
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_EQ(r.PMPa, PMPa);
    ExpectTwoDistinctPhases(r, z);
    EXPECT_NEAR(r.TK, expected, 5e-4);
    double K[10];
    KOf(r, K);
    const Point p = NewtonPressure(m, z, mode == kDew, r.TK, 1.001 * PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, PMPa, 1e-6 * PMPa);
}

struct Crossing {
    const Model* model;
    Composition z;
    int mode;
    double PMPa;
    std::vector<double> firstCelsius;
    double expected;   // K
};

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
    for (const Crossing& k : cases)
        for (double T0 : k.firstCelsius)
            ExpectPointOnEqualFugacities(*k.model, k.z, k.mode, k.PMPa, T0 + 273.15, k.expected);
}

}  // namespace
