// Test support for the liquid-vapour engine: an independent successive
// substitution on a model's own fugacity function. At a temperature the
// incipient phase w and the pressure are renewed from the fugacity coefficients
// that the model stores (w = K z / sum K z, P <- P sum K z at a bubble point;
// w = (z / K) / sum z / K, P <- P / sum z / K at a dew point) until the sum is
// 1; the temperature at a given pressure is found by stepping that curve from
// the first temperature in steps of 1 K until the pressure is crossed, then
// bisecting. It shares no code with the engine.
#ifndef ROZIZI_TESTS_SUPPORT_LV_SUBSTITUTION_H
#define ROZIZI_TESTS_SUPPORT_LV_SUBSTITUTION_H

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Equation_of_state/REID.h"
#include "Globals/NUMDEF.h"
#include "Thermodynamic_model/LVEQUIL.h"
#include "tests/support/mixture_models.h"

namespace LvSubstitution {

using MixtureTest::Composition;

inline constexpr int kLiquid = 2;
inline constexpr int kVapour = 1;
inline const double kNoSalt[5] = {0.0};

struct Model {
    const char* name;
    Fugacity_Function func;
    int EoS;
};

// One point of the bubble (dew) curve by successive substitution.
struct Point {
    bool found = false;
    double P = 0.0;
    double K[10] = {0.0};
};

// Near a critical point the substitution contracts slowly: `iterations` bounds it.
inline Point Substitute(const Model& m, const Composition& z, bool dew, double T, double Pstart, const double* Kstart,
                        int iterations = 2000)
{
    Point p;
    double K[10], w[10] = {0.0}, zz[10], salt[5] = {0.0};
    for (int i = 0; i < 10; ++i) {
        K[i] = Kstart[i];
        zz[i] = z[i];
    }
    double P = Pstart;
    for (int it = 0; it < iterations; ++it) {
        double S = 0.0;
        for (int i = 0; i < 10; ++i) {
            w[i] = z[i] > 0.0 ? (dew ? z[i] / K[i] : z[i] * K[i]) : 0.0;
            S += w[i];
        }
        if (!(S > 0.0) || !std::isfinite(S)) return p;
        for (double& v : w) v /= S;
        if (it > 0) {
            const double next = dew ? P / S : P * S;
            if (std::fabs(S - 1.0) < 1e-12) {
                p.found = true;
                p.P = P;
                for (int i = 0; i < 10; ++i) p.K[i] = K[i];
                return p;
            }
            P = next;
        }
        if (!(P > 0.0 && P < 1e4)) return p;
        const double VL = m.func(m.EoS, kLiquid, dew ? w : zz, salt, T, P);
        const double VV = m.func(m.EoS, kVapour, dew ? zz : w, salt, T, P);
        if (!(VL > 0.0 && VV > 0.0)) return p;
        bool same = std::fabs(VL - VV) <= 0.01 * VV;
        for (int i = 0; i < 10; ++i) {
            K[i] = MixtureTest::gases[i]->Coefficient[kLiquid] / MixtureTest::gases[i]->Coefficient[kVapour];
            if (z[i] > 0.0 && std::fabs(w[i] - z[i]) > 1e-4) same = false;
        }
        if (same) return p;   // the trivial solution
    }
    return p;
}

// Wilson's K-factors from the critical constants of the records.
inline void Wilson(double T, double P, double* K)
{
    Reid_Constants();   // the table's critical constants, whatever a saturation curve stored last
    for (int i = 0; i < 10; ++i) {
        const Gas& g = *MixtureTest::gases[i];
        K[i] = g.Pcrit / P * std::exp(5.373 * (1.0 + g.Acentric) * (1.0 - g.Tcrit / T));
        if (!(K[i] > 0.0) || !std::isfinite(K[i])) K[i] = 1.0;
    }
}

// The curve's pressure at T from Wilson's K-factors, trying start pressures
// from 0.2 to 20 MPa until one converges to two phases.
inline Point CurveStart(const Model& m, const Composition& z, bool dew, double T)
{
    for (double P0 : {1.0, 3.0, 0.3, 10.0, 0.1, 20.0}) {
        double K[10];
        Wilson(T, P0, K);
        Point p = Substitute(m, z, dew, T, P0, K);
        if (p.found) return p;
    }
    return Point{};
}

// The temperature where the curve followed from the point `a` at T0 in steps of
// `step` kelvin crosses P (within 150 steps), bisected; 0 where it is not crossed.
inline double WalkCurve(const Model& m, const Composition& z, bool dew, double P, Point a, double T0, double step)
{
    double Ta = T0;
    for (int n = 0; n < 150; ++n) {
        const double Tb = Ta + step;
        Point b = Substitute(m, z, dew, Tb, a.P, a.K);
        if (!b.found) return 0.0;
        if ((b.P < P) != (a.P < P)) {
            double lo = Ta, hi = Tb;
            Point at = a;
            for (int i = 0; i < 60 && std::fabs(hi - lo) > 1e-11 * hi; ++i) {
                const double mid = 0.5 * (lo + hi);
                Point q = Substitute(m, z, dew, mid, at.P, at.K);
                if (!q.found) return 0.0;
                ((q.P < P) == (a.P < P) ? lo : hi) = mid;
                at = q;
            }
            return 0.5 * (lo + hi);
        }
        a = b;
        Ta = Tb;
    }
    return 0.0;
}

// The temperature of the bubble (dew) point at P along the curve through T0: in
// the direction in which its pressure approaches P (vapour pressures rise with the
// temperature, but the bubble curve of a water-rich fluid near its critical end
// falls), then in the other. 0 where neither crosses P.
inline double CurveTemperature(const Model& m, const Composition& z, bool dew, double P, double T0)
{
    const Point a = CurveStart(m, z, dew, T0);
    if (!a.found) return 0.0;
    double step = a.P < P ? 1.0 : -1.0;
    const Point b = Substitute(m, z, dew, T0 + step, a.P, a.K);
    if (b.found && std::fabs(b.P - P) > std::fabs(a.P - P)) step = -step;
    const double T = WalkCurve(m, z, dew, P, a, T0, step);
    return T > 0.0 ? T : WalkCurve(m, z, dew, P, a, T0, -step);
}

// The bubble (dew) pressure at T by Newton's method on the model's equal
// fugacities, from the pressure Pstart and the K-factors Kstart: unknowns the
// logarithms of the K-factors of the components present and ln P, equations
// ln K_i = ln phi_i(liquid) - ln phi_i(vapour) and ln (sum of the incipient
// phase's unnormalised fractions) = 0, the Jacobian by differences. Unlike the
// substitution it converges on either branch of a curve that folds in
// temperature. Not found where it leaves the model or ends on one phase.
inline Point NewtonPressure(const Model& m, const Composition& z, bool dew, double T, double Pstart,
                            const double* Kstart)
{
    int idx[10], n = 0;
    for (int i = 0; i < 10; ++i)
        if (z[i] > 0.0) idx[n++] = i;
    double VL = 0.0, VV = 0.0;
    auto residuals = [&](const double* u, double lnP, double* r) {
        double zz[10], w[10] = {0.0}, salt[5] = {0.0}, S = 0.0;
        for (int i = 0; i < 10; ++i) zz[i] = z[i];
        for (int k = 0; k < n; ++k) {
            const int i = idx[k];
            w[i] = dew ? z[i] * std::exp(-u[k]) : z[i] * std::exp(u[k]);
            S += w[i];
        }
        for (double& v : w) v /= S;
        const double P = std::exp(lnP);
        VL = m.func(m.EoS, kLiquid, dew ? w : zz, salt, T, P);
        VV = m.func(m.EoS, kVapour, dew ? zz : w, salt, T, P);
        if (!(VL > 0.0 && VV > 0.0)) return false;
        for (int k = 0; k < n; ++k) {
            const Gas& g = *MixtureTest::gases[idx[k]];
            r[k] = u[k] - std::log(g.Coefficient[kLiquid] / g.Coefficient[kVapour]);
        }
        r[n] = std::log(S);
        return std::isfinite(r[n]);
    };
    double u[11], lnP = std::log(Pstart), lastStep = 1.0;
    for (int k = 0; k < n; ++k) u[k] = std::log(Kstart[idx[k]]);
    for (int it = 0; it < 100; ++it) {
        double r[11];
        if (!residuals(u, lnP, r)) return Point{};
        double size = 0.0;
        for (int k = 0; k <= n; ++k) size = std::fmax(size, std::fabs(r[k]));
        // Converged where the residuals vanish, or where they have come down to
        // the noise of the model's volume roots (a liquid's root known to a few
        // units of the last digit leaves its ln phi uncertain by some 1e-11) and
        // the last step no longer moves the unknowns.
        if (size < 1e-12 || (size < 1e-9 && lastStep < 1e-9)) {
            Point p;
            bool split = false;
            for (int k = 0; k < n; ++k) split = split || std::fabs(u[k]) > 1e-3;
            p.found = split && VL < VV;
            p.P = std::exp(lnP);
            for (int i = 0; i < 10; ++i) p.K[i] = 1.0;
            for (int k = 0; k < n; ++k) p.K[idx[k]] = std::exp(u[k]);
            return p;
        }
        double A[11][12];
        for (int col = 0; col <= n; ++col) {
            double v[11], lv = lnP, rv[11];
            for (int k = 0; k < n; ++k) v[k] = u[k];
            (col < n ? v[col] : lv) += 1e-7;
            if (!residuals(v, lv, rv)) return Point{};
            for (int row = 0; row <= n; ++row) A[row][col] = (rv[row] - r[row]) / 1e-7;
        }
        for (int row = 0; row <= n; ++row) A[row][n + 1] = -r[row];
        for (int col = 0; col <= n; ++col) {
            int piv = col;
            for (int row = col + 1; row <= n; ++row)
                if (std::fabs(A[row][col]) > std::fabs(A[piv][col])) piv = row;
            for (int k = 0; k <= n + 1; ++k) std::swap(A[col][k], A[piv][k]);
            if (A[col][col] == 0.0) return Point{};
            for (int row = col + 1; row <= n; ++row) {
                const double f = A[row][col] / A[col][col];
                for (int k = col; k <= n + 1; ++k) A[row][k] -= f * A[col][k];
            }
        }
        double d[11];
        for (int row = n; row >= 0; --row) {
            double v = A[row][n + 1];
            for (int k = row + 1; k <= n; ++k) v -= A[row][k] * d[k];
            d[row] = v / A[row][row];
        }
        // At most 0.1 in any logarithm per step.
        double big = 0.0;
        for (int k = 0; k <= n; ++k) big = std::fmax(big, std::fabs(d[k]));
        const double scale = big > 0.1 ? 0.1 / big : 1.0;
        for (int k = 0; k < n; ++k) u[k] += scale * d[k];
        lnP += scale * d[n];
        lastStep = scale * big;
    }
    return Point{};
}

// The K-factors y / x of a result (1 for a gas absent from it), as a start of the
// substitution or of Newton's method.
inline void KOf(const Lvequil::Result& r, double* K)
{
    for (int i = 0; i < 10; ++i)
        K[i] = r.vapour.gas[i] > 0.0 && r.liquid.gas[i] > 0.0 ? r.vapour.gas[i] / r.liquid.gas[i] : 1.0;
}

inline void ExpectTwoDistinctPhases(const Lvequil::Result& r, const Composition& z)
{
    double dx = 0.0;
    for (int i = 0; i < 10; ++i)
        if (z[i] > 0.0) dx = std::fmax(dx, std::fabs(r.liquid.gas[i] - r.vapour.gas[i]));
    EXPECT_TRUE(dx > 1e-4 || std::fabs(r.liquid.volume - r.vapour.volume) > 0.01 * r.vapour.volume);
    EXPECT_LT(r.liquid.volume, r.vapour.volume);
}

// A point found with the pressure P given (mode as the engine's: 1 dew): solved
// at P, two distinct phases, at the temperature `expected` that the substitution
// finds along the curve (within 1e-6), and that temperature maps back through the
// temperature-given search to P (within 1e-6).
inline void ExpectCurvePoint(const Model& m, const Composition& z, int mode, double P, double expected,
                             const Lvequil::Result& r)
{
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    EXPECT_EQ(r.PMPa, P);
    ExpectTwoDistinctPhases(r, z);
    EXPECT_NEAR(r.TK, expected, 1e-6 * expected);
    double bulk[10];
    for (int i = 0; i < 10; ++i) bulk[i] = z[i];
    const Lvequil::Result back =
        Lvequil::Solve_BubbleDew(m.func, 1, m.EoS, kLiquid, kVapour, bulk, kNoSalt, r.TK, 0.0, mode);
    ASSERT_EQ(back.status, Lvequil::Status::Solved) << "round trip at " << r.TK << " K";
    EXPECT_NEAR(back.PMPa, P, 1e-6 * P) << "round trip";
}

// The engine's mode argument: 1 a dew point, 2 a bubble point.
inline constexpr int kDew = 1, kBubble = 2;

// Half a unit in the sixth significant digit of x, as the programs print it.
inline double HalfPrintedUnit(double x) { return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 5.0); }

