// The Duan, Moller and Weare (1992) equation of state of H2O-CO2-CH4-H2S:
// fugacity coefficients against the residual Helmholtz energy that its own
// pressure implies, inversions of the pressure, pure H2O and CO2 volumes
// against steam-table values and the Haar-Gallagher-Kell and Span-Wagner
// equations, and the states the model rejects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/DUAN92.h"
#include "Equation_of_state/HAAR84.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad9/FUGACITY.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

const int duanCodes[4] = {0, 1, 2, 5};

const std::vector<Fluid> duanFluids = {
    {"H2O", Mix({{0, 1.0}})},
    {"CO2", Mix({{1, 1.0}})},
    {"CH4", Mix({{2, 1.0}})},
    {"H2S", Mix({{5, 1.0}})},
    {"H2O-CO2", Mix({{0, 0.7}, {1, 0.3}})},
    {"H2O-CH4", Mix({{0, 0.6}, {2, 0.4}})},
    {"CO2-CH4", Mix({{1, 0.5}, {2, 0.5}})},
    {"H2O-H2S", Mix({{0, 0.8}, {5, 0.2}})},
    {"H2O-CO2-CH4", Mix({{0, 0.5}, {1, 0.3}, {2, 0.2}})},
    {"H2O-CO2-CH4-H2S", Mix({{0, 0.4}, {1, 0.3}, {2, 0.2}, {5, 0.1}})},
};

double Pressure(double* x, double TK, double Vcm) { return Pressure_Duan92(x, TK, Vcm); }

// ln phi of every gas present against d(n A_res / R T)/dn_i - ln Z, built by
// quadrature of the model's pressure over density and finite differences
// over the amounts. The temperatures fall into every range of the
// interaction constants; the volumes reach from a dense liquid to a gas.
TEST(Duan92, FugacityCoefficientsFollowTheResidualHelmholtzEnergy)
{
    for (const Fluid& f : duanFluids) {
        // Fewer states for the fluids of three and four gases.
        int gasesPresent = 0;
        for (int i : duanCodes) gasesPresent += f.x[i] > 0.0;
        for (double TK : {300.0, 370.0, 400.0, 450.0, 573.15, 873.15, 1273.15}) {
            for (double V : {22.0, 40.0, 100.0, 600.0, 5000.0}) {
                if (gasesPresent > 2 && !((TK == 450.0 && V == 40.0) || (TK == 873.15 && V == 22.0) ||
                                          (TK == 1273.15 && V == 600.0)))
                    continue;
                Composition x = f.x;
                const double P = Pressure_Duan92(x.data(), TK, V);
                if (!(P > 0.0)) continue;
                Fugacity_Duan92(1, x.data(), 0.0, TK, P, V);
                for (int i : duanCodes) {
                    if (x[i] == 0.0) continue;
                    SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(TK) + " V=" +
                                 std::to_string(V) + " gas " + names[i]);
                    const double phi = gases[i]->Coefficient[1];
                    EXPECT_NEAR(std::log(phi), LnPhiNumerical(Pressure, x, i, TK, V), 2e-6);
                    EXPECT_DOUBLE_EQ(gases[i]->Fugacity[1], phi * x[i] * P);
                }
            }
        }
    }
}

// The mixture sum G of the exponential term, from the published rules for a
// CO2-CH4 fluid between 304.15 and 498.15 K, where the cross values carry
// k3 = -0.7: cube of the mean cube root of the pure gamma and of the pure
// volume scales 83.1451 Tc / Pc.
double GmixCO2CH4(double x1)
{
    const double gamma[2] = {0.0296, 0.077167};
    const double Vc[2] = {83.1451 * 304.2 / 73.825, 83.1451 * 190.6 / 46.41};
    const double x[2] = {x1, 1.0 - x1};
    double G = 0.0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) {
                const bool cross = !(i == j && j == k);
                const double g = std::pow((std::cbrt(gamma[i]) + std::cbrt(gamma[j]) + std::cbrt(gamma[k])) / 3.0, 3.0);
                const double v = std::pow((std::cbrt(Vc[i]) + std::cbrt(Vc[j]) + std::cbrt(Vc[k])) / 3.0, 3.0);
                G += x[i] * x[j] * x[k] * g * (cross ? -0.7 : 1.0) * v * v;
            }
    return G;
}

