// Term families of reduced Helmholtz-energy equations of state and the
// properties formed from them.
//
// Every family is evaluated in one pass that yields phi and all five
// derivatives, or the delta-derivative alone where only the pressure is
// wanted. For the analytic families each term is a product of a
// delta-factor f(delta) and a tau-factor g(tau); with its value v the pass
// accumulates v and the logarithmic derivatives
//     delta f'/f,  delta^2 f''/f,  tau g'/g,  tau^2 g''/g,
// so that a term costs one value and a few multiplications; the sums are
// divided by delta and tau once at the end. Exponents are decoded once, when
// an equation's tables are prepared: integer powers of delta and tau come
// from one table of powers per call, formed by multiplication.

#include "Equation_of_state/HELMHOLTZ.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "Globals/NUMDEF.h"

namespace Helmholtz {

namespace {

// An exponent e of a power x^e. The exponents of the reference equations are
// multiples of 1/4: x^e = x^whole times the square root of x (quarters 2 or
// 3) times its fourth root (quarters 1 or 3). Any other exponent, or one
// beyond +-64, is taken by pow.
struct Exponent {
    double value = 0.0;
    int whole = 0;
    int quarters = 0;
    bool byPow = true;
};

Exponent Decode(double e)
{
    Exponent x;
    x.value = e;
    if (e >= -64.0 && e <= 64.0) {
        const double whole = std::floor(e);
        const double quarters = 4.0 * (e - whole);
        if (quarters == std::floor(quarters)) {
            x.whole = static_cast<int>(whole);
            x.quarters = static_cast<int>(quarters);   // 0 to 3
            x.byPow = false;
        }
    }
    return x;
}

// Powers x^e of one base x > 0. The integer powers x^k are tabled as they are
// first asked for, each by one multiplication in the order of binary
// exponentiation (x^k = x^(k - 2^h) x^(2^h), 2^h the highest power of two in
// k), so that a power does not depend on which others were formed before it.
// The square and fourth roots of x are taken once.
class Powers {
public:
    explicit Powers(double x) : x_(x)
    {
        power_[0] = 1.0;
        power_[1] = x;
    }

    double operator()(const Exponent& e)
    {
        if (e.byPow)
            return std::pow(x_, e.value);
        double r = e.whole >= 0 ? Integer(e.whole) : 1.0 / Integer(-e.whole);
        if (e.quarters & 2)
            r *= SquareRoot();
        if (e.quarters & 1)
            r *= FourthRoot();
        return r;
    }

private:
    // x^k for 0 <= k <= 64.
    double Integer(int k)
    {
        while (built_ < k) {
            const int next = ++built_;
            if (next == 2 * high_) {
                power_[next] = power_[high_] * power_[high_];
                high_ = next;
            } else {
                power_[next] = power_[next - high_] * power_[high_];
            }
        }
        return power_[k];
    }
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
    double power_[65];
    int built_ = 1;   // power_[0] to power_[built_] are formed
    int high_ = 1;    // the highest power of two not above built_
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

// Sums of v, delta f'/f v, delta^2 f''/f v, ... over the terms of a family:
// all six with kAll, the delta-derivative's alone without.
template <bool kAll>
struct ReducedSums;

template <>
struct ReducedSums<true> {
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

template <>
struct ReducedSums<false> {
    double sd = 0.0;

