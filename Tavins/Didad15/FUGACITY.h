// Didad15's molar volumes on the Anderko-Pitzer (1993) equation of state for
// H2O-CO2-NaCl-KCl fluids.
#ifndef ROZIZI_TAVINS_DIDAD15_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD15_FUGACITY_H

namespace Didad15 {

// Mechanically stable molar volume (cm3/mol) of the fluid of gases `xgas` and
// salts `xsalt` (fractions of the whole fluid, as typed) at TK (K) and PMPa
// (MPa), searched from the vapour side (phase 1, from 800 cm3/mol down) or the
// liquid side (phase 2, from 15 cm3/mol up in steps of 0.2 cm3/mol), with at
// most 54 starts of the model's search; 0.0 when none is found.
double Volume_Search(int phase, double* xgas, double* xsalt, double TK, double PMPa);

// The root the mixture dialogue asks for: `what` 2 the vapour-side volume,
// any other `what` the liquid-side volume.
double Volume_Root(int what, double* xgas, double* xsalt, double TK, double PMPa);

}  // namespace Didad15

#endif
