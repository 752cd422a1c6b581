// Term families of reduced Helmholtz-energy equations of state and the
// properties formed from them.
//
// Every family is evaluated in one pass that yields phi and all five
// derivatives. For the analytic families each term is a product of a
// delta-factor f(delta) and a tau-factor g(tau); with its value v the pass
// accumulates v and the logarithmic derivatives
//     delta f'/f,  delta^2 f''/f,  tau g'/g,  tau^2 g''/g,
// so that a term costs one value and a few multiplications; the sums are
// divided by delta and tau once at the end. Integer exponents are taken by
// repeated multiplication.

#include "Equation_of_state/HELMHOLTZ.h"

#include <cmath>

#include "Globals/NUMDEF.h"

namespace Helmholtz {

namespace {

double IntegerPower(double x, int k)
{
    const bool inverse = k < 0;
    unsigned int m = static_cast<unsigned int>(inverse ? -k : k);
    double result = 1.0;
    double factor = x;
    while (m != 0) {
        if (m & 1u)
            result *= factor;
        m >>= 1;
        if (m != 0)
            factor *= factor;
    }
    return inverse ? 1.0 / result : result;
}

// Powers x^e of one base x > 0. The exponents of the reference equations
// are multiples of 1/4: those are formed from integer powers and the square
// and fourth roots of x (each root taken once per base), others by pow.
class Powers {
public:
    explicit Powers(double x) : x_(x) {}

    double operator()(double e)
    {
        if (e >= -64.0 && e <= 64.0) {
            const double whole = std::floor(e);
            const double quarters = 4.0 * (e - whole);
            if (quarters == std::floor(quarters)) {
                const int q = static_cast<int>(quarters);   // 0 to 3
                double r = IntegerPower(x_, static_cast<int>(whole));
                if (q & 2)
                    r *= SquareRoot();
                if (q & 1)
                    r *= FourthRoot();
                return r;
            }
        }
        return std::pow(x_, e);
    }

private:
    double SquareRoot()
    {
        if (root2_ < 0.0)
            root2_ = std::sqrt(x_);
        return root2_;
    }
    double FourthRoot()
    {
        if (root4_ < 0.0)
            root4_ = std::sqrt(SquareRoot());
        return root4_;
    }

