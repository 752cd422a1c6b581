// Equation solvers of the core library: closed-form roots of cubic and
// quadratic equations with real coefficients, the choice of a physical root
// of a cubic, and the damped secant search that drives a model's residual
// function to zero.  All of them are stateless and never print.
#ifndef ROZIZI_GLOBALS_EQUATION_H
#define ROZIZI_GLOBALS_EQUATION_H

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cfloat>
#include <cmath>
#include <type_traits>
#include <utility>

// A temperature within this fraction below the critical temperature of a
// fluid's equation counts as the critical point itself, where liquid and
// vapour are one: every model's fluid of one component has two phases only
// below Tc (1 - kCriticalMargin). Rounding blurs the two roots into one
// closer to the critical point than this.
inline constexpr double kCriticalMargin = 1e-9;

// Residual function handed to RootSectant: the trial value of the searched
// quantity, two arrays (in the mixture models the gas composition and an
// array the function does not read, usually `empty`) and two fixed
// conditions, all passed through unchanged.  Returns the residual, zero at
// the root sought.
using ResidualFunction = double (*)(double x, double* array1, double* array2,
                                    double c1, double c2);

// Roots of z^3 + p z^2 + q z + r = 0, each as real and imaginary part.
// One real root: re1/im1 = the real root (im1 = 0), slots 2 and 3 the complex
// pair (im2 = -s, im3 = +s).  Three real roots: re1 the middle, re2 the
// smallest, re3 the largest, all imaginary parts 0.  When the depressed cubic
// has a zero linear or constant coefficient (or the closed form does not
// yield finite values) no root is found: every imaginary part written is
// non-zero, so that RealChoice3 returns 0.0.
void Cubic_eq(double p, double q, double r,
              double* re1, double* re2, double* re3,
              double* im1, double* im2, double* im3);

// Picks among the roots with an imaginary part of exactly 0: what 0 the
// smallest, what 2 the largest real part.  Returns 0.0 when the choice lands
// on a complex root or for any other `what`.
double RealChoice3(int what, double re0, double re1, double re2,
                   double im0, double im1, double im2);

// Roots of a z^2 + b z + c = 0, unsorted: for a > 0 re1 <= re2, for a < 0
// re1 >= re2; a complex pair comes with im1 < 0 < im2 for a > 0.  The linear
// case a = 0 gives re1 = -c/b (0.0 when b = 0 too) and re2 = 0.0.
void Quadratic_eq(double a, double b, double c,
                  double* re1, double* re2, double* im1, double* im2);

// Damped secant search for a root of func(x, array1, array2, c1, c2),
// started from x1 and x2.  Converged when the relative step falls below
// `accuracy` or the residual at the new iterate is exactly 0.  `maxit` bounds
// the number of steps and selects the damping of each step (factor 1 up to
// 1000, 0.5 up to 2000, 0.25 above).  A search that has met a change of sign
// between two iterates and then goes 1000 steps without a smaller residual
// (it has wandered off the root, or cycles) stops; so does one that has met
// no change of sign and goes 5000 steps without a smaller residual (it hovers
// about an extremum of the residual that does not reach zero), or fewer while
// a Secant_Patience asks for it.  Returns the root, or 0.0 when the search
// fails or stops; it never returns a value that is not finite.
double RootSectant(ResidualFunction func, double x1, double x2,
                   double* array1, double* array2, double c1, double c2,
                   double accuracy, int maxit);

// How a bracketed search by Illinois_Root ends: after `steps` trial points at
// most, or once the bracket [a, b] is no wider than relativeWidth |b| +
// absoluteWidth (both 0: only where no double lies between its ends); every
// `bisectEvery`-th trial point is the bracket's midpoint (0: only where the
// secant leaves the bracket); after the last step the result is the bracket's
// midpoint, or with `smallerEnd` the end with the smaller |residual|.
struct Illinois_Rule {
    int steps = 200;
    double relativeWidth = 0.0;
    double absoluteWidth = 0.0;
    int bisectEvery = 0;
    bool smallerEnd = false;
};

