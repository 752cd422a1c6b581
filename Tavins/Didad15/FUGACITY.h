// Didad15's molar volumes on the Anderko-Pitzer (1993) equation of state for
// H2O-CO2-NaCl-KCl fluids.
#ifndef ROZIZI_TAVINS_DIDAD15_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD15_FUGACITY_H

#include "Equation_of_state/ANDERKO.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad15 {

// The liquid side starts at 15 cm3/mol and walks up by 0.2 cm3/mol (no finer
// steps for cold aqueous fluids); the vapour side starts at 800 cm3/mol and
// walks down by 15 cm3/mol; at most 54 starts of the model's search.
inline constexpr Geofluid::SaltModel model{
    .search = {.liquidStart = 15.0, .liquidStep = 0.2, .coldAqueousStep = 0.2, .attempts = 54},
    .volume = Volume_Anderko,
    .pressure = Pressure_Anderko,
};

// Mechanically stable molar volume (cm3/mol) of the fluid of gases `xgas` and
// salts `xsalt` (fractions of the whole fluid, as typed) at TK (K) and PMPa
// (MPa), searched from the vapour side (phase 1) or the liquid side (phase
// 2); 0.0 when none is found.
inline constexpr auto Volume_Search = Geofluid::Searched_Salt_Volume<model>;

}  // namespace Didad15

#endif