// The engine's point r at TK on the model's own equal fugacities: two distinct
// phases, and Newton's method (or, where it does not converge, the
// substitution) from 0.1 % above the engine's pressure with the engine's
// K-factors gives that pressure back.
inline void ExpectOnEqualFugacities(const Model& m, const Composition& z, int mode, double TK, const Lvequil::Result& r)
{
    ExpectTwoDistinctPhases(r, z);
    double K[10];
    KOf(r, K);
    Point p = NewtonPressure(m, z, mode == kDew, TK, 1.001 * r.PMPa, K);
    if (!p.found) p = Substitute(m, z, mode == kDew, TK, 1.001 * r.PMPa, K, 6000);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.P, r.PMPa, 1e-6 * r.PMPa);
}

// A crossing of the pressure PMPa by the bubble (dew) curve, and the first
// temperatures (C) from which the pressure-given search must find it.
struct Crossing {
    const Model* model;
    Composition z;
    int mode;
    double PMPa;
    std::vector<double> firstCelsius;
    double expected;   // K, as printed
};

// From each first temperature of k: solved at PMPa, at the expected
// temperature to its printed digits, on the model's equal fugacities.
inline void ExpectCrossing(const Crossing& k)
{
    for (double C : k.firstCelsius) {
        SCOPED_TRACE(testing::Message() << k.model->name << (k.mode == kDew ? " dew" : " bubble") << " at " << k.PMPa
                                        << " MPa from " << C << " C");
        const Lvequil::Result r = Lvequil::Solve_BubbleDew(k.model->func, 0, k.model->EoS, kLiquid, kVapour,
                                                           k.z.data(), kNoSalt, C + 273.15, k.PMPa, k.mode);
        EXPECT_EQ(r.status, Lvequil::Status::Solved);
        if (r.status != Lvequil::Status::Solved) continue;
        EXPECT_EQ(r.PMPa, k.PMPa);
        EXPECT_NEAR(r.TK, k.expected, HalfPrintedUnit(k.expected));
        ExpectOnEqualFugacities(*k.model, k.z, k.mode, r.TK, r);
    }
}

