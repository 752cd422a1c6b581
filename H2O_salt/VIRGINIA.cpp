// Empirical low-temperature correlations for H2O-NaCl, H2O-KCl, H2O-CaCl2 and their
// ternaries (Hall et al. 1987, Sterner et al. 1988, Bodnar et al. 1989, Oakes et al.
// 1990, Bodnar 1993).

#include "H2O_salt/VIRGINIA.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"
#include "H2O_salt/LIQUIDUS.h"
#include "H2O_salt/SALINITY.h"

namespace {

const double T0 = 273.15;   // melting point of ice, K

// One term coefficient x Psi^i x R^j of a two-variable polynomial.
struct Term {
    double coefficient;
    int i;
    int j;
};

double PowerSum(const Term* terms, int count, double x, double y)
{
    double sum = 0.0;
    for (int n = 0; n < count; ++n)
        sum += terms[n].coefficient * std::pow(x, terms[n].i) * std::pow(y, terms[n].j);
    return sum;
}

// Halite liquidus (Sterner et al. 1988), in Psi = t/100 C and the NaCl fraction R.
const Term Halite[] = {
    {39.19843568, 0, 0}, {13.5927107, 1, 0},   {-12.95646989, 0, 1}, {-22.39663458, 1, 1},
    {-1.52357614, 2, 0}, {9.2967245, 1, 2},    {6.55485254, 2, 3},   {-0.66512956, 3, 3},
    {-0.39464296, 3, 1}, {0.83679331, 3, 0},   {-3.61131899, 2, 4},  {0.00275314, 7, 1},
    {0.00822892, 6, 2},  {-0.00608193, 7, 2},  {0.00344002, 7, 3},   {-0.00531261, 6, 6},
    {0.04128563, 4, 7},  {0.00629464, 5, 9},   {-0.00488294, 6, 0},
};

// Sylvite liquidus (Sterner et al. 1988).
const Term Sylvite[] = {
    {21.88644809, 0, 0}, {20.27990158, 1, 0},  {3.2545117, 0, 1},    {-6.43202667, 1, 1},
    {-9.60299248, 2, 0}, {7.03770644, 0, 2},   {5.80727278, 2, 1},   {6.97961319, 1, 3},
    {-0.77994533, 3, 1}, {4.07787875, 3, 0},   {-0.87240194, 4, 0},  {0.0003704, 6, 1},
    {-0.31288876, 6, 8}, {-9.92786125, 2, 9},  {0.00215197, 9, 9},   {17.59451286, 0, 9},
    {0.09174297, 5, 0},  {-0.00377589, 6, 0},
};

// Ice liquidus of H2O-NaCl-CaCl2 (Oakes et al. 1990), in t/10 C: a[i] alone, b[i] with
// the NaCl fraction R, c[i] with R^2.
const double a[7] = {0.000793, -23.60559803, -14.28248382, -6.28485097,
                     -1.63493939, -0.22344814, -0.0123308};
const double b[7] = {0.0, 5.93722121, 8.52707977, 3.58341351, 0.50474224, 0.0, 0.0};
const double c[7] = {0.0, 0.0, 1.46447853, 1.42997903, 0.0, -0.34061248, -0.08075286};

// Mass% of H2O-NaCl-CaCl2 from ice-melting temperature (t/10 C), density D at 25 C and
// the NaCl fraction R (Oakes et al. 1990); each term coefficient x dT^i D^j R^k.
struct DensityTerm {
    double coefficient;
    int i, j, k;
};
const DensityTerm DensityTerms[] = {
    {-252.80766161, 0, 0, 0}, {-4.46838599, 0, 0, 1},   {-3.11224433, 0, 0, 3},
    {433.1827019, 0, 1, 0},   {-232.8637478, 0, 2, 0},  {51.80774407, 0, 3, 0},
    {0.39937513, 1, 1, 0},    {37.89983342, 1, 0, 1},   {4.51383486, 0, 3, 1},
    {3.00567613, 0, 1, 3},    {108.45638078, 1, 2, 1},  {-111.52366055, 1, 1, 1},
    {-34.82557222, 1, 3, 1},  {0.05251418, 1, 3, 2},
};

// Hall et al. (1987): depression theta = cH S + eH S^3 of a solution of total S mass%
// with NaCl fraction X.
double HallC(double X) { return 0.144 * X + 0.4597; }
double HallE(double X)
{
    return 0.0001123 * X * X * X + 4.633e-05 * X * X + 0.0001999 * X + 0.0002227;
}

// Largest real root of x^3 + p x^2 + q x + r = 0 (0.0 when none is found).
double LargestRoot(double p, double q, double r)
{
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(p, q, r, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(2, re1, re2, re3, im1, im2, im3);
}

// Residual of FPD_Oakes90.
double FT_Oakes90(double temp, double* /*nix1*/, double* /*nix2*/, double Wt_NaCl, double Wt_CaCl2)
{
    const double wt = Wt_NaCl + Wt_CaCl2;
    if (!(wt > 0.0)) return 0.0;
    return Weight_Oakes90(temp, Wt_NaCl / wt) - wt;
}

// Residual of Density_Oakes90: total from the density correlation minus the total on
// the ice liquidus.
double FD(double Dens, double* /*nix1*/, double* /*nix2*/, double TK, double Wt_Ratio)
{
    if (!(Dens > 0.0)) return 0.0;
    return Weight_Density_Oaks90(TK, Dens, Wt_Ratio) - Weight_Oakes90(TK, Wt_Ratio);
}

// Ice-melting temperature (K) of total mass% wt at NaCl fraction R on the physical branch
// of the Oakes ice liquidus: from 273.15 K downwards the total rises to its largest value
// (near -29 C for NaCl, -54 C for CaCl2); the first temperature that reaches wt, found by
// stepping down 0.5 K and bisecting, is the melting temperature. 0.0 when the total falls
// again before reaching wt; 273.15 for a salinity below the polynomial's value at 0 C.
double Oakes_Ice_Branch(double wt, double R)
{
    const double step = 0.5;
    double upper = T0;
    double previous = Weight_Oakes90(std::nextafter(T0, 0.0), R);
    if (wt <= previous) return T0;
    for (double lower = T0 - step; lower > 0.0; lower -= step) {
        const double total = Weight_Oakes90(lower, R);
        if (total >= wt) {
            for (int i = 0; i < 100 && upper - lower > 1e-12 * upper; ++i) {
                const double mid = 0.5 * (lower + upper);
                if (Weight_Oakes90(mid, R) >= wt) lower = mid; else upper = mid;
            }
            const double TK = 0.5 * (lower + upper);
            Weight_Oakes90(TK, R);   // the records hold the split at the result
            return TK;
        }
        if (total < previous) break;   // past the largest total
        previous = total;
        upper = lower;
    }
    return 0.0;
}

// Liquidus surfaces of H2O-NaCl-KCl: ice of Hall et al. (1987), hydrohalite, halite and
// sylvite of Sterner et al. (1988).
double Surface(int field, double TK, double Wt_ratio)
{
    return field == 1 ? Weight_Hall87(TK, Wt_ratio) : Weight_Sterner88(field, TK, Wt_ratio);
}

// The two solids of cotectic `line`; the total of the second is the cotectic total;
// false for a code without a line.
bool Cotectic_Fields(int line, int* first, int* second)
{
    static const int pairs[6][2] = {{0, 0}, {2, 1}, {4, 1}, {2, 4}, {2, 3}, {3, 4}};
    if (line < 1 || line > 5) return false;
    *first = pairs[line][0];
    *second = pairs[line][1];
    return true;
}

}  // namespace

// ---------------------------------------------------------------- Hall et al. (1987)

double FPD_Hall87(double Wt_NaCl, double Wt_KCl)
{
    const double S = Wt_NaCl + Wt_KCl;
    double theta = 0.0;
    if (S > 0.0) {
        const double X = Wt_NaCl / S;
        theta = HallC(X) * S + HallE(X) * S * S * S;
    }
    return T0 - theta;
}

double Weight_Hall87(double TK, double Wt_ratio)
{
    const double theta = T0 - TK;
    double total = 0.0;
    if (TK > 0.0 && Wt_ratio >= 0.0 && Wt_ratio <= 1.0) {
        const double X = Wt_ratio;
        const double cH = HallC(X), eH = HallE(X);
        // c and e are positive for X in 0..1: the cubic rises and has one real root.
        total = LargestRoot(0.0, cH / eH, -theta / eH);
    }
    NaCl.Weight = total * Wt_ratio;
    KCl.Weight = (1.0 - Wt_ratio) * total;
    return total;
}

double Molality_Hall87(double TK, double Wt_ratio)
{
    return Split_Salinity(Weight_Hall87(TK, Wt_ratio), Wt_ratio, NaCl, KCl);
}

// ---------------------------------------------------------------- Sterner et al. (1988)

double Weight_Sterner88(int field, double TK, double Wt_ratio)
{
    const double Psi = (TK - T0) * 0.01;
    const double R = Wt_ratio;
    double total = 0.0;
    switch (field) {
    case 2: total = 40.36947594 + 14.80771966 * Psi - 14.08238722 * R; break;
    case 3: total = PowerSum(Halite, sizeof Halite / sizeof Halite[0], Psi, R); break;
    case 4: total = PowerSum(Sylvite, sizeof Sylvite / sizeof Sylvite[0], Psi, R); break;
    default: break;
    }
    NaCl.Weight = total * Wt_ratio;
    KCl.Weight = (1.0 - Wt_ratio) * total;
    return total;
}

double Molality_Sterner88(int field, double TK, double Wt_ratio)
{
    return Split_Salinity(Weight_Sterner88(field, TK, Wt_ratio), Wt_ratio, NaCl, KCl);
}

double FPD_Sterner88(int field, double Wt_NaCl, double Wt_KCl)
{
    const double first = field == 2 ? 263.15 : (field == 3 || field == 4 ? 373.15 : T0);
    return Liquidus::Melting_Temperature<Weight_Sterner88>(field, first, Wt_NaCl, Wt_KCl);
}

// ---------------------------------------------------------------- Bodnar (1993)

double Weight_Bodnar93(double TK)
{
    if (!(TK < T0)) return 0.0;
    const double dT = T0 - TK;
    return 1.78 * dT - 0.0442 * dT * dT + 0.000557 * dT * dT * dT;
}

double Molality_Bodnar93(double TK)
{
    if (!(TK < T0)) return 0.0;
    return Molality_From_Weight(Weight_Bodnar93(TK), NaCl.Mole_Weight);
}

double FPD_Bodnar93(double Wt)
{
    double depression = 0.0;
    // The inverse of Weight_Bodnar93: dT^3 - (0.0442/0.000557) dT^2 + (1.78/0.000557) dT
    // - Wt/0.000557 = 0, an increasing cubic with one real root.
    if (Wt > 0.0) depression = LargestRoot(-79.35368043087972, 3195.6912028725314, -Wt * 1795.3321364452424);
    return T0 - depression;
}

// ---------------------------------------------------------------- Oakes et al. (1990)

double Weight_Oakes90(double TK, double Wt_ratio)
{
    double total = 0.0;
    if (TK < T0) {
        const double Tf = (TK - T0) * 0.1;
        const double R = Wt_ratio;
        for (int i = 0; i <= 6; ++i) total += a[i] * std::pow(Tf, i);
        for (int i = 1; i <= 4; ++i) total += b[i] * std::pow(Tf, i) * R;
        for (int i = 2; i <= 6; ++i) total += c[i] * std::pow(Tf, i) * R * R;
    }
    NaCl.Weight = Wt_ratio * total;
    CaCl2.Weight = total - NaCl.Weight;
    return total;
}

double Molality_Oakes90(double TK, double Wt_ratio)
{
    return Split_Salinity(Weight_Oakes90(TK, Wt_ratio), Wt_ratio, NaCl, CaCl2);
}

double FPD_Oakes90(double Wt_NaCl, double Wt_CaCl2)
{
    const double wt = Wt_NaCl + Wt_CaCl2;
    double TK = T0;
    if (wt > 0.0) {
        TK = RootSectant(FT_Oakes90, 263.15 + 1.0, 263.15 - 1.0, empty, empty, Wt_NaCl, Wt_CaCl2,
                         1e-12, 100);
        // Only a point of the ice liquidus that reproduces the salinity is a melting
        // temperature. The secant can step above 273.15 K, where the liquidus total is 0
        // and the residual constant, and stop there: at salinities below about 1 mass%
        // (its first step overshoots) and beyond the largest total of the polynomial (no
        // zero at all).
        const double residual = FT_Oakes90(TK, empty, empty, Wt_NaCl, Wt_CaCl2);
        if (!(TK > 0.0 && TK < T0 && std::fabs(residual) <= 1e-6)) TK = Oakes_Ice_Branch(wt, Wt_NaCl / wt);
    }
    // The records hold the split of the liquidus total at the melting temperature (none
    // at 273.15 K), or no salt without a temperature, whatever the searches tried last.
    if (TK > 0.0)
        Weight_Oakes90(TK, wt > 0.0 ? Wt_NaCl / wt : 1.0);
    else
        NaCl.Weight = CaCl2.Weight = 0.0;
    return TK;
}

double Weight_Density_Oaks90(double TK, double Dens, double Wt_Ratio)
{
    if (!(TK > 0.0 && Dens > 0.0 && Wt_Ratio >= 0.0 && Wt_Ratio <= 1.0)) return 0.0;
    const double dT = (TK - T0) * 0.1;
    double total = 0.0;
    for (const DensityTerm& t : DensityTerms)
        total += t.coefficient * std::pow(dT, t.i) * std::pow(Dens, t.j) * std::pow(Wt_Ratio, t.k);
    return total;
}

double Density_Oakes90(double TK, double Wt_Ratio)
{
    // The records hold the split of the liquidus total at TK on every way out.
    Weight_Oakes90(TK, Wt_Ratio);
    if (!(TK > 0.0)) return 0.0;
    const double first = 1.0;
    return RootSectant(FD, 1.05 * first, 0.95 * first, empty, empty, TK, Wt_Ratio, 1e-12, 100);
}

// ---------------------------------------------------------------- ternary H2O-NaCl-KCl

double Ratio_Cotectic_Exact(double line, double TK)
{
    // Without a pair of surfaces there is no line to search: no ratio.
    int first, second;
    if (!Cotectic_Fields(static_cast<int>(line), &first, &second)) {
        Liquidus::No_Salt<Surface>();
        return 0.0;
    }
    return Liquidus::Cotectic_Ratio<Surface>(first, second, TK);
}

double Wt_Cotectic_Bodnar89(int line, double TK)
{
    const double Tc = (TK - T0) * 0.1;
    double x;
    switch (line) {
    case 1:
        x = Tc;
        return 25.6743 + 17.2124 * x + 7.56202 * x * x;
    case 2:
        x = Tc;
        return 85.6477 + 247.446 * x + 363.399 * std::pow(x, 2) + 273.419 * std::pow(x, 3) +
               113.808 * std::pow(x, 4) + 24.9004 * std::pow(x, 5) + 2.24041 * std::pow(x, 6);
    case 3:
        x = Tc;
        return 29.7431 + 1.5925 * x - 0.0206421 * x * x;
    case 4:
        x = 10.0 * Tc;
        return 25.7374 - 1.62877 * x - 0.0761984 * x * x;
    case 5:
        x = Tc / 10.0;
        return 29.533 + 6.7067 * x + 5.3719 * std::pow(x, 2) - 5.1417 * std::pow(x, 3) +
               2.8524 * std::pow(x, 4) - 0.8603 * std::pow(x, 5) + 0.14529 * std::pow(x, 6) -
               0.013132 * std::pow(x, 7) + 0.00049413 * std::pow(x, 8);
    default:
        return 0.0;
    }
}

double Ratio_Cotectic_Bodnar89(int line, double Wt)
{
    if (!(Wt > 0.0)) return 0.0;
    double W, result;
    switch (line) {
    case 1:
        W = Wt - 23.155912;
        result = 1.0 - 0.0791167 * W + 0.00125604 * W * W - 0.000271644 * W * W * W;
        break;
    case 2:
        W = Wt - 19.598744;
        result = 0.344132 * W - 0.151218 * std::pow(W, 2) + 0.0683974 * std::pow(W, 3) -
                 0.0193577 * std::pow(W, 4) + 0.00311905 * std::pow(W, 5) -
                 0.000266682 * std::pow(W, 6) + 9.44611e-06 * std::pow(W, 7);
        break;
    case 3:
        W = Wt - 25.988025;
        result = 0.780564 - 0.00876766 * W + 0.000486941 * W * W;
        break;
    case 4:
        W = Wt - 26.219173;
        result = 1.0 - 0.0767182 * W - 0.00235108 * W * W + 0.0005388 * W * W * W;
        break;
    case 5:
        W = 1.0 / Wt;
        result = 5.6588 - 1602.7 * W + 210060.0 * std::pow(W, 2) - 15421000.0 * std::pow(W, 3) +
                 676840000.0 * std::pow(W, 4) - 17633000000.0 * std::pow(W, 5) +
                 252620000000.0 * std::pow(W, 6) - 1536500000000.0 * std::pow(W, 7);
        break;
    default:
        result = 0.0;
        break;
    }
    if (result > 1.0) result = 1.0;
    if (result < 0.0) result = 0.0;
    return result;
}

double Ratio_Solvus_Bodnar89(int field, double TK)
{
    if (!(TK > 0.0)) return 0.0;
    const double T = (TK - T0) * 0.01;
    switch (field) {
    case 3:
        return 1.0 + 0.020264 * T - 0.097448 * std::pow(T, 2) + 0.17525 * std::pow(T, 3) -
               0.15457 * std::pow(T, 4) + 0.073088 * std::pow(T, 5) - 0.019135 * std::pow(T, 6) +
               0.0026234 * std::pow(T, 7) - 0.00014801 * std::pow(T, 8);
    case 4:
        return 0.0326538 * T - 0.00651483 * std::pow(T, 2) - 0.0420708 * std::pow(T, 3) +
               0.0818615 * std::pow(T, 4) - 0.0556207 * std::pow(T, 5) + 0.0180515 * std::pow(T, 6) -
               0.00284966 * std::pow(T, 7) + 0.000177227 * std::pow(T, 8);
    default:
        return 0.0;
    }
}

double Final_Ratio_Bodnar89(int field, double TK, double Rc, double Wtc, double Rs, double Wts)
{
    return Liquidus::Final_Ratio<Weight_Sterner88>(field, TK, Rc, Wtc, Rs, Wts);
}
