// The Lee-Kesler model's own pieces, shared by its sources (the programs use
// LEE.h): the constants of the two fluids, the mixture formed last by the
// mixing rules (LEE.cpp), the two fluids' equations, which every search
// evaluates and which are inline here, the pairing of the two fluids' roots
// (LEE.cpp), the single fluid's volume search (LEE_VOLUME.cpp), and the bounds
// of a fluid's pressure and slope over a stretch of volume (LEE_BOUNDS.cpp) that
// the mixture pressure's root scan (LEE_PRESSURE.cpp) takes. The fugacity
// coefficients are in LEE_FUGACITY.cpp, the critical point and the liquid-vapour
// saturation of a fluid of one gas in LEE_SATURATION.cpp.
#ifndef ROZIZI_EQUATION_OF_STATE_LEE_MODEL_H
#define ROZIZI_EQUATION_OF_STATE_LEE_MODEL_H

#include <cmath>

#include "Equation_of_state/LEE.h"
#include "Globals/KEPT.h"

namespace LeeKesler {

inline constexpr double R = 8.31451;      // MPa cm3/(mol K)
inline constexpr double wRef = 0.3978;    // acentric factor of the reference fluid n-octane

// Constants of the simple fluid (row 0) and of the reference fluid (row 1),
// Lee and Kesler (1975), with the minus signs of the correlation stored in the
// values: B = b0 + b1/Tr + b2/Tr^2 + b3/Tr^3, C = c0 + c1/Tr + c2/Tr^3,
// D = d0 + d1/Tr.
inline constexpr double b[2][4] = {{0.1181193, -0.265728, -0.154790, -0.030323},
                                   {0.2026579, -0.331511, -0.027655, -0.203488}};
inline constexpr double c[2][3] = {{0.0236744, -0.0186984, 0.0},
                                   {0.0313385, -0.0503618, 0.016901}};
inline constexpr double d[2][2] = {{0.0000155488, 0.0000623689},
                                   {0.000048736, 7.40336e-6}};
inline constexpr double c4[2] = {0.042724, 0.041577};
inline constexpr double beta[2] = {0.65392, 1.226};
inline constexpr double gamma[2] = {0.060167, 0.03754};

// The mixture formed last by Mixture: the critical compressibility factors of
// the gases by gas code, the pair critical volumes of the mixing rules
// (cm3/mol) and the geometric means sqrt(Tc_i Tc_j) of the critical
// temperatures, the pseudo-critical constants and the acentric factor of the
// mixture.
extern double Zc[10];
extern double Vcij[10][10], Tcij[10][10];
extern double TcMix, VcMix, ZcMix, wMix;

// Lee-Kesler mixing rules for the fractions as given. The parameters depend on
// the composition alone, so each public function forms them once and the
// searches read them. The critical constants are reloaded at every
// call; the pair volumes are rebuilt only when those constants change, and
// the mixture's constants of the last few compositions are kept (the
// equilibrium engine alternates between a liquid's and a vapour's), so that a
// composition met again gets the very values formed the first time.
void Mixture(const double* xgas);

// Coefficients of fluid y at the reduced temperature Tr:
// B = b0 + b1/Tr + b2/Tr^2 + b3/Tr^3, C = c0 + c1/Tr + c2/Tr^3, D = d0 + d1/Tr,
// with Tr^3 beside them for the exponential term and a = c4/Tr^3, its factor;
// and the multiples of the coefficients that the bounds of the slope take
// (LEE_BOUNDS.cpp): -2B, -3C, -6D, 6|C| and 120|D|.
struct Virial {
    double B, C, D, Tr3, a;
    double B2, C3, D6, C6abs, D120abs;
};

// The coefficients at the last reduced temperature of each fluid: a search
// evaluates one isotherm many times, and they are formed from Tr alone.
inline const Virial& VirialAt(int y, double Tr) {
    static Kept<Virial, 1, 1> kept[2];
    const double key[1] = {Tr};
    return kept[y].Get(key, [&](Virial& v) {
        v.B = b[y][0] + b[y][1] / Tr + b[y][2] / (Tr * Tr) + b[y][3] / (Tr * Tr * Tr);
        v.C = c[y][0] + c[y][1] / Tr + c[y][2] / (Tr * Tr * Tr);
        v.D = d[y][0] + d[y][1] / Tr;
        v.Tr3 = Tr * Tr * Tr;
        v.a = c4[y] / v.Tr3;
        v.B2 = -2.0 * v.B;
        v.C3 = -3.0 * v.C;
        v.D6 = -6.0 * v.D;
        v.C6abs = 6.0 * std::fabs(v.C);
        v.D120abs = 120.0 * std::fabs(v.D);
    });
}

// Compressibility factor of fluid y (0 simple, 1 reference) at TK and Vcm for
// the mixture formed last. 1.0 (the ideal gas) when the reduced temperature or
// volume is not positive or the exponent gamma/Vr^2 reaches 227. When `scale`
// is given it receives the sum of the magnitudes of the terms of Z, the size
// that sets the rounding error of Z; when `slope` is given, Vr dZ/dVr - Z
// (as in FluidSlope, with the same exponential as Z).
inline double Compressibility(int y, double TK, double Vcm, double* scale = nullptr, double* slope = nullptr) {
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
                 k.a * (-3.0 * beta[y] / Vr2 + (2.0 * beta[y] - 5.0) * g / Vr4 + 2.0 * g * g / (Vr4 * Vr2)) * e;
    }
    return 1.0 + tB + tC + tD + tE;
}

