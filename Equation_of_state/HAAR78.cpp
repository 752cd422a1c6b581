// Haar-Gallagher equation of state of ammonia: ideal-gas function, residual
// power series, the properties formed from them, the volume and temperature
// searches and the fugacity coefficient.

#include "Equation_of_state/HAAR78.h"

#include <cmath>

#include "Globals/EQUATION.h"
#include "Globals/KEPT.h"
#include "Globals/NUMDEF.h"

namespace {

constexpr double R = 8.31451;        // J/(mol K)
constexpr double kTauT = 500.0;      // K: tau = 500 K / T
constexpr double tauC = 1.2333498;   // tau at the critical point
constexpr double kIdealLog = 4.818;  // constant inside the ideal-gas logarithm

// Ideal-gas function: a[1] ln T + sum a[i] T^(i - 3), i = 2 to 11.
constexpr double a0[12] = {0.0,           -3.872727,     0.64463724,    3.2238759,
                           -0.0021376925, 8.6890833e-06, -2.4085149e-08, 3.6893175e-11,
                           -3.5034664e-14, 2.056303e-17, -6.85342e-21,  9.939243e-25};

// Residual series: Q = sum a[i][j] (tau - tauC)^(j - 1) rho^(i - 1), i = 1..9, j = 1..6.
constexpr double a[9][6] = {
    {-6.453022304053, -13.719926770503, -8.100620315713, -4.880096421085, -12.028775626818,
     6.806345929616},
    {8.080094367688, 14.356920005615, -45.052976699428, -166.188998570498, 37.908950229818,
     -40.730208333732},
    {1.032994880724, 55.843955809332, 492.016650817652, 1737.835999472605, -30.874915263766,
     71.483530416272},
    {-8.948264632008, -169.777744139056, -1236.532371671939, -7812.161168316763, 1.77954826914,
     -38.974610958503},
    {-66.922858820152, -1.75394377532, 208.553371335492, 21348.946614397508, 0.0, 0.0},
    {247.341745995422, 299.983915547501, 4509.080578789798, -37980.849881791546, 0.0, 0.0},
    {-306.557885430971, 24.116551098552, -9323.356799989198, 42724.09853058837, 0.0, 0.0},
    {161.791003337459, -507.478070464266, 8139.470397409345, -27458.71062655813, 0.0, 0.0},
    {-27.821688793683, 298.812917313344, -2772.597352058112, 7668.92867792452, 0.0, 0.0},
};

// Searches: trial volumes at or below kVolumeFloor are outside both searches.
// The volume search stops above the rounding noise of the pressure (see the
// water equation); the temperature search at a relative step of 1e-12.
constexpr double kVolumeFloor = 10.0;        // cm3/mol
// The volume search: from 0.95 and 1.05 times the start volume, to a relative
// step of 1e-14, at most 5000 (quarter) steps.
constexpr Secant_Starts kVolumeSecant{.low = 0.95, .high = 1.05, .accuracy = 1e-14, .maxit = 5000};
constexpr double kTemperatureAccuracy = 1e-12;

constexpr double kExpBound = 227.0;

double IntPow(double x, int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// A0 (J/mol) and its first and second temperature derivatives, kept for the
// last temperature asked (a function of the temperature alone).
struct Ideal {
    double A0, A0t, A0tt;
};
Ideal IdealPart(double T)
{
    thread_local Kept<Ideal, 1, 1> kept;
    const double key[1] = {T};
    return kept.Get(key, [&](Ideal& id) {
        double sum = a0[1] * std::log(T);
        double sum1 = a0[1] * (std::log(T) + 1.0);
        double sum2 = a0[1] / T;
        for (int i = 2; i <= 11; ++i) {
            sum += a0[i] * std::pow(T, i - 3);
            if (i >= 3) sum1 += (i - 2) * a0[i] * std::pow(T, i - 3);
            if (i >= 4) sum2 += (i - 3) * (i - 2) * a0[i] * std::pow(T, i - 4);
        }
        const double lnT = std::log(kIdealLog * T);
        id = {R * T * sum - R * T * (1.0 - lnT), R * sum1 + R * lnT, R * sum2 + R / T};
    });
}

// Q and its derivatives by tau and rho.
struct Series {
    double Q = 0.0, Qt = 0.0, Qtt = 0.0, Qr = 0.0, Qrr = 0.0, Qtr = 0.0;
};

// The factors of each term that depend on tau alone, as the sums form them:
// the coefficient (with its whole-number factor) times its power of d = tau -
// tauC. A volume search evaluates the pressure thousands of times on one
// isotherm; each thread keeps the factors of the last tau.
struct TauFactors {
    double dp[6];  // d^n, as IntPow forms them
    double Q[9][6], Qr[9][6], Qrr[9][6], Qt[9][6], Qtt[9][6], Qtr[9][6];   // 0 where a term has none
};

const TauFactors& FactorsAt(double tau)
{
    thread_local Kept<TauFactors, 1, 1> kept;
    const double key[1] = {tau};
    return kept.Get(key, [&](TauFactors& f) {
        const double d = tau - tauC;
        for (int n = 0; n < 6; ++n) f.dp[n] = IntPow(d, n);
        const double* dp = f.dp;
        for (int i = 1; i <= 9; ++i) {
            for (int j = 1; j <= 6; ++j) {
                const double c = a[i - 1][j - 1];
                const double dj1 = dp[j - 1];
                f.Q[i - 1][j - 1] = c * dj1;
                if (i >= 2) f.Qr[i - 1][j - 1] = (i - 1) * c * dj1;
                if (i >= 3) f.Qrr[i - 1][j - 1] = (i - 1) * (i - 2) * c * dj1;
                if (j >= 2) f.Qt[i - 1][j - 1] = (j - 1) * c * dp[j - 2];
                if (j >= 3) f.Qtt[i - 1][j - 1] = (j - 1) * (j - 2) * c * dp[j - 3];
                if (i >= 2 && j >= 2) f.Qtr[i - 1][j - 1] = (i - 1) * (j - 1) * c * dp[j - 2];
            }
        }
    });
}

// The pressure (MPa) at L volumes Vcm of one isotherm into P[0..L): for each
// volume the operations of the series' Q and Qr alone (those of ResidualPart,
// in the same order, so the same values to the last bit) and of the pressure
// formed from them. The volume searches evaluate it thousands of times; the
// sums of several volumes are formed side by side, each term added to each
// sum in turn, so that they do not wait for one another. TK must be above 0
// (the value at a volume that is not positive has no meaning).
template <int L>
void Pressures_Of(double TK, const double* Vcm, double* P)
{
    double rho[L], rp[L][9], Q[L], Qr[L];
    for (int l = 0; l < L; ++l) {
        rho[l] = NH3.Mole_Weight / Vcm[l];
        rp[l][0] = 1.0;
        for (int n = 1; n < 9; ++n) rp[l][n] = rp[l][n - 1] * rho[l];
        Q[l] = 0.0;
        Qr[l] = 0.0;
    }
    const TauFactors& f = FactorsAt(kTauT / TK);
    // The terms i = 1..9, j = 1..6 in turn (index i - 1 and j - 1 here).
    Term_By_Term<9>([&](auto iIndex) {
        constexpr int i = decltype(iIndex)::value;
        Term_By_Term<6>([&](auto jIndex) {
            constexpr int j = decltype(jIndex)::value;
            if constexpr (a[i][j] != 0.0) {
                for (int l = 0; l < L; ++l) {
                    Q[l] += f.Q[i][j] * rp[l][i];
                    if constexpr (i >= 1) Qr[l] += f.Qr[i][j] * rp[l][i - 1];
                }
            }
        });
    });
    for (int l = 0; l < L; ++l) {
        const double Z = 1.0 + rho[l] * Q[l] + rho[l] * rho[l] * Qr[l];
        P[l] = Finite(R * TK / Vcm[l] * Z);
    }
}

// Every sum of the series (the pressure alone is Pressures_Of's).
Series ResidualPart(double tau, double rho)
{
    Series s;
    const TauFactors& f = FactorsAt(tau);
    // The powers rho^n, each the product of the one before and the base, as
    // IntPow forms them.
    double rp[9];
    rp[0] = 1.0;
    for (int n = 1; n < 9; ++n) rp[n] = rp[n - 1] * rho;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 6; ++j) {
            const double c = a[i - 1][j - 1];
            if (c == 0.0) continue;
            // Powers with a zero factor in front are left out, so that d = 0 and
            // the lowest powers of rho stay finite.
            const double ri1 = rp[i - 1];
            s.Q += f.Q[i - 1][j - 1] * ri1;
            if (i >= 2) s.Qr += f.Qr[i - 1][j - 1] * rp[i - 2];
            if (i >= 3) s.Qrr += f.Qrr[i - 1][j - 1] * rp[i - 3];
            if (j >= 2) s.Qt += f.Qt[i - 1][j - 1] * ri1;
            if (j >= 3) s.Qtt += f.Qtt[i - 1][j - 1] * ri1;
            if (i >= 2 && j >= 2) s.Qtr += f.Qtr[i - 1][j - 1] * rp[i - 2];
        }
    }
    return s;
}

