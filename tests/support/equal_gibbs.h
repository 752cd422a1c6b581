// Test support: the saturation pressure of a pure-fluid equation of state by
// equal Gibbs energies, G = A + P V, from its pressure and Helmholtz energy
// alone, with both phase volumes from a scan of the isotherm from its ends.
// Independent of the models' fugacity functions, of the pure-fluid frame's root
// search and of the equilibrium engine.
#ifndef ROZIZI_TESTS_SUPPORT_EQUAL_GIBBS_H
#define ROZIZI_TESTS_SUPPORT_EQUAL_GIBBS_H

using StateFunction = double (*)(double TK, double Vcm);

// The first volume where pressure(T, V) crosses P, scanning from `from` towards
// `to` in steps of half a percent, then bisected; 0.0 where there is none.
inline double IsothermRoot(StateFunction pressure, double T, double P, double from, double to)
{
    const double ratio = to > from ? 1.005 : 1.0 / 1.005;
    double a = from, fa = pressure(T, a) - P;
    double b = a * ratio;
    for (int step = 0; step < 10000 && (to > from ? b < to : b > to); ++step, b *= ratio) {
        const double fb = pressure(T, b) - P;
        if ((fa < 0.0) != (fb < 0.0)) {
            for (int i = 0; i < 100; ++i) {
                const double m = 0.5 * (a + b), fm = pressure(T, m) - P;
                if ((fa < 0.0) == (fm < 0.0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            return 0.5 * (a + b);
        }
        a = b;
        fa = fb;
    }
    return 0.0;
}

// The liquid: the first root from `liquidFrom` up to `liquidTo`; the vapour: the
// first root from 100 R T / P (R in J/(mol K)) down to `vapourTo`.
struct Isotherm {
    StateFunction pressure, helmholtz;
    double R, liquidFrom, liquidTo, vapourTo;

    double Liquid(double T, double P) const { return IsothermRoot(pressure, T, P, liquidFrom, liquidTo); }
    double Vapour(double T, double P) const
    {
        return IsothermRoot(pressure, T, P, 100.0 * R * T / P, vapourTo);
    }
    // The pressure of equal Gibbs energies of the two, bisected within [lo, hi],
    // where both phases must exist.
    double EqualGibbsPressure(double T, double lo, double hi) const
    {
        auto dG = [&](double P) {
            const double VL = Liquid(T, P), VV = Vapour(T, P);
            return helmholtz(T, VL) + P * VL - helmholtz(T, VV) - P * VV;
        };
        double flo = dG(lo);
        for (int i = 0; i < 60; ++i) {
            const double m = 0.5 * (lo + hi), fm = dG(m);
            if ((fm < 0.0) == (flo < 0.0)) {
                lo = m;
                flo = fm;
            } else {
                hi = m;
            }
        }
        return 0.5 * (lo + hi);
    }
};

#endif
