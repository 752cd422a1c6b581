#include "Equation_of_state/LEE.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Equation_of_state/REDLICH.h"
#include "Equation_of_state/REID.h"
#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;      // MPa cm3/(mol K)
const double wRef = 0.3978;    // acentric factor of the reference fluid n-octane

// Constants of the simple fluid (row 0) and of the reference fluid (row 1),
// Lee and Kesler (1975), with the minus signs of the correlation stored in the
// values: B = b0 + b1/Tr + b2/Tr^2 + b3/Tr^3, C = c0 + c1/Tr + c2/Tr^3,
// D = d0 + d1/Tr.
const double b[2][4] = {{0.1181193, -0.265728, -0.154790, -0.030323},
                        {0.2026579, -0.331511, -0.027655, -0.203488}};
const double c[2][3] = {{0.0236744, -0.0186984, 0.0},
                        {0.0313385, -0.0503618, 0.016901}};
const double d[2][2] = {{0.0000155488, 0.0000623689},
                        {0.000048736, 7.40336e-6}};
const double c4[2] = {0.042724, 0.041577};
const double beta[2] = {0.65392, 1.226};
const double gamma[2] = {0.060167, 0.03754};

// Critical constants by gas code, as the mixing rules last loaded them.
double Tc[10], Pc[10], Ac[10], Zc[10], Vc[10];
// Pair critical volumes of the mixing rules (cm3/mol), and the geometric
// means sqrt(Tc_i Tc_j) of the critical temperatures.
double Vcij[10][10], Tcij[10][10];
// Pseudo-critical constants and acentric factor of the mixture.
double TcMix, VcMix, ZcMix, wMix;
// Logarithms of the fugacity coefficients by fluid (0 simple, 1 reference)
// and gas code.
double lnphi[2][10];

// Pseudo-critical constants and acentric factor of one composition.
struct PseudoCritical {
    double TcMix, VcMix, ZcMix, wMix;
};

// Lee-Kesler mixing rules for the fractions as given. The parameters depend on
// the composition alone, so each public function forms them once and the
// searches below read them. The critical constants are reloaded at every
// call; the pair volumes are rebuilt only when those constants change, and
// the mixture's constants of the last few compositions are kept (the
// equilibrium engine alternates between a liquid's and a vapour's), so that a
// composition met again gets the very values formed the first time.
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
    paired.Get(now, [&](bool&) {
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
    });
    // The composition first: the constants rarely change, so another
    // composition is told at the first comparisons.
    double key[40];
    std::copy(xgas, xgas + 10, key);
    std::copy(now, now + 30, key + 10);
    const PseudoCritical& mix = kept.Get(key, [&](PseudoCritical& p) {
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
        // pseudo-critical temperature stays 0, which every user below treats
        // as the ideal gas.
        p.TcMix = p.VcMix > 0.0 ? p.TcMix / p.VcMix : 0.0;
        p.ZcMix = 0.2905 - 0.085 * p.wMix;
    });
    TcMix = mix.TcMix;
    VcMix = mix.VcMix;
    ZcMix = mix.ZcMix;
    wMix = mix.wMix;
}

// Coefficients of fluid y at the reduced temperature Tr:
// B = b0 + b1/Tr + b2/Tr^2 + b3/Tr^3, C = c0 + c1/Tr + c2/Tr^3, D = d0 + d1/Tr,
// with Tr^3 beside them for the exponential term.
struct Virial {
    double B, C, D, Tr3;
};

// The coefficients at the last reduced temperature of each fluid: a search
// evaluates one isotherm many times, and they are formed from Tr alone.
const Virial& VirialAt(int y, double Tr) {
    static Kept<Virial, 1, 1> kept[2];
    const double key[1] = {Tr};
    return kept[y].Get(key, [&](Virial& v) {
        v = {b[y][0] + b[y][1] / Tr + b[y][2] / (Tr * Tr) + b[y][3] / (Tr * Tr * Tr),
             c[y][0] + c[y][1] / Tr + c[y][2] / (Tr * Tr * Tr),
             d[y][0] + d[y][1] / Tr,
             Tr * Tr * Tr};
    });
}

// Compressibility factor of fluid y (0 simple, 1 reference) at TK and Vcm for
// the mixture formed last. 1.0 (the ideal gas) when the reduced temperature or
// volume is not positive or the exponent gamma/Vr^2 reaches 227. When `scale`
// is given it receives the sum of the magnitudes of the terms of Z, the size
// that sets the rounding error of Z; when `slope` is given, Vr dZ/dVr - Z
// (as in FluidSlope, with the same exponential as Z).
double Compressibility(int y, double TK, double Vcm, double* scale = nullptr, double* slope = nullptr) {
    if (scale) *scale = 1.0;
    if (slope) *slope = -1.0;
    if (y != 0 && y != 1) return 1.0;
    if (!(VcMix > 0.0)) return 1.0;
    const double Tr = TK / TcMix;
    const double Vr = Vcm * ZcMix / VcMix;  // V Pc/(R Tc) of the mixture
    const double Vr2 = Vr * Vr;
    const double quot = -gamma[y] / Vr2;
    if (!(Tr > 0.0 && Vr > 0.0 && std::fabs(quot) < 227.0)) return 1.0;

    const Virial& k = VirialAt(y, Tr);
    const double e = std::exp(quot);
    const double E = c4[y] * (beta[y] + gamma[y] / Vr2) * e;
    const double tB = k.B / Vr, tC = k.C / Vr2, tD = k.D / (Vr2 * Vr2 * Vr), tE = E / (k.Tr3 * Vr2);
    if (scale) *scale = 1.0 + std::fabs(tB) + std::fabs(tC) + std::fabs(tD) + std::fabs(tE);
    if (slope) {
        const double g = gamma[y], Vr4 = Vr2 * Vr2;
        *slope = -1.0 - 2.0 * tB - 3.0 * tC - 6.0 * tD +
                 c4[y] / k.Tr3 * (-3.0 * beta[y] / Vr2 + (2.0 * beta[y] - 5.0) * g / Vr4 + 2.0 * g * g / (Vr4 * Vr2)) * e;
    }
    return 1.0 + tB + tC + tD + tE;
}

