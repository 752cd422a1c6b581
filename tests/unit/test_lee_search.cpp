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

// The slope of the isotherm from the explicit slopes of the two fluids: a
// central difference of the independent correlation's volumes, and the ideal
// gas's -P^2/(R T) at low pressure.
TEST(LeeKeslerSlope, AgainstCentralDifferenceOfTheCorrelation)
{
    struct Case { const char* name; Composition x; double first, TK, PMPa; };
    const Case cases[] = {
        {"liquid CO2", Mix({{1, 1.0}}), 20.0, 298.15, 10.0},
        {"CO2 vapour", Mix({{1, 1.0}}), 1000.0, 298.15, 3.0},
        {"CO2-CH4 gas", Mix({{1, 0.6}, {2, 0.4}}), 1000.0, 323.15, 8.0},
        {"supercritical N2", Mix({{3, 1.0}}), 100.0, 300.0, 20.0},
    };
    for (const Case& c : cases) {
        const double h = 1e-4 * c.PMPa;
        const double dVdP = (MixtureVolumeOf(c.x, c.TK, c.PMPa + h, 5, 1e5, 5, 1e5) -
                             MixtureVolumeOf(c.x, c.TK, c.PMPa - h, 5, 1e5, 5, 1e5)) / (2.0 * h);
        Composition x = c.x;
        const double slope = Slope_Lee(c.first, x.data(), c.TK, c.PMPa);
        EXPECT_LT(slope, 0.0) << c.name;
        EXPECT_NEAR(slope, 1.0 / dVdP, 1e-5 * std::fabs(slope)) << c.name;
    }
    Composition n2 = Mix({{3, 1.0}});
    const double T = 1000.0, P = 0.01;
    EXPECT_NEAR(Slope_Lee(1e6, n2.data(), T, P), -P * P / (R * T), 1e-4 * P * P / (R * T));
}

// CO2 at 217.59 K and 0.3 MPa. Searched from 1000 cc/mol, the simple fluid
// finds its vapour (5804.6 cc/mol) and the reference fluid the root between
// its spinodals (235.8 cc/mol): the interpolation, 2654.9 cc/mol (Z = 0.44),
// falls with the pressure, but the reference fluid's root is unstable, so the
// pair is no state and its slope 0. From 800 cc/mol both fluids find their
// unstable roots (205.8 cc/mol), and the isotherm rises there. The vapour is
// both fluids' vapour roots (5756.2 cc/mol, Z = 0.955); the stable-root
// search finds it, and the liquid.
TEST(LeeKeslerSlope, UnstableFluidRootsAreNoState)
{
    Composition x = Mix({{1, 1.0}});
    const double T = 217.59, P = 0.3, ideal = R * T / P;
    const double vapour = MixtureVolumeOf(x, T, P, 0.5 * ideal, 2.0 * ideal, 0.5 * ideal, 2.0 * ideal);
    const double liquid = MixtureVolumeOf(x, T, P, 20.0, 45.0, 20.0, 40.0);
    EXPECT_NEAR(vapour, 5756.17, 0.01);
    const double paired = Volume_Lee(1000.0, x.data(), T, P);
    EXPECT_NEAR(paired, 2654.86, 0.01);
    EXPECT_EQ(Slope_Lee(1000.0, x.data(), T, P), 0.0);
    EXPECT_NEAR(Volume_Lee(800.0, x.data(), T, P), 205.81, 0.01);
    EXPECT_GT(Slope_Lee(800.0, x.data(), T, P), 0.0);
    EXPECT_NEAR(Volume_Lee(ideal, x.data(), T, P), vapour, 1e-8 * vapour);
    EXPECT_LT(Slope_Lee(ideal, x.data(), T, P), 0.0);
    EXPECT_NEAR(Volume_Lee(15.0, x.data(), T, P), liquid, 1e-8 * liquid);
    EXPECT_LT(Slope_Lee(15.0, x.data(), T, P), 0.0);
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), T, P), vapour, 1e-8 * vapour);
    EXPECT_NEAR(Didad7::Volume_Search(2, x.data(), T, P), liquid, 1e-8 * liquid);
}

