// The Lee-Kesler model's fugacity coefficients: those of the simple and the
// reference fluid at their own volumes, from the residual Helmholtz energy
// with the exact composition derivatives of the mixing rules, interpolated by
// the mixture's acentric factor and stored in the gas records.
#include "Equation_of_state/LEE.h"

#include <cmath>

#include "Equation_of_state/LEE_MODEL.h"
#include "Globals/NUMDEF.h"

namespace LeeKesler {
namespace {

// Logarithms of the fugacity coefficients by fluid (0 simple, 1 reference)
// and gas code.
double lnphi[2][10];

// Composition derivatives of the mixing rules for the mixture formed last
// from the fractions xgas, by gas code: of the pseudo-critical temperature Tc
// and of Qm = R Tc/Pc = Vc/Zc (n times d/dn_i at constant amounts of the
// others). They depend on the composition alone and serve both fluids.
struct Derivatives {
    double dTcdn[10], dQmdn[10];
};

Derivatives DerivativesOf(const double* xgas) {
    Derivatives k = {};
    if (!(VcMix > 0.0 && ZcMix != 0.0)) return k;   // no gas: Coefficients takes the ideal gas
    for (int i = 0; i < 10; i++) {
        double dVcdn = 0.0, dT0dn = 0.0;
        for (int j = 0; j < 10; j++) {
            dVcdn += 2.0 * xgas[j] * Vcij[i][j];
            dT0dn += 2.0 * xgas[j] * Vcij[i][j] * Tcij[i][j];
        }
        k.dTcdn[i] = (dT0dn - TcMix * dVcdn) / VcMix;
        k.dQmdn[i] = dVcdn / ZcMix - VcMix * Zc[i] / (ZcMix * ZcMix);
    }
    return k;
}

// Logarithms of the fugacity coefficients of the ten gases in fluid y at TK
// and PMPa, where Vy is that fluid's own volume, for the mixture formed last
// (with its composition derivatives k). Derived from the residual Helmholtz
// energy with the exact composition derivatives of the mixing rules. All zero
// when the state is not valid.
void Coefficients(int y, const Derivatives& k, double TK, double PMPa, double Vy) {
    double Z = 0.0;
    if (TK > 0.0) Z = PMPa * Vy / (R * TK);
    const bool valid = (y == 0 || y == 1) && VcMix > 0.0 && TcMix > 0.0 &&
                       Vy > 1.0 && std::isfinite(Vy) && TK > 0.0 && Z > 0.0;
    if (!valid) {
        if (y == 0 || y == 1)
            for (int i = 0; i < 10; i++) lnphi[y][i] = 0.0;
        return;
    }

    const double T = TK, V = Vy;
    const double Tcm = TcMix, Vcx = VcMix, Zcm = ZcMix;  // pseudo-critical constants
    const double b0 = b[y][0], b1 = b[y][1], b2 = b[y][2], b3 = b[y][3];
    const double c0 = c[y][0], c1 = c[y][1], c2 = c[y][2];
    const double d0 = d[y][0], d1 = d[y][1];
    const double T2 = T * T, T3 = T2 * T;
    const double Tc2 = Tcm * Tcm, Tc3 = Tc2 * Tcm;

    const double Qm = Vcx / Zcm;
    const double Qm2 = Qm * Qm, Qm4 = Qm2 * Qm2, Qm5 = Qm4 * Qm;
    const double B = b0 + b1 * Tcm / T + b2 * Tc2 / T2 + b3 * Tc3 / T3;
    const double C = c0 + c1 * Tcm / T + c2 * Tc3 / T3;
    const double D = d0 + d1 * Tcm / T;
    const double g = -gamma[y] * Qm2;
    const double quot = g / (V * V);  // -gamma/Vr^2
    // The exponential and log Z are the same for every gas: formed once.
    const bool inRange = std::fabs(quot) < 227.0;
    const double e = inRange ? std::exp(quot) : 0.0;
    const double lnZ = inRange ? std::log(Z) : 0.0;

    for (int i = 0; i < 10; i++) {
        lnphi[y][i] = 0.0;
        const double dTcdn = k.dTcdn[i], dQmdn = k.dQmdn[i];

        const double dBdn = (b1 / T + 2.0 * b2 * Tcm / T2 + 3.0 * b3 * Tc2 / T3) * dTcdn;
        const double dCdn = (c1 / T + 3.0 * c2 * Tc2 / T3) * dTcdn;
        const double dDdn = d1 * dTcdn / T;

        const double dQBdn = Qm * dBdn + B * dQmdn;
        const double dQCdn = Qm2 * dCdn + 2.0 * C * Qm * dQmdn;
        const double dQDdn = Qm5 * dDdn + 5.0 * D * Qm4 * dQmdn;

        const double a1 = (c4[y] * beta[y] / T3) * (2.0 * Tc3 * Qm * dQmdn + 3.0 * Qm2 * Tc2 * dTcdn) +
                          c4[y] * beta[y] * Qm2 * Tc3 / T3;
        const double a2 = (c4[y] * gamma[y] * Qm2 / T3) *
                              (2.0 * (2.0 - beta[y]) * Tc3 * Qm * dQmdn + 3.0 * Qm2 * Tc2 * dTcdn) +
                          c4[y] * gamma[y] * Qm4 * Tc3 / T3;
        const double a3 = (c4[y] * gamma[y] * Qm2 / T3) * (-2.0 * gamma[y] * Qm2 * Qm * Tc3 * dQmdn);

        if (!inRange) continue;

        const double V2 = V * V, V5 = V2 * V2 * V;
        const double IntB = (B * Qm + dQBdn) / V;
        const double IntC = (C * Qm2 + dQCdn) / (2.0 * V2);
        const double IntD = (D * Qm5 + dQDdn) / (5.0 * V5);
        const double IntE = -(1.0 - e) * a1 / (2.0 * g) + (1.0 - e * (1.0 - quot)) * a2 / (2.0 * g * g) -
                            (1.0 - e * (1.0 - quot + quot * quot / 2.0)) * a3 / (g * g * g);
        lnphi[y][i] = IntB + IntC + IntD + IntE - lnZ;
    }
}

// How far the reference fluid at Vref is from the pressure PMPa, as the
// difference of its compressibility factor from P V/(R T); a volume that is no
// usable state of the reference fluid counts as far off.
double ReferenceMisfit(double Vref, double TK, double PMPa) {
    if (!(Vref > 1.0 && std::isfinite(Vref))) return HUGE_VAL;
    return std::fabs(Compressibility(1, TK, Vref) - PMPa * Vref / (R * TK));
}

// Interpolated fugacity coefficients for the mixture formed last, written to
// slot `phase`. The simple fluid's share is weighted 1 - w/wRef, the reference
// fluid's w/wRef.
void StoreCoefficients(int phase, const double* ygas, double PMPa) {
    const double weight = wMix / wRef;
    for (int i = 0; i < 10; i++) {
        const double ln = weight * lnphi[1][i] + (1.0 - weight) * lnphi[0][i];
        double coef = std::exp(ln);
        // A logarithm beyond the range of doubles (only from a volume far off
        // the mixture's) would store an infinite coefficient: keep the ideal gas.
        if (!std::isfinite(coef)) coef = 1.0;
        Gas_Coefficients(i, phase, coef);
        Gas_Fugacities(i, phase, coef * ygas[i] * PMPa);
    }
}

}  // namespace
}  // namespace LeeKesler