// The state reduced for the formulas: rho (g/cm3), tau, the series and the
// ideal-gas part; false unless TK > 0 and Vcm > 0.
struct State {
    double T, V, rho, tau;
    Series q;
    Ideal id{};
};
bool Reduce(double TK, double Vcm, State* s)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return false;
    s->T = TK;
    s->V = Vcm;
    s->rho = NH3.Mole_Weight / Vcm;
    s->tau = kTauT / TK;
    s->q = ResidualPart(s->tau, s->rho);
    s->id = IdealPart(TK);
    return true;
}

// Compressibility factor Z = P V / (R T) and the two derivative groups of the
// heat capacity: N = (V / R) dP/dT, D = (M / (R T)) dP/drho.
double Z(const State& s) { return 1.0 + s.rho * s.q.Q + s.rho * s.rho * s.q.Qr; }
double N(const State& s)
{
    return Z(s) - s.rho * s.tau * s.q.Qt - s.rho * s.rho * s.tau * s.q.Qtr;
}
double D(const State& s)
{
    const double r = s.rho;
    return 1.0 + 2.0 * r * s.q.Q + 4.0 * r * r * s.q.Qr + r * r * r * s.q.Qrr;
}

// Whether a search that stopped at (TK, Vcm) stopped at a state of pressure
// PMPa (not on a loop of the isotherm where the secant's steps merely became
// small): within a millionth of the pressure scale there.
bool AtPressure(double TK, double Vcm, double PMPa, bool volumeSearched)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return false;
    const double ideal = R * TK / Vcm;
    const double P = ideal * Z(s);
    const double slope = ideal * std::fabs(volumeSearched ? D(s) : N(s));
    const double scale = std::fabs(PMPa) + ideal + slope;
    return std::isfinite(P) && std::isfinite(scale) && std::fabs(P - PMPa) <= 1e-6 * scale;
}

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > kVolumeFloor) return Pressure_Haar78(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

double FT(double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (TK > 0.0 && Vcm > kVolumeFloor) return Pressure_Haar78(TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

}  // namespace

double Helmholtz_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    return Finite(s.id.A0 + R * TK * (std::log(s.rho) + s.rho * s.q.Q));
}

double Entropy_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    return Finite(-s.id.A0t - R * (std::log(s.rho) + s.rho * s.q.Q - s.rho * s.tau * s.q.Qt));
}

