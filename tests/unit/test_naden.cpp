#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Globals/NUMDEF.h"
#include "H2O_salt/NADEN.h"

namespace {

const double T0 = 273.15;

// Bisection on a sign change of f in [a, b]: an independent root finder for the
// searches of the source (which use the secant method of the core).
double Bisect(const std::function<double(double)>& f, double a, double b)
{
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b);
        const double fm = f(m);
        if ((fm > 0.0) == (fa > 0.0)) { a = m; fa = fm; } else { b = m; }
    }
    return 0.5 * (a + b);
}

// ---------------------------------------------------------------- surfaces

// Invariant points of the binaries and solubilities measured on them.
struct Published {
    const char* name;
    int field;
    double tC;
    double R;
    double mass;
    double tolerance;
};

const Published kPublished[] = {
    {"NaCl_eutectic", 1, -21.2, 1.0, 23.2, 0.2},             // ice + hydrohalite
    {"NaCl_ice_minus10", 1, -10.0, 1.0, 13.94, 0.1},          // Bodnar (1993) table
    {"NaCl_peritectic", 2, 0.1, 1.0, 26.3, 0.1},              // hydrohalite + halite
    {"NaCl_hydrohalite_eutectic", 2, -21.2, 1.0, 23.2, 0.3},
    {"halite_solubility_0C", 3, 0.0, 1.0, 26.28, 0.2},
    {"CaCl2_eutectic", 1, -49.8, 0.0, 30.0, 0.4},            // ice + antarcticite
};

class NadenPublished : public ::testing::TestWithParam<Published> {};