using namespace LeeKesler;

void Fugacity_Lee(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    Fugacity_Lee_Started(phase, xgas, TK, PMPa, Vcm, Lee_Fugacity_Start{});
}

void Fugacity_Lee_Started(int phase, double* xgas, double TK, double PMPa, double Vcm, const Lee_Fugacity_Start& start) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0 && PMPa > 0.0 && Vcm > 1.0)) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }

    // The simple fluid's volume, searched from a Redlich-Kwong root on the
    // side of the phase (unless Volume_Lee_Started searched it already).
    Mixture(ygas);
    double Vsimple = StartFor(start, phase, ygas, TK, PMPa)
                         ? start.volume
                         : Seperate_Volume(0, SimpleStart(phase, ygas, TK, PMPa), TK, PMPa);

    if (wMix == 0.0) {
        // The reference fluid's weight vanishes and its volume, which the
        // interpolation would derive by dividing by w, is not defined: the
        // simple fluid alone gives the coefficients, the limit w -> 0.
        Coefficients(0, DerivativesOf(ygas), TK, PMPa, Vsimple);
        for (int i = 0; i < 10; i++) lnphi[1][i] = 0.0;
    } else {
        // The reference-fluid volume that the interpolation turns into Vcm.
        // It belongs to the state only when the simple fluid's volume lies on
        // the same branch as the mixture's; a Redlich-Kwong start can lead the
        // simple fluid to another root (a liquid's start to the unstable middle
        // root, say), and the derived volume is then no root of the reference
        // fluid at all. The simple fluid is then searched again from the
        // mixture's own volume, and the pair that fits better is kept.
        double Vref = Vsimple + (wRef / wMix) * (Vcm - Vsimple);
        double misfit = ReferenceMisfit(Vref, TK, PMPa);
        if (!(misfit <= 1e-6)) {
            const double Vagain = Seperate_Volume(0, Vcm, TK, PMPa);
            const double Vrefagain = Vagain + (wRef / wMix) * (Vcm - Vagain);
            if (ReferenceMisfit(Vrefagain, TK, PMPa) < misfit) {
                Vsimple = Vagain;
                Vref = Vrefagain;
            }
        }
        const Derivatives k = DerivativesOf(ygas);
        Coefficients(0, k, TK, PMPa, Vsimple);
        Coefficients(1, k, TK, PMPa, Vref);
    }
    StoreCoefficients(phase, ygas, PMPa);
}
