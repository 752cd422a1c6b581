// The split at fixed volume where the secant from the typed start finds none: flashes
// between the ends of the isotherm's two-phase stretch, or the lever rule on a pure
// fluid's saturated volumes, from which the secant is run again.

#include "Thermodynamic_model/LVENGINE.h"

#include <cmath>
#include <memory>

namespace Lvengine {

namespace {

// A split of the bulk at TK and P in equilibrium (equal fugacities), found by
// successive substitution from the K-factors of `from`: the vapour amount
// fraction F from the Rachford-Rice equation sum z (K - 1) / (1 + F (K - 1)) = 0,
// x = z / (1 + F (K - 1)), y = K x, and K renewed from both phases' fugacity
// coefficients, until ln K settles. The bulk volume is (1 - F) VX + F VY.
struct Flash {
    bool found = false;
    double PMPa = 0.0, F = 0.0;
    double VX = 0.0, VY = 0.0;
    double K[kGases] = {0.0};
    double Ks[kSalts] = {0.0};
    double Volume() const { return (1.0 - F) * VX + F * VY; }
};

}  // namespace

// Largest change of ln K in one step of a cycle of the K-factors that counts as
// settled (see FlashAt).
constexpr double kSettledCycle = 1e-10;

namespace {

Flash FlashAt(const BubbleDewCall& c, double TK, double P, const double* K0, const double* Ks0)
{
    constexpr int kN = kGases + kSalts;
    constexpr int kSteps = 2000;
    Flash out;
    double z[kN], K[kN];
    for (int i = 0; i < kN; ++i) {
        z[i] = i < kGases ? c.bulkGas[i] : c.bulkSalt[i - kGases];
        K[i] = i < kGases ? K0[i] : Ks0[i - kGases];
        if (!(z[i] > 0.0)) z[i] = 0.0;
        if (z[i] > 0.0 && !(K[i] > 0.0 && std::isfinite(K[i]))) return out;
    }
    double F = 0.5;
    // K-factors that come back to values met before (kept at steps 1, 2, 4,
    // 8, ...) cycle and settle nowhere: a model whose coefficients jump between
    // two values as a fraction of the phase crosses a bound of its interpolation
    // has no split there.
    double kept[kN] = {0.0};
    int keepAt = 1;
    for (int step = 0; step < kSteps; ++step) {
        // Rachford-Rice by bisection between the poles of its sum, where F may
        // lie a little outside 0 to 1 while K settles near an end of the split.
        double Kmin = HUGE_VAL, Kmax = 0.0;
        for (int i = 0; i < kN; ++i)
            if (z[i] > 0.0) {
                Kmin = std::fmin(Kmin, K[i]);
                Kmax = std::fmax(Kmax, K[i]);
            }
        if (!(Kmin < 1.0 && Kmax > 1.0)) return out;
        double lo = 1.0 / (1.0 - Kmax), hi = 1.0 / (1.0 - Kmin);
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (mid == lo || mid == hi) break;
            double g = 0.0;
            for (int i = 0; i < kN; ++i)
                if (z[i] > 0.0) g += z[i] * (K[i] - 1.0) / (1.0 + mid * (K[i] - 1.0));
            (g > 0.0 ? lo : hi) = mid;
        }
        F = 0.5 * (lo + hi);
        double x[kN] = {0.0}, y[kN] = {0.0}, xs = 0.0, ys = 0.0;
        for (int i = 0; i < kN; ++i) {
            if (!(z[i] > 0.0)) continue;
            x[i] = z[i] / (1.0 + F * (K[i] - 1.0));
            y[i] = K[i] * x[i];
            xs += x[i];
            ys += y[i];
        }
        for (int i = 0; i < kN; ++i) {
            x[i] /= xs;
            y[i] /= ys;
        }
        const double VX = c.func(c.EoS, c.phaseX, x, x + kGases, TK, P);
        const double VY = c.func(c.EoS, c.phaseY, y, y + kGases, TK, P);
        if (!(VX > 0.0 && VY > 0.0)) return out;
        New_Kfactors(c.phaseX, c.phaseY);
        double change = 0.0, split = 0.0;
        for (int i = 0; i < kN; ++i) {
            if (!(z[i] > 0.0)) continue;
            const double Knew = i < kGases ? Kgas[i] : Ksalt[i - kGases];
            if (!(Knew > 0.0 && std::isfinite(Knew))) return out;
            change = std::fmax(change, std::fabs(std::log(Knew / K[i])));
            split = std::fmax(split, std::fabs(std::log(Knew)));
            K[i] = Knew;
        }
        // K-factors that cycle within the rounding of the model's fugacities
        // (some 1e-13 a step) have settled, and are a split, not a cycle (held by
        // LvequilSweepGeofluid.SplitWhoseFlashSettlesWithinTheRoundingOfTheModel).
        const bool cycled = step > keepAt / 2 && std::equal(K, K + kN, kept);
        if (cycled && !(change < kSettledCycle)) return out;
        if (step == keepAt) {
            std::copy(K, K + kN, kept);
            keepAt *= 2;
        }
        // Phases that merge into one are no split.
        if (split < 1e-4) return out;
        if (change < 1e-13 || cycled) {
            out.found = VY > VX;
            out.PMPa = P;
            out.F = F;
            out.VX = VX;
            out.VY = VY;
            for (int i = 0; i < kGases; ++i) out.K[i] = z[i] > 0.0 ? K[i] : 1.0;
            for (int j = 0; j < kSalts; ++j) out.Ks[j] = z[kGases + j] > 0.0 ? K[kGases + j] : 1.0;
            return out;
        }
    }
    return out;
}

// One end of the two-phase stretch of a mixture's isotherm: its bubble point
// (mode 0: the liquid has the bulk composition, a vapour fraction of 0) or its
// dew point (mode 1: the vapour has it, a vapour fraction of 1), as the
// temperature-given search finds it, with the K-factors and both phases' molar
// volumes there.
Flash SplitEndAt(BubbleDewCall c, int mode, double TK)
{
    Flash end;
    c.mode = mode;
    const std::unique_ptr<Engine> e = RunBubbleDew(c, 1, TK, 0.0);
    if (!e->SolvedNow()) return end;
    Lvequil::Result r = e->Value();
    end.PMPa = r.PMPa;
    end.F = mode == 1 ? 1.0 : 0.0;
    for (int i = 0; i < kGases; ++i)
        end.K[i] = r.liquid.gas[i] > 0.0 && r.vapour.gas[i] > 0.0 ? r.vapour.gas[i] / r.liquid.gas[i] : 1.0;
    for (int j = 0; j < kSalts; ++j)
        end.Ks[j] = r.liquid.salt[j] > 0.0 && r.vapour.salt[j] > 0.0 ? r.vapour.salt[j] / r.liquid.salt[j] : 1.0;
    // The phases again at the point: the searches that confirm a point leave
    // the slots at states of their own.
    end.VX = c.func(c.EoS, c.phaseX, r.liquid.gas, r.liquid.salt, TK, r.PMPa);
    end.VY = c.func(c.EoS, c.phaseY, r.vapour.gas, r.vapour.salt, TK, r.PMPa);
    end.found = end.VX > 0.0 && end.VY > end.VX;
    return end;
}

// The split at fixed volume run from a start of given pressure, K-factors and
// vapour amount fraction.
std::unique_ptr<Engine> RunSplitFrom(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                                     const double* bulk_salt, double Vbulk, double Tlv, double P, const double* K,
                                     const double* Ks, double F, double VY, int count)
{
    auto f = std::make_unique<Engine>(Kind::FixedVolume, func, EoS, phaseX, phaseY, bulk_gas, bulk_salt);
    f->Vbulk = Vbulk;
    f->Th = Tlv;
    f->Ph = P;
    for (int i = 0; i < kGases; ++i) Kgas[i] = K[i];
    for (int j = 0; j < kSalts; ++j) Ksalt[j] = Ks[j];
    f->frac = F;
    f->Fvol = F * VY / Vbulk;
    f->Split(f->frac, false);
    f->NormaliseStart();
    f->SecantStart(0.1, P);
    f->CarryCount(count);
    f->Run();
    return f;
}

// The flash whose bulk volume is Vbulk, between the split a (a bulk volume
// above Vbulk, the lower pressure) and the split b (below it): regula falsi
// (Illinois) in ln P, each flash from the K-factors of the nearer end of the
// bracket, and from the other where that one finds no split.
Flash FlashAtVolume(const BubbleDewCall& c, double TK, double Vbulk, Flash a, Flash b)
{
    double fa = std::log(a.Volume() / Vbulk), fb = std::log(b.Volume() / Vbulk);
    int side = 0;
    for (int it = 0; it < 100; ++it) {
        const double la = std::log(a.PMPa), lb = std::log(b.PMPa);
        double l = lb - fb * (lb - la) / (fb - fa);
        if (!(l > std::fmin(la, lb) && l < std::fmax(la, lb))) l = 0.5 * (la + lb);
        const double P = std::exp(l);
        const bool nearA = std::fabs(l - la) < std::fabs(l - lb);
        const Flash& near = nearA ? a : b;
        const Flash& far = nearA ? b : a;
        Flash m = FlashAt(c, TK, P, near.K, near.Ks);
        if (!m.found) m = FlashAt(c, TK, P, far.K, far.Ks);
        if (!m.found) return Flash{};
        const double fm = std::log(m.Volume() / Vbulk);
        if (std::fabs(fm) < 1e-12 || std::fabs(lb - la) < 1e-13) return m;
        if (fm > 0.0) {
            a = m;
            fa = fm;
            if (side == 1) fb *= 0.5;
            side = 1;
        } else {
            b = m;
            fb = fm;
            if (side == -1) fa *= 0.5;
            side = -1;
        }
    }
    return Flash{};
}

}  // namespace