// A root of f between a < b, whose residuals fa = f(a) and fb = f(b) are
// given, by regula falsi with the Illinois modification: the secant through
// the bracket's ends, and where one end stays for a second step its residual
// is halved, so that the bracket closes from both sides. The root is an end
// whose residual is 0, a trial point whose residual is 0, or where the rule
// ends the search; 0.0 when fa and fb have the same sign (or one is not a
// number): no root is bracketed.
template <class F>
double Illinois_Root(F&& f, double a, double b, double fa, double fb, const Illinois_Rule& rule)
{
    if (fa == 0.0) return a;
    if (fb == 0.0) return b;
    if (!((fa > 0.0 && fb < 0.0) || (fa < 0.0 && fb > 0.0))) return 0.0;
    int side = 0;   // the end replaced last: -1 b, 1 a
    for (int i = 0; i < rule.steps && b - a > rule.relativeWidth * b + rule.absoluteWidth; ++i) {
        double x = (a * fb - b * fa) / (fb - fa);
        const bool bisect = rule.bisectEvery > 0 && (i + 1) % rule.bisectEvery == 0;
        if (!(x > a && x < b) || bisect) x = 0.5 * (a + b);
        if (!(x > a && x < b)) return x;   // the ends are neighbouring doubles
        const double fx = f(x);
        if (fx == 0.0) return x;
        if ((fx > 0.0) == (fb > 0.0)) {
            b = x;
            fb = fx;
            if (side == -1) fa *= 0.5;
            side = -1;
        } else {
            a = x;
            fa = fx;
            if (side == 1) fb *= 0.5;
            side = 1;
        }
    }
    if (rule.smallerEnd) return std::fabs(fa) < std::fabs(fb) ? a : b;
    return 0.5 * (a + b);
}

// The largest value of f on [a, b] by golden sections: the two inner points c < d
// and their values after `steps` sections, or after fewer where `stop(fc, fd)`
// holds (a value the caller cannot compare). f is taken to have one maximum there.
struct Golden_Pair {
    double c, fc, d, fd;
};
template <class F, class Stop>
Golden_Pair Golden_Maximum(F&& f, double a, double b, int steps, Stop&& stop)
{
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < steps && !stop(fc, fd); ++i) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    return {c, fc, d, fd};
}

// `yes` where `choice` holds, else `no`, formed without a jump: for a choice
// that follows no pattern (where a jump would be mispredicted half the time).
inline double Choose(bool choice, double yes, double no)
{
    const std::uint64_t mask = 0 - static_cast<std::uint64_t>(choice);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(yes) & mask) |
                                 (std::bit_cast<std::uint64_t>(no) & ~mask));
}

// The start pair and limits of a model's search by RootSectant from a start
// value `first`: RootSectant(func, low first, high first, ..., accuracy,
// maxit). A model whose search is that call names it with this row, so that a
// caller may run the same search itself (with Secant_Search).
struct Secant_Starts {
    double low = 0.0;
    double high = 0.0;
    double accuracy = 0.0;
    int maxit = 0;
};

// One RootSectant search taken a step at a time, for a caller that evaluates
// the residual itself (several searches side by side, or with knowledge of
// the residual that RootSectant lacks): the same trial values, the same tests
// and the same result to the last bit. Made from the two start values and
// their residuals; then, until Ended(), Trial() gives the next value to
// evaluate (it ends the search itself when that value is not finite) and
// Residual() takes its residual.
class Secant_Search {
public:
    Secant_Search(double x1, double x2, double f1, double f2, double accuracy, int maxit);
    bool Ended() const { return ended_; }
    // The root found, or 0.0 when the search failed (valid once Ended()).
    double Root() const { return root_; }
    double Trial();
    void Residual(double f);
    // Whether the last two iterates have one residual, not 0, and the newer
    // lies at exactly half the older, both at or below x0. Where the residual
    // is that constant at every value up to x0, each further step halves the
    // iterate again (the secant is flat, and half the distance between two
    // iterates taken onward is half the newer one) and its relative step stays
    // 1 until the steps run out: the search can only fail.
    bool Halving_Below(double x0) const;

private:
    // Steps without a new smallest residual after which a search that has met a
    // change of sign counts as stalled. A secant that closes in on a root reduces
    // the residual at nearly every step; one that has had the root between two
    // iterates and wandered off (past a pole or a step of the residual, or about
    // a minimum of |f| that is no root), or cycles among a few points, never gets
    // closer again. A search that has met no change of sign yet is not stopped
    // this way: it may be crossing a region without a root towards the one it
    // finds (the vapour-side search of a liquid, say). Searches that end on a
    // root after wandering over a few hundred steps exist (a volume search over a
    // loop of the isotherm that does not reach the pressure), hence the margin.
    static constexpr int kStallSteps = 1000;

