// Carbon dioxide on the IUPAC equation of state (Angus, Armstrong and de
// Reuck 1976) with the linear model of Schofield (1969) in the critical
// region: the analytical equation and its caloric parts, the parametric
// coordinates of the linear model, the blended pressure and the searches.

#include "Equation_of_state/ANGUS76.h"

#include <cmath>

#include "Equation_of_state/ANGUS.h"
#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

constexpr double R = 8.31451;                  // J/(mol K)
constexpr double kTc = 304.21;                 // K
// The density is reduced by the tables' critical density, 10.63 mol/dm3
// (467.8 kg/m3). Reduced by 10.59 mol/dm3 instead, the equation's liquids
// come out 0.3 to 0.45 % light and its vapour pressure 0.8 % low against
// Span and Wagner (3.457 MPa at 0 C against 3.485); with 10.63 the liquids
// agree within 0.1 % and the vapour pressure within 0.45 %.
constexpr double kVc = 1000.0 / 10.63;        // cm3/mol
constexpr double kPc = 7.3825;                 // MPa
constexpr double kP0 = 0.101325;               // MPa, pressure of the ideal-gas entropy
constexpr double kEnergyOffset = 26250.0;      // J/mol

// The model's critical constants live in the CO2 record: each is written
// before it is used.
double Tc() { CO2.Tcrit = kTc; return CO2.Tcrit; }
double Vc() { CO2.Vcrit = kVc; return CO2.Vcrit; }
double Pc() { CO2.Pcrit = kPc; return CO2.Pcrit; }

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

// Z = 1 + omega sum_ij b_ij (tau - 1)^j (omega - 1)^i.
constexpr double b[10][7] = {
    {-0.725854437, -1.68332974, 0.259587221, 0.376945574, -0.67075537, -0.871456126, -0.149156928},
    {0.447869183, 1.26050691, 5.96957049, 15.4645885, 19.4449475, 8.64880497, 0.0},
    {-0.172011999, -1.83458178, -4.61487677, -3.82121926, 3.60171349, 4.92265552, 0.0},
    {0.00446304911, -1.76300541, -11.1436705, -27.8215466, -27.168572, -6.42177872, 0.0},
    {0.255491571, 2.37414246, 7.50925141, 6.61133318, -2.4266321, -2.57944032, 0.0},
    {0.0594667298, 1.16974683, 7.4370641, 15.0646731, 9.57496845, 0.0, 0.0},
    {-0.14796001, -1.69233071, -4.68219937, -3.13517448, 0.0, 0.0, 0.0},
    {0.0136710441, -0.10049233, -1.63653806, -1.87082988, 0.0, 0.0, 0.0},
    {0.0392284575, 0.441503812, 0.88674197, 0.0, 0.0, 0.0, 0.0},
    {-0.0119872097, -0.0846051949, 0.046456437, 0.0, 0.0, 0.0, 0.0},
};

// Ideal gas, polynomials in tau: Cp0 / R, S0 / R (at 0.101325 MPa), H0 / (R T).
constexpr double cpIdeal[8] = {7.69441246, -0.249610766, -25.4000397, 65.1102201,
                               -82.0863624, 57.414845, -21.2184243, 3.23362153};
constexpr double sIdeal[8] = {47.7983597, -103.477722, 285.920847, -511.752178,
                              570.626856, -381.060049, 138.971347, -21.230054};
constexpr double hIdeal[8] = {7.67516488, -13.964133, 26.661479, -34.1840533,
                              28.9244934, -15.3006069, 4.56446566, -0.585016654};

double Polynomial(const double (&c)[8], double x)
{
    double sum = 0.0;
    for (int k = 7; k >= 0; --k)
        sum = sum * x + c[k];
    return sum;
}

double Ideal_Gas(int what, double TK)
{
    if (!(TK > 0.0))
        return 0.0;
    const double tau = Tc() / TK;
    switch (what) {
    case 11: return Finite(R * Polynomial(cpIdeal, tau));
    case 10: return Finite(R * (Polynomial(cpIdeal, tau) - 1.0));
    case 6: return Finite(R * Polynomial(sIdeal, tau));
    case 8: return Finite(R * TK * Polynomial(hIdeal, tau));
    default: return 0.0;
    }
}

