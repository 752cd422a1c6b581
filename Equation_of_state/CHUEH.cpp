#include "Equation_of_state/CHUEH.h"

#include <cmath>

#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;                  // J/(mol K); R T / V is in MPa with V in cm3/mol
const double minusR = -8.31451;
const double R2 = 69.13107654010001;       // R squared
const double third = 1.0 / 3.0;

const int codeH2 = 7;

// Classical critical constants of H2 and the constants of its quantum
// correction: Tc(T) = Tc0 / (1 + c1 / (m T)), Pc(T) = Pc0 / (1 + c2 / (m T)).
const double Tc0H2 = 43.6;                 // K
const double Pc0H2 = 2.046765;             // MPa
const double c1H2 = 21.8;                  // K g/mol
const double c2H2 = 44.2;                  // K g/mol
const double ZcRH2 = 2.41952241;           // 0.291 R

// R times the co-volume factor of the gases with factors of their own
// (0.0 marks the plain Redlich-Kwong factor).
const double ROmega_b[10] = {0.0, 0.7574518610000001, 0.720868017, 0.7233623699999999,
                             0.73167688, 0.733339782, 0.0, 0.720868017, 0.0, 0.0};

// Attraction factors of the gases with factors of their own (0.0 marks the
// plain Redlich-Kwong factor).
const double Omega_a[10] = {0.0, 0.447, 0.4278, 0.429, 0.434, 0.434, 0.0, 0.4278, 0.0, 0.0};

// Binary interaction coefficients by gas code (Chueh and Prausnitz 1967).
const double k[10][10] = {
    //  H2O  CO2   CH4   N2    C2H6  H2S   NH3  H2    O2   CO
    {0.0, 0.0,  0.0,  0.0,  0.0,  0.0,  0.0, 0.0,  0.0, 0.0},   // H2O
    {0.0, 0.0,  0.05, 0.0,  0.08, 0.08, 0.0, 0.0,  0.0, 0.0},   // CO2
    {0.0, 0.05, 0.0,  0.03, 0.01, 0.05, 0.0, 0.03, 0.0, 0.0},   // CH4
    {0.0, 0.0,  0.03, 0.0,  0.05, 0.0,  0.0, 0.0,  0.0, 0.0},   // N2
    {0.0, 0.08, 0.01, 0.05, 0.0,  0.06, 0.0, 0.0,  0.0, 0.0},   // C2H6
    {0.0, 0.08, 0.05, 0.0,  0.06, 0.0,  0.0, 0.0,  0.0, 0.0},   // H2S
    {0.0, 0.0,  0.0,  0.0,  0.0,  0.0,  0.0, 0.0,  0.0, 0.0},   // NH3
    {0.0, 0.0,  0.03, 0.0,  0.0,  0.0,  0.0, 0.0,  0.0, 0.0},   // H2
    {0.0, 0.0,  0.0,  0.0,  0.0,  0.0,  0.0, 0.0,  0.0, 0.0},   // O2
    {0.0, 0.0,  0.0,  0.0,  0.0,  0.0,  0.0, 0.0,  0.0, 0.0},   // CO
};

// Gas records by gas code.
Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

// Parameters of the last mixing: A[i][j] = a_ij (i = j included); B[i] = b_i.
double A[10][10];
double B[10];

// 2^(1/3) - 1, the root of the critical conditions of the Redlich-Kwong cubic.
double CubeRootTwoLessOne() { return std::pow(2.0, third) - 1.0; }

// Molar mass (g/mol) of the gas of code i, 0.0 for a code outside 0 to 9.
double MW(int i) {
    if (i < 0 || i > 9) return 0.0;
    return record[i]->Mole_Weight;
}

// Mixture co-volume b (cm3/mol) at TK (> 0, for the H2 correction) after
// reloading the critical constants; fills B with the co-volumes of the gases.
double Bmix(const double* xgas, double TK) {
    Reid_Constants();
    const double RKfactor = R * (CubeRootTwoLessOne() / 3.0);
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        if (i == codeH2) {
            const double mT = MW(codeH2) * TK;
            const double Tc = Tc0H2 / (1.0 + c1H2 / mT);
            const double Pc = Pc0H2 / (1.0 + c2H2 / mT);
            B[i] = ROmega_b[i] * Tc / Pc;
        } else {
            const double factor = ROmega_b[i] != 0.0 ? ROmega_b[i] : RKfactor;
            B[i] = factor * record[i]->Tcrit / record[i]->Pcrit;
        }
        b += xgas[i] * B[i];
    }
    return b;
}

