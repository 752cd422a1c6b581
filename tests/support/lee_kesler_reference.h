// The Lee-Kesler correlation written out independently of the model source,
// from the constants of Lee and Kesler (1975, Table 1) and the critical
// constants of Reid et al. (1977), for the tests of the model: the
// compressibility factor of each reference fluid, the pressure and volume of
// each at the mixture's pseudo-critical constants, and the mixture volume
// interpolated between them by the acentric factor.
#ifndef ROZIZI_TESTS_SUPPORT_LEE_KESLER_REFERENCE_H
#define ROZIZI_TESTS_SUPPORT_LEE_KESLER_REFERENCE_H

#include <cmath>

#include "tests/support/mixture_models.h"

namespace LeeKeslerTest {

using MixtureTest::Composition;
using MixtureTest::R;

using namespace MixtureTest;

// The published correlation, written out here from the constants of Lee and
// Kesler (1975, Table 1) independently of the model source: compressibility
// factor of fluid y (0 simple, 1 reference) at reduced temperature and volume.
inline const double wR = 0.3978;
inline double ZRef(int y, double Tr, double Vr)
{
    const double b1[2] = {0.1181193, 0.2026579}, b2[2] = {0.265728, 0.331511};
    const double b3[2] = {0.154790, 0.027655}, b4[2] = {0.030323, 0.203488};
    const double c1[2] = {0.0236744, 0.0313385}, c2[2] = {0.0186984, 0.0503618};
    const double c3[2] = {0.0, 0.016901}, c4[2] = {0.042724, 0.041577};
    const double d1[2] = {0.155488e-4, 0.48736e-4}, d2[2] = {0.623689e-4, 0.0740336e-4};
    const double beta[2] = {0.65392, 1.226}, gamma[2] = {0.060167, 0.03754};
    const double B = b1[y] - b2[y] / Tr - b3[y] / (Tr * Tr) - b4[y] / (Tr * Tr * Tr);
    const double C = c1[y] - c2[y] / Tr + c3[y] / (Tr * Tr * Tr);
    const double D = d1[y] + d2[y] / Tr;
    const double g = gamma[y] / (Vr * Vr);
    return 1.0 + B / Vr + C / (Vr * Vr) + D / std::pow(Vr, 5) +
           c4[y] / (Tr * Tr * Tr * Vr * Vr) * (beta[y] + g) * std::exp(-g);
}

// Critical constants of Reid_Constants for the gases used below.
struct Critical { double Tc, Pc, w; };
inline const Critical reid[10] = {{647.3, 22.05, 0.344}, {304.2, 7.38, 0.225}, {190.6, 4.6, 0.008},
                           {126.2, 3.37, 0.04},   {305.4, 4.88, 0.098}, {373.2, 8.94, 0.1},
                           {405.6, 11.28, 0.25},  {33.2, 1.3, -0.22},   {154.6, 5.05, 0.021},
                           {132.9, 3.5, 0.049}};

// Pressure (MPa) of fluid y for the mole numbers n at TK and molar volume V,
// with the Lee-Kesler mixing rules for the pseudo-critical constants.
inline double FluidPressure(int y, const double* n, double TK, double V)
{
    double total = 0.0;
    for (int i = 0; i < 10; i++) total += n[i];
    double x[10], Vc[10], w = 0.0, Vcm = 0.0, T0 = 0.0;
    for (int i = 0; i < 10; i++) {
        x[i] = n[i] / total;
        Vc[i] = R * (0.2905 - 0.085 * reid[i].w) * reid[i].Tc / reid[i].Pc;
        w += x[i] * reid[i].w;
    }
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            const double vij = std::pow((std::cbrt(Vc[i]) + std::cbrt(Vc[j])) / 2.0, 3);
            Vcm += x[i] * x[j] * vij;
            T0 += x[i] * x[j] * vij * std::sqrt(reid[i].Tc * reid[j].Tc);
        }
    const double Tcm = T0 / Vcm, Zcm = 0.2905 - 0.085 * w;
    return ZRef(y, TK / Tcm, V * Zcm / Vcm) * R * TK / V;
}

inline double AcentricOf(const Composition& x)
{
    double s = 0.0, w = 0.0;
    for (double xi : x) s += xi;
    for (int i = 0; i < 10; i++) w += x[i] / s * reid[i].w;
    return w;
}

// Volume of fluid y at TK and PMPa by bisection, for states with one root, or
// for the root on the branch between `low` and `high` (cm3/mol) where the
// pressure falls throughout.
inline double FluidVolume(int y, Composition x, double TK, double PMPa, double low = 5.0, double high = 1e5)
{
    for (int it = 0; it < 200; it++) {
        const double mid = std::sqrt(low * high);
        if (FluidPressure(y, x.data(), TK, mid) > PMPa) low = mid; else high = mid;
    }
    return 0.5 * (low + high);
}

// Mixture volume of the independent correlation at TK and PMPa, from the
// simple fluid's root between lo0 and hi0 and the reference fluid's between
// loR and hiR (cm3/mol).
inline double MixtureVolumeOf(const Composition& x, double TK, double PMPa, double lo0, double hi0, double loR, double hiR)
{
    const double V0 = FluidVolume(0, x, TK, PMPa, lo0, hi0), Vr = FluidVolume(1, x, TK, PMPa, loR, hiR);
    return V0 + AcentricOf(x) / wR * (Vr - V0);
}

// Pressure at which that mixture volume is V, by bisection between Plo and Phi.
inline double MixturePressureOf(const Composition& x, double TK, double V, double Plo, double Phi,
                                double lo0 = 5.0, double hi0 = 1e5, double loR = 5.0, double hiR = 1e5)
{
    const bool rising = MixtureVolumeOf(x, TK, Plo, lo0, hi0, loR, hiR) < V;
    for (int it = 0; it < 50; it++) {
        const double P = 0.5 * (Plo + Phi);
        ((MixtureVolumeOf(x, TK, P, lo0, hi0, loR, hiR) < V) == rising ? Plo : Phi) = P;
    }
    return 0.5 * (Plo + Phi);
}

}  // namespace LeeKeslerTest

#endif