    double x_;
    double root2_ = -1.0;
    double root4_ = -1.0;
};

// e^p and its two lower powers e^(p - 1), e^(p - 2) for e >= 0, p > 2.
struct PowerAndLower {
    double p0, p1, p2;
};
PowerAndLower PowersOf(double e, double p)
{
    if (e > 0.0) {
        const double p0 = std::pow(e, p);
        return {p0, p0 / e, p0 / (e * e)};
    }
    return {0.0, 0.0, 0.0};
}

double Finite(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

// Sums of v, delta f'/f v, delta^2 f''/f v, ... over the terms of a family.
struct ReducedSums {
    double s0 = 0.0, sd = 0.0, sdd = 0.0, st = 0.0, stt = 0.0, sdt = 0.0;

    // One term of value v with delta-factor log-derivatives D1, D2 and
    // tau-factor log-derivatives T1, T2.
    void Add(double v, double D1, double D2, double T1, double T2)
    {
        s0 += v;
        sd += v * D1;
        sdd += v * D2;
        st += v * T1;
        stt += v * T2;
        sdt += v * D1 * T1;
    }

    void AddTo(Derivatives& f, double tau, double delta) const
    {
        f.phi += s0;
        f.d += sd / delta;
        f.dd += Over(sdd, delta, delta);
        f.t += st / tau;
        f.tt += Over(stt, tau, tau);
        f.dt += Over(sdt, delta, tau);
    }

    // x / (a b). In the ideal-gas limit (delta below about 1e-154, molar
    // volumes beyond 1e155 cm3/mol) the product underflows to 0 while x,
    // whose terms carry the same small factors, is 0 already: dividing twice
    // gives the limit 0 in place of 0/0.
    static double Over(double x, double a, double b)
    {
        const double ab = a * b;
        return std::isnormal(ab) ? x / ab : x / a / b;
    }
};

// A state of an equation: the reduced variables and the sums of its parts.
struct State {
    double TK, Vcm, tau, delta, R;
    Derivatives i, r;

    // Y = (dP/drho)_T / (R T)
    double Y() const { return 1.0 + 2.0 * delta * r.d + delta * delta * r.dd; }
    // X = (dP/dT)_rho / (R rho)
    double X() const { return 1.0 + delta * r.d - delta * tau * r.dt; }
    // tau^2 (phi0_tautau + phir_tautau) = -Cv / R
    double TauSquaredPhiTT() const { return tau * tau * (i.tt + r.tt); }
};

// Which parts a property needs.
enum Parts { kResidualOnly, kBothParts };

// Forms the state of `eq` at (TK, Vcm); false when it cannot be formed.
bool Reduce(const Equation& eq, double TK, double Vcm, Parts parts, State& s)
{
    if (!(TK > 0.0 && Vcm > 0.0))
        return false;
    s.TK = TK;
    s.Vcm = Vcm;
    s.R = eq.R;
    s.tau = eq.Tc / TK;
    s.delta = eq.CriticalVolume() / Vcm;
    if (!(s.tau > 0.0 && s.delta > 0.0 && std::isfinite(s.tau) && std::isfinite(s.delta)))
        return false;
    if (parts == kBothParts)
        s.i = eq.ideal(s.tau, s.delta);
    s.r = eq.residual(s.tau, s.delta);
    return true;
}

// The value of `formula` at the state, 0.0 where the state cannot be formed
// or the value is not finite.
template <class Formula>
double Property(const Equation& eq, double TK, double Vcm, Parts parts, Formula formula)
{
    State s;
    if (!Reduce(eq, TK, Vcm, parts, s))
        return 0.0;
    return Finite(formula(s));
}

// Whether a secant search that stopped at (TK, Vcm) stopped at a root of
// P(TK, Vcm) = PMPa. The secant also stops where its steps have merely become
// small: on a loop of an isotherm whose pressure never reaches PMPa, or on the
// steep rise of an isochore far below the range of the equation, it can settle
// at a point whose pressure is far from PMPa. A root misses PMPa by no more
// than a millionth of the pressure scale there: PMPa, R T / V and the change
// of the pressure with a relative change of the searched variable
// (V |dP/dV| for a volume, T |dP/dT| for a temperature). The searches stop at
// relative steps of 1e-14 and 1e-12, so a root found lies many orders of
// magnitude inside this bound, and a false end many orders outside it.
enum Searched { kVolume, kTemperature };
bool EndsAtRoot(const Equation& eq, double TK, double Vcm, double PMPa, Searched searched)
{
    State s;
    if (!Reduce(eq, TK, Vcm, kResidualOnly, s))
        return false;
    const double ideal = s.R * TK / Vcm;
    const double P = ideal * (1.0 + s.delta * s.r.d);
    const double slope = ideal * std::fabs(searched == kVolume ? s.Y() : s.X());
    const double scale = std::fabs(PMPa) + ideal + slope;
    return std::isfinite(P) && std::isfinite(scale) && std::fabs(P - PMPa) <= 1e-6 * scale;
}

}  // namespace

double Select(const Derivatives& f, int what)
{
    switch (what) {
    case 0: return Finite(f.phi);
    case 1: return Finite(f.t);
    case 2: return f.ttInfinite ? 0.0 : Finite(f.tt);
    case 3: return Finite(f.d);
    case 4: return Finite(f.dd);
    case 5: return Finite(f.dt);
    default: return 0.0;
    }
}

double SelectIdeal(const Derivatives& f, int what)
{
    return (what >= 0 && what <= 2) ? Select(f, what) : 0.0;
}

// ------------------------------------------------------------ residual families

void AddTerms(Derivatives& f, Terms<PowerTerm> terms, double tau, double delta)
{
    ReducedSums s;
    Powers deltaPower(delta), tauPower(tau);
    for (std::size_t i = 0; i < terms.count; ++i) {
        const PowerTerm& p = terms.data[i];
        const double v = p.n * deltaPower(p.d) * tauPower(p.t);
        s.Add(v, p.d, p.d * (p.d - 1.0), p.t, p.t * (p.t - 1.0));
    }
    s.AddTo(f, tau, delta);
}

void AddTerms(Derivatives& f, Terms<ExponentialTerm> terms, double tau, double delta)
{
    ReducedSums s;
    Powers deltaPower(delta), tauPower(tau);
    // Consecutive terms share their exponent c: exp(-delta^c) is formed once per run.
    double lastC = 0.0, deltaC = 1.0, expC = 0.0;
    bool haveC = false;
    for (std::size_t i = 0; i < terms.count; ++i) {
        const ExponentialTerm& p = terms.data[i];
        if (!haveC || p.c != lastC) {
            lastC = p.c;
            deltaC = deltaPower(p.c);
            expC = std::exp(-deltaC);
            haveC = true;
        }
        const double v = p.n * deltaPower(p.d) * tauPower(p.t) * expC;
        const double D1 = p.d - p.c * deltaC;
        const double D2 = D1 * D1 - p.d - p.c * (p.c - 1.0) * deltaC;
        s.Add(v, D1, D2, p.t, p.t * (p.t - 1.0));
    }
    s.AddTo(f, tau, delta);
}

void AddTerms(Derivatives& f, Terms<GaussianTerm> terms, double tau, double delta)
{
    ReducedSums s;
    Powers deltaPower(delta), tauPower(tau);
    for (std::size_t i = 0; i < terms.count; ++i) {
        const GaussianTerm& p = terms.data[i];
        const double x = delta - p.epsilon;
        const double y = tau - p.gamma;
        const double psi = std::exp(-p.alpha * x * x - p.beta * y * y);
        const double v = p.n * deltaPower(p.d) * tauPower(p.t) * psi;
        const double D1 = p.d - 2.0 * p.alpha * delta * x;
        const double D2 = D1 * D1 - p.d - 2.0 * p.alpha * delta * delta;
        const double T1 = p.t - 2.0 * p.beta * tau * y;
        const double T2 = T1 * T1 - p.t - 2.0 * p.beta * tau * tau;
        s.Add(v, D1, D2, T1, T2);
    }
    s.AddTo(f, tau, delta);
}

void AddTerms(Derivatives& f, Terms<NonAnalyticTerm> terms, double tau, double delta)
{
    const double dm1 = delta - 1.0;
    const double tm1 = tau - 1.0;
    const double e = std::fabs(dm1);
    const double sign = dm1 >= 0.0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < terms.count; ++i) {
        const NonAnalyticTerm& p = terms.data[i];

        // |delta - 1|^(1/beta) and |delta - 1|^(2a) with their two lower powers.
        const PowerAndLower eb = PowersOf(e, 1.0 / p.beta);
        const PowerAndLower ea = PowersOf(e, 2.0 * p.a);

        const double theta = -tm1 + p.A * eb.p0;
        const double theta_d = (p.A / p.beta) * sign * eb.p1;
        const double theta_dd = (p.A / p.beta) * (1.0 / p.beta - 1.0) * eb.p2;

        const double Delta = theta * theta + p.B * ea.p0;
        if (Delta == 0.0) {
            // Only at delta = 1 and tau = 1: Delta^b and its derivatives in
            // delta, in tau and the mixed one all tend to 0 there, the
            // second tau-derivative grows like |1 - tau|^(2b - 2).
            f.ttInfinite = true;
            continue;
        }
        const double Delta_d = 2.0 * theta * theta_d + 2.0 * p.a * p.B * sign * ea.p1;
        const double Delta_dd = 2.0 * theta_d * theta_d + 2.0 * theta * theta_dd
                                + 2.0 * p.a * (2.0 * p.a - 1.0) * p.B * ea.p2;
        const double Delta_t = -2.0 * theta;
        const double Delta_tt = 2.0;
        const double Delta_dt = -2.0 * theta_d;

        // Delta^b and its derivatives by the chain rule.
        const double Db = std::pow(Delta, p.b);
        const double Db1 = p.b * Db / Delta;
        const double Db2 = (p.b - 1.0) * Db1 / Delta;
        const double Db_d = Db1 * Delta_d;
        const double Db_t = Db1 * Delta_t;
        const double Db_dd = Db2 * Delta_d * Delta_d + Db1 * Delta_dd;
        const double Db_tt = Db2 * Delta_t * Delta_t + Db1 * Delta_tt;
        const double Db_dt = Db2 * Delta_d * Delta_t + Db1 * Delta_dt;

        // delta psi and its derivatives.
        const double psi = std::exp(-p.C * dm1 * dm1 - p.D * tm1 * tm1);
        const double psi_d = -2.0 * p.C * dm1 * psi;
        const double psi_dd = (4.0 * p.C * p.C * dm1 * dm1 - 2.0 * p.C) * psi;
        const double psi_t = -2.0 * p.D * tm1 * psi;
        const double psi_tt = (4.0 * p.D * p.D * tm1 * tm1 - 2.0 * p.D) * psi;
        const double psi_dt = 4.0 * p.C * p.D * dm1 * tm1 * psi;
        const double P = delta * psi;
        const double P_d = psi + delta * psi_d;
        const double P_dd = 2.0 * psi_d + delta * psi_dd;
        const double P_t = delta * psi_t;
        const double P_tt = delta * psi_tt;
        const double P_dt = psi_t + delta * psi_dt;

        f.phi += p.n * Db * P;
        f.d += p.n * (Db_d * P + Db * P_d);
        f.dd += p.n * (Db_dd * P + 2.0 * Db_d * P_d + Db * P_dd);
        f.t += p.n * (Db_t * P + Db * P_t);
        f.tt += p.n * (Db_tt * P + 2.0 * Db_t * P_t + Db * P_tt);
        f.dt += p.n * (Db_dt * P + Db_d * P_t + Db_t * P_d + Db * P_dt);
    }
}

Derivatives Evaluate(const ResidualPart& part, double tau, double delta)
{
    Derivatives f;
    AddTerms(f, part.polynomial, tau, delta);
    AddTerms(f, part.exponential, tau, delta);
    AddTerms(f, part.gaussian, tau, delta);
    AddTerms(f, part.nonAnalytic, tau, delta);
    return f;
}

// ------------------------------------------------------------ ideal-gas part

Derivatives IdealDensityPart(double delta)
{
    Derivatives f;
    f.phi = std::log(delta);
    f.d = 1.0 / delta;
    f.dd = -1.0 / (delta * delta);
    return f;
}

void AddTerms(Derivatives& f, Terms<PlanckEinsteinTerm> terms, double tau)
{
    for (std::size_t i = 0; i < terms.count; ++i) {
        const PlanckEinsteinTerm& p = terms.data[i];
        const double x = p.theta * tau;
        const double oneMinusE = -std::expm1(-x);   // 1 - exp(-theta tau)
        f.phi += p.a * std::log(oneMinusE);
        f.t += p.a * p.theta / std::expm1(x);       // theta E / (1 - E)
        f.tt -= p.a * p.theta * p.theta * std::exp(-x) / (oneMinusE * oneMinusE);
    }
}

void AddTerms(Derivatives& f, Terms<TauPowerTerm> terms, double tau)
{
    Powers tauPower(tau);
    for (std::size_t i = 0; i < terms.count; ++i) {
        const TauPowerTerm& p = terms.data[i];
        const double v = p.c * tauPower(p.e);
        f.phi += v;
        f.t += v * p.e / tau;
        f.tt += v * p.e * (p.e - 1.0) / (tau * tau);
    }
}

void AddLogTau(Derivatives& f, double a, double tau)
{
    f.phi += a * std::log(tau);
    f.t += a / tau;
    f.tt -= a / (tau * tau);
}

Derivatives Evaluate(const IdealGasPart& part, double tau, double delta)
{
    Derivatives f = IdealDensityPart(delta);
    AddTerms(f, part.powers, tau);
    AddLogTau(f, part.logTau, tau);
    AddTerms(f, part.planckEinstein, tau);
    return f;
}

// ------------------------------------------------------------ equations

double Equation::M() const
{
    return record != nullptr ? record->Mole_Weight : 0.0;
}

double Equation::CriticalVolume() const
{
    return VcPerMass != 0.0 ? 1000.0 * M() * VcPerMass : Vc;
}

double Ideal(const Equation& eq, int what, double tau, double delta)
{
    if (!(tau > 0.0 && delta > 0.0) || what < 0 || what > 2)
        return 0.0;
    return SelectIdeal(eq.ideal(tau, delta), what);
}

double Residual(const Equation& eq, int what, double tau, double delta)
{
    if (!(tau > 0.0 && delta > 0.0) || what < 0 || what > 5)
        return 0.0;
    return Select(eq.residual(tau, delta), what);
}

// ------------------------------------------------------------ properties

double Pressure(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kResidualOnly, [](const State& s) {
        return s.R * s.TK / s.Vcm * (1.0 + s.delta * s.r.d);
    });
}