// Sums of the analytical equation at one state.
struct Series {
    double Z = 1.0;      // compressibility factor
    double A = 0.0;      // residual Helmholtz energy / (R T)
    double At = 0.0;     // dA/dtau
    double dCv = 0.0;    // residual Cv / R
    double dPdr = 0.0;   // (dP/drho)_T / (R T) - 1
    double dPdT = 0.0;   // (dP/dT)_V V / R - 1
};

// The terms' factors that depend on the temperature alone: (tau - 1)^j and
// b_ij (tau - 1)^j. A volume search evaluates the pressure a hundred times on
// one isotherm; each thread keeps the factors of the last tau, formed by the
// same operations as the sum would form them.
struct TauFactors {
    double dtPow[7];
    double v[10][7];
};

const TauFactors& FactorsAt(double tau)
{
    thread_local Kept<TauFactors, 1, 1> kept;
    const double key[1] = {tau};
    return kept.Get(key, [&](TauFactors& f) {
        const double dt = tau - 1.0;
        f.dtPow[0] = 1.0;
        for (int j = 1; j <= 6; ++j)
            f.dtPow[j] = f.dtPow[j - 1] * dt;
        for (int i = 0; i <= 9; ++i)
            for (int j = 0; j <= 6; ++j)
                f.v[i][j] = b[i][j] * f.dtPow[j];
    });
}

// The analytical equation's pressure (MPa) at L volumes Vcm of one isotherm
// into P[0..L): for each volume the operations of the pressure alone, in the
// same order (its series Z only), so the same value to the last bit. A volume
// search evaluates it hundreds of times; the sums of several volumes are
// formed side by side, each term added to each sum in turn, so that they do
// not wait for one another. TK must be above 0 (the value at a volume that
// is not above 1 cm3/mol is not the model's).
template <int L>
void Analytical_Pressures(double TK, const double* Vcm, double* P)
{
    double omega[L], dw[L], S[L], dwPow[L];
    for (int l = 0; l < L; ++l) {
        omega[l] = Vc() / Vcm[l];
        dw[l] = omega[l] - 1.0;
        S[l] = 0.0;
        dwPow[l] = 1.0;   // (omega - 1)^i
    }
    const double tau = Tc() / TK;
    const TauFactors& tf = FactorsAt(tau);
    Term_By_Term<10>([&](auto iIndex) {
        constexpr int i = decltype(iIndex)::value;
        Term_By_Term<7>([&](auto jIndex) {
            constexpr int j = decltype(jIndex)::value;
            if constexpr (b[i][j] != 0.0) {
                const double v = tf.v[i][j];   // b_ij (tau - 1)^j
                for (int l = 0; l < L; ++l)
                    S[l] += v * dwPow[l];
            }
        });
        for (int l = 0; l < L; ++l)
            dwPow[l] *= dw[l];
    });
    for (int l = 0; l < L; ++l) {
        const double Z = 1.0 + omega[l] * S[l];
        P[l] = Finite(R * TK * Z / Vcm[l]);
    }
}

// Every sum of the analytical equation at one state (its pressure alone is
// Analytical_Pressures').
Series Evaluate(double TK, double Vcm)
{
    const double omega = Vc() / Vcm;
    const double tau = Tc() / TK;
    const double dw = omega - 1.0;
    const TauFactors& tf = FactorsAt(tau);
    const double* dtPow = tf.dtPow;   // (tau - 1)^j

    Series s;
    double S = 0.0, St = 0.0, Sw = 0.0;
    double dwPow = 1.0;                 // (omega - 1)^i
    double dwPowBelow = 0.0;            // (omega - 1)^(i - 1), 0 for i = 0
    double minusOnePow = -1.0;          // (-1)^(i + 1)
    for (int i = 0; i <= 9; ++i) {
        // integral of (omega' - 1)^i from omega' = 0 to omega
        const double I = (dwPow * dw - minusOnePow) / (i + 1);
        for (int j = 0; j <= 6; ++j) {
            const double c = b[i][j];
            if (c == 0.0)
                continue;
            const double v = tf.v[i][j];   // c (tau - 1)^j
            const double vt = j >= 1 ? j * c * dtPow[j - 1] : 0.0;
            const double vtt = j >= 2 ? j * (j - 1) * c * dtPow[j - 2] : 0.0;
            S += v * dwPow;
            St += vt * dwPow;
            Sw += i * v * dwPowBelow;
            s.A += v * I;
            s.At += vt * I;
            s.dCv -= vtt * I;
        }
        dwPowBelow = dwPow;
        dwPow *= dw;
        minusOnePow = -minusOnePow;
    }
    s.dCv *= tau * tau;
    s.Z = 1.0 + omega * S;
    s.dPdr = 2.0 * omega * S + omega * omega * Sw;
    s.dPdT = omega * S - omega * tau * St;
    return s;
}

