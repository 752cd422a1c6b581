#include "Equation_of_state/LEE.h"
#include "Equation_of_state/LEE_MODEL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/REDLICH.h"
#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Didad7/FUGACITY.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"
#include "tests/support/lee_kesler_reference.h"
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;
using namespace LeeKeslerTest;

// Reduced states with the compressibility factors of the vapour-like root of
// the simple fluid (Z0) and of the reference fluid (Zr), computed from the
// published constants; at Tr = Pr = 1 the published table value of the simple
// fluid, 0.2901, on the flat critical isotherm.
struct Reduced { double Tr, Pr, Z0, Zr, tol; };
const Reduced reduced[] = {
    {1.0, 1.0, 0.2901, 0.2605, 3e-3}, {1.5, 1.0, 0.91034, 0.94471, 3e-5},
    {2.0, 5.0, 0.97717, 1.08933, 3e-5}, {0.9, 0.5, 0.70193, 0.63124, 3e-5},
    {1.2, 2.0, 0.56050, 0.63967, 3e-5}, {0.7, 0.05, 0.95040, 0.93024, 3e-5}};

// Two pure gases of different acentric factor at the same reduced state give
// Z = Z0 + (w/wR)(Zr - Z0) each: both fluids' compressibility factors follow.
TEST(LeeKesler, SimpleAndReferenceFluidAtReducedStates)
{
    const int gasA = 2, gasB = 0;   // CH4 (w 0.008) and H2O (w 0.344)
    for (const Reduced& s : reduced) {
        double Z[2];
        int k = 0;
        for (int g : {gasA, gasB}) {
            Composition x{};
            x[g] = 1.0;
            const double T = s.Tr * reid[g].Tc, P = s.Pr * reid[g].Pc;
            Z[k++] = P * Volume_Lee(2000.0, x.data(), T, P) / (R * T);
        }
        const double wa = reid[gasA].w, wb = reid[gasB].w;
        const double Z0 = (wb * Z[0] - wa * Z[1]) / (wb - wa);
        const double Zr = Z0 + wR * (Z[1] - Z[0]) / (wb - wa);
        EXPECT_NEAR(Z0, s.Z0, s.tol) << "Tr " << s.Tr << " Pr " << s.Pr;
        EXPECT_NEAR(Zr, s.Zr, s.tol) << "Tr " << s.Tr << " Pr " << s.Pr;
    }
}

// Carbon dioxide at 25 C and 10 MPa has 53.8 cc/mol (density 0.818 g/cc);
// the corresponding-states equation lies within a few per cent, from either
// side, and an unnormalised composition gives the same volume.
TEST(LeeKesler, DenseCarbonDioxide)
{
    Composition x = Mix({{1, 1.0}});
    const double V = Volume_Lee(1000.0, x.data(), 298.15, 10.0);
    EXPECT_NEAR(V, 53.8, 0.03 * 53.8);
    EXPECT_NEAR(Volume_Lee(20.0, x.data(), 298.15, 10.0), V, 1e-9 * V);
    Composition twice = Mix({{1, 2.0}});
    EXPECT_NEAR(Volume_Lee(1000.0, twice.data(), 298.15, 10.0), V, 1e-12 * V);
}

// Pressure and temperature searches return the state the volume came from.
// The volume is searched from the Redlich-Kwong volume of the state (water at
// 100 C and 5 MPa is a liquid with no vapour-side root to find from 1000 cc/mol).
TEST(LeeKesler, RoundTrips)
{
    for (const Fluid& f : fluids) {
        for (const State& s : {State{373.15, 5.0}, State{600.0, 50.0}, State{1000.0, 100.0}}) {
            Composition x = f.x;
            const double V = Volume_Lee(Volume_Redlich(2, x.data(), s.TK, s.PMPa), x.data(), s.TK, s.PMPa);
            ASSERT_GT(V, 1.0) << f.name;
            const double first = Pressure_Redlich(x.data(), s.TK, V);
            EXPECT_NEAR(Pressure_Lee(first, x.data(), s.TK, V), s.PMPa, 1e-8 * s.PMPa)
                << f.name << " at " << s.TK;
            EXPECT_NEAR(Temperature_Lee(1000.0, x.data(), s.PMPa, V), s.TK, 1e-8 * s.TK)
                << f.name << " at " << s.PMPa;
        }
    }
}

