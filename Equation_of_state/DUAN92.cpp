#include "Equation_of_state/DUAN92.h"

#include <cmath>
#include <cstdint>

#include "Equation_of_state/FINISHED_SECANT.h"
#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

const double R = 8.31451;            // J/(mol K); R T / V is in MPa with V in cm3/mol
const double Rbar = 83.1451;         // cm3 bar/(mol K), for the volume scales
const double third = 0.3333333333333333;

// The four gases of the equation, in the order in which they take positions.
const int codes[4] = {0, 1, 2, 5};
Gas* const record[4] = {&H2O, &CO2, &CH4, &H2S};

// Pure-gas constants (Tc in K, Pc in bar), in the order of `codes`.
struct Constants {
    double Tc, Pc;
    double b0, b1, b2, c0, c1, c2, d0, d1, d2, e0, e1, e2;
    double alpha, beta, gamma;
};
const Constants pureGas[4] = {
    // H2O
    {647.25, 221.19, 0.086444922, -0.396918955, -0.0573334886, -0.000293893, -0.00415775512,
     0.0199496791, 0.000118901426, 0.000155212063, -0.000106855859, -4.93197687e-06,
     -2.73739155e-06, 2.65571238e-06, 0.00896079018, 4.02, 0.0257},
    // CO2
    {304.2, 73.825, 0.0899288497, -0.494783127, 0.0477922245, 0.0103808883, -0.0282516861,
     0.0949887563, 0.00052060088, -0.000293540971, -0.00177265112, -2.51101973e-05,
     8.93353441e-05, 7.88998563e-05, -0.0166727022, 1.398, 0.0296},
    // CH4
    {190.6, 46.41, 0.0872553928, -0.752599476, 0.375419887, 0.0107291342, 0.0054962636,
     -0.0184772802, 0.000318993183, 0.000211079375, 2.01682801e-05, -1.65606189e-05,
     0.000119614546, -0.000108087289, 0.0448262295, 0.75397, 0.077167},
    // H2S
    {375.55, 89.0, 0.151743382, -0.706584137, 0.222560492, -0.0297785078, 0.0945572292,
     0.024977063, 0.00142719562, -0.00311004493, 0.000482481431, -8.177151e-05,
     0.000271307041, -8.02424647e-05, -0.0420778924, 1.0, 0.02},
};

// The gases present in the last evaluation, by position: fraction, gas code,
// constants, volume scale (cm3/mol) and reduced temperature.
double mole[4];
int y[4];
const Constants* constants[4];
double Vc[4];
double Tr[4];

// ln phi + ln Z of each gas (by gas code) of the last fugacity evaluation.
double dmu[6];

// Real cube root; the combining rules average cube roots and cube the mean.
double Drie(double x)
{
    if (x < 0.0) return -std::pow(-x, 0.3333333333333333);
    if (x == 0.0) return 0.0;
    return std::pow(x, 0.3333333333333333);
}

// Loads the positions of the gases with a positive fraction, in the order
// H2O, CO2, CH4, H2S; *j receives their number.
void Constanten(int* j, const double* xgas, double TK)
{
    int p = 0;
    for (int g = 0; g < 4; ++g) {
        if (!(xgas[codes[g]] > 0.0)) continue;
        mole[p] = xgas[codes[g]];
        y[p] = codes[g];
        constants[p] = &pureGas[g];
        Vc[p] = Rbar * pureGas[g].Tc / pureGas[g].Pc;
        Tr[p] = TK / pureGas[g].Tc;
        ++p;
    }
    *j = p;
}

// Binary interaction constant k1 of the pair of gas codes (a, b) at T (K).
// The fitted constants are used as published, with their jumps between
// neighbouring temperature ranges; above 643.15 K the H2O-CH4 value falls
// linearly through 0.
double K1(int a, int b, double T)
{
    if (a > b) { const int s = a; a = b; b = s; }
    if (a == 0 && b == 1) {
        if (T < 373.15) return 0.0006 * T + 0.20611;
        if (T < 495.15)
            return 1816.78 * std::log(T) + 256477.783 / T - 10084.5042 - 4.27134485 * T
                   + 0.00166997474 * T * T;
        if (T < 623.15) return 333.399 / T + 0.00078888 * T - 0.3568;
        return 1619.7 / T + 0.0042133 * T - 4.53122;
    }
    if (a == 0 && b == 2) {
        if (T < 513.15) return 0.00035 * T - 0.108948;
        if (T < 643.15) return 71329.6552 / T + 0.293374 * T - 288.48617;
        return 42.1575 - 0.05 * T;
    }
    if (a == 1 && b == 2) {
        if (T < 304.15) return 0.38;
        if (T < 498.15) return 1.1;
        return 1.0;
    }
    if (a == 0 && b == 5) {
        if (T < 360.15)
            return 2846.856 * std::log(T) + 299444.144 / T + 0.0047 * T * T - 14964.895
                   - 8.978206 * T;
        if (T < 384.15) return 0.00791994 * T * T + 3251.516 - 8.79153235 * T - 400394.523 / T;
        if (T < 519.15)
            return 1128.8915 * std::log(T) + 164346.4 / T + 0.00097984228 * T * T - 6298.857
                   - 2.57966 * T;
        if (T < 593.15) return 0.000241604586 * T * T + 237.6566 - 0.41384368 * T - 45263.47 / T;
        return 1.0;
    }
    return 1.0;
}

