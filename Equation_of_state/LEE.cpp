// The Lee-Kesler model's mixing rules (the mixture's pseudo-critical constants
// and acentric factor from the gases' critical constants), and the two-phase
// stretches of the simple and the reference fluid's isotherms, which tell
// whether a pair of their roots is a state of the mixture.
#include "Equation_of_state/LEE.h"

#include <algorithm>
#include <cmath>

#include "Equation_of_state/LEE_MODEL.h"
#include "Equation_of_state/REID.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace LeeKesler {

double Zc[10];
double Vcij[10][10], Tcij[10][10];
double TcMix, VcMix, ZcMix, wMix;

namespace {

// Critical constants by gas code, as the mixing rules last loaded them.
double Tc[10], Pc[10], Ac[10], Vc[10];

// Pseudo-critical constants and acentric factor of one composition.
struct PseudoCritical {
    double TcMix, VcMix, ZcMix, wMix;
};

// The gases' critical constants `now` (the ten critical temperatures, then
// pressures, then acentric factors by gas code) stored, with each gas's
// critical compressibility factor Zc = 0.2905 - 0.085 w and volume
// Vc = Zc R Tc/Pc, and the pair constants of the mixing rules:
// Vc_ij = ((Vc_i^(1/3) + Vc_j^(1/3))/2)^3 and Tc_ij = sqrt(Tc_i Tc_j).
void PairConstants(const double* now) {
    for (int i = 0; i < 10; i++) {
        Tc[i] = now[i];
        Pc[i] = now[10 + i];
        Ac[i] = now[20 + i];
        Zc[i] = 0.2905 - 0.085 * Ac[i];
        Vc[i] = R * Zc[i] * Tc[i] / Pc[i];
    }
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            if (i == j) {
                Vcij[i][j] = Vc[i];
            } else {
                const double m = (std::pow(Vc[j], 1.0 / 3.0) + std::pow(Vc[i], 1.0 / 3.0)) / 2.0;
                Vcij[i][j] = m * m * m;
            }
            Tcij[i][j] = std::sqrt(Tc[i] * Tc[j]);
        }
}

// The mixture's constants from the pair constants for the fractions xgas:
// w = sum x_i w_i, Vc = sum x_i x_j Vc_ij, Tc = (sum x_i x_j Vc_ij Tc_ij)/Vc
// and Zc = 0.2905 - 0.085 w.
void FormPseudoCritical(const double* xgas, PseudoCritical& p) {
    p.wMix = 0.0;
    p.VcMix = 0.0;
    p.TcMix = 0.0;
    for (int i = 0; i < 10; i++) {
        p.wMix += xgas[i] * Ac[i];
        for (int j = 0; j < 10; j++) {
            p.VcMix += xgas[i] * xgas[j] * Vcij[i][j];
            p.TcMix += xgas[i] * xgas[j] * Vcij[i][j] * Tcij[i][j];
        }
    }
    // A composition without any gas has no critical point: its
    // pseudo-critical temperature stays 0, which every user treats as the
    // ideal gas.
    p.TcMix = p.VcMix > 0.0 ? p.TcMix / p.VcMix : 0.0;
    p.ZcMix = 0.2905 - 0.085 * p.wMix;
}

}  // namespace

void Mixture(const double* xgas) {
    Reid_Constants();
    static Kept<bool, 30, 1> paired;
    static Kept<PseudoCritical, 40> kept;

    double now[30];
    for (int i = 0; i < 10; i++) {
        now[i] = Ten_Gases[i]->Tcrit;
        now[10 + i] = Ten_Gases[i]->Pcrit;
        now[20 + i] = Ten_Gases[i]->Acentric;
    }
    paired.Get(now, [&](bool&) { PairConstants(now); });
    // The composition first: the constants rarely change, so another
    // composition is told at the first comparisons.
    double key[40];
    std::copy(xgas, xgas + 10, key);
    std::copy(now, now + 30, key + 10);
    const PseudoCritical& mix = kept.Get(key, [&](PseudoCritical& p) { FormPseudoCritical(xgas, p); });
    TcMix = mix.TcMix;
    VcMix = mix.VcMix;
    ZcMix = mix.ZcMix;
    wMix = mix.wMix;
}

