// Didad10's molar volumes and fugacity function for the liquid-vapour engine,
// on the Duan, Moller and Weare (1996) equation of state for H2O, CO2, CH4,
// N2, H2S, H2, O2 and CO.
#ifndef ROZIZI_TAVINS_DIDAD10_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD10_FUGACITY_H

namespace Didad10 {

// Mechanically stable molar volume (cm3/mol) of the fluid `xgas` at TK (K)
// and PMPa (MPa), searched from the vapour side (phase 1, from 800 cm3/mol
// down) or the liquid side (phase 2, from 30 cm3/mol up in steps of
// 0.2 cm3/mol); 0.0 when none is found.
double Volume_Search(int phase, double* xgas, double TK, double PMPa);

// Molar volume (cm3/mol) of the phase at slot `phase` (2 liquid, 1 vapour),
// searched from that side, with each gas's fugacity coefficient and fugacity
// stored at the slot for volumes above 1 cm3/mol (a failed search leaves the
// slot as it was). 0.0, storing nothing, when TK or PMPa is not positive.
// `EoS` and the salt fractions `nix` are not read.
double Volume_Fugacity(int EoS, int phase, double* xgas, double* nix, double TK, double PMPa);

}  // namespace Didad10

#endif
