#include "Tavins/Frames/GEOFLUID.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Globals/EQUATION.h"

namespace Geofluid {
namespace {

// Gas constant, J/(mol K): R T / V in MPa with V in cm3/mol, the pressure
// scale of an acceptance test.
const double R = 8.31451;

// The molar volumes a search may return (cm3/mol) at TK and PMPa: above 1 and
// up to 1e10, or up to 4 R T / P where that is larger. Below about 4e-7 MPa
// (at 500 K) the vapour is an ideal gas beyond 1e10 cm3/mol, near R T / P;
// a real gas at so low a pressure is denser than the ideal one by far less
// than the factor 4 (at a pressure so low that 4 R T / P is no double, the
// limit is 1e10 again and the vapour, beyond it, has no volume).
const double SmallestVolume = 1.0;
double LargestVolume(double TK, double PMPa)
{
    const double ideal = 4.0 * R * TK / PMPa;
    return PMPa > 0.0 && ideal > 1e10 && std::isfinite(ideal) ? ideal : 1e10;
}

bool Usable(double Vcm, double TK, double PMPa) { return Vcm > SmallestVolume && Vcm <= LargestVolume(TK, PMPa); }

// Pressures of a model row that the searches have evaluated (Evaluations).
long evaluations = 0;

// The stretches of an isotherm where its pressure is known to fall strictly
// as the volume grows (see FallingFunction): from `above` up, from `below`
// down. None known by default.
struct Falling {
    double above = HUGE_VAL;
    double below = 0.0;
};

// The scans of an isotherm evaluate the volumes ahead of them this many at a
// time (see Isotherm::Ahead).
constexpr int kAhead = 8;

// Whether the model's pressure at Vcm is PMPa: a secant search also stops
// where its steps have merely become small, as on the volumes below a
// model's lowest volume where its pressure is a constant 0. A root misses
// PMPa by far less than a millionth of the pressure scale (PMPa and R T / V).
template <class Pressure>
bool AtPressure(const Pressure& pressure, double TK, double Vcm, double PMPa)
{
    const double P = pressure(Vcm);
    return std::isfinite(P) && std::fabs(P - PMPa) <= 1e-6 * (std::fabs(PMPa) + R * TK / Vcm);
}

// The root of P(V) = PMPa between two volumes where the pressure lies on
// either side of PMPa, by bisection.
template <class Pressure>
double Bisect(const Pressure& pressure, double a, double b, double PMPa)
{
    const bool aAbove = pressure(a) > PMPa;
    for (int it = 0; it < 200 && std::fabs(b - a) > 1e-14 * std::fabs(a); ++it) {
        const double m = 0.5 * (a + b);
        ((pressure(m) > PMPa) == aAbove ? a : b) = m;
    }
    return 0.5 * (a + b);
}

// A model whose volume search the stable-root search runs itself (see Model):
// the description of its secant, its pressures and the composition.
struct Lane_Model {
    Secant_Starts secant;
    PressuresFunction pressures;
    double (*root)(double V, double* xgas, double TK, double PMPa);
    double* xgas;
};

// The model's result from its secant's result V.
double Lane_Root(const Lane_Model& model, double V, double TK, double PMPa)
{
    return model.root != nullptr ? model.root(V, model.xgas, TK, PMPa) : V;
}

// The table of pressures that the searches keep (see Isotherm): by slot the
// number of the isotherm that owns the entry, the volume's bits and the
// pressure.
struct Kept_Pressures {
    static constexpr std::size_t kSlots = 4096;
    static inline std::uint32_t generation = 0;
    static inline std::uint32_t stamp[kSlots] = {};
    static inline std::uint64_t key[kSlots] = {};
    static inline double value[kSlots] = {};

