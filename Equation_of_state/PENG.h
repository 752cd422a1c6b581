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

// Pressure at TK and Vcm; 0.0 unless TK > 0 and Vcm exceeds the co-volume.
// May be negative inside the two-phase region.
inline constexpr auto& Pressure_Peng = Cubic::Functions<Cubic::PengRobinson>::Pressure;

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest, whatever its sign. 0.0 when TK or PMPa is not
// positive or when the chosen root is complex.
inline constexpr auto& Volume_Peng = Cubic::Functions<Cubic::PengRobinson>::Volume;

// Temperature at which the model gives PMPa at Vcm, searched downwards in
// 50 K steps from the start value `first` (the programs pass 1000.0). 0.0
// when no start pair down to 50 K reproduces the pressure within 1 MPa.
inline constexpr auto& Temperature_Peng = Cubic::Functions<Cubic::PengRobinson>::Temperature;

// Fugacity coefficient and fugacity (MPa) of each of the gases of codes 0 to 9
// at the state (TK, PMPa, Vcm), stored at slot `phase` of the Gas records.
// The state must be consistent (a volume from Volume_Peng or a pressure from
// Pressure_Peng). For a state the model rejects every gas gets coefficient 1
// and fugacity 0.
inline constexpr auto& Fugacity_Peng = Cubic::Functions<Cubic::PengRobinson>::Fugacity;

#endif
