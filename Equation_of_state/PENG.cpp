#include "Equation_of_state/PENG.h"

#include <cmath>

#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;         // J/(mol K); R T / V is in MPa with V in cm3/mol
const double TwoR = 16.62902;     // 2 R

// Binary interaction coefficients by gas code (Gupta et al. 1980).
const double k[10][10] = {
    //  H2O     CO2     CH4     N2      C2H6    H2S  NH3  H2   O2   CO
    {0.0,    0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // H2O
    {0.0,    0.0,    0.095,  -0.013, 0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // CO2
    {0.0,    0.095,  0.0,    0.036,  0.021,  0.0, 0.0, 0.0, 0.0, 0.0},   // CH4
    {0.0,    -0.013, 0.036,  0.0,    0.08,   0.0, 0.0, 0.0, 0.0, 0.0},   // N2
    {0.0,    0.0,    0.021,  0.08,   0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // C2H6
    {0.0,    0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // H2S
    {0.0,    0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // NH3
    {0.0,    0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // H2
    {0.0,    0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // O2
    {0.0,    0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0, 0.0},   // CO
};

// Gas records by gas code.
Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

// Parameters of the last mixing: A[i][i] = a_i(T), A[i][j] = a_ij; B[i] = b_i.
double A[10][10];
double B[10];

// Mixture co-volume b (cm3/mol) after reloading the critical constants;
// fills B with the co-volumes of the gases.
double Bmix(const double* xgas) {
    Reid_Constants();
    const double Omega_b = std::sqrt(3.0) / 3.0 - 0.5;
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        B[i] = R * Omega_b * record[i]->Tcrit / record[i]->Pcrit;
        b += xgas[i] * B[i];
    }
    return b;
}

// Mixture attraction parameter a (MPa cm6/mol2) at TK (> 0) after reloading
// the critical constants; fills A with the parameters of the gases and their
// cross terms.
double Amix(const double* xgas, double TK) {
    Reid_Constants();
    const double Omega_a = (1.0 + std::sqrt(3.0)) / 6.0;
    for (int i = 0; i < 10; i++) {
        const Gas& g = *record[i];
        const double w = g.Acentric;
        const double m = 0.37464 + 1.54226 * w - 0.26992 * w * w;
        const double alpha = 1.0 + m * (1.0 - std::sqrt(TK / g.Tcrit));
        A[i][i] = Omega_a * R * R * g.Tcrit * g.Tcrit / g.Pcrit * alpha * alpha;
    }
    double a = 0.0;
    for (int i = 0; i < 10; i++) {
        for (int j = 0; j < 10; j++) {
            if (i != j) A[i][j] = std::sqrt(A[i][i] * A[j][j]) * (1.0 - k[i][j]);
            a += xgas[i] * xgas[j] * A[i][j];
        }
    }
    return a;
}

// Residual of the temperature search: pressure at (TK, Vcm) minus PMPa.
double F0(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm) {
    return Pressure_Peng(xgas, TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Peng(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double b = Bmix(ygas);
    if (Vcm > b && TK > 0.0) {
        const double a = Amix(ygas, TK);
        const double P = R * TK / (Vcm - b) - a / (Vcm * (Vcm + b) + b * (Vcm - b));
        // At temperatures far beyond any fluid the parameters overflow: no pressure.
        return std::isfinite(P) ? P : 0.0;
    }
    return 0.0;
}

double Volume_Peng(int what, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double a = Amix(ygas, TK);
    const double b = Bmix(ygas);
    const double c3 = PMPa;
    const double c2 = PMPa * b - R * TK;
    const double c1 = a - 3.0 * PMPa * b * b - TwoR * TK * b;
    const double c0 = b * (PMPa * b * b + R * TK * b - a);
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c2 / c3, c1 / c3, c0 / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(what, re1, re2, re3, im1, im2, im3);
}

double Temperature_Peng(double first, double* xgas, double PMPa, double Vcm) {
    return Stepped_Temperature_Search(F0, Pressure_Peng, first, xgas, PMPa, Vcm);
}

void Fugacity_Peng(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double b = Bmix(ygas);
    if (b > 0.0 && Vcm > b && PMPa > 0.0 && TK > 0.0) {
        const double a = Amix(ygas, TK);
        const double RT = R * TK;
        const double Z = PMPa * Vcm / RT;
        const double sqrt8 = std::sqrt(8.0);
        const double L = std::log(((2.0 - sqrt8) * b + 2.0 * Vcm) / ((2.0 + sqrt8) * b + 2.0 * Vcm));
        const double repulsion = std::log(Vcm / (Vcm - b));
        const double lnZ = std::log(Z);
        const double Vterm = Vcm / (b * (Vcm * Vcm + 2.0 * b * Vcm - b * b));
        for (int i = 0; i < 10; i++) {
            double d = 0.0;
            for (int j = 0; j < 10; j++) d += 2.0 * ygas[j] * A[j][i];
            const double bi = B[i];
            const double lnphi = repulsion + bi / (Vcm - b)
                + (d * L / (sqrt8 * b) - a * bi * Vterm - a * bi * L / (sqrt8 * b * b)) / RT
                - lnZ;
            const double phi = std::fabs(lnphi) < 227.0 ? std::exp(lnphi) : 1.0;
            Gas_Coefficients(i, phase, phi);
            Gas_Fugacities(i, phase, phi * ygas[i] * PMPa);
        }
    } else {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
    }
}
