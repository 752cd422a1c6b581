// Equation of state of Goodwin (1985, J. Phys. Chem. Ref. Data 14, 849-932)
// for carbon monoxide, with its saturation curves. The pressure at a molar
// volume V and temperature T is written relative to the saturation state
// whose saturated liquid (V at most Vc) or saturated vapour (V above Vc) has
// the volume V: at the saturation temperature of V every correction term
// vanishes and the pressure is the vapour pressure. A gas thinner than the
// saturated vapour at the triple point is referred to the vapour curves
// continued below it (to 10 K), so that the dilute gas has its pressure up to
// the ideal-gas limit; volumes denser than the saturated liquid at the triple
// point have no saturation state and so no pressure.
//
// Critical point 132.85 K, 3.4935 MPa, 1000/10.85 cm3/mol; triple point
// 68.127 K. Units: temperature in K, pressure in MPa, molar volume in
// cm3/mol. The functions read and write no global record and print nothing;
// a quantity that cannot be computed gives 0.0.
#ifndef ROZIZI_EQUATION_OF_STATE_GOODWIN_H
#define ROZIZI_EQUATION_OF_STATE_GOODWIN_H

// Vapour pressure: 0.0 for TK <= 0; the vapour-pressure equation up to the
// critical temperature (no lower bound at the triple point), the straight
// line 0.16053 TK - 17.8319 above it.
double Psat_Goodwin(double TK);

// Molar volume of the saturated liquid; 0.0 for TK <= 0 and where the
// extrapolated reduced density above Tc is no longer positive.
double VsatLiq_Goodwin(double TK);

// Molar volume of the saturated vapour; 0.0 for TK <= 0, where the vapour
// pressure is 0, and where the curve extrapolated above Tc gives no positive
// volume (from about 139 K on).
double VsatVap_Goodwin(double TK);

// Saturation temperature at a pressure: within [Tt, Tc], else 0.0.
double TsatP_Goodwin(double PMPa);

// Saturation temperature at which the saturated liquid (Vcm <= Vc) or the
// saturated vapour (Vcm > Vc) has the molar volume Vcm: within [Tt, Tc], else
// 0.0.
double TsatV_Goodwin(double Vcm);

// Pressure at TK and Vcm; 0.0 unless both are positive and Vcm has a
// saturation state (on the curves continued below the triple point for a gas
// thinner than the saturated vapour there).
double Pressure_Goodwin(double TK, double Vcm);

// Molar volume at TK and PMPa by a secant search started from 0.95 and 1.05
// times `first`; which root is found depends on `first`. 0.0 for TK <= 0 or
// when the search fails.
double Volume_Goodwin(double first, double TK, double PMPa);

// Temperature at PMPa and Vcm by a secant search started from 0.95 and 1.05
// times `first`. 0.0 for Vcm <= 0 or when the search fails.
double Temperature_Goodwin(double first, double PMPa, double Vcm);

#endif
