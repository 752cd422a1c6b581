#include "Equation_of_state/ZUDIVI.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const int N = 4;  // H2O, CO2, CH4, N2 by gas code

// Critical temperature (K), critical pressure (bar) and acentric factor.
const double Tc[N] = {647.3, 304.21, 190.555, 126.2};
const double Pc[N] = {217.6, 73.825, 45.95, 33.9};
const double Ac[N] = {0.344, 0.225, 0.013, 0.04};

const double Rzudivi = 83.14511989831328;  // cm3 bar/(mol K)
const double Omega_a = 0.427480234;
const double Omega_b = 0.086664035;

// Work tables of the last mixing: diagonal the pure-component a_i (bar cm6/mol2)
// and b_i (cm3/mol), off-diagonal the pair parameters a_ij and b_ij.
double A[N][N];
double B[N][N];

// Binary interaction parameter of a pair: the temperature-dependent value
// switches from kn (well below Tswitch) to kc (well above it) over the width
// sigma; without a width it is kc. Xi blends it with the constant kn.
double Binary(double Xi, double TK, double kn, double kc, double Tswitch, double sigma) {
    double K;
    if (sigma > 0.0)
        K = ((kc + kn) + std::tanh((TK - Tswitch) / sigma) * (kc - kn)) / 2.0;
    else
        K = ((kc + kn) + (kc - kn)) / 2.0;
    return (1.0 - Xi) * kn + Xi * K;
}

// First four fractions divided by their sum (undivided when it is 0).
void Normalise(const double* xgas, double* ygas) {
    const double sum = xgas[0] + xgas[1] + xgas[2] + xgas[3];
    for (int i = 0; i < N; i++) ygas[i] = sum != 0.0 ? xgas[i] / sum : xgas[i];
}

// Symmetric pair tables by gas code; pairs with H2O take no parameter. The
// interaction coefficients of the attraction (a) and of the co-volume (b): kn
// and kc, the switching temperature and its width.
const double Kanc[N][N] = {{0.0, 0.0, 0.0, 0.0},
                           {0.0, 0.0, 0.1, -0.035},
                           {0.0, 0.1, 0.0, 0.03},
                           {0.0, -0.035, 0.03, 0.0}};
const double Kacc[N][N] = {{0.0, 0.0, 0.0, 0.0},
                           {0.0, 0.0, 0.06, -0.13},
                           {0.0, 0.06, 0.0, 0.03},
                           {0.0, -0.13, 0.03, 0.0}};
const double Ta[N][N] = {{0.0, 0.0, 0.0, 0.0},
                         {0.0, 0.0, 255.0, 235.0},
                         {0.0, 255.0, 0.0, 0.0},
                         {0.0, 235.0, 0.0, 0.0}};
const double sigmaA[N][N] = {{0.0, 0.0, 0.0, 0.0},
                             {0.0, 0.0, 15.0, 15.0},
                             {0.0, 15.0, 0.0, 0.0},
                             {0.0, 15.0, 0.0, 0.0}};
const double Kbnc[N][N] = {{0.0, 0.0, 0.0, 0.0},
                           {0.0, 0.0, 0.0, 0.0},
                           {0.0, 0.0, 0.0, 0.0},
                           {0.0, 0.0, 0.0, 0.0}};
const double Kbcc[N][N] = {{0.0, 0.0, 0.0, 0.0},
                           {0.0, 0.0, -0.1, -0.08},
                           {0.0, -0.1, 0.0, 0.0},
                           {0.0, -0.08, 0.0, 0.0}};
const double Tb[N][N] = {{0.0, 0.0, 0.0, 0.0},
                         {0.0, 0.0, 255.0, 235.0},
                         {0.0, 255.0, 0.0, 0.0},
                         {0.0, 235.0, 0.0, 0.0}};
const double sigmaB[N][N] = {{0.0, 0.0, 0.0, 0.0},
                             {0.0, 0.0, 5.0, 15.0},
                             {0.0, 5.0, 0.0, 0.0},
                             {0.0, 15.0, 0.0, 0.0}};

// The pure-component a_i and b_i and the pair parameters a_ij and b_ij at TK,
// into A and B.
void FormPairs(double Xi, double TK) {
    const double R = Rzudivi;
    for (int i = 0; i < N; i++) {
        const double acrit = Omega_a * R * R * Tc[i] * Tc[i] / Pc[i];
        const double mi = 0.48 + 1.574 * Ac[i] - 0.176 * Ac[i] * Ac[i];
        const double alpha = 1.0 + mi * (1.0 - std::sqrt(TK / Tc[i]));
        A[i][i] = alpha * alpha * acrit;
        B[i][i] = Omega_b * R * Tc[i] / Pc[i];
    }
    for (int i = 0; i < N; i++)
        for (int j = 0; j < N; j++)
            if (i != j) {
                const double ka = Binary(Xi, TK, Kanc[i][j], Kacc[i][j], Ta[i][j], sigmaA[i][j]);
                A[i][j] = std::sqrt(A[i][i] * A[j][j]) * (1.0 - ka);
                const double kb = Binary(Xi, TK, Kbnc[i][j], Kbcc[i][j], Tb[i][j], sigmaB[i][j]);
                B[i][j] = (B[i][i] + B[j][j]) * (1.0 - kb) * 0.5;
            }
}

