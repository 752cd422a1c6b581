// Didad9's molar volumes and fugacity function for the liquid-vapour engine,
// on the Duan, Moller and Weare (1992) equation of state for H2O-CO2-CH4-H2S.
#ifndef ROZIZI_TAVINS_DIDAD9_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD9_FUGACITY_H

#include "Equation_of_state/DUAN92.h"
#include "Globals/NUMDEF.h"
#include "Tavins/Frames/GEOFLUID.h"
#include "Thermodynamic_model/LVEQUIL.h"

namespace Didad9 {

// Fugacity coefficients and fugacities of the fluid at slot `phase`, the
// liquid slot 2 with the salting-out of H2S by the NaCl molality the user
// typed (the NaCl record's Molality).
inline void Fugacity(int phase, double* xgas, double TK, double PMPa, double Vcm)
{
    Fugacity_Duan92(phase, xgas, NaCl.Molality, TK, PMPa, Vcm);
}

// The liquid side starts at 12 cm3/mol and walks up by 1 cm3/mol, by
// 0.1 cm3/mol for an aqueous fluid below 358.15 K; the vapour side starts at
// 800 cm3/mol and walks down by 15 cm3/mol. The callback stores fugacities
// for volumes above 5 cm3/mol (a failed search leaves the slot as it was).
inline constexpr Geofluid::Model model{
    .search = {.coldAqueousStep = 0.1},
    .volume = Volume_Duan92, .pressure = Pressure_Duan92, .fugacity = Fugacity,
    .threshold = 5.0,
    .secant = Duan92_Volume_Secant, .pressures = Pressures_Duan92, .root = Root_Duan92,
    .finished = Volume_Duan92_Finished, .falling = Falling_Duan92,
};

// Mechanically stable molar volume (cm3/mol) of the fluid `xgas` at TK (K)
// and PMPa (MPa), searched from the vapour side (phase 1) or the liquid side
// (phase 2); 0.0 when none is found.
inline constexpr Geofluid::SearchFunction Volume_Search = Geofluid::Searched_Volume<model>;

// Molar volume (cm3/mol) of the phase at slot `phase` (2 liquid, 1 vapour),
// searched from that side, with each gas's fugacity coefficient and fugacity
// stored at the slot. 0.0, storing nothing, when TK or PMPa is not positive.
inline constexpr Fugacity_Function Volume_Fugacity = Geofluid::Searched_Fugacity<model>;

// The model's curves jump where its interaction constants change range.
inline const bool curveBreaksRegistered = Lvequil::Register_Curve_Breaks(
    Volume_Fugacity, Duan92_Constant_Changes,
    static_cast<int>(sizeof Duan92_Constant_Changes / sizeof Duan92_Constant_Changes[0]));

}  // namespace Didad9

#endif