    // Steps without a new smallest residual after which a search that has met no
    // change of sign stops with no result: it wanders about an extremum of the
    // residual that does not reach zero (a volume search on a stretch of the
    // isotherm whose pressure never reaches the one asked), or cycles among a few
    // points without crossing zero. Searches that do converge can wander long
    // before they cross zero: over the model searches of the unit and console
    // tests and a grid of volume and temperature searches of every model (about
    // 570,000 searches), the longest such run in a search that went on to
    // converge was 4,759 steps (a Span-Wagner temperature search), 2,738 in a
    // volume search (Lee-Kesler's simple fluid). A search of up to 5000 steps
    // therefore keeps its whole budget; the longer ones stop here.
    static constexpr int kDriftSteps = 5000;
    void End(double root)
    {
        ended_ = true;
        root_ = root;
    }
    // Whether the iterates have come back to a state met before (Brent's
    // method: the state is kept at steps 1, 2, 4, 8, ... and each later one is
    // compared with it). The next iterate follows from the last two, their
    // residuals and the last step alone, so a search that meets a state again
    // runs through the same states for ever: no residual of them reached zero
    // or brought a new smallest one, no step was short enough to converge, and
    // the search could only end without a root once its steps ran out. Such
    // cycles are common where the residual has a minimum just above zero (a
    // volume search by an extremum of the isotherm): Lee-Kesler's simple fluid
    // at 116.6 K and 2 MPa circles among eight volumes next to 33.208 cm3/mol
    // until its 3000th step.
    bool Cycled();
    // The steps without a smaller residual after which the search stops
    // (see Residual), from whether it has met a change of sign.
    int Stall_Limit() const
    {
        if (signChange_) return kStallSteps;
        return patience_ > 0 && patience_ < kDriftSteps ? patience_ : kDriftSteps;
    }
    double xlow_, result_, flow_, fhigh_, dx_;
    double factor_, accuracy_, best_;
    int maxit_, patience_, step_ = 0, bestStep_ = 0, stallLimit_ = 0;
    bool signChange_, ended_ = false;
    double root_ = 0.0;
    double kept_[5] = {};
    int keptAt_ = 0, nextKeep_ = 1;
};

// While an object of this class lives, a RootSectant search that has met no
// change of sign between two iterates stops, with 0.0, once `steps` steps have
// passed without a smaller residual: it wanders about an extremum of the
// residual that does not reach zero (a volume search on the stretch of an
// isotherm whose pressure never reaches the one asked). A caller that runs a
// search from many starts, most of which find no root, sets it; single
// searches keep the longer patience of every search, since some wander for
// a few thousand steps before they find their root. The previous
// setting comes back when the object ends.
class Secant_Patience {
public:
    explicit Secant_Patience(int steps);
    ~Secant_Patience();
    Secant_Patience(const Secant_Patience&) = delete;
    Secant_Patience& operator=(const Secant_Patience&) = delete;

    // The patience asked for now, 0 while none is.
    static int Steps();

private:
    int previous_;
};

inline Secant_Search::Secant_Search(double x1, double x2, double f1, double f2, double accuracy, int maxit)
    : accuracy_(accuracy), maxit_(maxit), patience_(Secant_Patience::Steps())
{
    // Start from the value with the smaller residual magnitude.
    if (std::fabs(f1) < std::fabs(f2)) {
        result_ = x1;
        xlow_ = x2;
        flow_ = f2;
        fhigh_ = f1;
    } else {
        xlow_ = x1;
        result_ = x2;
        flow_ = f1;
        fhigh_ = f2;
    }

    // Damping of the secant step: long searches take smaller, safer steps.
    factor_ = maxit <= 1000 ? 1.0 : (maxit <= 2000 ? 0.5 : 0.25);

    dx_ = (result_ - xlow_) * 0.5;
    // Smallest residual magnitude met so far and the step that met it.
    best_ = std::fabs(fhigh_);
    // Whether two successive iterates have had residuals of opposite sign.
    signChange_ = (flow_ < 0.0 && fhigh_ > 0.0) || (flow_ > 0.0 && fhigh_ < 0.0);
    stallLimit_ = Stall_Limit();
    if (maxit < 1) End(0.0);
}