    void Add(double v, double D1) { sd += v * D1; }
    void AddTo(Derivatives& f, double, double delta) const { f.d += sd / delta; }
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

// Which parts a property needs: the residual delta-derivative alone (the
// pressure), the residual part, or both.
enum Parts { kResidualDelta, kResidualOnly, kBothParts };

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
    if (parts == kResidualDelta && eq.residualDelta != nullptr)
        s.r.d = eq.residualDelta(s.tau, s.delta);
    else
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

namespace {

// The terms of a residual part with their exponents decoded. A `new...` flag
// marks a term whose shared factor differs from that of the term before it:
// consecutive terms with equal parameters share the exponential or power
// formed for the first of them.
struct PowerEntry {
    PowerTerm p;
    Exponent d, t;
};
struct ExponentialEntry {
    ExponentialTerm p;
    Exponent d, t, c;
    bool newC;   // exp(-delta^c)
};
struct GaussianEntry {
    GaussianTerm p;
    Exponent d, t;
    bool newPsi;   // exp(-alpha (delta - epsilon)^2 - beta (tau - gamma)^2)
};
struct NonAnalyticEntry {
    NonAnalyticTerm p;
    bool newBeta;   // |delta - 1|^(1/beta)
    bool newA;      // |delta - 1|^(2a)
    bool newPsi;    // exp(-C (delta - 1)^2 - D (tau - 1)^2)
};

// The factors of the analytic terms that depend on tau alone, at one tau:
// tau^t of each term, and beta (tau - gamma)^2 of each Gaussian term.
struct TauFactors {
    std::uint64_t owner = 0;   // serial number of the prepared part, 0 for none
    double tau = 0.0;
    std::vector<double> polynomial, exponential, gaussian, gaussianExponent;
};

template <bool kAll>
ReducedSums<kAll> Sum(const std::vector<PowerEntry>& terms, Powers& deltaPower, const double* tauFactor)
{
    ReducedSums<kAll> s;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const PowerEntry& e = terms[i];
        const PowerTerm& p = e.p;
        const double v = p.n * deltaPower(e.d) * tauFactor[i];
        if constexpr (kAll)
            s.Add(v, p.d, p.d * (p.d - 1.0), p.t, p.t * (p.t - 1.0));
        else
            s.Add(v, p.d);
    }
    return s;
}

template <bool kAll>
ReducedSums<kAll> Sum(const std::vector<ExponentialEntry>& terms, Powers& deltaPower, const double* tauFactor)
{
    ReducedSums<kAll> s;
    double deltaC = 1.0, expC = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const ExponentialEntry& e = terms[i];
        const ExponentialTerm& p = e.p;
        if (e.newC) {
            deltaC = deltaPower(e.c);
            expC = std::exp(-deltaC);
        }
        const double v = p.n * deltaPower(e.d) * tauFactor[i] * expC;
        const double D1 = p.d - p.c * deltaC;
        if constexpr (kAll) {
            const double D2 = D1 * D1 - p.d - p.c * (p.c - 1.0) * deltaC;
            s.Add(v, D1, D2, p.t, p.t * (p.t - 1.0));
        } else {
            s.Add(v, D1);
        }
    }
    return s;
}

// tauFactor: tau^t; tauExponent: beta (tau - gamma)^2.
template <bool kAll>
ReducedSums<kAll> Sum(const std::vector<GaussianEntry>& terms, Powers& deltaPower, const double* tauFactor,
                      const double* tauExponent, double tau, double delta)
{
    ReducedSums<kAll> s;
    double psi = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const GaussianEntry& e = terms[i];
        const GaussianTerm& p = e.p;
        const double x = delta - p.epsilon;
        const double y = tau - p.gamma;
        if (e.newPsi)
            psi = std::exp(-p.alpha * x * x - tauExponent[i]);
        const double v = p.n * deltaPower(e.d) * tauFactor[i] * psi;
        const double D1 = p.d - 2.0 * p.alpha * delta * x;
        if constexpr (kAll) {
            const double D2 = D1 * D1 - p.d - 2.0 * p.alpha * delta * delta;
            const double T1 = p.t - 2.0 * p.beta * tau * y;
            const double T2 = T1 * T1 - p.t - 2.0 * p.beta * tau * tau;
            s.Add(v, D1, D2, T1, T2);
        } else {
            s.Add(v, D1);
        }
    }
    return s;
}

template <bool kAll>
void Sum(Derivatives& f, const std::vector<NonAnalyticEntry>& terms, double tau, double delta)
{
    const double dm1 = delta - 1.0;
    const double tm1 = tau - 1.0;
    const double e = std::fabs(dm1);
    const double sign = dm1 >= 0.0 ? 1.0 : -1.0;
    PowerAndLower eb = {0.0, 0.0, 0.0}, ea = {0.0, 0.0, 0.0};
    double psi = 0.0;
    for (const NonAnalyticEntry& entry : terms) {
        const NonAnalyticTerm& p = entry.p;

        // |delta - 1|^(1/beta) and |delta - 1|^(2a) with their two lower powers.
        if (entry.newBeta)
            eb = PowersOf(e, 1.0 / p.beta);
        if (entry.newA)
            ea = PowersOf(e, 2.0 * p.a);
        if (entry.newPsi)
            psi = std::exp(-p.C * dm1 * dm1 - p.D * tm1 * tm1);

        const double theta = -tm1 + p.A * eb.p0;
        const double theta_d = (p.A / p.beta) * sign * eb.p1;

        const double Delta = theta * theta + p.B * ea.p0;
        if (Delta == 0.0) {
            // Only at delta = 1 and tau = 1: Delta^b and its derivatives in
            // delta, in tau and the mixed one all tend to 0 there, the
            // second tau-derivative grows like |1 - tau|^(2b - 2).
            f.ttInfinite = true;
            continue;
        }
        const double Delta_d = 2.0 * theta * theta_d + 2.0 * p.a * p.B * sign * ea.p1;

        // Delta^b and its derivatives by the chain rule; delta psi and its
        // derivatives.
        const double Db = std::pow(Delta, p.b);
        const double Db1 = p.b * Db / Delta;
        const double Db_d = Db1 * Delta_d;
        const double psi_d = -2.0 * p.C * dm1 * psi;
        const double P = delta * psi;
        const double P_d = psi + delta * psi_d;
        f.d += p.n * (Db_d * P + Db * P_d);
        if constexpr (kAll) {
            const double theta_dd = (p.A / p.beta) * (1.0 / p.beta - 1.0) * eb.p2;
            const double Delta_dd = 2.0 * theta_d * theta_d + 2.0 * theta * theta_dd
                                    + 2.0 * p.a * (2.0 * p.a - 1.0) * p.B * ea.p2;
            const double Delta_t = -2.0 * theta;
            const double Delta_tt = 2.0;
            const double Delta_dt = -2.0 * theta_d;

            const double Db2 = (p.b - 1.0) * Db1 / Delta;
            const double Db_t = Db1 * Delta_t;
            const double Db_dd = Db2 * Delta_d * Delta_d + Db1 * Delta_dd;
            const double Db_tt = Db2 * Delta_t * Delta_t + Db1 * Delta_tt;
            const double Db_dt = Db2 * Delta_d * Delta_t + Db1 * Delta_dt;

            const double psi_dd = (4.0 * p.C * p.C * dm1 * dm1 - 2.0 * p.C) * psi;
            const double psi_t = -2.0 * p.D * tm1 * psi;
            const double psi_tt = (4.0 * p.D * p.D * tm1 * tm1 - 2.0 * p.D) * psi;
            const double psi_dt = 4.0 * p.C * p.D * dm1 * tm1 * psi;
            const double P_dd = 2.0 * psi_d + delta * psi_dd;
            const double P_t = delta * psi_t;
            const double P_tt = delta * psi_tt;
            const double P_dt = psi_t + delta * psi_dt;

            f.phi += p.n * Db * P;
            f.dd += p.n * (Db_dd * P + 2.0 * Db_d * P_d + Db * P_dd);
            f.t += p.n * (Db_t * P + Db * P_t);
            f.tt += p.n * (Db_tt * P + 2.0 * Db_t * P_t + Db * P_tt);
            f.dt += p.n * (Db_dt * P + Db_d * P_t + Db_t * P_d + Db * P_dt);
        }
    }
}

}  // namespace

struct ResidualTerms::Decoded {
    std::vector<PowerEntry> polynomial;
    std::vector<ExponentialEntry> exponential;
    std::vector<GaussianEntry> gaussian;
    std::vector<NonAnalyticEntry> nonAnalytic;
    // A number of its own for every prepared part, never 0: the key of the
    // factors kept for it.
    const std::uint64_t serial = NextSerial();

