#include "Equation_of_state/ANDERKO.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;  // J/(mol K) = MPa cm3/(mol K)
const double PiNA = 1.8919100415633478e+24;        // pi times Avogadro's number, 1/mol
const double HalfInvPiNA = 2.6428317891205517e-25;  // 1 / (2 pi N_A)
const double kB = 1.380658e-23;                     // J/K
const double Debye = 3.16227766e-22;                // debye in units where mu^2/(k T sigma^3) is a number

// Species slots: H2O, CO2, CH4, NaCl, KCl.
enum { sH2O, sCO2, sCH4, sNaCl, sKCl };
const int nSpecies = 5;
const double be[nSpecies] = {28.4959, 49.52, 44.0, 60.0124, 81.783};  // co-volumes, cm3/mol
const double mu[nSpecies] = {1.85, 0.0, 0.0, 6.4, 7.3};               // dipole moments, debye

// Parts of ln phi of each species from the repulsive, dipolar and
// perturbation terms (rows 0, 1, 2), written by the terms on request.
double dG[3][nSpecies];

void Fractions(const double* xgas, const double* xsalt, double* x) {
    x[sH2O] = xgas[0];
    x[sCO2] = xgas[1];
    x[sCH4] = xgas[2];
    x[sNaCl] = xsalt[0];
    x[sKCl] = xsalt[1];
}

// Constants of the species formed once: the molecular diameters (cm), from
// b = (2/3) pi N_A sigma^3; the cube roots of the co-volumes; the pair
// co-volumes ((b_i^1/3 + b_j^1/3)/2)^3; and the triple factors
// b_i b_j b_k / (b_ij b_jk b_ik)^1/3 of the dipolar term. The pressure is
// evaluated many thousand times in one volume search.
struct SpeciesConstants {
    double sigma[nSpecies];
    double cb[nSpecies];
    double b[nSpecies][nSpecies];
    double t[nSpecies][nSpecies][nSpecies];
    SpeciesConstants() {
        for (int i = 0; i < nSpecies; i++) {
            sigma[i] = std::pow(3.0 * be[i] * HalfInvPiNA, 0.3333333333333333);
            cb[i] = std::cbrt(be[i]);
        }
        for (int i = 0; i < nSpecies; i++)
            for (int j = 0; j < nSpecies; j++) {
                const double c = cb[i] + cb[j];
                b[i][j] = c * c * c * 0.125;
            }
        for (int i = 0; i < nSpecies; i++)
            for (int j = 0; j < nSpecies; j++)
                for (int k = 0; k < nSpecies; k++)
                    t[i][j][k] = be[i] * be[j] * be[k] / std::cbrt(b[i][j] * b[j][k] * b[i][k]);
    }
};
const SpeciesConstants species;

double Sigma(int i) { return species.sigma[i]; }

// Packing fraction of the hard spheres (linear rule for the co-volume).
double Packing(const double* x, double V) {
    double Fm = 0.0;
    for (int i = 0; i < nSpecies; i++) {
        const double s = Sigma(i);
        Fm += x[i] * s * s * s;
    }
    return PiNA * Fm * 2.0 * 0.3333333333333333 / (4.0 * V);
}

