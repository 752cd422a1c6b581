// Equation of state of Belonoshko and Saxena (1991) for H2O, CO2, CH4, H2, O2
// and CO (gas codes 0, 1, 2, 7, 8, 9) and their mixtures, a virial-like form
// for very high pressures:
//   P = a/V + b/V^2 + sum c_ijk / V^q_ijk   (bar, V in cm3/mol)
// with a linear, b quadratic and c cubic in the fractions. Fugacities are
// integrated from a reference state at 500 MPa whose fugacities the caller
// supplies (Fugacity_5kbar_Belonoshko gives those of the pure gases).
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol.
// Compositions are used as typed (not normalised); only gases with a positive
// fraction enter the sums. Nothing is printed; a state the model cannot
// evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_BELONOSH_H
#define ROZIZI_EQUATION_OF_STATE_BELONOSH_H

// Pressure at TK and Vcm; 0.0 unless both are positive.
double Pressure_Belonoshko(double* xgas, double TK, double Vcm);

// Molar volume at TK and PMPa by a secant search from 0.9 and 1.1 times
// `first`; 0.0 unless TK > 0, and 0.0 when the search fails.
double Volume_Belonoshko(double first, double* xgas, double TK, double PMPa);

// Temperature at which the model gives PMPa at Vcm, by a secant search from
// 0.9 and 2.0 times `first`; 0.0 unless Vcm > 0, and 0.0 when it fails.
double Temperature_Belonoshko(double first, double* xgas, double PMPa, double Vcm);

// Fugacity (MPa) of the pure gas of code `gas` at 500 MPa and TK, from the
// published Gibbs energy fit; 0.1 for the gases without data (codes 3 to 6),
// 0.0 unless TK > 0. Its natural logarithm, which holds also where the
// fugacity itself under- or overflows (-infinity unless TK > 0).
double Fugacity_5kbar_Belonoshko(int gas, double TK);
double Ln_Fugacity_5kbar_Belonoshko(int gas, double TK);

// Whether e^l is a normal double (about 2.2e-308 to 1.8e308), so that a
// value formed by its logarithm l is held to full precision.
bool Exp_Held(double l);

// Fugacity coefficients and fugacities (MPa) of the ten gases at the state
// (TK, PMPa, Vcm), stored at slot `phase` of the Gas records; `lnfug0` holds
// by gas code the natural logarithm of the fugacity of each component in the
// mixture at 500 MPa and TK. The fugacity follows from its reference in
// logarithms, ln f = ln f(500 MPa) + terms of the state, so that it is the
// equation's wherever a double holds it. Vcm must be the mixture's molar
// volume at TK and PMPa. Absent gases, every gas when the state or the
// 500 MPa reference volume cannot be found, and a gas without a reference
// (its logarithm -infinity) or whose ln f is no number get coefficient 1 and
// fugacity 0. A gas whose coefficient or fugacity lies
// beyond the normal doubles (Exp_Held) gets coefficient 1 and fugacity x P,
// which is no value of the model: the result has bit i set for each gas code
// i so cut (0 where none is). Where `lnf` is given it receives by gas code
// the equation's ln f, cut or not; -infinity where the fugacity is 0.
unsigned Fugacity_Belonoshko(int phase, double* xgas, double TK, double PMPa, double Vcm, const double* lnfug0,
                             double* lnf = nullptr);

#endif
