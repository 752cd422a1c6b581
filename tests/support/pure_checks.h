// Test support for pure-fluid equations of state: the saturation pressure by
// equal Gibbs energies, G = A + P V, from the equation's pressure and Helmholtz
// energy alone, with both phase volumes from a scan of the isotherm from its
// ends (independent of the models' fugacity functions, of the pure-fluid
// frame's root search and of the equilibrium engine); the identities between
// the caloric functions and their derivatives; and the pressure derivative of
// ln f, which thermodynamics fixes at V / (R T).
#ifndef ROZIZI_TESTS_SUPPORT_PURE_CHECKS_H
#define ROZIZI_TESTS_SUPPORT_PURE_CHECKS_H

#include <gtest/gtest.h>

#include <cmath>

#include "Globals/NUMDEF.h"

using StateFunction = double (*)(double TK, double Vcm);

// The first volume where pressure(T, V) crosses P, scanning from `from` towards
// `to` in steps of half a percent, then bisected; 0.0 where there is none.
inline double IsothermRoot(StateFunction pressure, double T, double P, double from, double to)
{
    const double ratio = to > from ? 1.005 : 1.0 / 1.005;
    double a = from, fa = pressure(T, a) - P;
    double b = a * ratio;
    for (int step = 0; step < 10000 && (to > from ? b < to : b > to); ++step, b *= ratio) {
        const double fb = pressure(T, b) - P;
        if ((fa < 0.0) != (fb < 0.0)) {
            for (int i = 0; i < 100; ++i) {
                const double m = 0.5 * (a + b), fm = pressure(T, m) - P;
                if ((fa < 0.0) == (fm < 0.0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            return 0.5 * (a + b);
        }
        a = b;
        fa = fb;
    }
    return 0.0;
}

// The liquid: the first root from `liquidFrom` up to `liquidTo`; the vapour: the
// first root from 100 R T / P (R in J/(mol K)) down to `vapourTo`.
struct Isotherm {
    StateFunction pressure, helmholtz;
    double R, liquidFrom, liquidTo, vapourTo;

    double Liquid(double T, double P) const { return IsothermRoot(pressure, T, P, liquidFrom, liquidTo); }
    double Vapour(double T, double P) const
    {
        return IsothermRoot(pressure, T, P, 100.0 * R * T / P, vapourTo);
    }
    // The pressure of equal Gibbs energies of the two, bisected within [lo, hi],
    // where both phases must exist.
    double EqualGibbsPressure(double T, double lo, double hi) const
    {
        auto dG = [&](double P) {
            const double VL = Liquid(T, P), VV = Vapour(T, P);
            return helmholtz(T, VL) + P * VL - helmholtz(T, VV) - P * VV;
        };
        double flo = dG(lo);
        for (int i = 0; i < 60; ++i) {
            const double m = 0.5 * (lo + hi), fm = dG(m);
            if ((fm < 0.0) == (flo < 0.0)) {
                lo = m;
                flo = fm;
            } else {
                hi = m;
            }
        }
        return 0.5 * (lo + hi);
    }
};

// Central differences by temperature (0.001 K) and by molar volume (1e-5 V).
inline double DerivativeT(StateFunction f, double T, double V)
{
    const double h = 1e-3;
    return (f(T + h, V) - f(T - h, V)) / (2.0 * h);
}
inline double DerivativeV(StateFunction f, double T, double V)
{
    const double h = 1e-5 * V;
    return (f(T, V + h) - f(T, V - h)) / (2.0 * h);
}

// The caloric functions of an equation at (TK, Vcm) and its gas constant.
struct Caloric {
    StateFunction helmholtz, entropy, energy, enthalpy, gibbs, pressure, cv, cp;
    double R;
};

// At (T, V): U = A + T S, H = U + P V, G = A + P V, G = H - T S to rounding;
// P = -dA/dV, S = -dA/dT, Cv = T dS/dT and Cp = Cv - T (dP/dT)^2 / (dP/dV)
// against central differences.
inline void ExpectCaloricIdentities(const Caloric& m, double T, double V)
{
    const double A = m.helmholtz(T, V), S = m.entropy(T, V), U = m.energy(T, V);
    const double H = m.enthalpy(T, V), G = m.gibbs(T, V), P = m.pressure(T, V);
    const double scale = std::fabs(A) + std::fabs(P * V) + 1.0;
    EXPECT_NEAR(U, A + T * S, 1e-9 * scale) << T << " " << V;
    EXPECT_NEAR(H, U + P * V, 1e-9 * scale) << T << " " << V;
    EXPECT_NEAR(G, A + P * V, 1e-9 * scale) << T << " " << V;
    EXPECT_NEAR(G, H - T * S, 1e-9 * scale) << T << " " << V;
    EXPECT_NEAR(P, -DerivativeV(m.helmholtz, T, V), 1e-6 * (std::fabs(P) + m.R * T / V)) << T << " " << V;
    EXPECT_NEAR(S, -DerivativeT(m.helmholtz, T, V), 1e-5 * (std::fabs(S) + 1.0)) << T << " " << V;
    const double Cv = m.cv(T, V);
    EXPECT_NEAR(Cv, T * DerivativeT(m.entropy, T, V), 1e-5 * std::fabs(Cv)) << T << " " << V;
    const double dPdT = DerivativeT(m.pressure, T, V), dPdV = DerivativeV(m.pressure, T, V);
    const double Cp = Cv - T * dPdT * dPdT / dPdV;
    EXPECT_NEAR(m.cp(T, V), Cp, 1e-5 * std::fabs(Cp)) << T << " " << V;
}

// d ln f / dP at constant T by central differences over 1e-4 P: f at slot 0 of
// `record` from the model's `fugacity` function, on the volume that `volume`
// finds from the start `first`.
inline double LnFugacitySlope(double (*volume)(double, double, double),
                              void (*fugacity)(int, double, double, double), const Gas& record,
                              double T, double P, double first)
{
    auto lnF = [&](double p) {
        fugacity(0, T, p, volume(first, T, p));
        return std::log(record.Fugacity[0]);
    };
    const double h = 1e-4 * P;
    return (lnF(P + h) - lnF(P - h)) / (2.0 * h);
}

#endif
