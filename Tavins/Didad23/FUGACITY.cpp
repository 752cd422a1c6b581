#include "Tavins/Didad23/FUGACITY.h"

#include <cmath>

#include "Equation_of_state/BELONOSH.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/GEOFLUID.h"
#include "Thermodynamic_model/GEXCESS.h"

namespace Didad23 {

double Vpure[10] = {};

namespace {

// The liquid side starts at 15 cm3/mol and walks up by 0.2 cm3/mol for every
// fluid (no colder, denser water side); at most 54 starts.
const Geofluid::Search search{.liquidStart = 15.0, .liquidStep = 0.2, .coldAqueousStep = 0.2, .attempts = 54};

// The stable volume of the fluid near the volume `first`: the root that the
// equation's search reaches from `first` when it is a stable one (or else the
// liquid branch's root), otherwise the liquid side's or the vapour side's
// stable volume. One start from `first` only: a failed secant search costs
// its whole iteration limit.
double Stable_Near(double first, double* xgas, double TK, double PMPa)
{
    if (!(PMPa > 0.0)) return 0.0;
    Geofluid::Search near = search;
    near.liquidStart = first;
    near.attempts = 1;
    double V = Geofluid::Volume_Search(near, Volume_Belonoshko, Pressure_Belonoshko, 2, xgas, TK, PMPa);
    if (!(V > 0.0)) V = Volume_Search(2, xgas, TK, PMPa);
    if (!(V > 0.0)) V = Volume_Search(1, xgas, TK, PMPa);
    return V;
}

// Relative pressure step of the central difference of the excess Gibbs
// energy. A fixed step of 1e-7 MPa changes G^E at GPa pressures by less than
// the rounding left by the pure volumes' searches (the excess volume of H2O-CO2
// at 700 C and 1 GPa came out 2.3e-5 cm3/mol off); a step of 1e-4 P keeps both the
// rounding and the truncation of the difference below 1e-8 of the result.
const double relativeStep = 1e-4;

}  // namespace

double Volume_Search(int phase, double* xgas, double TK, double PMPa)
{
    // Every isotherm of the equation runs from infinite pressure at small
    // volumes down to 0 as the volume grows: each positive pressure has a
    // stable root, zero pressure none at a finite volume, and a negative one
    // is no state of a fluid at rest (the searches would only run out their
    // starts there).
    if (!(PMPa > 0.0)) return 0.0;
    return Geofluid::Volume_Search(search, Volume_Belonoshko, Pressure_Belonoshko, phase, xgas, TK, PMPa);
}

void Pure_Volumes(double first, double* xgas, double TK, double PMPa)
{
    if (!(TK > 0.0)) return;
    bool failed = !(first > 0.0);
    for (int i = 0; i < 10 && !failed; ++i) {
        if (!(xgas[i] > 0.0)) continue;
        double pure[10] = {};
        pure[i] = 1.0;
        Vpure[i] = Stable_Near(first, pure, TK, PMPa);
        if (!(Vpure[i] > 0.0)) failed = true;
    }
    if (failed)
        for (double& V : Vpure) V = 0.0;
}

double Excess_Volume(double* xgas, const double* pure, double TK, double PMPa, bool* found)
{
    if (found) *found = false;
    if (!(TK > 0.0 && PMPa > 0.0)) return 0.0;
    const double def = relativeStep * PMPa;
    double Vplus[10] = {};
    double Vmin[10] = {};
    for (int i = 0; i < 10; ++i) {
        if (!(xgas[i] > 0.0)) continue;
        if (!(pure[i] > 0.0)) return 0.0;
        double unit[10] = {};
        unit[i] = 1.0;
        Vplus[i] = Volume_Belonoshko(pure[i], unit, TK, PMPa + def);
        Vmin[i] = Volume_Belonoshko(pure[i], unit, TK, PMPa - def);
        // The searches must stay on the pure gas's root: anything else is no
        // derivative of this state.
        if (!(Vplus[i] > 0.0 && Vmin[i] > 0.0) || std::fabs(Vplus[i] - pure[i]) > 1e-3 * pure[i] ||
            std::fabs(Vmin[i] - pure[i]) > 1e-3 * pure[i])
            return 0.0;
    }
    const double Gplus = Excess_Laar(0, 0, xgas, Vplus, TK);
    const double Gmin = Excess_Laar(0, 0, xgas, Vmin, TK);
    const double Vex = (Gplus - Gmin) / (2.0 * def);   // J/(mol MPa) = cm3/mol
    if (!std::isfinite(Vex)) return 0.0;
    if (found) *found = true;
    return Vex;
}

ModelVolume The_Volume(int mix, double* xgas, double TK, double PMPa)
{
    ModelVolume m;
    if (!(TK > 0.0)) return m;
    m.eos = Volume_Search(2, xgas, TK, PMPa);
    if (!(m.eos > 0.0)) m.eos = Volume_Search(1, xgas, TK, PMPa);
    Pure_Volumes(m.eos, xgas, TK, PMPa);
    // A fluid of one gas is that pure gas: its own volume, not a second
    // search's rounding of it (which would show as an excess volume).
    int present = 0, gas = 0;
    for (int i = 0; i < 10; ++i)
        if (xgas[i] != 0.0) ++present, gas = i;
    if (present == 1 && xgas[gas] == 1.0 && m.eos > 0.0 && Vpure[gas] > 0.0) Vpure[gas] = m.eos;
    for (int i = 0; i < 10; ++i) m.ideal += xgas[i] * Vpure[i];
    if (mix <= 2) {
        m.model = m.eos;
    } else if (mix == 3) {
        m.excess = Excess_Volume(xgas, Vpure, TK, PMPa, &m.excessFound);
        if (m.ideal > 0.0 && m.excessFound) m.model = m.ideal + m.excess;
    }
    return m;
}

namespace {

// The walk of The_Temperature and The_Pressure over the state variable s
// (temperature or pressure), with `state`(s) the model-3 volume at s (0.0
// where it has none) and `sign` +1 when the volume grows with s (temperature),
// -1 when it falls (pressure).
template <typename VolumeAt>
double Walk(double s, double sign, const VolumeAt& state, double Vcm)
{
    double add = 1.0;
    for (int k = 1; k <= 1000; ++k) {
        s += add;
        const double V = state(s);
        if (!(V > 0.0)) return 0.0;
        const double diff = Vcm - V;
        // Past the root: turn back with half the step.
        if ((sign * diff < 0.0 && add > 0.0) || (sign * diff > 0.0 && add < 0.0)) add /= -2.0;
        if (std::fabs(add) < 1e-5) return s;
    }
    return 0.0;
}

// The pure volumes at (TK, PMPa) followed from those of the walk's previous
// step, `previous` (a state 1 K or 1 MPa away, or less): a root that the
// equation's search reaches from a pure gas's previous volume close by, with
// the pressure falling there, lies on the same stable branch of its isotherm
// (a branch ends only where the slope of its pressure turns). Where that
// does not hold for a gas, all are searched anew near Vcm. This spares the
// loop test of every root at every step of the walk.
void Follow_Pure_Volumes(const double* previous, double* xgas, double TK, double PMPa, double Vcm)
{
    bool followed = PMPa > 0.0;
    double V[10] = {};
    for (int i = 0; i < 10 && followed; ++i) {
        if (!(xgas[i] > 0.0)) continue;
        followed = previous[i] > 0.0;
        if (!followed) break;
        double unit[10] = {};
        unit[i] = 1.0;
        V[i] = Volume_Belonoshko(previous[i], unit, TK, PMPa);
        followed = V[i] > 0.0 && std::fabs(V[i] - previous[i]) <= 0.05 * previous[i] &&
                   std::fabs(Pressure_Belonoshko(unit, TK, V[i]) - PMPa) <= 1e-9 * PMPa &&
                   Pressure_Belonoshko(unit, TK, V[i] * (1.0 + 1e-7)) < PMPa;
    }
    if (followed)
        for (int i = 0; i < 10; ++i) Vpure[i] = V[i];
    else
        Pure_Volumes(Vcm, xgas, TK, PMPa);
}

// The model-3 volume at (TK, PMPa) of the walk towards Vcm; `previous` holds
// the pure volumes of its last step (all 0 before the first).
double Model3_Volume(double* previous, double* xgas, double TK, double PMPa, double Vcm)
{
    Follow_Pure_Volumes(previous, xgas, TK, PMPa, Vcm);
    for (int i = 0; i < 10; ++i) previous[i] = Vpure[i];
    double Vid = 0.0;
    for (int i = 0; i < 10; ++i) Vid += xgas[i] * Vpure[i];
    if (!(Vid > 0.0)) return 0.0;
    bool found = false;
    const double Vex = Excess_Volume(xgas, Vpure, TK, PMPa, &found);
    if (!found) return 0.0;
    return Vid + Vex;
}

}  // namespace

double The_Temperature(double first, double* xgas, double PMPa, double Vcm)
{
    if (!(PMPa > 0.0 && Vcm > 0.0)) return 0.0;
    const double start = first > 0.0 ? first : 500.0;
    double previous[10] = {};
    return Walk(start, 1.0, [&](double T) { return Model3_Volume(previous, xgas, T, PMPa, Vcm); }, Vcm);
}

double The_Pressure(double first, double* xgas, double TK, double Vcm)
{
    if (!(TK > 0.0 && Vcm > 0.0)) return 0.0;
    const double start = first > 0.0 ? first : 10.0;
    double previous[10] = {};
    return Walk(start, -1.0, [&](double P) { return Model3_Volume(previous, xgas, TK, P, Vcm); }, Vcm);
}

}  // namespace Didad23
