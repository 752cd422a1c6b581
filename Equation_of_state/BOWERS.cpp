#include "Equation_of_state/BOWERS.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;  // cm3 MPa / (mol K)
const double atm = 0.101325;  // MPa per atm: the published parameters are in atm cm6 K^0.5 / mol2

// Co-volumes by gas code, cm3/mol (H2O salt-free), and the salinity slope of
// the H2O co-volume per mass% NaCl.
const double B[10] = {14.6, 29.7, 29.8, 27.0, 45.1, 30.1, 25.9, 15.34, 22.1, 27.4};
const double b1 = -0.04420283;

// Attraction parameters used in the cross terms: entry 0 (H2O) is set by
// every mixing, entry 1 is that of CO2; entries 4 to 9 are the constant
// parameters of the other gases. CH4 and N2 use their temperature-dependent
// own terms instead (entries 2 and 3 are not read).
double Adis[10] = {0.0, 4660950.0, 0.0, 0.0, 9870323.0, 8893960.0, 8679893.0, 144371.0, 1739000.0, 1719236.0};

// Pair attraction parameters of the last mixing, and the salinity polynomial
// coefficients of the H2O terms at its temperature.
double A[10][10];
double p1, p2, p3, h11;

// Composition divided by the sum of the gases and NaCl; NaCl with water is
// folded into the water (y[0]) and gives the mass% Wt of the aqueous part.
struct Prepared {
    double y[10];
    double yNaCl;
    double Wt;
};
Prepared Prepare(const double* xgas, const double* xsalt) {
    Prepared c;
    double s = xsalt[0];
    for (int i = 0; i < 10; i++) s += xgas[i];
    for (int i = 0; i < 10; i++) c.y[i] = s != 0.0 ? xgas[i] / s : xgas[i];
    c.yNaCl = s != 0.0 ? xsalt[0] / s : xsalt[0];
    c.Wt = 0.0;
    if (c.y[0] > 0.0 && c.yNaCl > 0.0) {
        c.Wt = 100.0 * c.yNaCl * NaCl.Mole_Weight / (c.y[0] * H2O.Mole_Weight + c.yNaCl * NaCl.Mole_Weight);
        c.y[0] += c.yNaCl;
    }
    return c;
}

double Bmix(const double* y, double Wt) {
    double b = (14.6 + b1 * Wt) * y[0];
    for (int i = 1; i < 10; i++) b += y[i] * B[i];
    return b;
}

void Pairs(double Wt, double TK);

// Mixture attraction a of the fractions y (MPa cm6 K^0.5/mol2) at TK for the
// mass% Wt of NaCl in the aqueous part; leaves the pair parameters in A.
double Amix(const double* y, double Wt, double TK) {
    // The pair parameters and the H2O terms depend on the temperature and the
    // salinity alone, while a search evaluates thousands of states at one of
    // each: they are formed again only where either differs from the last
    // mixing, and otherwise still hold that mixing's values.
    static Kept<bool, 2, 1> formed;
    const double key[2] = {Wt, TK};
    formed.Get(key, [&](bool&) { Pairs(Wt, TK); });
    // A pair of which a gas is absent adds nothing, however large its
    // parameter: the association of H2O with CO2 overflows below about 75 K,
    // and 0 times that is no number, not the 0 of a fluid without water or CO2.
    double a = 0.0;
    for (int i = 0; i < 10; i++) {
        if (y[i] == 0.0) continue;
        for (int j = 0; j < 10; j++)
            if (y[j] != 0.0) a += y[i] * y[j] * A[i][j];
    }
    return a;
}

// The pair attraction parameters A and the H2O terms (Adis[0], p1, p2, p3, h11)
// at TK for the mass% Wt of NaCl in the aqueous part.
void Pairs(double Wt, double TK) {
    const double t = TK - 273.15, w = Wt;
    const double p0 = 4.881243 + 0.001823047 * t - 1.712269e-5 * t * t + 6.479419e-9 * t * t * t;
    p1 = 0.02636494 - 0.000536994 * t + 2.687074e-6 * t * t - 4.321741e-9 * t * t * t;
    p2 = 0.006802827 - 9.48023e-5 * t + 3.770339e-7 * t * t - 5.075318e-10 * t * t * t;
    p3 = 5.235827e-5 - 3.505272e-8 * t;
    Adis[0] = std::exp(p0 + p1 * w + p2 * w * w + p3 * w * w * w) * 1e6 * atm;
    const double h10 = 111.3057 + 50.70033 * std::exp(-0.00982646 * t);
    h11 = -8.05658 * std::exp(-0.00982646 * t);
    A[0][0] = (h10 + h11 * w) * 1e6 * atm;
    A[1][1] = (73030000.0 - 71400.0 * t + 21.57 * t * t) * atm;
    A[2][2] = 3124440.0 - 2400.0 * t;
    A[3][3] = 1634250.0 - 5000.0 * t;
    for (int i = 4; i < 10; i++) A[i][i] = Adis[i];
    // Association of H2O with CO2.
    const double T = TK;
    const double Kt = std::exp(5953.0 / T - 11.071 - 2746000.0 / (T * T) + 4.646e8 / (T * T * T)) / atm;
    const double Acomplex = 0.5 * R * R * std::pow(T, 2.5) * Kt;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            if (i == j) continue;
            const double fi = i <= 1 ? Adis[i] : A[i][i];
            const double fj = j <= 1 ? Adis[j] : A[j][j];
            const double q = fi * fj;
            A[i][j] = q > 0.0 ? std::sqrt(q) : 0.0;
            if ((i == 0 && j == 1) || (i == 1 && j == 0)) A[i][j] += Acomplex;
        }
}