// A and B at Xi and TK. They depend on these alone, while a search evaluates
// thousands of states at one of each: they are formed again only where either
// differs from the last mixing, and otherwise still hold that mixing's values.
void Pairs(double Xi, double TK) {
    static Kept<bool, 2, 1> formed;
    const double key[2] = {Xi, TK};
    formed.Get(key, [&](bool&) { FormPairs(Xi, TK); });
}

// Mixture attraction parameter a = sum_i sum_j x_i x_j a_ij (bar cm6/mol2) at
// TK, fractions as given; fills A.
double Amix(double Xi, const double* xgas, double TK) {
    Pairs(Xi, TK);
    double a = 0.0;
    for (int i = 0; i < N; i++)
        for (int j = 0; j < N; j++) a += xgas[i] * xgas[j] * A[i][j];
    return a;
}

// Mixture co-volume b = sum_i sum_j x_i x_j b_ij (cm3/mol) at TK, fractions as
// given; fills B.
double Bmix(double Xi, const double* xgas, double TK) {
    Pairs(Xi, TK);
    double bm = 0.0;
    for (int i = 0; i < N; i++)
        for (int j = 0; j < N; j++) bm += xgas[i] * xgas[j] * B[i][j];
    return bm;
}

// Residual of the temperature search; x0[0] carries Xi.
double FT(double TK, double* xgas, double* x0, double PMPa, double Vcm) {
    return Pressure_Zudivi(x0[0], xgas, TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Zudivi(double Xi, double* xgas, double TK, double Vcm) {
    const double R = Rzudivi;
    double ygas[N];
    Normalise(xgas, ygas);
    const double Bm = Bmix(Xi, ygas, TK);
    double Pbar = 0.0;
    if (Vcm > Bm && TK > 0.0) {
        const double Am = Amix(Xi, ygas, TK);
        Pbar = R * TK / (Vcm - Bm) - Am / (Vcm * (Vcm + Bm));
    }
    return 0.1 * Pbar;
}

double Volume_Zudivi(double Xi, int what, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double R = Rzudivi;
    double ygas[N];
    Normalise(xgas, ygas);
    const double Am = Amix(Xi, ygas, TK);
    const double Bm = Bmix(Xi, ygas, TK);
    const double Pbar = 10.0 * PMPa;

    // Pbar V^3 - R T V^2 + (a - R T b - Pbar b^2) V - a b = 0, divided by Pbar
    const double p = -R * TK / Pbar;
    const double q = (Am - R * TK * Bm - Pbar * Bm * Bm) / Pbar;
    const double r = -Am * Bm / Pbar;
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(p, q, r, &re1, &re2, &re3, &im1, &im2, &im3);
    const double V = RealChoice3(what, re1, re2, re3, im1, im2, im3);
    // A positive root is a volume of the fluid only above the co-volume and
    // where the equation gives the typed pressure back.
    if (V > 0.0) {
        const double stiffness = V > Bm ? 0.1 * R * TK * V / ((V - Bm) * (V - Bm)) : 0.0;
        if (!Root_Gives_Pressure_Back(Pressure_Zudivi(Xi, xgas, TK, V), PMPa, stiffness)) return 0.0;
    }
    return V;
}

double Temperature_Zudivi(double Xi, double first, double* xgas, double PMPa, double Vcm) {
    if (!(Vcm > 0.0 && first > 0.0)) return 0.0;
    double x0[1] = {Xi};
    // A pass counts only where the pressure at its temperature gives PMPa
    // back: below the co-volume the residual is -PMPa at every temperature,
    // and the search returns its start value.
    for (int k = 1; k <= 5; k++) {
        const double x1 = first - 0.2 * k * first;
        const double TK = RootSectant(FT, x1, x1 + 100.0, xgas, x0, PMPa, Vcm, 1e-12, 300);
        if (TK > 0.0 && Gives_Pressure_Back(Pressure_Zudivi(Xi, xgas, TK, Vcm), PMPa)) return TK;
    }
    return 0.0;
}

void Fugacity_Zudivi(double Xi, int phase, double* xgas, double TK, double PMPa, double Vcm) {
    const double R = Rzudivi;
    double ygas[N];
    Normalise(xgas, ygas);
    const double Bm = Bmix(Xi, ygas, TK);
    const double Am = Amix(Xi, ygas, TK);
    const double Zm = TK > 0.0 ? 10.0 * PMPa * Vcm / (R * TK) : 0.0;

    if (!(Bm > 0.0 && Vcm > Bm && PMPa > 0.0 && TK > 0.0 && Zm > 0.0)) {
        for (int i = 0; i < N; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }

    const double V = Vcm, bm = Bm, T = TK;
    const double lnVb = std::log(V / (V + bm));
    for (int i = 0; i < N; i++) {
        double dAdn = 0.0, sumB = 0.0;
        for (int j = 0; j < N; j++) {
            dAdn += 2.0 * ygas[j] * A[i][j];
            sumB += 2.0 * ygas[j] * B[i][j];
        }
        const double dBdn = sumB - Bm;
        const double lnphi = std::log(V / (V - bm)) + dBdn / (V - bm) + (dAdn / (R * T * bm)) * lnVb -
                             (Am * dBdn / (R * T)) * (lnVb / (bm * bm) + 1.0 / (bm * (V + bm))) -
                             std::log(Zm);
        const double coef = std::fabs(lnphi) < 227.0 ? std::exp(lnphi) : 1.0;
        Gas_Coefficients(i, phase, coef);
        Gas_Fugacities(i, phase, coef * ygas[i] * PMPa);
    }
}