// Slope dP/dV of the isotherm of fluid y at TK and its own volume Vcm, for the
// mixture formed last, in MPa per cm3/mol. With P = Z R T/V and Z explicit in
// the reduced volume, dP/dV = (R T/V^2)(Vr dZ/dVr - Z), where
//   Vr dZ/dVr - Z = -1 - 2B/Vr - 3C/Vr^2 - 6D/Vr^5
//                   + (c4/Tr^3)(-3 beta/Vr^2 + (2 beta - 5) gamma/Vr^4 + 2 gamma^2/Vr^6) exp(-gamma/Vr^2).
// The ideal gas's -R T/V^2 where Compressibility gives the ideal gas.
inline double FluidSlope(int y, double TK, double Vcm) {
    const double ideal = -R * TK / (Vcm * Vcm);
    if ((y != 0 && y != 1) || !(VcMix > 0.0)) return ideal;
    const double Tr = TK / TcMix;
    const double Vr = Vcm * ZcMix / VcMix;
    const double Vr2 = Vr * Vr, Vr4 = Vr2 * Vr2;
    const double quot = -gamma[y] / Vr2;
    if (!(Tr > 0.0 && Vr > 0.0 && std::fabs(quot) < 227.0)) return ideal;
    const Virial& k = VirialAt(y, Tr);
    const double g = gamma[y];
    const double E = k.a * (-3.0 * beta[y] / Vr2 + (2.0 * beta[y] - 5.0) * g / Vr4 + 2.0 * g * g / (Vr4 * Vr2)) *
                     std::exp(quot);
    const double bracket = -1.0 - 2.0 * k.B / Vr - 3.0 * k.C / Vr2 - 6.0 * k.D / (Vr4 * Vr) + E;
    return R * TK / (Vcm * Vcm) * bracket;
}

// Pressure (MPa) of fluid y at TK and its own volume Vcm.
inline double FluidPressure(int y, double TK, double Vcm) {
    return Compressibility(y, TK, Vcm) * R * TK / Vcm;
}

// The same pressure, and its slope dP/dV (MPa per cm3/mol) in `slope`.
inline double FluidPressure(int y, double TK, double Vcm, double& slope) {
    double bracket;
    const double P = Compressibility(y, TK, Vcm, nullptr, &bracket) * R * TK / Vcm;
    slope = R * TK / (Vcm * Vcm) * bracket;
    return P;
}

