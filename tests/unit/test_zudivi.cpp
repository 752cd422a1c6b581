#include "Equation_of_state/ZUDIVI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Globals/NUMDEF.h"
#include "Tavins/Didad11/FUGACITY.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

// The model's gas constant in MPa cm3/(mol K) (it works in bar inside).
const double Rz = 8.314511989831328;
const double Tc[4] = {647.3, 304.21, 190.555, 126.2};
const double Pc[4] = {21.76, 7.3825, 4.595, 3.39};   // MPa
const double Ac[4] = {0.344, 0.225, 0.013, 0.04};

// Co-volume (cm3/mol): the largest volume at which the pressure is still
// refused (0), by bisection.
double CoVolume(Composition x, double Xi, double TK)
{
    double low = 0.0, high = 1000.0;
    for (int it = 0; it < 200 && high - low > 1e-15 * high; it++) {
        const double mid = 0.5 * (low + high);
        if (Pressure_Zudivi(Xi, x.data(), TK, mid) == 0.0) low = mid; else high = mid;
    }
    return low;
}

// Attraction parameter (MPa cm6/mol2) recovered from the pressure at V.
double Attraction(Composition x, double Xi, double TK, double V)
{
    const double b = CoVolume(x, Xi, TK);
    return (Rz * TK / (V - b) - Pressure_Zudivi(Xi, x.data(), TK, V)) * V * (V + b);
}

// Binary parameter blended by Xi between the constant kn and the switch from
// kn to kc about Tswitch with width sigma (kc itself without a width).
double Blend(double Xi, double TK, double kn, double kc, double Tswitch, double sigma)
{
    const double K = sigma > 0.0 ? 0.5 * (kc + kn + std::tanh((TK - Tswitch) / sigma) * (kc - kn)) : kc;
    return (1.0 - Xi) * kn + Xi * K;
}

// Pure components: Soave's a(T) and b with the model's own constants.
TEST(Zudivi, PureComponentParameters)
{
    for (int i = 0; i < 4; i++) {
        Composition x{};
        x[i] = 1.0;
        for (double T : {Tc[i], 500.0}) {
            const double m = 0.48 + 1.574 * Ac[i] - 0.176 * Ac[i] * Ac[i];
            const double alpha = 1.0 + m * (1.0 - std::sqrt(T / Tc[i]));
            const double a = 0.427480234 * Rz * Rz * Tc[i] * Tc[i] / Pc[i] * alpha * alpha;
            const double b = 0.086664035 * Rz * Tc[i] / Pc[i];
            EXPECT_NEAR(CoVolume(x, 0.3, T), b, 1e-10 * b) << names[i];
            EXPECT_NEAR(Attraction(x, 0.3, T, 4.0 * b), a, 1e-8 * a) << names[i];
        }
    }
}

