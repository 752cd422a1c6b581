// The IUPAC CO2 equation (1976) with the Schofield linear model near the
// critical point: the tables' standard enthalpy, the critical point, the
// parametric coordinates of the linear model, continuity of the pressure
// across the critical temperature, the analytical pressure far from the
// critical point against an independent evaluation, densities against the
// Span-Wagner equation, the ideal dilute gas, caloric consistency, the record
// side effects and the guards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Equation_of_state/ANGUS76.h"
#include "Equation_of_state/SPAN.h"
#include "Globals/NUMDEF.h"
#include "tests/support/density_integral.h"
#include "tests/support/saturation.h"

namespace {

constexpr double R = 8.31451;
constexpr double Tc = 304.21;
// The tables' critical density, 10.63 mol/dm3 (467.8 kg/m3), reduces the
// equation's density.
constexpr double Vc = 1000.0 / 10.63;
constexpr double Pc = 7.3825;

// Linear-model constants, from the critical exponents beta = 0.347,
// delta = 4.576 and the amplitude B = 1.9832.
const double b2 = (4.576 - 3.0) / ((4.576 - 1.0) * (1.0 - 2.0 * 0.347));
const double kAmp = 1.9832 * std::pow(b2 - 1.0, 0.347);

// The pressure of the analytical equation alone: H - U = P V for the caloric
// functions, which carry no near-critical part.
double AnalyticalPressure(double T, double V)
{
    return (Enthalpy_Angus76(T, V) - Energy_Angus76(T, V)) / V;
}

// ---------------------------------------------------------------- published values

// The analytical equation's own root of P = PMPa at TK, by bisection on
// the pressure H - U = P V of the caloric functions (no near-critical part).
double AnalyticalVolume(double TK, double PMPa, double lo, double hi)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (AnalyticalPressure(TK, mid) > PMPa ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The enthalpy of CO2 at 298.15 K and 0.1 MPa. The standard-state value
// 35574.07664986181 J/mol quoted with the equation was taken with the density
// reduced by 10.59 mol/dm3 instead of the tables' 10.63 and at the volume of a
// pressure into which the linear model leaked in the dilute gas; the residual
// enthalpy at 1 bar (about -52 J/mol) grows by 0.29 % with the reducing
// density, 0.150 J/mol, and the leak added 4.83e-3 J/mol.
TEST(Angus76, StandardStateEnthalpy)
{
    const double T0 = 298.15, P0 = 0.1;
    const double V = Volume_Angus76(24000.0, T0, P0);
    EXPECT_NEAR(Pressure_Angus76(T0, V), P0, 1e-14);
    EXPECT_NEAR(Enthalpy_Angus76(T0, V), 35574.07664986181, 0.16);
    const double analytical = AnalyticalVolume(T0, P0, 20000.0, 30000.0);
    EXPECT_NEAR(V, analytical, 1e-9 * analytical);
    EXPECT_NEAR(Enthalpy_Angus76(T0, V), Enthalpy_Angus76(T0, analytical), 1e-6);
    // H - H(ideal gas) = P (B - T dB/dT) at 1 bar, B from Span and Wagner's
    // dilute gas: within 1 J/mol of the residual enthalpy.
    auto B = [](double T) {
        const double Vd = 1e7;
        return (Pressure_Span(T, Vd) * Vd / (R * T) - 1.0) * Vd;
    };
    const double dBdT = (B(T0 + 0.01) - B(T0 - 0.01)) / 0.02;
    EXPECT_NEAR(Enthalpy_Angus76(T0, V) - Enthalpy_Angus76(T0, 1e12), P0 * (B(T0) - T0 * dBdT), 1.0);
    // The entropy of the gas at 1 bar lies near the standard entropy 213.785 J/(mol K).
    EXPECT_NEAR(Entropy_Angus76(T0, V), 213.785, 0.05);
}

TEST(Angus76, CriticalPointAndTheRecord)
{
    CO2.Tcrit = CO2.Vcrit = CO2.Pcrit = 0.0;
    EXPECT_EQ(Pressure_Angus76(0.0, Vc), 0.0);
    EXPECT_EQ(CO2.Tcrit, 0.0);
    EXPECT_DOUBLE_EQ(Pressure_Angus76(Tc, Vc), Pc);
    EXPECT_EQ(CO2.Tcrit, Tc);
    EXPECT_EQ(CO2.Vcrit, Vc);
    EXPECT_EQ(CO2.Pcrit, Pc);
    // Any valid call leaves the model's constants, whatever was stored before.
    CO2.Tcrit = 304.2;
    CO2.Vcrit = 94.0;
    CO2.Pcrit = 7.38;
    Pressure_Angus76(250.0, 1900.0);
    EXPECT_EQ(CO2.Tcrit, Tc);
    EXPECT_EQ(CO2.Vcrit, Vc);
    EXPECT_EQ(CO2.Pcrit, Pc);
    CO2.Tcrit = 1.0;
    Entropy_Angus76(300.0, 100.0);
    EXPECT_EQ(CO2.Tcrit, Tc);
}

// ---------------------------------------------------------------- linear model

// The radius and angle satisfy the linear model's parametric relations
// t = r (1 - b^2 theta^2) and Delta rho = k r^beta theta, also at the critical
// temperature itself, where t = 0.
TEST(Angus76, ParametricCoordinates)
{
    const std::vector<std::pair<double, double>> states = {
        {310.0, 80.0}, {310.0, 120.0}, {304.21, 70.0}, {304.21, 130.0}, {300.0, 65.0},
        {300.0, 160.0}, {320.0, 94.42870632672332}, {330.0, 60.0}, {295.0, 58.0}};
    for (const auto& s : states) {
        const double T = s.first, V = s.second;
        const double r = Radius_Vector(T, V);
        const double theta = Vectorial_Angle(r, T, V);
        ASSERT_GT(r, 0.0) << T << " K, " << V;
        EXPECT_NEAR(r * (1.0 - b2 * theta * theta), (T - Tc) / Tc, 1e-10) << T << " K, " << V;
        EXPECT_NEAR(kAmp * std::pow(r, 0.347) * theta, Vc / V - 1.0, 1e-10) << T << " K, " << V;
    }
    // On the critical isochore the angle is 0 and above Tc the radius is t.
    EXPECT_EQ(Vectorial_Angle(0.05, 320.0, Vc), 0.0);
    EXPECT_NEAR(Radius_Vector(320.0, Vc), (320.0 - Tc) / Tc, 1e-12);
    EXPECT_EQ(Radius_Vector(Tc, Vc), 0.0);
    EXPECT_EQ(Vectorial_Angle(0.0, 310.0, 80.0), 0.0);
    EXPECT_EQ(Radius_Vector(0.0, 80.0), 0.0);
    EXPECT_EQ(Radius_Vector(310.0, 0.0), 0.0);
}

TEST(Angus76, PressureIsContinuousAcrossTheCriticalTemperature)
{
    for (double V : {45.0, 60.0, 80.0, 90.0, 94.0, 95.0, 100.0, 130.0, 200.0, 1000.0}) {
        const double below = Pressure_Angus76(Tc - 1e-9, V);
        const double at = Pressure_Angus76(Tc, V);
        const double above = Pressure_Angus76(Tc + 1e-9, V);
        EXPECT_NEAR(at, below, 1e-8) << V;
        EXPECT_NEAR(at, above, 1e-8) << V;
    }
    // Above Tc also on the critical isochore, where the pressure tends to Pc.
    EXPECT_NEAR(Pressure_Angus76(Tc + 1e-9, Vc), Pc, 1e-8);
    EXPECT_NEAR(Pressure_Angus76(Tc + 1e-6, Vc), Pc, 1e-4);
}

TEST(Angus76, FiniteAlongTheCriticalIsochore)
{
    double last = 0.0;
    for (double T = 220.0; T <= 1100.0; T += 0.37) {
        const double P = Pressure_Angus76(T, Vc);
        ASSERT_TRUE(std::isfinite(P)) << T;
        if (T > Tc) {
            EXPECT_GT(P, last) << T;   // isochores rise with temperature
        }
        last = P;
        for (double (*g)(double, double) : {Entropy_Angus76, Energy_Angus76, Enthalpy_Angus76,
                                            Cv_Angus76, Cp_Angus76, Sound_Angus76})
            ASSERT_TRUE(std::isfinite(g(T, Vc))) << T;
    }
}

// ---------------------------------------------------------------- analytical part

// Far from the critical point the pressure is the analytical equation's;
// where the state lies outside the linear model (no radius) exactly so. The
// values are an independent evaluation of the published double polynomial.
TEST(Angus76, AnalyticalPressureFarFromTheCriticalPoint)
{
    struct Case {
        double T, V, P, tolerance;
    };
    const Case cases[] = {
        {250.0, 1900.0, 0.989550216762548, 1e-13},    // gas below Tc: no radius
        {600.0, 60.0, 128.95743501880608, 1e-5},
        {1000.0, 100.0, 113.5845474593321, 1e-5},
        {220.0, 40.0, -22.84691770798255, 1e-3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Pressure_Angus76(c.T, c.V), c.P, c.tolerance) << c.T << " K, " << c.V;
        EXPECT_NEAR(AnalyticalPressure(c.T, c.V), c.P, 1e-9 * std::fabs(c.P)) << c.T << " K, " << c.V;
    }
    EXPECT_EQ(Radius_Vector(250.0, 1900.0), 0.0);
    // Below about 262 K the linear model's coexistence curve reaches zero density:
    // it describes no state there, also where a radius exists (dilute gas, liquid).
    for (double V : {20599.7, 262578.0, 42.394}) {
        ASSERT_GT(Radius_Vector(250.0, V), 0.0) << V;
        EXPECT_NEAR(Pressure_Angus76(250.0, V), AnalyticalPressure(250.0, V),
                    1e-12 * std::fabs(AnalyticalPressure(250.0, V)) + 1e-15) << V;
    }
    // Above it, near the critical point, the linear model carries the pressure.
    EXPECT_GT(std::fabs(Pressure_Angus76(300.0, 62.0) - AnalyticalPressure(300.0, 62.0)), 1e-3);
}

struct Comparison {
    double T, P, start, tolerance;
};

// Densities agree with Span and Wagner within the older equation's scatter:
// the liquid within 0.1 %, the supercritical fluid within 0.2 %. Reduced by
// 10.59 mol/dm3 instead of the tables' 10.63 the liquids came out 0.3 to
// 0.45 % light.
TEST(Angus76, DensitiesAgreeWithSpanWagner)
{
    const Comparison cases[] = {
        {250.0, 1.0, 1900.0, 1e-3}, {220.0, 5.0, 38.0, 1e-3},   {250.0, 5.0, 42.0, 1e-3},
        {280.0, 10.0, 47.0, 1e-3},  {220.0, 10.0, 38.0, 1e-3},  {240.0, 20.0, 40.0, 1e-3},
        {260.0, 50.0, 40.0, 1e-3},  {280.0, 100.0, 40.0, 1e-3}, {290.0, 10.0, 50.0, 1e-3},
        {295.0, 30.0, 48.0, 1e-3},  {273.15, 3.0, 600.0, 1e-3}, {300.0, 2.0, 1100.0, 2e-3},
        {350.0, 20.0, 72.0, 2e-3},  {400.0, 50.0, 59.0, 2e-3},  {500.0, 100.0, 57.0, 2e-3},
        {700.0, 50.0, 110.0, 2e-3}, {1000.0, 10.0, 830.0, 2e-3}};
    for (const Comparison& c : cases) {
        const double modern = Volume_Span(c.start, c.T, c.P);
        const double V = Volume_Angus76(c.start, c.T, c.P);
        ASSERT_GT(modern, 0.0);
        EXPECT_NEAR(V, modern, c.tolerance * modern) << c.T << " K, " << c.P << " MPa";
    }
}

// The roots of the model's pressure at (T, P) on the liquid and the vapour
// branch, by a scan from either end of the isotherm to the first crossing and
// bisection; false where a branch turns back (a spinodal) before reaching P.
bool BranchRoots(double T, double P, double* VL, double* VV)
{
    auto bisect = [&](double lo, double hi) {
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (lo + hi);
            (Pressure_Angus76(T, mid) > P ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    double a = 30.0;
    while (Pressure_Angus76(T, a * 1.003) > P) {
        if (Pressure_Angus76(T, a * 1.003) > Pressure_Angus76(T, a)) return false;
        a *= 1.003;
    }
    *VL = bisect(a, a * 1.003);
    a = 1.5 * R * T / P;
    while (Pressure_Angus76(T, a * 0.997) < P) {
        if (Pressure_Angus76(T, a * 0.997) < Pressure_Angus76(T, a)) return false;
        a *= 0.997;
    }
    *VV = bisect(a * 0.997, a);
    return *VV > *VL * 1.003;
}

// The equation's vapour pressure (equal fugacities of its liquid and vapour)
// and saturated liquid against Span and Wagner: within 0.5 % and 0.25 %. With
// the density reduced by 10.59 mol/dm3 the vapour pressure at 0 C was 0.8 %
// low (3.45723 MPa against 3.48514) and the liquid 0.54 % light.
TEST(Angus76, VapourPressureAgreesWithSpanWagner)
{
    struct Point {
        double T, P, VL;   // Span and Wagner
    };
    const Point points[] = {{220.0, 0.59913, 37.7397}, {250.0, 1.78504, 42.0755},
                            {273.15, 3.48514, 47.4534}, {293.15, 5.72905, 56.9053}};
    for (const Point& p : points) {
        double VL = 0.0, VV = 0.0;
        const SaturationTest::LnPhiPair lnPhi = [&](double T, double P, double* L, double* V) {
            if (!BranchRoots(T, P, &VL, &VV)) return false;
            Fugacity_Angus76(5, T, P, VL);
            *L = std::log(CO2.Coefficient[5]);
            Fugacity_Angus76(5, T, P, VV);
            *V = std::log(CO2.Coefficient[5]);
            return true;
        };
        const double P = SaturationTest::VapourPressure(lnPhi, p.T, 0.9 * p.P, 1.1 * p.P, 8);
        EXPECT_NEAR(P, p.P, 5e-3 * p.P) << p.T;
        ASSERT_TRUE(BranchRoots(p.T, P, &VL, &VV));
        EXPECT_NEAR(VL, p.VL, 2.5e-3 * p.VL) << p.T;
    }
}

TEST(Angus76, CaloricPropertiesAreConsistentWithTheAnalyticalPressure)
{
    const std::vector<std::pair<double, double>> states = {
        {250.0, 1900.0}, {250.0, 42.0}, {300.0, 60.0}, {310.0, 94.0}, {400.0, 100.0}, {800.0, 200.0}};
    const double M = CO2.Mole_Weight;
    for (const auto& s : states) {
        const double T = s.first, V = s.second;
        SCOPED_TRACE(std::to_string(T) + " K, " + std::to_string(V) + " cm3/mol");
        const double hT = 1e-4 * T, hV = 1e-5 * V;
        auto dPdT = [&](double t, double v) {
            return (AnalyticalPressure(t + 1e-4 * t, v) - AnalyticalPressure(t - 1e-4 * t, v)) / (2e-4 * t);
        };
        const double Cv = Cv_Angus76(T, V);
        // The ideal-gas heat capacity, entropy and enthalpy are separate fits
        // (see IdealGasPolynomials): the residual parts carry the identities.
        const double far = 1e10;
        auto residual = [far](double (*g)(double, double), double t, double v) { return g(t, v) - g(t, far); };
        const double CvRes = Cv - Cv_Angus76(T, far);
        EXPECT_NEAR((residual(Energy_Angus76, T + hT, V) - residual(Energy_Angus76, T - hT, V)) / (2 * hT),
                    CvRes, 1e-5 * Cv);
        EXPECT_NEAR((residual(Entropy_Angus76, T + hT, V) - residual(Entropy_Angus76, T - hT, V)) / (2 * hT),
                    CvRes / T, 1e-5 * Cv / T);
        EXPECT_NEAR((Entropy_Angus76(T, V + hV) - Entropy_Angus76(T, V - hV)) / (2 * hV), dPdT(T, V),
                    1e-5 * std::fabs(dPdT(T, V)));
        const double dPdV = (AnalyticalPressure(T, V + hV) - AnalyticalPressure(T, V - hV)) / (2 * hV);
        const double Cp = Cv - T * dPdT(T, V) * dPdT(T, V) / dPdV;
        EXPECT_NEAR(Cp_Angus76(T, V), Cp, 1e-5 * std::fabs(Cp));
        if (dPdV < 0.0) {
            const double w = std::sqrt(-Cp / Cv * V * V * dPdV / M * 1000.0);
            EXPECT_NEAR(Sound_Angus76(T, V), w, 1e-5 * w);
        }
        // U and S against integrals of the analytical pressure from the ideal gas.
        const double dU = DensityIntegral(V, [&](double r) {
            return (AnalyticalPressure(T, 1 / r) - T * dPdT(T, 1 / r)) / (r * r);
        });
        EXPECT_NEAR(Energy_Angus76(T, V), Energy_Angus76(T, far) + dU, 1e-3);
        const double dS = DensityIntegral(V, [&](double r) { return dPdT(T, 1 / r) / (r * r) - R / r; });
        EXPECT_NEAR(Entropy_Angus76(T, V), Entropy_Angus76(T, far) + R * std::log(V / far) - dS, 1e-5);
        // ln phi = a_res / (R T) + Z - 1 - ln Z, Z from the pressure handed in.
        const double P = AnalyticalPressure(T, V);
        if (P > 0.0) {
            const double Z = P * V / (R * T);
            const double lnPhi = DensityIntegral(V, [&](double r) {
                return (AnalyticalPressure(T, 1 / r) / (r * R * T) - 1.0) / r;
            }) + Z - 1.0 - std::log(Z);
            Fugacity_Angus76(6, T, P, V);
            EXPECT_NEAR(std::log(CO2.Coefficient[6]), lnPhi, 1e-7);
            EXPECT_NEAR(CO2.Fugacity[6], CO2.Coefficient[6] * P, 1e-12 * P);
        }
    }
}

// The tables' ideal-gas functions are three polynomials in Tc / T fitted
// separately: the enthalpy's follows dH0/dT = Cp0 closely, the entropy's scatters
// by about 0.1 J/(mol K) about the integral of Cp0 / T. Against the ideal gas of
// Span and Wagner from the triple point to 1100 K.
TEST(Angus76, IdealGasPolynomials)
{
    const double V = 1e12;
    auto S = [](double (*g)(double, double), double T) {
        const double V1 = R * T / 0.101325 * 1e6;   // 1e6 times the volume at 1 atm
        return g(T, V1) - R * std::log(1e6);
    };
    for (double T = 216.0; T <= 1100.0; T += 20.0) {
        const double h = 1e-3 * T;
        const double Cp0 = Cp_Angus76(T, V);
        const double dH = (Enthalpy_Angus76(T + h, V) - Enthalpy_Angus76(T - h, V)) / (2 * h);
        EXPECT_NEAR(dH, Cp0, 5e-4 * Cp0) << T;
        EXPECT_NEAR(Cp0, Cp_Span(T, V), 5e-4 * Cp0) << T;
        const double dHA = Enthalpy_Angus76(T, V) - Enthalpy_Angus76(298.15, V);
        const double dHS = Enthalpy_Span(T, V) - Enthalpy_Span(298.15, V);
        EXPECT_NEAR(dHA, dHS, 2e-4 * std::fabs(dHS) + 0.6) << T;
        const double dSA = S(Entropy_Angus76, T) - S(Entropy_Angus76, 298.15);
        const double dSS = S(Entropy_Span, T) - S(Entropy_Span, 298.15);
        EXPECT_NEAR(dSA, dSS, 0.15) << T;
    }
}

// The linear model describes no dilute gas: at every temperature, below and
// above Tc, the gas tends to the ideal gas, Z -> 1 and phi -> 1.
TEST(Angus76, IdealGasLimit)
{
    const double V = 1e12;
    for (double T : {250.0, 262.0, 270.0, 280.0, 298.15, 304.21, 320.0, 400.0, 600.0, 1000.0}) {
        EXPECT_NEAR(Pressure_Angus76(T, V) * V / (R * T), 1.0, 1e-9) << T;
        EXPECT_NEAR(Pressure_Angus76(T, V), AnalyticalPressure(T, V), 1e-9 * AnalyticalPressure(T, V)) << T;
        EXPECT_NEAR(Cp_Angus76(T, V) - Cv_Angus76(T, V), R, 1e-6) << T;
        Fugacity_Angus76(7, T, Pressure_Angus76(T, V), V);
        EXPECT_NEAR(CO2.Coefficient[7], 1.0, 1e-9) << T;
        // The second virial coefficient (Z - 1) V is finite and close to
        // Span and Wagner's (within 2.5 cm3/mol of about -440 to +15).
        const double Vd = 1e7;
        const double B = (Pressure_Angus76(T, Vd) * Vd / (R * T) - 1.0) * Vd;
        const double BSpan = (Pressure_Span(T, Vd) * Vd / (R * T) - 1.0) * Vd;
        EXPECT_NEAR(B, BSpan, 2.5) << T;
    }
    EXPECT_NEAR(Pressure_Angus76(250.0, 20599.7), 0.1, 1e-5);
    EXPECT_NEAR(Cp_Angus76(298.15, V), Cp_Span(298.15, V), 0.02);
}

// Gas volumes and fugacities at low pressure against Span and Wagner. In
// the dilute gas two equations differ by their second virial coefficients,
// so the volume gap grows in proportion to the pressure: within 0.1 % at
// 0.1 MPa, 1e-5 at 0.001 MPa; ln phi = B P / (R T) within 10 %.
TEST(Angus76, LowPressureGasAgreesWithSpanWagner)
{
    for (double T : {262.0, 280.0, 298.15, 304.21, 320.0, 400.0, 600.0, 1000.0}) {
        for (double P : {1e-6, 1e-3, 1e-2, 0.1}) {
            const double ideal = R * T / P;
            const double modern = Volume_Span(ideal, T, P);
            const double V = Volume_Angus76(ideal, T, P);
            ASSERT_GT(modern, 0.0) << T << " K, " << P << " MPa";
            EXPECT_NEAR(V, modern, 1e-3 * (P / 0.1) * modern) << T << " K, " << P << " MPa";
            Fugacity_Angus76(5, T, P, V);
            Fugacity_Span(6, T, P, modern);
            const double lnPhi = std::log(CO2.Coefficient[5]);
            const double lnPhiSpan = std::log(CO2.Coefficient[6]);
            EXPECT_NEAR(lnPhi, lnPhiSpan, 0.1 * std::fabs(lnPhiSpan)) << T << " K, " << P << " MPa";
        }
    }
}

// The linear model's share of the pressure fades out between a quarter and
// a tenth of the critical density: along isotherms the pressure has neither
// a step nor a kink at either end of that band, and the gas isotherms keep
// falling with the volume across it.
TEST(Angus76, PressureIsContinuousWhereTheDiluteGasBegins)
{
    for (double T : {263.0, 270.0, 280.0, 290.0, 298.15, 304.21, 310.0, 330.0, 400.0}) {
        for (double reducedDensity : {0.25, 0.1}) {
            const double V = Vc / reducedDensity;
            const double eps = 1e-10, h = 1e-5;
            const double below = Pressure_Angus76(T, V * (1.0 - eps));
            const double above = Pressure_Angus76(T, V * (1.0 + eps));
            EXPECT_NEAR(above, below, 1e-9 * below) << T << " K, " << V;
            const double P = Pressure_Angus76(T, V);
            const double slopeDenser = (P - Pressure_Angus76(T, V * (1.0 - h))) / (h * V);
            const double slopeDiluter = (Pressure_Angus76(T, V * (1.0 + h)) - P) / (h * V);
            EXPECT_NEAR(slopeDenser, slopeDiluter, 1e-4 * std::fabs(slopeDenser)) << T << " K, " << V;
        }
        // Below a tenth of the critical density the analytical pressure alone.
        const double dilute = Vc / 0.0999;
        EXPECT_NEAR(Pressure_Angus76(T, dilute), AnalyticalPressure(T, dilute),
                    1e-12 * AnalyticalPressure(T, dilute)) << T;
        if (T >= 280.0) {
            double last = Pressure_Angus76(T, Vc / 0.26);
            for (double w = 0.2595; w >= 0.09; w -= 0.0005) {
                const double P = Pressure_Angus76(T, Vc / w);
                EXPECT_LT(P, last) << T << " K, " << Vc / w;
                last = P;
            }
        }
    }
}

// ---------------------------------------------------------------- searches and guards

TEST(Angus76, SearchesRoundTripAlsoNearTheCriticalPoint)
{
    for (const auto& s : std::vector<std::pair<double, double>>{
             {400.0, 100.0}, {310.0, 94.0}, {305.0, 120.0}, {250.0, 42.0}, {250.0, 1900.0}}) {
        const double T = s.first, V = s.second;
        const double P = Pressure_Angus76(T, V);
        EXPECT_NEAR(Volume_Angus76(V * 1.01, T, P), V, 1e-8 * V) << T << " K, " << V;
        EXPECT_NEAR(Temperature_Angus76(T * 1.02, P, V), T, 1e-8 * T) << T << " K, " << V;
    }
    EXPECT_EQ(Temperature_Angus76(300.0, 5.0, 1.0), 0.0);
    EXPECT_EQ(Volume_Angus76(100.0, 300.0, 0.0), 0.0);
    EXPECT_EQ(Volume_Angus76(100.0, 0.0, 5.0), 0.0);
}

TEST(Angus76, DefinedResultsAtTheEdges)
{
    EXPECT_EQ(Pressure_Angus76(300.0, 1.0), 0.0);
    EXPECT_NE(Pressure_Angus76(300.0, 1.0 + 1e-9), 0.0);
    for (double (*g)(double, double) : {Entropy_Angus76, Energy_Angus76, Enthalpy_Angus76, Cv_Angus76,
                                        Cp_Angus76, Sound_Angus76, Pressure_Angus76}) {
        EXPECT_EQ(g(0.0, 100.0), 0.0);
        EXPECT_EQ(g(300.0, 0.0), 0.0);
        EXPECT_EQ(g(-1.0, 100.0), 0.0);
    }
    // The analytical Cp across the limits of mechanical stability inside the
    // two-phase region: finite everywhere.
    for (double V = 35.0; V < 3000.0; V *= 1.0005) {
        ASSERT_TRUE(std::isfinite(Cp_Angus76(250.0, V))) << V;
        ASSERT_TRUE(std::isfinite(Sound_Angus76(250.0, V))) << V;
    }
    Fugacity_Angus76(8, 300.0, 4.0, 0.0);
    EXPECT_EQ(CO2.Coefficient[8], 1.0);
    EXPECT_EQ(CO2.Fugacity[8], 4.0);
}

}  // namespace
