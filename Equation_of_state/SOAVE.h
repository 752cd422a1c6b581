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

// The model's entry points (Cubic::Functions, which says what each gives):
// Pressure_Soave(xgas, TK, Vcm), Volume_Soave(what, xgas, TK, PMPa),
// Temperature_Soave(first, xgas, PMPa, Vcm) (the programs pass first = 1000.0) and
// Fugacity_Soave(phase, xgas, TK, PMPa, Vcm).
using Soave_Functions = Cubic::Functions<Cubic::Soave1972>;
inline constexpr auto& Pressure_Soave = Soave_Functions::Pressure;
inline constexpr auto& Volume_Soave = Soave_Functions::Volume;
inline constexpr auto& Temperature_Soave = Soave_Functions::Temperature;
inline constexpr auto& Fugacity_Soave = Soave_Functions::Fugacity;

namespace Soave {

// Mixture attraction parameter a (MPa cm6/mol2) at TK (> 0) of the fractions
// exactly as given (not normalised). Reloads the critical constants first.
double Amix(const double* xgas, double TK);

// Mixture co-volume b (cm3/mol) of the fractions exactly as given (not
// normalised). Reloads the critical constants first.
double Bmix(const double* xgas);

}  // namespace Soave

#endif