// The split of a mixture at fixed volume where the secant from the typed start
// finds none, or ends on the trivial split (held by
// LvequilSweepCases.SplitAtFixedVolumeBetweenTheEndsOfTheIsotherm). At TK the
// mixture splits from its dew pressure, where the vapour of the bulk
// composition has the bulk volume, up to its bubble pressure, where the liquid
// has it: a bulk volume between those two has one split, at a pressure between
// them. Where the bubble curve has no point at TK (a water-rich liquid that takes
// up no more than part of the CO2 at any pressure; held by
// LvequilSweepGeofluid.SplitAtFixedVolumeBetweenTheEndsOfTheIsotherm), the
// stretch goes on upwards, and the split whose bulk volume lies
// below Vbulk is sought by doubling the pressure from the dew point's, each
// flash from the last, in shorter steps where a step finds no split (past the
// upper of two dew points, between the critical temperature and the
// cricondentherm); where Vbulk lies above the dew point's vapour, the dew point
// may be the upper of two, and the split above Vbulk is sought by halving the
// pressure. The split is found by flashes (FlashAtVolume), and the secant of
// the split at fixed volume is run from it, so that the split reported is the
// secant's own. Null where the volume lies outside the stretch, the dew point
// is not found (above the cricondentherm), or the flashes or the secant do not
// end on a split within it.
std::unique_ptr<Engine> SplitBetweenEnds(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                         const double* bulk_gas, const double* bulk_salt, double Vbulk, double Tlv,
                                         int count)
{
    const BubbleDewCall c{func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, 0};
    // The dew point first: without one (above the cricondentherm) there is no
    // split, and the bubble point's search, as slow as any search that finds
    // nothing, is not run.
    const Flash dew = SplitEndAt(c, 1, Tlv);
    if (!dew.found) return nullptr;
    const Flash bubble = SplitEndAt(c, 0, Tlv);
    if (bubble.found && !(bubble.VX < Vbulk && Vbulk < dew.VY && dew.PMPa < bubble.PMPa)) return nullptr;
    // The split is sought between a (a bulk volume above Vbulk) and b (below it).
    Flash a = dew, b = bubble;
    double lowest = dew.PMPa, highest = bubble.PMPa;   // the stretch the split must lie in
    // A step that finds no split has left the two-phase stretch (past the upper
    // dew point, where the isotherm has two, between the critical temperature
    // and the cricondentherm): the steps from the last split found shrink.
    auto step = [&](Flash& from, double factor, bool up, Flash* passed) {
        for (;;) {
            const double P = factor * from.PMPa;
            // Beyond 10 GPa no model of the package describes a fluid.
            if (!(P > 0.0 && P <= 1e4)) return false;
            const Flash m = FlashAt(c, Tlv, P, from.K, from.Ks);
            if (!m.found) {
                factor = std::sqrt(factor);
                if (std::fabs(std::log(factor)) < std::log(1.01)) return false;
            } else if (up ? m.Volume() < Vbulk : m.Volume() > Vbulk) {
                *passed = m;
                return true;
            } else {
                from = m;
            }
        }
    };
    if (!bubble.found && Vbulk < dew.VY) {
        if (!step(a, 2.0, true, &b)) return nullptr;
        highest = b.PMPa;
    } else if (!bubble.found) {
        // A bulk volume above the dew point's vapour where the isotherm has no
        // bubble point: the dew point found may be the upper of two, and the
        // split lies below it (held by
        // LvequilSweepGeofluid.SplitAtFixedVolumeBetweenTheEndsOfTheIsotherm).
        b = dew;
        if (!step(b, 0.5, false, &a)) return nullptr;
        lowest = a.PMPa;
        highest = dew.PMPa;
    }
    const Flash m = FlashAtVolume(c, Tlv, Vbulk, a, b);
    if (!m.found) return nullptr;
    auto f = RunSplitFrom(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, m.PMPa, m.K, m.Ks, m.F, m.VY,
                          count);
    if (f->SolvedNow() && f->Ph >= lowest * (1.0 - 1e-6) && f->Ph <= highest * (1.0 + 1e-6)) return f;
    return nullptr;
}