// The analytical equation (its pressure is Analytical_Pressures'): 4 reduced
// residual Helmholtz energy; 6 residual entropy with the ideal-gas density
// term; 7 residual internal energy; 8 residual enthalpy; 10 residual Cv;
// 11 Cp - Cp0; 12 (dP/drho)_T. 0 for any other selector, or unless TK > 0
// and Vcm > 0.
double Analytical(int what, double TK, double Vcm)
{
    if (!(Vcm > 0.0) || !(TK > 0.0))
        return 0.0;
    const Series s = Evaluate(TK, Vcm);
    const double P = R * TK * s.Z / Vcm;
    double value = 0.0;
    switch (what) {
    case 4: value = s.A; break;
    case 6: value = R * ((Tc() / TK) * s.At - s.A - std::log(R * TK / (kP0 * Vcm))); break;
    case 7: value = R * Tc() * s.At; break;
    case 8: value = P * Vcm + R * Tc() * s.At - R * TK; break;
    case 10: value = R * s.dCv; break;
    case 11: {
        // (dP/drho)_T = 0 at the limit of mechanical stability, where Cp is unbounded.
        const double dPdrho = R * TK * (1.0 + s.dPdr);
        if (dPdrho == 0.0)
            return 0.0;
        const double dPdT = R / Vcm * (1.0 + s.dPdT);
        value = R * (s.dCv - 1.0) + TK * Vcm * Vcm * dPdT * dPdT / dPdrho;
        break;
    }
    case 12: value = R * TK * (1.0 + s.dPdr); break;
    default: return 0.0;
    }
    return Finite(value);
}

// ------------------------------------------------------------ linear model

constexpr double beta = 0.347;
constexpr double delta = 4.576;
constexpr double B = 1.9832;
constexpr double C0 = 0.0526;
constexpr double A0 = 4.24;
constexpr double Apm = 5.8;
constexpr double c1 = 6.98;

// Constants derived from the exponents and amplitudes.
struct LinearModel {
    double b2, b, k, a, alpha, P0, Ppm, I0, I2, I4, Ipm;
    LinearModel()
    {
        b2 = (delta - 3.0) / ((delta - 1.0) * (1.0 - 2.0 * beta));
        b = std::sqrt(b2);
        k = B * std::pow(b2 - 1.0, beta);
        a = k / C0;
        alpha = 2.0 - beta * (1.0 + delta);
        P0 = A0 / ((2.0 - alpha) * (1.0 - alpha));
        Ppm = Apm * P0 / A0;
        const double K0 = a * k / (2.0 * b2 * (2.0 - alpha));
        const double K1 = 2.0 * b2 * beta * delta - 3.0 - b2;
        const double K2 = (3.0 - 2.0 * beta * delta) * b2;
        I0 = K0 * (1.0 - K1 / (b2 * (1.0 - alpha)) - 2.0 * K2 / (b2 * b2 * alpha * (1.0 - alpha)));
        I2 = K0 * (K1 * (2.0 - alpha) / (1.0 - alpha)
                   + 2.0 * K2 * (2.0 - alpha) / (b2 * alpha * (1.0 - alpha)));
        I4 = -K0 * K2 * (2.0 - alpha) / alpha;
        Ipm = (I0 + I2 + I4) * std::pow(b2 - 1.0, alpha - 2.0);
    }
};
const LinearModel& Linear()
{
    static const LinearModel model;
    return model;
}

// Reduced distances from the critical point: t = (T - Tc) / Tc and
// Delta rho = Vc / V - 1.
double ReducedT(double TK) { return (TK - Tc()) / Tc(); }
double ReducedRho(double Vcm) { return Vc() / Vcm - 1.0; }

// Residual of the radius: b |Delta rho| - k r^beta sqrt(1 - t / r), zero where
// t = r (1 - b^2 theta^2) and Delta rho = k r^beta theta. Outside r > |t| it
// keeps nix1[0] + nix2[0].
double FX(double r, double* nix1, double* nix2, double TK, double Vcm)
{
    double value = nix1[0] + nix2[0];
    if (Vcm > 0.0 && TK > 0.0) {
        const double t = ReducedT(TK);
        const double dRho = ReducedRho(Vcm);
        if (std::fabs(t) < r) {
            const LinearModel& m = Linear();
            value = m.b * std::fabs(dRho) - m.k * std::pow(r, beta) * std::sqrt(1.0 - t / r);
        }
    }
    return value;
}

