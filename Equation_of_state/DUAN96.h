// General equation of state of Duan, Moller and Weare (1992, 1995, 1996) for
// supercritical fluid mixtures of H2O, CO2, CH4, N2, H2S, H2, O2 and CO: a
// corresponding-states equation with CH4 as reference fluid and a well depth
// and a molecular diameter per gas. C2H6 and NH3 have no parameters and take
// no part in the mixture; the fugacity function treats them as ideal gases.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are ten fractions by gas code; every function divides a private
// copy by their sum (unless it is 0), never writes the caller's array and
// prints nothing. A state the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_DUAN96_H
#define ROZIZI_EQUATION_OF_STATE_DUAN96_H

#include "Globals/EQUATION.h"

// Pressure at TK and Vcm; 0.0 unless Vcm > 0, TK > 0 and the composition has
// positive mixture parameters.
double Pressure_Duan96(double* xgas, double TK, double Vcm);

// Molar volume at TK and PMPa reached by a secant search started from 0.9 and
// 1.1 times `first`; which root is found depends on `first`. 0.0 unless
// TK > 0, and 0.0 when the search fails.
double Volume_Duan96(double first, double* xgas, double TK, double PMPa);

// The root that Volume_Duan96 reaches from `first`, found by its secant
// finished by a bracket (Finished_Secant): the same root in fewer steps, to
// the last few of its sixteen digits.
double Volume_Duan96_Finished(double first, double* xgas, double TK, double PMPa);

// That search: RootSectant over Pressure_Duan96 minus PMPa from 0.9 and 1.1
// times `first`, to a relative step of 1e-16, at most 3000 (quarter) steps.
inline constexpr Secant_Starts Duan96_Volume_Secant{.low = 0.9, .high = 1.1, .accuracy = 1e-16, .maxit = 3000};

// The number of the model's pressure evaluations so far (each volume of
// Pressures_Duan96 counts), for benchmarks that count a search's evaluations.
long Duan96_Evaluations();

// Pressure_Duan96 at the n molar volumes Vcm of one isotherm, into PMPa[0..n).
void Pressures_Duan96(double* xgas, double TK, int n, const double* Vcm, double* PMPa);

// Temperature at which the model gives PMPa at Vcm, by a secant search started
// from 0.9 and 2.0 times `first`. 0.0 unless Vcm > 0, and 0.0 when the search
// fails.
double Temperature_Duan96(double first, double* xgas, double PMPa, double Vcm);

// The molar volumes of the isotherm at TK beyond which the model's pressure
// falls strictly as the volume grows, shown by bounds on the terms of the
// equation: at every volume from *above up (HUGE_VAL where none is shown) and
// at every volume from *below down to 0 (0 where none is shown), with a fall
// between volumes a few per cent apart far above the pressure's rounding.
void Falling_Duan96(double* xgas, double TK, double* above, double* below);

// Fugacity coefficients and fugacities (MPa) of the ten gases of codes 0 to 9
// at the state (TK, PMPa, Vcm), stored at slot `phase` of the Gas records.
// Vcm must be the model's molar volume at TK and PMPa. Where the model's
// compressibility factor is not positive every gas gets coefficient 1 and
// fugacity 0.
void Fugacity_Duan96(int phase, double* xgas, double TK, double PMPa, double Vcm);

#endif
