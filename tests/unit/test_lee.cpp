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
#include "tests/support/mixture_models.h"

namespace {

using namespace MixtureTest;

// The published correlation, written out here from the constants of Lee and
// Kesler (1975, Table 1) independently of the model source: compressibility
// factor of fluid y (0 simple, 1 reference) at reduced temperature and volume.
const double wR = 0.3978;
double ZRef(int y, double Tr, double Vr)
{
    const double b1[2] = {0.1181193, 0.2026579}, b2[2] = {0.265728, 0.331511};
    const double b3[2] = {0.154790, 0.027655}, b4[2] = {0.030323, 0.203488};
    const double c1[2] = {0.0236744, 0.0313385}, c2[2] = {0.0186984, 0.0503618};
    const double c3[2] = {0.0, 0.016901}, c4[2] = {0.042724, 0.041577};
    const double d1[2] = {0.155488e-4, 0.48736e-4}, d2[2] = {0.623689e-4, 0.0740336e-4};
    const double beta[2] = {0.65392, 1.226}, gamma[2] = {0.060167, 0.03754};
    const double B = b1[y] - b2[y] / Tr - b3[y] / (Tr * Tr) - b4[y] / (Tr * Tr * Tr);
    const double C = c1[y] - c2[y] / Tr + c3[y] / (Tr * Tr * Tr);
    const double D = d1[y] + d2[y] / Tr;
    const double g = gamma[y] / (Vr * Vr);
    return 1.0 + B / Vr + C / (Vr * Vr) + D / std::pow(Vr, 5) +
           c4[y] / (Tr * Tr * Tr * Vr * Vr) * (beta[y] + g) * std::exp(-g);
}

// Critical constants of Reid_Constants for the gases used below.
struct Critical { double Tc, Pc, w; };
const Critical reid[10] = {{647.3, 22.05, 0.344}, {304.2, 7.38, 0.225}, {190.6, 4.6, 0.008},
                           {126.2, 3.37, 0.04},   {305.4, 4.88, 0.098}, {373.2, 8.94, 0.1},
                           {405.6, 11.28, 0.25},  {33.2, 1.3, -0.22},   {154.6, 5.05, 0.021},
                           {132.9, 3.5, 0.049}};

// Pressure (MPa) of fluid y for the mole numbers n at TK and molar volume V,
// with the Lee-Kesler mixing rules for the pseudo-critical constants.
double FluidPressure(int y, const double* n, double TK, double V)
{
    double total = 0.0;
    for (int i = 0; i < 10; i++) total += n[i];
    double x[10], Vc[10], w = 0.0, Vcm = 0.0, T0 = 0.0;
    for (int i = 0; i < 10; i++) {
        x[i] = n[i] / total;
        Vc[i] = R * (0.2905 - 0.085 * reid[i].w) * reid[i].Tc / reid[i].Pc;
        w += x[i] * reid[i].w;
    }
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            const double vij = std::pow((std::cbrt(Vc[i]) + std::cbrt(Vc[j])) / 2.0, 3);
            Vcm += x[i] * x[j] * vij;
            T0 += x[i] * x[j] * vij * std::sqrt(reid[i].Tc * reid[j].Tc);
        }
    const double Tcm = T0 / Vcm, Zcm = 0.2905 - 0.085 * w;
    return ZRef(y, TK / Tcm, V * Zcm / Vcm) * R * TK / V;
}

double AcentricOf(const Composition& x)
{
    double s = 0.0, w = 0.0;
    for (double xi : x) s += xi;
    for (int i = 0; i < 10; i++) w += x[i] / s * reid[i].w;
    return w;
}

// Volume of fluid y at TK and PMPa by bisection, for states with one root, or
// for the root on the branch between `low` and `high` (cm3/mol) where the
// pressure falls throughout.
double FluidVolume(int y, Composition x, double TK, double PMPa, double low = 5.0, double high = 1e5)
{
    for (int it = 0; it < 200; it++) {
        const double mid = std::sqrt(low * high);
        if (FluidPressure(y, x.data(), TK, mid) > PMPa) low = mid; else high = mid;
    }
    return 0.5 * (low + high);
}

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

// Mixture volume of the independent correlation at TK and PMPa, from the
// simple fluid's root between lo0 and hi0 and the reference fluid's between
// loR and hiR (cm3/mol).
double MixtureVolumeOf(const Composition& x, double TK, double PMPa, double lo0, double hi0, double loR, double hiR)
{
    const double V0 = FluidVolume(0, x, TK, PMPa, lo0, hi0), Vr = FluidVolume(1, x, TK, PMPa, loR, hiR);
    return V0 + AcentricOf(x) / wR * (Vr - V0);
}

// Pressure at which that mixture volume is V, by bisection between Plo and Phi.
double PressureOf(const Composition& x, double TK, double V, double Plo, double Phi,
                  double lo0 = 5.0, double hi0 = 1e5, double loR = 5.0, double hiR = 1e5)
{
    const bool rising = MixtureVolumeOf(x, TK, Plo, lo0, hi0, loR, hiR) < V;
    for (int it = 0; it < 50; it++) {
        const double P = 0.5 * (Plo + Phi);
        ((MixtureVolumeOf(x, TK, P, lo0, hi0, loR, hiR) < V) == rising ? Plo : Phi) = P;
    }
    return 0.5 * (Plo + Phi);
}

