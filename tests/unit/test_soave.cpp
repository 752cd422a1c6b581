#include "Equation_of_state/SOAVE.h"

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
            const double P = Pressure_Soave(n.data(), TK, 1.0 / r);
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
    const double Z = Pressure_Soave(y.data(), TK, Vcm) * Vcm / (R * TK);
    return derivative - std::log(Z);
}

// Co-volume of a pure gas from its critical constants.
// 2^(1/3) - 1: the critical conditions of the Soave cubic give
// Omega_a = 1 / (9 (2^(1/3) - 1)) and Omega_b = (2^(1/3) - 1) / 3.
const double c = std::pow(2.0, 1.0 / 3.0) - 1.0;
double CoVolume(double Tc, double Pc) { return R * (c / 3.0) * Tc / Pc; }
double Denominator(double V, double b) { return V * (V + b); }

TEST(Soave, RootsSatisfyThePressureEquation) {
    for (const Fluid& f : fluids) {
        for (const State& s : states) {
            Composition x = f.x;
            for (int what : {2, 0}) {
                const double V = Volume_Soave(what, x.data(), s.TK, s.PMPa);
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(s.TK) + " P=" +
                             std::to_string(s.PMPa) + " root " + std::to_string(what));
                if (what == 0 && V <= 0.0) continue;   // a root below the co-volume
                ASSERT_GT(V, 0.0);
                EXPECT_NEAR(Pressure_Soave(x.data(), s.TK, V), s.PMPa, 1e-8 * s.PMPa);
            }
            EXPECT_GE(Volume_Soave(2, x.data(), s.TK, s.PMPa), Volume_Soave(0, x.data(), s.TK, s.PMPa));
        }
    }
}

TEST(Soave, TemperatureSearchInvertsThePressure) {
    for (const Fluid& f : fluids) {
        for (double T0 : {220.0, 310.0, 480.0, 900.0}) {
            for (double V : {60.0, 150.0, 2000.0}) {
                Composition x = f.x;
                const double P = Pressure_Soave(x.data(), T0, V);
                if (P <= 0.0) continue;
                SCOPED_TRACE(std::string(f.name) + " T=" + std::to_string(T0) + " V=" + std::to_string(V));
                EXPECT_NEAR(Temperature_Soave(1000.0, x.data(), P, V), T0, 1e-7 * T0);
            }
        }
    }
}

