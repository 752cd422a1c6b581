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

#include "Globals/NUMDEF.h"
#include "Tavins/Didad11/FUGACITY.h"
#include "Tavins/Didad2/FUGACITY.h"
#include "Tavins/Didad4/FUGACITY.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Vivor3/FUGACITY.h"
#include "tests/support/mixture_models.h"

namespace {

using MixtureTest::Composition;
using MixtureTest::Mix;

constexpr int kLiquid = 2;
constexpr int kVapour = 1;
const double kNoSalt[5] = {0.0};

struct Model {
    const char* name;
    Fugacity_Function func;
    int EoS;
};

// One point of the bubble (dew) curve by successive substitution.
struct Point {
    bool found = false;
    double P = 0.0;
    double K[10] = {0.0};
};

Point Substitute(const Model& m, const Composition& z, bool dew, double T, double Pstart, const double* Kstart)
{
    Point p;
    double K[10], w[10] = {0.0}, zz[10], salt[5] = {0.0};
    for (int i = 0; i < 10; ++i) {
        K[i] = Kstart[i];
        zz[i] = z[i];
    }
    double P = Pstart;
    for (int it = 0; it < 2000; ++it) {
        double S = 0.0;
        for (int i = 0; i < 10; ++i) {
            w[i] = z[i] > 0.0 ? (dew ? z[i] / K[i] : z[i] * K[i]) : 0.0;
            S += w[i];
        }
        if (!(S > 0.0) || !std::isfinite(S)) return p;
        for (double& v : w) v /= S;
        if (it > 0) {
            const double next = dew ? P / S : P * S;
            if (std::fabs(S - 1.0) < 1e-12) {
                p.found = true;
                p.P = P;
                for (int i = 0; i < 10; ++i) p.K[i] = K[i];
                return p;
            }
            P = next;
        }
        if (!(P > 0.0 && P < 1e4)) return p;
        const double VL = m.func(m.EoS, kLiquid, dew ? w : zz, salt, T, P);
        const double VV = m.func(m.EoS, kVapour, dew ? zz : w, salt, T, P);
        if (!(VL > 0.0 && VV > 0.0)) return p;
        bool same = std::fabs(VL - VV) <= 0.01 * VV;
        for (int i = 0; i < 10; ++i) {
            K[i] = MixtureTest::gases[i]->Coefficient[kLiquid] / MixtureTest::gases[i]->Coefficient[kVapour];
            if (z[i] > 0.0 && std::fabs(w[i] - z[i]) > 1e-4) same = false;
        }
        if (same) return p;   // the trivial solution
    }
    return p;
}

// Wilson's K-factors from the critical constants of the records.
void Wilson(double T, double P, double* K)
{
    for (int i = 0; i < 10; ++i) {
        const Gas& g = *MixtureTest::gases[i];
        K[i] = g.Pcrit / P * std::exp(5.373 * (1.0 + g.Acentric) * (1.0 - g.Tcrit / T));
        if (!(K[i] > 0.0) || !std::isfinite(K[i])) K[i] = 1.0;
    }
}

// The curve's pressure at T from Wilson's K-factors, trying start pressures
// from 0.2 to 20 MPa until one converges to two phases.
Point CurveStart(const Model& m, const Composition& z, bool dew, double T)
{
    for (double P0 : {1.0, 3.0, 0.3, 10.0, 0.1, 20.0}) {
        double K[10];
        Wilson(T, P0, K);
        Point p = Substitute(m, z, dew, T, P0, K);
        if (p.found) return p;
    }
    return Point{};
}

// The temperature of the bubble (dew) point at P nearest to T0 along the curve; 0
// where the curve is not crossed within 150 K.
double CurveTemperature(const Model& m, const Composition& z, bool dew, double P, double T0)
{
    Point a = CurveStart(m, z, dew, T0);
    if (!a.found) return 0.0;
    const double step = a.P < P ? 1.0 : -1.0;
    double Ta = T0;
    for (int n = 0; n < 150; ++n) {
        const double Tb = Ta + step;
        Point b = Substitute(m, z, dew, Tb, a.P, a.K);
        if (!b.found) return 0.0;
        if ((b.P < P) != (a.P < P)) {
            double lo = Ta, hi = Tb;
            Point at = a;
            for (int i = 0; i < 60 && std::fabs(hi - lo) > 1e-11 * hi; ++i) {
                const double mid = 0.5 * (lo + hi);
                Point q = Substitute(m, z, dew, mid, at.P, at.K);
                if (!q.found) return 0.0;
                ((q.P < P) == (a.P < P) ? lo : hi) = mid;
                at = q;
            }
            return 0.5 * (lo + hi);
        }
        a = b;
        Ta = Tb;
    }
    return 0.0;
}

void ExpectTwoDistinctPhases(const Lvequil::Result& r, const Composition& z)
{
    double dx = 0.0;
    for (int i = 0; i < 10; ++i)
        if (z[i] > 0.0) dx = std::fmax(dx, std::fabs(r.liquid.gas[i] - r.vapour.gas[i]));
    EXPECT_TRUE(dx > 1e-4 || std::fabs(r.liquid.volume - r.vapour.volume) > 0.01 * r.vapour.volume);
    EXPECT_LT(r.liquid.volume, r.vapour.volume);
}

struct Sweep {
    Model model;
    Composition z;
    const char* fluid;
};

const Model kPeng{"Peng-Robinson", Didad4::Volume_Fugacity, 43};
const Model kSoave{"Soave", Vivor3::Volume_Fugacity, 55};
const Model kChueh{"Redlich-Kwong-Chueh", Didad2::Volume_Fugacity, 12};

class LvequilSweep : public ::testing::TestWithParam<Sweep> {};

// Steps that a bubble or dew point search may take, from any start, over all
// the searches that back each other up (the first secant, the curve, the secant
// from the curve). A search that went on to the step budget of 10000 took up to
// 10009.
constexpr int kStepBound = 500;

// The temperature at given pressures from first temperatures below, near and
// above it, bubble and dew (at 7 MPa the dew point of CO2-CH4 0.9/0.1 lies
// within 4 K of the cricondentherm, where the dew curve is steep): wherever the curve through the first temperature
// crosses the pressure the engine ends at the model's point, with two distinct
// phases, and the temperature maps back through the temperature-given search to
// the pressure; nowhere does it present another point as a solution.
TEST_P(LvequilSweep, PressureGivenMatchesSuccessiveSubstitution)
{
    const Sweep& s = GetParam();
    double bulk[10];
    for (int i = 0; i < 10; ++i) bulk[i] = s.z[i];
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
                EXPECT_LT(back.iterations, kStepBound);
                if (std::fabs(back.PMPa - P) <= 1e-6 * P) continue;
                // At a cricondentherm the dew curve folds: a temperature within
                // rounding of it has two dew pressures a few kPa apart (Soave,
                // CO2-CH4 0.5/0.5 at 7.8 MPa: 7.8 and 7.80124 MPa at 261.428 K).
                // Another pressure is only accepted as that second dew point,
                // confirmed by the substitution started there.
                ASSERT_TRUE(dew) << "round trip gave " << back.PMPa << " MPa";
                EXPECT_NEAR(back.PMPa, P, 1e-3 * P) << "round trip";
                double K[10];
                for (int i = 0; i < 10; ++i)
                    K[i] = back.liquid.gas[i] > 0.0 ? back.vapour.gas[i] / back.liquid.gas[i] : 1.0;
                const Point second = Substitute(s.model, s.z, dew, r.TK, back.PMPa, K);
                ASSERT_TRUE(second.found);
                EXPECT_NEAR(second.P, back.PMPa, 1e-7 * P) << "second dew point";
            }
        }
    }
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
    double bulk[10];
    for (int i = 0; i < 10; ++i) bulk[i] = z[i];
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
    const Model zudivi{"Zudivi", Didad11::Volume_Fugacity, 63};
    const Composition z = Mix({{1, 0.5}, {2, 0.5}});
    double bulk[10];
    for (int i = 0; i < 10; ++i) bulk[i] = z[i];
    for (double P : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << P << " MPa");
        const double expected = CurveTemperature(zudivi, z, false, P, 223.15);
        ASSERT_GT(expected, 0.0);
        const Lvequil::Result r =
            Lvequil::Solve_BubbleDew(zudivi.func, 0, zudivi.EoS, kLiquid, kVapour, bulk, kNoSalt, 313.15, P, 2);
        ASSERT_EQ(r.status, Lvequil::Status::Solved);
        EXPECT_NEAR(r.TK, expected, 1e-6 * expected);
        ExpectTwoDistinctPhases(r, z);
    }
}

