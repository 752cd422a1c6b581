#include "Equation_of_state/CHUEH.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Equation_of_state/CUBIC.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

using Cubic::R;
const double R2 = 69.13107654010001;       // R squared
const double third = 1.0 / 3.0;

const int codeH2 = 7;

// Classical critical constants of H2 and the constants of its quantum
// correction: Tc(T) = Tc0 / (1 + c1 / (m T)), Pc(T) = Pc0 / (1 + c2 / (m T)).
const double Tc0H2 = 43.6;                 // K
const double Pc0H2 = 2.046765;             // MPa
const double c1H2 = 21.8;                  // K g/mol
const double c2H2 = 44.2;                  // K g/mol
const double ZcRH2 = 2.41952241;           // 0.291 R

// R times the co-volume factor of the gases with factors of their own
// (0.0 marks the plain Redlich-Kwong factor).
const double ROmega_b[10] = {0.0, 0.7574518610000001, 0.720868017, 0.7233623699999999,
                             0.73167688, 0.733339782, 0.0, 0.720868017, 0.0, 0.0};

// Attraction factors of the gases with factors of their own (0.0 marks the
// plain Redlich-Kwong factor).
const double Omega_a[10] = {0.0, 0.447, 0.4278, 0.429, 0.434, 0.434, 0.0, 0.4278, 0.0, 0.0};

// Binary interaction coefficients (Chueh and Prausnitz 1967) among CO2, CH4,
// N2, C2H6, H2S and H2 (gas codes 1 to 5 and 7).
constexpr Cubic::BinaryTable k = Cubic::Binary({{1, 2, 0.05}, {1, 4, 0.08}, {1, 5, 0.08}, {2, 3, 0.03}, {2, 4, 0.01},
                                                  {2, 5, 0.05}, {2, 7, 0.03}, {3, 4, 0.05}, {4, 5, 0.06}});

// 2^(1/3) - 1, the root of the critical conditions of the Redlich-Kwong cubic.
const double cubeRootTwoLessOne = std::pow(2.0, third) - 1.0;

// Molar mass (g/mol) of the gas of code i, 0.0 for a code outside 0 to 9.
double MW(int i) {
    if (i < 0 || i > 9) return 0.0;
    return Ten_Gases[i]->Mole_Weight;
}

// Co-volume b_i (cm3/mol) of gas code i at TK (> 0, for the H2 correction).
double Covolume(int i, double TK) {
    if (i == codeH2) {
        const double mT = MW(codeH2) * TK;
        const double Tc = Tc0H2 / (1.0 + c1H2 / mT);
        const double Pc = Pc0H2 / (1.0 + c2H2 / mT);
        return ROmega_b[i] * Tc / Pc;
    }
    const double factor = ROmega_b[i] != 0.0 ? ROmega_b[i] : R * (cubeRootTwoLessOne / 3.0);
    return factor * Ten_Gases[i]->Tcrit / Ten_Gases[i]->Pcrit;
}

// The pair parameter a_ij (MPa cm6 K^0.5/mol2) of gases i and j from their
// critical temperatures, cube roots of critical volumes, acentric factors,
// inverse molar masses and attraction factors; TK (> 0) enters through the
// quantum correction of H2 alone.
double Pair(int i, int j, const double* Tc, const double* cubeRootVc, const double* w, const double* inverseM,
            const double* Oa, double TK) {
    const double meanInverseM = (inverseM[i] + inverseM[j]) / 2.0;
    const double mean = (cubeRootVc[i] + cubeRootVc[j]) / 2.0;
    const double Vcij = mean * mean * mean;
    const double Zcij = 0.291 - 0.08 * (w[i] + w[j]) / 2.0;
    double Tcij = std::sqrt(Tc[i] * Tc[j]) * (1.0 - k.k[i][j]);
    double Pcij = Zcij * R * Tcij / Vcij;
    if (i == codeH2 || j == codeH2) {
        Tcij = Tcij / (1.0 + c1H2 * meanInverseM / TK);
        Pcij = Pcij / (1.0 + c2H2 * meanInverseM / TK);
    }
    return (Oa[i] + Oa[j]) / 2.0 * R2 * std::pow(Tcij, 2.5) / Pcij;
}

// The gases' constants as the pair rule takes them (H2 with its classical
// ones), and the pair parameters of the gases other than H2, which depend on
// these alone.
struct Gases {
    double Tc[10], cubeRootVc[10], w[10], Oa[10], inverseM[10];
    double A[10][10];   // a_ij of the pairs without H2
};

// Every pair parameter at one temperature, the pure gases included.
struct Pairs {
    double A[10][10];
};

