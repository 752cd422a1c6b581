// Low-temperature correlations of H2O-NaCl, H2O-KCl, H2O-CaCl2 and their ternaries.
#include "H2O_salt/VIRGINIA.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Globals/NUMDEF.h"
#include "H2O_salt/SALINITY.h"

namespace {

const double T0 = 273.15;

// Keeps the salt records as they were, whatever a test stores in them.
class Virginia : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_[0] = NaCl;
        saved_[1] = KCl;
        saved_[2] = CaCl2;
    }
    void TearDown() override
    {
        NaCl = saved_[0];
        KCl = saved_[1];
        CaCl2 = saved_[2];
    }

private:
    Salt saved_[3];
};

// ---------------------------------------------------------------- published points

struct Published {
    const char* name;
    double (*weight)(double TK);
    double TK;
    double mass;   // mass%
    double tol;
};

double HallNaCl(double TK) { return Weight_Hall87(TK, 1.0); }
double HallKCl(double TK) { return Weight_Hall87(TK, 0.0); }
double OakesNaCl(double TK) { return Weight_Oakes90(TK, 1.0); }
double OakesCaCl2(double TK) { return Weight_Oakes90(TK, 0.0); }
double Hydrohalite(double TK) { return Weight_Sterner88(2, TK, 1.0); }
double Halite(double TK) { return Weight_Sterner88(3, TK, 1.0); }
double Sylvite(double TK) { return Weight_Sterner88(4, TK, 0.0); }

// Ice-melting data of H2O-NaCl (Bodnar 1993: 7.86 mass% at -5 C, 13.94 at -10 C;
// eutectic -21.2 C, 23.2 mass%), H2O-KCl (eutectic -10.7 C, 19.6 mass%) and H2O-CaCl2
// (eutectic -49.8 C, 30.2 mass%); halite solubility 26.3 mass% at 0 C, 26.4 at 25 C,
// 28.0 at 100 C, pure NaCl at its melting point 801 C; sylvite solubility 26.4 mass%
// at 25 C, 36.0 at 100 C; hydrohalite turns into halite at +0.1 C at 26.3 mass%.
const Published kPublished[] = {
    {"Bodnar_minus5C", Weight_Bodnar93, T0 - 5.0, 7.86, 0.01},
    {"Bodnar_minus10C", Weight_Bodnar93, T0 - 10.0, 13.94, 0.01},
    {"Bodnar_eutectic", Weight_Bodnar93, T0 - 21.2, 23.2, 0.05},
    {"Hall_NaCl_minus10C", HallNaCl, T0 - 10.0, 13.94, 0.05},
    {"Hall_NaCl_eutectic", HallNaCl, T0 - 21.2, 23.2, 0.1},
    {"Hall_KCl_eutectic", HallKCl, T0 - 10.7, 19.6, 0.1},
    {"Oakes_NaCl_minus10C", OakesNaCl, T0 - 10.0, 13.94, 0.1},
    {"Oakes_NaCl_eutectic", OakesNaCl, T0 - 21.2, 23.2, 0.1},
    {"Oakes_CaCl2_eutectic", OakesCaCl2, T0 - 49.8, 30.2, 0.15},
    {"Halite_0C", Halite, T0, 26.3, 0.15},
    {"Halite_25C", Halite, T0 + 25.0, 26.4, 0.1},
    {"Halite_100C", Halite, T0 + 100.0, 28.0, 0.1},
    {"Halite_melting_point", Halite, T0 + 801.0, 100.0, 0.2},
    {"Sylvite_25C", Sylvite, T0 + 25.0, 26.4, 0.1},
    {"Sylvite_100C", Sylvite, T0 + 100.0, 36.0, 0.2},
    {"Hydrohalite_peritectic", Hydrohalite, T0 + 0.1, 26.3, 0.05},
};

class PublishedLiquidus : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedLiquidus, MassPercentAtTemperature)
{
    const Published& p = GetParam();
    EXPECT_NEAR(p.weight(p.TK), p.mass, p.tol);
}

