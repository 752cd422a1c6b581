// Didad7's own functions on the Lee-Kesler equation of state: the search for a
// mechanically stable molar volume on either side of the two-phase region, and
// the fugacity function that the program hands to the liquid-vapour engine.
#ifndef ROZIZI_TAVINS_DIDAD7_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD7_FUGACITY_H

#include "Equation_of_state/LEE.h"
#include "Tavins/Frames/MIXTURE.h"

namespace Didad7 {

// Mechanically stable molar volume (cm3/mol) of the fluid `xgas` at TK (K) and
// PMPa (MPa): `phase` 1 searches from the vapour side (start volumes from
// 800 cm3/mol downwards), 2 from the liquid side (from 15 cm3/mol upwards).
// Each trial root of the Lee-Kesler volume search is tested for the slope of
// the pressure: a root at which the pressure does not fall as the volume
// grows is unstable, and the next start moves past it. 0.0 when TK or PMPa is
// not positive or when 50 trials find no stable root.
double Volume_Search(int phase, double* xgas, double TK, double PMPa);

// Molar volume (cm3/mol) of the phase at slot `phase` (1 the vapour, 2 the
// liquid) of the fluid `xgas` at TK and PMPa, from Volume_Search on that side;
// stores the fugacity coefficient and fugacity of each of the ten gases at
// that slot (coefficient 1 and fugacity 0 when the search fails). 0.0,
// storing nothing, when TK or PMPa is not positive. `EoS` and the salt
// fractions `nix` are not read. The simple fluid's volume with which the
// fugacity begins is searched beside the first volume of the search.
double Volume_Fugacity(int EoS, int phase, double* xgas, double* nix, double TK, double PMPa);

}  // namespace Didad7

#endif