// The Lee-Kesler mixing rules reduce to a gas's own constants: the mixture
// volume at the gas's reduced state is the independent correlation's.
TEST(LeeKesler, MixtureVolumeFromIndependentCorrelation)
{
    for (const Fluid& f : fluids) {
        Composition x = f.x;
        const double TK = 700.0, PMPa = 40.0;
        const double V0 = FluidVolume(0, x, TK, PMPa), Vr = FluidVolume(1, x, TK, PMPa);
        const double expected = V0 + AcentricOf(x) / wR * (Vr - V0);
        EXPECT_NEAR(Volume_Lee(1000.0, x.data(), TK, PMPa), expected, 1e-9 * expected) << f.name;
    }
}

// The volume of fluid y, for the mixture formed last, that the model's search
// found from `first` when it took every step of its damped secant: ten tries,
// each a damped secant from (x1, 1.1 x1) on the model's own residual, x1
// moving a tenth of `first` upwards from a first volume above 150 cc/mol,
// downwards otherwise. Each try closes in on the first root along its way,
// whichever root that is; 0 where no try finds one.
double DampedSecantVolume(int y, double first, double TK, double PMPa)
{
    auto residual = [&](double V) { return LeeKesler::VolumeResidual(y, V, TK, PMPa); };
    double x1 = first;
    for (int k = 0; k < 10; k++) {
        x1 += first > 150.0 ? 0.1 * first : -0.1 * first;
        Secant_Search search(x1, 1.1 * x1, residual(x1), residual(1.1 * x1), 1e-16, 3000);
        while (!search.Ended()) {
            const double V = search.Trial();
            if (!search.Ended()) search.Residual(residual(V));
        }
        if (search.Root() > 0.0) return search.Root();
    }
    return 0.0;
}

// The model's volume search reaches its root in fewer steps than the damped
// secant it started as, and must find the same root from every first volume:
// on either side of a loop of the isotherm, by the liquid's, the vapour's or
// the unstable root, from starts on the liquid side and on the vapour side,
// at pressures below, near and above the two-phase stretch.
TEST(LeeKesler, VolumeFromEachStartIsTheDampedSecantsRoot)
{
    int compared = 0;
    for (const Fluid& f : fluids) {
        for (double TK : {200.0, 250.0, 290.0, 330.0, 450.0}) {
            for (double PMPa : {0.05, 0.5, 2.0, 5.0, 8.0, 20.0, 60.0}) {
                for (double first : {15.0, 40.0, 120.0, 800.0, 1000.0, R * TK / PMPa}) {
                    Composition x = f.x;
                    const double V = Volume_Lee(first, x.data(), TK, PMPa);   // forms the mixture
                    const double V0 = DampedSecantVolume(0, first, TK, PMPa);
                    const double Vr = DampedSecantVolume(1, first, TK, PMPa);
                    if (!(V0 > 1.0 && Vr > 1.0)) continue;
                    const double expected = V0 + LeeKesler::wMix * (Vr - V0) / LeeKesler::wRef;
                    EXPECT_NEAR(V, expected, 1e-12 * expected)
                        << f.name << " from " << first << " at " << TK << " K and " << PMPa << " MPa";
                    compared++;
                }
            }
        }
    }
    EXPECT_GT(compared, 500);
}

// Fugacity coefficients of each fluid are the composition derivatives of its
// residual Helmholtz energy (here by numerical differentiation of the
// independent correlation), interpolated by the mixture's acentric factor.
TEST(LeeKesler, FugacityCoefficientsFromHelmholtzDerivatives)
{
    for (const Fluid& f : fluids) {
        for (const State& s : {State{600.0, 30.0}, State{1000.0, 100.0}}) {
            Composition x = f.x;
            const double V = Volume_Lee(1000.0, x.data(), s.TK, s.PMPa);
            Fugacity_Lee(1, x.data(), s.TK, s.PMPa, V);
            const double weight = AcentricOf(x) / wR;
            double total = 0.0;
            for (double xi : x) total += xi;
            for (int i = 0; i < 10; i++) {
                double ln = 0.0;
                for (int y = 0; y < 2; y++) {
                    PressureOf p = [y](double* n, double TK, double Vcm) {
                        return FluidPressure(y, n, TK, Vcm);
                    };
                    const double Vy = FluidVolume(y, x, s.TK, s.PMPa);
                    ln += (y == 0 ? 1.0 - weight : weight) * LnPhiNumerical(p, x, i, s.TK, Vy);
                }
                EXPECT_NEAR(std::log(gases[i]->Coefficient[1]), ln, 2e-6)
                    << f.name << " " << names[i] << " at " << s.TK;
                EXPECT_DOUBLE_EQ(gases[i]->Fugacity[1], gases[i]->Coefficient[1] * (x[i] / total) * s.PMPa);
            }
        }
    }
}

