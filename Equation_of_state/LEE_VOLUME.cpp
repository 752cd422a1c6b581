// The Lee-Kesler model's volume searches: each fluid's volume at a
// temperature and pressure by damped secants, the two fluids' searches (and
// the fugacity's simple-fluid search) run side by side, the mixture's volume
// interpolated between them and the slope of its isotherm, and the
// temperature at which the mixture has a given volume at a given pressure.
#include "Equation_of_state/LEE.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "Equation_of_state/LEE_MODEL.h"
#include "Equation_of_state/REDLICH.h"
#include "Globals/EQUATION.h"
#include "Globals/NUMDEF.h"

namespace LeeKesler {

double VolumeResidual(int y, double Vcm, double TK, double PMPa) {
    double scale;
    const double Z = Compressibility(y, TK, Vcm, &scale);
    const double ideal = PMPa * Vcm / (R * TK);
    const double residual = Z - ideal;
    if (std::fabs(residual) <= 4.0 * DBL_EPSILON * (scale + std::fabs(ideal))) return 0.0;
    return residual;
}

namespace {

// Molar volume of fluid y alone at TK and PMPa, for the mixture formed last,
// taken one residual at a time so that the searches of both fluids (and the
// fugacity's) run side by side: each step of a secant is a serial chain of
// divisions and an exponential, and independent chains overlap in the
// processor. Ten tries with brackets that move away from `first`: upwards on
// the vapour side (first > 150 cm3/mol), downwards on the liquid side, each a
// damped secant from (x1, 1.1 x1) that ends with its first try on a positive
// volume. Volume() is 0.0 when no try converges to a positive volume.
//
// The damped secant takes a quarter of each secant step: once it closes in on
// a root it approaches it from one side, each step three quarters of the one
// before, and needs some 130 steps to reach the last bits. Once its steps
// show that approach (Approaching), probes go ahead of it in its direction,
// undamped secant steps each reaching beyond its aim (Aim), until the
// residual changes sign. Where the whole stretch from the secant's last
// iterate to the probes is proven to lie on a falling stretch of the fluid's
// isotherm (FallsBetween), that stretch holds one root alone, the one the
// secant closes in on, and regula falsi (Illinois) finishes it within the
// bracket in a few steps, to the same rounding band of the residual: the same
// root to within that band. Where the probes do not bracket it so, the damped
// secant goes on untouched, its own iterates unchanged, and probes again
// some steps later.
class FluidVolume {
public:
    FluidVolume(int y, double first, double TK, double PMPa) : y_(y), first_(first), TK_(TK), PMPa_(PMPa), x1_(first) {
        NextTry();
    }

    // The next volume whose residual the search needs; false once it has ended.
    bool Next(double& V) {
        for (;;) {
            switch (stage_) {
            case Stage::low:
                V = x1_;
                return true;
            case Stage::high:
                V = x2_;
                return true;
            case Stage::secant: {
                const double x = search_.Trial();
                if (!search_.Ended()) {
                    V = trial_ = x;
                    return true;
                }
                EndTry();
                break;
            }
            case Stage::probe:
                V = probe_;
                return true;
            case Stage::ended:
                return false;
            }
        }
    }

    // The residual at the volume that Next gave last.
    void Residual(double f) {
        switch (stage_) {
        case Stage::low:
            f1_ = f;
            stage_ = Stage::high;
            Remember(x1_, f);
            break;
        case Stage::high:
            search_ = Secant_Search(x1_, x2_, f1_, f, 1e-16, 3000);
            stage_ = Stage::secant;
            Remember(x2_, f);
            if (search_.Ended()) EndTry();
            break;
        case Stage::secant:
            search_.Residual(f);
            if (search_.Ended()) EndTry();
            else Stepped(f);
            break;
        case Stage::probe:
            Probed(f);
            break;
        case Stage::ended:
            break;
        }
    }

    // The residual of this fluid's search at V.
    double ResidualAt(double V) const { return VolumeResidual(y_, V, TK_, PMPa_); }

    double Volume() const { return volume_; }

    // Ends the search without a volume.
    void GiveUp() {
        stage_ = Stage::ended;
        volume_ = 0.0;
    }