// The slope of the isotherm from the explicit slopes of the two fluids: a
// central difference of the independent correlation's volumes, and the ideal
// gas's -P^2/(R T) at low pressure.
TEST(LeeKeslerSlope, AgainstCentralDifferenceOfTheCorrelation)
{
    struct Case { const char* name; Composition x; double first, TK, PMPa; };
    const Case cases[] = {
        {"liquid CO2", Mix({{1, 1.0}}), 20.0, 298.15, 10.0},
        {"CO2 vapour", Mix({{1, 1.0}}), 1000.0, 298.15, 3.0},
        {"CO2-CH4 gas", Mix({{1, 0.6}, {2, 0.4}}), 1000.0, 323.15, 8.0},
        {"supercritical N2", Mix({{3, 1.0}}), 100.0, 300.0, 20.0},
    };
    for (const Case& c : cases) {
        const double h = 1e-4 * c.PMPa;
        const double dVdP = (MixtureVolumeOf(c.x, c.TK, c.PMPa + h, 5, 1e5, 5, 1e5) -
                             MixtureVolumeOf(c.x, c.TK, c.PMPa - h, 5, 1e5, 5, 1e5)) / (2.0 * h);
        Composition x = c.x;
        const double slope = Slope_Lee(c.first, x.data(), c.TK, c.PMPa);
        EXPECT_LT(slope, 0.0) << c.name;
        EXPECT_NEAR(slope, 1.0 / dVdP, 1e-5 * std::fabs(slope)) << c.name;
    }
    Composition n2 = Mix({{3, 1.0}});
    const double T = 1000.0, P = 0.01;
    EXPECT_NEAR(Slope_Lee(1e6, n2.data(), T, P), -P * P / (R * T), 1e-4 * P * P / (R * T));
}

// CO2 at 217.59 K and 0.3 MPa. Searched from 1000 cc/mol, the simple fluid
// finds its vapour (5804.6 cc/mol) and the reference fluid the root between
// its spinodals (235.8 cc/mol): the interpolation, 2654.9 cc/mol (Z = 0.44),
// falls with the pressure, but the reference fluid's root is unstable, so the
// pair is no state and its slope 0. From 800 cc/mol both fluids find their
// unstable roots (205.8 cc/mol), and the isotherm rises there. The vapour is
// both fluids' vapour roots (5756.2 cc/mol, Z = 0.955); the stable-root
// search finds it, and the liquid.
TEST(LeeKeslerSlope, UnstableFluidRootsAreNoState)
{
    Composition x = Mix({{1, 1.0}});
    const double T = 217.59, P = 0.3, ideal = R * T / P;
    const double vapour = MixtureVolumeOf(x, T, P, 0.5 * ideal, 2.0 * ideal, 0.5 * ideal, 2.0 * ideal);
    const double liquid = MixtureVolumeOf(x, T, P, 20.0, 45.0, 20.0, 40.0);
    EXPECT_NEAR(vapour, 5756.17, 0.01);
    const double paired = Volume_Lee(1000.0, x.data(), T, P);
    EXPECT_NEAR(paired, 2654.86, 0.01);
    EXPECT_EQ(Slope_Lee(1000.0, x.data(), T, P), 0.0);
    EXPECT_NEAR(Volume_Lee(800.0, x.data(), T, P), 205.81, 0.01);
    EXPECT_GT(Slope_Lee(800.0, x.data(), T, P), 0.0);
    EXPECT_NEAR(Volume_Lee(ideal, x.data(), T, P), vapour, 1e-8 * vapour);
    EXPECT_LT(Slope_Lee(ideal, x.data(), T, P), 0.0);
    EXPECT_NEAR(Volume_Lee(15.0, x.data(), T, P), liquid, 1e-8 * liquid);
    EXPECT_LT(Slope_Lee(15.0, x.data(), T, P), 0.0);
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), T, P), vapour, 1e-8 * vapour);
    EXPECT_NEAR(Didad7::Volume_Search(2, x.data(), T, P), liquid, 1e-8 * liquid);
}

// Below the vapour pressure of CO2 at 7 C (0.1 MPa at 280 K), the simple fluid
// has its vapour root alone, while the reference fluid also has a liquid root:
// the simple fluid's vapour with the reference fluid's liquid (10081 cc/mol,
// searched from 15 cc/mol) is no liquid of the mixture, which has none there.
TEST(LeeKeslerSlope, AVapourPairedWithALiquidIsNoState)
{
    Composition x = Mix({{1, 1.0}});
    const double T = 280.0, P = 0.1, ideal = R * T / P;
    const double vapour = MixtureVolumeOf(x, T, P, 0.5 * ideal, 2.0 * ideal, 0.5 * ideal, 2.0 * ideal);
    const double paired = MixtureVolumeOf(x, T, P, 0.5 * ideal, 2.0 * ideal, 20.0, 50.0);
    EXPECT_NEAR(Volume_Lee(15.0, x.data(), T, P), paired, 1e-8 * paired);
    EXPECT_EQ(Slope_Lee(15.0, x.data(), T, P), 0.0);
    EXPECT_LT(Slope_Lee(ideal, x.data(), T, P), 0.0);
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), T, P), vapour, 1e-8 * vapour);
}