// Repulsive term: Z contribution of a hard-sphere mixture (Mansoori et al.),
// from A/RT = (y1 eta - y0)/(1 - eta) + y0/(1 - eta)^2 + (y0 - 1) ln(1 - eta).
// With `derivatives`, row 0 of dG gets d(n A/RT)/dn_i at constant T and total V.
// Only for 0 <= eta < 1 and at least one species.
double Repulsive_Anderko(bool derivatives, const double* x, double TK, double V) {
    double D[nSpecies], E[nSpecies], F[nSpecies];
    double Dm = 0.0, Em = 0.0, Fm = 0.0;
    for (int i = 0; i < nSpecies; i++) {
        D[i] = Sigma(i);
        E[i] = D[i] * D[i];
        F[i] = E[i] * D[i];
        Dm += x[i] * D[i];
        Em += x[i] * E[i];
        Fm += x[i] * F[i];
    }
    const double bm = PiNA * Fm * 2.0 * 0.3333333333333333;
    if (!(TK > 0.0 && V > 0.0) || Fm == 0.0) return 0.0;
    const double eta = bm / (4.0 * V);
    const double y0 = Em * Em * Em / (Fm * Fm);
    const double y1 = 3.0 * Dm * Em / Fm;
    const double w = 1.0 - eta;
    const double Zrep = ((y1 + 1.0) * eta + (3.0 * y0 - y1 - 2.0) * eta * eta + (1.0 - y0) * eta * eta * eta) /
                        (w * w * w);
    if (derivatives) {
        const double d = 4.0 * V - bm;
        for (int i = 0; i < nSpecies; i++) {
            const double bi = be[i];
            const double dy0 = 3.0 * E[i] * Em * Em / (Fm * Fm) - 2.0 * F[i] * Em * Em * Em / (Fm * Fm * Fm);
            const double dy1 = 3.0 * ((Dm * E[i] + D[i] * Em) / Fm - F[i] * Dm * Em / (Fm * Fm));
            dG[0][i] = (dy1 * bm + y1 * bi - 4.0 * dy0 * V) / d + (y1 * bm - 4.0 * y0 * V) * bi / (d * d) +
                       16.0 * dy0 * V * V / (d * d) + 32.0 * y0 * bi * V * V / (d * d * d) +
                       (dy0 - 1.0) * std::log((4.0 * V - bm) / (4.0 * V)) - (y0 - 1.0) * bi / d;
        }
    }
    return Zrep;
}

// Dipolar term: Pade form A/RT = A2 / (1 - A3/A2) of the two- and three-body
// dipolar perturbation. With `derivatives`, row 1 of dG gets d(n A/RT)/dn_i
// (left as it is when no species carries a dipole).
double Dipole_Anderko(bool derivatives, const double* x, double TK, double V) {
    if (!(TK > 0.0 && V > 0.0)) return 0.0;
    double redmu2[nSpecies];
    for (int i = 0; i < nSpecies; i++) {
        const double s = Sigma(i);
        const double m = Debye * mu[i];
        redmu2[i] = s > 0.0 ? m * m / (s * s * s * kB * TK) : 0.0;
    }
    const auto& b = species.b;
    const auto& t = species.t;
    double bm = 0.0;
    for (int i = 0; i < nSpecies; i++)
        for (int j = 0; j < nSpecies; j++) bm += x[i] * x[j] * b[i][j];
    const double eta = bm / (4.0 * V);
    const double I2 = 1.0 + 1.6054 * eta - 4.4521 * eta * eta + 10.0368 * eta * eta * eta;
    const double I0 = 1.0 + 0.35147 * eta - 1.83943 * eta * eta + 5.95676 * eta * eta * eta;
    const double I3 = I2 * I0;
    const double I2dV = -(1.6054 * eta - 2.0 * 4.4521 * eta * eta + 3.0 * 10.0368 * eta * eta * eta) / V;
    const double I0dV = -(0.35147 * eta - 2.0 * 1.83943 * eta * eta + 3.0 * 5.95676 * eta * eta * eta) / V;
    const double I3dV = I2 * I0dV + I2dV * I0;
    double s2 = 0.0, s3 = 0.0;
    for (int i = 0; i < nSpecies; i++)
        for (int j = 0; j < nSpecies; j++) {
            s2 += x[i] * x[j] * (be[i] * be[j] / b[i][j]) * redmu2[i] * redmu2[j];
            for (int k = 0; k < nSpecies; k++)
                s3 += x[i] * x[j] * x[k] * t[i][j][k] * redmu2[i] * redmu2[j] * redmu2[k];
        }
    const double A2 = -1.3333333333333333 * I2 * s2 / (4.0 * V);
    const double A3 = 1.1111111111111112 * I3 * s3 / (16.0 * V * V);
    if (A2 == 0.0) {
        // No dipole present: the term and its derivatives vanish (a polar
        // species at vanishing amount has no polar partner to interact with).
        if (derivatives)
            for (int i = 0; i < nSpecies; i++) dG[1][i] = 0.0;
        return 0.0;
    }
    const double A2dV = (I2dV / (4.0 * V) - I2 / (4.0 * V * V)) * (-1.3333333333333333 * s2);
    const double A3dV = (I3dV / (16.0 * V * V) - 2.0 * I3 / (16.0 * V * V * V)) * (1.1111111111111112 * s3);
    const double r = 1.0 - A3 / A2;
    const double Zdip = -V * ((1.0 - 2.0 * A3 / A2) * A2dV + A3dV) / (r * r);
    if (derivatives) {
        for (int i = 0; i < nSpecies; i++) {
            double bdn = -bm;
            for (int j = 0; j < nSpecies; j++) bdn += 2.0 * x[j] * b[i][j];
            const double I2dn = (1.6054 - 2.0 * 4.4521 * eta + 3.0 * 10.0368 * eta * eta) * bdn / (4.0 * V);
            const double I0dn = (0.35147 - 2.0 * 1.83943 * eta + 3.0 * 5.95676 * eta * eta) * bdn / (4.0 * V);
            const double I3dn = I2 * I0dn + I0 * I2dn;
            double sum2 = 0.0, sum3 = 0.0;
            for (int j = 0; j < nSpecies; j++) {
                sum2 += x[j] * (be[j] / b[i][j]) * redmu2[j];
                for (int k = 0; k < nSpecies; k++) sum3 += x[j] * x[k] * t[i][j][k] / be[i] * redmu2[j] * redmu2[k];
            }
            const double ds2 = 2.0 * redmu2[i] * be[i] * sum2;
            const double ds3 = 3.0 * redmu2[i] * be[i] * sum3;
            const double A2dn = -1.3333333333333333 / (4.0 * V) * (s2 * I2dn + I2 * ds2);
            const double A3dn = 1.1111111111111112 / (4.0 * V * 4.0 * V) * (s3 * I3dn + I3 * ds3);
            dG[1][i] = 2.0 * A2 * A2dn / (A2 - A3) - (A2dn - A3dn) * A2 * A2 / ((A2 - A3) * (A2 - A3));
        }
    }
    return Zdip;
}