// Within 0.1 K of the cricondentherm of CO2-CH4 0.9/0.1 (Peng-Robinson), at 7.8
// MPa, the dew point from 0 C is the one found from a first temperature near it,
// and the successive substitution along the
// dew curve followed up to that temperature gives back the pressure.
TEST(LvequilSweepCases, DewPointNearTheCricondentherm)
{
    const Composition z = Mix({{1, 0.9}, {2, 0.1}});
    double bulk[10];
    for (int i = 0; i < 10; ++i) bulk[i] = z[i];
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
    double bulk[10];
    for (int i = 0; i < 10; ++i) bulk[i] = z[i];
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

// H2O-CO2 0.9/0.1 on Duan, Moller and Weare (1992): the pressure of the bubble
// point at 300 C from the engine against the successive substitution.
TEST(LvequilSweepGeofluid, BubblePressureMatchesSuccessiveSubstitution)
{
    const Model duan{"Duan 1992", Didad9::Volume_Fugacity, 17};
    for (double xCO2 : {0.1}) {
        const Composition z = Mix({{0, 1.0 - xCO2}, {1, xCO2}});
        double bulk[10];
        for (int i = 0; i < 10; ++i) bulk[i] = z[i];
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
            for (int i = 0; i < 10; ++i)
                K[i] = r.vapour.gas[i] > 0.0 && r.liquid.gas[i] > 0.0 ? r.vapour.gas[i] / r.liquid.gas[i] : 1.0;
            // From 5 % off the engine's pressure with its K-factors.
            const Point p = Substitute(duan, z, false, T, 1.05 * r.PMPa, K);
            ASSERT_TRUE(p.found) << "engine: " << r.PMPa << " MPa, " << r.liquid.volume << " and "
                                 << r.vapour.volume << " cc/mol";
            EXPECT_NEAR(r.PMPa, p.P, 1e-6 * p.P);
        }
    }
}