// Pressures at a typed volume against the independent correlation, bisected
// on the pressure: where both fluids have one root (also for an acentric
// factor below 0); at 20 C and 25 cc/mol,
// where the Redlich-Kwong start is negative (below its covolume) and the
// Lee-Kesler pressure is 2711.8 MPa; and next to the critical point of CO2
// (31 C, 94 cc/mol), where the only pair is the simple fluid's vapour with the
// reference fluid's liquid.
TEST(LeeKeslerPressure, AgainstTheIndependentCorrelation)
{
    struct Case { const char* name; Composition x; double TK, V, Plo, Phi, lo0, hi0, loR, hiR; };
    const Case cases[] = {
        {"CO2 vapour", Mix({{1, 1.0}}), 304.15, 300.0, 4.0, 7.0, 5, 1e5, 5, 1e5},
        {"CO2-CH4", Mix({{1, 0.6}, {2, 0.4}}), 323.15, 200.0, 5.0, 20.0, 5, 1e5, 5, 1e5},
        // acentric factor below 0: the reference fluid lies beyond the simple fluid
        {"CH4-H2", Mix({{2, 0.5}, {7, 0.5}}), 300.0, 250.0, 5.0, 20.0, 5, 1e5, 5, 1e5},
        {"CO2 at 25 cc/mol", Mix({{1, 1.0}}), 293.15, 25.0, 500.0, 5000.0, 5, 1e5, 5, 1e5},
        {"CO2 near critical", Mix({{1, 1.0}}), 304.15, 94.0, 7.3693, 7.3720, 96.4, 1e4, 20.0, 83.98},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        const double expected = PressureOf(x, c.TK, c.V, c.Plo, c.Phi, c.lo0, c.hi0, c.loR, c.hiR);
        ASSERT_GT(expected, c.Plo) << c.name;
        ASSERT_LT(expected, c.Phi) << c.name;
        const double first = Pressure_Redlich(x.data(), c.TK, c.V);
        EXPECT_NEAR(Pressure_Lee(first, x.data(), c.TK, c.V), expected, 1e-9 * expected) << c.name;
    }
    Composition co2 = Mix({{1, 1.0}});
    EXPECT_LE(Pressure_Redlich(co2.data(), 293.15, 25.0), 0.0);
    EXPECT_NEAR(Pressure_Lee(-2.0, co2.data(), 293.15, 25.0), 2711.82, 0.01);
}

// No pressure where the model has no positive one, and none from pairs that
// mix a vapour with a liquid (CO2 at 217.59 K): at 40 cc/mol the liquid is
// denser than that at every positive pressure (37.92 cc/mol as P tends to 0;
// the correlation reaches 40 cc/mol at -21.8 MPa, stretched); at 500 cc/mol,
// inside the two-phase region, every pair that gives the volume mixes the
// phases.
TEST(LeeKeslerPressure, NoneWhereTheModelHasNone)
{
    Composition x = Mix({{1, 1.0}});
    const double T = 217.59;
    EXPECT_LT(MixtureVolumeOf(x, T, 1e-3, 20.0, 45.0, 20.0, 40.0), 40.0);
    EXPECT_EQ(Pressure_Lee(Pressure_Redlich(x.data(), T, 40.0), x.data(), T, 40.0), 0.0);
    EXPECT_EQ(Pressure_Lee(Pressure_Redlich(x.data(), T, 500.0), x.data(), T, 500.0), 0.0);
}

// The mixture rules, the temperature coefficients and the fluids' loops are
// kept for the compositions met last. Taken in turn, as the equilibrium
// engine takes a liquid and a vapour, each composition of CO2-CH4 at 50 C and
// 8 MPa gets its own volume (the independent correlation's) and the pressure
// back at that volume, the same to the last bit forwards and backwards.
TEST(LeeKeslerPressure, CompositionsInTurnGetTheirOwnStates)
{
    const double T = 323.15, P = 8.0;
    std::vector<Composition> mixes;
    for (double f : {0.2, 0.35, 0.5, 0.65, 0.8, 0.95}) mixes.push_back(Mix({{1, f}, {2, 1.0 - f}}));
    std::vector<double> volumes, pressures;
    for (Composition& x : mixes) {
        volumes.push_back(Volume_Lee(1000.0, x.data(), T, P));
        pressures.push_back(Pressure_Lee(P, x.data(), T, volumes.back()));
        EXPECT_NEAR(volumes.back(), MixtureVolumeOf(x, T, P, 5, 1e5, 5, 1e5), 1e-8 * volumes.back());
        EXPECT_NEAR(pressures.back(), P, 1e-9 * P);
    }
    for (size_t k = 0; k < mixes.size(); k++) {
        const size_t i = mixes.size() - 1 - k;
        EXPECT_EQ(Volume_Lee(1000.0, mixes[i].data(), T, P), volumes[i]);
        EXPECT_EQ(Pressure_Lee(P, mixes[i].data(), T, volumes[i]), pressures[i]);
    }
}