// Signed n-th root: the root of |p| with the sign of p.
double Signed_Root(double p, double exponent) { return p >= 0.0 ? std::pow(p, exponent) : -std::pow(-p, exponent); }

// Interaction parameters of the perturbation term by species combination; the
// species of a combination are given in nondecreasing slot order.
struct Interactions {
    double T, theta, tauNaCl, tauKCl;

    double Pair(int i, int j) const {
        if (i == sH2O && j == sCO2) return 0.88868 - 0.00017347 * T + 4.038e-07 * T * T;
        if (i == sH2O && j == sCH4)
            return T < 623.15 ? -9.66938 + 0.017232 * T - 8.0121744e-06 * T * T + 1856.526 / T
                              : 1.8132932 - 0.0004084253 * T + 1.11761627e-07 * T * T - 416.07276 / T;
        if (i == sH2O && j == sNaCl)
            return (-3.0873 + 1.2688 * theta - 0.1185 * theta * theta + 0.0036853 * theta * theta * theta +
                    0.4213 * std::exp(-1.3614 * (theta - 5.491) * (theta - 5.491))) *
                   tauNaCl;
        if (i == sH2O && j == sKCl) return (1.7748 - 0.05493 * theta + 0.03794 * std::exp(0.4159 * (theta - 5.107))) * tauKCl;
        if (i == sCO2 && j == sNaCl) return -1.73355444 + 0.00560408826 * T - 2.70381422e-06 * T * T;
        if (i == sCH4 && j == sNaCl) return -9.91854 + 0.0154923 * T - 6.1422041e-06 * T * T + 2219.4295 / T;
        if (i == sNaCl && j == sKCl) return 1.0308;
        return 1.0;
    }