// The binary parameters of the attraction and of the co-volume of every pair,
// recovered from the equimolar mixture, against the published switches.
TEST(Zudivi, BinaryParametersSwitchWithTemperatureAndXi)
{
    struct Pair { int i, j; double kan, kac, Ta, sa, kbn, kbc, Tb, sb; };
    const Pair pairs[] = {{1, 2, 0.1, 0.06, 255.0, 15.0, 0.0, -0.1, 255.0, 5.0},
                          {1, 3, -0.035, -0.13, 235.0, 15.0, 0.0, -0.08, 235.0, 15.0},
                          {2, 3, 0.03, 0.03, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                          {0, 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                          {0, 2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                          {0, 3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
    for (const Pair& p : pairs) {
        for (double Xi : {0.0, 0.4, 1.0}) {
            for (double T : {200.0, 235.0, 255.0, 300.0}) {
                Composition xi{}, xj{}, xij{};
                xi[p.i] = 1.0;
                xj[p.j] = 1.0;
                xij[p.i] = xij[p.j] = 0.5;
                const double bi = CoVolume(xi, Xi, T), bj = CoVolume(xj, Xi, T);
                const double bij = 2.0 * CoVolume(xij, Xi, T) - 0.5 * (bi + bj);
                const double kb = 1.0 - bij / (0.5 * (bi + bj));
                const double V = 500.0;
                const double ai = Attraction(xi, Xi, T, V), aj = Attraction(xj, Xi, T, V);
                const double aij = 2.0 * Attraction(xij, Xi, T, V) - 0.5 * (ai + aj);
                const double ka = 1.0 - aij / std::sqrt(ai * aj);
                EXPECT_NEAR(kb, Blend(Xi, T, p.kbn, p.kbc, p.Tb, p.sb), 1e-9)
                    << names[p.i] << "-" << names[p.j] << " Xi " << Xi << " T " << T;
                EXPECT_NEAR(ka, Blend(Xi, T, p.kan, p.kac, p.Ta, p.sa), 1e-7)
                    << names[p.i] << "-" << names[p.j] << " Xi " << Xi << " T " << T;
            }
        }
    }
    // At the switch temperature with Xi = 1 the parameters are the means.
    EXPECT_DOUBLE_EQ(Blend(1.0, 255.0, 0.1, 0.06, 255.0, 15.0), 0.08);
    EXPECT_DOUBLE_EQ(Blend(1.0, 255.0, 0.0, -0.1, 255.0, 5.0), -0.05);
}

const Composition fourGases = Mix({{0, 0.1}, {1, 0.5}, {2, 0.3}, {3, 0.1}});

// Roots are states of the pressure; the temperature search returns the
// temperature of the state.
TEST(Zudivi, RoundTrips)
{
    for (double Xi : {0.0, 0.7, 1.0}) {
        Composition x = fourGases;
        const double V = Volume_Zudivi(Xi, 2, x.data(), 400.0, 30.0);
        EXPECT_NEAR(Pressure_Zudivi(Xi, x.data(), 400.0, V), 30.0, 1e-9 * 30.0);
        EXPECT_NEAR(Temperature_Zudivi(Xi, 1000.0, x.data(), 30.0, V), 400.0, 1e-8 * 400.0);
        EXPECT_NEAR(Volume_Zudivi(Xi, 0, x.data(), 400.0, 30.0), V, 1e-9 * V);
    }
}

// Fugacity coefficients are the composition derivatives of the residual
// Helmholtz energy (numerical, from the pressure alone).
TEST(Zudivi, FugacityCoefficientsFromHelmholtzDerivatives)
{
    for (double Xi : {0.0, 0.6, 1.0}) {
        for (const State& s : {State{250.0, 2.0}, State{400.0, 30.0}, State{700.0, 150.0}}) {
            Composition x = fourGases;
            const double V = Volume_Zudivi(Xi, 2, x.data(), s.TK, s.PMPa);
            Fugacity_Zudivi(Xi, 1, x.data(), s.TK, s.PMPa, V);
            // Scaled to the gas constant of the numerical derivative, so that
            // both see the model's compressibility factor.
            PressureOf p = [Xi](double* n, double TK, double Vcm) {
                return Pressure_Zudivi(Xi, n, TK, Vcm) * (R / Rz);
            };
            for (int i = 0; i < 4; i++) {
                EXPECT_NEAR(std::log(gases[i]->Coefficient[1]), LnPhiNumerical(p, x, i, s.TK, V), 2e-6)
                    << names[i] << " Xi " << Xi << " at " << s.TK;
                EXPECT_DOUBLE_EQ(gases[i]->Fugacity[1], gases[i]->Coefficient[1] * x[i] * s.PMPa);
            }
        }
    }
}

// Only the first four fractions count, scaled by their sum; all four zero is
// the ideal gas.
TEST(Zudivi, CompositionHandling)
{
    Composition x = fourGases, scaled = fourGases;
    for (int i = 0; i < 4; i++) scaled[i] *= 3.0;
    scaled[5] = 0.7;
    EXPECT_DOUBLE_EQ(Pressure_Zudivi(1.0, scaled.data(), 300.0, 150.0), Pressure_Zudivi(1.0, x.data(), 300.0, 150.0));
    Composition none{};
    EXPECT_DOUBLE_EQ(Pressure_Zudivi(1.0, none.data(), 300.0, 150.0), 0.1 * 83.14511989831328 * 300.0 / 150.0);
}

// Invalid states: pressure and volume 0, coefficient 1 and fugacity 0 for the
// four gases only.
TEST(Zudivi, InvalidStates)
{
    Composition x = fourGases;
    EXPECT_EQ(Pressure_Zudivi(1.0, x.data(), 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Zudivi(1.0, x.data(), 300.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Zudivi(1.0, 2, x.data(), 300.0, 0.0), 0.0);
    EXPECT_EQ(Temperature_Zudivi(1.0, 1000.0, x.data(), 10.0, 0.0), 0.0);
    for (int i = 0; i < 10; i++) {
        Gas_Coefficients(i, 4, 7.0);
        Gas_Fugacities(i, 4, 7.0);
    }
    Fugacity_Zudivi(1.0, 4, x.data(), 300.0, 10.0, 0.0);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(gases[i]->Coefficient[4], i < 4 ? 1.0 : 7.0) << names[i];
        EXPECT_EQ(gases[i]->Fugacity[4], i < 4 ? 0.0 : 7.0) << names[i];
    }
}

// Didad11's interpolation parameter from the roots of the plain Soave
// equation, against roots found by bisection in an independent script: three
// roots of 95 % CO2 at 10 C and 5 MPa (Vv/Vl = 3.52), one root of 60 % CO2 at
// 50 C and 10 MPa (exactly 1, not exp(-0.5 0.05^2)); no value at a pressure
// that is not positive, where the caller's value stays.
TEST(Didad11, InterpolationParameterFromSoaveRoots)
{
    Composition threeRoots = Mix({{1, 0.95}, {2, 0.05}}), oneRoot = Mix({{1, 0.6}, {2, 0.4}});
    double Xi = -1.0;
    EXPECT_TRUE(Didad11::Interpolation_Parameter(threeRoots.data(), 283.15, 5.0, &Xi));
    EXPECT_NEAR(Xi, 0.004728785906804503, 1e-9);
    EXPECT_TRUE(Didad11::Interpolation_Parameter(oneRoot.data(), 323.15, 10.0, &Xi));
    EXPECT_EQ(Xi, 1.0);
    Xi = 0.37;
    EXPECT_FALSE(Didad11::Interpolation_Parameter(oneRoot.data(), 323.15, 0.0, &Xi));
    EXPECT_EQ(Xi, 0.37);
}

// Didad11's fugacity function: the largest Zudivi root for the vapour slot,
// the smallest for the liquid slot, with the fluid's own interpolation
// parameter; values from an independent script. Nothing is stored at a
// pressure that is not positive.
TEST(Didad11, FugacityFunctionTakesTheRootOfItsSlot)
{
    Composition x = Mix({{1, 0.95}, {2, 0.05}});
    struct Case { int slot; double V, phiCO2, phiCH4; };
    const Case cases[] = {{1, 286.49625331527375, 0.712898759308473, 1.074601302346777},
                          {2, 66.34067086994878, 0.6834634561619288, 3.1995264746984704}};
    for (const Case& c : cases) {
        const double V = Didad11::Volume_Fugacity(63, c.slot, x.data(), empty, 283.15, 5.0);
        EXPECT_NEAR(V, c.V, 1e-7 * c.V) << "slot " << c.slot;
        EXPECT_NEAR(CO2.Coefficient[c.slot], c.phiCO2, 1e-7) << "slot " << c.slot;
        EXPECT_NEAR(CH4.Coefficient[c.slot], c.phiCH4, 1e-7) << "slot " << c.slot;
        EXPECT_DOUBLE_EQ(CH4.Fugacity[c.slot], CH4.Coefficient[c.slot] * 0.05 * 5.0);
        EXPECT_EQ(N2.Fugacity[c.slot], 0.0);
    }
    Gas_Coefficients(1, 5, 7.0);
    Gas_Fugacities(1, 5, 7.0);
    EXPECT_EQ(Didad11::Volume_Fugacity(63, 5, x.data(), empty, 283.15, 0.0), 0.0);
    EXPECT_EQ(Didad11::Volume_Fugacity(63, 5, x.data(), empty, 0.0, 5.0), 0.0);
    EXPECT_EQ(CO2.Coefficient[5], 7.0);
    EXPECT_EQ(CO2.Fugacity[5], 7.0);
}

}  // namespace