// Whether the pressure at a volume reaches a given value, as the stable-root
// search asks it at 1e-5 cc/mol above each root: the same answer as the
// pressure itself, also where the value is that pressure to the last bit (the
// side then known only from the root bisected to the end), one unit in the
// last place above it, or a part in 1e7 away, and no pressure (0) where the
// mixture has none. The states: CO2-CH4 0.9/0.1 by its critical point
// (295.34 K, 8 MPa), as a liquid (229.17 K) and as a vapour at 189.15 K and
// 0.14374 MPa, CO2 next to its critical point, and CH4-H2 (acentric factor
// below 0). By the critical point
// the independent correlation puts the pressure 0.01 cc/mol above the root
// below 8 MPa and 0.01 cc/mol below it above.
TEST(LeeKeslerPressure, WhetherThePressureReachesAValue)
{
    struct Case { const char* name; Composition x; double TK, PMPa; int side; };
    const Case cases[] = {
        {"CO2-CH4 near critical", Mix({{1, 0.9}, {2, 0.1}}), 295.34, 8.0, 2},
        {"CO2-CH4 liquid", Mix({{1, 0.9}, {2, 0.1}}), 229.168, 8.0, 2},
        {"CO2-CH4 cold vapour", Mix({{1, 0.9}, {2, 0.1}}), 189.15, 0.14374, 1},
        {"CO2 near critical", Mix({{1, 1.0}}), 304.15, 7.3, 1},
        {"CH4-H2", Mix({{2, 0.5}, {7, 0.5}}), 300.0, 10.0, 1},
        // Above both fluids' critical temperatures, where the side is told
        // without the scan of all roots.
        {"CO2-CH4 0.5/0.5 supercritical", Mix({{1, 0.5}, {2, 0.5}}), 293.15, 12.0, 1},
        {"CH4-N2 dense", Mix({{2, 0.7}, {3, 0.3}}), 250.0, 30.0, 2},
        // Liquids below both fluids' critical temperatures whose simple and
        // reference volumes never lie in both loops at once: the side is told
        // without the scan where the pair's function rises throughout.
        {"CO2-CH4 0.7/0.3 liquid at its bubble point", Mix({{1, 0.7}, {2, 0.3}}), 262.84, 8.0, 2},
        {"CO2-CH4 0.9/0.1 cold liquid", Mix({{1, 0.9}, {2, 0.1}}), 250.0, 5.0, 2},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        const double V = Didad7::Volume_Search(c.side, x.data(), c.TK, c.PMPa);
        ASSERT_GT(V, 0.0) << c.name;
        for (double dV : {1e-5, -1e-5, 0.3}) {
            const double P = Pressure_Lee(c.PMPa, x.data(), c.TK, V + dV);
            for (double first : {c.PMPa, P, std::nextafter(P, 1e300), P * (1.0 - 1e-7), P * (1.0 + 1e-7)}) {
                if (!(first > 0.0)) continue;
                const double P1 = Pressure_Lee(first, x.data(), c.TK, V + dV);
                EXPECT_EQ(Pressure_Lee_Side(first, x.data(), c.TK, V + dV), P1 > 0.0 ? (P1 >= first ? 1 : -1) : 0)
                    << c.name << " dV " << dV << " first " << first;
            }
        }
    }
    Composition x = Mix({{1, 0.9}, {2, 0.1}});
    const double V = Didad7::Volume_Search(2, x.data(), 295.34, 8.0);
    EXPECT_LT(PressureOf(x, 295.34, V + 0.01, 7.0, 9.0, 5, 1e5, 5, 1e5), 8.0);
    EXPECT_GT(PressureOf(x, 295.34, V - 0.01, 7.0, 9.0, 5, 1e5, 5, 1e5), 8.0);
    EXPECT_EQ(Pressure_Lee_Side(8.0, x.data(), 295.34, V + 0.01), -1);
    EXPECT_EQ(Pressure_Lee_Side(8.0, x.data(), 295.34, V - 0.01), 1);
}

// The stable-root search of Didad7 on both sides of liquid-vapour coexistence
// of carbon dioxide at 20 C (stable roots of the independent correlation).
TEST(LeeKeslerSearch, StableRootOnEachSide)
{
    Composition x = Mix({{1, 1.0}});
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), 293.15, 5.0), 309.6461, 1e-4);
    EXPECT_NEAR(Didad7::Volume_Search(2, x.data(), 293.15, 5.0), 58.86763, 1e-5);
    // Far above the vapour pressure both sides find the liquid.
    const double Vl = Didad7::Volume_Search(2, x.data(), 293.15, 20.0);
    EXPECT_NEAR(Didad7::Volume_Search(1, x.data(), 293.15, 20.0), Vl, 1e-9 * Vl);
    EXPECT_EQ(Didad7::Volume_Search(1, x.data(), 0.0, 5.0), 0.0);
}