double Energy_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    return Finite(s.id.A0 - TK * s.id.A0t + R * TK * s.rho * s.tau * s.q.Qt);
}

double Enthalpy_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    return Finite(s.id.A0 - TK * s.id.A0t + R * TK * (Z(s) + s.rho * s.tau * s.q.Qt));
}

double Gibbs_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    return Finite(s.id.A0 + R * TK * (std::log(s.rho) + s.rho * s.q.Q + Z(s)));
}

double Cv_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    return Finite(-TK * s.id.A0tt - R * s.rho * s.tau * s.tau * s.q.Qtt);
}

double Cp_Haar78(double TK, double Vcm)
{
    State s;
    if (!Reduce(TK, Vcm, &s)) return 0.0;
    const double d = D(s);
    if (d == 0.0) return 0.0;   // limit of mechanical stability
    const double n = N(s);
    return Finite(-TK * s.id.A0tt - R * s.rho * s.tau * s.tau * s.q.Qtt + R * n * n / d);
}

double Pressure_Haar78(double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    double P;
    Pressures_Of<1>(TK, &Vcm, &P);
    return P;
}

void Pressures_Haar78(double TK, int n, const double* Vcm, double* PMPa)
{
    if (!(TK > 0.0)) {
        for (int i = 0; i < n; ++i) PMPa[i] = 0.0;
        return;
    }
    In_Blocks(n, [&]<int L>(int first) {
        Pressures_Of<L>(TK, Vcm + first, PMPa + first);
        for (int l = 0; l < L; ++l)
            if (!(Vcm[first + l] > 0.0)) PMPa[first + l] = 0.0;
    });
}