    // A number of its own for each isotherm: an entry belongs to the isotherm
    // whose number it carries (a search nested inside another would only take
    // entries over, never hand its values to the other).
    static std::uint32_t Next()
    {
        if (++generation == 0) {   // the counter wrapped: forget every entry
            std::memset(stamp, 0, sizeof stamp);
            generation = 1;
        }
        return generation;
    }
};

// The pressures of one isotherm (one composition and temperature) that one
// search has evaluated, by molar volume: the scans for loops of the isotherm
// run over the same volumes from a root more than once (the search for a root
// beyond a loop, then the test whether the root lies inside one), and each
// volume is evaluated once. The model's pressure (`Model`, called with the
// volume) is a function of the volume alone here, so every value is the one
// the model gives.
template <class Model>
class Isotherm {
public:
    // `batch`, where given, evaluates pressures of this isotherm (at TK) for
    // several volumes at once, each the value `model` gives.
    Isotherm(const Model& model, double TK, const Lane_Model* batch)
        : model_(model), TK_(TK), batch_(batch != nullptr && batch->pressures != nullptr ? batch : nullptr),
          mine_(Kept_Pressures::Next())
    {
    }
    Isotherm(const Isotherm&) = delete;
    Isotherm& operator=(const Isotherm&) = delete;

    double operator()(double Vcm) const
    {
        bool found;
        const long slot = Slot(Vcm, found);
        if (found) return Kept_Pressures::value[slot];
        const double P = model_(Vcm);
        if (slot >= 0) Keep(slot, Vcm, P);   // else a crowded neighbourhood: not kept
        return P;
    }