// The vapour side's root is a state of the mixture, where the mixture has a
// pressure. CO2-CH4 0.9/0.1 at 189.15 K and 0.14374 MPa: the search once took
// 181.95 cc/mol, where both fluids' isotherms rise and the mixture has no
// pressure, for the vapour; the vapour is the two fluids' vapours interpolated
// (10,608 cc/mol). CO2-CH4 0.6/0.4 at 243.15 K and 5 MPa: the isotherm beyond
// the liquid stays below 4.8 MPa, so there is no vapour; the search once took
// 137.57 cc/mol, which pairs a liquid of one fluid with a vapour of the other
// and at which the mixture has no pressure.
TEST(LeeKeslerSearch, VapourRootIsAStateOfTheMixture)
{
    Composition x = Mix({{1, 0.9}, {2, 0.1}});
    const double V = Didad7::Volume_Search(1, x.data(), 189.15, 0.14374);
    const double expected = MixtureVolumeOf(x, 189.15, 0.14374, 1000.0, 1e6, 1000.0, 1e6);
    EXPECT_NEAR(V, expected, 1e-6 * expected);
    EXPECT_NEAR(Pressure_Lee(0.14374, x.data(), 189.15, V), 0.14374, 1e-9);

    Composition y = Mix({{1, 0.6}, {2, 0.4}});
    for (double Vy = 60.0; Vy < 1e4; Vy *= 1.01) EXPECT_LT(Pressure_Lee(5.0, y.data(), 243.15, Vy), 5.0) << Vy;
    const double Vl = Didad7::Volume_Search(2, y.data(), 243.15, 5.0);
    EXPECT_NEAR(Pressure_Lee(5.0, y.data(), 243.15, Vl), 5.0, 1e-9);
    EXPECT_EQ(Didad7::Volume_Search(1, y.data(), 243.15, 5.0), 0.0);
}

// At pressures of a tenth or half a bar the vapour lies far beyond the vapour
// side's starts: the search found no root of CO2 at 0 C and 0.01 MPa (every
// start ended on the unstable loop's root at 75.7 cc/mol), and ended on a root
// of CO2-CH4-N2 at -23 C and 0.05 MPa at which the mixture has no pressure
// (65.98 cc/mol). The vapour is the two fluids' vapours interpolated, nearly an
// ideal gas.
TEST(LeeKeslerSearch, VapourAtLowPressureIsTheGas)
{
    struct Case { const char* name; Composition x; double TK, PMPa; };
    const Case cases[] = {
        {"CO2", Mix({{1, 1.0}}), 273.15, 0.01},
        {"CO2-CH4-N2", Mix({{1, 0.8}, {2, 0.15}, {3, 0.05}}), 250.15, 0.05},
    };
    for (const Case& c : cases) {
        Composition x = c.x;
        const double V = Didad7::Volume_Search(1, x.data(), c.TK, c.PMPa);
        const double expected = MixtureVolumeOf(x, c.TK, c.PMPa, 1e4, 1e7, 1e4, 1e7);
        EXPECT_NEAR(V, expected, 1e-6 * expected) << c.name;
        EXPECT_NEAR(c.PMPa * V / (R * c.TK), 1.0, 0.005) << c.name;
    }
}

// The fugacity function stores nothing for a pressure that is not positive.
TEST(LeeKeslerSearch, FugacityFunctionLeavesRecordsForInvalidState)
{
    Composition x = Mix({{1, 1.0}});
    Gas_Coefficients(1, 1, 0.5);
    Gas_Fugacities(1, 1, 0.25);
    EXPECT_EQ(Didad7::Volume_Fugacity(39, 1, x.data(), empty, 293.15, 0.0), 0.0);
    EXPECT_EQ(CO2.Coefficient[1], 0.5);
    EXPECT_EQ(CO2.Fugacity[1], 0.25);
    const double V = Didad7::Volume_Fugacity(39, 1, x.data(), empty, 293.15, 5.0);
    EXPECT_NEAR(V, 309.6461, 1e-4);
    EXPECT_NEAR(CO2.Fugacity[1], 5.0 * CO2.Coefficient[1], 1e-12);
}

// The fugacity callback searches the simple fluid's volume with which the
// fugacity begins beside the first volume of the stable-root search: its
// volume and every stored coefficient and fugacity are those of the search
// and the fugacity taken one after the other, to the last bit. The states:
// CO2-CH4 0.9/0.1 next to its critical point (295.34 K, 8 MPa), where the
// vapour side meets unstable roots first; CO2 on both sides of its vapour
// pressure at 20 C; the four-gas fluid as a liquid at -20 C and 10 MPa.
TEST(LeeKeslerSearch, CallbackSharesTheFugacitysFirstSearch)
{
    struct State { Composition x; double TK, PMPa; };
    const State states[] = {{Mix({{1, 0.9}, {2, 0.1}}), 295.34, 8.0},
                            {Mix({{1, 1.0}}), 293.15, 5.0},
                            {Mix({{0, 0.1}, {1, 0.6}, {2, 0.2}, {3, 0.1}}), 253.15, 10.0}};
    Gas* const gases[4] = {&H2O, &CO2, &CH4, &N2};
    for (const State& s : states)
        for (int phase : {1, 2}) {
            Composition x = s.x;
            const double V = Didad7::Volume_Fugacity(39, phase, x.data(), empty, s.TK, s.PMPa);
            double coefficient[4], fugacity[4];
            for (int i = 0; i < 4; i++) {
                coefficient[i] = gases[i]->Coefficient[phase];
                fugacity[i] = gases[i]->Fugacity[phase];
            }
            const double alone = Didad7::Volume_Search(phase, x.data(), s.TK, s.PMPa);
            EXPECT_EQ(V, alone) << s.TK << " K, phase " << phase;
            Fugacity_Lee(phase, x.data(), s.TK, s.PMPa, alone);
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(coefficient[i], gases[i]->Coefficient[phase]) << s.TK << " K, phase " << phase << ", gas " << i;
                EXPECT_EQ(fugacity[i], gases[i]->Fugacity[phase]) << s.TK << " K, phase " << phase << ", gas " << i;
            }
        }
}

