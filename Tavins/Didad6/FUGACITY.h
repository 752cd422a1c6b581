// Didad6's molar volumes and fugacity function for the liquid-vapour engine,
// on the Kerrick and Jacobs (1981) equation of state for H2O-CO2-CH4.
#ifndef ROZIZI_TAVINS_DIDAD6_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD6_FUGACITY_H

#include "Equation_of_state/KERRICK.h"
#include "Tavins/Frames/GEOFLUID.h"

namespace Didad6 {

// The liquid side starts at 15 cm3/mol, above the model's lowest volume (a
// quarter of the co-volume, 7.25 cm3/mol for H2O), and walks up by
// 0.2 cm3/mol for every fluid and temperature; the vapour side starts at
// 800 cm3/mol and walks down by 15 cm3/mol. The callback stores the
// fugacities after every search: a failed one stores coefficient 1 and
// fugacity 0.
inline constexpr Geofluid::Model model{
    .search = {.liquidStart = 15.0, .liquidStep = 0.2, .coldAqueousStep = 0.2},
    .volume = Volume_Kerrick, .pressure = Pressure_Kerrick, .fugacity = Fugacity_Kerrick,
    .threshold = Geofluid::everyVolume,
    .secant = Kerrick_Volume_Secant, .pressures = Pressures_Kerrick, .falling = Falling_Kerrick,
};

// Mechanically stable molar volume (cm3/mol) of the fluid `xgas` at TK (K)
// and PMPa (MPa), searched from the vapour side (phase 1) or the liquid side
// (phase 2); 0.0 when none is found.
inline constexpr Geofluid::SearchFunction Volume_Search = Geofluid::Searched_Volume<model>;

// Molar volume (cm3/mol) of the phase at slot `phase` (2 liquid, 1 vapour),
// searched from that side, with the fugacity coefficients and fugacities of
// H2O, CO2 and CH4 stored at the slot. 0.0, storing nothing, when TK or PMPa
// is not positive.
inline constexpr Fugacity_Function Volume_Fugacity = Geofluid::Searched_Fugacity<model>;

}  // namespace Didad6

#endif