    // First filling of the triples (two species at most, or the listed three).
    double Triple(int i, int j, int k) const {
        const bool carbon = (i == sH2O && j == sH2O && k == sCO2) || (i == sH2O && j == sCO2 && k == sCO2) ||
                            (i == sCO2 && j == sCO2 && k == sNaCl) || (i == sCO2 && j == sNaCl && k == sNaCl);
        if (carbon) return T < 773.0 ? 1.41683554 - 0.000702857143 * T : 1.03463 - 0.0002 * T;
        if (i == sH2O && j == sH2O && k == sNaCl)
            return (0.7865 + 0.1487 * theta + 0.2537 * std::exp(-1.162e-06 * std::pow(theta - 0.57315, 8.0))) * tauNaCl;
        if (i == sH2O && j == sNaCl && k == sNaCl)
            return (1.4194 + 0.06552 * theta + 0.2058 * std::exp(-1.604 * (theta - 5.667) * (theta - 5.667))) * tauNaCl;
        if (i == sH2O && j == sH2O && k == sKCl) return (1.6227 + 0.04733 * theta) * tauKCl;
        if (i == sH2O && j == sKCl && k == sKCl) return (2.12 + 2.403e-05 * std::exp(2.371 * (theta - 6.177))) * tauKCl;
        if (i == sH2O && j == sCO2 && k == sNaCl) return -0.207 + 0.00227 * T - 1.051e-06 * T * T;
        if (i == sH2O && j == sCH4 && k == sNaCl) return 2.1535 - 0.0027075 * T + 1.25e-06 * T * T;
        if ((i == sCH4 && j == sCH4 && k == sNaCl) || (i == sCH4 && j == sNaCl && k == sNaCl)) return 0.9;
        if (i == sNaCl && j == sNaCl && k == sKCl) return 0.9886;
        return 1.0;
    }

    // Triples with the three species H2O, NaCl and KCl: geometric mean of the
    // six triples of two of them.
    double Triple_Mixed(int i, int j, int k) const {
        return std::pow(Triple(i, i, j) * Triple(i, j, j) * Triple(i, i, k) * Triple(i, k, k) * Triple(j, j, k) *
                            Triple(j, k, k),
                        0.16666666666666666);
    }

    double Quadruple(int i, int j, int k, int l) const {
        const int c[4] = {i, j, k, l};
        int water = 0, nacl = 0, kcl = 0;
        for (int s : c) {
            water += s == sH2O;
            nacl += s == sNaCl;
            kcl += s == sKCl;
        }
        if (water + nacl == 4 && water > 0 && nacl > 0) {
            if (water == 3) return 1.293 * tauNaCl;
            if (water == 2) return 1.389 * tauNaCl;
            return (1.306 + 0.091 * std::exp(-1.72 * (theta - 5.7315) * (theta - 5.7315))) * tauNaCl;
        }
        if (water + kcl == 4 && water > 0 && kcl > 0) {
            if (water == 3) return 1.34 * tauKCl;
            if (water == 2) return 1.49 * tauKCl;
            return 1.43 * tauKCl;
        }
        return 1.0;
    }

    // Quadruples of H2O with NaCl and KCl: from the pairs of the first three
    // species, the ninth root of the products of the two-species quadruples.
    double Quadruple_Mixed(int i, int j, int k) const {
        const int p[3][2] = {{i, j}, {i, k}, {j, k}};
        double product = 1.0;
        for (const auto& pq : p) {
            const int a = pq[0], b = pq[1];
            product *= Quadruple(a, a, a, b) * Quadruple(a, a, b, b) * Quadruple(a, b, b, b);
        }
        return std::pow(product, 0.1111111111111111);
    }

    double Quintuple(const int* c) const {
        int count[nSpecies] = {0, 0, 0, 0, 0};
        for (int n = 0; n < 5; n++) count[c[n]]++;
        const int water = count[sH2O], co2 = count[sCO2], ch4 = count[sCH4], nacl = count[sNaCl], kcl = count[sKCl];
        if (water + co2 + nacl == 5 && co2 > 0 && water + nacl > 0)
            return 1.28262 - 0.000732919762 * T + 3.51190476e-07 * T * T;
        if (water + ch4 + nacl == 5 && ch4 > 0 && water + nacl > 0)
            return -1.24172253 + 0.00255545498 * T - 8.0087098e-07 * T * T + 477.226866 / T;
        if (water + nacl == 5 && water > 0 && nacl > 0) return tauNaCl;
        if (water + kcl == 5 && water > 0 && kcl > 0) return tauKCl;
        return 1.0;
    }
};