    // Runs the search alone.
    double Run() {
        double V;
        while (Next(V)) Residual(ResidualAt(V));
        return volume_;
    }

private:
    enum class Stage { low, high, secant, probe, ended };

    void NextTry() {
        tries_++;
        if (first_ > 150.0)
            x1_ = x1_ + 0.1 * first_;
        else
            x1_ = x1_ - 0.1 * first_;
        x2_ = 1.1 * x1_;
        stage_ = Stage::low;
        seen_ = 0;
        wait_ = 0;
        failed_ = 0;
    }

    void EndTry() {
        volume_ = search_.Root();
        if (volume_ > 0.0 || tries_ >= 10)
            stage_ = Stage::ended;
        else
            NextTry();
    }

    void Found(double V) {
        volume_ = V;
        stage_ = Stage::ended;
    }

    // The last three volumes of this try and their residuals, newest last.
    void Remember(double x, double f) {
        for (int i = 0; i < 2; i++) {
            hx_[i] = hx_[i + 1];
            hf_[i] = hf_[i + 1];
        }
        hx_[2] = x;
        hf_[2] = f;
        seen_++;
    }

    // A damped step taken: probe beyond its aim where the secant is closing in.
    void Stepped(double f) {
        Remember(trial_, f);
        if (wait_ > 0) {
            wait_--;
            return;
        }
        if (!Approaching()) return;
        px_ = hx_[1];
        pf_ = hf_[1];
        probes_ = 0;
        over_ = 1.2;
        Aim(hx_[2], hf_[2]);
    }

    // Whether the last three iterates close in on a root from one side: one
    // sign of the residual, its magnitude shrinking, each step in the same
    // direction as the one before.
    bool Approaching() const {
        if (seen_ < 3) return false;
        const bool sameSign = (hf_[0] < 0.0) == (hf_[1] < 0.0) && (hf_[1] < 0.0) == (hf_[2] < 0.0);
        const bool shrinking = std::fabs(hf_[2]) < std::fabs(hf_[1]) && std::fabs(hf_[1]) < std::fabs(hf_[0]);
        const double ratio = (hx_[2] - hx_[1]) / (hx_[1] - hx_[0]);
        return hf_[2] != 0.0 && sameSign && shrinking && ratio > 0.0 && ratio < 1.5;
    }

    // The next probe beyond the undamped secant's aim from the last probe (or
    // iterate) `x`, with the residual f there, and the one before: a fifth
    // beyond it at first, twice as far beyond it at each probe that stays on
    // the same side (a residual that falls off more slowly towards the root
    // than the secant takes it, as a liquid's does).
    void Aim(double x, double f) {
        const double aim = -f * (x - px_) / (f - pf_);
        px_ = x;
        pf_ = f;
        probe_ = x + over_ * aim;
        over_ *= 2.0;
        probes_++;
        if (probe_ > 0.0 && std::isfinite(probe_) && probes_ <= 12) stage_ = Stage::probe;
        else Resume();
    }

    // The damped secant goes on, and probes again a few steps later.
    void Resume() {
        stage_ = Stage::secant;
        failed_++;
        wait_ = 2 * failed_;
    }

    // The residual at a probe. Where its sign has changed (or it is 0), the
    // root lies between the last two probes; it is the one the damped secant
    // closes in on where the whole stretch from the secant's last iterate to
    // the probes is proven to lie on a falling stretch of the fluid's
    // isotherm, which meets the pressure once: regula falsi finishes it
    // there. Where the residual still shrinks on the same side the probes go
    // on; otherwise the damped secant does.
    void Probed(double f) {
        const bool changed = f == 0.0 || (f < 0.0) != (pf_ < 0.0);
        if (changed) {
            const double lo = std::min({hx_[2], px_, probe_}), hi = std::max({hx_[2], px_, probe_});
            if (!FallsBetween(y_, TK_, lo, hi)) {
                Resume();
            } else {
                // Ends on a residual of exactly 0 (within its rounding, as
                // VolumeResidual gives it) or on the end of a bracket of
                // neighbouring doubles with the smaller residual.
                const bool up = probe_ > px_;
                const Illinois_Rule rule{.steps = 200, .relativeWidth = 1e-16, .smallerEnd = true};
                Found(Illinois_Root([&](double V) { return ResidualAt(V); }, up ? px_ : probe_, up ? probe_ : px_,
                                    up ? pf_ : f, up ? f : pf_, rule));
            }
            return;
        }
        if (std::fabs(f) < std::fabs(pf_)) Aim(probe_, f);
        else Resume();
    }

