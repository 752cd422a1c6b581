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

// Pressure at TK and Vcm; 0.0 unless TK > 0 and Vcm exceeds the co-volume.
// May be negative inside the two-phase region.
inline constexpr auto& Pressure_Chueh = Cubic::Functions<Cubic::ChuehPrausnitz>::Pressure;

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest, whatever its sign. 0.0 when TK or PMPa is not
// positive (then no constants are loaded) or when the chosen root is complex.
inline constexpr auto& Volume_Chueh = Cubic::Functions<Cubic::ChuehPrausnitz>::Volume;

// Temperature at which the model gives PMPa at Vcm, searched downwards in
// 50 K steps from the start value `first` (the program passes 1000.0). 0.0
// when no start pair down to 50 K reproduces the pressure within 1 MPa.
inline constexpr auto& Temperature_Chueh = Cubic::Functions<Cubic::ChuehPrausnitz>::Temperature;

// Fugacity coefficient and fugacity (MPa) of each of the gases of codes 0 to 9
// at the state (TK, PMPa, Vcm), stored at slot `phase` of the Gas records.
// The state must be consistent (a volume from Volume_Chueh or a pressure from
// Pressure_Chueh). For a state the model rejects every gas gets coefficient 1
// and fugacity 0.
inline constexpr auto& Fugacity_Chueh = Cubic::Functions<Cubic::ChuehPrausnitz>::Fugacity;

#endif
