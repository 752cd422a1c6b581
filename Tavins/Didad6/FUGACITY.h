// Didad6's molar volumes and fugacity function for the liquid-vapour engine,
// on the Kerrick and Jacobs (1981) equation of state for H2O-CO2-CH4.
#ifndef ROZIZI_TAVINS_DIDAD6_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD6_FUGACITY_H

namespace Didad6 {

// Mechanically stable molar volume (cm3/mol) of the fluid `xgas` at TK (K)
// and PMPa (MPa), searched from the vapour side (phase 1, from 800 cm3/mol
// down) or the liquid side (phase 2, from 15 cm3/mol up in steps of
// 0.2 cm3/mol); 0.0 when none is found.
double Volume_Search(int phase, double* xgas, double TK, double PMPa);

// Molar volume (cm3/mol) of the phase at slot `phase` (2 liquid, 1 vapour),
// searched from that side, with the fugacity coefficients and fugacities of
// H2O, CO2 and CH4 stored at the slot; a failed search stores coefficient 1
// and fugacity 0. 0.0, storing nothing, when TK or PMPa is not positive.
// `EoS` and the salt fractions `nix` are not read.
double Volume_Fugacity(int EoS, int phase, double* xgas, double* nix, double TK, double PMPa);

}  // namespace Didad6

#endif