TEST(Soave, FugacityCoefficientsFollowTheResidualHelmholtzEnergy) {
    for (const Fluid& f : fluids) {
        for (const State& s : states) {
            for (int what : {2, 0}) {
                Composition x = f.x;
                const double V = Volume_Soave(what, x.data(), s.TK, s.PMPa);
                const double P = Pressure_Soave(x.data(), s.TK, V);
                if (P <= 0.0) continue;
                Fugacity_Soave(2, x.data(), s.TK, P, V);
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

TEST(Soave, FugacityCoefficientsTendToOneAtLowPressure) {
    for (const Fluid& f : fluids) {
        for (double T : {300.0, 700.0}) {
            Composition x = f.x;
            const double P = 1e-4;
            const double V = Volume_Soave(2, x.data(), T, P);
            Fugacity_Soave(1, x.data(), T, P, V);
            for (int i = 0; i < 10; i++) EXPECT_NEAR(gases[i]->Coefficient[1], 1.0, 1e-3) << names[i];
        }
    }
}

// CO2 gas at 25 C and 1 MPa has about 2350 cc/mol (second virial coefficient
// near -125 cc/mol).
TEST(Soave, CarbonDioxideGasVolumeIsRealistic) {
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Volume_Soave(2, x.data(), 298.15, 1.0), 2350.0, 0.01 * 2350.0);
}

// Pure-gas pressures on the published slope m = 0.48 + 1.574 w - 0.176 w^2.
TEST(Soave, PureGasesUseTheirCriticalConstants) {
    struct Pure { int code; double Tc, Pc, w; };
    const Pure table[] = {{0, 647.3, 22.05, 0.344}, {1, 304.2, 7.38, 0.225}, {2, 190.6, 4.6, 0.008},
                          {3, 126.2, 3.37, 0.04},   {4, 305.4, 4.88, 0.098}, {5, 373.2, 8.94, 0.1},
                          {6, 405.6, 11.28, 0.25},  {7, 33.2, 1.3, -0.22},   {8, 154.6, 5.05, 0.021},
                          {9, 132.9, 3.5, 0.049}};
    for (const Pure& g : table) {
        for (double T : {g.Tc, 450.0}) {
            Composition x{};
            x[g.code] = 1.0;
            const double m = 0.48 + 1.574 * g.w - 0.176 * g.w * g.w;
            const double alpha = 1.0 + m * (1.0 - std::sqrt(T / g.Tc));
            const double a = 1.0 / (9.0 * c) * R * R * g.Tc * g.Tc / g.Pc * alpha * alpha;
            const double b = CoVolume(g.Tc, g.Pc);
            const double V = 3.0 * b;
            EXPECT_NEAR(Pressure_Soave(x.data(), T, V), R * T / (V - b) - a / Denominator(V, b),
                        1e-10 * R * T / V)
                << names[g.code] << " at " << T;
        }
    }
}

// The binary coefficient of every pair, recovered from the pressures of the two
// pure gases and of their equimolar mixture at one temperature and volume.
TEST(Soave, BinaryInteractionCoefficients) {
    const double Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4, 373.2, 405.6, 33.2, 154.6, 132.9};
    const double Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88, 8.94, 11.28, 1.3, 5.05, 3.5};
    double kexpected[10][10] = {};
    const struct { int i, j; double k; } pairs[] = {
        {1, 2, 0.1}, {1, 3, -0.035}, {2, 3, 0.03}};
    for (const auto& p : pairs) kexpected[p.i][p.j] = kexpected[p.j][p.i] = p.k;
    const double T = 400.0, V = 300.0;
    auto attraction = [&](Composition x, double b) {
        return (R * T / (V - b) - Pressure_Soave(x.data(), T, V)) * Denominator(V, b);
    };
    for (int i = 0; i < 10; i++) {
        for (int j = i + 1; j < 10; j++) {
            const double bi = CoVolume(Tc[i], Pc[i]), bj = CoVolume(Tc[j], Pc[j]);
            Composition xi{}, xj{}, xij{};
            xi[i] = 1.0;
            xj[j] = 1.0;
            xij[i] = 0.5;
            xij[j] = 0.5;
            const double ai = attraction(xi, bi), aj = attraction(xj, bj);
            const double am = attraction(xij, 0.5 * bi + 0.5 * bj);
            const double aij = 2.0 * am - 0.5 * (ai + aj);
            EXPECT_NEAR(1.0 - aij / std::sqrt(ai * aj), kexpected[i][j], 1e-9)
                << names[i] << "-" << names[j];
        }
    }
}

// At its critical temperature a pure gas has alpha = 1, and the isotherm has
// its inflection with zero slope at Vc = R Tc / (3 Pc), where P = Pc.
TEST(Soave, PureGasesHaveTheirCriticalPoint) {
    const struct { int code; double Tc, Pc; } table[] = {
        {0, 647.3, 22.05}, {1, 304.2, 7.38}, {2, 190.6, 4.6}, {3, 126.2, 3.37}, {4, 305.4, 4.88},
        {5, 373.2, 8.94}, {6, 405.6, 11.28}, {7, 33.2, 1.3}, {8, 154.6, 5.05}, {9, 132.9, 3.5}};
    for (const auto& g : table) {
        Composition x{};
        x[g.code] = 1.0;
        const double Vc = R * g.Tc / (3.0 * g.Pc), h = 1e-4 * Vc;
        const double P0 = Pressure_Soave(x.data(), g.Tc, Vc);
        const double Pu = Pressure_Soave(x.data(), g.Tc, Vc + h);
        const double Pd = Pressure_Soave(x.data(), g.Tc, Vc - h);
        EXPECT_NEAR(P0, g.Pc, 1e-9 * g.Pc) << names[g.code];
        EXPECT_NEAR((Pu - Pd) / (2.0 * h) * Vc / g.Pc, 0.0, 1e-6) << names[g.code];
        EXPECT_NEAR((Pu - 2.0 * P0 + Pd) / (h * h) * Vc * Vc / g.Pc, 0.0, 1e-4) << names[g.code];
    }
}

// The mixing functions that other models call use the fractions as given and
// are the parameters of the pressure equation.
TEST(Soave, MixingFunctionsGiveThePressureEquationParameters) {
    Composition x = Mix({{1, 0.5}, {2, 0.3}, {3, 0.2}});
    Composition twice = Mix({{1, 1.0}, {2, 0.6}, {3, 0.4}});
    const double T = 320.0, V = 150.0;
    CO2.Tcrit = 1.0;
    const double b = Soave::Bmix(x.data());
    EXPECT_EQ(CO2.Tcrit, 304.2);
    CO2.Tcrit = 1.0;
    const double a = Soave::Amix(x.data(), T);
    EXPECT_EQ(CO2.Tcrit, 304.2);
    EXPECT_NEAR(Pressure_Soave(x.data(), T, V), R * T / (V - b) - a / (V * (V + b)), 1e-12 * R * T / V);
    EXPECT_DOUBLE_EQ(Soave::Bmix(twice.data()), 2.0 * b);
    EXPECT_DOUBLE_EQ(Soave::Amix(twice.data(), T), 4.0 * a);
}

TEST(Soave, DoubledFractionsGiveTheNormalisedResults) {
    Composition x = Mix({{1, 0.6}, {2, 0.3}, {3, 0.1}});
    Composition twice = Mix({{1, 1.2}, {2, 0.6}, {3, 0.2}});
    const double T = 280.0, P = 8.0;
    EXPECT_DOUBLE_EQ(Volume_Soave(2, twice.data(), T, P), Volume_Soave(2, x.data(), T, P));
    EXPECT_DOUBLE_EQ(Volume_Soave(0, twice.data(), T, P), Volume_Soave(0, x.data(), T, P));
    const double V = Volume_Soave(2, x.data(), T, P);
    EXPECT_DOUBLE_EQ(Pressure_Soave(twice.data(), T, V), Pressure_Soave(x.data(), T, V));
    EXPECT_DOUBLE_EQ(Temperature_Soave(1000.0, twice.data(), P, V), Temperature_Soave(1000.0, x.data(), P, V));
    Fugacity_Soave(1, x.data(), T, P, V);
    Fugacity_Soave(2, twice.data(), T, P, V);
    for (int i = 0; i < 10; i++) {
        EXPECT_DOUBLE_EQ(gases[i]->Coefficient[2], gases[i]->Coefficient[1]) << names[i];
        EXPECT_DOUBLE_EQ(gases[i]->Fugacity[2], gases[i]->Fugacity[1]) << names[i];
    }
    EXPECT_DOUBLE_EQ(CO2.Fugacity[2], CO2.Coefficient[2] * 0.6 * P);
    EXPECT_EQ(twice[1], 1.2);   // the caller's array is left alone
}

TEST(Soave, EmptyCompositionIsAnIdealGas) {
    Composition x{};
    EXPECT_DOUBLE_EQ(Pressure_Soave(x.data(), 300.0, 1000.0), R * 300.0 / 1000.0);
    for (int i = 0; i < 10; i++) {
        gases[i]->Coefficient[1] = 7.0;
        gases[i]->Fugacity[1] = 7.0;
    }
    Fugacity_Soave(1, x.data(), 300.0, 2.4942, 1000.0);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(gases[i]->Coefficient[1], 1.0);
        EXPECT_EQ(gases[i]->Fugacity[1], 0.0);
    }
}

