// The salinity dialogue of the salt-bearing geofluid programs: the shares of
// water and salts in the fluid from a mass% or a molality, against the
// conversions worked by hand; the refusal of salinities that describe no
// solution; the repeated composition; and Didad8's fugacity function for the
// equilibrium engines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Console/CONSOLE.h"
#include "Equation_of_state/BOWERS.h"
#include "Equation_of_state/HAAR84.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad8/FUGACITY.h"
#include "Tavins/Frames/SALINE.h"
#include "tests/support/console_capture.h"

namespace {

// Molar masses (g/mol) of the records: H2O 18.01528, NaCl 58.442468, KCl 74.55143.
// Moles of water in a kilogram: 1000 / 18.01528 = 55.508435.
const double nw = 55.508435062;

Saline::System OneSalt()
{
    Saline::System s;
    s.weightEntry = "\t(2) Mass% (H2O-NaCl)";
    s.molalityEntry = "\t(3) Molality (H2O-NaCl)";
    s.weightWarning = {"\tWarning: 23.2 mass%"};
    s.molalityWarning = {"\tWarning: 5.167 mol"};
    s.salts = {{&NaCl, 0, "\tMass% NaCl = ", "\tMolality (mole NaCl / kgH2O) = ", "\tx(NaCl) = "}};
    s.gasCodes = {1, 2};
    return s;
}

Saline::System TwoSalts()
{
    Saline::System s = OneSalt();
    s.salts.push_back({&KCl, 1, "\tMass% KCl = ", "\tMolality (mole KCl / kgH2O) = ", "\tx(KCl) = "});
    s.gasCodes = {1};
    s.listAbsentSalts = false;
    s.breakAfterShares = false;
    return s;
}

struct Result {
    Saline::Salinity salinity;
    double xgas[10] = {};
    double xsalt[10] = {};
    std::string text;
};

Result Answer(const Saline::System& system, const std::string& answers)
{
    Result r;
    NaCl.Weight = NaCl.Molality = KCl.Weight = KCl.Molality = 0.0;
    Dialogue d(answers);
    Saline::Composition(system, r.salinity, r.xgas, r.xsalt);
    r.text = d.Text();
    return r;
}

// A salinity and gases of 0.1 CO2: the shares of water and salts in the
// fluid, 0.9 times their fractions in the solution. Expected values worked by
// hand from the molar masses: the molality from the mass% with the salt's
// own water, the solution's fractions from n_w and the molalities.
struct Case {
    const char* name;
    bool twoSalts;
    const char* answers;
    double mNaCl, WNaCl, mKCl, WKCl;
};
const Case cases[] = {
    // 10 mass%: 10 g NaCl in 90 g water, 1000 * 10 / (90 * 58.442468).
    {"mass_percent_NaCl", false, "2\n10\n0.1\n0\n", 1.9012050, 10.0, 0.0, 0.0},
    // 2 mol/kg: 116.884936 g NaCl in 1116.884936 g of solution.
    {"molality_NaCl", false, "3\n2\n0.1\n0\n", 2.0, 10.465262, 0.0, 0.0},
    // Each salt against its own remainder of water: 5 mass% KCl is
    // 1000 * 5 / (95 * 74.55143) mol/kg.
    {"mass_percent_NaCl_KCl", true, "2\n10\n5\n0.1\n", 1.9012050, 10.0, 0.70597679, 5.0},
    {"molality_NaCl_KCl", true, "3\n1\n0.5\n0.1\n", 1.0, 5.521554, 0.5, 3.593617},
    // No salt given as a salinity: the fluid is salt-free.
    {"zero_mass_percent", false, "2\n0\n0.1\n0\n", 0.0, 0.0, 0.0, 0.0},
};

class SalinityShares : public ::testing::TestWithParam<Case> {};

TEST_P(SalinityShares, WaterAndSaltsShareWhatTheGasesLeave)
{
    const Case& c = GetParam();
    const Result r = Answer(c.twoSalts ? TwoSalts() : OneSalt(), c.answers);
    EXPECT_NEAR(NaCl.Molality, c.mNaCl, 1e-6 * (1.0 + c.mNaCl));
    EXPECT_NEAR(NaCl.Weight, c.WNaCl, 1e-5);
    EXPECT_NEAR(KCl.Molality, c.mKCl, 1e-6 * (1.0 + c.mKCl));
    EXPECT_NEAR(KCl.Weight, c.WKCl, 1e-5);
    const double D = nw + c.mNaCl + c.mKCl;
    EXPECT_NEAR(r.xgas[0], 0.9 * nw / D, 1e-9);
    EXPECT_NEAR(r.xsalt[0], 0.9 * c.mNaCl / D, 1e-9);
    EXPECT_NEAR(r.xsalt[1], 0.9 * c.mKCl / D, 1e-9);
    EXPECT_NEAR(r.xgas[1], 0.1, 0.0);
    EXPECT_NEAR(r.xgas[0] + r.xgas[1] + r.xsalt[0] + r.xsalt[1], 1.0, 1e-15);
    EXPECT_EQ(r.salinity.Salty(), c.mNaCl > 0.0);
    // The shares are listed after the remaining fraction.
    EXPECT_NE(r.text.find("\tremaining fraction = 0.9\n\n\tx(H2O) = "), std::string::npos) << r.text;
}

INSTANTIATE_TEST_SUITE_P(Salinities, SalinityShares, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A mass% of 100 leaves no water (the molality would divide by zero), a
// molality of minus the moles of water in a kilogram empties the solution's
// amount, negative salinities describe no solution: each is refused with its
// line and asked again, and the next valid value counts.
TEST(SalinityDialogue, SalinitiesOfNoSolutionAreRefused)
{
    struct Refusal { const char* answers; const char* line; double m; };
    const Refusal refusals[] = {
        {"2\n100\n10\n0.1\n0\n", "\tERROR: a salt makes less than 100 mass% of a solution", 1.9012050},
        {"2\n150\n10\n0.1\n0\n", "\tERROR: a salt makes less than 100 mass% of a solution", 1.9012050},
        {"2\n-5\n10\n0.1\n0\n", "\tERROR: a salinity cannot be negative", 1.9012050},
        {"3\n-55.508435\n2\n0.1\n0\n", "\tERROR: a salinity cannot be negative", 2.0},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.answers);
        const Result r = Answer(OneSalt(), c.answers);
        EXPECT_NE(r.text.find(std::string("\n") + c.line + "\n"), std::string::npos) << r.text;
        EXPECT_NEAR(NaCl.Molality, c.m, 1e-6);
        EXPECT_TRUE(std::isfinite(r.xgas[0]) && std::isfinite(r.xsalt[0]));
        EXPECT_NEAR(r.xgas[0] + r.xsalt[0] + r.xgas[1], 1.0, 1e-15);
    }
    // Input that ends while a refused salinity is asked again ends the dialogue.
    NaCl.Weight = NaCl.Molality = 0.0;
    Dialogue d("2\n100\n");
    Saline::Salinity s;
    double xgas[10] = {}, xsalt[10] = {};
    EXPECT_THROW(Saline::Composition(OneSalt(), s, xgas, xsalt), Console::EndOfInput);
}

// Fractions of the whole fluid: asked again, gases included, until they sum
// to 1; the salinity menu is not asked again. Gases above 1 in a salinity
// choice leave negative shares, which are taken as they are.
TEST(SalinityDialogue, CompositionAskedAgainUntilTheSumIsOne)
{
    const Result r = Answer(TwoSalts(), "5\n4\n0.05\n0.8\n0.1\n0.06\n0.05\n0.8\n0.1\n0.05\n");
    EXPECT_NE(r.text.find("\tERROR: \"5\" is not one of the choices 1 to 4"), std::string::npos);
    EXPECT_NE(r.text.find("ERROR: sum of fractions is not equal to 1 (the fractions typed sum to 1.01)\n\nFluid mixture:"), std::string::npos);
    EXPECT_EQ(r.salinity.choice, 4);
    EXPECT_DOUBLE_EQ(r.xgas[0], 0.8);
    EXPECT_DOUBLE_EQ(r.xgas[1], 0.05);
    EXPECT_DOUBLE_EQ(r.xsalt[0], 0.1);
    EXPECT_DOUBLE_EQ(r.xsalt[1], 0.05);
    EXPECT_TRUE(r.salinity.Salty());

    // Gases above 1 leave negative shares of water and salt: no fluid, the
    // fractions are asked again.
    const Result g = Answer(OneSalt(), "2\n10\n1.2\n0\n0.2\n0\n");
    EXPECT_NE(g.text.find("ERROR: fractions must lie between 0 and 1\n\nFluid mixture:"), std::string::npos)
        << g.text;
    EXPECT_NEAR(g.xgas[0], 0.8 * nw / (nw + 1.9012050), 1e-9);
    EXPECT_NEAR(g.xsalt[0], 0.8 * 1.9012050 / (nw + 1.9012050), 1e-9);

    const Result n = Answer(OneSalt(), "1\n0.1\n0.2\n0.7\n");
    EXPECT_FALSE(n.salinity.Salty());
    EXPECT_DOUBLE_EQ(n.xgas[0], 0.7);
    EXPECT_EQ(n.xsalt[0], 0.0);
}

// Didad8's fugacity function: the vapour is the largest root of the cubic,
// the liquid the smallest, both with the salt the engine hands on, and their
// fugacities those of the model at the root; nothing for a state that is no
// state.
TEST(Didad8Callback, RootsAndFugacitiesOfEachPhase)
{
    double xgas[10] = {0.870195, 0.1};
    double xsalt[10] = {0.0298048};
    const double TK = 573.15, PMPa = 5.0;
    // Water-rich fluid at 300 C, 5 MPa: three real roots (870.8, 50.9, 31.34 cm3/mol).
    const double Vv = Didad8::Volume_Fugacity(10, 1, xgas, xsalt, TK, PMPa);
    const double fv = H2O.Fugacity[1];
    const double Vl = Didad8::Volume_Fugacity(10, 2, xgas, xsalt, TK, PMPa);
    EXPECT_NEAR(Vv, 870.822, 1e-3);
    EXPECT_NEAR(Vl, 31.3365, 1e-4);
    for (double V : {Vv, Vl}) EXPECT_NEAR(Pressure_Bowers(xgas, xsalt, TK, V), PMPa, 1e-9 * PMPa);
    Fugacity_Bowers(3, xgas, xsalt, TK, PMPa, Vv);
    EXPECT_DOUBLE_EQ(fv, H2O.Fugacity[3]);
    Fugacity_Bowers(3, xgas, xsalt, TK, PMPa, Vl);
    EXPECT_DOUBLE_EQ(H2O.Fugacity[2], H2O.Fugacity[3]);
    // The liquid's water: coefficient 1.50837 of the water with its salt
    // (a numerical derivative of the model's Helmholtz energy gives 1.508369).
    EXPECT_NEAR(H2O.Coefficient[2], 1.508369, 1e-6);

    H2O.Fugacity[4] = 7.0;
    EXPECT_EQ(Didad8::Volume_Fugacity(10, 4, xgas, xsalt, 0.0, PMPa), 0.0);
    EXPECT_EQ(Didad8::Volume_Fugacity(10, 4, xgas, xsalt, TK, 0.0), 0.0);
    EXPECT_EQ(H2O.Fugacity[4], 7.0);
}

// Without salt Didad8's liquid-side volume of water is the Bowers-Helgeson
// water: within 5 % of the Haar-Gallagher-Kell reference equation at the
// high pressures of the model's range (it is fitted above 350 C).
TEST(Didad8Callback, SaltFreeWaterAgainstTheReferenceEquation)
{
    struct State { double TK, PMPa; };
    for (const State& s : {State{673.15, 200.0}, State{773.15, 500.0}, State{873.15, 200.0}, State{973.15, 500.0}}) {
        double water[10] = {1.0}, none[10] = {};
        const double V = Didad8::Volume_Fugacity(10, 2, water, none, s.TK, s.PMPa);
        const double reference = Volume_Haar84(20.0, s.TK, s.PMPa);
        EXPECT_NEAR(V / reference, 1.0, 0.05) << s.TK << " K, " << s.PMPa << " MPa";
    }
}

// Didad8's temperature at a typed pressure and molar volume is a root of the
// model: water vapour at 0.5 MPa and 5000 cm3/mol (319.266 K, where the
// independent evaluation of the published equation gives 0.5000004 MPa), and
// none at a molar volume below the co-volume of water (14.6 cm3/mol), where
// the model has no pressure at any temperature and the window search once
// took the 1150 K its secant crept to.
TEST(Didad8Callback, TemperatureOnlyWhereTheModelHasOne)
{
    double water[10] = {1.0}, none[10] = {};
    const double T = Temperature_Bowers(1000.0, water, none, 0.5, 5000.0);
    EXPECT_NEAR(T, 319.266, 1e-3);
    EXPECT_NEAR(Pressure_Bowers(water, none, T, 5000.0), 0.5, 1e-9);
    EXPECT_EQ(Temperature_Bowers(1000.0, water, none, 0.5, 10.0), 0.0);
    EXPECT_EQ(Temperature_Bowers(1000.0, water, none, 50.0, 10.0), 0.0);
}

}  // namespace
