// The 32-term compressibility series of the IUPAC methane and nitrogen
// tables, its ideal-gas part, the properties formed from them, the searches
// and the fugacity rule; the coefficients and constants of the two fluids.

#include "Equation_of_state/ANGUS.h"

#include <cmath>

#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace Angus {

namespace {

// Exponents of term j: omega^n tau^m; terms 20 to 32 carry exp(alpha omega^2).
struct Exponents {
    int n;
    double m;
};
constexpr Exponents kTerm[33] = {
    {0, 0.0},                                                    // not summed
    {1, 0.0}, {1, 0.5}, {1, 1.0}, {1, 2.0}, {1, 3.0},            // 1 to 5
    {2, 0.0}, {2, 1.0}, {2, 2.0}, {2, 3.0},                      // 6 to 9
    {3, 0.0}, {3, 1.0}, {3, 2.0},                                // 10 to 12
    {4, 1.0}, {5, 2.0}, {5, 3.0}, {6, 2.0}, {7, 2.0}, {7, 3.0},  // 13 to 18
    {8, 3.0},                                                    // 19
    {2, 3.0}, {2, 4.0}, {4, 3.0}, {4, 5.0}, {6, 3.0}, {6, 4.0},  // 20 to 25
    {8, 3.0}, {8, 5.0}, {10, 3.0}, {10, 4.0}, {12, 3.0},         // 26 to 30
    {12, 4.0}, {12, 5.0},                                        // 31, 32
};
constexpr int kFirstExponential = 20;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

// tau^m for the exponents of the series: 0.5 and whole numbers 0 to 5.
double TauPower(const double* tauPowers, double tauRoot, double m)
{
    return m == 0.5 ? tauRoot : tauPowers[static_cast<int>(m)];
}

// Integral of Cp0 / R dT (sel 0) or of Cp0 / (R T) dT (sel 1) at T, each up
// to a constant; written with 1 - e^-u so that nothing overflows at small T.
double IdealIntegral(const Fluid& f, int sel, double T)
{
    double sum = 0.0;
    for (int k = 0; k < f.cp0Count; ++k) {
        const double a = f.cp0[k].a;
        const double e = sel == 0 ? f.cp0[k].e + 1.0 : f.cp0[k].e;
        sum += e == 0.0 ? a * std::log(T) : a * std::pow(T, e) / e;
    }
    const double u = f.theta / T;
    const double oneMinusEu = -std::expm1(-u);          // 1 - e^-u
    if (sel == 0) {
        sum += f.planck * f.theta * std::exp(-u) / oneMinusEu;   // c theta / (e^u - 1)
    } else {
        // c [u e^u / (e^u - 1) - ln(e^u - 1)]
        sum += f.planck * (u / oneMinusEu - (u + std::log(oneMinusEu)));
    }
    return sum;
}

}  // namespace

double IdealGas(const Fluid& f, int what, double TK)
{
    if (!(TK > 0.0))
        return 0.0;
    double value = 0.0;
    switch (what) {
    case 6:
        value = f.R * (IdealIntegral(f, 1, TK) - IdealIntegral(f, 1, kT0));
        break;
    case 7:
    case 8:
        value = f.R * (IdealIntegral(f, 0, TK) - IdealIntegral(f, 0, kT0));
        if (what == 7)
            value -= f.R * TK;
        break;
    case 10:
    case 11: {
        double sum = 0.0;
        for (int k = 0; k < f.cp0Count; ++k)
            sum += f.cp0[k].a * std::pow(TK, f.cp0[k].e);
        const double u = f.theta / TK;
        const double eu = std::exp(-u);
        const double oneMinusEu = -std::expm1(-u);
        sum += f.planck * u * u * eu / (oneMinusEu * oneMinusEu);
        value = f.R * (what == 11 ? sum : sum - 1.0);
        break;
    }
    default:
        return 0.0;
    }
    return Finite(value);
}