// The radius of the state, or found = false where the linear model has none.
// k r^beta sqrt(1 - t/r) rises monotonically with r above |t| (for t < 0
// because 2 beta r > (1 - 2 beta) |t| there), so there is at most one root:
// above Tc always one; below Tc one unless |Delta rho| is so small that the
// state lies deep inside the coexistence curve. The secant search from 2|t|
// finds it in the usual case; where it does not, bisection on the bracket
// does.
struct Radius {
    double r = 0.0;
    bool found = false;
};

Radius SolveRadius(double TK, double Vcm)
{
    Radius result;
    const LinearModel& m = Linear();
    const double t = ReducedT(TK);
    const double target = m.b * std::fabs(ReducedRho(Vcm));   // b |Delta rho|
    const double T = std::fabs(t);
    if (t == 0.0) {
        // At the critical temperature t = 0 gives theta = 1/b and r^beta = b |Delta rho| / k.
        result.r = std::pow(target / m.k, 1.0 / beta);
        result.found = std::isfinite(result.r);
        return result;
    }
    // k r^beta sqrt(1 - t/r) as r falls to |t|: 0 above Tc, k |t|^beta sqrt(2) below.
    const double lowest = t > 0.0 ? 0.0 : m.k * std::pow(T, beta) * std::sqrt(2.0);
    if (target < lowest || !std::isfinite(target))
        return result;
    if (target == lowest) {
        result.r = T;
        result.found = true;
        return result;
    }
    const double scale = target;   // residual scale
    const double r = RootSectant(FX, 2.0 * T, 2.2 * T, empty, empty, TK, Vcm, 1e-12, 100);
    if (r > T && std::fabs(FX(r, empty, empty, TK, Vcm)) <= 1e-9 * scale) {
        result.r = r;
        result.found = true;
        return result;
    }
    // Bracket [|t|, hi] with the residual falling from b |Delta rho| - lowest > 0.
    double lo = T, hi = 2.0 * T;
    while (FX(hi, empty, empty, TK, Vcm) > 0.0 && hi < 1e300)
        hi *= 2.0;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (FX(mid, empty, empty, TK, Vcm) > 0.0)
            lo = mid;
        else
            hi = mid;
    }
    result.r = 0.5 * (lo + hi);
    result.found = std::isfinite(result.r);
    return result;
}

// Below Tc the linear model's coexistence densities are Delta rho =
// +-k r^beta at r = |t| / (b^2 - 1); where they reach -1 (zero density) the
// model has left the critical region it describes.
// A function of the temperature alone, kept for the last temperature asked.
bool OutsideLinearModel(double TK)
{
    thread_local Kept<bool, 1, 1> kept;
    const double key[1] = {TK};
    return kept.Get(key, [&](bool& outside) {
        const double t = ReducedT(TK);
        const LinearModel& m = Linear();
        outside = t < 0.0 && m.k * std::pow(-t / (m.b2 - 1.0), beta) >= 1.0;
    });
}

// Inside its coexistence curve (|theta| > 1, below Tc) the linear model
// continues into metastable states only as far as its parametric domain
// reaches (r = |t|, b^2 theta^2 = 2), beyond which it has no radius and the
// analytical pressure holds alone. Its share fades smoothly over that band
// (1 at |theta| = 1, 0 at the domain's edge), so that the pressure has no
// step where the model's description ends and the isotherms' branches run on
// to the equation's own saturation.
double InsideCoexistenceWeight(double theta)
{
    const double edge = std::sqrt(2.0) / Linear().b;
    const double s = (std::fabs(theta) - 1.0) / (edge - 1.0);
    if (s <= 0.0)
        return 1.0;
    if (s >= 1.0)
        return 0.0;
    return 1.0 - s * s * (3.0 - 2.0 * s);
}

// The linear model describes the fluid about the critical density; in the
// dilute gas it has no meaning, yet its pressure stays near the critical
// pressure at any density, so that even the small share the radius weight
// leaves it far from the critical point (a few 1e-6 in the gas near Tc)
// dominates the pressure as the density falls to zero and breaks the
// ideal-gas limit. Its share fades smoothly with the reduced density Vc / V
// from 1 at 0.25 (a quarter of the critical density) to exactly 0 at 0.1,
// below which the pressure is the analytical equation's alone; the
// isotherms keep a continuous pressure and slope across that band.
double DiluteGasWeight(double Vcm)
{
    constexpr double full = 0.25, none = 0.1;
    const double s = (Vc() / Vcm - none) / (full - none);
    if (s >= 1.0)
        return 1.0;
    if (s <= 0.0)
        return 0.0;
    return s * s * (3.0 - 2.0 * s);
}