// Ternary interaction constants k2 (on C) and k3 (on G) of a triple of gas
// codes at T (K). A triple counts for a pair when it holds exactly the two
// codes of the pair; any other triple has k2 = k3 = 1.
void K23(int a, int b, int c, double T, double* k2, double* k3)
{
    *k2 = 1.0;
    *k3 = 1.0;
    int lo = a < b ? a : b;
    lo = lo < c ? lo : c;
    int hi = a > b ? a : b;
    hi = hi > c ? hi : c;
    if (lo == hi) return;
    const int middle = a + b + c - lo - hi;
    if (middle != lo && middle != hi) return;   // three different gases
    if (lo == 0 && hi == 1) {
        if (T < 373.15) {
            *k2 = 184.76824 / T + 0.8023278 - 0.0022206 * T;
            *k3 = 1.80544 - 0.0032605 * T;
        } else if (T < 495.15) {
            *k2 = 9.000263 - 0.00623494 * T - 2307.7125 / T;
            *k3 = 10130.5246 / T + 0.1800496 * T - 74.1163 - 0.000140904946 * T * T;
        } else if (T < 623.15) {
            *k2 = 5707.4229 / T + 0.0192515 * T - 19.97444;
            *k3 = 12.1308 - 0.0099489 * T - 3042.09583 / T;
        } else {
            *k2 = 46082.885 / T + 0.190552 * T - 163.4855 - 7.228514e-05 * T * T;
            *k3 = 1.7137 - 0.00067136 * T;
        }
    } else if (lo == 0 && hi == 2) {
        if (T < 363.15) {
            *k2 = 41.0912234 * T + 72992.5023 - 0.020488391 * T * T - 1532639.28 / T
                  - 13739.4496 * std::log(T);
            *k3 = 16.6726 - 0.0215979 * T - 2845.934 / T;
        } else if (T < 513.15) {
            *k2 = 5515.0249 / T + 0.08256278 * T - 36.3512 - 6.175e-05 * T * T;
            *k3 = 0.00102381 * T + 0.5038515;
        } else if (T < 643.15) {
            *k2 = 2171.139 / T + 0.0135537 * T - 10.7536;
            *k3 = 0.00163397258 * T - 0.0559;
        }
    } else if (lo == 1 && hi == 2) {
        if (T < 304.15) {
            *k2 = 1.74094 - 0.0058903 * T;
            *k3 = 1.59;
        } else if (T < 498.15) {
            *k2 = 3.211 - 0.00158 * T - 537.814 / T;
            *k3 = -0.7;
        }
    } else if (lo == 0 && hi == 5) {
        if (T < 360.15)
            *k3 = 8.88888889e-05 * T * T + 10.519382 - 0.0572267 * T;
        else if (T < 384.15)
            *k3 = 0.1785823 * T - 31.1 - 0.00024478215 * T * T;
        else if (T < 593.15)
            *k3 = 4.09873172e-06 * T * T + 3.056323 - 0.0058706224 * T;
    }
}

// The mixture sums of the equation and their derivatives with respect to the
// amount of the gas at each position.
struct Mixture {
    double BV = 0.0, CV = 0.0, DV = 0.0, EV = 0.0, FV = 0.0, GV = 0.0, Beta = 0.0;
    double dB[4] = {}, dC[4] = {}, dD[4] = {}, dE[4] = {}, dF[4] = {}, dG[4] = {}, dBeta[4] = {};
    // The molar volume from which on the pressure falls strictly as the
    // volume grows (see Falls_Above; HUGE_VAL where none is shown).
    double fallsAbove = HUGE_VAL;
};

// One multiset of positions of a combining rule (a pair, triple, 5- or
// 6-tuple of gases with repetition): how often each position occurs, its
// weight in the mixture sum (the number of ordered tuples that hold it times
// the product of their fractions), and for each position i that it holds
// the weight of the tuples that start with i, less the fraction x_i (the
// composition derivative's share).
struct Multiset {
    int count[4];
    double weight;
    double share[4];
};

// The multisets of one combining rule: at most 84 (6 of 4 positions).
struct Multisets {
    Multiset item[84];
    int size = 0;
    const Multiset* begin() const { return item; }
    const Multiset* end() const { return item + size; }
};