// The smallest volume (cm3/mol) at which fluid y's equation holds for the
// mixture formed last: below it gamma/Vr^2 reaches 227 and Compressibility
// gives the ideal gas.
inline double LowestVolume(int y) {
    return std::sqrt(gamma[y] / 227.0) * 1.000001 * VcMix / ZcMix;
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
Pairing Pair(double TK, double PMPa, double V0, double Vr);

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

// The loop of fluid y at TK for the mixture formed last (LEE.cpp), kept for
// the last few pseudo-critical constants and temperatures: a stable-root
// search tests many roots at one temperature, and the equilibrium engine
// alternates between the liquid's and the vapour's composition.
const Loop& LoopOf(int y, double TK);

// The reduced critical temperature of fluid y (0 simple, 1 reference) where
// its loop ends, solved once (LEE_SATURATION.cpp); 0.0 for any other y.
double CriticalReducedTemperature(int y);

// The pressure of Pressure_Lee(first, xgas, TK, Vcm) for the mixture formed
// last (the same to the last bit), and in `pairing` what the two fluids'
// roots of that pressure make of the mixture (Pairing::mixed, with 0.0,
// where there is no pressure).
double StatePressure(double first, double TK, double Vcm, Pairing& pairing);

// The temperature of the secant searches of Temperature_Lee on the volume
// (from the brackets (first (1 - 0.1 k), 100 K above), k = 1 to 10) for the
// mixture formed last, with the fractions `ygas` divided by their sum: the
// first positive temperature at which the two fluids' volumes searched at
// PMPa from Vcm interpolate to Vcm, or 0.0. When `pairing` is given and a
// temperature is found it receives what those two volumes make of the
// mixture (LEE_VOLUME.cpp).
double VolumeTemperature(double first, double* ygas, double PMPa, double Vcm, Pairing* pairing = nullptr);

// Residual of the volume search of fluid y for the mixture formed last:
// Z(T, V) - P V/(R T). Within the rounding error of its terms the residual is
// returned as exactly 0, so that a search stops there: the volume is then as
// exact as the equation allows, and a search whose iterates circle among
// neighbouring doubles (with residuals of a few units in the last place)
// cannot run out of steps.
double VolumeResidual(int y, double Vcm, double TK, double PMPa);

// Molar volume of fluid y (0 simple, 1 reference) alone at TK and PMPa for the
// mixture formed last, searched from `first` (LEE_VOLUME.cpp); 0.0 for any
// other y or where no try converges to a positive volume.
double Seperate_Volume(int y, double first, double TK, double PMPa);

// The simple fluid's volume that the last search of a mixture volume found
// (LEE_VOLUME.cpp), for the mixture formed last at TK and PMPa: a first guess
// of where the pressure's root lies near that pressure (0.0 where the last
// search was at another state or mixture, or found none).
double SimpleVolumeFound(double TK, double PMPa);

// Start of the simple fluid's volume search of Fugacity_Lee at slot `phase`:
// a Redlich-Kwong root on the side of the phase.
double SimpleStart(int phase, double* ygas, double TK, double PMPa);

// Whether `start` holds the simple fluid's volume of Fugacity_Lee for this
// state (the fractions normalised).
bool StartFor(const Lee_Fugacity_Start& start, int phase, const double* ygas, double TK, double PMPa);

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
// error. Without `curvature` the curvature bound is left 0 (the others are
// the same to the last bit).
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
    double RTiQ3;     // R T/Q^3 (with iQ)
    // The factors of the powers of 1/v in the bounds: of the slope, 2|B|,
    // 3|C|, 6|D|, 3 beta, |2 beta - 5| gamma and 2 gamma^2; of the curvature,
    // 6|B|, 12|C|, 42|D|, 18 gamma, 26 gamma and 4 gamma^2.
    double B2, C3, D6, bt3, u4, gg2;
    double B6, C12, D42, g18, g26, gg4;
};

BoundTerms BoundTermsOf(int y, double TK);
Bound PressureBound(const BoundTerms& f, double Vmin, double Vmax, bool curvature = true);

// The slope bracket of fluid y, f = (V^2/(R T)) dP/dV, as a function of the
// reduced density r = Q/V (Q = Vc/Zc of the mixture formed last), with `k`
// the coefficients of the temperature:
//   f(r) = -1 - 2B r - 3C r^2 - 6D r^5 + a u(r) exp(-gamma r^2),
//   u(r) = -3 beta r^2 + (2 beta - 5) gamma r^4 + 2 gamma^2 r^6,  a = c4/Tr^3 > 0.
// Its terms at one density, kept so that neighbouring stretches share them.
struct BracketEnd {
    double r, f, e, size;   // r, f(r), exp(-gamma r^2), the sum of the terms' magnitudes
    double term[3];         // -2B r, -3C r^2, -6D r^5
    double s;               // r^2
    double u[3];            // the terms of u: -3 beta r^2, (2 beta - 5) gamma r^4, 2 gamma^2 r^6
    double uSize;           // the sum of their magnitudes
};

BracketEnd BracketAt(int y, const Virial& k, double r);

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
double SlopeBracketBound(int y, const Virial& k, const BracketEnd& p, const BracketEnd& q, double slack);

// Whether fluid y's isotherm at TK certainly falls over the volumes from a to
// b (either order), by the bound above, all of them above the volume below
// which its equation gives the ideal gas: its pressure meets any value at most
// once there.
bool FallsBetween(int y, double TK, double a, double b);

// Whether fluid y's isotherm at TK certainly falls at every volume from the
// one at which its equation ends (where gamma/Vr^2 reaches 227) up to V, by
// the same bound over the reduced densities, which do not depend on the
// mixture's critical volume: above the critical temperature of the fluid,
// where it has no loop. What was proven is kept for the last few reduced
// temperatures: the stable-root search tests many roots on one isotherm.
bool FallsBelow(int y, double TK, double V);

}  // namespace LeeKesler

#endif
