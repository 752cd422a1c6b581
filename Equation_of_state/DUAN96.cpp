#include "Equation_of_state/DUAN96.h"

#include <cmath>
#include <cstdint>

#include "Equation_of_state/FINISHED_SECANT.h"
#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const double RDuan = 0.08314467;  // L bar / (mol K)

// Well depth (K) and diameter (Angstrom) by gas code; C2H6 and NH3 have none.
const double Epsilon[10] = {510.0, 247.0, 154.0, 101.0, 0.0, 289.5, 0.0, 34.6, 123.7, 98.0};
const double Sigma[10] = {2.88, 3.69, 3.691, 3.63, 0.0, 3.693, 0.0, 2.91, 3.365, 3.66};

// Binary parameters of the mixing rules; 1 for every pair not named.
double K1(int i, int j) {
    if (i > j) return K1(j, i);
    if (i == 0 && j == 1) return 0.84;    // H2O-CO2
    if (i == 0 && j == 2) return 0.98;    // H2O-CH4
    if (i == 0 && j == 3) return 0.89;    // H2O-N2
    if (i == 1 && j == 2) return 0.8563;  // CO2-CH4
    if (i == 2 && j == 3) return 0.9221;  // CH4-N2
    return 1.0;
}
double K2(int i, int j) { return (i == 0 && j == 1) || (i == 1 && j == 0) ? 1.03 : 1.0; }

// Coefficients a1 to a14 of the CH4 reference equation (row 0 unused); column 0
// for the reference fluid below 273.15 K, column 1 at and above.
const double a[15][2] = {
    {0.0, 0.0},
    {0.0592712688, 0.0375504388},
    {-9109.15571, -10873.0273},
    {526110.472, 1109648.61},
    {-0.00114465522, 0.000541589372},
    {146.264019, 112.094559},
    {16081.5415, -5921.91393},
    {5.1865012e-07, 4.37200027e-06},
    {0.0342384124, 0.495790731},
    {-112.378624, -164.902948},
    {2.60952701e-07, -7.07442825e-08},
    {-0.000516950314, 0.00965727297},
    {2.78134012, 0.487945175},
    {-73281.6798, 16225.7402},
    {0.15, 0.00899},
};

// The gases that take part in the mixture sums (all but C2H6 and NH3), in
// the order of their codes.
const int Parts[8] = {0, 1, 2, 3, 5, 7, 8, 9};
bool Takes_Part(int i) { return i != 4 && i != 6; }

// The factors of each pair (i, j) of the mixing rules, formed once: the well
// depth's sqrt(eps_i eps_j) k1_ij and the diameter's (sigma_i + sigma_j) and
// k2_ij (formed at the first use, so that a caller during the start of the
// program finds them formed).
struct Pair_Factors {
    double wellMean[10][10], k1[10][10];
    double diameterSum[10][10], k2[10][10];
};
const Pair_Factors& Pairs() {
    static const Pair_Factors factors = [] {
        Pair_Factors f{};
        for (int i = 0; i < 10; i++)
            for (int j = 0; j < 10; j++) {
                f.wellMean[i][j] = std::sqrt(Epsilon[i] * Epsilon[j]);
                f.k1[i][j] = K1(i, j);
                f.diameterSum[i][j] = Sigma[i] + Sigma[j];
                f.k2[i][j] = K2(i, j);
            }
        return f;
    }();
    return factors;
}

double EpsMixture(const double* x) {
    const Pair_Factors& pairs = Pairs();
    double e = 0.0;
    for (const int i : Parts)
        for (const int j : Parts) e += pairs.wellMean[i][j] * x[i] * x[j] * pairs.k1[i][j];
    return e;
}

double SigMixture(const double* x) {
    const Pair_Factors& pairs = Pairs();
    double s = 0.0;
    for (const int i : Parts)
        for (const int j : Parts) s += x[i] * x[j] * pairs.k2[i][j] * pairs.diameterSum[i][j] * 0.5;
    return s;
}