// The multisets of `size` positions out of n (n of 1 to 4) without their
// weights: how often each position occurs, the number of ordered tuples that
// hold it (size! / prod count!) and, for each position i that it holds, the
// number of those that start with i ((size - 1)! / prod over the others'
// counts, with i's count less one). They depend on n and size alone and are
// formed once, in the order in which AllMultisets lists them.
struct Pattern {
    int count[4];
    double ways;
    double rest[4];
    // The positions of the members in order (count[0] times position 0, then
    // position 1, ...), and that order without one member at position i: the
    // factors of the weight and of the share of i.
    int members[6];
    int without[4][5];
};
struct Patterns {
    Pattern item[84];
    int size = 0;
};

Patterns Patterns_Of(int n, int size)
{
    Patterns all;
    int count[4] = {0, 0, 0, 0};
    // Distributes `left` members over positions p..n-1.
    auto visit = [&](auto& self, int p, int left) -> void {
        if (p < 0 || p > 3) return;
        if (p == n - 1) {
            count[p] = left;
            Pattern m;
            double ways = 1.0;   // size! / prod count!
            int placed = 0;
            for (int q = 0; q < n; ++q)
                for (int c = 1; c <= count[q]; ++c) ways = ways * (++placed) / c;
            m.ways = ways;
            for (int i = 0; i < 4; ++i) {
                m.count[i] = i < n ? count[i] : 0;
                m.rest[i] = i < n && count[i] != 0 ? ways * count[i] / size : 0.0;
                int k = 0;
                for (int q = 0; q < n; ++q)
                    for (int c = 0; c < count[q] - (q == i ? 1 : 0); ++c)
                        if (k < 5) m.without[i][k++] = q;
            }
            int k = 0;
            for (int q = 0; q < n; ++q)
                for (int c = 0; c < count[q]; ++c)
                    if (k < 6) m.members[k++] = q;
            if (all.size < 84) all.item[all.size++] = m;
            return;
        }
        for (int c = left; c >= 0; --c) {
            count[p] = c;
            self(self, p + 1, left - c);
        }
    };
    if (n > 0) visit(visit, 0, size);
    return all;
}

// The patterns of the four combining rules (pairs, triples, 5- and 6-tuples)
// for n = 1 to 4 positions.
constexpr int kSizes[4] = {2, 3, 5, 6};
struct All_Patterns {
    Patterns rule[5][4];   // by n, then by the rule's place in kSizes
};
const All_Patterns& Every_Pattern()
{
    static const All_Patterns all = [] {
        All_Patterns p;
        for (int n = 1; n <= 4; ++n)
            for (int r = 0; r < 4; ++r) p.rule[n][r] = Patterns_Of(n, kSizes[r]);
        return p;
    }();
    return all;
}
const Patterns& Patterns_For(int n, int size)
{
    static const Patterns none{};
    if (n < 1) return none;
    if (n > 4) n = 4;
    for (int r = 0; r < 4; ++r)
        if (kSizes[r] == size) return Every_Pattern().rule[n][r];
    return none;
}

// Every multiset of `size` positions out of n, with its weights.
Multisets AllMultisets(int n, int size, const double* x)
{
    Multisets all;
    if (n > 4) n = 4;
    const Patterns& patterns = Patterns_For(n, size);
    for (int k = 0; k < patterns.size; ++k) {
        const Pattern& pattern = patterns.item[k];
        const int* count = pattern.count;
        Multiset& m = all.item[all.size++];
        // The products of the fractions in the order of the positions.
        double product = 1.0;
        for (int s = 0; s < size; ++s) product *= x[pattern.members[s]];
        m.weight = pattern.ways * product;
        for (int i = 0; i < 4; ++i) {
            m.count[i] = count[i];
            m.share[i] = 0.0;
            if (i >= n || count[i] == 0) continue;
            double others = 1.0;
            for (int s = 0; s < size - 1; ++s) others *= x[pattern.without[i][s]];
            m.share[i] = pattern.rest[i] * others;
        }
    }
    return all;
}

// Cube of the mean of cube roots `r` over the members of a multiset of
// `size` members (`count` of each position); `factor` is 1/size.
double CubedMean(const int* count, const double* r, int n, double factor)
{
    double sum = 0.0;
    for (int p = 0; p < n; ++p) sum += count[p] * r[p];
    return std::pow(factor * sum, 3.0);
}

// The gas codes held by a multiset of positions (at most three different).
int Codes(const int* count, int n, int* held)
{
    int k = 0;
    for (int p = 0; p < n; ++p)
        if (count[p] > 0) held[k++] = y[p];
    return k;
}

// The cubed means of the cube roots of the gases' volume scales over the
// multisets of every combining rule (pairs, triples, 5- and 6-tuples), and of
// the cube roots of gamma over the triples, in the order of AllMultisets:
// they depend on which gases take the positions alone, not on the
// temperature or the fractions, and are formed once for each set of gases
// (the last two are kept, by the gas codes at the positions).
struct Constant_Means {
    double V2[84], V3[84], V5[84], V6[84], G3[84];
};

