// Redlich-Kwong (1949) equation of state for mixtures of the ten gases of gas
// codes 0 to 9, with the critical constants of Reid_Constants and mixing
// rules without binary interaction coefficients. The Lee-Kesler model takes
// its start values from it.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are ten amount-of-substance fractions by gas code; the public
// functions divide a private copy by the sum of the fractions (unless that sum
// is exactly 0) and never write the caller's array. Every call reloads the
// critical constants of all gas records through Reid_Constants before it
// forms the mixture parameters.
#ifndef ROZIZI_EQUATION_OF_STATE_REDLICH_H
#define ROZIZI_EQUATION_OF_STATE_REDLICH_H

#include "Equation_of_state/CUBIC.h"

namespace Cubic {
// The model's row: Redlich-Kwong with a = Omega_a R^2 Tc^2.5 / Pc over sqrt(T).
extern const Model RedlichKwong;
}  // namespace Cubic

// Pressure at TK and Vcm: R T/(V - b) - a/(sqrt(T) V (V + b)). 0.0 unless
// Vcm exceeds the mixture co-volume and TK > 0, and 0.0 where the result is
// not finite; may be negative inside the two-phase region.
inline constexpr auto& Pressure_Redlich = Cubic::Functions<Cubic::RedlichKwong>::Pressure;

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest, as Cubic::Volume gives it (0.0 where that root is
// complex or positive but no volume of the fluid).
inline constexpr auto& Volume_Redlich = Cubic::Functions<Cubic::RedlichKwong>::Volume;

#endif
