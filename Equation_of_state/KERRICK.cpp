#include "Equation_of_state/KERRICK.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const double Rbar = 83.1451;  // cm3 bar / (mol K)
const double R = 8.31451;     // J / (mol K): P V / (R T) with P in MPa, V in cm3/mol

// Co-volumes of H2O, CO2 and CH4, cm3/mol.
const double B[3] = {29.0, 58.0, 60.0};

// Attraction parameters of one mixing: pure values at its temperature on the
// diagonal, geometric-mean cross values off it, and the mixture's values.
struct Mixing {
    double C[3][3], D[3][3], E[3][3];
    double Cm, Dm, Em;
};

// Composition of H2O, CO2 and CH4 divided by its sum (undivided when the sum is 0).
void Normalise(const double* xgas, double* ygas) {
    double sum = 0.0;
    for (int i = 0; i < 3; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 0.0)
        for (int i = 0; i < 3; i++) ygas[i] /= sum;
}

double Bmix(const double* xgas) {
    double b = 0.0;
    for (int i = 0; i < 3; i++) b += xgas[i] * B[i];
    return b;
}

// Cross value of two pure parameters: the positive root of their product when
// that product is positive, else 0.
double Cross(double a, double b) {
    const double q = a * b;
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

// Fills C, D, E at TK (quadratics in T for the pure gases, geometric means for
// the pairs) and the mixture values of the three parameters.
void CDEmixture(const double* xgas, double TK, Mixing& m) {
    double (&C)[3][3] = m.C;
    double (&D)[3][3] = m.D;
    double (&E)[3][3] = m.E;
    // Rows H2O, CO2, CH4; columns the coefficients of 1, T and T^2.
    const double Ckj[3][3] = {{290780000.0, -302760.0, 147.74},
                              {28310000.0, 107210.0, -8.81},
                              {13403000.0, 92800.0, 2.7}};
    const double Dkj[3][3] = {{-8374000000.0, 19437000.0, -8148.0},
                              {9380000000.0, -8530000.0, 1189.0},
                              {5216000000.0, -6800000.0, 3280.0}};
    const double Ekj[3][3] = {{76600000000.0, -133900000.0, 107100.0},
                              {-368654000000.0, 715900000.0, 153400.0},
                              {-233220000000.0, 673800000.0, 317900.0}};
    const double T = TK;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) C[i][j] = D[i][j] = E[i][j] = 0.0;
        C[i][i] = (T * Ckj[i][1] + Ckj[i][0]) + (T * Ckj[i][2]) * T;
        D[i][i] = (T * Dkj[i][1] + Dkj[i][0]) + (T * Dkj[i][2]) * T;
        E[i][i] = (T * Ekj[i][1] + Ekj[i][0]) + (T * Ekj[i][2]) * T;
    }
    double Cmix = 0.0, Dmix = 0.0, Emix = 0.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            if (i != j) {
                C[i][j] = Cross(C[i][i], C[j][j]);
                D[i][j] = Cross(D[i][i], D[j][j]);
                E[i][j] = Cross(E[i][i], E[j][j]);
            }
            Cmix += xgas[i] * xgas[j] * C[i][j];
            Dmix += xgas[i] * xgas[j] * D[i][j];
            Emix += xgas[i] * xgas[j] * E[i][j];
        }
    m.Cm = Cmix;
    m.Dm = Dmix;
    m.Em = Emix;
}

// The parameters depend on the composition and the temperature alone, while a
// volume search evaluates the pressure hundreds of times at one of each: they
// are formed once for each and kept.
Kept<Mixing, 4> kept;

const Mixing& Mixed(const double* ygas, double TK) {
    const double key[4] = {ygas[0], ygas[1], ygas[2], TK};
    return kept.Get(key, [&](Mixing& m) { CDEmixture(ygas, TK, m); });
}

// One isotherm of one fluid as the pressure reads it: the co-volume and the
// attraction parameters of the mixture, R T and the root of T. A volume search
// evaluates the pressure hundreds of times on one isotherm, and the engines
// alternate between the liquid's and the vapour's: the last few are kept by
// the exact temperature and fractions (H2O, CO2, CH4 as the caller gives them)
// they were formed from, so every pressure is the one formed from scratch, to
// the last bit, without dividing the fractions by their sum each time.
struct Isotherm {
    double Bm;                   // co-volume of the mixture, cm3/mol
    double Cm, Dm, Em;           // attraction parameters (TK > 0 only)
    double RT, rootT;            // Rbar T and sqrt(T)
    double fallsAbove, fallsBelow;   // see Falling_Kerrick (TK > 0 only)
};

