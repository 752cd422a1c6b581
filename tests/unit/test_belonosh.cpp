#include "Equation_of_state/BELONOSH.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Globals/NUMDEF.h"
#include "tests/support/residual_fugacity.h"

namespace {

const double R = 8.31451;
Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

// Integral of f over [lo, hi] on 60 Gauss-Legendre panels.
template <typename F>
double Integrate(F f, double lo, double hi) {
    return ResidualTest::Integrate(f, lo, hi, 60);
}

// Reference fugacity of H2O at 1000 K and 500 MPa: G = 69.0 kJ/mol, f = 404 MPa.
// At 10 K, G = -84.91 kJ/mol: the fugacity underflows, its logarithm
// -84905.5 / (R 10) - ln 10 = -1024.68 does not.
TEST(Belonoshko, ReferenceFugacityOfWaterAt1000K) {
    EXPECT_NEAR(Fugacity_5kbar_Belonoshko(0, 1000.0), 404.0, 0.5);
    EXPECT_NEAR(Ln_Fugacity_5kbar_Belonoshko(0, 1000.0), std::log(404.0), 0.5 / 404.0);
    EXPECT_EQ(Fugacity_5kbar_Belonoshko(0, 0.0), 0.0);
    EXPECT_EQ(Fugacity_5kbar_Belonoshko(3, 800.0), 0.1);
    EXPECT_EQ(Fugacity_5kbar_Belonoshko(0, 10.0), 0.0);
    EXPECT_NEAR(Ln_Fugacity_5kbar_Belonoshko(0, 10.0), -1024.6816, 1e-4);
}

TEST(Belonoshko, GuardsAndSearchRoundTrips) {
    double x[10] = {0.5, 0.3, 0.2};
    EXPECT_EQ(Pressure_Belonoshko(x, 1000.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Belonoshko(x, 0.0, 30.0), 0.0);
    for (double TK : {800.0, 1200.0, 1600.0})
        for (double P : {200.0, 1000.0, 5000.0}) {
            const double V = Volume_Belonoshko(30.0, x, TK, P);
            ASSERT_GT(V, 0.0) << TK << " K " << P << " MPa";
            EXPECT_NEAR(Pressure_Belonoshko(x, TK, V), P, 1e-8 * P);
            EXPECT_NEAR(Temperature_Belonoshko(1000.0, x, P, V), TK, 1e-6 * TK);
        }
    const double lnfug0[10] = {};
    Fugacity_Belonoshko(4, x, 1000.0, 100.0, 0.0, lnfug0);
    for (Gas* g : record) {
        EXPECT_EQ(g->Coefficient[4], 1.0);
        EXPECT_EQ(g->Fugacity[4], 0.0);
    }
}

// The pressure of a pure gas is 0.1 (a/V + b/V^2 + c/V^n) MPa with a, b and c
// linear in T (Belonoshko and Saxena's table, bar and cm3/mol). Evaluated at
// temperatures taken in turn, so that the parameters of one temperature
// cannot serve at the next.
TEST(Belonoshko, PureGasPressureAtAlternatingTemperatures) {
    struct Coefficients { int gas; double n, a1, a2, b1, b2, c1, c2; };
    const Coefficients table[] = {
        {0, 4.586, 140203.0, -41.2336, -7.72779e6, 6701.24, 6.52012e9, -455800.0},
        {1, 4.6877, 183050.0, -32.756, -1.09876e7, 12529.9, 8.53964e10, -6.454e6},
        {7, 3.6637, 51381.0, 57.896, -1.0837e6, 1985.2, 1.385e8, -6600.0},
    };
    for (const Coefficients& k : table) {
        double x[10] = {};
        x[k.gas] = 1.0;
        for (int pass = 0; pass < 2; pass++)
            for (double TK : {700.0, 1500.0, 700.0, 2500.0, 1500.0})
                for (double V : {15.0, 30.0, 60.0}) {
                    const double expected = 0.1 * ((k.a1 + k.a2 * TK) / V + (k.b1 + k.b2 * TK) / (V * V) +
                                                   (k.c1 + k.c2 * TK) / std::pow(V, k.n));
                    EXPECT_NEAR(Pressure_Belonoshko(x, TK, V), expected, 1e-12 * std::fabs(expected))
                        << "gas " << k.gas << " at " << TK << " K, " << V << " cc/mol";
                }
    }
}

// ln f_i is ln f_i(500 MPa) plus terms of the state alone: a gas's fugacity is
// its reference fugacity times a factor of the state, wherever a double holds
// the fugacity and its coefficient, however far the reference lies from the
// gas's own. H2O-CO2-CH4 0.5/0.3/0.2 at 1000 K and 1000 MPa (29.7242 cc/mol):
// the factors 4.40863239 (H2O) and 13.6920894 (CO2), from the derivatives of
// the residual integral of the model's pressure evaluated apart. Beyond the
// doubles the coefficient is cut to 1 (f = x P) and the gas named in the
// result; no reference at all (its logarithm -infinity) gives no fugacity.
TEST(Belonoshko, FugacityIsTheReferenceTimesAFactorOfTheState) {
    double x[10] = {0.5, 0.3, 0.2};
    const double TK = 1000.0, P = 1000.0;
    const double V = Volume_Belonoshko(30.0, x, TK, P);
    ASSERT_NEAR(V, 29.7242448, 1e-6);
    double lnfug0[10] = {std::log(250.0), 0.0, std::log(100.0)};
    for (double reference : {1e-300, 1e-98, 1.0, 1e99, 1e200}) {
        lnfug0[1] = std::log(reference);
        double lnf[10];
        EXPECT_EQ(Fugacity_Belonoshko(3, x, TK, P, V, lnfug0, lnf), 0u) << reference;
        EXPECT_NEAR(CO2.Fugacity[3] / reference, 13.6920894, 1e-7) << reference;
        EXPECT_NEAR(CO2.Coefficient[3], CO2.Fugacity[3] / (0.3 * P), 1e-12 * CO2.Coefficient[3]) << reference;
        EXPECT_NEAR(lnf[1], std::log(13.6920894 * reference), 1e-8) << reference;
        EXPECT_NEAR(H2O.Fugacity[3], 4.40863239 * 250.0, 1e-6) << reference;
    }
    for (double lnReference : {std::log(1e308), -800.0}) {
        lnfug0[1] = lnReference;
        double lnf[10];
        EXPECT_EQ(Fugacity_Belonoshko(3, x, TK, P, V, lnfug0, lnf), 1u << 1) << lnReference;
        EXPECT_EQ(CO2.Coefficient[3], 1.0);
        EXPECT_EQ(CO2.Fugacity[3], 0.3 * P);
        EXPECT_NEAR(lnf[1], lnReference + std::log(13.6920894), 1e-8);
        EXPECT_NEAR(H2O.Fugacity[3], 4.40863239 * 250.0, 1e-6);
    }
    lnfug0[1] = -HUGE_VAL;
    EXPECT_EQ(Fugacity_Belonoshko(3, x, TK, P, V, lnfug0), 0u);
    EXPECT_EQ(CO2.Fugacity[3], 0.0);
}

// Water at 400 K, the lowest temperature of the equation's range, is a dense
// liquid at 500 MPa (16.6851 cc/mol) that the reference search reaches from
// below its first starts: 6.44223 MPa at 600 and 42.9030 MPa at 1000 MPa,
// integrated apart from the published reference at 500 MPa.
TEST(Belonoshko, ColdWaterHasItsReferenceState) {
    double x[10] = {1.0};
    double lnfug0[10] = {Ln_Fugacity_5kbar_Belonoshko(0, 400.0)};
    const struct { double PMPa, f; } states[] = {{600.0, 6.44222691}, {1000.0, 42.9029832}};
    for (const auto& s : states) {
        const double V = Volume_Belonoshko(16.0, x, 400.0, s.PMPa);
        ASSERT_GT(V, 0.0);
        EXPECT_EQ(Fugacity_Belonoshko(2, x, 400.0, s.PMPa, V, lnfug0), 0u);
        EXPECT_NEAR(H2O.Fugacity[2], s.f, 1e-7 * s.f) << s.PMPa;
    }
}

// A pure gas's fugacity integrated from its reference value at 500 MPa is
// ln f/f0 = (P V - P0 V0)/RT - integral of P dV/RT from V0 to V, here formed
// from the model's own pressure; the other gases get coefficient 1 and no
// fugacity.
struct Pure {
    const char* name;
    int gas;
    double TK, PMPa;
};
class BelonoshkoPure : public ::testing::TestWithParam<Pure> {};
TEST_P(BelonoshkoPure, FugacityIsTheIntegralOfTheModelsVolume) {
    const Pure& s = GetParam();
    double x[10] = {};
    x[s.gas] = 1.0;
    double lnfug0[10] = {};
    lnfug0[s.gas] = Ln_Fugacity_5kbar_Belonoshko(s.gas, s.TK);
    const double V = Volume_Belonoshko(30.0, x, s.TK, s.PMPa);
    const double V0 = Volume_Belonoshko(30.0, x, s.TK, 500.0);
    ASSERT_GT(V, 0.0);
    ASSERT_GT(V0, 0.0);
    const double RT = R * s.TK;
    const double work = Integrate([&](double v) { return Pressure_Belonoshko(x, s.TK, v); }, V0, V);
    const double lnf = lnfug0[s.gas] + (s.PMPa * V - 500.0 * V0) / RT - work / RT;
    Fugacity_Belonoshko(2, x, s.TK, s.PMPa, V, lnfug0);
    EXPECT_NEAR(std::log(record[s.gas]->Fugacity[2]), lnf, 1e-8);
    for (int i = 0; i < 10; i++)
        if (i != s.gas) {
            EXPECT_EQ(record[i]->Coefficient[2], 1.0);
            EXPECT_EQ(record[i]->Fugacity[2], 0.0);
        }
}
const Pure pures[] = {
    {"H2O_1000K_200MPa", 0, 1000.0, 200.0}, {"CO2_1200K_1000MPa", 1, 1200.0, 1000.0},
    {"CH4_800K_3000MPa", 2, 800.0, 3000.0}, {"H2_1500K_500MPa", 7, 1500.0, 500.0},
    {"O2_1000K_50MPa", 8, 1000.0, 50.0},    {"CO_900K_2000MPa", 9, 900.0, 2000.0},
};
INSTANTIATE_TEST_SUITE_P(Gases, BelonoshkoPure, ::testing::ValuesIn(pures),
                         [](const ::testing::TestParamInfo<Pure>& info) { return std::string(info.param.name); });

// In a mixture ln phi_i is the reference term plus the derivative by the
// amount of gas i of the integral of (P - nRT/V)/RT between the state's and
// the reference state's total volumes, less ln Z: formed here numerically
// from the model's pressure.
TEST(Belonoshko, MixtureFugacitiesAreDerivativesOfTheModelsPressureIntegral) {
    double x[10] = {0.4, 0.3, 0.1, 0, 0, 0, 0, 0.1, 0.05, 0.05};
    const double TK = 1100.0, P = 800.0;
    double lnfug0[10];
    for (int i = 0; i < 10; i++) lnfug0[i] = std::log(x[i]) + Ln_Fugacity_5kbar_Belonoshko(i, TK);
    const double V = Volume_Belonoshko(30.0, x, TK, P);
    double V0 = 0.0;
    for (int s = 26; s <= 50 && !(V0 > 0.0); s++) V0 = Volume_Belonoshko(s, x, TK, 500.0);
    ASSERT_GT(V, 0.0);
    ASSERT_GT(V0, 0.0);
    Fugacity_Belonoshko(1, x, TK, P, V, lnfug0);
    const double RT = R * TK;
    for (int i : {0, 1, 2, 7, 8, 9}) {
        const double dn = 1e-5;
        double g[2];
        for (int side = 0; side < 2; side++) {
            double m[10], y[10], N = 0.0;
            for (int j = 0; j < 10; j++) N += m[j] = x[j] + (j == i ? (side ? dn : -dn) : 0.0);
            for (int j = 0; j < 10; j++) y[j] = m[j] / N;
            g[side] = Integrate([&](double Vt) { return Pressure_Belonoshko(y, TK, Vt / N) - N * RT / Vt; }, V, V0) / RT;
        }
        const double Int0 = lnfug0[i] - std::log(500.0 * x[i]) + std::log(500.0 * V0 / RT);
        const double expected = Int0 + (g[1] - g[0]) / (2.0 * dn) - std::log(P * V / RT);
        EXPECT_NEAR(std::log(record[i]->Coefficient[1]), expected, 1e-6) << "gas " << i;
    }
}

}  // namespace