// The mixture's well depth and diameter depend on the composition alone,
// while a volume or temperature search evaluates the pressure thousands of
// times at one composition: they are formed once for each composition and kept,
// with the scales of the reduced volume and of the pressure that follow from
// the diameter alone.
struct WellParameters {
    double em, sm;
    double volumeScale;     // s (1000 s) s with s = sm / 3.691: Vr = Vcm / volumeScale
    double pressureScale;   // 154 sm^3: the reference fluid's pressure over em 3.691^3
};
// Sixteen, as for the isotherms.
Kept<WellParameters, 10, 16> keptWell;

const WellParameters& Mixture_Parameters(const double* y) {
    double key[10];
    for (int i = 0; i < 10; i++) key[i] = y[i];
    return keptWell.Get(key, [&](WellParameters& p) {
        p.em = EpsMixture(y);
        p.sm = SigMixture(y);
        const double s = p.sm / 3.691;
        p.volumeScale = s * (s * 1000.0) * s;
        p.pressureScale = ((154.0 * p.sm) * p.sm) * p.sm;
    });
}

// Reduced temperature of the reference fluid CH4 (K).
double Reduced_T(double TK, double em) { return 154.0 * TK / em; }

// The coefficient set of the reference equation at the reduced temperature Tr:
// a corresponding-states equation evaluates the reference fluid CH4 at Tr, so
// the set is the one fitted for CH4 at that temperature (column 0 below
// 273.15 K, column 1 at and above), for every gas and mixture. Water
// (em = 510 K) thus runs on column 0 up to 631 C and CO2 (247 K) up to
// 165 C, and the pressure is continuous at 0 C.
int Column(double Tr) { return Tr < 273.15 ? 0 : 1; }

// The terms of the reference equation that depend on the reduced temperature
// alone: the four virial coefficients a1 + a2/Tr^2 + a3/Tr^3, ..., and the
// coefficients of the exponential term.
struct TemperatureTerms {
    double Tr, T3;
    double virial[4];
    double a13, a14;
};

TemperatureTerms Terms_At(int c, double Tr) {
    TemperatureTerms t;
    const double T2 = Tr * Tr, T3 = T2 * Tr;
    t.Tr = Tr;
    t.T3 = T3;
    for (int k = 0; k < 4; k++) t.virial[k] = a[3 * k + 1][c] + a[3 * k + 2][c] / T2 + a[3 * k + 3][c] / T3;
    t.a13 = a[13][c];
    t.a14 = a[14][c];
    return t;
}

// Compressibility factor of the reference equation at the reduced temperature
// of `t` and the reduced volume Vr (L/mol). At extreme densities (a14/Vr^2 of
// 227 or more) the exponential term is below e^-227 times its prefactor, far
// below the last digit of the virial part: it is left out there, while the
// virial part holds at every volume, so that the isotherm stays continuous and
// has no roots of a made-up ideal gas.
double Compressibility(const TemperatureTerms& t, double Vr) {
    if (!(t.Tr > 0.0 && Vr > 0.0)) return 0.0;
    const double V2 = Vr * Vr, V4 = V2 * V2, V5 = V4 * Vr;
    // a14/V^2 once: its negative -a14/V^2 is the same quotient with the sign
    // turned, to the last bit.
    const double u = t.a14 / V2;
    const double quot = -u;
    const double Z0 = 1.0 + t.virial[0] / Vr + t.virial[1] / V2 + t.virial[2] / V4 + t.virial[3] / V5;
    double Z1 = 0.0;
    if (std::fabs(quot) < 227.0) Z1 = t.a13 / (t.T3 * V2) * (1.0 + u) * std::exp(quot);
    return Z0 + Z1;
}

// One isotherm of one fluid as the pressure reads it: the well depth and
// diameter of the composition and the terms of its reduced temperature. A
// volume search evaluates the pressure hundreds of times on one isotherm, and
// the engines alternate between the liquid's and the vapour's: the last few
// are kept by the exact temperature and fractions they were formed from, so
// every pressure is the one formed from scratch, to the last bit.
struct Isotherm {
    bool defined;   // TK, em and sm positive: the model has a pressure
    WellParameters well;
    TemperatureTerms terms;
    // The reduced volumes beyond which the pressure falls strictly as the
    // volume grows (see Falling_Duan96; HUGE_VAL and 0 where none is shown).
    double fallsAbove = HUGE_VAL, fallsBelow = 0.0;
};