// The series sums of the perturbation term, which depend on the temperature and
// the composition alone: the species taking part (slots y, n of them) and
// the sums with their partial sums by position.
struct PerturbationSums {
    int n;
    int y[nSpecies];
    bool any;
    double am, acb, adbb, aebbb;
    double s1[nSpecies], s2[nSpecies], s3[nSpecies], s4[nSpecies];
};

void Form_Perturbation_Sums(bool derivatives, const double* xs, double T, PerturbationSums& out) {
    const double theta = T * 0.01;
    // Species taking part, in slot order: those present, and for the
    // derivatives the absent ones too, with no amount.
    int y[nSpecies], n = 0;
    double x[nSpecies];
    for (int i = 0; i < nSpecies; i++)
        if (xs[i] > 0.0 || derivatives) {
            y[n] = i;
            x[n] = xs[i] > 0.0 ? xs[i] : 0.0;
            n++;
        }
    bool any = false;
    for (int k = 0; k < n; k++) any = any || x[k] > 0.0;
    out.n = n;
    for (int k = 0; k < n; k++) out.y[k] = y[k];
    out.any = any;
    if (!any) return;

    double a[nSpecies], cb[nSpecies], rc[nSpecies], rd[nSpecies], re[nSpecies];
    for (int k = 0; k < n; k++) {
        double c = 0.0, d = 0.0, e = 0.0, Tr = 0.0;
        switch (y[k]) {
        case sH2O:
            Tr = T * 0.001545435016775697;
            a[k] = 1000000.0 * (1.718248 + 1.828379 / Tr + 1.546648 / (Tr * Tr) + 0.107189 / std::pow(Tr, 4));
            c = 2.953548 - 8.874823 / Tr + 3.179334 / (Tr * Tr) - 0.168698 / std::pow(Tr, 4);
            d = 2.139339 + 9.442203 / Tr - 3.144017 / (Tr * Tr) + 0.149539 / std::pow(Tr, 4);
            e = -9.0;
            break;
        case sCO2:
            Tr = T * 0.003287310979618672;
            a[k] = 1000000.0 * (3.86491553 - 2.36222839 / Tr + 3.51977858 / (Tr * Tr) - 1.01456034 / std::pow(Tr, 4));
            c = (-4185084.6 + 518786.559 / Tr) / a[k];
            d = (14954846.2 + 1402327.39 / Tr) / a[k];
            e = -30473228.4 / a[k];
            break;
        case sCH4:
            Tr = T * 0.005247828710870877;
            a[k] = 1000000.0 * (2.33095273 - 1.54707798 / Tr + 3.47647637 / (Tr * Tr) - 2.26654635 / std::pow(Tr, 4));
            c = (-2799223.67 - 1555225.57 / Tr) / a[k];
            d = (10407940.3 + 10029429.1 / Tr) / a[k];
            e = -43158952.2 / a[k];
            break;
        case sNaCl: {
            const double w = theta <= 5.403 ? 5.403 - theta : theta - 5.403;
            a[k] = 13332237.0 * (1.081 + 0.4233 * std::exp(-0.4817 * (theta - 8.959) * (theta - 8.959)) -
                                 0.7501 * std::exp(-0.6154 * std::pow(w, 3.206)));
            c = -2.7501;
            d = 8.0969;
            e = -9.0;
            break;
        }
        default:  // KCl
            a[k] = 13332237.0 *
                   (20.7185 - 7.50117 * theta + 0.551338 * theta * theta +
                    6.5886 * std::exp(-0.11208 * (theta - 7.1188) * (theta - 7.1188)));
            c = -2.7501;
            d = 8.0969;
            e = -9.0;
            break;
        }
        cb[k] = species.cb[y[k]];
        // Signed roots of the products a c, a d, a e: the signed root of a
        // product of factors is the product of their signed roots.
        rc[k] = Signed_Root(a[k] * c, 0.3333333333333333);
        rd[k] = Signed_Root(a[k] * d, 0.25);
        re[k] = Signed_Root(a[k] * e, 0.2);
    }
    double q = (theta - 5.7315) * 0.1;
    if (!(q > 0.0)) q = 0.0;
    Interactions in;
    in.T = T;
    in.theta = theta;
    in.tauNaCl = (0.10119 + 6.4313 * std::exp(-6.1456 * std::pow(q, 0.79026))) *
                 (1.0 + 6.1005 * q - 27.15 * q * q + 141.3 * q * q * q - 136.43 * q * q * q * q);
    in.tauKCl = 1.0 + 2.0 * std::exp(-5.083 * q);

    // An interaction parameter depends only on which species a tuple holds:
    // the tuple is coded by its species counts (code = sum of 6^slot), and the
    // parameters of every combination of the species taking part are formed
    // once per call.
    int w[nSpecies];
    for (int k = 0; k < n; k++) w[k] = y[k] == 0 ? 1 : y[k] == 1 ? 6 : y[k] == 2 ? 36 : y[k] == 3 ? 216 : 1296;
    static double pair[7776], triple[7776], quadruple[7776], quintuple[7776];
    for (int i = 0; i < n; i++)
        for (int j = i; j < n; j++) {
            pair[w[i] + w[j]] = in.Pair(y[i], y[j]);
            for (int k = j; k < n; k++) {
                const bool mixed3 = y[i] == sH2O && y[j] == sNaCl && y[k] == sKCl;
                triple[w[i] + w[j] + w[k]] = mixed3 ? in.Triple_Mixed(y[i], y[j], y[k]) : in.Triple(y[i], y[j], y[k]);
                for (int l = k; l < n; l++) {
                    const int c4 = w[i] + w[j] + w[k] + w[l];
                    const bool mixed4 = y[i] == sH2O && ((y[j] == sH2O && y[k] == sNaCl && y[l] == sKCl) ||
                                                         (y[j] == sNaCl && y[k] == sNaCl && y[l] == sKCl) ||
                                                         (y[j] == sNaCl && y[k] == sKCl && y[l] == sKCl));
                    quadruple[c4] = mixed4 ? in.Quadruple_Mixed(y[i], y[j], y[k]) : in.Quadruple(y[i], y[j], y[k], y[l]);
                    for (int m = l; m < n; m++) {
                        const int c[5] = {y[i], y[j], y[k], y[l], y[m]};
                        quintuple[c4 + w[m]] = in.Quintuple(c);
                    }
                }
            }
        }

    // Series sums over all ordered tuples, with the partial sums by position
    // (derivatives of the sums by the amount of that species).
    double am = 0.0, acb = 0.0, adbb = 0.0, aebbb = 0.0;
    double s1[nSpecies] = {}, s2[nSpecies] = {}, s3[nSpecies] = {}, s4[nSpecies] = {};
    for (int i = 0; i < n; i++) {
        double t1 = 0.0, t2 = 0.0, t3 = 0.0, t4 = 0.0;
        for (int j = 0; j < n; j++) {
            const int cij = w[i] + w[j];
            t1 += x[j] * std::sqrt(a[i] * a[j]) * pair[cij];
            const double rij = rc[i] * rc[j], dij = rd[i] * rd[j], eij = re[i] * re[j];
            const double bij = cb[i] + cb[j];
            for (int k = 0; k < n; k++) {
                const int cijk = cij + w[k];
                const double xjk = x[j] * x[k];
                const double s = (bij + cb[k]) / 3.0;
                t2 += xjk * rij * rc[k] * triple[cijk] * s * s * s;
                const double dijk = dij * rd[k], eijk = eij * re[k], bijk = bij + cb[k];
                for (int l = 0; l < n; l++) {
                    const int cijkl = cijk + w[l];
                    const double xjkl = xjk * x[l];
                    const double s4q = (bijk + cb[l]) / 4.0;
                    const double b4 = s4q * s4q * s4q;
                    t3 += xjkl * dijk * rd[l] * quadruple[cijkl] * b4 * b4;
                    const double eijkl = eijk * re[l], bijkl = bijk + cb[l];
                    if (xjkl == 0.0) continue;
                    for (int m = 0; m < n; m++) {
                        const double s5 = (bijkl + cb[m]) / 5.0;
                        const double b5 = s5 * s5 * s5;
                        t4 += xjkl * x[m] * eijkl * re[m] * quintuple[cijkl + w[m]] * b5 * b5 * b5;
                    }
                }
            }
        }
        s1[i] = 2.0 * t1;
        s2[i] = 3.0 * t2;
        s3[i] = 4.0 * t3;
        s4[i] = 5.0 * t4;
        am += x[i] * t1;
        acb += x[i] * t2;
        adbb += x[i] * t3;
        aebbb += x[i] * t4;
    }
    out.am = am;
    out.acb = acb;
    out.adbb = adbb;
    out.aebbb = aebbb;
    for (int k = 0; k < n; k++) {
        out.s1[k] = s1[k];
        out.s2[k] = s2[k];
        out.s3[k] = s3[k];
        out.s4[k] = s4[k];
    }
}