// Volume_Lee_Started gives Volume_Lee's volume to the last bit, and with it the
// simple fluid's volume from the Redlich-Kwong start: at 350 K and 10 MPa the
// four-gas fluid's simple fluid has one root, that of the independent
// correlation. Fugacity_Lee_Started takes that volume only for its own state.
TEST(LeeKeslerSearch, StartedVolumeBelongsToItsState)
{
    Composition x = Mix({{0, 0.1}, {1, 0.6}, {2, 0.2}, {3, 0.1}});
    const double T = 350.0, P = 10.0;
    Lee_Fugacity_Start start;
    const double V = Volume_Lee_Started(1000.0, x.data(), T, P, 1, start);
    EXPECT_EQ(V, Volume_Lee(1000.0, x.data(), T, P));
    ASSERT_TRUE(start.known);
    const double simple = FluidVolume(0, x, T, P);
    EXPECT_NEAR(start.volume, simple, 1e-9 * simple);

    Fugacity_Lee(1, x.data(), T, P, V);
    const double phi = CO2.Coefficient[1];
    EXPECT_LT(phi, 1.0);
    Fugacity_Lee_Started(1, x.data(), T, P, V, start);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    // A start of another pressure, or of the other slot, is searched anew.
    Lee_Fugacity_Start other = start;
    other.PMPa = 12.0;
    other.volume = 2.0 * start.volume;
    Fugacity_Lee_Started(1, x.data(), T, P, V, other);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    other = start;
    other.phase = 2;
    other.volume = 2.0 * start.volume;
    Fugacity_Lee_Started(1, x.data(), T, P, V, other);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    // No volume is searched at a pressure that is not positive.
    EXPECT_EQ(Volume_Lee_Started(1000.0, x.data(), T, 0.0, 1, start), 0.0);
    EXPECT_FALSE(start.known);
}

// Homogenisation of pure carbon dioxide at 20 C into the liquid: the
// pressure at which liquid and vapour have equal fugacity. The correlation
// (independently) gives 5.66749 MPa; the measured vapour pressure is
// 5.729 MPa.
TEST(LeeKeslerSearch, CarbonDioxideHomogenisesAtItsVapourPressure)
{
    Composition x = Mix({{1, 1.0}});
    double Th = 293.15, Ph = 0.0;
    {
        Quiet quiet;   // the engine's table is not needed; a restart is declined
        quiet.Next();
        BubbleDew_Point(Didad7::Volume_Fugacity, 1, 39, 2, 1, x.data(), empty, &Th, &Ph, 2);
    }
    EXPECT_NEAR(Ph, 5.66749, 2e-5);
    EXPECT_NEAR(Ph, 5.729, 0.02 * 5.729);
    EXPECT_NEAR(Molar_Volume[2], 56.0502, 1e-3);
    EXPECT_NEAR(Molar_Volume[1], 230.857, 1e-2);
}

// The critical points of the two fluids, solved: their critical isotherms'
// inflections (dP/dV = d2P/dV2 = 0) lie at Tr 0.999999715737 (simple) and
// 0.999999924499 (reference), from an independent solution of the published
// correlation in 50 digits. A fluid of one gas has two phases up to the end
// of the loop of the fluid whose own transition its coexistence becomes
// next to the critical point: the reference fluid's above an acentric factor
// of 0.192868 (0.4848365 wRef, from the same independent solution: where
// the two loops stop overlapping, at Tr 0.9955228, the liquid-vapour
// difference of ln phi on the overlap changes sign there), the simple
// fluid's below it (CH4, H2S, and H2 with its negative acentric factor).
TEST(LeeKeslerOneGas, CriticalTemperatureWhereTheLoopsEnd)
{
    EXPECT_NEAR(LeeKesler::CriticalReducedTemperature(0), 0.999999715737, 1e-11);
    EXPECT_NEAR(LeeKesler::CriticalReducedTemperature(1), 0.999999924499, 1e-11);
    struct Case { int gas; double Tc, Tr; };
    const Case cases[] = {{0, 647.3, 0.999999924499},  {1, 304.2, 0.999999924499}, {6, 405.6, 0.999999924499},
                          {2, 190.6, 0.999999715737},  {5, 373.2, 0.999999715737}, {7, 33.2, 0.999999715737}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        Composition x = Mix({{c.gas, 1.0}});
        EXPECT_NEAR(Critical_Temperature_Lee(x.data()), c.Tc * c.Tr, 1e-11 * c.Tc);
    }
    // The pseudo-critical fluids of CO2-CH4 on either side of the crossover:
    // acentric factors 0.19462 and 0.19028.
    Composition above = Mix({{1, 0.86}, {2, 0.14}}), below = Mix({{1, 0.84}, {2, 0.16}});
    EXPECT_NEAR(Critical_Temperature_Lee(above.data()) / LeeKesler::TcMix, 0.999999924499, 1e-11);
    EXPECT_NEAR(Critical_Temperature_Lee(below.data()) / LeeKesler::TcMix, 0.999999715737, 1e-11);
}

