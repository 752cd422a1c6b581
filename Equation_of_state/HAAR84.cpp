// Haar-Gallagher-Kell equation of state of water: the base, residual and
// ideal-gas parts of the molar Helmholtz energy with their derivatives, the
// properties formed from them, the volume and temperature searches, the
// fugacity coefficient, and the viscosity, dielectric-constant and
// surface-tension correlations.

#include "Equation_of_state/HAAR84.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

constexpr double R = 8.31451;      // J/(mol K)
constexpr double T0 = 647.073;     // K, reducing temperature of the base and residual parts

// ------------------------------------------------------------ base part
constexpr double kAlpha = 11.0;
constexpr double kBeta = 44.333333333333336;   // 133/3
constexpr double kGamma = 3.5;
constexpr double kP0 = 1.01325;                // bar
constexpr double b[4] = {-0.3540782, 0.7478629, 0.007159876, -0.003528426};
constexpr double B[4] = {1.1278334, -0.5944001, -5.010996, 0.63684256};
constexpr double kTrMin = 0.31;
constexpr double kTrMax = 8.26;

// ------------------------------------------------------------ residual part
// Regular terms: (g / k) (T0 / T)^l (1 - exp(-rho))^k, g in J/g.
struct RegularTerm {
    double g;
    int k, l;
};
constexpr RegularTerm regular[36] = {
    {-530.62968529023, 1, 1},   {2274.4901424408, 1, 2},    {787.79333020687, 1, 4},
    {-69.830527374994, 1, 6},   {17863.832875422, 2, 1},    {-39514.731563338, 2, 2},
    {33803.884280753, 2, 4},    {-13855.050202703, 2, 6},   {-256374.36613260, 3, 1},
    {482125.75981415, 3, 2},    {-341830.16969660, 3, 4},   {122231.56417448, 3, 6},
    {1179743.3655832, 4, 1},    {-2173481.0110373, 4, 2},   {1082995.2168620, 4, 4},
    {-254419.98064049, 4, 6},   {-3137777.4947767, 5, 1},   {5291191.0757704, 5, 2},
    {-1380257.7177877, 5, 4},   {-251099.14369001, 5, 6},   {4656182.6115608, 6, 1},
    {-7275277.3275387, 6, 2},   {417742.46148294, 6, 4},    {1401635.8244614, 6, 6},
    {-3155523.1392127, 7, 1},   {4792966.6384584, 7, 2},    {409126.64781209, 7, 4},
    {-1362636.9388386, 7, 6},   {696252.20862664, 9, 1},    {-1083490.0096447, 9, 2},
    {-227228.27401688, 9, 4},   {383654.86000660, 9, 6},    {6883.3257944332, 3, 0},
    {21757.245522644, 3, 3},    {-2662.7944829770, 1, 3},   {-70730.418082074, 5, 3},
};
// Near-critical terms: g delta^l exp(-alpha delta^k - beta tau^2) with
// delta = (rho - rh) / rh and tau = (T - Ti) / Ti.
struct CriticalTerm {
    double g;
    int k, l;
    double rh, Ti, alpha, beta;
};
constexpr CriticalTerm critical[4] = {
    {-0.225, 2, 0, 0.319, 640.0, 34.0, 20000.0},
    {-1.68, 2, 2, 0.319, 640.0, 40.0, 20000.0},
    {0.055, 2, 0, 0.319, 641.6, 30.0, 40000.0},
    {-93.0, 4, 0, 1.55, 270.0, 1050.0, 25.0},
};

// ------------------------------------------------------------ ideal-gas part
// psi = 1 + (C1 / Tr + C2) ln Tr + sum C_i Tr^(i - 6), Tr = T / 100 K.
constexpr double C[18] = {
    19.730271018,      20.9662681977,      -0.483429455355,    6.05743189245,
    22.56023885,       -9.87532442,        -4.3135538513,      0.458155781,
    -0.047754901883,   0.0041238460633,    -0.00027929052852,  0.000014481695261,
    -5.6473658748e-7,  1.6200446e-8,       -3.303822796e-10,   4.51916067368e-12,
    -3.70734122708e-14, 1.37546068238e-16,
};

