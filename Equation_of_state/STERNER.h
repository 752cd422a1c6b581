// Molar volume of H2O-CO2 fluids at high pressure after Sterner and Bodnar
// (1991, Am. J. Sci. 291, 1-54): the amount-weighted volumes of pure water
// (Haar, Gallagher and Kell 1984) and pure CO2 (Shmonov and Shmulovich 1974)
// at the same temperature and pressure, plus an empirical excess volume
//   Vex = (wa + wb x_CO2 + wc x_CO2^2) x_H2O x_CO2,
//   wa = a1 + a2 t + a3 t^2 + a4 p^2,
//   wb = b1 t + b2 t^2 + b3 / p + b4 p + b5 p^2,   wc = c1 t,
// with t = T / 100 (K) and p = P / 100 (kbar). The CO2 equation ends at
// 1447 bar: no volume at or below it.
//
// Units: temperature in K, pressure in MPa, molar volume in cm3/mol. The
// composition is two fractions, H2O and CO2, used as typed (not normalised).
// The functions read and write no global data and print nothing; a state
// they cannot evaluate gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_STERNER_H
#define ROZIZI_EQUATION_OF_STATE_STERNER_H

// Volume of pure water as the mixture takes it: the Haar-Gallagher-Kell root
// on the liquid branch of the isotherm (the densest root, the stable one at
// these pressures), found by walking up from 10 cm3/mol, the smallest volume
// the water equation is searched at. 0.0 unless TK and PMPa are positive,
// and 0.0 where water would be denser than 10 cm3/mol or the liquid branch
// ends above PMPa.
double Volume_H2O_Sterner91(double TK, double PMPa);

// The excess volume of the composition at TK and PMPa (no test of the
// pressure bound); 0.0 unless TK and PMPa are positive.
double Excess_Sterner91(double* xgas, double TK, double PMPa);

// Molar volume of the fluid at TK and PMPa. 0.0 unless the pressure exceeds
// 144.7 MPa and TK > 0, and 0.0 when a component of the fluid has no pure
// volume there (the CO2 equation just above its bound at low temperature,
// water denser than 10 cm3/mol or outside the range of its equation).
double Volume_Sterner91(double* xgas, double TK, double PMPa);

// Pressure at which the fluid has the molar volume Vcm at TK, by a secant
// search from 0.9 and 1.1 times `first` (MPa). 0.0 unless TK > 0 and Vcm > 0,
// and 0.0 when the search ends anywhere but on a state of volume Vcm (as on
// the pressures at or below the bound, where there is no volume).
double Pressure_Sterner91(double first, double* xgas, double TK, double Vcm);

// Temperature at which the fluid has the molar volume Vcm at PMPa, by a
// secant search from 0.9 and 1.1 times `first` (K). 0.0 unless Vcm > 0, and
// 0.0 when the search ends anywhere but on a state of volume Vcm.
double Temperature_Sterner91(double first, double* xgas, double PMPa, double Vcm);

#endif
