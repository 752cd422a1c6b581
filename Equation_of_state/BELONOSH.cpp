#include "Equation_of_state/BELONOSH.h"

#include <cfloat>
#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;  // J/(mol K); 0.1 J per bar cm3

// Parameters by gas code (N2, C2H6, H2S, NH3 have none).
const double n[10] = {4.586, 4.6877, 4.1674, 0.0, 0.0, 0.0, 0.0, 3.6637, 4.2187, 4.2415};
const double a1[10] = {140203.0, 183050.0, 217694.0, 0.0, 0.0, 0.0, 0.0, 51381.0, 235710.0, 84373.0};
const double a2[10] = {-41.2336, -32.756, 4.731, 0.0, 0.0, 0.0, 0.0, 57.896, -73.095, 56.585};
const double b1[10] = {-7.72779e6, -1.09876e7, -1.32852e7, 0.0, 0.0, 0.0, 0.0, -1.0837e6, -8.6234e6, -5.7048e6};
const double b2[10] = {6701.24, 12529.9, 9701.3, 0.0, 0.0, 0.0, 0.0, 1985.2, 8158.5, 7016.5};
const double c1[10] = {6.52012e9, 8.53964e+10, 1.84128e+10, 0.0, 0.0, 0.0, 0.0, 1.385e8, 6.3861e9, 1.30116e+10};
const double c2[10] = {-455800.0, -6.454e6, -887400.0, 0.0, 0.0, 0.0, 0.0, -6600.0, -347500.0, -460600.0};

// Mixture parameters at the temperature of the last evaluation.
double a[10], b[10][10], c[10][10][10], q[10][10][10];
const double third = 1.0 / 3.0;

// The temperature whose parameters a, b, c and q hold (none before the first
// evaluation). A search evaluates the pressure many times at one temperature:
// the thousand entries of c and q are set anew only when it changes.
double parametersTK = std::nan("");

void Parameters(double T) {
    if (T == parametersTK) return;
    for (int i = 0; i < 10; i++) a[i] = a1[i] + a2[i] * T;
    for (int i = 0; i < 10; i++) b[i][i] = b1[i] + b2[i] * T;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            if (i != j) b[i][j] = (b[i][i] + b[j][j]) * 0.5;
    for (int i = 0; i < 10; i++) {
        c[i][i][i] = c1[i] + c2[i] * T;
        q[i][i][i] = n[i];
    }
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            for (int k = 0; k < 10; k++)
                if (!(i == j && j == k)) {
                    c[i][j][k] = (c[i][i][i] + c[j][j][j] + c[k][k][k]) * third;
                    q[i][j][k] = (q[i][i][i] + q[j][j][j] + q[k][k][k]) * third;
                }
    parametersTK = T;
}

double a_mixture(const double* x) {
    double am = 0.0;
    for (int i = 0; i < 10; i++)
        if (x[i] > 0.0) am += x[i] * a[i];
    return am;
}

double b_mixture(const double* x) {
    double bm = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            if (x[i] > 0.0 && x[j] > 0.0) bm += x[i] * x[j] * b[i][j];
    return bm;
}

double FV(double Vcm, double* xgas, double* nix, double TK, double PMPa) {
    (void)nix;
    return TK > 0.0 ? Pressure_Belonoshko(xgas, TK, Vcm) - PMPa : 0.0;
}

double FT(double TK, double* xgas, double* nix, double PMPa, double Vcm) {
    (void)nix;
    return TK > 0.0 && Vcm > 0.0 ? Pressure_Belonoshko(xgas, TK, Vcm) - PMPa : 0.0;
}

// G / (R T) of the pure gas of code `gas` (0 to 9) at 500 MPa and TK > 0 from
// the published fit, against the gas at 1 bar: 0 for the gases without data.
double Gibbs5kbar(int gas, double TK) {
    const double f1[10] = {-130.517, -40.468, -19.293, 0.0, 0.0, 0.0, 0.0, 6.803, -10.37, -3.382};
    const double f2[10] = {0.06497, 0.067, 0.0673, 0.0, 0.0, 0.0, 0.0, 0.0701, 0.0689, 0.0696};
    const double f3[10] = {19.4831, 8.348, 5.407, 0.0, 0.0, 0.0, 0.0, 0.177, 3.45, 2.779};
    const double G = f1[gas] + f2[gas] * TK + f3[gas] * std::log(TK);  // kJ/mol
    return 1000.0 * G / (R * TK);
}

void Neutral(int phase) {
    for (int i = 0; i < 10; i++) {
        Gas_Coefficients(i, phase, 1.0);
        Gas_Fugacities(i, phase, 0.0);
    }
}

}  // namespace

double Pressure_Belonoshko(double* xgas, double TK, double Vcm) {
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double V = Vcm;
    Parameters(TK);
    const double am = a_mixture(xgas);
    const double bm = b_mixture(xgas);
    double sum = 0.0;
    for (int i = 0; i < 10; i++) {
        if (!(xgas[i] > 0.0)) continue;
        for (int j = 0; j < 10; j++) {
            if (!(xgas[j] > 0.0)) continue;
            for (int k = 0; k < 10; k++)
                if (xgas[k] > 0.0) sum += xgas[i] * xgas[j] * xgas[k] * c[i][j][k] / std::pow(V, q[i][j][k]);
        }
    }
    return 0.1 * (am / V + bm / (V * V) + sum);
}