// A volume or temperature search evaluates the pressure thousands of times at
// one composition and, in the volume search, one temperature: the sums are
// formed once for each (composition, temperature, derivatives) and kept.
Kept<PerturbationSums, nSpecies + 2> keptSums;

const PerturbationSums& Perturbation_Sums(bool derivatives, const double* xs, double T) {
    double key[nSpecies + 2];
    for (int i = 0; i < nSpecies; i++) key[i] = xs[i];
    key[nSpecies] = T;
    key[nSpecies + 1] = derivatives ? 1.0 : 0.0;
    return keptSums.Get(key, [&](PerturbationSums& sums) { Form_Perturbation_Sums(derivatives, xs, T, sums); });
}

// Perturbation term: A = -0.1 (am/V + acb/(4V^2) + adbb/(16V^3) + aebbb/(64V^4))
// J/mol over the species present (positive fractions). With `derivatives`,
// row 2 of dG gets d(n A/RT)/dn_i for every species, at vanishing amount for
// those absent.
double Perturbation_Anderko(bool derivatives, const double* xs, double TK, double V) {
    if (!(TK > 0.0 && V > 0.0)) return 0.0;
    const double T = TK;
    const PerturbationSums& p = Perturbation_Sums(derivatives, xs, T);
    if (!p.any) return 0.0;
    const int n = p.n;
    const int* y = p.y;
    const double am = p.am, acb = p.acb, adbb = p.adbb, aebbb = p.aebbb;
    const double *s1 = p.s1, *s2 = p.s2, *s3 = p.s3, *s4 = p.s4;
    const double Zper =
        -(am / V + 2.0 * acb / (4.0 * V * V) + 3.0 * adbb / (16.0 * V * V * V) + 4.0 * aebbb / (64.0 * V * V * V * V)) /
        (83.1451 * T);
    if (derivatives)
        for (int k = 0; k < n; k++) {
            const double Integral =
                -(s1[k] / V + s2[k] / (4.0 * V * V) + s3[k] / (16.0 * V * V * V) + s4[k] / (64.0 * V * V * V * V)) / 10.0;
            dG[2][y[k]] = Integral / (R * T);
        }
    return Zper;
}

