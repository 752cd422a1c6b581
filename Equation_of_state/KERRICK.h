// Hard-sphere modified Redlich-Kwong equation of state of Kerrick and Jacobs
// (1981) for H2O and CO2, with CH4 after Jacobs and Kerrick (1981), for
// mixtures of these three gases (gas codes 0, 1 and 2).
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol. The
// functions read the first three entries of a composition and divide a private
// copy by their sum (unless it is 0); they never write the caller's array and
// print nothing. A state the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_KERRICK_H
#define ROZIZI_EQUATION_OF_STATE_KERRICK_H

#include "Globals/EQUATION.h"

// Pressure at TK and Vcm; 0.0 unless Vcm exceeds a quarter of the mixture
// co-volume (7.25 cm3/mol for pure H2O) and TK > 0.
double Pressure_Kerrick(double* xgas, double TK, double Vcm);

// Molar volume at TK and PMPa reached by a secant search started from 0.9 and
// 2.0 times `first`; which root is found depends on `first`. 0.0 unless
// TK > 0, and 0.0 when the search fails.
double Volume_Kerrick(double first, double* xgas, double TK, double PMPa);

// That search: RootSectant over Pressure_Kerrick minus PMPa from 0.9 and 2.0
// times `first`, to a relative step of 1e-14, at most 1000 (full) steps.
inline constexpr Secant_Starts Kerrick_Volume_Secant{.low = 0.9, .high = 2.0, .accuracy = 1e-14, .maxit = 1000};

// Pressure_Kerrick at the n molar volumes Vcm of one isotherm, into PMPa[0..n).
void Pressures_Kerrick(double* xgas, double TK, int n, const double* Vcm, double* PMPa);

// The volumes of the isotherm at TK beyond which its pressure falls strictly
// as the volume grows, shown by bounds on the terms of the equation: from
// *above up (HUGE_VAL where none is shown) and from *below down to a quarter
// of the co-volume (0 where none is shown).
void Falling_Kerrick(double* xgas, double TK, double* above, double* below);

// Temperature at which the model gives PMPa at Vcm, searched in 100 K windows
// moved downwards by 50 K from [first - 50, first + 50]; a temperature counts
// only where it is a root of the model. 0.0 at once for Vcm not above a
// quarter of the co-volume (no pressure at any temperature), when no window
// down to 50 K gives one, or when a window's search fails and PMPa is at most
// 1 MPa.
double Temperature_Kerrick(double first, double* xgas, double PMPa, double Vcm);

// Fugacity coefficients and fugacities (MPa) of H2O, CO2 and CH4 at the state
// (TK, PMPa, Vcm), stored at slot `phase` of the Gas records. Vcm must be the
// model's molar volume at TK and PMPa. Outside the model's range (P or T not
// positive, Vcm not above a quarter of the co-volume) each gas gets
// coefficient 1 and fugacity 0.
void Fugacity_Kerrick(int phase, double* xgas, double TK, double PMPa, double Vcm);

#endif