// With u = 1/Vr the reduced pressure is Tr g(u) times a positive constant,
//   g(u) = u + v0 u^2 + v1 u^3 + v2 u^5 + v3 u^6 + k u^3 (1 + f u^2) exp(-f u^2)
// (v the virial coefficients, k = a13/Tr^3, f = a14 > 0), and
//   g'(u) = 1 + 2 v0 u + 3 v1 u^2 + 5 v2 u^4 + 6 v3 u^5
//           + k exp(-f u^2) (3 u^2 + 3 f u^4 - 2 f^2 u^6).
// The pressure falls strictly as the volume grows wherever g'(u) > 0.
//
// Every term of g' but the 1 is at most, in magnitude,
//   Small(u) = 2|v0| u + 3|v1| u^2 + 5|v2| u^4 + 6|v3| u^5 + |k| (3 u^2 + 3 f u^4 + 2 f^2 u^6)
// (exp(-f u^2) <= 1), which grows with u: where Small(U) <= kSmall, g' is at
// least 1 - kSmall at every u up to U, every reduced volume from 1/U up.
constexpr double kSmall = 0.9;
double Small(const TemperatureTerms& t, double u) {
    const double k = t.a13 / t.T3, f = t.a14;
    const double u2 = u * u, u4 = u2 * u2;
    return 2.0 * std::fabs(t.virial[0]) * u + 3.0 * std::fabs(t.virial[1]) * u2 + 5.0 * std::fabs(t.virial[2]) * u4 +
           6.0 * std::fabs(t.virial[3]) * u4 * u +
           std::fabs(k) * (3.0 * u2 + 3.0 * f * u4 + 2.0 * f * f * u4 * u2);
}
// Where v3 > 0, g'(u) / u^5 is at least 6 v3 less
//   Large(u) = u^-5 + 2|v0| u^-4 + 3|v1| u^-3 + 5|v2| u^-1
//              + |k| exp(-f u^2) (3 u^-3 + 3 f u^-1 + 2 f^2 u),
// which falls as u grows once u >= 1/sqrt(2 f) (where u exp(-f u^2) falls):
// where Large(L) <= kLarge 6 v3 for such an L, g' is at least
// (1 - kLarge) 6 v3 u^5 > 0 at every u from L up, every reduced volume up to
// 1/L.
constexpr double kLarge = 0.9;
double Large(const TemperatureTerms& t, double u) {
    const double k = t.a13 / t.T3, f = t.a14;
    const double w = 1.0 / u, w2 = w * w, w3 = w2 * w;
    return w3 * w2 + 2.0 * std::fabs(t.virial[0]) * w2 * w2 + 3.0 * std::fabs(t.virial[1]) * w3 +
           5.0 * std::fabs(t.virial[2]) * w + std::fabs(k) * std::exp(-f * u * u) * (3.0 * w3 + 3.0 * f * w + 2.0 * f * f * u);
}