// Mixture attraction parameter a (MPa cm6 K^0.5/mol2) at TK (> 0, for the H2
// correction) after reloading the critical constants; fills A with the pair
// parameters, the pure gases included.
double Amix(const double* xgas, double TK) {
    Reid_Constants();
    const double OmegaRK = 1.0 / (9.0 * CubeRootTwoLessOne());
    double Tc[10], cubeRootVc[10], w[10], Oa[10], inverseM[10];
    for (int i = 0; i < 10; i++) {
        Tc[i] = record[i]->Tcrit;
        double Vc = record[i]->Vcrit;
        w[i] = record[i]->Acentric;
        if (i == codeH2) {
            Tc[i] = Tc0H2;
            Vc = ZcRH2 * Tc0H2 / Pc0H2;
            w[i] = 0.0;
        }
        cubeRootVc[i] = std::pow(Vc, third);
        Oa[i] = Omega_a[i] != 0.0 ? Omega_a[i] : OmegaRK;
        inverseM[i] = 1.0 / MW(i);
    }
    w[2] = 0.008;   // CH4
    w[4] = 0.105;   // C2H6
    // Every term of a pair is symmetric in i and j: form each pair once.
    for (int i = 0; i < 10; i++) {
        for (int j = i; j < 10; j++) {
            const double meanInverseM = (inverseM[i] + inverseM[j]) / 2.0;
            const double mean = (cubeRootVc[i] + cubeRootVc[j]) / 2.0;
            const double Vcij = mean * mean * mean;
            const double Zcij = 0.291 - 0.08 * (w[i] + w[j]) / 2.0;
            double Tcij = std::sqrt(Tc[i] * Tc[j]) * (1.0 - k[i][j]);
            double Pcij = Zcij * R * Tcij / Vcij;
            if (i == codeH2 || j == codeH2) {
                Tcij = Tcij / (1.0 + c1H2 * meanInverseM / TK);
                Pcij = Pcij / (1.0 + c2H2 * meanInverseM / TK);
            }
            A[i][j] = (Oa[i] + Oa[j]) / 2.0 * R2 * std::pow(Tcij, 2.5) / Pcij;
            A[j][i] = A[i][j];
        }
    }
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) a += xgas[i] * xgas[j] * A[i][j];
    return a;
}

// Residual of the temperature search: pressure at (TK, Vcm) minus PMPa.
double F0(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm) {
    return Pressure_Chueh(xgas, TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Chueh(double* xgas, double TK, double Vcm) {
    // The co-volume of H2 needs a positive temperature; at any other the
    // state is rejected anyway, after the constants have been reloaded.
    if (!(TK > 0.0)) {
        Reid_Constants();
        return 0.0;
    }
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double b = Bmix(ygas, TK);
    if (Vcm > b) {
        const double a = Amix(ygas, TK);
        const double P = R * TK / (Vcm - b) - a / (std::sqrt(TK) * Vcm * (Vcm + b));
        // At temperatures far beyond any fluid the parameters overflow: no pressure.
        return std::isfinite(P) ? P : 0.0;
    }
    return 0.0;
}

double Volume_Chueh(int what, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double a = Amix(ygas, TK);
    const double b = Bmix(ygas, TK);
    const double sqrtT = std::sqrt(TK);
    const double c3 = PMPa;
    const double c2 = minusR * TK;
    const double c1 = a / sqrtT - PMPa * b * b - R * TK * b;
    const double c0 = -a * b / sqrtT;
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c2 / c3, c1 / c3, c0 / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(what, re1, re2, re3, im1, im2, im3);
}

double Temperature_Chueh(double first, double* xgas, double PMPa, double Vcm) {
    return Stepped_Temperature_Search(F0, Pressure_Chueh, first, xgas, PMPa, Vcm);
}

void Fugacity_Chueh(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    bool valid = false;
    double b = 0.0;
    if (TK > 0.0) {
        b = Bmix(ygas, TK);
        valid = b > 0.0 && Vcm > b && PMPa > 0.0;
    } else {
        // Rejected whatever b is; the co-volume of H2 needs a positive temperature.
        Reid_Constants();
    }
    if (valid) {
        const double a = Amix(ygas, TK);
        const double RT = R * TK;
        const double RT15 = R * (std::sqrt(TK) * TK);
        const double Z = PMPa * Vcm / RT;
        const double repulsion = std::log(Vcm / (Vcm - b));
        const double L = std::log((Vcm + b) / Vcm);
        const double lnZ = std::log(Z);
        const double cross = (L - b / (Vcm + b)) / (RT15 * b * b);
        for (int i = 0; i < 10; i++) {
            double d = 0.0;
            for (int j = 0; j < 10; j++) d += 2.0 * ygas[j] * A[j][i];
            const double bi = B[i];
            const double lnphi = repulsion + bi / (Vcm - b) - d * L / (RT15 * b)
                + a * bi * cross - lnZ;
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
