// The molar volumes and the fugacity function of Didad6 (Kerrick-Jacobs) and
// Didad10 (Duan 1996), the rows of the geofluid frame on these two models.
//
// The volumes the programs report are checked against every root of the
// model's own isotherm, found here by a fine scan of the pressure and
// bisection: the vapour side must give the largest and the liquid side the
// smallest mechanically stable root. The homogenisation pressure of pure water
// through the liquid-vapour engine is checked against the model's own
// equal-fugacity point, found by bisection over the scanned roots, and pure
// water volumes against the Haar-Gallagher-Kell equation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/DUAN96.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/KERRICK.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad10/FUGACITY.h"
#include "Tavins/Didad6/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"
#include "tests/support/isotherm_scan.h"
#include "tests/support/saturation.h"

namespace {

constexpr int kVapour = 1;
constexpr int kLiquid = 2;

using PressureOf = double (*)(double* xgas, double TK, double Vcm);
using SearchOf = double (*)(int phase, double* xgas, double TK, double PMPa);
using FugacityOf = void (*)(int phase, double* xgas, double TK, double PMPa, double Vcm);

// A program's row: its model and its own functions.
struct Row {
    const char* name;
    PressureOf pressure;
    FugacityOf fugacity;
    SearchOf search;
    Fugacity_Function callback;
    int EoS;
};
const Row didad6 = {"Didad6", Pressure_Kerrick, Fugacity_Kerrick, Didad6::Volume_Search,
                    Didad6::Volume_Fugacity, 36};
const Row didad10 = {"Didad10", Pressure_Duan96, Fugacity_Duan96, Didad10::Volume_Search,
                     Didad10::Volume_Fugacity, 18};

// The lowest volume the model evaluates: a quarter of the Kerrick-Jacobs
// co-volume (29, 58 and 60 cm3/mol for H2O, CO2, CH4); the Duan 1996
// equation is scanned from 1 cm3/mol.
double Floor(const Row& row, const double* x)
{
    if (row.pressure != Pressure_Kerrick) return 1.0;
    const double sum = x[0] + x[1] + x[2];
    return 0.25 * (29.0 * x[0] + 58.0 * x[1] + 60.0 * x[2]) / sum;
}

// The mechanically stable roots of P(V) = PMPa, smallest first, from a scan
// of the model's isotherm in steps of 0.1 % and bisection.
std::vector<double> StableRoots(const Row& row, double* x, double TK, double PMPa)
{
    std::vector<double> volumes;
    const auto pressure = [&](double V) { return row.pressure(x, TK, V); };
    const double Vmin = Floor(row, x) * (1.0 + 1e-9);
    for (const IsothermScan::Root& r : IsothermScan::Stable_Roots(pressure, PMPa, Vmin, 1e7, 1.001))
        volumes.push_back(r.V);
    return volumes;
}

struct State {
    const char* name;
    const Row* row;
    double h2o, co2, ch4, TK, PMPa;
    int roots;   // stable roots of the isotherm
};

class StableRoot : public ::testing::TestWithParam<State> {};

// The vapour side reports the largest stable root, the liquid side the
// smallest, each a root of the model's own pressure.
TEST_P(StableRoot, VapourAndLiquidSidesGiveTheOutermostStableRoots)
{
    const State& s = GetParam();
    double x[10] = {s.h2o, s.co2, s.ch4};
    const std::vector<double> roots = StableRoots(*s.row, x, s.TK, s.PMPa);
    ASSERT_EQ(static_cast<int>(roots.size()), s.roots);
    const double vapour = s.row->search(kVapour, x, s.TK, s.PMPa);
    const double liquid = s.row->search(kLiquid, x, s.TK, s.PMPa);
    EXPECT_NEAR(vapour, roots.back(), 1e-9 * roots.back());
    EXPECT_NEAR(liquid, roots.front(), 1e-9 * roots.front());
    for (double V : {vapour, liquid}) {
        EXPECT_NEAR(s.row->pressure(x, s.TK, V), s.PMPa, 1e-9 * s.PMPa);
        EXPECT_GT(V, Floor(*s.row, x));
    }
}

const State states[] = {
    // A plain gas-like isotherm: the secant search must stop where the
    // doubles no longer resolve the volume.
    {"Kerrick_CO2_100C_5MPa", &didad6, 0.0, 1.0, 0.0, 373.15, 5.0, 1},
    {"Kerrick_CH4_400C_100MPa", &didad6, 0.0, 0.0, 1.0, 673.15, 100.0, 1},
    {"Kerrick_H2O_CO2_400C_100MPa", &didad6, 0.5, 0.5, 0.0, 673.15, 100.0, 1},
    // Water below its critical point: the search from the liquid side lands
    // on the vapour branch (200 C) or on the unstable root only (150 C).
    {"Kerrick_H2O_300C_5MPa", &didad6, 1.0, 0.0, 0.0, 573.15, 5.0, 2},
    {"Kerrick_H2O_200C_5MPa", &didad6, 1.0, 0.0, 0.0, 473.15, 5.0, 2},
    {"Kerrick_H2O_150C_3MPa", &didad6, 1.0, 0.0, 0.0, 423.15, 3.0, 2},
    {"Kerrick_H2O_CO2_CH4_250C_12MPa", &didad6, 0.8, 0.1, 0.1, 523.15, 12.8, 2},
    {"Duan96_CH4_27C_20MPa", &didad10, 0.0, 0.0, 1.0, 300.0, 20.573, 1},
    // Below 273.15 K the exponential term of the reference equation falls
    // below e^-227 at 25.7 cm3/mol of CH4: no root of an ideal gas there.
    {"Duan96_CH4_minus73C_100MPa", &didad10, 0.0, 0.0, 1.0, 200.0, 100.0, 1},
    // A water-rich fluid below its critical point: liquid and vapour branch.
    {"Duan96_H2O_CO2_300C_15MPa", &didad10, 0.95, 0.05, 0.0, 573.15, 15.0, 2},
    {"Duan96_H2O_350C_30MPa", &didad10, 1.0, 0.0, 0.0, 623.15, 30.0, 2},
    {"Duan96_H2O_CO2_600C_200MPa", &didad10, 0.5, 0.5, 0.0, 873.15, 200.0, 1},
};
INSTANTIATE_TEST_SUITE_P(States, StableRoot, ::testing::ValuesIn(states),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

// ln phi of the liquid (smallest) and the vapour (largest) stable root of
// pure water at (TK, PMPa); false where the isotherm has a single one.
bool LnPhiPair(const Row& row, double TK, double PMPa, double* lnL, double* lnV)
{
    double x[10] = {1.0};
    const std::vector<double> roots = StableRoots(row, x, TK, PMPa);
    if (roots.size() < 2) return false;
    row.fugacity(0, x, TK, PMPa, roots.front());
    *lnL = std::log(H2O.Coefficient[0]);
    row.fugacity(0, x, TK, PMPa, roots.back());
    *lnV = std::log(H2O.Coefficient[0]);
    return true;
}

struct Boiling {
    const char* name;
    const Row* row;
    double TK, lo, hi;   // the pressure bracket of the vapour pressure (MPa)
};
class PureWaterBoiling : public ::testing::TestWithParam<Boiling> {};

TEST_P(PureWaterBoiling, BubblePressureIsTheModelsEqualFugacityPoint)
{
    const Boiling& b = GetParam();
    const double Psat = SaturationTest::VapourPressure(
        [&b](double TK, double P, double* lnL, double* lnV) { return LnPhiPair(*b.row, TK, P, lnL, lnV); },
        b.TK, b.lo, b.hi, 20);
    ASSERT_GT(Psat, 0.0);
    double bulk[10] = {1.0};
    double Th = b.TK, Ph = 0.0;
    std::string text;
    {
        Dialogue d("n\n");
        BubbleDew_Point(b.row->callback, 1, b.row->EoS, kLiquid, kVapour, bulk, empty, &Th, &Ph, 2);
        text = d.Text();
    }
    EXPECT_NEAR(Ph, Psat, 1e-6 * Psat) << text;
    EXPECT_NEAR(H2O.Fugacity[kLiquid], H2O.Fugacity[kVapour], 1e-6 * H2O.Fugacity[kVapour]);
    const std::vector<double> roots = StableRoots(*b.row, bulk, b.TK, Psat);
    EXPECT_NEAR(Molar_Volume[kLiquid], roots.front(), 1e-5 * roots.front());
    EXPECT_NEAR(Molar_Volume[kVapour], roots.back(), 1e-5 * roots.back());
}

// Kerrick-Jacobs water boils at 7.70 MPa at 300 C, Duan 1996 water at
// 28.8 MPa at 350 C (steam tables: 8.59 and 16.5 MPa).
const Boiling boilings[] = {
    {"Didad6_300C", &didad6, 573.15, 6.0, 9.0},
    {"Didad10_350C", &didad10, 623.15, 26.0, 31.0},
};
INSTANTIATE_TEST_SUITE_P(Models, PureWaterBoiling, ::testing::ValuesIn(boilings),
                         [](const ::testing::TestParamInfo<Boiling>& info) { return std::string(info.param.name); });

// Pure water against the Haar-Gallagher-Kell equation (searched from the
// program's own volume): Kerrick-Jacobs within 2 % from 400 to 1000 C and 10
// to 500 MPa (1.9 % the largest seen), Duan 1996, a supercritical equation
// that misses the near-critical water by far, within 2.5 % at 800 and 1000 C
// up to 200 MPa (2.2 % the largest seen).
TEST(GeofluidRows, PureWaterAgainstTheSteamEquation)
{
    double water[10] = {1.0};
    const struct {
        const Row* row;
        std::vector<double> temperatures, pressures;
        double tolerance;
    } ranges[] = {
        {&didad6, {673.15, 773.15, 873.15, 1073.15, 1273.15}, {10.0, 25.0, 50.0, 100.0, 200.0, 500.0}, 0.02},
        {&didad10, {1073.15, 1273.15}, {10.0, 25.0, 50.0, 100.0, 200.0}, 0.025},
    };
    for (const auto& r : ranges)
        for (double TK : r.temperatures)
            for (double P : r.pressures) {
                const double V = r.row->search(kVapour, water, TK, P);
                const double reference = Volume_Haar84(V, TK, P);
                ASSERT_GT(reference, 0.0) << r.row->name << " " << TK << " K " << P << " MPa";
                EXPECT_NEAR(V / reference, 1.0, r.tolerance) << r.row->name << " " << TK << " K " << P << " MPa";
            }
}

// The callback stores at its slot the model's fugacities of the volume it
// returns; it stores nothing for a temperature or pressure that is not
// positive. After a failed search Didad6 stores coefficient 1 and fugacity 0,
// Didad10 keeps what the slot held.
TEST(GeofluidRows, FugacityFunctionStoresTheFugacitiesOfItsRoot)
{
    for (const Row* row : {&didad6, &didad10}) {
        SCOPED_TRACE(row->name);
        double x[10] = {0.6, 0.3, 0.1};
        const double TK = 773.15, P = 200.0;
        for (int slot : {kVapour, kLiquid}) {
            const double V = row->callback(row->EoS, slot, x, empty, TK, P);
            EXPECT_EQ(V, row->search(slot, x, TK, P));
            row->fugacity(0, x, TK, P, V);
            for (Gas* g : {&H2O, &CO2, &CH4}) {
                EXPECT_EQ(g->Coefficient[slot], g->Coefficient[0]);
                EXPECT_EQ(g->Fugacity[slot], g->Fugacity[0]);
            }
        }
        for (double T : {0.0, -5.0, TK})
            for (double p : {0.0, -1.0, P}) {
                if (T == TK && p == P) continue;
                CO2.Coefficient[kLiquid] = CO2.Fugacity[kLiquid] = 7.0;
                EXPECT_EQ(row->callback(row->EoS, kLiquid, x, empty, T, p), 0.0);
                EXPECT_EQ(CO2.Coefficient[kLiquid], 7.0);
                EXPECT_EQ(CO2.Fugacity[kLiquid], 7.0);
            }
    }

    // A pressure that no volume of either model reaches (the Kerrick-Jacobs
    // pressure near its floor, the Duan 1996 pressure at 1 cm3/mol, stay far
    // below it): Didad6 stores coefficient 1 and fugacity 0, Didad10 keeps
    // what the slot held.
    double water[10] = {1.0};
    CO2.Coefficient[kLiquid] = CO2.Fugacity[kLiquid] = 7.0;
    EXPECT_EQ(Didad6::Volume_Fugacity(36, kLiquid, water, empty, 673.15, 1e300), 0.0);
    EXPECT_EQ(CO2.Coefficient[kLiquid], 1.0);
    EXPECT_EQ(CO2.Fugacity[kLiquid], 0.0);
    CO2.Coefficient[kLiquid] = CO2.Fugacity[kLiquid] = 7.0;
    EXPECT_EQ(Didad10::Volume_Fugacity(18, kLiquid, water, empty, 673.15, 1e300), 0.0);
    EXPECT_EQ(CO2.Coefficient[kLiquid], 7.0);
    EXPECT_EQ(CO2.Fugacity[kLiquid], 7.0);
}

}  // namespace
