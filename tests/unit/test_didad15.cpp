// Didad15's stable-root search on the Anderko-Pitzer equation: its roots
// against an independent scan of isotherms for salt-free and salt-bearing
// fluids and the pure salts; pure water against the Haar-Gallagher-Kell
// reference equation; and the temperature search, which finds no temperature
// where the model has none instead of one its secant crept to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/ANDERKO.h"
#include "Equation_of_state/HAAR84.h"
#include "Tavins/Didad15/FUGACITY.h"
#include "tests/support/isotherm_scan.h"

namespace {

struct Fluid {
    const char* id;
    double xgas[10];
    double xsalt[10];
};

// Fractions of the whole fluid, summing to 1: the brines are 1 mol/kg NaCl,
// and 10 mass% NaCl with 5 mass% KCl and 10 % CO2.
const Fluid fluids[] = {
    {"H2O", {1.0}, {0.0}},
    {"CO2", {0.0, 1.0}, {0.0}},
    {"H2O_CO2", {0.9, 0.1}, {0.0}},
    {"H2O_NaCl", {0.982303}, {0.017697}},
    {"H2O_CO2_NaCl_KCl", {0.859624, 0.1}, {0.0294428, 0.010933}},
    {"NaCl", {0.0}, {1.0}},
};

using IsothermScan::Root;

// The stable roots of an isotherm of the fluid, from the model's smallest
// volume (where the hard spheres fill the volume) on.
std::vector<Root> ScanIsotherm(const Fluid& f, double TK, double PMPa)
{
    double xgas[10], xsalt[10];
    for (int i = 0; i < 10; ++i) xgas[i] = f.xgas[i], xsalt[i] = f.xsalt[i];
    return IsothermScan::Stable_Roots([&](double V) { return Pressure_Anderko(xgas, xsalt, TK, V); }, PMPa,
                                      10.0001, 1e5, 1.003);
}

class Didad15Isotherms : public ::testing::TestWithParam<Fluid> {};

// Every volume the search returns is a phase of the model; the vapour side
// finds the vapour and the liquid side the liquid wherever they exist.
TEST_P(Didad15Isotherms, RootsAgainstAnIndependentScan)
{
    const Fluid& f = GetParam();
    for (double TK : {573.15, 673.15, 873.15}) {
        for (double PMPa : {5.0, 50.0, 200.0}) {
            const std::vector<Root> roots = ScanIsotherm(f, TK, PMPa);
            const IsothermScan::Sides sides = IsothermScan::Expected(roots);
            SCOPED_TRACE(std::string(f.id) + " T=" + std::to_string(TK) + " P=" + std::to_string(PMPa));
            for (int side : {1, 2}) {
                double xgas[10], xsalt[10];
                for (int i = 0; i < 10; ++i) xgas[i] = f.xgas[i], xsalt[i] = f.xsalt[i];
                const double V = Didad15::Volume_Search(side, xgas, xsalt, TK, PMPa);
                EXPECT_TRUE(V == 0.0 || IsothermScan::Is_Phase(roots, V)) << "side " << side << " gives " << V;
                const double expected = side == 1 ? sides.vapour : sides.liquid;
                if (expected > 0.0) {
                    EXPECT_NEAR(V, expected, 1e-7 * expected) << "side " << side;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, Didad15Isotherms, ::testing::ValuesIn(fluids),
                         [](const ::testing::TestParamInfo<Fluid>& info) { return std::string(info.param.id); });

// Without salt the model is a water equation: its liquid-side volumes lie
// within 2 % of the Haar-Gallagher-Kell reference equation over the model's
// range, and the vapour of 300 C, 5 MPa within 2 % as well.
TEST(Didad15Search, PureWaterAgainstTheReferenceEquation)
{
    struct State { double TK, PMPa; int side; };
    const State states[] = {{573.15, 5.0, 2}, {573.15, 5.0, 1}, {673.15, 50.0, 2},
                            {773.15, 100.0, 2}, {873.15, 200.0, 2}, {973.15, 30.0, 1}};
    for (const State& s : states) {
        double water[10] = {1.0}, none[10] = {};
        const double V = Didad15::Volume_Search(s.side, water, none, s.TK, s.PMPa);
        const double reference = Volume_Haar84(s.side == 1 ? 1000.0 : 20.0, s.TK, s.PMPa);
        ASSERT_GT(reference, 0.0);
        EXPECT_NEAR(V / reference, 1.0, 0.02) << s.TK << " K, " << s.PMPa << " MPa: " << V << " against " << reference;
    }
}

// The temperature search from 900 and 2000 K: its upper start lies where the
// salts' parameters have no real root (above about 1450 K) and the model no
// pressure, and the secant can creep over such states to a value that is no
// root (1775 K for this brine at 30 cm3/mol and 100 MPa, where the isotherm
// P(T) rises through 100 MPa near 704 K). The temperature returned is a root
// of the model, found again from 900 and 1000 K where the first search ends
// on none; where the model has no root, as for a volume the hard spheres of
// CO2 overfill or a brine volume too small for 100 MPa above 573 K, none.
TEST(Didad15Search, TemperatureOnlyWhereTheModelHasOne)
{
    double brine[10] = {0.861213, 0.1}, salts[10] = {0.03103, 0.00775749};
    struct Case { double V, P, T; };
    for (const Case& c : {Case{30.0, 100.0, 703.5}, Case{35.0, 100.0, 781.3}, Case{50.0, 20.0, 650.1}}) {
        const double T = Temperature_Anderko(1000.0, brine, salts, c.P, c.V);
        EXPECT_NEAR(T, c.T, 0.1) << c.V << " cm3/mol, " << c.P << " MPa";
        EXPECT_NEAR(Pressure_Anderko(brine, salts, T, c.V), c.P, 1e-8 * c.P);
    }
    EXPECT_EQ(Temperature_Anderko(1000.0, brine, salts, 100.0, 20.0), 0.0);
    double co2[10] = {0.0, 1.0}, none[10] = {};
    EXPECT_EQ(Temperature_Anderko(1000.0, co2, none, 0.1, 12.0), 0.0);
}

}  // namespace