inline double Secant_Search::Trial()
{
    ++step_;
    if (fhigh_ == flow_ || fhigh_ == 0.0) [[unlikely]] {
        if (fhigh_ != 0.0) {
            // Equal residuals: the secant is flat, widen or bisect instead.
            if (xlow_ == result_)
                dx_ = 2.0 * dx_;
            else
                dx_ = (result_ - xlow_) * 0.5;
        } else {
            // The current point is a root already (both start residuals may
            // be 0, where the secant quotient would be 0/0).
            dx_ = 0.0;
        }
    } else {
        dx_ = factor_ * (xlow_ - result_) * fhigh_ / (fhigh_ - flow_);
    }

    xlow_ = result_;
    flow_ = fhigh_;
    // The searched quantity is positive: a step to zero or below is
    // replaced by half the previous iterate. (Both are formed and one is
    // kept, without a jump: a search that wanders steps below zero at about
    // every third step, in no pattern that a branch predictor could follow.)
    const double stepped = result_ + dx_;
    const double halved = (stepped - dx_) * 0.5;
    result_ = Choose(stepped <= 0.0, halved, stepped);

    // A step that left the range of finite numbers (an infinite or
    // undefined residual) cannot lead to a root.
    if (!std::isfinite(result_))
        End(0.0);
    return result_;
}

inline void Secant_Search::Residual(double f)
{
    fhigh_ = f;
    if (result_ == 0.0 || std::fabs(dx_) > 1e300) {
        End(0.0);
        return;
    }
    const double relatif = dx_ / result_;
    if (std::fabs(relatif) < accuracy_ || fhigh_ == 0.0) {
        // An iterate below the smallest normal number has been halved down
        // towards zero (each step to zero or below is replaced by half the
        // iterate), and comes to rest there only where its step has become 0:
        // with a residual that is not 0 that is no root (Belonoshko's
        // temperature at -1 MPa and 42.4 cc/mol rested at 4.9e-324 K with a
        // residual of 74 MPa, and passed for one).
        End(result_ < DBL_MIN && fhigh_ != 0.0 ? 0.0 : result_);
        return;
    }

    // Not converged: stop a search that has stalled (or cycles, which
    // never brings a smaller residual either).
    if (!signChange_ && ((flow_ < 0.0 && fhigh_ > 0.0) || (flow_ > 0.0 && fhigh_ < 0.0))) {
        signChange_ = true;
        bestStep_ = step_;
        stallLimit_ = Stall_Limit();
    }
    if (std::fabs(fhigh_) < best_) {
        best_ = std::fabs(fhigh_);
        bestStep_ = step_;
    } else if (step_ - bestStep_ >= stallLimit_) {
        // A search that has met a change of sign stops after kStallSteps
        // steps without a smaller residual; one that has met none after
        // kDriftSteps, or the patience asked for: never closer to zero, never
        // across it, the residual hovers about an extremum that does not
        // reach zero.
        End(0.0);
        return;
    }
    if (step_ >= maxit_ || Cycled()) End(0.0);
}

inline bool Secant_Search::Cycled()
{
    if (keptAt_ > 0 && xlow_ == kept_[0] && result_ == kept_[1] && flow_ == kept_[2] && fhigh_ == kept_[3] &&
        dx_ == kept_[4])
        return true;
    if (step_ == nextKeep_) {
        const double now[5] = {xlow_, result_, flow_, fhigh_, dx_};
        std::copy(now, now + 5, kept_);
        keptAt_ = step_;
        if (nextKeep_ < (1 << 30)) nextKeep_ = 2 * nextKeep_;
    }
    return false;
}