const Constant_Means& Means_Of(int n)
{
    static Kept<Constant_Means, 5, 2> kept;
    double key[5] = {static_cast<double>(n), -1.0, -1.0, -1.0, -1.0};
    for (int i = 0; i < n && i < 4; ++i) key[1 + i] = y[i];
    return kept.Get(key, [&](Constant_Means& c) {
        double rG[4], rV[4];
        for (int i = 0; i < n; ++i) {
            rG[i] = Drie(constants[i]->gamma);
            rV[i] = Drie(Vc[i]);
        }
        const Patterns& pairs = Patterns_For(n, 2);
        for (int j = 0; j < pairs.size; ++j) c.V2[j] = CubedMean(pairs.item[j].count, rV, n, 0.5);
        const Patterns& triples = Patterns_For(n, 3);
        for (int j = 0; j < triples.size; ++j) {
            c.G3[j] = CubedMean(triples.item[j].count, rG, n, third);
            c.V3[j] = CubedMean(triples.item[j].count, rV, n, third);
        }
        const Patterns& fives = Patterns_For(n, 5);
        for (int j = 0; j < fives.size; ++j) c.V5[j] = CubedMean(fives.item[j].count, rV, n, 0.2);
        const Patterns& sixes = Patterns_For(n, 6);
        for (int j = 0; j < sixes.size; ++j)
            c.V6[j] = CubedMean(sixes.item[j].count, rV, n, 0.16666666666666666);
    });
}

// The cross coefficients of the mixture sums, which depend on the temperature
// and on the gases at the positions alone, in the order of AllMultisets: B
// (with k1) and F of each pair, C (with k2) and G (with k3) of each triple,
// D V^4 of each 5-tuple and E V^5 of each 6-tuple, V being the cubed mean of
// the volume scales. A flash at one temperature forms the sums of many
// compositions, a homogenisation those of the liquid and of the vapour at
// each temperature: they are kept for the last few temperatures (by their
// bits) and sets of gases, and only the weights of the fractions are formed
// anew.
struct Cross_Coefficients {
    double B[10], F[10], C[20], G[20], DV4[56], EV5[84];
};

const Cross_Coefficients& Cross_Coefficients_At(int n, double TK)
{
    static Kept<Cross_Coefficients, 6, 4, std::uint64_t> kept;
    std::uint64_t key[6] = {Bits(TK), static_cast<std::uint64_t>(n), ~0ull, ~0ull, ~0ull, ~0ull};
    for (int i = 0; i < n && i < 4; ++i) key[2 + i] = static_cast<std::uint64_t>(y[i]);
    return kept.Get(key, [&](Cross_Coefficients& f) {
        double rB[4], rC[4], rD[4], rE[4], rF[4];
        for (int i = 0; i < n; ++i) {
            const Constants& c = *constants[i];
            const double Tr2 = Tr[i] * Tr[i];
            const double Tr3 = Tr[i] * Tr[i] * Tr[i];
            rB[i] = Drie(c.b0 + c.b1 / Tr2 + c.b2 / Tr3);
            rC[i] = Drie(c.c0 + c.c1 / Tr2 + c.c2 / Tr3);
            rD[i] = Drie(c.d0 + c.d1 / Tr2 + c.d2 / Tr3);
            rE[i] = Drie(c.e0 + c.e1 / Tr2 + c.e2 / Tr3);
            rF[i] = Drie(c.alpha / Tr3);
        }
        int held[4];
        const Constant_Means& means = Means_Of(n);
        const Patterns& pairs = Patterns_For(n, 2);
        for (int j = 0; j < pairs.size; ++j) {
            const int* count = pairs.item[j].count;
            const int k = Codes(count, n, held);
            const double k1 = k == 2 ? K1(held[0], held[1], TK) : 1.0;
            f.B[j] = CubedMean(count, rB, n, 0.5) * k1;
            f.F[j] = CubedMean(count, rF, n, 0.5);
        }
        const Patterns& triples = Patterns_For(n, 3);
        for (int j = 0; j < triples.size; ++j) {
            const int* count = triples.item[j].count;
            const int k = Codes(count, n, held);
            double k2 = 1.0, k3 = 1.0;
            if (k == 2) {
                // A triple of two gases counts for their pair, whichever repeats.
                K23(held[0], held[0], held[1], TK, &k2, &k3);
            }
            f.C[j] = CubedMean(count, rC, n, third) * k2;
            f.G[j] = means.G3[j] * k3;
        }
        const Patterns& fives = Patterns_For(n, 5);
        for (int j = 0; j < fives.size; ++j) {
            const double D = CubedMean(fives.item[j].count, rD, n, 0.2);
            const double V = means.V5[j];
            f.DV4[j] = D * ((V * V) * (V * V));
        }
        const Patterns& sixes = Patterns_For(n, 6);
        for (int j = 0; j < sixes.size; ++j) {
            const double E = CubedMean(sixes.item[j].count, rE, n, 0.16666666666666666);
            const double V = means.V6[j];
            f.EV5[j] = E * ((V * V) * (V * V) * V);
        }
    });
}

