#include "Equation_of_state/CHUEH.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Globals/NUMDEF.h"

namespace {

using Composition = std::array<double, 10>;

const double R = 8.31451;
Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
const char* const names[10] = {"H2O", "CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO"};

Composition Mix(std::initializer_list<std::pair<int, double>> parts) {
    Composition x{};
    for (const auto& p : parts) x[p.first] = p.second;
    return x;
}

struct Fluid { const char* name; Composition x; };
const std::vector<Fluid> fluids = {
    {"CO2", Mix({{1, 1.0}})},
    {"H2O", Mix({{0, 1.0}})},
    {"CO2-CH4", Mix({{1, 0.6}, {2, 0.4}})},
    {"H2O-CO2-CH4-N2", Mix({{0, 0.5}, {1, 0.3}, {2, 0.15}, {3, 0.05}})},
    {"all ten", Mix({{0, 0.1}, {1, 0.1}, {2, 0.1}, {3, 0.1}, {4, 0.1},
                     {5, 0.1}, {6, 0.1}, {7, 0.1}, {8, 0.1}, {9, 0.1}})},
};

struct State { double TK, PMPa; };
const State states[] = {{250.0, 2.0}, {298.15, 10.0}, {373.15, 50.0}, {600.0, 200.0}, {1000.0, 100.0}};

// Nodes and weights of 16-point Gauss-Legendre quadrature on [-1, 1].
struct Gauss {
    double x[16], w[16];
    Gauss() {
        const int n = 16;
        const double pi = std::acos(-1.0);
        for (int i = 0; i < n; i++) {
            double z = std::cos(pi * (i + 0.75) / (n + 0.5)), dp = 0.0;
            for (int it = 0; it < 100; it++) {
                double p0 = 1.0, p1 = 0.0;
                for (int k = 1; k <= n; k++) {
                    const double p2 = p1;
                    p1 = p0;
                    p0 = ((2.0 * k - 1.0) * z * p1 - (k - 1.0) * p2) / k;
                }
                dp = n * (z * p0 - p1) / (z * z - 1.0);
                const double dz = p0 / dp;
                z -= dz;
                if (std::fabs(dz) < 1e-16) break;
            }
            x[i] = z;
            w[i] = 2.0 / ((1.0 - z * z) * dp * dp);
        }
    }
};
const Gauss gauss;

// Residual Helmholtz energy n A_res / (R T) of the mole numbers n in the total
// volume Vt, from the model's pressure alone:
//   A_res / (R T) per mole = integral from 0 to rho of (P / (rho' R T) - 1) / rho' d rho'.
double ResidualHelmholtz(Composition n, double TK, double Vt) {
    double total = 0.0;
    for (double ni : n) total += ni;
    const double rho = total / Vt;
    const int panels = 8;
    const double h = rho / panels;
    double sum = 0.0;
    for (int p = 0; p < panels; p++) {
        const double mid = (p + 0.5) * h;
        for (int g = 0; g < 16; g++) {
            const double r = mid + 0.5 * h * gauss.x[g];
            const double P = Pressure_Chueh(n.data(), TK, 1.0 / r);
            sum += 0.5 * h * gauss.w[g] * (P / (r * R * TK) - 1.0) / r;
        }
    }
    return total * sum;
}

// ln phi_i = d(n A_res / R T)/dn_i at constant T and total volume (fourth-order
// central difference), minus ln Z.
double LnPhiNumerical(const Composition& x, int i, double TK, double Vcm) {
    const double step = 1e-4;
    auto F = [&](double shift) {
        Composition n = x;
        n[i] += shift;
        return ResidualHelmholtz(n, TK, Vcm);
    };
    const double derivative =
        (8.0 * (F(step) - F(-step)) - (F(2.0 * step) - F(-2.0 * step))) / (12.0 * step);
    Composition y = x;
    const double Z = Pressure_Chueh(y.data(), TK, Vcm) * Vcm / (R * TK);
    return derivative - std::log(Z);
}

// Co-volume of the mixture: the largest volume at which the model still rejects
// the state (pressure 0), found by bisection.
double CoVolume(Composition x, double TK) {
    double low = 0.0, high = 1000.0;
    for (int it = 0; it < 200 && high - low > 1e-14 * high; it++) {
        const double mid = 0.5 * (low + high);
        if (Pressure_Chueh(x.data(), TK, mid) == 0.0) low = mid; else high = mid;
    }
    return low;
}

// Mixture attraction parameter recovered from the pressure at (TK, V).
double Attraction(Composition x, double TK, double V) {
    const double b = CoVolume(x, TK);
    return (R * TK / (V - b) - Pressure_Chueh(x.data(), TK, V)) * std::sqrt(TK) * V * (V + b);
}

TEST(ChuehPrausnitz, RootsSatisfyThePressureEquation) {
    for (const Fluid& f : fluids) {
        for (const State& s : states) {
            Composition x = f.x;
            for (int what : {2, 0}) {
                const double V = Volume_Chueh(what, x.data(), s.TK, s.PMPa);
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(s.TK) + " P=" +
                             std::to_string(s.PMPa) + " root " + std::to_string(what));
                if (what == 0 && V <= 0.0) continue;   // a root below the co-volume
                ASSERT_GT(V, 0.0);
                EXPECT_NEAR(Pressure_Chueh(x.data(), s.TK, V), s.PMPa, 1e-8 * s.PMPa);
            }
            EXPECT_GE(Volume_Chueh(2, x.data(), s.TK, s.PMPa), Volume_Chueh(0, x.data(), s.TK, s.PMPa));
        }
    }
}

