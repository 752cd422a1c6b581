#include "Equation_of_state/CUBIC.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Equation_of_state/REID.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace Cubic {

namespace {

// A model without binary interaction coefficients.
const double noInteraction[10][10] = {};

// Co-volumes b_i and b of the fractions in `m`; the critical constants must be loaded.
double Covolumes(const Model& row, Mixture& m, double TK)
{
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        m.B[i] = row.covolume ? row.covolume(i, TK)
                              : R * row.Omega_b * Ten_Gases[i]->Tcrit / Ten_Gases[i]->Pcrit;
        b += m.y[i] * m.B[i];
    }
    m.b = b;
    return b;
}

// The attraction a_i(T) of a gas in the row: its own `attraction`, or
// Omega_a R^2 Tc^2 / Pc alpha^2.
double GasAttraction(const Model& row, const Gas& g, double TK)
{
    if (row.attraction) return row.attraction(row, g, TK);
    const double alpha = Alpha(row, g, TK);
    return row.Omega_a * R * R * g.Tcrit * g.Tcrit / g.Pcrit * alpha * alpha;
}

// The pair parameters a_ij of a model at one temperature.
struct Pairs {
    double A[10][10];
};

// The pair parameters of `row` at TK from the critical constants loaded: the
// pure gases' a_i(T) and a_ij = sqrt(a_i a_j)(1 - k_ij). They depend on the
// temperature and the constants alone, while a search evaluates thousands of
// states on one isotherm and the engine alternates between two compositions
// there: the last few are kept, and formed again only for another model,
// temperature or set of constants (each compared bit for bit).
const Pairs& PairsAt(const Model& row, double TK)
{
    static Kept<Pairs, 32, 4, std::uint64_t> kept;
    std::uint64_t key[32];
    key[0] = reinterpret_cast<std::uintptr_t>(&row);
    key[1] = Bits(TK);
    for (int i = 0; i < 10; i++) {
        key[2 + i] = Bits(Ten_Gases[i]->Tcrit);
        key[12 + i] = Bits(Ten_Gases[i]->Pcrit);
        key[22 + i] = Bits(Ten_Gases[i]->Acentric);
    }
    return kept.Get(key, [&](Pairs& p) {
        const double (*k)[10] = row.k ? row.k : noInteraction;
        for (int i = 0; i < 10; i++) p.A[i][i] = GasAttraction(row, *Ten_Gases[i], TK);
        // The tables of binary coefficients are symmetric: form each pair once.
        for (int i = 0; i < 10; i++) {
            for (int j = i + 1; j < 10; j++) {
                p.A[i][j] = std::sqrt(p.A[i][i] * p.A[j][j]) * (1.0 - k[i][j]);
                p.A[j][i] = p.A[i][j];
            }
        }
    });
}

// Attraction parameters a_ij and a of the fractions in `m` at TK; the critical
// constants must be loaded.
double Attractions(const Model& row, Mixture& m, double TK)
{
    if (row.mixing) {
        m.a = row.mixing(m, TK);
        return m.a;
    }
    std::memcpy(m.A, PairsAt(row, TK).A, sizeof m.A);
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) a += m.y[i] * m.y[j] * m.A[i][j];
    m.a = a;
    return a;
}

// ln phi of a cubic with delta1 != delta2: with s = delta1 - delta2,
// ln phi_i = repulsive part + [d_i L / (s b) - a b_i V / (b (V + delta1 b)(V + delta2 b))
//            - a b_i L / (s b^2)] / (R T theta) - ln Z,  L = ln((V + delta2 b) / (V + delta1 b)).
void GeneralLnPhi(const Model& row, const Phase& p, double* lnphi)
{
    const double s = std::sqrt(row.u * row.u - 4.0 * row.w);
    const double L = std::log(((row.u - s) * p.b + 2.0 * p.V) / ((row.u + s) * p.b + 2.0 * p.V));
    const double Vterm = p.V / (p.b * (p.V * p.V + row.u * p.b * p.V + row.w * p.b * p.b));
    const double RTtheta = row.rootT ? p.RT * std::sqrt(p.TK) : p.RT;
    for (int i = 0; i < 10; i++) {
        lnphi[i] = p.s[i]
            + (p.d[i] * L / (s * p.b) - p.a * p.B[i] * Vterm - p.a * p.B[i] * L / (s * p.b * p.b)) / RTtheta
            - p.lnZ;
    }
}