    static std::uint64_t NextSerial()
    {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    explicit Decoded(const ResidualPart& part)
    {
        polynomial.reserve(part.polynomial.count);
        exponential.reserve(part.exponential.count);
        gaussian.reserve(part.gaussian.count);
        nonAnalytic.reserve(part.nonAnalytic.count);
        for (std::size_t i = 0; i < part.polynomial.count; ++i) {
            const PowerTerm& p = part.polynomial.data[i];
            polynomial.push_back({p, Decode(p.d), Decode(p.t)});
        }
        for (std::size_t i = 0; i < part.exponential.count; ++i) {
            const ExponentialTerm& p = part.exponential.data[i];
            const bool newC = i == 0 || p.c != part.exponential.data[i - 1].c;
            exponential.push_back({p, Decode(p.d), Decode(p.t), Decode(p.c), newC});
        }
        for (std::size_t i = 0; i < part.gaussian.count; ++i) {
            const GaussianTerm& p = part.gaussian.data[i];
            const GaussianTerm* q = i == 0 ? nullptr : &part.gaussian.data[i - 1];
            const bool newPsi = !q || p.alpha != q->alpha || p.beta != q->beta || p.gamma != q->gamma
                                || p.epsilon != q->epsilon;
            gaussian.push_back({p, Decode(p.d), Decode(p.t), newPsi});
        }
        for (std::size_t i = 0; i < part.nonAnalytic.count; ++i) {
            const NonAnalyticTerm& p = part.nonAnalytic.data[i];
            const NonAnalyticTerm* q = i == 0 ? nullptr : &part.nonAnalytic.data[i - 1];
            nonAnalytic.push_back(
                {p, !q || p.beta != q->beta, !q || p.a != q->a, !q || p.C != q->C || p.D != q->D});
        }
    }

    // The factors of the terms at `tau`. A volume search evaluates the
    // pressure a hundred times at one temperature: each thread keeps the
    // factors of the last part and tau it evaluated.
    const TauFactors& FactorsAt(double tau) const
    {
        thread_local TauFactors factors;
        if (factors.owner == serial && factors.tau == tau)
            return factors;
        factors.owner = 0;
        Powers tauPower(tau);
        factors.polynomial.resize(polynomial.size());
        for (std::size_t i = 0; i < polynomial.size(); ++i)
            factors.polynomial[i] = tauPower(polynomial[i].t);
        factors.exponential.resize(exponential.size());
        for (std::size_t i = 0; i < exponential.size(); ++i)
            factors.exponential[i] = tauPower(exponential[i].t);
        factors.gaussian.resize(gaussian.size());
        factors.gaussianExponent.resize(gaussian.size());
        for (std::size_t i = 0; i < gaussian.size(); ++i) {
            const GaussianTerm& p = gaussian[i].p;
            const double y = tau - p.gamma;
            factors.gaussian[i] = tauPower(gaussian[i].t);
            factors.gaussianExponent[i] = p.beta * y * y;
        }
        factors.owner = serial;
        factors.tau = tau;
        return factors;
    }

    // Adds the families in their order to `f`: all derivatives with kAll,
    // the delta-derivative alone without.
    template <bool kAll>
    void AddTo(Derivatives& f, double tau, double delta) const
    {
        const TauFactors& t = FactorsAt(tau);
        Powers deltaPower(delta);
        Sum<kAll>(polynomial, deltaPower, t.polynomial.data()).AddTo(f, tau, delta);
        Sum<kAll>(exponential, deltaPower, t.exponential.data()).AddTo(f, tau, delta);
        Sum<kAll>(gaussian, deltaPower, t.gaussian.data(), t.gaussianExponent.data(), tau, delta)
            .AddTo(f, tau, delta);
        Sum<kAll>(f, nonAnalytic, tau, delta);
    }
};

ResidualTerms::ResidualTerms(const ResidualPart& part) : decoded_(new Decoded(part)) {}

ResidualTerms::~ResidualTerms() = default;

Derivatives ResidualTerms::Evaluate(double tau, double delta) const
{
    Derivatives f;
    decoded_->AddTo<true>(f, tau, delta);
    return f;
}

double ResidualTerms::DeltaDerivative(double tau, double delta) const
{
    Derivatives f;
    decoded_->AddTo<false>(f, tau, delta);
    return f.d;
}

namespace {

// A copy of the numbers of a residual part's tables.
class TableCopy {
public:
    explicit TableCopy(const ResidualPart& part)
    {
        Append(part.polynomial);
        Append(part.exponential);
        Append(part.gaussian);
        Append(part.nonAnalytic);
    }
    // Whether `part` holds the same numbers, bit for bit, in the same places.
    bool Holds(const ResidualPart& part) const
    {
        std::size_t at = 0;
        return Same(part.polynomial, at) && Same(part.exponential, at) && Same(part.gaussian, at)
               && Same(part.nonAnalytic, at) && at == bytes_.size();
    }

private:
    template <class Term>
    void Append(Terms<Term> terms)
    {
        const std::size_t n = terms.count;
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof n + n * sizeof(Term));
        std::memcpy(bytes_.data() + at, &n, sizeof n);
        if (n != 0)
            std::memcpy(bytes_.data() + at + sizeof n, terms.data, n * sizeof(Term));
    }
    template <class Term>
    bool Same(Terms<Term> terms, std::size_t& at) const
    {
        const std::size_t n = terms.count;
        const std::size_t size = sizeof n + n * sizeof(Term);
        if (bytes_.size() - at < size || std::memcmp(bytes_.data() + at, &n, sizeof n) != 0
            || (n != 0 && std::memcmp(bytes_.data() + at + sizeof n, terms.data, n * sizeof(Term)) != 0))
            return false;
        at += size;
        return true;
    }