TEST(ChuehPrausnitz, TemperatureSearchInvertsThePressure) {
    for (const Fluid& f : fluids) {
        for (double T0 : {220.0, 310.0, 480.0, 900.0}) {
            for (double V : {60.0, 150.0, 2000.0}) {
                Composition x = f.x;
                const double P = Pressure_Chueh(x.data(), T0, V);
                if (P <= 0.0) continue;
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(T0) + " V=" + std::to_string(V));
                EXPECT_NEAR(Temperature_Chueh(1000.0, x.data(), P, V), T0, 1e-7 * T0);
            }
        }
    }
}

TEST(ChuehPrausnitz, FugacityCoefficientsFollowTheResidualHelmholtzEnergy) {
    for (const Fluid& f : fluids) {
        for (const State& s : states) {
            for (int what : {2, 0}) {
                Composition x = f.x;
                const double V = Volume_Chueh(what, x.data(), s.TK, s.PMPa);
                const double P = Pressure_Chueh(x.data(), s.TK, V);
                if (P <= 0.0) continue;
                Fugacity_Chueh(2, x.data(), s.TK, P, V);
                for (int i = 0; i < 10; i++) {
                    SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(s.TK) + " V=" +
                                 std::to_string(V) + " gas " + names[i]);
                    const double phi = gases[i]->Coefficient[2];
                    EXPECT_NEAR(std::log(phi), LnPhiNumerical(x, i, s.TK, V), 1e-6);
                    EXPECT_DOUBLE_EQ(gases[i]->Fugacity[2], phi * x[i] * P);
                }
            }
        }
    }
}

TEST(ChuehPrausnitz, FugacityCoefficientsTendToOneAtLowPressure) {
    for (const Fluid& f : fluids) {
        for (double T : {300.0, 700.0}) {
            Composition x = f.x;
            const double P = 1e-4;
            const double V = Volume_Chueh(2, x.data(), T, P);
            Fugacity_Chueh(1, x.data(), T, P, V);
            for (int i = 0; i < 10; i++) EXPECT_NEAR(gases[i]->Coefficient[1], 1.0, 1e-3) << names[i];
        }
    }
}

// CO2 gas at 25 C and 1 MPa has about 2350 cc/mol (second virial coefficient
// near -125 cc/mol); H2 at 25 C and 10 MPa about 262 cc/mol (Z near 1.06).
TEST(ChuehPrausnitz, GasVolumesAreRealistic) {
    Composition co2 = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Chueh(2, co2.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
    Composition h2 = Mix({{7, 1.0}});
    EXPECT_NEAR(Volume_Chueh(2, h2.data(), 298.15, 10.0), 262.0, 0.02 * 262.0);
}

// Published constants of the model: co-volume factors R Omega_b, attraction
// factors Omega_a, critical temperatures and volumes, acentric factors.
const double OmegaRK_b = (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0;
const double OmegaRK_a = 1.0 / (9.0 * (std::pow(2.0, 1.0 / 3.0) - 1.0));
const double Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4, 373.2, 405.6, 43.6, 154.6, 132.9};
const double Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88, 8.94, 11.28, 2.046765, 5.05, 3.5};
const double Vc[10] = {56.0, 94.0, 99.0, 89.5, 148.0, 98.5, 72.5, 0.291 * R * 43.6 / 2.046765, 73.4, 93.1};
const double w[10] = {0.344, 0.225, 0.008, 0.04, 0.105, 0.1, 0.25, 0.0, 0.021, 0.049};
const double Omega_b[10] = {OmegaRK_b, 0.0911, 0.0867, 0.087, 0.088, 0.0882, OmegaRK_b, 0.0867, OmegaRK_b, OmegaRK_b};
const double Omega_a[10] = {OmegaRK_a, 0.447, 0.4278, 0.429, 0.434, 0.434, OmegaRK_a, 0.4278, OmegaRK_a, OmegaRK_a};