// ------------------------------------------------------------ viscosity
constexpr double kViscosityTc = 647.27;      // K
constexpr double kViscosityRhoc = 0.317763;  // g/cm3
constexpr double viscosityAlpha[4] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};
// b[i][j]: i the power of (rho / rhoc - 1), j the power of (Tc / T - 1).
constexpr double viscosityB[5][6] = {
    {0.501938, 0.162888, -0.130356, 0.907919, -0.551119, 0.146543},
    {0.235622, 0.789393, 0.673665, 1.207552, 0.0670665, -0.084337},
    {-0.274637, -0.743539, -0.959456, -0.687343, -0.497089, 0.195286},
    {0.145831, 0.263129, 0.347247, 0.213486, 0.100754, -0.032932},
    {-0.0270448, -0.0253093, -0.0267758, -0.0822904, 0.0602253, -0.0202595},
};

// ------------------------------------------------------------ dielectric constant
constexpr double a[10] = {7.62571, 244.003, -140.569, 27.7841, -96.2805,
                          41.7909, -10.2099, -45.2059, 84.6395, -35.8644};
constexpr double kInverseT298 = 0.0033540164346805303;   // 1 / 298.15 K

// ------------------------------------------------------------ surface tension
constexpr double kSurfaceTc = 647.15;   // K
constexpr double kSurfaceB = 0.2358;    // N/m
constexpr double kSurfaceb = -0.625;
constexpr double kSurfaceMu = 1.256;

// Searches: trial volumes at or below kVolumeFloor are outside the volume
// search. The stop criteria lie above the rounding noise of the pressure, which
// sums residual terms of up to 1e7 J/g at liquid densities; a finer criterion
// leaves the secant cycling between neighbouring doubles.
constexpr double kVolumeFloor = 10.0;        // cm3/mol
constexpr double kVolumeAccuracy = 1e-14;
constexpr double kTemperatureAccuracy = 1e-12;

// Overflow bound of the exponentials (exp(227) ~ 4e98).
constexpr double kExpBound = 227.0;

double MolarMass() { return H2O.Mole_Weight; }

double MassDensity(double Vcm) { return Vcm > 0.0 ? MolarMass() / Vcm : 0.0; }