    // The pressure at V of a scan that goes on from V, each volume the one
    // before times `ratio` (divided by it with `divide`): where V is not kept
    // and `batch` is given, the volumes ahead as the scan forms them are
    // evaluated together with V (the scans run over a few hundred volumes,
    // and the pressures of several volumes at once go faster than one after
    // another), and the scan finds them at its next steps.
    double Scan(double V, double ratio, bool divide) const
    {
        bool found;
        const long slot = Slot(V, found);
        if (found) return Kept_Pressures::value[slot];
        double P;
        if (ahead_ < aheadCount_ && std::memcmp(&aheadV_[ahead_], &V, sizeof V) == 0) {
            P = aheadP_[ahead_++];
        } else if (batch_ != nullptr) {
            double W = V;
            for (int i = 0; i < kAhead; ++i, W = divide ? W / ratio : W * ratio) aheadV_[i] = W;
            batch_->pressures(batch_->xgas, TK_, kAhead, aheadV_, aheadP_);
            evaluations += kAhead;
            aheadCount_ = kAhead;
            ahead_ = 1;
            P = aheadP_[0];
        } else {
            P = model_(V);
        }
        if (slot >= 0) Keep(slot, V, P);
        return P;
    }

private:
    // The slot that keeps Vcm's pressure (`found`), or else the first free
    // slot of its neighbourhood; -1 where the neighbourhood holds other
    // volumes only.
    long Slot(double Vcm, bool& found) const
    {
        using T = Kept_Pressures;
        std::uint64_t key;
        std::memcpy(&key, &Vcm, sizeof key);
        std::size_t slot = static_cast<std::size_t>((key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull >> 52) & (T::kSlots - 1);
        for (int probe = 0; probe < 8; ++probe, slot = (slot + 1) & (T::kSlots - 1)) {
            if (T::stamp[slot] != mine_) {
                found = false;
                return static_cast<long>(slot);
            }
            if (T::key[slot] == key) {
                found = true;
                return static_cast<long>(slot);
            }
        }
        found = false;
        return -1;
    }

    void Keep(long slot, double Vcm, double P) const
    {
        using T = Kept_Pressures;
        T::stamp[slot] = mine_;
        std::memcpy(&T::key[slot], &Vcm, sizeof Vcm);
        T::value[slot] = P;
    }

    const Model& model_;
    const double TK_;
    const Lane_Model* const batch_;
    const std::uint32_t mine_;
    // The volumes evaluated ahead of a scan and their pressures; the scan's
    // next volume is aheadV_[ahead_].
    mutable double aheadV_[kAhead], aheadP_[kAhead];
    mutable int ahead_ = 0, aheadCount_ = 0;
};

// The pressure at V of a scan that goes on by `ratio` (see Isotherm::Scan);
// any other pressure than an Isotherm is evaluated one volume at a time.
template <class Pressure>
double Scanned(const Pressure& pressure, double V, double, bool)
{
    return pressure(V);
}
template <class Model>
double Scanned(const Isotherm<Model>& pressure, double V, double ratio, bool divide)
{
    return pressure.Scan(V, ratio, divide);
}

// The root on the branch of one side of an isotherm, followed from its end:
// the vapour branch from a volume where the fluid is a dilute gas down to
// where its pressure stops rising (the vapour spinodal), the liquid branch
// from the model's smallest volumes up to where its pressure stops falling
// (the liquid spinodal). 0.0 when PMPa is not reached on that branch, or only
// beyond the usable volumes.
template <class Pressure>
double Branch_Root(bool vapour, double TK, double PMPa, const Pressure& pressure)
{
    const double ratio = 1.01;
    if (vapour) {
        if (!(PMPa > 0.0)) return 0.0;
        double V = 10.0 * R * TK / PMPa;
        double previous = pressure(V);
        if (!std::isfinite(previous) || previous >= PMPa) return 0.0;
        for (V /= ratio; V > SmallestVolume; V /= ratio) {
            const double P = Scanned(pressure, V, ratio, true);
            if (!std::isfinite(P) || !(P > previous)) return 0.0;   // past the spinodal
            if (P >= PMPa) {
                const double root = Bisect(pressure, V, V * ratio, PMPa);
                return Usable(root, TK, PMPa) ? root : 0.0;
            }
            previous = P;
        }
        return 0.0;
    }
    // From the smallest volumes: past the volumes where the model gives no
    // pressure, and past a first stretch of rising pressure (below the range
    // of the equation), onto the falling liquid branch.
    double V = SmallestVolume;
    double previous = pressure(V);
    bool falling = false;
    for (V *= ratio; V < 1e6; V *= ratio) {
        const double P = Scanned(pressure, V, ratio, false);
        if (!std::isfinite(P)) return 0.0;
        if (P == 0.0 && previous == 0.0) continue;
        if (P < previous) {
            if (!falling && !(previous > PMPa)) return 0.0;   // the branch starts below PMPa
            falling = true;
            if (P <= PMPa) return Bisect(pressure, V / ratio, V, PMPa);
        } else if (falling) {
            return 0.0;   // past the spinodal
        }
        previous = P;
    }
    return 0.0;
}

// The mechanically stable root of the isotherm at PMPa beyond a loop next to
// the root Vcm, scanning towards small volumes (`ratio` below 1) or large ones
// (`ratio` above 1). Towards small volumes a loop lets the pressure fall below
// PMPa before the liquid branch climbs back above it; towards large volumes
// the pressure rises above PMPa before the vapour branch falls back below it.
// The farthest such root (the smallest, the largest), bisected; 0.0 where
// there is none. The scan ends where the model's volumes end (a pressure of
// exactly 0 or none at all), at 1 cm3/mol, and towards large volumes where
// the fluid is an ideal gas below PMPa.
//
// Where the scan enters a stretch where the pressure falls strictly (towards
// large volumes with the pressure at or below PMPa, towards small ones at or
// above it) it ends: the pressure moves away from PMPa from there on, and the
// scan would meet no further root.
template <class Pressure>
double Root_Beyond_Loop(const Pressure& pressure, double TK, double PMPa, double Vcm, double ratio,
                        const Falling& falling = {})
{
    const bool down = ratio < 1.0;
    double result = 0.0;
    double previous = Vcm;    // the previous volume of the scan
    bool loop = false;        // the pressure has passed PMPa away from the root
    const double largest = LargestVolume(TK, PMPa);
    for (double V = Vcm * ratio; V > SmallestVolume && V < largest; V *= ratio) {
        const double P = Scanned(pressure, V, ratio, false);
        if (!std::isfinite(P) || P == 0.0) break;
        if (down ? P < PMPa : P > PMPa) {
            loop = true;
        } else if (loop) {
            // A root with the pressure falling as the volume grows lies
            // between this volume and the previous one.
            const double root = Bisect(pressure, previous, V, PMPa);
            if (AtPressure(pressure, TK, root, PMPa)) result = root;
            loop = false;
        } else if (!down && V > 2.0 * Vcm && std::fabs(P * V / (R * TK) - 1.0) < 0.01) {
            break;   // an ideal gas below PMPa: no root further out
        }
        if (!loop && (down ? V <= falling.below : V >= falling.above)) break;
        previous = V;
    }
    return result;
}


// Whether the root Vcm lies between the spinodals of a loop of the isotherm
// `pressure` (see Inside_Loop): a rise of the pressure towards large volumes
// and a fall of it towards small ones. The two scans are independent; with
// `downFirst` the one towards small volumes runs first (a liquid's search has
// evaluated its volumes already), and the other only where it is needed.
// Neither scan goes on into a stretch where the pressure is known to fall
// strictly (`falling`): it would meet no rise, no fall, there.
template <class Pressure>
bool Loop_Holds(const Pressure& pressure, double TK, double Vcm, const Falling& falling = {},
                bool downFirst = false)
{
    const double ratio = 1.03;
    const double P0 = pressure(Vcm);
    // Towards large volumes, up to where the fluid is nearly an ideal gas
    // (where no loop can lie): without a rise of the pressure the root is on
    // the vapour branch, or on the one branch of an isotherm without a loop.
    const auto rises = [&] {
        double previous = P0;
        for (double V = Vcm * ratio; V < 1e8; V *= ratio) {
            const double P = Scanned(pressure, V, ratio, false);
            if (!std::isfinite(P)) return false;
            if (P >= previous) return true;
            previous = P;
            if (std::fabs(P * V / (R * TK) - 1.0) < 0.01 && V > 2.0 * Vcm) return false;
            if (V >= falling.above) return false;
        }
        return false;
    };
    // Below a loop, towards small volumes: the liquid branch climbs steadily
    // to the model's densest states; a root inside the loop meets a fall of
    // the pressure first. A pressure of exactly 0 is the end of the model's
    // volumes. The volumes are those of the scan for a root below a loop
    // (Root_Beyond_Loop towards small volumes), whose pressures a liquid's
    // search has evaluated already.
    const auto falls = [&] {
        double previous = P0;
        const double down = 1.0 / ratio;
        for (double V = Vcm * down; V > 1.0; V *= down) {
            const double P = Scanned(pressure, V, down, false);
            if (!std::isfinite(P) || P == 0.0) return false;
            if (P <= previous) return true;
            previous = P;
            if (V <= falling.below) return false;
        }
        return false;
    };
    return downFirst ? falls() && rises() : rises() && falls();
}

// The start of the attempt that follows attempt k when k found no usable
// root: the side's first start moved along the side by k steps.
struct Stepped_Start {
    bool vapour;
    double vapourStart, vapourStep, liquidStart, liquidStep;
    double operator()(int k) const { return vapour ? vapourStart - vapourStep * k : liquidStart + liquidStep * k; }
};

// Stable_Volume with the model's search and pressure of any callable type
// (called with the start volume, with the volume), so that the scans of the
// isotherm reach the model without a type-erased call.
// With `branchAfterFirst`, where the first attempt finds no usable root, the
// root of the side's branch is taken in place of the later attempts wherever
// the branch has one (see below).
template <class VolumeF, class PressureF>
double Stable_Root(const Search& search, int phase, bool aqueous, double TK, double PMPa,
                   const VolumeF& volume, const PressureF& modelPressure, const Lane_Model* lanes = nullptr,
                   bool branchAfterFirst = false, const Falling& falling = {})
{
    if (!(TK > 0.0)) return 0.0;
    const bool vapour = phase != 2;
    const Isotherm<PressureF> pressure(modelPressure, TK, lanes);
    // Below half the pressure of an ideal gas at 1e10 cm3/mol the vapour is
    // that ideal gas beyond 1e10 cm3/mol (a real gas there is ideal to far
    // better than a factor of 2): its root lies between half and twice R T / P,
    // where regula falsi closes on it in a few steps, while the model's secant
    // from its starts would run off along the tail. None where that bracket is
    // no pair of doubles.
    if (vapour && PMPa > 0.0 && PMPa < 0.5 * R * TK / 1e10) {
        const double lo = 0.5 * R * TK / PMPa, hi = 2.0 * R * TK / PMPa;
        if (!Usable(hi, TK, PMPa)) return 0.0;
        Illinois_Rule rule;
        rule.relativeWidth = 1e-15;
        rule.smallerEnd = true;
        const auto f = [&](double V) { return pressure(V) - PMPa; };
        const double V = Illinois_Root(f, lo, hi, f(lo), f(hi), rule);
        return V > 0.0 && AtPressure(pressure, TK, V, PMPa) && pressure(V * (1.0 + 1e-6)) < PMPa ? V : 0.0;
    }
    // Most starts that find no root wander about the top of a loop of the
    // isotherm (or its end at the model's smallest volumes) whose pressure stays
    // below PMPa, never crossing it; after 200 steps without coming closer such
    // a start is given up rather than run to the model's 3000 steps.
    const Secant_Patience patience(200);
    const double liquidStep =
        aqueous && TK < search.coldAqueousTK ? search.coldAqueousStep : search.liquidStep;
    const Stepped_Start stepped{vapour, search.vapourStart, search.vapourStep, search.liquidStart, liquidStep};
    // The model's secant searches of the attempts from the second on, with
    // those of the attempts that would follow failures beside them (see
    // Secant_Lanes).
    const auto residuals = [&](int n, const double* V, double* F) {
        lanes->pressures(lanes->xgas, TK, n, V, F);
        evaluations += n;
        for (int i = 0; i < n; ++i) F[i] = F[i] - PMPa;
    };
    Secant_Lanes runs(lanes != nullptr ? lanes->secant : Secant_Starts{}, residuals, search.attempts, stepped);

    double first = vapour ? search.vapourStart : search.liquidStart;
    double mid = 0.0;   // the last unstable root met, 0 while there is none
    for (int k = 1;; ++k) {
        // The first attempt is the model's own search: it finds its root more
        // often than not, and then nothing would have been gained by running
        // the next attempts beside it.
        const double V = lanes != nullptr && k > 1 ? Lane_Root(*lanes, runs.Root(k, first), TK, PMPa) : volume(first);
        bool accepted = false;
        if (!Usable(V, TK, PMPa) || !AtPressure(pressure, TK, V, PMPa)) {
            // No usable root: start again from the side's first start, moved
            // along the side by the attempt.
            first = stepped(k);
        } else {
            // A root on the unstable stretch of a loop, inside it or on the
            // other side's branch: the root of the side searched lies beyond
            // that loop, where the isotherm crosses PMPa again.
            const double own = Root_Beyond_Loop(pressure, TK, PMPa, V, vapour ? 1.03 : 1.0 / 1.03, falling);
            if (own > 1.0 && (pressure(own + 1e-5) - PMPa) * 1e5 < 0.0 && !Loop_Holds(pressure, TK, own, falling))
                return own;
            // The slope of the isotherm decides mechanical stability: the
            // pressure must fall as the volume grows.
            const double dev = (pressure(V + 1e-5) - PMPa) * 1e5;
            bool unstable = !(dev < 0.0);
            if (!unstable && vapour && mid > 0.0 && mid >= V) {
                first = mid + 10.0 * k;   // beyond an unstable root: the liquid side
            } else if (!unstable && !vapour && mid > 0.0 && mid <= V) {
                first = mid - k;          // beyond an unstable root: the vapour side
            } else if (!unstable && Loop_Holds(pressure, TK, V, falling, !vapour)) {
                unstable = true;          // between the spinodals of a loop: no phase
            } else if (!unstable) {
                accepted = true;
            }
            if (unstable) {
                mid = V;
                first = vapour ? 2.0 * mid * (1.0 + 0.5 * k) : 0.5 * mid * (1.0 - 0.05 * k);
            }
        }
        if (accepted) return V;
        if (k >= search.attempts || !(first > 0.0)) break;
        if (k == 1 && branchAfterFirst) {
            // The model's own start found no root of this side. The later
            // starts find the root of the side's branch where it has one (a
            // dense liquid's starts creep up from 12 cm3/mol by a tenth at a
            // time, a few hundred steps each, until one reaches it): it is
            // taken at once.
            // A branch's root counts where it is one of the model, on a
            // falling stretch of the isotherm and outside every loop.
            const auto stable = [&](double Vx) {
                return Vx > 0.0 && AtPressure(pressure, TK, Vx, PMPa) && (pressure(Vx + 1e-5) - PMPa) * 1e5 < 0.0 &&
                       !Loop_Holds(pressure, TK, Vx, falling);
            };
            const double Vb = Branch_Root(vapour, TK, PMPa, pressure);
            if (stable(Vb)) return Vb;
            // Where the vapour branch stops rising below PMPa (its spinodal
            // lies below it) the fluid has one state at TK and PMPa, the
            // root on the liquid's branch. The later starts, some fifty
            // secants walking down from the vapour side, reach that root or
            // none, and which turns on the last bits of their steps
            // (neighbouring temperatures of one isotherm family give the
            // root and none by turns): the root is taken at once.
            if (vapour && Vb == 0.0) {
                const double Vl = Branch_Root(false, TK, PMPa, pressure);
                if (stable(Vl)) return Vl;
            }
        }
    }
    // The starts ran out without a root. Where the side's branch of the
    // isotherm reaches PMPa, its root is the phase (the model's secant can
    // miss it from every start, as for the liquid of water at 100 C and
    // 0.1 MPa, whose searches end on the unstable middle root).
    const double V = Branch_Root(vapour, TK, PMPa, pressure);
    return V > 0.0 && !Loop_Holds(pressure, TK, V, falling) ? V : 0.0;
}

}  // namespace

long Evaluations() { return evaluations; }

bool Inside_Loop(const PressureAt& pressure, double TK, double Vcm)
{
    return Loop_Holds(pressure, TK, Vcm);
}

double Stable_Volume(const Search& search, int phase, bool aqueous, double TK, double PMPa,
                     const VolumeFrom& volume, const PressureAt& modelPressure)
{
    return Stable_Root(search, phase, aqueous, TK, PMPa, volume, modelPressure);
}

double Volume_Search(const Search& search, VolumeFunction volume, PressureFunction pressure,
                     int phase, double* xgas, double TK, double PMPa)
{
    return Stable_Root(
        search, phase, xgas[0] > 0.0, TK, PMPa,
        [&](double first) { return volume(first, xgas, TK, PMPa); },
        [&](double Vcm) { return pressure(xgas, TK, Vcm); });
}

double Volume_Search(const Model& model, int phase, double* xgas, double TK, double PMPa)
{
    const Lane_Model lanes{model.secant, model.pressures, model.root, xgas};
    int attempts = 0;
    Falling falling;
    if (model.falling != nullptr && TK > 0.0) model.falling(xgas, TK, &falling.above, &falling.below);
    return Stable_Root(
        model.search, phase, xgas[0] > 0.0, TK, PMPa,
        [&](double first) {
            const bool firstAttempt = attempts++ == 0;
            return (firstAttempt && model.finished != nullptr ? model.finished : model.volume)(first, xgas, TK, PMPa);
        },
        [&](double Vcm) {
            ++evaluations;
            return model.pressure(xgas, TK, Vcm);
        },
        model.pressures != nullptr ? &lanes : nullptr, true, falling);
}

double Volume_Fugacity(double (*search)(int phase, double* xgas, double TK, double PMPa),
                       FugacityFunction fugacity, double threshold, int phase, double* xgas,
                       double TK, double PMPa)
{
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double V = search(phase, xgas, TK, PMPa);
    if (V > threshold) fugacity(phase, xgas, TK, PMPa, V);
    return V;
}

double Volume_Search(const SaltModel& model, int phase, double* xgas, double* xsalt, double TK, double PMPa)
{
    return Stable_Root(
        model.search, phase, xgas[0] > 0.0, TK, PMPa,
        [&](double first) { return model.volume(first, xgas, xsalt, TK, PMPa); },
        [&](double Vcm) { return model.pressure(xgas, xsalt, TK, Vcm); });
}

}  // namespace Geofluid
