// Redlich-Kwong equation of state with the mixing rules of Chueh and Prausnitz
// (1967) for mixtures of the ten gases of gas codes 0 to 9. CO2, CH4, N2,
// C2H6, H2S and H2 carry attraction and co-volume factors of their own and
// binary coefficients among themselves; H2O, NH3, O2 and CO take the plain
// Redlich-Kwong factors. H2 gets temperature- and mass-dependent effective
// critical constants (quantum correction).
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are ten amount-of-substance fractions by gas code; every
// function divides a private copy by the sum of the fractions (unless that sum
// is exactly 0) and never writes the caller's array. Each call reloads the
// critical constants of all gas records through Reid_Constants before it
// forms the mixture parameters. A state the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_CHUEH_H
#define ROZIZI_EQUATION_OF_STATE_CHUEH_H

#include "Equation_of_state/CUBIC.h"

namespace Cubic {
// The model's row: Redlich-Kwong with the co-volumes, attraction factors and
// mixing rule of Chueh and Prausnitz.
extern const Model ChuehPrausnitz;
}  // namespace Cubic

// The model's entry points (Cubic::Functions, which says what each gives):
// Pressure_Chueh(xgas, TK, Vcm), Volume_Chueh(what, xgas, TK, PMPa),
// Temperature_Chueh(first, xgas, PMPa, Vcm) (the programs pass first = 1000.0) and
// Fugacity_Chueh(phase, xgas, TK, PMPa, Vcm).
using Chueh_Functions = Cubic::Functions<Cubic::ChuehPrausnitz>;
inline constexpr auto& Pressure_Chueh = Chueh_Functions::Pressure;
inline constexpr auto& Volume_Chueh = Chueh_Functions::Volume;
inline constexpr auto& Temperature_Chueh = Chueh_Functions::Temperature;
inline constexpr auto& Fugacity_Chueh = Chueh_Functions::Fugacity;

#endif