// The split of a pure fluid at fixed volume from its saturation point at TK
// (successive substitution from the engine's start, or from Wilson's K-factors
// at start pressures around the Raoult pressure), with the vapour fraction from
// the lever rule on the saturated volumes. Null where there is no saturation
// point, the volume lies outside the two saturated ones, or the secant from
// there ends on no split.
std::unique_ptr<Engine> SplitFromSaturation(Fugacity_Function func, int EoS, int phaseX, int phaseY,
                                            const double* bulk_gas, const double* bulk_salt, double Vbulk, double Tlv,
                                            int count)
{
    const BubbleDewCall c{func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, 0};
    CurvePoint at;
    {
        const CurveStepBound bound(kFallbackSteps);
        at = PressureAt(c, Tlv, nullptr);
        if (!at.found) at = LadderPoint(c, Tlv);
    }
    const double VX = Molar_Volume[phaseX], VY = Molar_Volume[phaseY];
    // The lever rule on the saturated volumes: the vapour's amount fraction.
    const double F = (Vbulk - VX) / (VY - VX);
    if (!(at.found && F > 0.0 && F < 1.0)) return nullptr;
    auto f = RunSplitFrom(func, EoS, phaseX, phaseY, bulk_gas, bulk_salt, Vbulk, Tlv, at.PMPa, at.K, at.Ks, F, VY,
                          count);
    return f->SolvedNow() ? std::move(f) : nullptr;
}

}  // namespace Lvengine
