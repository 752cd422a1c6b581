// Didad2's fugacity function for the liquid-vapour engine, on the
// Chueh-Prausnitz equation of state.
#ifndef ROZIZI_TAVINS_DIDAD2_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD2_FUGACITY_H

namespace Didad2 {

// Molar volume (cm3/mol) of the phase at slot `phase` of the fluid `xgas` at
// TK (K) and PMPa (MPa): the largest root of the cubic for the vapour (slot
// 1), the smallest for every other slot (the liquid). Stores each gas's
// fugacity coefficient and fugacity at that slot. 0.0, storing nothing, when
// TK or PMPa is not positive. `EoS` and the salt fractions `nix` are not read.
double Volume_Fugacity(int EoS, int phase, double* xgas, double* nix, double TK, double PMPa);

}  // namespace Didad2

#endif