// H2O-CO2 0.9/0.1 at 0 C on Duan, Moller and Weare (1992) has no bubble point:
// the CO2-rich incipient phase has a volume only above about 390 MPa, and the
// secant from there keeps pointing below that edge. The engine stops at the
// edge once it has been pushed out and come back a few times (it used to go on
// for 695 steps, each with volume searches that find nothing) and reports no
// solution.
TEST(LvequilSweepGeofluid, BubblePointBeyondTheEdgeOfTheVapourStopsWithoutSolution)
{
    const double bulk[10] = {0.9, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const Lvequil::Result r =
        Lvequil::Solve_BubbleDew(Didad9::Volume_Fugacity, 1, 17, kLiquid, kVapour, bulk, kNoSalt, 273.15, 0.0, 2);
    EXPECT_NE(r.status, Lvequil::Status::Solved);
    EXPECT_FALSE(Lvequil::Solution_Found());
    EXPECT_LT(r.iterations, 400);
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
    for (int i = 0; i < 10; ++i)
        K[i] = dew.vapour.gas[i] > 0.0 && dew.liquid.gas[i] > 0.0 ? dew.vapour.gas[i] / dew.liquid.gas[i] : 1.0;
    const Point p = Substitute(duan, z, true, T, 1.05 * dew.PMPa, K);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(dew.PMPa, p.P, 1e-6 * p.P);
}

}  // namespace