// Below the vapour pressure of CO2 at 7 C (0.1 MPa at 280 K), the simple fluid
// has its vapour root alone, while the reference fluid also has a liquid root:
// the simple fluid's vapour with the reference fluid's liquid (10081 cc/mol,
// searched from 15 cc/mol) is no liquid of the mixture, which has none there.
TEST(LeeKeslerSlope, AVapourPairedWithALiquidIsNoState)
{
    Composition x = Mix({{1, 1.0}});
    const double T = 280.0, P = 0.1, ideal = R * T / P;
    const double vapour = MixtureVolumeOf(x, T, P, 0.5 * ideal, 2.0 * ideal, 0.5 * ideal, 2.0 * ideal);
    const double paired = MixtureVolumeOf(x, T, P, 0.5 * ideal, 2.0 * ideal, 20.0, 50.0);
    EXPECT_NEAR(Volume_Lee(15.0, x.data(), T, P), paired, 1e-8 * paired);
    EXPECT_EQ(Slope_Lee(15.0, x.data(), T, P), 0.0);
    EXPECT_LT(Slope_Lee(ideal, x.data(), T, P), 0.0);
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), T, P), vapour, 1e-8 * vapour);
}

// Pressures at a typed volume against the independent correlation, bisected
// on the pressure: where both fluids have one root (also for an acentric
// factor below 0); at 20 C and 25 cc/mol,
// where the Redlich-Kwong start is negative (below its covolume) and the
// Lee-Kesler pressure is 2711.8 MPa; and next to the critical point of CO2
// (31 C, 94 cc/mol), where the only pair is the simple fluid's vapour with the
// reference fluid's liquid.
TEST(LeeKeslerPressure, AgainstTheIndependentCorrelation)
{
    struct Case { const char* name; Composition x; double TK, V, Plo, Phi, lo0, hi0, loR, hiR; };
    const Case cases[] = {
        {"CO2 vapour", Mix({{1, 1.0}}), 304.15, 300.0, 4.0, 7.0, 5, 1e5, 5, 1e5},
        {"CO2-CH4", Mix({{1, 0.6}, {2, 0.4}}), 323.15, 200.0, 5.0, 20.0, 5, 1e5, 5, 1e5},
        // acentric factor below 0: the reference fluid lies beyond the simple fluid
        {"CH4-H2", Mix({{2, 0.5}, {7, 0.5}}), 300.0, 250.0, 5.0, 20.0, 5, 1e5, 5, 1e5},
        {"CO2 at 25 cc/mol", Mix({{1, 1.0}}), 293.15, 25.0, 500.0, 5000.0, 5, 1e5, 5, 1e5},
        {"CO2 near critical", Mix({{1, 1.0}}), 304.15, 94.0, 7.3693, 7.3720, 96.4, 1e4, 20.0, 83.98},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        const double expected = MixturePressureOf(x, c.TK, c.V, c.Plo, c.Phi, c.lo0, c.hi0, c.loR, c.hiR);
        ASSERT_GT(expected, c.Plo) << c.name;
        ASSERT_LT(expected, c.Phi) << c.name;
        const double first = Pressure_Redlich(x.data(), c.TK, c.V);
        EXPECT_NEAR(Pressure_Lee(first, x.data(), c.TK, c.V), expected, 1e-9 * expected) << c.name;
    }
    Composition co2 = Mix({{1, 1.0}});
    EXPECT_LE(Pressure_Redlich(co2.data(), 293.15, 25.0), 0.0);
    EXPECT_NEAR(Pressure_Lee(-2.0, co2.data(), 293.15, 25.0), 2711.82, 0.01);
}