// Slope dP/dV of the isotherm of fluid y at TK and its own volume Vcm, for the
// mixture formed last, in MPa per cm3/mol. With P = Z R T/V and Z explicit in
// the reduced volume, dP/dV = (R T/V^2)(Vr dZ/dVr - Z), where
//   Vr dZ/dVr - Z = -1 - 2B/Vr - 3C/Vr^2 - 6D/Vr^5
//                   + (c4/Tr^3)(-3 beta/Vr^2 + (2 beta - 5) gamma/Vr^4 + 2 gamma^2/Vr^6) exp(-gamma/Vr^2).
// The ideal gas's -R T/V^2 where Compressibility gives the ideal gas.
double FluidSlope(int y, double TK, double Vcm) {
    const double ideal = -R * TK / (Vcm * Vcm);
    if ((y != 0 && y != 1) || !(VcMix > 0.0)) return ideal;
    const double Tr = TK / TcMix;
    const double Vr = Vcm * ZcMix / VcMix;
    const double Vr2 = Vr * Vr, Vr4 = Vr2 * Vr2;
    const double quot = -gamma[y] / Vr2;
    if (!(Tr > 0.0 && Vr > 0.0 && std::fabs(quot) < 227.0)) return ideal;
    const Virial& k = VirialAt(y, Tr);
    const double g = gamma[y];
    const double E = c4[y] / k.Tr3 * (-3.0 * beta[y] / Vr2 + (2.0 * beta[y] - 5.0) * g / Vr4 + 2.0 * g * g / (Vr4 * Vr2)) *
                     std::exp(quot);
    const double bracket = -1.0 - 2.0 * k.B / Vr - 3.0 * k.C / Vr2 - 6.0 * k.D / (Vr4 * Vr) + E;
    return R * TK / (Vcm * Vcm) * bracket;
}

// Pressure (MPa) of fluid y at TK and its own volume Vcm.
double FluidPressure(int y, double TK, double Vcm) {
    return Compressibility(y, TK, Vcm) * R * TK / Vcm;
}

// The same pressure, and its slope dP/dV (MPa per cm3/mol) in `slope`.
double FluidPressure(int y, double TK, double Vcm, double& slope) {
    double bracket;
    const double P = Compressibility(y, TK, Vcm, nullptr, &bracket) * R * TK / Vcm;
    slope = R * TK / (Vcm * Vcm) * bracket;
    return P;
}

// The two-phase stretch of the isotherm of fluid y at TK (below the fluid's
// critical temperature): from the spinodal Vl on the liquid side, where the
// liquid branch ends at the pressure Pl, to the spinodal Vv on the vapour side,
// where the vapour branch ends at Pv. Volumes below Vl are the liquid branch,
// on which the pressure falls from infinity to Pl; volumes above Vv the vapour
// branch, from Pv to 0. Between them the isotherm rises (it may wiggle at very
// low temperatures), and no root there is a state.
struct Loop {
    bool exists = false;
    double Vl = 0.0, Vv = 0.0, Pl = 0.0, Pv = 0.0;
};

// The smallest volume (cm3/mol) at which fluid y's equation holds for the
// mixture formed last: below it gamma/Vr^2 reaches 227 and Compressibility
// gives the ideal gas.
double LowestVolume(int y) {
    return std::sqrt(gamma[y] / 227.0) * 1.000001 * VcMix / ZcMix;
}