namespace {

// With both start volumes at or below the floor every residual is 0: there is
// no slope to search along.
bool Volume_Searched(double first, double TK, double)
{
    return TK > 0.0 && kVolumeSecant.high * first > kVolumeFloor;
}

// FV at n volumes of one isotherm.
void Volume_Residuals(double TK, double PMPa, int n, const double* Vcm, double* F)
{
    Pressures_Haar78(TK, n, Vcm, F);
    for (int i = 0; i < n; ++i)
        F[i] = TK > 0.0 && Vcm[i] > kVolumeFloor ? F[i] - PMPa : empty[0] + empty[0];
}

// At or below the floor the residual is 0 by definition, not because the
// pressure matches.
double Volume_Root(double V, double TK, double PMPa)
{
    return V > kVolumeFloor && AtPressure(TK, V, PMPa, true) ? V : 0.0;
}

}  // namespace

constinit const Volume_Secant Haar78_Volume_Secant = {kVolumeSecant, Volume_Searched, Volume_Residuals,
                                                      Volume_Root};

double Volume_Haar78(double first, double TK, double PMPa)
{
    return Secant_Volume(Haar78_Volume_Secant, FV, first, TK, PMPa);
}

double Temperature_Haar78(double first, double PMPa, double Vcm)
{
    // At or below the floor every residual is 0: no temperature can be found.
    if (!(Vcm > kVolumeFloor) || !(1.05 * first > 0.0)) return 0.0;
    const double T = RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm,
                                 kTemperatureAccuracy, 10000);
    return T > 0.0 && AtPressure(T, Vcm, PMPa, false) ? T : 0.0;
}

void Fugacity_Haar78(int phase, double TK, double PMPa, double Vcm)
{
    if (phase < 0 || phase > 9) return;
    double coefficient = 1.0;
    State s;
    if (Reduce(TK, Vcm, &s)) {
        coefficient = 0.0;   // no value unless the logarithm can be formed
        const double z = PMPa * Vcm / (R * TK);
        if (z > 0.0) {
            const double lnPhi = s.rho * s.q.Q + z - 1.0 - std::log(z);
            if (std::isfinite(lnPhi) && std::fabs(lnPhi) < kExpBound) coefficient = std::exp(lnPhi);
        } else if (z < 0.0 && Pressure_Haar78(TK, Vcm) < 0.0) {
            // A stretched liquid (Z < 0): its fugacity is still positive,
            // ln f = ln(R T / V) + rho Q + Z - 1, the coefficient f / P negative.
            const double lnF = std::log(R * TK / Vcm) + s.rho * s.q.Q + z - 1.0;
            if (std::isfinite(lnF) && std::fabs(lnF) < kExpBound) {
                const double f = std::exp(lnF);
                Gas_Coefficients(6, phase, f / PMPa);
                Gas_Fugacities(6, phase, f);
                return;
            }
        }
    }
    Gas_Coefficients(6, phase, coefficient);
    Gas_Fugacities(6, phase, coefficient * PMPa);
}