namespace {

// tau^m of every term at one tau: a function of the temperature alone. A
// volume search evaluates the pressure a hundred times on one isotherm; each
// thread keeps the factors of the last fluid and tau, formed by the same
// operations as the series would form them.
struct TauFactors {
    double tm[33];
};

const TauFactors& FactorsAt(const Fluid& f, double tau)
{
    // The fluid is told by its critical temperature.
    thread_local Kept<TauFactors, 2, 1> kept;
    const double key[2] = {tau, f.Tc};
    return kept.Get(key, [&](TauFactors& t) {
        double tauPowers[6];
        tauPowers[0] = 1.0;
        for (int i = 1; i <= 5; ++i)
            tauPowers[i] = tauPowers[i - 1] * tau;
        const double tauRoot = std::sqrt(tau);
        for (int j = 1; j <= 32; ++j)
            t.tm[j] = TauPower(tauPowers, tauRoot, kTerm[j].m);
    });
}

// The pressure (MPa) at L volumes Vcm of one isotherm into P[0..L): for each
// volume the operations of the series' Z alone (s[1] of Series, the same
// operations in the same order, so the same value to the last bit) and of the
// pressure formed from it. A volume search evaluates it hundreds of times;
// the sums of several volumes are formed side by side, each term added to
// each sum in turn, so that they do not wait for one another. TK must be
// above 0 (the value at a volume that is not positive has no meaning).
template <int L>
void Pressures_Of(const Fluid& f, double TK, const double* Vcm, double* P)
{
    f.record->Tcrit = f.Tc;
    const double tau = f.record->Tcrit / TK;
    double E[L], omegaPowers[L][13], Z[L];
    for (int l = 0; l < L; ++l) {
        const double omega = Vcm[l] > 0.0 ? f.Vc / Vcm[l] : 0.0;
        const double omega2 = omega * omega;
        E[l] = std::exp(f.alpha * omega2);
        omegaPowers[l][0] = 1.0;
        for (int i = 1; i <= 12; ++i)
            omegaPowers[l][i] = omegaPowers[l][i - 1] * omega;
        Z[l] = 1.0;
    }
    const TauFactors& tf = FactorsAt(f, tau);
    // The terms j = 1..32 in turn (index j - 1 here).
    Term_By_Term<32>([&](auto index) {
        constexpr int j = decltype(index)::value + 1;
        constexpr int n = kTerm[j].n;
        const double tm = tf.tm[j];   // tau^m
        const double N = f.N[j];
        for (int l = 0; l < L; ++l) {
            double phi = omegaPowers[l][n] * tm;
            if constexpr (j >= kFirstExponential)
                phi *= E[l];
            Z[l] += N * phi;
        }
    });
    for (int l = 0; l < L; ++l)
        P[l] = Finite(Z[l] * f.R * TK / Vcm[l]);
}

// Every sum of the series (the pressure alone is Pressures_Of's).
Sums Series(const Fluid& f, double TK, double Vcm)
{
    f.record->Tcrit = f.Tc;
    const double tau = f.record->Tcrit / TK;
    const double omega = Vcm > 0.0 ? f.Vc / Vcm : 0.0;
    const double omega2 = omega * omega;
    const double E = std::exp(f.alpha * omega2);
    const double a = 2.0 * f.alpha * omega2;

    double omegaPowers[13];
    omegaPowers[0] = 1.0;
    for (int i = 1; i <= 12; ++i)
        omegaPowers[i] = omegaPowers[i - 1] * omega;
    const TauFactors& tf = FactorsAt(f, tau);

    // A_k of the density integral of omega^(2k-1) exp(alpha omega^2):
    // A_1 = 1, A_(k+1) = omega^(2k) - k A_k / alpha.
    double A[7] = {0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int k = 1; k <= 5; ++k)
        A[k + 1] = omegaPowers[2 * k] - k * A[k] / f.alpha;

    Sums sums;
    sums.s[1] = sums.s[2] = sums.s[3] = 1.0;
    for (int j = 1; j <= 32; ++j) {
        const int n = kTerm[j].n;
        const double m = kTerm[j].m;
        const double tm = tf.tm[j];   // tau^m
        const double N = f.N[j];
        double phi = omegaPowers[n] * tm;
        double c2, integral;
        if (j < kFirstExponential) {
            c2 = (n + 1) * phi;
            integral = phi / n;
        } else {
            phi *= E;
            c2 = (n + 1 + a) * phi;
            integral = tm * E * A[n / 2] / (2.0 * f.alpha);
        }
        sums.s[1] += N * phi;
        sums.s[2] += N * c2;
        sums.s[3] += N * (1.0 - m) * phi;
        sums.s[4] += N * (1.0 - m) * integral;
        sums.s[5] += N * integral;
        sums.s[6] += N * m * (m - 1.0) * integral;
    }
    return sums;
}

}  // namespace