// Residual of the temperature search: model pressure at TK minus PMPa.
double F0(double TK, double* xgas, double* xsalt, double PMPa, double Vcm) {
    return Pressure_Bowers(xgas, xsalt, TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Bowers(double* xgas, double* xsalt, double TK, double Vcm) {
    const Prepared c = Prepare(xgas, xsalt);
    const double b = Bmix(c.y, c.Wt);
    if (!(TK > 0.0 && Vcm > b)) return 0.0;
    const double a = Amix(c.y, c.Wt, TK);
    if (!std::isfinite(a)) return 0.0;
    return R * TK / (Vcm - b) - a / (std::sqrt(TK) * Vcm * (Vcm + b));
}

double Volume_Bowers(int what, double* xgas, double* xsalt, double TK, double PMPa) {
    const Prepared c = Prepare(xgas, xsalt);
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double b = Bmix(c.y, c.Wt), a = Amix(c.y, c.Wt, TK);
    if (!std::isfinite(a)) return 0.0;
    const double sT = std::sqrt(TK);
    const double p = -R * TK / PMPa;
    const double q = (a / sT - PMPa * b * b - R * TK * b) / PMPa;
    const double r = -a * b / (sT * PMPa);
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(p, q, r, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(what, re1, re2, re3, im1, im2, im3);
}

double Temperature_Bowers(double first, double* xgas, double* xsalt, double PMPa, double Vcm) {
    // A window's result counts where it is a root: the model's pressure there
    // is PMPa to a millionth of the pressure scale (PMPa and R T / V). A
    // looser test (within 1 MPa) would take the temperature to which a secant
    // crept over states without a pressure, as for a molar volume at or below
    // the co-volume, whenever PMPa is at most 1 MPa.
    double x1 = first;
    for (;;) {
        x1 = x1 - 50.0;
        const double T = RootSectant(F0, x1, x1 + 100.0, xgas, xsalt, PMPa, Vcm, 1e-12, 200);
        const double P = Pressure_Bowers(xgas, xsalt, T, Vcm);
        if (T > 0.0 && P != 0.0 && std::fabs(P - PMPa) <= 1e-6 * (std::fabs(PMPa) + R * T / Vcm)) return T;
        if (x1 <= 50.0) return 0.0;
    }
}

void Fugacity_Bowers(int phase, double* xgas, double* xsalt, double TK, double PMPa, double Vcm) {
    const Prepared c = Prepare(xgas, xsalt);
    const double* y = c.y;
    const double Wt = c.Wt;
    // Change of the mass% with the amount of water at a constant amount of salt.
    const double dW = Wt > 0.0 ? -Wt * Wt * H2O.Mole_Weight / (100.0 * c.yNaCl * NaCl.Mole_Weight) : 0.0;
    const double b = Bmix(y, Wt);
    const double V = Vcm, T = TK;
    const double a = b > 0.0 && T > 0.0 ? Amix(y, Wt, T) : 0.0;
    if (!(b > 0.0 && V > b && T > 0.0 && PMPa > 0.0 && std::isfinite(a))) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }
    const double Z = PMPa * V / (R * T);
    const double RT15 = R * std::pow(T, 1.5);
    // Salinity derivative of ln Adis[0]: the cross terms of water go with its square root.
    const double dlnA = p1 + 2.0 * p2 * Wt + 3.0 * p3 * Wt * Wt;
    for (int i = 0; i < 10; i++) {
        // Partial co-volume and attraction: derivatives of n b and n^2 a by the
        // amount of gas i; for water they include the change of the mass%.
        double bi = B[i];
        double ai = 0.0;
        for (int j = 0; j < 10; j++)
            if (y[j] != 0.0) ai += 2.0 * y[j] * A[i][j];
        if (i == 0) {
            bi = 14.6 + b1 * Wt + b1 * y[0] * dW;
            ai += y[0] * y[0] * h11 * 1e6 * atm * dW;
            ai += y[0] * y[1] * dlnA * dW * std::sqrt(Adis[0] * Adis[1]);
            for (int j = 2; j < 10; j++) ai += y[0] * y[j] * dlnA * dW * A[0][j];
        }
        const double lnphi = std::log(V / (V - b)) + bi / (V - b) + ai * std::log(V / (V + b)) / (RT15 * b) +
                             a * bi * (std::log((V + b) / V) - b / (V + b)) / (RT15 * b * b) - std::log(Z);
        const double phi = std::fabs(lnphi) < 227.0 ? std::exp(lnphi) : 1.0;
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * y[i] * PMPa);
    }
}
