// Modified Redlich-Kwong equation of state of Bowers and Helgeson (1983) for
// H2O-CO2-NaCl fluids, extended to the ten gases of gas codes 0 to 9. NaCl is
// no component of its own: it joins the water in one pseudo-component whose
// co-volume and attraction depend on the NaCl mass% of the aqueous part; H2O
// and CO2 attract each other through an extra association term, which
// overflows below about 75 K: a pair of which a gas is absent adds nothing, so
// that a fluid without water or CO2 keeps its own equation there (pure H2 is
// the modified Redlich-Kwong equation of H2 alone), while a fluid with both
// has no state.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol. `xgas`
// holds ten fractions by gas code, `xsalt` the salt fractions by salt code of
// which only NaCl (entry 0) is read; both are divided (in private copies) by
// the sum of the gases and NaCl unless it is 0. Nothing is printed; a state
// the model cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_BOWERS_H
#define ROZIZI_EQUATION_OF_STATE_BOWERS_H

// Pressure at TK and Vcm; 0.0 unless TK > 0 and Vcm exceeds the co-volume.
double Pressure_Bowers(double* xgas, double* xsalt, double TK, double Vcm);

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest. 0.0 unless TK > 0 and PMPa > 0, or when the chosen
// root is complex.
double Volume_Bowers(int what, double* xgas, double* xsalt, double TK, double PMPa);

// Temperature at which the model gives PMPa at Vcm, searched in 100 K windows
// moved downwards by 50 K from [first - 50, first + 50]; a window's result
// counts when the model's pressure there is PMPa (to a millionth of the
// pressure scale). 0.0 when no window down to 50 K gives one.
double Temperature_Bowers(double first, double* xgas, double* xsalt, double PMPa, double Vcm);

// Fugacity coefficients and fugacities (MPa) of the ten gases at the state
// (TK, PMPa, Vcm), stored at slot `phase` of the Gas records; that of H2O
// belongs to the water with its dissolved NaCl (the derivative by the amount
// of water at a constant amount of salt). Vcm must be the model's molar volume
// at TK and PMPa. Outside the model's range every gas gets coefficient 1 and
// fugacity 0.
void Fugacity_Bowers(int phase, double* xgas, double* xsalt, double TK, double PMPa, double Vcm);

#endif