// The constants of the pair rule and the pairs without H2 from the critical
// constants loaded; TK enters the pairs with H2 alone.
void FormGases(Gases& g, double TK) {
    const double OmegaRK = 1.0 / (9.0 * cubeRootTwoLessOne);
    for (int i = 0; i < 10; i++) {
        g.Tc[i] = Ten_Gases[i]->Tcrit;
        double Vc = Ten_Gases[i]->Vcrit;
        g.w[i] = Ten_Gases[i]->Acentric;
        if (i == codeH2) {
            g.Tc[i] = Tc0H2;
            Vc = ZcRH2 * Tc0H2 / Pc0H2;
            g.w[i] = 0.0;
        }
        g.cubeRootVc[i] = std::pow(Vc, third);
        g.Oa[i] = Omega_a[i] != 0.0 ? Omega_a[i] : OmegaRK;
        g.inverseM[i] = 1.0 / MW(i);
    }
    g.w[2] = 0.008;   // CH4
    g.w[4] = 0.105;   // C2H6
    // Every pair is symmetric in i and j: each is formed once.
    for (int i = 0; i < 10; i++)
        for (int j = i; j < 10; j++)
            if (i != codeH2 && j != codeH2) {
                g.A[i][j] = Pair(i, j, g.Tc, g.cubeRootVc, g.w, g.inverseM, g.Oa, TK);
                g.A[j][i] = g.A[i][j];
            }
}

// Mixture attraction parameter a (MPa cm6 K^0.5/mol2) at TK (> 0, for the H2
// correction) from the critical constants of each pair; fills A with the pair
// parameters, the pure gases included. The pair parameters depend on the gases'
// constants alone, those with H2 also on the temperature, while the searches
// evaluate the pressure thousands of times: they are kept for the last
// constants (and temperature), each compared bit for bit, and formed again
// only where these change.
double Mixing(Cubic::Mixture& m, double TK) {
    static Kept<Gases, 40, 1, std::uint64_t> keptGases;
    static Kept<Pairs, 41, 1, std::uint64_t> keptPairs;
    // The constants, then the temperature.
    std::uint64_t key[41];
    for (int i = 0; i < 10; i++) {
        key[i] = Bits(Ten_Gases[i]->Tcrit);
        key[10 + i] = Bits(Ten_Gases[i]->Vcrit);
        key[20 + i] = Bits(Ten_Gases[i]->Acentric);
        key[30 + i] = Bits(Ten_Gases[i]->Mole_Weight);
    }
    key[40] = Bits(TK);
    const Pairs& pairs = keptPairs.Get(key, [&](Pairs& p) {
        std::uint64_t constants[40];
        std::copy(key, key + 40, constants);
        const Gases& g = keptGases.Get(constants, [&](Gases& formed) { FormGases(formed, TK); });
        std::memcpy(p.A, g.A, sizeof p.A);
        for (int i = 0; i < 10; i++)
            for (int j = i; j < 10; j++)
                if (i == codeH2 || j == codeH2) {
                    p.A[i][j] = Pair(i, j, g.Tc, g.cubeRootVc, g.w, g.inverseM, g.Oa, TK);
                    p.A[j][i] = p.A[i][j];
                }
    });
    std::memcpy(m.A, pairs.A, sizeof pairs.A);
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) a += m.y[i] * m.y[j] * m.A[i][j];
    return a;
}

// ln phi_i = ln(V / (V - b)) + b_i / (V - b) - d_i ln((V + b) / V) / (R T^1.5 b)
//            + a b_i / (R T^1.5 b^2) [ln((V + b) / V) - b / (V + b)] - ln Z.
void LnPhi(const Cubic::Phase& p, double* lnphi) {
    const double RT15 = R * (std::sqrt(p.TK) * p.TK);
    const double L = std::log((p.V + p.b) / p.V);
    const double cross = (L - p.b / (p.V + p.b)) / (RT15 * p.b * p.b);
    for (int i = 0; i < 10; i++)
        lnphi[i] = p.s[i] - p.d[i] * L / (RT15 * p.b) + p.a * p.B[i] * cross - p.lnZ;
}

}  // namespace

// The Redlich-Kwong form (delta = 1 and 0, theta = sqrt(T)) with the model's own
// co-volumes and mixing rule.
const Cubic::Model Cubic::ChuehPrausnitz = {
    .u = 1.0,
    .w = 0.0,
    .rootT = true,
    .covolume = ::Covolume,   // this source's, not Cubic::Covolume
    .mixing = Mixing,
    .lnphi = LnPhi,
};