// No pressure where the model has no positive one, and none from pairs that
// mix a vapour with a liquid (CO2 at 217.59 K): at 40 cc/mol the liquid is
// denser than that at every positive pressure (37.92 cc/mol as P tends to 0;
// the correlation reaches 40 cc/mol at -21.8 MPa, stretched); at 500 cc/mol,
// inside the two-phase region, every pair that gives the volume mixes the
// phases.
TEST(LeeKeslerPressure, NoneWhereTheModelHasNone)
{
    Composition x = Mix({{1, 1.0}});
    const double T = 217.59;
    EXPECT_LT(MixtureVolumeOf(x, T, 1e-3, 20.0, 45.0, 20.0, 40.0), 40.0);
    EXPECT_EQ(Pressure_Lee(Pressure_Redlich(x.data(), T, 40.0), x.data(), T, 40.0), 0.0);
    EXPECT_EQ(Pressure_Lee(Pressure_Redlich(x.data(), T, 500.0), x.data(), T, 500.0), 0.0);
}

// The mixture rules, the temperature coefficients and the fluids' loops are
// kept for the compositions met last. Taken in turn, as the equilibrium
// engine takes a liquid and a vapour, each composition of CO2-CH4 at 50 C and
// 8 MPa gets its own volume (the independent correlation's) and the pressure
// back at that volume, the same to the last bit forwards and backwards.
TEST(LeeKeslerPressure, CompositionsInTurnGetTheirOwnStates)
{
    const double T = 323.15, P = 8.0;
    std::vector<Composition> mixes;
    for (double f : {0.2, 0.35, 0.5, 0.65, 0.8, 0.95}) mixes.push_back(Mix({{1, f}, {2, 1.0 - f}}));
    std::vector<double> volumes, pressures;
    for (Composition& x : mixes) {
        volumes.push_back(Volume_Lee(1000.0, x.data(), T, P));
        pressures.push_back(Pressure_Lee(P, x.data(), T, volumes.back()));
        EXPECT_NEAR(volumes.back(), MixtureVolumeOf(x, T, P, 5, 1e5, 5, 1e5), 1e-8 * volumes.back());
        EXPECT_NEAR(pressures.back(), P, 1e-9 * P);
    }
    for (size_t k = 0; k < mixes.size(); k++) {
        const size_t i = mixes.size() - 1 - k;
        EXPECT_EQ(Volume_Lee(1000.0, mixes[i].data(), T, P), volumes[i]);
        EXPECT_EQ(Pressure_Lee(P, mixes[i].data(), T, volumes[i]), pressures[i]);
    }
}

