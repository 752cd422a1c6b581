// The stable-root search of the geofluid programs, on the Duan 1992 model of
// Didad9: its roots against an independent scan of isotherms, the rule that a
// root between the spinodals of a loop is no phase, the rule that a search
// ending where the pressure is not the one asked for found nothing, the
// fugacity function of the engines, and homogenisation and the liquid-vapour
// split of an H2O-CO2 fluid through the engine, whose phases must have equal
// fugacities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/DUAN96.h"
#include "Equation_of_state/FINISHED_SECANT.h"
#include "Equation_of_state/KERRICK.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "Tavins/Frames/GEOFLUID.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"
#include "tests/support/isotherm_scan.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

using IsothermScan::Root;

// The stable roots of an isotherm of the Duan 1992 model.
std::vector<Root> ScanIsotherm(Composition x, double TK, double PMPa)
{
    return IsothermScan::Stable_Roots([&](double V) { return Pressure_Duan92(x.data(), TK, V); }, PMPa,
                                      10.0001, 1e6, 1.004);
}

struct Case { const char* id; const char* name; Composition x; };
const Case fluids[] = {
    {"H2O", "H2O", Mix({{0, 1.0}})},
    {"CO2", "CO2", Mix({{1, 1.0}})},
    {"CH4", "CH4", Mix({{2, 1.0}})},
    {"H2O_CO2_rich_in_water", "H2O-CO2 rich in water", Mix({{0, 0.9}, {1, 0.1}})},
    {"H2O_CO2_equimolar", "H2O-CO2 equimolar", Mix({{0, 0.5}, {1, 0.5}})},
    {"H2O_CH4", "H2O-CH4", Mix({{0, 0.8}, {2, 0.2}})},
};

// Every root the search returns is a phase of the model; the liquid side
// finds the liquid (or the one phase of an isotherm without a loop), and the
// vapour side the vapour wherever there is one.
class GeofluidIsotherms : public ::testing::TestWithParam<Case> {};