namespace {

Loop FluidLoop(int y, double TK) {
    Loop loop;
    const double lowest = LowestVolume(y);
    const double highest = 1e3 * VcMix / ZcMix;      // a reduced volume of 1000
    const int n = 240;                                 // 40 points per decade of reduced volume
    const double ratio = std::pow(highest / lowest, 1.0 / n);
    auto at = [&](int i) { return lowest * std::pow(ratio, i); };
    // The steepest rise is told by V^2 dP/dV, which tends to -R T at large
    // volumes (dP/dV itself tends to 0 from below there, and would put the
    // steepest point of a falling isotherm at the largest volume).
    auto bracket = [&](double V) { return FluidSlope(y, TK, V) * V * V; };
    int first = -1, last = -1, best = 0;
    double bestSlope = -HUGE_VAL;
    for (int i = 0; i <= n; i++) {
        const double s = bracket(at(i));
        if (s > 0.0) {
            if (first < 0) first = i;
            last = i;
        }
        if (s > bestSlope) {
            bestSlope = s;
            best = i;
        }
    }
    // Each spinodal by bisection on the sign of the slope between a volume
    // where the isotherm rises and one where it falls.
    auto spinodal = [&](double rising, double falling) {
        for (int it = 0; it < 200; it++) {
            const double mid = 0.5 * (rising + falling);
            if (mid == rising || mid == falling) break;
            (FluidSlope(y, TK, mid) > 0.0 ? rising : falling) = mid;
        }
        return rising;
    };
    if (first < 0) {
        // Close to the critical temperature the rising stretch may lie between
        // two points of the scan: the steepest point by golden section.
        double a = at(best > 0 ? best - 1 : 0), c = at(best < n ? best + 1 : n);
        const double golden = 0.5 * (std::sqrt(5.0) - 1.0);
        for (int it = 0; it < 100 && c - a > 1e-15 * c; it++) {
            const double x1 = c - golden * (c - a), x2 = a + golden * (c - a);
            if (bracket(x1) > bracket(x2)) c = x2; else a = x1;
        }
        const double top = 0.5 * (a + c);
        if (!(FluidSlope(y, TK, top) > 0.0)) return loop;
        loop.Vl = spinodal(top, at(best > 0 ? best - 1 : 0));
        loop.Vv = spinodal(top, at(best < n ? best + 1 : n));
    } else {
        loop.Vl = first > 0 ? spinodal(at(first), at(first - 1)) : at(0);
        loop.Vv = last < n ? spinodal(at(last), at(last + 1)) : at(n);
    }
    loop.exists = true;
    loop.Pl = FluidPressure(y, TK, loop.Vl);
    loop.Pv = FluidPressure(y, TK, loop.Vv);
    return loop;
}

}  // namespace

const Loop& LoopOf(int y, double TK) {
    static Kept<Loop, 4> kept[2];
    const double key[4] = {TcMix, VcMix, ZcMix, TK};
    return kept[y].Get(key, [&](Loop& loop) { loop = FluidLoop(y, TK); });
}

Pairing Pair(double TK, double PMPa, double V0, double Vr) {
    enum Branch { any, liquid, vapour, rising };
    Branch branch[2];
    bool alone[2];   // no root of the other kind at PMPa
    const double V[2] = {V0, Vr};
    for (int y = 0; y < 2; y++) {
        const Loop& loop = LoopOf(y, TK);
        alone[y] = true;
        if (!loop.exists) {
            branch[y] = any;
        } else if (V[y] < loop.Vl) {
            branch[y] = liquid;
            alone[y] = !(PMPa < loop.Pv);
        } else if (V[y] > loop.Vv) {
            branch[y] = vapour;
            alone[y] = !(PMPa > loop.Pl);
        } else {
            branch[y] = rising;
        }
    }
    if (branch[0] == rising && branch[1] == rising) return Pairing::loop;
    if (branch[0] == rising || branch[1] == rising) return Pairing::mixed;
    if (branch[0] == any || branch[1] == any || branch[0] == branch[1]) return Pairing::state;
    return alone[0] && alone[1] ? Pairing::state : Pairing::mixed;
}

}  // namespace LeeKesler
