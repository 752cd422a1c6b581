// Zudivi's modification of the Soave (1972) equation of state for the system
// H2O-CO2-CH4-N2 (gas codes 0 to 3). It holds critical constants of its own,
// mixes the co-volume quadratically, and its binary interaction parameters of
// the attraction and the co-volume switch with temperature (hyperbolic
// tangents about a pair temperature) and are blended with constant parameters
// by the interpolation parameter Xi (0: constant parameters, 1: the
// temperature-dependent ones in full) that the caller supplies.
//
// Units at the interface: temperature in K, pressure in MPa, molar volume in
// cm3/mol (the model works in bar inside). Compositions are amount-of-
// substance fractions by gas code of which only the first four are read; the
// functions divide a private copy of them by their sum (unless that sum is
// exactly 0). The functions share work tables and are not reentrant.
#ifndef ROZIZI_EQUATION_OF_STATE_ZUDIVI_H
#define ROZIZI_EQUATION_OF_STATE_ZUDIVI_H

// Pressure at TK and Vcm; 0.0 unless Vcm exceeds the co-volume and TK > 0.
// May be negative inside the two-phase region.
double Pressure_Zudivi(double Xi, double* xgas, double TK, double Vcm);

// One real root of the cubic in the molar volume at TK and PMPa: `what` 0 the
// smallest, 2 the largest. 0.0 when TK or PMPa is not positive, when the
// chosen root is complex, or when it is positive but no volume of the fluid:
// at or below the co-volume, or where the pressure there is not PMPa
// (Root_Gives_Pressure_Back). A root not above 0 is returned as it is.
double Volume_Zudivi(double Xi, int what, double* xgas, double TK, double PMPa);

// Temperature at which the model gives PMPa at Vcm, searched from the start
// pairs (0.8 first, +100 K), (0.6 first, +100 K) ... (0, 100 K): the first
// positive temperature at which the pressure gives PMPa back
// (Gives_Pressure_Back). 0.0 unless Vcm > 0, first > 0 and a pass finds one.
double Temperature_Zudivi(double Xi, double first, double* xgas, double PMPa, double Vcm);

// Fugacity coefficient and fugacity (MPa) of H2O, CO2, CH4 and N2 at the state
// (TK, PMPa, Vcm), stored at slot `phase` of their Gas records; Vcm must
// belong to TK and PMPa. A coefficient whose logarithm reaches 227 in
// magnitude is stored as 1. An invalid state stores coefficient 1 and
// fugacity 0 for the four gases.
void Fugacity_Zudivi(double Xi, int phase, double* xgas, double TK, double PMPa, double Vcm);

#endif
