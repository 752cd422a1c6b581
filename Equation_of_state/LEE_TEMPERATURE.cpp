// The Lee-Kesler model's temperature at a pressure and molar volume: the
// temperature at which the pressure of the mixture at that volume (the root
// that Pressure_Lee chooses) is the given one. The secant searches on the
// volume find a temperature at which the two fluids' volumes at the pressure
// interpolate to the given volume; a pair of their roots that mixes a liquid
// with a vapour does that too, and the pressure at that temperature and
// volume is then another root, or none. So the secants' temperature is taken
// only where the pressure gives the typed one back, and otherwise the
// pressure is followed along the isochore.
#include "Equation_of_state/LEE.h"

#include <cmath>

#include "Equation_of_state/LEE_MODEL.h"
#include "Equation_of_state/REDLICH.h"
#include "Globals/NUMDEF.h"

namespace LeeKesler {
namespace {

// The lowest temperature of the scan along the isochore (K).
const double lowest = 1.0;

// A temperature at which the pressure gives PMPa back, and what its root is
// to the mixture.
struct Crossing {
    double TK = 0.0;
    Pairing pairing = Pairing::mixed;
};

// The pressure along the isochore Vcm of the mixture `ygas` (its fractions
// divided by their sum), as Didad7's pressure procedure gives it: from the
// Redlich-Kwong pressure of the same state.
class Isochore {
public:
    Isochore(double* xgas, double* ygas, double PMPa, double Vcm) : xgas_(xgas), ygas_(ygas), PMPa_(PMPa), Vcm_(Vcm) {}

    // The pressure at TK less PMPa, -PMPa where there is no pressure.
    double Excess(double TK, Pairing& pairing) const {
        const double first = Pressure_Redlich(xgas_, TK, Vcm_);
        Mixture(ygas_);   // formed again as Pressure_Lee forms it: the Redlich-Kwong pressure reloads the constants
        return StatePressure(first, TK, Vcm_, pairing) - PMPa_;
    }
    double Excess(double TK) const {
        Pairing pairing;
        return Excess(TK, pairing);
    }

    // Whether the pressure at TK gives PMPa back, to the digits printed and
    // well beyond.
    bool GivesBack(double TK, Pairing& pairing) const {
        if (!(TK > 0.0 && std::isfinite(TK))) return false;
        return std::fabs(Excess(TK, pairing)) <= 1e-8 * PMPa_;
    }

    // The crossing of PMPa between the temperatures a and b, where the
    // excess changes sign (ea and eb), bisected to neighbouring doubles: the
    // end with the smaller excess where the pressure gives PMPa back there
    // (not at a jump of the pressure from one root to another, or from none).
    bool Bisect(double a, double b, double ea, double eb, Crossing& crossing) const {
        for (int it = 0; it < 200 && ea != 0.0 && eb != 0.0; it++) {
            const double mid = 0.5 * (a + b);
            if (mid == a || mid == b) break;
            const double em = Excess(mid);
            if ((em < 0.0) == (ea < 0.0)) {
                a = mid;
                ea = em;
            } else {
                b = mid;
                eb = em;
            }
        }
        const double T = std::fabs(ea) <= std::fabs(eb) ? a : b;
        Pairing pairing;
        if (!GivesBack(T, pairing)) return false;
        crossing = Crossing{T, pairing};
        return true;
    }

private:
    double* xgas_;
    double* ygas_;
    double PMPa_, Vcm_;
};

// The rank of a pairing among the temperatures: a state first, then the loop.
int Rank(Pairing pairing) { return pairing == Pairing::state ? 0 : pairing == Pairing::loop ? 1 : 2; }

// Whether the crossing c is to be taken before `best` (with `have` whether
// there is one yet).
bool Better(const Crossing& c, const Crossing& best, bool have, double first) {
    if (!have) return true;
    if (Rank(c.pairing) != Rank(best.pairing)) return Rank(c.pairing) < Rank(best.pairing);
    return std::fabs(c.TK - first) < std::fabs(best.TK - first);
}

Lee_Temperature KindOf(Pairing pairing) {
    return pairing == Pairing::state ? Lee_Temperature::state
                                     : pairing == Pairing::loop ? Lee_Temperature::loop : Lee_Temperature::mixed;
}

}  // namespace
}  // namespace LeeKesler

using namespace LeeKesler;

double Temperature_Lee(double first, double* xgas, double PMPa, double Vcm, Lee_Temperature* kind) {
    if (kind) *kind = Lee_Temperature::none;
    if (!(Vcm > 1.0 && PMPa > 0.0)) return 0.0;
    double ygas[10];
    Normalise_Fractions(xgas, ygas);
    Mixture(ygas);
    Pairing volumes = Pairing::mixed;
    const double secant = VolumeTemperature(first, ygas, PMPa, Vcm, &volumes);
    const Isochore isochore(xgas, ygas, PMPa, Vcm);

    Crossing best;
    bool have = false;
    Pairing pairing;
    if (isochore.GivesBack(secant, pairing)) {
        best = Crossing{secant, pairing};
        have = true;
    }
    if (!(have && pairing == Pairing::state)) {
        // The scan of the pressure along the isochore, 1 % steps from 1 K.
        const double highest = 1e5, ratio = 1.01;
        double a = lowest;
        double ea = isochore.Excess(a);
        for (int k = 1; a < highest; k++) {
            const double b = lowest * std::pow(ratio, k);
            const double eb = isochore.Excess(b);
            Crossing c;
            if (((ea < 0.0) != (eb < 0.0) || eb == 0.0) && isochore.Bisect(a, b, ea, eb, c) &&
                Better(c, best, have, first) && !(have && best.TK == secant && Rank(c.pairing) >= Rank(best.pairing))) {
                best = c;
                have = true;
            }
            a = b;
            ea = eb;
        }
    }
    if (!have) {
        // A secants' temperature below the scan's, at which the equation's
        // coefficients in 1/Tr have grown beyond every fluid, tells nothing.
        if (kind && secant >= 1.0 && volumes != Pairing::state) *kind = Lee_Temperature::noneButMixed;
        return 0.0;
    }
    if (kind) *kind = KindOf(best.pairing);
    return best.TK;
}