// The reduced volumes of Isotherm::fallsAbove and fallsBelow for the terms t,
// each found by halving (doubling) a trial u until its bound holds, then
// narrowed by eight bisections towards the volumes where it stops holding. The
// margins (g' at least a tenth of 1, of 6 v3 u^5) keep the fall of the
// pressure between two volumes of a scan far above its rounding.
void Falling_Volumes(const TemperatureTerms& t, double* above, double* below) {
    *above = HUGE_VAL;
    *below = 0.0;
    if (!(t.Tr > 0.0 && t.a14 > 0.0)) return;
    double U = 1.0;
    for (int i = 0; i < 200 && !(Small(t, U) <= kSmall); ++i) U *= 0.5;
    if (Small(t, U) <= kSmall) {
        double hi = 2.0 * U;   // Small(hi) > kSmall unless U was the first trial
        for (int i = 0; i < 40 && Small(t, hi) <= kSmall && hi < 1e6; ++i) hi *= 2.0;
        for (int i = 0; i < 8; ++i) {
            const double m = 0.5 * (U + hi);
            (Small(t, m) <= kSmall ? U : hi) = m;
        }
        *above = 1.0 / U;
    }
    const double v3 = t.virial[3];
    if (!(v3 > 0.0)) return;
    const double least = 1.0 / std::sqrt(2.0 * t.a14);
    double L = least;
    for (int i = 0; i < 200 && !(Large(t, L) <= kLarge * 6.0 * v3); ++i) L *= 2.0;
    if (!(Large(t, L) <= kLarge * 6.0 * v3)) return;
    double lo = least;
    if (!(Large(t, lo) <= kLarge * 6.0 * v3)) {
        for (int i = 0; i < 8; ++i) {
            const double m = 0.5 * (lo + L);
            (Large(t, m) <= kLarge * 6.0 * v3 ? L : lo) = m;
        }
    }
    *below = 1.0 / L;
}
// Sixteen: the engines come back to an isotherm after four or five others
// (the trial compositions of the liquid and vapour).
Kept<Isotherm, 11, 16> keptIsotherms;

const Isotherm& Isotherm_Of(const double* xgas, double TK) {
    // The temperature first: a temperature search changes only it, and a
    // different isotherm is then told at the first comparison.
    double key[11];
    key[0] = TK;
    for (int i = 0; i < 10; i++) key[i + 1] = xgas[i];
    return keptIsotherms.Get(key, [&](Isotherm& iso) {
        double ygas[10];
        Normalise_Fractions(xgas, ygas);
        iso.well = Mixture_Parameters(ygas);
        iso.defined = TK > 0.0 && iso.well.em > 0.0 && iso.well.sm > 0.0;
        if (iso.defined) {
            const double Tr = Reduced_T(TK, iso.well.em);
            iso.terms = Terms_At(Column(Tr), Tr);
            Falling_Volumes(iso.terms, &iso.fallsAbove, &iso.fallsBelow);
        }
    });
}

// Pressure (MPa) of the isotherm `iso` at Vcm.
// Pressures evaluated so far (Duan96_Evaluations).
long evaluations = 0;

double Pressure_On(const Isotherm& iso, double Vcm) {
    ++evaluations;
    double Pbar = 0.0;
    if (Vcm > 0.0 && iso.defined) {
        const double Vr = Vcm / iso.well.volumeScale;
        const double Pr = Compressibility(iso.terms, Vr) * RDuan * iso.terms.Tr / Vr;
        Pbar = (((Pr * iso.well.em) * 3.691) * 3.691) * 3.691 / iso.well.pressureScale;
    }
    return 0.1 * Pbar;
}

// The isotherm of the volume search under way: its composition and
// temperature stay fixed while the secant varies the volume, so its residual
// reads the isotherm without looking it up at every step.
const Isotherm* searched = nullptr;

double FV(double Vcm, double* xgas, double* nix, double TK, double PMPa) {
    (void)xgas;
    (void)nix;
    (void)TK;
    return Pressure_On(*searched, Vcm) - PMPa;
}

double FT(double TK, double* xgas, double* nix, double PMPa, double Vcm) {
    (void)nix;
    return Pressure_Duan96(xgas, TK, Vcm) - PMPa;
}

// The sums over the gases j of the mixture that give the change of its well
// depth and diameter with the amount of gas i: sum sqrt(eps_i eps_j) x_j k1_ij
// and sum (sigma_i + sigma_j) x_j k2_ij / 2, by the code of gas i. They
// depend on the composition alone, and the engines ask for the fugacities of
// one composition at many temperatures: they are kept for the last few.
struct Gas_Sums {
    double well[10], diameter[10];
};
Kept<Gas_Sums, 10> keptGasSums;