// The parameter stage: pure coefficients at TK, then the sums over ordered
// pairs, triples, 5- and 6-tuples of positions. A cross coefficient is the
// cube of the mean of the pure coefficients' cube roots, so it depends only
// on which positions a tuple holds, not on their order: each sum runs over
// the multisets of positions, each weighted by the number of ordered tuples
// that hold it (4096 ordered 6-tuples of four gases are 84 multisets).
void Parameters(int n, double TK, Mixture& m)
{
    const Cross_Coefficients& f = Cross_Coefficients_At(n, TK);
    for (int i = 0; i < n; ++i) {
        const Constants& c = *constants[i];
        m.Beta += mole[i] * c.beta;
        m.dBeta[i] = c.beta;
    }
    const double* x = mole;
    const Constant_Means& means = Means_Of(n);

    int j = 0;   // the multiset's place in the order of AllMultisets
    for (const Multiset& t : AllMultisets(n, 2, x)) {
        const double B = f.B[j];
        const double F = f.F[j];
        const double V = means.V2[j++];
        m.BV += t.weight * B * V;
        m.FV += t.weight * F * (V * V);
        for (int i = 0; i < n; ++i) {
            m.dB[i] += 2.0 * t.share[i] * B * V;
            m.dF[i] += 2.0 * t.share[i] * F * (V * V);
        }
    }
    j = 0;
    for (const Multiset& t : AllMultisets(n, 3, x)) {
        const double C = f.C[j];
        const double G = f.G[j];
        const double V = means.V3[j++];
        const double V2 = V * V;
        m.CV += t.weight * C * V2;
        m.GV += t.weight * G * V2;
        for (int i = 0; i < n; ++i) {
            m.dC[i] += 3.0 * t.share[i] * C * V2;
            m.dG[i] += 3.0 * t.share[i] * G * V2;
        }
    }
    j = 0;
    for (const Multiset& t : AllMultisets(n, 5, x)) {
        const double DV4 = f.DV4[j++];
        m.DV += t.weight * DV4;
        for (int i = 0; i < n; ++i) m.dD[i] += 5.0 * t.share[i] * DV4;
    }
    j = 0;
    for (const Multiset& t : AllMultisets(n, 6, x)) {
        const double EV5 = f.EV5[j++];
        m.EV += t.weight * EV5;
        for (int i = 0; i < n; ++i) m.dE[i] += 6.0 * t.share[i] * EV5;
    }
}

// With u = 1/V the pressure is R T g(u) (above 10 cm3/mol, where the fluid is
// not taken as ideal), with
//   g(u) = u + B u^2 + C u^3 + D u^5 + E u^6 + F u^3 (beta + G u^2) exp(-G u^2)
// from the mixture sums, and
//   g'(u) = 1 + 2 B u + 3 C u^2 + 5 D u^4 + 6 E u^5
//           + F exp(-G u^2) (3 beta u^2 + (5 G - 2 G beta) u^4 - 2 G^2 u^6).
// The pressure falls strictly as the volume grows wherever g'(u) > 0. Every
// term of g' but the 1 is at most, in magnitude,
//   Small(u) = 2|B| u + 3|C| u^2 + 5|D| u^4 + 6|E| u^5
//              + |F| exp(max(-G, 0) u^2) (3|beta| u^2 + |5 G - 2 G beta| u^4 + 2 G^2 u^6),
// which grows with u: where Small(U) <= kSmall, g' is at least 1 - kSmall
// at every u up to U.
constexpr double kSmall = 0.9;
double Small(const Mixture& m, double u)
{
    const double u2 = u * u, u4 = u2 * u2;
    const double G = m.GV;
    // exp(0 u^2) is 1 exactly: the exponential is called for G < 0 alone.
    const double grow = G < 0.0 ? std::exp(-G * u2) : 1.0;
    return 2.0 * std::fabs(m.BV) * u + 3.0 * std::fabs(m.CV) * u2 + 5.0 * std::fabs(m.DV) * u4 +
           6.0 * std::fabs(m.EV) * u4 * u +
           std::fabs(m.FV) * grow *
               (3.0 * std::fabs(m.Beta) * u2 + std::fabs(5.0 * G - 2.0 * G * m.Beta) * u4 + 2.0 * G * G * u4 * u2);
}