// Whether the pressure at a volume reaches a given value, as the stable-root
// search asks it at 1e-5 cc/mol above each root: the same answer as the
// pressure itself, also where the value is that pressure to the last bit (the
// side then known only from the root bisected to the end), one unit in the
// last place above it, or a part in 1e7 away, and no pressure (0) where the
// mixture has none. The states: CO2-CH4 0.9/0.1 by its critical point
// (295.34 K, 8 MPa), as a liquid (229.17 K) and as a vapour at 189.15 K and
// 0.14374 MPa, CO2 next to its critical point, and CH4-H2 (acentric factor
// below 0). By the critical point
// the independent correlation puts the pressure 0.01 cc/mol above the root
// below 8 MPa and 0.01 cc/mol below it above.
TEST(LeeKeslerPressure, WhetherThePressureReachesAValue)
{
    struct Case { const char* name; Composition x; double TK, PMPa; int side; };
    const Case cases[] = {
        {"CO2-CH4 near critical", Mix({{1, 0.9}, {2, 0.1}}), 295.34, 8.0, 2},
        {"CO2-CH4 liquid", Mix({{1, 0.9}, {2, 0.1}}), 229.168, 8.0, 2},
        {"CO2-CH4 cold vapour", Mix({{1, 0.9}, {2, 0.1}}), 189.15, 0.14374, 1},
        {"CO2 near critical", Mix({{1, 1.0}}), 304.15, 7.3, 1},
        {"CH4-H2", Mix({{2, 0.5}, {7, 0.5}}), 300.0, 10.0, 1},
        // Above both fluids' critical temperatures, where the side is told
        // without the scan of all roots.
        {"CO2-CH4 0.5/0.5 supercritical", Mix({{1, 0.5}, {2, 0.5}}), 293.15, 12.0, 1},
        {"CH4-N2 dense", Mix({{2, 0.7}, {3, 0.3}}), 250.0, 30.0, 2},
        // Liquids below both fluids' critical temperatures whose simple and
        // reference volumes never lie in both loops at once: the side is told
        // without the scan where the pair's function rises throughout.
        {"CO2-CH4 0.7/0.3 liquid at its bubble point", Mix({{1, 0.7}, {2, 0.3}}), 262.84, 8.0, 2},
        {"CO2-CH4 0.9/0.1 cold liquid", Mix({{1, 0.9}, {2, 0.1}}), 250.0, 5.0, 2},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        const double V = Didad7::Volume_Search(c.side, x.data(), c.TK, c.PMPa);
        ASSERT_GT(V, 0.0) << c.name;
        for (double dV : {1e-5, -1e-5, 0.3}) {
            const double P = Pressure_Lee(c.PMPa, x.data(), c.TK, V + dV);
            for (double first : {c.PMPa, P, std::nextafter(P, 1e300), P * (1.0 - 1e-7), P * (1.0 + 1e-7)}) {
                if (!(first > 0.0)) continue;
                const double P1 = Pressure_Lee(first, x.data(), c.TK, V + dV);
                EXPECT_EQ(Pressure_Lee_Side(first, x.data(), c.TK, V + dV), P1 > 0.0 ? (P1 >= first ? 1 : -1) : 0)
                    << c.name << " dV " << dV << " first " << first;
            }
        }
    }
    Composition x = Mix({{1, 0.9}, {2, 0.1}});
    const double V = Didad7::Volume_Search(2, x.data(), 295.34, 8.0);
    EXPECT_LT(MixturePressureOf(x, 295.34, V + 0.01, 7.0, 9.0, 5, 1e5, 5, 1e5), 8.0);
    EXPECT_GT(MixturePressureOf(x, 295.34, V - 0.01, 7.0, 9.0, 5, 1e5, 5, 1e5), 8.0);
    EXPECT_EQ(Pressure_Lee_Side(8.0, x.data(), 295.34, V + 0.01), -1);
    EXPECT_EQ(Pressure_Lee_Side(8.0, x.data(), 295.34, V - 0.01), 1);
}

// The stable-root search of Didad7 on both sides of liquid-vapour coexistence
// of carbon dioxide at 20 C (stable roots of the independent correlation).
TEST(LeeKeslerSearch, StableRootOnEachSide)
{
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), 293.15, 5.0), 309.6461, 1e-4);
    EXPECT_NEAR(Didad7::Volume_Search(2, x.data(), 293.15, 5.0), 58.86763, 1e-5);
    // Far above the vapour pressure both sides find the liquid.
    const double Vl = Didad7::Volume_Search(2, x.data(), 293.15, 20.0);
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), 293.15, 20.0), Vl, 1e-9 * Vl);
    EXPECT_EQ(Didad7::Volume_Search(1, x.data(), 0.0, 5.0), 0.0);
}

// The vapour side's root is a state of the mixture, where the mixture has a
// pressure. CO2-CH4 0.9/0.1 at 189.15 K and 0.14374 MPa: the search once took
// 181.95 cc/mol, where both fluids' isotherms rise and the mixture has no
// pressure, for the vapour; the vapour is the two fluids' vapours interpolated
// (10,608 cc/mol). CO2-CH4 0.6/0.4 at 243.15 K and 5 MPa: the isotherm beyond
// the liquid stays below 4.8 MPa, so there is no vapour; the search once took
// 137.57 cc/mol, which pairs a liquid of one fluid with a vapour of the other
// and at which the mixture has no pressure.
TEST(LeeKeslerSearch, VapourRootIsAStateOfTheMixture)
{
    Composition x = Mix({{1, 0.9}, {2, 0.1}});
    const double V = Didad7::Volume_Search(1, x.data(), 189.15, 0.14374);
    const double expected = MixtureVolumeOf(x, 189.15, 0.14374, 1000.0, 1e6, 1000.0, 1e6);
    EXPECT_NEAR(V, expected, 1e-6 * expected);
    EXPECT_NEAR(Pressure_Lee(0.14374, x.data(), 189.15, V), 0.14374, 1e-9);

    Composition y = Mix({{1, 0.6}, {2, 0.4}});
    for (double Vy = 60.0; Vy < 1e4; Vy *= 1.01) EXPECT_LT(Pressure_Lee(5.0, y.data(), 243.15, Vy), 5.0) << Vy;
    const double Vl = Didad7::Volume_Search(2, y.data(), 243.15, 5.0);
    EXPECT_NEAR(Pressure_Lee(5.0, y.data(), 243.15, Vl), 5.0, 1e-9);
    EXPECT_EQ(Didad7::Volume_Search(1, y.data(), 243.15, 5.0), 0.0);
}

