#include "H2O_salt/ZHANG.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

// Isochore coefficients, rows H2O, NaCl, KCl, CaCl2: intercept and Th
// coefficient of the slope, then the molality terms of the row's salt.
const double A[4][4] = {{28.57, -0.06509, 0.0, 0.0},
                        {28.73, -0.06477, -0.2009, 0.003186},
                        {28.46, -0.06403, -0.2306, 0.003166},
                        {28.48, -0.06445, -0.4159, 0.007438}};

// Liquid-density coefficients, same rows: 1, Th, Th^2, Th^3, then m, m^2, m^3,
// m Th, m^2 Th, m Th^2 of the row's salt.
const double G[4][10] = {
    {1.0094, -0.00052715, 8.005e-07, -8.1263e-09, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {1.0014, -0.00022323, -1.3472e-06, -4.6597e-09, 0.023547, 0.0045636, 0.00048805, -6.498e-05, -5.3074e-05, 1.009e-06},
    {0.99332, -6.8142e-05, -2.4507e-06, -2.4031e-09, 0.13685, -0.048163, 0.011572, -0.00051422, -4.9706e-05, 1.7647e-06},
    {1.0035, -0.00019683, -2.2258e-06, -5.4078e-10, 0.095487, -0.0093761, 0.0010691, -5.539e-05, -7.1541e-06, 4.4599e-07},
};

// Composition terms: amount fraction of water, relative amounts r and
// molalities m of the salts (index 1 NaCl, 2 KCl, 3 CaCl2), and whether the
// pure-water row applies.
struct Composition {
    double a, S, xH2O;
    double r[4], m[4];
    bool water;
};

Composition Compose(const double* molal) {
    Composition c;
    c.a = 1000.0 / H2O.Mole_Weight;
    c.S = molal[0] + molal[1] + molal[2];
    c.xH2O = c.a / (c.a + c.S);
    c.r[0] = c.m[0] = 0.0;
    for (int i = 1; i <= 3; i++) {
        c.m[i] = molal[i - 1];
        c.r[i] = c.xH2O < 1.0 ? molal[i - 1] / c.S : 0.0;
    }
    c.water = c.xH2O == 1.0;
    return c;
}

// Sums of an isochore column over the salt rows, weighted by r or by m.
double Sr(const Composition& c, int k) {
    if (c.water) return A[0][k];
    return c.r[1] * A[1][k] + c.r[2] * A[2][k] + c.r[3] * A[3][k];
}
double Sm(const Composition& c, int k) {
    if (c.water) return 0.0;
    return c.m[1] * A[1][k] + c.m[2] * A[2][k] + c.m[3] * A[3][k];
}

// Intercept A1 (bar) and slope A2 (bar/K) of the isochore through Th (C).
void Isochore(const Composition& c, double Th, double* A1, double* A2) {
    *A1 = 0.0061 + (0.2385 - Sr(c, 0)) * Th - (0.002855 + Sr(c, 1)) * Th * Th - Sm(c, 2) * Th - Sm(c, 3) * Th * Th;
    *A2 = Sr(c, 0) + Sr(c, 1) * Th + 9.888e-06 * Th * Th + Sm(c, 2) + Sm(c, 3) * Th;
}

// Coefficients of the density polynomial rho = d0 + d1 Th + d2 Th^2 + d3 Th^3.
void Density_Cubic(const Composition& c, double* d) {
    if (c.water) {
        for (int k = 0; k < 4; k++) d[k] = G[0][k];
        return;
    }
    for (int k = 0; k < 4; k++) d[k] = 0.0;
    for (int i = 1; i <= 3; i++) {
        const double m = c.m[i], r = c.r[i];
        d[0] += r * G[i][0] + G[i][4] * m + G[i][5] * m * m + G[i][6] * m * m * m;
        d[1] += r * G[i][1] + G[i][7] * m + G[i][8] * m * m;
        d[2] += r * G[i][2] + G[i][9] * m;
        d[3] += r * G[i][3];
    }
}

}  // namespace

double Pressure_Zhang(double* molal, double TK, double Thom) {
    if (!(TK > 0.0)) return 0.0;
    const Composition c = Compose(molal);
    double A1, A2;
    Isochore(c, Thom - 273.15, &A1, &A2);
    // Far beyond the fitted temperatures the isochore's polynomials overflow:
    // no pressure there.
    const double P = 0.1 * (A1 + A2 * (TK - 273.15));
    return std::isfinite(P) ? P : 0.0;
}

double Temperature_Zhang(double* molal, double PMPa, double Thom) {
    if (!(PMPa > 0.0)) return 0.0;
    const Composition c = Compose(molal);
    double A1, A2;
    Isochore(c, Thom - 273.15, &A1, &A2);
    if (A2 == 0.0) return 0.0;
    const double T = (10.0 * PMPa - A1) / A2 + 273.15;
    return std::isfinite(T) ? T : 0.0;
}

double Volume_Zhang(double* molal, double Thom) {
    if (!(Thom > 0.0)) return 0.0;
    const Composition c = Compose(molal);
    double d[4];
    Density_Cubic(c, d);
    const double Th = Thom - 273.15;
    const double rho = d[0] + d[1] * Th + d[2] * Th * Th + d[3] * Th * Th * Th;
    if (!(rho > 0.0)) return 0.0;
    const double n = c.a + c.S;
    const double mass = c.m[1] / n * NaCl.Mole_Weight + c.xH2O * H2O.Mole_Weight + c.m[2] / n * KCl.Mole_Weight +
                        c.m[3] / n * CaCl2.Mole_Weight;
    return mass / rho;
}

double Th_Zhang(double* molal, double Dens) {
    if (!(Dens > 0.0)) return 0.0;
    const Composition c = Compose(molal);
    double d[4];
    Density_Cubic(c, d);
    if (d[3] == 0.0) return 0.0;
    double re[3], im[3];
    Cubic_eq(d[2] / d[3], d[1] / d[3], (d[0] - Dens) / d[3], &re[0], &re[1], &re[2], &im[0], &im[1], &im[2]);
    // The liquid expands on heating along its homogenisation curve: of the real roots
    // above absolute zero, the lowest at which the density falls with Th. (The cubic of
    // a salt solution has a root far below absolute zero and one where the fitted
    // density rises again.)
    double Th = 0.0;
    bool found = false;
    for (int k = 0; k < 3; ++k) {
        if (im[k] != 0.0 || !(re[k] > -273.15)) continue;
        const double slope = d[1] + 2.0 * d[2] * re[k] + 3.0 * d[3] * re[k] * re[k];
        if (!(slope < 0.0)) continue;
        if (!found || re[k] < Th) Th = re[k];
        found = true;
    }
    return found ? Th + 273.15 : 0.0;
}