// Quantum correction of the H2 critical constants for the mean inverse molar
// mass inverseM: Tc / (1 + 21.8 inverseM / T), Pc / (1 + 44.2 inverseM / T).
double TcFactor(double inverseM, double T) { return 1.0 / (1.0 + 21.8 * inverseM / T); }
double PcFactor(double inverseM, double T) { return 1.0 / (1.0 + 44.2 * inverseM / T); }

TEST(ChuehPrausnitz, CoVolumesOfThePureGases) {
    for (double T : {60.0, 300.0, 1000.0}) {
        for (int i = 0; i < 10; i++) {
            Composition x{};
            x[i] = 1.0;
            double expected = R * Omega_b[i] * Tc[i] / Pc[i];
            if (i == 7) expected *= TcFactor(1.0 / H2.Mole_Weight, T) / PcFactor(1.0 / H2.Mole_Weight, T);
            EXPECT_NEAR(CoVolume(x, T), expected, 1e-6 * expected) << names[i] << " at " << T;
        }
    }
    // The quantum correction swells H2 and fades as the temperature rises.
    Composition h2 = Mix({{7, 1.0}});
    const double limit = R * 0.0867 * 43.6 / 2.046765;
    EXPECT_GT(CoVolume(h2, 100.0), CoVolume(h2, 1000.0));
    EXPECT_GT(CoVolume(h2, 1000.0), limit);
}

// a_ij = (Omega_a,i + Omega_a,j)/2 R^2 Tc_ij^2.5 / Pc_ij with
// Tc_ij = sqrt(Tc_i Tc_j)(1 - k_ij), Vc_ij = ((Vc_i^1/3 + Vc_j^1/3)/2)^3,
// Zc_ij = 0.291 - 0.08 (w_i + w_j)/2, Pc_ij = Zc_ij R Tc_ij / Vc_ij; pairs with
// H2 take the quantum correction with the mean inverse molar mass.
TEST(ChuehPrausnitz, AttractionFollowsTheCombiningRules) {
    double k[10][10] = {};
    const struct { int i, j; double k; } pairs[] = {
        {1, 2, 0.05}, {1, 4, 0.08}, {1, 5, 0.08}, {2, 3, 0.03}, {2, 4, 0.01},
        {2, 5, 0.05}, {2, 7, 0.03}, {3, 4, 0.05}, {4, 5, 0.06}};
    for (const auto& p : pairs) k[p.i][p.j] = k[p.j][p.i] = p.k;
    auto expected = [&](int i, int j, double T) {
        const double cube = (std::cbrt(Vc[i]) + std::cbrt(Vc[j])) / 2.0;
        double Tcij = std::sqrt(Tc[i] * Tc[j]) * (1.0 - k[i][j]);
        double Pcij = (0.291 - 0.04 * (w[i] + w[j])) * R * Tcij / (cube * cube * cube);
        if (i == 7 || j == 7) {
            const double inverseM = (1.0 / gases[i]->Mole_Weight + 1.0 / gases[j]->Mole_Weight) / 2.0;
            Tcij *= TcFactor(inverseM, T);
            Pcij *= PcFactor(inverseM, T);
        }
        return (Omega_a[i] + Omega_a[j]) / 2.0 * R * R * std::pow(Tcij, 2.5) / Pcij;
    };
    for (double T : {150.0, 500.0}) {
        const double V = 400.0;
        for (int i = 0; i < 10; i++) {
            Composition xi{};
            xi[i] = 1.0;
            const double ai = Attraction(xi, T, V);
            EXPECT_NEAR(ai, expected(i, i, T), 1e-8 * ai) << names[i] << " at " << T;
            for (int j = i + 1; j < 10; j++) {
                Composition xj{}, xij{};
                xj[j] = 1.0;
                xij[i] = 0.5;
                xij[j] = 0.5;
                const double aij = 2.0 * Attraction(xij, T, V) - 0.5 * (ai + Attraction(xj, T, V));
                EXPECT_NEAR(aij, expected(i, j, T), 1e-7 * ai) << names[i] << "-" << names[j] << " at " << T;
            }
        }
    }
}