double Angle(double r, double Vcm)
{
    if (!(r > 0.0))
        return 0.0;
    return ReducedRho(Vcm) / (Linear().k * std::pow(r, beta));
}

// Pressure of the linear model at the parametric coordinates (r, theta), MPa.
double Critical_Region(double TK, double r, double theta)
{
    const LinearModel& m = Linear();
    const double t = ReducedT(TK);
    const double c = TK > Tc() ? m.P0 - m.I0 : m.Ppm - m.Ipm;
    const double theta2 = theta * theta;
    double q = m.I0 + m.I2 * theta2 + m.I4 * theta2 * theta2;
    const double x = 1.0 - m.b2 * theta2;
    if (x > 0.0)
        q += c * std::pow(x, 2.0 - m.alpha);
    else
        q -= c * std::pow(-x, 2.0 - m.alpha);
    const double dP = std::pow(r, beta * (1.0 + delta)) * q + c1 * t
                      + m.a * std::pow(r, beta * delta) * theta * (1.0 - theta2);
    return (1.0 + dP) * Pc();
}

// Blended_Pressure where the linear model may have a share (`dilute` is the
// dilute gas weight at Vcm).
double Near_Critical_Pressure(double TK, double Vcm, double Pa, double dilute)
{
    const Radius radius = SolveRadius(TK, Vcm);
    if (!radius.found)
        return Pa;
    const double r = radius.r;
    const double theta = Angle(r, Vcm);
    const double Ps = Critical_Region(TK, r, theta);
    // Weight of the analytical pressure: 1 far from the critical point, 0 at it.
    constexpr double k1 = 0.01, n1 = 1.5, k2 = 0.05, n2 = 3.0;
    double fr = 0.0;
    if (r > 0.0)
        fr = 1.0 - (1.0 - std::exp(-std::pow(k1 / r, n1))) * (1.0 - std::exp(-std::pow(k2 / r, n2)));
    const double critical = (1.0 - fr) * InsideCoexistenceWeight(theta) * dilute;
    return Finite(critical * Ps + (1.0 - critical) * Pa);
}

// The pressure at Vcm (above 1 cm3/mol, TK above 0) from the analytical
// equation's pressure Pa there: where the linear model describes the state,
// the two blended. Most states have the analytical pressure alone, which the
// searches reach without a call.
inline double Blended_Pressure(double TK, double Vcm, double Pa)
{
    Pc();
    // A state outside the linear model has the analytical pressure alone: the
    // dilute gas below a tenth of the critical density, one without a radius,
    // and any state at temperatures where the model's own coexistence curve,
    // Delta rho = +-k (|t| / (b^2 - 1))^beta, reaches zero density (below
    // about 262 K): there the linear model describes no fluid.
    const double dilute = DiluteGasWeight(Vcm);
    if (dilute == 0.0 || OutsideLinearModel(TK))
        return Pa;
    return Near_Critical_Pressure(TK, Vcm, Pa, dilute);
}

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > 0.0)
        return Pressure_Angus76(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (Vcm > 1.0)
        return Pressure_Angus76(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

// Whether a search ended at a state of pressure PMPa.
bool EndsAtRoot(double TK, double Vcm, double PMPa)
{
    const double ideal = R * TK / Vcm;
    const double slope = std::fabs(Analytical(12, TK, Vcm)) / Vcm;
    return Angus::AtPressure(Pressure_Angus76(TK, Vcm), PMPa, std::fabs(PMPa) + ideal + slope);
}

}  // namespace

double Radius_Vector(double TK, double Vcm)
{
    if (!(Vcm > 0.0) || !(TK > 0.0))
        return 0.0;
    const Radius r = SolveRadius(TK, Vcm);
    return r.found ? r.r : 0.0;
}

double Vectorial_Angle(double r, double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    return Angle(r, Vcm);
}

double Pressure_Angus76(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 1.0))
        return 0.0;
    double Pa;
    Analytical_Pressures<1>(TK, &Vcm, &Pa);
    return Blended_Pressure(TK, Vcm, Pa);
}