// The saturation of a fluid of one gas against an independent solution in 40
// digits of the published correlation, which lists every equal-fugacity pair
// (the liquid each fluid on its denser root, the vapour each on its lighter
// root) and follows them in temperature. Well below the critical point one
// pair holds, both fluids changing phase across it (CO2 at 20 C). Next to it
// each fluid also has its own transition outside the other's loop; the pair
// of both fluids lasts up to 29.35 C for CO2, alongside the two others (at
// 28 C, 6.78953 and 6.94644 MPa, the answers of a bubble and a dew point
// before), then ends at the simple fluid's liquid spinodal, and the
// coexistence goes on below it as the reference fluid's transition (30 and
// 31.0486 C; the simple fluid's, 7.227538 and 7.379795 MPa, does not connect
// to it). For CH4 the pair of both fluids ends at the reference fluid's
// vapour spinodal near -88 C, and the coexistence goes on as the simple
// fluid's transition (-83.59 and -82.56 C; the reference fluid's, 4.393965
// and 4.597926 MPa with volumes 1 % apart, is no coexistence).
TEST(LeeKeslerOneGas, SaturationAgainstAnIndependentSolution)
{
    struct Case { int gas; double celsius; double P, liquid, vapour; };
    const Case cases[] = {{1, 20.0, 5.667487317, 56.0501876, 230.856819},
                          {1, 28.0, 6.857294007, 66.5211736, 151.997488},
                          {1, 30.0, 7.167790311, 100.754759, 132.985082},
                          {1, 31.0486, 7.379718249, 93.5674236, 94.862289},
                          {2, -83.59, 4.450758853, 76.4798214, 136.028843},
                          {2, -82.56, 4.598540088, 96.6633808, 102.895873},
                          {7, -250.0, 0.2093554556, 27.9767248, 801.508798},
                          {7, -240.5, 1.176306655, 45.6244539, 144.398958}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gas) + " at " + std::to_string(c.celsius) + " C");
        Composition x = Mix({{c.gas, 1.0}});
        Lee_Saturation s;
        ASSERT_EQ(Saturation_Lee(x.data(), c.celsius + 273.15, &s), Lee_Saturation_Kind::found);
        EXPECT_NEAR(s.PMPa, c.P, 1e-9 * c.P);
        EXPECT_NEAR(s.liquid, c.liquid, 1e-7 * c.liquid);
        EXPECT_NEAR(s.vapour, c.vapour, 1e-7 * c.vapour);
        EXPECT_NEAR(s.fLiquid, s.fVapour, 1e-12 * s.fVapour);
    }
}

// Between -244.83 and -240.95 C the model's H2 has no pair of equal
// fugacities: the difference of ln phi of its liquid and its vapour stays
// positive until its vapour branch ends (the reference fluid's vapour
// spinodal, 0.683372 MPa at -244 C, 264.34 cc/mol, where the vapour's molar
// volume already rises with the pressure), then jumps below 0. No vapour
// pressure is given there, and the nearest pair shows its unequal fugacities.
TEST(LeeKeslerOneGas, HydrogenHasNoPairBetweenItsTwoStretches)
{
    Composition h2 = Mix({{7, 1.0}});
    for (double celsius : {-244.0, -243.0, -241.0}) {
        SCOPED_TRACE(celsius);
        Lee_Saturation s;
        EXPECT_EQ(Saturation_Lee(h2.data(), celsius + 273.15, &s), Lee_Saturation_Kind::noEquilibrium);
        EXPECT_GT(std::fabs(s.fLiquid / s.fVapour - 1.0), 1e-4);
        EXPECT_LT(s.liquid, s.vapour);
    }
    Lee_Saturation s;
    EXPECT_EQ(Saturation_Lee(h2.data(), -244.0 + 273.15, &s), Lee_Saturation_Kind::noEquilibrium);
    EXPECT_NEAR(s.PMPa, 0.683372, 1e-6);
}

// Two phases at every temperature below the switch, down to a billionth of a
// kelvin from it, for every gas; the critical point itself and above, one.
// 8.72e-5 K below it for C2H6 and 1.066e-4 K for H2S the simple fluid's small
// loop passes the reference fluid's, and the coexistence runs through a
// stretch's end, its fugacities equal to 1e-12 (the independent solution
// has no pair of their kind there, only the reference fluid's own).
TEST(LeeKeslerOneGas, TwoPhasesUpToTheSwitch)
{
    for (int gas = 0; gas < 10; gas++) {
        Composition x = Mix({{gas, 1.0}});
        const double Tswitch = Critical_Temperature_Lee(x.data()) * (1.0 - 1e-9);
        for (double below : {1e-9, 1e-7, 1e-5, 8.72e-5, 1.066e-4, 1e-3, 0.1, 0.5}) {
            SCOPED_TRACE("gas " + std::to_string(gas) + ", " + std::to_string(below) + " K below");
            Lee_Saturation s;
            EXPECT_TRUE(Two_Phases_Lee(x.data(), Tswitch - below));
            ASSERT_EQ(Saturation_Lee(x.data(), Tswitch - below, &s), Lee_Saturation_Kind::found);
            EXPECT_LT(s.liquid, s.vapour);
        }
        EXPECT_FALSE(Two_Phases_Lee(x.data(), Tswitch));
        EXPECT_EQ(Saturation_Lee(x.data(), Tswitch, nullptr), Lee_Saturation_Kind::above);
        EXPECT_EQ(Saturation_Lee(x.data(), Tswitch + 1.0, nullptr), Lee_Saturation_Kind::above);
    }
}