Sums Summation(const Fluid& f, double TK, double Vcm) { return Series(f, TK, Vcm); }

double Pressure(const Fluid& f, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    double P;
    Pressures_Of<1>(f, TK, &Vcm, &P);
    return P;
}

void Pressures(const Fluid& f, double TK, int n, const double* Vcm, double* PMPa)
{
    if (!(TK > 0.0)) {
        for (int i = 0; i < n; ++i)
            PMPa[i] = 0.0;
        return;
    }
    In_Blocks(n, [&]<int L>(int first) {
        Pressures_Of<L>(f, TK, Vcm + first, PMPa + first);
        for (int l = 0; l < L; ++l)
            if (!(Vcm[first + l] > 0.0))
                PMPa[first + l] = 0.0;
    });
}

double Entropy(const Fluid& f, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    const double residual = Summation(f, TK, Vcm).s[4] - Summation(f, TK, 0.0).s[4];
    // Ideal-gas density term relative to 1 atm: R T / (P V) with
    // R = 83.1451 bar cm3/(mol K) and P = 1.01325 bar.
    return Finite(IdealGas(f, 6, TK) - f.R * residual
                  - f.R * std::log(83.1451 * TK / (1.01325 * Vcm)));
}

double Energy(const Fluid& f, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    const Sums s = Summation(f, TK, Vcm);
    const Sums s0 = Summation(f, TK, 0.0);
    return Finite(IdealGas(f, 7, TK) + f.R * TK * (s.s[5] - s.s[4] - s0.s[5] + s0.s[4]));
}

double Enthalpy(const Fluid& f, double TK, double PMPa, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    return Finite(Energy(f, TK, Vcm) + PMPa * Vcm);
}

double Cv(const Fluid& f, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    const double residual = Summation(f, TK, Vcm).s[6] - Summation(f, TK, 0.0).s[6];
    return Finite(IdealGas(f, 10, TK) - f.R * residual);
}

double Cp(const Fluid& f, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    const Sums s = Summation(f, TK, Vcm);
    // (dP/drho)_T = 0 at the limit of mechanical stability, where Cp is unbounded.
    if (s.s[2] == 0.0)
        return 0.0;
    return Finite(Cv(f, TK, Vcm) + f.R * s.s[3] * s.s[3] / s.s[2]);
}

double Sound(const Fluid& f, double TK, double Vcm)
{
    const double cv = Cv(f, TK, Vcm);
    const double cp = Cp(f, TK, Vcm);
    const double M = f.record->Mole_Weight;
    if (!(TK > 0.0) || !(Vcm > 0.0) || !(cv > 0.0) || !(cp > 0.0) || !(M > 0.0))
        return 0.0;
    const double w2 = 1000.0 / M * f.R * TK * Summation(f, TK, Vcm).s[2] * cp / cv;
    return w2 > 0.0 ? Finite(std::sqrt(w2)) : 0.0;
}

