#ifndef ROZIZI_TAVINS_FRAMES_EQUILIBRIUM_H
#define ROZIZI_TAVINS_FRAMES_EQUILIBRIUM_H

// The dialogue of the liquid-vapour engine, shared by every program with a
// homogenisation or liquid-vapour procedure: the engine's searches
// (Thermodynamic_model/LVEQUIL) print nothing, and this piece prints from
// their value the heading, the iteration counter line, the result table, the
// checks and warnings, and asks the restart question; on "y" it asks the new
// start values and takes the search up again.

#include "Thermodynamic_model/LVEQUIL.h"

namespace Equilibrium {

// How a program lays out the result table: Vivor3 aligns the ethane rows with
// two tabs after "x(C2H6)", the others with one.
struct Layout {
    bool ethaneTwoTabs = false;
};

// The homogenisation point (Lvequil::Start_BubbleDew, same arguments) with its
// dialogue; returns the accepted value (status Refused, and nothing printed,
// for a refused call).
Lvequil::Result Homogenisation(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                               const double* bulk_gas, const double* bulk_salt, double TK, double PMPa, int mode,
                               Layout layout = {}, const Lvequil::Two_Phases& twoPhases = {});

// The same dialogue for a point found without the engine (a pure fluid's
// vapour pressure by Newton's method on equal fugacities): `found` is shown as
// the engine's first stop would be; on a restart the engine's search
// (Lvequil::Start_BubbleDew, same arguments) runs and is taken up from the typed
// values. Returns the accepted value (`found` where it is not restarted; the
// records of the phase slots are then not written).
Lvequil::Result Homogenisation_Found(const Lvequil::Result& found, Fugacity_Function func, int methode, int EoS,
                                     int phaseX, int phaseY, const double* bulk_gas, const double* bulk_salt,
                                     double TK, double PMPa, int mode, Layout layout = {},
                                     const Lvequil::Two_Phases& twoPhases = {});

// The line that a homogenisation or split of a fluid of one component prints
// alone at a temperature above its model's critical temperature: liquid and
// vapour have merged there.
inline constexpr const char* kAboveCriticalLine =
    "No solution: the temperature lies above the critical temperature of the model, the fluid has one phase only";

// The split at fixed bulk volume (Lvequil::Start_LiqVap, same arguments) with
// its dialogue; returns the accepted value.
Lvequil::Result LiquidVapour(Fugacity_Function func, int EoS, int phaseX, int phaseY, const double* bulk_gas,
                             const double* bulk_salt, double Vbulk, double Tlv, double Pfirst, double Fvap,
                             Layout layout = {});

// The split at the fixed bulk volume Vbulk (cm3/mol) of a fluid of one
// component from its saturation (`saturation`: the bubble point at the
// split's temperature, its liquid and vapour at the vapour pressure): the
// lever rule on the two saturated molar volumes gives the vapour's amount
// and its share of the bulk volume. A bulk volume outside the two is one
// phase at that temperature: the value is then no solution, its volume
// fraction outside 0 to 1.
Lvequil::Result Lever_Split(const Lvequil::Result& saturation, double Vbulk);

// The dialogue of the split for a value found without the engine (Lever_Split):
// `found` is shown as the engine's first stop would be; on a restart the
// engine's split (Lvequil::Start_LiqVap, same arguments) runs and is taken up
// from the typed values. Returns the accepted value.
Lvequil::Result LiquidVapour_Found(const Lvequil::Result& found, Fugacity_Function func, int EoS, int phaseX,
                                   int phaseY, const double* bulk_gas, const double* bulk_salt, double Vbulk,
                                   double Tlv, double Pfirst, double Fvap, Layout layout = {});

// The phase of a value at a phase slot of the searches above (the liquid at
// phaseX, the vapour at phaseY); null at any other slot.
const Lvequil::Phase* PhaseAt(const Lvequil::Result& r, int slot, int phaseX, int phaseY);

}  // namespace Equilibrium

// The engines' entry points with their dialogue, as the programs' homogenisation
// and liquid-vapour procedures run them. BubbleDew_Point: methode 1 searches the
// pressure at *Thomo (K) and writes it to *Phomo (MPa), methode 0 the temperature
// at *Phomo from the first approach *Thomo and writes it to *Thomo; the result is
// written also where the step budget ran out. LiqVap_Equilibrium: from the first
// pressure *Plv and vapour fraction *Fvap, writes the last pressure iterate to
// *Plv and the vapour's share of the bulk volume to *Fvap on every way out. A
// refused call (see Lvequil::Start_BubbleDew) prints nothing and changes nothing.
void BubbleDew_Point(Fugacity_Function func, int methode, int EoS, int phaseX, int phaseY,
                     double* bulk_gas, double* bulk_salt, double* Thomo, double* Phomo, int mode);
void LiqVap_Equilibrium(Fugacity_Function func, int EoS, int phaseX, int phaseY, double* bulk_gas,
                        double* bulk_salt, double Vbulk, double Tlv, double* Plv, double* Fvap);

#endif