// A split at fixed volume V and temperature T that is a state of the model: two
// distinct phases whose amounts (the vapour's amount fraction from the vapour's
// share of the volume) give back the bulk composition and the bulk volume, with
// equal fugacities of every gas when the model evaluates both phases again, at
// a pressure between the dew and the bubble pressure that the substitution
// finds at T (above the dew pressure where the fluid has no bubble point at T,
// `bubbleCurve` false).
inline void ExpectSplitAtVolume(const Model& m, const Composition& z, double T, double V, const Lvequil::Result& r,
                                bool bubbleCurve = true)
{
    ASSERT_EQ(r.status, Lvequil::Status::Solved);
    ExpectTwoDistinctPhases(r, z);
    const double F = r.volumeFractionVapour * V / r.vapour.volume;
    EXPECT_NEAR((1.0 - F) * r.liquid.volume + F * r.vapour.volume, V, 1e-9 * V);
    double x[10], y[10], salt[5] = {0.0};
    for (int i = 0; i < 10; ++i) {
        x[i] = r.liquid.gas[i];
        y[i] = r.vapour.gas[i];
        EXPECT_NEAR((1.0 - F) * x[i] + F * y[i], z[i], 1e-9) << "gas " << i;
    }
    const double VL = m.func(m.EoS, kLiquid, x, salt, T, r.PMPa);
    const double VV = m.func(m.EoS, kVapour, y, salt, T, r.PMPa);
    EXPECT_NEAR(VL, r.liquid.volume, 1e-9 * VL);
    EXPECT_NEAR(VV, r.vapour.volume, 1e-9 * VV);
    for (int i = 0; i < 10; ++i) {
        if (!(z[i] > 0.0)) continue;
        const double fL = MixtureTest::gases[i]->Fugacity[kLiquid], fV = MixtureTest::gases[i]->Fugacity[kVapour];
        EXPECT_NEAR(fL, fV, 1e-8 * fV) << "fugacity of gas " << i;
    }
    // Near a critical end the substitution from Wilson's K-factors may not get
    // there: Newton's method from the split's own pressure and K-factors then.
    double K[10];
    KOf(r, K);
    Point bubble = CurveStart(m, z, false, T), dew = CurveStart(m, z, true, T);
    if (!bubble.found && bubbleCurve) bubble = NewtonPressure(m, z, false, T, r.PMPa, K);
    if (!dew.found) dew = NewtonPressure(m, z, true, T, r.PMPa, K);
    ASSERT_TRUE(dew.found);
    EXPECT_GT(r.PMPa, dew.P);
    ASSERT_EQ(bubble.found, bubbleCurve);
    if (bubbleCurve) {
        EXPECT_LT(r.PMPa, bubble.P);
    }
}

// Splits at fixed volume through the engine's solver from the first pressure
// Pfirst (vapour fraction 0.5), each a state of its model (ExpectSplitAtVolume).
struct SplitCase {
    Model model;
    Composition z;
    double T, V;
    bool bubbleCurve = true;   // whether the fluid has a bubble point at T
};

inline void ExpectSplitsFrom(std::initializer_list<SplitCase> cases, double Pfirst)
{
    for (const SplitCase& k : cases) {
        SCOPED_TRACE(std::string(k.model.name) + " at " + std::to_string(k.T) + " K and " + std::to_string(k.V) +
                     " cc/mol");
        double bulk[10];
        for (int i = 0; i < 10; ++i) bulk[i] = k.z[i];
        const Lvequil::Result r =
            Lvequil::Solve_LiqVap(k.model.func, k.model.EoS, kLiquid, kVapour, bulk, kNoSalt, k.V, k.T, Pfirst, 0.5);
        ExpectSplitAtVolume(k.model, k.z, k.T, k.V, r, k.bubbleCurve);
    }
}

}  // namespace LvSubstitution

#endif
