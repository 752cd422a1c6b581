#include "Thermodynamic_model/GEXCESS.h"

#include <cmath>

#include "Globals/NUMDEF.h"

double Excess_Laar(int what, int phase, double* xgas, double* Vpure, double TK) {
    if (!(TK > 0.0)) return 0.0;
    // Molecular data by gas code: eps/k (K), sigma (pm), reduced core size a*,
    // dipole moment (debye), polarisability (A^3).
    const double eps[10] = {380.0, 424.16, 227.13, 139.2, 496.69, 1.0, 1.0, 36.7, 194.3, 100.2};
    const double sig[10] = {265.0, 376.0, 356.5, 352.6, 350.4, 1.0, 1.0, 296.0, 310.9, 376.0};
    const double aR[10] = {0.0, 0.615, 0.283, 0.25, 0.359, 0.0, 0.0, 0.0, 0.308, 0.0};
    const double mu[10] = {1.85, 0.0, 0.0, 0.0, 0.0, 0.0, 1.47, 0.0, 0.0, 0.1};
    const double alp[10] = {0.0, 2.65, 2.6, 1.76, 0.0, 0.0, 2.26, 0.79, 1.6, 1.95};
    const double k = 1.380658e-23, invNA = 1.660540186674939e-24, R = 8.31451;
    const double coordination = 10.0;
    Gas* const (&record)[10] = Ten_Gases;
    const double T = TK;
    const double* x = xgas;

    double e[10], s[10], muR[10], alpR[10], a[10], r[10], q[10], z[10];
    for (int i = 0; i < 10; i++) {
        e[i] = eps[i] * k;
        s[i] = sig[i] * 1e-12;
        const double m = mu[i] * std::sqrt(1e-13) * 1e-18;
        muR[i] = m / std::sqrt(e[i] * s[i] * s[i] * s[i]);
        alpR[i] = alp[i] * 1e-30 / (s[i] * s[i] * s[i]);
        a[i] = aR[i] * s[i] / ((1.0 + aR[i]) * 2.0);
    }
    double S = 0.0;
    for (int i = 0; i < 10; i++) S += Vpure[i];
    for (int i = 0; i < 10; i++) {
        q[i] = S > 0.0 ? Vpure[i] / S : 1.0;
        r[i] = Vpure[i] * invNA;
        if (r[i] > 0.0) r[i] = std::cbrt(r[i]) / 100.0;
    }
    // Pair energies; the induction factor xi couples the dipole of the first
    // molecule with the polarisability of the second, so Pot is not symmetric.
    double Pot[10][10];
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            const double rij = (r[i] + r[j]) * 0.5;
            const double eij = std::sqrt(e[i] * e[j]);
            const double aij = (a[i] + a[j]) * 0.5;
            const double xi = 1.0 + 0.25 * alpR[j] * muR[i] * std::sqrt(e[i] / e[j]);
            const double sij = (s[i] + s[j]) * 0.5 * std::pow(xi, -1.0 / 6.0);
            const double mij = std::sqrt(muR[i] * muR[j]) * std::sqrt(eij * sij * sij * sij);
            Pot[i][j] = 0.0;
            if (rij > 0.0) {
                const double u = (sij - 2.0 * aij) / (rij - 2.0 * aij);
                const double u6 = u * u * u * u * u * u;
                Pot[i][j] = 4.0 * eij * (u6 * u6 - u6) - mij * mij / (rij * rij * rij);
            }
        }
    double sum0 = 0.0;
    for (int i = 0; i < 10; i++) sum0 += x[i] * q[i];
    // Without a positive volume-weighted amount the volume fractions are undefined.
    if (!(sum0 > 0.0)) return 0.0;
    for (int i = 0; i < 10; i++) z[i] = x[i] * q[i] / sum0;
    double A[10][10] = {};
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            if (i != j) {
                const double w = (Pot[i][j] - (Pot[i][i] + Pot[j][j]) * 0.5) * coordination;
                A[i][j] = w / (2.0 * T * k);
            }
    double sum1 = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            if (i != j) sum1 += z[i] * z[j] * A[i][j];
    const double GE = R * sum1 * T * sum0;
    if (what == 1)
        for (int i = 0; i < 10; i++) {
            // The model's own shortcut for ln gamma with the asymmetric A: it is
            // not the exact composition derivative of G^E when A_ij != A_ji.
            double sum2 = 0.0;
            for (int j = 0; j < 10; j++)
                if (j != i) sum2 += 2.0 * z[j] * A[i][j];
            const double lng = q[i] * (sum2 - sum1);
            // Beyond the model's limit on ln gamma a present component has no activity
            // (0): its slot never keeps what an earlier call stored there.
            if (x[i] > 0.0) record[i]->Activity[phase] = std::fabs(lng) < 227.0 ? std::exp(lng) * x[i] : 0.0;
        }
    return GE;
}