// Where that sum is 0 (and next to it) the ln phi parts that divide by it
// keep their limits: finite, and still the derivative of the Helmholtz energy.
TEST(Duan92, FugacityWhereTheExponentialSumVanishes)
{
    // G is positive for pure CO2 and negative for the equimolar fluid.
    double lo = 0.999, hi = 0.5;
    ASSERT_GT(GmixCO2CH4(lo), 0.0);
    ASSERT_LT(GmixCO2CH4(hi), 0.0);
    for (int it = 0; it < 200; ++it) {
        const double mid = 0.5 * (lo + hi);
        (GmixCO2CH4(mid) > 0.0 ? lo : hi) = mid;
    }
    for (double shift : {0.0, 1e-9, -1e-7, 1e-4}) {
        const double x1 = lo + shift;
        Composition x = Mix({{1, x1}, {2, 1.0 - x1}});
        const double TK = 400.0;
        for (double V : {50.0, 300.0}) {
            const double P = Pressure_Duan92(x.data(), TK, V);
            ASSERT_GT(P, 0.0);
            Fugacity_Duan92(1, x.data(), 0.0, TK, P, V);
            for (int i : {1, 2}) {
                SCOPED_TRACE("x(CO2)=" + std::to_string(x1) + " V=" + std::to_string(V) + " " + names[i]);
                const double phi = gases[i]->Coefficient[1];
                ASSERT_TRUE(std::isfinite(phi));
                EXPECT_NEAR(std::log(phi), LnPhiNumerical(Pressure, x, i, TK, V), 2e-6);
            }
        }
    }
}

TEST(Duan92, FugacityCoefficientsTendToOneAtLowPressure)
{
    for (const Fluid& f : duanFluids) {
        Composition x = f.x;
        const double TK = 700.0, P = 1e-4;
        const double V = Volume_Duan92(R * TK / P, x.data(), TK, P);
        ASSERT_GT(V, 0.0) << f.name;
        Fugacity_Duan92(1, x.data(), 0.0, TK, P, V);
        for (int i : duanCodes)
            if (x[i] > 0.0) {
                EXPECT_NEAR(gases[i]->Coefficient[1], 1.0, 1e-4) << f.name << " " << names[i];
            }
    }
}

// Volume and temperature searches invert the pressure; above the critical
// temperatures of the four gases an isotherm has one root only. The
// interaction constants of a mixture jump between temperature ranges, so
// that an isochore may reach the pressure at several temperatures: there
// the temperature found must give the pressure.
TEST(Duan92, RoundTrips)
{
    for (const Fluid& f : duanFluids) {
        for (double TK : {373.15, 673.15, 1073.15}) {
            for (double V : {30.0, 80.0, 400.0}) {
                Composition x = f.x;
                const double P = Pressure_Duan92(x.data(), TK, V);
                if (!(P > 0.0)) continue;
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(TK) + " V=" + std::to_string(V));
                if (TK > 650.0) {
                    EXPECT_NEAR(Volume_Duan92(V, x.data(), TK, P), V, 1e-8 * V);
                }
                const double T = Temperature_Duan92(TK / 0.95, x.data(), P, V);
                if (std::string(f.name).find('-') == std::string::npos) {
                    EXPECT_NEAR(T, TK, 1e-8 * TK);
                } else {
                    ASSERT_GT(T, 0.0);
                    EXPECT_NEAR(Pressure_Duan92(x.data(), T, V), P, 1e-9 * P);
                }
            }
        }
    }
}

