#ifndef ROZIZI_THERMODYNAMIC_MODEL_SATURATI_H
#define ROZIZI_THERMODYNAMIC_MODEL_SATURATI_H

// Vapour-pressure curves of the ten gases with gas codes 0 to 9.
// Each takes the temperature in K and returns the saturation pressure in MPa:
// 0.0 below the triple point (also for T <= 0 or T not a number), the
// vapour-pressure equation up to the critical temperature, and an
// extrapolation above it. Every call first stores the curve's own critical
// temperature and pressure and triple-point temperature into its gas record
// (CO_Psat no critical pressure, H2_Psat only the triple-point temperature).
double H2O_Psat(double TK);
double CO2_Psat(double TK);
double CH4_Psat(double TK);
double N2_Psat(double TK);
double C2H6_Psat(double TK);
double O2_Psat(double TK);
double CO_Psat(double TK);
double NH3_Psat(double TK);
double H2S_Psat(double TK);
double H2_Psat(double TK);

struct Gas;

// The triple-point temperature (K) of the gas, the lower end of its vapour-
// pressure curve above, without storing it; 0.0 for a gas without a curve.
double Triple_Temperature(const Gas& gas);

#endif