// Sum of x_i ln phi_i of a mixture, and ln phi of a pure gas, against the
// integral of (Z - 1)/P along the isotherm at the fixed composition.
TEST(LeeKesler, FugacityAgainstPressureIntegral)
{
    for (const Fluid& f : fluids) {
        Composition x = f.x;
        const double TK = 700.0, P = 20.0;   // above every critical point: one phase
        const Gauss& g = gauss;
        double integral = 0.0;
        const int panels = 8;
        for (int p = 0; p < panels; p++) {
            const double lo = P * p / panels, hi = P * (p + 1) / panels;
            for (int k = 0; k < 16; k++) {
                const double Pk = 0.5 * (lo + hi) + 0.5 * (hi - lo) * g.x[k];
                const double Z = Pk * Volume_Lee(1000.0, x.data(), TK, Pk) / (R * TK);
                integral += 0.5 * (hi - lo) * g.w[k] * (Z - 1.0) / Pk;
            }
        }
        Fugacity_Lee(2, x.data(), TK, P, Volume_Lee(1000.0, x.data(), TK, P));
        double sum = 0.0;
        for (int i = 0; i < 10; i++) sum += x[i] * std::log(gases[i]->Coefficient[2]);
        EXPECT_NEAR(sum, integral, 2e-6) << f.name;
    }
}

// Liquid carbon dioxide at 20 C below and near its vapour pressure. The
// coefficients are those of the simple and reference fluids on the liquid
// branch (computed from the published pure-fluid expression of ln(f/P)); a
// simple-fluid search led astray by the Redlich-Kwong start would give a
// coefficient of 24 at 5.5 MPa.
TEST(LeeKesler, LiquidCarbonDioxideFugacity)
{
    const struct { double P, phi; } liquid[] = {
        {5.0, 0.7819888}, {5.5, 0.7193301}, {5.6, 0.7081206}, {5.7, 0.6973004}};
    Composition x = Mix({{1, 1.0}});
    for (const auto& s : liquid) {
        const double V = Volume_Lee(20.0, x.data(), 293.15, s.P);
        Fugacity_Lee(2, x.data(), 293.15, s.P, V);
        EXPECT_NEAR(CO2.Coefficient[2], s.phi, 1e-6) << s.P;
    }
}

// A gas absent from the mixture still gets its coefficient, and fugacity 0;
// fractions that do not sum to 1 act as the normalised fractions.
TEST(LeeKesler, AbsentGasesAndUnnormalisedFractions)
{
    Composition x = Mix({{1, 0.6}, {2, 0.4}});
    Composition twice = Mix({{1, 1.2}, {2, 0.8}});
    const double V = Volume_Lee(1000.0, x.data(), 350.0, 10.0);
    Fugacity_Lee(1, x.data(), 350.0, 10.0, V);
    double phi[10], f[10];
    for (int i = 0; i < 10; i++) {
        phi[i] = gases[i]->Coefficient[1];
        f[i] = gases[i]->Fugacity[1];
    }
    Fugacity_Lee(1, twice.data(), 350.0, 10.0, V);
    for (int i = 0; i < 10; i++) {
        EXPECT_DOUBLE_EQ(gases[i]->Coefficient[1], phi[i]) << names[i];
        EXPECT_DOUBLE_EQ(gases[i]->Fugacity[1], f[i]) << names[i];
        if (x[i] == 0.0) {
            EXPECT_EQ(f[i], 0.0) << names[i];
            EXPECT_NE(phi[i], 1.0) << names[i];
        }
    }
    EXPECT_NEAR(f[1], phi[1] * 0.6 * 10.0, 1e-12);
}