// At pressures of a tenth or half a bar the vapour lies far beyond the vapour
// side's starts: the search found no root of CO2 at 0 C and 0.01 MPa (every
// start ended on the unstable loop's root at 75.7 cc/mol), and ended on a root
// of CO2-CH4-N2 at -23 C and 0.05 MPa at which the mixture has no pressure
// (65.98 cc/mol). The vapour is the two fluids' vapours interpolated, nearly an
// ideal gas.
TEST(LeeKeslerSearch, VapourAtLowPressureIsTheGas)
{
    struct Case { const char* name; Composition x; double TK, PMPa; };
    const Case cases[] = {
        {"CO2", Mix({{1, 1.0}}), 273.15, 0.01},
        {"CO2-CH4-N2", Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}}), 250.15, 0.05},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        const double V = Didad7::Volume_Search(1, x.data(), c.TK, c.PMPa);
        const double expected = MixtureVolumeOf(x, c.TK, c.PMPa, 1e4, 1e7, 1e4, 1e7);
        EXPECT_NEAR(V, expected, 1e-6 * expected) << c.name;
        EXPECT_NEAR(c.PMPa * V / (R * c.TK), 1.0, 0.005) << c.name;
    }
}

// The fugacity function stores nothing for a pressure that is not positive.
TEST(LeeKeslerSearch, FugacityFunctionLeavesRecordsForInvalidState)
{
    Composition x = Mix({{1, 1.0}});
    Gas_Coefficients(1, 1, 0.5);
    Gas_Fugacities(1, 1, 0.25);
    EXPECT_EQ(Didad7::Volume_Fugacity(39, 1, x.data(), empty, 293.15, 0.0), 0.0);
    EXPECT_EQ(CO2.Coefficient[1], 0.5);
    EXPECT_EQ(CO2.Fugacity[1], 0.25);
    const double V = Didad7::Volume_Fugacity(39, 1, x.data(), empty, 293.15, 5.0);
    EXPECT_NEAR(V, 309.6461, 1e-4);
    EXPECT_NEAR(CO2.Fugacity[1], 5.0 * CO2.Coefficient[1], 1e-12);
}

