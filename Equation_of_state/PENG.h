// Peng-Robinson (1976) equation of state for mixtures of the ten gases of gas
// codes 0 to 9, with one-fluid quadratic mixing rules, the critical constants
// of Reid_Constants and the binary interaction coefficients of Gupta et al.
// (1980) for the pairs of CO2, CH4, N2 and C2H6.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are ten amount-of-substance fractions by gas code; every
// function divides a private copy by the sum of the fractions (unless that sum
// is exactly 0) and never writes the caller's array. Each call reloads the
// critical constants of all gas records through Reid_Constants before it
// forms the mixture parameters. A state the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_PENG_H
#define ROZIZI_EQUATION_OF_STATE_PENG_H

#include "Equation_of_state/CUBIC.h"

namespace Cubic {
// The model's row: the package's own constants Omega_a = (1 + sqrt 3) / 6 and
// Omega_b = sqrt 3 / 3 - 1/2, delta = 1 +- sqrt 2, the Gupta et al. table.
extern const Model PengRobinson;
}  // namespace Cubic

// The model's entry points (Cubic::Functions, which says what each gives):
// Pressure_Peng(xgas, TK, Vcm), Volume_Peng(what, xgas, TK, PMPa),
// Temperature_Peng(first, xgas, PMPa, Vcm) (the programs pass first = 1000.0) and
// Fugacity_Peng(phase, xgas, TK, PMPa, Vcm).
using Peng_Functions = Cubic::Functions<Cubic::PengRobinson>;
inline constexpr auto& Pressure_Peng = Peng_Functions::Pressure;
inline constexpr auto& Volume_Peng = Peng_Functions::Volume;
inline constexpr auto& Temperature_Peng = Peng_Functions::Temperature;
inline constexpr auto& Fugacity_Peng = Peng_Functions::Fugacity;

#endif
