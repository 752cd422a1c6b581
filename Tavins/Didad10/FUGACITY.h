// Didad10's molar volumes and fugacity function for the liquid-vapour engine,
// on the Duan, Moller and Weare (1996) equation of state for H2O, CO2, CH4,
// N2, H2S, H2, O2 and CO.
#ifndef ROZIZI_TAVINS_DIDAD10_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD10_FUGACITY_H

#include "Equation_of_state/DUAN96.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad10 {

// The liquid side starts at 30 cm3/mol and walks up by 0.2 cm3/mol for every
// fluid and temperature; the vapour side starts at 800 cm3/mol and walks down
// by 15 cm3/mol. The callback stores fugacities for volumes above
// 1 cm3/mol (a failed search leaves the slot as it was).
inline constexpr Geofluid::Model model{
    .search = {.liquidStart = 30.0, .liquidStep = 0.2, .coldAqueousStep = 0.2},
    .volume = Volume_Duan96, .pressure = Pressure_Duan96, .fugacity = Fugacity_Duan96,
    .threshold = 1.0,
    .secant = Duan96_Volume_Secant, .pressures = Pressures_Duan96,
    .finished = Volume_Duan96_Finished, .falling = Falling_Duan96,
};

// Mechanically stable molar volume (cm3/mol) of the fluid `xgas` at TK (K)
// and PMPa (MPa), searched from the vapour side (phase 1) or the liquid side
// (phase 2); 0.0 when none is found.
inline constexpr Geofluid::SearchFunction Volume_Search = Geofluid::Searched_Volume<model>;

// Molar volume (cm3/mol) of the phase at slot `phase` (2 liquid, 1 vapour),
// searched from that side, with each gas's fugacity coefficient and fugacity
// stored at the slot. 0.0, storing nothing, when TK or PMPa is not positive.
inline constexpr Fugacity_Function Volume_Fugacity = Geofluid::Searched_Fugacity<model>;

}  // namespace Didad10

#endif