inline bool Secant_Search::Halving_Below(double x0) const
{
    // Each halving is exact while the iterate stays far above the smallest
    // normal double, as it does up to the last step allowed; a relative step
    // of 1 passes for convergence only with an accuracy above 1.
    return fhigh_ == flow_ && fhigh_ != 0.0 && result_ > 0.0 && result_ == 0.5 * xlow_ && xlow_ <= x0 &&
           std::isnormal(result_) && std::ilogb(result_) - (maxit_ - step_) > -1020 && accuracy_ < 1.0;
}

// The attempts of a search that runs a model's secant (Secant_Starts from the
// start of each attempt) from one start after another. Most attempts find no
// usable root, and each secant step waits for the residual of the step
// before: the attempts that would follow such failures (from the starts the
// search would take next) run side by side with the one asked for, up to four
// at once, their residuals evaluated together, once the one asked for has
// gone its first steps without ending. An attempt whose start was run
// ahead takes that run's result; any other start drops the runs ahead. Each
// run is the model's secant step for step (Secant_Search), so every result is
// the one RootSectant gives from that start over the model's residual.
//
// `residuals(n, x, f)` gives the residuals f[0..n) at the trial values
// x[0..n), each the value the model's residual function gives there (a
// caller-supplied callable); `next(k)` the start of the attempt that follows
// attempt k when k found no usable root, a value not above 0 where the search
// would take none. At most `attempts` attempts are run.
template <class Residuals, class Next>
class Secant_Lanes {
public:
    Secant_Lanes(const Secant_Starts& secant, const Residuals& residuals, int attempts, const Next& next)
        : secant_(secant), residuals_(residuals), attempts_(attempts), next_(next)
    {
    }

    // The secant's result from `first`, the start of attempt k: its root, or
    // 0.0 where it fails (Secant_Search::Root).
    double Root(int k, double first)
    {
        Lane* head = nullptr;
        for (Lane& lane : lanes_)
            if (lane.k > 0 && lane.first == first) head = &lane;
        if (head == nullptr) {
            for (Lane& lane : lanes_) lane.k = 0;
            head = &lanes_[0];
            Open(*head, k, first);
        }
        // A run without runs ahead beside it goes its first steps alone: most
        // runs that find their root end within them, and runs ahead would
        // then only have been dropped.
        bool alone = true;
        for (const Lane& lane : lanes_) alone = alone && (&lane == head || lane.k == 0);
        for (int step = 0; alone && step < kAlone && !head->search.Ended(); ++step) Step();
        if (head->search.Ended()) return Take(*head);
        int last = 0;
        for (const Lane& lane : lanes_) last = lane.k > last ? lane.k : last;
        for (Lane& lane : lanes_) {
            if (lane.k > 0) continue;
            if (last >= attempts_) break;
            const double start = next_(last);
            if (!(start > 0.0)) break;
            Open(lane, ++last, start);
        }
        while (!head->search.Ended()) Step();
        return Take(*head);
    }

private:
    static constexpr int kLanes = 4;
    // Steps a run goes alone (see Root).
    static constexpr int kAlone = 100;
    struct Lane {
        int k = 0;            // the attempt run here, 0 for a free lane
        double first = 0.0;   // its start
        Secant_Search search{0.0, 0.0, 0.0, 0.0, 0.0, 0};
    };

    // The result of a run that has ended; its lane is free again.
    double Take(Lane& lane)
    {
        lane.k = 0;
        return lane.search.Root();
    }

    void Open(Lane& lane, int k, double first)
    {
        double x[2] = {secant_.low * first, secant_.high * first}, f[2];
        residuals_(2, x, f);
        lane.k = k;
        lane.first = first;
        lane.search = Secant_Search(x[0], x[1], f[0], f[1], secant_.accuracy, secant_.maxit);
    }

    // One secant step of every run under way.
    void Step()
    {
        double x[kLanes], f[kLanes];
        Lane* running[kLanes];
        int n = 0;
        for (Lane& lane : lanes_) {
            if (lane.k == 0 || lane.search.Ended()) continue;
            const double trial = lane.search.Trial();
            if (lane.search.Ended()) continue;
            x[n] = trial;
            running[n++] = &lane;
        }
        if (n > 0) residuals_(n, x, f);
        for (int i = 0; i < n; ++i) running[i]->search.Residual(f[i]);
    }

