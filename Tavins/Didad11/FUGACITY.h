// Didad11's own functions on the Zudivi equation of state: the interpolation
// parameter that blends its binary parameters, taken from the two roots of the
// plain Soave equation, and the fugacity function that the program hands to
// the liquid-vapour engine.
#ifndef ROZIZI_TAVINS_DIDAD11_FUGACITY_H
#define ROZIZI_TAVINS_DIDAD11_FUGACITY_H

namespace Didad11 {

// Interpolation parameter of the fluid `xgas` at TK (K) and PMPa (MPa), from
// the largest (Vv) and the smallest (Vl) real root of the Soave equation:
// 1 where Vv/Vl <= 1.05 (one root, or two close together), else
// exp(-0.5 (Vv/Vl - 1.05)^2). Writes *Xi and returns true when Vl > 0;
// otherwise leaves *Xi as it is and returns false.
bool Interpolation_Parameter(double* xgas, double TK, double PMPa, double* Xi);

// Molar volume (cm3/mol) of the phase at slot `phase` of the fluid `xgas` at
// TK and PMPa on the Zudivi equation, with the interpolation parameter of
// that composition and state (0 when the Soave equation has no positive
// smaller root): the largest root for the vapour (slot 1), the smallest for
// any other slot. Stores the fugacity coefficient and fugacity of H2O, CO2,
// CH4 and N2 at that slot. 0.0, storing nothing, when TK or PMPa is not
// positive. `EoS` and the salt fractions `nix` are not read.
double Volume_Fugacity(int EoS, int phase, double* xgas, double* nix, double TK, double PMPa);

}  // namespace Didad11

#endif
