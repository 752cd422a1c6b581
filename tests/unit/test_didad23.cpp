// Didad23's mixing models on the Belonoshko-Saxena equation: the stable-root
// search, the pure-gas volumes, the van Laar excess volume and the model-3
// walks in temperature and pressure.
#include "Tavins/Didad23/FUGACITY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Equation_of_state/BELONOSH.h"
#include "Thermodynamic_model/GEXCESS.h"

namespace {

// All volumes between 2 and 1e5 cm3/mol where the isotherm of `x` crosses
// PMPa, by a fine scan and bisection of the model's pressure.
std::vector<double> Roots(double* x, double TK, double PMPa)
{
    std::vector<double> roots;
    const double ratio = 1.001;
    double a = 2.0, pa = Pressure_Belonoshko(x, TK, a) - PMPa;
    for (double b = a * ratio; b < 1e5; a = b, b *= ratio) {
        const double pb = Pressure_Belonoshko(x, TK, b) - PMPa;
        if ((pa > 0.0) != (pb > 0.0)) {
            double lo = a, hi = b;
            for (int it = 0; it < 200; ++it) {
                const double m = 0.5 * (lo + hi);
                ((Pressure_Belonoshko(x, TK, m) - PMPa > 0.0) == (pa > 0.0) ? lo : hi) = m;
            }
            roots.push_back(0.5 * (lo + hi));
        }
        pa = pb;
    }
    return roots;
}

// Whether the pressure falls with the volume at V (a mechanically stable root).
bool Falling(double* x, double TK, double V)
{
    return Pressure_Belonoshko(x, TK, V * 1.0001) < Pressure_Belonoshko(x, TK, V * 0.9999);
}

// Water at 25 C and 50 MPa has three roots on this equation: a liquid, a root
// on the rising stretch of its loop, and a vapour-like one beyond the loop.
// The liquid side finds the smallest, the vapour side the largest, never the
// middle one.
TEST(Didad23Search, LiquidAndVapourSidesOfALoop)
{
    double x[10] = {1.0};
    const double TK = 298.15, P = 50.0;
    const std::vector<double> roots = Roots(x, TK, P);
    ASSERT_EQ(roots.size(), 3u);
    ASSERT_FALSE(Falling(x, TK, roots[1]));
    EXPECT_NEAR(Didad23::Volume_Search(2, x, TK, P), roots[0], 1e-8 * roots[0]);
    EXPECT_NEAR(Didad23::Volume_Search(1, x, TK, P), roots[2], 1e-8 * roots[2]);
}

struct Fluid {
    const char* name;
    double x[10];
    double TK, PMPa;
};

const Fluid fluids[] = {
    {"H2O_CO2_700C_1GPa", {0.5, 0.5}, 973.15, 1000.0},
    {"H2O_CO2_CH4_1000K_3GPa", {0.5, 0.3, 0.2}, 1000.0, 3000.0},
    {"CO2_H2_O2_CO_1500K_500MPa", {0, 0.4, 0, 0, 0, 0, 0, 0.3, 0.2, 0.1}, 1500.0, 500.0},
    {"H2O_H2_600K_2GPa", {0.8, 0, 0, 0, 0, 0, 0, 0.2}, 600.0, 2000.0},
};

class Didad23Fluid : public ::testing::TestWithParam<Fluid> {};

// Each present gas gets its own stable root at the fluid's state; absent ones
// none. Without a mixture volume to start from, no pure volume at all.
TEST_P(Didad23Fluid, PureVolumesAreTheGasesOwnRoots)
{
    Fluid f = GetParam();
    const double V = Didad23::Volume_Search(2, f.x, f.TK, f.PMPa);
    ASSERT_GT(V, 0.0);
    Didad23::Pure_Volumes(V, f.x, f.TK, f.PMPa);
    for (int i = 0; i < 10; ++i) {
        if (!(f.x[i] > 0.0)) {
            EXPECT_EQ(Didad23::Vpure[i], 0.0) << "gas " << i;
            continue;
        }
        double unit[10] = {};
        unit[i] = 1.0;
        const std::vector<double> roots = Roots(unit, f.TK, f.PMPa);
        ASSERT_EQ(roots.size(), 1u) << "gas " << i;
        EXPECT_NEAR(Didad23::Vpure[i], roots[0], 1e-8 * roots[0]) << "gas " << i;
    }
    Didad23::Pure_Volumes(0.0, f.x, f.TK, f.PMPa);
    for (double Vi : Didad23::Vpure) EXPECT_EQ(Vi, 0.0);
}

// The excess volume of model 3 is dG^E/dP at constant T and composition, with
// the pure gases' volumes following the pressure: here by a wide central
// difference over pure roots found by bisection.
TEST_P(Didad23Fluid, ExcessVolumeIsThePressureDerivativeOfGE)
{
    Fluid f = GetParam();
    auto GE = [&](double P) {
        double V[10] = {};
        for (int i = 0; i < 10; ++i)
            if (f.x[i] > 0.0) {
                double unit[10] = {};
                unit[i] = 1.0;
                V[i] = Roots(unit, f.TK, P).front();
            }
        return Excess_Laar(0, 0, f.x, V, f.TK);
    };
    const double h = 0.5;
    const double want = (GE(f.PMPa + h) - GE(f.PMPa - h)) / (2.0 * h);

    const Didad23::ModelVolume m = Didad23::The_Volume(3, f.x, f.TK, f.PMPa);
    ASSERT_TRUE(m.excessFound);
    EXPECT_NEAR(m.excess, want, 1e-6 * std::fabs(want) + 1e-9);
    // Model 3's volume is the ideal mixture plus that excess; models 1 and 2
    // give the equation's own volume.
    double ideal = 0.0;
    for (int i = 0; i < 10; ++i) ideal += f.x[i] * Didad23::Vpure[i];
    EXPECT_DOUBLE_EQ(m.ideal, ideal);
    EXPECT_DOUBLE_EQ(m.model, ideal + m.excess);
    for (int mix : {0, 1, 2}) {
        const Didad23::ModelVolume e = Didad23::The_Volume(mix, f.x, f.TK, f.PMPa);
        EXPECT_EQ(e.model, e.eos);
        EXPECT_NEAR(Pressure_Belonoshko(f.x, f.TK, e.eos), f.PMPa, 1e-9 * f.PMPa);
    }
    EXPECT_EQ(Didad23::The_Volume(4, f.x, f.TK, f.PMPa).model, 0.0);
}

// The walks invert model 3: from a start 20 K or 20 MPa off they come back to
// the state whose model-3 volume was asked for.
TEST_P(Didad23Fluid, WalksInvertModelThree)
{
    Fluid f = GetParam();
    const double V = Didad23::The_Volume(3, f.x, f.TK, f.PMPa).model;
    ASSERT_GT(V, 0.0);
    EXPECT_NEAR(Didad23::The_Temperature(f.TK - 20.0, f.x, f.PMPa, V), f.TK, 1e-4);
    EXPECT_NEAR(Didad23::The_Temperature(f.TK + 20.0, f.x, f.PMPa, V), f.TK, 1e-4);
    EXPECT_NEAR(Didad23::The_Pressure(f.PMPa + 20.0, f.x, f.TK, V), f.PMPa, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Fluids, Didad23Fluid, ::testing::ValuesIn(fluids),
                         [](const ::testing::TestParamInfo<Fluid>& info) { return std::string(info.param.name); });

// The walks go in steps of 1 K or 1 MPa: a root more than 1000 steps from the
// start is not reached.
TEST(Didad23Model3, WalkEndsAfter1000Steps)
{
    double x[10] = {0, 1.0};
    const double V = Didad23::The_Volume(3, x, 973.15, 1000.0).model;
    ASSERT_GT(V, 0.0);
    EXPECT_EQ(Didad23::The_Pressure(2500.0, x, 973.15, V), 0.0);
}

// A pure gas has no excess under model 3: its volume is its own.
TEST(Didad23Model3, PureGasHasNoExcess)
{
    double x[10] = {0, 1.0};
    const Didad23::ModelVolume m = Didad23::The_Volume(3, x, 1200.0, 1500.0);
    ASSERT_TRUE(m.excessFound);
    EXPECT_EQ(m.excess, 0.0);
    EXPECT_EQ(m.model, Didad23::Vpure[1]);
    EXPECT_NEAR(m.model, m.eos, 1e-9 * m.eos);
}

// Without a pure volume there is no excess volume (not 0 from a difference
// of missing volumes), and no walk.
TEST(Didad23Model3, NoPureVolumesNoExcess)
{
    double x[10] = {0.5, 0.5};
    const double none[10] = {};
    bool found = true;
    EXPECT_EQ(Didad23::Excess_Volume(x, none, 1000.0, 1000.0, &found), 0.0);
    EXPECT_FALSE(found);
    const double some[10] = {20.0, 30.0};
    EXPECT_EQ(Didad23::Excess_Volume(x, some, 1000.0, 0.0, &found), 0.0);
    EXPECT_FALSE(found);
    EXPECT_EQ(Didad23::The_Temperature(1000.0, x, 0.0, 25.0), 0.0);
    EXPECT_EQ(Didad23::The_Pressure(1000.0, x, 1000.0, 0.0), 0.0);
}

}  // namespace

namespace {

// At zero pressure the fluid has no finite volume, and a negative pressure
// is no state of a fluid at rest: no volume from either side.
TEST(Didad23Search, NoVolumeWithoutPositivePressure)
{
    double x[10] = {1.0};
    for (double P : {0.0, -50.0})
        for (int phase : {1, 2}) EXPECT_EQ(Didad23::Volume_Search(phase, x, 298.15, P), 0.0);
}

}  // namespace

namespace {

// H2O-CO2 (1:1) at 700 C and 1 GPa under models 1 and 2, against the
// equation's pressure written out anew from its published parameters and
// solved by bisection outside this code: the fluid 29.948171176 cm3/mol, pure
// H2O 19.120903912 and pure CO2 34.845058532 cm3/mol, so an excess volume of
// 2.9651899539 cm3/mol.
TEST(Didad23Model1, WaterCarbonDioxideAt700CAnd1GPa)
{
    double x[10] = {0.5, 0.5};
    for (int mix : {1, 2}) {
        const Didad23::ModelVolume m = Didad23::The_Volume(mix, x, 973.15, 1000.0);
        EXPECT_NEAR(m.model, 29.948171176, 1e-8);
        EXPECT_NEAR(Didad23::Vpure[0], 19.120903912, 1e-8);
        EXPECT_NEAR(Didad23::Vpure[1], 34.845058532, 1e-8);
        EXPECT_NEAR(m.model - m.ideal, 2.9651899539, 1e-8);
    }
}

}  // namespace