// The pressure at TK and Vcm (above the co-volume b) of the mixture
// parameters a and b; 0.0 where it is not finite.
double PressureOf(const Model& row, double a, double b, double TK, double Vcm)
{
    const double theta = row.rootT ? std::sqrt(TK) : 1.0;
    // theta (V + delta1 b)(V + delta2 b) written as theta V (V + b) + b ((u - 1) V + w b),
    // whose second term vanishes in the Redlich-Kwong family.
    const double P = R * TK / (Vcm - b)
        - a / (theta * Vcm * (Vcm + b) + b * ((row.u - 1.0) * Vcm + row.w * b));
    // At temperatures far beyond any fluid the parameters overflow: no pressure.
    return std::isfinite(P) ? P : 0.0;
}

}  // namespace

double Alpha(const Model& row, const Gas& g, double TK)
{
    const double w = g.Acentric;
    const double m = row.m[0] + row.m[1] * w + row.m[2] * w * w;
    return 1.0 + m * (1.0 - std::sqrt(TK / g.Tcrit));
}

double Attraction(const Model& row, const double* xgas, double TK)
{
    Reid_Constants();
    Mixture m;
    for (int i = 0; i < 10; i++) m.y[i] = xgas[i];
    return Attractions(row, m, TK);
}

double Covolume(const Model& row, const double* xgas, double TK)
{
    Reid_Constants();
    Mixture m;
    for (int i = 0; i < 10; i++) m.y[i] = xgas[i];
    return Covolumes(row, m, TK);
}

double Pressure(const Model& row, double* xgas, double TK, double Vcm)
{
    Reid_Constants();
    if (!(TK > 0.0)) return 0.0;
    Mixture m;
    Normalise_Fractions(xgas, m.y);
    const double b = Covolumes(row, m, TK);
    if (!(Vcm > b)) return 0.0;
    return PressureOf(row, Attractions(row, m, TK), b, TK, Vcm);
}

double Volume(const Model& row, int what, double* xgas, double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    Reid_Constants();
    Mixture m;
    Normalise_Fractions(xgas, m.y);
    const double a = Attractions(row, m, TK);
    const double b = Covolumes(row, m, TK);
    double c[3];
    if (row.cubic) {
        row.cubic(a, b, TK, PMPa, c);
    } else {
        // P (V - b) theta (V^2 + u b V + w b^2) = R T theta (V^2 + u b V + w b^2) - a (V - b)
        const double theta = row.rootT ? std::sqrt(TK) : 1.0;
        c[2] = PMPa * b * (row.u - 1.0) - R * TK;
        c[1] = a / theta + (row.w - row.u) * PMPa * b * b - row.u * R * TK * b;
        c[0] = b * (-row.w * (PMPa * b * b + R * TK * b) * theta - a) / theta;
    }
    const double c3 = PMPa;
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c[2] / c3, c[1] / c3, c[0] / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    const double V = RealChoice3(what, re1, re2, re3, im1, im2, im3);
    // A positive root is a volume of the fluid only above the co-volume and
    // where the equation gives the typed pressure back.
    if (V > 0.0) {
        const double P = V > b ? PressureOf(row, a, b, TK, V) : 0.0;
        if (!Root_Gives_Pressure_Back(P, PMPa, R * TK * V / ((V - b) * (V - b)))) return 0.0;
    }
    return V;
}

void Fugacity(const Model& row, int phase, double* xgas, double TK, double PMPa, double Vcm)
{
    Reid_Constants();
    Mixture m;
    Normalise_Fractions(xgas, m.y);
    // The co-volumes may depend on the temperature, which must then be positive.
    const double b = TK > 0.0 ? Covolumes(row, m, TK) : 0.0;
    if (!(TK > 0.0 && b > 0.0 && Vcm > b && PMPa > 0.0)) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }
    Phase p;
    p.TK = TK;
    p.V = Vcm;
    p.a = Attractions(row, m, TK);
    p.b = b;
    p.RT = R * TK;
    p.lnZ = std::log(PMPa * Vcm / p.RT);
    p.B = m.B;
    const double repulsion = std::log(Vcm / (Vcm - b));
    for (int i = 0; i < 10; i++) {
        double d = 0.0;
        for (int j = 0; j < 10; j++) d += 2.0 * m.y[j] * m.A[j][i];
        p.d[i] = d;
        p.s[i] = repulsion + m.B[i] / (Vcm - b);
    }
    double lnphi[10];
    if (row.lnphi) {
        row.lnphi(p, lnphi);
    } else {
        GeneralLnPhi(row, p, lnphi);
    }
    for (int i = 0; i < 10; i++) {
        const double phi = std::fabs(lnphi[i]) < 227.0 ? std::exp(lnphi[i]) : 1.0;
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * m.y[i] * PMPa);
    }
}

}  // namespace Cubic