// Where the pressure of an isotherm falls strictly as the volume grows. With
// y = Bm / (4 V), h(y) = (1 + y + y^2 - y^3) / (1 - y)^3 and
// A(V) = Cm + Dm / V + Em / V^2, the pressure (bar) is
//   P = RT h(y) / V - A(V) / (sqrt(T) V (V + Bm)),
// and V^2 dP/dV = -RT (h + y h') + Q(V), where
//   Q(V) = ((Dm / V + 2 Em / V^2) (V + Bm) + A(V) (2 V + Bm)) / (sqrt(T) (V + Bm)^2)
//        <= F(V) = (2 |Cm| / V + 3 |Dm| / V^2 + 4 |Em| / V^3) / sqrt(T)
// (as V + Bm >= V). For 0 <= y < 1 the numerator of h is at least 1 and
// h' >= 0 (its numerator's derivative 1 + 2y - 3y^2 = (1 + 3y)(1 - y)): the
// hard-sphere part RT (h + y h') is at least RT (1 - y)^-3, hence at least RT.
// The pressure therefore falls by at least a tenth of RT / V^2 wherever
// F(V) <= 0.9 RT (1 - y)^-3, and F and (1 - y)^-3 both decrease as V grows:
// on [V1, V2] it is enough that F(V1) <= 0.9 RT (1 - y(V2))^-3. Between
// volumes a few per cent apart that fall is far above the rounding of P.
constexpr double kHardSphereShare = 0.9;

double Attraction_Bound(const Isotherm& iso, double V)
{
    return (2.0 * std::fabs(iso.Cm) / V + 3.0 * std::fabs(iso.Dm) / (V * V) + 4.0 * std::fabs(iso.Em) / (V * V * V)) /
           iso.rootT;
}

// The volume from which on the pressure falls strictly (F(V) <= 0.9 RT, F
// halved by doubling V, then narrowed by eight bisections), at least the
// co-volume; HUGE_VAL where none is found.
double Falls_Above(const Isotherm& iso)
{
    const double limit = kHardSphereShare * iso.RT;
    double V = iso.Bm;
    for (int i = 0; i < 200 && !(Attraction_Bound(iso, V) <= limit); ++i) V *= 2.0;
    if (!(Attraction_Bound(iso, V) <= limit)) return HUGE_VAL;
    double lo = V == iso.Bm ? V : 0.5 * V;
    for (int i = 0; i < 8 && V != iso.Bm; ++i) {
        const double mid = 0.5 * (lo + V);
        (Attraction_Bound(iso, mid) <= limit ? V : lo) = mid;
    }
    return V;
}

// The volume up to which, from a quarter of the co-volume on, the pressure
// falls strictly: the stretches [V, 1.05 V] from Bm / 4 up while
// F(V) <= 0.9 RT (1 - y(1.05 V))^-3 (at most up to `above`); 0 where the
// first one fails.
double Falls_Below(const Isotherm& iso, double above)
{
    const double limit = kHardSphereShare * iso.RT;
    double below = 0.0;
    for (double V = 0.25 * iso.Bm; V < above && below < above; V *= 1.05) {
        const double w = 1.0 - iso.Bm / (4.0 * 1.05 * V);
        if (!(Attraction_Bound(iso, V) * (w * w * w) <= limit)) break;
        below = 1.05 * V;
    }
    return below;
}
Kept<Isotherm, 4> keptIsotherms;

const Isotherm& Isotherm_Of(const double* xgas, double TK) {
    // The temperature first: a temperature search changes only it, and a
    // different isotherm is then told at the first comparison.
    const double key[4] = {TK, xgas[0], xgas[1], xgas[2]};
    return keptIsotherms.Get(key, [&](Isotherm& iso) {
        double ygas[3];
        Normalise(xgas, ygas);
        iso.Bm = Bmix(ygas);
        if (TK > 0.0) {
            const Mixing& m = Mixed(ygas, TK);
            iso.Cm = m.Cm;
            iso.Dm = m.Dm;
            iso.Em = m.Em;
        }
        iso.RT = Rbar * TK;
        iso.rootT = std::sqrt(TK);
        iso.fallsAbove = HUGE_VAL;
        iso.fallsBelow = 0.0;
        if (TK > 0.0 && iso.Bm > 0.0) {
            iso.fallsAbove = Falls_Above(iso);
            iso.fallsBelow = Falls_Below(iso, iso.fallsAbove);
        }
    });
}