// Steam-table specific volumes of water (m3/kg) and the model's molar
// volumes from the liquid or the vapour side: the liquid at 25 C within
// 0.1 %, steam within 1 %, and near the critical point (400 C, 20 MPa)
// within 2.5 % (the model gives 2.2 % less).
TEST(Duan92, WaterAgainstSteamTables)
{
    struct Case { double TC, PMPa, v, first, tolerance; };
    const Case cases[] = {
        {25.0, 0.1, 0.0010030, 18.0, 0.001},
        {300.0, 5.0, 0.04532, 800.0, 0.01},
        {400.0, 20.0, 0.009942, 200.0, 0.025},
        {500.0, 10.0, 0.03279, 800.0, 0.01},
    };
    for (const Case& c : cases) {
        Composition x = Mix({{0, 1.0}});
        const double V = Volume_Duan92(c.first, x.data(), c.TC + 273.15, c.PMPa);
        const double expected = c.v * 1000.0 * H2O.Mole_Weight;
        EXPECT_NEAR(V, expected, c.tolerance * expected) << c.TC << " C, " << c.PMPa << " MPa";
    }
}

// Pure H2O against the Haar-Gallagher-Kell (1984) equation, the program's
// stable roots of the liquid (side 2) or of steam and supercritical water
// (side 1): the liquid within 0.4 %, steam within 0.6 %, supercritical water
// within 1.5 % up to 500 MPa, and near the critical point (400 C, 20 MPa)
// within 2.5 % (2.25 % less).
TEST(Duan92, WaterAgainstHaarGallagherKell)
{
    struct Case { double TK, PMPa; int side; double tolerance; };
    const Case cases[] = {
        {298.15, 1.0, 2, 0.004},   {298.15, 100.0, 2, 0.004}, {373.15, 1.0, 2, 0.004},
        {473.15, 50.0, 2, 0.004},  {573.15, 20.0, 2, 0.004},  {573.15, 100.0, 2, 0.004},
        {373.15, 0.1, 1, 0.006},   {473.15, 1.0, 1, 0.006},   {573.15, 5.0, 1, 0.006},
        {773.15, 50.0, 1, 0.015},  {773.15, 300.0, 1, 0.015}, {1073.15, 100.0, 1, 0.015},
        {1073.15, 500.0, 1, 0.015}, {1273.15, 20.0, 1, 0.015}, {673.15, 20.0, 1, 0.025},
    };
    for (const Case& c : cases) {
        Composition x = Mix({{0, 1.0}});
        const double reference = Volume_Haar84(c.side == 2 ? 18.0 : R * c.TK / c.PMPa, c.TK, c.PMPa);
        ASSERT_GT(reference, 0.0);
        const double V = Didad9::Volume_Search(c.side, x.data(), c.TK, c.PMPa);
        EXPECT_NEAR(V, reference, c.tolerance * reference) << c.TK << " K, " << c.PMPa << " MPa";
    }
}

// Pure CO2 against the Span-Wagner reference equation within the 1992
// equation's fitted range (0 to 1000 C): within 0.7 % up to 100 MPa below
// 700 K, within 1.5 % up to 500 MPa and 1073 K (about 3 % at 800 MPa).
TEST(Duan92, CarbonDioxideAgainstSpanWagner)
{
    struct Case { double TK, PMPa; };
    const Case cases[] = {{300.0, 3.0}, {373.15, 10.0}, {473.15, 50.0}, {573.15, 100.0},
                          {673.15, 300.0}, {873.15, 500.0}, {1073.15, 500.0}};
    for (const Case& c : cases) {
        Composition x = Mix({{1, 1.0}});
        const double reference = Volume_Span(R * c.TK / c.PMPa, c.TK, c.PMPa);
        ASSERT_GT(reference, 0.0);
        const double V = Volume_Duan92(reference, x.data(), c.TK, c.PMPa);
        const double tolerance = c.PMPa <= 100.0 ? 0.007 : 0.015;
        EXPECT_NEAR(V, reference, tolerance * reference) << c.TK << " K, " << c.PMPa << " MPa";
    }
}

// A search that creeps onto the volumes of 10 cm3/mol and below, where the
// pressure is 0, has found no root: pure H2O at 76.85 C and 12 to 20 GPa.
TEST(Duan92, NoRootBelowTheLowestVolume)
{
    Composition x = Mix({{0, 1.0}});
    for (double P : {12000.0, 15000.0, 20000.0})
        for (double first : {12.0, 13.0, 20.0}) EXPECT_EQ(Volume_Duan92(first, x.data(), 350.0, P), 0.0) << P;
}