const Gas_Sums& Gas_Sums_Of(const double* y) {
    double key[10];
    for (int i = 0; i < 10; i++) key[i] = y[i];
    return keptGasSums.Get(key, [&](Gas_Sums& sums) {
        const Pair_Factors& pairs = Pairs();
        for (const int i : Parts) {
            double Sem = 0.0, Ssm = 0.0;
            for (const int j : Parts) {
                Sem += pairs.wellMean[i][j] * y[j] * pairs.k1[i][j];
                Ssm += pairs.diameterSum[i][j] * y[j] * pairs.k2[i][j] * 0.5;
            }
            sums.well[i] = Sem;
            sums.diameter[i] = Ssm;
        }
    });
}

}  // namespace

double Pressure_Duan96(double* xgas, double TK, double Vcm) { return Pressure_On(Isotherm_Of(xgas, TK), Vcm); }

long Duan96_Evaluations() { return evaluations; }

void Pressures_Duan96(double* xgas, double TK, int n, const double* Vcm, double* PMPa) {
    evaluations += n;
    const Isotherm& iso = Isotherm_Of(xgas, TK);
    // The pressures of Pressure_On, the same operations on the same values,
    // taken in three passes over a block of volumes: the divisions of each
    // pass are independent from volume to volume and go through the divider
    // side by side, and the exponentials are called in between. A volume
    // where Pressure_On takes another branch (no positive reduced volume or
    // temperature, the exponential term left out) is evaluated by it alone.
    constexpr int kBlock = 8;
    const TemperatureTerms& t = iso.terms;
    for (int start = 0; start < n; start += kBlock) {
        const int m = n - start < kBlock ? n - start : kBlock;
        const double* V = Vcm + start;
        double* P = PMPa + start;
        double Vr[kBlock], u[kBlock], Z0[kBlock], Z1[kBlock];
        for (int i = 0; i < m; i++) {
            Vr[i] = V[i] / iso.well.volumeScale;
            const double V2 = Vr[i] * Vr[i], V4 = V2 * V2, V5 = V4 * Vr[i];
            u[i] = t.a14 / V2;
            Z0[i] = 1.0 + t.virial[0] / Vr[i] + t.virial[1] / V2 + t.virial[2] / V4 + t.virial[3] / V5;
            Z1[i] = t.a13 / (t.T3 * V2) * (1.0 + u[i]);
        }
        bool plain = iso.defined && t.Tr > 0.0;
        for (int i = 0; i < m && plain; i++) plain = V[i] > 0.0 && Vr[i] > 0.0 && std::fabs(-u[i]) < 227.0;
        if (!plain) {
            evaluations -= m;   // counted by Pressure_On
            for (int i = 0; i < m; i++) P[i] = Pressure_On(iso, V[i]);
            continue;
        }
        for (int i = 0; i < m; i++) Z1[i] = Z1[i] * std::exp(-u[i]);
        for (int i = 0; i < m; i++) {
            const double Pr = (Z0[i] + Z1[i]) * RDuan * t.Tr / Vr[i];
            P[i] = 0.1 * ((((Pr * iso.well.em) * 3.691) * 3.691) * 3.691 / iso.well.pressureScale);
        }
    }
}

void Falling_Duan96(double* xgas, double TK, double* above, double* below) {
    const Isotherm& iso = Isotherm_Of(xgas, TK);
    *above = HUGE_VAL;
    *below = 0.0;
    if (!iso.defined) return;
    // Vcm = Vr volumeScale, and the pressure is Tr g(1/Vr) times a positive
    // constant at every Vcm > 0.
    if (iso.fallsAbove < HUGE_VAL) *above = iso.fallsAbove * iso.well.volumeScale;
    *below = iso.fallsBelow * iso.well.volumeScale;
}

double Volume_Duan96(double first, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0)) return 0.0;
    const Isotherm iso = Isotherm_Of(xgas, TK);
    searched = &iso;
    const Secant_Starts& s = Duan96_Volume_Secant;
    const double V = RootSectant(FV, s.low * first, s.high * first, xgas, empty, TK, PMPa, s.accuracy, s.maxit);
    searched = nullptr;
    return V;
}

