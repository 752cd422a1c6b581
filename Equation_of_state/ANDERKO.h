// Equation of state of Anderko and Pitzer (1993) for H2O-CO2-NaCl-KCl fluids,
// with CH4 as a further species. The compressibility factor is the ideal-gas
// value 1 plus a repulsive term (hard spheres of different sizes), a dipolar
// term (the dipoles of H2O and of the salt ion pairs) and a perturbation term
// (the remaining attraction, with temperature-dependent species parameters and
// interaction parameters of pairs to quintuples of species).
//
// Species: H2O, CO2, CH4 from xgas[0..2] and NaCl, KCl from xsalt[0..1], used
// as typed (not normalised; the caller makes the five sum to 1).
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol. Nothing is
// printed. States outside the model's domain - a molar volume not above
// 10 cm3/mol or so small that the hard spheres would fill more than the
// volume, a temperature where a salt parameter's root is not defined - give
// 0.0 (no state), never a value that is not a number.
#ifndef ROZIZI_EQUATION_OF_STATE_ANDERKO_H
#define ROZIZI_EQUATION_OF_STATE_ANDERKO_H

// Compressibility factor Z at TK and Vcm; 0.0 outside the domain.
double Compressibility_Anderko(double* xgas, double* xsalt, double TK, double Vcm);

// Pressure R Z T / V at TK and Vcm; 0.0 outside the domain. May be negative
// inside the two-phase region.
double Pressure_Anderko(double* xgas, double* xsalt, double TK, double Vcm);

// Molar volume at TK and PMPa by a secant search from 0.9 and 2.0 times
// `first`; 0.0 unless TK > 0, and 0.0 when the search fails or ends where the
// model's pressure is not PMPa (as after creeping over volumes outside the
// domain).
double Volume_Anderko(double first, double* xgas, double* xsalt, double TK, double PMPa);

// Temperature at which the model gives PMPa at Vcm, by a secant search from
// 0.9 and 2.0 times `first`, and where that one ends on no root (as after
// creeping over temperatures outside the domain) by a second one from 0.9 and
// 1.0 times `first`; 0.0 unless Vcm > 10, and 0.0 when neither ends where the
// model's pressure is PMPa.
double Temperature_Anderko(double first, double* xgas, double* xsalt, double PMPa, double Vcm);

// Fugacity coefficients and fugacities (MPa) of H2O, CO2, CH4 (Gas records)
// and NaCl, KCl (Salt records) at slot `phase`, for the state (TK, PMPa, Vcm)
// with PMPa the model's pressure there. Outside the domain, or where Z is not
// positive, each gets coefficient 1 and fugacity 0; so does a species whose
// coefficient would overflow.
void Fugacity_Anderko(int phase, double* xgas, double* xsalt, double TK, double PMPa, double Vcm);

#endif
