// Fugacity coefficients of a mixture model derived from nothing but its own
// pressure function: the residual Helmholtz energy is the integral of
// (Z - 1)/rho over the molar density, and ln phi_i is its derivative by the
// amount of gas i at constant temperature and total volume, less ln Z. Tests
// compare a model's closed-form ln phi with this.
#ifndef ROZIZI_TESTS_SUPPORT_RESIDUAL_FUGACITY_H
#define ROZIZI_TESTS_SUPPORT_RESIDUAL_FUGACITY_H

#include <cmath>

namespace ResidualTest {

using PressureFunction = double (*)(double* xgas, double TK, double Vcm);

// Integral of f over [lo, hi] by 20-point Gauss-Legendre rules on `panels` panels.
template <typename F>
double Integrate(F f, double lo, double hi, int panels) {
    static const double node[10] = {0.0765265211334973, 0.2277858511416451, 0.3737060887154195,
                                    0.5108670019508271, 0.6360536807265150, 0.7463319064601508,
                                    0.8391169718222188, 0.9122344282513259, 0.9639719272779138,
                                    0.9931285991850949};
    static const double weight[10] = {0.1527533871307258, 0.1491729864726037, 0.1420961093183820,
                                      0.1316886384491766, 0.1181945319615184, 0.1019301198172404,
                                      0.0832767415767048, 0.0626720483341091, 0.0406014298003869,
                                      0.0176140071391521};
    const double h = (hi - lo) / panels;
    double sum = 0.0;
    for (int p = 0; p < panels; p++) {
        const double mid = lo + (p + 0.5) * h;
        for (int k = 0; k < 10; k++)
            sum += weight[k] * 0.5 * h * (f(mid - node[k] * 0.5 * h) + f(mid + node[k] * 0.5 * h));
    }
    return sum;
}

// Residual Helmholtz energy over RT per mole at TK and Vcm: the integral of
// (Z - 1)/rho over the molar density from 0 to 1/Vcm, on 40 panels.
// P is any callable P(x, TK, Vcm) giving the pressure in MPa.
template <typename Pressure>
double ResidualA(Pressure P, double R, double* x, double TK, double Vcm) {
    return Integrate(
        [&](double r) {
            const double Z = P(x, TK, 1.0 / r) / (r * R * TK);
            return (Z - 1.0) / r;
        },
        0.0, 1.0 / Vcm, 40);
}

// ln phi of species `i` in the mixture `x` (N fractions summing to 1) at TK
// and Vcm, by a central difference of n a_r(T, V/n, x(n)) in the amount of
// species i; P as for ResidualA, reading N fractions.
template <int N = 10, typename Pressure>
double LnPhi(Pressure P, double R, const double* x, int i, double TK, double Vcm) {
    const double dn = 1e-5;
    double f[2];
    for (int side = 0; side < 2; side++) {
        const double d = side == 0 ? -dn : dn;
        double n[N];
        double total = 0.0;
        for (int j = 0; j < N; j++) {
            n[j] = x[j] + (j == i ? d : 0.0);
            total += n[j];
        }
        double y[N];
        for (int j = 0; j < N; j++) y[j] = n[j] / total;
        f[side] = total * ResidualA(P, R, y, TK, Vcm / total);
    }
    double y[N];
    for (int j = 0; j < N; j++) y[j] = x[j];
    const double Z = P(y, TK, Vcm) * Vcm / (R * TK);
    return (f[1] - f[0]) / (2.0 * dn) - std::log(Z);
}

}  // namespace ResidualTest

#endif