double Volume_Belonoshko(double first, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0)) return 0.0;
    return RootSectant(FV, 0.9 * first, 1.1 * first, xgas, empty, TK, PMPa, 1e-12, 5000);
}

double Temperature_Belonoshko(double first, double* xgas, double PMPa, double Vcm) {
    if (!(Vcm > 0.0)) return 0.0;
    return RootSectant(FT, 0.9 * first, 2.0 * first, xgas, empty, PMPa, Vcm, 1e-12, 5000);
}

double Ln_Fugacity_5kbar_Belonoshko(int gas, double TK) {
    if (!(TK > 0.0) || gas < 0 || gas > 9) return -HUGE_VAL;
    return Gibbs5kbar(gas, TK) - std::log(10.0);
}

double Fugacity_5kbar_Belonoshko(int gas, double TK) {
    if (!(TK > 0.0) || gas < 0 || gas > 9) return 0.0;
    return std::exp(Gibbs5kbar(gas, TK)) / 10.0;
}

bool Exp_Held(double l) {
    static const double lowest = std::log(DBL_MIN), highest = std::log(DBL_MAX);
    return l >= lowest && l <= highest;
}

unsigned Fugacity_Belonoshko(int phase, double* xgas, double TK, double PMPa, double Vcm, const double* lnfug0,
                             double* lnf) {
    const double T = TK, P = PMPa, V = Vcm;
    if (lnf)
        for (int i = 0; i < 10; i++) lnf[i] = -HUGE_VAL;
    if (!(T > 0.0 && V > 0.0)) {
        Neutral(phase);
        return 0;
    }
    // Reference state of the mixture at 500 MPa (the search also sets the
    // mixture parameters at T). Without it there is nothing to integrate from.
    const double P0 = 500.0;
    double V0 = 0.0;
    for (int s = 26; s <= 50 && !(V0 > 0.0); s++) V0 = Volume_Belonoshko(s, xgas, T, P0);
    // A colder, denser fluid (water below about 420 K) is reached from smaller
    // starts, on the stretch where the pressure falls with the volume.
    for (int s = 25; s >= 10 && !(V0 > 0.0); s--) {
        V0 = Volume_Belonoshko(s, xgas, T, P0);
        if (V0 > 0.0 && !(Pressure_Belonoshko(xgas, T, V0 * (1.0 + 1e-6)) < P0)) V0 = 0.0;
    }
    if (!(V0 > 0.0)) {
        Neutral(phase);
        return 0;
    }
    const double Z0 = P0 * V0 / (R * T);
    const double Z = P * V / (R * T);
    double lnphi[10] = {};
    for (int i = 0; i < 10; i++) {
        if (!(xgas[i] > 0.0)) continue;
        const double Int0 = lnfug0[i] - std::log(P0 * xgas[i]) + std::log(Z0);
        double bi = 0.0, ci = 0.0;
        for (int j = 0; j < 10; j++) {
            bi += 2.0 * xgas[j] * b[i][j] * (1.0 / V - 1.0 / V0);
            for (int k = 0; k < 10; k++) {
                const double qq = q[i][j][k];
                ci += 3.0 * xgas[j] * xgas[k] * c[i][j][k] *
                      (1.0 / std::pow(V0, qq - 1.0) - 1.0 / std::pow(V, qq - 1.0)) / (1.0 - qq);
            }
        }
        lnphi[i] = ((0.1 * a[i] - R * T) * std::log(V0 / V) + 0.1 * ci + 0.1 * bi) / (R * T) + Int0;
    }
    double sumc = 0.0;
    for (int l = 0; l < 10; l++) {
        if (!(xgas[l] > 0.0)) continue;
        for (int j = 0; j < 10; j++)
            for (int k = 0; k < 10; k++) {
                const double qq = q[l][j][k];
                sumc += xgas[l] * xgas[j] * xgas[k] * c[l][j][k] * (qq - 3.0) / (1.0 - qq) *
                        (1.0 / std::pow(V0, qq - 1.0) - 1.0 / std::pow(V, qq - 1.0));
            }
    }
    sumc = 0.1 * sumc / (R * T);
    unsigned cut = 0;
    for (int i = 0; i < 10; i++) {
        const double l = lnphi[i] + sumc - std::log(Z);   // ln phi
        const double lf = l + std::log(xgas[i] * P);      // ln f
        if (!(xgas[i] > 0.0 && lnfug0[i] > -HUGE_VAL) || std::isnan(lf)) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
            continue;
        }
        if (lnf) lnf[i] = lf;
        if (Exp_Held(l) && Exp_Held(lf)) {
            const double coef = std::exp(l);
            Gas_Coefficients(i, phase, coef);
            Gas_Fugacities(i, phase, coef * xgas[i] * P);
        } else {
            cut |= 1u << i;
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, xgas[i] * P);
        }
    }
    return cut;
}
