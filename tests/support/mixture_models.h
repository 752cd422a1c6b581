// Test support for the mixture models: compositions over the ten gas codes, a
// set of fluids and states to sweep, and the residual Helmholtz energy of a
// model recovered from its pressure alone, so that fugacity coefficients can be
// checked against a numerical derivative that shares no code with the model.
#ifndef ROZIZI_TESTS_SUPPORT_MIXTURE_MODELS_H
#define ROZIZI_TESTS_SUPPORT_MIXTURE_MODELS_H

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Globals/NUMDEF.h"

namespace MixtureTest {

using Composition = std::array<double, 10>;

// Gas constant of the models, J/(mol K) = MPa cm3/(mol K).
const double R = 8.31451;

inline Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
inline const char* const names[10] = {"H2O", "CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO"};

// Fractions by gas code, all others 0.
inline Composition Mix(std::initializer_list<std::pair<int, double>> parts)
{
    Composition x{};
    for (const auto& p : parts) x[p.first] = p.second;
    return x;
}

struct Fluid { const char* name; Composition x; };
inline const std::vector<Fluid> fluids = {
    {"CO2", Mix({{1, 1.0}})},
    {"H2O", Mix({{0, 1.0}})},
    {"CO2-CH4", Mix({{1, 0.6}, {2, 0.4}})},
    {"H2O-CO2-CH4-N2", Mix({{0, 0.5}, {1, 0.3}, {2, 0.15}, {3, 0.05}})},
    {"all ten", Mix({{0, 0.1}, {1, 0.1}, {2, 0.1}, {3, 0.1}, {4, 0.1},
                     {5, 0.1}, {6, 0.1}, {7, 0.1}, {8, 0.1}, {9, 0.1}})},
};

struct State { double TK, PMPa; };
inline const State states[] = {{250.0, 2.0}, {298.15, 10.0}, {373.15, 50.0}, {600.0, 200.0}, {1000.0, 100.0}};

// Pressure (MPa) of the mole numbers or fractions `x` at TK (K) and molar volume Vcm (cm3/mol).
using PressureOf = std::function<double(double* x, double TK, double Vcm)>;

// Nodes and weights of 16-point Gauss-Legendre quadrature on [-1, 1].
struct Gauss {
    double x[16], w[16];
    Gauss()
    {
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
inline const Gauss gauss;

// Residual Helmholtz energy n A_res / (R T) of the mole numbers n in the total
// volume Vt, from the model's pressure alone:
//   A_res / (R T) per mole = integral from 0 to rho of (P / (rho' R T) - 1) / rho' d rho'.
inline double ResidualHelmholtz(const PressureOf& pressure, Composition n, double TK, double Vt)
{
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
            const double P = pressure(n.data(), TK, 1.0 / r);
            sum += 0.5 * h * gauss.w[g] * (P / (r * R * TK) - 1.0) / r;
        }
    }
    return total * sum;
}

// ln phi_i = d(n A_res / R T)/dn_i at constant T and total volume (fourth-order
// central difference), minus ln Z.
inline double LnPhiNumerical(const PressureOf& pressure, const Composition& x, int i, double TK, double Vcm)
{
    const double step = 1e-4;
    auto F = [&](double shift) {
        Composition n = x;
        n[i] += shift;
        return ResidualHelmholtz(pressure, n, TK, Vcm);
    };
    const double derivative =
        (8.0 * (F(step) - F(-step)) - (F(2.0 * step) - F(-2.0 * step))) / (12.0 * step);
    Composition y = x;
    const double Z = pressure(y.data(), TK, Vcm) * Vcm / (R * TK);
    return derivative - std::log(Z);
}

}  // namespace MixtureTest

#endif