// The molar volume from which on Small <= kSmall (found by halving a trial u,
// then narrowed by eight bisections), and where the exponential term is evaluated
// (|G| u^2 below 227) and the model has a pressure (above 10 cm3/mol): the
// pressure falls strictly from there on, between volumes a few per cent apart
// by far more than its rounding. HUGE_VAL where no such volume is found.
double Falls_Above(const Mixture& m)
{
    const auto holds = [&](double u) {
        return Small(m, u) <= kSmall && std::fabs(m.GV) * u * u < 227.0 && u < 1.0 / 11.0;
    };
    double U = 1.0 / 11.0;
    for (int i = 0; i < 200 && !holds(U); ++i) U *= 0.5;
    if (!holds(U)) return HUGE_VAL;
    double hi = 1.0 / 11.0;
    for (int i = 0; i < 8; ++i) {
        const double mid = 0.5 * (U + hi);
        (holds(mid) ? U : hi) = mid;
    }
    return 1.0 / U;
}

// The mixture sums depend on the temperature and the composition alone, while
// a volume search evaluates the pressure thousands of times at one of each:
// they are formed once for each (fractions of the four gases, temperature) and
// kept.
// Sixteen: the engines come back to a composition and temperature after four
// or five others (the trial compositions of a flash, of the liquid and vapour).
Kept<Mixture, 5, 16> keptSums;

// The mixture sums of the n gases present at TK, for the normalised
// composition xgas (their constants are loaded when the sums are formed).
const Mixture& Mixture_Sums(int n, const double* xgas, double TK)
{
    double key[5];
    for (int g = 0; g < 4; ++g) key[g] = xgas[codes[g]];
    key[4] = TK;
    return keptSums.Get(key, [&](Mixture& m) {
        int loaded = 0;
        Constanten(&loaded, xgas, TK);
        Parameters(n, TK, m);
        m.fallsAbove = Falls_Above(m);
    });
}

// (1 - exp(-q) (1 + q + ... + q^(k-1)/(k-1)!)) / q^k for k = 1, 2, 3: the
// functions through which the exponential term enters ln phi. For small |q|
// (a dilute fluid, or a mixture whose sum G is near 0) the difference would
// cancel to nothing; there the equal series exp(-q) sum_{j>=k} q^(j-k)/j! is
// summed instead, which also gives the limits 1, 1/2 and 1/6 at q = 0.
double Phi(int k, double q)
{
    if (std::fabs(q) > 0.5) {
        const double e = std::exp(-q);
        if (k == 1) return (1.0 - e) / q;
        if (k == 2) return (1.0 - e * (1.0 + q)) / (q * q);
        return (1.0 - e * (1.0 + q + 0.5 * q * q)) / (q * q * q);
    }
    double factorial = 1.0;
    for (int j = 2; j <= k; ++j) factorial *= j;
    double term = 1.0 / factorial;   // q^(j-k)/j! at j = k
    double sum = term;
    for (int j = k + 1; j < k + 40; ++j) {
        term *= q / j;
        sum += term;
        if (std::fabs(term) < 1e-18 * std::fabs(sum)) break;
    }
    return std::exp(-q) * sum;
}

// The compressibility factor of the mixture sums `m` at Vcm (cm3/mol). Where
// the exponent is huge (molar volumes of a few cm3/mol) the fluid is taken as
// ideal.
double Compressibility(const Mixture& m, double Vcm)
{
    const double V = Vcm;
    const double V2 = V * V;
    const double V4 = V2 * V2;
    const double V5 = V4 * V;
    const double quot = -m.GV / V2;
    if (!(std::fabs(quot) < 227.0)) return 1.0;
    const double e = std::exp(quot);
    return 1.0 + m.BV / V + m.CV / V2 + m.DV / V4 + m.EV / V5 + e * (m.GV / V2 + m.Beta) * m.FV / V2;
}

// The compressibility factor of the normalised composition `xgas` at TK and
// Vcm; with `what` 4 also ln phi + ln Z of every gas present, into dmu. Any
// other `what` than 1 or 4 gives 0.0. 0.0, storing nothing, unless TK > 0 and
// Vcm > 0.
double Modified_LK(int what, const double* xgas, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0)) return 0.0;
    if (what != 1 && what != 4) return 0.0;
    // The gases' constants are loaded where they are read: by the mixture sums
    // when they are formed, and by the fugacities; the pressure needs only the
    // number of gases present.
    int n = 0;
    for (int g = 0; g < 4; ++g)
        if (xgas[codes[g]] > 0.0) ++n;
    if (what == 4) Constanten(&n, xgas, TK);
    const Mixture& m = Mixture_Sums(n, xgas, TK);

    const double Z = Compressibility(m, Vcm);
    const double V = Vcm;
    const double V2 = V * V;
    const double V4 = V2 * V2;
    const double V5 = V4 * V;
    const double quot = -m.GV / V2;
    double Integral[4] = {};
    if (what == 4 && std::fabs(quot) < 227.0) {
        // ln phi_i + ln Z = d(n A_res / R T)/dn_i + Z - 1 ... in closed form:
        // the virial terms, then the exponential term through Phi.
        const double q = -quot;
        const double p1 = Phi(1, q) / (2.0 * V2);
        const double p2 = Phi(2, q) / (2.0 * V4);
        const double p3 = Phi(3, q) * m.GV / (V4 * V2);
        for (int i = 0; i < n; ++i) {
            Integral[i] = m.dB[i] / V + m.dC[i] / (2.0 * V2) + m.dD[i] / (4.0 * V4)
                          + m.dE[i] / (5.0 * V5)
                          + (m.FV * m.dBeta[i] + m.Beta * m.dF[i]) * p1
                          + ((m.GV - m.dG[i]) * m.FV * m.Beta + m.FV * m.dG[i] + m.GV * m.dF[i]) * p2
                          + (m.GV - m.dG[i]) * m.FV * p3;
        }
    }
    if (what == 4)
        for (int i = 0; i < n; ++i) dmu[y[i]] = Integral[i];
    return Z;
}