// Whether the model describes the state: a volume above 10 cm3/mol that the
// hard spheres do not fill.
bool Inside(const double* x, double TK, double Vcm) { return TK > 0.0 && Vcm > 10.0 && Packing(x, Vcm) < 1.0; }

double FV(double Vcm, double* xgas, double* xsalt, double TK, double PMPa) {
    return Pressure_Anderko(xgas, xsalt, TK, Vcm) - PMPa;
}

double FT(double TK, double* xgas, double* xsalt, double PMPa, double Vcm) {
    return Pressure_Anderko(xgas, xsalt, TK, Vcm) - PMPa;
}

// Whether the state (TK, Vcm) lies in the model's domain with the pressure
// PMPa. The secant searches also end where their steps have merely become
// small: outside the domain the model gives no pressure, the residual is the
// constant -PMPa, and a search creeps across such states to a value that is
// no root (up to 3100 K from a start of 1000 K). A root misses PMPa by far
// less than a millionth of the pressure scale (PMPa and R T / V).
bool At_Pressure(double* xgas, double* xsalt, double TK, double Vcm, double PMPa) {
    if (!(TK > 0.0 && Vcm > 0.0)) return false;
    const double P = Pressure_Anderko(xgas, xsalt, TK, Vcm);
    return P != 0.0 && std::fabs(P - PMPa) <= 1e-6 * (std::fabs(PMPa) + R * TK / Vcm);
}

}  // namespace

