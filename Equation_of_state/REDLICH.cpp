#include "Equation_of_state/REDLICH.h"

#include <cmath>

#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;  // MPa cm3/(mol K)

// Gas records by gas code.
Gas* const record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};

// Pure-component parameters of the last mixing, by gas code:
// A[i] = a_i (MPa cm6 K^0.5/mol2), B[i] = b_i (cm3/mol).
double A[10];
double B[10];

// 2^(1/3) - 1: the critical conditions dP/dV = d2P/dV2 = 0 of the
// Redlich-Kwong cubic fix both dimensionless constants through it.
double CubeRootTwoLessOne() { return std::pow(2.0, 1.0 / 3.0) - 1.0; }

// Mixture attraction parameter a_m = sum_i sum_j x_i x_j sqrt(a_i a_j) of
// the fractions as given.
double Amix(const double* xgas) {
    Reid_Constants();
    const double Omega_a = 1.0 / (9.0 * CubeRootTwoLessOne());
    for (int i = 0; i < 10; i++)
        A[i] = R * Omega_a * R * std::pow(record[i]->Tcrit, 2.5) / record[i]->Pcrit;
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) a += xgas[i] * xgas[j] * std::sqrt(A[i] * A[j]);
    return a;
}

// Mixture co-volume b_m = sum_i x_i b_i (cm3/mol) of the fractions as given.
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

}  // namespace

double Pressure_Redlich(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    const double Bm = Bmix(ygas);
    if (!(Vcm > Bm)) return 0.0;
    if (!(TK > 0.0)) return 0.0;
    const double Am = Amix(ygas);
    return R * TK / (Vcm - Bm) - Am / (std::sqrt(TK) * Vcm * (Vcm + Bm));
}

double Volume_Redlich(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    if (!(PMPa > 0.0)) return 0.0;
    const double Am = Amix(ygas);
    const double Bm = Bmix(ygas);

    // P V^3 - R T V^2 + (a/sqrt(T) - R T b - P b^2) V - a b/sqrt(T) = 0
    const double y3 = PMPa;
    const double y2 = -R * TK;
    const double y1 = Am / std::sqrt(TK) - R * TK * Bm - PMPa * Bm * Bm;
    const double y0 = -Am * Bm / std::sqrt(TK);

    double Vre1, Vre2, Vre3, Vim1, Vim2, Vim3;
    Cubic_eq(y2 / y3, y1 / y3, y0 / y3, &Vre1, &Vre2, &Vre3, &Vim1, &Vim2, &Vim3);
    return RealChoice3(what, Vre1, Vre2, Vre3, Vim1, Vim2, Vim3);
}