    std::vector<unsigned char> bytes_;
};

}  // namespace

// Each thread keeps the last part evaluated here prepared, with a copy of its
// tables: an equation that sums its tables through this function at every
// call is prepared once, and a part is never taken for another one whose
// tables hold other numbers.
Derivatives Evaluate(const ResidualPart& part, double tau, double delta)
{
    struct Last {
        std::unique_ptr<TableCopy> tables;
        std::unique_ptr<ResidualTerms> prepared;
    };
    thread_local Last last;
    if (!last.prepared || !last.tables->Holds(part)) {
        std::unique_ptr<TableCopy> tables(new TableCopy(part));
        std::unique_ptr<ResidualTerms> prepared(new ResidualTerms(part));
        last.tables = std::move(tables);
        last.prepared = std::move(prepared);
    }
    return last.prepared->Evaluate(tau, delta);
}

// A single family: a residual part of that family alone.
namespace {
void AddPart(Derivatives& f, const ResidualPart& part, double tau, double delta)
{
    const Derivatives g = Evaluate(part, tau, delta);
    f.phi += g.phi;
    f.d += g.d;
    f.t += g.t;
    f.dd += g.dd;
    f.tt += g.tt;
    f.dt += g.dt;
    f.ttInfinite = f.ttInfinite || g.ttInfinite;
}
}  // namespace

void AddTerms(Derivatives& f, Terms<PowerTerm> terms, double tau, double delta)
{
    AddPart(f, {terms, {}, {}, {}}, tau, delta);
}

void AddTerms(Derivatives& f, Terms<ExponentialTerm> terms, double tau, double delta)
{
    AddPart(f, {{}, terms, {}, {}}, tau, delta);
}

void AddTerms(Derivatives& f, Terms<GaussianTerm> terms, double tau, double delta)
{
    AddPart(f, {{}, {}, terms, {}}, tau, delta);
}

void AddTerms(Derivatives& f, Terms<NonAnalyticTerm> terms, double tau, double delta)
{
    AddPart(f, {{}, {}, {}, terms}, tau, delta);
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
        const double E = std::exp(-p.theta * tau);
        const double oneMinusE = 1.0 - E;
        f.phi += p.a * std::log1p(-E);
        f.t += p.a * p.theta * E / oneMinusE;
        f.tt -= p.a * p.theta * p.theta * E / (oneMinusE * oneMinusE);
    }
}

void AddTerms(Derivatives& f, Terms<TauPowerTerm> terms, double tau)
{
    Powers tauPower(tau);
    for (std::size_t i = 0; i < terms.count; ++i) {
        const TauPowerTerm& p = terms.data[i];
        const double v = p.c * tauPower(Decode(p.e));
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
    return Property(eq, TK, Vcm, kResidualDelta, [](const State& s) {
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

// Below this compressibility factor the fugacity of a liquid is taken from ln f.
constexpr double kSmallZ = 1e-4;

void StoreFugacity(const Equation& eq, int phase, double TK, double PMPa, double Vcm)
{
    double lnPhi = 0.0;
    State s;
    if (Reduce(eq, TK, Vcm, kResidualOnly, s)) {
        const double z1 = s.delta * s.r.d;   // Z - 1
        if (z1 > -1.0 && (z1 > -1.0 + kSmallZ || !(PMPa > 0.0))) {
            lnPhi = s.r.phi + z1 - std::log(1.0 + z1);
        } else if (z1 > -1.0) {
            // A liquid at so low a pressure that Z < 1e-4: Z = 1 + z1
            // keeps only the digits that the rounding of the volume leaves (a
            // relative error of 1e-14 in V is one of 1e-7 in Z at 1e-4 MPa), and
            // ln Z would carry it into ln phi. ln f = ln(R T / V) + phi_r + Z - 1
            // moves with the volume only as V dP / (R T).
            lnPhi = std::log(eq.R * TK / Vcm) + s.r.phi + z1 - std::log(PMPa);
        } else if (PMPa < 0.0) {
            // A stretched liquid (Z < 0): its fugacity is still positive,
            // ln f = ln(R T / V) + phi_r + delta phi_r_delta, and the coefficient
            // f / P negative. f is in MPa (J/cm3).
            const double lnF = std::log(eq.R * TK / Vcm) + s.r.phi + z1;
            if (std::fabs(lnF) < 227.0) {
                const double f = std::exp(lnF);
                Gas_Coefficients(eq.gasCode, phase, f / PMPa);
                Gas_Fugacities(eq.gasCode, phase, f);
            }
            return;
        }
    }
    if (std::fabs(lnPhi) < 227.0) {
        const double coefficient = std::exp(lnPhi);
        Gas_Coefficients(eq.gasCode, phase, coefficient);
        Gas_Fugacities(eq.gasCode, phase, coefficient * PMPa);
    }
}

}  // namespace Helmholtz