double Compressibility_Anderko(double* xgas, double* xsalt, double TK, double Vcm) {
    double x[nSpecies];
    Fractions(xgas, xsalt, x);
    if (!Inside(x, TK, Vcm)) return 0.0;
    const double Z = 1.0 + Repulsive_Anderko(false, x, TK, Vcm) + Dipole_Anderko(false, x, TK, Vcm) +
                     Perturbation_Anderko(false, x, TK, Vcm);
    // Where a salt parameter's root is undefined the state is outside the model.
    return std::isfinite(Z) ? Z : 0.0;
}

double Pressure_Anderko(double* xgas, double* xsalt, double TK, double Vcm) {
    if (!(TK > 0.0 && Vcm > 10.0)) return 0.0;
    return R * Compressibility_Anderko(xgas, xsalt, TK, Vcm) * TK / Vcm;
}

double Volume_Anderko(double first, double* xgas, double* xsalt, double TK, double PMPa) {
    if (!(TK > 0.0)) return 0.0;
    const double V = RootSectant(FV, 0.9 * first, 2.0 * first, xgas, xsalt, TK, PMPa, 1e-12, 3000);
    return At_Pressure(xgas, xsalt, TK, V, PMPa) ? V : 0.0;
}

double Temperature_Anderko(double first, double* xgas, double* xsalt, double PMPa, double Vcm) {
    if (!(Vcm > 10.0)) return 0.0;
    const double T = RootSectant(FT, 0.9 * first, 2.0 * first, xgas, xsalt, PMPa, Vcm, 1e-12, 3000);
    if (At_Pressure(xgas, xsalt, T, Vcm, PMPa)) return T;
    // From 1000 K the upper start, 2000 K, lies beyond about 1450 K, where the
    // salts' temperature parameters have no real root and the model no
    // pressure; a salt-bearing fluid's search can be led there and end on no
    // root. A second search from the lower start and `first` stays below.
    const double T2 = RootSectant(FT, 0.9 * first, first, xgas, xsalt, PMPa, Vcm, 1e-12, 3000);
    return At_Pressure(xgas, xsalt, T2, Vcm, PMPa) ? T2 : 0.0;
}

void Fugacity_Anderko(int phase, double* xgas, double* xsalt, double TK, double PMPa, double Vcm) {
    double x[nSpecies];
    Fractions(xgas, xsalt, x);
    double Z = 0.0;
    if (TK > 0.0 && Vcm > 0.0 && Packing(x, Vcm) < 1.0)
        Z = 1.0 + Repulsive_Anderko(true, x, TK, Vcm) + Dipole_Anderko(true, x, TK, Vcm) +
            Perturbation_Anderko(true, x, TK, Vcm);
    double* coefficient[nSpecies] = {H2O.Coefficient, CO2.Coefficient, CH4.Coefficient, NaCl.Coefficient,
                                     KCl.Coefficient};
    double* fugacity[nSpecies] = {H2O.Fugacity, CO2.Fugacity, CH4.Fugacity, NaCl.Fugacity, KCl.Fugacity};
    const bool state = TK > 0.0 && PMPa > 0.0 && Vcm > 0.0 && Z > 0.0 && std::isfinite(Z);
    for (int i = 0; i < nSpecies; i++) {
        double coef = 1.0, f = 0.0;
        if (state) {
            const double lnphi = dG[0][i] + dG[1][i] + dG[2][i] - std::log(Z);
            const double e = std::exp(lnphi);
            if (std::isfinite(e)) {
                coef = e;
                f = x[i] * coef * PMPa;
            }
        }
        coefficient[i][phase] = coef;
        fugacity[i][phase] = f;
    }
}