// Pressure (MPa) of the isotherm `iso` at TK and Vcm: 0.0 at or below a
// quarter of the co-volume and unless TK > 0.
double Pressure_On(const Isotherm& iso, double TK, double Vcm) {
    const double Bm = iso.Bm;
    const double V = Vcm, T = TK;
    double Pbar = 0.0;
    if (0.25 * Bm < V && T > 0.0) {
        const double y = Bm / (4.0 * V);
        const double Am = iso.Cm + iso.Dm / V + iso.Em / (V * V);
        const double w = 1.0 - y;
        Pbar = iso.RT * (1.0 + y + y * y - y * y * y) / (V * (w * w * w)) - Am / (iso.rootT * V * (V + Bm));
    }
    return 0.1 * Pbar;
}

// Residual of the temperature search: model pressure at TK minus PMPa.
double FT(double TK, double* xgas, double* nix, double PMPa, double Vcm) {
    (void)nix;
    return Pressure_Kerrick(xgas, TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Kerrick(double* xgas, double TK, double Vcm) { return Pressure_On(Isotherm_Of(xgas, TK), TK, Vcm); }

void Pressures_Kerrick(double* xgas, double TK, int n, const double* Vcm, double* PMPa) {
    const Isotherm& iso = Isotherm_Of(xgas, TK);
    // The operations of Pressure_On, taken in two passes over a block of
    // volumes: the first forms the expression at every volume (the divisions
    // of different volumes are independent and go through the divider side by
    // side), the second keeps it where the model has a pressure.
    constexpr int kBlock = 8;
    const double Bm = iso.Bm;
    for (int start = 0; start < n; start += kBlock) {
        const int m = n - start < kBlock ? n - start : kBlock;
        const double* Vs = Vcm + start;
        double Pbar[kBlock];
        for (int i = 0; i < m; i++) {
            const double V = Vs[i];
            const double y = Bm / (4.0 * V);
            const double Am = iso.Cm + iso.Dm / V + iso.Em / (V * V);
            const double w = 1.0 - y;
            Pbar[i] = iso.RT * (1.0 + y + y * y - y * y * y) / (V * (w * w * w)) - Am / (iso.rootT * V * (V + Bm));
        }
        for (int i = 0; i < m; i++) PMPa[start + i] = 0.1 * (0.25 * Bm < Vs[i] && TK > 0.0 ? Pbar[i] : 0.0);
    }
}

void Falling_Kerrick(double* xgas, double TK, double* above, double* below)
{
    *above = HUGE_VAL;
    *below = 0.0;
    if (!(TK > 0.0)) return;
    const Isotherm& iso = Isotherm_Of(xgas, TK);
    *above = iso.fallsAbove;
    *below = iso.fallsBelow;
}

double Volume_Kerrick(double first, double* xgas, double TK, double PMPa) {
    if (!(TK > 0.0)) return 0.0;
    // Volumes are resolved to about 2e-16 in a double and the pressure near
    // the root carries rounding noise of a few units in its last place: on a
    // flat (gas-like) isotherm a finer stop leaves the full secant steps
    // cycling between neighbouring doubles until the iteration limit.
    // The secant of RootSectant, with the residual read from the isotherm
    // looked up once (its composition and temperature stay fixed while the
    // volume varies).
    const Isotherm iso = Isotherm_Of(xgas, TK);
    auto FV = [&](double Vcm) { return Pressure_On(iso, TK, Vcm) - PMPa; };
    // At or below a quarter of the co-volume the model has no pressure: the
    // residual there is -PMPa at every volume. A secant that has stepped in
    // with two iterates of that residual, the newer at half the older, only
    // halves its volume further (with full steps, to the iteration limit, when
    // it had crossed PMPa before): it ends with no root.
    const double noPressure = 0.25 * iso.Bm;
    const Secant_Starts& s = Kerrick_Volume_Secant;
    const double x1 = s.low * first, x2 = s.high * first;
    const double f1 = FV(x1);
    Secant_Search search(x1, x2, f1, FV(x2), s.accuracy, s.maxit);
    while (!search.Ended()) {
        if (search.Halving_Below(noPressure)) return 0.0;
        const double V = search.Trial();
        if (search.Ended()) break;
        search.Residual(FV(V));
    }
    return search.Root();
}

double Temperature_Kerrick(double first, double* xgas, double PMPa, double Vcm) {
    // At or below a quarter of the co-volume the model has no pressure at any
    // temperature: a secant there creeps over a constant residual and would
    // stop on a temperature whose "pressure" of 0 passes for any PMPa up to
    // 1 MPa.
    double ygas[3];
    Normalise(xgas, ygas);
    if (!(Vcm > 0.0 && 0.25 * Bmix(ygas) < Vcm)) return 0.0;
    double result = 0.0;
    double dev = 100.0;
    double x1 = first;
    while (std::fabs(dev) > 1.0) {
        x1 = x1 - 50.0;
        const double x2 = 100.0 + x1;
        result = RootSectant(FT, x1, x2, xgas, empty, PMPa, Vcm, 1e-12, 200);
        const double P0 = Pressure_Kerrick(xgas, result, Vcm);
        dev = PMPa - P0;
        // A temperature the secant stops on counts only where it is a root
        // of the model; otherwise the next window is tried.
        if (result > 0.0 && !(std::fabs(dev) <= 1e-6 * (std::fabs(PMPa) + R * result / Vcm))) dev = 100.0;
        if (x1 <= 50.0 && std::fabs(dev) > 1.0) {
            dev = 0.0;
            result = 0.0;
        }
    }
    return result;
}

void Fugacity_Kerrick(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[3];
    Normalise(xgas, ygas);
    const double b = Bmix(ygas);
    const double V = Vcm, T = TK, P = PMPa;
    if (!(b > 0.0 && 0.25 * b < V && P > 0.0 && T > 0.0)) {
        for (int i = 0; i < 3; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }
    const Mixing& m = Mixed(ygas, T);
    const double Cm = m.Cm, Dm = m.Dm, Em = m.Em;
    const double Zm = P * V / (R * T);
    const double RT = std::sqrt(T) * Rbar * T;
    const double LN = std::log((V + b) / V);
    for (int i = 0; i < 3; i++) {
        const double dBdn = B[i];
        double dCdn = 0.0, dDdn = 0.0, dEdn = 0.0;
        for (int j = 0; j < 3; j++) {
            dCdn += 2.0 * ygas[j] * m.C[j][i];
            dDdn += 2.0 * ygas[j] * m.D[j][i];
            dEdn += 2.0 * ygas[j] * m.E[j][i];
        }
        const double ym = b / (4.0 * V);
        // Hard-sphere (Carnahan-Starling) part.
        const double Repuls = (4.0 * ym - 3.0 * std::pow(ym, 2.0)) / std::pow(1.0 - ym, 2.0) +
                              (4.0 * ym - 2.0 * std::pow(ym, 2.0)) * dBdn / (std::pow(1.0 - ym, 3.0) * b);
        // Attraction with the volume-dependent parameter C + D/V + E/V^2.
        double Attract = 0.0;
        Attract -= dBdn * Cm / ((V + b) * RT * b);
        Attract += LN * dBdn * Cm / (RT * b * b);
        Attract -= LN * dCdn / (RT * b);
        Attract -= (dDdn + Dm) / (RT * b * V);
        Attract += dBdn * Dm / ((V + b) * RT * b * V);
        Attract += 2.0 * dBdn * Dm / ((V + b) * RT * b * b);
        Attract += (dDdn + Dm) * LN / (RT * b * b);
        Attract -= 2.0 * LN * dBdn * Dm / (RT * b * b * b);
        Attract -= (2.0 * Em + dEdn) / (2.0 * RT * b * V * V);
        Attract += (2.0 * Em + dEdn) / (RT * b * b * V);
        Attract -= (2.0 * Em + dEdn) * LN / (RT * b * b * b);
        Attract += dBdn * Em / ((V + b) * 2.0 * RT * b * V * V);
        Attract -= 3.0 * dBdn * Em / ((V + b) * 2.0 * RT * b * b * V);
        Attract += 3.0 * LN * dBdn * Em / (RT * b * b * b * b);
        Attract -= 3.0 * dBdn * Em / ((V + b) * RT * b * b * b);
        const double Ideal_Gas = -std::log(Zm);
        const double lnphi = Repuls + Attract + Ideal_Gas;
        const double coef = std::fabs(lnphi) < 227.0 ? std::exp(lnphi) : 1.0;
        Gas_Coefficients(i, phase, coef);
        Gas_Fugacities(i, phase, coef * ygas[i] * P);
    }
}