// Invalid states store coefficient 1 and fugacity 0 for all ten gases.
TEST(LeeKesler, InvalidStatesStoreTheIdealDefaults)
{
    Composition x = Mix({{1, 0.6}, {2, 0.4}});
    for (const State& s : {State{0.0, 10.0}, State{300.0, 0.0}, State{300.0, -2.0}}) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, 3, 7.0);
            Gas_Fugacities(i, 3, 7.0);
        }
        Fugacity_Lee(3, x.data(), s.TK, s.PMPa, 100.0);
        for (int i = 0; i < 10; i++) {
            EXPECT_EQ(gases[i]->Coefficient[3], 1.0);
            EXPECT_EQ(gases[i]->Fugacity[3], 0.0);
        }
    }
    Fugacity_Lee(3, x.data(), 300.0, 10.0, 1.0);
    EXPECT_EQ(CO2.Coefficient[3], 1.0);
}

// A mixture acentric factor of exactly 0 leaves the reference fluid no weight
// (and no volume the interpolation could derive): the coefficients are the
// simple fluid's, the limit of mixtures whose acentric factor tends to 0.
TEST(LeeKesler, ZeroAcentricFactorIsTheSimpleFluidLimit)
{
    // H2O (w 0.344) with H2 (w -0.22): a pair of fractions whose acentric
    // factor, formed as the model forms it, is exactly 0.
    Reid_Constants();
    const double wa = H2O.Acentric, wb = H2.Acentric;
    Composition zero{};
    bool found = false;
    double xa = -wb / (wa - wb);
    for (int k = 0; k < 100000 && !found; k++) {
        Composition x{};
        x[0] = xa;
        x[7] = 1.0 - xa;
        double sum = 0.0, w = 0.0;
        for (double xi : x) sum += xi;
        for (int i = 0; i < 10; i++) w += x[i] / sum * (i == 0 ? wa : (i == 7 ? wb : 0.0));
        if (w == 0.0) { zero = x; found = true; }
        xa = std::nextafter(xa, k % 2 ? 1.0 : 0.0);
    }
    ASSERT_TRUE(found);
    const double TK = 400.0, P = 20.0;
    const double V = Volume_Lee(1000.0, zero.data(), TK, P);
    Fugacity_Lee(1, zero.data(), TK, P, V);
    const double phiWater = H2O.Coefficient[1], phiHydrogen = H2.Coefficient[1];
    ASSERT_TRUE(std::isfinite(phiWater) && std::isfinite(phiHydrogen));

    Composition near = zero;
    near[0] += 1e-7;
    Fugacity_Lee(1, near.data(), TK, P, Volume_Lee(1000.0, near.data(), TK, P));
    EXPECT_NEAR(phiWater, H2O.Coefficient[1], 1e-5);
    EXPECT_NEAR(phiHydrogen, H2.Coefficient[1], 1e-5);
}

// No search runs at a pressure that is not positive: the volume and
// temperature at such a pressure, and a pressure searched from such a start,
// are 0.0.
TEST(LeeKesler, NoSearchAtPressuresThatAreNotPositive)
{
    Composition x = Mix({{1, 1.0}});
    EXPECT_EQ(Volume_Lee(20.0, x.data(), 273.15, -1.0), 0.0);
    EXPECT_EQ(Volume_Lee(1000.0, x.data(), 273.15, 0.0), 0.0);
    EXPECT_EQ(Temperature_Lee(1000.0, x.data(), -1.0, 60.0), 0.0);
    EXPECT_EQ(Didad7::Volume_Search(2, x.data(), 273.15, -1.0), 0.0);
    // The limits of the public functions.
    EXPECT_EQ(Volume_Lee(1000.0, x.data(), 0.0, 10.0), 0.0);
    EXPECT_EQ(Pressure_Lee(5.0, x.data(), 300.0, 1.0), 0.0);
    EXPECT_EQ(Temperature_Lee(1000.0, x.data(), 10.0, 1.0), 0.0);
}

// Didad7's pressure at TK and Vcm: the Lee-Kesler pressure started from the
// Redlich-Kwong pressure of the same state.
double Didad7Pressure(Composition x, double TK, double Vcm)
{
    return Pressure_Lee(Pressure_Redlich(x.data(), TK, Vcm), x.data(), TK, Vcm);
}