// The mixture sums of one isotherm as the pressure reads them, kept for the
// last few by the exact temperature and fractions as the caller gives them: a
// volume search evaluates the pressure hundreds of times on one isotherm, and
// the engines alternate between the liquid's and the vapour's. Each pressure
// is then the one formed from scratch, to the last bit, without dividing the
// fractions by their sum and looking the sums up again at every evaluation.
// Sixteen, as for the sums.
Kept<Mixture, 11, 16> keptIsotherms;

const Mixture& Isotherm_Sums(const double* xgas, double TK)
{
    // The temperature first: a temperature search changes only it, and a
    // different isotherm is then told at the first comparison.
    double key[11];
    key[0] = TK;
    for (int i = 0; i < 10; ++i) key[i + 1] = xgas[i];
    return keptIsotherms.Get(key, [&](Mixture& sums) {
        double moles[10];
        Normalise_Fractions(xgas, moles);
        int n = 0;
        for (int g = 0; g < 4; ++g)
            if (moles[codes[g]] > 0.0) ++n;
        sums = Mixture_Sums(n, moles, TK);
    });
}

// Pressure (MPa) of the mixture sums `m` at TK and Vcm: 0.0 unless Vcm >
// 10 cm3/mol and TK > 0, and where it is not a finite number.
// Pressures evaluated so far (Duan92_Evaluations).
long evaluations = 0;

double Pressure_On(const Mixture& m, double TK, double Vcm)
{
    ++evaluations;
    if (!(Vcm > 10.0) || !(TK > 0.0)) return 0.0;
    const double Zm = Compressibility(m, Vcm);
    const double P = R * Zm * TK / Vcm;
    return std::isfinite(P) ? P : 0.0;
}

// The mixture sums of the volume search under way: its composition and
// temperature stay fixed while the secant varies the volume, so its residual
// reads the sums without looking them up at every step.
const Mixture* searched = nullptr;

// Residuals of the volume and temperature searches.
double FV(double Vcm, double* /*xgas*/, double* /*nix*/, double TK, double PMPa)
{
    return Pressure_On(*searched, TK, Vcm) - PMPa;
}
double FT(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm)
{
    return Pressure_Duan92(xgas, TK, Vcm) - PMPa;
}

// Whether the model's pressure at (TK, Vcm) is PMPa: a secant search also
// stops where its steps have merely become small, as on the volumes below
// 10 cm3/mol where the pressure is 0 whatever PMPa is. A root misses PMPa by
// far less than a millionth of the pressure scale (PMPa and R T / V).
bool AtPressure(double* xgas, double TK, double Vcm, double PMPa)
{
    const double P = Pressure_Duan92(xgas, TK, Vcm);
    return Vcm > 10.0 && std::fabs(P - PMPa) <= 1e-6 * (std::fabs(PMPa) + R * TK / Vcm);
}

}  // namespace

double Pressure_Duan92(double* xgas, double TK, double Vcm)
{
    if (!(Vcm > 10.0) || !(TK > 0.0)) return 0.0;
    return Pressure_On(Isotherm_Sums(xgas, TK), TK, Vcm);
}

long Duan92_Evaluations() { return evaluations; }

