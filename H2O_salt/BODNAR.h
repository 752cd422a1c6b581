// Correlations for H2O-NaCl from synthetic fluid inclusions used to construct
// isochores of aqueous inclusions: the critical curve of Knight and Bodnar
// (1989), the liquid + vapour + halite curve and the halite liquidus in P-T
// (Bodnar), and the liquid-field isochores of Bodnar and Vityk (1994), straight
// lines from the homogenisation point.
//
// Temperatures in K, pressures in MPa, molar volumes in cm3/mol, salinity as
// mass% NaCl (`Wt`) or as the amount fractions of water and NaCl of the
// solution (`yH2O`, `yNaCl`). Nothing is printed; the halite-liquidus
// functions overwrite NaCl.Weight and KCl.Weight through the halite liquidus
// at vapour saturation.
#ifndef ROZIZI_H2O_SALT_BODNAR_H
#define ROZIZI_H2O_SALT_BODNAR_H

// Critical temperature (K) of a solution of Wt mass%; 647.25 for Wt <= 0.
double Critical_Temperature_Knight(double Wt);
// Critical pressure (MPa) at the critical temperature TK; 22.0 for TK <= 0.
double Critical_Pressure_Knight(double TK);
// Critical molar volume (cm3/mol) of a solution of Wt mass%; 56.0 for Wt <= 0.
double Critical_Volume_Knight(double Wt);

// Pressure (MPa) of the liquid + vapour + halite curve; 0.0 outside
// 252.15 K < TK < 1073.15 K.
double Plvh_Bodnar(double TK);

// Temperature (K) of the halite liquidus at PMPa, above the pressure of the
// three-phase curve at the solution's liquidus; 0.0 otherwise, and 0.0 for a
// solution with no salinity.
double Temperature_Halite_Liquidus_Bodnar(double PMPa, double yH2O, double yNaCl);
// Pressure (MPa) of the halite liquidus at TK > 273.15 K; 0.0 otherwise, and
// 0.0 where the liquidus has no slope (near 51 mass%) or no salinity is given.
double Pressure_Halite_Liquidus_Bodnar(double TK, double yH2O, double yNaCl);

// Pressure (MPa) at TK on the isochore from the homogenisation point
// (Thom, Phom) of the liquid; 0.0 for a "solution" without water.
double Pressure_Bodnar(double TK, double Thom, double Phom, double yH2O, double yNaCl);

#endif