TEST_P(NadenPublished, TotalOnTheLiquidus)
{
    const Published& p = GetParam();
    EXPECT_NEAR(Weight_Naden(p.field, T0 + p.tC, p.R), p.mass, p.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Binaries, NadenPublished, ::testing::ValuesIn(kPublished),
                         [](const ::testing::TestParamInfo<Published>& info) { return std::string(info.param.name); });

TEST(Naden, SurfacesSplitTheirTotalIntoTheRecords)
{
    // At 0 C only the constant and ratio terms of the ice surface remain.
    for (double R : {0.0, 0.3, 1.0})
        EXPECT_NEAR(Weight_Naden(1, T0, R), 0.46685 - 1.138304 * R + 0.269882 * R * R, 1e-12);
    const double W = Weight_Naden(2, T0 - 25.0, 0.8);
    EXPECT_NEAR(NaCl.Weight, 0.8 * W, 1e-12);
    EXPECT_NEAR(CaCl2.Weight, 0.2 * W, 1e-12);
    // No surface for sylvite or antarcticite: 0, written into both records.
    EXPECT_EQ(Weight_Naden(4, T0 - 10.0, 0.5), 0.0);
    EXPECT_EQ(NaCl.Weight, 0.0);
    EXPECT_EQ(CaCl2.Weight, 0.0);
    EXPECT_EQ(Weight_Naden(5, T0 - 10.0, 0.5), 0.0);
}

TEST(Naden, MolalitiesOfEachSaltFromItsOwnMassPercent)
{
    const double sum = Molality_Naden(1, T0 - 30.0, 0.4);
    const double wN = NaCl.Weight, wC = CaCl2.Weight;
    EXPECT_NEAR(NaCl.Molality, 1000.0 * wN / ((100.0 - wN) * NaCl.Mole_Weight), 1e-12);
    EXPECT_NEAR(CaCl2.Molality, 1000.0 * wC / ((100.0 - wC) * CaCl2.Mole_Weight), 1e-12);
    EXPECT_NEAR(sum, NaCl.Molality + CaCl2.Molality, 1e-12);
    // One salt alone: the other has no molality.
    EXPECT_EQ(Molality_Naden(1, T0 - 10.0, 1.0), NaCl.Molality);
    EXPECT_EQ(CaCl2.Molality, 0.0);
    EXPECT_NEAR(NaCl.Molality, 2.78, 0.02);   // 13.99 mass% NaCl
    Molality_Naden(1, T0 - 10.0, 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    // Ice at 0 C in H2O-NaCl lies below the surface's zero: a negative total, no molality.
    EXPECT_EQ(Molality_Naden(1, T0, 1.0), 0.0);
    EXPECT_LT(NaCl.Weight, 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
}

// ---------------------------------------------------------------- melting temperatures

struct Melting {
    const char* name;
    int field;
    double tC;
    double R;
};

const Melting kMelting[] = {
    {"ice_NaCl", 1, -10.0, 1.0},           {"ice_CaCl2", 1, -40.0, 0.0},
    {"ice_mixed", 1, -25.0, 0.5},          {"hydrohalite_NaCl", 2, -5.0, 1.0},
    {"hydrohalite_mixed", 2, -30.0, 0.7},  {"halite_NaCl", 3, 150.0, 1.0},
    {"halite_mixed", 3, 150.0, 0.9},
};

class NadenMelting : public ::testing::TestWithParam<Melting> {};

// The melting temperature of the total on a surface is the temperature of that total.
TEST_P(NadenMelting, InvertsTheSurface)
{
    const Melting& m = GetParam();
    const double W = Weight_Naden(m.field, T0 + m.tC, m.R);
    const double TK = FPD_Naden(m.field, m.R * W, (1.0 - m.R) * W);
    EXPECT_NEAR(TK, T0 + m.tC, 1e-8);
    const double independent =
        Bisect([&](double T) { return Weight_Naden(m.field, T, m.R) - W; }, T0 + m.tC - 5.0, T0 + m.tC + 5.0);
    EXPECT_NEAR(TK, independent, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Fields, NadenMelting, ::testing::ValuesIn(kMelting),
                         [](const ::testing::TestParamInfo<Melting>& info) { return std::string(info.param.name); });

TEST(Naden, MeltingTemperatureNeedsSaltAndASurface)
{
    EXPECT_EQ(FPD_Naden(1, 0.0, 0.0), 0.0);
    EXPECT_EQ(FPD_Naden(2, 0.0, 0.0), 0.0);
    // Sylvite and antarcticite have no surface here: no temperature (not the 270.15 K
    // that a search on a surface of 0 would creep to).
    EXPECT_EQ(FPD_Naden(4, 10.0, 5.0), 0.0);
    EXPECT_EQ(FPD_Naden(5, 10.0, 5.0), 0.0);
    EXPECT_EQ(FPD_Naden(0, 10.0, 5.0), 0.0);
    // 10 mass% NaCl melts near -6.5 C (measured -6.59 C).
    EXPECT_NEAR(FPD_Naden(1, 10.0, 0.0) - T0, -6.5, 0.15);
}

// ---------------------------------------------------------------- cotectic lines

// The exact cotectic is where the two surfaces of the line give the same total; the
// records keep the total of the second surface (ice on line 1, hydrohalite on line 4).
TEST(Naden, ExactCotecticIsTheIntersectionOfTheTwoSurfaces)
{
    struct Case { double line; int upper, lower; double tC; };
    for (const Case& c : {Case{1, 2, 1, -25.0}, Case{1, 2, 1, -40.0}, Case{4, 3, 2, -5.0}}) {
        const double R = Ratio_Cotectic_Exact_Naden(c.line, T0 + c.tC);
        const double Wtc = NaCl.Weight + CaCl2.Weight;
        const auto gap = [&](double r) {
            return Weight_Naden(c.upper, T0 + c.tC, r) - Weight_Naden(c.lower, T0 + c.tC, r);
        };
        EXPECT_NEAR(R, Bisect(gap, 0.0, 1.0), 1e-9) << c.tC;
        EXPECT_NEAR(Wtc, Weight_Naden(c.lower, T0 + c.tC, R), 1e-9) << c.tC;
    }
    EXPECT_NEAR(Ratio_Cotectic_Exact_Naden(1, T0 - 25.0), 0.874966, 1e-6);
    EXPECT_NEAR(Ratio_Cotectic_Exact_Naden(4, T0 - 5.0), 0.791365, 1e-6);
}

TEST(Naden, ExactCotecticStaysWithinTheCompositionRange)
{
    // Above the binary eutectic the surfaces meet beyond pure NaCl: clamped to 1.
    EXPECT_EQ(Ratio_Cotectic_Exact_Naden(1, T0 - 10.0), 1.0);
    EXPECT_EQ(Ratio_Cotectic_Exact_Naden(1, 0.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Exact_Naden(1, -3.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Exact_Naden(2, T0 - 25.0), 0.0);   // no such line here
    EXPECT_EQ(Ratio_Cotectic_Exact_Naden(0, T0 - 25.0), 0.0);
}

TEST(Naden, BestFitCotecticsRunBetweenTheirEnds)
{
    // Line 1 from the H2O-NaCl eutectic (pure NaCl) to the ternary eutectic near -52 C.
    EXPECT_NEAR(Ratio_Cotectic_Naden(1, T0 - 21.2), 1.0, 0.005);
    EXPECT_NEAR(Ratio_Cotectic_Naden(1, T0 - 52.0), 0.03, 0.005);
    // Not clamped: beyond the ends the polynomials leave 0..1.
    EXPECT_GT(Ratio_Cotectic_Naden(1, T0 - 20.0), 1.0);
    EXPECT_NEAR(Ratio_Cotectic_Naden(4, T0), 1.008221, 1e-12);
    EXPECT_GT(Ratio_Cotectic_Naden(4, T0 - 22.0), 0.0);
    EXPECT_LT(Ratio_Cotectic_Naden(4, T0 - 23.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Naden(2, T0 - 25.0), 0.0);
    // The best fit follows the intersection of the surfaces along most of line 1.
    for (double tC : {-30.0, -35.0, -40.0, -45.0, -50.0})
        EXPECT_NEAR(Ratio_Cotectic_Naden(1, T0 + tC), Ratio_Cotectic_Exact_Naden(1, T0 + tC), 0.035) << tC;
}

// ---------------------------------------------------------------- final melting

// The bulk lies on the straight line through the solid and the cotectic liquid and on
// the liquidus of the last-melting solid at the final-melting temperature.
TEST(Naden, FinalRatioLiesOnTheMixingLineAndTheLiquidus)
{
    struct Case { int field; double Rs, Wts; double line, tLow, tHigh; };
    const double Wts2 = 100.0 * NaCl.Mole_Weight / (2.0 * H2O.Mole_Weight + NaCl.Mole_Weight);
    for (const Case& c : {Case{2, 1.0, Wts2, 1, -25.0, -22.0}, Case{3, 1.0, 100.0, 4, -2.0, 50.0},
                          Case{2, 1.0, Wts2, 4, -10.0, -1.0}}) {
        const double Rc = Ratio_Cotectic_Exact_Naden(c.line, T0 + c.tLow);
        const double Wtc = NaCl.Weight + CaCl2.Weight;
        const double R = Final_Ratio_Naden(c.field, T0 + c.tHigh, Rc, Wtc, c.Rs, c.Wts);
        const auto lever = [&](double r) {
            const double frac = (r - c.Rs) / (Rc - c.Rs);
            return (1.0 - frac) * c.Wts + frac * Wtc - Weight_Naden(c.field, T0 + c.tHigh, r);
        };
        EXPECT_NEAR(R, Bisect(lever, 0.0, 0.999999), 1e-9) << c.tHigh;
    }
}

TEST(Naden, FinalRatioWithoutASearch)
{
    EXPECT_EQ(Final_Ratio_Naden(2, T0 - 5.0, 1.0, 25.0, 1.0, 61.9), 1.0);
    EXPECT_EQ(Final_Ratio_Naden(2, T0 - 5.0, 0.6, 0.0, 1.0, 0.0), 0.0);
    // Equal ratios of solid and liquid: a mixing line of constant ratio, which the bulk
    // shares (the lever-rule residual would vanish everywhere).
    EXPECT_EQ(Final_Ratio_Naden(3, T0 + 20.0, 0.4, 30.0, 0.4, 100.0), 0.4);
    // No liquid at or below absolute zero.
    EXPECT_EQ(Final_Ratio_Naden(2, 0.0, 0.6, 25.0, 1.0, 61.9), 0.0);
    EXPECT_EQ(Final_Ratio_Naden(2, -10.0, 0.6, 25.0, 1.0, 61.9), 0.0);
}

}  // namespace