// The temperature of a vapour pressure, against the independent solution at
// that temperature (CO2 at 14.833549512 C: 5 MPa, 52.8773643 / 281.388102
// cc/mol; H2 at -240.867834075 C: 1.1 MPa, 42.6596686 / 171.936308 cc/mol).
// Above the vapour pressure at the critical point (7.380006 MPa for CO2) the
// fluid has one phase; below the one at the triple point no temperature is
// sought; in H2's stretch without a pair, the nearest pair, unsolved.
TEST(LeeKeslerOneGas, TemperatureOfAVapourPressure)
{
    Composition co2 = Mix({{1, 1.0}}), h2 = Mix({{7, 1.0}});
    Lee_Saturation s;
    ASSERT_EQ(Saturation_Temperature_Lee(co2.data(), 5.0, 216.58, &s), Lee_Saturation_Kind::found);
    EXPECT_NEAR(s.TK, 14.833549512 + 273.15, 1e-7);
    EXPECT_NEAR(s.liquid, 52.8773643, 1e-6);
    EXPECT_NEAR(s.vapour, 281.388102, 1e-5);
    ASSERT_EQ(Saturation_Temperature_Lee(h2.data(), 1.1, 13.95, &s), Lee_Saturation_Kind::found);
    EXPECT_NEAR(s.TK, -240.867834075 + 273.15, 1e-8);
    EXPECT_NEAR(s.liquid, 42.6596686, 1e-6);
    EXPECT_NEAR(s.vapour, 171.936308, 1e-5);
    EXPECT_EQ(Saturation_Temperature_Lee(co2.data(), 7.40131, 216.58, &s), Lee_Saturation_Kind::above);
    EXPECT_EQ(Saturation_Temperature_Lee(co2.data(), 0.5, 216.58, &s), Lee_Saturation_Kind::unresolved);
    EXPECT_EQ(Saturation_Temperature_Lee(h2.data(), 0.8, 13.95, &s), Lee_Saturation_Kind::noEquilibrium);
    EXPECT_GT(std::fabs(s.fLiquid / s.fVapour - 1.0), 1e-4);
}

// The pressure-given path finds the coexistence itself, against the same
// independent solution: CO2 at 6.95967 MPa on the pair of both fluids at
// 28.6218439044 C (the simple fluid's transition, 65.0488 / 99.4443 cc/mol
// at 28.096 C, is no coexistence), H2O at 22.04938 MPa on the reference
// fluid's transition at 374.1477756794 C, CH4 on the simple fluid's; each
// the very pair the temperature path gives there. N2's coexistence jumps at
// -149.7013 C from the pair of both fluids, ending at the reference fluid's
// vapour spinodal (2.94064 MPa), to the simple fluid's transition (2.95444
// MPa): no temperature has a vapour pressure in between.
TEST(LeeKeslerOneGas, PressureGivenPathFindsTheCoexistence)
{
    struct Case { int gas; double PMPa, Tlow, celsius, liquid, vapour; };
    const Case cases[] = {{1, 6.95967, 216.58, 28.6218439044, 68.4689730, 144.508214},
                          {0, 22.04938, 273.16, 374.1477756794, 63.2856458, 64.5005896},
                          {2, 4.45075885253, 90.7, -83.59, 76.4798214, 136.028843}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gas);
        Composition x = Mix({{c.gas, 1.0}});
        Lee_Saturation s, t;
        ASSERT_EQ(Saturation_Temperature_Lee(x.data(), c.PMPa, c.Tlow, &s), Lee_Saturation_Kind::found);
        EXPECT_NEAR(s.TK, c.celsius + 273.15, 1e-8 * s.TK);
        EXPECT_NEAR(s.liquid, c.liquid, 1e-6 * c.liquid);
        EXPECT_NEAR(s.vapour, c.vapour, 1e-6 * c.vapour);
        ASSERT_EQ(Saturation_Lee(x.data(), s.TK, &t), Lee_Saturation_Kind::found);
        EXPECT_NEAR(t.PMPa, c.PMPa, 1e-9 * c.PMPa);
        EXPECT_EQ(t.liquid, s.liquid);
    }
    Composition n2 = Mix({{3, 1.0}});
    Lee_Saturation s;
    EXPECT_EQ(Saturation_Temperature_Lee(n2.data(), 2.947, 63.15, &s), Lee_Saturation_Kind::overCurve);
}

}  // namespace