INSTANTIATE_TEST_SUITE_P(Data, PublishedLiquidus, ::testing::ValuesIn(kPublished),
                         [](const ::testing::TestParamInfo<Published>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- independent values

// Totals from the published polynomials evaluated term by term (and roots by bisection)
// in tests/console/Vaze1e/reference.py.
TEST_F(Virginia, LiquidusTotalsAgreeWithAnIndependentEvaluation)
{
    struct Case { int field; double TK, R, total; };
    const Case sterner[] = {
        {2, 263.15, 1.0, 24.806316754},  {2, 273.15, 0.5, 33.32828233},
        {3, 373.15, 1.0, 27.97746948},   {3, 473.15, 0.7, 37.14403428093492},
        {4, 298.15, 0.0, 26.41663416128662}, {4, 423.15, 0.3, 42.82870083432403},
    };
    for (const Case& c : sterner)
        EXPECT_NEAR(Weight_Sterner88(c.field, c.TK, c.R), c.total, 1e-9) << c.field << " " << c.TK;
    EXPECT_NEAR(Weight_Hall87(T0 - 15.0, 0.6), 20.980634717119976, 1e-9);
    EXPECT_NEAR(Weight_Oakes90(T0 - 35.0, 0.4), 26.71677035170002, 1e-9);
    EXPECT_NEAR(Density_Oakes90(T0 - 35.0, 0.4), 1.2561142651023918, 1e-9);
    EXPECT_NEAR(Density_Oakes90(T0 - 21.2, 1.0), 1.1957758594511008, 1e-9);
    EXPECT_NEAR(Density_Oakes90(T0 - 10.0, 1.0), 1.1157, 1e-4);
}

// The binary H2O-NaCl halite liquidus of Sterner et al. (1988), their own equation for
// the binary (as quoted by Bodnar and Vityk 1994), in Psi = t/100 C:
//   26.242 + 0.4928 Psi + 1.42 Psi^2 - 0.223 Psi^3 + 0.04129 Psi^4 + 0.006295 Psi^5
//   - 0.001967 Psi^6 + 0.0001112 Psi^7 mass% NaCl, from 0.1 C to the melting point 801 C.
// The ternary surface at R = 1 follows it within 0.15 mass% over the whole field and
// passes 100 mass% only within the last kelvin below the melting point, where Vaze1e
// prints the molten salt.
TEST_F(Virginia, HaliteSurfaceFollowsThePublishedBinaryLiquidusUpToTheMeltingPoint)
{
    const double c[8] = {26.242, 0.4928, 1.42, -0.223, 0.04129, 0.006295, -0.001967, 0.0001112};
    for (double t = 0.1; t <= 801.0; t += 12.5) {
        const double psi = t / 100.0;
        double binary = 0.0;
        for (int i = 7; i >= 0; --i) binary = binary * psi + c[i];
        EXPECT_NEAR(Weight_Sterner88(3, T0 + t, 1.0), binary, 0.15) << t;
    }
    EXPECT_LT(Weight_Sterner88(3, T0 + 800.0, 1.0), 100.0);
    EXPECT_GT(Weight_Sterner88(3, T0 + 801.0, 1.0), 100.0);
    EXPECT_LT(Weight_Sterner88(3, T0 + 801.0, 1.0), 100.15);
}

// ---------------------------------------------------------------- round trips

TEST_F(Virginia, IceMeltingTemperaturesInvertTheIceLiquidus)
{
    for (double t : {-0.5, -5.0, -10.0, -21.2}) {
        const double TK = T0 + t;
        EXPECT_NEAR(FPD_Bodnar93(Weight_Bodnar93(TK)), TK, 1e-9) << t;
        for (double R : {1.0, 0.5, 0.0}) {
            const double total = Weight_Hall87(TK, R);
            EXPECT_NEAR(FPD_Hall87(R * total, (1.0 - R) * total), TK, 1e-9) << t << " " << R;
            const double oakes = Weight_Oakes90(TK, R);
            EXPECT_NEAR(FPD_Oakes90(R * oakes, (1.0 - R) * oakes), TK, 1e-8) << t << " " << R;
        }
    }
}

TEST_F(Virginia, SaltMeltingTemperaturesInvertTheirLiquidus)
{
    struct Case { int field; double t, R; };
    const Case cases[] = {{2, -10.0, 1.0}, {2, -22.0, 0.8}, {3, 25.0, 1.0}, {3, 300.0, 0.9},
                          {4, 50.0, 0.0}, {4, 100.0, 0.3}};
    for (const Case& c : cases) {
        const double total = Weight_Sterner88(c.field, T0 + c.t, c.R);
        const double TK = FPD_Sterner88(c.field, c.R * total, (1.0 - c.R) * total);
        EXPECT_NEAR(TK, T0 + c.t, 1e-8) << c.field << " " << c.t;
        // The search leaves the split of the converged liquidus point in the records.
        EXPECT_NEAR(NaCl.Weight, c.R * total, 1e-8);
        EXPECT_NEAR(KCl.Weight, (1.0 - c.R) * total, 1e-8);
    }
}

TEST_F(Virginia, DensityReproducesTheIceLiquidusTotal)
{
    for (double R : {1.0, 0.3, 0.0}) {
        const double TK = T0 - 20.0;
        const double D = Density_Oakes90(TK, R);
        EXPECT_NEAR(Weight_Density_Oaks90(TK, D, R), Weight_Oakes90(TK, R), 1e-9);
        // The records keep the split of the ice-liquidus total.
        EXPECT_NEAR(NaCl.Weight + CaCl2.Weight, Weight_Oakes90(TK, R), 1e-12);
    }
}

// ---------------------------------------------------------------- records and limits

TEST_F(Virginia, MolalityFunctionsSplitTheTotalIntoTheRecords)
{
    const double TK = T0 - 10.0;
    const double sum = Molality_Hall87(TK, 1.0);
    EXPECT_EQ(KCl.Weight, 0.0);
    EXPECT_EQ(KCl.Molality, 0.0);
    // 13.95 mass% NaCl: 1000 w / ((100 - w) 58.4425) mol/kg.
    EXPECT_NEAR(sum, 1000.0 * NaCl.Weight / ((100.0 - NaCl.Weight) * 58.442468), 1e-12);
    EXPECT_NEAR(sum, 2.77405, 5e-6);

    Molality_Oakes90(TK, 0.0);
    EXPECT_EQ(NaCl.Weight, 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_GT(CaCl2.Molality, 0.0);

    // Each salt's molality from its own mass% alone.
    const double total = Molality_Sterner88(3, T0 + 200.0, 0.6);
    const double w = Weight_Sterner88(3, T0 + 200.0, 0.6);
    EXPECT_NEAR(NaCl.Molality, 1000.0 * 0.6 * w / ((100.0 - 0.6 * w) * NaCl.Mole_Weight), 1e-12);
    EXPECT_NEAR(KCl.Molality, 1000.0 * 0.4 * w / ((100.0 - 0.4 * w) * KCl.Mole_Weight), 1e-12);
    EXPECT_NEAR(total, NaCl.Molality + KCl.Molality, 1e-12);
}

TEST_F(Virginia, EdgesOfTheCorrelations)
{
    NaCl.Weight = KCl.Weight = 5.0;
    EXPECT_EQ(Weight_Hall87(T0, 0.5), 0.0);
    EXPECT_EQ(NaCl.Weight, 0.0);
    EXPECT_EQ(KCl.Weight, 0.0);
    EXPECT_LT(Weight_Hall87(T0 + 1.0, 1.0), 0.0);   // above the melting point of ice
    EXPECT_EQ(Weight_Hall87(T0 - 5.0, 1.5), 0.0);   // no ratio above 1

    NaCl.Weight = KCl.Weight = 5.0;
    EXPECT_EQ(Weight_Sterner88(1, T0 - 5.0, 0.5), 0.0);
    EXPECT_EQ(NaCl.Weight, 0.0);
    EXPECT_EQ(KCl.Weight, 0.0);
    EXPECT_NEAR(FPD_Sterner88(1, 10.0, 5.0), T0 - 3.0, 1e-9);   // no liquidus: the search creeps
    EXPECT_EQ(FPD_Sterner88(2, 0.0, 0.0), 0.0);

    EXPECT_EQ(FPD_Hall87(0.0, 0.0), T0);
    EXPECT_EQ(FPD_Bodnar93(0.0), T0);
    EXPECT_EQ(FPD_Oakes90(0.0, 0.0), T0);
    EXPECT_NEAR(FPD_Hall87(10.0, 0.0), 266.5, 0.05);
    EXPECT_NEAR(FPD_Hall87(0.0, 10.0), 268.3303, 1e-9);   // 273.15 - 0.4597 x 10 - 0.0002227 x 1000

    EXPECT_EQ(Weight_Bodnar93(T0), 0.0);
    EXPECT_EQ(Molality_Bodnar93(T0 + 1.0), 0.0);
    EXPECT_EQ(Weight_Oakes90(T0, 1.0), 0.0);
    EXPECT_NEAR(Weight_Oakes90(T0 - 1e-9, 1.0), 0.000793, 1e-6);
    EXPECT_EQ(Weight_Density_Oaks90(T0 - 5.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(Density_Oakes90(0.0, 1.0), 0.0);
}

// The Oakes polynomial reaches at most about 26.6 mass% for pure NaCl (near -29 C):
// beyond it there is no ice-melting temperature, not one far above 0 C. Dilute
// solutions melt just below 0 C, never above it.
TEST_F(Virginia, OakesIceMeltingStaysOnTheIceLiquidus)
{
    for (double w : {0.01, 0.3, 0.8, 1.2}) {
        const double TK = FPD_Oakes90(w, 0.0);
        EXPECT_LT(TK, T0) << w;
        EXPECT_GT(TK, T0 - 1.0) << w;
        EXPECT_NEAR(Weight_Oakes90(TK, 1.0), w, 1e-9) << w;
    }
    // 0.5 mass% NaCl: about 0.29 K depression (Bodnar 1993: 0.28 K)
    EXPECT_NEAR(FPD_Oakes90(0.5, 0.0), FPD_Bodnar93(0.5), 0.02);

    EXPECT_EQ(FPD_Oakes90(28.0, 0.0), 0.0);
    EXPECT_EQ(FPD_Oakes90(0.0, 35.0), 0.0);
    const double TK = FPD_Oakes90(26.0, 0.0);
    EXPECT_GT(TK, T0 - 30.0);
    EXPECT_LT(TK, T0 - 21.0);
    EXPECT_NEAR(Weight_Oakes90(TK, 1.0), 26.0, 1e-9);
}

// ---------------------------------------------------------------- ternary H2O-NaCl-KCl

TEST_F(Virginia, BestFitCotecticsEndAtTheBinaryEutectics)
{
    EXPECT_DOUBLE_EQ(Ratio_Cotectic_Bodnar89(1, 23.155912), 1.0);
    EXPECT_DOUBLE_EQ(Ratio_Cotectic_Bodnar89(2, 19.598744), 0.0);
    EXPECT_DOUBLE_EQ(Ratio_Cotectic_Bodnar89(3, 25.988025), 0.780564);
    EXPECT_EQ(Ratio_Cotectic_Bodnar89(1, 0.0), 0.0);
    const double atZero[] = {25.6743, 85.6477, 29.7431, 25.7374, 29.533};
    for (int line = 1; line <= 5; ++line) EXPECT_DOUBLE_EQ(Wt_Cotectic_Bodnar89(line, T0), atZero[line - 1]);
    EXPECT_EQ(Wt_Cotectic_Bodnar89(6, T0), 0.0);
    EXPECT_DOUBLE_EQ(Ratio_Solvus_Bodnar89(3, T0), 1.0);
    EXPECT_DOUBLE_EQ(Ratio_Solvus_Bodnar89(4, T0), 0.0);
    EXPECT_EQ(Ratio_Solvus_Bodnar89(5, T0 + 100.0), 0.0);
}

// Exact cotectic ratios: where the two liquidus surfaces of a line meet (bisection in
// reference.py), and the cotectic total left in the records.
TEST_F(Virginia, ExactCotecticIsTheIntersectionOfTwoSurfaces)
{
    struct Case { int line; double TK, ratio, total; };
    const Case cases[] = {
        {1, T0 - 21.5, 0.9629626582059392, 23.62500318184346},
        {2, T0 - 15.0, 0.45045796775842206, 21.920461510613173},
        {3, T0 - 10.0, 0.7640113863028077, 28.12959979159486},
        {5, T0 + 200.0, 0.3330100338718568, 49.15037210500977},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ratio_Cotectic_Exact(c.line, c.TK), c.ratio, 1e-9) << c.line;
        EXPECT_NEAR(NaCl.Weight + KCl.Weight, c.total, 1e-8) << c.line;
    }
    // The best fit agrees closely inside the line's range.
    const double fit = Wt_Cotectic_Bodnar89(1, T0 - 21.5);
    EXPECT_NEAR(fit, 23.6, 0.05);
    EXPECT_NEAR(Ratio_Cotectic_Bodnar89(1, fit), 0.96, 0.01);
    // Above the range of line 4 the root lies above 1.
    EXPECT_EQ(Ratio_Cotectic_Exact(4, T0 + 0.5), 1.0);
}

TEST_F(Virginia, ExactCotecticWithoutAPairOfSurfacesHasNoRatio)
{
    EXPECT_EQ(Ratio_Cotectic_Exact(6, T0 - 20.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Exact(0, T0 - 20.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Exact(1, 0.0), 0.0);
    EXPECT_EQ(Ratio_Cotectic_Exact(1, -5.0), 0.0);
}

// Lever rule: the bulk lies on the straight line through the solid and the cotectic
// liquid and on the liquidus of the last-melting field.
TEST_F(Virginia, FinalRatioLiesOnTheMixingLineAndTheLiquidus)
{
    struct Case { int field; double Tlow, Thigh, Rs, Wts; int line; };
    const double Wts = 100.0 * NaCl.Mole_Weight / (2.0 * H2O.Mole_Weight + NaCl.Mole_Weight);
    const Case cases[] = {
        {2, T0 - 23.0, T0 - 5.0, 1.0, Wts, 1},
        {4, T0 - 23.0, T0 + 20.0, 0.0, 100.0, 3},
        {3, T0 + 100.0, T0 + 200.0, Ratio_Solvus_Bodnar89(3, T0 + 100.0), 100.0, 5},
    };
    for (const Case& c : cases) {
        const double Rc = Ratio_Cotectic_Exact(c.line, c.Tlow);
        const double Wtc = NaCl.Weight + KCl.Weight;
        const double R = Final_Ratio_Bodnar89(c.field, c.Thigh, Rc, Wtc, c.Rs, c.Wts);
        const double frac = (R - c.Rs) / (Rc - c.Rs);
        EXPECT_GT(frac, 0.0);
        EXPECT_LT(frac, 1.0);
        // The search leaves the split of its last liquidus evaluation, at the result.
        const double nacl = NaCl.Weight, kcl = KCl.Weight;
        const double liquidus = Weight_Sterner88(c.field, c.Thigh, R);
        EXPECT_NEAR(nacl, R * liquidus, 1e-8);
        EXPECT_NEAR(kcl, (1.0 - R) * liquidus, 1e-8);
        EXPECT_NEAR((1.0 - frac) * c.Wts + frac * Wtc, liquidus, 1e-8);
    }
    // hydrohalite last at -5 C after a cotectic at -23 C (bisection in reference.py)
    const double Rc = Ratio_Cotectic_Exact(1, T0 - 23.0);
    EXPECT_NEAR(Final_Ratio_Bodnar89(2, T0 - 5.0, Rc, NaCl.Weight + KCl.Weight, 1.0, Wts), 0.787659, 5e-7);
}

TEST_F(Virginia, FinalRatioOfEqualSolidAndLiquidRatios)
{
    EXPECT_EQ(Final_Ratio_Bodnar89(2, T0 - 5.0, 1.0, 25.0, 1.0, 61.9), 1.0);
    EXPECT_EQ(Final_Ratio_Bodnar89(4, T0 + 50.0, 0.0, 25.0, 0.0, 100.0), 0.0);
    EXPECT_EQ(Final_Ratio_Bodnar89(4, T0 + 50.0, 0.4, 0.0, 0.4, 0.0), 0.0);
    // A constant-ratio mixing line: the bulk keeps that ratio.
    EXPECT_EQ(Final_Ratio_Bodnar89(3, T0 + 200.0, 0.4, 40.0, 0.4, 100.0), 0.4);
    // No liquidus at or below absolute zero.
    EXPECT_EQ(Final_Ratio_Bodnar89(3, 0.0, 0.4, 40.0, 0.9, 100.0), 0.0);
    EXPECT_EQ(Final_Ratio_Bodnar89(3, -10.0, 0.4, 40.0, 0.9, 100.0), 0.0);
}

// ---------------------------------------------------------------- salinity units

TEST(SalinityUnits, SingleSaltConversions)
{
    // 10 mass% NaCl: 100 g salt in 900 g water.
    EXPECT_NEAR(Molality_From_Weight(10.0, 58.442468), 100.0 / 58.442468 / 0.9, 1e-12);
    EXPECT_NEAR(Weight_From_Molality(Molality_From_Weight(10.0, 74.55143), 74.55143), 10.0, 1e-12);
    EXPECT_EQ(Molality_From_Weight(100.0, 58.442468), 0.0);
    EXPECT_EQ(Molality_From_Weight(120.0, 58.442468), 0.0);
    EXPECT_EQ(Molality_From_Weight(-1.0, 58.442468), 0.0);
    EXPECT_EQ(Weight_From_Molality(0.0, 58.442468), 0.0);
    EXPECT_EQ(Weight_From_Molality(-2.0, 58.442468), 0.0);
}

}  // namespace