void Pressures_Duan92(double* xgas, double TK, int n, const double* Vcm, double* PMPa)
{
    evaluations += n;
    const Mixture& m = Isotherm_Sums(xgas, TK);
    // The pressures of Pressure_On, the same operations on the same values,
    // taken in three passes over a block of volumes: the divisions of each
    // pass are independent from volume to volume and go through the divider
    // side by side, and the exponentials are called in between. A block with
    // a volume where Pressure_On takes another branch (no pressure, or the
    // fluid taken as ideal) is evaluated by it one volume at a time.
    constexpr int kBlock = 8;
    for (int start = 0; start < n; start += kBlock) {
        const int k = n - start < kBlock ? n - start : kBlock;
        const double* V = Vcm + start;
        double* P = PMPa + start;
        double quot[kBlock], virial[kBlock], tail[kBlock];
        for (int i = 0; i < k; ++i) {
            const double V2 = V[i] * V[i];
            const double V4 = V2 * V2;
            const double V5 = V4 * V[i];
            quot[i] = -m.GV / V2;
            virial[i] = 1.0 + m.BV / V[i] + m.CV / V2 + m.DV / V4 + m.EV / V5;
            tail[i] = m.GV / V2 + m.Beta;
        }
        bool plain = TK > 0.0;
        for (int i = 0; i < k && plain; ++i) plain = V[i] > 10.0 && std::fabs(quot[i]) < 227.0;
        if (!plain) {
            evaluations -= k;   // counted by Pressure_On
            for (int i = 0; i < k; ++i) P[i] = Pressure_On(m, TK, V[i]);
            continue;
        }
        for (int i = 0; i < k; ++i) tail[i] = std::exp(quot[i]) * tail[i];
        for (int i = 0; i < k; ++i) {
            const double Zm = virial[i] + tail[i] * m.FV / (V[i] * V[i]);
            P[i] = R * Zm * TK / V[i];
        }
        for (int i = 0; i < k; ++i) P[i] = std::isfinite(P[i]) ? P[i] : 0.0;
    }
}

void Falling_Duan92(double* xgas, double TK, double* above, double* below)
{
    *above = TK > 0.0 ? Isotherm_Sums(xgas, TK).fallsAbove : HUGE_VAL;
    *below = 0.0;
}

double Root_Duan92(double V, double* xgas, double TK, double PMPa)
{
    return V > 0.0 && AtPressure(xgas, TK, V, PMPa) ? V : 0.0;
}

double Volume_Duan92(double first, double* xgas, double TK, double PMPa)
{
    if (!(TK > 0.0)) return 0.0;
    const Mixture sums = Isotherm_Sums(xgas, TK);
    searched = &sums;
    const Secant_Starts& s = Duan92_Volume_Secant;
    const double V = RootSectant(FV, s.low * first, s.high * first, xgas, empty, TK, PMPa, s.accuracy, s.maxit);
    searched = nullptr;
    return Root_Duan92(V, xgas, TK, PMPa);
}

double Volume_Duan92_Finished(double first, double* xgas, double TK, double PMPa)
{
    if (!(TK > 0.0)) return 0.0;
    const Mixture sums = Isotherm_Sums(xgas, TK);
    const double V = Finished_Secant(Duan92_Volume_Secant, first,
                                     [&](double Vcm) { return Pressure_On(sums, TK, Vcm) - PMPa; });
    return Root_Duan92(V, xgas, TK, PMPa);
}

double Temperature_Duan92(double first, double* xgas, double PMPa, double Vcm)
{
    if (!(Vcm > 10.0)) return 0.0;
    const double T = RootSectant(FT, 0.9 * first, 2.0 * first, xgas, empty, PMPa, Vcm, 1e-12, 300);
    return T > 0.0 && AtPressure(xgas, T, Vcm, PMPa) ? T : 0.0;
}

void Fugacity_Duan92(int phase, double* xgas, double mNaCl, double TK, double PMPa, double Vcm)
{
    if (phase < 0 || phase > 9) return;
    double moles[10];
    Normalise_Fractions(xgas, moles);
    const double Zm = Modified_LK(4, moles, TK, Vcm);
    if (TK > 0.0 && Vcm > 0.0 && Zm > 0.0) {
        const double lnZ = std::log(Zm);
        for (int g = 0; g < 4; ++g) {
            const int code = codes[g];
            const double coef = std::exp(dmu[code] - lnZ);
            Gas& gas = *record[g];
            gas.Coefficient[phase] = coef;
            gas.Fugacity[phase] = moles[code] != 0.0 ? moles[code] * coef * PMPa : 0.0;
        }
        // Salting-out of H2S by NaCl in the aqueous liquid (Pitzer interaction
        // parameters lambda(T) of H2S with Na+ and zeta with Na+ and Cl-).
        if (xgas[0] > 0.0 && phase == 2) {
            const double T = TK;
            const double mNa = mNaCl;
            const double mCl = mNaCl;
            const double lambda = 0.261 - 0.00090988 * T + 1.2513e-06 * T * T;
            const double zeta = -0.01164;
            const double ax = 2.0 * lambda * mNa + zeta * mNa * mCl;
            H2S.Coefficient[2] *= std::exp(ax);
            H2S.Fugacity[2] *= std::exp(ax);
        }
    } else {
        for (int g = 0; g < 4; ++g) {
            record[g]->Coefficient[phase] = 1.0;
            record[g]->Fugacity[phase] = 0.0;
        }
    }
}