void Pressures_Angus76(double TK, int n, const double* Vcm, double* PMPa)
{
    if (!(TK > 0.0)) {
        for (int i = 0; i < n; ++i)
            PMPa[i] = 0.0;
        return;
    }
    // The analytical pressures side by side, then the blend of each with the
    // linear model as Pressure_Angus76 forms it.
    In_Blocks(n, [&]<int L>(int first) {
        double Pa[L];
        Analytical_Pressures<L>(TK, Vcm + first, Pa);
        for (int l = 0; l < L; ++l) {
            const double V = Vcm[first + l];
            PMPa[first + l] = V > 1.0 ? Blended_Pressure(TK, V, Pa[l]) : 0.0;
        }
    });
}

double Entropy_Angus76(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    return Ideal_Gas(6, TK) + Analytical(6, TK, Vcm);
}

double Enthalpy_Angus76(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    return kEnergyOffset + Ideal_Gas(8, TK) + Analytical(8, TK, Vcm);
}

double Energy_Angus76(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    return kEnergyOffset - R * TK + Ideal_Gas(8, TK) + Analytical(7, TK, Vcm);
}

double Cv_Angus76(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    return Ideal_Gas(10, TK) + Analytical(10, TK, Vcm);
}

double Cp_Angus76(double TK, double Vcm)
{
    if (!(TK > 0.0) || !(Vcm > 0.0))
        return 0.0;
    // Unbounded at the limit of mechanical stability: no value.
    if (Analytical(12, TK, Vcm) == 0.0)
        return 0.0;
    return Ideal_Gas(11, TK) + Analytical(11, TK, Vcm);
}

double Sound_Angus76(double TK, double Vcm)
{
    const double cv = Cv_Angus76(TK, Vcm);
    const double cp = Cp_Angus76(TK, Vcm);
    const double M = CO2.Mole_Weight;
    if (!(TK > 0.0) || !(Vcm > 0.0) || !(cv > 0.0) || !(cp > 0.0) || !(M > 0.0))
        return 0.0;
    const double w2 = 1000.0 / M * Analytical(12, TK, Vcm) * cp / cv;
    return w2 > 0.0 ? Finite(std::sqrt(w2)) : 0.0;
}

namespace {

// FV at n volumes of one isotherm.
void Volume_Residuals(double TK, double PMPa, int n, const double* Vcm, double* F)
{
    Pressures_Angus76(TK, n, Vcm, F);
    for (int i = 0; i < n; ++i)
        F[i] = TK > 0.0 && Vcm[i] > 0.0 ? F[i] - PMPa : empty[0] + empty[0];
}

// The volume search's result V where it lies above 1 cm3/mol at a state of
// pressure PMPa, else 0.
double Volume_Root(double V, double TK, double PMPa)
{
    return V > 1.0 && EndsAtRoot(TK, V, PMPa) ? V : 0.0;
}

}  // namespace

constinit const Volume_Secant Angus76_Volume_Secant = {Angus::kVolumeSecant, Angus::VolumeSearched,
                                                       Volume_Residuals, Volume_Root};

double Volume_Angus76(double first, double TK, double PMPa)
{
    return Secant_Volume(Angus76_Volume_Secant, FV, first, TK, PMPa);
}

double Temperature_Angus76(double first, double PMPa, double Vcm)
{
    if (!(Vcm > 1.0))
        return 0.0;
    const double T = RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm, 1e-12, 1000);
    return T > 0.0 && EndsAtRoot(T, Vcm, PMPa) ? T : 0.0;
}

void Fugacity_Angus76(int phase, double TK, double PMPa, double Vcm)
{
    if (phase < 0 || phase > 9)
        return;
    double lnPhi = 0.0;
    if (TK > 0.0 && Vcm > 0.0 && PMPa > 0.0) {
        const double Z = PMPa * Vcm / (R * TK);
        lnPhi = Finite(Z - 1.0 - std::log(Z) + Analytical(4, TK, Vcm));
    }
    if (std::fabs(lnPhi) < 227.0) {
        const double coefficient = std::exp(lnPhi);
        Gas_Coefficients(1, phase, coefficient);
        Gas_Fugacities(1, phase, coefficient * PMPa);
    } else {
        // Beyond the limit of the exponential no fugacity is found: the slot
        // says so rather than keep an earlier state's numbers.
        Gas_Coefficients(1, phase, 1.0);
        Gas_Fugacities(1, phase, 0.0);
    }
}
