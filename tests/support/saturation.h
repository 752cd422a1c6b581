// Test support for homogenisation: the vapour pressure of a pure fluid on a
// model, found without the liquid-vapour engine as the pressure at which the
// model's liquid and vapour roots have equal fugacity, and one engine run with
// its transcript.
#ifndef ROZIZI_TESTS_SUPPORT_SATURATION_H
#define ROZIZI_TESTS_SUPPORT_SATURATION_H

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Globals/NUMDEF.h"
#include "Tavins/Frames/EQUILIBRIUM.h"
#include "tests/support/console_capture.h"

namespace SaturationTest {

// ln phi of the liquid and of the vapour root of a pure fluid at (TK, PMPa);
// false where the model has not two distinct roots there.
using LnPhiPair = std::function<bool(double TK, double PMPa, double* lnL, double* lnV)>;

// Next trial between lo and hi: geometric while the bracket spans orders of
// magnitude, arithmetic once it is narrow.
inline double Middle(double lo, double hi) { return hi > 2.0 * lo ? std::sqrt(lo * hi) : 0.5 * (lo + hi); }

// The pressure between Plow and Phigh at which ln phi(liquid) = ln phi(vapour).
// d(ln phiL - ln phiV)/dP = (VL - VV)/(R T) < 0: below the vapour pressure the
// vapour is the stable root (the larger ln phi is the liquid's). A geometric scan
// finds the sign change over n steps, bisection narrows it to 1e-14. 0 when there
// is none.
inline double VapourPressure(const LnPhiPair& lnPhi, double TK, double Plow, double Phigh,
                             int n = 120)
{
    double lo = 0.0, hi = 0.0, previous = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double P = Plow * std::pow(Phigh / Plow, double(i) / n);
        double L = 0.0, V = 0.0;
        if (!lnPhi(TK, P, &L, &V)) {
            previous = 0.0;
            continue;
        }
        if (previous > 0.0 && L - V <= 0.0) {
            lo = previous;
            hi = P;
            break;
        }
        previous = L - V > 0.0 ? P : 0.0;
    }
    if (!(hi > 0.0)) return 0.0;
    for (int i = 0; i < 300 && hi - lo > 1e-14 * hi; ++i) {
        const double mid = Middle(lo, hi);
        double L = 0.0, V = 0.0;
        if (!lnPhi(TK, mid, &L, &V)) return 0.0;
        (L - V > 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The liquid and vapour branches of one isotherm of a pure fluid, given as its
// pressure (MPa) against the molar volume (cm3/mol). A scan over n steps of a
// logarithmic volume grid from Vmin to 1e16 cm3/mol locates the liquid branch
// (from the densest volume with a positive pressure that falls with the volume,
// up to the first volume where the pressure stops falling) and the vapour branch
// (from the largest volume down to the first volume where the pressure stops
// rising); only roots on these branches are phases. Some equations give no
// pressure at or below their co-volume, and at extreme compression some draw a
// stretch of pressure rising with the volume before the liquid branch: neither
// belongs to it. The roots are found by bisection on their branch.
class Branches {
public:
    using PressureAt = std::function<double(double Vcm)>;

    Branches(PressureAt pressure, double Vmin, int n) : pressure_(pressure)
    {
        const double Vmax = 1e16;
        std::vector<double> V(n + 1), P(n + 1);
        for (int k = 0; k <= n; ++k) {
            V[k] = Vmin * std::pow(Vmax / Vmin, double(k) / n);
            P[k] = pressure(V[k]);
        }
        int first = 0;
        while (first < n && !(P[first] > 0.0)) ++first;
        while (first < n && !(P[first + 1] < P[first])) ++first;
        int l = first;
        while (l < n && P[l + 1] < P[l]) ++l;
        int v = n;
        while (v > 0 && P[v - 1] > P[v]) --v;
        liquid_[0] = V[first];
        liquid_[1] = V[l];
        vapour_[0] = V[v];
        vapour_[1] = V[n];
        Pliquid_ = P[l];
        Pvapour_ = P[v];
    }

    // Whether the isotherm has a loop, that is two branches: below the critical
    // temperature.
    bool HasLoop() const { return liquid_[1] < vapour_[0]; }

    // The pressure at the end of the liquid branch (its spinodal, negative on a
    // stretched liquid) and at the end of the vapour branch.
    double Pliquid() const { return Pliquid_; }
    double Pvapour() const { return Pvapour_; }

    double Liquid(double PMPa) const { return Root(liquid_, PMPa); }
    double Vapour(double PMPa) const { return Root(vapour_, PMPa); }

private:
    // The branch's root by bisection; the pressure falls along a branch.
    double Root(const double* branch, double PMPa) const
    {
        double lo = branch[0], hi = branch[1];
        for (int i = 0; i < 400 && hi - lo > 1e-15 * hi; ++i) {
            const double mid = Middle(lo, hi);
            (pressure_(mid) > PMPa ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }

    PressureAt pressure_;
    double liquid_[2], vapour_[2];
    double Pliquid_, Pvapour_;
};

// One isotherm of a pure fluid on a model (see Branches) with the ln phi of a
// state (PMPa, Vcm).
class Isotherm {
public:
    using PressureAt = Branches::PressureAt;
    using LnPhiAt = std::function<double(double PMPa, double Vcm)>;

    Isotherm(PressureAt pressure, LnPhiAt lnPhi, double Vmin) : branches_(pressure, Vmin, 8000), lnPhi_(lnPhi) {}

    bool HasLoop() const { return branches_.HasLoop(); }

    // Lowest and highest pressure at which both branches have a root.
    double Plow() const { return branches_.Pliquid() > 0.0 ? branches_.Pliquid() * (1.0 + 1e-9) : 1e-10; }
    double Phigh() const { return branches_.Pvapour() * (1.0 - 1e-9); }

    bool LnPhi(double PMPa, double* lnL, double* lnV) const
    {
        if (!(PMPa > Plow() && PMPa < Phigh()) || !HasLoop()) return false;
        *lnL = lnPhi_(PMPa, branches_.Liquid(PMPa));
        *lnV = lnPhi_(PMPa, branches_.Vapour(PMPa));
        return std::isfinite(*lnL) && std::isfinite(*lnV);
    }

    // The pressure of equal fugacity of the two branch roots; 0 when there is none.
    double VapourPressure(double TK) const
    {
        return SaturationTest::VapourPressure(
            [this](double, double P, double* lnL, double* lnV) { return LnPhi(P, lnL, lnV); }, TK,
            Plow(), Phigh());
    }

private:
    Branches branches_;
    LnPhiAt lnPhi_;
};

// ln of the fugacity coefficient that a model's fugacity function stored for
// `gas` at slot 0; -inf where it stored nothing.
inline double StoredLnPhi(Gas& gas)
{
    const double phi = gas.Coefficient[0];
    return phi > 0.0 ? std::log(phi) : -HUGE_VAL;
}

// One homogenisation by the engine, the restart declined.
struct Homogenisation {
    double TK, PMPa;
    bool solved;
    std::string text;
};

inline Homogenisation Homogenise(Fugacity_Function callback, int EoS, double* bulk, int methode,
                                 double TK, double PMPa, int mode)
{
    Homogenisation h{TK, PMPa, false, std::string()};
    Dialogue d("n\n");
    BubbleDew_Point(callback, methode, EoS, 2, 1, bulk, empty, &h.TK, &h.PMPa, mode);
    h.solved = Lvequil::Solution_Found();
    h.text = d.Text();
    return h;
}

}  // namespace SaturationTest

#endif