TEST_P(GeofluidIsotherms, RootsAgainstAnIndependentScan)
{
    const Case& c = GetParam();
    // The mixtures cost more per pressure, and a search that finds nothing
    // tries every start: fewer states for them.
    const bool mixture = std::string(c.name).find('-') != std::string::npos;
    const std::vector<double> temperatures =
        mixture ? std::vector<double>{373.15, 523.15, 873.15} : std::vector<double>{260.0, 300.0, 373.15, 523.15, 673.15, 873.15};
    const std::vector<double> pressures =
        mixture ? std::vector<double>{0.1, 10.0, 200.0} : std::vector<double>{0.1, 2.0, 10.0, 40.0, 200.0};
    {
        for (double TK : temperatures) {
            for (double PMPa : pressures) {
                Composition x = c.x;
                const std::vector<Root> roots = ScanIsotherm(x, TK, PMPa);
                const IsothermScan::Sides sides = IsothermScan::Expected(roots);
                SCOPED_TRACE(std::string(c.name) + " T=" + std::to_string(TK) + " P=" + std::to_string(PMPa));
                for (int side : {1, 2}) {
                    const double V = Didad9::Volume_Search(side, x.data(), TK, PMPa);
                    EXPECT_TRUE(V == 0.0 || IsothermScan::Is_Phase(roots, V)) << "side " << side << " gives " << V;
                    const double expected = side == 1 ? sides.vapour : sides.liquid;
                    if (expected > 0.0) {
                        EXPECT_NEAR(V, expected, 1e-7 * expected) << "side " << side;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, GeofluidIsotherms, ::testing::ValuesIn(fluids),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.id); });

// Pure H2O at 300 K: the isotherm's loop holds a stretch of falling pressure
// at negative pressures (about 38 to 69 cm3/mol). A root there lies between
// the spinodals; the liquid root at the same pressure and the vapour root at a
// positive pressure do not.
TEST(GeofluidSearch, RootInsideALoopIsNoPhase)
{
    Composition x = Mix({{0, 1.0}});
    const double TK = 300.0;
    Geofluid::PressureAt P = [&](double V) { return Pressure_Duan92(x.data(), TK, V); };
    const double PMPa = -30.0;
    const std::vector<Root> roots = ScanIsotherm(x, TK, PMPa);
    int inside = 0, liquid = 0;
    for (const Root& r : roots) {
        if (r.V > 30.0) {
            ++inside;
            EXPECT_FALSE(r.vapour || r.liquid);
            EXPECT_TRUE(Geofluid::Inside_Loop(P, TK, r.V)) << r.V;
        } else {
            ++liquid;
            EXPECT_TRUE(r.liquid);
            EXPECT_FALSE(Geofluid::Inside_Loop(P, TK, r.V)) << r.V;
        }
    }
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(liquid, 1);
    const double vapour = Volume_Duan92(20000.0, x.data(), TK, 0.001);
    ASSERT_GT(vapour, 1000.0);
    EXPECT_FALSE(Geofluid::Inside_Loop(P, TK, vapour));

    // A model search that always lands on the loop root: the liquid side ends
    // on the liquid branch, the vapour side (which cannot reach a negative
    // pressure) on nothing.
    double loopRoot = 0.0, liquidRoot = 0.0;
    for (const Root& r : roots) {
        if (r.V > 30.0) loopRoot = r.V;
        if (r.liquid) liquidRoot = r.V;
    }
    Geofluid::Search search;
    auto loop = [&](double) { return loopRoot; };
    EXPECT_EQ(Geofluid::Stable_Volume(search, 1, true, TK, PMPa, loop, P), 0.0);
    EXPECT_NEAR(Geofluid::Stable_Volume(search, 2, true, TK, PMPa, loop, P), liquidRoot, 1e-9 * liquidRoot);
}

// Supercooled water at 260 K and 50 MPa: the model's secant from 50 cm3/mol
// ends on a stretch of falling pressure inside the isotherm's loop (near
// 39 cm3/mol, a density of 0.46 g/cc), which the vapour-side search would
// meet on its way down from 800 cm3/mol. That root is no phase. The vapour
// branch stops rising far below 50 MPa: both sides find the fluid's one
// state, the liquid.
TEST(GeofluidSearch, SupercooledWaterHasNoLoopRoot)
{
    Composition x = Mix({{0, 1.0}});
    const double TK = 260.0, PMPa = 50.0;
    Geofluid::PressureAt P = [&](double V) { return Pressure_Duan92(x.data(), TK, V); };
    const double loop = Volume_Duan92(50.0, x.data(), TK, PMPa);
    ASSERT_GT(loop, 30.0);
    EXPECT_LT(P(loop + 1e-5), PMPa) << "falling pressure: the slope test alone accepts it";
    EXPECT_TRUE(Geofluid::Inside_Loop(P, TK, loop));

    std::vector<Root> roots = ScanIsotherm(x, TK, PMPa);
    double liquid = 0.0;
    for (const Root& r : roots) {
        EXPECT_FALSE(r.vapour);
        if (r.liquid) liquid = r.V;
    }
    ASSERT_GT(liquid, 0.0);
    EXPECT_NEAR(Didad9::Volume_Search(1, x.data(), TK, PMPa), liquid, 1e-7 * liquid);
    EXPECT_NEAR(Didad9::Volume_Search(2, x.data(), TK, PMPa), liquid, 1e-7 * liquid);
}

// A model search that ends where its pressure is not the one asked for (a
// secant creeping over a constant residual), or at a value that is not a
// number, has found no root: the volume comes from the isotherm itself (an
// ideal gas here, whose one root is R T / P), or there is none.
TEST(GeofluidSearch, OnlyVolumesAtThePressureAskedFor)
{
    Geofluid::Search search;
    Geofluid::PressureAt ideal = [](double V) { return 8.31451 * 500.0 / V; };
    const double PMPa = 1.0;
    const double root = 8.31451 * 500.0;
    for (int side : {1, 2}) {
        EXPECT_NEAR(Geofluid::Stable_Volume(search, side, false, 500.0, PMPa, [&](double) { return root; }, ideal),
                    root, 1e-9);
        EXPECT_NEAR(Geofluid::Stable_Volume(search, side, false, 500.0, PMPa,
                                            [&](double) { return root * 1.001; }, ideal),
                    root, 1e-9 * root);
        EXPECT_NEAR(Geofluid::Stable_Volume(search, side, false, 500.0, PMPa,
                                            [](double) { return std::numeric_limits<double>::quiet_NaN(); }, ideal),
                    root, 1e-9 * root);
        EXPECT_EQ(Geofluid::Stable_Volume(search, side, false, 0.0, PMPa, [&](double) { return root; }, ideal), 0.0);
    }
    Geofluid::PressureAt none = [](double) { return 0.0; };
    for (int side : {1, 2})
        EXPECT_EQ(Geofluid::Stable_Volume(search, side, false, 500.0, PMPa, [](double) { return 50.0; }, none), 0.0);

    // Pure H2O at 76.85 C and 12 to 20 GPa: the equation has no volume there.
    Composition x = Mix({{0, 1.0}});
    for (double P : {12000.0, 16000.0, 20000.0})
        for (int side : {1, 2}) EXPECT_EQ(Didad9::Volume_Search(side, x.data(), 350.0, P), 0.0) << P;
}

// A vapour's root beyond 1e10 cm3/mol (below R T / 1e10) is the ideal gas's,
// R T / P, returned without the model's search, down to pressures where
// R T / P is no double any more; above that the branch gives it as before.
TEST(GeofluidSearch, VapourBeyond1e10IsTheIdealGas)
{
    Geofluid::Search search;
    const double TK = 500.0, RT = 8.31451 * TK;
    Geofluid::PressureAt ideal = [&](double V) { return RT / V; };
    int searches = 0;
    auto fails = [&](double) { ++searches; return 0.0; };
    for (double P : {2.0 * RT / 1e10, 0.8 * RT / 1e10}) {
        EXPECT_NEAR(Geofluid::Stable_Volume(search, 1, false, TK, P, fails, ideal), RT / P, 1e-6 * RT / P) << P;
    }
    searches = 0;
    for (double P : {0.4 * RT / 1e10, 1e-67, 4e-302}) {
        EXPECT_NEAR(Geofluid::Stable_Volume(search, 1, false, TK, P, fails, ideal), RT / P, 1e-12 * RT / P) << P;
    }
    EXPECT_EQ(searches, 0);
    // 2 R T / P beyond the doubles: no volume.
    EXPECT_EQ(Geofluid::Stable_Volume(search, 1, false, TK, 1e-305, fails, ideal), 0.0);

    // Didad10's water vapour at 82.6 C and 1.6e-39 MPa (an engine's trial
    // pressure), and at 25 C and 1e-8 MPa: the ideal gas R T / P (the model's
    // gas constant differs from 8.31451 by some 5e-6).
    Composition water = Mix({{0, 1.0}});
    const double states[][2] = {{355.742, 1.6494562674320456e-39}, {298.15, 1e-8}};
    for (const auto& s : states) {
        const double V = 8.31451 * s[0] / s[1];
        EXPECT_NEAR(Didad10::Volume_Search(1, water.data(), s[0], s[1]), V, 1e-5 * V) << s[1];
    }
}

// The search runs the model's secants itself, those of the next attempts side
// by side, and its scans of the isotherm evaluate the volumes ahead of them
// several at once: every volume is the one it finds through the model's own
// volume search and its pressures one at a time, attempt by attempt, to the
// last bit. States where most attempts fail (Duan 1996 H2O-CO2 0.9/0.1 at
// 187 C and 33 to 113 MPa; Kerrick-Jacobs water with a trace of CO2 at 200 C
// and 20 MPa; Duan 1992 supercooled water at -13 C and 50 MPa, whose vapour
// side has no root of its own; Duan 1996 water with a trace of CO2 at 300 C and
// 142 MPa, whose liquid side is found by the scan of its branch after every
// attempt) and one where the first attempt succeeds.
TEST(GeofluidSearch, SecantsSideBySideGiveTheModelsRoots)
{
    struct Row { Geofluid::Model model; Composition x; double TK, PMPa; };
    Geofluid::Model duan = Didad10::model, kerrick = Didad6::model, duan92 = Didad9::model;
    const Row rows[] = {
        {duan92, Mix({{0, 1.0}}), 260.0, 50.0},
        {duan92, Mix({{0, 0.9}, {1, 0.1}}), 603.15, 33.04},
        {duan, Mix({{0, 0.9}, {1, 0.1}}), 460.372, 33.0},
        {duan, Mix({{0, 0.9}, {1, 0.1}}), 460.372, 107.6},
        {duan, Mix({{0, 0.9}, {1, 0.1}}), 460.372, 112.5},
        {duan, Mix({{0, 0.7}, {1, 0.3}}), 620.0, 5.0},
        {kerrick, Mix({{0, 0.999808}, {1, 0.000192}}), 473.2, 20.0},
        {kerrick, Mix({{0, 0.9}, {1, 0.1}}), 632.0, 20.0},
        {duan, Mix({{0, 0.9967}, {1, 0.0033}}), 573.298, 141.94},
        {duan92, Mix({{0, 0.9967}, {1, 0.0033}}), 573.298, 141.94},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.model.pressures, nullptr);
        Geofluid::Model plain = r.model;
        plain.pressures = nullptr;
        Composition x = r.x;
        for (int side : {1, 2})
            EXPECT_EQ(Geofluid::Volume_Search(r.model, side, x.data(), r.TK, r.PMPa),
                      Geofluid::Volume_Search(plain, side, x.data(), r.TK, r.PMPa))
                << r.TK << " K, " << r.PMPa << " MPa, side " << side;
    }
}

// Where the model's first start finds no root of its side, the search takes the
// root of the side's branch at once instead of the later starts (the liquid of
// dense water with CH4 at 2,274 MPa: its starts from 12 cm3/mol creep up by a
// tenth each), and on the vapour side, where the vapour branch falls short of
// the pressure, the liquid's root, the fluid's one state. The root is the one
// the later starts find wherever they find one, to far better than any
// printed digit (on the vapour side of a dense liquid they reach it from some
// temperatures and from others not), and the one an independent scan of the
// isotherm gives on that side: the liquid the smallest stable root, the
// vapour the largest.
TEST(GeofluidSearch, BranchRootInPlaceOfTheLaterStarts)
{
    struct Row { const char* model; Geofluid::Model m; Composition x; };
    const Row rows[] = {
        {"Duan 1992", Didad9::model, Mix({{0, 0.95}, {2, 0.05}})},
        {"Duan 1992", Didad9::model, Mix({{0, 0.9}, {1, 0.1}})},
        {"Duan 1996", Didad10::model, Mix({{0, 0.9}, {1, 0.1}})},
        {"Duan 1996", Didad10::model, Mix({{0, 0.95}, {2, 0.05}})},
        {"Kerrick-Jacobs", Didad6::model, Mix({{0, 0.9}, {1, 0.1}})},
    };
    for (const Row& r : rows)
        for (double TK : {298.13, 333.15, 460.372, 573.3})
            for (double PMPa : {33.0, 107.6, 574.0, 1085.62, 2273.6})
                for (int side : {1, 2}) {
                    Composition x = r.x;
                    const double V = Geofluid::Volume_Search(r.m, side, x.data(), TK, PMPa);
                    const double later = Geofluid::Stable_Volume(
                        r.m.search, side, true, TK, PMPa,
                        [&](double first) { return r.m.volume(first, x.data(), TK, PMPa); },
                        [&](double Vcm) { return r.m.pressure(x.data(), TK, Vcm); });
                    const std::string at = std::string(r.model) + ", " + std::to_string(TK) + " K, " +
                                           std::to_string(PMPa) + " MPa, side " + std::to_string(side);
                    if (later > 0.0 || side == 2) {
                        EXPECT_NEAR(V, later, 1e-9 * later) << at;
                    }
                    const std::vector<Root> roots = IsothermScan::Stable_Roots(
                        [&](double Vcm) { return r.m.pressure(x.data(), TK, Vcm); }, PMPa, 1.0001, 1e7, 1.002);
                    if (roots.empty()) {
                        EXPECT_EQ(V, 0.0) << at;
                        continue;
                    }
                    EXPECT_NEAR(V, side == 2 ? roots.front().V : roots.back().V, 1e-7 * V) << at;
                }
}

// The damped secants of Duan 1992 and 1996 finished by a bracket: the ideal
// gas's root R T / P to the last digits, and over a grid of states and starts
// the root the model's own search reaches (to within that search's stop);
// where the model's search ends without a root (Duan 1996 asks a relative step
// of 1e-16, which a secant cycling about its root between neighbouring doubles
// may never meet), a volume at which the model's pressure is the one asked.
TEST(GeofluidSearch, FinishedSecantReachesTheDampedSecantsRoot)
{
    const double R = 8.31451, TK = 500.0;
    for (const Secant_Starts& s : {Duan92_Volume_Secant, Duan96_Volume_Secant})
        for (double P : {0.01, 1.0, 100.0})
            for (double first : {12.0, 800.0, 1e5}) {
                const double V = Finished_Secant(s, first, [&](double Vcm) { return R * TK / Vcm - P; });
                EXPECT_NEAR(V, R * TK / P, 1e-14 * R * TK / P) << P << " MPa from " << first;
            }

    struct Model {
        const char* name;
        double (*volume)(double, double*, double, double);
        double (*finished)(double, double*, double, double);
        double (*pressure)(double*, double, double);
    };
    const Model models[] = {{"Duan 1992", Volume_Duan92, Volume_Duan92_Finished, Pressure_Duan92},
                            {"Duan 1996", Volume_Duan96, Volume_Duan96_Finished, Pressure_Duan96}};
    int rootsCompared = 0;
    for (const Model& m : models)
        for (const Composition& c : {Mix({{0, 1.0}}), Mix({{0, 0.9}, {1, 0.1}}), Mix({{0, 0.5}, {2, 0.5}})})
            for (double T : {280.0, 373.15, 573.15, 900.0})
                for (double P : {0.1, 5.0, 30.0, 300.0, 2000.0})
                    for (double first : {12.0, 30.0, 800.0}) {
                        Composition x = c;
                        const double damped = m.volume(first, x.data(), T, P);
                        const double V = m.finished(first, x.data(), T, P);
                        const std::string at = std::string(m.name) + ", " + std::to_string(T) + " K, " +
                                               std::to_string(P) + " MPa from " + std::to_string(first);
                        if (damped > 0.0) {
                            EXPECT_NEAR(V, damped, 1e-10 * damped) << at;
                            ++rootsCompared;
                        } else if (V > 0.0) {
                            EXPECT_NEAR(m.pressure(x.data(), T, V), P, 1e-9 * P) << at;
                        }
                    }
    EXPECT_GT(rootsCompared, 200);
}

// The engines' fugacity function: nothing at a temperature or pressure that
// is not positive, the slot left as it was where no volume above 5 cm3/mol is
// found, and the slot written from the root of its side otherwise.
TEST(GeofluidSearch, FugacityFunctionOfTheEngines)
{
    Composition x = Mix({{0, 0.9}, {1, 0.1}});
    H2O.Fugacity[2] = 123.0;
    H2O.Coefficient[2] = 4.0;
    EXPECT_EQ(Didad9::Volume_Fugacity(17, 2, x.data(), empty, 0.0, 10.0), 0.0);
    EXPECT_EQ(Didad9::Volume_Fugacity(17, 2, x.data(), empty, 500.0, 0.0), 0.0);
    Composition water = Mix({{0, 1.0}});
    EXPECT_EQ(Didad9::Volume_Fugacity(17, 2, water.data(), empty, 350.0, 16000.0), 0.0);
    EXPECT_EQ(H2O.Fugacity[2], 123.0);
    EXPECT_EQ(H2O.Coefficient[2], 4.0);

    const double TK = 523.15, PMPa = 3.0;
    const double V = Didad9::Volume_Fugacity(17, 2, x.data(), empty, TK, PMPa);
    EXPECT_EQ(V, Didad9::Volume_Search(2, x.data(), TK, PMPa));
    const double f = H2O.Fugacity[2];
    Fugacity_Duan92(2, x.data(), NaCl.Molality, TK, PMPa, V);
    EXPECT_EQ(f, H2O.Fugacity[2]);

    // The same question again, after the slot was overwritten: the same root,
    // and the slot written again.
    H2O.Fugacity[2] = 123.0;
    EXPECT_EQ(Didad9::Volume_Fugacity(17, 2, x.data(), empty, TK, PMPa), V);
    EXPECT_EQ(H2O.Fugacity[2], f);
}

// The models keep the quantities of the last few isotherms (composition and
// temperature) that their pressure reads: a pressure must not depend on which
// isotherms were evaluated before it. States that differ in one input only
// (the temperature, or one fraction, a minor one included) are evaluated
// interleaved, and each pressure must equal the one evaluated first of all.
TEST(GeofluidModels, PressureDoesNotDependOnTheIsothermsEvaluatedBefore)
{
    struct State { Composition x; double TK; };
    const State states[] = {
        {Mix({{0, 0.9}, {1, 0.1}}), 673.15},
        {Mix({{0, 0.9}, {1, 0.1}}), 673.16},
        {Mix({{0, 0.9}, {1, 0.1}, {2, 1e-9}}), 673.15},
        {Mix({{0, 0.8}, {1, 0.1}, {2, 0.1}}), 673.15},
        {Mix({{0, 0.8}, {1, 0.1}, {5, 0.1}}), 673.15},
        {Mix({{0, 0.8}, {1, 0.1}, {3, 0.1}}), 673.15},
        {Mix({{0, 1.8}, {1, 0.2}}), 673.15},   // the same fluid, fractions not normalised
    };
    const Geofluid::PressureFunction models[] = {Pressure_Duan96, Pressure_Duan92, Pressure_Kerrick};
    const double volumes[] = {30.0, 300.0};
    for (Geofluid::PressureFunction P : models) {
        for (double V : volumes) {
            std::vector<double> first;
            for (const State& s : states) {
                Composition x = s.x;
                first.push_back(P(x.data(), s.TK, V));
            }
            for (int round = 0; round < 3; ++round) {
                for (std::size_t i = 0; i < std::size(states); ++i) {
                    const std::size_t k = round == 1 ? std::size(states) - 1 - i : (i * 3) % std::size(states);
                    Composition x = states[k].x;
                    EXPECT_EQ(P(x.data(), states[k].TK, V), first[k]) << "state " << k << " at " << V << " cc/mol";
                }
            }
            // The temperature and the fractions change the pressure; the
            // fractions only through their ratios.
            EXPECT_NE(first[0], first[1]);
            EXPECT_NE(first[0], first[3]);
            EXPECT_NEAR(first[6], first[0], 1e-14 * std::fabs(first[0]));
        }
    }
}

// Fugacities of both phases recomputed from the compositions the engine
// leaves in the records, at its result.
void ExpectEqualFugacities(double TK, double PMPa)
{
    Composition liquid{}, vapour{};
    for (int i = 0; i < 10; ++i) {
        liquid[i] = gases[i]->Molefraction[2];
        vapour[i] = gases[i]->Molefraction[1];
    }
    const double VL = Didad9::Volume_Search(2, liquid.data(), TK, PMPa);
    const double VV = Didad9::Volume_Search(1, vapour.data(), TK, PMPa);
    ASSERT_GT(VL, 0.0);
    ASSERT_GT(VV, 1.5 * VL) << "a trivial split";
    double fL[10], fV[10];
    Fugacity_Duan92(2, liquid.data(), 0.0, TK, PMPa, VL);
    for (int i : {0, 1}) fL[i] = gases[i]->Fugacity[2];
    Fugacity_Duan92(1, vapour.data(), 0.0, TK, PMPa, VV);
    for (int i : {0, 1}) fV[i] = gases[i]->Fugacity[1];
    for (int i : {0, 1}) EXPECT_NEAR(fL[i], fV[i], 1e-6 * fV[i]) << names[i];
}

// Homogenisation (bubble point) and the liquid-vapour split of an H2O-CO2
// fluid at 300 C through the engine, on Didad9's fugacity function.
TEST(GeofluidEngine, HomogenisationAndSplitOfWaterAndCarbonDioxide)
{
    double bulk[10] = {0.95, 0.05};
    const double TK = 573.15;
    {
        Dialogue quiet("n\n");
        double Th = TK, Ph = 10.0;
        BubbleDew_Point(Didad9::Volume_Fugacity, 1, 17, 2, 1, bulk, empty, &Th, &Ph, 2);
        EXPECT_EQ(Th, TK);
        // Above the vapour pressure of water at 300 C (8.59 MPa): CO2 raises it.
        EXPECT_GT(Ph, 8.6);
        ExpectEqualFugacities(TK, Ph);
        EXPECT_NEAR(H2O.Molefraction[2], 0.95, 1e-12);
    }
    {
        Dialogue quiet("n\n");
        double Plv = 10.0, Frac = 0.5;
        LiqVap_Equilibrium(Didad9::Volume_Fugacity, 17, 2, 1, bulk, empty, 100.0, TK, &Plv, &Frac);
        ExpectEqualFugacities(TK, Plv);
        // The two phases hold the bulk amount of each component in the bulk volume.
        const double nV = Frac * 100.0 / Molar_Volume[1];
        const double nL = (1.0 - Frac) * 100.0 / Molar_Volume[2];
        EXPECT_NEAR(nV + nL, 1.0, 1e-6);
        EXPECT_NEAR(nV * CO2.Molefraction[1] + nL * CO2.Molefraction[2], 0.05, 1e-6);
    }
}

}  // namespace
