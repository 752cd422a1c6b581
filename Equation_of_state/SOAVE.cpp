#include "Equation_of_state/SOAVE.h"

#include <cmath>

#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;         // J/(mol K); R T / V is in MPa with V in cm3/mol
const double minusR = -8.31451;

// Binary interaction coefficients by gas code (Zudivi et al. 1994).
const double k[10][10] = {
    //  H2O  CO2     CH4   N2      C2H6 H2S  NH3  H2   O2   CO
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // H2O
    {0.0, 0.0,    0.1,  -0.035, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // CO2
    {0.0, 0.1,    0.0,  0.03,   0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // CH4
    {0.0, -0.035, 0.03, 0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // N2
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // C2H6
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // H2S
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // NH3
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // H2
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // O2
    {0.0, 0.0,    0.0,  0.0,    0.0, 0.0, 0.0, 0.0, 0.0, 0.0},   // CO
};

// Gas records by gas code.
Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

// Parameters of the last mixing: A[i][i] = a_i(T), A[i][j] = a_ij; B[i] = b_i.
double A[10][10];
double B[10];

// 2^(1/3) - 1, the root of the critical conditions of the Soave cubic.
double CubeRootTwoLessOne() { return std::pow(2.0, 1.0 / 3.0) - 1.0; }

// Residual of the temperature search: pressure at (TK, Vcm) minus PMPa.
double F0(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm) {
    return Pressure_Soave(xgas, TK, Vcm) - PMPa;
}

}  // namespace

namespace Soave {

double Bmix(const double* xgas) {
    Reid_Constants();
    const double Omega_b = CubeRootTwoLessOne() / 3.0;
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        B[i] = R * Omega_b * record[i]->Tcrit / record[i]->Pcrit;
        b += xgas[i] * B[i];
    }
    return b;
}

double Amix(const double* xgas, double TK) {
    Reid_Constants();
    const double Omega_a = 1.0 / (9.0 * CubeRootTwoLessOne());
    for (int i = 0; i < 10; i++) {
        const Gas& g = *record[i];
        const double ac = Omega_a * R * R * g.Tcrit * g.Tcrit / g.Pcrit;
        const double w = g.Acentric;
        const double m = 0.48 + 1.574 * w - 0.176 * w * w;
        const double alpha = 1.0 + m * (1.0 - std::sqrt(TK / g.Tcrit));
        A[i][i] = alpha * alpha * ac;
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

}  // namespace Soave

double Pressure_Soave(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double b = Soave::Bmix(ygas);
    if (Vcm > b && TK > 0.0) {
        const double a = Soave::Amix(ygas, TK);
        const double P = R * TK / (Vcm - b) - a / (Vcm * (Vcm + b));
        // At temperatures far beyond any fluid the parameters overflow: no pressure.
        return std::isfinite(P) ? P : 0.0;
    }
    return 0.0;
}

double Volume_Soave(int what, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double a = Soave::Amix(ygas, TK);
    const double b = Soave::Bmix(ygas);
    const double c3 = PMPa;
    const double c2 = minusR * TK;
    const double c1 = a - PMPa * b * b - R * TK * b;
    const double c0 = -a * b;
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c2 / c3, c1 / c3, c0 / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(what, re1, re2, re3, im1, im2, im3);
}

double Temperature_Soave(double first, double* xgas, double PMPa, double Vcm) {
    return Stepped_Temperature_Search(F0, Pressure_Soave, first, xgas, PMPa, Vcm);
}

void Fugacity_Soave(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double b = Soave::Bmix(ygas);
    if (b > 0.0 && Vcm > b && PMPa > 0.0 && TK > 0.0) {
        const double a = Soave::Amix(ygas, TK);
        const double RT = R * TK;
        const double Z = PMPa * Vcm / RT;
        const double repulsion = std::log(Vcm / (Vcm - b));
        const double L = std::log(Vcm / (Vcm + b));
        const double lnZ = std::log(Z);
        const double cross = L / (b * b) + 1.0 / (b * (Vcm + b));
        for (int i = 0; i < 10; i++) {
            double d = 0.0;
            for (int j = 0; j < 10; j++) d += 2.0 * ygas[j] * A[j][i];
            const double bi = B[i];
            const double lnphi = repulsion + bi / (Vcm - b) + d / (RT * b) * L
                - (a * bi / RT) * cross - lnZ;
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