Loop FluidLoop(int y, double TK) {
    Loop loop;
    const double lowest = LowestVolume(y);
    const double highest = 1e3 * VcMix / ZcMix;      // a reduced volume of 1000
    const int n = 240;                                 // 40 points per decade of reduced volume
    const double ratio = std::pow(highest / lowest, 1.0 / n);
    auto at = [&](int i) { return lowest * std::pow(ratio, i); };
    int first = -1, last = -1, best = 0;
    double bestSlope = -HUGE_VAL;
    for (int i = 0; i <= n; i++) {
        const double s = FluidSlope(y, TK, at(i));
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
            if (FluidSlope(y, TK, x1) > FluidSlope(y, TK, x2)) c = x2; else a = x1;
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

// What the volumes V0 of the simple and Vr of the reference fluid, both roots
// at the pressure PMPa, make of the mixture. A state: both on their liquid
// branches or both on their vapour branches; a liquid root of one fluid with a
// vapour root of the other only where neither fluid has a root of the other
// kind at PMPa (close to the critical point, at pressures between the two
// fluids' two-phase stretches). Both roots on the rising stretches: the
// mixture's own unstable loop. Anything else (a rising root with a falling
// one, or a liquid with a vapour where both fluids have both) mixes two
// phases and is nothing of the mixture.
enum class Pairing { state, loop, mixed };

// The two fluids' loops at TK for the mixture formed last, kept for the last
// few pseudo-critical constants and temperatures: a stable-root search tests
// many roots at one temperature, and the equilibrium engine alternates
// between the liquid's and the vapour's composition.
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

// Residual of the volume search of fluid y: Z(T, V) - P V/(R T). Within the
// rounding error of its terms the residual is returned as exactly 0, so that
// the search stops there: the volume is then as exact as the equation allows,
// and a search whose iterates circle among neighbouring doubles (with
// residuals of a few units in the last place) cannot run out of steps.
double VolumeResidual(int y, double Vcm, double TK, double PMPa) {
    double scale;
    const double Z = Compressibility(y, TK, Vcm, &scale);
    const double ideal = PMPa * Vcm / (R * TK);
    const double residual = Z - ideal;
    if (std::fabs(residual) <= 4.0 * DBL_EPSILON * (scale + std::fabs(ideal))) return 0.0;
    return residual;
}

// Molar volume of fluid y alone at TK and PMPa, for the mixture formed last,
// taken one residual at a time so that the searches of both fluids (and the
// fugacity's) run side by side: each step of a secant is a serial chain of
// divisions and an exponential, and independent chains overlap in the
// processor. Ten tries with brackets that move away from `first`: upwards on
// the vapour side (first > 150 cm3/mol), downwards on the liquid side, each a
// damped secant from (x1, 1.1 x1) that ends with its first try on a positive
// volume. Volume() is 0.0 when no try converges to a positive volume.
class FluidVolume {
public:
    FluidVolume(int y, double first, double TK, double PMPa) : y_(y), first_(first), TK_(TK), PMPa_(PMPa), x1_(first) {
        NextTry();
    }

    // The next volume whose residual the search needs; false once it has ended.
    bool Next(double& V) {
        for (;;) {
            switch (stage_) {
            case Stage::low:
                V = x1_;
                return true;
            case Stage::high:
                V = x2_;
                return true;
            case Stage::secant: {
                const double x = search_.Trial();
                if (!search_.Ended()) {
                    V = x;
                    return true;
                }
                EndTry();
                break;
            }
            case Stage::ended:
                return false;
            }
        }
    }

    // The residual at the volume that Next gave last.
    void Residual(double f) {
        switch (stage_) {
        case Stage::low:
            f1_ = f;
            stage_ = Stage::high;
            break;
        case Stage::high:
            search_ = Secant_Search(x1_, x2_, f1_, f, 1e-16, 3000);
            stage_ = Stage::secant;
            if (search_.Ended()) EndTry();
            break;
        case Stage::secant:
            search_.Residual(f);
            if (search_.Ended()) EndTry();
            break;
        case Stage::ended:
            break;
        }
    }

    // The residual of this fluid's search at V.
    double ResidualAt(double V) const { return VolumeResidual(y_, V, TK_, PMPa_); }

    double Volume() const { return volume_; }

    // Ends the search without a volume.
    void GiveUp() {
        stage_ = Stage::ended;
        volume_ = 0.0;
    }

    // Runs the search alone.
    double Run() {
        double V;
        while (Next(V)) Residual(ResidualAt(V));
        return volume_;
    }

private:
    enum class Stage { low, high, secant, ended };

    void NextTry() {
        tries_++;
        if (first_ > 150.0)
            x1_ = x1_ + 0.1 * first_;
        else
            x1_ = x1_ - 0.1 * first_;
        x2_ = 1.1 * x1_;
        stage_ = Stage::low;
    }

    void EndTry() {
        volume_ = search_.Root();
        if (volume_ > 0.0 || tries_ >= 10)
            stage_ = Stage::ended;
        else
            NextTry();
    }

    int y_;
    double first_, TK_, PMPa_;
    double x1_, x2_ = 0.0, f1_ = 0.0;
    int tries_ = 0;
    Stage stage_ = Stage::low;
    Secant_Search search_{0.0, 0.0, 0.0, 0.0, 0.0, 0};   // replaced at each try
    double volume_ = 0.0;
};

// Runs the searches side by side until all have ended: at each round every
// search still running asks for its next volume, and the residuals are
// evaluated together before any is handed back. The first two are the simple
// and the reference fluid of one mixture volume, which exists only where both
// have a volume above 1 cm3/mol: once either has ended without one, the other
// is given up (left without a volume). Where a fluid has no root at the
// pressure its ten tries take thousands of steps each, and the other fluid's
// search would run on beside them for nothing.
template <int N>
void SideBySide(FluidVolume (&searches)[N]) {
    for (;;) {
        double V[N], f[N];
        bool running[N], any = false;
        for (int i = 0; i < N; i++) running[i] = searches[i].Next(V[i]);
        for (int i = 0; i < 2; i++)
            if (!running[i] && !(searches[i].Volume() > 1.0) && running[1 - i]) {
                searches[1 - i].GiveUp();
                running[1 - i] = false;
            }
        for (int i = 0; i < N; i++) any = any || running[i];
        if (!any) return;
        for (int i = 0; i < N; i++)
            if (running[i]) f[i] = searches[i].ResidualAt(V[i]);
        for (int i = 0; i < N; i++)
            if (running[i]) searches[i].Residual(f[i]);
    }
}

double Seperate_Volume(int y, double first, double TK, double PMPa) {
    if (y != 0 && y != 1) return 0.0;
    return FluidVolume(y, first, TK, PMPa).Run();
}

// Start of the simple fluid's volume search of Fugacity_Lee at slot `phase`:
// a Redlich-Kwong root on the side of the phase.
double SimpleStart(int phase, double* ygas, double TK, double PMPa) {
    const int what = phase == 1 ? 2 : 0;
    const double V0 = Volume_Redlich(what, ygas, TK, PMPa);
    return V0 < 1.0 ? (phase == 1 ? 1000.0 : 20.0) : V0;
}

// Whether `start` holds the simple fluid's volume of Fugacity_Lee for this
// state (the fractions normalised).
bool StartFor(const Lee_Fugacity_Start& start, int phase, const double* ygas, double TK, double PMPa) {
    return start.known && start.phase == phase && std::memcmp(&start.TK, &TK, sizeof TK) == 0 &&
           std::memcmp(&start.PMPa, &PMPa, sizeof PMPa) == 0 && std::memcmp(start.xgas, ygas, sizeof start.xgas) == 0;
}

// Mixture volume at TK and PMPa for the mixture formed last: the simple- and
// reference-fluid volumes at the same state, interpolated by the acentric
// factor (at fixed T and P, Z = Z0 + (w/wRef)(Zr - Z0)). When `fluids` is
// given it receives the simple and the reference fluid's volumes. When
// `start` is given, the simple fluid's search of Fugacity_Lee at slot
// start->phase runs beside the two and its volume is kept there.
double MixtureVolume(double first, double* ygas, double TK, double PMPa, double* fluids = nullptr,
                     Lee_Fugacity_Start* start = nullptr) {
    if (fluids) fluids[0] = fluids[1] = 0.0;
    // Both fluids' volumes are searched at PMPa: a pressure that is not
    // positive has no gas-like state and is not searched.
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double Vsimple, Vref;
    if (start) {
        FluidVolume searches[3] = {{0, first, TK, PMPa}, {1, first, TK, PMPa},
                                   {0, SimpleStart(start->phase, ygas, TK, PMPa), TK, PMPa}};
        SideBySide(searches);
        Vsimple = searches[0].Volume();
        Vref = searches[1].Volume();
        start->known = true;
        start->TK = TK;
        start->PMPa = PMPa;
        std::copy(ygas, ygas + 10, start->xgas);
        start->volume = searches[2].Volume();
    } else {
        FluidVolume searches[2] = {{0, first, TK, PMPa}, {1, first, TK, PMPa}};
        SideBySide(searches);
        Vsimple = searches[0].Volume();
        Vref = searches[1].Volume();
    }
    if (fluids) {
        fluids[0] = Vsimple;
        fluids[1] = Vref;
    }
    if (!(Vref > 1.0 && Vsimple > 1.0)) return 0.0;
    return Vsimple + wMix * (Vref - Vsimple) / wRef;
}

// Residual of the temperature search: the mixture volume searched from the
// target volume itself, minus the target volume.
double FT(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm) {
    return MixtureVolume(Vcm, xgas, TK, PMPa) - Vcm;
}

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

        if (!(std::fabs(quot) < 227.0)) continue;

        const double e = std::exp(quot);
        const double V2 = V * V, V5 = V2 * V2 * V;
        const double IntB = (B * Qm + dQBdn) / V;
        const double IntC = (C * Qm2 + dQCdn) / (2.0 * V2);
        const double IntD = (D * Qm5 + dQDdn) / (5.0 * V5);
        const double IntE = -(1.0 - e) * a1 / (2.0 * g) + (1.0 - e * (1.0 - quot)) * a2 / (2.0 * g * g) -
                            (1.0 - e * (1.0 - quot + quot * quot / 2.0)) * a3 / (g * g * g);
        lnphi[y][i] = IntB + IntC + IntD + IntE - std::log(Z);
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

// Bounds for the pressure of a fluid along its isotherm between the volumes
// Vmin and Vmax (PressureBound, from the fluid's BoundTerms at the
// temperature): `slope` bounds |dP/dV| and `curvature` |d2P/dV2| there,
// `error` the rounding error of FluidPressure (of its terms and of the
// reduced volume, with a wide margin). In the reduced volume v = V/Q
// (Q = Vc/Zc of the mixture) the pressure is
//   P = (R T/Q)(1/v + B/v^2 + C/v^3 + D/v^6 + (c4/Tr^3)(beta/v^3 + gamma/v^5) exp(-gamma/v^2)),
// and each of its derivatives a sum of powers of 1/v, each shrinking in
// magnitude as the volume grows, some of them times the exponential, which
// grows with it: the sum of the powers' magnitudes at Vmin, with (a bound
// of) the exponential at Vmax, bounds the derivative over the whole stretch,
// and the sum for dP/dV also the size of the terms that sets the rounding
// error.
struct Bound {
    double slope, curvature, error;
};

// What the bounds of fluid y at TK take from the temperature and the mixture
// formed last, formed once for a scan.
struct BoundTerms {
    double B, C, D;   // magnitudes of the coefficients
    double a;         // c4/Tr^3
    double g, bt;     // gamma and beta
    double Q, iQ;     // Vc/Zc of the mixture and its inverse, a little above
    double RT;
};

BoundTerms BoundTermsOf(int y, double TK) {
    const Virial& k = VirialAt(y, TK / TcMix);
    return {std::fabs(k.B), std::fabs(k.C), std::fabs(k.D), c4[y] / k.Tr3, gamma[y], beta[y],
            VcMix / ZcMix, ZcMix / VcMix * (1.0 + 1e-12), R * TK};
}

Bound PressureBound(const BoundTerms& f, double Vmin, double Vmax) {
    const double iV = (1.0 + 1e-12) / Vmin;      // 1/V at Vmin, a little above
    const double r = f.Q * iV * (1.0 + 1e-12);   // 1/v
    const double q = f.Q / Vmax * (1.0 - 1e-12); // 1/v at Vmax, a little below
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2, r5 = r4 * r, r6 = r4 * r2, r7 = r6 * r;
    const double g = f.g, bt = f.bt;
    // exp(-z) <= 1/(1 + z + z^2/2 + z^3/6 + z^4/24) for z >= 0.
    const double z = g * q * q;
    const double e = (1.0 + 1e-12) / (1.0 + z * (1.0 + z * (0.5 + z * (1.0 / 6.0 + z / 24.0))));
    const double a = f.a * e * (1.0 + 1e-12);
    // (R T/V^2) |Vr dZ/dVr - Z| and (R T/Q^3) |d2/dv2 of the bracket above|.
    const double first = 1.0 + 2.0 * f.B * r + 3.0 * f.C * r2 + 6.0 * f.D * r5 +
                         a * (3.0 * bt * r2 + std::fabs(2.0 * bt - 5.0) * g * r4 + 2.0 * g * g * r6);
    const double second = 2.0 * r3 + 6.0 * f.B * r4 + 12.0 * f.C * r5 + 42.0 * f.D * r4 * r4 +
                          a * (bt * (12.0 * r5 + 18.0 * g * r7 + 4.0 * g * g * r5 * r4) +
                               g * (30.0 * r7 + 26.0 * g * r5 * r4 + 4.0 * g * g * r7 * r4));
    return {f.RT * iV * iV * first * (1.0 + 1e-10), f.RT * f.iQ * f.iQ * f.iQ * second * (1.0 + 1e-10),
            1e-12 * f.RT * iV * first};
}

// The slope bracket of fluid y, f = (V^2/(R T)) dP/dV, as a function of the
// reduced density r = Q/V (Q = Vc/Zc of the mixture formed last), with `k`
// the coefficients of the temperature:
//   f(r) = -1 - 2B r - 3C r^2 - 6D r^5 + a u(r) exp(-gamma r^2),
//   u(r) = -3 beta r^2 + (2 beta - 5) gamma r^4 + 2 gamma^2 r^6,  a = c4/Tr^3 > 0.
// Its terms at one density, kept so that neighbouring stretches share them.
struct BracketEnd {
    double r, f, e, size;   // r, f(r), exp(-gamma r^2), the sum of the terms' magnitudes
    double term[3];         // -2B r, -3C r^2, -6D r^5
};

BracketEnd BracketAt(int y, const Virial& k, double r) {
    const double g = gamma[y], bt = beta[y], a = c4[y] / k.Tr3;
    const double s = r * r, r5 = s * s * r;
    BracketEnd p;
    p.r = r;
    p.e = std::exp(-g * s);
    p.term[0] = -2.0 * k.B * r;
    p.term[1] = -3.0 * k.C * s;
    p.term[2] = -6.0 * k.D * r5;
    const double u = a * (-3.0 * bt * s + (2.0 * bt - 5.0) * g * s * s + 2.0 * g * g * s * s * s);
    const double uSize = a * (3.0 * bt * s + std::fabs(2.0 * bt - 5.0) * g * s * s + 2.0 * g * g * s * s * s);
    p.f = -1.0 + p.term[0] + p.term[1] + p.term[2] + u * p.e;
    p.size = 1.0 + std::fabs(p.term[0]) + std::fabs(p.term[1]) + std::fabs(p.term[2]) + uSize * p.e;
    return p;
}

// An upper bound of f over the densities from p.r to q.r (> p.r), each known
// to a relative `slack` (besides the last bits). The smaller of two bounds: f
// lies below the larger of its two end values plus M (q.r - p.r)^2/8, where M
// bounds |f''| there (each power of r taken at q.r, the exponential at p.r),
// which is tight on short stretches; and below the sum of its terms each at
// the end where it is largest (the exponential's term as its polynomial's
// largest value times the exponential's largest, or, where that is negative,
// smallest value), which holds over long stretches where one term outweighs
// the others (the repulsion at high density). A margin covers the rounding of
// the terms and the slack.
double SlopeBracketBound(int y, const Virial& k, const BracketEnd& p, const BracketEnd& q, double slack) {
    const double g = gamma[y], bt = beta[y], a = c4[y] / k.Tr3;
    const double u2 = -3.0 * bt, u4 = (2.0 * bt - 5.0) * g, u6 = 2.0 * g * g;
    const double r1 = p.r, r = q.r, s1 = r1 * r1, s = r * r;
    const double eHigh = p.e * (1.0 + 1e-12 + 4.0 * g * s * slack), eLow = q.e * (1.0 - 1e-12 - 4.0 * g * s * slack);
    // |u|, |u'|, |u''| at q.r, with the factors of the exponential's derivatives.
    const double U0 = std::fabs(u2) * s + std::fabs(u4) * s * s + u6 * s * s * s;
    const double U1 = 2.0 * std::fabs(u2) * r + 4.0 * std::fabs(u4) * s * r + 6.0 * u6 * s * s * r;
    const double U2 = 2.0 * std::fabs(u2) + 12.0 * std::fabs(u4) * s + 30.0 * u6 * s * s;
    const double M = (6.0 * std::fabs(k.C) + 120.0 * std::fabs(k.D) * s * r +
                      a * eHigh * (U2 + 4.0 * g * r * U1 + (4.0 * g * g * s + 2.0 * g) * U0)) * (1.0 + 8.0 * slack);
    const double h = (r - r1) + 2.0 * slack * r;
    const double curved = std::max(p.f, q.f) + M * h * h / 8.0 * (1.0 + 1e-12);
    // Each power of r is monotone.
    double termwise = -1.0;
    for (int t = 0; t < 3; t++) termwise += std::max(p.term[t], q.term[t]);
    const double uTop = a * (std::max(u2 * s1, u2 * s) + std::max(u4 * s1 * s1, u4 * s * s) +
                             std::max(u6 * s1 * s1 * s1, u6 * s * s * s));
    termwise += uTop > 0.0 ? uTop * eHigh : uTop * eLow;
    return std::min(curved, termwise) + (1e-10 + 8.0 * slack) * std::max(p.size, q.size);
}

}  // namespace

double Volume_Lee(double first, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    Mixture(ygas);
    return MixtureVolume(first, ygas, TK, PMPa);
}

double Volume_Lee_Started(double first, double* xgas, double TK, double PMPa, int phase, Lee_Fugacity_Start& start) {
    start = Lee_Fugacity_Start{};
    start.phase = phase;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    Mixture(ygas);
    return MixtureVolume(first, ygas, TK, PMPa, nullptr, &start);
}

double Slope_Lee(double first, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    Mixture(ygas);
    double fluids[2];
    if (!(MixtureVolume(first, ygas, TK, PMPa, fluids) > 0.0)) return 0.0;
    // At fixed T the mixture's volume is V0(P) + (w/wRef)(Vr(P) - V0(P)): its
    // derivative by P interpolates those of the two fluids, each the inverse
    // of its isotherm's slope at its own volume.
    const double weight = wMix / wRef;
    const double dVdP = (1.0 - weight) / FluidSlope(0, TK, fluids[0]) + weight / FluidSlope(1, TK, fluids[1]);
    if (!(dVdP != 0.0) || !std::isfinite(dVdP)) return 0.0;
    const double slope = 1.0 / dVdP;
    // A falling isotherm of the mixture through a pair of roots that is no
    // state (one fluid's root on a rising stretch, or a liquid with a vapour
    // where both fluids have both) is no stable state either.
    if (slope < 0.0 && Pair(TK, PMPa, fluids[0], fluids[1]) != Pairing::state) return 0.0;
    return slope;
}

namespace {

// The pressures at which the mixture formed last has the volume Vcm at TK are
// those at which the simple fluid at V0 and the reference fluid at
// Vr = V0 + (Vcm - V0) wRef/w have the same pressure, for then
// V0 + (w/wRef)(Vr - V0) = Vcm: roots in the one unknown V0 of
//   g(V0) = P1(Vref(V0)) - P0(V0) = 0,
// an equation between the two explicit isotherms. The roots are bracketed by
// a scan of V0 over a geometric grid and each is bisected to the last bit;
// the volumes stay where both fluids' equations hold (above the volumes at
// which gamma/Vr^2 reaches 227). The steps, in order: the range of V0
// (the constructor), the scan for sign changes (Scan), which evaluates g only
// where its sign is in doubt (Provable, Monotone), then either the side of a
// start pressure that a single root certainly lies on (SideOf) or the
// bisected roots and the one that is the mixture's state (Pressure).
class RootScan {
public:
    RootScan(double TK, double Vcm);

    // Whether the range of V0 where both fluids' equations hold is empty.
    bool Empty() const { return !(lo_ < hi_); }

    // Brackets the roots of g (at most 16) in cells of the grid. Call once,
    // unless Empty().
    void Scan();

    // Where the scan found a single root in a cell where g rises: +1 where the
    // pressure there is certainly at least `first`, -1 where certainly below
    // it (and positive), 0 where neither is certain without the bisection.
    int SideOf(double first);

    // The pressure of the mixture: the root's, for one root; for several, a
    // state of the mixture (both fluids liquid or both vapour) first, else the
    // mixture's own unstable loop (both fluids between their spinodals), the
    // one nearest `first` where there are more. 0.0 where there is none or it
    // is not a positive finite pressure.
    double Pressure(double first);

private:
    // Bounds for g over the volumes V0 from u to w: `error` of its computed
    // value, `curvature` of |g''|, and `slopeError` of the slope that gs
    // computes at a point there (the rounding of each fluid's slope and of Vref).
    struct Stretch {
        bool valid;
        double error, curvature, slopeError;
    };
    // The two fluids' slope brackets at a scan volume x (the simple fluid at
    // x, the reference fluid at Vref(x)).
    struct Ends {
        BracketEnd simple, reference;
        double Vr;
    };
    // The scan cell of a root (between the scan points a and b of indexes
    // i - 1 and i, with g and the slope there), bisected once the scan is done.
    struct Cell {
        double a, b, ga, gb, sb;
        int i;
    };
    struct Root {
        double P, V0;
        Pairing pairing;
    };
    // g and its slope at a scan point evaluated ahead of the scan.
    struct Ahead {
        int i;
        double g, slope;
    };

    double Vref(double V0) const { return c0_ + m_ * V0; }
    double G(double V0) const { return FluidPressure(1, TK_, Vref(V0)) - FluidPressure(0, TK_, V0); }
    double GS(double V0, double& slope) const;
    double At(int i) const { return i == n_ ? hi_ : lo_ * std::pow(ratio_, i); }
    Stretch StretchOf(double u, double w) const;
    int Provable(int ie, double xe, double ge, double se);
    double Point(int i, double& slope);
    Ends EndsAt(double x) const;
    bool RisesBetween(double u, const Ends& eu, double w, const Ends& ew) const;
    bool Rises(double u, double w) const { return m_ < 0.0 && RisesBetween(u, EndsAt(u), w, EndsAt(w)); }
    int Monotone(int ie, double xe, double ge, double se);
    double Bisect(double a, double b, double ga, double gb, double sb) const;

    // The range of V0 and the line Vref(V0) = c0 + m V0.
    const double TK_;
    double m_, c0_, lo_, hi_;
    // The grid of the scan: n + 1 points from lo to hi at the ratio.
    int n_ = 0;
    double ratio_ = 0.0, lr_ = 0.0, am_ = 0.0;
    // What the bounds take from the temperature, once for the scan.
    BoundTerms terms_[2] = {};
    double RT_ = 0.0, Q_ = 0.0;
    const Virial* k0_ = nullptr;
    const Virial* k1_ = nullptr;
    // The scan's reach over proven stretches (Provable, Monotone).
    int reach_ = 8, stride_ = 32, idle_ = 0, patience_ = 1;
    // Points evaluated ahead of the scan, until the scan (at scanned_) takes them up.
    Ahead ahead_[16];
    int aheadCount_ = 0, scanned_ = 0;
    // The cells found by the scan and their roots.
    Cell cells_[16];
    Root roots_[16];
    int count_ = 0;
};

RootScan::RootScan(double TK, double Vcm) : TK_(TK) {
    const double weight = wMix / wRef;
    const double scale = VcMix / ZcMix;
    const double low0 = LowestVolume(0), lowR = LowestVolume(1);
    m_ = 1.0 - 1.0 / weight;     // dVr/dV0
    c0_ = Vcm / weight;          // Vr at V0 = 0
    lo_ = low0;
    hi_ = 1e6 * std::max(Vcm, scale);
    if (m_ < 0.0) hi_ = std::min(hi_, (lowR - c0_) / m_);
    else if (m_ > 0.0) lo_ = std::max(lo_, (lowR - c0_) / m_);
    if (Empty()) return;
    const int perDecade = 1000;
    n_ = std::max(1, static_cast<int>(perDecade * std::log10(hi_ / lo_)));
    ratio_ = std::pow(hi_ / lo_, 1.0 / n_);
    am_ = std::fabs(m_);
    terms_[0] = BoundTermsOf(0, TK);
    terms_[1] = BoundTermsOf(1, TK);
    lr_ = std::log(ratio_);
    RT_ = R * TK;
    Q_ = VcMix / ZcMix;
    k0_ = &VirialAt(0, TK / TcMix);
    k1_ = &VirialAt(1, TK / TcMix);
}

// g with its slope g' = m P1' - P0'.
double RootScan::GS(double V0, double& slope) const {
    double s1, s0;
    const double P1 = FluidPressure(1, TK_, Vref(V0), s1);
    const double P0 = FluidPressure(0, TK_, V0, s0);
    slope = m_ * s1 - s0;
    return P1 - P0;
}

RootScan::Stretch RootScan::StretchOf(double u, double w) const {
    const double spread = 1e-15 * (std::fabs(c0_) + am_ * w);   // rounding of Vref
    const double ru = Vref(u), rw = Vref(w);
    const double lowRef = std::min(ru, rw) - spread, highRef = std::max(ru, rw) + spread;
    if (!(lowRef > 0.0)) return Stretch{false, 0.0, 0.0, 0.0};
    const Bound b0 = PressureBound(terms_[0], u, w), b1 = PressureBound(terms_[1], lowRef, highRef);
    return Stretch{true, b0.error + b1.error + b1.slope * spread, b0.curvature + m_ * m_ * b1.curvature,
                   1e-11 * (b0.slope + am_ * b1.slope) + am_ * b1.curvature * spread};
}

// The scan evaluates g only where its sign is in doubt. From a point xe of
// the scan (index ie) with the value ge and the slope se, g keeps the side
// of ge, rounding included, along the volumes where its Taylor bound
//   |g(xe)| + |g'(xe)| t sign - (max |g''|) t^2/2
// stays above its rounding error: the next scan points up to there have
// the sign of ge, and no root lies among them. The number of such points,
// over a stretch twice as long as the last one found.
int RootScan::Provable(int ie, double xe, double ge, double se) {
    if (!(ge != 0.0) || !std::isfinite(ge) || ie >= n_) return 0;
    const int K = std::min(2 * reach_, n_ - ie);
    // Beyond scan point ie + K: exp(y) <= 1 + y + y^2 for y <= 1.
    const double y = K * lr_;
    const double X = K == n_ - ie ? hi_ : std::min(hi_, xe * (y <= 1.0 ? 1.0 + y * (1.0 + y) : std::exp(y)) * (1.0 + 1e-8));
    const Stretch st = StretchOf(xe, X);
    if (!st.valid) return 0;
    const double sign = ge > 0.0 ? 1.0 : -1.0;
    const double a1 = sign * se - st.slopeError;    // its rate of gain away from zero, at least
    const double a0 = std::fabs(ge) - 2.0 * st.error;  // what g may lose before its sign is in doubt
    if (!(a0 > 0.0) || !std::isfinite(a1)) return 0;
    // The positive root of a0 + a1 t - curvature t^2/2.
    double t;
    if (st.curvature > 0.0) t = (a1 + std::sqrt(a1 * a1 + 2.0 * st.curvature * a0)) / st.curvature;
    else t = a1 >= 0.0 ? HUGE_VAL : a0 / -a1;
    t *= 1.0 - 1e-6;
    if (!(t > 0.0)) return 0;
    // Scan point ie + k lies at xe ratio^k (to a few units of the last
    // place): within xe + t while k ln(ratio) <= ln(1 + u), u = t/xe, for
    // which k ln(ratio) <= u/(1 + u), less a margin, suffices.
    int k = K;
    if (t < X - xe) {
        const double u = t / xe;
        k = std::min(K, static_cast<int>(u / (1.0 + u) / lr_ * (1.0 - 1e-9)));
    }
    reach_ = std::max(1, k);
    return k;
}

// g and its slope at scan point i. Points evaluated ahead of the scan (by
// the reach over rising stretches, Monotone) are kept until the scan takes
// them up; those behind it are not needed again.
double RootScan::Point(int i, double& slope) {
    for (int e = 0; e < aheadCount_; e++)
        if (ahead_[e].i == i) {
            slope = ahead_[e].slope;
            return ahead_[e].g;
        }
    const double v = GS(At(i), slope);
    if (i > scanned_) {
        int e = 0;
        for (int f = 0; f < aheadCount_; f++)
            if (ahead_[f].i > scanned_) ahead_[e++] = ahead_[f];
        aheadCount_ = e;
        if (aheadCount_ < 16) ahead_[aheadCount_++] = {i, v, slope};
    }
    return v;
}

RootScan::Ends RootScan::EndsAt(double x) const {
    const double v = Vref(x);
    return Ends{BracketAt(0, *k0_, Q_ / x), BracketAt(1, *k1_, Q_ / v), v};
}

// Whether g certainly rises over the volumes V0 from u to w (only where
// dVr/dV0 = m < 0): its slope g' = -P0' + |m| (-P1') is bounded from below
// by the slope brackets of the two fluids over their stretches.
bool RootScan::RisesBetween(double u, const Ends& eu, double w, const Ends& ew) const {
    if (!(m_ < 0.0 && u < w)) return false;
    const double spread = 1e-15 * (std::fabs(c0_) + am_ * w);   // rounding of Vref
    const double lowRef = ew.Vr - spread, highRef = eu.Vr + spread;
    if (!(lowRef > 0.0)) return false;
    const double f0 = SlopeBracketBound(0, *k0_, ew.simple, eu.simple, 0.0);
    const double f1 = SlopeBracketBound(1, *k1_, eu.reference, ew.reference, spread / lowRef);
    // -P0' >= fall0, P1' <= rise1 (in MPa per cm3/mol).
    const double fall0 = f0 < 0.0 ? RT_ / (w * w) * -f0 : RT_ / (u * u) * -f0;
    const double rise1 = f1 > 0.0 ? RT_ / (lowRef * lowRef) * f1 : RT_ / (highRef * highRef) * f1;
    return fall0 - am_ * rise1 > 1e-9 * (std::fabs(fall0) + am_ * std::fabs(rise1));
}

// Where g rises, a point where it is certainly positive proves every later
// point of the rising stretch positive, and one where it is certainly
// negative every earlier one negative. From an evaluated point xe (index
// ie, where g rises) the scan reaches ahead over stretches of doubling
// length proven to rise (halved where one is not): to their end while
// g(xe) is positive; while it is negative, as far as the points at their
// ends are certainly negative, then by halving between the last such
// point and the first that is not. Where no stretch from a point is
// proven to rise, the next few points are left to the Taylor bounds
// alone, more of them each time. The last scan point whose sign that of
// ge proves.
int RootScan::Monotone(int ie, double xe, double ge, double se) {
    if (!(m_ < 0.0) || !(ge != 0.0) || !std::isfinite(ge) || !(se > 0.0)) return ie;
    if (idle_ > 0) {
        idle_--;
        return ie;
    }
    // The stretches end a little above their last scan point (not at it,
    // which would cost a power): they still cover every point up to it.
    auto above = [&](int j) { return j == n_ ? hi_ : lo_ * std::exp(j * lr_) * (1.0 + 1e-12); };
    int j0 = ie;   // g rises from xe to x0 (at or above scan point j0), and has the sign of ge up to j0
    double x0 = xe;
    Ends e0 = EndsAt(x0);
    int K = stride_, cap = n_ + 1;   // stretches of cap points or more were not proven here
    while (j0 < n_) {
        const int j = std::min(n_, j0 + K);
        const double xj = above(j);
        const Ends ej = EndsAt(xj);
        if (!RisesBetween(x0, e0, xj, ej)) {
            if (K <= 4) break;
            cap = K;
            K /= 2;
            continue;
        }
        const Stretch st = StretchOf(xe, xj);
        if (!st.valid) break;
        const double doubt = 3.0 * st.error;
        double sj;
        if (ge > doubt || (ge < -doubt && Point(j, sj) < -doubt)) {
            j0 = j;
            x0 = xj;
            e0 = ej;
            if (2 * K < cap) K = std::min(2 * K, n_);
            continue;
        }
        if (!(ge < -doubt)) break;
        // The sign of g changes after j0 and at or before j: halve.
        int low = j0, high = j;
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            const Stretch sm = StretchOf(xe, above(mid));
            double smid;
            if (sm.valid && Point(mid, smid) < -3.0 * sm.error) low = mid;
            else high = mid;
        }
        j0 = low;
        break;
    }
    stride_ = std::max(4, K);
    if (j0 == ie) {
        idle_ = patience_;
        patience_ = std::min(2 * patience_, n_);
    } else {
        patience_ = 1;
    }
    // A negative end point is left for the scan to take up from where it is kept.
    return ge > 0.0 || j0 == ie ? j0 : j0 - 1;
}

void RootScan::Scan() {
    double sa;
    double a = lo_, ga = GS(a, sa);
    int proven = std::max(Provable(0, a, ga, sa), Monotone(0, a, ga, sa));   // scan points up to this one have the sign of ga
    for (int i = 1; i <= n_ && count_ < 16; i++) {
        if (i <= proven) continue;
        const double b = At(i);
        double sb;
        scanned_ = i;
        const double gb = Point(i, sb);
        if ((ga < 0.0 && gb > 0.0) || (ga > 0.0 && gb < 0.0) || gb == 0.0) {
            if (proven == i - 1) a = At(i - 1);   // the point before was passed over
            cells_[count_] = {a, b, ga, gb, sb, i};
            roots_[count_++] = {0.0, b, Pairing::mixed};
            if (gb == 0.0) {   // step past an exact root
                a = b;
                ga = G(std::nextafter(b, hi_));
                continue;
            }
        }
        a = b;
        ga = gb;
        proven = std::max(i + Provable(i, b, gb, sb), Monotone(i, b, gb, sb));
    }
}

// The bisection of a scan cell [a, b] to neighbouring doubles takes only
// the sign of g at each midpoint. Newton steps from b give a point p near
// the root with g(p) and g'(p); at a midpoint whose Taylor bound around p
// clears zero by more than the rounding error, that sign is g's, and g is
// evaluated only at the midpoints closer to the root.
double RootScan::Bisect(double a, double b, double ga, double gb, double sb) const {
    double x = a, y = b, gx = ga;
    const Stretch st = StretchOf(a, b);
    double p = b, gp = gb, dp = sb;
    for (int step = 0; step < 4 && st.valid && !(std::fabs(gp) <= 2.0 * st.error); step++) {
        const double q = p - gp / dp;
        if (!(q > a && q < b)) break;
        p = q;
        gp = GS(q, dp);
        if (!std::isfinite(gp) || !std::isfinite(dp)) break;
    }
    const bool anchored = st.valid && std::isfinite(gp) && std::isfinite(dp);
    auto sideAt = [&](double v) {   // +1 or -1 where g's computed sign is certain, else 0
        if (!anchored) return 0;
        const double t = v - p;
        const double centre = gp + dp * t;
        const double doubt = 2.0 * st.error + st.slopeError * std::fabs(t) + 0.5 * st.curvature * t * t +
                             1e-15 * (std::fabs(gp) + std::fabs(dp * t));
        return centre - doubt > 0.0 ? 1 : (centre + doubt < 0.0 ? -1 : 0);
    };
    for (int it = 0; it < 200; it++) {
        const double mid = 0.5 * (x + y);
        if (mid == x || mid == y) break;
        const int side = sideAt(mid);
        const double gm = side != 0 ? side : G(mid);
        if (gm == 0.0) { x = y = mid; break; }
        if ((gm < 0.0) == (gx < 0.0)) { x = mid; gx = gm; } else y = mid;
    }
    return x;
}

// A single root in a cell where g rises: its side of `first` is certain
// from a bracket of the root narrower than the cell, the points xl < xr
// around the Newton point where the sign of g is certain. The bisection
// ends between them (every point from a to xl has the sign of g(a), every
// point from xr to b the other), and the simple fluid's pressure there
// lies between its pressures at xl and xr, rounding included.
int RootScan::SideOf(double first) {
    if (!(count_ == 1 && cells_[0].ga < 0.0 && cells_[0].gb > 0.0 && first > 0.0)) return 0;
    const Cell& c = cells_[0];
    const Stretch st = StretchOf(c.a, c.b);
    if (!(st.valid && Rises(c.a, c.b))) return 0;
    double p = c.b, gp = c.gb, dp = c.sb;
    for (int step = 0; step < 4 && !(std::fabs(gp) <= 2.0 * st.error); step++) {
        const double q = p - gp / dp;
        if (!(q > c.a && q < c.b)) break;
        p = q;
        gp = GS(q, dp);
        if (!std::isfinite(gp) || !std::isfinite(dp)) break;
    }
    const double half = std::max(8.0 * st.error / std::fabs(dp), 1e-13 * p);
    const double xl = p - half, xr = p + half;
    if (!(std::isfinite(half) && xl > c.a && xr < c.b && G(xl) < -3.0 * st.error && G(xr) > 3.0 * st.error))
        return 0;
    // The simple fluid's pressure anywhere from xl to xr, rounding
    // included: between its values at the ends where it falls
    // there, else within its slope bound of them.
    const Bound b0 = PressureBound(terms_[0], xl, xr);
    const double Pl = FluidPressure(0, TK_, xl), Pr = FluidPressure(0, TK_, xr);
    const bool falls = SlopeBracketBound(0, *k0_, BracketAt(0, *k0_, Q_ / xr), BracketAt(0, *k0_, Q_ / xl), 0.0) < 0.0;
    const double spread = 2.0 * b0.error + (falls ? 0.0 : b0.slope * (xr - xl));
    if (std::min(Pl, Pr) - spread > first) return 1;
    if (std::max(Pl, Pr) + spread < first && std::min(Pl, Pr) - spread > 0.0) return -1;
    return 0;
}

double RootScan::Pressure(double first) {
    for (int r = 0; r < count_; r++) {
        const Cell& c = cells_[r];
        if (c.gb != 0.0) roots_[r].V0 = Bisect(c.a, c.b, c.ga, c.gb, c.sb);
        roots_[r].P = FluidPressure(0, TK_, roots_[r].V0);
    }
    int chosen = -1;
    if (count_ == 1) {
        chosen = 0;
    } else {
        // What each pair of roots makes of the mixture matters only here.
        for (int i = 0; i < count_; i++) roots_[i].pairing = Pair(TK_, roots_[i].P, roots_[i].V0, Vref(roots_[i].V0));
        for (Pairing kind : {Pairing::state, Pairing::loop}) {
            for (int i = 0; i < count_; i++)
                if (roots_[i].pairing == kind &&
                    (chosen < 0 || std::fabs(roots_[i].P - first) < std::fabs(roots_[chosen].P - first)))
                    chosen = i;
            if (chosen >= 0) break;
        }
    }
    if (chosen < 0) return 0.0;
    const double P = roots_[chosen].P;
    return P > 0.0 && std::isfinite(P) ? P : 0.0;
}

// The pressure of Pressure_Lee at TK and Vcm (> 1) for the mixture formed
// last. When `side` is given and the answer is certainly at least `first`
// (+1) or certainly below it (-1) before its root is bisected to the last bit,
// *side says so and the pressure is not formed (0.0 is returned); otherwise
// *side is 0 and the pressure is returned.
double MixturePressure(double first, double TK, double Vcm, int* side = nullptr) {
    if (side) *side = 0;
    if (!(VcMix > 0.0 && TcMix > 0.0)) return 0.0;
    const double weight = wMix / wRef;
    if (weight == 0.0) {
        // The simple fluid alone: its pressure is explicit.
        const double P = FluidPressure(0, TK, Vcm);
        return P > 0.0 && std::isfinite(P) ? P : 0.0;
    }
    RootScan scan(TK, Vcm);
    if (scan.Empty()) return 0.0;
    scan.Scan();
    if (side) {
        *side = scan.SideOf(first);
        if (*side != 0) return 0.0;
    }
    return scan.Pressure(first);
}

}  // namespace

double Pressure_Lee(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0.0 && Vcm > 1.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
    return MixturePressure(first, TK, Vcm);
}

int Pressure_Lee_Side(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0.0 && Vcm > 1.0)) return 0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
    int side;
    const double P = MixturePressure(first, TK, Vcm, &side);
    if (side != 0) return side;
    if (!(P > 0.0)) return 0;
    return P >= first ? 1 : -1;
}

double Temperature_Lee(double first, double* xgas, double PMPa, double Vcm) {
    if (!(Vcm > 1.0 && PMPa > 0.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
    double result = 0.0;
    double x1 = first;
    for (int k = 1; k <= 10; k++) {
        x1 = x1 - 0.1 * first;
        const double x2 = x1 + 100.0;
        result = RootSectant(FT, x1, x2, ygas, empty, PMPa, Vcm, 1e-12, 3000);
        if (result > 0.0) break;
    }
    return result;
}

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