TEST(ChuehPrausnitz, DoubledFractionsGiveTheNormalisedResults) {
    Composition x = Mix({{1, 0.6}, {2, 0.3}, {3, 0.1}});
    Composition twice = Mix({{1, 1.2}, {2, 0.6}, {3, 0.2}});
    const double T = 280.0, P = 8.0;
    EXPECT_DOUBLE_EQ(Volume_Chueh(2, twice.data(), T, P), Volume_Chueh(2, x.data(), T, P));
    EXPECT_DOUBLE_EQ(Volume_Chueh(0, twice.data(), T, P), Volume_Chueh(0, x.data(), T, P));
    const double V = Volume_Chueh(2, x.data(), T, P);
    EXPECT_DOUBLE_EQ(Pressure_Chueh(twice.data(), T, V), Pressure_Chueh(x.data(), T, V));
    EXPECT_DOUBLE_EQ(Temperature_Chueh(1000.0, twice.data(), P, V), Temperature_Chueh(1000.0, x.data(), P, V));
    Fugacity_Chueh(1, x.data(), T, P, V);
    Fugacity_Chueh(2, twice.data(), T, P, V);
    for (int i = 0; i < 10; i++) {
        EXPECT_DOUBLE_EQ(gases[i]->Coefficient[2], gases[i]->Coefficient[1]) << names[i];
        EXPECT_DOUBLE_EQ(gases[i]->Fugacity[2], gases[i]->Fugacity[1]) << names[i];
    }
    EXPECT_DOUBLE_EQ(CO2.Fugacity[2], CO2.Coefficient[2] * 0.6 * P);
    EXPECT_EQ(twice[1], 1.2);   // the caller's array is left alone
}

TEST(ChuehPrausnitz, EmptyCompositionIsAnIdealGas) {
    Composition x{};
    EXPECT_DOUBLE_EQ(Pressure_Chueh(x.data(), 300.0, 1000.0), R * 300.0 / 1000.0);
    for (int i = 0; i < 10; i++) {
        gases[i]->Coefficient[1] = 7.0;
        gases[i]->Fugacity[1] = 7.0;
    }
    Fugacity_Chueh(1, x.data(), 300.0, 2.4942, 1000.0);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(gases[i]->Coefficient[1], 1.0);
        EXPECT_EQ(gases[i]->Fugacity[1], 0.0);
    }
}

TEST(ChuehPrausnitz, InvalidStatesGiveZero) {
    Composition x = Mix({{1, 1.0}});
    const double b = 0.7574518610000001 * 304.2 / 7.38;
    EXPECT_EQ(Pressure_Chueh(x.data(), 300.0, b), 0.0);
    EXPECT_EQ(Pressure_Chueh(x.data(), 300.0, 0.5 * b), 0.0);
    EXPECT_GT(Pressure_Chueh(x.data(), 300.0, 1.001 * b), 0.0);
    EXPECT_EQ(Pressure_Chueh(x.data(), 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Chueh(x.data(), -10.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Chueh(2, x.data(), 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Chueh(0, x.data(), 300.0, 0.0), 0.0);
    EXPECT_EQ(Volume_Chueh(2, x.data(), 300.0, -1.0), 0.0);
    // No temperature gives 10 MPa at a volume below the co-volume.
    EXPECT_EQ(Temperature_Chueh(1000.0, x.data(), 10.0, 0.5 * b), 0.0);
    // Start values that the 50 K steps cannot move end the search too.
    EXPECT_EQ(Temperature_Chueh(1e300, x.data(), 10.0, 100.0), 0.0);
    EXPECT_EQ(Temperature_Chueh(INFINITY, x.data(), 10.0, 100.0), 0.0);
    EXPECT_EQ(Temperature_Chueh(NAN, x.data(), 10.0, 100.0), 0.0);
    for (const State& bad : {State{300.0, 0.0}, State{0.0, 10.0}}) {
        CO2.Coefficient[2] = 7.0;
        CO2.Fugacity[2] = 7.0;
        Fugacity_Chueh(2, x.data(), bad.TK, bad.PMPa, 100.0);
        EXPECT_EQ(CO2.Coefficient[2], 1.0);
        EXPECT_EQ(CO2.Fugacity[2], 0.0);
    }
    Fugacity_Chueh(2, x.data(), 300.0, 10.0, b);
    EXPECT_EQ(CO2.Coefficient[2], 1.0);
    EXPECT_EQ(CO2.Fugacity[2], 0.0);
}

TEST(ChuehPrausnitz, CriticalConstantsAreReloadedOnEveryCall) {
    Composition x = Mix({{0, 1.0}});
    H2O.Tcrit = 647.096;
    H2O.Pcrit = 22.064;
    const double P = Pressure_Chueh(x.data(), 500.0, 1000.0);
    EXPECT_EQ(H2O.Tcrit, 647.3);
    EXPECT_EQ(H2O.Pcrit, 22.05);
    H2O.Tcrit = 647.096;
    EXPECT_EQ(Pressure_Chueh(x.data(), 500.0, 1000.0), P);
    H2O.Tcrit = 647.096;
    Volume_Chueh(2, x.data(), 0.0, 10.0);   // rejected before any constant is needed
    EXPECT_EQ(H2O.Tcrit, 647.096);
    Volume_Chueh(2, x.data(), 500.0, 10.0);
    EXPECT_EQ(H2O.Tcrit, 647.3);
}

}  // namespace