TEST(Soave, InvalidStatesGiveZero) {
    Composition x = Mix({{1, 1.0}});
    const double b = CoVolume(304.2, 7.38);
    EXPECT_EQ(Pressure_Soave(x.data(), 300.0, b), 0.0);
    EXPECT_EQ(Pressure_Soave(x.data(), 300.0, 0.5 * b), 0.0);
    EXPECT_GT(Pressure_Soave(x.data(), 300.0, 1.001 * b), 0.0);
    EXPECT_EQ(Pressure_Soave(x.data(), 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Soave(x.data(), -10.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Soave(2, x.data(), 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Soave(0, x.data(), 300.0, 0.0), 0.0);
    EXPECT_EQ(Volume_Soave(2, x.data(), 300.0, -1.0), 0.0);
    // No temperature gives 10 MPa at a volume below the co-volume.
    EXPECT_EQ(Temperature_Soave(1000.0, x.data(), 10.0, 0.5 * b), 0.0);
    // Start values that the 50 K steps cannot move end the search too.
    EXPECT_EQ(Temperature_Soave(1e300, x.data(), 10.0, 100.0), 0.0);
    EXPECT_EQ(Temperature_Soave(INFINITY, x.data(), 10.0, 100.0), 0.0);
    EXPECT_EQ(Temperature_Soave(NAN, x.data(), 10.0, 100.0), 0.0);
    for (const State& bad : {State{300.0, 0.0}, State{0.0, 10.0}}) {
        CO2.Coefficient[2] = 7.0;
        CO2.Fugacity[2] = 7.0;
        Fugacity_Soave(2, x.data(), bad.TK, bad.PMPa, 100.0);
        EXPECT_EQ(CO2.Coefficient[2], 1.0);
        EXPECT_EQ(CO2.Fugacity[2], 0.0);
    }
    Fugacity_Soave(2, x.data(), 300.0, 10.0, b);
    EXPECT_EQ(CO2.Coefficient[2], 1.0);
    EXPECT_EQ(CO2.Fugacity[2], 0.0);
}

TEST(Soave, CriticalConstantsAreReloadedOnEveryCall) {
    Composition x = Mix({{0, 1.0}});
    H2O.Tcrit = 647.096;
    H2O.Pcrit = 22.064;
    const double P = Pressure_Soave(x.data(), 500.0, 1000.0);
    EXPECT_EQ(H2O.Tcrit, 647.3);
    EXPECT_EQ(H2O.Pcrit, 22.05);
    H2O.Tcrit = 647.096;
    EXPECT_EQ(Pressure_Soave(x.data(), 500.0, 1000.0), P);
    H2O.Tcrit = 647.096;
    Volume_Soave(2, x.data(), 0.0, 10.0);   // rejected before any constant is needed
    EXPECT_EQ(H2O.Tcrit, 647.096);
    Volume_Soave(2, x.data(), 500.0, 10.0);
    EXPECT_EQ(H2O.Tcrit, 647.3);
}

}  // namespace