double HelmholtzEnergy(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        return s.R * s.TK * (s.i.phi + s.r.phi);
    });
}

double Entropy(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        return s.R * (s.tau * (s.i.t + s.r.t) - s.i.phi - s.r.phi);
    });
}

double Energy(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        return s.R * s.TK * s.tau * (s.i.t + s.r.t);
    });
}

double Enthalpy(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        return s.R * s.TK * (1.0 + s.tau * (s.i.t + s.r.t) + s.delta * s.r.d);
    });
}

double Gibbs(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        return s.R * s.TK * (1.0 + s.i.phi + s.r.phi + s.delta * s.r.d);
    });
}

// At the critical point itself (ttInfinite) the heat capacities are
// unbounded and cannot be given: 0.0.
double Cv(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        return s.r.ttInfinite ? 0.0 : -s.R * s.TauSquaredPhiTT();
    });
}

double Cp(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        const double Y = s.Y();
        // Y = 0 at the limit of mechanical stability, where Cp is unbounded.
        if (s.r.ttInfinite || Y == 0.0)
            return 0.0;
        const double X = s.X();
        return -s.R * s.TauSquaredPhiTT() + s.R * X * X / Y;
    });
}

double Sound(const Equation& eq, double TK, double Vcm)
{
    const double M = eq.M();
    if (!(M > 0.0))
        return 0.0;
    return Property(eq, TK, Vcm, kBothParts, [M](const State& s) {
        double bracket = s.Y();
        if (!s.r.ttInfinite) {
            // With an unbounded heat capacity the second part tends to 0.
            const double c = s.TauSquaredPhiTT();
            if (c == 0.0)
                return 0.0;
            const double X = s.X();
            bracket -= X * X / c;
        }
        const double W = 1000.0 * s.R * s.TK / M * bracket;
        return W > 0.0 ? std::sqrt(W) : 0.0;
    });
}