double IntPow(double x, int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// A function of (T, rho) with its first and second partial derivatives.
struct Field {
    double f = 0.0, r = 0.0, rr = 0.0, T = 0.0, TT = 0.0, rT = 0.0;
};

// The selector codes formed from the molar Helmholtz energy A of a part and
// its derivatives by rho (g/cm3) and T; `pressureVolume` adds the part's P V.
// A part's pressure from its molar A_r = dA/drho: rho^2 A_r / M.
double PartPressure(double Ar, double rho, double M) { return rho * rho * Ar / M; }

double SelectPart(int what, const Field& A, double TK, double rho, double M)
{
    const double P = PartPressure(A.r, rho, M);   // MPa (J/cm3)
    const double PV = P * M / rho;          // J/mol
    switch (what) {
    case 1: return Finite(P);
    case 5: return Finite(A.f);
    case 6: return Finite(-A.T);
    case 7: return Finite(A.f - TK * A.T);
    case 8: return Finite(A.f - TK * A.T + PV);
    case 9: return Finite(A.f + PV);
    case 10: return Finite(-TK * A.TT);
    case 100: return Finite(2.0 * rho * A.r + rho * rho * A.rr);
    case 101: return Finite(rho * rho * A.rT / M);
    default: return 0.0;
    }
}

// The co-volume bs and second virial coefficient Bs (cm3/g) of the base part
// with their temperature derivatives: functions of the temperature alone.
struct BaseCoefficients {
    bool defined = false;   // the temperature lies within the range of the base part
    double bs = 0.0, bsT = 0.0, bsTT = 0.0, Bs = 0.0, BsT = 0.0, BsTT = 0.0;
};

BaseCoefficients BaseAt(double TK)
{
    BaseCoefficients c;
    const double Tr = TK / T0;
    if (!(Tr > kTrMin && Tr < kTrMax)) return c;
    const double lnTr = std::log(Tr);
    c.defined = true;
    c.bs = b[0] * lnTr + b[1] + b[2] / IntPow(Tr, 3) + b[3] / IntPow(Tr, 5);
    c.bsT = (b[0] / Tr - 3.0 * b[2] / IntPow(Tr, 4) - 5.0 * b[3] / IntPow(Tr, 6)) / T0;
    c.bsTT = (-b[0] / (Tr * Tr) + 12.0 * b[2] / IntPow(Tr, 5) + 30.0 * b[3] / IntPow(Tr, 7)) / (T0 * T0);
    c.Bs = B[0] + B[1] / Tr + B[2] / (Tr * Tr) + B[3] / IntPow(Tr, 4);
    c.BsT = (-B[1] / (Tr * Tr) - 2.0 * B[2] / IntPow(Tr, 3) - 4.0 * B[3] / IntPow(Tr, 5)) / T0;
    c.BsTT = (2.0 * B[1] / IntPow(Tr, 3) + 6.0 * B[2] / IntPow(Tr, 4) + 20.0 * B[3] / IntPow(Tr, 6)) /
             (T0 * T0);
    return c;
}

// Near-critical term exponentials below this argument are 0 in a double
// (exp(-745.2) is half the smallest subnormal): the exponential is not formed.
constexpr double kExpUnderflow = -746.0;

double ExpOrZero(double x) { return x < kExpUnderflow ? 0.0 : std::exp(x); }

// The factors of the equation that depend on the temperature alone: those of the
// base part, the coefficients (g / k) (T0 / T)^l of the regular residual terms,
// and tau and beta tau^2 of the near-critical terms. A volume search evaluates
// the pressure a hundred times on one isotherm, and the equilibrium engines ask
// for both phases at one temperature: each thread keeps the factors of the last
// temperature. They are formed by the same operations as the terms would form
// them, so every value is the same to the last bit.
struct TemperatureFactors {
    BaseCoefficients base;
    double c[36];        // (g / k) (T0 / T)^l
    double ck[36];       // c k
    double tau[4];       // (T - Ti) / Ti
    double betaTau2[4];  // beta tau^2
};

const TemperatureFactors& FactorsAt(double TK)
{
    thread_local Kept<TemperatureFactors, 1, 1> kept;
    const double key[1] = {TK};
    return kept.Get(key, [&](TemperatureFactors& f) {
        f.base = BaseAt(TK);
        const double Tri = T0 / TK;
        for (int i = 0; i < 36; ++i) {
            const RegularTerm& t = regular[i];
            f.c[i] = t.g / t.k * IntPow(Tri, t.l);
            f.ck[i] = f.c[i] * t.k;
        }
        for (int i = 0; i < 4; ++i) {
            const CriticalTerm& t = critical[i];
            f.tau[i] = (TK - t.Ti) / t.Ti;
            f.betaTau2[i] = t.beta * f.tau[i] * f.tau[i];
        }
    });
}

// The packing-fraction function of the base part, f(y) with x = 1 - y:
// -ln x - (beta - 1) / x + (alpha + beta + 1) / (2 x^2) - (alpha - beta + 3) / 2,
// and its first derivative by y.
constexpr double kC1 = kBeta - 1.0;
constexpr double kC2 = kAlpha + kBeta + 1.0;
double PackingSlope(double x) { return 1.0 / x - kC1 / (x * x) + kC2 / (x * x * x); }

// Base part phi(rho, T) = A_base / (R T) with its derivatives; false where it
// is not defined.
bool BasePhi(double TK, double rho, Field* phi, double* idealLog)
{
    if (!(rho > 0.0)) return false;
    const BaseCoefficients& c = FactorsAt(TK).base;
    if (!c.defined) return false;

    const double y = c.bs * rho / 4.0;
    const double x = 1.0 - y;
    // At a packing fraction of 1 the logarithm and the poles have no value.
    if (!(x > 0.0)) return false;

    const double f = -std::log(x) - kC1 / x + kC2 / (2.0 * x * x) - (kAlpha - kBeta + 3.0) / 2.0;
    const double f1 = PackingSlope(x);
    const double f2 = 1.0 / (x * x) - 2.0 * kC1 / (x * x * x) + 3.0 * kC2 / (x * x * x * x);

    const double RH2O = 83.1451 / MolarMass();   // cm3 bar / (g K)
    *idealLog = std::log(rho * RH2O * TK / kP0);

    // phi = f(y) + rho (Bs - gamma bs) + ln(rho RH2O T / P0), y = rho bs / 4
    const double yr = c.bs / 4.0;          // dy/drho
    const double yT = rho * c.bsT / 4.0;   // dy/dT
    const double yrT = c.bsT / 4.0;
    const double yTT = rho * c.bsTT / 4.0;
    const double v = c.Bs - kGamma * c.bs;
    const double vT = c.BsT - kGamma * c.bsT;
    const double vTT = c.BsTT - kGamma * c.bsTT;
    phi->f = f + rho * v + *idealLog;
    phi->r = f1 * yr + v + 1.0 / rho;
    phi->rr = f2 * yr * yr - 1.0 / (rho * rho);
    phi->T = f1 * yT + rho * vT + 1.0 / TK;
    phi->TT = f2 * yT * yT + f1 * yTT + rho * vTT - 1.0 / (TK * TK);
    phi->rT = f2 * yT * yr + f1 * yrT + vT;
    return true;
}

// The selector codes of the base part from phi and its derivatives.
double BaseValue(int what, const Field& phi, double idealLog, double TK, double rho)
{
    if (what == 4) return Finite(phi.f - idealLog);
    // A_base = R T phi (J/mol) and its derivatives.
    Field A;
    A.f = R * TK * phi.f;
    A.r = R * TK * phi.r;
    A.rr = R * TK * phi.rr;
    A.T = R * phi.f + R * TK * phi.T;
    A.TT = 2.0 * R * phi.T + R * TK * phi.TT;
    A.rT = R * phi.r + R * TK * phi.rT;
    return SelectPart(what, A, TK, rho, MolarMass());
}

// Residual part A_r(rho, T) in J/g with its derivatives; rho > 0, TK > 0.
// With kAll false only A.r, the pressure's part, which a volume search evaluates
// a hundred times: the same operations in the same order, the same value to
// the last bit. The powers x^n are formed as IntPow forms them, one factor x
// at a time from 1.
template <bool kAll>
Field ResidualField(double TK, double rho)
{
    Field A;
    const TemperatureFactors& tf = FactorsAt(TK);
    const double e = std::exp(-rho);   // d x / d rho
    const double x = 1.0 - e;
    double xn[10];
    xn[0] = 1.0;
    for (int n = 1; n < 10; ++n) xn[n] = xn[n - 1] * x;
    for (int i = 0; i < 36; ++i) {
        const RegularTerm& t = regular[i];
        const double dr = tf.ck[i] * xn[t.k - 1] * e;
        A.r += dr;
        if constexpr (kAll) {
            const double c = tf.c[i];
            const double value = c * xn[t.k];
            double drr = -dr;   // from d e / d rho = -e
            if (t.k > 1) drr += c * t.k * (t.k - 1) * xn[t.k - 2] * e * e;
            A.f += value;
            A.rr += drr;
            if (t.l != 0) {
                A.T += -t.l * value / TK;
                A.TT += t.l * (t.l + 1) * value / (TK * TK);
                A.rT += -t.l * dr / TK;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        const CriticalTerm& t = critical[i];
        const double delta = (rho - t.rh) / t.rh;
        const double tau = tf.tau[i];
        const double E = ExpOrZero(-t.alpha * IntPow(delta, t.k) - tf.betaTau2[i]);
        // h = delta^l, u = -alpha delta^k, v = -beta tau^2, and their derivatives.
        const double h = IntPow(delta, t.l);
        const double h1 = t.l >= 1 ? t.l * IntPow(delta, t.l - 1) : 0.0;
        const double u1 = -t.alpha * t.k * IntPow(delta, t.k - 1);
        A.r += t.g * (h1 + h * u1) * E / t.rh;
        if constexpr (kAll) {
            const double h2 = t.l >= 2 ? t.l * (t.l - 1) * IntPow(delta, t.l - 2) : 0.0;
            const double u2 = t.k >= 2 ? -t.alpha * t.k * (t.k - 1) * IntPow(delta, t.k - 2) : 0.0;
            const double v1 = -2.0 * t.beta * tau;
            const double v2 = -2.0 * t.beta;
            A.f += t.g * h * E;
            A.rr += t.g * (h2 + 2.0 * h1 * u1 + h * u2 + h * u1 * u1) * E / (t.rh * t.rh);
            A.T += t.g * h * v1 * E / t.Ti;
            A.TT += t.g * h * (v2 + v1 * v1) * E / (t.Ti * t.Ti);
            A.rT += t.g * (h1 + h * u1) * v1 * E / (t.rh * t.Ti);
        }
    }
    return A;
}

// Whether the equation is defined at (TK, Vcm): positive state, temperature
// within the range of the base part, packing fraction below 1.
bool Defined(double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return false;
    Field phi;
    double idealLog = 0.0;
    return BasePhi(TK, MassDensity(Vcm), &phi, &idealLog);
}

// The sum of the three parts for selector `what`, 0.0 where the equation is
// not defined or the sum is not finite. The base part is formed once, and the
// ideal-gas part only for the codes it contributes to.
double Sum(int what, double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double rho = MassDensity(Vcm);
    Field phi;
    double idealLog = 0.0;
    if (!BasePhi(TK, rho, &phi, &idealLog)) return 0.0;
    const double ideal = what >= 5 && what <= 10 ? Haar84::AIdeal(what, TK) : 0.0;
    return Finite(BaseValue(what, phi, idealLog, TK, rho) + Haar84::AResidual(what, TK, Vcm) + ideal);
}

// Whether a search that stopped at (TK, Vcm) stopped at a state of pressure
// PMPa: the secant also stops where its steps have become small on a loop of
// an isotherm that never reaches PMPa. A root misses PMPa by no more than a
// millionth of the pressure scale there (PMPa, R T / V and the change of the
// pressure over the searched variable).
bool AtPressure(double TK, double Vcm, double PMPa, bool volumeSearched)
{
    if (!Defined(TK, Vcm)) return false;
    const double P = Pressure_Haar84(TK, Vcm);
    const double slope = volumeSearched
                             ? std::fabs(Sum(100, TK, Vcm)) / Vcm   // V |dP/dV|
                             : TK * std::fabs(Sum(101, TK, Vcm));   // T |dP/dT|
    const double scale = std::fabs(PMPa) + R * TK / Vcm + slope;
    return std::fabs(P - PMPa) <= 1e-6 * scale;
}

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > kVolumeFloor) return Pressure_Haar84(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (Vcm > 0.0) return Pressure_Haar84(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

}  // namespace

namespace Haar84 {

double ABase(int what, double TK, double Vcm)
{
    const double rho = MassDensity(Vcm);
    Field phi;
    double idealLog = 0.0;
    if (!BasePhi(TK, rho, &phi, &idealLog)) return 0.0;
    return BaseValue(what, phi, idealLog, TK, rho);
}

double AResidual(int what, double TK, double Vcm)
{
    const double rho = MassDensity(Vcm);
    if (!(rho > 0.0 && TK > 0.0)) return 0.0;
    const double M = MolarMass();
    Field A = what == 1 ? ResidualField<false>(TK, rho) : ResidualField<true>(TK, rho);
    if (what == 4) return Finite(M * A.f / (R * TK));
    // Per mole.
    A.f *= M;
    A.r *= M;
    A.rr *= M;
    A.T *= M;
    A.TT *= M;
    A.rT *= M;
    return SelectPart(what, A, TK, rho, M);
}

double AIdeal(int what, double TK)
{
    const double Tr = 0.01 * TK;
    if (!(Tr > 0.0)) return 0.0;
    // psi and its derivatives by T, a function of the temperature alone, kept
    // for the last temperature asked (the heat capacity of every trial state of
    // an isotherm needs them).
    struct Psi {
        double psi, psi1, psi2;
    };
    thread_local Kept<Psi, 1, 1> kept;
    const double key[1] = {TK};
    const Psi& last = kept.Get(key, [&](Psi& p) {
        const double lnTr = std::log(Tr);
        double psi = 1.0 + (C[0] / Tr + C[1]) * lnTr;
        double psi1 = -C[0] * lnTr / (Tr * Tr) + (C[0] / Tr + C[1]) / Tr;             // d psi / d Tr
        double psi2 = 2.0 * C[0] * lnTr / IntPow(Tr, 3) - 3.0 * C[0] / IntPow(Tr, 3) - C[1] / (Tr * Tr);
        for (int i = 3; i <= 18; ++i) {
            const int n = i - 6;
            const double c = C[i - 1];
            psi += c * std::pow(Tr, n);
            if (n != 0) psi1 += c * n * std::pow(Tr, n - 1);
            if (n != 0 && n != 1) psi2 += c * n * (n - 1) * std::pow(Tr, n - 2);
        }
        psi1 *= 0.01;     // per K
        psi2 *= 0.0001;
        p = {psi, psi1, psi2};
    });
    const double psi = last.psi, psi1 = last.psi1, psi2 = last.psi2;
    const double A = -R * TK * psi;
    const double AT = -R * psi - R * TK * psi1;
    const double ATT = -2.0 * R * psi1 - R * TK * psi2;
    switch (what) {
    case 5: return Finite(A);
    case 6: return Finite(-AT);
    case 7:
    case 8: return Finite(A - TK * AT);
    case 9: return Finite(A);
    case 10: return Finite(-TK * ATT);
    default: return 0.0;
    }
}

}  // namespace Haar84

double Helmholtz_Haar84(double TK, double Vcm) { return Sum(5, TK, Vcm); }
double Entropy_Haar84(double TK, double Vcm) { return Sum(6, TK, Vcm); }
double Energy_Haar84(double TK, double Vcm) { return Sum(7, TK, Vcm); }
double Enthalpy_Haar84(double TK, double Vcm) { return Sum(8, TK, Vcm); }
double Gibbs_Haar84(double TK, double Vcm) { return Sum(9, TK, Vcm); }
double Cv_Haar84(double TK, double Vcm) { return Sum(10, TK, Vcm); }
// The pressure, the quantity the searches evaluate most: the sum that Sum forms
// for code 1, of the base part's and the residual part's pressures, each by the
// same operations, without the other derivatives of the parts.
double Pressure_Haar84(double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double rho = MassDensity(Vcm);
    if (!(rho > 0.0)) return 0.0;
    const BaseCoefficients& c = FactorsAt(TK).base;
    if (!c.defined) return 0.0;
    const double x = 1.0 - c.bs * rho / 4.0;
    if (!(x > 0.0)) return 0.0;
    const double M = MolarMass();
    // phi_rho of the base part, and A_rho = R T phi_rho.
    const double phiR = PackingSlope(x) * (c.bs / 4.0) + (c.Bs - kGamma * c.bs) + 1.0 / rho;
    const double base = Finite(PartPressure(R * TK * phiR, rho, M));
    const double residual = Finite(PartPressure(ResidualField<false>(TK, rho).r * M, rho, M));
    return Finite(base + residual + 0.0);
}

double Cp_Haar84(double TK, double Vcm)
{
    if (!Defined(TK, Vcm)) return 0.0;
    const double Cv = Cv_Haar84(TK, Vcm);
    const double D = Sum(100, TK, Vcm);
    const double E = Sum(101, TK, Vcm);
    if (D == 0.0) return 0.0;   // limit of mechanical stability
    return Finite(TK * Vcm * Vcm * E * E / D + Cv);
}

double Sound_Haar84(double TK, double Vcm)
{
    if (!Defined(TK, Vcm)) return 0.0;
    const double Cv = Cv_Haar84(TK, Vcm);
    const double Cp = Cp_Haar84(TK, Vcm);
    const double D = Sum(100, TK, Vcm);
    if (!(Cv > 0.0)) return 0.0;
    const double w2 = 1000.0 / MolarMass() * Cp * D / Cv;   // m2/s2
    return w2 > 0.0 ? Finite(std::sqrt(w2)) : 0.0;
}

double Joule_Thomson_Haar84(double TK, double Vcm)
{
    if (!Defined(TK, Vcm)) return 0.0;
    const double D = Sum(100, TK, Vcm);
    const double E = Sum(101, TK, Vcm);
    const double delta = D != 0.0 ? Vcm - TK * Vcm * Vcm * E / D : 0.0;
    const double Cp = Cp_Haar84(TK, Vcm);
    return Cp > 0.0 ? Finite(-delta / Cp) : 0.0;
}

double Volume_Haar84(double first, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    // With both start volumes at or below the floor every residual is 0: there
    // is no slope to search along.
    if (!(1.05 * first > kVolumeFloor)) return 0.0;
    const double V = RootSectant(FV, 0.95 * first, 1.05 * first, empty, empty, TK, PMPa,
                                 kVolumeAccuracy, 5000);
    // At or below the floor the residual is 0 by definition, not because the
    // pressure matches.
    return V > kVolumeFloor && AtPressure(TK, V, PMPa, true) ? V : 0.0;
}

double Temperature_Haar84(double first, double PMPa, double Vcm)
{
    if (!(Vcm > 0.0) || !(1.05 * first > 0.0)) return 0.0;
    const double T = RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm,
                                 kTemperatureAccuracy, 10000);
    return T > 0.0 && AtPressure(T, Vcm, PMPa, false) ? T : 0.0;
}

void Fugacity_Haar84(int phase, double TK, double PMPa, double Vcm)
{
    if (phase < 0 || phase > 9) return;
    double coefficient = 1.0;
    if (TK > 0.0 && Vcm > 0.0 && PMPa < 0.0 && Defined(TK, Vcm) && Pressure_Haar84(TK, Vcm) < 0.0) {
        // A stretched liquid (Z < 0): its fugacity is still positive,
        // ln f = ln(R T / V) + Z - 1 + (A - A_ideal) / R T, the coefficient f / P negative.
        const double Z = PMPa * Vcm / (R * TK);
        const double lnF = std::log(R * TK / Vcm) + (Z - 1.0) + Haar84::ABase(4, TK, Vcm) +
                           Haar84::AResidual(4, TK, Vcm);
        if (std::isfinite(lnF) && std::fabs(lnF) < kExpBound) {
            const double f = std::exp(lnF);
            Gas_Coefficients(0, phase, f / PMPa);
            Gas_Fugacities(0, phase, f);
        }
        return;
    }
    if (TK > 0.0 && Vcm > 0.0 && PMPa > 0.0) {
        coefficient = 0.0;   // no value unless the logarithm can be formed
        if (Defined(TK, Vcm)) {
            const double Z = PMPa * Vcm / (R * TK);
            const double lnPhi = (Z - 1.0) - std::log(Z) + Haar84::ABase(4, TK, Vcm) +
                                 Haar84::AResidual(4, TK, Vcm);
            if (std::isfinite(lnPhi) && std::fabs(lnPhi) < kExpBound) coefficient = std::exp(lnPhi);
        }
    }
    Gas_Coefficients(0, phase, coefficient);
    Gas_Fugacities(0, phase, coefficient * PMPa);
}

double Viscosity_Haar84(double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double rho = MassDensity(Vcm);
    const double Tinv = kViscosityTc / TK;
    double sum1 = 0.0;
    for (int k = 0; k < 4; ++k) sum1 += viscosityAlpha[k] * IntPow(Tinv, k);
    const double n0 = sum1 != 0.0 ? 1e-6 * std::sqrt(TK / kViscosityTc) / sum1 : 0.0;
    const double dr = rho / kViscosityRhoc - 1.0;
    const double dt = Tinv - 1.0;
    double sum2 = 0.0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) sum2 += viscosityB[i][j] * IntPow(dr, i) * IntPow(dt, j);
    const double x2 = rho / kViscosityRhoc * sum2;
    return std::fabs(x2) < kExpBound ? Finite(n0 * std::exp(x2)) : 0.0;
}

double Dielectric_Haar84(double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double rho = MassDensity(Vcm);
    const double Tr = TK * kInverseT298;
    return Finite(1.0 + a[0] * rho / Tr + (a[1] / Tr + a[2] + a[3] * Tr) * rho * rho +
                  (a[4] / Tr + a[5] * Tr + a[6] * Tr * Tr) * rho * rho * rho +
                  (a[7] / (Tr * Tr) + a[8] / Tr + a[9]) * rho * rho * rho * rho);
}

double Surface_Tension_Haar84(double TK)
{
    if (!(TK > 0.0 && TK < kSurfaceTc)) return 0.0;
    const double t = (kSurfaceTc - TK) / kSurfaceTc;
    return kSurfaceB * std::pow(t, kSurfaceMu) * (1.0 + kSurfaceb * t);
}