    int y_;
    double first_, TK_, PMPa_;
    double x1_, x2_ = 0.0, f1_ = 0.0;
    int tries_ = 0;
    Stage stage_ = Stage::low;
    Secant_Search search_{0.0, 0.0, 0.0, 0.0, 0.0, 0};   // replaced at each try
    double volume_ = 0.0;
    double trial_ = 0.0, probe_ = 0.0;
    double hx_[3] = {}, hf_[3] = {};   // the last three iterates of the damped secant
    double px_ = 0.0, pf_ = 0.0;       // the last probe (or iterate) before the current one
    double over_ = 1.2;                // the next probe's reach, in secant steps
    int seen_ = 0, wait_ = 0, probes_ = 0, failed_ = 0;
};

// Runs the searches side by side until all have ended: at each round every
// search still running asks for its next volume, and the residuals are
// evaluated together before any is handed back. The first two are the simple
// and the reference fluid of one mixture volume, which exists only where both
// have a volume above 1 cm3/mol: once either has ended without one, the other
// is given up (left without a volume). Where a fluid has no root at the
// pressure its ten tries take thousands of steps each, and the other fluid's
// search would run on beside them for nothing.
template <int N>
void SideBySide(FluidVolume (&searches)[N]) {
    for (;;) {
        double V[N], f[N];
        bool running[N], any = false;
        for (int i = 0; i < N; i++) running[i] = searches[i].Next(V[i]);
        for (int i = 0; i < 2; i++)
            if (!running[i] && !(searches[i].Volume() > 1.0) && running[1 - i]) {
                searches[1 - i].GiveUp();
                running[1 - i] = false;
            }
        for (int i = 0; i < N; i++) any = any || running[i];
        if (!any) return;
        for (int i = 0; i < N; i++)
            if (running[i]) f[i] = searches[i].ResidualAt(V[i]);
        for (int i = 0; i < N; i++)
            if (running[i]) searches[i].Residual(f[i]);
    }
}

}  // namespace

double Seperate_Volume(int y, double first, double TK, double PMPa) {
    if (y != 0 && y != 1) return 0.0;
    return FluidVolume(y, first, TK, PMPa).Run();
}

double SimpleStart(int phase, double* ygas, double TK, double PMPa) {
    const int what = phase == 1 ? 2 : 0;
    const double V0 = Volume_Redlich(what, ygas, TK, PMPa);
    return V0 < 1.0 ? (phase == 1 ? 1000.0 : 20.0) : V0;
}

bool StartFor(const Lee_Fugacity_Start& start, int phase, const double* ygas, double TK, double PMPa) {
    return start.known && start.phase == phase && std::memcmp(&start.TK, &TK, sizeof TK) == 0 &&
           std::memcmp(&start.PMPa, &PMPa, sizeof PMPa) == 0 && std::memcmp(start.xgas, ygas, sizeof start.xgas) == 0;
}

namespace {

// The state, the mixture and the simple fluid's volume of the last mixture
// volume search.
struct Found {
    double TK = 0.0, PMPa = 0.0, TcMix = 0.0, VcMix = 0.0, ZcMix = 0.0, wMix = 0.0, V0 = 0.0;
} found;

}  // namespace

double SimpleVolumeFound(double TK, double PMPa) {
    const bool same = found.TK == TK && found.PMPa == PMPa && found.TcMix == TcMix && found.VcMix == VcMix &&
                      found.ZcMix == ZcMix && found.wMix == wMix;
    return same ? found.V0 : 0.0;
}

namespace {

// Mixture volume at TK and PMPa for the mixture formed last: the simple- and
// reference-fluid volumes at the same state, interpolated by the acentric
// factor (at fixed T and P, Z = Z0 + (w/wRef)(Zr - Z0)). When `fluids` is
// given it receives the simple and the reference fluid's volumes. When
// `start` is given, the simple fluid's search of Fugacity_Lee at slot
// start->phase runs beside the two and its volume is kept there.
double MixtureVolume(double first, double* ygas, double TK, double PMPa, double* fluids = nullptr,
                     Lee_Fugacity_Start* start = nullptr) {
    if (fluids) fluids[0] = fluids[1] = 0.0;
    // Both fluids' volumes are searched at PMPa: a pressure that is not
    // positive has no gas-like state and is not searched.
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    double Vsimple, Vref;
    if (start) {
        FluidVolume searches[3] = {{0, first, TK, PMPa}, {1, first, TK, PMPa},
                                   {0, SimpleStart(start->phase, ygas, TK, PMPa), TK, PMPa}};
        SideBySide(searches);
        Vsimple = searches[0].Volume();
        Vref = searches[1].Volume();
        start->known = true;
        start->TK = TK;
        start->PMPa = PMPa;
        std::copy(ygas, ygas + 10, start->xgas);
        start->volume = searches[2].Volume();
    } else {
        FluidVolume searches[2] = {{0, first, TK, PMPa}, {1, first, TK, PMPa}};
        SideBySide(searches);
        Vsimple = searches[0].Volume();
        Vref = searches[1].Volume();
    }
    if (fluids) {
        fluids[0] = Vsimple;
        fluids[1] = Vref;
    }
    found = Found{TK, PMPa, TcMix, VcMix, ZcMix, wMix, Vsimple};
    if (!(Vref > 1.0 && Vsimple > 1.0)) return 0.0;
    return Vsimple + wMix * (Vref - Vsimple) / wRef;
}

// Residual of the temperature search: the mixture volume searched from the
// target volume itself, minus the target volume.
double FT(double TK, double* xgas, double* /*nix*/, double PMPa, double Vcm) {
    return MixtureVolume(Vcm, xgas, TK, PMPa) - Vcm;
}

}  // namespace
}  // namespace LeeKesler