double JouleThomson(const Equation& eq, double TK, double Vcm)
{
    return Property(eq, TK, Vcm, kBothParts, [](const State& s) {
        // With an unbounded heat capacity the coefficient tends to 0.
        if (s.r.ttInfinite)
            return 0.0;
        const double X = s.X();
        const double denominator = (X * X - s.TauSquaredPhiTT() * s.Y()) * s.R / s.Vcm;
        // 0 where Cp is unbounded: at the limit of mechanical stability.
        if (denominator == 0.0)
            return 0.0;
        const double delta = s.delta;
        return -(delta * s.r.d + delta * delta * s.r.dd + delta * s.tau * s.r.dt) / denominator;
    });
}

// ------------------------------------------------------------ searches

double VolumeResidual(const Equation& eq, double Vcm, double* nix1, double* nix2, double TK, double PMPa)
{
    if (TK > 0.0 && Vcm > eq.volumeFloor)
        return Pressure(eq, TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

double TemperatureResidual(const Equation& eq, double TK, double* nix1, double* nix2, double PMPa, double Vcm)
{
    if (TK > 0.0 && Vcm > eq.temperatureFloor)
        return Pressure(eq, TK, Vcm) - PMPa;
    return nix1[0] + nix2[0];
}

double Volume(const Equation& eq, ResidualFunction FV, double first, double TK, double PMPa)
{
    if (TK <= 0.0)
        return 0.0;
    // With both start volumes at or below the floor every residual is 0:
    // there is no slope to search along.
    if (1.05 * first <= eq.volumeFloor)
        return 0.0;
    const double V = RootSectant(FV, 0.95 * first, 1.05 * first, empty, empty, TK, PMPa, kVolumeAccuracy, 5000);
    // At or below the floor the residual is 0 by definition, not because the
    // pressure matches: a search that ends there has found no root. Nor has
    // one that ends where the pressure is not PMPa.
    return V > eq.volumeFloor && EndsAtRoot(eq, TK, V, PMPa, kVolume) ? V : 0.0;
}

double Temperature(const Equation& eq, ResidualFunction FT, double first, double PMPa, double Vcm)
{
    if (Vcm <= 0.0)
        return 0.0;
    // At or below the floor, and from a start that is not above 0, every
    // residual is 0: no temperature can be found.
    if (Vcm <= eq.temperatureFloor || 1.05 * first <= 0.0)
        return 0.0;
    const double T = RootSectant(FT, 0.95 * first, 1.05 * first, empty, empty, PMPa, Vcm, 1e-12,
                                 eq.temperatureIterations);
    return T > 0.0 && EndsAtRoot(eq, T, Vcm, PMPa, kTemperature) ? T : 0.0;
}

// ------------------------------------------------------------ fugacity

void StoreFugacity(const Equation& eq, int phase, double TK, double PMPa, double Vcm)
{
    double lnPhi = 0.0;
    State s;
    if (Reduce(eq, TK, Vcm, kResidualOnly, s)) {
        const double z1 = s.delta * s.r.d;   // Z - 1
        if (z1 > -1.0)
            lnPhi = s.r.phi + z1 - std::log(1.0 + z1);
    }
    if (std::fabs(lnPhi) < 227.0) {
        const double coefficient = std::exp(lnPhi);
        Gas_Coefficients(eq.gasCode, phase, coefficient);
        Gas_Fugacities(eq.gasCode, phase, coefficient * PMPa);
    }
}

}  // namespace Helmholtz
