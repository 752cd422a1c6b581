// The salinity programs read the same ice-melting temperature through different
// published fits: Vaze1e (Hall et al. 1987, Oakes et al. 1990, Bodnar 1993), Vaze2e
// (Naden 1996), Vaze3e (Dubois and Marignac 1997), Riro4z (Zodezu 1996) and Vaze5e
// (Potter et al. 1978). For a one-salt solution they must agree within the scatter of
// the published fits themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "H2O_salt/DUBOIS.h"
#include "H2O_salt/NADEN.h"
#include "H2O_salt/POTTER.h"
#include "H2O_salt/VIRGINIA.h"
#include "H2O_salt/ZODEZU96.h"

namespace {

const double T0 = 273.15;

struct Fit {
    const char* name;
    double (*mass)(double TK);
};

// H2O-NaCl: the four fits of fluid-inclusion practice, fitted to measured data
// independently of one another.
const Fit kPublishedNaCl[] = {
    {"Hall", [](double TK) { return Weight_Hall87(TK, 1.0); }},
    {"Oakes", [](double TK) { return Weight_Oakes90(TK, 1.0); }},
    {"Bodnar", Weight_Bodnar93},
    {"Potter", Weight_Potter},
};

// H2O-NaCl read through the ternary correlations at the NaCl end.
const Fit kTernaryNaCl[] = {
    {"Naden", [](double TK) { return Weight_Naden(1, TK, 1.0); }},
    {"Dubois", [](double TK) { return Weight_Dubois(TK, 1.0); }},
};

std::vector<double> Temperatures(double lowest, double step)
{
    std::vector<double> t;
    for (double tC = -0.5; tC >= lowest; tC -= step) t.push_back(T0 + tC);
    return t;
}

// The largest disagreement among the published fits anywhere on the ice field.
double Published_Spread(const std::vector<double>& temperatures)
{
    double spread = 0.0;
    for (double TK : temperatures) {
        double low = 1e300, high = -1e300;
        for (const Fit& f : kPublishedNaCl) {
            low = std::min(low, f.mass(TK));
            high = std::max(high, f.mass(TK));
        }
        spread = std::max(spread, high - low);
    }
    return spread;
}

TEST(IceMeltingBand, NaClFitsOfEveryProgramAgreeWithinThePublishedScatter)
{
    const std::vector<double> temperatures = Temperatures(-21.2, 0.5);
    const double spread = Published_Spread(temperatures);
    // The published fits themselves differ by about a third of a mass% near the eutectic.
    EXPECT_GT(spread, 0.2);
    EXPECT_LT(spread, 0.4);
    for (double TK : temperatures)
        for (const Fit& model : kTernaryNaCl)
            for (const Fit& published : kPublishedNaCl)
                EXPECT_NEAR(model.mass(TK), published.mass(TK), spread)
                    << model.name << " vs " << published.name << " at " << TK - T0 << " C";
}

// Measured ice-melting points of H2O-NaCl: 5 and 10 mass% melt at -3.05 and -6.59 C,
// and the eutectic liquid at -21.2 C holds 23.2 mass%.
TEST(IceMeltingBand, NaClFitsMeetMeasuredMeltingPoints)
{
    struct Point { double tC, mass, tolerance; };
    std::vector<Fit> fits(std::begin(kPublishedNaCl), std::end(kPublishedNaCl));
    fits.insert(fits.end(), std::begin(kTernaryNaCl), std::end(kTernaryNaCl));
    for (const Point& p : {Point{-3.05, 5.0, 0.2}, Point{-6.59, 10.0, 0.2}, Point{-21.2, 23.2, 0.3}})
        for (const Fit& f : fits) EXPECT_NEAR(f.mass(T0 + p.tC), p.mass, p.tolerance) << f.name << " at " << p.tC;
}

// H2O-KCl: Riro4z (Zodezu) against Vaze1e (Hall et al.) over the ice field down to the
// eutectic at -10.7 C; the two agree closely in dilute solutions and part by about half
// a mass% (0.65) at the eutectic.
TEST(IceMeltingBand, KClFitsOfRiro4zAndVaze1e)
{
    for (double TK : Temperatures(-10.7, 0.5)) {
        const double tolerance = TK > T0 - 6.0 ? 0.1 : 0.7;
        EXPECT_NEAR(Weight_Zodezu(1, TK), Weight_Hall87(TK, 0.0), tolerance) << TK - T0;
    }
}

// H2O-CaCl2: Riro4z (Zodezu), Vaze1e (Oakes et al.) and Vaze2e (Naden) in the dilute
// solutions Riro4z is meant for (Naden starts 0.47 mass% high at 0 C); towards the eutectic (-50 C) Zodezu's quadratic runs
// up to about 2 mass% above the other two.
TEST(IceMeltingBand, CaCl2FitsOfRiro4zVaze1eAndVaze2e)
{
    for (double TK : Temperatures(-20.0, 0.5)) {
        const double oakes = Weight_Oakes90(TK, 0.0);
        EXPECT_NEAR(Weight_Naden(1, TK, 0.0), oakes, 0.35) << TK - T0;
        EXPECT_NEAR(Weight_Zodezu(2, TK), oakes, 0.6) << TK - T0;
    }
    for (double TK : Temperatures(-50.0, 0.5)) EXPECT_NEAR(Weight_Naden(1, TK, 0.0), Weight_Oakes90(TK, 0.0), 0.35);
}

}  // namespace