// The fugacity callback searches the simple fluid's volume with which the
// fugacity begins beside the first volume of the stable-root search: its
// volume and every stored coefficient and fugacity are those of the search
// and the fugacity taken one after the other, to the last bit. The states:
// CO2-CH4 0.9/0.1 next to its critical point (295.34 K, 8 MPa), where the
// vapour side meets unstable roots first; CO2 on both sides of its vapour
// pressure at 20 C; the four-gas fluid as a liquid at -20 C and 10 MPa.
TEST(LeeKeslerSearch, CallbackSharesTheFugacitysFirstSearch)
{
    struct State { Composition x; double TK, PMPa; };
    const State states[] = {{Mix({{1, 0.9}, {2, 0.1}}), 295.34, 8.0},
                            {Mix({{1, 1.0}}), 293.15, 5.0},
                            {Mix({{0, 0.1}, {1, 0.6}, {2, 0.2}, {3, 0.1}}), 253.15, 10.0}};
    Gas* const gases[4] = {&H2O, &CO2, &CH4, &N2};
    for (const State& s : states)
        for (int phase : {1, 2}) {
            Composition x = s.x;
            const double V = Didad7::Volume_Fugacity(39, phase, x.data(), empty, s.TK, s.PMPa);
            double coefficient[4], fugacity[4];
            for (int i = 0; i < 4; i++) {
                coefficient[i] = gases[i]->Coefficient[phase];
                fugacity[i] = gases[i]->Fugacity[phase];
            }
            const double alone = Didad7::Volume_Search(phase, x.data(), s.TK, s.PMPa);
            EXPECT_EQ(V, alone) << s.TK << " K, phase " << phase;
            Fugacity_Lee(phase, x.data(), s.TK, s.PMPa, alone);
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(coefficient[i], gases[i]->Coefficient[phase]) << s.TK << " K, phase " << phase << ", gas " << i;
                EXPECT_EQ(fugacity[i], gases[i]->Fugacity[phase]) << s.TK << " K, phase " << phase << ", gas " << i;
            }
        }
}

// Volume_Lee_Started gives Volume_Lee's volume to the last bit, and with it the
// simple fluid's volume from the Redlich-Kwong start: at 350 K and 10 MPa the
// four-gas fluid's simple fluid has one root, that of the independent
// correlation. Fugacity_Lee_Started takes that volume only for its own state.
TEST(LeeKeslerSearch, StartedVolumeBelongsToItsState)
{
    Composition x = Mix({{0, 0.1}, {1, 0.6}, {2, 0.2}, {3, 0.1}});
    const double T = 350.0, P = 10.0;
    Lee_Fugacity_Start start;
    const double V = Volume_Lee_Started(1000.0, x.data(), T, P, 1, start);
    EXPECT_EQ(V, Volume_Lee(1000.0, x.data(), T, P));
    ASSERT_TRUE(start.known);
    const double simple = FluidVolume(0, x, T, P);
    EXPECT_NEAR(start.volume, simple, 1e-9 * simple);

    Fugacity_Lee(1, x.data(), T, P, V);
    const double phi = CO2.Coefficient[1];
    EXPECT_LT(phi, 1.0);
    Fugacity_Lee_Started(1, x.data(), T, P, V, start);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    // A start of another pressure, or of the other slot, is searched anew.
    Lee_Fugacity_Start other = start;
    other.PMPa = 12.0;
    other.volume = 2.0 * start.volume;
    Fugacity_Lee_Started(1, x.data(), T, P, V, other);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    other = start;
    other.phase = 2;
    other.volume = 2.0 * start.volume;
    Fugacity_Lee_Started(1, x.data(), T, P, V, other);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    // No volume is searched at a pressure that is not positive.
    EXPECT_EQ(Volume_Lee_Started(1000.0, x.data(), T, 0.0, 1, start), 0.0);
    EXPECT_FALSE(start.known);
}

// Homogenisation of pure carbon dioxide at 20 C into the liquid: the
// pressure at which liquid and vapour have equal fugacity. The correlation
// (independently) gives 5.66749 MPa; the measured vapour pressure is
// 5.729 MPa.
TEST(LeeKeslerSearch, CarbonDioxideHomogenisesAtItsVapourPressure)
{
    Composition x = Mix({{1, 1.0}});
    double Th = 293.15, Ph = 0.0;
    {
        Quiet quiet;   // the engine's table is not needed; a restart is declined
        quiet.Next();
        BubbleDew_Point(Didad7::Volume_Fugacity, 1, 39, 2, 1, x.data(), empty, &Th, &Ph, 2);
    }
    EXPECT_NEAR(Ph, 5.66749, 2e-5);
    EXPECT_NEAR(Ph, 5.729, 0.02 * 5.729);
    EXPECT_NEAR(Molar_Volume[2], 56.0502, 1e-3);
    EXPECT_NEAR(Molar_Volume[1], 230.857, 1e-2);
}

}  // namespace
