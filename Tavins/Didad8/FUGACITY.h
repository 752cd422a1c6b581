// Didad8's fugacity function for the liquid-vapour engine, on the
// Bowers-Helgeson (1983) equation of state for H2O-CO2-NaCl fluids with
// further gases.
#ifndef ROZIZI_TAVINS_DIDAD8_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD8_FUGACITY_H

#include "Equation_of_state/BOWERS.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Didad8 {

// Molar volume (cm3/mol) of the phase at slot `phase` of the fluid `xgas`
// with the salts `xsalt` at TK (K) and PMPa (MPa): the largest real root of
// the model's cubic for the vapour (slot 1), the smallest for the liquid
// (slot 2), with each gas's fugacity coefficient and fugacity stored at the
// slot (coefficient 1 and fugacity 0 where the root is not real). 0.0,
// storing nothing, when TK or PMPa is not positive. `EoS` is not read.
inline constexpr Fugacity_Function Volume_Fugacity = Mixture::Salt_Root_Fugacity<Volume_Bowers, Fugacity_Bowers>;

}  // namespace Didad8

#endif