double Volume_Duan96_Finished(double first, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0)) return 0.0;
    const Isotherm iso = Isotherm_Of(xgas, TK);
    return Finished_Secant(Duan96_Volume_Secant, first, [&](double Vcm) { return Pressure_On(iso, Vcm) - PMPa; });
}

double Temperature_Duan96(double first, double* xgas, double PMPa, double Vcm) {
    if (!(Vcm > 0.0)) return 0.0;
    return RootSectant(FT, 0.9 * first, 2.0 * first, xgas, empty, PMPa, Vcm, 1e-12, 300);
}

void Fugacity_Duan96(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const Isotherm& iso = Isotherm_Of(xgas, TK);
    const double em = iso.well.em, sm = iso.well.sm;
    double Tr = 0.0, Vr = 0.0, Zr = 0.0;
    int k = 0;
    if (em > 0.0 && sm > 0.0) {
        Tr = Reduced_T(TK, em);
        k = Column(Tr);
        Vr = Vcm / iso.well.volumeScale;
        Zr = Compressibility(iso.defined ? iso.terms : Terms_At(k, Tr), Vr);
    }
    if (!(Zr > 0.0)) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }
    const double T3 = Tr * Tr * Tr, T4 = T3 * Tr;
    const double V2 = Vr * Vr, V4 = V2 * V2, V5 = V4 * Vr;
    const Gas_Sums& sums = Gas_Sums_Of(ygas);
    auto c = [k](int n) { return a[n][k]; };
    // Integral of the exponential term over the reduced volume: with
    // u = a14/Vr^2 it is a13 (2 - (2 + u) exp(-u)) / (2 a14 Tr^3).
    const double u = c(14) / V2;
    const double x0 = 2.0 - std::exp(-u) * (2.0 + u);
    // Residual Helmholtz energy of the reference fluid over RT plus Z - 1 - ln Z.
    const double lnphi_ref = (Zr - 1.0) - std::log(Zr) + (c(1) + c(2) / (Tr * Tr) + c(3) / T3) / Vr +
                             (c(4) + c(5) / (Tr * Tr) + c(6) / T3) / (2.0 * V2) +
                             (c(7) + c(8) / (Tr * Tr) + c(9) / T3) / (4.0 * V4) +
                             (c(10) + c(11) / (Tr * Tr) + c(12) / T3) / (5.0 * V5) +
                             x0 * c(13) / (2.0 * c(14) * T3);
    // Minus the derivative of that residual energy by the reduced temperature.
    const double lnphi0 = (2.0 * c(2) / T3 + 3.0 * c(3) / T4) / Vr +
                          (2.0 * c(5) / T3 + 3.0 * c(6) / T4) / (2.0 * V2) +
                          (2.0 * c(8) / T3 + 3.0 * c(9) / T4) / (4.0 * V4) +
                          (2.0 * c(11) / T3 + 3.0 * c(12) / T4) / (5.0 * V5) +
                          3.0 * x0 * c(13) / (2.0 * c(14) * T4);
    for (int i = 0; i < 10; i++) {
        if (!Takes_Part(i)) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, PMPa * ygas[i]);
            continue;
        }
        const double Sem = sums.well[i], Ssm = sums.diameter[i];
        // The change of the mixture's well depth and diameter with the amount of gas i.
        double lnphi = lnphi_ref;
        lnphi = lnphi - (2.0 * Tr / em) * lnphi0 * (em - Sem);
        lnphi = lnphi + (6.0 / sm) * (1.0 - Zr) * (sm - Ssm);
        // Beyond |ln phi| of 227 the exponential leaves the range of a double (or
        // loses all its digits): no fugacity, stored as a coefficient of 0.
        const double coef = std::fabs(lnphi) < 227.0 ? std::exp(lnphi) : 0.0;
        Gas_Coefficients(i, phase, coef);
        Gas_Fugacities(i, phase, coef * ygas[i] * PMPa);
    }
}
