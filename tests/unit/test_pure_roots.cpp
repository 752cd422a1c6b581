// Roots of the pure-fluid frame against an independent scan of the isotherms of
// the four Helmholtz equations (CO2 Span-Wagner, CH4 Setzmann-Wagner, C2H6
// Friend-Ingham-Ely, N2 Jacobsen), from the triple point to the critical point.
//
// The scan follows each isotherm on a fine volume grid and locates the two
// spinodals from the sign of the pressure change between neighbouring volumes:
// the vapour branch runs from infinite volume in to the first volume where the
// pressure stops rising, the liquid branch from the densest liquid (past a
// stretch of rising pressure at extreme compression, where an equation has one)
// out to the first volume where the pressure stops falling. A root counts as a
// state of the fluid when it lies on a branch and its isochoric heat capacity,
// taken here from the internal energy by central differences, is positive.
// Every root the frame returns must be such a state, and every such state must
// be returned: the gas side gives the vapour where it exists, the liquid side
// the liquid.
#include "Tavins/Frames/PURE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Equation_of_state/FRIEND.h"
#include "Equation_of_state/JACOBSEN.h"
#include "Equation_of_state/SETZMANN.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"

namespace {

struct Fluid {
    const char* name;
    Pure::Id id;
    double (*pressure)(double, double);
    double (*volume)(double, double, double);
    double (*cv)(double, double);
    double (*energy)(double, double);
    double triple, critical;   // published triple-point and critical temperatures, K
};

const Fluid kFluids[] = {
    {"CO2", Pure::Didad18, Pressure_Span, Volume_Span, Cv_Span, Energy_Span, 216.592, 304.1282},
    {"CH4", Pure::Didad19, Pressure_Setzmann, Volume_Setzmann, Cv_Setzmann, Energy_Setzmann,
     90.6941, 190.564},
    {"C2H6", Pure::Didad20, Pressure_Friend, Volume_Friend, Cv_Friend, Energy_Friend, 90.352, 305.33},
    {"N2", Pure::Didad22, Pressure_Jacobsen, Volume_Jacobsen, Cv_Jacobsen, Energy_Jacobsen, 63.151,
     126.193},
};

// The fluid's name stands for it in test names and messages.
void PrintTo(const Fluid& f, std::ostream* os) { *os << f.name; }

void Select(const Fluid& f)
{
    Pure::Model m;
    m.Volume = f.volume;
    m.Pressure = f.pressure;
    m.Cv = f.cv;
    Pure::Select(Pure::Program{&Pure::Row_Of(f.id), m});
}

// One isotherm on a grid from 2 to 1e10 cm3/mol, each volume 0.3 % above the last.
struct Scan {
    std::vector<double> V, P;
    std::size_t vapourFrom = 0;          // first grid volume of the vapour branch
    std::size_t liquidFrom = 0, liquidTo = 0;   // grid range of the liquid branch
};

Scan ScanIsotherm(const Fluid& f, double T)
{
    Scan s;
    for (double V = 2.0; V < 1e10; V *= 1.003) {
        s.V.push_back(V);
        s.P.push_back(f.pressure(T, V));
    }
    const std::size_t n = s.V.size();
    auto falls = [&](std::size_t j) { return s.P[j + 1] < s.P[j]; };   // segment j to j + 1
    std::size_t j = n - 1;
    while (j > 0 && falls(j - 1)) --j;
    s.vapourFrom = j;
    std::size_t a = 0;
    while (a + 1 < s.vapourFrom && !falls(a)) ++a;
    std::size_t b = a;
    while (b + 1 < s.vapourFrom && falls(b)) ++b;
    s.liquidFrom = a;
    s.liquidTo = b;
    return s;
}

// The root of P = p within grid segment j, by bisection on the equation itself.
double Bisect(const Fluid& f, double T, double p, double a, double b)
{
    for (int i = 0; i < 200 && std::nextafter(a, b) < b; ++i) {
        const double m = 0.5 * (a + b);
        (f.pressure(T, m) > p ? a : b) = m;
    }
    return 0.5 * (a + b);
}

// The branch's root on grid segments [from, to), 0 where it has none or where
// the state there has a negative heat capacity.
double BranchRoot(const Fluid& f, const Scan& s, double T, double p, std::size_t from, std::size_t to)
{
    for (std::size_t j = from; j < to && j + 1 < s.V.size(); ++j) {
        if (s.P[j] >= p && s.P[j + 1] < p) {
            const double V = Bisect(f, T, p, s.V[j], s.V[j + 1]);
            const double h = 1e-4 * T;
            const double cv = (f.energy(T + h, V) - f.energy(T - h, V)) / (2.0 * h);
            return cv > 0.0 ? V : 0.0;
        }
    }
    return 0.0;
}

class PureBranches : public ::testing::TestWithParam<Fluid> {};

TEST_P(PureBranches, EveryRootIsABranchRootAndEveryBranchRootIsFound)
{
    const Fluid& f = GetParam();
    Select(f);
    std::vector<double> temperatures;
    for (int i = 0; i < 10; ++i) temperatures.push_back(f.triple + (f.critical - f.triple) * i / 10.0);
    temperatures.push_back(f.critical - 1.0);
    int vapours = 0, liquids = 0;
    for (double T : temperatures) {
        const Scan s = ScanIsotherm(f, T);
        ASSERT_GT(s.liquidTo, s.liquidFrom) << T;   // below the critical point: a loop
        for (double p : {0.01, 0.05, 0.3, 1.0, 3.0, 10.0, 30.0, 100.0}) {
            const double vapour = BranchRoot(f, s, T, p, s.vapourFrom, s.V.size());
            const double liquid = BranchRoot(f, s, T, p, s.liquidFrom, s.liquidTo);
            vapours += vapour > 0.0;
            liquids += liquid > 0.0;
            const double G = Pure::Volume_Search(1, T, p);
            const double L = Pure::Volume_Search(2, T, p);
            const double expectG = vapour > 0.0 ? vapour : liquid;
            const double expectL = liquid > 0.0 ? liquid : vapour;
            EXPECT_NEAR(G, expectG, 1e-9 * expectG) << f.name << " " << T << " K, " << p << " MPa";
            EXPECT_NEAR(L, expectL, 1e-9 * expectL) << f.name << " " << T << " K, " << p << " MPa";
            for (double V : {G, L}) {
                if (V == 0.0) continue;
                EXPECT_NE(Pure::Branch_Of(T, V), 0) << f.name << " " << T << " K, " << V;
            }
        }
    }
    // The grid meets both kinds of root, and states without either.
    EXPECT_GT(vapours, 10);
    EXPECT_GT(liquids, 10);
}

// Above the critical temperature the isotherm has one branch and one root.
TEST_P(PureBranches, OneRootAboveTheCriticalPoint)
{
    const Fluid& f = GetParam();
    Select(f);
    for (double T : {1.05 * f.critical, 2.0 * f.critical})
        for (double p : {0.1, 10.0, 100.0}) {
            const double G = Pure::Volume_Search(1, T, p);
            ASSERT_GT(G, 0.0) << f.name << " " << T << " K, " << p << " MPa";
            EXPECT_NEAR(f.pressure(T, G), p, 1e-9 * p);
            EXPECT_NEAR(Pure::Volume_Search(2, T, p), G, 1e-12 * G);   // the same root
            EXPECT_EQ(Pure::Branch_Of(T, G), 3);
        }
}

// The stretch between the spinodals, where procedures (2) and (3) warn that the
// equation's pressure belongs to no single phase, agrees with the scan: every
// volume of the scan between the liquid branch and the vapour branch lies there,
// every volume on a branch (metastable ones included) does not, nor any volume
// above the critical temperature.
TEST_P(PureBranches, BetweenTheSpinodalsAgreesWithTheScan)
{
    const Fluid& f = GetParam();
    Select(f);
    for (int i = 1; i < 10; ++i) {
        const double T = f.triple + (f.critical - f.triple) * i / 10.0;
        const Scan s = ScanIsotherm(f, T);
        // Volumes one grid step away from the scan's spinodals, inside and out.
        const double liquidEnd = s.V[s.liquidTo], vapourEnd = s.V[s.vapourFrom];
        const double beyondLiquid = liquidEnd * 1.003 * 1.003, shortOfVapour = vapourEnd / 1.003;
        const double onLiquid = liquidEnd / 1.003, onVapour = vapourEnd * 1.003;
        const double middle = std::sqrt(liquidEnd * vapourEnd);
        for (double V : {beyondLiquid, middle, shortOfVapour})
            EXPECT_TRUE(Pure::Between_Spinodals(T, V)) << f.name << " " << T << " K, " << V;
        for (double V : {s.V[s.liquidFrom + 1], onLiquid, onVapour, 10.0 * onVapour})
            EXPECT_FALSE(Pure::Between_Spinodals(T, V)) << f.name << " " << T << " K, " << V;
    }
    for (double T : {1.05 * f.critical, 2.0 * f.critical})
        for (double V : {30.0, 100.0, 1000.0})
            EXPECT_FALSE(Pure::Between_Spinodals(T, V)) << f.name << " " << T << " K, " << V;
}

INSTANTIATE_TEST_SUITE_P(Fluids, PureBranches, ::testing::ValuesIn(kFluids),
                         [](const ::testing::TestParamInfo<Fluid>& info) {
                             return std::string(info.param.name);
                         });

// The cases that showed roots inside the two-phase region, or missed the liquid:
// each gives one root, the compressed liquid, from both sides and to the fugacity
// function of the equilibrium engines.
TEST(PureBranchesReported, CompressedLiquidsGiveOneRoot)
{
    struct Case {
        int fluid;
        double celsius, MPa, liquid;
    };
    const Case cases[] = {
        {0, 6.85, 10.0, 46.9075},      // not 90.8442
        {0, -53.15, 5.0, 37.4353},     // not 86.15
        {1, -123.15, 5.0, 43.7521},    // not 98.0
        {2, -23.15, 5.0, 65.6355},     // not 134.39
        {2, -50.0, 10.0, 59.4150},     // the liquid was not found, 138.591 offered
        {2, -180.0, 10.0, 46.1140},    // 41398.5 offered: its heat capacity is negative
    };
    for (const Case& c : cases) {
        const Fluid& f = kFluids[c.fluid];
        Select(f);
        const double T = c.celsius + 273.15;
        const double G = Pure::Volume_Search(1, T, c.MPa);
        EXPECT_NEAR(G, c.liquid, 1e-4) << f.name << " " << c.celsius << " C";
        EXPECT_EQ(Pure::Volume_Search(2, T, c.MPa), G) << f.name << " " << c.celsius << " C";
        EXPECT_EQ(Pure::Branch_Of(T, G), 2);
        // The equilibrium engines see the same state for both phase slots.
        for (int phase : {1, 2})
            EXPECT_EQ(Pure::Volume_Fugacity(0, phase, empty, empty, T, c.MPa), G) << phase;
    }
    // The state that the C2H6 equation puts at 41398.5 cc/mol is thermally unstable.
    Select(kFluids[2]);
    EXPECT_NEAR(Pressure_Friend(93.15, 41398.5), 10.0, 1e-3);
    EXPECT_LT(Cv_Friend(93.15, 41398.5), 0.0);
    EXPECT_EQ(Pure::Branch_Of(93.15, 41398.5), 0);
    // Between the spinodals of CO2 at 280 K: a stretch of falling pressure, no state.
    Select(kFluids[0]);
    EXPECT_LT(Pressure_Span(280.0, 91.0), Pressure_Span(280.0, 90.0));
    EXPECT_EQ(Pure::Branch_Of(280.0, 90.5), 0);
    EXPECT_EQ(Pure::Branch_Of(280.0, 45.0), 2);
    EXPECT_EQ(Pure::Branch_Of(280.0, 1000.0), 1);
}

// Below some 2e-7 MPa the vapour lies beyond 1e10 cm3/mol, an ideal gas:
// its volume is R T / P (Z = 1 to far better than 1e-6 at these pressures;
// the equations' own gas constants differ from CODATA's by up to 6e-6),
// below the critical temperature and above it, and the gas side gives it,
// not the metastable liquid. CO2 at 25 C with its liquid at 1e-8 MPa, CO2 at
// 500 C and CH4 at -100 C (above its critical temperature).
TEST(PureBranchesReported, VapourBeyondTheLargestScannedVolumeIsTheIdealGas)
{
    const double R = 8.314462618;   // J/(mol K), CODATA 2018
    struct Case {
        int fluid;
        double celsius, MPa;
    };
    const Case cases[] = {{0, 25.0, 1e-8}, {0, 25.0, 1e-12}, {0, 500.0, 1e-8}, {1, -100.0, 1e-10}};
    for (const Case& c : cases) {
        const Fluid& f = kFluids[c.fluid];
        Select(f);
        const double T = c.celsius + 273.15;
        const double ideal = R * T / c.MPa;
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(c.celsius) + " C " + std::to_string(c.MPa));
        EXPECT_NEAR(Pure::Volume_Search(1, T, c.MPa), ideal, 1e-5 * ideal);
        EXPECT_NEAR(Pure::Volume_Fugacity(0, 1, empty, empty, T, c.MPa), ideal, 1e-5 * ideal);
    }
}

}  // namespace