using namespace LeeKesler;

double Volume_Lee(double first, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    Mixture(ygas);
    return MixtureVolume(first, ygas, TK, PMPa);
}

double Volume_Lee_Started(double first, double* xgas, double TK, double PMPa, int phase, Lee_Fugacity_Start& start) {
    start = Lee_Fugacity_Start{};
    start.phase = phase;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    Mixture(ygas);
    return MixtureVolume(first, ygas, TK, PMPa, nullptr, &start);
}

double Slope_Lee(double first, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    if (!(TK > 0.0)) return 0.0;
    Mixture(ygas);
    double fluids[2];
    if (!(MixtureVolume(first, ygas, TK, PMPa, fluids) > 0.0)) return 0.0;
    // At fixed T the mixture's volume is V0(P) + (w/wRef)(Vr(P) - V0(P)): its
    // derivative by P interpolates those of the two fluids, each the inverse
    // of its isotherm's slope at its own volume.
    const double weight = wMix / wRef;
    const double dVdP = (1.0 - weight) / FluidSlope(0, TK, fluids[0]) + weight / FluidSlope(1, TK, fluids[1]);
    if (!(dVdP != 0.0) || !std::isfinite(dVdP)) return 0.0;
    const double slope = 1.0 / dVdP;
    // A falling isotherm of the mixture through a pair of roots that is no
    // state (one fluid's root on a rising stretch, or a liquid with a vapour
    // where both fluids have both) is no stable state either.
    if (slope < 0.0 && Pair(TK, PMPa, fluids[0], fluids[1]) != Pairing::state) return 0.0;
    return slope;
}

double LeeKesler::VolumeTemperature(double first, double* ygas, double PMPa, double Vcm, Pairing* pairing) {
    const double TK = Stepped_Root(FT, first, 0.1, 10, ygas, empty, PMPa, Vcm, 3000);
    if (pairing && TK > 0.0) {
        double fluids[2];
        MixtureVolume(Vcm, ygas, TK, PMPa, fluids);
        *pairing = Pair(TK, PMPa, fluids[0], fluids[1]);
    }
    return TK;
}