    const Secant_Starts secant_;
    const Residuals& residuals_;
    const int attempts_;
    const Next& next_;
    Lane lanes_[kLanes];
};

// A model's evaluations of several volumes at once, in blocks of up to four
// (the number of runs Secant_Lanes keeps under way): block.template
// operator()<L>(i) for the L items from i, over the n items.
template <class Block>
void In_Blocks(int n, const Block& block)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) block.template operator()<4>(i);
    switch (n - i) {
    case 3: block.template operator()<3>(i); break;
    case 2: block.template operator()<2>(i); break;
    case 1: block.template operator()<1>(i); break;
    default: break;
    }
}

// f(std::integral_constant<int, I>{}) for I = 0, 1, ..., N - 1 in turn, each
// call its own code: a model's sum written out term by term (the index a
// constant in each, so that a term with a coefficient of 0 is left out when
// the code is built), which the compiler lays out without a loop.
template <int N, class F>
void Term_By_Term(const F& f)
{
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (f(std::integral_constant<int, I>{}), ...);
    }(std::make_integer_sequence<int, N>{});
}

// A model's volume search written out, for a caller that runs its secant
// itself (Secant_Lanes). At (TK, PMPa) from the start volume `first` the
// model's search is
//     searches(first, TK, PMPa)
//         ? root(RootSectant(residual, secant.low first, secant.high first, ...,
//                            secant.accuracy, secant.maxit), TK, PMPa)
//         : 0.0
// (Secant_Volume), where `residuals` gives the values of the model's residual
// function `residual` at n volumes of one isotherm at once, each to the last
// bit, and `root` is the model's test of the secant's result (the result, or
// 0.0 where the test fails).
struct Volume_Secant {
    Secant_Starts secant;
    bool (*searches)(double first, double TK, double PMPa);
    void (*residuals)(double TK, double PMPa, int n, const double* Vcm, double* F);
    double (*root)(double Vcm, double TK, double PMPa);
};

// The search that `search` describes, with `residual` the model's residual
// function (called with the arrays `empty`, TK and PMPa).
double Secant_Volume(const Volume_Secant& search, ResidualFunction residual, double first, double TK,
                     double PMPa);

// The first root (> 0) of secant searches of `func` from the pairs
// (first - k step first, first - k step first + 100), k = 1 to `tries`, each
// RootSectant(func, ..., array1, array2, c1, c2, 1e-12, maxit); 0.0 where none
// finds one. The temperature searches of the models whose starts step down by a
// share of the first estimate.
double Stepped_Root(ResidualFunction func, double first, double step, int tries, double* array1, double* array2,
                    double c1, double c2, int maxit);

// Whether the pressure `reached` (MPa) at a temperature found gives the
// typed PMPa back: a real pressure of the model (positive; 0 is the value of
// a state it rejects) within 1e-7 of PMPa (relative), below the six digits
// printed and above what a converged temperature search leaves.
bool Gives_Pressure_Back(double reached, double PMPa);

// Whether a root Vcm of a model's cubic in the molar volume is a state at the
// typed PMPa: the model's pressure `reached` there is PMPa to the rounding of
// its terms. `stiffness` is -V dP/dV of the repulsive term, R T V / (V - b)^2
// (MPa) with the co-volume b: a root off by a relative 1e-9 of its volume
// misses PMPa by about 1e-9 of it, far beyond the rounding of a root the
// cubic gives to the last bits. A root at or below the co-volume, where the
// model gives no pressure (0), is none.
bool Root_Gives_Pressure_Back(double reached, double PMPa, double stiffness);

// Temperature (K) at which a cubic mixture model reaches PMPa at Vcm: secant
// searches of the model's residual `func` (temperature first, then the
// composition, PMPa and Vcm) from the pairs (first - 50 k, first - 50 k + 100),
// k = 1, 2, ..., until `pressure` at the result gives PMPa back
// (Gives_Pressure_Back). 0.0 when none is before the lower start has fallen to
// 50 K, or when `first` is so large or not finite that the 50 K steps no
// longer move it: so below the co-volume, where the model gives no pressure,
// and at a typed pressure not above 0.
double Stepped_Temperature_Search(ResidualFunction func, double (*pressure)(double*, double, double),
                                  double first, double* xgas, double PMPa, double Vcm);

#endif