TEST(Duan92, RejectedStates)
{
    Composition x = Mix({{0, 0.5}, {1, 0.5}});
    EXPECT_EQ(Pressure_Duan92(x.data(), 500.0, 10.0), 0.0);
    EXPECT_GT(Pressure_Duan92(x.data(), 500.0, 10.0001), 0.0);
    EXPECT_EQ(Pressure_Duan92(x.data(), 0.0, 100.0), 0.0);
    EXPECT_EQ(Temperature_Duan92(1000.0, x.data(), 10.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Duan92(100.0, x.data(), 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Duan92(100.0, x.data(), -5.0, 10.0), 0.0);

    // No volume: coefficient 1 and fugacity 0 for the four gases.
    for (Gas* g : {&H2O, &CO2, &CH4, &H2S}) {
        g->Coefficient[3] = 7.0;
        g->Fugacity[3] = 7.0;
    }
    Fugacity_Duan92(3, x.data(), 0.0, 500.0, 10.0, 0.0);
    for (Gas* g : {&H2O, &CO2, &CH4, &H2S}) {
        EXPECT_EQ(g->Coefficient[3], 1.0);
        EXPECT_EQ(g->Fugacity[3], 0.0);
    }
}

// A fluid without any of the four gases is an ideal gas.
TEST(Duan92, NoGasOfTheModelIsIdeal)
{
    Composition x = Mix({{3, 1.0}});
    EXPECT_DOUBLE_EQ(Pressure_Duan92(x.data(), 500.0, 100.0), R * 500.0 / 100.0);
}

// Fractions summing to 1 within the dialogue's tolerance are divided by
// their sum; fractions summing to exactly 1 are used as they are.
TEST(Duan92, FractionsAreNormalised)
{
    Composition typed = Mix({{0, 0.4999996}, {1, 0.4999999}});
    Composition exact = Mix({{0, 0.4999996 / 0.9999995}, {1, 0.4999999 / 0.9999995}});
    EXPECT_NEAR(Pressure_Duan92(typed.data(), 600.0, 50.0), Pressure_Duan92(exact.data(), 600.0, 50.0), 1e-12);
    Composition doubled = Mix({{0, 1.0}, {1, 1.0}});
    Composition half = Mix({{0, 0.5}, {1, 0.5}});
    EXPECT_DOUBLE_EQ(Pressure_Duan92(doubled.data(), 600.0, 50.0), Pressure_Duan92(half.data(), 600.0, 50.0));
}

// Salting-out of H2S in the aqueous liquid: a factor exp(2 lambda m - 0.01164 m^2)
// on coefficient and fugacity in slot 2 only, and none without H2O.
TEST(Duan92, SaltingOutOfHydrogenSulphide)
{
    const double TK = 373.15, V = 20.0;
    Composition x = Mix({{0, 0.9}, {5, 0.1}});
    const double P = Pressure_Duan92(x.data(), TK, V);
    ASSERT_GT(P, 0.0);
    Fugacity_Duan92(1, x.data(), 1.0, TK, P, V);
    const double phi = H2S.Coefficient[1], f = H2S.Fugacity[1];
    Fugacity_Duan92(2, x.data(), 1.0, TK, P, V);
    const double lambda = 0.261 - 0.00090988 * TK + 1.2513e-06 * TK * TK;
    const double factor = std::exp(2.0 * lambda - 0.01164);
    EXPECT_NEAR(factor, 1.2, 0.05);
    EXPECT_NEAR(H2S.Coefficient[2], phi * factor, 1e-12 * phi);
    EXPECT_NEAR(H2S.Fugacity[2], f * factor, 1e-12 * f);
    EXPECT_DOUBLE_EQ(H2O.Coefficient[2], H2O.Coefficient[1]);
    Fugacity_Duan92(2, x.data(), 0.0, TK, P, V);
    EXPECT_DOUBLE_EQ(H2S.Coefficient[2], phi);

    Composition dry = Mix({{1, 0.9}, {5, 0.1}});
    const double Pd = Pressure_Duan92(dry.data(), TK, 2000.0);
    ASSERT_GT(Pd, 0.0);
    Fugacity_Duan92(1, dry.data(), 1.0, TK, Pd, 2000.0);
    Fugacity_Duan92(2, dry.data(), 1.0, TK, Pd, 2000.0);
    EXPECT_DOUBLE_EQ(H2S.Coefficient[2], H2S.Coefficient[1]);
}

}  // namespace

// The temperatures at which the interaction constants change range are the
// model's jumps: at each, the pressure of H2O-CO2-CH4-H2S at a fixed volume
// jumps between the last double below it and the temperature itself, while it
// runs on smoothly over the last two doubles below it. A temperature listed in
// place of a change, or a change left out of a fluid's pairs, breaks this.
TEST(Duan92, ConstantChangesAreTheJumpsOfThePressure)
{
    double x[10] = {0.25, 0.25, 0.25, 0.0, 0.0, 0.25, 0.0, 0.0, 0.0, 0.0};
    for (double Tb : Duan92_Constant_Changes) {
        SCOPED_TRACE(Tb);
        const double below = std::nextafter(Tb, 0.0), further = std::nextafter(below, 0.0);
        const double P = Pressure_Duan92(x, Tb, 40.0), Pb = Pressure_Duan92(x, below, 40.0),
                     Pf = Pressure_Duan92(x, further, 40.0);
        ASSERT_GT(Pb, 0.0);
        EXPECT_GT(std::fabs(P - Pb), 1e-8 * Pb);
        EXPECT_LT(std::fabs(Pb - Pf), 1e-11 * Pb);
    }
}

// The model keeps the cross coefficients of the last few temperatures and sets
// of gases, and the sums of the last few compositions: every pressure and
// fugacity coefficient is the same to the last bit whatever was evaluated
// before it. The fluids of two gases hold different pairs at one temperature
// (one pair's coefficients must not be taken for another's), one pair comes
// in two compositions, and each fluid comes back after more temperatures than
// are kept.
TEST(Duan92, ResultsDoNotDependOnWhatWasEvaluatedBefore)
{
    const std::vector<Fluid> pairs = {
        {"H2O-CO2", Mix({{0, 0.7}, {1, 0.3}})},   {"H2O-CO2 rich", Mix({{0, 0.4}, {1, 0.6}})},
        {"H2O-CH4", Mix({{0, 0.6}, {2, 0.4}})},   {"CO2-CH4", Mix({{1, 0.5}, {2, 0.5}})},
        {"H2O-H2S", Mix({{0, 0.8}, {5, 0.2}})},   {"H2O-CO2-CH4-H2S", Mix({{0, 0.4}, {1, 0.3}, {2, 0.2}, {5, 0.1}})},
    };
    const std::vector<double> temperatures = {300.15, 373.15, 473.15, 573.15, 673.15, 873.15, 1073.15};
    const double V = 60.0, P = 50.0;
    auto evaluate = [&](int f, int t) {
        Composition x = pairs[f].x;
        std::vector<double> r = {Pressure_Duan92(x.data(), temperatures[t], V)};
        Fugacity_Duan92(1, x.data(), 0.0, temperatures[t], P, V);
        // (A gas absent from the fluid keeps the coefficient of the fluid before.)
        for (int g = 0; g < 4; ++g)
            if (x[duanCodes[g]] > 0.0) r.push_back(Ten_Gases[duanCodes[g]]->Coefficient[1]);
        return r;
    };
    const int nf = static_cast<int>(pairs.size()), nt = static_cast<int>(temperatures.size());
    std::vector<std::vector<double>> first(nf * nt);
    for (int t = 0; t < nt; ++t)
        for (int f = 0; f < nf; ++f) first[f * nt + t] = evaluate(f, t);
    for (int t = nt - 1; t >= 0; --t)
        for (int f = nf - 1; f >= 0; --f)
            EXPECT_EQ(evaluate(f, t), first[f * nt + t]) << pairs[f].name << " at " << temperatures[t] << " K";
    for (int f = 0; f < nf; ++f)
        for (int t = 0; t < nt; ++t)
            EXPECT_EQ(evaluate(f, t), first[f * nt + t]) << pairs[f].name << " at " << temperatures[t] << " K";
    // Fluids of one pair but other fractions have other pressures.
    EXPECT_NE(first[0 * nt + 3][0], first[1 * nt + 3][0]);
}
