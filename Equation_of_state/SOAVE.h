// Soave (1972) equation of state for mixtures of the ten gases of gas codes 0
// to 9, with one-fluid quadratic mixing rules, the critical constants of
// Reid_Constants and the binary interaction coefficients of Zudivi et al.
// (1994) for the pairs of CO2, CH4 and N2.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are ten amount-of-substance fractions by gas code; the public
// functions divide a private copy by the sum of the fractions (unless that sum
// is exactly 0) and never write the caller's array. Each call reloads the
// critical constants of all gas records through Reid_Constants before it
// forms the mixture parameters. A state the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_SOAVE_H
#define ROZIZI_EQUATION_OF_STATE_SOAVE_H

#include "Equation_of_state/CUBIC.h"

namespace Cubic {
// The model's row: the Redlich-Kwong form with Soave's alpha function, the
// Zudivi et al. table.
extern const Model Soave1972;
}  // namespace Cubic

// Pressure at TK and Vcm; 0.0 unless TK > 0 and Vcm exceeds the co-volume.
// May be negative inside the two-phase region.
inline constexpr auto& Pressure_Soave = Cubic::Functions<Cubic::Soave1972>::Pressure;

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest, whatever its sign. 0.0 when TK or PMPa is not
// positive (then no constants are loaded) or when the chosen root is complex.
inline constexpr auto& Volume_Soave = Cubic::Functions<Cubic::Soave1972>::Volume;

// Temperature at which the model gives PMPa at Vcm, searched downwards in
// 50 K steps from the start value `first` (the programs pass 1000.0). 0.0
// when no start pair down to 50 K reproduces the pressure within 1 MPa.
inline constexpr auto& Temperature_Soave = Cubic::Functions<Cubic::Soave1972>::Temperature;

// Fugacity coefficient and fugacity (MPa) of each of the gases of codes 0 to 9
// at the state (TK, PMPa, Vcm), stored at slot `phase` of the Gas records.
// The state must be consistent (a volume from Volume_Soave or a pressure from
// Pressure_Soave). For a state the model rejects every gas gets coefficient 1
// and fugacity 0.
inline constexpr auto& Fugacity_Soave = Cubic::Functions<Cubic::Soave1972>::Fugacity;

namespace Soave {

// Mixture attraction parameter a (MPa cm6/mol2) at TK (> 0) of the fractions
// exactly as given (not normalised). Reloads the critical constants first.
double Amix(const double* xgas, double TK);

// Mixture co-volume b (cm3/mol) of the fractions exactly as given (not
// normalised). Reloads the critical constants first.
double Bmix(const double* xgas);

}  // namespace Soave

#endif