double VolumeResidual(const Fluid& f, double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > 0.0)
        return Pressure(f, TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

void VolumeResiduals(const Fluid& f, double TK, double PMPa, int n, const double* Vcm, double* F)
{
    Pressures(f, TK, n, Vcm, F);
    for (int i = 0; i < n; ++i)
        F[i] = TK > 0.0 && Vcm[i] > 0.0 ? F[i] - PMPa : empty[0] + empty[0];
}

double TemperatureResidual(const Fluid& f, double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (Vcm > 5.0)
        return Pressure(f, TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

bool AtPressure(double P, double PMPa, double scale)
{
    return std::isfinite(P) && std::isfinite(scale) && std::fabs(P - PMPa) <= 1e-6 * scale;
}

namespace {

// Relative steps at which the searches stop (the volume's in kVolumeSecant,
// 1e-14): a volume is resolved to about 2e-16 in a double and the pressure
// carries rounding noise of a few units in its last place, so a finer
// criterion leaves the secant cycling.
constexpr double kTemperatureAccuracy = 1e-12;

// Whether the searched state (TK, Vcm) has the pressure PMPa; `dT` true when
// the temperature was searched (slope in T), false for the volume.
bool EndsAtRoot(const Fluid& f, double TK, double Vcm, double PMPa, bool dT)
{
    const Sums s = Summation(f, TK, Vcm);
    const double ideal = f.R * TK / Vcm;
    const double slope = ideal * std::fabs(dT ? s.s[3] : s.s[2]);
    return AtPressure(s.s[1] * ideal, PMPa, std::fabs(PMPa) + ideal + slope);
}

}  // namespace

bool VolumeSearched(double, double TK, double PMPa) { return TK > 0.0 && PMPa > 0.0; }

double VolumeRoot(const Fluid& f, double V, double TK, double PMPa)
{
    return V > 0.0 && EndsAtRoot(f, TK, V, PMPa, false) ? V : 0.0;
}

double Temperature(const Fluid& f, ResidualFunction FT, double first, double PMPa, double Vcm)
{
    if (!(Vcm > 5.0))
        return 0.0;
    const double T = RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm,
                                 kTemperatureAccuracy, 1000);
    return T > 0.0 && EndsAtRoot(f, T, Vcm, PMPa, true) ? T : 0.0;
}

// Beyond the limit of the exponential no fugacity is found: the slot says so
// (coefficient 1, fugacity 0) rather than keep an earlier state's numbers.
void NoFugacity(int gasCode, int phase)
{
    Gas_Coefficients(gasCode, phase, 1.0);
    Gas_Fugacities(gasCode, phase, 0.0);
}

void StoreFugacity(const Fluid& f, int phase, double TK, double PMPa, double Vcm)
{
    if (phase < 0 || phase > 9)
        return;
    double lnPhi = 0.0;
    if (TK > 0.0 && Vcm > 0.0 && PMPa != 0.0) {
        const double Z = PMPa * Vcm / (f.R * TK);
        const double residual = Summation(f, TK, Vcm).s[5] - Summation(f, TK, 0.0).s[5];
        if (PMPa < 0.0) {
            // A stretched liquid (Z < 0): its fugacity is still positive,
            // ln f = ln(R T / V) + a_res / (R T) + Z - 1, and the coefficient
            // f / P negative. f is in MPa (J/cm3).
            const double lnF = std::log(f.R * TK / Vcm) + residual + Z - 1.0;
            if (std::isfinite(lnF) && std::fabs(lnF) < 227.0) {
                const double fugacity = std::exp(lnF);
                Gas_Coefficients(f.gasCode, phase, fugacity / PMPa);
                Gas_Fugacities(f.gasCode, phase, fugacity);
            } else {
                NoFugacity(f.gasCode, phase);
            }
            return;
        }
        lnPhi = Finite(residual + Z - 1.0 - std::log(Z));
    }
    if (std::fabs(lnPhi) < 227.0) {
        const double coefficient = std::exp(lnPhi);
        Gas_Coefficients(f.gasCode, phase, coefficient);
        Gas_Fugacities(f.gasCode, phase, coefficient * PMPa);
    } else {
        NoFugacity(f.gasCode, phase);
    }
}

// ------------------------------------------------------------ the two fluids

namespace {

// Methane (1978). Coefficients N_1 to N_32 of the compressibility series.
// N_32 is positive: with the opposite sign the equation's compressed liquid
// has negative pressures (-7.9 MPa at 150 K and 43.75 cm3/mol) instead of the
// measured 5 MPa.
namespace methane {
constexpr double N[33] = {
    0.0,
    -0.133485595546,  2.57395483665,     -4.21259560708,    1.21838193459,
    -0.567664713645,  0.14135782061,     0.218272994555,    -1.67854271263,
    11.9046702802,    -0.055049624997,   0.222991427494,    0.989983917221,
    0.0895580146022,  -0.40886564015,    -1.35937683339,    0.147116126108,
    -0.0135078041807, 0.214314159875,    -0.0359787643676,  -9.19269130423,
    -1.36468925696,   -11.669982483,     0.485346197864,    -3.3840871158,
    0.16922194059,    -1.51553322986,    -0.0806250313879,  -0.0369326536783,
    0.0528555059265,  -0.0478198692008,  -0.00692834320138, 0.00057222052999,
};

// Ideal-gas heat capacity Cp0 / R = 4 [sum_i f_i T^(i/3), i = 1 to 6,
// + f_7 T^3 + f_8 T^4 + f_9 u^2 e^u / (e^u - 1)^2], u = 2000 K / T.
constexpr double f[11] = {
    0.0,
    2.69386063023,      -2.13367335398,  0.799266772081,   -0.160476700181,
    0.0170796753887,    -0.000785578368269, 8.55930945735e-08, -1.45716821e-11,
    0.918971501008,     2000.0,
};
constexpr HeatCapacityTerm cp0[] = {
    {4.0 * f[1], 1.0 / 3.0}, {4.0 * f[2], 2.0 / 3.0}, {4.0 * f[3], 1.0},
    {4.0 * f[4], 4.0 / 3.0}, {4.0 * f[5], 5.0 / 3.0}, {4.0 * f[6], 2.0},
    {4.0 * f[7], 3.0},       {4.0 * f[8], 4.0},
};
}  // namespace methane

// Nitrogen (1979). Coefficients N_1 to N_32 of the compressibility series.
namespace nitrogen {
constexpr double N[33] = {
    0.0,
    0.185927462121,   1.30155934655,     -2.64054394027,    0.292709245322,
    -0.287482987766,  0.161225592835,    -0.135129830972,   1.37262707287e-05,
    13.6860808703,    0.0012897330086,   0.315240491447,    -0.548670430729,
    0.0744966916902,  -0.151712926147,   -0.728119881405,   0.112790673192,
    -0.0187922799332, 0.0460360632178,   -0.00251321896106, -12.5428246147,
    -0.722843603762,  -9.07779852949,    0.333590008958,    -2.10175282124,
    -0.24475274962,   -0.611651799016,   -0.0244254052253,  -0.0230295508018,
    0.0157620487302,  -0.0126428070667,  -0.00146576723582, 9.15063203408e-05,
};

// Ideal-gas heat capacity Cp0 / R = sum_i f_i T^(i-4), i = 1 to 7,
// + f_8 u^2 e^u / (e^u - 1)^2, u = f_9 / T.
constexpr double f[10] = {
    0.0,
    -837.079888737,    37.9147114487,    -0.601737844275,  3.50418363823,
    -8.74955653028e-06, 1.48968607239e-08, -2.56370354277e-12,
    1.00773735767,     3353.4061,
};
constexpr HeatCapacityTerm cp0[] = {
    {f[1], -3.0}, {f[2], -2.0}, {f[3], -1.0}, {f[4], 0.0},
    {f[5], 1.0},  {f[6], 2.0},  {f[7], 3.0},
};
}  // namespace nitrogen

}  // namespace

// R (J/(mol K)), Tc (K), Vc (cm3/mol), alpha, N, Cp0 terms, Planck-Einstein
// coefficient and temperature, record and gas code.
constinit const Fluid Methane = {
    8.3143, 190.555, 1000.0 / 10.1095, -0.98113911,
    methane::N, methane::cp0, 8, 4.0 * methane::f[9], methane::f[10],
    &CH4, 2,
};
constinit const Fluid Nitrogen = {
    8.31434, 126.2, 1.0 / 0.01121, -0.70371896,
    nitrogen::N, nitrogen::cp0, 7, nitrogen::f[8], nitrogen::f[9],
    &::N2, 3,
};

}  // namespace Angus