// The temperature at a pressure and molar volume is one at which the pressure
// at that volume gives the typed pressure back, and says what it is to the
// fluid; where the pressure along the isochore passes the typed one only by
// jumps (from no state, or from one pair of roots to another), there is no
// temperature. The rows with an old temperature are those at which the
// secants on the volume alone stopped at a pair of roots that is no state:
// a pressure of none there (CO2 at 5.5 MPa and 200 cc/mol, the volume only
// by a liquid of one fluid with a vapour of the other), or another one (CO2
// at 0.01 MPa and 100 cc/mol gave 284.951 K, where the pressure is 4.21 MPa).
TEST(LeeKesler, TemperatureGivesThePressureBack)
{
    const Composition co2 = Mix({{1, 1.0}}), ch4 = Mix({{2, 1.0}}), h2o = Mix({{0, 1.0}});
    const Composition co2ch4 = Mix({{1, 0.5}, {2, 0.5}}), h2oco2 = Mix({{0, 0.9}, {1, 0.1}});
    struct Case {
        const char* name;
        Composition x;
        double PMPa, V;
        Lee_Temperature kind;
        double old;   // K, the secants' temperature where it was wrong
    };
    const Case cases[] = {
        {"CO2 dense fluid", co2, 10.0, 100.0, Lee_Temperature::state, 0.0},
        {"CO2 liquid", co2, 50.0, 35.0, Lee_Temperature::state, 0.0},
        {"CO2 gas", co2, 5.5, 300.0, Lee_Temperature::state, 0.0},
        {"CO2-CH4 gas", co2ch4, 200.0, 200.0, Lee_Temperature::state, 0.0},
        {"H2O-CO2 gas", h2oco2, 5.5, 2000.0, Lee_Temperature::state, 0.0},
        {"CO2 only a liquid with a vapour", co2, 5.5, 200.0, Lee_Temperature::noneButMixed, 288.556},
        {"CO2 between the spinodals", co2, 0.01, 100.0, Lee_Temperature::loop, 284.951},
        {"CO2-CH4 between the spinodals", co2ch4, 5.5, 100.0, Lee_Temperature::loop, 239.928},
        {"H2O liquid-vapour field", h2o, 10.0, 50.0, Lee_Temperature::noneButMixed, 222.650},
        {"CH4 denser than its liquid", ch4, 50.0, 20.0, Lee_Temperature::mixed, 0.0},
        {"CO2 denser than its liquid at low pressure", co2, 0.01, 20.0, Lee_Temperature::none, 0.0},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        Lee_Temperature kind = Lee_Temperature::state;
        const double T = Temperature_Lee(1000.0, x.data(), c.PMPa, c.V, &kind);
        EXPECT_EQ(kind, c.kind) << c.name;
        const bool found = kind == Lee_Temperature::state || kind == Lee_Temperature::loop ||
                           kind == Lee_Temperature::mixed;
        if (found) {
            ASSERT_GT(T, 0.0) << c.name;
            EXPECT_NEAR(Didad7Pressure(x, T, c.V), c.PMPa, 1e-8 * c.PMPa) << c.name;
        } else {
            EXPECT_EQ(T, 0.0) << c.name;
            // The pressure along the isochore, on a grid of its own, passes
            // the typed one only by jumps.
            double Ta = 1.0, Pa = Didad7Pressure(x, Ta, c.V);
            for (double Tb = Ta * 1.002; Tb < 1e5; Tb *= 1.002) {
                const double Pb = Didad7Pressure(x, Tb, c.V);
                if ((Pa < c.PMPa) != (Pb < c.PMPa)) {
                    EXPECT_GT(std::fabs(Pb - Pa), 0.01 * c.PMPa) << c.name << " near " << Tb << " K";
                }
                Ta = Tb;
                Pa = Pb;
            }
        }
        if (c.old > 0.0) {
            EXPECT_GT(std::fabs(T - c.old), 0.01) << c.name;
            EXPECT_GT(std::fabs(Didad7Pressure(x, c.old, c.V) - c.PMPa), 0.01 * c.PMPa) << c.name;
        }
    }
}

// The corresponding-states equation meets the critical point of the gas:
// at the critical pressure and volume of CO2 (Zc R Tc/Pc, Zc = 0.2905 -
// 0.085 w, 93.006 cc/mol) the temperature is its critical temperature,
// 304.2 K.
TEST(LeeKesler, TemperatureAtTheCriticalPoint)
{
    Composition co2 = Mix({{1, 1.0}});
    const double Vc = (0.2905 - 0.085 * 0.225) * 8.31451 * 304.2 / 7.38;
    EXPECT_NEAR(Temperature_Lee(1000.0, co2.data(), 7.38, Vc), 304.2, 0.01);
}

}  // namespace
